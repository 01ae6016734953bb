numact={{COUNT}};
var ruta=window.location.pathname;
var base="";
if(ruta.indexOf("/course")>=0){base=ruta.substring(0,ruta.indexOf("/course"));}
else if(ruta.indexOf("/pluginfile")>=0){base=ruta.substring(0,ruta.indexOf("/pluginfile"));}
urlMoodle=base+"/mod/plexon/plexon_lib.php";
$.ajax({type:"POST",url:urlMoodle,dataType:"json",
data:{action:"get_job",type:type,father:father,paq_name:paq_name,plexon_id:plexon_id},
success:function(resposta){
indice=0;
var feitas=new Array();
for(var z=0;z<numact;z++){feitas[z]="0";}
$.each(resposta||{},function(clave,valor){
var n=valor?parseInt(valor.activity,10):NaN;
if(valor&&valor.state=="ok"&&n>=0&&n<numact){feitas[n]="ok";}
});
for(var z=numact-1;z>=0;z--){if(feitas[z]=="0"){indice=z;}}
actualiza();
},
error:function(peticion,estado,erro){alert({{START_FAILED}}+" "+erro);}
});
