/*
 * Puts up the editor form of the build-the-word activity: a table of controls is turned into
 * widgets, and buildContent then adds what a table row cannot express and connects the slots.
 * Controls are found by their registered names, so a name used in the table, in a lookup and in
 * ControlOptions has to match everywhere. The words themselves live in the cells of the word grid,
 * with row 0 for headings; the word dialog writes into that grid directly, and the preview, the
 * deletion and the sound group work from the same cells. The handlers of the options derive the
 * enabled states from the current field values, so they can be run at any time, with or without a
 * click.
 */
#include "construpal_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/sound_button.h"
#include "activities/wordgames/common/word_game_pages.h"
#include "construpal_dialog.h"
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
#include "shell/paths.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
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

// The combo boxes for the tile, found-word and definition borders share this list, and their rows
// choose the initial style by its position counted from zero: 6 is solid, 4 is none. Inserting or
// reordering names therefore changes those defaults unless the numbers are changed too.
#define BORDER_STYLES "dashed|dotted|double|groove|none|ridge|solid"

// The activity's own controls, in the order they are registered; the style
// buttons, the shadow check box and the font buttons are shared controls it
// only moves into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelPalabras", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"ImaMostra", Kind::Image, "", "", Hidden, 0, {}, cell(0, 2, 1, 1, Qt::AlignTop)},
    {"PalabraBorrar1", Kind::SpeedButton, "", "\u2716", NoFlag, 0, {}, cell(1, 0, 1, 1, Qt::AlignLeft)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(1, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(0, 2)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(0, 3)},

    {"PageControl2", Kind::Other, "", "", NoFlag, 0, {}, cell(2, 0, 1, 3)},
    {"LabelDatos", Kind::TabSheet, "PageControl2", "Datos"},
    {"FAxuda", Kind::TabSheet, "PageControl2", "Axuda"},

    // The game and its letters.
    {"TipoXogo", Kind::RadioGroup, "LabelDatos", "Xogo|Sen axuda|Definici\u00f3ns", NoFlag, 0, {}, cell(0, 0)},
    {"aleatorio", Kind::RadioGroup, "LabelDatos", "Orde|Ao chou|Orde da grella", NoFlag, 0, {}, cell(0, 1)},
    {"GroupLetras", Kind::GroupBox, "LabelDatos", "Letras", NoFlag, 0, {}, cell(0, 2)},
    {"Engadir", Kind::CheckBox, "GroupLetras", "Engadir letras", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"numLetras", Kind::SpinEdit, "GroupLetras", "", Disabled, 5, {1, 1000}, cell(1, 1), "numLetrasLabel"},
    {"Recheo", Kind::Edit, "GroupLetras", "", Disabled, 0, {}, cell(2, 0, 1, 2)},

    // The tiles.
    {"GroupTeselas", Kind::GroupBox, "LabelDatos", "Aspecto", NoFlag, 0, {}, cell(1, 0, 1, 2)},
    {"anchoAct", Kind::SpinEdit, "GroupTeselas", "", NoFlag, 550, {150, 2000, 10}, cell(0, 1), "Ancho"},
    {"altoAct", Kind::SpinEdit, "GroupTeselas", "", NoFlag, 350, {150, 2000, 10}, cell(0, 3), "alto"},
    {"FonteActividade", Kind::Edit, "GroupTeselas", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(1, 1, 1, 2), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupTeselas", "", Shared, 0, {}, cell(1, 3)},
    {"tamaTexto", Kind::SpinEdit, "GroupTeselas", "", NoFlag, 24, {4, 2000}, cell(2, 1), "TamaLetra"},
    {"anchoLinea", Kind::SpinEdit, "GroupTeselas", "", NoFlag, 2, {1, 30}, cell(3, 1), "KMemoBorder"},
    {"borderSele", Kind::ComboBox, "GroupTeselas", BORDER_STYLES, CaptionAsHint, 6, {}, cell(3, 2), "haiBorde"},
    {"colorBorde", Kind::ColorButton, "GroupTeselas", "", CaptionAsHint, 0, {}, cell(3, 3), "MensaxeBorde"},
    {"@tileStyle", Kind::Panel, "GroupTeselas", "", Nested, 0, {}, cell(4, 0, 1, 4)},
    {"esquinaRecta", Kind::SpeedButton, "@tileStyle", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@tileStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@tileStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@tileStyle", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@tileStyle", "", Shared, 0, {}, shell::inRow()},
    {"SombraIma", Kind::CheckBox, "@tileStyle", "", Shared, 0, {}, shell::inRow(1)},
    {"redondeado", Kind::SpinEdit, "GroupTeselas", "", NoFlag, 4, {4, 20000}, cell(5, 1), "Redondeado"},

    // The list of found words.
    {"GroupAcertos", Kind::GroupBox, "LabelDatos", "Palabras atopadas", NoFlag, 0, {}, cell(1, 2)},
    {"Acertos", Kind::CheckBox, "GroupAcertos", "Acertos", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"FonteAcertos", Kind::Edit, "GroupAcertos", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(1, 1, 1, 2), "Fonte"},
    {"SpeedButton23", Kind::SpeedButton, "GroupAcertos", "", Shared | Disabled, 0, {}, cell(1, 3)},
    {"tamaAcertos", Kind::SpinEdit, "GroupAcertos", "", Disabled, 24, {4, 100}, cell(2, 1), "TamaLetra"},
    {"colorAcertos", Kind::ColorButton, "GroupAcertos", "", CaptionAsHint | Disabled, 0, {}, cell(2, 2), "CorLetra"},
    {"SombraAcertos", Kind::CheckBox, "GroupAcertos", "Sombra", Checked | Disabled, 0, {}, cell(2, 3)},
    {"anchoLineaAcertos", Kind::SpinEdit, "GroupAcertos", "", Disabled, 2, {1, 30}, cell(3, 1), "KMemoBorder"},
    {"borderSeleAcertos", Kind::ComboBox, "GroupAcertos", BORDER_STYLES, CaptionAsHint | Disabled, 4, {}, cell(3, 2), "haiBorde"},
    {"colorBordeAcertos", Kind::ColorButton, "GroupAcertos", "", CaptionAsHint | Disabled, 0, {}, cell(3, 3), "MensaxeBorde"},
    {"redondeadoAcertos", Kind::SpinEdit, "GroupAcertos", "", Disabled, 4, {4, 1000}, cell(4, 1), "Redondeado"},
    {"PosicionAcertos", Kind::RadioGroup, "GroupAcertos", "Posici\u00f3n|Enriba|Embaixo", Disabled, 0, {}, cell(5, 0, 1, 2)},
    {"@foundShadow", Kind::Panel, "GroupAcertos", "", Nested, 0, {}, cell(5, 2, 1, 2)},
    {"sombra01", Kind::SpeedButton, "@foundShadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn1", Kind::SpeedButton, "@foundShadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut1", Kind::SpeedButton, "@foundShadow", "", Shared, 0, {}, shell::inRow(1)},

    // Help: the play-sound button, the picture sizes and the definition box.
    {"_01Sons", Kind::GroupBox, "FAxuda", "Sons", Hidden, 0, {}, cell(0, 0)},
    {"botonSonsArquivo", Kind::Edit, "_01Sons", "", ReadOnly, 0, {}, cell(0, 0, 1, 2)},
    {"Alter1Escolle", Kind::SpeedButton, "_01Sons", "\u2026", NoFlag, 0, {}, cell(0, 2)},
    {"PalabraBorrar4", Kind::SpeedButton, "_01Sons", "\u2716", NoFlag, 0, {}, cell(0, 3)},
    {"botonSonsAncho", Kind::SpinEdit, "_01Sons", "", NoFlag, 16, {5, 50}, cell(1, 0)},
    {"botonSonsAlto", Kind::SpinEdit, "_01Sons", "", NoFlag, 16, {5, 50}, cell(1, 1)},
    {"imageBotonSons", Kind::Image, "_01Sons", "", NoFlag, 0, {}, cell(1, 2, 1, 2)},
    {"GroupImaxes", Kind::GroupBox, "FAxuda", "Imaxes", NoFlag, 0, {}, cell(1, 0)},
    {"TamaMiniaturas", Kind::Label, "GroupImaxes", "Miniaturas", NoFlag, 0, {}, cell(1, 0)},
    {"anchoIma", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 250, {50, 1000, 10}, cell(1, 1)},
    {"altoIma", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 200, {50, 1000, 10}, cell(1, 2)},
    {"TamaImaxes", Kind::Label, "GroupImaxes", "Imaxes", NoFlag, 0, {}, cell(2, 0)},
    {"b_anchoIma", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 600, {50, 1000, 10}, cell(2, 1)},
    {"b_altoIma", Kind::SpinEdit, "GroupImaxes", "", NoFlag, 400, {50, 1000, 10}, cell(2, 2)},
    {"GroupPreguntas", Kind::GroupBox, "FAxuda", "Definici\u00f3ns", NoFlag, 0, {}, cell(0, 1, 2, 1)},
    {"FontePreguntas", Kind::Edit, "GroupPreguntas", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(0, 1, 1, 2), "Fonte"},
    {"SpeedButton24", Kind::SpeedButton, "GroupPreguntas", "", Shared, 0, {}, cell(0, 3)},
    {"tamaPreguntas", Kind::SpinEdit, "GroupPreguntas", "", NoFlag, 14, {4, 100}, cell(1, 1), "TamaLetra"},
    {"colorPreguntas", Kind::ColorButton, "GroupPreguntas", "", CaptionAsHint, 0, {}, cell(1, 2), "CorLetra"},
    {"SombraPreguntas", Kind::CheckBox, "GroupPreguntas", "Sombra", NoFlag, 0, {}, cell(1, 3)},
    {"anchoLineaPreguntas", Kind::SpinEdit, "GroupPreguntas", "", NoFlag, 2, {1, 30}, cell(2, 1), "KMemoBorder"},
    {"borderSelePreguntas", Kind::ComboBox, "GroupPreguntas", BORDER_STYLES, CaptionAsHint, 4, {}, cell(2, 2), "haiBorde"},
    {"colorBordePreguntas", Kind::ColorButton, "GroupPreguntas", "", CaptionAsHint, 0, {}, cell(2, 3), "MensaxeBorde"},
    {"redondeadoPreguntas", Kind::SpinEdit, "GroupPreguntas", "", NoFlag, 4, {4, 1000}, cell(3, 1), "Redondeado"},
    {"@definitionShadow", Kind::Panel, "GroupPreguntas", "", Nested, 0, {}, cell(4, 0, 1, 4)},
    {"sombra2", Kind::SpeedButton, "@definitionShadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn2", Kind::SpeedButton, "@definitionShadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut2", Kind::SpeedButton, "@definitionShadow", "", Shared, 0, {}, shell::inRow(1)},
};
// clang-format on

#undef BORDER_STYLES

// The controls that follow "Acertos"; its font field follows it through its button.
const char *const FoundWordControls[] = {
    "SpeedButton23",     "tamaAcertos",       "colorAcertos",
    "SombraAcertos",     "PosicionAcertos",   "redondeadoAcertos",
    "colorBordeAcertos", "borderSeleAcertos", "anchoLineaAcertos"};

} // namespace

