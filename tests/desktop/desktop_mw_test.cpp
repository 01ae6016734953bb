// The messenger and the whiteboard copied into the class desktop, each from a
// page its own generator published: the lines the desktop finds in them, and
// what the desktop makes of them.

#include "../server/usuarios/users_fixture.h"
#include "desktop/desktop_editor.h"
#include "desktop/desktop_mw.h"
#include "desktop/desktop_site.h"
#include "server/messenger/messenger_editor.h"
#include "server/messenger/messenger_page.h"
#include "shell/activity_types.h"

#include <QCheckBox>
#include <functional>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSpinBox>

namespace {

using servertest::readText;

// Keeps empty lines, so an index is the line's place in the file: value(2) is the third line. A
// closing line break gives one more, empty, entry.
QStringList lines(const QString &path)
{
    return readText(path).split(QLatin1Char('\n'));
}

// Tests the desktop's messenger and whiteboard steps on pages the tools' own generators make.
// Under out(), pages holds what the generators publish, linked the renamed copies of it, and site
// what the desktop writes. m_desk is one editor form for the whole test, so a field set once holds
// for later calls until it is set again.
class DesktopMwTest : public servertest::ServerFixture
{
public:
    void SetUp() override
    {
        ServerFixture::SetUp();
        QDir().mkpath(out(QStringLiteral("pages")));
        QDir().mkpath(out(QStringLiteral("site")));
        m_desk.FormShow();
    }

    void folder(const char *name, const QString &path)
    {
        m_desk.find<formkit::DirectoryEdit>(QString::fromLatin1(name))->setText(path);
    }
    void check(const char *name, bool on = true) { m_desk.find<QCheckBox>(QString::fromLatin1(name))->setChecked(on); }

    // A copy of a published folder under another name, as a teacher may have moved it.
    QString renamed(const QString &from, const QString &name)
    {
        const QString to = out(QStringLiteral("linked/")) + name;
        QDir().mkpath(out(QStringLiteral("linked")));
        // cp -a takes the folder with all below it, hidden files included. With a folder already
        // at the target it would copy into that one, so a test has to use a name once.
        EXPECT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}), 0);
        return to;
    }

    // The messenger "mese" of a users site as its own generator publishes it, with the settings
    // set gives; its folder, ending in "/".
    QString publishMessenger(const QString &usersSite, const std::function<void(formkit::Form &)> &set = {})
    {
        std::unique_ptr<formkit::Form> page(server::messenger::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(out(QStringLiteral("pages")));
        setText(*page, "Iniciais", QStringLiteral("mese"));
        // Runs after the fields above and right before the publication, so it can change them; the
        // name has to stay mese, as the returned path is fixed to it.
        if (set)
            set(*page);
        testsupport::DialogScript script;
        server::messenger::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return out(QStringLiteral("pages/mese/"));
    }

    desktop::TDesktopW m_desk;
};

