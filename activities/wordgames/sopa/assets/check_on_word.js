// Ticks a found word in the help column and plays its sound.
function paintCheckOnWord(ctx, selWord) {
  var row = listHeader ? 2 * sizeCell : sizeCell;
  for (var n = 0; n < words.length; n++) {
    if (wordCells[n].join('') == selWord) {
      var y = typeGame == 1 ? posCheck[n] + sizeCell - 5 : row;
      paintCheckOk(ctx, numCols * sizeCell + 10, y, sizeCell - 2);
      if (soundsOn && wordSounds[n]) { playSound('audio' + wordRows[n]); }
    }
    row = row + sizeCell;
  }
}
