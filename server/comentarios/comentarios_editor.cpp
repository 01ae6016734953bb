#include "comentarios_editor.h"

#include "comentarios_page.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "project/project_writer.h"
#include "server/frame/editor_rows.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace server::comentarios {

namespace {

using formkit::Kind;

const QString DefaultFont = QStringLiteral("Verdana, Geneva, sans-serif");
const QStringList LineStyles = {"dashed", "dotted", "double", "groove", "none", "ridge", "solid"};
const QStringList Repeats = {"inherit", "no-repeat", "repeat", "repeat-x", "repeat-y"};
const QStringList Positions = {"bottom", "center", "inherit", "left", "right", "top"};

formkit::TabSheet *addTab(formkit::Form &form, QTabWidget *tabs, const QString &name,
                          const QString &caption)
{
    auto *tab = form.add<formkit::TabSheet>(name, Kind::TabSheet, tabs);
    tab->attach(tabs, caption);
    return tab;
}

// A border line of the comment area: its check box captions the line.
void borderLine(EditorRows &rows, const char *check, const char *width, const char *style,
                const char *colour, const char *design)
{
    auto *line =
        rows.line(rows.check(nullptr, QString::fromLatin1(check), QString::fromUtf8(design), true));
    rows.number(line, QString::fromLatin1(width), 0, 30, 1, QStringLiteral("ServGrosor"));
    rows.list(line, QString::fromLatin1(style), LineStyles, QStringLiteral("solid"),
              QStringLiteral("ServEstiloLina"));
    rows.colour(line, QString::fromLatin1(colour), 0, QStringLiteral("ServCorLina"));
}

// A background: picture, repetition, position and colour on one line.
void backgroundLine(EditorRows &rows, const char *key, const char *design, const char *picture,
                    const char *choose, const char *clear, const char *repeat, const char *position,
                    const char *colour)
{
    auto *line = rows.line(QString::fromLatin1(key), QString::fromUtf8(design));
    rows.picture(line, QString::fromLatin1(picture), QString::fromLatin1(choose),
                 QString::fromLatin1(clear), QStringLiteral("ServImaxeFondo"));
    rows.list(line, QString::fromLatin1(repeat), Repeats, QStringLiteral("repeat"),
              QStringLiteral("ServRepeticionFondo"));
    rows.list(line, QString::fromLatin1(position), Positions, QStringLiteral("center"),
              QStringLiteral("ServPosicionFondo"));
    rows.colour(line, QString::fromLatin1(colour), 0xFFFFFF, QStringLiteral("ServCorFondo"));
}

void buildContent(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    auto *frameHolder = new QWidget(columns.content);
    columns.left->addWidget(frameHolder);
    BuildFrameControls(form, frameHolder, FrameOptions{true});

    EditorRows page(form, columns.right, QStringLiteral("GrupoComentarios"),
                    QStringLiteral("Comentarios"), QStringLiteral("Scomentario"));
    page.pageText(page.line(QStringLiteral("ComenTitLogin"), QStringLiteral("Título do acceso")),
                  QStringLiteral("TxtUsuarios"), QStringLiteral("NomeUsu"),
                  QStringLiteral("User name"), 100);
    auto *fullScreen = page.line(page.check(nullptr, QStringLiteral("chkPantaComple"),
                                            QStringLiteral("Pantalla completa"), true));
    auto *fullScreenTitle =
        page.pageText(fullScreen, QStringLiteral("editPantaComple"), QStringLiteral("MuroPantalla"),
                      QStringLiteral("Full screen"));
    shell::SetHintKey(fullScreenTitle, QStringLiteral("ComenTitPantalla"));
    auto *privatePage =
        page.check(page.line(), QStringLiteral("Privado"), QStringLiteral("Privado"), false);
    shell::SetHintKey(privatePage, QStringLiteral("ComenPrivadoAxuda"));
    borderLine(page, "haiTop", "anchoLineaTit", "borderSeleTit", "colorBordeTit", "Liña superior");
    borderLine(page, "haiBottom", "anchoLineaEnu", "borderSeleEnu", "colorBordeEnu",
               "Liña inferior");

    EditorRows seeds(form, columns.right, QStringLiteral("GrupoTablaComentarios"), QString());
    auto *seedLine = seeds.line();
    auto *listColumn = new QVBoxLayout;
    seedLine->addLayout(listColumn, 1);
    auto *label = form.add<QLabel>(QStringLiteral("TitComen"), Kind::Label, seeds.group(),
                                   QStringLiteral("Contido inicial"));
    shell::SetTextKey(label, QStringLiteral("ContidoInicial"));
    listColumn->addWidget(label);
    auto *grid = form.add<formkit::StringGrid>(QStringLiteral("TablaComentarios"), Kind::StringGrid,
                                               seeds.group());
    grid->setColCount(1);
    grid->setRowCount(50);
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setMinimumHeight(120);
    grid->horizontalHeader()->setStretchLastSection(true);
    label->setBuddy(grid);
    listColumn->addWidget(grid);
    auto *buttonColumn = new QVBoxLayout;
    seedLine->addLayout(buttonColumn);
    buttonColumn->addStretch(1);
    for (const auto &[name, caption, hintKey, action] :
         {std::tuple{"SpeedButton14", u"\u2715", "ComenBorraFila", &ClearSeedRow},
          std::tuple{"SpeedButton15", u"\u25B2", "ComenSubeFila", &MoveSeedUp},
          std::tuple{"SpeedButton16", u"\u25BC", "ComenBaixaFila", &MoveSeedDown}}) {
        auto *button = form.add<formkit::SpeedButton>(QString::fromLatin1(name), Kind::SpeedButton,
                                                      seeds.group());
        button->setText(QString::fromUtf16(caption));
        shell::SetHintKey(button, QString::fromLatin1(hintKey));
        buttonColumn->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, &form,
                         [&form, action] { formkit::guarded([&] { action(form); }); });
    }
    buttonColumn->addStretch(1);

