/*
 * Turns the classification form into its published page. GeneratePages refuses a form that cannot
 * be played, then hands it with the PageType record to the shared pagekit flow, which receives the
 * input check, the media copy and the four line writers as callbacks. The writers keep no state:
 * they read the two grids and the option controls and fill the placeholders of resource templates.
 * The page writer and the settings writer both walk ItemRows and GroupRows, so the audio element
 * with number k and entry k of the script lists describe the same row; a change to one walk has to
 * be made in the other.
 */
#include "clasifi_page.h"

#include "clasifi_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QComboBox>
#include <QImageReader>
#include <QSpinBox>

namespace activities::clasifi {

namespace {

using pagekit::BoolText;
using pagekit::LineIf;
using pagekit::QuotedAsIs;

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::FontFamily;
using pagekit::PageContext;

// The type descriptor in clasifi_type.cpp lists this same text under pageMarkers, so the two
// strings have to change together.
const QString Marker = QStringLiteral("<!--PlexonClasifi-->");

QString asset(const char *name)
{
    return QStringLiteral(":/clasifi/") + QLatin1String(name);
}

// Takes the column before the row, as the grid's own cell() does. A form without the grid gives an
// empty string, which callers handle like an unfilled cell.
QString groupCell(const formkit::Form &form, int column, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("panelCriterios"));
    return grid ? grid->cell(column, row) : QString();
}

QString itemCell(const formkit::Form &form, int column, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    return grid ? grid->cell(column, row) : QString();
}

QString comboText(const formkit::Form &form, const char *name)
{
    auto *combo = form.find<QComboBox>(QString::fromLatin1(name));
    return combo ? formkit::ChosenValue(*combo) : QString();
}

// Walks every row below the heading instead of GroupRows and ItemRows, so files are also copied
// for rows the page leaves out, such as an item with only a video.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    // Path and file name are joined without a separator, so mediaFolder must end with one. Folders
    // of the source path are dropped: all media land side by side under their bare file names.
    auto copy = [&mediaFolder](const QString &path) {
        if (!path.isEmpty())
            shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
    };
    for (int row = 1; row <= LastGroupRow; ++row)
        for (const int column : {GroupPicture, GroupMp3, GroupOgg})
            copy(groupCell(form, column, row));
    for (int row = 1; row <= LastItemRow; ++row)
        for (const int column : {ItemPicture, ItemMp3, ItemOgg, ItemMp4, ItemOgv})
            copy(itemCell(form, column, row));
}

// Both calls are made for the formkit::Error they can throw, and their results are dropped.
// SettingsScriptLines measures the same pictures again when it needs the sizes.
void checkInputs(const formkit::Form &form)
{
    pagekit::ScormPassScore(form);
    for (const int row : ItemRows(form))
        ShownPictureSize(form, itemCell(form, ItemPicture, row));
}

} // namespace

// Gives an invalid QSize for an item without a picture, so callers have to test isValid() before
// using the numbers.
QSize ShownPictureSize(const formkit::Form &form, const QString &picture)
{
    if (picture.isEmpty())
        return {};
    // The reader is asked only for the size, which spares decoding the picture. An unreadable file
    // gives an invalid size instead of an exception, hence the explicit throw that names the file.
    QImageReader reader(picture);
    const QSize size = reader.size();
    if (!size.isValid())
        throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) + QLatin1Char(' ') +
                             shell::FileNamePart(picture));
    const int width = pagekit::SpinValue(form, "anchoI");
    const int height = pagekit::SpinValue(form, "altoI");
    // Pictures are never enlarged. With a box of 200 x 150, a picture of 120 x 90 comes back
    // unchanged, while one of 400 x 150 goes to FitToBox because a single side that is too long is
    // enough.
    if (size.width() <= width && size.height() <= height)
        return size;
    return shell::FitToBox(size, width, height);
}

