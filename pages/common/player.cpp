/*
 * Runs the play list of an audio or video player page: the author's picked files become rows of
 * the grid "TablaPaxinas", which the buttons reorder or delete and PlayerDialog edits one at a
 * time. The grid's cells are the shared state; no other model stands behind them here, so each
 * function reads and writes the cells directly. The controls of PlayerContentRows must be built
 * before SetUpPlayerEditor sizes the grid and connects the buttons. StoreText and StoredTextLines
 * turn an entry's text into a one-line cell and back. What differs between audio and video comes
 * from a row of playerTable, column numbers included.
 */
#include "player.h"

#include "multimedia_frame.h"
#include "activities/common/activity_controls.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/publish_target.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <string_view>

namespace pages::common {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::cell;

constexpr int White = 0xFFFFFF;
// Row 0 holds the headings and rows 1 to LastEntryRow the entries, hence the one more. The row
// functions below use 0 for "no row" on the strength of this.
constexpr int GridRows = LastEntryRow + 1;

// clang-format off
const PlayerTraits playerTable[] = {
    {.code = "MRAUDIO", .filesKey = "auFiles", .columns = 8,
     .headings = {{"PaqueteTitulo", true}, {"MP3"}, {"OGG"}, {"Texto", true}, {"Auto"}, {"Loop"},
                  {"Inicio", true}, {"Fin", true}},
     .firstExtension = "MP3", .multiDialog = "AbreVariosAudio", .firstDialog = "AbreMp3",
     .secondDialog = "AbreOgg", .emptyEntry = ": mp3 / ogg",
     .addedCells = {{3, ""}, {4, "0"}, {5, "0"}, {6, "0"}},
     .autoplayColumn = 4, .loopColumn = 5, .startColumn = 6, .endColumn = 7,
     .listCaptionKey = "SSonV", .listLabel = "LabelAudio", .positionChecks = false,
     .styleSheet = "plexonMRAudio.css", .script = "plexonMRAudio.js",
     .playerFragment = ":/mraudio/player.js", .menuSetsCurrent = false},
    {.code = "MRVIDEO", .filesKey = "vidFiles", .columns = 13,
     .headings = {{"PaqueteTitulo", true}, {"MP4"}, {"OGV"}, {"Texto", true}, {"Ancho", true},
                  {"alto", true}, {"Sub."}, {"Sons", true}, {"Auto"}, {"Loop"}, {"Poster", true},
                  {"Inicio", true}, {"Fin", true}},
     .firstExtension = "MP4", .multiDialog = "AbreVariosVideo", .firstDialog = "AbreMp4",
     .secondDialog = "AbreOggVideo", .emptyEntry = ": mp4 / ogv",
     .addedCells = {{3, ""}, {4, "600"}, {5, "400"}, {7, "0"}},
     .autoplayColumn = 8, .loopColumn = 9, .startColumn = 11, .endColumn = 12,
     .listCaptionKey = "Video", .listLabel = "LabelVideo", .positionChecks = true,
     .styleSheet = "plexonMRVideo.css", .script = "plexonMRVideo.js",
     .playerFragment = ":/mrvideo/player.js", .menuSetsCurrent = true},
};
// clang-format on

const char *const positionNames[] = {"PosBarAbaixo", "PosBarArriba", "PosBarEsquerda",
                                     "PosBarDereita"};

// Controls are looked up by name at each use, so a name changed in PlayerContentRows or in the
// dialog's rows must be changed in the strings of this file too.
template<class T>
T *control(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<T>(form, name);
}

// The form is the connection's context, so the connection ends with the form and a handler that
// captured it by reference does not outlive it.
void onClick(formkit::Form &form, const char *button, std::function<void()> handler)
{
    QObject::connect(control<QAbstractButton>(form, button), &QAbstractButton::clicked, &form,
                     [handler = std::move(handler)] { formkit::guarded(handler); });
}

// Swaps the texts of all columns but leaves the selection where it was; callers that want it to
// follow the entry call selectRow afterwards. Callers also keep row 0, the headings, out of it.
void swapRows(formkit::StringGrid &grid, int a, int b)
{
    for (int column = 0; column < grid.colCount(); ++column) {
        const QString first = grid.cell(column, a);
        grid.setCell(column, a, grid.cell(column, b));
        grid.setCell(column, b, first);
    }
}

// The current column is -1 while no cell is current, so it is raised to 0 to make the row current
// in any case. Note the order of arguments: setCurrentCell takes the row first, cell and setCell
// take the column first.
void selectRow(formkit::StringGrid &grid, int row)
{
    grid.setCurrentCell(row, std::max(0, grid.currentColumn()));
    grid.selectRow(row);
}

QString ui(const char *key)
{
    return shell::UiText(QString::fromLatin1(key));
}

} // namespace

// Finds the row by comparing the text of the code, which must not be null. An unknown code fails
// the assertion and gets the first row, MRAUDIO. The reference points into the static table, so
// handlers may keep it.
const PlayerTraits &PlayerTraitsOf(const char *code)
{
    for (const PlayerTraits &traits : playerTable)
        if (std::string_view(traits.code) == code)
            return traits;
    FORMKIT_ASSERT(false, return playerTable[0]);
    return playerTable[0];
}

