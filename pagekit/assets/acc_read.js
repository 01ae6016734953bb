function initRead(){
var texto=obtenerTextoSeleccionado();
if(texto===""){var d=documentoAccesible();texto={{READ_ROOT}}.innerText;}
lerEnAlto(texto);
}
function obtenerTextoSeleccionado(){
var texto=textoSeleccionadoEn(window);
var d=documentoAccesible();
if(texto===""&&d&&d.defaultView){texto=textoSeleccionadoEn(d.defaultView);}
return texto;
}
