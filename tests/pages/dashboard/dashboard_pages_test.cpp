// Publishes the dashboards the browser tests play, 4 columns by 3 rows of
// 150 x 100 pixels filled through the cell dialog.
//
// "dashboard", as a new user would make it: two merged cells, six content
// kinds and one click action per target. A1 alternates "¿Listo?" in #FF8000
// with a click text and plays a click sound; B1 shows "Hola" over a 640 x 480
// picture; C1:D2 opens an address in a new window; A2 frames a page; B2 holds
// a sound and opens a picture in a pop-up; A3:B3 shows a folder page; C3 a
// file; D3 embed code and a picture in the page. The project is saved and
// reopened before it is published, and publishing again gives the same files.
//
// "noaddress": three cells whose click opens an address the author left empty.
//
// "viewers": every other action by target (video, embed code, sound, folder,
// file and address in the page, file and video in windows) and an outside
// service's embed code with and without fitting to its cell.

#include "dashboard_fixture.h"
#include "pages/common/content_chooser.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QPainter>
#include <QRadioButton>

namespace {

using namespace dashtest;
using Kind = pages::common::ContentKind;
using Target = pages::common::ContentTarget;

// The path ends in a slash, so names are appended directly. The tests publish below it under
// different initials (dashboard, viewers, noaddress, shares), so one test's page does not replace
// another's.
const QString Pages = testsupport::webPagesFolder() + QStringLiteral("dashboard/");

// Adds shorthands for filling cells: fillCell opens the dialog and accepts it, and the static
// helpers set its controls from inside the fill callback, while it is open. Controls are found by
// object name, so renaming one in the dialog breaks the tests at run time, not when they are
// compiled.
class DashboardPagesTest : public DashboardTest
{
protected:
    // Columns and rows count from 1. The accept comes after fill returns, so a callback must not
    // close the dialog itself. A failed ASSERT_TRUE returns from this function alone; the calling
    // test runs on without the cell.
    void fillCell(int column, int row, const std::function<void(Dialog &)> &fill)
    {
        ASSERT_TRUE(open(cellAt(column, row), [&](Dialog &dialog) {
            fill(dialog);
            dialog.PalabraAceptarClick();
        }));
    }
    // The enumerators are cast to item indexes, so their order must match the order of the options
    // in both radio groups. A default QSize is -1 x -1 and counts as empty, which leaves the size
    // fields as the dialog set them.
    static void clickAction(Dialog &dialog, Kind kind, Target target, QSize size = {})
    {
        dialog.find<QCheckBox>(QStringLiteral("HaiClic"))->setChecked(true);
        dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))->setItemIndex(int(kind));
        dialog.find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->setItemIndex(int(target));
        if (!size.isEmpty()) {
            dialog.find<QSpinBox>(QStringLiteral("ancho2"))->setValue(size.width());
            dialog.find<QSpinBox>(QStringLiteral("alto2"))->setValue(size.height());
        }
    }
    static void content(Dialog &dialog, Kind kind)
    {
        dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(int(kind));
    }
    // Lets a callback fill a field without knowing whether it has one line or several. What is not
    // a QPlainTextEdit is taken to be a QLineEdit, so name must belong to one of these two kinds.
    static void setField(Dialog &dialog, const char *name, const QString &text)
    {
        QWidget *field = dialog.find<QWidget>(QString::fromLatin1(name));
        if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
            memo->setPlainText(text);
        else
            qobject_cast<QLineEdit *>(field)->setText(text);
    }
};

