function actualiza(){
var a=taboaContidos[indice];
if(!a){return;}
document.getElementById("tituloAct").innerHTML=a.descricion;
document.getElementById("enunciadoAct").innerHTML=a.enunciado;
document.getElementById("contidoAct").innerHTML=a.areaContido;
var m=document.getElementById("menu");
var area=document.getElementById("areaContido");
document.getElementById("botonAdiante").style.visibility="hidden";
document.getElementById("botonAtras").style.visibility="hidden";
document.getElementById("botonAxuda").style.visibility="hidden";
if(m){m.style.visibility="hidden";}
if(a.seg_ant){
if(indice>0){document.getElementById("botonAtras").title=taboaContidos[indice-1].descricionUTF8;document.getElementById("botonAtras").style.visibility="visible";}
if(indice<maxIndice){document.getElementById("botonAdiante").title=taboaContidos[indice+1].descricionUTF8;document.getElementById("botonAdiante").style.visibility="visible";}
}
document.getElementById("menuPrincipal").style.visibility=a.mp?"visible":"hidden";
if(a.bAxuda!=""){document.getElementById("botonAxuda").href=a.bAxuda;document.getElementById("botonAxuda").style.visibility="visible";}
if(a.ml||a.ma){
contido="";
if(a.ml){contido=menuLateral;}
if(a.ma){contido+=menuActividades;}
area.style.width=anchoContidoIni;
if(m){m.style.height="auto";m.innerHTML=contido;m.style.visibility="visible";}
}else{
if(m){m.style.height="0px";}
area.style.width="calc(100% - 30px)";
}
{{SCORM_TAIL}}{{LOAD_HOOK}}}
function avanza(){
if(indice<maxIndice){indice++;actualiza();
{{MEDIA_NAV}}}
}
function irA(num){
if(num==indice){actualiza();return;}
indice=num;
actualiza();
{{MEDIA_NAV}}}
function recarga(){
irA(indice);
}
function retrocede(){
indice--;
actualiza();
{{MEDIA_NAV}}}
function act(descricion,descricionUTF8,enunciado,areaContido,ma,bAxuda,seg_ant,mp,ml){
this.descricion=descricion;
this.descricionUTF8=descricionUTF8;
this.enunciado=enunciado;
this.areaContido=areaContido;
this.ma=ma;
this.bAxuda=bAxuda;
this.seg_ant=seg_ant;
this.mp=mp;
this.ml=ml;
}
