/*
 * Builds and runs the editor form for an activity whose questions offer a choice of answer cards.
 * Three grids hold the state: the cards, the questions, and a hidden link grid that joins a
 * question number to a card number with flags for what is offered and what is right. Links refer
 * to rows by the text of their number cells, so code that empties, deletes or moves a row has to
 * update the links in the same step. Double clicks open the card and question dialogs, which are
 * filled from these grids.
 */
#include "selima_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/item_grid.h"
#include "activities/common/sound_button.h"
#include "activities/selection/common/selection_common.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "selima_answer_dialog.h"
#include "selima_question_dialog.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace selima {

// Both ends of the range are included. The test is for an empty string, so a cell holding just
// blanks counts as filled.
bool AnyCell(const formkit::StringGrid &grid, int row, int first, int last)
{
    for (int column = first; column <= last; ++column)
        if (!grid.cell(column, row).isEmpty())
            return true;
    return false;
}

// The range takes in word, picture, mp3 and ogg but stops before the alternative text, which does
// not make a card used by itself.
bool AnswerUsed(const formkit::StringGrid &answers, int row)
{
    return AnyCell(answers, row, AnsText, AnsOgg);
}

// Starts at row 1 because row 0 holds the headings, which would otherwise count as an answer.
bool AnyAnswerUsed(const formkit::StringGrid &answers)
{
    for (int row = 1; row <= AnswerSlots; ++row)
        if (AnswerUsed(answers, row))
            return true;
    return false;
}

// Gives "1 - 3 - " for 1 and 3, and an empty string for no numbers. withoutEntry depends on this
// shape: a number, a blank and a dash, with a blank between entries.
QString NumberList(const QList<int> &numbers)
{
    QString list;
    for (const int k : numbers)
        list += QString::number(k) + QStringLiteral(" - ");
    return list;
}

} // namespace selima

using namespace selima;

