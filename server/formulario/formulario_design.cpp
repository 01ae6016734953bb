/*
 * Keeps the live Qt widgets of a design surface in step with string grids, one grid per kind of
 * control and one row per control. Rebuilding turns rows into widgets; typing, dragging and
 * resizing write text and geometry back into the rows. One Designer object, a child of the form
 * made on first use, holds the selection, the handles and the page origin, and filters the mouse
 * and key events of the widgets it watches. Cells hold positions relative to the page and widgets
 * hold positions on the surface, so the layout, which sets the origin, has to run before rows are
 * shown.
 */
#include "formulario_design.h"

#include "formulario_panels.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/typed_key.h"
#include "formkit/widgets.h"
#include "shell/colors.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <algorithm>
#include <functional>

namespace server::formulario {

namespace {

// InfoOf indexes this table with the number of the enumerator, so the rows must stand in the order
// of ControlKind. Each row also gives the prefix for names of new controls and the object name by
// which GridOf finds the grid of that kind.
const std::array<KindInfo, KindCount> kindTable = {{
    {ControlKind::Paragraph, "paragrafo", "parrafos", 22},
    {ControlKind::Input, "edit", "inputs", 22},
    {ControlKind::Check, "check", "checks", 22},
    {ControlKind::Radio, "radiog", "radiogroups", 22},
    {ControlKind::Combo, "combob", "combos", 22},
    {ControlKind::Image, "ima", "imaxes", 12},
    {ControlKind::Line, "lin", "lineas", 9},
}};

constexpr int HandleCount = 8;
// Starting colours of a new line and of the background of a new input, in the integer form that
// shell::ColorToText takes.
constexpr int LineColour = 0x0D0D0D;
constexpr int InputColour = 0xE1FFF9;

// Reads a setting straight from its spin box, so callers get the value the form shows at that
// moment. A form without that box gives the fallback, such as 600 for a page width.
int spinValue(const formkit::Form &form, const char *name, int fallback)
{
    auto *box = form.find<QSpinBox>(QString::fromLatin1(name));
    return box ? box->value() : fallback;
}

// A whole number of a cell; the editor writes nothing else there, and a
// project changed by other means stops the rebuild with a message.
int number(const QString &text)
{
    bool ok = false;
    // toInt clears ok for empty text as well as for letters: " 12 " gives 12, while an empty cell
    // and "12px" both throw. Callers that read rows must be ready for that.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw formkit::ConversionError(QStringLiteral("\"%1\" is not a whole number").arg(text));
    return value;
}

// The state and the handles of one editor, a child object of its form.
class Designer : public QObject
{
public:
    // The form is the parent, so Qt deletes this object with it. The object name set below is what
    // designerOf searches for among the direct children of the form.
    explicit Designer(formkit::Form &form) : QObject(&form), m_form(form)
    {
        setObjectName(QStringLiteral("plexonFormDesigner"));
        // The handles lie on the design surface above the controls, so that
        // they scroll with them and never stand over the panels.
        QWidget *surface = DesignSurface(form);
        for (int i = 0; i < HandleCount; ++i) {
            // Without a surface the handles become children of the form, and placeNodes then maps
            // their positions across.
            auto *node = new QFrame(surface ? surface : &form);
            node->setObjectName(QStringLiteral("Node%1").arg(i));
            node->setFixedSize(5, 5);
            node->setAutoFillBackground(true);
            QPalette palette = node->palette();
            palette.setColor(QPalette::Window, Qt::black);
            node->setPalette(palette);
            node->hide();
            // Mouse events on a handle arrive in eventFilter, where nodeIndex tells which handle
            // it was.
            node->installEventFilter(this);
            // The handles run clockwise from the top-left corner: 0 top left, 1 top, 2 top right,
            // 3 right, 4 bottom right, 5 bottom, 6 bottom left, 7 left. The points in placeNodes
            // and the edge tests in resizeEvent depend on the same order.
            static const Qt::CursorShape cursors[] = {
                Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
            node->setCursor(cursors[i]);
            m_nodes[i] = node;
        }
    }

    // Reached by the free functions through StateOf: the page origin, the selected control and the
    // new control that still waits for its place.
    DesignState state;

    // Covers the control and the children it has at this moment. Parts made later are missed,
    // which is why showRow calls this again once a radio group has its options. Qt keeps a single
    // entry for a filter installed twice, so a repeated call does not double the events.
    void watch(QWidget *control)
    {
        control->setCursor(Qt::PointingHandCursor);
        control->installEventFilter(this);
        for (QWidget *child : control->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    // Selects a control and brings the property panel up to date with it. It also runs on every
    // step of a drag or resize, so the panel follows the geometry.
    void positionNodes(QWidget *control)
    {
        placeNodes(control);
        ShowProperties(m_form, control);
    }

    // Puts the eight handles around control, which becomes the selected one.
    void placeNodes(QWidget *control)
    {
        state.selected = nullptr;
        const QRect box = control->geometry();
        // A handle is 5 pixels wide, so taking off 2 centres it on the edge. A control at left 100
        // with width 80 gets handles at 98, 138 and 178.
        const int xs = box.left() - 2, xm = box.left() + box.width() / 2 - 2,
                  xe = box.left() + box.width() - 2;
        const int ys = box.top() - 2, ym = box.top() + box.height() / 2 - 2,
                  ye = box.top() + box.height() - 2;
        const QPoint points[] = {{xs, ys}, {xm, ys}, {xe, ys}, {xe, ym},
                                 {xe, ye}, {xm, ye}, {xs, ye}, {xs, ym}};
        QWidget *container = control->parentWidget();
        for (int i = 0; i < HandleCount; ++i) {
            // The points are in the coordinates of the control's parent. A handle with another
            // parent needs them converted, which goes through global coordinates.
            QWidget *holder = m_nodes[i]->parentWidget();
            m_nodes[i]->move(holder == container
                                 ? points[i]
                                 : holder->mapFromGlobal(container->mapToGlobal(points[i])));
        }
        state.selected = control;
        for (QFrame *node : m_nodes) {
            // Raised on each call, because a control raised later than the handles, as AddControl
            // does with a new one, would otherwise cover them.
            node->setVisible(true);
            node->raise();
        }
    }

    // Hides the handles and every property panel.
    void hideNodes()
    {
        for (QFrame *node : m_nodes)
            node->hide();
        HidePanels(m_form);
    }

    // hideNodes leaves state.selected as it is, so a control about to be deleted has to be dropped
    // from the state here.
    void forget(QWidget *control)
    {
        if (state.selected == control)
            state.selected = nullptr;
    }

protected:
    // Deals with events in a fixed order: double clicks, keys, placing a new control, resizing,
    // presses on the page or the bare surface, and last selecting and moving. Returning true keeps
    // the event from the widget; false passes it on, so text fields still receive their clicks and
    // keys.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        if (type == QEvent::MouseButtonDblClick) {
            // A check box on the page is a design: a double click edits its text.
            auto *box = qobject_cast<QCheckBox *>(controlOf(watched));
            if (!box)
                return false;
            editCaption(box);
            return true;
        }
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            // Written in, the new control has found its place.
            if (type == QEvent::KeyPress && state.placing && controlOf(watched) == state.placing)
                state.placing = nullptr;
            // The selected check box takes what is typed as its new text, as a
            // spreadsheet cell does; Return and F2 edit the text as it is. No
            // key ticks it.
            auto *box = qobject_cast<QCheckBox *>(controlOf(watched));
            // Keys for other controls go on to the widget, and keepTypedText picks up the text
            // they change in a field.
            if (!box)
                return false;
            const auto *key = static_cast<QKeyEvent *>(event);
            if (type == QEvent::KeyPress) {
                if (formkit::IsTypedCharacter(*key))
                    editCaption(box, key->text());
                else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                         key->key() == Qt::Key_F2)
                    editCaption(box);
                else
                    return false;
            }
            // Key releases over a check box end here too. Qt toggles a button when the space bar
            // is released, so passing the release on could tick the box.
            return true;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Positions come from the event, never from the global cursor.
        const QPoint global = mouse->globalPosition().toPoint();
        const int node = nodeIndex(watched);
        if (type == QEvent::MouseButtonPress && state.placing) {
            // The click that follows an add places the new control on the page;
            // any other press leaves it where it is.
            QWidget *surface = DesignSurface(m_form);
            QWidget *page = qobject_cast<QWidget *>(m_form.findComponent(QStringLiteral("Base")));
            if (node < 0 && surface && page && watched == page) {
                // PlaceNewControl expects a point in surface coordinates.
                const QPoint at = surface->mapFromGlobal(global);
                // Turns true only when PlaceNewControl has placed something. The press then ends
                // here and does not go on to open the page panel below.
                bool placed = false;
                formkit::guarded([&] { placed = PlaceNewControl(m_form, at); });
                if (placed)
                    return true;
            }
            state.placing = nullptr;
        }
        // Handles lie on the surface without the plexonDesigned property, so controlOf would not
        // recognise them; they have to be dealt with before it is asked.
        if (node >= 0)
            return resizeEvent(node, type, global);
        if (type == QEvent::MouseButtonPress && watched == m_form.findComponent(QStringLiteral("Base"))) {
            ShowPagePanel(m_form);
            return false;
        }
        // A press on the empty design area deselects.
        if (type == QEvent::MouseButtonPress && watched == DesignSurface(m_form)) {
            hideNodes();
            return false;
        }
        QWidget *control = controlOf(watched);
        if (!control)
            return false;
        if (type == QEvent::MouseButtonPress) {
            // The press starts a possible drag. The move events that follow count only while
            // m_moving is this same control.
            m_moving = control;
            m_last = global;
            positionNodes(control);
            // Selected, it hears the keys typed next.
            if (qobject_cast<QCheckBox *>(control))
                control->setFocus(Qt::MouseFocusReason);
        } else if (type == QEvent::MouseMove && m_moving == control) {
            // Measuring between two global points keeps the control's own movement out of the sum:
            // from 300,200 to 304,199 it shifts by 4,-1. m_last has to be updated after each step,
            // or the distance would be added again.
            control->move(control->pos() + global - m_last);
            m_last = global;
            positionNodes(control);
        } else if (type == QEvent::MouseButtonRelease && m_moving == control) {
            // The rows are written once, on release, not at each step of the drag. This also
            // happens after a click that moved nothing.
            m_moving = nullptr;
            formkit::guarded([&] { StoreDesignGeometry(m_form); });
        }
        // A check box or option on the page is never ticked by the clicks that
        // select and move it.
        return qobject_cast<QCheckBox *>(control) != nullptr ||
               qobject_cast<formkit::RadioGroup *>(control) != nullptr;
    }

private:
    // An editor over the check box: what the author types becomes its text
    // (Return or leaving the field keeps it, Escape leaves the text as it was).
    // typed, when given, replaces the text and is the editor's first key.
    void editCaption(QCheckBox *box, const QString &typed = {})
    {
        auto *editor = new QLineEdit(box->parentWidget());
        editor->setObjectName(QStringLiteral("plexonCaptionEditor"));
        // Laid exactly over the box, but at least 60 pixels wide and as high as a line edit asks
        // for, so a small check box still leaves room to type.
        editor->setGeometry(box->x(), box->y(), std::max(box->width(), 60),
                            std::max(box->height(), editor->sizeHint().height()));
        editor->setFont(box->font());
        if (typed.isEmpty()) {
            editor->setText(box->text());
            editor->selectAll();
        } else {
            // setText leaves the cursor behind the typed character, so the next key continues the
            // text.
            editor->setText(typed);
        }
        editor->show();
        editor->raise();
        editor->setFocus();
        // The check box may be deleted while its editor is open. The pointer then becomes null and
        // finish stores nothing.
        QPointer<QCheckBox> target(box);
        // May run more than once for one editor, since Return and the loss of focus both report
        // the end of editing. The plexonDone property lets the first call decide, so text given up
        // with Escape is not stored when the focus leaves afterwards. The editor goes through
        // deleteLater because this runs inside one of its own signals or events.
        auto finish = [this, editor, target](bool keep) {
            if (!editor->property("plexonDone").toBool()) {
                editor->setProperty("plexonDone", true);
                if (keep && target)
                    formkit::guarded([&] { SetCaptionOnSurface(m_form, target, editor->text()); });
                editor->deleteLater();
            }
        };
        QObject::connect(editor, &QLineEdit::editingFinished, editor, [finish] { finish(true); });
        // Turns Escape into a call of cancel, since editingFinished does not report that key.
        // Taking the event also keeps it from the line edit and from the windows around it. The
        // watcher is a child of the editor and is deleted with it.
        class EscapeWatcher : public QObject
        {
        public:
            explicit EscapeWatcher(std::function<void()> cancel, QObject *parent)
                : QObject(parent), m_cancel(std::move(cancel))
            {
            }

        protected:
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::KeyPress &&
                    static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                    m_cancel();
                    return true;
                }
                return false;
            }

