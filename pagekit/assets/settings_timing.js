var typeGame={{TYPE_GAME}};
var tiTime={{TIME_LIMIT}};
var tiTimeType={{TIME_OPTION}};
var tiButtonTime={{START_BUTTON}};
var textButtonTime={{START_CAPTION}};
var tiSuccesses={{SUCCESSES_PANEL}};
var tiAttempts={{ATTEMPTS_PANEL}};
var tiScore={{SCORE_PANEL}};