namespace {

using enum shell::ControlFlag;
using shell::cell;

const char *const DefaultFont = "Verdana, Geneva, sans-serif";
// Counted from 0, entry 0 is dashed and entry 6 is solid, the numbers in the rows of borderNormal
// and borderSele. Reordering the list changes what those numbers select.
const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";
constexpr int White = 0xFFFFFF;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"datos", Kind::StringGrid, "", "", Hidden | Free, 0, {}, shell::at(-4000, -4000, 10, 10)},

    {"@cards", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 0, 1, 2)},
    {"Label4", Kind::Label, "@cards", "\u2780", NoFlag, 0, {}, cell(0, 0)},
    {"OrdenaC", Kind::Label, "@cards", "", NoFlag, 0, {}, cell(0, 1)},
    {"PanelPalabras", Kind::StringGrid, "@cards", "", NoFlag, 0, {}, cell(1, 0, 1, 2)},
    {"PalabraBorrar1", Kind::SpeedButton, "@cards", "\u2716", NoFlag, 0, {}, cell(2, 0)},
    {"ImaMostra", Kind::Image, "@cards", "", Hidden, 0, {}, cell(1, 2)},

    {"@questions", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 0, 1, 2)},
    {"Label7", Kind::Label, "@questions", "\u2781", NoFlag, 0, {}, cell(0, 0)},
    {"LabelGeo1", Kind::Label, "@questions", "", NoFlag, 0, {}, cell(0, 1)},
    {"Preguntas", Kind::StringGrid, "@questions", "", Hidden, 0, {}, cell(1, 0, 1, 4)},
    {"@questionButtons", Kind::Panel, "@questions", "", Nested, 0, {}, cell(2, 0, 1, 4)},
    {"PalabraBorrar", Kind::SpeedButton, "@questionButtons", "\u2716", Hidden, 0, {}, shell::inRow()},
    {"arriba", Kind::SpeedButton, "@questionButtons", "\u25b2", Hidden, 0, {}, shell::inRow()},
    {"abaixo", Kind::SpeedButton, "@questionButtons", "\u25bc", Hidden, 0, {}, shell::inRow(1)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {-99999, 99999}, cell(1, 1)},

    {"GroupBox3", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(3, 0)},
    {"TamaImaxes", Kind::Label, "GroupBox3", "", NoFlag, 0, {}, cell(0, 0)},
    {"anchoIma", Kind::SpinEdit, "GroupBox3", "", NoFlag, 150, {10, 1000, 10}, cell(0, 1)},
    {"altoIma", Kind::SpinEdit, "GroupBox3", "", CaptionAsHint, 100, {10, 1000, 10}, cell(0, 2), "alto"},
    {"FonteActividade", Kind::Edit, "GroupBox3", DefaultFont, ReadOnly, 0, {}, cell(1, 1, 1, 2), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupBox3", "", Shared, 0, {}, cell(1, 3)},
    {"tamaTexto", Kind::SpinEdit, "GroupBox3", "", NoFlag, 10, {4, 2000}, cell(2, 1), "TamaLetra"},
    {"borderNormal", Kind::ComboBox, "GroupBox3", BorderStyles, NoFlag, 0, {}, cell(3, 1), "haiBorde"},
    {"borderSele", Kind::ComboBox, "GroupBox3", BorderStyles, CaptionAsHint, 6, {}, cell(3, 2), "Seleccion"},
    {"Transparencia", Kind::SpinEdit, "GroupBox3", "", NoFlag, 6, {0, 10}, cell(4, 1), "Opacidade"},
    {"SombraIma", Kind::CheckBox, "GroupBox3", "", Shared, 0, {}, cell(4, 2)},

    {"Tamano", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(4, 0)},
    {"anchoAct", Kind::SpinEdit, "Tamano", "", NoFlag, 600, {200, 2000}, cell(0, 1), "Ancho"},

    {"GroupBox1", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(5, 0)},
    {"esquinaRecta", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 0)},
    {"esquinaCurva", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 1)},

    {"aleatorio", Kind::RadioGroup, "", "Orde|Aleatoria|Orde da grella", NoFlag, 0, {}, cell(6, 0)},

    {"LabelPregunta", Kind::GroupBox, "", "LabelPregunta", NoFlag, 0, {}, cell(2, 1, 5, 1)},
    {"FontePregunta", Kind::Edit, "LabelPregunta", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton26", Kind::SpeedButton, "LabelPregunta", "", Shared, 0, {}, cell(0, 4)},
    {"tamaPregunta", Kind::SpinEdit, "LabelPregunta", "", NoFlag, 12, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"TamaImaxes1", Kind::Label, "LabelPregunta", "", NoFlag, 0, {}, cell(2, 0)},
    {"anchoPregunta", Kind::SpinEdit, "LabelPregunta", "", NoFlag, 150, {50, 1000, 10}, cell(2, 1)},
    {"altoPregunta", Kind::SpinEdit, "LabelPregunta", "", CaptionAsHint, 100, {50, 1000, 10}, cell(2, 2), "alto"},
    {"Label3", Kind::Label, "LabelPregunta", "", NoFlag, 0, {}, cell(3, 0)},
    {"botonSonsArquivo", Kind::Edit, "LabelPregunta", "", ReadOnly, 0, {}, cell(3, 1, 1, 2)},
    {"Alter1Escolle", Kind::SpeedButton, "LabelPregunta", "\u2026", NoFlag, 0, {}, cell(3, 3)},
    {"PalabraBorrar4", Kind::SpeedButton, "LabelPregunta", "\u2716", NoFlag, 0, {}, cell(3, 4)},
    {"botonSonsAncho", Kind::SpinEdit, "LabelPregunta", "", NoFlag, 16, {5, 50}, cell(4, 1), "Tamano"},
    {"botonSonsAlto", Kind::SpinEdit, "LabelPregunta", "", CaptionAsHint, 16, {5, 50}, cell(4, 2), "alto"},
    {"imageBotonSons", Kind::Image, "LabelPregunta", "", NoFlag, 0, {}, cell(4, 3, 1, 2)},
    {"PaquetePe2", Kind::Label, "LabelPregunta", "\U0001F6C8", NoFlag, 0, {}, cell(5, 0)},
    {"FonteInfo", Kind::Edit, "LabelPregunta", DefaultFont, ReadOnly, 0, {}, cell(5, 1, 1, 3)},
    {"SpeedButton24", Kind::SpeedButton, "LabelPregunta", "", Shared, 0, {}, cell(5, 4)},
    {"tamaFonteInfo", Kind::SpinEdit, "LabelPregunta", "", NoFlag, 12, {4, 2000}, cell(6, 1), "TamaLetra"},
    {"FonteInfoCor", Kind::ColorButton, "LabelPregunta", "", CaptionAsHint, White, {}, cell(6, 2), "CorLetra"},
    {"FondoInfoCor", Kind::ColorButton, "LabelPregunta", "", CaptionAsHint, 0, {}, cell(6, 3), "Fondo"},
    {"TransparenciaInfo", Kind::SpinEdit, "LabelPregunta", "", NoFlag, 7, {0, 10}, cell(7, 1), "Opacidade"},
    {"@alignment", Kind::Panel, "LabelPregunta", "", Nested, 0, {}, cell(7, 2, 1, 3)},
    {"aliInfoXus", Kind::SpeedButton, "@alignment", "\u2630", Flat, 0, {}, shell::inRow()},
    {"aliInfoLeft", Kind::SpeedButton, "@alignment", "\u2AF7", Flat, 0, {}, shell::inRow()},
    {"aliInfoCenter", Kind::SpeedButton, "@alignment", "\u2261", NoFlag, 0, {}, shell::inRow()},
    {"aliInfoRight", Kind::SpeedButton, "@alignment", "\u2AF8", Flat, 0, {}, shell::inRow(1)},
};
// clang-format on

