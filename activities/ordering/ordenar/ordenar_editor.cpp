/*
 * Builds the phrase editor and keeps its preview, sound group and phrase grid in step. The shared
 * activity controls are made first, then a table of control rows adds the editor's own and places
 * some of the shared ones. The phrase grid is the central state: the helpers in the ordenar
 * namespace read it through any form that has it, and the phrase dialog and the delete button
 * change it. After such a change, UpdateSoundGroup and PanelFrasesClick must run, as they derive
 * what is visible from the cells.
 */
#include "ordenar_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/item_grid.h"
#include "activities/common/sound_button.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "ordenar_dialog.h"
#include "pagekit/page_text.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/image_edit_dialog.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace ordenar {

namespace {

// Gives null when the form has no phrase grid; the helpers below check for that and then report no
// phrases, no sound or do nothing.
const formkit::StringGrid *grid(const formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("PanelFrases"));
}

} // namespace

// Returns grid row numbers, not positions in a packed list: with phrases in rows 1 and 3 only, the
// result is 1, 3. A row counts only if PhraseWords finds a word in it, so a cell of spaces is
// skipped even when the row has a picture or sound.
QList<int> PhraseRows(const formkit::Form &form)
{
    QList<int> rows;
    if (const formkit::StringGrid *phrases = grid(form))
        for (int row = 1; row <= LastPhraseRow && row < phrases->rowCount(); ++row)
            if (!PhraseWords(phrases->cell(ColPhrase, row)).isEmpty())
                rows << row;
    return rows;
}

// Starts at row 1 because the heading cells of these columns hold "mp3" and "ogg", which would
// make the answer true every time. A sound counts even in a row whose phrase is blank.
bool AnyPhraseSound(const formkit::Form &form)
{
    if (const formkit::StringGrid *phrases = grid(form))
        for (int row = 1; row < phrases->rowCount(); ++row)
            if (!phrases->cell(ColMp3, row).isEmpty() || !phrases->cell(ColOgg, row).isEmpty())
                return true;
    return false;
}

// Only the space character separates words; other white space is just trimmed from the ends of
// each part. So "uno", two spaces, "dos" and a tab give "uno" and "dos", while two words joined by
// a tab stay one word. Repeated words are kept, and a blank phrase gives an empty list.
QStringList PhraseWords(const QString &phrase)
{
    QStringList words;
    for (const QString &word : phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!word.trimmed().isEmpty())
            words << word.trimmed();
    return words;
}

// Run for its effect on the working folder; the returned names are not needed here. An error from
// one picture ends the pass, so callers catch it. Rows not reached still get their thumbnail when
// selected, because PanelFrasesClick calls RowThumbnail itself.
void MakeThumbnails(const formkit::Form &form)
{
    const formkit::StringGrid *phrases = grid(form);
    if (!phrases)
        return;
    for (int row = 1; row < phrases->rowCount(); ++row)
        RowThumbnail(phrases->cell(ColPicture, row));
}

// The one place that sets the preview size, so that MakeThumbnails and PanelFrasesClick ask for
// the same copy.
QString RowThumbnail(const QString &picture)
{
    return shell::WorkingPictureCopy(picture, 150, 150);
}

} // namespace ordenar

namespace {

using enum shell::ControlFlag;
using shell::cell;

constexpr int White = 0xFFFFFF;

// The editor's own controls, in the order they are registered; the style and
// font buttons and the shadow check box are shared controls it only moves
// into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelFrases", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"@preview", Kind::Panel, "", "", Nested, 0, {}, cell(0, 2, 2, 1, Qt::AlignTop)},
    {"ImaMostra", Kind::Image, "@preview", "", Hidden, 0, {}, shell::inColumn()},
    {"Detalles", Kind::Label, "@preview", "", Hidden, 0, {}, shell::inColumn()},
    {"peso", Kind::Label, "@preview", "", Hidden, 0, {}, shell::inColumn()},
    {"b_ediima", Kind::SpeedButton, "@preview", "⚙", Hidden, 0, {}, shell::inColumn(1)},
    {"PalabraBorrar1", Kind::SpeedButton, "", "✖", NoFlag, 0, {}, cell(1, 0, 1, 1, Qt::AlignLeft)},

