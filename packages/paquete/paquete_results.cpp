#include "paquete_results.h"

#include "pagekit/page_text.h"

namespace packages::paquete {

QString ResultsServiceBody()
{
    // The package's own store, from the line where its users-site prologue ends.
    const QString store = pagekit::AssetText(QStringLiteral(":/paquete/plexonXML.php"));
    const qsizetype body = store.indexOf(QLatin1String("// ---- What every results store"));
    return body < 0 ? QString() : store.mid(body);
}

} // namespace packages::paquete
