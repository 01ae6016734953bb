// The concept scheme editor: building a scheme by order codes, the refusals,
// re-wording and deleting, the code field's filter, and a scheme saved and
// reopened unchanged.
#include "activities/charts/esquemas/esquemas_editor.h"
#include "shell/language.h"
#include "support/editor_fixture.h"
#include "support/readability.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace es = activities::esquemas;

namespace {

class EsquemasEditorTest : public testsupport::EditorFixture
{
protected:
    EsquemasEditorTest()
        : EditorFixture(QStringLiteral("ESQUEMAS"))
    {}
    activities::TAEsquemasW &editor() { return editorAs<activities::TAEsquemasW>(); }
    void add(const QString &code, const QString &conceptText)
    {
        setText("EditOrde", code);
        setText("EditConcepto", conceptText);
        click("SpeedButton2");
    }
    // The grid as "code concept" lines.
    QStringList rows()
    {
        QStringList lines;
        for (const es::SchemeRow &row : es::SchemeRows(editor()))
            lines << row.code + ' ' + row.conceptText;
        return lines;
    }
    QStringList errors() { return scriptedDialogs().texts(Ask::Error); }
    void select(int row)
    {
        editor().PanelCalPal()->setCurrentCell(row, 0);
        editor().PanelCalPalClick(row);
    }
};

// A concept typed into the entry fields and left by a click on a row is added as the add button
// adds it; one the scheme refuses stays in the fields, with the reason told.
TEST_F(EsquemasEditorTest, AConceptTypedAndLeftByAClickIsKept)
{
    add("1", "Root");
    add("1.1", "Leaves");
    m_editor->resize(1280, 800);
    m_editor->show();
    QApplication::setActiveWindow(m_editor);
    testsupport::SettleLayouts();
    formkit::StringGrid &grid = *editor().PanelCalPal();
    const auto clickRow = [&](int row) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(row, 1)).center());
        QCoreApplication::processEvents();
    };
    const auto typeInto = [&](const char *name, const QString &keys) {
        auto *field = part<QLineEdit>(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, keys);
    };
    typeInto("EditOrde", "1.2");
    typeInto("EditConcepto", "Roots");
    clickRow(1);
    EXPECT_EQ(rows(), (QStringList{"1. Root", "1.1. Leaves", "1.2. Roots"}));
    EXPECT_EQ(text("EditConcepto"), "Root") << "the clicked row's own concept";

    typeInto("EditOrde", "1.5.1");
    typeInto("EditConcepto", "Lost");
    clickRow(2);
    EXPECT_EQ(errors(), QStringList{shell::UiText("AES3")});
    EXPECT_EQ(text("EditConcepto"), "Lost");
    EXPECT_EQ(rows().size(), 3);
}

TEST_F(EsquemasEditorTest, CodesPlaceConceptsAndProposeTheNextSibling)
{
    add("1", "Root");
    EXPECT_EQ(text("EditOrde"), "");
    EXPECT_EQ(text("EditConcepto"), "");
    add("1.1", "  A  ");
    EXPECT_EQ(text("EditOrde"), "1.2");
    add("1.1.1", "C");
    EXPECT_EQ(text("EditOrde"), "1.1.2");
    add("1.2.", "B");
    EXPECT_EQ(text("EditOrde"), "1.3");
    for (int k = 3; k <= 9; ++k)
        add(text("EditOrde"), QString(QChar('A' + k)));
    EXPECT_EQ(text("EditOrde"), "1.10");
    add(text("EditOrde"), "K");
    EXPECT_EQ(text("EditOrde"), "1.11");
    EXPECT_EQ(errors(), QStringList());
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Sorted by code as numbers: every concept before its descendants, 1.9. before 1.10.
    EXPECT_EQ(rows(), QStringList({"1. Root", "1.1. A", "1.1.1. C", "1.2. B", "1.3. D", "1.4. E",
                                   "1.5. F", "1.6. G", "1.7. H", "1.8. I", "1.9. J", "1.10. K"}));
    EXPECT_EQ(es::ParentCode("1.10."), "1.");
    EXPECT_EQ(es::SchemeFault(editor(), true), QString());
}

