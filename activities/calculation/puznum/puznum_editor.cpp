/*
 * Builds the form for the calculation slots and converts their text fields to numbers. The
 * constructor creates the controls from tables, and buildContent connects the three inputs of each
 * slot to poChange, which obtains the result text from SlotResult. Operations reads the same
 * fields again when a list of playable calculations is wanted, so no second copy has to be kept in
 * step. Both share apply, but they treat gaps differently: Operations skips an incomplete slot or
 * a division by 0, while SlotResult counts an empty operand as 0 and throws on a zero divisor.
 */
#include "puznum_editor.h"

#include "activities/calculation/common/calculation_common.h"
#include "activities/common/activity_controls.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <deque>
#include <string>
#include <vector>

namespace activities {

using formkit::Kind;

namespace puznum {

namespace {

// Slots count from 1, so slotName("po", 3) gives po3. The control table and every lookup depend on
// this same pattern.
QString slotName(const char *stem, int n)
{
    return QString::fromLatin1(stem) + QString::number(n);
}

// A field that does not exist reads as empty, which makes Operations skip its slot.
QString fieldText(const formkit::Form &form, const char *stem, int n)
{
    const auto *edit = form.find<QLineEdit>(slotName(stem, n));
    return edit ? edit->text() : QString();
}

// Gives -1 both for a missing combo box and for one with nothing selected; callers have to allow
// for that.
int operatorOf(const formkit::Form &form, int n)
{
    const auto *combo = form.find<QComboBox>(slotName("opera", n));
    return combo ? combo->currentIndex() : -1;
}

// The caller must rule out b == 0 for Divide first, because integer division by zero is undefined.
// An op outside the enum falls to the default and adds.
long long apply(long long a, int op, long long b)
{
    switch (op) {
    case Minus: return a - b;
    case Times: return a * b;
    // For example -7 : 2 gives -3, not -4.
    case Divide: return a / b; // C++ truncates toward zero, as the slots do
    default: return a + b;
    }
}

} // namespace

// Reads the fields afresh at each call. A conversion error leaves the loop at once, so the caller
// gets either the full list or an exception, never a partial list.
QList<Operation> Operations(const formkit::Form &form)
{
    QList<Operation> operations;
    for (int n = 1; n <= SlotCount; ++n) {
        const QString first = fieldText(form, "po", n);
        const QString second = fieldText(form, "so", n);
        // Tested before any conversion, so a half-filled slot is skipped even if its one operand
        // is not a number.
        if (first.isEmpty() || second.isEmpty())
            continue;
        Operation operation;
        operation.slot = n;
        // With no operator selected the index is -1, and max raises it to 0, which is Plus.
        operation.op = std::max(0, operatorOf(form, n));
        operation.first = formkit::toInt(first);
        operation.second = formkit::toInt(second);
        // This has to come before apply and the remainder below, as both would divide by zero.
        if (operation.op == Divide && operation.second == 0)
            continue;
        operation.result = apply(operation.first, operation.op, operation.second);
        // The remainder is taken only for Divide, so 5 x 0 does not reach it. 8 : 2 gives result 4
        // and whole true; 7 : 2 gives result 3 and whole false.
        operation.whole = operation.op != Divide || operation.first % operation.second == 0;
        operations << operation;
    }
    return operations;
}

// Empty operands count as 0, so a result can be shown while the slot is still being filled: 12,
// Minus and an empty second operand give 12. With Divide an empty second operand is therefore a
// zero divisor.
QString SlotResult(const QString &first, int op, const QString &second)
{
    const long long a = first.isEmpty() ? 0 : formkit::toInt(first);
    const long long b = second.isEmpty() ? 0 : formkit::toInt(second);
    // The exception leaves poChange before it writes, so the result field keeps its former text.
    if (op == Divide && b == 0)
        throw formkit::Error(QStringLiteral("Division by zero"));
    return QString::number(apply(a, op, b));
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    calculation::SaveProjectMedia(form, QStringLiteral("PUZNUM"), saveAs);
}

} // namespace puznum

namespace {

using enum shell::ControlFlag;
using shell::cell;

const char *const DefaultFont = "Verdana, Geneva, sans-serif";
// #FF8000 as the colour buttons keep it (red in the low byte).
constexpr int ResultColour = 0xFF + 0x80 * 256;
// The order must match the enum Operator, because the index of the chosen item is used directly as
// the operation: item 2, x, is Times.
const char *const Operators = "+|-|x|:";
// Items are chosen by their index from 0, so the 6 in the borderSele row below starts it on solid.
// The chosen text itself goes into the published page as a CSS border style.
const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";

// clang-format off
const shell::ControlRow headRows[] = {
    {"@step1", Kind::Panel, "", "", Nested, 0, {}, cell(0, 0)},
    {"Label4", Kind::Label, "@step1", "\u2780", NoFlag, 0, {}, shell::inRow()},
    {"LabelN", Kind::Label, "@step1", "N\u00fameros/Operaci\u00f3ns", NoFlag, 0, {}, shell::inRow(1)},
    {"PanelCantidades", Kind::Panel, "", "", NoFlag, 0, {}, cell(1, 0, 1, 2, Qt::AlignLeft)},
    {"PuzNumLOpera", Kind::Label, "PanelCantidades", "Operaci\u00f3ns", NoFlag, 0, {}, cell(0, 0, 1, 5, Qt::AlignHCenter)},
    {"PuzNumLOpera2", Kind::Label, "PanelCantidades", "Operaci\u00f3ns", NoFlag, 0, {}, cell(0, 6, 1, 5, Qt::AlignHCenter)},
    {"Shape2", Kind::Shape, "PanelCantidades", "", NoFlag, 0, {}, cell(1, 5, 8, 1)},
};

// The page writers read many of these controls back by name, among them subeAncho, tamaTexto,
// anchoIma, altoIma and both border lists. A control renamed here must be renamed there too.
const shell::ControlRow lookRows[] = {
    {"@step2", Kind::Panel, "", "", Nested, 0, {}, cell(2, 0, 1, 2)},
    {"Label18sse", Kind::Label, "@step2", "\u2781", NoFlag, 0, {}, shell::inRow()},
    {"PuzNumPaso2", Kind::Label, "@step2", "Aspecto das pezas", NoFlag, 0, {}, shell::inRow(1)},
    {"@look", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 0, 2, 1, Qt::AlignTop), "Aspecto"},
    {"subeAncho", Kind::SpinEdit, "@look", "", NoFlag, 500, {100, 8000, 10}, cell(0, 1), "Ancho"},
    {"FonteActividade", Kind::Edit, "@look", DefaultFont, ReadOnly, 0, {}, cell(1, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "@look", "", Shared, 0, {}, cell(1, 4)},
    {"tamaTexto", Kind::SpinEdit, "@look", "", NoFlag, 40, {4, 2000}, cell(2, 1), "TamaLetra"},
    {"LabelResultados", Kind::Label, "@look", "Resultados", NoFlag, 0, {}, cell(3, 0)},
    {"corResultado", Kind::ColorButton, "@look", "", NoFlag, ResultColour, {}, cell(3, 1)},
    {"anchoIma", Kind::SpinEdit, "@look", "", NoFlag, 60, {10, 1000, 10}, cell(4, 1), "PuzNumTamaPeza"},
    {"Label36", Kind::Label, "@look", "X", NoFlag, 0, {}, cell(4, 2)},
    {"altoIma", Kind::SpinEdit, "@look", "", CaptionAsHint, 50, {10, 1000, 10}, cell(4, 3), "alto"},
    {"Label37", Kind::Label, "@look", "p\u00edxeles", NoFlag, 0, {}, cell(4, 4)},
    {"@corners", Kind::Panel, "@look", "", Nested, 0, {}, cell(5, 1, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},
    {"borderNormal", Kind::ComboBox, "@look", BorderStyles, NoFlag, 0, {}, cell(6, 1, 1, 3), "PuzNumBordeNormal"},
    {"borderSele", Kind::ComboBox, "@look", BorderStyles, NoFlag, 6, {}, cell(7, 1, 1, 3), "PuzNumBordeSele"},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(3, 1, 1, 1, Qt::AlignTop)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},
};
// clang-format on

// The four components of each slot, slots 1 to 8 in the left column and 9
// to 16 in the right one, with a "=" before each result.
std::vector<shell::ControlRow> slotRows()
{
    // The rows receive pointers into these strings, so the strings must outlive the call. A deque
    // leaves its existing elements in place when one is appended; a growing vector could move them
    // and leave earlier pointers dangling.
    static std::deque<std::string> names;
    std::vector<shell::ControlRow> rows;
    auto name = [](const char *stem, int n) {
        names.push_back(stem + std::to_string(n));
        return names.back().c_str();
    };
    for (int n = 1; n <= puznum::SlotCount; ++n) {
        // Row 0 holds the headings and column 5 the dividing line. Slot 8 lands in row 8 from
        // column 0, slot 9 in row 1 from column 6. Offset 3 within each group stays free for the
        // equals sign that buildContent adds.
        const int row = (n - 1) % 8 + 1, column = n <= 8 ? 0 : 6;
        rows.push_back({name("po", n), Kind::Edit, "PanelCantidades", "", CaptionAsHint, 3, {},
                        cell(row, column), "PuzNumPrimeiro"});
        rows.push_back({name("opera", n), Kind::ComboBox, "PanelCantidades", Operators,
                        CaptionAsHint, 0, {}, cell(row, column + 1), "PuzNumOperador"});
        rows.push_back({name("so", n), Kind::Edit, "PanelCantidades", "", CaptionAsHint, 3, {},
                        cell(row, column + 2), "PuzNumSegundo"});
        rows.push_back({name("r", n), Kind::Edit, "PanelCantidades", "0", ReadOnly | CaptionAsHint,
                        0, {}, cell(row, column + 4), "LabelResultados"});
    }
    return rows;
}

} // namespace

// The shared calculation controls come first and this type's own controls second, so that
// SetUpEditorForm runs on the complete form. The editor then opens on the tab Actividade if both
// the tab widget and that tab are found.
TAPuzNumW::TAPuzNumW(QWidget *parent)
    : formkit::Form(QStringLiteral("APuzNumW"), parent)
{
    calculation::BuildCalculationControls(*this, QStringLiteral("PUZNUM"));
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

// Builds the tables into one content area, then adds what the tables do not express: the panel's
// look, the equals signs and the connections of each slot.
void TAPuzNumW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("PuzNumContent"));
    auto *contentGrid = new QGridLayout(content);
    // This table must be built before the slots, since it creates PanelCantidades, which the slot
    // rows name as their parent.
    shell::BuildControls(*this, headRows, content);
    const std::vector<shell::ControlRow> slots = slotRows();
    shell::BuildControls(*this, slots, content);
    shell::BuildControls(*this, lookRows, content);
    // Column 2 holds no control, so it takes the spare width and the groups stay together on the
    // left.
    contentGrid->setColumnStretch(2, 1);
    contentGrid->setRowStretch(4, 1);

