// Publishes the graphic panel pages that the browser tests play into the web
// pages folder: a 1200 x 900 map with four points (one with alternatives, one
// whose text holds "<", "&" and a tag) in each way of play ("click", "drag",
// "type1", "type1upper" with capitals counting alike and nothing kept, "type2"),
// the same with a 10-second limit that restarts ("time0c", "time0d", "time1",
// "time2"), "resized" (the box changed after the points were placed, its picture under a
// name that would end an unquoted url()), the SCORM (30 points a text) and Moodle packages
// unpacked as a platform serves them, and a new user's panel
// of eight points saved, reopened and published in the four ways ("new0c",
// "new0d", "new1", "new2"); "order2" and "order3", two and three points
// clicked, their texts shuffled. It also checks what publishing refuses and that
// publishing again writes the same files.
#include "activities/picture/panel/panel_dialog.h"
#include "activities/picture/panel/panel_editor.h"
#include "activities/picture/panel/panel_page.h"
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

using testsupport::Ask;
using testsupport::scriptedDialogs;
using testsupport::unpack;
namespace panel = activities::panel;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("panel/");

// A map of coloured squares of 100 x 100 pixels, so that a shifted picture shows.
QImage map(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int x = 0; x < width; x += 100)
        for (int y = 0; y < height; y += 100)
            painter.fillRect(x, y, 100, 100,
                             QColor((x / 100 * 40) % 200 + 30, (y / 100 * 60) % 200 + 30, 160));
    return image;
}

class PanelPagesTest : public testsupport::EditorFixture
{
protected:
    PanelPagesTest()
        : EditorFixture(QStringLiteral("PANEL"))
    {}
    activities::TAPanelW &editor() { return editorAs<activities::TAPanelW>(); }
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Not yet");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        for (const char *box : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
            part<QCheckBox>(box)->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(1);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<QSpinBox>("quitaPun")->setValue(3);
        part<QPlainTextEdit>("TxtAlt")->setPlainText("A \"map\" of <the> valley");
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Name the places");
    }
    void setText(const char *name, const QString &text) { part<QLineEdit>(name)->setText(text); }
    void choose(const QString &name, const QImage &image)
    {
        scriptedDialogs().answerFile(picture(name, image, nullptr, 100), QStringLiteral("AbreJpgPng"));
        editor().PanelPaso1Click();
    }
    void place(QPoint at, const QString &answer, const QStringList &alternatives = {})
    {
        scriptedDialogs().answerModal([=](QDialog &window) {
            auto *dialog = window.findChild<activities::TponPalabraW *>();
            EXPECT_TRUE(dialog);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->find<QLineEdit>("Edit1")->setText(answer);
            for (int k = 1; k <= 4; ++k)
                dialog->find<QLineEdit>(QStringLiteral("Alter%1").arg(k))
                    ->setText(alternatives.value(k - 1));
            dialog->PalabraAceptarClick();
            return window.result();
        });
        editor().BaseDblClick(at);
    }
    // The four points of the played pages, on the map shrunk to 534 x 400.
    void fourPoints()
    {
        choose("map.png", map(1200, 900));
        place({120, 80}, "river");
        place({300, 200}, "casa", {"house", "", "maison"});
        place({400, 50}, "a < b & <i>c</i>");
        place({200, 320}, "Hill");
        // Labels placed apart, clear of the points' column of texts.
        const QPoint corners[] = {{20, 120}, {330, 240}, {380, 90}, {60, 360}};
        for (int i = 0; i < 4; ++i) {
            editor().labelPositions().setCell(0, i + 1, QString::number(corners[i].x()));
            editor().labelPositions().setCell(1, i + 1, QString::number(corners[i].y()));
        }
    }
    void play(int method, bool drag = false)
    {
        part<formkit::RadioGroup>("PanelMetodo")->setItemIndex(method);
        part<QRadioButton>(drag ? "Arrastrando" : "Clic")->setChecked(true);
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(panel::GeneratePages(*m_editor, shell::PublishMode::Folder))
            << qPrintable(name);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm")) << qPrintable(name);
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(panel::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    }
};

TEST_F(PanelPagesTest, PlayedPages)
{
    fourPoints();
    play(0);
    publish("click");
    play(0, true);
    publish("drag");
    play(1);
    publish("type1");
    part<QCheckBox>("MayusMin")->setChecked(true);
    part<QCheckBox>("LabelCorrecta")->setChecked(false);
    publish("type1upper");
    part<QCheckBox>("MayusMin")->setChecked(false);
    play(2);
    publish("type2");
    part<QCheckBox>("LabelCorrecta")->setChecked(true);

    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(1);
    const struct
    {
        const char *name;
        int method;
        bool drag;
    } timed[] = {
        {"time0c", 0, false}, {"time0d", 0, true}, {"time1", 1, false}, {"time2", 2, false}};
    for (const auto &c : timed) {
        play(c.method, c.drag);
        publish(QString::fromLatin1(c.name));
    }
    part<QCheckBox>("PanelTempo")->setChecked(false);

    // The box made larger after the points were placed moves nothing on the page.
    play(0, true);
    part<QSpinBox>("anchoIma")->setValue(800);
    part<QSpinBox>("altoIma")->setValue(600);
    // Under a name that would end an unquoted url(), as a project made elsewhere may bring.
    const QString picked = part<QLineEdit>("LGrafico")->text();
    const QString odd = QFileInfo(picked).path() + "/map (1) 'a'.png";
    ASSERT_TRUE(QFile::copy(picked, odd));
    setText("LGrafico", odd);
    publish("resized");
    const QImage published(Pages + "resized/resized_resources/media/map (1) 'a'.png");
    EXPECT_EQ(published.size(), QSize(534, 400));
}

