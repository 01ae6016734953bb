#include "author_changes.h"

#include "formkit/component_values.h"
#include "formkit/form.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "modal_form.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace shell {

namespace {

constexpr char NotWatched[] = "plexonNotAnAuthorChange";
constexpr char Connected[] = "plexonAuthorChangeSignals";
constexpr char ColourConnected[] = "plexonAuthorChangeColour";
constexpr const char *TouchName = "authorTouch";
constexpr const char *WatchName = "authorChangeWatch";

bool isAuthorInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    // A drawing stores its point, and a dragged label its place, when the mouse is released, a
    // while after the press's measure closed.
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// A spin edit has no signal of its own for the author's changes: a value that
// changes while the author's keys, wheel or mouse are at it is theirs. The
// author's hand leaves it with the focus.
class SpinTouch : public QObject
{
public:
    explicit SpinTouch(QAbstractSpinBox *spin)
        : QObject(spin)
    {
        setObjectName(QString::fromLatin1(TouchName));
        spin->installEventFilter(this);
        if (auto *edit = spin->findChild<QLineEdit *>())
            edit->installEventFilter(this);
    }
    bool touched() const { return m_touched; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (isAuthorInput(event->type()))
            m_touched = true;
        else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
            m_touched = false;
        return false;
    }

private:
    bool m_touched = false;
};

void appendKept(QString &data, const std::vector<formkit::Component> &components)
{
    for (const formkit::Component &component : components) {
        QObject *object = component.object.data();
        if (!object || object->property(NotWatched).isValid())
            continue;
        // The form lists a frame, never its controls: of a frame the project
        // keeps only the statement it edits.
        if (auto *frame = qobject_cast<formkit::Frame *>(object)) {
            for (const formkit::Component &inner : frame->componentList().components())
                if (auto *memo = inner.as<formkit::RichMemo>())
                    data += memo->toHtml();
            continue;
        }
        data += component.name;
        data += QChar(0x1f);
        if (auto *memo = qobject_cast<formkit::RichMemo *>(object))
            data += memo->toHtml();
        else
            data += formkit::storedValue(component);
        data += QChar(0x1e);
    }
}

class Watch : public QObject
{
public:
    explicit Watch(formkit::Form &form)
        : QObject(&form)
        , m_form(form)
    {
        setObjectName(QString::fromLatin1(WatchName));
        qApp->installEventFilter(this);
    }

    void connectSignals()
    {
        auto check = [this] { this->check(); };
        // Each signal once, however often the form is watched again.
        const auto fresh = [](QObject *object, const char *signal = Connected) {
            if (object->property(signal).isValid())
                return false;
            object->setProperty(signal, true);
            return true;
        };
        for (auto *button : m_form.findChildren<QAbstractButton *>())
            if (fresh(button)) {
                // A click opens the measure as a key or the mouse does, also
                // one made for the author (by the keyboard's shortcut, say).
                connect(button, &QAbstractButton::pressed, this, [this] { touch(); });
                // Connected after the editor's own handlers: the click is
                // measured once they have run (and any dialog has closed).
                connect(button, &QAbstractButton::clicked, this, check);
            }
        for (auto *edit : m_form.findChildren<QLineEdit *>())
            if (fresh(edit))
                connect(edit, &QLineEdit::textChanged, this, check);
        for (auto *combo : m_form.findChildren<QComboBox *>())
            if (fresh(combo)) {
                connect(combo, &QComboBox::currentIndexChanged, this, check);
                connect(combo, &QComboBox::activated, this, check);
            }
        for (auto *spin : m_form.findChildren<QAbstractSpinBox *>())
            if (fresh(spin)) {
                new SpinTouch(spin);
                if (auto *whole = qobject_cast<QSpinBox *>(spin))
                    connect(whole, &QSpinBox::valueChanged, this, check);
                else if (auto *real = qobject_cast<QDoubleSpinBox *>(spin))
                    connect(real, &QDoubleSpinBox::valueChanged, this, check);
            }
        for (auto *grid : m_form.findChildren<QTableWidget *>())
            if (fresh(grid))
                connect(grid, &QTableWidget::itemChanged, this, check);
        for (auto *text : m_form.findChildren<QTextEdit *>())
            if (fresh(text))
                connect(text, &QTextEdit::textChanged, this, check);
        for (auto *text : m_form.findChildren<QPlainTextEdit *>())
            if (fresh(text))
                connect(text, &QPlainTextEdit::textChanged, this, check);
        for (auto *colour : m_form.findChildren<formkit::ColorButton *>())
            if (fresh(colour, ColourConnected))
                connect(colour, &formkit::ColorButton::colorChanged, this, check);
        for (auto *group : m_form.findChildren<formkit::RadioGroup *>())
            if (fresh(group))
                connect(group, &formkit::RadioGroup::clicked, this, check);
    }

