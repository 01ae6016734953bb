/*
 * Turns the filled-in join editor into the files of a published page. GeneratePages first brings
 * the joins up to date and refuses a form without any, then hands over to pagekit with the
 * description built by PageType. That description carries the picture copier and four writers, for
 * the HTML, the stylesheet, the settings script and the game script. The writers keep no state
 * between them: they read the form again through JoinPairs, ColumnItems and the field helpers, so
 * they agree as long as the form stays unchanged between calls. Writing the stylesheet also puts
 * the fitted picture size back into the form.
 */
#include "unir_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "unir_editor.h"

#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace activities::unir {

namespace {

using pagekit::BoolText;
using pagekit::LineIf;
using pagekit::QuotedAsIs;

using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::PageContext;

// Goes into both the page type and the fields of the page body, so that the two carry the same
// text.
const QString Marker = QStringLiteral("<!--PlexonUnir-->");

// Gives the path of a file in the program's Qt resources, not its contents.
QString asset(const char *name)
{
    return QStringLiteral(":/unir/") + QLatin1String(name);
}

// The text of a memo (the alternative and information texts).
QString memoText(const formkit::Form &form, const char *name)
{
    // A form without that memo counts as one with an empty text, so callers need no check of their
    // own.
    auto *memo = form.find<QPlainTextEdit>(QString::fromLatin1(name));
    return memo ? memo->toPlainText() : QString();
}

// Whether a column has an item: a box with any text, blanks included.
bool columnPresent(const formkit::Form &form, int column)
{
    // The first box with text settles it. The text is tested untrimmed, so a column holding
    // nothing but a blank still gets its table rule in the stylesheet.
    for (int row = 1; row <= RowsPerColumn; ++row)
        if (QLineEdit *box = FindGridEdit(form, BoxName(column, row));
            box && !box->text().isEmpty())
            return true;
    return false;
}

QString pictureAlt(const formkit::Form &form)
{
    // The result stands in the double-quoted alt attribute of both the small and the enlarged
    // picture, hence one line and escaped.
    return pagekit::XmlText(shell::RemoveLineBreaks(memoText(form, "AltText1")));
}

// Handed to pagekit as the page type's copyItemMedia. The copy keeps the picture's own file name,
// and the folder is joined to it as it stands, so mediaFolder must end in its separator.
void copyPicture(const formkit::Form &form, const QString &mediaFolder)
{
    const QString picture = FieldText(form, QStringLiteral("imaIz"));
    if (!picture.isEmpty())
        shell::CopyFileReplacing(picture, mediaFolder + shell::FileNamePart(picture));
}

// Builds the rules needed when there is a picture, and an empty string otherwise. Along the way it
// writes the fitted size into imaW and imaH, although the form comes in as const, and it throws
// when the picture's size can't be read.
QString pictureRules(const formkit::Form &form)
{
    const QString picture = FieldText(form, QStringLiteral("imaIz"));
    if (picture.isEmpty())
        return {};
    auto *width = form.find<QSpinBox>(QStringLiteral("imaW"));
    auto *height = form.find<QSpinBox>(QStringLiteral("imaH"));
    // QImageReader takes the size from the file without decoding the whole picture; a missing or
    // unreadable file gives an invalid size.
    QSize fitted = QImageReader(picture).size();
    // Without a size there are no numbers for the cont_ima rule, so the error leaves PageCssLines
    // too, with the picture's path in its message.
    if (!fitted.isValid())
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                             picture);
    // If either spin box is missing, the picture keeps its natural size.
    if (width && height) {
        // The box to fit into is no larger than the picture itself: an 800 by 600 picture with 400
        // and 900 in the spin boxes is fitted into 400 by 600.
        fitted = shell::FitToBox(fitted, std::min(width->value(), fitted.width()),
                                 std::min(height->value(), fitted.height()));
        // The editor shows the size the page gives the picture.
        width->setValue(fitted.width());
        height->setValue(fitted.height());
    }
    // The last rule takes its numbers from fitted and not from the spin boxes, because QSpinBox
    // clamps a value to its range.
    QStringList rules{
        QStringLiteral("#plexonAct {display:flex;align-items:center;justify-content: flex-start;}"),
        QStringLiteral("#table2, #table3, #table4, #table5, #table {margin-left: 100px;}"),
        QStringLiteral("#imaIz{max-width:100%;height:auto;cursor: pointer;}"),
        QStringLiteral("#modal {position: fixed;top: 0;left: 0;width: 100%;height: "
                       "100%;background-color: rgba(0, 0, 0, 0.5);display: flex;align-items: "
                       "center;justify-content: center;z-index: 500;}"),
        QStringLiteral("#imagenFondo {background-color:white;display:inline-block;position: "
                       "relative;}"),
        QStringLiteral("#modal img {display:block;max-width:90vw;max-height:90vh;margin:5px;}"),
        QStringLiteral("#cont_ima{width:%1px;height:%2px;z-index:10;}")
            .arg(fitted.width())
            .arg(fitted.height())};
    // The information box lies inside the enlarged picture's layer, so its rules are needed just
    // when a picture is there. The alias fontInfo must match the one PageCssLines gives to
    // FonteInfo.
    rules << pagekit::TextLines(
        pagekit::InfoBoxCss(form, pagekit::FontFamily(FieldText(form, QStringLiteral("FonteInfo")),
                                                      QStringLiteral("fontInfo"))));
    return rules.join(QLatin1Char('\n'));
}

} // namespace

