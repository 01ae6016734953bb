/*
 * Builds and runs the editor of a colouring, in which clicks on a picture fill its areas with one
 * of ten palette colours. Two hidden grids carry the state: Cores has one colour per entry,
 * Chivata one row per fill. Handlers change a grid or a control and then call PaintColouringLayer,
 * which makes the whole layer again from the working picture, the threshold and both grids.
 * LoadPicture has to run first, since it makes that working picture. The functions in namespace
 * colorea read the same values from a form by control name.
 */
#include "colorea_editor.h"

#include "colorea_dialog.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace colorea {

// Reads the hidden edit Nivelado, not the spin box the author sees. A number outside the range is
// cut to the nearer end, so 300 gives 255 and -5 gives 0; text that is no whole number gives
// DefaultThreshold.
int Threshold(const formkit::Form &form)
{
    bool ok = false;
    const int level = pagekit::FieldText(form, QStringLiteral("Nivelado")).trimmed().toInt(&ok);
    return ok ? std::clamp(level, 0, 255) : DefaultThreshold;
}

// A missing grid, an empty cell and text that TextToColor rejects all come back as FillColor. That
// value therefore also means that no colour is chosen, and CapaPinturaMouseDown refuses to fill
// with it.
int PaletteColorOf(const formkit::Form &form, int entry)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("Cores"));
    const QString text = grid ? grid->cell(0, entry) : QString();
    if (text.isEmpty())
        return FillColor;
    try {
        return shell::TextToColor(text);
    } catch (const formkit::Error &) {
        return FillColor;
    }
}

// The entries come back in ascending order: colours in rows 0 and 3 give 0 and 3. An entry counts
// as soon as its cell has text, even text PaletteColorOf cannot read.
QList<int> EntriesInUse(const formkit::Form &form)
{
    QList<int> entries;
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("Cores")))
        for (int row = 0; row < PaletteSize; ++row)
            if (!grid->cell(0, row).isEmpty())
                entries << row;
    return entries;
}

QList<FillRecord> Records(const formkit::Form &form)
{
    QList<FillRecord> records;
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("Chivata"));
    if (!grid)
        return records;
    for (int row = 0; row < RecordRows; ++row) {
        // An empty first cell marks a free row. It is skipped and does not end the reading, so
        // records after a gap are still found.
        if (grid->cell(0, row).isEmpty())
            continue;
        FillRecord record;
        // Text that is no number gives 0, and the clamp keeps the entry usable as an index into
        // the palette: with ten entries, 12 becomes 9. The coordinates are taken as they stand.
        record.entry = std::clamp(grid->cell(0, row).toInt(), 0, PaletteSize - 1);
        record.x = grid->cell(1, row).toInt();
        record.y = grid->cell(2, row).toInt();
        record.label = grid->cell(3, row);
        records << record;
    }
    return records;
}

QImage PictureAsUsed(const QString &path, int maxWidth, int maxHeight)
{
    return shell::LoadFittedPicture(path, maxWidth, maxHeight);
}

} // namespace colorea

