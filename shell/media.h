#pragma once

// Routines every editor calls for its media and its progress display:
// picking a sound, video or picture into the working folder, copying a
// picture shrunk to fit a box, the progress bar of a generation, opening the
// browser, and two small picture routines (PNG size, two-tone recolouring).

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QLineEdit;

namespace formkit {
class Form;
}

namespace shell {

// ProgramFolder + "Temp" + "/" + "tmpFiM": where picked media are copied.
QString PickedMediaFolder();

// Copies source into the picked media folder under its sanitised file name
// and returns the copy's path. A file of that name that holds other bytes is
// never replaced: the copy gets the first free name with "-1", "-2", ...
// before its extension ("audio-1.mp3"); a file with the same bytes is reused.
// Throws formkit::Error when the copy cannot be made.
QString CopyToPickedMedia(const QString &source);
// The same into folder (made when missing), and the one routine every picker
// copies through. A name given is used in place of the source's own (it is
// sanitised likewise: a prefix that keeps one field's files apart); taken
// refuses a free name that something else holds (a project archive's names),
// so the next number is tried.
QString CopyToFolderUnder(const QString &source, const QString &folder, const QString &name = {},
                          const std::function<bool(const QString &name)> &taken = {});

// Runs the main window's file dialog of that name and copies the chosen file
// (the dialog's main file) into the picked media folder: the edit's text
// becomes the copy's path and its hint the chosen file's own name. A failed
// copy is reported and leaves the edit as it was. Chosen or not, the activity
// counts as modified. True when the edit received a file.
bool PickMediaFile(const QString &dialogName, QLineEdit *edit);
// Kind "mp3" (AbreMp3) or "ogg" (AbreOgg); any other kind opens no dialog.
bool PickSoundFile(const QString &kind, QLineEdit *edit);
// Kind "mp4" (AbreMp4) or "ogv" (AbreOggVideo); any other kind opens no dialog.
bool PickVideoFile(const QString &kind, QLineEdit *edit);

// Reads a picture in any format the image library knows, whatever its size
// (large photographs included), as TrueColourPicture gives it. Throws
// formkit::Error when it cannot be read.
QImage LoadPicture(const QString &path);
// The same shrunk with ScalePicture to fit maxWidth x maxHeight (FitToBox),
// never enlarged: what an editor shows of a picture.
QImage LoadFittedPicture(const QString &path, int maxWidth, int maxHeight);

// The size a picture file shows at (turned as its orientation says), from its
// header where the format gives one; invalid when it cannot be read.
QSize PictureFileSize(const QString &path);
// Reads the picture at size, turned as its orientation says (a JPEG decoded
// straight at about that size, so a large photograph shows at once), through
// ScalePicture. Throws formkit::Error when it cannot be read.
QImage LoadPictureAt(const QString &path, QSize size);

// The picture as the author sees it elsewhere, in its own format: the camera's orientation
// applied (so that a turn acts on what a preview shows), large photographs included. Throws
// formkit::Error when it cannot be read.
QImage LoadOrientedPicture(const QString &path);
// A picture of the program's own of a known format (a PNG icon, a BMP background), read
// without asking every image plugin; null when it cannot be read.
QImage ReadPictureOfFormat(const QString &path, const char *format);
// A picture of the program's own, relativePath under its folder ("Imaxes/fondo.bmp", the
// background its dialogs are tiled with); null when it cannot be read.
QImage ProgramPicture(const QString &relativePath);
// The picture as it is stored, when it has at most maxPixels pixels; null when larger or when
// it cannot be read.
QImage LoadPictureUpTo(const QString &path, qint64 maxPixels);
// The picture mirrored left to right or top to bottom, or turned a quarter clockwise.
enum class PictureTurn { MirrorLeftRight, MirrorTopBottom, QuarterClockwise };
QImage TurnedPicture(const QImage &picture, PictureTurn turn);

// The picture in 8-bit true colour: Format_ARGB32 when it has transparency,
// Format_RGB32 otherwise; a picture in either (or premultiplied) as it is.
// Palette, grey, 16-bit and other formats are converted colour for colour.
QImage TrueColourPicture(const QImage &picture);
// The one way a picture changes its size: TrueColourPicture first, so that no
// palette or one-bit picture is dithered or re-quantised on the way back to
// its format, then a smooth scaling to size.
QImage ScalePicture(const QImage &picture, QSize size);
// Whether SavePicture writes format itself ("png", "jpg", ...).
bool CanWritePictureFormat(const QByteArray &format);
// The one way a picture is written: in TrueColourPicture's form, in format
// (the path's suffix when empty; PNG when the image library writes no such
// format), at quality (the library's own when -1; PNG compressed fast); a JPEG
// gets white where the picture was see-through. A file at path is replaced
// only once the new one is whole. Not synced to disk: callers write into Temp
// or into a folder that is put in place whole. False when it cannot be written.
bool SavePicture(const QImage &picture, const QString &path, const QByteArray &format = {},
                 int quality = -1);

// The size a picture of size picture is shrunk to for a box: the largest
// width not above maxWidth whose proportional height (rounded down) is not
// above maxHeight; never below 1 x 1.
QSize FitToBox(QSize picture, int maxWidth, int maxHeight);

// Copies the picture into ProgramFolder + "Temp" under its own file name,
// shrunk with FitToBox when it does not fit maxWidth x maxHeight (a picture
// that fits is copied byte for byte, and left alone when it already is that
// file), and returns the copy's file name. The empty path gives the empty
// name. JPEG copies get a white background where the picture was transparent.
// A format the image library cannot write (GIF) is written as PNG under the
// name + ".png" ("anim.gif" gives "anim.gif.png"). Throws formkit::Error when
// the picture cannot be read or the copy cannot be written.
QString ScaleImageToTemp(const QString &path, int maxWidth, int maxHeight);

// The copy of the picture at source fitted to maxWidth x maxHeight (as
// FitPicturesInto fits it) that an editor or a writer keeps in the working
// folder to come back to: a preview, a thumbnail, a working picture. Its name
// is made of a digest of the source's bytes, the box and the source's own
// name, so the copy of a source rewritten in place, or of another file of its
// name, is never taken for the new one's, while the same picture in the same
// box is fitted once. Returns the copy's path; the empty path gives the empty
// path. Throws formkit::Error as FitPicturesInto.
QString WorkingPictureCopy(const QString &source, int maxWidth, int maxHeight);
// The sub-folder of the working folder that holds those copies ("fitted"),
// which nothing else writes.
QString WorkingCopiesFolderName();
// The folder of the working folder an archive is put together in before it is packed, named
// after the archive (no "/" at the end): no picture's copy, rebuilt at each export.
QString ArchiveStagingFolder(const QString &archiveName);

// Cuts the rectangle from (left, top) to (right, bottom) out of picture, at
// its size, and saves it as a JPEG of quality 75 under fileName in
// ProgramFolder + "Temp"; returns fileName. Parts of the rectangle outside
// the picture come out white. Throws formkit::Error when the rectangle is
// empty or the file cannot be written (a missing JPEG writer included).
QString SaveImagePiece(const QImage &picture, int left, int top, int right, int bottom,
                       const QString &fileName);

// One picture for FitPicturesInto: source copied to target (a full path),
// shrunk to fit maxWidth x maxHeight.
struct PictureFit
{
    QString source;
    QString target;
    int maxWidth = 0;
    int maxHeight = 0;
};

// Writes each picture to its target as ScaleImageToTemp writes its copy,
// except that the target keeps its name whatever the format: a picture that
// fits is copied byte for byte (and left alone when it already is the
// target), a larger one is written shrunk with FitToBox in the format its
// target's name gives, PNG when the image library cannot write that format.
// The pictures are read and shrunk on all cores; when two have one target,
// the later one in the list is the one written. Targets are plain writes, not
// synced to disk: callers write into a folder that is put in place whole, or
// into Temp. Throws formkit::Error for the first picture in the list that
// failed, once all are done.
void FitPicturesInto(const QList<PictureFit> &pictures);

// Copies a file over to, replacing it only once the whole copy is written.
// False (to untouched) on failure.
bool CopyFileReplacing(const QString &from, const QString &to);

// The progress display of an editor form: the shape "Progreso" gets width n
// (0 to 200), the label "labelProgreso" the text n div 2 followed by "%".
// Then the screen is brought up to date, at most once a frame (16 ms) for one
// bar: a call sooner after the last paint only sets the values, which the
// next paint or the event loop after the generation shows. Input events wait
// until the generation is over, so no click can reach a half-written activity.
void ShowProgress(formkit::Form &form, int n);

// Hands a web address ("http://...", "https://...", "file://...") or the path
// of a local page to the desktop's browser. When no browser starts, an error
// message names the page, so a preview or a publication never ends silently;
// false then.
bool OpenInBrowser(const QString &addressOrPath);

// Width and height of a PNG picture (the lower 16 bits of its header's
// values). A file that is no PNG leaves both unchanged. Throws formkit::Error
// when the file cannot be opened.
void PngSize(const QString &path, quint16 &width, quint16 &height);

// The picture with every pixel whose red, green and blue are all below 80
// set to dark and every one whose channels are all above 170 set to light
// (colours as red + green*256 + blue*65536); transparency is kept. Throws
// formkit::Error when the picture cannot be read.
QImage RecolourTwoTone(const QString &path, int light, int dark);

} // namespace shell
