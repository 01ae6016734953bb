#pragma once

// A descriptor row for each type, the opening steps of its projects and the
// defaults of its menu commands, in one place. The descriptor a type's own
// folder registers takes the row's place and keeps its steps and defaults.

#include "project/media_step_table.h"

#include <vector>

namespace activities::pending {

struct CodeSteps
{
    const char *code;
    std::vector<project::steps::Step> steps;
};

// The opening steps of the activity, page and site editors.
std::vector<CodeSteps> ActivitySteps();
std::vector<CodeSteps> PageSteps();
std::vector<CodeSteps> SiteSteps();

} // namespace activities::pending
