#pragma once
// A test installation with a memory editor, a stand-in for the main window's
// part in saving and opening, small media files and the pair dialog scripted.

#include "activities/relating/memoria/memoria_editor.h"
#include "activities/relating/memoria/memoria_pair_dialog.h"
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
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace memotype {

namespace memo = activities::memoria;

// One pair row as the two grids hold it: card A's text, picture, MP3, Ogg,
// card B's, then the two alternative texts.
struct Pair
{
    QString aText, aPicture = {}, aMp3 = {}, aOgg = {};
    QString bText = {}, bPicture = {}, bMp3 = {}, bOgg = {};
    QString aAlt = {}, bAlt = {};
};

class MemoFixture : public testsupport::EditorFixture
{
protected:
    MemoFixture() : EditorFixture(QStringLiteral("MEMORIA")) {}

    activities::TAXogoMemoriaW &editor() { return editorAs<activities::TAXogoMemoriaW>(); }

    void setPair(int row, const Pair &p)
    {
        auto &pairs = *editor().PanelFrases1();
        const QString cells[] = {p.aText, p.aPicture, p.aMp3, p.aOgg, {},
                                 p.bText, p.bPicture, p.bMp3, p.bOgg};
        for (int column = 0; column < memo::GridColumns; ++column)
            pairs.setCell(column, row, cells[column]);
        editor().TablaAlternativas()->setCell(memo::ColAltA, row, p.aAlt);
        editor().TablaAlternativas()->setCell(memo::ColAltB, row, p.bAlt);
    }
    void clearPairs()
    {
        for (int row = 1; row <= memo::Pairs; ++row)
            setPair(row, {});
    }
    // The cells of a row of both grids: the pair grid's nine, then the two alternative texts.
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (auto *grid : {editor().PanelFrases1(), editor().TablaAlternativas()})
            for (int column = 0; column < grid->colCount(); ++column)
                cells << grid->cell(column, row);
        return cells;
    }

    // Double-clicks the grid on row with the dialog scripted; returns whether it opened.
    bool openDialog(int row, const std::function<void(activities::TPonXogoMemoriaW &)> &script)
    {
        return testsupport::RunDialog<activities::TPonXogoMemoriaW>(
            [&] { testsupport::DoubleClickCell(*editor().PanelFrases1(), row, 0); },
            script);
    }
    static QLineEdit *field(activities::TPonXogoMemoriaW &dialog, const char *name)
    {
        return dialog.find<QLineEdit>(QString::fromLatin1(name));
    }
    static QPlainTextEdit *memo(activities::TPonXogoMemoriaW &dialog, const char *name)
    {
        return dialog.find<QPlainTextEdit>(QString::fromLatin1(name));
    }
};

} // namespace memotype
