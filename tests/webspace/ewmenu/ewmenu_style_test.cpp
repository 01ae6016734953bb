// The web space's stylesheet: container size, border radii, web fonts with
// only the files that exist, alignment, the arrow font only when a button
// needs it, and the stack's label side.

#include "formkit/widgets.h"
#include "shell/globals.h"
#include "support/editor_fixture.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_generate.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace webspace::ewmenu;
using webspace::TEWmenuW;

// Checks the generated stylesheet line by line against the editor's settings. Tests set widgets,
// ask for the lines again and look for whole rules or fragments; lines fetched earlier do not
// follow a later change. Web font files are set up as empty files in the program's font folder,
// and one test writes the stylesheet into a site.
class EwmenuStyleTest : public testsupport::EditorFixture
{
protected:
    EwmenuStyleTest()
        : EditorFixture(QStringLiteral("EWMENU"))
    {}

    QStringList css(const QString &mode = QStringLiteral("publica"))
    {
        return SiteStylesheetLines(editorAs<TEWmenuW>(), mode);
    }
    void radio(const char *name) { part<QRadioButton>(name)->setChecked(true); }
    // Creates empty files such as Cabe/Cabe.woff. The generator is tested only on which of them
    // exist, so they need no font data.
    void font(const QString &name, std::initializer_list<const char *> extensions)
    {
        const QString folder = shell::ProgramFolder + "Arquivos/woff/" + name;
        QDir().mkpath(folder);
        for (const char *ext : extensions) {
            QFile file(folder + "/" + name + ext);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
};

TEST_F(EwmenuStyleTest, ContainerWidthMarginAndBorderRadius)
{
    // An odd width shows the rounding: half of 951 is 475.5, and the margin becomes -475.
    setValue("AnchoTotal", 951);
    check("AmosaBordePrincipal", true);
    radio("Cadrado");
    QStringList lines = css();
    EXPECT_TRUE(lines.contains("   width:951px;"));
    EXPECT_TRUE(lines.contains("   margin-left:-475px;"));
    // Only the twelve lines from the container's opening are searched, since the same radius may
    // stand in another rule. The selector is matched with its trailing space.
    const int container = lines.indexOf("#contedorTotal{ ");
    ASSERT_GE(container, 0);
    EXPECT_TRUE(lines.mid(container, 12).contains("   -webkit-border-radius: 0px; border-radius: 0px;"));
    radio("Redondeado");
    lines = css();
    EXPECT_TRUE(lines.mid(lines.indexOf("#contedorTotal{ "), 12).contains("   -webkit-border-radius: 6px; border-radius: 6px;"));
}

TEST_F(EwmenuStyleTest, WebFontsListOnlyTheirOwnFilesThatExist)
{
    // The two fonts have no format in common, so a file listed under the wrong font would be seen.
    // An eot file adds a source line of its own ahead of the combined list.
    font("Cabe", {".woff", ".ttf"});
    font("Pe", {".eot", ".svg"});
    setText("FonteCabeceira", "[woff]_Cabe");
    setText("FontePe", "[woff]_Pe");
    const QString text = css().join('\n');
    EXPECT_TRUE(text.contains("@font-face { font-family: \"fontCabe\";\nsrc: url(\"fonts/Cabe/Cabe.woff\") format(\"woff\"), url(\"fonts/Cabe/Cabe.ttf\") format(\"truetype\");\nfont-weight: normal;font-style: normal;}"));
    EXPECT_TRUE(text.contains("@font-face { font-family: \"fontPe\";\nsrc: url(\"fonts/Pe/Pe.eot\");\nsrc: url(\"fonts/Pe/Pe.eot?#iefix\") format(\"embedded-opentype\"), url(\"fonts/Pe/Pe.svg#fontPe+\") format(\"svg\");\n"));
    EXPECT_TRUE(text.contains("#cabeceira{ \n   font-family:fontCabe;"));
    EXPECT_TRUE(text.contains("font-family:fontPe;"));
    // A name without the woff mark is an ordinary font list and goes into the rule unchanged.
    setText("FonteCabeceira", "Verdana, Geneva, sans-serif");
    EXPECT_TRUE(css().join('\n').contains("#cabeceira{ \n   font-family:Verdana, Geneva, sans-serif;"));
}

TEST_F(EwmenuStyleTest, ArrowFontAlignmentAndStackFollowTheSettings)
{
    // Both footer buttons are off, so nothing in this mode draws with the arrow font. Its font
    // file is then left out, although the button rule that names the font stays.
    check("HaiFull", false);
    check("HaiLupa", false);
    // A raised button marks the chosen alignment; with all three flat no alignment is written.
    for (const char *name : {"aliActLeft", "aliActCenter", "aliActRight"})
        part<formkit::SpeedButton>(name)->setFlat(true);
    QStringList lines = css();
    EXPECT_FALSE(lines.join('\n').contains("Plexon_arrows.eot"));
    EXPECT_TRUE(lines.join('\n').contains(".plexonbutton{font-family:Plexon_arrows;"));
    EXPECT_TRUE(lines.contains("#pe_pax{display:flex;"));
    EXPECT_TRUE(lines.contains("#barbutton{width:auto;float:left;position:absolute;left: 0;}"));
    // Aligning the footer to the left sends the button bar to the right, so the two do not share a
    // side.
    part<formkit::SpeedButton>("aliActLeft")->setFlat(false);
    lines = css("moodle");
    EXPECT_TRUE(lines.contains("#pe_pax{display:flex;justify-content:left;"));
    EXPECT_TRUE(lines.contains("#barbutton{width:auto;float:right;position:absolute;right:0;}"));
    // The Moodle mode shows the report button, which draws with the arrow font.
    EXPECT_TRUE(lines.join('\n').contains("Plexon_arrows.eot"));
    EXPECT_TRUE(lines.join('\n').contains("#infoMenu{"));

    check("AmosaMenuG", true);
    // Labels stand clear of the item by its width plus 10: 50 gives 60, counted from the side
    // where the stack is fixed.
    setValue("anchoThumb", 50);
    part<formkit::RadioGroup>("TipoMenuGrafico")->setItemIndex(1);
    radio("PosicionArribaE");
    lines = css();
    EXPECT_TRUE(lines.contains(".stack { position: fixed;top: 0px;left: 0px;}"));
    EXPECT_TRUE(lines.contains("left:60px;"));
    radio("PosicionAbaixoD");
    lines = css();
    EXPECT_TRUE(lines.contains(".stack { position: fixed;bottom: 0px;right: 0px;}"));
    EXPECT_TRUE(lines.contains("right:60px;"));
}

TEST_F(EwmenuStyleTest, TheStylesheetIsSavedWithAFinalLineFeed)
{
    QTemporaryDir site;
    // The site folder starts empty, so the writer has to create the css folder itself.
    WriteSiteStylesheet(editorAs<TEWmenuW>(), site.path(), "publica");
    QFile saved(site.path() + "/css/plexonEW.css");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("/* Created by Plexon */\n\n"));
    EXPECT_TRUE(bytes.endsWith("}\n"));
}

} // namespace
