//Creado con Plexon - plexon.example
var cssLineSty="solid";
var cssShadow="4px 0px 2px 0px rgba(50, 50, 50, 0.3)";
var indexMedia=0
var fileMp4=["songs_resources/media/song.mp3#t=1,2","","songs_resources/media/it%27s.mp3#t=,90"];
var fileOgv=["songs_resources/media/song.ogg#t=1,2","songs_resources/media/intro.ogg#t=30",""];
var fileTxt=["a<br><b>b<\/b><br>c ~ d","","it\'s"];
var fileAutoPlay=["autoplay","",""];
var fileLoop=["","loop",""];
var fileLabel=["Song &quot;one&quot; &lt;/script&gt;",""," Back\\slash "];
$(document).ready(function(){showVideo(indexMedia);
$("#ButTxt").click(function(){if(parseInt($("#txtBar").css("marginLeft"),10)<0){$("#bottomBar").css("borderRightStyle","dashed");$("#bottomBar").css("box-shadow","2px 0px 2px 2px rgba(50, 50, 50, 0.2)");$("#txtBar").animate({"marginLeft":$("#bottomBar").outerWidth()+"px"});}else{$("#bottomBar").css("borderRightStyle",cssLineSty);$("#bottomBar").css("box-shadow",cssShadow);$("#txtBar").animate({"marginLeft":"-180px"});}});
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
$("#goLeftBut, #goRightBut").css("visibility","visible");
if(num==0){$("#goLeftBut").css("visibility","hidden");}
if(num==fileMp4.length-1){$("#goRightBut").css("visibility","hidden");}
$("#bottomBar").css("borderRightStyle",cssLineSty);$("#bottomBar").css("box-shadow",cssShadow);
// Until a slide has moved it, the text bar stands where the stylesheet hides it: nothing to slide.
if(document.getElementById("txtBar").style.marginLeft!=""){$("#txtBar").stop(true).animate({"marginLeft":"-180px"});}
if(fileTxt[num]==""){$("#ButTxt").hide();}else{$("#ButTxt").show();}
$("#plexonAct").html(buildPlayer(num));
placePlayer(num);
$("#txtBar").html("<p>"+fileTxt[num]+"</p>");
}
function buildPlayer(num){
var html="<div id='idVideo'><audio preload='auto' controls "+fileAutoPlay[num]+" "+fileLoop[num]+">";
if(fileMp4[num]!=""){html+="<source src='"+fileMp4[num]+"' type='audio/mpeg'>";}
if(fileOgv[num]!=""){html+="<source src='"+fileOgv[num]+"' type='audio/ogg'>";}
return html+"</audio><p>"+fileLabel[num]+"</p></div>";
}
function placePlayer(num){}

