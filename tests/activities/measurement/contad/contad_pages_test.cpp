// Publishes the money-counting pages that the browser tests play into the
// web pages folder (euros, "," as separator, the symbol after the amount,
// items in grid order):
// - "build": build the amount, any combination, from 1 x 1 €, 1 x 20 c,
//   2 x 50 c and 1 x 10 c; items 1,20 and 0,60; one error allowed;
// - "fewest": the fewest pieces, from 2 x 20 c and 2 x 10 c; item 0,40;
// - "auto": "build" checked after every move;
// - "count0", "count1", "count2": counting the money shown as one total,
//   as units and hundredths, and both; items 12,50 and 12,05; "countdot"
//   with "." as separator;
// - "free": free counting with ten 10 c pieces, both displays;
// - "media": three items, a PNG, a progressive JPEG and a large JPEG ("p.jpg"
//   on row 3), an mp3 on row 2 and an ogg on row 3; "mediaro" the same
//   published with the interface in Romanian;
// - "time0build", "time1count": a 10-second limit that shows the solution;
// - "order2", "order3": two and three items to count in random order, their
//   pieces mixed;
// - the SCORM and Moodle packages of "build", unpacked as a platform serves them;
// - "new0", "new0f", "new1d0", "new1d2", "new2": a new user's euro tray of
//   twelve kinds and six items (pictures on three, sounds on two), saved,
//   reopened and published for each game.
#include "activities/measurement/contad/contad_page.h"
#include "contad_fixture.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QImageWriter>

using testsupport::scriptedDialogs;
using testsupport::unpack;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("contad/");

