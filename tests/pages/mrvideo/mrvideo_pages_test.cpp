// Publishes the video player pages the browser tests play into the web pages
// folder, made in the editor: "video", four entries with the bar at the top
// (1000 x 800 posters, a muted entry playing by itself, one from 2 s to 4 s,
// one with an Ogg video only), saved and reopened before publishing; "plain",
// two entries with the bar on the right and no arrows.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/player.h"
#include "pages/mrvideo/mrvideo_editor.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>

using testsupport::scriptedDialogs;

namespace {

// Builds the pages by working the editor as a user would: edit opens an entry's dialog on its grid
// row, a script fills it in and the helper accepts it, then publish writes the page and checks
// that no error was shown. Files a dialog asks for are answered from a script, so an answer has to
// be queued before the click that needs it. Both pages come from the one test, which takes a fresh
// editor between them. Pages ends in a slash because names are appended to it directly.
const QString Pages = testsupport::webPagesFolder() + QStringLiteral("mrvideo/");

class VideoPagesTest : public testsupport::EditorFixture
{
protected:
    VideoPagesTest()
        : EditorFixture(QStringLiteral("MRVIDEO"))
    {}
    // Makes a 6 s clip, long enough for the entry that plays between seconds 2 and 4. MakeMedia
    // returns an empty string on success, so a failure prints its text. EXPECT is used because
    // ASSERT cannot leave a function that returns a value.
    QString video(const QString &name)
    {
        const QString path = outside(name);
        EXPECT_EQ(testsupport::MakeMedia(path, {.videoSeconds = 6}), QString());
        return path;
    }
    // Entries start at grid row 1. The first lambda opens the dialog through the double-click
    // handler, which works on the current cell, so the row has to be selected first. The script
    // only fills in fields, as accepting follows it here.
    void edit(int row, const std::function<void(pages::TPonMRVideoW &)> &script)
    {
        pages::common::EntryGrid(*m_editor).setCurrentCell(row, 0);
        ASSERT_TRUE(testsupport::RunDialog<pages::TPonMRVideoW>(
            [this] { editorAs<pages::TMRVideoW>().TablaPaxinasDblClick(); }, [&](pages::TPonMRVideoW &d) {
                script(d);
                d.PalabraAceptarClick();
            }));
    }
    // A file of the dialog, picked as the teacher picks it.
    void pick(pages::TPonMRVideoW &d, const char *button, const QString &dialog, const QString &path)
    {
        scriptedDialogs().answerFile(path, dialog);
        d.find<QAbstractButton>(button)->click();
    }
    // The name serves as both folder and file: "plain" gives plain/plain.htm below Pages.
    void publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("Iniciais", name);
        EXPECT_TRUE(pages::mrvideo::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
};

TEST_F(VideoPagesTest, PlayedPages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    check("PosBarArriba", true);
    // Runs after the box has its new state, because it is given the name of the box just changed
    // and settles the others from it.
    formkit::guarded([this] { pages::common::KeepOnePosition(*m_editor, "PosBarArriba"); });
    const QString poster = picture("posters/poster.png", 1000, 800, Qt::darkRed);
    edit(1, [&](pages::TPonMRVideoW &d) {
        // The accent, the double quotes and the apostrophe are characters that an attribute or a
        // script string in the page can break on. The text set further down does the same with a
        // line break and markup.
        d.find<QLineEdit>("editTexto")->setText(QStringLiteral("R\u00edo \"x\" l'a"));
        pick(d, "ImaxenVEscolle13", QStringLiteral("AbreMp4"), video("v/river.mp4"));
        d.find<QPlainTextEdit>("EditEmbed")->setPlainText(QStringLiteral("a\n<b>b</b>"));
        d.find<QSpinBox>("ancho")->setValue(320);
        d.find<QSpinBox>("alto")->setValue(240);
        pick(d, "Alter1Escolle", QStringLiteral("AbreImaxes"), poster);
    });
    edit(2, [&](pages::TPonMRVideoW &d) {
        d.find<QLineEdit>("editTexto")->setText(QStringLiteral("Muted"));
        pick(d, "ImaxenVEscolle13", QStringLiteral("AbreMp4"), video("v/muted.mp4"));
        d.find<QCheckBox>("mute")->setChecked(true);
        // Browsers generally let a video start by itself only when it is muted, so the two boxes
        // are ticked together here and in the next entry.
        d.find<QCheckBox>("Autoplay")->setChecked(true);
        d.find<QCheckBox>("Loop")->setChecked(true);
        d.find<QSpinBox>("ancho")->setValue(320);
        d.find<QSpinBox>("alto")->setValue(240);
        pick(d, "Alter1Escolle", QStringLiteral("AbreImaxes"), picture("posters/second.png", 1000, 800, Qt::darkBlue));
    });
    edit(3, [&](pages::TPonMRVideoW &d) {
        // Same file name as entry 1 but from another folder, so the page receives two different
        // sources called river.mp4.
        pick(d, "ImaxenVEscolle13", QStringLiteral("AbreMp4"), video("w/river.mp4"));
        d.find<QCheckBox>("Autoplay")->setChecked(true);
        d.find<QCheckBox>("mute")->setChecked(true);
        d.find<QSpinBox>("inicioSeg")->setValue(2);
        d.find<QCheckBox>("labelTempo")->setChecked(true);
        d.find<QSpinBox>("duracionSeg")->setValue(4);
        d.find<QSpinBox>("ancho")->setValue(320);
        d.find<QSpinBox>("alto")->setValue(240);
    });
    edit(4, [&](pages::TPonMRVideoW &d) {
        d.find<QLineEdit>("editTexto")->setText(QStringLiteral("Ogg only"));
        pick(d, "ImaxenVEscolle12", QStringLiteral("AbreOggVideo"), video("v/theora.ogv"));
        d.find<QPlainTextEdit>("EditEmbed")->setPlainText(QStringLiteral("An Ogg video"));
        d.find<QSpinBox>("ancho")->setValue(320);
        d.find<QSpinBox>("alto")->setValue(240);
    });
    setText("EditTitulo", QStringLiteral("Videos"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Watch"));
    setValue("Transparencia", 5);
    const QString project = outside(QStringLiteral("video.plx"));
    // The answer is queued before saving asks for a file name. Publishing after the reopening
    // makes the page from what the project file holds, not from the values typed above.
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::mrvideo::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("TablaPaxinas")}));
    publish(QStringLiteral("video"));

    // A fresh editor, so none of the four entries or the settings above reach the second page.
    newEditor();
    check("PosBarDereita", true);
    formkit::guarded([this] { pages::common::KeepOnePosition(*m_editor, "PosBarDereita"); });
    check("segAnt", false);
    // Only the video is chosen; size, label and text stay as the dialog offers them.
    edit(1, [&](pages::TPonMRVideoW &d) { pick(d, "ImaxenVEscolle13", QStringLiteral("AbreMp4"), video("p/one.mp4")); });
    edit(2, [&](pages::TPonMRVideoW &d) {
        pick(d, "ImaxenVEscolle13", QStringLiteral("AbreMp4"), video("p/two.mp4"));
        d.find<QPlainTextEdit>("EditEmbed")->setPlainText(QStringLiteral("Text of two"));
    });
    publish(QStringLiteral("plain"));
}

} // namespace