    auto *panel = shell::ControlNamed<QFrame>(*this, "PanelCantidades");
    panel->setFrameShape(QFrame::Box);
    // Without this a child widget would not paint its own Window colour, and the white set below
    // would not show.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    auto *line = shell::ControlNamed<formkit::Shape>(*this, "Shape2");
    line->setFixedWidth(2);
    for (int n = 1; n <= puznum::SlotCount; ++n) {
        auto *equals = new QLabel(QStringLiteral("="), panel);
        QFont bold = equals->font();
        bold.setBold(true);
        equals->setFont(bold);
        // Uses the same row formula as slotRows, so slot 9 gets its sign in row 1, column 9, just
        // before its result in column 10.
        if (grid)
            grid->addWidget(equals, (n - 1) % 8 + 1, n <= 8 ? 3 : 9);
        // Only the result stem begins with r, so the result field gets 7 and both operand fields
        // get 4.
        for (const char *stem : {"po", "so", "r"})
            shell::KeepCharacters(find<QLineEdit>(puznum::slotName(stem, n)), stem[0] == 'r' ? 7 : 4);
        // A list of one-letter items still shows its letter beside the arrow.
        auto *sign = find<QComboBox>(puznum::slotName("opera", n));
        sign->setMinimumWidth(sign->fontMetrics().horizontalAdvance(QStringLiteral("x")) + 40);
        // n is captured by value because the loop variable is gone by the time the handler runs.
        // The guard catches the errors SlotResult throws, so none escapes into Qt's event
        // handling.
        auto edited = [this, n] { formkit::guarded([this, n] { poChange(n); }); };
        // textEdited and activated are emitted only for the user's own input. Text set by the
        // program, as when fields are filled from code, does not recompute the slot.
        connect(find<QLineEdit>(puznum::slotName("po", n)), &QLineEdit::textEdited, this, edited);
        connect(find<QLineEdit>(puznum::slotName("so", n)), &QLineEdit::textEdited, this, edited);
        connect(sign, &QComboBox::activated, this, edited);
    }
    // The slots mark the project unsaved through their handler, which leaves
    // it saved when the input cannot be computed.
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored; skipping them keeps FormShow from running again then.
void TAPuzNumW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Prepares the shared controls for the number puzzles, then fills in choices that are still open
// and composes the heading of the slots.
void TAPuzNumW::FormShow()
{
    ShowActivityEditor(*this, calculation::NumberPuzzleControls());
    // Only a combo box without a selection is moved to its first item; a choice already made is
    // left alone.
    for (const char *name : {"ComboFelicitacion", "ComboTempo", "ComboIntentos", "ComboErro"})
        if (auto *combo = find<QComboBox>(QString::fromLatin1(name)); combo && combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
    // The caption joins two interface texts with a slash, so a function that builds it is passed
    // in place of a single text key.
    shell::SetComposedText(shell::ControlNamed<QLabel>(*this, "LabelN"), [] {
        return shell::UiText(QStringLiteral("LabelNumeros")) + QLatin1Char('/') +
               shell::UiText(QStringLiteral("PuzNumLOpera"));
    });
}

// Reads the three inputs of the slot and writes only its result field. With 7, the operator : and
// 2 it shows 3, the truncated quotient.
void TAPuzNumW::poChange(int n)
{
    auto *op = shell::ControlNamed<QComboBox>(*this, qPrintable(puznum::slotName("opera", n)));
    // With no operator chosen there is nothing to compute, and the previous result stays.
    if (op->currentText().isEmpty())
        return;
    // The result is complete before the field is touched, so a failed computation leaves the old
    // text in place.
    const QString result =
        puznum::SlotResult(find<QLineEdit>(puznum::slotName("po", n))->text(), op->currentIndex(),
                           find<QLineEdit>(puznum::slotName("so", n))->text());
    find<QLineEdit>(puznum::slotName("r", n))->setText(result);
}

} // namespace activities
