// The help column: the words to find, each beside its check square.
function paintList(ctx, columnWidth) {
  paintListHeader(ctx, columnWidth);
  var row = sizeCell + (listHeader ? sizeCell : 0);
  for (var n = 0; n < words.length; n++) {
    paintSquare(ctx, n, row - sizeCell + 5);
    ctx.font = listSize + 'px ' + fActi; ctx.fillStyle = colorText; ctx.textAlign = 'left';
    ctx.fillText(Array.from(SopaWords(words[n]).trim()).slice(0, c[n]).join(''), numCols * sizeCell + 10 + sizeCell, row);
    row = row + sizeCell;
  }
}
