/*
 * Builds the hangman's editing form from a table of control rows and answers the clicks on its
 * content tab. Controls are found again by name, here and when the page is generated, so the names
 * in the table are what ties the form, its handlers and the output together. Words live in the
 * visible grid and picture descriptions in a hidden grid with the same row numbers, so code that
 * moves rows has to move both. Row 0 of the word grid holds headings and words start at row 1. The
 * two grid pointers are set while the content is built, and the handlers use them without a check.
 */
#include "aforcado_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/sound_button.h"
#include "activities/wordgames/common/word_game_pages.h"
#include "aforcado_word_dialog.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/upper_case.h"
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
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace {

using enum shell::ControlFlag;
using shell::cell;

// The hangman's own controls, in the order they are registered; the style
// and font buttons and the shadow check box are shared controls it only
// moves into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelPalabras", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"PanelAlter", Kind::StringGrid, "", "", Hidden | Free},
    // The preview's place beside the grid is there whether it shows or not.
    {"@preview", Kind::Panel, "", "", Holder, 0, {}, cell(2, 2, 1, 1, Qt::AlignTop)},
    {"ImaMostra", Kind::Image, "@preview", "", Hidden | Free},
    {"PalabraBorrar1", Kind::SpeedButton, "", "✖", NoFlag, 0, {}, cell(3, 0, 1, 1, Qt::AlignLeft)},

    // The game.
    {"@modes", Kind::Panel, "", "", Holder, 0, {}, cell(4, 0, 1, 2)},
    {"TipoAforcado", Kind::RadioGroup, "@modes", "Xogo|1|2", NoFlag, 0, {}, cell(0, 0, 2, 1)},
    {"Label4", Kind::Label, "@modes", "➀", NoFlag, 0, {}, cell(0, 1)},
    {"LabelGeo1", Kind::Label, "@modes", "", NoFlag, 0, {}, cell(0, 2)},
    {"Label7", Kind::Label, "@modes", "➁", NoFlag, 0, {}, cell(1, 1)},
    {"OrdenaC", Kind::Label, "@modes", "", NoFlag, 0, {}, cell(1, 2)},

    // Letter keys and their look.
    {"Letras", Kind::GroupBox, "", "Letras", NoFlag, 0, {}, cell(5, 0)},
    {"Label3", Kind::Label, "Letras", "ABC", NoFlag, 0, {}, cell(0, 0)},
    {"Recheo", Kind::Edit, "Letras", "", NoFlag, 0, {}, cell(0, 1, 1, 5)},
    {"Ima_degradadoNon", Kind::SpeedButton, "Letras", "▭", Shared, 0, {}, cell(1, 0)},
    {"Ima_degradadoLineal", Kind::SpeedButton, "Letras", "▤", Shared, 0, {}, cell(1, 1)},
    {"Ima_degradadoRadial", Kind::SpeedButton, "Letras", "◉", Shared, 0, {}, cell(1, 2)},
    {"esquinaRecta", Kind::SpeedButton, "Letras", "▢", Shared, 0, {}, cell(1, 3)},
    {"esquinaCurva", Kind::SpeedButton, "Letras", "▢", Shared, 0, {}, cell(1, 4)},
    {"SombraIma", Kind::CheckBox, "Letras", "", Shared, 0, {}, cell(2, 0, 1, 2)},
    {"tamaFonte", Kind::Label, "Letras", "Tamaño da letra", NoFlag, 0, {}, cell(2, 2)},
    {"t_letra", Kind::SpinEdit, "Letras", "", NoFlag, 24, {4, 200}, cell(2, 3)},

    // Word cells, fonts and picture sizes.
    {"GroupBox3", Kind::GroupBox, "", "Aspecto", NoFlag, 0, {}, cell(5, 1)},
    {"tamaTexto", Kind::SpinEdit, "GroupBox3", "", NoFlag, 36, {4, 200}, cell(1, 1)},
    {"FonteActividade", Kind::Edit, "GroupBox3", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 2)},
    {"SpeedButton22", Kind::SpeedButton, "GroupBox3", "", Shared, 0, {}, cell(0, 3)},
    {"TamaImaxes", Kind::Label, "GroupBox3", "Imaxes", NoFlag, 0, {}, cell(2, 0)},
    {"anchoIma", Kind::SpinEdit, "GroupBox3", "", NoFlag, 250, {50, 1000, 10}, cell(2, 1)},
    {"altoIma", Kind::SpinEdit, "GroupBox3", "", NoFlag, 200, {50, 1000, 10}, cell(2, 2)},
    {"Ancho", Kind::Label, "GroupBox3", "Ancho", NoFlag, 0, {}, cell(3, 0)},
    {"anchoAct", Kind::SpinEdit, "GroupBox3", "", NoFlag, 550, {150, 2000, 10}, cell(3, 1)},

    // The play-sound button of words with a sound.
    {"GroupBox4", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(7, 0)},
    {"Label6", Kind::Label, "GroupBox4", "Sons", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"botonSonsArquivo", Kind::Edit, "GroupBox4", "", ReadOnly, 0, {}, cell(1, 0, 1, 2)},
    {"Alter1Escolle", Kind::SpeedButton, "GroupBox4", "…", NoFlag, 0, {}, cell(1, 2)},
    {"PalabraBorrar4", Kind::SpeedButton, "GroupBox4", "✖", NoFlag, 0, {}, cell(1, 3)},
    {"botonSonsAncho", Kind::SpinEdit, "GroupBox4", "", NoFlag, 16, {5, 50}, cell(2, 0)},
    {"botonSonsAlto", Kind::SpinEdit, "GroupBox4", "", NoFlag, 16, {5, 50}, cell(2, 1)},
    {"imageBotonSons", Kind::Image, "GroupBox4", "", NoFlag, 0, {}, cell(2, 2, 1, 2)},

    // The next-word button.
    {"_01BotonSeg", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(6, 1)},
    {"BotonSeg", Kind::CheckBox, "_01BotonSeg", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"Texto", Kind::Label, "_01BotonSeg", "Texto", NoFlag, 0, {}, cell(1, 0)},
    {"TextoSeguinte", Kind::Edit, "_01BotonSeg", "", NoFlag, 200, {}, cell(1, 1)},
    {"tamaF", Kind::Label, "_01BotonSeg", "Tamaño da letra", NoFlag, 0, {}, cell(2, 0)},
    {"tamaFontBoton", Kind::SpinEdit, "_01BotonSeg", "", NoFlag, 14, {8, 100}, cell(2, 1)},

    // The question text.
    {"_01Pistas", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(6, 0)},
    {"FontePista", Kind::Edit, "_01Pistas", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3)},
    {"SpeedButton26", Kind::SpeedButton, "_01Pistas", "", Shared, 0, {}, cell(0, 4)},
    {"tamaPista", Kind::SpinEdit, "_01Pistas", "", NoFlag, 14, {4, 200}, cell(1, 1)},
    {"corFontePista", Kind::ColorButton, "_01Pistas", "", NoFlag, 0, {}, cell(1, 2)},
    {"N_fontePista", Kind::CheckBox, "_01Pistas", "Negra", NoFlag, 0, {}, cell(1, 3)},
    {"I_fontePista", Kind::CheckBox, "_01Pistas", "Cursiva", NoFlag, 0, {}, cell(1, 4)},

    // Points.
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(7, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 0, {0, 1000}, cell(1, 1)},
};
// clang-format on

} // namespace