// Builds a new description at each call; nothing in it depends on the form being published.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Unir");
    type.marker = Marker;
    type.traits.scormRegistersLoad = true;
    type.traits.okKeyChecks = true;
    type.traits.scormPassedWhenWon = true;
    type.traits.scormStopsAnimation = false;
    type.traits.ownColourScript = asset("css_colors.js");
    // These are names of form fields, not of fonts. PageCssLines reads the first three by the same
    // names.
    type.fontFields = {QStringLiteral("FonteInfo"), QStringLiteral("FonteActividade"),
                       QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado")};
    type.copyItemMedia = copyPicture;
    // The first three writers have the same signature, so the compiler would not notice two of
    // them changing places.
    pagekit::SetLineWriters(type, QStringLiteral("plexonUnir"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// Returns false when there is nothing to join, otherwise what pagekit returns. A form that is not
// a TARVariosW skips the redraw and is published with the joins its grid holds.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    // The joins as the boxes now read, whatever was last drawn.
    if (auto *editor = qobject_cast<TARVariosW *>(&form))
        editor->DrawJoinPreview();
    // JoinPairs leaves out a join with an empty end, so a grid that still has rows can give an
    // empty list here.
    if (JoinPairs(form).isEmpty()) {
        // A page without joins would be won by checking nothing.
        pagekit::RefuseEmptyField(form, QStringLiteral("PanelFrases1"));
        return false;
    }
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Writes the item boxes empty, with ids alone; their texts travel in the con arrays of
// SettingsScriptLines.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    const QString picture = FieldText(form, QStringLiteral("imaIz"));
    const QString address = pagekit::XmlText(pagekit::MediaAddress(page, picture));
    // Both stay empty without a picture, and their places in the template are then filled with
    // nothing.
    QString pictureLine, modal;
    if (!picture.isEmpty()) {
        pictureLine =
            QStringLiteral("<div id=\"cont_ima\" tabindex=\"0\"><img id=\"imaIz\" src=\"") +
            address + QStringLiteral("\" alt=\"") + pictureAlt(form) +
            QStringLiteral("\" title=\"") +
            pagekit::XmlText(FieldText(form, QStringLiteral("comentaImaxe"))) +
            QStringLiteral("\"></div>\n");
        // The enlarged picture starts hidden through its inline style, which outranks the
        // display:flex that pictureRules gives the same element.
        modal = QStringLiteral("<div id=\"modal\" tabindex=\"0\" style=\"display:none;\"><div "
                               "id=\"imagenFondo\"><img id=\"imagenModal\" src=\"") +
                address + QStringLiteral("\" alt=\"") + pictureAlt(form) +
                QStringLiteral("\" title=\"\">\n");
        // A memo of blanks counts as no information. GameScriptLines makes the same test for its
        // INFO flag, so the two must change together.
        const QString info = memoText(form, "infoText");
        if (!info.trimmed().isEmpty())
            modal += QStringLiteral("<button id=\"ifbut\" tabindex=\"0\">🛈</button><div "
                                    "id=\"infoText\" class=\"infoText\">") +
                     info + QStringLiteral("</div>\n");
        // Closes imagenFondo and modal, with or without the information box between.
        modal += QStringLiteral("</div></div>\n");
    }
    QString columns;
    for (int column = 0; column < Columns; ++column) {
        const int items = int(ColumnItems(form, column).size());
        // An empty column is skipped without renumbering the others: texts in A and C alone give
        // table1 and table3. The stylesheet and the settings script number columns the same way.
        if (!items)
            continue;
        const QString k = QString::number(column + 1);
        columns +=
            QStringLiteral("<div id=\"table") + k + QStringLiteral("\"><div class=\"cell\">\n");
        // Here n counts items, not rows: texts in B02 and B05 become conten2_1 and conten2_2.
        for (int n = 1; n <= items; ++n)
            columns += QStringLiteral("<div id=\"conten") + k + QLatin1Char('_') +
                       QString::number(n) + QStringLiteral("\" class=\"conten\"></div>\n");
        columns += QStringLiteral("</div></div>\n");
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("unir_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Unir"), .marker = Marker, .bodyHandlers = false},
            sounds,
            {{"PICTURE", pictureLine},
             {"COLUMNS", columns},
             {"WIDTH", QString::number(pagekit::SpinValue(form, "anchoPanta"))},
             {"HEIGHT", QString::number(pagekit::SpinValue(form, "altoPanta"))},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))},
             {"MODAL", modal}})));
}

