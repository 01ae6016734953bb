// The tabs and accordion editor and its content dialog: panels added, moved
// and deleted with the list and the content rows in step, the dialog's
// refusals (a 51st panel among them), embed code kept encoded, the layout's
// fields, and a saved project reopened as it was.

#include "macordeon_fixture.h"
#include "shell/language.h"
#include "support/archive_listing.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolTip>

namespace {

using namespace tabstest;

// Every listed panel has exactly one content row, and no row is left between filled ones.
void expectInStep(TabsTest &, formkit::StringGrid &list, formkit::StringGrid &rows)
{
    // Panel n sits in list row n, while the content grid counts its rows from 0, so the two scans
    // start at different rows. The first three panels fill list rows 1 to 3 and content rows 0 to
    // 2.
    QStringList numbers;
    bool gap = false;
    for (int row = 1; row < list.rowCount(); ++row) {
        if (list.cell(0, row).isEmpty()) {
            // An empty number cell only raises the flag; the failure comes at the next filled row.
            // Rows 1, 2 and 4 filled with row 3 empty fail at row 4, while empty rows at the end
            // pass.
            gap = true;
            continue;
        }
        EXPECT_FALSE(gap) << "an empty list row before row " << row;
        EXPECT_EQ(list.cell(0, row), QString::number(row));
        numbers << list.cell(0, row);
    }
    // Column 0 of a content row names the panel that owns it. The order of the content rows is
    // left open here: only the set of owners has to match.
    QStringList owners;
    gap = false;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (rows.cell(0, row).isEmpty()) {
            gap = true;
            continue;
        }
        EXPECT_FALSE(gap) << "an empty content row before row " << row;
        owners << rows.cell(0, row);
    }
    // Both lists are sorted as text, so "10" comes before "2" in both and equal sets still compare
    // equal. A panel with two content rows, or with none, makes the lists differ.
    owners.sort();
    numbers.sort();
    EXPECT_EQ(owners, numbers);
}

