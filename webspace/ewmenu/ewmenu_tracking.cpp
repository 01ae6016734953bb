// The tracking of the packages a web space links. Until it is written a
// site tracks nothing: its packages keep the tracking they were published
// with.

#include "ewmenu_generate.h"

namespace webspace::ewmenu {

void AddServerTracking(TEWmenuW &, const Generation &) {}

bool AddMoodleTracking(TEWmenuW &, const Generation &)
{
    return true;
}

} // namespace webspace::ewmenu
