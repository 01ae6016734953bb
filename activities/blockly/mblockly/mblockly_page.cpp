/*
 * Turns the editor's form into a folder with a web page, its style sheet, its scripts and a copy
 * of the Blockly library. Control comes in through GeneratePages, which refuses a form without a
 * ticked category and hands WritePage to the publisher as a callback. WritePage copies the
 * installed files first and then writes the page's own, since writing the page also trims the
 * copied library. The writers read the form's controls by name, and the toolbox comes from the
 * same category tables that built the editor's check boxes.
 */
#include "mblockly_page.h"

#include "activities/blockly/common/blockly_page.h"
#include "activities/blockly/common/blockly_workspace.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "mblockly_editor.h"
#include "pagekit/canvas_draw.h"
#include "pagekit/drawing_page.h"
#include "pagekit/media_copy.h"
#include "pagekit/message_script.h"
#include "pagekit/multimedia_publish.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/scorm_script.h"
#include "pagekit/tab_script.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/product.h"

#include <QDir>
#include <QFileInfo>

namespace activities::mblockly {

namespace {

using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::SpinValue;

const QString Stem = QStringLiteral("MBlockly");

QString creditComment()
{
    return QStringLiteral("//") + shell::CreditLine;
}

// mkpath also makes missing parents and succeeds when the folder is already there, so only a real
// failure throws, with the path at the end of the message.
void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + path);
}

// A library missing from the installation is left out; the page names it all the same.
void copyIfThere(const QString &from, const QString &to)
{
    if (QFileInfo::exists(from))
        shell::CopyFileReplacing(from, to);
}

// The flat button is the one not chosen, so a flat esquinaCurva means square corners. A form
// without that button counts as rounded, which gives the radius 4 in the style sheet.
bool squareCorners(const formkit::Form &form)
{
    const auto *curved = form.find<formkit::SpeedButton>(QStringLiteral("esquinaCurva"));
    return curved && curved->isFlat();
}

// The page script's and the stylesheet's traits of the kit's scripts: the
// button runs the program, no scoreboard, no feedback sounds, and the
// canvas helpers and message script in files of their own.
pagekit::PageTraits pageTraits()
{
    pagekit::PageTraits traits;
    traits.scoreboardPanels = false;
    traits.messageSounds = {};
    traits.tabHelpers = false;
    return traits;
}

QStringList soundLines(const formkit::Form &form, const QString &pageName)
{
    return pagekit::AudioElement(
        pageName, QStringLiteral("audioEnu"),
        {{FieldText(form, QStringLiteral("enunciadoOgg")), QStringLiteral("audio/ogg")},
         {FieldText(form, QStringLiteral("enunciadoMP3")), QStringLiteral("audio/mp3")}});
}

// Must run after the library has been copied, because its last step prunes the message files in
// that copy. Text is escaped for the place where it lands: the title as XML, the two messages as
// script strings.
void writePageHtml(const formkit::Form &form, const QString &folder, const QString &pageName)
{
    const QString messages = blockly::MessageFileFor(shell::CurrentLanguageLetter());
    const QStringList sounds = soundLines(form, pageName);
    const QStringList toolbox = ToolboxLines(form);
    const QString author = pagekit::AuthorHtml(form);
    pagekit::WriteLines(
        folder + pageName + QStringLiteral(".htm"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/mblockly/mblockly_page.htm"),
            {{"CREATOR", shell::CreatorCommentLine},
             {"HTML_LINE", pagekit::LineIf(pagekit::HtmlLangLine())},
             {"TITLE", pagekit::XmlText(pagekit::PageTitle(form))},
             {"RESOURCES", pageName + QStringLiteral("_resources")},
             {"MESSAGE_LINE",
              messages.isEmpty()
                  ? QString()
                  : QStringLiteral("<script src=\"blockly/msg/js/%1\"></script>\n").arg(messages)},
             {"LOOP_BUDGET", QString::number(blockly::LoopBudget)},
             {"LOOP_MESSAGE", pagekit::ScriptString(shell::UiText(QStringLiteral("MBloBucle")))},
             // An empty workspace has no program to run: the button says so rather than nothing.
             {"NO_BLOCKS_MESSAGE",
              pagekit::ScriptString(shell::UiText(QStringLiteral("MBloSenBloques")))},
             {"SOUNDS", sounds.isEmpty() ? QString() : sounds.join(QLatin1Char('\n')) + QLatin1Char('\n')},
             {"STATEMENT", pagekit::StatementHtml(form)},
             {"TOOLBOX", toolbox.isEmpty() ? QString() : toolbox.join(QLatin1Char('\n')) + QLatin1Char('\n')},
             {"AUTHOR", pagekit::LineIf(author)}})));
    // The library keeps only the message file the page loads.
    blockly::PruneMessageFiles(folder + QStringLiteral("blockly/msg/js/"), messages);
}

