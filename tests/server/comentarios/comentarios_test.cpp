// The comments page editor, its project save and the site it publishes.
#include "formkit/form.h"
#include "formkit/services.h"
#include "pagekit/page_text.h"
#include "project/project_opener.h"
#include "server/comentarios/comentarios_editor.h"
#include "server/comentarios/comentarios_page.h"
#include "server_page_fixture.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/test_pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

using servertest::readLines;
using servertest::readText;
using testsupport::Ask;

class ComentariosTest : public servertest::ServerPageFixture
{
protected:
    formkit::StringGrid *seeds() const { return field<formkit::StringGrid>("TablaComentarios"); }
};

TEST_F(ComentariosTest, ANewEditorHoldsTheDefaultsOfThePage)
{
    newActivity("COMENTARIOS");
    const struct
    {
        const char *name;
        const char *text;
    } texts[] = {
        // What pupils see speaks the interface language (Galician here).
        {"editPantaComple", "Pantalla completa"},
        {"PlaceHolder", "Escribe aquí"},
        {"editarText", "Editar"},
        {"recargarText", "Recargar"},
        {"borrarText", "Borrar"},
        {"borrarPregunta", "Borrar este comentario?"},
        {"logoutText", "Pechar sesión"},
        {"logoutText1", "Comentario novo"},
        {"textoCambiarAvatar", "Cambiar o avatar?"},
        {"debesdesubirarquivo", "Debes subir un ficheiro."},
        {"debedeserjpg", "Debes subir unha imaxe JPEG."},
        {"FonteItems1", "Verdana, Geneva, sans-serif"},
        {"fonteForm", "Verdana, Geneva, sans-serif"},
        {"chivataFontComentario", "Verdana, Geneva, sans-serif"},
        {"TxtUsuarios", "Nome de usuario"},
        {"avatarFile", ""},
        {"borderSeleTit", "solid"},
        {"bordeStile", "solid"},
        {"backRepeatFondo", "repeat"},
        {"backPositionPost", "center"},
        {"backRepeatPaxina", "repeat"},
        {"backPositionPaxina", "center"},
        {"DatosFonteTama", "14"},
        {"tamaForm", "12"},
        {"bordeSize", "2"},
        {"anchoLineaTit", "1"},
        {"titTama", "20"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(pagekit::FieldText(*m_editor, QString::fromLatin1(t.name)),
                  QString::fromUtf8(t.text))
            << t.name;
    for (const auto &[name, on] : {std::pair{"chkPantaComple", true}, std::pair{"Privado", false},
                                   std::pair{"haiTop", true}, std::pair{"haiBottom", true},
                                   std::pair{"HaiAvatar", false}, std::pair{"negritaUser", false}})
        EXPECT_EQ(pagekit::FieldChecked(*m_editor, QString::fromLatin1(name)), on) << name;
    EXPECT_EQ(field<formkit::ColorButton>("corForm")->buttonColor(), 0xA6A6A6);
    EXPECT_EQ(seeds()->rowCount(), 50);
    EXPECT_TRUE(field<formkit::TabSheet>("ContidoInicial"));
    EXPECT_TRUE(field<formkit::TabSheet>("EtiquetaMensaxe"));
}

// A site made in Romanian shows its pupils the buttons and windows in Romanian.
TEST_F(ComentariosTest, ASiteMadeInRomanianWordsItsButtonsAndWindowsInRomanian)
{
    const QString before = shell::CurrentLanguageLetter();
    shell::ChooseLanguage(QStringLiteral("U"));
    newActivity("COMENTARIOS");
    useUsersFolder();
    const QString site = publish("COMENTARIOS", QStringLiteral("debate"));
    shell::ChooseLanguage(before);
    const QString script = readText(site + QStringLiteral("js/plexonComentarios.js"));
    for (const char *text : {"'Reîncarcă'", "'Ștergeți'", "'Ștergeți acest comentariu?'",
                             "'Deconectare'", "'Comentariu nou'", "'Editează'"})
        EXPECT_TRUE(script.contains(QString::fromUtf8(text))) << text;
    for (const char *english : {"Recharge", "Delete word?", "Delete the selected word"})
        EXPECT_FALSE(script.contains(QString::fromLatin1(english))) << english;
}

TEST_F(ComentariosTest, TheSeedListMovesRowsWithinItsLimitsAndCloseGaps)
{
    newActivity("COMENTARIOS");
    auto *grid = seeds();
    for (int row = 1; row <= 3; ++row)
        grid->setCell(0, row, QStringLiteral("s%1").arg(row));
    const auto column = [grid] {
        QStringList cells;
        for (int row = 1; row <= 4; ++row)
            cells << grid->cell(0, row);
        return cells;
    };
    grid->setCurrentCell(1, 0);
    server::comentarios::MoveSeedUp(*m_editor); // row 1 never moves up
    EXPECT_EQ(column(), (QStringList{"s1", "s2", "s3", ""}));
    server::comentarios::MoveSeedDown(*m_editor);
    EXPECT_EQ(column(), (QStringList{"s2", "s1", "s3", ""}));
    EXPECT_EQ(grid->currentRow(), 2);
    server::comentarios::MoveSeedUp(*m_editor);
    EXPECT_EQ(column(), (QStringList{"s1", "s2", "s3", ""}));
    grid->setCurrentCell(2, 0);
    server::comentarios::ClearSeedRow(*m_editor);
    EXPECT_EQ(column(), (QStringList{"s1", "s3", "", ""}));
    grid->setCell(0, 48, QStringLiteral("last but one"));
    grid->setCurrentCell(48, 0);
    server::comentarios::MoveSeedDown(*m_editor);
    EXPECT_EQ(grid->cell(0, 48), QStringLiteral("last but one"));
}

TEST_F(ComentariosTest, ASavedProjectReopensWithItsValuesPicturesAndUsersFolder)
{
    newActivity("COMENTARIOS");
    const QString users = useUsersFolder();
    QDir().mkpath(outside(QStringLiteral("fotos")));
    const QString picture = outside(QStringLiteral("fotos/fondo.png"));
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    const QString avatar = outside(QStringLiteral("fotos/yo.png"));
    QImage(80, 40, QImage::Format_RGB32).save(avatar);
    setText("FondoPaxina", picture);
    setText("avatarFile", avatar);
    setText("Tit", QStringLiteral("Debate #1 {a} @b"));
    setText("borrarPregunta", QStringLiteral("¿Borrar?"));
    seeds()->setCell(0, 2, QStringLiteral("Segunda # entrada"));
    field<QCheckBox>("Privado")->setChecked(true);
    field<QSpinBox>("bordeSize")->setValue(7);
    field<formkit::ColorButton>("ColorFondo")->setButtonColor(0x123456);
    field<formkit::SpeedButton>("esquinaRecta")->click();
    m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->RichEnunciado->setPlainText(QStringLiteral("Opina"));
    const QString path = outside(QStringLiteral("debate.plx"));
    {
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        server::comentarios::SaveProjectMedia(*m_editor, QString());
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
    EXPECT_EQ(shell::ProjectSaved, 1);
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    const QString unpack = m_program.file(QStringLiteral("Temp/debate/imacoment/"));
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("FondoPaxina")),
              unpack + QStringLiteral("fondo.png"));
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("avatarFile")),
              unpack + QStringLiteral("yo.png"));
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("DirectorioUsuarios")), users);
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("Tit")),
              QStringLiteral("Debate #1 {a} @b"));
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("borrarPregunta")),
              QStringLiteral("¿Borrar?"));
    EXPECT_EQ(seeds()->cell(0, 2), QStringLiteral("Segunda # entrada"));
    EXPECT_TRUE(field<QCheckBox>("Privado")->isChecked());
    EXPECT_EQ(field<QSpinBox>("bordeSize")->value(), 7);
    EXPECT_EQ(field<formkit::ColorButton>("ColorFondo")->buttonColor(), 0x123456);
    EXPECT_TRUE(field<formkit::SpeedButton>("esquinaCurva")->isFlat());
    EXPECT_EQ(m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
                  ->RichEnunciado->toPlainText(),
              QStringLiteral("Opina"));
}

