function newText() {
    counter++;
    valueZ++;
    var object = $("#addTextNew").clone().attr("id", "cloneNewText" + counter).removeClass("newTextDrag");
    // What the learner typed is text, never markup.
    object.text($("#textNew").val());
    object.css({position: "absolute", left: "150px", top: "150px", "z-index": valueZ, padding: "10px",
        "border-style": "solid", display: "block", color: "{{COLOR}}", "font-size": "{{SIZE}}px", "font-weight": "{{WEIGHT}}",
        "font-style": "normal", "font-family": "{{FAMILY}}", "text-align": "{{ALIGN}}", "border-width": "{{BORDER}}",
        "border-radius": "{{RADIUS}}px", width: "{{WIDTH}}", height: "{{HEIGHT}}", "background-color": "{{BACK}}"});
    $("#pizarra").append(object);
    boardObject(object);
}
