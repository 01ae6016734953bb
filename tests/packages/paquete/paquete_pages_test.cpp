// Publishes the packages the browser tests play into the web pages folder:
//   paquete/sites/clase, chat    a users site and a chat of its class, whose
//                                chat the packages' side menu opens
//   paquete/curso                theme "Aula": a word search (sequence, main
//                                menu, advance), a hangman (index, help,
//                                sequence, reload), a crossword (side menu,
//                                height 600), a flip book and a whiteboard;
//                                3 main and 4 side menu entries of every kind
//                                and link form, the editor's colours, a web
//                                font and an index page; saved, reopened from
//                                the project alone and then published
//   paquete/mar                  theme "Mar", the same activities and no menus
//   paquete/acceso               "mar" with every button of the accessibility bar
//   paquete/movil                "mar" laid out for PC windows, phones and tablets
//   paquete/scorm, scormact      SCORM packages of four activities, two of
//                                them titled alike, judged by points (more
//                                than 10) and by activities (past the second)
//   paquete/medio                the same four with a YouTube video: segments
//                                0:1-0:3 for the first and 0:5-1:0 for the
//                                third, the watch-again button
//   paquete/aula                 the same four behind the class's users site
//                                (sites/clase), asking where to start
//   paquete/filme, son           the same four with a video file (MP4 only) and
//                                a sound file (Ogg): segment 0:1-0:3 for the
//                                first, none for the second
//   paquete/sites/escola         a users site of one teacher (sara) and five
//                                pupils of hers, one with "_" in the login
//   paquete/feito                a word search, a hangman, a crossword and a
//                                flip book behind sites/escola, with a video
//                                file whose 0:1-0:3 belongs to the first and
//                                the whole accessibility bar; the same exported
//                                for SCORM (feito_scorm: passed past the first
//                                activity) and for Moodle (feito_lms/course/feito)
//   paquete/vista/www            the server's preview of a package behind
//                                sites/escola (TempPlexon/index.php)
//   paquete/disco                a word search (advance) and a hangman with the
//                                report, as a teacher opens it from the disk
//   paquete/alta                 a hangman with pictures, its page taller than a
//                                package's default frame, picked into its row
//                                through the activity dialog
//   paquete/lms/x/course/moodle, paquete/lms/x/pluginfile/7/moodle
//                                the Moodle package of the same four, without
//                                the self-evaluation report, where a platform
//                                serves it

#include "../../server/usuarios/users_fixture.h"
#include "activities/wordgames/aforcado/aforcado_editor.h"
#include "packages/paquete/paquete_activity_dialog.h"
#include "pagekit/page_head.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"
#include "packages/paquete/paquete_save.h"
#include "paquete_publish_fixture.h"
#include "project/project_opener.h"
#include "pagekit/page_text.h"
#include "support/archive_listing.h"
#include "support/stored_values.h"
#include "support/test_media.h"
#include "shell/globals.h"
#include "server/chat/chat_page.h"
#include "shell/colors.h"

#include <QDirIterator>
#include <QImage>

#include <utility>

using testsupport::Ask;
using testsupport::DialogScript;
using testsupport::scriptedDialogs;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("paquete/");

class ChatSiteForPackages : public servertest::ServerFixture
{
};

TEST_F(ChatSiteForPackages, PublishesTheChat)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    const QString sites = Pages + QStringLiteral("sites");
    QDir().mkpath(sites);
    fillClass();
    const QString site = publishUsers(QStringLiteral("clase"), sites);
    std::unique_ptr<formkit::Form> chat(server::CreateChatEditor());
    chat->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(site);
    chat->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(sites);
    setText(*chat, "Iniciais", QStringLiteral("chat"));
    DialogScript script;
    server::GenerateChat(*chat, shell::PublishMode::Folder);
    EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    // What a chat gathers while it runs, which the package's copy leaves out.
    const QStringList data = QDir(sites + "/chat/plexonWorkFiles").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(data.isEmpty());
    testsupport::writeFile(sites + "/chat/plexonWorkFiles/" + data.last() + "/chat.txt", "old talk");
}

