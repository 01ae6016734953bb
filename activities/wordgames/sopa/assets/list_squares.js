// The help column without help: only the squares of the words' media.
function paintList(ctx, columnWidth) {
  for (var n = 0; n < words.length; n++) { paintSquare(ctx, n, 5 + n * sizeCell); }
}
