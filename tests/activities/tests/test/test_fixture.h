/*
 * Surrounds each test with a temporary program folder, a project host and a new TEST editor, and
 * clears the shared shell state afterwards. The host's replaceEditor exchanges the form in
 * m_editor, which editor(), grid() and part() read on each call. setQuestion turns a Question into
 * one grid row and rowCells reads such a row back as plain cells. Files a test needs are created
 * under m_outside, away from the program copy.
 */
#pragma once
// A test installation with a test editor, a stand-in for the main window's
// part in saving and opening, and small media files.

#include "activities/tests/test/test_editor.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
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
    // Each list is joined by JoinAnswerSlots into a single cell, right answers in column 1 and
    // wrong ones in column 2.
    QStringList right = {};
    QStringList wrong = {};
    QString error = {};
    QString picture = {}, mp3 = {}, ogg = {}, mp4 = {}, ogv = {};
    QString alt = {}, info = {};
};

class TestFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_outside.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        shell::ProjectSaved = 1;
        // This selection lives outside the editor, so without the reset a row chosen by one test
        // would carry over into the next.
        activities::test::SelectedQuestionRow = 0;
        project::ProjectHost host = testsupport::StatusHost(m_status);
        // The former form is destroyed first, so anything obtained from it is dangling after a
        // swap.
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            delete m_editor.data();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            return m_editor.data();
        };
        project::SetHost(host);
        delete m_editor.data();
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("TEST"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("TEST");
    }
    void TearDown() override
    {
        delete m_editor.data();
        // The host still holds a lambda that captures this fixture and must be replaced before the
        // fixture goes.
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TATestW &editor() { return *qobject_cast<activities::TATestW *>(m_editor); }
    formkit::StringGrid &grid() { return *editor().PanelFrases1(); }

    void setQuestion(int row, const Question &q)
    {
        using namespace activities::test;
        const QString cells[] = {q.text,    activities::test::JoinAnswerSlots(q.right),
                                 activities::test::JoinAnswerSlots(q.wrong),
                                 q.error,   q.picture, q.mp3, q.ogg, q.mp4, q.ogv, q.alt, q.info};
        // Without a question text the first three columns are blanked whatever the answer lists
        // hold, while the columns from 3 on are still written: an empty text with right answer "a"
        // and a picture keeps only the picture.
        for (int column = 0; column < GridColumns; ++column)
            grid().setCell(column, row, q.text.isEmpty() && column < 3 ? QString() : cells[column]);
    }
    // Answers come back in their joined form, so a comparison needs JoinAnswerSlots on the
    // expected side as well.
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < activities::test::GridColumns; ++column)
            cells << grid().cell(column, row);
        return cells;
    }

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        // A wrong name is reported without ending the test, and null goes back to the caller.
        EXPECT_TRUE(found) << name;
        return found;
    }
    QString text(const char *name) { return part<QLineEdit>(name)->text(); }
    void setText(const char *name, const QString &value) { part<QLineEdit>(name)->setText(value); }

    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_outside.path() + "/" + name;
        // Folders inside the name are created here because saving the image would not do it.
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        return path;
    }
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    // Turns null when the form is destroyed, which keeps the delete in TearDown valid after a
    // swap.
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace testtype
