// Publishes the album pages that the browser tests play into the web pages
// folder. What is authored here is the oracle there: "names" (mode 0) holds
// four items whose names carry an apostrophe, a double quote, "&", "<" and
// "¿", 10 points a win, 1 taken a failure, one failure allowed and right
// names locked; "ordered" the same with the pictures kept in order; the
// other modes as "pictures" (names kept in order), "typing" (with further
// answers, "typing_case" comparing without letter case) and "both"; the three
// time-outs "time0" to "time2"; the SCORM and Moodle packages unpacked as a
// platform serves them; and "newuser0" to "newuser3", nine items built
// through the item dialog, saved, reopened and published in each mode.
#include "activities/picture/album/album_page.h"
#include "album_fixture.h"
#include "formkit/rich_memo.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

using testsupport::scriptedDialogs;
using testsupport::unpack;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("album/");

class AlbumPagesTest : public albumtest::AlbumFixture
{
protected:
    void SetUp() override
    {
        AlbumFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("MErro_1", "Not yet");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        part<QCheckBox>("EComenzar")->setChecked(false);
        part<QCheckBox>("PanelIntentos")->setChecked(true);
        part<QCheckBox>("PanelIntentosRematar")->setChecked(true);
        part<QCheckBox>("PanelPuntuacion")->setChecked(true);
        part<QSpinBox>("MaxIntentos")->setValue(1);
        part<QSpinBox>("TempoMensaxe")->setValue(2);
        part<QSpinBox>("acertosPuntos")->setValue(10);
        part<QSpinBox>("quitaPun")->setValue(1);
        part<QSpinBox>("anchoIma")->setValue(120);
        part<QSpinBox>("altoIma")->setValue(90);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Pair the names");
    }
    void fourItems()
    {
        clearItems();
        const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        const char *files[] = {"red.png", "green.jpg", "blue.png", "yellow.png"};
        const QString names[] = {"It's red", "A \"green\" one", "Tom & <Jerry>", "¿Yellow?"};
        const QString alts[] = {"red picture", "green picture", "blue picture", "yellow picture"};
        for (int row = 1; row <= 4; ++row)
            setItem(row, names[row - 1], picture(files[row - 1], 240, 180, colours[row - 1]),
                    {}, alts[row - 1]);
        // Further answers, used by the typing mode only.
        more().setCell(0, 1, "rouge");
        more().setCell(4, 1, "Rot");
        more().setCell(2, 2, "verde");
    }
    void setMode(int mode, int order = 0)
    {
        part<formkit::RadioGroup>("TipoAlbum")->setItemIndex(mode);
        part<formkit::RadioGroup>("aleatorio")->setItemIndex(order);
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(album::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(album::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(AlbumPagesTest, PlayedPages)
{
    fourItems();
    const struct
    {
        const char *name;
        int mode, order;
        bool ignoreCase;
    } pages[] = {{"names", 0, 0, false},  {"ordered", 0, 1, false}, {"pictures", 1, 1, false},
                 {"typing", 2, 0, false}, {"typing_case", 2, 1, true}, {"both", 3, 0, false}};
    for (const auto &p : pages) {
        setMode(p.mode, p.order);
        part<QCheckBox>("MayusMin")->setChecked(p.ignoreCase);
        publish(QString::fromLatin1(p.name));
    }
}

TEST_F(AlbumPagesTest, TimeOutPages)
{
    fourItems();
    setMode(0);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    part<QSpinBox>("tempoInicial")->setValue(10);
    for (int option = 0; option <= 2; ++option) {
        part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(option);
        publish(QStringLiteral("time%1").arg(option));
    }
}

TEST_F(AlbumPagesTest, ScormAndMoodlePackagesUnpacked)
{
    fourItems();
    setMode(3);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's album of nine items with further answers, built through the
// item dialog, saved, reopened unchanged and published in the four modes.
TEST_F(AlbumPagesTest, ANewUsersAlbumThroughTheDialog)
{
    clearItems();
    runDialog(1, [&](activities::TponAAlbumW &dialog) {
        for (int k = 1; k <= 9; ++k) {
            type(dialog, "Edit1", QStringLiteral("Animal %1").arg(k));
            type(dialog, "al1", QStringLiteral("beast %1").arg(k));
            type(dialog, "al2", QStringLiteral("#%1").arg(k));
            dialog.find<QPlainTextEdit>("TxtAlt1")->setPlainText(QStringLiteral("animal\nnumber %1").arg(k));
            scriptedDialogs().answerFiles(
                {picture(QStringLiteral("new/animal %1.png").arg(k), 160 + 10 * k, 120,
                         QColor::fromHsv(40 * (k - 1), 255, 220))},
                "AbreJPGpngMulti");
            dialog.Alter1EscolleClick();
            if (k < 9)
                dialog.SpeedButton3Click();
        }
        return true;
    });
    ASSERT_EQ(items().cell(album::ColName, 9), "Animal 9");
    ASSERT_EQ(more().cell(album::ColDescription, 4), "animalnumber 4");
    ASSERT_TRUE(items().cell(album::ColName, 10).isEmpty());

    const QString project = m_outside.path() + "/newuser.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    album::SaveProjectMedia(*m_editor, QString());
    QStringList before;
    for (int row = 1; row <= album::LastRow; ++row)
        before << rowText(row).section('|', 0, 0) + rowText(row).section('|', 2);
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    QStringList after;
    for (int row = 1; row <= album::LastRow; ++row)
        after << rowText(row).section('|', 0, 0) + rowText(row).section('|', 2);
    EXPECT_EQ(after, before);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    for (int mode = 0; mode <= 3; ++mode) {
        setMode(mode);
        publish(QStringLiteral("newuser%1").arg(mode));
    }
}

} // namespace
