#include "modal_form.h"

#include "formkit/services.h"
#include "formkit/tab_order.h"
#include "formkit/typed_key.h"
#include "formkit/widgets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace shell {

ModalWindow::ModalWindow(ModalForm *form, QWidget *parent)
    : QDialog(parent)
    , m_form(form)
{}

ModalWindow::~ModalWindow()
{
    // The form is a child and goes with this window; it must not delete us again.
    if (m_form)
        m_form->m_window = nullptr;
}

namespace {

// The scroll area of a form that outgrew its room: it asks for the form's
// whole size (and a scroll bar's width), and the window cuts that to the room.
class FormScroller : public QScrollArea
{
public:
    explicit FormScroller(QWidget *parent)
        : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
    }

    QSize sizeHint() const override
    {
        const QWidget *form = widget();
        if (!form)
            return QScrollArea::sizeHint();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return form->sizeHint().expandedTo(form->minimumSize()) + QSize(bar, 0);
    }
};

// The row of a form laid out by hand that holds its accept button ✔.
QHBoxLayout *rowHoldingAccept(QWidget &form)
{
    auto *accept = form.findChild<QWidget *>(QStringLiteral("PalabraAceptar"));
    if (!accept || !accept->parentWidget())
        return nullptr;
    const std::function<QHBoxLayout *(QLayout *)> search = [&](QLayout *layout) -> QHBoxLayout * {
        if (!layout)
            return nullptr;
        if (auto *row = qobject_cast<QHBoxLayout *>(layout); row && row->indexOf(accept) >= 0)
            return row;
        for (int i = 0; i < layout->count(); ++i)
            if (QHBoxLayout *found = search(layout->itemAt(i)->layout()))
                return found;
        return nullptr;
    };
    return search(accept->parentWidget()->layout());
}

} // namespace

QRect ModalWindow::room() const
{
    if (const QWidget *owner = parentWidget(); owner && owner->window()->isVisible())
        return owner->window()->geometry();
    if (const QScreen *shown = screen())
        return shown->availableGeometry();
    return QRect(0, 0, 1280, 800);
}

bool ModalWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The layout has taken the form's new size: a choice may have made it
    // taller than the room, or grown it past the room's edge.
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) && isVisible())
        fitIntoRoom();
    return handled;
}

void ModalWindow::fitIntoRoom()
{
    if (!m_form || m_fitting || !layout())
        return;
    m_fitting = true;
    const QRect area = room();
    const QMargins margins = layout()->contentsMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize need = m_form->sizeHint().expandedTo(m_form->minimumSize()) + frame;
    if (!m_scroller && (need.width() > area.width() || need.height() > area.height()))
        startScrolling();
    if (m_scroller) {
        layout()->activate();
        const QSize wanted = layout()->totalSizeHint().boundedTo(area.size());
        setMinimumSize(layout()->totalMinimumSize().boundedTo(area.size()));
        setMaximumSize(area.size());
        resize(wanted);
    }
    // Wholly inside the room, its top left corner first, whenever it shows
    // or grows (a choice that shows more fields grows it in place).
    const QSize frameSize = frameGeometry().size();
    QPoint place = pos();
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - frameSize.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - frameSize.height())));
    if (place != pos())
        move(place);
    m_fitting = false;
}

void ModalWindow::startScrolling()
{
    auto *box = qobject_cast<QBoxLayout *>(layout());
    if (!box)
        return;
    m_scroller = new FormScroller(this);
    box->removeWidget(m_form);
    m_scroller->setWidget(m_form);
    box->insertWidget(0, m_scroller, 1);
    // Shown at once: the window is up, and its fields take keys now.
    m_form->show();
    m_scroller->show();
    QHBoxLayout *row = m_form->m_footRow ? m_form->m_footRow : rowHoldingAccept(*m_form);
    if (!row || row->count() == 0)
        return;
    // The foot row moves out of the scrolled form to a bar of its own below
    // it, on the background it had.
    auto *bar = new QWidget(this);
    if (QWidget *first = row->itemAt(0)->widget(); first && first->parentWidget()) {
        const QWidget *panel = first->parentWidget();
        bar->setPalette(panel->palette());
        bar->setAutoFillBackground(panel->autoFillBackground());
    }
    auto *barRow = new QHBoxLayout(bar);
    while (row->count() > 0) {
        QLayoutItem *item = row->takeAt(0);
        if (QWidget *widget = item->widget()) {
            barRow->addWidget(widget);
            delete item;
        } else if (item->spacerItem()) {
            barRow->addStretch(1);
            delete item;
        } else {
            barRow->addItem(item);
        }
    }
    box->addWidget(bar);
    bar->show();
}

