//{{CREDIT}}
var timeAct={{TIME}}; timeIni={{TIME}}; timeBon={{BONUS}}
var score=0; scoreMax={{SCORE_MAX}}; scoreInc={{POINTS}}; scoreDec=0
var successes=0; successesMax=1; attempts=1; attemptsMax=1;
var tiTime={{TIME_LIMIT}};
var tiTimeType={{TIME_OPTION}};
var tiButtonTime={{START_BUTTON}};
var textButtonTime={{START_CAPTION}};
var startTime; tiSuccesses=false; tiAttempts=false; tiScore={{SCORE_PANEL}};
typeGame={{HELP}};
var colorBack={{COLOR_BACK}}; colorButton={{COLOR_BUTTON}}; colorText={{COLOR_TEXT}}; colorSele={{COLOR_SELECTION}}
var goURLNext=false; goURLRepeat=false;tiAval=false;
var scoOk={{SCO_OK}}; scoWrong={{SCO_WRONG}}; scoOkDo={{SCO_OK_DO}}; scoWrongDo={{SCO_WRONG_DO}}; scoMessage={{SCO_MESSAGE}}; scoPtos={{SCO_POINTS}}
var fMenssage={{FONT_MESSAGES}};
var fActi={{FONT_ACTIVITY}};
var fEnun={{FONT_STATEMENT}};
var timeOnMessage={{MESSAGE_SECONDS}}; messageOk={{MESSAGE_OK}}; messageTime={{MESSAGE_TIME}}; isShowMessage=false;
var urlOk={{URL_OK}}; urlTime={{URL_TIME}}
var goURLOk={{TARGET_OK}}; goURLTime={{TARGET_TIME}}; 
var borderOk={{BORDER_OK}}; borderTime={{BORDER_TIME}}; borderAttempts={{BORDER_TIME}}; borderError={{BORDER_TIME}}
var words=[{{WORDS}}];
var c=[{{LENGTHS}}];
{{DEFINITIONS}}var answers=[];
var wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
var numCols={{COLUMNS}}; numRows={{ROWS}}; sizeCell={{CELL}}
var direction=[{{DIRECTIONS}}];
var boardGame=[{{BOARD}}];
var solved1X=[];solved1Y=[];solved2X=[];solved2Y=[];paintSolved=[{{PAINT_SOLVED}}];x1=[];y1=[];x2=[];y2=[];
var fillLetter={{FILL_LETTERS}};
