// The dashboard editor and its cell dialog: the preview's bounds, cells found
// by their rectangle, merges allowed and refused, splits giving records back
// with what they held, the dialog's fields stored and shown again, a saved
// project reopened as it was, and a picture spoilt before publishing.

#include "dashboard_fixture.h"
#include "support/archive_listing.h"
#include "support/test_pictures.h"

#include <QRegularExpression>
#include <map>

namespace {

using namespace dashtest;

// Follows a position through its three forms: the pixel clicked in the preview, the column and row
// under it, and the record in the grid. Records run down a column before going on to the next, 15
// to a column, so 15 columns make the 225 records.
TEST_F(DashboardTest, TheNewGridHoldsOneRecordPerPositionAndThePreviewOpensOnlyShownCells)
{
    EXPECT_EQ(cells().rowCount(), 225);
    EXPECT_EQ(cells().colCount(), 68);
    // Column by column: B3 is record 15 + 2.
    EXPECT_EQ(rectangleOf(17), "2_3_2_3");
    EXPECT_EQ(recordOf(2, 3), 17);
    EXPECT_EQ(layout().size(), 225);

    struct Case
    {
        QPoint at;
        QString opened; // coorIni, or empty: no dialog
    };
    // Strips and cells are 20 pixels wide, and a cell's index is the pixel divided by 20: (45, 70)
    // gives column 2 and row 3, B3. Pixel 20 still belongs to the strips, so A1 begins at 21.
    // Column F ends at 139 and row 3 at 79, one pixel before the misses at 140 and 80.
    const Case cases[] = {
        {{20, 30}, {}},     // the edge pixel of the row strip
        {{30, 20}, {}},     // the edge pixel of the column strip
        {{10, 10}, {}},     // the corner
        {{21, 21}, "A1"},
        {{45, 70}, "B3"},
        {{139, 79}, "F3"},  // the last shown cell of a new 6 x 3 dashboard
        {{140, 50}, {}},    // right of the shown cells
        {{50, 80}, {}},     // below them
    };
    for (const Case &c : cases) {
        QString shown;
        // The callback runs while the dialog is open. After a miss it never runs, shown stays
        // empty, and an empty string is what the table expects there.
        const bool opened = open(c.at, [&](Dialog &dialog) {
            shown = dialog.find<QLabel>(QStringLiteral("coorIni"))->text();
        });
        EXPECT_EQ(opened, !c.opened.isEmpty()) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(shown, c.opened) << c.at.x() << "," << c.at.y();
        // The highlight is on the opened cell alone, and gone after a miss.
        int marked = 0;
        // Field 4 of a record holds the highlight. Counting over the whole grid also finds a mark
        // left behind on the cell opened before.
        for (int r = 0; r < cells().rowCount(); ++r)
            marked += cells().cell(4, r) == QLatin1String("X");
        EXPECT_EQ(marked, c.opened.isEmpty() ? 0 : 1) << c.at.x() << "," << c.at.y();
    }
    // The preview draws the opened cell olive.
    open(cellAt(2, 2));
    // The highlight outlasts the dialog, so the picture can be read after open has returned. The
    // neighbour is checked to see that the olive stays inside its cell.
    const QImage preview = part<formkit::ImageView>("base")->image();
    EXPECT_EQ(preview.pixelColor(cellAt(2, 2)), QColor(128, 128, 0));
    EXPECT_EQ(preview.pixelColor(cellAt(3, 2)), QColor(Qt::white));
}

// Opening a cell marks it in the preview and changes nothing the project keeps: a dialog closed
// with its ✖ leaves the project saved; what the author does in it (a text accepted with ✔, a split,
// which the grid takes at once) marks it unsaved.
TEST_F(DashboardTest, OnlyWhatTheAuthorChangesInACellMarksTheProjectUnsaved)
{
    // The split in the last case needs a merged cell. The two cases before it leave the merge in
    // place.
    ASSERT_TRUE(merge(2, 2, QStringLiteral("C"), 3));
    struct Case
    {
        const char *what;
        std::function<void(Dialog &)> act;
        bool saved;
    };
    // The cases run in order on the same grid. In the last one the cancel button follows a
    // confirmed split and does not take it back, which is why the project must count as unsaved
    // although the dialog was cancelled.
    const Case cases[] = {
        {"closed with its cancel button", [](Dialog &d) { cancelWithItsButton(d); }, true},
        {"a text accepted",
         [](Dialog &d) {
             typeIn(d, "iniTexto", QStringLiteral("Hello"));
             acceptWithItsButton(d);
         },
         false},
        {"split, then cancelled",
         [](Dialog &d) {
             scriptedDialogs().answerYes();
             clickIn(d, "separaCelas");
             cancelWithItsButton(d);
         },
         false},
    };
    for (const Case &c : cases) {
        // Set back to saved for each case, since an earlier case may have left the project
        // unsaved.
        shell::ProjectSaved = 1;
        const QStringList before = all();
        ASSERT_TRUE(open(cellAt(2, 2), c.act)) << c.what;
        EXPECT_EQ(shell::ProjectSaved == 1, c.saved) << c.what;
        // Called without an argument, all() leaves the highlight out; otherwise the mark that
        // opening sets could make the two lists differ.
        if (c.saved)
            EXPECT_EQ(all(), before) << c.what;
        // The opened cell is marked, whatever became of the dialog.
        EXPECT_EQ(cells().cell(4, recordOf(2, 2)), "X") << c.what;
    }
}

// The preview shows what the author put into each cell: its text, its picture behind the text,
// the whole of a merged cell's; an empty cell stays white.
TEST_F(DashboardTest, ThePreviewShowsEachFilledCellsTextAndPicture)
{
    const QColor blue(20, 90, 220);
    const QString photo = picture(QStringLiteral("photo.png"), 640, 480, blue);
    // Fills a cell through the controls an author would use. An empty text leaves the text field
    // alone, and the picture's file answer is queued just before the button that asks for it.
    const auto fill = [&](int column, int row, const QString &text, bool withPicture) {
        ASSERT_TRUE(open(cellAt(column, row), [&](Dialog &d) {
            if (!text.isEmpty())
                typeIn(d, "iniTexto", text);
            if (withPicture) {
                chooseIn(d, "contidoInicialCelda", 1);
                scriptedDialogs().answerFile(photo, QStringLiteral("AbreImaxes"));
                clickIn(d, "Alter1Escolle2");
            }
            acceptWithItsButton(d);
        }));
    };
    fill(2, 1, QStringLiteral("Hola"), false);
    fill(3, 1, QString(), true);
    ASSERT_TRUE(merge(1, 2, QStringLiteral("B"), 3));
    fill(1, 2, QStringLiteral("Big"), true);
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // A double click off the cells takes the highlight away.
    open(QPoint(5, 5));

    // Counts the pixels of each colour inside a cell, leaving out its grid lines. For B1 the box
    // starts at (42, 22) and is 17 pixels each way, within the cell's 40 to 59 and 20 to 39. For
    // A2:B3 it is 2 x 20 - 3 = 37 pixels each way.
    const auto inside = [&](int column, int row, int lastColumn, int lastRow) {
        const QImage preview = part<formkit::ImageView>("base")->image();
        const QRect box(20 * column + 2, 20 * row + 2, 20 * (lastColumn - column + 1) - 3,
                        20 * (lastRow - row + 1) - 3);
        std::map<QString, int> colours;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                // A pixel counts as picture when its three channels together differ from the blue
                // by less than 30, which allows for scaling. White differs by 235 + 165 + 35 =
                // 435. What is neither blue nor nearly white is dark, the smoothed edges of
                // letters included. The olive highlight would be dark too, hence the click off the
                // cells beforehand.
                const QColor c = preview.pixelColor(x, y);
                const int off = std::abs(c.red() - blue.red()) +
                                std::abs(c.green() - blue.green()) +
                                std::abs(c.blue() - blue.blue());
                ++colours[off < 30 ? "picture" : c.lightness() > 240 ? "white" : "dark"];
            }
        return colours;
    };
    // The map holds just the colours that were met and sorts them by name, so the words come out
    // in alphabetical order: dark, picture, white.
    const auto text = [&](int column, int row) {
        QStringList shown;
        for (const auto &[colour, count] : inside(column, row, column, row))
            shown << colour;
        return shown.join(QLatin1Char(' '));
    };
    // A1 was never filled and is white throughout. C1 has a picture and no text, so dark is
    // missing, and the 4:3 picture leaves part of the square cell white.
    EXPECT_EQ(text(1, 1), "white");
    EXPECT_EQ(text(2, 1), "dark white");
    EXPECT_EQ(text(3, 1), "picture white");
    // The merged cell shows its picture over its two rows, and its text on it.
    const auto big = inside(1, 2, 2, 3);
    // A 4:3 picture fitted into a single 20 x 20 position covers at most 20 x 15 = 300 pixels, so
    // more than 300 means that it was drawn over the merged cell. If no pixel matched, at() would
    // throw and fail the test.
    EXPECT_GT(big.at("picture"), 300);
    EXPECT_GT(big.count("dark"), 0u);
    // Setting this variable to a folder saves the preview there for looking at. It has no part in
    // the result.
    if (const QByteArray shots = qgetenv("PLEXON_SCREENSHOTS"); !shots.isEmpty())
        part<formkit::ImageView>("base")->image().save(QString::fromLocal8Bit(shots) +
                                                       QStringLiteral("/dashboard-preview.png"));
}

