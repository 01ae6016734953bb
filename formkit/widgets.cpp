/*
 * Translates colour numbers laid out as 0xBBGGRR to and from "#RRGGBB" text and QColor, and
 * implements the custom widgets that store such numbers or wrap a stock Qt control. The button and
 * the shape keep the raw number and resolve it while painting, so a system colour follows the
 * palette, whereas the grid resolves its selection colour when it is set. The grid works with its
 * delegate: the grid decides which cells are fixed and what text a cell shows, and the delegate
 * applies that when painting and editing. Grid methods take the column first, while the Qt calls
 * beneath them take the row first. The combo box helpers at the end separate the value an item
 * stands for from the caption it shows.
 */
#include "widgets.h"

#include "bytes.h"
#include "guard.h"
#include "services.h"
#include "typed_key.h"
#include "working_paths.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <cmath>

namespace formkit {

namespace {

// The component library's system colours by number, and the palette colours
// that stand in for them. Numbers not listed (captions, menus, forms) take the
// window colour.
struct SystemColor
{
    // Matches the low byte of a system colour value, as colorToRgb extracts it.
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Searched by index, not by position: 25 has no entry, so 26 already sits in slot 25, and entries
// may be added in any order.
constexpr SystemColor systemColors[] = {
    {0, QPalette::Active, QPalette::Mid},              // scroll bar
    {1, QPalette::Active, QPalette::Window},           // desktop
    {2, QPalette::Active, QPalette::Highlight},        // active caption
    {3, QPalette::Inactive, QPalette::Mid},            // inactive caption
    {4, QPalette::Active, QPalette::Window},           // menu
    {5, QPalette::Active, QPalette::Base},             // window
    {6, QPalette::Active, QPalette::WindowText},       // window frame
    {7, QPalette::Active, QPalette::WindowText},       // menu text
    {8, QPalette::Active, QPalette::Text},             // window text
    {9, QPalette::Active, QPalette::HighlightedText},  // caption text
    {10, QPalette::Active, QPalette::Window},          // active border
    {11, QPalette::Inactive, QPalette::Window},        // inactive border
    {12, QPalette::Active, QPalette::Dark},            // application workspace
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlight text
    {15, QPalette::Active, QPalette::Button},          // button face
    {16, QPalette::Active, QPalette::Dark},            // button shadow
    {17, QPalette::Disabled, QPalette::Text},          // grey text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {19, QPalette::Inactive, QPalette::WindowText},    // inactive caption text
    {20, QPalette::Active, QPalette::Light},           // button highlight
    {21, QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {22, QPalette::Active, QPalette::Midlight},        // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},     // info text
    {24, QPalette::Active, QPalette::ToolTipBase},     // info background
    {26, QPalette::Active, QPalette::Link},            // hot light
    {27, QPalette::Active, QPalette::Highlight},       // gradient active caption
    {28, QPalette::Inactive, QPalette::Mid},           // gradient inactive caption
    {29, QPalette::Active, QPalette::Highlight},       // menu highlight
    {30, QPalette::Active, QPalette::Window},          // menu bar
};

// Reads the palette anew on each call, so a changed application palette takes effect the next time
// a colour is resolved.
QColor systemColor(int index)
{
    // A program run with a plain QCoreApplication has no GUI palette to ask, so a default QPalette
    // serves there.
    const QPalette palette = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                 ? QGuiApplication::palette()
                                 : QPalette();
    for (const SystemColor &entry : systemColors)
        if (entry.index == index)
            return palette.color(entry.group, entry.role);
    return palette.color(QPalette::Active, QPalette::Window);
}

} // namespace

// Reduces any colour value to plain 0xBBGGRR. A top byte equal to that of SystemColorBase marks a
// system colour, whose low byte is the index to look up; from other values the top byte is simply
// dropped.
int colorToRgb(int colorValue)
{
    if ((quint32(colorValue) & 0xFF000000u) == quint32(SystemColorBase))
        return fromQColor(systemColor(colorValue & 0xFF));
    return colorValue & 0xFFFFFF;
}

// Red sits in the lowest byte but comes first in the text: 0x0080FF gives FF, then 80, then 00,
// hence "#FF8000". A system colour is written as the colour it has at this moment, so reading the
// text back gives a fixed colour and not the system one.
QString colorToHexText(int colorValue)
{
    const int rgb = colorToRgb(colorValue);
    return QStringLiteral("#%1%2%3")
        .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Reverses colorToHexText by picking the digit pairs from the back: "#FF8000" yields "00", "80"
// and "FF", so "$0080FF" is parsed and 33023 returned.
int hexTextToColor(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const QByteArray digits = bytes.mid(5, 2) + bytes.mid(3, 2) + bytes.mid(1, 2);
    const std::optional<int> value = parseInt(QLatin1Char('$') + QString::fromLatin1(digits));
    // Text too short to supply a digit, the empty string included, is refused here along with
    // pairs that do not parse.
    if (digits.isEmpty() || !value)
        throw ConversionError(QStringLiteral("\"%1\" is not a hexadecimal colour").arg(text));
    return *value;
}

QColor toQColor(int colorValue)
{
    const int rgb = colorToRgb(colorValue);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Produces the number toQColor accepts, so an opaque RGB colour survives the round trip; the alpha
// channel is lost.
int fromQColor(const QColor &color)
{
    // A colour may be held as HSV or another model, so it is brought to RGB before its channels
    // are combined.
    const QColor c = color.toRgb();
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// ---------------------------------------------------------------- ColorButton

ColorButton::ColorButton(QWidget *parent)
    : QToolButton(parent)
{
    // Connected first, so the owner's click handlers already see the new colour.
    connect(this, &QToolButton::clicked, this, &ColorButton::chooseColor);
}

// Emits colorChanged only for a different number. Two numbers that happen to look the same, such
// as a system colour and its present RGB value, still count as a change.
void ColorButton::setButtonColor(int colorValue)
{
    if (colorValue == m_color)
        return;
    m_color = colorValue;
    update();
    Q_EMIT colorChanged(m_color);
}

// No answer from the dialog leaves the colour alone and emits nothing; a chosen colour goes
// through setButtonColor, so picking the present one is silent too.
void ColorButton::chooseColor()
{
    if (const std::optional<int> chosen = dialogs().chooseColor(m_color))
        setButtonColor(*chosen);
}

// Leaves room for the swatch beside the caption; without a caption the button is still at least 40
// by 24 pixels.
QSize ColorButton::sizeHint() const
{
    const QSize base = QToolButton::sizeHint();
    const int textWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + 8;
    return QSize(std::max(base.width(), 40 + textWidth), std::max(base.height(), 24));
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Text and icon are removed from the option so that the style draws just the button's frame;
    // the caption and the swatch are placed by hand below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    QRect area = rect().adjusted(5, 5, -5, -5);
    if (!text().isEmpty()) {
        // With a caption the swatch becomes a square at the left. On a button 24 pixels high the
        // area is 14 high, so the swatch is 14 wide and the text starts 20 pixels from the area's
        // left edge. textArea has to be computed before area is narrowed.
        const QRect textArea = area.adjusted(area.height() + 6, 0, 0, 0);
        area.setWidth(area.height());
        painter.drawItemText(textArea, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                             text(), QPalette::ButtonText);
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setBrush(toQColor(m_color));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // hence the reduction by one.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

// ----------------------------------------------------------------- RadioGroup

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
    , m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::buttonClicked);
}

// The selection is kept by position: with item 3 chosen, going from five captions to four keeps 3,
// while going to three resets it to -1. No clicked signal is emitted either way.
void RadioGroup::setItems(const QStringList &captions)
{
    // Buttons are reused rather than rebuilt: this may run inside a handler of
    // one of them (a language change chosen in this very group).
    while (m_buttons.size() > captions.size()) {
        // Surplus buttons leave from the end, so the remaining ones keep group ids equal to their
        // positions, which buttonClicked relies on.
        QRadioButton *surplus = m_buttons.takeLast();
        m_group->removeButton(surplus);
        m_layout->removeWidget(surplus);
        surplus->hide();
        // Deletion waits for the event loop because the button may be the one whose click is being
        // handled.
        surplus->deleteLater();
    }
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (i < m_buttons.size()) {
            m_buttons[i]->setText(captions[i]);
        } else {
            auto *button = new QRadioButton(captions[i], this);
            m_group->addButton(button, int(i));
            m_buttons.append(button);
        }
    }
    if (m_index >= count()) {
        m_index = -1;
    }
    relayout();
    // Reflect the index on the buttons, including "none".
    m_group->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while this loop runs; otherwise index -1 could not be shown. setChecked does not raise
    // idClicked, so buttonClicked is not called from here.
    for (int i = 0; i < count(); ++i)
        m_buttons[i]->setChecked(i == m_index);
    m_group->setExclusive(true);
}

QStringList RadioGroup::items() const
{
    QStringList captions;
    for (const QRadioButton *button : m_buttons)
        captions.append(button->text());
    return captions;
}

int RadioGroup::count() const
{
    return int(m_buttons.size());
}

void RadioGroup::setItemCaption(int index, const QString &caption)
{
    if (index >= 0 && index < count())
        m_buttons[index]->setText(caption);
}

QString RadioGroup::itemCaption(int index) const
{
    return index >= 0 && index < count() ? m_buttons[index]->text() : QString();
}

int RadioGroup::itemIndex() const
{
    return m_index;
}

// Selecting from code emits clicked just as a user's click does, but only if the index changes.
// With three items the accepted range is -1 to 2, where -1 clears the choice.
void RadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        throw Error(QStringLiteral("Radio group \"%1\": index %2 out of bounds (-1..%3)")
                        .arg(objectName())
                        .arg(index)
                        .arg(count() - 1));
    if (index == m_index)
        return;
    // Stored before the buttons change and the signal goes out, so handlers already read the new
    // index.
    m_index = index;
    m_group->setExclusive(false);
    for (int i = 0; i < count(); ++i)
        m_buttons[i]->setChecked(i == index);
    m_group->setExclusive(true);
    Q_EMIT clicked();
}

// Receives the group id, which equals the item's position. Clicking the button that is already
// chosen emits nothing.
void RadioGroup::buttonClicked(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    Q_EMIT clicked();
}

void RadioGroup::setColumns(int columns)
{
    // relayout divides by this number, so it must never fall below 1.
    m_columns = std::max(1, columns);
    relayout();
}

QRadioButton *RadioGroup::button(int index) const
{
    return index >= 0 && index < count() ? m_buttons[index] : nullptr;
}

// Fills the grid row by row: with three columns, item 4 lands in row 1, column 1. All buttons are
// taken out first so that none keeps its old cell as well.
void RadioGroup::relayout()
{
    for (QRadioButton *button : std::as_const(m_buttons))
        m_layout->removeWidget(button);
    for (int i = 0; i < count(); ++i)
        m_layout->addWidget(m_buttons[i], i / m_columns, i % m_columns);
}

// --------------------------------------------------------- small controls

SpeedButton::SpeedButton(QWidget *parent)
    : QToolButton(parent)
{}

UpDown::UpDown(QWidget *parent)
    : QSpinBox(parent)
{
    // QSpinBox stops at 99 by default; this makes 100 reachable.
    setRange(0, 100);
}

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{}

void Shape::setPenColor(int colorValue)
{
    m_penColor = colorValue;
    update();
}

void Shape::setPenWidth(int width)
{
    // Zero, or a negative width turned into zero, means no outline at all.
    m_penWidth = std::max(0, width);
    update();
}

void Shape::setBrushColor(int colorValue)
{
    m_brushColor = colorValue;
    update();
}

void Shape::setForm(Form form)
{
    m_form = form;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_form != Form::Rectangle);
    if (m_penWidth > 0) {
        QPen pen(toQColor(m_penColor), m_penWidth);
        // Keeps the corners of a thick rectangular outline pointed; QPen's default join would
        // bevel them.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        // A QPen of width 0 would still draw a line one pixel wide, so the outline has to be
        // switched off explicitly.
        painter.setPen(Qt::NoPen);
    }
    // NoColor is tested before conversion because colorToRgb would turn it into some real colour.
    if (m_brushColor == NoColor)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(toQColor(m_brushColor));
    // Keep the whole outline inside the control.
    const qreal inset = m_penWidth / 2.0;
    // The pen is centred on the path, so half its width falls outside: a 3-pixel pen needs the
    // area moved in by 1.5 on each side.
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (m_form) {
    case Form::Rectangle:
        painter.drawRect(area);
        break;
    case Form::RoundRect: {
        // A quarter of the shorter side: an area of 80 by 40 gets corners of radius 10.
        const qreal radius = std::min(area.width(), area.height()) / 4;
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    case Form::Ellipse:
        painter.drawEllipse(area);
        break;
    }
}

StaticText::StaticText(QWidget *parent)
    : QLabel(parent)
{}

// ------------------------------------------------------------------ ImageView

ImageView::ImageView(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Throws if the picture cannot be read, before anything is changed, so the previous picture and
// file name remain.
void ImageView::loadFromFile(const QString &path)
{
    // Qt's default limit refuses large photographs; a gigabyte still stops a
    // hostile file from exhausting memory.
    if (QImageReader::allocationLimit() < 1024)
        QImageReader::setAllocationLimit(1024);
    QImageReader reader(path);
    // Applies the orientation stored in the file, so the image and its size are already those of
    // the upright picture.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        throw Error(
            QStringLiteral("Cannot read the picture \"%1\": %2").arg(path, reader.errorString()));
    setImage(image);
    // Must follow setImage, which clears the file name.
    m_fileName = path;
}

// Forgets the file name, since the picture no longer comes from that file. With auto size on, the
// widget takes the image's size; a null image leaves the size as it was.
void ImageView::setImage(const QImage &image)
{
    m_image = image;
    m_fileName.clear();
    setPixmap(QPixmap::fromImage(image));
    if (m_autoSize && !image.isNull())
        resize(image.size());
}

void ImageView::clearImage()
{
    // The original image is held apart from the label's pixmap, so both have to be cleared. The
    // widget keeps its size.
    m_image = QImage();
    m_fileName.clear();
    clear();
}

void ImageView::setStretch(bool stretch)
{
    setScaledContents(stretch);
}

// Turning this on fits the widget to the present image at once; turning it off leaves the current
// size.
void ImageView::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize && !m_image.isNull())
        resize(m_image.size());
}

// -------------------------------------------------------------- DirectoryEdit

DirectoryEdit::DirectoryEdit(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_button(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    m_button->setText(QStringLiteral("..."));
    // As tall as a line edit: a grid row with room to spare must not stretch the
    // field away from the outline drawn around it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Focus given to the compound widget goes to the line edit, where typing is possible.
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, &DirectoryEdit::textChanged);
    connect(m_edit, &QLineEdit::editingFinished, this, &DirectoryEdit::editingFinished);
    connect(m_button, &QToolButton::clicked, this, &DirectoryEdit::chooseFolder);
}

QString DirectoryEdit::text() const
{
    return m_edit->text();
}

void DirectoryEdit::setText(const QString &text)
{
    m_edit->setText(text);
}

// An empty answer from the dialog keeps the present text.
void DirectoryEdit::chooseFolder()
{
    const QString folder = dialogs().chooseFolder(m_dialogTitle, text());
    if (folder.isEmpty())
        return;
    setText(folder);
    // QLineEdit reports textChanged for text set by code but not editingFinished, so it is emitted
    // here to make a picked folder count as a completed edit.
    Q_EMIT editingFinished();
}

// ------------------------------------------------------------------- TabSheet

TabSheet::TabSheet(QWidget *parent)
    : QWidget(parent)
{}

// Visibility and enabled state set before this call were only remembered, since there was no tab
// yet; they are applied now. tabs must not be null.
void TabSheet::attach(QTabWidget *tabs, const QString &caption)
{
    m_tabs = tabs;
    m_caption = caption;
    const int index = tabs->addTab(this, caption);
    tabs->setTabVisible(index, m_tabVisible);
    tabs->setTabEnabled(index, m_tabEnabled);
}

// Looked up on every use rather than stored, because tabs can be moved or removed. It gives -1
// before attach or once the sheet has left the tab widget, and the getters then fall back on the
// remembered values.
int TabSheet::tabIndex() const
{
    return m_tabs ? m_tabs->indexOf(const_cast<TabSheet *>(this)) : -1;
}

// Asks the tab itself while there is one, so a caption changed directly on the QTabWidget is seen.
QString TabSheet::caption() const
{
    const int index = tabIndex();
    return index >= 0 ? m_tabs->tabText(index) : m_caption;
}

void TabSheet::setCaption(const QString &caption)
{
    m_caption = caption;
    if (const int index = tabIndex(); index >= 0)
        m_tabs->setTabText(index, caption);
}

void TabSheet::setTabVisible(bool visible)
{
    m_tabVisible = visible;
    if (const int index = tabIndex(); index >= 0)
        m_tabs->setTabVisible(index, visible);
}

bool TabSheet::isTabVisible() const
{
    const int index = tabIndex();
    return index >= 0 ? m_tabs->isTabVisible(index) : m_tabVisible;
}

void TabSheet::setTabEnabled(bool enabled)
{
    m_tabEnabled = enabled;
    if (const int index = tabIndex(); index >= 0)
        m_tabs->setTabEnabled(index, enabled);
}

bool TabSheet::isTabEnabled() const
{
    const int index = tabIndex();
    return index >= 0 ? m_tabs->isTabEnabled(index) : m_tabEnabled;
}

// ----------------------------------------------------------------- StringGrid

namespace {

// Draws fixed cells as headings and refuses to edit them.
// The width a column needs to show its headings (the fixed rows' cells) whole.
int headingWidth(const StringGrid &grid, int col)
{
    // Stays 0 if no fixed row has text in this column, which makes fitHeading leave the width
    // alone. The 8 pixels added to each heading are room around the text.
    int needed = 0;
    for (int row = 0; row < grid.fixedRows() && row < grid.rowCount(); ++row)
        if (const QString heading = grid.cell(col, row).trimmed(); !heading.isEmpty())
            needed = std::max(needed, grid.fontMetrics().horizontalAdvance(heading) + 8);
    return needed;
}

// A column shown is never narrower than its headings; a hidden one (width 0)
// stays hidden.
void fitHeading(StringGrid &grid, int col)
{
    // Widening resizes the section again; a column whose width the header
    // decides (stretched, fitted to its contents) is left to it.
    static bool fitting = false;
    QHeaderView *header = grid.horizontalHeader();
    // setColumnWidth below raises sectionResized, which the grid's constructor connects back to
    // this function; the flag stops that inner call.
    if (fitting || col < 0 || col >= grid.columnCount() ||
        (header->sectionResizeMode(col) != QHeaderView::Interactive &&
         header->sectionResizeMode(col) != QHeaderView::Fixed))
        return;
    const int width = grid.columnWidth(col);
    if (width <= 0 || grid.isColumnHidden(col))
        return;
    // A column 64 pixels wide whose longest heading needs 90 is set to 90, and dragging it
    // narrower brings it back to 90. A column wider than needed is never shrunk.
    if (const int needed = headingWidth(grid, col); needed > width) {
        fitting = true;
        grid.setColumnWidth(col, needed);
        fitting = false;
    }
}

// Affects painting and the opening of editors only. The substitute text goes into the style
// option, not the model, so an editor still starts from the stored text.
class GridCellDelegate : public QStyledItemDelegate
{
public:
    explicit GridCellDelegate(StringGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // Without an editor widget the view cannot start editing, whatever the grid's edit
        // triggers allow.
        if (m_grid->isFixed(index.column(), index.row()))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!m_grid->isFixed(index.column(), index.row())) {
            option->text = m_grid->shownCell(index.column(), index.row());
            return;
        }
        // A fixed cell keeps its stored text but takes button colours, and it loses the selected
        // and focus states so that no highlight covers the heading.
        option->backgroundBrush = option->palette.brush(QPalette::Button);
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::ButtonText));
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }

private:
    StringGrid *m_grid;
};

} // namespace

