var scoReported=false;
// Once, whichever comes first: a platform that removes the page's frame
// sends no unload, and one that navigates may send all three.
function scoLeave(){
if(scoReported){return;}
scoReported=true;
var tempo="00:00:00.0";
if(startDate!=null){tempo=convertTotalSeconds((new Date().getTime()-startDate)/1000);}
var puntos=dameTotal();
{{STATUS}}doLMSSetValue("cmi.core.score.raw",String(puntosScorm(puntos)));
doLMSSetValue("cmi.core.session_time",tempo);
doLMSFinish();
}
window.addEventListener("pagehide",scoLeave);
window.addEventListener("beforeunload",scoLeave);
window.onunload=scoLeave;
function convertTotalSeconds(ts){
ts=Math.max(0,ts);
var h=Math.min(Math.floor(ts/3600),9999);
var m=Math.floor((ts%3600)/60);
var s=Math.floor(ts%60);
return dosDixitos(h)+":"+dosDixitos(m)+":"+dosDixitos(s);
}
function dameTotal(){
var total=0;
for(var z=0;z<{{COUNT}};z++){total+=parseInt(damePuntuacion(z),10)||0;}
return total;
}
// A SCORM 1.2 platform takes raw scores from 0 to 100 only.
function puntosScorm(puntos){return Math.max(0,Math.min(100,puntos));}
function damePuntuacion(num){
for(var z=taboaIntentos.length-1;z>=0;z--){if(taboaIntentos[z].ind==num){return taboaIntentos[z].puntos;}}
return 0;
}