TEST_F(EsquemasEditorTest, RefusedCodesAndConceptsLeaveTheGridAsItWas)
{
    add("1", "Root");
    add("1.1", "A");
    const QString startWithOne =
        shell::UiText("norden") + " => " + shell::UiText("Iniciar") + " 1.";
    struct Case
    {
        const char *code, *conceptText, *message;
    };
    const Case cases[] = {
        {"", "X", "AES1"},          {"1.2", "", "AES1"},
        {"1.2", "   ", "AES1"},     {"2.", "X", nullptr},
        {"1.5.1", "X", "AES3"},     {"12", "X", "EsquemaCodigo"},
        {"1..", "X", "EsquemaCodigo"}, {"1.2", "A", "EsquemaRepetido"},
        {"1.2", "Root", "EsquemaRepetido"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.code + QString(" ") + c.conceptText));
        scriptedDialogs().clearAsked();
        add(c.code, c.conceptText);
        EXPECT_EQ(errors(), QStringList(c.message ? shell::UiText(c.message) : startWithOne));
        EXPECT_EQ(rows(), QStringList({"1. Root", "1.1. A"}));
    }
    // A code refused for its parent keeps the point it was given.
    add("1.5.1", "X");
    EXPECT_EQ(text("EditOrde"), "1.5.1.");

    // Re-wording: the code's concept changes and nothing else; a text another
    // concept has is refused even then.
    scriptedDialogs().clearAsked();
    add("1.1", " A2 ");
    EXPECT_EQ(rows(), QStringList({"1. Root", "1.1. A2"}));
    EXPECT_EQ(text("EditOrde"), "1.1.");
    EXPECT_EQ(text("EditConcepto"), " A2 ");
    add("1.1.", "Root");
    EXPECT_EQ(errors(), QStringList(shell::UiText("EsquemaRepetido")));
    EXPECT_EQ(rows(), QStringList({"1. Root", "1.1. A2"}));
}

TEST_F(EsquemasEditorTest, TheThirtiethConceptIsRefused)
{
    add("1", "Root");
    for (int k = 1; k <= es::ConceptRows - 1; ++k)
        add("1." + QString::number(k), "C" + QString::number(k));
    EXPECT_EQ(rows().size(), es::ConceptRows);
    EXPECT_EQ(errors(), QStringList());
    add("1.99", "One too many");
    EXPECT_EQ(errors(), QStringList(shell::UiText("EsquemaCheo")));
    EXPECT_EQ(rows().size(), es::ConceptRows);
    EXPECT_FALSE(rows().join('|').contains("One too many"));
}

TEST_F(EsquemasEditorTest, DeletingALeafOrAWholeBranch)
{
    for (const auto &[code, conceptText] : {std::pair{"1", "Root"}, {"1.1", "A"}, {"1.1.1", "C"},
                                        {"1.1.2", "D"}, {"1.2", "B"}, {"1.10", "J"}})
        add(code, conceptText);
    ASSERT_EQ(rows(), QStringList({"1. Root", "1.1. A", "1.1.1. C", "1.1.2. D", "1.2. B", "1.10. J"}));
    // A leaf goes alone; the rows below move up and keep their codes.
    select(3);
    EXPECT_EQ(text("EditOrde"), "1.1.1.");
    EXPECT_EQ(text("EditConcepto"), "C");
    shell::ProjectSaved = 1;
    click("PalabraBorrar");
    EXPECT_EQ(rows(), QStringList({"1. Root", "1.1. A", "1.1.2. D", "1.2. B", "1.10. J"}));
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList());
    // A concept with concepts below it asks; No keeps everything, Yes takes the branch.
    select(2);
    scriptedDialogs().answerNo();
    click("PalabraBorrar");
    EXPECT_EQ(rows().size(), 5);
    scriptedDialogs().answerYes();
    click("PalabraBorrar");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm),
              QStringList(2, shell::UiText("EsquemaRama")));
    // "1.10." is no descendant of "1.1.".
    EXPECT_EQ(rows(), QStringList({"1. Root", "1.2. B", "1.10. J"}));
    // An empty row empties the entry fields.
    select(10);
    EXPECT_EQ(text("EditOrde"), "");
    EXPECT_EQ(text("EditConcepto"), "");
}

