// The messenger editor, its project save and the site it publishes.
#include "../comentarios/server_page_fixture.h"
#include "pagekit/page_text.h"
#include "server/messenger/messenger_editor.h"
#include "server/messenger/messenger_page.h"
#include "shell/colors.h"
#include "support/test_pictures.h"

#include <QCheckBox>
#include <QImage>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

using servertest::readLines;
using servertest::readText;

// The helpers cover what several tests need: finding the published data folder, whose name differs
// from site to site, and taking a project through its file and back.
class MessengerTest : public servertest::ServerPageFixture
{
protected:
    // Returns the name of the folder under plexonWorkFiles that ends in an underscore and 32
    // hexadecimal digits, which leaves out the avatars folder beside it. The site's path must end
    // in a slash. With no such folder the result is an empty string, so callers check it before
    // building paths.
    QString dataFolder(const QString &site) const
    {
        const QStringList work = QDir(site + QStringLiteral("plexonWorkFiles"))
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                     .filter(QRegularExpression(QStringLiteral("_[0-9a-f]{32}$")));
        return work.value(0);
    }

    // Saves the project as the teacher does, closes it and opens it again.
    void saveAndReopen()
    {
        // The file's name matters to the callers: chat.plx is unpacked into Temp/chat, where they
        // look for the pictures.
        const QString path = outside(QStringLiteral("chat.plx"));
        {
            testsupport::DialogScript script;
            script->answerFile(path, QStringLiteral("Gravar"));
            server::messenger::SaveProjectMedia(*m_editor, QString());
        }
        // With the old editor gone, whatever the tests read afterwards can only have come through
        // the file. Callers assert that there is an editor again before using it.
        closeEditor();
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
};

TEST_F(MessengerTest, ANewEditorHoldsTheDefaultsOfThePage)
{
    newActivity("MESSENGER");
    // Pairs of field and starting text. They are read as UTF-8 below because some hold accented
    // letters, which fromLatin1 would turn into two wrong characters each.
    const struct
    {
        const char *name;
        const char *text;
    } texts[] = {{"avatar1", "Avatar"},
                 {"avatar2", "Imaxe"},
                 {"avatar6", "Arquivo"},
                 {"txt1", "A mensaxería está pechada"},
                 {"activada1", "A mensaxería está aberta"},
                 // The warnings speak the interface language (Galician here).
                 {"avatar3", "Debes subir un ficheiro."},
                 {"avatar4", "Debes subir unha imaxe JPEG."},
                 {"avatar7", "Debes subir un ficheiro dun tipo permitido."},
                 {"botonSonsAncho", "40"},
                 {"botonSonsAlto1", "40"},
                 {"botonSonsAncho2", "400"},
                 {"TitFont", "Verdana, Geneva, sans-serif"},
                 {"placeholder", ""}};
    for (const auto &t : texts)
        EXPECT_EQ(pagekit::FieldText(*m_editor, QString::fromLatin1(t.name)),
                  QString::fromUtf8(t.text))
            << t.name;
    // Only the first two attachment types start checked, which is why a new messenger accepts
    // pictures and nothing else.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(pagekit::FieldChecked(*m_editor, QStringLiteral("CheckBox%1").arg(i)), i <= 2)
            << i;
    EXPECT_EQ(field<formkit::ColorButton>("corBackPrincipal")->buttonColor(),
              shell::RgbToColor(0x91, 0x96, 0x2F));
    EXPECT_EQ(field<formkit::ColorButton>("corFondoSent")->buttonColor(),
              shell::RgbToColor(0xEE, 0xEE, 0xEE));
    // These two checks only ask that both tabs exist under these names.
    EXPECT_TRUE(field<formkit::TabSheet>("Aspecto"));
    EXPECT_TRUE(field<formkit::TabSheet>("Utilidades"));
}

// Covers two rules of the editor: the height limit can be edited while at least one of the two
// picture types is checked, and clearing an avatar also resets its width.
TEST_F(MessengerTest, TheMaximumHeightFollowsThePictureTypesAndAClearedAvatarGoesBackTo40)
{
    newActivity("MESSENGER");
    auto *jpg = field<QCheckBox>("CheckBox1");
    auto *png = field<QCheckBox>("CheckBox2");
    auto *height = field<QSpinBox>("botonSonsAncho2");
    // Both boxes start checked, and each case differs from the one before in a single box. Every
    // round therefore makes one click, and the height goes from enabled to disabled and back.
    const struct
    {
        bool jpg, png, enabled;
    } cases[] = {
        {false, true, true}, {false, false, false}, {true, false, true}, {true, true, true}};
    for (const auto &c : cases) {
        // A click toggles the box, so it is made only when the box is not yet as the case wants
        // it. click() is used rather than setChecked so that handlers of the clicked signal run
        // too.
        if (jpg->isChecked() != c.jpg)
            jpg->click();
        if (png->isChecked() != c.png)
            png->click();
        EXPECT_EQ(height->isEnabled(), c.enabled) << c.jpg << c.png;
    }

    // The blank in the name is deliberate: the copy in the temporary folder is expected as
    // a_vatar.jpg.
    const QString picture = outside(QStringLiteral("a vatar.jpg"));
    QImage(200, 100, QImage::Format_RGB32).save(picture);
    // The width is set before the picture is picked. The preview then keeps the proportions: 200 x
    // 100 pixels at a width of 80 becomes 80 x 40.
    field<QSpinBox>("botonSonsAncho")->setValue(80);
    {
        testsupport::DialogScript script;
        script->answerFile(picture, QStringLiteral("AbreJPG"));
        field<formkit::SpeedButton>("Alter1Escolle")->click();
    }
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("avatarArquivo")),
              m_program.file(QStringLiteral("Temp/tmpFiM/a_vatar.jpg")));
    EXPECT_EQ(field<formkit::ImageView>("imageAvatar")->image().size(), QSize(80, 40));
    // Clearing has to undo both things, the path of the picture and the width of 80 chosen for it.
    field<formkit::SpeedButton>("PalabraBorrar4")->click();
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("avatarArquivo")), QString());
    EXPECT_EQ(field<QSpinBox>("botonSonsAncho")->value(), 40);
}

