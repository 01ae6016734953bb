// Publishes the audio player pages the browser tests play into the web pages
// folder, made in the editor as a teacher makes them: "audio", six tracks
// with the bar on the left (a song.mp3/song.ogg pair added at once, two
// intro.mp3 from two folders, one playing by itself from 1 s to 2 s, one with
// a three-line text, one more), saved and reopened before publishing; "bottom", "top"
// and "right", two tracks for each place of the bar; "single", one track with
// a text and a statement with its sound. The texts of the bars end in a word
// longer than a side bar is wide.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/player.h"
#include "pages/mraudio/mraudio_editor.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

using testsupport::scriptedDialogs;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("mraudio/");
// A word longer than a side bar is wide.
const QString LongWord = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");

class AudioPagesTest : public testsupport::EditorFixture
{
protected:
    AudioPagesTest()
        : EditorFixture(QStringLiteral("MRAUDIO"))
    {}
    // A sound of five seconds at its own pitch.
    QString longSound(const QString &name, int frequency)
    {
        const QString path = outside(name);
        EXPECT_EQ(testsupport::MakeMedia(path, {.soundSeconds = 5, .frequency = frequency}), QString());
        return path;
    }
    void addFiles(const QStringList &paths)
    {
        scriptedDialogs().answerFiles(paths, QStringLiteral("AbreVariosAudio"));
        formkit::guarded([this] { pages::common::AddSeveralFiles(*m_editor, pages::common::PlayerTraitsOf("MRAUDIO")); });
    }
    void edit(int row, const std::function<void(pages::TPonMRAudioW &)> &script)
    {
        pages::common::EntryGrid(*m_editor).setCurrentCell(row, 0);
        ASSERT_TRUE(testsupport::RunDialog<pages::TPonMRAudioW>(
            [this] { editorAs<pages::TMRAudioW>().TablaPaxinasDblClick(); }, [&](pages::TPonMRAudioW &d) {
                script(d);
                d.PalabraAceptarClick();
            }));
    }
    void text(pages::TPonMRAudioW &d, const QString &lines)
    {
        d.find<QPlainTextEdit>("EditEmbed")->setPlainText(lines);
    }
    void publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("Iniciais", name);
        EXPECT_TRUE(pages::mraudio::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void twoTracks(const char *side, const QString &name)
    {
        newEditor();
        part<QRadioButton>(side)->setChecked(true);
        addFiles({longSound(name + "/first.mp3", 330), longSound(name + "/second.mp3", 550)});
        edit(2, [&](pages::TPonMRAudioW &d) { text(d, QStringLiteral("The second track's text ") + LongWord); });
        publish(name);
    }
};

TEST_F(AudioPagesTest, PlayedPages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    part<QRadioButton>("PosBarEsquerda")->setChecked(true);
    addFiles({longSound("m/song.mp3", 440), longSound("m/song.ogg", 440), longSound("a/intro.mp3", 330),
              longSound("b/intro.mp3", 660)});
    addFiles({longSound("c/bell.mp3", 880), longSound("c/story.ogg", 220), longSound("c/rain.mp3", 770)});
    edit(1, [&](pages::TPonMRAudioW &d) { d.find<QLineEdit>("editTexto")->setText(QStringLiteral("Song \"one\"")); });
    edit(4, [&](pages::TPonMRAudioW &d) {
        d.find<QCheckBox>("Autoplay")->setChecked(true);
        d.find<QSpinBox>("inicioSeg")->setValue(1);
        d.find<QCheckBox>("labelTempo")->setChecked(true);
        d.find<QSpinBox>("duracionSeg")->setValue(2);
    });
    edit(5, [&](pages::TPonMRAudioW &d) {
        text(d, QStringLiteral("First line\n<b>second</b> line\nthird ~ line ") + LongWord);
    });
    setText("EditTitulo", QStringLiteral("Songs & stories"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Listen to the songs"));
    const QString project = outside(QStringLiteral("audio.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::mraudio::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("TablaPaxinas")}));
    publish(QStringLiteral("audio"));

    twoTracks("PosBarAbaixo", QStringLiteral("bottom"));
    twoTracks("PosBarArriba", QStringLiteral("top"));
    twoTracks("PosBarDereita", QStringLiteral("right"));

    newEditor();
    part<QRadioButton>("PosBarArriba")->setChecked(true);
    addFiles({longSound("s/alone.mp3", 440)});
    edit(1, [&](pages::TPonMRAudioW &d) { text(d, QStringLiteral("The only track's text")); });
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Click to hear me"));
    setText("enunciadoMP3", longSound("s/voice.mp3", 500));
    publish(QStringLiteral("single"));
}

} // namespace
