// The class desktop's file manager: the lines of a file exchange page (from
// its own generator) that the desktop reads and rewrites, and the copy the
// desktop makes of it: adapted to the desktop's users, without the page's
// run-time data, with the text editor page in the interface's locale.
#include "desktop_peers.h"
#include "desktop/desktop_editor.h"
#include "desktop/desktop_files.h"
#include "server/frame/kept_names.h"
#include "desktop/desktop_site.h"
#include "pagekit/page_text.h"
#include "server/xarquivos/xarquivos_editor.h"
#include "server/xarquivos/xarquivos_site.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QRegularExpression>

namespace {

QStringList linesOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return pagekit::TextLines(QString::fromUtf8(file.readAll()));
}

bool anyLine(const QStringList &lines, const QString &pattern, int from = 1)
{
    const QRegularExpression match(pattern);
    for (int i = from; i < lines.size(); ++i)
        if (match.match(lines.at(i)).hasMatch())
            return true;
    return false;
}

class DesktopFilesTest : public desktoptest::PeersFixture
{
protected:
    QString publishExchange(const QString &usersSite, const QString &initials = QStringLiteral("troca"))
    {
        return PeersFixture::publishExchange(usersSite, QStringLiteral("peers"), initials,
                                             {QStringLiteral("Shared files"), QStringLiteral("Mine"), QStringLiteral("Pupils")}, true);
    }
    QString workName(const QString &page)
    {
        const QStringList names = QDir(page + QStringLiteral("/plexonWorkFiles"))
                                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return names.value(0);
    }
};

// The desktop matches these lines byte for byte: a change here breaks its file manager.
TEST_F(DesktopFilesTest, TheFileExchangePageHoldsTheLinesTheDesktopReads)
{
    fillClass();
    const QString page =
        publishExchange(publishUsers(QStringLiteral("aula"), out(QStringLiteral("sites"))));
    const QString w = workName(page);
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^troca_[0-9a-f]{32}$")).match(w).hasMatch())
        << w.toStdString();

    const QStringList index = linesOf(page + QStringLiteral("/index.php"));
    EXPECT_EQ(index.value(1), QStringLiteral("//XestorArquivos"));
    EXPECT_TRUE(anyLine(index, QStringLiteral("^<div id=\"header\">")));
    EXPECT_TRUE(anyLine(index, QStringLiteral("_lib\\.php\";")));
    EXPECT_TRUE(anyLine(index, QStringLiteral("fslogin_token\\(\\)")));
    for (const char *title : {"<!--1Shared files-->", "<!--2Mine-->", "<!--3Pupils-->"})
        EXPECT_TRUE(index.contains(QString::fromLatin1(title))) << title;
    EXPECT_TRUE(anyLine(linesOf(page + QStringLiteral("/php/paraUsu.php")),
                        QStringLiteral("^define \\(\"uName\",\"aula\"\\);$")));

    const QStringList script = linesOf(page + QStringLiteral("/js/plexonFileManager.js"));
    EXPECT_TRUE(anyLine(script, QStringLiteral("^//showAlumnado:troca$")));
    EXPECT_TRUE(anyLine(script, QStringLiteral("^//showAlumnado_end")));
    for (const char *name :
         {"userN = ''", "actualFile = ''", "^function openFile\\(", "^function openDir\\("})
        EXPECT_TRUE(anyLine(script, QString::fromLatin1(name), 0)) << name;

    const QStringList cfg = linesOf(page + QStringLiteral("/php/cfg.php"));
    for (const QString &kind : {QStringLiteral("sharedFold\", \"plexonWorkFiles/%1/%1_Shared/"),
                                QStringLiteral("profeFold\", \"plexonWorkFiles/%1/%1_Profesorado/"),
                                QStringLiteral("aluFold\", \"plexonWorkFiles/%1/%1_Alumnado/")})
        EXPECT_TRUE(
            cfg.contains(QStringLiteral("define (\"") + kind.arg(w) + QStringLiteral("\");")))
            << kind.toStdString();
    // The index lies in the work folder under a name of its own.
    EXPECT_TRUE(anyLine(cfg,
                        QStringLiteral("^define \\(\"xmlFile\", \"plexonWorkFiles/%1/%1_[0-9a-f]{32}\\.xml\"\\);$")
                            .arg(QRegularExpression::escape(w))));
    for (const char *name : {"sizeMax", "sizeMaxUser", "sizeMaxProf"})
        EXPECT_TRUE(anyLine(
            cfg,
            QStringLiteral("^define \\(\"%1\", \"[0-9]+\"\\);$").arg(QString::fromLatin1(name))));
    for (const char *kind : {"_Shared", "_Profesorado", "_Alumnado"})
        EXPECT_TRUE(QFileInfo(page + QStringLiteral("/plexonWorkFiles/") + w + QLatin1Char('/') +
                              w + QString::fromLatin1(kind))
                        .isDir());
    for (const char *file : {"js/jqueryFileTree.js", "js/jquery.uploadfile.min.js",
                             "css/jqueryFileTree.css", "css/images/folder_open.png"})
        EXPECT_TRUE(QFileInfo(page + QLatin1Char('/') + QString::fromLatin1(file)).isFile())
            << file;

    // The user model can be given by another site: the shared functions define theirs only when
    // it has not, and every handler takes the lines that set it up in one place.
    const QStringList functions =
        linesOf(page + QStringLiteral("/php/plexonFileManagerFunctions.php"));
    EXPECT_TRUE(functions.contains(QStringLiteral("if (!function_exists('xa_user')) {")));
    for (const char *name :
         {"xa_user", "xa_is_teacher", "xa_profile", "xa_pupils", "xa_end_session"})
        EXPECT_TRUE(anyLine(
            functions, QStringLiteral("^    function %1\\(\\)$").arg(QString::fromLatin1(name))))
            << name;
    for (const char *handler :
         {"upload.php", "plexonFileManager.php", "plexonWRCTupload.php", "jqueryFileTree.php"}) {
        const QStringList lines = server::xarquivos::HandlerLines(QString::fromLatin1(handler),
                                                                  {QStringLiteral("//USERS")});
        EXPECT_EQ(lines.count(QStringLiteral("//USERS")), 1) << handler;
        EXPECT_FALSE(anyLine(lines, QStringLiteral("_lib\\.php|dameValor|slogin_user|fslogin_"), 0))
            << handler;
    }
}

