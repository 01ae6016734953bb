#pragma once
// The interactive-picture editor made through the type registry, with a
// picture chosen as the author does and zones drawn by mouse events on its
// surface: moves, clicks and a double click that opens the zone dialog.

#include "../selection_fixture.h"
#include "activities/selection/painter/painter_editor.h"
#include "activities/selection/painter/painter_point_dialog.h"
#include "activities/selection/painter/painter_zone_dialog.h"
#include "shell/colors.h"
#include "shell/paths.h"
#include "support/editor_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>

namespace paintertest {

using activities::TAPaInterW;
using activities::TPonPaInterW;

using Base = selectiontest::SelectionFixture<TAPaInterW, TPonPaInterW>;

// What the zone dialog receives for one zone.
struct ZoneInput
{
    QString word = {};
    QString help = {};
    int colour = shell::clBtnFace;
    QString group = {}; // empty: heads its own group
    QString wrong = {};
    QString mp3 = {}; // a picked file's path
    QString ogg = {};
};

// The corners of a rectangle, clockwise from its top left.
inline QList<QPoint> rect(int left, int top, int right, int bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

class PainterFixture : public Base
{
protected:
    PainterFixture()
        : Base("PAINTER")
    {}

    void SetUp() override
    {
        Base::SetUp();
        m_editor->resize(1400, 1000);
        m_editor->show();
    }

    // A white picture of that size in the author's own folder.
    QString makePicture(int width, int height, const QString &name = QStringLiteral("map.png"))
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QString path = m_outside.path() + "/" + name;
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    void choosePicture(const QString &path)
    {
        testsupport::scriptedDialogs().answerFile(path, QStringLiteral("AbreJpgPng"));
        editor().PanelPaso1Click();
    }
    // A few bytes stand for a sound: the page records play(), it never decodes.
    QString makeSound(const QString &name)
    {
        const QString path = m_outside.path() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("sound");
        return path;
    }

    void send(QEvent::Type type, QPoint at)
    {
        QWidget *surface = editor().Base();
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? Qt::LeftButton
                                                                                    : Qt::NoButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), surface->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }
    void moveTo(QPoint at) { send(QEvent::MouseMove, at); }
    void clickAt(QPoint at)
    {
        moveTo(at);
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
    }
    // As a real double click arrives: its first press and release, then the
    // double click and its release.
    void doubleClickAt(QPoint at)
    {
        moveTo(at);
        send(QEvent::MouseButtonPress, at);
        send(QEvent::MouseButtonRelease, at);
        send(QEvent::MouseButtonDblClick, at);
        send(QEvent::MouseButtonRelease, at);
    }

    // Clicks all but the last corner, double clicks the last and runs script
    // in the zone dialog; false when no dialog opened.
    bool drawZone(const QList<QPoint> &corners, const std::function<void(TPonPaInterW &)> &script)
    {
        for (int k = 0; k + 1 < corners.size(); ++k)
            clickAt(corners[k]);
        return runDialog(script, [&] { doubleClickAt(corners.last()); });
    }
    static void fill(TPonPaInterW &dialog, const ZoneInput &zone)
    {
        dialog.Edit1()->setText(zone.word);
        dialog.Edit2()->setText(zone.help);
        dialog.ZonaColor()->setButtonColor(zone.colour);
        dialog.MensaErro()->setText(zone.wrong);
        if (!zone.group.isEmpty()) {
            dialog.ComboAgrupa()->setCurrentText(zone.group);
            dialog.ComboAgrupaChange();
        }
        if (!zone.mp3.isEmpty()) {
            testsupport::scriptedDialogs().answerFile(zone.mp3, QStringLiteral("AbreMp3"));
            dialog.ImaxenVEscolle7Click();
        }
        if (!zone.ogg.isEmpty()) {
            testsupport::scriptedDialogs().answerFile(zone.ogg, QStringLiteral("AbreOgg"));
            dialog.ImaxenVEscolle6Click();
        }
    }
    // Draws and accepts a zone; false when it was not accepted.
    bool addZone(const QList<QPoint> &corners, const ZoneInput &zone)
    {
        bool accepted = false;
        const bool opened = drawZone(corners, [&](TPonPaInterW &dialog) {
            fill(dialog, zone);
            dialog.PalabraAceptarClick();
            accepted = dialog.Chivata()->text() == QLatin1String("S");
        });
        return opened && accepted;
    }

    formkit::StringGrid &points() { return *editor().puntos(); }
    formkit::StringGrid &records() { return *editor().datos(); }
    formkit::StringGrid &table() { return *editor().PanelPuntos(); }
    // The zone number of each used row of "puntos", in order.
    QStringList pointZones()
    {
        QStringList zones;
        for (int row = 0; row < points().rowCount(); ++row)
            if (!points().cell(0, row).isEmpty())
                zones << points().cell(2, row);
        return zones;
    }
    QStringList column(formkit::StringGrid &grid, int col, int from, int to)
    {
        QStringList cells;
        for (int row = from; row <= to; ++row)
            cells << grid.cell(col, row);
        return cells;
    }
};

} // namespace paintertest
