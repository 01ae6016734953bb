#pragma once

#include "component.h"

#include <QString>
#include <functional>

namespace formkit {

class Form;

// A component of form made only when it is first looked up by name
// (Form::find, findComponent): make creates it through form.add, as it would
// have been at the form's creation. Until then the form's component list
// does not hold it. For the hidden helpers a window keeps for other windows'
// use, which start-up need not pay for.
void addOnDemand(Form &form, const QString &name, std::function<void()> make);

} // namespace formkit
