#include "clue_dialog.h"

#include "crossword_grid.h"
#include "encrucillados_editor.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/media.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace activities {

namespace {

// Clue entry columns.
enum Column {
    X1 = 0,
    Y1 = 1,
    X2 = 2,
    Y2 = 3,
    WordText = 4,
    Picture = 5,
    Width = 6,
    Height = 7,
    Mp3 = 8,
    Ogg = 9,
    Clue = 10,
    AltText = 11
};

} // namespace

TDefinicionsW::TDefinicionsW(TAEncrucilladosW &editor, QWidget *owner)
    : shell::ModalForm(QStringLiteral("DefinicionsW"), owner)
    , m_editor(editor)
{
    using formkit::Kind;
    setFixedSize(604, 230);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);

    auto *panel = add<QFrame>(QStringLiteral("Panel1"), this);
    panel->setGeometry(0, 20, 604, 210);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    panel->setPalette(grey);
    panel->setFocusPolicy(Qt::StrongFocus);

    auto *strip = add<formkit::ImageView>(QStringLiteral("Image1"), this);
    strip->setGeometry(0, 0, 604, 20);
    strip->setCursor(Qt::SizeAllCursor);
    strip->setImage(shell::BannerPicture(604, 20));
    strip->installEventFilter(this);
    m_dragStrip = strip;

    auto button = [&](const QString &name, const QString &glyph, QRect geometry,
                      void (TDefinicionsW::*handler)()) {
        auto *b = add<formkit::SpeedButton>(name, panel);
        b->setText(glyph);
        b->setGeometry(geometry);
        connect(b, &QAbstractButton::clicked, this,
                [this, handler] { formkit::guarded([this, handler] { (this->*handler)(); }); });
        return b;
    };

    button(QStringLiteral("SpeedButton2"), QStringLiteral("◀"), {8, 6, 24, 22},
           &TDefinicionsW::SpeedButton2Click);
    gHori = add<QLabel>(QStringLiteral("gHori"), panel);
    gHori->setGeometry(40, 8, 120, 18);
    PalHori = add<QLabel>(QStringLiteral("PalHori"), panel);
    PalHori->setGeometry(165, 8, 250, 18);
    QFont bold = PalHori->font();
    bold.setBold(true);
    PalHori->setFont(bold);
    CooHori = add<QLabel>(QStringLiteral("CooHori"), panel);
    CooHori->setGeometry(420, 8, 140, 18);
    CooHori->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    button(QStringLiteral("SpeedButton3"), QStringLiteral("▶"), {572, 6, 24, 22},
           &TDefinicionsW::SpeedButton3Click);
    auto *line = add<QFrame>(QStringLiteral("Shape14"), Kind::Shape, panel);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(8, 32, 588, 2);

    add<QLabel>(QStringLiteral("definicions"), panel)->setGeometry(8, 42, 100, 20);
    definicion = add<QLineEdit>(QStringLiteral("definicion"), panel);
    definicion->setGeometry(110, 40, 480, 22);

    imaxe = add<QLineEdit>(QStringLiteral("imaxe"), panel);
    imaxe->setReadOnly(true);
    imaxe->setGeometry(8, 72, 250, 22);
    button(QStringLiteral("SpeedButton1"), QStringLiteral("…"), {262, 72, 24, 22},
           &TDefinicionsW::SpeedButton1Click);
    button(QStringLiteral("PalabraBorrar"), QStringLiteral("✕"), {288, 72, 24, 22},
           &TDefinicionsW::PalabraBorrarClick);
    anchoImaxe = add<QSpinBox>(QStringLiteral("anchoImaxe"), panel);
    anchoImaxe->setRange(10, 600);
    anchoImaxe->setValue(150);
    anchoImaxe->setGeometry(320, 72, 60, 22);
    auto *times = add<QLabel>(QStringLiteral("Label1"), panel);
    times->setText(QStringLiteral("X"));
    times->setGeometry(384, 74, 12, 18);
    altoImaxe = add<QSpinBox>(QStringLiteral("altoImaxe"), panel);
    altoImaxe->setRange(10, 600);
    altoImaxe->setValue(150);
    altoImaxe->setGeometry(398, 72, 60, 22);

    auto *altLabel = add<QLabel>(QStringLiteral("PaquetePe1"), panel);
    altLabel->setText(QStringLiteral("Alt"));
    altLabel->setGeometry(8, 104, 30, 18);
    Alttxt1 = add<QPlainTextEdit>(QStringLiteral("Alttxt1"), panel);
    Alttxt1->setGeometry(40, 102, 550, 40);

    auto *mp3Label = add<QLabel>(QStringLiteral("Label24"), panel);
    mp3Label->setText(QStringLiteral("mp3"));
    mp3Label->setGeometry(8, 152, 30, 18);
    mp3 = add<QLineEdit>(QStringLiteral("mp3"), panel);
    mp3->setReadOnly(true);
    mp3->setGeometry(40, 150, 190, 22);
    button(QStringLiteral("ImaxenVEscolle7"), QStringLiteral("…"), {232, 150, 24, 22},
           &TDefinicionsW::ImaxenVEscolle7Click);
    button(QStringLiteral("SpeedButton17"), QStringLiteral("✕"), {258, 150, 24, 22},
           &TDefinicionsW::SpeedButton17Click);
    auto *oggLabel = add<QLabel>(QStringLiteral("Label25"), panel);
    oggLabel->setText(QStringLiteral("ogg"));
    oggLabel->setGeometry(300, 152, 30, 18);
    ogg = add<QLineEdit>(QStringLiteral("ogg"), panel);
    ogg->setReadOnly(true);
    ogg->setGeometry(332, 150, 200, 22);
    button(QStringLiteral("ImaxenVEscolle6"), QStringLiteral("…"), {536, 150, 24, 22},
           &TDefinicionsW::ImaxenVEscolle6Click);
    button(QStringLiteral("SpeedButton18"), QStringLiteral("✕"), {562, 150, 24, 22},
           &TDefinicionsW::SpeedButton18Click);

    auto *cancel = add<QPushButton>(QStringLiteral("PalabraCancelar"), panel);
    cancel->setGeometry(8, 180, 100, 24);
    connect(cancel, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraCancelarClick(); }); });
    auto *accept = add<QPushButton>(QStringLiteral("PalabraAceptar"), panel);
    accept->setGeometry(496, 180, 100, 24);
    connect(accept, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraAceptarClick(); }); });

    // The interface texts of the dialog's components.
    for (const formkit::Component &component : components()) {
        const QString text = shell::UiText(component.name);
        if (text.isEmpty())
            continue;
        if (auto *label = component.as<QLabel>())
            label->setText(text);
        else if (auto *push = component.as<QPushButton>())
            push->setText(text);
        else if (auto *speed = component.as<formkit::SpeedButton>())
            speed->setHint(text);
    }
}

