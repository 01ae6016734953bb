#pragma once
// Publishing a picture puzzle: the pieces cut from the working copy, the
// whole picture and the empty cell, the type's part of the shared generation
// flow and its four page writers.

#include "pagekit/publish.h"
#include "shell/publish_mode.h"

#include <QString>
#include <QStringList>
#include <array>

namespace formkit {
class Form;
}

namespace activities::puzle {

// The addresses of the pieces by row and column (from 0), filled by the page
// writer while it writes the cells and read by the settings writer of the
// same generation; "0" where the grid has no cell.
using PieceTable = std::array<std::array<QString, 9>, 9>;
const PieceTable &PuzzlePieceFiles();

// A piece's file name in the media folder: the Base64 of "piece" + column +
// "_" + row (both from 1), then ".jpg".
QString PieceMediaName(int column, int row);

// The type's differences from the other activity types, for pagekit::GeneratePages.
pagekit::PageType PageType(const formkit::Form &form);

// Publishes the editor's puzzle in mode. A puzzle without a picture, or whose
// pieces would be 0 pixels wide or high, is refused before anything is
// written; the sliding kind is made square, at least 3 x 3, first. True when
// published.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

// The writers' lines; each writer writes into context.folder.
QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::puzle
