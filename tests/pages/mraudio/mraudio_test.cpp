// The audio player editor and its page: files added several at once and
// paired by name, each copied under a name of its own; the track dialog's
// store and step rules, a full list refused; moves and deletes keeping the
// tracks together; the time fragments and the texts kept as typed; the page
// files (golden), a list without tracks refused, and a saved, reopened and
// published-again page identical.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/player.h"
#include "pages/mraudio/mraudio_editor.h"
#include "shell/statement_frame.h"
#include "shell/media.h"
#include "support/archive_listing.h"
#include "support/editor_fixture.h"
#include "support/golden.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using pages::common::EntryGrid;
using testsupport::Ask;
using testsupport::readAll;
using testsupport::scriptedDialogs;

// Checks the audio player from its small text functions up to whole published pages. The first
// tests call the functions for texts, time fragments and file pairs directly; those on AudioTest
// work through a live editor whose grid holds one track per row from row 1, below the headings.
// Columns 0 to 3 are title, MP3, Ogg and stored text, 4 is autoplay, 6 and 7 are start and end.
// Answers to file dialogs and questions have to be queued in scriptedDialogs() before the call
// that asks, and the messages shown are read from it afterwards.
TEST(PlayerText, LinesAndTypedTildesComeBackAsTyped)
{
    // The second text holds the separator itself, " ~ ", and a typed %7E, the form in which a
    // typed tilde is stored. Both have to come back as they were typed.
    const QStringList texts[] = {
        {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")},
        {QStringLiteral("a ~ b stays one line"), QStringLiteral("100% sure, %7E too")},
        {QStringLiteral("<b>bold</b> \"quoted\" \\ back")},
    };
    for (const QStringList &lines : texts) {
        const QString stored = pages::common::StoreText(lines.join('\n'));
        // Only line breaks may become separators: the second text has two lines and a typed tilde,
        // so exactly one " ~ " is allowed in what is stored.
        EXPECT_EQ(stored.count(QStringLiteral(" ~ ")), lines.size() - 1) << qPrintable(stored);
        EXPECT_EQ(pages::common::StoredTextLines(stored), lines);
    }
    EXPECT_EQ(pages::common::StoreText(QStringLiteral("one\ntwo\nthree")), QStringLiteral("one ~ two ~ three"));
    // Blank space and line breaks around the whole text are dropped, so such a text does not come
    // back exactly as typed.
    EXPECT_EQ(pages::common::StoreText(QStringLiteral("\n  text \n")), QStringLiteral("text"));
}

TEST(PlayerText, TimeFragments)
{
    // A start of "0" counts as no start, so 0 to 90 gives "#t=,90" and 0 with no end gives
    // nothing. An empty start is not the same as "0": it leaves a bare "#t=".
    const struct
    {
        const char *start, *end, *fragment;
    } cases[] = {{"0", "", ""}, {"30", "", "#t=30"}, {"0", "90", "#t=,90"}, {"30", "90", "#t=30,90"}, {"", "", "#t="}};
    for (const auto &c : cases)
        EXPECT_EQ(pages::common::TimeFragment(c.start, c.end), QString::fromLatin1(c.fragment)) << c.start << c.end;
}

TEST(PlayerText, FilesPairByTheirPathWithoutExtension)
{
    // The five paths make four pairs, in the order in which each name first appears: song, intro,
    // the song of /n, solo.
    const auto pairs = pages::common::PairFiles({"/m/song.mp3", "/m/song.ogg", "/m/intro.ogg", "/n/song.ogg",
                                                 "/m/solo.mp3"},
                                                QStringLiteral("MP3"));
    // This has to stop the test on a wrong count, since the lines below index up to pairs[3].
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0].title, QStringLiteral("song"));
    EXPECT_EQ(pairs[0].first, QStringLiteral("/m/song.mp3"));
    EXPECT_EQ(pairs[0].second, QStringLiteral("/m/song.ogg"));
    // An Ogg file alone goes to the second column.
    EXPECT_EQ(pairs[1].title, QStringLiteral("intro"));
    EXPECT_EQ(pairs[1].first, QString());
    EXPECT_EQ(pairs[1].second, QStringLiteral("/m/intro.ogg"));
    // Another folder's file of the same name is no partner.
    EXPECT_EQ(pairs[2].second, QStringLiteral("/n/song.ogg"));
    EXPECT_EQ(pairs[3].first, QStringLiteral("/m/solo.mp3"));
    EXPECT_EQ(pairs[3].second, QString());
}

