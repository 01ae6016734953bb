#pragma once
// The concept scheme editor: a tree of short concepts under one root, each
// placed by an order code. The code "1." is the root; "1.2." is the second
// concept below the root and "1.2.3." the third below "1.2.". The scheme
// lives in the grid PanelCalPal (a heading row over 29 rows of code and
// concept), kept sorted by code and without gaps.

#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QShowEvent;

namespace shell {
class ItemForm;
}

namespace formkit {
class StringGrid;
}

namespace activities {

namespace esquemas {

inline constexpr int ConceptRows = 29;

// A code the page can place: "1." followed by digit segments, each ending
// with a point ("1.", "1.2.", "1.10.3.").
bool IsSchemeCode(const QString &code);
// The code less its last segment and that segment's point; empty for the
// root and for anything that is no scheme code.
QString ParentCode(const QString &code);
// Code order: segment by segment as numbers, so that 1.9. comes before
// 1.10. and every concept comes before its descendants.
bool CodeBefore(const QString &a, const QString &b);

// A row of the scheme: its code and its concept.
struct SchemeRow
{
    QString code;
    QString conceptText;
};
// The filled rows of the grid, from row 1 down.
QList<SchemeRow> SchemeRows(const formkit::Form &form);

// Why a scheme cannot be played, as the key of its message; empty when it
// can. A preview is refused only the scheme no page can draw (no root, a
// concept without its parent, a code the page cannot place, a concept text
// used twice); rootAlone also refuses a root with nothing to place.
QString SchemeFault(const formkit::Form &form, bool rootAlone);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace esquemas

class TAEsquemasW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAEsquemasW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelCalPal() const { return m_grid; }

    void FormShow();
    // Adds the concept of the entry fields under its code, or re-words the
    // concept that code already has.
    void SpeedButton2Click();
    // What SpeedButton2Click does; false when it refused the entry (and said why).
    bool StoreConcept();
    // Deletes the selected concept; one with concepts below it goes with
    // them once the author agrees.
    void PalabraBorrarClick();
    // A click on a row copies its code and concept into the entry fields.
    void PanelCalPalClick(int row);
    // Keeps the code field to digits and points, however they came in.
    void EditOrdeEdited(const QString &text);
    // Re-orders the rows by code and closes gaps.
    void SortSchemeRows();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    int rowOfCode(const QString &code) const;
    int rowOfConcept(const QString &conceptText) const;

    formkit::StringGrid *m_grid = nullptr;
    shell::ItemForm *m_conceptForm = nullptr;
};

} // namespace activities
