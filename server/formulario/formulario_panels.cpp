/*
 * Builds one property panel per kind of designed control from a shared table, and carries values
 * between a panel's fields, the control's row in its kind's grid and the control on the page. The
 * same field list drives buildPanel, ShowProperties (row to panel) and ApplyProperties (panel to
 * row and control), so a new sort of field needs a branch in all three. Rows are found by the
 * control's object name and fields by component name, so BuildPropertyPanels has to run before a
 * panel can show or apply anything. DesignState is the shared state: the selected control, the
 * page origin that separates stored from shown positions, and loadingPanel, which stops a panel
 * that is being filled from writing itself back.
 */
#include "formulario_panels.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "server/frame/server_frame.h"
#include "shell/colors.h"
#include "shell/file_dialogs.h"
#include "shell/font_picker.h"
#include "shell/language.h"
#include "shell/media.h"
#include "server/frame/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QVBoxLayout>

#include <deque>

namespace server::formulario {

namespace {

using formkit::Kind;

// How a field shows its cell.
enum class Field {
    X,        // x + DesignOriginX; sets Left
    Y,        // y + DesignOriginY; sets Top
    Width,    // sets Width
    Height,   // sets Height
    FontSize, // sets the font size
    Number,   // a whole number kept in the row only
    Text,     // kept in the row only (the font name, the identifier)
    Caption,  // a text that is also the control's caption or shown text
    // Used for border colours: the cell changes but the control's palette does not, unlike the two
    // colours below, which also repaint the control.
    Colour,   // kept in the row only
    TextColour,
    BackColour,
    Bold,
    Italic,
    // Stored as "1" or "0" with no effect on the control itself; it serves the shadows and the
    // required mark.
    Flag,
    Align,    // four buttons named name + 0..3 (with the suffix after the digit)
    // The cell holds the index of the chosen item, 0 to 3, not its caption, so the order of the
    // items is part of the stored data.
    ParagraphKind,
    // Row 0 is the heading; the cell keeps the entries joined, each followed by a bar.
    Options,  // a one-column grid of options
    Words,    // a combo box of CSS words
    ImageFile,
};

// Ties one grid column to one panel component. Column numbers have a meaning only within the grid
// of their kind, so code that tests a column must also know the kind: the image and line grids
// number theirs separately.
struct FieldRow
{
    int column;
    const char *name;
    Field field;
};

// Everything that differs between the panels. The names are those the components are created with
// and later looked up by, so a change here reaches both sides at once.
struct PanelTable
{
    ControlKind kind;
    const char *panel;
    const char *nameLabel;
    const char *kindKey; // what the panel's heading calls the kind
    const char *deleteButton;
    const char *fontButton; // null for the image and the line
    // The order is the order on screen, and buildPanel leans on it: a Y placed after an X joins
    // its line, and an Italic needs a Bold before it.
    std::vector<FieldRow> fields;
};

// The first word is the one a new image panel starts with, so the order matters.
const QStringList SizeWords = {QStringLiteral("size"), QStringLiteral("auto"),
                               QStringLiteral("cover"), QStringLiteral("contain")};

// The field names of the input, check box, radio group and combo box panels
// follow one pattern; the paragraph's are its own.
std::vector<FieldRow> textFields(const char *suffix, const char *required, bool height,
                                 bool align)
{
    // Keeps the composed names alive: a deque never moves what it holds.
    static std::deque<std::string> names;
    // The returned pointer stays valid because the deque is static and push_back leaves existing
    // elements where they are. With a vector, growth would move the strings and leave earlier rows
    // pointing at freed text. For example, the stem "pointX" with the suffix "Input" gives
    // "pointXInput".
    const auto n = [&](const char *stem) {
        names.push_back(std::string(stem) + suffix);
        return names.back().c_str();
    };
    std::vector<FieldRow> rows = {
        {col::x, n("pointX"), Field::X},
        {col::y, n("pointY"), Field::Y},
        {col::fontSize, n("tamaTexto"), Field::FontSize},
        {col::fontName, n("FonteActividade"), Field::Text},
        {col::bold, n("Negrilla"), Field::Bold},
        {col::italic, n("Italica"), Field::Italic},
    };
    // The paragraph has its own table, so among the kinds built here only the input asks for
    // alignment.
    if (align)
        rows.push_back({col::align, n("Al"), Field::Align});
    rows.push_back({col::textColor, n("DatosCor"), Field::TextColour});
    rows.push_back({col::textShadow, n("TitSombraLetra"), Field::Flag});
    rows.push_back({col::width, n("anchoV"), Field::Width});
    if (height)
        rows.push_back({col::height, n("altoV"), Field::Height});
    rows.push_back({col::borderWidth, n("anchoLinea"), Field::Number});
    rows.push_back({col::borderStyle, n("borderSele"), Field::Words});
    rows.push_back({col::borderColor, n("colorBorde"), Field::Colour});
    rows.push_back({col::borderShadow, n("TitSombraBorde"), Field::Flag});
    rows.push_back({col::backColor, n("fondoColor"), Field::BackColour});
    rows.push_back({col::htmlId, n("id"), Field::Text});
    rows.push_back({col::opacity, n("TransIB"), Field::Number});
    // The required mark does not follow the stem and suffix pattern, so its full name comes in
    // from the caller. It must be a literal or otherwise outlive the table, since only the pointer
    // is kept.
    rows.push_back({col::required, required, Field::Flag});
    return rows;
}

// Takes the rows by value, adds the fields that only some kinds have, and hands the list back. If
// there were no background row the extra fields would land at the end.
std::vector<FieldRow> withContent(std::vector<FieldRow> rows, std::vector<FieldRow> extra)
{
    // The content and label fields stand before the background, in column order.
    auto at = std::find_if(rows.begin(), rows.end(),
                           [](const FieldRow &r) { return r.column == col::backColor; });
    rows.insert(at, extra.begin(), extra.end());
    return rows;
}

// Built on the first call and kept for the life of the program, which lets callers hold references
// into it.
const std::vector<PanelTable> &tables()
{
    // tableOf indexes this list with the numeric value of ControlKind, so the entries must stand
    // in the order of that enum with no gaps. An entry inserted elsewhere would give every later
    // kind the wrong panel.
    static const std::vector<PanelTable> all = {
        {ControlKind::Paragraph, "PanelMemo", "NomeMemo", "FormCampoParrafo", "SpeedButton4", "SpeedButton27",
         {{col::x, "pointX", Field::X},
          {col::y, "pointY", Field::Y},
          {col::fontSize, "tamaTextoMemo", Field::FontSize},
          {col::fontName, "FonteActividadeMemo", Field::Text},
          {col::bold, "Negrilla", Field::Bold},
          {col::italic, "Italica", Field::Italic},
          {col::align, "Al", Field::Align},
          {col::textColor, "DatosCor1", Field::TextColour},
          {col::textShadow, "TitSombra2", Field::Flag},
          {col::width, "anchoV", Field::Width},
          {col::height, "altoV", Field::Height},
          {col::borderWidth, "anchoLinea1", Field::Number},
          {col::borderStyle, "borderSele1", Field::Words},
          {col::borderColor, "colorBorde1", Field::Colour},
          {col::borderShadow, "TitSombra3", Field::Flag},
          {col::label, "RadioTipo", Field::ParagraphKind},
          {col::backColor, "fondoColor", Field::BackColour},
          {col::htmlId, "id", Field::Text},
          {col::opacity, "TransIB", Field::Number},
          {col::required, "valor", Field::Flag}}},
        {ControlKind::Input, "PanelInput", "NomeInput", "FormCampoInput", "SpeedButton5", "SpeedButton29",
         textFields("Input", "_00valor", false, true)},
        {ControlKind::Check, "PanelCheck", "NomeCheck", "FormCampoCheck", "SpeedButton6", "SpeedButton30",
         withContent(textFields("Check", "_01valor", false, false),
                     {{col::content, "TextoCheck", Field::Caption}})},
        {ControlKind::Radio, "PanelRadio", "NomeRadio", "FormCampoRadio", "SpeedButton7", "SpeedButton31",
         withContent(textFields("Radio", "_03valor", true, false),
                     {{col::content, "ItemsGrid", Field::Options},
                      {col::label, "TextoRadio", Field::Caption}})},
        {ControlKind::Combo, "PanelCombo", "NomeCombo", "FormCampoCombo", "SpeedButton10", "SpeedButton32",
         withContent(textFields("Combo", "_04valor", false, false),
                     {{col::content, "ItemsGridCombo", Field::Options},
                      {col::label, "TextoCombo", Field::Caption}})},
        {ControlKind::Image, "PanelImaxe", "NomeImaxe", "FormCampoImaxe", "SpeedButton11", nullptr,
         {{imagecol::x, "pointXImaxe", Field::X},
          {imagecol::y, "pointYImaxe", Field::Y},
          {imagecol::width, "anchoVImaxe", Field::Width},
          {imagecol::height, "altoVImaxe", Field::Height},
          {imagecol::borderWidth, "anchoLineaImaxe", Field::Number},
          {imagecol::borderStyle, "borderSeleImaxe", Field::Words},
          {imagecol::borderColor, "colorBordeImaxe", Field::Colour},
          {imagecol::borderShadow, "TitSombraBordeImaxe", Field::Flag},
          {imagecol::imageFile, "imaFile", Field::ImageFile},
          {imagecol::imageSize, "clicSize", Field::Words},
          {imagecol::title, "textoImaxe", Field::Caption}}},
        {ControlKind::Line, "PanelLinea", "NomeLinea", "FormCampoLinea", "SpeedButton13", nullptr,
         {{linecol::y, "pointYLinea", Field::Y},
          {linecol::thickness, "anchoLineaLinea", Field::Height},
          {linecol::lineStyle, "borderSeleLinea", Field::Words},
          {linecol::lineColor, "colorBordeLinea", Field::BackColour},
          {linecol::lineShadow, "TitSombraBordeLinea", Field::Flag}}},
    };
    return all;
}

// Does no range check: the kind must be one of those listed in tables().
const PanelTable &tableOf(ControlKind kind)
{
    return tables()[static_cast<size_t>(kind)];
}

using server::fields::latin;

QString alignName(const FieldRow &row, int index, ControlKind kind)
{
    // Al0 .. Al3 on the paragraph, Al0Input .. Al3Input on the input.
    return latin(row.name) + QString::number(index) +
           (kind == ControlKind::Input ? QStringLiteral("Input") : QString());
}

// Strict on purpose of the stored data: spaces around the number are accepted, so " 12 " gives 12,
// but an empty cell, "12.5" or a word throws ConversionError instead of turning into 0.
int cellNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw formkit::ConversionError(QStringLiteral("\"%1\" is not a whole number").arg(text));
    return value;
}

// The caption key and the range of a field.
struct FieldLook
{
    // A language key, not the text itself; low, high and start matter only to the spin boxes and
    // stay 0 for other fields.
    const char *key;
    int low = 0, high = 0, start = 0;
};

// Chooses by the sort of field first and by column and kind after that. The kind tests guard the
// column tests, because a column number of the image or line grid may equal an unrelated one of
// the text grids.
FieldLook lookOf(const FieldRow &row, ControlKind kind)
{
    switch (row.field) {
    case Field::X:
    case Field::Y:
        // Wider than the page: a control dragged off it keeps its place.
        return {"FormPosicion", -5000, 5000, 1};
    case Field::Width:
        return {"Ancho", 1, 5000, 30};
    case Field::Height:
        // For a line the height is its thickness, hence 0 to 30 starting at 2, against 1 to 5000
        // starting at 30 for the other kinds. ApplyProperties raises a thickness of 0 to 1.
        return {kind == ControlKind::Line ? "ServGrosor" : "alto", kind == ControlKind::Line ? 0 : 1,
                kind == ControlKind::Line ? 30 : 5000, kind == ControlKind::Line ? 2 : 30};
    case Field::FontSize:
        return {"ServTama", 4, 2000, 12};
    case Field::Number:
        // Opacity runs in tenths of the scale 0 to 10 and starts at the top; each other plain
        // number is a border width from 0 to 30.
        if (row.column == col::opacity && kind != ControlKind::Image)
            return {"TestOpacidade", 0, 10, 10};
        return {"AnchoBorde", 0, 30, 2};
    case Field::Text:
        return {row.column == col::fontName ? "Fonte" : "FormIdOrde"};
    case Field::Caption:
        return {kind == ControlKind::Image ? "TextoAlt"
                : kind == ControlKind::Check ? "Texto"
                                             : "FormEtiqueta"};
    case Field::Colour:
        return {"MensaxeBorde"};
    case Field::TextColour:
        return {"ServCorTexto"};
    case Field::BackColour:
        return {kind == ControlKind::Line ? "ServCorLina" : "ServCorFondo"};
    case Field::Bold:
        return {"ACFontBold"};
    case Field::Italic:
        return {"ACFontItalic"};
    case Field::Flag:
        if (row.column == col::required && kind != ControlKind::Image && kind != ControlKind::Line)
            return {"EEtiqueta"};
        return {row.column == col::textShadow && kind != ControlKind::Image &&
                        kind != ControlKind::Line
                    ? "FormSombraTexto"
                    : "FormSombraBorde"};
    case Field::Align:
        return {"AlineaEnunciado"};
    case Field::ParagraphKind:
        return {"FormTipoParrafo"};
    case Field::Options:
        return {"FormOpcions"};
    case Field::Words:
        return {row.column == imagecol::imageSize && kind == ControlKind::Image ? "TamaImaxes"
                                                                              : "ServEstiloLina"};
    case Field::ImageFile:
        return {"ServImaxe"};
    }
    return {"Texto"};
}

// Applies the panel once more when the mouse leaves it, as a second route beside
// applyAtEachChange. The watcher is a child of the panel and so is destroyed with it.
void applyWhenLeft(formkit::Form &form, QWidget *panel, ControlKind kind)
{
    class LeaveWatcher : public QObject
    {
    public:
        LeaveWatcher(formkit::Form &form, ControlKind kind, QObject *parent)
            : QObject(parent), m_form(form), m_kind(kind)
        {
        }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Leave)
                formkit::guarded([&] {
                    // The selection is read at the moment of leaving, since it may have changed or
                    // gone since the panel was built. A panel of another kind does nothing,
                    // because ApplyProperties would work on the selected control's own panel, not
                    // on the one just left.
                    QWidget *selected = StateOf(m_form).selected;
                    if (selected && KindOf(selected) == m_kind)
                        ApplyProperties(m_form, selected);
                });
            // The event is only observed; returning true would keep it from the panel.
            return false;
        }