// Fixture with an open MRAUDIO editor and a site folder to publish into. Its helpers fill the grid
// directly, through the several-files command or through the track dialog, so a test can choose
// how much of the editor it exercises.
class AudioTest : public testsupport::EditorFixture
{
protected:
    AudioTest()
        : EditorFixture(QStringLiteral("MRAUDIO"))
    {}
    void SetUp() override
    {
        EditorFixture::SetUp();
        m_site = outside(QStringLiteral("site"));
        // The folder must exist before publishing, because a missing one makes the editor ask
        // whether to create it.
        QDir().mkpath(m_site);
    }
    formkit::StringGrid &grid() { return EntryGrid(*m_editor); }
    // Writes a minimal track straight into the grid. Columns 2, 3 and 7 are left as they were, and
    // the default MP3 path is only text: no file is made for it.
    void track(int row, const QString &title, const QString &mp3 = "/x/a.mp3")
    {
        grid().setCell(0, row, title);
        grid().setCell(1, row, mp3);
        for (int column : {4, 5, 6})
            grid().setCell(column, row, QStringLiteral("0"));
    }
    void addFiles(const QStringList &paths)
    {
        // The answer is queued under the name of the dialog that will ask for it, before the
        // command runs.
        scriptedDialogs().answerFiles(paths, QStringLiteral("AbreVariosAudio"));
        formkit::guarded([this] { pages::common::AddSeveralFiles(*m_editor, pages::common::PlayerTraitsOf("MRAUDIO")); });
    }
    // Runs the track dialog on row, with script filling it.
    void dialog(int row, const std::function<void(pages::TPonMRAudioW &)> &script)
    {
        // setCurrentCell takes the row first, while cell and setCell take the column first.
        grid().setCurrentCell(row, 0);
        // A fatal assertion leaves only this helper, so the calling test goes on after a failure
        // here.
        ASSERT_TRUE(testsupport::RunDialog<pages::TPonMRAudioW>(
            [this] { editorAs<pages::TMRAudioW>().TablaPaxinasDblClick(); }, script));
    }
    // Publishes into m_site and returns the editor's own verdict, so that tests can also expect a
    // refusal.
    bool publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_site);
        setText("Iniciais", name);
        // Publishing over an existing page folder asks first, so a Yes is queued only then, as
        // when a test publishes the same name twice.
        if (QFileInfo::exists(m_site + "/" + name))
            scriptedDialogs().answerYes();
        return pages::mraudio::GeneratePages(*m_editor, shell::PublishMode::Folder);
    }
    QByteArray published(const QString &name, const QString &file) { return readAll(m_site + "/" + name + "/" + file); }
    QString m_site;
};

TEST_F(AudioTest, SeveralFilesFillTheFirstFreeRowsEachCopiedUnderANameOfItsOwn)
{
    // With rows 1 and 2 taken, the four files become three tracks in rows 3 to 5: the song pair
    // and the two separate intros.
    track(1, "one");
    track(2, "two");
    const QString song = sound("m/song.mp3");
    const QString ogg = sound("m/song.ogg");
    const QString intro = sound("m/intro.ogg");
    // The other pitch gives this file different bytes from the first intro.ogg, so a copy that
    // overwrote the other would show.
    const QString otherIntro = sound("n/intro.ogg", 880);
    addFiles({song, ogg, intro, otherIntro});
    EXPECT_EQ(grid().cell(0, 3), QStringLiteral("song"));
    EXPECT_EQ(QFileInfo(grid().cell(1, 3)).fileName(), QStringLiteral("song.mp3"));
    EXPECT_EQ(QFileInfo(grid().cell(2, 3)).fileName(), QStringLiteral("song.ogg"));
    EXPECT_EQ(grid().cell(0, 4), QStringLiteral("intro"));
    EXPECT_EQ(grid().cell(1, 4), QString());
    EXPECT_EQ(grid().cell(0, 5), QStringLiteral("intro"));
    // A new track has an empty text in column 3 and "0" in columns 4 to 6.
    for (int column = 3; column <= 6; ++column)
        EXPECT_EQ(grid().cell(column, 3), column == 3 ? QString() : QStringLiteral("0")) << column;
    // Two intro.ogg from two folders stay two files, each with its own sound.
    EXPECT_NE(grid().cell(2, 4), grid().cell(2, 5));
    // Different paths alone would not prove it, so each copy is compared with the file it came
    // from.
    EXPECT_EQ(readAll(grid().cell(2, 4)), readAll(intro));
    EXPECT_EQ(readAll(grid().cell(2, 5)), readAll(otherIntro));
    EXPECT_TRUE(grid().cell(2, 5).startsWith(shell::PickedMediaFolder()));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Warning), QStringList());
}

