// Publishes the SVG page the browser tests play into the web pages folder: a
// map of large shapes with a hover style and tooltip, a picture pop-up, a
// sound played in the page, a video box, a zoom with a click toggle, a web
// address, two elements hidden at start, a text with three links of which
// one is removed, a title replaced, and the bar top left with information and
// magnifier. The project is saved and reopened first, and a second
// publication gives the same files.

#include "msvg_fixture.h"
#include "pages/msvg/msvg_script.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QDirIterator>

namespace {

using namespace svgtest;

// Builds SVG pages through the editor's own buttons, lists and boxes and publishes them below
// Pages. The order matters: a drawing is loaded first, events are created and accepted next, and
// only then can assign or link pick an event by name and tie it to an element id. Two of the tests
// save and reopen the project before publishing, so their pages come from the stored project. The
// last test needs no editor and checks the number and name helpers alone.
const QString Pages = testsupport::webPagesFolder() + QStringLiteral("msvg/");

// The delimiter svg is needed because the text contains a bracket followed by a quote, as in the
// onclick value, which would end a plain raw string. The drawing carries script in three places: a
// handler, a javascript link and a script element. Each calls alert, so one search of the page
// finds whichever got through. The viewBox is twice the width and height, so two drawing units
// make one pixel at the original size.
const char *const FieldsSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="400"
   viewBox="0 0 1200 800" id="map">
  <rect id="lake" x="0" y="0" width="380" height="300" fill="#3399ff" onclick="alert(1)">
    <title>
Lake
</title>
  </rect>
  <circle id="town" cx="600" cy="150" r="100" fill="#cc6633" />
  <rect id="forest" x="820" y="0" width="380" height="300" fill="#339933" />
  <rect id="hill" x="0" y="400" width="300" height="300" fill="#996633" />
  <rect id="farm" x="400" y="400" width="300" height="300" fill="#ffcc33" />
  <rect id="mill" x="800" y="400" width="300" height="300" fill="#999999" />
  <g id="roads">
    <path id="road1" d="M 0 740 L 1200 740" stroke="black" stroke-width="20" />
    <path id="road2" d="M 0 770 L 1200 770" stroke="black" stroke-width="20" />
    <path id="road3" d="M 0 795 L 1200 795" stroke="black" stroke-width="10" />
  </g>
  <text id="label" x="500" y="350" font-size="40">Vila</text>
  <a href="javascript:alert(3)"><rect id="sign" x="1150" y="350" width="10" height="10" /></a>
  <script>alert(2)</script>
</svg>
)svg";

class SvgPagesTest : public SvgTest
{
protected:
    // Leaves the event open: the caller fills in the fields of its kind and then calls accept. As
    // used below, kind 0 is an address, 1 a picture, 2 a sound, 3 a video, 4 code, 5 a page with
    // its folder and 6 a file. Target 0 is a new window, 1 a pop-up and 2 the page itself.
    void clickEvent(const QString &name, int kind, int target)
    {
        newEvent(name);
        click(QStringLiteral("CheckBox3"));
        pick(QStringLiteral("fClic"), kind);
        pick(QStringLiteral("DestinoIframe"), target);
    }
    // Takes no link number: calls one after another fill the text's links in order. The event must
    // have been accepted before, as findText gives -1 for an unknown name and the box is then left
    // with nothing selected.
    void link(const QString &event, const QString &target)
    {
        part<QComboBox>("cbAccionTexto")->setCurrentIndex(part<QComboBox>("cbAccionTexto")->findText(event));
        part<QComboBox>("cbSobreElementoTexto")->setEditText(target);
        click(QStringLiteral("SpeedButton33"));
    }
    // Keys are paths relative to the folder, so two publications in different places can be
    // compared. QMap keeps them sorted, which makes the key lists comparable whatever order the
    // files were visited in. Empty folders leave no trace in the result.
    static QMap<QString, QByteArray> filesBelow(const QString &folder)
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(folder).relativeFilePath(path), testsupport::readFile(path));
        }
        return files;
    }
};