// Every control of the Cells group, the page background and the cell dialog is named by a caption
// the teacher reads beside it, on every tab and with every kind of content and action shown: an
// input by a label beside it (or beside the line it stands in), a check box or option by its own
// words, a button that shows a sign by its tool tip.
TEST_F(DashboardTest, TheCellsGroupAndTheCellDialogCaptionEveryControl)
{
    // Lists the visible controls below root that lack a caption, in two steps: it first collects
    // the widgets that labels point to as their buddy, then looks at each control. A label counts
    // when it is visible and its text has at least one letter, so a bare sign or number names
    // nothing.
    const auto faultsOf = [](QWidget *root) {
        QList<const QWidget *> named;
        for (auto *label : root->findChildren<QLabel *>())
            if (label->isVisible() && label->buddy() &&
                label->text().contains(QRegularExpression("\\p{L}")))
                named << label->buddy();
        // Named itself, or the line it stands in (a plain widget that only lays out a row) is
        // named, or the first field of that line is.
        const auto isNamed = [&](const QWidget *w) {
            // Climbs from the control towards root, because a label may point to a container that
            // holds the control. Root itself is left out; a label on it would otherwise name
            // everything inside.
            for (const QWidget *at = w; at && at != root; at = at->parentWidget())
                if (named.contains(at))
                    return true;
            // The class name is compared exactly, so a group box or another subclass of QWidget
            // does not pass for a layout row. In a plain row, one captioned field names its
            // siblings too, as with a width and a height on one line.
            const QWidget *line = w->parentWidget();
            if (!line || QByteArrayView(line->metaObject()->className()) != "QWidget")
                return false;
            return std::any_of(named.begin(), named.end(),
                               [line](const QWidget *n) { return n->parentWidget() == line; });
        };
        QStringList faults;
        for (QWidget *w : root->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            // Spin boxes and editable combo boxes contain a line edit of their own. It is skipped,
            // since the caption belongs to the box around it, which is checked in its own right.
            const QWidget *holder = w->parentWidget();
            const bool inner = qobject_cast<const QAbstractSpinBox *>(holder) ||
                               qobject_cast<const QComboBox *>(holder);
            const bool input =
                (qobject_cast<QLineEdit *>(w) && !inner) || qobject_cast<QAbstractSpinBox *>(w) ||
                qobject_cast<QComboBox *>(w) || qobject_cast<formkit::ColorButton *>(w) ||
                qobject_cast<QPlainTextEdit *>(w);
            auto *button = qobject_cast<QAbstractButton *>(w);
            const bool words = button && button->text().contains(QRegularExpression("\\p{L}"));
            // Each control gets at most one fault. Inputs need a caption and choices need words; a
            // speed button without words needs a tool tip, unless its text is the ellipsis or the
            // cross, the two signs accepted without one.
            if (input && !isNamed(w))
                faults << w->objectName() + QStringLiteral(": no caption beside it");
            else if ((qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) && !words)
                faults << w->objectName() + QStringLiteral(": a choice without words");
            else if (qobject_cast<formkit::SpeedButton *>(w) && !words && w->toolTip().isEmpty() &&
                     button->text() != QStringLiteral("\u2026") &&
                     button->text() != QStringLiteral("\u2716"))
                faults << w->objectName() + QStringLiteral(": a sign that says nothing");
        }
        return faults;
    };
    // Until the editor is shown, isVisible() is false for the widgets in it and faultsOf would
    // skip them, finding no faults whatever the captions. The same holds for the dialog's window
    // below.
    m_editor->show();
    testsupport::SettleLayouts();
    EXPECT_EQ(faultsOf(part<QWidget>("rad")->parentWidget()), QStringList{});
    EXPECT_EQ(faultsOf(part<QWidget>("Fondo1")), QStringList{});

    open(cellAt(2, 2), [&](Dialog &d) {
        d.window()->show();
        // These boxes are switched on first so that the fields that depend on them are shown and
        // get checked.
        clickIn(d, "haiOver");
        openTab(d, 1);
        clickIn(d, "HaiClic");
        QStringList faults;
        // Goes through the choices within each tab state, letting the layout settle before each
        // look. A control seen in several states would be listed several times, so duplicates are
        // removed before comparing.
        testsupport::ForEachTabState(&d, [&] {
            testsupport::ForEachChoice(&d, [&] {
                testsupport::SettleLayouts();
                faults += faultsOf(&d);
            });
        });
        faults.removeDuplicates();
        EXPECT_EQ(faults, QStringList{});
        if (const QByteArray shots = qgetenv("PLEXON_SCREENSHOTS"); !shots.isEmpty())
            d.window()->grab().save(QString::fromLocal8Bit(shots) +
                                    QStringLiteral("/dashboard-cell.png"));
        cancelWithItsButton(d);
    });
}

