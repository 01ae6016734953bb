/*
 * Turns the state of a form's components into one-line texts and puts such texts back. storedValue
 * and restoreValue switch on the registered kind, and their cases must mirror each other for a
 * value to survive the trip. Grids pass through encodeGrid and decodeGrid, which handle each cell
 * with encodeGridCell and decodeGridCell; memos marked with KeepsLineBreaks use that same cell
 * code. Both directions share the escape tables, so an entry added there is written and read
 * alike. Bad numbers, indexes and grid positions leave restoreValue as exceptions.
 */
#include "component_values.h"

#include "bytes.h"
#include "guard.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace formkit {

namespace {

// Both markers are two UTF-16 units long; the two-character comparisons and the offsets in
// escapeAt rely on that.
const QString entityStart = QStringLiteral("&#");
const QString entityCode = QStringLiteral("|\u00AC");

// The characters a cell escapes, with the letter that stands for each.
struct CellEscape
{
    QChar letter;
    // May be longer than one character, as in the last entry of cellEscapes, so the encoder
    // compares and skips by its size.
    QString text;
};

// Escaped wherever they stand in a cell.
const CellEscape cellEscapes[] = {
    {QLatin1Char('h'), QStringLiteral("#")},  {QLatin1Char('a'), QStringLiteral("@")},
    {QLatin1Char('c'), QStringLiteral("}")},  {QLatin1Char('n'), QStringLiteral("\n")},
    {QLatin1Char('r'), QStringLiteral("\r")}, {QLatin1Char('p'), QStringLiteral("|\u00AC")},
};

// Escaped only at the ends of a cell of a grid that keeps its blanks; inside a
// cell they are kept as they are.
const CellEscape blankEscapes[] = {
    {QLatin1Char('s'), QStringLiteral(" ")},
    {QLatin1Char('t'), QStringLiteral("\t")},
};

// The escape that starts at position i of text ("|¬" + letter + ";"), if any.
const CellEscape *escapeAt(const QString &text, qsizetype i)
{
    // The caller has already matched the marker at i, so only the letter at i + 2 and the ";" at i
    // + 3 are examined. An escape cut off by the end of the text is none.
    if (i + 3 >= text.size() || text[i + 3] != QLatin1Char(';'))
        return nullptr;
    for (const CellEscape &escape : cellEscapes)
        if (text[i + 2] == escape.letter)
            return &escape;
    for (const CellEscape &escape : blankEscapes)
        if (text[i + 2] == escape.letter)
            return &escape;
    return nullptr;
}

// The blanks and tabs of an end of a cell that trimming takes away, escaped;
// other control characters there go as they always did.
QString escapedBlanks(const QString &end)
{
    // The order of the characters is kept: a blank followed by a tab becomes "|¬s;|¬t;", while a
    // line feed between them would vanish.
    QString code;
    for (const QChar c : end)
        for (const CellEscape &escape : blankEscapes)
            if (escape.text == c)
                code += entityCode + escape.letter + QLatin1Char(';');
    return code;
}

QString withoutLineBreaks(QString text)
{
    // The pair goes first so that it becomes one blank; replacing CR and LF singly would make two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString memoText(const QObject *object)
{
    QString text;
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(object))
        text = plain->toPlainText();
    else if (auto *rich = qobject_cast<const QTextEdit *>(object))
        text = rich->toPlainText();
    // The cell code trims the ends before it escapes, so breaks between lines are kept and those
    // at either end are not: "a\nb\n" is stored as "a|¬n;b".
    if (object->property(KeepsLineBreaks).toBool())
        return encodeGridCell(text);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QChar::ParagraphSeparator);
    text.remove(QChar::LineSeparator);
    return text;
}

int indexValue(const QString &value)
{
    return toInt(value);
}

} // namespace

