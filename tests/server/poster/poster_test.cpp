// The poster editor: who gets a board, the work-area background, the page colour and the project
// save.
#include "../comentarios/server_page_fixture.h"
#include "formkit/widgets.h"
#include "server/poster/poster_audience.h"
#include "server/poster/poster_editor.h"
#include "server/poster/poster_site.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/golden.h"
#include "shell/statement_frame.h"
#include "support/stored_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using servertest::readText;
namespace po = server::poster;

// One user of a user list: login, display name, type.
struct User
{
    // The strings are UTF-8 literals given in the order login, name, type. A type of "admin" or
    // "profe" keeps the user out of the pupils' list in the tests below; other values, such as a
    // teacher's name or just "p", make a pupil.
    const char *login, *name, *type;
};

// A user list in the older form (the role from the type), counting from first.
QString userList(std::initializer_list<User> users, int first)
{
    // Each user becomes six PHP assignments that share one index. With first = 1, the second user
    // "ana-b" gives $slogin_user[2]="ana-b"; and five more lines with [2].
    QString text = QStringLiteral("<?php\n");
    int i = first;
    for (const User &user : users) {
        // The value goes between double quotes as it stands, so a caller whose text holds a quote
        // or a dollar has to escape it for PHP. It is the last arg() to be filled in, so a percent
        // sign in it is not taken for a place marker.
        const auto line = [&](const char *array, const QString &value) {
            text += QStringLiteral("$slogin_%1[%2]=\"%3\";\n").arg(QLatin1String(array)).arg(i).arg(value);
        };
        line("user", QString::fromUtf8(user.login));
        // After the C++ escapes the file holds \$2y\$10\$abc. Without the backslashes PHP would
        // read the dollars inside the double quotes as the start of variables.
        line("pass", QStringLiteral("\\$2y\\$10\\$abc"));
        line("name", QString::fromUtf8(user.name));
        line("curs", QStringLiteral("1A"));
        line("grup", QStringLiteral("A"));
        // The type is stored in the "profe" array: "profe" or "admin" for staff, and for a pupil
        // the name of a teacher or another text.
        line("profe", QString::fromUtf8(user.type));
        ++i;
    }
    return text + QStringLiteral("?>\n");
}

// Drives the editor that newActivity opened, through its widgets' names. The helpers look a widget
// up at each call and keep no pointer, so they go on working when a test opens another editor, but
// newActivity has to come before them.
class PosterTest : public servertest::ServerPageFixture
{
protected:
    // The poster "Vivo" of Ana and Luis published with a board each, Ana's as she left it
    // (pupilsWork): its work folder.
    QString publishedWithAnasBoard();
    QSpinBox *spin(const char *name) const { return field<QSpinBox>(name); }
    QListWidget *list(const char *name) const { return field<QListWidget>(name); }
    // The texts come in row order, which the group tests rely on: a member belongs to the nearest
    // header above it.
    QStringList lines(const char *name) const
    {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts << list(name)->item(i)->text();
        return texts;
    }
    void openTab(const char *name) const
    {
        // The tab is changed in code, and the editor answers the change. QTabWidget signals a
        // change when the current page really differs, so opening the tab already shown does
        // nothing.
        auto *tabs = field<QTabWidget>("PageControl1");
        tabs->setCurrentWidget(field<QWidget>(name));
    }
    // A users site "aula" whose user list holds users; the audience tab opened.
    void usersSite(std::initializer_list<User> users, int first = 0)
    {
        // The folder is set and the user list written before the tab is opened, because the tests
        // read the pupils straight after this call.
        const QString folder = useUsersFolder();
        testsupport::writeFile(folder + QStringLiteral("/aula.php"),
                               userList(users, first).toUtf8());
        openTab("XUser");
    }
    void tick(const QString &entry) const
    {
        // Compares the whole row text, "login - name". A text that matches no row ticks nothing
        // and reports nothing. Ticking changes no group by itself; the BSentido button does that
        // with the ticked rows.
        for (int i = 0; i < list("todosUsuarios")->count(); ++i)
            if (list("todosUsuarios")->item(i)->text() == entry)
                list("todosUsuarios")->item(i)->setCheckState(Qt::Checked);
    }
    // Index 0 gives one board for everybody, 1 a board for each pupil and 2 a board for each
    // group. The same numbers are passed as the type to FolderEntries, StylesheetLines and
    // BackgroundCss.
    void chooseMode(int index) const { field<formkit::RadioGroup>("tipoGrupo")->setItemIndex(index); }
    void selectLine(int row) const
    {
        // The row is set first, since SelectGroupLine is given the editor alone and has to find
        // the current line in it.
        list("ListaGrupos")->setCurrentRow(row);
        po::SelectGroupLine(*m_editor);
    }
    QString selected() const { return field<QLabel>("GrupoSel")->text(); }
};

// Pupils are told from staff by their type, and the rows come out sorted: marta, ana, luis in the
// file become ana, luis, marta. "profe 1" is a teacher's name, not the type "profe", so its owner
// counts as a pupil.
TEST_F(PosterTest, TheAudienceTabListsThePupilsOfTheUsersSiteSorted)
{
    const struct
    {
        const char *what;
        int first;
        // An initializer_list refers to its elements and does not own them. Here they live as long
        // as cases does; a copy of a case that outlived the table would point at nothing.
        std::initializer_list<User> users;
        QStringList pupils;
    } cases[] = {
        {"admin, two teachers and three pupils give the three pupils",
         0,
         {{"admin", "Administrador", "admin"},
          {"xoan", "Xoán Pérez", "profe"},
          {"rosa", "Rosa Vidal", "profe"},
          {"marta", "Marta Mosquera", "Xoán Pérez"},
          {"ana", "Ana Souto", "Xoán Pérez"},
          {"luis", "Luis 2º B", "Rosa Vidal"}},
         {"ana - Ana Souto", "luis - Luis 2º B", "marta - Marta Mosquera"}},
        {"a long display name, digits, a quote and a dollar come back whole; indexes from 1",
         1,
         {{"admin", "Administrador", "admin"},
          {"ana-b", "Ana Beatriz de la Fuente y Fernández de Castro 1234567890", "profe 1"},
          {"o.leo", "Leo \\\"o Grande\\\" \\$5", "profe 1"}},
         {"ana-b - Ana Beatriz de la Fuente y Fernández de Castro 1234567890",
          "o.leo - Leo \"o Grande\" $5"}},
        {"a list of teachers only gives no pupil", 0, {{"xoan", "Xoán", "profe"}}, {}},
    };
    // A new editor for each case keeps rows and ticks of the case before out of the check. In the
    // second case the file holds Leo \"o Grande\" \$5, and the row has to show it unescaped, as
    // Leo "o Grande" $5.
    for (const auto &c : cases) {
        newActivity("POSTER");
        usersSite(c.users, c.first);
        EXPECT_EQ(lines("todosUsuarios"), c.pupils) << c.what;
        for (int i = 0; i < list("todosUsuarios")->count(); ++i)
            EXPECT_EQ(list("todosUsuarios")->item(i)->checkState(), Qt::Unchecked) << c.what;
    }
    EXPECT_EQ(po::LoginOfEntry(QStringLiteral("ana-b - Ana")), QStringLiteral("ana-b"))
        << "a login holding \"-\" is cut at \" - \"";
}

