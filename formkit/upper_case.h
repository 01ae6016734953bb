#pragma once
// Capitals-only fields: whatever the author types or pastes into the field is
// turned into capitals at once, with the full Unicode mapping ("ñandú" gives
// "ÑANDÚ", "ß" gives "SS"), so that the pages, which upper-case every letter
// the learner types the same way, can always match it. A line edit leaves
// text set by code as it is; a memo capitalises all text that enters it
// while the author can type into it.

class QLineEdit;
class QPlainTextEdit;
class QString;

namespace formkit {

void KeepUpperCase(QLineEdit *edit);
void KeepUpperCase(QPlainTextEdit *memo);

// The text in capitals, the same mapping the fields use.
QString UpperCase(const QString &text);

} // namespace formkit
