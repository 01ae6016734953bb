// Publishes the calculator pages the browser tests play into the web pages
// folder, and checks the documents against golden files. Targets are listed
// in slot order; the pages are the browser tests' oracle:
//   "targets": 5, 0 (haiCero, in the empty slot 2) and 0.25; MS and MR and the key 9
//     switched off; 2 points a target, 1 taken a miss, "Try again", two
//     attempts with the limit on;
//   "sci": 0.5, 4, 64 and 4 in slot order, memory keys and indicator on;
//   "shuffle": 1, 2, 3 and 4 shuffled as the page loads; "shuffle2" 1 and 2,
//     "shuffle3" 1, 2 and 3, likewise;
//   "newuser": 12, 0.25, 0.5 and 7 in slot order, degrees at the start, memory
//     on, the keys 9 and "." off, built through the editor's widgets, saved
//     and reopened; also as "scorm.zip" (150 points a target) and "moodle.zip",
//     unpacked.
#include "activities/calculation/calculadora/calculadora_editor.h"
#include "activities/calculation/calculadora/calculadora_page.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/pages_fixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace calc = activities::calculadora;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("calculadora/");

class CalculadoraPagesTest : public testsupport::PagesFixture
{
protected:
    CalculadoraPagesTest()
        : PagesFixture(QStringLiteral("CALCULADORA"), Pages, calc::GeneratePages,
                       QStringLiteral("Reach the numbers"))
    {}
    void slots(const QList<double> &values)
    {
        for (int k = 1; k <= calc::TargetSlots; ++k)
            part<QDoubleSpinBox>(QStringLiteral("FloatSpinEdit%1").arg(k))
                ->setValue(k <= values.size() ? values[k - 1] : 0);
    }
};

TEST_F(CalculadoraPagesTest, TargetPagesPublishedAgainGiveTheSameFiles)
{
    slots({5, 0, 0.25});
    check("haiCero", true);
    choose("aleatorio", 1);
    check("h9", false);
    check("PanelIntentosRematar", true);
    setValue("MaxIntentos", 2);
    publish("targets");
    EXPECT_TRUE(file("targets", "js/plexonCalculadoraCFG.js").contains("var number=[\"5\",\"0\",\"0.25\"];"));
    EXPECT_TRUE(file("targets", "js/plexonCalculadoraCFG.js").contains("successesMax=3;"));
    // Each target reached scores: the maximum is the points of all three.
    EXPECT_TRUE(file("targets", "js/plexonCalculadoraCFG.js").contains("scoreMax=6; scoreInc=2;"));
    const auto first = testsupport::fileBytesBelow(Pages + "targets/");
    scriptedDialogs().answerYes();
    publish("targets");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "targets/"), first);

    check("h9", true);
    check("PanelIntentosRematar", false);
    check("haiCero", false);
    slots({0.5, 4, 64, 4});
    check("hmen", true);
    check("HaiNummem", true);
    publish("sci");
    EXPECT_TRUE(file("sci", "js/plexonCalculadoraCFG.js").contains("var number=[\"0.5\",\"4\",\"64\",\"4\"];"));

    slots({1, 2, 3, 4});
    choose("aleatorio", 0);
    publish("shuffle");
    slots({1, 2});
    publish("shuffle2");
    slots({1, 2, 3});
    publish("shuffle3");
}

TEST_F(CalculadoraPagesTest, GoldenPagesPerSwitchPattern)
{
    slots({5, 0.25});
    setText("EditTitulo", "Calculator");
    check("PanelIntentos", false);
    check("PanelPuntuacion", false);
    publish("example");
    testsupport::ExpectGolden("example.htm", file("example"));
    testsupport::ExpectGolden("example.css", file("example", "css/plexonCalculadora.css"));
    testsupport::ExpectGolden("exampleCFG.js", file("example", "js/plexonCalculadoraCFG.js"));
    testsupport::ExpectGolden("example.js", file("example", "js/plexonCalculadora.js"));

    // Main keys only, memory on, brackets and 9 off; the target box plain.
    check("HaiCientifica", false);
    check("hmen", true);
    check("hparentesis", false);
    check("h9", false);
    part<formkit::SpeedButton>("Ima_degradadoNon")->click();
    part<formkit::SpeedButton>("sombra01")->click();
    publish("plain");
    testsupport::ExpectGolden("plain.htm", file("plain"));
    testsupport::ExpectGolden("plain.js", file("plain", "js/plexonCalculadora.js"));
}

TEST_F(CalculadoraPagesTest, ACalculatorWithoutATargetIsRefused)
{
    check("haiCero", false);
    setText("Iniciais", "none");
    EXPECT_FALSE(calc::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(shell::UiText("SenContido")));
    EXPECT_FALSE(part<formkit::Shape>("Chivato")->isHidden());
    EXPECT_FALSE(QFile::exists(Pages + "none"));
    part<QTimer>("Reloxo")->stop();
    // Zero alone is a target when the author says so.
    check("haiCero", true);
    setText("Iniciais", "zero");
    EXPECT_TRUE(calc::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_TRUE(file("zero", "js/plexonCalculadoraCFG.js").contains("var number=[\"0\"];"));
}

TEST_F(CalculadoraPagesTest, ANewUsersCalculatorSavedReopenedPublishedAndPackaged)
{
    m_editor->show();
    QCoreApplication::processEvents();
    const auto click = [&](const char *name) {
        auto *widget = part<QWidget>(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    };
    click("hmen");
    click("h9");
    click("hdec");
    click("HaiNummem");
    const auto type = [&](int slot, const QString &number) {
        auto *spin = part<QDoubleSpinBox>(QStringLiteral("FloatSpinEdit%1").arg(slot));
        spin->selectAll();
        QTest::keyClicks(spin, number);
        QTest::keyClick(spin, Qt::Key_Tab);
    };
    type(1, "12");
    type(2, "0.25");
    type(3, "0.5");
    type(4, "7");
    auto *units = part<QComboBox>("ComboRDG");
    units->setFocus();
    QTest::keyClick(units, Qt::Key_Down);
    choose("aleatorio", 1);
    EXPECT_EQ(units->currentIndex(), 1);
    EXPECT_EQ(calc::Targets(*m_editor), QStringList({"12", "0.25", "0.5", "7"}));
    EXPECT_EQ(shell::ProjectSaved, 0);

    const QString project = outside("newuser.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    calc::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    m_editor->show();
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("newuser");
    const QString page = QString::fromUtf8(file("newuser"));
    EXPECT_TRUE(page.contains("<div name=\"b_9\" class=\"b_numoff\">9</div>"));
    EXPECT_TRUE(page.contains("<div name=\"b_m01\" class=\"b_mem clear\">MS</div>"));

    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    // More points than a SCORM score may hold.
    setValue("acertosPuntos", 150);
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
}

} // namespace