// One scenario runs through the whole test: four panels are added, one is moved, one is deleted
// and one is opened again. Each step counts on the rows the step before it left, so a new step in
// the middle shifts the numbers expected after it.
TEST_F(TabsTest, PanelsAreAddedMovedAndDeletedWithTheirContentInStep)
{
    ASSERT_TRUE(add({QStringLiteral("Web"), Kind::Address, QStringLiteral("https://example.org/a#b")}));
    ASSERT_TRUE(add({QStringLiteral("Foto"), Kind::Picture, picture(QStringLiteral("f.png"), 40, 30), {}, {300, 200},
                     QStringLiteral("A photo")}));
    ASSERT_TRUE(add({QStringLiteral("Son"), Kind::Sound, {}, sound(QStringLiteral("s.ogg"))}));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    EXPECT_EQ(column(panels(), 1, 1), (QStringList{"Web", "Foto", "Son"}));
    // contentOf leaves out the panel number, so index 0 is the kind, 1 and 2 the two content
    // values, 3 and 4 the width and height, and 5 the describing text. A picture is kind 1.
    EXPECT_EQ(contentOf("2").mid(0, 1), QStringList{"1"});
    EXPECT_EQ(contentOf("2").mid(3), (QStringList{"300", "200", "A photo"}));
    // Only an Ogg sound: the MP3 cell stays empty.
    EXPECT_EQ(contentOf("3")[1], QString());
    EXPECT_TRUE(contentOf("3")[2].endsWith(QStringLiteral("s.ogg")));

    // Any empty row opens a new panel after the highest, as a web address.
    QString shownNumber;
    int shownKind = -1;
    QString shownCaption;
    // Row 20 is far below the three filled rows, yet the new panel gets number 4. The values are
    // copied into locals while the dialog is open and checked once it has closed.
    ASSERT_TRUE(openRow(20, [&](Dialog &dialog) {
        shownNumber = dialog.find<QLabel>(QStringLiteral("NumZona"))->text();
        shownKind = dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))->itemIndex();
        // A tab shows its content: no click opens it.
        shownCaption = dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))->title();
        fill(dialog, {QStringLiteral("Code"), Kind::Embed, QStringLiteral("<i a=\"#1\">@x}</i>")});
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(shownNumber, "4");
    EXPECT_EQ(shownKind, 0);
    EXPECT_EQ(shownCaption, shell::UiText(QStringLiteral("ContidoPaxina")));
    // Only "#", "@" and "}" are encoded, as %23, %40 and %7D; the angle brackets, quotes and slash
    // stay as typed.
    EXPECT_EQ(contentOf("4")[1], "<i a=\"%231\">%40x%7D</i>");
    expectInStep(*this, panels(), data());

    // Panel 3 moved up: the contents swap, the numbers stay, the selection follows.
    const QStringList second = contentOf("2"), third = contentOf("3");
    panels().setCurrentCell(3, 0);
    click(QStringLiteral("SpeedButton2"));
    EXPECT_EQ(column(panels(), 0, 1), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(panels(), 1, 1), (QStringList{"Web", "Son", "Foto", "Code"}));
    EXPECT_EQ(contentOf("2"), third);
    EXPECT_EQ(contentOf("3"), second);
    // The selection goes from row 3 to row 2 with the panel, so a further click would go on moving
    // the same one.
    EXPECT_EQ(panels().currentRow(), 2);
    // Row 1 does not move up, the last panel does not move down.
    panels().setCurrentCell(1, 0);
    click(QStringLiteral("SpeedButton2"));
    panels().setCurrentCell(4, 0);
    click(QStringLiteral("SpeedButton8"));
    EXPECT_EQ(column(panels(), 1, 1), (QStringList{"Web", "Son", "Foto", "Code"}));

    // Panel 2 deleted after the question: 3 and 4 become 2 and 3.
    panels().setCurrentCell(2, 0);
    scriptedDialogs().answerNo();
    click(QStringLiteral("SpeedButton6"));
    EXPECT_EQ(column(panels(), 1, 1).size(), 4);
    // Row 2 is selected again so that the second click does not depend on where the refused
    // deletion left the selection.
    panels().setCurrentCell(2, 0);
    scriptedDialogs().answerYes();
    click(QStringLiteral("SpeedButton6"));
    // The question names the panel by number and label, which shows that the moved "Son" is the
    // one about to go, not the photo that was number 2 before.
    EXPECT_TRUE(scriptedDialogs().texts(Ask::Confirm).last().endsWith(QStringLiteral(" 2.-Son?")))
        << qPrintable(scriptedDialogs().texts(Ask::Confirm).last());
    EXPECT_EQ(column(panels(), 1, 1), (QStringList{"Web", "Foto", "Code"}));
    EXPECT_EQ(contentOf("2"), second);
    // This "4" is the kind, embed code, and not the panel's old number: the panel that was fourth
    // is now found under 3.
    EXPECT_EQ(contentOf("3")[0], "4");
    expectInStep(*this, panels(), data());

    // Editing shows the embed code as typed; changing the kind keeps the old second value.
    QString shownCode;
    // The stored cell holds %231, %40x and %7D at this point, so the text read here shows that the
    // dialog decodes what it encoded on accepting.
    ASSERT_TRUE(openRow(3, [&](Dialog &dialog) {
        shownCode = dialog.find<QPlainTextEdit>(QStringLiteral("EditEmbed"))->toPlainText();
        dialog.PalabraCancelarClick();
    }));
    EXPECT_EQ(shownCode, "<i a=\"#1\">@x}</i>");
}