    // Points and the order of the phrases.
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 1000}, cell(1, 1)},
    {"aleatorio", Kind::RadioGroup, "", "Orde|Aleatoria|Orde da grella", NoFlag, 0, {},
     cell(2, 1)},

    // The words and the activity area.
    {"@words", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 0), "Texto"},
    {"FonteActividade", Kind::Edit, "@words", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "@words", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "@words", "", NoFlag, 36, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"SombraIma", Kind::CheckBox, "@words", "", Shared, 0, {}, cell(1, 2, 1, 3)},
    {"anchoAct", Kind::SpinEdit, "@words", "", NoFlag, 600, {200, 2000}, cell(2, 1), "Ancho"},
    {"altoAct", Kind::SpinEdit, "@words", "", NoFlag, 300, {100, 2000}, cell(3, 1), "alto"},
    {"@style", Kind::Panel, "@words", "", Nested, 0, {}, cell(4, 0, 1, 5)},
    {"esquinaRecta", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow(1)},

    // The picture box and the information text over the enlarged picture.
    {"@pictures", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 1), "TamaImaxes"},
    {"anchoIma", Kind::SpinEdit, "@pictures", "", NoFlag, 150, {50, 1000, 10}, cell(0, 1), "Ancho"},
    {"altoIma", Kind::SpinEdit, "@pictures", "", NoFlag, 100, {50, 1000, 10}, cell(1, 1), "alto"},
    {"FonteInfo", Kind::Edit, "@pictures", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(2, 1, 1, 3), "TestFonteInfo"},
    {"SpeedButton24", Kind::SpeedButton, "@pictures", "", Shared, 0, {}, cell(2, 4)},
    {"FonteInfoCor", Kind::ColorButton, "@pictures", "", CaptionAsHint, White, {}, cell(3, 1),
     "CorLetra"},
    {"tamaFonteInfo", Kind::SpinEdit, "@pictures", "", NoFlag, 12, {4, 2000}, cell(3, 3),
     "TamaLetra"},
    {"@alignment", Kind::Panel, "@pictures", "", Nested, 0, {}, cell(4, 1, 1, 4)},
    {"aliInfoXus", Kind::SpeedButton, "@alignment", "☰", Flat, 0, {}, shell::inRow()},
    {"aliInfoLeft", Kind::SpeedButton, "@alignment", "⫷", Flat, 0, {}, shell::inRow()},
    {"aliInfoCenter", Kind::SpeedButton, "@alignment", "≡", NoFlag, 0, {}, shell::inRow()},
    {"aliInfoRight", Kind::SpeedButton, "@alignment", "⫸", Flat, 0, {}, shell::inRow(1)},
    {"FondoInfoCor", Kind::ColorButton, "@pictures", "", CaptionAsHint, 0, {}, cell(5, 1), "Fondo"},
    {"TransparenciaInfo", Kind::SpinEdit, "@pictures", "", NoFlag, 7, {0, 10}, cell(5, 3),
     "TestOpacidade"},

    // The question shown above the words.
    {"fontPistas", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(4, 0)},
    {"FontePistas", Kind::Edit, "fontPistas", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton26", Kind::SpeedButton, "fontPistas", "", Shared, 0, {}, cell(0, 4)},
    {"tamaPista", Kind::SpinEdit, "fontPistas", "", NoFlag, 18, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"colorPista", Kind::ColorButton, "fontPistas", "", CaptionAsHint, 0, {}, cell(1, 2),
     "CorLetra"},
    {"negri", Kind::CheckBox, "fontPistas", "", NoFlag, 0, {}, cell(1, 3)},
    {"ita", Kind::CheckBox, "fontPistas", "", NoFlag, 0, {}, cell(1, 4)},
    {"@hintAlignment", Kind::Panel, "fontPistas", "", Nested, 0, {}, cell(2, 0, 1, 5)},
    {"Al0", Kind::RadioButton, "@hintAlignment", "", NoFlag, 0, {}, shell::inRow()},
    {"Al1", Kind::RadioButton, "@hintAlignment", "", NoFlag, 0, {}, shell::inRow()},
    {"Al2", Kind::RadioButton, "@hintAlignment", "", NoFlag, 0, {}, shell::inRow()},
    {"Al3", Kind::RadioButton, "@hintAlignment", "", Checked, 0, {}, shell::inRow(1)},

    // The next button between phrases.
    {"@next", Kind::GroupBox, "", "", Holder, 0, {}, cell(4, 1), "boton"},
    {"BotonSegCheck", Kind::CheckBox, "@next", "", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"TextoSeguinte", Kind::Edit, "@next", "", NoFlag, 200, {}, cell(1, 1, 1, 2), "Texto"},
    {"tamaFontBoton", Kind::SpinEdit, "@next", "", NoFlag, 14, {8, 2000}, cell(2, 1), "TamaLetra"},

    // The play-sound button of phrases with a sound.
    {"GroupBox4", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(5, 0)},
    {"Label6", Kind::Label, "GroupBox4", "Sons", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"botonSonsArquivo", Kind::Edit, "GroupBox4", "", ReadOnly, 0, {}, cell(1, 0, 1, 2)},
    {"Alter1Escolle", Kind::SpeedButton, "GroupBox4", "…", NoFlag, 0, {}, cell(1, 2)},
    {"botonSonsAncho", Kind::SpinEdit, "GroupBox4", "", NoFlag, 16, {5, 50}, cell(2, 0)},
    {"botonSonsAlto", Kind::SpinEdit, "GroupBox4", "", NoFlag, 16, {5, 50}, cell(2, 1)},
    {"imageBotonSons", Kind::Image, "GroupBox4", "", NoFlag, 0, {}, cell(2, 2)},
};
// clang-format on