// A teacher and five pupils of hers; one login holds "_", which the reports must keep whole.
TEST_F(ChatSiteForPackages, PublishesTheSchool)
{
    setText(users(), "Edit1", QStringLiteral("Dirección"));
    setText(users(), "Edit2", QStringLiteral("dir"));
    setText(users(), "Edit3", QStringLiteral("d1r3ct"));
    addTeacher(QStringLiteral("Sara Lago"), QStringLiteral("sara"), QStringLiteral("s4ra"));
    addCourse(QStringLiteral("3C"));
    addGroup(QStringLiteral("G2"));
    const char *pupils[][3] = {{"Ana Brea", "ana_b", "4n4b"}, {"Brais Cal", "brais", "br41s"},
                               {"Celia Dono", "celia", "c3l1a"}, {"Dani Eiras", "dani", "d4n1"},
                               {"Eva Fraga", "eva", "3v4f"}};
    for (const auto &pupil : pupils)
        addPupil(QString::fromUtf8(pupil[0]), QString::fromLatin1(pupil[1]), QString::fromLatin1(pupil[2]), 1, 1, 1);
    publishUsers(QStringLiteral("escola"), Pages + QStringLiteral("sites"));
}

class PackagePagesTest : public paquetetest::PackageFixture
{
};

TEST_F(PackagePagesTest, PublishesThePackages)
{
    ASSERT_TRUE(QFile::exists(Pages + "sites/chat/index.php"));
    const QString font = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/woff/Serif/");
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QFile::copy(font, installed + QStringLiteral("Serif.ttf")));
    const QStringList pages = publishActivities();

    newPackage();
    activityRow(1, "Sopa de letras", pages[0], {"sequence", "main", "advance"});
    activityRow(2, "A forca", pages[1], {"index", "sequence", "reload"}, "https://example.org/axuda.htm");
    activityRow(3, "Cruzadas", pages[2], {"side", "sequence"}, {}, "600");
    activityRow(4, "O libro", pages[3], {"sequence", "side", "index"});
    activityRow(5, "O encerado", pages[4], {"sequence"});
    const QString picture = pickedFile("plano.png", {});
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::darkCyan);
    ASSERT_TRUE(drawn.save(picture));
    QDir().mkpath(outside("cartafol"));
    QFile::copy(pages[0], outside("cartafol/l'entrada.htm"));
    menuEntry("0", 1, "Web", 0, 0, "https://example.org/page.htm%23part2");
    menuEntry("0", 2, "Insercion", 1, 2, "<p id=\"embed\" style=\"color:%23ccc\">embed</p>");
    menuEntry("0", 3, "Plano", 2, 1, picture, 800, 600, false);
    menuEntry("1", 1, "Ficha", 3, 0, picture);
    menuEntry("1", 2, "L'entrada d'aula", 4, 1, outside("cartafol/l'entrada.htm"), 640, 480, true);
    menuEntry("1", 3, "Conversa", 5, 0, Pages + "sites/chat");
    menuEntry("1", 4, "Web d'aula", 0, 2, "https://example.org/l'aula.htm");
    setText("Tit", "Curso de proba");
    setText("Subtit", "Primeiro");
    setText("CabeLatMenu", "Ligazons");
    setText("CabeLiga", "Actividades");
    setText("EtiquetaAxuda", "Axuda");
    setText("EtiquetaPechar", "Pechar");
    setText("Pe_pax", "Pe da paxina");
    setChecked("CheckIndice", true);
    setChecked("Cor", true);
    package().find<formkit::ColorButton>("FondoCor")->setButtonColor(shell::HtmlToColor("#102030"));
    package().find<formkit::ColorButton>("fonteCor")->setButtonColor(shell::HtmlToColor("#F0E0D0"));
    setChecked("haiFonte", true);
    setText("nFonteActividade", "[woff]_Serif");

    // Saved and reopened from the project alone before it is published.
    auto before = testsupport::storedValues(package());
    const QString project = outside("curso.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    packages::paquete::SaveProjectMedia(package(), QStringLiteral("S"));
    QDir(outside("acts")).removeRecursively();
    QDir(outside("cartafol")).removeRecursively();
    project::OpenProject(project);
    auto after = testsupport::storedValues(package());
    // The paths of the activities and of the menus' files now name the project's copies.
    for (const char *repointed : {"TablaArquivos", "DatosMenuPrincipal", "DatosMenuLateral", "TablaMenuPri", "TablaMenuLat"}) {
        before.erase(repointed);
        after.erase(repointed);
    }
    EXPECT_EQ(after, before);
    ASSERT_TRUE(publishPackage("curso", Pages));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    // The chat's copy keeps its data folders, empty but for their guards.
    for (QDirIterator it(Pages + "curso/menuFiles/chat", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        EXPECT_FALSE(it.next().endsWith("chat.txt"));

    for (int kind = 0; kind < 2; ++kind)
        for (int row = 1; row < 50; ++row)
            for (int c = 0; c < 8; ++c)
                (kind ? package().DatosMenuLateral() : package().DatosMenuPrincipal())->setCell(c, row, {});
    package().RefreshMenuTables();
    setChecked("CheckIndice", false);
    setChecked("Cor", false);
    setChecked("haiFonte", false);
    setTheme("Mar");
    ASSERT_TRUE(publishPackage("mar", Pages));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});

    for (const char *box : {"b_accaudio", "b_accfont", "b_acctype", "b_acctrans", "b_acc"})
        setChecked(box, true);
    ASSERT_TRUE(publishPackage("acceso", Pages));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});

    for (const char *box : {"b_accaudio", "b_accfont", "b_acctype", "b_acctrans", "b_acc"})
        setChecked(box, false);
    for (const char *box : {"ResPC_in", "ResPC_out", "ResMobile_in", "ResMobile_out", "ResTablet_in", "ResTablet_out"})
        setChecked(box, true);
    ASSERT_TRUE(publishPackage("movil", Pages));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
}