        private:
            std::function<void()> m_cancel;
        };
        editor->installEventFilter(new EscapeWatcher([finish] { finish(false); }, editor));
    }

    // Gives -1 for anything that is not a handle; eventFilter relies on that to tell handles from
    // controls.
    int nodeIndex(QObject *watched) const
    {
        for (int i = 0; i < HandleCount; ++i)
            if (m_nodes[i] == watched)
                return i;
        return -1;
    }

    // The designed control an event reached (the control or one of its parts).
    QWidget *controlOf(QObject *watched) const
    {
        // Climbs from the widget that got the event to the one lying directly on the surface and
        // marked plexonDesigned. A press on the viewport of a paragraph or on one option of a
        // radio group therefore counts for the whole control.
        QWidget *surface = DesignSurface(m_form);
        for (auto *widget = qobject_cast<QWidget *>(watched); widget;
             widget = widget->parentWidget())
            if (widget->parentWidget() == surface && widget->property("plexonDesigned").toBool())
                return widget;
        return nullptr;
    }

    // Handles one mouse event on a handle: the press starts the resize, each move sets the
    // geometry at once, and the release writes the rows. Each path returns true, so the handle
    // itself sees none of these events.
    bool resizeEvent(int node, QEvent::Type type, const QPoint &global)
    {
        if (type == QEvent::MouseButtonPress) {
            // With nothing selected no resize starts, and the moves that follow are swallowed
            // without effect.
            m_resizing = state.selected != nullptr;
            m_last = global;
            return true;
        }
        if (!m_resizing || !state.selected)
            return true;
        if (type == QEvent::MouseButtonRelease) {
            m_resizing = false;
            formkit::guarded([&] { StoreDesignGeometry(m_form); });
            return true;
        }
        QWidget *control = state.selected;
        // Taken in the coordinates of the control's parent, the same ones that x, y and
        // setGeometry use.
        const QPoint at = control->parentWidget()->mapFromGlobal(global);
        int left = control->x(), top = control->y();
        int right = left + control->width(), bottom = top + control->height();
        // A corner handle moves two edges and a side handle one: handle 0 sets left and top,
        // handle 3 only right. Edges not named keep the values read above.
        if (node == 0 || node == 6 || node == 7)
            left = at.x();
        if (node == 2 || node == 3 || node == 4)
            right = at.x();
        if (node == 0 || node == 1 || node == 2)
            top = at.y();
        if (node == 4 || node == 5 || node == 6)
            bottom = at.y();
        // Qt takes no negative size: an edge dragged past the other one stops there.
        control->setGeometry(left, top, std::max(1, right - left), std::max(1, bottom - top));
        m_last = global;
        positionNodes(control);
        return true;
    }

