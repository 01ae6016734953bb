#pragma once

// A snapshot of every value the project file keeps of a form, for round trips.

#include "formkit/component_values.h"
#include "formkit/form.h"

#include <map>

namespace testsupport {

// Every stored value of the form, by component name.
inline std::map<QString, QString> storedValues(const formkit::Form &form)
{
    std::map<QString, QString> values;
    for (const formkit::Component &component : form.components())
        if (component.object)
            values[component.name] = formkit::storedValue(component);
    return values;
}

} // namespace testsupport
