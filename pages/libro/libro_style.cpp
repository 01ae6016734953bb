// The book's stylesheet: every setting of the editor written in as a constant.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "libro_page.h"
#include "libro_record.h"
#include "pagekit/font_face.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "shell/colors.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"

#include <QComboBox>

namespace pages::libro {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::SpinValue;

namespace {

QString colour(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::ColorButton>(QString::fromLatin1(name));
    return shell::ColorToHtml(button ? button->buttonColor() : 0);
}

// A missing combo box gives an empty text; the declaration built from it then has no value, and
// browsers drop that declaration alone.
QString comboText(const formkit::Form &form, const char *name)
{
    auto *combo = form.find<QComboBox>(QString::fromLatin1(name));
    return combo ? formkit::ChosenValue(*combo) : QString();
}

QString px(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

// A background picture of the book's own, from the folder "ima".
QString picture(const BookMedia &media, const char *field, const formkit::Form &form,
                const char *position, const char *repeat)
{
    // All three values go into one arg call, so a percent sign followed by digits in the picture's
    // address, such as "%20", is not taken for a placeholder. Chained arg calls would replace it.
    return QStringLiteral("background-image:%1;background-position:%2;background-repeat:%3;")
        .arg(pagekit::MediaUrl(QStringLiteral("../ima/"), media.bookPicture(field)),
             comboText(form, position),
             comboText(form, repeat));
}

// One font choice of the book. The same family name goes to FontFaceRule, which declares the font,
// and to FontFamily, which refers to it, so both sides stay in step.
struct Font
{
    const char *field; // empty: the statement's
    const char *family;
};
// The order counts: StylesheetLines picks entries by index, 0 for the title up to 6 for the foot
// of the cover, and FontSettings returns its values in this order. Add new fonts at the end, or
// renumber there.
const Font fonts[] = {{"FonteTitulo", "fontTit"}, {"", "fontEnu"},     {"FonteLibro", "fontLib"},
                      {"CabeFon", "fontCab"},     {"PeFon", "fontPe"},   {"FontCover", "fontCover"},
                      {"FontPeCover", "FontPeCover"}};

// An empty field name starts with the terminating zero, so field[0] is false and the statement's
// own font is used.
QString fontSetting(const formkit::Form &form, const Font &font)
{
    return font.field[0] ? FieldText(form, QString::fromLatin1(font.field))
                         : pagekit::StatementFont(form);
}

QString family(const formkit::Form &form, const Font &font)
{
    return pagekit::FontFamily(fontSetting(form, font), QString::fromLatin1(font.family));
}

QString shadowRule(const char *shadow)
{
    return QStringLiteral("-webkit-box-shadow:%1;-moz-box-shadow:%1;box-shadow:%1;")
        .arg(QLatin1String(shadow));
}

const char *const Shadow = "6px 6px 9px rgba(50, 50, 50, 0.75)";

// Writes the normal weight too: browsers show headings in bold by default, so leaving the
// declaration out would not turn bold off. italic can stay silent when off, since headings are
// upright by default.
QString bold(bool on)
{
    return on ? QStringLiteral("font-weight:bold;") : QStringLiteral("font-weight:normal;");
}

QString italic(bool on)
{
    return on ? QStringLiteral("font-style:italic;") : QString();
}

// The names must come in the order left, right, center. The first checked button wins; with only
// the second checked the result is "text-align:right;", and with none it is empty, which leaves
// the alignment to other rules.
QString placement(const formkit::Form &form, const char *const names[3])
{
    static const char *const aligns[] = {"left", "right", "center"};
    for (int i = 0; i < 3; ++i)
        if (FieldChecked(form, QString::fromLatin1(names[i])))
            return QStringLiteral("text-align:%1;").arg(QLatin1String(aligns[i]));
    return {};
}

} // namespace

QStringList FontFaceLines(const formkit::Form &form)
{
    QStringList lines;
    for (const Font &font : fonts)
        lines += pagekit::FontFaceRule(fontSetting(form, font), QString::fromLatin1(font.family),
                                       QStringLiteral("fontEnun+"));
    return lines;
}

// Returns one raw setting per entry of fonts, repeated or empty ones included, so a position in
// the result matches the position in the table.
QStringList FontSettings(const formkit::Form &form)
{
    QStringList settings;
    for (const Font &font : fonts)
        settings << fontSetting(form, font);
    return settings;
}

// Builds the whole stylesheet from top to bottom. Order matters as well as content: between rules
// of equal specificity the later one wins, so moving a block can change the look of the book.
QStringList StylesheetLines(const formkit::Form &form)
{
    const BookMedia media(form);
    // Decides two places at once: the arrow font declared next and the bar's rules appended at the
    // end. They must be switched together.
    const bool bar = HasBottomBar(form);
    QStringList lines = FontFaceLines(form);
    if (bar)
        lines << QStringLiteral("@font-face {font-family: \"Plexon_arrows\";")
              << QStringLiteral("src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");")
              << QStringLiteral("src: local(\"?\"), url(\"fonts/plexonArrows/Plexon_arrows.woff\") "
                                "format(\"woff\"), url(\"fonts/plexonArrows/Plexon_arrows.ttf\") "
                                "format(\"truetype\"), url(\"fonts/plexonArrows/Plexon_arrows.svg\") "
                                "format(\"svg\");")
              << QStringLiteral("font-weight: normal;font-style: normal;}");

    const Font &title = fonts[0], &statement = fonts[1], &text = fonts[2], &header = fonts[3],
               &numbers = fonts[4], &cover = fonts[5], &coverFoot = fonts[6];
    const bool pageBack = !FieldText(form, QStringLiteral("FondoPaxina")).isEmpty();
    lines << QStringLiteral("body {")
          << QStringLiteral("font-family:%1;").arg(family(form, text))
          << QStringLiteral("font-size:%1;").arg(px(SpinValue(form, "TamaFontLibro")));
    if (pageBack)
        lines << picture(media, "FondoPaxina", form, "backPositionPaxina", "backRepeatPaxina");
    // The colour is written even beside a picture: it shows where the picture is transparent or
    // does not reach.
    lines << QStringLiteral("text-align:justify;")
          << QStringLiteral("background-color:%1;}").arg(colour(form, "ColorPaxina"));

    // Without arrows the turning buttons stand under the book, in a margin kept for them.
    lines << QStringLiteral(".booklet {width:900px; height:600px; position:relative; margin:0 auto %1px; overflow:visible;}")
                 .arg(FieldChecked(form, QStringLiteral("haiFlechas")) ? 10 : 60)
          << QStringLiteral(".booklet .b-page {position:absolute; left:0; top:5px; overflow:hidden; padding:0;}")
          << QStringLiteral(".booklet .b-pN {}") << QStringLiteral(".booklet .b-p0 {}")
          << QStringLiteral(".booklet .b-p1 {}") << QStringLiteral(".booklet .b-p2 {}")
          << QStringLiteral(".booklet .b-p3 {}") << QStringLiteral(".booklet .b-p4 {}")
          << QStringLiteral(".booklet .b-wrap {position:absolute; top:0;}");

    QString left = QStringLiteral(".booklet .b-wrap-left {background-color:%1;").arg(colour(form, "WLeft"));
    if (!FieldText(form, QStringLiteral("WLFondo")).isEmpty())
        left += picture(media, "WLFondo", form, "WLPosition", "WLRepeat");
    QString right = QStringLiteral(".booklet .b-wrap-right {background-color:%1;").arg(colour(form, "WRight"));
    if (!FieldText(form, QStringLiteral("WRFondo")).isEmpty())
        right += picture(media, "WRFondo", form, "WRPosition", "WRRepeat");
    lines << left + QLatin1Char('}') << right + QLatin1Char('}')
          << QStringLiteral(".booklet .b-pN .b-wrap, .booklet .b-p1 .b-wrap, .booklet .b-p2 .b-wrap, "
                            ".booklet .b-p3 .b-wrap, .booklet .b-p4 .b-wrap {left:0;}")
          << QStringLiteral(".booklet .b-p0 .b-wrap {right:0;}")
          << QStringLiteral(".booklet .b-page-blank {padding:0; width:100%; height:100%;}");

    const bool coverBack = !FieldText(form, QStringLiteral("FondoPortada")).isEmpty();
    // Either the picture or the colour, not both: with a cover picture CorPortada is left out. The
    // same text is used again for #mybook, so the cover and the book around it match.
    const QString coverBackground =
        coverBack ? picture(media, "FondoPortada", form, "PositionPortada", "RepeatPortada")
                  : QStringLiteral("background:%1;").arg(colour(form, "CorPortada"));
    // Only %1 is a placeholder: the percent signs after 100 are followed by a semicolon, so arg
    // leaves them alone.
    lines << QStringLiteral(".booklet .b-page-cover {padding:0; width:100%; height:100%; %1}").arg(coverBackground);
    // Writes one heading rule of the cover. Apart from tag and font the arguments are names of
    // form controls, not values: shadow, isBold and isItalic name check boxes. With TamaTitulo at
    // 30 the h3 rule gets "font-size:30px;".
    auto coverText = [&](const char *tag, const char *shadow, const char *size, const char *color,
                         const char *isBold, const char *isItalic, const Font &font) {
        QString rule = QStringLiteral(".booklet .b-page-cover %1 {text-align:center;").arg(QLatin1String(tag));
        if (FieldChecked(form, QString::fromLatin1(shadow)))
            rule += QStringLiteral("text-shadow:0 1px 3px #222;");
        rule += QStringLiteral("font-size:%1;color:%2;").arg(px(SpinValue(form, size)), colour(form, color));
        rule += bold(FieldChecked(form, QString::fromLatin1(isBold)));
        rule += italic(FieldChecked(form, QString::fromLatin1(isItalic)));
        rule += QStringLiteral("font-family:%1;}").arg(family(form, font));
        lines << rule;
    };
    coverText("h3", "sombraTitulo", "TamaTitulo", "CorTitulo", "NegriTitulo", "CursiTitulo", cover);
    coverText("h4", "SombraPe", "TamaFonPeTitulo", "CorFonPeTit", "NegriPe", "cursiPe", coverFoot);
    if (!FieldText(form, QStringLiteral("ImaPortada")).isEmpty())
        lines << QStringLiteral(".booklet .b-page-cover img {border:%1 solid %2;%3}")
                     .arg(px(SpinValue(form, "anchoBorde")), colour(form, "CorBorde"),
                          FieldChecked(form, QStringLiteral("CheckBox1")) ? shadowRule(Shadow) : QString());

    // The width is anchoPaxina less 40, so 450 gives 410px. Each of the last three values is empty
    // when its box is off; the weight is then inherited, unlike on the cover, where bold writes it
    // out.
    lines << QStringLiteral(".booklet .b-counter {position:absolute; bottom:10px; display:block; "
                            "width:%1; height:20px; color:%2; font-family:%3; font-size:%4;%5%6%7}")
                 .arg(px(SpinValue(form, "anchoPaxina") - 40), colour(form, "PeCor"), family(form, numbers),
                      px(SpinValue(form, "PeTa")),
                      FieldChecked(form, QStringLiteral("PeNeg")) ? QStringLiteral("font-weight:bold;") : QString(),
                      italic(FieldChecked(form, QStringLiteral("PeCur"))),
                      FieldChecked(form, QStringLiteral("PeLinea")) ? QStringLiteral("border-top:thin solid #000;") : QString());
    static const char *const pageLeft[] = {"PeAl1", "PeAl2", "PeAl3"};
    static const char *const pageRight[] = {"PeAr1", "PeAr2", "PeAr3"};
    lines << QStringLiteral(".booklet .b-wrap-left .b-counter {left:10px;%1}").arg(placement(form, pageLeft))
          << QStringLiteral(".booklet .b-wrap-right .b-counter {right:10px;%1}").arg(placement(form, pageRight));

    // The fixed rules override equally specific ones above and can be overridden by those below,
    // so a setting that must win over them belongs after this line.
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/libro/booklet_static.css")));

    lines << QStringLiteral("#mybook {padding:5px; %1 border-radius:5px;%2}")
                 .arg(coverBackground,
                      FieldChecked(form, QStringLiteral("haiSombra")) ? shadowRule(Shadow) : QString());

    const QString lineHeight = px(SpinValue(form, "espacioLineas"));
    static const char *const headLeft[] = {"CabeAl1", "CabeAl2", "CabeAl3"};
    static const char *const headRight[] = {"CabeAr1", "CabeAr2", "CabeAr3"};
    const QString headStyle =
        QStringLiteral("font-size:%1;%2color:%3;%4%5")
            .arg(px(SpinValue(form, "CabeTA")),
                 FieldChecked(form, QStringLiteral("CabeLinea")) ? QStringLiteral("border-bottom:thin solid #000;") : QString(),
                 colour(form, "CabeCor"),
                 FieldChecked(form, QStringLiteral("cabeNeg")) ? QStringLiteral("font-weight:bold;") : QString(),
                 italic(FieldChecked(form, QStringLiteral("CabeCur"))));
    const QString headFamily = QStringLiteral("font-family:%1;").arg(family(form, header));
    lines << QStringLiteral("#mybook p {text-align:justify;}")
          << QStringLiteral(".pLeft {padding:4px 20px 4px 10px;}")
          << QStringLiteral(".pLeft p {line-height:%1;}").arg(lineHeight)
          << QStringLiteral(".headLeft {%1%2%3}").arg(placement(form, headLeft), headStyle, headFamily)
          << QStringLiteral(".headRight {%1%2%3}")
                 .arg(placement(form, headRight), headStyle,
                      FieldText(form, QStringLiteral("CabeFon")).trimmed().isEmpty() ? QString() : headFamily)
          << QStringLiteral(".pRight {padding:4px 10px 4px 20px;}")
          << QStringLiteral(".pRight p {line-height:%1;}").arg(lineHeight)
          << QStringLiteral(".b-wrap-right h3 {text-align:right;}")
          << QStringLiteral(".b-wrap-left {margin-left:5px;}")
          << QStringLiteral(".padL {padding-left:5px; padding-top:5px;}")
          << QStringLiteral(".padR {padding-right:5px; padding-top:5px;}")
          << QStringLiteral(".imaCenter {text-align:center;}");

    // frame may be null; the statement text then gets colour 0. The unit of its size stands in the
    // template below instead of coming from px.
    const shell::TKMemoFrame *frame = pagekit::StatementFrame(form);
    lines << QStringLiteral("header {font-family:%1;}").arg(family(form, statement))
          << QStringLiteral("header h1 {font-family:%1;color:%2;font-size:%3;%4}")
                 .arg(family(form, title), colour(form, "ColorLetra"),
                      px(SpinValue(form, "TamaFontTitulo")), bold(FieldChecked(form, QStringLiteral("cNegriTit"))))
          << QStringLiteral("header p {color:%1;font-size:%2px;}")
                 .arg(shell::ColorToHtml(frame ? frame->CorFonte->buttonColor() : 0),
                      pagekit::StatementSize(form));

    // The cells hold indexes into these two lists, so the entries must keep their places:
    // inserting one would change the look of books already saved.
    static const char *const positions[] = {"bottom", "center", "inherit", "left", "right", "top"};
    static const char *const repeats[] = {"inherit", "no-repeat", "repeat", "repeat-x", "repeat-y"};
    const formkit::StringGrid *data = form.find<formkit::StringGrid>(QStringLiteral("datos"));
    for (int row = 0; data && row < data->rowCount(); ++row) {
        // A page without its own background gets no rule and keeps the look of its half of the
        // book.
        if (data->cell(col::OwnBackground, row) != QLatin1String("1"))
            continue;
        // Rows count from 0, so the first page is #pag0; the id in the page must use the same
        // number.
        QString rule = QStringLiteral("#pag%1 {").arg(row);
        // No picture: the cell's colour is used, and background-image:none cancels a picture that
        // a weaker rule may set. "$00FF0000" is blue, as the digits run blue, green, red.
        if (data->cell(col::Background, row).isEmpty()) {
            rule += QStringLiteral("background-color:%1;background-image:none;")
                        .arg(shell::ColorToHtml(ColorFromCellText(data->cell(col::BackColor, row))));
        } else {
            // toInt gives 0 for an empty or unreadable cell, which means "bottom" here and
            // "inherit" for the repeat. Clamping keeps the index inside the lists: a stored 9
            // becomes 5, "top".
            const int position = std::clamp(data->cell(col::BackPosition, row).toInt(), 0, 5);
            const int repeat = std::clamp(data->cell(col::BackRepeat, row).toInt(), 0, 4);
            rule += QStringLiteral("background-image:%1;background-position:%2;background-repeat:%3;")
                        .arg(pagekit::MediaUrl(QStringLiteral("../ima/"), media.pageBackground(row)),
                             QLatin1String(positions[position]),
                             QLatin1String(repeats[repeat]));
        }
        // Both branches leave the rule open; this closes it after giving the page its full height.
        lines << rule + QStringLiteral("height:100%;}");
    }
    lines << QStringLiteral(".audioPlay {cursor:pointer;}")
          << QStringLiteral("a:link {color:%1;}").arg(colour(form, "CorLink1"))
          << QStringLiteral("a:visited {color:%1;}").arg(colour(form, "CorLink2"));
    // Browsers underline links by default, so only the unchecked case needs a rule. All four
    // states are listed so that none of them brings the line back.
    if (!FieldChecked(form, QStringLiteral("sulinado")))
        lines << QStringLiteral("a:link, a:visited, a:hover, a:active {text-decoration:none;}");
    if (FieldChecked(form, QStringLiteral("grosa")))
        lines << QStringLiteral("a {font-weight:bold;}");
    // Last of all, so the bar's rules win over equally specific ones above.
    if (bar)
        lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/libro/bottom_bar.css")));
    return lines;
}

} // namespace pages::libro
