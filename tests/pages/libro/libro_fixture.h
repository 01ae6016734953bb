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
#include "support/dialog_commands.h"
#include "support/doubles.h"
#include "support/editor_fixture.h"
#include "support/installation.h"
#include "support/readability.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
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

    // The author double-clicks the page list's row; act works the dialog and
    // says how it ends: true presses its accept button, false its cancel
    // button. An error of the accept is shown as the program shows it, and
    // leaves the dialog open (then cancelled).
    void runDialog(int row, const std::function<bool(pages::TPonLibroW &)> &act)
    {
        const auto press = [](pages::TPonLibroW &dialog, const char *button) {
            dialog.find<QAbstractButton>(QString::fromLatin1(button))->click();
        };
        // The author sees the editor on its pages tab, the list scrolled to the row.
        if (!m_editor->isVisible())
            m_editor->show();
        auto *tabs = part<QTabWidget>("PageControl1");
        tabs->setCurrentWidget(part<QWidget>("Paxinas2"));
        testsupport::SettleLayouts();
        const bool opened = testsupport::RunDialog<pages::TPonLibroW>(
            [&] { testsupport::DoubleClickCell(*grids().list, row, 0); },
            [&](pages::TPonLibroW &dialog) {
                if (act(dialog))
                    press(dialog, "PalabraAceptar");
                if (!dialog.closeResult())
                    press(dialog, "PalabraCancelar");
            });
        EXPECT_TRUE(opened) << row;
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
