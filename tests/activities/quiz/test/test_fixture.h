#pragma once
// A test installation with a test editor, a stand-in for the main window's
// part in saving and opening, and small media files.

#include "activities/quiz/test/test_editor.h"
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
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testtype {

// One question row as the grid holds it.
struct Question
{
    QString text;
    QStringList right = {};
    QStringList wrong = {};
    QString error = {};
    QString picture = {}, mp3 = {}, ogg = {}, mp4 = {}, ogv = {};
    QString alt = {}, info = {};
};

class TestFixture : public testsupport::EditorFixture
{
protected:
    TestFixture() : EditorFixture(QStringLiteral("TEST")) {}
    void SetUp() override
    {
        // The question row the dialog remembers outlives an editor.
        activities::test::SelectedQuestionRow = 0;
        EditorFixture::SetUp();
    }

    activities::TATestW &editor() { return editorAs<activities::TATestW>(); }
    formkit::StringGrid &grid() { return *editor().PanelFrases1(); }

    void setQuestion(int row, const Question &q)
    {
        using namespace activities::test;
        const QString cells[] = {q.text,    activities::test::JoinAnswerSlots(q.right),
                                 activities::test::JoinAnswerSlots(q.wrong),
                                 q.error,   q.picture, q.mp3, q.ogg, q.mp4, q.ogv, q.alt, q.info};
        for (int column = 0; column < GridColumns; ++column)
            grid().setCell(column, row, q.text.isEmpty() && column < 3 ? QString() : cells[column]);
    }
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < activities::test::GridColumns; ++column)
            cells << grid().cell(column, row);
        return cells;
    }
};

} // namespace testtype
