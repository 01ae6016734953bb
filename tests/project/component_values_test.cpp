// The value every component kind keeps in a project file, the grid code and
// its escapes.

#include "every_kind_form.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using formkit::Kind;

// Returns a reference to what the form's list found, not a copy, so the name must be one that
// everyKindForm registered and the form must outlive the result.
const formkit::Component &componentOf(const formkit::Form &form, const char *name)
{
    const formkit::Component *component = form.componentList().find(QString::fromLatin1(name));
    EXPECT_TRUE(component) << name;
    return *component;
}

// Reads the widget afresh on each call, so a test can change a widget and call this again to see
// the new stored text.
QString valueOf(const formkit::Form &form, const char *name)
{
    return formkit::storedValue(componentOf(form, name));
}

// Goes through the typed lookup rather than the component list because the tests need the widget
// itself to read cells. The name must belong to a StringGrid in the form.
formkit::StringGrid &gridOf(formkit::Form &form, const char *name)
{
    return *form.find<formkit::StringGrid>(QString::fromLatin1(name));
}

// The grid decoding as the format always defined it: "#" ends a cell, "}" a
// column, "@" the grid, and "|¬" reads as "&#".
std::map<std::pair<int, int>, QString> oldDecoding(const QString &code)
{
    // Keyed by column, then row. A cell enters the map when its "#" is met, so trailing text
    // without one is dropped: "a#b" gives just (0,0)="a".
    std::map<std::pair<int, int>, QString> cells;
    int col = 0, row = 0;
    QString cell;
    for (const QChar c : code) {
        if (c == QLatin1Char('@'))
            break;
        if (c == QLatin1Char('#')) {
            // The mark is two characters long, so it is replaced once the cell is complete rather
            // than while reading. The replacement changes the buffer in place, and the map takes
            // its copy before the buffer is cleared.
            cells[{col, row}] = cell.replace(QStringLiteral("|¬"), QStringLiteral("&#"));
            cell.clear();
            ++row;
        } else if (c == QLatin1Char('}')) {
            // The text buffer is not cleared here, so text without its "#" runs on into the next
            // column: "a#b}c#" gives (0,0)="a" and (1,0)="bc".
            ++col;
            row = 0;
        } else {
            cell += c;
        }
    }
    return cells;
}

TEST(ComponentValues, EachKindWritesItsValue)
{
    auto form = projecttest::everyKindForm();
    projecttest::fillEveryKind(*form);
    // The directory edit is expected empty although the fill gave it a folder, because its folder
    // is left out of the stored value. The colour was set as 0x3366CC, which holds blue 33, green
    // 66 and red CC from the high byte down, so it is written red first as "#CC6633". Label, shape
    // and menu item have no value to keep and give an empty text.
    const struct
    {
        const char *name;
        QString value;
    } expected[] = {
        {"EditTitulo", QStringLiteral("Tí#tulo @ {x} 50% }")},
        {"DirectorioGardar", QString()},
        {"FondoMostra", QStringLiteral("#CC6633")},
        {"AlineaEnunciado", QStringLiteral("2")},
        {"Opcion1", QStringLiteral("1")},
        {"PanelTempo", QStringLiteral("1")},
        {"b_gardaDestino", QStringLiteral("1")},
        {"UpDown1", QStringLiteral("42")},
        {"tempoInicial", QStringLiteral("-17")},
        {"Escala", QStringLiteral("3.25")},
        {"ComboTema", QStringLiteral("5")},
        {"Memo1", QStringLiteral("liña # un@")},
        {"PanelTitulo", QString()},
        {"Progreso", QString()},
        {"MenuItem1", QString()},
    };
    for (const auto &row : expected)
        EXPECT_EQ(valueOf(*form, row.name), row.value) << row.name;
}

