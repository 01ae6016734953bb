#pragma once
// The interactive-picture editor: one base picture on which the author
// outlines zones as polygons by clicking their corner points, each zone
// described in the zone dialog (TPonPaInterW). Everything lives in three
// grids: "puntos" (x, y, zone of each point, in click order), "PanelPuntos"
// (the visible zone table, row z + 1 for zone z) and "datos" (the zone
// records, row z: number, colour text, mp3, ogg, word, help, -, group key,
// word x, word y, wrong-answer message). Zones are numbered 0 to n - 1
// without gaps and a zone's points are consecutive rows of "puntos".

#include "formkit/canvas_clicks.h"
#include "formkit/form.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
class ImageView;
} // namespace formkit

namespace activities {

namespace painter {

inline constexpr int PointRows = 200;
inline constexpr int MaxZones = 24;
inline constexpr int RecordColumns = 11;

// Columns of a zone record in "datos".
enum RecordColumn {
    ColNumber = 0,
    ColColour = 1,
    ColMp3 = 2,
    ColOgg = 3,
    ColWord = 4,
    ColHelp = 5,
    ColUnused = 6,
    ColGroup = 7,
    ColWordX = 8,
    ColWordY = 9,
    ColWrong = 10,
};

// The points of zone in "puntos", in row order.
QList<QPoint> ZonePoints(const formkit::StringGrid &points, int zone);
// Whether the points make a zone a learner can click: three or more points
// enclosing some area.
bool IsClickableZone(const QList<QPoint> &points);
// The zone numbers that have a record, in row order.
QList<int> RecordedZones(const formkit::Form &form);
// The first recorded zone that is not clickable; -1 when all are.
int FirstUnclickableZone(const formkit::Form &form);
// Whether any zone record has a sound: the page then shows the play button.
bool AnyZoneSound(const formkit::Form &form);

// The 00BBGGRR value of a zone's colour text, with fixed values for the
// system colours ("clBtnFace", a new zone's colour, is #F0F0F0), so that
// every machine draws and publishes a zone alike; clBtnFace for a text that
// is no colour.
int ZoneColourRgb(const QString &text);

// The working picture of path: shrunk into maxWidth x maxHeight by the
// shell's rule when larger, else the file itself. Throws formkit::Error
// when it cannot be read.
QImage WorkingPicture(const QString &path, int maxWidth, int maxHeight);

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace painter

class TAPaInterW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAPaInterW(QWidget *parent = nullptr);

    formkit::StringGrid *puntos() const { return m_points; }
    formkit::StringGrid *PanelPuntos() const { return m_table; }
    formkit::StringGrid *datos() const { return m_records; }
    formkit::ImageView *Base() const { return m_base; }
    const QImage &Imaxen() const { return m_working; }
    int CurrentZone() const { return m_currentZone; }
    bool ZoneOpen() const { return m_zoneOpen; }
    QPoint LastMousePos() const { return m_lastMouse; }

    void FormShow();
    // Loads the working picture of LGrafico and redraws; nothing without one.
    void LoadBaseImage();
    void PanelPaso1Click();
    void LGraficoChange();
    void BaseMouseMove(int x, int y);
    void BaseClick();
    void BaseDblClick();
    void PanelPuntosDblClick();
    void PalabraBorrarClick();
    void SpeedButton2Click();
    void MarcaZonaChange();
    void PanelVerChange();
    void DrawZones();
    // The sound-button tab shows while a zone has a sound.
    void ShowSoundsTab();
    void Alter1EscolleClick();
    void PalabraBorrar4Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    void takePicture(const QString &path);
    bool insidePicture(QPoint at) const;
    // The zone dialog for zone, new or existing, with the point dialog.
    void runZoneDialog(int zone, bool isNew);

    formkit::StringGrid *m_points = nullptr;
    formkit::StringGrid *m_table = nullptr;
    formkit::StringGrid *m_records = nullptr;
    formkit::ImageView *m_base = nullptr;
    QImage m_working;
    bool m_pictureLoaded = false;
    int m_currentZone = -1;
    bool m_zoneOpen = false;
    QPoint m_lastMouse;
    // The release that ends a double click adds no point.
    formkit::ClickReleases m_clicks;
};

} // namespace activities