TEST_F(ComentariosTest, PublishingWritesTheSiteWithSeedsSettingsAndAMarkedIndex)
{
    newActivity("COMENTARIOS");
    useUsersFolder();
    seeds()->setCell(0, 1, QStringLiteral("Primeira <b>&</b>"));
    seeds()->setCell(0, 2, QStringLiteral("Con ]]> dentro"));
    seeds()->setCell(0, 4, QStringLiteral("Cuarta"));
    field<QCheckBox>("Privado")->setChecked(true);
    field<QCheckBox>("chkPantaComple")->setChecked(false);
    const QString page = publish("COMENTARIOS", QStringLiteral("Física 2"));
    const QString name = QStringLiteral("F__sica_2");
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked[0].kind, Ask::Information);
    EXPECT_TRUE(m_asked[0].text.endsWith(outside(QStringLiteral("pub/")) + name));
    const QString site = outside(QStringLiteral("pub/")) + name + QLatin1Char('/');

    const QStringList index = readLines(site + QStringLiteral("index.php"));
    ASSERT_GT(index.size(), 4);
    EXPECT_EQ(index[0], QStringLiteral("<?php"));
    EXPECT_EQ(index[2], QStringLiteral("//COMENTARIOS-index.php"));
    // No other site frames the page.
    EXPECT_EQ(index[3], QStringLiteral("header(\"Content-Security-Policy: frame-ancestors 'self'\"); "
                                       "header(\"X-Frame-Options: SAMEORIGIN\");"));
    EXPECT_EQ(index[4], QStringLiteral("?>"));
    EXPECT_FALSE(
        readText(site + QStringLiteral("index.php")).contains(QStringLiteral("bfullscreen")));

    // The data folder's name carries a token that no page names.
    const QStringList work =
        QDir(site + QStringLiteral("plexonWorkFiles")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(work.size(), 2) << work.join(' ').toStdString();
    const QString data =
        work.filter(QRegularExpression(QStringLiteral("^F__sica_2_[0-9a-f]{32}$"))).value(0);
    ASSERT_FALSE(data.isEmpty()) << work.join(' ').toStdString();
    const QString xml = site + QStringLiteral("plexonWorkFiles/") + data + QLatin1Char('/') + name +
                        QStringLiteral(".xml");
    EXPECT_TRUE(servertest::wellFormedXml(xml));
    const QString stored = readText(xml);
    EXPECT_EQ(stored.count(QStringLiteral("<entrada>")), 3);
    for (const char *id : {"<id>1</id>", "<id>2</id>", "<id>4</id>"})
        EXPECT_TRUE(stored.contains(QString::fromLatin1(id))) << id;
    EXPECT_TRUE(stored.contains(QStringLiteral("<![CDATA[Primeira <b>&</b>]]>")));
    EXPECT_TRUE(stored.contains(QStringLiteral("<dt>15-5-2024 00:00:00</dt>")));
    const QString settings = readText(site + QStringLiteral("php/cfg.php"));
    EXPECT_TRUE(settings.contains(QStringLiteral("define(\"xmlDir\",\"plexonWorkFiles/") + data +
                                  QStringLiteral("/\");")));
    EXPECT_TRUE(settings.contains(QStringLiteral("define(\"privateComments\", true);")));
    for (const QString &file : servertest::filesBelow(site)) {
        if (file.endsWith(QStringLiteral(".php"))) {
            EXPECT_EQ(servertest::phpLint(site + file), QString()) << file.toStdString();
        }
        if (file.contains(QStringLiteral("index.php")) || file.startsWith(QStringLiteral("php/")) ||
            file.startsWith(QStringLiteral("aula/")))
            continue;
        EXPECT_FALSE(readText(site + file).contains(data))
            << "names the data folder: " << file.toStdString();
    }
    for (const QString &guarded :
         {QStringLiteral("plexonWorkFiles/"), QStringLiteral("plexonWorkFiles/avatars/"),
          QStringLiteral("plexonWorkFiles/") + data + QLatin1Char('/')}) {
        EXPECT_EQ(readLines(site + guarded + QStringLiteral("index.php")).value(2),
                  QStringLiteral("//COMENTARIOS-dummy php"));
        EXPECT_TRUE(QFileInfo::exists(site + guarded + QStringLiteral(".htaccess")));
    }
    for (const char *file :
         {"php/plexonAjax.php", "php/plexonGuard.php", "php/plexonAjaxLogin.php",
          "php/plexonLogin.php", "php/para.php", "js/plexonComentarios.js",
          "css/plexonComentarios.css", "plexonWorkFiles/avatars/avatar.png",
          "plexonFiles/js/jquery.js", "plexonFiles/summernote/summernote-lite.min.js",
          "plexonFiles/summernote/font/summernote.woff", "aula/aula_lib.php"})
        EXPECT_TRUE(QFileInfo(site + QString::fromLatin1(file)).isFile()) << file;
    EXPECT_TRUE(readText(site + QStringLiteral("php/para.php"))
                    .contains(QStringLiteral("define (\"uName\",\"aula\");")));
    EXPECT_TRUE(readText(site + QStringLiteral("aula/aula_slogin.php"))
                    .contains(QStringLiteral("href=\"../aula/css/plexonLogin.css\"")));
    EXPECT_EQ(QImage(site + QStringLiteral("plexonWorkFiles/avatars/avatar.png")).height(), 40);
    Q_UNUSED(page);
}

