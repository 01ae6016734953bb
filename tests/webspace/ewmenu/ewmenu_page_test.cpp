// The web space's index page: its fixed frame, the tree menu's buttons,
// drop-downs and tab order, dialogs, the graphic menu, and the addresses of
// linked activities, packages and server pages (quotes cannot break out).

#include "formkit/widgets.h"
#include "shell/language.h"
#include "support/editor_fixture.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_generate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using namespace webspace::ewmenu;
using webspace::TEWmenuW;

// ASSERT_TRUE leaves only this function when the file cannot be opened, so the calling test still
// goes on. The text reaches the disk when the QFile closes at the end of the function, before the
// caller reads it back.
void writeFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Tests work in two steps: entries go in through the editor's own buttons, so that tree and grid
// agree, then their links are written straight into the grid cells. The page is then compared as
// text. googletest builds a new fixture for each test, so tree nodes and grid rows start afresh.
class EwmenuPageTest : public testsupport::EditorFixture
{
protected:
    EwmenuPageTest()
        : EditorFixture(QStringLiteral("EWMENU"))
    {}

    TEWmenuW &editor() { return editorAs<TEWmenuW>(); }
    formkit::StringGrid &data() { return *editor().datos(); }
    // A top-level entry: added beside the last one (the entry added before may be a sub-entry).
    void add(const QString &label)
    {
        QTreeWidget *tree = editor().Arbol();
        if (tree->topLevelItemCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
        setText("MenuTexto", label);
        editor().SpeedButton2Click();
    }
    // The parent's text must be unique in the whole tree, since one exact match is required at
    // whatever depth. The parent has to be current and ArbolClick run before the sub-entry's text
    // is set and its button clicked. The tree's selection is moved by this, which is why add()
    // picks its own place again.
    void addChild(const QString &parent, const QString &label)
    {
        const auto found = editor().Arbol()->findItems(parent, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        editor().Arbol()->setCurrentItem(found.first());
        editor().ArbolClick();
        setText("SubMenuTexto", label);
        editor().SpeedButton1Click();
    }
    // A row counts only when its key cell is filled, so a label in a row without a key is passed
    // over. With equal labels the first row wins. An unknown label records a failure and gives -1.
    int rowOf(const QString &label)
    {
        for (int row = 0; row < data().rowCount(); ++row)
            if (data().cell(LabelColumn, row) == label && !data().cell(KeyColumn, row).isEmpty())
                return row;
        ADD_FAILURE() << qPrintable(label);
        return -1;
    }
    // The entry must already have been added, as its row is looked up by label. In these tests
    // kind 0 is a web address and 3 a file; target 0 opens a new window, 1 a window of the given
    // size, 2 calls cargar and 3 opens a dialog. The size 600 by 400 comes back in the window.open
    // text for target 1.
    void item(const QString &label, const char *kind, const char *target, const QString &content)
    {
        const int row = rowOf(label);
        data().setCell(KindColumn, row, kind);
        data().setCell(TargetColumn, row, target);
        data().setCell(WidthColumn, row, "600");
        data().setCell(HeightColumn, row, "400");
        data().setCell(ContentColumn, row, content);
    }
    // The page is built anew from the editor's present state at each call, so a test can change a
    // control and ask again. The lines come back as a list, and contains() on it compares whole
    // lines, whereas the joined text is searched for fragments.
    QStringList page(const QString &mode = QStringLiteral("publica"))
    {
        return IndexPageLines(editor(), mode);
    }
};

TEST_F(EwmenuPageTest, ABarePageKeepsItsMarkerContainerAndFrame)
{
    // With each optional part off, what is left is the fixed frame that the test pins down.
    for (const char *name : {"AmosaMenu", "AmosaMenuG", "AmosaCabeceira", "AmosaPe", "AmosaContidoInicial"})
        check(name, false);
    check("scrollFrame", false);
    const QStringList lines = page();
    // Stops the test before lines[0] to lines[2] are read from a list that is too short.
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], "<!DOCTYPE html>");
    EXPECT_TRUE(lines[1].startsWith("<!--Created by Plexon") && lines[1].endsWith("-->"));
    EXPECT_EQ(lines[2], "<!--PlexonEWMenu-->");
    EXPECT_TRUE(lines.contains("<div id=\"contedorTotal\">"));
    const QString frameTitle = shell::UiText(QStringLiteral("ContidoPaxina"));
    // An empty title would let the next comparison pass for a frame without a name.
    ASSERT_FALSE(frameTitle.isEmpty());
    // The whole line must match, including the two spaces left after the scrolling attribute.
    EXPECT_TRUE(lines.contains("<iframe title=\"" + frameTitle +
                               "\" id=\"showIframe\" scrolling=\"no\"  tabindex=\"0\"></iframe>"));
    EXPECT_FALSE(lines.join('\n').contains("fg.menu"));
    EXPECT_FALSE(lines.join('\n').contains("jquery-ui.min.js"));
    EXPECT_EQ(lines.last(), "</html>");
    check("scrollFrame", true);
    EXPECT_TRUE(page().contains("<iframe title=\"" + frameTitle + "\" id=\"showIframe\" tabindex=\"0\"></iframe>"));
}

