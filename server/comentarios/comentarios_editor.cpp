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

// Builds the rows of one group of the editor.
class Rows : public EditorRows
{
public:
    using EditorRows::EditorRows;

    QLineEdit *edit(QHBoxLayout *row, const QString &name, const QString &value = {}, int max = 100)
    {
        return EditorRows::edit(row, name, value, max);
    }

    QCheckBox *check(QHBoxLayout *row, const QString &name, const QString &caption, bool on)
    {
        auto *box = m_form.add<QCheckBox>(name, Kind::CheckBox, m_group, caption);
        box->setChecked(on);
        row->addWidget(box);
        return box;
    }

    QSpinBox *number(QHBoxLayout *row, const QString &name, int low, int high, int value)
    {
        auto *spin = m_form.add<QSpinBox>(name, Kind::SpinEdit, m_group);
        spin->setRange(low, high);
        spin->setValue(value);
        row->addWidget(spin);
        return spin;
    }

    QComboBox *list(QHBoxLayout *row, const QString &name, const QStringList &items,
                    const QString &chosen)
    {
        auto *combo = m_form.add<QComboBox>(name, Kind::ComboBox, m_group);
        combo->addItems(items);
        combo->setCurrentIndex(items.indexOf(chosen));
        row->addWidget(combo);
        return combo;
    }

    formkit::ColorButton *colour(QHBoxLayout *row, const QString &name, int value)
    {
        auto *button = m_form.add<formkit::ColorButton>(name, Kind::ColorButton, m_group);
        button->setButtonColor(value);
        row->addWidget(button);
        return button;
    }

    // A read-only path with its choose and clear buttons.
    QLineEdit *picture(QHBoxLayout *row, const QString &name, const QString &choose,
                       const QString &clear)
    {
        auto *path = m_form.add<QLineEdit>(name, Kind::Edit, m_group);
        path->setReadOnly(true);
        row->addWidget(path);
        auto *pick = m_form.add<formkit::SpeedButton>(choose, Kind::SpeedButton, m_group);
        pick->setText(QStringLiteral("..."));
        row->addWidget(pick);
        auto *empty = m_form.add<formkit::SpeedButton>(clear, Kind::SpeedButton, m_group);
        empty->setText(QStringLiteral("x"));
        row->addWidget(empty);
        QObject::connect(pick, &QToolButton::clicked, path, [path] {
            formkit::guarded([path] {
                if (shell::RunMainFileDialog(QStringLiteral("AbreVarios"))) {
                    path->setText(shell::MainFileDialog(QStringLiteral("AbreVarios")).fileName);
                    SetUnsaved();
                }
            });
        });
        QObject::connect(empty, &QToolButton::clicked, path, [path] {
            path->clear();
            SetUnsaved();
        });
        return path;
    }

    // A read-only font field with the button of the font picker.
    QLineEdit *font(QHBoxLayout *row, const QString &name, const QString &button)
    {
        auto *field = m_form.add<QLineEdit>(name, Kind::Edit, m_group, DefaultFont);
        field->setReadOnly(true);
        row->addWidget(field);
        auto *pick = m_form.add<formkit::SpeedButton>(button, Kind::SpeedButton, m_group);
        pick->setText(QStringLiteral("..."));
        row->addWidget(pick);
        formkit::Form *form = &m_form;
        QObject::connect(pick, &QToolButton::clicked, field, [field, form] {
            formkit::guarded([&] {
                field->setText(shell::PickFont(field->text(), form));
                SetUnsaved();
            });
        });
        return field;
    }
};

formkit::TabSheet *addTab(formkit::Form &form, QTabWidget *tabs, const QString &name,
                          const QString &caption)
{
    auto *tab = form.add<formkit::TabSheet>(name, Kind::TabSheet, tabs);
    new QVBoxLayout(tab);
    tab->attach(tabs, caption);
    return tab;
}