const int columnWidths[ordenar::GridColumns] = {260, 135, 135, 135, 190, 120, 120};

// Used both to connect the buttons and to switch between them in aliInfoClick. Each name needs its
// row in contentRows, since the buttons are looked up by name.
const char *const alignmentButtons[] = {"aliInfoXus", "aliInfoLeft", "aliInfoCenter",
                                        "aliInfoRight"};

} // namespace

// The order matters: the shared controls must exist before buildContent places some of them, and
// buildContent sets m_grid, which the heading calls below use.
TAOrdenaW::TAOrdenaW(QWidget *parent)
    : formkit::Form(QStringLiteral("AOrdenaW"), parent)
{
    BuildActivityControls(*this, ordenar::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // Opens the editor on its activity tab; if the tab control or the tab is not found, the
    // current page stays.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The headings set through a key are set again in FormShow. The plain texts "mp3", "ogg",
    // "Alt" and the information sign do not depend on the language and are set only here.
    shell::SetHeadingKey(*m_grid, ordenar::ColPhrase, QStringLiteral("Frase"));
    shell::SetHeadingKey(*m_grid, ordenar::ColPicture, QStringLiteral("SIma2"));
    m_grid->setCell(ordenar::ColMp3, 0, QStringLiteral("mp3"));
    m_grid->setCell(ordenar::ColOgg, 0, QStringLiteral("ogg"));
    shell::SetHeadingKey(*m_grid, ordenar::ColQuestion, QStringLiteral("Pistas"));
    m_grid->setCell(ordenar::ColAlt, 0, QStringLiteral("Alt"));
    m_grid->setCell(ordenar::ColInfo, 0, QStringLiteral("🛈"));
    // A new activity has no sounds.
    UpdateSoundGroup();
}

// Creates the controls from the table first, then looks them up by name to size, label and connect
// them. A control used below therefore needs a row in contentRows or must come from the shared
// controls.
void TAOrdenaW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("OrdenaContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // rowCount() is the index just past the last used row, so the stretch goes to an empty row
    // that takes up the spare height and keeps the groups together at the top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_grid = shell::ControlNamed<formkit::StringGrid>(*this, "PanelFrases");
    SetUpItemGrid(m_grid, ordenar::GridRows, columnWidths);
    // Room for six rows of 18 pixels plus 4 more, 112 in all, so that the heading and all five
    // phrases fit.
    m_grid->setMinimumHeight(18 * ordenar::GridRows + 4);
    m_grid->setMinimumWidth(600);
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImaMostra");
    preview->setStretch(true);
    preview->setFixedSize(105, 134);
    auto *icon = shell::ControlNamed<formkit::ImageView>(*this, "imageBotonSons");
    icon->setFixedSize(50, 50);
    icon->setAlignment(Qt::AlignCenter);

    // Sets only the option buttons to a plain weight; the font of the group itself is not changed.
    auto *order = shell::ControlNamed<formkit::RadioGroup>(*this, "aleatorio");
    for (int item = 0; item < order->count(); ++item) {
        QFont plain = order->button(item)->font();
        plain.setBold(false);
        order->button(item)->setFont(plain);
    }
    // Pairs each control with the language key of its text. The alignment numbers do not run from
    // left to right: Al0 is left, Al1 right, Al2 centre and Al3 justified, the one checked at the
    // start.
    const std::pair<const char *, const char *> texts[] = {
        {"fontPistas", "Pistas"},   {"negri", "ACFontBold"},
        {"ita", "ACFontItalic"},    {"Al0", "TestEsquerda"},
        {"Al1", "TestDereita"},     {"Al2", "TestCentro"},
        {"Al3", "TestXustificado"}, {"BotonSegCheck", "BotonSegFrase"},
        {"Label6", "Sons"},
    };
    for (const auto &[field, key] : texts)
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    const std::pair<const char *, const char *> hints[] = {
        {"PalabraBorrar1", "EliminarC1"},
        {"b_ediima", "SImaV"},
        {"aliInfoXus", "TestXustificado"},
        {"aliInfoLeft", "TestEsquerda"},
        {"aliInfoCenter", "TestCentro"},
        {"aliInfoRight", "TestDereita"},
        {"botonSonsArquivo", "BotonSonsImaxe"},
        {"botonSonsAncho", "Ancho"},
        {"botonSonsAlto", "alto"},
    };
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));

    // Connects a button, looked up by name, to a member function without arguments. The alignment
    // buttons need to pass on which one was clicked and are connected separately.
    auto bind = [this](const char *name, void (TAOrdenaW::*handler)()) {
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), handler);
    };
    bind("PalabraBorrar1", &TAOrdenaW::PalabraBorrar1Click);
    bind("b_ediima", &TAOrdenaW::b_ediimaClick);
    bind("Alter1Escolle", &TAOrdenaW::Alter1EscolleClick);
    for (const char *name : alignmentButtons) {
        // Each connection keeps its own copy of the name, which tells the common handler which
        // button was clicked.
        const QString chosen = QString::fromLatin1(name);
        connect(shell::ControlNamed<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                [this, chosen] { aliInfoClick(chosen); });
    }
    OnSelectionMove(m_grid, [this] { PanelFrasesClick(); });
    OnRowDoubleClick(m_grid, [this] { PanelFrasesDblClick(); });
    // The editor's own settings, like the shared ones, make the project
    // unsaved when the author changes them.
}

