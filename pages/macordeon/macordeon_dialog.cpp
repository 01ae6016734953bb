/*
 * Runs the modal dialog in which one panel of the accordion is given its label and content. It is
 * prepared by startPanel for a new panel or by fillFromPanel for a stored one; both end in
 * showKind, which shows the fields of the chosen kind of content. The kind is an index shared by
 * the radio group, the field tables and the data grid. The panel number ties a row of the list to
 * a row of the data, and accepting writes to them only after the checks have passed.
 */
#include "macordeon_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "macordeon_editor.h"
#include "pages/common/content_chooser.h"
#include "project/reserved_chars.h"
#include "shell/control_table.h"
#include "shell/escaping.h"
#include "shell/language.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using shell::cell;
using namespace macordeon;
using ContentKind = common::ContentKind;

// A tab shows its content at once: no click opens it.
const common::ContentChooserNames chooserNames{.parent = "Contenido",
                                               .sizeGroup = "Tamano",
                                               .altText = "Alttxt1",
                                               .kindsKey = "ContidoPaxina",
                                               .kindsPiece = -1};

// The chooser's own rows come last; chooserNames gives "Contenido" as their parent, so that name
// must be the same in both places.
std::vector<shell::ControlRow> dialogRows()
{
    // clang-format off
    std::vector<shell::ControlRow> rows = {
        {"NumZona", Kind::Label, "", "1", NoFlag, 0, {}, cell(1, 0)},
        {"Chivata", Kind::Label, "", "0", Hidden, 0, {}, cell(1, 1)},
        {"Etiqueta", Kind::GroupBox, "", "Etiqueta", NoFlag, 0, {}, cell(2, 0, 1, 2)},
        {"EditEtiqueta", Kind::Edit, "Etiqueta", "", NoFlag, 30, {}, cell(0, 0)},
        {"Contenido", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 0, 1, 2)},
    };
    // clang-format on
    for (const shell::ControlRow &row : common::ContentChooserRows(chooserNames))
        rows.push_back(row);
    return rows;
}

template<class T>
T *control(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<T>(form, name);
}


// The field of each kind that holds its main value, and the second one.
constexpr const char *mainFields[] = {"EditURL",   "EditIma",     "editMP3",     "editMP4",
                                      "EditEmbed", "EditCarpeta", "editArquivos"};
// Indexed by kind, like mainFields: both need one entry for each kind, in the same order. nullptr
// means the kind has no second value; kinds 2 and 3 pair an MP3 with an Ogg file and an MP4 with
// an OGV file.
constexpr const char *secondFields[] = {nullptr, nullptr, "editOgg", "editOGV", nullptr, nullptr, nullptr};

} // namespace

TPonMAcordeonW::TPonMAcordeonW(TMAcordeonW &editor)
    : shell::ModalForm(QStringLiteral("PonMAcordeonW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = activities::MakeDialogPanel(*this,
                                                           {.bannerName = QStringLiteral("Image1"),
                                                            .background = QBrush(Qt::white),
                                                            .minimumWidth = 499},
                                                           editor.window());
    const std::vector<shell::ControlRow> rows = dialogRows();
    // The controls must exist before the chooser is set up, and the lines after it look them up by
    // name.
    shell::BuildControls(*this, rows, panel);
    common::SetUpContentChooser(*this, chooserNames);
    // A panel shows its content in place: no target to choose, no player choice.
    for (const char *name : {"DestinoIframe", "reproGrande"})
        control<QWidget>(*this, name)->hide();
    control<formkit::RadioGroup>(*this, "fClic")->setColumns(2);
    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 4, 0, 1, 2);
    shell::TranslateForms();
    shell::SetTextKey(control<QWidget>(*this, "Etiqueta"), QStringLiteral("Etiqueta"));
    connect(foot.accept, &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraAceptarClick(); }); });
    connect(foot.cancel, &QAbstractButton::clicked, this, [this] { PalabraCancelarClick(); });
}

// Chivata gets the number as given, the radio group a clamped one, so callers should pass a valid
// kind. The panel is shown last, once both controls hold the new kind.
void TPonMAcordeonW::showKind(int kind)
{
    control<QLabel>(*this, "Chivata")->setText(QString::number(kind));
    control<formkit::RadioGroup>(*this, "fClic")->setItemIndex(std::clamp(kind, 0, common::ContentKindCount - 1));
    common::ShowContentPanel(*this, chooserNames);
}