TAAforcadoW::TAAforcadoW(QWidget *parent)
    : formkit::Form(QStringLiteral("AAforcadoW"), parent)
{
    // The rows of contentRows flagged Shared place controls that this call has registered, so the
    // shared set has to exist before buildContent runs.
    BuildActivityControls(*this, aforcado::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // Opens the form on the tab named Actividade. If the page control or the tab is not found, the
    // current tab stays as it is.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The words' sounds decide this group; a new hangman has none.
    UpdateSoundGroup();
}

// Creates the controls from contentRows, then adds what the table cannot express: grid sizes, the
// bold caption, extra labels, hints and signal connections. It sets m_words and m_alter, so
// selectedRow, selectRow and the grid handlers may only run after it. The connections come last,
// when the controls the handlers look up are in place.
void TAAforcadoW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("AforcadoContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    // The two group columns share the spare width equally. Column 2, the preview's place, gets no
    // stretch.
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // rowCount() is the index just past the last used row, so the stretch goes to an empty row
    // that takes up the spare height and keeps the groups together at the top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);
    // The game's marks stand by its options, their texts right after them.
    if (auto *modes = qobject_cast<QGridLayout *>(
            shell::ControlNamed<QWidget>(*this, "LabelGeo1")->parentWidget()->layout()))
        modes->setColumnStretch(2, 1);

    // The word grid: ten rows of whole words; the hidden grid beside it
    // holds each row's picture description.
    m_words = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPalabras");
    // One column for each of ColWord to ColQuestion. StringGrid takes the column before the row in
    // cell and setCell, the reverse of the row-first cell() used for layout places in contentRows.
    m_words->setColCount(5);
    m_words->setRowCount(aforcado::GridRows);
    m_words->setFixedRows(1);
    m_words->setFixedCols(0);
    // Cells are not typed into. A word is changed through the dialog that PanelPalabrasDblClick
    // opens.
    m_words->setEditable(false);
    m_words->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_words->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without scroll bars the grid has to be large enough for all its rows and columns, which the
    // fixed width and height below see to.
    m_words->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_words->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int widths[] = {190, 135, 135, 135, 260};
    for (int column = 0; column < 5; ++column)
        m_words->setColumnWidth(column, widths[column]);
    for (int row = 0; row < aforcado::GridRows; ++row)
        m_words->setRowHeightOf(row, 18);
    // The sum repeats the widths array: 190 + 405 + 260 + 4 spare pixels = 859. A changed column
    // width has to be changed here as well, or the last column is cut off or leaves a gap. The
    // height works the same way: 18 * 11 + 4 = 202.
    m_words->setFixedWidth(190 + 3 * 135 + 260 + 4);
    m_words->setFixedHeight(18 * aforcado::GridRows + 4);
    // It has as many rows as the word grid, because row n here describes the picture of row n
    // there.
    m_alter = shell::ControlNamed<formkit::StringGrid>(*this, "PanelAlter");
    m_alter->setColCount(1);
    m_alter->setRowCount(aforcado::GridRows);
    m_alter->setFixedRows(1);
    m_alter->setFixedCols(0);
    m_alter->setEditable(false);
    // Its parent is the "@preview" holder, which is sized below from the word grid's
    // maximumHeight. That value is the 202 set by setFixedHeight, so this part has to follow the
    // sizing of the grid.
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImaMostra");
    preview->setStretch(true);
    // As wide as a preview and as high as the grid: a preview shown, hidden or
    // of another height moves nothing under the teacher's pointer.
    preview->parentWidget()->setFixedSize(aforcado::PreviewWidth, m_words->maximumHeight());

    // The game's caption in bold over its options in regular type.
    auto *type = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoAforcado");
    // Qt hands a widget's font down to its children, so a bold group makes its options bold too.
    // That is why the loop sets each button back to regular afterwards.
    QFont bold = type->font();
    bold.setBold(true);
    type->setFont(bold);
    for (int item = 0; item < type->count(); ++item) {
        QFont regular = type->button(item)->font();
        regular.setBold(false);
        type->button(item)->setFont(regular);
    }
    auto *fill = shell::ControlNamed<QLineEdit>(*this, "Recheo");
    formkit::KeepUpperCase(fill);
    // A new hangman starts with the alphabet of the current language. Characters that the words
    // need and this field lacks are appended when the page is generated.
    fill->setText(wordgames::FillerAlphabet(shell::CurrentLanguageLetter()));
    auto *icon = shell::ControlNamed<formkit::ImageView>(*this, "imageBotonSons");
    icon->setFixedSize(50, 50);
    icon->setAlignment(Qt::AlignCenter);

    // Captions that are no components of their own, and hints of the fields
    // that sit without one.
    struct Caption
    {
        const char *field; // at the start of its line of a grid
        // Language key of the label's text, plain Latin-1.
        const char *key;
        // Text handed over together with the key. It is decoded as UTF-8 because it can hold
        // letters such as ñ.
        const char *design;
    };
    const Caption captions[] = {
        {"FonteActividade", "Fonte", "Fonte"},
        {"tamaTexto", "TamaLetra", "Tamaño da letra"},
        {"FontePista", "Fonte", "Fonte"},
        {"tamaPista", "TamaLetra", "Tamaño da letra"},
    };
    // Puts each label in column 0 of the row its field stands in. FontePista, for example, is at
    // row 0, column 1 of its group, so its label goes to row 0, column 0. A field listed here
    // therefore needs column 0 of its row to be free in contentRows.
    for (const Caption &caption : captions) {
        auto *field = shell::ControlNamed<QWidget>(*this, caption.field);
        auto *grid = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
        FORMKIT_ASSERT(grid, continue);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(field), &row, &column, &rowSpan, &columnSpan);
        QLabel *label =
            shell::KeyedLabel(QString::fromLatin1(caption.key), QString::fromUtf8(caption.design));
        // The buddy ties the label to its field, so a shortcut letter in the label's text moves
        // the focus there.
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
    }
    const std::pair<const char *, const char *> hints[] = {
        {"botonSonsArquivo", "BotonSonsImaxe"},
        {"botonSonsAncho", "Ancho"},
        {"botonSonsAlto", "alto"},
        {"anchoIma", "Ancho"},
        {"altoIma", "alto"},
        {"corFontePista", "CorLetra"},
    };
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));

    // The hangman's own handlers.
    connect(m_words, &QTableWidget::cellClicked, this,
            [this] { formkit::guarded([this] { PanelPalabrasClick(); }); });
    // Qt reports the first click of a double click as a click of its own, so PanelPalabrasClick
    // has already run for the row when this handler starts.
    connect(m_words, &QTableWidget::cellDoubleClicked, this,
            [this] { formkit::guarded([this] { PanelPalabrasDblClick(); }); });
    connect(shell::ControlNamed<QToolButton>(*this, "PalabraBorrar1"), &QToolButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraBorrar1Click(); }); });
    connect(shell::ControlNamed<QToolButton>(*this, "Alter1Escolle"), &QToolButton::clicked, this,
            [this] { formkit::guarded([this] { Alter1EscolleClick(); }); });
    connect(shell::ControlNamed<QToolButton>(*this, "PalabraBorrar4"), &QToolButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraBorrar4Click(); }); });
    connect(type, &formkit::RadioGroup::clicked, this, [this] { TipoAforcadoClick(); });
}

