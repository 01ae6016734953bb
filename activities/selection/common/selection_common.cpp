/*
 * Supplies the selection editors with their option tables, and their dialogs and pages with word
 * cutting and CSS choices. A table function hands out a reference to one constant object, built on
 * the first call and shared by later callers. The text helpers depend only on the string passed
 * in. The style helpers read the form's controls at the moment of the call and keep nothing, so a
 * caller has to ask again after the author changes a control.
 */
#include "selection_common.h"

#include "formkit/form.h"
#include "pagekit/page_text.h"

namespace activities::selection {

namespace {

// WordShadow looks up sombra0 and sombraIn by these same names, so a rename must be made in both
// places. Two tables below read this list when first asked for, so that first call must not come
// from another file's static initialiser, which may run before this list is built.
const QStringList shadowTrio = {QStringLiteral("sombra0"), QStringLiteral("sombraIn"),
                                QStringLiteral("sombraOut")};

} // namespace

const ActivityEditorOptions &CorrectWordsControls()
{
    static const ActivityEditorOptions options{
        .typeCode = "CORRPAL",
        .titleLabel = "PalCorr",
        .descriptionLabel = "Sel1",
        .timeBonus = false,
        .buttonGroups = {{shadowTrio, QStringLiteral("sombraIn")}},
    };
    return options;
}

const ActivityEditorOptions &SelectWordsControls()
{
    static const ActivityEditorOptions options{
        .typeCode = "SELPAL",
        .titleLabel = "SelPal",
        .descriptionLabel = "Sel1",
        .timeBonus = false,
        .buttonGroups = {{shadowTrio, QStringLiteral("sombraIn")}},
    };
    return options;
}

const ActivityEditorOptions &MazeControls()
{
    // Its second rounded-corner button chooses the main pair, as the first does.
    static const ActivityEditorOptions options{
        .typeCode = "LABERINTO",
        .titleLabel = "Laberinto",
        .descriptionLabel = "Sel1",
        .timeBonus = false,
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
    };
    return options;
}

const ActivityEditorOptions &InteractivePictureControls()
{
    static const ActivityEditorOptions options{
        .typeCode = "PAINTER",
        .titleLabel = "PaInter",
        .descriptionLabel = "Sel1",
        .fontButtons = {{QStringLiteral("SpeedButton26"), QStringLiteral("FonteAxuda")}},
        .buttonGroups = {{{QStringLiteral("sombra01"), QStringLiteral("sombraIn1"),
                           QStringLiteral("sombraOut1")},
                          QStringLiteral("sombra01")},
                         {{QStringLiteral("esquinaRecta1"), QStringLiteral("esquinaCurva1")},
                          QStringLiteral("esquinaCurva1")}},
    };
    return options;
}

const ActivityEditorOptions &ImagesAndSoundsControls()
{
    static const ActivityEditorOptions options{
        .typeCode = "SELIMA",
        .titleLabel = "imaxesSon",
        .descriptionLabel = "Sel1",
        .ownFontField = "FontePregunta",
        .fontButtons = {{QStringLiteral("SpeedButton24"), QStringLiteral("FonteInfo")}},
    };
    return options;
}

QStringList WordsAtBlanks(const QString &text)
{
    // Example: "O can,  come\r\nben" gives "O", "can,", "come", "ben". The second blank and the
    // line feed find an empty word and add nothing. A tab is no separator and stays inside its
    // word.
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no separator after it, so it is added here; without this "O can" would
    // give only "O".
    if (!word.isEmpty())
        words << word;
    return words;
}

bool HasLineBreakWord(const QString &text)
{
    // Whole words are compared: "a ~ b" is true, while "a~b" is false because its tilde is part of
    // a longer word.
    return WordsAtBlanks(text).contains(QStringLiteral("~"));
}

QString ChosenBorderStyle(const formkit::Form &form)
{
    static const QStringList styles = {QStringLiteral("dashed"), QStringLiteral("dotted"),
                                       QStringLiteral("double"), QStringLiteral("groove"),
                                       QStringLiteral("none"),   QStringLiteral("ridge"),
                                       QStringLiteral("solid")};
    // Blanks around the text are dropped, but case counts: " solid " gives "solid", "Solid" gives
    // "double".
    const QString text = pagekit::FieldText(form, QStringLiteral("borderSele")).trimmed();
    return styles.contains(text) ? text : QStringLiteral("double");
}

QString IdleBorderStyle(const formkit::Form &form)
{
    const QString style = ChosenBorderStyle(form);
    return style == QLatin1String("groove") || style == QLatin1String("ridge")
               ? QStringLiteral("solid")
               : style;
}

QString WordShadow(const formkit::Form &form)
{
    // sombra0 is asked first, so it wins over the others. sombraOut is never read: with neither
    // sombra0 nor sombraIn down, the outer shadow is the result.
    if (pagekit::ButtonDown(form, "sombra0"))
        return QString();
    return pagekit::ButtonDown(form, "sombraIn")
               ? QStringLiteral("box-shadow: inset 4px 4px 4px rgba(50, 50, 50, 0.5);")
               : QStringLiteral("box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
}

} // namespace activities::selection