    formkit::Form &m_form;
    std::array<QFrame *, HandleCount> m_nodes{};
    // The control being dragged, null between drags. As a QPointer it also turns null if the
    // control is deleted during the drag.
    QPointer<QWidget> m_moving;
    // True from a press on a handle, provided a control is selected, until the button is released.
    bool m_resizing = false;
    // Global mouse position at the last press or move; the next step of a drag is measured from
    // it.
    QPoint m_last;
};

// Gives the one editor of the form and makes it on the first call. The cast below checks nothing,
// so no other direct child of the form may carry this object name.
Designer &designerOf(formkit::Form &form)
{
    // A plain object of ours (no meta-object of its own), found by its name.
    if (auto *found = form.findChild<QObject *>(QStringLiteral("plexonFormDesigner"),
                                                 Qt::FindDirectChildrenOnly))
        return *static_cast<Designer *>(found);
    return *new Designer(form);
}

QString cell(const formkit::StringGrid &grid, int column, int row)
{
    return grid.cell(column, row);
}

// Starts from the font the control already has, so a size of 0 or less keeps the present one; Qt
// accepts only positive point sizes. Bold and italic are on for exactly "1" and off for any other
// text.
void applyFont(QWidget *control, const formkit::StringGrid &grid, int row)
{
    QFont font = control->font();
    const int size = number(cell(grid, col::fontSize, row));
    if (size > 0)
        font.setPointSize(size);
    font.setBold(cell(grid, col::bold, row) == QLatin1String("1"));
    font.setItalic(cell(grid, col::italic, row) == QLatin1String("1"));
    control->setFont(font);
}

// Qt widgets paint with different palette roles: labels and check boxes use WindowText and Window,
// text fields use Text and Base. Setting both pairs lets one function serve them all. The fill
// flag makes Window show on widgets that paint no background themselves.
void setColours(QWidget *control, int text, int back)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor(shell::ColorToHtml(text)));
    palette.setColor(QPalette::Text, QColor(shell::ColorToHtml(text)));
    palette.setColor(QPalette::Window, QColor(shell::ColorToHtml(back)));
    palette.setColor(QPalette::Base, QColor(shell::ColorToHtml(back)));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// A live control of kind named name, not yet placed.
QWidget *makeControl(ControlKind kind, QWidget *surface)
{
    // The surface becomes the parent and so the owner. A new kind needs its own case here, because
    // createLive uses the result at once.
    switch (kind) {
    case ControlKind::Paragraph:
        return new QPlainTextEdit(surface);
    case ControlKind::Input:
        return new QLineEdit(surface);
    case ControlKind::Check:
        return new QCheckBox(surface);
    case ControlKind::Radio:
        return new formkit::RadioGroup(surface);
    case ControlKind::Combo:
        return new QComboBox(surface);
    case ControlKind::Image: {
        // An image stands on the surface as a label that shows its title in the middle.
        auto *panel = new QLabel(surface);
        panel->setAlignment(Qt::AlignCenter);
        return panel;
    }
    case ControlKind::Line: {
        // A line is a filled strip without a frame: its height is the thickness and its Window
        // colour is the colour of the line.
        auto *line = new QFrame(surface);
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        return line;
    }
    }
    return nullptr;
}

// QLineEdit does not derive from QFrame and has its own switch for the frame, hence the two
// branches. Other widgets are left alone.
void setFramed(QWidget *control, bool framed)
{
    if (auto *frame = qobject_cast<QFrame *>(control))
        frame->setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setFrame(framed);
}

