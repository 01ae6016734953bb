// The web-space editor: the tree menu's four stores kept in step by adding,
// moving, accepting and deleting entries, the graphic menu's rows, the
// design templates, the login-folder check, and a web space saved and opened
// again with its tree, labels and next key; a frame picture and an icon of one file name
// published into their one folder as two files.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "shell/blinking_outline.h"
#include "shell/folders.h"
#include "shell/language.h"
#include "shell/media.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"
#include "support/main_window_fixture.h"
#include "support/readability.h"
#include "support/typing.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_generate.h"
#include "webspace/ewmenu/ewmenu_save.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace webspace::ewmenu;
using testsupport::scriptedDialogs;
using webspace::TEWmenuW;

class EwmenuEditorTest : public testsupport::EditorFixture
{
protected:
    EwmenuEditorTest()
        : EditorFixture(QStringLiteral("EWMENU"))
    {}

    TEWmenuW &editor() { return editorAs<TEWmenuW>(); }
    QTreeWidget &tree() { return *editor().Arbol(); }
    formkit::StringGrid &data() { return *editor().datos(); }
    formkit::StringGrid &index() { return *editor().IndiceTree(); }
    formkit::StringGrid &graphic() { return *editor().DatosMenuG(); }

    void add(const QString &label)
    {
        setText("MenuTexto", label);
        editor().SpeedButton2Click();
    }
    void addChild(const QString &label)
    {
        setText("SubMenuTexto", label);
        editor().SpeedButton1Click();
    }
    void select(const QString &label)
    {
        const auto found = tree().findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << qPrintable(label);
        tree().setCurrentItem(found.first());
        editor().ArbolClick();
    }
    // The tree as "label(children)" in depth-first order.
    static QString shape(QTreeWidgetItem *item)
    {
        QString text = item->text(0);
        if (item->childCount() > 0) {
            QStringList children;
            for (int i = 0; i < item->childCount(); ++i)
                children << shape(item->child(i));
            text += "(" + children.join(",") + ")";
        }
        return text;
    }
    static QString shapeOf(const QTreeWidget &tree)
    {
        QStringList top;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            top << shape(tree.topLevelItem(i));
        return top.join(",");
    }
    QStringList indexRows()
    {
        QStringList rows;
        for (int row = 0; row < MenuRows && !index().cell(1, row).isEmpty(); ++row)
            rows << index().cell(0, row) + ":" + index().cell(1, row);
        return rows;
    }
    int dataRowOf(const QString &label)
    {
        for (int row = 0; row < MenuRows; ++row)
            if (data().cell(LabelColumn, row) == label)
                return row;
        return -1;
    }
    bool visible(const char *name) { return !part<QWidget>(name)->isHidden(); }
    // Shown with the part of its section that holds it.
    bool shown(const char *name)
    {
        QWidget *widget = part<QWidget>(name);
        return !widget->isHidden() && !widget->parentWidget()->isHidden();
    }
    QStringList errors() { return scriptedDialogs().texts(testsupport::Ask::Error); }
    // Publishes the web space "espazo" into a new folder, as the teacher types it, expecting a
    // refusal: its errors, and true when the folder was left empty.
    std::pair<QStringList, bool> refusedPublication()
    {
        const QString publish = outside("www");
        QDir().mkpath(publish);
        typeInto("DirectorioGardar", publish);
        typeInto("Iniciais", "espazo");
        testsupport::DialogScript script;
        EXPECT_FALSE(webspace::ewmenu::GeneratePages(editor(), "publica"));
        return {script->texts(testsupport::Ask::Error), QDir(publish).isEmpty()};
    }
    // Typed key by key into a line or folder field, as the teacher types.
    void typeInto(const char *name, const QString &text) { testsupport::TypeIntoField(*m_editor, name, text); }
    void writeTemplate(const QString &name, const QByteArray &keys)
    {
        ASSERT_TRUE(testsupport::writeFile(m_program.file("Plantillas/" + name + "/EspazoWeb.txt"), keys));
        auto *combo = part<QComboBox>("ComboTema");
        if (combo->findText(name) < 0)
            combo->addItem(name);
        combo->setCurrentText(name);
    }
};

// Keys are numbered from 0 in adding order; the index grid describes the
// tree node by node in depth-first order; moves stay among siblings.
TEST_F(EwmenuEditorTest, AddingAndMovingKeepTheFourStoresInStep)
{
    EXPECT_FALSE(visible("SubMenuTexto"));
    EXPECT_FALSE(visible("GrupoDatos"));
    add("Maths #1 {x}");
    EXPECT_TRUE(visible("SubMenuTexto"));
    EXPECT_TRUE(visible("GrupoDatos"));
    add("Science");
    select("Maths _1 _x_");
    addChild("Numbers");
    select("Numbers");
    addChild("Fractions");
    // The sub-entry added is the one selected.
    EXPECT_EQ(tree().currentItem()->text(0), "Fractions");
    select("Science");
    add("Languages");
    EXPECT_EQ(shapeOf(tree()), "Maths _1 _x_(Numbers(Fractions)),Science,Languages");
    EXPECT_EQ(indexRows(), (QStringList{"-1:0", "0:2", "1:3", "-1:1", "-1:4"}));
    EXPECT_EQ(editor().NextNodeKey, 5);
    const int first = dataRowOf("Maths _1 _x_");
    ASSERT_GE(first, 0);
    EXPECT_EQ(data().cell(KeyColumn, first), "0");
    EXPECT_EQ((QStringList{data().cell(2, first), data().cell(3, first), data().cell(4, first),
                           data().cell(5, first), data().cell(6, first)}),
              (QStringList{"0", "0", "800", "600", ""}));

    struct Move
    {
        const char *entry;
        bool up;
        const char *shape;
    };
    const Move moves[] = {
        {"Maths _1 _x_", true, "Maths _1 _x_(Numbers(Fractions)),Science,Languages"},
        {"Languages", false, "Maths _1 _x_(Numbers(Fractions)),Science,Languages"},
        {"Maths _1 _x_", false, "Science,Maths _1 _x_(Numbers(Fractions)),Languages"},
        {"Maths _1 _x_", false, "Science,Languages,Maths _1 _x_(Numbers(Fractions))"},
        {"Numbers", true, "Science,Languages,Maths _1 _x_(Numbers(Fractions))"},
    };
    for (const Move &move : moves) {
        select(move.entry);
        move.up ? editor().SpeedButton26Click() : editor().SpeedButton27Click();
        EXPECT_EQ(shapeOf(tree()), move.shape) << move.entry;
        EXPECT_EQ(tree().currentItem()->text(0), move.entry);
        // The panel shows the entry moved, whose row an accept writes.
        EXPECT_EQ(text("DatosTexto"), move.entry);
        EXPECT_EQ(data().cell(LabelColumn, editor().CurrentMenuRow), move.entry);
    }
    // The hidden tree follows, and the index grid is rewritten from both.
    EXPECT_EQ(indexRows(), (QStringList{"-1:1", "-1:4", "-1:0", "2:2", "3:3"}));
}

