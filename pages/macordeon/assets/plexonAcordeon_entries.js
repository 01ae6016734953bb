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
