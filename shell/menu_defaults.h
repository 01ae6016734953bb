#pragma once

// The defaults a type's menu command gives a new editor, as data: each type's
// descriptor lists its steps and the main window runs them in order.

#include <vector>

namespace shell {

enum class MenuStep {
    Uncheck,        // check box
    Check,          // check box
    Option,         // radio group: option `number`
    Item,           // combo box: item `number`
    Clear,          // edit emptied
    Text,           // edit := a
    Value,          // spin edit := number
    ClearFeedback,  // the eight feedback edits emptied
    Translate,      // TranslateForms at this point
    MenuCaption,    // label := caption(a) (without "&" when number is 1) + b + caption(c)
    CopyCaption,    // label := caption of label a
    Heading,        // grid cell (number, 0) := UiText(a)
    LiteralHeading, // grid cell (number, 0) := a
    ClearColumns,   // grid columns 0 to number of rows 1 to the last emptied
    NumberRows,     // grid column 0 of rows 1 to the last := the row number
    RunComboChange, // the combo box's change handler runs
};

struct MenuDefault
{
    MenuStep step;
    const char *component = "";
    int number = 0;
    const char *a = "";
    const char *b = "";
    const char *c = "";
};

// The lists joined in order.
std::vector<MenuDefault> JoinMenuDefaults(std::initializer_list<std::vector<MenuDefault>> parts);

// The four "what to do" choices of the feedback and SCORM groups, each on
// its first option.
const std::vector<MenuDefault> &FirstChoices();
// No time limit, no title and a SCORM pass mark of 10, then FirstChoices():
// what most activity editors start with.
const std::vector<MenuDefault> &PlainActivityStart();

} // namespace shell
