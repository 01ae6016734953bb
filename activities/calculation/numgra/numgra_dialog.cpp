/*
 * Edits one cell of the crossword board in a modal dialog that works directly on the editor's
 * grids. The constructor builds the controls, and Fill must follow before the dialog runs: it
 * loads the cell, stores its position and enables either the number field or the operator group.
 * PalabraAceptarClick reads that enabled state to decide what to write. The number is brought to
 * its plain form when the field loses focus and again on accept. Nothing is repainted here; the
 * editor redraws the board after the dialog has closed.
 */
#include "numgra_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "numgra_editor.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace activities {

using formkit::Kind;

namespace {

// The position in this list ties together the radio button, the sign written to the grid and the
// entry in operatorBoxes. Index 3 is "/" here and "divide" there, so a new order has to be made in
// both lists.
const QStringList signs = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                           QStringLiteral("/"), QStringLiteral("^")};
// The editor's box of each operator, in the order of the signs.
const char *const operatorBoxes[] = {"suma", "resta", "multiplica", "divide", "elevado"};

} // namespace

// Keeps a reference to the editor, which must therefore outlive the dialog.
TPonNumGraW::TPonNumGraW(TANumGraW &editor)
    : shell::ModalForm(QStringLiteral("PonNumGraW"), editor.window())
    , m_editor(editor)
{
    // The program's background picture, tiled.
    const QPixmap tile = QPixmap::fromImage(shell::ProgramPicture(QStringLiteral("Imaxes/fondo.bmp")));
    const auto [panel, grid] =
        MakeDialogPanel(*this,
                        {.bannerName = QStringLiteral("Image1"),
                         .bannerColumns = 2,
                         .background = tile.isNull() ? QBrush(Qt::white) : QBrush(tile),
                         .minimumWidth = 237},
                        editor.window());
    panel->setObjectName(QStringLiteral("Base"));

    grid->addWidget(add<QLabel>(QStringLiteral("LabelNumeros"), panel), 1, 0);
    m_number = add<QLineEdit>(QStringLiteral("Edit1"), Kind::Edit, panel);
    // A minus sign takes up one of the four characters, so plain decimal input runs from -999 to
    // 9999.
    m_number->setMaxLength(4);
    m_number->setFixedWidth(70);
    grid->addWidget(m_number, 1, 1);
    grid->addWidget(add<QLabel>(QStringLiteral("LabelOperacions"), panel), 2, 0, 1, 2);
    m_operator = add<formkit::RadioGroup>(QStringLiteral("RadioGroup1"), Kind::RadioGroup, panel);
    m_operator->setItems(signs);
    m_operator->setColumns(2);
    QFont bold = m_operator->font();
    bold.setBold(true);
    m_operator->setFont(bold);
    m_operator->setItemIndex(0);
    grid->addWidget(m_operator, 3, 0, 1, 2);
    m_asked = add<QCheckBox>(QStringLiteral("CeldaOculta"), Kind::CheckBox, panel);
    grid->addWidget(m_asked, 4, 0, 1, 2);
    m_column = add<QLabel>(QStringLiteral("Fil"), panel);
    m_row = add<QLabel>(QStringLiteral("Col"), panel);
    m_column->hide();
    m_row->hide();

    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 5, 0, 1, 2);
    onClick(foot.accept, &TPonNumGraW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonNumGraW::PalabraCancelarClick);
    m_number->installEventFilter(this);
    shell::TranslateForms();
}

void TPonNumGraW::Fill(int column, int row)
{
    const int n = numgra::BoardSize(m_editor);
    // Index 2 of PNumSol is the mode in which the author picks the asked cells one by one. In the
    // other modes the check box is hidden and accept leaves the flag alone.
    const bool byCell =
        m_editor.find<formkit::RadioGroup>(QStringLiteral("PNumSol"))->itemIndex() == 2;
    m_asked->setChecked(m_editor.Mostrar()->cell(column, row) == QLatin1String("S"));
    m_asked->setVisible(byCell);
    // Whatever is not a number is treated as an operator from here on, so the caller must not pass
    // void or result cells. OpenSelectedCell turns those away beforehand.
    const bool number = numgra::KindOf(column, row, n) == numgra::CellKind::Number;
    find<QLabel>(QStringLiteral("LabelNumeros"))->setEnabled(number);
    m_number->setEnabled(number);
    find<QLabel>(QStringLiteral("LabelOperacions"))->setEnabled(!number);
    m_operator->setEnabled(!number);
    const QString text = m_editor.Chivata()->cell(column, row);
    // A text that is none of the signs gives the index -1, which std::max turns into 0, the plus
    // sign.
    if (number)
        m_number->setText(text);
    else
        m_operator->setItemIndex(std::max<int>(0, int(signs.indexOf(text))));
    m_column->setText(QString::number(column));
    m_row->setText(QString::number(row));
}

bool TPonNumGraW::eventFilter(QObject *watched, QEvent *event)
{
    // An exception must not leave a Qt event handler, hence the guard. The event still goes on to
    // the base class, so the field can do its own focus handling.
    if (watched == m_number && event->type() == QEvent::FocusOut)
        formkit::guarded([this] { Edit1Exit(); });
    return shell::ModalForm::eventFilter(watched, event);
}

// Gives each number one spelling in the grid. The division check on accept compares with the text
// "0", and this step is what turns "000" into it.
void TPonNumGraW::Edit1Exit()
{
    m_number->setText(QString::number(formkit::toInt(formkit::trimControl(m_number->text()))));
}

void TPonNumGraW::PalabraAceptarClick()
{
    const int column = m_column->text().toInt();
    const int row = m_row->text().toInt();
    formkit::StringGrid &solution = *m_editor.Chivata();
    int chosen = -1;
    if (m_number->isEnabled()) {
        // A text that is no whole number is reported and the dialog stays open.
        if (!formkit::guarded([this] { Edit1Exit(); }))
            return;
        solution.setCell(column, row, m_number->text());
    } else {
        chosen = std::max(0, m_operator->itemIndex());
        // The right-hand operand lies to the right in a row and below in a column. For a sign at
        // column 1, row 0 it is (2, 0), while the cell below, (1, 1), is a void holding ":".
        // Testing both neighbours thus covers both directions. Returning before setCell keeps the
        // old sign and the dialog open.
        if (signs[chosen] == QLatin1String("/") &&
            (solution.cell(column + 1, row) == QLatin1String("0") ||
             solution.cell(column, row + 1) == QLatin1String("0"))) {
            formkit::dialogs().error(shell::UiText(QStringLiteral("DivisionCero")));
            return;
        }
        solution.setCell(column, row, signs[chosen]);
    }
    if (m_editor.find<formkit::RadioGroup>(QStringLiteral("PNumSol"))->itemIndex() == 2)
        m_editor.Mostrar()->setCell(column, row,
                                    m_asked->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // Ticks the editor's box of the sign just placed. For a number cell chosen is still -1 and no
    // box changes.
    if (chosen >= 0)
        m_editor.find<QCheckBox>(QString::fromLatin1(operatorBoxes[chosen]))->setChecked(true);
    closeForm(QDialog::Accepted);
}

void TPonNumGraW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
