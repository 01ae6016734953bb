// The calculator page: the statement above the calculator, its stylesheet
// (normalize inside it), the settings script and the page script on the page
// kit's calculator engine, and the generation that copies the libraries into
// the page's own resources folder.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "mcalcu_editor.h"
#include "pagekit/calculator_engine.h"
#include "pagekit/font_face.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pages/common/multimedia_frame.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/product.h"

#include <QAbstractButton>

namespace pages::mcalcu {

namespace {

using pagekit::BoolText;
using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::Quoted;
using pagekit::XmlText;

const common::FrameTraits &traits()
{
    return common::TraitsOf("MCALCU");
}

bool flat(const formkit::Form &form, const char *name)
{
    return qobject_cast<const formkit::SpeedButton *>(form.find<QWidget>(QString::fromLatin1(name)))->isFlat();
}

// 0 plain, 1 linear, 2 radial: the key background whose button is not flat.
int keyStyle(const formkit::Form &form)
{
    if (!flat(form, "Ima_degradadoLineal"))
        return 1;
    if (!flat(form, "Ima_degradadoRadial"))
        return 2;
    return 0;
}

struct Key
{
    const char *label;
    const char *kind;
    const char *name;
};

// clang-format off
const Key scientific[3][6] = {
    {{"&#8730;&#175;", "b_fun", "b_f03"}, {"y&#8730;&#175;x", "b_fun", "b_f22"}, {"ln", "b_fun", "b_f05"},
     {"log", "b_fun", "b_o8"}, {"tan", "b_fun", "b_f14"}, {"atan", "b_fun", "b_f10"}},
    {{"x<sup>2", "b_fun", "b_f02"}, {"x<sup>y", "b_ope", "o_^"}, {"e<sup>x", "b_fun", "b_f06"},
     {"10<sup>x", "b_fun", "b_f09"}, {"cos", "b_fun", "b_f15"}, {"acos", "b_fun", "b_f11"}},
    {{"+/-", "b_fun", "b_f04"}, {"1/x", "b_fun", "b_f07"}, {"x!", "b_fun", "b_f20"},
     {"%", "b_fun", "b_f17"}, {"sin", "b_fun", "b_f16"}, {"asin", "b_fun", "b_f12"}},
};
const std::vector<Key> basic[4] = {
    {{"7", "b_num", "b_7"}, {"8", "b_num", "b_8"}, {"9", "b_num", "b_9"}, {"/", "b_ope", "o_/"},
     {"\u2190", "b_del", "bdel"}, {"\u232b", "b_mem", "b_m05"}},
    {{"4", "b_num", "b_4"}, {"5", "b_num", "b_5"}, {"6", "b_num", "b_6"}, {"*", "b_ope", "o_*"},
     {"MS", "b_mem clear", "b_m01"}, {"MR", "b_mem clear", "b_m02"}},
    {{"1", "b_num", "b_1"}, {"2", "b_num", "b_2"}, {"3", "b_num", "b_3"}, {"-", "b_ope", "o_-"},
     {"(", "b_ope", "b_("}, {")", "b_ope", "b_)"}},
    {{"\u03a0", "b_num", "PI"}, {"0", "b_num", "b_0"}, {".", "b_num", "b_."}, {"+", "b_ope", "o_+"},
     {"=", "b_fun large", "b_f01"}},
};
// The title is a text key: the page says it in the interface language.
const struct { const char *name, *value, *id, *titleKey, *kind; } indicators[] = {
    {"a_0", "AUTO", "numauto", "CalcModoAuto", "s_auto"},
    {"a_1", "SCI", "numsci", "CalcNotacion", "s_auto"},
    {"a_2", "FIX", "numfix", "CalcDecimaisFixos", "s_auto"},
    {"m_1", "MEM", "nummem", "CalcMemoria", "s_mem"},
    {"r_0", "RAD", "numrad", "CalcRadians", "s_rad"},
    {"r_1", "DEG", "numdeg", "CalcGraos", "s_rad"},
    {"r_2", "GRAD", "numgrad", "CalcGrados", "s_rad"},
};
// clang-format on

QString keyLine(const Key &key, bool sci)
{
    return QStringLiteral("<div class=\"%1%2\" name=\"%3\">%4</div>")
        .arg(QLatin1String(key.kind), sci ? QStringLiteral(" sci") : QString(), QLatin1String(key.name),
             QString::fromUtf8(key.label));
}

void writePage(const formkit::Form &form, const common::PageBuild &page)
{
    const QString &name = page.pageName;
    const QString resources = XmlText(name + QStringLiteral("_resources/"));
    const QString lang = pagekit::HtmlLangLine();
    QStringList lines{
        QStringLiteral("<!DOCTYPE html>"),
        shell::CreatorCommentLine,
        QString::fromLatin1(traits().marker),
        lang.isEmpty() ? QStringLiteral("<html>") : lang,
        QStringLiteral("<head><meta charset=\"utf-8\" /><title>") + XmlText(pagekit::PageTitle(form)) +
            QStringLiteral("</title>"),
        QStringLiteral("<link type=\"text/css\" href=\"%1css/plexonMCalcu.css\" rel=\"stylesheet\" />").arg(resources),
    };
    for (const char *script : {"jquery.js", "jquery-ui.min.js", "jquery.ui.touch-punch.min.js", "plexonMCalcuCFG.js",
                               "plexonMCalcu.js"})
        lines << QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"%1js/%2\"></script>")
                     .arg(resources, QLatin1String(script));
    lines << QStringLiteral("</head>") << QStringLiteral("<body>") << QStringLiteral("<div id=\"plexonMain\">");
    lines << pagekit::AudioElement(name, QStringLiteral("audioEnu"),
                                   {{FieldText(form, QStringLiteral("enunciadoOgg")), QStringLiteral("audio/ogg")},
                                    {FieldText(form, QStringLiteral("enunciadoMP3")), QStringLiteral("audio/mp3")}});
    lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) + QStringLiteral("</div>");
    lines << QStringLiteral("<div id=\"plexonAct\"><div id=\"d_calcu\" class=\"columnas\"><form name=\"racunalo\">");
    lines << QStringLiteral("<div class=\"displej\">");
    for (const auto &i : indicators)
        lines << QStringLiteral("<input type=\"text\" readonly name=\"%1\" value=\"%2\" id=\"%3\" "
                                "title=\"%4\" class=\"%5 backclear\">")
                     .arg(QLatin1String(i.name), QLatin1String(i.value), QLatin1String(i.id),
                          XmlText(pagekit::PageText(QLatin1String(i.titleKey))),
                          QLatin1String(i.kind));
    lines << QStringLiteral("<div class=\"spacerow\">&nbsp;</div>")
          << QStringLiteral("<input type=\"text\" readonly name=\"upit\" class=\"upit backclear\" value=\"\">")
          << QStringLiteral("<input type=\"text\" readonly name=\"rezultat\" class=\"rezultat backclear\" value=\"\">")
          << QStringLiteral("</div>")
          << QStringLiteral("<div id=\"modal-background\"></div><div id=\"modal-content\"></div>")
          << QStringLiteral("<div class=\"zadatak\"><input type=\"text\" readonly name=\"zadatak\" id=\"inputbox\" value=\"\"></div>")
          << QStringLiteral("<div class=\"keyboard\">");
    if (FieldChecked(form, QStringLiteral("HaiCientifica"))) {
        lines << QStringLiteral("<div class=\"spacerow\"></div>");
        for (const auto &row : scientific) {
            for (const Key &key : row)
                lines << keyLine(key, true);
            lines << QStringLiteral("<div class=\"resetrow\"></div>");
        }
        lines << QStringLiteral("<div class=\"spacerow\"></div>");
    }
    for (const auto &row : basic) {
        for (const Key &key : row)
            lines << keyLine(key, false);
        lines << QStringLiteral("<div class=\"resetrow\"></div>");
    }
    lines << QStringLiteral("</div>") << QStringLiteral("</form></div>")
          << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("</div>") << QStringLiteral("</div>") << QStringLiteral("</body></html>");
    pagekit::WriteLines(page.folder + name + QStringLiteral(".htm"), lines);
}

