function ajustarTamanoFuente(cambio){
var d=documentoAccesible();
if(!d){return;}
if(!tamanosOriginales.length){$(d).find({{SIZE_FIRST}}).each(function(){tamanosOriginales.push(d.defaultView.getComputedStyle(this).fontSize);});}
var estilo=d.getElementById("dynamicFontSizeStyle");
if(!estilo){estilo=d.createElement("style");estilo.id="dynamicFontSizeStyle";d.head.appendChild(estilo);}
var regras="";
$.each([{{SIZE_RULES}}],function(i,selector){
var e=d.querySelector(selector);
if(e){regras+=selector+"{font-size:"+(parseInt(d.defaultView.getComputedStyle(e).fontSize,10)+cambio)+"px !important;}\n";}
});
if(regras!==""){estilo.textContent=regras;}
ajustarScrollSegunContenido();
}
function ajustarScrollSegunContenido(){
var d=documentoAccesible();
var area=document.getElementById("contidoAct");
if(!d||!area){return;}
d.body.style.overflowY=d.documentElement.scrollHeight>area.clientHeight?"scroll":"hidden";
}