// With no users folder chosen there is nothing to list, so opening the tab reports the missing
// data, goes back to the first tab and shows the bordeUsuarios shape beside what is to be filled
// in.
TEST_F(PosterTest, TheAudienceTabWithoutAUsersFolderSendsTheAuthorBack)
{
    newActivity("POSTER");
    // Created before the tab is opened, as the message comes up during the change of tab.
    testsupport::DialogScript script;
    openTab("XUser");
    EXPECT_EQ(script->texts(testsupport::Ask::Error),
              QStringList{shell::UiText(QStringLiteral("EscribaDatos"))});
    EXPECT_EQ(field<QTabWidget>("PageControl1")->currentWidget(), field<QWidget>("ContidoInicial"));
    // isHidden tells whether the widget itself was hidden. isVisible would also be false just
    // because the editor's window is not on screen.
    EXPECT_FALSE(field<formkit::Shape>("bordeUsuarios")->isHidden());
}

// One long walk over a single list: each step starts from the rows the step before left, so a step
// added or moved changes the row numbers used further down.
TEST_F(PosterTest, GroupsAreFormedNumberedAndRemovedInTheEditor)
{
    newActivity("POSTER");
    usersSite({{"ana", "Ana", "p"}, {"berto", "Berto", "p"}, {"carla", "Carla", "p"}});
    chooseMode(2);
    EXPECT_TRUE(list("todosUsuarios")->isEnabled());
    EXPECT_FALSE(list("ListaGrupos")->isHidden());

    // Two ticked pupils and no group: "#01" is made, the second ticked directly under it.
    tick(QStringLiteral("ana - Ana"));
    tick(QStringLiteral("berto - Berto"));
    field<formkit::SpeedButton>("BSentido")->click();
    // The order matters beyond the look of the list: a group's first member gives its board folder
    // and title, so this group's board would be berto's.
    EXPECT_EQ(lines("ListaGrupos"),
              (QStringList{"#01", "berto - Berto", "ana - Ana"}));
    EXPECT_EQ(selected(), QStringLiteral("#01"));
    // Adding clears the ticks, so the next click adds just the pupils ticked since.
    for (int i = 0; i < list("todosUsuarios")->count(); ++i)
        EXPECT_EQ(list("todosUsuarios")->item(i)->checkState(), Qt::Unchecked);
    // A pupil already in the group is not added twice.
    tick(QStringLiteral("ana - Ana"));
    field<formkit::SpeedButton>("BSentido")->click();
    EXPECT_EQ(lines("ListaGrupos").size(), 3);

    // New groups follow the highest number, a removed one is not reused.
    field<formkit::SpeedButton>("SpeedButton3")->click();
    // The two clicks make #02 and #03 and leave the newer one selected, which is why carla goes
    // under #03. The rows are then #01, berto, ana, #02, #03, carla.
    field<formkit::SpeedButton>("SpeedButton3")->click();
    EXPECT_EQ(selected(), QStringLiteral("#03"));
    tick(QStringLiteral("carla - Carla"));
    field<formkit::SpeedButton>("BSentido")->click();
    selectLine(1);
    EXPECT_EQ(selected(), QStringLiteral("#01")) << "a member's line selects its group";
    // Row 3 is the header #02, which has no members; removing a header asks even so.
    selectLine(3);
    {
        testsupport::DialogScript script;
        script->answerYes();
        field<formkit::SpeedButton>("SpeedButton2")->click();
        // value(0) gives an empty text when no question was asked, so the check then fails with a
        // message instead of reading past the end of the list.
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm).value(0),
                  shell::UiText(QStringLiteral("MBorraT")) + QStringLiteral(" ") +
                      shell::UiText(QStringLiteral("Grupos")) + QStringLiteral(" #02?"));
    }
    // The list is now #01, berto, ana, #03, carla. The highest number is 3, so the new header is
    // #04 although 02 is free.
    field<formkit::SpeedButton>("SpeedButton3")->click();
    EXPECT_EQ(lines("ListaGrupos"),
              (QStringList{"#01", "berto - Berto", "ana - Ana", "#03", "carla - Carla", "#04"}));
    // A member line goes without a question; a header takes its members.
    {
        testsupport::DialogScript script;
        // Row 1 is berto. Once he is gone the rows are #01, ana, #03, carla, #04, so the row 2
        // chosen below is the header #03, and carla goes with it.
        selectLine(1);
        field<formkit::SpeedButton>("SpeedButton2")->click();
        EXPECT_TRUE(script->asked().isEmpty());
        script->answerYes();
        selectLine(2);
        field<formkit::SpeedButton>("SpeedButton2")->click();
    }
    EXPECT_EQ(lines("ListaGrupos"), (QStringList{"#01", "ana - Ana", "#04"}));
    {
        testsupport::DialogScript script;
        script->answerNo();
        // With no current line the same button asks a different question, about no single group.
        // The answer is no, and the three lines counted at the end of the test show that nothing
        // was removed.
        list("ListaGrupos")->setCurrentRow(-1);
        field<formkit::SpeedButton>("SpeedButton2")->click();
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm),
                  QStringList{shell::UiText(QStringLiteral("MPa3"))});
    }
    // Another mode hides the groups and keeps them.
    chooseMode(1);
    // The pupils' list is disabled as well, since ticking serves to form groups and the mode of
    // one board per pupil takes them all.
    EXPECT_TRUE(list("ListaGrupos")->isHidden());
    EXPECT_TRUE(field<formkit::SpeedButton>("BSentido")->isHidden());
    EXPECT_FALSE(list("todosUsuarios")->isEnabled());
    EXPECT_EQ(lines("ListaGrupos").size(), 3);
}

