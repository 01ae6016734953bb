#pragma once
// The package's results store as other sites reuse it: the actions that
// record and report the learners' runs ("new", "getIdNum", "getInfo",
// "delItem", "getPersonalInfo"). A site puts its own prologue before it (who
// the session user is, where the store lies, whom he may see).

#include <QString>

namespace packages::paquete {

QString ResultsServiceBody();

} // namespace packages::paquete
