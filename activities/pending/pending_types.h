#pragma once

// The activity types whose editors are not built yet, in one place: their
// descriptor rows, the opening steps of their projects and the defaults of
// their menu commands. A type leaves this folder when its own folder arrives.

#include "project/media_step_table.h"

#include <vector>

namespace activities::pending {

struct CodeSteps
{
    const char *code;
    std::vector<project::steps::Step> steps;
};

// The opening steps of the pending activity, page and site editors.
std::vector<CodeSteps> ActivitySteps();
std::vector<CodeSteps> PageSteps();
std::vector<CodeSteps> SiteSteps();

} // namespace activities::pending
