/*
 * Points the media references of an opened project at the copies in its unpack folder, by running
 * the step list held in the activity type's descriptor. RunTypeMediaSteps builds a Context and
 * hands the steps one by one to a Runner, whose perform overloads read and write the editor's
 * edits and grid cells by component name. The steps work on the live editor in list order, so a
 * later one sees what an earlier one wrote. Refresh routines are registered per form name in one
 * shared map, and CallRefresh notes its calls in a log that the next run clears. Other functions
 * read the same step lists without running them.
 */
#include "media_steps.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "formkit/working_paths.h"
#include "media_paths.h"
#include "media_step_table.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <map>
#include <optional>

namespace project {

namespace {

using namespace steps;

// The ten sound edits the shared controls hold, in the order they are
// re-pointed.
const char *const messageSoundEdits[] = {
    "felicitacionAudioMP3", "felicitacionAudioOgg", "tempoAudioMP3", "tempoAudioOgg",
    "intentosAudioMP3",     "intentosAudioOgg",     "erroAudioMP3",  "erroAudioOgg",
    "enunciadoMP3",         "enunciadoOgg"};

// Keyed by form name, then by routine name. The static is built on first use, so a routine can be
// registered even while other globals are still being initialised.
std::map<QString, std::map<QString, RefreshRoutine>> &refreshRoutines()
{
    static std::map<QString, std::map<QString, RefreshRoutine>> routines;
    return routines;
}

// Holds the calls noted since RunTypeMediaSteps last cleared it, in the order they were asked for.
std::vector<RefreshCall> &refreshLog()
{
    static std::vector<RefreshCall> log;
    return log;
}

// Null both for an unknown type code and for a type without steps, so callers need only one test.
// The pointer is borrowed from the descriptor, which keeps ownership.
const MediaSteps *stepsOf(const QString &typeCode)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(typeCode);
    return type ? type->mediaSteps.get() : nullptr;
}

QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

// Blanks and control characters at either end do not count.
bool holdsMoreThanBlanks(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() > 32)
            return true;
    }
    return false;
}

// A value of two blanks passes NonEmpty but fails NonBlank. Always lets even an empty value
// through, which RepointedPath then answers with an empty path.
bool passes(Test test, const QString &value)
{
    switch (test) {
    case Test::NonEmpty:
        return !value.isEmpty();
    case Test::NonBlank:
        return holdsMoreThanBlanks(value);
    case Test::Always:
        return true;
    }
    return false;
}

// Whole codes are compared: with codes "2 3", the code "2" matches and "23" does not. An empty
// cell matches nothing, because empty parts are dropped from the list.
bool isOneOf(const QString &code, const char *codes)
{
    return latin1(codes).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(code);
}

// No value when the name belongs to neither kind of spin box, so that the caller can tell this
// from a real 0. A decimal value is cut, not rounded: 12.9 gives 12.
std::optional<int> spinValue(const formkit::Form &editor, const char *name)
{
    QObject *component = editor.findComponent(latin1(name));
    if (auto *spin = qobject_cast<QSpinBox *>(component))
        return spin->value();
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(component))
        return int(spin->value());
    return std::nullopt;
}

QString repointedPath(const QString &unpackFolder, const QString &value, const char *key,
                      PathForm form, const char *prefix)
{
    const QString path = RepointedPath(unpackFolder, latin1(key), value, form, latin1(prefix));
    // The prefix is the archive's, not the teacher's: the file keeps showing the name
    // it was picked under.
    if (form == PathForm::Prefixed && !path.isEmpty()) {
        const QString archived = latin1(prefix);
        QString name = shell::FileNamePart(value);
        // With prefix "p_", a value ending in "p_cat.png" is shown as "cat.png". The size test
        // keeps a name that consists of the prefix alone from becoming empty.
        if (name.startsWith(archived) && name.size() > archived.size())
            name.remove(0, archived.size());
        formkit::ShowWorkingFileAs(path, name);
    }
    return path;
}