TEST_F(ComentariosTest, AuthorTextsCannotBreakThePageTheScriptOrTheStylesheet)
{
    newActivity("COMENTARIOS");
    useUsersFolder();
    const QString hostile = QStringLiteral("a'b\"c</script><img src=x onerror=alert(1)>\\");
    for (const char *name :
         {"Tit_paxinas", "Tit", "editarText", "borrarPregunta", "PlaceHolder", "TxtUsuarios"})
        setText(name, hostile);
    const QString site = publish("COMENTARIOS", QStringLiteral("debate"));
    const QString index = readText(site + QStringLiteral("index.php"));
    EXPECT_FALSE(index.contains(QStringLiteral("<img src=x"))) << index.toStdString();
    EXPECT_TRUE(index.contains(QStringLiteral(
        "<h1>a&apos;b&quot;c&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;\\</h1>")))
        << index.toStdString();
    const QString script = readText(site + QStringLiteral("js/plexonComentarios.js"));
    EXPECT_TRUE(script.contains(
        QStringLiteral("borrarPregunta: 'a\\'b\\\"c<\\/script><img src=x onerror=alert(1)>\\\\'")))
        << script.toStdString();
    EXPECT_FALSE(script.contains(QStringLiteral("{{")));
}

TEST_F(ComentariosTest, TheStylesheetFollowsTheEditor)
{
    newActivity("COMENTARIOS");
    const QString css = outside(QStringLiteral("look/"));
    QDir().mkpath(css + QStringLiteral("css"));
    const auto sheet = [&] {
        server::comentarios::WritePageCss(*m_editor, css);
        return readText(css + QStringLiteral("css/plexonComentarios.css"));
    };
    QString text = sheet();
    EXPECT_TRUE(text.contains(QStringLiteral(".fg-button, .fg-toolbar { border-radius: 4px; }")));
    EXPECT_TRUE(text.contains(QStringLiteral("text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);")));
    EXPECT_TRUE(text.contains(QStringLiteral("background-color: #FFFFFF; }")));
    const auto indent = [&text](int n) {
        QStringList parts;
        for (int i = 0; i < n; ++i)
            parts << QStringLiteral(".waveComment");
        const QString rule = parts.join(' ') + QStringLiteral(" { padding-left: ");
        for (const QString &line : text.split('\n'))
            if (line.startsWith(rule))
                return line.mid(rule.size());
        return QString();
    };
    for (const auto &[level, padding] :
         {std::pair{2, 30}, std::pair{4, 90}, std::pair{6, 120}, std::pair{12, 300}})
        EXPECT_EQ(indent(level), QString::number(padding) + QStringLiteral("px; }")) << level;
    EXPECT_EQ(indent(5), QString());
    EXPECT_EQ(indent(13), QString());

    field<formkit::SpeedButton>("esquinaRecta")->click();
    field<QCheckBox>("TitSombra")->setChecked(false);
    // Picture names hold what would end a url() or its address.
    setText("fondoFondo", QStringLiteral("/x/area (1) 'a' \"b\" #2.png"));
    setText("FondoPaxina", QStringLiteral("/x/p&gina.png"));
    setText("imaxeFondoComentario", QStringLiteral("/x/caixa (2).png"));
    text = sheet();
    EXPECT_TRUE(text.contains(QStringLiteral(".fg-button, .fg-toolbar { border-radius: 0px; }")));
    EXPECT_TRUE(text.contains(QStringLiteral(".comment { margin: 5px 10px;")));
    EXPECT_TRUE(text.contains(QStringLiteral("border-radius: 6px; overflow: hidden; }")));
    EXPECT_FALSE(text.contains(QStringLiteral("text-shadow")));
    for (const char *rule :
         {"background-color: rgba(0,0,0,0); background-image: "
          "url(\"../img/area%20(1)%20'a'%20%22b%22%20%232.png\"); background-position: ",
          "background-image: url(\"../img/p&gina.png\"); background-position: ",
          "background-image: url(\"../img/caixa%20(2).png\"); background-position: "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(rule))) << rule << "\n" << text.toStdString();
}

