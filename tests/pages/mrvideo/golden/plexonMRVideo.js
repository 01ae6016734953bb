//Creado con Plexon - plexon.example
var cssLineSty="solid";
var cssShadow="0px 0px 0px 0px rgba(50, 50, 50, 0)";
var indexMedia=0
var isPlayEnu=false;
var fileMp4=["films_resources/media/river.mp4#t=5,20","films_resources/media/river.mp4#t=,20",""];
var fileOgv=["films_resources/media/river.ogv#t=5,20","","films_resources/media/river.ogv#t=5"];
var fileTxt=["a<br><b>b<\/b>","",""];
var fileW=[320,600,600];
var fileH=[240,400,400];
var fileMute=[true,false,false];
var fileAutoPlay=["autoplay","",""];
var fileLoop=["","loop",""];
var filePoster=["films_resources/media/0_poster.png","",""];
var fileLabel=["Río &quot;x&quot; l&apos;a","","Third"];
$(document).ready(function(){showVideo(indexMedia);
$("#plexonEnu").click(function(){var audioEnu=document.getElementById("audioEnu");
if(isPlayEnu==false){audioEnu.play();isPlayEnu=true;}else{audioEnu.pause();isPlayEnu=false;}});
$("#ButTxt").click(function(){if(parseInt($("#txtBar").css("marginTop"),10)<0){$("#bottomBar").css("borderBottomStyle","dashed");$("#bottomBar").css("box-shadow","2px 1px 2px 0px rgba(50, 50, 50, 0.3)");$("#txtBar").animate({"marginTop":$("#bottomBar").outerHeight()+"px"});}else{$("#bottomBar").css("borderBottomStyle",cssLineSty);$("#bottomBar").css("box-shadow",cssShadow);$("#txtBar").animate({"marginTop":"-230px"});}});
$("#goLeftBut").click(function(){if(indexMedia>0){indexMedia--;showVideo(indexMedia);}});$("#goRightBut").click(function(){if(indexMedia<fileMp4.length-1){indexMedia++;showVideo(indexMedia);}});
$("#ButTxt, #goLeftBut, #goRightBut, #buttonUp").attr("tabindex","0");
$("#ButTxt, #goLeftBut, #goRightBut, #buttonUp").focus(function(){$(this).css("border-color","orange");});
$("#ButTxt, #goLeftBut, #goRightBut, #buttonUp").blur(function(){$(this).css("border-color","#000000");});
$("#ButTxt, #goLeftBut, #goRightBut").keydown(function(e){if(e.keyCode!=9){e.preventDefault();$(this).click();}});
// The menu shown by a key is hidden again by taking its inline margin away, so
// that pointing at the menu button opens it as before.
function hideMenu(){$("#nav li ul").css("margin-left","");}
$("#buttonUp").keydown(function(e){if(e.keyCode==27){hideMenu();}else if(e.keyCode!=9&&e.keyCode!=13&&e.keyCode!=40&&e.keyCode!=38){e.preventDefault();$("#nav li ul").css("margin-left","0");$(".submenu:first a").focus();$(".submenu:last a").off("blur.plexon").on("blur.plexon",function(){hideMenu();});}});
$(".submenu a").keydown(function(e){if(e.keyCode!=9){e.preventDefault();this.click();hideMenu();}});
});
function showVideo(num){
indexMedia=num;$("#goLeftBut, #goRightBut").css("visibility","visible");
if(num==0){$("#goLeftBut").css("visibility","hidden");}
if(num==fileMp4.length-1){$("#goRightBut").css("visibility","hidden");}
$("#bottomBar").css("borderBottomStyle",cssLineSty);$("#bottomBar").css("box-shadow",cssShadow);
// Until a slide has moved it, the text bar stands where the stylesheet hides it: nothing to slide.
if(document.getElementById("txtBar").style.marginTop!=""){$("#txtBar").stop(true).animate({"marginTop":"-230px"});}
if(fileTxt[num]==""){$("#ButTxt").hide();}else{$("#ButTxt").show();}
$("#plexonAct").html(buildPlayer(num));
placePlayer(num);
$("#txtBar").html("<p>"+fileTxt[num]+"</p>");
}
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