// Sets a live control from its row.
void showRow(formkit::Form &form, ControlKind kind, QWidget *control,
             const formkit::StringGrid &grid, int row)
{
    // A cell that should hold a number and does not makes this throw, perhaps with the control
    // half set, and RecreateDesignControls then deletes the control. Lines and images have column
    // layouts of their own and return early; the other kinds share the col columns.
    const DesignState &state = StateOf(form);
    if (kind == ControlKind::Line) {
        // A line takes its left edge and width from the page, not from its row; only the height on
        // the page and the thickness are stored. The thickness is at least 1, so a 0 in the cell
        // still gives a visible line.
        control->setGeometry(state.originX, number(cell(grid, linecol::y, row)) + state.originY,
                             spinValue(form, "anchoIma", 600),
                             std::max(1, number(cell(grid, linecol::thickness, row))));
        const int colour = shell::TextToColor(cell(grid, linecol::lineColor, row));
        QPalette palette = control->palette();
        palette.setColor(QPalette::Window, QColor(shell::ColorToHtml(colour)));
        control->setPalette(palette);
        return;
    }
    if (kind == ControlKind::Image) {
        control->setGeometry(number(cell(grid, imagecol::x, row)) + state.originX,
                             number(cell(grid, imagecol::y, row)) + state.originY,
                             number(cell(grid, imagecol::width, row)),
                             number(cell(grid, imagecol::height, row)));
        setFramed(control, number(cell(grid, imagecol::borderWidth, row)) > 0);
        static_cast<QLabel *>(control)->setText(cell(grid, imagecol::title, row).trimmed());
        return;
    }
    const int left = number(cell(grid, col::x, row)) + state.originX;
    const int top = number(cell(grid, col::y, row)) + state.originY;
    // Width and height are read before the kind is looked at, so a bad height also rejects the row
    // of a check box or combo box, though their height comes from the widget.
    const int width = number(cell(grid, col::width, row));
    const int height = number(cell(grid, col::height, row));
    applyFont(control, grid, row);
    setColours(control, shell::TextToColor(cell(grid, col::textColor, row)),
               shell::TextToColor(cell(grid, col::backColor, row)));
    const QString content = cell(grid, col::content, row);
    const bool framed = number(cell(grid, col::borderWidth, row)) > 0;
    switch (kind) {
    case ControlKind::Paragraph: {
        auto *memo = static_cast<QPlainTextEdit *>(control);
        memo->setPlainText(ParagraphText(content.trimmed()));
        memo->setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
        // QPlainTextEdit has no alignment setting of its own, so it goes through the default text
        // option of the document. Reading the option first keeps its other settings.
        QTextOption option = memo->document()->defaultTextOption();
        option.setAlignment(AlignmentOf(cell(grid, col::align, row)));
        memo->document()->setDefaultTextOption(option);
        control->setGeometry(left, top, width, height);
        break;
    }
    case ControlKind::Input: {
        auto *edit = static_cast<QLineEdit *>(control);
        edit->setText(content.trimmed());
        edit->setFrame(framed);
        edit->setAlignment(AlignmentOf(cell(grid, col::align, row)));
        control->setGeometry(left, top, width, height);
        break;
    }
    case ControlKind::Check: {
        auto *box = static_cast<QCheckBox *>(control);
        box->setText(content.trimmed());
        // The style decides how high a check box is. The height in the row is not used, and
        // StoreDesignGeometry writes 0 there.
        control->setGeometry(left, top, width, box->sizeHint().height());
        break;
    }
    case ControlKind::Radio: {
        auto *group = static_cast<formkit::RadioGroup *>(control);
        group->setItems(OptionsOf(content));
        group->setTitle(cell(grid, col::label, row).trimmed());
        // Its options, made anew, select and move it like the rest of it.
        if (control->property("plexonDesigned").toBool()) {
            designerOf(form).watch(control);
            // Without focus the options cannot be changed with the arrow keys or the space bar.
            for (int i = 0; i < group->count(); ++i)
                group->button(i)->setFocusPolicy(Qt::NoFocus);
        }
        control->setGeometry(left, top, width, height);
        break;
    }
    case ControlKind::Combo: {
        auto *combo = static_cast<QComboBox *>(control);
        combo->setEditable(true);
        // addItems appends, so a combo box that already had its options would show them twice.
        // Both callers pass a control that was just made. The options come from the content cell,
        // the text in the field from the label cell.
        combo->addItems(OptionsOf(content));
        combo->setEditText(cell(grid, col::label, row).trimmed());
        control->setGeometry(left, top, width, combo->sizeHint().height());
        break;
    }
    default:
        break;
    }
}

// What the author types into a paragraph, an input or a combo box on the
// surface reaches its row at once, so that it counts as a change of the
// activity (and is never lost to a close without a question).
void keepTypedText(formkit::Form &form, ControlKind kind, QWidget *control)
{
    // Finds the row by the name of the control at each change instead of remembering a row number.
    // If no row has that name, nothing is written.
    const auto write = [&form, kind, control](int column, const QString &text) {
        formkit::StringGrid *grid = GridOf(form, kind);
        if (!grid)
            return;
        for (int row = 1; row < grid->rowCount(); ++row)
            if (grid->cell(col::name, row) == control->objectName())
                grid->setCell(column, row, text);
    };
    // Both callers connect these signals only after showRow. textChanged and editTextChanged also
    // fire for text set by code, so an earlier connection would write to the grid while the
    // control is still being filled. Using the control as context ends the connection when it is
    // deleted.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        QObject::connect(memo, &QPlainTextEdit::textChanged, control, [memo, write] {
            write(col::content, ParagraphContent(memo->toPlainText()));
        });
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        QObject::connect(edit, &QLineEdit::textEdited, control,
                         [write](const QString &text) { write(col::content, text); });
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        QObject::connect(combo, &QComboBox::editTextChanged, control,
                         [write](const QString &text) { write(col::label, text); });
}

// Makes the widget and gives it the marks others rely on: LiveControl and controlOf look for
// plexonDesigned, PlaceNewControl and DeleteSelected read plexonKind, and the object name ties it
// to its row. These must be set before showRow, which tests plexonDesigned for radio groups.
QWidget *createLive(formkit::Form &form, ControlKind kind, const QString &name)
{
    QWidget *control = makeControl(kind, DesignSurface(form));
    // The check box is a design, never ticked, not even by the space bar.
    if (kind == ControlKind::Check)
        control->setFocusPolicy(Qt::NoFocus);
    control->setObjectName(name);
    control->setProperty("plexonDesigned", true);
    control->setProperty("plexonKind", static_cast<int>(kind));
    designerOf(form).watch(control);
    // A child added to a parent that is already visible stays hidden until it is shown.
    control->show();
    return control;
}

