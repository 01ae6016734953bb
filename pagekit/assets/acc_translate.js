function cargaTraductor(){
var d=documentoAccesible();
if(!d){return;}
var lingua=d.documentElement.lang;
var caixa=d.getElementById("google_translate_element");
if(!caixa){caixa=d.createElement("div");caixa.id="google_translate_element";d.body.insertBefore(caixa,d.body.firstChild);}
var s=d.createElement("style");
s.textContent="#google_translate_element{position:fixed;top:0;right:0;z-index:1000;display:none;}";
d.head.appendChild(s);
if(window.google&&google.translate&&google.translate.TranslateElement){
new google.translate.TranslateElement({pageLanguage:lingua,layout:google.translate.TranslateElement.InlineLayout.SIMPLE,autoDisplay:false},caixa);
}
var inicio=d.createElement("script");
inicio.text="function googleTranslateElementInit(){new google.translate.TranslateElement({pageLanguage:"+JSON.stringify(lingua)+",layout:google.translate.TranslateElement.InlineLayout.SIMPLE,autoDisplay:false},\"google_translate_element\");}";
d.body.appendChild(inicio);
var widget=d.createElement("script");
widget.src={{TRANSLATE}};
d.body.appendChild(widget);
}