    EditorRows area(form, columns.right, QStringLiteral("GrupoFondoArea"), QStringLiteral("Fondo"),
                    QStringLiteral("Fondo"));
    backgroundLine(area, "ComenFondoArea", "Área dos comentarios", "fondoFondo", "SpeedButton9",
                   "SpeedButton10", "backRepeatFondo", "backPositionFondo", "ColorFondo");

    EditorRows entries(form, columns.right, QStringLiteral("GrupoTexto"), QStringLiteral("Texto"),
                       QStringLiteral("Texto"));
    // Each text's font on a line of its own, its size, colour and weight below.
    auto *textLine = entries.line(QStringLiteral("ComenTexto"), QStringLiteral("Comentario"));
    auto *textStyle = entries.line();
    auto *bold =
        entries.check(nullptr, QStringLiteral("negritaComentario"), QStringLiteral("Negra"), false);
    entries.font(textLine, QStringLiteral("FonteItems1"), QStringLiteral("SpeedButton31"));
    entries.number(textStyle, QStringLiteral("DatosFonteTama"), 4, 2000, 14,
                   QStringLiteral("ServTama"));
    entries.colour(textStyle, QStringLiteral("DatosCor1"), 0, QStringLiteral("ServCorTexto"));
    textStyle->addWidget(bold);
    entries.pageText(entries.line(QStringLiteral("ComenMarcador"), QStringLiteral("Editor")),
                     QStringLiteral("PlaceHolder"), QStringLiteral("ServEscribeAqui"),
                     QStringLiteral("Write here"), 100);
    auto *nameLine = entries.line(QStringLiteral("ComenLinaNome"), QStringLiteral("Usuario"));
    auto *nameStyle = entries.line();
    entries.font(nameLine, QStringLiteral("fonteForm"), QStringLiteral("SpeedButton27"));
    entries.number(nameStyle, QStringLiteral("tamaForm"), 4, 2000, 12, QStringLiteral("ServTama"));
    entries.colour(nameStyle, QStringLiteral("corForm"), 0xA6A6A6, QStringLiteral("ServCorTexto"));
    entries.check(nameStyle, QStringLiteral("negritaUser"), QStringLiteral("Negra"), false);
    for (QHBoxLayout *style : {textStyle, nameStyle})
        style->addStretch(1);
    auto *borderRow = entries.line(QStringLiteral("ComenBordo"), QStringLiteral("Bordo"));
    entries.number(borderRow, QStringLiteral("bordeSize"), 0, 30, 2, QStringLiteral("ServGrosor"));
    entries.list(borderRow, QStringLiteral("bordeStile"), LineStyles, QStringLiteral("solid"),
                 QStringLiteral("ServEstiloLina"));
    entries.colour(borderRow, QStringLiteral("bordeC"), 0, QStringLiteral("ServCorLina"));

