// The form site the designer publishes: its folder tree, its pages and
// settings files, its data store, its stylesheet and its scripts.
#include "../comentarios/server_page_fixture.h"
#include "server/formulario/formulario_design.h"
#include "server/formulario/formulario_editor.h"
#include "server/formulario/formulario_site.h"
#include "shell/statement_frame.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace {

namespace fm = server::formulario;
using fm::ControlKind;

// Each test builds a design in m_editor by writing grid rows, publishes it into the temporary
// folder and reads the generated files back. The design therefore has to be complete before
// publish() runs, and a test that changes a row afterwards publishes again to see the effect.
class FormularioSiteTest : public servertest::ServerPageFixture
{
protected:
    // Dereferences m_editor, so newActivity() must have run first. Control rows count from 1 in
    // these grids: the first paragraph is row 1.
    formkit::StringGrid &grid(ControlKind kind) const { return *fm::GridOf(*m_editor, kind); }

    // A survey: a paragraph of each kind, two inputs, a check box, a radio
    // group, a combo, a picture and a line.
    void designSurvey()
    {
        // Creates the editor that the remaining steps write to, so it comes before them.
        newActivity("FORMULARIO");
        useUsersFolder();
        for (int i = 0; i < 4; ++i)
            fm::AddControl(*m_editor, ControlKind::Paragraph);
        // For a paragraph the label column holds its kind, so rows 1 to 4 get kinds "0" to "3".
        // Kind 0 is fixed text, 1 a plain text area, 2 an editable block and 3 the rich-text
        // editor; the page and data store tests depend on this order.
        for (int i = 0; i < 4; ++i)
            grid(ControlKind::Paragraph).setCell(fm::col::label, i + 1, QString::number(i));
        // Covers two conversions at once: the tilde becomes a line break and the angle brackets
        // are escaped, giving a<br/>b &lt;i&gt; in the index.
        grid(ControlKind::Paragraph).setCell(fm::col::content, 1, QStringLiteral("a~b <i>"));
        fm::AddControl(*m_editor, ControlKind::Input);
        fm::AddControl(*m_editor, ControlKind::Input);
        // Only the second input gets an id of its own. The data store still knows it as edit2,
        // which shows that the stored name does not come from this cell.
        grid(ControlKind::Input).setCell(fm::col::htmlId, 2, QStringLiteral("age"));
        grid(ControlKind::Input).setCell(fm::col::required, 1, QStringLiteral("1"));
        fm::AddControl(*m_editor, ControlKind::Check);
        fm::AddControl(*m_editor, ControlKind::Radio);
        grid(ControlKind::Radio).setCell(fm::col::required, 1, QStringLiteral("1"));
        // A bar closes each option, the last one included, so this text gives three options,
        // radiog1_1 to radiog1_3, and no empty fourth.
        grid(ControlKind::Radio).setCell(fm::col::content, 1, QStringLiteral("1|2|3|"));
        fm::AddControl(*m_editor, ControlKind::Combo);
        // The quotes matter because the caption ends up inside attributes, where they must appear
        // as &quot; to keep the attribute from closing early.
        grid(ControlKind::Combo).setCell(fm::col::label, 1, QStringLiteral("Choose \"one\""));
        fm::AddControl(*m_editor, ControlKind::Image);
        fm::AddControl(*m_editor, ControlKind::Line);
        const QString sun = outside(QStringLiteral("sol.png"));
        // The picture must exist on disk for the publication to copy it; it arrives in the site's
        // media folder as 1sol.png.
        QImage(40, 20, QImage::Format_RGB32).save(sun);
        grid(ControlKind::Image).setCell(fm::imagecol::imageFile, 1, sun);
        setText("Tit_paxinas", QStringLiteral("Survey </title> & co"));
        // Comes last so that it covers the controls of every row added above.
        dropLiveControls(*m_editor);
    }

    // The rows alone hold the design, as in an editor never shown.
    static void dropLiveControls(formkit::Form &form)
    {
        // Removes the widgets but not the rows, so whatever is generated afterwards can come from
        // the grids alone. Deleting a null pointer does nothing, so the result of LiveControl
        // needs no check.
        fm::ShowPagePanel(form);
        for (const fm::DesignedControl &c : fm::DesignedControls(form))
            delete fm::LiveControl(form, c.name);
    }
};