// What an edit of an Edits step holds once re-pointed; nullopt where it keeps its value.
std::optional<QString> repointedEdit(const Edits &edits, const QString &unpackFolder,
                                     const QString &value)
{
    if (!passes(edits.test, value))
        return std::nullopt;
    const QString path = repointedPath(unpackFolder, value, edits.key, edits.form, edits.prefix);
    // An unusable name gives an empty path, which is no file either, so the value is kept here as
    // well. Without keepUnarchived that empty path is returned, and the edit is cleared.
    if (edits.keepUnarchived && !QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

// Carries out steps against one Context. It holds the Context by reference and still uses it in
// the destructor, so the Context must outlive the Runner.
class Runner
{
public:
    explicit Runner(Context &context)
        : m_context(context)
    {}
    // A step that fails leaves no wait cursor behind.
    ~Runner()
    {
        while (m_context.cursorsPushed > 0) {
            QGuiApplication::restoreOverrideCursor();
            --m_context.cursorsPushed;
        }
    }

    void run(const Step &step)
    {
        // The edit is read when the step's turn comes, so an earlier step may have filled or
        // emptied it.
        if (step.when && TextOf(editor(), latin1(step.when)).isEmpty())
            return;
        // The type held in the variant picks the perform overload. A new Action type does not
        // compile here until it has an overload of its own.
        std::visit([this](const auto &action) { perform(action); }, step.action);
    }

private:
    formkit::Form &editor() { return m_context.editor; }

    QString repointed(const QString &value, const char *key, PathForm form, const char *prefix)
    {
        return repointedPath(m_context.unpackFolder, value, key, form, prefix);
    }

    void perform(const Edits &edits)
    {
        for (const char *name : edits.names) {
            if (const std::optional<QString> path =
                    repointedEdit(edits, m_context.unpackFolder, TextOf(editor(), latin1(name))))
                SetTextOf(editor(), latin1(name), *path);
        }
    }

    // Walks the grid in one of three ways: column by column, row by row over every column, or row
    // by row over the listed cells. The first two take cells.front(), so their cells list must not
    // be empty. The column-by-column walk returns early and applies neither the row conditions nor
    // beforeRow and afterRow.
    void perform(const Grid &walk)
    {
        auto *grid = editor().find<formkit::StringGrid>(latin1(walk.name));
        if (!grid)
            return;
        const int first = walk.rows == Rows::All ? 0 : 1;
        // Read once before the walk, so rows that a hook or refresh routine appends are not
        // visited.
        const int rowCount = grid->rowCount();
        if (walk.columnMajor) {
            for (int column = 0; column < grid->colCount(); ++column) {
                for (int row = first; row < rowCount; ++row)
                    repointCell(*grid, walk.cells.front(), column, row);
            }
            return;
        }
        for (int row = first; row < rowCount; ++row) {
            if (!rowIsWalked(*grid, walk, row))
                continue;
            // Runs after the row has passed its conditions but before its cells change, so the
            // hook still sees the stored values of this row.
            if (walk.beforeRow)
                walk.beforeRow(m_context, *grid, row);
            if (walk.everyColumn) {
                for (int column = 0; column < grid->colCount(); ++column)
                    repointCell(*grid, walk.cells.front(), column, row);
            } else {
                for (const Cell &cell : walk.cells)
                    repointCell(*grid, cell, cell.column, row);
            }
            if (walk.afterRow)
                CallRefresh(m_context, latin1(walk.afterRow));
        }
    }

    // Both conditions must hold: the requireFilled cells are not empty, and the requireColumn cell
    // equals requireValue. A negative requireColumn switches the second one off.
    static bool rowIsWalked(const formkit::StringGrid &grid, const Grid &walk, int row)
    {
        for (int column : walk.requireFilled) {
            if (grid.cell(column, row).isEmpty())
                return false;
        }
        return walk.requireColumn < 0 ||
               grid.cell(walk.requireColumn, row) == latin1(walk.requireValue);
    }

    void repointCell(formkit::StringGrid &walked, const Cell &cell, int column, int row)
    {
        // When the cell names another grid, the code test, the reading and the writing below all
        // use that grid; only the row number comes from the walked one.
        formkit::StringGrid *grid = &walked;
        if (cell.grid) {
            grid = editor().find<formkit::StringGrid>(latin1(cell.grid));
            if (!grid)
                return;
        }
        if (cell.codeColumn >= 0 && !isOneOf(grid->cell(cell.codeColumn, row), cell.codes))
            return;
        const QString value = grid->cell(column, row);
        // A value equal to keep stays untouched even under Test::Always, since it stands for
        // something other than a file.
        if ((cell.keep && value == latin1(cell.keep)) || !passes(cell.test, value))
            return;
        if (cell.showFirst)
            MakeVisible(editor(), latin1(cell.showFirst));
        const QString path = repointed(value, cell.key, cell.form, cell.prefix);
        // An unusable name gives an empty path, and the cell is then emptied rather than left with
        // the author's old path.
        grid->setCell(column, row, path);
        // A default QSize is not valid, so cells that set no thumbnail size skip this.
        if (cell.thumbnail.isValid() && !path.isEmpty())
            shell::WorkingPictureCopy(path, cell.thumbnail.width(), cell.thumbnail.height());
    }

    void perform(const MessageSounds &sounds)
    {
        // The key is joined to the unpack folder here without RepointedPath, so it needs its own
        // check. If it fails, the sound edits stay as they are.
        if (IsUsablePathName(latin1(sounds.key)))
            RestoreMessageSounds(editor(), m_context.unpackFolder + QLatin1Char('/') +
                                               latin1(sounds.key) + QLatin1Char('/'));
    }

    void perform(const Call &call) { CallRefresh(m_context, latin1(call.routine)); }

    void perform(const LoadPicture &load)
    {
        auto *image = editor().find<formkit::ImageView>(latin1(load.image));
        const QString source = TextOf(editor(), latin1(load.source));
        if (!image || source.isEmpty())
            return;
        // The width alone decides: with no number and no spin edit for it, the picture is loaded
        // unscaled, whatever the height says.
        if (load.width == 0 && !load.widthFrom) {
            image->loadFromFile(source);
            return;
        }
        // A named spin edit takes precedence over the fixed number. If that edit cannot be found
        // there is no value, and the picture is not loaded at all.
        const std::optional<int> width =
            load.widthFrom ? spinValue(editor(), load.widthFrom) : load.width;
        const std::optional<int> height =
            load.heightFrom ? spinValue(editor(), load.heightFrom) : load.height;
        if (!width || !height)
            return;
        const QString copy = shell::ScaleImageToTemp(source, *width, *height);
        image->loadFromFile(shell::ProgramFolder + QStringLiteral("Temp/") + copy);
    }

    void perform(const EditIntoCell &step)
    {
        const QString value = TextOf(editor(), latin1(step.edit));
        auto *grid = editor().find<formkit::StringGrid>(latin1(step.grid));
        if (value.isEmpty() || !grid)
            return;
        const QString path = repointed(value, step.key, PathForm::File, "");
        // Unlike a cell of a walked grid, this cell keeps its content when the name is unusable.
        if (!path.isEmpty())
            grid->setCell(step.column, step.row, path);
    }

    void perform(const RestoreFolder &step)
    {
        const QString copy = TextOf(editor(), latin1(step.copy));
        if (copy.isEmpty())
            return;
        if (!step.key) {
            // A folder that is gone stays as stored, for the teacher to correct.
            SetTextOf(editor(), latin1(step.target), copy);
            return;
        }
        const QString path = repointed(copy, step.key, step.form, "");
        // An unusable copy leaves the target as it was instead of clearing it.
        if (!path.isEmpty())
            SetTextOf(editor(), latin1(step.target), path);
    }

    void perform(const WaitCursor &cursor)
    {
        if (cursor.on) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            // Qt stacks override cursors, so each one pushed needs one restore; the count lets the
            // destructor undo those still open.
            ++m_context.cursorsPushed;
        } else if (m_context.cursorsPushed > 0) {
            // Reached only while a cursor pushed by a step is still open, so a surplus "off" step
            // cannot remove one that was set elsewhere.
            QGuiApplication::restoreOverrideCursor();
            --m_context.cursorsPushed;
        }
    }

    void perform(const ProcessEvents &)
    {
        // Pending repaints and timers are handled, but clicks and key presses wait, so the user
        // cannot change the editor between two steps.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    void perform(const Custom &custom) { custom.run(m_context); }

    Context &m_context;
};

} // namespace

namespace steps {

// An unknown name, or a component of another kind, reads as empty text. The steps rely on this: a
// field the editor lacks looks like one with nothing to re-point.
QString TextOf(const formkit::Form &editor, const QString &name)
{
    QObject *component = editor.findComponent(name);
    if (auto *edit = qobject_cast<QLineEdit *>(component))
        return edit->text();
    if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(component))
        return folder->text();
    return QString();
}

// Does nothing when the name is unknown or belongs to another kind of component. Setting a line
// edit's text emits its change signal, so connected code runs during the steps.
void SetTextOf(formkit::Form &editor, const QString &name, const QString &text)
{
    QObject *component = editor.findComponent(name);
    if (auto *edit = qobject_cast<QLineEdit *>(component))
        edit->setText(text);
    else if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(component))
        folder->setText(text);
}

