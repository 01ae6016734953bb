/*
 * Builds the crossword editor's controls and turns mouse and key events into changes of the letter
 * table, the word list and the clue entries. m_letters is the working table; PaintGrid copies it
 * to the hidden Chivata grid and redraws it, and PrepareGrid reads it back from there when the
 * form is shown. ScanWords fills pasoEncru with the words of the current writing direction, and
 * the clue dialog edits the entries in Encru for those words. DropStaleWords and FillCluePanel
 * then follow for the same direction, so a scan must come before them.
 */
#include "encrucillados_editor.h"

#include "activities/common/activity_controls.h"
#include "clue_dialog.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/editor_host.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/main_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace activities {

using namespace encrucillados;

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::at;
using shell::cell;
using shell::inColumn;
using shell::inRow;

// The twelve columns are those the clue dialog numbers from 0 to 11. The five of the scratch list
// are the four coordinates and the letters of a word.
constexpr int EncruColumns = 12;
constexpr int PasoColumns = 5;

// The crossword's own controls, in the order they are registered, laid out
// in two columns: the grid, with below it the look of its cells on the page
// (GroupBox3, titled as every editor's look group); the clues and the points.
// The font buttons and the shadow check box are shared ones, moved here
// beside their fields (the shadow is the clue box's inner shadow). Fields
// whose caption is no component get a keyed one in layOutCaptions.
// clang-format off
const shell::ControlRow contentRows[] = {
    // The grid: its size, the writing direction and the drawing surface.
    {"@left", Kind::Panel, "", "", Nested, 0, {}, inRow()},
    {"@grid", Kind::GroupBox, "@left", "", Holder, 0, {}, inColumn()},
    {"GroupBox3", Kind::GroupBox, "@left", "", NoFlag, 0, {}, inColumn()},
    {"EncruPaso1", Kind::Label, "@grid", "", NoFlag, 0, {}, inColumn()},
    {"@size", Kind::Panel, "@grid", "", Nested, 0, {}, inColumn()},
    {"LabelFilas", Kind::Label, "@size", "", NoFlag, 0, {}, inRow()},
    {"subeFilas", Kind::SpinEdit, "@size", "", NoFlag, 10, {MinSide, MaxSide}, inRow()},
    {"LabelColumnas", Kind::Label, "@size", "", NoFlag, 0, {}, inRow()},
    {"subeColumnas", Kind::SpinEdit, "@size", "", NoFlag, 10, {MinSide, MaxSide}, inRow()},
    {"BSentido", Kind::SpeedButton, "@size", "→", NoFlag, 0, {}, inRow()},
    {"SentidoEscrita", Kind::Label, "@size", "", NoFlag, 0, {}, inRow(1)},
    {"EncruPaso2", Kind::Label, "@grid", "", NoFlag, 0, {}, inColumn()},
    {"base", Kind::Image, "@grid", "", NoFlag, 0, {}, inColumn()},
    {"EncruPaso3", Kind::Label, "@grid", "", NoFlag, 0, {}, inColumn()},
    {"Memo2", Kind::Memo, "@grid", "", NoFlag, 0, {}, at(0, 0, 20, 20)},

    // The clues: both panels, their font and the width of the page's clue box.
    {"@right", Kind::Panel, "", "", Nested, 0, {}, inRow()},
    {"GroupBox1", Kind::GroupBox, "@right", "", NoFlag, 0, {}, inColumn(1)},
    {"PanelHorizontais", Kind::StringGrid, "GroupBox1", "", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"panelVerticais", Kind::StringGrid, "GroupBox1", "", NoFlag, 0, {}, cell(1, 0, 1, 4)},
    {"FonteDefs", Kind::Edit, "GroupBox1", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(2, 1)},
    {"SpeedButton26", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(2, 2)},
    {"tamaDef", Kind::SpinEdit, "GroupBox1", "", NoFlag, 12, {4, 40}, cell(2, 3)},
    {"@width", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(3, 0, 1, 4)},
    {"LabelAreaT", Kind::Label, "@width", "", NoFlag, 0, {}, inRow()},
    {"anchoDef", Kind::SpinEdit, "@width", "", NoFlag, 250, {50, 1000}, inRow()},
    {"SombraIma", Kind::CheckBox, "GroupBox1", "", Shared, 0, {}, cell(4, 0, 1, 4)},

    // Points, and the font, size and corners of the grid's cells on the page.
    {"GroupPun", Kind::GroupBox, "@right", "", NoFlag, 0, {}, inColumn()},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},
    {"FonteActividade", Kind::Edit, "GroupBox3", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3)},
    {"SpeedButton22", Kind::SpeedButton, "GroupBox3", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "GroupBox3", "", NoFlag, 16, {4, 40},
     cell(1, 1, 1, 1, Qt::AlignLeft)},
    {"rad", Kind::SpinEdit, "GroupBox3", "", NoFlag, 0, {0, 2000, 2},
     cell(1, 3, 1, 1, Qt::AlignLeft)},

    // The saved grids.
    {"Chivata", Kind::StringGrid, "", "", Hidden | Free},
    {"Encru", Kind::StringGrid, "", "", Hidden | Free},
    {"pasoEncru", Kind::StringGrid, "", "", Hidden | Free},
};
// clang-format on