TEST_F(PosterTest, GroupNumbersRunFromOneToNinetyNine)
{
    const struct
    {
        QStringList lines;
        // Empty when there is no number left, as after #99. Otherwise it is the highest number
        // plus one, in two digits: after #09 comes #10, and after #01 and #03 comes #04, the gap
        // being left.
        QString next;
    } cases[] = {
        {{}, QStringLiteral("#01")},
        {{"#01", "#02", "#03", "#04", "#05", "#06", "#07", "#08", "#09"}, QStringLiteral("#10")},
        {{"#01", "#03"}, QStringLiteral("#04")},
        {{"#99"}, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(po::NextGroupHeader(c.lines), c.next) << c.lines.join(QLatin1Char(' ')).toStdString();
}

TEST_F(PosterTest, TheBoardsAndFolderEntriesOfEachMode)
{
    const QStringList pupils = {"ana - Ana", "luis - Luis", "marta - Marta"};
    // Flattens an entry to "id title folder login". The three texts go into one arg() call, which
    // fills all places in a single pass, so a title holding a percent sign would not be expanded
    // again.
    const auto entries = [](const QList<po::FolderEntry> &list) {
        QStringList texts;
        for (const po::FolderEntry &e : list)
            texts << QStringLiteral("%1 %2 %3 %4").arg(e.id).arg(e.title, e.folder, e.login);
        return texts;
    };
    // One board for everybody: all three entries share the folder of the first pupil, ana, and a
    // title of underscores, while the login still tells the pupils apart.
    EXPECT_EQ(entries(po::FolderEntries(0, pupils, {})),
              (QStringList{"1 _______ ana ana", "2 _______ ana luis", "3 _______ ana marta"}));
    EXPECT_EQ(entries(po::FolderEntries(1, pupils, {})),
              (QStringList{"1 ana ana ana", "2 luis luis luis", "3 marta marta marta"}));
    const QStringList six = {"#01", "ana - Ana", "luis - Luis", "#02", "#03", "marta - Marta"};
    EXPECT_EQ(entries(po::FolderEntries(2, pupils, six)),
              (QStringList{"2 ana ana ana", "3 ana ana luis", "6 marta marta marta"}));
    // Two entries name the folder ana, but it is one board, so each folder comes out once.
    EXPECT_EQ(po::BoardFolders(po::FolderEntries(2, pupils, six)), (QStringList{"ana", "marta"}));
    // Members before the first group belong to none; a pupil heading two groups gets two boards.
    EXPECT_EQ(entries(po::FolderEntries(2, pupils,
                                        {"luis - Luis", "#01", "ana - Ana", "#02", "ana - Ana"})),
              (QStringList{"3 ana ana ana", "5 ana_2 ana_2 ana"}));
    // No pupils, or headers without members, give no entry at all and so no board.
    EXPECT_TRUE(po::FolderEntries(0, {}, {}).isEmpty());
    EXPECT_TRUE(po::FolderEntries(2, pupils, {"#01", "#02"}).isEmpty());
}

TEST_F(PosterTest, TheWorkAreaBackgroundCapsItsReductionSize)
{
    const struct
    {
        // The picture's own size, followed by what the editor must propose for the reduction and
        // the most it must allow. A picture larger than 400 x 230 gets that fixed proposal, not
        // one in proportion: 1600 x 900 at a width of 400 would be 225 high. The picture's own
        // size is the maximum.
        int width, height;
        int wantWidth, wantHeight, maxWidth, maxHeight;
    } cases[] = {
        {320, 200, 320, 200, 320, 200},
        {1600, 900, 400, 230, 1600, 900},
    };
    for (const auto &c : cases) {
        newActivity("POSTER");
        const QString picture = outside(QStringLiteral("back%1.png").arg(c.width));
        // The file has to exist before its path is set, because setting the path loads the picture
        // and fills in the size fields.
        QImage(c.width, c.height, QImage::Format_RGB32).save(picture);
        setText("backImage", picture);
        EXPECT_EQ(spin("anchoBack")->value(), c.wantWidth);
        EXPECT_EQ(spin("altoBack")->value(), c.wantHeight);
        EXPECT_EQ(spin("anchoBack")->maximum(), c.maxWidth);
        EXPECT_EQ(spin("altoBack")->maximum(), c.maxHeight);
        // Clearing loads nothing and keeps the fields.
        field<formkit::SpeedButton>("SpeedButton8")->click();
        // The size fields outlive the cleared path, so a reduction size is not lost with the
        // picture.
        EXPECT_TRUE(field<QLineEdit>("backImage")->text().isEmpty());
        EXPECT_EQ(spin("anchoBack")->value(), c.wantWidth);
        EXPECT_EQ(spin("anchoBack")->maximum(), c.maxWidth);
    }
    // A file that is no picture is reported and changes nothing.
    const QString text = outside(QStringLiteral("not.png"));
    testsupport::writeFile(text, "no picture");
    testsupport::DialogScript script;
    setText("backImage", text);
    EXPECT_EQ(script->texts(testsupport::Ask::Error).size(), 1);
    // Still the maximum of the 1600 x 900 picture of the last case, whose editor is open. The
    // unreadable file must not leave the limits half changed.
    EXPECT_EQ(spin("anchoBack")->maximum(), 1600);
    EXPECT_EQ(spin("altoBack")->maximum(), 900);
}

TEST_F(PosterTest, ANewPosterStartsWithTheBoardsDefaults)
{
    // No users folder, picture or project is set before the checks, so the values seen are those
    // the editor starts with by itself.
    newActivity("POSTER");
    EXPECT_TRUE(field<QLineEdit>("Tit")->text().isEmpty());
    EXPECT_EQ(spin("titTama")->value(), 20);
    EXPECT_EQ(spin("anchoPizarra")->value(), 800);
    EXPECT_EQ(spin("UpDown3")->value(), 400);
    for (const char *on : {"haiText", "haiImaxe", "haiBack", "haiPaint", "haiProp", "haiRefresh"})
        EXPECT_TRUE(field<QCheckBox>(on)->isChecked()) << on;
    for (const char *off : {"haiSon", "haiVideo", "haiEmbed"})
        EXPECT_FALSE(field<QCheckBox>(off)->isChecked()) << off;
    EXPECT_EQ(spin("upRefresh")->value(), 10);
    EXPECT_EQ(spin("UpDown1")->value(), 300);
    // Counted in megabytes of 1048576 bytes when the site's settings are written: 10 becomes
    // 10485760 there.
    EXPECT_EQ(spin("UDSizeMaxBack")->value(), 10);
    EXPECT_EQ(spin("UDSizeMaxMedia")->value(), 2);
    // The mode of a board for each pupil, which the preview test below relies on without choosing
    // a mode.
    EXPECT_EQ(field<formkit::RadioGroup>("tipoGrupo")->itemIndex(), 1);
    EXPECT_EQ(field<formkit::RadioGroup>("tipoGrupo")->itemCaption(1),
              shell::UiText(QStringLiteral("Individual")));
    // The hidden colour edits come from the settings file, the value after "Name=".
    EXPECT_EQ(field<QLineEdit>("FondoR")->text(), QStringLiteral("240"));
    EXPECT_EQ(field<QLineEdit>("SeleccionG")->text(), QStringLiteral("204"));
}

// The dialogs' rotation label is the whole word in every language, none cut short.
TEST_F(PosterTest, ANewPosterNamesTheRotationByItsWholeWord)
{
    const std::pair<const char *, const char *> words[] = {
        {"I", "Rotation"},
        {"G", "Xiro"},
        {"C", "Giro"},
        {"A", "Gir"},
        {"B", "Rota\u00E7\u00E3o"},
        {"R", "\u041F\u043E\u0432\u043E\u0440\u043E\u0442"},
        {"L", "Rotazione"}};
    for (const auto &[letter, word] : words) {
        // The language is loaded before the editor is opened, as the field takes its text when the
        // editor is made.
        ASSERT_TRUE(shell::LoadLanguage(QLatin1String(letter)));
        newActivity("POSTER");
        EXPECT_EQ(field<QLineEdit>("textXiro")->text(), QString::fromUtf8(word)) << letter;
        // Closed before the next language is loaded, so each word is read from an editor built in
        // its own language.
        closeEditor();
    }
    // The loaded language outlasts the editor. The test ends on "I" so that the table's last
    // letter does not stay in force for what runs afterwards.
    ASSERT_TRUE(shell::LoadLanguage(QStringLiteral("I")));
}

TEST_F(PosterTest, ASavedPosterReopensWithItsGroupsModeAndPageColour)
{
    newActivity("POSTER");
    usersSite({{"ana", "Ana", "p"}, {"berto", "Berto", "p"}, {"carla", "Carla", "p"}});
    chooseMode(2);
    tick(QStringLiteral("ana - Ana"));
    field<formkit::SpeedButton>("BSentido")->click();
    field<formkit::SpeedButton>("SpeedButton3")->click();
    tick(QStringLiteral("carla - Carla"));
    tick(QStringLiteral("berto - Berto"));
    field<formkit::SpeedButton>("BSentido")->click();
    // Taken from the editor rather than written out, since this test is about the lines coming
    // back the same, whatever their order.
    const QStringList groups = lines("ListaGrupos");
    // The page colour travels as "$00" + blue, green, red.
    field<formkit::ColorButton>("ColorPaxina")->setButtonColor(0x6BAC62);
    // The text follows the button at once, before any saving. 0x6BAC62 is blue 6B, green AC and
    // red 62.
    EXPECT_EQ(field<QLineEdit>("ComodinPaxina")->text(), QStringLiteral("$006BAC62"));
    const QString thumb = outside(QStringLiteral("thumb.png"));
    const QString back = outside(QStringLiteral("back.jpg"));
    QImage(30, 20, QImage::Format_RGB32).save(thumb);
    QImage(500, 300, QImage::Format_RGB32).save(back);
    setText("editFileThumb", thumb);
    setText("backImage", back);
    setText("Tit", QStringLiteral("O noso mural <b> & 'compañeiros'"));
    field<QCheckBox>("haiVideo")->setChecked(true);
    // Set after the picture, because loading it proposes a size and would overwrite the width. 480
    // stays under the maximum of 500, the picture's own width, and differs from the 400 proposed,
    // so that a value recomputed on reopening would show.
    spin("anchoBack")->setValue(480);
    m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->RichEnunciado->setPlainText(QStringLiteral("Pon o teu traballo no mural"));
    // Read before the save and kept apart from the editor, which is closed before the comparison.
    const auto before = testsupport::storedValues(*m_editor);
    const QString path = outside(QStringLiteral("mural.plx"));
    {
        testsupport::DialogScript script;
        // The save is given an empty name and so asks for the file; the answer has to be in place
        // before the call.
        script->answerFile(path, QStringLiteral("Gravar"));
        po::SaveProjectMedia(*m_editor, QString());
    }
    // The old editor goes first, so every value read after opening the project comes from the file
    // and not from widgets left over.
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    ASSERT_TRUE(m_editor);
    const auto after = testsupport::storedValues(*m_editor);
    // The project is unpacked into a folder with its own base name: mural.plx gives Temp/mural/.
    // The two picture paths must point at the copies in there and no longer at the files the
    // author chose.
    const QString unpack = m_program.file(QStringLiteral("Temp/mural/"));
    EXPECT_EQ(after.at(QStringLiteral("editFileThumb")), unpack + QStringLiteral("imaPoster/thumb.png"));
    EXPECT_EQ(after.at(QStringLiteral("backImage")), unpack + QStringLiteral("imaPoster/back.jpg"));
    for (const auto &[name, stored] : before) {
        // The two picture paths were checked above against their unpacked copies, and the users
        // folder is left out of the comparison. The other stored values must be equal, and at()
        // also makes the test fail when a name is lacking after reopening.
        if (name == QLatin1String("editFileThumb") || name == QLatin1String("backImage") ||
            name == QLatin1String("DirectorioUsuarios"))
            continue;
        EXPECT_EQ(after.at(name), stored) << name.toStdString();
    }
    EXPECT_EQ(field<formkit::RadioGroup>("tipoGrupo")->itemIndex(), 2);
    EXPECT_EQ(lines("ListaGrupos"), groups);
    EXPECT_FALSE(list("ListaGrupos")->isHidden());
    EXPECT_EQ(field<formkit::ColorButton>("ColorPaxina")->buttonColor(), 0x6BAC62);
    // Opening the project sets the picture again, which proposes 400. Reading 480 shows that the
    // stored width wins over that proposal.
    EXPECT_EQ(spin("anchoBack")->value(), 480);
    EXPECT_EQ(m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
                  ->RichEnunciado->toPlainText(),
              QStringLiteral("Pon o teu traballo no mural"));
}

TEST_F(PosterTest, TheDataFilesOfTheThreeBoardTypes)
{
    newActivity("POSTER");
    const QStringList pupils = {"ana - Ana", "luis - Luis", "marta - Marta"};
    const QStringList six = {"#01", "ana - Ana", "luis - Luis", "#02", "#03", "marta - Marta"};
    const char *names[] = {"folders_all.xml", "folders_each.xml", "folders_groups.xml"};
    // The type is both the index of the reference file and the mode, so names has to keep the
    // order everybody, each pupil, groups.
    for (int type = 0; type < 3; ++type)
        testsupport::ExpectGolden(QString::fromLatin1(names[type]),
                                  po::FolderListLines(po::FolderEntries(type, pupils, six),
                                                      QStringLiteral("Mural")));
    // Chosen before the first check, whose expected text ends with this repeat value.
    formkit::ChooseValue(*field<QComboBox>("backCoRe"), QStringLiteral("no-repeat"));
    // The type-0 line keeps its blank after "none"; the colour is upper case.
    EXPECT_EQ(po::BackgroundCss(*m_editor, 0, QStringLiteral("Mural"), QStringLiteral("ana"), {}),
              QStringLiteral("background-image:none |background-color:#FFFFFF|"
                             "background-position:center|background-repeat:no-repeat|"));
    // White reads the same in either byte order. This colour has three different parts, so red and
    // blue changed round would show in the reference file.
    field<formkit::ColorButton>("cBack")->setButtonColor(0x336699);
    testsupport::ExpectGolden(
        QStringLiteral("objects_back.xml"),
        po::ObjectListLines(po::BackgroundCss(*m_editor, 2, QStringLiteral("Mural"),
                                              QStringLiteral("ana"), QStringLiteral("photo.jpg"))));
    spin("UDSizeMaxMedia")->setValue(3);
    // Skips the first three lines and compares the next five. The 3 megabytes set above give 3 x
    // 1048576 = 3145728 bytes, and the limit for backgrounds is still the default 10, or 10485760.
    EXPECT_EQ(po::SiteSettingsLines(*m_editor, QStringLiteral("Mural"), 0, QStringLiteral("ana"))
                  .mid(3, 5),
              (QStringList{"define (\"sizeMaxMedia\", \"3145728\");",
                           "define (\"sizeMaxBack\", \"10485760\");",
                           "define (\"folderWork\", \"plexonWorkFiles/Mural/\");",
                           "define (\"postertype\", \"0\");",
                           "define (\"posterfolder\", \"ana\");"}));
}

TEST_F(PosterTest, TheStylesheetTakesTheBoardSizeFontsAndColours)
{
    newActivity("POSTER");
    testsupport::ExpectGolden(QStringLiteral("plexonPoster_each.css"),
                              po::StylesheetLines(*m_editor, 1, QStringLiteral("#AAAAAA")));
    // An odd width centres the viewer's board by its half, rounded down; a shared board has no
    // menu, and without thumbnails the menu is hidden too.
    spin("anchoPizarra")->setValue(805);
    field<QCheckBox>("Scroll")->setChecked(false);
    field<QCheckBox>("haiMiniaturas")->setChecked(false);
    field<QCheckBox>("TitSombra")->setChecked(false);
    const QStringList lines = po::StylesheetLines(*m_editor, 0, QStringLiteral("#AAAAAA"));
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("margin-left: calc(50% - 402px);")));
    EXPECT_TRUE(all.contains(QStringLiteral("background-color:#FFFFFF;overflow: hidden;")));
    EXPECT_FALSE(all.contains(QStringLiteral("text-shadow: 2px 2px 2px rgba(150")));
    // The selector stands once in the ordinary rules and once more at the end. Of two equal
    // selectors CSS lets the later one win, so the hiding rule works because it is the last line.
    EXPECT_EQ(lines.filter(QStringLiteral("#scScroll{")).size(), 2);
    EXPECT_EQ(lines.last(), QStringLiteral("#scScroll{visibility: hidden; height: 0px}"));
}

