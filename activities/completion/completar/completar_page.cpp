/*
 * Turns the filled gap-text editor into a playable web page. GeneratePages first has the texts
 * checked and refuses them with a message, then hands the form to the shared page generator
 * together with the description built by PageType, whose four line writers produce the HTML, the
 * CSS, the settings script and the game script. The writers share no stored state: each reads the
 * form afresh, so they agree only because they walk the same list from ShownSlots and number the
 * gaps on through the texts in the same way. The game type (0 tiles to drop, 1 drop-down lists, 2
 * typed boxes) decides which elements, rules and answer arrays are written.
 */
#include "completar_page.h"

#include "activities/common/sound_button.h"
#include "completar_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSpinBox>

namespace activities::completar {

namespace {

using pagekit::BoolText;
using pagekit::Quoted;

using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::FontFamily;
using pagekit::PageContext;

// Used both in the page type and in the head of the written HTML, so the two carry the same text.
const QString Marker = QStringLiteral("<!--PlexonCompletar-->");

// A tool button counts as chosen while it is not flat. A button the form doesn't have reads as not
// chosen.
bool raised(const formkit::Form &form, const QString &name)
{
    auto *button = form.find<formkit::SpeedButton>(name);
    return button && !button->isFlat();
}

QString memoText(const formkit::Form &form, const QString &name)
{
    auto *memo = form.find<QPlainTextEdit>(name);
    return memo ? memo->toPlainText() : QString();
}

// An index outside 0 to 2 is pulled to the nearest end, so -1 gives 0, the tiles, and the switch
// and comparisons on the type need no further case.
int gameType(const formkit::Form &form)
{
    return std::clamp(FieldIndex(form, QStringLiteral("tipoXogo")), 0, 2);
}

// The check box can stay ticked while another game type is selected, so it counts for type 2
// alone. The element, the CSS rule, the script flag and the speech script all ask here and
// therefore appear together.
bool microphone(const formkit::Form &form)
{
    return gameType(form) == 2 && FieldChecked(form, QStringLiteral("HaiMicro"));
}

QString cornerRadius(const formkit::Form &form)
{
    return raised(form, QStringLiteral("esquinaCurva")) ? QStringLiteral("4") : QStringLiteral("0");
}

// Looks at all four slots, not only the shown ones: a sound chosen for a slot whose text is empty
// still gives true. Either format is enough.
bool textsHaveSound(const formkit::Form &form)
{
    for (int slot = 1; slot <= Slots; ++slot)
        if (!FieldText(form, SlotName("mp3", slot)).isEmpty() ||
            !FieldText(form, SlotName("ogg", slot)).isEmpty())
            return true;
    return false;
}

// The play button's file name in the media folder.
QString soundButtonName(const formkit::Form &form)
{
    const QString picture = FieldText(form, QStringLiteral("botonSonsArquivo"));
    return picture.isEmpty() ? QStringLiteral("sound.png") : shell::FileNamePart(picture);
}

// One answer of the page: its text, its gap's number and whether it is the
// gap's first answer.
struct Entry
{
    QString text;
    int gap;
    bool first;
};

// The gaps of the shown texts, numbered on through the texts: for each gap its
// answers (the first one first).
QList<QStringList> gapAnswers(const formkit::Form &form)
{
    // GapAnswers serves only to count the gaps of a text; the answers themselves come from the
    // grid, where row 0 is the heading and gap n of the text is row n.
    QList<QStringList> gaps;
    for (const int slot : ShownSlots(form)) {
        const int count = int(GapAnswers(SlotText(form, slot)).size());
        auto *grid = form.find<formkit::StringGrid>(SlotName("datos", slot));
        for (int row = 1; row <= count && row <= MaxGaps; ++row) {
            QStringList answers;
            for (int column = ColAnswer; column <= FurtherAnswers; ++column) {
                // The first answer is kept even when empty, so item 0 of a gap is its first answer
                // in every case. Empty further answers are dropped: the cells "cat", "", "feline"
                // give the list "cat", "feline". The help column lies beyond the loop's end.
                const QString answer = grid ? grid->cell(column, row).trimmed() : QString();
                if (!answer.isEmpty() || column == ColAnswer)
                    answers << answer;
            }
            gaps << answers;
        }
    }
    return gaps;
}

// Walks slots and rows exactly as gapAnswers does, so item k of both lists belongs to the same
// gap. An empty help text is kept for that reason; dropping it would shift the ones after it.
QStringList helpTexts(const formkit::Form &form)
{
    QStringList texts;
    for (const int slot : ShownSlots(form)) {
        const int count = int(GapAnswers(SlotText(form, slot)).size());
        auto *grid = form.find<formkit::StringGrid>(SlotName("datos", slot));
        for (int row = 1; row <= count && row <= MaxGaps; ++row)
            texts << (grid ? grid->cell(ColHelp, row).trimmed() : QString());
    }
    return texts;
}

// A list in an order drawn at random: each item goes to a drawn place, or on
// to the next free one.
template<class T>
QList<T> shuffled(const QList<T> &items)
{
    // The result is filled by place, not appended to, so T needs a default value. An empty list
    // never enters the loop, which matters because neither the draw nor the remainder below works
    // with a size of 0.
    QList<T> out(items.size());
    QList<bool> taken(items.size(), false);
    for (const T &item : items) {
        qsizetype p = QRandomGenerator::global()->bounded(qsizetype(items.size()));
        // Ends because at least one place is still free whenever an item is being placed. With
        // three items that all draw place 1, the first goes to 1, the second moves on to 2 and the
        // third passes 1 and 2 and wraps round to 0.
        while (taken[p])
            p = (p + 1) % items.size();
        taken[p] = true;
        out[p] = item;
    }
    return out;
}

// Gives the form element that stands in the text for gap n. All three types carry the id "item"
// plus the number, counted from 1 through all shown texts, which matches the gap numbers written
// into the settings script.
QString gapElement(const formkit::Form &form, int n)
{
    const QString number = QString::number(n);
    const QString common =
        QStringLiteral(" aria-label=\"Item %1\" name=\"item%1\" id=\"item%1\"").arg(number);
    switch (gameType(form)) {
    case 0:
        return QStringLiteral("<input type=\"text\" class=\"plexonDropInput\"") + common +
               QStringLiteral(" readonly>");
    case 1:
        return QStringLiteral("<select class=\"plexonCombo\"") + common +
               QStringLiteral("></select>");
    default: {
        // The box is closed to typing only when there is a microphone and "Editable" is not
        // ticked. Without a microphone it stays open whatever "Editable" says, since the gap could
        // not be filled otherwise.
        const bool micro = microphone(form);
        const bool readOnly = micro && !FieldChecked(form, QStringLiteral("Editable"));
        QString element = QStringLiteral("<input type=\"text\" class=\"plexonInput\"") + common +
                          (readOnly ? QStringLiteral(" readonly>") : QStringLiteral(">"));
        if (micro)
            element += QStringLiteral("<span id=\"micro%1\" class=\"micro\"> &#127908;</span>")
                           .arg(number);
        return element;
    }
    }
}

// A text as the page shows it: its picture and sound button, its paragraphs
// (one a line) with the gaps as elements numbered on from next.
QString textHtml(const formkit::Form &form, const QString &pageName, int slot, int &next)
{
    // The counter next comes in by reference and goes out as the number of the following text's
    // first gap, so the caller has to pass the same variable for the texts in page order.
    QString html;
    // The sound button goes to the side opposite the picture, and to the left when the text has no
    // picture.
    bool soundLeft = true;
    const QString picture = FieldText(form, SlotName("jpg", slot));
    if (!picture.isEmpty()) {
        const bool left = raised(form, SlotName("aliLeft", slot));
        soundLeft = !left;
        // The description is an attribute value: its "$" and "~" are text.
        html += QStringLiteral(
                    "<img tabindex=\"0\" class=\"imaup %1\" align=\"%2\" alt=\"%3\" src=\"%4\">")
                    .arg(left ? QStringLiteral("imaLeft") : QStringLiteral("imaRight"),
                         left ? QStringLiteral("left") : QStringLiteral("right"),
                         pagekit::XmlText(memoText(form, SlotName("AltText", slot))),
                         pagekit::XmlText(
                             pagekit::MediaAddress(pageName, QStringLiteral("c%1_").arg(slot) +
                                                                 shell::FileNamePart(picture))));
    }
    // All six values go in through one call of arg, so a "%1" inside a file name or a translated
    // text is not taken for a placeholder.
    if (!FieldText(form, SlotName("mp3", slot)).isEmpty() ||
        !FieldText(form, SlotName("ogg", slot)).isEmpty())
        html += QStringLiteral("<img id=\"playSound\" alt=\"%6\" class=\"%1\" align=\"%2\" "
                               "width=\"%3\" height=\"%4\" src=\"%5\">")
                    .arg(soundLeft ? QStringLiteral("imaLeft") : QStringLiteral("imaRight"),
                         soundLeft ? QStringLiteral("left") : QStringLiteral("right"),
                         QString::number(pagekit::SpinValue(form, "botonSonsAncho")),
                         QString::number(pagekit::SpinValue(form, "botonSonsAlto")),
                         pagekit::XmlText(pagekit::MediaAddress(pageName, soundButtonName(form))),
                         pagekit::XmlText(pagekit::PageText(QStringLiteral("AltReproducir"))));
    const QString columns = FieldText(form, SlotName("ncolumnas", slot)).trimmed();
    // An empty field and "1" both mean no columns, and then no wrapper is written. The same flag
    // decides on the closing div at the end, which keeps the pair balanced.
    const bool columned = !columns.isEmpty() && columns != QLatin1String("1");
    if (columned)
        html += QStringLiteral("<div style=\"column-count:%1;\">").arg(columns.toInt());
    // Each line a paragraph; a "~" the author typed stays a "~".
    QString text = SlotText(form, slot);
    // The loop below ends a paragraph at "\n" and at "\r" alike, so a "\r\n" left as it is would
    // produce an extra empty paragraph.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    html += QStringLiteral("<p>");
    bool inside = false;
    QString plain;
    // Ordinary characters gather in plain and are escaped only when a gap, a line end or the
    // text's end is reached, so the author's "<" is shown as text while the inserted elements
    // remain markup. With next at 1, "I $am$ here" gives "I ", the element item1 and " here", and
    // leaves next at 2.
    for (const QChar character : text) {
        if (character == QLatin1Char('$')) {
            html += plain.toHtmlEscaped();
            plain.clear();
            // The element is written at the opening "$" and the number moves on at the closing
            // one. GeneratePages refuses a text with an odd count of "$" beforehand, so an opened
            // gap is also closed.
            if (!inside)
                html += gapElement(form, next);
            else
                ++next;
            inside = !inside;
        } else if (inside) {
            // What stands between the signs is left out of the paragraph, line breaks included, so
            // a gap doesn't split it.
            continue;
        } else if (character == QLatin1Char('\n') || character == QLatin1Char('\r')) {
            html += plain.toHtmlEscaped() + QStringLiteral("</p><p>");
            plain.clear();
        } else {
            plain += character;
        }
    }
    html += plain.toHtmlEscaped() + QStringLiteral("</p>");
    if (columned)
        html += QStringLiteral("</div>");
    return html;
}

// Copies what all four slots name, whether or not their text is shown. The file names have to be
// the ones textHtml and GameScriptLines put into their addresses.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    if (textsHaveSound(form))
        CopySoundButtonPicture(form, mediaFolder, soundButtonName(form));
    for (const char *sound : {"mp3", "ogg"})
        for (int slot = 1; slot <= Slots; ++slot) {
            const QString path = FieldText(form, SlotName(sound, slot));
            if (!path.isEmpty())
                shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
        }
    // The slot prefix keeps pictures of the same name from different folders apart: "cat.png" in
    // slots 1 and 2 becomes "c1_cat.png" and "c2_cat.png".
    for (int slot = 1; slot <= Slots; ++slot) {
        const QString picture = FieldText(form, SlotName("jpg", slot));
        if (!picture.isEmpty())
            shell::CopyFileReplacing(picture, mediaFolder + QStringLiteral("c%1_").arg(slot) +
                                                  shell::FileNamePart(picture));
    }
}

void checkInputs(const formkit::Form &form)
{
    pagekit::ScormPassScore(form);
}

// The key of the message that refuses the texts, or empty when they can be played.
QString refusal(const formkit::Form &form)
{
    // The first shown text that fails decides the message. The caller tells the keys apart,
    // because "EscribaDatos" points at a field and the others show a text.
    int gaps = 0;
    for (const int slot : ShownSlots(form)) {
        const QString text = SlotText(form, slot);
        // Has to come before the gaps are read, because GapAnswers accepts an unclosed gap and
        // lets it run to the text's end. "a $b$ c $d" has three signs and stops here.
        if (text.count(QLatin1Char('$')) % 2 != 0)
            return QStringLiteral("MPonPar");
        // A text with more gaps than the grid has rows is refused here. The row limits in
        // gapAnswers and helpTexts would otherwise cut the surplus gaps off while textHtml went on
        // numbering them, and later texts' answers would belong to the wrong gaps.
        const QStringList answers = GapAnswers(text);
        if (answers.size() > MaxGaps)
            return QStringLiteral("MPonMaxOcos");
        auto *grid = form.find<formkit::StringGrid>(SlotName("datos", slot));
        // Both sides must be filled: the answer written between the signs and the first answer in
        // the grid. That the two are equal is not checked. Row numbers start at 1 and the list at
        // 0, hence the row - 1.
        for (int row = 1; row <= answers.size(); ++row)
            if (answers[row - 1].trimmed().isEmpty() || !grid ||
                grid->cell(ColAnswer, row).trimmed().isEmpty())
                return QStringLiteral("MPonOco");
        gaps += int(answers.size());
    }
    // Nothing to play would be passed at once.
    return gaps == 0 ? QStringLiteral("EscribaDatos") : QString();
}

} // namespace

