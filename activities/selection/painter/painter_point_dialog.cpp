/*
 * Edits one point of a grid it holds by reference, so that grid must outlive the form. Two rows
 * pair a text box with a stepper, and setMaxima has to run before showPoint, because both steppers
 * start with the range 0 to 0. showPoint leaves the target row number in a hidden label; accepting
 * reads it back, passes each box through ReadPosition and writes columns 0 and 1 of that row.
 */
#include "painter_point_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace {

constexpr int LargestPosition = 32767;

QLabel *boldLabel(QLabel *label, const QString &text)
{
    label->setText(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TPonCoordenadasW::TPonCoordenadasW(formkit::StringGrid &points, QWidget *owner)
    : shell::ModalForm(QStringLiteral("PonCoordenadasW"), owner)
    , m_points(points)
{
    // The program's background picture, tiled.
    const QPixmap tile = QPixmap::fromImage(shell::ProgramPicture(QStringLiteral("Imaxes/fondo.bmp")));
    const auto [panel, grid] =
        MakeDialogPanel(*this,
                        {.bannerName = QStringLiteral("Image1"),
                         .bannerColumns = 3,
                         .background = tile.isNull() ? QBrush(Qt::white) : QBrush(tile),
                         .minimumWidth = 237},
                        owner);
    panel->setObjectName(QStringLiteral("Base"));

    // The last two parameters are references to the member pointers, which the helper fills. The
    // link between the pair runs one way: stepping rewrites the box, while typed text reaches the
    // stepper only through ReadPosition.
    auto makeRow = [&](int row, const char *label, const char *box, const char *stepper,
                       QLineEdit *&edit, formkit::UpDown *&updown) {
        grid->addWidget(boldLabel(add<QLabel>(QString::fromLatin1(label), panel),
                                  row == 1 ? QStringLiteral("X") : QStringLiteral("Y")),
                        row, 0);
        edit = add<QLineEdit>(QString::fromLatin1(box), Kind::Edit, panel);
        // Six characters are just enough for the largest position with its separator, as in
        // "32,767".
        edit->setMaxLength(6);
        edit->setText(QStringLiteral("0"));
        edit->setFixedWidth(70);
        grid->addWidget(edit, row, 1);
        updown = add<formkit::UpDown>(QString::fromLatin1(stepper), Kind::UpDown, panel);
        updown->setRange(0, 0);
        updown->setWrapping(false);
        updown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        updown->setFixedWidth(18);
        grid->addWidget(updown, row, 2);
        // The stepper shows its position in its box, grouped in thousands.
        connect(updown, &QSpinBox::valueChanged, edit,
                [edit](int value) { edit->setText(QLocale().toString(value)); });
    };
    makeRow(1, "Label2", "DatoX", "MoveX", m_datoX, m_moveX);
    makeRow(2, "Label3", "DatoY", "MoveY", m_datoY, m_moveY);
    m_row = add<QLabel>(QStringLiteral("Fil"), panel);
    m_row->hide();
    add<QLabel>(QStringLiteral("Col"), panel)->hide();

    const FootButtons foot = addFootButtons(panel, Stepping::None);
    grid->addLayout(foot.row, 3, 0, 1, 3);
    onClick(foot.accept, &TPonCoordenadasW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonCoordenadasW::PalabraCancelarClick);
    shell::TranslateForms();
}

void TPonCoordenadasW::setMaxima(int width, int height)
{
    m_moveX->setMaximum(std::clamp(width, 0, LargestPosition));
    m_moveY->setMaximum(std::clamp(height, 0, LargestPosition));
}

void TPonCoordenadasW::showPoint(int row, int x, int y)
{
    // The row travels as label text and is turned back into a number on accepting.
    m_row->setText(QString::number(row));
    m_moveX->setPosition(x);
    m_moveY->setPosition(y);
    // The boxes are set after the steppers, whose change signal also writes to them. With a
    // maximum of 600 and x = 650, the stepper stops at 600 and the box would keep 600 without this
    // line.
    m_datoX->setText(QLocale().toString(x));
    m_datoY->setText(QLocale().toString(y));
}

int TPonCoordenadasW::ReadPosition(formkit::UpDown *stepper, QLineEdit *box)
{
    QString text = box->text().trimmed();
    // toInt accepts no thousands separator, so "1,234" has to become "1234" first, using the same
    // locale that wrote it.
    text.remove(QLocale().groupSeparator());
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        stepper->setPosition(std::clamp(value, stepper->minimum(), stepper->maximum()));
    return stepper->position();
}

void TPonCoordenadasW::PalabraAceptarClick()
{
    const int row = m_row->text().toInt();
    // Accepting pulls a point that lies beyond the picture back to its edge, even if nothing was
    // typed: a box showing 650 under a maximum of 600 stores 600.
    m_points.setCell(0, row, QString::number(ReadPosition(m_moveX, m_datoX)));
    m_points.setCell(1, row, QString::number(ReadPosition(m_moveY, m_datoY)));
    closeForm(QDialog::Accepted);
}

void TPonCoordenadasW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