// Checks the defaults twice: as the dialog shows them, and as the grid stores them once the dialog
// is accepted with no field touched.
TEST_F(DashboardTest, ANewCellOpensWithTheDialogsDefaults)
{
    open(cellAt(1, 1), [](Dialog &dialog) {
        EXPECT_EQ(dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->itemIndex(), 7);
        EXPECT_EQ(dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->itemCaption(7),
                  shell::UiText(QStringLiteral("PaxinaB")));
        for (const char *border : {"cLineaArri", "cLineaDer", "cLineaAbai", "cLineaEsq"})
            EXPECT_TRUE(dialog.find<QCheckBox>(QString::fromLatin1(border))->isChecked()) << border;
        EXPECT_FALSE(dialog.find<QCheckBox>(QStringLiteral("HaiClic"))->isChecked());
        EXPECT_TRUE(dialog.find<QCheckBox>(QStringLiteral("clicAlternar"))->isChecked());
        EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("initamaTexto"))->value(), 12);
        EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("iniTransparencia"))->value(), 5);
        // A split is offered for merged cells, and A1 is a single one. isHidden() tells whether
        // the widget itself was hidden, which does not depend on its window being on the screen.
        EXPECT_TRUE(dialog.find<QWidget>(QStringLiteral("separaCelas"))->isHidden());
        dialog.PalabraAceptarClick();
    });
    const int a1 = recordOf(1, 1);
    // Pairs of field number and stored text. Some can be matched with the controls above: field 6
    // is the content choice, 7 for a blank cell, field 12 the text size, field 38 the click
    // switched off and field 41 the transparency. These numbers also index saved projects, so
    // changing one would misread them.
    const std::pair<int, const char *> stored[] = {
        {6, "7"}, {7, "auto"}, {8, "center"}, {9, "no-repeat"}, {10, "clWhite"}, {11, "2"},
        {12, "12"}, {13, "1"}, {16, "1"}, {36, "1"}, {38, "0"}, {39, "clBlack"}, {41, "5"},
        {48, "2"}, {49, "1"}, {50, "0"}, {51, "hidden"}, {53, "0"}, {56, ""}, {64, "1"},
    };
    for (const auto &[column, value] : stored)
        EXPECT_EQ(cells().cell(column, a1), QString::fromLatin1(value)) << column;
    // Accepting marks the project as unsaved even though no control was changed.
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(DashboardTest, MergesFreeTheSwallowedRecordsAndRefuseWhatCrossesAnotherCell)
{
    // B2:C3 covers 2 x 2 = 4 positions. B2's record takes the whole rectangle, 2_2_3_3, and the
    // other three become free.
    ASSERT_TRUE(merge(2, 2, QStringLiteral("C"), 3, QStringLiteral("big")));
    EXPECT_EQ(rectangleOf(recordOf(2, 2)), "2_2_3_3");
    EXPECT_EQ(cells().cell(5, recordOf(2, 2)), "big");
    EXPECT_EQ(freeRecords(), 3);
    // Every position inside the merged cell finds its record.
    for (const QPoint &p : {QPoint(3, 2), QPoint(2, 3), QPoint(3, 3)})
        EXPECT_EQ(recordOf(p.x(), p.y()), recordOf(2, 2));
    // Freeing writes the coordinates alone.
    cells().setCell(5, recordOf(4, 4), QStringLiteral("kept"));

    // The snapshot is taken after D4 was given a text, so the comparisons below would also notice
    // a refused merge that changed a cell away from the attempt.
    const QStringList merged = all();
    struct Refusal
    {
        const char *why;
        int column, row;
        QString lastColumn;
        int lastRow;
    };
    // A merge may not cut into another cell's rectangle. A1:B2 meets the merged B2:C3 at B2, and
    // C1:C2 at C2. Column T is the 20th, past the table's 15. Resizing a merged cell is refused in
    // both directions; it has to be split first.
    const Refusal refusals[] = {
        {"over the merged cell", 1, 1, QStringLiteral("B"), 2},
        {"from inside to past it", 3, 1, QStringLiteral("C"), 2},
        {"a merged cell made larger", 2, 2, QStringLiteral("D"), 3},
        {"a merged cell made smaller", 2, 2, QStringLiteral("B"), 3},
        {"no end column", 1, 1, QString(), 1},
        {"a lower-case letter", 1, 1, QStringLiteral("b"), 1},
        {"a digit", 1, 1, QStringLiteral("2"), 1},
        {"left of the first column", 4, 1, QStringLiteral("C"), 1},
        {"past the table", 5, 1, QStringLiteral("T"), 1},
    };
    for (const Refusal &r : refusals) {
        // Clears the errors of the previous case, so that the comparison below proves exactly one
        // message for this attempt.
        scriptedDialogs().clearAsked();
        EXPECT_FALSE(merge(r.column, r.row, r.lastColumn, r.lastRow)) << r.why;
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{joinError()}) << r.why;
        EXPECT_EQ(all(), merged) << r.why;
    }
    // A merged cell accepted unchanged is allowed.
    EXPECT_TRUE(merge(2, 2, QStringLiteral("C"), 3));
}