// Leaves a complete form with the options in step with their fields. The order of the calls
// counts: the lookups by name and the grid pointer m_words work only after buildContent, and the
// handlers at the end read fields that must exist by then.
TAConstruPalW::TAConstruPalW(QWidget *parent)
    : formkit::Form(QStringLiteral("AConstruPalW"), parent)
{
    // The shared controls have to exist first, because the table rows marked Shared, such as
    // SpeedButton22 or esquinaRecta, only place them in this activity's groups.
    BuildActivityControls(*this, construpal::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // These outer pages are not in this activity's table, so they are looked up with a null test
    // and a missing one just leaves the current page as it is. PageControl2 below is built from
    // the table and is taken for granted.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    shell::ControlNamed<QTabWidget>(*this, "PageControl2")->setCurrentIndex(0);
    // Items are counted without the group's title: in "Orde|Ao chou|Orde da grella" item 0 is "Ao
    // chou" and item 1 is "Orde da grella".
    shell::ControlNamed<formkit::RadioGroup>(*this, "aleatorio")->setItemIndex(0);
    // The heading row is never empty, so that moving the words up stops below it.
    WriteHeadings();
    // The options' enabled states at design time: all off.
    EngadirClick();
    AcertosClick();
    TipoXogoClick();
    UpdateSoundGroup();
}

// Runs once, from the constructor; a second run would connect every slot twice. The connections
// come last, so that sizing and filling the grid does not already set off the preview slot, which
// needs m_words and the preview image to be in place.
void TAConstruPalW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("ConstruPalContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(1, 1);
    // rowCount() is the index just past the last used row, so an empty row takes the spare height
    // and the controls stay together at the top. With rows 0 to 2 in use, the stretch goes to row
    // 3.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    // Under the game's choice, what "Without help" leaves out of the page: the word dialog asks
    // for definitions and pictures all the same.
    auto *game = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoXogo");
    // If the parent's layout is not a grid, the group stays where it is and no note is made, which
    // is why TipoXogoClick tests the note's pointer before using it.
    if (auto *grid = qobject_cast<QGridLayout *>(game->parentWidget()->layout())) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The cell and its spans must be read before removeWidget: afterwards indexOf no longer
        // finds the group and its place would be lost. Removal only takes the group out of the
        // layout; it keeps its parent and goes back into the same cell inside a column together
        // with the note.
        grid->getItemPosition(grid->indexOf(game), &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(game);
        m_withoutHelpNote = shell::KeyedLabel(QStringLiteral("ConstruieSenAxudaNota"),
                                              QStringLiteral("ConstruieSenAxudaNota"),
                                              game->parentWidget());
        m_withoutHelpNote->setWordWrap(true);
        auto *gameColumn = new QVBoxLayout;
        gameColumn->setContentsMargins(0, 0, 0, 0);
        gameColumn->addWidget(game);
        gameColumn->addWidget(m_withoutHelpNote);
        // Takes up the height left over when a neighbouring group is taller, so the note stays
        // directly under the choice.
        gameColumn->addStretch(1);
        grid->addLayout(gameColumn, row, column, rowSpan, columnSpan);
    }

    m_words = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPalabras");
    // The common row dialog fills columns 0 to 4; the sixth is for the picture description, which
    // this game's dialog keeps in the grid as well. The widths array and its loop below have to
    // follow this count.
    m_words->setColCount(6);
    m_words->setRowCount(construpal::GridRows);
    m_words->setFixedRows(1);
    m_words->setFixedCols(0);
    // Typing straight into a cell would bypass the dialog's beforeStore, which puts the word in
    // capitals and stops at a picture that cannot be read.
    m_words->setEditable(false);
    m_words->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_words->setSelectionMode(QAbstractItemView::SingleSelection);
    m_words->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_words->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Together 860 pixels, more than the minimum width of 600 set below, so a narrow form needs
    // the horizontal scroll bar to reach the last columns.
    const int widths[] = {170, 125, 120, 120, 230, 95};
    for (int column = 0; column < 6; ++column)
        m_words->setColumnWidth(column, widths[column]);
    for (int row = 0; row < construpal::GridRows; ++row)
        m_words->setRowHeightOf(row, 18);
    m_words->setMinimumWidth(600);
    // With the vertical scroll bar switched off, the grid has to be tall enough for all its rows,
    // so the height is worked out from the row count: 18 pixels for each row, as set in the loop
    // above, plus 22 more. A different row height has to be changed in both places.
    m_words->setFixedHeight(18 * construpal::GridRows + 4 + 18);
    shell::ControlNamed<formkit::ImageView>(*this, "ImaMostra")->setStretch(true);

    // Child widgets inherit their parent's font, so a bold group title would make the items bold
    // too. Setting the weight on each button pins the items to regular and leaves the title alone.
    for (const char *name : {"TipoXogo", "aleatorio", "PosicionAcertos"}) {
        auto *group = shell::ControlNamed<formkit::RadioGroup>(*this, name);
        for (int item = 0; item < group->count(); ++item) {
            QFont regular = group->button(item)->font();
            regular.setBold(false);
            group->button(item)->setFont(regular);
        }
    }
    auto *fill = shell::ControlNamed<QLineEdit>(*this, "Recheo");
    // Keeps the added letters in capitals like the words, which the dialog stores in capitals. The
    // alphabet put in next is only a starting value for the language in use when the form is
    // built; FormShow does not overwrite it, so the author's own letters survive a new show.
    formkit::KeepUpperCase(fill);
    fill->setText(wordgames::FillerAlphabet(shell::CurrentLanguageLetter()));
    auto *icon = shell::ControlNamed<formkit::ImageView>(*this, "imageBotonSons");
    // The width and height fields of the sound button go up to 50, so the largest icon still fits,
    // and smaller ones are centred without the group changing its size.
    icon->setFixedSize(50, 50);
    icon->setAlignment(Qt::AlignCenter);
    // Pairs of control name and language key. The size fields have no label of their own in the
    // table, so the hint is what tells width from height at each field.
    const std::pair<const char *, const char *> hints[] = {
        {"botonSonsArquivo", "BotonSonsImaxe"}, {"botonSonsAncho", "Ancho"},
        {"botonSonsAlto", "alto"},              {"anchoIma", "Ancho"},
        {"altoIma", "alto"},                    {"b_anchoIma", "Ancho"},
        {"b_altoIma", "alto"},                  {"PalabraBorrar1", "Borrar"}};
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    // The two sizes' lines share their columns: the columns have headings.
    auto *sizes = shell::ControlNamed<QWidget>(*this, "GroupImaxes");
    // The table starts this group's lines at row 1, which leaves row 0 free for the headings:
    // width above column 1, height above column 2.
    if (auto *grid = qobject_cast<QGridLayout *>(sizes->layout())) {
        grid->addWidget(shell::KeyedLabel(QStringLiteral("Ancho"), QString(), sizes), 0, 1);
        grid->addWidget(shell::KeyedLabel(QStringLiteral("alto"), QString(), sizes), 0, 2);
    }

    // Both signals are needed: currentCellChanged covers the keyboard and moves made by selectRow,
    // while a click on the row that is already current emits only cellClicked. A click on another
    // row runs the slot twice, which does no harm because it only shows the preview afresh.
    connect(m_words, &QTableWidget::cellClicked, this,
            [this] { formkit::guarded([this] { PanelPalabrasSelectCell(); }); });
    connect(m_words, &QTableWidget::currentCellChanged, this,
            [this] { formkit::guarded([this] { PanelPalabrasSelectCell(); }); });
    connect(m_words, &QTableWidget::cellDoubleClicked, this,
            [this] { formkit::guarded([this] { PanelPalabrasDblClick(); }); });
    // Looks the control up as a QAbstractButton, so one helper serves speed buttons and check
    // boxes alike. The clicked signal comes from the user's click and not from setChecked, so code
    // that sets Engadir or Acertos has to call the handler itself, as the constructor does for the
    // initial state.
    auto click = [this](const char *name, void (TAConstruPalW::*handler)()) {
        connect(shell::ControlNamed<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                [this, handler] { formkit::guarded([this, handler] { (this->*handler)(); }); });
    };
    click("PalabraBorrar1", &TAConstruPalW::PalabraBorrar1Click);
    click("Alter1Escolle", &TAConstruPalW::Alter1EscolleClick);
    click("PalabraBorrar4", &TAConstruPalW::PalabraBorrar4Click);
    click("Engadir", &TAConstruPalW::EngadirClick);
    click("Acertos", &TAConstruPalW::AcertosClick);
    connect(shell::ControlNamed<formkit::RadioGroup>(*this, "TipoXogo"),
            &formkit::RadioGroup::clicked, this,
            [this] { formkit::guarded([this] { TipoXogoClick(); }); });
}

// Gives 0 for the heading row and -1 when no cell is current, so callers treat anything below 1 as
// no word.
int TAConstruPalW::selectedRow() const
{
    return m_words->currentRow();
}

// Also the way the word dialog moves with back and forward. Changing the current cell emits
// currentCellChanged, so the preview follows the dialog from word to word while it is still open.
void TAConstruPalW::selectRow(int row)
{
    m_words->setCurrentCell(row, 0);
}

void TAConstruPalW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the preparation below is meant only for a show made by the program.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Runs at every show by the program, not just the first, so each step has to bear repeating. The
// headings, the sound group and the icon are brought up to date here because the grid, the fields
// or the language may have changed since the form was built.
void TAConstruPalW::FormShow()
{
    // The start caption is left as the author or the project set it.
    ShowActivityEditor(*this, construpal::ControlOptions());
    WriteHeadings();
    GameCaptions();
    // Composed, so that a dialog translating every form leaves it in small letters.
    shell::SetComposedText(shell::ControlNamed<QCheckBox>(*this, "Acertos"), [] {
        QString caption = shell::UiText(QStringLiteral("Acertos"));
        // Only the letters A to Z are lowered: "ACERTOS" becomes "acertos", while an accented
        // capital such as "É" stays as it is.
        for (QChar &c : caption)
            if (c >= u'A' && c <= u'Z')
                c = c.toLower();
        return caption;
    });
    UpdateSoundGroup();
    if (!pagekit::FieldText(*this, QStringLiteral("botonSonsArquivo")).isEmpty())
        ShowSoundButtonIcon(*this);
}

// Touches row 0 alone, so it can be repeated without affecting the words. The word dialog takes
// its captions from these cells, so they must be filled before it is opened. The mp3, ogg and Alt
// headings are fixed texts and do not depend on the language.
void TAConstruPalW::WriteHeadings()
{
    shell::SetHeadingKey(*m_words, construpal::ColWord, QStringLiteral("SPal3"));
    shell::SetHeadingKey(*m_words, construpal::ColPicture, QStringLiteral("SIma2"));
    m_words->setCell(construpal::ColMp3, 0, QStringLiteral("mp3"));
    m_words->setCell(construpal::ColOgg, 0, QStringLiteral("ogg"));
    shell::SetHeadingKey(*m_words, construpal::ColDefinition, QStringLiteral("Pistas"));
    m_words->setCell(construpal::ColAlt, 0, QStringLiteral("Alt"));
}

void TAConstruPalW::GameCaptions()
{
    // The language key of the group's name holds other games' items; its two games take their
    // texts from keys of their own, which hold while a dialog translates every form by its
    // components' names.
    auto *game = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoXogo");
    // Both buttons are addressed by index, so nothing is set unless the group has both. Item 0
    // must remain the game without help, because TipoXogoClick goes by the index and not by the
    // text.
    if (game->count() > 1) {
        shell::SetTextKey(game->button(0), QStringLiteral("OrdenaOpcion"), 1);
        shell::SetTextKey(game->button(1), QStringLiteral("SopaMetodo"), 2);
    }
}

// Shows the picture of the selected row. An empty path or a file that no longer exists hides the
// preview; on the heading row, or with nothing selected, the preview is left as it was.
void TAConstruPalW::PanelPalabrasSelectCell()
{
    const int row = selectedRow();
    if (row < 1)
        return;
    auto *preview = find<formkit::ImageView>(QStringLiteral("ImaMostra"));
    const QString path = m_words->cell(construpal::ColPicture, row);
    if (path.isEmpty()) {
        preview->hide();
        return;
    }
    if (!QFileInfo::exists(path)) {
        preview->hide();
        return;
    }
    // The same size as in the dialog's beforeStore, so the copy made when the row was stored is
    // the one shown here.
    const QImage picture = shell::LoadPicture(shell::WorkingPictureCopy(path, 150, 100));
    // The width is fixed at 150 and the height follows the proportions up to a limit of 100: a
    // picture of 300 by 100 gives 100 * 150 / 300 = 50, while one of 100 by 200 would give 300 and
    // is held at 100. The lower limit of 1 for the divisor keeps a null image, whose width is 0,
    // from causing a division by zero.
    preview->setFixedSize(150, std::min(100, picture.height() * 150 / std::max(1, picture.width())));
    preview->setImage(picture);
    preview->show();
}

// Picks the row to edit, makes it current and only then opens the dialog, since the dialog asks
// the editor for the selected row when it stores. A double click on the heading, or no selection,
// counts as row 1.
void TAConstruPalW::PanelPalabrasDblClick()
{
    // A double click below the last word opens a new word, never the last one.
    selectRow(shell::RowToOpen(std::max(selectedRow(), 1), [this](int row) {
        return !m_words->cell(construpal::ColWord, row).isEmpty();
    }));
    {
        // The result of runModal is not needed, because the dialog has already written each
        // accepted row into the grid. The block ends the dialog's life before the form is brought
        // up to date below.
        TPonConstruPalW dialog(*this);
        dialog.loadRow(selectedRow());
        dialog.setCaptions(m_words->cell(construpal::ColWord, 0),
                           m_words->cell(construpal::ColPicture, 0),
                           m_words->cell(construpal::ColDefinition, 0));
        dialog.runModal();
    }
    // The dialog translated every form again.
    GameCaptions();
    // One visit can add or remove sounds in several rows, so the group is judged again from the
    // whole grid.
    UpdateSoundGroup();
}

void TAConstruPalW::PalabraBorrar1Click()
{
    const int row = selectedRow();
    // Without this test, deleting on row 0 would wipe the headings, on which the compaction below
    // relies to stop.
    if (row < 1)
        return;
    for (int column = 0; column < m_words->colCount(); ++column)
        m_words->setCell(column, row, QString());
    // Closes the gap: with words in rows 1 to 3, deleting row 2 brings the third word up to row 2.
    // The row number may then stay the same with another word in it, and no selection signal can
    // be counted on, so the preview is refreshed explicitly at the end.
    shell::CompactGridRows(*m_words);
    UpdateSoundGroup();
    PanelPalabrasSelectCell();
}

void TAConstruPalW::Alter1EscolleClick()
{
    PickSoundButtonPicture(*this, QStringLiteral("AbreJpgPng"));
}

void TAConstruPalW::PalabraBorrar4Click()
{
    ClearSoundButtonPicture(*this);
}

// The number and the filler letters are only switched off, not cleared, so their values are back
// when the box is ticked again.
void TAConstruPalW::EngadirClick()
{
    const bool on = pagekit::FieldChecked(*this, QStringLiteral("Engadir"));
    shell::ControlNamed<QWidget>(*this, "numLetras")->setEnabled(on);
    shell::ControlNamed<QWidget>(*this, "Recheo")->setEnabled(on);
}

// The controls in this list are also marked Disabled in the table, which matches the unticked box
// at the start. A further control that should follow the box needs an entry in FoundWordControls.
void TAConstruPalW::AcertosClick()
{
    const bool on = pagekit::FieldChecked(*this, QStringLiteral("Acertos"));
    for (const char *name : FoundWordControls)
        shell::ControlNamed<QWidget>(*this, name)->setEnabled(on);
}

// Index 0 is the game without help; any other index counts as a game with help. The help page is
// only made unreachable and its fields keep their values, and the note is shown exactly when the
// page is off.
void TAConstruPalW::TipoXogoClick()
{
    const bool help = pagekit::FieldIndex(*this, QStringLiteral("TipoXogo")) != 0;
    shell::ControlNamed<formkit::TabSheet>(*this, "FAxuda")->setTabEnabled(help);
    if (m_withoutHelpNote)
        m_withoutHelpNote->setVisible(!help);
}

// To be called after anything that may change the sounds in the grid; the play-sound button's
// settings are shown only while at least one word has a sound.
void TAConstruPalW::UpdateSoundGroup()
{
    if (auto *group = find<QWidget>(QStringLiteral("_01Sons")))
        group->setVisible(wordgames::AnyWordRowSound(*this));
}

} // namespace activities

namespace activities::construpal {

// Built on the first call and kept for the rest of the run, so the reference stays valid and the
// constructor and FormShow work with the same options. The buttons named here are placed by the
// rows marked Shared in the table above, so renaming one means changing both.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "CONSTRUPAL",
        .titleLabel = "Construie",
        .descriptionLabel = "DescribeConstruie",
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
        .fontButtons = {{QStringLiteral("SpeedButton23"), QStringLiteral("FonteAcertos")},
                        {QStringLiteral("SpeedButton24"), QStringLiteral("FontePreguntas")}},
        .buttonGroups = {{{QStringLiteral("sombra01"), QStringLiteral("sombraIn1"),
                           QStringLiteral("sombraOut1")},
                          QStringLiteral("sombra01")},
                         {{QStringLiteral("sombra2"), QStringLiteral("sombraIn2"),
                           QStringLiteral("sombraOut2")},
                          QStringLiteral("sombra2")}},
    };
    return options;
}

} // namespace activities::construpal
