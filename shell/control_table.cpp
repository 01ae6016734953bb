/*
 * Turns a table of control rows into Qt widgets with parents, layouts and captions, and supplies
 * the layout that lets a page's columns wrap when it is narrow. BuildControls hands the rows to a
 * TableBuilder, which makes a row's parents before its control, then registers and places the
 * controls in row order. Controls without an explicit place are only collected on the way and laid
 * out per parent after the last row. Maps keyed by row name carry what has been made from one step
 * to the next. A scrolled page gets a ColumnsRow, into which InsertPageContent can later put a
 * main widget, so it has to run after the build.
 */
#include "control_table.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "language.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <map>
#include <set>

namespace shell {

namespace {

using formkit::Kind;

// Makes the bare control with its design values but no parent; objectOf gives it one. What
// row.number means depends on the kind: an interval, a maximum length, a value, an index or a
// colour.
QObject *createControl(const ControlRow &row)
{
    const QString design = QString::fromUtf8(row.design);
    // Tested before the kind, because a holder becomes a plain widget or group box whatever else
    // its kind says. Nested includes the Holder bit, so nested holders pass here too.
    if (row.flags & Holder)
        return row.kind == Kind::GroupBox ? new QGroupBox(design) : new QWidget;
    switch (row.kind) {
    case Kind::Panel: {
        auto *panel = new QFrame;
        panel->setFrameShape(QFrame::StyledPanel);
        return panel;
    }
    case Kind::Shape:
        return new formkit::Shape;
    case Kind::Label:
        return new QLabel(design);
    case Kind::Timer: {
        auto *timer = new QTimer;
        // The interval is only set; nothing here starts the timer.
        timer->setInterval(row.number);
        return timer;
    }
    case Kind::GroupBox:
        return new QGroupBox(design);
    case Kind::Edit: {
        auto *edit = new QLineEdit(design);
        edit->setReadOnly(row.flags & ReadOnly);
        // With 0, QLineEdit keeps its own default limit. A limit shorter than the design text
        // would cut that text, as it is already in the field.
        if (row.number > 0)
            edit->setMaxLength(row.number);
        return edit;
    }
    case Kind::DirectoryEdit: {
        auto *edit = new formkit::DirectoryEdit;
        SetHintKey(edit->button(), QStringLiteral("EscollerCartafol"));
        return edit;
    }
    case Kind::SpeedButton: {
        auto *button = new formkit::SpeedButton;
        button->setFlat(row.flags & Flat);
        button->setText(design);
        return button;
    }
    case Kind::Other:
        return new QTabWidget;
    case Kind::TabSheet:
        return new formkit::TabSheet;
    case Kind::CheckBox: {
        auto *box = new QCheckBox(design);
        box->setChecked(row.flags & Checked);
        return box;
    }
    case Kind::RadioButton: {
        // One choice among the radio buttons of its parent.
        auto *option = new QRadioButton(design);
        option->setChecked(row.flags & Checked);
        return option;
    }
    case Kind::SpinEdit:
    case Kind::UpDown: {
        QSpinBox *spin = row.kind == Kind::UpDown ? new formkit::UpDown : new QSpinBox;
        // The range has to come before the value, since a spin box clamps a value to its current
        // range. A new QSpinBox runs from 0 to 99, so a value of 500 set first would end up as 99.
        spin->setRange(row.range.minimum, row.range.maximum);
        spin->setSingleStep(row.range.step);
        spin->setValue(row.number);
        return spin;
    }
    case Kind::FloatSpinEdit: {
        // Two decimals; the range and value are whole numbers in the row.
        auto *spin = new QDoubleSpinBox;
        spin->setDecimals(2);
        // Range before value here as well: a new QDoubleSpinBox stops at 99.99 and would clamp a
        // larger value.
        spin->setRange(row.range.minimum, row.range.maximum);
        spin->setSingleStep(row.range.step);
        spin->setValue(row.number);
        return spin;
    }
    case Kind::RadioGroup: {
        auto *group = new formkit::RadioGroup;
        // The first piece is the title and the rest are the options: "Size|Small|Large" gives the
        // title "Size" with options 0 "Small" and 1 "Large". Splitting an empty design still
        // yields one empty piece, so takeFirst has something to take.
        QStringList pieces = design.split(QLatin1Char('|'));
        group->setTitle(pieces.takeFirst());
        group->setItems(pieces);
        // A negative number skips the call, so the group keeps the selection it starts with.
        if (row.number >= 0)
            group->setItemIndex(row.number);
        return group;
    }
    case Kind::ColorButton: {
        auto *button = new formkit::ColorButton;
        button->setButtonColor(row.number);
        return button;
    }
    case Kind::ComboBox: {
        auto *combo = new QComboBox;
        const QStringList items = design.split(QLatin1Char('|'));
        // Stylesheet values show in words (an empty item stays empty); the
        // page still gets the values.
        const auto valueOrEmpty = [](const QString &item) {
            return item.isEmpty() || HasValueWord(item);
        };
        // An empty design splits into one empty item, which valueOrEmpty would accept; the extra
        // test sends it to addItems instead. One item that is neither empty nor a known value
        // makes the whole list plain text.
        if (!design.isEmpty() && std::all_of(items.begin(), items.end(), valueOrEmpty))
            OfferValues(combo, items);
        else
            combo->addItems(items);
        // Set after the items, as filling an empty combo box selects its first one. An index of -1
        // clears that selection again.
        combo->setCurrentIndex(row.number);
        return combo;
    }
    case Kind::Image:
        return new formkit::ImageView;
    case Kind::StringGrid:
        return new formkit::StringGrid;
    case Kind::Memo:
        return new QPlainTextEdit(design);
    case Kind::RichMemo:
        return new formkit::RichMemo;
    default:
        break;
    }
    // Reached by kinds the switch does not list. A new kind needs a case above before a row may
    // use it, unless the row is a Holder.
    throw formkit::Error(
        QStringLiteral("No control of kind %1 for %2")
            .arg(QString::fromLatin1(formkit::kindName(row.kind)), QString::fromUtf8(row.name)));
}

// The caption a shared row gives the control it places.
void setCaption(QObject *object, const QString &caption)
{
    // Check boxes and radio buttons are QAbstractButtons and are covered here. An object of none
    // of these classes keeps its caption without any error.
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(object))
        label->setText(caption);
    else if (auto *group = qobject_cast<QGroupBox *>(object))
        group->setTitle(caption);
    else if (auto *edit = qobject_cast<QLineEdit *>(object))
        edit->setText(caption);
}

// The scrolled area of a tab page that holds its controls.
QWidget *scrolledArea(formkit::TabSheet *tab)
{
    // The scroll area is a direct child of the tab, and areaOf relies on that to find it again on
    // a page this builder did not make.
    auto *scroll = new QScrollArea(tab);
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the content follow the width of the view, so a ColumnsRow inside is given the real
    // page width and can wrap its columns to it.
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return content;
}

// Lays out the automatic controls of a parent: a scrolled page's in two
// columns of groups, any other's as caption-and-field lines.
void layOutAutomatically(QWidget *parent, QList<QWidget *> widgets, bool isPage,
                         const std::set<QWidget *> &captionsOfPrevious)
{
    if (isPage) {
        auto *columns = new ColumnsRow(parent);
        // Widgets alternate between the columns in row order: numbers 0, 2 and 4 go left, 1 and 3
        // go right. Adding or removing a row therefore moves the later groups to the other side.
        QVBoxLayout *column[2] = {new QVBoxLayout, new QVBoxLayout};
        for (int i = 0; i < widgets.size(); ++i)
            column[i % 2]->addWidget(widgets[i]);
        for (QVBoxLayout *each : column) {
            // The stretch at the end takes the spare height, which keeps the groups at the top of
            // their column.
            each->addStretch(1);
            columns->addLayout(each, 1);
        }
        return;
    }
    // Puts a label registered after its field in front of it, so the pairing below sees one order
    // only: edit, label, edit, label becomes label, edit, label, edit. It starts at 1 because the
    // first widget has none before it.
    for (int i = 1; i < widgets.size(); ++i)
        if (captionsOfPrevious.contains(widgets[i]))
            widgets.swapItemsAt(i - 1, i);
    auto *grid = new QGridLayout(parent);
    grid->setContentsMargins(6, 6, 6, 6);
    int line = 0;
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *child = widgets[i];
        // A label captions the next widget only if that is not a label itself. A label followed by
        // another label, or the last in the list, takes a whole line across both columns.
        const bool captionOfNext = qobject_cast<QLabel *>(child) && i + 1 < widgets.size() &&
                                   !qobject_cast<QLabel *>(widgets[i + 1]);
        if (captionOfNext) {
            // Advancing i here consumes the field, so the loop does not give it a line of its own.
            QWidget *field = widgets[++i];
            static_cast<QLabel *>(child)->setBuddy(field);
            if (qobject_cast<QLineEdit *>(field) || qobject_cast<formkit::DirectoryEdit *>(field))
                KeepCharacters(field, 10);
            grid->addWidget(child, line, 0);
            grid->addWidget(field, line, 1);
        } else {
            grid->addWidget(child, line, 0, 1, 2);
        }
        ++line;
    }
    // The field column takes the spare width; the captions stay as narrow as their text.
    grid->setColumnStretch(1, 1);
}