// The project is saved and reopened between filling and publishing, so the published files come
// from what it stored and not from what the dialogs set.
TEST_F(DashboardPagesTest, PlayedPage)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    // A new dashboard shows 6 columns and 3 rows. The columns go down to 4 and the rows keep their
    // default, which makes D3 the last cell shown.
    setValue("subeColumnas", 4);
    setValue("anchoCelda", 150);
    const QString bell = sound(QStringLiteral("bell.mp3"));
    // Button colours are numbers in blue, green, red order: 0x0080FF has red FF, green 80 and blue
    // 00, which is the orange #FF8000, while 0xFF0000 is blue and 0x00FFFF yellow.
    fillCell(1, 1, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("\u00bfListo?"));
        d.find<formkit::ColorButton>(QStringLiteral("iniCorTexto"))->setButtonColor(0x0080FF);
        setField(d, "clicTexto", QStringLiteral("<b>S\u00ed</b> &amp; ya"));
        d.find<formkit::ColorButton>(QStringLiteral("clicCorTexto"))->setButtonColor(0xFF0000);
        d.find<formkit::ColorButton>(QStringLiteral("clicCorFondo"))->setButtonColor(0x00FFFF);
        setField(d, "enunciadoMP3", bell);
    });
    const QString photo = picture(QStringLiteral("photo.png"), 640, 480, QColor(20, 120, 200));
    // File answers are queued under the name of the dialog that will ask, and before the click on
    // the button that opens it.
    scriptedDialogs().answerFile(photo, QStringLiteral("AbreImaxes"));
    fillCell(2, 1, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Hola"));
        content(d, Kind::Picture);
        d.find<QAbstractButton>(QStringLiteral("Alter1Escolle2"))->click();
        setField(d, "AltInicio", QStringLiteral("A \"blue\" square"));
    });
    // C1 merged over D2 and A3 over B3: their swallowed records write nothing.
    ASSERT_TRUE(merge(3, 1, QStringLiteral("D"), 2, QStringLiteral("Big")));
    // C1 has its text, Big, from the merge, so this visit adds the click alone.
    fillCell(3, 1, [&](Dialog &d) {
        clickAction(d, Kind::Address, Target::NewWindow);
        setField(d, "EditURL", QStringLiteral("https://example.org/a?b=1&c=#top"));
    });
    fillCell(1, 2, [&](Dialog &d) {
        content(d, Kind::Address);
        setField(d, "editInicioUrl", QStringLiteral("inner.htm"));
    });
    const QString near = picture(QStringLiteral("near.png"), 300, 200, QColor(200, 60, 60));
    // The sound's path is typed into its field, while the pop-up picture is picked through a
    // queued file answer. Both belong to record 15 + 1 = 16, hence 16_song.mp3 and ima16_near.png
    // below.
    fillCell(2, 2, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Song"));
        content(d, Kind::Sound);
        setField(d, "editInicioMP3", sound(QStringLiteral("song.mp3")));
        clickAction(d, Kind::Picture, Target::PopUp, {320, 240});
        scriptedDialogs().answerFile(near, QStringLiteral("AbreImaxes"));
        d.find<QAbstractButton>(QStringLiteral("Alter1Escolle1"))->click();
        setField(d, "TxtAlt", QStringLiteral("A red pop-up"));
    });
    ASSERT_TRUE(merge(1, 3, QStringLiteral("B"), 3));
    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<!DOCTYPE html><html><body><p id=\"hi\">Hola sitio</p></body></html>"));
    scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
    fillCell(1, 3, [&](Dialog &d) {
        content(d, Kind::Folder);
        d.find<QAbstractButton>(QStringLiteral("PalabraBorrar6"))->click();
    });
    scriptedDialogs().answerFile(file(QStringLiteral("notes.txt"), "Notes for the class"), QStringLiteral("AbreDeTodo"));
    fillCell(3, 3, [&](Dialog &d) {
        content(d, Kind::File);
        d.find<QAbstractButton>(QStringLiteral("PalabraBorrar7"))->click();
    });
    // The same picture is queued again, since B2's pick used up the earlier answer. D3 is record 3
    // x 15 + 2 = 47, so a second copy is published as ima47_near.png.
    scriptedDialogs().answerFile(near, QStringLiteral("AbreImaxes"));
    fillCell(4, 3, [&](Dialog &d) {
        content(d, Kind::Embed);
        // The code holds both kinds of quotes, a line break and the characters #, {, } and @.
        // Stored settings such as subeColumnas#3@ use # and @ as separators, so code written there
        // as it stands would not come back whole.
        setField(d, "EditInicioEmbed", QStringLiteral("<p id=\"code\" data-x='#1 {ok} @home'>Code</p>\n<p>two</p>"));
        clickAction(d, Kind::Picture, Target::InPage);
        d.find<QAbstractButton>(QStringLiteral("Alter1Escolle1"))->click();
        setField(d, "TxtAlt", QStringLiteral("A red\n\"box\""));
    });
    // Stops here if a dialog reported an error, so that a file refused while filling is not taken
    // for a failure to save or publish.
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Pick a cell"));
    setText("EditTitulo", QStringLiteral("Dashboard <1>"));

    const QString project = outside(QStringLiteral("dashboard.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::dashboard::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("tablaDatos")}));

    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("dashboard"));
    const QString inner = Pages + QStringLiteral("dashboard/inner.htm");
    const QByteArray innerPage = "<!DOCTYPE html><html><body><p id=\"inner\">Inner</p></body></html>";
    EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    // A2 frames inner.htm by a relative address, and the test puts that file beside the page. It
    // is written before the snapshot and again after the second publishing, so both lists hold it
    // whatever publishing does to files already there.
    ASSERT_TRUE(testsupport::writeFile(inner, innerPage));
    const QString media = Pages + QStringLiteral("dashboard/dashboard_resources/media/");
    // Copies carry the number of their record, (column - 1) x 15 + (row - 1): B1 gives 15 and C3
    // gives 32. The sizes show that pictures are published whole, not shrunk to the 150 x 100
    // cell.
    EXPECT_EQ(QImage(media + QStringLiteral("initial/15_photo.png")).size(), QSize(640, 480));
    EXPECT_EQ(QImage(media + QStringLiteral("menuFiles/ima16_near.png")).size(), QSize(300, 200));
    EXPECT_EQ(QImage(media + QStringLiteral("menuFiles/ima47_near.png")).size(), QSize(300, 200));
    for (const char *copy : {"audioc/0C_bell.mp3", "initial/16_song.mp3", "initial/32_notes.txt", "My_site/index.htm"})
        EXPECT_TRUE(QFileInfo::exists(media + QString::fromLatin1(copy))) << copy;

    // Publishing again gives the same files.
    const auto before = testsupport::fileBytesBelow(Pages + QStringLiteral("dashboard"));
    // A yes is queued for this run because, unlike the first, it finds a published page in place.
    // The comparison is by content, so a time stamp in a page or a renumbered copy would fail it.
    scriptedDialogs().answerYes();
    EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    ASSERT_TRUE(testsupport::writeFile(inner, innerPage));
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + QStringLiteral("dashboard")), before);
}

