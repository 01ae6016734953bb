#pragma once

// The program keeps its own copies of the author's files in its working
// folder, under folders of its choosing ("…/Temp/tmpFiM/heart.jpg"). Such a
// path is what a field or a grid's cell stores, but the teacher knows the
// file by its own name: fields and cells that hold one show that name, and
// what they store stays the path.

#include <QString>
#include <functional>

class QLineEdit;

namespace formkit {

// Where the working folder is (asked each time: the program folder is set
// at start-up).
void SetWorkingFolderLookup(std::function<QString()> folder);

// The file's own name when text is a path inside the working folder (or the
// name ShowWorkingFileAs gave that file); text otherwise.
QString ShownPath(const QString &text);

// The file at path, inside the working folder, is shown as name wherever it is
// shown: the name the author knows it by, where the program's copy is called
// otherwise (opening a project gives some files a prefix of their field).
void ShowWorkingFileAs(const QString &path, const QString &name);

// edit shows a path inside the working folder by its file's name whenever
// the author is not typing in it (it is read-only or has no focus).
void ShowWorkingPathsByName(QLineEdit *edit);

} // namespace formkit
