#pragma once
// An album editor in a test installation, with helpers for its two grids and
// its item dialog.

#include "activities/picture/album/album_dialog.h"
#include "activities/picture/album/album_editor.h"
#include "formkit/widgets.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <functional>

namespace album = activities::album;

namespace albumtest {

class AlbumFixture : public testsupport::EditorFixture
{
protected:
    AlbumFixture()
        : EditorFixture("ALBUM")
    {}

    activities::TAAlbumW &editor() { return *qobject_cast<activities::TAAlbumW *>(m_editor); }
    formkit::StringGrid &items() { return *editor().PanelPalabras(); }
    formkit::StringGrid &more() { return *editor().Alternativas(); }

    // Row's item: name, picture, the five answers and the description.
    void setItem(int row, const QString &name, const QString &picturePath,
                 const QStringList &answers = {}, const QString &description = {})
    {
        items().setCell(album::ColName, row, name);
        items().setCell(album::ColPicture, row, picturePath);
        for (int k = 0; k < album::AlternativeCount; ++k)
            more().setCell(k, row, answers.value(k));
        more().setCell(album::ColDescription, row, description);
    }
    void clearItems()
    {
        for (int row = 1; row <= album::LastRow; ++row)
            setItem(row, {}, {});
    }
    // Every cell of a row of both grids, joined by "|".
    QString rowText(int row)
    {
        QStringList cells{items().cell(0, row), items().cell(1, row)};
        for (int column = 0; column <= album::ColDescription; ++column)
            cells << more().cell(column, row);
        return cells.join('|');
    }
    // The names of rows 1-12 joined, empty rows left out.
    QString names()
    {
        QStringList found;
        for (int row = 1; row <= album::LastRow; ++row)
            if (!items().cell(album::ColName, row).isEmpty())
                found << items().cell(album::ColName, row);
        return found.join(',');
    }

    // Runs the item dialog from a double click on row; act works it and
    // says how it ends: true accepts, false cancels.
    void runDialog(int row, const std::function<bool(activities::TponAAlbumW &)> &act)
    {
        testsupport::RunItemDialog(items(), row, album::ColName, act);
    }
    static void type(activities::TponAAlbumW &dialog, const char *field, const QString &value)
    {
        dialog.find<QLineEdit>(QString::fromLatin1(field))->setText(value);
    }
    static QString field(activities::TponAAlbumW &dialog, const char *name)
    {
        return dialog.find<QLineEdit>(QString::fromLatin1(name))->text();
    }
};

} // namespace albumtest
