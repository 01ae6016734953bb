<?php
// {{CREDIT}}
// The desktop's server script: the session user, the users and teachers of the desktop, the
// user's own folder of the file manager and the text files of the text editor and whiteboard.
// Every request is a POST; one that changes data also carries the page's token (or comes from a
// page of this server). A refused request gets an empty answer and changes nothing; a change
// that was made answers {"ok":true}, a text file with no room left {"ok":false,"refused":why}.
require_once __DIR__ . '/plexonDesktop.php';
$xestorname = {{XESTOR}};
// The file manager's work folder (its page names it; it is not the tool's folder name).
$xestorwork = {{XESTOR_WORK}};
$withBoard = {{PIZARRA}};
// The rules the page's password box shows: the least length and the kinds of character a new
// password must hold.
$pwdMin = {{PWD_MIN}};
$pwdRules = {{PWD_RULES}};
// The most pupils and teachers the desktop holds, as the users site's own lists do: a new account
// past them is refused.
define('DESK_MAX_PUPILS', 199);
define('DESK_MAX_TEACHERS', 99);

// The answer to an account the desktop has no room for: the page says so.
function desk_full()
{
    plx_json(['ok' => false, 'error' => 'full']);
}

if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') exit;
$action = plx_post('action');
$changing = ['logout', 'editField', 'deleteuser', 'savenewuser', 'getUs', 'saveFileText',
             'savenewteacher', 'saveteachers', 'deleteteacher', 'saveteachergroup'];
if (in_array($action, $changing, true) && !plx_same_origin()) exit;

$me = $action === 'logout' ? null : desk_user();
$myType = $me === null ? '' : desk_type($me);
$db = desk_db();

// The user's own folder in the file manager, or '' when it cannot be named.
function desk_user_folder($login, $type, $xestor)
{
    global $xestorwork;
    if ($xestor === '' || $xestorwork === '' || !desk_valid_login($login)) return '';
    // The file manager names the folder (with its key): its own functions say which it is.
    $files = desk_root() . '/' . $xestor . '/php/plexonDesktopFiles.php';
    if (!is_file($files)) return '';
    require_once $files;
    return xa_personal_folder($login, $type === 'profe' || $type === 'admin');
}

function desk_password_good($password)
{
    global $pwdMin, $pwdRules;
    $checks = ['letter' => '/[A-Za-z]/', 'capital' => '/[A-Z]/', 'number' => '/[0-9]/'];
    foreach ($pwdRules as $rule) if (preg_match($checks[$rule], $password) !== 1) return false;
    return mb_strlen($password, 'UTF-8') >= $pwdMin;
}

function desk_ok()
{
    plx_json(['ok' => true]);
}

