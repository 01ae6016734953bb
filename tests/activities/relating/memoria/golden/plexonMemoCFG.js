//Creado con Plexon - plexon.example
var timeAct=360; timeIni=360; timeBon=0;
var successes=0; successesMax=2; attempts=0; attemptsMax=1;
var score=0; scoreMax=1; scoreInc=1; scoreDec=0
var typeGame=0;
var tiTime=true;
var tiTimeType=0;
var tiButtonTime=true;
var textButtonTime="Start";
var tiSuccesses=false;
var tiAttempts=true;
var tiScore=false;
var startTime;
var colorBack="#F0F8FF"; colorButton="#0066CC"; colorText="#000000"; colorSele="#FFCC00";
var goURLNext=false; goURLRepeat=false;tiAval=false;
var scoOk=0; scoWrong=0; scoOkDo=0; scoWrongDo=0; scoMessage=""; scoPtos=10;
var fMenssage="Verdana, Geneva, sans-serif";
var fActi="Verdana, Geneva, sans-serif";
var fEnun="Verdana, Geneva, sans-serif";
var timeOnMessage=5; messageOk="Well done"; messageTime=""; messageError=""; messageAttempts=""; isShowMessage=false;
var urlOk=""; urlTime=""; urlError=""; urlAttempts="";
var goURLOk="_blank"; goURLTime="_blank"; goURLAttempts="_blank"; goURLError="_blank"; 
borderOk="#008000"; borderTime="#FF0000";borderError="#000000"; borderAttempts="#FF0000";
var wo1=["Gato \"miau\"","","","","","","",""]; im1=["cat.png","","dog.png","","","","",""]; mp31=["MTA=","","","","","","",""]; alt1=["a cat","","","","","","",""];
var wo2=["","Cat","","","","","",""]; im2=["","","","","","","",""]; mp32=["","MjA=","","","","","MjI=",""]; alt2=["","","","","","","",""];
var cols=2; rows=2; items=2; itp=["MTA=","MTE=","MTI=","MTM=","MTQ=","MTU=","MTY=","MTc="]; pos=["MjE=","LTE=","MjY=","LTE=","LTE=","LTE=","LTE=","LTE="];
var boardGame=[["",""],["",""]]; dirMedia="page_resources/media/"
var open1R="", open1C="", open2R="", open2C="", ansDo=0, a;
