/*
 * Builds the gallery editor from a table of controls and keeps its pictures in two grids that
 * share row numbers: a visible one with picture, title and text, and a hidden one with sounds,
 * linked content and alternative text. The fields beside the list show one row at a time;
 * selecting a row copies it into the fields, and editing a field copies the fields back into the
 * current row. While code fills the fields, m_showing is set so that the change handlers do not
 * store half-filled values. Moving or deleting a picture has to change both grids alike, after
 * which the fields are filled again.
 */
#include "mgaleria_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "shell/author_changes.h"
#include "shell/control_table.h"
#include "shell/file_dialogs.h"
#include "shell/folder_page.h"
#include "shell/font_picker.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/globals.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;
using galeria::LastRow;

constexpr int White = 0xFFFFFF;
// The colour bytes run blue, green, red from the high end: 0x008080 is blue 0, green 128 and red
// 128, which gives olive.
constexpr int Olive = 0x008080;
constexpr int Grey = 0x808080;
constexpr int ButtonFace = 0xF0F0F0;
constexpr const char *Positions = "bottom|center|inherit|left|right|top";
constexpr const char *Repeats = "inherit|no-repeat|repeat|repeat-x|repeat-y";
// Zero-based places in the two lists above: item 1 of Positions is center and item 2 of Repeats is
// repeat. An item inserted ahead of them would shift these defaults.
constexpr int Center = 1, Repeat = 2;
constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";

// The boxes of the four content kinds, in the order of tipoContido's items.
constexpr const char *ContentBoxes[] = {"URL", "Embed", "C_Arquivo", "C_Carpeta"};