namespace {

using enum shell::ControlFlag;
using shell::cell;

// Counted from 0. It lies outside the class, so all editors of this type share it and a newly
// opened one starts with the entry chosen last.
int selectedEntry = 0;

// Index 2 here, index 2 in colourButtons and row 2 of Cores all belong to the third legend line,
// so the two tables must keep the same order.
const char *const legendEdits[colorea::PaletteSize] = {
    "tlenda01", "tlenda02", "tlenda03", "tlenda04", "tlenda05",
    "tlenda06", "tlenda07", "tlenda08", "tlenda09", "tlenda10"};
const char *const colourButtons[colorea::PaletteSize] = {"Cor1", "Cor2", "Cor3", "Cor4", "Cor5",
                                                         "Cor6", "Cor7", "Cor8", "Cor9", "Cor10"};

// The editor's own controls, in the order they are registered; the corner and
// gradient buttons and the font buttons are shared controls it moves into its
// groups. The legend lines follow, made in a loop.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"@step1", Kind::GroupBox, "", "", Holder, 0, {}, cell(0, 0)},
    {"Label4", Kind::Label, "@step1", "➀", NoFlag, 0, {}, cell(0, 0)},
    {"PanelPaso1", Kind::SpeedButton, "@step1", "1. Picture", NoFlag, 0, {}, cell(0, 1, 1, 3)},
    {"anchoIma1", Kind::SpinEdit, "@step1", "", NoFlag, 600, {100, 1500}, cell(1, 1), "Ancho"},
    {"altoIma1", Kind::SpinEdit, "@step1", "", NoFlag, 400, {50, 1500}, cell(1, 3), "alto"},
    {"LGrafico", Kind::Edit, "@step1", "", ReadOnly, 0, {}, cell(3, 0, 1, 4)},
    {"Nivelado", Kind::Edit, "@step1", "200", Hidden | Free, 0, {}, shell::at(-4000, -4000, 10, 10)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(0, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 1000}, cell(1, 1)},

    {"@options", Kind::Panel, "", "", Nested, 0, {}, cell(0, 2, 1, 1, Qt::AlignTop)},
    {"groupColorea", Kind::RadioGroup, "@options", "Colouring|Free|With a solution", NoFlag, 1, {},
     shell::inColumn()},
    {"BorraLenda", Kind::SpeedButton, "@options", "↶", NoFlag, 0, {}, shell::inColumn()},
    {"@corners", Kind::Panel, "@options", "", Nested, 0, {}, shell::inColumn()},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},

    {"GroupBox1", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(1, 1, 1, 2, Qt::AlignTop)},
    {"Label7", Kind::Label, "GroupBox1", "➁", NoFlag, 0, {}, cell(0, 0)},
    {"TexLen", Kind::Label, "GroupBox1", "Legend", NoFlag, 0, {}, cell(0, 1)},
    {"TexCor", Kind::Label, "GroupBox1", "Colour", NoFlag, 0, {}, cell(0, 2)},
};
// The legend's look and the labels' look, after the ten lines.
const shell::ControlRow lookRows[] = {
    {"@legendLook", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(11, 0, 1, 3)},
    {"FonteLenda", Kind::Edit, "@legendLook", "Verdana, Geneva, sans-serif", ReadOnly | CaptionAsHint, 0, {}, shell::inRow(1), "ColoreaFonteLenda"},
    {"SpeedButton26", Kind::SpeedButton, "@legendLook", "", Shared, 0, {}, shell::inRow()},
    {"tamaTexto", Kind::SpinEdit, "@legendLook", "", CaptionAsHint, 10, {4, 2000}, shell::inRow(), "Tamano"},
    {"corFonteLenda", Kind::ColorButton, "@legendLook", "", CaptionAsHint, 0, {}, shell::inRow(), "ColoreaCorLenda"},
    {"@legendWidth", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(12, 0, 1, 3)},
    {"anchoLenda", Kind::SpinEdit, "@legendWidth", "", CaptionAsHint, 185, {30, 10000}, shell::inRow(), "ColoreaAnchoLenda"},
    {"Ima_degradadoNon", Kind::SpeedButton, "@legendWidth", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@legendWidth", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@legendWidth", "", Shared, 0, {}, shell::inRow(1)},
    {"CheckLenda", Kind::CheckBox, "GroupBox1", "Labels", NoFlag, 0, {}, cell(13, 0, 1, 3)},
    {"@labelLook", Kind::Panel, "GroupBox1", "", Nested, 0, {}, cell(14, 0, 1, 3)},
    {"FonteActividade", Kind::Edit, "@labelLook", "Verdana, Geneva, sans-serif", ReadOnly | CaptionAsHint, 0, {}, shell::inRow(1), "ColoreaFonteEtiquetas"},
    {"SpeedButton22", Kind::SpeedButton, "@labelLook", "", Shared, 0, {}, shell::inRow()},
    {"tamaTextoEnIma", Kind::SpinEdit, "@labelLook", "", CaptionAsHint, 10, {4, 2000}, shell::inRow(), "ColoreaTamaEtiquetas"},
    {"fonteCor", Kind::ColorButton, "@labelLook", "", CaptionAsHint, 0, {}, shell::inRow(), "ColoreaCorEtiquetas"},
    {"Marca", Kind::Shape, "GroupBox1", "", Hidden | Free, 0, {}, shell::at(0, 0, 10, 10)},
    {"Cores", Kind::StringGrid, "", "", Hidden | Free, 0, {}, shell::at(-4000, -4000, 10, 10)},
    {"Chivata", Kind::StringGrid, "", "", Hidden | Free, 0, {}, shell::at(-4000, -4000, 10, 10)},
    {"oculta", Kind::Label, "", "", Hidden | Free, 0, {}, shell::at(-4000, -4000, 10, 10)},
    {"CreaJpg", Kind::Image, "", "", Hidden | Free, 0, {}, shell::at(0, -9000, 10, 10)},
};
// clang-format on

} // namespace

