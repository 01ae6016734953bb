/*
 * Lets the author mirror, turn and shrink a picture of the working folder without touching it
 * until acceptance. prepare must run first: it checks the picture, makes the "tmp_" copy that
 * carries the edits and fills the controls. Flip rewrites that copy, Label4Click tries a size on a
 * separate copy, and eAceptarClick copies the result over the picture. The dimension and weight
 * texts travel back through two globals, which start as the caller's own texts and change only
 * after a successful save.
 */
#include "image_edit_dialog.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "language.h"
#include "media.h"
#include "paths.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTransform>

namespace shell {

// Holds the dimension text, such as "800 X 600 px", not a path.
QString EditedImagePath;
// Holds the weight text, such as "2.50 MB".
QString EditedImageSize;

namespace {

constexpr int previewBox = 400;

// Reads a picture the way the author sees it elsewhere: with the camera's
// orientation applied, so that a flip acts on what the preview shows.
QImage readPicture(const QString &path)
{
    return LoadOrientedPicture(path);
}

// True when the file's metadata asks for a turn or a mirroring. prepare then writes upright pixels
// instead of copying the file as it is.
bool hasOrientation(const QString &path)
{
    QImageReader reader(path);
    return reader.transformation() != QImageIOHandler::TransformationNone;
}

// "Photo.JPG" gives "jpg"; a name without an extension gives an empty format.
QByteArray writeFormat(const QString &path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}

bool canWriteFormat(const QString &path)
{
    return CanWritePictureFormat(writeFormat(path));
}

// Saves in the format the file's extension names; the old file stays when
// writing fails.
void savePicture(const QImage &image, const QString &path)
{
    if (!canWriteFormat(path))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MImaxeFormato")), path));
    if (!SavePicture(image, path, writeFormat(path)))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroGravar")), path));
}

// Both paths are made canonical, so links and ".." cannot hide where the file really lies. A
// missing file has an empty canonical path and counts as outside.
bool insideWorkingFolder(const QString &path)
{
    const QString folder = QFileInfo(WorkFolder()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

// The dialog only ever overwrites a working copy, and only in a format it can
// write back under the same name.
void checkEditable(const QString &path)
{
    // Existence comes first: a missing file would also fail the folder test and be reported as
    // lying outside.
    if (!QFileInfo(path).isFile())
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroImaxe")), path));
    if (!insideWorkingFolder(path))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MImaxeFora")), path));
    if (!canWriteFormat(path))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MImaxeFormato")), path));
}

// Shows the wait cursor for the life of the object, so it is restored even when an operation
// throws. Qt stacks override cursors, and a copied object would take one off too many; hence no
// copying.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QLabel *addLabel(formkit::Form &form, const QString &name, const QString &caption,
                 const QRect &geometry)
{
    auto *label = form.add<QLabel>(name, formkit::Kind::Label, &form);
    label->setText(caption);
    label->setGeometry(geometry);
    return label;
}

QSpinBox *addSpin(formkit::Form &form, const QString &name, const QRect &geometry)
{
    auto *spin = form.add<QSpinBox>(name, formkit::Kind::SpinEdit, &form);
    // Only a starting range: prepare and Flip set the maximum to the picture's size. For a picture
    // under 10 pixels Qt lowers the minimum along with the maximum.
    spin->setRange(10, 5000);
    spin->setGeometry(geometry);
    return spin;
}

QLabel *addClickLabel(formkit::Form &form, const QString &name, const QString &symbol,
                      const QRect &geometry)
{
    QLabel *label = addLabel(form, name, symbol, geometry);
    QFont font = label->font();
    font.setPointSize(18);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; the form's eventFilter turns mouse releases on it into
    // clicks.
    label->installEventFilter(&form);
    return label;
}

} // namespace

// Measures the picture as shown, after orientation: a photo stored as 4000 by 3000 with a quarter
// turn reports 3000 by 4000. The size is that of the file in bytes, or -1 when there is no file.
ImageFileInfo ImageInfo(const QString &path)
{
    const QImage image = readPicture(path);
    ImageFileInfo info;
    info.width = image.width();
    info.height = image.height();
    const QFileInfo entry(path);
    info.size = entry.exists() ? entry.size() : -1;
    return info;
}

QString DimensionText(int width, int height)
{
    return QString::number(width) + QStringLiteral(" X ") + QString::number(height) +
           QStringLiteral(" px");
}

QString WeightText(qint64 bytes)
{
    return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
}

// Builds the controls and connects them, but loads no picture; prepare does that. The object names
// given here also serve as keys: the two buttons take their captions from the texts of the same
// name.
TEditaImaxeW::TEditaImaxeW(QWidget *owner)
    : ModalForm(QStringLiteral("EditaImaxeW"), owner)
{
    setFixedSize(461, 573);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    if (QDialog *frame = window()) {
        // A fixed border without title-bar buttons.
        frame->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        frame->setFixedSize(461, 573);
        frame->setObjectName(objectName());
    }

    m_image1 = add<formkit::ImageView>(QStringLiteral("Image1"), formkit::Kind::Image, this);
    m_image1->setGeometry(30, 8, previewBox, previewBox);
    m_image1->setAutoSize(true);
    m_nIma = addLabel(*this, QStringLiteral("N_Ima"), QString(), QRect(10, 414, 441, 18));
    m_nIma->setStyleSheet(QStringLiteral("color: gray"));
    m_detalles = addLabel(*this, QStringLiteral("Detalles"), QString(), QRect(10, 436, 220, 20));
    m_peso = addLabel(*this, QStringLiteral("peso"), QString(), QRect(240, 436, 210, 20));
    m_ancho01 = addSpin(*this, QStringLiteral("ancho01"), QRect(20, 470, 80, 28));
    m_alto01 = addSpin(*this, QStringLiteral("alto01"), QRect(126, 470, 80, 28));
    m_x01 = addLabel(*this, QStringLiteral("x01"), QStringLiteral("X"), QRect(105, 474, 18, 20));
    m_label1 = addClickLabel(*this, QStringLiteral("Label1"), QStringLiteral("↦"),
                             QRect(280, 466, 36, 36));
    m_label2 = addClickLabel(*this, QStringLiteral("Label2"), QStringLiteral("↥"),
                             QRect(324, 466, 36, 36));
    m_label3 = addClickLabel(*this, QStringLiteral("Label3"), QStringLiteral("⭮"),
                             QRect(368, 466, 36, 36));
    m_label4 = addClickLabel(*this, QStringLiteral("Label4"), QStringLiteral("?"),
                             QRect(214, 466, 36, 36));
    m_eAceptar = add<QPushButton>(QStringLiteral("eAceptar"), formkit::Kind::Button, this);
    m_eAceptar->setGeometry(321, 522, 120, 34);
    m_eAceptar->setDefault(true);
    m_palabraCancelar =
        add<QPushButton>(QStringLiteral("PalabraCancelar"), formkit::Kind::Button, this);
    m_palabraCancelar->setGeometry(20, 522, 120, 34);
    // The buttons' captions are their texts in the language files, as the
    // language layer sets them again on every change of language.
    m_eAceptar->setText(UiText(QStringLiteral("eAceptar")));
    m_palabraCancelar->setText(UiText(QStringLiteral("PalabraCancelar")));

    // The handlers report failure by throwing formkit::Error; guarded keeps the exception from
    // passing through Qt's event loop.
    connect(m_eAceptar, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { eAceptarClick(); }); });
    connect(m_palabraCancelar, &QPushButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraCancelarClick(); }); });
    // Made on demand: it comes up in the interface language of the moment.
    TranslateForm(*this);
}