const int answerWidths[] = {25, 125, 240, 150, 150, 80};
// One width for each of the nine headings that numberRows writes, in the same order; a new column
// needs an entry in both places.
const int questionWidths[] = {25, 225, 130, 130, 100, 100, 130, 80, 64};

// Both ends are included. Callers on the card and question grids start at the text column, so the
// row number survives; links are cleared from column 0 because nothing in them outlives the row.
void clearColumns(formkit::StringGrid &grid, int row, int first, int last)
{
    for (int column = first; column <= last; ++column)
        grid.setCell(column, row, QString());
}

// Removes "N -" wherever it starts the text or follows a blank; the blank
// that ended the entry stays, and "11 -" is never taken for "1 -".
QString withoutEntry(const QString &text, const QString &number)
{
    // The entry leaves out its trailing blank, so that blank is copied to the result. Taking 3 out
    // of "1 - 3 - 5 - " gives "1 -  5 - ", with two blanks before the 5.
    const QString entry = number + QStringLiteral(" -");
    QString result;
    qsizetype at = 0;
    while (at < text.size()) {
        // Looks back in the original text, not in the result. With number "1" and text "1 - 11 -
        // ", the match at 0 is skipped; at 4 the text reads "11 " and does not match, and at 5 the
        // character before is a digit, so the result is " 11 - ".
        const bool starts = at == 0 || text.at(at - 1) == QLatin1Char(' ');
        if (starts && text.mid(at, entry.size()) == entry) {
            at += entry.size();
            continue;
        }
        result += text.at(at);
        ++at;
    }
    return result;
}

} // namespace

// The controls have to exist before the tab is looked up and the rows are numbered. numberRows
// runs here as well as on show, so the number cells that links are matched against are filled from
// the start.
TASelImaW::TASelImaW(QWidget *parent)
    : formkit::Form(QStringLiteral("ASelImaW"), parent)
{
    BuildActivityControls(*this, selection::ImagesAndSoundsControls());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    numberRows();
}

