#pragma once
// What the word search's page writers share: the editor's values read the
// way every writer needs them, and the compiled-in fixed texts.

#include "pagekit/page_frame.h"
#include "activities/wordgames/common/word_game_pages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::sopa::page {

inline const QString Marker = QStringLiteral("<!--PlexonSopa-->");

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

using wordgames::BoolText;
using pagekit::ButtonColor;
using wordgames::CornerRadius;
using pagekit::FontFamily;
using pagekit::HasStatementSound;
using pagekit::IsWebFont;
using pagekit::MediaAddress;
using pagekit::PenColor;
using pagekit::Quoted;
using pagekit::StatementFont;
using pagekit::StatementHtml;
using pagekit::StatementSize;

// A spin edit's value (0 when the form has no such field).
int NumberOf(const formkit::Form &form, const QString &name);

// The points as a whole number, or false.
bool ParseWholeNumber(const QString &text, int *value);

} // namespace activities::sopa::page