void buildContent(formkit::Form &form, QWidget *tab)
{
    auto *frameHolder = new QWidget(tab);
    tab->layout()->addWidget(frameHolder);
    BuildFrameControls(form, frameHolder, FrameOptions{true});

    Rows page(form, tab, QStringLiteral("GrupoComentarios"), QStringLiteral("Comentarios"));
    auto *line = page.line(QStringLiteral("Acceso"));
    page.edit(line, QStringLiteral("TxtUsuarios"));
    page.check(line, QStringLiteral("chkPantaComple"), QStringLiteral("Pantalla completa"), true);
    page.edit(line, QStringLiteral("editPantaComple"), QStringLiteral("Full screen"));
    page.check(line, QStringLiteral("Privado"), QStringLiteral("Privado"), false);
    for (const auto &[check, width, style, colourName, caption] :
         {std::tuple{"haiTop", "anchoLineaTit", "borderSeleTit", "colorBordeTit", "Liña superior"},
          std::tuple{"haiBottom", "anchoLineaEnu", "borderSeleEnu", "colorBordeEnu",
                     "Liña inferior"}}) {
        auto *border = page.line(QString::fromUtf8(caption));
        page.check(border, QString::fromLatin1(check), QString(), true);
        page.number(border, QString::fromLatin1(width), 0, 30, 1);
        page.list(border, QString::fromLatin1(style), LineStyles, QStringLiteral("solid"));
        page.colour(border, QString::fromLatin1(colourName), 0);
    }

    Rows seeds(form, tab, QStringLiteral("GrupoTablaComentarios"), QString());
    auto *seedLine = seeds.line(QString());
    auto *label = form.add<QLabel>(QStringLiteral("TitComen"), Kind::Label, seeds.group());
    seedLine->addWidget(label);
    auto *grid = form.add<formkit::StringGrid>(QStringLiteral("TablaComentarios"), Kind::StringGrid,
                                               seeds.group());
    grid->setColCount(1);
    grid->setRowCount(50);
    grid->setFixedCols(0);
    grid->setFixedRows(1);
    grid->setMinimumHeight(160);
    seedLine->addWidget(grid, 1);
    QObject::connect(grid, &QTableWidget::cellChanged, grid, [] { SetUnsaved(); });
    for (const auto &[name, caption, action] : {std::tuple{"SpeedButton14", "x", &ClearSeedRow},
                                                std::tuple{"SpeedButton15", "^", &MoveSeedUp},
                                                std::tuple{"SpeedButton16", "v", &MoveSeedDown}}) {
        auto *button = form.add<formkit::SpeedButton>(QString::fromLatin1(name), Kind::SpeedButton,
                                                      seeds.group());
        button->setText(QString::fromLatin1(caption));
        seedLine->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, &form,
                         [&form, action] { formkit::guarded([&] { action(form); }); });
    }

    Rows area(form, tab, QStringLiteral("GrupoFondoArea"), QStringLiteral("Fondo"));
    auto *areaLine = area.line(QString());
    area.picture(areaLine, QStringLiteral("fondoFondo"), QStringLiteral("SpeedButton9"),
                 QStringLiteral("SpeedButton10"));
    area.list(areaLine, QStringLiteral("backRepeatFondo"), Repeats, QStringLiteral("repeat"));
    area.list(areaLine, QStringLiteral("backPositionFondo"), Positions, QStringLiteral("center"));
    area.colour(areaLine, QStringLiteral("ColorFondo"), 0xFFFFFF);

    Rows entries(form, tab, QStringLiteral("GrupoTexto"), QStringLiteral("Texto"));
    auto *textLine = entries.line(QStringLiteral("Comentario"));
    entries.check(textLine, QStringLiteral("negritaComentario"), QStringLiteral("B"), false);
    entries.font(textLine, QStringLiteral("FonteItems1"), QStringLiteral("SpeedButton31"));
    entries.number(textLine, QStringLiteral("DatosFonteTama"), 4, 2000, 14);
    entries.colour(textLine, QStringLiteral("DatosCor1"), 0);
    auto *placeholder = entries.edit(entries.line(QStringLiteral("Editor")),
                                     QStringLiteral("PlaceHolder"), QStringLiteral("Write here"));
    Q_UNUSED(placeholder);
    auto *nameLine = entries.line(QStringLiteral("Usuario"));
    entries.font(nameLine, QStringLiteral("fonteForm"), QStringLiteral("SpeedButton27"));
    entries.number(nameLine, QStringLiteral("tamaForm"), 4, 2000, 12);
    entries.colour(nameLine, QStringLiteral("corForm"), 0xA6A6A6);
    entries.check(nameLine, QStringLiteral("negritaUser"), QStringLiteral("B"), false);
    auto *borderLine = entries.line(QStringLiteral("Bordo"));
    entries.number(borderLine, QStringLiteral("bordeSize"), 0, 30, 2);
    entries.list(borderLine, QStringLiteral("bordeStile"), LineStyles, QStringLiteral("solid"));
    entries.colour(borderLine, QStringLiteral("bordeC"), 0);

    Rows post(form, tab, QStringLiteral("GrupoFondoComentario"), QStringLiteral("Fondo"));
    auto *postLine = post.line(QString());
    post.picture(postLine, QStringLiteral("imaxeFondoComentario"), QStringLiteral("SpeedButton7"),
                 QStringLiteral("SpeedButton8"));
    post.list(postLine, QStringLiteral("backRepeatPost"), Repeats, QStringLiteral("repeat"));
    post.list(postLine, QStringLiteral("backPositionPost"), Positions, QStringLiteral("center"));
    post.colour(postLine, QStringLiteral("fondoComentario"), 0xFFFFFF);

    // Out of sight: the font of the introduction rule, kept with the project.
    auto *hidden =
        form.add<QLineEdit>(QStringLiteral("chivataFontComentario"), Kind::Edit, tab, DefaultFont);
    hidden->setReadOnly(true);
    hidden->move(0, -50);
}

