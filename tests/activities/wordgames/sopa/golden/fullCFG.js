//Creado con Plexon - plexon.example
var timeAct=90; timeIni=90; timeBon=10
var score=0; scoreMax=150; scoreInc=150; scoreDec=0
var successes=0; successesMax=1; attempts=1; attemptsMax=1;
var tiTime=true;
var tiTimeType=2;
var tiButtonTime=true;
var textButtonTime="Go \"now\"";
var startTime; tiSuccesses=false; tiAttempts=false; tiScore=false;
typeGame=1;
var colorBack="#FFFFF0"; colorButton="#6699CC"; colorText="#202020"; colorSele="#FFD700"
var goURLNext=false; goURLRepeat=false;tiAval=false;
var scoOk=1; scoWrong=0; scoOkDo=1; scoWrongDo=0; scoMessage="Already \"failed\""; scoPtos=55
var fMenssage="fontMens";
var fActi="fontActi";
var fEnun="fontEnun";
var timeOnMessage=2; messageOk="Well \"done\" \\o/ <\/script>"; messageTime="Line one\nline two"; isShowMessage=false;
var urlOk="http://example.org/?a=\"1\"&b=\'2\'"; urlTime=""
var goURLOk="_self"; goURLTime="_parent"; 
var borderOk="#008000"; borderTime="#FF0000"; borderAttempts="#FF0000"; borderError="#FF0000"
var words=["U0FMTcOTTg==","VFJPSVRB","UkUtQkFMTw=="];
var c=[6,6,7];
var defs=["A \"pink\" fish","","Sea bass"];
var wDefs=300; posCheck=[];
var answers=[];
var wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
var numCols=14; numRows=12; sizeCell=24
var direction=["HD","VI","X2I"];
var boardGame=[[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."],[".",".",".",".",".",".",".",".",".",".",".",".",".","."]];
var solved1X=[];solved1Y=[];solved2X=[];solved2Y=[];paintSolved=["N","N","N"];x1=[];y1=[];x2=[];y2=[];
var fillLetter="ABCDEFGHIJKLMNOPQRSTUVWXYZÓ-";
