/*
 * Stops exceptions at the edge of an event, turning them into an error box and a false result.
 */
#include "guard.h"

#include "services.h"

#include <QDebug>

namespace formkit {

bool guarded(const std::function<void()> &body)
{
    // Error derives from std::exception, so its handler must come first.
    try {
        body();
        return true;
    } catch (const Error &e) {
        dialogs().error(e.message());
    } catch (const std::exception &e) {
        dialogs().error(QString::fromUtf8(e.what()));
    } catch (...) {
        dialogs().error(QStringLiteral("Unknown error"));
    }
    return false;
}

void reportAssert(const char *condition, const char *file, int line)
{
    qWarning("Assertion failed: %s at %s:%d", condition, file, line);
}

} // namespace formkit