// "+" selects and shows the entry it adds, so the page picked next is that entry's and the
// entry before keeps its own; the panel follows the list whatever selects (the arrow keys
// too) and shows nothing while nothing is selected.
TEST_F(EwmenuEditorTest, ThePanelShowsTheEntryTheListSelects)
{
    m_editor->resize(1280, 800);
    m_editor->show();
    const QString pages[] = {file("one/index.htm", "<p>1</p>"), file("two/index.htm", "<p>2</p>")};
    const char *labels[] = {"One", "Two"};
    for (int i = 0; i < 2; ++i) {
        typeInto("MenuTexto", labels[i]);
        click("SpeedButton2");
        ASSERT_TRUE(tree().currentItem());
        EXPECT_EQ(tree().currentItem()->text(0), labels[i]);
        EXPECT_EQ(text("DatosTexto"), labels[i]);
        pick("FacerClicDesplegable", KindFolder);
        scriptedDialogs().answerFile(pages[i], "AbreHTM");
        click("PalabraBorrar5");
        click("PAceptar1");
    }
    EXPECT_TRUE(data().cell(ContentColumn, dataRowOf("One")).endsWith("/one/index.htm"));
    EXPECT_TRUE(data().cell(ContentColumn, dataRowOf("Two")).endsWith("/two/index.htm"));

    QTest::keyClick(&tree(), Qt::Key_Up);
    EXPECT_EQ(text("DatosTexto"), "One");
    EXPECT_TRUE(text("EditCarpeta").endsWith("/one/index.htm"));
    // A control-click takes the selection away: the panel goes with it.
    QWidget *rows = tree().viewport();
    QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, tree().visualItemRect(tree().currentItem()).center());
    EXPECT_TRUE(tree().selectedItems().isEmpty());
    EXPECT_FALSE(visible("GrupoDatos"));
    EXPECT_EQ(editor().CurrentMenuRow, -1);
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, tree().visualItemRect(tree().topLevelItem(1)).center());
    EXPECT_EQ(text("DatosTexto"), "Two");
    EXPECT_TRUE(visible("GrupoDatos"));
}

// A new entry's page dialog opens where it was last with no page selected, so that a quick Open
// links nothing picked for another entry; an entry whose folder is gone says so, and selects
// nothing either.
TEST_F(EwmenuEditorTest, ThePageDialogOpensOnTheEntrysOwnFolderOrSaysItIsGone)
{
    m_editor->resize(1280, 800);
    m_editor->show();
    const QString one = file("one/index.htm", "<p>1</p>");
    typeInto("MenuTexto", "One");
    click("SpeedButton2");
    pick("FacerClicDesplegable", KindFolder);
    scriptedDialogs().answerFile(one, "AbreHTM");
    click("PalabraBorrar5");
    click("PAceptar1");
    const auto pickAgain = [&] {
        scriptedDialogs().clearAsked();
        scriptedDialogs().cancelFile("AbreHTM");
        click("PalabraBorrar5");
        EXPECT_EQ(scriptedDialogs().fileDialogs().size(), 1);
        return scriptedDialogs().fileDialogs().value(0);
    };
    typeInto("MenuTexto", "Two");
    click("SpeedButton2");
    pick("FacerClicDesplegable", KindFolder);
    const formkit::FileDialog fresh = pickAgain();
    EXPECT_EQ(fresh.initialDir, QFileInfo(one).absolutePath());
    EXPECT_EQ(fresh.fileName, QString());
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Warning), QStringList());
    // The second entry gets its page, so that choosing the first again leaves nothing typed.
    scriptedDialogs().answerFile(file("two/index.htm", "<p>2</p>"), "AbreHTM");
    click("PalabraBorrar5");
    click("PAceptar1");

    ASSERT_TRUE(QDir(QFileInfo(one).absolutePath()).removeRecursively());
    select("One");
    EXPECT_TRUE(text("EditCarpeta").endsWith("/one/index.htm"));
    const formkit::FileDialog gone = pickAgain();
    EXPECT_EQ(gone.fileName, QString());
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Warning),
              QStringList{shell::UiText("OrixeNonAtopada") + ' ' + QFileInfo(one).absolutePath()});
    // The entry keeps the copy it links.
    EXPECT_TRUE(text("EditCarpeta").endsWith("/one/index.htm"));
}

