// Publishes the tabs pages the browser tests play into the web pages folder.
// "1ESO": horizontal tabs of five panels (a 4000 x 3000 photo in an 800 x 600
// box, a local page, a sound, a folder holding a published tabs page, embed
// code with "#"), one panel moved and one deleted on the way, a statement with
// its sound; saved, reopened and published twice to the same files. "acordeon":
// the same panels as a sortable, collapsible accordion that opens on a resting
// pointer. "vertical": vertical tabs 150 pixels wide whose later frames load
// when their panel opens. "tema.2": tabs with the bar below and a dotted prefix, sorted by drag.

#include "macordeon_fixture.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QComboBox>
#include <QFile>
#include <QPainter>

namespace {

using namespace tabstest;

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("macordeon/");

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class TabsPagesTest : public TabsTest
{
protected:
    QString photo(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        for (int y = 0; y < height; y += 500)
            for (int x = 0; x < width; x += 500)
                painter.fillRect(x, y, 500, 500, QColor::fromHsv((x / 500 * 37 + y / 500 * 91) % 360, 160, 220));
        painter.end();
        return picture(name, image, "JPG");
    }
    bool publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        setText("Iniciais", name);
        if (QFileInfo::exists(Pages + name))
            scriptedDialogs().answerYes();
        return pages::macordeon::GeneratePages(*m_editor, shell::PublishMode::Folder);
    }
    void statement(const QString &text)
    {
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(text);
    }
};