// Sets up a grid that only keeps data for the project file.
formkit::StringGrid *hiddenGrid(formkit::Form &form, const char *name, int columns, int rows)
{
    // Without fixed rows and columns the data starts at cell (0, 0), which the loops over these
    // grids count on.
    auto *grid = shell::ControlNamed<formkit::StringGrid>(form, name);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setColCount(columns);
    grid->setRowCount(rows);
    grid->setEditable(false);
    return grid;
}

} // namespace

// The steps build on each other. The type must be registered before an editor is made; the shared
// controls come first, since the content table moves some of them to new places; and the members
// used after buildContentTab are set inside it.
TAEncrucilladosW::TAEncrucilladosW(QWidget *parent)
    : formkit::Form(QStringLiteral("AEncrucilladosW"), parent)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("ENCRUCILLADOS"));
    FORMKIT_ASSERT(type, throw formkit::Error(QStringLiteral("Unknown type ENCRUCILLADOS")));
    BuildActivityControls(*this, encrucillados::ControlOptions());
    buildContentTab();
    shell::SetUpEditorForm(*this, type->appliesEditorDefaults);
    m_across->setSelectedColor(0x99CCCC);
    m_down->setSelectedColor(0x99CCCC);
    // The edit is moved out of sight and not hidden, because a hidden widget would receive no key
    // presses.
    m_keyCatcher->move(m_keyCatcher->x(), -500);
    // Gives the table its size at once, so that gridColumns and gridRows have valid answers before
    // the form is first shown.
    m_letters = EmptyTable(m_columns->value(), m_rows->value());
}