void writePageCss(const formkit::Form &form, const QString &cssFolder)
{
    const QString radius = squareCorners(form) ? QStringLiteral("0") : QStringLiteral("4");
    const QString font = pagekit::StatementFont(form);
    const bool sound = pagekit::HasStatementSound(form);
    static const char *const alignments[] = {"text-align: left;", "text-align: center;",
                                             "text-align: right;", "text-align: justify;"};
    // The index picks one of the four rules above, so it is held to 0 to 3. An index of -1, Qt's
    // value for nothing chosen, becomes 0 and gives left alignment instead of a read before the
    // array.
    const int alignment = std::clamp(pagekit::FieldIndex(form, QStringLiteral("AlineaEnunciado")), 0, 3);
    QStringList lines{QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/")};
    lines += pagekit::FontFaceRule(font, QStringLiteral("fontEnun"));
    lines << QStringLiteral(".ui-corner-all{ -webkit-border-radius: %1px; border-radius: %1px;}").arg(radius)
          << QStringLiteral("body{background-color:black;}")
          << QStringLiteral("#plexonMain{ font-family:%1; color: %2; padding: 5px; position: relative;}")
                 .arg(pagekit::FontFamily(font, QStringLiteral("fontEnun")),
                      ButtonColor(form, QStringLiteral("FonteMostra")))
          << QStringLiteral("#plexonEnu{ font-size: %1px; position: relative; padding: 5px; margin-bottom: 10px;")
                 .arg(pagekit::StatementSize(form))
          << QString::fromLatin1(alignments[alignment]);
    // These optional lines still belong to the plexonEnu rule, which the brace after them closes;
    // moved past it, the declarations would stand outside any rule.
    if (FieldChecked(form, QStringLiteral("PanelCheckSepara")))
        lines << QStringLiteral("border-bottom:thin;border-bottom-style:solid;");
    if (sound)
        lines << QStringLiteral("cursor:pointer;");
    // The 100 px taken from the full width are what the workspace needs beside its content: 10 of
    // its own padding and 10 of margin, then the tab column of 70 with 10 of padding. With the
    // default content-box sizing the two floats just fit on one row, so a change to one of these
    // sizes must also change the 100.
    lines << QStringLiteral("}")
          << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: 0px; "
                            "cursor: pointer;border-style: solid; border-width: 1px;")
          << QStringLiteral("-webkit-border-radius: %1px;-khtml-border-radius: %1px;border-radius: %1px;").arg(radius)
          << pagekit::BoxShadow + QStringLiteral("}")
          << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;top:0; left:5px;}")
          << QStringLiteral("#plexonAct{position: relative; margin-right: 10px; padding: 5px; float: left;")
          << (FieldChecked(form, QStringLiteral("anchoTotal"))
                  ? QStringLiteral("width: calc(100% - 100px);")
                  : QStringLiteral("width:%1px;").arg(SpinValue(form, "ta_ancho"))) +
                 QStringLiteral("height:%1px;}").arg(SpinValue(form, "altoVal"))
          << QStringLiteral("#plexonTab{width: 70px; height:320px;position: relative; visibility: visible;padding:5px;float:left;}");
    // The author line clears both floats so that it starts below the workspace and the tab column
    // and not beside them.
    if (pagekit::HasAuthorLine(form))
        lines << QStringLiteral("#plexonAutor{padding-left:5px; clear:both; font-size: %1px; %2}")
                     .arg(SpinValue(form, "tamaFonteAutor"))
                     .arg(FieldChecked(form, QStringLiteral("CheckSeparaAutor"))
                              ? QStringLiteral("border-top:thin; border-top-style:solid;")
                              : QString());
    // This body rule must stay after the black one above: both have the same specificity, so the
    // later one wins and the page is white. In the toolbox rule only %1 is a place marker; arg
    // leaves alone a percent sign with no digit after it.
    lines << QStringLiteral("html, body {background-color: #fff;margin: 0;padding: 0;overflow: hidden;height: 100%;}")
          << QStringLiteral(".blocklySvg {height: 100%;width: 100%;}")
          << QStringLiteral(".blocklyToolboxDiv{background: radial-gradient(ellipse at center, #a4b357 0%,%1 100%);padding: 2px;}")
                 .arg(ButtonColor(form, QStringLiteral("c_menu")))
          << QStringLiteral(".blocklyTreeLabel{font-size:18px !important;cursor: pointer;}")
          << QStringLiteral(".blocklyTreeRow {margin-top: 5px !important;margin-bottom: 25px !important;}")
          << QStringLiteral(".blocklyFlyoutBackground {fill:%1;}").arg(ButtonColor(form, QStringLiteral("c_desplegable")));
    pagekit::WriteLines(cssFolder + QStringLiteral("plexonMBlockly.css"), lines);
}

