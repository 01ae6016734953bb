{{HEADER}}
var actMaxWidth="{{WIDTH}}"; actMaxHeight="{{HEIGHT}}"; profG=0; dirMedia="{{MEDIA_FOLDER}}"; indexG={{FIRST_TEXT}};
var words1G=[{{WORDS1}}]; words2G=[{{WORDS2}}]; words3G=[{{WORDS3}}];
var c1=[{{LENGTHS1}}]; c2=[{{LENGTHS2}}]; c3=[{{LENGTHS3}}];