    EditorRows post(form, columns.left, QStringLiteral("GrupoFondoComentario"),
                    QStringLiteral("Fondo"), QStringLiteral("Fondo"));
    backgroundLine(post, "ComenFondoComentario", "Cada comentario", "imaxeFondoComentario",
                   "SpeedButton7", "SpeedButton8", "backRepeatPost", "backPositionPost",
                   "fondoComentario");

    // Out of sight: the font of the introduction rule, kept with the project.
    auto *hidden =
        form.add<QLineEdit>(QStringLiteral("chivataFontComentario"), Kind::Edit, tab, DefaultFont);
    hidden->setReadOnly(true);
    hidden->hide();

    if (auto *publish = TakePublishGroup(form))
        PutFirst(columns.left, publish);
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

void buildLabels(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    EditorRows labels(form, columns.left, QStringLiteral("GrupoEtiquetas"),
                      QStringLiteral("Etiquetas"), QStringLiteral("Etiqueta"));
    // Each text starts in the interface language (textKey), or as the page's own default.
    const struct
    {
        const char *name;
        const char *textKey;
        const char *fallback;
        const char *key;
        const char *design;
    } texts[] = {
        {"editarText", "IconaEditar", "Edit", "ComenEtEditar", "Botón e xanela de editar"},
        {"recargarText", "MuroRecargar", "Reload", "ComenEtRecargar", "Botón de recargar"},
        {"borrarText", "MBorraT", "Delete", "ComenEtBorrar", "Título da xanela de borrar"},
        {"borrarPregunta", "ComenPreguntaBorrar", "Delete this comment?", "ComenEtPregunta",
         "Pregunta da xanela de borrar"},
        {"aceptarText", "Gardar", "Save", "ComenEtAceptar", "Botóns de aceptar"},
        {"CancelarText", "BConfigPechar", "Cancel", "ComenEtCancelar", "Botóns de cancelar"},
        {"logoutText", "UsuPecharSesion", "Log out", "ComenEtSaida", "Botón de saír"},
        {"logoutText1", "ComenTituloNovo", "New comment", "ComenEtNovo",
         "Título da xanela dun comentario novo"},
        {"textoCambiarAvatar", "ServCambiarAvatar", "Change avatar?", "ComenEtAvatar",
         "Título da xanela do avatar"},
        {"ArquivoText", "Arquivo", "File", "ServEtArquivo", "Etiqueta do campo do ficheiro"},
        {"debesdesubirarquivo", "ServDebesSubirArquivo", "You must upload a file.",
         "ServAvisoSenArquivo", "Aviso: sen ficheiro"},
        {"debedeserjpg", "ServDebeSerJpg", "You must upload a jpg.", "ServAvisoNonJpg",
         "Aviso: o ficheiro non é JPEG"}};
    for (const auto &text : texts)
        labels.pageText(labels.line(QString::fromLatin1(text.key), QString::fromUtf8(text.design)),
                        QString::fromLatin1(text.name), QString::fromLatin1(text.textKey),
                        QString::fromLatin1(text.fallback), 100);

    EditorRows avatars(form, columns.right, QStringLiteral("GrupoAvatar"), QStringLiteral("Avatar"),
                       QStringLiteral("ServAvatar"));
    avatars.check(avatars.line(), QStringLiteral("HaiAvatar"), QStringLiteral("Avatar"), false);
    auto *line =
        avatars.line(QStringLiteral("ComenAvatarPredet"), QStringLiteral("Avatar predeterminado"));
    auto *path = avatars.picture(line, QStringLiteral("avatarFile"), QStringLiteral("SpeedButton3"),
                                 QStringLiteral("SpeedButton4"), QString());
    auto *preview =
        form.add<formkit::ImageView>(QStringLiteral("avatar"), Kind::Image, avatars.group());
    preview->setFixedSize(40, 40);
    line->addWidget(preview);
    QObject::connect(path, &QLineEdit::textChanged, &form,
                     [&form] { formkit::guarded([&form] { ShowAvatar(form); }); });
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

formkit::StringGrid *seedGrid(formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("TablaComentarios"));
}

} // namespace

