// The package's "imsmanifest.xml": the page kit's manifest with the package
// as its one content object.

#include "pagekit/page_text.h"
#include "pagekit/scorm_manifest.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "shell/escaping.h"

namespace packages::paquete {

// Gathers the manifest's values from the editor's fields by component name and returns the
// finished lines; writing them to disk is left to the caller.
QStringList WritePackageManifest(const TAPaqueteW &editor, const QString &packageName)
{
    // For the descriptive texts, which go in as HTML entities; the identifier and version are
    // passed on just as the fields hold them.
    auto converted = [&](const char *name) {
        return shell::HtmlEntities(pagekit::FieldText(editor, QLatin1String(name)));
    };
    pagekit::ScormManifest m;
    m.identifier = pagekit::FieldText(editor, QStringLiteral("ID_Curso"));
    m.version = pagekit::FieldText(editor, QStringLiteral("Version_Curso"));
    m.title = converted("Tit");
    m.language = QStringLiteral("sp");
    m.description = converted("Descri_Curso");
    m.keyword = converted("Clave_Curso");
    // Copies the converted title, so it has to follow the title's assignment.
    m.organizationTitle = m.title;
    m.itemTitle = converted("SCORMActividade");
    m.pageName = packageName;
    return pagekit::ScormManifestLines(m);
}

} // namespace packages::paquete
