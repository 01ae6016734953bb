{{HEADER}}
var colorLeave="{{COLOR_LEAVE}}";
var joinPar=[{{JOIN_PAR}}];
var c=[{{COUNTS}}];
{{COLUMNS}}var sel1=""; join1=[]; join2=[];
