function do_responsiveMobile(){
var r=respActividade(),act=r.act,tab=r.tab,body=document.body;
var menu=document.getElementById("menu"),page=document.getElementById("page"),area=document.getElementById("areaContido");
var header=document.getElementById("header"),footer=document.getElementById("footer");
var orixe=$(menu).css("float")=="right"?"top right":"top left";
$(body).css({width:"",height:"","transform-origin":"0 0",transform:"scale(1)"});
$(header).css({"transform-origin":"0 0",transform:"scale(1)",width:"",height:""});
$("#suggestPost").css("z-index",10);
$(menu).css({"transform-origin":orixe,transform:"scale(1)"}).show();
$("#m_v,#m_l").remove();
$(area).add(page).css({"transform-origin":"0 0",transform:"scale(1)"});
$(page).css("height","");
$(act).css("transform","scale(1)");
$(r.enu).css({transform:"scale(1)",width:""});
$(footer).css({"transform-origin":"0 0",transform:"scale(1)",position:"relative",bottom:"auto",width:"",height:""});
if(tab){$(tab).show();if(r.ok){tab.appendChild(r.ok);$(r.ok).css("margin-left",0);}}
if(r.d){$(r.d).find("#v_tab,#score_tab").remove();}
$(r.o).css("height","");
var sc=1;
if(!act){return;}
var iconas="#botonAdiante img,#botonAtras img,#botonPechar img,#botonAxuda img,#botonAdiante svg,#botonAtras svg,#botonPechar svg,#botonAxuda svg";
if(window.innerHeight>window.innerWidth){
{{PORTRAIT}}}else{
{{LANDSCAPE}}}
}