// Derives the name of a helper file from N_Ima, which must therefore be filled first. For "a.png"
// the prefix "tmp_" gives "tmp_a.png" in the working folder; the extension stays, and with it the
// format for saving.
QString TEditaImaxeW::workingFile(const QString &prefix) const
{
    return WorkFolder() + PathSeparator + prefix + FileNamePart(m_nIma->text());
}

// Checks the picture before anything is written, then sets N_Ima, from which workingFile takes its
// names. Throws when the picture cannot be edited or copied, in which case the dialog is not to be
// shown.
void TEditaImaxeW::prepare(const QString &picturePath, const QString &dimensionText,
                           const QString &weightText)
{
    checkEditable(picturePath);
    m_nIma->setText(picturePath);
    QDir().mkpath(WorkFolder());
    const QString working = workingFile(QStringLiteral("tmp_"));
    const bool oriented = hasOrientation(picturePath);
    if (oriented) {
        // Keep the pixels upright as shown, so edits and sizes match the preview.
        savePicture(readPicture(picturePath), working);
    } else if (!CopyFileReplacing(picturePath, working)) {
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroCopia")), picturePath));
    }

    // The scaled preview is written to the working folder under the picture's bare name, so a
    // picture lying directly in that folder would be its own preview file. If no such file exists
    // yet, its canonical path is empty and the two differ.
    const QString preview = WorkFolder() + PathSeparator + FileNamePart(picturePath);
    const bool previewIsPicture =
        QFileInfo(picturePath).canonicalFilePath() == QFileInfo(preview).canonicalFilePath();
    if (oriented || previewIsPicture) {
        // A preview file would either lose the camera's orientation or, when
        // it is the picture itself, shrink the author's picture: keep it in memory.
        const QImage image = readPicture(working);
        // A picture of 300 by 200 is shown as it is; one of 401 by 20 is already scaled down.
        const bool fits = image.width() <= previewBox && image.height() <= previewBox;
        m_image1->setImage(
            fits ? image : ScalePicture(image, FitToBox(image.size(), previewBox, previewBox)));
    } else {
        const QString name = ScaleImageToTemp(picturePath, previewBox, previewBox);
        m_image1->setImage(readPicture(WorkFolder() + PathSeparator + name));
    }

    m_detalles->setText(dimensionText);
    m_peso->setText(weightText);
    // Measured on the working copy, whose pixels are already upright, so width and height match
    // the preview.
    const ImageFileInfo info = ImageInfo(working);
    // Maximum first, so that a picture above the design limit is taken whole.
    m_ancho01->setMaximum(info.width);
    m_alto01->setMaximum(info.height);
    // Value equal to maximum means "size unchanged"; Label4Click and eAceptarClick rely on this.
    m_ancho01->setValue(info.width);
    m_alto01->setValue(info.height);
    // Start as the caller's texts, so that cancelling hands them back unchanged.
    EditedImagePath = dimensionText;
    EditedImageSize = weightText;
}