// clang-format off
const shell::ControlRow contentRows[] = {
    {"GroupImaxes", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "FiltroImaxes"},
    {"PanelFrases1", Kind::StringGrid, "GroupImaxes", ""},
    {"@rowButtons", Kind::Panel, "GroupImaxes", "", Nested},
    {"SpeedButton1", Kind::SpeedButton, "@rowButtons", "\u25c0", NoFlag, 0, {}, shell::inRow()},
    {"SpeedButton2", Kind::SpeedButton, "@rowButtons", "\u25b6", NoFlag, 0, {}, shell::inRow()},
    {"arriba", Kind::SpeedButton, "@rowButtons", "\u25b2", NoFlag, 0, {}, shell::inRow()},
    {"abaixo", Kind::SpeedButton, "@rowButtons", "\u25bc", NoFlag, 0, {}, shell::inRow()},
    {"PalabraBorrar", Kind::SpeedButton, "@rowButtons", "\u2716", NoFlag, 0, {}, shell::inRow()},
    {"arquivosContido", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"MeteTexto", Kind::GroupBox, "Contido", "Imagen"},
    {"ImageMeteTexto", Kind::Image, "MeteTexto", ""},
    {"Edit5", Kind::Edit, "MeteTexto", "", NoFlag, 50, {}, {}, "PaqueteTitulo"},
    {"Memo2", Kind::Memo, "MeteTexto", "", NoFlag, 0, {}, {}, "Texto"},
    {"AudioMP3", Kind::Edit, "MeteTexto", "", ReadOnly, 0, {}, {}, "SonMP3"},
    {"ImaxenVEscolle9", Kind::SpeedButton, "MeteTexto", "\u2026"},
    {"SpeedButton20", Kind::SpeedButton, "MeteTexto", "\u2716"},
    {"AudioOgg", Kind::Edit, "MeteTexto", "", ReadOnly, 0, {}, {}, "SonOgg"},
    {"ImaxenVEscolle8", Kind::SpeedButton, "MeteTexto", "\u2026"},
    {"SpeedButton22", Kind::SpeedButton, "MeteTexto", "\u2716"},
    {"tipoContido", Kind::RadioGroup, "MeteTexto", "Contido|URL|<embed>|Archivo|Carpeta", NoFlag, 0},
    {"URL", Kind::GroupBox, "MeteTexto", "URL"},
    {"EditURL", Kind::Edit, "URL", "", NoFlag, 0, {}, {}, "KMemoLinkUrl"},
    {"Embed", Kind::GroupBox, "MeteTexto", "Codigo"},
    {"MemoEmbed", Kind::Memo, "Embed", "", NoFlag, 0, {}, {}, "Codigo"},
    {"C_Arquivo", Kind::GroupBox, "MeteTexto", "Archivo"},
    {"EditArquivo", Kind::Edit, "C_Arquivo", "", ReadOnly, 0, {}, {}, "Archivo"},
    {"PalabraBorrar3", Kind::SpeedButton, "C_Arquivo", "\u2026"},
    {"C_Carpeta", Kind::GroupBox, "MeteTexto", "Carpeta"},
    {"EditCarpeta", Kind::Edit, "C_Carpeta", "", ReadOnly, 0, {}, {}, "Carpeta"},
    {"PalabraBorrar2", Kind::SpeedButton, "C_Carpeta", "\u2026"},
    {"Alttxt1", Kind::Memo, "MeteTexto", "", NoFlag, 0, {}, {}, "EncruAltImaxe"},
    {"PalabraAceptar", Kind::SpeedButton, "MeteTexto", "\u2714"},
    {"GroupMiniaturas", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "GalMiniaturas"},
    {"Ancho", Kind::SpinEdit, "GroupMiniaturas", "", NoFlag, 75, {50, 800}, {}, "Ancho"},
    {"Alto", Kind::SpinEdit, "GroupMiniaturas", "", NoFlag, 75, {50, 800}, {}, "alto"},
    {"tamaTitulo", Kind::SpinEdit, "GroupMiniaturas", "", NoFlag, 9, {4, 2000}, {}, "GalTamaTitulo"},
    {"tamaTexto", Kind::SpinEdit, "GroupMiniaturas", "", NoFlag, 12, {4, 2000}, {}, "GalTamaTexto"},
    {"Transparencia", Kind::SpinEdit, "GroupMiniaturas", "", NoFlag, 10, {0, 10}, {}, "TestOpacidade"},
    {"Sombra", Kind::CheckBox, "GroupMiniaturas", "Sombra", Checked},
    {"esquinaRecta", Kind::SpeedButton, "GroupMiniaturas", "\u25a1", Flat},
    {"esquinaCurva", Kind::SpeedButton, "GroupMiniaturas", "\u25a2"},
    {"SeleccionMostra", Kind::ColorButton, "GroupMiniaturas", "", NoFlag, 0xCCCCCC, {}, {}, "Fondo"},
    {"FondoMostra", Kind::ColorButton, "GroupMiniaturas", "", Hidden, White},
    {"Ima_degradadoNon", Kind::SpeedButton, "GroupMiniaturas", "\u25a0"},
    {"Ima_degradadoLineal", Kind::SpeedButton, "GroupMiniaturas", "\u25a4", Flat},
    {"Ima_degradadoRadial", Kind::SpeedButton, "GroupMiniaturas", "\u25c9", Flat},
    {"FonteMostra", Kind::ColorButton, "GroupMiniaturas", "", NoFlag, 0, {}, {}, "GalCorTexto"},
    {"FonteActividade", Kind::Edit, "GroupMiniaturas", DefaultFont, ReadOnly, 0, {}, {}, "BFonte"},
    {"SpeedButton21", Kind::SpeedButton, "GroupMiniaturas", "\u2026"},
    {"GroupVentana", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "GalVentana"},
    {"anchoIma", Kind::SpinEdit, "GroupVentana", "", NoFlag, 800, {100, 2000, 10}, {}, "Ancho"},
    {"altoIma", Kind::SpinEdit, "GroupVentana", "", NoFlag, 600, {100, 2000, 10}, {}, "alto"},
    {"Desplazar", Kind::CheckBox, "GroupVentana", "Arrastrar", Checked},
    {"FullScreen", Kind::CheckBox, "GroupVentana", "Pantalla completa", Checked},
    {"anchoFull", Kind::SpinEdit, "GroupVentana", "", NoFlag, 950, {200, 4000, 10}, {}, "GalAnchoFull"},
    {"altoFull", Kind::SpinEdit, "GroupVentana", "", NoFlag, 710, {200, 4000, 10}, {}, "GalAltoFull"},
    {"GroupBotons", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "GalBotons"},
    {"textoClose", Kind::Edit, "GroupBotons", "Close", NoFlag, 0, {}, {}, "UsuPechar"},
    {"textoPrevious", Kind::Edit, "GroupBotons", "Previous", NoFlag, 0, {}, {}, "GalAnteriorBoton"},
    {"textoNext", Kind::Edit, "GroupBotons", "Next", NoFlag, 0, {}, {}, "GalSeguinteBoton"},
    {"textoText", Kind::Edit, "GroupBotons", "", NoFlag, 0, {}, {}, "GalContido"},
    {"textoSon", Kind::Edit, "GroupBotons", "Audio", NoFlag, 0, {}, {}, "SSonV"},
    {"textoUp", Kind::Edit, "GroupBotons", "Comments", NoFlag, 0, {}, {}, "Scomentario"},
    {"textoFull", Kind::Edit, "GroupBotons", "Fullscreen", NoFlag, 0, {}, {}, "chkPantaComple"},
    {"corBNormal", Kind::ColorButton, "GroupBotons", "", NoFlag, Grey, {}, {}, "GalCorBoton"},
    {"corBOver", Kind::ColorButton, "GroupBotons", "", NoFlag, ButtonFace, {}, {}, "GalCorBotonSobre"},
    {"t_close", Kind::SpinEdit, "GroupBotons", "", NoFlag, 20, {6, 70, 2}, {}, "GalTamaPechar"},
    {"t_prev", Kind::SpinEdit, "GroupBotons", "", NoFlag, 16, {6, 70, 2}, {}, "GalTamaFrechas"},
    {"t_rest", Kind::SpinEdit, "GroupBotons", "", NoFlag, 16, {6, 70, 2}, {}, "GalTamaResto"},
    {"GroupFondo", Kind::GroupBox, "PaxinaWeb", "", Holder, 0, {}, {}, "Fondo"},
    {"EditFondoNote", Kind::Edit, "GroupFondo", "", ReadOnly, 0, {}, {}, "Imagen"},
    {"SpeedButton9", Kind::SpeedButton, "GroupFondo", "\u2026"},
    {"borraFondoCabe2", Kind::SpeedButton, "GroupFondo", "\u2716"},
    {"backPositionCabeNote", Kind::ComboBox, "GroupFondo", Positions, NoFlag, Center, {}, {}, "ServPosicionFondo"},
    {"backRepeatCabeNote", Kind::ComboBox, "GroupFondo", Repeats, NoFlag, Repeat, {}, {}, "ServRepeticionFondo"},
    {"cFondoPrincipal", Kind::ColorButton, "GroupFondo", "", NoFlag, White, {}, {}, "Fondo"},
    {"cFondoSecundario", Kind::ColorButton, "GroupFondo", "", Hidden, Olive},
    {"Ima_degradadoNon1", Kind::SpeedButton, "GroupFondo", "\u25a0"},
    {"Ima_degradadoLineal1", Kind::SpeedButton, "GroupFondo", "\u25a4", Flat},
    {"Ima_degradadoRadial1", Kind::SpeedButton, "GroupFondo", "\u25c9", Flat},
};
// clang-format on

