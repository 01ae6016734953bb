// Read aloud through the browser's speech synthesis: `speech` is the one
// utterance of the page and `isListen` is true while it speaks.
function textoSeleccionadoEn(win) {
    if (win.getSelection) {
        return win.getSelection().toString();
    }
    var doc = win.document;
    if (doc.selection && doc.selection.type !== "Control") {
        return doc.selection.createRange().text;
    }
    return "";
}

// A new reading cancels the one in progress; the page's language (or
// Spanish when it names none) chooses the voice.
function lerEnAlto(texto) {
    window.speechSynthesis.cancel();
    speech.text = texto;
    speech.lang = document.documentElement.lang || "es-ES";
    speech.onend = function () {
        isListen = false;
    };
    window.speechSynthesis.speak(speech);
    isListen = true;
}

function stopRead() {
    window.speechSynthesis.cancel();
    isListen = false;
}
