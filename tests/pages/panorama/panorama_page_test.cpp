// The panorama's page, stylesheet and script as the hotspots and settings
// make them: what each content kind and target writes (and what it leaves
// out), the image map, the hidden sounds, the markers and tooltips, the
// looks the settings choose, and the media the generation copies. Every
// script written passes Node's syntax check.

#include "panorama_fixture.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/node_run.h"

#include <QImageReader>

namespace {

using namespace paneltest;
using testsupport::Ask;
using testsupport::readAll;
using testsupport::scriptedDialogs;

// One hotspot's rows, written into the tables as the dialog writes them.
struct Row
{
    int n;
    // A ContentKind or NoAction; add uses it both as a cell value and to pick the detail table.
    int kind;
    // One of Window, PopUp and InPage below.
    int mode = 0;
    QString label = QStringLiteral("Spot");
    bool titleShown = true;
    // The layout depends on the kind: a sound has its MP3, its Ogg and "1" or "0" for the player,
    // a video its MP4 and OGV, a picture its path and alternative text. Embed code is held with #
    // written as %23, so x%23y reaches the script as x#y.
    QStringList detail = {}; // the kind's detail row after its number
    // add puts each marker at 20, 30, which is why the expected marker entry holds x: 20, y: 30.
    bool marker = false;
    // A tilde separates lines: uno~dos is written as uno<br>dos. Without marker the text must not
    // reach the script.
    QString tooltip = {};
    QString markerImage = {};
    // Goes to the script as width, height: the default shows up as "200, 100" at the end of the
    // pop-up and in-page calls. For a picture it is the size of the published copy.
    QSize size = {200, 100};
};

struct Written
{
    QString html, css, js;
    QString media; // the media folder, ending in "/"
};

// The cases fill these members by position, so the six snippet lists must stay in the order page,
// stylesheet, script, with the wanted list before the unwanted one. New members belong at the end
// with a default, or the existing cases shift.
struct Case
{
    const char *name;
    std::vector<Row> hotspots;
    // May be null, in which case publish leaves the editor's settings as they are.
    std::function<void(formkit::Form &)> settings;
    QStringList inHtml, notInHtml, inCss, notInCss, inJs, notInJs;
    QStringList copied = {}, notCopied = {}; // below the media folder
    std::vector<std::pair<const char *, QSize>> pictureSizes = {};
};

class PanoramaPageTest : public PanoramaTest, public ::testing::WithParamInterface<Case>
{
protected:
    void add(const Row &r)
    {
        const QString n = QString::number(r.n);
        // A row counts as free when its column 0 is empty, and -1 means there is none; no rows are
        // added. Every write below fills column 0, so the next search moves on to the following
        // row.
        const auto first = [this](const char *name, int fromRow) {
            for (int row = fromRow; row < grid(name).rowCount(); ++row)
                if (grid(name).cell(0, row).isEmpty())
                    return row;
            return -1;
        };
        const auto set = [this](const char *name, int row, const QStringList &cells) {
            for (int c = 0; c < cells.size(); ++c)
                grid(name).setCell(c, row, cells[c]);
        };
        // The hotspot's number shifts its triangle to the right. Number 1 gets (10, 10), (30, 30)
        // and (50, 10), which the first case expects as coords="10,10,30,30,50,10"; number 2
        // starts at x = 20.
        for (int v = 0; v < 3; ++v) {
            const int row = first("puntos", 0);
            set("puntos", row, {QString::number(10 * r.n + 20 * v), QString::number(10 + 20 * (v % 2)), n});
            grid("puntos").setCell(2, row, n);
        }
        set("PanelPuntos", first("PanelPuntos", 1), {n, r.label, r.titleShown ? "1" : "0"});
        set("datos", first("datos", 0),
            {n, "clRed", QString::number(r.kind), QString::number(r.mode), QString::number(r.size.width()),
             QString::number(r.size.height()), r.marker ? "1" : "0", "20", "30", r.markerImage, r.tooltip});
        // A kind without a table of its own gets a detail row only when the case supplies one. The
        // index is clamped, so that row lands in the last table, where the NoAction case leaves a
        // file that must not be copied.
        if (r.kind < pages::common::ContentKindCount || !r.detail.isEmpty()) {
            const char *table = pages::panorama::DetailGrids[std::min(r.kind, pages::common::ContentKindCount - 1)];
            set(table, first(table, 0), QStringList{n} + r.detail);
        }
    }
    Written publish(const Case &c)
    {
        // The picture comes before the hotspots and settings. Its 400 x 200 size is the viewport
        // the stylesheet snippets expect unless a setting changes it.
        choose(picture(QStringLiteral("view.png"), 400, 200));
        // "@big" stands for a 300 x 300 picture of the test's own.
        const QString big = picture(QStringLiteral("big.png"), 300, 300);
        // Copied by value, because the replacement below alters the row while the case itself is
        // const.
        for (Row row : c.hotspots) {
            row.detail.replaceInStrings(QStringLiteral("@big"), big);
            add(row);
        }
        // Runs after the picture is chosen, so a case can override what that set: visibleAncho at
        // 300 must give a zoomer 300px wide beside a 400-pixel picture.
        if (c.settings)
            c.settings(*m_editor);
        const QString site = outside(QStringLiteral("site"));
        QDir().mkpath(site);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(site);
        // These initials name the folder, the page and the resources folder, so the paths read
        // below and every "p_resources/media/" snippet depend on them.
        setText("Iniciais", QStringLiteral("p"));
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions return without a value and
        // this function returns one. After a failure the files are still read and the snippet
        // checks report as well.
        EXPECT_TRUE(pages::panorama::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
        const QString resources = site + QStringLiteral("/p/p_resources/");
        return {QString::fromUtf8(readAll(site + QStringLiteral("/p/p.htm"))),
                QString::fromUtf8(readAll(resources + QStringLiteral("css/plexonpanorama.css"))),
                QString::fromUtf8(readAll(resources + QStringLiteral("js/plexonpanorama.js"))),
                resources + QStringLiteral("media/")};
    }
};

template<class T>
T *in(formkit::Form &form, const char *name)
{
    return form.find<T>(QString::fromLatin1(name));
}

// In a button group the chosen one is the button that is not flat. The state is set directly on
// each button, so others has to name the rest of the group, or two would stand chosen.
void select(formkit::Form &form, const char *chosen, std::initializer_list<const char *> others)
{
    in<formkit::SpeedButton>(form, chosen)->setFlat(false);
    for (const char *other : others)
        in<formkit::SpeedButton>(form, other)->setFlat(true);
}

TEST_P(PanoramaPageTest, WritesWhatItsHotspotsAndSettingsNeed)
{
    const Case &c = GetParam();
    const Written page = publish(c);
    // Plain substring search, so spaces and line breaks in a snippet must match the output
    // exactly. A missing snippet prints the whole text to compare with; an unwanted one prints
    // only itself.
    const auto check = [](const QString &text, const QStringList &in, const QStringList &out, const char *what) {
        for (const QString &snippet : in)
            EXPECT_TRUE(text.contains(snippet)) << what << " lacks: " << qPrintable(snippet) << "\n" << qPrintable(text);
        for (const QString &snippet : out)
            EXPECT_FALSE(text.contains(snippet)) << what << " holds: " << qPrintable(snippet);
    };
    check(page.html, c.inHtml, c.notInHtml, "page");
    check(page.css, c.inCss, c.notInCss, "stylesheet");
    check(page.js, c.inJs, c.notInJs, "script");
    for (const QString &file : c.copied)
        EXPECT_TRUE(QFileInfo::exists(page.media + file)) << qPrintable(file);
    // Proves that the copies are scaled and not just duplicated: the same 300 x 300 source must
    // come out as 100 x 100 for one hotspot and 50 x 50 for the other.
    for (const auto &[file, size] : c.pictureSizes)
        EXPECT_EQ(QImageReader(page.media + QString::fromLatin1(file)).size(), size) << file;
    for (const QString &file : c.notCopied)
        EXPECT_FALSE(QFileInfo::exists(page.media + file)) << qPrintable(file);
    // Node's --check parses the script without running it, so browser names such as $ and window
    // need not exist. On a machine without Node this step is skipped and the case rests on the
    // snippets alone.
    if (testsupport::HasNode()) {
        const testsupport::NodeRun run = testsupport::RunNode({QStringLiteral("--check")}, page.js.toUtf8());
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    }
}

using K = pages::common::ContentKind;
// Plain ints, because Row::mode is written to the datos table as a number.
constexpr int Window = 0, PopUp = 1, InPage = 2;

// clang-format off
const Case cases[] = {
    {"AnAddressInANewWindow",
     {{.n = 1, .kind = int(K::Address), .titleShown = false, .detail = {"https://example.org/"}}}, nullptr,
     {"<area tabindex=\"0\" alt=\"area 1\" id=\"area_1\" class=\"ctt_1\" shape=\"poly\" coords=\"10,10,30,30,50,10\">",
      "<map name=\"mapPoints\">", "usemap=\"#mapPoints\""},
     {"title=\"Spot\"", "urlif1", "<div id=\"plexonEnu\">"},
     {"#zoomer{width:400px;height:200px;", "#zoomer img{max-width:400px; max-height:200px;}"},
     {".ui-dialog", "#audioPlayer p"},
     {"window.open(\"https://example.org/\");", "function playIt"},
     {"initZoom", "paintpoints", "function urlUp", "function imaWindow"}},
    {"AViewportSmallerThanThePicturePans",
     {{.n = 1, .kind = int(K::Address), .detail = {"u"}}},
     [](formkit::Form &f) { in<QSpinBox>(f, "visibleAncho")->setValue(300); },
     {}, {}, {"#zoomer{width:300px;"}, {}, {"function initZoom", "one(\"load\", initZoom)"}, {}},
    {"AnAddressInThePageGetsItsFrame",
     {{.n = 4, .kind = int(K::Address), .mode = InPage, .label = QStringLiteral("a\"b"), .detail = {"https://x.org/?a=1&b=2"}}}, nullptr,
     {"<div id=\"urlif4\" title=\"a&quot;b\"><iframe src=\"https://x.org/?a=1&amp;b=2\"", " title=\"a&quot;b\""}, {},
     {".ui-dialog{", ".ui-resizable-se{"}, {},
     {"urlUp(\"https://x.org/?a=1&b=2\", \"a\\\"b\", 200, 100);", "function urlUp", "function viewerInPage"}, {}},
    {"SoundsInANewWindowAndAPopUp",
     {{.n = 1, .kind = int(K::Sound), .detail = {"/m/a.mp3", "", "1"}},
      {.n = 2, .kind = int(K::Sound), .mode = PopUp, .detail = {"", "/m/b.ogg", "1"}}}, nullptr,
     {}, {"au_"}, {"#audioPlayer p{color:black;}"}, {".ui-dialog"},
     {"audioWindow(\"p_resources/media/1_a.mp3\", \"\", \"Spot\");",
      "audioPopUp(\"\", \"p_resources/media/2_b.ogg\", \"Spot\", 200, 100);", "function audioWindow", "function audioPopUp"},
     {"function audioUp"}},
    {"APlayOnlySoundGetsAHiddenAudioOggFirst",
     {{.n = 3, .kind = int(K::Sound), .mode = InPage, .detail = {"/m/a.mp3", "/m/a.ogg", "0"}}}, nullptr,
     {"<audio id=\"au_3\">\n<source src=\"p_resources/media/3_a.ogg\" type=\"audio/ogg\">\n"
      "<source src=\"p_resources/media/3_a.mp3\" type=\"audio/mp3\">\n</audio>"}, {}, {}, {},
     {"playIt(\"au_3\");", "function audioUp"}, {"audioUp(\""}},
    {"ASoundWithItsPlayerInThePage",
     {{.n = 3, .kind = int(K::Sound), .mode = InPage, .detail = {"/m/a.mp3", "", "1"}}}, nullptr,
     {}, {"au_3"}, {}, {}, {"audioUp(\"p_resources/media/3_a.mp3\", \"\", \"Spot\", 200, 100);"}, {"playIt(\"au_3\")"}},
    {"AVideoPopUpOnly",
     {{.n = 1, .kind = int(K::Video), .mode = PopUp, .detail = {"/m/v.mp4", "/m/v.ogv"}}}, nullptr,
     {}, {}, {}, {}, {"function videoPopUp", "videoPopUp(\"p_resources/media/1_v.mp4\", \"p_resources/media/1_v.ogv\""},
     {"function videoUp", "function videoWindow"}},
    {"AMarkerWithATwoLineTooltip",
     {{.n = 2, .kind = int(K::Address), .detail = {"u"}, .marker = true, .tooltip = QStringLiteral("uno~<b>dos</b>")}}, nullptr,
     {}, {}, {".tooltip.active {opacity:1;"}, {},
     {"\"uno<br>&lt;b&gt;dos&lt;/b&gt;\"", "function paintpoints", "$(window).resize(paintpoints);", "tooltipOf(\"2\");",
      "{ n: \"2\", x: 20, y: 30, image: \"\", titled: true }"},
     {}},
    {"NoMarkerNoPainting",
     {{.n = 2, .kind = int(K::Address), .detail = {"u"}, .tooltip = QStringLiteral("never shown")}}, nullptr,
     {}, {}, {}, {}, {}, {"paintpoints", "never shown", "tooltipOf"}},
    {"AFileInThePageTakesTheAreasTitle",
     {{.n = 5, .kind = int(K::File), .mode = InPage, .detail = {"/d/notes.pdf"}}}, nullptr,
     {}, {}, {}, {},
     {"folderUp(\"p_resources/media/menuFiles/notes.pdf\", 200, 100, $(this).attr(\"title\") || \"\");"}, {}},
    {"NoActionCopiesNothingAndDoesNothing",
     {{.n = 1, .kind = pages::panorama::NoAction, .detail = {"/m/x.png"}, .marker = true, .tooltip = QStringLiteral("still")}},
     nullptr, {"id=\"area_1\""}, {}, {}, {}, {"still", "paintpoints"}, {"imaWindow", "window.open("}, {}, {"1_x.png"}},
    {"SquareCornersAndGradients",
     {{.n = 1, .kind = int(K::Embed), .mode = InPage, .detail = {"<p title='a'>x%23y</p>\nz"}}},
     [](formkit::Form &f) {
         // Square corners must give a radius of 0px and leave no 5px radius anywhere in the
         // stylesheet.
         select(f, "esquinaRecta", {"esquinaCurva"});
         select(f, "Ima_degradadoLineal1", {"Ima_degradadoNon1", "Ima_degradadoRadial1"});
         // The two groups are independent: the one ending in 1 styles the body, here with a linear
         // gradient, and the one ending in 2 the tooltip and its arrow, here with a radial one.
         select(f, "Ima_degradadoRadial2", {"Ima_degradadoNon2", "Ima_degradadoLineal2"});
     },
     {}, {},
     {".ui-corner-all{ -webkit-border-radius: 0px; border-radius: 0px;}", "body{background-image:linear-gradient(",
      ".tooltip, .arrow:after {background-image:radial-gradient("},
     {"border-radius: 5px;", "body{background-color"},
     {"var embed1 = '<p title=\\'a\\'>x#y<\\/p>\\nz';", "embedUp(embed1, \"Spot\", 200, 100);"}, {}},
    {"RoundCornersABlankStatementAndAnEmptyAuthorLine",
     {{.n = 1, .kind = int(K::Address), .detail = {"u"}}},
     [](formkit::Form &f) {
         // Spaces and a line break alone count as no statement, so neither the page nor the script
         // may mention plexonEnu, although its stylesheet rule is still written.
         in<shell::TKMemoFrame>(f, "KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("  \n "));
         // The separator is enough to bring out the author block: with no author text the page
         // still gets an empty paragraph, and the stylesheet its top border.
         in<QCheckBox>(f, "CheckSeparaAutor")->setChecked(true);
     },
     {"<div id=\"plexonAutor\"><p></p></div>"}, {"<div id=\"plexonEnu\">"},
     {".ui-corner-all{ -webkit-border-radius: 4px; border-radius: 4px;}", "#plexonEnu{ font-family:",
      "border-top:thin; border-top-style:solid;}"},
     {}, {}, {"#plexonEnu"}},
    {"OnePictureInTwoHotspotsIsCopiedTwiceEachAtItsSize",
     {{.n = 1, .kind = int(K::Picture), .mode = Window, .detail = {"@big", "An \"alt\""}, .size = {100, 100}},
      {.n = 2, .kind = int(K::Picture), .mode = InPage, .detail = {"@big", ""}, .size = {50, 50}}},
     nullptr, {}, {}, {}, {},
     {"imaWindow(\"p_resources/media/1_big.png\", \"Spot\", \"An \\\"alt\\\"\");", "imaUp(\"p_resources/media/2_big.png\", \"\");"},
     {}, {}, {}, {{"1_big.png", {100, 100}}, {"2_big.png", {50, 50}}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, PanoramaPageTest, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
