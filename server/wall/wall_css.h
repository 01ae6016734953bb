#pragma once

// The stylesheet pieces of the three wall pages: css/plexonNavBar.css (the
// bar's buttons, the dialog box and the error box), written from the editor
// with the sisters' differences taken from their shell options, and the
// readers the page stylesheets share.

#include <QString>
#include <QStringList>
#include <array>

namespace formkit {
class Form;
}

namespace server::wall {

struct WallShellOptions;

// declaration while on, else nothing.
QString When(bool on, const QString &declaration);
// A background picture's declarations (its file in the site's img folder,
// its position and repeat fields), or nothing without a picture.
QString PictureCss(const formkit::Form &form, const char *field, const char *position,
                   const char *repeat);
// "background-repeat:no-repeat;" while the picture field is empty.
QString NoRepeatWithout(const formkit::Form &form, const char *field);
// "#RRGGBB" of a colour button.
QString ColourOf(const formkit::Form &form, const char *name);
// The family a rule names for a font field: webFamily when the field holds a
// web font, else the field's font-family list.
QString FamilyOf(const formkit::Form &form, const char *field, const QString &webFamily);
// The statement frame's font field.
QString StatementFont(const formkit::Form &form);
// The @font-face rule of a font field ("fontTit+" as its SVG fragment).
QStringList FaceOf(const formkit::Form &form, const char *field, const QString &family,
                   const QString &svgId = QStringLiteral("fontTit+"));
// "/*" + the credit line + "*/".
QString CreditComment();

// The lines of css/plexonNavBar.css.
QStringList NavBarCss(const formkit::Form &form, const WallShellOptions &options);
// Writes them into siteFolder (ending in "/") + "css/plexonNavBar.css".
void WriteNavBarCss(const formkit::Form &form, const WallShellOptions &options,
                    const QString &siteFolder);

// The rules the page stylesheets share: the heading (#header h1 and p) and
// the entry and login forms (#datos_form, .formLogin and their inputs).
QStringList HeadingCss(const formkit::Form &form);
QStringList FormCss(const formkit::Form &form);
// The rules of the page around the walls' entries: the main area, the work list, the entry
// form with its fields and FormCss, the login form and the dialogs' widgets.
QStringList EntryPageCss(const formkit::Form &form);
// "border-<side>: style width colour;" while box is checked, else nothing.
QString UnderlineCss(const formkit::Form &form, const char *box, const char *style, const char *width,
                     const char *colour, const char *side = "bottom");
// A background of a plain, linear and radial choice (the chosen button is
// the one not flat): the plain colour first, or the first colour and the
// gradient from first to second in the browsers' spellings.
QString BackgroundGroup(const formkit::Form &form, const std::array<const char *, 3> &buttons,
                        const char *first, const char *second);

} // namespace server::wall
