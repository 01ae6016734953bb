#pragma once

// The panorama page editor: one large picture with polygonal hotspots drawn
// on it, each opening one of the seven kinds of content and perhaps showing a
// point marker with a tooltip, and the looks of the viewport, the page, the
// in-page window and the tooltips. All hotspot data lives in hidden grids,
// which the project file stores like any other component.

#include "formkit/canvas_clicks.h"
#include "formkit/form.h"
#include "shell/publish_mode.h"

#include <QList>
#include <QPoint>

namespace formkit {
class StringGrid;
}

namespace pages {

namespace panorama {

// The sizes of the tables.
inline constexpr int VertexRows = 200;
inline constexpr int HotspotRows = 50; // the list's row 0 is its heading
inline constexpr int LastHotspotRow = HotspotRows - 1;

// The detail grids in the order of the content kinds 0 to 6.
inline constexpr const char *DetailGrids[] = {"url",   "imaxe",   "son",    "video",
                                              "embed", "carpeta", "arquivo"};
// The kind stored for a hotspot without a click action.
inline constexpr int NoAction = 7;

} // namespace panorama

class TMPanoramaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMPanoramaW(QWidget *parent = nullptr);

    formkit::StringGrid &grid(const char *name) const;

    // Chooses the picture (AbreJpgPng); once one is loaded only after "MPa1".
    void PanelPaso1Click();
    // After project opening: the picture at editor size, the next number.
    void LoadPanoramaImage();
    // Repaints the surface from the picture and the tables.
    void DrawHotspots();

    // The surface's mouse, at a position in picture pixels.
    void BaseMouseMove(QPoint at) { m_lastMousePos = at; }
    void BaseClick();
    void BaseDblClick();
    void PanelPuntosDblClick();
    void PalabraBorrarClick();

    int nextHotspotId() const { return m_nextHotspotId; }
    void setNextHotspotId(int id) { m_nextHotspotId = id; }
    bool pictureLoaded() const { return m_pictureLoaded; }
    bool polygonOpen() const { return m_polygonOpen; }
    // The picture's size at editor size (the coordinate space of the hotspots).
    QSize pictureSize() const;

    // The highest number in a column of a grid, from a row on (0 for none).
    int highestNumber(const char *gridName, int column, int fromRow) const;
    // Empties every row of hotspot n in every table and compacts them.
    void removeHotspotRows(int n);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPicture(const QString &path, bool keepViewport);
    // The corners placed so far of the zone being drawn (number m_nextHotspotId).
    QList<QPoint> openZoneCorners() const;
    void openHotspotDialog(bool isNew, int number, int listRow);

    int m_nextHotspotId = 0;
    bool m_pictureLoaded = false;
    bool m_polygonOpen = false;
    QPoint m_lastMousePos;
    formkit::ClickReleases m_clicks;
};

namespace panorama {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// A preview or a folder publication of the page. False when refused or failed.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace panorama

} // namespace pages
