#pragma once

#include <functional>

namespace formkit::forms {

// Runs step once, as the next form is made (before its own controls): what
// only the windows after the first need waits for the first of them. An
// empty step drops one still waiting.
void beforeNextForm(std::function<void()> step);

} // namespace formkit::forms
