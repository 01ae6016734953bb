<?php
{{COMMENT_LINES}}
// Server script of the recorder: the list of the page's recordings in its shared file, a private
// list's recordings sent to their readers, the edits of their titles and comments, the teacher's
// reordering, answers and deletions. The owner, the rights and the dates come from the session
// and this script, never from request fields; every change is a POST of this site's pages, made
// under the data folder's lock.
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
$slogin_noauthpage = 0;
$slogin_pagetitle = "";
include_once __DIR__ . '/cfg.php';
include_once __DIR__ . '/cfgUsu.php';
include_once __DIR__ . '/para.php';
include_once __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';
require_once __DIR__ . '/plexonRecorder.php';
require_once __DIR__ . '/plexonWall.php';
date_default_timezone_set({{TIME_ZONE}});

$me = plx_wall_me();
$teacher = plx_rec_teacher($me);
$post = ($_SERVER['REQUEST_METHOD'] ?? '') === 'POST';
$action = $post ? plx_post('action') : '';
if ($action === '' && !$post && plx_get('action') === 'login') {
    plx_json(plx_wall_login_answer());
    exit;
}
// A private list's recording or answer, asked for by the address its entry names.
if (!$post && isset($_GET['file'])) {
    plx_rec_send(plx_get('file'), $me);
    exit;
}
if (!$post) exit;
if ($action === '' && plx_rec_oversized()) {
    plx_rec_refuse('size');
    exit;
}
// The teacher's answer comes without an action: its file and the recording it answers.
if ($action === '' && (isset($_FILES['file']) || plx_post('fname') !== '')) $action = 'answer';
if ($action === '') exit;
if ($action !== 'getJob' && $action !== 'canSave') plx_require_same_origin();

