/*
 * Edits a tree of concepts kept as a flat list, where each row pairs a dotted code such as 1.2.
 * with a text and the code alone fixes the parent. The grid is the only store; the two entry
 * fields hold one row at a time, and StoreConcept checks them before writing. Adding and deleting
 * both end in SortSchemeRows, which closes gaps and puts parents before their children. SchemeRows
 * reads the grid for the rest of the program, and SchemeFault checks the whole scheme again, since
 * rows need not have come through the entry fields.
 */
#include "esquemas_editor.h"

#include "activities/calculation/common/calculation_common.h"
#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/item_form.h"
#include "shell/language.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTabWidget>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace esquemas {

// Accepts 1., 1.2. and 1.10.3. but not 1.2 (no final point), 2.1. (wrong root) or 1..2. (empty
// level). Leading zeros pass, so 1.01. is a code as well.
bool IsSchemeCode(const QString &code)
{
    static const QRegularExpression form(QStringLiteral("^1\\.([0-9]+\\.)*$"));
    return form.match(code).hasMatch();
}

// The empty result means that there is no parent, either because the code is the root or because
// it is malformed.
QString ParentCode(const QString &code)
{
    if (!IsSchemeCode(code) || code == QLatin1String("1."))
        return QString();
    // The search starts at the last character but one, to step over the final point. In 1.2.3. it
    // finds the point at index 3, and the first four characters are 1.2.
    return code.left(code.lastIndexOf(QLatin1Char('.'), -2) + 1);
}

// Orders codes level by level as numbers. Plain text order would put 1.10. before 1.2.
bool CodeBefore(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QStringList right = b.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    for (qsizetype k = 0; k < std::min(left.size(), right.size()); ++k) {
        // Compared as numbers of any length: longer digit runs are larger.
        QString x = left[k], y = right[k];
        // The length test keeps one digit, so 0 and 00 both become 0 rather than an empty string.
        // Without the stripping, 007 would count as larger than 12 by its length.
        while (x.size() > 1 && x.startsWith(QLatin1Char('0')))
            x.remove(0, 1);
        while (y.size() > 1 && y.startsWith(QLatin1Char('0')))
            y.remove(0, 1);
        if (x.size() != y.size())
            return x.size() < y.size();
        if (x != y)
            return x < y;
    }
    // All shared levels are equal here, so the shorter code is the ancestor and goes first: 1.2.
    // before 1.2.1.
    if (left.size() != right.size())
        return left.size() < right.size();
    // Reached only when the numbers agree throughout, as with 1.01. and 1.1.; the text then
    // decides, so two different codes never count as equal.
    return a < b;
}

// Skips the heading in row 0 and every row without a code, even if it has a concept. Texts are
// returned as they stand, untrimmed.
QList<SchemeRow> SchemeRows(const formkit::Form &form)
{
    const auto &grid = *shell::ControlNamed<formkit::StringGrid>(form, "PanelCalPal");
    QList<SchemeRow> rows;
    for (int row = 1; row < grid.rowCount(); ++row)
        if (!grid.cell(0, row).isEmpty())
            rows.append({grid.cell(0, row), grid.cell(1, row)});
    return rows;
}

// Returns the text key of the first fault found, or an empty string if there is none. Rows are
// checked one by one first, then the tree as a whole, so a malformed code is reported before a
// missing parent.
QString SchemeFault(const formkit::Form &form, bool rootAlone)
{
    const QList<SchemeRow> rows = SchemeRows(form);
    QStringList codes, concepts;
    for (const SchemeRow &row : rows) {
        // Codes from an older project may not follow the form the page needs.
        if (!IsSchemeCode(row.code) || codes.contains(row.code))
            return QStringLiteral("EsquemaCodigo");
        // Trimming comes before both tests, so a text of blanks counts as empty, and two texts
        // that differ only in outer blanks count as repeated.
        const QString conceptText = row.conceptText.trimmed();
        if (conceptText.isEmpty())
            return QStringLiteral("AES1");
        // The page tells concepts apart by their text only.
        if (concepts.contains(conceptText))
            return QStringLiteral("EsquemaRepetido");
        codes << row.code;
        concepts << conceptText;
    }
    // A scheme without any rows ends here too, as it has no root.
    if (!codes.contains(QStringLiteral("1.")))
        return QStringLiteral("EsquemaSenRaiz");
    // Parents are looked up only once all codes are collected, because the grid may list a child
    // before its parent. 1.2.1. without 1.2. is an orphan even when 1. exists.
    for (const QString &code : codes)
        if (code != QLatin1String("1.") && !codes.contains(ParentCode(code)))
            return QStringLiteral("EsquemaOrfo");
    // The caller decides through rootAlone whether a root without children counts as a fault.
    if (rootAlone && codes.size() == 1)
        return QStringLiteral("SenContido");
    return QString();
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    calculation::SaveProjectMedia(form, QStringLiteral("ESQUEMAS"), saveAs);
}

} // namespace esquemas