// Checks the published page first, then puts it to use and renames it, and last has the desktop
// copy it, once with the messenger off and once on. The first part pins the lines the desktop
// looks for, so a change in the messenger's generator shows there.
TEST_F(DesktopMwTest, TheMessengerIsCopiedClosedWithoutItsDataAndOnTheDesktopsUsers)
{
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"));
    const QString published = publishMessenger(aula, [this](formkit::Form &page) {
        setText(page, "txt1", QStringLiteral("Pechado ]]> <b>"));
        page.find<QCheckBox>(QStringLiteral("CheckBox1"))->setChecked(true);
        page.find<QSpinBox>(QStringLiteral("botonSonsAncho2"))->setValue(350);
    });

    // What the desktop reads in the messenger page.
    EXPECT_EQ(lines(published + QStringLiteral("index.php")).value(2), QStringLiteral("//MESSENGER"));
    const QStringList cfg = lines(published + QStringLiteral("php/cfg.php"));
    // The data folder's name is read from cfg.php, as the part after mese_ is not known
    // beforehand; just its two ends are checked.
    const QString data = desktop::PhpDefinedValue(cfg, QStringLiteral("xmlDir"));
    EXPECT_TRUE(data.startsWith(QStringLiteral("plexonWorkFiles/mese_")) && data.endsWith(QLatin1Char('/'))) << data.toStdString();
    EXPECT_EQ(desktop::PhpDefinedValue(cfg, QStringLiteral("xmlFile")), QStringLiteral("mese.xml"));
    EXPECT_TRUE(lines(published + QStringLiteral("php/plexonMessenger.php")).contains(QStringLiteral("//altomax=350")));
    EXPECT_EQ(lines(published + QStringLiteral("js/plexonMessenger.js")).filter(QStringLiteral("closeSesion\">z")),
              QStringList{QStringLiteral("        $('#b_top').append('<div id=\"closeSesion\">z</div>');")});
    EXPECT_TRUE(readText(published + data + QStringLiteral("messengercfg.xml")).contains(QStringLiteral("<isOpen>N</isOpen>")));

    // The page in use: its posts, a user's avatar and attachment and its open state.
    testsupport::writeFile(published + data + QStringLiteral("mese.xml"), "<?xml version=\"1.0\"?><mensa/>");
    // Opened here, although published closed, so that the N found in the copy can only come from
    // the desktop closing it.
    QString settings = readText(published + data + QStringLiteral("messengercfg.xml"));
    testsupport::writeFile(published + data + QStringLiteral("messengercfg.xml"),
                           settings.replace(QStringLiteral("<isOpen>N"), QStringLiteral("<isOpen>Y")).toUtf8());
    testsupport::writeFile(published + QStringLiteral("plexonWorkFiles/avatars/avatar_Ana.jpg"), "x");
    testsupport::writeFile(published + data + QStringLiteral("media/Ana_0123456789abcdef0123456789abcdef.jpg"), "x");
    // The new name has blanks and is no longer mese: the copy is named after the linked folder,
    // with _ for the blanks, so Mese_da_clase.
    const QString linked = renamed(out(QStringLiteral("pages/mese")), QStringLiteral("Mese da clase"));

    folder("DirectorioMessenger", linked);
    folder("DirectorioUsuarios", aula);
    // Unticked first: nothing may be written although both folders are set. In the other order the
    // copy would already be there and the check would prove nothing.
    check("haiMensaxes", false);
    const QString root = out(QStringLiteral("site/"));
    desktop::WriteMessengerServer(m_desk, root);
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("Mese_da_clase")));
    check("haiMensaxes");
    desktop::WriteMessengerServer(m_desk, root);

    const QString copy = root + QStringLiteral("Mese_da_clase/");
    QStringList kept = servertest::filesBelow(copy + QStringLiteral("plexonWorkFiles"));
    // plexonWorkFiles/ is 16 characters long, so mid(16) is the data folder's own name with its
    // slash. DATA takes its place, and the list is sorted after that, since DATA sorts before
    // avatars where mese_ would come after it.
    for (QString &file : kept)
        file.replace(data.mid(16), QStringLiteral("DATA/"));
    kept.sort();
    // The folder guards, the index pages and the pictures avatar.png and gavatar.png are copied;
    // the posts in mese.xml, Ana's avatar and her attachment, all written above, are absent.
    EXPECT_EQ(kept, (QStringList{".htaccess", "DATA/.htaccess", "DATA/index.php", "DATA/media/.htaccess",
                                 "DATA/media/index.php", "DATA/messengercfg.xml", "avatars/.htaccess",
                                 "avatars/avatar.png", "avatars/gavatar.png", "avatars/index.php", "index.php"}));
    const QString closed = readText(copy + data + QStringLiteral("messengercfg.xml"));
    EXPECT_TRUE(closed.contains(QStringLiteral("<isOpen>N</isOpen>")));
    // One CDATA section closes after ]] and a second opens before >, so the closing mark does not
    // stand whole inside a section; a reader joins the two and gets the typed text back.
    EXPECT_TRUE(closed.contains(QStringLiteral("<txt1><![CDATA[Pechado ]]]]><![CDATA[> <b>]]></txt1>"))) << closed.toStdString();
    // The messenger's users site stays behind; its login is the desktop's session.
    EXPECT_EQ(QDir(copy + QStringLiteral("aula")).entryList(QDir::Files), QStringList{QStringLiteral("aula_lib.php")});
    EXPECT_TRUE(readText(copy + QStringLiteral("aula/aula_lib.php")).contains(QStringLiteral("desk_user()")));
    EXPECT_TRUE(readText(copy + QStringLiteral("php/paraUsu.php")).contains(QStringLiteral("/../../php/paraUsu.php")));
    const QString server = readText(copy + QStringLiteral("php/plexonMessenger.php"));
    EXPECT_TRUE(server.contains(QStringLiteral("require_once __DIR__ . '/../../php/plexonDesktop.php';")));
    // The 350 set in the editor, published as a comment, is now a value: the new lines go right
    // after that comment and hold for the saveFile action.
    EXPECT_TRUE(server.contains(QStringLiteral("\n//altomax=350\nif ($action === 'saveFile') {\n    $altomax = 350;")));
    // Every attachment type, whatever the page allowed.
    EXPECT_TRUE(server.contains(QStringLiteral("'video/webm' => ['.webm'")) && server.contains(QStringLiteral("'application/pdf'")));
    EXPECT_FALSE(server.contains(QStringLiteral("$slogin_user")));
    const QStringList scriptLines = lines(copy + QStringLiteral("js/plexonMessenger.js"));
    EXPECT_EQ(scriptLines.size(), lines(linked + QStringLiteral("/js/plexonMessenger.js")).size());
    EXPECT_TRUE(scriptLines.filter(QStringLiteral("closeSesion\">z")).isEmpty());
    EXPECT_EQ(servertest::phpLintFailures(copy), QStringList());
}

