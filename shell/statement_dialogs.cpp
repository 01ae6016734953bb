/*
 * Builds three small OK/Cancel forms, for a hyperlink, a picture and a text box, on shared helpers
 * for captions, number boxes and buttons. The values live in the input widgets themselves: load()
 * fills them and the getters read whatever they hold at that moment. Cancel restores nothing, so a
 * caller has to look at the dialog's result before using the getters. The picture form also keeps
 * the decoded image, which changes together with the path shown.
 */
#include "statement_dialogs.h"

#include "formkit/services.h"
#include "language.h"
#include "media.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {

// The interface text of key, or the English text while no language file has it.
QString textOf(const char *key, const char *english)
{
    const QString text = UiText(QString::fromLatin1(key));
    return text.isEmpty() ? QString::fromUtf8(english) : text;
}

// The box starts at 0 and has no parent; the layout it is added to hands it to the dialog.
// QSpinBox pulls a value outside the range to the nearest end, so callers of setValue need no
// check of their own.
QSpinBox *pixelBox(int maximum)
{
    auto *box = new QSpinBox;
    box->setRange(0, maximum);
    return box;
}

// Both buttons only close the dialog with their result; no input is checked on the way. The caller
// must add the returned box to a layout of the dialog, which then owns it.
QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(textOf("KMemoOk", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(textOf("KMemoCancel", "Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

constexpr int MaxPixels = 10000;

} // namespace

HyperlinkDialog::HyperlinkDialog(QWidget *parent)
    : QDialog(parent)
    , m_text(new QLineEdit)
    , m_url(new QLineEdit)
{
    setObjectName(QStringLiteral("HyperlinkDialog"));
    setWindowTitle(textOf("KMemoLinkTitle", "Hyperlink"));
    auto *form = new QFormLayout;
    form->addRow(textOf("KMemoLinkText", "Text:"), m_text);
    form->addRow(textOf("KMemoLinkUrl", "Address (URL):"), m_url);
    m_url->setMinimumWidth(320);
    // Installing this layout on the dialog and adding the form to it makes the dialog the parent
    // of the fields, which were created without one.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

void HyperlinkDialog::load(const QString &text, const QString &url)
{
    m_text->setText(text);
    m_url->setText(url);
}

QString HyperlinkDialog::text() const
{
    return m_text->text();
}

// Blanks around a pasted address are dropped here, while text() returns its field exactly as
// typed.
QString HyperlinkDialog::url() const
{
    return m_url->text().trimmed();
}

ImageBlockDialog::ImageBlockDialog(QWidget *parent)
    : QDialog(parent)
    , m_file(new QLineEdit)
    , m_browse(new QToolButton)
    , m_width(pixelBox(MaxPixels))
    , m_height(pixelBox(MaxPixels))
{
    setObjectName(QStringLiteral("ImageBlockDialog"));
    setWindowTitle(textOf("KMemoImageTitle", "Image"));
    // Read-only, so the path changes only in load() and setFileName(), which keep it matched with
    // m_picture.
    m_file->setReadOnly(true);
    m_file->setMinimumWidth(320);
    m_browse->setText(QStringLiteral("..."));
    connect(m_browse, &QToolButton::clicked, this, &ImageBlockDialog::browse);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file);
    fileRow->addWidget(m_browse);
    auto *form = new QFormLayout;
    form->addRow(textOf("KMemoImageFile", "Picture file:"), fileRow);
    form->addRow(textOf("KMemoWidth", "Width (pixels):"), m_width);
    form->addRow(textOf("KMemoHeight", "Height (pixels):"), m_height);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

// Forgets the picture of an earlier use, so an empty fileName() afterwards means that none has
// been chosen since and only the size may have changed.
void ImageBlockDialog::load(int width, int height)
{
    m_file->clear();
    m_picture = QImage();
    setImageSize(width, height);
}

// The picture is decoded before any member changes, so a failure reports the error and leaves the
// previous path, picture and size in place. On success the size boxes take the picture's own size,
// replacing what was typed.
bool ImageBlockDialog::setFileName(const QString &path)
{
    const QImage picture = LoadPictureUpTo(path, 100LL * 1000 * 1000);
    if (picture.isNull()) {
        formkit::dialogs().error(textOf("KMemoImageError", "The picture cannot be read:") +
                                 QLatin1Char(' ') + path);
        return false;
    }
    m_picture = picture;
    m_file->setText(path);
    setImageSize(picture.width(), picture.height());
    return true;
}

QString ImageBlockDialog::fileName() const
{
    return m_file->text();
}

int ImageBlockDialog::imageWidth() const
{
    return m_width->value();
}

int ImageBlockDialog::imageHeight() const
{
    return m_height->value();
}

// Each side is limited separately, so the proportions can change: 12000 by 3000 becomes 10000 by
// 3000. m_picture is not scaled.
void ImageBlockDialog::setImageSize(int width, int height)
{
    m_width->setValue(std::clamp(width, 0, MaxPixels));
    m_height->setValue(std::clamp(height, 0, MaxPixels));
}

void ImageBlockDialog::browse()
{
    formkit::FileDialog dialog;
    dialog.name = QStringLiteral("KMemoImage");
    dialog.mode = formkit::FileDialog::Mode::Open;
    dialog.title = windowTitle();
    dialog.filter = windowTitle() + QStringLiteral(" (*.png *.jpg *.jpeg *.gif *.bmp)");
    // A cancelled file dialog changes nothing. The result of setFileName() can be ignored because
    // it has already shown any error.
    if (formkit::dialogs().runFileDialog(dialog))
        setFileName(dialog.fileName);
}

TextBoxDialog::TextBoxDialog(QWidget *parent)
    : QDialog(parent)
    , m_width(pixelBox(MaxPixels))
    , m_height(pixelBox(MaxPixels))
    , m_padding(pixelBox(500))
    , m_margin(pixelBox(500))
    , m_border(pixelBox(100))
{
    setObjectName(QStringLiteral("TextBoxDialog"));
    setWindowTitle(textOf("KMemoBoxTitle", "Text box"));
    auto *form = new QFormLayout;
    form->addRow(textOf("KMemoWidth", "Width (pixels):"), m_width);
    form->addRow(textOf("KMemoHeight", "Height (pixels):"), m_height);
    form->addRow(textOf("KMemoPadding", "Inner padding (pixels):"), m_padding);
    form->addRow(textOf("KMemoMargin", "Outer margin (pixels):"), m_margin);
    form->addRow(textOf("KMemoBorder", "Border width (pixels):"), m_border);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

// The boxes limit what they are given: a padding of 600 is stored as 500, and geometry() then
// returns 500.
void TextBoxDialog::load(const formkit::TextBoxGeometry &geometry)
{
    m_width->setValue(geometry.width);
    m_height->setValue(geometry.height);
    m_padding->setValue(geometry.padding);
    m_margin->setValue(geometry.margin);
    m_border->setValue(geometry.border);
}

formkit::TextBoxGeometry TextBoxDialog::geometry() const
{
    // The values are matched by position and are all ints, so a changed field order in
    // TextBoxGeometry would mix them up without a compile error.
    return {m_width->value(), m_height->value(), m_padding->value(), m_margin->value(),
            m_border->value()};
}

} // namespace shell
