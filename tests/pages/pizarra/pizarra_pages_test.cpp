// Publishes the whiteboards the browser tests play into the web pages folder:
// "board", every tool on with the bar at the bottom, three pictures (row 3 its
// own thumbnail, row 1 with a separate one), two text presets, a video and a
// sound in row 2, a video of each kind and a sound of each kind elsewhere, a
// statement with its sound; "left", "right" and "top", the same board with
// the bar on that side; "bare", every tool off and no content; "classroom", a
// teacher's board saved and reopened before publishing: ten pictures, two videos,
// two sounds, five text presets, the bar on the left and every tool on.

#include "pizarra_fixture.h"
#include "project/project_opener.h"
#include "support/archive_listing.h"

using testsupport::scriptedDialogs;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("pizarra/");

class PizarraPagesTest : public pizarratest::PizarraFixture
{
protected:
    void publish(const QString &name)
    {
        output(Pages);
        setText("Iniciais", name);
        EXPECT_TRUE(pages::pizarra::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
};

TEST_F(PizarraPagesTest, PlayedBoards)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    setAllTools(true);
    statement("Put the pictures on the board");
    setText("enunciadoMP3", media("voice.mp3"));
    setText("TitleEA", "Resize \"here\" <&>");
    setText("MenuBorra", "Delete l'été");
    setText("txtEscoller3", "Not a board \"file\"");
    pictureRow(1, picture("one/photo #1.png", 200, 100, Qt::red), 200, 100, picture("mini.png", 40, 20));
    pictureRow(2, picture("two/photo #1.png", 120, 120, Qt::blue), 120, 120);
    pictureRow(3, picture("tall.png", 60, 300, Qt::darkGreen), 60, 300);
    textRow(1, "First <b>x</b> & \"quoted\"");
    textRow(2, "Second");
    mediaRow(editor().PanelVideo(), 1, media("clip.mp4"), 160, 120, "Clip mp4");
    mediaRow(editor().PanelVideo(), 2, media("clip.webm"), 160, 120, "Clip \"webm\"");
    mediaRow(editor().PanelVideo(), 3, media("clip.ogv"), 160, 120, "Clip ogv");
    mediaRow(editor().PanelSon(), 2, media("tune.ogg"), 300, 40, "Tune ogg");
    mediaRow(editor().PanelSon(), 4, media("tune.mp3"), 300, 40, "Tune mp3");
    publish("board");
    barSide("PosBarEsquerda");
    publish("left");
    barSide("PosBarDereita");
    publish("right");
    barSide("PosBarArriba");
    publish("top");

    setAllTools(false);
    barSide("PosBarAbaixo");
    statement("");
    setText("enunciadoMP3", "");
    for (formkit::StringGrid *grid : {editor().PanelFrases1(), editor().PanelTextos(), editor().PanelVideo(),
                                      editor().PanelSon()})
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->colCount(); ++c)
                grid->setCell(c, r, "");
    publish("bare");
}

TEST_F(PizarraPagesTest, ClassroomBoardSavedReopenedAndPublished)
{
    setAllTools(true);
    barSide("PosBarEsquerda");
    statement("Our solar system");
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta,
                              Qt::yellow, Qt::gray, Qt::darkRed, Qt::darkGreen, Qt::darkBlue};
    for (int k = 1; k <= 10; ++k)
        pictureRow(k, picture(QString("planet %1.png").arg(k), 80 + 10 * k, 60 + 5 * k, colours[k - 1]), 80 + 10 * k,
                   60 + 5 * k);
    mediaRow(editor().PanelVideo(), 1, media("orbit.mp4"), 160, 120, "Orbit");
    mediaRow(editor().PanelVideo(), 2, media("moon.webm"), 160, 120, "Moon");
    mediaRow(editor().PanelSon(), 1, media("wind.mp3"), 300, 40, "Wind");
    mediaRow(editor().PanelSon(), 2, media("rain.ogg"), 300, 40, "Rain");
    for (int k = 1; k <= 5; ++k)
        textRow(k, QString("Label %1").arg(k));
    const QString project = m_outside.path() + "/classroom.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    pages::pizarra::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(editor().PanelTextos()->cell(0, 5), "Label 5");
    EXPECT_TRUE(part<QCheckBox>("PosBarEsquerda")->isChecked());
    publish("classroom");
}

} // namespace
