<?php
// Created by Plexon https://{{HOST}}
//PlexonFormularios-plexonXML
// The form site's data store: one XML document of answers per user in the answers folder.
// Every request is a POST answered with JSON; the acting user and the rights come from the
// users site's session, never from request fields.
require_once __DIR__ . '/plexonGuard.php';
plx_start_session();
// A visitor is asked for no login here (she gets an error below), yet loads the login library:
// it tells the session's user, wherever the site lies (a class desktop's library too), and the
// stores forget the users the teacher removed before anything is read.
$slogin_noauthpage = 1;
$slogin_pagetitle = "";
include_once __DIR__ . '/para.php';
include_once __DIR__ . '/cfg.php';
$folderN = __DIR__ . '/../' . folderWork;
$slogin_Username = '';
include __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';

// The data controls of the design, in design order: answer element name and kind.
$plx_fields = [
{{FIELDS}}];
// The order of the public index: 0 by user name, 1 by date, 2 by the input below.
define('PLX_ORDER', {{ORDER}});
define('PLX_SORT_FIELD', '{{SORT_FIELD}}');
define('PLX_PRIVATE', {{PRIVATE}});
define('PLX_TEXT_CHARS', {{TEXT_CHARS}});
define('PLX_HTML_BYTES', {{HTML_BYTES}});
define('PLX_DOCUMENT_BYTES', {{DOCUMENT_BYTES}});

// What CKEditor's toolbar and an editable block can produce, and nothing that runs.
$plx_answer_rules = [
    'tags' => [
        'p' => ['style' => 'style'], 'br' => [], 'span' => ['style' => 'style'],
        'div' => ['style' => 'style'], 'b' => [], 'strong' => [], 'i' => [], 'em' => [], 'u' => [],
        's' => [], 'strike' => [], 'sup' => [], 'sub' => [], 'small' => [], 'big' => [],
        'font' => ['color' => 'text', 'face' => 'text', 'size' => 'number'],
        'ul' => ['style' => 'style'], 'ol' => ['style' => 'style'], 'li' => ['style' => 'style'],
        'table' => ['style' => 'style', 'border' => 'number', 'cellpadding' => 'number',
                    'cellspacing' => 'number'],
        'caption' => [], 'thead' => [], 'tbody' => [], 'tr' => [],
        'td' => ['style' => 'style', 'colspan' => 'number', 'rowspan' => 'number'],
        'th' => ['style' => 'style', 'colspan' => 'number', 'rowspan' => 'number'],
        'hr' => [], 'h1' => ['style' => 'style'], 'h2' => ['style' => 'style'],
        'h3' => ['style' => 'style'], 'h4' => ['style' => 'style'], 'h5' => ['style' => 'style'],
        'h6' => ['style' => 'style'], 'blockquote' => ['style' => 'style'],
        'pre' => ['style' => 'style'], 'code' => [], 'address' => [],
        'a' => ['href' => 'url', 'target' => 'target', 'title' => 'text'],
        'img' => ['src' => 'picture', 'alt' => 'text', 'title' => 'text', 'style' => 'style',
                  'width' => 'number', 'height' => 'number'],
    ],
    'drop' => ['script', 'style', 'object', 'embed', 'applet', 'form', 'input', 'button', 'select',
               'textarea', 'template', 'noscript', 'title', 'head', 'meta', 'link', 'base', 'svg',
               'math', 'frame', 'frameset', 'iframe'],
    'styles' => ['color', 'background-color', 'font-family', 'font-size', 'font-weight', 'font-style',
                 'text-align', 'text-decoration', 'width', 'height', 'float', 'line-height',
                 'margin-left', 'border', 'border-width', 'border-style', 'border-color'],
    'schemes' => ['http', 'https', 'mailto', 'data-image'],
    'relative' => true,
    'frames' => [],
    'classes' => [],
];

function plx_answer_html($html)
{
    global $plx_answer_rules;
    return plx_filter_html($html, $plx_answer_rules);
}

// The logged-in user's role as the users site stores it: 'admin', 'profe' or 'alu'.
function plx_role()
{
    global $slogin_Username;
    if ($slogin_Username === '' || !function_exists('dameValor')) return '';
    $role = dameValor($slogin_Username, 'ROL');
    return is_string($role) ? trim($role) : '';
}

function plx_reviewer()
{
    $role = plx_role();
    return $role === 'admin' || $role === 'profe';
}