// Slots come in rising order and need not be consecutive: texts in 1 and 3 give the list 1, 3. The
// page's arrays and sound ids are indexed by the place in this list, so slot 3 is then index 1. A
// text of blanks alone counts as empty.
QList<int> ShownSlots(const formkit::Form &form)
{
    QList<int> slots;
    for (int slot = 1; slot <= Slots; ++slot)
        if (!SlotText(form, slot).trimmed().isEmpty())
            slots << slot;
    return slots;
}

// Gathers what the shared generator needs to know of this activity: its file stem and marker, its
// traits, its font fields, and the functions of this file it is to call back.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Completa");
    type.marker = Marker;
    type.traits.scormRegistersLoad = true;
    type.traits.okKeyChecks = true;
    type.traits.backActRedraws = false;
    type.traits.backActAfter = QStringLiteral(" if (consolidate) { showCorrect(); }");
    type.traits.ownColourScript = QStringLiteral(":/completar/completar_colors.js");
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado"), QStringLiteral("fHelp"),
                       QStringLiteral("FonteInfo")};
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    // The functions stand in the order HTML, CSS, settings script, game script. Of the four, only
    // the last also receives the package path.
    pagekit::SetLineWriters(type, QStringLiteral("plexonCompleta"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// Returns false after a message when the texts are refused, and no page has been started by then.
// Otherwise the result is that of the shared generator.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    if (const QString key = refusal(form); !key.isEmpty()) {
        if (key == QLatin1String("EscribaDatos")) {
            // No gap anywhere: the first text (or the empty first one) is named.
            const QList<int> shown = ShownSlots(form);
            // With no text at all, "Texto1" is named. With a gapless text in slot 2 alone, it is
            // "Texto2".
            pagekit::RefuseEmptyField(form, SlotName("Texto", shown.isEmpty() ? 1 : shown.first()));
        } else {
            pagekit::RefuseInput(form, shell::UiText(key), QStringLiteral("PageControl2"));
        }
        return false;
    }
    // Comes before the generator runs, as the writers it calls read the statement's font from the
    // form.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Writes the frame of the page. The gap texts are not in it: "plexonAct" holds just two canvases,
// and the texts travel as strings in the settings script.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QStringList lines = pagekit::TextLines(
        pagekit::PageHead(page, QStringLiteral("Completa"), Marker,
                          pagekit::PageTitle(form), pagekit::HtmlLangLine(),
                          false));
    if (const QString menu = pagekit::MoodleMenuHtml(context.mode); !menu.isEmpty())
        lines << menu;
    lines << QStringLiteral("<div id=\"plexonMain\">");
    lines += pagekit::StatementAndMessageSounds(form, page);
    // Each shown text's own sound, numbered as the page shows the texts.
    const QList<int> shown = ShownSlots(form);
    // The id takes the place in the shown list, not the slot: with texts in slots 1 and 3, slot
    // 3's sound is "audioAct1", the same index its text has in txtC.
    for (int index = 0; index < shown.size(); ++index)
        lines += pagekit::AudioElement(
            page, QStringLiteral("audioAct") + QString::number(index),
            {{FieldText(form, SlotName("mp3", shown[index])), QStringLiteral("audio/mp3")},
             {FieldText(form, SlotName("ogg", shown[index])), QStringLiteral("audio/ogg")}});
    // A statement of blanks alone gets no block at all.
    const shell::TKMemoFrame *frame = pagekit::StatementFrame(form);
    if (frame && !frame->RichEnunciado->toPlainText().trimmed().isEmpty())
        lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) +
                     QStringLiteral("</div>");
    lines << QStringLiteral("  <div id=\"plexonAct\">")
          << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral(
                 "<canvas id=\"plexonActCanvasAnim\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("  </div>") << QStringLiteral("<div id=\"plexonTab\">");
    // An empty result means there is no scoreboard, and no line is written for it.
    if (const QString canvas = pagekit::ScoreboardCanvas(form, QStringLiteral("  "));
        !canvas.isEmpty())
        lines << canvas;
    // The double closing tag after the button ends "plexonTab" and then "plexonMain". The blocks
    // before them close themselves, so anything put between has to be balanced.
    lines << QStringLiteral("  <div tabindex=\"0\" id=\"buttonOk\"><canvas id=\"buttonOkCanvas\" "
                            "width=\"70\" height=\"70\"></canvas></div>")
          << QStringLiteral("</div></div>")
          << QStringLiteral("<div id=\"plexonAlumSCORM\"><p></p></div>");
    if (const QString author = pagekit::AuthorHtml(form); !author.isEmpty())
        lines << author;
    lines << QStringLiteral("</body></html>");
    return lines;
}