// Moves a new control off the controls it would cover: to the free place on
// the page nearest to where it is, at the alignment grid's spacing; below the
// lowest one when the page has no such place. Returns its new top-left corner
// relative to the page.
QPoint moveToFreePlace(formkit::Form &form, ControlKind kind, QWidget *control)
{
    const DesignState &state = StateOf(form);
    QList<QRect> taken;
    int lowest = state.originY;
    for (auto *other : DesignSurface(form)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != control && other->property("plexonDesigned").toBool()) {
            // A margin of 3 pixels around each control counts as taken. A control covering x 10 to
            // 109 blocks 7 to 112, so the next one beside it can start at 113.
            taken << other->geometry().adjusted(-3, -3, 3, 3);
            // QRect::bottom is the last row of pixels inside the rectangle; adding 1 gives the
            // first one below it.
            lowest = std::max(lowest, other->geometry().bottom() + 1);
        }
    const auto free = [&taken](const QRect &box) {
        return std::none_of(taken.begin(), taken.end(),
                            [&box](const QRect &other) { return other.intersects(box); });
    };
    // A control that meets no other stays where it is, and this test does not ask whether it lies
    // on the page. PlaceNewControl brings it onto the page beforehand.
    if (free(control->geometry()))
        return control->pos() - QPoint(state.originX, state.originY);
    const QSize size = control->size();
    const QRect page(state.originX, state.originY, spinValue(form, "anchoIma", 600),
                     spinValue(form, "altoIma", 400));
    // At least 5, which limits the number of places tried. A page of 600 by 400 at spacing 10 has
    // fewer than 60 by 40 of them.
    const int step = std::max(5, spinValue(form, "EspacioGrid", 10));
    const bool line = kind == ControlKind::Line;
    const QPoint wanted = control->pos();
    // Used only if the search below finds nothing: one step under the lowest control, which may be
    // beyond the lower edge of the page.
    QPoint place(line ? page.left() : page.left() + step, lowest + step);
    qint64 nearest = -1;
    // Tries the places row by row. A line has only one possible x, the left edge of the page, so
    // for it the inner loop runs once per row and its width is not tested.
    for (int y = page.top() + step; y + size.height() <= page.bottom(); y += step)
        for (int x = line ? page.left() : page.left() + step;
             line ? x == page.left() : x + size.width() <= page.right(); x += step) {
            if (!free(QRect(QPoint(x, y), size)))
                continue;
            // Squared distances are enough for a comparison. On a tie the place found first stays,
            // which is the one higher up or, in the same row, further left. A nearest of -1 means
            // that none was found yet.
            const qint64 dx = x - wanted.x(), dy = y - wanted.y();
            if (nearest < 0 || dx * dx + dy * dy < nearest) {
                nearest = dx * dx + dy * dy;
                place = {x, y};
            }
        }
    control->move(place);
    return place - QPoint(state.originX, state.originY);
}

// Writes where a control now lies into its row.
void storePlace(formkit::Form &form, ControlKind kind, QWidget *control, QPoint place)
{
    // place is relative to the page, as moveToFreePlace returns it. A control without a row is
    // passed over. A line gets only its y, since its x always follows the page.
    formkit::StringGrid *grid = GridOf(form, kind);
    const int row = grid ? RowNamed(*grid, control->objectName()) : -1;
    if (row < 0)
        return;
    if (kind == ControlKind::Line) {
        grid->setCell(linecol::y, row, QString::number(place.y()));
    } else {
        const int xColumn = kind == ControlKind::Image ? imagecol::x : col::x;
        const int yColumn = kind == ControlKind::Image ? imagecol::y : col::y;
        grid->setCell(xColumn, row, QString::number(place.x()));
        grid->setCell(yColumn, row, QString::number(place.y()));
    }
}

// The selected new control takes the keys typed next: a field over its
// placeholder text, which the first key replaces; a check box through its
// own text editor (its key filter).
void takeTypedKeys(QWidget *control)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        memo->selectAll();
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    control->setFocus(Qt::OtherFocusReason);
}

// Each pair is a column and its text. Columns that are not listed keep what they hold.
void writeCells(formkit::StringGrid &grid, int row, const QList<std::pair<int, QString>> &cells)
{
    for (const auto &[column, text] : cells)
        grid.setCell(column, row, text);
}

} // namespace

const std::array<KindInfo, KindCount> &Kinds()
{
    return kindTable;
}

const KindInfo &InfoOf(ControlKind kind)
{
    return kindTable[static_cast<size_t>(kind)];
}

// A bar ends an option, it does not stand between two: "1|2|3|" gives 1, 2 and 3. Text after the
// last bar is not part of the list, and empty content gives an empty list.
QStringList OptionsOf(const QString &content)
{
    QStringList options;
    QString collected;
    for (const QChar c : content) {
        if (c == QLatin1Char('|')) {
            options.append(collected);
            collected.clear();
        } else {
            collected.append(c);
        }
    }
    return options;
}

// Packs text of several lines into one cell. A line break becomes ~, while a ~ or backslash of the
// text gets a backslash in front, so ParagraphText can tell them apart: the lines "a~b" and "c"
// become a\~b~c. Carriage returns are dropped, so a CR LF pair counts as one break.
QString ParagraphContent(const QString &text)
{
    QString content;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            content += QStringLiteral("\\\\");
        else if (c == QLatin1Char('~'))
            content += QStringLiteral("\\~");
        else if (c == QLatin1Char('\n'))
            content += QLatin1Char('~');
        else if (c != QLatin1Char('\r'))
            content += c;
    }
    return content;
}

// Undoes ParagraphContent: a bare ~ becomes a line break, and a backslash is removed only before
// another backslash or a ~. Before any other character, or at the end, it stands for itself, so
// C:\dir reads unchanged.
QString ParagraphText(const QString &content)
{
    QString text;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content.at(i);
        if (c == QLatin1Char('\\') && i + 1 < content.size() &&
            (content.at(i + 1) == QLatin1Char('\\') || content.at(i + 1) == QLatin1Char('~'))) {
            // Steps over the escaped character as well, or it would be read a second time and a ~
            // taken for a line break.
            text += content.at(++i);
        } else if (c == QLatin1Char('~')) {
            text += shell::LineBreak;
        } else {
            text += c;
        }
    }
    return text;
}

// Null when the form has no grid of that name; callers test for it before touching rows.
formkit::StringGrid *GridOf(const formkit::Form &form, ControlKind kind)
{
    return form.find<formkit::StringGrid>(QString::fromLatin1(InfoOf(kind).grid));
}

// The first call makes the Designer. The reference holds as long as that object lives, which is as
// long as the form unless it is deleted earlier.
DesignState &StateOf(formkit::Form &form)
{
    return designerOf(form).state;
}

// The parent of the designed controls and, when it exists, of the handles. It is looked up by name
// on each call and is null if the form lacks it.
QWidget *DesignSurface(const formkit::Form &form)
{
    return form.find<QWidget>(QStringLiteral("Panel3"));
}

// Controls start at row 1, and an unused row has an empty name, so an empty name matches nothing
// and gives -1. The name is read through col::name for images and lines too, so the name column
// must be the same in all three layouts.
int RowNamed(const formkit::StringGrid &grid, const QString &name)
{
    for (int row = 1; row < grid.rowCount(); ++row)
        if (!name.isEmpty() && grid.cell(col::name, row) == name)
            return row;
    return -1;
}

// Only direct children of the surface marked plexonDesigned count, so another widget there with
// the same object name is not taken for a control.
QWidget *LiveControl(const formkit::Form &form, const QString &name)
{
    QWidget *surface = DesignSurface(form);
    if (!surface || name.isEmpty())
        return nullptr;
    for (auto *child : surface->findChildren<QWidget *>(name, Qt::FindDirectChildrenOnly))
        if (child->property("plexonDesigned").toBool())
            return child;
    return nullptr;
}