// Publishes a poster of two groups and checks the folder written: the list of folders, each board
// with its reduced background, and the PHP pages. The rest of the test depends on berto being
// first in #01, so that his login names that board.
TEST_F(PosterTest, APublishedGroupPosterHoldsItsBoardsDataFilesAndPages)
{
    newActivity("POSTER");
    usersSite({{"ana", "Ana", "p"}, {"berto", "Berto", "p"}, {"carla", "Carla", "p"}});
    chooseMode(2);
    tick(QStringLiteral("ana - Ana"));
    tick(QStringLiteral("berto - Berto"));
    field<formkit::SpeedButton>("BSentido")->click();
    field<formkit::SpeedButton>("SpeedButton3")->click();
    tick(QStringLiteral("carla - Carla"));
    field<formkit::SpeedButton>("BSentido")->click();
    // The blanks and parentheses are there on purpose: in an unquoted css url() they would end or
    // break the address, so the published copy needs another name.
    const QString back = outside(QStringLiteral("a photo (1).png"));
    QImage(1600, 900, QImage::Format_RGB32).save(back);
    setText("backImage", back);
    field<QCheckBox>("reduceBack")->setChecked(true);
    setText("Tit", QStringLiteral("<b>Mural</b> & 'co'"));
    setText("DirectorioGardar", testsupport::ExistingFolder(outside(QStringLiteral("pub"))));
    setText("Iniciais", QStringLiteral("Mural"));
    {
        // Records what publishing says. A first publication to an empty place ends with one
        // information message and no error is expected.
        testsupport::DialogScript script;
        po::GenerateSite(*m_editor, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Information).size(), 1);
    }
    const QString site = outside(QStringLiteral("pub/Mural/"));
    const QString work = servertest::StoreFolder(site, QStringLiteral("Mural"));
    // Every address names the boards' folder, with its random part.
    const QString boards = QStringLiteral("../plexonWorkFiles/") + QDir(work).dirName() + QLatin1Char('/');
    // Skips three lines and takes two records of seven lines. Ids are places in the group list:
    // #01 is 1, berto 2 and ana 3. Both records point to berto's folder, and folderUsu tells whose
    // entry it is.
    EXPECT_EQ(servertest::readLines(work + QStringLiteral("foldersWork.xml")).mid(3, 14),
              (QStringList{"   <folder>", "      <id>2</id>", "      <title>berto</title>",
                           "      <thumb></thumb>",
                           "      <folderName>" + boards + "berto</folderName>",
                           "      <folderUsu>berto</folderUsu>", "   </folder>", "   <folder>",
                           "      <id>3</id>", "      <title>berto</title>", "      <thumb></thumb>",
                           "      <folderName>" + boards + "berto</folderName>",
                           "      <folderUsu>ana</folderUsu>", "   </folder>"}));
    for (const char *board : {"berto", "carla"}) {
        const QString folder = work + QString::fromLatin1(board) + QLatin1Char('/');
        // The empty text stands for the board's own folder; each folder of a board has an
        // index.php of its own.
        for (const char *sub : {"", "back/", "img/original/", "img/thumbs/", "media/", "thumb/"})
            EXPECT_TRUE(QFileInfo::exists(folder + QString::fromLatin1(sub) + QStringLiteral("index.php")))
                << board << " " << sub;
        EXPECT_TRUE(servertest::wellFormedXml(folder + QStringLiteral("objects.xml"))) << board;
        // The background is reduced into the board's back folder under a name safe in css.
        const QStringList pictures = QDir(folder + QStringLiteral("back")).entryList({"*.png"});
        // Exactly one picture: the reduced one, with the full-size original not left beside it.
        ASSERT_EQ(pictures.size(), 1) << board;
        EXPECT_FALSE(pictures.first().contains(QLatin1Char('('))) << pictures.first().toStdString();
        // The reduction keeps the proportions inside the 400 x 230 asked for: 1600 / 4 = 400 wide
        // and 900 / 4 = 225 high.
        EXPECT_EQ(QImage(folder + QStringLiteral("back/") + pictures.first()).size(), QSize(400, 225));
        EXPECT_TRUE(readText(folder + QStringLiteral("objects.xml"))
                        .contains(QStringLiteral("background-image:url(") + boards +
                                  QString::fromLatin1(board) + QStringLiteral("/back/") +
                                  pictures.first() + QLatin1Char(')')));
    }
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("dummy"))) << "only one board per pupil has a template";
    // Holds when the picture was copied, and also when the program folder of the test has no such
    // picture to copy.
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("thumb_posterShow.png")) ||
                !QFileInfo::exists(m_program.file(QStringLiteral("images/thumb_posterShow.png"))));
    // phpLint gives an empty text for a page PHP accepts, otherwise what it complained of.
    for (const char *php : {"index.php", "php/para.php", "php/cfg.php", "php/cfg2.php"})
        EXPECT_EQ(servertest::phpLint(site + QString::fromLatin1(php)), QString()) << php;
    const QString show = readText(site + QStringLiteral("index.php"));
    EXPECT_EQ(servertest::readLines(site + QStringLiteral("index.php")).value(2),
              QStringLiteral("//POSTER-Index"));
    EXPECT_TRUE(show.contains(QStringLiteral("<h1>&lt;b&gt;Mural&lt;/b&gt; &amp; &#39;co&#39;</h1>")))
        << "the heading is escaped";
    // The page settings carry the mode chosen in the editor, 2 for groups.
    EXPECT_TRUE(readText(site + QStringLiteral("php/cfg2.php"))
                    .contains(QStringLiteral("define (\"postertype\", \"2\");")));
}

