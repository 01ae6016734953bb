/*
 * Generates the markup, script globals, set-up statements and functions of a page's accessibility
 * aids as text, from one set of options. The builders test the same flags separately, so the
 * element ids in the markup, the handlers bound in the set-up and the functions those handlers
 * call have to stay in step. A page needs the output of all four builders for the same options:
 * the handlers use the globals and functions, and expect the buttons to exist. A text root
 * switches the generated selectors from the shown document to an element of the page itself.
 */
#include "accessibility.h"

#include "page_frame.h"
#include "page_text.h"
#include "web_services.h"

#include "shell/language.h"

namespace pagekit {

namespace {

// Makes a double-quoted script string of any text; selectors and font names go through it as well
// as addresses.
QString quotedAddress(const QString &address) { return QLatin1Char('"') + ScriptString(address) + QLatin1Char('"'); }

// The copying of the files and the face rules both use this form of the name, so they refer to the
// same font.
QString webFont(const QString &name) { return QStringLiteral("[woff]_") + name; }

// A key other than Tab acts as a click.
QString keyClicks(const char *id)
{
    // Tab is let through so that the focus can move on. For other keys the default is stopped,
    // which also keeps Enter on a native button from clicking a second time.
    return QStringLiteral("$(\"#%1\").keydown(function(e){if(e.keyCode!=9){e.preventDefault();$(this).click();}});\n")
        .arg(QLatin1String(id));
}

QString colourSetup(const AccessibilityOptions &o)
{
    // Both colours go in with one arg() call, so neither is searched for placeholders. The
    // comparison relies on colorToRgb to bring different notations together: "#336699" and
    // "rgb(51,102,153)" both come out as "rgb(51, 102, 153)". That is why AccessibilityFunctions
    // writes that function whatever the options.
    return QStringLiteral(
               "var corSele=\"%1\",corBoton=\"%2\";\n"
               "var botoesAcc=\"#listenBut,#aumentarFuente,#restablecerFuente,#disminuirFuente,#fontBut,#b_traduce,#b_access\";\n"
               "$(\".svgico\").css({fill:corSele,cursor:\"pointer\"});\n"
               "$(botoesAcc).find(\"path\").css(\"stroke\",corSele);\n"
               "$(botoesAcc).hover(function(){$(this).css(\"fill\",corBoton).find(\"path\").css(\"stroke\",corBoton);},"
               "function(){$(this).css(\"fill\",corSele).find(\"path\").css(\"stroke\",corSele);});\n"
               // Icons the colour of the bar itself would not show: they take
               // the menu links' colour, or the button colour.
               "if($(\"#botons\").length&&$(\".svgico\").length&&"
               "colorToRgb($(\"#botons\").css(\"background-color\"))==colorToRgb($(\".svgico\").css(\"fill\"))){\n"
               "var contraste=$(\"#menu li a\").length?$(\"#menu li a\").css(\"color\"):corBoton;\n"
               "var contrasteAcceso=function(){$(\"#b_access path\").css({stroke:contraste,\"stroke-width\":25});};\n"
               "contrasteAcceso();\n"
               "$(\"#b_access\").hover(contrasteAcceso,contrasteAcceso);\n"
               "$(\"#listenBut path\").css({fill:contraste,\"stroke-width\":5});\n"
               "$(\"#aumentarFuente path,#restablecerFuente path,#disminuirFuente path,#fontBut path,#b_traduce path\")"
               ".css(\"fill\",contraste);\n"
               "}\n")
        .arg(o.selectionColor, o.buttonColor);
}

// What the restore button sizes back.
QString sizeRestored(const AccessibilityOptions &o)
{
    // A root of "#plexonBody" gives "#plexonBody,#plexonBody span,#plexonBody p", the same three
    // selectors AccessibilityFunctions hands to the sizing script.
    return o.textRoot.isEmpty() ? QStringLiteral("#plexonAct p")
                                : o.textRoot + QLatin1Char(',') + o.textRoot + QStringLiteral(" span,") +
                                      o.textRoot + QStringLiteral(" p");
}

} // namespace

// This one list feeds the copied files, the face rules and the font menu's script, so a name added
// here reaches all three and needs a font to copy under its webFont name.
QStringList AccessibilityFonts()
{
    return {QStringLiteral("Lato"),         QStringLiteral("Merriweather"), QStringLiteral("Montserrat"),
            QStringLiteral("Open Sans"),    QStringLiteral("Roboto"),       QStringLiteral("OpenDyslexic"),
            QStringLiteral("Atkinson Hyperlegible")};
}

QStringList AccessibilityFontFaces()
{
    QStringList lines;
    for (const QString &name : AccessibilityFonts())
        lines += FontFaceRule(webFont(name), name);
    return lines;
}

void WriteAccessibilityFonts(const QString &cssFolder)
{
    // The sheet addresses its fonts relative to its own folder, so both are written under the same
    // cssFolder.
    QStringList fonts;
    for (const QString &name : AccessibilityFonts())
        fonts << webFont(name);
    CopyWebFonts(cssFolder, fonts);
    WriteLines(cssFolder + AccessibilityFontSheet, AccessibilityFontFaces());
}

QStringList AccessibilityButtons(const AccessibilityOptions &o, const QString &startLabel)
{
    QStringList cells;
    const auto add = [&cells](const char *asset, const QHash<QString, QString> &values) {
        cells += TextLines(FillTemplate(QStringLiteral(":/pagekit/") + QLatin1String(asset), values));
    };
    // Each icon is named in the interface language, as the rest of the page's texts are.
    const auto named = [](const char *placeholder, const char *key) {
        // Translated texts are escaped because they go into markup; startLabel below is not, since
        // it arrives as HTML.
        return std::pair<QString, QString>(QLatin1String(placeholder), XmlText(shell::UiText(QLatin1String(key))));
    };
    if (o.read)
        add("acc_listen.html", {named("LISTEN", "TexImaLer")});
    if (o.size)
        add("acc_size.html",
            {named("LARGER", "AccTextoMaior"), named("RESTORE", "AccTextoNormal"), named("SMALLER", "AccTextoMenor")});
    if (o.family)
        add("acc_family.html", {{QStringLiteral("START"), startLabel}, named("FONTS", "TexImaFontes")});
    if (o.translate)
        add("acc_translate.html", {named("TRANSLATE", "TexImaTraducir")});
    if (o.toggle)
        add("acc_toggle.html", {named("TOGGLE", "Accesibilidade")});
    return cells;
}

QString AccessibilityDeclarations(const AccessibilityOptions &o)
{
    QString out;
    // These are kept apart from the set-up because both the handlers there and the page's
    // functions need them, and variables declared inside the ready handler would be local to it.
    if (o.read)
        out += QStringLiteral("var isListen=false, speech=new SpeechSynthesisUtterance();\n");
    if (o.size)
        out += QStringLiteral("var tamanosOriginales=[];\n");
    return out;
}

QString AccessibilitySetup(const AccessibilityOptions &o)
{
    QString out;
    // With the toggle as the sole option no colours are set.
    if (o.barOn())
        out += colourSetup(o);
    if (o.read)
        out += QStringLiteral("$(\"#listenBut\").click(function(){if(!isListen){initRead();}else{stopRead();}});\n") +
               keyClicks("listenBut");
    // The load event does not bubble, so the listener is registered for the capture phase to hear
    // it from the embedded object. Restoring does nothing until a size has been recorded; with
    // "16px" recorded and no text root, the style becomes "#plexonAct p{font-size:16px
    // !important;}", replacing whatever rules the style element held.
    if (o.size)
        out += QStringLiteral(
            // The sizes the restore button goes back to are the activity's
            // own (another activity has sizes of its own): taken before its
            // first change, as the activity's scripts may still be filling it
            // when it has loaded.
            "document.addEventListener(\"load\",function(e){\n"
            "if(e.target.classList&&e.target.classList.contains(\"plxobject\")){tamanosOriginales=[];}\n"
            "},true);\n"
            "$(\"#aumentarFuente\").click(function(){ajustarTamanoFuente(1);});\n"
            "$(\"#disminuirFuente\").click(function(){ajustarTamanoFuente(-1);});\n"
            "$(\"#restablecerFuente\").click(function(){\n"
            "var d=documentoAccesible();\n"
            "var estilo=d?d.getElementById(\"dynamicFontSizeStyle\"):null;\n"
            "if(estilo&&tamanosOriginales.length){estilo.textContent=\"") +
               sizeRestored(o) +
               QStringLiteral("{font-size:\"+tamanosOriginales[0]+\" !important;}\";}\n"
                              "ajustarScrollSegunContenido();\n"
                              "});\n"
                              "ajustarScrollSegunContenido();\n") +
               keyClicks("aumentarFuente") + keyClicks("disminuirFuente") +
               keyClicks("restablecerFuente");
    // The computed style is asked because the inline display is empty while a stylesheet decides
    // it. The lookup uses the shown document's own window, and a refused document leaves the click
    // without effect.
    if (o.translate)
        out += QStringLiteral(
                   "$(\"#b_traduce\").click(function(){\n"
                   "var d=documentoAccesible();\n"
                   "var caixa=d?d.getElementById(\"google_translate_element\"):null;\n"
                   "if(caixa){caixa.style.display=d.defaultView.getComputedStyle(caixa).display==\"none\"?\"block\":\"none\";}\n"
                   "});\n") +
               keyClicks("b_traduce");
    // The closing click runs the handler once at set-up, so buttons that start visible are hidden
    // until the user opens the bar. It has to follow the binding of the handler.
    if (o.toggle)
        out += QStringLiteral("$(\"#b_access\").click(function(){"
                              "$(\"#listenBut,#aumentarFuente,#disminuirFuente,#restablecerFuente,#b_traduce,#fontacc\").toggle();});\n") +
               keyClicks("b_access") + QStringLiteral("$(\"#b_access\").click();\n");
    return out;
}

QString AccessibilityFunctions(const AccessibilityOptions &o)
{
    const bool rooted = !o.textRoot.isEmpty();
    const QString root = quotedAddress(o.textRoot);
    // The browser does the conversion: a temporary element takes the colour and its computed value
    // is read back, so the body must exist when this is called.
    QString out = QStringLiteral("function colorToRgb(color){var e=document.createElement(\"div\");e.style.color=color;"
                                 "document.body.appendChild(e);var c=getComputedStyle(e).color;"
                                 "document.body.removeChild(e);return c;}\n");
    if (o.read)
        out += FillTemplate(QStringLiteral(":/pagekit/acc_read.js"),
                            {{QStringLiteral("READ_ROOT"),
                              rooted ? QStringLiteral("document.querySelector(") + root + QLatin1Char(')')
                                     : QStringLiteral("(d?d.body:document.body)")}}) +
               ReadAloudScript();
    // SIZE_FIRST is a single quoted selector and SIZE_RULES a comma-separated run of them. The
    // rooted list must match sizeRestored, or the restore button would leave some elements out.
    if (o.size)
        out += FillTemplate(QStringLiteral(":/pagekit/acc_size.js"),
                            {{QStringLiteral("SIZE_FIRST"), rooted ? root : QStringLiteral("\"#plexonAct p\"")},
                             {QStringLiteral("SIZE_RULES"),
                              rooted ? QStringList{root, quotedAddress(o.textRoot + QStringLiteral(" span")),
                                                   quotedAddress(o.textRoot + QStringLiteral(" p"))}
                                           .join(QLatin1Char(','))
                                     : QStringLiteral("\"#plexonAct p\",\"#plexonEnu span\",\"#plexonAct\",\"#plexonTag\","
                                                      "\"#plexonChecks label\",\".conten\",\"table\"")}});
    // The values differ in form: SHEETS is a script expression and goes in bare, FAMILIES is a
    // list of quoted names, and FAMILY_TARGETS is plain selector text, "#plexonBody,#plexonBody *"
    // for that root.
    if (o.family)
        out += FillTemplate(
            QStringLiteral(":/pagekit/acc_family.js"),
            {{QStringLiteral("SHEETS"), o.fontSheet},
             {QStringLiteral("FAMILY_ROOT"), rooted ? QStringLiteral("d.querySelector(") + root + QLatin1Char(')')
                                                    : QStringLiteral("d.body")},
             // A bar of the page's own keeps its menu where its stylesheet puts it.
             {QStringLiteral("NEAR_TOP"), rooted ? QStringLiteral("false") : QStringLiteral("arriba<250")},
             {QStringLiteral("FAMILIES"), [] {
                  QStringList names;
                  for (const QString &name : AccessibilityFonts())
                      names << quotedAddress(name);
                  return names.join(QLatin1Char(','));
              }()},
             {QStringLiteral("FAMILY_TARGETS"),
              rooted ? o.textRoot + QLatin1Char(',') + o.textRoot + QStringLiteral(" *")
                     : QStringLiteral("body,p,div,span,h1,h2,h3,h4,h5,h6")}});
    if (o.translate)
        out += FillTemplate(QStringLiteral(":/pagekit/acc_translate.js"),
                            {{QStringLiteral("TRANSLATE"), quotedAddress(TranslateWidgetAddress)}});
    return out;
}

// The asset is used as it stands, without placeholders, so a page can take it alone;
// AccessibilityFunctions appends it after its own reading script.
QString ReadAloudScript() { return AssetText(QStringLiteral(":/pagekit/read_aloud.js")); }

} // namespace pagekit
