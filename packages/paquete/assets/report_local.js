// The learner's report of this visit, read from the package page that opened it.
var numActividades = {{COUNT}};
var texts = {number: "{{TEXT_NUMBER}}", start: "{{TEXT_START}}", end: "{{TEXT_END}}", state: "{{TEXT_STATE}}",
  attempts: "{{TEXT_ATTEMPTS}}", points: "{{TEXT_POINTS}}"};
var icons = {exec: 'cog.png', temp: 'clock_delete.png', ok: 'accept.png', erro: 'exclamation.png'};
// The log of the package page that opened this report, once it has answered; none when the
// report was opened on its own. The page is asked by message: opened from the disk, the two
// pages are of different origins and neither may read the other.
var rexistro = null;
function dameRexistro() { return rexistro; }
function dameData() { var d = new Date(); return d.getDate() + ' / ' + (d.getMonth() + 1) + ' / ' + d.getFullYear(); }
function dameHora() { var d = new Date(); return d.getHours() + ':' + (d.getMinutes() < 10 ? '0' : '') + d.getMinutes() + ' h'; }
function rexistros(num) {
  var log = dameRexistro() || [];
  return log.filter(function(r) { return parseInt(r.ind, 10) == num; });
}
function ultimo(num) { var r = rexistros(num); return r.length ? r[r.length - 1] : null; }
function contaIntentos(num) { return rexistros(num).length; }
function damePuntos(num) { var r = ultimo(num); return r ? r.puntos : 0; }
function dameEstado(num) { var r = ultimo(num); return r ? r.estado : 0; }
function iconaDe(estado) { return Object.prototype.hasOwnProperty.call(icons, estado) ? 'images/' + icons[estado] : null; }
// The attempts of the last run; the activity's picture follows its runs, so the last run's state
// shows (a state without an icon leaves the picture as it was).
function dameIntentos(num) {
  var r = rexistros(num);
  r.forEach(function(x) { var src = iconaDe(x.estado); if (src) { $('#ima' + num).attr('src', src); } });
  return r.length ? r[r.length - 1].intentos : 0;
}
function dameCorrectas() {
  var n = 0;
  for (var z = 0; z < numActividades; z++) { if (dameEstado(z) == 'ok') { n++; } }
  return n;
}
function damePuntosTotal() {
  var total = 0;
  for (var z = 0; z < numActividades; z++) { total += parseInt(damePuntos(z), 10) || 0; }
  return total;
}
function dameInforme(num, event) {
  var table = $('<table>').attr({id: 'info', width: '100%', border: 0}).append($('<tr>').append(
    $('<td>').attr('width', '8%').append($('<b>').text(texts.number)), $('<td>').attr('width', '19%').append($('<b>').text(texts.start)),
    $('<td>').attr('width', '19%').append($('<b>').text(texts.end)), $('<td>').attr('width', '16%').append($('<b>').text(texts.state)),
    $('<td>').attr('width', '19%').append($('<b>').text(texts.attempts)), $('<td>').attr('width', '19%').append($('<b>').text(texts.points))));
  rexistros(num).forEach(function(r, n) {
    var image = $('<img>');
    if (iconaDe(r.estado)) { image.attr('src', iconaDe(r.estado)); }
    table.append($('<tr>').append($('<td>').append($('<b>').text(n + 1)), $('<td>').text(r.hinicio), $('<td>').text(r.hfin),
      $('<td>').append(image), $('<td>').text(r.intentos), $('<td>').text(r.puntos)));
  });
  showTooltip(table, event);
}
function mostraInforme(horaInicio) {
  $('#tempoInicio').text(horaInicio);
  $('.hotspot').each(function() {
    var num = parseInt($(this).attr('data-activity'), 10);
    var row = $(this).closest('tr');
    $(this).text(contaIntentos(num));
    row.find('.intentos').text(dameIntentos(num));
    row.find('.puntos').text(damePuntos(num));
    $(this).on('mouseover', function(event) { dameInforme(num, event); }).on('mouseout', hideTooltip);
  });
  $('#correctas').text(dameCorrectas());
  $('#puntosTotal').text(damePuntosTotal());
}
$(function() {
  $('#data').text(dameData());
  $('#tempoFin').text(dameHora());
  if (!window.opener) { return; }
  window.addEventListener('message', function(e) {
    var d = e.data;
    if (rexistro != null || e.source !== window.opener || !d || d.plexon !== 'package-log' || !Array.isArray(d.log)) { return; }
    rexistro = d.log;
    mostraInforme(typeof d.start == 'string' ? d.start : '');
  });
  window.opener.postMessage({ plexon: 'package-log-request' }, /^https?:$/.test(location.protocol) ? location.origin : '*');
});
{{TOOLTIP}}