    private:
        formkit::Form &m_form;
        ControlKind m_kind;
    };
    panel->installEventFilter(new LeaveWatcher(form, kind, panel));
}

// Every change the author makes in a panel shows on the page at once.
void applyAtEachChange(formkit::Form &form, QWidget *panel, ControlKind kind)
{
    // One test serves each signal below. While ShowProperties fills the fields, setChecked,
    // setCell and the like still emit their signals, and applying then would write a half-filled
    // panel, partly with the previous control's values, into the row. A hidden panel is ignored
    // for the same reason.
    const auto apply = [&form, kind, panel] {
        const DesignState &state = StateOf(form);
        QWidget *selected = state.selected;
        if (state.loadingPanel || !selected || KindOf(selected) != kind || panel->isHidden())
            return;
        // The false keeps the panel from being loaded again under the author's hands, for instance
        // between two typed letters.
        formkit::guarded([&] { ApplyProperties(form, selected, false); });
    };
    for (auto *box : panel->findChildren<QSpinBox *>())
        QObject::connect(box, &QSpinBox::valueChanged, panel, apply);
    // Read-only edits hold the font and the image file, whose pick buttons apply by themselves.
    // The edit inside a spin box is skipped because valueChanged already reports it. textEdited
    // fires for typing only, not for setText.
    for (auto *edit : panel->findChildren<QLineEdit *>())
        if (!edit->isReadOnly() && !qobject_cast<QSpinBox *>(edit->parentWidget()))
            QObject::connect(edit, &QLineEdit::textEdited, panel, apply);
    for (auto *box : panel->findChildren<QCheckBox *>())
        QObject::connect(box, &QCheckBox::toggled, panel, apply);
    // Choosing another button emits toggled twice, once for the button going off and once for the
    // one going on. Acting on the second alone gives one apply, at a time when a button is
    // checked.
    for (auto *button : panel->findChildren<QRadioButton *>())
        QObject::connect(button, &QRadioButton::toggled, panel, [apply](bool on) {
            if (on)
                apply();
        });
    for (auto *button : panel->findChildren<formkit::ColorButton *>())
        QObject::connect(button, &formkit::ColorButton::colorChanged, panel, apply);
    for (auto *words : panel->findChildren<QComboBox *>())
        QObject::connect(words, &QComboBox::currentIndexChanged, panel, apply);
    for (auto *group : panel->findChildren<formkit::RadioGroup *>())
        QObject::connect(group, &formkit::RadioGroup::clicked, panel, apply);
    for (auto *options : panel->findChildren<formkit::StringGrid *>())
        QObject::connect(options, &QTableWidget::cellChanged, panel, apply);
}

