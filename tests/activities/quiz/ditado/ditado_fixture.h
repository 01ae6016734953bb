#pragma once
// A test installation with a dictation editor, a stand-in for the main
// window's part in saving and opening, and small media files.

#include "activities/quiz/ditado/ditado_editor.h"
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

namespace ditadotest {

namespace dt = activities::ditado;

// One sentence row as the grid holds it: recordings, the sentence, variants.
struct Sentence
{
    QString mp3;
    QString ogg = {};
    QString text = {};
    QStringList variants = {};
};

class DitadoFixture : public testsupport::EditorFixture
{
protected:
    DitadoFixture() : EditorFixture(QStringLiteral("DITADO")) {}

    activities::TADitadosW &editor() { return editorAs<activities::TADitadosW>(); }
    formkit::StringGrid &grid() { return *editor().tablaDatos(); }

    void setSentence(int row, const Sentence &s)
    {
        grid().setCell(dt::ColMp3, row, s.mp3);
        grid().setCell(dt::ColOgg, row, s.ogg);
        grid().setCell(dt::ColSentence, row, s.text);
        for (int k = 0; k < dt::Variants; ++k)
            grid().setCell(dt::FirstVariant + k, row, s.variants.value(k));
    }
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < dt::GridColumns; ++column)
            cells << grid().cell(column, row);
        return cells;
    }
};

} // namespace ditadotest
