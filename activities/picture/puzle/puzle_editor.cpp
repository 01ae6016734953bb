/*
 * Builds the puzzle editor from a table of control rows, connects its signals and keeps two scaled
 * copies of the chosen picture. One copy has the size set in the spin boxes and sits in the hidden
 * ImaComodin; the other fits the preview and gets the grid lines drawn over it. Choosing a picture
 * fills LGrafico first, then makes both copies, then draws the grid, and each step reads what the
 * one before it left. The two kind boxes exclude each other, and the sliding kind forces a square
 * grid.
 */
#include "puzle_editor.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace {

using enum shell::ControlFlag;
using shell::cell;

// The editor's own controls, in the order they are registered; the style
// buttons and the shadow are shared controls it moves into its style box.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"LGrafico", Kind::Edit, "", "", ReadOnly, 0, {}, cell(0, 1, 1, 2)},
    {"PanelPaso1", Kind::SpeedButton, "", "1. Picture", NoFlag, 0, {}, cell(0, 0)},
    {"ImaMuestra", Kind::Image, "", "", NoFlag, 0, {}, cell(1, 0, 3, 1, Qt::AlignTop)},
    {"ImaComodin", Kind::Image, "", "", Hidden | Free, 0, {}, shell::at(-4000, -4000, 1, 1)},

    {"@size", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 1), "TamaImaxes"},
    {"anchoIma1", Kind::SpinEdit, "@size", "", NoFlag, 600, {100, 1500}, cell(0, 1), "Ancho"},
    {"altoIma1", Kind::SpinEdit, "@size", "", NoFlag, 400, {50, 1500}, cell(1, 1), "alto"},

    {"@grid", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 2)},
    {"LabelColumnas", Kind::Label, "@grid", "Columns", NoFlag, 0, {}, cell(0, 0)},
    {"columnas", Kind::SpinEdit, "@grid", "", NoFlag, 3, {1, 9}, cell(0, 1)},
    {"LabelFilas", Kind::Label, "@grid", "Rows", NoFlag, 0, {}, cell(1, 0)},
    {"filas", Kind::SpinEdit, "@grid", "", NoFlag, 3, {1, 9}, cell(1, 1)},

    {"@kind", Kind::GroupBox, "", "", Holder, 0, {}, cell(2, 1, 1, 2)},
    {"TipoPuzle", Kind::Label, "@kind", "Kind of puzzle", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"Image9", Kind::Image, "@kind", "", NoFlag, 0, {}, cell(1, 0)},
    {"Image10", Kind::Image, "@kind", "", NoFlag, 0, {}, cell(1, 1)},
    {"Puzle1", Kind::CheckBox, "@kind", "Swap", Checked, 0, {}, cell(2, 0)},
    {"Puzle2", Kind::CheckBox, "@kind", "Slide", NoFlag, 0, {}, cell(2, 1)},

    {"SimeSol", Kind::RadioGroup, "", "Check|With the OK button|After every move", NoFlag, 1, {},
     cell(3, 1)},
    {"@whole", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 2)},
    {"Image11", Kind::Image, "@whole", "", NoFlag, 0, {}, cell(0, 0)},
    {"dobleClic", Kind::CheckBox, "@whole", "Double click", Checked, 0, {}, cell(0, 1)},
    {"segu", Kind::SpinEdit, "@whole", "", NoFlag, 3, {1, 30}, cell(1, 1), "TempoSegundos"},

    {"TxtAlt1", Kind::Memo, "", "", NoFlag, 0, {}, cell(4, 1, 1, 2), "TextoAlt"},

    {"Tamano3", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(5, 0, 1, 2)},
    {"@style", Kind::Panel, "Tamano3", "", Nested, 0, {}, cell(0, 0, 1, 4)},
    {"esquinaRecta", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaRecta1", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow(1)},
    {"SombraIma", Kind::CheckBox, "Tamano3", "", Shared, 0, {}, cell(1, 0, 1, 2)},
    {"_01Fondo", Kind::CheckBox, "Tamano3", "Picture behind", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"Transparencia", Kind::SpinEdit, "Tamano3", "", NoFlag, 7, {0, 9}, cell(2, 3),
     "TestOpacidade"},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(5, 2)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 1000}, cell(1, 1)},
};
// clang-format on

