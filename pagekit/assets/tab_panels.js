
  if (tiSuccesses) {
    ctx.fillStyle = colorButton; ctx.fillRect(1, depth, 68, 45);
    ctx.fillStyle = colorBack; ctx.fillRect(3, depth + 2, 64, 18); ctx.strokeStyle = colorSele; ctx.lineWidth = 1; ctx.strokeRect(3, depth + 2, 64, 18);
    ctx.font = '8px Verdana'; ctx.fillStyle = colorText; ctx.textAlign = 'left'; ctx.fillText("{{CAPTION_SUCCESSES}}", 8, depth + 14);
    ctx.font = 'bold 14px Verdana'; ctx.fillStyle = colorBack; ctx.textAlign = 'center'; ctx.fillText(successes + '/' + successesMax, x, depth + 40);
    twin.push("{{CAPTION_SUCCESSES}}: " + successes + '/' + successesMax);
    depth = depth + 48;
  }
  if (tiAttempts) {
    ctx.fillStyle = colorButton; ctx.fillRect(1, depth, 68, 45);
    ctx.fillStyle = colorBack; ctx.fillRect(3, depth + 2, 64, 18); ctx.strokeStyle = colorSele; ctx.lineWidth = 1; ctx.strokeRect(3, depth + 2, 64, 18);
    ctx.font = '8px Verdana'; ctx.fillStyle = colorText; ctx.textAlign = 'left'; ctx.fillText("{{CAPTION_ATTEMPTS}}", 8, depth + 14);
    ctx.font = 'bold 14px Verdana'; ctx.fillStyle = (attemptsMax - attempts > 1) ? colorBack : 'red'; ctx.textAlign = 'center'; ctx.fillText(attempts + '/' + attemptsMax, x, depth + 40);
    twin.push("{{CAPTION_ATTEMPTS}}: " + attempts + '/' + attemptsMax);
    depth = depth + 48;
  }
  if (tiScore) {
    ctx.fillStyle = colorButton; ctx.fillRect(1, depth, 68, 45);
    ctx.fillStyle = colorBack; ctx.fillRect(3, depth + 2, 64, 18); ctx.strokeStyle = colorSele; ctx.lineWidth = 1; ctx.strokeRect(3, depth + 2, 64, 18);
    ctx.font = '8px Verdana'; ctx.fillStyle = colorText; ctx.textAlign = 'left'; ctx.fillText("{{CAPTION_SCORE}}", 8, depth + 14);
    ctx.font = 'bold 14px Verdana'; ctx.fillStyle = colorBack; ctx.textAlign = 'center'; ctx.fillText(score + '/' + scoreMax, x, depth + 40);
    twin.push("{{CAPTION_SCORE}}: " + score + '/' + scoreMax);
  }
