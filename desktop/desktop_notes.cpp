// The notes tool of the class desktop: its page, its back end, and the
// calendar's stylesheet and script built from the editor's notes tab.

#include "desktop_notes.h"
#include "desktop_site.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/font_face.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "server/frame/server_frame.h"
#include "shell/colors.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QComboBox>
#include <QLineEdit>

namespace desktop {

namespace {

using field::checked;
using field::comboText;
using field::hex;
using field::latin;
using field::rgb;
using field::text;

QString px(const formkit::Form &form, const char *name)
{
    return QString::number(pagekit::SpinValue(form, name)) + QStringLiteral("px");
}

// A language's calendar names: month abbreviations, day names (Sunday first) and the initials
// heading the calendar's columns (Monday first).
struct LanguageNames
{
    // The language menu items that select this entry. An entry for a single language fills the
    // second slot with nullptr, which the search in NoteNamesOfLanguage skips; the Portuguese
    // entry uses both slots.
    const char *menuItems[2];
    const char *months[12];
    const char *days[7];
    // Shifted by one day against days: the day at index d has its initial at (d + 6) % 7. In the
    // English entry Sunday is days[0] and "Su" is initials[6], Monday is days[1] and "Mo" is
    // initials[0].
    const char *initials[7];
};

// The calendar of a language the table does not name.
const LanguageNames defaultNames = {
    {nullptr, nullptr},
    {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"},
    {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"},
    {"L", "Ma", "Mi", "J", "V", "S", "D"}};

// Searched by menu item, so the order of the entries does not matter as long as no item stands in
// two of them; with a repeated item the later entry would win. An array given too few names still
// compiles and leaves null pointers at its end, which turn into empty texts in the script.
const LanguageNames languageNames[] = {
    {{"English1", nullptr},
     {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
     {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
     {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}},
    {{"Galego1", nullptr},
     {"Xan", "Feb", "Mar", "Abr", "Mai", "Xuñ", "Xul", "Ago", "Set", "Out", "Nov", "Dec"},
     {"Domingo", "Luns", "Martes", "Mércores", "Xoves", "Venres", "Sábado"},
     {"L", "M", "Mé", "X", "V", "S", "D"}},
    {{"Catal1", nullptr},
     {"Gen", "Feb", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Oct", "Nov", "Des"},
     {"Diumenge", "Diluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte"},
     {"Dl", "Dt", "Dc", "Dj", "Dv", "Ds", "Dg"}},
    {{"Euskera1", nullptr},
     {"Urt", "Ots", "Mar", "Api", "Mai", "Eka", "Uzt", "Abu", "Ira", "Urr", "Aza", "Abe"},
     {"Igandea", "Astelehena", "Asteartea", "Asteazkena", "Osteguna", "Ostirala", "Larunbata"},
     {"Al", "Ar", "Az", "Og", "Ol", "Lr", "Ig"}},
    {{"Portugus1", "PortugusBR1"},
     {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"},
     {"Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira", "Quinta-feira", "Sexta-feira", "Sábado"},
     {"S", "T", "Q", "Q", "S", "S", "D"}},
    {{"Russian1", nullptr},
     {"Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"},
     {"Воскресенье", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота"},
     {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"}},
    {{"Rumano", nullptr},
     {"Ian", "Feb", "Mar", "Apr", "Poa", "Iun", "Iul", "Aug", "Sep", "Oct", "Noi", "Dec"},
     {"Duminica", "Luni", "Marti", "Miercuri", "Joi", "Vineri", "Sâmbata"},
     {"L", "Ma", "Mi", "J", "V", "S", "D"}},
    {{"Frances1", nullptr},
     {"jan", "fev", "mar", "avr", "mai", "jui", "jui", "aou", "sep", "oct", "nov", "dec"},
     {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
     {"L", "Ma", "Me", "J", "V", "S", "D"}},
    {{"Italiano", nullptr},
     {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu", "Lug", "Ago", "Set", "Ott", "Nov", "Dic"},
     {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"},
     {"L", "Ma", "Me", "G", "V", "S", "D"}},
    {{"Asturianu", nullptr},
     {"Xin", "Feb", "Mar", "Abr", "May", "Xun", "Xnt", "Ago", "Set", "Och", "Pay", "Avi"},
     {"Domingu", "Llunes", "Martes", "Miércoles", "Xueves", "Vienres", "Sábadu"},
     {"L", "M", "Mi", "X", "V", "S", "D"}},
    {{"Aragones", nullptr},
     {"Chi", "Feb", "Mar", "Abr", "May", "Chn", "Chl", "Ago", "Set", "Oct", "Nov", "Avi"},
     {"Domingo", "Luns", "Martes", "Mierques", "Chueves", "Viernes", "Sabado"},
     {"L", "Ma", "Mi", "Ch", "V", "S", "D"}},
};

// Sends each name through pagekit::Quoted and joins them with commas between square brackets. The
// order is kept, since a script array offers no other key to a month or day than its index; an
// empty list gives [].
QString scriptArray(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << pagekit::Quoted(name);
    return QLatin1Char('[') + quoted.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The background of the notes area: nothing unless the option is on.
QString notesBackground(const formkit::Form &form)
{
    // With the option off, the colours, the gradient buttons and the picture are all ignored and
    // #notesDay gets no background declaration.
    if (!checked(form, "HaiFondoNotes"))
        return {};
    const QString c2 = hex(form, "cFondoCabe2");
    const QString c3 = hex(form, "cFondoCabe3");
    // The linear button is asked first, then the radial one; the plain colour is the fallback, so
    // Ima_degradadoNon1 needs no test. This must come before the picture's declarations: the
    // background shorthand resets image, position and repeat, and would erase them if it came
    // later.
    QString rule;
    if (pagekit::ButtonDown(form, "Ima_degradadoLineal1"))
        rule = QStringLiteral("background:linear-gradient(to bottom,%1,%2);").arg(c2, c3);
    else if (pagekit::ButtonDown(form, "Ima_degradadoRadial1"))
        rule = QStringLiteral("background:radial-gradient(ellipse at center,%1,%2);").arg(c2, c3);
    else
        rule = QStringLiteral("background-color:") + c2 + QLatin1Char(';');
    // Cut to the file name because the stylesheet, written into css/, reaches the picture through
    // ../media/ whatever folder it was chosen from. The picture takes the place of a gradient, as
    // both are a background-image in CSS; a plain colour stays behind it.
    const QString picture = shell::FileNamePart(text(form, "EditFondoNote"));
    if (!picture.isEmpty())
        rule += QStringLiteral("background-image:url(\"../media/") + pagekit::ScriptString(picture) +
                QStringLiteral("\");background-position:") + comboText(form, "backPositionCabeNote") +
                QStringLiteral(";background-repeat:") + comboText(form, "backRepeatCabeNote") + QLatin1Char(';');
    return rule;
}

} // namespace

// Starts from the default calendar and replaces it when a table entry names the current language's
// menu item. With PortugusBR1 the second slot of the Portuguese entry matches. The language is
// asked for on each call, so nothing is kept from an earlier one.
NoteNames NoteNamesOfLanguage()
{
    const shell::Language *language = shell::CurrentLanguage();
    const LanguageNames *found = &defaultNames;
    // Both pointers are tested before the comparison: without a current language nothing matches
    // and the default stays, and qstrcmp counts two null pointers as equal, so an unused slot must
    // not reach it.
    for (const LanguageNames &entry : languageNames)
        for (const char *item : entry.menuItems)
            if (language && item && qstrcmp(language->menuItem, item) == 0)
                found = &entry;
    // The array arrives as a bare pointer without its length, so the count passed must equal the
    // array's size in LanguageNames; a larger one would read past its end.
    const auto list = [](const char *const *names, int count) {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << QString::fromUtf8(names[i]);
        return texts;
    };
    // Filled by position: months, days, initials, as NoteNames declares them. All three have the
    // same type, so a swap would compile and mix up the calendar's names.
    return {list(found->months, 12), list(found->days, 7), list(found->initials, 7)};
}

QString NoteFilterScript()
{
    return pagekit::AssetText(QStringLiteral(":/desktop/notes/note_filter.js"));
}

void WriteNotesPage(const formkit::Form &form, const QString &root)
{
    // Can come back empty; a bare html tag then takes its place, so that the page still opens its
    // root element. The title below is escaped because a & or an angle bracket in it would
    // otherwise be read as markup.
    const QString lang = pagekit::HtmlLangLine();
    pagekit::WriteLines(
        root + QStringLiteral("php/plexonNotes.php"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/desktop/notes/plexonNotes.php"),
            {{QStringLiteral("CREDIT"), shell::CreditLine},
             {QStringLiteral("HTML_LANG"), lang.isEmpty() ? QStringLiteral("<html>") : lang},
             {QStringLiteral("TITLE"), pagekit::PageTitle(form).toHtmlEscaped()},
             {QStringLiteral("ICON_BUTTONS"), pagekit::ArrowButtonsScriptElement()}})));
}

// Collects the rules and joins them into one text. Sizes, colours and fonts come from the notes
// tab, the margins from marLef, marDe, marSu and MarIn, so the form must hold both sets of
// controls. Selectors such as .ctitle and .ccoment appear twice; the later rule adds to the
// earlier one.
QString NotesStylesheet(const formkit::Form &form)
{
    // Left plus right, then bottom plus top margins in pixels. With the starting values 10, 10, 45
    // and 10, m1 is 20 and m2 is 55, which gives the notes area a height of calc(100% - 155px) and
    // puts the footer at calc(100% - 120px).
    const int m1 = pagekit::SpinValue(form, "marLef") + pagekit::SpinValue(form, "marDe");
    const int m2 = pagekit::SpinValue(form, "MarIn") + pagekit::SpinValue(form, "marSu");
    // The same colour in two notations: the hex text serves as a full colour, while the rgb text
    // is placed inside rgba(...,0.5) and rgb(...), so it has to be the bare components.
    const QString calendar = hex(form, "colorCalendar");
    const QString calendarRgb = rgb(form, "colorCalendar");
    const QString dateFont = text(form, "FonteData");
    const QString noteFont = text(form, "FonteNota");
    // The extra 10 covers the 5px margins on the left and right of the blocks that use it: with m1
    // at 20 the width is calc(100% - 30px). The % after 100 is no place marker for arg(), because
    // no digit follows it.
    const QString width = QStringLiteral("width:calc(100% - %1px);").arg(m1 + 10);
    QStringList css{QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/")};
    // fData and fNota are also the names given to FontFamily further down; a font's rule and its
    // use must agree on the name, or the text falls back to another font.
    css << pagekit::FontFaceRule(dateFont, QStringLiteral("fData"), QStringLiteral("fontActi+"))
        << pagekit::FontFaceRule(noteFont, QStringLiteral("fNota"), QStringLiteral("fontActi+"));
    // Each arg() belongs to the literal directly before it, so texts joined in front, such as the
    // background with its picture name, are not searched for %1. The calendar sits 48 pixels below
    // the top margin, at 58px with a margin of 10. The month and year lines carry !important
    // because #tableN td{border:none} outweighs a single id selector on a table cell.
    css << QStringLiteral("html, body{overflow:hidden;}")
        << QStringLiteral("#calendarClick{width:250px;height:auto;font-family:'Arial, Helvetica, sans-serif';margin:6px;"
                          "position:fixed;top:%1px;z-index:50000;border-radius:4px;background-color:white;}")
               .arg(pagekit::SpinValue(form, "marSu") + 48)
        << QStringLiteral("#tableN{width:100%;height:100%;table-layout:fixed;text-align:center;border:none;"
                          "background-color:rgba(%1,0.5);}")
               .arg(calendarRgb)
        << QStringLiteral("#tableN td{border:none;padding:0;cursor:pointer;}")
        << QStringLiteral("#tableN td p{padding:0;margin:0;font-weight:bold;font-size:12px;}")
        << QStringLiteral("#tableN tr{height:35px;}")
        << QStringLiteral("#bdownMonth, #monthName, #bupMonth, #bdownYear, #yearName, #bupYear{border:none;"
                          "border-collapse:collapse;border-spacing:0;}")
        << QStringLiteral("#monthName p, #yearName p{font-size:18px;}")
        << QStringLiteral("#bdownMonth, #monthName, #bupMonth{border-bottom:2px solid black !important;}")
        << QStringLiteral("#bdownYear, #yearName, #bupYear{border-top:2px solid black !important;}")
        << QStringLiteral("#addNote{margin-top:23px;}")
        << QStringLiteral(".monthDay{color:black;}") << QStringLiteral(".sunDay{color:red;}")
        << QStringLiteral(".otherMonth{color:gray;}")
        << QStringLiteral(".activeDay:hover{background-color:%1;color:white;}").arg(calendar)
        << QStringLiteral(".currentDay{border-color:orange;background-color:rgba(220, 90, 21, 0.3);}")
        << QStringLiteral(".butArrow{border:none;}")
        << QStringLiteral("#lineDays{font-weight:bold;font-size:10px;}")
        << QStringLiteral("#tableN #lineDays{border-top:1px solid black;border-bottom:1px solid black;}")
        << QStringLiteral(".butfontN{font-family:\"Plexon_arrows\", Sans-Serif;font-size:22px;cursor:pointer;color:black;"
                          "margin:0 5px 5px 0;padding:3px 3px 0 3px;}")
        << QStringLiteral(".butfontN:hover{color:white;}")
        << QStringLiteral("#tableN .selectDay{border:solid 2px rgb(%1);border-radius:20px;background-color:white;}")
               .arg(calendarRgb)
        << QStringLiteral("#notesDay{") + notesBackground(form) +
               QStringLiteral("margin:2px 5px 4px 5px;") + width +
               QStringLiteral("height:calc(100% - %1px);top:50px;position:absolute;border-radius:4px;overflow:auto;"
                              "border-style:%2;border-width:%3;border-color:%4;}")
                   .arg(QString::number(m2 + 100), comboText(form, "borderSele"), px(form, "anchoLinea"),
                        hex(form, "colorBorde"))
        << QStringLiteral("#headerDay{") + width + QStringLiteral("margin:2px 5px 4px 5px;height:60px;position:absolute;top:0;}")
        << QStringLiteral("#butShowCalendar{font-size:20px !important;width:25px !important;top:10px;}")
        << QStringLiteral("#headerDayDate{") +
               (checked(form, "boldFonteData") ? QStringLiteral("font-weight:bold;") : QString()) +
               QStringLiteral("font-family:") + pagekit::FontFamily(dateFont, QStringLiteral("fData")) +
               QStringLiteral(";font-size:") + px(form, "tamaFonteData") + QStringLiteral(" !important;color:") +
               hex(form, "corFonteData") + QStringLiteral(";}")
        << QStringLiteral("#headerDay p{line-height:40px;margin:0 10px 0 0;padding-left:5px;}")
        << QStringLiteral(".note{") +
               (checked(form, "SombraNote") ? QStringLiteral("box-shadow:6px 10px 4px -2px rgba(92,92,92,0.47);")
                                            : QString()) +
               QStringLiteral("font-family:") + pagekit::FontFamily(noteFont, QStringLiteral("fNota")) +
               QStringLiteral(";width:calc(100% - 25px);margin:10px;padding:5px;background-color:") +
               hex(form, "colorNotes") + QStringLiteral(";overflow:hidden;border-radius:4px;}")
        << QStringLiteral(".note p{margin:5px;text-align:justify;}") << QStringLiteral(".clear{clear:both;}")
        << QStringLiteral(".butNote{font-family:\"Plexon_arrows\", Sans-Serif;font-size:22px;cursor:pointer;"
                          "border:1px solid #666;color:black;background-color:white;"
                          "box-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);border-radius:4px;margin:23px 5px 5px 0;"
                          "padding:3px 3px 0 3px;}")
        << QStringLiteral(".butNote:hover{box-shadow:none;color:white;background-color:black;}")
        << QStringLiteral(".bLeft{float:left;}") << QStringLiteral(".bRight{float:right;}")
        << QStringLiteral(".noteDate{padding:2px;font-size:%1;border-radius:4px;color:%2;}")
               .arg(px(form, "tamaItem4"), hex(form, "corI4"))
        << QStringLiteral("#footerNotes{position:absolute;top:calc(100% - %1px);").arg(m2 + 65) + width +
               QStringLiteral("margin:5px;}")
        << QStringLiteral(".cNote{width:25px;padding:0;cursor:pointer;float:left;clear:both;}")
        << QStringLiteral("#bdownMonth, #monthName, #bupMonth{background:linear-gradient(to top, %1, #FFFFFF);}")
               .arg(calendar)
        << QStringLiteral("#bdownMonth p, #bdownYear p{margin-left:5px !important;}")
        << QStringLiteral("#bdownYear, #yearName, #bupYear{background:linear-gradient(to bottom, %1, #FFFFFF);}")
               .arg(calendar)
        << QStringLiteral(".ctitle{font-size:%1;color:%2;clear:both;}").arg(px(form, "tamaI1"), hex(form, "corI1"))
        << QStringLiteral(".ccoment{font-size:%1;color:%2;float:left;padding:5px;}")
               .arg(px(form, "tamaI2"), hex(form, "corI2"))
        << QStringLiteral(".ctype{font-size:%1;color:%2;clear:both;}").arg(px(form, "tamaI3"), hex(form, "corI3"))
        << QStringLiteral(".bEditNote{float:right;}")
        << QStringLiteral("#f_head{display:ruby-text-container;height:15px;}")
        << QStringLiteral("#f_head label{float:left;}") << QStringLiteral("#type{float:right;}")
        << QStringLiteral("#p_type{text-align:right;}") << QStringLiteral("#p_type input{margin-left:5px;}")
        << QStringLiteral(".ctitle{border:none;background-clip:border-box;}")
        << QStringLiteral(".ccoment{box-sizing:border-box;width:100%;margin-bottom:5px;border:1px dashed;}")
        << QStringLiteral(".ptit{margin:5px 5px 0 5px;}");
    return css.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString NotesScript(const formkit::Form &form)
{
    const NoteNames names = NoteNamesOfLanguage();
    QStringList settings;
    // Each control's name becomes the key of its text in nSet, so renaming one of these fields
    // also renames what the script has to read. An emptied field still gets its key, with an empty
    // text.
    for (const char *name : {"diaAntes", "diaDespois", "engadirNota", "mostraCalendario", "itemNota1", "itemNota2", "itemNota3", "ItemAta",
                             "borrarText", "borrarText1", "borrarText2", "sesionClose2", "sesionAceptar2", "Edit23",
                             "Edit27", "sesionClose1", "sesionAceptar1"})
        settings << latin(name) + QStringLiteral(": ") + pagekit::Quoted(text(form, name));
    // These texts have no field on the form: they come from the interface language, and their key
    // in nSet differs from the language key, as with notesFull, filled from DeskNotasCheas.
    for (const auto &[setting, key] : {std::pair{"notesFull", "DeskNotasCheas"}, std::pair{"errorTitle", "MError"},
                                       std::pair{"diskFull", "ServidorDiscoCheo"}})
        settings << latin(setting) + QStringLiteral(": ") + pagekit::Quoted(shell::UiText(latin(key)));
    return pagekit::FillTemplate(
        QStringLiteral(":/desktop/notes/plexonnotes.js"),
        {{QStringLiteral("CREDIT"), shell::CreditLine},
         {QStringLiteral("NAMES"), QStringLiteral("var nameMonths=") + scriptArray(names.months) +
                                       QStringLiteral(";var nameDays=") + scriptArray(names.days) +
                                       QStringLiteral(";var nameInitials=") + scriptArray(names.initials) +
                                       QLatin1Char(';')},
         {QStringLiteral("SETTINGS"), QStringLiteral("var nSet = { ") + settings.join(QStringLiteral(", ")) +
                                          QStringLiteral(" };")},
         {QStringLiteral("FILTER"), NoteFilterScript()}});
}

// Writes the back end, the stylesheet and the script without testing an option. The back end takes
// nothing from the form but is filled with the credit line and the time zone; the form's settings
// reach the tool through the other two files.
void WriteNotesTool(const formkit::Form &form, const QString &root)
{
    pagekit::WriteLines(root + QStringLiteral("php/plexonNotesXML.php"),
                        pagekit::TextLines(pagekit::FillTemplate(
                            QStringLiteral(":/desktop/notes/plexonNotesXML.php"),
                            {{QStringLiteral("CREDIT"), shell::CreditLine},
                             {QStringLiteral("TIME_ZONE"), server::TimeZoneLiteral()}})));
    pagekit::WriteLines(root + QStringLiteral("css/plexonnotes.css"), pagekit::TextLines(NotesStylesheet(form)));
    pagekit::WriteLines(root + QStringLiteral("js/plexonnotes.js"), pagekit::TextLines(NotesScript(form)));
}

} // namespace desktop
