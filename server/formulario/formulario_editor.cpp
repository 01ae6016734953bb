/*
 * Builds the editor of the form activity in code and runs its steps for showing and saving.
 * CreateEditor starts from the shared controls, fills a design tab and a settings tab through the
 * build helpers, and hands the finished form to the caller. The parts find each other by component
 * name on the form rather than through members, so controls looked up while building must exist
 * before the helper that wants them. The designed controls live as rows of hidden grids;
 * ShowEditor draws them from those rows, and SaveProjectMedia brings panel and surface back into
 * the rows before the project is written.
 */
#include "formulario_editor.h"

#include "formulario_design.h"
#include "formulario_panels.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "project/project_writer.h"
#include "server/frame/cfg_ckeditor.h"
#include "server/frame/editor_rows.h"
#include "server/frame/server_frame.h"
#include "shell/activity_types.h"
#include "shell/author_changes.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "server/frame/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace server::formulario {

namespace {

using formkit::Kind;

// Shared by the toolbar's font for new controls, the page heading, the hidden statement font copy
// and the statement frame, so a new form starts with one font list everywhere it is used here.
const QString DefaultFontList = QStringLiteral("Verdana, Geneva, sans-serif");

using server::fields::latin;

// The caption is the interface text of key, or the component name when the current language has no
// text for it, so a tab never starts without a caption. The key is then recorded on the tab
// through SetTextKey.
formkit::TabSheet *addTab(formkit::Form &form, QTabWidget *tabs, const char *name,
                          const char *key)
{
    auto *tab = form.add<formkit::TabSheet>(latin(name), Kind::TabSheet, tabs);
    tab->attach(tabs, shell::UiText(latin(key)).isEmpty() ? latin(name)
                                                          : shell::UiText(latin(key)));
    shell::SetTextKey(tab, latin(key));
    return tab;
}

// The button goes to the end of layout, so the order of the calls is the order on screen. A null
// hintKey leaves the button without a hint.
formkit::SpeedButton *speedButton(formkit::Form &form, QWidget *parent, QBoxLayout *layout,
                                  const char *name, const QString &text, const char *hintKey)
{
    auto *button = form.add<formkit::SpeedButton>(latin(name), Kind::SpeedButton, parent);
    button->setText(text);
    if (hintKey)
        shell::SetHintKey(button, latin(hintKey));
    layout->addWidget(button);
    return button;
}

// Creates a number field and appends it to layout. Both limits are inclusive, a null hintKey gives
// no hint, and callers that want to react to changes connect to the returned box after its
// starting value is set.
QSpinBox *spin(formkit::Form &form, QWidget *parent, QBoxLayout *layout, const char *name, int low,
               int high, int value, const char *hintKey, int step = 1)
{
    auto *box = form.add<QSpinBox>(latin(name), Kind::SpinEdit, parent);
    // The range must come before the value, because a spin box forces each value into its current
    // range. With the default range of 0 to 99, the page width of 600 would be cut to 99.
    box->setRange(low, high);
    box->setValue(value);
    box->setSingleStep(step);
    if (hintKey)
        shell::SetHintKey(box, latin(hintKey));
    layout->addWidget(box);
    return box;
}

// The grid is a data store, not something the author sees. No row or column is fixed, so row 0 is
// an ordinary row to the grid even where the code uses it as a heading, and loops over controls
// have to start at row 1 themselves.
formkit::StringGrid *hiddenGrid(formkit::Form &form, QWidget *parent, const char *name,
                                int columns, int rows)
{
    auto *grid = form.add<formkit::StringGrid>(latin(name), Kind::StringGrid, parent);
    grid->setColCount(columns);
    grid->setRowCount(rows);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->hide();
    return grid;
}

// A font field with its picker: "" and "[woff]_" from the picker change nothing.
void fontPicker(formkit::Form &form, formkit::SpeedButton *button, QLineEdit *field)
{
    // The form is the context of the connection, so the handler goes away with it. The handler
    // keeps the bare field pointer, so field must live as long as the button.
    QObject::connect(button, &QToolButton::clicked, &form, [&form, field] {
        formkit::guarded([&] {
            const QString chosen = shell::PickFont(field->text(), &form);
            if (!chosen.isEmpty() && chosen != QLatin1String("[woff]_"))
                field->setText(chosen);
        });
    });
}

// Panel4: corner style, font and size of new controls, the alignment grid and
// the rich-text toolbar.
void buildToolBar(formkit::Form &form, QWidget *tab, QVBoxLayout *column)
{
    // The toolbar has to be built before the property column, which looks up EspacioGrid by name
    // to connect it.
    auto *bar = form.add<QFrame>(QStringLiteral("Panel4"), Kind::Panel, tab);
    column->addWidget(bar);
    auto *line = new QHBoxLayout(bar);
    line->setContentsMargins(2, 2, 2, 2);
    auto *straight = speedButton(form, bar, line, "esquinaRecta", QStringLiteral("["), "esquinaRecta");
    auto *curved = speedButton(form, bar, line, "esquinaCurva", QStringLiteral("("), "esquinaCurva");
    // The flat look is itself the stored choice: the raised button of the pair is the chosen one.
    // A new editor starts with the curved corner.
    straight->setFlat(true);
    curved->setFlat(false);
    shell::SetTextKey(straight, QStringLiteral("esquinaRecta"));
    shell::SetTextKey(curved, QStringLiteral("esquinaCurva"));
    // Each button is paired with the other one, so a click raises the clicked button and flattens
    // its partner. One of the two is therefore raised after a click, and clicking the one already
    // raised changes nothing.
    for (auto [chosen, other] : {std::pair{straight, curved}, std::pair{curved, straight}})
        QObject::connect(chosen, &QToolButton::clicked, &form, [chosen, other] {
            chosen->setFlat(false);
            other->setFlat(true);
        });
    line->addWidget(shell::KeyedLabel(QStringLiteral("Fonte"), QStringLiteral("Fonte"), bar));
    auto *font = form.add<QLineEdit>(QStringLiteral("FonteActividade"), Kind::Edit, bar,
                                     DefaultFontList);
    font->setReadOnly(true);
    font->setMinimumWidth(160);
    shell::SetHintKey(font, QStringLiteral("Fonte"));
    line->addWidget(font);
    fontPicker(form, speedButton(form, bar, line, "SpeedButton22", ChooseCaption, "ServEscolleFonte"),
               font);
    spin(form, bar, line, "tamaTexto", 4, 2000, 10, "ServTama");
    // The arrows move by 5, but a typed value such as 12 is accepted too, since the step does not
    // restrict typing. Code that uses the spacing must not count on multiples of 5.
    spin(form, bar, line, "EspacioGrid", 5, 200, 10, "FormEspazoRexilla", 5);
    auto *grid = speedButton(form, bar, line, "haiRexilla", QStringLiteral("#"), "FormRexilla");
    grid->setFlat(false);
    QObject::connect(grid, &QToolButton::clicked, &form, [&form, grid] {
        // The button is switched first and the page laid out afterwards, because the layout reads
        // the button's raised state to decide whether the dots are painted.
        grid->setFlat(!grid->isFlat());
        LayoutDesignArea(form);
    });
    auto *toolbar =
        speedButton(form, bar, line, "SpeedButton14", QStringLiteral("\u270e"), "FormCK");
    QObject::connect(toolbar, &QToolButton::clicked, &form, [&form] {
        formkit::guarded([&] {
            // Looked up at the click and not while building: CKEditorTabla is created with the
            // settings tab, which is built after this toolbar.
            if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("CKEditorTabla")))
                OpenToolbarDialog(form, *grid);
        });
    });
    line->addStretch(1);
}

