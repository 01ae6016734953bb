#pragma once

// The product's signature in generated files. The maker's host lives here
// only; every page writer and the page-type detection use these constants.

#include <QString>

namespace shell {

inline const QString MakerHost = QStringLiteral("plexon.example");

// Line 2 of every generated page. With the page marker on line 3 it lets the
// program recognise its own pages, so it must never change between versions.
inline const QString CreatorCommentLine =
    QStringLiteral("<!-- Creado con Plexon - https://") + MakerHost + QStringLiteral(" -->");

// The credit at the head of generated stylesheets and scripts (after "/*" or "//").
inline const QString CreditLine = QStringLiteral("Creado con Plexon - ") + MakerHost;

// The licence and contact texts that follow the credit in the pages that
// carry all three (as comment lines after the marker, or after the credit).
inline const QString LicenceLine =
    QStringLiteral("Licence: CC BY-SA 4.0 - https://creativecommons.org/licenses/by-sa/4.0/");
inline const QString ContactLine = QStringLiteral("Contact: https://") + MakerHost;

} // namespace shell
