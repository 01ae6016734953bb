#include "encrucillados_editor.h"

#include "clue_dialog.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/editor_controls.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/main_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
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

constexpr int EncruColumns = 12;
constexpr int PasoColumns = 5;
const QString DefaultFont = QStringLiteral("Verdana, Geneva, sans-serif");

// The component of that name and class, created on parent when the shared
// controls did not bring it.
template<class T>
T *ensure(formkit::Form &form, const QString &name, formkit::Kind kind, QWidget *parent)
{
    if (auto *existing = form.find<T>(name))
        return existing;
    return form.add<T>(name, kind, parent);
}

QSpinBox *spin(formkit::Form &form, const QString &name, QWidget *parent, int low, int high,
               int value, int step = 1)
{
    auto *box = ensure<QSpinBox>(form, name, formkit::Kind::SpinEdit, parent);
    box->setRange(low, high);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

formkit::StringGrid *hiddenGrid(formkit::Form &form, const QString &name, QWidget *parent,
                                int columns, int rows)
{
    auto *grid = form.add<formkit::StringGrid>(name, formkit::Kind::StringGrid, parent);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setColCount(columns);
    grid->setRowCount(rows);
    grid->setEditable(false);
    grid->hide();
    return grid;
}

} // namespace

TAEncrucilladosW::TAEncrucilladosW(QWidget *parent)
    : formkit::Form(QStringLiteral("AEncrucilladosW"), parent)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("ENCRUCILLADOS"));
    FORMKIT_ASSERT(type, throw formkit::Error(QStringLiteral("Unknown type ENCRUCILLADOS")));
    pagekit::BuildWordGameControls(*this, pagekit::WordGame::Crossword);
    buildContentTab();
    shell::SetUpEditorForm(*this, type->appliesEditorDefaults);
    m_across->setSelectedColor(0x99CCCC);
    m_down->setSelectedColor(0x99CCCC);
    m_keyCatcher->move(m_keyCatcher->x(), -500);
    m_letters = EmptyTable(m_columns->value(), m_rows->value());
}

