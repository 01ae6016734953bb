// Publishing a money-counting activity: the page, stylesheet and settings in
// bytes with a fixture currency of known picture widths (the tray's wrap
// rule), the refusals of an activity the learner could never finish (one
// table of cases shared with the page test), the heights of item pictures of
// every kind, the media the page finds under the names it asks for, and a
// second publication that gives the same files.
#include "activities/measurement/contad/contad_currency.h"
#include "activities/measurement/contad/contad_page.h"
#include "contad_fixture.h"
#include "pagekit/page_text.h"
#include "shell/language.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QDirIterator>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using testsupport::readAll;
using testsupport::scriptedDialogs;

namespace {

class ContaDPublishTest : public ContaDFixture
{
protected:
    QString out() const { return m_outside.path() + "/out/"; }
    QStringList publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(out());
        QDir().mkpath(out());
        setText("Iniciais", name);
        if (QFileInfo::exists(out() + name))
            scriptedDialogs().answerYes();
        scriptedDialogs().clearAsked();
        contad::GeneratePages(*m_editor, shell::PublishMode::Folder);
        return scriptedDialogs().texts(testsupport::Ask::Error);
    }
    QString resources(const QString &name) const
    {
        return out() + name + "/" + name + "_resources/";
    }
    // Runs the published settings script in node and gives the expressions' values.
    QJsonArray evaluate(const QString &name, const QString &expressions)
    {
        return testsupport::EvaluateInNode(
            {QString::fromUtf8(readAll(resources(name) + "js/plexonContaDCFG.js"))}, expressions);
    }
    void writeSettings(const QString &name)
    {
        QDir().mkpath(resources(name) + "js");
        pagekit::WriteLines(resources(name) + "js/plexonContaDCFG.js",
                            contad::SettingsScriptLines(context("index")));
    }
    pagekit::PageContext context(const char *mode)
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    contad::PageType().traits,
                                    QString(),
                                    int(contad::ItemRows(*m_editor).size())};
    }
    // The euro's first four coins redrawn 100 pixels wide, as a fixture.
    void fixtureCoins()
    {
        for (const char *file : {"001.gif", "002.gif", "005.gif", "010.gif"}) {
            QImage coin(100, 50, QImage::Format_RGB32);
            coin.fill(Qt::yellow);
            ASSERT_TRUE(coin.save(m_program.file(QStringLiteral("Imaxes/euro/") + file), "PNG"));
        }
    }
};

