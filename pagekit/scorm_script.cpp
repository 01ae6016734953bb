#include "scorm_script.h"

#include "shell/product.h"

namespace pagekit {

QStringList ScormScriptLines(const PageTraits &traits)
{
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += TextLines(FillTemplate(
        QStringLiteral(":/pagekit/plexonScorm.js"),
        {{"REMOVE_BUTTON_OK",
          traits.scormRemovesCheckButton ? QStringLiteral(" $('#buttonOk').remove();") : QString()},
         // An animation of the start button may still be drawing. The handle
         // exists only once a start button or a message has drawn: a start
         // button asked for without a time limit never shows, and no type
         // need declare it.
         {"STOP_ANIMATION", traits.scormStopsAnimation
                                ? QStringLiteral("\n    if (typeof interval != 'undefined') { "
                                                 "clearInterval(interval); }")
                                : QString()},
         {"PASSED", traits.scormPassedWhenWon ? QStringLiteral("won")
                                              : QStringLiteral("successes == successesMax")},
         {"SUCCESSES_LABEL", ScriptString(traits.scormSuccessesLabel)},
         {"HIDE_SELECTION", traits.scormHidesSelection
                                ? QStringLiteral("\n  $('#plexonActSel').hide();")
                                : QString()}}));
    if (traits.scormRegistersLoad)
        lines << QStringLiteral("window.addEventListener('load', loadPage);");
    return lines;
}

void WriteScormScript(const PageContext &context)
{
    WriteLines(context.folder + QStringLiteral("plexonScorm.js"), ScormScriptLines(context.traits));
}

} // namespace pagekit