void TAEncrucilladosW::buildContentTab()
{
    using formkit::Kind;
    QWidget *page = pagekit::TabContent(*this, QStringLiteral("Actividade"));
    if (!page)
        page = this;

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("contidoEncrucillados"));
    content->setMinimumSize(930, 430);
    if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
        box->insertWidget(0, content);
    else
        content->setParent(page);

    // The grid.
    auto *gridGroup = add<QGroupBox>(QStringLiteral("GroupBox3"), Kind::GroupBox, content);
    gridGroup->setGeometry(0, 0, 430, 430);
    add<QLabel>(QStringLiteral("EncruPaso1"), Kind::Label, gridGroup)->setGeometry(8, 16, 410, 16);
    add<QLabel>(QStringLiteral("LabelFilas"), Kind::Label, gridGroup)->setGeometry(8, 36, 60, 20);
    m_rows = spin(*this, QStringLiteral("subeFilas"), gridGroup, MinSide, MaxSide, 10);
    m_rows->setGeometry(70, 34, 50, 22);
    add<QLabel>(QStringLiteral("LabelColumnas"), Kind::Label, gridGroup)
        ->setGeometry(130, 36, 70, 20);
    m_columns = spin(*this, QStringLiteral("subeColumnas"), gridGroup, MinSide, MaxSide, 10);
    m_columns->setGeometry(200, 34, 50, 22);
    m_directionButton =
        add<formkit::SpeedButton>(QStringLiteral("BSentido"), Kind::SpeedButton, gridGroup);
    m_directionButton->setGeometry(260, 32, 26, 26);
    m_directionButton->setText(QStringLiteral("→"));
    add<QLabel>(QStringLiteral("SentidoEscrita"), Kind::Label, gridGroup)
        ->setGeometry(292, 36, 130, 20);
    add<QLabel>(QStringLiteral("EncruPaso2"), Kind::Label, gridGroup)->setGeometry(8, 58, 410, 16);
    m_base = add<formkit::ImageView>(QStringLiteral("base"), Kind::Image, gridGroup);
    m_base->setGeometry(8, 76, 413, 330);
    m_base->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_base->setCursor(Qt::SizeHorCursor);
    m_base->installEventFilter(this);
    add<QLabel>(QStringLiteral("EncruPaso3"), Kind::Label, gridGroup)->setGeometry(8, 408, 410, 16);
    m_keyCatcher = add<QPlainTextEdit>(QStringLiteral("Memo2"), Kind::Memo, gridGroup);
    m_keyCatcher->setGeometry(0, 0, 20, 20);
    m_keyCatcher->installEventFilter(this);

    // The clues.
    auto *clueGroup = add<QGroupBox>(QStringLiteral("GroupBox1"), Kind::GroupBox, content);
    clueGroup->setGeometry(440, 0, 330, 430);
    auto panel = [&](const QString &name, int top, QWidget *parentGroup) {
        auto *grid = add<formkit::StringGrid>(name, Kind::StringGrid, parentGroup);
        grid->setColCount(2);
        grid->setRowCount(16);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setColumnWidth(0, 19);
        grid->setColumnWidth(1, 280);
        grid->setEditable(false);
        grid->setGeometry(8, top, 314, 150);
        grid->viewport()->installEventFilter(this);
        return grid;
    };
    m_across = panel(QStringLiteral("PanelHorizontais"), 18, clueGroup);
    m_down = panel(QStringLiteral("panelVerticais"), 172, clueGroup);
    auto *clueFont = ensure<QLineEdit>(*this, QStringLiteral("FonteDefs"), Kind::Edit, clueGroup);
    clueFont->setReadOnly(true);
    clueFont->setText(DefaultFont);
    clueFont->setGeometry(8, 330, 250, 22);
    spin(*this, QStringLiteral("tamaDef"), clueGroup, 4, 40, 12)->setGeometry(290, 330, 36, 22);
    add<QLabel>(QStringLiteral("LabelAreaT"), Kind::Label, clueGroup)->setGeometry(8, 358, 150, 20);
    spin(*this, QStringLiteral("anchoDef"), clueGroup, 50, 1000, 250)
        ->setGeometry(160, 356, 60, 22);
    // The shared shadow check box is the clue box's inner shadow here.
    auto *shadow = ensure<QCheckBox>(*this, QStringLiteral("SombraIma"), Kind::CheckBox, clueGroup);
    shadow->setParent(clueGroup);
    shadow->setGeometry(8, 384, 200, 20);
    shadow->show();

    // Points, board font and corners.
    auto *other = new QWidget(content);
    other->setGeometry(780, 0, 150, 430);
    auto *pointsGroup = ensure<QGroupBox>(*this, QStringLiteral("GroupPun"), Kind::GroupBox, other);
    pointsGroup->setGeometry(0, 0, 150, 80);
    ensure<QLabel>(*this, QStringLiteral("LabelPunCorrec"), Kind::Label, pointsGroup)
        ->setGeometry(6, 20, 80, 20);
    spin(*this, QStringLiteral("acertosPuntos"), pointsGroup, 1, 1000, 1)
        ->setGeometry(90, 18, 54, 22);
    ensure<QLabel>(*this, QStringLiteral("LabelPunInco"), Kind::Label, pointsGroup)
        ->setGeometry(6, 48, 80, 20);
    spin(*this, QStringLiteral("quitaPun"), pointsGroup, 0, 100, 1)->setGeometry(90, 46, 54, 22);
    auto *boardFont =
        ensure<QLineEdit>(*this, QStringLiteral("FonteActividade"), Kind::Edit, other);
    boardFont->setReadOnly(true);
    boardFont->setText(DefaultFont);
    boardFont->setGeometry(0, 90, 120, 22);
    spin(*this, QStringLiteral("tamaTexto"), other, 4, 40, 16)->setGeometry(0, 116, 50, 22);
    spin(*this, QStringLiteral("rad"), other, 0, 2000, 0, 2)->setGeometry(60, 152, 60, 22);

    // The saved grids.
    m_chivata = hiddenGrid(*this, QStringLiteral("Chivata"), content, MaxSide, MaxSide);
    m_encru = hiddenGrid(*this, QStringLiteral("Encru"), content, EncruColumns, MaxClues);
    m_pasoEncru = hiddenGrid(*this, QStringLiteral("pasoEncru"), content, PasoColumns, MaxClues);

    connect(m_directionButton, &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { BSentidoClick(); }); });
    for (QSpinBox *box : {m_rows, m_columns, find<QSpinBox>(QStringLiteral("rad"))}) {
        connect(box, &QSpinBox::valueChanged, this,
                [this] { formkit::guarded([this] { subeFilasChange(); }); });
    }
    // The author's changes to the content settings count as changes to the
    // activity (a hidden editor is being filled by code).
    auto changed = [this] {
        if (isVisible())
            shell::ProjectSaved = 0;
    };
    for (const char *name : {"subeFilas", "subeColumnas", "tamaDef", "anchoDef", "acertosPuntos",
                             "quitaPun", "tamaTexto", "rad"})
        connect(find<QSpinBox>(QString::fromLatin1(name)), &QSpinBox::valueChanged, this, changed);
    for (const char *name : {"FonteDefs", "FonteActividade"})
        connect(find<QLineEdit>(QString::fromLatin1(name)), &QLineEdit::textChanged, this, changed);
    connect(find<QCheckBox>(QStringLiteral("SombraIma")), &QCheckBox::toggled, this, changed);
}

