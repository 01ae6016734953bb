function initAct(){
if (tiAval){parent.iniciaActividade()}
}
function randomSort(){
}
function isCorrect(){
}
function goTime(){
clearInterval(timeInterval);
showMessage("Time");
}
function showSol(oldTypeGame){ 
}
function paintBack(){}
// Sorting is set up at the first press on the sections: made at the start, the widget measures
// every section before the page is ready. The container hears the press first (capture), so
// the new widget already takes that very press.
function sortOnFirstPress(box, options) {
var element = box[0];
if (!element) { return; }
var take = function(){
element.removeEventListener("mousedown", take, true);
element.removeEventListener("touchstart", take, true);
box.sortable(options);
};
element.addEventListener("mousedown", take, true);
element.addEventListener("touchstart", take, {capture: true, passive: true});
}
