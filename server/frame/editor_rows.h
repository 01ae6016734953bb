#pragma once

// How the server page editors lay out their pages: the groups of a page in
// two columns inside a frameless scroll area, and the rows of one group box
// (a captioned group added to a column, a form layout of captioned lines,
// and fields that mark the project unsaved when the author changes them).
// Every caption and tool tip is an interface text by key, so that it follows
// the interface language; the design captions show only while no language
// is loaded.

#include <QString>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace formkit {
class ColorButton;
class Form;
class SpeedButton;
} // namespace formkit

namespace server {

// The two columns of groups of a page; each ends in a stretch, so groups
// keep their height and stand at the top.
struct PageColumns
{
    QWidget *content = nullptr;
    QVBoxLayout *left = nullptr;
    QVBoxLayout *right = nullptr;
};

// page (a tab page with no layout yet) gets a frameless scroll area whose
// content holds the two columns: a short window scrolls instead of
// squeezing the groups.
PageColumns ScrolledColumns(QWidget *page);
// The same inside the content of a page that already scrolls (the shared
// activity page): its layout is replaced by the two columns.
PageColumns ColumnsInside(QWidget *content);

// Takes the shared activity page out of the editor's page control (it stays
// a component of the form, hidden) and returns the publishing group it held,
// for the editor to place on its own first page.
QWidget *TakePublishGroup(formkit::Form &form);

// Inserts widget at the top of column.
void PutFirst(QBoxLayout *column, QWidget *widget);

class EditorRows
{
public:
    // A group box named name at the end of column; its title is the text
    // of titleKey when given (else the component's own name translates it),
    // with design as its caption while no language is loaded.
    EditorRows(formkit::Form &form, QBoxLayout *column, const QString &name, const QString &design,
               const QString &titleKey = {});

    // A line captioned by the text of key.
    QHBoxLayout *line(const QString &key, const QString &design);
    // A line captioned by a widget of the group (a check box that switches
    // what the line sets).
    QHBoxLayout *line(QWidget *caption);
    // A line in the field column with no caption of its own: the fields
    // below a captioned line, or check boxes that carry their captions.
    QHBoxLayout *line();

    // A text the published page shows its users (a button, a question, a warning): it starts
    // as the text of key in the interface language, or as fallback while the language files
    // have none (see StartInInterfaceLanguage).
    QLineEdit *pageText(QHBoxLayout *row, const QString &name, const QString &key,
                        const QString &fallback, int maxLength = 0);
    // maxLength 0 leaves the edit's own limit.
    QLineEdit *edit(QHBoxLayout *row, const QString &name, const QString &value = {},
                    int maxLength = 0);
    QCheckBox *check(QHBoxLayout *row, const QString &name, const QString &design, bool on);
    QSpinBox *number(QHBoxLayout *row, const QString &name, int low, int high, int value,
                     const QString &hintKey = {});
    QComboBox *list(QHBoxLayout *row, const QString &name, const QStringList &items,
                    const QString &chosen, const QString &hintKey = {});
    formkit::ColorButton *colour(QHBoxLayout *row, const QString &name, int value,
                                 const QString &hintKey = {});
    formkit::SpeedButton *button(QHBoxLayout *row, const QString &name, const QString &text,
                                 const QString &hintKey = {});
    // A read-only path with its choose and clear buttons; choose runs the
    // main window's picture dialog and the field takes a copy of the chosen
    // file in the working folder, under a name no other picked file holds.
    QLineEdit *picture(QHBoxLayout *row, const QString &name, const QString &choose,
                       const QString &clear, const QString &hintKey);
    // A read-only font field with the button of the font picker.
    QLineEdit *font(QHBoxLayout *row, const QString &name, const QString &button);

    QGroupBox *group() const { return m_group; }
    formkit::Form &form() const { return m_form; }

protected:
    formkit::Form &m_form;
    QGroupBox *m_group;
    QFormLayout *m_layout;
};

// What pupils see of a published page speaks the teacher's language from the start: edit takes
// the text of key and follows a change of language while it still holds it (a text the author
// typed or a project restored stays); while the language files have no text for key, edit keeps
// the page's own default it holds. Every such default of a server page editor comes through
// here, so that none stays a fixed text of one language.
void StartInInterfaceLanguage(QLineEdit *edit, const QString &key);
// The key edit's text started from; empty for a field no key starts.
QString PageTextKey(const QLineEdit *edit);

// The captions of the small buttons beside a field: choose and clear.
inline const QString ChooseCaption = QStringLiteral("...");
inline const QString ClearCaption = QStringLiteral("\u2715");

} // namespace server
