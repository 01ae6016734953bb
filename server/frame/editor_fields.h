#pragma once
// The page writers of the server editors read the editor's settings by
// component name, and each reading comes in the form the page writes it in.
// A missing component reads as empty, unchecked, 0 or black (see pagekit).
// A writer that has readings of its own takes the ones it uses by name
// (`using server::fields::text;`), so a local reading of the same name and
// another meaning cannot hide them unnoticed; one without takes them all.

#include "formkit/form.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"

#include <QString>

namespace server::fields {

// A component's name as the form finds it.
inline QString latin(const char *name)
{
    return QString::fromLatin1(name);
}

inline QString text(const formkit::Form &form, const char *name)
{
    return pagekit::FieldText(form, QString::fromLatin1(name));
}

inline bool checked(const formkit::Form &form, const char *name)
{
    return pagekit::FieldChecked(form, QString::fromLatin1(name));
}

// A spin edit's value, 0 without one.
inline int number(const formkit::Form &form, const char *name)
{
    return pagekit::SpinValue(form, name);
}

// A spin edit's value as text, "0" without one.
inline QString num(const formkit::Form &form, const char *name)
{
    return QString::number(number(form, name));
}

// A colour button's colour as "#RRGGBB".
inline QString colour(const formkit::Form &form, const char *name)
{
    return pagekit::ButtonColor(form, QString::fromLatin1(name));
}

// A colour button's colour as "r,g,b" in decimal.
inline QString rgb(const formkit::Form &form, const char *name)
{
    return pagekit::RgbText(colour(form, name));
}

inline QString px(const formkit::Form &form, const char *name)
{
    return text(form, name) + QStringLiteral("px");
}

// The text for HTML content or a quoted attribute value.
inline QString html(const formkit::Form &form, const char *name)
{
    return pagekit::XmlText(text(form, name));
}

// The text as a quoted script string.
inline QString quoted(const formkit::Form &form, const char *name)
{
    return pagekit::Quoted(text(form, name));
}

// A check box as a script's true or false.
inline QString flag(const formkit::Form &form, const char *name)
{
    return pagekit::BoolText(checked(form, name));
}

} // namespace server::fields
