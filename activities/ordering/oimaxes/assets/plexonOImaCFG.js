{{HEADER}}
var words=[{{WORDS}}];
var alts=[{{ALTS}}];
var actMaxWidth="{{WIDTH}}"; actMaxHeight="{{HEIGHT}}"; dirMedia="{{MEDIA_FOLDER}}";
var wordsG=[]; aW=[];