// A small drawing of each kind beside its box: two pieces changing places,
// or a piece sliding into the empty cell.
QImage kindPicture(bool sliding)
{
    // Squares start every 15 pixels from 1, so the third one covers 31 to 45 and the 3 by 3 board
    // fits inside the 48 pixels.
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(50, 50, 50), 1));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRect square(1 + 15 * column, 1 + 15 * row, 14, 14);
            const bool empty = sliding && row == 2 && column == 2;
            painter.fillRect(square, empty ? QColor(Qt::white) : QColor(0, 102, 204));
            painter.drawRect(square);
        }
    // The orange line runs between cell centres. For sliding it goes from the middle right cell
    // (38, 23) down into the empty corner cell; for swapping it joins the first square (8, 8) and
    // the last (38, 38).
    painter.setPen(QPen(QColor(255, 128, 0), 2));
    if (sliding)
        painter.drawLine(38, 23, 38, 35);
    else
        painter.drawLine(8, 8, 38, 38);
    return picture;
}

} // namespace

TAPuzleW::TAPuzleW(QWidget *parent)
    : formkit::Form(QStringLiteral("APuzleW"), parent)
{
    // The shared controls have to exist before buildContent, because the rows marked Shared in the
    // table take them over instead of creating new ones.
    BuildActivityControls(*this, puzle::ControlOptions());
    buildContent();
    // This editor's own starting values of shared fields, before the settings' defaults.
    shell::ControlNamed<QSpinBox>(*this, "tamaMensaxe")->setValue(18);
    shell::ControlNamed<QSpinBox>(*this, "tamaFonteAutor")->setValue(10);
    shell::SetUpEditorForm(*this, true);
    // Opens on the activity's own tab; when either widget is not found the current page simply
    // stays.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    paintPlaceholder();
    showKind();
}

void TAPuzleW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("PuzleContent"));
    auto *contentGrid = new QGridLayout(content);
    // The grid layout is already on the content widget here, and the stretch below reads
    // rowCount() after the rows are placed: the index one past the last row is an empty row that
    // takes the spare height and keeps the controls at the top.
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(2, 1);
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImaMuestra");
    preview->setAutoSize(true);
    // Reserves the full preview square, so a picture that comes out narrower or lower than it does
    // not shrink the column.
    preview->setMinimumSize(puzle::PreviewSize, puzle::PreviewSize);
    preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shell::ControlNamed<formkit::ImageView>(*this, "ImaComodin")->setAutoSize(true);
    shell::ControlNamed<formkit::ImageView>(*this, "Image9")->setImage(kindPicture(false));
    shell::ControlNamed<formkit::ImageView>(*this, "Image10")->setImage(kindPicture(true));
    shell::ControlNamed<formkit::ImageView>(*this, "Image11")
        ->setImage(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(24).toImage());
    shell::ControlNamed<QWidget>(*this, "TxtAlt1")->setMaximumHeight(60);
    // The group's caption is bold, its items are not.
    auto *check = shell::ControlNamed<formkit::RadioGroup>(*this, "SimeSol");
    for (int item = 0; item < check->count(); ++item) {
        QFont plain = check->button(item)->font();
        plain.setBold(false);
        check->button(item)->setFont(plain);
    }
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "GroupPun"), QStringLiteral("Puntos"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "PanelPaso1"),
                      QStringLiteral("PanelPaso1"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "LGrafico"),
                      QStringLiteral("KMemoImageFile"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "TipoPuzle"), QStringLiteral("TiposTabs"),
                      0);
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "Tamano3"), QStringLiteral("Aspecto"));

    onClick(shell::ControlNamed<QAbstractButton>(*this, "PanelPaso1"), &TAPuzleW::PanelPaso1Click);
    // Width and height share one handler, which reads both boxes itself, so it does not matter
    // which of them changed.
    for (const char *name : {"anchoIma1", "altoIma1"})
        connect(shell::ControlNamed<QSpinBox>(*this, name), &QSpinBox::valueChanged, this,
                [this] { formkit::guarded([this] { anchoIma1Change(); }); });
    // DrawPuzzleGrid sets these same boxes for the sliding kind and blocks their signals while it
    // does, otherwise this connection would call it again from within itself.
    for (const char *name : {"columnas", "filas"})
        connect(shell::ControlNamed<QSpinBox>(*this, name), &QSpinBox::valueChanged, this,
                [this] { formkit::guarded([this] { DrawPuzzleGrid(); }); });
    // Only the author's clicks choose a kind; a project's values do not.
    connect(shell::ControlNamed<QCheckBox>(*this, "Puzle1"), &QCheckBox::clicked, this,
            [this] { formkit::guarded([this] { SelectPuzzleKind(QStringLiteral("1")); }); });
    connect(shell::ControlNamed<QCheckBox>(*this, "Puzle2"), &QCheckBox::clicked, this,
            [this] { formkit::guarded([this] { SelectPuzzleKind(QStringLiteral("2")); }); });

    // The editor's own settings, like the shared ones, make the project
    // unsaved when the author changes them.
}

