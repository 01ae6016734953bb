// The free page's editor as an author uses it: the category tabs and their
// all-boxes buttons, the workspace options, the corners, what marks the page
// unsaved, and a page saved and reopened unchanged.

#include "mblockly_fixture.h"
#include "project/project_opener.h"
#include "shell/editor_form.h"
#include "shell/language.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace mblocklyTest;
using testsupport::scriptedDialogs;

namespace {

class MBlocklyEditorTest : public MBlocklyFixture
{};

// Keeps the order of BlocksOf(), which the tests depend on: the first name is the box that the
// all-boxes button copies to the others.
QStringList blockBoxes(const mblockly::Category &category)
{
    QStringList boxes;
    for (const mblockly::OfferedBlock &block : mblockly::BlocksOf(category))
        boxes << QString::fromLatin1(block.box);
    return boxes;
}

// Walks through every category and tries its button in both directions, starting from a page on
// which no box is ticked.
TEST_F(MBlocklyEditorTest, ANewPageOffersNothingAndEachAllBoxesButtonCopiesTheFirstBox)
{
    int categories = 0;
    for (const mblockly::Category &category : mblockly::Categories()) {
        ++categories;
        EXPECT_FALSE(checked(category.box)) << category.box;
        EXPECT_EQ(text(category.nameEdit), shell::UiText(QString::fromLatin1(category.nameKey)));
        for (const QString &box : blockBoxes(category))
            EXPECT_FALSE(checked(box)) << qPrintable(box);
        // A category without the button is checked only for its name and its clear boxes. One with
        // the button needs at least two blocks: with a single one, first and last below would be
        // the same box, and ticking it again would make the button tick instead of clear.
        if (!category.allBoxesButton)
            continue;
        const QStringList boxes = blockBoxes(category);
        // The first box ticked: the button ticks the rest.
        tick(qPrintable(boxes.first()));
        // Set after tick(), whose own click marks the page unsaved too; set earlier, it would not
        // show what the button does.
        shell::ProjectSaved = 1;
        part<QAbstractButton>(category.allBoxesButton)->click();
        EXPECT_EQ(shell::ProjectSaved, 0) << category.allBoxesButton;
        for (const QString &box : boxes)
            EXPECT_TRUE(checked(box)) << qPrintable(box);
        // The first box cleared: the button clears the tab, boxes ticked by hand too.
        tick(qPrintable(boxes.first()), false);
        // The last box is normally still ticked from the button's first click, and tick() then
        // leaves it alone. The call guarantees that the button has a ticked box to clear, so that
        // copying the cleared first box can be seen.
        tick(qPrintable(boxes.last()), true);
        part<QAbstractButton>(category.allBoxesButton)->click();
        for (const QString &box : boxes)
            EXPECT_FALSE(checked(box)) << qPrintable(box);
    }
    EXPECT_EQ(categories, 8);
    EXPECT_EQ(blockBoxes(mblockly::Categories()[2]).size(), 12) << "m1 to m13 without m7";
    EXPECT_FALSE(m_editor->find<QWidget>("m7"));
    EXPECT_FALSE(m_editor->find<QWidget>("Contorno")) << "two tabs only";
    EXPECT_TRUE(m_editor->find<QWidget>("PaxinaWeb"));
}

// A teacher whose program speaks Brazilian Portuguese reads the editor in it: the first tab, the
// category tabs and the names the toolbox starts with, each block by a name she can read, and
// the width choices. The page keeps the library's names of the blocks she ticks.
TEST_F(MBlocklyEditorTest, ABrazilianTeacherReadsTheCategoriesAndBlocksInHerLanguage)
{
    // The editor that SetUp() opened was built before this choice, so a new one is opened
    // afterwards, then shown and given its output folder as SetUp() did for the first.
    shell::ChooseLanguage(QStringLiteral("B"));
    newEditor();
    m_editor->show();
    prepare();
    auto *pages = part<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Conteúdo"));
    auto *tabs = part<QTabWidget>("PageControl2");
    // A row with no blocks tests only the tab's caption and the category's name. The block names
    // listed are a sample: each must be among the labels shown, in any order.
    const struct
    {
        const char *tab;
        const char *name; // of the tab, and the toolbox's name of the category
        QStringList firstBlocks;
    } cases[] = {
        {"Logic", "Lógica", {"se … faça", "comparar", "e / ou"}},
        {"TabSheet2", "Laços", {"repetir algumas vezes", "repetir enquanto / até"}},
        {"Math", "Matemática", {"número", "aritmética"}},
        {"b_text", "Texto", {"texto", "juntar textos"}},
        {"List", "Listas", {"lista vazia", "lista de itens"}},
        {"B_Color", "Cor", {"cor", "cor aleatória"}},
        {"Variables", "Variáveis", {}},
        {"Functions", "Funções", {}},
    };
    for (const auto &c : cases) {
        QWidget *tab = part<QWidget>(c.tab);
        EXPECT_EQ(tabs->tabText(tabs->indexOf(tab)), QString::fromUtf8(c.name)) << c.tab;
        const mblockly::Category *category = nullptr;
        for (const mblockly::Category &each : mblockly::Categories())
            if (QLatin1String(each.tab) == QLatin1String(c.tab))
                category = &each;
        // Stops the test when no category belongs to the tab, because the pointer is used on the
        // next line.
        ASSERT_TRUE(category) << c.tab;
        EXPECT_EQ(text(category->nameEdit), QString::fromUtf8(c.name)) << c.tab;
        tabs->setCurrentWidget(tab);
        QStringList shown;
        // Labels hidden within the tab and empty ones are left out, so only text that the teacher
        // can read is compared.
        for (QLabel *label : tab->findChildren<QLabel *>())
            if (label->isVisibleTo(tab) && !label->text().isEmpty())
                shown << label->text();
        for (const QString &block : c.firstBlocks)
            EXPECT_TRUE(shown.contains(block)) << c.tab << ' ' << qPrintable(block) << " in "
                                               << qPrintable(shown.join(QStringLiteral(" | ")));
        // The library's own names carry an underscore, as in controls_if, so a caption with one
        // would be a block shown without a readable name.
        for (const QString &caption : shown)
            EXPECT_FALSE(caption.contains(QLatin1Char('_'))) << c.tab << ' ' << qPrintable(caption);
    }
    EXPECT_EQ(part<QRadioButton>("anchoTotal")->text(), QStringLiteral("Página - 100 px"));

    // What the page keeps is the library's name of a ticked block, under the teacher's name of
    // its category.
    tick("haiLogic");
    tick("l1");
    statement(QStringLiteral("Um programa"));
    ASSERT_TRUE(publish(QStringLiteral("pagina")));
    QString page;
    // The scripts and the page are joined into one text, so the checks hold whichever of these
    // files names the blocks and categories.
    for (const QString &file :
         QDir(folderOf(QStringLiteral("pagina")) + "js").entryList(QDir::Files))
        page += read(QStringLiteral("pagina"), "js/" + file);
    page += read(QStringLiteral("pagina"), QStringLiteral("pagina.htm"));
    EXPECT_TRUE(page.contains(QStringLiteral("controls_if"))) << "the block's own name";
    EXPECT_TRUE(page.contains(QStringLiteral("Lógica"))) << "the category's name";
    EXPECT_FALSE(page.contains(QStringLiteral("se … faça"))) << "no name of the editor's";
    // The chosen language outlives this editor, so it is changed back for the tests that run later
    // in the same process.
    shell::ChooseLanguage(QStringLiteral("I"));
}

TEST_F(MBlocklyEditorTest, OptionsOpenTheirSettingsCornersSwapAndAuthorChangesMarkUnsaved)
{
    EXPECT_FALSE(part<QWidget>("_02Fondo")->isEnabled());
    EXPECT_FALSE(part<QWidget>("numMaxBlock")->isEnabled());
    EXPECT_EQ(value("numMaxBlock"), 5);
    EXPECT_EQ(value("altoVal"), 350);
    EXPECT_EQ(value("ta_ancho"), 300);
    EXPECT_EQ(value("tamaFonteAutor"), 10);
    EXPECT_TRUE(part<QRadioButton>("anchoTotal")->isChecked());
    // Set while the box is still disabled; the 9 must survive both the tick that enables it and
    // the one that disables it again.
    setValue("numMaxBlock", 9);
    tick("haiMax");
    EXPECT_TRUE(part<QWidget>("numMaxBlock")->isEnabled());
    tick("haiMax", false);
    EXPECT_FALSE(part<QWidget>("numMaxBlock")->isEnabled());
    EXPECT_EQ(value("numMaxBlock"), 9) << "the value stays";
    tick("haiGrid");
    EXPECT_TRUE(part<QWidget>("_02Fondo")->isEnabled());

    auto *square = part<formkit::SpeedButton>("esquinaRecta");
    auto *round = part<formkit::SpeedButton>("esquinaCurva");
    // The flat button is the corner not in use, so a new page starts with round corners. Each
    // click must swap both buttons, never leaving two raised or two flat.
    EXPECT_TRUE(square->isFlat());
    EXPECT_FALSE(round->isFlat());
    shell::ProjectSaved = 1;
    square->click();
    EXPECT_FALSE(square->isFlat());
    EXPECT_TRUE(round->isFlat());
    EXPECT_EQ(shell::ProjectSaved, 0);
    round->click();
    EXPECT_TRUE(square->isFlat());

    for (const char *box : {"haiLogic", "t4", "haiSon", "co2"}) {
        // Set again for each box, otherwise the 0 left by the first click would pass for the
        // others.
        shell::ProjectSaved = 1;
        part<QCheckBox>(box)->click();
        EXPECT_EQ(shell::ProjectSaved, 0) << box;
    }
    shell::ProjectSaved = 1;
    // Typed as keys because a line edit emits textEdited for them but not for setText(), which the
    // end of this test uses to show the opposite case.
    QTest::keyClicks(part<QLineEdit>("Eti_list"), "s");
    EXPECT_EQ(shell::ProjectSaved, 0);
    shell::ProjectSaved = 1;
    part<QRadioButton>("altoPX")->click();
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Values set by code leave the flag alone.
    shell::ProjectSaved = 1;
    setText("Eti_math", "Sums");
    check("l3", true);
    setValue("altoVal", 500);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(MBlocklyEditorTest, APageComesBackAfterSavingAndOpening)
{
    // "t11" is ticked while "t1" stays clear, so a project that confused names with the same
    // beginning would be caught below.
    for (const char *box : {"haiTexto", "t11", "t2", "haiVariables", "haiList", "li03", "haiZoom"})
        tick(box);
    // Quotes, angle brackets, an ampersand and other signs that a file format may treat as its own
    // have to come back unchanged.
    setText("Eti_text", "Texto <&\"x\"> #1 @ {a} 50%");
    part<QRadioButton>("altoPX")->click();
    // Values differ from those of a new page, here 640 against 300 and next 420 against 350, so a
    // setting that was not restored cannot pass by chance. The square corner is chosen for the
    // same reason.
    setValue("ta_ancho", 640);
    setValue("altoVal", 420);
    part<QAbstractButton>("esquinaRecta")->click();
    statement("Build a program");
    part<shell::TKMemoFrame>("KMemoFrame")->FonteEnunciado->setText("[woff]_Roboto");
    const QString sound = file("tune.mp3", "mp3 bytes");
    // Queued before the click, which opens the file dialog and takes this answer.
    scriptedDialogs().answerFile(sound, "AbreMp3");
    part<QAbstractButton>("ImaxenVEscolle7")->click();
    // Without a sound taken here, the checks at the end would say nothing about how the project
    // keeps one.
    ASSERT_FALSE(text("enunciadoMP3").isEmpty());

    const QString project = m_outside.path() + "/page.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    mblockly::SaveProjectMedia(*m_editor, QString());
    // The sound's field is named apart from the other values: the checks below hold it only to its
    // file name and its bytes, not to the path it had before.
    ASSERT_TRUE(reopenWithSameValues(project, {"enunciadoMP3"}));
    m_editor->show();
    EXPECT_TRUE(checked("t11"));
    EXPECT_FALSE(checked("t1"));
    EXPECT_EQ(text("Eti_text"), "Texto <&\"x\"> #1 @ {a} 50%");
    EXPECT_TRUE(part<QRadioButton>("altoPX")->isChecked());
    EXPECT_EQ(value("ta_ancho"), 640);
    EXPECT_FALSE(part<formkit::SpeedButton>("esquinaRecta")->isFlat());
    EXPECT_TRUE(part<formkit::SpeedButton>("esquinaCurva")->isFlat());
    EXPECT_EQ(part<shell::TKMemoFrame>("KMemoFrame")->FonteEnunciado->text(), "[woff]_Roboto");
    // The sound came back from the project, under its own name.
    EXPECT_TRUE(text("enunciadoMP3").endsWith("tune.mp3")) << qPrintable(text("enunciadoMP3"));
    EXPECT_EQ(testsupport::readAll(text("enunciadoMP3")), "mp3 bytes");
}

} // namespace