// Creates the controls from contentRows, then finds them again by name to size and connect them. A
// name changed in the table has to change here and in the other methods that look it up.
void TASelImaW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("SelImaContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);

    m_links = shell::ControlNamed<formkit::StringGrid>(*this, "datos");
    m_links->setColCount(LinkColumns);
    m_links->setRowCount(LinkRows);
    // The link grid has no heading row, so loops over it start at row 0, whereas those over the
    // cards and questions start at row 1.
    m_links->setFixedRows(0);
    m_links->setFixedCols(0);

    m_answers = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPalabras");
    // The extra row is the heading, which leaves rows 1 to AnswerSlots for cards.
    SetUpItemGrid(m_answers, AnswerSlots + 1, answerWidths);
    m_answers->setSelectedColor(0x99CCCC);
    m_answers->setMinimumHeight(18 * 7);
    m_questions = shell::ControlNamed<formkit::StringGrid>(*this, "Preguntas");
    SetUpItemGrid(m_questions, QuestionSlots + 1, questionWidths);
    m_questions->setSelectedColor(0x99CCCC);
    m_questions->setMinimumHeight(18 * 8);

    m_preview = shell::ControlNamed<formkit::ImageView>(*this, "ImaMostra");
    // Stretching does not distort the picture, because PanelPalabrasClick sizes the view to the
    // picture's own proportions.
    m_preview->setStretch(true);
    auto *icon = shell::ControlNamed<formkit::ImageView>(*this, "imageBotonSons");
    icon->setFixedSize(50, 50);
    icon->setAlignment(Qt::AlignCenter);

    auto *order = shell::ControlNamed<formkit::RadioGroup>(*this, "aleatorio");
    for (int item = 0; item < order->count(); ++item) {
        // Changes a copy of the button's own font, so its family and size stay and just the weight
        // differs.
        QFont plain = order->button(item)->font();
        plain.setBold(false);
        order->button(item)->setFont(plain);
    }
    const std::pair<const char *, const char *> hints[] = {{"PalabraBorrar1", "EliminarC1"},
                                                           {"PalabraBorrar", "EliminarC1"},
                                                           {"botonSonsArquivo", "BotonSonsImaxe"}};
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    // The two parts are headed by what they hold (their names are another type's text keys).
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "OrdenaC"),
                      QStringLiteral("SelImaTarxetas"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "LabelGeo1"),
                      QStringLiteral("SelImaPreguntas"));
    // The information font is named in words: a glyph alone names nothing.
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "PaquetePe2"),
                      QStringLiteral("TestFonteInfo"));

    // For handlers that are members without parameters. The connections below that call free
    // functions or pass an argument are made directly and wrap the call in guarded themselves.
    auto bind = [this](const char *name, void (TASelImaW::*handler)()) {
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), handler);
    };
    bind("PalabraBorrar1", &TASelImaW::PalabraBorrar1Click);
    bind("PalabraBorrar", &TASelImaW::PalabraBorrarClick);
    bind("arriba", &TASelImaW::arribaClick);
    bind("abaixo", &TASelImaW::abaixoClick);
    connect(shell::ControlNamed<QAbstractButton>(*this, "Alter1Escolle"), &QAbstractButton::clicked,
            this, [this] {
                formkit::guarded(
                    [this] { PickSoundButtonPicture(*this, QStringLiteral("AbreJpgPng")); });
            });
    connect(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar4"),
            &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { ClearSoundButtonPicture(*this); }); });
    for (const char *name : {"aliInfoXus", "aliInfoLeft", "aliInfoCenter", "aliInfoRight"}) {
        // Captured by value, so the button's handler keeps its own name after the loop has ended;
        // that name tells aliInfoClick which alignment was pressed.
        const QString chosen = QString::fromLatin1(name);
        connect(shell::ControlNamed<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                [this, chosen] { formkit::guarded([this, chosen] { aliInfoClick(chosen); }); });
    }
    // Moving the selection among the cards refreshes the preview, while a double click opens the
    // dialog for the row.
    OnSelectionMove(m_answers, [this] { PanelPalabrasClick(); });
    OnRowDoubleClick(m_answers, [this] { PanelPalabrasDblClick(); });
    OnRowDoubleClick(m_questions, [this] { PreguntasDblClick(); });
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. They are skipped so that FormShow runs when the program shows the form, not on each
// restore.
void TASelImaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TASelImaW::FormShow()
{
    ShowActivityEditor(*this, selection::ImagesAndSoundsControls());
    numberRows();
    // With false nothing is hidden: the question controls appear if a card is used and otherwise
    // stay as they are.
    ShowQuestionsWhenAnswers(false);
    auto *sizeCaption = shell::ControlNamed<QLabel>(*this, "TamaImaxes");
    // The function reads the other label when it is called, so this caption can follow that one
    // instead of holding a fixed copy. It keeps a bare pointer, so both labels have to live
    // equally long.
    shell::SetComposedText(shell::ControlNamed<QLabel>(*this, "TamaImaxes1"),
                           [sizeCaption] { return sizeCaption->text(); });
    shell::SetTextKey(shell::ControlNamed<QLabel>(*this, "Label3"), QStringLiteral("Sons"));
    // Refreshing the preview is no change of the author's: a project just
    // opened stays saved.
    ShowSoundButtonIcon(*this);
}