// What a teacher reads to fill a panel: the "?" under the list answers a click with its help,
// and each content kind is named by what it is, in English and in Spanish.
TEST_F(TabsTest, TheHelpButtonShowsItsHelpAndTheContentKindsSayWhatTheyAre)
{
    m_editor->show();
    auto *help = part<QAbstractButton>("SpeedButton1");
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Double-click a row to add or edit its panel"));
    // Qt keeps a single tooltip for the whole application, so it is taken down before dialogs are
    // opened.
    QToolTip::hideText();

    // The captions stand in the order of the kind numbers, so one index serves the radio group,
    // the expected list and Kind alike: Kind::Picture is 1 and finds "Picture" or "Imagen".
    const struct
    {
        const char *language;
        QStringList kinds;
    } languages[] = {
        {"I", {"URL", "Picture", "Audio", "Video", "<Embed>", "Folder", "File"}},
        {"C", {"URL", "Imagen", "Audio", "Vídeo", "<Embed>", "Carpeta", "Archivo"}},
    };
    for (const auto &l : languages) {
        // The language is chosen before the dialog opens, and the dialog is opened anew for each
        // language, so the captions read are the ones it comes up with.
        shell::ChooseLanguage(QString::fromLatin1(l.language));
        QStringList shown;
        QString pictureField;
        ASSERT_TRUE(openRow(1, [&](Dialog &dialog) {
            auto *kinds = dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"));
            for (int item = 0; item < kinds->count(); ++item)
                shown << kinds->itemCaption(item);
            kinds->setItemIndex(int(Kind::Picture));
            pictureField = dialog.find<QLabel>(QStringLiteral("LabelAbreIma"))->text();
            dialog.PalabraCancelarClick();
        }));
        EXPECT_EQ(shown, l.kinds) << l.language;
        // The label beside the picture field has to use the same word as the picture kind in the
        // radio group, in both languages.
        EXPECT_EQ(pictureField, l.kinds[int(Kind::Picture)]) << l.language;
    }
}

TEST_F(TabsTest, TheDialogRefusesAMissingLabelOrContentAndA51stPanel)
{
    // A single click on an untouched dialog reports both faults, the missing label and the missing
    // content. A refusal leaves closeResult without a value, so the script has to end the dialog
    // with Cancel.
    ASSERT_TRUE(openRow(1, [](Dialog &dialog) {
        dialog.PalabraAceptarClick();
        EXPECT_FALSE(dialog.closeResult().has_value());
        dialog.PalabraCancelarClick();
    }));
    const QStringList messages = scriptedDialogs().texts(Ask::Error);
    // This has to stop the test on a mismatch, since the lines below index into the list.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], shell::UiText(QStringLiteral("EEtiqueta")));
    EXPECT_TRUE(messages[1].startsWith(shell::UiText(QStringLiteral("EscribaDatos")) + QStringLiteral(": ")));
    EXPECT_TRUE(column(panels(), 0, 1).isEmpty());

    // A sound changed to a web address keeps its Ogg path in the second column.
    ASSERT_TRUE(add({QStringLiteral("Son"), Kind::Sound, {}, sound(QStringLiteral("s.ogg"))}));
    ASSERT_TRUE(openRow(1, [](Dialog &dialog) {
        fill(dialog, {QStringLiteral("Web"), Kind::Address, QStringLiteral("https://example.org/")});
        dialog.PalabraAceptarClick();
    }));
    EXPECT_EQ(contentOf("1")[0], "0");
    EXPECT_TRUE(contentOf("1")[2].endsWith(QStringLiteral("s.ogg")));

    // The grids are filled directly up to the last row instead of through 49 dialogs. Panel 1
    // already exists, so n starts at 2, which writes list row 2 and content row 1.
    for (int n = 2; n <= pages::macordeon::PanelRows; ++n) {
        panels().setCell(0, n, QString::number(n));
        panels().setCell(1, n, QStringLiteral("P%1").arg(n));
        data().setCell(0, n - 1, QString::number(n));
        data().setCell(1, n - 1, QStringLiteral("0"));
        data().setCell(2, n - 1, QStringLiteral("https://example.org/"));
    }
    // The snapshot is taken with the table full, so a 51st panel written even in part would show
    // in the comparison below. Clearing the earlier messages lets that check expect exactly one.
    const auto before = testsupport::storedValues(*m_editor);
    scriptedDialogs().clearAsked();
    bool stayedOpen = false;
    ASSERT_TRUE(openRow(50, [&](Dialog &dialog) {
        // Row 50 holds a panel: a new one is made from the number after the highest.
        dialog.startPanel(51);
        fill(dialog, {QStringLiteral("More"), Kind::Address, QStringLiteral("https://example.org/")});
        dialog.PalabraAceptarClick();
        // The result is read before Cancel, which closes the dialog and would hide whether the
        // refusal had kept it open.
        stayedOpen = !dialog.closeResult().has_value();
        dialog.PalabraCancelarClick();
    }));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("TaboaChea"))});
    EXPECT_EQ(testsupport::storedValues(*m_editor), before);
    // With 50 panels the one in row 49 moves down, the one in row 50 does not.
    panels().setCurrentCell(49, 0);
    // The first click brings P49 into row 50 and the selection goes with it. Had it stayed on row
    // 49, the second click would swap P49 back up and the last check would fail.
    click(QStringLiteral("SpeedButton8"));
    EXPECT_EQ(panels().cell(1, 50), "P49");
    click(QStringLiteral("SpeedButton8"));
    EXPECT_EQ(panels().cell(1, 50), "P49");
}