// Can throw, and can change imaW and imaH, through the call to pictureRules among the fields
// below.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    // A height of 0 means no scoreboard, and its rule is then left out.
    const int scoreboard = pagekit::ScoreboardHeight(form);
    // Indexed by column, so it needs one rule for each of Columns; with a sixth column and no
    // sixth rule the loop would read past the end.
    static const char *const tableRules[] = {
        "#table1{display: table;height: 100%;position: relative;left:10px;float:left;z-index:2;}",
        "#table2{display: table;height: 100%;position: relative;float:left;margin-left: 100px; "
        "z-index:2; }",
        "#table3{display: table;height: 100%;position: relative;float:left;margin-left: 100px; "
        "z-index:2;}",
        "#table4{display: table;height: 100%;position: relative;float:left;margin-left: 100px; "
        "z-index:2;}",
        "#table5{display: table;height: 100%;position: relative;float:left;margin-left: 100px; "
        "z-index:2;}"};
    QString tables;
    for (int column = 0; column < Columns; ++column)
        if (columnPresent(form, column))
            tables += QString::fromLatin1(tableRules[column]) + QLatin1Char('\n');
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonUnir.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteInfo")), QStringLiteral("fontInfo")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE",
          scoreboard
              ? QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                               "1px;-webkit-border-radius: %1px;-khtml-border-radius: "
                               "%1px;border-radius:%1px;-webkit-box-shadow: 4px 4px 4px rgba(50, "
                               "50, 50, 0.5);box-shadow: 4px 4px 4px "
                               "rgba(50,50,50,0.5);height:%2px;} \n")
                    .arg(r)
                    .arg(scoreboard)
              : QString()},
         {"AREA_BORDER",
          FieldChecked(form, QStringLiteral("haiBorde"))
              ? QStringLiteral("border-style: solid; border-width: 1px; -webkit-border-radius: "
                               "%1px; -khtml-border-radius: %1px; border-radius: %1px;\n")
                    .arg(r)
              : QString()},
         {"AREA_SHADOW", FieldChecked(form, QStringLiteral("haiSombra"))
                             ? QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, "
                                              "0.5);box-shadow: 4px 4px 4px rgba(50, 50, 50, "
                                              "0.5);\n")
                             : QString()},
         {"WIDTH", QString::number(pagekit::SpinValue(form, "anchoPanta"))},
         {"HEIGHT", QString::number(pagekit::SpinValue(form, "altoPanta"))},
         {"TABLE_RULES", tables},
         {"ITEM_WIDTH", QString::number(pagekit::SpinValue(form, "anchoInput"))},
         {"ITEM_BACKGROUND", ButtonColor(form, QStringLiteral("FondoMostra"))},
         {"TEXT_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"BORDER_STYLE", FieldText(form, QStringLiteral("txt_tipoBorde"))},
         {"BORDER_WIDTH", QString::number(pagekit::SpinValue(form, "txt_anchoBorde"))},
         {"BORDER_COLOR", ButtonColor(form, QStringLiteral("txt_borderColor"))},
         {"ITEM_SHADOW",
          FieldChecked(form, QStringLiteral("SombraIma"))
              ? QStringLiteral("-webkit-box-shadow: inset 4px 4px 4px 1px rgba(10, 10, 10, "
                               "0.4);box-shadow: inset 4px 4px 4px 1px rgba(10, 10, 10, 0.4);\n")
              : QString()},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)},
         {"PICTURE_RULES", pictureRules(form)}}));
}