// Writes the headings into row 0 and the row numbers into column 0 of both grids. It sets the same
// values each time, so it can be run repeatedly without harming the other cells.
void TASelImaW::numberRows()
{
    // Signs and file kinds as they are (a null key); words by their keys, in every language.
    const std::pair<const char *, const char *> answerHeads[] = {
        {nullptr, "N\u00BA"}, {"Texto", nullptr}, {"SImaV", nullptr},
        {nullptr, "mp3"},     {nullptr, "ogg"},   {nullptr, "Alt"}};
    // The first of the pair is a text key and the second a literal. A key wins; without one the
    // literal goes straight into the heading cell.
    const auto head = [](formkit::StringGrid &grid, int column, std::pair<const char *, const char *> h) {
        if (h.first)
            shell::SetHeadingKey(grid, column, QString::fromLatin1(h.first));
        else
            grid.setCell(column, 0, QString::fromUtf8(h.second));
    };
    for (int column = 0; column < AnswerColumns; ++column)
        head(*m_answers, column, answerHeads[column]);
    // These numbers are also what links refer to: card 3 is found through the text "3", so a
    // changed format here would cut existing links off.
    for (int row = 1; row <= AnswerSlots; ++row)
        m_answers->setCell(AnsNumber, row, QString::number(row));
    const std::pair<const char *, const char *> questionHeads[] = {
        {nullptr, "N\u00BA"},     {"LabelPregunta", nullptr}, {"SelImaOfrecidas", nullptr},
        {"LabelCorrecta", nullptr}, {nullptr, "mp3"},          {nullptr, "ogg"},
        {"SImaV", nullptr},        {nullptr, "Alt"},          {nullptr, "\U0001F6C8"}};
    for (int column = 0; column < QuestionColumns; ++column)
        head(*m_questions, column, questionHeads[column]);
    for (int row = 1; row <= QuestionSlots; ++row)
        m_questions->setCell(QNumber, row, QString::number(row));
}

// Four controls go together: the question grid, its delete button and its two arrows. If a card is
// used they are shown in either mode. If none is, true hides them and false leaves them alone, so
// after the last card has gone a call with true is what takes them away.
void TASelImaW::ShowQuestionsWhenAnswers(bool hideFirst)
{
    const bool show = AnyAnswerUsed(*m_answers);
    for (const char *name : {"Preguntas", "PalabraBorrar", "arriba", "abaixo"}) {
        auto *control = shell::ControlNamed<QWidget>(*this, name);
        if (hideFirst)
            control->hide();
        if (show)
            control->show();
    }
}

