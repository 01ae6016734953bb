/*
 * Builds the form on which the coordinator, teachers, courses, groups and pupils of a users site
 * are kept, and handles what is done there. CreateUsuariosEditor makes the widgets by name and
 * wires them to one UsuariosEditor, whose methods find them again by name. Typed fields pass
 * through a store method that checks first and writes last; pupils go to the hidden GridUnions,
 * and GridAlumnos is a filtered view of it. Entries are numbered by row, and pupils refer to
 * teachers, courses and groups by that number, so a deletion renumbers and compacts. The m_...Row
 * members name the entry being edited, -1 for a new one.
 */
#include "usuarios_editor.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "server/frame/editor_rows.h"
#include "server/frame/kept_names.h"
#include "server/frame/server_frame.h"
#include "server/usuarios/users_site.h"
#include "shell/activity_types.h"
#include "shell/author_changes.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/item_form.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/settings.h"
#include "shell/statement_frame.h"
#include "user_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <utility>

namespace server {

namespace {

using formkit::Kind;
using users::highestNumber;
using users::ui;

// Null when the form has no line edit of that name. Many handlers use the result without a test,
// relying on buildUsersTab or buildLookTab having made the field under exactly this name, so a
// name changed in one place only fails at run time.
QLineEdit *edit(formkit::Form &form, const char *name)
{
    return form.find<QLineEdit>(QString::fromLatin1(name));
}

// As edit, for the drop-down lists. The callers test for null here: a missing list is passed over,
// or stored as 0, no choice.
QComboBox *combo(formkit::Form &form, const char *name)
{
    return form.find<QComboBox>(QString::fromLatin1(name));
}

void error(const QString &text)
{
    formkit::dialogs().error(text);
}

// Blanks the hidden columns too, so that no identity stays behind in the freed row for the next
// entry that lands there. The row itself remains; closing the gap is left to CompactGridRows.
void clearRow(formkit::StringGrid &grid, int row)
{
    for (int col = 0; col < grid.colCount(); ++col)
        grid.setCell(col, row, QString());
}

// A user's identity, drawn when the entry is added: editing it later, its login included, keeps
// it, and a login given again in a new entry is another person.
void giveIdentity(formkit::StringGrid &grid, int column, int row)
{
    // Only an empty cell is filled, so this can run on every accept: an entry from a list without
    // identities gains one at its first edit and keeps it from then on.
    if (grid.cell(column, row).isEmpty())
        grid.setCell(column, row, UserIdentity());
}

// Cells are not edited in place: an entry changes only through its edit group and the checks
// there, and a click picks the whole row. The row count includes row 0, so 100 rows hold 99
// entries. Without a heading (GridUnions) row 0 is still no entry, as the loops over entries begin
// at row 1.
formkit::StringGrid *makeGrid(formkit::Form &form, const char *name, QWidget *parent, int cols,
                              int rows, bool heading)
{
    auto *grid = form.add<formkit::StringGrid>(QString::fromLatin1(name), Kind::StringGrid, parent);
    grid->setColCount(cols);
    grid->setRowCount(rows);
    grid->setFixedCols(0);
    grid->setFixedRows(heading ? 1 : 0);
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

// A maxLength of 0 sets no limit. Logins and passwords use that, so that text over the rule stays
// visible and is refused by lengthRule.
QLineEdit *makeEdit(formkit::Form &form, const char *name, QWidget *parent, int maxLength = 0,
                    const QString &initial = {})
{
    auto *line = form.add<QLineEdit>(QString::fromLatin1(name), Kind::Edit, parent, initial);
    if (maxLength > 0)
        line->setMaxLength(maxLength);
    return line;
}

formkit::SpeedButton *makeButton(formkit::Form &form, const char *name, QWidget *parent,
                                 const QString &caption)
{
    auto *button =
        form.add<formkit::SpeedButton>(QString::fromLatin1(name), Kind::SpeedButton, parent);
    button->setText(caption);
    return button;
}

// The six course, group and teacher lists are rebuilt from the grids; their
// items do not exist while a project is restored, so they are not stored.
QComboBox *makeList(formkit::Form &form, const char *name, QWidget *parent)
{
    auto *list = form.add<QComboBox>(QString::fromLatin1(name), Kind::Other, parent);
    // Item 0 stands for no choice. The names follow in row order, so the index of an item equals
    // the number of its entry, and that index is what a pupil's record stores.
    list->addItem(NoneItem);
    list->setCurrentIndex(0);
    return list;
}


// Rewrites the field's own text on leaving it, so that the login shown is the one that will be
// stored.
void sanitiseOnExit(formkit::Form &form, QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::editingFinished, &form,
                     [field] { field->setText(shell::SanitizeFileName(field->text())); });
}

// The rule a login or password breaks by its length ("" when none): a value
// is never cut, so that the one published is the one the teacher typed.
QString lengthRule(const QLineEdit *field, bool login)
{
    const int most = login ? MaxLoginLength : MaxPasswordLength;
    // Counts code points and not QChars: a character outside the basic plane is two QChars but one
    // here, so a password of 64 such characters (128 QChars) still fits.
    if (field->text().toUcs4().size() <= most)
        return {};
    return ui(login ? "NomeUsu" : "Contrasinal") + QStringLiteral(": ") + ui("ServTextoLongo") +
           QLatin1Char(' ') + QString::number(most);
}

// True, after saying the rule and giving the field the focus, when a login or
// password breaks a rule by its length.
bool toldLengthRule(QLineEdit *field, bool login)
{
    const QString rule = lengthRule(field, login);
    if (rule.isEmpty())
        return false;
    error(rule);
    field->setFocus();
    return true;
}

// Says the rule a login or password breaks as soon as it is entered.
void checkLengthOnExit(formkit::Form &form, QLineEdit *field, bool login)
{
    // This only tells; the text stays as typed. For teachers and pupils the same rule is asked
    // again on storing, through entryFits, so a message that was ignored here does not let the
    // value into a grid.
    QObject::connect(field, &QLineEdit::editingFinished, &form, [field, login] {
        formkit::guarded([&] { toldLengthRule(field, login); });
    });
}

// The message for login, which repeats the login already listed.
QString repeatedMessage(const QString &login, const QString &listed)
{
    // When only the letter case differs, the listed spelling is added, since the typed one is not
    // found in the grid: typing Ana with ana listed gives "Ana: ... (ana)", typing ana gives the
    // plain message.
    if (listed == login)
        return ui("UsuarioRepe");
    return login + QStringLiteral(": ") + ui("UsuarioRepe") + QStringLiteral(" (") + listed +
           QLatin1Char(')');
}

} // namespace

UsuariosEditor::UsuariosEditor(formkit::Form &form)
    : QObject(&form)
    , m_form(form)
{
    // The form, as QObject parent, owns the handlers. of() searches for this very object name, so
    // the two have to change together.
    setObjectName(QStringLiteral("UsuariosEditorHandlers"));
}

// Called by buildUsersTab once every field named here exists: the names are looked up at once, not
// when a row is chosen.
void UsuariosEditor::keepEntries(formkit::StringGrid &teachers, formkit::StringGrid &courses,
                                 formkit::StringGrid &groups, formkit::StringGrid &pupils)
{
    // Each edit group's fields: what is typed for an entry goes into it when
    // another row is chosen, as its accept button does (a new entry when no
    // row was chosen); one it refuses stays as typed, on its row.
    const auto fields = [this](std::initializer_list<const char *> names) {
        QList<QWidget *> found;
        for (const char *name : names)
            found << m_form.find<QWidget>(QString::fromLatin1(name));
        return found;
    };
    // The first callback stores what was typed and returns false when it is refused; the second
    // shows the row that was chosen. The groups below follow the same pattern.
    m_teacherForm = new shell::ItemForm(
        teachers, fields({"NomeCoProfe", "NomeUsuProfe", "ContraProfe"}),
        [this] { return storeTeacher(); }, [this](int, int) { GridProfesMouseUp(); });
    m_courseForm = new shell::ItemForm(
        courses, fields({"NomeCurso"}), [this] { return storeNamed(Table::Courses); },
        [this](int, int) { GridCursosMouseUp(); });
    m_groupForm = new shell::ItemForm(
        groups, fields({"NomeGrupo"}), [this] { return storeNamed(Table::Groups); },
        [this](int, int) { GridGruposMouseUp(); });
    m_pupilForm = new shell::ItemForm(
        pupils,
        fields({"NomeCoAlumnos", "NomeUsuAlumnos", "contraAlumnos", "cCursoEdit", "cGrupoEdit",
                "ComboProfeEdit"}),
        [this] {
            // The record goes to GridUnions, so the visible grid has to be made again; the other
            // three grids are written directly. A refused entry returns before that, leaving the
            // view and its selection alone.
            if (!storePupil())
                return false;
            RefreshStudentsGrid();
            return true;
        },
        [this](int, int) { GridAlumnosMouseUp(); });
}

// Tells the ItemForm that the fields were set by code, so that what they show is not taken for
// something typed. The methods that show, revert or delete an entry end with this; without it,
// choosing another row could store values that nobody entered. Null is accepted, for calls that
// come before keepEntries.
void UsuariosEditor::filled(shell::ItemForm *form)
{
    if (form)
        form->filled();
}

// Null for a form without these handlers. Only direct children are searched, which is where the
// constructor puts them.
UsuariosEditor *UsuariosEditor::of(formkit::Form &form)
{
    return form.findChild<UsuariosEditor *>(QStringLiteral("UsuariosEditorHandlers"),
                                            Qt::FindDirectChildrenOnly);
}

formkit::StringGrid *UsuariosEditor::grid(const char *name) const
{
    return m_form.find<formkit::StringGrid>(QString::fromLatin1(name));
}

// Returns the login as it is listed, so that the caller can show that spelling, or an empty string
// when it is free. skipGrid and skipRow leave out the entry being edited, which would otherwise
// clash with itself; a row of -1, a new entry, leaves out none. With "Edit2" the search ends
// before the coordinator is compared with herself.
QString UsuariosEditor::loginUsed(const QString &login, const QString &skipGrid, int skipRow) const
{
    // Two logins that differ only in letter case would be two users to the
    // sites but one to a person reading them, and one folder on some servers.
    const auto same = [&login](const QString &listed) {
        return !listed.isEmpty() && listed.compare(login, Qt::CaseInsensitive) == 0;
    };
    // Every teacher and every pupil record, whatever the pupils grid shows,
    // so that no filter lets a name in twice.
    for (const char *name : {"GridProfes", "GridUnions"}) {
        const auto *table = grid(name);
        if (!table)
            continue;
        for (int row = 1; row < table->rowCount(); ++row) {
            if (skipGrid == QLatin1String(name) && row == skipRow)
                continue;
            if (same(table->cell(2, row)))
                return table->cell(2, row);
        }
    }
    if (skipGrid == QLatin1String("Edit2"))
        return {};
    const auto *admin = m_form.find<QLineEdit>(QStringLiteral("Edit2"));
    return admin && same(admin->text()) ? admin->text() : QString();
}

// The password is looked at only when the login passes, so that one message appears at a time and
// the focus stays on the field it speaks of.
bool UsuariosEditor::entryFits(QLineEdit *login, QLineEdit *password) const
{
    return !toldLengthRule(login, true) && !toldLengthRule(password, false);
}

// Makes GridAlumnos again from GridUnions: copy each record, turn its course, group and teacher
// numbers into names, blank the rows that a filter rejects, close the gaps and select the first
// free row. It has to run after the records change for the view to follow. Whatever is written to
// GridAlumnos directly is lost here.
void UsuariosEditor::RefreshStudentsGrid()
{
    auto *pupils = grid("GridAlumnos");
    auto *records = grid("GridUnions");
    if (!pupils || !records)
        return;
    for (int row = 1; row < pupils->rowCount(); ++row)
        clearRow(*pupils, row);
    // Finds the entry by its number in column 0. With courses 1 and 2, "2" gives the second name,
    // while "0", no choice, matches no entry and gives an empty name.
    const auto nameOf = [](const formkit::StringGrid *table, const QString &number) {
        if (!table)
            return QString();
        for (int row = 1; row < table->rowCount(); ++row)
            if (table->cell(0, row) == number)
                return table->cell(1, row);
        return QString();
    };
    for (int row = 1; row < records->rowCount() && row < pupils->rowCount(); ++row) {
        if (records->cell(0, row).isEmpty())
            continue;
        // Number, name, login and password are copied as they are. The number has to be the
        // record's own, as showPupilRow and deletePupil use it to find the record once filtering
        // has moved the row.
        for (int col = 0; col < 4; ++col)
            pupils->setCell(col, row, records->cell(col, row));
        pupils->setCell(4, row, nameOf(grid("GridCursos"), records->cell(4, row)));
        pupils->setCell(5, row, nameOf(grid("GridGrupos"), records->cell(5, row)));
        pupils->setCell(6, row, nameOf(grid("GridProfes"), records->cell(6, row)));
    }
    const std::pair<const char *, int> filters[] = {
        {"cCursoFilter", 4}, {"cGrupoFilter", 5}, {"ComboProfeFiltro", 6}};
    // The filters add up: each blanks the rows whose name differs from its item, so a pupil stays
    // only when all the chosen ones match. Item 0, or no item, filters nothing. Names are
    // compared, not numbers, so this has to follow the copy above.
    for (const auto &[name, column] : filters) {
        auto *filter = combo(m_form, name);
        if (!filter || filter->currentIndex() <= 0)
            continue;
        const QString wanted = filter->currentText();
        for (int row = 1; row < pupils->rowCount(); ++row)
            if (!pupils->cell(0, row).isEmpty() && pupils->cell(column, row) != wanted)
                clearRow(*pupils, row);
    }
    // From here on a row of this grid need not be the row of its record: with filters that let
    // only record 7 through, that pupil stands in row 1 with 7 in column 0.
    shell::CompactGridRows(*pupils);
    // Selects the first row without a name, so that the grid points at room for a new pupil. In a
    // full grid the selection stays where it is.
    for (int row = 1; row < pupils->rowCount(); ++row) {
        if (pupils->cell(1, row).isEmpty()) {
            pupils->setCurrentCell(row, 0);
            break;
        }
    }
}

// Refills the six drop-down lists from the grids of teachers, courses and groups. It runs when an
// inner tab is chosen, after the import dialog and after an undo that changed one of those grids.
void UsuariosEditor::PageControl1Change()
{
    // The lists are made again: a pupil's fields nobody typed in show them as made.
    const bool typed = m_pupilForm && m_pupilForm->changed();
    // The destructor runs as the method ends, after the lists are refilled, and on an exception
    // too. Refilling resets the pupil's choices, which must not pass for an edit, so the fields
    // are marked as untouched. When something had been typed the mark is left alone, so that the
    // entry still counts as changed.
    const struct Rebuilt
    {
        UsuariosEditor &editor;
        bool typed;
        ~Rebuilt()
        {
            if (!typed)
                editor.filled(editor.m_pupilForm);
        }
    } rebuilt{*this, typed};
    const std::tuple<const char *, const char *, const char *> lists[] = {
        {"GridProfes", "ComboProfeEdit", "ComboProfeFiltro"},
        {"GridCursos", "cCursoEdit", "cCursoFilter"},
        {"GridGrupos", "cGrupoEdit", "cGrupoFilter"}};
    bool allNamed = true;
    for (const auto &[gridName, editName, filterName] : lists) {
        auto *table = grid(gridName);
        for (const char *listName : {editName, filterName}) {
            auto *list = combo(m_form, listName);
            if (!list)
                continue;
            // clear and addItem change the current index; without the blocker, listeners would be
            // told of choices in a half-filled list.
            const QSignalBlocker block(list);
            list->clear();
            list->addItem(NoneItem);
            // Item n is entry n only while the rows have no gap. A blank row in the middle would
            // shift every later item by one and make the stored numbers point at the wrong name,
            // which is why deletions compact the grid.
            if (table)
                for (int row = 1; row < table->rowCount(); ++row)
                    if (!table->cell(1, row).isEmpty())
                        list->addItem(table->cell(1, row));
            list->setCurrentIndex(0);
        }
        // Row 1 is enough to look at, as entries fill a grid from the top. The import button shows
        // only when there is at least one teacher, one course and one group, the three things its
        // dialog offers to choose from.
        if (!table || table->cell(1, 1).isEmpty())
            allNamed = false;
    }
    if (auto *import = m_form.find<QWidget>(QStringLiteral("bCargaArquivo")))
        import->setVisible(allNamed);
}

// Shows the chosen teacher in the edit group and remembers her row, so that the next accept
// overwrites her. A free row or the heading empties the fields and sets -1, so that the next
// accept adds an entry.
void UsuariosEditor::GridProfesMouseUp()
{
    auto *table = grid("GridProfes");
    const int row = table ? table->currentRow() : -1;
    if (table && row > 0 && !table->cell(1, row).isEmpty()) {
        edit(m_form, "NomeCoProfe")->setText(table->cell(1, row));
        edit(m_form, "NomeUsuProfe")->setText(table->cell(2, row));
        edit(m_form, "ContraProfe")->setText(table->cell(3, row));
        m_teacherRow = row;
    } else {
        for (const char *name : {"NomeCoProfe", "NomeUsuProfe", "ContraProfe"})
            edit(m_form, name)->clear();
        m_teacherRow = -1;
    }
    filled(m_teacherForm);
}

void UsuariosEditor::selectNamed(Table table)
{
    const bool courses = table == Table::Courses;
    auto *names = grid(courses ? "GridCursos" : "GridGrupos");
    auto *field = edit(m_form, courses ? "NomeCurso" : "NomeGrupo");
    // A reference and not a copy: the assignments below set m_courseRow or m_groupRow itself.
    int &remembered = courses ? m_courseRow : m_groupRow;
    const int row = names ? names->currentRow() : -1;
    if (names && row > 0 && !names->cell(1, row).isEmpty()) {
        field->setText(names->cell(1, row));
        remembered = row;
    } else {
        field->clear();
        remembered = -1;
    }
    if (auto *group = m_form.find<QWidget>(courses ? QStringLiteral("GroupCurso")
                                                   : QStringLiteral("GroupGrupo")))
        group->setVisible(true);
    filled(courses ? m_courseForm : m_groupForm);
}

void UsuariosEditor::GridCursosMouseUp()
{
    selectNamed(Table::Courses);
}

void UsuariosEditor::GridGruposMouseUp()
{
    selectNamed(Table::Groups);
}

// The revert button has two uses. With the three text fields empty, as a deletion leaves them, it
// first tries to take back the last deletion; with something typed, or nothing to take back, it
// shows the selected pupil's stored values again.
void UsuariosEditor::SpeedButton18Click()
{
    if (nothingTyped({"NomeCoAlumnos", "NomeUsuAlumnos", "contraAlumnos"}) && undoDeletion())
        return;
    showPupilRow();
}

// The texts come from the visible row, the choices from the record in GridUnions that has the same
// number. m_pupilRow is the record's row, not the visible one. It stays -1 when no record is
// found, and an accept then adds a pupil.
void UsuariosEditor::showPupilRow()
{
    auto *pupils = grid("GridAlumnos");
    auto *records = grid("GridUnions");
    const int row = pupils ? pupils->currentRow() : -1;
    m_pupilRow = -1;
    if (pupils && records && row > 0 && !pupils->cell(1, row).isEmpty()) {
        edit(m_form, "NomeCoAlumnos")->setText(pupils->cell(1, row));
        edit(m_form, "NomeUsuAlumnos")->setText(pupils->cell(2, row));
        edit(m_form, "contraAlumnos")->setText(pupils->cell(3, row));
        for (int record = 1; record < records->rowCount(); ++record) {
            if (records->cell(0, record) != pupils->cell(0, row))
                continue;
            const std::pair<const char *, int> lists[] = {
                {"cCursoEdit", 4}, {"cGrupoEdit", 5}, {"ComboProfeEdit", 6}};
            for (const auto &[name, column] : lists) {
                auto *list = combo(m_form, name);
                // The stored number serves directly as the item's index: "2" selects the second
                // course, as item 0 is no choice. An empty cell reads as 0. A number past the end
                // of the list leaves the choice as it was.
                const int index = records->cell(column, record).toInt();
                if (list && index >= 0 && index < list->count())
                    list->setCurrentIndex(index);
            }
            m_pupilRow = record;
            break;
        }
    } else {
        for (const char *name : {"NomeCoAlumnos", "NomeUsuAlumnos", "contraAlumnos"})
            edit(m_form, name)->clear();
    }
    filled(m_pupilForm);
}

void UsuariosEditor::GridAlumnosMouseUp()
{
    showPupilRow();
    if (auto *group = m_form.find<QWidget>(QStringLiteral("GroupAlumnos")))
        group->setVisible(true);
}

void UsuariosEditor::PalabraCancelarClick()
{
    // Only with all three fields empty does this button undo a deletion; once something is typed,
    // the click is about that text.
    if (nothingTyped({"NomeCoProfe", "NomeUsuProfe", "ContraProfe"}) && undoDeletion())
        return;
    auto *table = grid("GridProfes");
    const int row = table ? table->currentRow() : -1;
    const bool filled = table && row > 0 && !table->cell(0, row).isEmpty();
    edit(m_form, "NomeCoProfe")->setText(filled ? table->cell(1, row) : QString());
    edit(m_form, "NomeUsuProfe")->setText(filled ? table->cell(2, row) : QString());
    edit(m_form, "ContraProfe")->setText(filled ? table->cell(3, row) : QString());
    // The local bool filled hides the method of the same name, hence the this.
    this->filled(m_teacherForm);
}

void UsuariosEditor::revertNamed(Table table)
{
    const bool courses = table == Table::Courses;
    // The deletions of all four tables share one stack, so what comes back here is the latest one
    // of any kind, perhaps a pupil or a teacher and not a course.
    if (nothingTyped({courses ? "NomeCurso" : "NomeGrupo"}) && undoDeletion())
        return;
    auto *names = grid(courses ? "GridCursos" : "GridGrupos");
    const int row = names ? names->currentRow() : -1;
    const bool filled = names && row > 0 && !names->cell(0, row).isEmpty();
    edit(m_form, courses ? "NomeCurso" : "NomeGrupo")
        ->setText(filled ? names->cell(1, row) : QString());
    this->filled(courses ? m_courseForm : m_groupForm);
}

// Runs when the coordinator's login is left. An empty login clears the identity, a login without
// one draws it, and any other edit keeps it. So ana changed to ana2 is the same person, while ana
// cleared, left empty and later replaced by eva is a new one. Emptying and retyping before leaving
// the field counts as a plain edit.
void UsuariosEditor::Edit2Exit()
{
    auto *field = edit(m_form, "Edit2");
    // The coordinator removed takes her identity along; the next one typed is someone else.
    if (auto *identity = edit(m_form, CoordinatorIdentityField); identity && field)
        identity->setText(field->text().isEmpty()      ? QString()
                          : identity->text().isEmpty() ? UserIdentity()
                                                       : identity->text());
    if (!field || field->text().isEmpty())
        return;
    if (const QString listed = loginUsed(field->text(), QStringLiteral("Edit2"), -1);
        !listed.isEmpty()) {
        error(repeatedMessage(field->text(), listed));
        field->setFocus();
    }
}

void UsuariosEditor::SpeedButton16Click()
{
    revertNamed(Table::Courses);
}

void UsuariosEditor::SpeedButton17Click()
{
    revertNamed(Table::Groups);
}

void UsuariosEditor::PalabraAceptarClick()
{
    // Accepted, the group starts a new entry; refused, it keeps its entry.
    const bool added = m_teacherRow == -1;
    // Whether the entry is new has to be read before this point: the row is reset to -1 below for
    // added and edited entries alike, and only an added one moves the selection on.
    if (!storeTeacher())
        return;
    m_teacherRow = -1;
    filled(m_teacherForm);
    if (added)
        nextFreeRow(*grid("GridProfes"));
}

// Moves the selection to the row after the last entry, so that several can be typed one after
// another. The highest number is also the last row in use. Nothing moves when the selection is on
// the grid's last row or the grid is full: with 30 rows and 29 entries, next is 30, which is no
// row.
void UsuariosEditor::nextFreeRow(formkit::StringGrid &table)
{
    const int next = highestNumber(table) + 1;
    if (table.currentRow() < table.rowCount() - 1 && next < table.rowCount())
        table.setCurrentCell(next, 0);
}

// Makes all its checks before the first write, so that a refusal leaves the grid as it was and the
// fields as typed. m_teacherRow decides between overwriting that row and adding one. It is not
// reset here: the accept handler does that, and when the ItemForm calls this because another row
// was chosen, GridProfesMouseUp sets it.
bool UsuariosEditor::storeTeacher()
{
    auto *table = grid("GridProfes");
    QLineEdit *fields[] = {edit(m_form, "NomeCoProfe"), edit(m_form, "NomeUsuProfe"),
                           edit(m_form, "ContraProfe")};
    const char *labels[] = {"Label1", "Label2", "Label3"};
    bool missing = false;
    // Does not stop at the first empty field: each gets its own message, and the focus ends on the
    // last one. Spaces alone count as empty, but the test does not change the text, which is
    // stored as typed.
    for (int i = 0; i < 3; ++i) {
        if (!fields[i]->text().trimmed().isEmpty())
            continue;
        missing = true;
        const auto *label = m_form.find<QLabel>(QString::fromLatin1(labels[i]));
        error(QLatin1Char('"') + (label ? label->text() : QString()) + QStringLiteral("\" - ") +
              ui("EEtiqueta"));
        fields[i]->setFocus();
    }
    if (missing || !table || !entryFits(fields[1], fields[2]))
        return false;
    const QString login = fields[1]->text();
    if (const QString listed = loginUsed(login, QStringLiteral("GridProfes"), m_teacherRow);
        !listed.isEmpty()) {
        error(repeatedMessage(login, listed));
        fields[1]->setFocus();
        return false;
    }
    if (IsRoleName(fields[0]->text())) {
        // Pupils' entries carry their teacher's name.
        error(fields[0]->text().trimmed() + QStringLiteral(": ") + ui("UsuarioRol"));
        fields[0]->setFocus();
        return false;
    }
    // An edited teacher keeps her number in column 0, so the pupils' references to her still hold,
    // and her identity, unless she had none yet.
    if (m_teacherRow != -1) {
        for (int col = 1; col < 4; ++col)
            table->setCell(col, m_teacherRow, fields[col - 1]->text());
        giveIdentity(*table, TeacherIdentityColumn, m_teacherRow);
        return true;
    }
    // The number of a new entry is also its row. Row 0 is the heading, so a grid of 100 rows takes
    // teachers 1 to 99; for the next one n is 100 and she is refused.
    const int n = highestNumber(*table) + 1;
    if (n >= table->rowCount()) {
        error(ui("TaboaChea"));
        return false;
    }
    table->setCell(0, n, QString::number(n));
    for (int col = 1; col < 4; ++col)
        table->setCell(col, n, fields[col - 1]->text());
    // Drawn without looking at the cell, unlike in giveIdentity: an added entry is a new person
    // whatever the hidden column may still hold.
    table->setCell(TeacherIdentityColumn, n, UserIdentity());
    // Only adding clears the fields; after an edit they go on showing what was stored.
    for (QLineEdit *field : fields)
        field->clear();
    return true;
}

void UsuariosEditor::acceptNamed(Table table)
{
    // Accepted, the group starts a new entry; refused, it keeps its entry.
    const bool courses = table == Table::Courses;
    // The order of PalabraAceptarClick: ask whether the entry is new, store it, and only then
    // forget the row.
    const bool added = (courses ? m_courseRow : m_groupRow) == -1;
    if (!storeNamed(table))
        return;
    (courses ? m_courseRow : m_groupRow) = -1;
    filled(courses ? m_courseForm : m_groupForm);
    if (added)
        nextFreeRow(*grid(courses ? "GridCursos" : "GridGrupos"));
}

// Stores the trimmed name in the edited row or in a new one, with all checks before the writes.
// Names are compared exactly, case included, so 1A and 1a may stand side by side. An equal name is
// refused: the pupils' filters compare names and could not tell the two apart.
bool UsuariosEditor::storeNamed(Table table)
{
    const bool courses = table == Table::Courses;
    auto *names = grid(courses ? "GridCursos" : "GridGrupos");
    auto *field = edit(m_form, courses ? "NomeCurso" : "NomeGrupo");
    const int remembered = courses ? m_courseRow : m_groupRow;
    const QString typed = field->text().trimmed();
    if (typed.isEmpty()) {
        error(ui(courses ? "NomeCurso" : "NomeGrupo") + QStringLiteral(" - ") + ui("EEtiqueta"));
        field->setFocus();
        return false;
    }
    if (!names)
        return false;
    // A course or group is a name people read, never a file name: kept as typed.
    const QString name = typed;
    field->setText(name);
    bool clash = false;
    // The edited row is skipped, so that accepting a name unchanged is no clash. For a new entry
    // remembered is -1 and every row is compared.
    for (int row = 1; row < names->rowCount(); ++row)
        if (row != remembered && !names->cell(1, row).isEmpty() && names->cell(1, row) == name)
            clash = true;
    if (clash) {
        error(ui("UsuarioRepe"));
        field->setFocus();
        return false;
    }
    if (remembered != -1) {
        names->setCell(1, remembered, name);
        return true;
    }
    const int n = highestNumber(*names) + 1;
    if (n >= names->rowCount()) {
        error(ui("TaboaChea"));
        return false;
    }
    names->setCell(0, n, QString::number(n));
    names->setCell(1, n, name);
    field->clear();
    return true;
}

void UsuariosEditor::SpeedButton8Click()
{
    acceptNamed(Table::Courses);
}

void UsuariosEditor::SpeedButton9Click()
{
    acceptNamed(Table::Groups);
}

void UsuariosEditor::SpeedButton6Click()
{
    // Accepted, the group starts a new entry; refused, it keeps its entry.
    const bool stored = storePupil();
    if (stored) {
        m_pupilRow = -1;
        filled(m_pupilForm);
    }
    // Brings the stored record into view, as far as the filters let it through, and puts the
    // selection on the first free row.
    RefreshStudentsGrid();
}

// Writes the pupil to GridUnions and not to the visible grid, which the callers refresh
// afterwards. As for teachers, the checks come before the first write, and m_pupilRow chooses
// between editing and adding.
bool UsuariosEditor::storePupil()
{
    auto *records = grid("GridUnions");
    QLineEdit *fields[] = {edit(m_form, "NomeCoAlumnos"), edit(m_form, "NomeUsuAlumnos"),
                           edit(m_form, "contraAlumnos")};
    const char *keys[] = {"NomeCompleto", "NomeUsu", "Contrasinal"};
    bool missing = false;
    for (int i = 0; i < 3; ++i) {
        if (!fields[i]->text().trimmed().isEmpty())
            continue;
        missing = true;
        error(ui(keys[i]) + QStringLiteral(" - ") + ui("EEtiqueta"));
        fields[i]->setFocus();
    }
    if (missing || !records || !entryFits(fields[1], fields[2]))
        return false;
    {
        const QString login = fields[1]->text();
        // Fills a whole record: its row as the number, the three texts, then in columns 4 to 6 the
        // indexes chosen in the course, group and teacher lists. Choosing the second course stores
        // 2, the number of that course; no choice stores 0. currentIndex is -1 when nothing at all
        // is selected, which max turns into 0 as well.
        const auto writeRecord = [&](int row) {
            records->setCell(0, row, QString::number(row));
            for (int col = 1; col < 4; ++col)
                records->setCell(col, row, fields[col - 1]->text());
            int col = 4;
            for (const char *name : {"cCursoEdit", "cGrupoEdit", "ComboProfeEdit"}) {
                auto *list = combo(m_form, name);
                records->setCell(col++, row,
                                 QString::number(list ? std::max(0, list->currentIndex()) : 0));
            }
            giveIdentity(*records, PupilIdentityColumn, row);
        };
        if (const QString listed = loginUsed(login, QStringLiteral("GridUnions"), m_pupilRow);
            !listed.isEmpty()) {
            error(repeatedMessage(login, listed));
            fields[1]->setFocus();
            return false;
        }
        if (m_pupilRow != -1) {
            // writeRecord puts the row into column 0, so the number is saved and put back: an edit
            // must not renumber the record, as the visible grid refers to it by that number.
            const QString number = records->cell(0, m_pupilRow);
            writeRecord(m_pupilRow);
            records->setCell(0, m_pupilRow, number);
            return true;
        }
        // Both GridUnions and GridAlumnos are made with 200 rows and row 0 is no entry in either,
        // so 199 pupils fit and each has room in the view.
        const int n = highestNumber(*records) + 1;
        if (n >= records->rowCount()) {
            error(ui("TaboaChea"));
            return false;
        }
        writeRecord(n);
        for (QLineEdit *field : fields)
            field->clear();
    }
    return true;
}

// Deletes the selected teacher, course or group and adjusts the pupils that refer to it.
// recordColumn is the column of GridUnions with those references (4 course, 5 group, 6 teacher);
// fieldName lists the edit fields to empty, separated by commas. With the heading or a free row
// selected, or without confirmation, nothing changes.
void UsuariosEditor::deleteReference(const QString &gridName, int recordColumn,
                                     const QString &fieldName)
{
    auto *table = m_form.find<formkit::StringGrid>(gridName);
    auto *records = grid("GridUnions");
    const int row = table ? table->currentRow() : -1;
    if (!table || !records || row <= 0 || table->cell(0, row).isEmpty())
        return;
    const QString name = table->cell(1, row);
    if (!formkit::dialogs().confirmDiscarding(ui("MBorraT") + QLatin1Char(' ') + name +
                                              QLatin1Char('?')))
        return;
    // References are numbers and have to move with the entries. With courses 1 to 3 and course 2
    // deleted, a pupil of course 1 keeps 1, one of course 2 gets 0, no course, and one of course 3
    // gets 2, the number that course takes in the loop below.
    const int n = table->cell(0, row).toInt();
    for (int record = 1; record < records->rowCount(); ++record) {
        const QString value = records->cell(recordColumn, record);
        if (value.isEmpty())
            continue;
        const int reference = value.toInt();
        if (reference == n)
            records->setCell(recordColumn, record, QStringLiteral("0"));
        else if (reference > n)
            records->setCell(recordColumn, record, QString::number(reference - 1));
    }
    // The entries' own numbers close up in the same way. Compacting then moves the rows up by one,
    // so that number, row and list index agree again.
    for (int other = 1; other < table->rowCount(); ++other) {
        if (table->cell(0, other).isEmpty())
            continue;
        const int number = table->cell(0, other).toInt();
        if (number == n)
            clearRow(*table, other);
        else if (number > n)
            table->setCell(0, other, QString::number(number - 1));
    }
    shell::CompactGridRows(*table);
    // Comes after both renumberings, as the view looks up each name by its new number.
    RefreshStudentsGrid();
    // The entry that moved into the edited row must not be overwritten by
    // the next accept: the edit group starts a new entry.
    for (const QString &field : fieldName.split(QLatin1Char(',')))
        if (auto *line = m_form.find<QLineEdit>(field))
            line->clear();
    // An ItemForm has its grid as parent, which picks out the group whose fields were just
    // emptied. What is typed in the other groups still counts as typed.
    for (shell::ItemForm *form : {m_teacherForm, m_courseForm, m_groupForm, m_pupilForm})
        if (form && form->parent() == table)
            form->filled();
}

// A login deleted from a grid since the last publication: the next one treats it as dropped even
// when it is listed again by then, so that its new holder starts empty in every copy.
void UsuariosEditor::noteRemovedLogin(const char *gridName, const QString &login)
{
    auto *table = grid(gridName);
    auto *removed = m_form.find<QLineEdit>(QStringLiteral("chivataRetirados"));
    if (!table || !removed || login.isEmpty())
        return;
    // A login that is still in the grid is not noted. This also covers a deletion that was not
    // confirmed, since PalabraBorrarClick calls this either way.
    for (int row = 1; row < table->rowCount(); ++row)
        if (table->cell(2, row) == login)
            return;
    // The logins are kept in one line, separated by spaces, each of them once.
    QStringList logins = removed->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!logins.contains(login))
        removed->setText((logins << login).join(QLatin1Char(' ')));
}

