#pragma once

// The class desktop editor "DesktopW": five tabs of its own (publication and
// look, users, tools, library, notes) holding every setting of the desktop,
// the links to the users site and to the file exchange, messenger,
// whiteboard and calculator pages it takes in, each tested when it is set,
// and the project save of the background pictures and linked folders.

#include "formkit/form.h"

class QHideEvent;
class QShowEvent;

namespace desktop {

// The page-type lines the linked pages are recognised by.
inline constexpr const char *FileExchangeLine = "//XestorArquivos"; // line 2 of index.php
inline constexpr const char *MessengerLine = "//MESSENGER";         // line 3 of index.php
inline constexpr const char *WhiteboardLine = "<!--PlexonMPizarra-->"; // line 3 of N.htm
inline constexpr const char *CalculatorLine = "<!--PlexonMCalcu-->";   // line 3 of the page

class TDesktopW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TDesktopW(QWidget *parent = nullptr);

    void FormShow();

    // The calculator pick (the button next to calctxt).
    void PalabraBorrar4Click();

    void haiCarpetasClick();
    void HaiReloxoClick();
    void HaiFondoNotesChange();
    void autoChange();
    void posicionClick();
    // After a project was restored: the gradient end colours shown by the
    // restored toggles, and the enabling rules.
    void ShowRestoredState();
    // One of three toggles of a group selected (not flat), the others flat.
    void SelectToggle(const char *chosen);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void bindHandlers();
    QWidget *lookColumn();
    void blink(const char *field, const char *outline);
};

// The pages the desktop links by folder: the field, its hidden copy, its outline and blink timer,
// the line that marks the page (lineIndex from 0) in its index.php or, for a named page, in the
// folder's name + ".htm", and the check box of the tool that uses it.
struct LinkedPage
{
    const char *field;
    const char *copy;
    const char *outline;
    const char *timer;
    int lineIndex;
    const char *line;
    bool namedPage;
    const char *tool;
};
inline constexpr LinkedPage LinkedPages[] = {
    {"DirectorioXestor", "ChivataXestor", "bordeXestor", "Timer4", 1, FileExchangeLine, false, "haiCarpetas"},
    {"DirectorioMessenger", "ChivataMessenger", "bordeMessenger", "Timer6", 2, MessengerLine, false, "haiMensaxes"},
    {"DirectorioPizarra", "ChivataPizarra", "bordePizarra", "Timer7", 2, WhiteboardLine, true, "haiCarpetas"},
};
// What keeps folder from being the page, in words; empty when it is the page.
QString LinkedPageProblem(const LinkedPage &page, const QString &folder);
// At publication: the first linked page of a tool that is on whose folder cannot be used is
// refused in words, its field outlined and focused. True when refused, before anything is written.
bool RefuseLinkedPages(formkit::Form &form);

// The project save: the two background pictures under "#oBackFiles#", then
// every file of the calculator, file exchange, messenger and whiteboard
// folders under "FolCal", "FolXes", "FolMes" and "FolPiz" + "/" + the
// folder's sanitised name + "/" + the file's path in the folder.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// The two lists that save hands to the project writer.
struct ProjectMedia
{
    QStringList sources;
    QStringList names;
};
ProjectMedia ListProjectMedia(const formkit::Form &form);

} // namespace desktop