// Gives -1 when no cell is current and 0 for the heading row, which is why the handlers test for
// row < 1.
int TAAforcadoW::selectedRow() const
{
    return m_words->currentRow();
}

// Column 0 is enough, since the grid selects whole rows. Setting the current cell from code sends
// no cellClicked, so the preview is not refreshed by this call.
void TAAforcadoW::selectRow(int row)
{
    m_words->setCurrentCell(row, 0);
}

// Spontaneous show events come from the window system, for instance when a minimised window
// returns. FormShow runs only when the program itself shows the form.
void TAAforcadoW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Brings the texts up to date each time the program shows the form. The headings written into row
// 0 are also what the word dialog gets as captions, so they have to be set before a row is opened.
void TAAforcadoW::FormShow()
{
    ShowActivityEditor(*this, aforcado::ControlOptions());
    shell::SetHeadingKey(*m_words, aforcado::ColWord, QStringLiteral("SPal3"));
    shell::SetHeadingKey(*m_words, aforcado::ColPicture, QStringLiteral("SIma2"));
    m_words->setCell(aforcado::ColMp3, 0, QStringLiteral("mp3"));
    m_words->setCell(aforcado::ColOgg, 0, QStringLiteral("ogg"));
    shell::SetHeadingKey(*m_words, aforcado::ColQuestion, QStringLiteral("Pistas"));
    if (auto *caption = find<QLabel>(QStringLiteral("Label6")))
        shell::SetTextKey(caption, QStringLiteral("Sons"));
    UpdateSoundGroup();
    if (!pagekit::FieldText(*this, QStringLiteral("botonSonsArquivo")).isEmpty())
        ShowSoundButtonIcon(*this);
}