void UsuariosEditor::PalabraBorrarClick()
{
    // The login is read first, because after the deletion the rows have moved up and the selected
    // one holds another teacher. It has to be noted inside deleting, so that the note belongs to
    // the second snapshot; noted later, it would make the entries differ from that snapshot, and
    // undoDeletion would refuse.
    deleting([this] {
        auto *teachers = grid("GridProfes");
        const QString login = teachers && teachers->currentRow() > 0 ? teachers->cell(2, teachers->currentRow()) : QString();
        deleteReference(QStringLiteral("GridProfes"), 6,
                        QStringLiteral("NomeCoProfe,NomeUsuProfe,ContraProfe"));
        noteRemovedLogin("GridProfes", login);
        m_teacherRow = -1;
    });
}

void UsuariosEditor::SpeedButton12Click()
{
    // Column 4 of the records refers to courses and, in the handler below, column 5 to groups.
    // Neither has a login, so nothing is noted as removed.
    deleting([this] {
        deleteReference(QStringLiteral("GridCursos"), 4, QStringLiteral("NomeCurso"));
        m_courseRow = -1;
    });
}

void UsuariosEditor::SpeedButton15Click()
{
    deleting([this] {
        deleteReference(QStringLiteral("GridGrupos"), 5, QStringLiteral("NomeGrupo"));
        m_groupRow = -1;
    });
}