TEST_F(FormularioSiteTest, APublicationLaysOutTheSiteWithItsAnswersFolderBehindAToken)
{
    designSurvey();
    publish("FORMULARIO", QStringLiteral("Encuesta 1"));
    // Built by hand because publish() returns the path with the name as typed, "Encuesta 1", while
    // the folder on disk has an underscore for the space.
    const QString site = outside(QStringLiteral("pub/Encuesta_1/"));
    ASSERT_TRUE(QFileInfo(site + QStringLiteral("index.php")).isFile()) << qPrintable(site);
    // Paths relative to the site, listed before the second publication; the loops below go through
    // this same list.
    const QStringList files = servertest::filesBelow(site);
    for (const char *file :
         {"index.php", "php/para.php", "php/cfg.php", "php/index.php", "php/introdatos.php",
          "php/introAdmin.php", "php/plexonXML.php", "php/plexonGuard.php",
          "js/plexonFormularioEdit.js", "js/plexonFormularioIndex.js", "js/plexonFormularioAdmin.js",
          "Encuesta_1_resources/css/plexonForms.css", "Encuesta_1_resources/js/plexonFormsCFG.js",
          "Encuesta_1_resources/js/plexonPosts.js", "Encuesta_1_resources/js/plexonTab.js",
          "Encuesta_1_resources/js/plexonScorm.js", "Encuesta_1_resources/media/1sol.png",
          "plexonFiles/css/normalize.css", "plexonFiles/js/jquery.js",
          "plexonFiles/js/jquery-ui.min.js", "plexonFiles/js/jquery.ui.touch-punch.min.js",
          "plexonWorkFiles/.htaccess", "plexonWorkFiles/index.php", "aula/aula_slogin.php"})
        EXPECT_TRUE(files.contains(QString::fromLatin1(file))) << file;
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("ckeditor_4_6/ckeditor.js")).isFile());
    // The sanitised name is the folder; line 3 names the type.
    EXPECT_TRUE(site.endsWith(QStringLiteral("/Encuesta_1/")));
    // Counts from zero, so 2 is the third line. value() gives an empty string for a file that is
    // too short, which fails the comparison instead of stopping the program.
    EXPECT_EQ(servertest::readLines(site + QStringLiteral("index.php")).value(2),
              QStringLiteral("<!--PlexonFormularios-->"));
    // The answers folder: the site's name and a token, named only in para.php.
    const QStringList para = servertest::readLines(site + QStringLiteral("php/para.php"));
    EXPECT_EQ(para.value(4), QStringLiteral("define(\"profUname\",\"\");"));
    EXPECT_EQ(para.value(5), QStringLiteral("define (\"uName\",\"aula\");"));
    const QRegularExpression work(
        QStringLiteral("^define\\(\"folderWork\",\"plexonWorkFiles/(Encuesta_1_[0-9a-f]{32})/\"\\);$"));
    // The first capture is the folder name alone, the site name plus 32 hexadecimal digits,
    // without the plexonWorkFiles prefix or the closing slash.
    const auto match = work.match(para.value(6));
    // Has to stop the test here: with no match the capture would be empty, and since every string
    // contains the empty string, each file checked below would report a misleading failure.
    ASSERT_TRUE(match.hasMatch()) << qPrintable(para.value(6));
    EXPECT_TRUE(files.contains(QStringLiteral("plexonWorkFiles/") + match.captured(1) +
                               QStringLiteral("/index.php")));
    for (const QString &file : files) {
        // para.php is the one file allowed to name the answers folder. The paths in the list do
        // contain the token, as the folder itself is in the site, but the check looks at the
        // contents of the files.
        if (!file.startsWith(QStringLiteral("php/para.php"))) {
            EXPECT_FALSE(servertest::readText(site + file).contains(match.captured(1))) << qPrintable(file);
        }
    }
    // The users folder's login page links css/plexonLogin.css; the copy in the site must have that
    // link rewritten to go through the aula folder.
    EXPECT_TRUE(servertest::readText(site + QStringLiteral("aula/aula_slogin.php"))
                    .contains(QStringLiteral("href=\"../aula/css/plexonLogin.css\"")));
    // Without a rich-text paragraph the site has no editor.
    grid(ControlKind::Paragraph).setCell(fm::col::label, 4, QStringLiteral("1"));
    // The same editor is published under a new name, so no folder is in the way and no question
    // needs an answer. The fourth paragraph has just gone from kind 3 to kind 1, which leaves no
    // rich-text paragraph in the design.
    const QString plain = publish("FORMULARIO", QStringLiteral("plain"));
    EXPECT_FALSE(QFileInfo::exists(plain + QStringLiteral("ckeditor_4_6")));
    EXPECT_FALSE(servertest::readText(plain + QStringLiteral("php/introdatos.php")).contains(QStringLiteral("CKEDITOR")));
    // Lints the first site, the one with the rich-text editor. phpLint() also returns an empty
    // string when PHP is not installed, so on such a machine this loop checks nothing.
    for (const QString &file : files) {
        if (file.endsWith(QStringLiteral(".php"))) {
            EXPECT_EQ(servertest::phpLint(site + file), QString()) << qPrintable(file);
        }
    }
}