TEST_F(DashboardTest, ASplitAsksAndHandsFreeRecordsBackWithWhatTheyHeld)
{
    // C2 had a text before it was swallowed.
    open(cellAt(3, 2), [](Dialog &dialog) {
        dialog.find<QLineEdit>(QStringLiteral("iniTexto"))->setText(QStringLiteral("old C2"));
        dialog.PalabraAceptarClick();
    });
    // The record has to be looked up before the merge. Afterwards position C2 lies inside the
    // merged cell, and recordOf would return B2's record instead.
    const int c2 = recordOf(3, 2);
    ASSERT_TRUE(merge(2, 2, QStringLiteral("C"), 3, QStringLiteral("B2 text")));
    // A freed record gets 30 for its four coordinates, outside the 15 x 15 table, so that no
    // position finds it. Its other fields stay, which is how the text survives.
    ASSERT_EQ(rectangleOf(c2), "30_30_30_30");
    EXPECT_EQ(cells().cell(5, c2), "old C2");

    // No keeps everything; Yes splits the stored rectangle, even when the
    // end fields were changed first.
    const QStringList merged = all();
    QString asked;
    // The click is on C3, the far corner, yet the dialog that opens belongs to the whole merged
    // cell.
    open(cellAt(3, 3), [&](Dialog &dialog) {
        EXPECT_FALSE(dialog.find<QWidget>(QStringLiteral("separaCelas"))->isHidden());
        scriptedDialogs().answerNo();
        dialog.separaCelasClick();
        asked = scriptedDialogs().texts(Ask::Confirm).value(0);
        EXPECT_EQ(all(), merged);
        // The end column is moved to E without accepting. A split that trusted this field would
        // reach D2 and E2, which have records of their own, and would give those positions a
        // second one; the last loop looks for that.
        dialog.find<QComboBox>(QStringLiteral("xFin"))->setCurrentText(QStringLiteral("E"));
        scriptedDialogs().answerYes();
        dialog.separaCelasClick();
        // After the split the dialog stays open on B2 alone, so its end fields must have gone back
        // to B and 2. Cancelling afterwards does not undo the split.
        EXPECT_EQ(dialog.find<QComboBox>(QStringLiteral("xFin"))->currentText(), "B");
        EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("yFin"))->value(), 2);
        dialog.PalabraCancelarClick();
    });
    EXPECT_EQ(asked, shell::UiText(QStringLiteral("MBorraT")) + QStringLiteral(" B2-C3?"));
    EXPECT_EQ(freeRecords(), 0);
    EXPECT_EQ(layout().size(), 225);
    EXPECT_EQ(cells().cell(5, recordOf(2, 2)), "B2 text");
    // Which freed record goes to which position is left open. Joining the three texts passes in
    // whatever order they were handed out, but fails if the text was lost or appears twice.
    EXPECT_EQ(cells().cell(5, recordOf(3, 2)) + cells().cell(5, recordOf(2, 3)) +
                  cells().cell(5, recordOf(3, 3)),
              "old C2");
    for (const char *beyond : {"4_2_4_2", "5_2_5_2"})
        EXPECT_EQ(layout().count(QString::fromLatin1(beyond)), 1) << beyond;
}