namespace {

// Undoes the sRGB curve for each channel, then weighs the channels by how bright they appear to
// the eye. The result runs from 0 for black to 1 for white.
double RelativeLuminance(const QColor &color)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) +
           0.0722 * channel(color.blue());
}

} // namespace

// The order of the arguments does not matter. Equal colours give 1, and black against white gives
// 1.05 / 0.05 = 21.
double ContrastRatio(const QColor &first, const QColor &second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Mid grey (128, 128, 128) has a luminance of about 0.216, so black reaches about 5.3 and white
// about 3.9, and black is chosen. Pure blue gets white. A tie goes to black.
QColor ReadableTextOn(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

StringGrid::StringGrid(QWidget *parent)
    : QTableWidget(parent)
{
    // Row 0 is data, not a heading: Qt's headers would hide it from the model.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Lets rows be made as low as wanted, where the style's minimum would otherwise hold them up.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setDefaultSectionSize(64);
    // The view does not take ownership of a delegate; the grid, passed as its parent, deletes it.
    setItemDelegate(new GridCellDelegate(this));
    setColumnCount(5);
    setRowCount(5);
    // Passes the member's initial value through the setter so that the palette matches it from the
    // start.
    setSelectedColor(m_selectedColor);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int width) {
                // Width 0 is what hiding a column reports, and it must not trigger a widening.
                if (width > 0)
                    fitHeading(*this, col);
            });
}