// Previews the selected card's picture. The heading row and no selection are ignored, and a card
// without a picture hides the preview rather than leaving the previous card's on show.
void TASelImaW::PanelPalabrasClick()
{
    const int row = m_answers->currentRow();
    if (row < 1)
        return;
    const QString path = m_answers->cell(AnsPicture, row);
    if (path.isEmpty()) {
        m_preview->hide();
        return;
    }
    // Read first: an unreadable picture leaves the preview as it was.
    const QImage picture = shell::LoadPicture(path);
    // Scales to a height of 100 and keeps the proportions: 300 by 200 gives 300 * 100 / 200 = 150
    // wide. The test avoids dividing by zero when the picture has no height.
    const int width = picture.height() > 0 ? picture.width() * 100 / picture.height() : 0;
    m_preview->setFixedSize(width, 100);
    m_preview->setImage(picture);
    m_preview->show();
}

void TASelImaW::PanelPalabrasDblClick()
{
    // A double click below the last answer opens a new answer, never the last one.
    const int row = shell::RowToOpen(std::max(m_answers->currentRow(), 1), [this](int r) {
        return !m_answers->cell(AnsNumber, r).isEmpty();
    });
    // The dialog stores into the grid's current row, so the row has to be selected before the
    // dialog runs. The one opened may differ from the one clicked.
    m_answers->setCurrentCell(row, 0);
    {
        // The block destroys the dialog before the links are cleaned up.
        TPonSelImaW dialog(*this, this);
        dialog.loadRow(row);
        dialog.runModal();
    }
    // Runs whatever the dialog returned, because its arrows may have stored emptied cards before
    // it was cancelled.
    UnlinkEmptyAnswers();
}

// Empties the card in place. The other cards keep their slots and numbers, so links to them stay
// valid without renumbering.
void TASelImaW::PalabraBorrar1Click()
{
    const int row = m_answers->currentRow();
    if (row < 1 || !AnswerUsed(*m_answers, row))
        return;
    clearColumns(*m_answers, row, AnsText, AnsAlt);
    UnlinkEmptyAnswers();
}

// Brings links and questions into line with the cards: for each unused slot it clears the link
// rows that name it, then takes its number out of the right and offered lists of the questions. It
// checks all slots, so callers need not say which card changed.
void TASelImaW::UnlinkEmptyAnswers()
{
    for (int slot = 1; slot <= AnswerSlots; ++slot) {
        if (AnswerUsed(*m_answers, slot))
            continue;
        const QString number = m_answers->cell(AnsNumber, slot);
        // An empty number would match link rows that are themselves blank, and it would make
        // withoutEntry look for a bare " -".
        if (number.isEmpty())
            continue;
        for (int row = 0; row < m_links->rowCount(); ++row)
            if (m_links->cell(LAnswer, row) == number)
                clearColumns(*m_links, row, 0, LinkColumns - 1);
        // The clearing above leaves blank rows among the links, so the grid is compacted before
        // the next slot is checked.
        shell::CompactGridRows(*m_links);
        for (int row = 1; row <= QuestionSlots; ++row) {
            if (m_questions->cell(QRight, row).isEmpty() &&
                m_questions->cell(QOffered, row).isEmpty())
                continue;
            for (const int column : {int(QRight), int(QOffered)})
                m_questions->setCell(column, row,
                                     withoutEntry(m_questions->cell(column, row), number));
        }
    }
}

// The control's name is the prefix followed by the card number, so "cTxt" and 3 address "cTxt3". A
// name the dialog does not have is passed over silently.
void TASelImaW::SetDialogControlVisible(TPonSelImaPreguntasW &dialog, const QString &prefix, int k,
                                        bool visible)
{
    if (auto *control = dialog.find<QWidget>(prefix + QString::number(k)))
        control->setVisible(visible);
}

void TASelImaW::SetDialogAnswerText(TPonSelImaPreguntasW &dialog, int k) const
{
    if (auto *edit = dialog.find<QLineEdit>(QStringLiteral("Texto") + QString::number(k)))
        edit->setText(m_answers->cell(AnsText, k));
}

// The view gets a thumbnail made from the card's picture path; the caller checks first that the
// path is not empty.
void TASelImaW::SetDialogAnswerImage(TPonSelImaPreguntasW &dialog, int k) const
{
    if (auto *image = dialog.find<formkit::ImageView>(QStringLiteral("Image") + QString::number(k)))
        image->setImage(CardThumbnail(m_answers->cell(AnsPicture, k)));
}