// Creates the content widget, fills it from contentRows, and only then looks up the controls by
// name to keep pointers to them. The saved grids get their sizes here too, before anything can be
// painted into them.
void TAEncrucilladosW::buildContentTab()
{
    // Without a tab of this name the form itself serves as the page.
    QWidget *page = TabContent(*this, QStringLiteral("Actividade"));
    if (!page)
        page = this;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("contidoEncrucillados"));
    // No wider than it needs: the room left goes to the output group beside it.
    content->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
        box->insertWidget(0, content);
    else
        content->setParent(page);
    shell::BuildControls(*this, contentRows, content);

    m_rows = shell::ControlNamed<QSpinBox>(*this, "subeFilas");
    m_columns = shell::ControlNamed<QSpinBox>(*this, "subeColumnas");
    m_directionButton = shell::ControlNamed<formkit::SpeedButton>(*this, "BSentido");
    // The drawing surface and the hidden edit that catches the typed letters.
    m_base = shell::ControlNamed<formkit::ImageView>(*this, "base");
    m_base->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_base->setCursor(Qt::SizeHorCursor);
    m_base->installEventFilter(this);
    // This is the size of the picture PaintGrid draws. Together with the alignment at the top left
    // it makes a mouse position in the view equal to a pixel of the picture, which baseMouseDown
    // depends on.
    m_base->setFixedSize(413, 397);
    m_keyCatcher = shell::ControlNamed<QPlainTextEdit>(*this, "Memo2");
    m_keyCatcher->installEventFilter(this);
    layOutCaptions(content);
    // The clue panels: a number column and the clues of each line.
    auto cluePanel = [this](const char *name) {
        auto *grid = shell::ControlNamed<formkit::StringGrid>(*this, name);
        grid->setColCount(2);
        // One heading row and 15 lines, the most a crossword can have in either direction.
        grid->setRowCount(16);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setColumnWidth(0, 19);
        grid->setColumnWidth(1, 280);
        // The clue column fills the panel; a longer line shows whole in its tool tip.
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setEditable(false);
        // Mouse events over the cells go to the viewport and not to the grid itself, so that is
        // where the filter has to watch for double clicks.
        grid->viewport()->installEventFilter(this);
        return grid;
    };
    m_across = cluePanel("PanelHorizontais");
    m_down = cluePanel("panelVerticais");
    // The saved letters have the largest size whatever the crossword measures, so changing its
    // size never means resizing this grid.
    m_chivata = hiddenGrid(*this, "Chivata", MaxSide, MaxSide);
    m_encru = hiddenGrid(*this, "Encru", EncruColumns, MaxClues);
    m_pasoEncru = hiddenGrid(*this, "pasoEncru", PasoColumns, MaxClues);

    connect(m_directionButton, &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { BSentidoClick(); }); });
    // The rad field shares the handler of the two sizes. When it changes, the sizes are the same
    // as before, so the table keeps all its letters and is merely painted again.
    for (QSpinBox *box : {m_rows, m_columns, find<QSpinBox>(QStringLiteral("rad"))}) {
        connect(box, &QSpinBox::valueChanged, this,
                [this] { formkit::guarded([this] { subeFilasChange(); }); });
    }
}

// Adds what the control table doesn't express: buddies, wrapping, keyed titles and hints, captions
// that are no components, and the stretches that take up spare room. The controls and their
// layouts must exist by now.
void TAEncrucilladosW::layOutCaptions(QWidget *content)
{
    auto field = [this](const char *name) { return shell::ControlNamed<QWidget>(*this, name); };
    auto buddy = [&](const char *label, const char *name) {
        shell::ControlNamed<QLabel>(*this, label)->setBuddy(field(name));
    };
    buddy("LabelFilas", "subeFilas");
    buddy("LabelColumnas", "subeColumnas");
    buddy("LabelAreaT", "anchoDef");
    buddy("LabelPunCorrec", "acertosPuntos");
    buddy("LabelPunInco", "quitaPun");
    // The steps wrap to the width of the grid rather than widen its group.
    for (const char *step : {"EncruPaso1", "EncruPaso2", "EncruPaso3"}) {
        auto *label = shell::ControlNamed<QLabel>(*this, step);
        label->setWordWrap(true);
        // The Ignored policy keeps the length of the text from widening the group, and height for
        // width lets the label claim as many lines as the wrapped text then needs.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        label->setSizePolicy(policy);
    }
    // The titles of the grid (a holder, no component) and of the clues.
    shell::SetTextKey(field("EncruPaso1")->parentWidget(), QStringLiteral("EncruGrella"));
    shell::SetTextKey(field("GroupBox1"), QStringLiteral("EncruPistas"));
    shell::SetHintKey(field("BSentido"), QStringLiteral("SentidoEscrita"));
    shell::SetHintKey(field("tamaDef"), QStringLiteral("EncruTamaLetra"));
    shell::SetHintKey(field("quitaPun"), QStringLiteral("EncruQuitaPun"));
    for (const char *button : {"SpeedButton22", "SpeedButton26"})
        shell::SetHintKey(field(button), QStringLiteral("EncruEscolleFonte"));

    // Captions of fields in the first column of their group's grid.
    auto caption = [](const QString &key, const QString &design, QWidget *of, int row, int column) {
        // The caption goes into the grid layout of the field's own group, so the field must
        // already sit in a group laid out that way.
        QWidget *group = of->parentWidget();
        auto *grid = qobject_cast<QGridLayout *>(group->layout());
        QLabel *label = shell::KeyedLabel(key, design, group);
        label->setBuddy(of);
        grid->addWidget(label, row, column);
    };
    caption(QStringLiteral("Fonte"), QStringLiteral("Fonte"), field("FonteDefs"), 2, 0);
    caption(QStringLiteral("Fonte"), QStringLiteral("Fonte"), field("FonteActividade"), 0, 0);
    caption(QStringLiteral("EncruTamaLetra"), QStringLiteral("Tama\u00f1o da letra"),
            field("tamaTexto"), 1, 0);
    caption(QStringLiteral("EncruRadio"), QStringLiteral("Esquinas redondeadas (p\u00edxeles)"),
            field("rad"), 1, 2);

    for (const char *name : {"FonteDefs", "FonteActividade"})
        field(name)->setMinimumWidth(140);
    // The stretch at the end takes the spare width, so the number field stays next to its caption.
    if (auto *row = qobject_cast<QBoxLayout *>(field("anchoDef")->parentWidget()->layout()))
        row->addStretch(1);
    // The number fields keep their size; the columns stay at the top left
    // however large the tab is.
    qobject_cast<QGridLayout *>(field("GroupBox1")->layout())->setColumnStretch(1, 1);
    auto *points = qobject_cast<QGridLayout *>(field("GroupPun")->layout());
    points->setColumnStretch(1, 1);
    for (const char *number : {"acertosPuntos", "quitaPun"})
        points->setAlignment(field(number), Qt::AlignLeft);
    if (auto *left = qobject_cast<QBoxLayout *>(field("GroupBox3")->parentWidget()->layout()))
        left->addStretch(1);
    if (auto *columns = qobject_cast<QBoxLayout *>(content->layout())) {
        columns->setAlignment(Qt::AlignTop);
        columns->addStretch(1);
    }
}