// A republication asks first: No leaves the site and its answers; Yes replaces the site and
// keeps the answers where its pages find them.
TEST_F(FormularioSiteTest, RepublishingReplacesOnlyOnYes)
{
    designSurvey();
    const QString site = publish("FORMULARIO", QStringLiteral("enquisa"));
    // The folder name holds a token that cannot be known beforehand, so it is found by listing: it
    // is the one folder inside plexonWorkFiles. The path is kept to compare with after the
    // republications.
    const QString answers = QFileInfo(QDir(site + QStringLiteral("plexonWorkFiles"))
                                          .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)
                                          .value(0))
                                .filePath();
    // Stands for a pupil's saved answer; its text must survive both republications unchanged.
    testsupport::writeFile(answers + QStringLiteral("/ana.xml"), "<ana/>");
    // Marks the new design, so that finding "Second" in index.php tells whether the page was
    // rewritten.
    setText("Tit", QStringLiteral("Second"));
    publish("FORMULARIO", QStringLiteral("enquisa"), false);
    // publish() overwrites m_asked each time, so this counts the questions of the refused
    // publication alone.
    EXPECT_EQ(m_asked.size(), 1);
    EXPECT_TRUE(QFileInfo(answers + QStringLiteral("/ana.xml")).isFile());
    EXPECT_FALSE(servertest::readText(site + QStringLiteral("index.php")).contains(QStringLiteral("Second")));
    publish("FORMULARIO", QStringLiteral("enquisa"), true);
    // Reads through the path found before the replacement, so it passes only if the folder kept
    // its token as well as its contents.
    EXPECT_EQ(servertest::readText(answers + QStringLiteral("/ana.xml")), QStringLiteral("<ana/>"));
    // Exactly one folder may remain. A second one would mean that the new pages had been given a
    // fresh token, away from the old answers.
    EXPECT_EQ(QDir(site + QStringLiteral("plexonWorkFiles")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(answers).fileName()});
    EXPECT_TRUE(servertest::readText(site + QStringLiteral("index.php")).contains(QStringLiteral("Second")));
}