TEST_F(PackagePagesTest, PublishesThePlatformPackages)
{
    const QStringList pages = publishActivities();
    newPackage();
    activityRow(1, "Sopa", pages[0], {"sequence"});
    activityRow(2, "Forca", pages[1], {"sequence"});
    activityRow(3, "Repaso", pages[2], {"sequence"});
    activityRow(4, "Repaso", pages[3], {"sequence"});
    setText("Tit", "Curso");
    setText("ID_Curso", "CUR001");
    setChecked("Autoavaliacion", false);
    const auto exportAs = [&](shell::PublishMode mode, const QString &name, const QStringList &folders) {
        const QString zip = outside(name + ".zip");
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        ASSERT_TRUE(packages::paquete::GeneratePages(package(), mode));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        for (const QString &folder : folders)
            testsupport::unpack(zip, Pages + folder + "/");
    };
    exportAs(shell::PublishMode::Scorm, "scorm", {"scorm"});
    exportAs(shell::PublishMode::Moodle, "moodle", {"lms/x/course/moodle", "lms/x/pluginfile/7/moodle"});
    setChecked("RBActividades", true);
    package().RecomputeActivityBound();
    package().find<formkit::UpDown>("maxAct")->setValue(2);
    ASSERT_EQ(package().find<formkit::UpDown>("maxAct")->value(), 2);
    exportAs(shell::PublishMode::Scorm, "scormact", {"scormact"});

    setChecked("haiMedia", true);
    package().find<formkit::RadioGroup>("rtipo")->setItemIndex(0);
    setText("idYT", "vid-01");
    setChecked("VolverAver", true);
    formkit::StringGrid *media = package().TablaMedia();
    const QStringList segments[] = {{"0:1", "0:3", "Mira"}, {}, {"0:5", "1:0", "O \"repaso\""}};
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < segments[k].size(); ++c)
            media->setCell(c + 1, k + 1, segments[k][c]);
    ASSERT_TRUE(publishPackage("medio", Pages));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});

    setChecked("haiMedia", false);
    setText("DirectorioUsuarios", Pages + "sites/clase");
    ASSERT_EQ(pagekit::FieldText(package(), "DirectorioUsuarios"), Pages + "sites/clase");
    setChecked("userGoTo", true);
    setChecked("Mensaxe", true);
    ASSERT_TRUE(publishPackage("aula", Pages));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
}