// Places the page in the visible area, moves what lies on the surface along with it and paints the
// page picture. Nothing happens unless the scroll area, the surface and the page are all present.
void LayoutDesignArea(formkit::Form &form)
{
    auto *area = form.find<QScrollArea>(QStringLiteral("areaFormulario"));
    QWidget *surface = DesignSurface(form);
    auto *page = form.find<QLabel>(QStringLiteral("Base"));
    if (!area || !surface || !page)
        return;
    const int width = spinValue(form, "anchoIma", 600);
    const int height = spinValue(form, "altoIma", 400);
    const QSize view = area->viewport()->size();
    DesignState &state = StateOf(form);
    const QPoint before(state.originX, state.originY);
    // Centres the page: a view of 1000 by 700 and a page of 600 by 400 give the origin 200,150. In
    // a view 500 wide the result would be -50, and the page then starts at 5.
    state.originX = (view.width() - width) / 2;
    state.originY = (view.height() - height) / 2;
    if (state.originX < 0)
        state.originX = 5;
    if (state.originY < 0)
        state.originY = 5;
    // The controls move with the page, so that a new window size or page size
    // never changes where they stand on the page.
    const QPoint shift = QPoint(state.originX, state.originY) - before;
    if (!shift.isNull())
        for (auto *child : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child != page) // the controls, their handles (and the hidden grids)
                child->move(child->pos() + shift);
    // Fills the view, or grows past it when the page with its margin of 5 needs more, so the area
    // can scroll. A page of 600 at origin 5 in a view of 500 makes the surface 610 wide.
    surface->resize(std::max(view.width(), state.originX + width + 5),
                    std::max(view.height(), state.originY + height + 5));
    page->setGeometry(state.originX, state.originY, width, height);

    QPixmap picture(width, height);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    auto *borderColour = form.find<formkit::ColorButton>(QStringLiteral("colorBordeForm"));
    const int pen = spinValue(form, "anchoLineaForm", 2);
    if (pen > 0) {
        painter.setPen(QPen(QColor(shell::ColorToHtml(borderColour ? borderColour->buttonColor() : 0)),
                            pen));
        // With a pen of width 1 Qt draws a rectangle one pixel wider and higher than the size
        // given, so 1 is taken off to keep the right and bottom edges inside the picture.
        painter.drawRect(0, 0, width - 1, height - 1);
    }
    auto *grid = form.find<formkit::SpeedButton>(QStringLiteral("haiRexilla"));
    // At least 1, because with a step of 0 the loops below would not end.
    const int step = std::max(1, spinValue(form, "EspacioGrid", 10));
    // The button counts as switched on while it is not flat.
    if (grid && !grid->isFlat()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
        for (int x = 0; x < width; x += step)
            for (int y = 0; y < height; y += step)
                painter.drawEllipse(x, y, 2, 2);
    }
    // Painting has to be finished before the pixmap is handed to the label.
    painter.end();
    page->setPixmap(picture);
    // Put under its siblings, or the page would cover the controls and take their clicks.
    page->lower();
}

// Makes a control for each named row that has none yet. Controls already on the surface are not
// read again from their rows, so a changed row shows only after its old control is gone.
void RecreateDesignControls(formkit::Form &form)
{
    // Must come first, since showRow adds the page origin that is set here.
    LayoutDesignArea(form);
    QWidget *first = nullptr;
    QStringList damaged;
    for (const KindInfo &info : Kinds()) {
        formkit::StringGrid *grid = GridOf(form, info.kind);
        if (!grid)
            continue;
        for (int row = 1; row < grid->rowCount(); ++row) {
            const QString name = grid->cell(col::name, row);
            // The second test also skips a later row that repeats a name already drawn.
            if (name.isEmpty() || LiveControl(form, name))
                continue;
            QWidget *control = createLive(form, info.kind, name);
            // The control exists before its row has been read, so a row that fails has to give it
            // up again. Nothing is connected to the grid at this point, so the row keeps its
            // contents.
            try {
                showRow(form, info.kind, control, *grid, row);
            } catch (const formkit::ConversionError &) {
                // A row changed by other means: it is not drawn, and it stays
                // in its grid as it was; the other rows are drawn.
                delete control;
                damaged << name;
                continue;
            }
            keepTypedText(form, info.kind, control);
            if (!first)
                first = control;
        }
    }
    if (first)
        Select(form, first);
    // Thrown only after all rows have been tried and the first new control is selected, so a
    // damaged row costs no other row its control. The message lists the names of the rows left
    // out.
    if (!damaged.isEmpty())
        throw formkit::ConversionError(shell::UiText(QStringLiteral("FormFilaDanada")) +
                                       QLatin1Char(' ') + damaged.join(QStringLiteral(", ")));
}

// Copies the place and size of each live control, and the text of most kinds, into its row. The
// origin is taken off: a control at x 230 with the origin at 200 is stored as 30. Rows without a
// live control stay as they are.
void StoreDesignGeometry(formkit::Form &form)
{
    DesignState &state = StateOf(form);
    for (const KindInfo &info : Kinds()) {
        formkit::StringGrid *grid = GridOf(form, info.kind);
        if (!grid)
            continue;
        for (int row = 1; row < grid->rowCount(); ++row) {
            QWidget *control = LiveControl(form, grid->cell(col::name, row));
            if (!control)
                continue;
            const QString x = QString::number(control->x() - state.originX);
            const QString y = QString::number(control->y() - state.originY);
            const QString w = QString::number(control->width());
            const QString h = QString::number(control->height());
            switch (info.kind) {
            case ControlKind::Paragraph:
                writeCells(*grid, row,
                           {{col::x, x}, {col::y, y}, {col::width, w}, {col::height, h},
                            {col::content, ParagraphContent(
                                               static_cast<QPlainTextEdit *>(control)->toPlainText())}});
                break;
            case ControlKind::Input:
                writeCells(*grid, row,
                           {{col::x, x}, {col::y, y}, {col::width, w}, {col::height, h},
                            {col::content, static_cast<QLineEdit *>(control)->text()}});
                break;
            case ControlKind::Check:
                writeCells(*grid, row,
                           {{col::x, x}, {col::y, y}, {col::width, w}, {col::height, QStringLiteral("0")},
                            {col::content, static_cast<QCheckBox *>(control)->text()}});
                break;
            // The title and options of a radio group are not edited on the surface, so only its
            // geometry goes back.
            case ControlKind::Radio:
                writeCells(*grid, row, {{col::x, x}, {col::y, y}, {col::width, w}, {col::height, h}});
                break;
            // The text in the field is stored as the label; the options in the content cell stay
            // untouched.
            case ControlKind::Combo:
                writeCells(*grid, row,
                           {{col::x, x}, {col::y, y}, {col::width, w}, {col::height, h},
                            {col::label, static_cast<QComboBox *>(control)->currentText()}});
                break;
            case ControlKind::Image:
                writeCells(*grid, row,
                           {{imagecol::x, x}, {imagecol::y, y}, {imagecol::width, w},
                            {imagecol::height, h}});
                break;
            case ControlKind::Line: {
                // Only the height and the thickness of a line are kept. A sideways drag, or a pull
                // on a side handle, is undone below.
                const int thickness = std::max(1, control->height());
                writeCells(*grid, row,
                           {{linecol::y, y}, {linecol::thickness, QString::number(thickness)}});
                // A line always spans the page from its left edge.
                control->setGeometry(state.originX, control->y(), spinValue(form, "anchoIma", 600),
                                     thickness);
                break;
            }
            }
        }
    }
    // Only after all rows are written, because the layout can change the origin that the
    // differences above were taken from.
    LayoutDesignArea(form);
    // The layout may have shifted the selected control, and a line may have been stretched again,
    // so the handles and the panel have to follow.
    if (state.selected)
        designerOf(form).positionNodes(state.selected);
}

