function iniciaActividade(){
var data=new Date();//3
hI=dosDixitos(data.getHours())+":"+dosDixitos(data.getMinutes())+":"+dosDixitos(data.getSeconds())+" h";
var x=taboaIntentos.length;
   taboaIntentos[x]=new infoAct(indice,hI,0,"exec","xx:xx",0);
{{SAVE_JOB}}}
function iniciaActividadeMul(){
indiceMul=indice;
var data=new Date();//4
hI=dosDixitos(data.getHours())+":"+dosDixitos(data.getMinutes())+":"+dosDixitos(data.getSeconds())+" h";
var x=taboaIntentos.length;
   taboaIntentos[x]=new infoAct(indice,hI,0,"exec","xx:xx",0);
{{SAVE_JOB}}}
function infoAct(ind,hinicio,intentos,estado,hfin,puntos){
this.ind=ind;
this.hinicio=hinicio;
this.intentos=intentos;
this.estado=estado;
this.hfin=hfin;
this.puntos=puntos;
{{MOODLE_ADD_JOB}}}
function actualizaInfoAct(puntos,intentos,estado){
var data=new Date();
hF=dosDixitos(data.getHours())+":"+dosDixitos(data.getMinutes())+":"+dosDixitos(data.getSeconds())+" h";
var x=taboaIntentos.length-1;
if(x<0){return;}
hI=taboaIntentos[x].hinicio;
	taboaIntentos[x]=new infoAct(indice,hI,intentos,estado,hF,puntos);
{{SAVE_JOB}}}
function actualizaInfoActMul(){
var data=new Date();
var x=taboaIntentos.length-1;
if(x<0){return;}
taboaIntentos[x]=new infoAct(indiceMul,taboaIntentos[x].hinicio,0,"--",dosDixitos(data.getHours())+":"+dosDixitos(data.getMinutes())+":"+dosDixitos(data.getSeconds())+" h",0);
}
