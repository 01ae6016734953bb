/*
 * Builds the dictation's editing form and answers the clicks on it. The constructor adds the
 * shared activity controls, then those of the table contentRows, and fills the grid's headings;
 * each showing by the program sets texts and headings again through FormShow. The author's data
 * stays in the named controls, above all in the grid tablaDatos, which a double click edits
 * through the dialog. The page writers and the project writer later read the same controls by
 * name, so a name changed in the table must change there too.
 */
#include "ditado_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/item_grid.h"
#include "activities/common/sound_button.h"
#include "ditado_dialog.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace ditado {

// Row 0 is refused because its headings "mp3" and "ogg" would pass for recordings. The sentence
// text plays no part: a row with just an Ogg path counts, a row with a sentence but no recording
// does not. A form without the grid gives false.
bool IsSentenceRow(const formkit::Form &form, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("tablaDatos"));
    return grid && row >= 1 && row <= LastRow &&
           (!grid->cell(ColMp3, row).isEmpty() || !grid->cell(ColOgg, row).isEmpty());
}

// The result holds grid row numbers, not places in the dictation. With recordings in rows 1 and 3
// it is {1, 3}, and callers that number sentences use the index in this list, so row 3 becomes
// sentence 2.
QList<int> SentenceRows(const formkit::Form &form)
{
    QList<int> rows;
    for (int row = 1; row <= LastRow; ++row)
        if (IsSentenceRow(form, row))
            rows << row;
    return rows;
}

} // namespace ditado

namespace {

using enum shell::ControlFlag;
using shell::cell;

// The red part sits in the lowest byte, the reverse of a web colour, where 0000FF would be blue.
constexpr int Red = 0x0000FF;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"Label4", Kind::Label, "", "\u2780", NoFlag, 0, {}, cell(0, 0)},
    {"LabelAreaT", Kind::Label, "", "Frases", NoFlag, 0, {}, cell(0, 1)},
    {"tablaDatos", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},
    {"PalabraBorrar1", Kind::SpeedButton, "", "\u2716", NoFlag, 0, {}, cell(1, 3)},

    // The play button.
    {"GroupBoton", Kind::GroupBox, "", "Bot\u00f3n", NoFlag, 0, {}, cell(2, 0)},
    {"haiBotonSon", Kind::CheckBox, "GroupBoton", "", NoFlag, 0, {}, cell(0, 0, 1, 4)},
    {"Label3", Kind::Label, "GroupBoton", "Sons", Disabled, 0, {}, cell(1, 0)},
    {"botonSonsArquivo", Kind::Edit, "GroupBoton", "", ReadOnly | Disabled, 0, {}, cell(1, 1)},
    {"Alter1Escolle", Kind::SpeedButton, "GroupBoton", "\u2026", Disabled, 0, {}, cell(1, 2)},
    {"PalabraBorrar4", Kind::SpeedButton, "GroupBoton", "\u2716", Disabled, 0, {}, cell(1, 3)},
    {"botonSonsAncho", Kind::SpinEdit, "GroupBoton", "", Disabled, 16, {5, 50},
     cell(2, 1), "Tamano"},
    {"Label2", Kind::Label, "GroupBoton", "X", Disabled, 0, {}, cell(2, 2)},
    {"botonSonsAlto", Kind::SpinEdit, "GroupBoton", "", Disabled | CaptionAsHint, 16, {5, 50},
     cell(2, 3), "alto"},
    {"imageBotonSons", Kind::Image, "GroupBoton", "", Disabled, 0, {}, cell(3, 1)},

    // Points.
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    // The text and the answer box.
    {"LabelGeo1", Kind::GroupBox, "", "Texto", NoFlag, 0, {}, cell(3, 0, 1, 2)},
    {"FonteActividade", Kind::Edit, "LabelGeo1", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "LabelGeo1", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "LabelGeo1", "", NoFlag, 12, {4, 2000}, cell(1, 1),
     "TamaLetra"},
    {"anchoAct", Kind::SpinEdit, "LabelGeo1", "", NoFlag, 500, {100, 2000, 10}, cell(2, 1),
     "Ancho"},
    {"borderSele", Kind::ComboBox, "LabelGeo1", "dashed|dotted|double|groove|none|ridge|solid",
     NoFlag, 2, {}, cell(3, 1), "haiBorde"},
    {"@shadow", Kind::Panel, "LabelGeo1", "", Nested, 0, {}, cell(3, 2, 1, 3)},
    {"sombra0", Kind::SpeedButton, "@shadow", "\u25a1", Flat, 0, {}, shell::inRow()},
    {"sombraIn", Kind::SpeedButton, "@shadow", "\u25a3", NoFlag, 0, {}, shell::inRow()},
    {"sombraOut", Kind::SpeedButton, "@shadow", "\u274f", Flat, 0, {}, shell::inRow(1)},
    {"GroupBox1", Kind::GroupBox, "LabelGeo1", "", NoFlag, 0, {}, cell(4, 1, 1, 2)},
    {"esquinaRecta", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 0)},
    {"esquinaCurva", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 1)},
    {"MayusMin", Kind::CheckBox, "LabelGeo1", "", NoFlag, 0, {}, cell(5, 1, 1, 4)},
    {"AmosaFallos", Kind::CheckBox, "LabelGeo1", "", NoFlag, 0, {}, cell(6, 1, 1, 2)},
    {"corFallos", Kind::ColorButton, "LabelGeo1", "", CaptionAsHint, Red, {}, cell(6, 3),
     "CorLetra"},
};
// clang-format on