// A label-only entry (with sub-entries) shows its label and the accept
// button; a leaf its target, value and the delete button.
TEST_F(EwmenuEditorTest, AcceptingStoresTheValueOfTheChosenKind)
{
    add("Links");
    select("Links");
    addChild("Search");
    select("Search");
    EXPECT_TRUE(visible("GrupoDestino"));
    EXPECT_TRUE(visible("PalabraBorrar"));
    EXPECT_FALSE(visible("PalabraAceptar"));

    // Nothing typed for the chosen kind: refused, outlined, nothing stored.
    {
        testsupport::DialogScript script;
        editor().PalabraAceptarClick();
        EXPECT_EQ(errors(), QStringList{shell::UiText("EscribaDatos")});
    }
    EXPECT_TRUE(visible("BordeURL"));
    EXPECT_EQ(part<formkit::Shape>("BordeURL")->penColor(), shell::OutlineOrange);
    EXPECT_TRUE(part<QTimer>("Timer2")->isActive());
    EXPECT_EQ(data().cell(ContentColumn, dataRowOf("Search")), "");

    setText("EditURL", "https://example.org/page#part@x}");
    EXPECT_FALSE(part<QTimer>("Timer2")->isActive());
    setText("DatosTexto", "Find #it");
    choose("DestinoIframe", 3);
    editor().PalabraAceptarClick();
    const int row = dataRowOf("Find _it");
    ASSERT_GE(row, 0);
    EXPECT_EQ(data().cell(ContentColumn, row), "https://example.org/page%23part%40x%7D");
    EXPECT_EQ(data().cell(TargetColumn, row), "3");
    EXPECT_EQ(tree().currentItem()->text(0), "Find _it");

    // Multi-line embed code is stored as one line.
    add("Video");
    select("Video");
    choose("FacerClicDesplegable", KindEmbed);
    part<QPlainTextEdit>("EditEmbed")->setPlainText("<iframe\nsrc=\"v#1\">\r\n</iframe>  ");
    editor().PalabraAceptarClick();
    EXPECT_EQ(data().cell(ContentColumn, dataRowOf("Video")), "<iframe src=\"v%231\"> </iframe>");

    // Selected again, the address is shown decoded; the parent shows its label only.
    select("Find _it");
    EXPECT_EQ(text("EditURL"), "https://example.org/page#part@x}");
    EXPECT_TRUE(visible("GroupBox3"));
    select("Links");
    EXPECT_FALSE(visible("GrupoDestino"));
    EXPECT_FALSE(visible("PalabraBorrar"));
    EXPECT_TRUE(visible("PalabraAceptar"));
    choose("FacerClicDesplegable", KindFile);
    setText("DatosTexto", "All links");
    editor().PalabraAceptarClick();
    EXPECT_EQ(data().cell(KindColumn, dataRowOf("All links")), "0");
}

// An entry with sub-entries opens them and no page of its own: giving a linked
// entry its first sub-entry asks first, and its link stays in its row.
TEST_F(EwmenuEditorTest, AChildForALinkedEntryAsksFirstAndKeepsTheLink)
{
    add("Maths");
    select("Maths");
    setText("EditURL", "https://example.org/maths");
    editor().PalabraAceptarClick();
    const int row = dataRowOf("Maths");
    ASSERT_GE(row, 0);
    const QString link = data().cell(ContentColumn, row);
    ASSERT_FALSE(link.isEmpty());
    const QString question = "\"Maths\": " + shell::UiText("EWLigazonPai");
    {
        // No: nothing is added.
        testsupport::DialogScript script;
        script->answerNo();
        addChild("Numbers");
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm), QStringList{question});
    }
    EXPECT_EQ(shapeOf(tree()), "Maths");
    {
        testsupport::DialogScript script;
        script->answerYes();
        addChild("Numbers");
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm), QStringList{question});
    }
    EXPECT_EQ(shapeOf(tree()), "Maths(Numbers)");
    EXPECT_EQ(data().cell(ContentColumn, dataRowOf("Maths")), link);
    // A second sub-entry, or one for an entry without a link, asks nothing.
    {
        testsupport::DialogScript script;
        select("Maths");
        addChild("Shapes");
        select("Maths");
        add("Other");
        select("Other");
        addChild("Inside");
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm), QStringList{});
    }
    EXPECT_EQ(shapeOf(tree()), "Maths(Numbers,Shapes),Other(Inside)");
}

// The band at the foot of the editor lies over the form: no title shows there.
TEST_F(EwmenuEditorTest, NoTitleLiesOverTheForm)
{
    m_editor->resize(1366, 738);
    m_editor->show();
    QApplication::processEvents();
    EXPECT_FALSE(part<QWidget>("TituloEWMenu")->isVisible());
    EXPECT_FALSE(part<QWidget>("Panel1")->isVisible());
}

TEST_F(EwmenuEditorTest, DeletingTheOnlyEntryEmptiesEveryStore)
{
    add("One");
    add("Two");
    select("One");
    // The delete button's question names the entry it deletes.
    const auto deleteSelected = [this](bool yes) {
        testsupport::DialogScript script;
        script->answerConfirm(yes);
        part<QAbstractButton>("PalabraBorrar")->click();
        return script->texts(testsupport::Ask::Confirm);
    };
    EXPECT_EQ(deleteSelected(false),
              QStringList{shell::UiText("EWBorrarEntrada").replace("xxx", "One", Qt::CaseInsensitive)});
    EXPECT_EQ(tree().topLevelItemCount(), 2);
    EXPECT_EQ(deleteSelected(true).value(0), shell::UiText("EWBorrarEntrada").replace("xxx", "One", Qt::CaseInsensitive));
    EXPECT_EQ(shapeOf(tree()), "Two");
    EXPECT_EQ(indexRows(), QStringList{"-1:1"});
    EXPECT_EQ(data().cell(KeyColumn, 0), "1"); // the gap is closed
    select("Two");
    {
        testsupport::DialogScript script;
        script->answerYes();
        editor().PalabraBorrarClick();
    }
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_EQ(editor().ArbolCopia()->topLevelItemCount(), 0);
    EXPECT_TRUE(indexRows().isEmpty());
    EXPECT_EQ(data().cell(KeyColumn, 0), "");
    EXPECT_FALSE(visible("GrupoDatos"));
    EXPECT_FALSE(visible("SubMenuTexto"));
    // Keys are not given again while the editor is open.
    add("Three");
    EXPECT_EQ(data().cell(KeyColumn, 0), "2");
}