TEST_F(AudioTest, AFullListAddsNothingAndSaysHowManyFilesWereLeftOut)
{
    // Of the 50 rows, 47 are taken; adding several files may fill rows up to 49 only.
    for (int row = 1; row <= 47; ++row)
        track(row, QString::number(row));
    addFiles({sound("a.mp3"), sound("a.ogg"), sound("b.mp3"), sound("c.mp3")});
    // Rows 48 and 49 take the pair and b; the last row is left to the dialog.
    EXPECT_EQ(grid().cell(0, 48), QStringLiteral("a"));
    EXPECT_EQ(grid().cell(0, 49), QStringLiteral("b"));
    EXPECT_EQ(grid().cell(0, 50), QString());
    // Only c.mp3 is counted. a.ogg has no row of its own but shares row 48 with a.mp3, so it was
    // not left out.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Warning),
              QStringList{shell::UiText(QStringLiteral("PlayerLeftOut")) + " 1"});
}

TEST_F(AudioTest, TheDialogStoresIntoItsRowOrTheFirstFreeOneAndStepsThroughTheList)
{
    track(1, "one");
    track(2, "two");
    // The file is copied to the picked media folder first, and the row is then expected to hold
    // this very path.
    const QString ogg = shell::CopyToPickedMedia(sound("only.ogg"));
    // A new track with only an Ogg file, a three-line text, autoplay from 1 to 2 s.
    dialog(10, [&](pages::TPonMRAudioW &d) {
        d.find<QLineEdit>("editTexto")->setText(QStringLiteral("Only \"ogg\""));
        d.find<QLineEdit>("editOGV")->setText(ogg);
        d.find<QPlainTextEdit>("EditEmbed")->setPlainText(QStringLiteral("first\nsecond ~ typed\nthird"));
        d.find<QCheckBox>("Autoplay")->setChecked(true);
        d.find<QSpinBox>("inicioSeg")->setValue(1);
        d.find<QCheckBox>("labelTempo")->setChecked(true);
        d.find<QSpinBox>("duracionSeg")->setValue(2);
        d.PalabraAceptarClick();
    });
    // The dialog was opened on the empty row 10, but the track goes to row 3, the first free one.
    // Line breaks are stored as " ~ " and the typed tilde as %7E, which keeps the two apart.
    const QStringList row3{"Only \"ogg\"", "", ogg, "first ~ second %7E typed ~ third", "1", "0", "1", "2"};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(grid().cell(column, 3), row3[column]) << column;
    // Opened again, it shows the three lines as typed; without the end box the end is empty.
    dialog(3, [&](pages::TPonMRAudioW &d) {
        EXPECT_EQ(d.find<QPlainTextEdit>("EditEmbed")->toPlainText(), QStringLiteral("first\nsecond ~ typed\nthird"));
        EXPECT_EQ(d.find<QSpinBox>("duracionSeg")->value(), 2);
        // The spin box still holds 2 after this; the cleared box alone has to empty the end
        // column.
        d.find<QCheckBox>("labelTempo")->setChecked(false);
        // Next from the last track stores it and shows an empty row; accepting there is refused.
        d.nextClick();
        // Stepping moves the grid's current row along with the dialog, from 3 to 4.
        EXPECT_EQ(grid().currentRow(), 4);
        EXPECT_EQ(d.find<QLineEdit>("editOGV")->text(), QString());
        d.PalabraAceptarClick();
        // No close result means the dialog is still open after the refusal, so the script has to
        // cancel it to end.
        EXPECT_FALSE(d.closeResult().has_value());
        d.PalabraCancelarClick();
    });
    // The dialog was cancelled in the end, so the emptied cell shows that Next had already stored
    // row 3.
    EXPECT_EQ(grid().cell(7, 3), QString());
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("EscribaDatos")) + ": mp3 / ogg"});
    // Neither stepping onto row 4 nor the refused accept may leave a half-made track there.
    EXPECT_FALSE(pages::common::IsEntry(grid(), 4));
    // Previous on row 1 stores it and stays on row 1.
    dialog(1, [&](pages::TPonMRAudioW &d) {
        d.find<QLineEdit>("editTexto")->setText(QStringLiteral("first track"));
        d.previousClick();
        EXPECT_EQ(grid().currentRow(), 1);
        EXPECT_EQ(d.find<QLineEdit>("editTexto")->text(), QStringLiteral("first track"));
        d.PalabraCancelarClick();
    });
    // Previous stored the title before the cancel, which does not undo it.
    EXPECT_EQ(grid().cell(0, 1), QStringLiteral("first track"));
}

