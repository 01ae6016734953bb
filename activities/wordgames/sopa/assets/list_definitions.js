// The help column: the definitions of the words, each beside its check
// square, whose top posCheck keeps for the tick.
function paintList(ctx, columnWidth) {
  paintListHeader(ctx, columnWidth);
  var row = sizeCell + (listHeader ? sizeCell : 0);
  var x = numCols * sizeCell + 10 + sizeCell;
  posCheck = [];
  for (var n = 0; n < defs.length; n++) {
    posCheck.push(row - sizeCell + 5);
    paintSquare(ctx, n, row - sizeCell + 5);
    ctx.font = listSize + 'px ' + fActi; ctx.fillStyle = colorText; ctx.textAlign = 'left';
    var lines = printJustify(ctx, defs[n], x, row, 10, wDefs);
    for (var l = 0; l < lines.length; l++) { ctx.fillText(lines[l], x, row - 2 + 14 * l); }
    row = row + definitionHeight(ctx, defs[n]);
  }
}
