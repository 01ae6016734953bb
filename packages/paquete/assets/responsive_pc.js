function do_responsivePC(){
var r=respActividade(),act=r.act,tab=r.tab,body=document.body;
var menu=document.getElementById("menu"),page=document.getElementById("page"),area=document.getElementById("areaContido");
var header=document.getElementById("header"),footer=document.getElementById("footer");
var orixe=$(menu).css("float")=="right"?"top right":"top left";
$("#contidoAct,#areaContido,#page,#header,#footer").css({"transform-origin":"0 0",transform:"scale(1)"});
$(page).css("height","");
$("#suggestPost").css("z-index",10);
$(menu).css({"transform-origin":orixe,transform:"scale(1)"});
$(body).css({transform:"",width:"",height:""});
$(act).css("transform","scale(1)");
$(r.enu).css({transform:"scale(1)",width:""});
$(menu).show();
$("#m_v,#m_l").remove();
$(footer).css("position","relative");
if(tab){$(tab).show();if(r.ok){tab.appendChild(r.ok);$(r.ok).css("margin-left",0);}}
if(r.d){$(r.d).find("#v_tab,#score_tab").remove();}
$(r.o).css("height","");
$(body).css("transform","scale(1)");
var sc=1;
if(!act){return;}
if(window.innerHeight>window.innerWidth){
{{PORTRAIT}}}else{
{{LANDSCAPE}}}
}