// Panel6: one add button per kind, in the kinds' order.
void buildAddButtons(formkit::Form &form, QWidget *tab, QHBoxLayout *row)
{
    auto *tools = form.add<QFrame>(QStringLiteral("Panel6"), Kind::Panel, tab);
    row->addWidget(tools);
    auto *column = new QVBoxLayout(tools);
    column->setContentsMargins(2, 2, 2, 2);
    const struct
    {
        const char *name, *text, *hint;
        ControlKind kind;
    } buttons[] = {
        {"SpeedButton28", "\u00b6", "FormEngParrafo", ControlKind::Paragraph},
        {"SpeedButton3", "\u25ad", "FormEngInput", ControlKind::Input},
        {"SpeedButton26", "\u2611", "FormEngCheck", ControlKind::Check},
        {"SpeedButton9", "\u25c9", "FormEngRadio", ControlKind::Radio},
        {"SpeedButton2", "\u25be", "FormEngCombo", ControlKind::Combo},
        {"SpeedButton8", "\u25a3", "FormEngImaxe", ControlKind::Image},
        {"SpeedButton12", "----", "FormEngLinea", ControlKind::Line},
    };
    for (const auto &b : buttons) {
        // The captions hold signs outside ASCII, so they are decoded as UTF-8. The paragraph sign
        // takes two bytes there and would show as two characters if each byte were read as one.
        // The component names are plain ASCII and go through latin.
        auto *button = speedButton(form, tools, column, b.name, QString::fromUtf8(b.text), b.hint);
        button->setMinimumWidth(40);
        // Copied out of the table because the handler runs long after this function has returned,
        // when the local array and the reference b no longer exist.
        const ControlKind kind = b.kind;
        QObject::connect(button, &QToolButton::clicked, &form,
                         [&form, kind] { formkit::guarded([&] { AddControl(form, kind); }); });
    }
    column->addStretch(1);
}