// A users site named like one of the tool's own folders ("js") leaves that folder alone; the
// users site the page carried goes (a "." in its name as good as any), and so does everything
// the page stored while in use.
TEST_F(DesktopFilesTest, TheCopyTakesTheDesktopsUsersAndThePagesDataWithItsRules)
{
    fillClass();
    const QString exchange =
        publishExchange(publishUsers(QStringLiteral("aula.2"), out(QStringLiteral("sites"))),
                        QStringLiteral("troca.1"));
    const QString w = workName(exchange);
    const QString data = exchange + QStringLiteral("/plexonWorkFiles/") + w + QLatin1Char('/');
    for (const QString &file :
         {data + w + QStringLiteral("_Shared/song.mp3"), data + w + QStringLiteral(".xml"),
          data + w + QStringLiteral("_Alumnado/Ana/nota.txt"),
          exchange + QStringLiteral("/plexonWorkFiles/upload.log.php")}) {
        QDir().mkpath(QFileInfo(file).path());
        QFile stored(file);
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
        stored.write("run-time data");
    }
    ASSERT_TRUE(QFileInfo(exchange + QStringLiteral("/aula.2/aula.2_lib.php")).isFile());
    const QString editorFiles = shell::ProgramFolder + QStringLiteral("Arquivos/summernote/");
    QDir().mkpath(editorFiles + QStringLiteral("lang"));
    for (const char *file : {"summernote-lite.min.js", "lang/summernote-it-IT.min.js",
                             "lang/summernote-gl-ES.min.js"}) {
        QFile library(editorFiles + QString::fromLatin1(file));
        ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    }
    shell::SetCurrentLanguage(QStringLiteral("L"));

    desktop::TDesktopW desk;
    desk.FormShow();
    desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))
        ->setText(publishUsers(QStringLiteral("js"), out(QStringLiteral("sites"))));
    desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
        ->setText(testsupport::ExistingFolder(out(QStringLiteral("pub"))));
    setText(desk, "Iniciais", QStringLiteral("clase"));
    desk.find<QCheckBox>(QStringLiteral("haiCarpetas"))->setChecked(true);
    desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioXestor"))->setText(exchange);
    desk.find<QCheckBox>(QStringLiteral("haiFerramentas"))->setChecked(true);
    desk.find<QCheckBox>(QStringLiteral("HaiProcesador"))->setChecked(true);
    EXPECT_EQ(desktop::FileManagerWork(desk), w);
    {
        testsupport::DialogScript script;
        desktop::GeneratePages(desk, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    }
    const QString tool = out(QStringLiteral("pub/clase/troca.1/"));

    // What the exchange's users stored comes along (the shared file, a pupil's file, the
    // record, the log), with the placeholders and rules of every folder.
    QStringList copied;
    for (QDirIterator it(tool + QStringLiteral("plexonWorkFiles"), QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        copied << it.next().mid(tool.size());
    copied.sort();
    const QString kinds = QStringLiteral("plexonWorkFiles/") + w + QLatin1Char('/') + w;
    QStringList expected({QStringLiteral("plexonWorkFiles/.htaccess"),
                          QStringLiteral("plexonWorkFiles/index.php"),
                          QStringLiteral("plexonWorkFiles/upload.log.php"),
                          QStringLiteral("plexonWorkFiles/") + w + QStringLiteral("/.htaccess"),
                          QStringLiteral("plexonWorkFiles/") + w + QLatin1Char('/') + server::DataFolderRecord,
                          QStringLiteral("plexonWorkFiles/") + w + QStringLiteral("/index.php"),
                          kinds + QStringLiteral(".xml"),
                          kinds + QStringLiteral("_Alumnado/.htaccess"),
                          kinds + QStringLiteral("_Alumnado/Ana/nota.txt"),
                          kinds + QStringLiteral("_Alumnado/index.php"),
                          kinds + QStringLiteral("_Profesorado/.htaccess"),
                          kinds + QStringLiteral("_Profesorado/index.php"),
                          kinds + QStringLiteral("_Shared/.htaccess"),
                          kinds + QStringLiteral("_Shared/index.php"),
                          kinds + QStringLiteral("_Shared/song.mp3")});
    expected.sort();
    EXPECT_EQ(copied, expected);
    EXPECT_EQ(testsupport::readFile(tool + kinds + QStringLiteral("_Shared/song.mp3")), "run-time data");
    // The rules go with the data: the linked page's own, as it wrote them.
    for (const QString &rules : {QStringLiteral("plexonWorkFiles/.htaccess"),
                                 kinds + QStringLiteral("_Shared/.htaccess")})
        EXPECT_EQ(testsupport::readFile(tool + rules), testsupport::readFile(exchange + QLatin1Char('/') + rules))
            << qPrintable(rules);
    EXPECT_FALSE(QFileInfo::exists(tool + QStringLiteral("aula.2")));
    EXPECT_TRUE(QFileInfo(tool + QStringLiteral("js/plexonFileManager.js")).isFile());
    EXPECT_TRUE(anyLine(linesOf(tool + QStringLiteral("php/paraUsu.php")),
                        QStringLiteral("^define \\(\"uName\",\"js\"\\);$")));

    // The page: same line count, no header bar, the desktop's session in place of the login
    // library.
    const QStringList before = linesOf(exchange + QStringLiteral("/index.php"));
    const QStringList index = linesOf(tool + QStringLiteral("index.php"));
    EXPECT_EQ(index.size(), before.size());
    EXPECT_FALSE(anyLine(index, QStringLiteral("id=\"header\"|_lib\\.php"), 0));
    EXPECT_TRUE(anyLine(
        index, QStringLiteral("^require_once __DIR__ \\. \"/php/plexonDesktopFiles\\.php\";")));
    for (const char *handler :
         {"upload.php", "plexonFileManager.php", "plexonWRCTupload.php", "jqueryFileTree.php"})
        EXPECT_TRUE(
            linesOf(tool + QStringLiteral("php/") + QString::fromLatin1(handler))
                .contains(QStringLiteral("require_once __DIR__ . '/plexonDesktopFiles.php';")))
            << handler;

    // The pupils' tree: the old one blanked line for line, the desktop's appended with W's root.
    const QStringList oldScript = linesOf(exchange + QStringLiteral("/js/plexonFileManager.js"));
    const QStringList script = linesOf(tool + QStringLiteral("js/plexonFileManager.js"));
    EXPECT_FALSE(anyLine(script, QStringLiteral("^//showAlumnado"), 0));
    EXPECT_EQ(script.mid(0, oldScript.size()).count(QStringLiteral("function showAlumnado() {")),
              0);
    EXPECT_TRUE(script.mid(oldScript.size())
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("root: \"../plexonWorkFiles/") + w + QLatin1Char('/') +
                              w + QStringLiteral("_Alumnado/\"")));
    const QStringList style = linesOf(tool + QStringLiteral("css/plexonFileManager.css"));
    EXPECT_EQ(style.mid(style.size() - 2),
              QStringList({QStringLiteral(".butBarVisor{bottom:0 !important}"),
                           QStringLiteral(".butBarFM{bottom:38px !important}")}));

    // The text editor in the interface's locale, its files in the user's folder of W.
    const QString site = out(QStringLiteral("pub/clase/"));
    EXPECT_TRUE(
        QFileInfo(site + QStringLiteral("plexonFiles/summernote/lang/summernote-it-IT.min.js"))
            .isFile());
    EXPECT_FALSE(QFileInfo::exists(
        site + QStringLiteral("plexonFiles/summernote/lang/summernote-gl-ES.min.js")));
    EXPECT_TRUE(
        linesOf(tool + QStringLiteral("editor/index.htm"))
            .contains(QStringLiteral(
                "<script "
                "src=\"../../plexonFiles/summernote/lang/summernote-it-IT.min.js\"></script>")));
    EXPECT_TRUE(linesOf(tool + QStringLiteral("editor/plexonEditor.js"))
                    .contains(QStringLiteral("        lang: \"it-IT\",")));
    EXPECT_TRUE(linesOf(site + QStringLiteral("php/plexonXML.php"))
                    .contains(QStringLiteral("$xestorwork = '") + w + QStringLiteral("';")));
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
}

} // namespace