TEST_F(EwmenuPageTest, TheTreeMenuGivesButtonsDropDownsAndTabOrder)
{
    check("AmosaMenu", true);
    add("Web");
    add("Temas");
    addChild("Temas", "Uno");
    addChild("Temas", "Dous");
    add("Aviso");
    // The stored %23 comes back as # in the page, while %3F stays as it is: a%23b?q=%3F becomes
    // a#b?q=%3F.
    item("Web", "0", "0", "https://example.org/a%23b?q=%3F");
    item("Uno", "0", "2", "https://example.org/it's");
    // Of a local path only the file name survives: /home/ana/doc.pdf is addressed as
    // resources/menuFiles/doc.pdf. The file need not exist, because only page text is built here.
    item("Dous", "3", "1", "/home/ana/doc.pdf");
    item("Aviso", "0", "3", "https://example.org/");
    const QString text = page().join('\n');
    // Web is node 0, Temas node 1 with its children 2 and 3, Aviso node 4.
    EXPECT_TRUE(text.contains("<a tabindex=\"1\" href=\"#\"onclick=\"window.open('https://example.org/a#b?q=%3F','_blank')\" class=\"fg-button fg-button-icon-right ui-widget ui-state-default ui-corner-all\" id=\"flat0\">Web</a>"));
    EXPECT_TRUE(text.contains("<a tabindex=\"2\" href=\"#search-engines1\" class=\"fg-button fg-button-icon-right ui-widget ui-state-default ui-corner-all\" id=\"flat1\"><span class=\"ui-icon ui-icon-triangle-1-s\"></span>Temas</a>\n<div id=\"search-engines1\" class=\"hidden\">\n<ul>"));
    // An apostrophe in an address cannot end the script text.
    EXPECT_TRUE(text.contains("<li><a tabindex=\"-1\" href=\"#\" onclick=\"javascript:cargar('https://example.org/it\\'s')\">Uno</a></li>"));
    EXPECT_TRUE(text.contains("onclick=\"window.open('resources/menuFiles/doc.pdf','_blank','width=600,height=400,scrollbars=NO')\">Dous</a></li>\n</ul>\n</div>"));
    // A dialog item at the top level is a button of the bar and takes the next tab stop.
    const int aviso = rowOf("Aviso");
    // Two numberings meet here: the dialog carries the entry's grid row, while flat4 carries its
    // tree node. The tab stop is a third count, which skips the two sub-entries and so gives 3.
    // The closing nav shows that this button ends the bar.
    EXPECT_TRUE(text.contains(QStringLiteral("<a tabindex=\"3\" href=\"#\" onclick=\"javascript:abreDialog('#dialog%1')\" class=\"fg-button fg-button-icon-right ui-widget ui-state-default ui-corner-all\" id=\"flat4\">Aviso</a>\n</nav>").arg(aviso)));
    EXPECT_TRUE(text.contains(QStringLiteral("<div id=\"dialog%1\" title=\"Aviso\">\n<iframe src=\"https://example.org/\"").arg(aviso)));
    // The dialog entry brings in jQuery UI, which the bare page does without.
    EXPECT_TRUE(text.contains("src=\"js/jquery-ui.min.js\""));
    EXPECT_FALSE(text.contains("tabindex=\"4\""));
    EXPECT_FALSE(text.contains("<li><a tabindex=\"-1\" href=\"#\"onclick"));
}