// Returns the name of the new control, or an empty string when the form has no grid of this kind
// or the grid has no free row. The row is filled with defaults first; the control is then made
// from it, moved to a free place and selected.
QString AddControl(formkit::Form &form, ControlKind kind)
{
    const KindInfo &info = InfoOf(kind);
    formkit::StringGrid *grid = GridOf(form, kind);
    if (!grid)
        return {};
    int freeRow = -1;
    int largest = 0;
    const QString prefix = QString::fromLatin1(info.prefix);
    for (int row = 1; row < grid->rowCount(); ++row) {
        const QString name = grid->cell(col::name, row);
        if (name.isEmpty()) {
            // The first row without a name is taken, which may be one that DeleteSelected emptied.
            if (freeRow < 0)
                freeRow = row;
            continue;
        }
        // Reads the number behind the prefix; text that is no number counts as 0. The new name
        // takes the largest plus 1 and fills no gaps: edit1 and edit4 are followed by edit5.
        if (name.startsWith(prefix))
            largest = std::max(largest, name.mid(prefix.size(), 3).toInt());
    }
    if (freeRow < 0) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("TaboaChea")));
        return {};
    }
    const QString name = prefix + QString::number(largest + 1);
    auto *area = form.find<QScrollArea>(QStringLiteral("areaFormulario"));
    const DesignState &state = StateOf(form);
    // The middle of what is visible now, in surface coordinates, so the scroll offset is added: a
    // view 1000 wide and scrolled by 120 gives 620. Without a scroll area the point 5,5 is used.
    QPoint centre(5, 5);
    if (area)
        centre = QPoint(area->viewport()->width() / 2 + area->horizontalScrollBar()->value(),
                        area->viewport()->height() / 2 + area->verticalScrollBar()->value());
    const QString x = QString::number(centre.x() - state.originX);
    const QString y = QString::number(centre.y() - state.originY);
    const int fontSize = spinValue(form, "tamaTexto", 10);
    auto *fontField = form.find<QLineEdit>(QStringLiteral("FonteActividade"));
    const QString fontName = fontField ? fontField->text() : QString();
    const QString black = shell::ColorToText(0);
    const QString white = shell::ColorToText(0xFFFFFF);
    const QString zero = QStringLiteral("0");
    if (kind == ControlKind::Image) {
        writeCells(*grid, freeRow,
                   {{imagecol::name, name}, {imagecol::x, x}, {imagecol::y, y},
                    {imagecol::width, QStringLiteral("100")}, {imagecol::height, QStringLiteral("100")},
                    {imagecol::borderWidth, zero}, {imagecol::borderStyle, QStringLiteral("solid")},
                    {imagecol::borderColor, black}, {imagecol::borderShadow, zero},
                    {imagecol::imageFile, QString()}, {imagecol::imageSize, QStringLiteral("size")},
                    {imagecol::title, QStringLiteral("image")}});
    } else if (kind == ControlKind::Line) {
        writeCells(*grid, freeRow,
                   {{linecol::name, name}, {linecol::y, y}, {2, QString()}, {3, QString()},
                    {4, QString()}, {linecol::thickness, QStringLiteral("2")},
                    {linecol::lineStyle, QStringLiteral("solid")},
                    {linecol::lineColor, shell::ColorToText(LineColour)},
                    {linecol::lineShadow, zero}});
    } else {
        struct Defaults
        {
            const char *width, *height, *content, *label;
        };
        // Indexed by the number of the kind, so the entries follow the order Paragraph, Input,
        // Check, Radio, Combo. Images and lines have branches of their own above and must not get
        // here. Each option in the lists ends with a bar, as OptionsOf needs.
        static const Defaults defaults[] = {
            {"100", "50", "Text", "0"},          {"125", "21", "Input message", "0"},
            {"100", "0", "Check item", "0"},     {"100", "100", "1|2|3|", "Radio"},
            {"100", "22", "1|2|3|", "combo"},
        };
        const Defaults &d = defaults[static_cast<int>(kind)];
        const bool input = kind == ControlKind::Input;
        writeCells(*grid, freeRow,
                   {{col::name, name},
                    {col::x, x},
                    {col::y, y},
                    {col::fontSize, QString::number(fontSize)},
                    {col::fontName, fontName},
                    {col::bold, zero},
                    {col::italic, zero},
                    {col::align, kind == ControlKind::Check ? zero : QStringLiteral("3")},
                    {col::textColor, black},
                    {col::textShadow, zero},
                    {col::width, QString::fromLatin1(d.width)},
                    {col::height, QString::fromLatin1(d.height)},
                    {col::borderWidth, input ? QStringLiteral("1") : zero},
                    {col::borderStyle, QStringLiteral("solid")},
                    {col::borderColor, black},
                    {col::borderShadow, zero},
                    {col::content, QString::fromLatin1(d.content)},
                    {col::label, QString::fromLatin1(d.label)},
                    {col::backColor, input ? shell::ColorToText(InputColour) : white},
                    {col::htmlId, name},
                    {col::opacity, zero},
                    {col::required, zero}});
    }
    // Comes after the row is written, because showRow fills the control from that row.
    QWidget *control = createLive(form, kind, name);
    showRow(form, kind, control, *grid, freeRow);
    // A new control never lies over another one.
    storePlace(form, kind, control, moveToFreePlace(form, kind, control));
    keepTypedText(form, kind, control);
    // The combo box's and check box's own height is what the row keeps.
    if (kind == ControlKind::Combo)
        grid->setCell(col::height, freeRow, QString::number(control->height()));
    control->raise();
    // Selected, it is the one the panel and the keys act on, and the next
    // click on the page puts it there.
    Select(form, control);
    takeTypedKeys(control);
    // From now on the next press on the page places this control; eventFilter ends the waiting
    // when a key is typed into it or the mouse is pressed elsewhere.
    StateOf(form).placing = control;
    return name;
}

