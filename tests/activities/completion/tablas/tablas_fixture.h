#pragma once
// A test installation with a table editor, a stand-in for the main window's
// part in saving and opening, small media files, and the cell dialog run
// with a script through a click on the preview, as the author clicks.

#include "activities/completion/tablas/tablas_dialog.h"
#include "activities/completion/tablas/tablas_editor.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/archive_listing.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/editor_fixture.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tablastest {

namespace tablas = activities::tablas;

// What the author puts into one cell through the dialog.
struct Cell
{
    enum Kind { Text, Check, List, Picture, Sound };
    Kind kind = Text;
    QString value = {};
    QStringList alternatives = {};
    bool caseFree = false;
    bool hidden = false;
    bool ticked = false;
    QString picture = {}, mp3 = {}, ogg = {};
    QString label = {}, alt = {};
    int width = 200;
    bool icon = false;
};

class TablasFixture : public testsupport::EditorFixture
{
protected:
    TablasFixture() : EditorFixture(QStringLiteral("TABLAS")) {}

    activities::TATablasW &editor() { return editorAs<activities::TATablasW>(); }

    QString grid(const char *name, int column, int row)
    {
        return part<formkit::StringGrid>(name)->cell(column, row);
    }
    void setSize(int columns, int rows)
    {
        part<QSpinBox>("subeColumnas")->setValue(columns);
        part<QSpinBox>("subeFilas")->setValue(rows);
    }

    // Clicks the preview at (x, y), inside the table, with the dialog run by
    // script; whether the dialog opened.
    bool clickPreview(int x, int y, const std::function<void(activities::TPonTablasW &)> &script)
    {
        return testsupport::RunDialog<activities::TPonTablasW>(
            [&] {
                const QPointF at(x, y);
                QWidget *base = part<QWidget>("base");
                QMouseEvent press(QEvent::MouseButtonPress, at, base->mapToGlobal(at),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(base, &press);
            },
            script);
    }
    // The dialog on the cell, filled as the author fills it; then accepted.
    static void fill(activities::TPonTablasW &dialog, const Cell &cell)
    {
        dialog.find<formkit::RadioGroup>("ContidoCelda")->setItemIndex(int(cell.kind));
        dialog.ContidoCeldaClick();
        dialog.find<QCheckBox>("CeldaOculta")->setChecked(cell.hidden);
        dialog.find<QLineEdit>("TextoBo")->setText(cell.value);
        const char *const alternatives[] = {"A1", "A2", "A3"};
        for (int k = 0; k < 3; ++k)
            dialog.find<QLineEdit>(alternatives[k])->setText(cell.alternatives.value(k));
        dialog.find<QCheckBox>("MayusMin")->setChecked(cell.caseFree);
        dialog.find<QCheckBox>("CheckBox1")->setChecked(cell.ticked);
        if (!cell.picture.isEmpty())
            dialog.Alter1Escolle1Click();
        dialog.find<QLineEdit>("Etique")->setText(cell.label);
        dialog.find<QLineEdit>("EtiqueAudio")->setText(cell.label);
        dialog.find<QPlainTextEdit>("TxtAlt")->setPlainText(cell.alt);
        dialog.find<QSpinBox>("ancho2")->setValue(cell.width);
        dialog.find<QSpinBox>("ancho3")->setValue(cell.width);
        if (!cell.mp3.isEmpty())
            dialog.ImaxenVEscolle11Click();
        if (!cell.ogg.isEmpty())
            dialog.ImaxenVEscolle10Click();
        dialog.find<QRadioButton>(cell.icon ? "Icono" : "Repo")->setChecked(true);
        dialog.PalabraAceptarClick();
    }
    // Writes a cell through a click on its preview cell, as an author would.
    void writeCell(int column, int row, const Cell &cell)
    {
        using testsupport::scriptedDialogs;
        if (!cell.picture.isEmpty())
            scriptedDialogs().answerFile(cell.picture, "AbreJpgPng");
        if (!cell.mp3.isEmpty())
            scriptedDialogs().answerFile(cell.mp3, "AbreMp3");
        if (!cell.ogg.isEmpty())
            scriptedDialogs().answerFile(cell.ogg, "AbreOgg");
        const bool opened = clickPreview(column * 90 + 45, row * 30 + 15,
                                         [&](activities::TPonTablasW &dialog) { fill(dialog, cell); });
        EXPECT_TRUE(opened) << column << "," << row;
    }
};

} // namespace tablastest
