#pragma once
// What the word search's page writers share: the editor's values read the
// way every writer needs them, and the compiled-in fixed texts.

#include <QList>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::sopa::page {

inline const QString Marker = QStringLiteral("<!--PlexonSopa-->");
inline const QString WoffPrefix = QStringLiteral("[woff]_");

// A row of the word grid that holds a word; rows without one play no part.
struct WordRow
{
    int row = 0; // 1-based row of the grid, the number in the word's "audio" id
    QString word;
    QString definition;
    QString mp3;
    QString ogg;
    QString picture;
    QString alt;
};
QList<WordRow> WordsInGrid(const formkit::Form &form);

// The path of a compiled-in fixed text of the word search.
QString Asset(const QString &name);

// A script string literal in double quotes.
QString Quoted(const QString &text);
QString BoolText(bool value);
// A spin edit's value (0 when the form has no such field).
int NumberOf(const formkit::Form &form, const QString &name);
// "#RRGGBB" of a colour button / of a shape's outline.
QString ButtonColor(const formkit::Form &form, const QString &name);
QString PenColor(const formkit::Form &form, const QString &name);

// The statement frame's page font, letter size and text as HTML.
QString StatementFont(const formkit::Form &form);
QString StatementSize(const formkit::Form &form);
QString StatementHtml(const formkit::Form &form);
bool HasStatementSound(const formkit::Form &form);

bool IsWebFont(const QString &font);
// The web font's folder name ("[woff]_Name" gives "Name").
QString WebFontName(const QString &font);
// The CSS family of a font field: its web family or the text itself.
QString FontFamily(const QString &font, const QString &webFamily);
// "4" with rounded corners chosen, "0" with straight ones.
QString CornerRadius(const formkit::Form &form);

// Where the page finds a media file: page + "_resources/media/" + its name,
// with the characters that would end or redirect an address escaped.
QString MediaPath(const QString &pageName, const QString &file);

// The points as a whole number, or false.
bool ParseWholeNumber(const QString &text, int *value);

} // namespace activities::sopa::page