TEST(ComponentValues, FlatStateNotPressedAndUncheckedStates)
{
    auto form = projecttest::everyKindForm();
    auto *speed = form->find<formkit::SpeedButton>(QStringLiteral("b_gardaDestino"));
    speed->setCheckable(true);
    speed->setChecked(true);
    speed->setFlat(false);
    // The button is checked but not flat here, and flat but not checked below. The value goes from
    // "0" to "1", so it follows the flat state and ignores the checked one.
    EXPECT_EQ(valueOf(*form, "b_gardaDestino"), QStringLiteral("0"));
    speed->setFlat(true);
    speed->setChecked(false);
    EXPECT_EQ(valueOf(*form, "b_gardaDestino"), QStringLiteral("1"));
    EXPECT_EQ(valueOf(*form, "PanelTempo"), QStringLiteral("0"));
    // Qt uses -1 for a combo box without a selection, and that index is stored as it is. The radio
    // group, which nothing has set in this fresh form, gives the same "-1".
    form->find<QComboBox>(QStringLiteral("ComboTema"))->setCurrentIndex(-1);
    EXPECT_EQ(valueOf(*form, "ComboTema"), QStringLiteral("-1"));
    EXPECT_EQ(valueOf(*form, "AlineaEnunciado"), QStringLiteral("-1"));
}