// Builds a fresh record on each call; nothing in it depends on a particular form, since the
// callbacks receive theirs as an argument.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    // PageHtmlLines passes the same stem and marker to PageBodyFields, so a new stem has to be
    // entered there too.
    type.stem = QStringLiteral("Clasi");
    type.marker = Marker;
    // The learner answers with the cells alone: no check button.
    type.traits.checkButton = [](const formkit::Form &) { return false; };
    type.traits.paintOkOnStart = false;
    type.traits.scormRegistersLoad = true;
    type.traits.scormStopsAnimation = false;
    type.traits.scormPassedWhenWon = true;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado"), QStringLiteral("FontePregunta"),
                       QStringLiteral("FonteInfo")};
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    // The writers are given by position: page, stylesheet, settings script, game script. The last
    // one has a different signature because it also takes the package path.
    pagekit::SetLineWriters(type, QStringLiteral("plexonClasi"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// The checks run from the general to the particular, and the first one that fails tells the user
// and ends the call. False therefore means that the shared flow was not started.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    // Nothing to classify would report success at once.
    if (GroupRows(form).isEmpty()) {
        pagekit::RefuseEmptyField(form, QStringLiteral("panelCriterios"));
        return false;
    }
    if (ItemRows(form).isEmpty()) {
        pagekit::RefuseEmptyField(form, QStringLiteral("PanelPalabras"));
        return false;
    }
    // An item of a row that holds no group could never be put anywhere.
    if (!ItemsWithoutGroup(form).isEmpty()) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("MGrupoBaleiro")),
                             QStringLiteral("PanelPalabras"));
        return false;
    }
    // Placed after the refusals, so a refused publish does not touch the stored font, and before
    // the writers, which ask for the statement font.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Gathers all audio elements first, in the order statement and messages, items, groups, and then