void ShowAvatar(formkit::Form &form)
{
    auto *preview = form.find<formkit::ImageView>(QStringLiteral("avatar"));
    auto *path = form.find<QLineEdit>(QStringLiteral("avatarFile"));
    if (!preview || !path)
        return;
    if (path->text().isEmpty()) {
        preview->setImage(DefaultAvatar(QStringLiteral("avatar.png")));
        return;
    }
    try {
        preview->loadFromFile(shell::ProgramFolder + QStringLiteral("Temp/") +
                              shell::ScaleImageToTemp(path->text(), 40, 40));
    } catch (const formkit::Error &) {
        preview->clearImage();
    }
}

void ClearSeedRow(formkit::Form &form)
{
    auto *grid = seedGrid(form);
    if (!grid || grid->currentRow() < 1)
        return;
    grid->setCell(0, grid->currentRow(), QString());
    shell::CompactGridRows(*grid);
}

void MoveSeedUp(formkit::Form &form)
{
    auto *grid = seedGrid(form);
    const int row = grid ? grid->currentRow() : -1;
    if (row <= 1)
        return;
    const QString above = grid->cell(0, row - 1);
    grid->setCell(0, row - 1, grid->cell(0, row));
    grid->setCell(0, row, above);
    grid->setCurrentCell(row - 1, 0);
}

void MoveSeedDown(formkit::Form &form)
{
    auto *grid = seedGrid(form);
    const int row = grid ? grid->currentRow() : -1;
    if (row < 1 || row >= grid->rowCount() - 2)
        return;
    const QString below = grid->cell(0, row + 1);
    grid->setCell(0, row + 1, grid->cell(0, row));
    grid->setCell(0, row, below);
    grid->setCurrentCell(row + 1, 0);
    shell::CompactGridRows(*grid);
}

formkit::Form *CreateEditor()
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("COMENTARIOS"));
    auto form = std::make_unique<formkit::Form>(type->formName());
    shell::BuildSharedControls(*form, shell::SharedControlsFor(*type));
    auto *tabs = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *content = addTab(*form, tabs, QStringLiteral("ContidoInicial"),
                           shell::UiText(QStringLiteral("ContidoInicial")));
    auto *labels = addTab(*form, tabs, QStringLiteral("EtiquetaMensaxe"),
                          shell::UiText(QStringLiteral("Etiqueta")) + QStringLiteral(" \\ ") +
                              shell::UiText(QStringLiteral("Mensaxe")));
    buildContent(*form, content);
    buildLabels(*form, labels);
    shell::SetUpEditorForm(*form, false);
    if (auto *frame = form->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        frame->FonteEnunciado->setText(QStringLiteral("Verdana, Geneva, sans-serif"));
    // The heading row must hold text: the list's compaction moves rows over empty ones.
    if (auto *grid = seedGrid(*form))
        shell::SetComposedHeading(*grid, 0, [] {
            const QString heading = shell::UiText(QStringLiteral("ContidoInicial"));
            return heading.isEmpty() ? QStringLiteral("Contido inicial") : heading;
        });
    ShowAvatar(*form);
    tabs->setCurrentWidget(content);
    return form.release();
}

void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    shell::StoreStatementFont(form);
    QStringList sources;
    QStringList names;
    project::WriteRichTexts(form, shell::ProgramFolder + QStringLiteral("Temp"), sources, names);
    AddPictureMedia(form, QStringLiteral("imacoment"), sources, names);
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace server::comentarios
