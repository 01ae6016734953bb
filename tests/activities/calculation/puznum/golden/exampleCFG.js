//Creado con Plexon - plexon.example
var timeAct=360; timeIni=360; timeBon=0;
var successes=0; successesMax=4; attempts=0; attemptsMax=5;
var score=0; scoreMax=10; scoreInc=10; scoreDec=2
var typeGame=0;
var tiTime=false;
var tiTimeType=0;
var tiButtonTime=false;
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
var timeOnMessage=2; messageOk="Well done"; messageTime="Out of time"; messageError="Try again"; messageErrorG="Try again"; messageAttempts="No attempts left"; isShowMessage=false;
var urlOk=""; urlTime=""; urlError=""; urlAttempts="";
var goURLOk="_blank"; goURLTime="_blank"; goURLAttempts="_blank"; goURLError="_blank"; 
borderOk="#008000"; borderTime="#FF0000";borderError="#FF0000"; borderAttempts="#FF0000";
var wordsGame="ZXhhbXBsZQ=="; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
var a=["2","1","3","3",];
var b=["Nw==","Mw==","MA==","LTg=",];
var c=["14","-2","0","-4",];
var d=["Mg==","NQ==","NQ==","Mg==",];
var colorSol="#FF8000"; actualState=[]; iOp1=false; iOp2=false; iM=false; iSol=false; idiOp1=-1; idiOp2=-1; idiM=-1; idiSol=-1;
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var k = 0; k < elements.length; k++) { var z = parseInt(window.getComputedStyle(elements[k], null).getPropertyValue('z-index'), 10); if (z > highest) { highest = z; } } return highest; }