namespace {
// What a snapshot holds, in a fixed order: restoreEntries pairs grids by position, and
// undoDeletion takes the first three as the ones the drop-down lists are made from, so GridUnions
// has to stay last. GridAlumnos is left out because it can be made again from these.
const char *const EntryGrids[] = {"GridProfes", "GridCursos", "GridGrupos", "GridUnions"};
}

// Copies every cell of the four grids, row 0 and the hidden identities included, together with the
// note of removed logins. A missing grid adds an empty list, which keeps the positions in step
// with EntryGrids. Comparing two snapshots shows whether anything changed between them.
UsuariosEditor::Entries UsuariosEditor::entriesNow() const
{
    Entries entries;
    for (const char *name : EntryGrids) {
        QList<QStringList> rows;
        if (const auto *table = grid(name))
            for (int row = 0; row < table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->colCount(); ++column)
                    cells << table->cell(column, row);
                rows << cells;
            }
        entries.grids << rows;
    }
    if (const auto *removed = m_form.find<QLineEdit>(QStringLiteral("chivataRetirados")))
        entries.removed = removed->text();
    return entries;
}

// Writes a snapshot back cell by cell, blank cells too, so that nothing from the later state
// shines through. The drop-down lists and GridAlumnos are not part of it; undoDeletion renews them
// afterwards.
void UsuariosEditor::restoreEntries(const Entries &entries)
{
    for (qsizetype n = 0; n < entries.grids.size(); ++n) {
        auto *table = grid(EntryGrids[n]);
        if (!table)
            continue;
        const QList<QStringList> &rows = entries.grids[n];
        table->setRowCount(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows[row].size() && column < table->colCount(); ++column)
                table->setCell(column, row, rows[row][column]);
    }
    if (auto *removed = m_form.find<QLineEdit>(QStringLiteral("chivataRetirados")))
        removed->setText(entries.removed);
}