// Holds the bookkeeping of one build. Parents are made on demand by the recursion between objectOf
// and parentOf, so a row may stand before its parent in the table. Registering and placing still
// happen strictly in row order.
class TableBuilder
{
public:
    // m_rows keeps pointers into the span, so the rows must outlive the builder. Names are the
    // keys of m_rows and m_made, so each row, holders included, needs a name of its own.
    TableBuilder(formkit::Form &form, std::span<const ControlRow> rows, QWidget *container)
        : m_form(form)
        , m_container(container ? container : &form)
    {
        for (const ControlRow &row : rows)
            m_rows.emplace(QString::fromUtf8(row.name), &row);
    }

    // Expects the same rows the constructor was given, since parents are looked up in m_rows.
    void build(std::span<const ControlRow> rows)
    {
        for (const ControlRow &row : rows) {
            const QString name = QString::fromUtf8(row.name);
            QObject *object = objectOf(row);
            // The object may have been made earlier as the parent of another row, but it is
            // registered only at its own row, which keeps the registration order that of the
            // table.
            if (!(row.flags & (Holder | Shared)))
                m_form.registerComponent(object, name, row.kind);
            if (auto *tab = qobject_cast<formkit::TabSheet *>(object);
                tab && !(row.flags & Shared)) {
                // Uses parentOf and not areaOf, because attach needs the tab widget itself. Pages
                // are attached at their own rows, so the tabs follow the row order even when a
                // child's row made a page sooner.
                auto *tabs = qobject_cast<QTabWidget *>(parentOf(row));
                FORMKIT_ASSERT(tabs, throw formkit::Error(QStringLiteral("No tabs for ") + name));
                tab->attach(tabs, QString::fromUtf8(row.design));
            } else if (auto *widget = qobject_cast<QWidget *>(object))
                place(row, widget);
        }
        // Waits until all rows are done, because pairing captions with fields and alternating
        // columns need a parent's complete list. The map is ordered by pointer, which does not
        // matter as each parent is laid out on its own.
        for (const auto &[parent, widgets] : m_automatic)
            layOutAutomatically(parent, widgets, m_pageAreas.contains(parent),
                                m_captionsOfPrevious);
    }

private:
    // The control of a row, created (parents first) on the first call.
    QObject *objectOf(const ControlRow &row)
    {
        const QString name = QString::fromUtf8(row.name);
        // A finished control is returned before m_making is consulted, so the names left in that
        // set do no harm on later calls.
        if (const auto made = m_made.find(name); made != m_made.end())
            return made->second;
        QObject *object = nullptr;
        if (row.flags & Shared) {
            object = m_form.findComponent(name);
            FORMKIT_ASSERT(object,
                           throw formkit::Error(QStringLiteral("No shared control ") + name));
            // An empty design leaves the shared control with the caption it already has.
            if (row.design[0])
                setCaption(object, QString::fromUtf8(row.design));
        } else {
            // The name is noted before the parents are made. If A names B as parent and B names A,
            // the second visit to A finds nothing in m_made, the insert fails, and the build
            // throws instead of recursing without end.
            FORMKIT_ASSERT(
                m_making.insert(name).second,
                throw formkit::Error(QStringLiteral("A row among its own parents: ") + name));
            // Comes before createControl, so an unknown parent throws while this row's control
            // does not yet exist.
            QWidget *parent = areaOf(parentOf(row));
            object = createControl(row);
            // A tab page joins its tab widget when it is registered.
            if (auto *tab = qobject_cast<formkit::TabSheet *>(object)) {
                // The area is made together with the page, and m_pages records it at once, so that
                // the first child asking areaOf already lands inside it.
                if (row.flags & Scrolled)
                    m_pageAreas.insert(m_pages.emplace(tab, scrolledArea(tab)).first->second);
            } else {
                formkit::adoptChild(object, parent);
            }
            // Nested is two bits, 512 and 256, and a plain Holder has the 256. Testing for a
            // nonzero result would take each holder for a nested one, hence the comparison with
            // the whole value.
            if ((row.flags & Nested) == Nested)
                m_nested.insert(qobject_cast<QWidget *>(object));
        }
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            if (row.flags & KeepsPlace) {
                QSizePolicy policy = widget->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                widget->setSizePolicy(policy);
            }
            // An explicit hide lasts when the parent is shown later, so the control stays hidden
            // until something shows it. These flags apply to shared controls as well.
            if (row.flags & Hidden)
                widget->hide();
            if (row.flags & Disabled)
                widget->setEnabled(false);
        }
        m_made.emplace(name, object);
        return object;
    }

    // The parent a row names: a row of the table, a component of the form
    // or, for "", the container.
    QObject *parentOf(const ControlRow &row)
    {
        // Rows are searched before the form's components, so a row wins over a component of the
        // same name. Finding a row may create it, and its own parents, through objectOf.
        const QString name = QString::fromUtf8(row.parent);
        if (name.isEmpty())
            return m_container;
        if (const auto parentRow = m_rows.find(name); parentRow != m_rows.end())
            return objectOf(*parentRow->second);
        QObject *component = m_form.findComponent(name);
        FORMKIT_ASSERT(
            component,
            throw formkit::Error(
                QStringLiteral("No parent %1 for %2").arg(name, QString::fromUtf8(row.name))));
        return component;
    }

    // Where the children of parent go: a tab page's scrolled area, if it has one.
    QWidget *areaOf(QObject *parent)
    {
        auto *widget = qobject_cast<QWidget *>(parent);
        // Stops a row that names a non-widget, such as a timer, as its parent.
        FORMKIT_ASSERT(widget, throw formkit::Error(QStringLiteral("A parent that is no widget: ") +
                                                    parent->objectName()));
        if (const auto page = m_pages.find(widget); page != m_pages.end())
            return page->second;
        // For a page that is not in m_pages, for example one from an earlier BuildControls call,
        // the area is found through the scroll area directly under the tab.
        if (qobject_cast<formkit::TabSheet *>(widget))
            if (auto *scroll =
                    widget->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
                scroll && scroll->widget())
                return scroll->widget();
        return widget;
    }

    // The label of a row's caption key, or null when the key goes into the
    // control itself (a holder's title, a tool tip).
    QLabel *captionOf(const ControlRow &row, QWidget *widget, QWidget *parent)
    {
        // Null means either no key at all or a key already set as title or tool tip. For a label,
        // the caller must add it to the layout in front of the widget.
        if (!row.captionKey || !*row.captionKey)
            return nullptr;
        const QString key = QString::fromLatin1(row.captionKey);
        if ((row.flags & Holder) && qobject_cast<QGroupBox *>(widget)) {
            SetTextKey(widget, key);
            return nullptr;
        }
        // A label needs a spot in front of its control. cell(2, 1) can have it in cell(2, 0),
        // while cell(2, 0) has nothing to its left and gets a tool tip. The same goes for fixed
        // geometry, and for automatic controls directly on the form or on a scrolled page.
        const bool asLabel = !(row.flags & (CaptionAsHint | Free)) &&
                             row.place.way != Place::Way::At &&
                             !(row.place.way == Place::Way::Cell && row.place.column == 0) &&
                             // A list's caption goes above it (lists stand side by side).
                             !(row.place.way == Place::Way::Cell &&
                               qobject_cast<QTableWidget *>(widget)) &&
                             !(row.place.way == Place::Way::Auto &&
                               (parent == &m_form || m_pageAreas.contains(parent)));
        if (!asLabel) {
            SetHintKey(widget, key);
            return nullptr;
        }
        QLabel *label = KeyedLabel(key, key, parent);
        label->setBuddy(widget);
        return label;
    }

    void place(const ControlRow &row, QWidget *widget)
    {
        // A null parent is enough here: Free rules out a label, so captionOf sets only a title or
        // a tool tip.
        if (row.flags & Free) {
            captionOf(row, widget, nullptr);
            return;
        }
        QWidget *parent = areaOf(parentOf(row));
        QLabel *caption = captionOf(row, widget, parent);
        const Place &place = row.place;
        switch (place.way) {
        case Place::Way::Auto:
            // Automatic controls directly on the form are not laid out at all; they just remain
            // its children.
            if (parent != &m_form) {
                if (caption)
                    m_automatic[parent].append(caption);
                // Added right after its caption, the order layOutAutomatically needs to pair the
                // two.
                m_automatic[parent].append(widget);
                if (row.flags & CaptionOfPrevious)
                    m_captionsOfPrevious.insert(widget);
            }
            return;
        case Place::Way::Cell: {
            // The cast gives null when the parent already has a layout that is no grid, for
            // instance because an earlier row placed a sibling with inRow. Cells and boxes cannot
            // be mixed in one parent.
            auto *grid = qobject_cast<QGridLayout *>(layoutOf(parent, place.way));
            FORMKIT_ASSERT(grid, throw formkit::Error(QStringLiteral("No grid for ") +
                                                      QString::fromUtf8(row.name)));
            // captionOf gives no label for column 0, so the column to the left exists.
            if (caption)
                grid->addWidget(caption, place.row, place.column - 1);
            // A text area or a list is an empty box until the pointer rests on it: where its
            // caption has no cell in front of it, the caption goes above it, not into its tool
            // tip alone.
            if (!caption && row.captionKey && *row.captionKey &&
                (qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget) ||
                 qobject_cast<QTableWidget *>(widget))) {
                const QString key = QString::fromLatin1(row.captionKey);
                QLabel *above = KeyedLabel(key, key, parent);
                above->setBuddy(widget);
                // The label starts out hidden when its control does, so no caption stands over an
                // empty place.
                above->setVisible(!(row.flags & Hidden));
                auto *column = new QVBoxLayout;
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(2);
                column->addWidget(above);
                column->addWidget(widget, 1);
                // The column takes over the spans and alignment of the control it wraps.
                grid->addLayout(column, place.row, place.column, place.rowSpan, place.columnSpan,
                                place.alignment);
                return;
            }
            grid->addWidget(widget, place.row, place.column, place.rowSpan, place.columnSpan,
                            place.alignment);
            return;
        }
        case Place::Way::Column:
        case Place::Way::Row: {
            // Both directions pass the cast, so a row placed with inColumn in a parent that
            // already has a horizontal box simply becomes the next item in that box.
            auto *box = qobject_cast<QBoxLayout *>(layoutOf(parent, place.way));
            FORMKIT_ASSERT(box, throw formkit::Error(QStringLiteral("No box for ") +
                                                     QString::fromUtf8(row.name)));
            if (caption)
                box->addWidget(caption);
            box->addWidget(widget, place.stretch, place.alignment);
            return;
        }
        case Place::Way::At:
            // Qt hides a widget when its parent changes, so it has to be shown again unless the
            // row wants it hidden. This matters for shared controls, which come from another place
            // on the form.
            if (widget->parentWidget() != parent) {
                widget->setParent(parent);
                if (!(row.flags & Hidden))
                    widget->show();
            }
            widget->setGeometry(place.geometry);
            return;
        }
    }

    // The first placed child decides the layout; later ones get the same layout back, whatever way
    // they ask for.
    QLayout *layoutOf(QWidget *parent, Place::Way way)
    {
        if (QLayout *layout = parent->layout())
            return layout;
        QLayout *layout = nullptr;
        if (way == Place::Way::Cell)
            layout = new QGridLayout(parent);
        else if (way == Place::Way::Column)
            layout = new QVBoxLayout(parent);
        else
            layout = new QHBoxLayout(parent);
        if (m_nested.contains(parent)) {
            layout->setContentsMargins(0, 0, 0, 0);
            // Ties the holder's minimum and maximum size to those of its layout, so the holder
            // cannot take more room than its controls would in a directly nested layout.
            layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
        }
        return layout;
    }

    formkit::Form &m_form;
    QWidget *m_container;
    std::map<QString, const ControlRow *> m_rows;
    std::map<QString, QObject *> m_made;
    std::set<QString> m_making;             // rows whose parents are being made
    std::map<QWidget *, QWidget *> m_pages; // scrolled tab page -> its area
    // The areas from m_pages again, for a quick test whether a parent is laid out in two columns
    // and its controls get tool tips instead of labels.
    std::set<QWidget *> m_pageAreas;
    std::set<QWidget *> m_nested;
    // Filled by place in row order, captions included, and used up at the end of build.
    std::map<QWidget *, QList<QWidget *>> m_automatic;
    std::set<QWidget *> m_captionsOfPrevious;
};

} // namespace