void TAEncrucilladosW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] {
            PrepareGrid();
            pagekit::ShowWordGameEditor(*this, pagekit::WordGame::Crossword);
        });
}

void TAEncrucilladosW::PrepareGrid()
{
    m_selectedColumn = 1;
    m_selectedRow = 1;
    m_letters = EmptyTable(m_columns->value(), m_rows->value());
    setWritingDirection(QStringLiteral("H"));
    m_across->setCell(1, 0, shell::UiText(QStringLiteral("H")));
    m_down->setCell(1, 0, shell::UiText(QStringLiteral("V")));
    for (int n = 1; n <= MaxSide; ++n) {
        m_across->setCell(0, n, QString::number(n));
        m_down->setCell(0, n, QString::number(n));
    }
    for (QWidget *group :
         {find<QWidget>(QStringLiteral("GroupBox3")), find<QWidget>(QStringLiteral("GroupBox1"))}) {
        if (auto *box = qobject_cast<QGroupBox *>(group); box && box->title().isEmpty())
            box->setTitle(shell::UiText(group->objectName() == QLatin1String("GroupBox3")
                                            ? QStringLiteral("EncruGrella")
                                            : QStringLiteral("EncruPistas")));
    }
    for (int c = 0; c < gridColumns(); ++c) {
        for (int r = 0; r < gridRows(); ++r)
            m_letters[c][r] = m_chivata->cell(c, r);
    }
    if (isVisible())
        focusKeyCatcher();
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

void TAEncrucilladosW::setWritingDirection(const QString &direction)
{
    m_direction = direction == QLatin1String("V") ? QStringLiteral("V") : QStringLiteral("H");
    const bool down = m_direction == QLatin1String("V");
    m_base->setCursor(down ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    m_directionButton->setText(down ? QStringLiteral("↓") : QStringLiteral("→"));
}

void TAEncrucilladosW::PaintGrid()
{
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
            const QString text = m_letters[i - 1][j - 1];
            const bool selected = i == m_selectedColumn && j == m_selectedRow;
            QColor fill;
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
    painter.end();
    m_base->setImage(picture);
}

QImage TAEncrucilladosW::gridPicture() const
{
    return m_base->image();
}

void TAEncrucilladosW::ScanWords()
{
    m_pasoEncru->clearCells();
    const std::vector<Word> words = encrucillados::ScanWords(m_letters, direction());
    for (int n = 0; n < int(words.size()) && n < m_pasoEncru->rowCount(); ++n) {
        const QStringList span = words[n].span();
        for (int c = 0; c < 4; ++c)
            m_pasoEncru->setCell(c, n, span[c]);
        m_pasoEncru->setCell(4, n, words[n].letters);
    }
}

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

void TAEncrucilladosW::DropStaleWords()
{
    shell::ProjectSaved = 0;
    const bool across = direction() == Direction::Across;
    int row = 0;
    while (row < m_encru->rowCount()) {
        const QString x1 = m_encru->cell(0, row);
        if (x1.isEmpty()) {
            ++row;
            continue;
        }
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
        for (int c = 0; c < m_encru->colCount(); ++c)
            m_encru->setCell(c, row, QString());
        // The row that moves up into this place is examined next.
        shell::CompactGridRows(*m_encru);
    }
}

void TAEncrucilladosW::FillCluePanel()
{
    const bool across = direction() == Direction::Across;
    formkit::StringGrid *panel = across ? m_across : m_down;
    const int lines = across ? gridRows() : gridColumns();
    for (int n = 1; n <= lines; ++n) {
        const QString number = QString::number(n);
        QString text;
        for (int row = 0; row < m_encru->rowCount(); ++row) {
            const bool onLine =
                across ? m_encru->cell(1, row) == number && m_encru->cell(3, row) == number
                       : m_encru->cell(0, row) == number && m_encru->cell(2, row) == number;
            if (onLine)
                text += m_encru->cell(10, row) + QStringLiteral(" / ");
        }
        panel->setCell(1, n, text);
    }
}

void TAEncrucilladosW::RefreshWordLists()
{
    const QString current = m_direction;
    for (const char *each : {"H", "V"}) {
        m_direction = QString::fromLatin1(each);
        ScanWords();
        DropStaleWords();
        FillCluePanel();
    }
    m_direction = current;
    shell::ProjectSaved = 0;
}

void TAEncrucilladosW::baseMouseDown(QPoint position)
{
    for (int i = 1; i <= gridRows(); ++i) {
        for (int j = 1; j <= gridColumns(); ++j) {
            const int x = GridOriginX + CellPitch * (j - 1);
            const int y = GridOriginY + CellPitch * (i - 1);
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
        if (direction() == Direction::Across) {
            if (m_selectedColumn < gridColumns())
                ++m_selectedColumn;
        } else if (m_selectedRow < gridRows()) {
            ++m_selectedRow;
        }
        PaintGrid();
    }
    shell::ProjectSaved = 0;
}

void TAEncrucilladosW::switchDirection(const QString &direction)
{
    setWritingDirection(direction);
    focusKeyCatcher();
}

void TAEncrucilladosW::BSentidoClick()
{
    switchDirection(m_direction == QLatin1String("H") ? QStringLiteral("V") : QStringLiteral("H"));
}

void TAEncrucilladosW::subeFilasChange()
{
    if (!isVisible())
        return;
    m_letters = Resized(m_letters, m_columns->value(), m_rows->value());
    // The selection never addresses a cell the smaller grid no longer has.
    m_selectedColumn = std::clamp(m_selectedColumn, 1, gridColumns());
    m_selectedRow = std::clamp(m_selectedRow, 1, gridRows());
    focusKeyCatcher();
    PaintGrid();
}

void TAEncrucilladosW::openClueDialog(int wordIndex)
{
    TDefinicionsW dialog(*this, shell::PrincipalW);
    if (wordIndex >= 0) {
        dialog.WordIndex = wordIndex;
        dialog.gHori->setText(shell::UiText(m_direction));
        dialog.LoadWord();
        dialog.runModal();
    }
    DropStaleWords();
    FillCluePanel();
}

void TAEncrucilladosW::baseDblClick()
{
    ScanWords();
    if (!IsLetterCell(CellAt(m_letters, m_selectedColumn - 1, m_selectedRow - 1)))
        return;
    openClueDialog(WordAt(scannedWords(), direction(), m_selectedColumn, m_selectedRow));
}

void TAEncrucilladosW::PanelHorizontaisDblClick()
{
    switchDirection(QStringLiteral("H"));
    ScanWords();
    openClueDialog(scannedWords().empty() ? -1 : 0);
}

void TAEncrucilladosW::panelVerticaisDblClick()
{
    switchDirection(QStringLiteral("V"));
    ScanWords();
    openClueDialog(scannedWords().empty() ? -1 : 0);
}

bool TAEncrucilladosW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_base) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint position = static_cast<QMouseEvent *>(event)->position().toPoint();
            formkit::guarded([&] { baseMouseDown(position); });
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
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