// The design area: the page picture and the seven hidden grids on Panel3.
void buildDesignArea(formkit::Form &form, QWidget *tab, QHBoxLayout *row)
{
    auto *area = form.add<QScrollArea>(QStringLiteral("areaFormulario"), Kind::Other, tab);
    // The scroll area does not stretch Panel3 to its own size; the surface keeps the size that
    // code gives it, and scroll bars appear when it is larger than the view.
    area->setWidgetResizable(false);
    area->setBackgroundRole(QPalette::Dark);
    row->addWidget(area, 1);
    auto *surface = form.add<QWidget>(QStringLiteral("Panel3"), Kind::Other, area);
    area->setWidget(surface);
    // Without this a plain child widget does not paint its own background, and the grey set in the
    // palette below would not show.
    surface->setAutoFillBackground(true);
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, QColor(0xDF, 0xDF, 0xDF));
    surface->setPalette(palette);
    auto *page = form.add<QLabel>(QStringLiteral("Base"), Kind::Other, surface);
    // A starting place only. The size equals the starting values of anchoIma and altoIma (600 by
    // 400), and LayoutDesignArea moves the page once the editor is laid out.
    page->setGeometry(5, 5, 600, 400);
    WatchPage(form, page);
    // The grids are children of the surface but stay hidden. With GridRows at 100 and row 0 as the
    // heading, rows 1 to 99 are left, so each kind holds at most 99 controls.
    for (const KindInfo &info : Kinds())
        hiddenGrid(form, surface, info.grid, info.columns, GridRows);
    // A resize of the area lays the page out again.
    class AreaWatcher : public QObject
    {
    public:
        // The watcher belongs to parent and refers to the form without owning it.
        AreaWatcher(formkit::Form &form, QObject *parent) : QObject(parent), m_form(form) {}

    protected:
        // Answers false for every event, so the viewport still handles its own resize after the
        // page has been laid out.
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Resize)
                LayoutDesignArea(m_form);
            return false;
        }

    private:
        formkit::Form &m_form;
    };
    // The viewport is watched and not the scroll area, because the viewport also changes size when
    // a scroll bar appears or goes while the area itself stays the same. The area owns the
    // watcher, which needs no further clean-up.
    area->viewport()->installEventFilter(new AreaWatcher(form, area));
}

// The new row belongs to column as soon as it is added, so callers only fill it and never delete
// it.
QHBoxLayout *panelLine(QVBoxLayout *column)
{
    auto *line = new QHBoxLayout;
    column->addLayout(line);
    return line;
}

// A background of the page panel: the picture with its buttons, its place,
// repetition, colour and opacity.
void backgroundGroup(formkit::Form &form, QWidget *panel, QVBoxLayout *column, const char *group,
                     const char *key, const char *edit, const char *pick, const char *clear,
                     const char *position, const char *repeat, const char *colour, int colourValue,
                     const char *opacity)
{
    // Called once for each of the page panel's two backgrounds. Every component name is a
    // parameter because the controls are found by name on the form, so the two groups must not
    // share one.
    auto *box = form.add<QGroupBox>(latin(group), Kind::GroupBox, panel, latin(group));
    shell::SetTextKey(box, latin(key));
    column->addWidget(box);
    auto *inside = new QVBoxLayout(box);
    auto *pictureLine = panelLine(inside);
    auto *path = form.add<QLineEdit>(latin(edit), Kind::Edit, box);
    // The author cannot type a path; it changes through the two buttons beside it. Read-only stops
    // typing alone, so the clear button can still empty the field from code.
    path->setReadOnly(true);
    shell::SetHintKey(path, QStringLiteral("ServImaxeFondo"));
    pictureLine->addWidget(path, 1);
    auto *choose = speedButton(form, box, pictureLine, pick, ChooseCaption, "ServEscolleImaxe");
    auto *remove = speedButton(form, box, pictureLine, clear, ClearCaption, "ServQuitaImaxe");
    QObject::connect(choose, &QToolButton::clicked, &form, [path] {
        formkit::guarded([&] { shell::PickMediaFile(QStringLiteral("AbreJPG"), path); });
    });
    QObject::connect(remove, &QToolButton::clicked, &form, [path] { path->clear(); });
    auto *placeLine = panelLine(inside);
    auto *place = form.add<QComboBox>(latin(position), Kind::ComboBox, box);
    shell::OfferValues(place, server::BackgroundPositions());
    // The second entry is the default. The values have to be offered first: on an empty list index
    // 1 does not exist and nothing would be selected.
    place->setCurrentIndex(1);
    shell::SetHintKey(place, QStringLiteral("ServPosicionFondo"));
    placeLine->addWidget(place);
    auto *repetition = form.add<QComboBox>(latin(repeat), Kind::ComboBox, box);
    shell::OfferValues(repetition, server::BackgroundRepeats());
    repetition->setCurrentIndex(1);
    shell::SetHintKey(repetition, QStringLiteral("ServRepeticionFondo"));
    placeLine->addWidget(repetition);
    auto *colourLine = panelLine(inside);
    auto *button = form.add<formkit::ColorButton>(latin(colour), Kind::ColorButton, box);
    button->setButtonColor(colourValue);
    shell::SetHintKey(button, QStringLiteral("ServCorFondo"));
    colourLine->addWidget(button);
    spin(form, box, colourLine, opacity, 0, 10, 10, "TestOpacidade");
    colourLine->addStretch(1);
}

// Panel2: the property column; the page panel PanelForm is shown while no
// control is selected.
// The property column: as wide as its widest panel in the current language
// (shown or not, so that it does not jump between controls), and scrolled
// when the panels are taller than the window.
class PropertyScroller : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Both size hints give the same width and differ only in height, so the layout hears the full
    // content width whether it asks for the least or the preferred size. The horizontal scroll bar
    // is switched off for this column, so a part cut off at the side could not be scrolled to.
    QSize minimumSizeHint() const override
    {
        return {contentWidth(), QScrollArea::minimumSizeHint().height()};
    }
    QSize sizeHint() const override { return {contentWidth(), QScrollArea::sizeHint().height()}; }

    // Has to be called after setWidget; before that there is no content to watch and the call does
    // nothing.
    void watchContent()
    {
        if (widget())
            widget()->installEventFilter(this);
    }