void KeepCharacters(QWidget *field, int characters)
{
    const QFontMetrics metrics = field->fontMetrics();
    // With an average character of 7 pixels, 10 characters give 7 * 10 + 12 = 82 pixels.
    int width = metrics.averageCharWidth() * characters + 12;
    // A field with a button keeps the button's width besides.
    if (auto *withButton = qobject_cast<formkit::DirectoryEdit *>(field))
        width += withButton->button()->sizeHint().width();
    // Only ever raises the minimum, so a larger one set before is kept.
    field->setMinimumWidth(std::max(field->minimumWidth(), width));
}

// True whatever the items are, because wrapping the columns makes the height depend on the width.
bool ColumnsRow::hasHeightForWidth() const
{
    return true;
}

int ColumnsRow::heightForWidth(int width) const
{
    if (fitsInOneRow(width)) {
        // A row of items of fixed heights has no height for a width of its own.
        const int height = QHBoxLayout::heightForWidth(width);
        return height >= 0 ? height : QHBoxLayout::minimumSize().height();
    }
    // A trial run that moves nothing. The rectangle has no height, so the content adds only the
    // height it needs itself.
    return arrange(QRect(0, 0, width, 0), false);
}

// The least width is that of the widest single item, not of the whole row: items of 200, 300 and
// 150 give 300 plus margins. This is what allows a page to become narrower than its row and wrap.
// The height is the one needed at that width.
QSize ColumnsRow::minimumSize() const
{
    const QMargins margins = contentsMargins();
    int width = 0;
    for (int i = 0; i < count(); ++i)
        if (QLayoutItem *item = itemAt(i); !item->isEmpty())
            width = std::max(width, item->minimumSize().width());
    width += margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

void ColumnsRow::setGeometry(const QRect &rect)
{
    if (fitsInOneRow(rect.width()))
        QHBoxLayout::setGeometry(rect);
    else {
        // Calls QLayout directly to record the rectangle without letting the box layout spread the
        // items in one row; arrange then places them.
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }
}

bool ColumnsRow::fitsInOneRow(int width) const
{
    // Must name the base class. The override calls heightForWidth, which comes back here, so an
    // unqualified call would recurse without end.
    return width >= QHBoxLayout::minimumSize().width();
}

namespace {

// Never less than the item's minimum height, even when its height for the width or its size hint
// is smaller.
int heightAt(QLayoutItem *item, int width)
{
    const int height =
        item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    return std::max(height, item->minimumSize().height());
}

} // namespace

// The same arithmetic serves the trial run and the real placing, so the height announced matches
// the layout. Anything that changes a position must change y in both cases.
int ColumnsRow::arrange(const QRect &rect, bool place) const
{
    const QMargins margins = contentsMargins();
    const QRect inner = rect.marginsRemoved(margins);
    const int gap = std::max(0, spacing());
    QList<QLayoutItem *> columns;
    QLayoutItem *content = nullptr;
    // Starts one gap below zero because each column adds a gap after it. Widths 200 and 300 with a
    // gap of 10 give -10 + 210 + 310 = 510, with a single gap between them.
    int together = -gap;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        if (item->isEmpty())
            continue;
        // The content is set aside wherever it stands in the row and laid out last. Without a
        // content widget, all items count as columns.
        if (m_content && item->widget() == m_content)
            content = item;
        else {
            columns << item;
            together += item->minimumSize().width() + gap;
        }
    }
    int y = inner.top();
    if (together <= inner.width()) {
        // The columns side by side, sharing what is left beyond their least widths alike, the
        // last taking the rest.
        const int share = columns.isEmpty() ? 0 : (inner.width() - together) / int(columns.size());
        int x = inner.left();
        int tallest = 0;
        for (int i = 0; i < columns.size(); ++i) {
            QLayoutItem *item = columns[i];
            const int width = i + 1 == columns.size() ? inner.right() + 1 - x
                                                      : item->minimumSize().width() + share;
            const int height = heightAt(item, width);
            if (place)
                item->setGeometry(QRect(x, y, width, height));
            tallest = std::max(tallest, height);
            x += width + gap;
        }
        if (!columns.isEmpty())
            y += tallest + gap;
    } else {
        for (QLayoutItem *item : columns) {
            const int height = heightAt(item, inner.width());
            if (place)
                item->setGeometry(QRect(inner.left(), y, inner.width(), height));
            y += height + gap;
        }
    }
    if (content) {
        // Fills what the columns leave free, but never less than the content needs.
        // QRect::bottom() is the last row inside the rectangle, hence the + 1.
        const int height = std::max(heightAt(content, inner.width()), inner.bottom() + 1 - y);
        if (place)
            content->setGeometry(QRect(inner.left(), y, inner.width(), height));
        y += height + gap;
    }
    // Takes off the gap that follows the last item. Two stacked columns of 100 and 120 with a gap
    // of 10 and margins of 9 move y by 240, and 240 - 10 + 18 = 248.
    return y - gap - inner.top() + margins.top() + margins.bottom();
}

// page must be the widget whose own layout holds the controls; for a scrolled page that is the
// area inside it, not the tab. If its layout is no box, nothing is inserted.
void InsertPageContent(QWidget *page, QWidget *content)
{
    auto *box = qobject_cast<QBoxLayout *>(page->layout());
    if (!box)
        return;
    box->insertWidget(0, content, 1);
    // What follows (the publish group among it) keeps its own size; the rest
    // of the page goes to the content.
    for (int i = 1; i < box->count(); ++i)
        box->setStretch(i, 0);
    // ColumnsRow has no Q_OBJECT macro, so qobject_cast cannot be used for it.
    if (auto *columns = dynamic_cast<ColumnsRow *>(box))
        columns->setContent(content);
}

// The builder lives for this one call. A later call reaches earlier controls only through the
// form's components, so a holder, which is not registered, can be named as a parent only within
// its own table.
void BuildControls(formkit::Form &form, std::span<const ControlRow> rows, QWidget *container)
{
    TableBuilder(form, rows, container).build(rows);
}

} // namespace shell
