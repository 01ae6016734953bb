// The Web 2.0 editor and its page: the settings file's two defaults, the embed
// code written and kept exactly as pasted, the statement sound's script and
// library only where there is a sound, the stylesheet's rules, clearing the
// code, and a page with nothing embedded refused.

#include "formkit/widgets.h"
#include "pagekit/page_head.h"
#include "pages/web2/web2_editor.h"
#include "shell/field_caption.h"
#include "shell/settings.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QDirIterator>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using testsupport::Ask;
using testsupport::readAll;
using testsupport::scriptedDialogs;

// The text mixes double quotes, an entity, the characters # } @ and %{, a non-ASCII letter, two
// line breaks and a line that starts with spaces. Tests compare the page and the reopened editor
// with this same string, so trimming, escaping or re-encoding any of it makes them fail.
const QString Embed = QStringLiteral("<iframe src=\"embed.htm\" width=\"400\" height=\"300\"></iframe>\n"
                                     "<div data-x=\"a#b}c@d%{\">caf\u00e9 &amp; more</div>\n"
                                     "  <p>last line</p>");

class Web2Test : public testsupport::EditorFixture
{
protected:
    Web2Test()
        : EditorFixture(QStringLiteral("MWEB2"))
    {}
    void SetUp() override
    {
        // This override replaces the base set-up, which therefore runs only through this call.
        EditorFixture::SetUp();
        m_site = outside(QStringLiteral("site"));
        QDir().mkpath(m_site);
    }
    QPlainTextEdit *code() { return part<QPlainTextEdit>("Memo2"); }
    // The result of GeneratePages() goes back unchecked, because one test expects a refusal. Tests
    // that need the page assert on it.
    bool publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_site);
        setText("Iniciais", name);
        // The yes is scripted only when the page's folder is already there, as when "first" is
        // published a second time. A name used for the first time gets no answer prepared.
        if (QFileInfo::exists(m_site + "/" + name))
            scriptedDialogs().answerYes();
        return pages::web2::GeneratePages(*m_editor, shell::PublishMode::Folder);
    }
    QString page(const QString &name) { return QString::fromUtf8(readAll(m_site + "/" + name + "/" + name + ".htm")); }
    QString css(const QString &name)
    {
        return QString::fromUtf8(readAll(m_site + "/" + name + "/" + name + "_resources/css/plexonW2.css"));
    }
    // The keys are paths relative to the page's folder and the values are whole contents, so one
    // == between two maps compares both the set of files and their bytes. The map sorts its keys,
    // so the order in which the iterator visits the files has no effect.
    std::map<QString, QByteArray> files(const QString &name)
    {
        std::map<QString, QByteArray> all;
        const QString root = m_site + "/" + name + "/";
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // root ends in a slash, so cutting its length leaves keys such as "first.htm" with no
            // leading slash.
            all[path.mid(root.size())] = readAll(path);
        }
        return all;
    }
    QString m_site;
};

