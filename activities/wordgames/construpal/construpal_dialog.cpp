#include "construpal_dialog.h"

#include "activities/common/activity_controls.h"
#include "construpal_editor.h"
#include "formkit/guard.h"
#include "formkit/upper_case.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace activities {

using formkit::Kind;

TPonConstruPalW::TPonConstruPalW(TAConstruPalW &editor)
    : shell::ModalForm(QStringLiteral("PonConstruPalW"), editor.window())
    , m_editor(editor)
{
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    // The design size at least; longer captions of some languages widen it.
    setMinimumSize(522, 263);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = add<QFrame>(QStringLiteral("Panel1"), this);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    panel->setPalette(grey);
    outer->addWidget(panel);
    auto *grid = new QGridLayout(panel);

    auto *back = add<formkit::SpeedButton>(QStringLiteral("SpeedButton2"), panel);
    back->setText(QStringLiteral("◀"));
    shell::SetHintKey(back, QStringLiteral("PalabraAnterior"));
    m_handle = add<formkit::ImageView>(QStringLiteral("Image2"), Kind::Image, panel);
    MakeDialogBanner(m_handle);
    m_handle->installEventFilter(this);
    auto *forward = add<formkit::SpeedButton>(QStringLiteral("SpeedButton3"), panel);
    forward->setText(QStringLiteral("▶"));
    shell::SetHintKey(forward, QStringLiteral("PalabraSeguinte"));
    grid->addWidget(back, 0, 0);
    grid->addWidget(m_handle, 0, 1, 1, 3);
    grid->addWidget(forward, 0, 4);

    auto row = [&](int at, const QString &labelName, const QString &caption, QWidget *field) {
        auto *label = add<QLabel>(labelName, panel);
        label->setText(caption);
        grid->addWidget(label, at, 0);
        grid->addWidget(field, at, 1, 1, 2);
    };
    m_word = add<QLineEdit>(QStringLiteral("Edit1"), panel);
    m_word->setMaxLength(50);
    formkit::KeepUpperCase(m_word);
    row(1, QStringLiteral("Label1"), QString(), m_word);
    m_question = add<QLineEdit>(QStringLiteral("Frase1"), panel);
    m_question->setMaxLength(300);
    row(2, QStringLiteral("Label4"), QString(), m_question);

    // A media field with its pick and empty buttons; the buttons' hints are
    // keyed by what they do, as their names serve other controls elsewhere.
    auto mediaRow = [&](int at, const QString &labelName, const QString &caption,
                        const QString &field, const QString &pickName, const QString &clearName,
                        const char *pickHint, const char *clearHint) {
        auto *edit = add<QLineEdit>(field, panel);
        edit->setReadOnly(true);
        row(at, labelName, caption, edit);
        auto *pick = add<formkit::SpeedButton>(pickName, panel);
        pick->setText(QStringLiteral("…"));
        shell::SetHintKey(pick, QString::fromLatin1(pickHint));
        auto *clear = add<formkit::SpeedButton>(clearName, panel);
        clear->setText(QStringLiteral("✖"));
        shell::SetHintKey(clear, QString::fromLatin1(clearHint));
        grid->addWidget(pick, at, 3);
        grid->addWidget(clear, at, 4);
        return std::pair{edit, std::pair{pick, clear}};
    };
    auto [picture, pictureButtons] =
        mediaRow(3, QStringLiteral("Label2"), QString(), QStringLiteral("g1"),
                 QStringLiteral("Alter1Escolle"), QStringLiteral("bDQuitaIma1"), "Alter1Escolle",
                 "PalabraBorrar4");
    auto [mp3, mp3Buttons] = mediaRow(4, QStringLiteral("Label24"), QStringLiteral("mp3"),
                                      QStringLiteral("s1"), QStringLiteral("ImaxenVEscolle"),
                                      QStringLiteral("bDQuitaIma20"), "EscollerMP3", "QuitarSon");
    auto [ogg, oggButtons] = mediaRow(5, QStringLiteral("Label25"), QStringLiteral("ogg"),
                                      QStringLiteral("o1"), QStringLiteral("PonOgg1"),
                                      QStringLiteral("QuitaOgg1"), "EscollerOgg", "QuitarSon");
    m_picture = picture;
    m_mp3 = mp3;
    m_ogg = ogg;

    m_alt = add<QPlainTextEdit>(QStringLiteral("TxtAlt1"), panel);
    m_alt->setFixedHeight(48);
    row(6, QStringLiteral("Label6"), QStringLiteral("Alt"), m_alt);
    // The media labels' names serve other captions elsewhere; their texts
    // say what the fields hold, in words a teacher knows.
    const std::pair<const char *, const char *> mediaCaptions[] = {
        {"Label24", "mp3"}, {"Label25", "ogg"}, {"Label6", "TextoAlt"}};
    for (const auto &[label, key] : mediaCaptions)
        shell::SetTextKey(find<QLabel>(QString::fromLatin1(label)), QString::fromLatin1(key));

    auto *cancel = add<formkit::SpeedButton>(QStringLiteral("PalabraCancelar"), panel);
    cancel->setText(QStringLiteral("✖"));
    auto *accept = add<formkit::SpeedButton>(QStringLiteral("PalabraAceptar"), panel);
    accept->setText(QStringLiteral("✔"));
    grid->addWidget(cancel, 7, 0);
    grid->addWidget(accept, 7, 4);

    auto bind = [this](QAbstractButton *button, void (TPonConstruPalW::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { formkit::guarded([this, handler] { (this->*handler)(); }); });
    };
    bind(back, &TPonConstruPalW::SpeedButton2Click);
    bind(forward, &TPonConstruPalW::SpeedButton3Click);
    bind(accept, &TPonConstruPalW::PalabraAceptarClick);
    bind(cancel, &TPonConstruPalW::PalabraCancelarClick);
    bind(pictureButtons.first, &TPonConstruPalW::Alter1EscolleClick);
    bind(pictureButtons.second, &TPonConstruPalW::bDQuitaIma1Click);
    bind(mp3Buttons.first, &TPonConstruPalW::ImaxenVEscolleClick);
    bind(mp3Buttons.second, &TPonConstruPalW::bDQuitaIma20Click);
    bind(oggButtons.first, &TPonConstruPalW::PonOgg1Click);
    bind(oggButtons.second, &TPonConstruPalW::QuitaOgg1Click);

    shell::TranslateForms();
}

void TPonConstruPalW::setCaptions(const QString &word, const QString &picture,
                                const QString &question)
{
    find<QLabel>(QStringLiteral("Label1"))->setText(word);
    find<QLabel>(QStringLiteral("Label2"))->setText(picture);
    find<QLabel>(QStringLiteral("Label4"))->setText(question);
}

void TPonConstruPalW::loadRow(int row)
{
    const formkit::StringGrid &words = *m_editor.PanelPalabras();
    m_word->setText(words.cell(construpal::ColWord, row));
    m_picture->setText(words.cell(construpal::ColPicture, row));
    m_mp3->setText(words.cell(construpal::ColMp3, row));
    m_ogg->setText(words.cell(construpal::ColOgg, row));
    m_question->setText(words.cell(construpal::ColDefinition, row));
    m_alt->setPlainText(words.cell(construpal::ColAlt, row));
}

bool TPonConstruPalW::filled() const
{
    // A definition or a description alone is no word.
    for (const QLineEdit *field : {m_word, m_picture, m_mp3, m_ogg})
        if (!field->text().trimmed().isEmpty())
            return true;
    return false;
}

void TPonConstruPalW::storeRow(int row)
{
    // Every letter in capitals, as the page compares the tiles' letters with it.
    m_word->setText(formkit::UpperCase(m_word->text()).trimmed());
    // An unreadable picture stops here, before the row is written.
    if (!m_picture->text().isEmpty())
        shell::ScaleImageToTemp(m_picture->text(), 150, 100);
    formkit::StringGrid &words = *m_editor.PanelPalabras();
    words.setCell(construpal::ColWord, row, m_word->text());
    words.setCell(construpal::ColPicture, row, m_picture->text());
    words.setCell(construpal::ColMp3, row, m_mp3->text());
    words.setCell(construpal::ColOgg, row, m_ogg->text());
    words.setCell(construpal::ColDefinition, row, m_question->text());
    words.setCell(construpal::ColAlt, row, shell::RemoveLineBreaks(m_alt->toPlainText()).trimmed());
    shell::ProjectSaved = 0;
}

void TPonConstruPalW::PalabraAceptarClick()
{
    if (filled())
        storeRow(m_editor.selectedRow());
    closeForm(QDialog::Accepted);
}

void TPonConstruPalW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TPonConstruPalW::SpeedButton2Click()
{
    const int row = m_editor.selectedRow();
    storeRow(row);
    if (row > 1) {
        m_editor.selectRow(row - 1);
        loadRow(row - 1);
    }
}

void TPonConstruPalW::SpeedButton3Click()
{
    if (!filled())
        return;
    const int row = m_editor.selectedRow();
    storeRow(row);
    if (row < construpal::LastWordRow) {
        m_editor.selectRow(row + 1);
        loadRow(row + 1);
    }
}

void TPonConstruPalW::pick(const QString &dialogName, const QString &prefix)
{
    if (!shell::RunMainFileDialog(dialogName))
        return;
    const formkit::FileDialog &dialog = shell::MainFileDialog(dialogName);
    CopyFilesToSlots(1, dialog.files.isEmpty() ? QStringList{dialog.fileName} : dialog.files,
                     prefix);
}

void TPonConstruPalW::Alter1EscolleClick()
{
    pick(QStringLiteral("AbreJPGpngMulti"), QStringLiteral("g"));
}

void TPonConstruPalW::ImaxenVEscolleClick()
{
    pick(QStringLiteral("AbreMp3Multi"), QStringLiteral("s"));
}

void TPonConstruPalW::PonOgg1Click()
{
    pick(QStringLiteral("AbreOggMulti"), QStringLiteral("o"));
}

void TPonConstruPalW::bDQuitaIma1Click()
{
    m_picture->clear();
}

void TPonConstruPalW::bDQuitaIma20Click()
{
    m_mp3->clear();
}

void TPonConstruPalW::QuitaOgg1Click()
{
    m_ogg->clear();
}

void TPonConstruPalW::CopyFilesToSlots(int firstNumber, const QStringList &files,
                                       const QString &prefix)
{
    int next = 0;
    for (int number = firstNumber; number <= 10 && next < files.size(); ++number) {
        auto *field = find<QLineEdit>(prefix + QString::number(number));
        if (!field)
            continue;
        // Sounds are copied like pictures, so that the project and the page
        // hold every file the word refers to; a copy never replaces another
        // file of the same name (see CopyToPickedMedia).
        field->setText(shell::CopyToPickedMedia(files[next]));
        ++next;
    }
}

bool TPonConstruPalW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_handle)
        return shell::ModalForm::eventFilter(watched, event);
    QWidget *frame = window() ? static_cast<QWidget *>(window()) : static_cast<QWidget *>(this);
    const QWidget *main = m_editor.window();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragX = static_cast<QMouseEvent *>(event)->position().toPoint().x();
        m_dragging = true;
        return true;
    case QEvent::MouseMove:
        if (m_dragging) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            QPoint position = frame->pos();
            if (position.y() + at.y() < main->height() - 20)
                position.ry() += at.y();
            if (position.x() + at.x() - m_dragX < main->width() - 20)
                position.rx() += at.x() - m_dragX;
            frame->move(position);
        }
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        return shell::ModalForm::eventFilter(watched, event);
    }
}

} // namespace activities