namespace {

using enum shell::ControlFlag;
using shell::cell;

#define BORDER_STYLES "dashed|dotted|double|groove|none|ridge|solid"
// Indexes into BORDER_STYLES counted from 0: dashed is 0, dotted 1 and solid 6. Reordering that
// list means changing these as well.
constexpr int Solid = 6;
constexpr int Dotted = 1;
constexpr int White = 0xFFFFFF;
// #FF8000 as the colour buttons keep it (red in the low byte).
constexpr int Orange = 0xFF + 0x80 * 256;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelCalPal", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 3, 1)},
    {"@entry", Kind::Panel, "", "", Holder, 0, {}, cell(3, 0)},
    {"Labelnorde", Kind::Label, "@entry", "Orde", NoFlag, 0, {}, cell(0, 0)},
    {"EditOrde", Kind::Edit, "@entry", "", NoFlag, 8, {}, cell(1, 0)},
    {"LabelConcepto", Kind::Label, "@entry", "Concepto", NoFlag, 0, {}, cell(0, 1)},
    {"EditConcepto", Kind::Edit, "@entry", "", NoFlag, 0, {}, cell(1, 1)},
    {"SpeedButton2", Kind::SpeedButton, "@entry", "\u2714", NoFlag, 0, {}, cell(1, 2)},
    {"PalabraBorrar", Kind::SpeedButton, "@entry", "\u2716", NoFlag, 0, {}, cell(1, 3)},

    {"GroupBox1", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 1), "Aspecto"},
    {"tipoEsquema", Kind::RadioGroup, "GroupBox1", "Esquema|V|H", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"AnchoNode", Kind::SpinEdit, "GroupBox1", "", NoFlag, 100, {10, 1000, 5}, cell(1, 1), "AnchoNode"},
    {"tamaTexto", Kind::SpinEdit, "GroupBox1", "", NoFlag, 12, {4, 2000}, cell(1, 3), "TamaLetra"},
    {"FonteActividade", Kind::Edit, "GroupBox1", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(2, 1, 1, 2), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(2, 3)},
    {"SeleccionMostra1", Kind::ColorButton, "GroupBox1", "", NoFlag, White, {}, cell(3, 1), "Fondo"},
    {"SeleccionMostra2", Kind::ColorButton, "GroupBox1", "", NoFlag, 0, {}, cell(3, 3), "CorLetra"},
    {"anchoLinea1", Kind::SpinEdit, "GroupBox1", "", NoFlag, 2, {1, 30}, cell(4, 1), "KMemoBorder"},
    {"borderSele1", Kind::ComboBox, "GroupBox1", BORDER_STYLES, CaptionAsHint, Solid, {}, cell(4, 2), "haiBorde"},
    {"colorBorde1", Kind::ColorButton, "GroupBox1", "", CaptionAsHint, 0, {}, cell(4, 3), "MensaxeBorde"},
    {"anchoLinea", Kind::SpinEdit, "GroupBox1", "", NoFlag, 2, {1, 30}, cell(5, 1), "EsquemaLinas"},
    {"borderSele", Kind::ComboBox, "GroupBox1", BORDER_STYLES, CaptionAsHint, Solid, {}, cell(5, 2), "EsquemaLinas"},
    {"colorBorde", Kind::ColorButton, "GroupBox1", "", CaptionAsHint, 0, {}, cell(5, 3), "EsquemaLinas"},
    {"altoEntre", Kind::SpinEdit, "GroupBox1", "", NoFlag, 8, {1, 500}, cell(6, 1), "altoEntre"},
    {"borderSele2", Kind::ComboBox, "GroupBox1", BORDER_STYLES, NoFlag, Dotted, {}, cell(7, 1, 1, 2), "EsquemaArrastre"},
    {"colorBorde2", Kind::ColorButton, "GroupBox1", "", CaptionAsHint, 0, {}, cell(7, 3), "EsquemaArrastre"},
    {"borderSele3", Kind::ComboBox, "GroupBox1", BORDER_STYLES, NoFlag, Solid, {}, cell(8, 1, 1, 2), "EsquemaDestino"},
    {"colorBorde3", Kind::ColorButton, "GroupBox1", "", CaptionAsHint, Orange, {}, cell(8, 3), "EsquemaDestino"},
    {"@style", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(9, 0, 1, 4)},
    {"aliActXus", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"aliActLeft", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"aliActCenter", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"aliActRight", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaRecta", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"sombra01", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn1", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut1", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow(1)},
    {"anchoAct", Kind::SpinEdit, "GroupBox1", "", NoFlag, 800, {10, 1000, 10}, cell(10, 1), "Ancho"},
    {"altoAct", Kind::SpinEdit, "GroupBox1", "", NoFlag, 300, {300, 1000, 10}, cell(10, 3), "alto"},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(1, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "+", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "-", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},
};
// clang-format on

