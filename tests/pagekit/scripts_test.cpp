/*
 * Checks the scripts the page kit generates for a published page, both as text and by what they do
 * when run. ScriptsTest fills a form and wraps it in a PageContext; the generators turn that, or a
 * type's traits alone, into lines that are searched, compared with golden files or parsed by node.
 * For behaviour, RunScript joins browser stubs, the generated script and a driver into one
 * program, and the test compares the JSON the driver prints. Where node is not installed the
 * behaviour tests are skipped, while the syntax checks return without checking.
 */
#include "activities/wordgames/aforcado/aforcado_page.h"
#include "activities/wordgames/encrucillados/encrucillados_pages.h"
#include "activities/wordgames/sopa/sopa_page.h"
#include "fixture.h"
#include "formkit/guard.h"
#include "pagekit/canvas_draw.h"
#include "pagekit/message_script.h"
#include "pagekit/scorm_script.h"
#include "pagekit/settings_header.h"
#include "pagekit/tab_script.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QTemporaryDir>

using namespace pagekit;
using pagekittest::PageKitTest;

namespace {

// The shared scripts as the types that take them differently have them.
enum class Flavour { Shared, WordSearch, Hangman, Crossword };

// Shared takes the default branch and gets default-constructed traits. A flavour added to the enum
// without a case here would be tested as Shared without any warning.
PageTraits traitsOf(Flavour flavour)
{
    switch (flavour) {
    case Flavour::WordSearch:
        return activities::sopa::PageType().traits;
    case Flavour::Hangman:
        return activities::aforcado::HangmanType().traits;
    case Flavour::Crossword:
        return activities::encrucillados::CrosswordPageType().traits;
    default:
        return {};
    }
}

// Stand-ins for the browser and jQuery, enough to run the page-kit scripts
// under node: element calls are recorded, canvases measure 10 px a character.
const char *browserStubs = R"JS(
var calls = [];
var listeners = {};
function fakeContext() {
  var ctx = { fillTexts: [] };
  ['clearRect','fillRect','strokeRect','beginPath','moveTo','lineTo','quadraticCurveTo','closePath',
   'stroke','fill','arc'].forEach(function(n) { ctx[n] = function() {}; });
  ctx.measureText = function(t) { return { width: String(t).length * 10 }; };
  ctx.fillText = function(t, x, y) { ctx.fillTexts.push([t, x, y]); };
  ctx.createLinearGradient = ctx.createRadialGradient = function() { return { addColorStop: function() {} }; };
  return ctx;
}
var theContext = fakeContext();
var document = { getElementById: function(id) { return { width: 400, height: 300, clientWidth: 400, clientHeight: 300,
                                                           getContext: function() { return theContext; } }; },
                 styleSheets: [] };
function jq(selector) {
  var o = { length: 1 };
  ['css','attr','on','off','show','hide','empty','append','text','remove'].forEach(function(n) {
    o[n] = function() { calls.push(selector + '.' + n + ':' + JSON.stringify(Array.prototype.slice.call(arguments).filter(function(a) { return typeof a != 'function'; }))); return o; };
  });
  return o;
}
var $ = jq;
var alerts = [];
function alert(t) { alerts.push(t); }
var lms = { values: {}, sets: [], finishes: 0 };
var window = { addEventListener: function(type, f) { listeners[type] = f; }, parent: null, opener: null };
window.parent = window;
function connect(status) {
  lms.values['cmi.core.lesson_status'] = status;
  lms.values['cmi.core.student_name'] = 'Ana <b>';
  window.API = { LMSInitialize: function() { return 'true'; },
                 LMSGetValue: function(k) { return lms.values[k] || ''; },
                 LMSSetValue: function(k, v) { lms.sets.push([k, v]); lms.values[k] = v; return 'true'; },
                 LMSFinish: function() { lms.finishes++; return 'true'; } };
}
var startTime, scoOk = 0, scoWrong = 0, scoOkDo = 0, scoWrongDo = 0, scoPtos = 10, scoMessage = 'Back';
var tiButtonTime = false, tiAttempts = true, attempts = 1, attemptsMax = 3, successes = 2, successesMax = 2;
var score = 0, messageOk = 'Well done';
var shown = [];
function cssColors() {}
function showMessage(t) { shown.push(t); }
)JS";

