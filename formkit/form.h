#pragma once

#include "component.h"
#include "usual_kind.h"

#include <QWidget>
#include <concepts>
#include <functional>
#include <utility>

class QAbstractButton;

namespace formkit {

// Gives object to parent: as a child widget when both are widgets, as a plain
// QObject child otherwise.
void adoptChild(QObject *object, QObject *parent);

// A window of the program with its ordered, named component list.
// Components are created through the form so that they register in creation
// order, which is the order the project file and the language layer walk:
//     auto *initials = form.add<QLineEdit>("Iniciais", page);
// Every Form registers itself with the application's form list on creation.
class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(const QString &name, QWidget *parent = nullptr);
    ~Form() override;

    ComponentList &componentList() { return m_components; }
    const ComponentList &componentList() const { return m_components; }
    const std::vector<Component> &components() const { return m_components.components(); }

    QObject *findComponent(const QString &name) const { return m_components.findObject(name); }
    template<class T>
    T *find(const QString &name) const
    {
        return m_components.findAs<T>(name);
    }

    // Creates a widget (or other QObject) owned by parent and registers it.
    template<class T, class... Args>
    T *add(const QString &name, Kind kind, QObject *parent, Args &&...args)
    {
        T *object = new T(std::forward<Args>(args)...);
        adoptChild(object, parent);
        registerComponent(object, name, kind);
        return object;
    }
    // The same with the usual kind of T.
    template<HasUsualKind T, class... Args>
    T *add(const QString &name, QObject *parent, Args &&...args)
    {
        return add<T>(name, *usualKind<T>, parent, std::forward<Args>(args)...);
    }

    // Registers an object created elsewhere (a menu action, a frame).
    void registerComponent(QObject *object, const QString &name, Kind kind);

    // Runs handler through guarded() on each click of button, for as long as
    // the form lives.
    void onClick(QAbstractButton *button, std::function<void()> handler);
    template<class F>
        requires std::derived_from<F, Form>
    void onClick(QAbstractButton *button, void (F::*handler)())
    {
        onClick(button, [this, handler] { (static_cast<F *>(this)->*handler)(); });
    }

private:
    ComponentList m_components;
};

// A reusable block of controls with its own component list. The form that
// holds it lists the frame itself, never the controls inside it.
class Frame : public QWidget
{
    Q_OBJECT
public:
    explicit Frame(QWidget *parent = nullptr);

    ComponentList &componentList() { return m_components; }
    const ComponentList &componentList() const { return m_components; }

    template<class T, class... Args>
    T *add(const QString &name, Kind kind, QObject *parent, Args &&...args)
    {
        T *object = new T(std::forward<Args>(args)...);
        adoptChild(object, parent);
        object->setObjectName(name);
        m_components.add(object, name, kind);
        showsWorkingPaths(object);
        return object;
    }
    template<HasUsualKind T, class... Args>
    T *add(const QString &name, QObject *parent, Args &&...args)
    {
        return add<T>(name, *usualKind<T>, parent, std::forward<Args>(args)...);
    }

private:
    static void showsWorkingPaths(QObject *object);
    ComponentList m_components;
};

// The forms of the application in the order they were created.
namespace forms {
const std::vector<Form *> &all();
Form *find(const QString &name);
} // namespace forms

} // namespace formkit
