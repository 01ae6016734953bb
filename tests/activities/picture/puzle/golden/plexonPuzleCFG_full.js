//Creado con Plexon - plexon.example
var timeAct=360; timeIni=360; timeBon=0;
var successes=0; successesMax=16; attempts=0; attemptsMax=1;
var score=0; scoreMax=1; scoreInc=1; scoreDec=1
var typeGame=0;
var tiTime=true;
var tiTimeType=0;
var tiButtonTime=true;
var textButtonTime="Start";
var tiSuccesses=true;
var tiAttempts=true;
var tiScore=true;
var startTime;
var colorBack="#F0F8FF"; colorButton="#0066CC"; colorText="#000000"; colorSele="#FFCC00";
var goURLNext=false; goURLRepeat=false;tiAval=false;
var scoOk=0; scoWrong=0; scoOkDo=0; scoWrongDo=0; scoMessage=""; scoPtos=10;
var fMenssage="fontMens";
var fActi="";
var fEnun="Verdana, Geneva, sans-serif";
var timeOnMessage=5; messageOk=""; messageTime=""; messageError=""; messageErrorG=""; messageAttempts=""; isShowMessage=false;
var urlOk=""; urlTime=""; urlError=""; urlAttempts="";
var goURLOk="_blank"; goURLTime="_blank"; goURLAttempts="_blank"; goURLError="_blank"; 
borderOk="#008000"; borderTime="#FF0000";borderError="#FF0000"; borderAttempts="#FF0000";
typeGame=1;
var boardGame=[["0","0","0","0"],["0","0","0","0"],["0","0","0","0"],["0","0","0","0"]]; var imaSel=0;
var whiteCell="page_resources/media/0.jpg";
var original="page_resources/media/original.jpg";
var board=[["page_resources/media/cGllY2UxXzE=.jpg","page_resources/media/cGllY2UyXzE=.jpg","page_resources/media/cGllY2UzXzE=.jpg","page_resources/media/cGllY2U0XzE=.jpg"],["page_resources/media/cGllY2UxXzI=.jpg","page_resources/media/cGllY2UyXzI=.jpg","page_resources/media/cGllY2UzXzI=.jpg","page_resources/media/cGllY2U0XzI=.jpg"],["page_resources/media/cGllY2UxXzM=.jpg","page_resources/media/cGllY2UyXzM=.jpg","page_resources/media/cGllY2UzXzM=.jpg","page_resources/media/cGllY2U0XzM=.jpg"],["page_resources/media/cGllY2UxXzQ=.jpg","page_resources/media/cGllY2UyXzQ=.jpg","page_resources/media/cGllY2UzXzQ=.jpg","page_resources/media/cGllY2U0XzQ=.jpg"]];
function giveZindex(typeElement) { var elements = document.getElementsByTagName(typeElement); var highest = 0;
  for (var k = 0; k < elements.length; k++) { var z = parseInt(window.getComputedStyle(elements[k], null).getPropertyValue('z-index'), 10); if (z > highest) { highest = z; } } return highest; }