switch ($action) {
case 'getJob':
    plx_json(['jobs' => plx_rec_jobs($me)]);
    break;

case 'canSave':
    $lock = plx_lock(plx_rec_folder(), false);
    $room = plx_rec_room($me);
    plx_unlock($lock);
    plx_json(['status' => $room === 'Ok' ? 'Ok' : 'No', 'reason' => $room]);
    break;

case 'updateItem':
    $word = plx_rec_text(plx_post('new_word'), PLX_REC_TITLE_CHARS);
    $coment = plx_rec_text(plx_post('new_coment'), PLX_REC_COMMENT_CHARS);
    if ($word === null || $coment === null) {
        plx_rec_refuse('length');
        break;
    }
    $lock = plx_lock(plx_rec_folder(), true);
    $doc = plx_rec_load();
    $changed = 0;
    if ($doc !== null) {
        foreach (plx_rec_entries($doc) as $entry) {
            $values = plx_rec_values($entry);
            if ($values['name'] !== trim(plx_post('name')) || $values['word'] !== trim(plx_post('word'))
                || $values['coment'] !== trim(plx_post('coment')) || !plx_rec_may_change($values, $me)) continue;
            $values['datetime'] = date('d-m-Y H:i:s');
            $values['word'] = $word;
            $values['coment'] = $coment;
            plx_rec_replace($doc, $entry, $values);
            $changed++;
        }
        if ($changed > 0 && !plx_save_xml($doc, plx_rec_path())) {
            plx_refuse_if_full();
            $changed = 0;
        }
    }
    plx_unlock($lock);
    plx_json(['status' => $changed]);
    break;

case 'updateAllJob':
    // The teacher's table orders the recordings and edits their titles and comments; everything
    // else stays as stored, and a recording the table does not name (uploaded after it opened)
    // stays at the end.
    if (!$teacher) {
        plx_rec_refuse('rights');
        break;
    }
    $rows = isset($_POST['jobs']) && is_array($_POST['jobs']) ? array_values($_POST['jobs']) : [];
    $lock = plx_lock(plx_rec_folder(), true);
    $doc = plx_rec_load();
    $written = 0;
    if ($doc !== null) {
        $stored = [];
        foreach (plx_rec_entries($doc) as $entry) $stored[] = plx_rec_values($entry);
        $order = [];
        $refused = false;
        foreach ($rows as $row) {
            if (!is_array($row) || !isset($row[0]) || !is_string($row[0])) continue;
            foreach ($stored as $k => $values) {
                if ($values['name'] !== $row[0] || isset($order[$k])) continue;
                $edits = [];
                foreach ([3 => 'word', 5 => 'coment', 7 => 'tea_coment'] as $column => $field) {
                    $sent = isset($row[$column]) && is_string($row[$column]) ? $row[$column] : $values[$field];
                    $text = plx_rec_text($sent, $field === 'word' ? PLX_REC_TITLE_CHARS : PLX_REC_COMMENT_CHARS);
                    if ($text === null) $refused = true;
                    $edits[$field] = $text;
                }
                $order[$k] = $edits;
                break;
            }
        }
        if (!$refused) {
            $fresh = new DOMDocument('1.0', 'UTF-8');
            $fresh->formatOutput = true;
            $fresh->appendChild($fresh->createElement('files'));
            $place = 0;
            foreach ($order as $k => $edits) {
                $values = array_merge($stored[$k], $edits, ['ord' => (string) $place++]);
                $fresh->documentElement->appendChild(plx_rec_element($fresh, $values));
            }
            foreach ($stored as $k => $values)
                if (!isset($order[$k])) {
                    $values['ord'] = (string) $place++;
                    $fresh->documentElement->appendChild(plx_rec_element($fresh, $values));
                }
            if (plx_save_xml($fresh, plx_rec_path())) $written = $place;
            else plx_refuse_if_full();
        }
    }
    plx_unlock($lock);
    if (isset($refused) && $refused) plx_rec_refuse('length');
    else plx_json(['status' => $written]);
    break;

case 'deleteItem':
    $lock = plx_lock(plx_rec_folder(), true);
    $doc = plx_rec_load();
    $left = 0;
    if ($doc !== null) {
        $gone = [];
        foreach (plx_rec_entries($doc) as $entry) {
            $values = plx_rec_values($entry);
            if ($values['name'] !== trim(plx_post('name')) || $values['word'] !== trim(plx_post('word'))
                || !plx_rec_may_change($values, $me)) continue;
            $doc->documentElement->removeChild($entry);
            $gone[] = $values;
        }
        if ($gone && !plx_save_xml($doc, plx_rec_path())) plx_refuse_if_full();
        elseif ($gone)
            foreach ($gone as $values) {
                plx_rec_delete_media($values['name']);
                plx_rec_delete_media($values['tea_name']);
            }
        $left = count(plx_rec_entries($doc));
    }
    plx_unlock($lock);
    plx_json(['status' => $left]);
    break;

case 'answer':
    $type = plx_rec_kind(plx_post('type'));
    if (!$teacher || $type === '') {
        plx_rec_refuse($teacher ? 'type' : 'rights');
        break;
    }
    $lock = plx_lock(plx_rec_folder(), true);
    $doc = plx_rec_load();
    $name = plx_rec_store_upload('c_' . $me);
    if (is_array($name)) {
        plx_unlock($lock);
        plx_rec_refuse($name['error']);
        break;
    }
    $answered = 0;
    if ($doc !== null) {
        foreach (plx_rec_entries($doc) as $entry) {
            $values = plx_rec_values($entry);
            if ($values['name'] !== trim(plx_post('fname')) || $values['usr'] !== trim(plx_post('fusu'))) continue;
            $values['tea_name'] = plx_rec_stored($name);
            $values['tea_type'] = $type;
            plx_rec_replace($doc, $entry, $values);
            $answered++;
        }
        if ($answered > 0 && !plx_save_xml($doc, plx_rec_path())) {
            plx_refuse_if_full();
            $answered = 0;
        }
    }
    plx_unlock($lock);
    plx_json(['status' => 'Ok', 'answered' => $answered]);
    break;

case 'delmediateacher':
    if (!$teacher) {
        plx_rec_refuse('rights');
        break;
    }
    $tname = plx_post('tname');
    $lock = plx_lock(plx_rec_folder(), true);
    $doc = plx_rec_load();
    $found = false;
    if ($doc !== null && $tname !== '') {
        foreach (plx_rec_entries($doc) as $entry) {
            $values = plx_rec_values($entry);
            if ($values['tea_name'] !== $tname) continue;
            $values['tea_name'] = '';
            plx_rec_replace($doc, $entry, $values);
            $found = true;
        }
        if ($found && plx_save_xml($doc, plx_rec_path())) plx_rec_delete_media($tname);
        elseif ($found) plx_refuse_if_full();
    }
    plx_unlock($lock);
    plx_json(['status' => '_']);
    break;

case 'logout':
    $_SESSION['Username'] = null;
    fslogin_end_session();
    plx_json(['status' => 'logout']);
    break;
}
?>