// The refusal has to come before anything is written, and it takes the author to the tab where the
// pupils or groups are to be given.
TEST_F(PosterTest, APosterWithoutPupilsOrGroupsIsRefused)
{
    const struct
    {
        const char *what;
        int mode;
        std::initializer_list<User> users;
    } cases[] = {
        {"everybody, a users site without pupils", 0, {{"xoan", "Xoán", "profe"}}},
        {"each pupil, a users site without pupils", 1, {{"admin", "Admin", "admin"}}},
        {"groups, pupils but no group", 2, {{"ana", "Ana", "p"}}},
    };
    for (const auto &c : cases) {
        newActivity("POSTER");
        usersSite(c.users);
        // usersSite leaves the audience tab open. Going back to the first one makes the last check
        // mean something: the audience tab is current again because publishing opened it.
        openTab("ContidoInicial");
        chooseMode(c.mode);
        // Folder and name are filled in, so the missing pupils or groups are what is left to
        // refuse.
        setText("DirectorioGardar", testsupport::ExistingFolder(outside(QStringLiteral("pub"))));
        setText("Iniciais", QStringLiteral("Baleiro"));
        testsupport::DialogScript script;
        po::GenerateSite(*m_editor, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error),
                  QStringList{shell::UiText(QStringLiteral("EscribaDatos"))})
            << c.what;
        // Not even an empty folder may remain of the refused poster.
        EXPECT_FALSE(QFileInfo::exists(outside(QStringLiteral("pub/Baleiro")))) << c.what;
        EXPECT_EQ(field<QTabWidget>("PageControl1")->currentWidget(), field<QWidget>("XUser"))
            << c.what;
    }
}

