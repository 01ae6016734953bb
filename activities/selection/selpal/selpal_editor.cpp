#include "selpal_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/selection/common/selection_common.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "selpal_dialog.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/one_line_text.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace selpal {

QString KindGrid(int kind)
{
    return QStringLiteral("Grupo") + QString::number(kind);
}

QList<int> NamedKinds(const formkit::Form &form)
{
    QList<int> kinds;
    for (int kind = 1; kind <= Kinds; ++kind)
        if (auto *grid = form.find<formkit::StringGrid>(KindGrid(kind)))
            if (!grid->cell(0, 0).isEmpty())
                kinds << kind;
    return kinds;
}

QList<std::pair<QString, int>> ListedWords(const formkit::Form &form)
{
    QList<std::pair<QString, int>> words;
    for (const int kind : NamedKinds(form)) {
        auto *grid = form.find<formkit::StringGrid>(KindGrid(kind));
        for (int row = 1; row < grid->rowCount(); ++row)
            if (!grid->cell(0, row).isEmpty())
                words.append({grid->cell(0, row), kind});
    }
    return words;
}

} // namespace selpal

namespace {

using enum shell::ControlFlag;
using shell::cell;

const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";
const char *const DefaultFont = "Verdana, Geneva, sans-serif";

// clang-format off
const shell::ControlRow contentRows[] = {
    {"Frase", Kind::Memo, "", "", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0, 1, 3), "Frase"},
    {"FraseCopia", Kind::Memo, "", "", Hidden | ReadOnly, 0, {}, cell(0, 3)},
    {"Grupo1", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(1, 0), "SelPalGrupo1"},
    {"PalabraBorrar", Kind::SpeedButton, "", "✖", NoFlag, 0, {}, cell(2, 0, 1, 1, Qt::AlignRight)},
    {"Grupo2", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(1, 1), "SelPalGrupo2"},
    {"PalabraBorrar1", Kind::SpeedButton, "", "✖", NoFlag, 0, {}, cell(2, 1, 1, 1, Qt::AlignRight)},
    {"Grupo3", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(1, 2), "SelPalGrupo3"},
    {"PalabraBorrar2", Kind::SpeedButton, "", "✖", NoFlag, 0, {}, cell(2, 2, 1, 1, Qt::AlignRight)},
    {"M1Color", Kind::Edit, "", "#FF8000", Hidden, 0, {}, cell(1, 3)},
    {"M2Color", Kind::Edit, "", "#91962F", Hidden, 0, {}, cell(1, 3)},
    {"M3Color", Kind::Edit, "", "#F4EF13", Hidden, 0, {}, cell(1, 3)},
    {"S1Color", Kind::Edit, "", "#000000", Hidden, 0, {}, cell(1, 3)},
    {"S2Color", Kind::Edit, "", "#000000", Hidden, 0, {}, cell(1, 3)},
    {"S3Color", Kind::Edit, "", "#000000", Hidden, 0, {}, cell(1, 3)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(3, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {-99999, 99999}, cell(1, 1)},

    {"GroupLook", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 1, 1, 2)},
    {"FonteActividade", Kind::Edit, "GroupLook", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupLook", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "GroupLook", "", NoFlag, 18, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"anchoDef", Kind::SpinEdit, "GroupLook", "", NoFlag, 500, {50, 2000, 5}, cell(2, 1), "Ancho"},
    {"borderSele", Kind::ComboBox, "GroupLook", BorderStyles, NoFlag, 2, {}, cell(3, 1), "Seleccion"},
    {"@shadow", Kind::Panel, "GroupLook", "", Nested, 0, {}, cell(4, 1, 1, 3)},
    {"sombra0", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, shell::inRow(1)},
    {"@corners", Kind::Panel, "GroupLook", "", Nested, 0, {}, cell(5, 1, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},
};
// clang-format on

} // namespace

TASelPalW::TASelPalW(QWidget *parent)
    : formkit::Form(QStringLiteral("ASelPalW"), parent)
{
    BuildActivityControls(*this, selection::SelectWordsControls());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

void TASelPalW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("SelPalContent"));
    new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);

    m_sentence = shell::ControlNamed<QPlainTextEdit>(*this, "Frase");
    QFont font = m_sentence->font();
    font.setPixelSize(16);
    m_sentence->setFont(font);
    m_sentence->setMinimumSize(616, 153);
    m_sentence->viewport()->installEventFilter(this);
    const char *const deleteButtons[selpal::Kinds] = {"PalabraBorrar", "PalabraBorrar1",
                                                      "PalabraBorrar2"};
    for (int kind = 1; kind <= selpal::Kinds; ++kind) {
        auto *grid = shell::ControlNamed<formkit::StringGrid>(
            *this, selpal::KindGrid(kind).toLatin1().constData());
        m_kinds[kind - 1] = grid;
        const int widths[] = {166};
        SetUpItemGrid(grid, selpal::KindRows, widths);
        grid->setMinimumSize(170, 18 * selpal::KindRows + 4);
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, deleteButtons[kind - 1]),
                          QStringLiteral("EliminarC1"));
        onClick(shell::ControlNamed<QAbstractButton>(*this, deleteButtons[kind - 1]),
                [this, kind] { deleteWord(kind); });
    }
}

bool TASelPalW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sentence->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        formkit::guarded([this] { FraseDblClick(); });
        return true;
    }
    return formkit::Form::eventFilter(watched, event);
}

void TASelPalW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TASelPalW::FormShow()
{
    ShowActivityEditor(*this, selection::SelectWordsControls());
    ShowSentence();
}

void TASelPalW::ShowSentence()
{
    const QString oneLine = find<QPlainTextEdit>(QStringLiteral("FraseCopia"))->toPlainText();
    if (!oneLine.isEmpty())
        m_sentence->setPlainText(shell::OneLineToLines(oneLine));
}

void TASelPalW::FraseDblClick()
{
    {
        TPonSelPalW dialog(*this);
        dialog.Fill();
        dialog.runModal();
    }
    for (formkit::StringGrid *grid : m_kinds)
        shell::CompactGridFromColumn(*grid, 0);
    const QString text = m_sentence->toPlainText();
    if (!text.isEmpty())
        find<QPlainTextEdit>(QStringLiteral("FraseCopia"))
            ->setPlainText(shell::LinesToOneLine(text));
    m_kinds[0]->setFocus();
}

void TASelPalW::deleteWord(int kind)
{
    formkit::StringGrid &grid = *Grupo(kind);
    const int row = grid.currentRow();
    if (row >= 1) {
        for (int i = row; i < selpal::WordsPerKind; ++i)
            grid.setCell(0, i, grid.cell(0, i + 1));
        grid.setCell(0, selpal::WordsPerKind, QString());
    }
}

} // namespace activities