formkit::StringGrid &EntryGrid(const formkit::Form &form)
{
    return *control<formkit::StringGrid>(form, "TablaPaxinas");
}

// A row counts as an entry when it names at least one file, in column 1 or 2. A title or a text
// alone does not make one, and such a row is treated as free.
bool IsEntry(const formkit::StringGrid &grid, int row)
{
    return !grid.cell(1, row).isEmpty() || !grid.cell(2, row).isEmpty();
}

// Looks through all the rows instead of stopping at the first gap: with entries in rows 1 and 3
// the result is 3. An empty list gives 0.
int LastEntry(const formkit::StringGrid &grid)
{
    int last = 0;
    for (int row = 1; row <= LastEntryRow && row < grid.rowCount(); ++row)
        if (IsEntry(grid, row))
            last = row;
    return last;
}

// Returns the first gap, so entries in rows 1 and 3 give 2. The result 0 means the list is full
// and must be checked before writing, since row 0 holds the headings.
int FirstFreeRow(const formkit::StringGrid &grid)
{
    for (int row = 1; row <= LastEntryRow && row < grid.rowCount(); ++row)
        if (!IsEntry(grid, row))
            return row;
    return 0;
}

// Makes one line of a text of several: lines are joined with " ~ ", so a "~" the author typed has
// to be escaped. "50% ~ a" followed by a line "b" becomes "50%25 %7E a ~ b". StoredTextLines is
// the inverse, apart from the trimmed ends; change both together.
QString StoreText(const QString &text)
{
    QString kept = text.trimmed();
    // The percent sign goes first. The other way round, the "%" of a fresh "%7E" would be escaped
    // again to "%257E" and come back as "%7E" instead of "~".
    kept.replace(QLatin1Char('%'), QLatin1String("%25")).replace(QLatin1Char('~'), QLatin1String("%7E"));
    // The pair "\r\n" is replaced before the single "\r", otherwise one line break would count as
    // two and leave an empty line.
    kept.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return kept.split(QLatin1Char('\n')).join(QLatin1String(" ~ ")).trimmed();
}

QStringList StoredTextLines(const QString &stored)
{
    // Splitting an empty string would give one empty line, so an entry without text is answered
    // with no lines at all.
    if (stored.isEmpty())
        return {};
    // Splitting comes before unescaping, so a "~" typed by the author is still "%7E" here and
    // cannot be taken for a line break. In each line "%7E" is then undone before "%25": a typed
    // "%7E" is stored as "%257E" and comes back as "%7E", where the reverse order would make "~"
    // of it.
    QStringList lines = stored.split(QLatin1String(" ~ "));
    for (QString &line : lines)
        line.replace(QLatin1String("%7E"), QLatin1String("~")).replace(QLatin1String("%25"), QLatin1String("%"));
    return lines;
}

// Builds the media fragment that limits playback to a part of the file, in seconds. "5" without an
// end gives "#t=5", "5" and "20" give "#t=5,20", "0" and "20" give "#t=,20", and "0" without an
// end gives nothing. The start is compared as text, not as a number.
QString TimeFragment(const QString &start, const QString &end)
{
    if (start == QLatin1String("0") && end.isEmpty())
        return {};
    QString fragment = QStringLiteral("#t=");
    if (start != QLatin1String("0"))
        fragment += start;
    if (!end.isEmpty())
        fragment += QLatin1Char(',') + end;
    return fragment;
}

// Joins the two formats of one recording into one entry, in the order in which a name first
// appears. With "MP3" as first extension, a.ogg, b.mp3, a.mp3 give two entries: a with a.mp3 first
// and a.ogg second, then b with b.mp3 and no second file.
std::vector<PairedFiles> PairFiles(const QStringList &paths, const QString &firstExtension)
{
    // Used paths are emptied in a copy rather than removed, so the indexes of both loops stay
    // valid and a file already taken as a partner is skipped later.
    QStringList list = paths;
    std::vector<PairedFiles> pairs;
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].isEmpty())
            continue;
        // This has to be a copy, since list[i] is emptied before the path is last used.
        const QString path = list[i];
        QString partner;
        for (int j = 0; j < list.size(); ++j)
            if (j != i && !list[j].isEmpty() &&
                shell::NameWithoutExtension(list[j]) == shell::NameWithoutExtension(path)) {
                partner = list[j];
                list[j].clear();
            }
        list[i].clear();
        // The extension decides the column, not the order of picking. It is put in upper case for
        // the comparison, so firstExtension must be given in upper case. Any other extension goes
        // to the second place, with or without a partner.
        const bool first = shell::FileExtension(path).toUpper() == firstExtension;
        pairs.push_back({shell::NameWithoutExtension(shell::FileNamePart(path)), first ? path : partner,
                         first ? partner : path});
    }
    return pairs;
}

