#pragma once

// Routines the editors pass author texts through before they store them where
// the characters "#", "@" and "}" would break a record, and back.

#include <QString>

namespace project {

// Trims blanks and control characters at both ends and replaces every "#",
// "@", "}" and "{" by "_". Lossy by design: for names that must never carry them.
QString StripReservedChars(const QString &text);

// Trims blanks and control characters at both ends, then writes "%" as "%25",
// "#" as "%23", "@" as "%40" and "}" as "%7D".
QString EncodeReservedChars(const QString &text);

// Trims blanks and control characters at both ends and turns "%23", "%40",
// "%7D" and "%25" back into "#", "@", "}" and "%" in one pass from left to
// right, so that DecodeReservedChars(EncodeReservedChars(t)) is t trimmed.
// Texts stored before "%" was encoded decode as they always did unless they
// hold "%25" itself.
QString DecodeReservedChars(const QString &text);

} // namespace project
