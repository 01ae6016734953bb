// The seven-kind content chooser of the multimedia dialogs: which panel, size
// group and alternative text show for each kind and target, the refusal of a
// kind without its content, and the pickers that copy into the working
// folder (videos too) without ever replacing a different file of one name.

#include "formkit/widgets.h"
#include "pages/common/content_chooser.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

using pages::common::ContentChooserNames;
using testsupport::scriptedDialogs;

// Drives the content chooser on a bare form, without a page editor's own window around it. SetUp
// turns the chooser's rows into controls and then wires them, and the tests act through the radio
// groups and buttons and read back visibility, texts and copied files. GoogleTest builds a new
// fixture for each test, so a form starts from its initial choice every time. Pickers open file
// dialogs, so their answers have to be scripted before the button is clicked.
class ContentChooserTest : public testsupport::EditorFixture
{
protected:
    ContentChooserTest()
        : EditorFixture(QStringLiteral("MWEB2"))
    {}
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The chooser's rows go into the parent that m_names names, so the "Accion" group box is
        // put into the list ahead of them.
        m_rows = {{"Accion", formkit::Kind::GroupBox, "", "Clic"}};
        for (const shell::ControlRow &row : pages::common::ContentChooserRows(m_names))
            m_rows.push_back(row);
        shell::BuildControls(m_dialog, m_rows);
        // Wiring gets only the form and the names, so the controls must already have been built
        // under those names.
        pages::common::SetUpContentChooser(m_dialog, m_names);
    }
    template<class T>
    T *in(const char *name)
    {
        // A missing control is reported by name, but the null pointer is still returned:
        // ASSERT_TRUE can't be used in a function that returns a value. Callers dereference the
        // result at once, so that message is the clue to a crash that follows.
        T *found = m_dialog.find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    void choose(int kind, int target)
    {
        // Both arguments are item indexes from 0: kind runs to 6 and target to 2.
        in<formkit::RadioGroup>("fClic")->setItemIndex(kind);
        in<formkit::RadioGroup>("DestinoIframe")->setItemIndex(target);
    }
    QStringList shown()
    {
        // isHidden reads the widget's own state. isVisible would be false for everything here,
        // because the form itself is never shown. Names come out in the order of this list, so the
        // expected lists must keep that order too.
        QStringList names;
        for (const char *name : {"URLGB", "abreIma", "abreSon", "abreVideo", "abreEmbed", "abreCarpeta",
                                 "AbreArquivo", "Tamano", "LabelAlt", "Alttxt1"})
            if (!in<QWidget>(name)->isHidden())
                names << QString::fromLatin1(name);
        return names;
    }
    void click(const char *button) { in<QAbstractButton>(button)->click(); }

    // Both the building of the rows and the wiring read these names. shown() and the expected
    // lists repeat "Tamano" and "Alttxt1" as literals, so a rename has to be made there as well.
    ContentChooserNames m_names{.parent = "Accion", .sizeGroup = "Tamano", .altText = "Alttxt1"};
    std::vector<shell::ControlRow> m_rows;
    formkit::Form m_dialog{QStringLiteral("ChooserW")};
};

TEST_F(ContentChooserTest, EachKindShowsItsPanelAndTheSizeWhereItIsNeeded)
{
    EXPECT_EQ(in<formkit::RadioGroup>("fClic")->count(), 7);
    EXPECT_EQ(in<formkit::RadioGroup>("DestinoIframe")->count(), 3);
    // Before anything is chosen, the form must already look like kind 0 with target 0.
    EXPECT_EQ(shown(), (QStringList{"URLGB"}));
    struct Case
    {
        int kind, target;
        QStringList shown;
    };
    // Targets 1 and 2 bring in the size group, as {2, 0} against {2, 2} shows. Kinds 1 and 3 need
    // a size even with target 0, and kind 1 alone has the alternative text.
    const Case cases[] = {
        {0, 0, {"URLGB"}},
        {0, 1, {"URLGB", "Tamano"}},
        {0, 2, {"URLGB", "Tamano"}},
        {1, 0, {"abreIma", "Tamano", "LabelAlt", "Alttxt1"}},
        {2, 0, {"abreSon"}},
        {2, 2, {"abreSon", "Tamano"}},
        {3, 0, {"abreVideo", "Tamano"}},
        {3, 2, {"abreVideo", "Tamano"}},
        {4, 2, {"abreEmbed", "Tamano"}},
        {5, 0, {"abreCarpeta"}},
        {6, 2, {"AbreArquivo", "Tamano"}},
    };
    // All rows run on one form, so each also proves that the previous panel went away: going from
    // {1, 0} to {2, 0} must hide the image panel, the size group and both alternative text
    // controls.
    for (const Case &c : cases) {
        choose(c.kind, c.target);
        EXPECT_EQ(shown(), c.shown) << c.kind << " " << c.target;
    }
    // The panel's title is the chosen kind's item.
    choose(5, 0);
    // The table ended on kind 6, so choosing 5 is a real change and the title has to follow it.
    EXPECT_EQ(in<QLabel>("LabelAbreCarpeta")->text(), shell::UiText(QStringLiteral("Carpeta")));
}