// The order of the rows matters: BuildFrame takes them in the project file's order, and a group
// stands before the controls that name it as their parent. "Contido" must be the name of the
// type's content tab.
std::vector<shell::ControlRow> PlayerContentRows(const PlayerTraits &traits)
{
    // Radio buttons of one group exclude each other by themselves. Check boxes do not, which is
    // why SetUpPlayerEditor connects KeepOnePosition for them.
    const Kind position = traits.positionChecks ? Kind::CheckBox : Kind::RadioButton;
    // clang-format off
    return {
        {"@list", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, traits.listCaptionKey},
        {traits.listLabel, Kind::Label, "@list", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
        {"TablaPaxinas", Kind::StringGrid, "@list", "", NoFlag, 0, {}, cell(1, 0, 1, 2)},
        {"@listButtons", Kind::GroupBox, "@list", "", Nested, 0, {}, cell(2, 0, 1, 2)},
        {"SpeedButton9", Kind::SpeedButton, "@listButtons", "+", NoFlag, 0, {}, shell::inRow()},
        {"SpeedButton2", Kind::SpeedButton, "@listButtons", "\u25b2", NoFlag, 0, {}, shell::inRow()},
        {"SpeedButton8", Kind::SpeedButton, "@listButtons", "\u25bc", NoFlag, 0, {}, shell::inRow()},
        {"SpeedButton6", Kind::SpeedButton, "@listButtons", "\u2716", NoFlag, 0, {}, shell::inRow(1)},
        {"@position", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "PlayerBarSide"},
        {"PosBarAbaixo", position, "@position", "Abaixo", Checked},
        {"PosBarArriba", position, "@position", "Arriba"},
        {"PosBarEsquerda", position, "@position", "Esquerda"},
        {"PosBarDereita", position, "@position", "Dereita"},
        {"@bar", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "PlayerBar"},
        {"segAnt", Kind::CheckBox, "@bar", "Anterior e seguinte", Checked},
        {"haiLinea", Kind::CheckBox, "@bar", "Li\u00f1a", Checked},
        {"SombraIma", Kind::CheckBox, "@bar", "Sombra", Checked},
        {"corFondoBar", Kind::ColorButton, "@bar", "", NoFlag, White, {}, {}, "Fondo"},
        {"Transparencia", Kind::SpinEdit, "@bar", "", NoFlag, 10, {0, 10}, {}, "Opacidade"},
        {"FonteMostra2", Kind::ColorButton, "@bar", "", NoFlag, 0, {}, {}, "CorDoTexto"},
        {"cFondoCabe", Kind::ColorButton, "@bar", "", NoFlag, White, {}, {}, "boton"},
        {"FonteMenu", Kind::Edit, "@bar", DefaultFont, ReadOnly, 0, {}, {}, "PlayerMenuFont"},
        {"SpeedButton26", Kind::SpeedButton, "@bar", "\u2026"},
        {"tamaFonteDesplegable", Kind::SpinEdit, "@bar", "", NoFlag, 14, {4, 2000}, {}, "tamaFonte"},
        {"anchoMenuDesplegable", Kind::SpinEdit, "@bar", "", NoFlag, 200, {10, 2000, 5}, {}, "PlayerMenuWidth"},
        {"@textBar", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "PlayerTextBar"},
        {"FonteActividade", Kind::Edit, "@textBar", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
        {"SpeedButton22", Kind::SpeedButton, "@textBar", "\u2026"},
        {"tamaTexto1", Kind::SpinEdit, "@textBar", "", NoFlag, 12, {4, 2000}, {}, "tamaFonte"},
        {"anchoTexto", Kind::SpinEdit, "@textBar", "", NoFlag, 200, {10, 2000, 5}, {}, "Tamano"},
        {"corFondoBarTxt", Kind::ColorButton, "@textBar", "", NoFlag, White, {}, {}, "Fondo"},
        {"TransTxt", Kind::SpinEdit, "@textBar", "", NoFlag, 10, {0, 10}, {}, "Opacidade"},
        {"haiLineaTxt", Kind::CheckBox, "@textBar", "Borde", Checked},
        {"SombraTxt", Kind::CheckBox, "@textBar", "Sombra", Checked},
        {"@align", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "PlayerTextAlign"},
        {"Al0", Kind::RadioButton, "@align", "Esquerda"},
        {"Al1", Kind::RadioButton, "@align", "Dereita"},
        {"Al2", Kind::RadioButton, "@align", "Centro"},
        {"Al3", Kind::RadioButton, "@align", "Xustificado", Checked},
        {"@page", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "Cor"},
        {"corFondo", Kind::ColorButton, "@page", "", NoFlag, White, {}, {}, "Fondo"},
    };
    // clang-format on
}

// The parent is the page tab, so the row suits only a type whose FrameTraits have a page control.
std::vector<shell::ControlRow> PlayerPageRows()
{
    return {{"PanelCheckSepara", Kind::CheckBox, "PaxinaWeb", "Li\u00f1a de separaci\u00f3n"}};
}

// A heading with a key is set through its text key, the others, such as "MP3" or "Loop", as they
// stand. The grid needs its columns beforehand; the headings of each table row match its columns
// in number, 8 for MRAUDIO and 13 for MRVIDEO.
void ShowPlayerHeadings(formkit::Form &form, const PlayerTraits &traits)
{
    formkit::StringGrid &grid = EntryGrid(form);
    for (int column = 0; column < int(traits.headings.size()); ++column) {
        const Heading &heading = traits.headings[column];
        if (heading.key)
            shell::SetHeadingKey(grid, column, QString::fromLatin1(heading.text));
        else
            grid.setCell(column, 0, QString::fromUtf8(heading.text));
    }
}

// Call it once for a form, after its controls are built, as a second call would connect every
// handler twice. The handlers keep references to the form and to traits, so traits must last as
// long as the form; a row from PlayerTraitsOf does.
void SetUpPlayerEditor(formkit::Form &form, const PlayerTraits &traits, std::function<void()> openEntry)
{
    formkit::StringGrid &grid = EntryGrid(form);
    grid.setFixedCols(0);
    grid.setFixedRows(1);
    grid.setColCount(traits.columns);
    grid.setRowCount(GridRows);
    // Cells hold stored forms, such as "%25" for a percent sign in the text column, which a reader
    // could not edit in place. Changes go through the dialog and the buttons, which do the
    // conversion.
    grid.setEditable(false);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectedColor(0x99CCCC);
    grid.setMinimumSize(560, 260);
    // Columns 0 to 3 hold the title, the two files and the text in both types and get the wide
    // size; the flags and numbers after them are short.
    for (int column = 0; column < traits.columns; ++column)
        grid.setColumnWidth(column, column < 4 ? 150 : 48);
    // The headings from the start: a project opened before the editor shows
    // would otherwise meet an empty row 0.
    ShowPlayerHeadings(form, traits);
    shell::SetTextKey(control<QWidget>(form, traits.listLabel), QString::fromLatin1(traits.listCaptionKey));
    // Captions of keys of their own: other editors have components of these names.
    for (const auto &[name, key] :
         {std::pair{"PosBarAbaixo", "PlayerBottom"}, std::pair{"PosBarArriba", "PlayerTop"},
          std::pair{"PosBarEsquerda", "Esquerda"}, std::pair{"PosBarDereita", "Dereita"},
          std::pair{"haiLinea", "PlayerLine"}, std::pair{"haiLineaTxt", "PlayerBorder"},
          std::pair{"SombraTxt", "TitSombra"}, std::pair{"Al0", "TestEsquerda"}, std::pair{"Al1", "TestDereita"},
          std::pair{"Al2", "TestCentro"}, std::pair{"Al3", "TestXustificado"}})
        shell::SetTextKey(control<QWidget>(form, name), QString::fromLatin1(key));
    // The four list buttons and the two font buttons show only a symbol, so the hint is where
    // their purpose is put in words.
    shell::SetHintKey(control<QWidget>(form, "SpeedButton9"), QStringLiteral("PlayerAddFiles"));
    shell::SetHintKey(control<QWidget>(form, "SpeedButton2"), QStringLiteral("ComenSubeFila"));
    shell::SetHintKey(control<QWidget>(form, "SpeedButton8"), QStringLiteral("ComenBaixaFila"));
    shell::SetHintKey(control<QWidget>(form, "SpeedButton6"), QStringLiteral("Borrar"));
    shell::SetHintKey(control<QWidget>(form, "SpeedButton22"), QStringLiteral("EscollerFonte"));
    shell::SetHintKey(control<QWidget>(form, "SpeedButton26"), QStringLiteral("EscollerFonte"));
    QObject::connect(&grid, &QTableWidget::cellDoubleClicked, &form,
                     [openEntry](int, int) { formkit::guarded(openEntry); });
    onClick(form, "SpeedButton9", [&form, &traits] { AddSeveralFiles(form, traits); });
    onClick(form, "SpeedButton2", [&form] { MoveEntryUp(form); });
    onClick(form, "SpeedButton8", [&form] { MoveEntryDown(form); });
    onClick(form, "SpeedButton6", [&form] { DeleteEntry(form); });
    // The handlers outlive this list, but what they copy are pointers to string literals, which
    // stay valid.
    for (const auto &[button, field] :
         {std::pair{"SpeedButton22", "FonteActividade"}, std::pair{"SpeedButton26", "FonteMenu"}})
        onClick(form, button, [&form, field] {
            auto *edit = control<QLineEdit>(form, field);
            const QString font = shell::PickFont(edit->text(), form.window());
            // An empty answer, or a bare "[woff]_" with no name after it, leaves the font as it
            // was.
            if (!font.isEmpty() && font != QLatin1String("[woff]_"))
                edit->setText(font);
        });
    // KeepOnePosition hangs on clicked, which setChecked does not emit, so it can set the other
    // boxes without being called again for each of them.
    if (traits.positionChecks)
        for (const char *name : positionNames)
            onClick(form, name, [&form, name] { KeepOnePosition(form, name); });
}

// Adds the picked files as new entries below the present ones, a row for each pair of formats.
// Cancelling the dialog changes nothing.
void AddSeveralFiles(formkit::Form &form, const PlayerTraits &traits)
{
    const QString dialog = QString::fromLatin1(traits.multiDialog);
    if (!shell::RunMainFileDialog(dialog))
        return;
    QStringList chosen = shell::MainFileDialog(dialog).files;
    // Where the dialog filled in only its single file name and no list, that one file is taken.
    if (chosen.isEmpty() && !shell::MainFileDialog(dialog).fileName.isEmpty())
        chosen << shell::MainFileDialog(dialog).fileName;
    formkit::StringGrid &grid = EntryGrid(form);
    const std::vector<PairedFiles> pairs = PairFiles(chosen, QString::fromLatin1(traits.firstExtension));
    // Only the first row is looked for; the following ones are taken in turn without a check. This
    // relies on the entries standing together from row 1, which DeleteEntry and the move buttons
    // preserve.
    int row = FirstFreeRow(grid);
    int leftOut = 0;
    for (const PairedFiles &pair : pairs) {
        // The last row is left to the entry dialog, as it always was.
        if (row == 0 || row >= LastEntryRow) {
            // Counts files, not entries: a pair of MP3 and OGG that finds no row adds 2. The loop
            // goes on after the first one left out, so the message gives the full number.
            leftOut += int(!pair.first.isEmpty()) + int(!pair.second.isEmpty());
            continue;
        }
        // Each file is copied into the working folder under a name of its
        // own, so two files of one name from two folders stay two.
        const QString first = pair.first.isEmpty() ? QString() : shell::CopyToPickedMedia(pair.first);
        // Both copies are made before the first cell is written, so an exception from either would
        // leave the row untouched.
        const QString second = pair.second.isEmpty() ? QString() : shell::CopyToPickedMedia(pair.second);
        grid.setCell(0, row, pair.title);
        grid.setCell(1, row, first);
        grid.setCell(2, row, second);
        // Writes the type's starting values, for MRVIDEO among others "600" in column 4 and "400"
        // in column 5. Columns not listed are left alone; ShowRow reads an empty autoplay or loop
        // cell as off and an empty start as 0.
        for (const auto &[column, value] : traits.addedCells)
            grid.setCell(column, row, QString::fromLatin1(value));
        ++row;
    }
    if (leftOut > 0)
        formkit::dialogs().warning(ui("PlayerLeftOut") + QLatin1Char(' ') + QString::number(leftOut));
}

// Row 1 stays put, as the row above it holds the headings. With no current row the index is -1 and
// nothing happens. The selection follows the entry, so repeated clicks carry the same one further
// up.
void MoveEntryUp(formkit::Form &form)
{
    formkit::StringGrid &grid = EntryGrid(form);
    const int row = grid.currentRow();
    if (row > 1 && IsEntry(grid, row)) {
        swapRows(grid, row, row - 1);
        selectRow(grid, row - 1);
    }
}

// The row below must hold an entry too. Without that condition the last entry could move into the
// empty rows and leave a gap in the list.
void MoveEntryDown(formkit::Form &form)
{
    formkit::StringGrid &grid = EntryGrid(form);
    const int row = grid.currentRow();
    if (row >= 1 && row < grid.rowCount() - 2 && IsEntry(grid, row) && IsEntry(grid, row + 1)) {
        swapRows(grid, row, row + 1);
        selectRow(grid, row + 1);
    }
}

// Asks first, naming the entry by its title, and does nothing on an empty row or the headings. The
// selection stays on the same row number, which afterwards holds the entry that stood below.
void DeleteEntry(formkit::Form &form)
{
    formkit::StringGrid &grid = EntryGrid(form);
    const int row = grid.currentRow();
    if (row < 1 || !IsEntry(grid, row))
        return;
    if (!formkit::dialogs().confirmDiscarding(ui("MBorraT") + QStringLiteral(":  ") +
                                              grid.cell(0, row) + QStringLiteral(" ?")))
        return;
    // The rows below move up over the emptied one, so the entries stay together from row 1.
    for (int below = row; below < grid.rowCount() - 1; ++below)
        swapRows(grid, below, below + 1);
    // The swaps have carried the deleted entry down to the last row, and this empties it there.
    // Deleting B from A, B, C leaves A and C in rows 1 and 2, with B's cells cleared at the
    // bottom.
    for (int column = 0; column < grid.colCount(); ++column)
        grid.setCell(column, grid.rowCount() - 1, QString());
}

// Makes the four check boxes act as one choice that cannot be empty. It runs after the click, so
// the clicked box already has its new state. Unchecking the bottom box checks the top one and the
// reverse, while unchecking a side falls back to the bottom.
void KeepOnePosition(formkit::Form &form, const char *clicked)
{
    auto box = [&form](const char *name) { return control<QAbstractButton>(form, name); };
    // As a string_view the name is compared by its text; comparing the char pointers would compare
    // addresses.
    const std::string_view name = clicked;
    const bool on = box(clicked)->isChecked();
    if (name == "PosBarAbaixo" || name == "PosBarArriba") {
        const char *other = name == "PosBarAbaixo" ? "PosBarArriba" : "PosBarAbaixo";
        box(other)->setChecked(!on);
        box("PosBarEsquerda")->setChecked(false);
        box("PosBarDereita")->setChecked(false);
        box(clicked)->setChecked(on);
        return;
    }
    const char *otherSide = name == "PosBarEsquerda" ? "PosBarDereita" : "PosBarEsquerda";
    box("PosBarArriba")->setChecked(false);
    box(otherSide)->setChecked(false);
    // Checking a side turns the bottom off, and unchecking it turns the bottom on. The clicked
    // side itself already has the right state.
    box("PosBarAbaixo")->setChecked(!on);
}

// ---- The entry dialog.

PlayerDialog::PlayerDialog(const QString &name, formkit::Form &editor, const PlayerTraits &traits,
                           std::span<const shell::ControlRow> extraRows)
    : shell::ModalForm(name, editor.window())
    , m_editor(editor)
    , m_traits(traits)
{
    // The dialog works on the editor's grid through a reference, so the editor must outlive it.
    // The entry is held by the fields until StoreRow writes it back.
    const auto [panel, grid] = activities::MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image2"), .bannerColumns = 4, .background = QBrush(Qt::white),
                .minimumWidth = 520},
        editor.window());
    // clang-format off
    const shell::ControlRow rows[] = {
        {"Label1", Kind::Label, "", "", NoFlag, 0, {}, cell(1, 0)},
        {"editTexto", Kind::Edit, "", "", NoFlag, 0, {}, cell(1, 1, 1, 3)},
        {"Label2", Kind::Label, "", "", NoFlag, 0, {}, cell(2, 0)},
        {"Label30", Kind::Label, "", traits.firstExtension, NoFlag, 0, {}, cell(3, 0)},
        {"editMP4", Kind::Edit, "", "", ReadOnly, 0, {}, cell(3, 1)},
        {"ImaxenVEscolle13", Kind::SpeedButton, "", "\u2026", NoFlag, 0, {}, cell(3, 2)},
        {"SpeedButton30", Kind::SpeedButton, "", "\u2716", NoFlag, 0, {}, cell(3, 3)},
        {"Label31", Kind::Label, "", traits.positionChecks ? "OGV" : "OGG", NoFlag, 0, {}, cell(4, 0)},
        {"editOGV", Kind::Edit, "", "", ReadOnly, 0, {}, cell(4, 1)},
        {"ImaxenVEscolle12", Kind::SpeedButton, "", "\u2026", NoFlag, 0, {}, cell(4, 2)},
        {"SpeedButton31", Kind::SpeedButton, "", "\u2716", NoFlag, 0, {}, cell(4, 3)},
        {"Label3", Kind::Label, "", "", NoFlag, 0, {}, cell(5, 0)},
        {"EditEmbed", Kind::Memo, "", "", NoFlag, 0, {}, cell(5, 1, 1, 3)},
        {"Autoplay", Kind::CheckBox, "", "Autoplay", NoFlag, 0, {}, cell(6, 1)},
        {"Loop", Kind::CheckBox, "", "Loop", NoFlag, 0, {}, cell(6, 2, 1, 2)},
        {"Inicio", Kind::Label, "", "Inicio", NoFlag, 0, {}, cell(7, 0)},
        {"inicioSeg", Kind::SpinEdit, "", "", NoFlag, 0, {0, 10000}, cell(7, 1)},
        {"labelTempo", Kind::CheckBox, "", "tempo", NoFlag, 0, {}, cell(8, 0)},
        {"duracionSeg", Kind::SpinEdit, "", "", NoFlag, 0, {0, 10000}, cell(8, 1)},
    };
    // clang-format on
    shell::BuildControls(*this, rows, panel);
    // The type's own controls get grid row 9, between the shared fields in rows 1 to 8 and the
    // foot buttons in row 10. A further shared row would have to move both.
    auto *extras = new QWidget(panel);
    extras->setObjectName(QStringLiteral("PlayerDialogExtras"));
    grid->addWidget(extras, 9, 0, 1, 4);
    shell::BuildControls(*this, extraRows, extras);
    control<QPlainTextEdit>(*this, "EditEmbed")->setMinimumHeight(90);
    shell::SetTextKey(control<QWidget>(*this, "Inicio"), QStringLiteral("Inicio"));
    // From here positionChecks also serves as the mark of the video type: true chooses the words
    // for MP4 and OGV, false those for MP3 and Ogg. A new type in playerTable gets its labels and
    // hints by this setting.
    shell::SetTextKey(control<QWidget>(*this, "Label30"),
                      traits.positionChecks ? QStringLiteral("ArquivoMP4") : QStringLiteral("SonMP3"));
    // The video type keeps the plain "OGV" given in its row above, as only the audio type has a
    // key for this label.
    if (!traits.positionChecks)
        shell::SetTextKey(control<QWidget>(*this, "Label31"), QStringLiteral("SonOgg"));
    shell::SetTextKey(control<QWidget>(*this, "Autoplay"), QStringLiteral("PlayerAutoplay"));
    shell::SetTextKey(control<QWidget>(*this, "Loop"), QStringLiteral("PlayerLoop"));
    // The second the entry ends at, beside the one it starts at.
    shell::SetTextKey(control<QWidget>(*this, "labelTempo"), QStringLiteral("Fin"));
    shell::SetHintKey(control<QWidget>(*this, "SpeedButton30"), QStringLiteral("Borrar"));
    shell::SetHintKey(control<QWidget>(*this, "SpeedButton31"), QStringLiteral("Borrar"));
    shell::SetHintKey(control<QWidget>(*this, "ImaxenVEscolle13"),
                      traits.positionChecks ? QStringLiteral("PlayerPickMp4") : QStringLiteral("EscollerMP3"));
    shell::SetHintKey(control<QWidget>(*this, "ImaxenVEscolle12"),
                      traits.positionChecks ? QStringLiteral("PlayerPickOgv") : QStringLiteral("EscollerOgg"));

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 10, 0, 1, 4);
    shell::SetHintKey(foot.previous, QStringLiteral("PlayerPrevious"));
    shell::SetHintKey(foot.next, QStringLiteral("PlayerNext"));
    connect(foot.accept, &QAbstractButton::clicked, this, [this] { formkit::guarded([this] { PalabraAceptarClick(); }); });
    connect(foot.cancel, &QAbstractButton::clicked, this, [this] { PalabraCancelarClick(); });
    connect(foot.previous, &QAbstractButton::clicked, this, [this] { formkit::guarded([this] { previousClick(); }); });
    connect(foot.next, &QAbstractButton::clicked, this, [this] { formkit::guarded([this] { nextClick(); }); });
    // The fields have the same names in both types: for MRAUDIO editMP4 holds the MP3 path and
    // editOGV the Ogg path.
    for (const auto &[button, field, dialog] :
         {std::tuple{"ImaxenVEscolle13", "editMP4", traits.firstDialog},
          std::tuple{"ImaxenVEscolle12", "editOGV", traits.secondDialog}})
        connect(control<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [this, field, dialog] {
                    formkit::guarded([this, field, dialog] {
                        // The file is copied into the working folder under a name of its own.
                        shell::PickMediaFile(QString::fromLatin1(dialog), control<QLineEdit>(*this, field));
                    });
                });
    // Empties the field only. The entry in the grid keeps its file until the dialog stores the
    // row.
    connect(control<QAbstractButton>(*this, "SpeedButton30"), &QAbstractButton::clicked, this,
            [this] { control<QLineEdit>(*this, "editMP4")->clear(); });
    connect(control<QAbstractButton>(*this, "SpeedButton31"), &QAbstractButton::clicked, this,
            [this] { control<QLineEdit>(*this, "editOGV")->clear(); });
    // Comes last, when the shared controls, the type's extras and the foot buttons all exist and
    // have their text and hint keys.
    shell::TranslateForm(*this);
}