class ContaDPagesTest : public ContaDFixture
{
protected:
    void SetUp() override
    {
        ContaDFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        setText("MErro_1", "Not yet");
        setText("MensaxeFelicitacion", "Well done");
        setText("MensaxeIntentos", "No attempts left");
        setText("MensaxeTempo", "Out of time");
        check("EComenzar", false);
        for (const char *box : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
            check(box, true);
        setValue("MaxIntentos", 1);
        setValue("TempoMensaxe", 2);
        choose("aleatorio", 1);
        choose("MostraBM", 0);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Pay the amount");
    }
    void clearItems()
    {
        for (int r = 1; r <= contad::LastItemRow; ++r)
            for (int column = 0; column < contad::ColumnCount; ++column)
                items().setCell(column, r, QString());
    }
    void publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("Iniciais", name);
        EXPECT_TRUE(contad::GeneratePages(*m_editor, shell::PublishMode::Folder)) << qPrintable(name);
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm")) << qPrintable(name);
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(contad::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
    void buildTray()
    {
        chooseCurrency(0);
        // 1 € (slot 7), 20 c (slot 5), 50 c (slot 6), 10 c (slot 4).
        coins({{7, 1}, {5, 1}, {6, 2}, {4, 1}});
        clearItems();
        item(1, 1, 20, "Bread");
        item(2, 0, 60, "Milk");
    }
    void countTray()
    {
        chooseCurrency(0);
        // 5 c, 50 c, 2 € and a 10 € note.
        coins({{3, 1}, {6, 1}, {8, 1}});
        notes({{2, 1}});
        clearItems();
        item(1, 12, 50, "A book");
        item(2, 12, 5, "A game");
    }
};

TEST_F(ContaDPagesTest, PlayedPages)
{
    buildTray();
    publish("build");
    choose("SimeSol", 1);
    publish("auto");
    choose("SimeSol", 0);

    chooseCurrency(0);
    coins({{5, 2}, {4, 2}});
    clearItems();
    item(1, 0, 40, "Forty");
    choose("RespostaMoeda", 1);
    publish("fewest");
    choose("RespostaMoeda", 0);

    countTray();
    choose("CartosSol", 1);
    for (int display : {0, 1, 2}) {
        choose("MostraBM", display);
        publish(QStringLiteral("count%1").arg(display));
    }
    choose("MostraBM", 0);
    pick("RadioButton1");
    publish("countdot");
    pick("RadioButton2");

    chooseCurrency(0);
    coins({{4, 10}});
    clearItems();
    choose("CartosSol", 2);
    choose("MostraBM", 2);
    publish("free");
    choose("MostraBM", 0);

    buildTray();
    choose("CartosSol", 0);
    QImage plain(120, 60, QImage::Format_RGB32);
    plain.fill(Qt::darkGreen);
    const QString progressive = outside("prog.jpg");
    QImageWriter writer(progressive, "jpeg");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(plain));
    clearItems();
    item(1, 1, 0, "One", shell::CopyToPickedMedia(picture("wide.png", 200, 90)), QString(),
         QString(), "a wide picture");
    item(2, 0, 50, "Half", shell::CopyToPickedMedia(progressive),
         shell::CopyToPickedMedia(sound("half.mp3")));
    item(3, 1, 20, "Bread", shell::CopyToPickedMedia(picture("p.jpg", 900, 700)), QString(),
         shell::CopyToPickedMedia(sound("bread.ogg")), "a loaf");
    publish("media");
    // The same published in Romanian: the page's own texts in Romanian.
    ASSERT_TRUE(shell::SelectLanguage(QStringLiteral("U")));
    publish("mediaro");
    ASSERT_TRUE(shell::SelectLanguage(QStringLiteral("I")));

    buildTray();
    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    choose("PanelOpcionTempo", 2);
    publish("time0build");
    countTray();
    choose("CartosSol", 1);
    publish("time1count");
}

// The items in random order with the money to count mixed: "order2" two items of two pieces
// each, "order3" three items of three pieces each (from the tray of countTray).
TEST_F(ContaDPagesTest, RandomOrderPages)
{
    countTray();
    choose("CartosSol", 1);
    choose("aleatorio", 0);
    choose("OrdenMoedas", 1);
    clearItems();
    item(1, 2, 50, "Two fifty");
    item(2, 10, 5, "Ten and five");
    publish("order2");
    clearItems();
    item(1, 12, 50, "Twelve fifty");
    item(2, 10, 55, "Ten fifty-five");
    item(3, 2, 55, "Two fifty-five");
    publish("order3");
}

TEST_F(ContaDPagesTest, ScormAndMoodlePackagesUnpacked)
{
    buildTray();
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
}

// A new user's euro tray of twelve kinds with counts and six items, saved,
// reopened unchanged and published for every game.
TEST_F(ContaDPagesTest, ANewUsersTraySavedReopenedAndPublished)
{
    chooseCurrency(0);
    // 1, 2, 5, 10, 20, 50 c, 1 and 2 €; 5, 10, 20 and 50 € notes.
    coins({{1, 3}, {2, 2}, {3, 2}, {4, 3}, {5, 2}, {6, 2}, {7, 3}, {8, 2}});
    notes({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    clearItems();
    ASSERT_TRUE(inDialog(1, [this](activities::TPonContaDW &dialog) {
        const struct
        {
            int units, cents;
            const char *text;
            const char *picture;
            const char *sound;
        } entries[] = {{3, 75, "A pencil case", "case.png", nullptr},
                       {0, 45, "A rubber", nullptr, "rubber.mp3"},
                       {12, 30, "A book", "book.jpg", nullptr},
                       {1, 5, "A pen", nullptr, nullptr},
                       {27, 0, "A bag", "bag.jpg", "bag.ogg"},
                       {6, 88, "A ruler", nullptr, nullptr}};
        for (const auto &e : entries) {
            fill(dialog, e.units, e.cents, QString::fromLatin1(e.text));
            if (e.picture) {
                scriptedDialogs().answerFile(picture(e.picture, 160, 100), "AbreImaxes");
                dialog.Alter1EscolleClick();
            }
            if (e.sound) {
                const bool ogg = QByteArray(e.sound).endsWith("ogg");
                scriptedDialogs().answerFile(sound(e.sound), ogg ? "AbreOgg" : "AbreMp3");
                ogg ? dialog.bDOgg1Click() : dialog.bDMp1Click();
            }
            dialog.SpeedButton3Click();
        }
        dialog.PalabraCancelarClick();
    }));
    ASSERT_EQ(contad::ItemRows(*m_editor).size(), 6);
    const QString project = outside("money.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    contad::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project, {"PanelPalabras"}));
    EXPECT_EQ(items().cell(contad::ColText, 6), "A ruler");
    EXPECT_TRUE(QFileInfo::exists(items().cell(contad::ColPicture, 5)));

    publish("new0");
    choose("RespostaMoeda", 1);
    publish("new0f");
    choose("RespostaMoeda", 0);
    choose("CartosSol", 1);
    choose("MostraBM", 0);
    publish("new1d0");
    choose("MostraBM", 2);
    publish("new1d2");
    choose("CartosSol", 2);
    publish("new2");
}

} // namespace