template<class T>
T *control(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<T>(form, name);
}

QLineEdit *line(const formkit::Form &form, const char *name)
{
    return control<QLineEdit>(form, name);
}

QPlainTextEdit *memo(const formkit::Form &form, const char *name)
{
    return control<QPlainTextEdit>(form, name);
}

// In a group of choice buttons the raised one is the choice and the flat ones are not, so flatness
// is the stored state. The name must belong to a speed button, since the cast result is used
// directly.
void setFlat(formkit::Form &form, const char *name, bool flat)
{
    qobject_cast<formkit::SpeedButton *>(control<QAbstractButton>(form, name))->setFlat(flat);
}

bool isFlat(const formkit::Form &form, const char *name)
{
    return qobject_cast<formkit::SpeedButton *>(control<QAbstractButton>(form, name))->isFlat();
}

// Shows just the file name of the path in the field. An empty field gets an empty tip, so the name
// of an earlier file does not linger.
void hintFileName(QLineEdit *edit)
{
    edit->setToolTip(edit->text().isEmpty() ? QString() : shell::FileNamePart(edit->text()));
}

} // namespace

TMGaleriaW::TMGaleriaW(QWidget *parent)
    : formkit::Form(QStringLiteral("MGaleriaW"), parent)
{
    // The frame comes first because everything below looks its controls up by name.
    common::BuildFrame(*this, common::TraitsOf("MGALERIA"), contentRows);
    auto &list = pictures();
    list.setFixedCols(0);
    list.setFixedRows(1);
    list.setColCount(3);
    // Row 0 holds the headings, so the pictures occupy rows 1 to LastRow and the grid needs one
    // row more than that.
    list.setRowCount(LastRow + 1);
    list.setEditable(false);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectedColor(0x99CCCC);
    list.setColumnWidth(0, 216);
    list.setColumnWidth(1, 110);
    list.setColumnWidth(2, 220);
    list.setMinimumSize(560, 240);
    // The headings from the start: a project opened before the editor shows
    // would otherwise meet an empty row 0.
    shell::SetHeadingKey(list, 0, QStringLiteral("SIma2"));
    shell::SetHeadingKey(list, 1, QStringLiteral("PaqueteTitulo"));
    shell::SetHeadingKey(list, 2, QStringLiteral("Texto"));
    auto &more = extras();
    more.setFixedCols(0);
    more.setFixedRows(1);
    // Columns of the hidden grid: 0 the MP3 path, 1 the Ogg path, 2 the content kind as a number,
    // 3 the content itself, 4 the alternative text. Its row count equals that of the visible list
    // because a row number means the same picture in both.
    more.setColCount(5);
    more.setRowCount(LastRow + 1);
    more.setEditable(false);

    auto *preview = control<formkit::ImageView>(*this, "ImageMeteTexto");
    preview->setStretch(true);
    preview->setFixedSize(160, 120);
    auto *kinds = control<formkit::RadioGroup>(*this, "tipoContido");
    kinds->setColumns(2);
    shell::SetTextKey(kinds, QStringLiteral("GalContido"));
    kinds->setItemCaption(0, shell::UiText(QStringLiteral("TlEnderezo")));
    kinds->setItemCaption(2, shell::UiText(QStringLiteral("Archivo")));
    kinds->setItemCaption(3, shell::UiText(QStringLiteral("Carpeta")));
    shell::SetTextKey(control<QWidget>(*this, "URL"), QStringLiteral("TlEnderezo"));
    // The buttons' texts start in the interface language's words.
    shell::SetDefaultTextKey(line(*this, "textoPrevious"), QStringLiteral("GalAnteriorBoton"));
    shell::SetDefaultTextKey(line(*this, "textoNext"), QStringLiteral("GalSeguinteBoton"));
    auto *buttonText = line(*this, "textoText");
    // Fills the field only if it is still empty. The first three characters of the interface text
    // are dropped and up to 100 of the rest kept, so a text of three characters or fewer leaves
    // the field empty.
    if (buttonText->text().isEmpty())
        buttonText->setText(shell::UiText(QStringLiteral("Contido")).mid(3, 100));

    const std::pair<const char *, const char *> hints[] = {
        {"SpeedButton1", "GalAnterior"},      {"SpeedButton2", "GalSeguinte"},
        {"arriba", "ComenSubeFila"},          {"abaixo", "ComenBaixaFila"},
        {"PalabraBorrar", "Borrar"},          {"PalabraAceptar", "PalabraAceptar"},
        {"esquinaRecta", "esquinaRecta"},     {"esquinaCurva", "esquinaCurva"},
        {"SpeedButton21", "EscollerFonte"},   {"PanelFrases1", "GalEngadir"},
        {"FondoMostra", "Fondo"},             {"cFondoSecundario", "Fondo"},
    };
    for (const auto &[name, key] : hints)
        shell::SetHintKey(control<QWidget>(*this, name), QString::fromLatin1(key));
    const std::pair<const char *, const char *> captions[] = {
        {"Sombra", "haiSombra"}, {"Desplazar", "GalArrastrar"}, {"FullScreen", "chkPantaComple"},
        {"MeteTexto", "Imagen"},
    };
    for (const auto &[name, key] : captions)
        shell::SetTextKey(control<QWidget>(*this, name), QString::fromLatin1(key));

    // Ties a button to a handler and runs it through formkit::guarded, as the other connections
    // that store or show a row do.
    const auto onClick = [this](const char *button, std::function<void()> run) {
        connect(control<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [run = std::move(run)] { formkit::guarded(run); });
    };
    list.viewport()->installEventFilter(this);
    // The clicked cell is ignored: the chosen pictures go into the first empty rows of the list,
    // wherever the double click fell.
    connect(&list, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { formkit::guarded([this] { PanelFrases1DblClick(); }); });
    // Moving between columns of one row keeps the fields as they are. Changes made by selectRow
    // are skipped as well, because it shows the row itself.
    connect(&list, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous && !m_showing)
            formkit::guarded([this, row] { PanelFrases1SelectCell(row); });
    });
    onClick("PalabraAceptar", [this] { PalabraAceptarClick(); });
    onClick("arriba", [this] { arribaClick(); });
    onClick("abaixo", [this] { abaixoClick(); });
    onClick("PalabraBorrar", [this] { PalabraBorrarClick(); });
    // Both arrows stop at the ends of the list, at row 1 and at LastRow, instead of wrapping
    // round.
    onClick("SpeedButton1", [this] { selectRow(std::max(1, currentRow() - 1)); });
    onClick("SpeedButton2", [this] { selectRow(std::min(LastRow, currentRow() + 1)); });
    // What the author types reaches the row at once (the row is stored on
    // leaving a field as well), so the grids always hold the entry.
    for (const char *name : {"Edit5", "EditURL"})
        connect(line(*this, name), &QLineEdit::textEdited, this, [this] {
            // textEdited comes from typing and not from setText, so m_showing is a second barrier
            // here.
            if (!m_showing)
                formkit::guarded([this] { PalabraAceptarClick(); });
        });
    for (const char *name : {"Memo2", "MemoEmbed", "Alttxt1"}) {
        auto *field = memo(*this, name);
        connect(field, &QPlainTextEdit::textChanged, this, [this, field] {
            // textChanged is also emitted when code replaces the text, so the focus test is needed
            // to tell the author's typing from a refill.
            if (!m_showing && field->hasFocus())
                formkit::guarded([this] { PalabraAceptarClick(); });
        });
        field->installEventFilter(this);
    }
    line(*this, "Edit5")->installEventFilter(this);
    // Also emitted when a row is shown: only the author's choice stores it.
    connect(kinds, &formkit::RadioGroup::clicked, this, [this] {
        if (m_showing)
            return;
        formkit::guarded([this] {
            showContentBox();
            PalabraAceptarClick();
        });
    });
    const auto pickSound = [this](const char *kind, const char *field) {
        if (shell::PickSoundFile(QString::fromLatin1(kind), line(*this, field)))
            PalabraAceptarClick();
    };
    onClick("ImaxenVEscolle9", [pickSound] { pickSound("mp3", "AudioMP3"); });
    onClick("ImaxenVEscolle8", [pickSound] { pickSound("ogg", "AudioOgg"); });
    // clear() does not emit textEdited, and the sound fields have no storing connection anyway, so
    // the row has to be stored explicitly for the removal to reach the grid.
    onClick("SpeedButton20", [this] {
        line(*this, "AudioMP3")->clear();
        PalabraAceptarClick();
    });
    onClick("SpeedButton22", [this] {
        line(*this, "AudioOgg")->clear();
        PalabraAceptarClick();
    });
    onClick("PalabraBorrar3", [this] {
        if (!shell::RunMainFileDialog(QStringLiteral("AbreDeTodo")))
            return;
        const QString chosen = shell::MainFileDialog(QStringLiteral("AbreDeTodo")).fileName;
        if (chosen.isEmpty())
            return;
        auto *field = line(*this, "EditArquivo");
        // The field receives the path returned by the copying call, and that path, not the one
        // picked in the dialog, is what the row then stores.
        field->setText(shell::CopyToFolderUnder(chosen, shell::ProgramFolder + QStringLiteral("Temp/tmpFiC")));
        hintFileName(field);
        PalabraAceptarClick();
    });
    // Follows changes made by code too, so the tip is renewed when showRow fills or clears this
    // field and showRow need not do it.
    connect(line(*this, "EditArquivo"), &QLineEdit::textChanged, this,
            [this] { hintFileName(line(*this, "EditArquivo")); });
    onClick("PalabraBorrar2", [this] {
        if (shell::PickFolderPage(line(*this, "EditCarpeta")))
            PalabraAceptarClick();
    });
    onClick("SpeedButton9", [this] {
        if (!shell::RunMainFileDialog(QStringLiteral("AbreVarios")))
            return;
        const QString chosen = shell::MainFileDialog(QStringLiteral("AbreVarios")).fileName;
        if (chosen.isEmpty())
            return;
        // Loading comes before the field is touched: an exception thrown here leaves the earlier
        // background and its tip in place.
        shell::LoadPicture(chosen);
        auto *field = line(*this, "EditFondoNote");
        field->setText(shell::CopyToPickedMedia(chosen));
        // The tip names the file the author picked, while the field itself holds the path of the
        // copy.
        field->setToolTip(shell::FileNamePart(chosen));
    });
    onClick("borraFondoCabe2", [this] { line(*this, "EditFondoNote")->clear(); });
    onClick("SpeedButton21", [this] {
        auto *font = line(*this, "FonteActividade");
        const QString chosen = shell::PickFont(font->text(), window());
        // An empty answer or the bare [woff]_ prefix carries no font name, so the font already set
        // is kept.
        if (!chosen.isEmpty() && chosen != QLatin1String("[woff]_"))
            font->setText(chosen);
    });
    onClick("esquinaRecta", [this] {
        setFlat(*this, "esquinaRecta", false);
        setFlat(*this, "esquinaCurva", true);
    });
    onClick("esquinaCurva", [this] {
        setFlat(*this, "esquinaCurva", false);
        setFlat(*this, "esquinaRecta", true);
    });
    // One pass per gradient group: the empty suffix serves the thumbnails with FondoMostra, and 1
    // serves the page background with cFondoSecundario.
    for (const char *suffix : {"", "1"}) {
        const QByteArray s(suffix);
        const QByteArray names[] = {"Ima_degradadoNon" + s, "Ima_degradadoLineal" + s, "Ima_degradadoRadial" + s};
        const QByteArray second = s.isEmpty() ? QByteArray("FondoMostra") : QByteArray("cFondoSecundario");
        // The slots outlive this loop, so each captures its own copy of the names and of its
        // place. Choosing place 1 in the second group raises Ima_degradadoLineal1, flattens the
        // other two and shows cFondoSecundario; place 0 hides that colour, as a plain fill needs
        // only one.
        for (int chosen = 0; chosen < 3; ++chosen)
            connect(control<QAbstractButton>(*this, names[chosen].constData()), &QAbstractButton::clicked, this,
                    [this, names, second, chosen] {
                        for (int k = 0; k < 3; ++k)
                            setFlat(*this, names[k].constData(), k != chosen);
                        control<QWidget>(*this, second.constData())->setVisible(chosen != 0);
                    });
    }
    // Has to stay last: it reads the flatness of the buttons and fills the fields from row 1, so
    // grids, captions and connections must be ready.
    ShowRestoredState();
}