TEST_F(PosterTest, APreviewIsThePreviewFolderItselfWithTheBoardsOfPoster)
{
    // These two are shared settings outside the fixture's editor: the folder the local server
    // serves and the host that goes into the address. They are cleared at the end so that later
    // tests do not see them.
    shell::ServerFolder = outside(QStringLiteral("www"));
    shell::ServerHost = QStringLiteral("localhost:8080");
    const QString earlier = outside(QStringLiteral("www/TempPlexon/chat/index.php"));
    // Stands for the preview of another activity, which must disappear when the poster's is
    // written.
    ASSERT_TRUE(testsupport::writeFile(earlier, "old"));
    newActivity("POSTER");
    usersSite({{"ana", "Ana", "p"}, {"luis", "Luis", "p"}});
    auto *browser = dynamic_cast<testsupport::RecordingBrowser *>(&formkit::browser());
    ASSERT_TRUE(browser);
    // The browser may have recorded addresses already, so the test counts from here.
    const qsizetype before = browser->opened().size();
    {
        testsupport::DialogScript script;
        po::GenerateSite(*m_editor, shell::PublishMode::Preview);
        // Unlike publishing to a folder, a preview shows no question and no closing message.
        EXPECT_TRUE(script->asked().isEmpty());
    }
    const QString root = outside(QStringLiteral("www/TempPlexon/"));
    EXPECT_FALSE(QFileInfo::exists(earlier)) << "earlier previews go";
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("index.php")).isFile());
    // The pages lie directly in TempPlexon, with no folder named after the poster; "poster" serves
    // just as the name of the boards' store.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("poster")));
    const QString boards = servertest::StoreFolder(root, QStringLiteral("poster"));
    for (const char *board : {"ana", "luis", "dummy"})
        EXPECT_TRUE(servertest::wellFormedXml(boards + QString::fromLatin1(board) + QStringLiteral("/objects.xml")))
            << board;
    // The template board for pupils who come later matches a pupil's fresh one byte for byte, so
    // nothing in a new board's file names its owner.
    EXPECT_EQ(readText(boards + QStringLiteral("dummy/objects.xml")), readText(boards + QStringLiteral("ana/objects.xml")));
    ASSERT_EQ(browser->opened().size(), before + 1);
    EXPECT_EQ(browser->opened().last().toString(),
              QStringLiteral("http://localhost:8080/TempPlexon/index.php"));
    shell::ServerFolder.clear();
    shell::ServerHost.clear();
}

TEST_F(PosterTest, PublishingOverALiveSiteAsksFirstAndNoKeepsThePupilsWork)
{
    newActivity("POSTER");
    usersSite({{"ana", "Ana", "p"}, {"luis", "Luis", "p"}});
    const QString site = publish("POSTER", QStringLiteral("Vivo"));
    const QString work = servertest::StoreFolder(site, QStringLiteral("Vivo")) + QStringLiteral("ana/objects.xml");
    // The text is not what a publication would write, so any rewriting of the file would be
    // noticed.
    ASSERT_TRUE(testsupport::writeFile(work, "<objects>pupils' work</objects>"));
    publish("POSTER", QStringLiteral("Vivo"), false);
    ASSERT_EQ(m_asked.size(), 1);
    // The question says that the pupils' work stays, as it does.
    EXPECT_EQ(m_asked.first().text, testsupport::ReplacingQuestion(site, true));
    EXPECT_EQ(readText(work), QStringLiteral("<objects>pupils' work</objects>"));
}

// A board as its pupils left it: the background a pupil set through the page (dated by the
// server, with her picture), a text and a picture of theirs; and pictures no object names any
// more (one an earlier background showed, a sound deleted before deletions took their files).
void pupilsWork(const QString &board)
{
    QString objects = readText(board + QStringLiteral("objects.xml"));
    // On a fresh board the background is the one object, so a single css element is replaced. The
    // new address names a picture in the board's own back folder, written further down.
    objects.replace(
        QRegularExpression(QStringLiteral("<css>[^<]*</css>")),
        QStringLiteral(
            "<css>background-image:url(../plexonWorkFiles/Vivo/ana/back/5f3a_back.png)|"
            "background-color:#00FF00|background-position:top|background-repeat:repeat|</css>"));
    // A freshly written background carries the fixed date 01-01-2001 01:00:00. Ana's gets a later
    // one, as after a change through the page, while Luis's keeps the fixed date and takes the
    // teacher's new picture when the poster is published again.
    objects.replace(QStringLiteral("<dt>01-01-2001 01:00:00</dt>"),
                    QStringLiteral("<dt>30-12-2026 09:00:00</dt>"));
    // Both objects go in just before the closing tag, after the background. The first holds text
    // alone; the second names a thumbnail, and its original is known by having the same file name.
    objects.replace(
        QStringLiteral("</objects>"),
        QStringLiteral(
            "<obj><id>1</id><type>Text</type><isOpen>N</isOpen><dtOpen> </dtOpen>"
            "<usrOpen> </usrOpen><usr>ana</usr><coment>-</coment><alt>-</alt>"
            "<innerHtml>&lt;b&gt;Ola &amp; adeus&lt;/b&gt;</innerHtml><link>-</link>"
            "<css>left:5px|</css><dt>30-12-2026 10:00:00</dt></obj>\n"
            "<obj><id>2</id><type>Image</type><isOpen>N</isOpen><dtOpen>-</dtOpen>"
            "<usrOpen>-</usrOpen><usr>ana</usr><coment>-</coment><alt>-</alt>"
            "<innerHtml>../plexonWorkFiles/Vivo/ana/img/thumbs/ana_1.png</innerHtml><link>-</link>"
            "<css>left:50px|</css><dt>30-12-2026 10:01:00</dt></obj>\n</objects>"));
    ASSERT_TRUE(testsupport::writeFile(board + QStringLiteral("objects.xml"), objects.toUtf8()));
    // The first three files are in use: the background, and the picture with its thumbnail. The
    // last two are named by no object. Each file's content is its own path.
    for (const char *file : {"back/5f3a_back.png", "img/original/ana_1.png", "img/thumbs/ana_1.png",
                             "back/fondo_png_back.png", "media/ana_2.mp3"})
        ASSERT_TRUE(testsupport::writeFile(board + QString::fromLatin1(file), file));
}

// Changes the published files on disk and leaves the editor open with the same settings, so a test
// can go on to publish again from it over the altered site.
QString PosterTest::publishedWithAnasBoard()
{
    newActivity("POSTER");
    usersSite({{"ana", "Ana", "p"}, {"luis", "Luis", "p"}});
    chooseMode(1);
    const QString work = servertest::StoreFolder(publish("POSTER", QStringLiteral("Vivo")), QStringLiteral("Vivo"));
    pupilsWork(work + QStringLiteral("ana/"));
    return work;
}