    void setByCode(const std::function<void()> &set)
    {
        const bool untouched = pending() && KeptData(m_form) == *m_before;
        {
            // The signals of what set fills are no author's.
            const QScopedValueRollback quiet(m_quiet, true);
            set();
        }
        if (untouched && pending())
            m_before = KeptData(m_form);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (isAuthorInput(event->type()) && watched->isWidgetType() && ProjectSaved == 1) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget == &m_form || m_form.isAncestorOf(widget))
                touch();
        }
        return false;
    }

private:
    bool pending() const
    {
        return m_before && m_savedCount == ProjectSaved.savedCount() && ProjectSaved == 1;
    }

    void touch()
    {
        if (ProjectSaved == 0)
            return;
        if (!pending()) {
            m_before = KeptData(m_form);
            m_savedCount = ProjectSaved.savedCount();
        }
        if (!m_finishQueued) {
            m_finishQueued = true;
            QTimer::singleShot(0, this, [this] { finish(); });
        }
    }

    void check()
    {
        if (m_quiet)
            return;
        if (!pending()) {
            m_before.reset();
            return;
        }
        // A dialog that writes into the editor as the author works in it may
        // still be cancelled and undo it all.
        if (ModalRun::running())
            return;
        if (KeptData(m_form) != *m_before) {
            m_before.reset();
            MarkProjectUnsaved();
        }
    }

    // A button does what it does when it is released, and a person's release
    // comes a while after the press: the measure stays open while a button of
    // the form is down, under the mouse or the space bar.
    bool buttonDown() const
    {
        const auto buttons = m_form.findChildren<QAbstractButton *>();
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const QAbstractButton *button) { return button->isDown(); });
    }

    bool editingCell() const
    {
        const auto grids = m_form.findChildren<formkit::StringGrid *>();
        return std::any_of(grids.begin(), grids.end(),
                           [](const formkit::StringGrid *grid) { return grid->isEditingCell(); });
    }

    // The event that opened the measure is over once no button it pressed is
    // down and no dialog, popup or cell editor it opened is left.
    void finish()
    {
        if (buttonDown() || QApplication::activeModalWidget() ||
            QApplication::activePopupWidget() || editingCell()) {
            QTimer::singleShot(50, this, [this] { finish(); });
            return;
        }
        m_finishQueued = false;
        check();
        m_before.reset();
    }

    formkit::Form &m_form;
    std::optional<QString> m_before;
    unsigned m_savedCount = 0;
    bool m_finishQueued = false;
    bool m_quiet = false;
};

} // namespace

void WatchAuthorChanges(formkit::Form &form)
{
    auto *watch = static_cast<Watch *>(
        form.findChild<QObject *>(QString::fromLatin1(WatchName), Qt::FindDirectChildrenOnly));
    if (!watch)
        watch = new Watch(form);
    watch->connectSignals();
}

void NotAnAuthorChange(QObject *component, const char *reason)
{
    if (component)
        component->setProperty(NotWatched, QString::fromUtf8(reason));
}

QString NotAnAuthorChangeReason(const QObject *component)
{
    return component ? component->property(NotWatched).toString() : QString();
}

void SetByCode(const QObject &inside, const std::function<void()> &set)
{
    // The watch of the nearest watched form around inside.
    for (const QObject *object = &inside; object; object = object->parent())
        if (auto *watch = object->findChild<QObject *>(QString::fromLatin1(WatchName),
                                                       Qt::FindDirectChildrenOnly)) {
            static_cast<Watch *>(watch)->setByCode(set);
            return;
        }
    set();
}

QString KeptData(const formkit::Form &form)
{
    QString data;
    appendKept(data, form.components());
    return data;
}

bool ChangedByAuthor(const QAbstractSpinBox *spin)
{
    auto *touch = spin ? spin->findChild<QObject *>(QString::fromLatin1(TouchName),
                                                    Qt::FindDirectChildrenOnly)
                       : nullptr;
    return touch && static_cast<const SpinTouch *>(touch)->touched();
}

} // namespace shell