// Runs a generated script in node and returns its exit code and output. The order matters: the
// stubs come first so that the names the script uses exist, and the driver last so that it can
// call what the script declares. All three are one program, so a function the script declares
// under a stub's name, such as showMessage, replaces the stub.
testsupport::NodeRun RunScript(const QStringList &script, const QString &driver)
{
    // The line break before the driver keeps its first line from being joined to the script's last
    // one.
    const QString program = QString::fromLatin1(browserStubs) + script.join('\n') + '\n' + driver;
    // The "-" makes node read the program from standard input, so no file is written for it.
    return testsupport::RunNode({"-"}, program.toUtf8());
}

// Holds the form fields the generators read and a temporary folder for what they write. GoogleTest
// makes a new fixture for each test, so fields changed in one test do not reach the next, and the
// folder is removed with its fixture.
class ScriptsTest : public PageKitTest
{
protected:
    void SetUp() override
    {
        PageKitTest::SetUp();
        spin("tamaMensaxe", 24);
        // Tests fetch these fields by name and use the pointer unchecked, so the spelling has to
        // match to the letter: IntentosAudioMP3 starts with a capital, intentosAudioOgg does not.
        for (const char *name :
             {"felicitacionAudioMP3", "felicitacionAudioOgg", "tempoAudioMP3", "tempoAudioOgg",
              "erroAudioMP3", "erroAudioOgg", "IntentosAudioMP3", "intentosAudioOgg",
              "enunciadoMP3", "enunciadoOgg"})
            edit(name);
        check("EComenzar", false);
        check("audioClic", true);
        check("audioOver", true);
    }
    // Call this after changing the form's fields, since the scripts are built from what the form
    // holds then. The folder is passed with its closing slash because file names are put straight
    // after it: the written tab script is read back from plexonTab.js in m_dir.
    PageContext context(Flavour flavour, const QString &mode = "index")
    {
        return PageContext{*m_form, m_dir.path() + "/", "page", testsupport::ModeNamed(mode),
                           traitsOf(flavour)};
    }
    // Has node parse the script without running it, so browser objects it uses need not exist. The
    // same check.js is overwritten at each call. A failed ASSERT in here leaves this helper only,
    // and the calling test goes on; the text in what tells which variant failed.
    void expectValidScript(const QStringList &lines, const std::string &what)
    {
        // Without node the helper passes silently instead of skipping, so that the other
        // expectations of the calling test still count.
        if (!m_hasNode)
            return;
        const QString path = m_dir.path() + "/check.js";
        ASSERT_TRUE(testsupport::writeFile(path, (lines.join('\n') + '\n').toUtf8()));
        const auto run = testsupport::RunNode({"--check", path});
        EXPECT_EQ(run.exitCode, 0) << what << "\n" << run.errors.toStdString();
    }

    QTemporaryDir m_dir;
    bool m_hasNode = testsupport::HasNode();
};

// The SCORM pass score is a whole number, blanks around it aside; anything
// else is refused with the text the author typed.
TEST_F(PageKitTest, TheScormPassScoreIsAWholeNumberOrRefused)
{
    // The field is put on the form once and its text changed for each case, since ScormPassScore
    // reads the form at every call.
    QLineEdit *score = edit(QStringLiteral("SCORMB_puntuacion"));
    const struct
    {
        const char *typed;
        int score;
    } accepted[] = {{"50", 50}, {" 7 ", 7}, {"-3", -3}, {"0", 0}};
    for (const auto &c : accepted) {
        score->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(ScormPassScore(*m_form), c.score) << c.typed;
    }
    for (const char *typed : {"", "7a", "1.5", "tres"}) {
        score->setText(QString::fromUtf8(typed));
        try {
            ScormPassScore(*m_form);
            // Reached only when nothing was thrown, which is how an accepted bad value shows up as
            // a failure.
            ADD_FAILURE() << "accepted " << typed;
        } catch (const formkit::Error &error) {
            // Only the end of the message is compared, so the wording before it may change with
            // the language. For "7a" it must end in ": SCORM 7a"; for the empty field it ends
            // right after "SCORM" and its blank.
            EXPECT_TRUE(error.message().endsWith(QStringLiteral(": SCORM ") +
                                                 QString::fromUtf8(typed).trimmed()))
                << error.message().toStdString();
        }
    }
}

} // namespace

