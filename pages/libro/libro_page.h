#pragma once
// The flip book's published folder: the page, its script "plexonBooklet.js"
// and its stylesheet "plexonBooklet.css", the libraries and every picture,
// sound and video the pages use.

#include "shell/publish_mode.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace pages::libro {

// The names the book's files take in its folders "ima" and "media": each
// file keeps its file name unless another file (or the same picture shrunk
// to another box) already took it, and then gets "-2", "-3"... before its
// extension. The copies and the page's references read the same table.
class BookMedia
{
public:
    explicit BookMedia(const formkit::Form &form);
    // Picture k of the page in row r; empty when it has none.
    QString picture(int row, int k) const;
    QString pageBackground(int row) const;
    // A sound or video file of the page.
    QString media(const QString &path) const;
    // The book's own pictures by field name.
    QString bookPicture(const char *field) const;

    struct Copy
    {
        QString source;
        QString name;
        int width = 0; // 0: copied as it is
        int height = 0;
    };
    const QList<Copy> &pictureCopies() const { return m_pictures; }
    const QList<Copy> &mediaCopies() const { return m_media; }

private:
    QString addPicture(const QString &source, int width, int height);
    QString addMedia(const QString &source);
    QHash<QString, QString> m_byKey;
    QHash<QString, QString> m_taken; // lower-case name -> key
    QList<Copy> m_pictures;
    QList<Copy> m_media;
};

// The page text's markers of its embedded fragment, pictures, sounds and
// video replaced by their HTML; the media named as media gives them.
QString PageBodyHtml(const formkit::Form &form, const QString &text, int row,
                     const BookMedia &media);
// The link markers replaced by anchors.
QString PageLinksHtml(const formkit::Form &form, const QString &text, int row);

// Whether the page has its bottom bar (go-to-page box, read-aloud button or
// contents menu).
bool HasBottomBar(const formkit::Form &form);

// The seven font settings (title, statement, text, headers, page numbers,
// cover title, cover foot) and their @font-face rules.
QStringList FontSettings(const formkit::Form &form);
QStringList FontFaceLines(const formkit::Form &form);

QStringList ScriptLines(const formkit::Form &form);
QStringList StylesheetLines(const formkit::Form &form);
QStringList PageLines(const formkit::Form &form, const BookMedia &media);

// Builds the whole folder (ending in "/") for the page pageName.
void WriteBook(const formkit::Form &form, const QString &folder, const QString &pageName);

// The generation: "index.htm" in "aLibro" + time stamp for a preview, the
// page name's folder for every other mode.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace pages::libro