int TEditaImaxeW::showModal()
{
    FormShow();
    return runModal();
}

void TEditaImaxeW::FormShow()
{
    const QString title = UiText(QStringLiteral("SImaV"));
    setWindowTitle(title);
    if (QDialog *frame = window())
        frame->setWindowTitle(title);
    // Edits count from here on; one made before showing would not be seen as a change at
    // acceptance.
    m_changed = false;
}

// The change is noted only after Flip has returned, so a failed flip does not count as an edit.
// The same holds for the two handlers below.
void TEditaImaxeW::Label1Click()
{
    Flip(QStringLiteral("H"));
    m_changed = true;
}

void TEditaImaxeW::Label2Click()
{
    Flip(QStringLiteral("V"));
    m_changed = true;
}

void TEditaImaxeW::Label3Click()
{
    Flip(QStringLiteral("R"));
    m_changed = true;
}

// Applies one operation to the "tmp_" copy and saves it there, so successive operations add up:
// "R" twice is a half turn. The author's picture is not touched.
void TEditaImaxeW::Flip(const QString &operation)
{
    const WaitCursor busy;
    const QString working = workingFile(QStringLiteral("tmp_"));
    QImage image = readPicture(working);
    if (operation == QLatin1String("H"))
        image = TurnedPicture(image, PictureTurn::MirrorLeftRight);
    else if (operation == QLatin1String("V"))
        image = TurnedPicture(image, PictureTurn::MirrorTopBottom);
    else if (operation == QLatin1String("R"))
        image = TurnedPicture(image, PictureTurn::QuarterClockwise);
    else
        FORMKIT_ASSERT(false, return );

    savePicture(image, working);
    // Scaling replaces the file it is given when that lies in the working folder. The preview is
    // therefore made from a second copy, and "tmp_" keeps its full size.
    const QString shown = workingFile(QStringLiteral("show_"));
    savePicture(image, shown);
    const QString preview = ScaleImageToTemp(shown, previewBox, previewBox);
    m_image1->setImage(readPicture(WorkFolder() + PathSeparator + preview));

    // A quarter turn swaps the sides: 800 by 600 becomes 600 by 800, and the limits must follow.
    // The fields return to full size, dropping a smaller size entered before; mirroring leaves it
    // in place.
    if (operation == QLatin1String("R")) {
        showPictureSize(working);
        const ImageFileInfo info = ImageInfo(working);
        // Maximum before value: with the old limit of 600 still set, a new 800 would be cut to
        // 600.
        m_ancho01->setMaximum(info.width);
        m_ancho01->setValue(info.width);
        m_alto01->setMaximum(info.height);
        m_alto01->setValue(info.height);
    }
}

