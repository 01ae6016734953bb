#pragma once
// The number puzzle editor: up to sixteen calculations, each a first
// operand, an operator (+, -, x or :, the last a whole-number division) and
// a second operand, whose result the editor shows beside it. The page turns
// every complete calculation into four pieces that the learner puts back
// together. The calculations live only in the slots' components: slot N is
// po{N}, opera{N}, so{N} and the read-only result r{N}.

#include "formkit/form.h"

#include <QList>
#include <QString>

class QShowEvent;

namespace activities {

namespace puznum {

inline constexpr int SlotCount = 16;
// The operators in the order of the items of opera{N}.
enum Operator { Plus = 0, Minus = 1, Times = 2, Divide = 3 };

// One calculation the page plays.
struct Operation
{
    int slot = 0; // 1 to 16
    int op = Plus;
    long long first = 0;
    long long second = 0;
    long long result = 0; // a division's quotient truncated toward zero
    // A division whose quotient is whole: only such divisions can be rebuilt.
    bool whole = true;
};

// The calculations of the slots whose two operands are both filled, in slot
// order, without the divisions by 0. Throws formkit::ConversionError for an
// operand that is no whole number.
QList<Operation> Operations(const formkit::Form &form);

// The result text of a slot as the editor shows it, from its three inputs.
// Throws formkit::Error for an operand that is no whole number or a
// division by 0.
QString SlotResult(const QString &first, int op, const QString &second);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace puznum

class TAPuzNumW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAPuzNumW(QWidget *parent = nullptr);

    void FormShow();
    // The handler of slot n (po1Change ... po16Change): recomputes its result
    // from its three inputs and marks the project unsaved. A failed
    // conversion or a division by 0 is reported and changes nothing.
    void poChange(int n);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
};

} // namespace activities