// Two points and three, their texts shuffled, clicked: the texts' order and the points' over
// many loads.
TEST_F(PanelPagesTest, ShuffledTwoAndThreePoints)
{
    choose("map.png", map(1200, 900));
    place({120, 80}, "river");
    place({300, 200}, "casa");
    play(0);
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(0);
    publish("order2");
    place({400, 50}, "Hill");
    publish("order3");
}

TEST_F(PanelPagesTest, ScormAndMoodlePackagesUnpacked)
{
    fourPoints();
    play(1);
    // 30 points a text: a full score above 100, which SCORM must not see.
    part<QSpinBox>("acertosPuntos")->setValue(30);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    part<QSpinBox>("acertosPuntos")->setValue(10);
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// Without a picture or without a point there is nothing to play: refused,
// nothing written, the warning frame on what is missing.
TEST_F(PanelPagesTest, AnEmptyPanelIsRefused)
{
    setText("Iniciais", "empty");
    EXPECT_FALSE(panel::GeneratePages(*m_editor, shell::PublishMode::Folder));
    choose("map.png", map(600, 400));
    EXPECT_FALSE(panel::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(Pages + "empty"));
    place({100, 100}, "one");
    EXPECT_TRUE(panel::GeneratePages(*m_editor, shell::PublishMode::Folder));
}

TEST_F(PanelPagesTest, PublishingAgainWritesTheSameFiles)
{
    fourPoints();
    for (int method : {0, 1, 2}) {
        play(method, method == 0);
        QDir(Pages + "again").removeRecursively();
        publish("again");
        const QMap<QString, QByteArray> first = testsupport::fileBytesBelow(Pages + "again/");
        scriptedDialogs().answerYes();
        publish("again");
        const QMap<QString, QByteArray> second = testsupport::fileBytesBelow(Pages + "again/");
        EXPECT_EQ(first.keys(), second.keys());
        for (const QString &name : first.keys())
            EXPECT_EQ(first.value(name), second.value(name)) << qPrintable(name);
    }
    // The texts reach the page as text, the description as an attribute.
    QFile html(Pages + "again/again.htm");
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(page.contains("aria-label=\"A &quot;map&quot; of &lt;the&gt; valley\""));
    QDir(Pages + "again").removeRecursively();
}

// A new user's panel: a 1200 x 900 map, eight points of which two have
// alternatives, labels dragged, saved, reopened unchanged and published in
// each way of play.
TEST_F(PanelPagesTest, ANewUsersPanelSavedReopenedAndPublished)
{
    choose("valley.png", map(1200, 900));
    const struct
    {
        QPoint at;
        const char *answer;
        QStringList alternatives;
    } points[] = {
        {{60, 40}, "north", {}},    {{480, 40}, "east", {"orient"}},
        {{60, 360}, "south", {}},   {{300, 120}, "lake", {"pond", "", "mere"}},
        {{150, 220}, "forest", {}}, {{420, 300}, "town", {}},
        {{250, 330}, "bridge", {}}, {{350, 200}, "tower", {}},
    };
    for (const auto &p : points)
        place(p.at, QString::fromLatin1(p.answer), p.alternatives);
    // The labels dragged a little left and down, clear of their points.
    for (int r = 1; r <= 8; ++r) {
        QLabel *label = editor().label(r);
        editor().EtiquetasMouseDown(label, {0, 0});
        editor().EtiquetasMouseMove(label, {-40, 12});
        editor().EtiquetasMouseUp(label);
    }
    EXPECT_EQ(editor().labelPositions().cell(0, 1), "25");
    const QString project = m_outside.path() + "/valley.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    panel::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(panel::PointCount(*m_editor), 8);
    EXPECT_EQ(editor().points().cell(2, 4), "lake~ pond~ ~ mere");
    EXPECT_EQ(editor().labelPositions().cell(1, 8), "212");
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    const struct
    {
        const char *name;
        int method;
        bool drag;
    } ways[] = {{"new0c", 0, false}, {"new0d", 0, true}, {"new1", 1, false}, {"new2", 2, false}};
    for (const auto &w : ways) {
        play(w.method, w.drag);
        publish(QString::fromLatin1(w.name));
    }
}

} // namespace