// What the pages write for each control, escaped for its place.
TEST_F(FormularioSiteTest, ThePagesWriteEachControlFromItsRow)
{
    designSurvey();
    const QString site = publish("FORMULARIO", QStringLiteral("s"));
    const QString index = servertest::readText(site + QStringLiteral("index.php"));
    const QString entry = servertest::readText(site + QStringLiteral("php/introdatos.php"));
    const QString admin = servertest::readText(site + QStringLiteral("php/introAdmin.php"));
    const struct
    {
        // A reference, so the table does not copy whole pages; the three strings above outlive it.
        const QString &page;
        const char *expected;
    } cases[] = {
        {index, "<title>Survey &lt;/title&gt; &amp; co</title>"},
        {index, "<div id=\"paragrafo1\">a<br/>b &lt;i&gt;</div>"},
        // A field that shows an answer keeps its caption while it holds none.
        {index, "<div id=\"paragrafo2\" data-caption=\"Text\"></div>"},
        {index, "<div id=\"edit1\" data-caption=\"Input message\"></div>"},
        // The group is named by its caption, each option by its text.
        {index, "<div id=\"dradiog1\" role=\"radiogroup\" aria-labelledby=\"lradiog1\"><label id=\"lradiog1\" for=\"radiog1_1\">"},
        {index, "<input type=\"radio\" name=\"radiog1\" id=\"radiog1_3\" value=\"radiog1_3\" "
                "aria-labelledby=\"tradiog1_3\" required/><span id=\"tradiog1_3\">"},
        {index, "<div id=\"dcombob1\" data-caption=\"Choose &quot;one&quot;\"></div>"},
        {index, "<p id=\"b_edit\" class=\"butfont butLe\""},
        {entry, "<textarea id=\"paragrafo2\" name=\"paragrafo2\""},
        {entry, "<div id=\"paragrafo3\" contentEditable=\"true\">"},
        {entry, "<div id=\"id_paragrafo4\"><textarea cols=\"80\" rows=\"20\" id=\"paragrafo4\""},
        {entry, "<option value=\"\" disabled selected>Choose &quot;one&quot;</option>"},
        {entry, "<select id=\"dcombob1\" name=\"dcombob1\" aria-label=\"Choose &quot;one&quot;\">"},
        {entry, "<script src=\"../ckeditor_4_6/ckeditor.js\"></script>"},
        {entry, "<script>CKEDITOR.replace(\"paragrafo4\", {language: \"gl\""},
        {entry, "jquery-ui.min.js\"></script>\n<script src=\"../plexonFiles/js/jquery.ui.core.min.js"},
        {entry, "<p id=\"b_close\" class=\"butfont butLe\""},
        {admin, "<?php if ($plx_reviewer) { ?>"},
        {admin, "<p id=\"d_userName\"></p>"},
        {admin, "<li id=\"buttonUpDele\">"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(c.page.contains(QString::fromUtf8(c.expected))) << c.expected;
    // The editor is expected in the site only if the test installation has it: either the copy
    // exists or there was nothing to copy.
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("ckeditor_4_6")).isDir() ||
                !QFileInfo(m_program.file(QStringLiteral("Arquivos/ckeditor_4_6"))).isDir());
    EXPECT_TRUE(index.contains(QStringLiteral("ckeditor_4_6/ckeditor.js")));
    // A private form's index holds no design and no answer.
    field<QCheckBox>("Privado")->setChecked(true);
    // A new name again, so the earlier public site stays as it was and no replacement is asked
    // about.
    const QString hidden = publish("FORMULARIO", QStringLiteral("p"));
    EXPECT_TRUE(servertest::readText(hidden + QStringLiteral("index.php"))
                    .contains(QStringLiteral("<body>\n</body></html>")));
    EXPECT_FALSE(servertest::readText(hidden + QStringLiteral("php/introdatos.php"))
                     .contains(QStringLiteral("id=\"b_close\"")));
}

// The data store is written for the design: one entry per data control, in design order.
TEST_F(FormularioSiteTest, TheDataStoreListsTheDataControlsInDesignOrder)
{
    designSurvey();
    // The order list starts with the user name at 0 and the date at 1, and the inputs follow, so 3
    // is the second input. The store must turn that into PLX_ORDER 2 with edit2 as the sort field.
    field<QSpinBox>("IndexForms")->setValue(3);
    fm::RebuildOrderList(*m_editor);
    const QString site = publish("FORMULARIO", QStringLiteral("s"));
    const QString store = servertest::readText(site + QStringLiteral("php/plexonXML.php"));
    // The first paragraph is missing because its kind, 0, takes no answer, and the picture and the
    // line are missing for the same reason. The other paragraphs carry their kind in the type: p1,
    // html2, html3.
    EXPECT_TRUE(store.contains(QStringLiteral(
        "$plx_fields = [\n    ['paragrafo2', 'p1'],\n    ['paragrafo3', 'html2'],\n"
        "    ['paragrafo4', 'html3'],\n    ['edit1', 'input'],\n    ['edit2', 'input'],\n"
        "    ['check1', 'check'],\n    ['radiog1', 'radio'],\n    ['dcombob1', 'combo'],\n];")))
        << qPrintable(store.left(2000));
    EXPECT_TRUE(store.contains(QStringLiteral("define('PLX_ORDER', 2);")));
    EXPECT_TRUE(store.contains(QStringLiteral("define('PLX_SORT_FIELD', 'edit2');")));
}