TEST_F(DashboardTest, TheDialogStoresItsFieldsAndShowsThemAgain)
{
    const QString photo = picture(QStringLiteral("photo.png"), 640, 480);
    scriptedDialogs().answerFile(photo, QStringLiteral("AbreImaxes"));
    open(cellAt(1, 1), [&](Dialog &dialog) {
        // The click handler is called directly after the index is set, to bring the dialog into
        // line with the new content before the picture is picked.
        dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(1);
        dialog.contidoInicialCeldaClick();
        dialog.find<QAbstractButton>(QStringLiteral("Alter1Escolle2"))->click();
        // Picking a picture fills in its own size and makes it the upper limit, so it can be shown
        // smaller but not enlarged.
        EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("ImaIniAncho"))->value(), 640);
        EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("ImaIniAncho"))->maximum(), 640);
        EXPECT_EQ(dialog.find<QSpinBox>(QStringLiteral("ImaIniAlto"))->maximum(), 480);
        // Spaces at the ends and line breaks are there to be tidied away: this is stored as "a b".
        dialog.find<QPlainTextEdit>(QStringLiteral("AltInicio"))->setPlainText(QStringLiteral("  a\nb \n"));
        dialog.find<QCheckBox>(QStringLiteral("HaiClic"))->setChecked(true);
        dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))->setItemIndex(0);
        // The address is stored trimmed, with #, @ and } turned into %23, %40 and %7D, because a
        // saved project uses such signs as separators. Reopening the dialog shows the plain
        // characters again.
        dialog.find<QLineEdit>(QStringLiteral("EditURL"))->setText(QStringLiteral(" https://e.org/a#b@c} "));
        dialog.find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->setItemIndex(2);
        dialog.find<QLineEdit>(QStringLiteral("clicTexto"))->setText(QStringLiteral("\u00bfListo?"));
        dialog.find<formkit::ColorButton>(QStringLiteral("clicCorFondo"))->setButtonColor(0x0080FF);
        dialog.find<QAbstractButton>(QStringLiteral("aliActRight"))->click();
        dialog.find<QAbstractButton>(QStringLiteral("Ima_degradadoNon1"))->click();
        dialog.PalabraAceptarClick();
    });
    const int a1 = recordOf(1, 1);
    EXPECT_EQ(cells().cell(6, a1), "1");
    // Field 62 holds the path of the copy in the working folder, not of the picture the author
    // picked.
    EXPECT_TRUE(cells().cell(62, a1).endsWith(QStringLiteral("/tmpFiM/photo.png")));
    EXPECT_EQ(cells().cell(21, a1), "640");
    EXPECT_EQ(cells().cell(66, a1), "a b");
    EXPECT_EQ(cells().cell(57, a1), "https://e.org/a%23b%40c%7D");
    EXPECT_EQ(cells().cell(59, a1), "2");
    EXPECT_EQ(cells().cell(46, a1), "$000080FF");
    EXPECT_EQ(cells().cell(48, a1), "3");
    EXPECT_EQ(cells().cell(31, a1), "0");

    open(cellAt(1, 1), [](Dialog &dialog) {
        EXPECT_EQ(dialog.find<QLineEdit>(QStringLiteral("EditURL"))->text(), "https://e.org/a#b@c}");
        EXPECT_EQ(dialog.find<QLineEdit>(QStringLiteral("clicTexto"))->text(), "\u00bfListo?");
        EXPECT_EQ(dialog.find<formkit::ColorButton>(QStringLiteral("clicCorFondo"))->buttonColor(), 0x0080FF);
        // The pressed alignment button is the one that is not flat. Right was chosen, so the
        // default, centre, must have gone flat.
        EXPECT_FALSE(qobject_cast<formkit::SpeedButton *>(dialog.find<QAbstractButton>(QStringLiteral("aliActRight")))->isFlat());
        EXPECT_TRUE(qobject_cast<formkit::SpeedButton *>(dialog.find<QAbstractButton>(QStringLiteral("aliActCenter")))->isFlat());
        // Switching the click off keeps the stored action.
        dialog.find<QCheckBox>(QStringLiteral("HaiClic"))->setChecked(false);
        // A sound without files is no content.
        dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(2);
        dialog.PalabraAceptarClick();
    });
    // Field 38 alone records that the click is off; the address in field 57 stays, ready for when
    // it is switched on again. Content 2 was chosen without a file and is stored as 7, the blank
    // cell.
    EXPECT_EQ(cells().cell(38, a1), "0");
    EXPECT_EQ(cells().cell(57, a1), "https://e.org/a%23b%40c%7D");
    EXPECT_EQ(cells().cell(6, a1), "7");

    // The size group by action and target.
    struct SizeCase
    {
        int action, target;
        bool shown;
    };
    // Action, target and whether the size fields are offered. Action 0, an address, has no size
    // with target 0 but has one with target 2, while action 1, a picture, has one with both.
    const SizeCase sizes[] = {
        {0, 0, false}, {1, 0, true}, {3, 0, true}, {2, 1, true}, {1, 2, true},
        {0, 2, true},  {2, 2, true}, {6, 0, false}, {4, 2, true},
    };
    open(cellAt(2, 1), [&](Dialog &dialog) {
        dialog.find<QCheckBox>(QStringLiteral("HaiClic"))->setChecked(true);
        for (const SizeCase &c : sizes) {
            dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))->setItemIndex(c.action);
            dialog.find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->setItemIndex(c.target);
            // The handler is called by hand once both groups are set, so that it decides on the
            // pair and not on a mix with the previous case.
            dialog.fClicClick();
            EXPECT_EQ(!dialog.find<QWidget>(QStringLiteral("DameTamano"))->isHidden(), c.shown)
                << c.action << " " << c.target;
        }
        dialog.PalabraCancelarClick();
    });
}