// isVisibleTo tells whether a widget would show if the editor did, so the layouts can be checked
// without opening a window. Layout 0 has the bar position, layout 1 the width, and layout 2
// neither.
TEST_F(TabsTest, TheLayoutShowsItsOwnFieldsAndTheBarPositionsStayExclusive)
{
    pick(QStringLiteral("TiposTabs"), 1);
    EXPECT_FALSE(part<QWidget>("posicion")->isVisibleTo(m_editor));
    EXPECT_TRUE(part<QWidget>("Ancho")->isVisibleTo(m_editor));
    pick(QStringLiteral("TiposTabs"), 2);
    EXPECT_FALSE(part<QWidget>("posicion")->isVisibleTo(m_editor));
    EXPECT_FALSE(part<QWidget>("Ancho")->isVisibleTo(m_editor));
    pick(QStringLiteral("TiposTabs"), 0);
    EXPECT_TRUE(part<QWidget>("posicion")->isVisibleTo(m_editor));
    // Both buttons are clicked in turn, because a single click could not show that each one
    // releases the other.
    click(QStringLiteral("PosBarAbaixo"));
    EXPECT_TRUE(checked(QStringLiteral("PosBarAbaixo")));
    EXPECT_FALSE(checked(QStringLiteral("PosBarArriba")));
    click(QStringLiteral("PosBarArriba"));
    EXPECT_TRUE(checked(QStringLiteral("PosBarArriba")));
    EXPECT_FALSE(checked(QStringLiteral("PosBarAbaixo")));
    // The themes of the installation, sorted.
    auto *themes = part<QComboBox>("ListaTemas");
    // With a single theme the comparison with a sorted copy would hold whatever the order, so at
    // least two are required.
    ASSERT_GT(themes->count(), 1);
    EXPECT_EQ(themes->currentIndex(), 0);
    EXPECT_EQ(themes->currentText(), "base");
    QStringList names;
    for (int i = 0; i < themes->count(); ++i)
        names << themes->itemText(i);
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
}