TEST_F(DashboardPagesTest, ViewersPage)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    setValue("subeColumnas", 4);
    setValue("anchoCelda", 150);
    // One clip serves A1 and C3 and is published twice, as vi0_clip.mp4 and vi32_clip.mp4, because
    // copies are named by record.
    const QString clip = media(QStringLiteral("clip.mp4"));
    fillCell(1, 1, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Video"));
        clickAction(d, Kind::Video, Target::InPage, {320, 180});
        setField(d, "editMP4", clip);
        setField(d, "editOGV", media(QStringLiteral("clip.ogv")));
    });
    fillCell(2, 1, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Code"));
        clickAction(d, Kind::Embed, Target::InPage, {300, 150});
        setField(d, "EditEmbed", QStringLiteral("<p id=\"upcode\">Up # } @</p>\n"
                                                "<iframe src=\"//video.example/embed/standin.htm\" width=\"280\" height=\"90\"></iframe>"));
    });
    const QString notes = file(QStringLiteral("notes.txt"), "Notes for the class");
    const std::pair<int, Target> files[] = {{3, Target::NewWindow}, {4, Target::PopUp}};
    // Each pass queues its own answer, as a pick uses one up. The lambda takes target through an
    // initialiser because before C++20 it may not capture a structured binding directly. C1 and D1
    // are records 30 and 45, hence ar30 and ar45 below.
    for (const auto &[column, target] : files) {
        scriptedDialogs().answerFile(notes, QStringLiteral("AbreDeTodo"));
        fillCell(column, 1, [&, target = target](Dialog &d) {
            setField(d, "iniTexto", QStringLiteral("File"));
            clickAction(d, Kind::File, target, {300, 200});
            d.find<QAbstractButton>(QStringLiteral("PalabraBorrar4"))->click();
        });
    }
    scriptedDialogs().answerFile(notes, QStringLiteral("AbreDeTodo"));
    fillCell(1, 2, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("File here"));
        clickAction(d, Kind::File, Target::InPage, {300, 200});
        d.find<QAbstractButton>(QStringLiteral("PalabraBorrar4"))->click();
    });
    fillCell(2, 2, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Song"));
        clickAction(d, Kind::Sound, Target::InPage, {300, 100});
        setField(d, "editMP3", sound(QStringLiteral("song.mp3")));
        setField(d, "editOgg", sound(QStringLiteral("song.ogg")));
    });
    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<!DOCTYPE html><html><body><p id=\"hi\">Hola sitio</p></body></html>"));
    scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
    fillCell(3, 2, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Site"));
        clickAction(d, Kind::Folder, Target::InPage, {400, 250});
        d.find<QAbstractButton>(QStringLiteral("PalabraBorrar5"))->click();
    });
    fillCell(4, 2, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Inside"));
        clickAction(d, Kind::Address, Target::InPage, {400, 300});
        setField(d, "EditURL", QStringLiteral("inner.htm"));
    });
    // An outside service's code, fitted to its cell and as pasted.
    const QString service = QStringLiteral("<iframe width=\"100\" height=\"60\" src=\"//video.example/embed/standin.htm\" "
                                           "frameborder=\"0\"></iframe>");
    // A3 gets the code with the fitting on and B3 with it off, so a difference between the two
    // published cells comes from autoaxustar.
    for (const int column : {1, 2})
        fillCell(column, 3, [&](Dialog &d) {
            content(d, Kind::Embed);
            setField(d, "EditInicioEmbed", service);
            d.find<QCheckBox>(QStringLiteral("autoaxustar"))->setChecked(column == 1);
        });
    fillCell(3, 3, [&](Dialog &d) {
        setField(d, "iniTexto", QStringLiteral("Film"));
        clickAction(d, Kind::Video, Target::PopUp, {320, 180});
        setField(d, "editMP4", clip);
    });
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());

    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("viewers"));
    EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    ASSERT_TRUE(testsupport::writeFile(Pages + QStringLiteral("viewers/inner.htm"),
                                       "<!DOCTYPE html><html><body><p id=\"inner\">Inner</p></body></html>"));
    const QString page = QString::fromUtf8(testsupport::readAll(Pages + QStringLiteral("viewers/viewers.htm")));
    // Fitting turns the width of 100 and the height of 60 into 100% and puts http: before the
    // address that began with //. The cell's id is its first column, first row, last column and
    // last row, so A3 is c1_3_1_3.
    EXPECT_TRUE(page.contains(QStringLiteral("<td id=\"c1_3_1_3\" class=\"cell\" ><iframe width=\"100%\" height=\"100%\" "
                                             "src=\"http://video.example/embed/standin.htm\" frameborder=\"0\"></iframe></td>")))
        << qPrintable(page);
    // Without fitting, the code must come out exactly as pasted, its sizes and // address
    // included.
    EXPECT_TRUE(page.contains(QStringLiteral("<td id=\"c2_3_2_3\" class=\"cell\" >") + service + QStringLiteral("</td>")));
    const QString media = Pages + QStringLiteral("viewers/viewers_resources/media/menuFiles/");
    for (const char *copy : {"vi0_clip.mp4", "vi0_clip.ogv", "ar30_notes.txt", "ar45_notes.txt", "ar1_notes.txt", "au16_song.mp3",
                             "au16_song.ogg", "My_site/index.htm", "vi32_clip.mp4"})
        EXPECT_TRUE(QFileInfo::exists(media + QString::fromLatin1(copy))) << copy;
}

