function buildPlayer(num){
var html="<div id='idVideo'><audio preload='auto' controls "+fileAutoPlay[num]+" "+fileLoop[num]+">";
if(fileMp4[num]!=""){html+="<source src='"+fileMp4[num]+"' type='audio/mpeg'>";}
if(fileOgv[num]!=""){html+="<source src='"+fileOgv[num]+"' type='audio/ogg'>";}
return html+"</audio><p>"+fileLabel[num]+"</p></div>";
}
function placePlayer(num){}