// Runs remove between two snapshots. It may do nothing, as when the deletion is not confirmed; the
// snapshots are then equal and no step is kept, so that an undo later is not spent on a step
// without effect.
void UsuariosEditor::deleting(const std::function<void()> &remove)
{
    const Entries before = entriesNow();
    remove();
    if (Entries after = entriesNow(); !(after == before))
        m_deletions.emplace_back(before, std::move(after));
}

// Returns false when there is nothing to take back, which lets the revert buttons go on to their
// other use. Several undos in a row work because the state one restores is the state the deletion
// before it had left. Any other change in between breaks that match, and the whole stack is
// dropped.
bool UsuariosEditor::undoDeletion()
{
    // A deletion is taken back onto the entries it left, never over what was changed since.
    if (m_deletions.empty() || !(entriesNow() == m_deletions.back().second)) {
        m_deletions.clear();
        return false;
    }
    // Taken by value, as pop_back destroys the pair on the stack while both halves are still
    // needed.
    const auto [before, after] = m_deletions.back();
    m_deletions.pop_back();
    restoreEntries(before);
    // A teacher, course or group back: the lists that name them are made again.
    if (before.grids.mid(0, 3) != after.grids.mid(0, 3))
        PageControl1Change();
    RefreshStudentsGrid();
    // The remembered rows belong to the layout before the undo and could now name another entry,
    // so every group goes back to starting a new one.
    m_teacherRow = m_courseRow = m_groupRow = m_pupilRow = -1;
    for (shell::ItemForm *form : {m_teacherForm, m_courseForm, m_groupForm, m_pupilForm})
        filled(form);
    return true;
}