// The two seconds of a track are named alike, where it starts and where it ends, in the dialog
// and over the list's columns; in English and in Spanish.
TEST_F(AudioTest, TheTrackDialogNamesTheSecondsItStartsAndEndsAt)
{
    const struct
    {
        const char *language, *start, *end;
    } languages[] = {{"I", "Start", "End"}, {"C", "Inicio", "Fin"}};
    for (const auto &l : languages) {
        // The language changes while the editor stays open, so both the dialog's labels and the
        // headings already on the grid have to follow.
        shell::ChooseLanguage(QString::fromLatin1(l.language));
        dialog(1, [&](pages::TPonMRAudioW &d) {
            EXPECT_EQ(d.find<QLabel>("Inicio")->text(), QString::fromUtf8(l.start)) << l.language;
            EXPECT_EQ(d.find<QCheckBox>("labelTempo")->text(), QString::fromUtf8(l.end)) << l.language;
            d.PalabraCancelarClick();
        });
        // Row 0 holds the headings; columns 6 and 7 are the start and the end.
        EXPECT_EQ(grid().cell(6, 0), QString::fromUtf8(l.start)) << l.language;
        EXPECT_EQ(grid().cell(7, 0), QString::fromUtf8(l.end)) << l.language;
    }
}

TEST_F(AudioTest, AFullListRefusesANewTrackAndKeepsTheLastRow)
{
    // Row 50 is filled too, the one that adding several files leaves free, so the dialog finds no
    // row at all.
    for (int row = 1; row <= 50; ++row)
        track(row, QString::number(row));
    // Row 0 is the heading row and no track, so accepting here means adding a new one.
    dialog(0, [&](pages::TPonMRAudioW &d) {
        // A path is needed to reach the full-list check's message: without any file the dialog
        // complains about the missing mp3 / ogg instead.
        d.find<QLineEdit>("editMP4")->setText(QStringLiteral("/x/new.mp3"));
        d.PalabraAceptarClick();
        d.PalabraCancelarClick();
    });
    EXPECT_EQ(grid().cell(0, 50), QStringLiteral("50"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("PlayerFull"))});
}

