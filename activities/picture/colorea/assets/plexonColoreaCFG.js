{{HEADER}}
{{SOLUTION}}
var cM=[{{PALETTE}}];
var indexColor=0;
var lineArt="{{LINE_ART}}";
