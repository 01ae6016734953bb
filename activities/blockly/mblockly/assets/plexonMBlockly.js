//{{CREDIT}}
{{TOOLBOX_LEVELS}}{{PLAY_ENU}}function initAct(){
if (tiAval){packageCall('iniciaActividade')}
document.addEventListener("touchstart", touchHandler, true);document.addEventListener("touchmove", touchHandler, true);document.addEventListener("touchend", touchHandler, true);document.addEventListener("touchcancel", touchHandler, true);
var workspace=Blockly.inject("plexonAct", {toolbox: document.getElementById("toolbox"){{OPTIONS}}});plexonToolboxLevels();window.parent.blockly_loaded(Blockly);
}
function touchHandler(event){var touches = event.changedTouches, first = touches[0], type = "";switch(event.type){case "touchstart": type = "mousedown"; break;case "touchmove": type = "mousemove"; break;case "touchend": type = "mouseup"; break;default: return;}
var simulatedEvent = document.createEvent("MouseEvent");simulatedEvent.initMouseEvent(type, true, true, window, 1, first.screenX, first.screenY, first.clientX, first.clientY, false, false, false, false, 0, null);first.target.dispatchEvent(simulatedEvent);event.preventDefault();}
function randomSort(){}
function isCorrect(){run_code()}
function goTime(){clearInterval(timeInterval);showMessage("Time");}
function showSol(oldTypeGame){}
function paintBack(){}
function unirWords(input){var output = "";var chr1, chr2, chr3;var enc1, enc2, enc3, enc4;var i = 0;var base64test = /[^A-Za-z0-9\+\/\=]/g;
if (base64test.exec(input)) {alert("{{text:CaracteresNonValidos}}");}input = input.replace(/[^A-Za-z0-9\+\/\=]/g, "");
do {enc1 = wordsStr.indexOf(input.charAt(i++));enc2 = wordsStr.indexOf(input.charAt(i++));enc3 = wordsStr.indexOf(input.charAt(i++));enc4 = wordsStr.indexOf(input.charAt(i++));
chr1 = (enc1 << 2) | (enc2 >> 4);chr2 = ((enc2 & 15) << 4) | (enc3 >> 2);chr3 = ((enc3 & 3) << 6) | enc4;output = output + String.fromCharCode(chr1);if (enc3 != 64) {output = output + String.fromCharCode(chr2);}if (enc4 != 64) {output = output + String.fromCharCode(chr3);}} while (i < input.length);
return unescape(output);}
Object.defineProperty(Array.prototype, "in_array", {enumerable: false, configurable: true, writable: true, value: function(value){for (var i = 0; i < this.length; i++) {if (this[i] == value) {return true;}}return false;}});
function loadPage(){}
function unloadPage(){}