// A site generated without the editor on screen is the one generated after drawing it.
TEST_F(FormularioSiteTest, AHeadlessGenerationEqualsAShownOne)
{
    designSurvey();
    const QString headless = publish("FORMULARIO", QStringLiteral("h"));
    m_editor->resize(1400, 900);
    m_editor->show();
    // Draws the controls again from the rows, since designSurvey() deleted them; without this the
    // second publication would be as headless as the first.
    fm::RecreateDesignControls(*m_editor);
    const QString shown = publish("FORMULARIO", QStringLiteral("v"));
    // The sites need different names to stand side by side, so the resources folder is renamed in
    // the first text before comparing. para.php is left out, as it holds each site's own token.
    for (const char *file : {"index.php", "php/introdatos.php", "php/plexonXML.php"})
        EXPECT_EQ(servertest::readText(headless + QLatin1String(file))
                      .replace(QStringLiteral("h_resources"), QStringLiteral("v_resources")),
                  servertest::readText(shown + QLatin1String(file)))
            << file;
    EXPECT_EQ(servertest::readText(headless + QStringLiteral("h_resources/css/plexonForms.css")),
              servertest::readText(shown + QStringLiteral("v_resources/css/plexonForms.css")));
}

// A preview lies on the local server under a name of its time; without a users
// site nothing is deleted or written.
TEST_F(FormularioSiteTest, APreviewOpensOnTheLocalServerOnlyWithAUsersSite)
{
    shell::ServerFolder = outside(QStringLiteral("www"));
    shell::ServerHost = QStringLiteral("localhost:8080");
    // A leftover from an earlier preview. It must survive the refused preview and be gone after
    // the accepted one.
    const QString earlier = outside(QStringLiteral("www/TempPlexon/chat/index.php"));
    ASSERT_TRUE(testsupport::writeFile(earlier, "old"));
    newActivity("FORMULARIO");
    auto *browser = dynamic_cast<testsupport::RecordingBrowser *>(&formkit::browser());
    ASSERT_TRUE(browser);
    // The recorder may already hold addresses, so the checks compare with this count and not with
    // zero.
    const qsizetype before = browser->opened().size();
    // Each call has its own dialog script, so the errors returned belong to that preview alone.
    const auto preview = [this] {
        testsupport::DialogScript script;
        shell::OperationsOf(*shell::FindActivityType(QStringLiteral("FORMULARIO")))
            .generatePages(*m_editor, shell::PublishMode::Preview, false);
        return script->texts(testsupport::Ask::Error);
    };
    // No users folder has been set yet: one error is shown, the old preview stays and no browser
    // opens.
    EXPECT_EQ(preview().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(earlier));
    EXPECT_EQ(browser->opened().size(), before);

    useUsersFolder();
    // While the site is written, the designer's commands rest; they are back afterwards.
    bool restedWhileWriting = false;
    // With an interval of zero the timer fires each time the event loop turns. It can therefore
    // look at the designer in the middle of generatePages(), provided that call processes events.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // Accumulates with |=, so one sighting of the disabled panel is enough and later ticks
        // cannot undo it.
        restedWhileWriting |= !field<QWidget>("_00Formulario")->isEnabled();
    });
    probe.start(0);
    EXPECT_EQ(preview(), QStringList());
    probe.stop();
    EXPECT_TRUE(restedWhileWriting);
    EXPECT_TRUE(field<QWidget>("_00Formulario")->isEnabled());
    ASSERT_EQ(browser->opened().size(), before + 1);
    // The address must use the configured host, and the captured folder name then locates the same
    // preview on disk.
    const QRegularExpression address(QStringLiteral(
        "^http://localhost:8080/TempPlexon/(formulario_[0-9]{14})/index\\.php$"));
    const auto match = address.match(browser->opened().last().toString());
    ASSERT_TRUE(match.hasMatch()) << qPrintable(browser->opened().last().toString());
    EXPECT_TRUE(QFileInfo(outside(QStringLiteral("www/TempPlexon/")) + match.captured(1) +
                          QStringLiteral("/php/plexonXML.php"))
                    .isFile());
    EXPECT_FALSE(QFileInfo::exists(earlier));
    // TearDown() does not reset these two globals, so the test clears them itself to keep them
    // from the next one.
    shell::ServerFolder.clear();
    shell::ServerHost.clear();
}

