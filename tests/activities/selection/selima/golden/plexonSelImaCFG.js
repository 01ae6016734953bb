//Creado con Plexon - plexon.example
var timeAct=360; timeIni=360; timeBon=0;
var successes=0; successesMax=2; attempts=0; attemptsMax=5;
var score=0; scoreMax=6; scoreInc=3; scoreDec=1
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
var fPreg="Verdana, Geneva, sans-serif";
var fEnun="Verdana, Geneva, sans-serif";
var timeOnMessage=2; messageOk="Well done"; messageTime="Out of time"; messageError="Try again"; messageErrorG="Try again"; messageAttempts="No attempts left"; isShowMessage=false;
var urlOk=""; urlTime=""; urlError=""; urlAttempts="";
var goURLOk="_blank"; goURLTime="_blank"; goURLAttempts="_blank"; goURLError="_blank"; 
borderOk="#008000"; borderTime="#FF0000";borderError="#FF0000"; borderAttempts="#FF0000";
var actMaxWidth="600"; actMaxHeight="";indexQ=0;dirMedia="cards_resources/media/";
var quest=[["Which one shines?","","question.png"],["Which are not words?","X",""]];
var altQuest=["a blue box",""];
var media=[["MQ==","c29s","",""],["Mg==","","0_my_moon.png",""],["Mw==","","","X"]];
var alt=["","moon",""];
var dat=[["MQ==","MQ==","MQ==","MA==","MQ==","MA=="],["MQ==","Mg==","MA==","MQ==","MA==","MA=="],["Mg==","MQ==","MA==","MA==","MQ==","MA=="],["Mg==","Mg==","MQ==","MQ==","MA==","MA=="],["Mg==","Mw==","MQ==","MA==","MA==","MQ=="]];
var actualBoard=[];actualState=[];indexGame=1;tiAudio=false;
var wordsGame="Y2FyZHM="; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var i = 0; i < elements.length; i++) { var z = parseInt(window.getComputedStyle(elements[i]).zIndex, 10); if (z > highest) { highest = z; } } return highest; }
var actorder=[1,2];var in_act=0;
var imaW=["150","0"];
var imaH=["100","0"];
var info=["Look &lt;b&gt;closely&lt;/b&gt; &amp; think",""];