void buildLabels(formkit::Form &form, QWidget *tab)
{
    Rows labels(form, tab, QStringLiteral("GrupoEtiquetas"), QString());
    const QList<QPair<const char *, QString>> texts = {
        {"editarText", QStringLiteral("Edit")},
        {"recargarText", QStringLiteral("Recharge")},
        {"borrarText", shell::UiText(QStringLiteral("PalabraBorrar"))},
        {"borrarPregunta", QStringLiteral("Delete word?")},
        {"aceptarText", shell::UiText(QStringLiteral("Gardar"))},
        {"CancelarText", shell::UiText(QStringLiteral("BConfigPechar"))},
        {"logoutText", QString()},
        {"logoutText1", QString()},
        {"textoCambiarAvatar", QStringLiteral("Change avatar?")},
        {"ArquivoText", shell::RemoveAmpersands(shell::UiText(QStringLiteral("Arquivo")))},
        {"debesdesubirarquivo", QStringLiteral("You must upload a file.")},
        {"debedeserjpg", QStringLiteral("You must upload a jpg.")}};
    for (const auto &[name, value] : texts)
        labels.edit(labels.line(QString::fromLatin1(name)), QString::fromLatin1(name), value);

    Rows avatars(form, tab, QStringLiteral("GrupoAvatar"), QStringLiteral("Avatar"));
    auto *line = avatars.line(QString());
    avatars.check(line, QStringLiteral("HaiAvatar"), QStringLiteral("Avatar"), false);
    auto *path = avatars.picture(line, QStringLiteral("avatarFile"), QStringLiteral("SpeedButton3"),
                                 QStringLiteral("SpeedButton4"));
    auto *preview =
        form.add<formkit::ImageView>(QStringLiteral("avatar"), Kind::Image, avatars.group());
    preview->setFixedSize(40, 40);
    line->addWidget(preview);
    QObject::connect(path, &QLineEdit::textChanged, &form,
                     [&form] { formkit::guarded([&form] { ShowAvatar(form); }); });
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
    SetUnsaved();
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
    const QString heading = shell::UiText(QStringLiteral("ContidoInicial"));
    if (auto *grid = seedGrid(*form))
        grid->setCell(0, 0, heading.isEmpty() ? QStringLiteral("ContidoInicial") : heading);
    if (auto *label = form->find<QLabel>(QStringLiteral("TitComen")))
        label->setText(shell::UiText(QStringLiteral("ContidoInicial")));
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
    for (const char *field : {"FondoPaxina", "fondoFondo", "avatarFile", "imaxeFondoComentario"}) {
        auto *edit = form.find<QLineEdit>(QString::fromLatin1(field));
        if (!edit || edit->text().isEmpty())
            continue;
        sources.append(edit->text());
        names.append(QStringLiteral("#imacoment#") + shell::FileNamePart(edit->text()));
    }
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace server::comentarios