TEST_F(EwmenuPageTest, AuthorTextsShowAsTyped)
{
    // Holds the five characters that HTML escapes. The quotes matter most inside title and alt
    // attributes, where a raw one would end the value early.
    const QString typed = QStringLiteral("Sopa de letras & <animais> \"1\" 'a'");
    const QString shown = QStringLiteral("Sopa de letras &amp; &lt;animais&gt; &quot;1&quot; &apos;a&apos;");
    for (const char *name : {"AmosaMenu", "AmosaMenuG", "AmosaCabeceira", "AmosaPe"})
        check(name, true);
    for (const char *name : {"EditTitulo", "Tit", "Subtit", "Edit7"})
        setText(name, typed);
    add(typed);
    add("Temas");
    addChild("Temas", "Sub " + typed);
    // Target 3 puts the label into a dialog's title, and target 2 below puts it into a drop-down
    // link, so both ways of writing it are covered.
    item(typed, "0", "3", "https://example.org/");
    item("Sub " + typed, "0", "2", "https://example.org/b");
    editor().DatosMenuG()->setCell(GLabel, 0, typed);
    editor().DatosMenuG()->setCell(GIcon, 0, "/pics/icon.png");
    editor().DatosMenuG()->setCell(GKind, 0, "0");
    editor().DatosMenuG()->setCell(GTarget, 0, "3");
    // Index 0 is the dock, whose pictures repeat the label in both alt and title.
    part<formkit::RadioGroup>("TipoMenuGrafico")->setItemIndex(0);
    part<QRadioButton>("PosicionAbaixo")->setChecked(true);
    const QString text = page().join('\n');
    // In each pattern %1 takes the escaped text and %2, where present, the grid row of the entry.
    // That row is found by the raw text, since the grid keeps what was typed and escaping happens
    // only in the page.
    for (const QString &place : {QStringLiteral("<title>%1</title>"), QStringLiteral("<div id=\"titulo\">%1</div>"),
                                 QStringLiteral("<div id=\"subtitulo\">%1</div>"), QStringLiteral("<div id=\"peText\">%1</div>"),
                                 QStringLiteral("id=\"flat0\">%1</a>"), QStringLiteral("onclick=\"javascript:cargar('https://example.org/b')\">Sub %1</a>"),
                                 QStringLiteral("<div id=\"dialog%2\" title=\"%1\">"), QStringLiteral("<div id=\"dialogG0\" title=\"%1\">"),
                                 QStringLiteral("alt=\"%1\" title=\"%1\"/>")})
        EXPECT_TRUE(text.contains(place.arg(shown, QString::number(rowOf(typed))))) << qPrintable(place);
    EXPECT_FALSE(text.contains("<animais>"));
}

