/*
 * Loads the sound mixing script from the resources as it stands.
 */
#include "capture_mix.h"

#include "page_text.h"

namespace pagekit {

QString CaptureMixScript()
{
    return AssetText(QStringLiteral(":/pagekit/captureMix.js"));
}

} // namespace pagekit