// The colours, the font and the drawing name come from the form and the page; the other values are
// the same on every page written here. The alias fontEnun must match the one writePageCss gives to
// FontFaceRule, or the scripts would ask for a font the style sheet does not define.
void writeSettingsScript(const formkit::Form &form, const QString &jsFolder, const QString &pageName)
{
    const QString font = pagekit::StatementFont(form);
    QStringList lines{creditComment(), QStringLiteral("var typeGame=0;"), QStringLiteral("var startTime;")};
    lines << QStringLiteral("var colorBack=\"%1\"; colorButton=\"%2\"; colorText=\"%3\"; colorSele=\"%4\";")
                 .arg(ButtonColor(form, QStringLiteral("FondoMostra")),
                      ButtonColor(form, QStringLiteral("botonMostra")),
                      ButtonColor(form, QStringLiteral("FonteMostra")),
                      ButtonColor(form, QStringLiteral("SeleccionMostra")))
          << QStringLiteral("var goURLNext=false; goURLRepeat=false;tiAval=false;")
          << QStringLiteral("var fEnun=") +
                 pagekit::Quoted(pagekit::FontFamily(font, QStringLiteral("fontEnun"))) +
                 QLatin1Char(';');
    lines += pagekit::DrawingNameAndStacking(pageName);
    pagekit::WriteLines(jsFolder + QStringLiteral("plexonMBlocklyCFG.js"), lines);
}

// The media option goes on the end of what InjectOptions returns, with its own leading comma, so
// that text must be a list of options not yet closed. isPlayEnu is declared only for a page with a
// statement sound.
void writePageScript(const formkit::Form &form, const QString &jsFolder)
{
    pagekit::WriteLines(
        jsFolder + QStringLiteral("plexonMBlockly.js"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/mblockly/plexonMBlockly.js"),
            {{"CREDIT", shell::CreditLine},
             {"TOOLBOX_LEVELS", blockly::ToolboxLevelsScript()},
             {"PLAY_ENU", pagekit::HasStatementSound(form) ? QStringLiteral("var isPlayEnu=false;\n")
                                                           : QString()},
             // The library's pictures and sounds come from the copy beside the page.
             {"OPTIONS", blockly::InjectOptions(form) + QStringLiteral(",media:\"blockly/media/\"")}})));
}

// A form that lacks either progress control shows no progress, and WritePage carries on all the
// same.
void progress(formkit::Form &form, int n)
{
    if (form.find<QWidget>(QStringLiteral("Progreso")) &&
        form.find<QWidget>(QStringLiteral("labelProgreso")))
        shell::ShowProgress(form, n);
}

} // namespace

// Goes through the categories in table order. With only Logic ticked, and in it l1 and l6, the
// result is four lines: the opening tag with the colour 210, the two blocks and the closing tag.
// With no category ticked the list is empty.
QStringList ToolboxLines(const formkit::Form &form)
{
    QStringList lines;
    for (const Category &category : Categories()) {
        // An unticked category is left out whole, even if block boxes on its tab are ticked.
        if (!FieldChecked(form, QString::fromLatin1(category.box)))
            continue;
        // The author types the name, so it is escaped for XML. arg works on the last literal
        // alone, before the parts are joined, so a %1 typed in the name is not taken for the
        // colour.
        const QString open = QStringLiteral("<category name=\"") +
                             pagekit::XmlText(FieldText(form, QString::fromLatin1(category.nameEdit))) +
                             QStringLiteral("\" colour=\"%1\"").arg(category.colour);
        // Blockly fills a custom category itself when the learner opens it, so the element is
        // closed at once and holds no blocks.
        if (category.custom) {
            lines << open + QStringLiteral(" custom=\"%1\"></category>").arg(QLatin1String(category.custom));
            continue;
        }
        lines << open + QLatin1Char('>');
        for (const OfferedBlock &block : BlocksOf(category))
            if (FieldChecked(form, QString::fromLatin1(block.box)))
                lines << QString::fromLatin1(block.line);
        lines << QStringLiteral("</category>");
    }
    return lines;
}