// A flat Ima_degradadoNon means that one of the gradients is chosen, and only then is the second
// colour shown. With the flags of the control table this button is raised, so a new gallery starts
// with the colour hidden. Ending on row 1 also refills the fields from the grids.
void TMGaleriaW::ShowRestoredState()
{
    // A reopened project restores the flatness; the second colours follow.
    control<QWidget>(*this, "FondoMostra")->setVisible(isFlat(*this, "Ima_degradadoNon"));
    control<QWidget>(*this, "cFondoSecundario")->setVisible(isFlat(*this, "Ima_degradadoNon1"));
    selectRow(1);
}

formkit::StringGrid &TMGaleriaW::pictures() const
{
    return *control<formkit::StringGrid>(*this, "PanelFrases1");
}

formkit::StringGrid &TMGaleriaW::extras() const
{
    return *control<formkit::StringGrid>(*this, "arquivosContido");
}

// The result is a valid picture row in every case: no current cell (-1) and the heading row (0)
// both become 1, and anything beyond the end becomes LastRow. Callers can therefore index the
// grids without a check.
int TMGaleriaW::currentRow() const
{
    const int row = pictures().currentRow();
    return row < 1 ? 1 : std::min(row, LastRow);
}

// The m_showing test matters when showRow disables the group holding a focused field: that field
// loses focus in the middle of the refill, and storing then would write a mixture of two rows. The
// event is passed on to the base class either way, so the field still handles its loss of focus.
bool TMGaleriaW::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the title, the text or the alternative text stores the row.
    if (event->type() == QEvent::FocusOut && !m_showing &&
        (watched == line(*this, "Edit5") || watched == memo(*this, "Memo2") ||
         watched == memo(*this, "Alttxt1") || watched == memo(*this, "MemoEmbed")))
        formkit::guarded([this] { PalabraAceptarClick(); });
    return formkit::Form::eventFilter(watched, event);
}

