// The figure's measures; the game script takes only those its conditions use.
//@perimetro
// The steps taken.
function perimetro() { return pointsX.length; }
//@area
// The shoelace area of the recorded positions and the current one, in square steps.
function area() {
  var xs = pointsX.concat([posX]); var ys = pointsY.concat([posY]); var sum = 0;
  for (var k = 0; k + 1 < xs.length; k++) { sum += xs[k] / step * (ys[k + 1] / step) - xs[k + 1] / step * (ys[k] / step); }
  return Math.round(Math.abs(sum) * 100) / 100 / 2;
}
//@isTriangle
// 1 equilateral, 2 isosceles, 3 scalene, 0 no triangle; the sides are the runs' steps.
function isTriangle() {
  if (numSides() != 3) { return 0; }
  var runs = []; var inRun = false;
  for (var k = 0; k < datamove.length; k++) {
    if (datamove[k].s != -1) { if (!inRun) { runs.push(0); } runs[runs.length - 1] += datamove[k].s; inRun = true; } else { inRun = false; }
  }
  if (runs[0] == runs[1] && runs[1] == runs[2]) { return 1; }
  if (runs[0] == runs[1] || runs[1] == runs[2] || runs[0] == runs[2]) { return 2; }
  return 3;
}
//@vertices
// The start and the position at the end of each run of steps, walked from the start over the queue.
function figureVertices() {
  var x = pos0X; var y = pos0Y; var a = angle0; var list = [[x, y]]; var inRun = false;
  for (var k = 0; k < datamove.length; k++) {
    if (datamove[k].s != -1) {
      x = tidy(x + step * Math.cos(a * Math.PI / 180)); y = tidy(y + step * Math.sin(a * Math.PI / 180)); inRun = true;
    } else {
      if (inRun) { list.push([x, y]); }
      inRun = false; a += datamove[k].r;
    }
  }
  if (inRun) { list.push([x, y]); }
  return list;
}
// The distance from p to q in whole units.
function span(p, q) { return Math.round(Math.sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]))); }
// The angle between the vectors u and v in whole degrees; acute: between their lines (0 to 90).
function vectorAngle(u, v, acute) {
  var lu = Math.sqrt(u[0] * u[0] + u[1] * u[1]); var lv = Math.sqrt(v[0] * v[0] + v[1] * v[1]);
  if (lu == 0 || lv == 0) { return 0; }
  var c = (u[0] * v[0] + u[1] * v[1]) / (lu * lv);
  c = Math.max(-1, Math.min(1, acute ? Math.abs(c) : c));
  return Math.round(Math.acos(c) * 180 / Math.PI);
}
// The angle at each vertex of a closed figure of n vertices, between the sides leaving it.
function cornerAngles(v, n, acute) {
  var angles = [];
  for (var k = 0; k < n; k++) {
    var p = v[(k + n - 1) % n]; var q = v[k]; var r = v[(k + 1) % n];
    angles.push(vectorAngle([p[0] - q[0], p[1] - q[1]], [r[0] - q[0], r[1] - q[1]], acute));
  }
  return angles;
}
function sideLengths(v, n) { var d = []; for (var k = 0; k < n; k++) { d.push(span(v[k], v[(k + 1) % n])); } return d; }
// Four sides: their lengths and the angles between their lines.
function quadrilateral() {
  if (numSides() != 4) { return null; }
  var v = figureVertices();
  return { d: sideLengths(v, 4), a: cornerAngles(v, 4, true), v: v };
}
//@isTriangleANG
// 1 right, 2 acute, 3 obtuse, 0 no triangle.
function isTriangleANG() {
  if (numSides() != 3) { return 0; }
  var a = cornerAngles(figureVertices(), 3, false);
  if (a.in_array(90)) { return 1; }
  if (a[0] < 90 && a[1] < 90 && a[2] < 90) { return 2; }
  return 3;
}
//@isSquare
function isSquare() {
  var f = quadrilateral(); if (!f) { return false; }
  return f.d[0] == f.d[1] && f.d[1] == f.d[2] && f.d[2] == f.d[3] && f.a.every(function(x) { return x == 90; });
}
//@isRectangle
function isRectangle() {
  var f = quadrilateral(); if (!f) { return false; }
  return f.d[0] == f.d[2] && f.d[1] == f.d[3] && f.d[0] != f.d[1] && f.a.every(function(x) { return x == 90; });
}
//@isRhomboid
function isRhomboid() {
  var f = quadrilateral(); if (!f) { return false; }
  return f.d[0] == f.d[2] && f.d[1] == f.d[3] && f.d[0] != f.d[1] && !f.a.in_array(90) && f.a[0] == f.a[2] && f.a[1] == f.a[3];
}
//@isDiamond
function isDiamond() {
  var f = quadrilateral(); if (!f) { return false; }
  return f.d[0] == f.d[1] && f.d[1] == f.d[2] && f.d[2] == f.d[3] && !f.a.in_array(90) && f.a[0] == f.a[2] && f.a[1] == f.a[3];
}
//@isTrapeze
// Exactly one pair of parallel sides.
function isTrapeze() {
  var f = quadrilateral(); if (!f) { return false; }
  var s = [];
  for (var k = 0; k < 4; k++) { var p = f.v[k]; var q = f.v[(k + 1) % 4]; s.push([q[0] - p[0], q[1] - p[1]]); }
  var first = vectorAngle(s[0], s[2], true) == 0; var second = vectorAngle(s[1], s[3], true) == 0;
  return first != second;
}
//@isPoligon
// A regular polygon of the given sides: equal sides, equal angles, no vertex visited twice.
function isPoligon(sides) {
  if (numSides() != sides) { return false; }
  // The closing return to the start is no vertex of its own.
  var v = figureVertices().slice(0, sides);
  var d = sideLengths(v, v.length);
  for (var k = 1; k < d.length; k++) { if (d[k] != d[0]) { return false; } }
  var a = cornerAngles(v, v.length, true);
  for (var k = 1; k < a.length; k++) { if (a[k] != a[0]) { return false; } }
  var seen = {};
  for (var k = 0; k < v.length; k++) {
    var key = Math.round(v[k][0]) + ',' + Math.round(v[k][1]);
    if (seen[key]) { return false; }
    seen[key] = true;
  }
  return true;
}
