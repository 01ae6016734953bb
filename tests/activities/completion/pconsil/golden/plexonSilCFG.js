//Creado con Plexon - plexon.example
var timeAct=360; timeIni=360; timeBon=0;
var successes=0; successesMax=3; attempts=0; attemptsMax=1;
var score=0; scoreMax=3; scoreInc=1; scoreDec=1
var typeGame=0;
var tiTime=false;
var tiTimeType=0;
var tiButtonTime=true;
var textButtonTime="Start";
var tiSuccesses=false;
var tiAttempts=false;
var tiScore=false;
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
var wGame=["ca-sa","-to","lu-"];
var wIma=["a%20house.png","",""];
var audio=["1","","1"];
var wAlt=["A house","",""];
var w0=["c2E=","Z2E=","bmE="];
var w1=["c28=","Z28=","bmU="];
var w2=["","","bmk="];
var w3=["IHN1IA==","",""];
var c=[2,2,2];
var wW=["","It meows",""];
var dirMedia="page_resources/media/";
var wordsGame="cGFnZQ=="; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var i = 0; i < elements.length; i++) { var z = Number(window.getComputedStyle(elements[i]).zIndex); if (z > highest) { highest = z; } } return highest; }
var ram_G=["-1","-1","-1"]; indexGame=0; tiAudio=false;