// "noaddress": three cells whose click shows another text and opens an address left empty, in
// a new window, a pop-up and the page's own dialog, set with the dialog's own controls.
TEST_F(DashboardPagesTest, NoAddressPage)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    setValue("anchoCelda", 150);
    const std::tuple<int, const char *, const char *, Target> cells[] = {
        {1, "Open", "Opened", Target::NewWindow},
        {2, "Pop", "Popped", Target::PopUp},
        {3, "Here", "Shown here", Target::InPage}};
    for (const auto &[column, text, clicked, target] : cells)
        fillCell(column, 1, [&, text = text, clicked = clicked, target = target](Dialog &d) {
            typeIn(d, "iniTexto", QString::fromLatin1(text));
            // The click's controls are on the second tab (tabs count from 0), which is opened
            // before they are used.
            openTab(d, 1);
            clickIn(d, "HaiClic");
            typeIn(d, "clicTexto", QString::fromLatin1(clicked));
            chooseIn(d, "fClic", int(Kind::Address));
            chooseIn(d, "DestinoIframe", int(target));
            // The test rests on the dialog offering this field empty, so it is read here and not
            // written.
            EXPECT_EQ(d.find<QLineEdit>(QStringLiteral("EditURL"))->text(), QString());
        });
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("noaddress"));
    EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    const QString page =
        QString::fromUtf8(testsupport::readAll(Pages + QStringLiteral("noaddress/noaddress.htm")));
    EXPECT_FALSE(page.contains(QStringLiteral("urlif"))) << qPrintable(page);
    const QString script = QString::fromUtf8(testsupport::readAll(
        Pages + QStringLiteral("noaddress/noaddress_resources/js/plexonDashboard.js")));
    // Each click still changes its cell; none opens anything.
    for (const char *cell : {"c1_1_1_1", "c2_1_2_1", "c3_1_3_1"})
        EXPECT_TRUE(script.contains(QStringLiteral("$(\"#%1\").click(").arg(QLatin1String(cell))))
            << cell;
    // The loop above has already found the three click handlers, so an empty or unread script
    // cannot pass this check by having nothing in it.
    for (const char *opening : {"window.open(", ".dialog("})
        EXPECT_FALSE(script.contains(QLatin1String(opening))) << opening;
}

// Three columns and two rows sized as shares of the window both ways, from a project an older
// version stored with both choices on: every one-column cell takes 33 % of the width, every row
// half the height.
TEST_F(DashboardPagesTest, SharesPage)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    // Settings are stored as name#value@. Both share choices are on here, so the width and height
    // buttons have to be independent for the two checks below to hold.
    project::OpenProject(olderProject(QStringLiteral("shares.plx"), QStringLiteral("MDashboardW"),
                                      {"subeColumnas#3@", "subeFilas#2@", "haiAncho100#1@",
                                       "haiAnchoPx#0@", "haiAlto100#1@", "haiAltoPx#0@"}));
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Warning), QStringList{});
    for (const char *share : {"haiAncho100", "haiAlto100"})
        EXPECT_TRUE(part<QRadioButton>(share)->isChecked()) << share;
    fillCell(1, 1, [](Dialog &d) { setField(d, "iniTexto", QStringLiteral("one")); });
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("shares"));
    EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
}

} // namespace