protected:
    // A layout request reaches the content widget when something inside it changes its size needs.
    // updateGeometry makes the surrounding layout ask for the hints again. The event is then
    // passed on, since QScrollArea uses the same filter to keep its scroll range right.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A panel shown or a caption changed: the column takes its width again.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // Takes the widest direct child of the content, hidden ones included, and adds all that lies
    // around it. With a widest panel of 240, margins of 2 and 2, a scroll bar of 16 and no frame
    // the result is 260. The scroll bar counts even while it is not shown, so its appearing takes
    // no room from the panels.
    int contentWidth() const
    {
        QWidget *content = widget();
        if (!content)
            return QScrollArea::minimumSizeHint().width();
        int width = 0;
        // Only direct children count, as each of them is a whole panel. A panel with a layout is
        // measured through that layout; one without falls back on its own size hint.
        for (QWidget *panel : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            width = std::max(width, panel->layout() ? panel->layout()->totalMinimumSize().width()
                                                    : panel->minimumSizeHint().width());
        const QMargins margins = content->layout() ? content->layout()->contentsMargins() : QMargins();
        return width + margins.left() + margins.right() + verticalScrollBar()->sizeHint().width() +
               2 * frameWidth();
    }
};

// The control panels and PanelForm are stacked in one scrolled content widget, and the panel in
// use is the one shown. The function relies on the toolbar being there already, for the spacing
// field it connects at the end.
void buildPropertyColumn(formkit::Form &form, QWidget *tab, QHBoxLayout *row)
{
    auto *column = form.add<QFrame>(QStringLiteral("Panel2"), Kind::Panel, tab);
    column->setMinimumWidth(230);
    row->addWidget(column);
    auto *outer = new QVBoxLayout(column);
    outer->setContentsMargins(0, 0, 0, 0);
    // The panels are taller than a small window: the column scrolls.
    auto *scroller = new PropertyScroller(column);
    scroller->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the column, so the panels fill it instead of keeping
    // their first size.
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroller);
    auto *content = new QWidget(scroller);
    scroller->setWidget(content);
    scroller->watchContent();
    auto *columnLayout = new QVBoxLayout(content);
    columnLayout->setContentsMargins(2, 2, 2, 2);
    BuildPropertyPanels(form, content, columnLayout);
    auto *panel = form.add<QFrame>(QStringLiteral("PanelForm"), Kind::Panel, content);
    columnLayout->addWidget(panel);
    columnLayout->addStretch(1);
    auto *inside = new QVBoxLayout(panel);
    inside->setContentsMargins(0, 0, 0, 0);
    auto *title = shell::KeyedLabel(QStringLiteral("FormPaxinaForm"), QStringLiteral("Form"), panel);
    inside->addWidget(title);
    auto *widthLine = panelLine(inside);
    widthLine->addWidget(shell::KeyedLabel(QStringLiteral("Ancho"), QStringLiteral("Ancho"), panel));
    auto *width = spin(form, panel, widthLine, "anchoIma", 100, 1500, 600, "Ancho");
    widthLine->addStretch(1);
    auto *heightLine = panelLine(inside);
    heightLine->addWidget(shell::KeyedLabel(QStringLiteral("alto"), QStringLiteral("alto"), panel));
    auto *height = spin(form, panel, heightLine, "altoIma", 100, 1500, 400, "alto");
    heightLine->addStretch(1);
    auto *border = panelLine(inside);
    auto *borderWidth = spin(form, panel, border, "anchoLineaForm", 0, 30, 2, "AnchoBorde");
    auto *style = form.add<QComboBox>(QStringLiteral("borderSeleForm"), Kind::ComboBox, panel);
    shell::OfferValues(style, server::BorderStyles());
    // The seventh of the offered border styles is the default, so the list has to hold its values
    // before this line.
    style->setCurrentIndex(6);
    shell::SetHintKey(style, QStringLiteral("ServEstiloLina"));
    border->addWidget(style);
    auto *borderColour =
        form.add<formkit::ColorButton>(QStringLiteral("colorBordeForm"), Kind::ColorButton, panel);
    borderColour->setButtonColor(0);
    shell::SetHintKey(borderColour, QStringLiteral("MensaxeBorde"));
    border->addWidget(borderColour);
    border->addStretch(1);
    auto *shadowLine = panelLine(inside);
    auto *shadow = form.add<QCheckBox>(QStringLiteral("TitSombraForm"), Kind::CheckBox, panel,
                                       QStringLiteral("Sombra"));
    shell::SetTextKey(shadow, QStringLiteral("SombraIma"));
    shadowLine->addWidget(shadow);
    shadowLine->addStretch(1);
    // The two groups differ in names, caption and starting colour: the first starts at 0xFFFFFF,
    // the second at 0xF0F0F0.
    backgroundGroup(form, panel, inside, "_07Fondo", "FormFondoForm", "EditFondoForm",
                    "SpeedButton15", "borraFondoCabe", "backPositionCabe", "backRepeatCabe",
                    "fondoColorForm", 0xFFFFFF, "TransIBForm");
    backgroundGroup(form, panel, inside, "_08Fondo", "FormFondoFora", "EditFondoFormFora",
                    "SpeedButton16", "borraFondoCabe1", "backPositionFora", "backRepeatCabeFora",
                    "fondoColorFormFora", 0xF0F0F0, "TransIBFormFora");
    // Connected only now, after the starting values are set, so building the panel does not lay
    // the page out once per field. From here on a value set by code lays it out as well, because
    // valueChanged does not tell the author's changes from others.
    const auto relayout = [&form] { LayoutDesignArea(form); };
    for (QSpinBox *box : {width, height, borderWidth})
        QObject::connect(box, &QSpinBox::valueChanged, &form, relayout);
    QObject::connect(borderColour, &formkit::ColorButton::colorChanged, &form, relayout);
    // Spacing belongs to the toolbar on the same tab but changes the dots on the page, so it
    // shares the relayout. If the toolbar were built later, the look-up would find nothing and the
    // field would have no effect until the next layout.
    if (auto *spacing = form.find<QSpinBox>(QStringLiteral("EspacioGrid")))
        QObject::connect(spacing, &QSpinBox::valueChanged, &form, relayout);
}

