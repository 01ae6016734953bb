//{{CREDIT}}
{{SERVER_DECLARATIONS}}var indice, indiceMul, taboaContidos, maxIndice, menuLateral, menuActividades, anchoContidoIni, horaInicio, taboaIntentos;
{{FEATURE_DECLARATIONS}}function inicia(){
{{REPORT_CLICK}}$("#botonPechar").keydown(function(e){if(e.keyCode!=9){PechaVentana();}});
$("#suggestPost").keydown(function(e){if(e.keyCode!=9){$(this).click();}});
{{SERVER_START}}var data=new Date();//1
horaInicio=dosDixitos(data.getHours())+":"+dosDixitos(data.getMinutes())+":"+dosDixitos(data.getSeconds())+" h";
taboaIntentos=new Array();
// The index page loads this script only for AbreCentrada: it has no activity area.
if(!document.getElementById("contidoAct")){return;}
menuLateral='{{SIDE_MENU}}';
menuActividades='{{ACTIVITY_LIST}}';
indice=0;
// An opener of another site cannot be read: the package then starts at its first activity.
try{if(window.opener&&window.opener.indice!=null){indice=window.opener.indice;}}catch(e){indice=0;}
maxIndice={{MAX_INDEX}};
taboaContidos=new Array();
{{ACTIVITIES}}document.getElementById("botonAdiante").href="javascript:avanza()";
document.getElementById("botonAtras").href="javascript:retrocede()";
document.getElementById("botonAxuda").target="_blank";
anchoContidoIni=document.getElementById("areaContido").style.width;
{{PLATFORM_START}}//2
{{FIRST_DISPLAY}}{{AFTER_START}}}
$( document ).ready(function() {
{{READY_BEFORE}}inicia();
{{READY_AFTER}}});
function dosDixitos(n){return (n<10?"0":"")+n;}
