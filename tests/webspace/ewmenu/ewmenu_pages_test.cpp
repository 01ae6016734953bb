// Publishes the web spaces the browser tests play into the web pages folder:
//   ewmenu/acts/sopa     a word search from its own generator
//   ewmenu/arbore        template "Mar": a three-level tree menu (an embed
//                        holding "#", a picture in a dialog, a file, the word
//                        search two levels down, an address whose label and
//                        URL hold both quotes, a dialog at the top level),
//                        a dock of four icons at the left, a header and a
//                        footer with "<" and "&", zoom and full screen,
//                        and an embed as start content; saved, reopened from
//                        the project alone and then published
//   ewmenu/peixe         a dock of four icons along the bottom (fisheye),
//                        a container wider than the window that fits it
//   ewmenu/pila          a stack of four icons from the bottom left corner,
//                        fitted to a phone held upright
//   ewmenu/cadro         a tree entry leading to the package "repaso" (a
//                        word search and a hangman in sequence, taller than
//                        the central frame's 450 pixels) in the central frame,
//                        picked with the page dialog

#include "../../packages/paquete/paquete_publish_fixture.h"
#include "formkit/widgets.h"
#include "support/archive_listing.h"
#include "support/main_window_fixture.h"
#include "support/samples.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_generate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace webspace::ewmenu;
using testsupport::Ask;
using testsupport::DialogScript;
using testsupport::scriptedDialogs;
using webspace::TEWmenuW;

// Plays an author's work in the real main window and leaves finished sites in one folder that both
// tests share. The first test publishes a word search, then builds, saves, reopens and publishes
// web spaces through the editor's widgets; the second makes a package and shows it from one more
// web space. Both build paths by plain joining, so the trailing slash has to stay. The second test
// starts only once the first has left its arbore site here, so their order matters.
const QString Pages = testsupport::webPagesFolder() + QStringLiteral("ewmenu/");