// Four flavours in two modes, with and without the start button, make 16 tab scripts. The sounds
// are given in one format each, two as MP3 and one as Ogg, so the branches for a single format are
// parsed too. A failure is labelled with the flavour's number and the mode, for example "tab
// script 2moodle" for Hangman.
TEST_F(ScriptsTest, EveryVariantIsValidScript)
{
    m_form->find<QLineEdit>("felicitacionAudioMP3")->setText("/x/ok.mp3");
    m_form->find<QLineEdit>("erroAudioOgg")->setText("/x/e.ogg");
    m_form->find<QLineEdit>("enunciadoMP3")->setText("/x/s.mp3");
    for (Flavour family :
         {Flavour::Shared, Flavour::WordSearch, Flavour::Hangman, Flavour::Crossword}) {
        for (const char *mode : {"index", "moodle"}) {
            for (bool start : {false, true}) {
                m_form->find<QCheckBox>("EComenzar")->setChecked(start);
                expectValidScript(TabScriptLines(context(family, mode)),
                                  "tab script " + std::to_string(int(family)) + mode);
            }
        }
        // The SCORM script depends on the traits alone, so one check per flavour is enough.
        expectValidScript(ScormScriptLines(traitsOf(family)), "scorm script");
    }
    // The file on disk is checked only for its heading line; the syntax check below takes the
    // lines straight from the generator.
    WriteCanvasDrawFile(m_dir.path() + "/");
    const QByteArray canvas = testsupport::readFile(m_dir.path() + "/plexonCanvasDraw.js");
    EXPECT_TRUE(canvas.startsWith("//Creado con Plexon - "));
    expectValidScript(CanvasDrawScript(), "canvas helpers");
}

// Compares the files as written and read back as UTF-8, which covers the writing as well as the
// generating. The two scripts go to different names in one folder, so the second call leaves the
// first result in place. Changing a sound or the start button here changes what the golden files
// must hold.
TEST_F(ScriptsTest, GoldenTabAndScormScripts)
{
    m_form->find<QLineEdit>("tempoAudioMP3")->setText("/x/t.mp3");
    m_form->find<QLineEdit>("enunciadoOgg")->setText("/x/s.ogg");
    m_form->find<QCheckBox>("EComenzar")->setChecked(true);
    WriteTabScript(context(Flavour::Crossword, "moodle"));
    WriteScormScript(context(Flavour::Shared));
    testsupport::ExpectGolden(
        "plexonTab_crossword_moodle.js",
        TextLines(QString::fromUtf8(testsupport::readFile(m_dir.path() + "/plexonTab.js"))));
    testsupport::ExpectGolden(
        "plexonScorm.js",
        TextLines(QString::fromUtf8(testsupport::readFile(m_dir.path() + "/plexonScorm.js"))));
}

