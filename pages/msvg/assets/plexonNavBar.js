//{{CREDIT}}
var vW={{WIDTH}};var vH={{HEIGHT}};var iW={{WIDTH}};var iH={{HEIGHT}};var isFull=false;
function svgSize(){
$("svg").attr({width: vW + "px", height: vH + "px"});
{{CENTRE}}
}
// The bar's buttons take the focus; Enter or Space presses them.
function keyButton(button){
button.attr("tabindex","0").on("keydown",function(e){if(e.key==="Enter"||e.key===" "){e.preventDefault();$(this).trigger("click");}});
return button;
}
// The start button shows the icon font's menu bars ("X"), its close cross ("E") while open.
function createBar(){
var bar=$("<div id=\"plxNavBar\"></div>").css({position:"fixed","z-index":998,{{CORNER}}});
$("#plexonMain").append(bar);
bar.append(keyButton($("<p id=\"startBut\" class=\"butfont butLe\">X</p>").attr("title",{{START_TITLE}})));
$("#startBut").on("touchstart click",function(e){
e.preventDefault();
if($("#plxNB").length){
var closed={};closed["{{SIDE}}"]="0px";
$("#plxNB").animate(closed,500,function(){$(this).remove();});
$("#startBut").text("X");
return;
}
$("#startBut").text("E");
var panel=$("<div id=\"plxNB\"></div>").css({position:"fixed","z-index":998,{{PANEL}}});
var buttons=0;
function button(id,title,glyph){panel.append(keyButton($("<p class=\"butfont butLe\"></p>").attr({id:id,title:title}).text(glyph)));buttons++;}
if({{LUPA}}){button("plusBut",{{PLUS_TITLE}},"h");button("zeroBut",{{ZERO_TITLE}},"Y");button("minusBut",{{MINUS_TITLE}},"j");}
if({{INFO}}){button("infoBut",{{INFO_TITLE}},"k");}
if({{FULL}}){button("fullBut",{{FULL_TITLE}},"H");}
$("#plexonMain").append(panel);
var open={};open["{{SIDE}}"]=(40*buttons)+"px";
panel.animate(open,500);
$("#plusBut").on("touchstart click",function(e){e.preventDefault();vW+={{STEP}};vH+={{HEIGHT_STEP}};svgSize();});
$("#zeroBut").on("touchstart click",function(e){e.preventDefault();vW=iW;vH=iH;svgSize();});
$("#minusBut").on("touchstart click",function(e){e.preventDefault();vW-={{STEP}};vH-={{HEIGHT_STEP}};svgSize();});
$("#fullBut").on("touchstart click",function(e){
e.preventDefault();
var main=document.getElementById("plexonMain");
if(!isFull){
if(main.requestFullscreen){main.requestFullscreen();}else if(main.mozRequestFullScreen){main.mozRequestFullScreen();}else if(main.webkitRequestFullscreen){main.webkitRequestFullscreen();}
isFull=true;
}else{
if(document.cancelFullScreen){document.cancelFullScreen();}else if(document.exitFullscreen){document.exitFullscreen();}else if(document.mozCancelFullScreen){document.mozCancelFullScreen();}else if(document.webkitExitFullscreen){document.webkitExitFullscreen();}
isFull=false;
}
});
$("#infoBut").on("touchstart click",function(e){
e.preventDefault();
if($("#plxeInfo").length){return;}
var box=$("<div id=\"plxeInfo\"></div>").append($("<p></p>").text({{INFO_TEXT}}));
box.css({"z-index":999,margin:0,position:"fixed"});
$("#plexonMain").append(box);
var h=box.height();
box.css({height:0,"margin-left":(($(document).width()-box.outerWidth())/2)+"px"});
box.css("{{INFO_PLACE}}","0px");
box.animate({height:h+"px"},500);
setTimeout(function(){box.animate({height:"0px"},500,function(){box.remove();});},{{INFO_TIME}});
});
});}
