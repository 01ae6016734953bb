function do_responsiveml(ori){
$("#m_v").remove();
var a=taboaContidos[indice];
if(!a||!(a.ml||a.ma)){return;}
var copia=$("#menu").clone(true).attr("id","m_menu");
var col="{{BUTTON}}";
var boton=$('<div id="m_v" tabindex="0"><svg width="50" height="50" viewBox="0 0 50 50" role="img" aria-label="{{SECOND_MENU}}"><desc>{{SECOND_MENU}}</desc>'+
'<g fill="#f60" stroke="'+col+'" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">'+
'<circle cx="10" cy="25" r="5"/><circle cx="25" cy="25" r="5"/><circle cx="40" cy="25" r="5"/></g></svg></div>');
boton.css({width:"60px",height:"60px",position:"absolute",border:"solid "+col,"border-radius":"10px",
bottom:($("#footer").outerHeight()+10)+"px","padding-left":"8px",cursor:"pointer",
"box-shadow":"rgba(50, 50, 50, 0.5) 2px 2px 2px","z-index":20});
boton.css(ori=="right"?"right":"left",ori=="right"?"5px":"10px");
$("#page").append(boton);
var teclas=function(e){if(e.keyCode!=9){e.preventDefault();$(this).click();}};
boton.on("keydown",teclas);
boton.on("touchstart click",function(e){
e.preventDefault();
$("#m_l").remove();
var m=copia.clone(true).css({width:($(document.body).width()/2)+"px",height:"100%",display:"block",visibility:"visible",transform:"none"});
var panel=$('<div id="m_l"></div>').append(m);
panel.css(ori=="right"?{right:0,"border-left":"2px solid "+col}:{left:0,"border-right":"2px solid "+col});
panel.css({width:m.css("width"),height:"100%",position:"absolute",top:0,background:"white","z-index":50000});
var pecha=$('<div id="close_m_l" tabindex="0" title="{{CLOSE_MENU}}"><svg width="30" height="30" viewBox="0 0 30 30" role="img" aria-label="{{CLOSE_MENU}}">'+
'<desc>{{CLOSE_MENU}}</desc><path d="M5 5L25 25M25 5L5 25" stroke="'+col+'" stroke-width="3"/></svg></div>');
pecha.css({width:"35px",height:"35px",position:"absolute",bottom:"5px",cursor:"pointer"}).css(ori=="right"?"left":"right","5px");
pecha.on("touchstart click",function(ev){ev.preventDefault();$("#m_l").remove();});
pecha.on("keydown",teclas);
panel.append(pecha);
$("#page").append(panel);
m.find("a").css({"font-size":"20px",margin:"10px 0 10px 50px"});
m.find("h4").css("display","inline");
});
}