// Starts from the fixture's plain form: no sounds, so messagePlayAudio has an empty body; no start
// button, so no paintButtonTime; and tamaMensaxe 24 becomes the '24px ' font. The fields set
// afterwards stay set for the word search part, so its missing audioErro comes from the traits and
// not from an empty field.
TEST_F(ScriptsTest, MessageScriptFollowsTheEditor)
{
    const QString index = MessageScript(*m_form, shell::PublishMode::Preview).join('\n');
    EXPECT_FALSE(index.contains("sendMoodle"));
    EXPECT_FALSE(index.contains("paintButtonTime"));
    EXPECT_TRUE(index.contains("function messagePlayAudio(typeMessage) { }"));
    EXPECT_TRUE(index.contains("var font = '24px ' + fMenssage;"));

    m_form->find<QCheckBox>("EComenzar")->setChecked(true);
    // One format is enough to give a sound its branch: the attempts sound has only an Ogg file and
    // the error sound only an MP3.
    m_form->find<QLineEdit>("intentosAudioOgg")->setText("/x/a.ogg");
    m_form->find<QLineEdit>("erroAudioMP3")->setText("/x/e.mp3");
    const QStringList moodle = MessageScript(*m_form, shell::PublishMode::Moodle);
    const QString text = moodle.join('\n');
    EXPECT_TRUE(text.contains("function paintButtonTime()"));
    EXPECT_TRUE(text.contains("if (typeMessage == 'Error') { "
                              "playPageSound(document.getElementById('audioErro')); }"
                              " if (typeMessage == 'Attempts')"));
    const qsizetype send = moodle.indexOf("  sendMoodle(typeMessage);");
    // An ASSERT because the neighbouring lines are read by index next, and indexOf gives -1 when
    // the call is absent.
    ASSERT_GE(send, 0);
    EXPECT_EQ(moodle.at(send + 1), "}") << "the report is the last statement of showMessage";
    EXPECT_TRUE(moodle.at(send - 1).contains("backSol"));

    const QString wordSearch =
        MessageScript(*m_form, shell::PublishMode::Preview, traitsOf(Flavour::WordSearch))
            .join('\n');
    EXPECT_FALSE(wordSearch.contains("audioErro"));
    EXPECT_TRUE(wordSearch.contains("border = borderOk; $('#plexonActCanvas').off();"));
    EXPECT_TRUE(wordSearch.contains(".txtCell_input"));
    EXPECT_FALSE(wordSearch.contains("label:before"));
}

// The second line of the script holds the page's start-up calls, which is why at(1) is compared
// whole. The shared page paints the Ok button before sorting; the word search only sorts, and has
// no paintOk anywhere.
TEST_F(ScriptsTest, TabScriptVariantsAndCaptions)
{
    const QStringList reference = TabScriptLines(context(Flavour::Shared));
    EXPECT_EQ(reference.at(1),
              "var timeInterval; $(document).ready(function() {paintOk();randomSort();"
              "timeInterval=setInterval(\"paintTab()\",1000);");
    const QString text = reference.join('\n');
    // Interface texts with quotes and "</" stay inside their strings.
    EXPECT_TRUE(text.contains("ctx.fillText(\"Time \\\"left\\\"\", 8, 15);"));
    // In a script string \/ reads as a plain slash, so the text on the canvas is unchanged while
    // the source never contains the closing tag.
    EXPECT_TRUE(text.contains("ctx.fillText(\"Succ<\\/script>\", 8, depth + 14);"));
    EXPECT_TRUE(text.contains("ctx.fillText(\"Att\\'empts\", 8, depth + 14);"));
    EXPECT_TRUE(text.contains("function removeOk()"));
    EXPECT_FALSE(text.contains("audioEnu")) << "no statement sound, no handlers";
    EXPECT_TRUE(text.contains("function printJustify("));
    EXPECT_TRUE(text.contains("function showMessage("));

    m_form->find<QLineEdit>("enunciadoMP3")->setText("/x/s.mp3");
    // audioClic stays ticked from SetUp, so the click handler must remain while the touch handler
    // goes with audioOver.
    m_form->find<QCheckBox>("audioOver")->setChecked(false);
    const QString withSound = TabScriptLines(context(Flavour::Shared)).join('\n');
    EXPECT_TRUE(withSound.contains("$('#plexonEnu').on('click'"));
    EXPECT_FALSE(withSound.contains("touchstart"));

    const QStringList wordSearch = TabScriptLines(context(Flavour::WordSearch));
    EXPECT_EQ(wordSearch.at(1), "var timeInterval; $(document).ready(function() {randomSort();"
                                "timeInterval=setInterval(\"paintTab()\",1000);");
    const QString ws = wordSearch.join('\n');
    EXPECT_FALSE(ws.contains("paintOk"));
    // The panels are drawn as the settings say: the word search's Score tick sets tiScore.
    EXPECT_TRUE(ws.contains("if (tiScore) {"));
    // Without a game-mode choice the hangman page has no check button.
    EXPECT_FALSE(TabScriptLines(context(Flavour::Hangman)).join('\n').contains("#buttonOk"));
}