// The grids hold 500 entries: the 501st is refused and no row is overwritten.
TEST_F(EwmenuEditorTest, TheFiveHundredAndFirstEntryIsRefused)
{
    for (int i = 0; i < MenuRows; ++i)
        add("E" + QString::number(i));
    EXPECT_EQ(data().cell(LabelColumn, MenuRows - 1), "E499");
    {
        testsupport::DialogScript script;
        add("Too many");
        EXPECT_EQ(errors().size(), 1);
    }
    EXPECT_EQ(data().cell(LabelColumn, MenuRows - 1), "E499");
    EXPECT_EQ(TEWmenuW::ItemCount(tree()), MenuRows);
    EXPECT_EQ(editor().NextNodeKey, MenuRows);
}

// The tree is rebuilt from the two grids alone, at any depth.
TEST_F(EwmenuEditorTest, RebuildingFromTheGridsGivesTreeLabelsAndNextKey)
{
    const char *rows[][2] = {{"-1", "7"}, {"0", "3"}, {"1", "12"}, {"-1", "5"}, {"", "9"}};
    for (int row = 0; row < 5; ++row) {
        index().setCell(0, row, rows[row][0]);
        index().setCell(1, row, rows[row][1]);
    }
    const char *entries[][2] = {{"12", "Deep"}, {"3", "Child"}, {"5", "Second"}, {"7", "Top"}};
    for (int row = 0; row < 4; ++row) {
        data().setCell(KeyColumn, row, entries[row][0]);
        data().setCell(LabelColumn, row, entries[row][1]);
        for (int column : {KindColumn, TargetColumn})
            data().setCell(column, row, "0");
        data().setCell(WidthColumn, row, "800");
        data().setCell(HeightColumn, row, "600");
    }
    editor().RebuildMenuTree();
    EXPECT_EQ(shapeOf(tree()), "Top(Child(Deep)),Second");
    EXPECT_EQ(editor().NextNodeKey, 13);
    EXPECT_EQ(tree().currentItem()->text(0), "Top");
    EXPECT_EQ(editor().CurrentMenuRow, 3);
    EXPECT_EQ(index().cell(1, 4), ""); // a row missing its parent is tidied away
    EXPECT_EQ(part<QLabel>("LabelEscollido")->text(), "Top");
}

TEST_F(EwmenuEditorTest, GraphicRowsAreAcceptedMovedAndDeleted)
{
    const auto accept = [&](const QString &label, const QString &url) {
        setText("DatosTextoMenuG", label);
        setText("EditURLMenuG", url);
        editor().SpeedButton15Click();
    };
    editor().DatosMenuGSelectCell(0);
    accept("A", "a.htm#x");
    accept("B", "b.htm");
    accept("C", "c.htm");
    EXPECT_EQ(editor().SelectedGraphicRow(), 3);
    EXPECT_EQ(graphic().cell(GContent, 0), "a.htm%23x");
    EXPECT_EQ((QStringList{graphic().cell(2, 1), graphic().cell(3, 1), graphic().cell(4, 1),
                           graphic().cell(5, 1), graphic().cell(7, 1)}),
              (QStringList{"0", "0", "600", "400", "0"}));
    // A missing value: refused with the outline of its kind, when accepted and when another row
    // is chosen; the entry stays as typed, on its row, until the author empties it.
    editor().DatosMenuGSelectCell(3);
    choose("FacerClicMenuG", KindFile);
    editor().ShowGraphicItemPanel();
    {
        testsupport::DialogScript script;
        setText("DatosTextoMenuG", "D");
        editor().SpeedButton15Click();
        EXPECT_EQ(errors().size(), 1);
        editor().DatosMenuGSelectCell(0);
        EXPECT_EQ(errors().size(), 2);
        EXPECT_EQ(editor().SelectedGraphicRow(), 3);
        EXPECT_EQ(text("DatosTextoMenuG"), "D");
    }
    EXPECT_TRUE(part<QTimer>("Timer1")->isActive());
    EXPECT_EQ(graphic().cell(GLabel, 3), "");
    setText("DatosTextoMenuG", "");
    choose("FacerClicMenuG", KindUrl);

    editor().DatosMenuGSelectCell(0);
    EXPECT_EQ(text("EditURLMenuG"), "a.htm#x");
    EXPECT_FALSE(part<QTimer>("Timer1")->isActive());
    editor().SpeedButton19Click(); // row 0 up: nothing
    EXPECT_EQ(graphic().cell(GLabel, 0), "A");
    editor().SpeedButton20Click();
    EXPECT_EQ((QStringList{graphic().cell(0, 0), graphic().cell(0, 1)}), (QStringList{"B", "A"}));
    EXPECT_EQ(editor().SelectedGraphicRow(), 1);
    editor().DatosMenuGSelectCell(0);
    editor().SpeedButton21Click();
    EXPECT_EQ((QStringList{graphic().cell(0, 0), graphic().cell(0, 1), graphic().cell(0, 2)}),
              (QStringList{"A", "C", ""}));
    EXPECT_EQ(text("DatosTextoMenuG"), "A");

    // The last row stays selected after it is accepted.
    editor().DatosMenuGSelectCell(GraphicRows - 1);
    accept("O", "o.htm");
    EXPECT_EQ(editor().SelectedGraphicRow(), GraphicRows - 1);
    editor().SpeedButton20Click();
    EXPECT_EQ(graphic().cell(GLabel, GraphicRows - 1), "O");
    // A picture shows the size box for every target; a URL only for the sized ones.
    for (int target = 0; target < 4; ++target) {
        choose("DestinoMenuG", target);
        choose("FacerClicMenuG", KindImage);
        editor().ShowGraphicItemPanel();
        EXPECT_TRUE(visible("GroupBox3MenuG")) << target;
        choose("FacerClicMenuG", KindUrl);
        editor().ShowGraphicItemPanel();
        EXPECT_EQ(visible("GroupBox3MenuG"), target == 1 || target == 3) << target;
    }
}

