// The word-search editor as an author meets it: a new activity from the menu,
// the word list edited through the word dialog, words deleted, the
// directions and the help mode.

#include "activities/wordgames/sopa/sopa_words.h"
#include "sopa_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using namespace sopatest;
using activities::TASopaW;
using activities::TSopaPalW;

// Drives the word-search editor and its word dialog through their own controls, then checks the
// word grid, the board size and the saved flag. Grid row 0 holds the headings and rows 1 to 15 the
// words, while the dialog's line arrays count from 0, so line k lands in row k + 1. The editWords
// helper opens the dialog, runs a script in it and accepts, or cancels when its last argument is
// false; its result is empty if the dialog stays open. Answers to file and confirm dialogs are
// queued in a DialogScript before the step that asks for them.
class SopaEditorTest : public SopaFixture
{
};

// Checks the state right after the menu command, before anything is typed. The other tests build
// on it, above all on the 10 x 10 board, the two directions that are on and the fifteen empty
// rows.
TEST_F(SopaEditorTest, TheMenuCommandOpensANewWordSearchWithItsDefaults)
{
    TASopaW &sopa = newWordSearch();
    EXPECT_EQ(sopa.objectName(), QStringLiteral("ASopaW"));
    EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("SOPA"));
    EXPECT_EQ(shell::ProjectSaved, 0);
    // The star in the status bar goes with ProjectSaved being 0: a new activity counts as not yet
    // saved.
    EXPECT_EQ(m_window->statusText(0), QStringLiteral("* ") + text("SG"));
    EXPECT_TRUE(sopa.isVisible());

    const std::pair<QSpinBox *, int> spins[] = {
        {sopa.filas, 10},    {sopa.columnas, 10},     {sopa.tamaTexto, 14}, {sopa.anchoDef, 350},
        {sopa.tamaDefi, 12}, {sopa.acertosPuntos, 1}, {sopa.anchoIma, 200}, {sopa.altoIma, 150},
    };
    for (const auto &[box, value] : spins)
        EXPECT_EQ(box->value(), value) << box->objectName().toStdString();
    EXPECT_EQ(sopa.filas->minimum(), 3);
    EXPECT_EQ(sopa.filas->maximum(), 50);
    EXPECT_EQ(sopa.SopaMetodo->itemIndex(), 0);
    // The definition width is usable only with help item 1, so it starts disabled with item 0
    // although it already holds 350.
    EXPECT_FALSE(sopa.anchoDef->isEnabled());
    EXPECT_TRUE(sopa.Cabeceira->isChecked());
    EXPECT_EQ(sopa.TxtCabeceira->text(), text("palabras"));
    EXPECT_FALSE(sopa.Sons->isChecked());
    EXPECT_FALSE(sopa.imaxes->isChecked());
    EXPECT_TRUE(sopa.PanelVer->isVisible());
    QStringList on;
    for (const QCheckBox *box : sopa.directions)
        if (box->isChecked())
            on << box->objectName();
    EXPECT_EQ(on, (QStringList{QStringLiteral("H_D"), QStringLiteral("V_D")}));
    // These are the letters listed under "T" in the fill letter test, so this check depends on the
    // interface language the fixture starts with.
    EXPECT_EQ(
        sopa.Recheo->text(),
        QStringLiteral("ABCDEFGHIJKLMN\u00d1OPQRSTUVWXYZ\u00c1\u00c9\u00cd\u00d3\u00da\u00dc"));

    // The list: fifteen free rows under the headings.
    ASSERT_EQ(sopa.PanelPuntos->colCount(), 6);
    // Fifteen word rows and the heading row.
    ASSERT_EQ(sopa.PanelPuntos->rowCount(), 16);
    QStringList headings;
    for (int col = 0; col < 6; ++col)
        headings << sopa.PanelPuntos->cell(col, 0);
    EXPECT_EQ(headings,
              (QStringList{text("palabras"), text("definicions"), QStringLiteral("mp3"),
                           QStringLiteral("ogg"), text("imaxes"), text("TextoAlt")}));
    EXPECT_EQ(column(sopa, 0), QStringList(15, QString()));

    // The shared controls with the word search's menu defaults.
    EXPECT_FALSE(sopa.find<QCheckBox>(QStringLiteral("PanelTempo"))->isChecked());
    EXPECT_EQ(sopa.find<QLineEdit>(QStringLiteral("SCORMB_puntuacion"))->text(),
              QStringLiteral("10"));
    EXPECT_EQ(sopa.find<QLineEdit>(QStringLiteral("EditTitulo"))->text(), QString());
    EXPECT_EQ(sopa.find<QComboBox>(QStringLiteral("ComboFelicitacion"))->currentIndex(), 0);
    EXPECT_EQ(sopa.find<QComboBox>(QStringLiteral("ComboTempo"))->currentIndex(), 0);
    auto *pages = sopa.find<QTabWidget>(QStringLiteral("PageControl1"));
    // The next line dereferences the pointer, so a missing page control has to stop the test here.
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->currentWidget(), sopa.find<QWidget>(QStringLiteral("Actividade")));
    // Names the project file and the page writers rely on are each there once.
    for (const char *name : {"Sons", "Sons1", "imaxes", "PanelPuntos", "FonteActividade",
                             "tamaTexto", "acertosPuntos", "SpeedButton21"}) {
        // A lookup by name hands back a single component and would not reveal a second one with
        // the same name, so the whole list is counted.
        int count = 0;
        for (const formkit::Component &component : sopa.components())
            count += component.name == QLatin1String(name);
        EXPECT_EQ(count, 1) << name;
    }
}

