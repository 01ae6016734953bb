var menuw=menu?$(menu).outerWidth():0;
$(area).css("width","");
var nh=Math.max(tab?$(tab).outerHeight():0,$(act).outerHeight());
var sumaH=respSumaH(act),sumaV=respSumaV(act);
var largo=$(act).outerWidth()+(tab?$(tab).outerWidth():0)+menuw;
if(largo>=window.innerWidth+10||nh+$(header).outerHeight()+$(footer).outerHeight()+sumaV>=window.innerHeight){
do_responsiveml("right");
$(menu).hide();
while(sc>respMinimo&&((largo+sumaH)*sc>window.innerWidth-10||$(body).height()*sc>window.innerHeight-sumaV)){sc-=0.001;}
respCorpo(sc);
$(area).css("width",$(page).width()/sc+"px");
$(body).css("transform","scale("+sc+")");
respEnche(sc);
respBotonMenu(sc,20,15);
if(r.enu){var w=$(r.enu).width();while(w>0&&w*sc+sumaH>window.innerWidth){w--;}$(r.enu).css("width",w+"px");}
}else{
while(sc<respMaximo&&largo*sc<window.innerWidth-10&&$(body).height()*sc<window.innerHeight-sumaV){sc+=0.001;}
$(body).css("transform","scale("+sc+")");
var w=$(body).width();
while(w>0&&w*sc>window.innerWidth){w--;}
$(body).css("width",w+"px");
}
