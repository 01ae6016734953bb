/*
 * Keeps three function-local registries: the live forms, the one step waiting for the next form,
 * and the makers of components not yet created. Constructing a form runs the waiting step and then
 * appends the form to the list; destroying it drops its pending makers and its list entry. A
 * component lookup searches the finished components first and falls back to the makers, which add
 * to that same list. The registries take no lock, so all of this has to stay on one thread.
 */
#include "form.h"

#include "guard.h"
#include "next_form.h"
#include "on_demand.h"
#include "working_paths.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace formkit {

namespace {
std::vector<Form *> &formList()
{
    static std::vector<Form *> list;
    return list;
}

std::function<void()> &nextFormStep()
{
    static std::function<void()> step;
    return step;
}

// Runs the step waiting for the next form, if any, and gives parent back: it
// runs ahead of the form's widget, which takes the application's font as it
// is made (a font set afterwards would not reach it).
// The components of each form still to be made on demand, by name.
struct OnDemand
{
    QString name;
    std::function<void()> make;
};
// Keyed by the address of a component list, so an entry must not outlive the form that owns the
// list.
std::map<const ComponentList *, std::vector<OnDemand>> &onDemand()
{
    static std::map<const ComponentList *, std::vector<OnDemand>> lists;
    return lists;
}

QWidget *afterNextFormStep(QWidget *parent)
{
    // The slot is emptied before the step runs. A form made inside the step therefore does not run
    // it again, and a step registered from inside it stays waiting for the following form.
    if (const std::function<void()> step = std::exchange(nextFormStep(), {}))
        step();
    return parent;
}

QChar upperAscii(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 32) : c;
}
} // namespace

const char *kindName(Kind kind)
{
    // There is no default label, so a compiler can warn when a new Kind lacks a name; the return
    // after the switch covers values outside the enumeration.
    switch (kind) {
    case Kind::Edit: return "Edit";
    case Kind::DirectoryEdit: return "DirectoryEdit";
    case Kind::ColorButton: return "ColorButton";
    case Kind::RadioGroup: return "RadioGroup";
    case Kind::RadioButton: return "RadioButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::SpeedButton: return "SpeedButton";
    case Kind::UpDown: return "UpDown";
    case Kind::SpinEdit: return "SpinEdit";
    case Kind::FloatSpinEdit: return "FloatSpinEdit";
    case Kind::ComboBox: return "ComboBox";
    case Kind::Memo: return "Memo";
    case Kind::StringGrid: return "StringGrid";
    case Kind::RichMemo: return "RichMemo";
    case Kind::Shape: return "Shape";
    case Kind::Label: return "Label";
    case Kind::StaticText: return "StaticText";
    case Kind::Button: return "Button";
    case Kind::GroupBox: return "GroupBox";
    case Kind::TabSheet: return "TabSheet";
    case Kind::Panel: return "Panel";
    case Kind::Image: return "Image";
    case Kind::Timer: return "Timer";
    case Kind::MenuItem: return "MenuItem";
    case Kind::Frame: return "Frame";
    case Kind::Other: return "Other";
    }
    return "Other";
}

bool sameNameIgnoringAsciiCase(const QString &a, const QString &b)
{
    // Equal sizes also make b[i] valid in the loop below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i]))
            return false;
    return true;
}

void ComponentList::add(QObject *object, const QString &name, Kind kind)
{
    m_components.push_back(Component{name, kind, object});
}

void ComponentList::remove(QObject *object)
{
    std::erase_if(m_components, [object](const Component &c) { return c.object == object; });
}

// The result points into the list's own storage, so a later add or remove can invalidate it.
// Entries whose object is null are passed over.
const Component *ComponentList::find(const QString &name) const
{
    for (const Component &component : m_components)
        if (component.object && sameNameIgnoringAsciiCase(component.name, name))
            return &component;
    const auto pending = onDemand().find(this);
    if (pending == onDemand().end())
        return nullptr;
    std::vector<OnDemand> &waiting = pending->second;
    const auto named = std::find_if(waiting.begin(), waiting.end(), [&](const OnDemand &entry) {
        return sameNameIgnoringAsciiCase(entry.name, name);
    });
    if (named == waiting.end())
        return nullptr;
    // The maker is taken out and its entry erased before it runs. If it looks up its own name it
    // is not started a second time, and since each pass uses up one entry, the repeated find below
    // ends even when the maker adds nothing under that name.
    const std::function<void()> make = std::move(named->make);
    waiting.erase(named);
    if (waiting.empty())
        onDemand().erase(pending);
    make(); // adds it to this list
    return find(name);
}

QObject *ComponentList::findObject(const QString &name) const
{
    const Component *component = find(name);
    return component ? component->object.data() : nullptr;
}

Form::Form(const QString &name, QWidget *parent)
    : QWidget(afterNextFormStep(parent))
{
    setObjectName(name);
    formList().push_back(this);
}

Form::~Form()
{
    // Without this, a later form whose list lands on the same address would inherit these makers.
    onDemand().erase(&m_components);
    std::erase(formList(), this);
}

void addOnDemand(Form &form, const QString &name, std::function<void()> make)
{
    onDemand()[&form.componentList()].push_back(OnDemand{name, std::move(make)});
}

void adoptChild(QObject *object, QObject *parent)
{
    // QWidget::setParent is not virtual, so it has to be called through a QWidget pointer; the
    // isWidgetType test makes the static_cast valid.
    if (auto *widget = qobject_cast<QWidget *>(object); widget && parent && parent->isWidgetType())
        widget->setParent(static_cast<QWidget *>(parent));
    else
        object->setParent(parent);
}

void Form::registerComponent(QObject *object, const QString &name, Kind kind)
{
    object->setObjectName(name);
    m_components.add(object, name, kind);
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        ShowWorkingPathsByName(edit);
}

void Form::onClick(QAbstractButton *button, std::function<void()> handler)
{
    // Passing this as context makes Qt drop the connection when the form dies, so a handler that
    // uses the form cannot run after it.
    connect(button, &QAbstractButton::clicked, this,
            [handler = std::move(handler)] { guarded(handler); });
}

Frame::Frame(QWidget *parent)
    : QWidget(parent)
{}

void Frame::showsWorkingPaths(QObject *object)
{
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        ShowWorkingPathsByName(edit);
}

namespace forms {
const std::vector<Form *> &all()
{
    return formList();
}

// With duplicate names the form created first wins; null when none matches.
Form *find(const QString &name)
{
    for (Form *form : formList())
        if (sameNameIgnoringAsciiCase(form->objectName(), name))
            return form;
    return nullptr;
}

void beforeNextForm(std::function<void()> step)
{
    nextFormStep() = std::move(step);
}
} // namespace forms

} // namespace formkit