// The toolbar comes first because the property column looks up one of its fields. Below it, the
// add buttons, the design area and the property column share one row, in which the design area has
// the stretch and takes the spare width.
void buildDesignTab(formkit::Form &form, QWidget *tab)
{
    auto *column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    buildToolBar(form, tab, column);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);
    buildAddButtons(form, tab, row);
    buildDesignArea(form, tab, row);
    buildPropertyColumn(form, tab, row);
}

// MenuGraficoX: colours and texts of the bottom bar, its place and the menu.
void buildBarGroup(formkit::Form &form, QVBoxLayout *column)
{
    EditorRows bar(form, column, QStringLiteral("MenuGraficoX"), QStringLiteral("Barra"),
                   QStringLiteral("FormBarra"));
    auto *back = bar.line(QStringLiteral("Fondo"), QStringLiteral("Fondo"));
    bar.colour(back, QStringLiteral("corFondoBar"), shell::RgbToColor(64, 64, 64),
               QStringLiteral("ServCorFondo"));
    back->addStretch(1);
    const struct
    {
        // Names the text of the row's label and also serves as the hint of its field.
        const char *key;
        const char *edit;
        const char *textKey; // the interface text the field starts with; null for a fixed text
        // The text the field is created with; it may stand beside a textKey, as "New" does.
        const char *fixed;
        // Null for a row without a colour button; colourValue is then not used.
        const char *colour;
        int colourValue;
    } lines[] = {
        // The buttons and the user name are drawn on the form's colour (white for a new
        // form): every default is dark enough to read there.
        {"Esquerda", "e_esquerda", "Esquerda", "", "cor_Frecha", 0x000000},
        {"Dereita", "e_dereita", "Dereita", "", nullptr, 0},
        {"Menu", "e_menu", "Menu", "", "cor_menu", 0x000000},
        {"ComenEtEditar", "e_editar", "ServNovo", "New", "cor_editar",
         shell::RgbToColor(0, 0, 128)},
        {"chkPantaComple", "e_pantalla", "MuroPantalla", "Full screen", "cor_pantalla",
         shell::RgbToColor(0, 0, 128)},
        {"Gardar", "e_aceptar", "Gardar", "", "cor_gardar", shell::RgbToColor(0, 128, 0)},
        {"PalabraCancelar", "e_cancelar", "PalabraCancelar", "", "cor_cancelar",
         shell::RgbToColor(128, 0, 0)},
        {"Borrar", "e_borrar", "Borrar", "", "cor_borrar", shell::RgbToColor(192, 0, 0)},
        {"ProxGardado", "e_gardado", "ProxGardado", "", nullptr, 0},
        {"ProxBorrado", "e_borrado", "ProxBorrado", "", nullptr, 0},
        {"MBorraT", "m_borrar", "MBorraT", "", nullptr, 0},
    };
    // The row for ComenEtEditar shows the steps: it gets a label, the field e_editar created with
    // "New", the interface text ServNovo as its starting text, and the colour button cor_editar
    // starting at RGB 0, 0, 128. The row for Dereita has a null colour and ends after its text.
    for (const auto &l : lines) {
        auto *line = bar.line(latin(l.key), QString());
        auto *edit = bar.edit(line, latin(l.edit), latin(l.fixed), 100);
        shell::SetHintKey(edit, latin(l.key));
        if (l.textKey)
            StartInInterfaceLanguage(edit, latin(l.textKey));
        if (l.colour)
            bar.colour(line, latin(l.colour), l.colourValue, QStringLiteral("Cor"));
    }
    auto *look = bar.line();
    bar.number(look, QStringLiteral("Transparencia"), 0, 10, 10, QStringLiteral("TestOpacidade"));
    bar.check(look, QStringLiteral("SombraIma"), QStringLiteral("Sombra"), true);
    shell::SetTextKey(bar.check(look, QStringLiteral("haiLinea"), QStringLiteral("Liña"), false),
                      QStringLiteral("FormLineaBarra"));
    look->addStretch(1);

    auto *place = bar.line(QStringLiteral("FormPosBarra"), QStringLiteral("Posición"));
    const struct
    {
        const char *name, *key;
        int entry;
        bool on;
    } places[] = {{"PosBarAbaixo", "FormAbaixo", -1, true},
                  {"PosBarArriba", "FormArriba", -1, false},
                  {"PosBarDereita", "Dereita", -1, false},
                  {"PosBarEsquerda", "Esquerda", -1, false}};
    // The four buttons share the group as their parent, which makes them exclude each other
    // without a button group. Exactly one row of the table is marked on, so the bar starts with
    // PosBarAbaixo chosen.
    for (const auto &p : places) {
        auto *button = form.add<QRadioButton>(latin(p.name), Kind::RadioButton, bar.group(),
                                              latin(p.name));
        shell::SetTextKey(button, latin(p.key), p.entry);
        button->setChecked(p.on);
        place->addWidget(button);
    }
    place->addStretch(1);
    auto *menu = bar.line();
    shell::SetTextKey(bar.check(menu, QStringLiteral("HaiFullScreen"), QStringLiteral("Full screen"),
                                true),
                      QStringLiteral("chkPantaComple"));
    shell::SetTextKey(bar.check(menu, QStringLiteral("HaiMenu"), QStringLiteral("Menu"), true),
                      QStringLiteral("Menu"));
    bar.number(menu, QStringLiteral("anchoMenuDesplegable"), 10, 2000, 200,
               QStringLiteral("FormAnchoMenu"))
        ->setSingleStep(5);
    bar.number(menu, QStringLiteral("tamaFonteDesplegable"), 4, 2000, 14, QStringLiteral("ServTama"));
    menu->addStretch(1);
}