QString encodeGridCell(const QString &text, bool keepBlanks)
{
    const QString cell = trimControl(text);
    // Differing sizes mean that trimming took something away. The inner call gets the trimmed
    // cell, so the ends are not handled twice. For a blank, "a#" and a tab, first is 1 and the
    // tail starts at 3, giving "|¬s;a|¬h;|¬t;".
    if (keepBlanks && cell.size() != text.size()) {
        qsizetype first = 0;
        while (first < text.size() && text[first].unicode() <= 32)
            ++first;
        if (first == text.size()) // only blanks: all of them lead
            return escapedBlanks(text);
        return escapedBlanks(text.left(first)) + encodeGridCell(cell, false) +
               escapedBlanks(text.mid(first + cell.size()));
    }
    QString code;
    code.reserve(cell.size() + 8);
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell.mid(i, 2) == entityStart) {
            // "|¬" would read as an escape when the text goes on like one.
            QString probe = entityCode + cell.mid(i + 2, 2);
            // In "&#h;" the probe is "|¬h;", which would decode to "#". So "&" is written alone
            // and the "#" escaped, giving "&|¬h;h;". For "&#65;" the probe "|¬65" is no escape,
            // and the short form "|¬65;" is written.
            if (probe.size() == 4 && escapeAt(probe, 0)) {
                code += QLatin1Char('&');
                continue; // the "#" is escaped on the next turn
            }
            code += entityCode;
            ++i;
            continue;
        }
        bool escaped = false;
        for (const CellEscape &escape : cellEscapes) {
            if (cell.mid(i, escape.text.size()) == escape.text) {
                code += entityCode + escape.letter + QLatin1Char(';');
                // The loop's own step passes the last matched character, so only the rest is
                // skipped here: 1 for the literal marker, 0 for single characters.
                i += escape.text.size() - 1;
                escaped = true;
                break;
            }
        }
        if (!escaped)
            code += cell[i];
    }
    return code;
}

QString decodeGridCell(const QString &code)
{
    QString text;
    text.reserve(code.size());
    for (qsizetype i = 0; i < code.size(); ++i) {
        // Near the end mid returns fewer than two characters, which cannot equal the marker, so a
        // last "|" is copied as it is.
        if (code.mid(i, 2) != entityCode) {
            text += code[i];
            continue;
        }
        if (const CellEscape *escape = escapeAt(code, i)) {
            text += escape->text;
            // Together with the loop's step this passes the four characters of an escape.
            i += 3;
        } else {
            text += entityStart;
            // Only the marker is consumed here, so the text after it is read normally: "|¬65;"
            // becomes "&#65;" again.
            ++i;
        }
    }
    return text;
}

QString encodeGrid(const StringGrid &grid)
{
    // A grid on which the property was never set reads as false and has its cells trimmed.
    const bool keepBlanks = grid.property(KeepsBlanks).toBool();
    QString code;
    for (int col = 0; col < grid.colCount(); ++col) {
        // Empty cells still write their "#", because the reader finds the row by counting them.
        // Columns holding "a", "b" and "c", "" give "a#b#}c##}".
        for (int row = 0; row < grid.rowCount(); ++row)
            code += encodeGridCell(grid.cell(col, row), keepBlanks) + QLatin1Char('#');
        code += QLatin1Char('}');
    }
    return code;
}

void decodeGrid(StringGrid &grid, const QString &code)
{
    int col = 0;
    int row = 0;
    QString cell;
    for (const QChar c : code) {
        // Splitting works on the raw code before any cell is decoded, so an escaped "@", "#" or
        // "}" inside a cell cannot be taken for a separator. Cells the code does not reach keep
        // what they held.
        if (c == QLatin1Char('@'))
            return;
        if (c == QLatin1Char('#')) {
            if (!grid.contains(col, row))
                throw Error(QStringLiteral("The grid %1 has no cell in column %2, row %3")
                                .arg(grid.objectName())
                                .arg(col)
                                .arg(row));
            grid.setCell(col, row, decodeGridCell(cell));
            cell.clear();
            ++row;
        } else if (c == QLatin1Char('}')) {
            ++col;
            row = 0;
        } else {
            cell += c;
        }
    }
}

QString floatValueText(double value)
{
    // Fifteen digits hide binary rounding: the sum of 0.1 and 0.2 is written as "0.3". Large
    // values may use an exponent, as in "1e+20", which parseFloatValue accepts.
    return QString::number(value, 'g', 15);
}

double parseFloatValue(const QString &text)
{
    QString normal = text.trimmed();
    // Separators for thousands are not supported: "1,5" reads as 1.5, but "1.234,5" becomes
    // "1.234.5" and throws.
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = normal.toDouble(&ok); // QString::toDouble reads the C locale
    if (!ok)
        throw ConversionError(QStringLiteral("\"%1\" is not a number").arg(text));
    return value;
}

