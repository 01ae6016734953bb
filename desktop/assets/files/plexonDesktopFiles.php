<?php
// {{CREDIT}}
// The file manager inside the class desktop: the file exchange's own handlers, whose acting user
// is the desktop's session user (a users row of its database, looked up by the session's value),
// a teacher being a user of the type "profe" or "admin". Every handler of this folder includes
// this file first; it brings the desktop's safeguards, the page's settings and the shared
// functions of the file exchange.
// Only ever included: opened by its address it answers nothing.
if (isset($_SERVER['SCRIPT_FILENAME']) && realpath((string) $_SERVER['SCRIPT_FILENAME']) === __FILE__) {
    http_response_code(404);
    exit;
}
require_once __DIR__ . '/../../php/plexonDesktop.php';

// The session user's row, looked up once a request; null for a visitor.
function xa_desk_row()
{
    static $row = false;
    if ($row === false) $row = desk_user();
    return $row;
}

// The plain login name, only when it can name a folder.
function xa_user()
{
    $row = xa_desk_row();
    if ($row === null) return '';
    $login = desk_plain($row['username']);
    return desk_valid_login($login) ? $login : '';
}

function xa_is_teacher()
{
    $row = xa_desk_row();
    return $row !== null && desk_type($row) !== 'alu';
}

// How many of the desktop's users are teachers (or, with $teachers false, pupils): the personal
// folders of one kind share its quota.
function xa_kind_count($teachers)
{
    $db = desk_db();
    $find = $db->prepare('SELECT COUNT(*) FROM users WHERE usertype IN (?, ?)');
    $find->execute([desk_key('profe'), desk_key('admin')]);
    $count = (int) $find->fetchColumn();
    return $teachers ? $count : (int) $db->query('SELECT COUNT(*) FROM users')->fetchColumn() - $count;
}

function xa_profile()
{
    $row = xa_desk_row();
    if ($row === null) return ['name' => '', 'type' => '', 'cur' => '', 'gru' => ''];
    return ['name' => desk_plain($row['fullsusername']), 'type' => desk_type($row), 'cur' => desk_plain($row['cur']),
            'gru' => desk_plain($row['gru'])];
}

// A teacher's pupils, login => full name: the pupils of the courses and groups of his teachers
// rows, in the rows' order.
function xa_pupils()
{
    $row = xa_desk_row();
    if ($row === null || !xa_is_teacher()) return [];
    $pupils = [];
    foreach (desk_pupils_of($row['username']) as $pupil) {
        $login = desk_plain($pupil['username']);
        if (desk_valid_login($login)) $pupils[$login] = desk_plain($pupil['fullsusername']);
    }
    return $pupils;
}

// Ends the whole desktop login, the session's cookie included.
function xa_end_session()
{
    if (ini_get('session.use_cookies')) {
        $cookie = session_get_cookie_params();
        setcookie(session_name(), '', ['expires' => time() - 42000, 'path' => $cookie['path'],
                  'domain' => $cookie['domain'], 'secure' => $cookie['secure'], 'httponly' => $cookie['httponly'],
                  'samesite' => 'Lax']);
    }
    desk_logout();
}

// The page sends back the desktop's token.
function fslogin_token()
{
    return desk_token();
}

include_once __DIR__ . '/cfg.php';
include_once __DIR__ . '/plexonFileManagerFunctions.php';
// Files are reachable by address in the desktop's origin, so no drawing whose script could run
// there is stored, whatever the linked page allowed.
$xa_allowed = array_values(array_filter($xa_allowed, function ($e) { return !in_array(strtolower($e), ['svg', 'svgz'], true); }));
?>
