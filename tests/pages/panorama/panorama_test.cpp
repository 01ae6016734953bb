// The panorama editor and its hotspot dialog: the picture at editor size,
// hotspots drawn by clicks and stored by the dialog, deleted and numbered on,
// full tables refused with nothing lost, a new picture clearing the tables
// only once it loaded, the tooltip's "~" refused, a zone without a surface
// refused, and a saved project with a folder hotspot reopened as it was.

#include "panorama_fixture.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/dialog_commands.h"
#include "support/test_pictures.h"

#include <QTest>

namespace {

using namespace paneltest;
using testsupport::Ask;
using testsupport::RunDialog;
using testsupport::scriptedDialogs;

TEST_F(PanoramaTest, APictureIsShownAtEditorSizeAndClicksDrawAHotspotTheDialogStores)
{
    choose(picture("big view.png", 3000, 1500));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // The size the page shows it at, limited to 1000 x 400: 800 x 400 (not the
    // 801 x 400 of a one-pixel-at-a-time fit, which the browser never shows).
    EXPECT_EQ(editor().pictureSize(), QSize(800, 400));
    EXPECT_EQ(value("anchoMax"), 800);
    EXPECT_EQ(value("altoMax"), 400);
    EXPECT_EQ(value("visibleAncho"), 800);
    EXPECT_EQ(part<QSpinBox>("visibleAncho")->maximum(), 800);
    EXPECT_EQ(value("visibleAlto"), 400);
    EXPECT_TRUE(text("LGrafico").endsWith(QStringLiteral("/tmpFiM/big_view.png")))
        << qPrintable(text("LGrafico"));
    EXPECT_EQ(editor().nextHotspotId(), 1);

    // Two clicks and a double click: three vertices, the last at the double click.
    ASSERT_TRUE(
        draw({100, 100}, {QStringLiteral("Torre"), 0, QStringLiteral("https://example.org/a#b"),
                          QStringLiteral("uno\ndos")}));
    EXPECT_EQ(column("puntos", 0), (QStringList{"110", "160", "130"}));
    EXPECT_EQ(column("puntos", 1), (QStringList{"110", "110", "150"}));
    EXPECT_EQ(column("puntos", 2), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(column("PanelPuntos", 1, 1), QStringList{"Torre"});
    EXPECT_EQ(grid("datos").cell(2, 0), "0");
    EXPECT_EQ(grid("datos").cell(6, 0), "1");
    EXPECT_EQ(grid("datos").cell(7, 0), "110");
    EXPECT_EQ(grid("datos").cell(10, 0), "uno~dos");
    EXPECT_EQ(grid("url").cell(1, 0), "https://example.org/a#b");
    EXPECT_EQ(editor().nextHotspotId(), 2);
    EXPECT_FALSE(editor().polygonOpen());

    // A click outside the picture adds nothing.
    click({900, 100});
    EXPECT_EQ(column("puntos", 0).size(), 3);

    // Cancelling a new hotspot removes its vertices; the next polygon takes its number.
    EXPECT_TRUE(draw({300, 100}, {QStringLiteral("No"), 0, QStringLiteral("x"), {}}, false));
    EXPECT_EQ(column("puntos", 2), (QStringList{"1", "1", "1"}));
    ASSERT_TRUE(draw({300, 100},
                     {QStringLiteral("Embed"), 4, QStringLiteral("<b data-x=\"a#b}c@d\">"), {}}));
    EXPECT_EQ(column("puntos", 2), (QStringList{"1", "1", "1", "2", "2", "2"}));
    EXPECT_EQ(grid("embed").cell(1, 0), "<b data-x=\"a%23b%7Dc%40d\">");

    // Editing shows the code and the tooltip as typed; accepting moves the hotspot to the end.
    selectListRow(1);
    QString shownTooltip;
    ASSERT_TRUE(RunDialog<Dialog>(
        [&] { editor().PanelPuntosDblClick(); },
        [&](Dialog &dialog) {
            shownTooltip =
                dialog.find<QPlainTextEdit>(QStringLiteral("ToolTipText"))->toPlainText();
            dialog.PalabraAceptarClick();
        }));
    EXPECT_EQ(shownTooltip, "uno\ndos");
    EXPECT_EQ(column("PanelPuntos", 0, 1), (QStringList{"2", "1"}));
    selectListRow(1);
    QString shownEmbed;
    RunDialog<Dialog>(
        [&] { editor().PanelPuntosDblClick(); },
        [&](Dialog &dialog) {
            shownEmbed = dialog.find<QPlainTextEdit>(QStringLiteral("EditEmbed"))->toPlainText();
            dialog.PalabraCancelarClick();
        });
    EXPECT_EQ(shownEmbed, "<b data-x=\"a#b}c@d\">");
}

// A zone is drawn as the editor says under the picture: a click on each corner, a double click
// on the last. Clicks that enclose no surface make no zone: the teacher is told how to draw one,
// no dialog opens, and the next zone is drawn from its first corner under the same number.
TEST_F(PanoramaTest, AZoneWithoutASurfaceIsRefusedAndTheEditorSaysHowToDrawOne)
{
    choose(picture("view.png", 600, 300));
    QLabel *howTo = part<QLabel>("clicPecha");
    EXPECT_TRUE(howTo->isVisibleTo(m_editor));
    EXPECT_EQ(howTo->text(), shell::UiText(QStringLiteral("clicPecha")));

    struct Case
    {
        const char *name;
        std::vector<QPoint> clicks; // then a double click on the last corner
        QPoint last;
    };
    const Case cases[] = {
        {"a double click alone", {}, {30, 30}},
        {"two corners", {{10, 10}}, {60, 10}},
        {"one corner clicked three times", {{10, 10}, {10, 10}}, {10, 10}},
        {"three corners in a line", {{10, 10}, {30, 30}}, {50, 50}},
        {"four corners, two of them the same, in a line",
         {{10, 40}, {10, 40}, {80, 40}},
         {150, 40}},
    };
    for (const Case &c : cases) {
        scriptedDialogs().clearAsked();
        for (const QPoint at : c.clicks)
            click(at);
        doubleClick(c.last);
        // No hotspot dialog: one would be a question nobody scripted.
        EXPECT_EQ(scriptedDialogs().texts(Ask::Modal), QStringList()) << c.name;
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  QStringList{shell::UiText(QStringLiteral("ZonaSenSuperficie"))})
            << c.name;
        EXPECT_EQ(column("puntos", 0), QStringList()) << c.name;
        EXPECT_FALSE(editor().polygonOpen()) << c.name;
        EXPECT_EQ(editor().nextHotspotId(), 1) << c.name;
    }

    // A corner clicked twice counts once; the double click's corner closes the zone.
    scriptedDialogs().clearAsked();
    ASSERT_TRUE(RunDialog<Dialog>(
        [&] {
            click({10, 10});
            click({10, 10});
            click({60, 10});
            doubleClick({30, 50});
        },
        [&](Dialog &dialog) {
            fill(dialog, {QStringLiteral("Tower"), 0, QStringLiteral("https://example.org/"), {}});
            dialog.PalabraAceptarClick();
        }));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    EXPECT_EQ(column("puntos", 0), (QStringList{"10", "60", "30"}));
    EXPECT_EQ(column("puntos", 2), (QStringList{"1", "1", "1"}));
    EXPECT_TRUE(howTo->isVisibleTo(m_editor));
}

// Zones drawn one after another as a teacher draws them, with the mouse on the canvas. The
// double click that ends a zone opens its dialog (or the refusal of a zone without a surface),
// so the button comes up over that window: the canvas gets the press, release, press and double
// click of it and never its last release. The next zone still gets every corner clicked.
TEST_F(PanoramaTest, EveryCornerOfZonesDrawnInARowIsKeptAfterEachDialogAndRefusal)
{
    choose(picture("view.png", 600, 300));
    QWidget *canvas = part<QWidget>("Base");
    const auto qtClick = [canvas](QPoint at) {
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    };
    const auto qtDoubleClickOpeningAWindow = [canvas](QPoint at) {
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    };
    struct Zone
    {
        std::vector<QPoint> corners; // the last one double clicked
        bool refused = false;
    };
    const Zone zones[] = {
        {{{10, 10}, {90, 10}, {90, 60}, {10, 60}}},
        // Three corners in a line: refused with a message.
        {{{200, 10}, {250, 10}, {300, 10}}, true},
        {{{200, 100}, {280, 100}, {280, 180}, {200, 180}}},
        {{{400, 20}, {480, 20}, {500, 80}, {440, 120}, {390, 80}}},
    };
    const auto place = [](QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
    QStringList expected;
    int stored = 0;
    for (const Zone &zone : zones) {
        scriptedDialogs().clearAsked();
        const auto drawZone = [&] {
            for (std::size_t k = 0; k + 1 < zone.corners.size(); ++k)
                qtClick(zone.corners[k]);
            qtDoubleClickOpeningAWindow(zone.corners.back());
        };
        if (zone.refused) {
            drawZone();
            EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                      QStringList{shell::UiText(QStringLiteral("ZonaSenSuperficie"))});
            continue;
        }
        ++stored;
        ASSERT_TRUE(RunDialog<Dialog>(drawZone, [&](Dialog &dialog) {
            fill(dialog, {QStringLiteral("Zone %1").arg(stored), 0,
                          QStringLiteral("https://example.org/"), {}});
            dialog.PalabraAceptarClick();
        }));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
        for (const QPoint corner : zone.corners)
            expected << place(corner);
        QStringList kept;
        const QStringList xs = column("puntos", 0), ys = column("puntos", 1);
        for (int k = 0; k < xs.size() && k < ys.size(); ++k)
            kept << xs[k] + QLatin1Char(',') + ys[k];
        EXPECT_EQ(kept, expected) << "after zone " << stored;
    }
    EXPECT_EQ(column("puntos", 2),
              (QStringList{"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3", "3"}));
    EXPECT_EQ(column("PanelPuntos", 1, 1),
              (QStringList{"Zone 1", "Zone 2", "Zone 3"}));
}

// A corner is stored when the button is let go, a while after a person pressed it: the project
// is unsaved then.
TEST_F(PanoramaTest, ACornerClickedAsAPersonMarksTheProjectUnsaved)
{
    choose(picture("view.png", 600, 300));
    shell::ProjectSaved = 1;
    testsupport::ClickAsAPerson(*part<QWidget>("Base"), QPoint(40, 40));
    EXPECT_EQ(column("puntos", 0), QStringList{"40"});
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(PanoramaTest, DeletingAHotspotKeepsTheNumbersAndTheRefusalsKeepTheDialogOpen)
{
    choose(picture("view.png", 600, 300));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            draw({100 * i, 0}, {QStringLiteral("H%1").arg(i + 1), 0, QStringLiteral("u"), {}}));
    selectListRow(2);
    scriptedDialogs().answerYes();
    editor().PalabraBorrarClick();
    // Asked about the zone by its label, as a question.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm),
              QStringList(shell::UiText("BorrarZona") + " H2?"));
    EXPECT_EQ(column("PanelPuntos", 0, 1), (QStringList{"1", "3"}));
    EXPECT_EQ(column("datos", 0), (QStringList{"1", "3"}));
    EXPECT_EQ(column("puntos", 2), (QStringList{"1", "1", "1", "3", "3", "3"}));
    EXPECT_EQ(editor().nextHotspotId(), 4);