TAColoreaW::TAColoreaW(QWidget *parent)
    : formkit::Form(QStringLiteral("AColoreaW"), parent)
{
    BuildActivityControls(*this, colorea::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The control tables set their first values before buildContent connects the signals, so what
    // depends on those values is brought into line here by direct calls.
    LGraficoChange();
    corFonteLendaColorChanged();
}

void TAColoreaW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("ColoreaContent"));
    auto *contentGrid = new QGridLayout(content);
    // Has to come before the loop and lookRows, because it makes GroupBox1, the parent of both.
    shell::BuildControls(*this, contentRows, content);

    // The legend lines: an edit and its colour button each.
    auto *legend = shell::ControlNamed<QGroupBox>(*this, "GroupBox1");
    auto *legendGrid = qobject_cast<QGridLayout *>(legend->layout());
    for (int k = 0; k < colorea::PaletteSize; ++k) {
        auto *edit = add<QLineEdit>(QString::fromLatin1(legendEdits[k]), legend);
        shell::SetHintKey(edit, QStringLiteral("TexLen"));
        edit->installEventFilter(this);
        // Row 0 holds the headings, so line k goes into row k + 1. The ten lines take rows 1 to 10
        // and lookRows continues at row 11; a longer palette would need those rows moved down.
        legendGrid->addWidget(edit, k + 1, 1);
        auto *button =
            add<formkit::ColorButton>(QString::fromLatin1(colourButtons[k]), Kind::ColorButton, legend);
        // Set before the signal is connected, because CorColorChanged writes to m_palette, which
        // is fetched only further down. The palette cells also stay empty this way, so a fresh
        // entry does not count as in use.
        button->setButtonColor(colorea::FillColor);
        shell::SetHintKey(button, QStringLiteral("TexCor"));
        legendGrid->addWidget(button, k + 1, 2);
        // The copy of k gives each button its own number; the handler counts from 1.
        connect(button, &formkit::ColorButton::colorChanged, this,
                [this, k] { formkit::guarded([this, k] { CorColorChanged(k + 1); }); });
    }
    shell::BuildControls(*this, lookRows, content);

    // The paint layer in its scroll box, below step 1.
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setMinimumSize(420, 320);
    auto *layer = add<formkit::ImageView>(QStringLiteral("CapaPintura"), Kind::Image, scroll);
    layer->setAutoSize(true);
    // The picture starts at the layer's top left corner, so that a mouse position in the layer can
    // serve as a pixel position in CapaPinturaMouseDown.
    layer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layer->setCursor(Qt::CrossCursor);
    layer->installEventFilter(this);
    scroll->setWidget(layer);
    contentGrid->addWidget(scroll, 1, 0, Qt::AlignTop);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    // The threshold: 0 (dark end) to 255 (light end).
    auto *stepGrid = qobject_cast<QGridLayout *>(
        shell::ControlNamed<QWidget>(*this, "anchoIma1")->parentWidget()->layout());
    auto *threshold = new QSpinBox(stepGrid->parentWidget());
    threshold->setObjectName(QStringLiteral("NiveladoBox"));
    // The range must come before the value: a new QSpinBox runs from 0 to 99 and would cut a
    // higher value down to 99.
    threshold->setRange(0, 255);
    threshold->setValue(colorea::DefaultThreshold);
    shell::SetHintKey(threshold, QStringLiteral("ColoreaNivel"));
    auto *dark = new formkit::Shape(stepGrid->parentWidget());
    dark->setBrushColor(shell::clBlack);
    dark->setFixedSize(12, 12);
    auto *light = new formkit::Shape(stepGrid->parentWidget());
    light->setBrushColor(shell::clWhite);
    light->setFixedSize(12, 12);
    stepGrid->addWidget(dark, 2, 1, Qt::AlignRight);
    stepGrid->addWidget(threshold, 2, 2);
    stepGrid->addWidget(light, 2, 3, Qt::AlignLeft);
    // Only the next rebuild uses it. The code sets the box with its signals
    // blocked, so a change seen here is the author's.
    connect(threshold, &QSpinBox::valueChanged, this, [this](int level) {
        find<QLineEdit>(QStringLiteral("Nivelado"))->setText(QString::number(level));
    });

    m_palette = shell::ControlNamed<formkit::StringGrid>(*this, "Cores");
    m_palette->setColCount(1);
    m_palette->setRowCount(colorea::PaletteSize);
    m_palette->setFixedRows(0);
    m_palette->setFixedCols(0);
    m_records = shell::ControlNamed<formkit::StringGrid>(*this, "Chivata");
    // The columns are palette entry, x, y and label. CapaPinturaMouseDown writes them and Records
    // reads them in this order, so the three places must change together.
    m_records->setColCount(4);
    m_records->setRowCount(colorea::RecordRows);
    m_records->setFixedRows(0);
    m_records->setFixedCols(0);

    auto *mark = shell::ControlNamed<formkit::Shape>(*this, "Marca");
    mark->setPenColor(0x0080FF);
    mark->setBrushColor(0x0080FF);
    // The mark spans a whole legend line, so presses have to pass through it to whatever lies
    // beneath.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The group's items are plain, its caption bold.
    auto *kind = shell::ControlNamed<formkit::RadioGroup>(*this, "groupColorea");
    for (int item = 0; item < kind->count(); ++item) {
        QFont plain = kind->button(item)->font();
        plain.setBold(false);
        kind->button(item)->setFont(plain);
    }
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "GroupPun"), QStringLiteral("Puntos"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "PanelPaso1"),
                      QStringLiteral("PanelPaso1"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "LGrafico"),
                      QStringLiteral("KMemoImageFile"));

    onClick(shell::ControlNamed<QAbstractButton>(*this, "PanelPaso1"), &TAColoreaW::PanelPaso1Click);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "BorraLenda"), &TAColoreaW::BorraLendaClick);
    connect(shell::ControlNamed<formkit::ColorButton>(*this, "fonteCor"),
            &formkit::ColorButton::colorChanged, this,
            [this] { formkit::guarded([this] { fonteCorColorChanged(); }); });
    auto *labelSize = shell::ControlNamed<QSpinBox>(*this, "tamaTextoEnIma");
    // Colour and size of the labels share one handler, since both only call for a repaint.
    connect(labelSize, &QSpinBox::valueChanged, this,
            [this] { formkit::guarded([this] { fonteCorColorChanged(); }); });
    connect(shell::ControlNamed<formkit::ColorButton>(*this, "corFonteLenda"),
            &formkit::ColorButton::colorChanged, this,
            [this] { formkit::guarded([this] { corFonteLendaColorChanged(); }); });
    // textChanged also fires for text set by code, which matters here because the field is read
    // only for the author.
    connect(shell::ControlNamed<QLineEdit>(*this, "LGrafico"), &QLineEdit::textChanged, this,
            [this] { formkit::guarded([this] { LGraficoChange(); }); });
}

