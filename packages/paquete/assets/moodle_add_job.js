$.ajax({type:"POST",url:urlMoodle,
data:{action:"add_job",type:type,father:father,paq_name:paq_name,plexon_id:plexon_id,datajob:serverdate,
activity:ind,hstart:hinicio,hend:hfin,attemps:intentos,points:puntos,state:estado,typegrade:{{TYPE_GRADE}}},
error:function(peticion,st,erro){alert({{SAVE_FAILED}}+": "+erro);}
});
