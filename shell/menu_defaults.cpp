/*
 * Builds each shared step list once, on its first call, and returns a reference that stays valid
 * until exit.
 */
#include "menu_defaults.h"

namespace shell {

std::vector<MenuDefault> JoinMenuDefaults(std::initializer_list<std::vector<MenuDefault>> parts)
{
    std::vector<MenuDefault> steps;
    // Nothing is merged: a component named in two parts keeps both steps, the later part's behind.
    for (const auto &part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

const std::vector<MenuDefault> &FirstChoices()
{
    static const std::vector<MenuDefault> steps = {
        {MenuStep::Option, "FacerSiErro", 0},
        {MenuStep::Option, "FacerSiFeita", 0},
        {MenuStep::Option, "SCORMBen_ptos", 0},
        {MenuStep::Option, "SCORMMal_ptos", 0},
    };
    return steps;
}

const std::vector<MenuDefault> &PlainActivityStart()
{
    // The 0 in the Text step fills number so that "10" lands in a; 4 steps here and 4 copied make
    // 8.
    static const std::vector<MenuDefault> steps = JoinMenuDefaults({
        {{MenuStep::Uncheck, "PanelTempo"},
         {MenuStep::Option, "PanelOpcionTempo", 0},
         {MenuStep::Clear, "EditTitulo"},
         {MenuStep::Text, "SCORMB_puntuacion", 0, "10"}},
        FirstChoices(),
    });
    return steps;
}

} // namespace shell
