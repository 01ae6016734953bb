function printJustify(context, text, x, y, lineHeight, fitWidth) {
  fitWidth = fitWidth || 0; lineHeight = lineHeight || 20;
  var lines = []; var counter = 0;
  var sourceLines = text.split(/\r\n|\r|\n/);
  if (fitWidth <= 0) {
    for (var s = 0; s < sourceLines.length; s++) { context.fillText(sourceLines[s], x, y + lineHeight * counter); counter++; }
    return lines;
  }
  for (var s = 0; s < sourceLines.length; s++) {
    var words = sourceLines[s].split(' ');
    var n = 1;
    while (words.length > 0 && n <= words.length) {
      var str = words.slice(0, n).join(' ');
      if (context.measureText(str).width <= fitWidth) {
        if (n == words.length) { lines.push(str); words = []; break; }
        n++;
      } else {
        if (n == 1) { n = 2; }
        lines.push(words.slice(0, n - 1).join(' '));
        words = words.slice(n - 1);
        n = 1;
      }
    }
  }
  var maxW = 0;
  for (i = 0; i < lines.length; i++) { maxW = Math.max(maxW, context.measureText(lines[i]).width); }
  for (i = 0; i < lines.length - 1; i++) {
    var lineWords = lines[i].split(' ');
    if (lineWords.length < 2 || context.measureText(lines[i]).width >= maxW) continue;
    var done = false;
    for (var gap = 2; !done; gap++) {
      for (j = 1; j <= lineWords.length; j++) {
        var trial = '';
        for (var k = 0; k < lineWords.length; k++) {
          trial += lineWords[k] + (k < j ? new Array(gap + 1).join(' ') : ' ');
        }
        trial = trial.trim();
        if (i == lines.length - 2 || context.measureText(trial).width >= maxW) { lines[i] = trial; done = true; break; }
      }
    }
  }
  return lines;
}
function roundedRect(ctx, x, y, width, height, radius, color) {
  ctx.beginPath();
  ctx.moveTo(x, y + radius);
  ctx.lineTo(x, y + height - radius);
  ctx.quadraticCurveTo(x, y + height, x + radius, y + height);
  ctx.lineTo(x + width - radius, y + height);
  ctx.quadraticCurveTo(x + width, y + height, x + width, y + height - radius);
  ctx.lineTo(x + width, y + radius);
  ctx.quadraticCurveTo(x + width, y, x + width - radius, y);
  ctx.lineTo(x + radius, y);
  ctx.quadraticCurveTo(x, y, x, y + radius);
  ctx.closePath();
  ctx.stroke();
  if (color != '') {
    if (color.indexOf('gradient_') == 0) {
      var grd = ctx.createLinearGradient(x + width / 2, y, x + width / 2, y + height);
      grd.addColorStop(0, color.substr(9, 20));
      grd.addColorStop(1, 'white');
      ctx.fillStyle = grd;
    } else {
      ctx.fillStyle = color;
    }
    ctx.fill();
  }
}
function drawDashedLine(context, fromX, fromY, toX, toY, dashPattern) {
  context.beginPath();
  var dx = toX - fromX; var dy = toY - fromY;
  var angle = Math.atan2(dy, dx);
  var x = fromX; var y = fromY;
  context.moveTo(fromX, fromY);
  var idx = 0; var draw = true;
  while (!((dx < 0 ? x <= toX : x >= toX) && (dy < 0 ? y <= toY : y >= toY))) {
    var dashLength = dashPattern[idx++ % dashPattern.length];
    var nx = x + (Math.cos(angle) * dashLength);
    x = dx < 0 ? Math.max(toX, nx) : Math.min(toX, nx);
    var ny = y + (Math.sin(angle) * dashLength);
    y = dy < 0 ? Math.max(toY, ny) : Math.min(toY, ny);
    if (draw) { context.lineTo(x, y); } else { context.moveTo(x, y); }
    draw = !draw;
  }
  context.closePath();
  context.stroke();
}
function paintBubble(ctx, x, y, w, h, xPointer, radius) {
  var xP = xPointer;
  if (xPointer == 0) { xP = x + w / 2; }
  ctx.fillStyle = colorSele; ctx.strokeStyle = colorSele;
  ctx.globalAlpha = {{BUBBLE_ALPHA}}; ctx.lineWidth = 2;
  roundedRect(ctx, x, y, w, h - 10, 10, colorSele);
  ctx.moveTo(xP, y + h - 10);
  ctx.lineTo(xP + 10, y + h - 10);
  ctx.lineTo(xP + 5, y + h);
  ctx.lineTo(xP, y + h - 10);
  ctx.shadowColor = '#999'; ctx.shadowBlur = 5; ctx.shadowOffsetX = 3; ctx.shadowOffsetY = 3;
  ctx.fill();
  ctx.stroke();
}
