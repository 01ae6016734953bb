#pragma once
// A test installation with an order-the-paragraphs editor and a stand-in for
// the main window's part in saving and opening.

#include "activities/ordering/oparrafos/oparrafos_dialog.h"
#include "activities/ordering/oparrafos/oparrafos_editor.h"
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
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace oparrafostest {

class OparrafosFixture : public testsupport::EditorFixture
{
protected:
    OparrafosFixture() : EditorFixture(QStringLiteral("OPARRAFOS")) {}

    activities::TAOParrafosW &editor() { return editorAs<activities::TAOParrafosW>(); }
    QString textOf(int text) { return editor().texto(text)->toPlainText(); }
    void setTexts(const QString &one, const QString &two = {}, const QString &three = {})
    {
        editor().texto(1)->setPlainText(one);
        editor().texto(2)->setPlainText(two);
        editor().texto(3)->setPlainText(three);
    }

    // Opens the text dialog of text n; act works in it and accepts it unless
    // it returns false, when the dialog is cancelled.
    void runDialog(int text, const std::function<bool(activities::TTextosParraW &)> &act)
    {
        testsupport::AnswerItemDialog(act);
        // The author clicks into the text, as on the form.
        pressAt(editor().texto(text)->viewport(), QPoint(5, 5));
    }
};

} // namespace oparrafostest