void ModalWindow::keyPressEvent(QKeyEvent *event)
{
    // Return accepts the form as its ✔ does; a field that takes Return itself
    // (a text box's new line, a list's choice) has had it first, and on a
    // button of its own (✖, a picker) Return presses that one.
    if (m_form && !formkit::IsCommandKey(*event) &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto *focused = qobject_cast<QAbstractButton *>(focusWidget());
        if (focused && !focused->isCheckable() && focused->isEnabled()) {
            event->accept();
            focused->click();
            return;
        }
        if (QAbstractButton *accept = m_form->acceptButton();
            accept && accept->isVisible() && accept->isEnabled()) {
            event->accept();
            accept->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ModalWindow::showEvent(QShowEvent *event)
{
    // A form of fields: Tab goes on to the next one from a text box too,
    // whenever the form made it.
    if (m_form)
        formkit::TabLeavesTextBoxes(*m_form);
    if (!m_framed && (windowFlags() & Qt::FramelessWindowHint) && layout()) {
        m_framed = true;
        const int frame = FrameWidth;
        layout()->setContentsMargins(frame, frame, frame, frame);
        // A window of fixed size grows by the frame; the form keeps its size.
        if (minimumSize() == maximumSize())
            setFixedSize(size() + QSize(2 * frame, 2 * frame));
    }
    // The form opens in its first field: a one-line field with its text
    // selected, a longer text with the cursor at its end (a key typed on a
    // grid that opened the form replaces the text all the same); a form that
    // put the focus on something else keeps it there.
    if (m_form) {
        QWidget *focused = focusWidget();
        if (!focused || formkit::TakesTypedText(focused)) {
            if (QWidget *field = formkit::TypedKeyField(this)) {
                field->setFocus(Qt::TabFocusReason);
                formkit::StartEditing(field);
            }
        }
    }
    QDialog::showEvent(event);
    fitIntoRoom();
}

void ModalWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_framed)
        return;
    // The frame alone: inside it the form shows on the window's own colour.
    QPainter painter(this);
    const QColor frame(64, 64, 64);
    const int width = FrameWidth;
    const QRect all = rect();
    painter.fillRect(QRect(all.left(), all.top(), all.width(), width), frame);
    painter.fillRect(QRect(all.left(), all.bottom() + 1 - width, all.width(), width), frame);
    painter.fillRect(QRect(all.left(), all.top(), width, all.height()), frame);
    painter.fillRect(QRect(all.right() + 1 - width, all.top(), width, all.height()), frame);
}

void ModalWindow::reject()
{
    if (m_form)
        m_form->closeRequested();
    else
        QDialog::reject();
}

ModalForm::ModalForm(const QString &name, QWidget *owner)
    : formkit::Form(name)
    , m_window(new ModalWindow(this, owner))
{
    // Modal while it runs: the dialog service's run makes it so.
    m_window->setObjectName(name);
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

ModalForm::~ModalForm()
{
    if (ModalWindow *window = m_window) {
        m_window = nullptr;
        window->detach();
        setParent(nullptr);
        delete window;
    }
}

int ModalForm::runModal()
{
    m_closeResult.reset();
    if (!m_window)
        return QDialog::Rejected;
    int result = QDialog::Rejected;
    if (!m_stepsFollowed) {
        m_stepsFollowed = true;
        for (QAbstractButton *step : m_stepButtons)
            connect(step, &QAbstractButton::clicked, this, [this] { StartAtFirstField(); });
    }
    {
        const ModalRun run;
        result = formkit::dialogs().runModal(*m_window);
    }
    // A run that ended without one of the form's own buttons (however the
    // window went) is a request to close: the form undoes what it must, and
    // no window stays up without its modal run.
    if (!m_closeResult)
        closeRequested();
    if (m_window) {
        if (m_window->isVisible())
            m_window->hide();
        // Modal only while it runs.
        m_window->setWindowModality(Qt::NonModal);
    }
    return result;
}

void ModalForm::closeForm(int result)
{
    m_closeResult = result;
    if (m_window)
        m_window->done(result);
}

ModalForm::FootButtons ModalForm::addFootButtons(QWidget *panel, Stepping stepping)
{
    auto button = [this, panel](const char *name, const QString &text) {
        auto *made = add<formkit::SpeedButton>(QString::fromLatin1(name), panel);
        made->setText(text);
        return made;
    };
    FootButtons foot;
    if (stepping == Stepping::UpDown) {
        foot.previous = button("SpeedButton2", QStringLiteral("\u25b2"));
        foot.next = button("SpeedButton3", QStringLiteral("\u25bc"));
    }
    foot.cancel = button("PalabraCancelar", QStringLiteral("\u2716"));
    foot.accept = button("PalabraAceptar", QStringLiteral("\u2714"));
    m_accept = foot.accept;
    foot.row = new QHBoxLayout;
    foot.row->addWidget(foot.cancel);
    foot.row->addStretch(1);
    if (foot.previous) {
        m_stepButtons = {foot.previous, foot.next};
        foot.row->addWidget(foot.previous);
        foot.row->addWidget(foot.next);
        foot.row->addStretch(1);
    }
    foot.row->addWidget(foot.accept);
    m_footRow = foot.row;
    return foot;
}

QAbstractButton *ModalForm::acceptButton() const
{
    if (m_accept)
        return m_accept;
    return findChild<QAbstractButton *>(QStringLiteral("PalabraAceptar"));
}

void ModalForm::StartAtFirstField()
{
    for (QWidget *widget = nextInFocusChain(); widget && widget != this;
         widget = widget->nextInFocusChain()) {
        if (!isAncestorOf(widget) || !widget->isVisibleTo(this) || !widget->isEnabled() ||
            !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            // A spin box's or list's own line is no field to type an item into.
            if (line->isReadOnly() || qobject_cast<QAbstractSpinBox *>(line->parentWidget()) ||
                qobject_cast<QComboBox *>(line->parentWidget()))
                continue;
            line->setFocus(Qt::TabFocusReason);
            line->selectAll();
            return;
        }
        // A text area the author may write in (StartEditing passes a read-only one by).
        if ((qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget)) &&
            formkit::StartEditing(widget)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QImage BannerPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(145, 150, 47));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(22);
    font.setBold(true);
    // A narrow banner takes a smaller name rather than cut its top and foot.
    for (int size = 22; size > 6 && QFontMetrics(font, &picture).height() > height; --size)
        font.setPointSize(size - 1);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Plexon"));
    return picture;
}

QIcon StandardIcon(const QWidget *widget, QStyle::StandardPixmap picture)
{
    QStyle *style = widget->style();
    const bool rightToLeft = widget->layoutDirection() == Qt::RightToLeft;
    // Keyed by the style's name, not its address: a style set later may take a freed one's.
    static QHash<QString, QIcon> read;
    const QString key = style->name() + QLatin1Char('/') + QString::number(int(picture)) +
                        (rightToLeft ? QStringLiteral("/rtl") : QString());
    auto found = read.constFind(key);
    if (found == read.constEnd())
        found = read.insert(key, style->standardIcon(picture, nullptr, widget));
    return *found;
}

void StyleSpeedButton(QAbstractButton *button, QStyle::StandardPixmap picture,
                      const QRect &geometry)
{
    button->setIcon(StandardIcon(button, picture));
    if (auto *tool = qobject_cast<QToolButton *>(button))
        tool->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(geometry);
}

} // namespace shell
