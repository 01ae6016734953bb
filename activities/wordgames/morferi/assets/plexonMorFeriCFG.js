{{HEADER}}
var col=0; row=0; writeDir=0;
var words=[{{WORDS}}];var defs=[{{DEFS}}];
var indexWords=0;var indexAttemps=0;
