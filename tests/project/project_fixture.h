/*
 * Lets tests save and open projects without a main window, by installing a project host that works
 * on the fixture's own status text and editor. Both newActivity and code that calls the host
 * replace the editor through one function, which closes the old form, builds the next from the
 * type's operations and marks the project unsaved. The host, the type operations and the current
 * activity are global to the process, so SetUp puts them in a known state and TearDown clears them
 * for the next test.
 */
#pragma once

// A test installation, a stand-in for the main window (status text, current
// editor) and a test editor type holding every component kind, a statement
// frame and a rich text.

#include "every_kind_form.h"
#include "formkit/bytes.h"
#include "formkit/rich_memo.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/statement_frame.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QPointer>
#include <gtest/gtest.h>

namespace projecttest {

// Every file and folder below folder, with sizes, for "nothing changed" checks.
inline QStringList treeBelow(const QString &folder)
{
    // Hidden and system entries count too. A file rewritten with other bytes of the same length
    // gives the same entry, so compare contents where that matters.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    // QDirIterator promises no order, so two listings are comparable only once sorted.
    entries.sort();
    return entries;
}

// The word-search type with the every-kind form as its editor.
inline formkit::Form *makeTestEditor()
{
    auto form = everyKindForm(QStringLiteral("ASopaW"));
    auto *combo = form->add<QComboBox>(QStringLiteral("ComboFelicitacion"), formkit::Kind::ComboBox,
                                       form.get());
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    form->add<QLineEdit>(QStringLiteral("felicitacionAudioMP3"), formkit::Kind::Edit, form.get());
    // The frame is built outside add(), so it has to be registered by hand; its parent, the form,
    // deletes it.
    auto *frame = new shell::TKMemoFrame(form.get());
    form->registerComponent(frame, QStringLiteral("KMemoFrame"), formkit::Kind::Frame);
    form->add<formkit::RichMemo>(QStringLiteral("Texto1"), formkit::Kind::RichMemo, form.get());
    // The caller owns the form; in the fixture, closeEditor deletes it.
    return form.release();
}

class ProjectFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        testsupport::UseInstallation(m_folder, QStringLiteral("G"));
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
        project::ProjectHost host = testsupport::StatusHost(m_status);
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            ++m_replacements;
            // Has to come first: closeEditor clears the activity type and the status text, which
            // are set again below.
            closeEditor();
            const shell::TypeOperations &operations = shell::OperationsOf(type);
            // A type without an editor of its own gets an empty one; SetUp registers one for SOPA
            // only.
            m_editor = operations.createEditor ? operations.createEditor()
                                               : shell::CreateEmptyEditor(type);
            shell::CurrentActivityType = type.codeText();
            shell::MarkProjectUnsaved();
            m_status = QStringLiteral("* ") + shell::UiText(QStringLiteral("SG"));
            return m_editor.data();
        };
        project::SetHost(host);
        shell::TypeOperations operations;
        operations.createEditor = makeTestEditor;
        shell::SetTypeOperations(QStringLiteral("SOPA"), operations);
    }

    void TearDown() override
    {
        closeEditor();
        // The host's function captures this fixture, so it must be gone before the fixture is
        // destroyed.
        project::SetHost({});
        // Clears every type, so a test may register operations for types other than SOPA.
        for (const shell::TypeDescriptor &type : shell::ActivityTypes())
            shell::ClearTypeOperations(type.codeText());
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    void closeEditor()
    {
        // Harmless when no editor is open, since deleting null does nothing.
        delete m_editor.data();
        m_editor = nullptr;
        shell::ResetWorkFolders();
        shell::CurrentActivityType.clear();
        m_status.clear();
    }

    // A new activity of type, as its menu command makes it.
    formkit::Form &newActivity(const char *code)
    {
        const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(code));
        EXPECT_TRUE(type);
        project::Host().replaceEditor(*type);
        // The reference holds only until the next replacement or closeEditor. The call also adds
        // one to m_replacements.
        return *m_editor;
    }

    // The path is joined as it stands, so relative needs a leading slash, unlike in outside(),
    // which adds one.
    QString file(const QString &relative) const { return m_folder.path() + relative; }
    QString file(const char *relative) const { return file(QString::fromUtf8(relative)); }
    QString outside(const char *relative) const
    {
        return m_outside.path() + QLatin1Char('/') + QString::fromUtf8(relative);
    }

    testsupport::ProgramFolderCopy m_folder;
    QTemporaryDir m_outside;
    QString m_status;
    QPointer<formkit::Form> m_editor;
    int m_replacements = 0;
};

} // namespace projecttest
