#pragma once
// A test installation with a relate editor, a stand-in for the main window's
// part in saving and opening, and small media files.

#include "activities/relating/relacionar/relacionar_editor.h"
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

namespace reltype {

namespace rel = activities::relacionar;

// One pair as the three grids hold it.
struct Pair
{
    QString leftText, leftPicture = {}, rightText = {}, rightPicture = {};
    QString leftMp3 = {}, leftOgg = {}, rightMp3 = {}, rightOgg = {};
    QString leftAlt = {}, rightAlt = {};
};

class RelFixture : public testsupport::EditorFixture
{
protected:
    RelFixture() : EditorFixture(QStringLiteral("RELACIONAR")) {}

    activities::TARFrasesW &editor() { return editorAs<activities::TARFrasesW>(); }

    void setPair(int row, const Pair &p)
    {
        auto &pairs = *editor().PanelFrases1();
        auto &sounds = *editor().PanelFrases2();
        auto &alts = *editor().PanelAlt();
        pairs.setCell(rel::ColLeftText, row, p.leftText);
        pairs.setCell(rel::ColLeftPicture, row, p.leftPicture);
        pairs.setCell(rel::ColRightText, row, p.rightText);
        pairs.setCell(rel::ColRightPicture, row, p.rightPicture);
        sounds.setCell(rel::ColLeftMp3, row, p.leftMp3);
        sounds.setCell(rel::ColLeftOgg, row, p.leftOgg);
        sounds.setCell(rel::ColRightMp3, row, p.rightMp3);
        sounds.setCell(rel::ColRightOgg, row, p.rightOgg);
        alts.setCell(rel::ColLeftAlt, row, p.leftAlt);
        alts.setCell(rel::ColRightAlt, row, p.rightAlt);
    }
    // Every cell of a row of the three grids, in grid order.
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (auto *grid : {editor().PanelFrases1(), editor().PanelFrases2(), editor().PanelAlt()})
            for (int column = 0; column < grid->colCount(); ++column)
                cells << grid->cell(column, row);
        return cells;
    }
};

} // namespace reltype
