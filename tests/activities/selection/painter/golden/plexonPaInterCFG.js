//Creado con Plexon - plexon.example
var timeAct=360; timeIni=360; timeBon=0;
var successes=0; successesMax=6; attempts=0; attemptsMax=5;
var score=0; scoreMax=6; scoreInc=1; scoreDec=1
var typeGame=0;
var tiTime=false;
var tiTimeType=0;
var tiButtonTime=false;
var textButtonTime="Start";
var tiSuccesses=true;
var tiAttempts=false;
var tiScore=true;
var startTime;
var colorBack="#F0F8FF"; colorButton="#0066CC"; colorText="#000000"; colorSele="#FFCC00";
var goURLNext=false; goURLRepeat=false;tiAval=false;
var scoOk=0; scoWrong=0; scoOkDo=0; scoWrongDo=0; scoMessage=""; scoPtos=10;
var fMenssage="Verdana, Geneva, sans-serif";
var fActi="Verdana, Geneva, sans-serif";
var fEnun="Verdana, Geneva, sans-serif";
var timeOnMessage=2; messageOk="Well done"; messageTime="Out of time"; messageError="Try again"; messageErrorG="Try again"; messageAttempts="No attempts left"; isShowMessage=false;
var urlOk=""; urlTime=""; urlError=""; urlAttempts="";
var goURLOk="_blank"; goURLTime="_blank"; goURLAttempts="_blank"; goURLError="_blank"; 
borderOk="#008000"; borderTime="#FF0000";borderError="#FF0000"; borderAttempts="#FF0000";
var wordsGame="bWFw"; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var i = 0; i < elements.length; i++) { var z = parseInt(window.getComputedStyle(elements[i]).zIndex, 10); if (z > highest) { highest = z; } } return highest; }
var points=[["20","20","0","0"],["120","20","0","0"],["120","100","0","0"],["20","100","0","0"],["150","20","1","0"],["250","20","1","0"],["250","100","1","0"],["150","100","1","0"],["300","20","2","2"],["400","20","2","2"],["350","110","2","2"],["420","20","3","2"],["510","20","3","2"],["510","100","3","2"],["420","100","3","2"],["20","200","4","4"],["200","200","4","4"],["200","350","4","4"],["20","350","4","4"],["250","200","5","4"],["500","200","5","4"],["500","350","5","4"],["250","350","5","4"]];
var backSrc="map_resources/media/map.png";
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
var polygonPoints=[[new Point(20,20),new Point(120,20),new Point(120,100),new Point(20,100)],[new Point(150,20),new Point(250,20),new Point(250,100),new Point(150,100)],[new Point(300,20),new Point(400,20),new Point(350,110)],[new Point(420,20),new Point(510,20),new Point(510,100),new Point(420,100)],[new Point(20,200),new Point(200,200),new Point(200,350),new Point(20,350)],[new Point(250,200),new Point(500,200),new Point(500,350),new Point(250,350)]];
var game=[]; var indexGame=0;
var area=["0","0","2","2","4","4"];
var areaSolved=["N","N","N","N","N","N"];
var areaWord=["THVnbw==","T3VyZW5zZQ==","Vmlnbw==","RmVycm9s","U2FudGlhZ28=","Q29ydcOxYQ=="];
var areaHelp=["RmluZCBncm91cCBB","RmluZCBncm91cCBB","RmluZCA8Yj5CPC9iPiAmIGNv","RmluZCA8Yj5CPC9iPiAmIGNv","RmluZCBncm91cCBD","RmluZCBncm91cCBD"];
var areaWrong=["Tm90IHRoZXJl","Tm90IHRoZXJl","","","TG9vayBhZ2Fpbg==","TG9vayBhZ2Fpbg=="];
var initMessageError="Try again";
var wordPointX=["20","150","300","420","20","250"];
var wordPointY=["20","20","20","20","200","210"];
var areaColor=["#FF0000","#FF0000","#00A000","#00A000","#0000FF","#0000FF"];
var imaSound='<img id="playSound" class="imaRight" src="map_resources/media/sound.png" alt="Play" align="right">';
var pathMedia="map_resources/media/";
var auMP3=["a.mp3","a.mp3","","","",""];
var auOGG=["","","b.ogg","b.ogg","",""];
var colorWord="#000000";