// Shows the picture of the selected row, or hides the preview when the row has none.
// PalabraBorrar1Click also calls it, to follow the row that has moved into the selection.
void TAAforcadoW::PanelPalabrasClick()
{
    const int row = selectedRow();
    if (row < 1)
        return;
    auto *preview = find<formkit::ImageView>(QStringLiteral("ImaMostra"));
    const QString path = m_words->cell(aforcado::ColPicture, row);
    if (path.isEmpty()) {
        preview->hide();
        return;
    }
    const QImage picture = shell::LoadPicture(path);
    // A picture taller than the preview's place is shown smaller, in its proportions.
    const int place = preview->parentWidget()->height();
    // Starts from the full width of 105 and works out the height: a 400 x 300 picture gives 105 x
    // 78. A 100 x 400 one would be 420 high, more than the 202 available, so it becomes 50 x 202.
    // The std::max keeps an image of width 0 from dividing by zero.
    int width = aforcado::PreviewWidth;
    int height = picture.height() * width / std::max(1, picture.width());
    if (height > place) {
        width = width * place / height;
        height = place;
    }
    preview->setFixedSize(width, height);
    preview->setImage(picture);
    preview->show();
}

// Opens the word dialog on the double-clicked row or on the one RowToOpen picks instead. The
// std::max turns a click on the heading, or no selection, into row 1, so the heading row is not
// opened for editing.
void TAAforcadoW::PanelPalabrasDblClick()
{
    TPonAforcadoW dialog(*this);
    // A double click below the last word opens a new word, never the last one.
    selectRow(shell::RowToOpen(std::max(selectedRow(), 1), [this](int row) {
        return !m_words->cell(aforcado::ColWord, row).isEmpty();
    }));
    // Reads the selection again, because RowToOpen may have chosen another row than the one
    // clicked.
    dialog.loadRow(selectedRow());
    dialog.setCaptions(m_words->cell(aforcado::ColWord, 0), m_words->cell(aforcado::ColPicture, 0),
                       m_words->cell(aforcado::ColQuestion, 0));
    dialog.runModal();
    // A sound may have been added or removed in the dialog, and that decides whether the group
    // shows.
    UpdateSoundGroup();
}

