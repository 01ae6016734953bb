<?php
// {{CREDIT}}
// What the server scripts of a wall page share: one file per user in the page's data folder,
// named by the login name, the owner of a request decided by the session, the wall's and the
// user's limits counted under the data folder's lock, the whole wall and the user index.
// Only ever included: opened by its address it answers nothing.
if (isset($_SERVER['SCRIPT_FILENAME']) && realpath((string) $_SERVER['SCRIPT_FILENAME']) === __FILE__) {
    http_response_code(404);
    exit;
}
require_once __DIR__ . '/plexonGuard.php';

function plx_wall_folder()
{
    return __DIR__ . '/../' . xmlDir;
}

// The session user: the login name the login library holds.
function plx_wall_me()
{
    global $slogin_Username;
    return isset($slogin_Username) && is_string($slogin_Username) ? $slogin_Username : '';
}

// Teachers' rights come from the role the users site stores apart from the type.
function plx_wall_is_teacher($user)
{
    if (!function_exists('dameValor') || $user === '') return false;
    $role = dameValor($user, 'ROL');
    if (!is_string($role) || $role === '') $role = dameValor($user, 'TIP');
    return $role === 'profe' || $role === 'admin';
}

function plx_wall_type($user)
{
    return plx_user_type($user);
}

// Whose file a request acts on: a teacher's request may name a user; anybody else's names the
// session user, whatever it sends. A teacher adds ($adds) only for a login of the users site;
// reading, changing or removing also reaches a file the folder holds of a user since removed.
// '' for any other name: a name is a login, never a path or a file of the folder's own.
function plx_wall_owner($named, $adds = false)
{
    $me = plx_wall_me();
    if ($named === '' || !plx_wall_is_teacher($me)) return $me;
    if (plx_user_exists($named)) return $named;
    $path = $adds ? '' : plx_wall_file($named);
    return $path !== '' && is_file($path) ? $named : '';
}

// The user's file, or '' for a name that names no file of the folder.
function plx_wall_file($user)
{
    return plx_file_login($user) ? plx_wall_folder() . $user . '.xml' : '';
}

// The users' files of the folder, sorted by name: login names with ".xml" and nothing else.
function plx_wall_files()
{
    $files = [];
    foreach (scandir(plx_wall_folder()) ?: [] as $file)
        if (substr($file, -4) === '.xml' && plx_file_login(substr($file, 0, -4))) $files[] = $file;
    sort($files, SORT_STRING);
    return $files;
}

function plx_wall_items(DOMDocument $doc)
{
    $items = [];
    foreach ($doc->documentElement->childNodes as $child)
        if ($child instanceof DOMElement && $child->tagName === 'item') $items[] = $child;
    return $items;
}

// Notes of a file; 0 for a file that cannot be read.
function plx_wall_count($file)
{
    $doc = plx_load_xml(plx_wall_folder() . $file);
    return $doc === null ? 0 : count(plx_wall_items($doc));
}

// A user's notes as a document whose root element is "notes" (a login name need not be an XML
// name); a new one when the user has none.
function plx_wall_document($path)
{
    $doc = plx_load_xml($path);
    if ($doc !== null) return $doc;
    $doc = new DOMDocument('1.0', 'UTF-8');
    $doc->formatOutput = true;
    $doc->appendChild($doc->createElement('notes'));
    return $doc;
}

// Whether the owner may add one note now: the wall's limit first, then the owner's: her own limit
// and her even share of the wall's among the users the site lists, so that one user's notes
// never leave another without her share of it.
function plx_wall_room($owner)
{
    $held = [];
    foreach (plx_wall_files() as $file) $held[substr($file, 0, -4)] = plx_wall_count($file);
    if (array_sum($held) >= itemMaxUpload) return 'ItemMaxUpload';
    if (plx_wall_file($owner) === '') return 'Error';
    if (($held[$owner] ?? 0) >= userMaxUpload || !plx_fair_share(plx_listed_users(), $held, $owner, 1, itemMaxUpload))
        return 'UpMaxUpload';
    return 'Ok';
}

