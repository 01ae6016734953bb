/*
 * keyboard.js - an on-screen keyboard for text inputs.
 *
 * Written for Plexon: no package registry serves the on-screen keyboard the
 * whiteboard pages load, so this file implements, under that name, what the
 * pages need of it: every input of class "keyboardInput" gets an opener
 * element of class "keyboardInputInitiator" beside it; a click on the opener
 * shows a keyboard below the input (and hides it again); its keys type into
 * the input at the caret, with Shift, Backspace, Space and Enter (which
 * closes the keyboard). No page code calls into it.
 */
(function () {
    "use strict";
    var rows = [
        ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "'", "¡"],
        ["q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "`", "+"],
        ["a", "s", "d", "f", "g", "h", "j", "k", "l", "ñ", "´", "ç"],
        ["<", "z", "x", "c", "v", "b", "n", "m", ",", ".", "-", "?"]
    ];
    var shifted = {"1": "!", "2": "\"", "3": "·", "4": "$", "5": "%", "6": "&", "7": "/", "8": "(", "9": ")", "0": "=",
        "'": "?", "¡": "¿", "`": "^", "+": "*", "´": "¨", "<": ">", ",": ";", ".": ":", "-": "_", "?": "¿"};
    var board = null, target = null, shift = false;

    function typeText(text) {
        if (!target) return;
        var start = target.selectionStart == null ? target.value.length : target.selectionStart;
        var end = target.selectionEnd == null ? start : target.selectionEnd;
        target.value = target.value.slice(0, start) + text + target.value.slice(end);
        target.selectionStart = target.selectionEnd = start + text.length;
        target.dispatchEvent(new Event("input", {bubbles: true}));
    }
    function backspace() {
        if (!target) return;
        var start = target.selectionStart == null ? target.value.length : target.selectionStart;
        var end = target.selectionEnd == null ? start : target.selectionEnd;
        if (start == end && start > 0) start--;
        target.value = target.value.slice(0, start) + target.value.slice(end);
        target.selectionStart = target.selectionEnd = start;
        target.dispatchEvent(new Event("input", {bubbles: true}));
    }
    function key(label, action, wide) {
        var k = document.createElement("button");
        k.type = "button";
        k.className = "keyboardInputKey" + (wide ? " keyboardInputWide" : "");
        k.textContent = label;
        k.addEventListener("mousedown", function (e) { e.preventDefault(); });
        k.addEventListener("click", function (e) { e.preventDefault(); action(); if (target) target.focus(); });
        return k;
    }
    function paint() {
        board.innerHTML = "";
        rows.forEach(function (row) {
            var line = document.createElement("div");
            line.className = "keyboardInputRow";
            row.forEach(function (c) {
                var shown = shift ? (shifted[c] || c.toUpperCase()) : c;
                line.appendChild(key(shown, function () { typeText(shown); if (shift) { shift = false; paint(); } }));
            });
            board.appendChild(line);
        });
        var last = document.createElement("div");
        last.className = "keyboardInputRow";
        last.appendChild(key("⇧", function () { shift = !shift; paint(); }, true));
        last.appendChild(key(" ", function () { typeText(" "); }, true));
        last.appendChild(key("⌫", backspace, true));
        last.appendChild(key("⏎", hide, true));
        board.appendChild(last);
    }
    function hide() {
        if (board) board.style.display = "none";
        target = null;
    }
    function show(input) {
        if (!board) {
            board = document.createElement("div");
            board.className = "keyboardInputMaster";
            document.body.appendChild(board);
        }
        if (target === input && board.style.display != "none") { hide(); return; }
        target = input;
        shift = false;
        paint();
        var r = input.getBoundingClientRect();
        board.style.display = "block";
        board.style.left = Math.max(0, r.left + window.pageXOffset) + "px";
        var top = r.bottom + window.pageYOffset + 2;
        board.style.top = top + "px";
        var height = board.offsetHeight;
        if (r.bottom + height > window.innerHeight) board.style.top = Math.max(0, r.top + window.pageYOffset - height - 2) + "px";
        input.focus();
    }
    function attach(input) {
        if (input.getAttribute("data-keyboard")) return;
        input.setAttribute("data-keyboard", "1");
        var opener = document.createElement("span");
        opener.className = "keyboardInputInitiator";
        opener.textContent = "⌨";
        opener.title = "Keyboard";
        opener.addEventListener("click", function (e) { e.preventDefault(); show(input); });
        input.parentNode.insertBefore(opener, input.nextSibling);
    }
    function start() {
        var inputs = document.querySelectorAll("input.keyboardInput, textarea.keyboardInput");
        for (var i = 0; i < inputs.length; i++) attach(inputs[i]);
    }
    if (document.readyState == "loading") document.addEventListener("DOMContentLoaded", start); else start();
})();
