#pragma once
// A test installation with an order-the-words editor, a stand-in for the main
// window's part in saving and opening, and small media files.

#include "activities/ordering/ordenar/ordenar_dialog.h"
#include "activities/ordering/ordenar/ordenar_editor.h"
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
#include <functional>
#include <gtest/gtest.h>

namespace ordenartest {

// One grid row as the editor holds it.
struct Phrase
{
    QString text;
    QString picture = {}, mp3 = {}, ogg = {};
    QString question = {}, alt = {}, info = {};
};

class OrdenarFixture : public testsupport::EditorFixture
{
protected:
    OrdenarFixture() : EditorFixture(QStringLiteral("ORDENAR")) {}

    activities::TAOrdenaW &editor() { return editorAs<activities::TAOrdenaW>(); }
    formkit::StringGrid &grid() { return *editor().PanelFrases(); }

    void setPhrase(int row, const Phrase &p)
    {
        const QString cells[] = {p.text, p.picture, p.mp3, p.ogg, p.question, p.alt, p.info};
        for (int column = 0; column < activities::ordenar::GridColumns; ++column)
            grid().setCell(column, row, cells[column]);
    }
    // Runs the phrase dialog from a double click on row; act fills it, and
    // the dialog is accepted unless act returns false.
    void runDialog(int row, const std::function<bool(activities::TPonOrdenaFrasesW &)> &act)
    {
        testsupport::RunItemDialog(grid(), row, 0, act);
    }
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < activities::ordenar::GridColumns; ++column)
            cells << grid().cell(column, row);
        return cells;
    }
};

} // namespace ordenartest