void TAPuzleW::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Only a show made by the program runs FormShow, so restoring the window does not
    // prepare the editor again.
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TAPuzleW::FormShow()
{
    ShowActivityEditor(*this, puzle::ControlOptions());
    // The kind boxes may have been given new values since the constructor ran, and setting them
    // from code does not emit clicked, so the row controls are matched to them again here.
    showKind();
    // With a picture chosen the preview is left as it is; the crossed square is only for an empty
    // LGrafico.
    if (pagekit::FieldText(*this, QStringLiteral("LGrafico")).isEmpty())
        paintPlaceholder();
}

void TAPuzleW::paintPlaceholder()
{
    QImage picture(puzle::PreviewSize, puzle::PreviewSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(204, 204, 153), 2));
    const int last = puzle::PreviewSize - 1;
    // A pen two pixels wide is centred on the line, so starting at 1 fills pixels 0 and 1 and the
    // frame reaches the edge of the image without being cut.
    painter.drawRect(1, 1, last - 1, last - 1);
    painter.drawLine(0, 0, last, last);
    painter.drawLine(last, 0, 0, last);
    // Painting ends before the image is handed over; copying a QImage that still has an active
    // painter forces a deep copy.
    painter.end();
    shell::ControlNamed<formkit::ImageView>(*this, "ImaMuestra")->setImage(picture);
}

void TAPuzleW::PanelPaso1Click()
{
    // Cancelling the dialog leaves the field, both copies and the preview as they were.
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJpgPng")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJpgPng")).fileName;
    // A picture of the same name from elsewhere gets a copy of its own.
    find<QLineEdit>(QStringLiteral("LGrafico"))->setText(shell::CopyToPickedMedia(chosen));
    // This reads the path from LGrafico, so the field is filled first. It also sets m_previewPath,
    // without which DrawPuzzleGrid returns at once.
    MakeWorkingCopies();
    DrawPuzzleGrid();
}


void TAPuzleW::MakeWorkingCopies()
{
    const QString picture = pagekit::FieldText(*this, QStringLiteral("LGrafico"));
    if (picture.isEmpty())
        return;
    // The hidden picture follows the size boxes, while the preview copy is always asked for at
    // PreviewSize.
    RefreshWorkingPicture();
    m_previewPath = shell::WorkingPictureCopy(picture, puzle::PreviewSize, puzle::PreviewSize);
}

void TAPuzleW::anchoIma1Change()
{
    // Only the hidden working picture depends on these sizes. The preview has a fixed size of its
    // own, so the grid needs no redrawing.
    if (!pagekit::FieldText(*this, QStringLiteral("LGrafico")).isEmpty())
        RefreshWorkingPicture();
}

QImage TAPuzleW::WorkingPicture() const
{
    // The hidden view is the only store of this picture, so the result is as current as the last
    // RefreshWorkingPicture and is a null image when nothing has been loaded.
    return shell::ControlNamed<formkit::ImageView>(*this, "ImaComodin")->image();
}

void TAPuzleW::RefreshWorkingPicture()
{
    const QString picture = pagekit::FieldText(*this, QStringLiteral("LGrafico"));
    if (picture.isEmpty())
        return;
    const QString copy = shell::WorkingPictureCopy(
        picture, find<QSpinBox>(QStringLiteral("anchoIma1"))->value(),
        find<QSpinBox>(QStringLiteral("altoIma1"))->value());
    auto *working = shell::ControlNamed<formkit::ImageView>(*this, "ImaComodin");
    // The file is loaded again only when the copy has another path than last time. The null test
    // covers a view that is still empty or whose last load failed, where an equal path must not
    // stop a new attempt.
    if (copy != m_workingPath || working->image().isNull()) {
        working->setImage(shell::LoadPicture(copy));
        m_workingPath = copy;
    }
}