// Follows two avatars taken from one file, a background, a text, a checked box and a number
// through the project file.
TEST_F(MessengerTest, ASavedProjectReopensWithItsValuesAvatarsAndBackground)
{
    newActivity("MESSENGER");
    useUsersFolder();
    // Both avatars use the same file, so after reopening both fields must name the same unpacked
    // picture, neither of them renamed or lost.
    const QString shared = outside(QStringLiteral("same.jpg"));
    QImage(60, 60, QImage::Format_RGB32).save(shared);
    for (const char *button : {"Alter1Escolle", "Alter1Escolle1"}) {
        // Each picking gets a script of its own, which ends with the round, so no answer is left
        // over for the next button.
        testsupport::DialogScript script;
        script->answerFile(shared, QStringLiteral("AbreJPG"));
        field<formkit::SpeedButton>(button)->click();
    }
    const QString back = outside(QStringLiteral("back.png"));
    QImage(8, 8, QImage::Format_RGB32).save(back);
    // The background is written straight into its field, without a file dialog, and still has to
    // travel inside the project.
    setText("FondoPaxina", back);
    setText("txt1", QStringLiteral("Pechado #1 @ {x}"));
    field<QCheckBox>("CheckBox8")->setChecked(true);
    // Neither 255 nor the checked CheckBox8 is a starting value (400 and unchecked), so finding
    // them later proves that they were read from the file.
    field<QSpinBox>("botonSonsAncho2")->setValue(255);
    saveAndReopen();
    ASSERT_TRUE(m_editor);
    // Avatars and background are unpacked into separate folders, imaMessengerAvatar and
    // imaMessenger.
    const QString unpack = m_program.file(QStringLiteral("Temp/chat/"));
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("avatarArquivo")),
              unpack + QStringLiteral("imaMessengerAvatar/same.jpg"));
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("avatarGrupoArquivo")),
              unpack + QStringLiteral("imaMessengerAvatar/same.jpg"));
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("FondoPaxina")),
              unpack + QStringLiteral("imaMessenger/back.png"));
    EXPECT_EQ(pagekit::FieldText(*m_editor, QStringLiteral("txt1")),
              QStringLiteral("Pechado #1 @ {x}"));
    EXPECT_TRUE(field<QCheckBox>("CheckBox8")->isChecked());
    EXPECT_EQ(field<QSpinBox>("botonSonsAncho2")->value(), 255);
    // A restored path is not enough: the group avatar's preview must have been loaded from it as
    // well.
    EXPECT_FALSE(field<formkit::ImageView>("imageAvatarGrupo")->image().isNull());
}

