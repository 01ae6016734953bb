// Publishes the calculator page the browser tests play into the web pages
// folder: scientific keys, key size 60, FIX with 3 decimals, degrees, and a
// statement sound that plays on entry; saved and reopened before it is
// published.

#include "pages/mcalcu/mcalcu_editor.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QComboBox>

namespace {

// The path ends in a slash because page names are appended to it directly.
const QString Pages = testsupport::webPagesFolder() + QStringLiteral("mcalcu/");

class CalculatorPagesTest : public testsupport::EditorFixture
{
protected:
    CalculatorPagesTest()
        : EditorFixture(QStringLiteral("MCALCU"))
    {}
};

TEST_F(CalculatorPagesTest, PlayedPages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Compute the results"));
    setText("enunciadoMP3", sound(QStringLiteral("voice.mp3")));
    check(QStringLiteral("audioEnter"), true);
    setValue(QStringLiteral("AnchoTecla"), 60);
    part<QComboBox>("ComboASF")->setCurrentIndex(2);
    setValue(QStringLiteral("decimala"), 3);
    part<QComboBox>("ComboRDG")->setCurrentIndex(1);
    setText("EditTitulo", QStringLiteral("Calculator"));
    const QString project = outside(QStringLiteral("calc.plx"));
    // Saving asks for a file name, so the answer has to be queued before the call.
    testsupport::scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::mcalcu::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    // From here on the editor holds the reopened values, so the published page also proves that
    // the settings survive the project file. The sound's path is left out, as it leads to the
    // unpacked copy afterwards.
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("enunciadoMP3")}));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    setText("Iniciais", QStringLiteral("calculadora"));
    ASSERT_TRUE(pages::mcalcu::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(testsupport::scriptedDialogs().texts(testsupport::Ask::Error), QStringList());
    // The second run writes over the first after the question is answered with yes. Equal bytes
    // mean that nothing in the page depends on the time of publishing or on what already lay in
    // the folder.
    const auto before = testsupport::fileBytesBelow(Pages + QStringLiteral("calculadora"));
    testsupport::scriptedDialogs().answerYes();
    ASSERT_TRUE(pages::mcalcu::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + QStringLiteral("calculadora")), before);
}

} // namespace