void TAPuzleW::SelectPuzzleKind(const QString &kind)
{
    auto *swap = shell::ControlNamed<QCheckBox>(*this, "Puzle1");
    auto *slide = shell::ControlNamed<QCheckBox>(*this, "Puzle2");
    // Only "2" means the sliding kind; any other value is taken as swapping.
    QCheckBox *clicked = kind == QLatin1String("2") ? slide : swap;
    QCheckBox *other = clicked == swap ? slide : swap;
    // The clicked box has already changed, so the other takes the opposite state and exactly one
    // stays ticked. Clicking Slide while Swap is ticked clears Swap; clicking a ticked Swap clears
    // it and ticks Slide. setChecked does not emit clicked, so this does not call itself again.
    other->setChecked(!clicked->isChecked());
    showKind();
    DrawPuzzleGrid();
}

void TAPuzleW::showKind()
{
    // The sliding kind takes its rows from the columns, so the row box would only show a value the
    // author cannot choose.
    const bool sliding = shell::ControlNamed<QCheckBox>(*this, "Puzle2")->isChecked();
    for (const char *name : {"filas", "LabelFilas"})
        shell::ControlNamed<QWidget>(*this, name)->setVisible(!sliding);
}

void TAPuzleW::DrawPuzzleGrid()
{
    const QString chosen = pagekit::FieldText(*this, QStringLiteral("LGrafico"));
    // The path is empty until MakeWorkingCopies has run, so changes of the grid boxes before that
    // draw nothing.
    if (chosen.isEmpty() || m_previewPath.isEmpty())
        return;
    // Each drawing starts from the copy on disk and not from the image on show, otherwise the
    // lines of earlier grids would pile up. RGB32 gives the painter a format it can draw on, which
    // indexed pictures are not.
    m_previewPath = shell::WorkingPictureCopy(chosen, puzle::PreviewSize, puzle::PreviewSize);
    QImage picture = shell::LoadPicture(m_previewPath).convertToFormat(QImage::Format_RGB32);
    auto *columns = shell::ControlNamed<QSpinBox>(*this, "columnas");
    auto *rows = shell::ControlNamed<QSpinBox>(*this, "filas");
    if (shell::ControlNamed<QCheckBox>(*this, "Puzle2")->isChecked()) {
        // Sliding needs a square board of at least 3 by 3: 2 columns and 5 rows become 3 and 3, 4
        // columns and 3 rows become 4 and 4. The boxes share the range 1 to 9, so the rows can
        // take any column value.
        const QSignalBlocker quiet(rows);
        if (columns->value() < 3) {
            const QSignalBlocker quietToo(columns);
            columns->setValue(3);
        }
        rows->setValue(columns->value());
    }
    // Both boxes start at 1, so neither division is by zero. The division drops the remainder,
    // which falls to the last piece: 250 pixels in 4 columns give lines at 62, 124 and 186 and a
    // last column of 64.
    const int width = picture.width() / columns->value();
    const int height = picture.height() / rows->value();
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    // Counting from 1 draws only the inner lines, so a single column or row gets none.
    for (int i = 1; i < columns->value(); ++i)
        painter.drawLine(width * i, 0, width * i, picture.height());
    for (int j = 1; j < rows->value(); ++j)
        painter.drawLine(0, height * j, picture.width(), height * j);
    painter.end();
    shell::ControlNamed<formkit::ImageView>(*this, "ImaMuestra")->setImage(picture);
}

} // namespace activities

namespace activities::puzle {

const ActivityEditorOptions &ControlOptions()
{
    // Built once on the first call and kept until the program ends, so the reference stays valid
    // and the constructor and FormShow work from the same options. The gradient and decoration
    // names must match the shared buttons listed in contentRows.
    static const ActivityEditorOptions options{
        .typeCode = "PUZLE",
        .titleLabel = "Puzle",
        .descriptionLabel = "LabelPuzle",
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
        .decoration = "esquinaRecta1",
        .activityFontButton = false,
        .pictureButtonNames = true,
    };
    return options;
}

} // namespace activities::puzle
