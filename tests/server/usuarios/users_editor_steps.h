#pragma once
// What a teacher does in the users site's editor of a main window fixture: type into a field,
// click a button, choose a folder, open a tab of users, add a pupil.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "support/doubles.h"
#include "support/typing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace servertest {

// Base: a fixture with a main window (m_window) whose current editor is the users site's.
template <typename Base>
class UsersEditorSteps : public Base
{
protected:
    formkit::Form &editor() { return *this->m_window->currentEditor(); }

    // Types text in place of what a field of the current editor holds, and leaves it.
    void type(const char *name, const QString &text) { testsupport::TypeIntoFieldAndLeave(editor(), name, text); }
    // A button of the current editor, clicked where it shows (by its click where its tab is not
    // the one in front).
    void click(const char *name)
    {
        formkit::Form &form = editor();
        auto *button = form.find<QAbstractButton>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click();
        QCoreApplication::processEvents();
    }
    // The folder of a directory field, chosen through its button.
    void chooseFolder(const char *field, const QString &folder)
    {
        testsupport::DialogScript script;
        script->answerFolder(folder);
        formkit::Form &form = editor();
        form.find<formkit::DirectoryEdit>(QLatin1String(field))->button()->click();
    }
    // A tab of the users site's editor, clicked.
    void openUsersTab(int index)
    {
        formkit::Form &form = editor();
        auto *tabs = form.find<QTabWidget>(QStringLiteral("PageControl2"));
        ASSERT_TRUE(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        ASSERT_EQ(tabs->currentIndex(), index);
    }
    // A new users site project with the coordinator coord and the teacher luis.
    void newUsersSite()
    {
        this->choose(shell::FindActivityType(QStringLiteral("USUARIOS"))->menuItem);
        type("Edit1", QStringLiteral("Coordination"));
        type("Edit2", QStringLiteral("coord"));
        type("Edit3", QStringLiteral("c00rd"));
        openUsersTab(0);
        type("NomeCoProfe", QStringLiteral("Luis Pena"));
        type("NomeUsuProfe", QStringLiteral("luis"));
        type("ContraProfe", QStringLiteral("lu1s"));
        click("PalabraAceptar");
    }
    // A pupil of the teacher Luis Pena (the first), through the pupils' edit group.
    void addPupil(const QString &name, const QString &login, const QString &password)
    {
        openUsersTab(2);
        type("NomeCoAlumnos", name);
        type("NomeUsuAlumnos", login);
        type("contraAlumnos", password);
        formkit::Form &form = editor();
        auto *teacher = form.find<QComboBox>(QStringLiteral("ComboProfeEdit"));
        teacher->setFocus();
        QTest::keyClick(teacher, Qt::Key_Down);
        ASSERT_EQ(teacher->currentText(), QStringLiteral("Luis Pena"));
        click("SpeedButton6");
    }
};

} // namespace servertest
