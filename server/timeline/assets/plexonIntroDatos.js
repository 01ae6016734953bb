{{COMMENT_LINES}}
// Script of the timeline's entry page: the tool bar's hover and press states, and the save and
// delete dialogs.
var plxToken = '';

function showDialog() {
    $('#gravar').dialog('open');
    return false;
}

// Sends the entry form: stored, the timeline opens where the save leads (on her event); refused,
// the server's words show above the tool bar and the form keeps what was typed. An answer that is
// no such text (a login page, a lost connection) is left to the browser, as the form would be
// sent without this script.
function sendEntry(form) {
    fetch(form.action, { method: 'POST', body: new FormData(form), credentials: 'same-origin' })
        .then(function (answer) {
            if (answer.redirected) {
                window.location.href = answer.url;
                return;
            }
            if (!/^text\/plain/.test(answer.headers.get('Content-Type') || '')) {
                form.submit();
                return;
            }
            return answer.text().then(function (text) {
                $('#plxRefused').text(text).prop('hidden', false);
            });
        }, function () { form.submit(); });
}

function showDialogBorrar() {
    var list = document.forms.entraDatos.speedA;
    if (list && list.value !== '0') $('#borrar').dialog('open');
    return false;
}

$(function () {
    plxToken = $('input[name="slogin_token"]').val() || '';
    $('.fg-button:not(.ui-state-disabled)')
        .hover(function () { $(this).addClass('ui-state-hover'); },
               function () { $(this).removeClass('ui-state-hover'); })
        .mousedown(function () {
            $(this).parents('.fg-buttonset-single:first').find('.fg-button.ui-state-active').removeClass('ui-state-active');
            if ($(this).is('.ui-state-active.fg-button-toggleable, .fg-buttonset-multi .ui-state-active')) {
                $(this).removeClass('ui-state-active');
            } else {
                $(this).addClass('ui-state-active');
            }
        })
        .mouseup(function () {
            if (!$(this).is('.fg-button-toggleable, .fg-buttonset-single .fg-button,  .fg-buttonset-multi .fg-button')) {
                $(this).removeClass('ui-state-active');
            }
        });
{{HIDE_TIME}}
    var form = document.forms.entraDatos;
    $('#gravar').dialog({
        autoOpen: false, modal: true, width: 300, height: 200,
        buttons: [
            { text: {{SiText}}, click: function () {
                if ($.trim(form.titulo.value) === '') {
                    alert({{textAlert}});
                    $(this).dialog('close');
                    form.titulo.focus();
                } else if ($.trim(form.anoI.value) === '') {
                    alert({{Edit1}});
                    $(this).dialog('close');
                    form.anoI.focus();
                } else if (isNaN(parseInt(form.anoI.value, 10))) {
                    alert({{NUMBER_TEXT}});
                    $(this).dialog('close');
                    form.anoI.focus();
                } else {
                    $(this).dialog('close');
                    sendEntry(form);
                }
            } },
            { text: {{NonText}}, click: function () { $(this).dialog('close'); } }
        ]
    });
    $('#borrar').dialog({
        autoOpen: false, modal: true, width: 300, height: 200,
        buttons: [
            { text: {{SiText}}, click: function () {
                if ($.trim(form.titulo.value) === '') {
                    alert({{TITLE_TEXT}});
                    $(this).dialog('close');
                    form.titulo.focus();
                    return;
                }
                $.ajax({ type: 'POST', url: 'plexonAjaxJson.php', dataType: 'json', async: false,
                         headers: { 'X-Plexon-Token': plxToken },
                         data: { action: 'dele', indi: form.speedA.value },
                         // A deletion the disk has no room to write is said; the event stays.
                         error: function (x) { if (x.status === 507) alert({{DISK_FULL}}); } });
                $(this).dialog('close');
                window.open('../index.php', '_blank');
            } },
            { text: {{NonText}}, click: function () { $(this).dialog('close'); } }
        ]
    });
    if (!form.speedA || form.speedA.value === '0') $('#b_borra').hide();
});
