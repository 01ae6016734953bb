/*
 * Turns a type code into the controls, saving and page parts that six calculation and chart
 * editors share. Each type has a static options row, which ControlsFor looks up and
 * BuildCalculationControls applies to a form before a few adjustments by code. CalculationPageType
 * makes a similar lookup in pageRows for publishing, and the stylesheet and script functions fill
 * template fields from the form. The tables stay constant, so what varies comes in with the form,
 * the context and the field table. An unknown code gives null from ControlsFor and a
 * formkit::Error from the functions that build, save or describe a page.
 */
#include "calculation_common.h"

#include "activities/common/sound_project.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QSpinBox>
#include <algorithm>

namespace activities::calculation {

namespace {

// This list and the next are constructed during static initialisation, while the option rows are
// built when their function is first called. That first call must come after this file's statics
// exist, or the rows would read lists not yet constructed.
const QStringList gradientTrio = {QStringLiteral("Ima_degradadoNon"),
                                  QStringLiteral("Ima_degradadoLineal"),
                                  QStringLiteral("Ima_degradadoRadial")};
const QStringList shadowTrio = {QStringLiteral("sombra01"), QStringLiteral("sombraIn1"),
                                QStringLiteral("sombraOut1")};

// The time-out choice of the two types that cannot show a solution.
const shell::SharedControlOptions::OwnControl twoWayTimeOut = {
    QStringLiteral("PanelOpcionTempo"), QStringLiteral("PanelTempo2"),
    QStringLiteral("Ao rematar o tempo|Non contin\u00faa|Volver a empezar")};

// Plain C strings make the table constant data that needs no construction at start-up;
// CalculationPageType converts them to QString on each call.
struct PageRow
{
    // Compared whole and case-sensitively, so "numgra" finds no row.
    const char *code;
    const char *stem;
    const char *previewPrefix;
    const char *marker;
};

// The columns cannot be computed from the code: TARTAS has the stem Pies but the preview prefix
// inTartas. The CALCULADORA marker is written a second time in the type descriptor in
// calculadora_type.cpp, with the same text.
const PageRow pageRows[] = {
    {"NUMGRA", "numGra", "innumGra", "<!--PlexonnumGra-->"},
    {"PUZNUM", "puzNum", "inpuzNum", "<!--PlexonpuzNum-->"},
    {"CALCULADORA", "Calculadora", "inCalculadora", "<!--PlexonCalculadora-->"},
    {"ESQUEMAS", "Esquema", "inEsquema", "<!--PlexonEsquema-->"},
    {"TARTAS", "Pies", "inTartas", "<!--PlexonTartas-->"},
    {"LINEAS", "Lineas", "inLineas", "<!--PlexonLineas-->"},
};

} // namespace

// The row is a function-local static, built once on the first call and returned by reference from
// then on. Options that are not named keep the defaults of ActivityEditorOptions. The five
// functions after this one work the same way.
const ActivityEditorOptions &NumberCrosswordControls()
{
    static const ActivityEditorOptions options{
        .typeCode = "NUMGRA",
        .titleLabel = "CruciNum",
        .descriptionLabel = "Sel1",
        .timeBonus = false,
        .gradients = gradientTrio,
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
    };
    return options;
}

const ActivityEditorOptions &NumberPuzzleControls()
{
    static const ActivityEditorOptions options{
        .typeCode = "PUZNUM",
        .titleLabel = "PuzNum",
        .descriptionLabel = "Sel1",
        .ownControls = {twoWayTimeOut},
    };
    return options;
}

const ActivityEditorOptions &CalculatorControls()
{
    static const ActivityEditorOptions options{
        .typeCode = "CALCULADORA",
        .titleLabel = "Calculadora",
        .descriptionLabel = "Sel1",
        .gradients = gradientTrio,
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
        .ownControls = {twoWayTimeOut},
        .buttonGroups = {{shadowTrio, QStringLiteral("sombraIn1")}},
    };
    return options;
}

const ActivityEditorOptions &ConceptSchemeControls()
{
    // Each group pairs its button names with one name from the same list, sombraOut1 in the first
    // and aliActCenter in the second. The calculator has the same shadow trio but names sombraIn1,
    // so the choice belongs to the type and not to the trio.
    static const ActivityEditorOptions options{
        .typeCode = "ESQUEMAS",
        .titleLabel = "MEsquemas",
        .descriptionLabel = "Sel1",
        .buttonGroups = {{shadowTrio, QStringLiteral("sombraOut1")},
                         {{QStringLiteral("aliActXus"), QStringLiteral("aliActLeft"),
                           QStringLiteral("aliActCenter"), QStringLiteral("aliActRight")},
                          QStringLiteral("aliActCenter")}},
    };
    return options;
}

const ActivityEditorOptions &PieChartControls()
{
    static const ActivityEditorOptions options{
        .typeCode = "TARTAS",
        .titleLabel = "Circulares",
        .descriptionLabel = "Sel1",
        .timeBonus = false,
        .ownControls = {{QStringLiteral("Destino"), QStringLiteral("Destino1"),
                         QStringLiteral("Destino")}},
    };
    return options;
}

const ActivityEditorOptions &LineChartControls()
{
    static const ActivityEditorOptions options{
        .typeCode = "LINEAS",
        .titleLabel = "LB",
        .descriptionLabel = "Sel1",
        .ownFontField = "FonteTitulo",
    };
    return options;
}

const ActivityEditorOptions *ControlsFor(const QString &typeCode)
{
    // Setting up this list calls all six functions, so the first lookup builds every row. The
    // pointer returned refers to a static object and must not be deleted.
    for (const ActivityEditorOptions *options :
         {&NumberCrosswordControls(), &NumberPuzzleControls(), &CalculatorControls(),
          &ConceptSchemeControls(), &PieChartControls(), &LineChartControls()})
        if (typeCode == QLatin1String(options->typeCode))
            return options;
    return nullptr;
}

void BuildCalculationControls(formkit::Form &form, const QString &typeCode)
{
    const ActivityEditorOptions *options = ControlsFor(typeCode);
    // Refusing the code before any control is created leaves the form untouched when this throws.
    if (!options)
        throw formkit::Error(QStringLiteral("Unknown activity type ") + typeCode);
    BuildActivityControls(form, *options);
    const bool calculator = typeCode == QLatin1String("CALCULADORA");
    // The crossword and the calculator write their messages smaller.
    if (auto *size = form.find<QSpinBox>(QStringLiteral("tamaMensaxe")))
        size->setValue(calculator || typeCode == QLatin1String("NUMGRA") ? 10 : 14);
    // The calculator's page has one fixed look: its corner buttons choose nothing.
    if (calculator)
        for (const char *name : {"esquinaRecta", "esquinaCurva"})
            if (auto *button = form.find<formkit::SpeedButton>(QString::fromLatin1(name))) {
                button->setFlat(true);
                // The null slot cuts every connection from this signal to the form's handler
                // object. Only connections that already exist can be cut, so this has to follow
                // BuildActivityControls.
                QObject::disconnect(button, &QToolButton::clicked, HandlersOf(form), nullptr);
            }
}

// Works from the registered type descriptor and not from the rows above, so the type must already
// be registered with the shell. For CALCULADORA the descriptor supplies the media key
// calculadoraSon.
void SaveProjectMedia(formkit::Form &form, const QString &typeCode, const QString &saveAs)
{
    const shell::TypeDescriptor *type = shell::FindActivityType(typeCode);
    if (!type)
        throw formkit::Error(QStringLiteral("Unknown activity type ") + typeCode);
    // Everything else travels as component values; only the sounds are media.
    SaveProjectWithSounds(form, QString::fromLatin1(type->mediaKeys), saveAs);
}

// Copies the matching row into a fresh PageType and then sets the traits that depend on the code,
// so a caller can add its writers to the result without affecting another type.
pagekit::PageType CalculationPageType(const QString &typeCode)
{
    for (const PageRow &row : pageRows) {
        if (typeCode != QLatin1String(row.code))
            continue;
        pagekit::PageType type;
        type.stem = QString::fromLatin1(row.stem);
        type.previewPrefix = QString::fromLatin1(row.previewPrefix);
        type.marker = QString::fromLatin1(row.marker);
        type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                           QStringLiteral("chivataFontEnunciado")};
        const QString code = typeCode;
        if (code == QLatin1String("PUZNUM")) {
            // The puzzle checks each operation as it is built: no OK button.
            type.traits.checkButton = [](const formkit::Form &) { return false; };
            type.traits.paintOkOnStart = false;
        } else if (code == QLatin1String("CALCULADORA")) {
            // The calculator's own keys judge; its page has no OK button to paint.
            type.traits.paintOkOnStart = false;
        } else {
            // Reached by NUMGRA, ESQUEMAS, TARTAS and LINEAS. A row added to pageRows lands here
            // too unless it gets a branch of its own.
            type.traits.okKeyChecks = true;
        }
        // The number crossword's results stay in sight under its messages.
        if (code == QLatin1String("NUMGRA"))
            type.traits.messageClearOf = QStringLiteral("#tableNG");
        return type;
    }
    throw formkit::Error(QStringLiteral("Unknown activity type ") + typeCode);
}

