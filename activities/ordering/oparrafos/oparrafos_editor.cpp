/*
 * Cuts the texts into pieces and builds the editor window in which they are kept. The text of the
 * three memos is the only state: the text dialog writes it, the clear buttons empty it, and the
 * page writers read it back through PlayedPieces and PlayedTextCount. A click or key on a memo
 * reaches eventFilter, which opens the dialog for the number stored on that memo. The constructor
 * has to build the shared controls first, because the content table then places some of them by
 * name.
 */
#include "oparrafos_editor.h"

#include "activities/common/activity_controls.h"
#include "formkit/component_values.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "oparrafos_dialog.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace oparrafos {

QString TextMemoName(int text)
{
    return QStringLiteral("Texto%1").arg(text);
}

// A piece is stored only when its "|" is met, so an unclosed tail is dropped: "a||b|c" gives "a",
// "" and "b". Empty pieces are kept here, and PlayedPieces is what leaves them out.
QStringList PiecesOf(const QString &text)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        if (c == Separator) {
            pieces << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    return pieces;
}

// Moves two indexes inwards and copies what lies between them. For " \n ab " from stops at 3 and
// to at 5, so mid(3, 2) gives "ab". QString::trimmed would differ: it also takes off the no-break
// space (code 160), which stays here.
QString TrimmedPiece(const QString &piece)
{
    qsizetype from = 0;
    qsizetype to = piece.size();
    while (from < to && piece[from].unicode() <= ' ')
        ++from;
    // In a piece of blanks alone, from has already reached to, so this loop does not run and the
    // result is empty.
    while (to > from && piece[to - 1].unicode() <= ' ')
        --to;
    return piece.mid(from, to - from);
}

// The text " a | |b|" plays as "a" and "b". The order of the pieces is kept, as it is the right
// answer of the exercise.
QStringList PlayedPieces(const QString &text)
{
    QStringList played;
    for (const QString &piece : PiecesOf(text))
        if (const QString trimmed = TrimmedPiece(piece); !trimmed.isEmpty())
            played << trimmed;
    return played;
}

// A form without that memo gives an empty list, the same as an empty text, so callers need no
// check of their own.
QStringList PlayedPieces(const formkit::Form &form, int text)
{
    const auto *memo = form.find<QPlainTextEdit>(TextMemoName(text));
    return memo ? PlayedPieces(memo->toPlainText()) : QStringList();
}

// Counts texts, not pieces, and the filled ones need not be neighbours: with Texto1 and Texto3
// filled and Texto2 empty the result is 2.
int PlayedTextCount(const formkit::Form &form)
{
    int count = 0;
    for (int text = 1; text <= TextCount; ++text)
        if (!PlayedPieces(form, text).isEmpty())
            ++count;
    return count;
}

} // namespace oparrafos

namespace {

using enum shell::ControlFlag;
using shell::cell;

// Name of the dynamic property that carries the text number (1 to 3). buildContent sets it and
// eventFilter reads it, so a watched widget without it is left to the base class.
const char *const Property = "oparrafosText";

// The editor's own controls in the order they are registered; the style, font
// and alignment buttons and the shadow check box are shared controls it moves
// into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    // The three texts side by side, each with its clear button.
    {"@texts", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 0, 1, 2), "ParrafosTextos"},
    {"Panel3", Kind::Panel, "@texts", "", NoFlag, 0, {}, cell(0, 0)},
    {"Texto1", Kind::Memo, "Panel3", "", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0), "ParrafosEditar"},
    {"PalabraBorrar3", Kind::SpeedButton, "Panel3", "✖", NoFlag, 0, {}, cell(0, 1, 1, 1, Qt::AlignTop)},
    {"Panel4", Kind::Panel, "@texts", "", NoFlag, 0, {}, cell(0, 1)},
    {"Texto2", Kind::Memo, "Panel4", "", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0), "ParrafosEditar"},
    {"PalabraBorrar2", Kind::SpeedButton, "Panel4", "✖", NoFlag, 0, {}, cell(0, 1, 1, 1, Qt::AlignTop)},
    {"Panel6", Kind::Panel, "@texts", "", NoFlag, 0, {}, cell(0, 2)},
    {"Texto3", Kind::Memo, "Panel6", "", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0), "ParrafosEditar"},
    {"PalabraBorrar1", Kind::SpeedButton, "Panel6", "✖", NoFlag, 0, {}, cell(0, 1, 1, 1, Qt::AlignTop)},

    // The activity area and the pieces on the page.
    {"@page", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 0, 2, 1), "ParrafosPaxina"},
    {"anchoAct", Kind::SpinEdit, "@page", "", NoFlag, 600, {200, 2000}, cell(0, 1), "Ancho"},
    {"altoAct", Kind::SpinEdit, "@page", "", NoFlag, 400, {100, 2000}, cell(1, 1), "alto"},
    {"anchoIma", Kind::SpinEdit, "@page", "", NoFlag, 500, {50, 1000, 10}, cell(2, 1), "ParrafosAnchoPeza"},
    {"tamaTexto", Kind::SpinEdit, "@page", "", NoFlag, 12, {4, 2000}, cell(3, 1), "TamaLetra"},
    {"FonteActividade", Kind::Edit, "@page", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(4, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "@page", "", Shared, 0, {}, cell(4, 4)},
    {"@alignment", Kind::Panel, "@page", "", Nested, 0, {}, cell(5, 1, 1, 4)},
    {"aliActXus", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, shell::inRow()},
    {"aliActLeft", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, shell::inRow()},
    {"aliActCenter", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, shell::inRow()},
    {"aliActRight", Kind::SpeedButton, "@alignment", "", Shared, 0, {}, shell::inRow(1)},
    {"centraTabla", Kind::CheckBox, "@page", "", NoFlag, 0, {}, cell(6, 0, 1, 5)},

    // How the pieces and panels look.
    {"GroupBox1", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(1, 1)},
    {"@style", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(0, 0)},
    {"esquinaRecta", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaRecta2", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow(1)},
    {"SombraIma", Kind::CheckBox, "GroupBox1", "", Shared, 0, {}, cell(1, 0)},

    // Points for each text put in order, and taken for each wrong check.
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 1000}, cell(1, 1)},
};
// clang-format on

} // namespace

