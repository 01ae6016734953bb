#pragma once

// What the three wall-page editors (sticky notes, photo wall, recorder) share:
// the form with its first tab ContidoInicial (publishing, page, navigation bar
// and users site), the tabs Contorno and PWeb that the type fills, the
// dialog-style group that closes PWeb, the show steps, the picture and font
// buttons and the project save. A sister differs only by the options below.

#include "server/frame/editor_rows.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <utility>

namespace formkit {
class Form;
}

namespace server::wall {

struct WallShellOptions
{
    const char *code = "";        // the type code
    const char *headerLabel = ""; // the label in Panel1 ("_01notas")
    const char *headerKey = "";   // its text key ("notas")
    // The dialog background's repeat and position lists; two sisters spell
    // them with a capital F.
    const char *modalRepeat = "fondoModalRepeat";
    const char *modalPosition = "fondoModalPosition";
    bool refresh = true;         // haiRefresco and segundos exist
    int refreshMaximum = 0;      // 0: segundos has no maximum
    int lineHeightMaximum = 2000; // 0: espacioLineas has no maximum
    const char *mediaKey = "";   // archive key of the pictures, without "#"
    // The dialog box of plexonNavBar.css takes colorPax1 and no width; the
    // sisters' box is white and 500 pixels wide.
    bool dialogBoxColour = true;
    // plexonNavBar.css declares fonteItems2 as "fontInputs2" too (recorder).
    bool secondInputFace = false;
    // The picture fields the page publishes, in their order; the shell's own
    // two (EditFondoNote, FondoModal) are among them where the type wants. The
    // save archives those the type's opening steps re-point.
    QStringList pictures;
};

// The tabs a type fills: its own groups go into Contorno's columns and,
// before the shell's dialog-style group, into PWeb's.
struct WallTabs
{
    PageColumns contour;
    PageColumns dialogs;
};

// Creates the form with the shared controls, Panel1's label and the first
// tab, and the empty tabs Contorno and PWeb.
std::unique_ptr<formkit::Form> CreateWallForm(const WallShellOptions &options, WallTabs &tabs);

// Adds the dialog-style group GroupBox8 to PWeb and runs the creation steps:
// placement, texts, editor defaults, texts by key, the statement frame, the
// view command, ContidoInicial active; then the show steps.
void FinishWallForm(formkit::Form &form, const WallShellOptions &options, const WallTabs &tabs);

// The show steps: enabled states follow haiLineaTit, haiLineaEnu and
// haiRefresco; posOrienta takes its item texts again and keeps the chosen
// item (a new form has "V"); captions by key; the statement's font shown.
void ShowWallForm(formkit::Form &form);

// The project save: the statement and the pictures under "#" + mediaKey + "#".
void SaveWallProject(formkit::Form &form, const QString &saveAs, const WallShellOptions &options);

// A font field with its button in the type's own groups.
QLineEdit *WallFont(EditorRows &rows, QHBoxLayout *line, const char *field, const char *button);
// Four radio buttons left, right, centre, justify named prefix + suffix
// ("palAlign" + "Left", "Right", "Center", "Justify"), one of them chosen
// (0..3), exclusive among themselves only.
void AlignmentButtons(EditorRows &rows, QHBoxLayout *line, const QStringList &names, int chosen);
// A pair or trio of speed buttons of which exactly one is chosen (not flat).
void ChoiceButtons(formkit::Form &form, const QList<formkit::SpeedButton *> &buttons, int chosen);

// The edit's first text is the key's text (it follows the language until
// the author or a project sets another).
void SetKeyedText(formkit::Form &form, const char *field, const char *key);

// Gives each named component the caption of its key.
void SetCaptionKeys(formkit::Form &form,
                    std::initializer_list<std::pair<const char *, const char *>> captions);

// The CSS lists of the background and line fields.

// A text's look: font, size, colour and the style switches, each optional.
struct TextLook
{
    const char *font, *button, *size;
    int sizeValue;
    const char *colour;
    const char *bold = nullptr;
    bool boldOn = false;
    const char *italic = nullptr;
    bool italicOn = false;
    const char *shadow = nullptr;
    bool shadowOn = false;
    int colourValue = 0;
};

// What a wall calls the title of its entries: the editor's caption of the line and the page's
// label the field starts with (a key, and the text while the language files have none).
struct EntryTitleNames
{
    const char *captionKey;
    const char *startKey;
    const char *fallback;
};

// The entry dialog's title line (its caption, placeholder and length) and its
// description line, as every wall's entry dialog has them.
void EntryTitleRows(EditorRows &entry, const EntryTitleNames &names);
// The entry dialog's look: the font, the size, bold and italic of its fields
// and labels, its colours, shadow and width.
void EntryLookRows(EditorRows &entry);
// The delete dialog's group with its heading and text.
void DeleteDialogRows(formkit::Form &form, QBoxLayout *column);

// A caption line with the font field and its button, then a line with the
// size, the colour and the switches the look names.
void TextLookRows(EditorRows &rows, const char *captionKey, const QString &design, const TextLook &look);

} // namespace server::wall
