#pragma once

// The users site editor "SusuariosW": the coordinator account, the teachers,
// courses and groups (reference tables), the hidden pupil records that refer
// to them by number, the filtered pupils grid, and the look of the login
// page. Every change of a table goes through the edit group below its grid.

#include <QObject>
#include <QList>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>
#include <QString>

namespace formkit {
class Form;
class StringGrid;
} // namespace formkit

namespace shell {
class ItemForm;
}

class QLineEdit;

namespace server {

// Creates the editor form with every component, its creation steps done.
formkit::Form *CreateUsuariosEditor();

// The handlers of the editor, a child of the form.
class UsuariosEditor : public QObject
{
    Q_OBJECT
public:
    explicit UsuariosEditor(formkit::Form &form);

    static UsuariosEditor *of(formkit::Form &form);
    // The edit groups of the four tables keep what is typed when another row is chosen.
    void keepEntries(formkit::StringGrid &teachers, formkit::StringGrid &courses,
                     formkit::StringGrid &groups, formkit::StringGrid &pupils);

    formkit::Form &form() const { return m_form; }

    // Rebuilds the pupils grid from the records under the current filters.
    void RefreshStudentsGrid();
    // Rebuilds the six lists and shows the import button when there is a
    // teacher, a course and a group.
    void PageControl1Change();

    void GridProfesMouseUp();
    void GridCursosMouseUp();
    void GridGruposMouseUp();
    void GridAlumnosMouseUp();

    void noteRemovedLogin(const char *gridName, const QString &login);
    void PalabraAceptarClick(); // teacher
    void SpeedButton8Click();   // course
    void SpeedButton9Click();   // group
    void SpeedButton6Click();   // pupil

    void PalabraCancelarClick(); // teacher
    void SpeedButton16Click();   // course
    void SpeedButton17Click();   // group
    void SpeedButton18Click();   // pupil

    void PalabraBorrarClick(); // teacher
    void SpeedButton12Click(); // course
    void SpeedButton15Click(); // group
    void SpeedButton5Click();  // pupil

    void bCargaArquivoClick(); // import dialog
    void SpeedButton20Click(); // pupil list dialog

    void FormShow();
    // Leaving the coordinator's login: a login already listed is told.
    void Edit2Exit();

    // Takes back the last deletion of an entry (a teacher, course, group or pupil) while nothing
    // has changed the grids since: the entry comes back as it was, its identity and the pupils'
    // references included, and her login is no longer one deleted since the last publication.
    // The Undo button of an edit group that holds nothing typed, and Ctrl+Z on a grid. False when
    // there is none to take back.
    bool undoDeletion();

    // The remembered rows (-1: the edit group holds a new entry).
    int teacherRow() const { return m_teacherRow; }
    int courseRow() const { return m_courseRow; }
    int groupRow() const { return m_groupRow; }
    int pupilRow() const { return m_pupilRow; }

private:
    enum class Table { Courses, Groups };
    void acceptNamed(Table table);
    // Each writes its edit group into its entry (a new one when no row is
    // remembered); false when refused (and told).
    bool storeTeacher();
    bool storeNamed(Table table);
    bool storePupil();
    void filled(shell::ItemForm *form);
    // Chooses the row after table's last entry, where the next one goes.
    void nextFreeRow(formkit::StringGrid &table);
    void revertNamed(Table table);
    void deleteReference(const QString &gridName, int recordColumn, const QString &nameColumnText);
    void selectNamed(Table table);
    formkit::StringGrid *grid(const char *name) const;
    // The login already in the list that login repeats, in letter case or
    // exactly; empty when none does.
    QString loginUsed(const QString &login, const QString &skipGrid, int skipRow) const;
    // False, after saying so, when a field of an entry breaks a rule of the
    // sites: a login or a password too long.
    bool entryFits(QLineEdit *login, QLineEdit *password) const;

    // What a deletion changes: the grids the project keeps of the users (the teachers, courses,
    // groups and pupils' records, hidden identities included) and the logins deleted since the
    // last publication.
    struct Entries
    {
        QList<QList<QStringList>> grids;
        QString removed;
        bool operator==(const Entries &) const = default;
    };
    Entries entriesNow() const;
    void restoreEntries(const Entries &entries);
    // Runs a deletion, remembered (as it found and left the entries) when it changed them.
    void deleting(const std::function<void()> &remove);
    // The pupil of the pupils grid's selected row into the pupils' edit group.
    void showPupilRow();
    // The pupil of the pupils grid's selected row deleted, once the teacher says yes.
    void deletePupil();
    // Whether none of the named fields holds text.
    bool nothingTyped(std::initializer_list<const char *> fields) const;

    formkit::Form &m_form;
    std::vector<std::pair<Entries, Entries>> m_deletions;
    int m_teacherRow = -1;
    int m_courseRow = -1;
    int m_groupRow = -1;
    int m_pupilRow = -1;
    shell::ItemForm *m_teacherForm = nullptr;
    shell::ItemForm *m_courseForm = nullptr;
    shell::ItemForm *m_groupForm = nullptr;
    shell::ItemForm *m_pupilForm = nullptr;
};

// The hyphens item that stands for no course, group or teacher.
inline const QString NoneItem = QStringLiteral("-----------------");

} // namespace server