void StringGrid::setColCount(int count)
{
    setColumnCount(std::max(0, count));
}

void StringGrid::setFixedRows(int rows)
{
    // May exceed the number of rows, so code that walks the fixed rows also has to check rowCount.
    // Repainting is enough to show the change, because the delegate asks isFixed for each cell it
    // draws.
    m_fixedRows = std::max(0, rows);
    viewport()->update();
}

void StringGrid::setFixedCols(int cols)
{
    m_fixedCols = std::max(0, cols);
    viewport()->update();
}

bool StringGrid::contains(int col, int row) const
{
    return col >= 0 && row >= 0 && col < columnCount() && row < rowCount();
}

// An empty string may mean an empty cell, one that never got an item, or a position outside the
// grid; use contains to tell the last apart.
QString StringGrid::cell(int col, int row) const
{
    if (!contains(col, row))
        return {};
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

// Returns false only for a position outside the grid. Empty text for a cell without an item
// creates none, so blank cells stay free of items.
bool StringGrid::setCell(int col, int row, const QString &text)
{
    if (!contains(col, row))
        return false;
    if (QTableWidgetItem *it = item(row, col))
        it->setText(text);
    else if (!text.isEmpty())
        setItem(row, col, new QTableWidgetItem(text));
    if (row < m_fixedRows)
        fitHeading(*this, col);
    return true;
}

// Reports a hidden row as 0, matching setRowHeightOf, where 0 or less hides the row.
int StringGrid::rowHeightOf(int row) const
{
    if (row < 0 || row >= rowCount() || isRowHidden(row))
        return 0;
    return rowHeight(row);
}

void StringGrid::setRowHeightOf(int row, int height)
{
    if (row < 0 || row >= rowCount())
        return;
    if (height <= 0) {
        // The header keeps the section's size, so showing the row again restores it.
        setRowHidden(row, true);
        return;
    }
    setRowHidden(row, false);
    setRowHeight(row, height);
}

void StringGrid::setSelectedColor(int colorValue)
{
    m_selectedColor = colorValue;
    const QColor background = toQColor(colorValue);
    QPalette colors = palette();
    // Active and Inactive are set alike so that the selected row looks the same when the focus
    // moves elsewhere; the disabled colours stay as they were.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::Highlight, background);
        colors.setColor(group, QPalette::HighlightedText, ReadableTextOn(background));
    }
    setPalette(colors);
}

