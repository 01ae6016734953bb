function showInitial(state){
for(var z=0;z<state.length;z++){if(state[z]=="0"){indice=z;break;}}
{{ASK}}if(indice<=0){actualiza();return;}
var fondo=$('<div id="backmodal"></div>').css({position:"absolute",top:0,width:"100%",height:"100%","z-index":90});
var caixa=$('<div id="modalw"></div>').css({width:"35%","z-index":100});
caixa.append($("<b>").text(userName==null?"":userName),$("<hr>"),document.createTextNode({{QUESTION}}+"  "),
$("<b>").html(taboaContidos[indice].descricion).append("?"),$("<br>"),
$('<button id="cancelbut">&#128473;</button>').attr("title",{{CANCEL}}),
$('<button id="okbut">&#10003;</button>').attr("title",{{OK}}));
fondo.append(caixa);
$("html").append(fondo);
$("#cancelbut").on("touchstart click",function(e){e.preventDefault();fondo.remove();indice=0;actualiza();});
$("#okbut").on("touchstart click",function(e){e.preventDefault();fondo.remove();actualiza();});
}