TEST(ComponentValues, MemoLinesJoinAndComeBackAsOneLine)
{
    auto form = projecttest::everyKindForm();
    auto *memo = form->find<QPlainTextEdit>(QStringLiteral("Memo1"));
    memo->setPlainText(QStringLiteral("ab\ncd"));
    // The break is dropped with nothing put in its place, so the two lines touch.
    EXPECT_EQ(valueOf(*form, "Memo1"), QStringLiteral("abcd"));
    // Nothing in the stored text marks where the break stood, so restoring yields a single line.
    formkit::restoreValue(componentOf(*form, "Memo1"), QStringLiteral("abcd"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abcd"));
}

// A memo whose text is data cut at line breaks keeps them, and the record
// stays one line that the reader splits where it should.
TEST(ComponentValues, AMemoMarkedToKeepLineBreaksComesBackUnchanged)
{
    auto form = projecttest::everyKindForm();
    auto *memo = form->find<QPlainTextEdit>(QStringLiteral("Memo1"));
    // The property sits on the widget, so storing and restoring both find it there. It must be set
    // before the value is taken, or the breaks are lost as in the test above.
    memo->setProperty(formkit::KeepsLineBreaks, true);
    // Besides line breaks, the texts hold the characters that delimit records and grids, a lone
    // "|", and sequences that resemble the escapes themselves. Those must come back as plain text
    // and not be decoded into something else.
    for (const QString &text : {QStringLiteral("one\ntwo|three#}@{%|"), QStringLiteral("a\nb|¬c|"),
                               QStringLiteral("&#233;|plain|")}) {
        memo->setPlainText(text);
        const QString value = valueOf(*form, "Memo1");
        // A line break would cut the record in two, "#" ends a record's name and "@" its value, so
        // none of the three may appear raw.
        EXPECT_FALSE(value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('#')) ||
                     value.contains(QLatin1Char('@')))
            << value.toStdString();
        // Empties the memo first, so a restore that did nothing could not pass on the text left
        // from before.
        memo->clear();
        formkit::restoreValue(componentOf(*form, "Memo1"), value);
        EXPECT_EQ(memo->toPlainText(), text);
    }
}

TEST(ComponentValues, EditTextNeverCarriesALineBreak)
{
    auto form = projecttest::everyKindForm();
    form->find<QLineEdit>(QStringLiteral("EditTitulo"))->setText(QStringLiteral("a\nb\r\nc"));
    // Checks just that both characters are absent. What stands in their place is left open.
    EXPECT_FALSE(valueOf(*form, "EditTitulo").contains(QLatin1Char('\n')));
    EXPECT_FALSE(valueOf(*form, "EditTitulo").contains(QLatin1Char('\r')));
}

TEST(ComponentValues, FloatValuesUseADotInAnyLocale)
{
    const QLocale previous;
    // This locale writes a decimal comma. It is set before the form is built, so the spin box is
    // created under it and a value formatted by locale would come out as "-12,125".
    QLocale::setDefault(QLocale(QLocale::Galician, QLocale::Spain));
    auto form = projecttest::everyKindForm();
    auto *spin = form->find<QDoubleSpinBox>(QStringLiteral("Escala"));
    spin->setValue(-12.125);
    EXPECT_EQ(valueOf(*form, "Escala"), QStringLiteral("-12.125"));
    // The stored text uses a dot, yet restoring takes a comma too, and both must give the same
    // number.
    for (const char *text : {"7.5", "7,5"}) {
        // Resets the box so the second round cannot pass on the 7.5 left by the first.
        spin->setValue(0);
        formkit::restoreValue(componentOf(*form, "Escala"), QString::fromLatin1(text));
        EXPECT_DOUBLE_EQ(spin->value(), 7.5) << text;
    }
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // after this one.
    QLocale::setDefault(previous);
    // In binary the sum is 0.30000000000000004, so the text must be rounded below full double
    // precision. The next check sets the other bound: ten significant digits have to survive.
    EXPECT_EQ(formkit::floatValueText(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(formkit::floatValueText(123456789.5), QStringLiteral("123456789.5"));
}

TEST(ComponentValues, EveryValueComesBackIntoAFreshForm)
{
    auto saved = projecttest::everyKindForm();
    projecttest::fillEveryKind(*saved);
    // A second form that was never filled, so a value found in it can only have come through
    // restoreValue.
    auto opened = projecttest::everyKindForm();
    for (const formkit::Component &component : saved->components())
        formkit::restoreValue(*opened->componentList().find(component.name),
                              formkit::storedValue(component));
    // Compares the stored texts of both forms. An encoding that lost something the same way twice
    // would still match here, which is why the widgets' own contents are compared below.
    EXPECT_EQ(projecttest::storedValues(*opened), projecttest::storedValues(*saved));
    // The grid's texts themselves, reserved characters included, not just their code.
    auto &savedGrid = gridOf(*saved, "PanelPalabras");
    auto &openedGrid = gridOf(*opened, "PanelPalabras");
    for (int col = 0; col < savedGrid.colCount(); ++col)
        for (int row = 0; row < savedGrid.rowCount(); ++row)
            EXPECT_EQ(openedGrid.cell(col, row), savedGrid.cell(col, row)) << col << "," << row;
    EXPECT_EQ(opened->find<QLineEdit>(QStringLiteral("EditTitulo"))->text(),
              QStringLiteral("Tí#tulo @ {x} 50% }"));
    EXPECT_EQ(opened->find<formkit::ColorButton>(QStringLiteral("FondoMostra"))->buttonColor(),
              0x3366CC);
}

TEST(ComponentValues, RestoreRefusesValuesThatAreNoNumbersOrColours)
{
    auto form = projecttest::everyKindForm();
    // The list positions are the nearest ones out of range: ComboTema has seven items, so 7 is one
    // past the end, and AlineaEnunciado has three, so 3 is. On the low side -1 is what a missing
    // selection stores, hence -2. An empty text is neither a number nor a colour and is refused as
    // well.
    const struct
    {
        const char *name;
        const char *value;
    } bad[] = {
        {"tempoInicial", "doce"},   {"UpDown1", ""},     {"Escala", "1.2.3"},
        {"ComboTema", "7"},         {"ComboTema", "-2"}, {"AlineaEnunciado", "3"},
        {"FondoMostra", "#GG0000"}, {"FondoMostra", ""},
    };
    for (const auto &row : bad)
        EXPECT_THROW(
            formkit::restoreValue(componentOf(*form, row.name), QString::fromLatin1(row.value)),
            formkit::Error)
            << row.name << " " << row.value;
    // Anything but "0" checks a box, as the format always read it.
    formkit::restoreValue(componentOf(*form, "PanelTempo"), QStringLiteral("si"));
    EXPECT_TRUE(form->find<QCheckBox>(QStringLiteral("PanelTempo"))->isChecked());
}

TEST(GridCode, LayoutAndTheFormatsOwnEdgeCases)
{
    formkit::StringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(3);
    // Cells are written column by column: three empty cells give "###", then "}" closes the
    // column. The last column gets its "}" too, so a reader ends up one column past the grid and
    // must not treat that alone as an error.
    EXPECT_EQ(formkit::encodeGrid(grid), QStringLiteral("###}###}"));

    grid.setRowCount(2);
    grid.setCell(0, 0, QStringLiteral("a"));
    // The grid is not marked to keep blanks, so the spaces and the tab around "b" are gone from
    // the code below.
    grid.setCell(0, 1, QStringLiteral("  b \t"));
    grid.setCell(1, 0, QStringLiteral("c"));
    grid.setCell(1, 1, QStringLiteral("d"));
    EXPECT_EQ(formkit::encodeGrid(grid), QStringLiteral("a#b#}c#d#}"));

    // The pair "&#" is written as "|¬", which keeps the raw "#" out of the code. A lone "&", as in
    // the next check, has no pair to replace and stays as it is.
    EXPECT_EQ(formkit::encodeGridCell(QStringLiteral("a&#39;b")), QStringLiteral("a|¬39;b"));
    EXPECT_EQ(formkit::encodeGridCell(QStringLiteral("x&")), QStringLiteral("x&"));

    formkit::StringGrid read;
    read.setColCount(2);
    read.setRowCount(2);
    // "|¬" followed by "39;" or "b" is no escape, as neither begins with an escape letter and ";",
    // so both read as plain "&#".
    formkit::decodeGrid(read, QStringLiteral("a|¬39;b#a|¬b#}x&#y#}"));
    EXPECT_EQ(read.cell(0, 0), QStringLiteral("a&#39;b"));
    EXPECT_EQ(read.cell(0, 1), QStringLiteral("a&#b"));
    EXPECT_EQ(read.cell(1, 0), QStringLiteral("x&"));
    EXPECT_EQ(read.cell(1, 1), QStringLiteral("y"));

    // "@" ends the grid there; the cells after it stay as they were.
    read.clearCells();
    formkit::decodeGrid(read, QStringLiteral("p#q@#}r#"));
    EXPECT_EQ(read.cell(0, 0), QStringLiteral("p"));
    // "q" had no "#" before the "@", so it was never a complete cell and is dropped.
    EXPECT_EQ(read.cell(0, 1), QString());
    EXPECT_EQ(read.cell(1, 0), QString());
}

TEST(GridCode, ReservedCharactersRoundTrip)
{
    // Some texts look encoded already, such as "%23%40%7D" or "|¬h;". They must be read back as
    // typed, so the encoder has to escape its own mark as well as the delimiters.
    const QStringList texts = {
        QStringLiteral("#"),         QStringLiteral("@"),
        QStringLiteral("}"),         QStringLiteral("{"),
        QStringLiteral("%"),         QStringLiteral("%23%40%7D"),
        QStringLiteral("|¬"),        QStringLiteral("|¬h;"),
        QStringLiteral("&#h;"),      QStringLiteral("&#a;&#39;"),
        QStringLiteral("&#"),        QStringLiteral("&&##"),
        QStringLiteral("a\nb\r\nc"), QStringLiteral("|¬|¬p;&#p"),
        QStringLiteral("¬|"),        QStringLiteral("100% {#1} a@b.c"),
    };
    for (const QString &text : texts) {
        const QString code = formkit::encodeGridCell(text);
        // These would end a cell, the grid, a column or the line, so a single raw one would change
        // where the reader cuts.
        EXPECT_FALSE(code.contains(QLatin1Char('#')) || code.contains(QLatin1Char('@')) ||
                     code.contains(QLatin1Char('}')) || code.contains(QLatin1Char('\n')) ||
                     code.contains(QLatin1Char('\r')))
            << text.toStdString() << " -> " << code.toStdString();
        EXPECT_EQ(formkit::decodeGridCell(code), text) << code.toStdString();
    }
}

// A grid whose blanks the author typed on purpose keeps them at the ends of
// its cells; every other grid trims them, as the format always did.
TEST(GridCode, AGridThatKeepsBlanksKeepsThemAroundItsCells)
{
    // Blanks at either end get one escape apiece while inner ones stay plain: " a b " becomes
    // "|¬s;a b|¬s;". In "&#s; " the short form "|¬" for "&#" would give "|¬s;" and read back as a
    // blank, so the "#" is escaped by itself: "&|¬h;s;|¬s;".
    const struct
    {
        const char *text;
        const char *code;
    } cases[] = {
        {" la", "|¬s;la"},
        {"la  ", "la|¬s;|¬s;"},
        {" a b ", "|¬s;a b|¬s;"},
        {"\tx", "|¬t;x"},
        {"  ", "|¬s;|¬s;"},
        {" x\n", "|¬s;x"}, // other control characters at an end go, as always
        {" #@} ", "|¬s;|¬h;|¬a;|¬c;|¬s;"},
        {" &#", "|¬s;|¬"},
        {"&#s; ", "&|¬h;s;|¬s;"},
        {"la", "la"},
        {"", ""},
    };
    formkit::StringGrid grid;
    grid.setColCount(1);
    grid.setRowCount(1);
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // The second argument asks for the blanks directly. Below, the grid's property must lead
        // encodeGrid to the same code.
        const QString code = formkit::encodeGridCell(text, true);
        EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.text;
        grid.setProperty(formkit::KeepsBlanks, true);
        grid.setCell(0, 0, text);
        const QString gridCode = formkit::encodeGrid(grid);
        EXPECT_EQ(gridCode, code + QStringLiteral("#}")) << c.text;
        grid.clearCells();
        formkit::decodeGrid(grid, gridCode);
        // The line feed at the end of " x\n" is trimmed even in this mode, so that case comes back
        // as " x". The other texts return unchanged.
        EXPECT_EQ(grid.cell(0, 0), text == QLatin1String(" x\n") ? QStringLiteral(" x") : text)
            << c.text;
        grid.setProperty(formkit::KeepsBlanks, false);
        grid.setCell(0, 0, text);
        // With the property off, the grid must match the one-argument encoder, which the next
        // check ties to trimControl: trimming beforehand makes no difference.
        EXPECT_EQ(formkit::encodeGrid(grid), formkit::encodeGridCell(text) + QStringLiteral("#}"))
            << c.text;
        EXPECT_EQ(formkit::encodeGridCell(text),
                  formkit::encodeGridCell(formkit::trimControl(text)))
            << c.text;
    }
}

TEST(GridCode, CodesWithoutEscapesDecodeAsTheyAlwaysDid)
{
    // Random cells from an alphabet rich in the format's own characters, with
    // no escape (a letter h a c n r p s t and ";" right after "|¬").
    const QString alphabet = QStringLiteral("ab&#|¬}@;%{ 9x");
    // The fixed seed gives the same codes on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    formkit::StringGrid grid;
    grid.setColCount(4);
    grid.setRowCount(4);
    for (int round = 0; round < 500; ++round) {
        QString code;
        const int length = random.bounded(30);
        for (int i = 0; i < length; ++i)
            code += alphabet[random.bounded(alphabet.size())];
        // oldDecoding knows no escapes, so a code that holds one would rightly decode differently
        // and is left out of the comparison.
        if (code.contains(QRegularExpression(QStringLiteral("\\|¬[hacnrpst];"))))
            continue;
        // Clears what the previous round wrote, including cells written before a refused code
        // threw.
        grid.clearCells();
        try {
            formkit::decodeGrid(grid, code);
        } catch (const formkit::Error &) {
            continue; // more cells than the grid has
        }
        // Compares the cells the old rules complete. The alphabet has a blank, so this also shows
        // that decoding does not trim: blanks go when a grid is written, not when it is read.
        for (const auto &[cell, text] : oldDecoding(code))
            EXPECT_EQ(grid.cell(cell.first, cell.second), text) << code.toStdString();
    }
}

TEST(GridCode, ACellBeyondTheGridIsRefusedNamingIt)
{
    formkit::StringGrid grid;
    grid.setObjectName(QStringLiteral("PanelPuntos"));
    grid.setColCount(2);
    grid.setRowCount(2);
    // The first code has a third row and the second a third column, while the last steps past the
    // edge on "}" alone and then closes a cell in column 3.
    for (const char *code : {"a#b#c#}", "a#}b#}c#}", "}}}x#"}) {
        try {
            formkit::decodeGrid(grid, QString::fromLatin1(code));
            // Reached just when decoding did not throw. It records a failure and lets the loop go
            // on.
            ADD_FAILURE() << code;
        } catch (const formkit::Error &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String("PanelPuntos"))) << code;
        }
    }
    // A refused cell must not make the grid grow to fit it.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.colCount(), 2);
}

TEST(ColourText, HexadecimalBothWays)
{
    // The number holds blue in its high byte and red in its low one: 0x0080FF is blue 00, green
    // 80, red FF, and the text puts red first.
    EXPECT_EQ(formkit::colorToHexText(0x0080FF), QStringLiteral("#FF8000"));
    EXPECT_EQ(formkit::hexTextToColor(QStringLiteral("#FF8000")), 0x0080FF);
    EXPECT_EQ(formkit::hexTextToColor(QStringLiteral("#ff8000")), 0x0080FF);
    EXPECT_EQ(formkit::colorToHexText(formkit::hexTextToColor(QStringLiteral("#0A0B0C"))),
              QStringLiteral("#0A0B0C"));
    // Six digits are there but the last is not hexadecimal, so the length alone is not enough to
    // accept a colour.
    EXPECT_THROW(formkit::hexTextToColor(QStringLiteral("#12345Z")), formkit::ConversionError);
}

} // namespace
