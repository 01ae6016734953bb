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

class AforcadoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_outside.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        shell::ProjectSaved = 1;
        project::ProjectHost host = testsupport::StatusHost(m_status);
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            delete m_editor.data();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            return m_editor.data();
        };
        project::SetHost(host);
        newEditor();
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    void newEditor()
    {
        delete m_editor.data();
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("AFORCADO"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("AFORCADO");
    }
    activities::TAAforcadoW &editor() { return *qobject_cast<activities::TAAforcadoW *>(m_editor); }
    formkit::StringGrid &words() { return *editor().PanelPalabras(); }
    formkit::StringGrid &alts() { return *editor().PanelAlter(); }

    void setWord(int row, const Word &w)
    {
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

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QString text(const char *name) { return part<QLineEdit>(name)->text(); }
    void setText(const char *name, const QString &value) { part<QLineEdit>(name)->setText(value); }

    // A picture file of the given size outside the installation.
    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        return path;
    }
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_outside.path() + "/" + name;
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace aforcadotest