// Two avatars of one name from two folders stay two pictures: picked, saved, reopened and
// published.
TEST_F(MessengerTest, TwoAvatarsOfOneNameStayTwoThroughSavingReopeningAndPublishing)
{
    newActivity("MESSENGER");
    useUsersFolder();
    // Both files are called foto.jpg, so only the colour tells them apart. The last column is the
    // fixed name each avatar has on the site, whatever the picked file was called.
    const struct
    {
        const char *button, *field, *folder;
        QColor colour;
        const char *published;
    } avatars[] = {{"Alter1Escolle", "avatarArquivo", "a", QColor(200, 30, 30), "avatar.png"},
                   {"Alter1Escolle1", "avatarGrupoArquivo", "b", QColor(30, 60, 200), "gavatar.png"}};
    for (const auto &avatar : avatars) {
        const QString path = outside(QString::fromLatin1(avatar.folder) + QStringLiteral("/foto.jpg"));
        // QImage::save fails when the folder is missing, and folders a and b do not exist yet.
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(30, 30, QImage::Format_RGB32);
        picture.fill(avatar.colour);
        ASSERT_TRUE(picture.save(path, "JPEG", 95));
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("AbreJPG"));
        field<formkit::SpeedButton>(avatar.button)->click();
    }
    // Run once after picking and again after reopening; the trace adds the stage to any failure
    // message. An assertion that fails in here leaves only this lambda, and the test goes on with
    // the next stage.
    const auto expectTwo = [&](const char *when) {
        SCOPED_TRACE(when);
        const QString user = pagekit::FieldText(*m_editor, QStringLiteral("avatarArquivo"));
        const QString group = pagekit::FieldText(*m_editor, QStringLiteral("avatarGrupoArquivo"));
        // Two equal paths would mean that the second foto.jpg had taken the place of the first.
        EXPECT_NE(user, group);
        for (const auto &avatar : avatars) {
            const QImage shown(pagekit::FieldText(*m_editor, QLatin1String(avatar.field)));
            ASSERT_FALSE(shown.isNull()) << avatar.field;
            // Looks through the folder the field points to and wants exactly one picture of the
            // avatar's colour. Had one avatar overwritten the other, one colour would be found in
            // no file at all.
            EXPECT_EQ(testsupport::PicturesShowing(QFileInfo(pagekit::FieldText(*m_editor, QLatin1String(avatar.field))).path(),
                                                   avatar.colour)
                          .size(),
                      1)
                << avatar.field;
        }
    };
    expectTwo("picked");
    saveAndReopen();
    ASSERT_TRUE(m_editor);
    expectTwo("reopened");
    publish("MESSENGER", QStringLiteral("Chat"));
    // On the site the names are avatar.png and gavatar.png. Comparing whole lists proves both that
    // each colour is under its own name and that no second copy lies beside it.
    const QString avatarsFolder = outside(QStringLiteral("pub/Chat/plexonWorkFiles/avatars/"));
    for (const auto &avatar : avatars)
        EXPECT_EQ(testsupport::PicturesShowing(avatarsFolder, avatar.colour),
                  QStringList{QString::fromLatin1(avatar.published)});
}

TEST_F(MessengerTest, TheMessagesBackgroundIsAddressedWhateverItsName)
{
    newActivity("MESSENGER");
    // The file does not exist, and need not: only the address written from its name is examined.
    // The name gathers characters that mean something in an address or in a stylesheet.
    setText("FondoPaxina", QStringLiteral("/x/fondo (1) 'a' \"b\" & #2.png"));
    const QString page = outside(QStringLiteral("look/"));
    // The stylesheet is written on its own here, without publishing a site, so the test makes the
    // css folder itself.
    QDir().mkpath(page + QStringLiteral("css"));
    server::messenger::WritePageCss(*m_editor, page);
    const QString css = readText(page + QStringLiteral("css/plexonMessenger.css"));
    // The folder /x/ gives way to ../img/ and the name is percent-encoded where needed: a blank
    // becomes %20, the double quote %22, which would otherwise end the quoted address, and the
    // number sign %23, which would otherwise start a fragment. Parentheses, apostrophes and the
    // ampersand may stay, since the address stands in double quotes.
    EXPECT_TRUE(css.contains(QStringLiteral(
        "background: #ffffff url(\"../img/fondo%20(1)%20'a'%20%22b%22%20&%20%232.png\") repeat "
        "center; }")))
        << css.toStdString();
}