// Four stacks of 100-pixel pictures in a 400-pixel tray sit at x 0, 102 and
// 204 and wrap to x 0 of the second row: the tray is 170 high. The pieces'
// alternative texts keep two decimals and drop ",00".
TEST_F(ContaDPublishTest, PagesByteForByte)
{
    fixtureCoins();
    chooseCurrency(0);
    coins({{1, 1}, {2, 2}, {3, 1}, {4, 1}, {7, 1}});
    notes({{1, 1}});
    setValue("anchoCelda", 400);
    item(1, 1, 20, "Bread <b>and</b> \"jam\"", QString(), QString(), QString(), "a loaf");
    item(2, 0, 15, "Milk");
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Pay the amount");
    ASSERT_EQ(contad::PublishProblem(*m_editor), QString());
    testsupport::ExpectGolden("page_build.htm", contad::PageHtmlLines(context("index")));
    testsupport::ExpectGolden("plexonContaD_build.css", contad::PageCssLines(context("index")));
    testsupport::ExpectGolden("plexonContaDCFG_build.js",
                              contad::SettingsScriptLines(context("index")));

    // Counting the money with no amounts shown gets the one answer box.
    choose("CartosSol", 1);
    choose("MostraBM", 3);
    pick("RadioButton4");
    testsupport::ExpectGolden("page_count_moodle.htm", contad::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonContaD_count.css", contad::PageCssLines(context("moodle")));
}

TEST_F(ContaDPublishTest, ItemsThePiecesCannotMakeAreRefusedAsThePageChecksThem)
{
    const QJsonArray cases =
        QJsonDocument::fromJson(readAll(testsupport::SourceFolderOf() + "/winnable_cases.json"))
            .object()
            .value("cases")
            .toArray();
    ASSERT_GE(cases.size(), 10);
    for (const QJsonValue &value : cases) {
        const QJsonObject c = value.toObject();
        QList<contad::Offered> offered;
        for (const QJsonValue &piece : c.value("pieces").toArray())
            offered << contad::Offered{piece.toArray().at(0).toInt(), piece.toArray().at(1).toInt()};
        const int amount = c.value("amount").toInt();
        const QString kind = c.value("kind").toString();
        const bool winnable = kind == "layout"   ? contad::LaysOutExactly(offered, amount)
                              : kind == "fewest" ? contad::FewestPiecesReach(offered, amount)
                                                 : contad::SomePiecesMake(offered, amount);
        EXPECT_EQ(winnable, c.value("winnable").toBool())
            << qPrintable(QJsonDocument(c).toJson(QJsonDocument::Compact));
    }
    // A large amount from many pieces stays quick and exact.
    EXPECT_TRUE(contad::SomePiecesMake({{10, 100}, {1000000, 100}}, 10000990));
    EXPECT_FALSE(contad::SomePiecesMake({{20, 100}, {1000000, 100}}, 10000990));
}

TEST_F(ContaDPublishTest, RefusalsNameTheirCauseAndLeaveThePublishedActivity)
{
    chooseCurrency(0);
    coins({{7, 2}});
    item(1, 2, 0);
    ASSERT_EQ(publish("shop"), QStringList());
    const QString page = out() + "shop/shop.htm";
    const QByteArray published = readAll(page);

    struct Case
    {
        const char *name;
        std::function<void()> change;
        QString message;
    };
    const Case cases[] = {
        {"an item the coins cannot make", [&] { item(3, 3, 0); },
         shell::UiText("ContaDImposible").arg(3)},
        {"nothing counted", [&] { coins({{7, 0}}); }, shell::UiText("ContaDSenPezas")},
        {"no currency",
         [&] {
             part<QComboBox>("NomeMoeda")->setCurrentIndex(-1);
             editor().NomeMoedaChange();
         },
         shell::UiText("ContaDSenMoeda")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(publish("shop"), QStringList{c.message});
        EXPECT_EQ(readAll(page), published);
    }
    // Counting the money needs no tray, but the lay-out must make the amount.
    chooseCurrency(0);
    coins({{6, 1}, {5, 3}});
    choose("CartosSol", 1);
    for (int r = 1; r <= 3; ++r)
        item(r, 0, 0, QString());
    for (int r = 1; r <= 3; ++r)
        items().setCell(0, r, QString());
    item(1, 0, 60);
    EXPECT_EQ(publish("shop"), QStringList{shell::UiText("ContaDImposible").arg(1)});
    item(1, 0, 50);
    EXPECT_EQ(publish("shop"), QStringList());
    // Free counting has no items, but a tray.
    choose("CartosSol", 2);
    items().setCell(0, 1, QString());
    EXPECT_EQ(publish("shop"), QStringList());
}

// The settings hold the counted pieces, the items and the heights of their
// pictures as shown: a large baseline JPEG shrunk to the box, a PNG and a
// progressive JPEG that fit; free counting has nothing to succeed at. (The
// writer alone: these items could not be published with these pieces.)
TEST_F(ContaDPublishTest, TheSettingsHoldPiecesItemsAndPictureHeights)
{
    chooseCurrency(0);
    coins({{1, 2}});
    notes({{1, 1}});
    setValue("anchoCelda1", 400);
    setValue("altoCelda1", 150);
    QImage plain(100, 50, QImage::Format_RGB32);
    plain.fill(Qt::darkGreen);
    const QString progressive = outside("prog.jpg");
    QImageWriter writer(progressive, "jpeg");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(plain));
    item(1, 0, 5, "it's \"one\"", shell::CopyToPickedMedia(picture("big.jpg", 800, 600)));
    item(2, 5000, 10, QString(), shell::CopyToPickedMedia(picture("wide.png", 300, 100)),
         QString(), shell::CopyToPickedMedia(sound("two.ogg")), "two");
    item(4, 2, 0, QString(), shell::CopyToPickedMedia(progressive),
         shell::CopyToPickedMedia(sound("four.mp3")));
    writeSettings("set");
    const QJsonArray values = evaluate(
        "set", "m, values, tiC, imaH, te, im, a1, imalt, ce, eu, ram_G, successesMax, scoreMax");
    const QJsonArray expected = QJsonDocument::fromJson(R"([
        ["c001", "cB5"], [10, 5000], [2, 1], [150, 100, 50],
        ["it's \"one\"", "", ""], ["1_big.jpg", "2_wide.png", "4_prog.jpg"], ["", "au2", "au4"],
        ["", "two", ""], [50, 100, 0], [0, 5000000, 2000], [-1, -1, -1], 3, 3])")
                                    .array();
    EXPECT_EQ(values, expected) << QJsonDocument(values).toJson().toStdString();

    choose("CartosSol", 2);
    writeSettings("free");
    EXPECT_EQ(evaluate("free", "successesMax, imaH, typeof te"),
              QJsonDocument::fromJson(R"([0, [], "undefined"])").array());
}