TEST_F(FormularioSiteTest, TheStylesheetPlacesEachControlFromItsRow)
{
    newActivity("FORMULARIO");
    fm::AddControl(*m_editor, ControlKind::Paragraph);
    auto &rows = grid(ControlKind::Paragraph);
    // One value per column, 22 in all, starting with the control's name. Among them 20 becomes
    // top:20px, 100 and 50 the width and height, and clWhite the background rgba(255,255,255,1).
    const QStringList cells{"paragrafo1", "10", "20", "10", "Verdana, Geneva, sans-serif", "0",
                            "0", "3", "clBlack", "0", "100", "50", "0", "solid", "clBlack",
                            "0", "Text", "0", "clWhite", "", "10", "0"};
    for (int column = 0; column < cells.size(); ++column)
        rows.setCell(column, 1, cells.at(column));
    m_editor->find<formkit::SpeedButton>(QStringLiteral("esquinaCurva"))->setFlat(false);
    // The submenu comes out ten pixels narrower than this value: 200 gives width:190px.
    field<QSpinBox>("anchoMenuDesplegable")->setValue(200);
    // Counts in tenths: 4 becomes the 0.4 opacity of the bottom bar's colour.
    field<QSpinBox>("Transparencia")->setValue(4);
    field<QCheckBox>("haiLinea")->setChecked(false);
    const QStringList css = fm::FormStylesheetLines(*m_editor);
    EXPECT_TRUE(css.contains(QStringLiteral(
        "#paragrafo1{position: absolute;border-radius: 4px;padding: 2px;top:20px;left:10px;"
        "width:100px;height:50px;font-size:10px;font-family:Verdana, Geneva, sans-serif;"
        "text-align:justify;color:#000000;background:rgba(255,255,255,1);}")))
        << qPrintable(css.join('\n'));
    EXPECT_TRUE(css.contains(QStringLiteral(".submenu{width:190px;}")));
    EXPECT_TRUE(css.filter(QStringLiteral("#bottomBar{")).value(0).endsWith(QStringLiteral(",0.4);}")) ||
                css.filter(QStringLiteral("#bottomBar{")).value(0).contains(QStringLiteral(",0.4);")));
    EXPECT_TRUE(css.contains(QStringLiteral("border-style:none;")));
    // Kind "3" adds the editor's wrapper; kind "2" grows with its text.
    rows.setCell(fm::col::label, 1, QStringLiteral("3"));
    EXPECT_TRUE(fm::FormStylesheetLines(*m_editor)
                    .contains(QStringLiteral("#id_paragrafo1{position: absolute;border-radius: 4px;"
                                             "top:20px;left:10px;width:100px;height:50px;}")));
    rows.setCell(fm::col::label, 1, QStringLiteral("2"));
    // Searches the whole stylesheet, which works because the single control is the one with a
    // height of 50.
    EXPECT_FALSE(fm::FormStylesheetLines(*m_editor).join('\n').contains(QStringLiteral("height:50px")));
}

TEST_F(FormularioSiteTest, TheResourceScriptsLeaveOutWhatTheSiteHasNoUseFor)
{
    designSurvey();
    const QString site = publish("FORMULARIO", QStringLiteral("r"));
    const QString js = site + QStringLiteral("r_resources/js/");
    // Counts the lines that begin with a comment mark; exactly three may remain in the published
    // script.
    EXPECT_EQ(servertest::readLines(js + QStringLiteral("plexonPosts.js")).filter(QRegularExpression("^//")).size(), 3);
    const QString tab = servertest::readText(js + QStringLiteral("plexonTab.js"));
    EXPECT_FALSE(tab.contains(QStringLiteral("audioEnu")));
    EXPECT_FALSE(tab.contains(QStringLiteral("function showMessage")));
    const QString scorm = servertest::readText(js + QStringLiteral("plexonScorm.js"));
    EXPECT_FALSE(scorm.contains(QStringLiteral("clearInterval")));
    EXPECT_TRUE(servertest::readText(js + QStringLiteral("plexonFormsCFG.js"))
                    .contains(QStringLiteral("var wordsGame=\"cg==\"")));
}

} // namespace