// Ends the visit three times over, through both window listeners and a direct unloadPage, and
// expects one report and one LMSFinish. The start time is set 3723.4 seconds back: 3600 + 120 + 3
// gives 0001:02:03, and the spare 400 ms is dropped. The listeners are called without a check, so
// a script that registers neither fails with a nonzero exit code.
TEST_F(ScriptsTest, ScormReportsOnceWithTheScoreClamped)
{
    if (!m_hasNode)
        GTEST_SKIP() << "node is not installed";
    const QStringList script = ScormScriptLines({});
    const auto run = RunScript(script, R"JS(
connect('not attempted');
loadPage();
score = 250;
startTime = new Date().getTime() - (3723 * 1000 + 400);
listeners['pagehide']();
listeners['beforeunload']();
unloadPage();
console.log(JSON.stringify({ sets: lms.sets, finishes: lms.finishes, alerts: alerts }));
)JS");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The order of the calls counts, as the stub appends each LMSSetValue to a list. The status is
    // first set to failed and becomes passed later, and the score of 250 is sent as 100.
    // LMSGetValue reads back what was set, so the stub keeps state during the run.
    EXPECT_EQ(run.output.trimmed(),
              "{\"sets\":[[\"cmi.core.lesson_status\",\"failed\"],"
              "[\"cmi.core.session_time\",\"0001:02:03\"],"
              "[\"cmi.core.lesson_location\",\"( ) INTENTOS: 1/3  ( ) ACERTOS: 2/2\"],"
              "[\"cmi.core.lesson_status\",\"passed\"],[\"cmi.core.score.raw\",\"100\"]],"
              "\"finishes\":1,\"alerts\":[]}");
}

// Each case prints the values set, the number of LMSFinish calls and the messages shown. The setup
// has to come before loadPage, which reads the stored status; without connect there is no API on
// the window and all three stay empty.
TEST_F(ScriptsTest, ScormReturnVisits)
{
    if (!m_hasNode)
        GTEST_SKIP() << "node is not installed";
    const struct
    {
        const char *setup;
        const char *expected;
    } cases[] = {
        // A passed learner shown the success message: locked, nothing reported.
        {"connect('passed'); scoOk = 1;", "[[],0,[\"Ok\"]]"},
        // A failed learner with the return message.
        {"connect('failed'); scoWrong = 1;", "[[],0,[\"scoMessage\"]]"},
        // Both choices 0: a fresh attempt; a negative score is reported as 0.
        {"connect('passed'); score = -5; successes = 1; tiAttempts = false;",
         "[[[\"cmi.core.lesson_status\",\"failed\"],[\"cmi.core.session_time\",\"0000:00:00\"],"
         "[\"cmi.core.lesson_location\",\"  (*) ACERTOS: "
         "1/2\"],[\"cmi.core.score.raw\",\"0\"]],1,[]]"},
        // Outside a platform nothing happens at all.
        {"", "[[],0,[]]"},
    };
    for (const auto &c : cases) {
        // The start time is taken right before unloading, which is what makes the session time of
        // the fresh attempt 0000:00:00.
        const auto run = RunScript(ScormScriptLines({}), QString::fromLatin1(c.setup) + R"JS(
loadPage(); startTime = new Date().getTime();
unloadPage();
console.log(JSON.stringify([lms.sets, lms.finishes, shown]));
)JS");
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.output.trimmed().toStdString(), c.expected) << c.setup;
    }
}