TEST_F(EwmenuEditorTest, ATemplateAppliesItsValuesInOrderAndStopsAtABadOne)
{
    writeTemplate("Proba",
                  "FondoPaxina:\nFondoPaxinaBackPos:3\nFondoPaxinaBackRep:1\n"
                  "FondoPaxinaBackColor:$00336699\nEditFondoCabeFontTitTama:10\n"
                  "EditFondoCabeFontTitTama:3\nEditFondoCabeFontTitNegrita:S\n"
                  "EditFondoCabeFontTitCursiva:s\nEditFondoCabeFontTitColor:clRed\n"
                  "EditFondoCabeFontSubTama:0\nEditFondoCabeFontSubNegrita:N\n"
                  "EditFondoCabeFontSubCursiva:N\nEditFondoCabeFontSubColor:255\n"
                  "EditFondoAlto:wide\n");
    setText("Tit", "Kept");
    part<QGroupBox>("GrupoPlantilla")->show();
    {
        testsupport::DialogScript script;
        EXPECT_THROW(editor().SpeedButton22Click(), formkit::Error);
    }
    EXPECT_EQ(formkit::ChosenValue(*part<QComboBox>("backPositionPaxina")), "left");
    EXPECT_EQ(formkit::ChosenValue(*part<QComboBox>("backRepeatPaxina")), "no-repeat");
    EXPECT_EQ(part<formkit::ColorButton>("cPaxina")->buttonColor(), 0x336699);
    EXPECT_EQ(value("tamaFontTitulo"), 28); // the first of two lines wins
    EXPECT_TRUE(checked("negritaTitulo"));
    EXPECT_FALSE(checked("cursivaTitulo"));
    EXPECT_EQ(part<formkit::ColorButton>("cTitulo")->buttonColor(), 0x0000FF);
    EXPECT_EQ(value("tamaFontSubTitulo"), 8);
    EXPECT_EQ(part<formkit::ColorButton>("cSubTitulo")->buttonColor(), 255);
    EXPECT_EQ(value("altoTitulo"), 50); // the bad value stopped the apply there
    EXPECT_EQ(text("Tit"), "Kept");
    EXPECT_TRUE(visible("GrupoPlantilla"));
}

// Every template the installation ships applies all its keys and names an
// installed theme and pictures that exist.
TEST_F(EwmenuEditorTest, EveryShippedTemplateApplies)
{
    auto *combo = part<QComboBox>("ComboTema");
    auto *themes = part<QComboBox>("ListaTemas");
    ASSERT_GT(themes->count(), 1);
    EXPECT_EQ(combo->itemText(0), "Aula");
    EXPECT_EQ(themes->itemText(0), "base");
    int applied = 0;
    for (int item = 0; item < combo->count(); ++item) {
        combo->setCurrentIndex(item);
        const QString folder = m_program.file("Plantillas/" + combo->currentText() + "/");
        if (!QFileInfo::exists(folder + "EspazoWeb.txt"))
            continue;
        ++applied;
        themes->setCurrentIndex(0);
        const QString theme = editor().ReadTemplateValue("TemaUI:");
        ASSERT_GE(themes->findText(theme), 1) << qPrintable(combo->currentText());
        editor().SpeedButton22Click();
        EXPECT_EQ(themes->currentText(), theme);
        for (const char *picture : {"FondoPaxina", "fondoPrincipal", "EditFondoCabe", "EFondoCentro", "EFondoPe"})
            if (!text(picture).isEmpty()) {
                EXPECT_TRUE(QFileInfo(text(picture)).isFile()) << picture;
            }
    }
    EXPECT_GE(applied, 2);
}

// The users folder keeps what the teacher types, key by key. Left with a folder that is no
// users site, it says so in words (which files it lacks, or that it does not exist) and is
// outlined; publishing then is refused with the same words and writes nothing. A users site
// is taken, and leaving it asks nothing.
TEST_F(EwmenuEditorTest, TheUsersFolderIsCheckedWhenLeftAndKeepsWhatIsTyped)
{
    m_editor->resize(1280, 800);
    m_editor->show();
    QApplication::setActiveWindow(m_editor);
    const QString site = outside("aula");
    for (const char *file : {"index.php", "aula.php", "aula_lib.php", "aula_para.php"})
        ASSERT_TRUE(testsupport::writeFile(site + "/" + file, "<?php"));
    QLineEdit *folder = part<formkit::DirectoryEdit>("DirectorioUsuarios")->lineEdit();
    const auto typeAndLeave = [&](const QString &path) {
        folder->setFocus();
        folder->selectAll();
        QTest::keyClicks(folder, path);
        EXPECT_EQ(folder->text(), path);
        QTest::keyClick(folder, Qt::Key_Tab);
        settle();
    };
    const QString lacking = site + "\n" + shell::UiText("UsuCartafolNonSitio") + " aula_slogin.php";
    {
        testsupport::DialogScript script;
        typeAndLeave(site);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList{lacking});
    }
    EXPECT_EQ(folder->text(), site);
    EXPECT_EQ(text("ChivataDirectorioUsuarios"), site);
    EXPECT_TRUE(visible("bordeUsuarios"));
    EXPECT_TRUE(part<QTimer>("Timer3")->isActive());
    EXPECT_TRUE(part<QWidget>("textoTitulo")->isEnabled());
    EXPECT_FALSE(part<QWidget>("userGoTo")->isEnabled());
    // Published so, the site is refused in the same words and nothing is written.
    EXPECT_EQ(refusedPublication(), std::make_pair(QStringList{lacking}, true));
    {
        testsupport::DialogScript script;
        typeAndLeave(outside("nowhere"));
        EXPECT_EQ(script->texts(testsupport::Ask::Error),
                  QStringList{shell::UiText("MPa6") + "\n" + outside("nowhere")});
    }

    ASSERT_TRUE(testsupport::writeFile(site + "/aula_slogin.php", "<?php"));
    {
        testsupport::DialogScript script;
        typeAndLeave(site);
    }
    EXPECT_EQ(text("ChivataDirectorioUsuarios"), site);
    EXPECT_FALSE(visible("bordeUsuarios"));
    EXPECT_FALSE(part<QTimer>("Timer3")->isActive());
    EXPECT_TRUE(part<QWidget>("userGoTo")->isEnabled());
    EXPECT_TRUE(part<QWidget>("MensaUserGoTo")->isEnabled());
}

