#pragma once

// Escaping and encoding of author texts for pages, scripts and settings
// files. Their exact output is part of the page format, including what each
// leaves alone: they compare single ASCII bytes only, so characters outside
// ASCII always pass through in their UTF-8 form.

#include <QString>

namespace shell {

// The text without its CR and LF characters (lines joined with nothing between them).
QString WithoutLineBreaks(const QString &text);

// Removes every CR and LF (lines are joined with nothing between them), then
// trims characters up to 32 at both ends.
QString RemoveLineBreaks(const QString &text);
// Joins the lines with nothing between them and collapses every run of
// spaces to one space; nothing is trimmed.
QString JoinLines(const QString &text);
// Replaces every non-overlapping occurrence of pattern, left to right; the
// inserted replacement is not searched again. An empty pattern changes nothing.
QString ReplaceAll(const QString &text, const QString &pattern, const QString &replacement);
// Leaves out every "&" (the accelerator mark of captions).
QString RemoveAmpersands(const QString &text);
// Each apostrophe becomes "&#39;"; nothing else is escaped.
QString HtmlEntities(const QString &text);
// HtmlEntities, then each numeric reference "&#N;" (decimal, or hexadecimal
// after "x", "0x" or "$") becomes "\u" and N in upper-case hexadecimal of at
// least four digits. A reference that holds no number is copied unchanged,
// so no author text can stop publishing.
QString EntitiesToJsEscapes(const QString &text);
// Each double quote gets a backslash before it; nothing else changes.
QString EscapeJsText(const QString &text);
// Each apostrophe gets a backslash before it; nothing else changes.
QString EscapeJsApostrophes(const QString &text);
// Each apostrophe becomes "&#39;" (the same output as HtmlEntities).
QString EscapeHtmlApostrophes(const QString &text);
// Each double quote becomes "&quot;", each "¿" "&iquest;" and each "¡"
// "&iexcl;"; everything else, "&" and the angle brackets included, is copied
// as it is.
QString EscapeHtmlText(const QString &text);
// Standard padded Base64 of the text's UTF-8 bytes, without line breaks.
QString EncodeBase64Text(const QString &text);
// The text's length in UTF-8 bytes once trimmed, with each of the common
// accented letters and currency signs ("ñ", "ç", "¿", "á", "€", "ş", ...,
// either letter case) counted as one byte.
int AsciiName(const QString &text);
// The characters a menu's stored rows use as separators: a label is
// trimmed and has each "#", "@", "}" and "{" replaced by "_"; an address or
// embed code has each "#", "@" and "}" written as "%23", "%40" and "%7D",
// which DecodeReservedChars turns back.
QString StripReservedChars(const QString &text);
QString EncodeReservedChars(const QString &text);
QString DecodeReservedChars(const QString &text);

} // namespace shell