// Creates one hidden panel: a heading with the delete button, then one entry per table row. Each
// component gets the name from the table, which is how ShowProperties and ApplyProperties find it
// again.
void buildPanel(formkit::Form &form, QWidget *parent, QVBoxLayout *column, const PanelTable &table)
{
    auto *panel = form.add<QFrame>(latin(table.panel), Kind::Panel, parent);
    panel->hide();
    column->addWidget(panel);
    auto *layout = new QFormLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto *head = new QHBoxLayout;
    auto *name = form.add<QLabel>(latin(table.nameLabel), Kind::Label, panel);
    head->addWidget(name, 1);
    auto *remove = form.add<formkit::SpeedButton>(latin(table.deleteButton), Kind::SpeedButton,
                                                  panel);
    remove->setText(QStringLiteral("\u2715"));
    shell::SetHintKey(remove, QStringLiteral("Borrar"));
    head->addWidget(remove);
    layout->addRow(head);
    const ControlKind kind = table.kind;
    QObject::connect(remove, &QToolButton::clicked, &form,
                     [&form, kind] { formkit::guarded([&] { DeleteSelected(form, kind); }); });

    // Both pointers carry a layout line from one table row to the next, so that two fields can
    // share it.
    QHBoxLayout *positionLine = nullptr;
    QHBoxLayout *styleLine = nullptr; // bold, italic and the shadows share lines
    for (const FieldRow &row : table.fields) {
        const FieldLook look = lookOf(row, kind);
        const QString key = latin(look.key);
        const auto captioned = [&](QWidget *field) {
            layout->addRow(shell::KeyedLabel(key, key, panel), field);
            shell::SetHintKey(field, key);
        };
        switch (row.field) {
        case Field::X:
        case Field::Y:
        case Field::Width:
        case Field::Height:
        case Field::FontSize:
        case Field::Number: {
            auto *box = form.add<QSpinBox>(latin(row.name), Kind::SpinEdit, panel);
            box->setRange(look.low, look.high);
            box->setValue(look.start);
            shell::SetHintKey(box, key);
            // X opens the line and the Y after it joins it under the one caption. The line panel
            // has a Y but no X, so there Y opens a line of its own; without that case positionLine
            // would be null below.
            if (row.field == Field::X || (row.field == Field::Y && !positionLine)) {
                positionLine = new QHBoxLayout;
                layout->addRow(shell::KeyedLabel(key, key, panel), positionLine);
            }
            if (row.field == Field::X || row.field == Field::Y) {
                positionLine->addWidget(box);
                if (row.field == Field::Y)
                    positionLine->addStretch(1);
            } else {
                captioned(box);
            }
            break;
        }
        case Field::Text:
        case Field::Caption:
        case Field::ImageFile: {
            auto *edit = form.add<QLineEdit>(latin(row.name), Kind::Edit, panel);
            // Only here is fontButton read, and it is null for the image and the line; their
            // tables have no Text row, so they cannot get here.
            if (row.column == col::fontName && row.field == Field::Text &&
                kind != ControlKind::Image) {
                edit->setReadOnly(true);
                edit->setText(QStringLiteral("Verdana, Geneva, sans-serif"));
                auto *line = new QHBoxLayout;
                line->addWidget(edit, 1);
                auto *pick = form.add<formkit::SpeedButton>(latin(table.fontButton),
                                                            Kind::SpeedButton, panel);
                pick->setText(QStringLiteral("..."));
                shell::SetHintKey(pick, QStringLiteral("ServEscolleFonte"));
                line->addWidget(pick);
                layout->addRow(shell::KeyedLabel(key, key, panel), line);
                shell::SetHintKey(edit, key);
                QObject::connect(pick, &QToolButton::clicked, &form, [&form, edit, kind] {
                    formkit::guarded([&] {
                        const QString chosen = shell::PickFont(edit->text(), &form);
                        // An empty answer or a bare "[woff]_" leaves the old font in the field.
                        // The panel is applied in either case, and it has to be done here, because
                        // setText does not emit textEdited and the read-only field is not
                        // connected anyway.
                        if (!chosen.isEmpty() && chosen != QLatin1String("[woff]_"))
                            edit->setText(chosen);
                        if (QWidget *selected = StateOf(form).selected;
                            selected && KindOf(selected) == kind)
                            ApplyProperties(form, selected);
                    });
                });
            } else if (row.field == Field::ImageFile) {
                edit->setReadOnly(true);
                auto *line = new QHBoxLayout;
                line->addWidget(edit, 1);
                auto *pick = form.add<formkit::SpeedButton>(QStringLiteral("Alter1Escolle"),
                                                            Kind::SpeedButton, panel);
                pick->setText(QStringLiteral("..."));
                shell::SetHintKey(pick, QStringLiteral("ServEscolleImaxe"));
                line->addWidget(pick);
                layout->addRow(shell::KeyedLabel(key, key, panel), line);
                shell::SetHintKey(edit, key);
                QObject::connect(pick, &QToolButton::clicked, &form, [&form, edit] {
                    formkit::guarded([&] {
                        // When no file was picked nothing is written. After a pick the selection
                        // is read again, and only an image takes the new name.
                        if (!shell::PickMediaFile(QStringLiteral("AbreJPG"), edit))
                            return;
                        if (QWidget *selected = StateOf(form).selected;
                            selected && KindOf(selected) == ControlKind::Image)
                            ApplyProperties(form, selected);
                    });
                });
            } else {
                edit->setMaxLength(1000);
                captioned(edit);
            }
            break;
        }
        case Field::Colour:
        case Field::TextColour:
        case Field::BackColour: {
            auto *button = form.add<formkit::ColorButton>(latin(row.name), Kind::ColorButton, panel);
            // Text starts black, borders and backgrounds start white; 0 and 0xFFFFFF read the same
            // in either byte order.
            button->setButtonColor(row.field == Field::TextColour ? 0 : 0xFFFFFF);
            captioned(button);
            break;
        }
        case Field::Bold:
        case Field::Italic:
        case Field::Flag: {
            auto *box = form.add<QCheckBox>(latin(row.name), Kind::CheckBox, panel, key);
            shell::SetTextKey(box, key);
            // Bold opens a line that Italic joins, and each flag opens its own. Italic uses
            // whatever line is current, so a table with Italic before any Bold would meet a null
            // pointer. Bold adds no stretch, which leaves Italic right beside it.
            if (row.field == Field::Bold || row.field == Field::Flag) {
                styleLine = new QHBoxLayout;
                layout->addRow(styleLine);
            }
            styleLine->addWidget(box);
            if (row.field != Field::Bold)
                styleLine->addStretch(1);
            break;
        }
        case Field::Align: {
            // Two by two: the four words side by side make the property column too wide for
            // the page beside it in some languages.
            auto *line = new QGridLayout;
            auto *caption = shell::KeyedLabel(key, key, panel, 0);
            layout->addRow(caption, line);
            // Left, right, centre, justify: the entries of the alignment list.
            const int entries[] = {1, 3, 2, 4};
            for (int i = 0; i < 4; ++i) {
                auto *button = form.add<QRadioButton>(alignName(row, i, kind), Kind::RadioButton,
                                                      panel, QString::number(i));
                shell::SetTextKey(button, key, entries[i]);
                // Justify is the starting choice. In the grid it falls at row 1, column 1, as 3 /
                // 2 is 1 and 3 % 2 is 1.
                button->setChecked(i == 3);
                line->addWidget(button, i / 2, i % 2);
            }
            break;
        }
        case Field::ParagraphKind: {
            auto *group = form.add<formkit::RadioGroup>(latin(row.name), Kind::RadioGroup, panel);
            group->setTitle(shell::UiText(key));
            shell::SetTextKey(group, key);
            // The keys go in first as the items, then each caption is replaced where the language
            // has a text for it. The index advances in both branches, so a missing translation
            // leaves its key showing and does not shift the captions after it.
            group->setItems({QStringLiteral("Texto"), QStringLiteral("aTexto"),
                             QStringLiteral("Editable"), QStringLiteral("ProcText")});
            int index = 0;
            for (const char *item : {"Texto", "aTexto", "Editable", "ProcText"})
                if (const QString text = shell::UiText(latin(item)); !text.isEmpty())
                    group->setItemCaption(index++, text);
                else
                    ++index;
            group->setItemIndex(0);
            layout->addRow(group);
            // Only a text area can be required.
            QObject::connect(group, &formkit::RadioGroup::clicked, &form, [&form, group] {
                if (auto *required = form.find<QCheckBox>(QStringLiteral("valor")))
                    required->setEnabled(group->itemIndex() == 1);
            });
            break;
        }
        case Field::Options: {
            auto *grid = form.add<formkit::StringGrid>(latin(row.name), Kind::StringGrid, panel);
            grid->setColCount(1);
            // One heading row and nineteen rows for options.
            grid->setRowCount(20);
            grid->setFixedRows(1);
            grid->setFixedCols(0);
            grid->setCell(0, 0, shell::UiText(key));
            grid->horizontalHeader()->setStretchLastSection(true);
            grid->setMinimumHeight(160);
            shell::SetHintKey(grid, key);
            layout->addRow(grid);
            break;
        }
        case Field::Words: {
            auto *words = form.add<QComboBox>(latin(row.name), Kind::ComboBox, panel);
            const bool size = kind == ControlKind::Image && row.column == imagecol::imageSize;
            shell::OfferValues(words, size ? SizeWords : server::BorderStyles());
            // The size list starts on its first word, the border styles on their last one.
            words->setCurrentIndex(size ? 0 : static_cast<int>(server::BorderStyles().size()) - 1);
            captioned(words);
            break;
        }
        }
    }
    // Both calls come after the loop because the second finds the fields with findChildren, which
    // sees only those that already exist; a field created later would not apply its changes.
    applyWhenLeft(form, panel, kind);
    applyAtEachChange(form, panel, kind);
}