// Shows the row by a direct call and not through the grid's signal, since that signal is not
// emitted when the row is already current. After a move or an import the row may hold new contents
// and still need showing. A number outside the list is clamped, so 0 selects row 1.
void TMGaleriaW::selectRow(int row)
{
    row = std::clamp(row, 1, LastRow);
    // Keeps the currentCellChanged handler from showing the row a first time; the flag is dropped
    // again before the explicit call.
    m_showing = true;
    pictures().setCurrentCell(row, 0);
    m_showing = false;
    PanelFrases1SelectCell(row);
}

// The radio index is matched with the place in ContentBoxes: index 2 shows C_Arquivo and hides the
// other three. With no item chosen the index is -1 and all four are hidden.
void TMGaleriaW::showContentBox()
{
    const int kind = control<formkit::RadioGroup>(*this, "tipoContido")->itemIndex();
    for (int k = 0; k < 4; ++k)
        control<QWidget>(*this, ContentBoxes[k])->setVisible(k == kind);
}

// Fills gaps from the top of the list and does not overwrite a picture. With rows 1 and 3 taken,
// three readable files go to rows 2, 4 and 5, and row 5 is shown at the end. Cancelling the dialog
// shows row 1.
void TMGaleriaW::PanelFrases1DblClick()
{
    const QString dialog = QStringLiteral("AbreJPGpngMulti");
    int row = 1;
    if (shell::RunMainFileDialog(dialog)) {
        QStringList chosen = shell::MainFileDialog(dialog).files;
        // Falls back to the single file name when the dialog's list of files is empty.
        if (chosen.isEmpty() && !shell::MainFileDialog(dialog).fileName.isEmpty())
            chosen << shell::MainFileDialog(dialog).fileName;
        auto &list = pictures();
        int leftOut = 0;
        QStringList unreadable;
        for (const QString &file : chosen) {
            // The search goes on from the row reached by the previous file, since the rows above
            // it are known to be filled. An unreadable file leaves its row empty, and the next
            // file takes it.
            while (row <= LastRow && !list.cell(0, row).isEmpty())
                ++row;
            // A full list takes no more: the picks are counted, not stuffed into its last row.
            if (row > LastRow) {
                // This comes before the readability check, so a file that finds no room is counted
                // as left out even if it could not have been read.
                ++leftOut;
                continue;
            }
            if (!QImageReader(file).canRead()) {
                unreadable << shell::FileNamePart(file);
                continue;
            }
            // Each picture is copied under a name of its own, so two files of
            // one name from two folders stay two.
            list.setCell(0, row, shell::CopyToPickedMedia(file));
        }
        // In a full list the search ends at LastRow + 1, which is no row of the grid.
        row = std::min(row, LastRow);
        if (!unreadable.isEmpty())
            formkit::dialogs().error(shell::UiText(QStringLiteral("MImaxeFormato")) + QLatin1Char(' ') +
                                     unreadable.join(QStringLiteral(", ")));
        if (leftOut > 0)
            formkit::dialogs().warning(shell::UiText(QStringLiteral("PlayerLeftOut")) + QLatin1Char(' ') +
                                       QString::number(leftOut));
    }
    selectRow(row);
}

