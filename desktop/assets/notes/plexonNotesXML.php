<?php
//{{CREDIT}}
// The notes back end of the desktop: every user keeps notes for a span of days; teachers also
// write notes for their classes (kind 1) and for chosen users (kind 2). A request is a POST of the
// desktop's session; one that changes a note also carries the page's token (or comes from a page
// of this server). A refused request gets an empty answer and changes nothing; a change that was
// made answers {"ok":true}.
require_once __DIR__ . '/plexonDesktop.php';
date_default_timezone_set({{TIME_ZONE}});

if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') exit;
$action = plx_post('action');
if (in_array($action, ['saveNote', 'deleteNote', 'editNote'], true) && !plx_same_origin()) exit;
$me = desk_user();
if ($me === null) exit;
$db = desk_db();
// The desktop asks for the day's notes before anyone may have opened the notes page.
try {
    desk_make_notes_tables($db);
} catch (Exception $e) {
    exit;
}
$myUser = $me['username'];
// Teachers and the coordinator are treated alike here.
$isTeacher = desk_type($me) !== 'alu';

define('NOTE_MAX_TITLE', 1000);
define('NOTE_MAX_COMMENT', 20000);
define('NOTE_MAX_DATE', 20);
function notes_full()
{
    plx_json(['ok' => false, 'refused' => 'full']);
}

// What a note's title and comment may hold: formatting only.
function notes_rules()
{
    $plain = ['style' => 'style'];
    return [
        'tags' => ['b' => $plain, 'strong' => $plain, 'i' => $plain, 'em' => $plain, 'u' => $plain, 's' => $plain,
                   'strike' => $plain, 'sub' => $plain, 'sup' => $plain, 'br' => [], 'p' => $plain, 'div' => $plain,
                   'span' => $plain, 'ul' => $plain, 'ol' => $plain,
                   'li' => $plain, 'h1' => $plain, 'h2' => $plain, 'h3' => $plain, 'h4' => $plain,
                   'blockquote' => $plain, 'a' => ['href' => 'url', 'target' => 'target']],
        'drop' => ['script', 'style', 'iframe', 'object', 'embed', 'form', 'input', 'button', 'select', 'textarea',
                   'template', 'noscript', 'title', 'head', 'meta', 'link', 'base', 'math', 'svg'],
        'styles' => ['color', 'background-color', 'font-weight', 'font-style', 'text-decoration', 'text-align'],
        'schemes' => ['http', 'https'],
        'relative' => false,
        'frames' => [],
        'classes' => [],
    ];
}

function notes_clean($html)
{
    return plx_filter_html(plx_clean_text((string) $html, true), notes_rules());
}

function notes_colour($colour)
{
    return preg_match('/^#[0-9a-fA-F]{6}$/', $colour) === 1;
}

// A recipient list as the calendar builds it (" name," for each name): the names that can be
// logins, each once.
function notes_recipients($list)
{
    $names = [];
    if ($list === '') return $names;
    foreach (explode(',', substr($list, 0, -1)) as $name) {
        $name = trim($name);
        if ($name !== '' && desk_valid_login($name) && !in_array($name, $names, true)) $names[] = $name;
    }
    return $names;
}

function notes_set_recipients($id, $names)
{
    foreach ($names as $name) desk_write('INSERT INTO jobnotes (idnote, user) VALUES (?, ?)', [$id, desk_key($name)]);
}

// Every note the session user may see on some day, in ascending id order.
function notes_visible($me)
{
    $db = desk_db();
    $find = $db->prepare("SELECT * FROM notes WHERE type IN ('1', '2') OR user = ? ORDER BY id");
    $find->execute([$me['username']]);
    $classOf = $db->prepare('SELECT COUNT(*) FROM teachers WHERE teacher = ? AND cur = ? AND gru = ?');
    $sentTo = $db->prepare('SELECT COUNT(*) FROM jobnotes WHERE idnote = ? AND user = ?');
    $notes = [];
    foreach ($find->fetchAll(PDO::FETCH_ASSOC) as $note) {
        $type = (string) $note['type'];
        if (!in_array($type, ['0', '1', '2'], true)) continue;
        if ($note['user'] === $me['username']) {
            $notes[] = $note;
        } elseif ($type === '1') {
            $classOf->execute([$note['user'], $me['cur'], $me['gru']]);
            if ((int) $classOf->fetchColumn() > 0) $notes[] = $note;
        } elseif ($type === '2') {
            $sentTo->execute([$note['id'], $me['username']]);
            if ((int) $sentTo->fetchColumn() > 0) $notes[] = $note;
        }
    }
    return $notes;
}

// The note of the posted id when the session user may change it: a teacher any note he sees, anyone
// else his own personal notes.
function notes_changeable($me, $isTeacher, $id)
{
    if (preg_match('/^\d{1,18}$/', $id) !== 1) return null;
    foreach (notes_visible($me) as $note) {
        if ((string) $note['id'] !== $id) continue;
        if ($isTeacher || ($note['user'] === $me['username'] && (string) $note['type'] === '0')) return $note;
    }
    return null;
}

