// The file exchange editor's handlers, its project save and the site it publishes.
#include "../comentarios/server_page_fixture.h"
#include "pagekit/page_text.h"
#include "server/xarquivos/xarquivos_editor.h"
#include "server/xarquivos/xarquivos_site.h"
#include "support/doubles.h"
#include "support/stored_values.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFormLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

namespace {

using servertest::readLines;
using servertest::readText;
namespace xa = server::xarquivos;

// What PHP's command line prints for code, or "<failed ...>".
QString phpOutput(const QString &code)
{
    // PHP's errors go to stderr, so standard output holds just what the code echoes and a warning
    // can't mix into the text a test compares.
    QProcess php;
    php.start(QStringLiteral("php"), {QStringLiteral("-d"), QStringLiteral("display_errors=stderr"),
                                      QStringLiteral("-r"), code});
    // A PHP that can't start, one still running after 20 seconds and one that ends with a non-zero
    // code all take this way out. The caller gets a "<failed ...>" text with PHP's own message in
    // it, so the comparison fails and shows the reason.
    if (!php.waitForFinished(20000) || php.exitCode() != 0)
        return QStringLiteral("<failed %1>").arg(QString::fromUtf8(php.readAllStandardError()));
    return QString::fromUtf8(php.readAllStandardOutput());
}

// Adds three shortcuts to the fixture. The rest of what the tests lean on (newActivity, publish,
// outside, field, m_editor, m_asked) is inherited.
class XArquivosTest : public servertest::ServerPageFixture
{
protected:
    QCheckBox *box(const char *name) const { return field<QCheckBox>(name); }
    // Part of the work folder's name differs from site to site, so tests look it up on disk
    // instead of building it. The site path must end in a slash, because the folder name is
    // appended as it is. Without any work folder the answer is an empty string.
    QString workFolder(const QString &site) const
    {
        return QDir(site + QStringLiteral("plexonWorkFiles"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .value(0);
    }
    QString css(const QString &site) const
    {
        return readText(site + QStringLiteral("css/plexonFileManager.css"));
    }
};

// The first box decides for its whole group. A handler that flipped each box by itself would fail
// at the first click, because the boxes that were already ticked would come out unticked.
TEST_F(XArquivosTest, AnExtensionGroupsPictureTicksAllOrNoneByItsFirstBox)
{
    newActivity("XARQUIVOS");
    const struct
    {
        const char *group;
        std::vector<const char *> boxes;
    } groups[] = {
        {"Image3", {"checkJPG", "checkGIF", "checkPNG", "checkBMP", "checkSVG"}},
        {"Image18", {"checkMP4", "checkOGV", "checkWebm"}},
        {"Image19", {"checkMP3", "checkOGA"}},
        {"Image7", {"CheckODT", "CheckODS", "CheckODP", "CheckSXW", "CheckSXC", "CheckSXI"}},
        {"Image21", {"checkZIP", "checkRAR", "checkTAR", "check7Z", "checkGZIP", "checkBZ2"}},
    };
    for (const auto &g : groups) {
        // The first box unticked, the others ticked: one click ticks all, the next unticks all.
        box(g.boxes.front())->setChecked(false);
        // The first box is unticked, so this click must tick the whole group, including the boxes
        // that are ticked already.
        field<formkit::SpeedButton>(g.group)->click();
        for (const char *name : g.boxes)
            EXPECT_TRUE(box(name)->isChecked()) << g.group << " " << name;
        // Now the first box is ticked, so the same picture unticks them all.
        field<formkit::SpeedButton>(g.group)->click();
        for (const char *name : g.boxes)
            EXPECT_FALSE(box(name)->isChecked()) << g.group << " " << name;
    }
    // checkTXT is in none of the five groups, so after ten clicks it must still have the tick it
    // started with.
    EXPECT_TRUE(box("checkTXT")->isChecked()) << "a group's picture changes its own boxes only";
}

// Hiding the header's fields must also give their space back, while the box that brings them back
// stays in reach.
TEST_F(XArquivosTest, WithoutTheHeaderOnlyTheHeaderGroupsFirstRowShows)
{
    newActivity("XARQUIVOS");
    m_editor->resize(1280, 800);
    // Qt's isVisible() is true only when the widget's ancestors are shown too, so without this
    // call the first expectation would fail.
    m_editor->show();
    auto *header = field<QGroupBox>("GrupoCabeceira");
    EXPECT_TRUE(field<QLineEdit>("Tit")->isVisible());
    // Measured while all rows show, as the reference for the smaller size expected below. The size
    // hint is what the layout asks for, so it does not depend on the window's height of 800.
    const int tall = header->sizeHint().height();
    box("mostraCabeceira")->click();
    EXPECT_FALSE(field<QLineEdit>("Tit")->isVisible());
    EXPECT_FALSE(field<QSpinBox>("titTama")->isVisible());
    // The box itself must stay, or the author could not turn the header on again.
    EXPECT_TRUE(box("mostraCabeceira")->isVisible());
    EXPECT_LT(header->sizeHint().height(), tall);
    // The second click must undo the first completely enough for the title field to show again.
    box("mostraCabeceira")->click();
    EXPECT_TRUE(field<QLineEdit>("Tit")->isVisible());
}

// Goes through a real mouse click on the label, so both the link in its text and what the link is
// connected to are tested.
TEST_F(XArquivosTest, ACreditLabelClickedOpensItsProjectsSite)
{
    newActivity("XARQUIVOS");
    m_editor->resize(1280, 800);
    m_editor->show();
    const struct
    {
        const char *label;
        const char *site;
    } links[] = {
        {"LabelSubida", "https://github.com/hayageek/jquery-upload-file"},
        {"LabelFormulario", "https://github.com/jquery-form/form"},
        {"LabelArbore", "https://github.com/jqueryfiletree/jqueryfiletree"},
        {"LabelVisor", "https://viewerjs.org/"},
        {"LabelAxudaVisor", "https://viewerjs.org/"},
    };
    for (const auto &link : links) {
        auto *label = m_editor->findChild<QLabel *>(QString::fromLatin1(link.label));
        // Stops here if the label was renamed or removed, because the lines below use the pointer.
        ASSERT_NE(label, nullptr) << link.label;
        EXPECT_FALSE(label->text().isEmpty()) << link.label;
        // The recorder keeps the addresses of earlier rounds, so each round counts from here. The
        // last two labels lead to the same site: without the count, a dead LabelAxudaVisor would
        // pass on the address that LabelVisor left behind.
        const qsizetype before = testsupport::recordingBrowser().opened().size();
        // The link text starts at the label's left edge.
        const QPoint onText(4, label->height() / 2);
        QTest::mouseClick(label, Qt::LeftButton, {}, onText);
        const QList<QUrl> &opened = testsupport::recordingBrowser().opened();
        // Exactly one new address per click. As an ASSERT it also keeps last() from being called
        // on an empty list.
        ASSERT_EQ(opened.size(), before + 1) << link.label;
        EXPECT_EQ(opened.last().toString(), QString::fromLatin1(link.site)) << link.label;
    }
}

// Compares the stored values of the whole editor before saving and after reopening, so a field
// that the project forgets shows up by its name without being listed here.
TEST_F(XArquivosTest, ASavedProjectReopensUnchangedWithBothPicturesAndTheAuthorsTexts)
{
    newActivity("XARQUIVOS");
    useUsersFolder();
    const QString sky = outside(QStringLiteral("sky.png"));
    // Both pictures are real files in different formats, because the project has to bring them
    // along and not just their paths.
    QImage(8, 8, QImage::Format_RGB32).save(sky);
    const QString paper = outside(QStringLiteral("papel.jpg"));
    QImage(6, 6, QImage::Format_RGB32).save(paper);
    setText("FondoPaxina", sky);
    setText("FondoModal", paper);
    // The markup characters in the title must come back from the project as they were typed.
    setText("Tit", QStringLiteral("Arquivos da clase <b>"));
    setText("Edit6", QStringLiteral("docx,xml"));
    setText("Edit11", QStringLiteral("Alumnado"));
    box("HaiGravadora")->setChecked(true);
    box("checkBMP")->setChecked(false);
    field<QSpinBox>("UpDown2")->setValue(150);
    field<QSpinBox>("Transparencia")->setValue(3);
    // A new editor starts with these texts in the interface language; the author's own stay.
    EXPECT_EQ(field<QLineEdit>("Edit9")->text(), shell::UiText(QStringLiteral("Compartida")));
    EXPECT_EQ(field<QLineEdit>("borrarPregunta")->text(), shell::UiText(QStringLiteral("MBorraT")));
    EXPECT_EQ(field<QLineEdit>("e_cancelar")->text(), shell::UiText(QStringLiteral("PalabraCancelar")));
    setText("Edit9", QStringLiteral("Outra"));
    setText("borrarPregunta", QStringLiteral("Seguro?"));
    // Taken after the last change and before saving, so it is exactly the state that the project
    // must bring back.
    const auto before = testsupport::storedValues(*m_editor);
    const QString path = outside(QStringLiteral("troca.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        // The file dialog is answered by the script above with the path of troca.plx.
        xa::SaveProjectMedia(*m_editor, QString());
    }
    // The old editor has to go first: with it still open, the checks below could read the values
    // typed into it and pass without anything having been loaded.
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    auto after = testsupport::storedValues(*m_editor);
    // The project unpacks into a folder of Temp named after its file: troca.plx goes to
    // Temp/troca/, with the pictures in imaXAr/ below it.
    const QString unpack = m_program.file(QStringLiteral("Temp/troca/"));
    EXPECT_EQ(after[QStringLiteral("FondoPaxina")], unpack + QStringLiteral("imaXAr/sky.png"));
    EXPECT_EQ(after[QStringLiteral("FondoModal")], unpack + QStringLiteral("imaXAr/papel.jpg"));
    EXPECT_TRUE(QFileInfo::exists(unpack + QStringLiteral("imaXAr/sky.png")));
    // The two pictures are left out because their paths now lead into the unpack folder, as
    // checked above, and the users folder is not compared here. A name that the reopened editor
    // lacks reads as an empty value, so losing a filled field fails.
    for (const auto &[name, stored] : before) {
        if (name == QLatin1String("FondoPaxina") || name == QLatin1String("FondoModal") ||
            name == QLatin1String("DirectorioUsuarios"))
            continue;
        EXPECT_EQ(after[name], stored) << name.toStdString();
    }
    // The reopened editor must show the author's words and not fall back to the interface
    // language's texts seen before saving.
    EXPECT_EQ(field<QLineEdit>("Edit9")->text(), QStringLiteral("Outra"));
    EXPECT_EQ(field<QLineEdit>("borrarPregunta")->text(), QStringLiteral("Seguro?"));
}

// AllowedExtensions does two things, and both are checked: it returns the list and it writes the
// tidied text back into Edit6.
TEST_F(XArquivosTest, TheAllowedExtensionsFollowTheBoxesThenTextThenTheTypedOnes)
{
    // The list with all boxes as a new editor has them. Its order is part of the expectation: the
    // boxes' kinds first, then "text", and the typed ones are appended after it.
    const QStringList all = {QStringLiteral("jpg"), QStringLiteral("gif"),  QStringLiteral("png"),
                             QStringLiteral("bmp"), QStringLiteral("svg"),  QStringLiteral("mp4"),
                             QStringLiteral("ogv"), QStringLiteral("webm"), QStringLiteral("txt"),
                             QStringLiteral("pdf"), QStringLiteral("mp3"),  QStringLiteral("ogg"),
                             QStringLiteral("odt"), QStringLiteral("ods"),  QStringLiteral("odp"),
                             QStringLiteral("sxw"), QStringLiteral("sxc"),  QStringLiteral("sxi"),
                             QStringLiteral("zip"), QStringLiteral("rar"),  QStringLiteral("tar"),
                             QStringLiteral("7z"),  QStringLiteral("gzip"), QStringLiteral("bz2"),
                             QStringLiteral("text")};
    // Blanks around the entries go, so " odt, docx , xml " becomes "odt,docx,xml". A typed kind
    // that a box already allows is not merged: odt then stands in the list twice. In the last row
    // five of the seven entries fall away, HTM in capitals among them, and docx and odt remain in
    // the order typed.
    const struct
    {
        const char *typed;
        const char *written; // Edit6 afterwards
        QStringList added;
    } cases[] = {
        {" odt, docx , xml ", "odt,docx,xml",
         {QStringLiteral("odt"), QStringLiteral("docx"), QStringLiteral("xml")}},
        {"xml,", "xml,", {QStringLiteral("xml")}},
        {",xml", ",xml", {QString(), QStringLiteral("xml")}},
        {"   ", "", {}},
        // Pages and scripts never: the field loses them too.
        {"docx,html,HTM,xhtml,php,.htaccess,odt", "docx,odt", {QStringLiteral("docx"), QStringLiteral("odt")}},
    };
    for (const auto &c : cases) {
        // A new editor for each case puts the boxes back to their starting ticks, which the
        // expected list is built on.
        newActivity("XARQUIVOS");
        setText("Edit6", QString::fromLatin1(c.typed));
        // This call must come before the check of Edit6, since it is what rewrites the field.
        EXPECT_EQ(xa::AllowedExtensions(*m_editor), all + c.added) << c.typed;
        EXPECT_EQ(field<QLineEdit>("Edit6")->text(), QString::fromLatin1(c.written)) << c.typed;
    }
    // Only the first picture box: jpg is allowed, jpeg is not.
    newActivity("XARQUIVOS");
    for (const char *name : {"checkGIF", "checkPNG", "checkBMP", "checkSVG"})
        box(name)->setChecked(false);
    const QStringList some = xa::AllowedExtensions(*m_editor);
    // With the other four picture boxes off, the first video kind follows jpg directly, so an
    // unticked box leaves no gap or empty entry.
    EXPECT_EQ(some.mid(0, 2), (QStringList{QStringLiteral("jpg"), QStringLiteral("mp4")}));
    EXPECT_FALSE(some.contains(QStringLiteral("jpeg")));
}

// Opened after the class's users folder moved, the exchange says so and keeps the path in the box;
// publishing then says the folder is missing and stops, instead of asking for the users, and the
// site published before keeps every file its pupils stored.
TEST_F(XArquivosTest, AMovedUsersFolderIsSaidAtOpeningAndPublishingStopsWithTheSiteUntouched)
{
    newActivity("XARQUIVOS");
    const QString users = useUsersFolder();
    const QString site = publish("XARQUIVOS", QStringLiteral("troca"));
    ASSERT_TRUE(QFile::exists(site + QStringLiteral("index.php")));
    // Stands for work that a pupil has uploaded. It is written after publishing, so nothing but
    // the site's own folder holds a copy of it.
    const QString stored = site + QStringLiteral("plexonWorkFiles/") + workFolder(site) + QStringLiteral("/ana/traballo.txt");
    ASSERT_TRUE(testsupport::writeFile(stored, "o traballo de Ana"));
    // Lists each file below the site with its size, hidden ones such as .htaccess included.
    // QDirIterator gives no fixed order, hence the sort. A file rewritten with the same length
    // would not show here, which is why the pupil's file is also compared by its content at the
    // end.
    const auto files = [&] {
        QStringList found;
        for (QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            found << it.next() + QLatin1Char(' ') + QString::number(QFileInfo(it.filePath()).size());
        found.sort();
        return found;
    };
    const QStringList published = files();
    const QString path = outside(QStringLiteral("troca.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        // Saved while the users folder is still in place, so the project stores a path that is
        // good now and missing later.
        xa::SaveProjectMedia(*m_editor, QString());
    }
    closeEditor();
    // Renaming the folder above is enough to make the stored users path lead nowhere.
    ASSERT_TRUE(QDir().rename(outside(QStringLiteral("sites")), outside(QStringLiteral("sites-old"))));
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
        // One warning and no other: the message, then on its own line the path that was not found.
        EXPECT_EQ(script->texts(testsupport::Ask::Warning),
                  QStringList{shell::UiText(QStringLiteral("UsuCartafolGardadoNon")) + QLatin1Char('\n') + users});
    }
    ASSERT_TRUE(m_editor);
    // The path stays in the box although it is missing, so the author can see what the project
    // expects.
    EXPECT_EQ(field<formkit::DirectoryEdit>("DirectorioUsuarios")->text(), users);
    publish("XARQUIVOS", QStringLiteral("troca"));
    // A single message means that publishing stopped at once. With the site already there, going
    // on would have brought the question about replacing it, and its answer could have cost the
    // pupils their files.
    ASSERT_EQ(m_asked.size(), 1) << "nothing asked";
    EXPECT_EQ(m_asked.first().text, shell::UiText(QStringLiteral("MPa6")) + QLatin1Char('\n') + users);
    EXPECT_EQ(files(), published);
    EXPECT_EQ(testsupport::readFile(stored), QByteArray("o traballo de Ana"));
}

// Checks many lines by their position in the file, because their readers look for them there.
// Adding or removing a line at the top of cfg.php, paraUsu.php or index.php breaks them even if
// the page itself still works.
TEST_F(XArquivosTest, ThePublishedSiteHoldsItsFilesAndTheLinesOtherProgramsRead)
{
    newActivity("XARQUIVOS");
    useUsersFolder();
    setText("Edit9", QStringLiteral("Compartida15ch"));
    setText("Tit_paxinas", QStringLiteral("Troca <de> arquivos"));
    // 9000 MB is 9000 x 1048576 = 9437184000 bytes, more than 32 bits can hold, so the size has to
    // be worked out in a wider type.
    field<QSpinBox>("UpDown1")->setValue(9000);
    const QString site = publish("XARQUIVOS", QStringLiteral("Ano 1"));
    // The blank in the name is replaced, and the field itself shows the name that the folder
    // really gets.
    EXPECT_EQ(field<QLineEdit>("Iniciais")->text(), QStringLiteral("Ano_1"));
    const QString published = outside(QStringLiteral("pub/Ano_1/"));
    const QString work = workFolder(published);
    // The site's name is followed by 32 hexadecimal digits, so the folder can't be told from the
    // name of the site.
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^Ano_1_[0-9a-f]{32}$")).match(work).hasMatch())
        << work.toStdString();
    // The work folder's name occurs twice in the paths below: once as the folder and again at the
    // start of the name of each folder in it, as in work/work_Shared/.
    const QString base = QStringLiteral("plexonWorkFiles/") + work + QLatin1Char('/');
    const QStringList cfg = readLines(published + QStringLiteral("php/cfg.php"));
    // Line numbers count from 0, so 4 is the fifth line. The two limits that the test leaves alone
    // are 300 MB: 300 x 1048576 = 314572800. A file that is too short gives empty strings, which
    // fail the comparison without crashing.
    const struct
    {
        int line;
        QString text;
    } settings[] = {
        {4, QStringLiteral("define (\"sizeMax\", \"9437184000\");")},
        {5, QStringLiteral("define (\"sizeMaxUser\", \"314572800\");")},
        {6, QStringLiteral("define (\"sizeMaxProf\", \"314572800\");")},
        {7, QStringLiteral("define (\"sharedFold\", \"") + base + work + QStringLiteral("_Shared/\");")},
        {8, QStringLiteral("define (\"profeFold\", \"") + base + work + QStringLiteral("_Profesorado/\");")},
        {9, QStringLiteral("define (\"aluFold\", \"") + base + work + QStringLiteral("_Alumnado/\");")},
    };
    for (const auto &s : settings)
        EXPECT_EQ(cfg.value(s.line), s.text) << s.line;
    // The index's name and the personal folders' key cannot be built from what pages are told.
    const QRegularExpression indexLine(QStringLiteral("^define \\(\"xmlFile\", \"") +
                                   QRegularExpression::escape(base + work) +
                                   QStringLiteral("_[0-9a-f]{32}\\.xml\"\\);$"));
    // The index has 32 hexadecimal digits of its own after the work folder's name. That name is
    // escaped, so it is matched literally.
    EXPECT_TRUE(indexLine.match(cfg.value(10)).hasMatch()) << cfg.value(10).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^define \\(\"folderKey\", \"[0-9a-f]{64}\"\\);$"))
                    .match(cfg.value(11))
                    .hasMatch())
        << cfg.value(11).toStdString();
    const QStringList para = readLines(published + QStringLiteral("php/paraUsu.php"));
    // The count of line breaks is fixed as well, so a line added at the end is noticed too.
    EXPECT_EQ(readText(published + QStringLiteral("php/paraUsu.php")).count(QLatin1Char('\n')), 9);
    EXPECT_EQ(para.value(6), QStringLiteral("define(\"profUname\",\"\");"));
    EXPECT_EQ(para.value(7), QStringLiteral("define (\"uName\",\"aula\");"));
    const QStringList index = readLines(published + QStringLiteral("index.php"));
    EXPECT_EQ(index.value(1), QStringLiteral("//XestorArquivos"));
    // The title typed as "Troca <de> arquivos" is escaped, or the browser would take <de> for a
    // tag.
    EXPECT_EQ(index.value(8), QStringLiteral("<title>Troca &lt;de&gt; arquivos</title>"));
    // The tab titles stand in comments, each with its number before the text: 1 is Edit9, typed
    // above.
    EXPECT_EQ(index.value(15), QStringLiteral("<!--1Compartida15ch-->"));
    // The tab titles a new site starts with are the interface language's (Galician here).
    EXPECT_EQ(index.value(16), QStringLiteral("<!--2Persoal-->"));
    EXPECT_EQ(index.value(17), QStringLiteral("<!--3Alumnado-->"));
    EXPECT_TRUE(index.value(18).startsWith(QStringLiteral("<div id=\"header\">")));
    const QString script = readText(published + QStringLiteral("js/plexonFileManager.js"));
    // The line breaks around the markers are part of the search: each marker must have a line to
    // itself.
    EXPECT_TRUE(script.contains(QStringLiteral("\n//showAlumnado:Ano_1\n")));
    EXPECT_TRUE(script.contains(QStringLiteral("\n//showAlumnado_end\n")));
    EXPECT_FALSE(script.contains(work)) << "the work folder is named by the server only";
    for (const char *file :
         {"plexonWorkFiles/index.php", "plexonWorkFiles/.htaccess", "js/index.php", "css/index.php",
          "ima/index.php", "php/index.php", "plexonFiles/index.php", "css/images/handle-icon.gif",
          "css/images/directory.png", "css/fonts/plexonArrows/Plexon_arrows.woff",
          "js/jquery.uploadfile.min.js", "js/jquery.form.js", "plexonFiles/js/jquery.js",
          "plexonFiles/js/jquery-ui.min.js", "php/plexonGuard.php", "php/upload.php",
          "php/jqueryFileTree.php", "aula/aula_slogin.php"})
        EXPECT_TRUE(QFileInfo::exists(published + QString::fromLatin1(file))) << file;
    // The three group folders each get an index.php of their own, with its marker on the third
    // line.
    for (const char *kind : {"_Shared", "_Profesorado", "_Alumnado"})
        EXPECT_EQ(readLines(published + base + work + QString::fromLatin1(kind) + QStringLiteral("/index.php"))
                      .value(2),
                  QStringLiteral("//XARQUIVOS-dummy php"))
            << kind;
    // The recorder's upload page is published only with HaiGravadora ticked, which it is not here.
    EXPECT_FALSE(QFileInfo::exists(published + QStringLiteral("php/plexonWRCTupload.php")));
    // The users site's login page is copied with a stylesheet path that starts at the exchange's
    // root, not at its own folder.
    EXPECT_TRUE(readText(published + QStringLiteral("aula/aula_slogin.php"))
                    .contains(QStringLiteral("href=\"aula/css/plexonLogin.css\"")));
    for (const QString &file : servertest::filesBelow(published)) {
        if (file.endsWith(QStringLiteral(".php"))) {
            EXPECT_EQ(servertest::phpLint(published + file), QString()) << file.toStdString();
        }
    }
    // The office document boxes are still ticked here, and they are what brings the viewer. The
    // end of the test covers the opposite case.
    EXPECT_TRUE(QFileInfo::exists(published + QStringLiteral("ViewerJS/index.html")));
    // Publishing again asks first; No keeps the site and its work folder.
    publish("XARQUIVOS", QStringLiteral("Ano_1"), false);
    // After No there is just the question, with no closing message, and m_asked holds the last
    // publishing's messages alone.
    EXPECT_EQ(m_asked.size(), 1);
    EXPECT_EQ(workFolder(published), work);
    // Yes replaces the site; the users' files stay in the work folder its pages name.
    const QString uploaded = published + base + work + QStringLiteral("_Shared/traballo.txt");
    // Written between the two publishings, so finding it afterwards proves that Yes kept it.
    testsupport::writeFile(uploaded, "traballo\n");
    publish("XARQUIVOS", QStringLiteral("Ano_1"), true);
    ASSERT_EQ(m_asked.size(), 2) << "the question, then the closing message";
    EXPECT_TRUE(m_asked.first().text.contains(outside(QStringLiteral("pub/Ano_1"))));
    EXPECT_EQ(servertest::readText(uploaded), QStringLiteral("traballo\n"));
    // A new work folder name would leave the uploaded files on disk but out of reach of the new
    // pages.
    EXPECT_EQ(workFolder(published), work);
    EXPECT_TRUE(QFileInfo::exists(published + QStringLiteral("index.php")));
    (void) site;
    // Without an office document kind the site has no document viewer.
    for (const char *name : {"CheckODT", "CheckODS", "CheckODP", "CheckSXW", "CheckSXC", "CheckSXI"})
        box(name)->setChecked(false);
    EXPECT_FALSE(QFileInfo::exists(publish("XARQUIVOS", QStringLiteral("Sen")) + QStringLiteral("ViewerJS")));
}

// Works on the lines that the editor's settings produce, without publishing a site. Between them
// the cases turn the header and the recorder on and off.
TEST_F(XArquivosTest, TheStylesheetFollowsTheLayerTheHeaderAndTheRecorder)
{
    // The layer counts tenths of opacity: 10 gives 1, 7 gives 0.7 and 0 gives 0.0. The other two
    // distances follow the header: 33 and 66 pixels with it, 2 and 50 without it.
    const struct
    {
        int layer;
        bool header;
        bool recorder;
        const char *background;
        const char *bar;
        const char *info;
    } cases[] = {
        {10, true, true, "rgba(0,0,0,1);", "bottom:33px;", "bottom:66px;"},
        {7, false, false, "rgba(0,0,0,0.7);", "bottom:2px;", "bottom:50px;"},
        {0, true, false, "rgba(0,0,0,0.0);", "bottom:33px;", "bottom:66px;"},
    };
    for (const auto &c : cases) {
        newActivity("XARQUIVOS");
        field<QSpinBox>("Transparencia")->setValue(c.layer);
        field<QSpinBox>("titTama")->setValue(16);
        box("mostraCabeceira")->setChecked(c.header);
        box("HaiGravadora")->setChecked(c.recorder);
        const QStringList lines = xa::PageStylesheetLines(*m_editor);
        const QString text = lines.join(QLatin1Char('\n'));
        // Finds the first line that starts with the selector and an opening brace. The brace keeps
        // a longer selector with the same beginning from matching. Without such a line the answer
        // is empty, and the checks for a contained text fail.
        const auto rule = [&](const char *selector) {
            for (const QString &line : lines)
                if (line.startsWith(QString::fromLatin1(selector) + QLatin1Char('{')))
                    return line;
            return QString();
        };
        EXPECT_TRUE(rule("#modal-background").contains(QString::fromLatin1(c.background))) << c.layer;
        EXPECT_TRUE(rule(".butBarVisor").contains(QString::fromLatin1(c.bar))) << c.layer;
        EXPECT_TRUE(rule("#infoFile").contains(QString::fromLatin1(c.info))) << c.layer;
        // The header's rule is written with the header off too, and with titTama at 16 its height
        // is 36 pixels in each case.
        EXPECT_TRUE(rule("#header").contains(QStringLiteral("height:36px;"))) << c.layer;
        EXPECT_TRUE(rule("#header").contains(QStringLiteral("font-family:Verdana, Geneva, sans-serif;")));
        EXPECT_FALSE(rule("#header").contains(QStringLiteral("background-image")));
        // Compared with the flag itself, so the animation must be there with the recorder and
        // absent without it.
        EXPECT_EQ(text.contains(QStringLiteral("@keyframes blinker")), c.recorder) << c.layer;
        EXPECT_FALSE(text.contains(QStringLiteral("fontTit\"")));
        // The page's own rules last.
        EXPECT_EQ(lines.value(lines.size() - 2), QStringLiteral("#ima{transform: rotate(0deg);}"));
    }
}

TEST_F(XArquivosTest, WithEveryViewerOptionOffTheViewerBarHoldsTheNameAndDeleteOnly)
{
    newActivity("XARQUIVOS");
    for (const char *name : {"CheckDescargar", "CheckInfo", "CheckInfo1", "rotar", "ChecRename",
                             "mostraCabeceira"})
        box(name)->setChecked(false);
    const QString page = xa::IndexPageLines(*m_editor).join(QLatin1Char('\n'));
    EXPECT_FALSE(page.contains(QStringLiteral("id=\"header\"")));
    // The button that ends the session goes together with the header.
    EXPECT_FALSE(page.contains(QStringLiteral("bCloseSesion")));
    // The match stops at the first closing div, and the dot does not match a line break, so the
    // bar has to be written on a single line without a div inside.
    const QRegularExpression bar(QStringLiteral("<div class=\"butBarVisor\">(.*?)</div>"));
    const QString buttons = bar.match(page).captured(1);
    // Fails here if the bar was not found or has no ids, before the list is compared.
    EXPECT_EQ(QRegularExpression(QStringLiteral("id=\"(\\w+)\"")).globalMatch(buttons).hasNext(), true);
    QStringList ids;
    for (const auto &m : QRegularExpression(QStringLiteral("id=\"(\\w+)\"")).globalMatch(buttons))
        ids << m.captured(1);
    // The order counts as well as the contents: the name comes first, then the delete button.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("eFileName"), QStringLiteral("bDeleteFile")}));
}

// Runs the functions of a published site in PHP itself, so the copy that the server would use is
// tested.
TEST_F(XArquivosTest, SizesAreWrittenInTheirUnitsAndAccentsMapToPlainLetters)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/php")))
        GTEST_SKIP() << "no PHP";
    newActivity("XARQUIVOS");
    useUsersFolder();
    const QString site = outside(QStringLiteral("pub/Med/"));
    publish("XARQUIVOS", QStringLiteral("Med"));
    const QString functions = site + QStringLiteral("php/plexonFileManagerFunctions.php");
    const QString answer = phpOutput(
         QStringLiteral("include '") + site + QStringLiteral("php/plexonGuard.php'; include '") + functions +
             QStringLiteral("'; foreach ([0, 1023, 1024, 1572864, 524288000] as $b) echo format($b), '|';"
                            " echo xa_normaliza('Canción Ñandú ÀÉÎ.mp3');"));
    // The unit changes at 1024: 1023 stays in bytes, 1024 is 1.00 kB, 1572864 is 1.5 x 1048576 and
    // 524288000 is 500 x 1048576. Plain capitals keep their case, but accented ones become small
    // plain letters: "Canción" gives "Cancion" while "Ñandú" gives "nandu".
    EXPECT_EQ(answer, QStringLiteral("0 B|1023 B|1.00 kB|1.50 MB|500.00 MB|Cancion nandu aei.mp3"));
}

} // namespace
