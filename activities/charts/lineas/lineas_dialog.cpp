#include "lineas_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/bytes.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "lineas_editor.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

namespace activities {

using formkit::Kind;

namespace {

int spinValue(const formkit::Form &form, const char *name)
{
    return form.find<QSpinBox>(QString::fromLatin1(name))->value();
}

// A box that keeps to the axis's values, its start plus whole value steps up
// to its top: a typed number goes to the nearest of them, the arrows step
// between them. A stored value beyond them is kept as it is until changed.
class AxisValueBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

    void setAxis(int start, qint64 top, int step, int stored)
    {
        m_start = start;
        m_step = std::max(1, step);
        m_top = start + std::max<qint64>(0, top - start) / m_step * m_step;
        setRange(std::min(start, stored), int(std::max<qint64>(m_top, stored)));
        setSingleStep(m_step);
        setValue(stored);
    }
    void stepBy(int steps) override
    {
        setValue(int(onAxis(qint64(snapped(value())) + qint64(steps) * m_step)));
    }

protected:
    int valueFromText(const QString &text) const override
    {
        return snapped(QSpinBox::valueFromText(text));
    }

private:
    qint64 onAxis(qint64 value) const { return std::clamp<qint64>(value, m_start, m_top); }
    // The nearest value of the axis, a half going up.
    int snapped(qint64 value) const
    {
        const qint64 shifted = value - m_start + m_step / 2;
        // Division rounding down, below zero too.
        const qint64 whole = shifted >= 0 ? shifted / m_step : -((-shifted + m_step - 1) / m_step);
        return int(onAxis(m_start + whole * m_step));
    }

    int m_start = 0;
    qint64 m_top = 0;
    int m_step = 1;
};

} // namespace

TPonEstatisticaW::TPonEstatisticaW(TALineasW &editor)
    : shell::ModalForm(QStringLiteral("PonEstatisticaW"), editor.window())
    , m_editor(editor)
{
    const QPixmap tile = QPixmap::fromImage(shell::ProgramPicture(QStringLiteral("Imaxes/fondo.bmp")));
    const auto [panel, grid] =
        MakeDialogPanel(*this,
                        {.bannerName = QStringLiteral("Image1"),
                         .bannerColumns = lineas::SeriesCount + 1,
                         .background = tile.isNull() ? QBrush(Qt::white) : QBrush(tile),
                         .minimumWidth = 490},
                        editor.window());
    for (int s = 1; s <= lineas::SeriesCount; ++s) {
        auto *name = add<QLabel>(QStringLiteral("Label%1").arg(s), panel);
        grid->addWidget(name, 1, s);
        m_series << name;
    }
    for (int p = 1; p <= lineas::PointCount; ++p) {
        auto *label = add<QLabel>(QStringLiteral("AX%1").arg(p), panel);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, p + 1, 0);
        m_points << label;
    }
    // Created down series 1, then 2, then 3: the keyboard's order.
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        for (int p = 1; p <= lineas::PointCount; ++p) {
            auto *value =
                add<AxisValueBox>(QStringLiteral("P%1_%2").arg(s).arg(p), Kind::SpinEdit, panel);
            value->setFixedWidth(std::max(50, value->sizeHint().width()));
            value->setToolTip(QString());
            grid->addWidget(value, p + 1, s);
            m_boxes << value;
        }
    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, lineas::PointCount + 2, 0, 1, lineas::SeriesCount + 1);
    onClick(foot.accept, &TPonEstatisticaW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonEstatisticaW::PalabraCancelarClick);
    shell::TranslateForms();
}

QSpinBox *TPonEstatisticaW::box(int series, int point) const
{
    return m_boxes[(series - 1) * lineas::PointCount + point - 1];
}

void TPonEstatisticaW::Fill()
{
    const formkit::StringGrid &table = *m_editor.TablaDatos();
    for (int p = 1; p <= lineas::PointCount; ++p)
        m_points[p - 1]->setText(table.cell(0, p));
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        m_series[s - 1]->setText(table.cell(s, 0));
    // The axis runs from its start over its divisions: the top value can be entered too.
    const int start = spinValue(m_editor, "inicio");
    const qint64 top = qint64(start) + qint64(spinValue(m_editor, "incre")) * spinValue(m_editor, "numDiv");
    const int step = spinValue(m_editor, "espaVal");
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        for (int p = 1; p <= lineas::PointCount; ++p) {
            const int stored = formkit::toInt(formkit::trimControl(table.cell(s, p)));
            // Nothing is connected to the boxes: filling them runs no handler of the author's.
            static_cast<AxisValueBox *>(box(s, p))->setAxis(start, top, step, stored);
        }
}

void TPonEstatisticaW::FormShow()
{
    for (QSpinBox *value : m_boxes)
        value->setVisible(true);
    // Only a caption without any character hides: one of blanks keeps its boxes.
    for (int p = 1; p <= lineas::PointCount; ++p)
        if (m_points[p - 1]->text().isEmpty())
            for (int s = 1; s <= lineas::SeriesCount; ++s)
                box(s, p)->setVisible(false);
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        if (m_series[s - 1]->text().isEmpty())
            for (int p = 1; p <= lineas::PointCount; ++p)
                box(s, p)->setVisible(false);
}

void TPonEstatisticaW::PalabraAceptarClick()
{
    formkit::StringGrid &table = *m_editor.TablaDatos();
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        for (int p = 1; p <= lineas::PointCount; ++p) {
            QSpinBox *value = box(s, p);
            // An emptied box reads as empty, and is stored as "0" below.
            table.setCell(s, p,
                          value->cleanText().trimmed().isEmpty()
                              ? QString()
                              : QString::number(value->value()));
        }
    for (int s = 1; s <= lineas::SeriesCount; ++s)
        for (int p = 1; p <= lineas::PointCount; ++p)
            if (table.cell(s, p).trimmed().isEmpty())
                table.setCell(s, p, QStringLiteral("0"));
    closeForm(QDialog::Accepted);
}

void TPonEstatisticaW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
