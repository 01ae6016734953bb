/*
 * Lays out a colour swatch, a choice of two and a text edit, and answers through a label of the
 * editor instead of a return value. Only the two closing handlers touch that label, so the editor
 * has to fill it before running the dialog and read it afterwards, as askLabel does.
 */
#include "colorea_dialog.h"

#include "activities/common/activity_controls.h"
#include "colorea_editor.h"
#include "formkit/widgets.h"
#include "shell/language.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace activities {

using formkit::Kind;

namespace {

// In characters; the edit takes no more than this, while a legend text passed through unchanged is
// not limited by it.
constexpr int OwnTextLimit = 20;

} // namespace

TLendaImaxeW::TLendaImaxeW(TAColoreaW &editor, int colour)
    : shell::ModalForm(QStringLiteral("LendaImaxeW"), editor.window())
    , m_editor(editor)
{
    const auto [base, grid] = MakeDialogPanel(*this,
                                              {.panelName = QStringLiteral("Base"),
                                               .bannerName = QStringLiteral("Image2"),
                                               .bannerColumns = 2,
                                               .background = QColor(243, 243, 243),
                                               .minimumWidth = 320},
                                              editor.window());

    auto *swatch = add<formkit::Shape>(QStringLiteral("RefCor"), Kind::Shape, base);
    swatch->setBrushColor(colour);
    swatch->setFixedSize(24, 24);
    grid->addWidget(swatch, 1, 0, Qt::AlignTop);
    auto *kind = add<formkit::RadioGroup>(QStringLiteral("TipoLenda"), Kind::RadioGroup, base);
    kind->setItems({QStringLiteral("Legend"), QStringLiteral("Own text")});
    kind->setItemIndex(0);
    grid->addWidget(kind, 1, 1);
    auto *own = add<QLineEdit>(QStringLiteral("Edit1"), base);
    own->setMaxLength(OwnTextLimit);
    shell::SetHintKey(own, QStringLiteral("TipoLenda"), 2);
    grid->addWidget(own, 2, 1);

    const FootButtons foot = addFootButtons(base);
    grid->addLayout(foot.row, 3, 0, 1, 2);
    onClick(foot.accept, &TLendaImaxeW::PalabraAceptarClick);
    onClick(foot.cancel, &TLendaImaxeW::PalabraCancelarClick);
    shell::TranslateForms();
    // Chosen again after the translation, so that the dialog opens on the legend.
    kind->setItemIndex(0);
}

void TLendaImaxeW::PalabraAceptarClick()
{
    // Item 1 is the own text. With item 0 the label keeps the legend the editor put there.
    if (find<formkit::RadioGroup>(QStringLiteral("TipoLenda"))->itemIndex() == 1)
        m_editor.find<QLabel>(QStringLiteral("oculta"))
            ->setText(find<QLineEdit>(QStringLiteral("Edit1"))->text());
    closeForm(QDialog::Accepted);
}

void TLendaImaxeW::PalabraCancelarClick()
{
    // An empty label makes CapaPinturaMouseDown drop the fill.
    m_editor.find<QLabel>(QStringLiteral("oculta"))->clear();
    closeForm(QDialog::Rejected);
}

} // namespace activities
