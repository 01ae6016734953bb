function buildPlayer(num){
var mute="";if(fileMute[num]){mute="muted";}
var poster="";if(filePoster[num]!=""){poster="poster='"+filePoster[num]+"'";}
var html="<div id='idVideo'><video preload='auto' width='"+fileW[num]+"' height='"+fileH[num]+"' controls "+mute+" "+fileAutoPlay[num]+" "+fileLoop[num]+" "+poster+">";
if(fileMp4[num]!=""){html+="<source src='"+fileMp4[num]+"' type='video/mp4'>";}
if(fileOgv[num]!=""){html+="<source src='"+fileOgv[num]+"' type='video/ogg'>";}
return html+"</video><p>"+fileLabel[num]+"</p></div>";
}
// Centred in the window by the stylesheet's top and left of 50%.
function placePlayer(num){$("#idVideo").css({"width":fileW[num]+"px","margin-top":"-"+(fileH[num]/2)+"px","margin-left":"-"+(fileW[num]/2)+"px"});}
