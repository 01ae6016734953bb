#pragma once

// The playlist player the audio and the video pages share: the list of
// entries in the editor's grid "TablaPaxinas" (one a row from row 1, kept
// together from row 1), the editor's list commands and settings, the entry
// dialog's common fields, and the page, stylesheet and script writers, with
// the player element the type's own part. What differs is data, one
// PlayerTraits row per type.

#include "shell/control_table.h"
#include "shell/modal_form.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

namespace formkit {
class Form;
class StringGrid;
} // namespace formkit

namespace pages::common {

struct FrameTraits;

// A grid heading: a language key, or a fixed text.
struct Heading
{
    const char *text;
    bool key = false;
};

struct PlayerTraits
{
    const char *code;            // "MRAUDIO"
    const char *filesKey;        // the entries' media archive key, without "#"
    int columns;                 // of TablaPaxinas
    std::vector<Heading> headings;
    const char *firstExtension;  // the upper-case extension of column 1's files
    const char *multiDialog;     // the main window's dialog of several files
    const char *firstDialog;     // the dialogs of column 1's and column 2's file
    const char *secondDialog;
    const char *emptyEntry;      // the refusal of an entry without a file: ": mp3 / ogg"
    // Cells of a row added with several files, besides the title and files.
    std::vector<std::pair<int, const char *>> addedCells;
    int textColumn = 3;
    int autoplayColumn, loopColumn, startColumn, endColumn;
    const char *listCaptionKey;  // of LabelAudio / LabelVideo
    const char *listLabel;       // its component name
    // The bar's position boxes are check boxes the editor keeps one ticked
    // of; radio buttons otherwise.
    bool positionChecks = false;
    const char *styleSheet;      // in the resources folder's "css/"
    const char *script;          // in its "js/"
    // The type's fragment building the player's HTML into "html" for entry
    // num (an asset path), and the arrays it reads besides the shared ones.
    const char *playerFragment;
    // A menu link makes its entry the current one for the arrows.
    bool menuSetsCurrent;
};

const PlayerTraits &PlayerTraitsOf(const char *code);

// ---- The list.

// Rows 1 to 50 hold the entries.
constexpr int LastEntryRow = 50;

formkit::StringGrid &EntryGrid(const formkit::Form &form);
// A row is an entry when column 1 or column 2 names a file.
bool IsEntry(const formkit::StringGrid &grid, int row);
// The last entry's row; 0 for an empty list.
int LastEntry(const formkit::StringGrid &grid);
// The first row from 1 whose two file cells are empty; 0 when the list is full.
int FirstFreeRow(const formkit::StringGrid &grid);

// A stored text's lines are joined with " ~ "; a "~" or "%" the author typed
// is kept as "%7E" or "%25", so that it comes back as typed.
QString StoreText(const QString &text);
QStringList StoredTextLines(const QString &stored);

// The time fragment of a start and end cell: "#t=" with the start (left out
// when "0") and "," and the end (when set); empty for start "0" and no end.
QString TimeFragment(const QString &start, const QString &end);

// Several chosen files paired by their path without extension: each pair's
// title, the file of the first extension and the other one (either empty).
struct PairedFiles
{
    QString title;
    QString first;
    QString second;
};
std::vector<PairedFiles> PairFiles(const QStringList &paths, const QString &firstExtension);

// ---- The editor.

// The rows of the list and the settings on the content tab, for BuildFrame,
// around the type's own rows placed after the list's group.
std::vector<shell::ControlRow> PlayerContentRows(const PlayerTraits &traits);
// The rows on the page tab a player adds to the frame's.
std::vector<shell::ControlRow> PlayerPageRows();

// Sets up the list and binds the list commands, the font buttons and the
// position boxes. openEntry opens the entry dialog on the selected row.
void SetUpPlayerEditor(formkit::Form &form, const PlayerTraits &traits,
                       std::function<void()> openEntry);
// Row 0's headings and the list's caption (the editor's show step).
void ShowPlayerHeadings(formkit::Form &form, const PlayerTraits &traits);

// The list commands.
void AddSeveralFiles(formkit::Form &form, const PlayerTraits &traits);
void MoveEntryUp(formkit::Form &form);
void MoveEntryDown(formkit::Form &form);
void DeleteEntry(formkit::Form &form);
// The position boxes of the video editor, after the author's click on one.
void KeepOnePosition(formkit::Form &form, const char *clicked);

// ---- The entry dialog.

class PlayerDialog : public shell::ModalForm
{
    Q_OBJECT
public:
    // extraRows: the type's own fields, laid out after the common ones.
    PlayerDialog(const QString &name, formkit::Form &editor, const PlayerTraits &traits,
                 std::span<const shell::ControlRow> extraRows);

    // Writes the dialog into the selected row when it is an entry, else into
    // the first free row; returns that row, or 0 when the list is full (the
    // author told, nothing written).
    int StoreRow();
    // Fills the dialog from the selected row, an entry or not.
    void ShowRow();
    // Runs the dialog on the selected row (filled when it is an entry).
    void open();

    void PalabraAceptarClick();
    void PalabraCancelarClick() { closeForm(); }
    void previousClick();
    void nextClick();

protected:
    virtual void storeExtra(formkit::StringGrid &grid, int row) = 0;
    virtual void showExtra(const formkit::StringGrid &grid, int row) = 0;
    formkit::Form &m_editor;
    const PlayerTraits &m_traits;

private:
    bool hasFile();
    void step(int by);
};

// ---- The page.

enum class BarSide { Bottom, Top, Left, Right };
BarSide BarSideOf(const formkit::Form &form);

// The bar is written with two entries or more, or for one entry with a text
// (so that its text can be opened).
bool HasBar(const formkit::Form &form, const PlayerTraits &traits);

// Writes the page, the stylesheet and the script into the page folder.
// typeArrays: the type's arrays (name and entry of each row) after the shared
// ones. extraCss: the type's rules, written after the shared ones.
struct PlayerPage
{
    QString folder;   // ending in "/"
    QString pageName;
    QString resources;
};
using EntryArray = std::pair<QString, std::function<QString(const formkit::StringGrid &, int row)>>;
void WritePlayerPage(const formkit::Form &form, const PlayerTraits &traits, const PlayerPage &page);
void WritePlayerStyleSheet(const formkit::Form &form, const PlayerTraits &traits,
                           const PlayerPage &page, const QStringList &idVideoRules);
void WritePlayerScript(const formkit::Form &form, const PlayerTraits &traits, const PlayerPage &page,
                       const std::vector<EntryArray> &typeArrays);

// An entry's file address in the page (with the time fragment for a medium).
QString EntryMedia(const formkit::Form &form, const PlayerTraits &traits, const QString &pageName,
                   const formkit::StringGrid &grid, int row, int column);

// The refusal of a list without entries; true when there is one.
bool CheckEntries(formkit::Form &form);

} // namespace pages::common