// Several rules are spread over more than one line, opened in one place and closed by a "}"
// further down. A line moved in or out of such a stretch changes which rule it belongs to.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = cornerRadius(form);
    const QString acti =
        FontFamily(FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi"));
    const QString info = FieldText(form, QStringLiteral("FonteInfo"));
    // The text size t also sets the heights of the tiles and of the space kept for them; w is the
    // width of a tile in type 0 and of a typed box in type 2.
    const int t = pagekit::SpinValue(form, "tamaTexto");
    const int w = pagekit::SpinValue(form, "AnchoAreaTexto");
    const int width = pagekit::SpinValue(form, "anchoAct");
    const int height = pagekit::SpinValue(form, "altoAct");
    const QString lineHeight = QString::number(pagekit::SpinValue(form, "espacioLineas"));
    const QString border = ButtonColor(form, QStringLiteral("cBorder"));
    const QString borderStyle = FieldText(form, QStringLiteral("sBorder"));
    const QString borderWidth = QString::number(pagekit::SpinValue(form, "tBorder"));
    const bool gapShadow = FieldChecked(form, QStringLiteral("Sombra"));
    const int type = gameType(form);

    QStringList lines = pagekit::TextLines(pagekit::PageCssOpening(
        form,
        {{FieldText(form, QStringLiteral("fHelp")), QStringLiteral("fontHelp")},
         {pagekit::StatementFont(form), QStringLiteral("fontEnun")},
         {info, QStringLiteral("fontInfo")},
         {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
         {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
        r, pagekit::StatementSize(form)));
    lines << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: "
                            "0px; cursor: pointer;border-style: solid; border-width: 1px;")
          << pagekit::BorderRadii(r) << pagekit::BoxShadow + QStringLiteral("}");
    // A height of 0 stands for no scoreboard, and its rule is then left out.
    const int h = pagekit::ScoreboardHeight(form);
    if (h)
        lines << pagekit::ScoreboardRule(form, r, QStringLiteral(" "));
    lines << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden; "
                            "top:0px; left:10px;}")
          << QStringLiteral("#plexonActCanvasAnim{z-index: 1; position: absolute;}");
    // Opens the rule for the activity area, which stays open through the alignment, the optional
    // border and the optional shadow until the lone "}" below.
    QString area = QStringLiteral("#plexonAct{ width:%1px; height:%2px;position: relative; "
                                  "margin-right: 10px; padding: 10px; float: left;font-family:%3;")
                       .arg(width)
                       .arg(height)
                       .arg(acti);
    const std::pair<const char *, const char *> actAlignments[] = {
        {"aliActXus", "text-align: justify;"},
        {"aliActLeft", "text-align: left;"},
        {"aliActCenter", "text-align: center;"},
        {"aliActRight", "text-align: right;"}};
    // Appends the rule of a raised button. If none is raised, no alignment is written and the
    // browser's own applies.
    for (const auto &[button, rule] : actAlignments)
        if (raised(form, QString::fromLatin1(button)))
            area += QString::fromLatin1(rule);
    lines << area;
    if (FieldChecked(form, QStringLiteral("haiBorde")))
        lines << QStringLiteral(" border-style: solid; border-width: 1px; -webkit-border-radius: "
                                "%1px; -khtml-border-radius: %1px; border-radius: %1px;")
                     .arg(r);
    if (FieldChecked(form, QStringLiteral("haiSombra")))
        lines << pagekit::BoxShadow;
    lines << QStringLiteral("}");

    // Alignment inside the gaps, from a different set of buttons than the area's above. Should
    // more than one be raised, the last one tested wins.
    QString gapAlign;
    if (raised(form, QStringLiteral("aliLeft")))
        gapAlign = QStringLiteral("text-align: left;");
    if (raised(form, QStringLiteral("aliCenter")))
        gapAlign = QStringLiteral("text-align: center;");
    if (raised(form, QStringLiteral("aliRight")))
        gapAlign = QStringLiteral("text-align: right;");
    const QString gapShadowLine = QStringLiteral(
        "-moz-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);-webkit-box-shadow: 3px 3px 3px "
        "rgba(50, 50, 50, 0.75);box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);");
    // Tiles have a cell in the text, a home column at the right and the tile itself. The column's
    // left edge is taken from the area's width: with an area of 700 and tiles of 120 it lies at
    // 700 - 120 + 5 = 585 px.
    if (type == 0) {
        lines << QStringLiteral(".txtCell{ font-family:%1;").arg(acti)
              << QStringLiteral("position:absolute;width:%1px;height:%2px;").arg(w).arg(t)
              << QStringLiteral("font-size:%1px;padding:0px;margin:0px;z-index:1;border:"
                                "darkslategray;border-style:dotted;border-width:1px;}")
                     .arg(t)
              << QStringLiteral(
                     ".txtCellHome{ font-family:%1;position:absolute;width:%2px;height:%3px;")
                     .arg(acti)
                     .arg(w)
                     .arg(height)
              << QStringLiteral(
                     "font-size:%1px;padding:0px;margin: 0px;text-align: center;z-index:2; "
                     "top: 20px; left:%2px;margin-top: 10px;}")
                     .arg(t)
                     .arg(width - w + 5)
              << QStringLiteral(".txtCell_txt{ font-family:%1;").arg(acti)
              << QStringLiteral(
                     "border-style:%1;border-width:%2px;border-color:%3;border-radius:%4px;"
                     "background-color:#FFFFFF;")
                     .arg(borderStyle, borderWidth, border, r);
        // The tile's rule is still open here, so the shadow lands in it; the next line adds the
        // height and closes it.
        if (gapShadow)
            lines << gapShadowLine;
        lines << QStringLiteral("height:%1px; cursor: pointer;z-index:3;}").arg(t + 5);
    } else {
        // The width is left empty as it always was; the lists and boxes take their own.
        lines << QStringLiteral(".txtCell{ font-family:%1;position:  absolute; width:px; "
                                "font-size:%2px;padding:0px;margin: 0px;%3z-index:2;}")
                     .arg(acti)
                     .arg(t)
                     .arg(gapAlign)
              << QStringLiteral(".txtCell_txt{") + pagekit::BorderRadii(r) +
                     QStringLiteral(" border: solid; border-width: 1px;background-color:#FFFFFF;")
              << gapShadowLine << QStringLiteral("}");
    }
    lines << QStringLiteral(".txtCell p{margin: 0px;padding: 2px;}.txtCell_txt p{margin: 0px; "
                            "padding: 2px;cursor: pointer;}");
    const int s = 110 + h;
    lines << QStringLiteral("#plexonTab{width: 70px;height:%1px; position: relative; visibility: "
                            "visible;padding:5px;float:left;}")
                 .arg(t + 80 < s ? 320 : t + 10);
    // The margin lies on the side that faces the text. These are the two class names textHtml
    // gives to the pictures and sound buttons.
    lines << QStringLiteral(".imaLeft{margin-right:5px; margin-bottom:5px;} "
                            ".imaRight{margin-left:5px; margin-bottom:5px;}");
    // Shadow and alignment for the lists and typed boxes. The tiles of type 0 have theirs from the
    // rules above and don't use this string.
    QString listLook = gapShadow
                           ? QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, "
                                            "0.5);box-shadow: 4px 4px 4px rgba(50,50,50,0.5);")
                           : QString();
    for (const auto &[button, rule] :
         {std::pair{"aliLeft", "text-align:left;"}, std::pair{"aliCenter", "text-align:center;"},
          std::pair{"aliRight", "text-align:right;"}})
        if (raised(form, QString::fromLatin1(button)))
            listLook += QString::fromLatin1(rule);
    const QString paragraph =
        QStringLiteral("#plexonAct p{font-size:%1px; line-height:%2px;}").arg(t).arg(lineHeight);
    // The hidden input keeps its room in the line, w wide and t + 10 high, because a hidden
    // element still takes up space. The paragraph is narrowed to leave the home column free: with
    // an area of 700 and tiles of 120 it is 570 px wide.
    if (type == 0) {
        lines << QStringLiteral(".plexonDropInput{border:none;visibility:hidden; width:%1px; "
                                "height:%2px;}")
                     .arg(w)
                     .arg(t + 10)
              << QStringLiteral("#plexonAct p{font-size:%1px; width:%2px; line-height:%3px;}")
                     .arg(t)
                     .arg(width - w - 10)
                     .arg(lineHeight)
              // The text's width and line spacing are not the tiles': their words stay in them.
              << QStringLiteral("#plexonAct .txtCell_txt p{width:auto; line-height:normal;}");
    } else {
        // A list gets no width and grows with its longest entry; a typed box gets w. The rule
        // opened here is closed after listLook has been added.
        lines << paragraph
              << (type == 1 ? QStringLiteral(".plexonCombo{")
                            : QStringLiteral(".plexonInput{width:%1px;").arg(w)) +
                     QStringLiteral(
                         "border-style:%1;border-width:%2px;border-color:%3;border-radius:%4px;")
                         .arg(borderStyle, borderWidth, border, r)
              << listLook + QStringLiteral("}") << QStringLiteral("option {}");
    }
    lines << QStringLiteral("#plexonHelpCanvas{z-index: 0; position: absolute; visibility:hidden; "
                            "top:0px; left:10px;}");
    if (microphone(form))
        lines << QStringLiteral(".micro{cursor: pointer;color:%1;font-size:%2px;border-style:solid;"
                                "border-width:1px;border-radius:4px;margin-left:3px;}")
                     .arg(ButtonColor(form, QStringLiteral("SeleccionMostra")))
                     .arg(t);
    lines += pagekit::TextLines(pagekit::PageCssClosing(form));
    lines +=
        pagekit::TextLines(pagekit::InfoBoxCss(form, FontFamily(info, QStringLiteral("fontInfo"))));
    return lines;
}