// A spontaneous show event comes from the window system, for instance when a minimised window is
// restored. Preparing the grid then would put the selection and the writing direction back to
// their start, so it is done for the program's own showing alone.
void TAEncrucilladosW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] {
            PrepareGrid();
            ShowActivityEditor(*this, encrucillados::ControlOptions());
        });
}

// Brings the working state in line with the form's controls and saved grids: first cell selected,
// writing across, and letters taken from Chivata. The table is replaced as a whole, so whatever is
// to appear must be in Chivata beforehand.
void TAEncrucilladosW::PrepareGrid()
{
    m_selectedColumn = 1;
    m_selectedRow = 1;
    m_letters = EmptyTable(m_columns->value(), m_rows->value());
    setWritingDirection(QStringLiteral("H"));
    shell::SetHeadingKey(*m_across, 1, QStringLiteral("H"));
    shell::SetHeadingKey(*m_down, 1, QStringLiteral("V"));
    // Row 0 is the heading, so line number n stands in row n. All 15 lines are numbered, also when
    // the crossword is smaller.
    for (int n = 1; n <= MaxSide; ++n) {
        m_across->setCell(0, n, QString::number(n));
        m_down->setCell(0, n, QString::number(n));
    }
    for (int c = 0; c < gridColumns(); ++c) {
        for (int r = 0; r < gridRows(); ++r)
            m_letters[c][r] = m_chivata->cell(c, r);
    }
    if (isVisible())
        focusKeyCatcher();
    // This must follow the loading loop. PaintGrid writes m_letters over Chivata, so painting
    // while the table is still empty would wipe out the letters about to be read.
    PaintGrid();
}

int TAEncrucilladosW::gridColumns() const
{
    return Columns(m_letters);
}

int TAEncrucilladosW::gridRows() const
{
    return Rows(m_letters);
}

Direction TAEncrucilladosW::direction() const
{
    return m_direction == QLatin1String("V") ? Direction::Down : Direction::Across;
}

