#include "panel_page.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "panel_editor.h"
#include "panel_points.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>

namespace activities::panel {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;

const QString Marker = QStringLiteral("<!--PlexonPanel-->");

QString asset(const char *name)
{
    return QStringLiteral(":/panel/") + QLatin1String(name);
}

const formkit::StringGrid *grid(const formkit::Form &form, const char *name)
{
    return form.find<formkit::StringGrid>(QString::fromLatin1(name));
}

QString cell(const formkit::Form &form, const char *name, int column, int row)
{
    const formkit::StringGrid *found = grid(form, name);
    return found ? found->cell(column, row) : QString();
}

QString colourOf(const formkit::Form &form, const char *name)
{
    return pagekit::ButtonColor(form, QString::fromLatin1(name));
}

QString comboText(const formkit::Form &form, const char *name)
{
    auto *combo = form.find<QComboBox>(QString::fromLatin1(name));
    return combo && combo->currentIndex() >= 0 ? formkit::ChosenValue(*combo) : QStringLiteral("solid");
}

bool checkButton(const formkit::Form &form)
{
    return PlayOf(form) != Play::Click;
}

bool typing(Play play)
{
    return play == Play::TypeOnPoint || play == Play::TypeAndLink;
}

// "0.v" for a transparency of v tenths, "1" for ten.
QString alpha(int tenths)
{
    return tenths >= 10 ? QStringLiteral("1") : QStringLiteral("0.%1").arg(std::max(0, tenths));
}

QString alignment(const formkit::Form &form)
{
    if (pagekit::ButtonDown(form, "aliLeft"))
        return QStringLiteral("text-align: left;");
    if (pagekit::ButtonDown(form, "aliCenter"))
        return QStringLiteral("text-align: center;");
    if (pagekit::ButtonDown(form, "aliRight"))
        return QStringLiteral("text-align: right;");
    return {};
}

QString radii(const QString &radius)
{
    return pagekit::BorderRadii(radius);
}

// One of the three looks of the page's boxes: a gradient of c1 and c2, or
// the plain colour with its transparency, then its border and shadow.
struct Look
{
    const char *plain;
    const char *linear;
    const char *radial;
    const char *colour1;
    const char *colour2;
    const char *plainColour;
    const char *transparency;
    const char *borderWidth;
    const char *borderStyle;
    const char *borderColour;
    const char *radius;
    const char *shadow;
    QString shadowText;
    bool important = false;
    bool pointer = false;
};

QString background(const formkit::Form &form, const Look &look)
{
    const QString c1 = colourOf(form, look.colour1);
    const QString c2 = colourOf(form, look.colour2);
    if (pagekit::ButtonDown(form, look.radial))
        return QStringLiteral("radial-gradient(ellipse at center center,%1,%2);").arg(c1, c2);
    if (pagekit::ButtonDown(form, look.linear))
        return QStringLiteral("linear-gradient(%1,%2);").arg(c1, c2);
    return QStringLiteral("rgba(%1, %2)%3;")
        .arg(pagekit::RgbText(colourOf(form, look.plainColour)),
             alpha(pagekit::SpinValue(form, look.transparency)),
             look.important ? QStringLiteral(" !important") : QString());
}

QString lookRule(const formkit::Form &form, const Look &look)
{
    QString rule = QStringLiteral("background:") + background(form, look);
    if (look.pointer)
        rule += QStringLiteral("cursor:pointer;");
    rule += QStringLiteral("border-width: %1px; border-style: %2; border-color: %3;")
                .arg(pagekit::SpinValue(form, look.borderWidth))
                .arg(comboText(form, look.borderStyle), colourOf(form, look.borderColour));
    rule += QStringLiteral("border-radius: %1px; padding-left: 5px; padding-right: 5px; color: %2;")
                .arg(pagekit::SpinValue(form, look.radius))
                .arg(colourOf(form, "CorFonteItems"));
    if (FieldChecked(form, QString::fromLatin1(look.shadow)))
        rule += look.shadowText;
    return rule;
}

const QString Shadow3 = QStringLiteral("box-shadow:3px 3px 3px rgba(50, 50, 50, 0.75);");

Look targetLook()
{
    return {"Ima_degradadoNonDestino",
            "Ima_degradadoLinealDestino",
            "Ima_degradadoRadialDestino",
            "CorDestino1",
            "CorDestino2",
            "CorDestino1",
            "TransparenciaDestino",
            "anchoBordeDestino",
            "tipoBordeDestino",
            "borderColorDestino",
            "radDestino",
            "SombraDestino",
            QStringLiteral("box-shadow:inset 3px 3px 3px rgba(50, 50, 50, 0.75);")};
}

Look droppedLook()
{
    return {"Ima_degradadoNon",
            "Ima_degradadoLineal",
            "Ima_degradadoRadial",
            "CorIni1",
            "CorIni2",
            "CorFin1",
            "TransparenciaOk",
            "anchoBorde",
            "tipoBorde",
            "borderColor",
            "radIni",
            "Sombra",
            Shadow3};
}

Look rightLook(bool pointer)
{
    Look look{"Ima_degradadoNonFin",
              "Ima_degradadoLinealFin",
              "Ima_degradadoRadialFin",
              "CorFin1",
              "CorFin2",
              "CorFin1",
              "TransparenciaOk",
              "anchoBordeFin",
              "tipoBordeFin",
              "borderColorFin",
              "radFin",
              "SombraOk",
              Shadow3};
    look.important = true;
    look.pointer = pointer;
    return look;
}

int textColumnLeft(const formkit::Form &form)
{
    return pagekit::SpinValue(form, "anchoIma") + 15;
}

QString pictureName(const formkit::Form &form)
{
    return shell::FileNamePart(FieldText(form, QStringLiteral("LGrafico")));
}

QString pictureText(const formkit::Form &form)
{
    auto *memo = form.find<QPlainTextEdit>(QStringLiteral("TxtAlt"));
    return memo ? shell::RemoveLineBreaks(memo->toPlainText()) : QString();
}

// The picture at the size the points were placed on.
QSize publishedSize(const formkit::Form &form)
{
    const QSize working = WorkingSizeOf(form);
    return working.isValid()
               ? working
               : QSize(pagekit::SpinValue(form, "anchoIma"), pagekit::SpinValue(form, "altoIma"));
}

void copyPicture(const formkit::Form &form, const QString &mediaFolder)
{
    const QString picture = FieldText(form, QStringLiteral("LGrafico"));
    if (picture.isEmpty())
        return;
    const QSize size = publishedSize(form);
    shell::FitPicturesInto(
        {{picture, mediaFolder + pictureName(form), size.width(), size.height()}});
}

QString quotedList(const QStringList &texts)
{
    QStringList quoted;
    for (const QString &text : texts)
        quoted << QLatin1Char('"') + pagekit::ScriptString(text) + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

} // namespace

Play PlayOf(const formkit::Form &form)
{
    switch (pagekit::FieldIndex(form, QStringLiteral("PanelMetodo"))) {
    case 1:
        return Play::TypeOnPoint;
    case 2:
        return Play::TypeAndLink;
    default:
        break;
    }
    auto *drag = form.find<QRadioButton>(QStringLiteral("Arrastrando"));
    return drag && drag->isChecked() ? Play::Drag : Play::Click;
}

pagekit::PageType PageType(const formkit::Form &form)
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Panel");
    type.marker = Marker;
    type.traits.checkButton = checkButton;
    type.traits.paintOkOnStart = checkButton(form);
    type.traits.okKeyChecks = true;
    type.traits.backActRedraws = false;
    type.traits.colourExtra = [](const formkit::Form &) {
        return QStringLiteral("\n  panelColours();");
    };
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.prepare = [](formkit::Form &editor) {
        if (auto *text = editor.find<QPlainTextEdit>(QStringLiteral("TxtAlt")))
            text->setPlainText(shell::RemoveLineBreaks(text->toPlainText()));
    };
    type.contentField = QStringLiteral("PanelPuntos");
    type.hasContent = [](const formkit::Form &editor) { return PointCount(editor) > 0; };
    type.checkInputs = [](const formkit::Form &editor) {
        const QString picture = FieldText(editor, QStringLiteral("LGrafico"));
        if (!picture.isEmpty())
            (void)shell::LoadPicture(picture);
    };
    type.count = PointCount;
    type.mediaStep = pagekit::MediaStep::AfterLibraries;
    type.copyItemMedia = copyPicture;
    pagekit::SetLineWriters(type, QStringLiteral("plexonPanel"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    shell::StoreStatementFont(form);
    // The points stand on the picture: without it there is nothing to place them on.
    if (FieldText(form, QStringLiteral("LGrafico")).isEmpty() &&
        mode != shell::PublishMode::Preview) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SenContido")),
                             QStringLiteral("PanelPaso1"));
        return false;
    }
    return pagekit::GeneratePages(form, PageType(form), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const Play play = PlayOf(form);
    const int n = context.count;
    const QStringList sounds = pagekit::StatementAndMessageSounds(
        form, page,
        {QStringLiteral("audioFelicitacion"), QStringLiteral("audioTempo"),
         QStringLiteral("audioIntentos"), QStringLiteral("audioErro")});
    QString area;
    if (typing(play)) {
        for (int i = 1; i <= n; ++i)
            area += QStringLiteral("<div id=\"txt%1\" class=\"txtCell\"><input type=\"text\" "
                                   "aria-label=\"Item %1\" name=\"inputTxt%1\" id=\"inputTxt%1\" "
                                   "class=\"txtCell_input\"/></div>\n")
                        .arg(i);
    } else {
        QString cells;
        for (int i = 1; i <= n; ++i)
            cells += QStringLiteral("<div id=\"txt%1\" class=\"txtCell\"><div id=\"txt%1_txt\" "
                                    "class=\"txtCell_txt\"><p>%2</p></div></div>\n")
                         .arg(i)
                         .arg(pagekit::XmlText(LabelText(cell(form, "PanelPuntos", 2, i))));
        if (play == Play::Drag) {
            area = QStringLiteral("<div id=\"start\">\n") + cells + QStringLiteral("</div>\n");
            for (int i = 1; i <= n; ++i)
                area +=
                    QStringLiteral("<div id=\"droptxt%1\" class=\"droptxtCell\"></div>\n").arg(i);
        } else {
            area = cells;
        }
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("panel_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Panel"), .marker = Marker}, sounds,
            {{"AREA", area},
             {"PICTURE_TEXT", pagekit::XmlText(pictureText(form))},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))},
             {"OK_BUTTON",
              LineIf(checkButton(form)
                         ? QStringLiteral("<div id=\"buttonOk\" tabindex=\"0\"><canvas "
                                          "id=\"buttonOkCanvas\" width=\"70\" "
                                          "height=\"70\"></canvas></div>")
                         : QString())}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const Play play = PlayOf(form);
    const int n = context.count;
    const QString r = pagekit::CornerRadiusOf(form);
    const int width = pagekit::SpinValue(form, "anchoIma");
    const int height = pagekit::SpinValue(form, "altoIma");
    const int textWidth = pagekit::SpinValue(form, "AnchoAreaTexto");
    const int textSize = pagekit::SpinValue(form, "tamaTexto");
    const bool autoWidth = typing(play) && FieldChecked(form, QStringLiteral("auto"));
    const QString align = alignment(form);
    const QString activityFont = pagekit::FontFamily(
        FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi"));
    const int scoreboard = pagekit::ScoreboardHeight(form);

    QStringList rules;
    rules << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: "
                            "0px; cursor: pointer;border-style: solid; border-width: 1px;") +
                 radii(r) + pagekit::BoxShadow + QLatin1Char('}');
    if (scoreboard)
        rules << QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                                "1px;") +
                     radii(r) + pagekit::BoxShadow +
                     QStringLiteral("height:%1px;}").arg(scoreboard);
    rules << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;}");
    rules << QStringLiteral("#plexonActCanvasAnim{z-index: 1; position: absolute;}");
    QString area = QStringLiteral("#plexonAct{width:%1px; height:%2px;position: relative; "
                                  "margin-right: 10px; padding: 5px; float: left;\n")
                       .arg(play == Play::TypeOnPoint ? width : width + textWidth + 15)
                       .arg(height);
    area += QStringLiteral("background-image: %1; background-position: left; "
                           "background-repeat: no-repeat; background-origin:content-box;")
                .arg(pagekit::MediaUrl(QStringLiteral("../media/"), pictureName(form)));
    if (FieldChecked(form, QStringLiteral("haiBorde")))
        area += QStringLiteral("border-style: solid; border-width: 1px;") + radii(r);
    if (FieldChecked(form, QStringLiteral("haiSombra")))
        area += pagekit::BoxShadow;
    rules << area + QLatin1Char('}');
    rules << QStringLiteral("#plexonAct, .txtCell{font-family:%1;}").arg(activityFont);
    rules << QStringLiteral(".txtCell{position: absolute; font-size: %1px; padding: 0px; margin: "
                            "0px; %2%3 z-index: 3; background-color: rgba(0,0,0,0); "
                            "border-radius: %4px;}")
                 .arg(textSize)
                 .arg(align, autoWidth ? QStringLiteral("width: auto;")
                                       : QStringLiteral("width: %1px;").arg(textWidth))
                 .arg(pagekit::SpinValue(form, "radIni"));
    QString text = QStringLiteral(".txtCell_txt{") +
                   radii(QString::number(pagekit::SpinValue(form, "radIni")));
    text += QStringLiteral("border-style: %1; border-width: %2px; border-color: %3; "
                           "background-color: %4; color: %5;")
                .arg(comboText(form, "tipoBorde"))
                .arg(pagekit::SpinValue(form, "anchoBorde"))
                .arg(colourOf(form, "borderColor"), colourOf(form, "CorIni1"),
                     colourOf(form, "CorFonteItems"));
    if (FieldChecked(form, QStringLiteral("Sombra")))
        text += QStringLiteral("-moz-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);"
                               "-webkit-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);"
                               "box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);");
    rules << text + QLatin1Char('}');
    rules << QStringLiteral(".txtCell p{margin: 0px; padding: 2px;}");
    rules << QStringLiteral(".txtCell_txt p{margin: 0px; padding: 2px; cursor: pointer;}");
    int top = 5;
    for (int i = 1; i <= n; ++i) {
        const QString left = cell(form, "PosPuntos", 0, i);
        const QString labelTop = cell(form, "PosPuntos", 1, i);
        switch (play) {
        case Play::Click:
            rules << QStringLiteral("#txt%1{left:%2px;}").arg(i).arg(textColumnLeft(form));
            break;
        case Play::Drag:
            rules << QStringLiteral("#droptxt%1{left:%2px; top:%3px;}").arg(i).arg(left, labelTop);
            break;
        case Play::TypeOnPoint:
            rules << QStringLiteral("#txt%1{left:%2px; top:%3px;}").arg(i).arg(left, labelTop);
            break;
        case Play::TypeAndLink:
            rules << QStringLiteral("#txt%1{left:%2px; top:%3px;}")
                         .arg(i)
                         .arg(textColumnLeft(form))
                         .arg(top);
            top += textSize + 20;
            break;
        }
    }
    if (play == Play::Drag) {
        rules << QStringLiteral(".droptxtCell{z-index: 2; border-radius: %1px; position: absolute; "
                                "width: %2px; font-size: %3px; padding: 0 !important; margin: 0px; "
                                "%4height: %5px;\n")
                         .arg(pagekit::SpinValue(form, "radIni"))
                         .arg(textWidth - 5)
                         .arg(textSize)
                         .arg(align)
                         .arg(textSize + 4) +
                     lookRule(form, targetLook()) + QLatin1Char('}');
        rules << QStringLiteral("#start{min-height: 200px; width: %1px; float: right;}")
                     .arg(textWidth);
        rules
            << QStringLiteral(".droppedTxt{") + lookRule(form, droppedLook()) +
                   QStringLiteral("border-radius: %1px;}").arg(pagekit::SpinValue(form, "radIni"));
    }
    if (typing(play)) {
        QString input = QStringLiteral(".txtCell_input{") +
                        radii(QString::number(pagekit::SpinValue(form, "radIni")));
        input +=
            QStringLiteral("padding-left: 5px; padding-right: 5px;-moz-box-shadow: 3px 3px 3px "
                           "rgba(50, 50, 50, 0.75);") +
            align;
        input += QStringLiteral("color: %1 !important; border-color: %2 !important; border-width: "
                                "%3px; border-style: %4;")
                     .arg(colourOf(form, "CorFonteItems"), colourOf(form, "borderColor"))
                     .arg(pagekit::SpinValue(form, "anchoBorde"))
                     .arg(comboText(form, "tipoBorde"));
        if (FieldChecked(form, QStringLiteral("Sombra")))
            input += QStringLiteral("-webkit-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);"
                                    "box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);");
        input += autoWidth ? QStringLiteral("width: auto;")
                           : QStringLiteral("width: %1px;").arg(textWidth - 10);
        input += QStringLiteral("height: %1px;}").arg(textSize + 10);
        rules << input;
    }
    rules << QStringLiteral("#plexonTab{width: 70px;position: relative; visibility: visible;"
                            "padding:5px;float:left;height:%1;}")
                 .arg(textSize + 80 < scoreboard + 110 ? QStringLiteral("320px")
                                                       : QStringLiteral("%1px").arg(textSize + 10));
    if (play != Play::Drag)
        rules << QStringLiteral(".txtCellOk{") +
                     lookRule(form, rightLook(play == Play::TypeAndLink)) + QLatin1Char('}');

    QStringList lines = pagekit::TextLines(pagekit::PageCssOpening(
        form,
        {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
         {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
         {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
        r, pagekit::StatementSize(form)));
    lines += rules;
    lines += pagekit::TextLines(pagekit::PageCssClosing(form));
    return lines;
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const int n = context.count;
    const Play play = PlayOf(form);
    pagekit::SettingsHeader header;
    header.successesMax = n;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    QStringList doneA, doneB, posX, posY, coorX, coorY, answers;
    QList<QStringList> alternatives(MaxAlternatives);
    for (int i = 1; i <= n; ++i) {
        doneA << QStringLiteral("\"0\"");
        doneB << QStringLiteral("\"-1\"");
        posX << QString::number(cell(form, "PosPuntos", 0, i).toInt());
        posY << QString::number(cell(form, "PosPuntos", 1, i).toInt());
        coorX << shell::EncodeBase64Text(cell(form, "PanelPuntos", 0, i));
        coorY << shell::EncodeBase64Text(cell(form, "PanelPuntos", 1, i));
        const PointText point = SplitPointText(cell(form, "PanelPuntos", 2, i));
        answers << point.answer;
        for (int k = 0; k < MaxAlternatives; ++k)
            alternatives[k] << point.alternatives.value(k);
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonPanelCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"METHOD",
          QString::number(std::max(0, pagekit::FieldIndex(form, QStringLiteral("PanelMetodo"))))},
         {"DONE_A", doneA.join(QStringLiteral(", "))},
         {"DONE_B",
          LineIf(typing(play)
                     ? QStringLiteral("var doneB=[%1];").arg(doneB.join(QStringLiteral(", ")))
                     : QString())},
         {"POS_X", posX.join(QLatin1Char(','))},
         {"POS_Y", posY.join(QLatin1Char(','))},
         {"COOR_X", quotedList(coorX)},
         {"COOR_Y", quotedList(coorY)},
         {"AL1", quotedList(alternatives[0])},
         {"AL2", quotedList(alternatives[1])},
         {"AL3", quotedList(alternatives[2])},
         {"AL4", quotedList(alternatives[3])},
         {"ANSWERS", quotedList(answers)},
         {"UPPER", typing(play) ? QStringLiteral("var tiUD=%1;")
                                      .arg(BoolText(FieldChecked(form, QStringLiteral("MayusMin"))))
                                : QString()}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const Play play = PlayOf(form);
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QString gradient;
    if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        gradient = QStringLiteral("linear");
    else if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        gradient = QStringLiteral("radial");
    // The look a right text takes in the drag mode once a check locks it.
    const Look right = rightLook(false);
    QString rightBackground = background(form, right);
    rightBackground.remove(QStringLiteral(" !important"));
    rightBackground.chop(1);
    const QString rightLookText =
        QStringLiteral("'background': '%1', 'border-width': '%2px', 'border-style': '%3', "
                       "'border-color': '%4', 'border-radius': '%5px'")
            .arg(pagekit::ScriptString(rightBackground))
            .arg(pagekit::SpinValue(form, right.borderWidth))
            .arg(pagekit::ScriptString(comboText(form, right.borderStyle)),
                 colourOf(form, right.borderColour))
            .arg(pagekit::SpinValue(form, right.radius));
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("panel_game.js"),
        {{"DRAG", BoolText(play == Play::Drag)},
         {"SHUFFLED", BoolText(pagekit::FieldIndex(form, QStringLiteral("aleatorio")) != 1)},
         {"KEEP_RIGHT", BoolText(FieldChecked(form, QStringLiteral("LabelCorrecta")))},
         {"AUTO_SIZE", BoolText(typing(play) && FieldChecked(form, QStringLiteral("auto")))},
         {"SHADOW", BoolText(FieldChecked(form, QStringLiteral("Sombra")))},
         {"RADIUS", QString::number(pagekit::SpinValue(form, "RadioPunto"))},
         {"TEXT_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"CUSTOM_COLOURS", BoolText(FieldChecked(form, QStringLiteral("Personalizado")))},
         {"LABEL_COLOUR_1", colourOf(form, "CorIni1")},
         {"LABEL_COLOUR_2", colourOf(form, "CorIni2")},
         {"LABEL_ALPHA", alpha(pagekit::SpinValue(form, "Transparencia"))},
         {"LABEL_GRADIENT", gradient},
         {"RIGHT_LOOK", rightLookText},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)}}));
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::panel