TEST_F(SvgPagesTest, PlayedPage)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    pickDrawing(FieldsSvg, QStringLiteral("fields.svg"));
    // 500 x 375 is 4:3 while the viewBox of 1200 x 800 is 3:2, so the page's box and the drawing
    // differ in shape.
    setValue(QStringLiteral("anchoSVG"), 500);
    setValue(QStringLiteral("altoSVG"), 375);

    newEvent(QStringLiteral("Ver lago"));
    click(QStringLiteral("CheckBox1"));
    click(QStringLiteral("chkLinea"));
    part<formkit::ColorButton>("corLinea")->setButtonColor(0x0000FF);
    setValue(QStringLiteral("gordoLinea"), 4);
    part<QAbstractButton>("RB2")->setChecked(true);
    click(QStringLiteral("_01Fondo"));
    part<formkit::ColorButton>("iniCorFondo")->setButtonColor(0x00FFFF);
    setValue(QStringLiteral("iniTransparencia"), 5);
    // The angle brackets would turn into a tag if the tooltip reached the page as it stands.
    setText("tEtiqueta", QStringLiteral("Lago <grande>"));
    click(QStringLiteral("chkOculta"));
    accept();

    clickEvent(QStringLiteral("Foto"), 1, 1);
    // Twice as wide as the 400 x 400 box set below and of another shape, so publishing has to
    // reduce it. The file answer is queued before the button that asks for it.
    scriptedDialogs().answerFile(picture(QStringLiteral("photo.png"), 800, 600), QStringLiteral("AbreImaxes"));
    click(QStringLiteral("Alter1Escolle1"));
    setValue(QStringLiteral("ancho2"), 400);
    setValue(QStringLiteral("alto2"), 400);
    accept();

    // The space in the name matters: it has to become an underscore in the name of the published
    // sound.
    clickEvent(QStringLiteral("Rio 1"), 2, 2);
    setText("editMP3", longSound(QStringLiteral("river.mp3")));
    check(QStringLiteral("SoReproducir"), true);
    accept();

    clickEvent(QStringLiteral("Video"), 3, 2);
    setText("editMP4", file(QStringLiteral("clip.mp4")));
    setText("editOGV", file(QStringLiteral("clip.ogv")));
    setValue(QStringLiteral("ancho2"), 320);
    setValue(QStringLiteral("alto2"), 180);
    accept();

    newEvent(QStringLiteral("Zoom"));
    click(QStringLiteral("haiZoom"));
    // A region around the mill, so that the pointer stays on it once zoomed.
    setValue(QStringLiteral("zoomX1"), 700);
    setValue(QStringLiteral("zoomY1"), 300);
    setValue(QStringLiteral("zoomX2"), 450);
    setValue(QStringLiteral("zoomY2"), 300);
    click(QStringLiteral("chkClicOculta"));
    accept();

    clickEvent(QStringLiteral("web"), 0, 0);
    // Has a query and a fragment, so characters with a meaning in addresses pass through the event
    // table, the project file and the page.
    setText("EditURL", QStringLiteral("http://example.invalid/a?b=1#c"));
    accept();
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // Events are read from row 0, while the assignments below are read from row 1, which is where
    // that grid's entries begin.
    ASSERT_EQ(column("tablaEventos", 0), QStringList({"Ver lago", "Foto", "Rio 1", "Video", "Zoom", "web"}));

    // The lake is assigned twice, so one trigger acts on two targets, the second being a whole
    // group. With the seven lines that follow this makes the nine rows counted below.
    assign(QStringLiteral("lake"), QStringLiteral("Ver lago"), QStringLiteral("town"));
    assign(QStringLiteral("lake"), QStringLiteral("Ver lago"), QStringLiteral("roads"));
    assign(QStringLiteral("forest"), QStringLiteral("Foto"), QStringLiteral("forest"));
    assign(QStringLiteral("hill"), QStringLiteral("Rio 1"), QStringLiteral("hill"));
    assign(QStringLiteral("farm"), QStringLiteral("Video"), QStringLiteral("farm"));
    assign(QStringLiteral("mill"), QStringLiteral("Zoom"), QStringLiteral("town"));
    assign(QStringLiteral("label"), QStringLiteral("web"), QStringLiteral("label"));
    assign(QStringLiteral("road1"), QStringLiteral("Zoom"), QStringLiteral("road3"));
    assign(QStringLiteral("road2"), QStringLiteral("Ver lago"), QStringLiteral("road2"));
    ASSERT_EQ(column("tablaAsigna", 0, 1).size(), 9);
    // Both hidden elements are targets of assignments made above, town from lake and mill, road3
    // from road1, so there is a way to bring them into play.
    hideAtStart(QStringLiteral("town"));
    hideAtStart(QStringLiteral("road3"));

    click(QStringLiteral("Texto"));
    part<QAbstractButton>("textoAbaixo")->setChecked(true);
    editor().TabTextoqChange();
    auto *text = m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame2"));
    // The numbered markers enclose the words that become links. They have to be in the text before
    // link is called, once for each pair.
    text->RichEnunciado->setPlainText(
        QStringLiteral("Mira o [*A1]lago[*/A1] e a [*A2]vila[*/A2] e [*A3]a torre[*/A3]"));
    link(QStringLiteral("Ver lago"), QStringLiteral("lake"));
    check(QStringLiteral("_01Texto"), true);
    part<formkit::ColorButton>("ColorTexto1")->setButtonColor(0x0000FF);
    link(QStringLiteral("Zoom"), QStringLiteral("town"));
    link(QStringLiteral("web"), QStringLiteral("label"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // Link 1 removed: "vila" is link 1 now.
    for (int k = 0; k < 3; ++k) {
        // Storing the third link leaves the editor past it, so three steps back lead to link 1,
        // the one removed next. Index -1 selects nothing in a combo box.
        part<QComboBox>("cbAccionTexto")->setCurrentIndex(-1);
        part<QComboBox>("cbSobreElementoTexto")->setEditText(QString());
        click(QStringLiteral("SpeedButton32"));
    }
    click(QStringLiteral("SpeedButton27"));
    // Removing a link takes away its markers but keeps its word, and the later ones move down: A2
    // becomes A1 and A3 becomes A2.
    ASSERT_EQ(text->RichEnunciado->toPlainText(), QStringLiteral("Mira o lago e a [*A1]vila[*/A1] e [*A2]a torre[*/A2]"));

    // The lake has the drawing's only title, so it is in the first row. The click handler is
    // called directly after the row is selected.
    grid("var_tablaTitle").setCurrentCell(1, 0);
    editor().var_tablaTitleClick();
    setText("newTitle", QStringLiteral("Lago grande"));
    click(QStringLiteral("PalabraAceptar1"));

    part<QAbstractButton>("RB_TL")->setChecked(true);
    part<QComboBox>("posOrienta")->setCurrentIndex(0);
    setText("Iniciais1", QStringLiteral("Axuda"));
    setValue(QStringLiteral("tempoVal"), 2);
    part<QPlainTextEdit>("TxtAlt")->setPlainText(QStringLiteral("Un mapa\n  de campos"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Explora o mapa"));
    setText("EditTitulo", QStringLiteral("Mapa <1>"));

    const QString project = outside(QStringLiteral("fields.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::msvg::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    // From here on the values come from the project file, so anything lost in saving would be
    // missing from the published page as well.
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("NomeArquivoSVG"), QStringLiteral("tablaEventos"),
                                               QStringLiteral("cbAccion"), QStringLiteral("cbAccionTexto")}));

    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("msvg"));
    ASSERT_TRUE(pages::msvg::GeneratePages(*m_editor, shell::PublishMode::Folder));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // The reduced picture's size written back into the events is no change of the author's.
    EXPECT_EQ(shell::ProjectSaved, 1);
    const QString media = Pages + QStringLiteral("msvg/msvg_resources/media/");
    // 800 x 600 into 400 x 400 is scaled by the smaller of 400/800 and 400/600, that is 0.5,
    // giving 400 x 300. The event grid then holds the new size in columns 13 and 14; Foto is the
    // second event, hence row 1.
    EXPECT_EQ(QImage(media + QStringLiteral("Fotophoto.png")).size(), QSize(400, 300));
    EXPECT_EQ(event(1, 13), QStringLiteral("400"));
    EXPECT_EQ(event(1, 14), QStringLiteral("300"));
    // Copies are named after their event, so "Rio 1" with river.mp3 gives Rio_1_river.mp3. The
    // picture above has no underscore between the two parts.
    for (const char *copy : {"Rio_1_river.mp3", "Video_clip.mp4", "Video_clip.ogv"})
        EXPECT_TRUE(QFileInfo::exists(media + QString::fromLatin1(copy))) << copy;
    const QString page = QString::fromUtf8(testsupport::readFile(Pages + QStringLiteral("msvg/msvg.htm")));
    EXPECT_FALSE(page.contains(QLatin1String("alert"))) << "the drawing's scripts stay out";
    EXPECT_TRUE(page.contains(QLatin1String("<title>Mapa &lt;1&gt;</title>")));

    // Published again, into another folder: the same files.
    const QString again = outside(QStringLiteral("again/"));
    QDir().mkpath(again);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(again);
    // Publishing changed the editor once already, by writing the reduced size back. A second run
    // shows whether such changes alter the output; the new folder means nothing has to be
    // replaced.
    ASSERT_TRUE(pages::msvg::GeneratePages(*m_editor, shell::PublishMode::Folder));
    const auto first = filesBelow(Pages + QStringLiteral("msvg")), second = filesBelow(again + QStringLiteral("msvg"));
    EXPECT_EQ(first.keys(), second.keys());
    // A file missing from the second folder reads as empty and fails here too. Comparing inside
    // EXPECT_TRUE prints only the file's name, not two whole files.
    for (const QString &name : first.keys())
        EXPECT_TRUE(first.value(name) == second.value(name)) << qPrintable(name);
}

// Two small pages: "responsive" fits the drawing to computers and phones, centred, without the
// bar, with only the replaced title kept, and shows a picture in the page from the sea;
// "notitles" keeps no title.
TEST_F(SvgPagesTest, SizingAndTitlePages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages + QStringLiteral("variants/")));
    const QByteArray drawing = "<svg width=\"500\" height=\"375\" viewBox=\"0 0 500 375\" id=\"map\">\n"
                               "<rect id=\"sea\" x=\"0\" y=\"0\" width=\"250\" height=\"375\">\n<title>\nSea\n</title>\n</rect>\n"
                               "<rect id=\"land\" x=\"250\" y=\"0\" width=\"250\" height=\"375\">\n<title>\nLand\n</title>\n</rect>\n"
                               "</svg>\n";
    pickDrawing(drawing, QStringLiteral("coast.svg"));
    // The list does not follow the drawing, where the sea comes first. Making sure that Land is in
    // row 1 shows that row 2, selected next, is the sea.
    ASSERT_EQ(grid("var_tablaTitle").cell(0, 1), QStringLiteral("Land"));
    grid("var_tablaTitle").setCurrentCell(2, 0);
    editor().var_tablaTitleClick();
    setText("newTitle", QStringLiteral("Mar"));
    click(QStringLiteral("PalabraAceptar1"));
    part<QAbstractButton>("titleModificado")->setChecked(true);
    clickEvent(QStringLiteral("Foto"), 1, 2);
    scriptedDialogs().answerFile(picture(QStringLiteral("photo.png"), 300, 200, Qt::darkGreen), QStringLiteral("AbreImaxes"));
    click(QStringLiteral("Alter1Escolle1"));
    setValue(QStringLiteral("ancho2"), 300);
    setValue(QStringLiteral("alto2"), 200);
    accept();
    assign(QStringLiteral("sea"), QStringLiteral("Foto"), QStringLiteral("sea"));
    check(QStringLiteral("ResPC_in"), true);
    check(QStringLiteral("ResMobile_in"), true);
    check(QStringLiteral("ckbInicio"), false);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages + QStringLiteral("variants/"));
    setText("Iniciais", QStringLiteral("responsive"));
    ASSERT_TRUE(pages::msvg::GeneratePages(*m_editor, shell::PublishMode::Folder));
    // The same editor goes on with only the title choice and the name changed, so the two pages
    // otherwise share their settings.
    part<QAbstractButton>("titleNada")->setChecked(true);
    setText("Iniciais", QStringLiteral("notitles"));
    ASSERT_TRUE(pages::msvg::GeneratePages(*m_editor, shell::PublishMode::Folder));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
}