void writeStyleSheet(const formkit::Form &form, const common::PageBuild &page)
{
    const QString R = QString::number(pagekit::SpinValue(form, "radiusV"));
    const bool shadow = FieldChecked(form, QStringLiteral("Sombra"));
    static const char *const alignments[] = {"left", "center", "right", "justify"};
    const int alignment = FieldIndex(form, QStringLiteral("AlineaEnunciado"));
    QStringList lines{QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/")};
    lines << common::StatementFontFace(form);
    lines << pagekit::FontFaceRule(FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi"));
    lines << pagekit::NormalizeCss();
    const QString radius = QStringLiteral("-webkit-border-radius: %1px; border-radius: %1px;").arg(R);
    lines << QStringLiteral(".ui-corner-all{") + radius + QLatin1Char('}')
          << QStringLiteral("body{background:#000000;}")
          << QStringLiteral("#plexonMain{font-family:%1;color:%2;padding:5px;position:relative;}")
                 .arg(common::StatementFamily(form), ButtonColor(form, QStringLiteral("FonteMostra")))
          << QStringLiteral("#plexonEnu{font-size:%1px;position:relative;padding:5px;margin-bottom:10px;text-align:%2;%3}")
                 .arg(pagekit::StatementSize(form),
                      QLatin1String(alignments[std::clamp(alignment, 0, 3)]),
                      pagekit::HasStatementSound(form) ? QStringLiteral("cursor:pointer;") : QString())
          << QStringLiteral("#plexonActCanvas{z-index:0;position:absolute;top:0;left:5px;visibility:hidden;}")
          << QStringLiteral("#plexonAct{position:relative;margin-right:10px;padding:5px;float:left;%1%2}")
                 .arg(FieldChecked(form, QStringLiteral("haiBorde")) ? QStringLiteral("border:1px solid;") + radius : QString(),
                      FieldChecked(form, QStringLiteral("haiSombra"))
                          ? QStringLiteral("box-shadow:4px 4px 4px rgba(50, 50, 50, 0.5);")
                          : QString())
          << QStringLiteral(".columnas{display:inline-block;float:left;}")
          << QStringLiteral("#inputbox{position:relative;width:calc(100% - 10px);height:22px;margin:0;padding:3px 5px;border:none;"
                            "font:normal 10pt verdana;color:%1;%2background:transparent;}")
                 .arg(ButtonColor(form, QStringLiteral("corInputBox")), radius)
          << QStringLiteral("#numauto,#numsci,#numfix,#nummem,#numrad,#numdeg,#numgrad{position:relative;float:left;width:27px;height:10px;"
                            "margin:4px 0 1px 3px;font:normal 9px sans-serif;text-align:center;color:#666;border:none;"
                            "display:inline;cursor:pointer;}")
          << QStringLiteral("#numauto,#numrad{color:#000;}")
          << QStringLiteral("#nummem{width:44px;margin-left:12px;margin-right:12px;}")
          << QStringLiteral(".upit,.rezultat{position:relative;background:#eee;letter-spacing:1px;padding:2px 4px;margin:0;border:none;}")
          << QStringLiteral(".resetrow{clear:both;}")
          << QStringLiteral(".spacerow{clear:both;height:2px;}")
          << QStringLiteral(".keyboard{position:relative;width:auto;height:auto;display:inline-block;}")
          << QStringLiteral(".zadatak{position:relative;width:calc(100% - 8px);height:30px;border:3px ridge #eee;background:#eee;%1%2}")
                 .arg(radius, shadow ? QStringLiteral("box-shadow:inset 1px 1px 3px 1px #000000;") : QString())
          << QStringLiteral(".displej{position:relative;top:0;left:0;width:calc(100% - 14px);height:auto;border:3px ridge #eee;"
                            "background:#eee;%1padding:2px 2px 2px 4px;%2}")
                 .arg(radius, shadow ? QStringLiteral("box-shadow:inset 2px 2px 7px 2px #000000;") : QString())
          << QStringLiteral(".upit{text-align:left;font:normal 9pt sans-serif;color:%1;padding-top:6px;background:#f1f1f1;"
                            "cursor:pointer;width:calc(100% - 8px);}")
                 .arg(ButtonColor(form, QStringLiteral("corUpit")))
          << QStringLiteral(".rezultat{text-align:right;font:normal 16pt sans-serif;color:%1;cursor:pointer;width:calc(100% - 8px);}")
                 .arg(ButtonColor(form, QStringLiteral("corResultado")))
          << QStringLiteral(".backclear{background:transparent;}")
          << QStringLiteral(".b_num,.b_ope,.b_fun,.b_mem,.b_del,.b_close{border:1px solid;cursor:pointer;display:flex;"
                            "align-items:center;justify-content:center;%1float:left;margin:2px;padding:0;%2}")
                 .arg(radius, shadow ? QStringLiteral("box-shadow:2px 2px 1px 0px rgba(0,0,0,0.75);") : QString())
          << QStringLiteral(".b_num,.b_close{font-size:14pt;}") << QStringLiteral(".b_ope{font-size:16pt;}")
          << QStringLiteral(".b_fun{font-size:16pt;}") << QStringLiteral(".b_mem{font-size:12pt;}")
          << QStringLiteral(".b_close{float:left;margin-top:5px;}")
          << QStringLiteral(".sci{font-weight:normal;font-size:10pt;}")
          << QStringLiteral(".large{font-size:16pt;margin-right:0;}")
          << QStringLiteral(".clear{font-weight:normal;}")
          << QStringLiteral("#d_calcu{border:2pt solid;padding:1px;%1text-align:center;}").arg(radius)
          << QStringLiteral("#modal-background{display:none;position:fixed;top:0;left:0;width:100%;height:100%;"
                            "background-color:white;opacity:.50;z-index:1000;}")
          << QStringLiteral("#modal-content{border:2px solid;background-color:white;%1%2display:none;height:35px;padding:20px;"
                            "position:absolute;width:200px;z-index:1000;}")
                 .arg(radius, shadow ? QStringLiteral("box-shadow:0 0 20px 0 #222;") : QString())
          << QStringLiteral("#modal-content p{float:left;font-size:12px;margin-left:5px;margin-right:5px;}")
          << QStringLiteral("#modal-content input{float:left;margin-right:2px;margin-top:5px;width:40px;}")
          << QStringLiteral("#modal-background.active,#modal-content.active{display:block;}");
    pagekit::WriteLines(page.resources + QStringLiteral("css/plexonMCalcu.css"), lines);
}

void writeSettingsScript(const formkit::Form &form, const common::PageBuild &page)
{
    const QStringList lines{
        QStringLiteral("//") + shell::CreditLine,
        QStringLiteral("var typeGame=0;"),
        QStringLiteral("var startTime;"),
        QStringLiteral("var colorBack=\"%1\"; var colorButton=\"%2\"; var colorText=\"%3\"; var colorSele=\"%4\";")
            .arg(ButtonColor(form, QStringLiteral("FondoMostra")), ButtonColor(form, QStringLiteral("botonMostra")),
                 ButtonColor(form, QStringLiteral("FonteMostra")), ButtonColor(form, QStringLiteral("SeleccionMostra"))),
        QStringLiteral("var goURLNext=false; goURLRepeat=false;tiAval=false;"),
        QStringLiteral("var fActi=") +
            Quoted(pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi"))) +
            QLatin1Char(';'),
        QStringLiteral("var fEnun=") + Quoted(common::StatementFamily(form)) + QLatin1Char(';'),
        QStringLiteral("var asf=%1; var rdg=%2; var bsize=%3;")
            .arg(std::max(0, FieldIndex(form, QStringLiteral("ComboASF"))))
            .arg(std::max(0, FieldIndex(form, QStringLiteral("ComboRDG"))))
            .arg(pagekit::SpinValue(form, "AnchoTecla")),
    };
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonMCalcuCFG.js"), lines);
}

void writeScript(const formkit::Form &form, const common::PageBuild &page)
{
    const bool sound = pagekit::HasStatementSound(form);
    QString ready = QStringLiteral("$(document).ready(function(){ ");
    if (sound) {
        if (FieldChecked(form, QStringLiteral("audioClic")))
            ready += QStringLiteral("$('#plexonEnu').on('click', function(){ var a = document.getElementById('audioEnu'); "
                                    "if (!isPlayEnu) { a.play(); isPlayEnu = true; } else { a.pause(); isPlayEnu = false; } }); ");
        if (FieldChecked(form, QStringLiteral("audioOver")))
            ready += QStringLiteral("$('#plexonEnu').on('touchstart mouseover', function(){ if (!isPlayEnu) { "
                                    "document.getElementById('audioEnu').play(); isPlayEnu = true; } }); ");
    }
    ready += QStringLiteral("$('body').css('background', colorBack); $('#plexonMain').css({'color': colorText, 'font-family': fEnun}); "
                            "$('#plexonAct').css('font-family', fActi); initAct(); });");
    QStringList lines{QStringLiteral("//") + shell::CreditLine, ready};
    if (sound)
        lines << QStringLiteral("var isPlayEnu=false;");
    lines << QStringLiteral("function initAct() {");
    if (sound) {
        if (FieldChecked(form, QStringLiteral("audioEnter")))
            lines << QStringLiteral("  document.getElementById('audioEnu').play(); isPlayEnu = true;");
        lines << QStringLiteral("  document.getElementById('audioEnu').addEventListener('ended', function() { this.currentTime = 0; isPlayEnu = false; });");
    }
    lines << QStringLiteral("  calcInput().focus();")
          << QStringLiteral("  if (tiAval) { parent.iniciaActividade(); }")
          << QStringLiteral("  listenToTouches();")
          << QStringLiteral("  calcSetUpKeys();")
          << QStringLiteral("}");
    lines << pagekit::TouchHandlerScript();
    lines << QStringLiteral("function randomSort() {}") << QStringLiteral("function isCorrect() {}")
          << QStringLiteral("function showSol(oldTypeGame) {}") << QStringLiteral("function paintBack() {}");
    // The settings the engine reads; no result is judged here and no key is ever locked.
    lines << QStringLiteral("var startDecimala = %1; var decimala = startDecimala; var startAsf = asf; var startRdg = rdg;")
                 .arg(pagekit::SpinValue(form, "decimala"))
          << QStringLiteral("var keyStyle = %1; var keyShadow = %2;")
                 .arg(keyStyle(form))
                 .arg(BoolText(FieldChecked(form, QStringLiteral("Sombra"))))
          << QStringLiteral("var showModes = %1; var showUnits = %2; var showQuery = %3; var showInput = %4; var showMemory = %5;")
                 .arg(BoolText(FieldChecked(form, QStringLiteral("HaiASF"))), BoolText(FieldChecked(form, QStringLiteral("haiRDG"))),
                      BoolText(FieldChecked(form, QStringLiteral("HaiUpit"))), BoolText(FieldChecked(form, QStringLiteral("HaiZadatak"))),
                      BoolText(FieldChecked(form, QStringLiteral("HaiNummem"))))
          << QStringLiteral("function calcLocked() { return false; }");
    lines << pagekit::CalculatorEngineScript();
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonMCalcu.js"), lines);
}

} // namespace

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    generation.write = [&form](const common::PageBuild &page) {
        const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
        const QString js = page.resources + QStringLiteral("js/");
        const std::pair<const char *, const char *> libraries[] = {
            {"jquery_3/jquery-3.6.1.min.js", "jquery.js"},
            {"jquery-ui-1.13.2/jquery-ui.min.js", "jquery-ui.min.js"},
            {"jqueryUITouchPunch/jquery.ui.touch-punch.min.js", "jquery.ui.touch-punch.min.js"},
        };
        // A library the installation lacks is left out; the page still names it.
        for (const auto &[from, to] : libraries)
            shell::CopyFileReplacing(installed + QLatin1String(from), js + QLatin1String(to));
        pagekit::CopyWebFonts(page.resources + QStringLiteral("css/"), {FieldText(form, QStringLiteral("FonteActividade"))});
        writePage(form, page);
        writeStyleSheet(form, page);
        writeSettingsScript(form, page);
        writeScript(form, page);
    };
    return common::GenerateFramePage(form, mode, traits(), generation);
}

} // namespace pages::mcalcu