TEST_F(PosterTest, PublishingAgainKeepsThePupilsObjectsTheBackgroundTheySetAndOnlyTheFilesNamed)
{
    const QString work = publishedWithAnasBoard();
    // Ana's board properties, as the server stores them: a title and a thumbnail of hers, with
    // the record that it is hers.
    QString list = readText(work + QStringLiteral("foldersWork.xml"));
    const QString given = QStringLiteral("<title>O meu &amp; teu</title><thumb>../plexonWorkFiles/Vivo/ana/thumb/5f3a_prop.png</thumb>");
    // Makes sure the replacement below meets exactly one title; otherwise the test could go on
    // with a list it had not changed.
    ASSERT_EQ(list.count(QStringLiteral("<title>ana</title>")), 1) << list.toStdString();
    // Title and thumbnail stand on separate lines in the written list, hence the \s* between them.
    list.replace(QRegularExpression(QStringLiteral("<title>ana</title>\\s*<thumb></thumb>")), given);
    list.replace(QStringLiteral("<folderUsu>ana</folderUsu>"), QStringLiteral("<folderUsu>ana</folderUsu><thumbUsu>ana</thumbUsu>"));
    ASSERT_TRUE(list.contains(given));
    ASSERT_TRUE(testsupport::writeFile(work + QStringLiteral("foldersWork.xml"), list.toUtf8()));
    // A background set on the board outlives a lock taken and dropped on it, and a board
    // whose users set none takes the teacher's new one.
    QString luis = readText(work + QStringLiteral("luis/objects.xml"));
    // Luis's background is now marked as open although no one changed it. The mark alone must not
    // count as a background of his own.
    luis.replace(QStringLiteral("<isOpen>N</isOpen>"), QStringLiteral("<isOpen>Y</isOpen>"));
    ASSERT_TRUE(testsupport::writeFile(work + QStringLiteral("luis/objects.xml"), luis.toUtf8()));
    const QString back = outside(QStringLiteral("fondo.png"));
    QImage(300, 200, QImage::Format_RGB32).save(back);
    setText("backImage", back);
    // Read before publishing, as the file is compared with itself afterwards.
    const QString anasBefore = readText(work + QStringLiteral("ana/objects.xml"));

    publish("POSTER", QStringLiteral("Vivo"), true);
    const QString objects = readText(work + QStringLiteral("ana/objects.xml"));
    EXPECT_TRUE(servertest::wellFormedXml(work + QStringLiteral("ana/objects.xml")))
        << objects.toStdString();
    // Gives the text from the first place of "from" up to, but without, the first "to". Comparing
    // from the first object on leaves the lines before it out.
    const auto between = [](const QString &text, const char *from, const char *to) {
        return text.mid(text.indexOf(QLatin1String(from)),
                        text.indexOf(QLatin1String(to)) - text.indexOf(QLatin1String(from)));
    };
    EXPECT_EQ(between(objects, "<obj>", "</objects>"), between(anasBefore, "<obj>", "</objects>"))
        << "her board, its background included, is as she left it";
    // His address carries the store folder's real name, random part included, and the picture
    // keeps its name, which needs no change for css.
    EXPECT_TRUE(readText(work + QStringLiteral("luis/objects.xml"))
                    .contains(QStringLiteral("url(../plexonWorkFiles/") + QDir(work).dirName() + QStringLiteral("/luis/back/fondo.png)")));
    // The files an object names stay; those no object names go, the teacher's picture under
    // Ana's own background too; the folders' pages stay.
    QStringList files;
    // The folders are read in this order and entryList sorts the names within each, so the
    // expected list has one fixed order. Hidden files, such as the board's .lock.php, are not
    // listed.
    for (const char *sub : {"back", "img/original", "img/thumbs", "media"})
        for (const QString &file :
             QDir(work + QStringLiteral("ana/") + QString::fromLatin1(sub)).entryList(QDir::Files))
            files << QString::fromLatin1(sub) + QLatin1Char('/') + file;
    EXPECT_EQ(files, (QStringList{"back/5f3a_back.png", "back/index.php", "img/original/ana_1.png",
                                  "img/original/index.php", "img/thumbs/ana_1.png",
                                  "img/thumbs/index.php", "media/index.php"}));
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("luis/back/fondo.png")));
    const QString kept = readText(work + QStringLiteral("foldersWork.xml"));
    EXPECT_TRUE(kept.contains(QStringLiteral("<title>O meu &amp; teu</title>"))) << kept.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral("<thumb>../plexonWorkFiles/Vivo/ana/thumb/5f3a_prop.png</thumb>")));
    // Exactly once: the owner's record is carried over and not added a second time.
    EXPECT_EQ(kept.count(QStringLiteral("<thumbUsu>ana</thumbUsu>")), 1) << kept.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral("<title>luis</title>")));
    EXPECT_TRUE(servertest::wellFormedXml(work + QStringLiteral("foldersWork.xml")));
    // The template board for new pupils holds the background alone.
    EXPECT_EQ(readText(work + QStringLiteral("dummy/objects.xml")).count(QStringLiteral("<obj>")), 1);
}

// A poster published before its boards' folder had a random part kept them in
// plexonWorkFiles/<poster>, every address of its lists naming that folder. The next publication
// moves them into the store's folder and the addresses with them: the site is the one a
// publication over the newer layout writes, the pupils' objects, their board pictures with the
// record of whose they are and a lock held included; the older folder goes, and the new one's
// record says it holds what users stored.
TEST_F(PosterTest, PublishingOverBoardsOfTheOlderLayoutCarriesEverythingIntoTheStoresFolder)
{
    const QString work = publishedWithAnasBoard();
    // The store folder lies two levels below the site. cleanPath takes off the last slash, so it
    // is put back for the file names joined to it.
    const QString site = QDir::cleanPath(work + QStringLiteral("../..")) + QLatin1Char('/');
    QString list = readText(work + QStringLiteral("foldersWork.xml"));
    list.replace(QStringLiteral("<folderUsu>ana</folderUsu>"),
                 QStringLiteral("<folderUsu>ana</folderUsu><thumbUsu>ana</thumbUsu>"));
    ASSERT_TRUE(testsupport::writeFile(work + QStringLiteral("foldersWork.xml"), list.toUtf8()));
    QString anas = readText(work + QStringLiteral("ana/objects.xml"));
    // The blanks in the pattern are those pupilsWork gave the text object; her picture has "-"
    // there and is left alone. The text is now held open by luis.
    anas.replace(QStringLiteral("<isOpen>N</isOpen><dtOpen> </dtOpen><usrOpen> </usrOpen>"),
                 QStringLiteral("<isOpen>Y</isOpen><dtOpen>30-12-2026 10:00:00</dtOpen><usrOpen>luis</usrOpen>"));
    ASSERT_TRUE(testsupport::writeFile(work + QStringLiteral("ana/objects.xml"), anas.toUtf8()));
    const QString newer = QStringLiteral("../plexonWorkFiles/") + QDir(work).dirName() + QLatin1Char('/');
    // pupilsWork wrote addresses with the plain folder Vivo. They are first turned into the store
    // folder's name, so that the site is wholly of the newer layout. replace() changes text
    // itself, so what is written is the changed text.
    for (const char *file : {"foldersWork.xml", "ana/objects.xml", "luis/objects.xml"}) {
        QString text = readText(work + QString::fromLatin1(file));
        ASSERT_TRUE(testsupport::writeFile(work + QString::fromLatin1(file),
                                           text.replace(QStringLiteral("../plexonWorkFiles/Vivo/"), newer).toUtf8()));
    }
    // What a publication over the newer layout makes of it.
    publish("POSTER", QStringLiteral("Vivo"), true);
    // Maps each file's path below the site to its text. The random part differs from one
    // publication to the next, so the folder's name becomes DATA in paths and texts alike, and two
    // sites can then be compared as equal maps.
    const auto contents = [&site](const QString &data) {
        QMap<QString, QString> files;
        for (const QString &file : servertest::filesBelow(site))
            // The records name the folder in base 64.
            if (!file.endsWith(QStringLiteral("/.htsite.php")) && !file.endsWith(QStringLiteral("/.htdata.php")) &&
                !file.endsWith(QStringLiteral(".lock.php")))
                files.insert(QString(file).replace(data, QStringLiteral("DATA")),
                             readText(site + file).replace(data, QStringLiteral("DATA")));
        return files;
    };
    const QMap<QString, QString> expected = contents(QDir(work).dirName());
    // Checks the reference itself: if the board's owner or the lock were lost already here, the
    // two maps could be equal and prove nothing.
    ASSERT_TRUE(expected.value(QStringLiteral("plexonWorkFiles/DATA/foldersWork.xml")).contains(QStringLiteral("<thumbUsu>ana</thumbUsu>")));
    ASSERT_TRUE(expected.value(QStringLiteral("plexonWorkFiles/DATA/ana/objects.xml")).contains(QStringLiteral("<usrOpen>luis</usrOpen>")));

    // The same site as the older layout had it: the boards in plexonWorkFiles/Vivo, named so.
    const QString old = site + QStringLiteral("plexonWorkFiles/Vivo");
    // The whole folder is renamed, so the boards, pictures and lists are the same files as in the
    // reference. cleanPath removes the last slash of work for the rename.
    ASSERT_TRUE(QDir().rename(QDir::cleanPath(work), old));
    // With its record gone, nothing but the plain name tells what the older folder is.
    ASSERT_TRUE(QFile::remove(old + QStringLiteral("/.htsite.php")));
    for (const QString &file : servertest::filesBelow(site))
        if (file.endsWith(QStringLiteral(".xml")) || file == QLatin1String("php/cfg2.php")) {
            // The lists and the page settings name the folder and have to agree with the rename.
            // dirName works on the text of the path, so it still gives the name although that
            // folder has been moved away.
            QString text = readText(site + file);
            ASSERT_TRUE(testsupport::writeFile(site + file, text.replace(QDir(work).dirName(), QStringLiteral("Vivo")).toUtf8()));
        }

    publish("POSTER", QStringLiteral("Vivo"), true);
    EXPECT_FALSE(QFileInfo::exists(old));
    const QString carried = servertest::StoreFolder(site, QStringLiteral("Vivo"));
    ASSERT_TRUE(QFileInfo(carried).isDir());
    // Equal maps mean the same set of files with the same contents, apart from the folder's name
    // and the records left out above.
    EXPECT_EQ(contents(QDir(carried).dirName()), expected);
    EXPECT_TRUE(readText(carried + QStringLiteral(".htsite.php")).contains(QStringLiteral("\nmade\t0\n")));
}