// puts them into the page template as one block.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QString mp3 = QStringLiteral("audio/mp3");
    const QString ogg = QStringLiteral("audio/ogg");
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    const QList<int> items = ItemRows(form);
    // The id counts positions in ItemRows, not grid rows: items in rows 1, 3 and 4 get
    // audioQuest0, audioQuest1 and audioQuest2. Silent items go through the call too, so k stays
    // equal to the item's index in the settings script.
    for (int k = 0; k < items.size(); ++k)
        sounds += pagekit::AudioElement(
            page, QStringLiteral("audioQuest") + QString::number(k),
            {{itemCell(form, ItemMp3, items[k]), mp3}, {itemCell(form, ItemOgg, items[k]), ogg}});
    const QList<int> groups = GroupRows(form);
    // Groups are numbered the same way under the shorter prefix "audio": with groups in rows 2 and
    // 5, row 5 gets audio1.
    for (int g = 0; g < groups.size(); ++g)
        sounds += pagekit::AudioElement(page, QStringLiteral("audio") + QString::number(g),
                                        {{groupCell(form, GroupMp3, groups[g]), mp3},
                                         {groupCell(form, GroupOgg, groups[g]), ogg}});
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("clasifi_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Clasi"), .marker = Marker, .bodyHandlers = false},
            sounds,
            {{"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))}})));
}

// Fills the stylesheet template from the option controls. Sizes are passed as bare numbers, so the
// units have to stand in the template or in the rule text built here.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString cells = FieldText(form, QStringLiteral("FonteActividade"));
    const QString item = FieldText(form, QStringLiteral("FontePregunta"));
    const QString info = FieldText(form, QStringLiteral("FonteInfo"));
    // A height of 0 means there is no scoreboard, and its whole rule is then replaced by an empty
    // string.
    const int scoreboard = pagekit::ScoreboardHeight(form);
    // Steps of a tenth: 7 becomes "0.7", while 10 and above become "1". A negative value is raised
    // to 0 first, because "0." followed by "-3" would be no valid number.
    const int opacity = pagekit::SpinValue(form, "Transparencia");
    QString itemShadow;
    // sombra01 pressed means no shadow and leaves the string empty. Otherwise sombraIn1 chooses
    // the inset shadow, and any other state gives the outer one.
    if (!pagekit::ButtonDown(form, "sombra01"))
        itemShadow = pagekit::ButtonDown(form, "sombraIn1")
                         ? QStringLiteral("box-shadow: inset 4px 4px 4px rgba(50, 50, 50, 0.5);")
                         : QStringLiteral("box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    // The band is 5 narrower than the cell, so a cell width of 150 gives 145. The family names,
    // fontActi for example, must match those given to PageCssOpening in the same call.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonClasi.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {cells, QStringLiteral("fontActi")},
               {item, QStringLiteral("fontPreg")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")},
               {info, QStringLiteral("fontInfo")}},
              r, pagekit::StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE",
          scoreboard
              ? QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                               "1px;-webkit-border-radius: %1px;-khtml-border-radius: "
                               "%1px;border-radius:%1px;-webkit-box-shadow: 4px 4px 4px "
                               "rgba(50, 50, 50, 0.5);box-shadow: 4px 4px 4px "
                               "rgba(50,50,50,0.5);height:%2px;} \n")
                    .arg(r)
                    .arg(scoreboard)
              : QString()},
         {"AREA_WIDTH", QString::number(pagekit::SpinValue(form, "anchoAct"))},
         {"AREA_BORDER",
          FieldChecked(form, QStringLiteral("haiBorde"))
              ? QStringLiteral("border-style: solid; border-width: 1px; -webkit-border-radius: "
                               "%1px; -khtml-border-radius: %1px; border-radius: %1px;")
                    .arg(r)
              : QString()},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"CELL_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"CELL_FAMILY", FontFamily(cells, QStringLiteral("fontActi"))},
         {"CELL_WIDTH", QString::number(pagekit::SpinValue(form, "anchoIma"))},
         {"CELL_HEIGHT", QString::number(pagekit::SpinValue(form, "altoIma"))},
         {"CELL_BORDER", comboText(form, "borderNormal")},
         {"BAND_OPACITY", opacity < 10
                              ? QStringLiteral("0.") + QString::number(std::max(0, opacity))
                              : QStringLiteral("1")},
         {"BAND_WIDTH", QString::number(pagekit::SpinValue(form, "anchoIma") - 5)},
         {"ITEM_SIZE", QString::number(pagekit::SpinValue(form, "tamaPregunta"))},
         {"ITEM_FAMILY", FontFamily(item, QStringLiteral("fontPreg"))},
         {"ITEM_SHADOW", itemShadow},
         {"ITEM_BORDER", comboText(form, "borderNormal1")},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)},
         {"INFO_BOX", pagekit::InfoBoxCss(form, FontFamily(info, QStringLiteral("fontInfo")))}}));
}

