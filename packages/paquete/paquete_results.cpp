#include "paquete_results.h"

#include "pagekit/page_text.h"

namespace packages::paquete {

QString ResultsServiceBody()
{
    return pagekit::FillTemplate(QStringLiteral(":/paquete/results_body.php"), {});
}

} // namespace packages::paquete