void TAColoreaW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and must not set the editor up again.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Brings the controls that mirror others up to date each time the program shows the window: the
// threshold box follows Nivelado, and the legend group follows LGrafico.
void TAColoreaW::FormShow()
{
    ShowActivityEditor(*this, colorea::ControlOptions());
    showThreshold();
    LGraficoChange();
}

void TAColoreaW::showThreshold()
{
    auto *box = findChild<QSpinBox *>(QStringLiteral("NiveladoBox"));
    // Without the blocker, setValue could run the handler that writes Nivelado, and a stored 300
    // would turn into 255 merely by being shown.
    const QSignalBlocker quiet(box);
    box->setValue(colorea::Threshold(*this));
}

bool TAColoreaW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == find<QObject>(QStringLiteral("CapaPintura")) &&
        event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        formkit::guarded([this, at] { CapaPinturaMouseDown(at.x(), at.y()); });
        // The press is used up here and does not reach the layer's own mouse handling.
        return true;
    }
    // Focus covers moving in with the Tab key, and the press covers a click on an edit that
    // already has the focus. Both events go on to the base class, so the edit still reacts as
    // usual. One click may select the same line twice, which changes nothing.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
        for (int k = 0; k < colorea::PaletteSize; ++k)
            if (watched == find<QObject>(QString::fromLatin1(legendEdits[k])))
                formkit::guarded([this, k] { tlendaClick(k + 1); });
    return formkit::Form::eventFilter(watched, event);
}