// A passed learner's return clears the start button: an animation of it still
// drawing is stopped, and a page where none ever ran (a start button asked for
// without a time limit) and whose scripts never declare its handle does not
// fail; a type that keeps its animation running stops nothing.
TEST_F(ScriptsTest, AReturnVisitStopsAStartButtonStillDrawing)
{
    if (!m_hasNode)
        GTEST_SKIP() << "node is not installed";
    PageTraits keepsDrawing;
    keepsDrawing.scormStopsAnimation = false;
    // Assigning interval without declaring it creates a global, as a running animation would have
    // left one, and the replaced clearInterval records the handle it is given. In the cases with
    // an empty setup the name does not exist at all, so a script reading it unguarded would stop
    // with an error.
    const char *drawing = "interval = 7; clearInterval = function(h) { stopped = h; };";
    const struct
    {
        PageTraits traits;
        const char *setup;
        const char *expected;
    } cases[] = {
        {{}, "", "[null,[\"Ok\"]]"},
        {{}, drawing, "[7,[\"Ok\"]]"},
        {keepsDrawing, "", "[null,[\"Ok\"]]"},
        {keepsDrawing, drawing, "[null,[\"Ok\"]]"},
    };
    // Only the default traits with a drawing animation stop handle 7; the other three cases leave
    // stopped at null. The Ok message is shown in all four, so the rest of the return visit is not
    // cut short.
    for (const auto &c : cases) {
        const auto run =
            RunScript(ScormScriptLines(c.traits),
                      QStringLiteral("connect('passed'); scoOk = 1; tiButtonTime = true; "
                                     "var stopped = null; ") +
                          QString::fromLatin1(c.setup) + R"JS(
loadPage();
console.log(JSON.stringify([stopped, shown]));
)JS");
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.output.trimmed().toStdString(), c.expected) << c.setup;
    }
}

// With a width, printJustify returns the lines and draws nothing; with width 0 it draws each line
// at once and returns an empty list. The second call shows the trials: the widest line is 12
// characters, 120 px, and "a b c" grows until four blanks a gap give 110 px, still short, and five
// give 130 px, where it stops. In the fourth, "a b" gets its single step to 40 px though the
// widest line has 60.
TEST_F(ScriptsTest, PrintJustifyWrapsAndJustifies)
{
    if (!m_hasNode)
        GTEST_SKIP() << "node is not installed";
    // 10 px a character: "aa bb cc dd" at 60 px wraps to "aa bb" / "cc dd"
    // unchanged (already as wide as the widest); an earlier line is widened by
    // trials until it reaches the widest; the last-but-one line gets one step
    // only; a word wider than the width stands alone.
    const auto run = RunScript(CanvasDrawScript(), R"JS(
var out = [];
out.push(printJustify(theContext, 'aa bb cc dd', 0, 0, 20, 60));
out.push(printJustify(theContext, 'a b c dddddd eeeeeeeeeeee', 0, 0, 20, 60));
out.push(printJustify(theContext, 'one\ntwo', 5, 7, 0, 0));
out.push(printJustify(theContext, 'a b cccccc', 0, 0, 20, 60));
out.push(theContext.fillTexts);
console.log(JSON.stringify(out));
)JS");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The last entry lists what was drawn, by the third call alone. It passed a line height of 0,
    // yet the second line lies 20 px lower, at 27 after 7, so 20 is used when no height is given.
    EXPECT_EQ(run.output.trimmed().toStdString(),
              "[[\"aa bb\",\"cc dd\"],"
              "[\"a     b     c\",\"dddddd\",\"eeeeeeeeeeee\"],"
              "[],[\"a  b\",\"cccccc\"],[[\"one\",5,7],[\"two\",5,27]]]");
}

