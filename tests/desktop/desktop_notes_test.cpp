// The desktop's notes tool as the generator writes it: which files each
// option gives, the calendar's stylesheet from the notes tab, the month and
// day names of each interface language and the author's texts in the script.
#include "../server/usuarios/users_fixture.h"
#include "desktop/desktop_editor.h"
#include "desktop/desktop_notes.h"
#include "desktop/desktop_site.h"
#include "shell/language.h"
#include "shell/product.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace {

using servertest::readText;

// Drives one desktop editor window per test. A test sets the window's fields by name, then either
// asks the generator for the stylesheet or script as text, or publishes the whole desktop into a
// folder and reads the files back. The window keeps its settings between calls within a test, so
// later checks build on earlier ones.
class DesktopNotesTest : public servertest::ServerFixture
{
protected:
    // The window is destroyed before the base fixture tears down. Left to the member's own
    // destructor it would outlive that teardown, since members die only after TearDown has run.
    void TearDown() override
    {
        m_desktop.reset();
        ServerFixture::TearDown();
    }
    // Creates the window on first use, so a test can prepare its surroundings before the first
    // call. The reference holds until TearDown.
    desktop::TDesktopW &desk()
    {
        if (!m_desktop)
            m_desktop = std::make_unique<desktop::TDesktopW>();
        return *m_desktop;
    }
    void box(const char *name, bool on) { desk().find<QCheckBox>(QString::fromLatin1(name))->setChecked(on); }
    // A web font of the installation with files of the given extensions.
    void font(const QString &name, std::initializer_list<const char *> extensions)
    {
        const QString folder = shell::ProgramFolder + QStringLiteral("Arquivos/woff/") + name;
        QDir().mkpath(folder);
        for (const char *extension : extensions) {
            // Opening for writing is enough to create an empty file: "Dia" with ".eot" gives
            // Dia/Dia.eot. A failed ASSERT leaves only this helper, and the calling test goes on.
            QFile file(folder + QLatin1Char('/') + name + QString::fromLatin1(extension));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // The desktop of the fixture's class, published as out("pub/<name>").
    QString publish(const QString &name, bool notes)
    {
        // The users site is published and linked once per test; a second publish reuses it and
        // changes only the name and the notes option.
        if (!m_linked) {
            fillClass();
            const QString site = publishUsers(QStringLiteral("aula"), out(QStringLiteral("sites")));
            desk().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(site);
            desk().find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(testsupport::ExistingFolder(out(QStringLiteral("pub"))));
            m_linked = true;
        }
        setText(desk(), "Iniciais", name);
        box("haiAxenda", notes);
        // Has to exist before the generation starts, because the error dialogs checked afterwards
        // are read from it.
        testsupport::DialogScript script;
        desktop::GeneratePages(desk(), shell::PublishMode::Folder);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function giving a
        // QString can't do.
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return out(QStringLiteral("pub/")) + name + QLatin1Char('/');
    }

    std::unique_ptr<desktop::TDesktopW> m_desktop;
    // True once the window points at the users site; GoogleTest builds a new fixture for each
    // test, so it starts false every time.
    bool m_linked = false;
};

TEST_F(DesktopNotesTest, TheNotesPageComesWithTheOptionTheCalendarFilesAlways)
{
    for (const bool notes : {false, true}) {
        // Both passes use the same window, so the second also shows that the option takes effect
        // on a window that has already published. The two names keep the results in separate
        // folders.
        const QString root = publish(notes ? QStringLiteral("con") : QStringLiteral("sen"), notes);
        // isDir() is false for a path that doesn't exist, so one comparison covers presence with
        // the option and absence without it.
        EXPECT_EQ(QFileInfo(root + QStringLiteral("notes")).isDir(), notes);
        EXPECT_EQ(QFileInfo(root + QStringLiteral("php/plexonNotes.php")).isFile(), notes);
        for (const char *file : {"php/plexonNotesXML.php", "css/plexonnotes.css", "js/plexonnotes.js"})
            EXPECT_TRUE(QFileInfo(root + QString::fromLatin1(file)).isFile()) << file;
        EXPECT_EQ(servertest::phpLintFailures(root + QStringLiteral("php")), QStringList());
        for (const char *script : {"js/plexonnotes.js", "js/plexonDesktop.js"}) {
            // With --check Node only parses the script, so the browser objects it uses needn't
            // exist.
            const auto run = testsupport::RunNode({QStringLiteral("--check"), root + QString::fromLatin1(script)});
            EXPECT_EQ(run.exitCode, 0) << script << run.errors.toStdString();
        }
        // The desktop asks for the day's notes at start only with the notes tool.
        EXPECT_EQ(readText(root + QStringLiteral("js/plexonDesktop.js")).contains(QStringLiteral("loadInitialNotes()")),
                  notes);
    }
    const QString page = readText(out(QStringLiteral("pub/con/php/plexonNotes.php")));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<?php\n//PlexonDesktop\n//") + shell::CreditLine + QLatin1Char('\n')));
    EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"en\">")));
    EXPECT_TRUE(page.trimmed().endsWith(QStringLiteral("</html>")));
}