function plx_error()
{
    plx_json(['status' => 'Error']);
    exit;
}

// A document's root is named after its user when the name is an XML name, else "user"; readers
// never read it.
function plx_root_name($user)
{
    return preg_match('/^[A-Za-z_][A-Za-z0-9_.\-]*$/', $user) === 1
        && stripos($user, 'xml') !== 0 ? $user : 'user';
}

// The answer document of a login name, or null for a name that is not one.
function plx_answer_file($user)
{
    global $folderN;
    if (!plx_file_login($user)) return null;
    return rtrim($folderN, '/') . '/' . $user . '.xml';
}

function plx_first_child(DOMElement $parent, $name)
{
    foreach ($parent->childNodes as $child)
        if ($child instanceof DOMElement && $child->tagName === $name) return $child;
    return null;
}

// The posted value of a field, checked; null when it passes its limit.
function plx_posted_value($name, $kind)
{
    $value = plx_post($name);
    if ($kind === 'html2' || $kind === 'html3') {
        if (strlen($value) > PLX_HTML_BYTES) return null;
        $value = plx_clean_text($value, true);
        if ($kind === 'html3') $value = stripslashes($value);
        return plx_answer_html($value);
    }
    $value = plx_clean_text($value, $kind === 'p1');
    if (plx_length($value) > PLX_TEXT_CHARS) return null;
    if ($kind === 'check') return $value === 'true' ? 'true' : 'false';
    if ($kind === 'radio')
        return preg_match('/^' . preg_quote($name, '/') . '_[0-9]{1,3}$/', $value) === 1 ? $value : '';
    return $value;
}

// The values of a user's document, in design order; null when there is none.
function plx_read_answers($user)
{
    global $plx_fields, $folderN;
    $file = plx_answer_file($user);
    if ($file === null) return null;
    $lock = plx_lock($folderN, false);
    $doc = plx_load_xml($file);
    plx_unlock($lock);
    if ($doc === null) return null;
    $form = plx_first_child($doc->documentElement, 'form');
    $answer = [];
    foreach ($plx_fields as $field) {
        [$name, $kind] = $field;
        $element = $form === null ? null : plx_first_child($form, $name);
        $value = $element === null ? '' : $element->textContent;
        if ($kind === 'html2' || $kind === 'html3') $value = plx_answer_html($value);
        $answer[$name] = $value;
    }
    return $answer;
}

// 'ok', 'size' when a field or the document passes its limit, or 'fail'.
function plx_write_answers($user)
{
    global $plx_fields, $folderN;
    $file = plx_answer_file($user);
    if ($file === null) return 'fail';
    $doc = new DOMDocument('1.0', 'UTF-8');
    $doc->formatOutput = true;
    $root = $doc->appendChild($doc->createElement(plx_root_name($user)));
    $form = $root->appendChild($doc->createElement('form'));
    plx_add_child($doc, $form, 'idNum', '1');
    foreach ($plx_fields as $field) {
        [$name, $kind] = $field;
        $value = plx_posted_value($name, $kind);
        if ($value === null) return 'size';
        plx_add_child($doc, $form, $name, $value, $kind === 'html2' || $kind === 'html3');
    }
    if (strlen($doc->saveXML()) > PLX_DOCUMENT_BYTES) return 'size';
    $lock = plx_lock($folderN, true);
    $ok = plx_save_xml($doc, $file);
    plx_unlock($lock);
    return $ok ? 'ok' : 'fail';
}

function plx_delete_answers($user)
{
    global $folderN;
    $file = plx_answer_file($user);
    if ($file === null) return false;
    $lock = plx_lock($folderN, true);
    $ok = plx_remove_file($file, $folderN);
    plx_unlock($lock);
    return $ok;
}

// The answer documents' file names ("<login>.xml"), in ascending byte order.
function plx_answer_files()
{
    global $folderN;
    $names = [];
    foreach (@scandir($folderN) ?: [] as $entry)
        if (preg_match('/^[A-Za-z0-9_@\-][A-Za-z0-9_.@\-]{0,31}\.xml$/', $entry) === 1 && is_file($folderN . $entry))
            $names[] = $entry;
    sort($names, SORT_STRING);
    return $names;
}

