#pragma once
// The accessibility bar of a page that shows another document: read aloud,
// text size, reading-friendly fonts, a translation widget and a button that
// hides the others. The page supplies `documentoAccesible()`, the document
// the bar acts on (null when the browser refuses it); the buttons, set-up
// and functions are written once here for every page that carries the bar.

#include <QString>
#include <QStringList>

namespace pagekit {

struct AccessibilityOptions
{
    bool read = false;      // read aloud
    bool size = false;      // larger, smaller, restore
    bool family = false;    // the font menu
    bool translate = false; // the translation widget
    bool toggle = false;    // the button that hides or shows the others
    QString buttonColor;    // "#rrggbb": the icons under the pointer
    QString selectionColor; // "#rrggbb": the icons at rest
    // The element of the page's own document the aids act on ("#plexonBody"):
    // it is read aloud, sized and given the chosen font, and the font menu
    // opens where the page's bar puts it. Empty: the other document's body
    // (documentoAccesible()).
    QString textRoot;
    // A script expression giving the address of the stylesheet that holds
    // AccessibilityFontFaces(), which the font menu links into the other
    // document; empty where the page's own document links it.
    QString fontSheet;

    // The bar's colours are set when one of the first four is on.
    bool barOn() const { return read || size || family || translate; }
};

// The reading fonts of the font menu (choices f_2 to f_8, in that order),
// each a font of the web-font store under its own name: a page carries them
// in its folder, so the menu works offline and asks no outside service.
QStringList AccessibilityFonts();
// The stylesheet file, beside its "fonts" folder, that a publication writes
// with AccessibilityFontFaces().
inline const QString AccessibilityFontSheet = QStringLiteral("plexonAccFonts.css");
// The face rules of the reading fonts, each declaring the font's own name,
// addressed from the stylesheet's folder (fonts/Name/Name.woff).
QStringList AccessibilityFontFaces();
// Copies the reading fonts into cssFolder + "fonts/" and writes
// cssFolder + AccessibilityFontSheet (cssFolder ends in "/").
void WriteAccessibilityFonts(const QString &cssFolder);

// The bar's cells, in the bar's order; startLabel names the menu's first
// font choice (the activity's own font), as HTML.
QStringList AccessibilityButtons(const AccessibilityOptions &options, const QString &startLabel);

// The globals the bar keeps (whole lines).
QString AccessibilityDeclarations(const AccessibilityOptions &options);

// The statements that colour the buttons and make them work, for the
// document-ready handler.
QString AccessibilitySetup(const AccessibilityOptions &options);

// colorToRgb (always) and the functions of the options that are on.
QString AccessibilityFunctions(const AccessibilityOptions &options);

// The read-aloud helpers a page's `initRead` builds on: the selected text of
// a window, speaking a text, stopping.
QString ReadAloudScript();

} // namespace pagekit