// Shows each kind of message and follows what happens once its timers have run. The fake timers
// wait in a queue: a one-shot timer is dropped after running, an interval stays at the head until
// it clears itself, and the loop's limit keeps one that never does from hanging the test. The
// driver replaces the timer functions after the script is loaded but before showMessage is called,
// so the script picks up the replacements.
TEST_F(ScriptsTest, MessageFollowUpsByType)
{
    if (!m_hasNode)
        GTEST_SKIP() << "node is not installed";
    QStringList script = CanvasDrawScript();
    script += MessageScript(*m_form, shell::PublishMode::Preview);
    // Timers run in order at once; the animation runs until it stops itself.
    const char *driver = R"JS(
var queue = [];
setInterval = function(f, ms) { var t = {f: f, repeat: true, on: true}; queue.push(t); return t; };
setTimeout = function(f, ms) { var t = {f: f, repeat: false, on: true, ms: ms}; queue.push(t); return t; };
clearInterval = function(t) { if (t) t.on = false; };
function runTimers() {
  for (var n = 0; n < 100000 && queue.length; n++) {
    var t = queue[0];
    if (!t.on || typeof t.f != 'function') { queue.shift(); continue; }
    t.f(); if (!t.repeat) { t.on = false; }
  }
}
var log = [];
function paintBack() { log.push('paintBack'); }
function showSol(t) { log.push('showSol ' + t); }
window.open = function(u, t) { log.push('open ' + u + ' ' + t); };
// The package page is a frame parent of another origin (a package opened from the disk).
var location = { protocol: 'file:', origin: 'null' };
var sent = [];
window.parent = { postMessage: function(m, target) {
  sent.push([m, target]);
  log.push(m.call == 'actualizaInfoAct' ? 'info ' + m.args[2] : m.call);
} };
var typeGame, isShowMessage, timeAct, timeIni = 60, tiTimeType, tiTime = true, tiSuccesses = false, tiScore = false;
var messageOk = 'Well', messageTime = 'Late', messageError = 'No', messageAttempts = 'Out', urlOk = 'http://next', goURLOk = '_blank';
var urlTime = '', goURLTime = '', urlError = '', goURLError = '', urlAttempts = '', goURLAttempts = '';
var borderOk = '#000000', borderTime = '#000000', borderError = '#000000', borderAttempts = '#000000';
var timeOnMessage = 2, tiAval = true, goURLNext = true, goURLRepeat = true, fMenssage = 'Verdana', colorBack = '#fff';
var outLines, newWin, timeInterval;
var results = {};
[['Ok', 0], ['Error', 0], ['Time', 1], ['Time', 2], ['Time', 0], ['Attempts', 0]].forEach(function(c) {
  log = []; queue = []; typeGame = 3; timeAct = 0; tiTimeType = c[1];
  showMessage(c[0]); runTimers();
  results[c[0] + c[1]] = [typeGame, isShowMessage, timeAct].concat(log).join(',');
});
messageOk = new Array(60).join('word ');
log = []; queue = []; showMessage('Ok'); runTimers();
results.lines = outLines.length;
results.first = sent[0];
console.log(JSON.stringify(results));
)JS";
    // The long message is 59 copies of "word ", 2950 px in the stub's measure against a 400 px
    // canvas, so its line count proves that messages are wrapped.
    const auto run = RunScript(script, QString::fromLatin1(driver));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Each entry gives typeGame, isShowMessage and timeAct, then the log in order. Error and Time
    // with type 1 hand the game back: typeGame stays 3, paintBack runs, and the time-out also
    // refills timeAct from timeIni, 60. The others set typeGame to 99 and end in avanza or
    // recarga; showSol still receives the earlier 3. The first message goes to "*" because a page
    // opened from disk has the origin 'null', which postMessage does not accept as a target.
    EXPECT_EQ(run.output.trimmed().toStdString(),
              "{\"Ok0\":\"99,true,0,info ok,open http://next _blank,avanza\","
              "\"Error0\":\"3,false,0,info erro,paintBack\","
              "\"Time1\":\"3,false,60,info temp,paintBack\","
              "\"Time2\":\"99,true,0,info temp,showSol 3,recarga\","
              "\"Time0\":\"99,true,0,info temp,recarga\","
              "\"Attempts0\":\"99,true,0,info erro,recarga\","
              "\"lines\":10,"
              "\"first\":[{\"plexon\":\"package-call\",\"call\":\"actualizaInfoAct\",\"args\":[0,1,\"ok\"]},\"*\"]}");
}
