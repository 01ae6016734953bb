// The colouring editor: the threshold and the fill both the editor and the
// line art use, the picture shrunk into its fields, fills recorded and
// refused, the thirty records, undo, palette changes, the legend dialog, and
// the project saved and reopened with every value, the threshold included.
#include "colorea_fixture.h"
#include "formkit/component_values.h"
#include "formkit/guard.h"
#include "project/media_steps.h"
#include "project/project_opener.h"
#include "support/archive_listing.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

using testsupport::Ask;
using testsupport::scriptedDialogs;
using namespace coloreatest;

namespace {

TEST(ColoreaLayer, TheThresholdMakesLinesAndAreasOfNearGreysOnly)
{
    const QRgb light = qRgb(204, 204, 255);
    const struct
    {
        QRgb in;
        QRgb out;
    } cases[] = {
        {qRgb(200, 200, 200), qRgb(0, 0, 0)},   // at the level: a line
        {qRgb(201, 201, 201), light},           // above it: an area
        {qRgb(203, 200, 199), light},           // near grey, red above the level
        {qRgb(199, 203, 201), qRgb(0, 0, 0)},   // near grey, red at most the level
        {qRgb(205, 200, 200), qRgb(205, 200, 200)}, // red and green 5 apart: kept
        {qRgb(255, 0, 0), qRgb(255, 0, 0)},     // colour kept
    };
    for (const auto &c : cases) {
        QImage picture(1, 1, QImage::Format_RGB32);
        picture.setPixel(0, 0, c.in);
        colorea::ApplyThreshold(picture, 200, light);
        EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, c.out & 0xFFFFFF) << qRed(c.in);
    }
    // The page's line art: light is white, the picture drawn on white.
    QImage grey(2, 1, QImage::Format_RGB32);
    grey.setPixel(0, 0, qRgb(201, 201, 201));
    grey.setPixel(1, 0, qRgb(200, 204, 200));
    const QImage art = colorea::LineArt(grey, 200);
    EXPECT_EQ(art.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(art.pixel(1, 0) & 0xFFFFFF, 0u);
}

TEST(ColoreaLayer, TheFillTakesTheFourNeighbourAreaOfOneExactColour)
{
    // Two white areas that touch only at a corner, and a near-white pixel.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    picture.setPixel(2, 1, qRgb(255, 255, 255));
    picture.setPixel(0, 1, qRgb(254, 255, 255));
    EXPECT_EQ(colorea::FloodFill(picture, 0, 0, qRgb(255, 0, 0)), 2);
    EXPECT_EQ(picture.pixel(1, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(picture.pixel(2, 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(picture.pixel(0, 1) & 0xFFFFFF, 0xFEFFFFu);
    EXPECT_EQ(colorea::FloodFill(picture, 0, 0, qRgb(255, 0, 0)), 0);
    EXPECT_EQ(colorea::FloodFill(picture, 9, 9, qRgb(255, 0, 0)), 0);
}

class ColoreaEditorTest : public ColoreaFixture
{
};

TEST_F(ColoreaEditorTest, APictureIsShrunkIntoTheSizeFieldsWhichThenHoldItsSize)
{
    EXPECT_FALSE(part<QWidget>("GroupBox1")->isEnabled());
    const struct
    {
        int width, height, limitWidth, limitHeight, usedWidth, usedHeight;
    } cases[] = {
        {800, 600, 600, 400, 534, 400},
        {800, 300, 600, 400, 600, 225},
        {300, 200, 600, 400, 300, 200},
    };
    for (const auto &c : cases) {
        newEditor();
        setValue("anchoIma1", c.limitWidth);
        setValue("altoIma1", c.limitHeight);
        choose(drawingFile(QStringLiteral("p%1.jpg").arg(c.width), c.width, c.height));
        EXPECT_EQ(std::make_pair(value("anchoIma1"), value("altoIma1")),
                  std::make_pair(c.usedWidth, c.usedHeight))
            << c.width;
        EXPECT_EQ(editor().Layer().size(), QSize(c.usedWidth, c.usedHeight));
        EXPECT_TRUE(part<QWidget>("GroupBox1")->isEnabled());
    }
    // The fields now limit the next picture to this one's size.
    scriptedDialogs().answerYes();
    choose(drawingFile(QStringLiteral("big.jpg"), 800, 600));
    EXPECT_LE(value("anchoIma1"), 300);
    EXPECT_LE(value("altoIma1"), 200);
}

TEST_F(ColoreaEditorTest, FillsAreRecordedPaintedAndRefusedWhereTheyCannotGo)
{
    choose(drawingFile());
    EXPECT_EQ(layerAt(70, 70), rgb(colorea::FillColor));
    EXPECT_EQ(layerAt(21, 70), 0u);
    // No colour chosen for the entry yet.
    fill(0, 70, 70);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText("MCor")});
    EXPECT_EQ(recordCount(), 0);
    colour(1, Red);
    colour(2, Blue);
    EXPECT_EQ(editor().Cores()->cell(0, 0), "clRed");
    shell::ProjectSaved = 1;
    fill(0, 70, 70);
    EXPECT_EQ(record(0), "0|70|70|");
    EXPECT_EQ(shell::ProjectSaved, 0);
    // The box only: the pixels read back.
    EXPECT_EQ(layerAt(30, 30), rgb(Red));
    EXPECT_EQ(layerAt(110, 110), rgb(Red));
    EXPECT_EQ(layerAt(200, 70), rgb(colorea::FillColor));
    EXPECT_EQ(layerAt(10, 10), rgb(colorea::FillColor));
    // An outline, an area already painted: refused.
    scriptedDialogs().clearAsked();
    fill(1, 21, 70);
    fill(1, 80, 80);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList(2, shell::UiText("MXaHaiCor")));
    EXPECT_EQ(recordCount(), 1);
    fill(1, 200, 70);
    EXPECT_EQ(record(1), "1|200|70|");
    // Typing a legend is a change to save.
    shell::ProjectSaved = 1;
    auto *legend = part<QLineEdit>("tlenda02");
    legend->setFocus();
    QTest::keyClicks(legend, "Sky");
    EXPECT_EQ(shell::ProjectSaved, 0);
    // A palette change repaints the fills in the new colour.
    colour(2, Green);
    EXPECT_EQ(editor().Cores()->cell(0, 1), "clGreen");
    EXPECT_EQ(layerAt(200, 70), rgb(Green));
}

TEST_F(ColoreaEditorTest, TheThirtyFirstFillReplacesTheLastRecordAndUndoTakesTheLastAway)
{
    choose(drawingFile());
    colour(1, Red);
    editor().BorraLendaClick(); // nothing to undo
    EXPECT_EQ(recordCount(), 0);
    // Thirty fills on thirty columns of the area under the line.
    for (int k = 0; k < colorea::RecordRows; ++k) {
        editor().Chivata()->setCell(0, k, "0");
        editor().Chivata()->setCell(1, k, QString::number(5 + k));
        editor().Chivata()->setCell(2, k, "190");
    }
    editor().PaintColouringLayer();
    EXPECT_EQ(layerAt(70, 70), rgb(colorea::FillColor));
    fill(0, 70, 70);
    EXPECT_EQ(recordCount(), colorea::RecordRows);
    EXPECT_EQ(record(29), "0|70|70|");
    EXPECT_EQ(record(28), "0|33|190|");
    EXPECT_EQ(layerAt(50, 50), rgb(Red));
    editor().BorraLendaClick();
    EXPECT_EQ(recordCount(), colorea::RecordRows - 1);
    EXPECT_EQ(record(29), "|||");
    EXPECT_EQ(layerAt(50, 50), rgb(colorea::FillColor));
}

TEST_F(ColoreaEditorTest, TheLegendDialogGivesTheLabelOrNothing)
{
    choose(drawingFile());
    colour(1, Red);
    setText("tlenda01", "Sea");
    check("CheckLenda", true);
    const auto label = [&](int x, int y, const std::function<void(activities::TLendaImaxeW &)> &act) {
        return testsupport::RunDialog<activities::TLendaImaxeW>([&] { fill(0, x, y); }, act);
    };
    // The legend's text.
    EXPECT_TRUE(label(70, 70, [](activities::TLendaImaxeW &d) { d.PalabraAceptarClick(); }));
    EXPECT_EQ(record(0), "0|70|70|Sea");
    // A text of the author's own, at most 20 characters.
    EXPECT_TRUE(label(200, 70, [](activities::TLendaImaxeW &d) {
        d.find<formkit::RadioGroup>("TipoLenda")->setItemIndex(1);
        d.find<QLineEdit>("Edit1")->setText("Mountains and more mountains");
        d.PalabraAceptarClick();
    }));
    EXPECT_EQ(record(1), "0|200|70|Mountains and more m");
    // Cancelled, or an empty legend: nothing recorded.
    label(10, 10, [](activities::TLendaImaxeW &d) { d.PalabraCancelarClick(); });
    setText("tlenda01", "");
    label(10, 10, [](activities::TLendaImaxeW &d) { d.PalabraAceptarClick(); });
    EXPECT_EQ(recordCount(), 2);
}

TEST_F(ColoreaEditorTest, ANewPictureAsksFirstAndEmptiesTheRecords)
{
    choose(drawingFile());
    colour(1, Red);
    fill(0, 70, 70);
    // No: everything stays.
    scriptedDialogs().answerNo();
    editor().PanelPaso1Click();
    EXPECT_EQ(recordCount(), 1);
    // A file that is no picture: refused, everything stays.
    const QString before = text("LGrafico");
    scriptedDialogs().answerYes();
    scriptedDialogs().answerFile(file("broken.jpg", "no picture"), "AbreJPG");
    formkit::guarded([this] { editor().PanelPaso1Click(); });
    EXPECT_EQ(text("LGrafico"), before);
    EXPECT_EQ(recordCount(), 1);
    scriptedDialogs().answerYes();
    choose(drawingFile("other.jpg"));
    EXPECT_EQ(recordCount(), 0);
    EXPECT_EQ(editor().Cores()->cell(0, 0), "clRed");
}

TEST_F(ColoreaEditorTest, SavedAndReopenedWithEveryValueTheThresholdAndThePicture)
{
    setValue("anchoIma1", 200);
    const QString original = drawingFile("boxes.jpg", 300, 200);
    choose(original);
    colour(1, Red);
    colour(3, 0x123456);
    setText("tlenda01", "Sea #1 & <b>");
    setText("tlenda03", "Land");
    fill(0, 40, 40);
    fill(2, 120, 40);
    part<QSpinBox>("tamaTextoEnIma")->setValue(14);
    editor().findChild<QSpinBox *>("NiveladoBox")->setValue(150);
    EXPECT_EQ(text("Nivelado"), "150");
    // Only the next rebuild takes the new threshold.
    EXPECT_EQ(layerAt(5, 5), rgb(colorea::FillColor));
    editor().PaintColouringLayer();
    part<formkit::RadioGroup>("groupColorea")->setItemIndex(0);
    const auto kept = [this] {
        QStringList values;
        for (const formkit::Component &component : m_editor->components())
            values << component.name + "=" + formkit::storedValue(component);
        return values;
    };
    const QStringList before = kept();
    const QImage layer = editor().Layer();
    const QString path = m_outside.path() + "/colouring.plx";
    scriptedDialogs().answerFile(path, "Gravar");
    colorea::SaveProjectMedia(*m_editor, QString());
    // The author's picture itself, not the copy shrunk to 200 wide.
    const QStringList entries = testsupport::archiveEntries(path);
    const QString stored = "#coloreaIma#" + QFileInfo(text("LGrafico")).fileName();
    EXPECT_TRUE(entries.contains(stored)) << entries.join(' ').toStdString();
    testsupport::unpack(path, m_outside.path() + "/unpacked/");
    EXPECT_EQ(QImage(m_outside.path() + "/unpacked/" + stored).width(), 300);

    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(text("Nivelado"), "150");
    EXPECT_EQ(editor().findChild<QSpinBox *>("NiveladoBox")->value(), 150);
    EXPECT_FALSE(editor().PictureChosen());
    QStringList after = kept();
    // The picture now lives in the unpacked project.
    const auto picture = [](const QStringList &values) {
        return values.filter(QRegularExpression("^LGrafico=")).value(0).section('/', -1);
    };
    EXPECT_EQ(picture(after), picture(before));
    after.replaceInStrings(QRegularExpression("^LGrafico=.*"), "LGrafico");
    QStringList expected = before;
    expected.replaceInStrings(QRegularExpression("^LGrafico=.*"), "LGrafico");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(editor().Layer(), layer);
    EXPECT_TRUE(part<QWidget>("Marca")->isVisible() || !m_editor->isVisible());
    // A new picture in an opened project asks nothing.
    choose(drawingFile("third.jpg"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{});
}

TEST_F(ColoreaEditorTest, AThresholdMissingFromAnOlderFileIsTheDefaultAndAMissingPictureLeavesNoLayer)
{
    for (const char *stored : {"", "abc", "300"}) {
        setText("Nivelado", stored);
        EXPECT_EQ(colorea::Threshold(*m_editor), std::string(stored) == "300" ? 255 : 200) << stored;
    }
    setText("LGrafico", m_outside.path() + "/gone.jpg");
    project::RunTypeMediaSteps(*m_editor, "COLOREA", m_outside.path(), QString());
    EXPECT_TRUE(editor().WorkingPicture().isNull());
    EXPECT_TRUE(editor().Layer().isNull());
}

} // namespace
