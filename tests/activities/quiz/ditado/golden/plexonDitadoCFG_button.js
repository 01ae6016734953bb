//Creado con Plexon - plexon.example
var timeAct=360; timeIni=360; timeBon=0;
var successes=0; successesMax=3; attempts=0; attemptsMax=1;
var score=0; scoreMax=3; scoreInc=1; scoreDec=1
var typeGame=0;
var tiTime=true;
var tiTimeType=0;
var tiButtonTime=true;
var textButtonTime="Start";
var tiSuccesses=false;
var tiAttempts=false;
var tiScore=true;
var startTime;
var colorBack="#F0F8FF"; colorButton="#0066CC"; colorText="#000000"; colorSele="#FFCC00";
var goURLNext=false; goURLRepeat=false;tiAval=false;
var scoOk=0; scoWrong=0; scoOkDo=0; scoWrongDo=0; scoMessage=""; scoPtos=10;
var fMenssage="Verdana, Geneva, sans-serif";
var fActi="Verdana, Geneva, sans-serif";
var fEnun="Verdana, Geneva, sans-serif";
var timeOnMessage=5; messageOk=""; messageTime=""; messageError=""; messageErrorG=""; messageAttempts=""; isShowMessage=false;
var urlOk=""; urlTime=""; urlError=""; urlAttempts="";
var goURLOk="_blank"; goURLTime="_blank"; goURLAttempts="_blank"; goURLError="_blank"; 
borderOk="#008000"; borderTime="#FF0000";borderError="#FF0000"; borderAttempts="#FF0000";
var diSent=["VGhlIGNhdA==","Q2FuY2nDs24=","VGhyZWU="];
var diSent2=["QSBjYXQ=","",""];
var diSent3=["","",""];
var diSent4=["","",""];
var diSent5=["","","Mw=="];
var c=["7","7","5"];
var c2=["5","0","0"];
var c3=["0","0","0"];
var c4=["0","0","0"];
var c5=["0","0","1"];
var wordsGame="cGFnZQ=="; wordsStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var index_highest = 0; $(typeElement).each(function() { var index_current = parseInt($(this).css("z-index"), 10);
  if (index_current > index_highest) { index_highest = index_current; } }); return index_highest; }
var srcBSound="page_resources/media/sound.png"; var indexGame=0; var tiAudio=false; var scrMedia="page_resources/media/";