const int columnWidths[ditado::GridColumns] = {56, 56, 223, 155, 155, 148, 149};

// The buttons of which chooseButton keeps one raised. The stylesheet writer asks about sombraIn
// and sombraOut by name; sombra0 stands for no shadow and needs no test there.
const QStringList ShadowButtons = {QStringLiteral("sombra0"), QStringLiteral("sombraIn"),
                                   QStringLiteral("sombraOut")};

} // namespace

// The order matters: buildContent sets m_grid, which writeHeadings uses without a null test, and
// creates the controls that haiBotonSonClick looks up.
TADitadosW::TADitadosW(QWidget *parent)
    : formkit::Form(QStringLiteral("ADitadosW"), parent)
{
    BuildActivityControls(*this, ditado::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The headings hold text from the start, so that emptied rows never move into them.
    writeHeadings();
    // The table gives the play button's controls fixed starting flags; this call brings them in
    // line with the check box before the form is first shown.
    haiBotonSonClick();
    ShowSoundButtonIcon(*this);
}

// Creates the controls of contentRows and the hidden edits, then sets m_grid and connects the
// handlers. The handlers use m_grid unchecked, so it has to be set before any of them can run.
void TADitadosW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("DitadoContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);
    // The sentences' sound edits of older projects, read only when one is opened.
    for (const char *prefix : {"Edit", "Dmp", "Dogg"}) {
        // Makes thirty hidden edits: Edit1 to Edit10, Dmp1 to Dmp10 and Dogg1 to Dogg10. The
        // opening steps of the activity type find the last two sets by name and move them into the
        // grid, Dmp3 into column 0 of row 3 and Dogg3 into column 1 of row 3, so the names must
        // stay as they are.
        for (int k = 1; k <= 10; ++k) {
            auto *old = add<QLineEdit>(QString::fromLatin1(prefix) + QString::number(k), Kind::Edit,
                                       content);
            old->hide();
        }
    }

    m_grid = shell::ControlNamed<formkit::StringGrid>(*this, "tablaDatos");
    SetUpItemGrid(m_grid, ditado::GridRows, columnWidths);
    m_grid->setMinimumHeight(18 * 8);
    m_grid->setMinimumWidth(600);

    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "GroupBox1"),
                      QStringLiteral("esquinaCurva"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "LabelAreaT"), QStringLiteral("Frases"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "PalabraBorrar1"),
                      QStringLiteral("EliminarC1"));

    // Ties a button of the table to a handler without arguments. The shadow buttons below need
    // their own name passed on and are connected by lambda instead.
    auto bind = [this](const char *name, void (TADitadosW::*handler)()) {
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), handler);
    };
    bind("PalabraBorrar1", &TADitadosW::PalabraBorrar1Click);
    bind("haiBotonSon", &TADitadosW::haiBotonSonClick);
    bind("Alter1Escolle", &TADitadosW::Alter1EscolleClick);
    bind("PalabraBorrar4", &TADitadosW::PalabraBorrar4Click);
    // The lambda copies the name, as it runs on a click, long after the loop variable is gone.
    for (const QString &name : ShadowButtons)
        connect(shell::ControlNamed<QAbstractButton>(*this, name.toLatin1().constData()),
                &QAbstractButton::clicked, this,
                [this, name] { chooseButton(name, ShadowButtons); });
    OnRowDoubleClick(m_grid, [this] { tablaDatosDblClick(); });
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. They are passed over, so FormShow runs when the program itself shows the form.
void TADitadosW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TADitadosW::FormShow()
{
    ShowActivityEditor(*this, ditado::ControlOptions());
    if (auto *label = find<QLabel>(QStringLiteral("Label3")))
        shell::SetTextKey(label, QStringLiteral("Sons"));
    if (auto *group = find<QGroupBox>(QStringLiteral("GroupBoton")))
        shell::SetTextKey(group, QStringLiteral("boton"));
    if (auto *mistakes = find<QCheckBox>(QStringLiteral("AmosaFallos")))
        shell::SetTextKey(mistakes, QStringLiteral("DitadoAmosaFallos"));
    // Row 0 consists of ordinary cells, so the headings are written again in case its contents
    // changed since construction.
    writeHeadings();
}