// Whether plx_wall_room's answer is one of the two limits ("UpMaxUpload", "ItemMaxUpload").
function plx_wall_limit($room)
{
    return $room === 'UpMaxUpload' || $room === 'ItemMaxUpload';
}

// Answers a new item that plx_wall_room did not take: at a limit, as a refusal naming it.
function plx_wall_refuse_room($room)
{
    if (plx_wall_limit($room)) plx_refuse(['status' => $room]);
    else plx_json(['status' => $room]);
}

// Every note of the wall, file by file in name order, with the fields of the page type, handed
// to $visit one at a time (a wall of large items is never held whole).
function plx_wall_each_job($fields, Closure $visit)
{
    $lock = plx_lock(plx_wall_folder(), false);
    foreach (plx_wall_files() as $file) {
        $doc = plx_load_xml(plx_wall_folder() . $file);
        if ($doc === null) continue;
        foreach (plx_wall_items($doc) as $item) {
            $job = [];
            foreach ($fields as $field) $job[$field] = plx_child_text($item, $field);
            $job['usu'] = substr($file, 0, -4);
            $visit($job);
        }
    }
    plx_unlock($lock);
}

function plx_wall_jobs($fields)
{
    $jobs = [];
    plx_wall_each_job($fields, function ($job) use (&$jobs) { $jobs[] = $job; });
    return $jobs;
}

// The wall as a JSON array, written item by item; $clean may change an item on its way out.
function plx_wall_print_jobs($fields, ?Closure $clean = null)
{
    header('Content-Type: application/json; charset=utf-8');
    header('X-Content-Type-Options: nosniff');
    $first = true;
    echo '[';
    plx_wall_each_job($fields, function ($job) use (&$first, $clean) {
        echo ($first ? '' : ','), json_encode($clean === null ? $job : $clean($job));
        $first = false;
    });
    echo ']';
}

// The folder's entries in name order, keyed by their place in the listing ("." and ".." count),
// each with the full name of the user it is named after (null for no user).
function plx_wall_index_users()
{
    $entries = scandir(plx_wall_folder()) ?: [];
    $index = [];
    foreach ($entries as $n => $entry) {
        if ($entry === '.' || $entry === '..' || $entry[0] === '.') continue;
        $user = substr($entry, -4) === '.xml' ? substr($entry, 0, -4) : $entry;
        $name = function_exists('dameValor') ? dameValor($user, 'NOM') : null;
        $index[(string) $n] = [$entry, $name];
    }
    return $index ? $index : null;
}

function plx_wall_delete_file($owner)
{
    $path = plx_wall_file($owner);
    if ($path === '' || !is_file($path)) return 'Error';
    $lock = plx_lock(plx_wall_folder(), true);
    $ok = plx_remove_file($path, plx_wall_folder());
    plx_unlock($lock);
    return $ok ? 'Ok' : 'Error';
}

// The answer of "getUser" and "getUserData": whether the user has a file.
function plx_wall_user_data($owner)
{
    $me = plx_wall_me();
    $path = plx_wall_file($owner);
    if ($path === '' || !is_file($path)) return ['tiUser' => '0', 'userType' => plx_wall_type($me)];
    return ['tiUser' => '1', 'paragrafo2' => '', 'userType' => plx_wall_type($me)];
}

// The login answer: the session user, the user list's data and the session's token.
function plx_wall_login_answer()
{
    $me = plx_wall_me();
    return ['usu' => $me, 'nom' => dameValor($me, 'NOM'), 'cur' => dameValor($me, 'CUR'),
            'gru' => dameValor($me, 'GRU'), 'typ' => dameValor($me, 'TIP'),
            'tea' => plx_wall_is_teacher($me), 'tok' => fslogin_token()];
}

