#include "globals.h"

namespace shell {

QString ProgramFolder;
QString ServerFolder;
QString ServerHost;
QString TimeZone;
QString ServerType;
QString ServerPort;
QStringList UiKeys;
QStringList UiTexts;
QString CurrentActivityType;
int ProjectSaved = 1;

} // namespace shell