TEST_F(DesktopNotesTest, ANewDesktopsNotesStylesheetIsTheGoldenOne)
{
    const QString sheet = desktop::NotesStylesheet(desk());
    // Compares the whole sheet; the fragments below pin the rules that depend on the margins, so a
    // failure there points at the calculation.
    testsupport::ExpectGolden(QStringLiteral("plexonnotes.default.css"), sheet.toUtf8());
    // The desktop's margins: 10 left and right, 10 above and 45 below by default.
    for (const char *rule : {"top:58px;", "width:calc(100% - 30px);height:calc(100% - 155px);",
                             "#footerNotes{position:absolute;top:calc(100% - 120px);"})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(rule))) << rule;
}

TEST_F(DesktopNotesTest, TheNotesTabReachesItsRules)
{
    // Without the background option, no background whatever the other fields hold.
    setText(desk(), "EditFondoNote", QStringLiteral("/x/papel.png"));
    desk().SelectToggle("Ima_degradadoLineal1");
    // The margin directly after the brace shows that no background declaration opens the rule; the
    // next check looks for the image anywhere in the sheet.
    EXPECT_TRUE(desktop::NotesStylesheet(desk()).contains(QStringLiteral("#notesDay{margin:")));
    EXPECT_FALSE(desktop::NotesStylesheet(desk()).contains(QStringLiteral("papel")));

    // The image and gradient chosen above are still in the window, and this option alone brings
    // them into the sheet.
    box("HaiFondoNotes", true);
    box("SombraNote", true);
    box("boldFonteData", true);
    desk().find<formkit::ColorButton>(QStringLiteral("cFondoCabe2"))->setButtonColor(0x0000FF);
    // Colours are numbers with red in the lowest byte: 0x102030 is red 0x30, green 0x20, blue
    // 0x10, hence #302010 and rgba(48,32,16,0.5) below. Likewise 0x0000FF becomes #FF0000.
    desk().find<formkit::ColorButton>(QStringLiteral("colorCalendar"))->setButtonColor(0x102030);
    // The calendar's expected top of 78px is this 30 plus 48; the default margin of 10 plus 48
    // gives the 58px of the default sheet.
    desk().find<QSpinBox>(QStringLiteral("marSu"))->setValue(30);
    font(QStringLiteral("Dia"), {".eot", ".woff"});
    // The "[woff]_" prefix selects an installed web font: the rule then uses the family fData,
    // with an @font-face listing just the two files created above. The blanks around the name
    // don't reach the paths.
    setText(desk(), "FonteData", QStringLiteral("[woff]_ Dia "));
    setText(desk(), "FonteNota", QStringLiteral("Georgia, serif"));
    QString sheet = desktop::NotesStylesheet(desk());
    for (const char *rule :
         {"#notesDay{background:linear-gradient(to bottom,#FF0000,", "background-image:url(\"../media/papel.png\");",
          "#calendarClick{width:250px;height:auto;font-family:'Arial, Helvetica, sans-serif';margin:6px;position:fixed;"
          "top:78px;",
          "background-color:rgba(48,32,16,0.5);", ".activeDay:hover{background-color:#302010;",
          "#headerDayDate{font-weight:bold;font-family:fData;",
          "@font-face { font-family: \"fData\";\nsrc: url(\"fonts/Dia/Dia.eot\");\nsrc: url(\"fonts/Dia/Dia.eot?#iefix\") "
          "format(\"embedded-opentype\"), url(\"fonts/Dia/Dia.woff\") format(\"woff\");\n",
          ".note{box-shadow:6px 10px 4px -2px rgba(92,92,92,0.47);font-family:Georgia, serif;"})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(rule))) << rule;
    // Georgia has no prefix, so it goes into the rule as typed and no font face is declared for
    // it.
    EXPECT_FALSE(sheet.contains(QStringLiteral("fNota")));
    // Without the gradient the same colour becomes a plain background-color, and the image stays.
    desk().SelectToggle("Ima_degradadoNon1");
    sheet = desktop::NotesStylesheet(desk());
    EXPECT_TRUE(sheet.contains(QStringLiteral("#notesDay{background-color:#FF0000;background-image:")));
}

