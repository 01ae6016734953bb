#pragma once

// The components of the class desktop editor as rows of a control table, in
// the order of the project file, and the texts a new desktop takes from the
// interface language.

#include "shell/control_table.h"

#include <span>

namespace desktop {

// The groups of the first tab, whose rows name no parent: they go into the
// column beside the shared publishing fields.
std::span<const shell::ControlRow> LookRows();
// Everything else.
std::span<const shell::ControlRow> EditorRows();

// A text field whose start value is the text of an interface key.
struct KeyedStart
{
    const char *field;
    const char *key;
};
std::span<const KeyedStart> KeyedStartTexts();

// The caption keys of the check boxes, option buttons and groups whose own
// names are no key of theirs.
struct CaptionKey
{
    const char *control;
    const char *key;
};
std::span<const CaptionKey> CaptionKeys();

} // namespace desktop