void MakeVisible(formkit::Form &editor, const QString &name)
{
    if (auto *widget = editor.find<QWidget>(name))
        widget->setVisible(true);
}

// Looks the routine up by the form's name and logs the call whether or not it is registered. A
// missing routine is not an error: its entry simply has ran set to false.
void CallRefresh(Context &context, const QString &routine, const QVariant &value)
{
    RefreshCall call{context.formName, routine, value, false};
    const auto &routines = refreshRoutines();
    const auto form = routines.find(context.formName);
    const RefreshRoutine *found = nullptr;
    if (form != routines.end()) {
        const auto entry = form->second.find(routine);
        if (entry != form->second.end())
            found = &entry->second;
    }
    call.ran = found != nullptr;
    // Logged before the routine runs, so calls it makes itself come after its own entry. The flag
    // thus says that the routine was found, not that it finished.
    refreshLog().push_back(call);
    // A copy, since a routine may register or drop routines itself.
    if (found) {
        const RefreshRoutine routineCopy = *found;
        routineCopy(context.editor, value);
    }
}

std::shared_ptr<const MediaSteps> Steps(std::vector<Step> steps)
{
    return std::make_shared<const MediaSteps>(MediaSteps{std::move(steps)});
}

// With firstColumn 3, the picture is in column 3, the MP3 in 4 and the Ogg in 5. The sound group
// is shown only when a sound cell passes its test, so a row without sounds leaves it as it was.
std::vector<Cell> PictureAndSounds(int firstColumn, const char *picture, const char *mp3,
                                   const char *ogg, const char *soundGroup)
{
    return {
        c(firstColumn, picture),
        Cell{.column = firstColumn + 1, .key = mp3, .showFirst = soundGroup},
        Cell{.column = firstColumn + 2, .key = ogg, .showFirst = soundGroup},
    };
}

