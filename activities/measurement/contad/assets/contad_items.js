var te=[{{TEXTS}}]; var im=[{{PICTURES}}]; var a1=[{{SOUNDS}}]; var imalt=[{{ALTS}}];
var indexGame=0; var totCentFixed=0; var totEurosFixed=0; var avaiCoins=[]; var correct=[];
var ce=[{{CENTS}}]; var eu=[{{UNITS}}]; var ram_G=[{{ORDER}}];