// GrupoPaxina2: page title, heading, statement and its alignment, privacy.
void buildPageGroup(formkit::Form &form, QVBoxLayout *column)
{
    EditorRows page(form, column, QStringLiteral("GrupoPaxina2"), QStringLiteral("Páxina"));
    page.edit(page.line(QStringLiteral("PanelTitulo"), QStringLiteral("Título")),
              QStringLiteral("Tit_paxinas"), QString(), 100);
    page.edit(page.line(QStringLiteral("Cabeceira"), QStringLiteral("Cabeceira")),
              QStringLiteral("Tit"), QString(), 100);
    auto *fontLine = page.line(QStringLiteral("Fonte"), QStringLiteral("Fonte"));
    auto *font = page.edit(fontLine, QStringLiteral("TitFont"), DefaultFontList);
    // The font list is changed through the picker beside it, never by typing, so the field holds
    // what the picker returned or its starting value.
    font->setReadOnly(true);
    fontPicker(form, page.button(fontLine, QStringLiteral("fparaTitulo"), ChooseCaption,
                                 QStringLiteral("ServEscolleFonte")),
               font);
    auto *look = page.line();
    page.number(look, QStringLiteral("titTama"), 4, 2000, 20, QStringLiteral("ServTama"));
    page.colour(look, QStringLiteral("TitColor"), 0, QStringLiteral("ServCorTexto"));
    page.check(look, QStringLiteral("TitSombra"), QStringLiteral("Sombra"), true);
    page.check(look, QStringLiteral("TitLinea"), QStringLiteral("Liña"), false);
    look->addStretch(1);

    auto *statement = form.add<QGroupBox>(QStringLiteral("GroupEnunciado"), Kind::GroupBox,
                                          column->parentWidget(), QStringLiteral("Enunciado"));
    column->addWidget(statement);
    auto *alignment = form.add<QGroupBox>(QStringLiteral("Gali"), Kind::GroupBox,
                                          column->parentWidget(), QStringLiteral("Aliñamento"));
    // One interface text serves the whole group: entry 0 is the caption of the box, and entries 1
    // to 4 are the captions of the buttons below.
    shell::SetTextKey(alignment, QStringLiteral("AlineaEnunciado"), 0);
    column->addWidget(alignment);
    auto *alignLine = new QHBoxLayout(alignment);
    const struct
    {
        const char *name;
        int entry;
    } aligns[] = {{"AlineaJu", 4}, {"AlineaCe", 2}, {"AlineaDe", 3}, {"AlineaIz", 1}};
    // The table's order is the order on screen, while entry picks the caption, so the two may
    // differ. AlineaIz has entry 1 and starts checked although it stands last; for AlineaJu the
    // test is 4 == 1, so it starts off.
    for (const auto &a : aligns) {
        auto *button = form.add<QRadioButton>(latin(a.name), Kind::RadioButton, alignment,
                                              latin(a.name));
        shell::SetTextKey(button, QStringLiteral("AlineaEnunciado"), a.entry);
        button->setChecked(a.entry == 1);
        alignLine->addWidget(button);
    }
    alignLine->addStretch(1);
    auto *privacy = new QHBoxLayout;
    column->addLayout(privacy);
    auto *isPrivate = form.add<QCheckBox>(QStringLiteral("Privado"), Kind::CheckBox,
                                          column->parentWidget(), QStringLiteral("Privado"));
    privacy->addWidget(isPrivate);
    privacy->addStretch(1);
}