TEST_F(EwmenuPageTest, GraphicItemsContinueTheTabCountAndShareAddresses)
{
    // Without the tree menu no tab stops are used up beforehand, so the graphic menu counts from
    // 1.
    check("AmosaMenu", false);
    check("AmosaMenuG", true);
    formkit::StringGrid &grid = *editor().DatosMenuG();
    const auto row = [&](int i, const char *label, const char *kind, const char *target, const char *content) {
        grid.setCell(GLabel, i, label);
        grid.setCell(GIcon, i, "/pics/icon.png");
        grid.setCell(GKind, i, kind);
        grid.setCell(GTarget, i, target);
        grid.setCell(GContent, i, content);
    };
    // A picture given to cargar is reached through a page of its own: gato.png becomes
    // ima_gato.png.htm.
    row(0, "Foto", "2", "2", "/pics/gato.png");
    // Embed code is not written into the index page. The dialog loads a file named after the row,
    // here embedG1.htm for row 1.
    row(1, "Mapa", "1", "3", "%3Ciframe%3E");
    row(2, "Web", "0", "0", "https://example.org/");
    // Index 1 is the stack. Its opening picture takes tab stop 1, so rows 0, 1 and 2 get 2, 3 and
    // 4.
    part<formkit::RadioGroup>("TipoMenuGrafico")->setItemIndex(1);
    QString text = page().join('\n');
    // The picture that opens the stack comes first, a button with a name.
    const QString menu = shell::UiText(QStringLiteral("Menu"));
    EXPECT_TRUE(text.contains("<img id=\"bStart\" class=\"plxPress\" tabindex=\"1\" src=\"menuFiles/\" alt=\"" + menu +
                              "\" aria-label=\"" + menu + "\"/>"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("<li><a tabindex=\"2\" id=\"b0\" href=\"#\" onclick=\"javascript:cargar('resources/menuFiles/ima_gato.png.htm')\"><span>Foto</span> <img src=\"menuFiles/icon.png\" alt=\"Foto\" /></a></li>"));
    EXPECT_TRUE(text.contains("<li><a tabindex=\"3\" id=\"b1\" href=\"#\" onclick=\"javascript:abreDialog('#dialogG1')\""));
    // An entry that opens a window is reached by the keyboard too.
    EXPECT_TRUE(text.contains("<li><a tabindex=\"4\" id=\"b2\" href=\"#\" onclick=\"window.open('https://example.org/','_blank')\">"));
    EXPECT_FALSE(text.contains("tabindex=\"-1\""));
    EXPECT_TRUE(text.contains("<div id=\"dialogG1\" title=\"Mapa\">\n<iframe src=\"resources/menuFiles/embedG1.htm\""));
    // The dock has no opening picture, so the same rows move down to tab stops 1, 2 and 3.
    part<formkit::RadioGroup>("TipoMenuGrafico")->setItemIndex(0);
    part<QRadioButton>("PosicionAbaixo")->setChecked(true);
    text = page().join('\n');
    EXPECT_TRUE(text.contains("<div id=\"dock\"><div class=\"dock-container\" align=\"center\">\n<li><a tabindex=\"1\" class=\"dock-item\" href=\"#\" onclick=\"javascript:cargar('resources/menuFiles/ima_gato.png.htm')\"> <img src=\"menuFiles/icon.png\" alt=\"Foto\" title=\"Foto\"/></a></li>"));
    EXPECT_TRUE(text.contains("<li><a tabindex=\"3\" class=\"dock-item\" href=\"#\" onclick=\"window.open('https://example.org/','_blank')\">"));
    EXPECT_FALSE(text.contains("tabindex=\"-1\""));
    EXPECT_TRUE(text.contains("src=\"js/jquery.jqDock.min.js\""));
}

// These functions need only paths and files, so the test runs without an editor, in a temporary
// folder that is deleted when dir goes out of scope.
TEST(EwmenuAddresses, LinkedWorkIsReachedThroughItsCopiedFolder)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // The marker comment inside the page, not its name, tells a package from another activity.
    // Here it is on the second line, in the next file on the third.
    writeFile(root + "/Mi paquete/paquete.htm", "<!DOCTYPE html>\n<!--PlexonPaquete-->\n");
    writeFile(root + "/sopa/sopa.htm", "<!DOCTYPE html>\n<!-- other -->\n<!--PlexonSopa-->\n");
    // The closing slash is ignored and the space becomes an underscore, so the address needs no
    // escaping for it.
    EXPECT_EQ(CopiedFolderName(root + "/Mi paquete/"), "Mi_paquete");
    // With true a package is addressed by its .php page and with false by its .htm page. The word
    // search below keeps .htm even with true.
    EXPECT_EQ(ActivityAddress(root + "/Mi paquete/paquete.htm", true), "resources/Mi_paquete/paquete.php");
    EXPECT_EQ(ActivityAddress(root + "/Mi paquete/paquete.htm", false), "resources/Mi_paquete/paquete.htm");
    EXPECT_EQ(ActivityAddress(root + "/sopa/sopa.htm", true), "resources/sopa/sopa.htm");

    // One server page, and a folder of pages where only long ones count.
    writeFile(root + "/chat/index.php", "<?php\n");
    // An index.php directly in the folder makes the folder itself the server page, so the address
    // starts with its name, and the js folder beside it changes nothing.
    QDir().mkpath(root + "/chat/js");
    EXPECT_EQ(ServerPageAddress(root + "/chat"), "chat/index.php");
    // A single line is too short to count, so the answer is empty until b, with 25 lines, is
    // added.
    writeFile(root + "/pages/a/index.php", "<?php\n");
    EXPECT_EQ(ServerPageAddress(root + "/pages"), "");
    writeFile(root + "/pages/b/index.php", QString("line\n").repeated(25));
    // As long as b's page, yet b is the one answered. The address then starts at b, without the
    // name of the pages folder around it.
    writeFile(root + "/pages/plexonFiles/index.php", QString("line\n").repeated(25));
    EXPECT_EQ(ServerPageAddress(root + "/pages"), "b/index.php");
}

} // namespace