    // An empty label, a missing address and a "~" in the tooltip: three messages, nothing stored.
    const QStringList before = snapshot();
    bool stillOpen = false;
    RunDialog<Dialog>(
        [&] {
            click({400, 200});
            click({450, 200});
            doubleClick({420, 250});
        },
        [&](Dialog &dialog) {
            fill(dialog, {QString(), 0, QString(), QStringLiteral("a~b")});
            dialog.PalabraAceptarClick();
            stillOpen = !dialog.closeResult().has_value();
            dialog.PalabraCancelarClick();
        });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              (QStringList{shell::UiText(QStringLiteral("EEtiqueta")),
                           shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(": URL"),
                           shell::UiText(QStringLiteral("TildeTooltip"))}));
    EXPECT_EQ(snapshot(), before);

    // The click action off: kind "7", the detail row of the chosen kind still written.
    ASSERT_TRUE(draw({400, 200}, {QStringLiteral("Quiet"), -1, QString(), {}}));
    EXPECT_EQ(grid("datos").cell(2, 2), "7");
    EXPECT_EQ(grid("url").cell(0, 2), "4");
}

TEST_F(PanoramaTest, FullTablesRefuseMoreAndLoseNothing)
{
    choose(picture("view.png", 600, 300));
    auto &points = grid("puntos");
    for (int row = 0; row < pages::panorama::VertexRows; ++row)
        for (int c = 0; c < 3; ++c)
            points.setCell(c, row, QString::number(c < 2 ? row % 100 : 1));
    const QStringList full = snapshot();
    click({5, 5});
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("MMaxPuntos"))});
    EXPECT_EQ(snapshot(), full);

    // 49 hotspots listed: a 50th is refused at accept and cancelling it removes its polygon.
    points.clearCells();
    auto &list = grid("PanelPuntos");
    auto &data = grid("datos");
    for (int n = 1; n <= pages::panorama::LastHotspotRow; ++n) {
        list.setCell(0, n, QString::number(n));
        list.setCell(1, n, QStringLiteral("L%1").arg(n));
        data.setCell(0, n - 1, QString::number(n));
    }
    editor().setNextHotspotId(50);
    const QStringList listed = snapshot();
    scriptedDialogs().clearAsked();
    bool stillOpen = false;
    RunDialog<Dialog>(
        [&] {
            click({10, 10});
            click({60, 10});
            doubleClick({30, 50});
        },
        [&](Dialog &dialog) {
            fill(dialog, {QStringLiteral("Fifty"), 0, QStringLiteral("u"), {}});
            dialog.PalabraAceptarClick();
            stillOpen = !dialog.closeResult().has_value();
            dialog.PalabraCancelarClick();
        });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("TaboaChea"))});
    EXPECT_EQ(snapshot(), listed);
}

