/*
 * Lets the author edit a working copy of the editor's table. Fill loads names, values and shares
 * into the row widgets, a pick runs UpdateTotals, and PalabraAceptarClick carries the lists and
 * shares back. Fill must run before FormShow, which reads the name labels to decide which rows to
 * show. The widgets of sector k sit at index k - 1 of three parallel lists, so name, list and
 * share must be appended together. The dialog keeps a reference to the editor, which must outlive
 * it.
 */
#include "tartas_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/number_format.h"
#include "tartas_editor.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSpinBox>

namespace activities {

using formkit::Kind;

namespace {

int spinValue(const formkit::Form &form, const char *name)
{
    return form.find<QSpinBox>(QString::fromLatin1(name))->value();
}

} // namespace

TPonTartaW::TPonTartaW(TATartasW &editor)
    : shell::ModalForm(QStringLiteral("PonTartaW"), editor.window())
    , m_editor(editor)
{
    const QPixmap tile = QPixmap::fromImage(shell::ProgramPicture(QStringLiteral("Imaxes/fondo.bmp")));
    const auto [panel, grid] =
        MakeDialogPanel(*this,
                        {.bannerName = QStringLiteral("Image1"),
                         .bannerColumns = 3,
                         .background = tile.isNull() ? QBrush(Qt::white) : QBrush(tile),
                         .minimumWidth = 500},
                        editor.window());
    grid->addWidget(add<QLabel>(QStringLiteral("EscribaDatos"), panel), 1, 1);
    grid->addWidget(add<QLabel>(QStringLiteral("Label1"), panel), 1, 2);
    // Sector k takes grid row k + 1, below the headings in row 1; with twelve sectors the total
    // lands in row 14 and the buttons in row 15.
    for (int k = 1; k <= tartas::SectorCount; ++k) {
        auto *name = add<QLabel>(QStringLiteral("AX%1").arg(k), panel);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        auto *values = add<QComboBox>(QStringLiteral("P1_%1").arg(k), Kind::ComboBox, panel);
        values->setEditable(false);
        values->setMaxVisibleItems(10);
        values->setFixedWidth(121);
        values->installEventFilter(this);
        connect(values, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_filling)
                formkit::guarded([this] { UpdateTotals(); });
        });
        auto *share = add<QLabel>(QStringLiteral("T1_%1").arg(k), panel);
        grid->addWidget(name, k + 1, 0);
        grid->addWidget(values, k + 1, 1);
        grid->addWidget(share, k + 1, 2);
        m_names << name;
        m_lists << values;
        m_shares << share;
    }
    // The sum of the values, written on every change: no language's text.
    m_total = add<QLabel>(QStringLiteral("Total"), Kind::Other, panel);
    QFont large = m_total->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    m_total->setFont(large);
    grid->addWidget(m_total, tartas::SectorCount + 2, 0, 1, 3);
    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, tartas::SectorCount + 3, 0, 1, 3);
    onClick(foot.accept, &TPonTartaW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonTartaW::PalabraCancelarClick);
    shell::TranslateForms();
}

void TPonTartaW::Fill()
{
    const formkit::StringGrid &table = *m_editor.TablaDatos();
    const int step = spinValue(m_editor, "incre");
    const int steps = spinValue(m_editor, "numDiv");
    // The values column's heading, by the key the editor's table heads it
    // with: a new chart's table has written no heading yet, and the caption
    // follows a change of language.
    shell::SetTextKey(find<QLabel>(QStringLiteral("EscribaDatos")), QStringLiteral("valor"));
    find<QLabel>(QStringLiteral("Label1"))->clear();
    m_total->clear();
    // Clearing a list, adding its first item and setting its index can each emit
    // currentIndexChanged, which would total half-filled lists. The scope guard resets the flag
    // even when toInt throws midway.
    m_filling = true;
    const auto filled = qScopeGuard([this] { m_filling = false; });
    for (int k = 1; k <= tartas::SectorCount; ++k) {
        m_names[k - 1]->setText(table.cell(0, k));
        const int stored = formkit::toInt(formkit::trimControl(table.cell(1, k)));
        QComboBox *values = m_lists[k - 1];
        values->clear();
        // With an increment of 50 and 20 divisions the list runs 0, 50 and so on to 1000, 21
        // entries. The product is taken in 64 bits because large settings exceed an int.
        for (int v = 0; v <= steps; ++v)
            values->addItem(QString::number(qint64(v) * step));
        // A value off the steps (the increment changed since) keeps its place in order.
        int at = 0;
        // Stops at the first entry not below the stored value. For 75 among 0, 50, 100 that is
        // index 2, so 75 goes in before 100; a value above them all is appended.
        while (at < values->count() && values->itemText(at).toLongLong() < stored)
            ++at;
        if (at == values->count() || values->itemText(at).toLongLong() != stored)
            values->insertItem(at, QString::number(stored));
        values->setCurrentIndex(at);
        m_shares[k - 1]->setText(table.cell(2, k));
    }
}

void TPonTartaW::FormShow()
{
    UpdateTotals();
    for (int k = 0; k < tartas::SectorCount; ++k) {
        const bool named = !m_names[k]->text().isEmpty();
        m_lists[k]->setVisible(named);
        m_shares[k]->setVisible(named);
    }
}

void TPonTartaW::UpdateTotals()
{
    qint64 sum = 0;
    for (const QComboBox *values : m_lists)
        sum += formkit::toInt(formkit::trimControl(values->currentText()));
    const int step = spinValue(m_editor, "incre");
    // Whole division: with an increment of 50, a sum of 2000 gives 40 and passes, 2050 gives 41
    // and warns. The message does not stop the update below.
    if (sum / step > 40)
        formkit::dialogs().error(shell::UiText(QStringLiteral("demasiadasDiv")));
    m_total->setText(QString::number(sum) + QStringLiteral(" = 100%"));
    // A sum of 0 would be a division by zero. Otherwise 50 out of 400 gives 12.50.
    if (sum > 0)
        for (int k = 0; k < tartas::SectorCount; ++k)
            m_shares[k]->setText(shell::FormatNumber(
                m_lists[k]->currentText().toLongLong() * 100.0 / double(sum), 2));
}

bool TPonTartaW::eventFilter(QObject *watched, QEvent *event)
{
    // The cast yields null for anything but a combo box, and null is never in m_lists. The event
    // is still passed on, so the list handles its own loss of focus.
    if (event->type() == QEvent::FocusOut && m_lists.contains(qobject_cast<QComboBox *>(watched)))
        formkit::guarded([this] { UpdateTotals(); });
    return shell::ModalForm::eventFilter(watched, event);
}

void TPonTartaW::PalabraAceptarClick()
{
    // The shares written below are read from the labels, so they are brought up to date first.
    UpdateTotals();
    formkit::StringGrid &table = *m_editor.TablaDatos();
    for (int k = 1; k <= tartas::SectorCount; ++k) {
        table.setCell(1, k, m_lists[k - 1]->currentText());
        table.setCell(2, k, m_shares[k - 1]->text());
    }
    // Empty cells become "0", since NamedSectors converts the value cells to whole numbers.
    for (int c = 1; c <= 2; ++c)
        for (int k = 1; k <= tartas::SectorCount; ++k)
            if (table.cell(c, k).trimmed().isEmpty())
                table.setCell(c, k, QStringLiteral("0"));
    closeForm(QDialog::Accepted);
}

void TPonTartaW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