// The helpers here write straight to widgets and grid cells and call the editor's click handlers
// themselves. They look the editor up again on each call, so they keep working after a project is
// reopened in a new editor.
class EwmenuPagesTest : public testsupport::MainWindowFixture
{
protected:
    // Returns the path of the published page, which the tree menu later uses as the content of an
    // entry. The initials name both the folder and the page, so sopa gives acts/sopa/sopa.htm. The
    // helper only records failures; the caller checks that the page exists before using it.
    QString publishSopa()
    {
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("SOPA"));
        EXPECT_TRUE(type);
        shell::ProjectSaved = 1;
        choose(type->menuItem);
        formkit::Form *editor = m_window->currentEditor();
        (*testsupport::SampleFor(QStringLiteral("SOPA")))(*editor, QStringLiteral("Ola"));
        const QString folder = Pages + QStringLiteral("acts");
        QDir().mkpath(folder);
        editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(folder);
        editor->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("sopa"));
        shell::OperationsOf(*type).generatePages(*editor, shell::PublishMode::Folder, false);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        return folder + QStringLiteral("/sopa/sopa.htm");
    }

    TEWmenuW &newSpace()
    {
        shell::ProjectSaved = 1;
        choose("ConWeb");
        auto *space = qobject_cast<TEWmenuW *>(m_window->currentEditor());
        EXPECT_TRUE(space);
        return *space;
    }
    // Asks the window for its current editor every time instead of keeping the reference from
    // newSpace, which would no longer be the current one after reopenAs.
    TEWmenuW &space() { return *qobject_cast<TEWmenuW *>(m_window->currentEditor()); }

    // Tries each kind of text widget in turn. A name that finds no component, or one of another
    // kind, ends in the last branch and fails with that name, so a renamed field cannot be skipped
    // silently.
    void setText(const char *name, const QString &value)
    {
        QObject *c = space().findComponent(QLatin1String(name));
        if (auto *edit = qobject_cast<QLineEdit *>(c))
            edit->setText(value);
        else if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(c))
            folder->setText(value);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(c))
            memo->setPlainText(value);
        else
            ADD_FAILURE() << name;
    }
    void check(const char *name, bool on = true) { space().find<QAbstractButton>(QLatin1String(name))->setChecked(on); }
    void setValue(const char *name, int value) { space().find<QSpinBox>(QLatin1String(name))->setValue(value); }
    // This overload would hide the base class's choose for menu items, so the using declaration
    // below brings that one back into scope.
    void choose(const char *group, int item) { space().find<formkit::RadioGroup>(QLatin1String(group))->setItemIndex(item); }
    using MainWindowFixture::choose;

    // A tree entry below parent (top level when empty), filled as the entry panel stores it.
    void entry(const QString &parent, const QString &label, int kind = 0, int target = 2, const QString &content = {},
               int width = 600, int height = 400)
    {
        QTreeWidget &tree = *space().Arbol();
        if (parent.isEmpty()) {
            tree.setCurrentItem(nullptr);
            // The last top-level entry is made current before the click, because a top-level entry
            // is added in relation to the current one.
            if (tree.topLevelItemCount() > 0)
                tree.setCurrentItem(tree.topLevelItem(tree.topLevelItemCount() - 1));
            setText("MenuTexto", label);
            space().SpeedButton2Click();
        } else {
            // The parent is found by its label at any depth, so a label used as a parent must
            // occur once in the whole tree. A failed assertion here leaves only this helper; the
            // test itself goes on.
            const auto found = tree.findItems(parent, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1) << qPrintable(parent);
            tree.setCurrentItem(found.first());
            // Making an item current from code does not count as a click in Qt, so the click
            // handler is called by hand before the child is added.
            space().ArbolClick();
            setText("SubMenuTexto", label);
            space().SpeedButton1Click();
        }
        formkit::StringGrid &data = *space().datos();
        int row = -1;
        // The entry's data sit in a grid row that is found by its label, not by its place in the
        // tree. Rows with an empty key are passed over, and with equal labels the last row wins.
        for (int r = 0; r < data.rowCount(); ++r)
            if (!data.cell(KeyColumn, r).isEmpty() && data.cell(LabelColumn, r) == label)
                row = r;
        ASSERT_GE(row, 0) << qPrintable(label);
        // The cells go into consecutive columns from KindColumn on, so the list must keep the
        // order of the column constants: Foto, for example, stores its kind, 3, 320, 320, the
        // picture's path and 0.
        const QStringList cells{QString::number(kind),  QString::number(target), QString::number(width),
                                QString::number(height), content, QStringLiteral("0")};
        for (int c = 0; c < cells.size(); ++c)
            data.setCell(KindColumn + c, row, cells[c]);
    }
    // The graphic menu's grid starts with the label and the picture at column 0, and only then
    // come kind, target, size and content, unlike the tree's grid. The row number also names the
    // picture, so each web space writes the same four files again.
    void icon(int row, const QString &label, QColor colour, int kind, int target, const QString &content)
    {
        QImage picture(120, 120, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = picked() + QStringLiteral("icon%1.png").arg(row);
        QDir().mkpath(picked());
        EXPECT_TRUE(picture.save(path));
        formkit::StringGrid &grid = *space().DatosMenuG();
        const QStringList cells{label, path, QString::number(kind), QString::number(target),
                                QStringLiteral("600"), QStringLiteral("400"), content, QStringLiteral("0")};
        for (int c = 0; c < cells.size(); ++c)
            grid.setCell(c, row, cells[c]);
    }
    // Azul has target 3, the dialog, while the others have target 2, so each site with icons
    // covers both ways of opening content. The plain colours tell the icons apart on the page.
    void fourIcons()
    {
        check("AmosaMenuG");
        icon(0, QStringLiteral("Vermello"), Qt::red, KindEmbed, 2, QStringLiteral("<p id=\"vermello\">Vermello</p>"));
        icon(1, QStringLiteral("Verde"), Qt::darkGreen, KindEmbed, 2, QStringLiteral("<p id=\"verde\">Verde</p>"));
        icon(2, QStringLiteral("Azul"), Qt::blue, KindEmbed, 3, QStringLiteral("<p id=\"azul\">Azul</p>"));
        icon(3, QStringLiteral("Amarelo"), Qt::yellow, KindEmbed, 2, QStringLiteral("<p id=\"amarelo\">Amarelo</p>"));
    }
    // Sets the folder and the site name last, so a test only has to prepare the content. The name
    // becomes both folder and page, as in arbore/arbore.htm. An error dialog fails the test even
    // when generation reports success.
    bool publish(const QString &name)
    {
        setText("DirectorioGardar", Pages);
        setText("Iniciais", name);
        const bool done = GeneratePages(space(), QStringLiteral("publica"));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{}) << qPrintable(name);
        return done;
    }
};

