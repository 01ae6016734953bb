// The users site editor: numbering of the tables, the references of the
// pupil records through deletes, the filtered pupils grid, refusals, and a
// project that comes back with every value.

#include "formkit/guard.h"
#include "project/project_host.h"
#include "project/project_opener.h"
#include "project/project_writer.h"
#include "shell/activity_types.h"
#include "shell/author_changes.h"
#include "shell/statement_frame.h"
#include "support/readability.h"
#include "support/typing.h"
#include "users_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using testsupport::Ask;
using testsupport::DialogScript;

namespace {

// Checks the users editor by filling a small class and comparing whole tables before and after
// each action. The pupils' records are in GridUnions, which refers to course, group and teacher by
// row number, 0 for none; GridAlumnos is a view of them that shows names and can be filtered. Most
// steps call the editor's handlers directly, others click buttons or send keys where the event
// itself matters. shell::ProjectSaved is shared state, so the tests set it to 1 just before the
// action whose effect they read. A DialogScript has to exist before the action that asks or
// refuses, since it gives the answers and collects the texts.
class UsuariosEditorTest : public servertest::ServerFixture
{
public:
    // Column c of rows 1..n of a grid, "|"-joined per row.
    QStringList rows(const char *name, int columns)
    {
        QStringList out;
        auto &table = grid(name);
        // Row 0 holds the headings.
        for (int row = 1; row < table.rowCount(); ++row) {
            QStringList cells;
            bool any = false;
            for (int col = 0; col < columns; ++col) {
                cells << table.cell(col, row);
                // A row with nothing in the columns asked for is left out, so spare blank rows
                // don't disturb the comparisons.
                any = any || !table.cell(col, row).isEmpty();
            }
            if (any)
                out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Makes the row current and no more. To load it into the edit group, the tests call the grid's
    // MouseUp handler afterwards.
    void select(const char *gridName, int row) { grid(gridName).setCurrentCell(row, 0); }
};

TEST_F(UsuariosEditorTest, EntriesAreNumberedByRowAndPupilsShowTheirReferencesByName)
{
    fillClass();
    // Four columns: number, name, login and password. The identity, drawn anew for each user, lies
    // beyond them and can't be written down as an expected value.
    EXPECT_EQ(rows("GridProfes", 4),
              (QStringList{"1|Luis Pena|luis|lu1s", "2|Marta Souto|marta|m4rta"}));
    EXPECT_EQ(rows("GridCursos", 2), (QStringList{"1|1A", "2|2B"}));
    // The last three numbers are the rows of course, group and teacher: Carla's 1, 0, 2 mean 1A,
    // no group and Marta Souto, as the view below spells out.
    EXPECT_EQ(rows("GridUnions", 7),
              (QStringList{"1|Ana Díaz|Ana|an4pass|1|1|1", "2|Berto Gil|berto|b3rto|2|0|0",
                           "3|Carla Vidal|carla|c4rla|1|0|2"}));
    EXPECT_EQ(rows("GridAlumnos", 7),
              (QStringList{"1|Ana Díaz|Ana|an4pass|1A|G1|Luis Pena", "2|Berto Gil|berto|b3rto|2B||",
                           "3|Carla Vidal|carla|c4rla|1A||Marta Souto"}));
    // Entering a pupil keeps the lists' choice for the next one, empties the texts.
    EXPECT_EQ(list("cCursoEdit").currentIndex(), 1);
    EXPECT_EQ(users().find<QLineEdit>(QStringLiteral("NomeUsuAlumnos"))->text(), QString());
}

TEST_F(UsuariosEditorTest, DeletingAReferenceRenumbersTheTableAndEveryPupilRecord)
{
    fillClass();
    addCourse(QStringLiteral("3C"));
    // Course 3, group 1, teacher 2. Her course lies after the one deleted first, so its number has
    // to go down while she stays in 3C.
    addPupil(QStringLiteral("Dora"), QStringLiteral("dora"), QStringLiteral("d"), 3, 1, 2);
    // The cases run one after another on the same form, so each expects what the one before left.
    // Deleting course 1 turns a reference of 1 into 0, 2 into 1 and 3 into 2; deleting teacher 1
    // does the same to the last column. Deleting pupil 2 moves the later records up and leaves
    // their references alone.
    const struct
    {
        const char *grid;
        int row;
        const char *remove; // the delete button
        QStringList table;
        // GridUnions after the delete, whichever grid the row was deleted from.
        QStringList records;
    } cases[] = {
        {"GridCursos",
         1,
         "SpeedButton12",
         {"1|2B", "2|3C"},
         {"1|Ana Díaz|Ana|an4pass|0|1|1", "2|Berto Gil|berto|b3rto|1|0|0",
          "3|Carla Vidal|carla|c4rla|0|0|2", "4|Dora|dora|d|2|1|2"}},
        {"GridProfes",
         1,
         "PalabraBorrar",
         {"1|Marta Souto|marta|m4rta"},
         {"1|Ana Díaz|Ana|an4pass|0|1|0", "2|Berto Gil|berto|b3rto|1|0|0",
          "3|Carla Vidal|carla|c4rla|0|0|1", "4|Dora|dora|d|2|1|1"}},
        {"GridAlumnos",
         2,
         "SpeedButton5",
         {"1|Ana Díaz|Ana|an4pass||G1|", "2|Carla Vidal|carla|c4rla|||Marta Souto",
          "3|Dora|dora|d|3C|G1|Marta Souto"},
         {"1|Ana Díaz|Ana|an4pass|0|1|0", "2|Carla Vidal|carla|c4rla|0|0|1",
          "3|Dora|dora|d|2|1|1"}},
    };
    for (const auto &c : cases) {
        select(c.grid, c.row);
        DialogScript script;
        script->answerYes();
        // Set to saved first, so that the 0 read below can only come from this delete.
        shell::ProjectSaved = 1;
        users().find<QAbstractButton>(QString::fromLatin1(c.remove))->click();
        // As many columns as the expected rows have: a course has number and name, a teacher also
        // login and password, a pupil three references more.
        const int columns = QByteArray(c.grid) == "GridCursos"   ? 2
                            : QByteArray(c.grid) == "GridProfes" ? 4
                                                                 : 7;
        EXPECT_EQ(rows(c.grid, columns), c.table) << c.grid;
        EXPECT_EQ(rows("GridUnions", 7), c.records) << c.grid;
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    // A "No" changes nothing.
    select("GridCursos", 1);
    // A new script, so its texts hold this one question. Row 1 is 2B by now, since 1A was deleted
    // above, and the question has to name it.
    DialogScript script;
    script->answerNo();
    shell::ProjectSaved = 1;
    users().find<QAbstractButton>(QStringLiteral("SpeedButton12"))->click();
    EXPECT_EQ(rows("GridCursos", 2), (QStringList{"1|2B", "2|3C"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(script->texts(Ask::Confirm),
              QStringList{shell::UiText(QStringLiteral("MBorraT")) + QStringLiteral(" 2B?")});
}

// Who a user is, whatever her login: drawn when the entry is added, kept through every edit of
// it, and another one for a login given again in a new entry.
TEST_F(UsuariosEditorTest, AUsersIdentityIsDrawnWhenSheIsAddedAndKeptThroughHerEdits)
{
    fillClass();
    const auto identity = [&](const char *name, const QString &login) {
        const int column = QByteArray(name) == "GridProfes" ? server::TeacherIdentityColumn : server::PupilIdentityColumn;
        for (int row = 1; row < grid(name).rowCount(); ++row)
            if (grid(name).cell(2, row) == login)
                return grid(name).cell(column, row);
        return QStringLiteral("<none>");
    };
    auto *coordinator = users().find<QLineEdit>(QString::fromLatin1(server::CoordinatorIdentityField));
    ASSERT_TRUE(coordinator);
    // Runs what leaving the login field runs, so that the coordinator's identity is there to be
    // read.
    handlers().Edit2Exit();
    const QString coord = coordinator->text();
    const QString luis = identity("GridProfes", QStringLiteral("luis"));
    const QString ana = identity("GridUnions", QStringLiteral("Ana"));
    const QString carla = identity("GridUnions", QStringLiteral("carla"));
    static const QRegularExpression shape(QStringLiteral("^[0-9a-f]{32}$"));
    // A set drops repeated values, so two users with the same identity would leave fewer than the
    // six expected: the coordinator, two teachers and three pupils.
    QSet<QString> all;
    for (const QString &drawn : {coord, luis, identity("GridProfes", QStringLiteral("marta")), ana,
                                 identity("GridUnions", QStringLiteral("berto")), carla}) {
        EXPECT_TRUE(shape.match(drawn).hasMatch()) << drawn.toStdString();
        all.insert(drawn);
    }
    EXPECT_EQ(all.size(), 6) << "each user has her own";

    // Edited, login and all, each keeps hers.
    setText(users(), "Edit2", QStringLiteral("xefa"));
    // The login changed but was not emptied, so the handler has to keep the identity already
    // there.
    handlers().Edit2Exit();
    EXPECT_EQ(coordinator->text(), coord);
    select("GridProfes", 1);
    // Loads row 1 into the edit group; accepting then rewrites that row instead of adding a
    // teacher.
    handlers().GridProfesMouseUp();
    setText(users(), "NomeCoProfe", QStringLiteral("Luis Pena Rei"));
    setText(users(), "NomeUsuProfe", QStringLiteral("lpena"));
    handlers().PalabraAceptarClick();
    // Found under the new login, with the identity read under the old one.
    EXPECT_EQ(identity("GridProfes", QStringLiteral("lpena")), luis);
    handlers().PageControl1Change();
    select("GridAlumnos", 1);
    handlers().GridAlumnosMouseUp();
    setText(users(), "NomeUsuAlumnos", QStringLiteral("ana.diaz"));
    handlers().SpeedButton6Click();
    EXPECT_EQ(identity("GridUnions", QStringLiteral("ana.diaz")), ana);
    // The coordinator comes first among the entries. value(0) gives a default entry if the list is
    // empty, so that case fails the comparison without a crash.
    EXPECT_EQ(server::UserEntries(users()).value(0).identity, coord);

    // carla deleted and her login given to a new pupil: someone else. The coordinator cleared
    // takes hers along.
    select("GridAlumnos", 3);
    {
        DialogScript script;
        script->answerYes();
        users().find<QAbstractButton>(QStringLiteral("SpeedButton5"))->click();
    }
    addPupil(QStringLiteral("Carlos Pino"), QStringLiteral("carla"), QStringLiteral("c4rlos"));
    EXPECT_TRUE(shape.match(identity("GridUnions", QStringLiteral("carla"))).hasMatch());
    EXPECT_NE(identity("GridUnions", QStringLiteral("carla")), carla);
    // An emptied login empties the identity too; the login typed after that, even the same "coord"
    // as at first, counts as a new person.
    setText(users(), "Edit2", QString());
    handlers().Edit2Exit();
    EXPECT_EQ(coordinator->text(), QString());
    setText(users(), "Edit2", QStringLiteral("coord"));
    handlers().Edit2Exit();
    // The shape is checked as well because an empty identity would also differ from the old one.
    EXPECT_TRUE(shape.match(coordinator->text()).hasMatch());
    EXPECT_NE(coordinator->text(), coord);
}

// A deleted entry comes back as it was, by the Undo button of its edit group or by Ctrl+Z on its
// grid: her identity (a pupil retyped would be someone else), the pupils' references to a teacher
// or course, and the logins deleted since the last publication. Never over a change made since.
TEST_F(UsuariosEditorTest, ADeletedEntryComesBackWithItsIdentityByUndo)
{
    struct Case
    {
        const char *what;
        const char *grid;
        // Row of the grid above. Carla is pupil 3, Marta teacher 2 and 2B course 2.
        int row;
        const char *remove;
        const char *undo; // the Undo button, or null for Ctrl+Z on the grid
    };
    // The teacher and the course are ones that pupils refer to: Carla has teacher 2 and Berto
    // course 2. Undoing has to bring those numbers back in the records, besides the deleted row.
    const Case cases[] = {
        {"pupil, Undo button", "GridAlumnos", 3, "SpeedButton5", "SpeedButton18"},
        {"pupil, Ctrl+Z", "GridAlumnos", 3, "SpeedButton5", nullptr},
        {"teacher, Undo button", "GridProfes", 2, "PalabraBorrar", "PalabraCancelar"},
        {"teacher, Ctrl+Z", "GridProfes", 2, "PalabraBorrar", nullptr},
        {"course, Undo button", "GridCursos", 2, "SpeedButton12", "SpeedButton16"},
    };
    // A picture of the whole state: five grids with all their columns, identities included, and
    // the field with the deleted logins. Two pictures are equal only if nothing in them differs.
    const auto entries = [&] {
        QStringList all;
        for (const char *name : {"GridProfes", "GridCursos", "GridGrupos", "GridUnions", "GridAlumnos"})
            all << rows(name, grid(name).colCount()).join(QLatin1Char('\n'));
        return all << users().find<QLineEdit>(QStringLiteral("chivataRetirados"))->text();
    };
    const auto click = [&](const char *button) { users().find<QAbstractButton>(QLatin1String(button))->click(); };
    for (const Case &c : cases) {
        // A new form for each case, so that no undo left from the one before can play a part.
        m_users.reset();
        fillClass();
        handlers().PageControl1Change();
        // Taken after filling, because the identities differ from one filling to the next.
        const QStringList before = entries();
        select(c.grid, c.row);
        {
            DialogScript script;
            script->answerYes();
            click(c.remove);
        }
        // Without a real change here, the comparison after the undo would pass even if undoing did
        // nothing.
        ASSERT_NE(entries(), before) << c.what;
        const auto undo = [&] {
            if (c.undo)
                click(c.undo);
            else
                QTest::keyClick(&grid(c.grid), Qt::Key_Z, Qt::ControlModifier);
        };
        undo();
        EXPECT_EQ(entries(), before) << c.what;
        // Nothing more to take back.
        undo();
        // The first undo has used the deletion up. A second one must neither add the entry twice
        // nor touch anything else.
        EXPECT_EQ(entries(), before) << c.what;
    }

    // A pupil added after the deletion: the deletion stays.
    m_users.reset();
    fillClass();
    handlers().PageControl1Change();
    select("GridAlumnos", 3);
    {
        DialogScript script;
        script->answerYes();
        click("SpeedButton5");
    }
    // Dora takes row 3, the one Carla left.
    addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
    const QStringList added = entries();
    // Taking the deletion back now would go over Dora's entry, so the key has to leave everything
    // as it is, with Carla's login still among the deleted ones.
    QTest::keyClick(&grid("GridAlumnos"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(entries(), added);
    EXPECT_EQ(users().find<QLineEdit>(QStringLiteral("chivataRetirados"))->text(), QStringLiteral("carla"));
}

TEST_F(UsuariosEditorTest, AnEditInProgressEndsWhenItsEntryIsDeleted)
{
    fillClass();
    select("GridProfes", 1);
    handlers().GridProfesMouseUp();
    // The row that accepting will write to, counted from 1; -1 means that accepting adds a new
    // entry.
    EXPECT_EQ(handlers().teacherRow(), 1);
    {
        DialogScript script;
        script->answerYes();
        handlers().PalabraBorrarClick();
    }
    // Marta moved into row 1; accepting now must add, not overwrite her.
    EXPECT_EQ(handlers().teacherRow(), -1);
    addTeacher(QStringLiteral("Nuno"), QStringLiteral("nuno"), QStringLiteral("n"));
    // Marta keeps row 1 and Nuno is added as row 2.
    EXPECT_EQ(rows("GridProfes", 4), (QStringList{"1|Marta Souto|marta|m4rta", "2|Nuno|nuno|n"}));
}

TEST_F(UsuariosEditorTest, FiltersCombineAndAnEditChangesThePupilShownInThatRow)
{
    fillClass();
    handlers().PageControl1Change();
    // Item 0 filters nothing, so item n is row n of the courses. The grid is then refreshed by an
    // explicit call, which the test makes after each choice set from code.
    list("cCursoFilter").setCurrentIndex(1); // 1A
    handlers().RefreshStudentsGrid();
    // The first column keeps the number of the record, 1 and 3, not the position in the filtered
    // view.
    EXPECT_EQ(rows("GridAlumnos", 3), (QStringList{"1|Ana Díaz|Ana", "3|Carla Vidal|carla"}));
    list("ComboProfeFiltro").setCurrentIndex(2); // Marta
    handlers().RefreshStudentsGrid();
    // Both filters hold at once: Ana is in 1A too, but her teacher is Luis.
    EXPECT_EQ(rows("GridAlumnos", 3), (QStringList{"3|Carla Vidal|carla"}));
    list("ComboProfeFiltro").setCurrentIndex(0);
    handlers().RefreshStudentsGrid();

    // The second row shown, with the course filter still on, is Carla, whose record is number 3.
    // The editor has to turn one number into the other.
    select("GridAlumnos", 2);
    handlers().GridAlumnosMouseUp();
    EXPECT_EQ(handlers().pupilRow(), 3);
    EXPECT_EQ(list("ComboProfeEdit").currentIndex(), 2);
    setText(users(), "NomeCoAlumnos", QStringLiteral("Carla V. Vidal"));
    handlers().SpeedButton6Click();
    EXPECT_EQ(grid("GridUnions").cell(1, 3), QStringLiteral("Carla V. Vidal"));
    // Berto is record 2. He would have been renamed if the row of the view had been taken for the
    // row of the record.
    EXPECT_EQ(grid("GridUnions").cell(1, 2), QStringLiteral("Berto Gil"));

    // A new pupil of another course is stored and leaves the filtered view.
    list("cCursoFilter").setCurrentIndex(1);
    handlers().RefreshStudentsGrid();
    setText(users(), "NomeCoAlumnos", QStringLiteral("Eva"));
    setText(users(), "NomeUsuAlumnos", QStringLiteral("eva"));
    setText(users(), "contraAlumnos", QStringLiteral("e"));
    // 2B, while the view is filtered by 1A.
    list("cCursoEdit").setCurrentIndex(2);
    handlers().SpeedButton6Click();
    EXPECT_EQ(grid("GridUnions").cell(2, 4), QStringLiteral("eva"));
    // The view lists logins too, so the lower-case text would turn up if her row were shown.
    EXPECT_FALSE(rows("GridAlumnos", 3).join(',').contains(QStringLiteral("eva")));
}

// The filters above the pupils' grid choose which pupils it shows, and the project keeps the
// pupils in their records, whatever the grid shows: the author's choice in a filter leaves the
// project saved, and an entry added while the grid is filtered marks it.
TEST_F(UsuariosEditorTest, AFilterOfThePupilsGridIsNoChangeOfTheProject)
{
    fillClass();
    // Watching has to be on before the filters are used; without it, finding the project still
    // saved would prove little.
    shell::WatchAuthorChanges(users());
    handlers().PageControl1Change();
    const QStringList all = rows("GridAlumnos", 3);
    for (const char *name : {"cCursoFilter", "cGrupoFilter", "ComboProfeFiltro"}) {
        QComboBox &filter = list(name);
        shell::ProjectSaved = 1;
        filter.setFocus();
        // The choice is made with the keyboard on the focused list, as an author makes it, not set
        // from code.
        QTest::keyClick(&filter, Qt::Key_Down);
        // Several rounds, so that work queued by the key, and work queued by that in turn, is done
        // before the grid and the flag are read.
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
        EXPECT_EQ(filter.currentIndex(), 1) << name;
        // The first item of each filter leaves out someone: 1A leaves out Berto, G1 and Luis leave
        // Ana alone.
        EXPECT_NE(rows("GridAlumnos", 3), all) << name << ": the grid shows fewer pupils";
        EXPECT_EQ(shell::ProjectSaved, 1) << name;
        // Back to item 0, so the next filter starts from the full list.
        QTest::keyClick(&filter, Qt::Key_Up);
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
        EXPECT_EQ(rows("GridAlumnos", 3), all) << name;
        EXPECT_EQ(shell::ProjectSaved, 1) << name;
    }
    list("cCursoFilter").setCurrentIndex(1);
    handlers().RefreshStudentsGrid();
    // Set after the filter is on, so that the entry accepted below is what has to clear it.
    shell::ProjectSaved = 1;
    setText(users(), "NomeCoAlumnos", QStringLiteral("Eva"));
    setText(users(), "NomeUsuAlumnos", QStringLiteral("eva"));
    setText(users(), "contraAlumnos", QStringLiteral("ev4pass"));
    QTest::mouseClick(users().find<QAbstractButton>(QStringLiteral("SpeedButton6")), Qt::LeftButton);
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    EXPECT_EQ(grid("GridUnions").cell(2, 4), QStringLiteral("eva"));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(UsuariosEditorTest, RefusalsNameTheFieldAndStoreNothing)
{
    fillClass();
    const QString required = QStringLiteral(" - ") + shell::UiText(QStringLiteral("EEtiqueta"));
    const QString repeated = shell::UiText(QStringLiteral("UsuarioRepe"));
    struct Case
    {
        const char *label;
        // Gets the fixture as its argument, so the actions in the table need no captures.
        std::function<void(UsuariosEditorTest &)> act;
        QStringList errors;
    };
    // Quotes the text of the label as it stands on the form, so the expected message follows the
    // interface language.
    const auto label = [this](const char *name) {
        return QLatin1Char('"') + users().find<QLabel>(QString::fromLatin1(name))->text() +
               QLatin1Char('"') + QStringLiteral(" - ") +
               shell::UiText(QStringLiteral("EEtiqueta"));
    };
    // Empty teacher fields are told all together, one message each in the order of the form.
    // Logins are unique across roles: a teacher can't take a pupil's, nor a pupil the
    // coordinator's. For " Profe " it is the name that is refused, after trimming, and the message
    // shows it trimmed.
    const Case cases[] = {
        {"teacher with three empty fields",
         [](UsuariosEditorTest &t) { t.addTeacher({}, {}, {}); },
         {label("Label1"), label("Label2"), label("Label3")}},
        {"teacher with a pupil's login",
         [](UsuariosEditorTest &t) { t.addTeacher("X", "carla", "p"); },
         {repeated}},
        {"teacher named like a role",
         [](UsuariosEditorTest &t) { t.addTeacher(" Profe ", "nova", "p"); },
         {QStringLiteral("Profe: ") + shell::UiText(QStringLiteral("UsuarioRol"))}},
        {"pupil with a teacher's login",
         [](UsuariosEditorTest &t) { t.addPupil("X", "luis", "p"); },
         {repeated}},
        {"pupil with the coordinator's login",
         [](UsuariosEditorTest &t) { t.addPupil("X", "coord", "p"); },
         {repeated}},
        {"pupil without a password",
         [](UsuariosEditorTest &t) { t.addPupil("X", "x", ""); },
         {shell::UiText(QStringLiteral("Contrasinal")) + required}},
        {"course of blanks",
         [](UsuariosEditorTest &t) { t.addCourse("   "); },
         {shell::UiText(QStringLiteral("NomeCurso")) + required}},
        {"course typed again", [](UsuariosEditorTest &t) { t.addCourse("1A"); }, {repeated}},
    };
    for (const Case &c : cases) {
        const QStringList before =
            rows("GridProfes", 4) + rows("GridUnions", 7) + rows("GridCursos", 2);
        // One script per case, so its list holds just the messages of that case and can be
        // compared whole.
        DialogScript script;
        c.act(*this);
        EXPECT_EQ(script->texts(Ask::Error), c.errors) << c.label;
        EXPECT_EQ(rows("GridProfes", 4) + rows("GridUnions", 7) + rows("GridCursos", 2), before)
            << c.label;
    }
    // Course and group names are what teachers and pupils read (no file is named
    // after them): kept as typed, only trimmed.
    const struct
    {
        const char *field, *button, *grid;
        // The first free row: the class has two courses and one group.
        int row;
        // " Year 5 " loses its outer blanks and keeps the inner one, which in a login would become
        // an underscore.
        const char *typed, *stored;
    } named[] = {{"NomeCurso", "SpeedButton8", "GridCursos", 3, " Year 5 ", "Year 5"},
                 {"NomeGrupo", "SpeedButton9", "GridGrupos", 2, "5 B (x)", "5 B (x)"}};
    for (const auto &n : named) {
        auto *field = users().find<QLineEdit>(QString::fromLatin1(n.field));
        field->clear();
        QTest::keyClicks(field, QString::fromUtf8(n.typed));
        users().find<QAbstractButton>(QString::fromLatin1(n.button))->click();
        EXPECT_EQ(grid(n.grid).cell(1, n.row), QString::fromUtf8(n.stored)) << n.grid;
    }
}

TEST_F(UsuariosEditorTest, LoginNamesAreSanitisedOnExitAndPasswordsKeptAsTyped)
{
    // Each character a login can't have becomes one underscore, so the length stays: "lu is!"
    // turns into "lu_is_". Passwords keep their blanks, even at the ends, and their signs and
    // accented letters, since a changed one would no longer be what the user types.
    const struct
    {
        const char *field;
        QString typed, kept;
    } cases[] = {
        {"NomeUsuProfe", QStringLiteral("lu is!"), QStringLiteral("lu_is_")},
        {"NomeUsuAlumnos", QStringLiteral("ana#1"), QStringLiteral("ana_1")},
        {"ContraProfe", QStringLiteral(" p a!ñ"), QStringLiteral(" p a!ñ")},
        {"contraAlumnos", QStringLiteral("Cl!a#v%e1(2)3 "), QStringLiteral("Cl!a#v%e1(2)3 ")},
    };
    for (const auto &c : cases) {
        auto *field = users().find<QLineEdit>(QString::fromLatin1(c.field));
        field->setText(c.typed);
        // setText() does not emit this signal. Emitting it by hand stands for leaving the field.
        Q_EMIT field->editingFinished();
        EXPECT_EQ(field->text(), c.kept) << c.field;
    }
}

TEST_F(UsuariosEditorTest, ANewSiteHeadsItsLoginBoxFromTheLanguageFiles)
{
    const QString heading = shell::UiText(QStringLiteral("UsuTituloAcceso"));
    // Were the text missing, two empty strings would compare equal below and the test would prove
    // nothing.
    ASSERT_FALSE(heading.isEmpty());
    EXPECT_EQ(users().find<QLineEdit>(QStringLiteral("Edit5"))->text(), heading);
}

TEST_F(UsuariosEditorTest, ImportButtonWaitsForATeacherACourseAndAGroup)
{
    // The button is shown or hidden when the page changes, so the handler runs again after each
    // addition, before the button is looked at.
    handlers().PageControl1Change();
    auto *import = users().find<QWidget>(QStringLiteral("bCargaArquivo"));
    // isHidden() tells the button's own state. isVisible() would also be false whenever the form
    // itself is not on screen.
    EXPECT_TRUE(import->isHidden());
    addTeacher(QStringLiteral("T"), QStringLiteral("t"), QStringLiteral("p"));
    addCourse(QStringLiteral("C"));
    handlers().PageControl1Change();
    // A teacher and a course are there, but no group yet.
    EXPECT_TRUE(import->isHidden());
    addGroup(QStringLiteral("G"));
    handlers().PageControl1Change();
    EXPECT_FALSE(import->isHidden());
    // The item for no group and the group just added.
    EXPECT_EQ(list("cGrupoFilter").count(), 2);
    EXPECT_EQ(list("cGrupoFilter").itemText(0), server::NoneItem);
}

// What is typed into an edit group and left by a click on another row of its
// table goes into its entry as its accept button would: it is there when the
// row is clicked again; a refused entry keeps its row chosen, as typed.
TEST_F(UsuariosEditorTest, AnEntryLeftByAClickOnAnotherRowKeepsWhatWasTyped)
{
    fillClass();
    // The mouse clicks below need rows that are laid out on screen, and the active window is the
    // one whose fields get and lose the focus.
    users().resize(1280, 800);
    users().show();
    QApplication::setActiveWindow(&users());
    handlers().PageControl1Change();
    const auto clickRow = [&](const char *name, int row) {
        formkit::StringGrid &table = grid(name);
        // Climbs from the table to the form and opens each tab page on the way. A page's parent is
        // the stack inside the tab widget, so the tab widget is its grandparent.
        for (QWidget *page = &table; page; page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(
                    page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
                tabs->setCurrentWidget(page);
        // The row's rectangle is right only once the page just opened has been laid out.
        testsupport::SettleLayouts();
        // visualRect() is in the coordinates of the viewport, so the click goes there and not to
        // the table itself.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(row, 1)).center());
        QCoreApplication::processEvents();
    };
    const struct
    {
        const char *grid, *field; // the table and the field typed into
        int column;               // where the field's value is stored
        // Pupils are clicked in GridAlumnos but stored in GridUnions; for the others it is the
        // same table.
        const char *stored;       // the table that stores it
        int storedRow;
        QString typed;
    } cases[] = {
        {"GridProfes", "NomeCoProfe", 1, "GridProfes", 1, QStringLiteral("Luisa Pena")},
        {"GridCursos", "NomeCurso", 1, "GridCursos", 1, QStringLiteral("1C")},
        {"GridGrupos", "NomeGrupo", 1, "GridGrupos", 1, QStringLiteral("G2")},
        {"GridAlumnos", "NomeCoAlumnos", 1, "GridUnions", 1, QStringLiteral("Anabel Diaz")},
    };
    for (const auto &c : cases) {
        clickRow(c.grid, 1);
        const QString was = grid(c.stored).cell(c.column, c.storedRow);
        // The field has to show the entry of row 1 before typing; otherwise the text would go into
        // some other entry.
        ASSERT_EQ(users().find<QLineEdit>(QString::fromLatin1(c.field))->text(), was) << c.grid;
        testsupport::TypeIntoField(users(), c.field, c.typed);
        clickRow(c.grid, 2);
        EXPECT_EQ(grid(c.stored).cell(c.column, c.storedRow), c.typed) << c.grid;
        EXPECT_NE(users().find<QLineEdit>(QString::fromLatin1(c.field))->text(), c.typed)
            << c.grid << ": the clicked row's own entry";
        // Coming back loads the entry again, so the field now shows what was stored and not what
        // was left in it.
        clickRow(c.grid, 1);
        EXPECT_EQ(users().find<QLineEdit>(QString::fromLatin1(c.field))->text(), c.typed) << c.grid;
    }
    // The view shows the new name too, besides the record checked in the loop.
    EXPECT_EQ(grid("GridAlumnos").cell(1, 1), QStringLiteral("Anabel Diaz"));

    // A course named as another is refused: its row stays chosen with the name typed.
    DialogScript script;
    // Course 1 is called 1C since the loop above, and 2B is the name of course 2.
    clickRow("GridCursos", 1);
    testsupport::TypeIntoField(users(), "NomeCurso", QStringLiteral("2B"));
    clickRow("GridCursos", 2);
    EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("UsuarioRepe"))});
    // The click went to row 2, so the refusal has to bring the choice back to row 1, where the
    // typed name can still be corrected.
    EXPECT_EQ(grid("GridCursos").currentRow(), 1);
    EXPECT_EQ(users().find<QLineEdit>(QStringLiteral("NomeCurso"))->text(), QStringLiteral("2B"));
    // The stored name is untouched by the refused one.
    EXPECT_EQ(grid("GridCursos").cell(1, 1), QStringLiteral("1C"));
}

TEST_F(UsuariosEditorTest, ASavedProjectComesBackWithEveryValue)
{
    fillClass();
    // Quotes, accents and signs such as #, @, braces and % have to come through the project file
    // unchanged. The values after this one cover other kinds of control: a number, a tick, a grid
    // cell and a memo.
    setText(users(), "Tit", QStringLiteral("Entrada #1 @ {aula} 100%"));
    setText(users(), "Edit9", QStringLiteral("Non \"é\" así"));
    users().find<QSpinBox>(QStringLiteral("PantaX"))->setValue(420);
    users().find<QCheckBox>(QStringLiteral("TitSombra"))->setChecked(false);
    // Written straight into the table, past the course's edit group, so the view of the pupils is
    // refreshed by hand to show Berto's course under its new name before the grids are compared.
    grid("GridCursos").setCell(1, 2, QStringLiteral("2#B@}"));
    handlers().RefreshStudentsGrid();
    users()
        .find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->RichEnunciado->setPlainText(QStringLiteral("Benvidos"));

    QPointer<formkit::Form> opened;
    project::ProjectHost host;
    QString status;
    host.statusText = [&] { return status; };
    host.setStatusText = [&](const QString &text) { status = text; };
    // Opening builds the second form here. The first stays alive in the fixture, so the two can be
    // compared side by side.
    host.replaceEditor = [&](const shell::TypeDescriptor &type) {
        delete opened.data();
        opened = shell::OperationsOf(type).createEditor();
        shell::CurrentActivityType = type.codeText();
        return opened.data();
    };
    project::SetHost(host);
    const QString path = out(QStringLiteral("usuarios.plx"));
    {
        DialogScript script;
        // Names the file before the save asks for it.
        script->answerFile(path, QStringLiteral("Gravar"));
        shell::CurrentActivityType = QStringLiteral("USUARIOS");
        shell::OperationsOf(*shell::FindActivityType(QStringLiteral("USUARIOS")))
            .saveProjectMedia(users(), QString());
    }
    ASSERT_TRUE(QFileInfo(path).isFile());
    // (Saved, the project has an identity of its own.)
    EXPECT_FALSE(users().find<QLineEdit>(QStringLiteral("chivataProxecto"))->text().isEmpty());
    // Read after the save, so that the project's identity checked above is among the texts
    // compared.
    std::map<QString, QString> before;
    for (const auto &component : users().components())
        if (auto *edit = component.as<QLineEdit>())
            before[component.name] = edit->text();
    {
        DialogScript script;
        project::OpenProject(path);
        // An empty list: the project opens without a single error message.
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
    ASSERT_TRUE(opened);
    for (const char *name :
         {"GridProfes", "GridCursos", "GridGrupos", "GridUnions", "GridAlumnos"}) {
        auto *a = users().find<formkit::StringGrid>(QString::fromLatin1(name));
        auto *b = opened->find<formkit::StringGrid>(QString::fromLatin1(name));
        // Goes through all the columns of the first form, so the identities of the users are
        // compared as well.
        for (int row = 1; row < a->rowCount(); ++row)
            for (int col = 0; col < a->colCount(); ++col)
                EXPECT_EQ(b->cell(col, row), a->cell(col, row)) << name << " " << col << "," << row;
    }
    for (const auto &[name, text] : before)
        EXPECT_EQ(opened->find<QLineEdit>(name)->text(), text) << name.toStdString();
    EXPECT_EQ(opened->find<QSpinBox>(QStringLiteral("PantaX"))->value(), 420);
    EXPECT_FALSE(opened->find<QCheckBox>(QStringLiteral("TitSombra"))->isChecked());
    EXPECT_EQ(opened->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
                  ->RichEnunciado->toPlainText(),
              QStringLiteral("Benvidos"));
    // This form was not handed to the fixture, so the test deletes it itself.
    delete opened.data();
    // The host's functions refer to local variables of this test, so they are dropped before those
    // go out of scope.
    project::SetHost({});
    // Shared by the whole program; cleared so that it doesn't reach the next test.
    shell::CurrentActivityType.clear();
}

} // namespace
