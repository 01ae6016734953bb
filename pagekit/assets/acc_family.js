var fonteActividade="";
function cargaFuentes(){
var d=documentoAccesible();
if(d){
fonteActividade=d.defaultView.getComputedStyle({{FAMILY_ROOT}}).fontFamily;
// One link to each sheet of reading fonts: an @import of the same sheet would declare every
// face twice.
$.each([{{SHEETS}}],function(i,folla){
var l=d.createElement("link");l.rel="stylesheet";l.href=folla;d.head.appendChild(l);
});
}
var familias=["",{{FAMILIES}}];
var aplica=function(num){if(num==1){cambiaFuente(fonteActividade);}else if(familias[num-1]){cambiaFuente(familias[num-1]);}};
var pecha=function(){$("#fontacc ul").css("margin-left","-999em");};
$.each(familias,function(i){$("#f_"+(i+1)).off(".fonte").on("click.fonte",function(){aplica(i+1);});});
$("#bufontUp").off(".fonte").on("keydown.fonte",function(e){
if(e.target!==document.getElementById("fontBut")){return;}
if(e.keyCode==27){pecha();return;}
if($.inArray(e.keyCode,[9,13,40,38])>=0){return;}
$("#fontacc ul").css("margin-left","0");
$("#subfonts a").first().focus();
$("#subfonts a").last().off("blur.fonte").on("blur.fonte",pecha);
});
$(".submenufont").off(".fonte").on("keydown.fonte",function(e){
var num=parseInt($(this).find("a").attr("id").substring(2),10);
if(e.keyCode==40||e.keyCode==38){
e.preventDefault();
var outro=document.getElementById("f_"+(e.keyCode==40?num+1:num-1));
if(outro){setTimeout(function(){outro.focus();},1);}
}else if(e.keyCode==13){aplica(num);pecha();}
else if(e.keyCode!=9){pecha();}
});
var arriba=0;
if($("#botons").length){arriba=$("#botons").offset().top;}
else if($("#cabecera h2").length){
if($("#cabecera h2").find("#fontacc").length){arriba=$("#cabecera h2").offset().top;}
else if($("#footer").length){arriba=$("#footer").offset().top;}
}else if($("#footer").length){arriba=$("#footer").offset().top;}
if({{NEAR_TOP}}){
$("#subfonts").css({top:"30px",bottom:"auto",display:"flex","flex-direction":"row",width:"auto"});
$(".submenufont").css("width","auto");
$("#fontacc a").css("font-size","12px");
$(".cfonts li").eq(0).css("border-bottom","none");
$(".cfonts li").eq(5).css("border-bottom","none");
$("#f_8").text("Atkinson");
if($("#botons").css("float")=="right"){$("#subfonts").css("left","-360px");}
if($("#botons").length&&$("#botons").offset().top>40){$("#subfonts").css("top","-30px");}
}
}
function cambiaFuente(type){
var d=documentoAccesible();
if(!d){return;}
// The activity's own font comes back as the browser lists it, already quoted where it needs to be.
var familia=/[,'"]/.test(type)?type:"'"+type+"'";
var s=d.createElement("style");
s.textContent="{{FAMILY_TARGETS}}{font-family:"+familia+",sans-serif !important;}";
d.head.appendChild(s);
}
