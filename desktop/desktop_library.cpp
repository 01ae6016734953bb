/*
 * Writes the server scripts and template files that a class desktop's library works with. The
 * library script takes its window size from the form, while the templates under lib/ are grouped
 * by how deep the item they go into lies, so what differs between them is mostly the number of
 * "../" steps back to the site root. Text comes either from an embedded asset with its marks
 * filled in or from lines built here, and both carry the credit line. The results store is built
 * by one function that the package conversion also calls, so a change to it reaches the templates
 * and converted packages alike.
 */
#include "desktop_library.h"
#include "desktop_site.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "packages/paquete/paquete_results.h"
#include "pagekit/page_text.h"
#include "server/frame/server_frame.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFile>

namespace desktop {

namespace {

// Takes values as its own copy, so that adding CREDIT leaves the caller's map alone; a CREDIT
// passed in is replaced.
QStringList fill(const char *asset, QHash<QString, QString> values)
{
    values.insert(QStringLiteral("CREDIT"), shell::CreditLine);
    return pagekit::TextLines(pagekit::FillTemplate(QStringLiteral(":/desktop/") + QLatin1String(asset), values));
}

// Only users is escaped for PHP. profUname goes between the quotes as it stands, so it has to stay
// a plain path without quotes or backslashes.
QStringList paraFile(const QString &profUname, const QString &users)
{
    return {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
            QStringLiteral("define(\"profUname\",\"%1\");").arg(profUname),
            QStringLiteral("define(\"prof2\",\"../\");"),
            QStringLiteral("define(\"uName\",\"%1\");").arg(server::PhpString(users)), QStringLiteral("?>")};
}

} // namespace

QStringList LibraryResultsStore(const QString &up, const QString &work)
{
    return fill("lib/results.php", {{QStringLiteral("UP"), up},
                                    {QStringLiteral("WORK"), work},
                                    {QStringLiteral("RESULTS_BODY"), packages::paquete::ResultsServiceBody()}});
}

void WriteLibraryScript(const formkit::Form &form, const QString &root)
{
    // Gives the number as a quoted PHP string, so a spin value of 800 becomes '800', quotes
    // included; the asset's marks need none of their own.
    const auto size = [&form](const char *name) {
        return QLatin1Char('\'') + QString::number(pagekit::SpinValue(form, name)) + QLatin1Char('\'');
    };
    pagekit::WriteLines(root + QStringLiteral("php/plexonLibraryXML.php"),
                        fill("plexonLibraryXML.php", {{QStringLiteral("WIDTH"), size("valAncho")},
                                                      {QStringLiteral("HEIGHT"), size("valalto")}}));
    pagekit::WriteLines(root + QStringLiteral("php/plexonScriptCheck.php"), fill("plexonScriptCheck.php", {}));
    pagekit::WriteLines(root + QStringLiteral("php/plexonLibraryStore.php"), fill("plexonLibraryStore.php", {}));
    // Made with the program: without it no script of an archive is installed.
    const QString shapes = root + QStringLiteral("php/plexonScripts.php");
    shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Arquivos/plexonScripts/plexonScripts.php"), shapes);
}

void WriteLibraryTemplates(const formkit::Form &form, const QString &root)
{
    const QString lib = root + QStringLiteral("lib/");
    // mkpath also makes lib/ itself, which the dummy.php written next needs.
    for (const char *folder : {"paq", "ew", "serv"})
        QDir().mkpath(lib + QLatin1String(folder));
    pagekit::WriteLines(lib + QStringLiteral("dummy.php"), {QStringLiteral("<?php"), QStringLiteral("?>")});
    pagekit::WriteLines(lib + QStringLiteral("paq/plexonXML.php"), LibraryResultsStore(QStringLiteral("../../../"), QStringLiteral("../")));
    // An ew item lies two folders deeper than a paq one, so both of its prefixes are two steps
    // longer.
    pagekit::WriteLines(lib + QStringLiteral("ew/plexonXML.php"),
                        LibraryResultsStore(QStringLiteral("../../../../../"), QStringLiteral("../../../")));
    // The form may hold a whole path; the scripts get just its last part, as uName.
    const QString users = shell::FileNamePart(field::text(form, "DirectorioUsuarios"));
    pagekit::WriteLines(lib + QStringLiteral("ew/para.php"), paraFile(QStringLiteral("../../../"), users));
    // The same settings for a script one folder higher: profUname loses one "../" and nothing else
    // changes.
    pagekit::WriteLines(lib + QStringLiteral("ew/para_ps.php"), paraFile(QStringLiteral("../../"), users));
    // A web space's key file names the desktop's users site, whose login library there is the
    // desktop's. Asked for where it lies, in the templates, it has no key file to name.
    pagekit::WriteLines(lib + QStringLiteral("ew/paraUsu.php"),
                        {QStringLiteral("<?php"), QStringLiteral("//") + shell::CreditLine,
                         QStringLiteral("if (!is_file(__DIR__ . '/../../../php/paraUsu.php')) exit;"),
                         QStringLiteral("require_once __DIR__ . '/../../../php/paraUsu.php';"), QStringLiteral("?>")});
    pagekit::WriteLines(lib + QStringLiteral("ew/users_lib.php"), fill("lib/users_lib.php", {}));
    // The login endpoint of the server pages, under the desktop's session.
    pagekit::WriteLines(lib + QStringLiteral("serv/plexonAjaxLogin.php"),
                        server::LoginEndpointLines(pagekit::AssetText(QStringLiteral(":/desktop/lib/ajax_login.php"))));
    // With the option off, neither the folder nor the empty list is made here.
    if (field::on(form, "haiLibreria")) {
        const QString folder = root + QStringLiteral("plexonWorkFiles/library/");
        QDir().mkpath(folder);
        pagekit::WriteLines(folder + QStringLiteral("library.xml"),
                            {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"),
                             QStringLiteral("<!-- ") + shell::CreditLine + QStringLiteral(" -->"),
                             QStringLiteral("<library>"), QStringLiteral("</library>")});
    }
}

} // namespace desktop
