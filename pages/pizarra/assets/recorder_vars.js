var recStream = null, recVoice = null, recorder = null, recChunks = [], recKind = {type: "video/webm", ext: ".webm"};
var recTimer = null, minute = 0, second = 0;
