#include "modal_form.h"

#include "formkit/services.h"
#include "formkit/tab_order.h"
#include "formkit/widgets.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

ModalWindow::ModalWindow(ModalForm *form, QWidget *parent)
    : QDialog(parent)
    , m_form(form)
{}

ModalWindow::~ModalWindow()
{
    // The form is a child and goes with this window; it must not delete us again.
    if (m_form)
        m_form->m_window = nullptr;
}

void ModalWindow::showEvent(QShowEvent *event)
{
    // A form of fields: Tab goes on to the next one from a text box too,
    // whenever the form made it.
    if (m_form)
        formkit::TabLeavesTextBoxes(*m_form);
    if (!m_framed && (windowFlags() & Qt::FramelessWindowHint) && layout()) {
        m_framed = true;
        const int frame = FrameWidth;
        layout()->setContentsMargins(frame, frame, frame, frame);
        // A window of fixed size grows by the frame; the form keeps its size.
        if (minimumSize() == maximumSize())
            setFixedSize(size() + QSize(2 * frame, 2 * frame));
    }
    QDialog::showEvent(event);
}

void ModalWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_framed)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(64, 64, 64));
}

void ModalWindow::reject()
{
    if (m_form)
        m_form->closeRequested();
    else
        QDialog::reject();
}

ModalForm::ModalForm(const QString &name, QWidget *owner)
    : formkit::Form(name)
    , m_window(new ModalWindow(this, owner))
{
    // Modal while it runs: the dialog service's run makes it so.
    m_window->setObjectName(name);
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
}

ModalForm::~ModalForm()
{
    if (ModalWindow *window = m_window) {
        m_window = nullptr;
        window->detach();
        setParent(nullptr);
        delete window;
    }
}

int ModalForm::runModal()
{
    m_closeResult.reset();
    if (!m_window)
        return QDialog::Rejected;
    int result = QDialog::Rejected;
    {
        const ModalRun run;
        result = formkit::dialogs().runModal(*m_window);
    }
    // A run that ended without one of the form's own buttons (however the
    // window went) is a request to close: the form undoes what it must, and
    // no window stays up without its modal run.
    if (!m_closeResult)
        closeRequested();
    if (m_window) {
        if (m_window->isVisible())
            m_window->hide();
        // Modal only while it runs.
        m_window->setWindowModality(Qt::NonModal);
    }
    return result;
}

void ModalForm::closeForm(int result)
{
    m_closeResult = result;
    if (m_window)
        m_window->done(result);
}

ModalForm::FootButtons ModalForm::addFootButtons(QWidget *panel, Stepping stepping)
{
    auto button = [this, panel](const char *name, const QString &text) {
        auto *made = add<formkit::SpeedButton>(QString::fromLatin1(name), panel);
        made->setText(text);
        return made;
    };
    FootButtons foot;
    if (stepping == Stepping::UpDown) {
        foot.previous = button("SpeedButton2", QStringLiteral("\u25b2"));
        foot.next = button("SpeedButton3", QStringLiteral("\u25bc"));
    }
    foot.cancel = button("PalabraCancelar", QStringLiteral("\u2716"));
    foot.accept = button("PalabraAceptar", QStringLiteral("\u2714"));
    foot.row = new QHBoxLayout;
    foot.row->addWidget(foot.cancel);
    foot.row->addStretch(1);
    if (foot.previous) {
        foot.row->addWidget(foot.previous);
        foot.row->addWidget(foot.next);
        foot.row->addStretch(1);
    }
    foot.row->addWidget(foot.accept);
    return foot;
}

QImage BannerPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(145, 150, 47));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Plexon"));
    return picture;
}

void StyleSpeedButton(QAbstractButton *button, QStyle::StandardPixmap picture,
                      const QRect &geometry)
{
    button->setIcon(button->style()->standardIcon(picture));
    if (auto *tool = qobject_cast<QToolButton *>(button))
        tool->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(geometry);
}

} // namespace shell