void StringGrid::setEditable(bool editable)
{
    setEditTriggers(editable
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

// Derived from the triggers instead of a separate flag, so it also reflects triggers set directly
// on the view.
bool StringGrid::isEditable() const
{
    return editTriggers() != QAbstractItemView::NoEditTriggers;
}

void StringGrid::clearCells()
{
    clearContents();
}

// An empty function removes the column's entry, which returns the column to the default display
// through ShownPath.
void StringGrid::setShownText(int col, ShownText shown)
{
    if (shown)
        m_shownText.insert(col, std::move(shown));
    else
        m_shownText.remove(col);
    viewport()->update();
}

// For display only; code that needs the real contents calls cell. Headings are returned as stored,
// even in a column that has its own display function.
QString StringGrid::shownCell(int col, int row) const
{
    const QString stored = cell(col, row);
    if (isFixed(col, row))
        return stored;
    const auto shown = m_shownText.constFind(col);
    return shown == m_shownText.cend() ? ShownPath(stored) : (*shown)(stored);
}

// In a grid that cannot be edited, a key accepted by OpensDialog acts as a double click on the
// current row. An editable grid, or one without data rows, leaves its keys to QTableWidget.
void StringGrid::keyPressEvent(QKeyEvent *event)
{
    if (isEditable() || !OpensDialog(*event) || rowCount() <= m_fixedRows) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    QModelIndex at = currentIndex();
    // With no usable current cell, the first data row is taken. The column is kept within the
    // grid: two fixed columns out of two give column 1. A grid without columns yields an invalid
    // index, and the check below then returns.
    if (!at.isValid() || isFixed(at.column(), at.row()))
        at = model()->index(m_fixedRows, std::min(m_fixedCols, std::max(0, columnCount() - 1)));
    event->accept();
    if (!at.isValid())
        return;
    // A typed character goes on into the dialog the row opens (OpenByKey).
    OpenByKey(*event, [this, at] { Q_EMIT doubleClicked(at); });
}

// Clicking a heading leaves the existing selection as it is. This governs the selection and not
// the current cell, so keyPressEvent checks for a fixed current cell itself.
QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex &index,
                                                                 const QEvent *event) const
{
    if (index.isValid() && isFixed(index.column(), index.row()))
        return QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(index, event);
}

// Each value is stored both as caption and as item data, so captions can later be replaced, by
// translations for example, while ChosenValue and ChooseValue go on using the original values.
void SetValueItems(QComboBox &combo, const QStringList &values)
{
    combo.clear();
    for (const QString &value : values)
        combo.addItem(value, value);
}

// Falls back on the visible text when the current item has no data, as in a combo filled with
// plain captions, or when nothing is selected.
QString ChosenValue(const QComboBox &combo)
{
    const QVariant value = combo.currentData();
    return value.isValid() ? value.toString() : combo.currentText();
}

int ValueIndex(const QComboBox &combo, const QString &value)
{
    // The first item decides for the whole list, so a combo should have data on all its items or
    // on none. With data on the first item, captions are not searched.
    const bool valued = combo.count() > 0 && combo.itemData(0).isValid();
    return valued ? combo.findData(value) : combo.findText(value);
}

// A value that is not in the list leaves the current choice in place and returns false.
bool ChooseValue(QComboBox &combo, const QString &value)
{
    const int index = ValueIndex(combo, value);
    if (index >= 0)
        combo.setCurrentIndex(index);
    return index >= 0;
}

} // namespace formkit
