/*
 * Feeds a Hotspot description into the editor's real widgets through mouse events, then reads the
 * result back from its grids. A test calls choose first, which queues the file answer and clicks
 * the picture panel. draw then clicks out a triangle on the Base widget, whose closing double
 * click brings up the dialog that fill completes and draw accepts or cancels. column and snapshot
 * read the tables the dialog and the surface have written.
 */
#pragma once

// The panorama editor driven as a teacher drives it: a picture chosen, hotspots
// drawn by clicks on the surface and stored by the hotspot dialog.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/common/content_chooser.h"
#include "pages/panorama/panorama_dialogs.h"
#include "pages/panorama/panorama_editor.h"
#include "support/editor_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace paneltest {

using testsupport::Ask;
using testsupport::RunDialog;
using testsupport::scriptedDialogs;
using Dialog = pages::TPonMPanoramaW;

// An aggregate, so a test can brace only the leading members: a label, a kind and an address leave
// target 0, no size and no tooltip, and therefore no marker.
struct Hotspot
{
    QString label = {};
    // Any other value indexes the seven-entry arrays in fill, so it must lie between 0 and 6.
    int kind = 0; // -1: no click action
    QString content = {};
    QString tooltip = {};
    int target = 0; // ContentTarget
    QSize size = {};  // of the window or the picture; empty: the dialog's own
    bool player = true; // a sound shows its player
    QString second = {}; // the Ogg sound, the OGV video or a picture's alternative text
    QPoint point = {-1, -1}; // the marker's point; none: the first vertex
};

class PanoramaTest : public testsupport::EditorFixture
{
protected:
    PanoramaTest()
        : EditorFixture(QStringLiteral("MPANORAMA"))
    {}
    pages::TMPanoramaW &editor() { return editorAs<pages::TMPanoramaW>(); }
    formkit::StringGrid &grid(const char *name) { return editor().grid(name); }
    void choose(const QString &path)
    {
        // The answer has to be queued before the click, because the click is what asks for the
        // file.
        scriptedDialogs().answerFile(path, QStringLiteral("AbreJpgPng"));
        formkit::guarded([this] { editor().PanelPaso1Click(); });
    }
    void mouse(QEvent::Type type, QPoint at)
    {
        QWidget *base = part<QWidget>("Base");
        // The position is in Base's own coordinates. A release reports no held buttons, as Qt does
        // once the only pressed button has gone up.
        QMouseEvent event(type, at, base->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(base, &event);
    }
    void click(QPoint at)
    {
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    // The sequence Qt delivers: press, release, double click, release.
    void doubleClick(QPoint at)
    {
        click(at);
        mouse(QEvent::MouseButtonDblClick, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    static void fill(Dialog &dialog, const Hotspot &h)
    {
        dialog.find<QLineEdit>(QStringLiteral("EditEtiqueta"))->setText(h.label);
        // Kind -1 unticks the box and leaves the radio group at 0; content is then ignored.
        dialog.find<QCheckBox>(QStringLiteral("_01fClic"))->setChecked(h.kind >= 0);
        dialog.find<formkit::RadioGroup>(QStringLiteral("fClic"))
            ->setItemIndex(std::max(0, h.kind));
        // The order follows ContentKind, since the kind is the index. The embed entry is not
        // looked up here but keeps the later ones in place.
        const char *fields[] = {"EditURL",   "EditIma",     "editMP3",     "editMP4",
                                "EditEmbed", "EditCarpeta", "editArquivos"};
        if (h.kind == int(pages::common::ContentKind::Embed))
            dialog.find<QPlainTextEdit>(QStringLiteral("EditEmbed"))->setPlainText(h.content);
        else if (h.kind >= 0)
            dialog.find<QLineEdit>(QString::fromLatin1(fields[h.kind]))->setText(h.content);
        dialog.find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->setItemIndex(h.target);
        // QSize counts as empty when either side is zero or less, so {300, 0} leaves both spin
        // boxes alone.
        if (!h.size.isEmpty()) {
            dialog.find<QSpinBox>(QStringLiteral("ancho2"))->setValue(h.size.width());
            dialog.find<QSpinBox>(QStringLiteral("alto2"))->setValue(h.size.height());
        }
        if (h.kind == int(pages::common::ContentKind::Sound))
            dialog.find<QCheckBox>(QStringLiteral("reproGrande"))->setChecked(h.player);
        const char *seconds[] = {nullptr, "Alttxt1", "editOgg", "editOGV", nullptr, nullptr, nullptr};
        // The sign test comes first because -1 would index before the array; a null entry marks a
        // kind without a second field.
        if (h.kind >= 0 && seconds[h.kind] && !h.second.isEmpty()) {
            QWidget *field = dialog.find<QWidget>(QString::fromLatin1(seconds[h.kind]));
            if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
                memo->setPlainText(h.second);
            else
                qobject_cast<QLineEdit *>(field)->setText(h.second);
        }
        // The tooltip decides whether there is a marker at all: with an empty one, point is
        // ignored.
        if (!h.tooltip.isEmpty()) {
            dialog.find<QCheckBox>(QStringLiteral("PonPunto"))->setChecked(true);
            dialog.find<QPlainTextEdit>(QStringLiteral("ToolTipText"))->setPlainText(h.tooltip);
            if (h.point.x() >= 0) {
                dialog.find<QSpinBox>(QStringLiteral("puntoX"))->setValue(h.point.x());
                dialog.find<QSpinBox>(QStringLiteral("puntoY"))->setValue(h.point.y());
            }
        }
    }
    // Draws a triangle at offset and stores it with h; whether the dialog opened.
    bool draw(QPoint offset, const Hotspot &h, bool accept = true)
    {
        return RunDialog<Dialog>(
            [&] {
                // With offset (100, 100) the vertices are (110, 110), (160, 110) and (130, 150).
                click(offset + QPoint(10, 10));
                click(offset + QPoint(60, 10));
                doubleClick(offset + QPoint(30, 50));
            },
            [&](Dialog &dialog) {
                fill(dialog, h);
                accept ? dialog.PalabraAceptarClick() : dialog.PalabraCancelarClick();
            });
    }
    // Empty cells are dropped, so an index in the result is not a row number.
    QStringList column(const char *name, int c, int fromRow = 0)
    {
        QStringList values;
        for (int row = fromRow; row < grid(name).rowCount(); ++row)
            if (!grid(name).cell(c, row).isEmpty())
                values << grid(name).cell(c, row);
        return values;
    }
    // Empty cells are kept here, so a value that moved to another cell also makes two snapshots
    // differ.
    QStringList snapshot()
    {
        QStringList all;
        for (const char *name : {"puntos", "PanelPuntos", "datos", "url", "imaxe", "son", "video",
                                 "embed", "carpeta", "arquivo"})
            for (int row = 0; row < grid(name).rowCount(); ++row)
                for (int c = 0; c < grid(name).colCount(); ++c)
                    all << grid(name).cell(c, row);
        return all;
    }
    void selectListRow(int row) { grid("PanelPuntos").setCurrentCell(row, 0); }
};

} // namespace paneltest
