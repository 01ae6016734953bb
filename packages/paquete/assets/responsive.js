function do_responsive(){
var agente=navigator.userAgent;
// An iPad names itself "Mobile" too: it stays a tablet.
var tablet=/iPad/i.test(agente)||(/Android/i.test(agente)&&!/Mobile/.test(agente));
var mobile=!tablet&&/iPhone|iPad|iPod|Android|webOS|BlackBerry|IEMobile|Opera Mini/i.test(agente);
{{CALLS}}}
// A whole number of pixels of a computed style (0 when there is none).
function respPx(e,nome){
if(!e){return 0;}
var v=parseInt((e.ownerDocument.defaultView||window).getComputedStyle(e)[nome],10);
return isNaN(v)?0:v;
}
// The activity shown: its object, document, text area, statement, scoreboard and button.
function respActividade(){
var o=document.querySelector("object.plxobject"),d=null;
try{d=o&&o.contentDocument&&o.contentDocument.body?o.contentDocument:null;}catch(x){d=null;}
var busca=function(id){return d?d.getElementById(id):null;};
return {o:o,d:d,act:busca("plexonAct"),enu:busca("plexonEnu"),tab:busca("plexonTab"),ok:busca("buttonOk")};
}
function respSumaH(act){
var s=10;
$.each([document.body,document.getElementById("page"),document.getElementById("areaContido")],function(i,e){s+=respPx(e,"marginLeft")+respPx(e,"marginRight");});
var area=document.getElementById("areaContido");
return s+respPx(area,"paddingLeft")+respPx(area,"paddingRight")+respPx(act,"paddingRight")+respPx(act,"marginRight")+respPx(act,"paddingLeft")+respPx(act,"marginLeft");
}
function respSumaV(act){
var s=10;
$.each([document.body,document.getElementById("page"),document.getElementById("areaContido")],function(i,e){s+=respPx(e,"marginTop")+respPx(e,"marginBottom");});
var area=document.getElementById("areaContido");
return s+respPx(area,"paddingTop")+respPx(area,"paddingBottom")+respPx(act,"paddingTop")+respPx(act,"marginTop")+respPx(act,"paddingBottom")+respPx(act,"marginBottom");
}
// The scale stays where the page can still be seen and read.
var respMinimo=0.1,respMaximo=4;
function respEscala(sc){return isFinite(sc)?Math.min(respMaximo,Math.max(respMinimo,sc)):1;}
function respBotonMenu(sc,maximo,icona){
var b=$("#m_v");
if(b.length&&b.width()*sc>maximo){b.css({width:maximo/sc+"px",height:maximo/sc+"px"});b.find("svg").attr({width:icona/sc,height:icona/sc});}
}
function respCorpo(sc){
$(document.body).css({width:(window.innerWidth-10)/sc+"px",height:(window.innerHeight-10/sc)+"px"});
}
// The body grows by a pixel at a time while its scaled width is short of the window's.
function respEnche(sc){
var w=$(document.body).width();
for(var n=0;n<10000&&w*sc<window.innerWidth;n++){w++;}
$(document.body).css("width",w+"px");
}
// The scoreboard goes under the activity: a block with the button and a place for the score.
function respTaboa(r,marxe,sc,extra,limite,sumaH){
var d=r.d,page=document.getElementById("page");
var v=d.createElement("div");
v.id="v_tab";
$(v).css({clear:"both",position:"inherit","margin-left":marxe,"padding-top":"20px"});
d.body.appendChild(v);
if(r.ok){v.appendChild(r.ok);$(r.ok).css({position:"inherit","float":"right"});}
var s=d.createElement("div");
s.id="score_tab";
v.appendChild(s);
$(v).css("width",($(d.body).width()-100)+"px");
$(s).css({width:"auto","float":"left"});
$(r.o).css("height",($(page).height()-40-(r.ok?$(r.ok).outerHeight():0))+"px");
if(r.enu){
var w=$(r.enu).width();
while(w>0&&w*sc+extra>limite){w--;}
$(r.enu).css("width",w+"px");
$(v).css("width",($(r.enu).width()-sumaH)+"px");
$(r.o).css("height",($(page).height()-$(r.enu).height())+"px");
}
}
