#pragma once

// The frame the multimedia page editors share (the Web 2.0 page, the zoom,
// the panorama, the dashboard and the page types that follow them): the
// editor's publishing, statement and page fields, its project save, the steps
// of a generation and the page's frame and statement rules. What differs
// between the types is data, one FrameTraits row per type.

#include "shell/control_table.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

namespace formkit {
class Form;
}

namespace pages::common {

// A library of the installation's "Arquivos" folder and its place in the
// page folder's "plexonFiles".
struct Library
{
    const char *from; // below ProgramFolder + "Arquivos/"
    const char *to;   // below "plexonFiles/"
};

struct FrameTraits
{
    const char *code;          // "MWEB2"
    const char *marker;        // line 3 of the page
    const char *previewPrefix; // a preview's name: this + "DDMMYYYYhhnnss"
    const char *soundKey;      // the statement sounds' archive key, without "#"
    const char *styleSheet;    // in the resources folder's "css/"
    const char *script;        // in its "js/"; empty for none
    // The content tab "Contido" and the page tab "PaxinaWeb"; without, every
    // field lies on the content tab, the only one.
    bool pageControl = true;
    // Author line, its size and separator, and the statement's separator.
    bool authorFields = true;
    // The statement with its font, alignment and sounds; without, the page
    // fields hold only the title and the project keeps no statement.
    bool statement = true;
    // The settings' defaults are applied by the frame (else the type reads them).
    bool appliesEditorDefaults = true;
    std::vector<const char *> resourceFolders; // below the resources folder
    std::vector<const char *> libraryFolders;  // below "plexonFiles"
    std::vector<Library> libraries;
    // Folders of "Arquivos" copied whole into the resources folder's "css/fonts".
    std::vector<const char *> fontFolders;
    // The libraries (and "plexonFiles") only for a page with a statement sound.
    bool librariesOnlyWithStatementSound = false;
    // The names of the content tab (with its caption's text key) and of the page tab.
    const char *contentTab = "Contido";
    const char *contentTabKey = "ContidoPaxina";
    const char *pageTab = "PaxinaWeb";
};

// The row of a type ("MWEB2", "MZOOM", "MPANORAMA", "MDASHBOARD", "MRAUDIO", "MRVIDEO").
const FrameTraits &TraitsOf(const char *code);

// Builds the frame's controls and the type's content rows on the editor, in
// the project file's order (the shared controls, the type's rows, the page
// fields), and runs the creation steps: the interface texts, the statement
// frame, the settings' defaults where the type takes them, the frame's
// handlers (statement sounds, remembered folder) and the watch that marks
// every author change of a component unsaved. A type's rows name its content
// tab ("Contido") and its page tab ("PaxinaWeb" with a page control); rows of
// further tabs of PageControl1 stand between them.
void BuildFrame(formkit::Form &form, const FrameTraits &traits,
                std::span<const shell::ControlRow> contentRows);

// ---- Save.

// Writes the statement ("enunciado.rtf") into the working folder, keeps the
// statement font in chivataFontEnunciado and writes the project with the
// statement sounds and the type's own media (source paths and archive names
// in the same order). Throws formkit::Error.
void SaveFrameProject(formkit::Form &form, const FrameTraits &traits, const QString &saveAs,
                      const QStringList &sources = {}, const QStringList &names = {});

// Every file below the folder of a folder page (a copied site's start page),
// sorted, as prefix + "/" + the folder's safe name + "/" + its path below the
// folder ("MenuFol", "MenuIni"). Nothing for a page outside any folder.
void ListFolderForArchive(const QString &startPage, const QString &prefix, QStringList &sources,
                          QStringList &names);

// ---- Generation.

// What a type writes into its page folder, once the frame made the folders,
// copied the statement web font, the statement sounds and the libraries.
struct PageBuild
{
    QString folder;    // the page folder, ending in "/"
    QString pageName;  // the page file's name without ".htm"
    QString resources; // folder + pageName + "_resources/"
};

struct Generation
{
    // The type's own refusal, before anything is written: true lets it go on
    // (the type refused with pagekit::RefuseInput otherwise).
    std::function<bool(formkit::Form &)> check;
    // Copies the type's media and writes its page, stylesheet and script.
    // Throws formkit::Error.
    std::function<void(const PageBuild &)> write;
};

// Runs a preview ("index") or a folder publication ("publica"): the checks
// (the output folder set and there, a page name), the replace question, the
// page built beside the old one and swapped in, opened in the browser.
bool GenerateFramePage(formkit::Form &form, shell::PublishMode mode, const FrameTraits &traits,
                       const Generation &generation);

// ---- The page.

// Lines 1 to the statement: doctype, creator comment, marker, language line,
// head with the title (escaped) and headLines, body, the main division
// "plexonMain", the statement's audio (Ogg first) and the statement.
QStringList PageOpening(const formkit::Form &form, const FrameTraits &traits,
                        const QString &pageName, const QStringList &headLines);
// The author block (where the page shows one), the main division's end and
// the end of the page.
QStringList PageClosing(const formkit::Form &form);

// The statement web font's @font-face "fontEnun" (no lines for a font family).
QStringList StatementFontFace(const formkit::Form &form);
// The family the stylesheet names for the statement: "fontEnun" or the font.
QString StatementFamily(const formkit::Form &form);
// The "#plexonEnu" rule, a piece a line: size and place, alignment, the
// separator (with separatorColour when not empty), the pointer over a
// statement with a sound.
QStringList StatementRule(const formkit::Form &form, const QString &separatorColour = {});

// The face the players and frames use until the author picks another.
inline constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";

} // namespace pages::common