// A colour as the page sends it: "#" and six hexadecimal digits, else the page's fixed one.
function plx_wall_colour($sent, $fixed)
{
    return preg_match('/^#[0-9A-Fa-f]{6}$/', $sent) === 1 ? $sent : $fixed;
}

// The actions every wall answers alike; false for an action it does not know.
function plx_wall_shared_action($action)
{
    switch ($action) {
    case 'canSave':
        $owner = plx_post('type') === '0' ? plx_wall_me() : plx_wall_owner(plx_post('nameUser'), true);
        $lock = plx_lock(plx_wall_folder(), false);
        $room = $owner === '' ? 'Error' : plx_wall_room($owner);
        plx_unlock($lock);
        // At a limit, which one, so that the page can say it.
        plx_json($room === 'Ok' ? ['status' => 'Ok'] : ['status' => 'No'] + (plx_wall_limit($room) ? ['reason' => $room] : []));
        return true;

    case 'getUser':
        plx_json(plx_wall_user_data(plx_wall_me()));
        return true;

    case 'delete':
        plx_json(['status' => plx_wall_delete_file(plx_wall_me())]);
        return true;

    case 'getUserData':
        plx_json(plx_wall_user_data(plx_wall_owner(plx_post('nameUser'))));
        return true;

    case 'deleteJob':
        plx_json(['status' => plx_wall_delete_file(plx_wall_owner(plx_post('nameUser')))]);
        return true;

    case 'deleteItem':
        $path = plx_wall_file(plx_wall_owner(plx_post('nameUser')));
        $title = trim(plx_post('tit'));
        $lock = plx_lock(plx_wall_folder(), true);
        $doc = $path === '' ? null : plx_load_xml($path);
        $left = 0;
        if ($doc !== null) {
            $removed = false;
            foreach (plx_wall_items($doc) as $item)
                if (plx_child_text($item, 'tit') === $title) {
                    $doc->documentElement->removeChild($item);
                    $removed = true;
                }
            if ($removed && !plx_save_xml($doc, $path)) {
                plx_unlock($lock);
                plx_refuse_if_full();
                http_response_code(500);
                plx_json(['status' => 'Error']);
                return true;
            }
            $left = count(plx_wall_items($doc));
        }
        plx_unlock($lock);
        plx_json(['status' => $left]);
        return true;

    case 'indexUsers':
        plx_json(plx_wall_index_users());
        return true;
    }
    return false;
}

// Users the teacher removed since: their files of the wall go before anything is served, and
// what a kind of wall keeps of theirs in a store of its own (plx_wall_forget_own, defined by the
// kind's script, which is included before this one).
function plx_wall_forget(array $logins)
{
    $lock = plx_lock(plx_wall_folder(), true);
    foreach ($logins as $login) {
        $path = plx_wall_file($login);
        if ($path !== '') plx_remove_file($path, plx_wall_folder());
    }
    $ok = !function_exists('plx_wall_forget_own') || plx_wall_forget_own($logins);
    plx_unlock($lock);
    return $ok;
}
// Users whose login the teacher corrected ($map: from => to): their files of the wall take the
// name of the new login, and what a kind of wall keeps of theirs in a store of its own follows
// them (plx_wall_move_own($move), steps of the same move).
function plx_wall_move(array $map)
{
    $lock = plx_lock(plx_wall_folder(), true);
    $move = plx_move_begin(plx_wall_folder(), $map);
    $ok = $move === null || ($move !== false
        && plx_move_renames($move, 'walls', plx_wall_folder(), function () use ($map) {
            return plx_moved_files(plx_wall_folder(), $map, function ($login) { return $login . '.xml'; });
        })
        && (!function_exists('plx_wall_move_own') || plx_wall_move_own($move))
        && plx_move_done($move));
    plx_unlock($lock);
    return $ok;
}
if (function_exists('slogin_forget_since')) slogin_forget_since(plx_wall_folder(), 'plx_wall_forget', 'plx_wall_move');
