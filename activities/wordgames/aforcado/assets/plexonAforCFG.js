//{{CREDIT}}
var timeAct={{TIME}};timeIni={{TIME}};timeBon={{BONUS}};
var successes=0;successesMax={{WORD_COUNT}};attempts=0;attemptsMax={{MAX_ATTEMPTS}};
var score=0;scoreMax={{SCORE_MAX}};scoreInc={{POINTS}};scoreDec={{PENALTY}};
{{TIMING}}
var startTime;
var colorBack="{{COLOR_BACK}}";colorButton="{{COLOR_BUTTON}}";colorText="{{COLOR_TEXT}}";colorSele="{{COLOR_SELECTION}}";
var goURLNext=false;goURLRepeat=false;tiAval=false;
var scoOk={{SCO_OK}};scoWrong={{SCO_WRONG}};scoOkDo={{SCO_OK_DO}};scoWrongDo={{SCO_WRONG_DO}};scoMessage={{SCO_MESSAGE}};scoPtos={{SCO_POINTS}};
var fMenssage={{FONT_MESSAGES}};
var fActi={{FONT_ACTIVITY}};
var fEnun={{FONT_STATEMENT}};
var timeOnMessage={{MESSAGE_SECONDS}};messageOk={{MESSAGE_OK}};messageTime={{MESSAGE_TIME}};messageError={{MESSAGE_ERROR}};messageErrorG={{MESSAGE_ERROR}};messageAttempts={{MESSAGE_ATTEMPTS}};isShowMessage=false;
var urlOk={{URL_OK}};urlTime={{URL_TIME}};urlError={{URL_ERROR}};urlAttempts={{URL_ATTEMPTS}};
var goURLOk="{{TARGET_OK}}";goURLTime="{{TARGET_TIME}}";goURLAttempts="{{TARGET_ATTEMPTS}}";goURLError="{{TARGET_ERROR}}";
var borderOk="{{BORDER_OK}}";borderTime="{{BORDER_TIME}}";borderError="{{BORDER_ERROR}}";borderAttempts="{{BORDER_ATTEMPTS}}";
var wordsGame="{{WORDS_GAME}}";wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var maxZ = 0; var all = document.getElementsByTagName(typeElement);
  for (var k = 0; k < all.length; k++) { var z = parseInt(window.getComputedStyle(all[k]).zIndex, 10); if (z > maxZ) { maxZ = z; } } return maxZ; }
var words=[{{WORDS}}];imaW=[{{PICTURES}}];queW=[{{QUESTIONS}}];wordsL=[{{LENGTHS}}];altW=[{{ALTS}}];
var auW=[{{SOUNDS}}];
var fillLetter={{FILL_LETTERS}};wordsG=[];wordsGL=[];indexG=0;actMaxWidth={{ACTIVITY_WIDTH}};indexWord=0;totalWord=0;
var alterW=[];imageW=[];questionW=[];audioW=[];profG=0;dirMedia={{MEDIA_FOLDER}};textBNext={{NEXT_CAPTION}};