// Publishing the desktop again: what its users stored in the messenger copy stays (posts, avatars,
// attachments), the linked page's own data still stays behind, and the notice texts are the
// editor's while the open state is the teacher's.
TEST_F(DesktopMwTest, APublicationOverTheDesktopKeepsWhatItsUsersPostedInTheMessenger)
{
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"));
    const QString linked = publishMessenger(aula).chopped(1);
    const QString data = desktop::PhpDefinedValue(lines(linked + QStringLiteral("/php/cfg.php")), QStringLiteral("xmlDir"));
    folder("DirectorioUsuarios", aula);
    folder("DirectorioMessenger", linked);
    check("haiMensaxes");
    folder("DirectorioGardar", testsupport::ExistingFolder(out(QStringLiteral("pub"))));
    setText(m_desk, "Iniciais", QStringLiteral("clase"));
    // A publication over an existing one asks whether to replace it, and the yes has to be in the
    // script before GeneratePages asks. The first time nothing is asked, so no answer is queued.
    const auto publish = [this](bool again) {
        testsupport::DialogScript script;
        if (again)
            script->answerYes();
        desktop::GeneratePages(m_desk, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    };
    publish(false);
    const QString copy = out(QStringLiteral("pub/clase/mese/"));
    ASSERT_TRUE(QFileInfo(copy + data + QStringLiteral("messengercfg.xml")).isFile());
    // One of each kind of thing users store: posts, an avatar and an attachment. The paths are
    // relative to the copy, and data already begins with plexonWorkFiles/.
    const std::pair<QString, QByteArray> stored[] = {
        {data + QStringLiteral("mese.xml"), "<?xml version=\"1.0\"?><mensa><m>ola</m></mensa>"},
        {QStringLiteral("plexonWorkFiles/avatars/avatar_Ana.jpg"), "ana"},
        {data + QStringLiteral("media/Ana_0123456789abcdef0123456789abcdef.jpg"), "foto"}};
    for (const auto &[file, bytes] : stored)
        ASSERT_TRUE(testsupport::writeFile(copy + file, bytes));
    // Opened in the desktop's copy, while the linked page is still closed: a Y after the next
    // publication can only have been kept from the copy.
    QString settings = readText(copy + data + QStringLiteral("messengercfg.xml"));
    testsupport::writeFile(copy + data + QStringLiteral("messengercfg.xml"),
                           settings.replace(QStringLiteral("<isOpen>N"), QStringLiteral("<isOpen>Y")).toUtf8());
    // The linked page in use on its own: its posts never reach the desktop.
    testsupport::writeFile(linked + QLatin1Char('/') + data + QStringLiteral("mese.xml"), "<mensa><m>alleo</m></mensa>");
    // Brais's picture exists in the linked page alone, and the linked mese.xml has alleo where the
    // copy has ola, so data taken from the wrong side shows either way.
    testsupport::writeFile(linked + QStringLiteral("/plexonWorkFiles/avatars/avatar_Brais.jpg"), "brais");

    publish(true);
    for (const auto &[file, bytes] : stored)
        EXPECT_EQ(testsupport::readFile(copy + file), bytes) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("plexonWorkFiles/avatars/avatar_Brais.jpg")));
    // The teacher opened it on the desktop: it stays open.
    EXPECT_TRUE(readText(copy + data + QStringLiteral("messengercfg.xml")).contains(QStringLiteral("<isOpen>Y</isOpen>")));
    EXPECT_TRUE(QFileInfo(copy + data + QStringLiteral(".htaccess")).isFile());
    // Nothing named .kept- may stay behind in the site. QDir::Hidden is needed, as entryList()
    // leaves out names with a leading dot without it.
    EXPECT_EQ(QDir(out(QStringLiteral("pub/clase"))).entryList({QStringLiteral(".kept-*")}, QDir::AllEntries | QDir::Hidden),
              QStringList());
}