void TMGaleriaW::PanelFrases1SelectCell(int row)
{
    // The grid's signal can report -1 when no cell is current, or 0 for the heading; neither is a
    // picture, and the fields stay as they are.
    if (row < 1 || row > LastRow)
        return;
    // The fields show the row: filling them is no change of the gallery.
    shell::SetByCode(*this, [this, row] { showRow(row); });
}

// Copies one row of both grids into the fields, the counterpart of PalabraAceptarClick. The flag
// stays set from the first change to the last, so none of the handlers stores the row while its
// fields are only partly filled.
void TMGaleriaW::showRow(int row)
{
    m_showing = true;
    const auto &list = pictures();
    const auto &more = extras();
    for (const char *name : {"AudioMP3", "AudioOgg"})
        line(*this, name)->setToolTip(QString());
    // All four content fields are emptied because at most one is filled below. Otherwise an
    // address from the previous row would remain, and would be stored in this row once the author
    // switched to that kind.
    line(*this, "EditURL")->clear();
    memo(*this, "MemoEmbed")->clear();
    line(*this, "EditArquivo")->clear();
    line(*this, "EditCarpeta")->clear();
    auto *kinds = control<formkit::RadioGroup>(*this, "tipoContido");
    auto *preview = control<formkit::ImageView>(*this, "ImageMeteTexto");
    const QString picture = list.cell(0, row);
    if (!picture.isEmpty()) {
        control<QWidget>(*this, "MeteTexto")->setEnabled(true);
        preview->show();
        // A picture whose file is missing loses only its preview; its title, text and sounds can
        // still be seen and edited.
        if (QFileInfo(picture).isFile())
            preview->loadFromFile(picture);
        else
            preview->clearImage();
        preview->setToolTip(picture);
        line(*this, "Edit5")->setText(list.cell(1, row));
        // Undoes the storing form: a cell with one<br>two appears as two lines in the memo.
        memo(*this, "Memo2")->setPlainText(QString(list.cell(2, row)).replace(QStringLiteral("<br>"), QStringLiteral("\n")));
        line(*this, "AudioMP3")->setText(more.cell(0, row));
        line(*this, "AudioOgg")->setText(more.cell(1, row));
        hintFileName(line(*this, "AudioMP3"));
        hintFileName(line(*this, "AudioOgg"));
        bool ok = false;
        // An empty or non-numeric cell fails the conversion, and it and numbers outside 0 to 3
        // fall back to kind 0 with blank content.
        const int kind = more.cell(2, row).toInt(&ok);
        if (ok && kind >= 0 && kind < 4) {
            kinds->setItemIndex(kind);
            const QString content = more.cell(3, row);
            switch (galeria::Content(kind)) {
            case galeria::Content::Address: line(*this, "EditURL")->setText(content); break;
            case galeria::Content::Embed: memo(*this, "MemoEmbed")->setPlainText(content); break;
            case galeria::Content::File: line(*this, "EditArquivo")->setText(content); break;
            case galeria::Content::Folder: line(*this, "EditCarpeta")->setText(content); break;
            }
        } else {
            kinds->setItemIndex(0);
        }
    } else {
        preview->hide();
        preview->clearImage();
        line(*this, "Edit5")->clear();
        memo(*this, "Memo2")->clear();
        line(*this, "AudioMP3")->clear();
        line(*this, "AudioOgg")->clear();
        kinds->setItemIndex(0);
        // With the group disabled nothing can be typed for a row that has no picture, in keeping
        // with PalabraAceptarClick, which refuses such a row.
        control<QWidget>(*this, "MeteTexto")->setEnabled(false);
    }
    memo(*this, "Alttxt1")->setPlainText(more.cell(4, row));
    hintFileName(line(*this, "EditCarpeta"));
    // Comes after the radio index is set in either branch, because it reads that index to pick the
    // visible box.
    showContentBox();
    m_showing = false;
}