// Prepares the question dialog in three steps: show controls for the cards in use, load the
// question's own fields, then set the choices from the link grid. The cards come first so that the
// choices are set on controls already matched to them.
void TASelImaW::PreguntasDblClick()
{
    const int selected = m_questions->currentRow();
    if (selected < 1)
        return;
    TPonSelImaPreguntasW dialog(*this, this);
    for (int k = 1; k <= AnswerSlots; ++k) {
        const bool used = AnswerUsed(*m_answers, k);
        for (const char *prefix : {"Ensena", "correcto", "Texto"})
            SetDialogControlVisible(dialog, QString::fromLatin1(prefix), k, used);
        // For an unused card the text, picture and audio choices are not touched here; just its
        // three main controls are hidden.
        if (!used)
            continue;
        // A choice is offered for a part the card really has: its text, its picture, or a sound if
        // either mp3 or ogg is filled.
        const bool text = !m_answers->cell(AnsText, k).isEmpty();
        if (text)
            SetDialogAnswerText(dialog, k);
        SetDialogControlVisible(dialog, QStringLiteral("cTxt"), k, text);
        const bool picture = !m_answers->cell(AnsPicture, k).isEmpty();
        if (picture)
            SetDialogAnswerImage(dialog, k);
        SetDialogControlVisible(dialog, QStringLiteral("cIma"), k, picture);
        SetDialogControlVisible(dialog, QStringLiteral("cAudio"), k,
                                !m_answers->cell(AnsMp3, k).isEmpty() ||
                                    !m_answers->cell(AnsOgg, k).isEmpty());
    }
    int number = selected;
    // A double click on an unused row takes the first free number instead: with questions 1 and 2
    // filled, opening row 6 shows number 3. The selected row passes the same test, so the loop
    // stops there at the latest.
    if (!AnyCell(*m_questions, selected, QText, QOgg)) {
        for (number = 1; number <= QuestionSlots; ++number)
            if (!AnyCell(*m_questions, number, QText, QOgg))
                break;
    }
    dialog.numero()->setText(QString::number(number));
    dialog.Label4()->setText(m_questions->cell(QText, 0));
    dialog.loadQuestion(m_questions->cell(QText, selected), m_questions->cell(QMp3, selected),
                        m_questions->cell(QOgg, selected), m_questions->cell(QPicture, selected),
                        m_questions->cell(QAlt, selected), m_questions->cell(QInfo, selected));
    const QString own = QString::number(selected);
    for (int row = 0; row < m_links->rowCount(); ++row) {
        if (m_links->cell(LQuestion, row) != own)
            continue;
        // The cell is text, so it may be blank or out of range. Such links are skipped, which
        // keeps setChoices to cards 1 to AnswerSlots.
        bool ok = false;
        const int k = m_links->cell(LAnswer, row).toInt(&ok);
        if (!ok || k < 1 || k > AnswerSlots)
            continue;
        // A flag is on when its cell holds exactly "1"; an empty cell or other text counts as off.
        dialog.setChoices(k, m_links->cell(LPicture, row) == QLatin1String("1"),
                          m_links->cell(LText, row) == QLatin1String("1"),
                          m_links->cell(LSound, row) == QLatin1String("1"),
                          m_links->cell(LRight, row) == QLatin1String("1"));
    }
    dialog.runModal();
}