TEST_F(EwmenuPagesTest, PublishesTheWebSpaces)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    // The word search comes first because its page must exist on disk when the entry Xogo points
    // to it.
    const QString sopa = publishSopa();
    ASSERT_TRUE(QFile::exists(sopa));

    newSpace();
    auto *themes = space().find<QComboBox>(QStringLiteral("ComboTema"));
    themes->setCurrentIndex(themes->findText(QStringLiteral("Mar")));
    // An unknown theme would leave the box at index -1, so the result of applying the theme is
    // asserted too.
    ASSERT_TRUE(space().ComboTemaChange());
    space().SpeedButton22Click();
    check("AmosaCabeceira");
    setText("Tit", QStringLiteral("Aula do mar"));
    setText("Subtit", QStringLiteral("Sopa de letras & <animais>"));
    check("AmosaMenu");
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    // Saving an image does not create missing folders, so the folder is made first.
    QDir().mkpath(picked());
    ASSERT_TRUE(photo.save(picked() + QStringLiteral("foto.png")));
    entry({}, QStringLiteral("Inicio"), KindEmbed, 2, QStringLiteral("<p id=\"inicio\">Ola %23 1</p>"));
    // This entry and Sub keep the default kind and no content; they serve only as parents for the
    // entries below them.
    entry({}, QStringLiteral("Recursos"));
    entry(QStringLiteral("Recursos"), QStringLiteral("Foto"), KindImage, 3, picked() + QStringLiteral("foto.png"), 320, 320);
    entry(QStringLiteral("Recursos"), QStringLiteral("Ficha"), KindFile, 0, pickedFile(QStringLiteral("ficha.txt"), "Ficha"));
    entry(QStringLiteral("Recursos"), QStringLiteral("Sub"));
    entry(QStringLiteral("Sub"), QStringLiteral("Xogo"), KindFolder, 2, sopa);
    entry({}, QStringLiteral("L'aula \"nova\""), KindUrl, 2, QStringLiteral("https://example.org/a.htm?l='1'&m=\"2\""));
    entry({}, QStringLiteral("Aviso <novo>"), KindEmbed, 3, QStringLiteral("<p id=\"aviso\">Aviso</p>"), 400, 300);
    fourIcons();
    choose("TipoMenuGrafico", 0);
    check("PosicionEsquerda");
    check("AmosaPe");
    check("HaiFull");
    check("HaiLupa");
    setText("Edit7", QStringLiteral("Pe & <paxina>"));
    check("AmosaContidoInicial");
    choose("TipoContidoIni", KindEmbed);
    setText("MemoEmbed", QStringLiteral("<p id=\"benvida\">Benvida</p>"));

    // Saved and reopened from the project alone before it is published: the same tree.
    const auto labels = [this] {
        // Each label carries its direct parent, as in "Sub > Xogo", so an entry that came back
        // under another parent would show up as a difference, not just a lost one.
        QStringList all;
        const QTreeWidget &tree = *space().Arbol();
        for (int i = 0; i < TEWmenuW::ItemCount(tree); ++i) {
            const QTreeWidgetItem *item = TEWmenuW::ItemAt(tree, i);
            all << (item->parent() ? item->parent()->text(0) + QStringLiteral(" > ") : QString()) + item->text(0);
        }
        return all;
    };
    // The list is taken before saving, since the lambda reads whichever editor is current when it
    // runs.
    const QStringList tree = labels();
    const QString project = outside(QStringLiteral("arbore.plx"));
    saveAs(project);
    reopenAs<TEWmenuW>("ConWeb", project);
    EXPECT_EQ(labels(), tree);
    // The count stops two equally short lists from passing as the same tree: Inicio, Recursos,
    // Foto, Ficha, Sub, Xogo, the quoted address and Aviso make eight.
    EXPECT_EQ(labels().size(), 8);
    // Publishing happens after reopening, so the site is built from what the project file kept.
    ASSERT_TRUE(publish(QStringLiteral("arbore")));
    // The entry named only the page outside the site; publishing must bring its folder along under
    // resources.
    EXPECT_TRUE(QFile::exists(Pages + "arbore/resources/sopa/sopa.htm"));
    // The footer's zoom and full-screen buttons are drawn by the button font.
    EXPECT_TRUE(QFile::exists(Pages + "arbore/css/fonts/plexonArrows/Plexon_arrows.woff"));

    newSpace();
    check("AmosaCabeceira");
    setText("Tit", QStringLiteral("Peixe"));
    setValue("AnchoTotal", 1500);
    check("ResPC_out");
    fourIcons();
    // Form 0 is the dock, and the bottom side selects its fisheye variant; form 1, used for the
    // next site, is the stack.
    choose("TipoMenuGrafico", 0);
    check("PosicionAbaixo");
    ASSERT_TRUE(publish(QStringLiteral("peixe")));

    newSpace();
    check("AmosaCabeceira");
    setText("Tit", QStringLiteral("Pila"));
    check("ResMobile_in");
    fourIcons();
    choose("TipoMenuGrafico", 1);
    check("PosicionAbaixoE");
    // The stack opens from a picture of its own, separate from the four icons in the grid.
    QImage start(200, 200, QImage::Format_RGB32);
    start.fill(Qt::darkMagenta);
    ASSERT_TRUE(start.save(picked() + QStringLiteral("pila.png")));
    setText("ArquivoIconoDesplegable", picked() + QStringLiteral("pila.png"));
    ASSERT_TRUE(publish(QStringLiteral("pila")));
}