// A graphic menu entry typed and left by a click on another row keeps what was typed, as its ✔
// would.
TEST_F(EwmenuEditorTest, AGraphicEntryLeftByAClickKeepsWhatWasTyped)
{
    m_editor->resize(1280, 800);
    m_editor->show();
    const auto clickRow = [&](int row) {
        QTest::mouseClick(graphic().viewport(), Qt::LeftButton, Qt::NoModifier,
                          graphic().visualRect(graphic().model()->index(row, 0)).center());
        QCoreApplication::processEvents();
    };
    clickRow(0);
    typeInto("DatosTextoMenuG", "Maps");
    typeInto("EditURLMenuG", "maps.htm#world");
    clickRow(1);
    EXPECT_EQ(graphic().cell(GLabel, 0), "Maps");
    EXPECT_EQ(graphic().cell(GContent, 0), "maps.htm%23world");
    EXPECT_EQ(text("DatosTextoMenuG"), "") << "the clicked row's own entry";
    clickRow(0);
    EXPECT_EQ(text("EditURLMenuG"), "maps.htm#world");
}

// A tree entry's fields typed and left by a click on another entry are stored
// in its row as its ✔ stores them: they show when it is clicked again and are
// in the saved project; an entry they cannot make stays chosen, as typed.
TEST_F(EwmenuEditorTest, ATreeEntryLeftByAClickKeepsWhatWasTyped)
{
    m_editor->resize(1280, 800);
    m_editor->show();
    for (const char *label : {"One", "Two"}) {
        typeInto("MenuTexto", label);
        click("SpeedButton2");
    }
    const auto clickEntry = [&](int entry) {
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree().visualItemRect(tree().topLevelItem(entry)).center());
        QCoreApplication::processEvents();
    };
    clickEntry(0);
    ASSERT_EQ(text("DatosTexto"), "One");
    typeInto("DatosTexto", "Maps");
    typeInto("EditURL", "maps.htm#world");
    clickEntry(1);
    EXPECT_EQ(data().cell(ContentColumn, dataRowOf("Maps")), "maps.htm%23world");
    EXPECT_EQ(tree().topLevelItem(0)->text(0), "Maps");
    EXPECT_EQ(text("DatosTexto"), "Two") << "the clicked entry's own label";
    clickEntry(0);
    EXPECT_EQ(text("EditURL"), "maps.htm#world");

    // An address emptied is refused: the entry stays chosen with what was typed.
    typeInto("DatosTexto", "Atlas");
    typeInto("EditURL", "x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    clickEntry(1);
    EXPECT_EQ(errors().size(), 1);
    EXPECT_EQ(tree().currentItem(), tree().topLevelItem(0));
    EXPECT_EQ(text("DatosTexto"), "Atlas");
    typeInto("EditURL", "atlas.htm");
    clickEntry(1);
    EXPECT_EQ(data().cell(ContentColumn, dataRowOf("Atlas")), "atlas.htm");

    const QString path = m_outside.path() + "/entries.plx";
    scriptedDialogs().answerFile(path, "Gravar");
    SaveProjectMedia(*m_editor, QString());
    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(data().cell(ContentColumn, dataRowOf("Atlas")), "atlas.htm");
    EXPECT_EQ(shapeOf(tree()), "Atlas,Two");
}

// A users site is the web space's login folder, never a server page of it: chosen as the
// server folder of a tree entry, a graphic entry or the start content it is refused at once,
// in words that say how to link its login page, and a site that still names one publishes
// nothing.
TEST_F(EwmenuEditorTest, AUsersSiteIsRefusedAsAServerPage)
{
    m_editor->resize(1280, 800);
    m_editor->show();
    const QString site = outside("clase");
    for (const char *file : {"index.php", "clase.php", "clase_lib.php", "clase_para.php", "clase_slogin.php"})
        ASSERT_TRUE(testsupport::writeFile(site + "/" + file, "<?php"));
    const QString refusal = shell::UiText("EWServidorUsuarios").replace("xxx", "clase");
    ASSERT_TRUE(refusal.contains("clase/index.php"));

    typeInto("MenuTexto", "Login");
    click("SpeedButton2");
    pick("FacerClicDesplegable", KindServer);
    {
        testsupport::DialogScript script;
        script->answerFolder(site);
        part<formkit::DirectoryEdit>("DirectorioServidor")->button()->click();
        click("PAceptar1");
        EXPECT_EQ(errors(), QStringList{refusal});
    }
    EXPECT_EQ(data().cell(ContentColumn, dataRowOf("Login")), "");
    EXPECT_TRUE(part<QTimer>("Timer2")->isActive());

    QTest::mouseClick(graphic().viewport(), Qt::LeftButton, Qt::NoModifier,
                      graphic().visualRect(graphic().model()->index(0, 0)).center());
    typeInto("DatosTextoMenuG", "Login");
    pick("FacerClicMenuG", KindServer);
    {
        testsupport::DialogScript script;
        script->answerFolder(site);
        part<formkit::DirectoryEdit>("DirectorioServidorMenuG")->button()->click();
        click("SpeedButton15");
        EXPECT_EQ(errors(), QStringList{refusal});
    }
    EXPECT_EQ(graphic().cell(GLabel, 0), "");

    if (!checked("AmosaContidoInicial"))
        click("AmosaContidoInicial");
    pick("TipoContidoIni", KindServer);
    {
        testsupport::DialogScript script;
        script->answerFolder(site);
        part<formkit::DirectoryEdit>("EditServidorIni")->button()->click();
        EXPECT_EQ(errors(), QStringList{refusal});
    }
    EXPECT_EQ(refusedPublication(), std::make_pair(QStringList{refusal}, true));
}

