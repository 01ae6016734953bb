// The syllable editor: the word dialog's checks, their order and focus, what
// it stores and where it steps; opening a row, closing the gaps between
// words, deleting a word; the picture copied under a name of its own; and a
// project saved and reopened with every value back.
#include "activities/completion/pconsil/pconsil_page.h"
#include "formkit/component_values.h"
#include "pconsil_fixture.h"
#include "project/project_opener.h"
#include "shell/language.h"
#include "shell/media.h"
#include "support/archive_listing.h"

#include <QComboBox>

using pconsiltest::Word;
using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace ps = activities::pconsil;

namespace {

class PconsilEditorTest : public pconsiltest::PconsilFixture
{
};

// One table drives the three buttons that store a word. Each case types into a fresh dialog, calls
// the button's handler directly, then checks the message, the focus, the row, the close result and
// the stored cells.
TEST_F(PconsilEditorTest, TheWordDialogChecksTheWordThenEachSyllableAndStoresAsTyped)
{
    enum class Button { Accept, Previous, Next };
    const QString noGap = shell::UiText("MPonSilErro");
    const QString noSyllable = shell::UiText("MPonSinSil");
    // An empty message in a case means the word is stored, so a text missing from the language
    // would silently turn a refusal case into a storing one. Both texts must exist before the
    // table is built.
    ASSERT_FALSE(noGap.isEmpty());
    ASSERT_FALSE(noSyllable.isEmpty());
    // A null focus leaves the focus unchecked; rowAfter is the row the dialog should be on once
    // the button has been handled.
    struct Case
    {
        const char *what;
        Button button;
        int row;
        Word typed;
        QString message; // empty: stored
        const char *focus;
        int rowAfter;
    };
    // The order of the checks shows in the refused cases. "casa" has no gap sign and its syllables
    // are blank too, yet one message is expected, the one for the word. Blanks or a tab do not
    // count as a syllable, while surrounding blanks, as in " ca ", are accepted and kept.
    const Case cases[] = {
        {"accept", Button::Accept, 3, {" ca-sa ", " ca ", {"", " co", ""}}, "", nullptr, 3},
        {"a word of one gap sign", Button::Accept, 3, {"-", "sol", {"sal"}}, "", nullptr, 3},
        {"two gap signs", Button::Accept, 3, {"-la-", "ma", {"", "", "mo"}}, "", nullptr, 3},
        {"no gap sign, nothing else", Button::Accept, 3, {"casa", "", {}}, noGap, "DPal1", 3},
        {"blank right syllable", Button::Accept, 3, {"ca-", "   ", {"sa"}}, noSyllable, "DPal2", 3},
        {"blank wrong syllables", Button::Accept, 3, {"ca-", "sa", {" ", "  ", "\t"}}, noSyllable,
         "DPal3", 3},
        {"next", Button::Next, 3, {"ca-", "sa", {"so"}}, "", nullptr, 4},
        {"next on row 10 stays", Button::Next, 10, {"ca-", "sa", {"so"}}, "", nullptr, 10},
        {"previous", Button::Previous, 3, {"ca-", "sa", {"so"}}, "", nullptr, 2},
        {"previous on row 1 stays", Button::Previous, 1, {"ca-", "sa", {"so"}}, "", nullptr, 1},
        {"next refused", Button::Next, 3, {"ca", "sa", {"so"}}, noGap, "DPal1", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every word row is emptied, so that neither an earlier case's word nor a row beside the
        // edited one can affect the result; the check that the next row shows an empty DPal1
        // relies on it.
        for (int row = 1; row <= ps::LastRow; ++row)
            setWord(row, {});
        // Messages collect across cases, and the list is compared as a whole below, so it starts
        // empty here.
        scriptedDialogs().clearAsked();
        shell::ProjectSaved = 1;
        activities::TPonsilabasW dialog(editor());
        // ShowRow works from EditedRow, so the row is set first.
        dialog.EditedRow = c.row;
        dialog.ShowRow();
        // The table is const, so a copy takes the message and the description that all cases
        // share. The blanks around the message must survive; the line break in the description
        // must go.
        Word typed = c.typed;
        typed.message = "  Look again  ";
        typed.alt = "A house\nwith a roof";
        typeWord(dialog, typed);
        switch (c.button) {
        case Button::Accept:
            dialog.PalabraAceptarClick();
            break;
        case Button::Previous:
            dialog.SpeedButton2Click();
            break;
        case Button::Next:
            dialog.SpeedButton3Click();
            break;
        }
        const bool stored = c.message.isEmpty();
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  stored ? QStringList() : QStringList{c.message});
        if (c.focus) {
            EXPECT_EQ(dialog.focusWidget(), dialog.find<QWidget>(c.focus));
        }
        EXPECT_EQ(dialog.EditedRow, c.rowAfter);
        // Accept closes the dialog when the word is stored. Previous and Next leave it open, even
        // at rows 1 and 10 where there is nowhere to step, and so does a refusal.
        EXPECT_EQ(dialog.closeResult().has_value(), stored && c.button == Button::Accept);
        // value() gives an empty string past the end of the list, so wrong syllables of just "sal"
        // expect "sal", "", "". The three blanks after them are the media cells, which no case
        // fills. The line break leaves no space behind: "house\nwith" becomes "housewith". A
        // refused word leaves the whole row empty.
        const QStringList expected =
            stored ? QStringList{typed.word, typed.right, typed.wrong.value(0), typed.wrong.value(1),
                                 typed.wrong.value(2), "", "", "", "  Look again  ",
                                 "A housewith a roof"}
                   : QStringList(ps::GridColumns, QString());
        EXPECT_EQ(rowCells(c.row), expected) << "stored untrimmed, the description on one line";
        // Steps that stay on the same row, as on rows 1 and 10, are left out, because there DPal1
        // need not be empty.
        if (stored && c.rowAfter != c.row) {
            EXPECT_EQ(dialog.find<QLineEdit>("DPal1")->text(), "") << "the next row is shown";
            EXPECT_EQ(grid().currentRow(), c.rowAfter);
        }
    }
}

// Stepping stores at once, so Cancel gives up just the row on show and not those stored on the
// way.
TEST_F(PconsilEditorTest, RowsStoredByTheStepsStayWhenTheDialogIsCancelled)
{
    setWord(1, {"ca-", "sa", {"so"}});
    setWord(2, {"-to", "ga", {"go"}});
    // Set after the rows are filled, so that a 0 further down comes from the dialog.
    shell::ProjectSaved = 1;
    // Below the last word the dialog opens on the first free row.
    EXPECT_EQ(openDialog(6,
                         [&](activities::TPonsilabasW &dialog) {
                             // Row 6 was asked for, but rows 1 and 2 are filled, so this word goes
                             // into row 3. Next stores it and moves to row 4, where the second
                             // word is typed and then dropped by Cancel.
                             typeWord(dialog, {"lu-", "na", {"ne"}});
                             dialog.SpeedButton3Click();
                             typeWord(dialog, {"-ma", "ra", {"re"}});
                             dialog.PalabraCancelarClick();
                         }),
              3);
    EXPECT_EQ(ps::WordRows(*m_editor), (QList<int>{1, 2, 3}));
    EXPECT_EQ(grid().cell(ps::ColWord, 3), "lu-");
    EXPECT_EQ(grid().cell(ps::ColWord, 4), "") << "cancel drops the row on show";
    EXPECT_EQ(shell::ProjectSaved, 0) << "the stored row is a change";
    // A word row opens itself; cancelled, it changes nothing.
    shell::ProjectSaved = 1;
    EXPECT_EQ(openDialog(2, [](activities::TPonsilabasW &dialog) {
                  EXPECT_EQ(dialog.find<QLineEdit>("DPal1")->text(), "-to");
                  EXPECT_EQ(dialog.find<QLabel>("Label2")->text(), shell::UiText("ok"));
                  dialog.PalabraCancelarClick();
              }),
              2);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(PconsilEditorTest, AWordStoredBelowAGapMovesUpWhenTheDialogCloses)
{
    setWord(1, {"ca-", "sa", {"so"}});
    setWord(2, {"-to", "ga", {"go"}});
    openDialog(1, [](activities::TPonsilabasW &dialog) {
        // Opening the dialog on row 7 would lead to the first free row, 3, so the row is changed
        // from inside to store a word below a gap. Rows 3 to 6 are blank, and on closing the word
        // moves from 7 to 3.
        dialog.EditedRow = 7;
        dialog.ShowRow();
        typeWord(dialog, {"pa-", "to", {"ta"}});
        dialog.PalabraAceptarClick();
    });
    EXPECT_EQ(grid().cell(ps::ColWord, 3), "pa-");
    EXPECT_EQ(grid().cell(ps::ColWord, 7), "");
    EXPECT_EQ(grid().cell(ps::ColWord, 0), shell::UiText("PanelPuntos")) << "the headings stay";
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(PconsilEditorTest, DeletingAWordAsksFirstAndMovesTheLaterWordsUp)
{
    for (int row = 1; row <= 5; ++row)
        setWord(row, {QStringLiteral("w%1-").arg(row), "a", {"b"}});
    // Taken before the deletion, to show that the whole of row 3, not just its word, moves to row
    // 2.
    const QStringList third = rowCells(3);
    // The row comes first here, while cell() takes the column first: this selects row 2, column 0.
    grid().setCurrentCell(2, 0);
    shell::ProjectSaved = 1;
    // The answer has to be waiting before the click that asks. After No, both the word and the
    // saved state must be untouched.
    scriptedDialogs().answerNo();
    click("PalabraBorrar");
    EXPECT_EQ(grid().cell(ps::ColWord, 2), "w2-");
    EXPECT_EQ(shell::ProjectSaved, 1);
    scriptedDialogs().answerYes();
    click("PalabraBorrar");
    // Two entries, one for the refused click and one for the confirmed one.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm),
              QStringList(2, shell::UiText("EliminarC1")));
    EXPECT_EQ(rowCells(2), third);
    EXPECT_EQ(grid().cell(ps::ColWord, 4), "w5-");
    EXPECT_EQ(ps::WordRows(*m_editor), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(PconsilEditorTest, PicturesAreCopiedUnderNamesOfTheirOwnAndClearingOneClearsItsDescription)
{
    // Two different pictures of one name, from two folders.
    const QString first = picture("a/cat.png", 40, 30, Qt::red);
    // The colours tell the copies apart: had the second picture been written over the first, both
    // paths would read blue in the pixel checks below.
    const QString second = picture("b/cat.png", 40, 30, Qt::blue);
    enterWord(1, {"-to", "ga", {"go"}, first});
    enterWord(2, {"-sa", "ca", {"co"}, second});
    const QString one = grid().cell(ps::ColPicture, 1);
    const QString two = grid().cell(ps::ColPicture, 2);
    EXPECT_TRUE(one.startsWith(shell::PickedMediaFolder())) << qPrintable(one);
    EXPECT_TRUE(two.startsWith(shell::PickedMediaFolder())) << qPrintable(two);
    EXPECT_NE(QFileInfo(one).fileName(), QFileInfo(two).fileName());
    EXPECT_EQ(QImage(one).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(two).pixelColor(0, 0), QColor(Qt::blue));

    openDialog(1, [](activities::TPonsilabasW &dialog) {
        // A description is typed first, so that finding it empty after the picture is removed
        // proves that the button cleared it.
        dialog.find<QPlainTextEdit>("TxtAlt1")->setPlainText("A cat");
        dialog.bDQuitaIma1Click();
        EXPECT_EQ(dialog.find<QLineEdit>("DIma1")->text(), "");
        EXPECT_EQ(dialog.find<QPlainTextEdit>("TxtAlt1")->toPlainText(), "");
        dialog.PalabraAceptarClick();
    });
    EXPECT_EQ(grid().cell(ps::ColPicture, 1), "");
}

TEST_F(PconsilEditorTest, SavingAndReopeningGivesEveryValueBack)
{
    // Holds the signs "#", "}" and "@", which separate cells, columns and entries in the
    // configuration, along with quotes, a backslash and letters outside ASCII. Any of them left
    // unescaped on saving would shift or cut the values that follow.
    const QString odd = QStringLiteral("#@}{%$ \"'\\ ¿Ñandú ção");
    // A wrong syllable's blanks show on its button, so they come back as typed.
    enterWord(1, {"ca-" + odd,
                  "sa ",
                  {" s" + odd, " la", "su  "},
                  picture("one.png", 60, 40),
                  file("one.mp3", "ID3 one"),
                  file("one.ogg", "OggS one"),
                  "Not " + odd,
                  "A house " + odd});
    // A row with an Ogg alone shows that absent media are skipped in the list of names rather than
    // listed as blanks.
    enterWord(2, {"-ña", "ca", {"co"}, "", "", file("two.ogg", "OggS two")});
    part<QSpinBox>("tamaTextoAreaG")->setValue(60);
    part<QSpinBox>("anchoIma")->setValue(200);
    part<QComboBox>("borderPalabra")->setCurrentIndex(1);
    part<QComboBox>("borderNormal")->setCurrentIndex(3);
    part<formkit::SpeedButton>("sombraOut1")->click();
    setText("FontePalabra", "Georgia, serif");
    setText("MErro_1", "General " + odd);

    const QString project = m_outside.path() + "/syllables.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    ps::SaveProjectMedia(*m_editor, QString());
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    QStringList sources, names;
    ps::AppendProjectMedia(*m_editor, sources, names);
    // Drops the part of each name between the second "#" and the extension, so "#silIma#x.png"
    // becomes "#silIma#png". The comparison then covers kind, type and order without depending on
    // the file's own name.
    for (QString &name : names)
        name = name.section('#', 0, 1) + "#" + (name.contains(".") ? name.section('.', -1) : "");
    EXPECT_EQ(names, (QStringList{"#silIma#png", "#silAud#mp3", "#silAud#ogg", "#silAud#ogg"}))
        << "per row the picture, MP3 and Ogg";
    const QStringList entries = testsupport::archiveEntries(project);
    EXPECT_TRUE(entries.contains("enunciado.rtf")) << qPrintable(entries.join(' '));
    EXPECT_EQ(entries.filter("#silAud#").size(), 3);
    EXPECT_EQ(entries.filter("#silIma#").size(), 1);
    // The editor is looked up at each call, not when the lambda is made, so the call after
    // reopening builds its pages from the editor that is open then.
    const auto pages = [this] {
        const pagekit::PageContext context{*m_editor, QString(), "page", shell::PublishMode::Folder,
                                           ps::PageType().traits};
        return ps::PageHtmlLines(context) + ps::PageCssLines(context) +
               ps::SettingsScriptLines(context);
    };
    const QStringList pagesBefore = pages();
    QMap<QString, QString> before;
    // The word grid is left out because its media cells hold paths, which may differ after
    // reopening; its rows are kept apart and compared cell by cell.
    for (const auto &component : m_editor->components())
        if (component.name != "PanelPalabras")
            before.insert(component.name, formkit::storedValue(component));
    QList<QStringList> rows;
    for (int row = 0; row <= ps::LastRow; ++row)
        rows << rowCells(row);

    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (const auto &component : m_editor->components()) {
        if (before.contains(component.name)) {
            EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
                << qPrintable(component.name);
        }
    }
    for (int row = 0; row <= ps::LastRow; ++row) {
        QStringList cells = rowCells(row);
        for (const int column : {ps::ColPicture, ps::ColMp3, ps::ColOgg}) {
            // Row 0 holds headings, not paths. For a media cell the file must exist and keep its
            // name, then the old path is put in so that the row can be compared whole. A path lost
            // on reopening stays empty and fails that comparison.
            if (row > 0 && !cells[column].isEmpty()) {
                EXPECT_TRUE(QFileInfo::exists(cells[column])) << qPrintable(cells[column]);
                EXPECT_EQ(QFileInfo(cells[column]).fileName(), QFileInfo(rows[row][column]).fileName());
                cells[column] = rows[row][column];
            }
        }
        EXPECT_EQ(cells, rows[row]) << row;
    }
    EXPECT_EQ(grid().cell(ps::ColWrong + 1, 1), " la");
    EXPECT_EQ(pages(), pagesBefore) << "the same pages";
}

// A project as older files hold it: cells without blanks around them, "&#" as
// "|¬", and a word where an index belongs, which costs only its own line.
TEST_F(PconsilEditorTest, AnOlderProjectOpensAsItAlwaysDid)
{
    // Indexed by column, then row, which is the order the cells are written in. Row 0, the
    // headings, stays blank.
    QList<QStringList> columns(ps::GridColumns, QStringList(ps::GridRows, QString()));
    columns[ps::ColWord][1] = "ca-sa";
    columns[ps::ColRight][1] = "sa";
    columns[ps::ColWrong][1] = "la";
    columns[ps::ColWrong + 1][1] = "&#241;e";
    columns[ps::ColMessage][1] = "It&#39;s   sa";
    columns[ps::ColWord][2] = "-ña";
    columns[ps::ColRight][2] = "ca";
    columns[ps::ColWrong][2] = "co";
    QString code;
    for (const QStringList &column : columns) {
        // Each cell ends in "#" and each column in "}", so the first column begins "#ca-sa#-ña#".
        // The "#" in "&#241;e" would end its cell early, hence "|¬241;e".
        for (const QString &text : column)
            code += QString(text).replace("&#", "|¬") + "#";
        code += "}";
    }
    const QByteArray cfg = QStringList{"PLEXON CONFIGURACION",
                                       "=======x==x=========",
                                       "ACompletaSilabasW",
                                       "Ver#10.1@",
                                       "PanelPalabras#" + code + "@",
                                       "borderSele#solid@",
                                       "tamaTexto#30@",
                                       "plx_idi#I@",
                                       ""}
                               .join('\n')
                               .toUtf8();
    const QString dump = m_outside.path() + "/parametros.cfg";
    ASSERT_TRUE(testsupport::writeFile(dump, cfg));
    const QString project = m_outside.path() + "/old.plx";
    QString error;
    ASSERT_TRUE(project::WriteArchive(project, {{dump, "parametros.cfg"}}, &error))
        << qPrintable(error);

    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    const QStringList warnings = scriptedDialogs().texts(Ask::Warning);
    ASSERT_EQ(warnings.size(), 1);
    // The warning gives the line counted from 1: borderSele, with "solid" for its index, is the
    // sixth line of the configuration.
    EXPECT_TRUE(warnings[0].contains("parametros.cfg: 6")) << qPrintable(warnings[0]);
    // The cells come back exactly as listed, with "&#241;e" still an entity and the three blanks
    // in the message kept.
    for (int row = 1; row <= 2; ++row)
        for (int column = 0; column < ps::GridColumns; ++column)
            EXPECT_EQ(grid().cell(column, row), columns[column][row]) << row << "," << column;
    EXPECT_EQ(part<QComboBox>("borderSele")->currentIndex(), 6) << "as a new editor has it";
    // tamaTexto stands on the line after the faulty one, so its value shows that reading went on.
    EXPECT_EQ(part<QSpinBox>("tamaTexto")->value(), 30);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace
