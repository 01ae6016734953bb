#include "aforcado_word_dialog.h"

#include "activities/common/activity_controls.h"
#include "aforcado_editor.h"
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

TPonAforcadoW::TPonAforcadoW(TAAforcadoW &editor)
    : shell::ModalForm(QStringLiteral("PonAforcadoW"), editor.window())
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

    auto bind = [this](QAbstractButton *button, void (TPonAforcadoW::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { formkit::guarded([this, handler] { (this->*handler)(); }); });
    };
    bind(back, &TPonAforcadoW::SpeedButton2Click);
    bind(forward, &TPonAforcadoW::SpeedButton3Click);
    bind(accept, &TPonAforcadoW::PalabraAceptarClick);
    bind(cancel, &TPonAforcadoW::PalabraCancelarClick);
    bind(pictureButtons.first, &TPonAforcadoW::Alter1EscolleClick);
    bind(pictureButtons.second, &TPonAforcadoW::bDQuitaIma1Click);
    bind(mp3Buttons.first, &TPonAforcadoW::ImaxenVEscolleClick);
    bind(mp3Buttons.second, &TPonAforcadoW::bDQuitaIma20Click);
    bind(oggButtons.first, &TPonAforcadoW::PonOgg1Click);
    bind(oggButtons.second, &TPonAforcadoW::QuitaOgg1Click);

    shell::TranslateForms();
}

void TPonAforcadoW::setCaptions(const QString &word, const QString &picture,
                                const QString &question)
{
    find<QLabel>(QStringLiteral("Label1"))->setText(word);
    find<QLabel>(QStringLiteral("Label2"))->setText(picture);
    find<QLabel>(QStringLiteral("Label4"))->setText(question);
}

void TPonAforcadoW::loadRow(int row)
{
    const formkit::StringGrid &words = *m_editor.PanelPalabras();
    m_word->setText(words.cell(aforcado::ColWord, row));
    m_picture->setText(words.cell(aforcado::ColPicture, row));
    m_mp3->setText(words.cell(aforcado::ColMp3, row));
    m_ogg->setText(words.cell(aforcado::ColOgg, row));
    m_question->setText(words.cell(aforcado::ColQuestion, row));
    m_alt->setPlainText(m_editor.PanelAlter()->cell(0, row));
}

void TPonAforcadoW::storeRow(int row, Lines lines)
{
    formkit::StringGrid &words = *m_editor.PanelPalabras();
    words.setCell(aforcado::ColWord, row, m_word->text());
    words.setCell(aforcado::ColPicture, row, m_picture->text());
    words.setCell(aforcado::ColMp3, row, m_mp3->text());
    words.setCell(aforcado::ColOgg, row, m_ogg->text());
    words.setCell(aforcado::ColQuestion, row, m_question->text());
    QString alt = m_alt->toPlainText();
    if (lines == Lines::ToBlanks) {
        // A CR left by pasted text is a line break too and must not reach the page.
        alt.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        alt.replace(QLatin1Char('\n'), QLatin1Char(' '));
        alt.replace(QLatin1Char('\r'), QLatin1Char(' '));
        alt = alt.trimmed();
    } else {
        alt = shell::RemoveLineBreaks(alt);
    }
    m_editor.PanelAlter()->setCell(0, row, alt);
    shell::ProjectSaved = 0;
}

void TPonAforcadoW::PalabraAceptarClick()
{
    if (!m_word->text().trimmed().isEmpty())
        storeRow(m_editor.selectedRow(), Lines::ToBlanks);
    shell::ProjectSaved = 0;
    closeForm(QDialog::Accepted);
}

void TPonAforcadoW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TPonAforcadoW::SpeedButton2Click()
{
    const int row = m_editor.selectedRow();
    storeRow(row, Lines::Removed);
    if (row > 1) {
        m_editor.selectRow(row - 1);
        loadRow(row - 1);
    }
}

void TPonAforcadoW::SpeedButton3Click()
{
    if (m_word->text().trimmed().isEmpty())
        return;
    const int row = m_editor.selectedRow();
    storeRow(row, Lines::ToBlanks);
    if (row < aforcado::LastWordRow) {
        m_editor.selectRow(row + 1);
        loadRow(row + 1);
    }
}

void TPonAforcadoW::pick(const QString &dialogName, const QString &prefix)
{
    if (!shell::RunMainFileDialog(dialogName))
        return;
    const formkit::FileDialog &dialog = shell::MainFileDialog(dialogName);
    CopyPickedFiles(prefix, 1,
                    dialog.files.isEmpty() ? QStringList{dialog.fileName} : dialog.files);
}

void TPonAforcadoW::Alter1EscolleClick()
{
    pick(QStringLiteral("AbreJPGpngMulti"), QStringLiteral("g"));
}

void TPonAforcadoW::ImaxenVEscolleClick()
{
    pick(QStringLiteral("AbreMp3Multi"), QStringLiteral("s"));
}

void TPonAforcadoW::PonOgg1Click()
{
    pick(QStringLiteral("AbreOggMulti"), QStringLiteral("o"));
}

void TPonAforcadoW::bDQuitaIma1Click()
{
    m_picture->clear();
}

void TPonAforcadoW::bDQuitaIma20Click()
{
    m_mp3->clear();
}

void TPonAforcadoW::QuitaOgg1Click()
{
    m_ogg->clear();
}

void TPonAforcadoW::CopyPickedFiles(const QString &prefix, int firstNumber,
                                    const QStringList &files)
{
    int next = 0;
    for (int number = firstNumber; number <= 10 && next < files.size(); ++number) {
        auto *field = find<QLineEdit>(prefix + QString::number(number));
        if (!field)
            continue;
        // A copy never replaces another file of the same name (see CopyToPickedMedia).
        field->setText(shell::CopyToPickedMedia(files[next]));
        ++next;
    }
}

bool TPonAforcadoW::eventFilter(QObject *watched, QEvent *event)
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