#undef BORDER_STYLES

// Digits and points are all a code holds.
QString codeCharacters(const QString &text)
{
    // Compares against the ASCII digits, since QChar::isDigit would also accept digits of other
    // scripts, which IsSchemeCode rejects. 1a.2 becomes 1.2.
    QString kept;
    for (const QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            kept += c;
    return kept;
}

// Only shows the message for the key; the caller still has to leave its own function.
void refuse(const QString &key)
{
    formkit::dialogs().error(shell::UiText(key));
}

} // namespace

// The content is built before SetUpEditorForm so that the setup sees all controls. The tab
// Actividade is then brought to the front if it exists.
TAEsquemasW::TAEsquemasW(QWidget *parent)
    : formkit::Form(QStringLiteral("AEsquemasW"), parent)
{
    calculation::BuildCalculationControls(*this, QStringLiteral("ESQUEMAS"));
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

// Creates the controls from the table, then sizes the grid and connects the entry fields. m_grid
// is set here, and the row lookups, storing, deleting and sorting all use it, so none of them may
// run earlier.
void TAEsquemasW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("EsquemasContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(2, 1);
    contentGrid->setRowStretch(2, 1);

    m_grid = shell::ControlNamed<formkit::StringGrid>(*this, "PanelCalPal");
    const int widths[] = {59, 220};
    // The extra row is the heading, which leaves ConceptRows rows for concepts.
    SetUpItemGrid(m_grid, esquemas::ConceptRows + 1, widths);
    // Repeats the two column widths set just above, so a change to one belongs in both places.
    m_grid->setMinimumWidth(59 + 220 + 24);
    m_grid->setMinimumHeight(18 * 12);

    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "Labelnorde"), QStringLiteral("norden"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "LabelConcepto"),
                      QStringLiteral("concepto"));
    auto *layout = shell::ControlNamed<formkit::RadioGroup>(*this, "tipoEsquema");
    layout->setColumns(2);
    shell::SetTextKey(layout->button(0), QStringLiteral("V"));
    shell::SetTextKey(layout->button(1), QStringLiteral("H"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "SpeedButton2"),
                      QStringLiteral("EsquemaEngadir"));

    onClick(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton2"),
            &TAEsquemasW::SpeedButton2Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar"),
            &TAEsquemasW::PalabraBorrarClick);
    auto *code = shell::ControlNamed<QLineEdit>(*this, "EditOrde");
    // textEdited is emitted only for typing, so the setText calls in EditOrdeEdited, StoreConcept
    // and PanelCalPalClick do not start this handler again. The text is captured by value for the
    // inner lambda.
    connect(code, &QLineEdit::textEdited, this,
            [this](const QString &text) { formkit::guarded([this, text] { EditOrdeEdited(text); }); });
    auto *conceptText = shell::ControlNamed<QLineEdit>(*this, "EditConcepto");
    connect(conceptText, &QLineEdit::returnPressed, this, [this, conceptText] {
        // Return in an empty concept field does nothing, while the button answers the same state
        // with a message. A field holding only blanks passes this test and is refused in
        // StoreConcept.
        formkit::guarded([this, conceptText] {
            if (conceptText->text().isEmpty())
                return;
            SpeedButton2Click();
        });
    });
    // A concept typed into the entry fields is added (or re-worded) when
    // another row is chosen, as the add button does; one it refuses stays.
    m_conceptForm = new shell::ItemForm(
        *m_grid, {code, conceptText}, [this] { return StoreConcept(); },
        [this](int row, int) { PanelCalPalClick(row); });
}

