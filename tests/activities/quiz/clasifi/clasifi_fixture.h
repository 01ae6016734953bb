/*
 * Lets tests write and read the classification editor's two grids as whole rows. Group and Item
 * are plain values that setGroup and setItem spread over the columns, and groupCells and itemCells
 * return a row as a list that can be compared. The editor comes from the base fixture, and the
 * grids are looked up through it at each call, so no grid pointer is kept across a reopened
 * project.
 */
#pragma once
// A test installation with a classification editor, a stand-in for the main
// window's part in saving and opening, and small media files.

#include "activities/quiz/clasifi/clasifi_editor.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/editor_fixture.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace clasifitest {

namespace cl = activities::clasifi;

// The row number is not a member: setGroup derives it from the row. Members left out are empty, so
// an empty value clears a row.
struct Group
{
    QString name;
    QString picture = {}, mp3 = {}, ogg = {}, alt = {};
};

// The group is the grid row of a group written as text, "3" for row 3; an empty text means no
// group.
struct Item
{
    QString group;
    QString text = {};
    QString picture = {}, mp3 = {}, ogg = {}, error = {}, mp4 = {}, ogv = {}, alt = {}, info = {};
};

class ClasifiFixture : public testsupport::EditorFixture
{
protected:
    ClasifiFixture() : EditorFixture(QStringLiteral("CLASIFI")) {}

    activities::TAClasifiW &editor() { return editorAs<activities::TAClasifiW>(); }
    formkit::StringGrid &groups() { return *editor().panelCriterios(); }
    formkit::StringGrid &items() { return *editor().PanelPalabras(); }

    void setGroup(int row, const Group &g)
    {
        // The order must follow the grid's columns. All of them are written, so nothing of the
        // row's former content remains.
        const QString cells[] = {QString::number(row), g.name, g.picture, g.mp3, g.ogg, g.alt};
        for (int column = 0; column < cl::GroupColumns; ++column)
            groups().setCell(column, row, cells[column]);
    }
    void setItem(int row, const Item &i)
    {
        // Unlike a group row, an item row carries no number of its own: column 0 names its group.
        const QString cells[] = {i.group, i.text,  i.picture, i.mp3, i.ogg,
                                 i.error, i.mp4,   i.ogv,     i.alt, i.info};
        for (int column = 0; column < cl::ItemColumns; ++column)
            items().setCell(column, row, cells[column]);
    }
    QStringList groupCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < cl::GroupColumns; ++column)
            cells << groups().cell(column, row);
        return cells;
    }
    QStringList itemCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < cl::ItemColumns; ++column)
            cells << items().cell(column, row);
        return cells;
    }
};

} // namespace clasifitest