// The three cells share one data column but have separate codes, so at most one applies to a row.
// Overlapping codes would re-point a path that had already been re-pointed.
std::vector<Cell> MenuEntryData(int dataColumn, const char *fileKey, const char *folderKey)
{
    return {
        Cell{.column = dataColumn, .key = fileKey, .codeColumn = 2, .codes = "2 3"},
        Cell{.column = dataColumn,
             .key = folderKey,
             .form = PathForm::FolderMember,
             .codeColumn = 2,
             .codes = "4"},
        Cell{.column = dataColumn,
             .key = folderKey,
             .form = PathForm::Folder,
             .codeColumn = 2,
             .codes = "5"},
    };
}

// Custom steps and row hooks are functions that cannot be looked into, so a key used only inside
// one does not appear in the result.
QStringList MediaKeysOf(const MediaSteps &type, QStringList *folderKeys)
{
    QStringList keys;
    QStringList fileKeys;
    const auto note = [&](const char *key, PathForm form) {
        const QString text = latin1(key);
        if (!keys.contains(text))
            keys.append(text);
        // One use for a file is enough to keep a key out of folderKeys: a key used with both
        // Folder and File is listed in keys only.
        if (form == PathForm::File || form == PathForm::Prefixed) {
            if (!fileKeys.contains(text))
                fileKeys.append(text);
        }
    };
    for (const Step &step : type.steps) {
        if (const auto *edits = std::get_if<Edits>(&step.action)) {
            note(edits->key, edits->form);
        } else if (const auto *grid = std::get_if<Grid>(&step.action)) {
            for (const Cell &cell : grid->cells)
                note(cell.key, cell.form);
        } else if (const auto *sounds = std::get_if<MessageSounds>(&step.action)) {
            note(sounds->key, PathForm::File);
        } else if (const auto *cell = std::get_if<EditIntoCell>(&step.action)) {
            note(cell->key, PathForm::File);
        } else if (const auto *folder = std::get_if<RestoreFolder>(&step.action)) {
            // Without a key the folder is restored as stored and has no place in the archive.
            if (folder->key)
                note(folder->key, folder->form);
        }
    }
    if (folderKeys) {
        // Whatever the caller's list held before is dropped.
        folderKeys->clear();
        for (const QString &key : keys) {
            if (!fileKeys.contains(key))
                folderKeys->append(key);
        }
    }
    return keys;
}

} // namespace steps