// Writes the grids as parallel lists: each item or group adds one entry to every list of its kind,
// empty or not. Skipping an entry in one list would shift all later items against the others.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<int> items = ItemRows(form);
    const QList<int> groups = GroupRows(form);
    const int count = int(items.size());
    pagekit::SettingsHeader header;
    // Every published item counts as one success, so this is the number of item rows on the page
    // and not the size of the grid.
    header.successesMax = count;
    header.timeOutField = QStringLiteral("PanelTempo2");
    // The third value of each entry repeats a family name from PageCssLines; renaming one there
    // means renaming it here.
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    QStringList texts, pictures, mp3, ogg, groupOf, errors, mp4, ogv, alts, widths, heights, infos,
        order;
    for (const int row : items) {
        const QString text = itemCell(form, ItemText, row);
        // Text is Base64 encoded, which keeps quotes and line breaks out of the script string. An
        // empty text stays an empty string, so the script can tell it apart without decoding.
        texts << QuotedAsIs(text.isEmpty() ? QString() : shell::EncodeBase64Text(text));
        pictures << QuotedAsIs(pagekit::MediaName(itemCell(form, ItemPicture, row)));
        mp3 << QuotedAsIs(pagekit::MediaName(itemCell(form, ItemMp3, row)));
        ogg << QuotedAsIs(pagekit::MediaName(itemCell(form, ItemOgg, row)));
        // This is the group's grid row, not its position in the group lists. With groups in rows 1
        // and 3, an item holding "3" belongs to the second entry of GROUP_TEXTS, found through
        // GROUP_ROWS, which is then 1,3.
        groupOf << QuotedAsIs(shell::EncodeBase64Text(itemCell(form, ItemGroup, row)));
        errors << QuotedAsIs(pagekit::ScriptString(itemCell(form, ItemError, row)));
        mp4 << QuotedAsIs(pagekit::MediaName(itemCell(form, ItemMp4, row)));
        ogv << QuotedAsIs(pagekit::MediaName(itemCell(form, ItemOgv, row)));
        alts << QuotedAsIs(pagekit::ScriptString(itemCell(form, ItemAlt, row)));
        // Throws for an unreadable picture, which ends the whole writer before any line is
        // returned.
        const QSize shown = ShownPictureSize(form, itemCell(form, ItemPicture, row));
        // A default QSize is -1 x -1, so items without a picture are written as 0 explicitly.
        widths << QuotedAsIs(QString::number(shown.isValid() ? shown.width() : 0));
        heights << QuotedAsIs(QString::number(shown.isValid() ? shown.height() : 0));
        infos << QuotedAsIs(pagekit::ScriptString(itemCell(form, ItemInfo, row)));
        // One -1 for each item, which keeps this list as long as the others.
        order << QStringLiteral("-1");
    }
    QStringList groupTexts, groupPictures, groupMp3, groupOgg, groupAlts, groupRows;
    for (const int row : groups) {
        groupTexts << QuotedAsIs(pagekit::ScriptString(groupCell(form, GroupName, row)));
        groupPictures << QuotedAsIs(pagekit::MediaName(groupCell(form, GroupPicture, row)));
        groupMp3 << QuotedAsIs(pagekit::MediaName(groupCell(form, GroupMp3, row)));
        groupOgg << QuotedAsIs(pagekit::MediaName(groupCell(form, GroupOgg, row)));
        groupAlts << QuotedAsIs(pagekit::ScriptString(groupCell(form, GroupAlt, row)));
        // Written as a plain number, whereas the items' group numbers are Base64 strings; a
        // comparison in the script has to decode those first.
        groupRows << QString::number(row);
    }
    const QString comma = QStringLiteral(",");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonClasiCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"TEXTS", texts.join(comma)},
         {"PICTURES", pictures.join(comma)},
         {"MP3", mp3.join(comma)},
         {"OGG", ogg.join(comma)},
         {"GROUP_OF_ITEM", groupOf.join(comma)},
         {"ERRORS", errors.join(comma)},
         {"MP4", mp4.join(comma)},
         {"OGV", ogv.join(comma)},
         {"ALTS", alts.join(comma)},
         {"GROUP_TEXTS", groupTexts.join(comma)},
         {"GROUP_PICTURES", groupPictures.join(comma)},
         {"GROUP_MP3", groupMp3.join(comma)},
         {"GROUP_OGG", groupOgg.join(comma)},
         {"GROUP_ALTS", groupAlts.join(comma)},
         {"GROUP_ROWS", groupRows.join(comma)},
         {"ORDER", order.join(comma)},
         {"MEDIA_FOLDER", pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))},
         {"WORDS_GAME", shell::EncodeBase64Text(context.pageName)},
         {"PICTURE_WIDTHS", widths.join(comma)},
         {"PICTURE_HEIGHTS", heights.join(comma)},
         {"INFOS", infos.join(comma)}}));
}

// Joins the filled template, the big picture script and, for Moodle alone, the reporting script.
// packagePath is used only in that last case.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // ENTER_SOUND needs both the option and an actual statement sound, so a ticked audioEnter
    // without a sound gives false. BORDER_NORMAL reads the same combo box as CELL_BORDER in the
    // stylesheet, which lets the script put back the border a cell started with.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonClasi.js"),
        {{"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"MOODLE", BoolText(moodle)},
         {"BORDER_SELECTED", pagekit::ScriptString(comboText(form, "borderSele"))},
         {"BORDER_NORMAL", pagekit::ScriptString(comboText(form, "borderNormal"))}}));
    lines += pagekit::BigPictureScript();
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::clasifi
