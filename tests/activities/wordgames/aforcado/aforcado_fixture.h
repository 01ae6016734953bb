/*
 * Lets a test fill and read back a row of the hangman editor as one Word value. A row is spread
 * over two grids that share the row number: five columns in words() and the alternative text in
 * column 0 of alts(). setWord and wordAt use the same column order, so a Word written to a row can
 * be compared with what is read.
 */
#pragma once
// A test installation with a hangman editor, a stand-in for the main window's
// part in saving and opening, and small media files.

#include "activities/wordgames/aforcado/aforcado_editor.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/editor_fixture.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace aforcadotest {

struct Word
{
    // Every argument has a default, so {} stands for an empty row and {"SOL"} for a bare word.
    Word(QString w = {}, QString p = {}, QString m = {}, QString o = {}, QString q = {},
         QString a = {})
        : word(w)
        , picture(p)
        , mp3(m)
        , ogg(o)
        , question(q)
        , alt(a)
    {}
    QString word, picture, mp3, ogg, question, alt;
};

class AforcadoFixture : public testsupport::EditorFixture
{
protected:
    AforcadoFixture() : EditorFixture(QStringLiteral("AFORCADO")) {}

    activities::TAAforcadoW &editor() { return editorAs<activities::TAAforcadoW>(); }
    formkit::StringGrid &words() { return *editor().PanelPalabras(); }
    formkit::StringGrid &alts() { return *editor().PanelAlter(); }

    void setWord(int row, const Word &w)
    {
        // The order here is the column order, 0 to 4, that wordAt reads.
        const QString cells[] = {w.word, w.picture, w.mp3, w.ogg, w.question};
        for (int column = 0; column < 5; ++column)
            words().setCell(column, row, cells[column]);
        alts().setCell(0, row, w.alt);
    }
    Word wordAt(int row)
    {
        return {words().cell(0, row), words().cell(1, row), words().cell(2, row),
                words().cell(3, row), words().cell(4, row), alts().cell(0, row)};
    }
};

} // namespace aforcadotest
