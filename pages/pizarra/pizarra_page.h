#pragma once
// The whiteboard's published folder: the page, its script "plexonPizarra.js"
// and stylesheet "plexonPizarra.css" in the page's "_resources" folder, the
// libraries in "plexonFiles" and the copies of every picture, video and sound.

#include "shell/publish_mode.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace pages::pizarra {

enum class BarSide { Bottom, Top, Left, Right };
BarSide BarSideOf(const formkit::Form &form);
// How deep the new-text panel is on a bottom or top bar: three lines of the
// text panel's size, or more when the add button and the field beside it need it.
int NewTextPanelDepth(const formkit::Form &form);

// The names the board's files take in its media folders, one table read by
// the copies and by the page: every name is sanitised and carries the row it
// comes from, so that two files of one name never meet.
class BoardMedia
{
public:
    explicit BoardMedia(const formkit::Form &form);
    struct Copy
    {
        QString source;
        QString name; // in its folder
        int width = 0; // 0: copied as it is
        int height = 0;
    };
    // Row j of the pictures grid ("original" and "thumbs"); an empty name when
    // the row has no picture.
    QString picture(int row) const;
    QString thumbnail(int row) const;
    QString video(int row) const; // in "vid"
    QString sound(int row) const;
    QString background() const; // in "media", "back_" + name
    QString statementMp3() const;
    QString statementOgg() const;

    QList<Copy> originals;
    QList<Copy> thumbnails;
    QList<Copy> media;      // "vid"
    QList<Copy> mediaFiles; // "media": the background and the statement sounds

private:
    QStringList m_pictures, m_thumbnails, m_videos, m_sounds;
    QString m_background, m_mp3, m_ogg;
};

// The type of a video's or sound's <source> by its file's extension.
QString MediaType(const QString &file, bool video);

QStringList PageHtmlLines(const formkit::Form &form, const QString &pageName, const BoardMedia &media);
QStringList PageCssLines(const formkit::Form &form, const BoardMedia &media);
QStringList PageScriptLines(const formkit::Form &form);

// Writes folder + name + ".htm" (folder ending in "/").
void WritePageHtml(const formkit::Form &form, const QString &folder, const QString &name);
void WritePageCss(const formkit::Form &form, const QString &cssFolder);
void WritePageScript(const formkit::Form &form, const QString &jsFolder);

// Builds the whole folder (ending in "/") for the page pageName.
void WriteBoard(const formkit::Form &form, const QString &folder, const QString &pageName);
// "inPizarra" + time stamp for a preview, the page name's folder otherwise.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// Whether the editor's check box of that name is checked.
bool on(const formkit::Form &form, const char *box);

} // namespace pages::pizarra