// A show event from the window system, such as restoring a minimised window, does not prepare the
// editor again.
void TAEsquemasW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Prepares the shared controls for the concept schemes, gives unset combo boxes their first item
// and sets the two column headings by key.
void TAEsquemasW::FormShow()
{
    ShowActivityEditor(*this, calculation::ConceptSchemeControls());
    for (const char *name : {"ComboFelicitacion", "ComboTempo", "ComboIntentos", "ComboErro"})
        if (auto *combo = find<QComboBox>(QString::fromLatin1(name)); combo && combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
    shell::SetHeadingKey(*m_grid, 0, QStringLiteral("norden"));
    shell::SetHeadingKey(*m_grid, 1, QStringLiteral("concepto"));
}

// Gives the first matching row below the heading, or -1. Called with an empty string it finds the
// first free row, which is how StoreConcept looks for space.
int TAEsquemasW::rowOfCode(const QString &code) const
{
    for (int row = 1; row < m_grid->rowCount(); ++row)
        if (m_grid->cell(0, row) == code)
            return row;
    return -1;
}

// The cell is trimmed but the argument is not, so callers must pass trimmed text. Rows without a
// code are ignored, because they count as free.
int TAEsquemasW::rowOfConcept(const QString &conceptText) const
{
    for (int row = 1; row < m_grid->rowCount(); ++row)
        if (!m_grid->cell(0, row).isEmpty() && m_grid->cell(1, row).trimmed() == conceptText)
            return row;
    return -1;
}

// The item form is told that the entry is settled only after a success; a refused entry stays in
// the fields as typed.
void TAEsquemasW::SpeedButton2Click()
{
    if (StoreConcept())
        m_conceptForm->filled();
}

// Returns true once the concept is in the grid. Each refusal shows a message and returns false
// before any cell is written. The checks run from the fields alone to the grid as a whole, because
// the later ones need a well-formed code.
bool TAEsquemasW::StoreConcept()
{
    auto *codeField = shell::ControlNamed<QLineEdit>(*this, "EditOrde");
    auto *conceptField = shell::ControlNamed<QLineEdit>(*this, "EditConcepto");
    const QString conceptText = conceptField->text().trimmed();
    // A concept of blanks only would be a box without a text on the page.
    if (codeField->text().isEmpty() || conceptText.isEmpty()) {
        refuse(QStringLiteral("AES1"));
        return false;
    }
    // Looks at the first character only and gives the more helpful message. A code such as 12.
    // passes here and is refused by IsSchemeCode below.
    if (!codeField->text().startsWith(QLatin1Char('1'))) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("norden")) + QStringLiteral(" => ") +
                                 shell::UiText(QStringLiteral("Iniciar")) + QStringLiteral(" 1."));
        return false;
    }
    // Lets the user leave out the final point: 1.2 becomes 1.2. in the field itself, and stays so
    // even if a later check refuses the entry.
    if (!codeField->text().endsWith(QLatin1Char('.')))
        codeField->setText(codeField->text() + QLatin1Char('.'));
    const QString code = codeField->text();
    if (!esquemas::IsSchemeCode(code)) {
        refuse(QStringLiteral("EsquemaCodigo"));
        return false;
    }
    // Both lookups are needed to tell re-wording from repetition. Finding the text in the row of
    // this very code is fine; finding it in any other row is refused.
    const int same = rowOfCode(code);
    const int twin = rowOfConcept(conceptText);
    if (twin >= 0 && twin != same) {
        refuse(QStringLiteral("EsquemaRepetido"));
        return false;
    }
    // A known code only has its text replaced. Its place in the order does not change, so no
    // sorting is needed, and the entry fields keep their contents.
    if (same >= 0) {
        m_grid->setCell(1, same, conceptText);
        return true;
    }
    // A parent must be entered before its children, so 1.2.1. is refused until 1.2. exists. This
    // keeps orphans from being added through the fields.
    if (code != QLatin1String("1.") && rowOfCode(esquemas::ParentCode(code)) < 0) {
        refuse(QStringLiteral("AES3"));
        return false;
    }
    // The grid has a fixed number of rows, so no free row means that the scheme is full.
    const int free = rowOfCode(QString());
    if (free < 0) {
        refuse(QStringLiteral("EsquemaCheo"));
        return false;
    }
    m_grid->setCell(0, free, code);
    m_grid->setCell(1, free, conceptText);
    conceptField->clear();
    // The root has no siblings, so no next code is proposed and the field is emptied.
    if (code == QLatin1String("1.")) {
        codeField->clear();
    } else {
        const QString parent = esquemas::ParentCode(code);
        // Cuts out the last level without its point. For 1.9. the parent 1. has two characters, so
        // one character is taken from index 2, which is 9.
        const QString last = code.mid(parent.size(), code.size() - parent.size() - 1);
        // The next sibling, without its point: after 1.9. comes 1.10.
        codeField->setText(parent + QString::number(last.toULongLong() + 1));
    }
    // Sorting moves rows, so the row number in free is no longer valid after this call.
    SortSchemeRows();
    return true;
}