// buildContent comes after BuildActivityControls because the rows marked Shared stand for controls
// that already exist. The tab is chosen last, and only when both the tab control and its page are
// found.
TAOParrafosW::TAOParrafosW(QWidget *parent)
    : formkit::Form(QStringLiteral("AOParrafosW"), parent)
{
    BuildActivityControls(*this, oparrafos::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

// buildContent and clearText use the result directly, so contentRows must keep a memo row for each
// name that TextMemoName gives for 1 to TextCount.
QPlainTextEdit *TAOParrafosW::texto(int text) const
{
    return find<QPlainTextEdit>(oparrafos::TextMemoName(text));
}

void TAOParrafosW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("OParrafosContent"));
    auto *contentGrid = new QGridLayout(content);
    // Everything below looks controls up by name, so the table has to be built before it.
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // The empty row below the groups takes the spare height, which keeps the groups together at
    // the top. The row count must be read after the groups are placed: they fill rows 0 to 2, so
    // the stretch goes to row 3.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "GroupBox1"), QStringLiteral("Aspecto"));
    for (int text = 1; text <= oparrafos::TextCount; ++text) {
        QPlainTextEdit *memo = texto(text);
        // The dialog writes the texts, so nothing typed here can go astray.
        memo->setReadOnly(true);
        memo->setMinimumSize(180, 160);
        memo->setProperty(formkit::KeepsLineBreaks, true);
        // Qt delivers mouse events of a QPlainTextEdit to its viewport and key events to the memo
        // itself. Both therefore need the number and the filter; with only one of them, either the
        // click or the keyboard would stop opening the dialog.
        memo->setProperty(Property, text);
        memo->viewport()->setProperty(Property, text);
        memo->viewport()->installEventFilter(this);
        memo->installEventFilter(this);
    }
    for (const char *clear : {"PalabraBorrar1", "PalabraBorrar2", "PalabraBorrar3"})
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, clear),
                          QStringLiteral("BaleirarCampo"));
    const std::pair<const char *, void (TAOParrafosW::*)()> clears[] = {
        {"PalabraBorrar1", &TAOParrafosW::PalabraBorrar1Click},
        {"PalabraBorrar2", &TAOParrafosW::PalabraBorrar2Click},
        {"PalabraBorrar3", &TAOParrafosW::PalabraBorrar3Click},
    };
    for (const auto &[name, handler] : clears)
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), handler);

    // The editor's own settings, like the shared ones, make the project
    // unsaved when the author changes them.
}

// The release of any mouse button opens the dialog, while the press still goes on to the memo.
// Keys other than the three tested go on to the base class, so Tab can still move the focus.
bool TAOParrafosW::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant text = watched->property(Property);
    if (text.isValid()) {
        bool opens = event->type() == QEvent::MouseButtonRelease;
        // The keyboard reaches the dialog too.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Qt reports the main Return key and the keypad Enter as different keys, so both are
            // tested.
            opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        }
        if (opens) {
            formkit::guarded([this, text] { OpenTextDialog(text.toInt()); });
            // The event ends here, so the memo does not handle the same release or key once the
            // dialog has closed.
            return true;
        }
    }
    return formkit::Form::eventFilter(watched, event);
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Skipping them keeps FormShow to the times the program itself shows the form.
void TAOParrafosW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TAOParrafosW::FormShow()
{
    // The start caption is left as the author or the project set it.
    ShowActivityEditor(*this, oparrafos::ControlOptions());
}

// A number outside 1 to 3 is ignored. The memos are filled before the dialog runs, and nothing is
// read back afterwards, since the dialog holds a reference to this editor and writes an accepted
// text itself.
void TAOParrafosW::OpenTextDialog(int text)
{
    if (text < 1 || text > oparrafos::TextCount)
        return;
    TTextosParraW dialog(*this);
    dialog.loadText(text);
    dialog.runModal();
}

// Read-only stops the user's typing but not calls from code, so clear() works on these memos. The
// emptied text has no pieces left and no longer counts in PlayedTextCount.
void TAOParrafosW::clearText(int text)
{
    texto(text)->clear();
}

// contentRows puts this button in Panel6 beside Texto3. The text number is 4 less the button
// number, so moving a button to another panel means changing its handler too.
void TAOParrafosW::PalabraBorrar1Click()
{
    clearText(3);
}

void TAOParrafosW::PalabraBorrar2Click()
{
    clearText(2);
}

void TAOParrafosW::PalabraBorrar3Click()
{
    clearText(1);
}

} // namespace activities

namespace activities::oparrafos {

// The options are built on the first call and live until the program ends, so the reference stays
// valid. The constructor and FormShow both ask here and so work from the same set.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "OPARRAFOS",
        .titleLabel = "LabelParrafos",
        .descriptionLabel = "DescribeParrafos",
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
        .buttonGroups = {{{QStringLiteral("aliActXus"), QStringLiteral("aliActLeft"),
                           QStringLiteral("aliActCenter"), QStringLiteral("aliActRight")},
                          QStringLiteral("aliActCenter")}},
    };
    return options;
}

} // namespace activities::oparrafos