// A pupil's upload under way as the teacher publishes again (a PHP process holding the board's
// lock as the site's scripts take it, the picture and its object stored once it sees the
// publication wait for that lock, or once told the publication ended): the publication waits
// for her, and keeps both.
TEST_F(PosterTest, PublishingAgainWaitsForAnUploadUnderWayAndKeepsItsPictureAndObject)
{
    // The test needs a second process that takes the lock as the site's scripts do.
    if (!servertest::phpAvailable())
        GTEST_SKIP() << "no PHP";
    const QString work = publishedWithAnasBoard();
    const QString board = work + QStringLiteral("ana/");
    QProcess upload;
    // Prints "held" once it has the lock, then looks in /proc/locks, which Linux provides, for a
    // waiting write lock ("->") on the same inode. Up to 3000 rounds of 10 ms make about 30
    // seconds, less than the 40 allowed at the end. The new objects file is written aside and
    // renamed, so a reader finds the old or the new one, not half of it.
    upload.start(QStringLiteral("/usr/bin/php"), {QStringLiteral("-r"), QStringLiteral(R"(
$board = $argv[1];
$lock = fopen("$board/.lock.php", "c");
flock($lock, LOCK_EX);
$inode = fstat($lock)["ino"];
echo "held\n";
$waited = false;
for ($round = 0; $round < 3000 && !$waited; ++$round) {
    $waited = preg_match('/->\s+FLOCK\s+\S+\s+WRITE\s+\d+\s+[0-9a-f]+:[0-9a-f]+:' . $inode . '\s/',
                         file_get_contents("/proc/locks")) === 1;
    $said = [STDIN]; $none = null;
    if (!$waited && stream_select($said, $none, $none, 0, 10000) === 1) break;
}
file_put_contents("$board/img/original/ana_3.png", "original");
file_put_contents("$board/img/thumbs/ana_3.png", "thumb");
$objects = str_replace("</objects>",
    "<obj><id>3</id><type>Image</type><isOpen>N</isOpen><dtOpen>-</dtOpen><usrOpen>-</usrOpen>"
    . "<usr>ana</usr><coment>-</coment><alt>-</alt>"
    . "<innerHtml>../plexonWorkFiles/Vivo/ana/img/thumbs/ana_3.png</innerHtml><link>-</link>"
    . "<css>left:90px|</css><dt>30-12-2026 10:02:00</dt></obj>\n</objects>",
    file_get_contents("$board/objects.xml"));
file_put_contents("$board/objects.xml.part", $objects);
rename("$board/objects.xml.part", "$board/objects.xml");
echo $waited ? "stored while the publication waited\n" : "stored with no one waiting\n";
flock($lock, LOCK_UN);
)"), board});
    // Publishing may not start before this line arrives, or it could take the lock first and there
    // would be nothing to wait for.
    ASSERT_TRUE(upload.waitForReadyRead(20000));
    ASSERT_EQ(upload.readLine(), QByteArray("held\n"));

    // Has to read the board after it gets the lock. With the objects read before the wait, object
    // 3 would be written over and its picture removed as one no object names.
    publish("POSTER", QStringLiteral("Vivo"), true);
    // Frees the script from its loop if the publication did not wait. It then prints the other
    // sentence, and the test fails on that instead of running out of time.
    upload.write("ended\n");
    // It may have ended already while the publication ran the event loop.
    ASSERT_TRUE(upload.state() == QProcess::NotRunning || upload.waitForFinished(40000));
    // This sentence is printed when the script saw the publication queued for the lock, so it
    // proves the waiting and not just a lucky order.
    EXPECT_EQ(upload.readAllStandardOutput(), QByteArray("stored while the publication waited\n"));
    EXPECT_EQ(upload.readAllStandardError(), QByteArray());
    EXPECT_TRUE(readText(board + QStringLiteral("objects.xml"))
                    .contains(QStringLiteral("<innerHtml>../plexonWorkFiles/Vivo/ana/img/thumbs/ana_3.png</innerHtml>")));
    // The object names the thumbnail alone; the original must be kept along with it.
    EXPECT_EQ(readText(board + QStringLiteral("img/original/ana_3.png")), QStringLiteral("original"));
    EXPECT_EQ(readText(board + QStringLiteral("img/thumbs/ana_3.png")), QStringLiteral("thumb"));
    EXPECT_TRUE(servertest::wellFormedXml(board + QStringLiteral("objects.xml")));
}

TEST_F(PosterTest, ABoardTheTeacherRemovedGoesOnlyOnceHeAgrees)
{
    const QString work = publishedWithAnasBoard();
    const QString anaBefore = readText(work + QStringLiteral("ana/objects.xml"));
    // Ana leaves the class; Luis's board holds nothing of his, so it is not named.
    testsupport::writeFile(useUsersFolder() + QStringLiteral("/aula.php"),
                           userList({{"luis", "Luis", "p"}, {"marta", "Marta", "p"}}, 0).toUtf8());
    // Publishes through the activity's own operation, with one answer for each question in the
    // order they come, and gives back all that was asked. The result is a copy, so it can be read
    // after the script has gone.
    const auto publishAnswering = [&](std::initializer_list<bool> answers) {
        testsupport::DialogScript script;
        for (bool answer : answers)
            script->answerConfirm(answer);
        shell::OperationsOf(*shell::FindActivityType(QStringLiteral("POSTER")))
            .generatePages(*m_editor, shell::PublishMode::Folder, false);
        return script->asked();
    };
    // The message has "xxx" where the names go. Only ana stands there: luis is still in the class,
    // and marta has no board yet.
    const QString dropping = shell::UiText(QStringLiteral("PerdeResultados"))
                                 .replace(QStringLiteral("xxx"), QStringLiteral("ana"), Qt::CaseInsensitive);

    // After a no to the first question the second one, about replacing the site, is not asked.
    auto asked = publishAnswering({false});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().text, dropping);
    EXPECT_EQ(readText(work + QStringLiteral("ana/objects.xml")), anaBefore) << "a no changes nothing";
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("marta")));

    asked = publishAnswering({true, true});
    // At least two, because messages that are not questions, such as the one that ends a
    // publication, are recorded as well.
    ASSERT_GE(asked.size(), 2);
    EXPECT_EQ(asked.first().text, dropping);
    // The loss of a board is asked about first, then the replacing of the site, so both answers
    // are in before anything is removed.
    EXPECT_EQ(asked.at(1).text, testsupport::ReplacingQuestion(work + QStringLiteral("../.."), true));
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("ana")));
    // The audience tab is not opened again after the new user list is written, and marta gets her
    // board all the same.
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("marta/objects.xml")));
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("luis/objects.xml")));
}

} // namespace
