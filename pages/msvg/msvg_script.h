#pragma once

// The SVG page's script and the names its parts share.

#include <QString>

namespace formkit {
class Form;
}

namespace pages::msvg {

// One token per event name wherever it becomes a class, an id, a variable or
// a file-name prefix: "Rio 1" is "Rio_1", and "../x" stays one name.
QString EventToken(const QString &name);
// An element id as a CSS identifier ("." and ":" of drawing ids escaped).
QString CssIdentifier(const QString &id);
// The text of a memo of the form (arquivoSVG, TxtAlt).
QString MemoText(const formkit::Form &form, const char *name);
// The zoom's height step: height x step / width, at least 1; the width step for no width.
int HeightStep(int width, int height, int step);

// Writes resources + "js/plexonsvgF.js" and copies the events' media into
// resources + "media/"; writes the reduced pictures' sizes back into the
// events. Throws formkit::Error.
void WritePageScript(formkit::Form &form, const QString &resources, const QString &pageName);

} // namespace pages::msvg
