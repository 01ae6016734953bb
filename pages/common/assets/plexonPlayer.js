//{{CREDIT}}
var cssLineSty="{{LINE_STYLE}}";
var cssShadow="{{SHADOW}}";
var indexMedia=0
{{STATEMENT_VAR}}{{ARRAYS}}
$(document).ready(function(){showVideo(indexMedia);
{{STATEMENT_CLICK}}$("#ButTxt").click(function(){if(parseInt($("#txtBar").css("{{SIDE}}"),10)<0){$("#bottomBar").css("{{EDGE}}","dashed");$("#bottomBar").css("box-shadow","{{OPEN_SHADOW}}");$("#txtBar").animate({"{{SIDE}}":$("#bottomBar").{{SIZE}}()+"px"});}else{$("#bottomBar").css("{{EDGE}}",cssLineSty);$("#bottomBar").css("box-shadow",cssShadow);$("#txtBar").animate({"{{SIDE}}":"-{{CLOSED}}px"});}});
$("#goLeftBut").click(function(){if(indexMedia>0){indexMedia--;showVideo(indexMedia);}});$("#goRightBut").click(function(){if(indexMedia<fileMp4.length-1){indexMedia++;showVideo(indexMedia);}});
$("#ButTxt, #goLeftBut, #goRightBut, #buttonUp").attr("tabindex","0");
$("#ButTxt, #goLeftBut, #goRightBut, #buttonUp").focus(function(){$(this).css("border-color","orange");});
$("#ButTxt, #goLeftBut, #goRightBut, #buttonUp").blur(function(){$(this).css("border-color","{{BLUR_COLOUR}}");});
$("#ButTxt, #goLeftBut, #goRightBut").keydown(function(e){if(e.keyCode!=9){e.preventDefault();$(this).click();}});
// The menu shown by a key is hidden again by taking its inline margin away, so
// that pointing at the menu button opens it as before.
function hideMenu(){$("#nav li ul").css("{{MENU_MARGIN}}","");}
$("#buttonUp").keydown(function(e){if(e.keyCode==27){hideMenu();}else if(e.keyCode!=9&&e.keyCode!=13&&e.keyCode!=40&&e.keyCode!=38){e.preventDefault();$("#nav li ul").css("{{MENU_MARGIN}}","0");$(".submenu:first a").focus();$(".submenu:last a").off("blur.plexon").on("blur.plexon",function(){hideMenu();});}});
$(".submenu a").keydown(function(e){if(e.keyCode!=9){e.preventDefault();this.click();hideMenu();}});
});
function showVideo(num){
{{SET_CURRENT}}$("#goLeftBut, #goRightBut").css("visibility","visible");
if(num==0){$("#goLeftBut").css("visibility","hidden");}
if(num==fileMp4.length-1){$("#goRightBut").css("visibility","hidden");}
$("#bottomBar").css("{{EDGE}}",cssLineSty);$("#bottomBar").css("box-shadow",cssShadow);
// Until a slide has moved it, the text bar stands where the stylesheet hides it: nothing to slide.
if(document.getElementById("txtBar").style.{{SIDE}}!=""){$("#txtBar").stop(true).animate({"{{SIDE}}":"-{{CLOSED}}px"});}
if(fileTxt[num]==""){$("#ButTxt").hide();}else{$("#ButTxt").show();}
$("#plexonAct").html(buildPlayer(num));
placePlayer(num);
$("#txtBar").html("<p>"+fileTxt[num]+"</p>");
}
{{PLAYER}}