int TAColoreaW::SelectedEntry()
{
    return selectedEntry;
}

void TAColoreaW::SelectEntry(int entry)
{
    // The name tables are indexed with this value without a further check, so it must stay in
    // range; -1 becomes 0.
    selectedEntry = std::clamp(entry, 0, colorea::PaletteSize - 1);
}

int TAColoreaW::PaletteColor(int entry) const
{
    return colorea::PaletteColorOf(*this, entry);
}

// The image as last painted, with fills and labels in it, unlike m_working, which is the picture
// the painting starts from.
QImage TAColoreaW::Layer() const
{
    return shell::ControlNamed<formkit::ImageView>(*this, "CapaPintura")->image();
}

void TAColoreaW::LoadPicture()
{
    auto *width = shell::ControlNamed<QSpinBox>(*this, "anchoIma1");
    auto *height = shell::ControlNamed<QSpinBox>(*this, "altoIma1");
    // Reads the path from LGrafico, so the caller must have set that field. The two size fields
    // act as limits here and are overwritten with the resulting size below.
    const QImage picture = colorea::PictureAsUsed(pagekit::FieldText(*this, QStringLiteral("LGrafico")),
                                                  width->value(), height->value());
    // RGB32 has no alpha channel, so the painting starts from opaque pixels whatever format the
    // file had.
    m_working = picture.convertToFormat(QImage::Format_RGB32);
    // The fields hold the size as used, so the next picture fits this one.
    width->setValue(m_working.width());
    height->setValue(m_working.height());
    showThreshold();
}