TEST_F(ComentariosTest, ChecksStopTheGenerationBeforeAnythingIsWrittenOrDeleted)
{
    newActivity("COMENTARIOS");
    const QString users = useUsersFolder();
    const QString first = publish("COMENTARIOS", QStringLiteral("debate"));
    const QString marker = first + QStringLiteral("keep.txt");
    ASSERT_TRUE(testsupport::writeFile(marker, "x"));
    publish("COMENTARIOS", QStringLiteral("debate"), false);
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked[0].kind, Ask::Confirm);
    EXPECT_TRUE(QFileInfo::exists(marker));
    publish("COMENTARIOS", QStringLiteral("debate"), true);
    EXPECT_FALSE(QFileInfo::exists(marker));
    EXPECT_TRUE(QFileInfo::exists(first + QStringLiteral("index.php")));

    // A folder without the users site's five files is refused, naming what it lacks.
    QFile::remove(users + QStringLiteral("/aula_para.php"));
    field<formkit::DirectoryEdit>("DirectorioUsuarios")->setText(QString());
    field<formkit::DirectoryEdit>("DirectorioUsuarios")->setText(users);
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("DirectorioUsuarios")), users);
    publish("COMENTARIOS", QStringLiteral("outro"));
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked[0].kind, Ask::Error);
    EXPECT_TRUE(m_asked[0].text.endsWith(QStringLiteral(" aula_para.php"))) << qPrintable(m_asked[0].text);
    EXPECT_FALSE(QFileInfo::exists(outside(QStringLiteral("pub/outro"))));
}