// Anything other than V counts as H. The cursor and the arrow on the button change along with the
// stored direction, so the author can see which way the letters will run.
void TAEncrucilladosW::setWritingDirection(const QString &direction)
{
    m_direction = direction == QLatin1String("V") ? QStringLiteral("V") : QStringLiteral("H");
    const bool down = m_direction == QLatin1String("V");
    m_base->setCursor(down ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    m_directionButton->setText(down ? QStringLiteral("↓") : QStringLiteral("→"));
}

// Does two jobs in one: it saves the table to Chivata and draws it. Code that changes m_letters
// therefore has to end with this call, or the project data and the screen stay behind.
void TAEncrucilladosW::PaintGrid()
{
    // All 15 x 15 cells are written, not just those in use. When the crossword shrinks from 12 to
    // 10 columns, the reads past its edge give empty texts and clear the two columns that fell
    // away.
    for (int c = 0; c < MaxSide; ++c) {
        for (int r = 0; r < MaxSide; ++r)
            m_chivata->setCell(c, r, CellAt(m_letters, c, r));
    }
    QImage picture(413, 397, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Plain pixels: the grid is a working surface, not a picture.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(13);
    painter.setFont(font);
    const QColor red(255, 0, 0);
    auto textAt = [&](int x, int y, const QString &text) {
        // The component library places text by its top-left corner.
        painter.drawText(QRect(x, y, 24, 16), Qt::AlignLeft | Qt::AlignTop, text);
    };
    for (int n = 1; n <= gridRows(); ++n) {
        painter.setPen(n == m_selectedRow ? red : Qt::black);
        textAt(GridOriginX - 15, GridOriginY + 7 + CellPitch * (n - 1), QString::number(n));
    }
    for (int n = 1; n <= gridColumns(); ++n) {
        painter.setPen(n == m_selectedColumn ? red : Qt::black);
        textAt(GridOriginX + 7 + CellPitch * (n - 1), GridOriginY - 15, QString::number(n));
    }
    painter.setPen(Qt::black);
    for (int j = 1; j <= gridRows(); ++j) {
        for (int i = 1; i <= gridColumns(); ++i) {
            const int x = GridOriginX + CellPitch * (i - 1);
            const int y = GridOriginY + CellPitch * (j - 1);
            // The loops count from 1 like the selection and the printed numbers, hence the step
            // back for the table.
            const QString text = m_letters[i - 1][j - 1];
            const bool selected = i == m_selectedColumn && j == m_selectedRow;
            QColor fill;
            // A black square needs a selection colour of its own: it turns dark red, so that the
            // author can see both that it is black and that it is selected. Other cells turn
            // yellow.
            if (text == BlackSquare)
                fill = selected ? QColor(128, 0, 0) : QColor(Qt::black);
            else
                fill = selected ? QColor(255, 255, 0) : QColor(Qt::white);
            painter.setBrush(fill);
            painter.drawRect(x, y, 24, 24);
            if (text != BlackSquare)
                textAt(x + 10, y + 5, text);
        }
    }
    // The painter is closed before the image is handed on, so that nothing is still painting on it
    // when the view receives it.
    painter.end();
    m_base->setImage(picture);
}

QImage TAEncrucilladosW::gridPicture() const
{
    return m_base->image();
}

// Replaces the scratch list with the words of the current direction, from row 0 on and without
// gaps; readers take the first empty row as its end. A line of 15 cells holds at most five words
// of two letters with a cell between them, so one direction gives at most 75 words and fits the
// 125 rows.
void TAEncrucilladosW::ScanWords()
{
    m_pasoEncru->clearCells();
    // The namespace has to be named: inside the class the bare name would find this method and not
    // the function that reads a table.
    const std::vector<Word> words = encrucillados::ScanWords(m_letters, direction());
    for (int n = 0; n < int(words.size()) && n < m_pasoEncru->rowCount(); ++n) {
        const QStringList span = words[n].span();
        for (int c = 0; c < 4; ++c)
            m_pasoEncru->setCell(c, n, span[c]);
        m_pasoEncru->setCell(4, n, words[n].letters);
    }
}

// Turns the scratch list back into words for WordAt. It gives what the last ScanWords found, which
// may be older than the letters now in the table.
std::vector<Word> TAEncrucilladosW::scannedWords() const
{
    std::vector<Word> words;
    for (int n = 0; n < m_pasoEncru->rowCount() && !m_pasoEncru->cell(0, n).isEmpty(); ++n) {
        words.push_back(Word{m_pasoEncru->cell(0, n).toInt(), m_pasoEncru->cell(1, n).toInt(),
                             m_pasoEncru->cell(2, n).toInt(), m_pasoEncru->cell(3, n).toInt(),
                             m_pasoEncru->cell(4, n)});
    }
    return words;
}

// Removes the clue entries of the current direction whose cells no longer form a word. pasoEncru
// must come from a scan of the same direction, since against the other list all these entries
// would look stale. A word lengthened from columns 2 to 6 into 2 to 7 has a new span, so the entry
// under the old one goes.
void TAEncrucilladosW::DropStaleWords()
{
    const bool across = direction() == Direction::Across;
    int row = 0;
    while (row < m_encru->rowCount()) {
        const QString x1 = m_encru->cell(0, row);
        if (x1.isEmpty()) {
            ++row;
            continue;
        }
        // An across entry starts and ends in the same row, as in (2,3) - (6,3), and a down entry
        // in the same column. Words have at least two letters, so an entry can't be both, and
        // those of the other direction are left alone.
        const bool ofDirection =
            across ? m_encru->cell(1, row) == m_encru->cell(3, row) : x1 == m_encru->cell(2, row);
        bool exists = false;
        for (int n = 0; ofDirection && n < m_pasoEncru->rowCount(); ++n) {
            if (m_pasoEncru->cell(0, n) == x1 && m_pasoEncru->cell(1, n) == m_encru->cell(1, row) &&
                m_pasoEncru->cell(2, n) == m_encru->cell(2, row) &&
                m_pasoEncru->cell(3, n) == m_encru->cell(3, row))
                exists = true;
        }
        if (!ofDirection || exists) {
            ++row;
            continue;
        }
        // The row index stays put after a removal, yet the loop ends: each removal leaves one
        // entry fewer, and empty rows are stepped over.
        for (int c = 0; c < m_encru->colCount(); ++c)
            m_encru->setCell(c, row, QString());
        // The row that moves up into this place is examined next.
        shell::CompactGridRows(*m_encru);
    }
}

// Writes the clues of the current direction into its panel, across clues by row and down clues by
// column. Several clues of one line are joined in the order of their rows in Encru, not by their
// place in the crossword.
void TAEncrucilladosW::FillCluePanel()
{
    const bool across = direction() == Direction::Across;
    formkit::StringGrid *panel = across ? m_across : m_down;
    const int lines = across ? gridRows() : gridColumns();
    for (int n = 1; n <= lines; ++n) {
        const QString number = QString::number(n);
        // The clues of the line as the author reads them: a slash between two.
        QStringList clues;
        for (int row = 0; row < m_encru->rowCount(); ++row) {
            // Both ends must lie on the line. A down word that starts in row 3 has its last letter
            // in another row and so doesn't show up among the across clues of row 3.
            const bool onLine =
                across ? m_encru->cell(1, row) == number && m_encru->cell(3, row) == number
                       : m_encru->cell(0, row) == number && m_encru->cell(2, row) == number;
            // Column 10 is the clue text, called Clue in the dialog. An entry with just a picture
            // or a sound adds nothing here.
            if (onLine && !m_encru->cell(10, row).isEmpty())
                clues << m_encru->cell(10, row);
        }
        panel->setCell(1, n, clues.join(QStringLiteral(" / ")));
        // A table cell may have no item, and then there is nothing to carry the tool tip.
        if (QTableWidgetItem *item = panel->item(n, 1))
            item->setToolTip(panel->cell(1, n));
    }
}

// Runs scan, clean-up and panel for both directions. Afterwards pasoEncru holds the down words
// whatever the writing direction is, so code that needs the words of the current one must scan
// again, as both double-click paths do.
void TAEncrucilladosW::RefreshWordLists()
{
    const QString current = m_direction;
    for (const char *each : {"H", "V"}) {
        // The member is set directly and not through setWritingDirection, so the cursor and the
        // arrow button don't change during the two passes.
        m_direction = QString::fromLatin1(each);
        ScanWords();
        DropStaleWords();
        FillCluePanel();
    }
    m_direction = current;
}

// Selects the cell under the mouse by trying them all. A click outside the grid matches none and
// leaves the selection as it was.
void TAEncrucilladosW::baseMouseDown(QPoint position)
{
    for (int i = 1; i <= gridRows(); ++i) {
        for (int j = 1; j <= gridColumns(); ++j) {
            const int x = GridOriginX + CellPitch * (j - 1);
            const int y = GridOriginY + CellPitch * (i - 1);
            // Both edges count as inside, so a click exactly on the line between two cells matches
            // both. The later match stays, which is the cell to the right or below.
            if (x <= position.x() && position.x() <= x + CellPitch && y <= position.y() &&
                position.y() <= y + CellPitch) {
                m_selectedColumn = j;
                m_selectedRow = i;
            }
        }
    }
    PaintGrid();
}

void TAEncrucilladosW::focusKeyCatcher()
{
    m_keyCatcher->setFocus();
}

// Handles one key in two steps. The arrow keys move the selection and write nothing; a key that
// writes fills the selected cell and then steps on in the writing direction. The selection must
// lie inside the table here, which the limits below and the clamping in subeFilasChange take care
// of.
void TAEncrucilladosW::Memo2KeyDown(int qtKey, const QString &typed)
{
    switch (qtKey) {
    case Qt::Key_Right:
        if (m_selectedColumn < gridColumns())
            ++m_selectedColumn;
        break;
    case Qt::Key_Left:
        if (m_selectedColumn > 1)
            --m_selectedColumn;
        break;
    case Qt::Key_Down:
        if (m_selectedRow < gridRows())
            ++m_selectedRow;
        break;
    case Qt::Key_Up:
        if (m_selectedRow > 1)
            --m_selectedRow;
        break;
    default:
        break;
    }
    PaintGrid();
    const KeyWrite write = TextForKey(qtKey, typed);
    if (write.writes) {
        m_letters[m_selectedColumn - 1][m_selectedRow - 1] = write.text;
        // Space and Delete step on just as a letter does. In the last cell of the line the
        // selection stays, so with 10 columns a second letter typed at column 10 replaces the
        // first.
        if (direction() == Direction::Across) {
            if (m_selectedColumn < gridColumns())
                ++m_selectedColumn;
        } else if (m_selectedRow < gridRows()) {
            ++m_selectedRow;
        }
        PaintGrid();
    }
}

void TAEncrucilladosW::switchDirection(const QString &direction)
{
    setWritingDirection(direction);
    // The click that changed the direction may have taken the focus away; without this the next
    // letters would not reach Memo2KeyDown.
    focusKeyCatcher();
}

void TAEncrucilladosW::BSentidoClick()
{
    switchDirection(m_direction == QLatin1String("H") ? QStringLiteral("V") : QStringLiteral("H"));
}

void TAEncrucilladosW::subeFilasChange()
{
    // Value changes on a form that isn't visible are ignored. PrepareGrid takes the size from the
    // same fields when the form is shown.
    if (!isVisible())
        return;
    // Letters outside a smaller size are gone for good: going from 10 columns to 8 and back to 10
    // gives two empty columns, since the repaint clears them in Chivata as well.
    m_letters = Resized(m_letters, m_columns->value(), m_rows->value());
    // The selection never addresses a cell the smaller grid no longer has.
    m_selectedColumn = std::clamp(m_selectedColumn, 1, gridColumns());
    m_selectedRow = std::clamp(m_selectedRow, 1, gridRows());
    focusKeyCatcher();
    PaintGrid();
}

// Expects pasoEncru to hold the words of the current direction, with wordIndex as a row in it. A
// negative index opens no dialog, but the entries and the panel are still brought up to date.
void TAEncrucilladosW::openClueDialog(int wordIndex)
{
    TDefinicionsW dialog(*this, shell::DialogParent());
    if (wordIndex >= 0) {
        dialog.WordIndex = wordIndex;
        // The direction letter serves as the key of the text shown for it.
        dialog.gHori->setText(shell::UiText(m_direction));
        dialog.LoadWord();
        // The result isn't looked at, because even a cancelled dialog may have stored entries
        // through its arrows. The panel is refreshed either way.
        dialog.runModal();
    }
    DropStaleWords();
    FillCluePanel();
}

// Qt sends a press before the double click, so baseMouseDown has already selected the cell. The
// scan comes first because letters may have been typed since the last one.
void TAEncrucilladosW::baseDblClick()
{
    ScanWords();
    // CellAt counts from 0 and the selection from 1; WordAt below takes the selection unchanged.
    if (!IsLetterCell(CellAt(m_letters, m_selectedColumn - 1, m_selectedRow - 1)))
        return;
    const int word = WordAt(scannedWords(), direction(), m_selectedColumn, m_selectedRow);
    if (word < 0) {
        // Only a word of the writing direction opens; say why nothing did.
        const Direction other =
            direction() == Direction::Across ? Direction::Down : Direction::Across;
        // The other direction is scanned straight from the table, which leaves pasoEncru with the
        // words that openClueDialog needs afterwards.
        const bool crossing = WordAt(encrucillados::ScanWords(m_letters, other), other,
                                     m_selectedColumn, m_selectedRow) >= 0;
        formkit::dialogs().information(shell::UiText(crossing ? QStringLiteral("EncruOutroSentido")
                                                              : QStringLiteral("EncruLetraSoa")));
    }
    openClueDialog(word);
}

void TAEncrucilladosW::PanelHorizontaisDblClick()
{
    openFirstClue(QStringLiteral("H"));
}

void TAEncrucilladosW::panelVerticaisDblClick()
{
    openFirstClue(QStringLiteral("V"));
}

// Switches to the panel's direction and opens its first word. When there are no words, -1 is
// passed on, and the clean-up that follows removes every entry of that direction, since none has a
// word any more.
void TAEncrucilladosW::openFirstClue(const QString &direction)
{
    switchDirection(direction);
    ScanWords();
    const bool none = scannedWords().empty();
    if (none)
        formkit::dialogs().information(shell::UiText(QStringLiteral("EncruSenPalabrasSentido")));
    openClueDialog(none ? -1 : 0);
}

// Receives the events of the drawing surface, the key catcher and the viewports of the two clue
// panels. Returning true ends an event here; the rest goes to the base class.
bool TAEncrucilladosW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_base) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint position = static_cast<QMouseEvent *>(event)->position().toPoint();
            formkit::guarded([&] { baseMouseDown(position); });
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // The keyboard goes back to the hidden edit when the button is released, so the author
            // can type into the cell just clicked.
            focusKeyCatcher();
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            formkit::guarded([this] { baseDblClick(); });
            return true;
        }
    } else if (watched == m_keyCatcher && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        formkit::guarded([&] { Memo2KeyDown(key->key(), key->text()); });
        // Each key press is consumed, so the edit itself stays empty and the arrow keys move the
        // selection and not a text cursor.
        return true;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_across->viewport()) {
            formkit::guarded([this] { PanelHorizontaisDblClick(); });
            return true;
        }
        if (watched == m_down->viewport()) {
            formkit::guarded([this] { panelVerticaisDblClick(); });
            return true;
        }
    }
    return formkit::Form::eventFilter(watched, event);
}

} // namespace activities

namespace activities::encrucillados {

// The options are built at the first call and shared from then on, so the returned reference stays
// valid. The constructor and showEvent both use them and so work with the same settings.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "ENCRUCILLADOS",
        .titleLabel = "Encrucillados",
        .descriptionLabel = "DescribeEncrucillados",
        .timeBonus = false,
        .ownFontField = "FonteDefs",
    };
    return options;
}

} // namespace activities::encrucillados
