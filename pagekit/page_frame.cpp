/*
 * Produces the HTML, stylesheet and script fragments that activity pages share, mostly by reading
 * the editor's form by component name and filling resource templates. Font settings pass through
 * WebFontName before they reach a store path, so the rules written and the files copied depend on
 * the same name check. The statement helpers all start from StatementFrame, and the author helpers
 * from HasAuthorLine, which keeps markup and styles in agreement. PageBodyFields and the two
 * PageCss functions assemble these pieces into larger parts of a page. Apart from CopyWebFonts,
 * which writes to disk, the functions return text or values and leave the form unchanged.
 */
#include "page_frame.h"
#include "font_face.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "page_head.h"
#include "page_text.h"
#include "publish.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cmath>
#include <memory>

namespace pagekit {

namespace {

const QString WebFontPrefix = QStringLiteral("[woff]_");

// Built at each call, so it follows the current value of ProgramFolder.
QString webFontStore()
{
    return shell::ProgramFolder + QStringLiteral("Arquivos/woff/");
}

// A line of a template that is there only when the condition holds.
QString lineIf(bool condition, const QString &line)
{
    // The line break belongs to the value, so a false condition yields neither the text nor an
    // empty line.
    return condition ? line + QLatin1Char('\n') : QString();
}

} // namespace

// Looks at the prefix alone. Whether the name behind it is acceptable is decided by WebFontName.
bool IsWebFont(const QString &font)
{
    return font.startsWith(WebFontPrefix);
}

QString WebFontName(const QString &font)
{
    if (!IsWebFont(font))
        return {};
    // At most 100 characters after the prefix are used. Trimming comes before the check, so the
    // name that is checked is exactly the one that goes into paths.
    const QString name = font.mid(WebFontPrefix.size(), 100).trimmed();
    return IsSafePageName(name) ? name : QString();
}

QString FontFamily(const QString &font, const QString &webFamily)
{
    return IsWebFont(font) ? webFamily : font;
}

// The SVG id defaults to the family with a plus sign added: "fontEnun" gives "fontEnun+".
QStringList FontFaceRule(const QString &font, const QString &family)
{
    return FontFaceRule(font, family, family + QLatin1Char('+'));
}

QStringList FontFaceRule(const QString &font, const QString &family, const QString &svgId)
{
    const QString name = WebFontName(font);
    if (name.isEmpty())
        return {};
    // Both paths repeat the name, once for the folder and once for the file stem. stored is used
    // to test which files exist on disk, while address is what the stylesheet says, relative to
    // itself: font "Abc" gives "fonts/Abc/Abc".
    const QString stored = webFontStore() + name + QLatin1Char('/') + name;
    const QString address = QStringLiteral("fonts/") + name + QLatin1Char('/') + name;
    // The eot file is named twice: alone in a first src for old Internet Explorer versions that
    // cannot read a source list, and again at the head of the list. Browsers that understand the
    // list let the second src override the first.
    const bool eot = QFileInfo::exists(stored + QStringLiteral(".eot"));
    QStringList lines{QStringLiteral("@font-face { font-family: \"%1\";").arg(family)};
    if (eot)
        lines << QStringLiteral("src: url(\"%1.eot\");").arg(address);
    // A browser takes the first format it supports, so the order of these tests is the order of
    // preference. With only woff and ttf in the store, the list holds the woff address and then
    // the ttf one.
    QStringList sources;
    if (eot)
        sources
            << QStringLiteral("url(\"%1.eot?#iefix\") format(\"embedded-opentype\")").arg(address);
    if (QFileInfo::exists(stored + QStringLiteral(".woff")))
        sources << QStringLiteral("url(\"%1.woff\") format(\"woff\")").arg(address);
    if (QFileInfo::exists(stored + QStringLiteral(".ttf")))
        sources << QStringLiteral("url(\"%1.ttf\") format(\"truetype\")").arg(address);
    if (QFileInfo::exists(stored + QStringLiteral(".svg")))
        sources << QStringLiteral("url(\"%1.svg#%2\") format(\"svg\")")
                       .arg(address, svgId);
    lines << QStringLiteral("src: ") + sources.join(QStringLiteral(", ")) + QLatin1Char(';');
    // The messages' face has always been closed with a blank of its own.
    lines << (family == QLatin1String("fontMens")
                  ? QStringLiteral("font-weight: normal; font-style: normal;}")
                  : QStringLiteral("font-weight: normal;font-style: normal;}"));
    // The subset rules must follow the general face. They declare the same family, and where
    // character ranges overlap the rule declared last wins, so a subset's letters come from its
    // own file.
    return lines + FontSubsetRules(font, family, QStringLiteral("fonts/"));
}

QStringList FontSubsetRules(const QString &font, const QString &family, const QString &fontsFolder)
{
    const QString name = WebFontName(font);
    if (name.isEmpty())
        return {};
    const QDir folder(webFontStore() + name);
    const QString prefix = name + QLatin1Char('.');
    QStringList lines;
    // Sorting by name keeps the order of the rules the same from one run to the next.
    for (const QString &rangeFile : folder.entryList({prefix + QStringLiteral("*.range")}, QDir::Files, QDir::Name)) {
        // sizeof counts the closing zero byte, so five characters are cut: "Abc.latin-ext.range"
        // becomes "Abc.latin-ext.woff". A range file without its font file, or one that cannot be
        // read, is passed over.
        const QString file = rangeFile.chopped(int(sizeof("range") - 1)) + QStringLiteral("woff");
        QFile ranges(folder.filePath(rangeFile));
        if (!folder.exists(file) || !ranges.open(QIODevice::ReadOnly))
            continue;
        // Only the characters a range names may stand in it: it is written into a stylesheet.
        const QString range = QString::fromLatin1(ranges.read(4096)).trimmed();
        // Matches the whole text, for example "U+0100-024F, U+1E00-1EFF", with at most one blank
        // after each comma. One character outside this form, such as a brace or semicolon, drops
        // the subset, and the other subsets are still written.
        static const QRegularExpression valid(QStringLiteral("^U\\+[0-9A-Fa-f?]+(-[0-9A-Fa-f]+)?(, ?U\\+[0-9A-Fa-f?]+(-[0-9A-Fa-f]+)?)*$"));
        if (!valid.match(range).hasMatch())
            continue;
        // All five values go in through a single arg call, so a percent sign followed by a digit
        // inside a name is not taken for a placeholder.
        lines << QStringLiteral("@font-face { font-family: \"%1\"; src: url(\"%2%3/%4\") format(\"woff\"); "
                                "unicode-range: %5; font-weight: normal;font-style: normal;}")
                     .arg(family, fontsFolder, name, file, range);
    }
    return lines;
}

QStringList FontFaceRules(const QList<FontFace> &faces)
{
    QStringList lines;
    for (const FontFace &face : faces)
        lines += FontFaceRule(face.font, face.family);
    return lines;
}

void CopyWebFonts(const QString &cssFolder, const QStringList &fonts)
{
    const QString target = cssFolder + QStringLiteral("fonts");
    for (const QString &font : fonts) {
        // The same check as in FontFaceRule: a setting that gets no rule there has no folder
        // copied here.
        const QString name = WebFontName(font);
        if (name.isEmpty())
            continue;
        QDir().mkpath(target);
        shell::CopyFolder(webFontStore() + name, target);
    }
}

// Letters beyond ASCII are encoded as their UTF-8 bytes, and a folder in front of the name is
// dropped: "sounds/a#1 b.mp3" gives "a%231%20b.mp3". The ampersand is kept, so an address put into
// markup still needs XmlText, as in AudioElement.
QString MediaName(const QString &file)
{
    // The sub-delimiters stay as they are: they end nothing in a path.
    return QString::fromLatin1(
        QUrl::toPercentEncoding(shell::FileNamePart(file), QByteArrayLiteral("!$&'()*+,;=@")));
}

QString MediaFolderAddress(const QString &pageName)
{
    // Page names are sanitised, so they need no escaping.
    return pageName + QStringLiteral("_resources/media/");
}

QString MediaAddress(const QString &pageName, const QString &file)
{
    return MediaFolderAddress(pageName) + MediaName(file);
}

QString MediaUrl(const QString &folderAddress, const QString &file)
{
    return QStringLiteral("url(\"") + folderAddress + MediaName(file) + QStringLiteral("\")");
}

QStringList AudioElement(const QString &pageName, const QString &id,
                         const QList<std::pair<QString, QString>> &sources)
{
    QStringList lines;
    for (const auto &[file, type] : sources) {
        if (!file.isEmpty())
            lines << QStringLiteral("<source src=\"%1\" type=\"%2\">")
                         .arg(XmlText(MediaAddress(pageName, file)), type);
    }
    // The opening tag is put in front only now, once it is known that there is a source. Otherwise
    // a form without sounds would leave empty players in the page.
    if (lines.isEmpty())
        return {};
    lines.prepend(QStringLiteral("<audio id=\"%1\">").arg(id));
    lines << QStringLiteral("</audio>");
    return lines;
}

QStringList StatementAndMessageSounds(const formkit::Form &form, const QString &pageName,
                                      const QStringList &messages)
{
    const QString mp3 = QStringLiteral("audio/mp3");
    const QString ogg = QStringLiteral("audio/ogg");
    // Browsers play the first source they support, so order is preference. The statement offers
    // ogg before mp3, while the messages below offer mp3 before ogg.
    QStringList lines = AudioElement(pageName, QStringLiteral("audioEnu"),
                                     {{FieldText(form, QStringLiteral("enunciadoOgg")), ogg},
                                      {FieldText(form, QStringLiteral("enunciadoMP3")), mp3}});
    // Ties each element id to the two form fields that hold its files. The field names are looked
    // up as written here, so renaming a component in an editor means changing it here too.
    static const struct
    {
        const char *id, *mp3, *ogg;
    } sounds[] = {{"audioFelicitacion", "felicitacionAudioMP3", "felicitacionAudioOgg"},
                  {"audioTempo", "tempoAudioMP3", "tempoAudioOgg"},
                  {"audioIntentos", "IntentosAudioMP3", "intentosAudioOgg"},
                  {"audioErro", "erroAudioMP3", "erroAudioOgg"}};
    // The output follows the order of messages, not that of the table. An id the table does not
    // hold adds nothing, and one listed twice is written twice.
    for (const QString &message : messages) {
        for (const auto &sound : sounds) {
            if (message == QLatin1String(sound.id))
                lines += AudioElement(pageName, message,
                                      {{FieldText(form, QString::fromLatin1(sound.mp3)), mp3},
                                       {FieldText(form, QString::fromLatin1(sound.ogg)), ogg}});
        }
    }
    return lines;
}

QString ButtonColor(const formkit::Form &form, const QString &name)
{
    const auto *button = form.find<formkit::ColorButton>(name);
    return formkit::colorToHexText(button ? button->buttonColor() : 0);
}

QString PenColor(const formkit::Form &form, const QString &name)
{
    const auto *shape = form.find<formkit::Shape>(name);
    return formkit::colorToHexText(shape ? shape->penColor() : 0);
}

QString RgbText(const QString &color)
{
    QStringList parts;
    // Positions 1, 3 and 5 are the digit pairs behind the "#". A pair that is absent also converts
    // to 0, so three numbers come out even for a short text: "#FF" gives "255,0,0".
    for (int start = 1; start <= 5; start += 2)
        parts << QString::number(color.mid(start, 2).toInt(nullptr, 16));
    return parts.join(QLatin1Char(','));
}

const shell::TKMemoFrame *StatementFrame(const formkit::Form &form)
{
    // A second frame (TKMemoFr2) holds another text of the page, which the project keeps apart
    // as "richEdit1.rtf": it is never the statement, wherever it stands among the components.
    const auto statement = [](const QObject *object) -> const shell::TKMemoFrame * {
        // The second cast is needed because a TKMemoFr2 also passes the first one.
        auto *frame = qobject_cast<const shell::TKMemoFrame *>(object);
        return frame && !qobject_cast<const shell::TKMemoFr2 *>(object) ? frame : nullptr;
    };
    // The form's component list is searched first, and its order decides when several frames
    // qualify.
    for (const formkit::Component &component : form.components())
        if (const shell::TKMemoFrame *frame = statement(component.object.data()))
            return frame;
    // Falls back to the tree of Qt children, for a frame that is not itself listed as a component.
    // The same test is applied, so a TKMemoFr2 is refused here as well.
    for (const shell::TKMemoFrame *frame : form.findChildren<const shell::TKMemoFrame *>())
        if (statement(frame))
            return frame;
    return nullptr;
}

QString StatementFont(const formkit::Form &form)
{
    const shell::TKMemoFrame *frame = StatementFrame(form);
    // Without a frame, the setting is read from a field that holds a copy of it, so pages of such
    // editors still get a font.
    return frame ? frame->FonteEnunciado->text()
                 : FieldText(form, QStringLiteral("chivataFontEnunciado"));
}

QString StatementSize(const formkit::Form &form, const QString &withoutFrame)
{
    const shell::TKMemoFrame *frame = StatementFrame(form);
    return frame ? frame->tamaEnunciado->currentText() : withoutFrame;
}

QString StatementHtml(const formkit::Form &form)
{
    const shell::TKMemoFrame *frame = StatementFrame(form);
    return frame ? shell::RichTextToHtml(*frame->RichEnunciado) : QString();
}

int StatementBlockHeight(const formkit::Form &form, int width)
{
    // The block's padding and margins around the text (page_css_opening.css).
    constexpr int around = 25;
    const shell::TKMemoFrame *frame = StatementFrame(form);
    // A statement of blanks only counts as empty, and the block then takes just its surroundings.
    if (!frame || frame->RichEnunciado->toPlainText().trimmed().isEmpty())
        return around;
    // The layout is done on a clone, since changing the font, margin or width of the frame's own
    // document would alter what the author sees in the editor.
    std::unique_ptr<QTextDocument> text(frame->RichEnunciado->document()->clone());
    QFont font = text->defaultFont();
    // A size that is no number converts to 0, which setPixelSize does not accept, hence the
    // minimum of 1.
    font.setPixelSize(std::max(1, StatementSize(form).toInt()));
    text->setDefaultFont(font);
    text->setDocumentMargin(0);
    // The width must be set before size() is read, because it decides where lines wrap. A page 800
    // wide lays the text out at 790, and one 40 wide at the minimum of 50. A text height of 37.2
    // is rounded up to 38, giving 63 in all.
    text->setTextWidth(std::max(50, width - 10));
    return around + static_cast<int>(std::ceil(text->size().height()));
}

bool HasStatementSound(const formkit::Form &form)
{
    return !FieldText(form, QStringLiteral("enunciadoMP3")).isEmpty() ||
           !FieldText(form, QStringLiteral("enunciadoOgg")).isEmpty();
}

// AuthorHtml and PageCssClosing both ask this, so the block and its style rule appear together or
// not at all. A name made of blanks does not count, but the separator alone is enough and then
// gives a block without a name.
bool HasAuthorLine(const formkit::Form &form)
{
    return !FieldText(form, QStringLiteral("EditAutor")).trimmed().isEmpty() ||
           FieldChecked(form, QStringLiteral("CheckSeparaAutor"));
}

QString AuthorHtml(const formkit::Form &form)
{
    if (!HasAuthorLine(form))
        return {};
    return QStringLiteral("<div id=\"plexonAutor\"><p>") +
           FieldText(form, QStringLiteral("EditAutor")) + QStringLiteral("</p></div>");
}

QString TimingSettings(const formkit::Form &form, const QString &timeOutField, int typeGame)
{
    // Writes a check box as a script literal, since the values go into the settings as code and
    // not as quoted text.
    const auto checked = [&form](const char *name) {
        return FieldChecked(form, QString::fromLatin1(name)) ? QStringLiteral("true")
                                                             : QStringLiteral("false");
    };
    // A choice with nothing selected has a negative index and is written as option 0. The caption
    // is escaped and gets its quotes here. chopped(1) cuts the last character of the filled
    // template, so settings_timing.js has to keep its final line break or a character of code
    // would be lost.
    return FillTemplate(
               QStringLiteral(":/pagekit/settings_timing.js"),
               {{"TYPE_GAME", QString::number(typeGame)},
                {"TIME_LIMIT", checked("PanelTempo")},
                {"TIME_OPTION", QString::number(std::max(
                                    0, FieldIndex(form, timeOutField)))},
                {"START_BUTTON", checked("EComenzar")},
                {"START_CAPTION",
                 QLatin1Char('"') +
                     ScriptString(FieldText(form, QStringLiteral("EtiquetaComenzar"))) +
                     QLatin1Char('"')},
                {"SUCCESSES_PANEL", checked("PanelIntentos")},
                {"ATTEMPTS_PANEL", checked("PanelIntentosRematar")},
                {"SCORE_PANEL", checked("PanelPuntuacion")}})
        .chopped(1);
}

QString KeyboardCross(int width, int height)
{
    const QString w = QString::number(width);
    const QString h = QString::number(height);
    // Both lines start in the top left corner: for 400 x 300, the vertical one runs to (0,300) and
    // the horizontal one to (400,0). Each placeholder occurs more than once, and arg replaces
    // every occurrence.
    return QStringLiteral("<svg id=\"s_pointer\" width=\"%1px\" height=\"%2px\" "
                          "xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
                          "<line id=\"vertical\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"%2\" "
                          "style=\"stroke:rgb(255,0,0);stroke-width:1\" /><line id=\"horizontal\" "
                          "x1=\"0\" y1=\"0\" x2=\"%1\" y2=\"0\" "
                          "style=\"stroke:rgb(255,0,0);stroke-width:1\" />\n"
                          "<circle id=\"c_point\" cx=\"0\" cy=\"0\" r=\"5\" "
                          "style=\"opacity:0.1;stroke:rgb(255,0,0);stroke-width:2\" /></svg>")
        .arg(w, h);
}

QString MoodleMenuHtml(shell::PublishMode mode)
{
    return mode == shell::PublishMode::Moodle
               ? QStringLiteral("<div id=\"infoMenu\"><p>\U0001F5E0</p></div>")
               : QString();
}

QHash<QString, QString> PageBodyFields(const PageContext &context, const PageHeadOptions &head,
                                       const QStringList &sounds,
                                       QHash<QString, QString> typeFields)
{
    // typeFields is taken by value, so the caller's table stays as it was.
    const formkit::Form &form = context.form;
    // On a key that both sides hold, the inserted value replaces the type's own, so a type cannot
    // override these five fields. A type without a pageHeight function passes 0 as its height.
    typeFields.insert(
        {{QStringLiteral("HEAD"), PageHead(context.pageName, head.stem, head.marker,
                                           pagekit::PageTitle(form),
                                           HtmlLangLine(), head.bodyHandlers, head.licenceLines, {},
                                           context.traits.pageHeight ? context.traits.pageHeight(form) : 0)},
         {QStringLiteral("MOODLE_MENU"), LineIf(MoodleMenuHtml(context.mode))},
         {QStringLiteral("SOUNDS"), LineIf(sounds.join(QLatin1Char('\n')))},
         {QStringLiteral("STATEMENT"), StatementHtml(form)},
         {QStringLiteral("AUTHOR"), LineIf(AuthorHtml(form))}});
    return typeFields;
}

QString PageCssOpening(const formkit::Form &form, const QList<FontFace> &faces,
                       const QString &radius, const QString &statementSize, bool normalize)
{
    static const char *const alignments[] = {"left", "center", "right", "justify"};
    // Used as an index into alignments: 2 gives "right". Anything outside 0 to 3, including a
    // negative index for no selection, falls back to "left" below.
    const int alignment = FieldIndex(form, QStringLiteral("AlineaEnunciado"));
    QString fontFaces;
    // Each line gets its own line break; their number is used again further down to find the line
    // after the faces.
    for (const QString &line : FontFaceRules(faces))
        fontFaces += line + QLatin1Char('\n');
    // The pointer cursor needs both a statement sound and the audioClic option, so the statement
    // does not look clickable when there is nothing to play. The learner's background is passed as
    // three decimal numbers instead of a "#" colour.
    const QString text = FillTemplate(
        QStringLiteral(":/pagekit/page_css_opening.css"),
        {{"CREDIT", shell::CreditLine},
         {"FONT_FACES", fontFaces},
         {"NORMALIZE", normalize ? NormalizeCss().join(QLatin1Char('\n')) : QString()},
         {"R", radius},
         {"PAGE_FONT", FontFamily(StatementFont(form), QStringLiteral("fontEnun"))},
         // The page scripts paint the body in this colour at load; written here as well, the
         // first paint is already right and that write changes nothing to repaint.
         {"BACK_COLOR", ButtonColor(form, QStringLiteral("FondoMostra"))},
         {"TEXT_COLOR", ButtonColor(form, QStringLiteral("FonteMostra"))},
         {"STATEMENT_SIZE", statementSize},
         {"ALIGNMENT",
          QStringLiteral("text-align: %1;")
              .arg(QLatin1String(alignments[alignment >= 0 && alignment < 4 ? alignment : 0]))},
         {"STATEMENT_LINE",
          lineIf(FieldChecked(form, QStringLiteral("PanelCheckSepara")),
                 QStringLiteral("border-bottom:thin;border-bottom-style:solid;"))},
         {"STATEMENT_POINTER",
          lineIf(HasStatementSound(form) && FieldChecked(form, QStringLiteral("audioClic")),
                 QStringLiteral("cursor:pointer;"))},
         {"LEARNER_BACKGROUND", RgbText(ButtonColor(form, QStringLiteral("SeleccionMostra")))}});
    // The index removed below counts one line for the credit and then one for each line of the
    // faces: with three face lines, it is index 4. This holds only while the credit fills a single
    // line and the template keeps the order credit, faces, normalize.css.
    QStringList lines = TextLines(text);
    // Without normalize.css its line is left empty: the faces run on into the rules.
    if (!normalize)
        lines.removeAt(1 + fontFaces.count(QLatin1Char('\n')));
    return lines.join(QLatin1Char('\n'));
}

QString PageCssClosing(const formkit::Form &form)
{
    // Stays empty without an author line. Otherwise the rule brings its own line break, so the
    // template needs none for it.
    QString author;
    if (HasAuthorLine(form))
        author = QStringLiteral("#plexonAutor{padding-left:5px; clear:both; font-size: ") +
                 FieldText(form, QStringLiteral("tamaFonteAutor")) + QStringLiteral("px; ") +
                 (FieldChecked(form, QStringLiteral("CheckSeparaAutor"))
                      ? QStringLiteral("border-top:thin; border-top-style:solid;")
                      : QString()) +
                 QStringLiteral("}\n");
    return TextLines(FillTemplate(QStringLiteral(":/pagekit/page_css_closing.css"),
                                  {{"AUTHOR_RULE", author}}))
        .join(QLatin1Char('\n'));
}

QString InfoBoxCss(const formkit::Form &form, const QString &family)
{
    // Text that is no number gives 0. ALPHA below finishes the colour that BACKGROUND's three
    // numbers begin, so it carries the comma and the closing bracket: 7 gives ",0.7);", 10 gives
    // ",1);" and -3 is raised to 0, giving ",0.0);".
    const int opacity = FieldText(form, QStringLiteral("TransparenciaInfo")).trimmed().toInt();
    QString alignment = QStringLiteral("text-align:center;");
    const std::pair<const char *, const char *> alignments[] = {
        {"aliInfoXus", "text-align:justify;"},
        {"aliInfoLeft", "text-align:left;"},
        {"aliInfoCenter", "text-align:center;"},
        {"aliInfoRight", "text-align:right;"}};
    // A button that is not flat is the chosen one. The loop does not stop at the first match, so
    // the last raised button in the table decides; with none raised, or none on the form, the text
    // stays centred.
    for (const auto &[button, rule] : alignments)
        if (auto *raised = form.find<formkit::SpeedButton>(QString::fromLatin1(button));
            raised && !raised->isFlat())
            alignment = QString::fromLatin1(rule);
    return TextLines(
               FillTemplate(QStringLiteral(":/pagekit/info_box.css"),
                            {{"BACKGROUND", RgbText(ButtonColor(form, QStringLiteral("FondoInfoCor")))},
                             {"ALPHA", opacity > 9 ? QStringLiteral(",1);")
                                                   : QStringLiteral(",0.%1);").arg(std::max(0, opacity))},
                             {"COLOR", ButtonColor(form, QStringLiteral("FonteInfoCor"))},
                             {"ALIGNMENT", alignment},
                             {"FAMILY", family},
                             {"SIZE", FieldText(form, QStringLiteral("tamaFonteInfo")).trimmed()}}))
        .join(QLatin1Char('\n'));
}

// This script and the three after it have no fields to fill, so they are read with AssetText and
// only split into lines.
QStringList BigPictureScript()
{
    return TextLines(AssetText(QStringLiteral(":/pagekit/big_picture.js")));
}

QStringList AnswerKeyScript()
{
    return TextLines(AssetText(QStringLiteral(":/pagekit/answer_key.js")));
}

QStringList TouchHandlerScript()
{
    return TextLines(AssetText(QStringLiteral(":/pagekit/touch_handler.js")));
}

QStringList SpeechScript()
{
    return TextLines(AssetText(QStringLiteral(":/pagekit/speech.js")));
}

QStringList MoodleReportScript(const QString &packagePath, const QString &moodleActivityId)
{
    // Only the file name of the package is written, not the author's folders. Both values are
    // escaped for use inside script strings, but unlike START_CAPTION in TimingSettings they get
    // no quotes here, so the template has to supply them.
    return TextLines(FillTemplate(QStringLiteral(":/pagekit/moodle_send.js"),
                                  {{"PACKAGE_NAME", ScriptString(shell::FileNamePart(packagePath))},
                                   {"MOODLE_ID", ScriptString(moodleActivityId)}}));
}

} // namespace pagekit
