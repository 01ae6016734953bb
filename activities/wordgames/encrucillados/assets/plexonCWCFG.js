//{{CREDIT}}
var timeAct={{TIME}};timeIni={{TIME}};timeBon=0;
var successes=0;successesMax=1;attempts=0;attemptsMax={{MAX_ATTEMPTS}};
var score=0;scoreMax={{SCORE_MAX}};scoreInc={{POINTS}};scoreDec={{PENALTY}};
{{TIMING}}
var startTime;var tiAudio=false;
var colorBack="{{COLOR_BACK}}";colorButton="{{COLOR_BUTTON}}";colorText="{{COLOR_TEXT}}";colorSele="{{COLOR_SELECTION}}";
var goURLNext=false;goURLRepeat=false;tiAval=false;
var scoOk={{SCO_OK}};scoWrong={{SCO_WRONG}};scoOkDo={{SCO_OK_DO}};scoWrongDo={{SCO_WRONG_DO}};scoMessage={{SCO_MESSAGE}};scoPtos={{SCO_POINTS}};
var fMenssage={{FONT_MESSAGES}};
var fActi={{FONT_ACTIVITY}};
var fDefs={{FONT_CLUES}};
var fEnun={{FONT_STATEMENT}};
var timeOnMessage={{MESSAGE_SECONDS}};messageOk={{MESSAGE_OK}};messageTime={{MESSAGE_TIME}};messageError={{MESSAGE_ERROR}};messageErrorG={{MESSAGE_ERROR}};messageAttempts={{MESSAGE_ATTEMPTS}};isShowMessage=false;
var urlOk={{URL_OK}};urlTime={{URL_TIME}};urlError={{URL_ERROR}};urlAttempts={{URL_ATTEMPTS}};
var goURLOk="{{TARGET_OK}}";goURLTime="{{TARGET_TIME}}";goURLAttempts="{{TARGET_ATTEMPTS}}";goURLError="{{TARGET_ERROR}}"; 
borderOk="{{BORDER_OK}}";borderTime="{{BORDER_TIME}}";borderError="{{BORDER_ERROR}}";borderAttempts="{{BORDER_ATTEMPTS}}";
var wordsGame="{{WORDS_GAME}}";wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement){var maxZ=0;$(typeElement).each(function(){var z=parseInt($(this).css('z-index'),10);if(z>maxZ){maxZ=z;}});
return maxZ;}
var col=0;row=0;writeDir=0;
var cw=[{{BOARD}}];
var x1=[{{X1}}];
var y1=[{{Y1}}];
var x2=[{{X2}}];
var y2=[{{Y2}}];
var imaCW=[{{PICTURES}}];
var audioCW=[{{SOUNDS}}];
var defCW=[{{CLUES}}];
var altCW=[{{ALTS}}];
var colNum={{COLUMNS}};
var rowNum={{ROWS}};