TEST_F(ComentariosTest, SummernoteLanguagesNameFilesTheInstallationHas)
{
    for (const char *letter : {"G", "C", "A", "E", "P", "I", "F", "S", "B", "R", "U", "T", "L"}) {
        const QString code = server::comentarios::SummernoteLanguage(QString::fromLatin1(letter));
        if (code == QLatin1String("en-US"))
            continue; // summernote's own texts
        EXPECT_TRUE(
            QFileInfo(m_program.file(QStringLiteral("Arquivos/summernote/lang/summernote-") + code +
                                     QStringLiteral(".min.js")))
                .isFile())
            << letter;
    }
    EXPECT_EQ(server::comentarios::SummernoteLanguage(QStringLiteral("E")),
              QStringLiteral("es-EU"));
    EXPECT_EQ(server::comentarios::CdataText(QStringLiteral("a]]>b\x01")),
              QStringLiteral("a]]]]><![CDATA[>b"));
}

} // namespace

namespace {

TEST_F(ComentariosTest, APreviewReplacesEveryEarlierPreviewAndOpensOnTheLocalServer)
{
    shell::ServerFolder = outside(QStringLiteral("www"));
    shell::ServerHost = QStringLiteral("localhost:8080");
    const QString earlier = outside(QStringLiteral("www/TempPlexon/chat/index.php"));
    ASSERT_TRUE(testsupport::writeFile(earlier, "old"));
    for (const auto &[code, folder] :
         {std::pair{"COMENTARIOS", "comentarios"}, std::pair{"MESSENGER", "messenger"}}) {
        newActivity(code);
        useUsersFolder();
        auto *browser = dynamic_cast<testsupport::RecordingBrowser *>(&formkit::browser());
        ASSERT_TRUE(browser);
        const qsizetype before = browser->opened().size();
        testsupport::DialogScript script;
        shell::OperationsOf(*shell::FindActivityType(QString::fromLatin1(code)))
            .generatePages(*m_editor, shell::PublishMode::Preview, false);
        EXPECT_TRUE(script->asked().isEmpty()) << code;
        EXPECT_FALSE(QFileInfo::exists(earlier)) << code;
        EXPECT_TRUE(QFileInfo(outside(QStringLiteral("www/TempPlexon/")) +
                              QString::fromLatin1(folder) + QStringLiteral("/index.php"))
                        .isFile())
            << code;
        ASSERT_EQ(browser->opened().size(), before + 1);
        EXPECT_EQ(browser->opened().last().toString(),
                  QStringLiteral("http://localhost:8080/TempPlexon/") +
                      QString::fromLatin1(folder) + QStringLiteral("/index.php"));
    }
    shell::ServerFolder.clear();
    shell::ServerHost.clear();
}

// The avatar every server page writes keeps the colours of every kind of picture file, shrunk
// into its box.
TEST(ComentariosAvatar, EveryKindOfPictureKeepsItsColoursShrunkToTheAvatar)
{
    QTemporaryDir folder;
    for (const auto &[kind, name] : testsupport::PictureKinds()) {
        SCOPED_TRACE(name);
        const QString picture = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(testsupport::WriteTwoColourPicture(kind, picture, QSize(120, 80)));
        const QString avatar = folder.filePath(QString::fromLatin1(name) + QStringLiteral("-avatar.png"));
        server::comentarios::WriteAvatarPicture(picture, 40, 40, QStringLiteral("avatar.png"), avatar);
        QImageReader source(picture);
        source.setDecideFormatFromContent(true);
        const QImage written(avatar);
        EXPECT_EQ(written.size(), QSize(40, 26));
        EXPECT_EQ(testsupport::TwoColourProblem(source.read(), written), QString());
    }
}

} // namespace