// The table comes in by value, so the caller must use the one returned. QHash::insert replaces an
// existing key, so the shared entries win over entries of the same name that the type has set.
QHash<QString, QString> CalculationCssFields(const formkit::Form &form, const QString &r,
                                             QHash<QString, QString> typeFields)
{
    typeFields.insert(
        QStringLiteral("CSS_OPENING"),
        pagekit::PageCssOpening(form,
                                {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                                 {pagekit::FieldText(form, QStringLiteral("FonteActividade")),
                                  QStringLiteral("fontActi")},
                                 {pagekit::FieldText(form, QStringLiteral("FonteMensaxes")),
                                  QStringLiteral("fontMens")}},
                                r, pagekit::StatementSize(form)));
    typeFields.insert(QStringLiteral("SCOREBOARD_RULE"),
                      pagekit::ScoreboardRule(form, r, QStringLiteral("\n")));
    typeFields.insert(QStringLiteral("AREA_BORDER"), pagekit::AreaBorder(form, r));
    typeFields.insert(QStringLiteral("AREA_SHADOW"), pagekit::AreaShadow(form));
    typeFields.insert(QStringLiteral("CSS_CLOSING"), pagekit::PageCssClosing(form));
    return typeFields;
}

QStringList CalculationGameScript(const pagekit::PageContext &context, const QString &packagePath,
                                  const QString &asset, QHash<QString, QString> typeFields,
                                  const QStringList &after)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    typeFields.insert(QStringLiteral("STATEMENT_SOUND"), pagekit::BoolText(sound));
    // Without a statement sound this is false even when audioEnter is checked, so the page never
    // gets ENTER_SOUND true together with STATEMENT_SOUND false.
    typeFields.insert(
        QStringLiteral("ENTER_SOUND"),
        pagekit::BoolText(sound && pagekit::FieldChecked(form, QStringLiteral("audioEnter"))));
    // The same flag fills the template and decides below whether the report is appended, so the
    // two agree.
    typeFields.insert(QStringLiteral("MOODLE"), pagekit::BoolText(moodle));
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(asset, typeFields));
    lines += after;
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

// Read from a Qt resource and returned as separate lines, the form CalculationGameScript accepts
// for the lines after its template.
QStringList TokenEvaluatorScript()
{
    return pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/calculation/calculation_tokens.js")));
}

} // namespace activities::calculation