TEST_F(AudioTest, MovesAndDeletesKeepTheTracksTogetherFromRowOne)
{
    for (int row = 1; row <= 49; ++row)
        track(row, QString::number(row));
    // The first two cases are the ends of the list, row 1 going up and row 49, the last track,
    // going down; neither may move. The other two go one row each way, and the selection follows
    // the track.
    const struct
    {
        int row;
        bool up;
        int selected; // afterwards; -1 when nothing moved
    } moves[] = {{1, true, -1}, {49, false, -1}, {2, true, 1}, {48, false, 49}};
    // The moves work on the same grid one after another. After {2, true, 1}, row 1 holds title "2"
    // and row 2 holds title "1", which the delete checks further down rely on.
    for (const auto &move : moves) {
        const QString title = grid().cell(0, move.row);
        grid().setCurrentCell(move.row, 0);
        move.up ? pages::common::MoveEntryUp(*m_editor) : pages::common::MoveEntryDown(*m_editor);
        // For a refused move the track and the selection are expected where they were.
        const int now = move.selected < 0 ? move.row : move.selected;
        EXPECT_EQ(grid().currentRow(), now) << move.row;
        EXPECT_EQ(grid().cell(0, now), title) << move.row;
    }
    // Down is refused onto a row that holds no track.
    for (int row = 4; row <= 49; ++row)
        grid().setCell(1, row, QString()), grid().setCell(0, row, QString());
    grid().setCurrentCell(3, 0);
    pages::common::MoveEntryDown(*m_editor);
    EXPECT_EQ(grid().currentRow(), 3);

    // Deleting row 2 of 3 moves the third up; answering No changes nothing.
    shell::ProjectSaved = 1;
    grid().setCurrentCell(2, 0);
    scriptedDialogs().answerNo();
    pages::common::DeleteEntry(*m_editor);
    // Title "1" is in row 2 because of the earlier move up, so finding it here means nothing was
    // deleted.
    EXPECT_EQ(grid().cell(0, 2), QStringLiteral("1"));
    // Answering No must not mark the project as changed either.
    EXPECT_EQ(shell::ProjectSaved, 1);
    scriptedDialogs().answerYes();
    pages::common::DeleteEntry(*m_editor);
    // The question names the track by its title, "1", and not by its row, 2.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm).last(), shell::UiText(QStringLiteral("MBorraT")) + ":  1 ?");
    EXPECT_EQ(grid().cell(0, 2), QStringLiteral("3"));
    // LastEntry gives the row of the last track: three tracks less one leave it at 2.
    EXPECT_EQ(pages::common::LastEntry(grid()), 2);
}

TEST_F(AudioTest, ThePageFilesForALeftBar)
{
    const QString folder = shell::PickedMediaFolder() + "/";
    QDir().mkpath(folder);
    // The rows cover both formats, Ogg alone and MP3 alone, and a fragment with both ends, only a
    // start and only an end. Their texts and names hold quotes, tags, a closing script tag, a
    // backslash and an apostrophe, which have to survive in HTML and in script strings.
    const QStringList rows[] = {
        {"Song \"one\" </script>", folder + "song.mp3", folder + "song.ogg", "a ~ <b>b</b> ~ c %7E d", "1", "0", "1", "2"},
        {"", "", folder + "intro.ogg", "", "0", "1", "30", ""},
        {" Back\\slash ", folder + "it's.mp3", "", "it's", "0", "0", "0", "90"},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 8; ++column)
            grid().setCell(column, row + 1, rows[row][column]);
        // Only the paths in use get a file. Its content need not be real sound, since the media
        // files are only checked for being there.
        for (int column : {1, 2})
            if (!rows[row][column].isEmpty())
                testsupport::writeFile(rows[row][column], "sound");
    }
    part<QRadioButton>("PosBarEsquerda")->setChecked(true);
    setValue("Transparencia", 5);
    setValue("anchoTexto", 150);
    setText("EditTitulo", QStringLiteral("Songs & <tunes>"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(QStringLiteral("Listen"));
    // Stops here on a refusal, since the golden comparisons need the published files.
    ASSERT_TRUE(publish(QStringLiteral("songs")));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    testsupport::ExpectGolden(QStringLiteral("songs.htm"), published("songs", "songs.htm"));
    testsupport::ExpectGolden(QStringLiteral("plexonMRAudio.css"),
                              published("songs", "songs_resources/css/plexonMRAudio.css"));
    testsupport::ExpectGolden(QStringLiteral("plexonMRAudio.js"),
                              published("songs", "songs_resources/js/plexonMRAudio.js"));
    // These are checked for presence only, not content. The page's own files lie in a folder named
    // after it, songs_resources, beside plexonFiles; it's.mp3 keeps its apostrophe as a file name.
    for (const char *file : {"plexonFiles/css/normalize.css", "plexonFiles/js/jquery.js", "plexonFiles/js/jquery-ui.min.js",
                             "plexonFiles/js/jquery.ui.core.min.js", "plexonFiles/js/jquery.ui.mouse.min.js",
                             "plexonFiles/js/jquery.ui.touch-punch.min.js", "songs_resources/media/song.mp3",
                             "songs_resources/media/intro.ogg", "songs_resources/media/it's.mp3",
                             "songs_resources/css/fonts/plexonArrows/Plexon_arrows.woff"})
        EXPECT_TRUE(QFileInfo(m_site + "/songs/" + file).isFile()) << file;
}

TEST_F(AudioTest, AListWithoutTracksIsRefusedAndAMissingOutputFolderMadeOnlyOnYes)
{
    // The refusal has to come before anything is written, so no page folder may appear.
    EXPECT_FALSE(publish(QStringLiteral("empty")));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("PlayerEmpty"))});
    EXPECT_FALSE(QFileInfo::exists(m_site + "/empty"));
    track(1, "one");
    // The fields are set here and not through publish(), which would put the existing m_site back
    // as the output folder.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_site + "/missing");
    setText("Iniciais", QStringLiteral("page"));
    scriptedDialogs().answerNo();
    EXPECT_FALSE(pages::mraudio::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm).last(),
              shell::UiText(QStringLiteral("MCrearCarpeta")) + QLatin1Char('\n') + m_site + "/missing");
    // After a No, neither the folder nor a part of the page may be left behind.
    EXPECT_FALSE(QFileInfo::exists(m_site + "/missing"));
    scriptedDialogs().answerYes();
    EXPECT_TRUE(pages::mraudio::GeneratePages(*m_editor, shell::PublishMode::Folder));
    // On Yes the missing folder is made, and the page gets its own folder inside it.
    EXPECT_TRUE(QFileInfo(m_site + "/missing/page/page.htm").isFile());
}