// A teacher may type a linked folder in another spelling (a closing "/", a "." or ".." step): it
// names the same tool, copied under its own name, and the desktop's own pages at the site root
// stay as the desktop wrote them.
TEST_F(DesktopMwTest, ALinkedFolderInAnotherSpellingIsTheSameTool)
{
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"));
    const QString published = publishMessenger(aula).chopped(1);
    const QString exchange = out(QStringLiteral("pages/troca"));
    ASSERT_TRUE(testsupport::writeFile(exchange + QStringLiteral("/index.php"), "<?php\n//XestorArquivos\n?>\n"));
    // The third spelling becomes /ima/.. for this folder, and on disk a path through ima resolves
    // only if ima is there.
    ASSERT_TRUE(QDir().mkpath(exchange + QStringLiteral("/ima")));
    folder("DirectorioUsuarios", aula);
    check("haiMensaxes");
    check("haiCarpetas");
    int n = 0;
    // Taken as the text after the last slash, the tool's name would be empty, . or .. here, and
    // the copy would land on the site's root or above it. With /js/.. the path goes into mese and
    // back out, so the name is still mese.
    for (const char *spelling : {"/", "/.", "/js/.."}) {
        SCOPED_TRACE(spelling);
        // A site of its own for each spelling, site1 to site3, so a copy left by one round cannot
        // satisfy the next.
        const QString root = out(QStringLiteral("site%1/").arg(++n));
        // The messenger copy has files at these same relative paths, so a copy written to the root
        // would replace them and the text would differ.
        for (const char *file : {"index.php", "php/paraUsu.php", "aula/aula_lib.php"})
            ASSERT_TRUE(testsupport::writeFile(root + QString::fromLatin1(file), "the desktop's own"));
        folder("DirectorioMessenger", published + QString::fromLatin1(spelling));
        desktop::WriteMessengerServer(m_desk, root);
        for (const char *file : {"index.php", "php/paraUsu.php", "aula/aula_lib.php"})
            EXPECT_EQ(readText(root + QString::fromLatin1(file)), QStringLiteral("the desktop's own")) << file;
        EXPECT_TRUE(readText(root + QStringLiteral("mese/php/plexonMessenger.php")).contains(QStringLiteral("plexonDesktop.php")));

        // The desktop's script opens the tools under the names they are copied as.
        folder("DirectorioXestor", exchange + QString::fromLatin1(spelling).replace(QStringLiteral("js"), QStringLiteral("ima")));
        const QString script = desktop::DesktopScript(m_desk);
        for (const char *setting : {"messenger: \"mese\"", "files: \"troca\""})
            EXPECT_TRUE(script.contains(QString::fromLatin1(setting))) << setting;
    }
}