// Writes the data the game plays with: the joins as pairs of texts, the lengths of those texts,
// and the items of each filled column.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<std::pair<QString, QString>> pairs = JoinPairs(form);
    pagekit::SettingsHeader header;
    // One success for each join that has both texts, so the goal equals the number of entries in
    // JOIN_PAR.
    header.successesMax = int(pairs.size());
    header.scoring = pagekit::SettingsHeader::Scoring::Once;
    header.generalError = false;
    // The three aliases are those PageCssLines passes to its opening; renaming one means changing
    // both places.
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    // Parallel lists: an entry of counts belongs to the join at the same position in joins.
    QStringList joins, counts;
    for (const auto &[first, second] : pairs) {
        // Base64 contains neither quotes nor backslashes, so the encoded texts can be quoted
        // without further escaping.
        joins << QLatin1Char('[') + QuotedAsIs(shell::EncodeBase64Text(first)) + QLatin1Char(',') +
                     QuotedAsIs(shell::EncodeBase64Text(second)) + QLatin1Char(']');
        // Lengths are in Unicode code points. The pair "sol" and "🌞" gives [3,1], whereas
        // QString::size would count 2 for the emoji.
        counts << QStringLiteral("[%1,%2]").arg(first.toUcs4().size()).arg(second.toUcs4().size());
    }
    QString columns;
    for (int column = 0; column < Columns; ++column) {
        const QStringList items = ColumnItems(form, column);
        if (items.isEmpty())
            continue;
        QStringList entries;
        // These texts go in unencoded, so ScriptString prepares them before the quotes are put
        // round.
        for (const QString &item : items)
            entries << QuotedAsIs(pagekit::ScriptString(item));
        // The column number is filled in before the entries are joined on, so a "%1" typed in an
        // item stays as typed. For column B the result begins "var con2=[".
        columns += QStringLiteral("var con%1=[").arg(column + 1) + entries.join(QLatin1Char(',')) +
                   QStringLiteral("];\n");
    }
    const QString comma = QStringLiteral(",");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonUnirCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"COLOR_LEAVE", ButtonColor(form, QStringLiteral("txt_borderColor"))},
         {"JOIN_PAR", joins.join(comma)},
         {"COUNTS", counts.join(comma)},
         {"COLUMNS", columns}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    const bool picture = !FieldText(form, QStringLiteral("imaIz")).isEmpty();
    // 0 stands for neither gradient button down, 1 for the linear and 2 for the radial. The radial
    // one is tested last and wins if both are down.
    int fill = 0;
    if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        fill = 1;
    if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        fill = 2;
    // The credit is written as a script comment, so CreditLine must stay on a single line.
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // IN_ORDER is true for entry 1 of aleatorio and false for any other index. ENTER_SOUND and
    // INFO each need their own setting and also the sound or picture they belong to.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonUnir.js"),
        {{"TEXT_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"FILL_KIND", QString::number(fill)},
         {"IN_ORDER", BoolText(pagekit::FieldIndex(form, QStringLiteral("aleatorio")) == 1)},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"PICTURE", BoolText(picture)},
         {"INFO", BoolText(picture && !memoText(form, "infoText").trimmed().isEmpty())},
         {"MOODLE", BoolText(moodle)}}));
    // The reporting script follows the game's own lines, and packagePath is used for nothing else
    // here.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::unir
