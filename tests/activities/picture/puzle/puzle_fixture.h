#pragma once
// A test installation with a picture puzzle editor, a stand-in for the main
// window's part in saving and opening, and pictures painted so that every
// piece differs from the others.

#include "activities/picture/puzle/puzle_editor.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/file_dialogs.h"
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
#include <QPainter>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace puzletest {

// A picture of width x height in a grid of coloured blocks of 20 x 20 pixels,
// each block of its own colour, so that a shifted or swapped piece shows.
inline QImage blocks(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int bx = x / 20, by = y / 20;
            image.setPixel(x, y, qRgb((bx * 53) % 256, (by * 71) % 256, ((bx + by) * 37) % 256));
        }
    return image;
}

class PuzleFixture : public testsupport::EditorFixture
{
protected:
    PuzleFixture() : EditorFixture(QStringLiteral("PUZLE")) {}

    activities::TAPuzleW &editor() { return editorAs<activities::TAPuzleW>(); }


    QString picture(const QString &name, int width, int height)
    {
        return EditorFixture::picture(name, blocks(width, height), nullptr, 100);
    }
    // Chooses the picture as the author does, through the picture dialog.
    void choose(const QString &path)
    {
        testsupport::scriptedDialogs().answerFile(path, QStringLiteral("AbreJpgPng"));
        click(QStringLiteral("PanelPaso1"));
    }
};

} // namespace puzletest