// Writes the data the game script works on. The arrays belong together by index: some go by gap,
// some by answer and some by shown text, so an item left out of one shifts it against its
// partners.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const int type = gameType(form);
    const QList<QStringList> gaps = gapAnswers(form);
    const int count = int(gaps.size());
    pagekit::SettingsHeader header;
    // One success for each gap, however many answers a gap accepts.
    header.successesMax = count;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    QStringList lines = pagekit::SettingsHeaderLines(form, header);
    lines << QStringLiteral("typeGame=%1;").arg(type)
          << QStringLiteral("var consolidateSuccess=0; consolidateScore=0;");

    QStringList texts;
    // Set once, outside the loop, so numbering runs on: if the first text has three gaps, the
    // second begins at item4. gapAnswers counts in the same order, which makes its index k the gap
    // k + 1.
    int next = 1;
    for (const int slot : ShownSlots(form))
        texts << Quoted(textHtml(form, context.pageName, slot, next));
    lines << QStringLiteral("var indexTXT=0; var txtC=[%1];").arg(texts.join(QLatin1Char(',')));

    // Joins the items as they are, so strings have to be quoted before they come in, while numbers
    // may go in bare.
    auto array = [](const char *name, const QStringList &items) {
        return QStringLiteral("var %1=[%2];")
            .arg(QLatin1String(name), items.join(QLatin1Char(',')));
    };
    // Only the first answers become tiles, one for each gap, and a[i] is the encoded gap number of
    // answers[i]. If "sun" and "moon" are drawn in the order moon, sun, then answers holds "moon",
    // "sun" and a holds the codes of 2 and 1.
    if (type == 0) {
        QList<Entry> firsts;
        for (int k = 0; k < count; ++k)
            firsts << Entry{gaps[k].value(0), k + 1, true};
        QStringList answers, a;
        for (const Entry &entry : shuffled(firsts)) {
            answers << Quoted(entry.text);
            a << Quoted(shell::EncodeBase64Text(QString::number(entry.gap)));
        }
        lines << array("answers", answers) << array("a", a);
    } else {
        QList<Entry> entries;
        for (int k = 0; k < count; ++k)
            for (int i = 0; i < gaps[k].size(); ++i)
                entries << Entry{gaps[k][i], k + 1, i == 0};
        // Each entry keeps its number in the order above.
        QList<std::pair<Entry, int>> numbered;
        // The number is taken before the draw. It is 0 just for the very first entry, which is a
        // first answer, so a further answer always carries at least 1.
        for (int i = 0; i < entries.size(); ++i)
            numbered << std::pair{entries[i], i};
        QStringList b, c, answers, a;
        // For a first answer b holds the gap's number, and for a further one that number plus the
        // entry's own, so the two arrays agree for first answers and differ for the rest. With the
        // gaps "cat", "feline" and "dog", the entries numbered 0, 1 and 2 give b as 1, 2, 2 and a
        // as 1, 1, 2.
        for (const auto &[entry, number] : shuffled(numbered)) {
            b << Quoted(shell::EncodeBase64Text(
                QString::number(entry.first ? entry.gap : entry.gap + number)));
            // Counts whole code points. A character outside the basic plane counts as 1 here,
            // where the string's own size would give 2.
            c << QString::number(entry.text.toUcs4().size());
            // The lists of type 1 receive their entries as readable text, while typed answers are
            // written encoded.
            answers << Quoted(type == 1 ? entry.text : shell::EncodeBase64Text(entry.text));
            a << Quoted(QString::number(entry.gap));
        }
        lines << array("b", b) << array("c", c) << array("answers", answers) << array("a", a);
    }
    QStringList corrections, help;
    // One "0" for each gap, so itemCorr has the length of itemHelp and shares its index.
    for (int k = 0; k < count; ++k)
        corrections << Quoted(QStringLiteral("0"));
    for (const QString &text : helpTexts(form))
        help << Quoted(text);
    lines << array("itemCorr", corrections) << array("itemHelp", help);
    // The variable is written under the same check box that sets NEXT_BUTTON in the game script,
    // so it exists whenever that flag is true.
    if (FieldChecked(form, QStringLiteral("BotonSeg")))
        lines << QStringLiteral("var textBNext=%1;")
                     .arg(Quoted(FieldText(form, QStringLiteral("TextoSeguinte"))));
    lines << QStringLiteral("var fHelp=%1;")
                 .arg(Quoted(FontFamily(FieldText(form, QStringLiteral("fHelp")),
                                        QStringLiteral("fontHelp"))));
    // Each shown text with its own slot's picture size and information.
    QStringList widths, heights, infos;
    // Goes through the shown slots again, so index i of imaW, imaH and info belongs to text i of
    // txtC. A slot without a picture still adds its entries.
    for (const int slot : ShownSlots(form)) {
        widths << Quoted(FieldText(form, SlotName("ancho", slot)));
        heights << Quoted(FieldText(form, SlotName("alto", slot)));
        infos << Quoted(shell::RemoveLineBreaks(memoText(form, SlotName("info", slot))));
    }
    lines << QStringLiteral("var imaW=[%1]; var imaH=[%2];")
                 .arg(widths.join(QLatin1Char(',')), heights.join(QLatin1Char(',')))
          << array("info", infos);
    return lines;
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList preloads;
    // Only the tile game lists pictures to preload; for the other types the list stays empty. The
    // addresses repeat the slot prefix under which copyItemMedia stores the files.
    if (gameType(form) == 0) {
        if (textsHaveSound(form))
            preloads << Quoted(pagekit::MediaAddress(context.pageName, soundButtonName(form)));
        for (int slot = 1; slot <= Slots; ++slot)
            if (const QString picture = FieldText(form, SlotName("jpg", slot)); !picture.isEmpty())
                preloads << Quoted(
                    pagekit::MediaAddress(context.pageName, QStringLiteral("c%1_").arg(slot) +
                                                                shell::FileNamePart(picture)));
    }
    // 0 is no gradient, 1 the linear one, and 2 remains when neither of those two buttons is
    // raised.
    int style = 2;
    if (raised(form, QStringLiteral("Ima_degradadoNon")))
        style = 0;
    else if (raised(form, QStringLiteral("Ima_degradadoLineal")))
        style = 1;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // Fills the script template from the form. Some flags depend on more than their own box:
    // ENTER_SOUND needs the statement to have a sound as well, and SHUFFLE is true for the first
    // entry of its list.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/completar/plexonCompleta.js"),
        {{"CONSOLIDATE", BoolText(FieldChecked(form, QStringLiteral("LabelCorrecta")))},
         {"CASE_FREE", BoolText(FieldChecked(form, QStringLiteral("MayusMin")))},
         {"SHUFFLE", BoolText(FieldIndex(form, QStringLiteral("aleatorio")) == 0)},
         {"NEXT_BUTTON", BoolText(FieldChecked(form, QStringLiteral("BotonSeg")))},
         {"MICROPHONE", BoolText(microphone(form))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"TEXT_SOUNDS", BoolText(textsHaveSound(form))},
         {"MOODLE", BoolText(moodle)},
         {"HELP_SIZE", QString::number(pagekit::SpinValue(form, "tHelp"))},
         {"HELP_COLOR", ButtonColor(form, QStringLiteral("cHelp"))},
         {"HELP_BACK", ButtonColor(form, QStringLiteral("cHelpFondo"))},
         {"TILE_BORDER", ButtonColor(form, QStringLiteral("cBorder"))},
         {"LANGUAGE", pagekit::ScriptString(FieldText(form, QStringLiteral("ComboLang")))},
         {"PICTURE_BACK", ButtonColor(form, QStringLiteral("FondoMostra"))},
         {"PRELOADS", preloads.join(QLatin1Char(','))},
         {"GAP_STYLE", QString::number(style)},
         {"GAP_BACK", ButtonColor(form, QStringLiteral("cFondo"))},
         {"GAP_SECOND", ButtonColor(form, QStringLiteral("cSele"))},
         {"GAP_OPACITY", QString::number(pagekit::SpinValue(form, "Transparencia"))}}));
    lines += pagekit::AnswerKeyScript();
    // Follows the same test as the MICROPHONE flag above, so the speech functions are in the
    // script exactly when the flag is true.
    if (microphone(form))
        lines += pagekit::SpeechScript();
    lines += pagekit::BigPictureScript();
    // Only a Moodle page gets the reporting part, the one place where the package path is used.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::completar
