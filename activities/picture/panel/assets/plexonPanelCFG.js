{{HEADER}}
typeGame={{METHOD}};
var texSel=0; var doneA=[{{DONE_A}}];
{{DONE_B}}var posX=[{{POS_X}}]; var posY=[{{POS_Y}}];
var coorx=[{{COOR_X}}]; var coory=[{{COOR_Y}}]; var answer=[];
var al1=[{{AL1}}]; var al2=[{{AL2}}]; var al3=[{{AL3}}]; var al4=[{{AL4}}]; var answers=[{{ANSWERS}}];
{{UPPER}}