// Typing a destination shows the button that remembers it: nothing else in the box moves.
TEST_F(EwmenuEditorTest, TypingADestinationMovesNothingInItsBox)
{
    m_editor->resize(1280, 800);
    m_editor->show();
    settle();
    const auto places = [this] {
        // Each one's row and height, and the box's whole place.
        QList<QRect> found{part<QWidget>("BPublicar")->geometry()};
        for (const char *name : {"PLetras", "Iniciais", "Destino", "DirectorioGardar"})
            found << QRect(0, part<QWidget>(name)->y(), 1, part<QWidget>(name)->height());
        return found;
    };
    const QList<QRect> before = places();
    EXPECT_FALSE(visible("b_gardaDestino"));
    QTest::keyClicks(part<formkit::DirectoryEdit>("DirectorioGardar")->lineEdit(), outside("www"));
    settle();
    EXPECT_TRUE(visible("b_gardaDestino"));
    EXPECT_EQ(places(), before);
    // The page name's row stays at the top of the box, above the destination's.
    EXPECT_LT(part<QWidget>("PLetras")->y(), part<QWidget>("Destino")->y());
    EXPECT_LT(part<QWidget>("PLetras")->y(), part<QWidget>("DirectorioGardar")->y());
}

// Saved and opened again: the same values, the tree with its labels and
// shape, the next key after the largest, and every linked file under the
// name opening re-points from.
TEST_F(EwmenuEditorTest, SaveAndReopenGiveTheSameTree)
{
    const QString page = file("my site/word search/sopa.htm", "<html>");
    file("my site/word search/js/game.js", "game");
    const QString server = outside("chat1");
    file("chat1/index.php", "<?php");
    file("chat1/js/chat.js", "js");
    file("chat1/plexonWorkFiles/talk.xml", "secret");
    const QString icon = picture("icons/dock one.png", 8, 8);
    add("Top");
    select("Top");
    addChild("Game");
    select("Game");
    choose("FacerClicDesplegable", KindFolder);
    setText("EditCarpeta", page);
    editor().PalabraAceptarClick();
    select("Top");
    add("Chat");
    select("Chat");
    choose("FacerClicDesplegable", KindServer);
    part<formkit::DirectoryEdit>("DirectorioServidor")->setText(server);
    editor().PalabraAceptarClick();
    add("Last");
    editor().DatosMenuGSelectCell(0);
    setText("DatosTextoMenuG", "Dock");
    setText("editImagenMenuG", icon);
    setText("EditURLMenuG", "https://example.org");
    editor().SpeedButton15Click();

    QStringList sources, names;
    ListProjectMedia(editor(), sources, names);
    for (const char *name : {"MenuFol/word_search/sopa.htm", "MenuFol/word_search/js/game.js",
                                "MenuFol/chat1/index.php", "MenuFol/chat1/js/chat.js", "#datMGraPic#dock one.png"})
        EXPECT_TRUE(names.contains(name)) << qPrintable(name);
    for (const QString &name : names)
        EXPECT_FALSE(name.contains("plexonWorkFiles")) << qPrintable(name);

    check("AmosaMenu", true);
    check("HaiLupa", true);
    choose("TipoMenuGrafico", 1);
    // Reopening shows the first entry and the first graphic row in the entry editors.
    select("Top");
    editor().DatosMenuGSelectCell(0);
    const QString path = m_outside.path() + "/space.plx";
    scriptedDialogs().answerFile(path, "Gravar");
    SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(QFileInfo(path).isFile());
    ASSERT_TRUE(reopenWithSameValues(path, {"datos", "DatosMenuG", "editImagenMenuG"}));
    EXPECT_EQ(shapeOf(tree()), "Top(Game),Chat,Last");
    // What follows a switch or a choice follows the restored value.
    EXPECT_TRUE(shown("MenuTexto"));
    EXPECT_TRUE(part<QWidget>("txtPlus")->isEnabled());
    EXPECT_TRUE(shown("posicion2"));
    EXPECT_FALSE(shown("posicion"));
    EXPECT_FALSE(shown("Tit")); // its section stays closed
    EXPECT_EQ(editor().NextNodeKey, 4);
    EXPECT_EQ(tree().currentItem()->text(0), "Top");
    EXPECT_EQ(shell::ProjectSaved, 1);
    const QString reopenedPage = data().cell(ContentColumn, dataRowOf("Game"));
    EXPECT_TRUE(reopenedPage.endsWith("MenuFol/word_search/sopa.htm")) << qPrintable(reopenedPage);
    EXPECT_TRUE(QFileInfo(reopenedPage).isFile());
    const QString reopenedServer = data().cell(ContentColumn, dataRowOf("Chat"));
    EXPECT_TRUE(QFileInfo(reopenedServer + "/js/chat.js").isFile()) << qPrintable(reopenedServer);
    EXPECT_TRUE(QFileInfo(graphic().cell(GIcon, 0)).isFile());
    add("Next");
    EXPECT_EQ(data().cell(KeyColumn, dataRowOf("Next")), "4");
}

// Earlier versions kept the graphic menu's stack icon where the teacher had it, out of the
// project: such a project opens with the icon there, and saved again the project holds it.
TEST_F(EwmenuEditorTest, AStackIconKeptWhereItLayComesIntoTheProjectAtTheNextSave)
{
    const QString icon = picture("icons/pila.png", 20, 20, Qt::red);
    const QByteArray bytes = testsupport::readAll(icon);
    project::OpenProject(
        olderProject("older.plx", "EWmenuW", {"ArquivoIconoDesplegable#" + icon + "@"}));
    EXPECT_EQ(text("ArquivoIconoDesplegable"), icon);

    const QString path = m_outside.path() + "/again.plx";
    scriptedDialogs().answerFile(path, "Gravar");
    SaveProjectMedia(*m_editor, QStringLiteral("S")); // saved as a new file
    ASSERT_TRUE(QFileInfo(path).isFile());
    ASSERT_TRUE(QFile::remove(icon));
    project::OpenProject(path);
    EXPECT_NE(text("ArquivoIconoDesplegable"), icon);
    EXPECT_EQ(testsupport::readAll(text("ArquivoIconoDesplegable")), bytes);
}