// GroupBox6: the order of the answers on the public index.
void buildOrderGroup(formkit::Form &form, QVBoxLayout *column)
{
    EditorRows answers(form, column, QStringLiteral("GroupBox6"), QStringLiteral("Respostas"),
                       QStringLiteral("FormRespostas"));
    // Starts with a fixed caption, which CreateEditor replaces when the language has a text for
    // it.
    auto *caption = form.add<QLabel>(QStringLiteral("OrdenFormulario"), Kind::Label,
                                     answers.group(), QStringLiteral("Orde:"));
    auto *line = answers.line(caption);
    // The list is rebuilt from the grids whenever the editor is shown, and its
    // choice is kept by IndexForms: the list itself is no stored value (a stored
    // index could name an item the list does not hold yet while a project opens).
    auto *order = form.add<QComboBox>(QStringLiteral("ComboOrden"), Kind::Other, answers.group());
    shell::SetHintKey(order, QStringLiteral("FormRespostas"));
    line->addWidget(order);
    order->setMinimumWidth(160);
    // The hidden store of the chosen place in the order list, counted from 0: picking the third
    // entry stores 2, and a negative index is stored as 0. The range also limits it, so an index
    // above 500 would be kept as 500.
    auto *index = answers.number(line, QStringLiteral("IndexForms"), 0, 500, 0);
    index->hide();
    auto *count = answers.number(line, QStringLiteral("numForms"), 1, 2000, 1);
    count->hide();
    line->addStretch(1);
    auto *centre = answers.line();
    shell::SetTextKey(answers.check(centre, QStringLiteral("centraTabla"), QStringLiteral("Centrar"),
                                    false),
                      QStringLiteral("FormCentrar"));
    // Never shown to the author here; CreateEditor gives it a text composed of two interface
    // texts.
    auto *users = form.add<QLabel>(QStringLiteral("LabelUsuFormu"), Kind::Label, answers.group());
    users->hide();
    centre->addWidget(users);
    centre->addStretch(1);
    // Only the author's choice is stored: rebuilding the list runs nothing.
    QObject::connect(order, &QComboBox::activated, &form,
                     [index](int chosen) { index->setValue(std::max(0, chosen)); });
}

// Usuarios: the users site whose login the form uses.
void buildUsersGroup(formkit::Form &form, QVBoxLayout *column)
{
    auto *users = form.add<QGroupBox>(QStringLiteral("Usuarios"), Kind::GroupBox,
                                      column->parentWidget(), QStringLiteral("Usuarios"));
    column->addWidget(users);
    auto *line = new QHBoxLayout(users);
    auto *folder = form.add<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"),
                                                    Kind::DirectoryEdit, users);
    shell::SetHintKey(folder, QStringLiteral("ServCartafolUsuarios"));
    shell::SetHintKey(folder->lineEdit(), QStringLiteral("ServCartafolUsuarios"));
    line->addWidget(folder);
    auto *outline = form.add<formkit::Shape>(QStringLiteral("bordeUsuarios"), Kind::Shape, users);
    outline->setPenColor(0x0080FF);
    outline->setBrushColor(formkit::NoColor);
    outline->hide();
    auto *copy =
        form.add<QLineEdit>(QStringLiteral("ChivataDirectorioUsuarios"), Kind::Edit, users);
    copy->hide();
    // Only the interval of half a second is set here and the timer is not started. A timer is no
    // widget, so it hangs on the form itself and not on the group.
    auto *blink = form.add<QTimer>(QStringLiteral("Timer2"), Kind::Timer, &form);
    blink->setInterval(500);
    WatchUsersFolder(form);
}

// The order of the calls fixes the order of the groups in each column. The publish group is placed
// between the answers and the users only when the form has one; otherwise the column closes up
// without a gap.
void buildSettingsTab(formkit::Form &form, QWidget *tab)
{
    const PageColumns columns = ScrolledColumns(tab);
    buildPageGroup(form, columns.left);
    buildOrderGroup(form, columns.left);
    if (auto *publish = TakePublishGroup(form))
        columns.left->addWidget(publish);
    buildUsersGroup(form, columns.left);
    buildBarGroup(form, columns.right);
    // One column and 51 rows, filled at once, so the toolbar dialog opened from the design tab
    // finds a complete default even before a project is loaded.
    FillDefaultToolbar(*hiddenGrid(form, columns.content, "CKEditorTabla", 1, 51));
    auto *fontCopy = form.add<QLineEdit>(QStringLiteral("chivataFontEnunciado"), Kind::Edit,
                                         columns.content, DefaultFontList);
    fontCopy->setReadOnly(true);
    fontCopy->hide();
    // The stretches come after the last group of each column, so spare height gathers at the
    // bottom and the groups stay at the top.
    columns.left->addStretch(1);
    columns.right->addStretch(1);
}

// Runs the show steps each time the form is shown.
class ShowWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    // The filter sees the show event before the form does, so the controls are already redrawn
    // when the form handles it. The event is not swallowed. ShowEditor may run many times in the
    // life of one form and must therefore be repeatable.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *form = qobject_cast<formkit::Form *>(watched))
                formkit::guarded([form] { ShowEditor(*form); });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Cuts the text after its last colon and the one character that follows. "Orde: data" gives "Orde:
// " with the space, and "A: b: c" gives "A: b: ". Without such a colon the text comes back whole.
QString CaptionUpToColon(const QString &text)
{
    // The search starts at the last character but one, so a character always follows a colon that
    // is found and i + 2 never passes the end. A text ending in its only colon, such as "Orde:",
    // is returned unchanged. For an empty text i starts at -2 and the loop does not run.
    for (qsizetype i = text.size() - 2; i >= 0; --i)
        if (text.at(i) == QLatin1Char(':'))
            return text.left(i + 2);
    return text;
}