namespace {

// The first unconditional step that names the edit wins. The result points into the descriptor's
// own step list and is not the caller's to free.
const Edits *repointingEdits(const QString &typeCode, const QString &name)
{
    const MediaSteps *type = stepsOf(typeCode);
    if (!type)
        return nullptr;
    for (const Step &step : type->steps) {
        const auto *edits = std::get_if<Edits>(&step.action);
        // A step that waits on another edit is left to the steps' own run.
        if (!edits || step.when)
            continue;
        for (const char *edit : edits->names)
            if (name == latin1(edit))
                return edits;
    }
    return nullptr;
}

} // namespace

// Folder forms are left out. Unlike repointingEdits, this also counts steps that wait on another
// edit, so a name listed here can still give false from RepointsEdit. An edit named by two
// matching steps appears twice.
QStringList EditsRepointedUnder(const QString &typeCode, const QString &key)
{
    QStringList names;
    if (const MediaSteps *type = stepsOf(typeCode))
        for (const Step &step : type->steps)
            if (const auto *edits = std::get_if<Edits>(&step.action);
                edits && key == latin1(edits->key) &&
                (edits->form == PathForm::File || edits->form == PathForm::Prefixed))
                for (const char *name : edits->names)
                    names << latin1(name);
    return names;
}

bool RepointsEdit(const QString &typeCode, const QString &name)
{
    return repointingEdits(typeCode, name) != nullptr;
}

// No value means that the edit keeps what it has: either no unconditional step names it, its test
// fails, or keepUnarchived applies. An empty string, by contrast, means that the edit is to be
// cleared.
std::optional<QString> RepointedEditValue(const QString &typeCode, const QString &name,
                                          const QString &value, const QString &unpackFolder)
{
    const Edits *edits = repointingEdits(typeCode, name);
    return edits ? repointedEdit(*edits, unpackFolder, value) : std::nullopt;
}

void RunTypeMediaSteps(formkit::Form &editor, const QString &typeCode, const QString &unpackFolder)
{
    RunTypeMediaSteps(editor, typeCode, unpackFolder, ProjectVersionText(unpackFolder));
}