bool PlaceNewControl(formkit::Form &form, QPoint at)
{
    DesignState &state = StateOf(form);
    QWidget *control = state.placing;
    // Cleared before anything else, so one added control is placed by one click at most. With
    // nothing waiting the result is false and the press is treated like any other.
    state.placing = nullptr;
    if (!control)
        return false;
    const auto kind = static_cast<ControlKind>(control->property("plexonKind").toInt());
    // On the page, whole where it fits; a line always spans it from its left edge.
    const QRect page(state.originX, state.originY, spinValue(form, "anchoIma", 600),
                     spinValue(form, "altoIma", 400));
    // Keeps the control inside the page: with the page from 200 to 799 and a control 100 wide, a
    // click at 780 gives 700. For a control wider than the page the outer max wins and it starts
    // at the left edge.
    const int x = std::max(page.left(), std::min(at.x(), page.right() + 1 - control->width()));
    const int y = std::max(page.top(), std::min(at.y(), page.bottom() + 1 - control->height()));
    control->move(kind == ControlKind::Line ? page.left() : x, y);
    // The place clicked may be covered by another control, so the row gets the position that the
    // search settles on, not the click itself.
    storePlace(form, kind, control, moveToFreePlace(form, kind, control));
    Select(form, control);
    takeTypedKeys(control);
    return true;
}

void DeleteSelected(formkit::Form &form, ControlKind kind)
{
    DesignState &state = StateOf(form);
    QWidget *control = state.selected;
    formkit::StringGrid *grid = GridOf(form, kind);
    // The kind asked for must be that of the selected control; otherwise its name would be looked
    // up in the wrong grid.
    if (!control || !grid || control->property("plexonKind").toInt() != static_cast<int>(kind))
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    const QString name = control->objectName();
    // The row is emptied, not removed, so the other rows keep their numbers and AddControl can use
    // this one again.
    for (int row = 1; row < grid->rowCount(); ++row)
        if (grid->cell(col::name, row) == name)
            for (int column = 0; column < grid->colCount(); ++column)
                grid->setCell(column, row, QString());
    // The handles and the state let go of the control before it is deleted, so neither still
    // refers to it afterwards.
    designerOf(form).hideNodes();
    designerOf(form).forget(control);
    delete control;
}

void ShowPagePanel(formkit::Form &form)
{
    // Comes first because it also hides the property panels; the page's own panel is shown after
    // that.
    designerOf(form).hideNodes();
    if (auto *page = form.find<QWidget>(QStringLiteral("PanelForm")))
        page->show();
}

// Brings presses on the page and on the bare surface into eventFilter. The controls get the same
// filter in createLive.
void WatchPage(formkit::Form &form, QWidget *page)
{
    page->installEventFilter(&designerOf(form));
    if (QWidget *surface = DesignSurface(form))
        surface->installEventFilter(&designerOf(form));
}

// Null is ignored. Unlike PlaceHandles, this also shows the properties of the control.
void Select(formkit::Form &form, QWidget *control)
{
    if (control)
        designerOf(form).positionNodes(control);
}

void PlaceHandles(formkit::Form &form, QWidget *control)
{
    if (control)
        designerOf(form).placeNodes(control);
}

int CheckWidthForCaption(const QCheckBox &box)
{
    // A check box's caption stands on one line: the box grows to show it
    // whole, as far as the page's edge, and the page takes that width too.
    int width = box.width();
    // For a box 100 wide at x 40 in a parent 600 wide, a wanted width of 180 gives 180 and one of
    // 700 gives 560. The result is not below the present width, so a shorter caption does not
    // shrink the box.
    if (const QWidget *page = box.parentWidget())
        width = std::max(width, std::min(box.sizeHint().width(), page->width() - box.x()));
    return width;
}

void SetCaptionOnSurface(formkit::Form &form, QCheckBox *box, const QString &text)
{
    formkit::StringGrid *grid = GridOf(form, ControlKind::Check);
    // Unchanged text ends here, so closing the caption editor without an edit does not touch the
    // grid.
    if (!grid || text == box->text())
        return;
    box->setText(text);
    const int width = CheckWidthForCaption(*box);
    for (int row = 1; row < grid->rowCount(); ++row)
        if (grid->cell(col::name, row) == box->objectName()) {
            grid->setCell(col::content, row, text);
            // The stored width only grows. A cell that is no number counts as 0 and is replaced by
            // the width of the box.
            if (width > grid->cell(col::width, row).toInt())
                grid->setCell(col::width, row, QString::number(width));
        }
    box->resize(width, box->height());
    // The panel shows the new text.
    Select(form, box);
}

void RebuildOrderList(formkit::Form &form)
{
    auto *order = form.find<QComboBox>(QStringLiteral("ComboOrden"));
    if (!order)
        return;
    // Emptying and refilling the list changes its current entry several times; with signals
    // blocked, nothing connected to the box reacts to these passing states.
    const QSignalBlocker block(order);
    const QString remembered = order->currentText();
    order->clear();
    order->addItem(shell::UiText(QStringLiteral("NomeUsu")));
    order->addItem(shell::UiText(QStringLiteral("Fecha")));
    // After the two fixed entries come the inputs in row order, shown by their htmlId cell, not by
    // the name of the control.
    if (formkit::StringGrid *inputs = GridOf(form, ControlKind::Input))
        for (int row = 1; row < inputs->rowCount(); ++row)
            if (!inputs->cell(col::name, row).isEmpty())
                order->addItem(inputs->cell(col::htmlId, row));
    // The last choice that applies wins: first the top entry, then the entry with the remembered
    // text, then the number in IndexForms. The remembered text therefore holds only when that
    // number lies outside the list.
    order->setCurrentIndex(0);
    for (int i = 0; i < order->count(); ++i)
        if (order->itemText(i) == remembered)
            order->setCurrentIndex(i);
    const int index = spinValue(form, "IndexForms", 0);
    if (index >= 0 && index < order->count())
        order->setCurrentIndex(index);
}

// Any text other than "1" or "2" means left, including an empty cell and the "3" and "0" that
// AddControl writes.
Qt::Alignment AlignmentOf(const QString &align)
{
    if (align == QLatin1String("1"))
        return Qt::AlignRight;
    if (align == QLatin1String("2"))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

} // namespace server::formulario