// The order matters: the shared controls bring the tab control, the tabs put their controls on it,
// and only then do the steps run that look controls up by name. The caller receives the form
// without a parent and owns it.
formkit::Form *CreateEditor()
{
    const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("FORMULARIO"));
    // Held by a smart pointer until the end, so an exception while building destroys the
    // half-built form with all its children.
    auto form = std::make_unique<formkit::Form>(type->formName());
    shell::BuildSharedControls(*form, shell::SharedControlsFor(*type));
    auto *tabs = form->find<QTabWidget>(QStringLiteral("PageControl1"));
    auto *design = addTab(*form, tabs, "_00Formulario", "FormDeseno");
    auto *settings = addTab(*form, tabs, "PanelProp", "FormAxustes");
    buildDesignTab(*form, design);
    buildSettingsTab(*form, settings);
    shell::SetUpEditorForm(*form, type->appliesEditorDefaults);
    if (auto *frame = form->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        frame->FonteEnunciado->setText(DefaultFontList);
    // The fixed caption stays when the language has no text for the key. Otherwise only the part
    // up to the colon is used, as the full text says more than this label needs to.
    if (auto *caption = form->find<QLabel>(QStringLiteral("OrdenFormulario"))) {
        const QString text = shell::UiText(QStringLiteral("OrdenSticky"));
        if (!text.isEmpty())
            caption->setText(CaptionUpToColon(text));
    }
    // The text joins two interface texts, so no single key could name it; a function that composes
    // it is handed over instead.
    if (auto *users = form->find<QLabel>(QStringLiteral("LabelUsuFormu")))
        shell::SetComposedText(users, [] {
            return shell::UiText(QStringLiteral("Formulario")) + QStringLiteral(" / ") +
                   shell::UiText(QStringLiteral("Usuario"));
        });
    // The order list is filled by code from the grids.
    RebuildOrderList(*form);
    TakeViewCommandWithoutServer(*form);
    // Installed after the controls are built, and owned by the form it watches, so both end
    // together.
    form->installEventFilter(new ShowWatcher(form.get()));
    // Another tab: what the shown panel holds is kept, nothing stays selected.
    QObject::connect(tabs, &QTabWidget::currentChanged, form.get(), [editor = form.get()] {
        // The panel is applied before ShowPagePanel hides it and drops the selection; the other
        // way round its edits would have no shown panel to come from. The order list is rebuilt
        // last, so an identifier just edited already appears in it. The handler holds the bare
        // form pointer, because the smart pointer is gone once CreateEditor returns.
        formkit::guarded([editor] {
            ApplyShownPanel(*editor);
            ShowPagePanel(*editor);
            RebuildOrderList(*editor);
        });
    });
    // If this changes the current tab, the handler above runs at once, so it has to stay behind
    // the steps that complete the editor.
    tabs->setCurrentWidget(design);
    return form.release();
}

// Brings everything that depends on the language, the window size or the grids up to date. It
// reads the rows and redraws from them, so calling it again gives the same picture from the same
// rows.
void ShowEditor(formkit::Form &form)
{
    // The option lists' heading, in the language now chosen and every one chosen after.
    for (const char *name : {"ItemsGrid", "ItemsGridCombo"})
        if (auto *options = form.find<formkit::StringGrid>(QLatin1String(name)))
            shell::SetHeadingKey(*options, 0, QStringLiteral("FormOpcions"));
    // The page gets its place before the live controls are drawn on it, since DesignState keeps
    // the page's origin in the design area. Drawing the controls is the last step and also selects
    // the first of them.
    LayoutDesignArea(form);
    RebuildOrderList(form);
    shell::ShowStatementFont(form);
    RecreateDesignControls(form);
}

// Collects the media files the project needs and writes the archive. It changes the grids on the
// way, since edits still waiting in the shown panel or on the surface are stored first.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs)
{
    // What the shown panel and the surface hold reaches the grids first.
    ApplyShownPanel(form);
    StoreDesignGeometry(form);
    // Two parallel lists: the entry at one index of sources is the file to take, and the entry at
    // the same index of names is its name in the project. Whoever adds to one must add to the
    // other in the same step.
    QStringList sources;
    QStringList names;
    // The files of the statement come first, under their own prefix imaForm, and the images of the
    // grid are appended after them.
    StatementProjectMedia(form, QStringLiteral("imaForm"), sources, names);
    if (formkit::StringGrid *images = GridOf(form, ControlKind::Image))
        for (int row = 1; row < images->rowCount(); ++row) {
            // The loop starts at 1 to pass over the heading. A free row, or an image without a
            // file, has an empty cell and adds nothing. A picture at "fotos/gato.png" is listed
            // with that path as its source and "#imaFormIma#gato.png" as its name; two rows with
            // the same file give two entries.
            const QString file = images->cell(imagecol::imageFile, row);
            if (!file.isEmpty()) {
                sources.append(file);
                names.append(QStringLiteral("#imaFormIma#") + shell::FileNamePart(file));
            }
        }
    // Last, when the grids and both lists are complete, because the form itself is handed over to
    // be written along with the files.
    project::WriteProjectArchive(form, sources, names, saveAs);
}

} // namespace server::formulario
