var actjobs = [];
var usersArray = [];
var onlyJobs = [];
var actNames = [{{ACT_NAMES}}];
var reportType = "{{TYPE}}";
var baseUrl = '';
var plexonId = "{{PLEXON_ID}}";
var paqName = "{{PAQ_NAME}}";
var texts = {activity: "{{TEXT_ACTIVITY}}", runs: "{{TEXT_RUNS}}", state: "{{TEXT_STATE}}", attempts: "{{TEXT_ATTEMPTS}}",
  points: "{{TEXT_POINTS}}", total: "{{TEXT_TOTAL}}", del: "{{TEXT_DELETE}}", start: "{{TEXT_START}}", end: "{{TEXT_END}}",
  delError: "{{TEXT_DELETE_ERROR}}"};
// Names and keys from the platform reach the page as text only; rows are tied
// together by numbers in data attributes, never by names in selectors.
function lowerAscii(t) { return String(t).replace(/[A-Z]/g, function(c) { return c.toLowerCase(); }); }
function objectValues(o) { var r = []; if (o) { for (var k in o) { if (Object.prototype.hasOwnProperty.call(o, k)) { r.push(o[k]); } } } return r; }
function text(v) { return (v === undefined || v === null) ? '' : String(v); }
function stateIcon(state) {
  var icons = {exec: 'cog.png', temp: 'clock_delete.png', ok: 'accept.png', erro: 'exclamation.png'};
  var file = Object.prototype.hasOwnProperty.call(icons, state) ? icons[state] : 'help.png';
  return $('<img>').attr({src: 'images/' + file, alt: text(state)});
}
// The server's report counts only solved runs; the platform's every run.
function bestPoints(jobs) {
  var best = 0;
  jobs.forEach(function(j) {
    var p = parseInt(j.points, 10);
    if (!isNaN(p) && p > best && (reportType != 'SERVER' || j.state == 'ok')) { best = p; }
  });
  return best;
}
// The package server's answer in the platform's form: a job is one visit, named by its number
// and day.
function fromServer(reply) {
  var users = {}; var jobs = {};
  (reply.users || []).forEach(function(u, n) {
    users[n] = {id: u, lastname: (reply.user_n || [])[n], firstname: '',
      groups: text((reply.user_c || [])[n]) + ' ' + text((reply.user_g || [])[n])};
  });
  (reply.jobs || []).forEach(function(j, n) {
    jobs[n] = {userid: j.name, jobid: j.jobid, datajob: text(j.jobid) + ' - ' + text(j.jobdate), activity: j.attin,
      hstart: j.atthi, hend: j.atthf, attemps: j.attemps, points: j.attpo, state: j.attes};
  });
  return {users: users, plexon_jobs: jobs, coursename: document.title, name: '',
    usertype: reply.userType == 'profe' || reply.userType == 'admin' ? 'teacher' : 'student'};
}
function reportBase(path) {
  if (path.indexOf('/course') >= 0) { return path.substring(0, path.indexOf('/course')); }
  if (path.indexOf('/pluginfile') >= 0) { return path.substring(0, path.indexOf('/pluginfile')); }
  return '';
}
$(document).ready(function() {
  if (reportType == 'SERVER') {
    $.ajax({type: 'POST', url: '../php/plexonXML.php', dataType: 'json', data: {action: 'getInfo'},
      success: function(reply) { showReport(fromServer(reply)); }});
    return;
  }
  baseUrl = reportBase(window.location.pathname);
  $.ajax({type: 'POST', url: baseUrl + '/mod/plexon/plexon_lib.php', dataType: 'json',
    data: {action: 'get_eval', type: reportType, father: 'none', paq_name: paqName, plexon_id: plexonId},
    success: showReport});
});
function showReport(reply) {
  usersArray = objectValues(reply.users);
  onlyJobs = objectValues(reply.plexon_jobs);
  actjobs = onlyJobs;
  usersArray.sort(function(a, b) {
    return text(a.groups).localeCompare(text(b.groups)) || text(a.lastname).localeCompare(text(b.lastname)) ||
      text(a.firstname).localeCompare(text(b.firstname));
  });
  $('#titulo').text(reportType == 'SERVER' ? text(reply.coursename) : text(reply.coursename) + ' - ' + text(reply.name));
  var teacher = reply.usertype == 'teacher';
  var table = $('<table>').attr({width: '100%', border: 0});
  var lastGroup = null; var groupIndex = -1;
  usersArray.forEach(function(user, userIndex) {
    var group = text(user.groups);
    if (group !== lastGroup) {
      groupIndex++; lastGroup = group;
      table.append($('<tr>').addClass('tr_group').attr('data-group', groupIndex)
        .append($('<td>').attr('colspan', 5).append($('<b>').text(group))));
    }
    var jobs = onlyJobs.filter(function(j) { return text(j.userid) == text(user.id); });
    var keys = [];
    jobs.forEach(function(j) { if (keys.indexOf(text(j.datajob)) < 0) { keys.push(text(j.datajob)); } });
    var done = 0; var total = 0;
    for (var a = 0; a < actNames.length; a++) {
      var ofActivity = jobs.filter(function(j) { return parseInt(j.activity, 10) == a; });
      if (ofActivity.some(function(j) { return j.state == 'ok'; })) { done++; }
      total += bestPoints(ofActivity);
    }
    table.append($('<tr>').addClass('tr_user').attr({'data-group': groupIndex, 'data-user': userIndex}).append(
      $('<td>').html('&#9632;'),
      $('<td>').append($('<b>').text(text(user.lastname)), document.createTextNode(' ' + text(user.firstname))),
      $('<td>').text('\u21BA ' + keys.length),
      $('<td>').text('\u2705 ' + done + ' / ' + actNames.length),
      $('<td>').text('\u279C \u2211 ' + total)));
    keys.forEach(function(key, n) {
      var attemptCell = $('<td>').attr('colspan', 5).append($('<b>').text((n + 1) + '.- '), document.createTextNode(key));
      var attemptRow = $('<tr>').addClass('info_user').attr({'data-jgroup': groupIndex, 'data-juser': userIndex}).append(attemptCell);
      var detail = $('<table>').attr('width', '99%').append($('<tr>').append(
        $('<th>').attr('width', '4%').text('N\u00BA'), $('<th>').attr('width', '28%').text(texts.activity),
        $('<th>').attr('width', '14%').text(texts.runs), $('<th>').attr('width', '22%').text(texts.state),
        $('<th>').attr('width', '22%').text(lowerAscii(texts.attempts)), $('<th>').attr('width', '32%').text(lowerAscii(texts.points))));
      var sum = 0;
      for (var a = 0; a < actNames.length; a++) {
        var records = jobs.filter(function(j) { return parseInt(j.activity, 10) == a && text(j.datajob) == key; });
        var attemptsSum = 0;
        records.forEach(function(j) { var v = parseInt(j.attemps, 10); if (!isNaN(v)) { attemptsSum += v; } });
        var best = bestPoints(records); sum += best;
        detail.append($('<tr>').append($('<td>').text(a + 1), $('<td>').text(reportType == 'ACT' ? text(reply.name) : actNames[a]),
          $('<td>').append($('<span>').addClass('hotspot').attr({'data-user': text(user.id), 'data-activity': a, 'data-key': key}).text(records.length)),
          $('<td>').append(records.length > 0 ? stateIcon(records[records.length - 1].state) : stateIcon('')),
          $('<td>').text(attemptsSum), $('<td>').text(best)));
      }
      detail.append($('<tr>').append($('<td>').attr('colspan', 4), $('<td>').addClass('total').text(texts.total), $('<td>').append($('<b>').text(sum))));
      var detailRow = $('<tr>').attr({'data-jgroup': groupIndex, 'data-juser': userIndex}).append($('<td>').attr('colspan', 5).append(detail));
      if (teacher) {
        var control = $('<span>').addClass('cancelBut').text('\uD83D\uDDD9');
        control.on('click touchstart', function(event) { event.stopPropagation(); deleteJob(text(user.id), key, attemptRow, detailRow); });
        control.on('mouseenter', function() { detailRow.css('background-color', '#FFB266'); control.empty().append(document.createTextNode('\u2193 '), $('<span>').css('font-size', '12px').text(texts.del), document.createTextNode(' \uD83D\uDDD9')); });
        control.on('mouseleave', function() { detailRow.css('background-color', 'white'); control.text('\uD83D\uDDD9'); });
        attemptCell.append(control);
      }
      table.append(attemptRow, detailRow);
    });
  });
  $('#infoTable').empty().append(table);
  table.on('click', 'tr.tr_group', function() {
    var g = $(this).attr('data-group');
    table.find('tr.tr_user').filter(function() { return $(this).attr('data-group') == g; }).toggle();
    table.find('tr').filter(function() { return $(this).attr('data-jgroup') == g; }).hide();
  });
  table.on('click', 'tr.tr_user', function() {
    var u = $(this).attr('data-user');
    table.find('tr').filter(function() { return $(this).attr('data-juser') == u; }).toggle();
  });
  table.on('mouseenter', '.hotspot', function(event) { showRuns($(this), event); });
  table.on('mouseleave', '.hotspot', hideTooltip);
}
// The rows go only once the platform confirms the deletion.
function deleteJob(userId, key, attemptRow, detailRow) {
  if (reportType == 'SERVER') {
    var job = onlyJobs.filter(function(j) { return text(j.userid) == userId && text(j.datajob) == key; })[0];
    $.ajax({type: 'POST', url: '../php/plexonXML.php', dataType: 'json',
      data: {action: 'delItem', user: userId, id: job ? text(job.jobid) : ''},
      success: function() { attemptRow.remove(); detailRow.remove(); },
      error: function() { alert(texts.delError); }});
    return;
  }
  $.ajax({type: 'POST', url: baseUrl + '/mod/plexon/plexon_lib.php', dataType: 'json',
    data: {action: 'del_job', user_id: userId, datajob: key, plexon_id: plexonId},
    success: function() { attemptRow.remove(); detailRow.remove(); },
    error: function() { alert(texts.delError); }});
}
function showRuns(spot, event) {
  var user = spot.attr('data-user'); var activity = parseInt(spot.attr('data-activity'), 10); var key = spot.attr('data-key');
  var records = onlyJobs.filter(function(j) { return text(j.userid) == user && parseInt(j.activity, 10) == activity && text(j.datajob) == key; });
  var table = $('<table>').attr({id: 'inf', width: '100%'}).append($('<tr>').attr('id', 'inf_head').append(
    $('<td>').attr('width', '8%').append($('<b>').text('N\u00BA')), $('<td>').attr('width', '20%').append($('<b>').text(texts.start)),
    $('<td>').attr('width', '20%').append($('<b>').text(texts.end)), $('<td>').attr('width', '16%').append($('<b>').text(texts.state)),
    $('<td>').attr('width', '18%').append($('<b>').text(lowerAscii(texts.attempts))), $('<td>').attr('width', '18%').append($('<b>').text(lowerAscii(texts.points)))));
  records.forEach(function(j, n) {
    table.append($('<tr>').append($('<td>').append($('<b>').text(n + 1)), $('<td>').text(text(j.hstart)), $('<td>').text(text(j.hend)),
      $('<td>').append(stateIcon(j.state)), $('<td>').text(text(j.attemps)), $('<td>').text(text(j.points))));
  });
  showTooltip(table, event);
}
{{TOOLTIP}}