/*
 * Assembles the script "plexonTab.js" from template pieces chosen by the page type's traits and
 * the editor's form. The optional pieces for sound and panels are prepared first, then put into
 * the main template; a piece that does not apply becomes empty text, so its placeholder
 * disappears. The shared dealing routine follows, and last the drawing and message helpers for
 * types that ask for them.
 */
#include "tab_script.h"

#include "canvas_draw.h"
#include "message_script.h"
#include "shell/language.h"
#include "shell/product.h"

namespace pagekit {

QStringList TabScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    // A type that sets no checkButton function has no button; the test before the call keeps an
    // unset one from being called.
    const bool checkButton = context.traits.checkButton && context.traits.checkButton(form);

    QString sound;
    // With no sound file named in either format, both options are ignored. With both ticked, the
    // click handlers come before the over ones. chopped(1) drops the last character of each asset,
    // so an asset used this way must end with one it can lose, such as a line break.
    if (!FieldText(form, QStringLiteral("enunciadoMP3")).isEmpty() ||
        !FieldText(form, QStringLiteral("enunciadoOgg")).isEmpty()) {
        if (FieldChecked(form, QStringLiteral("audioClic")))
            sound += AssetText(QStringLiteral(":/pagekit/tab_sound_click.js")).chopped(1);
        if (FieldChecked(form, QStringLiteral("audioOver")))
            sound += AssetText(QStringLiteral(":/pagekit/tab_sound_over.js")).chopped(1);
    }

    QString panels;
    if (context.traits.scoreboardPanels) {
        panels = FillTemplate(
                     QStringLiteral(":/pagekit/tab_panels.js"),
                     {{"CAPTION_SUCCESSES", ScriptString(shell::UiText(context.traits.successesCaption))},
                      {"CAPTION_ATTEMPTS", ScriptString(shell::UiText(QStringLiteral("Intentos")))},
                      {"CAPTION_SCORE", ScriptString(shell::UiText(QStringLiteral("Puntos")))}})
                     .chopped(1);
    }

    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // The OK key piece is nested under the check button, so okKeyChecks has no effect on a page
    // without that button.
    lines += TextLines(FillTemplate(
        QStringLiteral(":/pagekit/plexonTab.js"),
        {{"PAINT_OK_CALL",
          context.traits.paintOkOnStart ? QStringLiteral("paintOk();") : QString()},
         {"CHECK_BUTTON_HANDLERS",
          checkButton ? FillTemplate(QStringLiteral(":/pagekit/tab_check_button.js"),
                                     {{"CHECK_NAME", ScriptString(shell::UiText(QStringLiteral("BotonComprobar")))}})
                                .chopped(1) +
                            (context.traits.okKeyChecks
                                 ? AssetText(QStringLiteral(":/pagekit/tab_ok_key.js")).chopped(1)
                                 : QString())
                      : QString()},
         {"STATEMENT_SOUND_HANDLERS", sound},
         {"PAINT_OK_FUNCTIONS",
          checkButton ? AssetText(QStringLiteral(":/pagekit/tab_paint_ok.js")) : QString()},
         {"CAPTION_TIME", ScriptString(shell::UiText(QStringLiteral("Tempo")))},
         {"CELL_NAME", ScriptString(shell::UiText(QStringLiteral("NomeCelda")))},
         {"OTHER_PANELS", panels}}));
    // Every page that deals what a learner puts in order or matches deals it with this one routine.
    lines += TextLines(AssetText(QStringLiteral(":/pagekit/mixed_order.js")));
    if (context.traits.tabHelpers) {
        lines += CanvasDrawScript();
        lines += MessageScript(form, context.mode, context.traits);
    }
    return lines;
}

void WriteTabScript(const PageContext &context)
{
    // The folder and the file name are joined as they stand, so context.folder must already end
    // with "/".
    WriteLines(context.folder + QStringLiteral("plexonTab.js"), TabScriptLines(context));
}

} // namespace pagekit