TEST_F(DesktopNotesTest, TheCalendarNamesFollowTheInterfaceLanguage)
{
    // Expected names, joined by blanks. Full day names start on Sunday but initials start on
    // Monday, so index 0 is "Sunday" in one list and "Mo" in the other.
    const struct
    {
        const char *letter;
        const char *months;
        const char *days;
        const char *initials;
    } cases[] = {
        {"I", "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec",
         "Sunday Monday Tuesday Wednesday Thursday Friday Saturday", "Mo Tu We Th Fr Sa Su"},
        {"G", "Xan Feb Mar Abr Mai Xuñ Xul Ago Set Out Nov Dec", "Domingo Luns Martes Mércores Xoves Venres Sábado",
         "L M Mé X V S D"},
        {"C", "Ene Feb Mar Abr May Jun Jul Ago Sep Oct Nov Dic",
         "Domingo Lunes Martes Miércoles Jueves Viernes Sábado", "L Ma Mi J V S D"},
        {"S", "Chi Feb Mar Abr May Chn Chl Ago Set Oct Nov Avi",
         "Domingo Luns Martes Mierques Chueves Viernes Sabado", "L Ma Mi Ch V S D"},
        {"T", "Xin Feb Mar Abr May Xun Xnt Ago Set Och Pay Avi",
         "Domingu Llunes Martes Miércoles Xueves Vienres Sábadu", "L M Mi X V S D"},
        {"L", "Gen Feb Mar Apr Mag Giu Lug Ago Set Ott Nov Dic",
         "Domenica Lunedì Martedì Mercoledì Giovedì Venerdì Sabato", "L Ma Me G V S D"},
        {"A", "Gen Feb Mar Abr Mai Jun Jul Ago Set Oct Nov Des",
         "Diumenge Diluns Dimarts Dimecres Dijous Divendres Dissabte", "Dl Dt Dc Dj Dv Ds Dg"},
        {"E", "Urt Ots Mar Api Mai Eka Uzt Abu Ira Urr Aza Abe",
         "Igandea Astelehena Asteartea Asteazkena Osteguna Ostirala Larunbata", "Al Ar Az Og Ol Lr Ig"},
        {"P", "Jan Fev Mar Abr Mai Jun Jul Ago Set Out Nov Dez",
         "Domingo Segunda-feira Terça-feira Quarta-feira Quinta-feira Sexta-feira Sábado", "S T Q Q S S D"},
        {"B", "Jan Fev Mar Abr Mai Jun Jul Ago Set Out Nov Dez",
         "Domingo Segunda-feira Terça-feira Quarta-feira Quinta-feira Sexta-feira Sábado", "S T Q Q S S D"},
        {"R", "Янв Фев Мар Апр Май Июн Июл Авг Сен Окт Ноя Дек",
         "Воскресенье Понедельник Вторник Среда Четверг Пятница Суббота", "Пн Вт Ср Чт Пт Сб Вс"},
        {"U", "Ian Feb Mar Apr Poa Iun Iul Aug Sep Oct Noi Dec", "Duminica Luni Marti Miercuri Joi Vineri Sâmbata",
         "L Ma Mi J V S D"},
        {"F", "jan fev mar avr mai jui jui aou sep oct nov dec",
         "Dimanche Lundi Mardi Mercredi Jeudi Vendredi Samedi", "L Ma Me J V S D"},
    };
    for (const auto &language : cases) {
        // The names are looked up for the language current at the time of the call, so it is set
        // before each lookup.
        shell::SetCurrentLanguage(QString::fromLatin1(language.letter));
        const desktop::NoteNames names = desktop::NoteNamesOfLanguage();
        EXPECT_EQ(names.months.join(QLatin1Char(' ')), QString::fromUtf8(language.months)) << language.letter;
        EXPECT_EQ(names.days.join(QLatin1Char(' ')), QString::fromUtf8(language.days)) << language.letter;
        EXPECT_EQ(names.initials.join(QLatin1Char(' ')), QString::fromUtf8(language.initials)) << language.letter;
    }
    // The loop ends on "F", so the language is set again before the script is generated.
    shell::SetCurrentLanguage(QStringLiteral("E"));
    EXPECT_TRUE(desktop::NotesScript(desk()).contains(
        QStringLiteral("\nvar nameMonths=[\"Urt\",\"Ots\",\"Mar\",\"Api\",\"Mai\",\"Eka\",\"Uzt\",\"Abu\",\"Ira\",\"Urr\","
                       "\"Aza\",\"Abe\"];var nameDays=[\"Igandea\",")));
    EXPECT_TRUE(desktop::NotesScript(desk()).contains(
        QStringLiteral("var nameInitials=[\"Al\",\"Ar\",\"Az\",\"Og\",\"Ol\",\"Lr\",\"Ig\"];")));
}

