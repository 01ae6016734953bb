#pragma once

// The property panels of the seven kinds of designed control: one table of
// fields per kind (the grid column each field shows and how), one show step
// (row to panel) and one apply step (panel to row and to the control on the
// surface) for all of them.

#include "formulario_design.h"

class QVBoxLayout;
class QWidget;

namespace formkit {
class Form;
}

namespace server::formulario {

// Creates the seven panels, hidden, in column (a layout of parent).
void BuildPropertyPanels(formkit::Form &form, QWidget *parent, QVBoxLayout *column);

// The kind of a designed control.
ControlKind KindOf(const QWidget *control);

// Loads the panel of the control's kind from its row (after copying the
// control's live size, and a paragraph's or input's text, into the row) and
// shows it. A control without a row shows nothing.
void ShowProperties(formkit::Form &form, QWidget *control);
// Writes the panel of the control's kind into its row and onto the control,
// then selects it again (reloading the panel from the row) or, while the
// author is still changing the panel, only moves its handles.
void ApplyProperties(formkit::Form &form, QWidget *control, bool reloadPanel = true);
// Applies the panel that is showing, if any, to the selected control.
void ApplyShownPanel(formkit::Form &form);
// Hides every property panel and the page panel (EscondePaneis).
void HidePanels(formkit::Form &form);

} // namespace server::formulario