// The frame's pictures and the graphic menu's icons are published into one folder: a frame
// picture and an icon of one file name, picked in two sessions, each reach it as a file of its
// own that the pages name.
class EwmenuSharedFolderTest : public testsupport::MainWindowFixture
{
protected:
    QString picture(const QString &name, QColor colour)
    {
        const QString path = outside(name);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The teacher brings the button's tab forward and picks file with it.
    void pick(formkit::Form &editor, const char *button, const QString &file)
    {
        auto *picker = editor.find<QAbstractButton>(QString::fromLatin1(button));
        ASSERT_TRUE(picker) << button;
        for (QWidget *page = picker; page && page->parentWidget(); page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
                if (const int index = tabs->indexOf(page); index >= 0)
                    tabs->setCurrentIndex(index);
        QCoreApplication::processEvents();
        ASSERT_TRUE(picker->isVisible() && picker->isEnabled()) << button;
        testsupport::DialogScript script;
        script->answerFile(file, QStringLiteral("AbreVarios"));
        QTest::mouseClick(picker, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    formkit::Form *saveAndReopen(const QString &name)
    {
        const QString project = outside(name);
        {
            testsupport::DialogScript script;
            script->answerFile(project, QStringLiteral("Gravar"));
            choose("Gardarcomo");
            EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        }
        EXPECT_TRUE(QFileInfo::exists(project));
        return reopenAfter("Sopa", project);
    }
};

TEST_F(EwmenuSharedFolderTest, AFramePictureAndAnIconOfOneNameKeepTheirOwnFiles)
{
    shell::ProjectSaved = 1;
    choose(shell::FindActivityType(QStringLiteral("EWMENU"))->menuItem);
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
        ->setText(testsupport::ExistingFolder(outside(QStringLiteral("pub"))));
    editor->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("site"));
    const QString frame = picture(QStringLiteral("a/fondo.png"), Qt::red);
    pick(*editor, "SpeedButton5", frame);
    editor = saveAndReopen(QStringLiteral("first.plx"));
    ASSERT_TRUE(editor);
    // A later session: its picked copies start afresh.
    shell::DeleteFolderTree(shell::PickedMediaFolder());

    auto *space = qobject_cast<TEWmenuW *>(editor);
    ASSERT_TRUE(space);
    editor->find<QAbstractButton>(QStringLiteral("AmosaMenuG"))->click();
    editor->find<formkit::RadioGroup>(QStringLiteral("TipoMenuGrafico"))->setItemIndex(1);
    space->DatosMenuGSelectCell(0);
    editor->find<QLineEdit>(QStringLiteral("DatosTextoMenuG"))->setText(QStringLiteral("Dock"));
    editor->find<QLineEdit>(QStringLiteral("EditURLMenuG"))->setText(QStringLiteral("https://example.org"));
    const QString icon = picture(QStringLiteral("b/fondo.png"), Qt::blue);
    pick(*editor, "Alter1Escolle2", icon);
    space->SpeedButton15Click();
    editor = saveAndReopen(QStringLiteral("second.plx"));
    ASSERT_TRUE(editor);
    {
        testsupport::DialogScript script;
        choose("PubAct");
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
    }

    const QString site = outside(QStringLiteral("pub/site/"));
    QString pages;
    for (const QString &file : testsupport::filesBelow(site))
        if (QStringList{QStringLiteral("css"), QStringLiteral("htm"), QStringLiteral("html")}
                .contains(QFileInfo(file).suffix()))
            pages += QString::fromUtf8(testsupport::readAll(site + file));
    QStringList names;
    for (const auto &[original, colour] : {std::pair{frame, QColor(Qt::red)}, std::pair{icon, QColor(Qt::blue)}}) {
        SCOPED_TRACE(qPrintable(original));
        QStringList published;
        for (const QString &file : QDir(site + QStringLiteral("menuFiles")).entryList(QDir::Files)) {
            const QImage shown(site + QStringLiteral("menuFiles/") + file);
            if (!shown.isNull() && shown.pixelColor(shown.width() / 2, shown.height() / 2) == colour)
                published << file;
        }
        ASSERT_EQ(published.size(), 1) << qPrintable(published.join(' '));
        EXPECT_TRUE(pages.contains(QStringLiteral("menuFiles/") + published.first()))
            << qPrintable(published.first());
        names << published.first();
    }
    EXPECT_NE(names[0], names[1]);
}

// In the main window of a small screen the destination tab's boxes are as tall as the tab: the
// lines inside keep their own heights at the top, the report's corner choices too.
class EwmenuDestinationTest : public testsupport::MainWindowFixture
{
};

TEST_F(EwmenuDestinationTest, TheBoxesKeepTheirLinesAtTheirOwnHeightsAtTheTop)
{
    m_window->resize(1366, 768);
    m_window->show();
    shell::ProjectSaved = 1;
    choose(shell::FindActivityType(QStringLiteral("EWMENU"))->menuItem);
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    testsupport::SettleLayouts();
    auto *users = editor->find<QGroupBox>(QStringLiteral("Usuarios"));
    auto *position = editor->find<QGroupBox>(QStringLiteral("_01posicion"));
    auto *start = editor->find<QCheckBox>(QStringLiteral("AmosaContidoInicial"));
    ASSERT_TRUE(users && position && start);
    ASSERT_GT(users->height(), 3 * users->sizeHint().height() / 2) << "the box is taller than its lines";
    EXPECT_LE(position->height(), position->sizeHint().height());
    EXPECT_LT(start->mapTo(start->window(), QPoint()).y() - users->mapTo(users->window(), QPoint()).y(),
              position->sizeHint().height());
}

} // namespace