// A missing box counts as unchecked, so the cell still gets a definite "0".
QString flagText(const QCheckBox *box)
{
    return box && box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void setWord(QComboBox *words, const QString &word)
{
    if (words)
        formkit::ChooseValue(*words, word);
}

// Sets two roles because widgets differ in the one they draw with: text fields use Text and Base,
// while labels and check boxes use WindowText and Window. Setting both lets one call serve each
// kind of control.
void setControlColour(QWidget *control, QPalette::ColorRole role, QPalette::ColorRole second,
                      int colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, QColor(shell::ColorToHtml(colour)));
    palette.setColor(second, QColor(shell::ColorToHtml(colour)));
    control->setPalette(palette);
}

} // namespace

// The control must not be null. Without the property toInt gives 0, which is the first kind and
// not an error, so ShowProperties and ApplyProperties test "plexonDesigned" before they trust the
// answer.
ControlKind KindOf(const QWidget *control)
{
    return static_cast<ControlKind>(control->property("plexonKind").toInt());
}

void BuildPropertyPanels(formkit::Form &form, QWidget *parent, QVBoxLayout *column)
{
    for (const PanelTable &table : tables())
        buildPanel(form, parent, column, table);
}

// Also hides the page's own panel, so that after this call the column is free for whichever panel
// is to be shown.
void HidePanels(formkit::Form &form)
{
    for (const PanelTable &table : tables())
        if (auto *panel = form.find<QWidget>(latin(table.panel)))
            panel->hide();
    if (auto *page = form.find<QWidget>(QStringLiteral("PanelForm")))
        page->hide();
}