void RunTypeMediaSteps(formkit::Form &editor, const QString &typeCode, const QString &unpackFolder,
                       const QString &versionText)
{
    // Cleared even for a type without steps, so the log never mixes two runs.
    refreshLog().clear();
    Context context{editor, editor.objectName(), unpackFolder, versionText, 0};
    // Declared after context and therefore destroyed before it, which the Runner's destructor
    // needs.
    Runner runner(context);
    if (const MediaSteps *type = stepsOf(typeCode))
        for (const Step &step : type->steps)
            runner.run(step);
    // The users site lies outside the project: every editor with a users folder gets it back
    // from the copy the project keeps, and the editor's own check then runs.
    runner.run(
        Step{RestoreFolder{.copy = "ChivataDirectorioUsuarios", .target = "DirectorioUsuarios"}});
}

QString MissingUsersFolder(const formkit::Form &editor)
{
    const QString folder = steps::TextOf(editor, QStringLiteral("DirectorioUsuarios"));
    // The path is returned only when it is set but is not an existing directory; an empty result
    // means there is nothing to report.
    return folder.isEmpty() || QFileInfo(folder).isDir() ? QString() : folder;
}

// The file name is appended directly, so folder must end with "/": "u/snd/" and "ok.mp3" give
// "u/snd/ok.mp3". Empty edits stay empty, and an unusable name clears its edit.
void RestoreMessageSounds(formkit::Form &editor, const QString &folder)
{
    for (const char *name : messageSoundEdits) {
        const QString value = TextOf(editor, latin1(name));
        if (value.isEmpty())
            continue;
        // A name that could leave the folder names nothing in the project.
        const QString fileName = shell::FileNamePart(value);
        SetTextOf(editor, latin1(name), IsUsablePathName(fileName) ? folder + fileName : QString());
    }
}

// Empty when the file cannot be opened or has no "Ver" record. The search does not stop at the
// first match, so the last such record counts.
QString ProjectVersionText(const QString &unpackFolder)
{
    QFile file(unpackFolder + QStringLiteral("/parametros.cfg"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QString version;
    // The head is three lines; from the fourth on, a line is name "#" value
    // and a closing character.
    for (qsizetype i = 3; i < lines.size(); ++i) {
        QString line = lines[i];
        // Without this, a CR LF file would have the CR taken for the closing character, and the
        // "@" would stay in the version.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        // The length leaves out the name, the "#" and the closing character: "Ver#10.1@" has 9
        // characters with "#" at 3, so 4 characters are taken from position 4, giving "10.1".
        if (hash > 0 && line.left(hash) == QLatin1String("Ver"))
            version = line.mid(hash + 1, line.size() - hash - 2);
    }
    return version;
}

bool HasTypeMediaSteps(const QString &typeCode)
{
    return stepsOf(typeCode) != nullptr;
}

QStringList TypeCodesWithMediaSteps()
{
    QStringList codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        if (type.mediaSteps)
            codes.append(type.codeText());
    return codes;
}

void RegisterRefresh(const QString &formName, const QString &routineName,
                     std::function<void(formkit::Form &editor)> routine)
{
    // Wrapped so that both kinds of routine share one map and one call path; the value passed by
    // CallRefresh is dropped.
    RegisterRefreshWithValue(formName, routineName,
                             [routine = std::move(routine)](formkit::Form &editor,
                                                            const QVariant &) { routine(editor); });
}

void RegisterRefreshWithValue(const QString &formName, const QString &routineName,
                              RefreshRoutine routine)
{
    // Registering the same form and routine name again replaces the earlier routine.
    refreshRoutines()[formName][routineName] = std::move(routine);
}

void UnregisterRefresh(const QString &formName, const QString &routineName)
{
    const auto form = refreshRoutines().find(formName);
    if (form != refreshRoutines().end())
        form->second.erase(routineName);
}

void ClearRefreshRoutines(const QString &formName)
{
    refreshRoutines().erase(formName);
}

// Returns the live log, not a copy: the next run clears it and further refresh calls extend it, so
// a caller that needs the entries for longer must copy them.
const std::vector<RefreshCall> &LastRefreshCalls()
{
    return refreshLog();
}

} // namespace project
