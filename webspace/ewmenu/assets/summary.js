//{{CREDIT}}
// The summary over the web space's tracked packages: per pupil, package by package, the runs,
// the points, the activities done and a link to the package's own report. Behind the login
// it asks each package's store; in the Moodle mode the platform's module.
var source = "{{SOURCE}}";
var plexonId = "{{PLEXON_ID}}";
{{ARRAYS}}var texts = {date: "{{TEXT_DATE}}", total: "{{TEXT_TOTAL}}"};
function text(v) { return (v === undefined || v === null) ? '' : String(v); }
function values(o) { var r = []; if (o) { for (var k in o) { if (Object.prototype.hasOwnProperty.call(o, k)) { r.push(o[k]); } } } return r; }
function onlyUnique(value, index, self) { return self.indexOf(value) === index; }
function dameData() { var d = new Date(); return d.getDate() + ' / ' + (d.getMonth() + 1) + ' / ' + d.getFullYear(); }
// An element with attributes and content (elements, or a text set as text).
function node(tag, attributes, content) {
  var e = document.createElement(tag);
  for (var k in attributes) { if (Object.prototype.hasOwnProperty.call(attributes, k)) { e.setAttribute(k, attributes[k]); } }
  if (content !== undefined) {
    if (typeof content == 'object') { for (var c = 0; c < content.length; c++) { e.appendChild(content[c]); } }
    else { e.textContent = content; }
  }
  return e;
}
// A pupil's figures for one package from its jobs ({run, activity, points, state, date}), in
// their order: distinct runs, the best points of each activity (0 to 29) summed, the
// activities with an "ok" attempt and the last run's date.
function figures(jobs) {
  var runs = []; var best = {}; var ok = {}; var last = '';
  jobs.forEach(function(j) {
    if (runs.indexOf(j.run) < 0) { runs.push(j.run); }
    last = j.date;
    var a = parseInt(j.activity, 10);
    if (isNaN(a) || a < 0 || a > 29) { return; }
    var p = parseInt(j.points, 10);
    if (!isNaN(p) && (!Object.prototype.hasOwnProperty.call(best, a) || p > best[a])) { best[a] = p; }
    if (j.state == 'ok') { ok[a] = true; }
  });
  var points = 0;
  values(best).forEach(function(p) { points += p; });
  return {open: runs.length, points: points, ok: Object.keys(ok).length, last: last};
}
function reportAddress(z) {
  return '../' + folNames[z] + (source == 'moodle' ? '/avalia/avalia.htm' : '/avalia/informe.php');
}
// users: [{id, name, group}] in the order shown; jobsOf(user, z): that pupil's jobs of package z.
function showSummary(users, jobsOf) {
  var table = node('table', {width: '100%', border: 0});
  var tAct = 0;
  numActFol.forEach(function(n) { tAct += n; });
  var lastGroup = null; var groupRows = null;
  users.forEach(function(user) {
    if (user.group !== lastGroup) {
      lastGroup = user.group;
      var groupRow = node('tr', {'class': 'tr_group'}, [node('td', {colspan: 5}, [node('b', {}, ' ' + user.group)])]);
      table.appendChild(groupRow);
      groupRows = {heads: [], details: [], shown: true};
      (function(rows) {
        // Folding a group hides every row of it; unfolding shows its pupils and their totals.
        groupRow.addEventListener('click', function() {
          rows.shown = !rows.shown;
          rows.heads.forEach(function(r) { r.style.display = rows.shown ? '' : 'none'; });
          if (!rows.shown) { rows.details.forEach(function(r) { r.style.display = 'none'; }); }
        });
      })(groupRows);
    }
    var userRow = node('tr', {'class': 'tr_user'}, [
      node('td', {}, [document.createTextNode('\u25A0 '), node('b', {}, user.name), document.createTextNode(' (' + user.id + ')')]),
      node('td', {}, '\u21ba'), node('td', {}, '\u2211'), node('td', {}, '\u2714'), node('td', {}, texts.date)]);
    table.appendChild(userRow);
    groupRows.heads.push(userRow);
    var packageRows = [];
    var sum = {open: 0, points: 0, ok: 0};
    for (var z = 0; z < folNames.length; z++) {
      var f = figures(jobsOf(user, z));
      sum.open += f.open; sum.points += f.points; sum.ok += f.ok;
      var link = node('a', {href: reportAddress(z), target: '_blank'}, [document.createTextNode(f.last + ' '), node('b', {}, '\u279a')]);
      var row = node('tr', {'class': 'info_user', 'data-package': z}, [
        node('td', {}, [node('b', {}, (z + 1) + '.- '), document.createTextNode(actNames[z])]),
        node('td', {}, String(f.open)), node('td', {}, String(f.points)),
        node('td', {}, f.ok + ' / ' + numActFol[z] + ' '), node('td', {}, [link])]);
      row.style.display = 'none';
      table.appendChild(row);
      packageRows.push(row);
      groupRows.details.push(row);
    }
    var totalRow = node('tr', {'class': 'info_userT'}, [node('td', {'class': 'tot'}, texts.total + ':'),
      node('td', {}, String(sum.open)), node('td', {}, String(sum.points)), node('td', {}, sum.ok + '/' + tAct), node('td', {})]);
    table.appendChild(totalRow);
    groupRows.heads.push(totalRow);
    userRow.addEventListener('click', function() {
      packageRows.forEach(function(r) { r.style.display = r.style.display == 'none' ? '' : 'none'; });
    });
  });
  $('#infoTable').empty().append(table);
}
// Behind the login: each package's store answers for the pupils the user may see.
function fromStores() {
  var replies = [];
  var left = folNames.length;
  var done = function() {
    var first = replies.filter(function(r) { return r; })[0] || {users: []};
    var users = (first.users || []).map(function(id, n) {
      return {id: text(id), name: text((first.user_n || [])[n]),
              group: text((first.user_c || [])[n]) + ' ' + text((first.user_g || [])[n])};
    });
    showSummary(users, function(user, z) {
      return ((replies[z] || {}).jobs || []).filter(function(j) { return text(j.name) === user.id; }).map(function(j) {
        return {run: text(j.jobid), activity: j.attin, points: j.attpo, state: j.attes, date: text(j.jobdate)};
      });
    });
  };
  if (left === 0) {
    // No package to ask: the page names the pupils, who have only their total row.
    var pupils = [];
    try { pupils = JSON.parse($('#infoTable').attr('data-pupils') || '[]'); } catch (e) { pupils = []; }
    showSummary(pupils.map(function(p) { return {id: text(p[0]), name: text(p[1]), group: text(p[2]) + ' ' + text(p[3])}; }),
                function() { return []; });
    return;
  }
  folNames.forEach(function(folder, z) {
    $.ajax({type: 'POST', url: '../' + folder + '/php/plexonXML.php', dataType: 'json', data: {action: 'getInfo'},
      success: function(reply) { replies[z] = reply; },
      complete: function() { if (--left === 0) { done(); } }});
  });
}
// In the Moodle mode: the module's records of the site ("EW"), one package by its key.
function fromMoodle() {
  var path = window.location.pathname; var baseUrl = '';
  if (path.indexOf('/course') >= 0) { baseUrl = path.substring(0, path.indexOf('/course')); }
  else if (path.indexOf('/pluginfile') >= 0) { baseUrl = path.substring(0, path.indexOf('/pluginfile')); }
  $.ajax({type: 'POST', url: baseUrl + '/mod/plexon/plexon_lib.php', dataType: 'json',
    data: {action: 'get_info', type: 'EW', plexon_id: plexonId},
    success: function(reply) {
      var users = values(reply.users).map(function(u) {
        return {id: text(u.id), name: text(u.lastname) + ', ' + text(u.firstname), group: text(u.groups),
                last: text(u.lastname), first: text(u.firstname)};
      });
      users.sort(function(a, b) {
        return a.group < b.group ? -1 : a.group > b.group ? 1 : a.last < b.last ? -1 : a.last > b.last ? 1 :
          a.first < b.first ? -1 : a.first > b.first ? 1 : 0;
      });
      var jobs = values(reply.plexon_jobs);
      showSummary(users, function(user, z) {
        var own = jobs.filter(function(j) { return text(j.userid) === user.id && text(j.paq_name) === paqNames[z]; });
        // The newest run last, so that its stamp is the one shown.
        var stamp = function(j) {
          var m = /^(\d+)\/(\d+)\/(\d+) (\d+):(\d+)$/.exec(text(j.datajob));
          return m ? Date.UTC(+m[3], m[2] - 1, +m[1], +m[4], +m[5]) : 0;
        };
        own.sort(function(a, b) { return stamp(a) - stamp(b); });
        return own.map(function(j) { return {run: text(j.datajob), activity: j.activity, points: j.points, state: j.state, date: text(j.datajob)}; });
      });
    }});
}
$(document).ready(function() {
  $('#data').text(dameData());
  if (source == 'moodle') { fromMoodle(); } else { fromStores(); }
});