TEST_F(Web2Test, TheSettingsFileGivesThePageColourAndTheStatementAlignment)
{
    // The filler lines put the three colour parts at indexes 4 to 6 and the alignment at index 19.
    // The file has to be written before newEditor(), since the expectations read the editor made
    // after it.
    QStringList lines;
    for (int k = 0; k < 30; ++k)
        lines << QStringLiteral("line %1").arg(k);
    lines[4] = QStringLiteral("FondoR=10");
    lines[5] = QStringLiteral("FondoG=20");
    lines[6] = QStringLiteral("FondoB=30");
    lines[19] = QStringLiteral("Aline: 2");
    ASSERT_TRUE(testsupport::writeFile(shell::SettingsFilePath(), lines.join('\n').toUtf8() + '\n'));
    newEditor();
    EXPECT_EQ(part<formkit::RadioGroup>("AlineaEnunciado")->itemIndex(), 2);
    EXPECT_EQ(text("EditTitulo"), QString());
    EXPECT_EQ(text("EditAutor"), QString());
    EXPECT_EQ(part<formkit::DirectoryEdit>("DirectorioGardar")->text(), QString());
    code()->setPlainText(QStringLiteral("<b>x</b>"));
    ASSERT_TRUE(publish(QStringLiteral("colours")));
    const QString sheet = css(QStringLiteral("colours"));
    // 10, 20 and 30 are 0A, 14 and 1E in hexadecimal, hence #0A141E.
    EXPECT_TRUE(sheet.contains("#plexonMain{ font-family:Verdana, Geneva, sans-serif;background-color:#0A141E; "
                               "padding: 5px; position: relative;}"))
        << qPrintable(sheet);
    // Alignment 2, seen above as radio item 2, comes out in the stylesheet as right.
    EXPECT_TRUE(sheet.contains("\ntext-align: right;\n"));

    // A short file leaves the design defaults.
    ASSERT_TRUE(testsupport::writeFile(shell::SettingsFilePath(), "a\nb\nc\nd\nFondoR=10\n"));
    // FondoR=10 stands at index 4 as before, but the file ends there. The colour stays 0 as a
    // whole; the red part is not taken on its own.
    newEditor();
    EXPECT_EQ(part<formkit::RadioGroup>("AlineaEnunciado")->itemIndex(), 0);
    EXPECT_EQ(part<formkit::ColorButton>("FondoMostra")->buttonColor(), 0);
}

TEST_F(Web2Test, TheEmbedCodeStandsAsPastedAndOnlyASoundBringsJQuery)
{
    code()->setPlainText(Embed);
    setText("EditTitulo", QStringLiteral("Maps & \"more\""));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Look at the map"));
    ASSERT_TRUE(publish(QStringLiteral("plain")));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    const QString html = page(QStringLiteral("plain"));
    // The code stands between its two line breaks unescaped, while the title checked next has its
    // & and quotes turned into entities.
    EXPECT_TRUE(html.contains("<div id=\"plexonAct\">\n" + Embed + "\n</div>\n")) << qPrintable(html);
    EXPECT_TRUE(html.contains("<title>Maps &amp; &quot;more&quot;</title>"));
    // No script but the one that names the pasted frames left without a title.
    EXPECT_EQ(html.count("<script"), 1);
    EXPECT_TRUE(html.contains(pagekit::UntitledFramesScriptElement()));
    EXPECT_FALSE(html.contains("<audio"));
    EXPECT_FALSE(html.contains("plexonAutor"));
    // Without a sound the library folder is not made at all, rather than left empty.
    EXPECT_FALSE(QFileInfo::exists(m_site + "/plain/plexonFiles"));
    const QString sheet = css(QStringLiteral("plain"));
    EXPECT_FALSE(sheet.contains("cursor:pointer;"));
    EXPECT_FALSE(sheet.contains("plexonAutor"));
    EXPECT_FALSE(sheet.contains("normalize"));
    EXPECT_TRUE(sheet.contains("#plexonAct{text-align: center;}"));

    // Only an Ogg sound: one source, and the library the script needs.
    setText("enunciadoOgg", file("voice.ogg"));
    // The separator is switched on while the author stays blank. That alone brings the plexonAutor
    // block, with an empty paragraph, and its stylesheet rule; the page before had neither
    // separator nor author, and neither of the two.
    check("CheckSeparaAutor", true);
    ASSERT_TRUE(publish(QStringLiteral("sound")));
    const QString withSound = page(QStringLiteral("sound"));
    // The source address is relative to the page's own folder, and the file copied there is
    // checked further down.
    EXPECT_TRUE(withSound.contains("<audio id=\"audioEnu\">\n<source src=\"sound_resources/media/voice.ogg\" "
                                   "type=\"audio/ogg\">\n</audio>\n"))
        << qPrintable(withSound);
    EXPECT_TRUE(withSound.contains("src=\"plexonFiles/js/jquery.js\""));
    EXPECT_TRUE(withSound.contains("if (sound.paused || sound.ended) { sound.play(); } else { sound.pause(); }"));
    EXPECT_TRUE(withSound.contains("<div id=\"plexonAutor\"><p></p></div>\n</div>\n</body></html>"));
    EXPECT_TRUE(QFileInfo(m_site + "/sound/plexonFiles/js/jquery.js").isFile());
    EXPECT_TRUE(QFileInfo(m_site + "/sound/sound_resources/media/voice.ogg").isFile());
    const QString soundSheet = css(QStringLiteral("sound"));
    EXPECT_TRUE(soundSheet.contains("\ncursor:pointer;\n}"));
    EXPECT_TRUE(soundSheet.contains(
        "#plexonAutor{padding-left:5px; clear:both; font-size: 10px; border-top:thin; border-top-style:solid;}"));
}

TEST_F(Web2Test, ASavedPageComesBackWithItsCodeAndPublishesTheSameFiles)
{
    code()->setPlainText(Embed);
    setText("EditAutor", QStringLiteral("Ana"));
    check("PanelCheckSepara", true);
    ASSERT_TRUE(publish(QStringLiteral("first")));
    // The contents are kept before saving and reopening. The second publication has to use the
    // same name, because the name is part of the file names and of the addresses inside the page.
    const auto before = files(QStringLiteral("first"));

    const QString path = outside(QStringLiteral("web.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::web2::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(path));
    EXPECT_EQ(code()->toPlainText(), Embed);
    ASSERT_TRUE(publish(QStringLiteral("first")));
    EXPECT_EQ(files(QStringLiteral("first")), before);
}

TEST_F(Web2Test, ClearingTheCodeAsksFirstAndAnEmptyPageIsRefused)
{
    code()->setPlainText(Embed);
    // The flag starts at 1 so that a drop to 0 can be seen. Answering no must leave both the text
    // and the flag alone; answering yes clears the text and sets the flag to 0.
    shell::ProjectSaved = 1;
    scriptedDialogs().answerNo();
    click("PalabraBorrar");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{shell::UiText(QStringLiteral("EliminarC1"))});
    EXPECT_EQ(code()->toPlainText(), Embed);
    EXPECT_EQ(shell::ProjectSaved, 1);
    scriptedDialogs().answerYes();
    click("PalabraBorrar");
    EXPECT_EQ(code()->toPlainText(), QString());
    EXPECT_EQ(shell::ProjectSaved, 0);

    // Spaces and a line break count as nothing embedded. The refusal comes before the page's
    // folder is made.
    code()->setPlainText(QStringLiteral("  \n "));
    EXPECT_FALSE(publish(QStringLiteral("empty")));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::EmptyFieldMessage(code())});
    EXPECT_FALSE(part<formkit::Shape>("Chivato")->isHidden());
    EXPECT_FALSE(QFileInfo::exists(m_site + "/empty"));
}

TEST_F(Web2Test, TheAuthorsChangesMarkTheProjectAndCodeDoesNot)
{
    // Text set through setPlainText() or setText() must leave the flag at 1, so that filling an
    // editor from a file does not count as a change by the author.
    shell::ProjectSaved = 1;
    code()->setPlainText(Embed);
    setText("EditAutor", QStringLiteral("set by code"));
    EXPECT_EQ(shell::ProjectSaved, 1);
    // Simulated key presses go through the widget like real typing, and Qt emits textEdited for
    // them but not for setText().
    QTest::keyClicks(part<QLineEdit>("EditAutor"), QStringLiteral("x"));
    EXPECT_EQ(shell::ProjectSaved, 0);
    // The flag goes back to 1 so that the check box is tested on its own, not through the key
    // press before it.
    shell::ProjectSaved = 1;
    part<QCheckBox>("PanelCheckSepara")->click();
    EXPECT_EQ(shell::ProjectSaved, 0);
}

} // namespace