// "windows": embed code with the project file's separators in a pop-up, a copied folder page in
// the page and a file in a new window.
TEST_F(SvgPagesTest, WindowsPage)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages + QStringLiteral("windows/")));
    pickDrawing("<svg width=\"600\" height=\"200\" viewBox=\"0 0 600 200\" id=\"map\">\n"
                "<rect id=\"code\" x=\"0\" y=\"0\" width=\"180\" height=\"200\"/>\n"
                "<rect id=\"site\" x=\"200\" y=\"0\" width=\"180\" height=\"200\"/>\n"
                "<rect id=\"doc\" x=\"400\" y=\"0\" width=\"180\" height=\"200\"/>\n"
                "<circle id=\"dot\" cx=\"590\" cy=\"100\" r=\"8\"/>\n</svg>\n",
                QStringLiteral("windows.svg"));
    clickEvent(QStringLiteral("Codigo"), 4, 1);
    // Quotes, a hash sign, braces, an at sign and a line break all have to survive the saving and
    // reopening further down.
    part<QPlainTextEdit>("EditEmbed")->setPlainText(QStringLiteral("<p class='x'>It's #1 {ok} @home}</p>\n<p>two</p>"));
    setValue(QStringLiteral("ancho2"), 300);
    setValue(QStringLiteral("alto2"), 200);
    accept();
    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<!DOCTYPE html><html><body><p id=\"hi\">Hola</p></body></html>"));
    // The picked page does not mention this picture. Finding it in the project archive later shows
    // that the whole folder is taken along, not just the page and what it refers to.
    ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("My site/img/a.png")), "png"));
    clickEvent(QStringLiteral("Sitio"), 5, 2);
    scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
    click(QStringLiteral("PalabraBorrar5"));
    setValue(QStringLiteral("ancho2"), 400);
    setValue(QStringLiteral("alto2"), 250);
    accept();
    clickEvent(QStringLiteral("Doc"), 6, 0);
    scriptedDialogs().answerFile(file(QStringLiteral("doc.pdf"), "%PDF-1.1\n%%EOF\n"), QStringLiteral("AbreDeTodo"));
    click(QStringLiteral("PalabraBorrar4"));
    accept();
    // An address shown in the page's own dialog (here a page of the published folder).
    clickEvent(QStringLiteral("Dentro"), 0, 2);
    // Relative to the published page, it points at the copy made for the event Sitio. It therefore
    // holds only while the page is named "windows" and the folder "My site" is published as
    // My_site.
    setText("EditURL", QStringLiteral("windows_resources/media/My_site/index.htm"));
    setValue(QStringLiteral("ancho2"), 500);
    setValue(QStringLiteral("alto2"), 300);
    accept();
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    assign(QStringLiteral("dot"), QStringLiteral("Dentro"), QStringLiteral("dot"));
    // The ids are char pointers, so string_view is used to compare their text. Each element is
    // both the trigger and the target of its event.
    for (const char *id : {"code", "site", "doc"})
        assign(QString::fromLatin1(id), id == std::string_view("code") ? QStringLiteral("Codigo")
                                        : id == std::string_view("site") ? QStringLiteral("Sitio")
                                                                         : QStringLiteral("Doc"),
               QString::fromLatin1(id));
    // Saved and reopened: the code comes back with its separators, the folder with its files.
    const QString project = outside(QStringLiteral("windows.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::msvg::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    // Checked in the archive itself, before reopening, so a file left out while saving is told
    // apart from one lost while loading.
    EXPECT_TRUE(testsupport::archiveEntries(project).contains(QStringLiteral("SvgFolders/My_site/img/a.png")));
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("NomeArquivoSVG"), QStringLiteral("tablaEventos"),
                                               QStringLiteral("cbAccion"), QStringLiteral("cbAccionTexto")}));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages + QStringLiteral("windows/"));
    setText("Iniciais", QStringLiteral("windows"));
    ASSERT_TRUE(pages::msvg::GeneratePages(*m_editor, shell::PublishMode::Folder));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
}

