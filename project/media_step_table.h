#pragma once

// The vocabulary the per-type opening steps are written in. Each type's
// descriptor holds a list of steps run in order; a step is data (which edit or which cells go to
// which media key, which component is shown, which refresh routine runs),
// and only the few steps no other type shares are small functions.

#include "media_paths.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace formkit {
class Form;
class StringGrid;
} // namespace formkit

namespace project::steps {

// When a reference is re-pointed: when it is not empty, when it holds more
// than blanks and control characters, or whatever it holds.
enum class Test { NonEmpty, NonBlank, Always };

// Rows 1 to the last (row 0 holds the headings) or every row from row 0.
enum class Rows { FromOne, All };

struct Context
{
    formkit::Form &editor;
    QString formName;
    QString unpackFolder;
    QString versionText;
    int cursorsPushed = 0;
};

// Several edits, in order, under one key.
struct Edits
{
    std::vector<const char *> names = {};
    const char *key = "";
    PathForm form = PathForm::File;
    const char *prefix = "";
    Test test = Test::NonEmpty;
    // A path the project holds no file for stays as it is: a field that earlier versions
    // kept where the file lay, outside the project.
    bool keepUnarchived = false;
};

// One cell of each walked row.
struct Cell
{
    int column;
    const char *key;
    PathForm form = PathForm::File;
    const char *prefix = "";
    Test test = Test::NonEmpty;
    const char *grid = nullptr;      // the cell of another grid in the same row
    int codeColumn = -1;             // only when this cell (same grid) holds one of codes
    const char *codes = "";          // blank-separated
    const char *keep = nullptr;      // a value that names no file and stays ("=")
    const char *showFirst = nullptr; // made visible before the cell is re-pointed
    QSize thumbnail = {};            // a working copy of this size is made afterwards
};

using RowHook = std::function<void(Context &, formkit::StringGrid &, int row)>;

struct Grid
{
    const char *name;
    Rows rows = Rows::FromOne;
    std::vector<Cell> cells = {};
    bool everyColumn = false;            // cells[0] stands for each column from 0 to the last
    bool columnMajor = false;            // column by column, each column over all its rows
    std::vector<int> requireFilled = {}; // the row is walked only when these cells are not empty
    int requireColumn = -1;              // ... and when this cell holds requireValue
    const char *requireValue = "";
    RowHook beforeRow = {};
    const char *afterRow = nullptr; // refresh routine run after each walked row
};

struct MessageSounds
{
    const char *key;
};

// A refresh routine of the editor (skipped when it has not registered it).
struct Call
{
    const char *routine;
};

// An image component loads the picture an edit names: the file itself, or a
// Temp copy fitting width x height (numbers, or the values of spin edits).
struct LoadPicture
{
    const char *image;
    const char *source;
    int width = 0;
    int height = 0;
    const char *widthFrom = nullptr;
    const char *heightFrom = nullptr;
};

// A non-empty edit, re-pointed, written into a grid cell (the edit keeps its
// own value).
struct EditIntoCell
{
    const char *edit;
    const char *grid;
    int column;
    int row;
    const char *key;
};

// A directory edit gets its folder back from the hidden copy the project
// stores: the copy itself, as stored (key null), else the copy re-pointed
// under key.
struct RestoreFolder
{
    const char *copy;
    const char *target;
    const char *key = nullptr;
    PathForm form = PathForm::Folder;
};

struct WaitCursor
{
    bool on;
};

struct ProcessEvents
{
};

struct Custom
{
    std::function<void(Context &)> run;
};

using Action = std::variant<Edits, Grid, MessageSounds, Call, LoadPicture, EditIntoCell,
                            RestoreFolder, WaitCursor, ProcessEvents, Custom>;

struct Step
{
    Step(Action action, const char *when = nullptr)
        : action(std::move(action))
        , when(when)
    {}
    Action action;
    const char *when = nullptr; // an edit that must not be empty when the step runs
};

// The steps a type's descriptor holds, run in order when its project opens.
struct MediaSteps
{
    std::vector<Step> steps;
};

std::shared_ptr<const MediaSteps> Steps(std::vector<Step> steps);

// The media keys the steps use, message-sound key included, in order of
// first use; folderKeys receives those used only for folders and folder
// members (stored as folder trees, not as "#key#" files).
QStringList MediaKeysOf(const MediaSteps &steps, QStringList *folderKeys = nullptr);

// Steps several types share.
// A picture and its two sounds in consecutive cells; a sound first brings the
// play-sound button's group (soundGroup) into view.
std::vector<Cell> PictureAndSounds(int firstColumn, const char *picture, const char *mp3,
                                   const char *ogg, const char *soundGroup);
// The data cells of a site's menu entries: entry types "2" and "3" (column 2)
// name a file, "4" a file inside a folder stored whole, "5" a folder.
std::vector<Cell> MenuEntryData(int dataColumn, const char *fileKey, const char *folderKey);

// Helpers for the steps of a single type.
QString TextOf(const formkit::Form &editor, const QString &name);
void SetTextOf(formkit::Form &editor, const QString &name, const QString &text);
void MakeVisible(formkit::Form &editor, const QString &name);
void CallRefresh(Context &context, const QString &routine, const QVariant &value = QVariant());

// Short forms for writing the tables.
inline Cell c(int column, const char *key)
{
    return Cell{.column = column, .key = key};
}
inline Step edits(std::vector<const char *> names, const char *key, PathForm form = PathForm::File)
{
    return Step{Edits{.names = std::move(names), .key = key, .form = form}};
}
inline Step sounds(const char *key)
{
    return Step{MessageSounds{key}};
}
inline Step call(const char *routine, const char *when = nullptr)
{
    return Step{Call{routine}, when};
}
inline Step rows(const char *grid, std::vector<Cell> cells)
{
    return Step{Grid{.name = grid, .rows = Rows::FromOne, .cells = std::move(cells)}};
}
inline Step allRows(const char *grid, std::vector<Cell> cells)
{
    return Step{Grid{.name = grid, .rows = Rows::All, .cells = std::move(cells)}};
}

} // namespace project::steps