switch ($action) {
case 'islegal':
    plx_json(['il' => $me !== null]);
    break;

case 'getIdUser':
    if ($me === null) break;
    plx_json(['user' => $me['username'], 'userType' => $myType, 'userName' => desk_plain($me['fullsusername']),
              'userCur' => desk_plain($me['cur']), 'userGru' => desk_plain($me['gru'])]);
    break;

case 'logout':
    desk_logout();
    plx_json(['status' => 'logout']);
    break;

case 'editField':
    if ($me === null) break;
    $field = plx_post('field');
    $value = plx_post('val');
    $typeUs = plx_post('typeUs');
    if ($typeUs === '' || $typeUs === '0') {
        // Everyone edits his own name and password, nothing else of his own row.
        $target = $me['username'];
        $columns = ['uName' => 'fullsusername', 'uPass' => 'password'];
    } else {
        if ($myType !== 'profe') break;
        $target = desk_key(plx_post('user'));
        if (!isset(desk_pupils_of($me['username'])[$target])) break;
        $columns = ['uName' => 'fullsusername', 'uPass' => 'password', 'uCur' => 'cur', 'uGru' => 'gru'];
    }
    if (!isset($columns[$field])) break;
    $limits = ['uName' => DESK_MAX_NAME, 'uPass' => DESK_MAX_PASSWORD, 'uCur' => DESK_MAX_GROUP, 'uGru' => DESK_MAX_GROUP];
    if (!desk_fits($value, $limits[$field]) || ($field === 'uPass' && $value === '')) break;
    if ($field === 'uPass') {
        // One's own password changes only with the current one (a session left open, or taken,
        // must not lock its owner out), and every new password meets the rules the page shows.
        $own = $target === $me['username'];
        if ($own && !password_verify(plx_post('current'), (string) $me['password'])) {
            plx_json(['ok' => false, 'error' => 'current']);
            break;
        }
        if (!desk_password_good($value)) {
            plx_json(['ok' => false, 'error' => 'rules']);
            break;
        }
    }
    $stored = $field === 'uPass' ? password_hash($value, PASSWORD_DEFAULT) : desk_key($value);
    if (desk_write('UPDATE users SET ' . $columns[$field] . ' = ? WHERE username = ?', [$stored, $target]) > 0) {
        // The user's other sessions end at their next request; this one goes on.
        if ($field === 'uPass' && $target === $me['username']) desk_keep_session($stored);
        desk_ok();
    }
    break;

case 'getStudents':
    $lists = ['user' => [], 'userName' => [], 'userCur' => [], 'userGru' => []];
    if ($me !== null && $myType === 'profe') {
        $rows = [];
        foreach (desk_pupils_of($me['username']) as $row) {
            $rows[] = [desk_plain($row['fullsusername']), desk_plain($row['username']), desk_plain($row['cur']), desk_plain($row['gru'])];
        }
        sort($rows);
        foreach ($rows as $row) {
            $lists['user'][] = $row[1];
            $lists['userName'][] = $row[0];
            $lists['userCur'][] = $row[2];
            $lists['userGru'][] = $row[3];
        }
    }
    plx_json($lists);
    break;

case 'deleteuser':
    if ($me === null || $myType !== 'profe') break;
    $target = desk_key(plx_post('user'));
    // What she stored goes with her: a pupil added later under her login starts empty.
    $mine = function ($db, $user) use ($me) { return isset(desk_pupils_of($me['username'])[$user]); };
    if (desk_delete_users([$target], $mine)) desk_ok();
    break;

case 'savenewuser':
    if ($me === null || $myType !== 'profe') break;
    $login = plx_post('n_user');
    $name = plx_post('n_nameuser');
    $password = plx_post('n_pwd');
    $cur = plx_post('n_cur');
    $gru = plx_post('n_gru');
    if (!desk_valid_login($login) || $password === '' || !desk_fits($password, DESK_MAX_PASSWORD)
        || !desk_fits($name, DESK_MAX_NAME) || trim($name) === '' || !desk_fits($cur, DESK_MAX_GROUP)
        || !desk_fits($gru, DESK_MAX_GROUP)) break;
    // A teacher adds pupils to his own classes only.
    $mine = $db->prepare('SELECT COUNT(*) FROM teachers WHERE teacher = ? AND cur = ? AND gru = ?');
    $mine->execute([$me['username'], desk_key($cur), desk_key($gru)]);
    if ((int) $mine->fetchColumn() === 0) break;
    // A new account's password meets the rules a change of it must meet.
    if (!desk_password_good($password)) {
        plx_json(['ok' => false, 'error' => 'rules']);
        break;
    }
    $added = desk_add_user([desk_key($login), password_hash($password, PASSWORD_DEFAULT), desk_key($name), desk_key($cur),
                            desk_key($gru), desk_key('alu')], ['profe', 'admin'], false, DESK_MAX_PUPILS);
    if ($added > 0) desk_ok();
    elseif ($added === 0) desk_full();
    break;

case 'getUs':
    if ($me === null) break;
    $login = desk_plain($me['username']);
    if ($withBoard) {
        $folder = desk_user_folder($login, $myType, $xestorname);
        if (!desk_make_user_folder($folder)) exit;
    }
    // The own folder's name is told to its owner only: the pages build its address from it.
    $own = desk_user_folder($login, $myType, $xestorname);
    plx_json(['un' => $login, 'u_type' => $myType, 'own' => $own === '' ? '' : basename($own)]);
    break;

case 'saveFileText':
    if ($me === null) break;
    $fn = plx_post('fn');
    $folder = desk_user_folder(desk_plain($me['username']), $myType, $xestorname);
    $own = $folder === '' ? false : realpath($folder);
    $path = __DIR__ . '/' . $fn;
    $parent = realpath(dirname($path));
    $name = plx_one_dot_name(basename($fn));
    $allowed = preg_match('/^[^\/\\\\]+\.(text|piz)$/i', $name) === 1 && $name[0] !== '.';
    if ($own === false || $parent === false || !$allowed || strpos($fn, "\0") !== false
        || ($parent !== $own && strpos($parent . '/', $own . '/') !== 0) || is_link($parent . '/' . $name)) {
        exit('File error');
    }
    $text = plx_post('ct');
    if (strlen($text) > DESK_MAX_TEXT) exit('File error');
    // Servers send a board without a type, so the browser guesses one when it is opened by
    // address: a text that does not begin as a board could be taken for a page and run its
    // script in the desktop's origin. Boards begin as the whiteboard writes and reads them.
    if (strtolower(substr($name, -4)) === '.piz' && !in_array(substr($text, 0, 4), ['DIV|', 'VAR|'], true)) exit('File error');
    // A text counts as an upload does: against the user's share of the folders' quota and his
    // entries in the file manager's index, under the file manager's lock.
    $refusal = desk_store_text($parent . '/' . $name, $text);
    if ($refusal === 'disk') {
        plx_write_failure('full');
        plx_refuse_if_full();
    }
    if ($refusal === 'write') exit('Cannot create file');
    if ($refusal !== '') {
        plx_json(['ok' => false, 'refused' => $refusal]);
        break;
    }
    // The name as stored, which the page shows from now on.
    plx_json(['un' => substr($fn, 0, strlen($fn) - strlen(basename($fn))) . $name, 'ok' => true]);
    break;

case 'getTeachers':
    if ($me === null || $myType !== 'admin') break;
    $answer = ['teacher' => [], 'teacherName' => [], 'tea' => [], 'cur' => [], 'gru' => []];
    $find = $db->prepare('SELECT username, fullsusername FROM users WHERE usertype = ? ORDER BY rowid');
    $find->execute([desk_key('profe')]);
    foreach ($find->fetchAll(PDO::FETCH_ASSOC) as $row) {
        $answer['teacher'][] = $row['username'];
        $answer['teacherName'][] = desk_plain($row['fullsusername']);
    }
    foreach ($db->query('SELECT teacher, cur, gru FROM teachers ORDER BY rowid')->fetchAll(PDO::FETCH_ASSOC) as $row) {
        $answer['tea'][] = $row['teacher'];
        $answer['cur'][] = desk_plain($row['cur']);
        $answer['gru'][] = desk_plain($row['gru']);
    }
    plx_json($answer);
    break;

case 'savenewteacher':
    if ($me === null || $myType !== 'admin') break;
    $login = plx_post('user');
    $name = plx_post('name');
    $password = plx_post('pass');
    if (!desk_valid_login($login) || $password === '' || !desk_fits($password, DESK_MAX_PASSWORD)
        || !desk_fits($name, DESK_MAX_NAME) || trim($name) === '') break;
    if (!desk_password_good($password)) {
        plx_json(['ok' => false, 'error' => 'rules']);
        break;
    }
    $added = desk_add_user([desk_key($login), password_hash($password, PASSWORD_DEFAULT), desk_key($name), desk_key('-'),
                            desk_key('-'), desk_key('profe')], ['profe'], true, DESK_MAX_TEACHERS);
    if ($added > 0) plx_json(['teacher' => desk_key($login), 'teacherName' => $name, 'ok' => true]);
    elseif ($added === 0) desk_full();
    break;

case 'saveteachers':
    if ($me === null || $myType !== 'admin') break;
    $rows = desk_rows('ndata');
    foreach ($rows as $row) {
        if (count($row) < 2 || !desk_fits($row[1], DESK_MAX_NAME) || trim($row[1]) === '') exit;
    }
    desk_set_teacher_names($rows);
    desk_ok();
    break;

case 'deleteteacher':
    if ($me === null || $myType !== 'admin') break;
    $target = plx_post('user');
    $teacher = function ($db, $user) {
        $find = $db->prepare('SELECT COUNT(*) FROM users WHERE username = ? AND usertype = ?');
        $find->execute([$user, desk_key('profe')]);
        return (int) $find->fetchColumn() > 0;
    };
    if (desk_delete_users([$target], $teacher)) plx_json(['status' => $target, 'ok' => true]);
    break;

case 'saveteachergroup':
    if ($me === null || $myType !== 'admin') break;
    $rows = desk_rows('ndata');
    $teacher = $db->prepare('SELECT COUNT(*) FROM users WHERE username = ? AND usertype = ?');
    foreach ($rows as $row) {
        if (count($row) < 3 || !desk_fits($row[1], DESK_MAX_GROUP) || !desk_fits($row[2], DESK_MAX_GROUP)) exit;
        $teacher->execute([$row[0], desk_key('profe')]);
        if ((int) $teacher->fetchColumn() === 0) exit;
    }
    desk_set_teacher_groups($rows);
    desk_ok();
    break;
}