// Each call starts from m_working and applies all the records again. That is why removing a record
// is enough to undo its fill, and why a changed palette colour shows in every area filled with
// that entry. Before a picture is loaded it does nothing, so handlers may call it at any time.
void TAColoreaW::PaintColouringLayer()
{
    if (m_working.isNull())
        return;
    // Holds a colour for every entry, chosen or not, so that a record's entry number can be used
    // directly as the index.
    QList<QRgb> palette;
    for (int entry = 0; entry < colorea::PaletteSize; ++entry)
        palette << colorea::ToRgb(PaletteColor(entry));
    colorea::LabelStyle labels;
    labels.size = shell::ControlNamed<QSpinBox>(*this, "tamaTextoEnIma")->value();
    labels.colour = colorea::ToRgb(
        shell::ColorToRgb(shell::ControlNamed<formkit::ColorButton>(*this, "fonteCor")->buttonColor()));
    shell::ControlNamed<formkit::ImageView>(*this, "CapaPintura")
        ->setImage(colorea::PaintLayer(m_working, colorea::Threshold(*this), palette,
                                       colorea::Records(*this), labels));
    showThreshold();
}

void TAColoreaW::MarkSelectedLegend()
{
    auto *mark = shell::ControlNamed<formkit::Shape>(*this, "Marca");
    auto *edit = shell::ControlNamed<QWidget>(*this, legendEdits[SelectedEntry()]);
    auto *button = shell::ControlNamed<QWidget>(*this, colourButtons[SelectedEntry()]);
    // Edit, button and mark share the parent GroupBox1, so their geometries can be combined. The
    // mark stands out 2 pixels at the left and right and 1 above and below: a line from x 40 with
    // width 140 gives a mark from x 38 with width 144.
    const QRect row = edit->geometry().united(button->geometry());
    mark->setGeometry(row.left() - 2, edit->y() - 1, row.width() + 4, edit->height() + 2);
    // Placed under its siblings, so that only the rim shows around the edit and the button.
    mark->lower();
    mark->show();
}

// Exchanges the text with the dialog through the label oculta and does not look at how the dialog
// was closed. With the legend Roof, accepting the legend returns Roof, accepting the own text Sky
// returns Sky, and the cancel button returns an empty text.
QString TAColoreaW::askLabel()
{
    auto *hidden = shell::ControlNamed<QLabel>(*this, "oculta");
    hidden->setText(pagekit::FieldText(*this, QString::fromLatin1(legendEdits[SelectedEntry()])));
    const int colour =
        shell::ControlNamed<formkit::ColorButton>(*this, colourButtons[SelectedEntry()])->buttonColor();
    TLendaImaxeW dialog(*this, colour);
    dialog.runModal();
    return hidden->text();
}

void TAColoreaW::CapaPinturaMouseDown(int x, int y)
{
    if (m_working.isNull())
        return;
    // An area filled with FillColor would look the same as an empty one, so the entry needs a
    // colour of its own first.
    if (PaletteColor(SelectedEntry()) == colorea::FillColor) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MCor")));
        return;
    }
    const QImage layer = Layer();
    // Only a pixel that still shows FillColor accepts a fill, which rules out areas already
    // coloured as well as lines and labels. The position is checked first because pixel() needs
    // one inside the image, and the mask leaves the alpha byte out of the comparison.
    if (!layer.valid(x, y) ||
        (layer.pixel(x, y) & 0xFFFFFF) != (colorea::ToRgb(colorea::FillColor) & 0xFFFFFF)) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MXaHaiCor")));
        return;
    }
    QString label;
    if (shell::ControlNamed<QCheckBox>(*this, "CheckLenda")->isChecked()) {
        label = askLabel();
        // Nothing has been recorded yet, so leaving here cancels the whole fill. This also happens
        // when the legend is accepted while its line is empty.
        if (label.isEmpty())
            return;
    }
    int row = 0;
    // Finds the first free row: with rows 0 and 1 taken it stops at 2. The search ends at the last
    // row in any case, so when all are taken the new fill replaces the record there.
    while (row < colorea::RecordRows - 1 && !m_records->cell(0, row).isEmpty())
        ++row;
    m_records->setCell(0, row, QString::number(SelectedEntry()));
    m_records->setCell(1, row, QString::number(x));
    m_records->setCell(2, row, QString::number(y));
    m_records->setCell(3, row, label);
    PaintColouringLayer();
}

