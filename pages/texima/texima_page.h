#pragma once

// The book's published files: one page file per page with its inline tags
// expanded, one script per page, one stylesheet for all, and the names under
// which the generator copies the media the pages show.

#include "texima_book.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
class StringGrid;
}

namespace pages::texima {

// The published file names of the pictures (in "imaNormal") and of the
// background, one map for the copies and for the tags: two different files
// of one name get two names ("a.png", "a-1.png").
class BookMedia
{
public:
    explicit BookMedia(const formkit::Form &editor);
    QString pictureName(const QString &path) const { return m_pictures.value(path); }
    QString backgroundName() const { return m_background; }
    QStringList pictureSources() const { return m_order; }

private:
    QHash<QString, QString> m_pictures;
    QStringList m_order;
    QString m_background;
};

// The page's "plexonBody" text: its rich text as HTML with the tags of the
// eight kinds expanded, in the order image, sound, video, link, embed,
// folder, columns, tooltip. stem: the book's file stem (the resource prefix
// is stem + "_resources/"). Throws formkit::Error ("Formato de archivo no
// soportado.") for a picture that is no JPEG or PNG.
QString ExpandPageTags(const formkit::Form &editor, const BookMedia &media, const QString &html,
                       int page, const QString &stem);

// The lines of page n's file stem + n + ".htm".
QStringList PageHtmlLines(const formkit::Form &editor, const BookMedia &media, const QString &stem, int page);
// The lines of "plexonTexIma.css"; fontFolder: the installation's web-font store.
QStringList StylesheetLines(const formkit::Form &editor, const BookMedia &media);
// The lines of page n's "plexonTexIma" + n + ".js".
QStringList PageScriptLines(const formkit::Form &editor, const QString &stem, int page);

// The rows of DBMenu of page for button j, in table order.
QList<int> MenuRows(const formkit::Form &editor, int page, int j);
// The highest button number the page writes.
inline constexpr int MenuButtons = 30;

// The editor's grid of that name.
const formkit::StringGrid &gridOf(const formkit::Form &editor, const char *name);

} // namespace pages::texima
