#include "scorm_script.h"

#include "shell/product.h"

namespace pagekit {

QStringList ScormScriptLines(Family family)
{
    const bool wordSearch = family == Family::WordSearch;
    const bool keepsAnimation = family == Family::Hangman || family == Family::Crossword;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += TextLines(FillTemplate(
        QStringLiteral(":/pagekit/plexonScorm.js"),
        {{"REMOVE_BUTTON_OK", wordSearch ? QString() : QStringLiteral(" $('#buttonOk').remove();")},
         {"STOP_ANIMATION",
          keepsAnimation ? QString() : QStringLiteral("\n    clearInterval(interval);")},
         {"HIDE_SELECTION",
          wordSearch ? QStringLiteral("\n  $('#plexonActSel').hide();") : QString()}}));
    return lines;
}

void WriteScormScript(const PageContext &context)
{
    WriteLines(context.folder + QStringLiteral("plexonScorm.js"), ScormScriptLines(context.family));
}

} // namespace pagekit