// Spaces count as typed here, while the store methods treat them as empty. A field that does not
// exist counts as empty.
bool UsuariosEditor::nothingTyped(std::initializer_list<const char *> fields) const
{
    return std::all_of(fields.begin(), fields.end(), [this](const char *name) {
        const auto *field = m_form.find<QLineEdit>(QString::fromLatin1(name));
        return !field || field->text().isEmpty();
    });
}

void UsuariosEditor::SpeedButton5Click()
{
    deleting([this] { deletePupil(); });
}

// Deletes the record behind the selected row, found by number because a filter may show record 7
// in row 1. Later records close up: deleting number 2 of 4 leaves the former 3 and 4 as 2 and 3,
// in rows 2 and 3 after compacting. No other grid refers to pupils by number, so there are no
// references to adjust.
void UsuariosEditor::deletePupil()
{
    auto *pupils = grid("GridAlumnos");
    auto *records = grid("GridUnions");
    const int row = pupils ? pupils->currentRow() : -1;
    if (!pupils || !records || row <= 0 || pupils->cell(0, row).isEmpty())
        return;
    if (!formkit::dialogs().confirmDiscarding(ui("MBorraT") + QLatin1Char(' ') +
                                              pupils->cell(1, row) + QLatin1Char('?')))
        return;
    const int n = pupils->cell(0, row).toInt();
    for (int record = 1; record < records->rowCount(); ++record) {
        if (records->cell(0, record).isEmpty())
            continue;
        const int number = records->cell(0, record).toInt();
        if (number == n)
            clearRow(*records, record);
        else if (number > n)
            records->setCell(0, record, QString::number(number - 1));
    }
    // Read while the visible row still shows the deleted pupil; RefreshStudentsGrid rewrites the
    // grid.
    const QString login = pupils->cell(2, row);
    shell::CompactGridRows(*records);
    RefreshStudentsGrid();
    noteRemovedLogin("GridAlumnos", login);
    for (const char *name : {"NomeCoAlumnos", "NomeUsuAlumnos", "contraAlumnos"})
        edit(m_form, name)->clear();
    m_pupilRow = -1;
    filled(m_pupilForm);
}

void UsuariosEditor::bCargaArquivoClick()
{
    PonUsuariosDialog dialog(m_form);
    const std::tuple<const char *, QComboBox *> lists[] = {{"GridProfes", dialog.cbProfe},
                                                           {"GridCursos", dialog.cbCurso},
                                                           {"GridGrupos", dialog.cbGrupo}};
    // The dialog's lists are filled before it opens, in row order and without blank names, like
    // those of the pupils' tab.
    for (const auto &[gridName, list] : lists) {
        if (auto *table = grid(gridName))
            for (int row = 1; row < table->rowCount(); ++row)
                if (!table->cell(1, row).trimmed().isEmpty())
                    list->addItem(table->cell(1, row));
    }
    formkit::dialogs().runModal(dialog);
    // The lists are made again however the dialog was closed. Passwords it generated are then
    // shown one to a line; with none, no message appears.
    PageControl1Change();
    if (!dialog.generatedPasswords().isEmpty())
        formkit::dialogs().information(ui("Contrasinal") + QStringLiteral(":\n") +
                                       dialog.generatedPasswords().join(QLatin1Char('\n')));
}

void UsuariosEditor::SpeedButton20Click()
{
    PonRTFDialog dialog;
    dialog.RichEdit1->setPlainText(PupilListLines(m_form).join(QLatin1Char('\n')));
    formkit::dialogs().runModal(dialog);
}

namespace {

// The heading rows; a grid's row 0 is never empty, so compaction never moves
// an entry into it.
void setGridHeadings(formkit::Form &form)
{
    // The keys of columns 1 on; column 0 is the row number's.
    const std::pair<const char *, std::vector<const char *>> headings[] = {
        {"GridProfes", {"NomeCompleto", "NomeUsu", "Contrasinal"}},
        {"GridCursos", {"Cursos"}},
        {"GridGrupos", {"Grupos"}},
        {"GridAlumnos", {"NomeCompleto", "NomeUsu", "Contrasinal", "Cursos", "Grupos", "Profes"}}};
    // Runs once while the editor is built, so that row 0 is filled before there are entries to
    // compact, and again at each FormShow. GridUnions is not listed: buildUsersTab fills its row
    // 0.
    for (const auto &[name, keys] : headings) {
        auto *table = form.find<formkit::StringGrid>(QString::fromLatin1(name));
        if (!table)
            continue;
        table->setSelectedColor(shell::RgbToColor(0xCC, 0xCC, 0x99));
        // The heading is handed over as a function and may be called after this one has returned,
        // so it captures the key by value; keys is a local, while the text the key points to is a
        // literal and stays. A text that is missing gives "-", so that no heading cell is empty.
        for (int col = 1; col <= int(keys.size()); ++col)
            shell::SetComposedHeading(*table, col, [key = keys[col - 1]] {
                const QString text = ui(key);
                return text.isEmpty() ? QStringLiteral("-") : text;
            });
        if (table->cell(0, 0).isEmpty())
            table->setCell(0, 0, QStringLiteral("#"));
    }
}

} // namespace

// Runs each time the form is shown, through ShowWatcher, and puts the editor at its start: texts
// translated, no entry being edited, the users' tab in front and in it the teachers.
void UsuariosEditor::FormShow()
{
    shell::TranslateForms();
    setGridHeadings(m_form);
    m_teacherRow = m_courseRow = m_groupRow = m_pupilRow = -1;
    if (auto *pages = m_form.find<QTabWidget>(QStringLiteral("PageControl1"))) {
        if (auto *first = m_form.find<formkit::TabSheet>(QStringLiteral("TabSheet1"))) {
            // Without a text for this key the tab keeps the caption it was made with, instead of
            // an empty one.
            if (!ui("EscribaDatos").isEmpty())
                first->setCaption(ui("EscribaDatos"));
            pages->setCurrentWidget(first);
        }
    }
    if (auto *inner = m_form.find<QTabWidget>(QStringLiteral("PageControl2")))
        if (auto *teachers = m_form.find<QWidget>(QStringLiteral("Profes")))
            inner->setCurrentWidget(teachers);
    shell::ShowStatementFont(m_form);
}

namespace {

// The platform's undo keys (Ctrl+Z) on a grid of the users take back the last deletion.
class UndoKeys : public QObject
{
public:
    explicit UndoKeys(UsuariosEditor *editor)
        : QObject(editor)
        , m_editor(editor)
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The key is taken even when there was nothing to undo, so the grid does not get it. The
        // filter is installed on the grids only; in the text fields the same keys go on undoing
        // what was typed.
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo))
            return false;
        formkit::guarded([this] { m_editor->undoDeletion(); });
        return true;
    }

private:
    UsuariosEditor *m_editor;
};

// Calls FormShow for each Show event of the form it is installed on. The handlers are looked up at
// that moment, and false is returned so that the form still handles the event itself.
class ShowWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *form = qobject_cast<formkit::Form *>(watched))
                if (auto *handlers = UsuariosEditor::of(*form))
                    formkit::guarded([handlers] { handlers->FormShow(); });
        return false;
    }
};

formkit::TabSheet *addTab(formkit::Form &form, const char *name, QTabWidget *tabs,
                          const QString &caption)
{
    auto *tab = form.add<formkit::TabSheet>(QString::fromLatin1(name), Kind::TabSheet, tabs);
    tab->attach(tabs, caption);
    return tab;
}

QGroupBox *addGroup(formkit::Form &form, const char *name, QWidget *parent, const QString &title)
{
    return form.add<QGroupBox>(QString::fromLatin1(name), Kind::GroupBox, parent, title);
}

QLabel *addLabel(formkit::Form &form, const char *name, QWidget *parent, const QString &caption)
{
    return form.add<QLabel>(QString::fromLatin1(name), Kind::Label, parent, caption);
}

// A caption for field, an interface text by key.
QLabel *captionFor(QWidget *field, const char *key, const char *design)
{
    // The label gets the field's own parent, so that both belong to the box the caller lays them
    // out in.
    QLabel *label = shell::KeyedLabel(QString::fromLatin1(key), QString::fromUtf8(design),
                                      field->parentWidget());
    label->setBuddy(field);
    return label;
}

// A label component that captions field with the text of key.
QLabel *fieldLabel(formkit::Form &form, const char *name, QWidget *parent, const char *key,
                   const char *design)
{
    QLabel *label = addLabel(form, name, parent, QString::fromUtf8(design));
    shell::SetTextKey(label, QString::fromLatin1(key));
    return label;
}

