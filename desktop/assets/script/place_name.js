// A side bar: the user's name, turned along the bar, stands lifted by its own width and centred
// on the bar, so that a long name is not cut off at the window's edge. Placed again once the
// name has come.
function placeName() {
    var name = $('#usuIdName');
    name.css('bottom', (parseInt(name.css('width'), 10) + 10) + 'px').css('{{EDGE}}', Math.round(20 - name.outerWidth() / 2) + 'px');
}