TEST_F(EsquemasEditorTest, TheCodeFieldKeepsDigitsAndPointsHoweverTheyCome)
{
    m_editor->show();
    auto *field = part<QLineEdit>("EditOrde");
    field->setFocus();
    QTest::keyClicks(field, "1.2");
    // Shift (digits on a French keyboard), Tab into the field and the arrows never empty it.
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab})
        QTest::keyClick(field, key);
    field->setFocus();
    field->setCursorPosition(3);
    QTest::keyClick(field, Qt::Key_3, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), "1.23");
    EXPECT_EQ(errors(), QStringList());
    // A letter is dropped alone, and said so.
    QTest::keyClicks(field, "a");
    EXPECT_EQ(field->text(), "1.23");
    EXPECT_EQ(errors(), QStringList(shell::UiText("SoNumeros")));
    // Pasted text loses what is no digit or point, wherever the cursor stands.
    QApplication::clipboard()->setText("x.4 y");
    field->setCursorPosition(1);
    field->paste();
    EXPECT_EQ(field->text(), "1.4.23");
    EXPECT_EQ(field->cursorPosition(), 3);
    EXPECT_EQ(errors().size(), 2);
}

TEST_F(EsquemasEditorTest, PublishingRefusesSchemesThePageCannotPlay)
{
    auto set = [&](const QStringList &lines) {
        editor().PanelCalPal()->clearCells();
        for (int k = 0; k < lines.size(); ++k) {
            editor().PanelCalPal()->setCell(0, k + 1, lines[k].section(' ', 0, 0));
            editor().PanelCalPal()->setCell(1, k + 1, lines[k].section(' ', 1));
        }
    };
    // Schemes an older project or a hand-made file may hold.
    const std::pair<QStringList, const char *> cases[] = {
        {{"1.1. A", "1.2. B"}, "EsquemaSenRaiz"},
        {{"1. Root", "1.1.1. C"}, "EsquemaOrfo"},
        {{"1. Root", "12. X"}, "EsquemaCodigo"},
        {{"1. Root", "1.1. A", "1.2. A"}, "EsquemaRepetido"},
        {{"1. Root"}, "SenContido"},
        {{"1. Root", "1.1. A"}, ""},
    };
    for (const auto &[lines, fault] : cases) {
        set(lines);
        EXPECT_EQ(es::SchemeFault(editor(), true), QLatin1String(fault)) << qPrintable(lines.join('|'));
    }
}

TEST_F(EsquemasEditorTest, ASchemeAndItsLookSavedAndReopenedUnchanged)
{
    m_editor->show();
    for (const auto &[code, conceptText] :
         {std::pair{"1", "Ra\u00edz # } \"quoted\""}, {"1.1", "\u00d1and\u00fa & Co"},
          {"1.1.1", "a<b"}, {"1.2", "x y"}})
        add(code, conceptText);
    choose("tipoEsquema", 1);
    setValue("AnchoNode", 135);
    setValue("altoEntre", 20);
    part<QComboBox>("borderSele2")->setCurrentIndex(3);
    part<formkit::ColorButton>("colorBorde3")->setButtonColor(0x123456);
    // The alignment buttons hold one choice, and the author's choice marks the project unsaved.
    shell::ProjectSaved = 1;
    part<formkit::SpeedButton>("aliActLeft")->click();
    EXPECT_EQ(shell::ProjectSaved, 0);
    for (const char *name : {"aliActXus", "aliActLeft", "aliActCenter", "aliActRight"})
        EXPECT_EQ(part<formkit::SpeedButton>(name)->isFlat(), QLatin1String(name) != "aliActLeft") << name;
    const QStringList before = rows();
    const QString project = outside("scheme.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    es::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    m_editor->show();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(editor().PanelCalPal()->cell(0, 0), shell::UiText("norden"));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace
