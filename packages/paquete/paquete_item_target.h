#pragma once

// What a menu item opens, as the package's menu dialog and the class
// desktop's item dialog both ask it: one group of fields for each kind (an
// address, embed code, a picture, a file, a copied page folder, a server
// folder), the field that must not stay empty and its blinking outline.

#include <QString>

#include <functional>

namespace formkit {
class Form;
class Shape;
}
class QGroupBox;
class QWidget;

namespace packages::paquete {

struct ItemTargetParts
{
    const char *group;
    const char *field;
    const char *outline;
    const char *pick;  // null when the kind has no picker
    const char *clear; // null when the kind has no clear button
};
inline constexpr int ItemTargetCount = 6;
extern const ItemTargetParts ItemTargets[ItemTargetCount];

// The caption before the first "#" and the last kind's after the last; a text
// without "#" gives both in full.
QString CaptionBeforeHash(const QString &text);
QString CaptionAfterLastHash(const QString &text);

// Copies source into ProgramFolder + "Temp/" + folder under a name no other
// file there has; the copy's path, or empty when it could not be made.
QString CopyIntoWork(const QString &source, const QString &folder);

// Adds the six kinds' groups to form under parent, each with its field (at
// least editWidth wide), its outline of outlineWidth (hidden until it blinks),
// its picker and its clear button; place puts each group where the dialog
// wants it. The pickers are left for the dialog to connect.
void AddItemTargetGroups(formkit::Form &form, QWidget *parent, int editWidth, int outlineWidth,
                         const std::function<void(QGroupBox *)> &place);

// The kind's field, its text (memo, folder or line edit alike) and its outline.
QWidget *ItemTargetField(const formkit::Form &form, int kind);
QString ItemTargetText(const formkit::Form &form, int kind);
void SetItemTargetText(const formkit::Form &form, int kind, const QString &text);
formkit::Shape *ItemTargetOutline(const formkit::Form &form, int kind);

// Shows the chosen kind's group alone (radio group "FacerClicDesplegable")
// and titles the picture, file, folder and server groups from its captions.
void ShowChosenItemTarget(const formkit::Form &form);

} // namespace packages::paquete
