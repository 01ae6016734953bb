{{HEADER}}
var words=[{{WORDS}}];imaW=[{{PICTURES}}];queW=[{{QUESTIONS}}];altW=[{{ALTS}}];c=[{{LENGTHS}}];
var infoW=[{{INFOS}}];
var auW=[{{SOUNDS}}];
var actMaxWidth="{{WIDTH}}"; actMaxHeight="{{HEIGHT}}"; indexG=0; profG=0; dirMedia="{{MEDIA_FOLDER}}"; textBNext="{{NEXT_CAPTION}}";
var wordsG=[];imageW=[];questionW=[];audioW=[];cG=[];alterW=[];informaW=[];
