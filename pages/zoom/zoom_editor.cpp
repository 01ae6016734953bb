/*
 * Builds the zoom page's editor from a table of controls and keeps its widths consistent with the
 * zoom factor. The controls hold all the state and are looked up by name, so the names in the
 * table and in the code must agree. Choosing a picture stages a copy, shows it, stores its path
 * and then derives the window and thumbnail widths. Showing a picture is a separate step from
 * deriving the widths, so an opened project can get its picture and maxima back while keeping its
 * saved widths.
 */
#include "zoom_editor.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/multimedia_frame.h"
#include "shell/author_changes.h"
#include "shell/control_table.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace pages {

namespace {

using formkit::Kind;
using enum shell::ControlFlag;

constexpr int White = 0xFFFFFF;
constexpr int PreviewHeight = 400;

// clang-format off
const shell::ControlRow contentRows[] = {
    {"GroupImaxe", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "Imagen"},
    {"PanelPaso1", Kind::SpeedButton, "GroupImaxe", "1.- Imaxe"},
    {"LGrafico", Kind::Edit, "GroupImaxe", "", ReadOnly, 0, {}, {}, "Imagen"},
    {"TxtAlt", Kind::Memo, "GroupImaxe", "", NoFlag, 0, {}, {}, "EncruAltImaxe"},
    {"imaxen", Kind::Image, "GroupImaxe", "", Hidden},
    {"Image2", Kind::Image, "Contido", "", Hidden | Free},
    {"Imagen", Kind::GroupBox, "Contido", "Imaxe"},
    {"anchoIma", Kind::SpinEdit, "Imagen", "", NoFlag, 400, {400, 8000, 10}, {}, "Ancho"},
    {"AreaVisible", Kind::GroupBox, "Contido", "\u00c1rea visible"},
    {"proporcion", Kind::SpinEdit, "AreaVisible", "", NoFlag, 2, {2, 20}, {}, "haiZoom"},
    {"anchoArea", Kind::SpinEdit, "AreaVisible", "", NoFlag, 1, {1, 10000}, {}, "Ancho"},
    {"Miniatura", Kind::GroupBox, "Contido", "Miniatura"},
    {"anchoMini", Kind::SpinEdit, "Miniatura", "", NoFlag, 150, {1, 8000, 10}, {}, "Ancho"},
    {"corRegion", Kind::ColorButton, "Miniatura", "", NoFlag, White, {}, {}, "TexCor"},
    {"Cor", Kind::GroupBox, "Contido", "Cores"},
    {"FondoMostra", Kind::ColorButton, "Cor", "", NoFlag, White, {}, {}, "Fondo"},
    {"FonteMostra", Kind::ColorButton, "Cor", "", NoFlag, 0, {}, {}, "BFonte"},
};
// clang-format on

QSpinBox *spin(const formkit::Form &form, const char *name)
{
    return shell::ControlNamed<QSpinBox>(form, name);
}

} // namespace

namespace zoom {

int MultipleWithin(int value, int k, int minimum, int maximum)
{
    // Guards the divisions below against a factor of zero.
    if (k <= 0)
        return value;
    // Integer division drops the remainder: 1003 with k = 4 gives 250 * 4 = 1000.
    const int lowered = value / k * k;
    if (lowered >= minimum && lowered <= maximum)
        return lowered;
    // The minimum rounded up to a multiple: for value 11, k = 4 and minimum 10, lowering gives 8,
    // which is too small, so the result is 13 / 4 * 4 = 12.
    const int raised = (minimum + k - 1) / k * k;
    // The result need not be a multiple of k. With a range of 300 to 300 and k = 7, both 294 and
    // 301 fall outside, so 300 comes back unchanged.
    return raised <= maximum ? raised : value;
}

} // namespace zoom