// Users the teacher removed since: their answers go before anything is served.
function plx_forget_answers(array $logins)
{
    global $folderN;
    $lock = plx_lock($folderN, true);
    foreach ($logins as $login) {
        $file = plx_answer_file($login);
        if ($file !== null) plx_remove_file($file, $folderN);
    }
    plx_unlock($lock);
    return true;
}
// Users whose login the teacher corrected ($map: from => to): their answers take the name of the
// new login (the document's root keeps the name it was written with: no reader reads it).
function plx_move_answers(array $map)
{
    global $folderN;
    $lock = plx_lock($folderN, true);
    $move = plx_move_begin($folderN, $map);
    $ok = $move === null || ($move !== false
        && plx_move_renames($move, 'answers', $folderN, function () use ($folderN, $map) {
            return plx_moved_files($folderN, $map, function ($login) { return $login . '.xml'; });
        })
        && plx_move_done($move));
    plx_unlock($lock);
    return $ok;
}
if (function_exists('slogin_forget_since')) slogin_forget_since($folderN, 'plx_forget_answers', 'plx_move_answers');

function plx_status($ok)
{
    plx_json(['status' => $ok ? 'Ok' : 'Error']);
}

$action = plx_post('action');
$writes = ['new', 'delete', 'deleteJob'];
if (in_array($action, $writes, true)) plx_require_same_origin();
// Pupils' answers reach logged-in users of the site alone: every user for a public form, the
// reviewers for a private one (below); a visitor gets nothing.
if ($slogin_Username === '') plx_error();

if ($action === 'new') {
    if (plx_post('type') === '0') {
        $target = $slogin_Username;
    } else {
        if (!plx_reviewer()) plx_error();
        $target = plx_post('nameUser');
        if (!plx_user_exists($target)) plx_error();
    }
    $result = plx_write_answers($target);
    if ($result === 'fail') plx_refuse_if_full();
    if ($result === 'size') plx_json(['status' => 'Error', 'reason' => 'size']);
    else plx_status($result === 'ok');
    exit;
}

if ($action === 'getUser' || $action === 'getUserData') {
    if ($action === 'getUserData' && !plx_reviewer()) plx_error();
    $user = $action === 'getUser' ? $slogin_Username : plx_post('nameUser');
    if (!plx_file_login($user)) plx_error();
    $values = plx_read_answers($user);
    $answer = ['tiUser' => $values === null ? '0' : '1'];
    if ($values !== null) $answer = $answer + $values;
    $answer['userType'] = plx_role();
    plx_json($answer);
    exit;
}

if ($action === 'delete') {
    plx_status(plx_delete_answers($slogin_Username));
    exit;
}

if ($action === 'deleteJob') {
    if (!plx_reviewer()) plx_error();
    plx_status(plx_delete_answers(plx_post('nameUser')));
    exit;
}

if ($action === 'indexUsers') {
    if (!plx_reviewer()) plx_error();
    $answer = [];
    foreach (plx_answer_files() as $position => $file) {
        $name = function_exists('dameValor') ? dameValor(substr($file, 0, -4), 'NOM') : '';
        $answer[(string) $position] = [$file, is_string($name) ? $name : ''];
    }
    plx_json(count($answer) ? $answer : null);
    exit;
}

if ($action === 'read') {
    if (PLX_PRIVATE && !plx_reviewer()) plx_error();
    $values = plx_read_answers(plx_post('indexKey'));
    if ($values === null) plx_error();
    plx_json(count($values) ? $values : []);
    exit;
}

if ($action === 'indexList') {
    if (PLX_PRIVATE && !plx_reviewer()) plx_error();
    $files = plx_answer_files();
    if (!count($files)) {
        plx_json(null);
        exit;
    }
    if (PLX_ORDER === 0) {
        plx_json($files);
    } elseif (PLX_ORDER === 1) {
        $times = [];
        foreach ($files as $file) $times[] = (int) @filemtime($folderN . $file);
        $names = $files;
        array_multisort($times, SORT_DESC, $names, SORT_ASC, $files);
        plx_json($files);
    } else {
        $values = [];
        foreach ($files as $file) {
            $answers = PLX_SORT_FIELD === '' ? null : plx_read_answers(substr($file, 0, -4));
            $values[] = $answers !== null && isset($answers[PLX_SORT_FIELD]) ? $answers[PLX_SORT_FIELD] : '';
        }
        $names = $files;
        array_multisort($values, SORT_ASC, $names, SORT_ASC, $files);
        $answer = [];
        foreach ($files as $position => $file) $answer[(string) $position] = [$file, $values[$position]];
        plx_json($answer);
    }
    exit;
}
plx_text('');
?>
