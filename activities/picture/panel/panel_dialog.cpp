/*
 * Asks for one point's answer, its alternatives and its coordinates, and writes them straight into
 * the points grid it was given. The caller sets the edited row, then the limits, then the point,
 * and runs the dialog; accepting checks the texts, joins them into one cell and picks the target
 * row, while cancelling leaves the grid alone.
 */
#include "panel_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "panel_points.h"
#include "shell/language.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

namespace activities {

using formkit::Kind;

TponPalabraW::TponPalabraW(formkit::StringGrid &points, QWidget *owner)
    : shell::ModalForm(QStringLiteral("ponPalabraW"), owner)
    , m_points(points)
{
    const auto [panel, grid] =
        MakeDialogPanel(*this, {.bannerName = QStringLiteral("Image2"), .bannerColumns = 4}, owner);

    auto *caption = add<QLabel>(QStringLiteral("LPalabra"), panel);
    shell::SetTextKey(caption, QStringLiteral("PanelPuntos"));
    grid->addWidget(caption, 1, 0, 1, 4);
    auto *answer = add<QLineEdit>(QStringLiteral("Edit1"), panel);
    answer->setMaxLength(30);
    answer->setMinimumWidth(260);
    caption->setBuddy(answer);
    grid->addWidget(answer, 2, 0, 1, 4);
    auto *alternatives = add<QLabel>(QStringLiteral("LabelAlternativa"), panel);
    // The caption of the same name elsewhere speaks of a gap and a help text.
    shell::SetTextKey(alternatives, QStringLiteral("PanelAlternativas"));
    grid->addWidget(alternatives, 3, 0, 1, 4);
    for (int k = 1; k <= panel::MaxAlternatives; ++k) {
        auto *edit = add<QLineEdit>(QStringLiteral("Alter%1").arg(k), panel);
        edit->setMaxLength(30);
        shell::SetHintKey(edit, QStringLiteral("PanelAlternativas"));
        grid->addWidget(edit, 3 + k, 0, 1, 4);
    }
    // The alternatives fill layout rows 4 to 3 + MaxAlternatives. With four of them that is rows 4
    // to 7, so the coordinates go in row 8 and the buttons in row 9.
    const int coordinates = 4 + panel::MaxAlternatives;
    auto coordinate = [&](const char *label, const char *name, const char *text, int column) {
        auto *caption = add<QLabel>(QString::fromLatin1(label), panel);
        caption->setText(QString::fromLatin1(text));
        auto *spin = add<QSpinBox>(QString::fromLatin1(name), Kind::SpinEdit, panel);
        // A provisional range; setPointLimits lowers the top to the picture's size.
        spin->setRange(1, 1500);
        spin->setValue(1);
        caption->setBuddy(spin);
        grid->addWidget(caption, coordinates, column, Qt::AlignRight);
        grid->addWidget(spin, coordinates, column + 1);
    };
    coordinate("Label1", "pointX", "X", 0);
    coordinate("Label2", "pointY", "Y", 2);

    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, coordinates + 1, 0, 1, 4);
    onClick(foot.accept, &TponPalabraW::PalabraAceptarClick);
    onClick(foot.cancel, &TponPalabraW::PalabraCancelarClick);
    shell::TranslateForm(*this);
}

// Call this before setPoint, so that the coordinates are clamped to the picture and not to the
// provisional 1500. The lower limit of 1 also holds for a size of 0, because a smaller maximum
// would make the spin box lower its minimum too.
void TponPalabraW::setPointLimits(int width, int height)
{
    find<QSpinBox>(QStringLiteral("pointX"))->setMaximum(std::max(1, width));
    find<QSpinBox>(QStringLiteral("pointY"))->setMaximum(std::max(1, height));
}

void TponPalabraW::setPoint(int x, int y)
{
    find<QSpinBox>(QStringLiteral("pointX"))->setValue(x);
    find<QSpinBox>(QStringLiteral("pointY"))->setValue(y);
}

// Checks everything before writing: a refused text gets a message and the focus, and the dialog
// stays open with the grid untouched.
void TponPalabraW::PalabraAceptarClick()
{
    auto *answer = find<QLineEdit>(QStringLiteral("Edit1"));
    QList<QLineEdit *> fields{answer};
    QStringList alternatives;
    for (int k = 1; k <= panel::MaxAlternatives; ++k) {
        fields << find<QLineEdit>(QStringLiteral("Alter%1").arg(k));
        alternatives << fields.last()->text();
    }
    if (answer->text().trimmed().isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("EEtiqueta")));
        answer->setFocus();
        return;
    }
    // The separator inside a text would turn part of it into another answer.
    for (QLineEdit *field : std::as_const(fields))
        if (field->text().contains(panel::Separator)) {
            formkit::dialogs().error(shell::UiText(QStringLiteral("PanelTil")));
            field->setFocus();
            return;
        }
    const QString text = panel::JoinPointText(answer->text(), alternatives);
    int row = m_editedRow;
    // A new point takes the first row whose x cell is empty. With x in rows 1 and 2 the search
    // stops at row 3; with every row taken, row stays 0 and no cell is written.
    if (row <= 0) {
        row = 0;
        for (int r = 1; r < m_points.rowCount(); ++r)
            if (m_points.cell(0, r).isEmpty()) {
                row = r;
                break;
            }
    }
    if (row > 0) {
        m_points.setCell(0, row,
                         QString::number(find<QSpinBox>(QStringLiteral("pointX"))->value()));
        m_points.setCell(1, row,
                         QString::number(find<QSpinBox>(QStringLiteral("pointY"))->value()));
        m_points.setCell(2, row, text);
    }
    closeForm(QDialog::Accepted);
}

void TponPalabraW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