// A hangman whose pictures make its page taller than a package's default frame: picked into
// its row through the activity dialog, the row takes the height the page declares.
TEST_F(PackagePagesTest, PublishesTheTallHangmanPackage)
{
    QDir().mkpath(outside("pics"));
    QImage picture(250, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    const QString picturePath = outside("pics/sol.png");
    ASSERT_TRUE(picture.save(picturePath));
    const QString page = publishActivity("AFORCADO", "forca", outside("tall"), [&](formkit::Form &editor) {
        auto *words = editor.find<formkit::StringGrid>("PanelPalabras");
        for (int row = 1; row < words->rowCount(); ++row)
            if (!words->cell(activities::aforcado::ColWord, row).isEmpty())
                words->setCell(activities::aforcado::ColPicture, row, picturePath);
    });
    const int declared = pagekit::DeclaredPageHeight(page);
    ASSERT_GT(declared, 420);
    newPackage();
    ASSERT_TRUE(testsupport::RunDialog<packages::TPonPaqueteW>(
        [&] { testsupport::DoubleClickCell(*package().TablaArquivos(), 1, packages::paquete::TitleColumn); },
        [&](packages::TPonPaqueteW &dialog) {
            scriptedDialogs().answerFiles({page}, "AbreHTM");
            dialog.find<QAbstractButton>("Alter1Escolle")->click();
            dialog.title(1)->setText("A forca");
            dialog.find<QAbstractButton>("PalabraAceptar")->click();
        }));
    EXPECT_EQ(package().TablaArquivos()->cell(packages::paquete::HeightColumn, 1), QString::number(declared));
    ASSERT_TRUE(publishPackage("alta", Pages));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
}

// Two activities and the learner's report, the package the browser tests open from the disk.
TEST_F(PackagePagesTest, PublishesTheTwoActivityPackage)
{
    const QStringList pages = publishActivities();
    newPackage();
    activityRow(1, "Sopa de letras", pages[0], {"sequence", "advance"});
    activityRow(2, "A forca", pages[1], {"sequence"});
    setText("Tit", "Dous xogos");
    ASSERT_TRUE(publishPackage("disco", Pages));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    EXPECT_TRUE(QFile::exists(Pages + "disco/avalia/avalia.htm"));
}

// The same four activities with a video file, then a sound file, of six seconds; the first
// activity owns 0:1-0:3 of each.
TEST_F(PackagePagesTest, PublishesTheFileStrips)
{
    const QStringList pages = publishActivities();
    newPackage();
    activityRow(1, "Sopa", pages[0], {"sequence"});
    activityRow(2, "Forca", pages[1], {"sequence"});
    activityRow(3, "Cruzadas", pages[2], {"sequence"});
    activityRow(4, "Libro", pages[3], {"sequence"});
    setText("Tit", "Curso");
    setChecked("haiMedia", true);
    setChecked("VolverAver", true);
    const QStringList segment = {"0:1", "0:3", "Mira"};
    for (int c = 0; c < segment.size(); ++c)
        package().TablaMedia()->setCell(c + 1, 1, segment[c]);
    const struct
    {
        int kind;
        const char *field, *file, *name;
    } strips[] = {{1, "mp4", "clip.mp4", "filme"}, {2, "oggText", "clip.ogg", "son"}};
    for (const auto &strip : strips) {
        const QString media = outside(QString::fromLatin1(strip.file));
        ASSERT_EQ(testsupport::MakeMedia(media, {.soundSeconds = 6, .videoSeconds = 6}), QString());
        package().find<formkit::RadioGroup>("rtipo")->setItemIndex(strip.kind);
        for (const char *field : {"mp4", "oggVideo", "mp3Text", "oggText"})
            setText(field, QLatin1String(field) == QLatin1String(strip.field) ? media : QString());
        ASSERT_TRUE(publishPackage(QString::fromLatin1(strip.name), Pages));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
}

// What a teacher makes for the class: four activities of different kinds behind the school's
// users site, a video whose first seconds belong to the word search and the accessibility bar;
// then the same for a SCORM platform and for Moodle, and the server's preview.
TEST_F(PackagePagesTest, PublishesTheCourseOfTheSchool)
{
    const QStringList pages = publishActivities();
    newPackage();
    activityRow(1, "Sopa de letras", pages[0], {"sequence", "advance"});
    activityRow(2, "A forca", pages[1], {"sequence"});
    activityRow(3, "Cruzadas", pages[2], {"sequence"});
    activityRow(4, "O libro", pages[3], {"sequence"});
    setText("Tit", "Curso da escola");
    setChecked("haiMedia", true);
    package().find<formkit::RadioGroup>("rtipo")->setItemIndex(1);
    const QString clip = outside("clip.mp4");
    ASSERT_EQ(testsupport::MakeMedia(clip, {.videoSeconds = 6}), QString());
    setText("mp4", clip);
    const QStringList segment = {"0:1", "0:3", "Mira o video"};
    for (int c = 0; c < segment.size(); ++c)
        package().TablaMedia()->setCell(c + 1, 1, segment[c]);
    for (const char *box : {"b_accaudio", "b_accfont", "b_acctype", "b_acctrans", "b_acc"})
        setChecked(box, true);
    setText("DirectorioUsuarios", Pages + "sites/escola");
    ASSERT_TRUE(publishPackage("feito", Pages));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});

    // The server's preview, served from the top of its TempPlexon.
    const QString www = Pages + QStringLiteral("vista/www");
    ASSERT_TRUE(QDir().mkpath(www));
    const QString host = std::exchange(shell::ServerHost, QStringLiteral("localhost:8080"));
    shell::ServerFolder = www;
    const bool previewed = packages::paquete::GeneratePages(package(), shell::PublishMode::Preview);
    shell::ServerFolder.clear();
    shell::ServerHost = host;
    ASSERT_TRUE(previewed);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    EXPECT_EQ(testsupport::recordingBrowser().opened().constLast().toString(),
              QStringLiteral("http://localhost:8080/TempPlexon/index.php"));
    EXPECT_TRUE(QFile::exists(www + QStringLiteral("/TempPlexon/index.php")));

    // A platform has its own learners: no users site there; passed once past the first activity.
    setText("DirectorioUsuarios", QString());
    setChecked("RBActividades", true);
    package().RecomputeActivityBound();
    package().find<formkit::UpDown>("maxAct")->setValue(1);
    const auto exportAs = [&](shell::PublishMode mode, const QString &folder) {
        const QString zip = outside(folder + "/feito.zip");
        QDir().mkpath(outside(folder));
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        ASSERT_TRUE(packages::paquete::GeneratePages(package(), mode));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        testsupport::unpack(zip, Pages + folder + "/");
    };
    exportAs(shell::PublishMode::Scorm, "feito_scorm");
    exportAs(shell::PublishMode::Moodle, "feito_lms/course/feito");
}

} // namespace