// Deletes the selected concept together with everything below it, asking first only if more than
// the one row is affected.
void TAEsquemasW::PalabraBorrarClick()
{
    const int row = m_grid->currentRow();
    // Row 0 is the heading and a negative row means no selection; neither can be deleted.
    if (row < 1 || row >= m_grid->rowCount())
        return;
    const QString code = m_grid->cell(0, row);
    QList<int> branch{row};
    // Every string starts with the empty string, so without this test deleting a blank row would
    // collect the whole grid. The final point in each code keeps branches apart: 1.1. matches
    // 1.1.3. but not 1.10.
    if (!code.isEmpty())
        for (int other = 1; other < m_grid->rowCount(); ++other)
            if (other != row && m_grid->cell(0, other).startsWith(code))
                branch << other;
    // Concepts left without their parent could never be placed.
    if (branch.size() > 1 &&
        !formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EsquemaRama"))))
        return;
    // Cells are emptied rather than rows removed, so the collected row numbers stay valid during
    // the loop and the grid keeps its size. The sort afterwards closes the gaps.
    for (int doomed : branch) {
        m_grid->setCell(0, doomed, QString());
        m_grid->setCell(1, doomed, QString());
    }
    SortSchemeRows();
}

// Loads a row into the entry fields, or clears both for the heading or a row without a code. The
// item form is notified last, when both fields already show the row.
void TAEsquemasW::PanelCalPalClick(int row)
{
    const bool empty = row < 1 || m_grid->cell(0, row).isEmpty();
    shell::ControlNamed<QLineEdit>(*this, "EditOrde")
        ->setText(empty ? QString() : m_grid->cell(0, row));
    shell::ControlNamed<QLineEdit>(*this, "EditConcepto")
        ->setText(empty ? QString() : m_grid->cell(1, row));
    if (m_conceptForm)
        m_conceptForm->filled();
}

// Removes characters that cannot be part of a code right after they are typed or pasted, and tells
// the user.
void TAEsquemasW::EditOrdeEdited(const QString &text)
{
    const QString kept = codeCharacters(text);
    // Leaving valid text untouched also leaves the cursor where it is.
    if (kept == text)
        return;
    auto *field = shell::ControlNamed<QLineEdit>(*this, "EditOrde");
    // The cursor stays after the last character kept before it.
    const int cursor = int(codeCharacters(text.left(field->cursorPosition())).size());
    // setText moves the cursor to the end, so the position is worked out before it and restored
    // after. With 1.a2 and the cursor after the a, two kept characters precede it, and it ends up
    // between the point and the 2.
    field->setText(kept);
    field->setCursorPosition(cursor);
    // The message comes last, so the field is already corrected while the dialog is open.
    refuse(QStringLiteral("SoNumeros"));
}

// Rewrites the grid in code order with all filled rows at the top. A concept in a row without a
// code is lost here, because SchemeRows does not return it.
void TAEsquemasW::SortSchemeRows()
{
    // This is a full copy of the rows, so overwriting the grid below cannot disturb the data being
    // written.
    QList<esquemas::SchemeRow> rows = esquemas::SchemeRows(*this);
    // A stable sort leaves rows with identical codes, which SchemeFault reports, in their existing
    // order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const esquemas::SchemeRow &a, const esquemas::SchemeRow &b) {
                         return esquemas::CodeBefore(a.code, b.code);
                     });
    // Grid row 1 takes list entry 0. With three concepts, rows 1 to 3 are filled and the rest are
    // blanked, which removes leftovers from the previous order.
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        const bool filled = row - 1 < rows.size();
        m_grid->setCell(0, row, filled ? rows[row - 1].code : QString());
        m_grid->setCell(1, row, filled ? rows[row - 1].conceptText : QString());
    }
}

} // namespace activities