TEST_F(DashboardTest, ASavedProjectReopensWithItsCellsAndTheirFiles)
{
    const QString site = outside(QStringLiteral("My site/index.htm"));
    ASSERT_TRUE(testsupport::writeFile(site, "<p>hi</p>"));
    ASSERT_TRUE(testsupport::writeFile(outside(QStringLiteral("My site/img/a.png")), "png"));
    const QString photo = picture(QStringLiteral("photo.png"), 64, 48);
    const QString embed = QStringLiteral("<iframe src=\"//x.org/#a}b@c\"\nwidth=\"5\">\n</iframe>");
    scriptedDialogs().answerFile(site, QStringLiteral("AbreHTM"));
    open(cellAt(1, 1), [](Dialog &dialog) {
        dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(5);
        dialog.find<QAbstractButton>(QStringLiteral("PalabraBorrar6"))->click();
        dialog.PalabraAceptarClick();
    });
    // Both cells pick the same file, each with an answer of its own. The archive must hold it
    // once, and after reopening the two cells must share one path.
    for (const QPoint &p : {cellAt(2, 1), cellAt(3, 1)}) {
        scriptedDialogs().answerFile(photo, QStringLiteral("AbreImaxes"));
        open(p, [](Dialog &dialog) {
            dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(1);
            dialog.find<QAbstractButton>(QStringLiteral("Alter1Escolle2"))->click();
            dialog.PalabraAceptarClick();
        });
    }
    open(cellAt(4, 1), [&](Dialog &dialog) {
        dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(4);
        dialog.find<QPlainTextEdit>(QStringLiteral("EditInicioEmbed"))->setPlainText(embed);
        dialog.PalabraAceptarClick();
    });
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    ASSERT_TRUE(cells().cell(62, recordOf(1, 1)).endsWith(QStringLiteral("/My_site/index.htm")))
        << qPrintable(cells().cell(62, recordOf(1, 1)));

    const QString path = outside(QStringLiteral("dashboard.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::dashboard::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    const QStringList entries = testsupport::archiveEntries(path);
    // Picking index.htm takes the folder around it, img/a.png included, and the space in the
    // folder's name becomes an underscore.
    EXPECT_TRUE(entries.contains("MenuIni/My_site/index.htm")) << qPrintable(entries.join('\n'));
    EXPECT_TRUE(entries.contains("MenuIni/My_site/img/a.png"));
    // The picture of two cells is archived once and found by both.
    EXPECT_EQ(entries.count("#iniFile#photo.png"), 1) << qPrintable(entries.join('\n'));

    // Everything but the media paths comes back as it was, the highlight included.
    const QStringList before = all(true);
    ASSERT_TRUE(reopenWithSameValues(path, {QStringLiteral("tablaDatos")}));
    const QStringList after = all(true);
    ASSERT_EQ(after.size(), before.size());
    // The list runs record by record with 68 fields each, so i / 68 is the record and i % 68 the
    // field; B1's content is at 15 x 68 + 62 = 1082. A path in field 62 may differ after reopening
    // but must lead to a file. Embed code sits in the same field, and if it came back altered it
    // would fail as no file.
    for (int i = 0; i < before.size(); ++i) {
        if (i % 68 == 62 && before[i] != after[i] && !before[i].isEmpty())
            EXPECT_TRUE(QFileInfo(after[i]).isFile()) << i / 68 << ": " << qPrintable(after[i]);
        else
            EXPECT_EQ(after[i], before[i]) << "record " << i / 68 << " column " << i % 68;
    }
    EXPECT_EQ(cells().cell(62, recordOf(4, 1)), embed);
    EXPECT_EQ(cells().cell(62, recordOf(2, 1)), cells().cell(62, recordOf(3, 1)));
    EXPECT_TRUE(cells().cell(62, recordOf(2, 1)).endsWith(QStringLiteral("iniFile/photo.png")))
        << qPrintable(cells().cell(62, recordOf(2, 1)));
    // D1 was the last cell opened before saving, so it must still carry the highlight.
    EXPECT_EQ(cells().cell(4, recordOf(4, 1)), "X");
    EXPECT_TRUE(cells().cell(62, recordOf(1, 1)).endsWith(QStringLiteral("MenuIni/My_site/index.htm")))
        << qPrintable(cells().cell(62, recordOf(1, 1)));
}

// Two cells' pictures, their pictures shown on a click and the page background, all of one name
// from five folders, stay five pictures: picked with the editor's buttons, saved, reopened and
// published.
TEST_F(DashboardTest, CellPicturesAndTheBackgroundOfOneNameStayApart)
{
    const QColor red(200, 30, 30), blue(30, 60, 200), green(30, 160, 60), yellow(220, 200, 40),
        purple(160, 40, 160);
    // Each cell a picture and a picture shown on a click.
    for (const auto &[column, folder, colour, clickFolder, clickColour] :
         {std::tuple{2, "a", red, "d", yellow}, std::tuple{3, "c", green, "e", purple}}) {
        // Two answers for the same file dialog are queued ahead and used in order: the first goes
        // to the cell's own picture, the second to the one shown on a click. The button clicks in
        // the callback must keep that order.
        scriptedDialogs().answerFile(
            picture(QLatin1String(folder) + QStringLiteral("/foto.png"), 64, 48, colour),
            QStringLiteral("AbreImaxes"));
        scriptedDialogs().answerFile(
            picture(QLatin1String(clickFolder) + QStringLiteral("/foto.png"), 64, 48, clickColour),
            QStringLiteral("AbreImaxes"));
        open(cellAt(column, 1), [](Dialog &dialog) {
            dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(1);
            dialog.find<QAbstractButton>(QStringLiteral("Alter1Escolle2"))->click();
            dialog.find<QCheckBox>(QStringLiteral("HaiClic"))->click();
            dialog.find<QAbstractButton>(QStringLiteral("Alter1Escolle3"))->click();
            dialog.PalabraAceptarClick();
        });
    }
    scriptedDialogs().answerFile(picture(QStringLiteral("b/foto.png"), 64, 48, blue),
                                 QStringLiteral("AbreVarios"));
    click(QStringLiteral("SpeedButton7"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    // As the files are all called foto.png, the pictures are told apart by colour: each stored
    // path is opened and one pixel read. Field 62 has the cell's picture, field 26 the one shown
    // on a click, and EditFondo the background. The trace says whether a failure came before or
    // after reopening.
    const auto expectTwo = [&](const char *when) {
        SCOPED_TRACE(when);
        const QString cell = cells().cell(62, recordOf(2, 1));
        const QString other = cells().cell(62, recordOf(3, 1));
        const QString back = text("EditFondo");
        EXPECT_EQ(QImage(cell).pixelColor(5, 5), red) << qPrintable(cell);
        EXPECT_EQ(QImage(other).pixelColor(5, 5), green) << qPrintable(other);
        EXPECT_EQ(QImage(back).pixelColor(5, 5), blue) << qPrintable(back);
        const QString click = cells().cell(26, recordOf(2, 1));
        const QString otherClick = cells().cell(26, recordOf(3, 1));
        EXPECT_EQ(QImage(click).pixelColor(5, 5), yellow) << qPrintable(click);
        EXPECT_EQ(QImage(otherClick).pixelColor(5, 5), purple) << qPrintable(otherClick);
    };
    expectTwo("picked");
    const QString path = outside(QStringLiteral("dashboard.plx"));
    scriptedDialogs().answerFile(path, QStringLiteral("Gravar"));
    pages::dashboard::SaveProjectMedia(*m_editor, QStringLiteral("S"));
    ASSERT_TRUE(reopenWithSameValues(path, {QStringLiteral("tablaDatos"), QStringLiteral("EditFondo")}));
    expectTwo("reopened");
    QDir().mkpath(outside(QStringLiteral("pub")));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(outside(QStringLiteral("pub")));
    setText("Iniciais", QStringLiteral("board"));
    EXPECT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    const QString site = outside(QStringLiteral("pub/board"));
    // Exactly one picture of each colour: none would mean that another of the same name had
    // overwritten it, and two that it was copied twice.
    EXPECT_EQ(testsupport::PicturesShowing(site, red).size(), 1) << qPrintable(site);
    EXPECT_EQ(testsupport::PicturesShowing(site, blue).size(), 1);
    for (const QColor &colour : {green, yellow, purple})
        EXPECT_EQ(testsupport::PicturesShowing(site, colour).size(), 1) << qPrintable(colour.name());
}

// The width and the height are two choices: the author's clicks set both, and a project keeps
// what it stored, whether an older version wrote both choices on or one group of four wrote one.
TEST_F(DashboardTest, WidthAndHeightAreTwoChoicesAndOlderProjectsReadAsStored)
{
    const auto shares = [this] {
        QStringList on;
        for (const char *name : {"haiAncho100", "haiAnchoPx", "haiAlto100", "haiAltoPx"})
            if (part<QRadioButton>(name)->isChecked())
                on << QString::fromLatin1(name);
        return on;
    };
    EXPECT_EQ(shares(), (QStringList{"haiAnchoPx", "haiAltoPx"}));
    struct Case
    {
        QStringList stored;
        QStringList read;
    };
    // The first case has both shares on, as two separate choices. The other two have a single
    // choice on, as one group of four stored it; the direction left without a choice then falls
    // back to pixels.
    const Case cases[] = {
        {{"haiAncho100#1@", "haiAnchoPx#0@", "haiAlto100#1@", "haiAltoPx#0@"}, {"haiAncho100", "haiAlto100"}},
        {{"haiAncho100#0@", "haiAnchoPx#0@", "haiAlto100#1@", "haiAltoPx#0@"}, {"haiAnchoPx", "haiAlto100"}},
        {{"haiAncho100#1@", "haiAnchoPx#0@", "haiAlto100#0@", "haiAltoPx#0@"}, {"haiAncho100", "haiAltoPx"}},
    };
    for (const Case &c : cases) {
        project::OpenProject(olderProject(QStringLiteral("old.plx"), QStringLiteral("MDashboardW"), c.stored));
        ASSERT_TRUE(m_editor);
        EXPECT_EQ(shares(), c.read) << qPrintable(c.stored.join(' '));
        // Filling in the missing choice while reading must not make a project that was just opened
        // count as changed.
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
    // The order matters: the pixel buttons come first and the shares last. If the four were still
    // one group, the last click would switch the width's share off and leave haiAlto100 alone.
    for (const char *name : {"haiAnchoPx", "haiAltoPx", "haiAncho100", "haiAlto100"})
        part<QRadioButton>(name)->click();
    EXPECT_EQ(shares(), (QStringList{"haiAncho100", "haiAlto100"}));
}

// A picture that can no longer be read when the page is published (the copy
// in the working folder was spoilt): the author is told which file, the
// progress panel goes away and the page published before is left whole.
TEST_F(DashboardTest, AnUnreadablePictureAtPublishingIsNamedAndTheOldPageStays)
{
    scriptedDialogs().answerFile(picture(QStringLiteral("photo.png"), 64, 48), QStringLiteral("AbreImaxes"));
    ASSERT_TRUE(open(cellAt(2, 1), [](Dialog &dialog) {
        dialog.find<formkit::RadioGroup>(QStringLiteral("contidoInicialCelda"))->setItemIndex(1);
        dialog.find<QAbstractButton>(QStringLiteral("Alter1Escolle2"))->click();
        dialog.PalabraAceptarClick();
    }));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    const QString site = outside(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(site));
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(site);
    setText("Iniciais", QStringLiteral("board"));
    // This first publishing must succeed, since its files are what the failed one is compared
    // with.
    ASSERT_TRUE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    const auto published = testsupport::fileBytesBelow(site);

    // Overwrites the working copy that the cell refers to, not the picture the author picked. The
    // file still exists, so publishing fails on its content and not on a missing path.
    const QString kept = cells().cell(62, recordOf(2, 1));
    ASSERT_TRUE(testsupport::writeFile(kept, "no picture here"));
    scriptedDialogs().answerYes();
    EXPECT_FALSE(pages::dashboard::GeneratePages(*m_editor, shell::PublishMode::Folder));
    // The message has to name the full path of the spoilt copy, and it must be the only error
    // shown.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("MErroImaxe")) + QStringLiteral(": ") + kept});
    EXPECT_TRUE(part<QWidget>("PanelProgreso")->isHidden());
    // Comparing the contents of the whole folder also catches a page that was half replaced, or
    // stray files left by the failed attempt.
    EXPECT_EQ(testsupport::fileBytesBelow(site), published);
}

} // namespace