TMzoomW::TMzoomW(QWidget *parent)
    : formkit::Form(QStringLiteral("MzoomW"), parent)
{
    // Has to come first, because the lookups below need the controls it creates.
    common::BuildFrame(*this, common::TraitsOf("MZOOM"), contentRows);
    // The window width is derived in anchoImaChange and is not for typing.
    spin(*this, "anchoArea")->setReadOnly(true);
    shell::ControlNamed<formkit::ImageView>(*this, "imaxen")->setAutoSize(true);
    shell::ControlNamed<formkit::ImageView>(*this, "Image2")->setAutoSize(true);
    shell::ControlNamed<QWidget>(*this, "Image2")->move(80000, 0);
    shell::ControlNamed<QPlainTextEdit>(*this, "TxtAlt")->setMaximumHeight(60);
    // Its own name's text is another editor's; the group holds the thumbnail's settings.
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "Miniatura"), QStringLiteral("TamaMiniaturas"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "PanelPaso1"), QStringLiteral("PanelPaso1"));
    // Called once by hand, since textChanged is emitted only when the text changes and the groups
    // must start out disabled.
    LGraficoChange();

    connect(shell::ControlNamed<QAbstractButton>(*this, "PanelPaso1"), &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PanelPaso1Click(); }); });
    connect(shell::ControlNamed<QLineEdit>(*this, "LGrafico"), &QLineEdit::textChanged, this,
            [this] { LGraficoChange(); });
    // Only the author's own change recomputes the widths: a project being
    // opened brings its widths with it.
    for (const char *name : {"anchoIma", "proporcion"}) {
        QSpinBox *box = spin(*this, name);
        // anchoImaChange may itself set anchoIma and so emit this signal again. That settles at
        // once, because a width already rounded is not changed by a second rounding.
        connect(box, &QSpinBox::valueChanged, this, [this, box] {
            if (shell::ChangedByAuthor(box))
                formkit::guarded([this] { anchoImaChange(); });
        });
    }
}

void TMzoomW::LGraficoChange()
{
    const bool chosen = !shell::ControlNamed<QLineEdit>(*this, "LGrafico")->text().isEmpty();
    // GroupImaxe is not in this list, since it holds the button that chooses the picture.
    for (const char *group : {"Imagen", "AreaVisible", "Miniatura", "Cor"})
        shell::ControlNamed<QWidget>(*this, group)->setEnabled(chosen);
}

void TMzoomW::ShowPicture(const QString &path)
{
    // Loaded before any control is touched, so an error thrown here leaves the earlier picture and
    // maxima in place.
    const QImage picture = shell::LoadPicture(path);
    // Keeps the picture at full size, because the page generation takes its proportions from this
    // holder and not from the reduced preview.
    shell::ControlNamed<formkit::ImageView>(*this, "Image2")->setImage(picture);
    auto *view = shell::ControlNamed<formkit::ImageView>(*this, "imaxen");
    // At most 400 pixels high, its width in proportion; a lower picture at its own size.
    const bool reduced = picture.height() > PreviewHeight;
    view->setAutoSize(false);
    view->setStretch(reduced);
    // A picture of 1600 x 1200 is shown at 1600 * 400 / 1200 = 533 by 400. The 64-bit product
    // cannot overflow for large pictures, and the division is reached only when the height is
    // above 400.
    view->setFixedSize(reduced ? QSize(int(qint64(picture.width()) * PreviewHeight / picture.height()), PreviewHeight)
                               : picture.size());
    view->setImage(picture);
    view->setVisible(true);
    // Qt lowers a current value above the new maximum, and lowers the minimum too when the picture
    // is narrower than it.
    spin(*this, "anchoIma")->setMaximum(picture.width());
    spin(*this, "anchoArea")->setMaximum(picture.width());
}

void TMzoomW::PanelPaso1Click()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJPG")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJPG")).fileName;
    // Read before anything changes: a picture that cannot be read leaves the editor as it was.
    const QSize size = shell::LoadPicture(chosen).size();
    const QString copy = shell::CopyToPickedMedia(chosen);
    ShowPicture(copy);
    // Stores the path of the staged copy, not of the chosen file. The change of text also enables
    // the groups through LGraficoChange.
    shell::ControlNamed<QLineEdit>(*this, "LGrafico")->setText(copy);
    // Must follow ShowPicture, which sets the maximum to this picture's width; before that, a
    // wider value would be cut to the old maximum.
    spin(*this, "anchoIma")->setValue(size.width());
    // Called directly, because the valueChanged handler acts only on the author's own changes.
    anchoImaChange();
}

void TMzoomW::anchoImaChange()
{
    QSpinBox *width = spin(*this, "anchoIma");
    QSpinBox *area = spin(*this, "anchoArea");
    QSpinBox *thumb = spin(*this, "anchoMini");
    const int k = spin(*this, "proporcion")->value();
    // Rounding the width first makes the division by k exact. A width of 1003 with k = 4 becomes
    // 1000, the window 250 and the thumbnail 250 / 4 = 62.
    width->setValue(zoom::MultipleWithin(width->value(), k, width->minimum(), width->maximum()));
    area->setValue(width->value() / k);
    const int mini = std::max(1, area->value() / k);
    // The thumbnail may not be wider than the window. The maximum is set before the value, which
    // would otherwise be held to the old limit.
    thumb->setMaximum(std::max(1, area->value()));
    thumb->setValue(mini);
    thumb->setSingleStep(mini);
}

} // namespace pages
