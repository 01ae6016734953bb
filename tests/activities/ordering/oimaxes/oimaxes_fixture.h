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
#include "support/dialog_commands.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/editor_fixture.h"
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

class OImaxesFixture : public testsupport::EditorFixture
{
protected:
    OImaxesFixture() : EditorFixture(QStringLiteral("OIMAXES")) {}

    activities::TAOImaxesW &editor() { return editorAs<activities::TAOImaxesW>(); }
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

    // Runs the picture dialog from a double click on row; act works it and
    // says how it ends: true accepts, false cancels.
    void runDialog(int row, const std::function<bool(activities::TPonImaxesW &)> &act)
    {
        testsupport::RunItemDialog(grid(), row, activities::oimaxes::ColPicture, act);
    }
};

} // namespace oimaxestest