// FillLettersFor is checked for ten language codes first, then a new editor is opened to see that
// it really uses the current language.
TEST_F(SopaEditorTest, FillLettersFollowTheInterfaceLanguage)
{
    // The codes are language letters, and the empty code gets the plain 26 letters. Letters
    // outside that alphabet are placed by language: Ñ follows N, while the accented vowels of "T"
    // come at the end.
    const std::pair<const char *, QString> cases[] = {
        {"I", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        {"L", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        {"", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        {"T",
         QStringLiteral("ABCDEFGHIJKLMN\u00d1OPQRSTUVWXYZ\u00c1\u00c9\u00cd\u00d3\u00da\u00dc")},
        {"A", QStringLiteral("ABC\u00c7DEFGHIJKLMNOPQRSTUVWXYZ\u00c0\u00c8\u00c9\u00cd\u00d2\u00d3"
                             "\u00da")},
        {"E", QStringLiteral("ABCDEFGHIJKLMN\u00d1OPQRSTUVWXYZ")},
        {"B", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00c7")},
        {"U", QStringLiteral("A\u0102\u00c2BCDEFGHI\u00ceJKLMNOPQRS\u0218T\u021aUVWXYZ")},
        {"F", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00c2\u00ca\u00d4\u00c9\u00d3\u00c8\u00c0"
                             "\u00d2\u00cb\u00cf\u00dc")},
        {"R", QStringLiteral("\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419"
                             "\u041a\u041b\u041c\u041d\u041e\u041f\u0420\u0421\u0422\u0423\u0424"
                             "\u0425\u0426\u0427\u0428\u0429\u042a\u042b\u042c\u042d\u042e\u042f")},
    };
    for (const auto &[letter, letters] : cases)
        EXPECT_EQ(activities::sopa::FillLettersFor(QString::fromLatin1(letter)), letters) << letter;

    // A new editor takes the letters of the language ticked in the menu.
    shell::SetCurrentLanguage(QStringLiteral("R"));
    // Index 9 is the "R" entry with the Cyrillic letters; an entry inserted before it would shift
    // the index. The language has to be set before the editor is created.
    EXPECT_EQ(newWordSearch().Recheo->text(), std::get<1>(cases[9]));
}

// Runs the dialog three times on the same editor: accepted, cancelled and accepted again. Each run
// starts from the rows the one before left, so the order of the blocks matters.
TEST_F(SopaEditorTest, AcceptedWordsGoBackIntoTheirRowsWithEveryColumn)
{
    TASopaW &sopa = newWordSearch();
    auto *target = sopa.find<QComboBox>(QStringLiteral("ComboFelicitacion"));
    // A choice other than the default 0, so that a combo box refilled without restoring its
    // selection would show.
    target->setCurrentIndex(2);
    // A marker in the last heading: it would be overwritten if accepting the dialog wrote that
    // heading too.
    sopa.PanelPuntos->setCell(5, 0, QStringLiteral("kept"));
    // Set to 1 by hand so that the change to 0 on accepting can be seen.
    shell::ProjectSaved = 1;
    // Words are trimmed and put in upper case, Ñ included. Definitions keep their leading blank.
    // The alternative text is trimmed and its line breaks are dropped with no blank in their
    // place, so "gato" and "negro" end up joined.
    const auto result = editWords(sopa, [](TSopaPalW &dialog) {
        dialog.Pal[0]->setText(QStringLiteral("  gato "));
        dialog.Def[0]->setText(QStringLiteral(" Mia e caza ratos"));
        dialog.s[0]->setText(QStringLiteral("/w/gato.mp3"));
        dialog.o[0]->setText(QStringLiteral("/w/gato.ogg"));
        dialog.i[0]->setText(QStringLiteral("/w/i1_gato.png"));
        dialog.Alttxt[0]->setPlainText(QStringLiteral(" Un gato\r\nnegro\n"));
        dialog.Pal[1]->setText(QStringLiteral("\u00f1u"));
        dialog.Pal[4]->setText(QStringLiteral("CAN"));
        dialog.Def[6]->setText(QStringLiteral("a definition without its word stays on its line"));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The outer index is the grid column and the inner one the row less 1: the first list holds
    // the words of rows 1 to 7, the second their definitions.
    const QStringList rows1to7[] = {
        {QStringLiteral("GATO"), QStringLiteral("\u00d1U"), {}, {}, QStringLiteral("CAN"), {}, {}},
        {QStringLiteral(" Mia e caza ratos"),
         {},
         {},
         {},
         {},
         {},
         QStringLiteral("a definition without its word stays on its line")},
        {QStringLiteral("/w/gato.mp3"), {}, {}, {}, {}, {}, {}},
        {QStringLiteral("/w/gato.ogg"), {}, {}, {}, {}, {}, {}},
        {QStringLiteral("/w/i1_gato.png"), {}, {}, {}, {}, {}, {}},
        {QStringLiteral("Un gatonegro"), {}, {}, {}, {}, {}, {}},
    };
    for (int col = 0; col < 6; ++col) {
        const QStringList cells = column(sopa, col);
        EXPECT_EQ(cells.mid(0, 7), rows1to7[col]) << col;
        // Rows 8 to 15 were not typed in, so these eight cells must be empty in all six columns.
        EXPECT_EQ(cells.mid(7), QStringList(8, QString())) << col;
    }
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Headings of columns 0 to 4 are written again, the "Alt" heading only on showing.
    EXPECT_EQ(sopa.PanelPuntos->cell(0, 0), text("palabras"));
    EXPECT_EQ(sopa.PanelPuntos->cell(5, 0), QStringLiteral("kept"));
    // The interface texts the dialog applied do not lose the message target.
    EXPECT_EQ(target->currentIndex(), 2);

    // The dialog shows the list as it stands; Cancel writes nothing back.
    shell::ProjectSaved = 1;
    QStringList shown;
    editWords(
        sopa,
        [&shown](TSopaPalW &dialog) {
            for (int k = 0; k < 3; ++k)
                shown << dialog.Pal[k]->text() << dialog.Def[k]->text();
            // Typed only to be thrown away: row 1 must still read GATO after Cancel.
            dialog.Pal[0]->setText(QStringLiteral("RATO"));
        },
        false);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("GATO"), QStringLiteral(" Mia e caza ratos"),
                                  QStringLiteral("\u00d1U"), QString(), QString(), QString()}));
    EXPECT_EQ(sopa.PanelPuntos->cell(0, 1), QStringLiteral("GATO"));
    EXPECT_EQ(shell::ProjectSaved, 1) << "a cancelled dialog changes nothing";

    // Editing: a word moved to another line takes what is typed there; the
    // line it left keeps its definition and media until they are emptied too.
    editWords(sopa, [](TSopaPalW &dialog) {
        dialog.Pal[0]->clear();
        dialog.Pal[9]->setText(QStringLiteral("gato"));
        dialog.Def[9]->setText(dialog.Def[0]->text());
        dialog.Def[0]->clear();
        dialog.Pal[1]->setText(QStringLiteral("ñus"));
    });
    EXPECT_EQ(column(sopa, 0), (QStringList{{},
                                            QStringLiteral("ÑUS"),
                                            {},
                                            {},
                                            QStringLiteral("CAN"),
                                            {},
                                            {},
                                            {},
                                            {},
                                            QStringLiteral("GATO"),
                                            {},
                                            {},
                                            {},
                                            {},
                                            {}}));
    EXPECT_EQ(sopa.PanelPuntos->cell(1, 10), QStringLiteral(" Mia e caza ratos"));
    EXPECT_EQ(sopa.PanelPuntos->cell(1, 1), QString());
    // The picture was not cleared in the dialog, so it stays in row 1 even though the word has
    // gone.
    EXPECT_EQ(sopa.PanelPuntos->cell(4, 1), QStringLiteral("/w/i1_gato.png"));
}

// Every case types a list that must be refused and expects one error with the line number in
// front, the dialog still open, and the grid and board size untouched.
TEST_F(SopaEditorTest, ARefusedListNamesItsLineAndChangesNothing)
{
    struct Case
    {
        const char *what;
        // The key is the line as the author counts it, from 1, which is also the grid row.
        std::map<int, QString> words;
        std::vector<int> directionsOn; // indexes into H_D, H_I, V_D, V_I, X1_D, ...
        int rows;
        int columns;
        const char *key;
        int line;
    };
    // Indexes 0 and 2 are H_D and V_D, the directions a new activity starts with.
    const std::vector<int> defaults = {0, 2};
    const Case cases[] = {
        {"the last short word is named",
         {{2, "AB"}, {5, "GATO"}, {9, "CD"}},
         defaults,
         10,
         10,
         "MSo1",
         9},
        {"a word without letters", {{1, "GATO"}, {3, "-.-"}}, defaults, 10, 10, "MSo1", 3},
        {"a blank inside", {{1, "GATO"}, {4, "GATO RATO"}}, defaults, 10, 10, "MSo2", 4},
        {"length before blanks", {{3, "AB"}, {5, "A B"}}, defaults, 10, 10, "MSo1", 3},
        {"the same word twice",
         {{1, "GATO"}, {2, "CAN"}, {6, "gato"}},
         defaults,
         10,
         10,
         "SopaRepetida",
         6},
        {"the same letters on the board",
         {{2, "PORTA-VOZ"}, {7, "PORTAVOZ"}},
         defaults,
         10,
         10,
         "SopaRepetida",
         7},
        {"longer than the rows with vertical directions only",
         {{3, "ABCDEFGHIJKL"}},
         {2, 3},
         10,
         14,
         "SopaNonCabe",
         3},
        {"longer than the shorter side with diagonals only",
         {{1, "ABCDEFGHIJK"}},
         {4, 7},
         10,
         14,
         "SopaNonCabe",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TASopaW &sopa = newWordSearch();
        // Setting the boxes from code may leave none checked; the rule that keeps one direction on
        // acts on a click. That is why the directions can be cleared first and chosen afterwards.
        for (QCheckBox *box : sopa.directions)
            box->setChecked(false);
        for (int index : c.directionsOn)
            sopa.directions[index]->setChecked(true);
        sopa.filas->setValue(c.rows);
        sopa.columnas->setValue(c.columns);
        // Row 15 is used by no case, so the old word there shows whether a refused list wrote
        // anything back.
        sopa.PanelPuntos->setCell(0, 15, QStringLiteral("OLD"));
        // Created inside the loop and before the dialog opens, so that it records the messages of
        // this case alone.
        DialogScript script;
        std::map<int, QString> words = c.words;
        const auto result = editWords(sopa, typing(words));
        // An empty result means that the dialog neither accepted nor cancelled.
        EXPECT_FALSE(result.has_value()); // the dialog stays open
        EXPECT_EQ(script->texts(Ask::Error),
                  QStringList{QStringLiteral("(%1) - ").arg(c.line) + text(c.key)});
        EXPECT_EQ(column(sopa, 0), QStringList(14, QString()) << QStringLiteral("OLD"));
        EXPECT_EQ(sopa.filas->value(), c.rows);
        EXPECT_EQ(sopa.columnas->value(), c.columns);
    }
}

// Growing needs a word longer than both the rows and the columns; both sides then take the word's
// length. A word that fits one side leaves the board alone.
TEST_F(SopaEditorTest, TheBoardGrowsToASquareOnlyForAWordLongerThanBothSides)
{
    struct Case
    {
        int rows;
        int columns;
        QString word;
        int newRows;
        int newColumns;
    };
    // Twelve letters turn 10 x 10 into 12 x 12, but on 10 x 14 they fit a row and nothing changes.
    // In the fourth case Ñ takes two bytes and the other ten letters one each, which makes 12 and
    // not 11.
    const Case cases[] = {
        {10, 10, QStringLiteral("ABCDEFGHIJKL"), 12, 12},
        {10, 14, QStringLiteral("ABCDEFGHIJKL"), 10, 14},
        {10, 10, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 25, 25},
        // Lengths are counted in bytes: eleven letters, one of them two bytes.
        {10, 10, QStringLiteral("\u00d1ABCDEFGHIJ"), 12, 12},
        {10, 10, QStringLiteral("ABCDEFGHIJ"), 10, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        TASopaW &sopa = newWordSearch();
        sopa.filas->setValue(c.rows);
        sopa.columnas->setValue(c.columns);
        EXPECT_EQ(editWords(sopa, typing({{4, c.word}})), QDialog::Accepted);
        EXPECT_EQ(sopa.filas->value(), c.newRows);
        EXPECT_EQ(sopa.columnas->value(), c.newColumns);
        EXPECT_EQ(sopa.PanelPuntos->cell(0, 4), c.word);
    }

    // Accepted at the edges: a two-letter word of three bytes, a word as
    // long as the board with diagonals only.
    TASopaW &sopa = newWordSearch();
    for (QCheckBox *box : sopa.directions)
        box->setChecked(false);
    // With only X1_D on, the limit is the shorter side. Ten letters on a 10 x 10 board just fit,
    // so nothing is refused and nothing has to grow.
    sopa.directions[4]->setChecked(true);
    // ÑA is two letters but three bytes in UTF-8, enough to pass the length check that refuses AB.
    EXPECT_EQ(editWords(sopa, typing({{1, QStringLiteral("\u00d1A")},
                                      {2, QStringLiteral("ABCDEFGHIJ")}})),
              QDialog::Accepted);
    EXPECT_EQ(column(sopa, 0).mid(0, 2),
              (QStringList{QStringLiteral("\u00d1A"), QStringLiteral("ABCDEFGHIJ")}));
}

// Picked files are copied into the working folder and the fields show the copies. A picture's copy
// is named after its line, so pictures with the same name on two lines do not replace each other.
TEST_F(SopaEditorTest, PicturesAndSoundsArePickedIntoTheWorkingFolder)
{
    TASopaW &sopa = newWordSearch();
    const QString a = makeFile(QStringLiteral("a.png"), "picture a");
    const QString b = makeFile(QStringLiteral("b b.png"), "picture b");
    const QString c = makeFile(QStringLiteral("c.png"), "picture c");
    const QString otherA = makeFile(QStringLiteral("other/a.png"), "another picture a");
    const QString sound = makeFile(QStringLiteral("son.mp3"), "mp3");
    // The local variable hides the fixture's method of the same name, hence the qualified call.
    const QString picked = SopaFixture::picked();

    DialogScript script;
    // The four answers for the picture dialog are used up in this order, one for each click on a
    // picture button. A click added or removed below shifts all the answers after it.
    script->answerFiles({a, b, c}, QStringLiteral("AbreJPGpngMulti"));
    script->answerFiles({a}, QStringLiteral("AbreJPGpngMulti"));
    script->answerFiles({otherA}, QStringLiteral("AbreJPGpngMulti"));
    script->answerFiles({makeFile(QStringLiteral("gone.png"), "x")},
                        QStringLiteral("AbreJPGpngMulti"));
    script->answerFile(sound, QStringLiteral("AbreMp3"));
    QStringList fields;
    editWords(sopa, [&](TSopaPalW &dialog) {
        // Line 14's picture button: three pictures fill lines 14 and 15.
        dialog.lineButtons[13][4]->click();
        fields << dialog.i[13]->text() << dialog.i[14]->text();
        // The same picture on line 1, then another picture of the same name.
        dialog.lineButtons[0][4]->click();
        fields << dialog.i[0]->text();
        dialog.lineButtons[1][4]->click();
        fields << dialog.i[1]->text();
        // A picture that cannot be copied leaves the field as it was.
        QFile::remove(outside(QStringLiteral("gone.png")));
        dialog.lineButtons[1][4]->click();
        fields << dialog.i[1]->text();
        // Line 1's MP3 button, then its empty button for the picture.
        dialog.lineButtons[0][0]->click();
        dialog.lineButtons[0][5]->click();
        fields << dialog.s[0]->text() << dialog.i[0]->text();
        dialog.Pal[0]->setText(QStringLiteral("GATO"));
    });
    EXPECT_EQ(
        fields,
        (QStringList{picked + QStringLiteral("i14_a.png"), picked + QStringLiteral("i15_b_b.png"),
                     picked + QStringLiteral("i1_a.png"), picked + QStringLiteral("i2_a.png"),
                     picked + QStringLiteral("i2_a.png"), picked + QStringLiteral("son.mp3"),
                     QString()}));
    EXPECT_EQ(testsupport::readFile(picked + QStringLiteral("i2_a.png")), "another picture a");
    EXPECT_FALSE(QFileInfo::exists(picked + QStringLiteral("i16_c.png")));
    // The one error comes from the picture that had been removed; dropping the third picture of
    // the first pick is silent.
    EXPECT_EQ(script->texts(Ask::Error).size(), 1);
    // Offset 13 of the column is row 14, so these are the last two rows.
    EXPECT_EQ(column(sopa, 4).mid(13), (QStringList{fields[0], fields[1]}));
    EXPECT_EQ(sopa.PanelPuntos->cell(2, 1), picked + QStringLiteral("son.mp3"));

    // Another picture of a name the line has used gets a name of its own: the
    // first one, which another word may still show, stays.
    script->answerFiles({otherA}, QStringLiteral("AbreJPGpngMulti"));
    editWords(sopa, [](TSopaPalW &dialog) { dialog.lineButtons[13][4]->click(); });
    // The line already has a copy called i14_a.png with other content, so the new one gets "-1"
    // before its extension.
    EXPECT_EQ(sopa.PanelPuntos->cell(4, 14), picked + QStringLiteral("i14_a-1.png"));
    EXPECT_EQ(testsupport::readFile(picked + QStringLiteral("i14_a.png")), "picture a");
}

// Deleting asks first, then closes the gap and leaves the last row empty, so the number of rows
// stays at fifteen.
TEST_F(SopaEditorTest, DeletingAWordMovesTheWordsBelowUpWithAllTheirColumns)
{
    struct Case
    {
        const char *what;
        int selectedRow; // 0: no word selected yet
        std::optional<bool> answer;
        QStringList words; // column 0 afterwards, rows 1 to 15
        int saved;
    };
    QStringList full;
    for (int row = 1; row <= 15; ++row)
        full << QStringLiteral("W%1").arg(row);
    // The + binds before the <<, so a single empty string is added at the end of the joined list.
    // For row 7 that is W1 to W6, W8 to W15 and one blank.
    const Case cases[] = {
        {"the first word of a full list", 1, true, full.mid(1) << QString(), 0},
        {"the last row only empties itself", 15, true, full.mid(0, 14) << QString(), 0},
        {"a middle word", 7, true, full.mid(0, 6) + full.mid(7) << QString(), 0},
        {"No keeps the list", 7, false, full, 1},
        {"nothing selected asks nothing", 0, std::nullopt, full, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TASopaW &sopa = newWordSearch();
        // All six cells of a row get the row's number, such as W7 and c7, so a column left behind
        // would show as a different number.
        for (int row = 1; row <= 15; ++row)
            for (int col = 0; col < 6; ++col)
                sopa.PanelPuntos->setCell(col, row,
                                          (col == 0 ? QStringLiteral("W") : QStringLiteral("c")) +
                                              QString::number(row));
        // The row comes first here, while setCell takes the column first. A cell in column 2 is
        // chosen to show that the word need not be the selected cell.
        if (c.selectedRow > 0)
            sopa.PanelPuntos->setCurrentCell(c.selectedRow, 2);
        shell::ProjectSaved = 1;
        DialogScript script;
        // An answer is queued only where a question is expected; with no row selected the list of
        // confirmations must stay empty.
        if (c.answer)
            script->answerConfirm(*c.answer);
        sopa.PalabraBorrar->click();
        EXPECT_EQ(script->texts(Ask::Confirm),
                  c.answer ? QStringList{text("EliminarC1")} : QStringList());
        EXPECT_EQ(column(sopa, 0), c.words);
        // Every column moves with its word: each row's cells keep one number.
        for (int row = 1; row <= 15; ++row) {
            // Without the leading letter the numbers can be compared; in the emptied last row both
            // sides are empty strings.
            const QString number = sopa.PanelPuntos->cell(0, row).mid(1);
            for (int col = 1; col < 6; ++col)
                EXPECT_EQ(sopa.PanelPuntos->cell(col, row).mid(1), number) << row << " " << col;
        }
        EXPECT_EQ(sopa.PanelPuntos->cell(0, 0), text("palabras"));
        // The flag drops to 0 only when a word was really removed; answering No or having no
        // selection leaves it at 1.
        EXPECT_EQ(shell::ProjectSaved, c.saved);
    }
}

// Two rules on one editor: switching off the last direction turns H_D on, whichever direction it
// was, and only help item 1 enables the definition width.
TEST_F(SopaEditorTest, AtLeastOneDirectionStaysOnAndTheHelpModeEnablesTheDefinitionWidth)
{
    struct Case
    {
        std::vector<int> onBefore;
        int clicked;
        QStringList onAfter;
    };
    // Clicking index 5 when it alone is on ends with H_D, not with X1_I again. With 3 and 5 on,
    // clicking 3 just leaves X1_I, since one direction remains.
    const Case cases[] = {
        {{0}, 0, {QStringLiteral("H_D")}},
        {{0, 2}, 0, {QStringLiteral("V_D")}},
        {{5}, 5, {QStringLiteral("H_D")}},
        {{3, 5}, 3, {QStringLiteral("X1_I")}},
    };
    TASopaW &sopa = newWordSearch();
    for (const Case &c : cases) {
        for (QCheckBox *box : sopa.directions)
            box->setChecked(false);
        for (int index : c.onBefore)
            sopa.directions[index]->setChecked(true);
        // It has to be a click: setChecked would change the box without triggering the rule under
        // test.
        sopa.directions[c.clicked]->click();
        QStringList on;
        for (const QCheckBox *box : sopa.directions)
            if (box->isChecked())
                on << box->objectName();
        EXPECT_EQ(on, c.onAfter) << c.clicked;
    }

    // Item 1 is reached both from the start and from item 0, so enabling is checked twice. The
    // width differs from one step to the next, which would show a value lost or reset when the
    // help changes.
    for (const int item : {1, 2, 0, 1}) {
        sopa.anchoDef->setValue(400 + item);
        sopa.SopaMetodo->button(item)->click();
        EXPECT_EQ(sopa.anchoDef->isEnabled(), item == 1) << item;
        EXPECT_EQ(sopa.anchoDef->value(), 400 + item);
    }
}

// The heading is replaced only while it still holds one of the default texts. Once the author has
// typed something else, an empty text included, choosing a help leaves it alone.
TEST_F(SopaEditorTest, TheHelpListHeadingFollowsTheHelpUntilTheAuthorWritesItsOwn)
{
    struct Step
    {
        const char *typed; // typed into the heading first, when not null
        int help;          // then this help is chosen
        QString heading;
    };
    const QString words = text("palabras");
    const QString definitions = text("definicions");
    // The steps run on one editor and depend on their order. Help 1 gives the definitions heading
    // and help 0 the words heading. From the fifth step on the author's text stays, and the last
    // step shows that an emptied heading counts as the author's choice too.
    const Step steps[] = {
        {nullptr, 1, definitions},
        {nullptr, 0, words},
        {nullptr, 2, words}, // no help shows no heading: it stays
        {nullptr, 1, definitions},
        {"Atopa estas", 0, QStringLiteral("Atopa estas")},
        {nullptr, 1, QStringLiteral("Atopa estas")},
        {"", 0, QString()},
    };
    TASopaW &sopa = newWordSearch();
    for (const Step &step : steps) {
        // Tests for a null pointer and not for an empty string, because "" stands for the author
        // clearing the heading.
        if (step.typed)
            sopa.TxtCabeceira->setText(QString::fromUtf8(step.typed));
        sopa.SopaMetodo->button(step.help)->click();
        EXPECT_EQ(sopa.TxtCabeceira->text(), step.heading) << step.help;
    }

    // A reopened project keeps the heading it was saved with, whatever its help.
    sopa.TxtCabeceira->setText(words);
    // The worst case for reopening: a default heading that does not match the help.
    // RefreshAfterOpening must enable the width for help 1 and still not switch the heading to the
    // definitions.
    sopa.SopaMetodo->setItemIndex(1);
    sopa.RefreshAfterOpening();
    EXPECT_EQ(sopa.TxtCabeceira->text(), words);
    EXPECT_TRUE(sopa.anchoDef->isEnabled());
}

// Calls the bar's mouse handlers directly. The two axes are limited separately, so a drag stopped
// in one direction still moves in the other.
TEST_F(SopaEditorTest, TheDialogBarDragsTheDialogWithinTheMainWindow)
{
    TASopaW &sopa = newWordSearch();
    // Built directly instead of through editWords, so no modal loop runs and the handlers can be
    // called from the test.
    activities::TSopaPalW dialog(sopa, m_window.get());
    QWidget *frame = dialog.window();
    const int limitTop = m_window->height() - 20;
    const int limitLeft = sopa.width() - 20;
    struct Move
    {
        QPoint from;
        QPoint pointer; // in the bar
        QPoint to;
    };
    // The press is at x = 10, so a pointer at x = 30 moves the left edge by 20, while the top
    // moves by the pointer's whole y. In the second case the top would land exactly on the limit,
    // which is already refused: it stays at limitTop - 10 and only the left moves. In the third
    // the left would pass its limit by 15 and only the top moves, by 4.
    const Move moves[] = {
        {{limitLeft - 100, limitTop - 100}, {30, 15}, {limitLeft - 80, limitTop - 85}},
        // The bar's top would reach the main window's bottom edge less 20.
        {{limitLeft - 100, limitTop - 10}, {30, 10}, {limitLeft - 80, limitTop - 10}},
        // The left would reach the editor's right edge less 20.
        {{limitLeft - 5, limitTop - 100}, {30, 4}, {limitLeft - 5, limitTop - 96}},
    };
    for (const Move &move : moves) {
        frame->move(move.from);
        // The press takes only the x position within the bar; there is no y to subtract in the
        // moves that follow.
        dialog.Image1MouseDown(10);
        dialog.Image1MouseMove(move.pointer.x(), move.pointer.y());
        EXPECT_EQ(frame->pos(), move.to);
        // The release ends the drag, and the check after the loop needs the dialog in this state.
        dialog.Image1MouseUp();
    }
    frame->move(100, 100);
    dialog.Image1MouseMove(50, 50); // not pressed: nothing moves
    EXPECT_EQ(frame->pos(), QPoint(100, 100));
}

} // namespace