// Labels are copied from the editor's headings and list label, so they show the editor's present
// wording; ShowPlayerHeadings must have run before. On an entry the fields are filled from its
// row, while on an empty row they stay as they are, ready for a new entry.
void PlayerDialog::open()
{
    formkit::StringGrid &grid = EntryGrid(m_editor);
    control<QLabel>(*this, "Label1")->setText(grid.cell(0, 0));
    control<QLabel>(*this, "Label2")->setText(control<QLabel>(m_editor, m_traits.listLabel)->text());
    control<QLabel>(*this, "Label3")->setText(grid.cell(3, 0));
    if (grid.currentRow() >= 1 && IsEntry(grid, grid.currentRow()))
        ShowRow();
    runModal();
}

// Asks for the same thing as IsEntry: a row stored without a file would not count as an entry, and
// the next one stored would overwrite it. On failure it reports the formats wanted and puts the
// focus on the first file field.
bool PlayerDialog::hasFile()
{
    if (!control<QLineEdit>(*this, "editMP4")->text().isEmpty() ||
        !control<QLineEdit>(*this, "editOGV")->text().isEmpty())
        return true;
    formkit::dialogs().error(ui("EscribaDatos") + QString::fromLatin1(m_traits.emptyEntry));
    control<QWidget>(*this, "editMP4")->setFocus();
    return false;
}

// Overwrites the selected entry, or takes the first free row when the selection is not on one:
// with entries in rows 1 to 3 and the empty row 5 selected, the data goes to row 4. Returns the
// row written, or 0 when the list is full. The selection is not moved, so callers must use the
// returned row.
int PlayerDialog::StoreRow()
{
    formkit::StringGrid &grid = EntryGrid(m_editor);
    const int selected = grid.currentRow();
    const int row = selected >= 1 && selected <= LastEntryRow && IsEntry(grid, selected) ? selected
                                                                                         : FirstFreeRow(grid);
    // A full list is said so, never written over.
    if (row == 0) {
        formkit::dialogs().error(ui("PlayerFull"));
        return 0;
    }
    grid.setCell(0, row, control<QLineEdit>(*this, "editTexto")->text());
    grid.setCell(1, row, control<QLineEdit>(*this, "editMP4")->text());
    grid.setCell(2, row, control<QLineEdit>(*this, "editOGV")->text());
    grid.setCell(m_traits.textColumn, row,
                 StoreText(control<QPlainTextEdit>(*this, "EditEmbed")->toPlainText()));
    grid.setCell(m_traits.autoplayColumn, row,
                 control<QCheckBox>(*this, "Autoplay")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    grid.setCell(m_traits.loopColumn, row,
                 control<QCheckBox>(*this, "Loop")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // A start of 0 is stored as "0", the text that TimeFragment takes for "from the beginning".
    grid.setCell(m_traits.startColumn, row, QString::number(control<QSpinBox>(*this, "inicioSeg")->value()));
    // No end is stored as an empty cell, which differs from "0": TimeFragment and ShowRow both
    // take the empty cell to mean that the entry plays to its end.
    grid.setCell(m_traits.endColumn, row,
                 control<QCheckBox>(*this, "labelTempo")->isChecked()
                     ? QString::number(control<QSpinBox>(*this, "duracionSeg")->value())
                     : QString());
    // Leaves the type's remaining columns to the type, for MRVIDEO those headed Ancho, alto, Sub.,
    // Sons and Poster. It gets the row actually written, which need not be the selected one.
    storeExtra(grid, row);
    return row;
}

// The reverse of StoreRow, for the current row, which must be selected beforehand. On an empty row
// it clears the shared fields, and step uses this to offer a blank entry. A column added to
// StoreRow has to be read here too.
void PlayerDialog::ShowRow()
{
    const formkit::StringGrid &grid = EntryGrid(m_editor);
    const int row = grid.currentRow();
    control<QLineEdit>(*this, "editTexto")->setText(grid.cell(0, row));
    control<QLineEdit>(*this, "editMP4")->setText(grid.cell(1, row));
    control<QLineEdit>(*this, "editOGV")->setText(grid.cell(2, row));
    control<QPlainTextEdit>(*this, "EditEmbed")
        ->setPlainText(StoredTextLines(grid.cell(m_traits.textColumn, row)).join(QLatin1Char('\n')));
    control<QCheckBox>(*this, "Autoplay")->setChecked(grid.cell(m_traits.autoplayColumn, row) == QLatin1String("1"));
    control<QCheckBox>(*this, "Loop")->setChecked(grid.cell(m_traits.loopColumn, row) == QLatin1String("1"));
    control<QSpinBox>(*this, "inicioSeg")->setValue(grid.cell(m_traits.startColumn, row).toInt());
    const QString end = grid.cell(m_traits.endColumn, row);
    control<QCheckBox>(*this, "labelTempo")->setChecked(!end.isEmpty());
    // An empty end converts to 0, so the number of the entry shown before does not linger in the
    // field beside the unchecked box.
    control<QSpinBox>(*this, "duracionSeg")->setValue(end.toInt());
    showExtra(grid, row);
}

// The dialog closes only when the row was stored. With no file or a full list it stays open, and
// what the author typed is kept.
void PlayerDialog::PalabraAceptarClick()
{
    if (!hasFile())
        return;
    if (StoreRow() > 0)
        closeForm(QDialog::Accepted);
}

// Stores the fields before moving, so stepping through the list keeps the changes, and cancelling
// afterwards does not take them back. Without a file or a free row it stays where it is.
void PlayerDialog::step(int by)
{
    if (!hasFile())
        return;
    formkit::StringGrid &grid = EntryGrid(m_editor);
    const int selected = grid.currentRow();
    const int row = StoreRow();
    if (row == 0)
        return;
    // Whether there is room to move is judged by the row selected before, the target by the row
    // written. With entries in rows 1 to 3 and the empty row 5 selected, the entry lands in row 4,
    // so previous shows row 3 and next the blank row 5.
    if (by < 0 && selected > 1)
        selectRow(grid, row - 1);
    else if (by > 0 && selected < LastEntryRow)
        selectRow(grid, std::min(row + 1, LastEntryRow));
    else
        selectRow(grid, row);
    // Must follow selectRow, because ShowRow reads the grid's current row.
    ShowRow();
}

void PlayerDialog::previousClick()
{
    step(-1);
}

void PlayerDialog::nextClick()
{
    step(1);
}

// Has the form of Generation::check: true lets the generation go on, and before false the refusal
// has been reported, pointing to the list on the content tab. One entry with a file is enough.
bool CheckEntries(formkit::Form &form)
{
    if (LastEntry(EntryGrid(form)) > 0)
        return true;
    pagekit::RefuseInput(form, ui("PlayerEmpty"), QStringLiteral("TablaPaxinas"), QStringLiteral("Contido"));
    return false;
}

} // namespace pages::common
