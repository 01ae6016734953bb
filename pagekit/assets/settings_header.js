//{{CREDIT}}
var timeAct={{TIME}}; timeIni={{TIME}}; timeBon={{BONUS}};
var successes=0; successesMax={{SUCCESSES_MAX}}; attempts=0; attemptsMax={{MAX_ATTEMPTS}};
var score=0; scoreMax={{SCORE_MAX}}; scoreInc={{POINTS}}; scoreDec={{PENALTY}}
{{TIMING}}
var startTime;{{START_TIME_EXTRA}}
var colorBack="{{COLOR_BACK}}"; colorButton="{{COLOR_BUTTON}}"; colorText="{{COLOR_TEXT}}"; colorSele="{{COLOR_SELECTION}}";
var goURLNext=false; goURLRepeat=false;tiAval=false;
var scoOk={{SCO_OK}}; scoWrong={{SCO_WRONG}}; scoOkDo={{SCO_OK_DO}}; scoWrongDo={{SCO_WRONG_DO}}; scoMessage={{SCO_MESSAGE}}; scoPtos={{SCO_POINTS}};
{{FONTS}}var timeOnMessage={{MESSAGE_SECONDS}}; messageOk={{MESSAGE_OK}}; messageTime={{MESSAGE_TIME}}; messageError={{MESSAGE_ERROR}};{{MESSAGE_ERROR_G}} messageAttempts={{MESSAGE_ATTEMPTS}}; isShowMessage=false;
var urlOk={{URL_OK}}; urlTime={{URL_TIME}}; urlError={{URL_ERROR}}; urlAttempts={{URL_ATTEMPTS}};
var goURLOk="{{TARGET_OK}}"; goURLTime="{{TARGET_TIME}}"; goURLAttempts="{{TARGET_ATTEMPTS}}"; goURLError="{{TARGET_ERROR}}"; 
borderOk="{{BORDER_OK}}"; borderTime="{{BORDER_TIME}}";borderError="{{BORDER_ERROR}}"; borderAttempts="{{BORDER_ATTEMPTS}}";
