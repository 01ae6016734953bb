#pragma once
// A test installation with a join editor, a stand-in for the main window's
// part in saving and opening, and small media files.

#include "activities/relating/unir/unir_editor.h"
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
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace unirtype {

namespace un = activities::unir;

class UnirFixture : public testsupport::EditorFixture
{
protected:
    UnirFixture() : EditorFixture(QStringLiteral("UNIR")) {}

    activities::TARVariosW &editor() { return editorAs<activities::TARVariosW>(); }
    QLineEdit *box(const QString &name) { return un::FindGridEdit(*m_editor, name); }
    // Types the texts into the boxes named, as "A01=text".
    void fill(const QStringList &texts)
    {
        for (const QString &each : texts) {
            const qsizetype at = each.indexOf('=');
            box(each.left(at))->setText(each.mid(at + 1));
        }
    }
    // Stores joins as the editor does, left box first.
    void join(const QList<std::pair<QString, QString>> &joins)
    {
        for (int row = 0; row < joins.size(); ++row) {
            editor().Unions()->setCell(0, row, joins[row].first);
            editor().Unions()->setCell(1, row, joins[row].second);
        }
    }
    QStringList unionRow(int row)
    {
        return {editor().Unions()->cell(0, row), editor().Unions()->cell(1, row)};
    }
    QStringList textRow(int row)
    {
        return {editor().PanelFrases1()->cell(0, row), editor().PanelFrases1()->cell(1, row)};
    }
};

} // namespace unirtype