// Fills the panel of the control's kind from its grid row, then shows it alone. One panel serves
// all controls of a kind, so each field has to be loaded anew, including clearing what the last
// control left. A null control, one not made by the designer or one without a row is ignored, and
// the panel on screen stays as it is.
void ShowProperties(formkit::Form &form, QWidget *control)
{
    if (!control || !control->property("plexonDesigned").toBool())
        return;
    const ControlKind kind = KindOf(control);
    const PanelTable &table = tableOf(kind);
    formkit::StringGrid *grid = GridOf(form, kind);
    const int row = grid ? RowNamed(*grid, control->objectName()) : -1;
    if (row < 0)
        return;
    // The live size (and the text typed on the surface) first.
    if (kind == ControlKind::Image) {
        // Has to come before the loop, which reads cells only: a size changed on the page would
        // otherwise be shown, and later applied, with its old value.
        grid->setCell(imagecol::width, row, QString::number(control->width()));
        grid->setCell(imagecol::height, row, QString::number(control->height()));
    } else if (kind != ControlKind::Line) {
        grid->setCell(col::width, row, QString::number(control->width()));
        // A check box keeps no height of its own (the page gives it its line).
        grid->setCell(col::height, row,
                      kind == ControlKind::Check ? QStringLiteral("0")
                                                 : QString::number(control->height()));
        if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            grid->setCell(col::content, row, ParagraphContent(memo->toPlainText()));
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            grid->setCell(col::content, row, edit->text());
    }
    DesignState &state = StateOf(form);
    // The rollback also clears the flag when cellNumber throws halfway. A flag left on would
    // silently switch off each later change made in a panel.
    const QScopedValueRollback<bool> loading(state.loadingPanel, true);
    for (const FieldRow &field : table.fields) {
        const QString name = latin(field.name);
        const QString value = grid->cell(field.column, row);
        switch (field.field) {
        case Field::X:
        case Field::Y:
        case Field::Width:
        case Field::Height:
        case Field::FontSize:
        case Field::Number:
            if (auto *box = form.find<QSpinBox>(name)) {
                const QSignalBlocker block(box);
                const int origin = field.field == Field::X   ? state.originX
                                   : field.field == Field::Y ? state.originY
                                                             : 0;
                // Cells hold positions relative to the page, boxes show them relative to the
                // design area. With an origin of 20 a cell of 100 shows as 120, and
                // ApplyProperties stores 120 - 20 = 100 again. Other numbers have an origin of 0.
                box->setValue(cellNumber(value) + origin);
            }
            break;
        case Field::Text:
        case Field::Caption:
        case Field::ImageFile:
            if (auto *edit = form.find<QLineEdit>(name))
                edit->setText(value);
            break;
        case Field::Colour:
        case Field::TextColour:
        case Field::BackColour:
            if (auto *button = form.find<formkit::ColorButton>(name))
                button->setButtonColor(shell::TextToColor(value));
            break;
        case Field::Bold:
        case Field::Italic:
        case Field::Flag:
            if (auto *box = form.find<QCheckBox>(name))
                box->setChecked(value == QLatin1String("1"));
            break;
        case Field::Align:
            for (int i = 0; i < 4; ++i)
                if (auto *button = form.find<QRadioButton>(alignName(field, i, kind))) {
                    // A button in an exclusive set refuses to be unchecked while it is the checked
                    // one. Lifting the rule lets all four go off when the cell holds none of 0 to
                    // 3; ApplyProperties then finds no checked button and keeps the cell.
                    button->setAutoExclusive(false);
                    button->setChecked(value == QString::number(i));
                    button->setAutoExclusive(true);
                }
            break;
        case Field::ParagraphKind:
            if (auto *group = form.find<formkit::RadioGroup>(name)) {
                bool ok = false;
                const int index = value.toInt(&ok);
                // An unreadable or out-of-range value selects nothing instead of falling back to
                // item 0. ApplyProperties writes only an index of 0 or more, so the odd value
                // survives in the row until the author chooses a kind.
                group->setItemIndex(ok && index >= 0 && index < group->count() ? index : -1);
                // Repeats the rule of the click handler, since the state has to be right for the
                // loaded control before anyone clicks; with nothing selected the box is disabled
                // too.
                if (auto *required = form.find<QCheckBox>(QStringLiteral("valor")))
                    required->setEnabled(group->itemIndex() == 1);
            }
            break;
        case Field::Options:
            if (auto *options = form.find<formkit::StringGrid>(name)) {
                // Emptied first, or a control with two options would still show the third and
                // later ones of the control before it.
                for (int r = 1; r < options->rowCount(); ++r)
                    options->setCell(0, r, QString());
                const QStringList items = OptionsOf(value);
                for (int i = 0; i < items.size() && i + 1 < options->rowCount(); ++i)
                    options->setCell(0, i + 1, items[i]);
            }
            break;
        case Field::Words:
            setWord(form.find<QComboBox>(name), value);
            break;
        }
    }
    // The heading names the kind and its number ("Text field 2"), never the
    // control's internal name.
    if (auto *label = form.find<QLabel>(latin(table.nameLabel))) {
        // The number is what follows the kind's prefix in the object name: with a prefix of five
        // letters, a name ending in 12 after them gives "12".
        const QString number = control->objectName().mid(qstrlen(InfoOf(kind).prefix));
        label->setText(shell::UiText(latin(table.kindKey)) + QLatin1Char(' ') + number);
    }
    HidePanels(form);
    if (auto *panel = form.find<QWidget>(latin(table.panel)))
        panel->show();
}