TEST_F(AudioTest, SavedReopenedAndPublishedAgainGivesTheSamePageFiles)
{
    // Two files of the same name with different sounds: a save that kept them only by name would
    // lose one.
    addFiles({sound("a/intro.mp3"), sound("b/intro.mp3", 660)});
    dialog(1, [&](pages::TPonMRAudioW &d) {
        d.find<QPlainTextEdit>("EditEmbed")->setPlainText(QStringLiteral("line one\nline ~ two"));
        d.PalabraAceptarClick();
    });
    setText("enunciadoMP3", sound("voice.mp3"));
    ASSERT_TRUE(publish(QStringLiteral("first")));
    // The first page is read into memory now, because the second publishing writes to the same
    // folder.
    const QByteArray page = published("first", "first.htm");
    const QByteArray css = published("first", "first_resources/css/plexonMRAudio.css");
    const QByteArray script = published("first", "first_resources/js/plexonMRAudio.js");
    const QString project = outside(QStringLiteral("songs.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::mraudio::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    // The grid and the statement's sound are named apart because their paths change on reopening,
    // to the folders checked just below.
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("TablaPaxinas"), QStringLiteral("enunciadoMP3")}));
    EXPECT_TRUE(grid().cell(1, 1).contains(QStringLiteral("/auFiles/"))) << qPrintable(grid().cell(1, 1));
    EXPECT_TRUE(text("enunciadoMP3").contains(QStringLiteral("/auSon/")));
    // The text must survive saving too, with its typed tilde still distinct from the line break.
    EXPECT_EQ(pages::common::StoredTextLines(grid().cell(3, 1)), (QStringList{"line one", "line ~ two"}));
    ASSERT_TRUE(publish(QStringLiteral("first")));
    // The two intro.mp3 stay two files in the page, each with its own sound.
    const QString media = m_site + "/first/first_resources/media/";
    // The names come from the reopened grid, so this follows both sounds through the project and
    // into the page.
    EXPECT_NE(readAll(media + QFileInfo(grid().cell(1, 1)).fileName()),
              readAll(media + QFileInfo(grid().cell(1, 2)).fileName()));
    // Compared byte for byte, so a value lost or altered in the project shows even if the page
    // would still play.
    EXPECT_EQ(published("first", "first.htm"), page);
    EXPECT_EQ(published("first", "first_resources/css/plexonMRAudio.css"), css);
    EXPECT_EQ(published("first", "first_resources/js/plexonMRAudio.js"), script);
}

} // namespace