TEST_F(TabsPagesTest, PlayedPages)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    ASSERT_TRUE(testsupport::writeFile(Pages + QStringLiteral("local.htm"),
                                       "<!DOCTYPE html><html><body><p id=\"local\">Local page</p></body></html>"));

    // The page the folder panel holds: a published tabs page of its own.
    ASSERT_TRUE(add({QStringLiteral("Uno"), Kind::Embed, QStringLiteral("<p id=\"innerOne\">Inner one</p>")}));
    ASSERT_TRUE(add({QStringLiteral("Dos"), Kind::Embed, QStringLiteral("<p id=\"innerTwo\">Inner two</p>")}));
    const QString innerFolder = outside(QStringLiteral("published"));
    QDir().mkpath(innerFolder);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(innerFolder);
    setText("Iniciais", QStringLiteral("inner"));
    ASSERT_TRUE(pages::macordeon::GeneratePages(*m_editor, shell::PublishMode::Folder));
    const QString innerScript = innerFolder + QStringLiteral("/inner/inner_resources/js/plexonAcordeon.js");
    const QString innerBefore = readText(innerScript);
    newEditor();

    ASSERT_TRUE(add({QStringLiteral("Foto"), Kind::Picture, photo(QStringLiteral("photo.jpg"), 4000, 3000), {}, {800, 600},
                     QStringLiteral("A \"big\" photo")}));
    ASSERT_TRUE(add({QStringLiteral("Gone"), Kind::Address, QStringLiteral("https://example.org/")}));
    ASSERT_TRUE(add({QStringLiteral("Local"), Kind::Address, QStringLiteral("../local.htm")}));
    ASSERT_TRUE(add({QStringLiteral("Son"), Kind::Sound, sound(QStringLiteral("bell.mp3")), sound(QStringLiteral("bell.ogg"), 660)}));
    scriptedDialogs().answerFile(innerFolder + QStringLiteral("/inner/inner.htm"), QStringLiteral("AbreHTM"));
    ASSERT_TRUE(openRow(5, [](Dialog &dialog) {
        fill(dialog, {QStringLiteral("Carpeta"), Kind::Folder, {}});
        dialog.find<QAbstractButton>(QStringLiteral("PalabraBorrar5"))->click();
        dialog.PalabraAceptarClick();
    }));
    ASSERT_TRUE(add({QStringLiteral("C\u00f3digo #1"), Kind::Embed,
                     QStringLiteral("<p id=\"embedded\" title=\"#1 @ {x}\">Embed #1 @ } %41</p>")}));
    // "Gone" deleted, "Son" moved up before "Local".
    panels().setCurrentCell(2, 0);
    scriptedDialogs().answerYes();
    click(QStringLiteral("SpeedButton6"));
    panels().setCurrentCell(3, 0);
    click(QStringLiteral("SpeedButton2"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    ASSERT_EQ(column(panels(), 1, 1),
              (QStringList{"Foto", "Son", "Local", "Carpeta", QStringLiteral("C\u00f3digo #1")}));
    statement(QStringLiteral("Open the panels"));
    setText("enunciadoMP3", sound(QStringLiteral("voice.mp3"), 880));
    setText("EditTitulo", QStringLiteral("Tabs <1ESO>"));
    part<QComboBox>("ListaTemas")->setCurrentText(QStringLiteral("redmond"));

    const QString project = outside(QStringLiteral("1eso.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::macordeon::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("datos"), QStringLiteral("enunciadoMP3")}));

    ASSERT_TRUE(publish(QStringLiteral("1ESO")));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
    const QString media = Pages + QStringLiteral("1ESO/1ESO_resources/media/");
    EXPECT_EQ(QImage(media + QStringLiteral("1_photo.jpg")).size(), QSize(800, 600));
    for (const char *copy : {"2_bell.mp3", "2_bell.ogg", "voice.mp3", "inner/inner.htm"})
        EXPECT_TRUE(QFileInfo::exists(media + QString::fromLatin1(copy))) << copy;
    EXPECT_TRUE(QFileInfo::exists(Pages + QStringLiteral("1ESO/plexonFiles/css/redmond/ui.all.css")));
    // The nested page's copy sets its tabs up again; the author's copy stays as it was.
    const QString nested = readText(media + QStringLiteral("inner/inner_resources/js/plexonAcordeon.js"));
    EXPECT_TRUE(nested.contains(QStringLiteral("setInterval"))) << qPrintable(nested);
    EXPECT_EQ(readText(innerScript), innerBefore);
    EXPECT_EQ(readText(QFileInfo(contentOf("4")[1]).absolutePath() + QStringLiteral("/inner_resources/js/plexonAcordeon.js")),
              innerBefore);
    const QString page = readText(Pages + QStringLiteral("1ESO/1ESO.htm"));
    EXPECT_TRUE(page.contains(QStringLiteral("Embed #1 @ } %41"))) << qPrintable(page);
    const auto before = testsupport::fileBytesBelow(Pages + QStringLiteral("1ESO"));
    ASSERT_TRUE(publish(QStringLiteral("1ESO")));
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + QStringLiteral("1ESO")), before);

    // The same panels as a sortable, collapsible accordion opened by a resting pointer.
    pick(QStringLiteral("TiposTabs"), 2);
    for (const char *option : {"Ordeno", "subo", "pasoRato"})
        check(QString::fromLatin1(option), true);
    ASSERT_TRUE(publish(QStringLiteral("acordeon")));
    const QString script = readText(Pages + QStringLiteral("acordeon/acordeon_resources/js/plexonAcordeon.js"));
    const qsizetype collapsible = script.indexOf(QStringLiteral("collapsible")),
                    header = script.indexOf(QStringLiteral("header:")), event = script.indexOf(QStringLiteral("event:")),
                    height = script.indexOf(QStringLiteral("heightStyle")), sortable = script.indexOf(QStringLiteral("}), {axis: \"y\", handle: \"h3\""));
    EXPECT_TRUE(collapsible > 0 && collapsible < header && header < event && event < height && height < sortable)
        << qPrintable(script);
    EXPECT_TRUE(script.contains(QStringLiteral("$.event.special.hoverintent")));
    // In an accordion page the nested tabs are set up again on a click.
    EXPECT_TRUE(readText(Pages + QStringLiteral("acordeon/acordeon_resources/media/inner/inner_resources/js/plexonAcordeon.js"))
                    .contains(QStringLiteral(".click(function(){ if ($(this).hasClass(\"ui-tabs\"))")));

    // Vertical tabs of 150 pixels, without a statement sound; later frames wait for their panel.
    newEditor();
    ASSERT_TRUE(add({QStringLiteral("First"), Kind::Embed, QStringLiteral("<p id=\"first\">First panel</p>")}));
    ASSERT_TRUE(add({QStringLiteral("Local"), Kind::Address, QStringLiteral("../local.htm")}));
    ASSERT_TRUE(add({QStringLiteral("Photo"), Kind::Picture, photo(QStringLiteral("small.jpg"), 200, 150), {}, {800, 600},
                     QStringLiteral("small")}));
    pick(QStringLiteral("TiposTabs"), 1);
    setValue(QStringLiteral("anchoTab"), 150);
    check(QStringLiteral("PosBarAbaixo"), true);
    check(QStringLiteral("PosBarArriba"), false);
    click(QStringLiteral("esquinaRecta"));
    statement(QStringLiteral("Vertical"));
    ASSERT_TRUE(publish(QStringLiteral("vertical")));
    const QString vertical = readText(Pages + QStringLiteral("vertical/vertical.htm"));
    EXPECT_TRUE(vertical.contains(QStringLiteral("class=\"tabs-bottom\"")));
    EXPECT_FALSE(vertical.contains(QStringLiteral("tabs-spacer")));
    EXPECT_TRUE(vertical.contains(QStringLiteral("data-src=\"../local.htm\"")));
    EXPECT_TRUE(vertical.contains(QStringLiteral("src=\"vertical_resources/media/3_small.jpg\"")));
    const QString css = readText(Pages + QStringLiteral("vertical/vertical_resources/css/plexonAcordeon.css"));
    EXPECT_TRUE(css.contains(QStringLiteral("float: left; width:150px;")));
    EXPECT_TRUE(css.contains(QStringLiteral("width:calc(100% - 165px);")));
    EXPECT_FALSE(css.contains(QStringLiteral("4px")));
    EXPECT_FALSE(css.contains(QStringLiteral("cursor:pointer")));
    EXPECT_FALSE(readText(Pages + QStringLiteral("vertical/vertical_resources/js/plexonAcordeon.js"))
                     .contains(QStringLiteral("isPlayEnu")));

    // A dotted prefix with the bar below, its tabs sorted by drag.
    pick(QStringLiteral("TiposTabs"), 0);
    check(QStringLiteral("Ordeno"), true);
    ASSERT_TRUE(publish(QStringLiteral("tema.2")));
    EXPECT_TRUE(readText(Pages + QStringLiteral("tema.2/tema.2_resources/css/plexonAcordeon.css"))
                    .contains(QStringLiteral("#tema\\.2plexonTabs .tabs-spacer")));

    // The same tabs opened by a resting pointer, the open one closed by a press.
    check(QStringLiteral("pasoRato"), true);
    check(QStringLiteral("subo"), true);
    ASSERT_TRUE(publish(QStringLiteral("raton")));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
}

} // namespace