// A separate fixture, since making a package needs the package helpers and a test suite can have
// only one fixture class.
class EwmenuPackagePagesTest : public paquetetest::PackageFixture
{
};

TEST_F(EwmenuPackagePagesTest, PublishesAPackageInTheCentralFrame)
{
    // Stops at once when this test is run alone on a folder without the first test's sites.
    ASSERT_TRUE(QFile::exists(Pages + QStringLiteral("arbore/arbore.htm"))) << "the web spaces come first";
    const QString acts = outside(QStringLiteral("acts"));
    const QString sopa = publishActivity("SOPA", QStringLiteral("sopa"), acts);
    const QString forca = publishActivity("AFORCADO", QStringLiteral("forca"), acts);
    newPackage();
    activityRow(1, QStringLiteral("Sopa de letras"), sopa, {"sequence"});
    activityRow(2, QStringLiteral("A forca"), forca, {"sequence"});
    {
        // The block ends this dialog script before the second one below is created.
        DialogScript script;
        ASSERT_TRUE(publishPackage(QStringLiteral("repaso")));
    }
    shell::ProjectSaved = 1;
    choose("ConWeb");
    auto *ew = qobject_cast<TEWmenuW *>(m_window->currentEditor());
    ASSERT_TRUE(ew);
    // Sends real key presses. Selecting everything first makes the typed text replace what the
    // field held instead of adding to it.
    const auto type = [ew](const char *name, const QString &value) {
        auto *edit = ew->find<QLineEdit>(QLatin1String(name));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, value);
    };
    const auto click = [ew](const char *name) { ew->find<QAbstractButton>(QLatin1String(name))->click(); };
    // A click toggles the box, so it is clicked only when it is off.
    if (!ew->find<QAbstractButton>(QStringLiteral("AmosaMenu"))->isChecked())
        click("AmosaMenu");
    type("MenuTexto", QStringLiteral("Repaso"));
    click("SpeedButton2");
    ew->find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->button(KindFolder)->click();
    ew->find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->button(2)->click();
    type("Iniciais", QStringLiteral("cadro"));
    DialogScript script;
    // The answer is prepared before the click that asks for a file, because the dialog needs it
    // while the click is still being handled.
    script->answerFile(packageFolder(QStringLiteral("repaso")) + QStringLiteral("repaso.htm"), QStringLiteral("AbreHTM"));
    click("PalabraBorrar5");
    click("PAceptar1");
    // The folder is given without its trailing slash.
    script->answerFolder(Pages.chopped(1));
    ew->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->button()->click();
    choose("PubAct");
    EXPECT_EQ(script->texts(Ask::Error), QStringList());
    EXPECT_TRUE(QFile::exists(Pages + QStringLiteral("cadro/resources/repaso/repaso.htm")));
}

} // namespace