// One publishing is checked from end to end: the first lines of the index, the XML settings, the
// PHP constants, the accepted attachment types on the server and in the script, and the files that
// come with the site.
TEST_F(MessengerTest, PublishingWritesAClosedMessengerWithItsMarkersAndSettings)
{
    newActivity("MESSENGER");
    useUsersFolder();
    // The text contains the very characters that close a CDATA section, followed by a tag.
    setText("txt1", QStringLiteral("Pechado ]]> <b>"));
    field<QSpinBox>("botonSonsAncho2")->setValue(350);
    field<QCheckBox>("CheckBox3")->setChecked(true);
    field<QCheckBox>("CheckBox8")->setChecked(true);
    // The accented name must reach the disk as Mensaxer__a, where the single letter í gives two
    // underscores, as many as its bytes in UTF-8. The folder below is built from that expected
    // name and not from the returned path, so another spelling makes the file checks fail.
    const QString site = publish("MESSENGER", QStringLiteral("Mensaxería"));
    const QString name = QStringLiteral("Mensaxer__a");
    const QString folder = outside(QStringLiteral("pub/")) + name + QLatin1Char('/');
    Q_UNUSED(site);
    const QStringList index = readLines(folder + QStringLiteral("index.php"));
    // The checks that follow index the list directly, and reading beyond its end would abort the
    // whole program.
    ASSERT_GT(index.size(), 6);
    EXPECT_EQ(index[2], QStringLiteral("//MESSENGER"));
    EXPECT_TRUE(index[3].contains(QStringLiteral("session_start();")));
    EXPECT_TRUE(
        index[4].contains(QStringLiteral("include_once(__DIR__ . \"/\" . uName . \"/\" . uName . \"_lib.php\");")));
    EXPECT_EQ(index[5], QStringLiteral("?>"));
    EXPECT_TRUE(
        readText(folder + QStringLiteral("index.php")).contains(QStringLiteral("id=\"attach\"")));

    // Asserted because every later path contains this name; an empty one would point them at
    // plexonWorkFiles itself.
    const QString data = dataFolder(folder);
    ASSERT_FALSE(data.isEmpty());
    const QString settings =
        folder + QStringLiteral("plexonWorkFiles/") + data + QStringLiteral("/messengercfg.xml");
    EXPECT_TRUE(servertest::wellFormedXml(settings));
    const QStringList lines = readLines(settings);
    // A messenger starts closed: isOpen is N until something on the site changes it.
    EXPECT_EQ(lines.mid(0, 3),
              (QStringList{"<?xml version=\"1.0\"?>", "<cfg><item>", "<isOpen>N</isOpen>"}));
    // The text is split in the middle of its closing mark: the first section ends after the two
    // brackets and a second one begins with the greater-than sign. A reader joins both into the
    // original text, and the mark never appears whole inside a section.
    EXPECT_EQ(lines.value(3),
              QStringLiteral("<txt1><![CDATA[Pechado ]]]]><![CDATA[> <b>]]></txt1>"));
    // Publishing creates no message file, although the settings checked next already name it.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("plexonWorkFiles/") + data +
                                   QLatin1Char('/') + name + QStringLiteral(".xml")));
    const QString cfg = readText(folder + QStringLiteral("php/cfg.php"));
    EXPECT_TRUE(
        cfg.contains(QStringLiteral("define(\"xmlFile\",\"") + name + QStringLiteral(".xml\");")));
    EXPECT_TRUE(cfg.contains(QStringLiteral("DIRECTORY_SEPARATOR . \"") + data +
                             QStringLiteral("\" . DIRECTORY_SEPARATOR")));

    const QString server = readText(folder + QStringLiteral("php/plexonMessenger.php"));
    // The limit is the 350 set above, written both in a marker comment and in the statement that
    // uses it.
    EXPECT_TRUE(server.contains(
        QStringLiteral("//altomax=350\nif ($action === 'saveFile') {\n    $altomax = 350;")));
    // CheckBox3 and CheckBox8 add mp3 and pdf to the two picture types checked from the start. The
    // server's table and the script's list must agree on this, and mp4, whose box stayed off, must
    // appear in neither.
    EXPECT_TRUE(server.contains(QStringLiteral("'audio/mpeg' => ['.mp3'")));
    EXPECT_FALSE(server.contains(QStringLiteral("'video/mp4'")));
    const QString script = readText(folder + QStringLiteral("js/plexonMessenger.js"));
    EXPECT_TRUE(
        script.contains(QStringLiteral("var plxAllowed = ['jpg', 'jpeg', 'png', 'mp3', 'pdf'];")));
    EXPECT_TRUE(script.contains(QStringLiteral("kind === 'pdf'")));
    EXPECT_FALSE(script.contains(QStringLiteral("kind === 'mp4'")));
    // The class desktop deletes exactly this line.
    EXPECT_EQ(
        script.split('\n').filter(QStringLiteral("closeSesion")).filter(QStringLiteral("append")),
        QStringList{
            QStringLiteral("        $('#b_top').append('<div id=\"closeSesion\">z</div>');")});
    // The data folder, the avatars and the media folder each get an index.php with a marker of its
    // own, distinct from the page's.
    for (const QString &guard :
         {QStringLiteral("plexonWorkFiles/") + data, QStringLiteral("plexonWorkFiles/avatars"),
          QStringLiteral("plexonWorkFiles/") + data + QStringLiteral("/media")})
        EXPECT_EQ(readLines(folder + guard + QStringLiteral("/index.php")).value(2),
                  QStringLiteral("//MESSENGER-dummy php"));
    // Every PHP file of the site is parsed, at whatever depth, so a text that broke the code it
    // was put into would be found here.
    for (const QString &file : servertest::filesBelow(folder)) {
        if (file.endsWith(QStringLiteral(".php"))) {
            EXPECT_EQ(servertest::phpLint(folder + file), QString()) << file.toStdString();
        }
    }
    EXPECT_TRUE(
        QFileInfo(folder + QStringLiteral("plexonFiles/bootstrap/bootstrap.min.js")).isFile());
    // No avatar was picked in this test, yet the group's picture is on the site.
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("plexonWorkFiles/avatars/gavatar.png")).isFile());
    EXPECT_TRUE(readText(folder + QStringLiteral("aula/aula_slogin.php"))
                    .contains(QStringLiteral("href=\"aula/css/plexonLogin.css\"")));
}

