{{HEADER}}
var wordsGame="{{PAGE_NAME}}"; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var i = 0; i < elements.length; i++) { var z = parseInt(window.getComputedStyle(elements[i]).zIndex, 10); if (z > highest) { highest = z; } } return highest; }
var points=[{{POINTS}}];
var backSrc="{{BACK_SRC}}";
function Point(x, y) { this.x = x; this.y = y; }
function Shape() { this.fillStyle = '#000000'; this.strokeStyle = '#000000'; }
Shape.prototype.createPath = function(context) {};
Shape.prototype.fill = function(context) { context.save(); context.fillStyle = this.fillStyle; this.createPath(context); context.fill(); context.restore(); };
Shape.prototype.stroke = function(context) { context.save(); context.strokeStyle = this.strokeStyle; this.createPath(context); context.stroke(); context.restore(); };
Shape.prototype.isPointInPath = function(context, x, y) { this.createPath(context); return context.isPointInPath(x, y); };
function Polygon() { Shape.call(this); this.points = []; this.numInd = 0; }
Polygon.prototype = Object.create(Shape.prototype);
Polygon.prototype.constructor = Polygon;
Polygon.prototype.addPoint = function(x, y) { this.points.push(new Point(x, y)); };
Polygon.prototype.createPath = function(context) {
  if (this.points.length === 0) { return; }
  context.beginPath(); context.moveTo(this.points[0].x, this.points[0].y);
  for (var i = 0; i < this.points.length; ++i) { context.lineTo(this.points[i].x, this.points[i].y); }
  context.closePath();
};
var shapes=[];
var polygonPoints=[{{POLYGONS}}];
var game=[]; var indexGame=0;
var area=[{{AREA}}];
var areaSolved=[{{SOLVED}}];
var areaWord=[{{WORDS}}];
var areaHelp=[{{HELPS}}];
var areaWrong=[{{WRONGS}}];
var initMessageError="{{INIT_ERROR}}";
var wordPointX=[{{WORD_X}}];
var wordPointY=[{{WORD_Y}}];
var areaColor=[{{COLOURS}}];
{{IMA_SOUND}}var pathMedia="{{PATH_MEDIA}}";
var auMP3=[{{MP3}}];
var auOGG=[{{OGG}}];
var colorWord="{{WORD_COLOUR}}";