// Writes the whole panel, not just the changed field, into the row and onto the control. The panel
// must therefore already hold this control's values: called while it shows another control of the
// same kind, it would copy that one's properties over. A control without a row is ignored.
void ApplyProperties(formkit::Form &form, QWidget *control, bool reloadPanel)
{
    if (!control || !control->property("plexonDesigned").toBool())
        return;
    const ControlKind kind = KindOf(control);
    const PanelTable &table = tableOf(kind);
    formkit::StringGrid *grid = GridOf(form, kind);
    const int row = grid ? RowNamed(*grid, control->objectName()) : -1;
    if (row < 0)
        return;
    // A bar in an option would split it in two: refused before anything is written.
    for (const FieldRow &field : table.fields)
        if (field.field == Field::Options)
            if (auto *options = form.find<formkit::StringGrid>(latin(field.name)))
                for (int r = 1; r < options->rowCount(); ++r)
                    if (options->cell(0, r).contains(QLatin1Char('|')))
                        throw formkit::Error(shell::UiText(QStringLiteral("FormBarraOpcion")));
    const DesignState &state = StateOf(form);
    // A copy that collects size, bold and italic during the loop and is set once at the end, so
    // the control does not go through half-changed fonts.
    QFont font = control->font();
    for (const FieldRow &field : table.fields) {
        const QString name = latin(field.name);
        switch (field.field) {
        case Field::X:
        case Field::Y:
        case Field::Width:
        case Field::Height:
        case Field::FontSize:
        case Field::Number: {
            auto *box = form.find<QSpinBox>(name);
            if (!box)
                break;
            const int value = box->value();
            if (field.field == Field::X) {
                // The exact reverse of the loading step: the origin comes off for the cell, while
                // the control, which lives in the design area, moves to the shown value.
                grid->setCell(field.column, row, QString::number(value - state.originX));
                control->move(value, control->y());
            } else if (field.field == Field::Y) {
                grid->setCell(field.column, row, QString::number(value - state.originY));
                control->move(control->x(), value);
            } else {
                // A line of thickness 0 could be neither seen nor grabbed, so 0 is stored and
                // drawn as 1. The box itself keeps its 0 until the panel is loaded again.
                const int stored = kind == ControlKind::Line && field.field == Field::Height
                                       ? std::max(1, value)
                                       : value;
                grid->setCell(field.column, row, QString::number(stored));
                if (field.field == Field::Width)
                    control->resize(value, control->height());
                else if (field.field == Field::Height)
                    control->resize(control->width(), stored);
                else if (field.field == Field::FontSize)
                    font.setPointSize(value);
                else if (field.column == col::borderWidth && kind != ControlKind::Image &&
                         kind != ControlKind::Line) {
                    // The page shows only whether there is a border: any width above 0 gives the
                    // same frame, and the true width lives in the cell.
                    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
                        memo->setFrameShape(value > 0 ? QFrame::Box : QFrame::NoFrame);
                    else if (auto *edit = qobject_cast<QLineEdit *>(control))
                        edit->setFrame(value > 0);
                }
            }
            break;
        }
        case Field::Text:
        case Field::Caption:
        case Field::ImageFile: {
            auto *edit = form.find<QLineEdit>(name);
            if (!edit)
                break;
            grid->setCell(field.column, row, edit->text());
            // The font name, the identifier and the file name end with the cell; only a caption
            // goes on to the control, through whichever property its widget class has for it.
            if (field.field != Field::Caption)
                break;
            if (auto *box = qobject_cast<QCheckBox *>(control))
                box->setText(edit->text());
            else if (auto *group = qobject_cast<formkit::RadioGroup *>(control))
                group->setTitle(edit->text());
            else if (auto *combo = qobject_cast<QComboBox *>(control))
                combo->setEditText(edit->text());
            else if (auto *label = qobject_cast<QLabel *>(control))
                label->setText(edit->text());
            break;
        }
        case Field::Colour:
        case Field::TextColour:
        case Field::BackColour: {
            auto *button = form.find<formkit::ColorButton>(name);
            if (!button)
                break;
            grid->setCell(field.column, row, shell::ColorToText(button->buttonColor()));
            if (field.field == Field::TextColour)
                setControlColour(control, QPalette::WindowText, QPalette::Text,
                                 button->buttonColor());
            else if (field.field == Field::BackColour)
                setControlColour(control, QPalette::Window, QPalette::Base, button->buttonColor());
            break;
        }
        case Field::Bold:
        case Field::Italic:
        case Field::Flag: {
            auto *box = form.find<QCheckBox>(name);
            grid->setCell(field.column, row, flagText(box));
            if (field.field == Field::Bold)
                font.setBold(box && box->isChecked());
            else if (field.field == Field::Italic)
                font.setItalic(box && box->isChecked());
            break;
        }
        case Field::Align:
            // With no button checked the cell keeps its value. The alignment below is read back
            // from the cell and not from the buttons, so the control follows the row in that case
            // too.
            for (int i = 0; i < 4; ++i)
                if (auto *button = form.find<QRadioButton>(alignName(field, i, kind));
                    button && button->isChecked())
                    grid->setCell(field.column, row, QString::number(i));
            if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
                QTextOption option = memo->document()->defaultTextOption();
                option.setAlignment(AlignmentOf(grid->cell(field.column, row)));
                memo->document()->setDefaultTextOption(option);
            } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
                edit->setAlignment(AlignmentOf(grid->cell(field.column, row)));
            }
            break;
        case Field::ParagraphKind:
            // Nothing selected means the row held a value the panel could not show, and it is left
            // alone.
            if (auto *group = form.find<formkit::RadioGroup>(name); group && group->itemIndex() >= 0)
                grid->setCell(field.column, row, QString::number(group->itemIndex()));
            break;
        case Field::Options:
            if (auto *options = form.find<formkit::StringGrid>(name)) {
                QStringList items;
                QString content;
                // Blank rows are dropped and the rest close up, so "Red", an empty row and "Blue"
                // become "Red|Blue|", with a bar after the last one as well. No option at all
                // gives an empty cell.
                for (int r = 1; r < options->rowCount(); ++r) {
                    const QString option = options->cell(0, r).trimmed();
                    if (option.isEmpty())
                        continue;
                    items << option;
                    content += option + QLatin1Char('|');
                }
                grid->setCell(field.column, row, content);
                if (auto *group = qobject_cast<formkit::RadioGroup *>(control))
                    group->setItems(items);
                else if (auto *combo = qobject_cast<QComboBox *>(control)) {
                    // clear() also empties the edit line, and addItems may put the first option
                    // there, so the caption is saved and set again. The caption's own row comes
                    // later in the table and then writes the current text.
                    const QString shown = combo->currentText();
                    combo->clear();
                    combo->addItems(items);
                    combo->setEditText(shown);
                }
            }
            break;
        case Field::Words:
            if (auto *words = form.find<QComboBox>(name))
                grid->setCell(field.column, row, formkit::ChosenValue(*words));
            break;
        }
    }
    // The image and line panels have no font fields, so their controls keep the font they had.
    if (kind != ControlKind::Image && kind != ControlKind::Line)
        control->setFont(font);
    // A caption typed in the panel shows whole, as one typed on the page does.
    if (auto *box = qobject_cast<QCheckBox *>(control); box && CheckWidthForCaption(*box) > box->width()) {
        // Widens only. If the caption needs 140 and the panel says 90, the control, the cell and
        // the spin box all become 140; a box wider than its caption keeps its width. This runs
        // after setFont because the width needed depends on the font.
        const int width = CheckWidthForCaption(*box);
        box->resize(width, box->height());
        grid->setCell(col::width, row, QString::number(width));
        for (const FieldRow &field : table.fields)
            if (field.field == Field::Width)
                if (auto *spin = form.find<QSpinBox>(latin(field.name))) {
                    // Without the block the new value would emit valueChanged and start
                    // ApplyProperties again from inside itself.
                    const QSignalBlocker block(spin);
                    spin->setValue(width);
                }
    }
    // A line has no X field; its left edge is put back on the page's origin each time, while Y and
    // the thickness set above stay.
    if (kind == ControlKind::Line)
        control->setGeometry(state.originX, control->y(),
                             control->width(), control->height());
    // Changes made field by field pass false and only bring the handles to the control's new place
    // and size, without selecting it again.
    if (reloadPanel)
        Select(form, control);
    else
        PlaceHandles(form, control);
}

// Writes what the open panel holds for the selected control, for callers that need the grids up to
// date. A hidden panel is not applied, since its fields may still belong to another control of the
// same kind.
void ApplyShownPanel(formkit::Form &form)
{
    QWidget *selected = StateOf(form).selected;
    if (!selected)
        return;
    if (auto *panel = form.find<QWidget>(latin(tableOf(KindOf(selected)).panel));
        panel && !panel->isHidden())
        ApplyProperties(form, selected);
}

} // namespace server::formulario