// With no type accepted, the attach button and its code disappear from the page, while the script
// and the server keep valid but empty lists.
TEST_F(MessengerTest, WithoutAttachmentTypesThePageHasNoAttachButtonOrUploadCode)
{
    newActivity("MESSENGER");
    useUsersFolder();
    // These two are the only types a new editor has checked, so clearing them leaves none.
    field<QCheckBox>("CheckBox1")->setChecked(false);
    field<QCheckBox>("CheckBox2")->setChecked(false);
    // One text with both kinds of quote, a closing script tag and a final backslash. It goes into
    // five fields that end up in different places, and each place needs its own way of escaping.
    const QString hostile = QStringLiteral("it's \"x\" </script>\\");
    for (const char *name : {"avatar3", "activada1", "Tit1", "placeholder", "Tit_paxinas"})
        setText(name, hostile);
    const QString folder = publish("MESSENGER", QStringLiteral("m"));
    const QString index = readText(folder + QStringLiteral("index.php"));
    EXPECT_FALSE(index.contains(QStringLiteral("id=\"attach\"")));
    EXPECT_FALSE(index.contains(QStringLiteral("m_attach")));
    // In an HTML attribute the quotes and angle brackets become entities, while the backslash has
    // no meaning there and stays single.
    EXPECT_TRUE(
        index.contains(QStringLiteral("placeholder=\"it&apos;s &quot;x&quot; &lt;/script&gt;\\\"")))
        << index.toStdString();
    const QString script = readText(folder + QStringLiteral("js/plexonMessenger.js"));
    EXPECT_TRUE(script.contains(QStringLiteral("var plxAllowed = [];")));
    // The function stays in the script and returns an empty string, so code that calls it still
    // works without attachments.
    EXPECT_TRUE(script.contains(
        QStringLiteral("function attachmentHtml(kind, path, comment) {\n    return '';\n}")));
    // In a script string the same text is escaped differently: quotes and backslash get a
    // backslash before them, and the slash of the closing tag gets one too, so the tag is never
    // spelled out in the file.
    EXPECT_TRUE(script.contains(QStringLiteral("activada1: 'it\\'s \\\"x\\\" <\\/script>\\\\'")));
    EXPECT_TRUE(readText(folder + QStringLiteral("php/plexonMessenger.php"))
                    .contains(QStringLiteral("$types = [];")));
}

} // namespace