// A step follows the drawing's shape: 150 x 375 / 500 = 112.5 gives 112. For 5000 x 2000 a step of
// 1 would come to 0.4, and is kept at 1 because a step of 0 would change nothing. A width of 0
// cannot be divided by, so the step is returned unchanged.
TEST(SvgPageNumbers, TheHeightStepNeverStopsTheSizing)
{
    EXPECT_EQ(pages::msvg::HeightStep(500, 375, 150), 112);
    EXPECT_EQ(pages::msvg::HeightStep(5000, 2000, 1), 1);
    EXPECT_EQ(pages::msvg::HeightStep(0, 375, 150), 150);
    // Each dot, slash and space becomes one underscore: six from the leading "../../" and one
    // inside the name. The token can then be part of a file name without leading to another
    // folder.
    EXPECT_EQ(pages::msvg::EventToken(QStringLiteral("../../Rio 1")), QStringLiteral("______Rio_1"));
    // A CSS escape is a backslash and the character's hex code, 2e for the dot and 3a for the
    // colon. The space after it ends the code; without it the b and c that follow, being hex
    // digits, would be read as part of it.
    EXPECT_EQ(pages::msvg::CssIdentifier(QStringLiteral("a.b:c")), QStringLiteral("a\\2e b\\3a c"));
}

} // namespace