void TPonMAcordeonW::startPanel(int number)
{
    control<QLabel>(*this, "NumZona")->setText(QString::number(number));
    showKind(0);
}

// Finds the panel's data through the number in column 0 of the list, compared as text. If no data
// row carries it, the label is still filled and kind 0 is shown.
void TPonMAcordeonW::fillFromPanel(int row)
{
    const auto &list = m_editor.panels();
    const QString number = list.cell(0, row);
    control<QLabel>(*this, "NumZona")->setText(number);
    control<QLineEdit>(*this, "EditEtiqueta")->setText(list.cell(1, row));
    const auto &rows = m_editor.data();
    int kind = 0;
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.cell(NumberColumn, r) != number)
            continue;
        // An empty cell reads as 0, and clamping keeps the index inside mainFields and
        // secondFields.
        kind = std::clamp(rows.cell(KindColumn, r).toInt(), 0, common::ContentKindCount - 1);
        const QString main = rows.cell(MainColumn, r);
        // The embed code is stored encoded; the author sees it as typed.
        common::SetDialogFieldText(*this, mainFields[kind],
                  kind == int(ContentKind::Embed) ? project::DecodeReservedChars(main) : main);
        if (secondFields[kind])
            common::SetDialogFieldText(*this, secondFields[kind], rows.cell(SecondColumn, r));
        control<QSpinBox>(*this, "ancho2")->setValue(rows.cell(WidthColumn, r).toInt());
        control<QSpinBox>(*this, "alto2")->setValue(rows.cell(HeightColumn, r).toInt());
        control<QPlainTextEdit>(*this, "Alttxt1")->setPlainText(rows.cell(AltColumn, r));
    }
    showKind(kind);
}

// The checks do not stop at the first failure, so the author is told of a missing label and of
// missing content in one go. Any refusal leaves the dialog open and both tables untouched.
void TPonMAcordeonW::PalabraAceptarClick()
{
    bool refused = false;
    if (common::DialogFieldText(*this, "EditEtiqueta").isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("EEtiqueta")));
        control<QWidget>(*this, "EditEtiqueta")->setFocus();
        refused = true;
    }
    if (const QString missing = common::MissingContent(*this); !missing.isEmpty()) {
        formkit::dialogs().error(missing);
        refused = true;
    }
    const QString number = control<QLabel>(*this, "NumZona")->text();
    auto &list = m_editor.panels();
    // Row 0 is passed over. The first row that is empty or already has this number is taken: with
    // "1" and "2" in rows 1 and 2, a new panel 3 goes into row 3.
    int listRow = -1;
    for (int row = 1; row < list.rowCount() && listRow < 0; ++row)
        if (list.cell(0, row).isEmpty() || list.cell(0, row) == number)
            listRow = row;
    // The page holds 50 panels: a 51st is refused, the tables untouched.
    if (!refused && listRow < 0) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("TaboaChea")));
        refused = true;
    }
    if (refused)
        return;

    list.setCell(0, listRow, number);
    list.setCell(1, listRow, common::DialogFieldText(*this, "EditEtiqueta"));
    auto &rows = m_editor.data();
    const int kind = control<formkit::RadioGroup>(*this, "fClic")->itemIndex();
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (!rows.cell(NumberColumn, r).isEmpty() && rows.cell(NumberColumn, r) != number)
            continue;
        const QString main = common::DialogFieldText(*this, mainFields[kind]);
        rows.setCell(NumberColumn, r, number);
        rows.setCell(KindColumn, r, QString::number(kind));
        // The counterpart of the decoding in fillFromPanel: the two must change together.
        rows.setCell(MainColumn, r, kind == int(ContentKind::Embed) ? project::EncodeReservedChars(main) : main);
        // For a kind without a second value the cell keeps what it held; fillFromPanel skips it by
        // the same test.
        if (secondFields[kind])
            rows.setCell(SecondColumn, r, common::DialogFieldText(*this, secondFields[kind]));
        rows.setCell(WidthColumn, r, QString::number(control<QSpinBox>(*this, "ancho2")->value()));
        rows.setCell(HeightColumn, r, QString::number(control<QSpinBox>(*this, "alto2")->value()));
        rows.setCell(AltColumn, r, shell::JoinLines(common::DialogFieldText(*this, "Alttxt1")));
        break;
    }
    closeForm(QDialog::Accepted);
}

} // namespace pages