void TMGaleriaW::PalabraAceptarClick()
{
    const int row = currentRow();
    auto &list = pictures();
    auto &more = extras();
    // An empty row takes nothing: its fields are disabled and empty.
    if (list.cell(0, row).isEmpty())
        return;
    list.setCell(1, row, line(*this, "Edit5")->text());
    QString text = memo(*this, "Memo2")->toPlainText();
    // Line ends are reduced to a single newline first, so a carriage return does not end up in the
    // cell beside the <br>.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    list.setCell(2, row, text.replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    more.setCell(0, row, line(*this, "AudioMP3")->text());
    more.setCell(1, row, line(*this, "AudioOgg")->text());
    const int kind = control<formkit::RadioGroup>(*this, "tipoContido")->itemIndex();
    // Only the field of the chosen kind is stored. With kind 1 the cells receive 1 and the embed
    // code, and whatever stands in the address, file and folder fields is dropped the next time
    // the row is shown. With no kind chosen both cells keep their values.
    if (kind >= 0 && kind < 4) {
        more.setCell(2, row, QString::number(kind));
        // The order has to follow the items of tipoContido, ContentBoxes and the numbering of
        // galeria::Content, as the kind is used directly as the index.
        const QString contents[] = {line(*this, "EditURL")->text(), memo(*this, "MemoEmbed")->toPlainText(),
                                    line(*this, "EditArquivo")->text(), line(*this, "EditCarpeta")->text()};
        more.setCell(3, row, contents[kind]);
    }
    QString alt = memo(*this, "Alttxt1")->toPlainText();
    // The alternative text is kept on one line: each line break becomes a space and the ends are
    // trimmed, so a and b on two lines are stored as a b.
    alt.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    more.setCell(4, row, alt.trimmed());
}