// folder has to end with a slash, as names are added to it directly. The order of the steps
// counts: folders come before the files that go into them, and the library before writePageHtml,
// which deletes from the copy.
void WritePage(const formkit::Form &form, const QString &folder, const QString &pageName)
{
    auto &editable = const_cast<formkit::Form &>(form);
    const QString resources = folder + pageName + QStringLiteral("_resources/");
    for (const char *sub : {"js", "css", "media"})
        makeFolder(resources + QString::fromLatin1(sub));
    pagekit::CopyWebFonts(resources + QStringLiteral("css/"), {pagekit::StatementFont(form)});
    makeFolder(folder + QStringLiteral("plexonFiles/js"));
    makeFolder(folder + QStringLiteral("plexonFiles/css"));
    progress(editable, 20);
    const QString installed = shell::ProgramFolder + QStringLiteral("Arquivos/");
    // chopped(1) takes the closing slash off the copy's target. The library lands beside the page,
    // where the page's paths starting with blockly/ look for it.
    shell::CopyFolderContents(installed + QStringLiteral("blockly/blockly"), folder.chopped(1));
    progress(editable, 26);
    copyIfThere(installed + QStringLiteral("normalize/normalize.css"),
                folder + QStringLiteral("plexonFiles/css/normalize.css"));
    copyIfThere(installed + QStringLiteral("jquery_3/jquery-3.6.1.min.js"),
                folder + QStringLiteral("plexonFiles/js/jquery.js"));
    copyIfThere(installed + QStringLiteral("jqueryUITouchPunch/jquery.ui.touch-punch.min.js"),
                folder + QStringLiteral("plexonFiles/js/jquery.ui.touch-punch.min.js"));
    // Every sound the page names is in its media folder.
    pagekit::CopyStatementSound(form, resources + QStringLiteral("media/"));
    progress(editable, 100);

    const QString js = resources + QStringLiteral("js/");
    writePageHtml(form, folder, pageName);
    writePageCss(form, resources + QStringLiteral("css/"));
    progress(editable, 120);
    writeSettingsScript(form, js, pageName);
    writePageScript(form, js);
    progress(editable, 140);
    // The mode here is always Folder, whatever mode GeneratePages was given; that one goes to
    // PublishMultimedia. The message, tab and SCORM scripts share this context, so they work from
    // the same traits.
    pagekit::PageContext context{form, js, pageName, shell::PublishMode::Folder, pageTraits()};
    pagekit::WriteCanvasDrawFile(js);
    pagekit::WriteLines(js + QStringLiteral("plexonPosts.js"),
                        QStringList{creditComment()} +
                            pagekit::MessageScript(form, context.mode, context.traits));
    progress(editable, 170);
    pagekit::WriteTabScript(context);
    progress(editable, 180);
    // Written for the folder's completeness; the page does not link it, as
    // it needs the scored pages' variables.
    pagekit::WriteScormScript(context);
    progress(editable, 190);
}

// Refuses with false before anything is written, and otherwise returns what PublishMultimedia
// returns. One ticked category is enough to pass, whether or not blocks are ticked in it.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    bool anyCategory = false;
    for (const Category &category : Categories())
        anyCategory = anyCategory || FieldChecked(form, QString::fromLatin1(category.box));
    // A toolbox without a category leaves the learner nothing to build with.
    if (!anyCategory) {
        // No single box is to blame, so the refusal names the first category's box and the content
        // tab.
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SenContido")),
                             QStringLiteral("haiLogic"), QStringLiteral("Contido"));
        return false;
    }
    pagekit::MultimediaPublish publish;
    publish.previewPrefix = QStringLiteral("inUnir");
    publish.inputTab = QStringLiteral("Contido");
    // Publishing again replaces the page's folder whole.
    publish.oldFolder = pagekit::OldFolder::Replace;
    // The callback holds the form by reference, so it must run while the form exists. The folder
    // and the page name are the publisher's to choose.
    publish.build = [&form](const QString &folder, const QString &pageName) {
        WritePage(form, folder, pageName);
    };
    return pagekit::PublishMultimedia(form, mode, publish);
}

} // namespace activities::mblockly
