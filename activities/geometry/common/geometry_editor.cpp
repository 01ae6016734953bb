/*
 * Sets up and keeps in step the controls that the geometry editors share, finding them by name.
 * Controls looked up with find may be absent from a form and are then passed over.
 */
#include "geometry_editor.h"

#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace activities::geometry {

bool RebuildsFigure(const formkit::Form &form)
{
    // Index 0 alone means free play: a form without the group, or a group with nothing chosen,
    // counts as rebuilding.
    auto *mode = form.find<formkit::RadioGroup>(QStringLiteral("TangraRadio"));
    return !mode || mode->itemIndex() != 0;
}

void PlainModeChoices(formkit::Form &form, const char *group)
{
    auto *mode = shell::ControlNamed<formkit::RadioGroup>(form, group);
    for (int i = 0; i < mode->count(); ++i) {
        // A changed copy of the button's own font, so family and size stay.
        QFont font = mode->button(i)->font();
        font.setBold(false);
        mode->button(i)->setFont(font);
    }
}

void ShowGeometryEditor(formkit::Form &form, const ActivityEditorOptions &options)
{
    ShowActivityEditor(form, options);
    for (const char *combo : {"ComboFelicitacion", "ComboTempo"})
        if (auto *box = form.find<QComboBox>(QString::fromLatin1(combo));
            box && box->currentIndex() < 0)
            box->setCurrentIndex(0);
    // The text lists its choices between # signs: "Stop#Go on#Show" gives "Show". Skipping empty
    // parts keeps a trailing # from giving an empty caption.
    auto *guide = form.find<QCheckBox>(QStringLiteral("PorSol"));
    const QStringList choices = shell::UiText(QStringLiteral("PanelOpcionTempo"))
                                    .split(QLatin1Char('#'), Qt::SkipEmptyParts);
    if (guide && !choices.isEmpty())
        guide->setText(choices.last());
}

void EnableGuideControls(formkit::Form &form)
{
    const bool guide = shell::ControlNamed<QCheckBox>(form, "PorSol")->isChecked();
    for (const char *name : {"TangraGuia", "Transparencia", "cFondoGuia"})
        shell::ControlNamed<QWidget>(form, name)->setEnabled(guide);
    shell::ControlNamed<QWidget>(form, "cBordeGuia")
        ->setEnabled(shell::ControlNamed<QCheckBox>(form, "TangraGuia")->isChecked());
}

} // namespace activities::geometry
