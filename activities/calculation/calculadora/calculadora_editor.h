#pragma once
// The calculator editor: a picture of the on-page calculator with a switch on
// each key that may be turned off, the display and key options, and up to
// eight target numbers the learner must reach with it.

#include "formkit/form.h"

#include <QStringList>

class QShowEvent;

namespace activities {

namespace calculadora {

inline constexpr int TargetSlots = 8;

// The targets as the page writes them, in slot order: each non-zero slot as
// its text of up to 15 significant digits with "."; with haiCero one "0" in
// the place of the first empty slot, or after the eight when none is empty.
QStringList Targets(const formkit::Form &form);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace calculadora

class TACalculadoraW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TACalculadoraW(QWidget *parent = nullptr);

    void FormShow();
    // The arrow label takes the colour picked in corFlecha.
    void corFlechaColorChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void drawCalculator();
};

} // namespace activities