TEST_F(PanoramaTest, ANewPictureClearsTheTablesOnlyOnceItLoaded)
{
    choose(picture("view.png", 600, 300));
    ASSERT_TRUE(draw({0, 0}, {QStringLiteral("Kept"), 0, QStringLiteral("u"), {}}));
    const QStringList before = snapshot();
    const QString kept = text("LGrafico");
    scriptedDialogs().answerYes();
    choose(file("broken.png", "not a picture"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(text("LGrafico"), kept);

    // Answering No keeps everything; Yes with a good picture starts again at 1.
    scriptedDialogs().answerNo();
    choose(picture("other.png", 150, 100));
    EXPECT_EQ(snapshot(), before);
    scriptedDialogs().answerYes();
    choose(picture("other.png", 150, 100));
    EXPECT_EQ(column("puntos", 0), QStringList());
    EXPECT_EQ(column("PanelPuntos", 0, 1), QStringList());
    EXPECT_EQ(editor().pictureSize(), QSize(150, 100));
    EXPECT_EQ(value("anchoMax"), 200);
    EXPECT_EQ(editor().nextHotspotId(), 1);
}

TEST_F(PanoramaTest, ASavedProjectWithAFolderHotspotReopensAsItWas)
{
    choose(picture("view.png", 600, 300));
    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<p>hi</p>"));
    ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("My site/img/a.png")), "png"));
    // The folder picker copies the folder into the working folder.
    scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
    ASSERT_TRUE(RunDialog<Dialog>(
        [&] {
            click({10, 10});
            click({60, 10});
            doubleClick({30, 50});
        },
        [&](Dialog &dialog) {
            fill(dialog, {QStringLiteral("Site"), 5, QString(), {}});
            dialog.find<QAbstractButton>(QStringLiteral("PalabraBorrar5"))->click();
            dialog.PalabraAceptarClick();
        }));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    ASSERT_TRUE(grid("carpeta").cell(1, 0).endsWith(QStringLiteral("/My_site/index.htm")))
        << qPrintable(grid("carpeta").cell(1, 0));
    ASSERT_TRUE(draw({200, 0}, {QStringLiteral("Two"), 4, QStringLiteral("<i>#}@</i>"), {}}));
    part<QPlainTextEdit>("TxtAlt")->setPlainText(QStringLiteral("a\nb "));

    const QString path = outside(QStringLiteral("panorama.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::panorama::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    EXPECT_EQ(part<QPlainTextEdit>("TxtAlt")->toPlainText(), "a b");
    const QStringList entries = testsupport::archiveEntries(path);
    EXPECT_TRUE(entries.contains("MenuFol/My_site/index.htm")) << qPrintable(entries.join('\n'));
    EXPECT_TRUE(entries.contains("MenuFol/My_site/img/a.png"));
    EXPECT_TRUE(entries.contains("#imaFonPanorama#view.png"));

    const QStringList before = snapshot();
    ASSERT_TRUE(
        reopenWithSameValues(path, {QStringLiteral("LGrafico"), QStringLiteral("carpeta")}));
    EXPECT_TRUE(text("LGrafico").endsWith(QStringLiteral("/imaFonPanorama/view.png")))
        << qPrintable(text("LGrafico"));
    EXPECT_TRUE(QFileInfo(grid("carpeta").cell(1, 0)).isFile())
        << qPrintable(grid("carpeta").cell(1, 0));
    EXPECT_TRUE(grid("carpeta").cell(1, 0).endsWith(QStringLiteral("MenuFol/My_site/index.htm")));
    EXPECT_EQ(editor().pictureSize(), QSize(600, 300));
    EXPECT_EQ(editor().nextHotspotId(), 3);
    EXPECT_EQ(grid("embed").cell(1, 0), "<i>%23%7D%40</i>");
    EXPECT_EQ(column("PanelPuntos", 1, 1), (QStringList{"Site", "Two"}));
}

// The picture, the two backgrounds and two hotspots' markers, all of one name from five folders,
// stay five pictures: picked with the editor's buttons, saved, reopened and published.
TEST_F(PanoramaTest, PicturesOfOneNameFromFiveFoldersStayFive)
{
    const QColor colours[] = {QColor(200, 30, 30), QColor(30, 60, 200), QColor(30, 160, 60),
                              QColor(220, 200, 40), QColor(160, 40, 160)};
    const auto foto = [&](int k) {
        return picture(QStringLiteral("%1/foto.png").arg(QChar(u'a' + k)), k == 0 ? 600 : 40,
                       k == 0 ? 300 : 40, colours[k]);
    };
    choose(foto(0));
    scriptedDialogs().answerFile(foto(1), QStringLiteral("AbreVarios"));
    part<QAbstractButton>("SpeedButton3")->click();
    scriptedDialogs().answerFile(foto(2), QStringLiteral("AbreVarios"));
    part<QAbstractButton>("SpeedButton4")->click();
    for (int k = 3; k < 5; ++k) {
        scriptedDialogs().answerFile(foto(k), QStringLiteral("AbreImaxes"));
        ASSERT_TRUE(RunDialog<Dialog>(
            [&] {
                const QPoint offset((k - 3) * 200, 0);
                click(offset + QPoint(10, 10));
                click(offset + QPoint(60, 10));
                doubleClick(offset + QPoint(30, 50));
            },
            [&](Dialog &dialog) {
                fill(dialog, {QStringLiteral("Spot %1").arg(k), 0, QStringLiteral("https://example.org/")});
                // A marker, and its picture.
                dialog.find<QCheckBox>(QStringLiteral("PonPunto"))->click();
                dialog.find<QAbstractButton>(QStringLiteral("Alter1Escolle2"))->click();
                dialog.PalabraAceptarClick();
            }));
    }
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    const auto expectFive = [&](const char *when) {
        SCOPED_TRACE(when);
        const QString files[] = {text("LGrafico"), text("fondoVenta"), text("fondoPrincipal1"),
                                 grid("datos").cell(9, 0), grid("datos").cell(9, 1)};
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(files[k].endsWith(QStringLiteral(".png"))) << qPrintable(files[k]);
            EXPECT_EQ(QImage(files[k]).pixelColor(5, 5), colours[k]) << qPrintable(files[k]);
        }
    };
    expectFive("picked");

    const QString path = outside(QStringLiteral("panorama.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::panorama::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    ASSERT_TRUE(reopenWithSameValues(path, {QStringLiteral("LGrafico"), QStringLiteral("fondoVenta"),
                                            QStringLiteral("fondoPrincipal1"), QStringLiteral("datos")}));
    expectFive("reopened");
    QDir().mkpath(outside(QStringLiteral("pub")));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(outside(QStringLiteral("pub")));
    setText("Iniciais", QStringLiteral("view"));
    EXPECT_TRUE(pages::panorama::GeneratePages(*m_editor, shell::PublishMode::Folder));
    for (const QColor &colour : colours)
        EXPECT_FALSE(testsupport::PicturesShowing(outside(QStringLiteral("pub/view")), colour).isEmpty())
            << qPrintable(colour.name());
}

TEST_F(PanoramaTest, ThePictureSizeStaysPutAtEverySaveAndReopening)
{
    // A wide picture whose fit rounds its height down (1000 x 266.67), and one
    // whose height limits it: each keeps the size it was first shown at.
    const struct
    {
        const char *file;
        QSize picture, shown;
    } cases[] = {{"wide.png", {3000, 800}, {1000, 266}}, {"tall.png", {3000, 1500}, {800, 400}}};
    for (const auto &c : cases) {
        newEditor();
        choose(picture(QString::fromLatin1(c.file), c.picture.width(), c.picture.height()));
        const QString path = outside(QStringLiteral("size.plx"));
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(c.file) + " round " + std::to_string(round));
            EXPECT_EQ(editor().pictureSize(), c.shown);
            EXPECT_EQ(QSize(value("anchoMax"), value("altoMax")), c.shown);
            scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
            pages::panorama::SaveProjectMedia(*m_editor, QStringLiteral("S"));
            ASSERT_TRUE(reopenWithSameValues(path, {QStringLiteral("LGrafico")}));
        }
    }
}

} // namespace