// Deletes the selected question and moves the later ones up one row, with their links. Number
// cells stay in place, so a moved question takes the number of its new row.
void TASelImaW::PalabraBorrarClick()
{
    const int r = m_questions->currentRow();
    if (r < 1)
        return;
    clearColumns(*m_questions, r, QText, QInfo);
    const QString deleted = QString::number(r);
    // The deleted question's links have to go before the rows shift. Otherwise the next question,
    // renumbered to this row, would take them over.
    for (int row = 0; row < m_links->rowCount(); ++row)
        if (m_links->cell(LQuestion, row) == deleted)
            clearColumns(*m_links, row, 0, LinkColumns - 1);
    shell::CompactGridRows(*m_links);
    // Runs upwards so that the target number is already free. After deleting 2, links of 3 become
    // 2, then links of 4 become 3; going downwards, those of 4 would become 3 and then 2 along
    // with the real 3.
    for (int j = r; j <= QuestionSlots - 1; ++j) {
        if (!AnyCell(*m_questions, j + 1, QText, QPicture))
            continue;
        for (int column = QText; column <= QInfo; ++column)
            m_questions->setCell(column, j, m_questions->cell(column, j + 1));
        const QString from = m_questions->cell(QNumber, j + 1);
        const QString to = m_questions->cell(QNumber, j);
        for (int row = 0; row < m_links->rowCount(); ++row)
            if (m_links->cell(LQuestion, row) == from)
                m_links->setCell(LQuestion, row, to);
        // The source is emptied after the copy, so the question does not appear twice and the row
        // is ready for the one below.
        clearColumns(*m_questions, j + 1, QText, QInfo);
    }
    clearColumns(*m_questions, QuestionSlots, QText, QInfo);
}

// Row 1 has nothing above it but the headings, and with no selection there is nothing to move.
void TASelImaW::arribaClick()
{
    const int r = m_questions->currentRow();
    if (r <= 1)
        return;
    moveQuestion(r, r - 1);
}

void TASelImaW::abaixoClick()
{
    const int r = m_questions->currentRow();
    // The last question row is never a target.
    if (r < 1 || r >= QuestionSlots - 1)
        return;
    // An empty row below stops the move, so a question is not pushed down past the filled ones.
    if (!AnyCell(*m_questions, r + 1, QText, QOgg))
        return;
    moveQuestion(r, r + 1);
}

// Swaps the contents of two question rows and points the links at the new places. An empty source
// row is ignored. Callers check that the target is a question row, as no range test is made here.
void TASelImaW::moveQuestion(int from, int to)
{
    if (!AnyCell(*m_questions, from, QText, QPicture))
        return;
    const QString r = m_questions->cell(QNumber, from);
    const QString q = m_questions->cell(QNumber, to);
    // Row numbers start at 1, so "-1" cannot be mistaken for a real question. Moving 3 to 2 turns
    // links "3" into "-1" and "2" into "3", and the second pass turns "-1" into "2".
    const QString parked = QStringLiteral("-1");
    for (int row = 0; row < m_links->rowCount(); ++row) {
        if (m_links->cell(LQuestion, row) == r)
            m_links->setCell(LQuestion, row, parked);
        else if (m_links->cell(LQuestion, row) == q)
            m_links->setCell(LQuestion, row, r);
    }
    for (int row = 0; row < m_links->rowCount(); ++row)
        if (m_links->cell(LQuestion, row) == parked)
            m_links->setCell(LQuestion, row, q);
    // Starts after the number column: the numbers belong to the rows, and just the contents change
    // places.
    for (int column = QText; column <= QInfo; ++column) {
        const QString kept = m_questions->cell(column, from);
        m_questions->setCell(column, from, m_questions->cell(column, to));
        m_questions->setCell(column, to, kept);
    }
    // The selection follows the moved question, so pressing the arrow again moves the same one
    // further. A current column below 0 is replaced by column 0.
    m_questions->setCurrentCell(
        to, m_questions->currentColumn() < 0 ? 0 : m_questions->currentColumn());
}

// The four buttons act as one choice, and the raised one marks it: the chosen button loses its
// flat look and the others become flat. In the table aliInfoCenter is the one without the Flat
// flag, so it is the initial choice.
void TASelImaW::aliInfoClick(const QString &chosen)
{
    for (const char *name : {"aliInfoXus", "aliInfoLeft", "aliInfoCenter", "aliInfoRight"})
        if (auto *button = find<formkit::SpeedButton>(QString::fromLatin1(name)))
            button->setFlat(QString::fromLatin1(name) != chosen);
}

} // namespace activities