// The columns of a grid share its width; the number column takes what its texts need.
void fitColumns(formkit::StringGrid *grid)
{
    QHeaderView *header = grid->horizontalHeader();
    // The order matters: this call sets the mode of all columns, so the exception for column 0 has
    // to follow it.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

// The accept, revert and delete buttons of an edit group: words by key, and
// hints that say what they do, unless the language files translate the
// button's own name (the teachers' buttons): that text stays its hint.
void captionButtons(formkit::SpeedButton *accept, formkit::SpeedButton *revert,
                    formkit::SpeedButton *remove, const char *deleteHint)
{
    shell::SetTextKey(accept, QStringLiteral("PalabraAceptar"));
    shell::SetTextKey(revert, QStringLiteral("UsuDesfacer"));
    shell::SetTextKey(remove, QStringLiteral("Borrar"));
    if (shell::FindUiKey(revert->objectName()) < 0)
        shell::SetHintKey(revert, QStringLiteral("UsuDesfacerAxuda"));
    if (shell::FindUiKey(remove->objectName()) < 0)
        shell::SetHintKey(remove, QString::fromLatin1(deleteHint));
}

// An edit group with the delete button beside it, below a grid.
QHBoxLayout *groupLine(QBoxLayout *column, QGroupBox *group)
{
    auto *line = new QHBoxLayout;
    column->addLayout(line);
    line->addWidget(group, 1);
    return line;
}

// Makes the users' tab from top to bottom: publishing, coordinator, the inner tabs and the hidden
// records. The wiring comes last, as keepEntries and edit look the widgets up by name. The
// handlers above depend on the same names, so none can be changed here alone.
void buildUsersTab(formkit::Form &form, UsuariosEditor *handlers, formkit::TabSheet *tab,
                   QWidget *publish)
{
    auto *layout = new QVBoxLayout(tab);
    if (publish) {
        // publish may be null. In Qt setParent hides a widget, so it has to be shown again after
        // the move.
        publish->setParent(tab);
        layout->addWidget(publish);
        publish->show();
    }
    auto *coordinator = addGroup(form, "CoorBox", tab, QStringLiteral("Coordinador"));
    layout->addWidget(coordinator);
    auto *coordinatorLayout = new QHBoxLayout(coordinator);
    // Full names stop at 40 characters. Logins and passwords have 0, no limit, because their
    // length is told and not cut.
    const std::tuple<const char *, int, const char *, const char *> coordinatorFields[] = {
        {"Edit1", 40, "NomeCompleto", "Nome completo"},
        {"Edit2", 0, "NomeUsu", "Nome de usuario"},
        {"Edit3", 0, "Contrasinal", "Contrasinal"}};
    for (const auto &[name, length, key, design] : coordinatorFields) {
        auto *field = makeEdit(form, name, coordinator, length);
        coordinatorLayout->addWidget(captionFor(field, key, design));
        coordinatorLayout->addWidget(field, 1);
    }

    auto *inner = form.add<QTabWidget>(QStringLiteral("PageControl2"), Kind::Other, tab);
    layout->addWidget(inner, 1);

    // Teachers.
    auto *teachers = addTab(form, "Profes", inner, QStringLiteral("Profes"));
    auto *teachersLayout = new QVBoxLayout(teachers);
    // Five columns: number, name, login, password and, at TeacherIdentityColumn (4), the identity,
    // which is hidden below.
    auto *teacherGrid =
        makeGrid(form, "GridProfes", teachers, TeacherIdentityColumn + 1, 100, true);
    fitColumns(teacherGrid);
    teacherGrid->setColumnHidden(TeacherIdentityColumn, true);
    teachersLayout->addWidget(teacherGrid, 1);
    auto *teacherGroup = addGroup(form, "GroupProfe", teachers, QString());
    auto *teacherLine = groupLine(teachersLayout, teacherGroup);
    auto *teacherForm = new QHBoxLayout(teacherGroup);
    const std::tuple<const char *, const char *, int, const char *, const char *> teacherFields[] =
        {{"Label1", "NomeCoProfe", 40, "NomeCompleto", "Nome completo"},
         {"Label2", "NomeUsuProfe", 0, "NomeUsu", "Nome de usuario"},
         {"Label3", "ContraProfe", 0, "Contrasinal", "Contrasinal"}};
    QList<QLineEdit *> teacherEdits;
    for (const auto &[labelName, fieldName, length, key, design] : teacherFields) {
        QLabel *label = fieldLabel(form, labelName, teacherGroup, key, design);
        teacherForm->addWidget(label);
        auto *field = makeEdit(form, fieldName, teacherGroup, length);
        label->setBuddy(field);
        teacherForm->addWidget(field, 1);
        teacherEdits.append(field);
    }
    // By its place in teacherFields: 0 is the name, 1 the login, 2 the password.
    auto *teacherLogin = teacherEdits[1];
    auto *teacherAccept =
        makeButton(form, "PalabraAceptar", teacherGroup, QStringLiteral("Aceptar"));
    teacherForm->addWidget(teacherAccept);
    auto *teacherRevert =
        makeButton(form, "PalabraCancelar", teacherGroup, QStringLiteral("Desfacer"));
    teacherForm->addWidget(teacherRevert);
    auto *teacherDelete = makeButton(form, "PalabraBorrar", teachers, QStringLiteral("Borrar"));
    teacherLine->addWidget(teacherDelete);
    captionButtons(teacherAccept, teacherRevert, teacherDelete, "UsuBorraProfe");

    // Courses and groups.
    auto *courses = addTab(form, "Cursos", inner, QStringLiteral("Cursos"));
    auto *coursesLayout = new QHBoxLayout(courses);
    struct Named
    {
        const char *grid, *group, *field, *accept, *revert, *remove, *deleteHint, *design;
    };
    // One loop builds both halves of the tab from this table. The name of each field is also the
    // text key of its caption. The buttons and grids are collected in this order, courses first.
    const Named named[] = {{"GridCursos", "GroupCurso", "NomeCurso", "SpeedButton8",
                            "SpeedButton16", "SpeedButton12", "UsuBorraCurso", "Nome do curso"},
                           {"GridGrupos", "GroupGrupo", "NomeGrupo", "SpeedButton9",
                            "SpeedButton17", "SpeedButton15", "UsuBorraGrupo", "Nome do grupo"}};
    QList<formkit::SpeedButton *> namedButtons;
    QList<formkit::StringGrid *> namedGrids;
    for (const Named &entry : named) {
        auto *column = new QVBoxLayout;
        coursesLayout->addLayout(column);
        auto *table = makeGrid(form, entry.grid, courses, 2, 30, true);
        fitColumns(table);
        column->addWidget(table, 1);
        namedGrids.append(table);
        auto *group = addGroup(form, entry.group, courses, QString());
        auto *line = groupLine(column, group);
        auto *groupLayout = new QHBoxLayout(group);
        // Here a name stops at 8 characters while it is typed, so no message about its length is
        // needed.
        auto *field = makeEdit(form, entry.field, group, 8);
        groupLayout->addWidget(captionFor(field, entry.field, entry.design));
        groupLayout->addWidget(field, 1);
        auto *accept = makeButton(form, entry.accept, group, QStringLiteral("Aceptar"));
        groupLayout->addWidget(accept);
        auto *revert = makeButton(form, entry.revert, group, QStringLiteral("Desfacer"));
        groupLayout->addWidget(revert);
        auto *remove = makeButton(form, entry.remove, courses, QStringLiteral("Borrar"));
        line->addWidget(remove);
        captionButtons(accept, revert, remove, entry.deleteHint);
        // Three buttons per table: 0 to 2 are accept, revert and delete of the courses, 3 to 5
        // those of the groups. The bind calls below count on these positions.
        namedButtons += {accept, revert, remove};
    }

    // Pupils.
    auto *pupils = addTab(form, "PanelAlumnos", inner, QStringLiteral("Alumnos"));
    auto *pupilsLayout = new QVBoxLayout(pupils);
    auto *filterLine = new QHBoxLayout;
    pupilsLayout->addLayout(filterLine);
    auto *courseFilter = makeList(form, "cCursoFilter", pupils);
    auto *groupFilter = makeList(form, "cGrupoFilter", pupils);
    auto *teacherFilter = makeList(form, "ComboProfeFiltro", pupils);
    const std::tuple<QComboBox *, const char *, const char *> filters[] = {
        {courseFilter, "UsuCurso", "Curso"},
        {groupFilter, "UsuGrupo", "Grupo"},
        {teacherFilter, "UsuProfe", "Profesor"}};
    for (const auto &[filter, key, design] : filters) {
        shell::SetHintKey(filter, QStringLiteral("UsuFiltroAxuda"));
        filterLine->addWidget(captionFor(filter, key, design));
        filterLine->addWidget(filter, 1);
    }
    auto *import = makeButton(form, "bCargaArquivo", pupils, QStringLiteral("Importar"));
    shell::SetTextKey(import, QStringLiteral("UsuImportar"));
    shell::SetHintKey(import, QStringLiteral("UsuImportarAxuda"));
    filterLine->addWidget(import);
    auto *list = makeButton(form, "SpeedButton20", pupils, QStringLiteral("Lista"));
    shell::SetTextKey(list, QStringLiteral("UsuListaAlumnos"));
    shell::SetHintKey(list, QStringLiteral("UsuListaAxuda"));
    filterLine->addWidget(list);
    // Seven columns, all visible: number, name, login, password, course, group and teacher, the
    // last three as names. The identity is kept in GridUnions alone. The 200 rows match those of
    // the records.
    auto *pupilGrid = makeGrid(form, "GridAlumnos", pupils, 7, 200, true);
    // It shows what the filters above it let through of the pupils' records, which the project
    // keeps in GridUnions: showing another part of them is no change.
    shell::NotAnAuthorChange(pupilGrid, "the pupils' records as the filters show them (GridUnions keeps them)");
    fitColumns(pupilGrid);
    pupilsLayout->addWidget(pupilGrid, 1);
    auto *pupilGroup = addGroup(form, "GroupAlumnos", pupils, QString());
    auto *pupilLine = groupLine(pupilsLayout, pupilGroup);
    auto *pupilForm = new QGridLayout(pupilGroup);
    const std::tuple<const char *, const char *, int, const char *, const char *> pupilFields[] = {
        {"Label4", "NomeCoAlumnos", 40, "NomeCompleto", "Nome completo"},
        {"Label5", "NomeUsuAlumnos", 0, "NomeUsu", "Nome de usuario"},
        {"Label6", "contraAlumnos", 0, "Contrasinal", "Contrasinal"}};
    QList<QLineEdit *> pupilEdits;
    // Labels take the grid columns 0, 2 and 4 and their fields 1, 3 and 5; the lists do the same
    // one line below. Only the odd columns stretch, and column 6 holds the accept and revert
    // buttons.
    int column = 0;
    for (const auto &[labelName, fieldName, length, key, design] : pupilFields) {
        QLabel *label = fieldLabel(form, labelName, pupilGroup, key, design);
        pupilForm->addWidget(label, 0, column);
        auto *field = makeEdit(form, fieldName, pupilGroup, length);
        label->setBuddy(field);
        pupilForm->addWidget(field, 0, column + 1);
        pupilEdits.append(field);
        column += 2;
    }
    auto *pupilLogin = pupilEdits[1];
    const std::tuple<const char *, const char *, const char *, const char *> pupilLists[] = {
        {"Label7", "cCursoEdit", "UsuCurso", "Curso"},
        {"Label8", "cGrupoEdit", "UsuGrupo", "Grupo"},
        {"Label9", "ComboProfeEdit", "UsuProfe", "Profesor"}};
    column = 0;
    for (const auto &[labelName, listName, key, design] : pupilLists) {
        QLabel *label = fieldLabel(form, labelName, pupilGroup, key, design);
        pupilForm->addWidget(label, 1, column);
        auto *choice = makeList(form, listName, pupilGroup);
        label->setBuddy(choice);
        pupilForm->addWidget(choice, 1, column + 1);
        column += 2;
    }
    for (int field = 1; field < 6; field += 2)
        pupilForm->setColumnStretch(field, 1);
    auto *pupilAccept = makeButton(form, "SpeedButton6", pupilGroup, QStringLiteral("Aceptar"));
    pupilForm->addWidget(pupilAccept, 0, 6);
    auto *pupilRevert = makeButton(form, "SpeedButton18", pupilGroup, QStringLiteral("Desfacer"));
    pupilForm->addWidget(pupilRevert, 1, 6);
    auto *pupilDelete = makeButton(form, "SpeedButton5", pupils, QStringLiteral("Borrar"));
    pupilLine->addWidget(pupilDelete);
    captionButtons(pupilAccept, pupilRevert, pupilDelete, "UsuBorraAlumno");

    // The pupils' records, in 8 columns: number, name, login, password, the numbers of course,
    // group and teacher, and the identity. There is no heading, so row 0 is filled with dashes
    // below; left empty, it could take in an entry when the rows are compacted.
    auto *records = makeGrid(form, "GridUnions", tab, PupilIdentityColumn + 1, 200, false);
    records->hide();
    for (int col = 0; col < records->colCount(); ++col)
        records->setCell(col, 0, QStringLiteral("-"));

    // Passwords keep every character typed: the site checks them as typed.
    for (QLineEdit *field : {teacherLogin, pupilLogin})
        sanitiseOnExit(form, field);
    auto *coordinatorLogin = edit(form, "Edit2");
    // The flag tells a login, 32 characters at most, from a password, 64. Qt runs slots in the
    // order they were connected, so this check, connected after sanitiseOnExit, measures a
    // teacher's or pupil's login as it will be stored.
    const std::pair<QLineEdit *, bool> checked[] = {
        {coordinatorLogin, true}, {edit(form, "Edit3"), false}, {teacherLogin, true},
        {teacherEdits[2], false}, {pupilLogin, true},            {pupilEdits[2], false}};
    for (const auto &[field, login] : checked)
        checkLengthOnExit(form, field, login);
    // The coordinator's login has no accept button: a repeat is told on leaving it.
    QObject::connect(coordinatorLogin, &QLineEdit::editingFinished, handlers, [handlers] {
        formkit::guarded([handlers] { handlers->Edit2Exit(); });
    });

    // Binds a button to a method of the handlers. handlers is also the context object, so the
    // connection ends when they are destroyed.
    const auto bind = [handlers](QAbstractButton *button, void (UsuariosEditor::*method)()) {
        QObject::connect(button, &QAbstractButton::clicked, handlers,
                         [handlers, method] { formkit::guarded([&] { (handlers->*method)(); }); });
    };
    bind(teacherAccept, &UsuariosEditor::PalabraAceptarClick);
    bind(teacherRevert, &UsuariosEditor::PalabraCancelarClick);
    bind(teacherDelete, &UsuariosEditor::PalabraBorrarClick);
    bind(namedButtons[0], &UsuariosEditor::SpeedButton8Click);
    bind(namedButtons[1], &UsuariosEditor::SpeedButton16Click);
    bind(namedButtons[2], &UsuariosEditor::SpeedButton12Click);
    bind(namedButtons[3], &UsuariosEditor::SpeedButton9Click);
    bind(namedButtons[4], &UsuariosEditor::SpeedButton17Click);
    bind(namedButtons[5], &UsuariosEditor::SpeedButton15Click);
    bind(pupilAccept, &UsuariosEditor::SpeedButton6Click);
    bind(pupilRevert, &UsuariosEditor::SpeedButton18Click);
    bind(pupilDelete, &UsuariosEditor::SpeedButton5Click);
    bind(import, &UsuariosEditor::bCargaArquivoClick);
    bind(list, &UsuariosEditor::SpeedButton20Click);
    // Only now do all the fields and lists it looks up exist. The pupils' group watches
    // GridAlumnos, where rows are chosen, although its entries are stored in GridUnions.
    handlers->keepEntries(*teacherGrid, *namedGrids[0], *namedGrids[1], *pupilGrid);
    // activated is sent for a choice made by the user and not for an index set by code, so
    // refilling the lists does not run this.
    for (QComboBox *filter : {courseFilter, groupFilter, teacherFilter})
        QObject::connect(filter, &QComboBox::activated, handlers, [handlers] {
            formkit::guarded([handlers] { handlers->RefreshStudentsGrid(); });
        });
    // Entries may have been added, renamed or deleted on the tab just left. A pupil's record
    // stores list positions, so the pupils' tab has to offer the names in their present order.
    QObject::connect(inner, &QTabWidget::currentChanged, handlers, [handlers] {
        formkit::guarded([handlers] { handlers->PageControl1Change(); });
    });
}

// Makes the tab for the texts and look of the login page: texts and font on the left, appearance,
// background and credits on the right. Most fields have no handler, as their values are found by
// name later. The hidden ones carry values that belong to the project but are not edited here.
void buildLookTab(formkit::Form &form, formkit::TabSheet *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    QWidget *content = columns.content;
    EditorRows texts(form, columns.left, QStringLiteral("GroupBox1"), QStringLiteral("Textos"),
                     QStringLiteral("UsuTextosLogin"));
    texts.edit(texts.line(QStringLiteral("PanelTitulo"), QStringLiteral("Título")),
               QStringLiteral("Tit_paxinas"), {}, 100);
    texts.edit(texts.line(QStringLiteral("Cabeceira"), QStringLiteral("Cabeceira")),
               QStringLiteral("Tit"), {}, 100);
    auto *alignment = form.add<formkit::RadioGroup>(QStringLiteral("AlineaEnunciado"),
                                                    Kind::RadioGroup, texts.group());
    alignment->setItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // Indexes start at 0, so 3 chooses the item "4".
    alignment->setItemIndex(3);
    alignment->setColumns(2);
    texts.line()->addWidget(alignment);
    // Each login text: its field, its design text, its caption (and design caption) and the
    // interface text it starts with (none for a text that starts empty or fixed).
    const std::tuple<const char *, const char *, const char *, const char *, const char *>
        loginTexts[] = {
            {"Edit5", "Data", "UsuTextoFormulario", "Texto do formulario", nullptr},
            {"Edit6", "", "UsuMarcaUsuario", "Texto no campo do usuario", nullptr},
            {"Edit7", "", "UsuMarcaContrasinal", "Texto no campo do contrasinal", nullptr},
            {"Edit8", "Enter", "UsuTextoBoton", "Texto do botón de entrar", "UsuEntrar"},
            {"Edit9", "", "UsuTextoErro", "Mensaxe de erro", nullptr},
            {"userTitle", "User", "UsuIconaUsuario", "Axuda da icona do usuario", "Usuario"},
            {"PasswordTitle", "Pass", "UsuIconaContrasinal", "Axuda da icona do contrasinal",
             "Contrasinal"}};
    // Inside this loop the local edit hides the helper function of that name. Texts with a start
    // key are handled here; Edit5, Edit6, Edit7 and Edit9 have none and get their interface texts
    // in CreateUsuariosEditor.
    for (const auto &[name, value, key, design, startKey] : loginTexts) {
        QLineEdit *edit =
            texts.edit(texts.line(QString::fromLatin1(key), QString::fromUtf8(design)),
                       QString::fromLatin1(name), QString::fromLatin1(value));
        if (startKey)
            StartInInterfaceLanguage(edit, QString::fromLatin1(startKey));
    }

    auto *statement = addGroup(form, "GroupEnunciado", content, QStringLiteral("Enunciado"));
    columns.left->addWidget(statement);
    auto *fontCopy = makeEdit(form, "chivataFontEnunciado", content, 0,
                              QStringLiteral("Verdana, Geneva, sans-serif"));
    fontCopy->setReadOnly(true);
    fontCopy->hide();
    // What the project file keeps of its publications: the project's own identity, which the
    // published site's record names (another project's site in the same folder is told apart),
    // the folder it published to last, the logins deleted since (noteRemovedLogin) and the
    // identities that publication listed. The identity starts empty: a project opened without one
    // takes its own site's or one made from its file (TakeProjectRecord), and the first save or
    // publication of a new project draws it.
    for (const char *name : {"chivataProxecto", "chivataPublicado", "chivataRetirados", "chivataPublicados"}) {
        // Read-only stops typing but not setText, so code such as noteRemovedLogin still writes
        // these fields.
        auto *hidden = makeEdit(form, name, content);
        hidden->setReadOnly(true);
        hidden->hide();
    }
    // ... and the sites published with a copy of it there, should its folder be lost
    // (UsersCopiesList).
    auto *copies = makeEdit(form, "chivataCopias", content);
    copies->setReadOnly(true);
    copies->hide();
    // The coordinator's identity, as the grids keep the teachers' and pupils' (GiveUserIdentities).
    auto *coordinatorIdentity = makeEdit(form, CoordinatorIdentityField, content);
    coordinatorIdentity->setReadOnly(true);
    coordinatorIdentity->hide();

    // The look of the login page: each part's font, then its sizes, colours and shadow.
    EditorRows look(form, columns.right, QStringLiteral("GroupBox3"), QStringLiteral("Aspecto"));
    // The lines are all made first, which fixes their order on the page. The controls can then be
    // added line by line or mixed, as the button and field calls are below; within one line, the
    // order of the calls is the order on screen.
    QHBoxLayout *headingFont = look.line(QStringLiteral("Cabeceira"), QStringLiteral("Cabeceira"));
    QHBoxLayout *heading = look.line();
    QHBoxLayout *formFont =
        look.line(QStringLiteral("UsuTextoForm"), QStringLiteral("Texto do formulario"));
    QHBoxLayout *formStyle = look.line();
    QHBoxLayout *fieldFont = look.line(QStringLiteral("UsuCampos"), QStringLiteral("Campos"));
    QHBoxLayout *fieldStyle = look.line();
    QHBoxLayout *button = look.line(QStringLiteral("UsuBotonEntrar"), QStringLiteral("Botón"));
    QHBoxLayout *message = look.line(QStringLiteral("UsuTextoErro"), QStringLiteral("Erro"));
    QHBoxLayout *width = look.line(QStringLiteral("UsuAnchoFormulario"), QStringLiteral("Largura"));
    look.font(headingFont, QStringLiteral("TitFont"), QStringLiteral("SpeedButton22"));
    look.font(formFont, QStringLiteral("FonteForm"), QStringLiteral("SpeedButton26"));
    look.font(fieldFont, QStringLiteral("FonteItems"), QStringLiteral("SpeedButton27"));
    const QString size = QStringLiteral("ServTama");
    look.number(heading, QStringLiteral("titTama"), 4, 2000, 12, size);
    look.colour(heading, QStringLiteral("TitColor"), 0, QStringLiteral("ServCorTexto"));
    look.check(heading, QStringLiteral("TitSombra"), QStringLiteral("Sombra"), true);
    look.check(heading, QStringLiteral("TitLinea"), QStringLiteral("Liña"), true);
    look.number(formStyle, QStringLiteral("FonteUsu"), 4, 2000, 14, size);
    look.colour(formStyle, QStringLiteral("TitColor1"), 0, QStringLiteral("ServCorTexto"));
    look.check(formStyle, QStringLiteral("TitSombra1"), QStringLiteral("Sombra"), true);
    look.number(button, QStringLiteral("FonteUsu2"), 4, 2000, 14, size);
    look.number(fieldStyle, QStringLiteral("DatosFonteTama"), 4, 2000, 14, size);
    look.number(message, QStringLiteral("IncorrectoTama"), 4, 2000, 14, size);
    look.colour(fieldStyle, QStringLiteral("DatosCor1"), 0, QStringLiteral("UsuCorFoco"));
    // Dark enough for the placeholder to read on the white field (4.5:1).
    look.colour(fieldStyle, QStringLiteral("DatosCor2"), shell::RgbToColor(112, 112, 112),
                QStringLiteral("UsuCorCampos"));
    look.colour(fieldStyle, QStringLiteral("DatosFondoCor"), 0xFFFFFF, QStringLiteral("Fondo"));
    look.colour(button, QStringLiteral("CorLink1"), shell::RgbToColor(0x91, 0x96, 0x2F),
                QStringLiteral("UsuCorArriba"));
    look.colour(button, QStringLiteral("CorLink2"), shell::RgbToColor(0xCA, 0xCF, 0x67),
                QStringLiteral("UsuCorAbaixo"));
    look.check(fieldStyle, QStringLiteral("TitSombra2"), QStringLiteral("Sombra"), true);
    // The spin box is returned, so its step can be set at once: from 300 the arrows go to 310 or
    // 290, within 100 to 10000.
    look.number(width, QStringLiteral("PantaX"), 100, 10000, 300)->setSingleStep(10);
    // Has to follow the last control of each line: the stretch takes up the space left over on the
    // right.
    for (QHBoxLayout *line : {heading, formStyle, fieldStyle, button, message, width})
        line->addStretch(1);

    // The page's background; the group's name gives it the caption "Page".
    EditorRows background(form, columns.right, QStringLiteral("GroupBox2"),
                          QStringLiteral("Fondo"));
    QHBoxLayout *colourLine =
        background.line(QStringLiteral("ServCorFondo"), QStringLiteral("Cor de fondo"));
    QHBoxLayout *pictureLine =
        background.line(QStringLiteral("ServImaxeFondo"), QStringLiteral("Imaxe de fondo"));
    auto *pageColour = background.colour(colourLine, QStringLiteral("ColorPaxina"), 0xFFFFFF,
                                         QStringLiteral("ServCorFondo"));
    colourLine->addStretch(1);
    auto *picture = background.edit(pictureLine, QStringLiteral("FondoPaxina"));
    // The picture is chosen or cleared with the two buttons beside it and not typed.
    picture->setReadOnly(true);
    picture->setMinimumWidth(120);
    auto *pick = background.button(pictureLine, QStringLiteral("SpeedButton7"), ChooseCaption,
                                   QStringLiteral("ServEscolleImaxe"));
    auto *clear = background.button(pictureLine, QStringLiteral("SpeedButton19"), ClearCaption,
                                    QStringLiteral("ServQuitaImaxe"));
    background.list(pictureLine, QStringLiteral("backRepeatPaxina"),
                    server::BackgroundRepeats(),
                    QStringLiteral("repeat"), QStringLiteral("ServRepeticionFondo"));
    background.list(pictureLine, QStringLiteral("backPositionPaxina"),
                    server::BackgroundPositions(),
                    QStringLiteral("center"), QStringLiteral("ServPosicionFondo"));
    QObject::connect(pick, &QToolButton::clicked, &form, [picture] {
        formkit::guarded([&] { shell::PickMediaFile(QStringLiteral("AbreVarios"), picture); });
    });
    QObject::connect(clear, &QToolButton::clicked, &form, [picture] { picture->clear(); });

    AddColourCarriers(form, content);
    auto *letter = makeEdit(form, "comodinLetra", content, 0, QStringLiteral("$00000000"));
    letter->hide();
    auto *pageWildcard = makeEdit(form, "ComodinPaxina", content, 0, QStringLiteral("$00FFFFFF"));
    pageWildcard->hide();
    // The colour button follows the hidden field whenever its text changes, also when code sets
    // it. This connection does not work the other way round.
    QObject::connect(
        pageWildcard, &QLineEdit::textChanged, pageColour,
        [pageColour](const QString &text) { pageColour->setButtonColor(server::ColourOfNotation(text)); });
    // The credits of the login page's script and icons.
    const std::pair<const char *, const char *> credits[] = {{"Label20", "UsuCreditoLogin"},
                                                             {"Label28", "UsuCreditoIconas"}};
    for (const auto &[name, key] : credits) {
        auto *label = fieldLabel(form, name, content, key, "SiTeFiLo");
        label->setWordWrap(true);
        columns.right->addWidget(label);
    }
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

} // namespace

// Builds the editor in the order its parts need: the shared controls come first, PageControl1 is
// then looked up, the handlers have to exist before buildUsersTab binds signals to them, and the
// start texts need their fields. Until release the unique_ptr frees the half-built form if
// something throws; afterwards the form belongs to the caller.
formkit::Form *CreateUsuariosEditor()
{
    const auto *type = shell::FindActivityType(QStringLiteral("USUARIOS"));
    auto form = std::make_unique<formkit::Form>(QStringLiteral("SusuariosW"));
    // Without a USUARIOS activity type the shared controls are built with default options, so the
    // editor still opens.
    shell::BuildSharedControls(*form, type ? shell::SharedControlsFor(*type)
                                           : shell::SharedControlOptions{});
    // Not deleted anywhere here: the form is its QObject parent and destroys it.
    auto *handlers = new UsuariosEditor(*form);
    auto *pages = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    QWidget *publish = TakePublishGroup(*form);
    auto *users = addTab(*form, "TabSheet1", pages, QStringLiteral("Escriba os datos"));
    if (!ui("EscribaDatos").isEmpty())
        users->setCaption(ui("EscribaDatos"));
    auto *look = addTab(*form, "Mensaxe", pages, QStringLiteral("Mensaxe"));
    buildUsersTab(*form, handlers, users, publish);
    buildLookTab(*form, look);
    // The title label belongs to the progress strip at the foot of the editor,
    // where it would cover the buttons above; the menu and tab name the editor.
    if (auto *title = form->find<QWidget>(QStringLiteral("Panel1")))
        addLabel(*form, "Usuarios", title, QStringLiteral("Usuarios"))->hide();
    shell::SetUpEditorForm(*form, false);
    if (auto *frame = form->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        frame->RichEnunciado->setPageColor(shell::RgbToColor(0xF9, 0xFF, 0xE1));
    setGridHeadings(*form);
    edit(*form, "Edit9")->setText(ui("UsuarioIncorrecto"));
    // Edit5 is changed only when the language has a text for it; otherwise it keeps the one
    // buildLookTab gave it.
    if (!ui("UsuTituloAcceso").isEmpty())
        edit(*form, "Edit5")->setText(ui("UsuTituloAcceso"));
    edit(*form, "Edit6")->setText(ui("NomeUsu"));
    edit(*form, "Edit7")->setText(ui("Contrasinal"));
    // One filter serves the four visible grids. The deletions share one stack, so the keys take
    // back the latest one, whichever grid has the focus.
    auto *undoKeys = new UndoKeys(handlers);
    for (const char *name : {"GridProfes", "GridCursos", "GridGrupos", "GridAlumnos"})
        if (auto *table = form->find<formkit::StringGrid>(QString::fromLatin1(name)))
            table->installEventFilter(undoKeys);
    // Installed last, when everything that FormShow touches has been made. The form owns the
    // watcher.
    form->installEventFilter(new ShowWatcher(form.get()));
    return form.release();
}

} // namespace server
