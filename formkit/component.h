#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace formkit {

// What a component is, as far as saving, restoring, translating and defaults
// are concerned. The kind is given when the component is registered and is
// never guessed from the object at run time: a directory edit is a line edit
// underneath, yet it is neither saved nor translated like one. Form::add may
// take it from the exact class created (usual_kind.h).
enum class Kind {
    Edit,
    DirectoryEdit,
    ColorButton,
    RadioGroup,
    RadioButton,
    CheckBox,
    SpeedButton,
    UpDown,
    SpinEdit,
    FloatSpinEdit,
    ComboBox,
    Memo,
    StringGrid,
    RichMemo,
    Shape,
    Label,
    StaticText,
    Button,
    GroupBox,
    TabSheet,
    Panel,
    Image,
    Timer,
    MenuItem,
    Frame,
    Other,
};

const char *kindName(Kind kind);

struct Component
{
    QString name;
    Kind kind = Kind::Other;
    QPointer<QObject> object;

    template<class T>
    T *as() const
    {
        return qobject_cast<T *>(object.data());
    }
};

// True when the two texts are equal once the ASCII letters a-z of both are
// turned into capitals; every other character must match exactly.
bool sameNameIgnoringAsciiCase(const QString &a, const QString &b);

// The ordered list of the components a form or a frame owns: creation order,
// nested controls included. Lookup by name ignores the case of A-Z only.
class ComponentList
{
public:
    void add(QObject *object, const QString &name, Kind kind);
    void remove(QObject *object);

    const std::vector<Component> &components() const { return m_components; }
    const Component *find(const QString &name) const;
    QObject *findObject(const QString &name) const;

    template<class T>
    T *findAs(const QString &name) const
    {
        return qobject_cast<T *>(findObject(name));
    }

private:
    std::vector<Component> m_components;
};

} // namespace formkit
