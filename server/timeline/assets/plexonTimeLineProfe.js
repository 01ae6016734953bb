{{COMMENT_LINES}}
// Script of the teacher's table of the timeline: the pupils' events in a grid, deleted through
// the server script. Cells show their values as text.
var mydata = [];
var plxToken = $('meta[name="plexon-token"]').attr('content') || '';
$.ajaxSetup({ headers: { 'X-Plexon-Token': plxToken } });

function delJob(userJob, wordJob) {
    // A deletion the disk has no room to write is said; the event stays.
    $.ajax({ type: 'POST', url: 'plexonAjaxJson.php', dataType: 'json', async: false,
             data: { action: 'deleteItem', item: wordJob, author: userJob },
             error: function (x) { if (x.status === 507) alert({{DISK_FULL}}); } });
    window.close();
}

function getDataUser(user) {
    var reply = [];
    $.ajax({ type: 'POST', url: 'plexonAjaxJson.php', dataType: 'json', async: false,
             data: { action: 'getDataUser', author: user },
             success: function (data) { reply = data || []; },
             error: function () { reply = []; } });
    return reply;
}

$(function () {
    $.ajax({ type: 'POST', url: 'plexonAjaxJson.php', dataType: 'json', data: { action: 'all' },
             success: function (all) {
        for (var i = 0; i < all.length; i++) {
            var user = getDataUser(all[i].author);
            if (user.type === 'profe' || user.type === 'admin') continue;
            mydata.push({ id: i + 1, nome: user.userName || '', usuario: all[i].author,
                          curso: user.course || '', grupo: user.group || '', palabra: all[i].word,
                          texto: all[i].describe, idP: all[i].idP });
        }
        $('#list47').jqGrid({
            datatype: 'local', data: mydata, height: 250, rowNum: 20, rowList: [10, 20, 30],
            pager: '#plist47', sortname: 'nome', viewrecords: true, loadonce: true,
            caption: {{textoProfe}}, editurl: '', autoencode: true,
            colNames: [{{Numero}}, {{PanelAlumnos}}, {{NomeUsu}}, {{Cursos}}, {{Grupos}}, {{PanelPuntos}}, {{Texto}}, 'id'],
            colModel: [
                { name: 'id', index: 'id', width: 30, sorttype: 'int' },
                { name: 'nome', index: 'nome', width: 200 },
                { name: 'usuario', index: 'usuario', width: 100 },
                { name: 'curso', index: 'curso', width: 50 },
                { name: 'grupo', index: 'grupo', width: 50 },
                { name: 'palabra', index: 'palabra', width: 100 },
                { name: 'texto', index: 'texto', width: 300, sortable: false },
                { name: 'idP', index: 'idP', width: 20, sortable: false }
            ],
            onSelectRow: function () { $('#list47').jqGrid('setGridParam', { editurl: 'plexonAjaxJson.php' }); }
        });
        $('#list47').jqGrid('navGrid', '#plist47', { add: false, edit: false, del: true, refresh: true, search: true }, {}, {},
            { width: 530, mtype: 'POST', reloadAfterSubmit: false,
              onclickSubmit: function () {
                  var row = $('#list47').jqGrid('getRowData', $('#list47').jqGrid('getGridParam', 'selrow'));
                  delJob($.trim(row.usuario), parseInt(row.idP, 10) + 1);
                  return {};
              } });
    } });
});
