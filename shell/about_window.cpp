/*
 * Builds a small frameless window by hand, from fixed pixel positions, and runs it modally over
 * the main window. The constructor lays out the panel, pictures, labels, close button and credits,
 * then calls FormCreate to fill in the version and date. The text accessors read back what those
 * two labels show. showOver positions the window and blocks until it is closed, which the button
 * does through PalabraCancelarClick.
 */
#include "about_window.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "language.h"
#include "media.h"
#include "product.h"

#include <QFrame>
#include <QLabel>

namespace shell {

using formkit::Kind;

namespace {
constexpr int aboutWidth = 508;
constexpr int aboutHeight = 341;
} // namespace

TpresentaW::TpresentaW(QWidget *owner)
    : ModalForm(QStringLiteral("presentaW"), owner)
{
    if (window()) {
        // Without a frame there is no title bar, so the button made below is the visible way to
        // close.
        window()->setWindowFlags(window()->windowFlags() | Qt::FramelessWindowHint);
        window()->setFixedSize(aboutWidth, aboutHeight);
    }
    setFixedSize(aboutWidth, aboutHeight);

    auto *panel1 = add<QFrame>(QStringLiteral("Panel1"), Kind::Panel, this);
    panel1->setGeometry(0, 0, aboutWidth, aboutHeight);
    panel1->setFrameShape(QFrame::Box);
    panel1->setAutoFillBackground(true);
    QPalette white = panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel1->setPalette(white);

    auto *image2 = add<formkit::ImageView>(QStringLiteral("Image2"), Kind::Image, panel1);
    // One pixel in from each side keeps the panel's box border visible: 508 wide gives a picture
    // of 506.
    image2->setGeometry(1, 1, aboutWidth - 2, 110);
    image2->setImage(BannerPicture(aboutWidth - 2, 110));
    auto *image1 = add<formkit::ImageView>(QStringLiteral("Image1"), Kind::Image, panel1);
    // Its top is 341 - 79 = 262, exactly where the last credit ends, so moving either means
    // checking the other.
    image1->setGeometry(aboutWidth - 120, aboutHeight - 79, 100, 70);

    m_textVersion = add<QLabel>(QStringLiteral("textVersion"), Kind::Label, panel1);
    QFont bold = m_textVersion->font();
    bold.setBold(true);
    m_textVersion->setFont(bold);
    m_textVersion->setGeometry(24, 120, 200, 20);
    m_dv = add<QLabel>(QStringLiteral("DV"), Kind::Label, panel1);
    QPalette dateColour = m_dv->palette();
    dateColour.setColor(QPalette::WindowText, formkit::toQColor(3118737));
    m_dv->setPalette(dateColour);
    m_dv->setGeometry(24, 142, 200, 20);

    auto *close =
        add<formkit::SpeedButton>(QStringLiteral("PalabraCancelar"), Kind::SpeedButton, panel1);
    close->setHint(QStringLiteral("Cancelar"));
    StyleSpeedButton(close, QStyle::SP_DialogCloseButton, QRect(aboutWidth - 34, 116, 26, 26));
    connect(close, &QToolButton::clicked, this, [this] { PalabraCancelarClick(); });

    // The credits in the interface language; the third leads to the maker's site.
    const struct
    {
        const char *key;
        const char *design;
    } credits[] = {
        {"CreditoTitulo", "Plexon: interactive web activities for the classroom"},
        {"CreditoAutores", "Design and development: the Plexon team"},
        {"CreditoWeb", "Plexon's web site"},
        {"CreditoLibre", "Free software for teachers and their pupils"},
    };
    int top = 170;
    int number = 1;
    // Names run from StaticText1 to StaticText4 and tops from 170 in steps of 24, so the fourth
    // line covers 242 to 262. The design text is set first, and the key is attached afterwards.
    for (const auto &credit : credits) {
        auto *text = add<formkit::StaticText>(
            QStringLiteral("StaticText") + QString::number(number++), Kind::StaticText, panel1);
        text->setText(QString::fromUtf8(credit.design));
        // Clear of the picture at the lower right.
        text->setGeometry(24, top, aboutWidth - 48, 20);
        const QString key = QString::fromLatin1(credit.key);
        if (key == QLatin1String("CreditoWeb")) {
            SetLinkKey(text, key, QStringLiteral("https://") + MakerHost);
        } else {
            SetTextKey(text, key);
        }
        top += 24;
    }
    // Must come last, because FormCreate writes to both labels without checking that they exist.
    FormCreate();
}

void TpresentaW::FormCreate()
{
    m_textVersion->setText(QStringLiteral("V.") + ProgramVersion);
    m_dv->setText(ProgramDate);
}

QString TpresentaW::versionText() const
{
    return m_textVersion->text();
}

QString TpresentaW::dateText() const
{
    return m_dv->text();
}

void TpresentaW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

int TpresentaW::showOver(const QWidget *mainWindow)
{
    // Centres on both axes: a main window at x 100 and 1000 wide puts this one at 100 + 500 - 254
    // = 346. Without a main window the move is skipped and the form is still shown.
    if (window() && mainWindow) {
        const QRect main = mainWindow->geometry();
        window()->move(main.x() + main.width() / 2 - aboutWidth / 2,
                       main.y() + main.height() / 2 - aboutHeight / 2);
    }
    return runModal();
}

} // namespace shell