// Counts the heading as row 0, so phrases are 1 to 5. The handlers below treat any value under 1
// as no phrase selected.
int TAOrdenaW::selectedRow() const
{
    return m_grid->currentRow();
}

// Takes the same numbering as selectedRow and puts the current cell in the phrase column. The row
// is not checked here.
void TAOrdenaW::selectRow(int row)
{
    m_grid->setCurrentCell(row, 0);
}

void TAOrdenaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the editor is then already set up. FormShow runs inside guarded because Qt does
    // not support exceptions that leave an event handler.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Brings the form in line with the current grid each time the program shows it, as the cells may
// have been filled since the constructor ran. PanelFrasesClick comes last and shows the preview of
// the selected row.
void TAOrdenaW::FormShow()
{
    // The start caption is left as the author or the project set it.
    ShowActivityEditor(*this, ordenar::ControlOptions());
    shell::SetHeadingKey(*m_grid, ordenar::ColPhrase, QStringLiteral("Frase"));
    shell::SetHeadingKey(*m_grid, ordenar::ColPicture, QStringLiteral("SIma2"));
    shell::SetHeadingKey(*m_grid, ordenar::ColQuestion, QStringLiteral("Pistas"));
    UpdateSoundGroup();
    // The icon is drawn only when a picture file is named for the play button.
    if (!pagekit::FieldText(*this, QStringLiteral("botonSonsArquivo")).isEmpty())
        ShowSoundButtonIcon(*this);
    // A picture that can no longer be read leaves its row without a preview.
    try {
        ordenar::MakeThumbnails(*this);
    } catch (const formkit::Error &) {
    }
    PanelFrasesClick();
}

// Hides the details first and shows them only after the picture was read, so every early return
// leaves no details of the row selected before. The same handler refreshes the preview after a
// dialog or a deletion, not only after a move in the grid.
void TAOrdenaW::PanelFrasesClick()
{
    for (const char *name : {"Detalles", "peso", "b_ediima"})
        shell::ControlNamed<QWidget>(*this, name)->hide();
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImaMostra");
    const int row = selectedRow();
    if (row < 1) {
        preview->hide();
        return;
    }
    const QString picture = m_grid->cell(ordenar::ColPicture, row);
    if (picture.isEmpty()) {
        preview->hide();
        return;
    }
    // A picture that can no longer be read shows no preview; the row stays.
    shell::ImageFileInfo info;
    // File data and thumbnail are both fetched before any widget is filled, so a failure in either
    // one cannot leave a half-updated preview.
    QImage thumbnail;
    try {
        // The dimensions and weight come from the picture itself, while the image shown is its
        // thumbnail of at most 150 x 150.
        info = shell::ImageInfo(picture);
        thumbnail = shell::LoadPicture(ordenar::RowThumbnail(picture));
    } catch (const formkit::Error &) {
        preview->hide();
        return;
    }
    auto *dimensions = shell::ControlNamed<QLabel>(*this, "Detalles");
    auto *weight = shell::ControlNamed<QLabel>(*this, "peso");
    dimensions->setText(shell::DimensionText(info.width, info.height));
    // A negative size is shown as 0.
    weight->setText(shell::WeightText(std::max<qint64>(0, info.size)));
    for (QWidget *widget : {static_cast<QWidget *>(dimensions), static_cast<QWidget *>(weight),
                            shell::ControlNamed<QWidget>(*this, "b_ediima")})
        widget->show();
    preview->setImage(thumbnail);
    preview->show();
}