TEST_F(TabsTest, ASavedProjectReopensWithEveryPanelAndItsFiles)
{
    // The space in the folder's name matters: the editor's own copy is expected under "My_pages",
    // both in the stored path and in the archive.
    const QString site = outside(QStringLiteral("My pages/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<!DOCTYPE html><html><body>Hola</body></html>"));
    ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("My pages/img/a.png")), "png"));
    // The answer to the file dialog is queued before the click that opens it. The panel's path
    // comes from that click, as fill is given no content for the folder.
    scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
    ASSERT_TRUE(openRow(1, [](Dialog &dialog) {
        fill(dialog, {QStringLiteral("Site"), Kind::Folder, {}});
        dialog.find<QAbstractButton>(QStringLiteral("PalabraBorrar5"))->click();
        dialog.PalabraAceptarClick();
    }));
    ASSERT_TRUE(contentOf("1")[1].endsWith(QStringLiteral("tmpFolderC/My_pages/index.htm"))) << qPrintable(contentOf("1")[1]);
    // The label and the description carry "#", "@" and "}", the characters that embed code has
    // encoded, to show that they survive saving and reopening in plain text cells too.
    ASSERT_TRUE(add({QStringLiteral("Tema #1 @casa}"), Kind::Picture, picture(QStringLiteral("p.png"), 40, 30), {}, {},
                     QStringLiteral("alt # @ } text")}));
    ASSERT_TRUE(add({QStringLiteral("Clip"), Kind::Video, media(QStringLiteral("c.mp4")), media(QStringLiteral("c.ogv"))}));
    ASSERT_TRUE(add({QStringLiteral("Web"), Kind::Address, QStringLiteral("https://example.org/?q=a#b@c}")}));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    pick(QStringLiteral("TiposTabs"), 2);
    check(QStringLiteral("Ordeno"), true);
    setValue(QStringLiteral("anchoTab"), 150);
    setText("enunciadoMP3", sound(QStringLiteral("voice.mp3")));

    const QString project = outside(QStringLiteral("tabs.plx"));
    scriptedDialogs().answerFile(project, QStringLiteral("Gravar"));
    pages::macordeon::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    const QStringList entries = testsupport::archiveEntries(project);
    // The panels' own files are stored under "#pesFiles#" and the statement's sound under
    // "#pesSon#". The folder panel keeps its tree, so the picture beside its page has to be there
    // as well.
    for (const char *name : {"#pesFiles#p.png", "#pesFiles#c.mp4", "#pesFiles#c.ogv", "#pesSon#voice.mp3",
                             "MenuFol/My_pages/index.htm", "MenuFol/My_pages/img/a.png"})
        EXPECT_TRUE(entries.contains(QString::fromLatin1(name))) << name << " in " << qPrintable(entries.join(' '));
    const QStringList labels = column(panels(), 1, 1);
    const QStringList web = contentOf("4");
    const QStringList picture = contentOf("2");
    // These two fields hold file paths, which lead to the unpacked copies after reopening and so
    // cannot stay equal. The panel contents are checked one by one below instead.
    ASSERT_TRUE(reopenWithSameValues(project, {QStringLiteral("datos"), QStringLiteral("enunciadoMP3")}));
    EXPECT_EQ(column(panels(), 1, 1), labels);
    EXPECT_EQ(contentOf("4"), web);
    // Everything after the kind and the path has to be the same; the path itself is checked only
    // by its new folder and by the files existing.
    EXPECT_EQ(contentOf("2").mid(2), picture.mid(2));
    const QString unpacked = QFileInfo(contentOf("2")[1]).absolutePath();
    EXPECT_TRUE(unpacked.endsWith(QStringLiteral("pesFiles"))) << qPrintable(unpacked);
    EXPECT_TRUE(QFileInfo::exists(contentOf("1")[1])) << qPrintable(contentOf("1")[1]);
    EXPECT_TRUE(QFileInfo::exists(contentOf("3")[2])) << qPrintable(contentOf("3")[2]);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(TabsTest, APreviewWithoutAPageNameTakesTimeStampedNamesAndNoPanelIsRefused)
{
    // Nothing to show: refused with the warning frame, nothing written.
    EXPECT_FALSE(pages::macordeon::GeneratePages(*m_editor, shell::PublishMode::Preview));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{shell::UiText(QStringLiteral("EscribaDatos"))});
    scriptedDialogs().clearAsked();
    ASSERT_TRUE(add({QStringLiteral("Web"), Kind::Embed, QStringLiteral("<p>x</p>")}));
    ASSERT_TRUE(pages::macordeon::GeneratePages(*m_editor, shell::PublishMode::Preview));
    // The name holds a time stamp that the test cannot know, so the folder is found by its fixed
    // beginning. Finding exactly one also shows that the refused attempt left no folder behind.
    const QStringList previews = QDir(shell::ProgramFolder + QStringLiteral("Temp")).entryList({QStringLiteral("inAcordeon*")}, QDir::Dirs);
    ASSERT_EQ(previews.size(), 1);
    const QString name = previews.first();
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/") + name + QLatin1Char('/');
    EXPECT_TRUE(QFileInfo(folder + name + QStringLiteral("_resources/js/plexonAcordeon.js")).isFile());
    QFile page(folder + name + QStringLiteral(".htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The ids take "ar" and the same kind of time stamp as the page's name.
    EXPECT_TRUE(html.contains(QStringLiteral("id=\"ar") + name.mid(10) + QStringLiteral("plexonTabs\"")))
        << qPrintable(html);
}

} // namespace