QString storedValue(const Component &component)
{
    const QObject *object = component.object.data();
    // The QPointer is null once the object has been destroyed; the component then stores an empty
    // value, and restoreValue leaves it alone.
    if (!object)
        return {};
    switch (component.kind) {
    case Kind::Edit:
        // The kind picks the case and the cast checks the class. An object that does not fit its
        // registered kind gives an empty value instead of a wrong read.
        if (auto *edit = qobject_cast<const QLineEdit *>(object))
            return withoutLineBreaks(edit->text());
        return {};
    case Kind::ColorButton:
        if (auto *button = qobject_cast<const ColorButton *>(object))
            return colorToHexText(button->buttonColor());
        return {};
    case Kind::RadioGroup:
        if (auto *group = qobject_cast<const RadioGroup *>(object))
            return QString::number(group->itemIndex());
        return {};
    case Kind::RadioButton:
    case Kind::CheckBox:
        if (auto *box = qobject_cast<const QAbstractButton *>(object))
            return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        return {};
    case Kind::SpeedButton:
        if (auto *button = qobject_cast<const SpeedButton *>(object))
            return button->isFlat() ? QStringLiteral("1") : QStringLiteral("0");
        return {};
    case Kind::UpDown:
    case Kind::SpinEdit:
        if (auto *spin = qobject_cast<const QSpinBox *>(object))
            return QString::number(spin->value());
        return {};
    case Kind::FloatSpinEdit:
        if (auto *spin = qobject_cast<const QDoubleSpinBox *>(object))
            return floatValueText(spin->value());
        return {};
    case Kind::ComboBox:
        if (auto *combo = qobject_cast<const QComboBox *>(object))
            return QString::number(combo->currentIndex());
        return {};
    case Kind::Memo:
        return memoText(object);
    case Kind::StringGrid:
        if (auto *grid = qobject_cast<const StringGrid *>(object))
            return encodeGrid(*grid);
        return {};
    case Kind::DirectoryEdit:
        if (auto *folder = qobject_cast<const DirectoryEdit *>(object);
            folder && folder->keptInProject())
            return withoutLineBreaks(folder->text());
        return {};
    // Kinds without a case, RichMemo among them, store nothing and are skipped on restoring too.
    default:
        return {};
    }
}

void restoreValue(const Component &component, const QString &value)
{
    QObject *object = component.object.data();
    if (!object)
        return;
    switch (component.kind) {
    case Kind::Edit:
        if (auto *edit = qobject_cast<QLineEdit *>(object))
            edit->setText(value);
        break;
    case Kind::ColorButton:
        if (auto *button = qobject_cast<ColorButton *>(object))
            button->setButtonColor(hexTextToColor(value));
        break;
    case Kind::RadioGroup:
        if (auto *group = qobject_cast<RadioGroup *>(object)) {
            const int index = indexValue(value);
            // With three choices -1 to 2 are accepted. The check comes before the group is
            // touched, so a refused index leaves the old choice standing.
            if (index < -1 || index >= group->count())
                throw ConversionError(
                    QStringLiteral("%1: no choice %2").arg(component.name).arg(index));
            group->setItemIndex(index);
        }
        break;
    case Kind::RadioButton:
    case Kind::CheckBox:
        // An empty value also checks the box, since only the exact text "0" clears it.
        if (auto *box = qobject_cast<QAbstractButton *>(object))
            box->setChecked(value != QLatin1String("0"));
        break;
    case Kind::SpeedButton:
        if (auto *button = qobject_cast<SpeedButton *>(object))
            button->setFlat(value != QLatin1String("0"));
        break;
    case Kind::UpDown:
    case Kind::SpinEdit:
        // Text that is no whole number, the empty text included, throws from toInt. A number
        // outside the widget's range does not: QSpinBox moves it to the nearest limit.
        if (auto *spin = qobject_cast<QSpinBox *>(object))
            spin->setValue(toInt(value));
        break;
    case Kind::FloatSpinEdit:
        // QDoubleSpinBox rounds to its own number of decimals and keeps to its range, so the value
        // shown can differ from the stored one.
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(object))
            spin->setValue(parseFloatValue(value));
        break;
    case Kind::ComboBox:
        if (auto *combo = qobject_cast<QComboBox *>(object)) {
            const int index = indexValue(value);
            if (index < -1 || index >= combo->count())
                throw ConversionError(
                    QStringLiteral("%1: no item %2").arg(component.name).arg(index));
            combo->setCurrentIndex(index);
        }
        break;
    case Kind::Memo: {
        // The property must be set as it was on saving. Without it "a|¬n;b" would appear literally
        // in the memo instead of as two lines.
        const QString text =
            object->property(KeepsLineBreaks).toBool() ? decodeGridCell(value) : value;
        if (auto *plain = qobject_cast<QPlainTextEdit *>(object))
            plain->setPlainText(text);
        else if (auto *rich = qobject_cast<QTextEdit *>(object))
            rich->setPlainText(text);
        break;
    }
    case Kind::StringGrid:
        if (auto *grid = qobject_cast<StringGrid *>(object))
            decodeGrid(*grid, value);
        break;
    case Kind::DirectoryEdit:
        // An older project kept no folder: it shows none rather than the one
        // another activity left behind.
        if (auto *folder = qobject_cast<DirectoryEdit *>(object); folder && folder->keptInProject())
            folder->setText(value);
        break;
    default:
        break;
    }
}

} // namespace formkit
