#pragma once

// The form site the form designer publishes: a public index of the answers,
// the data-entry page behind the users site's login, the reviewers'
// administration page, the data store that keeps one XML document per user,
// the stylesheet computed from the design grids, and the scripts.
//
// The writers read the design from the grids, kinds in their order and rows
// in order (the order the surface draws them), never from live controls, so a
// site generated without the editor shown is the same.

#include "formulario_design.h"
#include "shell/publish_mode.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace server::formulario {

// One used row of a grid, in design order.
struct DesignedControl
{
    ControlKind kind;
    int row;
    QString name;
    // The paragraph's kind ("0" fixed text, "1" text area, "2" editable
    // block, "3" rich-text editor); empty for the other kinds.
    QString paragraphKind;
};
QList<DesignedControl> DesignedControls(const formkit::Form &form);
// The controls that carry an answer, in design order.
QList<DesignedControl> DataControls(const formkit::Form &form);
// The answer's element name: "d" + name for a combo, else the name.
QString AnswerName(const DesignedControl &control);
// Some used paragraph is a rich-text editor.
bool HasRichText(const formkit::Form &form);

// The whole site: a preview (mode Preview) under the local server's
// TempPlexon, else into DirectorioGardar under the sanitised Iniciais.
void GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers, each into the site folder (ending in "/") of the site named
// siteName, or into the folder named.
void WriteIndexPage(const formkit::Form &form, const QString &site, const QString &siteName);
void WriteDataEntryPage(const formkit::Form &form, const QString &site, const QString &siteName);
void WriteAdminPage(const formkit::Form &form, const QString &site, const QString &siteName);
// php/plexonXML.php and the guard script it includes; dataFolder is the
// answers folder's name below plexonWorkFiles.
void WriteAnswerService(const formkit::Form &form, const QString &site, const QString &dataFolder);
// php/para.php (which also names the answers folder), php/cfg.php and the
// empty php/index.php.
void WriteSiteSettings(const formkit::Form &form, const QString &site, const QString &dataFolder);
// plexonForms.css into the resources' css folder (ending in "/").
void WriteFormStylesheet(const formkit::Form &form, const QString &cssFolder);
QStringList FormStylesheetLines(const formkit::Form &form);
// plexonFormsCFG.js, plexonPosts.js, plexonTab.js and plexonScorm.js into the
// resources' js folder (ending in "/").
void WriteResourceScripts(const formkit::Form &form, const QString &jsFolder,
                          const QString &siteName);
// js/plexonFormularioEdit.js, js/plexonFormularioAdmin.js and
// js/plexonFormularioIndex.js of the site.
void WritePageScripts(const formkit::Form &form, const QString &site);

// CKEditor's language code for an interface language letter.
QString CkEditorLanguage(const QString &letter);

// The most characters of one answered text field and of an answer document,
// checked by the pages and again by the data store.
inline constexpr int AnswerTextChars = 5000;
inline constexpr int AnswerHtmlBytes = 200000;
inline constexpr int AnswerDocumentBytes = 1000000;

} // namespace server::formulario