TEST_F(ContentChooserTest, AKindWithoutItsContentIsRefusedWithItsPanelsTitle)
{
    // Indexed by kind. Where there are two names, either field alone is enough content; nullptr
    // means the kind has a single field.
    const std::pair<const char *, const char *> fields[] = {
        {"EditURL", nullptr}, {"EditIma", nullptr}, {"editOgg", "editMP3"}, {"editOGV", "editMP4"},
        {"EditEmbed", nullptr}, {"EditCarpeta", nullptr}, {"editArquivos", nullptr}};
    for (int kind = 0; kind < 7; ++kind) {
        choose(kind, 0);
        const QString message = pages::common::MissingContent(m_dialog);
        EXPECT_TRUE(message.startsWith(shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(": "))) << kind;
        // The refusal is the prefix, ": " and a title. This catches a title that came out empty.
        EXPECT_FALSE(message.endsWith(QStringLiteral(": "))) << kind;
        // Each field is filled alone and cleared again, so "editMP3" is tried while "editOgg" is
        // empty and can't pass on the other's content.
        for (const char *field : {fields[kind].first, fields[kind].second}) {
            if (!field)
                continue;
            // The fields are of two widget types with different setters, so the lookup is by name
            // only and the type is settled by the cast.
            QObject *edit = m_dialog.findComponent(QString::fromLatin1(field));
            if (auto *memo = qobject_cast<QPlainTextEdit *>(edit))
                memo->setPlainText(QStringLiteral("<b>x</b>"));
            else
                qobject_cast<QLineEdit *>(edit)->setText(QStringLiteral("x"));
            // An empty string is the answer for "nothing missing".
            EXPECT_EQ(pages::common::MissingContent(m_dialog), QString()) << field;
            if (auto *memo = qobject_cast<QPlainTextEdit *>(edit))
                memo->clear();
            else
                qobject_cast<QLineEdit *>(edit)->clear();
        }
    }
}

TEST_F(ContentChooserTest, PickersCopyIntoTheWorkingFolderUnderFreeNames)
{
    // The same file name in two folders, with different colours so that the bytes differ: the
    // second copy may neither overwrite the first nor be taken for it.
    const QString first = picture("one/photo.png", 8, 8, Qt::red);
    const QString second = picture("two/photo.png", 8, 8, Qt::blue);
    scriptedDialogs().answerFile(first, QStringLiteral("AbreImaxes"));
    click("Alter1Escolle1");
    const QString firstCopy = in<QLineEdit>("EditIma")->text();
    scriptedDialogs().answerFile(second, QStringLiteral("AbreImaxes"));
    click("Alter1Escolle1");
    const QString secondCopy = in<QLineEdit>("EditIma")->text();
    EXPECT_TRUE(firstCopy.startsWith(shell::ProgramFolder + "Temp/tmpFiM/")) << qPrintable(firstCopy);
    EXPECT_NE(firstCopy, secondCopy);
    // Different paths alone would not show which picture was copied, so the bytes are compared
    // with the second source.
    EXPECT_EQ(testsupport::readAll(secondCopy), testsupport::readAll(second));

    scriptedDialogs().answerFile(file("hand out.pdf", "pdf"), QStringLiteral("AbreDeTodo"));
    click("PalabraBorrar4");
    // The space in the name becomes an underscore in the copy, while the tool tip keeps the name
    // the user picked.
    EXPECT_EQ(in<QLineEdit>("editArquivos")->text(), shell::ProgramFolder + "Temp/tmpFiC/hand_out.pdf");
    EXPECT_EQ(in<QLineEdit>("editArquivos")->toolTip(), QStringLiteral("hand out.pdf"));

    // A video is copied like every other medium, so that the project carries it.
    const QString video = file("clip.mp4", "video");
    scriptedDialogs().answerFile(video, QStringLiteral("AbreMp4"));
    click("ImaxenVEscolle13");
    EXPECT_NE(in<QLineEdit>("editMP4")->text(), video);
    EXPECT_EQ(testsupport::readAll(in<QLineEdit>("editMP4")->text()), QByteArray("video"));

    const QString page = file("My site/index.htm", "<p>site</p>");
    scriptedDialogs().answerFile(page, QStringLiteral("AbreHTM"));
    click("PalabraBorrar5");
    // The chosen page keeps its folder: "My site/index.htm" arrives as "My_site/index.htm", with
    // the folder's name cleaned in the same way.
    EXPECT_EQ(in<QLineEdit>("EditCarpeta")->text(), shell::ProgramFolder + "Temp/tmpFolderC/My_site/index.htm");

    // Each of these fields was filled by a picker above, so an empty text is the work of its clear
    // button.
    for (const auto &[button, field] : {std::pair{"BorraEdi5", "EditIma"}, std::pair{"PalabraBorrar1", "editArquivos"},
                                        std::pair{"SpeedButton30", "editMP4"}, std::pair{"BorraEdi7", "EditCarpeta"}}) {
        click(button);
        EXPECT_EQ(in<QLineEdit>(field)->text(), QString()) << button;
    }
    // Checked last, so it covers every pick and clear in this test.
    EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList());
}

} // namespace
