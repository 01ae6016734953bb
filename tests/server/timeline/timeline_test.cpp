// The timeline editor's handlers, its project save and the site it publishes.
#include "../comentarios/server_page_fixture.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "server/timeline/timeline_editor.h"
#include "server/timeline/timeline_page.h"
#include "shell/statement_frame.h"
#include "support/stored_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

using servertest::readLines;
using servertest::readText;
namespace tl = server::timeline;

// Drives the timeline editor through its named controls and handlers and checks what follows:
// dependent controls, the saved project, the generated display script and the published site.
// Tests begin with newActivity, which gives them the editor held in m_editor, and those that
// publish call useUsersFolder first. The helpers pair a change of a control with the handler that
// reacts to it, so a test sees the settled state. Script checks call DisplayScript directly on the
// open editor, while site checks read the files back from the folder that publish returns. That
// path ends in a slash, so file names are appended to it as they are.
class TimelineTest : public servertest::ServerPageFixture
{
protected:
    QSpinBox *spin(const char *name) const { return field<QSpinBox>(name); }
    int value(const char *name) const { return spin(name)->value(); }
    // Selects a unit by list position and then runs the matching handler by hand, so the result
    // does not rest on how the combo's signals are connected. Item 0 means no band. Any name other
    // than ComboBox8 runs the handler of ComboBox9, so pass just those two.
    void chooseBand(const char *combo, int item)
    {
        field<QComboBox>(combo)->setCurrentIndex(item);
        if (QLatin1String(combo) == QLatin1String("ComboBox8"))
            tl::ComboBox8Change(*m_editor);
        else
            tl::ComboBox9Change(*m_editor);
    }
    // Types a band height and runs its handler, which rebalances the other bands. The last branch
    // takes every name but UpDown23 and UpDown24, so a mistyped name that still finds a spin box
    // would run UpDown25Change.
    void setHeight(const char *name, int height)
    {
        spin(name)->setValue(height);
        if (QLatin1String(name) == QLatin1String("UpDown23"))
            tl::UpDown23Change(*m_editor);
        else if (QLatin1String(name) == QLatin1String("UpDown24"))
            tl::UpDown24Change(*m_editor);
        else
            tl::UpDown25Change(*m_editor);
    }
    // A Qt click does nothing on a disabled box, unlike setChecked, so a test must first bring
    // about the state that enables the box.
    void click(const char *name)
    {
        field<QCheckBox>(name)->click();
    }
    // Finds the site's data folder by the shape of its name, an underscore and 32 lowercase hex
    // digits at the end, because the suffix is not known beforehand. With no match, value(0) gives
    // an empty string, which callers have to check before building paths. The site path must end
    // in a slash.
    QString dataFolder(const QString &site) const
    {
        return QDir(site + QStringLiteral("plexonWorkFiles"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .filter(QRegularExpression(QStringLiteral("_[0-9a-f]{32}$")))
            .value(0);
    }
};

// Works through a table of height changes, each starting from two bands at 70 and 30, and then
// goes back from three bands to one. The sum of 100 counts visible bands alone; a hidden band
// keeps a resting height of 10 outside it.
TEST_F(TimelineTest, BandHeightsOfTheVisibleBandsAddUpToAHundred)
{
    const struct
    {
        const char *what;
        int third;                   // 0: two bands, else the third band's unit item
        const char *changed;         // the height typed, or null
        int typed;
        int first, second, thirdHeight;
    } cases[] = {
        {"a third band of 10 takes from the first", 6, nullptr, 0, 60, 30, 10},
        {"95 in the first clamps the second to 10, which sets the first back", 0, "UpDown23", 95,
         90, 10, 10},
        {"the second band's height sets the first", 0, "UpDown24", 45, 55, 45, 10},
        {"with three bands the larger of the other two gives way", 6, "UpDown25", 20, 50, 30, 20},
    };
    // Traces of the rows: adding a third band turns 70/30 into 60/30/10. Typing 95 would leave 5
    // for the second band, so that one becomes 10 and the first 90. Typing 45 in the second leaves
    // 55 for the first. Typing 20 in the third of 60/30/10 takes the extra 10 from the first, the
    // larger, giving 50/30/20.
    for (const auto &c : cases) {
        // A new editor for every row keeps the heights and bands of the row before out of this
        // one.
        newActivity("TIMELINE");
        chooseBand("ComboBox8", 4);
        EXPECT_TRUE(field<QSpinBox>("UpDown23")->isEnabled()) << c.what;
        setHeight("UpDown23", 70);
        // Checks the common starting point, so a failure here is told apart from one caused by the
        // row's own change.
        EXPECT_EQ(value("UpDown24"), 30) << c.what;
        if (c.third)
            chooseBand("ComboBox9", c.third);
        if (c.changed)
            setHeight(c.changed, c.typed);
        EXPECT_EQ(value("UpDown23"), c.first) << c.what;
        EXPECT_EQ(value("UpDown24"), c.second) << c.what;
        // In the rows with two bands this is the hidden third band's resting 10, not a share of
        // the hundred: 90 and 10 already make it up.
        EXPECT_EQ(value("UpDown25"), c.thirdHeight) << c.what;
    }
    // One band again: the others reset to 10 and every control of bands two and three hides.
    chooseBand("ComboBox8", 0);
    // The last row left 50/30/20, so this shows the first band taking back the whole height when
    // the second is removed, not merely a start value.
    EXPECT_EQ(value("UpDown23"), 100);
    EXPECT_FALSE(field<QSpinBox>("UpDown23")->isEnabled()) << "a single band's height is fixed";
    EXPECT_EQ(value("UpDown24"), 10);
    EXPECT_EQ(value("UpDown25"), 10);
    // Removing band two also clears the choice for band three, which cannot stand without it.
    EXPECT_EQ(field<QComboBox>("ComboBox9")->currentIndex(), 0);
    // isHidden asks about the widget itself, whereas isVisible would also be false whenever the
    // editor's window is not on screen.
    for (const char *hidden : {"ComboBox9", "UpDown24", "UpDown26", "cBand2", "aspe3", "high3"})
        EXPECT_TRUE(m_editor->find<QWidget>(QString::fromLatin1(hidden))->isHidden()) << hidden;
}

// Follows the chain of dependent controls: Iniciar enables the start year and the box for the end
// limit, and that box enables the end year. Switching Iniciar off undoes the chain from the top.
TEST_F(TimelineTest, AnEndLimitNeedsAStartAndMinimumsOnlyRise)
{
    newActivity("TIMELINE");
    EXPECT_FALSE(spin("UpDown6")->isEnabled());
    EXPECT_FALSE(field<QCheckBox>("PanelIntentosRematar")->isEnabled());
    click("Iniciar");
    click("PanelIntentosRematar");
    EXPECT_TRUE(spin("UpDown12")->isEnabled());
    // Set below the coming start year on purpose, so that the handler has a value to push up: 1850
    // becomes 1900 along with the minimum.
    spin("UpDown12")->setValue(1850);
    spin("UpDown6")->setValue(1900);
    tl::UpDown6Change(*m_editor);
    EXPECT_EQ(value("UpDown12"), 1900);
    EXPECT_EQ(spin("UpDown12")->minimum(), 1900);
    // Lowering the start to 1800 leaves the end's minimum at 1900. The handler raises that bound
    // but does not bring it down again.
    spin("UpDown6")->setValue(1800);
    tl::UpDown6Change(*m_editor);
    EXPECT_EQ(spin("UpDown12")->minimum(), 1900);
    // This second click unchecks Iniciar, which must also uncheck the end limit and not just grey
    // it out.
    click("Iniciar");
    EXPECT_FALSE(field<QCheckBox>("PanelIntentosRematar")->isChecked());
    EXPECT_FALSE(spin("UpDown12")->isEnabled());
}

// Fills the editor with values of many kinds, saves, closes, reopens and compares the stored
// values by name. The background needs its own check, because reopening points it at the unpacked
// copy of the picture.
TEST_F(TimelineTest, ASavedProjectReopensUnchangedWithBothStatementsAndTheBackground)
{
    newActivity("TIMELINE");
    useUsersFolder();
    const QString sky = outside(QStringLiteral("sky.png"));
    QImage(8, 8, QImage::Format_RGB32).save(sky);
    setText("FondoPaxina", sky);
    // The #, braces, @ and % here, and the ?, & and = in the address below, have to come back
    // character for character, as the comparison after reopening is exact.
    setText("Tit", QStringLiteral("Historia #1 {x} @ 50%"));
    setText("Edit35", QStringLiteral("https://example.org/wiki?a=1&b=2"));
    chooseBand("ComboBox8", 4);
    setHeight("UpDown23", 70);
    field<QCheckBox>("PanelAutor")->setChecked(true);
    field<QCheckBox>("LPublic")->setChecked(false);
    click("Iniciar");
    spin("UpDown6")->setValue(-500);
    field<formkit::SpeedButton>("Text_degradadoNon")->click();
    // The two statements live in frames of different types, so each lookup needs its own type as
    // well as its own name.
    m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
        ->RichEnunciado->setPlainText(QStringLiteral("Liña do tempo da clase"));
    m_editor->find<shell::TKMemoFr2>(QStringLiteral("KMemoFrame2"))
        ->RichEnunciado->setPlainText(QStringLiteral("Engade o teu evento"));
    // Taken after the last edit and before saving, so it is exactly the state that the file has to
    // bring back.
    const auto before = testsupport::storedValues(*m_editor);
    const QString path = outside(QStringLiteral("historia.plx"));
    {
        // The answer for the file dialog has to be in place before the save that asks for it. The
        // block ends the script's life before the project is opened under a new one.
        testsupport::DialogScript script;
        script->answerFile(path, QStringLiteral("Gravar"));
        tl::SaveProjectMedia(*m_editor, QString());
    }
    // Without closing, the comparison could read the values still held by the old editor instead
    // of those loaded from the file.
    closeEditor();
    {
        testsupport::DialogScript script;
        project::OpenProject(path);
    }
    // Stops the test if no editor was opened, since everything after this dereferences it.
    ASSERT_TRUE(m_editor);
    auto after = testsupport::storedValues(*m_editor);
    const QString unpack = m_program.file(QStringLiteral("Temp/historia/"));
    // The file name historia.plx gives the folder Temp/historia/, and the picture sits in its
    // imaTime folder under its own name, no longer at the path chosen before saving.
    EXPECT_EQ(after[QStringLiteral("FondoPaxina")], unpack + QStringLiteral("imaTime/sky.png"));
    // Runs over the names stored before saving, so a value that shows up only after reopening is
    // not compared.
    for (const auto &[name, stored] : before) {
        if (name == QLatin1String("FondoPaxina") || name == QLatin1String("DirectorioUsuarios"))
            continue;
        EXPECT_EQ(after[name], stored) << name.toStdString();
    }
    EXPECT_EQ(m_editor->find<shell::TKMemoFr2>(QStringLiteral("KMemoFrame2"))
                  ->RichEnunciado->toPlainText(),
              QStringLiteral("Engade o teu evento"));
    // Checks states that follow from the loaded values: the second band shows its height control
    // and the start year can be edited, as if the user had just made those choices.
    EXPECT_FALSE(spin("UpDown24")->isHidden());
    EXPECT_TRUE(spin("UpDown6")->isEnabled());
}

// Compares the script of a plain one-band timeline with that of three bands with a date, a start
// limit and a translated label. A check on the list matches a whole line, indentation included; a
// check on the joined text finds a fragment anywhere.
TEST_F(TimelineTest, TheDisplayScriptWritesTheBandsDatesAndLimits)
{
    newActivity("TIMELINE");
    QStringList one = tl::DisplayScript(*m_editor);
    // Counts the lines that close a band's description, so one such line means one band.
    EXPECT_EQ(one.count(QStringLiteral("      })")), 1);
    EXPECT_FALSE(one.join(QLatin1Char('\n')).contains(QStringLiteral("syncWith")));
    // No date of the author's: the bands open on the events once they are loaded.
    EXPECT_TRUE(one.contains(QStringLiteral("   var d = new Date();")));
    // The order inside this line matters: the events are loaded first, because showEvents looks
    // for dates among them.
    EXPECT_TRUE(one.join(QLatin1Char('\n'))
                    .contains(QStringLiteral(
                        "eventSource.loadXML(xml, url); showEvents(eventSource, xml);")));
    EXPECT_TRUE(one.join(QLatin1Char('\n')).contains(QStringLiteral("getEarliestDate")));
    chooseBand("ComboBox8", 4);
    chooseBand("ComboBox9", 7);
    click("PosiIni");
    // Single digits show the padding. Year 7, month 3, day 9, hour 5, minute 4 and second 3 become
    // 0007-03-09T05:04:03, since ISO 8601 wants four digits for the year and two for the other
    // parts.
    for (const auto &[name, v] : {std::pair{"UpDown18", 7}, std::pair{"UpDown19", 3},
                                  std::pair{"UpDown20", 9}, std::pair{"UpDown15", 5},
                                  std::pair{"UpDown16", 4}, std::pair{"UpDown17", 3}})
        spin(name)->setValue(v);
    click("Iniciar");
    spin("UpDown6")->setValue(1990);
    spin("UpDown8")->setValue(15);
    // Holds two things that would break a script string inside a page: a double quote, which would
    // end the string, and a closing script tag, which would end the script. The expected line
    // below has a backslash before each quote and before the slash of the tag.
    setText("Edit34", QStringLiteral("Fala \"disto\" </script>"));
    const QStringList three = tl::DisplayScript(*m_editor);
    const QString joined = three.join(QLatin1Char('\n'));
    EXPECT_TRUE(three.contains(QStringLiteral(
        "   var d = Timeline.DateTime.parseIso8601DateTime(\"0007-03-09T05:04:03+01:00\");")));
    // Bands are numbered from 0 and linked in a chain, the second following the first and the
    // third following the second, so scrolling is passed along.
    EXPECT_TRUE(three.contains(QStringLiteral("   bandInfos[1].syncWith = 0;")));
    EXPECT_TRUE(three.contains(QStringLiteral("   bandInfos[2].syncWith = 1;")));
    EXPECT_TRUE(three.contains(QStringLiteral("         intervalUnit:   Timeline.DateTime.DECADE,")));
    // JavaScript counts months from 0, so the 0 is January. The test sets the year and the day and
    // leaves the month at its start value.
    EXPECT_TRUE(three.contains(QStringLiteral("   tl.timeline_start = new Date(Date.UTC(1990,0,15));")));
    // A start limit alone must not bring an end limit with it.
    EXPECT_FALSE(joined.contains(QStringLiteral("timeline_stop")));
    // The author's date holds, but for the event a pupil has just saved.
    EXPECT_FALSE(joined.contains(QStringLiteral("getEarliestDate")));
    EXPECT_TRUE(joined.contains(QStringLiteral("source.getEvent(saved)")));
    // Galician: the label line with the editor's text as a script string.
    EXPECT_TRUE(three.contains(QStringLiteral(
        "Timeline.strings[\"gz\"] = {wikiLinkLabel:  \"Fala \\\"disto\\\" <\\/script>\"};")));
    EXPECT_FALSE(joined.contains(QStringLiteral("plexonWorkFiles")));
}

// The unit and layout lists show words of the interface language, through a change of language
// too, while the project and the widget keep the values.
TEST_F(TimelineTest, TheBandListsShowWordsAndTheWidgetGetsTheValues)
{
    // The letter U gives Romanian words, and I, further down, gives English ones.
    shell::ChooseLanguage(QStringLiteral("U"));
    newActivity("TIMELINE");
    EXPECT_EQ(field<QComboBox>("ComboBox7")->currentText(), QStringLiteral("An"));
    EXPECT_EQ(field<QComboBox>("aspe1")->currentText(), QStringLiteral("Original"));
    EXPECT_EQ(field<QComboBox>("ComboBox8")->itemText(0), QStringLiteral("--------------------------------"));
    // ChooseValue looks for the stored value, not the word shown, so the same call works in any
    // interface language.
    ASSERT_TRUE(formkit::ChooseValue(*field<QComboBox>("ComboBox7"), QStringLiteral("DECADE")));
    ASSERT_TRUE(formkit::ChooseValue(*field<QComboBox>("aspe1"), QStringLiteral("detailed")));
    EXPECT_EQ(field<QComboBox>("ComboBox7")->currentText(), QStringLiteral("Deceniu"));
    // Changes the language with the editor open: the words are replaced while the selections made
    // above stay on DECADE and detailed.
    shell::ChooseLanguage(QStringLiteral("I"));
    EXPECT_EQ(field<QComboBox>("ComboBox7")->currentText(), QStringLiteral("Decade"));
    EXPECT_EQ(field<QComboBox>("aspe1")->currentText(), QStringLiteral("Detailed"));
    // Reads an item of a list that the test has not touched, so the translation must reach
    // unselected entries too.
    EXPECT_EQ(field<QComboBox>("ComboBox9")->itemText(8), QStringLiteral("Century"));
    const QStringList script = tl::DisplayScript(*m_editor);
    EXPECT_TRUE(script.contains(QStringLiteral("         intervalUnit:   Timeline.DateTime.DECADE,")));
    EXPECT_TRUE(script.contains(QStringLiteral("         layout:         \"detailed\",")));
}

// Publishes one site and checks the lines found by position, the data folder, the patched widget
// files, the texts for the default Galician interface and the syntax of every PHP file. It then
// publishes again under the same name and refuses.
TEST_F(TimelineTest, ThePublishedSiteHoldsItsFilesAndTheLinesOtherProgramsRead)
{
    newActivity("TIMELINE");
    useUsersFolder();
    field<formkit::RadioGroup>("RadioGroup1")->setItemIndex(0);
    spin("upDown3")->setValue(800);
    field<QCheckBox>("PanelAutor")->setChecked(true);
    const QString site = publish("TIMELINE", QStringLiteral("Hist"));
    const QString data = dataFolder(site);
    // An assertion, because the paths below are built from this name and an empty one would make
    // the later failures misleading.
    ASSERT_TRUE(data.startsWith(QStringLiteral("Hist_"))) << data.toStdString();
    const QStringList index = readLines(site + QStringLiteral("index.php"));
    // The marker must be the third line exactly, counting from 0, so adding a line above it in the
    // page breaks this. A file that is too short gives an empty string here and fails without a
    // crash.
    EXPECT_EQ(index.value(2), QStringLiteral("//TIMELINE"));
    EXPECT_TRUE(index.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("height: 300px; width:800px; border: 1px solid #aaa")));
    EXPECT_TRUE(index.join(QLatin1Char('\n')).contains(QStringLiteral("_lib.php")));
    const QStringList para = readLines(site + QStringLiteral("php/para.php"));
    EXPECT_EQ(para.value(2), QStringLiteral("//TIMELINE-para php"));
    EXPECT_EQ(para.value(6), QStringLiteral("define(\"profUname\",\"\");"));
    // The value aula is the folder name of the users site, the same one that holds aula_slogin.php
    // further down.
    EXPECT_EQ(para.value(7), QStringLiteral("define (\"uName\",\"aula\");"));
    EXPECT_EQ(readLines(site + QStringLiteral("php/cfg.php")).value(2),
              QStringLiteral("//TIMELINE-dummy php"));
    const QString work = site + QStringLiteral("plexonWorkFiles/") + data + QLatin1Char('/');
    // The events file bears the name of its folder, hex suffix included, so the two have to be
    // renamed together.
    EXPECT_TRUE(servertest::wellFormedXml(work + data + QStringLiteral(".xml")));
    for (const char *file : {"index.php", "img/original/index.php", "img/thumbs/index.php",
                             "images/red-circle.png", ".htaccess"})
        EXPECT_TRUE(QFileInfo::exists(work + QString::fromLatin1(file))) << file;
    EXPECT_TRUE(readText(work + QStringLiteral(".htaccess")).contains(QStringLiteral("(txt)")));
    // The widget's copy, patched: the link's address and the author under the text.
    const QString bundle = readText(site + QStringLiteral("timeline/timeline_js/timeline-bundle.js"));
    EXPECT_TRUE(bundle.contains(QStringLiteral("\nvar B=\"\";\n")));
    // The author is whatever stands before the first underscore of the event's id: an id of ana_12
    // would show ana. The ids must therefore keep the user name in front.
    EXPECT_TRUE(bundle.contains(
        QStringLiteral("A.innerHTML=this._description+\"<br>\"+this._id.split(\"_\")[0];")));
    // The widget names Galician gz while the grid's file uses gl, so one code cannot serve for
    // both.
    EXPECT_TRUE(readText(site + QStringLiteral("timeline/timeline_js/timeline-api.js"))
                    .contains(QStringLiteral("var desiredLocales = [ \"gz\" ], defaultServerLocale "
                                             "= \"gz\", forceLocale = \"gz\";")));
    EXPECT_EQ(readText(site + QStringLiteral("js/grid.locale.js")),
              readText(m_program.file(QStringLiteral("Arquivos/jqGrid/i18n/grid.locale-gl.js"))));
    // The address begins with aula/ although the page itself lies in aula, so it resolves for a
    // page served from the site's top folder.
    EXPECT_TRUE(readText(site + QStringLiteral("aula/aula_slogin.php"))
                    .contains(QStringLiteral("href=\"aula/css/plexonLogin.css\"")));
    // The names come back relative to the site, hence the prefix before each syntax check.
    for (const QString &file : servertest::filesBelow(site)) {
        if (file.endsWith(QStringLiteral(".php"))) {
            EXPECT_EQ(servertest::phpLint(site + file), QString()) << file.toStdString();
        }
    }
    // Publishing again asks first; No keeps the site and its data.
    publish("TIMELINE", QStringLiteral("Hist"), false);
    EXPECT_EQ(m_asked.size(), 1);
    EXPECT_EQ(dataFolder(site), data);
}

// Gives the two statements different texts and fonts and checks both presence and absence, so that
// swapping them or writing both into one page fails.
TEST_F(TimelineTest, EachPageShowsItsOwnStatementInItsOwnFont)
{
    newActivity("TIMELINE");
    useUsersFolder();
    auto *statement = m_editor->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    auto *entry = m_editor->find<shell::TKMemoFr2>(QStringLiteral("KMemoFrame2"));
    statement->RichEnunciado->setPlainText(QStringLiteral("Liña do tempo da clase"));
    statement->FonteEnunciado->setText(QStringLiteral("Georgia, serif"));
    entry->RichEnunciado->setPlainText(QStringLiteral("Engade o teu evento"));
    entry->FonteEnunciado->setText(QStringLiteral("Courier New, monospace"));
    const QString site = publish("TIMELINE", QStringLiteral("Enun"));
    const QString index = readText(site + QStringLiteral("index.php"));
    EXPECT_TRUE(index.contains(QStringLiteral("Liña do tempo da clase")));
    EXPECT_FALSE(index.contains(QStringLiteral("Engade o teu evento")));
    const QString form = readText(site + QStringLiteral("php/introDatos.php"));
    EXPECT_TRUE(form.contains(QStringLiteral("Engade o teu evento")));
    EXPECT_FALSE(form.contains(QStringLiteral("Liña do tempo da clase")));
    const QString css = readText(site + QStringLiteral("css/plexonTimeLine.css"));
    // Cuts one rule out of the stylesheet, from the selector up to its closing brace. Both fonts
    // are in the same file, so searching the whole of it would not show which statement got which.
    // The selector must be followed directly by the brace; if it is not found, the empty result
    // makes the check fail.
    const auto rule = [&css](const QString &selector) {
        const qsizetype at = css.indexOf(selector + QLatin1Char('{'));
        return at < 0 ? QString() : css.mid(at, css.indexOf(QLatin1Char('}'), at) - at);
    };
    EXPECT_TRUE(rule(QStringLiteral("#cabeceira p")).contains(QStringLiteral("Georgia, serif")))
        << css.toStdString();
    EXPECT_TRUE(rule(QStringLiteral("#texto_form p")).contains(QStringLiteral("Courier New")))
        << css.toStdString();
}

// Publishes once per language, because the widget and the grid have different sets of
// translations. Brazilian Portuguese uses pt in the widget but its own grid file, Basque has eu in
// the widget and the Spanish grid, and French has a grid file while the widget's line stays
// English.
TEST_F(TimelineTest, TheLanguageChoosesTheWidgetLocaleAndTheGridTexts)
{
    const struct
    {
        const char *letter;
        const char *apiLine; // null: the line stays as copied
        const char *grid;
    } cases[] = {
        {"F", nullptr, "grid.locale-fr.js"},
        {"L", nullptr, "grid.locale-en.js"},
        {"P", "var desiredLocales = [ \"pt\" ], defaultServerLocale = \"pt\", forceLocale =\"pt\";",
         "grid.locale-pt.js"},
        {"B", "var desiredLocales = [ \"pt\" ], defaultServerLocale = \"pt\", forceLocale =\"pt\";",
         "grid.locale-pt-br.js"},
        {"E", "var desiredLocales = [ \"eu\" ], defaultServerLocale = \"eu\", forceLocale = \"eu\";",
         "grid.locale-es.js"},
    };
    for (const auto &c : cases) {
        // The language is set before the editor is created, so the new activity starts in it.
        shell::SelectLanguage(QString::fromLatin1(c.letter));
        newActivity("TIMELINE");
        useUsersFolder();
        // The letter in the name, as in LF or LP, gives every language its own folder, so no
        // publication meets an existing site.
        const QString site = publish("TIMELINE", QStringLiteral("L") + QString::fromLatin1(c.letter));
        const QString api = readText(site + QStringLiteral("timeline/timeline_js/timeline-api.js"));
        EXPECT_TRUE(api.contains(QString::fromLatin1(
            c.apiLine ? c.apiLine
                      : "var desiredLocales = [ \"en\" ], defaultServerLocale = \"en\", forceLocale = null;")))
            << c.letter;
        EXPECT_EQ(readText(site + QStringLiteral("js/grid.locale.js")),
                  readText(m_program.file(QStringLiteral("Arquivos/jqGrid/i18n/") +
                                          QString::fromLatin1(c.grid))))
            << c.letter;
        // The label line goes with the patched locale: it is expected exactly when the widget's
        // line was changed, and must be missing for the rows with null.
        EXPECT_EQ(readText(site + QStringLiteral("js/plexonTimeLine.js")).contains(QStringLiteral("wikiLinkLabel")),
                  c.apiLine != nullptr)
            << c.letter;
    }
}

// Switches options off and checks that the published pages and stylesheets follow, with the login
// removed, the full-screen parts gone and the corners square.
TEST_F(TimelineTest, APublicTimelineHasNoLoginAndItsStylesFollowTheEditor)
{
    newActivity("TIMELINE");
    useUsersFolder();
    field<QCheckBox>("LPublic")->setChecked(true);
    field<QCheckBox>("chkPantaComple")->setChecked(false);
    field<QCheckBox>("ponDiscute")->setChecked(false);
    field<QCheckBox>("ponData")->setChecked(false);
    field<formkit::SpeedButton>("esquinaRecta")->click();
    const QString site = publish("TIMELINE", QStringLiteral("Pub"));
    const QString index = readText(site + QStringLiteral("index.php"));
    EXPECT_FALSE(index.contains(QStringLiteral("session_start")));
    // It asks for no login, yet loads the login library, which forgets removed users.
    EXPECT_TRUE(index.contains(QStringLiteral("$slogin_noauthpage = 1;")));
    EXPECT_FALSE(index.contains(QStringLiteral("divFull")));
    EXPECT_FALSE(index.contains(QStringLiteral("ButFull")));
    const QString css = readText(site + QStringLiteral("css/plexonTimeLine.css"));
    // The link and the date in the bubble are hidden by style, not left out of the widget. With
    // visibility:hidden they still take up their space.
    EXPECT_TRUE(css.contains(QStringLiteral(".timeline-event-bubble-wiki{visibility:hidden;}")));
    EXPECT_TRUE(css.contains(QStringLiteral(".timeline-event-bubble-time{visibility:hidden;}")));
    EXPECT_TRUE(css.contains(QStringLiteral("padding-top:31px;")));
    EXPECT_TRUE(css.contains(QStringLiteral("border-radius:0px;")));
    const QString bundle =
        readText(site + QStringLiteral("timeline/timeline_js/timeline-bundle.css"));
    // The test sets neither colour, so both gradients come from the editor's start values and are
    // written into the widget's own stylesheet, not the page's.
    EXPECT_TRUE(bundle.contains(QStringLiteral(
        "background:radial-gradient(ellipse at center,#E5E5E5 0%,#FFFFFF 100%);")));
    EXPECT_TRUE(bundle.contains(QStringLiteral(
        "background-image: linear-gradient(to bottom, #E5E5E5 0%, #FFFFFF 100%);")));
    EXPECT_FALSE(QFileInfo::exists(site + QStringLiteral("css/fonts")));
}

} // namespace