// Swaps every column in both grids, so sounds, linked content and alternative text travel with
// their picture. Both row numbers must lie within the grids; the two callers see to that with
// their end checks.
void TMGaleriaW::exchangeRows(int a, int b)
{
    for (formkit::StringGrid *grid : {&pictures(), &extras()})
        for (int column = 0; column < grid->colCount(); ++column) {
            const QString kept = grid->cell(column, a);
            grid->setCell(column, a, grid->cell(column, b));
            grid->setCell(column, b, kept);
        }
}

void TMGaleriaW::arribaClick()
{
    const int row = currentRow();
    if (row <= 1)
        return;
    // The swap precedes the selection because selectRow fills the fields from the grids. The
    // selection follows the picture to its new row, so repeated clicks keep moving the same one.
    exchangeRows(row - 1, row);
    selectRow(row - 1);
}

void TMGaleriaW::abaixoClick()
{
    const int row = currentRow();
    // The last row has no neighbour below, and LastRow + 1 lies outside the grid.
    if (row >= LastRow)
        return;
    exchangeRows(row, row + 1);
    selectRow(row + 1);
}

void TMGaleriaW::PalabraBorrarClick()
{
    const int row = currentRow();
    if (formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1")))) {
        for (formkit::StringGrid *grid : {&pictures(), &extras()}) {
            // Each row takes the contents of the one below it, from the top down, so nothing is
            // overwritten before it has been copied. Deleting row 3 moves 4 to 3, 5 to 4 and so
            // on; the loop stops one short of LastRow because it reads r + 1.
            for (int r = row; r < LastRow; ++r)
                for (int column = 0; column < grid->colCount(); ++column)
                    grid->setCell(column, r, grid->cell(column, r + 1));
            // The last row has nothing below to take over, and without this it would remain as a
            // duplicate of the row above.
            for (int column = 0; column < grid->colCount(); ++column)
                grid->setCell(column, LastRow, QString());
        }
    }
    // The current row number has not changed, so the grid sends no signal. The direct call
    // replaces the deleted picture's details with those that moved up; otherwise the next edit
    // would store the old values over them.
    PanelFrases1SelectCell(row);
}

} // namespace pages