// The hundredths are named in the interface language on the pupil's page, as in the item dialog
// and the item list's heading; a name the author typed stays.
TEST_F(ContaDPublishTest, TheHundredthsAreNamedInTheInterfaceLanguage)
{
    const QString before = shell::CurrentLanguageLetter();
    shell::ChooseLanguage(QStringLiteral("U"));
    writeSettings("ro");
    const QString heading = part<formkit::StringGrid>("PanelPalabras")->cell(1, 0);
    setText("Edit2", "bani");
    writeSettings("typed");
    shell::ChooseLanguage(before);
    EXPECT_EQ(evaluate("ro", "nameCent"), QJsonArray{"Sutimi"});
    EXPECT_EQ(heading, "Sutimi");
    EXPECT_EQ(evaluate("typed", "nameCent"), QJsonArray{"bani"});
}

TEST_F(ContaDPublishTest, MediaGoWhereThePageLooksForThem)
{
    chooseCurrency(7);
    coins({{6, 3}});
    notes({{2, 1}});
    const QString photo = shell::CopyToPickedMedia(picture("p.jpg", 900, 700));
    item(1, 1, 0, "one");
    item(2, 5, 0, "five", QString(), shell::CopyToPickedMedia(sound("five.mp3")));
    item(3, 6, 0, "six", photo, QString(), shell::CopyToPickedMedia(sound("six.ogg")));
    ASSERT_EQ(publish("media"), QStringList());
    const QString media = resources("media") + "media/";
    for (const char *name : {"quetzal000100.gif", "quetzalB000500.gif", "quetzal000001.gif",
                             "3_p.jpg", "G3_p.jpg", "sound.png", "au/five.mp3", "au/six.ogg"})
        EXPECT_TRUE(QFileInfo::exists(media + name)) << name;
    const QImage shown(media + "3_p.jpg");
    const QImage big(media + "G3_p.jpg");
    EXPECT_LE(shown.width(), value("anchoCelda1"));
    EXPECT_LE(shown.height(), value("altoCelda1"));
    EXPECT_LE(big.width(), value("ancho01"));
    EXPECT_LE(big.height(), value("alto01"));
    EXPECT_GT(big.width(), shown.width());

    // Free counting copies no item media, but the pieces and the play-sound picture.
    choose("CartosSol", 2);
    ASSERT_EQ(publish("free"), QStringList());
    const QString freeMedia = resources("free") + "media/";
    EXPECT_FALSE(QFileInfo::exists(freeMedia + "3_p.jpg"));
    EXPECT_FALSE(QFileInfo::exists(freeMedia + "au/six.ogg"));
    EXPECT_TRUE(QFileInfo::exists(freeMedia + "sound.png"));
    EXPECT_TRUE(QFileInfo::exists(freeMedia + "quetzal000100.gif"));
}

TEST_F(ContaDPublishTest, ScriptsParseAndRepublishingGivesTheSameFiles)
{
    chooseCurrency(0);
    coins({{7, 2}, {4, 5}});
    item(1, 2, 50, "it's", shell::CopyToPickedMedia(picture("a.png", 30, 30)));
    setText("enunciadoMP3", file("statement.mp3"));
    for (int type = 0; type < 3; ++type) {
        choose("CartosSol", type);
        const QString name = QStringLiteral("type%1").arg(type);
        ASSERT_EQ(publish(name), QStringList());
        for (const char *script : {"plexonContaDCFG.js", "plexonContaD.js", "plexonTab.js"}) {
            SCOPED_TRACE(script);
            const testsupport::NodeRun run =
                testsupport::RunNode({"--check", resources(name) + "js/" + script});
            EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        }
    }
    const auto first = testsupport::fileBytesBelow(out() + "type0");
    choose("CartosSol", 0);
    ASSERT_EQ(publish("type0"), QStringList());
    EXPECT_EQ(testsupport::fileBytesBelow(out() + "type0"), first);
}

} // namespace