// The sentence column and the four variants get numbered headings: k = 0 gives column 2 the number
// 1, k = 4 gives column 6 the number 5. Each is handed over as a function that looks up the word
// when called, and it copies k because the loop has ended by any later call.
void TADitadosW::writeHeadings()
{
    m_grid->setCell(ditado::ColMp3, 0, QStringLiteral("mp3"));
    m_grid->setCell(ditado::ColOgg, 0, QStringLiteral("ogg"));
    for (int k = 0; k <= ditado::Variants; ++k)
        shell::SetComposedHeading(*m_grid, ditado::ColSentence + k, [k] {
            return shell::UiText(QStringLiteral("Correcto")) + QLatin1Char(' ') + QString::number(k + 1);
        });
}

void TADitadosW::tablaDatosDblClick()
{
    // Creating the dialog applies the interface texts to every form again,
    // which resets the combo boxes' items: their choices are kept around it.
    QList<std::pair<QComboBox *, int>> combos;
    // The index is remembered rather than the shown text, since the texts are what gets replaced.
    for (const formkit::Component &component : components())
        if (auto *combo = component.as<QComboBox>())
            combos << std::pair{combo, combo->currentIndex()};
    {
        // The inner block destroys the dialog before the choices are put back, so nothing the
        // dialog does to the combo boxes can come after the restoring.
        TPonDitadosW dialog(*this);
        dialog.open(m_grid->currentRow());
        dialog.runModal();
    }
    // An index beyond a list that has become shorter is skipped. An index of -1 passes the test
    // and restores the state of no choice.
    for (const auto &[combo, index] : combos)
        if (index < combo->count())
            combo->setCurrentIndex(index);
}

// Empties the current row and closes the gap, so the sentences below it may change their row
// numbers.
void TADitadosW::PalabraBorrar1Click()
{
    const int row = m_grid->currentRow();
    // The heading row must never be cleared: its text is what keeps sentence rows from moving up
    // into it.
    if (row < 1 || row > ditado::LastRow)
        return;
    // Recordings, sentence and variants go together; a recording path left behind would keep the
    // row in use.
    for (int column = 0; column < ditado::GridColumns; ++column)
        m_grid->setCell(column, row, QString());
    shell::CompactGridRows(*m_grid);
}

// Runs from the constructor, on a click and after a project is opened. The check box is not in the
// list, so it stays usable to switch the controls on again.
void TADitadosW::haiBotonSonClick()
{
    const bool chosen = pagekit::FieldChecked(*this, QStringLiteral("haiBotonSon"));
    for (const char *name : {"Label3", "Alter1Escolle", "botonSonsArquivo", "PalabraBorrar4",
                             "imageBotonSons", "botonSonsAncho", "Label2", "botonSonsAlto"})
        if (auto *control = find<QWidget>(QString::fromLatin1(name)))
            control->setEnabled(chosen);
}

void TADitadosW::Alter1EscolleClick()
{
    PickSoundButtonPicture(*this, QStringLiteral("AbreJPG"));
}

void TADitadosW::PalabraBorrar4Click()
{
    ClearSoundButtonPicture(*this);
}

// The choice is held in the buttons' flat property alone: the chosen one is raised, the others of
// the group are flat. A name outside the group would leave them all flat.
void TADitadosW::chooseButton(const QString &chosen, const QStringList &group)
{
    for (const QString &name : group)
        if (auto *button = find<formkit::SpeedButton>(name))
            button->setFlat(name != chosen);
}

} // namespace activities

namespace activities::ditado {

// Built once, at the first call, and kept until the program ends, so the reference stays valid.
// The constructor and FormShow pass the same options, which keeps building and showing in
// agreement.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "DITADO",
        .titleLabel = "AutoDi",
        .descriptionLabel = "DescribeDictados",
    };
    return options;
}

} // namespace activities::ditado
