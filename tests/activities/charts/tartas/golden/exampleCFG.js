//Creado con Plexon - plexon.example
var timeAct=360; timeIni=360; timeBon=0;
var successes=0; successesMax=1; attempts=0; attemptsMax=5;
var score=0; scoreMax=2; scoreInc=2; scoreDec=1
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
var uniVal=50;
var a=["MTAw","MjAw","MTAw"];
var wordsGame="ZXhhbXBsZQ=="; var wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(tagName) { var highest = 0; $(tagName).each(function() { var z = parseInt($(this).css('z-index'), 10);
 if (z > highest) { highest = z; } }); return highest; }
var canvas=document.getElementById("plexonCanvasPie");var context=canvas.getContext("2d");
var radius=140;var arcs=[];
var arcCenterX=[150,150,150,150,150,150,150,150];var arcCenterY=[150,150,150,150,150,150,150,150];
var arcStrokeStyles=[colorText,colorText,colorText,colorText,colorText,colorText,colorText,colorText];var arcFillStyles=[colorBack,colorBack,colorBack,colorBack,colorBack,colorBack,colorBack,colorBack];
var arcIni=[0,0.785398163397448,1.5707963267949,2.35619449019234,3.14159265358979,3.92699081698724,4.71238898038469,5.49778714378214];var arcEnd=[0.785398163397448,1.5707963267949,2.35619449019234,3.14159265358979,3.92699081698724,4.71238898038469,5.49778714378214,6.28318530717959];
var indexColor=0;var colors=["#FFFF00","#3399FF","#FF9933"];
