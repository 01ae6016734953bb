#pragma once

// The zones a teacher draws on a picture, corner by corner: a zone is kept
// only when a pupil can point inside it.

#include <QList>
#include <QPoint>

namespace shell {

// Whether the corners enclose a surface: three distinct corners or more, not
// all on one line.
bool EnclosesSurface(const QList<QPoint> &corners);

// True when the corners enclose a surface; otherwise tells the teacher that
// the zone is not made and how a zone is drawn ("ZonaSenSuperficie").
bool AcceptZoneCorners(const QList<QPoint> &corners);

} // namespace shell