// Pins the places in the published whiteboard that the desktop works by, then links a renamed
// board together with a small file manager folder and checks the adapted page and script.
TEST_F(DesktopMwTest, TheWhiteboardOpensAndSavesThroughTheFileManagerAndKeepsItsOwnLoader)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MPIZARRA"));
    ASSERT_TRUE(type);
    std::unique_ptr<formkit::Form> page(shell::OperationsOf(*type).createEditor());
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(out(QStringLiteral("pages")));
    setText(*page, "Iniciais", QStringLiteral("board"));
    for (const char *box : {"HaiGardar", "haiFlow"})
        page->find<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
    testsupport::DialogScript script;
    shell::OperationsOf(*type).generatePages(*page, shell::PublishMode::Folder, false);
    ASSERT_EQ(script->texts(testsupport::Ask::Error), QStringList());

    // What the desktop reads in the whiteboard page: its marker and the lines it adds to.
    const QStringList html = lines(out(QStringLiteral("pages/board/board.htm")));
    EXPECT_EQ(html.value(2), QStringLiteral("<!--PlexonMPizarra-->"));
    // Each must be found once: with none or two of them, the place where the desktop adds its
    // lines would be open.
    for (const char *text : {"plexonFiles/js/jquery.js", "js/plexonPizarra.js", "END BOTTOMBAR", "</body>"})
        EXPECT_EQ(html.filter(QString::fromLatin1(text)).size(), 1) << text;
    // In its script the open region comes before the save function, which starts the last part;
    // the board loader and its filter lie outside both, so the desktop keeps them.
    const QStringList js = lines(out(QStringLiteral("pages/board/board_resources/js/plexonPizarra.js")));
    const auto at = [&js](const QString &text) {
        for (int i = 0; i < js.size(); ++i)
            if (js[i].contains(text))
                return i;
        return -1;
    };
    const int open = at(QStringLiteral("//INI BUTOPEN")), end = at(QStringLiteral("//END BUTOPEN"));
    const int save = at(QStringLiteral("function savepiz(filename, text)"));
    const int drag = at(QStringLiteral("$(\".drag\").draggable("));
    EXPECT_TRUE(drag > 0 && end > open && save > end && save > drag) << drag << " " << open << " " << end << " " << save;
    for (const char *function : {"function openBoardText(", "function cleanBoardMarkup(", "function boardObject("}) {
        const int line = at(QString::fromLatin1(function));
        EXPECT_TRUE(line > end && line < save) << function;
    }
    // No named function follows savepiz's own line, so replacing from there to the end takes no
    // other one away. The blank after the word lets anonymous functions pass.
    EXPECT_EQ(js.mid(save + 1).filter(QStringLiteral("function ")), QStringList());

    // A linked folder whose name has a blank; the file manager's tab titles.
    const QString linked = renamed(out(QStringLiteral("pages/board")), QStringLiteral("Board 1"));
    QDir(linked).rename(QStringLiteral("board.htm"), QStringLiteral("Board 1.htm"));
    QDir(linked).rename(QStringLiteral("board_resources"), QStringLiteral("Board 1_resources"));
    const QString tool = out(QStringLiteral("pages/troca"));
    // The tab titles are comments numbered 1 to 3, the first one indented; the quotes in the
    // second have to come out escaped in the script.
    testsupport::writeFile(tool + QStringLiteral("/index.php"),
                           "<?php\n//XestorArquivos\n?>\n  <!--1Shared files-->\n<!--2Os \"meus\"-->\n<!--3Alumnado-->\n");
    // The work name is the folder after plexonWorkFiles/: from
    // plexonWorkFiles/troca_ab/troca_ab_Alumnado/ the script gets troca_ab.
    testsupport::writeFile(tool + QStringLiteral("/php/cfg.php"),
                           "<?php\ndefine (\"aluFold\", \"plexonWorkFiles/troca_ab/troca_ab_Alumnado/\");\n?>\n");
    folder("DirectorioXestor", tool);
    folder("DirectorioPizarra", linked);
    check("haiCarpetas");
    const QString root = out(QStringLiteral("site/"));
    check("HaiPizarra", false);
    desktop::AdaptWhiteboardPage(m_desk, root);
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("Board_1")));
    check("HaiPizarra");
    desktop::AdaptWhiteboardPage(m_desk, root);

    // The folder and the adapted page have _ for the blank, Board_1/Board_1.htm, while the page
    // under its linked name and the resources folder keep theirs.
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("Board_1/Board 1.htm")).isFile());
    const QStringList adapted = lines(root + QStringLiteral("Board_1/Board_1.htm"));
    const int jquery = adapted.indexOf(html.filter(QStringLiteral("plexonFiles/js/jquery.js")).first());
    // The three stylesheets stand right above the jQuery line, in this order. Their ../ leads from
    // Board_1 to the site's root, where troca and plexonFiles are.
    EXPECT_EQ(adapted.mid(jquery - 3, 3),
              (QStringList{"<link type=\"text/css\" href=\"../troca/css/jqueryFileTree.css\" rel=\"stylesheet\"/>",
                           "<link type=\"text/css\" href=\"../troca/css/plexonFileManager.css\" rel=\"stylesheet\"/>",
                           "<link type=\"text/css\" href=\"../plexonFiles/jspanel/jspanel.min.css\" rel=\"stylesheet\"/>"}));
    EXPECT_EQ(adapted.filter(QStringLiteral("../plexonFiles/jspanel/jspanel")).size(), 9);
    EXPECT_EQ(adapted.filter(QStringLiteral("<p id=\"ButFolder\" class=\"butfont butRi\" title=\"\">O</p>")).size(), 1);
    EXPECT_EQ(adapted.size(), html.size() + 14);

    const QString scriptPath = root + QStringLiteral("Board_1/Board 1_resources/js/plexonPizarra.js");
    const QStringList rewritten = lines(scriptPath);
    EXPECT_EQ(rewritten.filter(QStringLiteral("$(\"#ButFolder\").on(\"click\"")).size(), 1);
    EXPECT_EQ(rewritten.filter(QStringLiteral("openpiz(); });")).size(), 1);
    // The replaced region takes in its first marker but stops before its last one, which is why
    // INI is gone and END stays.
    EXPECT_TRUE(rewritten.filter(QStringLiteral("//INI BUTOPEN")).isEmpty());
    EXPECT_EQ(rewritten.filter(QStringLiteral("//END BUTOPEN")).size(), 1);
    EXPECT_TRUE(rewritten.filter(QStringLiteral("FileReader")).isEmpty()) << "the local open code is gone";
    EXPECT_EQ(rewritten.filter(QStringLiteral("function savepiz(filename, text)")).size(), 1);
    EXPECT_TRUE(rewritten.filter(QStringLiteral("download")).isEmpty()) << "the save-by-download is gone";
    const QString text = rewritten.join(QLatin1Char('\n'));
    // The quotes around meus carry backslashes in the script; bare ones would end the string early
    // and break the list of tabs.
    EXPECT_TRUE(text.contains(QStringLiteral("files: \"troca\", work: \"troca_ab\", tabs: [\"Shared files\", \"Os \\\"meus\\\"\", \"Alumnado\"]")))
        << text.mid(text.indexOf(QStringLiteral("var plxBoard")), 300).toStdString();
    QProcess node;
    // --check parses the script without running it. waitForFinished() is false when node cannot
    // start or takes over 20 seconds, which ends the test before the exit code is read.
    node.start(QStringLiteral("node"), {QStringLiteral("--check"), scriptPath});
    ASSERT_TRUE(node.waitForFinished(20000));
    EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
}

} // namespace
