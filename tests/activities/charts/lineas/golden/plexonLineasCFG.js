//Creado con Plexon - plexon.example
var timeAct=360; timeIni=360; timeBon=0;
var successes=0; successesMax=1; attempts=0; attemptsMax=5;
var score=0; scoreMax=2; scoreInc=2; scoreDec=1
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
var wordsGame="bGluZXMz"; wordsStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var k = 0; k < elements.length; k++) { var z = parseInt(window.getComputedStyle(elements[k], null).getPropertyValue('z-index'), 10); if (z > highest) { highest = z; } } return highest; }
var graph; var axes; var dPoints=[]; var dPointsState=[]; var stateMouse=-1; var mouseX=0; var mouseY=0;
var yStep=50; var xPadding=0; var yPadding=30; var hFont=10; var iniAxe=0;
var yStepDiv=10;
var maxY=350;
var c1=["MTIw","MjAw","ODA="];var c2=["NDA=","MTUw","MjUw"];
var data={values:[{X:"Mon",Y:0},{X:"Tue",Y:0},{X:"Thu",Y:0}]};
var data2={values:[{X:"Mon",Y:0},{X:"Tue",Y:0},{X:"Thu",Y:0}]};var dPoints2=[]; var dPoints2State=[];
var selectedG=0;
