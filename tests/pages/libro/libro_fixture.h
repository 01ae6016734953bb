#pragma once
// A test installation with a flip-book editor, a stand-in for the main
// window's part in saving and opening, and small media files made to order.

#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "pages/libro/libro_dialog.h"
#include "pages/libro/libro_editor.h"
#include "pages/libro/libro_record.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/statement_frame.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace librotest {

class LibroFixture : public ::testing::Test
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
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MLIBRO"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("MLIBRO");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    pages::TMLibroW &editor() { return *qobject_cast<pages::TMLibroW *>(m_editor); }
    pages::libro::BookGrids grids() { return editor().grids(); }
    formkit::StringGrid &data() { return *grids().data; }

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_outside.path() + "/" + name;
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        return path;
    }

    // Double-clicks the page list's row; act works the dialog and says how it
    // ends: true accepts, false cancels. An error of the accept is shown as
    // the program shows it, and leaves the dialog open (then cancelled).
    void runDialog(int row, const std::function<bool(pages::TPonLibroW &)> &act)
    {
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<pages::TPonLibroW *>();
            EXPECT_TRUE(dialog);
            if (dialog && act(*dialog)) {
                formkit::guarded([dialog] { dialog->PalabraAceptarClick(); });
                if (dialog->closeResult())
                    return *dialog->closeResult();
            }
            if (dialog)
                dialog->PalabraCancelarClick();
            return int(QDialog::Rejected);
        });
        editor().selectPage(row);
        editor().TablaArquivosDblClick();
    }

    static void typeText(pages::TPonLibroW &dialog, const QString &text)
    {
        formkit::RichMemo *memo = dialog.PageTextFrame()->RichEnunciado;
        memo->clear();
        memo->setPlainText(text);
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace librotest