// Shows what the entered size would give without applying it: a "size_" copy is scaled and
// measured, and "tmp_" stays whole for further edits or another trial.
void TEditaImaxeW::Label4Click()
{
    if (m_ancho01->value() == m_ancho01->maximum() && m_alto01->value() == m_alto01->maximum())
        return;
    const QString trial = workingFile(QStringLiteral("size_"));
    if (!CopyFileReplacing(workingFile(QStringLiteral("tmp_")), trial))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroCopia")),
                                             workingFile(QStringLiteral("tmp_"))));
    ScaleImageToTemp(trial, m_ancho01->value(), m_alto01->value());
    // Read back from the scaled file, so the labels show the size and weight really obtained, not
    // the numbers entered.
    showPictureSize(trial);
}

// Saves the edits over the author's picture. The order matters: shrink, measure, copy, and only
// then publish the new texts, mark the activity and delete the helper files. When the copy fails,
// the exception leaves the dialog open with "tmp_" still there.
void TEditaImaxeW::eAceptarClick()
{
    const bool shrink =
        m_ancho01->value() != m_ancho01->maximum() || m_alto01->value() != m_alto01->maximum();
    // Nothing was edited: the picture is not rewritten, and the result texts stay those prepare
    // was given.
    if (!m_changed && !shrink) {
        closeForm(QDialog::Accepted);
        return;
    }

    const QString target = m_nIma->text();
    // Checked again here: an opener may have filled N_Ima itself.
    checkEditable(target);
    const QString working = workingFile(QStringLiteral("tmp_"));
    // Shrinks "tmp_" in place, so the measuring and the copy below both take the final picture.
    if (shrink)
        ScaleImageToTemp(working, m_ancho01->value(), m_alto01->value());
    const ImageFileInfo info = ImageInfo(working);
    if (!CopyFileReplacing(working, target))
        throw formkit::Error(MessageWithPath(UiText(QStringLiteral("MErroGravar")), target));
    // The opener learns the new size only once its picture really is the new one.
    EditedImagePath = DimensionText(info.width, info.height);
    EditedImageSize = WeightText(info.size);
    // The picture changed under the name it had.
    MarkProjectUnsaved();
    removeWorkingFiles();
    closeForm(QDialog::Accepted);
}

// The picture was never written to and the result texts still hold the caller's values, so
// dropping the helper files is all that cancelling needs.
void TEditaImaxeW::PalabraCancelarClick()
{
    removeWorkingFiles();
    closeForm(QDialog::Rejected);
}

void TEditaImaxeW::closeRequested()
{
    // Escape or the window manager: the same as the cancel button.
    formkit::guarded([this] { PalabraCancelarClick(); });
}

// Acts as the click handler of the four symbol labels, on release of the left button. The event
// type is tested before the cast, which is valid only for mouse events. Handled releases stop
// here; everything else goes on to ModalForm.
bool TEditaImaxeW::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == m_label1)
            formkit::guarded([this] { Label1Click(); });
        else if (watched == m_label2)
            formkit::guarded([this] { Label2Click(); });
        else if (watched == m_label3)
            formkit::guarded([this] { Label3Click(); });
        else if (watched == m_label4)
            formkit::guarded([this] { Label4Click(); });
        else
            return ModalForm::eventFilter(watched, event);
        return true;
    }
    return ModalForm::eventFilter(watched, event);
}

// Helper files that were never made are no problem: QFile::remove merely returns false for them.
void TEditaImaxeW::removeWorkingFiles() const
{
    for (const char *prefix : {"size_", "tmp_", "show_"})
        QFile::remove(workingFile(QString::fromLatin1(prefix)));
}

void TEditaImaxeW::showPictureSize(const QString &path)
{
    const ImageFileInfo info = ImageInfo(path);
    m_detalles->setText(DimensionText(info.width, info.height));
    m_peso->setText(WeightText(info.size));
}

// The two texts are both input and result. With an empty path or a failed prepare they stay as
// they were and no dialog appears. Otherwise both are copied back whatever way the dialog closed,
// since after cancelling the globals still hold the texts passed in.
void RunImageEditDialog(const QString &picturePath, QString &dimensionText, QString &weightText,
                        QWidget *owner)
{
    if (picturePath.isEmpty())
        return;
    TEditaImaxeW dialog(owner);
    if (!formkit::guarded([&] { dialog.prepare(picturePath, dimensionText, weightText); }))
        return;
    dialog.showModal();
    dimensionText = EditedImagePath;
    weightText = EditedImageSize;
}

} // namespace shell