// Deletes the selected word by moving the later rows up one place in both grids. The grid keeps
// its 11 rows: deleting row 3 moves rows 4 to 10 into 3 to 9 and empties row 10.
void TAAforcadoW::PalabraBorrar1Click()
{
    const int row = selectedRow();
    // Without a selected word row there is nothing to delete (the heading row
    // must never receive a word).
    if (row < 1)
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // Goes upwards so that each row is read before it is overwritten. The description moves in the
    // same step as its word, otherwise pictures would get the texts of their neighbours.
    for (int i = row; i < aforcado::LastWordRow; ++i) {
        for (int column = 0; column < m_words->colCount(); ++column)
            m_words->setCell(column, i, m_words->cell(column, i + 1));
        m_alter->setCell(0, i, m_alter->cell(0, i + 1));
    }
    // After the shift the last row still holds a copy of the row now above it. When the last row
    // is the one deleted, the loop does not run and this clearing alone removes the word.
    for (int column = 0; column < m_words->colCount(); ++column)
        m_words->setCell(column, aforcado::LastWordRow, QString());
    m_alter->setCell(0, aforcado::LastWordRow, QString());
    // The selection stays on the same row number, which now holds the next word or nothing, so the
    // preview has to be drawn anew.
    PanelPalabrasClick();
}

void TAAforcadoW::Alter1EscolleClick()
{
    PickSoundButtonPicture(*this, QStringLiteral("AbreJpgPng"));
}

void TAAforcadoW::PalabraBorrar4Click()
{
    ClearSoundButtonPicture(*this);
}

void TAAforcadoW::TipoAforcadoClick()
{
}

// Only the visibility changes; the group's fields keep their values. Page generation asks
// AnyWordRowSound itself and does not look at whether the group is shown.
void TAAforcadoW::UpdateSoundGroup()
{
    if (auto *group = find<QWidget>(QStringLiteral("GroupBox4")))
        group->setVisible(wordgames::AnyWordRowSound(*this));
}

} // namespace activities

namespace activities::aforcado {

// The object is created at the first call and lives until the program ends, so callers may keep
// the reference. The gradient names are those of buttons in contentRows, and GameScriptLines reads
// the same buttons to choose the colouring.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "AFORCADO",
        .titleLabel = "Aforcado",
        .descriptionLabel = "DescribeAforcado",
        .ownFontField = "FontePista",
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
    };
    return options;
}

} // namespace activities::aforcado
