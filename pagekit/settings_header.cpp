/*
 * Fills the settings script template with values from the editor's form and from the
 * SettingsHeader a page type supplies. Small helpers turn form fields into text fit for a script:
 * whole numbers, quoted strings, list positions and link targets. The number helper turns bad
 * input into 0, whereas ScormPassScore throws; SettingsHeaderLines calls it while collecting the
 * values, so a refusal yields no lines at all.
 */
#include "settings_header.h"

#include "formkit/guard.h"
#include "page_frame.h"
#include "publish_target.h"
#include "shell/language.h"
#include "shell/product.h"

namespace pagekit {

namespace {

QString quoted(const QString &text)
{
    // ScriptString works on the text alone and the quotes go on afterwards, so they stay the
    // delimiters of the script string.
    return QLatin1Char('"') + ScriptString(text) + QLatin1Char('"');
}

} // namespace

int ScormPassScore(const formkit::Form &form)
{
    const QString text = FieldText(form, QStringLiteral("SCORMB_puntuacion")).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    // An empty field fails the conversion just as "7.5" or "abc" does, while " 50 " has been
    // trimmed and gives 50. Zero and negative whole numbers are accepted.
    if (!ok)
        throw FieldRefusal(shell::UiText(QStringLiteral("EscribaDatos")) +
                               QStringLiteral(": SCORM ") + text,
                           QStringLiteral("SCORMB_puntuacion"));
    return value;
}

QString LinkTarget(const formkit::Form &form, const QString &combo)
{
    // A negative index ends in "_blank", as item 0 does.
    const int index = FieldIndex(form, combo);
    return index == 1 ? QStringLiteral("_self")
                      : index == 2 ? QStringLiteral("_parent") : QStringLiteral("_blank");
}

namespace {

// The timing lines with the time limit and the three panels set to false.
QString panelsOff(QString timing)
{
    // The search is for the exact text "var tiTime=true;" and its like, so it depends on how
    // TimingSettings spells its lines: change one and the other must follow. A flag already false
    // is not matched and stays as it is.
    for (const char *flag : {"tiTime", "tiSuccesses", "tiAttempts", "tiScore"})
        timing.replace(QStringLiteral("var %1=true;").arg(QLatin1String(flag)),
                       QStringLiteral("var %1=false;").arg(QLatin1String(flag)));
    return timing;
}

} // namespace

int ScoreMax(const formkit::Form &form, const SettingsHeader &header)
{
    const int points = SpinValue(form, "acertosPuntos");
    // With 10 points and successesMax 5, EachSuccess gives 50 and Once gives 10.
    return header.scoring == SettingsHeader::Scoring::Once ? points : points * header.successesMax;
}

QStringList SettingsHeaderLines(const formkit::Form &form, const SettingsHeader &header)
{
    auto text = [&form](const char *name) { return FieldText(form, QString::fromLatin1(name)); };
    auto number = [&form](const char *name) {
        // toInt gives 0 for text that is no whole number or does not fit an int, so the script
        // gets a number whatever was typed. Converting back also drops leading zeros: "010" is
        // written as 10, where JavaScript could read 010 as octal 8.
        return QString::number(FieldText(form, QString::fromLatin1(name)).trimmed().toInt());
    };
    auto index = [&form](const char *name) {
        // A negative index is raised to 0, so the script receives the first position instead.
        return QString::number(std::max(0, FieldIndex(form, QString::fromLatin1(name))));
    };
    auto target = [&form](const char *combo) {
        return LinkTarget(form, QString::fromLatin1(combo));
    };
    QString fonts;
    // Both values go into one arg call, which fills the two places in a single pass, so a "%1"
    // inside a font family would not be taken for a placeholder. Each declaration ends its own
    // line; with no fonts the text stays empty.
    for (const SettingsHeader::Font &font : header.fonts)
        fonts += QStringLiteral("var %1=%2;\n")
                     .arg(font.variable, quoted(FontFamily(font.font, font.webFamily)));
    // A timeBonus set by the type wins over the editor's field even when it is 0, because the
    // optional is tested and not its value. The pass score is read whatever the publishing mode,
    // so a bad one stops a page that is not a SCORM package too.
    return TextLines(FillTemplate(
        QStringLiteral(":/pagekit/settings_header.js"),
        {{"CREDIT", shell::CreditLine},
         {"TIME", number("tempoInicial")},
         {"BONUS",
          header.timeBonus ? QString::number(*header.timeBonus) : number("tempoBonificacion")},
         {"SUCCESSES_MAX", QString::number(header.successesMax)},
         {"MAX_ATTEMPTS", number("MaxIntentos")},
         {"SCORE_MAX", QString::number(ScoreMax(form, header))},
         {"POINTS", number("acertosPuntos")},
         {"PENALTY", number("quitaPun")},
         {"TIMING", header.panels ? TimingSettings(form, header.timeOutField, header.typeGame)
                                  : panelsOff(TimingSettings(form, header.timeOutField,
                                                             header.typeGame))},
         {"START_TIME_EXTRA", header.startTimeExtra},
         {"COLOR_BACK", ButtonColor(form, QStringLiteral("FondoMostra"))},
         {"COLOR_BUTTON", ButtonColor(form, QStringLiteral("botonMostra"))},
         {"COLOR_TEXT", ButtonColor(form, QStringLiteral("FonteMostra"))},
         {"COLOR_SELECTION", ButtonColor(form, QStringLiteral("SeleccionMostra"))},
         {"SCO_OK", index("FacerSiFeita")},
         {"SCO_WRONG", index("FacerSiErro")},
         {"SCO_OK_DO", index("SCORMBen_ptos")},
         {"SCO_WRONG_DO", index("SCORMMal_ptos")},
         {"SCO_MESSAGE", quoted(text("scoMensaxe"))},
         {"SCO_POINTS", QString::number(ScormPassScore(form))},
         {"FONTS", fonts},
         {"MESSAGE_SECONDS", number("TempoMensaxe")},
         {"MESSAGE_OK", quoted(text("MensaxeFelicitacion"))},
         {"MESSAGE_TIME", quoted(text("MensaxeTempo"))},
         {"MESSAGE_ERROR", quoted(text("MErro_1"))},
         {"MESSAGE_ERROR_G", header.generalError ? QStringLiteral(" messageErrorG=") +
                                                       quoted(text("MErro_1")) + QLatin1Char(';')
                                                 : QString()},
         {"MESSAGE_ATTEMPTS", quoted(text("MensaxeIntentos"))},
         {"URL_OK", quoted(text("URLFelicitacion"))},
         {"URL_TIME", quoted(text("URLTempo"))},
         {"URL_ERROR", quoted(text("URLErro"))},
         {"URL_ATTEMPTS", quoted(text("URLIntentos"))},
         {"TARGET_OK", target("ComboFelicitacion")},
         {"TARGET_TIME", target("ComboTempo")},
         {"TARGET_ATTEMPTS", target("ComboIntentos")},
         {"TARGET_ERROR", target("ComboErro")},
         {"BORDER_OK", PenColor(form, QStringLiteral("bordeFeli"))},
         {"BORDER_TIME", PenColor(form, QStringLiteral("bordeTempo"))},
         {"BORDER_ERROR", PenColor(form, QStringLiteral("bordeErro"))},
         {"BORDER_ATTEMPTS", PenColor(form, QStringLiteral("bordeIntentos"))}}));
}

} // namespace pagekit
