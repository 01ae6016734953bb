#pragma once
// A test installation with an order-the-images editor, a stand-in for the
// main window's part in saving and opening, and pictures painted to order.

#include "activities/ordering/oimaxes/oimaxes_dialog.h"
#include "activities/ordering/oimaxes/oimaxes_editor.h"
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
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace oimaxestest {

class OImaxesFixture : public ::testing::Test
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
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("OIMAXES"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("OIMAXES");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TAOImaxesW &editor() { return *qobject_cast<activities::TAOImaxesW *>(m_editor); }
    formkit::StringGrid &grid() { return *editor().PanelFrases(); }

    void setRow(int row, const QString &picture, const QString &alt = {})
    {
        grid().setCell(activities::oimaxes::ColPicture, row, picture);
        grid().setCell(activities::oimaxes::ColAlt, row, alt);
    }
    QStringList pictureColumn()
    {
        QStringList cells;
        for (int row = 1; row <= activities::oimaxes::LastRow; ++row)
            cells << grid().cell(activities::oimaxes::ColPicture, row);
        return cells;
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

    // A picture of one colour (PNG unless the name says otherwise) outside
    // the installation.
    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        return path;
    }

    // Runs the picture dialog from a double click on row; act works it and
    // says how it ends: true accepts, false cancels.
    void runDialog(int row, const std::function<bool(activities::TPonImaxesW &)> &act)
    {
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TPonImaxesW *>();
            EXPECT_TRUE(dialog);
            if (!dialog || !act(*dialog)) {
                if (dialog)
                    dialog->PalabraCancelarClick();
                return int(QDialog::Rejected);
            }
            dialog->PalabraAceptarClick();
            return int(QDialog::Accepted);
        });
        editor().selectRow(row);
        editor().PanelFrasesDblClick();
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace oimaxestest