// The fields of a note as posted; null when one cannot be stored.
function notes_posted($isTeacher, $recipientsField)
{
    $text = plx_post('text');
    $coment = plx_post('coment');
    $colour = plx_post('color');
    $end = plx_post('end');
    $type = plx_post('type');
    if (!desk_fits($text, NOTE_MAX_TITLE) || !desk_fits($coment, NOTE_MAX_COMMENT) || !notes_colour($colour)
        || !desk_fits($end, NOTE_MAX_DATE) || !in_array($type, ['0', '1', '2'], true)) return null;
    $recipients = notes_recipients(plx_post($recipientsField));
    // Only teachers write for a class or for chosen users.
    if (!$isTeacher) {
        $type = '0';
        $recipients = [];
    }
    return ['text' => notes_clean($text), 'coment' => notes_clean($coment), 'color' => $colour, 'end' => $end,
            'type' => $type, 'to' => $recipients];
}

switch ($action) {
case 'saveNote':
    $note = notes_posted($isTeacher, 'to');
    $start = plx_post('start');
    if ($note === null || !desk_fits($start, NOTE_MAX_DATE)) break;
    $id = desk_add_note($myUser, $note, $start);
    if ($id === 0) notes_full();
    if ($id === null) plx_refuse_if_full();
    if ($id === null || $id === 0) break;
    if ($note['type'] === '2') notes_set_recipients($id, $note['to']);
    plx_json(['id' => 'P' . $id]);
    break;

case 'deleteNote':
    $note = notes_changeable($me, $isTeacher, plx_post('id'));
    if ($note === null) break;
    if (desk_write('DELETE FROM notes WHERE id = ?', [$note['id']]) < 1) break;
    desk_write('DELETE FROM jobnotes WHERE idnote = ?', [$note['id']]);
    plx_json(['ok' => true]);
    break;

case 'listNote':
    $day = plx_post('actdate');
    $answer = ['id' => [], 'text' => [], 'coment' => [], 'color' => [], 'start' => [], 'end' => [], 'type' => [],
               'sendTo' => []];
    $names = $db->prepare('SELECT user FROM jobnotes WHERE idnote = ? ORDER BY rowid');
    foreach (notes_visible($me) as $note) {
        if (compararFechas((string) $note['finish'], $day) < 0 || compararFechas($day, (string) $note['start']) < 0) continue;
        $sendTo = '';
        if ($isTeacher && (string) $note['type'] === '2') {
            $names->execute([$note['id']]);
            foreach ($names->fetchAll(PDO::FETCH_COLUMN) as $name) $sendTo .= desk_plain($name) . ', ';
        }
        $answer['id'][] = $note['id'];
        $answer['text'][] = notes_clean(desk_plain($note['txt']));
        $answer['coment'][] = notes_clean(desk_plain($note['coment']));
        $answer['color'][] = notes_colour((string) $note['color']) ? $note['color'] : '';
        $answer['start'][] = $note['start'];
        $answer['end'][] = $note['finish'];
        $answer['type'][] = $note['type'];
        $answer['sendTo'][] = $sendTo;
    }
    plx_json($answer);
    break;

case 'editNote':
    $old = notes_changeable($me, $isTeacher, plx_post('id'));
    $note = notes_posted($isTeacher, 'userlist');
    if ($old === null || $note === null) break;
    $changed = desk_change_note($old, $note);
    if ($changed === 'full') notes_full();
    if ($changed === 'failed') plx_refuse_if_full();
    if ($changed !== 'changed') break;
    desk_write('DELETE FROM jobnotes WHERE idnote = ?', [$old['id']]);
    notes_set_recipients($old['id'], $note['to']);
    plx_json(['ok' => true]);
    break;
}

// The Julian day number of a Gregorian date.
function notes_day_number($day, $month, $year)
{
    $a = intdiv(14 - $month, 12);
    $y = $year + 4800 - $a;
    $m = $month + 12 * $a - 3;
    return $day + intdiv(153 * $m + 2, 5) + 365 * $y + intdiv($y, 4) - intdiv($y, 100) + intdiv($y, 400) - 32045;
}

// Days from the second d/m/y text to the first; 0 when either is no valid date.
function compararFechas($first, $second)
{
    $days = [];
    foreach ([$first, $second] as $text) {
        $parts = explode('/', (string) $text);
        if (count($parts) !== 3) return 0;
        foreach ($parts as $part) if (preg_match('/^\d{1,4}$/', $part) !== 1) return 0;
        [$d, $m, $y] = array_map('intval', $parts);
        if (!checkdate($m, $d, $y)) return 0;
        $days[] = notes_day_number($d, $m, $y);
    }
    return $days[0] - $days[1];
}
?>
