// The activity shown and the report this page opened ask for what they need by message: a
// package opened from the disk is of another origin than its pages, so neither side may reach
// into the other. Any other window is not heard.
var informe=null;
function chamadaActividade(call,args){
if(call=="iniciaActividade"){iniciaActividade();}
else if(call=="actualizaInfoAct"&&args.length==3){actualizaInfoAct(args[0],args[1],args[2]);}
else if(call=="avanza"){avanza();}
else if(call=="recarga"){recarga();}
}
window.addEventListener("message",function(e){
var d=e.data;
if(!d||typeof d!="object"){return;}
var o=document.querySelector("#contidoAct object.plxobject");
if(d.plexon=="package-call"&&o&&e.source===o.contentWindow&&typeof d.call=="string"&&Array.isArray(d.args)){chamadaActividade(d.call,d.args);}
if(d.plexon=="package-log-request"&&informe&&e.source===informe){
e.source.postMessage({plexon:"package-log",log:taboaIntentos,start:horaInicio},/^https?:/.test(e.origin)?e.origin:"*");
}
});