// Opens the dialog for all rows, whichever was double-clicked. The result of runModal is not
// needed: accept has already written the grid, and after a cancel the two refreshes just find the
// old cells.
void TAOrdenaW::PanelFrasesDblClick()
{
    TPonOrdenaFrasesW dialog(*this);
    dialog.loadRows();
    dialog.runModal();
    UpdateSoundGroup();
    PanelFrasesClick();
}

// Removes a phrase by moving the later ones up, so the grid keeps its number of rows. Deleting row
// 2 moves rows 3, 4 and 5 to 2, 3 and 4 and empties row 5. The selection is not moved, so the
// preview must be refreshed for the phrase that now stands there.
void TAOrdenaW::PalabraBorrar1Click()
{
    const int row = selectedRow();
    // The heading row is never an item.
    if (row < 1 || row > ordenar::LastPhraseRow)
        return;
    // Runs from the top down, so each row is copied before it is overwritten itself. For the last
    // row the loop does nothing and only the clearing below applies.
    for (int i = row; i < ordenar::LastPhraseRow; ++i)
        for (int column = 0; column < ordenar::GridColumns; ++column)
            m_grid->setCell(column, i, m_grid->cell(column, i + 1));
    for (int column = 0; column < ordenar::GridColumns; ++column)
        m_grid->setCell(column, ordenar::LastPhraseRow, QString());
    UpdateSoundGroup();
    PanelFrasesClick();
}

// The row and its picture are checked again here, though the button is hidden while no picture is
// shown.
void TAOrdenaW::b_ediimaClick()
{
    const int row = selectedRow();
    if (row < 1)
        return;
    const QString picture = m_grid->cell(ordenar::ColPicture, row);
    if (picture.isEmpty())
        return;
    auto *dimensions = shell::ControlNamed<QLabel>(*this, "Detalles");
    auto *weight = shell::ControlNamed<QLabel>(*this, "peso");
    // The texts go to the dialog in local variables and are written back afterwards, so the labels
    // show whatever the dialog leaves in them.
    QString dimensionText = dimensions->text();
    QString weightText = weight->text();
    shell::RunImageEditDialog(picture, dimensionText, weightText, this);
    dimensions->setText(dimensionText);
    weight->setText(weightText);
}

// Chooses the picture of the play-sound button. The phrase dialog has a button of the same name,
// but there it picks the picture of row 1.
void TAOrdenaW::Alter1EscolleClick()
{
    PickSoundButtonPicture(*this, QStringLiteral("AbreJpgPng"));
}

// The choice is stored in the buttons themselves: the chosen one is raised and the other three are
// flat. At the start that is aliInfoCenter, the only one of the four without the Flat flag in
// contentRows. A name outside the list would leave all four flat.
void TAOrdenaW::aliInfoClick(const QString &chosen)
{
    for (const char *name : alignmentButtons)
        shell::ControlNamed<formkit::SpeedButton>(*this, name)
            ->setFlat(chosen != QLatin1String(name));
}

// Nothing calls this when a cell changes, so code that alters the sound columns must call it
// afterwards, as the dialog and delete handlers do.
void TAOrdenaW::UpdateSoundGroup()
{
    if (auto *group = find<QWidget>(QStringLiteral("GroupBox4")))
        group->setVisible(ordenar::AnyPhraseSound(*this));
}

} // namespace activities

namespace activities::ordenar {

// Built on the first call and kept until the program ends, so the reference stays valid and the
// constructor and FormShow work with the same options. The control names in it must match
// contentRows, and the chosen gradient is one of the three listed.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "ORDENAR",
        .titleLabel = "Ordenar",
        .descriptionLabel = "Frases",
        .ownFontField = "FontePistas",
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
        .fontButtons = {{QStringLiteral("SpeedButton24"), QStringLiteral("FonteInfo")}},
    };
    return options;
}

} // namespace activities::ordenar