formkit::StringGrid &TDefinicionsW::encru() const
{
    return *m_editor.find<formkit::StringGrid>(QStringLiteral("Encru"));
}

formkit::StringGrid &TDefinicionsW::pasoEncru() const
{
    return *m_editor.find<formkit::StringGrid>(QStringLiteral("pasoEncru"));
}

QStringList TDefinicionsW::wordSpan(int row) const
{
    QStringList span;
    for (int c = X1; c <= Y2; ++c)
        span << pasoEncru().cell(c, row);
    return span;
}

void TDefinicionsW::LoadWord()
{
    const formkit::StringGrid &entries = encru();
    const QStringList span = wordSpan(WordIndex);
    PalHori->setText(pasoEncru().cell(WordText, WordIndex));
    CooHori->setText(encrucillados::SpanText(span));
    imaxe->clear();
    mp3->clear();
    ogg->clear();
    definicion->clear();
    for (int row = 0; row < entries.rowCount(); ++row) {
        if (QStringList{entries.cell(X1, row), entries.cell(Y1, row), entries.cell(X2, row),
                        entries.cell(Y2, row)} != span)
            continue;
        if (!entries.cell(Width, row).isEmpty()) {
            anchoImaxe->setValue(entries.cell(Width, row).toInt());
            altoImaxe->setValue(entries.cell(Height, row).toInt());
        }
        imaxe->setText(entries.cell(Picture, row));
        mp3->setText(entries.cell(Mp3, row));
        ogg->setText(entries.cell(Ogg, row));
        definicion->setText(entries.cell(Clue, row));
        Alttxt1->setPlainText(entries.cell(AltText, row));
    }
}

