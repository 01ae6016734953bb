#pragma once

// The image edit dialog: the author mirrors, rotates and shrinks the picture
// of one item. The opener names a working copy of the picture (a file under
// ProgramFolder + "Temp"); the dialog edits "tmp_" + its name in the working
// folder and, on acceptance, copies the result over the opener's file. The
// opener reads the new dimension and weight texts from EditedImagePath and
// EditedImageSize.
//
// Only pictures inside the working folder are ever overwritten, and only in
// formats the image library can write (GIF cannot be written, so a GIF is
// refused with a message instead of being silently re-encoded).

#include "modal_form.h"

#include <QString>

class QLabel;
class QPushButton;
class QSpinBox;

namespace formkit {
class ImageView;
}

namespace shell {

// The dimension text of the picture after the dialog ("640 X 480 px"); the
// opener presets it, an accepted change sets it.
extern QString EditedImagePath;
// The weight text of the picture after the dialog ("1.50 MB"); likewise.
extern QString EditedImageSize;

struct ImageFileInfo
{
    int width = 0;
    int height = 0;
    qint64 size = -1; // bytes; -1 when the file's entry cannot be found
};

// Pixel size and file size of a picture. Throws formkit::Error when the file
// cannot be read as a picture.
ImageFileInfo ImageInfo(const QString &path);
// "640 X 480 px".
QString DimensionText(int width, int height);
// The size in MB with two decimals and "." whatever the locale: "1.50 MB".
QString WeightText(qint64 bytes);

class TEditaImaxeW : public ModalForm
{
    Q_OBJECT
public:
    explicit TEditaImaxeW(QWidget *owner = nullptr);

    // What every opener does before showing the dialog: the working copy
    // "tmp_" + name, the path in N_Ima, the preview, the opener's texts in the
    // labels and the globals, and the spin boxes set to the picture's size.
    // Throws formkit::Error (nothing changed in the opener's file) when the
    // picture cannot be read, lies outside the working folder or is in a
    // format that cannot be written back.
    void prepare(const QString &picturePath, const QString &dimensionText,
                 const QString &weightText);

    // Runs FormShow, then the dialog modally; its result code.
    int showModal();

    // Handlers, callable without a running dialog. They throw formkit::Error
    // on failure; the controls run them through formkit::guarded.
    void FormShow();
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void eAceptarClick();
    void PalabraCancelarClick();
    // "H" mirrors left to right, "V" top to bottom, "R" rotates 90 degrees
    // clockwise; the working picture and the preview are rewritten.
    void Flip(const QString &operation);

    // A flip or rotation happened since the dialog was shown.
    bool changed() const { return m_changed; }
    // Working files: ProgramFolder + "Temp/" + prefix + the picture's name.
    QString workingFile(const QString &prefix) const;

    void closeRequested() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void removeWorkingFiles() const;
    void showPictureSize(const QString &path);

    formkit::ImageView *m_image1;
    QLabel *m_nIma;
    QLabel *m_detalles;
    QLabel *m_peso;
    QSpinBox *m_ancho01;
    QSpinBox *m_alto01;
    QLabel *m_x01;
    QLabel *m_label1;
    QLabel *m_label2;
    QLabel *m_label3;
    QLabel *m_label4;
    QPushButton *m_eAceptar;
    QPushButton *m_palabraCancelar;
    bool m_changed = false;
};

// What an entry dialog's image button does: runs the image edit dialog on the
// picture at picturePath (nothing when it is empty) with the opener's own
// dimension and weight texts, which it updates from EditedImagePath and
// EditedImageSize afterwards, and marks the activity modified. A picture the
// dialog cannot edit is reported and the texts stay.
void RunImageEditDialog(const QString &picturePath, QString &dimensionText, QString &weightText,
                        QWidget *owner = nullptr);

} // namespace shell
