#pragma once

// What a click on a dashboard cell, a panorama hotspot or a book's menu entry
// opens, chosen in the same seven ways in each of their dialogs: a web
// address, a picture, a sound, a video, embed code, a copied folder page or a
// file, shown in a new window, a pop-up window of a given size or a window
// inside the page. The controls are rows of the dialog's control table; the
// dialog names where they go and the two controls it names its own way.

#include "shell/control_table.h"

#include <QString>
#include <vector>

namespace formkit {
class Form;
}

namespace pages::common {

// The kinds, as fClic's items and as the digit the tables store.
enum class ContentKind { Address, Picture, Sound, Video, Embed, Folder, File };
inline constexpr int ContentKindCount = 7;
// The targets, as DestinoIframe's items.
enum class ContentTarget { NewWindow, PopUp, InPage };

struct ContentChooserNames
{
    const char *parent;                 // the dialog's group or panel the chooser goes into
    const char *sizeGroup = "DameTamano"; // the group of ancho2 and alto2 ("Tamano" in the panorama)
    const char *altText = "TxtAlt";       // the picture's alternative text ("Alttxt1" in the panorama); null for none
    // The sound panel's player switch ("SoReproducir" in the SVG page); null for
    // a dialog whose menu entries have none (the book's, whose own groups use
    // that name).
    const char *playInPage = "reproGrande";
    // The caption of the kinds: "what a click opens" (the first part of
    // "FacerClic") where a click opens it; a tab's own content names it
    // "ContidoPaxina".
    const char *kindsKey = "FacerClic";
    int kindsPiece = 0;
};

// The chooser's rows: fClic, DestinoIframe, the size group, the seven panels
// (URLGB, abreIma, abreSon, abreVideo, abreEmbed, abreCarpeta, AbreArquivo)
// with their titles, fields, pickers and clear buttons, and the picture's
// alternative text with its label. The returned rows point into names.
std::vector<shell::ControlRow> ContentChooserRows(const ContentChooserNames &names);

// Once the rows are built: the items of fClic from the interface texts, the
// last target (which these pages do not offer) removed, the pickers and
// clear buttons and the two choices bound, and the panels shown.
void SetUpContentChooser(formkit::Form &dialog, const ContentChooserNames &names);

// The panel of the chosen kind with its title, the size group where the kind
// or the target needs a size, the alternative text for a picture.
void ShowContentPanel(formkit::Form &dialog, const ContentChooserNames &names);

// The text of a dialog's line or memo field, and setting it; nothing for any
// other control.
QString DialogFieldText(const formkit::Form &dialog, const char *name);
void SetDialogFieldText(formkit::Form &dialog, const char *name, const QString &text);

// The field that holds the chosen kind's content is filled; otherwise the
// message ("EscribaDatos" + ": " + the panel's title) to show.
QString MissingContent(const formkit::Form &dialog);

} // namespace pages::common
