/*
 * Builds the editor form of a photo wall from the shared wall form and groups of settings of its
 * own. CreateEditor drives it: shared code makes the form and its tabs, the build functions add
 * their groups, and then captions and texts are set, the form is brought to its shown state and
 * handed to the caller. Widgets are found again by name, here and in the shared wall code, so a
 * name given to one of them must not be changed in one place alone. PolaroidShell holds the
 * options that creating, finishing and saving have in common.
 */
#include "polaroid2_editor.h"

#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "server/frame/server_frame.h"
#include "server/frame/cfg_ckeditor.h"
#include "server/frame/editor_rows.h"
#include "server/wall/wall_shell.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "server/frame/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

namespace server::polaroid2 {

namespace {

using formkit::Kind;
using server::wall::AlignmentButtons;
using server::wall::TextLook;
using server::wall::TextLookRows;

using server::fields::latin;



// A border's width, style and colour on one line.
void borderLine(EditorRows &rows, const char *width, const char *style, const char *colour)
{
    // The caller gives the names because the form has two such lines, one for the photos on the
    // wall and one for the opened photo, and each widget needs a name of its own. Both lines start
    // alike: width 2 out of 0 to 30, solid, colour 0.
    auto *line = rows.line(QStringLiteral("FotoBorde"), QStringLiteral("Borde"));
    rows.number(line, latin(width), 0, 30, 2, QStringLiteral("ServGrosor"));
    rows.list(line, latin(style), server::BorderStyles(), QStringLiteral("solid"),
              QStringLiteral("ServEstiloLina"));
    rows.colour(line, latin(colour), 0, QStringLiteral("ServCorLina"));
    line->addStretch(1);
}

// The plain, linear and radial choice of a background with its two colours;
// the second shows only with a gradient.
void gradientLine(EditorRows &rows, const char *suffix)
{
    // The suffix is added to the name of each widget on the line. With "1" the second colour is
    // cFondoSecundario1 and the plain button Ima_degradadoNon1, the two names FormShow looks up.
    auto *line = rows.line(QStringLiteral("Cor"), QStringLiteral("Cores"));
    rows.colour(line, QStringLiteral("cFondoPrincipal") + latin(suffix), 0xFFFFFF,
                QStringLiteral("ServCorFondo"));
    auto *second = rows.colour(line, QStringLiteral("cFondoSecundario") + latin(suffix),
                               shell::RgbToColor(128, 128, 0), QStringLiteral("ServCorFondo"));
    // Stays out of sight until a click on L or R, or FormShow, brings it out.
    second->hide();
    QList<formkit::SpeedButton *> buttons;
    // The three arrays run in step: index i gives a button's name, caption and hint. Index 0 must
    // remain the plain choice, because the click handler below hides the second colour for that
    // index alone.
    const char *names[] = {"Ima_degradadoNon", "Ima_degradadoLineal", "Ima_degradadoRadial"};
    const char *captions[] = {"N", "L", "R"};
    const char *hints[] = {"TlLiso", "TlLineal", "TlRadial"};
    for (int i = 0; i < 3; ++i)
        buttons.append(rows.button(line, latin(names[i]) + latin(suffix), latin(captions[i]),
                                   latin(hints[i])));
    server::wall::ChoiceButtons(rows.form(), buttons, 0);
    // i is captured by value, since the loop is long over when a click comes. second is the
    // context object, so the connection ends when it is destroyed. N has i = 0 and hides the
    // colour; L and R show it.
    for (int i = 0; i < 3; ++i)
        QObject::connect(buttons[i], &QToolButton::clicked, second,
                         [second, i] { second->setVisible(i != 0); });
    line->addStretch(1);
}

// A rounded-corner button of a group that selects the bar's rounded buttons.
void barCornerButton(EditorRows &rows, QHBoxLayout *line, const char *name, bool followsBar)
{
    auto *button = rows.button(line, latin(name), QStringLiteral("("), QStringLiteral("MuroRaio"));
    button->setFlat(false);
    // Only the button in the group of the wall's photos is linked to the bar; the one for the
    // opened photo passes false.
    if (!followsBar)
        return;
    formkit::Form &form = rows.form();
    // Passes the click on with click(), so the handlers of esquinaCurva run as if the user had
    // pressed it. The button is looked up at the time of the click, and if the form has none,
    // nothing happens.
    QObject::connect(button, &QToolButton::clicked, &form, [&form] {
        formkit::guarded([&form] {
            if (auto *curved = form.find<formkit::SpeedButton>(QStringLiteral("esquinaCurva")))
                curved->click();
        });
    });
}

// Besides the limits this group holds the settings of the text editor's toolbar. They live in a
// hidden grid, which SpeedButton14Click opens in a dialog.
void buildLimits(formkit::Form &form, const PageColumns &columns)
{
    EditorRows limits(form, columns.left, QStringLiteral("GroupBox6"),
                      QStringLiteral("L\u00edmites"), QStringLiteral("FotoLimites"));
    // Makes one line for a limit: a number from 1 to 1000 and the message that goes with it. It is
    // called only while buildLimits runs, so capturing limits by reference holds.
    const auto maximum = [&](const char *captionKey, const char *spin, int value,
                             const char *message) {
        auto *line = limits.line(latin(captionKey), QString());
        limits.number(line, latin(spin), 1, 1000, value);
        shell::SetHintKey(limits.pageText(line, latin(message), QStringLiteral("PaxMaximoSuperado"),
                                          QStringLiteral("Max. exceeded")),
                          QStringLiteral("MuroMensaxeMaximo"));
    };
    maximum("MuroMaxUsuario", "MaxUsuario", 10, "MensaMaxUsuario");
    maximum("MuroMaxMuro", "MaxPalabras", 50, "MensaMaxPalabras");
    auto *scale = limits.line(QStringLiteral("FotoEscala"), QString());
    // A width in spite of its name: it stands under the scale caption with the hint for width, and
    // starts at 300.
    limits.number(scale, QStringLiteral("MaxPalabras1"), 1, 1000, 300, QStringLiteral("Ancho"));
    scale->addStretch(1);
    auto *toolbar = limits.line(QStringLiteral("FormCK"), QStringLiteral("CKEditor"));
    auto *open = limits.button(toolbar, QStringLiteral("SpeedButton14"), QStringLiteral("\u270e"),
                               QStringLiteral("FormCK"));
    // Runs inside guarded() because SpeedButton14Click can stop on a bad height, and an exception
    // must not travel out through Qt's signal code.
    QObject::connect(open, &QToolButton::clicked, &form,
                     [&form] { formkit::guarded([&form] { SpeedButton14Click(form); }); });
    toolbar->addStretch(1);
    auto *scroll = limits.line();
    limits.check(scroll, QStringLiteral("Scroll"), QStringLiteral("Scroll"), false);
    scroll->addStretch(1);
    auto *grid = form.add<formkit::StringGrid>(QStringLiteral("CKEditorTabla"), Kind::StringGrid,
                                               limits.group());
    grid->setColCount(1);
    // Row 0 holds the height that SpeedButton14Click checks, and the rows after it belong to the
    // buttons, hence the extra one. The list below writes up to row 50, so CkButtonCount must be
    // at least 50.
    grid->setRowCount(CkButtonCount + 1);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->hide();
    FillDefaultToolbar(*grid);
    // Comes after FillDefaultToolbar so that these zeros stand; in the other order the defaults
    // would be written over them. Row 0 must stay out of the list because it holds the height.
    for (int row : {1, 2, 7, 11, 12, 13, 14, 19, 20, 27, 29, 30, 31, 37, 38, 39, 40, 41, 46, 47, 50})
        grid->setCell(0, row, QStringLiteral("0"));
}

// Looks of the photos as they hang on the wall; buildOpenedPhoto has the corresponding settings
// for a photo that has been opened.
void buildPhotos(formkit::Form &form, const PageColumns &columns)
{
    EditorRows photos(form, columns.left, QStringLiteral("GroupBox3"), QStringLiteral("Fotos"),
                      QStringLiteral("FotoMuro"));
    auto *size = photos.line(QStringLiteral("Ancho"), QStringLiteral("Ancho"));
    // The arrows move in tens, but typed numbers are not bound to that step: 155 is accepted, as
    // it lies between 25 and 10000.
    photos.number(size, QStringLiteral("picW"), 25, 10000, 150, QStringLiteral("Ancho"))
        ->setSingleStep(10);
    photos.number(size, QStringLiteral("picH"), 25, 10000, 150, QStringLiteral("alto"))
        ->setSingleStep(10);
    photos.number(size, QStringLiteral("radiusItems"), 1, 500, 4, QStringLiteral("MuroRaio"));
    photos.check(size, QStringLiteral("TitSombra3"), QStringLiteral("Sombra"), true);
    barCornerButton(photos, size, "esquinaCurva1", true);
    size->addStretch(1);
    borderLine(photos, "grosorItems", "borderItems", "colorItems");
    // The entries go by position: font and its button, size with its starting value, colour, then
    // bold and italic, each with its starting state. A shadow pair may follow, as for the title of
    // the opened photo; here it is left out.
    TextLookRows(photos, "FotoLenda", QStringLiteral("T\u00edtulo"),
                 {"fonteItems", "SpeedButton31", "tamaCorpo", 12, "letraLetreiro", "NegritaCorpo",
                  false, "ItalicaCorpo", false});
    auto *caption = photos.line();
    photos.colour(caption, QStringLiteral("fondoLetreiro"), 0xFFFFFF, QStringLiteral("ServCorFondo"));
    photos.number(caption, QStringLiteral("Transparencia"), 0, 10, 2, QStringLiteral("Opacidade"));
    AlignmentButtons(photos, caption,
                     {QStringLiteral("AliEsquerdaAV"), QStringLiteral("AliDereitaAV"),
                      QStringLiteral("AliCentroAV"), QStringLiteral("AliJusAv")},
                     3);
    caption->addStretch(1);
    auto *order = photos.line();
    photos.check(order, QStringLiteral("ordenado"), QStringLiteral("Ordenado"), true);
    photos.check(order, QStringLiteral("SinOrdenar"), QStringLiteral("Sin ordenar"), false);
    order->addStretch(1);
}

// Fills the right column, next to the limits and the wall's photos on the left.
void buildOpenedPhoto(formkit::Form &form, const PageColumns &columns)
{
    EditorRows opened(form, columns.right, QStringLiteral("GroupBox7"), QStringLiteral("Foto"),
                      QStringLiteral("FotoAberta"));
    auto *window = opened.line(QStringLiteral("FotoXanela"), QString());
    opened.number(window, QStringLiteral("UpDown6"), 100, 10000, 700, QStringLiteral("Ancho"))
        ->setSingleStep(10);
    opened.number(window, QStringLiteral("UpDown7"), 50, 3000, 350, QStringLiteral("alto"))
        ->setSingleStep(10);
    opened.number(window, QStringLiteral("radiusItems1"), 1, 40, 4, QStringLiteral("MuroRaio"));
    opened.check(window, QStringLiteral("sombraJob1"), QStringLiteral("Sombra"), true);
    barCornerButton(opened, window, "esquinaCurva2", false);
    window->addStretch(1);
    borderLine(opened, "contentDivAncho", "contentDivBorde", "contentDivBColor");
    gradientLine(opened, "1");
    // A box inside the group, with a heading of its own. The lines made through opened go into the
    // group itself, so the two lines of this box are laid out by hand.
    auto *backdrop = form.add<QGroupBox>(QStringLiteral("_05Fondo"), Kind::GroupBox, opened.group());
    shell::SetTextKey(backdrop, QStringLiteral("ServImaxeFondo"));
    // The box becomes a row only if the group has a form layout. With another layout it would be
    // left without a row, but the pointer would not be used.
    if (auto *rows = qobject_cast<QFormLayout *>(opened.group()->layout()))
        rows->addRow(backdrop);
    auto *backdropLines = new QVBoxLayout(backdrop);
    auto *pictureLine = new QHBoxLayout;
    backdropLines->addLayout(pictureLine);
    auto *placing = new QHBoxLayout;
    backdropLines->addLayout(placing);
    opened.picture(pictureLine, QStringLiteral("FondoContent"), QStringLiteral("SpeedButton12"),
                   QStringLiteral("borraFondoCabe3"), QStringLiteral("ServEscolleImaxe"))
        ->setEnabled(false);
    opened.list(placing, QStringLiteral("backPositionCabeNote1"), server::BackgroundPositions(),
                QStringLiteral("center"), QStringLiteral("ServPosicionFondo"));
    opened.list(placing, QStringLiteral("backRepeatCabeNote1"), server::BackgroundRepeats(),
                QStringLiteral("repeat"), QStringLiteral("ServRepeticionFondo"));
    placing->addStretch(1);
    TextLookRows(opened, "FotoTitulo", QStringLiteral("T\u00edtulo"),
                 {"fonteJob", "SpeedButton38", "tamaJob", 12, "corJob", "nJob", true, "iJob", false,
                  "sombraJob", true});
    auto *separator = opened.line();
    opened.check(separator, QStringLiteral("lineaJob"), QStringLiteral("Li\u00f1a"), false);
    opened.list(separator, QStringLiteral("BorderStyleTitulo"), server::BorderStyles(), QStringLiteral("solid"),
                QStringLiteral("ServEstiloLina"));
    opened.number(separator, QStringLiteral("tamaLine"), 0, 20, 1, QStringLiteral("ServGrosor"));
    opened.colour(separator, QStringLiteral("cBordeLinea"), 0, QStringLiteral("ServCorLina"));
    separator->addStretch(1);
    // Kept in a variable because its starting colour has to be set before use. The letters start
    // white, 0xFFFFFF, on the black, 0, that corFondoPe gets below, so the two starting values
    // should be changed together.
    TextLook description{"fontePe", "SpeedButton37", "tamaPe", 10, "corLetraPe", "nPe", false,
                         "iPe", false, "sombraPe", true};
    description.colourValue = 0xFFFFFF;
    TextLookRows(opened, "FotoComentario", QStringLiteral("Descrici\u00f3n"), description);
    auto *label = opened.line();
    opened.colour(label, QStringLiteral("corFondoPe"), 0, QStringLiteral("ServCorFondo"));
    label->addStretch(1);
    TextLookRows(opened, "MuroPe", QStringLiteral("Pe"),
                 {"fonteAutor", "SpeedButton33", "tamaForm1", 12, "corForm1", "nAutor", false,
                  "iAutor", false});
    auto *footer = opened.line();
    opened.check(footer, QStringLiteral("PanelAutor"), QStringLiteral("Autor"), true);
    opened.check(footer, QStringLiteral("Fecha"), QStringLiteral("Fecha"), true);
    footer->addStretch(1);

    // Labels of the tab that carry no setting.
    form.add<QLabel>(QStringLiteral("LabelGeo1"), Kind::Label, columns.content)->hide();
    // Hidden, yet needed under this name: FormShow looks it up and sets its text.
    form.add<QLabel>(QStringLiteral("Label3"), Kind::Label, columns.content)->hide();
}

// Starting texts are put into the user's language in two ways: by StartInInterfaceLanguage here,
// and for IntroEdit, erroText and TitArquivo by SetKeyedText at the end of CreateEditor. A text
// added with neither keeps the value written here.
void buildDialogs(formkit::Form &form, const PageColumns &columns)
{
    EditorRows entry(form, columns.left, QStringLiteral("GroupBox2"), QStringLiteral("Formulario"),
                     QStringLiteral("TlFormulario"));
    // Returns the edit it makes, so that StartInInterfaceLanguage can be wrapped around the call.
    const auto text = [&entry](const char *captionKey, const char *name, const char *value,
                               int maxLength) {
        return entry.edit(entry.line(latin(captionKey), QString()), latin(name), latin(value),
                          maxLength);
    };
    StartInInterfaceLanguage(text("Cabeceira", "TitEdit", "Add", 100),
                             QStringLiteral("DeskEngadir"));
    StartInInterfaceLanguage(text("FotoEditar", "TitUpdate", "Edit", 100),
                             QStringLiteral("IconaEditar"));
    text("Enunciado", "IntroEdit", "", 0);
    server::wall::EntryTitleRows(entry, {"FotoTitulo", "FotoCampoTitulo", "Title"});
    text("ServEtArquivo", "TitArquivo", "", 100);
    text("MuroAviso", "erroText", "The field must have a value", 100);
    StartInInterfaceLanguage(text("FotoAvisoTipo", "erroText1", "Wrong type of file", 100),
                             QStringLiteral("PaxTipoArquivoErrado"));
    StartInInterfaceLanguage(text("ServAvisoSenArquivo", "erroText2", "You must choose an image", 100),
                             QStringLiteral("PaxEscollerImaxe"));
    server::wall::EntryLookRows(entry);
    server::wall::DeleteDialogRows(form, columns.left);
}

} // namespace

// Set up on the first call and returned by reference afterwards, so CreateWallForm, FinishWallForm
// and SaveWallProject work from the same values.
const server::wall::WallShellOptions &PolaroidShell()
{
    static const server::wall::WallShellOptions options = [] {
        server::wall::WallShellOptions o;
        o.code = "POLAROID2";
        o.headerLabel = "albumcol";
        o.headerKey = "albumcol";
        o.modalRepeat = "FondoModalRepeat";
        o.modalPosition = "FondoModalPosition";
        o.refreshMaximum = 2000;
        o.lineHeightMaximum = 0;
        o.mediaKey = "imaPolaroid";
        o.dialogBoxColour = false;
        // Names of picture fields, which must match the widgets: FondoContent is the one made in
        // buildOpenedPhoto.
        o.pictures = {QStringLiteral("EditFondoNote"), QStringLiteral("FondoContent"),
                      QStringLiteral("FondoModal")};
        return o;
    }();
    return options;
}

// The order matters. CreateWallForm fills tabs, whose columns the build functions need, and
// captions and keyed texts can be set only on widgets that exist. release() gives up ownership, so
// the caller has to delete the form.
formkit::Form *CreateEditor()
{
    server::wall::WallTabs tabs;
    auto form = server::wall::CreateWallForm(PolaroidShell(), tabs);
    buildLimits(*form, tabs.contour);
    buildPhotos(*form, tabs.contour);
    buildOpenedPhoto(*form, tabs.contour);
    buildDialogs(*form, tabs.dialogs);
    // Finds its widgets by name, so it follows the build functions. The shared text MuroSombra
    // serves three shadow boxes.
    server::wall::SetCaptionKeys(*form, {{"Scroll", "MuroDesprazar"},
                                         {"TitSombra3", "MuroSombra"},
                                         {"sombraJob1", "MuroSombra"},
                                         {"TitSombra2", "MuroSombra"},
                                         {"lineaJob", "MuroLina"},
                                         {"Fecha", "MuroData"},
                                         {"PanelAutor", "PanelAutor"},
                                         {"ordenado", "FotoOrdenado"},
                                         {"SinOrdenar", "FotoSenOrde"}});
    server::wall::FinishWallForm(*form, PolaroidShell(), tabs);
    // DescriEdit, BorraCabe and BorraTxt are not named in the build functions above but come with
    // the shared rows, so this loop has to wait until those are made.
    for (const auto &[field, key] :
         {std::pair{"erroText", "FotoAvisoTitulo"}, std::pair{"DescriEdit", "SCORMDescri"},
          std::pair{"IntroEdit", "EscribaDatos"}, std::pair{"BorraCabe", "FotoBorrarCabe"},
          std::pair{"BorraTxt", "FotoBorrarTexto"}, std::pair{"TitArquivo", "FotoCampoImaxe"}})
        server::wall::SetKeyedText(*form, field, key);
    FormShow(*form);
    return form.release();
}

void FormShow(formkit::Form &form)
{
    // Runs first, so that the adjustments below are made on a form the shared code has already
    // prepared.
    server::wall::ShowWallForm(form);
    // The tab's heading repeats its caption, so it stays out of view.
    if (auto *label = form.find<QLabel>(QStringLiteral("Label3")))
        label->setText(
            shell::RemoveAmpersands(shell::UiText(QStringLiteral("Contorno"))).mid(3, 400));
    // The click handlers in gradientLine cover only clicks. This sets the second colour to match
    // the current choice: it is shown while the plain button is flat, that is, not chosen.
    if (auto *second = form.find<QWidget>(QStringLiteral("cFondoSecundario1")))
        if (auto *plain = form.find<formkit::SpeedButton>(QStringLiteral("Ima_degradadoNon1")))
            second->setVisible(plain->isFlat());
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    server::wall::SaveWallProject(form, saveAs, PolaroidShell());
}

// Does nothing on a form without the grid. The dialog works on the grid itself, which is passed by
// reference.
void SpeedButton14Click(formkit::Form &form)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("CKEditorTabla"));
    if (!grid)
        return;
    // A height that is no number stops here, before the dialog would show another one.
    formkit::toInt(grid->cell(0, 0));
    OpenToolbarDialog(form, *grid);
}

} // namespace server::polaroid2