TEST_F(DesktopNotesTest, TheAuthorsTextsReachTheCalendarScriptSafely)
{
    // Double quotes, a line break and an apostrophe can each end or break a JavaScript string
    // literal, and a closing script tag can end an inline script.
    setText(desk(), "Edit27", QStringLiteral("Borrar \"a\" </script>\n'b'"));
    // U+2028 is a line separator, which older JavaScript engines reject inside a string literal.
    setText(desk(), "itemNota3", QStringLiteral("Á toda\u2028a clase"));
    const QString script = desktop::NotesScript(desk());
    // Node reads the script from standard input, cuts out the nSet object and evaluates it; the
    // added parentheses make the braces an object, not a block. The dot in the pattern matches
    // neither a line break nor U+2028, so either one left raw inside the object makes the match
    // fail and the output empty.
    const testsupport::NodeRun run = testsupport::RunNode(
        {QStringLiteral("-e"),
         QStringLiteral("const s = require('fs').readFileSync(0, 'utf8'); const m = s.match(/var nSet = (\\{.*\\});/); "
                        "const o = eval('(' + m[1] + ')'); process.stdout.write(JSON.stringify([o.Edit27, o.itemNota3]));")},
        script.toUtf8());
    // JSON.stringify escapes the quotes and the line break again but leaves the tag and U+2028 as
    // they are, so this is exactly what the author typed.
    EXPECT_EQ(run.output, QStringLiteral("[\"Borrar \\\"a\\\" </script>\\n'b'\",\"Á toda\u2028a clase\"]"))
        << run.errors.toStdString();
}

} // namespace
