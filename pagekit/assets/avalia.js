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
function stateIconFile(state) {
  var icons = {exec: 'cog.png', temp: 'clock_delete.png', ok: 'accept.png', erro: 'exclamation.png'};
  return Object.prototype.hasOwnProperty.call(icons, state) ? icons[state] : 'help.png';
}
function stateIcon(state) { return $('<img>').attr({src: 'images/' + stateIconFile(state), alt: text(state)}); }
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
// An element with its attributes in the order given and its content: an element, or a text set
// as jQuery's text() sets it.
function node(tag, attributes, content) {
  var e = document.createElement(tag);
  for (var k in attributes) { if (Object.prototype.hasOwnProperty.call(attributes, k)) { e.setAttribute(k, attributes[k]); } }
  if (content !== undefined) {
    if (typeof content == 'object') { for (var c = 0; c < content.length; c++) { e.appendChild(content[c]); } }
    else { e.textContent = content; }
  }
  return e;
}
function stateIconNode(state) { return node('img', {src: 'images/' + stateIconFile(state), alt: text(state)}); }
// Shows or hides rows: each row's own display decides, read for all before any is written, so
// a group of thousands of rows is styled once.
function toggleRows(rows) {
  var hidden = rows.map(function(r) { return r.style.display == 'none'; });
  rows.forEach(function(r, n) { r.style.display = hidden[n] ? '' : 'none'; });
}
// The whole table is built apart and inserted once: thousands of rows, each put into the page
// on its own, kept a teacher waiting for many seconds.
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
  // Each learner's jobs in their order, found once.
  var jobsOfUser = {};
  onlyJobs.forEach(function(j) {
    var id = text(j.userid);
    if (!Object.prototype.hasOwnProperty.call(jobsOfUser, id)) { jobsOfUser[id] = []; }
    jobsOfUser[id].push(j);
  });
  var table = node('table', {width: '100%', border: 0});
  var groupRows = []; var rowsOfGroup = []; var rowsOfUser = [];
  var lastGroup = null; var groupIndex = -1;
  usersArray.forEach(function(user, userIndex) {
    var group = text(user.groups);
    if (group !== lastGroup) {
      groupIndex++; lastGroup = group;
      table.appendChild(node('tr', {'class': 'tr_group', 'data-group': groupIndex},
        [node('td', {colspan: 5}, [node('b', {}, group)])]));
      groupRows[groupIndex] = []; rowsOfGroup[groupIndex] = [];
    }
    var jobs = Object.prototype.hasOwnProperty.call(jobsOfUser, text(user.id)) ? jobsOfUser[text(user.id)] : [];
    var keys = []; var byKey = {}; var byActivity = [];
    for (var a = 0; a < actNames.length; a++) { byActivity.push([]); }
    jobs.forEach(function(j) {
      var key = text(j.datajob);
      if (!Object.prototype.hasOwnProperty.call(byKey, key)) {
        keys.push(key); byKey[key] = [];
        for (var a = 0; a < actNames.length; a++) { byKey[key].push([]); }
      }
      var activity = parseInt(j.activity, 10);
      if (activity >= 0 && activity < actNames.length) { byActivity[activity].push(j); byKey[key][activity].push(j); }
    });
    var done = 0; var total = 0;
    for (var a = 0; a < actNames.length; a++) {
      if (byActivity[a].some(function(j) { return j.state == 'ok'; })) { done++; }
      total += bestPoints(byActivity[a]);
    }
    var userRow = node('tr', {'class': 'tr_user', 'data-group': groupIndex, 'data-user': userIndex}, [
      node('td', {}, '\u25A0'),
      node('td', {}, [node('b', {}, text(user.lastname)), document.createTextNode(' ' + text(user.firstname))]),
      node('td', {}, '\u21BA ' + keys.length),
      node('td', {}, '\u2705 ' + done + ' / ' + actNames.length),
      node('td', {}, '\u279C \u2211 ' + total)]);
    table.appendChild(userRow);
    groupRows[groupIndex].push(userRow); rowsOfUser[userIndex] = [];
    keys.forEach(function(key, n) {
      var attemptCell = node('td', {colspan: 5}, [node('b', {}, (n + 1) + '.- '), document.createTextNode(key)]);
      var attemptRow = node('tr', {'class': 'info_user', 'data-jgroup': groupIndex, 'data-juser': userIndex}, [attemptCell]);
      var detail = node('table', {width: '99%'}, [node('tr', {}, [
        node('th', {width: '4%'}, '{{text:Numero}}'), node('th', {width: '28%'}, texts.activity),
        node('th', {width: '14%'}, texts.runs), node('th', {width: '22%'}, texts.state),
        node('th', {width: '22%'}, lowerAscii(texts.attempts)), node('th', {width: '32%'}, lowerAscii(texts.points))])]);
      var sum = 0;
      for (var a = 0; a < actNames.length; a++) {
        var records = byKey[key][a];
        var attemptsSum = 0;
        records.forEach(function(j) { var v = parseInt(j.attemps, 10); if (!isNaN(v)) { attemptsSum += v; } });
        var best = bestPoints(records); sum += best;
        detail.appendChild(node('tr', {}, [node('td', {}, a + 1), node('td', {}, reportType == 'ACT' ? text(reply.name) : actNames[a]),
          node('td', {}, [node('span', {'class': 'hotspot', 'data-user': text(user.id), 'data-activity': a, 'data-key': key}, records.length)]),
          node('td', {}, [stateIconNode(records.length > 0 ? records[records.length - 1].state : '')]),
          node('td', {}, attemptsSum), node('td', {}, best)]));
      }
      detail.appendChild(node('tr', {}, [node('td', {colspan: 4}), node('td', {'class': 'total'}, texts.total), node('td', {}, [node('b', {}, sum)])]));
      var detailRow = node('tr', {'data-jgroup': groupIndex, 'data-juser': userIndex}, [node('td', {colspan: 5}, [detail])]);
      if (teacher) {
        var control = node('span', {'class': 'cancelBut'}, '\uD83D\uDDD9');
        // Not an attribute: the page shows no more than before.
        control.plexonJob = {user: text(user.id), key: key};
        attemptCell.appendChild(control);
      }
      table.appendChild(attemptRow); table.appendChild(detailRow);
      rowsOfGroup[groupIndex].push(attemptRow, detailRow); rowsOfUser[userIndex].push(attemptRow, detailRow);
    });
  });
  $('#infoTable').empty().append(table);
  var rows = $(table);
  rows.on('click', 'tr.tr_group', function() {
    var g = parseInt($(this).attr('data-group'), 10);
    toggleRows(groupRows[g]);
    rowsOfGroup[g].forEach(function(r) { r.style.display = 'none'; });
  });
  rows.on('click', 'tr.tr_user', function() { toggleRows(rowsOfUser[parseInt($(this).attr('data-user'), 10)]); });
  rows.on('click touchstart', '.cancelBut', function(event) {
    event.stopPropagation();
    var attemptRow = $(this).closest('tr');
    deleteJob(this.plexonJob.user, this.plexonJob.key, attemptRow, attemptRow.next());
  });
  rows.on('mouseenter', '.cancelBut', function() {
    $(this).closest('tr').next().css('background-color', '#FFB266');
    $(this).empty().append(document.createTextNode('\u2193 '), $('<span>').css('font-size', '12px').text(texts.del), document.createTextNode(' \uD83D\uDDD9'));
  });
  rows.on('mouseleave', '.cancelBut', function() { $(this).closest('tr').next().css('background-color', 'white'); $(this).text('\uD83D\uDDD9'); });
  rows.on('mouseenter', '.hotspot', function(event) { showRuns($(this), event); });
  rows.on('mouseleave', '.hotspot', hideTooltip);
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
    $('<td>').attr('width', '8%').append($('<b>').text('{{text:Numero}}')), $('<td>').attr('width', '20%').append($('<b>').text(texts.start)),
    $('<td>').attr('width', '20%').append($('<b>').text(texts.end)), $('<td>').attr('width', '16%').append($('<b>').text(texts.state)),
    $('<td>').attr('width', '18%').append($('<b>').text(lowerAscii(texts.attempts))), $('<td>').attr('width', '18%').append($('<b>').text(lowerAscii(texts.points)))));
  records.forEach(function(j, n) {
    table.append($('<tr>').append($('<td>').append($('<b>').text(n + 1)), $('<td>').text(text(j.hstart)), $('<td>').text(text(j.hend)),
      $('<td>').append(stateIcon(j.state)), $('<td>').text(text(j.attemps)), $('<td>').text(text(j.points))));
  });
  showTooltip(table, event);
}
{{TOOLTIP}}