void TAColoreaW::BorraLendaClick()
{
    int used = 0;
    // Counts the records up to the first free row, relying on them being stored without gaps. With
    // three of them, row 2 is the latest and gets emptied; with none there is nothing to undo.
    while (used < colorea::RecordRows && !m_records->cell(0, used).isEmpty())
        ++used;
    if (used == 0)
        return;
    for (int column = 0; column < 4; ++column)
        m_records->setCell(column, used - 1, QString());
    PaintColouringLayer();
}

void TAColoreaW::PanelPaso1Click()
{
    // A new picture discards the fills made so far, so the author is asked once a picture has been
    // chosen here. Declining, or leaving the file dialog without a choice, changes nothing.
    if (m_pictureChosen &&
        !formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("MPa1"))))
        return;
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJPG")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    auto *path = shell::ControlNamed<QLineEdit>(*this, "LGrafico");
    // Read first: a picture that cannot be read leaves everything as it was.
    auto *width = shell::ControlNamed<QSpinBox>(*this, "anchoIma1");
    auto *height = shell::ControlNamed<QSpinBox>(*this, "altoIma1");
    colorea::PictureAsUsed(chosen, width->value(), height->value());
    // A picture of the same name from elsewhere gets a copy of its own.
    path->setText(shell::CopyToPickedMedia(chosen));
    LoadPicture();
    m_pictureChosen = true;
    // The recorded positions belong to the previous picture, so they have to go before the new one
    // is painted. The palette and the legends stay.
    m_records->clearCells();
    PaintColouringLayer();
    LGraficoChange();
}

void TAColoreaW::CorColorChanged(int button)
{
    auto *colour = shell::ControlNamed<formkit::ColorButton>(*this, colourButtons[button - 1]);
    // The button counts from 1 and the row from 0, so button 3 writes row 2. The colour is stored
    // as text, which PaletteColorOf turns back into a number for the repaint that follows.
    m_palette->setCell(0, button - 1, shell::ColorToText(colour->buttonColor()));
    PaintColouringLayer();
}

void TAColoreaW::tlendaClick(int line)
{
    // The selection must change first, since MarkSelectedLegend takes the line from it.
    SelectEntry(line - 1);
    MarkSelectedLegend();
}

void TAColoreaW::fonteCorColorChanged()
{
    PaintColouringLayer();
}

void TAColoreaW::corFonteLendaColorChanged()
{
    const QColor colour = formkit::toQColor(
        shell::ControlNamed<formkit::ColorButton>(*this, "corFonteLenda")->buttonColor());
    for (const char *name : legendEdits) {
        auto *edit = shell::ControlNamed<QLineEdit>(*this, name);
        // Starts from the edit's own palette and replaces only the text colour, so its background
        // and other colours are kept.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, colour);
        edit->setPalette(palette);
    }
}

// Without a picture path there is nothing to fill, so the whole group of legends, colours and
// label settings is disabled.
void TAColoreaW::LGraficoChange()
{
    shell::ControlNamed<QWidget>(*this, "GroupBox1")
        ->setEnabled(!pagekit::FieldText(*this, QStringLiteral("LGrafico")).isEmpty());
}

} // namespace activities

namespace activities::colorea {

const ActivityEditorOptions &ControlOptions()
{
    // Made at the first call and kept until the program ends, so the returned reference stays
    // valid. The constructor and FormShow work from this same object and cannot disagree about the
    // shared controls.
    static const ActivityEditorOptions options{
        .typeCode = "COLOREA",
        .titleLabel = "Color2",
        .descriptionLabel = "Color2",
        .timeBonus = false,
        .ownFontField = "FonteLenda",
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoNon"),
    };
    return options;
}

} // namespace activities::colorea
