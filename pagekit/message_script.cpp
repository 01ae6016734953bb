/*
 * Puts together the script that shows a page's feedback messages, from templates filled with the
 * form's settings and the type's traits. The font size is checked first, so a bad one stops the
 * work before any line is built. The message code comes first, then the start button's code if
 * wanted, the colours and the package call.
 */
#include "message_script.h"

#include "formkit/form.h"
#include "formkit/guard.h"

namespace pagekit {

namespace {

struct AudioBranch
{
    const char *type;
    const char *element;
    const char *mp3Field;
    const char *oggField;
};

// Ties each message type to its sound. The type is the word the script compares with typeMessage,
// the element is the id of the page's audio element, and the two fields are those
// MessageMediaFields lists for copying, so an entry changed here has to change there as well.
constexpr AudioBranch audioBranches[] = {
    {"Ok", "audioFelicitacion", "felicitacionAudioMP3", "felicitacionAudioOgg"},
    {"Time", "audioTempo", "tempoAudioMP3", "tempoAudioOgg"},
    {"Error", "audioErro", "erroAudioMP3", "erroAudioOgg"},
    {"Attempts", "audioIntentos", "IntentosAudioMP3", "intentosAudioOgg"},
};

// Empty for a page without messages of its own (the free Blockly page): its
// script then names the font alone.
QString MessageFontSize(const formkit::Form &form)
{
    if (!form.findComponent(QStringLiteral("tamaMensaxe")))
        return {};
    // Blanks around the number are accepted and leading zeros disappear, so " 014 " gives 14. An
    // empty field or "14px" throws, while zero and negative numbers pass.
    const QString text = FieldText(form, QStringLiteral("tamaMensaxe")).trimmed();
    bool ok = false;
    const int size = text.toInt(&ok);
    if (!ok)
        throw formkit::Error(QStringLiteral("Message size is not a whole number: ") + text);
    return QString::number(size);
}

} // namespace

QStringList MessageScript(const formkit::Form &form, PublishMode mode, const PageTraits &traits)
{
    const QString fontSize = MessageFontSize(form);

    QString audio;
    for (const AudioBranch &branch : audioBranches) {
        const QString type = QString::fromLatin1(branch.type);
        if (!traits.messageSounds.contains(type))
            continue;
        // One format is enough: with only tempoAudioOgg set, Time still gets its branch for
        // audioTempo. With both fields empty the branch is left out, as there is no sound to play.
        if (FieldText(form, QString::fromLatin1(branch.mp3Field)).isEmpty() &&
            FieldText(form, QString::fromLatin1(branch.oggField)).isEmpty())
            continue;
        audio += QStringLiteral(" if (typeMessage == '%1') { "
                                "playPageSound(document.getElementById('%2')); }")
                     .arg(type, QString::fromLatin1(branch.element));
    }

    // An option that is off fills its placeholder with an empty string, so one template serves the
    // different page types. The optional parts that begin with a line break start a new script
    // line. The Next message takes the border of a correct answer and clears url and target, so no
    // link from another message is carried along.
    QStringList lines =
        TextLines(FillTemplate(QStringLiteral(":/pagekit/message_script.js"),
                               {{"OK_EXTRA", traits.okKeyExtra},
                                {"BACK_ACT_REDRAW", traits.backActRedraws
                                                        ? QStringLiteral("paintBack(); ")
                                                        : QString()},
                                {"BACK_ACT_AFTER", traits.backActAfter},
                                {"MESSAGE_FONT_SIZE", fontSize},
                                {"AUDIO_BRANCHES", audio},
                                {"NEXT_TEXT",
                                 traits.nextMessage
                                     ? QStringLiteral("\n  if (typeMessage == 'Next') { text = "
                                                      "messageNext; url = ''; target = ''; border = "
                                                      "borderOk; }")
                                     : QString()},
                                {"NEXT_BACK",
                                 traits.nextMessage
                                     ? QStringLiteral("\n  if (typeMessage == 'Next') { "
                                                      "backAct(timeOnMessage, oldTypeGame); }")
                                     : QString()},
                                {"MESSAGE_LAYER", QString::number(traits.messageLayer)},
                                {"MESSAGE_CLEAR_OF", traits.messageClearOf},
                                {"SEND_MOODLE", mode == shell::PublishMode::Moodle
                                                    ? QStringLiteral("\n  sendMoodle(typeMessage);")
                                                    : QString()}}));

    // Only pages with this box ticked get the start button's code. It takes the same font size as
    // the messages, so one setting changes both.
    if (FieldChecked(form, QStringLiteral("EComenzar"))) {
        lines += TextLines(FillTemplate(QStringLiteral(":/pagekit/paint_button_time.js"),
                                        {{"MESSAGE_FONT_SIZE", fontSize},
                                         {"START_AFTER", traits.startAfter}}));
    }

    // A type's own colour script takes the place of the common one entirely, and colourExtra is
    // then not called. In the other case colourExtra may be unset, which leaves the placeholder
    // empty.
    if (!traits.ownColourScript.isEmpty()) {
        lines += TextLines(AssetText(traits.ownColourScript));
    } else {
        const QString extra = traits.colourExtra ? traits.colourExtra(form) : QString();
        lines +=
            TextLines(FillTemplate(QStringLiteral(":/pagekit/css_colors.js"), {{"EXTRA", extra}}));
    }
    // Any page may be shown in a package; this is how it calls the package page.
    lines += TextLines(AssetText(QStringLiteral(":/pagekit/package_call.js")));
    return lines;
}

} // namespace pagekit
