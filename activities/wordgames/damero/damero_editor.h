#pragma once
// The damero editor: a hidden phrase and up to twenty definitions whose
// answers, letter by letter, fill cells of the phrase on the page's board.
// The phrase ("Frase") and the pairs (rows 1-20 of "Grupo1": definition,
// answer) change only through the entry dialog and the delete button; the
// number of board columns ("subeColumnas") never exceeds the phrase's length.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QShowEvent;
class QSpinBox;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace damero {

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();
// The statement and sounds a damero project archives ("#dameroSon#file").
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace damero

class TADameroW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TADameroW(QWidget *parent = nullptr);

    formkit::StringGrid *Grupo1() const { return m_pairs; }
    QPlainTextEdit *Frase() const { return m_phrase; }
    QSpinBox *subeColumnas() const { return m_columns; }
    int selectedRow() const;
    void selectRow(int row);

    void FormShow();
    void FraseDblClick();
    void FraseChange();
    void PalabraBorrarClick();
    // The board's columns follow the phrase: at most its length (at least 4).
    void FitColumnsToPhrase();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    formkit::StringGrid *m_pairs = nullptr;
    QPlainTextEdit *m_phrase = nullptr;
    QPlainTextEdit *m_plainPhrase = nullptr;
    QSpinBox *m_columns = nullptr;
};

} // namespace activities