bool TDefinicionsW::StoreWord()
{
    formkit::StringGrid &entries = encru();
    const QStringList span = wordSpan(WordIndex);
    auto fill = [&](int row) {
        entries.setCell(WordText, row, PalHori->text());
        entries.setCell(Picture, row, imaxe->text());
        entries.setCell(Width, row, QString::number(anchoImaxe->value()));
        entries.setCell(Height, row, QString::number(altoImaxe->value()));
        entries.setCell(Mp3, row, mp3->text());
        entries.setCell(Ogg, row, ogg->text());
        entries.setCell(Clue, row, definicion->text());
        entries.setCell(AltText, row, shell::RemoveLineBreaks(Alttxt1->toPlainText()));
    };
    bool matched = false;
    int lastUsed = -1;
    for (int row = 0; row < entries.rowCount(); ++row) {
        if (!entries.cell(X1, row).isEmpty())
            lastUsed = row;
        if (QStringList{entries.cell(X1, row), entries.cell(Y1, row), entries.cell(X2, row),
                        entries.cell(Y2, row)} != span)
            continue;
        matched = true;
        fill(row);
    }
    if (matched)
        return true;
    const int row = lastUsed + 1;
    if (row >= entries.rowCount()) {
        // Every row of the clue list is taken: say so instead of losing the clue.
        formkit::dialogs().warning(shell::UiText(QStringLiteral("EncruMaxPistas")));
        return false;
    }
    for (int c = X1; c <= Y2; ++c)
        entries.setCell(c, row, span[c]);
    fill(row);
    return true;
}

void TDefinicionsW::PalabraAceptarClick()
{
    shell::ProjectSaved = 0;
    if (!StoreWord())
        return;
    auto *areaWidth = m_editor.find<QSpinBox>(QStringLiteral("anchoDef"));
    if (areaWidth) {
        const formkit::StringGrid &entries = encru();
        int widest = areaWidth->minimum();
        for (int row = 0; row < entries.rowCount(); ++row) {
            if (!entries.cell(X1, row).isEmpty() && !entries.cell(Picture, row).isEmpty())
                widest = std::max(widest, entries.cell(Width, row).toInt());
        }
        if (areaWidth->value() < widest)
            areaWidth->setValue(widest);
        areaWidth->setMinimum(widest);
    }
    closeForm(QDialog::Accepted);
}

void TDefinicionsW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TDefinicionsW::SpeedButton2Click()
{
    if (WordIndex <= 0)
        return;
    if (!StoreWord())
        return;
    --WordIndex;
    LoadWord();
}

void TDefinicionsW::SpeedButton3Click()
{
    if (WordIndex >= pasoEncru().rowCount() - 2 || pasoEncru().cell(X1, WordIndex + 1).isEmpty())
        return;
    if (!StoreWord())
        return;
    ++WordIndex;
    LoadWord();
}

void TDefinicionsW::SpeedButton1Click()
{
    shell::PickMediaFile(QStringLiteral("AbreJpgPng"), imaxe);
}

void TDefinicionsW::PalabraBorrarClick()
{
    imaxe->clear();
}

void TDefinicionsW::ImaxenVEscolle7Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), mp3);
}

void TDefinicionsW::ImaxenVEscolle6Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), ogg);
}

void TDefinicionsW::SpeedButton17Click()
{
    mp3->clear();
}

void TDefinicionsW::SpeedButton18Click()
{
    ogg->clear();
}

bool TDefinicionsW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dragStrip && window()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_dragging = true;
            m_dragX = mouse->position().toPoint().x();
            return true;
        case QEvent::MouseMove:
            if (m_dragging) {
                const QPoint at = mouse->position().toPoint();
                QWidget *frame = window();
                const QSize limit =
                    shell::PrincipalW ? shell::PrincipalW->size() : QSize(100000, 100000);
                int top = frame->y();
                int left = frame->x();
                if (top + at.y() < limit.height() - 20)
                    top += at.y();
                if (left + at.x() - m_dragX < limit.width() - 20)
                    left += at.x() - m_dragX;
                frame->move(left, top);
            }
            return true;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return true;
        default:
            break;
        }
    }
    return shell::ModalForm::eventFilter(watched, event);
}

} // namespace activities
