// This visit's job on the package's server: numbered after the learner's
// last one once the server has answered; a save asked for earlier waits for
// the number and then sends the whole log.
function getIdNum(){
$.ajax({type:"POST",url:"php/plexonXML.php",dataType:"json",data:{action:"getIdNum"},
success:function(r){
idNum=(parseInt(r.id,10)||0)+1;
userName=r.userName;userGru=r.userGru;userCur=r.userCur;
userType=(r.userType=="profe"||r.userType=="admin")?"admin":"alu";
{{HIDE_REPORT}}if(trabajoPendente){trabajoPendente=false;saveJob();}
{{AFTER_ID}}
}});
}
// A visit too long for the learner's store is refused: said once, as every later save of it is;
// a visit the server's disk has no room for, likewise. The log goes as one field, so that its
// length decides, not the server's count of form fields.
var visitaLonga=false,discoCheo=false;
function saveJob(){
if(idNum==null){trabajoPendente=true;return;}
$.ajax({type:"POST",url:"php/plexonXML.php",data:{action:"new",idNum:idNum,taboaIntentos:JSON.stringify(taboaIntentos)},
error:function(x){if(x.status==413&&!visitaLonga){visitaLonga=true;alert({{TOO_LONG}});}
else if(x.status==507&&!discoCheo){discoCheo=true;alert({{DISK_FULL}});}}});
}
