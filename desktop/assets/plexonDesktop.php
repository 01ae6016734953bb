<?php
// {{CREDIT}}
// What every script of this desktop runs first: the shared safeguards and the session with its
// cookies, the key file, the database (a busy time-out, so that pupils working at the same time
// wait for each other instead of failing), the one import of the users, the session user (only
// a session this desktop started, for a user that still exists), the request fields, the test
// of requests that change data and the limits of stored fields.
// Only ever included: opened by its address it answers nothing.
if (isset($_SERVER['SCRIPT_FILENAME']) && realpath((string) $_SERVER['SCRIPT_FILENAME']) === __FILE__) {
    http_response_code(404);
    exit;
}
require_once __DIR__ . '/plexonGuard.php';
require_once __DIR__ . '/paraUsu.php';
plx_start_session();
// The dates every script of the desktop writes (records, logs, results) are in the settings' zone.
date_default_timezone_set({{TIME_ZONE}});

{{LOGIN_CHECKS}}

// Stored field lengths (characters).
define('DESK_MAX_LOGIN', 32);
define('DESK_MAX_PASSWORD', 200);
define('DESK_MAX_NAME', 100);
define('DESK_MAX_GROUP', 30);
define('DESK_MAX_TEXT', 1000000);

function desk_root()
{
    return dirname(__DIR__);
}

// The rows of a table posted as name[i][j]: lists of texts, anything else left out.
function desk_rows($name)
{
    $rows = isset($_POST[$name]) && is_array($_POST[$name]) ? $_POST[$name] : [];
    $out = [];
    foreach ($rows as $row) {
        if (!is_array($row)) continue;
        $cells = [];
        foreach (array_values($row) as $cell) $cells[] = is_string($cell) ? $cell : '';
        $out[] = $cells;
    }
    return $out;
}

function desk_db()
{
    static $db = null;
    if ($db === null) {
        try {
            $db = new PDO('sqlite:' . desk_root() . '/' . dbFolder . '/' . uName . '.db');
        } catch (Exception $e) {
            exit('Unable to open database');
        }
        $db->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);
        $db->setAttribute(PDO::ATTR_TIMEOUT, 10);
        // A change the disk has no room for (SQLite's "database or disk is full") is answered as
        // the sites answer a full disk; SQLite keeps the database as it was.
        set_exception_handler(function ($e) {
            if ($e instanceof PDOException && (int) ($e->errorInfo[1] ?? 0) === 13) {
                plx_write_failure('full');
                plx_refuse_if_full();
            }
            error_log('PHP Fatal error:  Uncaught ' . $e);
            if (!headers_sent()) http_response_code(500);
        });
        $db->exec('PRAGMA busy_timeout = 10000');
        try {
            // Scrambled values are text: a numeric column would turn "0123" into 123.
            $db->exec('CREATE TABLE IF NOT EXISTS users (username TEXT PRIMARY KEY,password TEXT,fullsusername TEXT,cur TEXT,gru TEXT,usertype TEXT)');
            $db->exec('CREATE TABLE IF NOT EXISTS teachers (teacher TEXT ,cur TEXT,gru TEXT)');
        } catch (Exception $e) {
            exit('Create db failed');
        }
    }
    return $db;
}

function desk_key($value)
{
    return encod($value, keynum);
}

function desk_plain($value)
{
    return decod((string) $value, keynum);
}

// A login name: letters, digits, "_", ".", "@" and "-", 1 to 32, never "." or "..", so that it
// can name a folder.
function desk_valid_login($name)
{
    return is_string($name) && preg_match('/^[A-Za-z0-9_.@-]{1,32}$/', $name) === 1
        && $name !== '.' && $name !== '..';
}

function desk_fits($text, $max)
{
    return is_string($text) && strpos($text, "\0") === false && mb_strlen($text, 'UTF-8') <= $max
        && mb_check_encoding($text, 'UTF-8');
}

// A password as stored: a users-site hash stays as it is, a clear one is hashed, an empty one
// can never log in.
function desk_password_hash($password)
{
    if ($password === '') return '!';
    $info = password_get_info($password);
    if (!empty($info['algo'])) return $password;
    return password_hash($password, PASSWORD_DEFAULT);
}

// The users of the export, in one transaction, into the users the database holds: a user of the
// list is added or has the editor's name, course, group and type written again, and the editor's
// password unless he changed his own (a password he changed himself stays); a user no
// longer listed goes with everything he stored (the editor asked before publishing), but for a
// user the desktop's own administration added, who stays until it deletes him. Whatever else
// the listed users stored stays. An export that cannot be read changes nothing.
// The database records the identity the users site gave with each login (the listed table): a
// login the export gives with another identity is someone else's now, so what the earlier holder
// stored goes first and the new holder starts with the export's password, whatever history of
// releases reached the desktop (a stale project, a lost record, a database restored from a
// backup). A user recorded without one takes the export's; an export without them changes none.
// The transaction is exclusive and holds until what the users dropped stored is gone and the
// export is used up: no request reads a user meanwhile, so a login listed again neither merges
// the export a second time nor stores anything the forget then takes.
function desk_import()
{
    $export = desk_root() . '/' . dbFolder . '/' . uName . '.xml';
    if (!is_file($export)) return;
    $db = desk_db();
    $db->exec('CREATE TABLE IF NOT EXISTS listed (username TEXT PRIMARY KEY, mark TEXT, ident TEXT)');
    $db->exec('CREATE TABLE IF NOT EXISTS added (username TEXT PRIMARY KEY)');
    $db->exec('CREATE TABLE IF NOT EXISTS forgotten (number INTEGER)');
    try {
        desk_import_export($db, $export);
    } catch (RuntimeException $e) {
        // An import that cannot be done whole is undone: nothing is taken from anyone, and the
        // desktop says it cannot read its users until it can.
        desk_refuse_unsettled();
    }
    // The import is done: its moves are numbered afresh by the next.
    @unlink(desk_move_journal());
}

// The import of the export $export into the desktop's database $db (see desk_import).
function desk_import_export($db, $export)
{
    desk_forgetting($db, function ($db) use ($export) {
        $doc = new DOMDocument();
        // A request that waited for another finds the list used up.
        $bytes = is_file($export) ? @file_get_contents($export) : false;
        if (is_string($bytes) && $bytes !== '' && @$doc->loadXML($bytes, LIBXML_NONET) && $doc->documentElement !== null
            && $doc->documentElement->nodeName === 'users') {
            // A database from before identities were recorded gains their column, empty (in the
            // exclusive transaction: two first requests at once add it once).
            $columns = $db->query('PRAGMA table_info(listed)')->fetchAll(PDO::FETCH_COLUMN, 1);
            if (!in_array('ident', $columns, true)) $db->exec('ALTER TABLE listed ADD COLUMN ident TEXT');
            // The users the editor dropped since (the teacher said yes to losing what they stored)
            // go first, listed again or not, and so do those whose login the users site gave to
            // someone else (numbered, or listed with another identity): a login listed again
            // starts empty.
            $again = desk_given_again($db, (int) $doc->documentElement->getAttribute('forget'));
            // A user the export lists under another login by her identity is the same person, her
            // login corrected: her old login is no one's to forget, and all she stored follows her,
            // after the removals (a login they free may be her new one).
            $moves = desk_moved_logins($db, $doc);
            $held = array_diff(desk_held_by_another($db, $doc), array_map('desk_key', array_keys($moves)));
            $forgotten = array_values(array_unique(array_merge(desk_forget_pending(), $again['users'], $held)));
            desk_forget_rows($db, $forgotten);
            desk_move_rows($db, $moves);
            $db->exec('CREATE TABLE IF NOT EXISTS unsettled (username TEXT PRIMARY KEY, ident TEXT)');
            $settles = $doc->documentElement->getAttribute('settles') === '1';
            $seen = array_fill_keys($db->query("SELECT ident FROM listed WHERE ident <> ''")->fetchAll(PDO::FETCH_COLUMN), true);
            $unsettle = $db->prepare('INSERT OR REPLACE INTO unsettled (username, ident) VALUES (?, ?)');
            $settled = $db->prepare('DELETE FROM unsettled WHERE username = ?');
            // Each number once: a later import keeps what the new holder stored since.
            if ($again['last'] !== null) {
                $db->exec('DELETE FROM forgotten');
                $db->prepare('INSERT INTO forgotten (number) VALUES (?)')->execute([$again['last']]);
            }
            $add = $db->prepare('INSERT INTO users (username,password,fullsusername,cur,gru,usertype) VALUES (?,?,?,?,?,?)');
            $held = $db->prepare('SELECT password FROM users WHERE username = ?');
            $set = $db->prepare('UPDATE users SET password = ?, fullsusername = ?, cur = ?, gru = ?, usertype = ? WHERE username = ?');
            $given = $db->prepare('SELECT mark, ident FROM listed WHERE username = ?');
            $mark = $db->prepare('INSERT OR REPLACE INTO listed (username, mark, ident) VALUES (?, ?, ?)');
            // A user the list names is the users site's from now on.
            $adopted = $db->prepare('DELETE FROM added WHERE username = ?');
            $pupils = [];
            $listed = [];
            foreach ($doc->getElementsByTagName('item') as $item) {
                $value = function ($name) use ($item) { return plx_child_text($item, $name); };
                $login = $value('username');
                if (!desk_valid_login($login)) continue;
                $role = $value('role');
                $type = ($role === 'admin' || $role === 'profe') ? $role : 'alu';
                $name = mb_substr($value('fullusername'), 0, DESK_MAX_NAME, 'UTF-8');
                $cur = mb_substr($value('cur'), 0, DESK_MAX_GROUP, 'UTF-8');
                $gru = mb_substr($value('gru'), 0, DESK_MAX_GROUP, 'UTF-8');
                $key = desk_key($login);
                if (isset($listed[$key])) continue;
                $listed[$key] = true;
                $adopted->execute([$key]);
                $held->execute([$key]);
                $current = $held->fetchColumn();
                $given->execute([$key]);
                $recorded = $given->fetch(PDO::FETCH_ASSOC);
                $ident = desk_export_identity($item);
                // A login the desktop recorded without an identity (from an export before users had
                // one) that the export gives one it never saw: the same person or someone given the
                // login since, which only a publication of the desktop settles. Until then her data
                // stays as it is and the login is refused (desk_unsettled).
                if ($ident !== '' && $recorded !== false && (string) $recorded['ident'] === '' && !isset($seen[$ident]) && !$settles) {
                    $unsettle->execute([$key, $ident]);
                    continue;
                }
                $settled->execute([$key]);
                if ($ident === '' && $recorded !== false) $ident = (string) $recorded['ident'];
                if ($current === false) {
                    $hash = desk_password_hash($value('password'));
                    $add->execute([$key, $hash, desk_key($name), desk_key($cur), desk_key($gru), desk_key($type)]);
                    $mark->execute([$key, $hash, $ident]);
                } else {
                    // The list's password marks the one the import gave: a user whose password is
                    // still that one gets the list's again (the editor may have changed it).
                    $hash = $current;
                    $marked = $recorded === false ? $current : $recorded['mark'];
                    if ($recorded !== false && hash_equals((string) $marked, (string) $current)) {
                        $hash = desk_password_hash($value('password'));
                        $marked = $hash;
                    }
                    $mark->execute([$key, $marked, $ident]);
                    $set->execute([$hash, desk_key($name), desk_key($cur), desk_key($gru), desk_key($type), $key]);
                }
                if ($type === 'alu') $pupils[] = [$value('teacher'), $cur, $gru];
            }
            // A list without one usable user is no list to drop the others by.
            $dropped = $listed === [] ? [] : $db->query('SELECT username FROM users WHERE username NOT IN (SELECT username FROM added)')
                                                 ->fetchAll(PDO::FETCH_COLUMN);
            $dropped = array_values(array_filter($dropped, function ($user) use ($listed) { return !isset($listed[$user]); }));
            desk_forget_rows($db, $dropped);
            $find = $db->prepare('SELECT username FROM users WHERE fullsusername = ? AND usertype = ?');
            $has = $db->prepare('SELECT COUNT(*) FROM teachers WHERE teacher = ? AND cur = ? AND gru = ?');
            $put = $db->prepare('INSERT INTO teachers (teacher,cur,gru) VALUES (?,?,?)');
            foreach ($pupils as $pupil) {
                $find->execute([desk_key($pupil[0]), desk_key('profe')]);
                $teacher = $find->fetchColumn();
                $row = [$teacher === false ? '' : $teacher, desk_key($pupil[1]), desk_key($pupil[2])];
                $has->execute($row);
                if ((int) $has->fetchColumn() === 0) $put->execute($row);
            }
            // A run over this export that removed files before moving them and stopped before its
            // end removes them again but for the new logins, which hold what it moved.
            $removing = array_map('desk_plain', array_unique(array_merge($forgotten, $dropped)));
            // A database put back from a backup is behind what the stores hold: the export says
            // whom their files are of, and their moves and removals start from there.
            $fileMoves = $moves;
            $filesOf = desk_files_held($doc);
            if ($filesOf !== null) [$fileMoves, $removing] = desk_files_changes($filesOf, $doc);
            if ($fileMoves !== [] && desk_move_step($export, 'removed'))
                $removing = array_values(array_diff($removing, array_map('desk_plain', array_values($fileMoves))));
            desk_forget_files($removing);
            if ($fileMoves !== []) desk_move_step($export, 'removed', true);
            desk_move_files($fileMoves, $export);
            $db->exec('DELETE FROM unsettled WHERE username NOT IN (SELECT username FROM users)');
            // Which export the database is of: one put back from a backup is told by it (desk_behind).
            $db->exec('CREATE TABLE IF NOT EXISTS imported (digest TEXT)');
            $db->exec('DELETE FROM imported');
            $db->prepare('INSERT INTO imported (digest) VALUES (?)')->execute([hash('sha256', $bytes)]);
            @unlink(desk_forget_list());
            @unlink($export);
        }
    });
}

// The desktop's administration deletes users (their stored names) with everything they stored,
// as the import does, so that a user it adds later under one of their logins starts empty.
// $still($db) tells, inside the transaction, which of them may still go. Answers whether any went.
function desk_delete_users(array $users, callable $still)
{
    $db = desk_db();
    $db->exec('CREATE TABLE IF NOT EXISTS added (username TEXT PRIMARY KEY)');
    return desk_forgetting($db, function ($db) use ($users, $still) {
        $users = array_values(array_filter($users, function ($user) use ($db, $still) { return $still($db, $user); }));
        desk_forget_rows($db, $users);
        desk_forget_files(array_map('desk_plain', $users));
        return $users !== [];
    });
}

// A user the desktop's administration adds (his row's values), marked as the desktop's own: no
// users export drops him. Added while the desktop holds fewer than $most accounts whose type is
// (with $among false: is not) one of $types: 1 when added, 0 when it holds its most, -1 when his
// login is taken or the write fails.
function desk_add_user(array $row, array $types, $among, $most)
{
    $db = desk_db();
    $db->exec('CREATE TABLE IF NOT EXISTS added (username TEXT PRIMARY KEY)');
    $db->exec('BEGIN IMMEDIATE');
    try {
        $taken = $db->prepare('SELECT 1 FROM users WHERE username = ?');
        $taken->execute([$row[0]]);
        if ($taken->fetchColumn() !== false) {
            $db->exec('ROLLBACK');
            return -1;
        }
        // Counted in the insert's own transaction, so two requests at once cannot both pass it.
        $in = implode(',', array_fill(0, count($types), '?'));
        $count = $db->prepare('SELECT COUNT(*) FROM users WHERE usertype ' . ($among ? 'IN' : 'NOT IN') . " ($in)");
        $count->execute(array_map('desk_key', $types));
        if ((int) $count->fetchColumn() >= (int) $most) {
            $db->exec('ROLLBACK');
            return 0;
        }
        $db->prepare('INSERT INTO users (username,password,fullsusername,cur,gru,usertype) VALUES (?,?,?,?,?,?)')->execute($row);
        $db->prepare('INSERT OR REPLACE INTO added (username) VALUES (?)')->execute([$row[0]]);
        $db->exec('COMMIT');
        return 1;
    } catch (Exception $e) {
        $db->exec('ROLLBACK');
        return -1;
    }
}

// The file the editor names the users in whose data goes at the next import (their stored
// names, one a line, after a line that stops PHP).
function desk_forget_list()
{
    return desk_root() . '/' . dbFolder . '/forget.php';
}

function desk_forget_pending()
{
    $lines = @file(desk_forget_list(), FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
    return is_array($lines) ? array_values(array_filter(array_slice($lines, 1), 'strlen')) : [];
}

// The users (stored names) of the numbered list the users site's copies' update keeps beside the
// export (uName_forget.php: logins it deleted and lists again, for someone else) that the database
// has not forgotten yet, up to the number $upto the export names: a list written after the export
// waits for the export that follows it. 'last' is the last number among them, null for none.
function desk_given_again($db, $upto)
{
    $done = (int) $db->query('SELECT MAX(number) FROM forgotten')->fetchColumn();
    $lines = @file(desk_root() . '/' . dbFolder . '/' . uName . '_forget.php', FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
    $again = ['users' => [], 'last' => null];
    foreach (is_array($lines) ? array_slice($lines, 1) : [] as $line) {
        $parts = explode("\t", $line, 2);
        $number = (int) $parts[0];
        if (count($parts) !== 2 || $number <= $done || $number > $upto || !desk_valid_login($parts[1])) continue;
        $user = desk_key($parts[1]);
        if (!in_array($user, $again['users'], true)) $again['users'][] = $user;
        $again['last'] = max((int) $again['last'], $number);
    }
    return $again;
}

// The identity the users site gave with an item of its export: 32 lowercase hex digits, '' when
// the export gives none (a list from before users had one) or one of another shape.
function desk_export_identity(DOMElement $item)
{
    $ident = plx_child_text($item, 'ident');
    return preg_match('/^[0-9a-f]{32}$/', $ident) === 1 ? $ident : '';
}

// Whom the stores' files are of when the export was written over a database put back from a
// backup (its "files" element: login => identity, '' for none); null for an export without one.
function desk_files_held(DOMDocument $doc)
{
    $files = $doc->getElementsByTagName('files');
    if ($files->length === 0) return null;
    $held = [];
    foreach ($files->item(0)->getElementsByTagName('held') as $entry) {
        $login = $entry->getAttribute('login');
        $ident = $entry->getAttribute('ident');
        if (desk_valid_login($login) && !isset($held[$login]))
            $held[$login] = preg_match('/^[0-9a-f]{32}$/', $ident) === 1 ? $ident : '';
    }
    return $held;
}

// What the import does to the stores' files, from whom they are of ($held, desk_files_held) to
// the export, by the rule it forgets rows by: [moves from => to, logins whose files go]. A login
// the export lists by the identity a file holder had under another login is hers, corrected; one
// it lists with another identity, or no longer lists, goes.
function desk_files_changes(array $held, DOMDocument $doc)
{
    $holder = [];
    foreach ($held as $login => $ident) if ($ident !== '') $holder[$ident] = $login;
    $listed = [];
    $moves = [];
    foreach ($doc->getElementsByTagName('item') as $item) {
        $login = plx_child_text($item, 'username');
        if (!desk_valid_login($login) || isset($listed[$login])) continue;
        $ident = desk_export_identity($item);
        $listed[$login] = $ident;
        $from = $ident === '' ? null : ($holder[$ident] ?? null);
        if ($from !== null && $from !== $login && !isset($moves[$from]) && !in_array($login, $moves, true)) $moves[$from] = $login;
    }
    $removing = [];
    foreach ($held as $login => $ident) {
        if (isset($moves[$login])) continue;
        if (!array_key_exists($login, $listed)) {
            if ($listed !== []) $removing[] = $login;
        } elseif ($ident !== '' && $listed[$login] !== '' && !hash_equals($ident, $listed[$login])) {
            $removing[] = $login;
        }
    }
    return [$moves, $removing];
}

// The users (stored names) whose login the export gives with another identity than the one the
// database recorded when the users site last gave it: someone else holds it now. Each login's
// first item counts, as the import takes it.
function desk_held_by_another($db, DOMDocument $doc)
{
    $recorded = $db->prepare('SELECT ident FROM listed WHERE username = ?');
    $seen = [];
    $others = [];
    foreach ($doc->getElementsByTagName('item') as $item) {
        $login = plx_child_text($item, 'username');
        if (!desk_valid_login($login) || isset($seen[$login])) continue;
        $seen[$login] = true;
        $ident = desk_export_identity($item);
        $recorded->execute([desk_key($login)]);
        $held = (string) $recorded->fetchColumn();
        $recorded->closeCursor();
        if ($ident !== '' && $held !== '' && !hash_equals($held, $ident)) $others[] = desk_key($login);
    }
    return $others;
}

// Users (their stored names) out of every table of the desktop: their accounts, their classes as
// teachers, the notes they wrote and those sent to them, what the library and the links give them.
function desk_forget_rows($db, array $users)
{
    if ($users === []) return;
    $tables = $db->query("SELECT name FROM sqlite_master WHERE type = 'table'")->fetchAll(PDO::FETCH_COLUMN);
    $drops = [];
    foreach (['users' => 'username', 'teachers' => 'teacher', 'listed' => 'username', 'added' => 'username', 'unsettled' => 'username'] as $table => $column)
        if (in_array($table, $tables, true)) $drops[] = $db->prepare("DELETE FROM $table WHERE $column = ?");
    if (in_array('notes', $tables, true) && in_array('jobnotes', $tables, true))
        $drops[] = $db->prepare('DELETE FROM jobnotes WHERE idnote IN (SELECT id FROM notes WHERE user = ?)');
    foreach (['notes' => 'user', 'jobnotes' => 'user', 'joblibrary' => 'iduser', 'joblink' => 'iduser'] as $table => $column)
        if (in_array($table, $tables, true)) $drops[] = $db->prepare("DELETE FROM $table WHERE $column = ?");
    foreach ($users as $user)
        foreach ($drops as $drop) $drop->execute([$user]);
}

// ---- What a user stored, found by ownership: never by a name that merely looks like hers ----

// What a settings file of a page defines for $name (its quoted pieces joined, a separator as
// "/"); '' when it defines nothing.
function desk_defined($file, $name)
{
    $text = is_file($file) ? (string) @file_get_contents($file, false, null, 0, 65536) : '';
    if (preg_match('/define\s*\(\s*"' . preg_quote($name, '/') . '"\s*,([^;]*)\)\s*;/', $text, $m) !== 1) return '';
    preg_match_all('/"([^"\\\\]*)"|DIRECTORY_SEPARATOR/', $m[1], $pieces, PREG_SET_ORDER);
    $value = '';
    foreach ($pieces as $piece) $value .= $piece[0] === 'DIRECTORY_SEPARATOR' ? '/' : $piece[1];
    return $value;
}

// A folder below $base named by a page's settings ($relative, "a/b/"), as a path ending in "/",
// when it is a plain folder inside $base; null otherwise.
function desk_store_folder($base, $relative)
{
    if ($relative === '' || strpos($relative, '..') !== false || strpos($relative, "\0") !== false || $relative[0] === '/') return null;
    $path = rtrim($base, '/') . '/' . trim($relative, '/');
    $real = realpath($path);
    $inside = realpath($base);
    if ($real === false || $inside === false || is_link($path) || !is_dir($real) || strncmp($real, $inside . '/', strlen($inside) + 1) !== 0)
        return null;
    return $real . '/';
}

// The sub-folders of $folder (plain ones, no link), as paths.
function desk_subfolders($folder)
{
    $found = [];
    foreach (@scandir($folder) ?: [] as $entry)
        if ($entry !== '.' && $entry !== '..' && $entry[0] !== '.' && is_dir("$folder/$entry") && !is_link("$folder/$entry"))
            $found[] = "$folder/$entry";
    return $found;
}

// The stores of the site, each with its kind and the folder its pages lock when they write it:
// the file manager copied into the desktop (its work folder), the messenger (its data folder),
// and in every item of the library the results stores of its packages, the data folder of its
// server pages and the boards of its posters (a web space's own server pages included), whose
// locks a removal holds while it lists the users they forget.
function desk_forget_stores()
{
    $stores = [];
    foreach (desk_subfolders(desk_root()) as $copy) {
        if (is_file("$copy/php/plexonDesktopFiles.php")) {
            $work = desk_store_folder($copy, 'plexonWorkFiles/');
            if ($work !== null) $stores[] = ['kind' => 'files', 'page' => $copy, 'lock' => $work];
        } elseif (is_file("$copy/php/plexonMessenger.php")) {
            $data = desk_store_folder($copy, desk_defined("$copy/php/cfg.php", 'xmlDir'));
            if ($data !== null) $stores[] = ['kind' => 'messenger', 'page' => $copy, 'lock' => $data];
        }
    }
    foreach (desk_subfolders(desk_root() . '/library') as $item) {
        foreach (desk_subfolders("$item/avalia") as $results) $stores[] = ['kind' => 'results', 'lock' => $results . '/'];
        foreach (array_merge([$item], desk_subfolders($item)) as $page) {
            $data = is_file("$page/php/cfg.php") ? desk_store_folder($page, desk_defined("$page/php/cfg.php", 'xmlDir')) : null;
            if ($data !== null && strpos($data, '/plexonWorkFiles/') !== false)
                $stores[] = ['kind' => 'server', 'lock' => $data];
            // A poster's boards, each its own folder with its objects.
            $boards = is_file("$page/js/plexonPoster.js") ? desk_store_folder($page, desk_defined("$page/php/cfg2.php", 'folderWork')) : null;
            if ($boards !== null)
                foreach (desk_subfolders($boards) as $board) $stores[] = ['kind' => 'board', 'lock' => $board . '/'];
        }
    }
    return $stores;
}

// Runs $work($db) in one exclusive transaction of the database, with the lock of every store
// held, taken before the database's (in the order the pages take them: a page that holds its lock
// may ask the database): no request reads a user or stores a file while users are forgotten.
// Answers what $work answers; what it throws undoes the transaction.
function desk_forgetting($db, callable $work)
{
    $locks = [];
    foreach (desk_forget_stores() as $store) $locks[] = plx_lock($store['lock'], true);
    $db->exec('BEGIN EXCLUSIVE');
    try {
        $answer = $work($db);
        $db->exec('COMMIT');
        return $answer;
    } catch (Exception $e) {
        $db->exec('ROLLBACK');
        throw $e;
    } finally {
        foreach (array_reverse($locks) as $lock) plx_unlock($lock);
    }
}

function desk_remove_tree($path)
{
    if (is_dir($path) && !is_link($path)) {
        foreach (@scandir($path) ?: [] as $entry)
            if ($entry !== '.' && $entry !== '..') desk_remove_tree($path . '/' . $entry);
        @rmdir($path);
    } else {
        @unlink($path);
    }
}

// The records of an XML store (the children of its root) that $mine takes, out of it; answers
// them.
function desk_forget_records($file, callable $mine)
{
    $doc = plx_load_xml($file);
    if ($doc === null || $doc->documentElement === null) return [];
    $gone = [];
    foreach (iterator_to_array($doc->documentElement->childNodes) as $item)
        if ($item instanceof DOMElement && $mine($item)) $gone[] = $doc->documentElement->removeChild($item);
    if ($gone !== []) plx_save_xml($doc, $file);
    return $gone;
}

// The file manager: the users' own folders (named by their login and its token, among the
// teachers' and the pupils'), the entries of its index they wrote with the files and folders
// those name, the entries of anybody's files in their own folders, and their records in its logs.
function desk_forget_file_manager($tool, array $logins)
{
    $tool = realpath($tool);
    $cfg = "$tool/php/cfg.php";
    $key = desk_defined($cfg, 'folderKey');
    $own = [];
    foreach (['profeFold', 'aluFold'] as $kind) {
        $folder = desk_store_folder($tool, desk_defined($cfg, $kind));
        if ($folder === null || $key === '') continue;
        foreach (array_keys($logins) as $login) {
            $path = $folder . $login . '_' . substr(hash_hmac('sha256', $login, $key), 0, 32);
            $own[] = $path . '/';
            desk_remove_tree($path);
        }
    }
    $work = realpath("$tool/plexonWorkFiles");
    $index = desk_defined($cfg, 'xmlFile');
    if ($work === false) return;
    // Entries name their paths from the tool's php folder.
    $site = function ($named) use ($tool) { return strncmp($named, '../', 3) === 0 ? $tool . '/' . substr($named, 3) : ''; };
    $named = [];
    if ($index !== '' && strpos($index, '..') === false && is_file("$tool/$index")) {
        $gone = desk_forget_records("$tool/$index", function (DOMElement $item) use ($logins, $own, $site) {
            $path = $site(plx_child_text($item, 'path'));
            foreach ($own as $folder) if (strncmp($path . '/', $folder, strlen($folder)) === 0) return true;
            return isset($logins[plx_child_text($item, 'usr')]);
        });
        foreach ($gone as $item) $named[] = $site(plx_child_text($item, 'path'));
    }
    $files = [];
    foreach ($named as $path) {
        $real = $path === '' ? false : realpath($path);
        if ($real !== false && !is_link($path) && strncmp($real, $work . '/', strlen($work) + 1) === 0) $files[] = $real;
    }
    // Folders they made go only when nothing of anybody else's is left in them.
    foreach ($files as $real) if (!is_dir($real)) @unlink($real);
    rsort($files);
    foreach ($files as $real) if (is_dir($real) && array_diff(@scandir($real) ?: [], ['.', '..', 'index.php', '.htaccess']) === []) {
        @unlink("$real/index.php");
        @unlink("$real/.htaccess");
        @rmdir($real);
    }
    foreach (@scandir($work) ?: [] as $entry)
        if (substr($entry, -4) === '.php' && $entry !== 'index.php' && $entry[0] !== '.' && is_file("$work/$entry"))
            plx_forget_log("$work/$entry", $logins);
}

// The messenger's posts file in its data folder $data, or null.
function desk_messenger_posts($copy, $data)
{
    $posts = desk_defined("$copy/php/cfg.php", 'xmlFile');
    return $posts !== '' && strpbrk($posts, "/\\") === false && is_file($data . $posts) ? $data . $posts : null;
}

// The messenger: the posts they sent and those sent to them alone, the attachments its record
// gives them (told before their posts go: a post may be what tells it) and their pictures.
function desk_forget_messenger($copy, $data, array $logins)
{
    $posts = desk_messenger_posts($copy, $data);
    require_once "$copy/php/plexonMessengerStore.php";
    $makers = array_merge(desk_listed_logins(), array_keys($logins));
    $theirs = messenger_attachments_of_logins($data, $logins, $makers, $posts === null ? null : plx_load_xml($posts));
    if ($posts !== null)
        desk_forget_records($posts, function (DOMElement $item) use ($logins) {
            return isset($logins[plx_child_text($item, 'from')])
                || (plx_child_text($item, 'type') !== 'G' && isset($logins[plx_child_text($item, 'to')]));
        });
    messenger_remove_attachments($data, $theirs, $makers, null, $logins);
    foreach (array_keys($logins) as $login) @unlink("$copy/plexonWorkFiles/avatars/avatar_$login.jpg");
}

// The list of the users the desktop removed, for the stores of its library's items whose pages
// log in through the desktop: each such store forgets them through its own routine
// (slogin_forget_since, which their login library routes here) at its next request, before it
// serves anything.
function desk_library_forget_list()
{
    return desk_root() . '/' . dbFolder . '/library_forget.php';
}

function desk_forget_since($store, callable $forget, ?callable $move = null)
{
    plx_forget_listed(desk_library_forget_list(), $store, $forget, $move);
}

// The users sites an item of the library carries (its own, a web space's server pages'): their
// pages that still log in through them forget by their lists.
function desk_item_users_copies($item)
{
    $copies = [];
    foreach (array_merge([$item], desk_subfolders($item)) as $folder)
        foreach (desk_subfolders($folder) as $copy) {
            $name = basename($copy);
            $library = "$copy/{$name}_lib.php";
            // A copy the library made the desktop's (its login library a stub) forgets nothing itself.
            if (is_file($library) && is_file("$copy/{$name}_slogin.php")
                && strpos((string) @file_get_contents($library), 'slogin_forget_since') !== false)
                $copies[] = "$copy/{$name}_forget.php";
        }
    return $copies;
}

// Appends the logins to a list of removed users under one new number, after every earlier one,
// and the moves of logins changed ([from => to], "<number>\t<from>\t<to>": see plx_forget_listed):
// each store forgets those listed after the last number it forgot, so a login listed again later
// is forgotten again.
function desk_list_forgotten($list, array $logins, array $moves = [])
{
    $lines = @file($list, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
    $lines = is_array($lines) && $lines !== [] ? $lines : ['<?php exit; ?>'];
    $last = 0;
    foreach (array_slice($lines, 1) as $line) $last = max($last, (int) strtok($line, "\t"));
    $number = max((int) floor(microtime(true) * 1000), $last + 1);
    foreach ($logins as $login) $lines[] = $number . "\t" . $login;
    foreach ($moves as $from => $to) $lines[] = $number . "\t" . $from . "\t" . $to;
    if (!plx_replace_file($list, implode("\n", $lines) . "\n"))
        throw new RuntimeException('The list of removed users cannot be written');
}

// Every file the users (their logins) left in the stores. The desktop's own tools and the
// results of its library's packages (stores of the desktop's) it empties itself; the server pages
// of its library forget them by their own routines, listed for them.
// Run inside desk_forgetting.
function desk_forget_files(array $logins)
{
    $logins = array_fill_keys(array_values(array_filter($logins, 'desk_valid_login')), true);
    if ($logins === []) return;
    foreach (desk_forget_stores() as $store) {
        $folder = $store['lock'];
        switch ($store['kind']) {
        case 'files':
            desk_forget_file_manager($store['page'], $logins);
            break;
        case 'messenger':
            desk_forget_messenger($store['page'], $folder, $logins);
            break;
        case 'results':
            // A package's results file is named by the stored name (or its digest).
            foreach (array_keys($logins) as $login) {
                $stored = desk_key($login);
                @unlink($folder . $stored . '.xml');
                @unlink($folder . 'u_' . sha1($stored) . '.xml');
            }
            break;
        }
    }
    desk_list_forgotten(desk_library_forget_list(), array_keys($logins));
    foreach (desk_subfolders(desk_root() . '/library') as $item)
        foreach (desk_item_users_copies($item) as $list) desk_list_forgotten($list, array_keys($logins));
}

// ---- a user whose login the users site corrected: everything she stored follows her ----

// The users the export lists under another login than the one the desktop recorded with their
// identity, [from => to] by login: the same people, their logins corrected. Each login's first
// item counts, as the import takes it; a user the database no longer holds has nothing to move.
function desk_moved_logins($db, DOMDocument $doc)
{
    $holder = [];
    foreach ($db->query("SELECT l.username, l.ident FROM listed l JOIN users u ON u.username = l.username WHERE l.ident <> ''") as $row)
        $holder[(string) $row['ident']] = desk_plain($row['username']);
    $seen = [];
    $moves = [];
    foreach ($doc->getElementsByTagName('item') as $item) {
        $login = plx_child_text($item, 'username');
        if (!desk_valid_login($login) || isset($seen[$login])) continue;
        $seen[$login] = true;
        $from = $holder[desk_export_identity($item)] ?? null;
        if ($from !== null && $from !== $login && desk_valid_login($from) && !isset($moves[$from]) && !in_array($login, $moves, true))
            $moves[$from] = $login;
    }
    return $moves;
}

// Every row of the desktop's tables kept by the moving users' stored names, given their new ones
// through a name no login has (so that two users who swap logins keep their own), in the import's
// transaction. Notes, recipients and what the library gives join those the new login holds.
function desk_move_rows($db, array $moves)
{
    if ($moves === []) return;
    $tables = $db->query("SELECT name FROM sqlite_master WHERE type = 'table'")->fetchAll(PDO::FETCH_COLUMN);
    $columns = ['users' => 'username', 'listed' => 'username', 'added' => 'username', 'unsettled' => 'username',
                'teachers' => 'teacher', 'notes' => 'user', 'jobnotes' => 'user', 'joblibrary' => 'iduser', 'joblink' => 'iduser'];
    // A new login that another account still holds after the removals is someone's: nothing is
    // taken from either, and the import waits (its transaction undone) until the list says whose
    // it is.
    $sources = array_fill_keys(array_map('desk_key', array_keys($moves)), true);
    $holds = $db->prepare('SELECT 1 FROM users WHERE username = ?');
    foreach ($moves as $to) {
        $holds->execute([desk_key($to)]);
        if ($holds->fetchColumn() !== false && !isset($sources[desk_key($to)]))
            throw new RuntimeException('A corrected login is held by another account');
    }
    foreach ($columns as $table => $column) {
        if (!in_array($table, $tables, true)) continue;
        $rename = $db->prepare("UPDATE $table SET $column = ? WHERE $column = ?");
        foreach ($moves as $from => $to) $rename->execute(['~moving~' . desk_key($to), desk_key($from)]);
        foreach ($moves as $to) $rename->execute([desk_key($to), '~moving~' . desk_key($to)]);
    }
}

// What the moving users stored in the desktop's own stores, under their new logins, and the moves
// listed for the stores of its library's items, which move by their own routines. Run inside
// desk_forgetting, with every store's lock held. Each store moves through plx_move_begin and its
// steps, marked with the number of the import that moves (desk_move_begin): an import that
// stopped halfway and runs again over the same export finishes what is left and does nothing
// twice, a later import moves again, a map moved before included.
function desk_move_files(array $moves, $export)
{
    if ($moves === []) return;
    $number = desk_move_number($export);
    foreach (desk_forget_stores() as $store) {
        $folder = $store['lock'];
        switch ($store['kind']) {
        case 'files':
            desk_move_file_manager($store['page'], $folder, $moves, $number);
            break;
        case 'messenger':
            desk_move_messenger($store['page'], $folder, $moves, $number);
            break;
        case 'results':
            // A package's results file is named by the stored name (or its digest); one her new
            // login holds already gets her records.
            $move = desk_move_begin($folder, $moves, $number);
            if ($move === null) break;
            $ok = true;
            foreach (['plain' => function ($login) { return desk_key($login) . '.xml'; },
                      'digest' => function ($login) { return 'u_' . sha1(desk_key($login)) . '.xml'; }] as $form => $name)
                $ok = $ok && plx_move_renames($move, 'results:' . $form, $folder, function () use ($folder, $moves, $name) {
                    return plx_moved_entries($folder, $moves, $name);
                }, 'plx_merge_records');
            desk_moved($ok && plx_move_done($move));
            break;
        }
    }
    // Each list takes them once for this export: a run again that listed them again would have
    // its stores move them a second time (two users who swapped logins would get them back).
    $lists = [desk_library_forget_list()];
    foreach (desk_subfolders(desk_root() . '/library') as $item)
        foreach (desk_item_users_copies($item) as $list) $lists[] = $list;
    foreach ($lists as $list) {
        $step = 'listed:' . sha1($list);
        if (desk_move_step($export, $step)) continue;
        desk_list_forgotten($list, [], $moves);
        desk_move_step($export, $step, true);
    }
}

// The journal of the import's moves: the number of the import of the export there now, the same
// for every run over it until one is done (the desktop keeps no numbered list of its own stores'
// changes, so it numbers each import that moves), and the steps of it done ("removed": its users'
// files; "listed:" and a list's digest: the moves in that list), which a run again does not redo.
function desk_move_journal()
{
    return desk_root() . '/' . dbFolder . '/moving.php';
}

// The journal as it stands for the export $export: [number or null, steps done].
function desk_move_state($export)
{
    $held = json_decode(substr((string) @file_get_contents(desk_move_journal()), strlen("<?php exit; ?>\n")), true);
    if (!is_array($held) || ($held['export'] ?? null) !== (string) @sha1_file($export) || !is_int($held['number'] ?? null))
        return [null, [], is_array($held) ? (int) ($held['number'] ?? 0) : 0];
    return [$held['number'], is_array($held['steps'] ?? null) ? $held['steps'] : [], $held['number']];
}

function desk_move_number($export, array $steps = [])
{
    [$number, $done, $last] = desk_move_state($export);
    if ($number !== null && array_diff($steps, $done) === []) return $number;
    $number = $number ?? max((int) floor(microtime(true) * 1000), $last + 1);
    $journal = desk_move_journal();
    $text = "<?php exit; ?>\n" . json_encode(['export' => (string) @sha1_file($export), 'number' => $number,
                                               'steps' => array_values(array_unique(array_merge($done, $steps)))]);
    if (!plx_replace_file($journal, $text))
        throw new RuntimeException('The moves cannot be recorded');
    return $number;
}

// Whether a run over the export $export did the step already; with $done, records that it did
// (throwing when it cannot).
function desk_move_step($export, $step, $done = false)
{
    if ($done) {
        desk_move_number($export, [$step]);
        return true;
    }
    return in_array($step, desk_move_state($export)[1], true);
}

// The move of the store $folder of the desktop's: its mark (".forgotten.php", which plx_move_begin
// reads, and no list of changes writes in these stores) is the import's number, so that a move
// done by this import is not done again and one of a later import is a move of its own. Null when
// this import did it already.
function desk_move_begin($folder, array $moves, $number)
{
    $mark = rtrim($folder, '/') . '/.forgotten.php';
    $text = '<?php exit; ?>' . $number;
    if ((string) @file_get_contents($mark) !== $text) {
        if (!plx_replace_file($mark, $text)) desk_moved(false);
    }
    $move = plx_move_begin($folder, $moves);
    if ($move === false) desk_moved(false);
    return $move;
}

// A move that could not be done undoes the import's transaction: the next request runs it again.
function desk_moved($done)
{
    if ($done !== true) throw new RuntimeException('What a user stored cannot be moved');
}

// The text of an XML store with the records $change(item) rewrites, for plx_move_rewrite: the same
// text when nothing changes, or when it does not read as XML (left as it is).
function desk_moved_records($text, callable $change)
{
    if ($text === null) return null;
    $doc = new DOMDocument('1.0', 'UTF-8');
    $doc->preserveWhiteSpace = false;
    if (!@$doc->loadXML($text, LIBXML_NONET) || $doc->documentElement === null) return $text;
    $changed = false;
    foreach ($doc->documentElement->childNodes as $item) if ($item instanceof DOMElement) $changed = $change($item) || $changed;
    return $changed ? $doc->saveXML() : $text;
}

// The text of each child $name of $item given through $map, where it names one of its keys; true
// when one changed.
function desk_move_field(DOMElement $item, $name, array $map)
{
    $changed = false;
    foreach ($item->childNodes as $child)
        if ($child instanceof DOMElement && $child->tagName === $name && isset($map[$child->textContent])) {
            $child->textContent = $map[$child->textContent];
            $changed = true;
        }
    return $changed;
}

// The file manager: the users' own folders (named by their login and its token; one her new login
// holds already takes in what hers holds), the entries of its index they wrote, and the paths of
// the entries that lie in their folders.
function desk_move_file_manager($tool, $work, array $moves, $number)
{
    $tool = realpath($tool);
    $cfg = "$tool/php/cfg.php";
    $key = desk_defined($cfg, 'folderKey');
    if ($tool === false || $key === '') return;
    $own = function ($login) use ($key) { return $login . '_' . substr(hash_hmac('sha256', $login, $key), 0, 32); };
    $move = desk_move_begin($work, $moves, $number);
    if ($move === null) return;
    $ok = true;
    foreach (['profeFold', 'aluFold'] as $kind) {
        $folder = desk_store_folder($tool, desk_defined($cfg, $kind));
        if ($folder !== null)
            $ok = $ok && plx_move_renames($move, 'personal:' . $kind, $folder, function () use ($folder, $moves, $own) {
                return plx_moved_entries($folder, $moves, $own);
            }, true);
    }
    $index = desk_defined($cfg, 'xmlFile');
    if ($ok && $index !== '' && strpos($index, '..') === false && is_file("$tool/$index")) {
        $folders = [];
        foreach ($moves as $from => $to) $folders['/' . $own($from) . '/'] = '/' . $own($to) . '/';
        $ok = plx_move_rewrite($move, 'index', "$tool/$index", function ($text) use ($moves, $folders) {
            return desk_moved_records($text, function (DOMElement $item) use ($moves, $folders) {
                $changed = desk_move_field($item, 'usr', $moves);
                foreach ($item->childNodes as $child)
                    if ($child instanceof DOMElement && $child->tagName === 'path')
                        foreach ($folders as $old => $new)
                            if (strpos($child->textContent . '/', $old) !== false) {
                                $child->textContent = rtrim(str_replace($old, $new, $child->textContent . '/'), '/');
                                $changed = true;
                                break;
                            }
                return $changed;
            });
        });
    }
    desk_moved($ok && plx_move_done($move));
}

// The messenger: the posts they sent and those sent to them, the attachments its record gives
// them (whose names, and the posts that show them, stay as they are) and their pictures.
function desk_move_messenger($copy, $data, array $moves, $number)
{
    $move = desk_move_begin($data, $moves, $number);
    if ($move === null) return;
    $posts = desk_messenger_posts($copy, $data);
    require_once "$copy/php/plexonMessengerStore.php";
    $ok = messenger_move_attachments($move, $data, desk_listed_logins(), $posts === null ? null : plx_load_xml($posts));
    if ($ok && $posts !== null)
        $ok = plx_move_rewrite($move, 'posts', $posts, function ($text) use ($moves) {
            return desk_moved_records($text, function (DOMElement $item) use ($moves) {
                $changed = desk_move_field($item, 'from', $moves);
                if (plx_child_text($item, 'type') !== 'G') $changed = desk_move_field($item, 'to', $moves) || $changed;
                return $changed;
            });
        });
    $avatars = "$copy/plexonWorkFiles/avatars";
    $ok = $ok && plx_move_renames($move, 'avatars', $avatars, function () use ($avatars, $moves) {
        return plx_moved_files($avatars, $moves, function ($login) { return 'avatar_' . $login . '.jpg'; });
    });
    desk_moved($ok && plx_move_done($move));
}

// A login the desktop holds without knowing whose it is now (desk_import), or one its database,
// put back from a backup, holds otherwise than the last export lists it (desk_behind): refused
// with the users site's answer for a site that cannot read its users, HTTP 503, until a
// publication settles it.
function desk_unsettled($login)
{
    $db = desk_db();
    $tables = $db->query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'unsettled'")->fetchAll(PDO::FETCH_COLUMN);
    if (!desk_valid_login($login)) return false;
    if ($tables === []) return desk_behind($login);
    $find = $db->prepare('SELECT 1 FROM unsettled WHERE username = ?');
    $find->execute([desk_key($login)]);
    return $find->fetchColumn() !== false || desk_behind($login);
}

// The users of the last export the editor wrote, as it lists them beside the desktop's users copy
// (outside the database's folder, so that a backup put back there leaves it): the export's digest
// and each login's identity ('' for none); null when there is no such list.
function desk_listed_record()
{
    static $record = false;
    if ($record !== false) return $record;
    $lines = @file(desk_root() . '/' . uName . '/' . uName . '_listed.php', FILE_IGNORE_NEW_LINES);
    $record = null;
    if (!is_array($lines) || count($lines) < 2 || $lines[0] !== '<?php exit; ?>' || preg_match('/^[0-9a-f]{64}$/', $lines[1]) !== 1)
        return $record;
    $users = [];
    foreach (array_slice($lines, 2) as $line) {
        $parts = explode("\t", $line);
        if (count($parts) === 2 && !isset($users[$parts[0]])) $users[$parts[0]] = $parts[1];
    }
    $record = ['digest' => $lines[1], 'users' => $users];
    return $record;
}

// Whether the database is of an older export than the last the editor wrote (its folder put back
// from a backup), and holds that login otherwise than that export lists it: not at all, with
// another identity, or still while the export no longer lists it. Only the desktop's publication
// brings the database up to that export; until then the login is refused as unsettled, never
// taken for a wrong password, and never let in to what its earlier holder stored.
function desk_behind($login)
{
    $record = desk_listed_record();
    if ($record === null || is_file(desk_root() . '/' . dbFolder . '/' . uName . '.xml')) return false;
    $db = desk_db();
    $tables = $db->query("SELECT name FROM sqlite_master WHERE type = 'table'")->fetchAll(PDO::FETCH_COLUMN);
    $digest = in_array('imported', $tables, true) ? (string) $db->query('SELECT digest FROM imported')->fetchColumn() : '';
    if (hash_equals($record['digest'], $digest)) return false;
    $find = $db->prepare(in_array('listed', $tables, true)
        ? 'SELECT ifnull(l.ident, \'\') FROM users u LEFT JOIN listed l ON l.username = u.username WHERE u.username = ?'
        : "SELECT '' FROM users WHERE username = ?");
    $find->execute([desk_key($login)]);
    $held = $find->fetchColumn();
    if (array_key_exists($login, $record['users'])) {
        $ident = $record['users'][$login];
        return $held === false || ($ident !== '' && (string) $held !== '' && !hash_equals((string) $held, $ident));
    }
    if ($held === false || !in_array('added', $tables, true)) return $held !== false;
    $added = $db->prepare('SELECT 1 FROM added WHERE username = ?');
    $added->execute([desk_key($login)]);
    return $added->fetchColumn() === false;
}

function desk_refuse_unsettled()
{
    include desk_root() . '/' . uName . '/' . uName . '_para.php';
    plx_refuse_unreadable($usuariosLogin ?? null);
}

// The session key of this desktop's user. Only the desktop's login writes it: the session is
// shared by every site of the host, and any users site (a copy in a library item too) writes its
// own user under "Username", which the desktop never reads. Named by the desktop's key, so a
// session of another desktop on the same host is no login here.
function desk_session_key()
{
    return 'plexonDesktop_' . substr(hash('sha256', 'plexonDesktop|' . keynum), 0, 32);
}

// The session user's row, or null for a visitor.
function desk_user()
{
    $key = desk_session_key();
    $held = isset($_SESSION[$key]) && is_array($_SESSION[$key]) ? $_SESSION[$key] : [];
    if (!isset($held['user'], $held['password']) || !is_string($held['user']) || !is_string($held['password']))
        return null;
    $find = desk_db()->prepare('SELECT * FROM users WHERE username = ?');
    $find->execute([$held['user']]);
    $row = $find->fetch(PDO::FETCH_ASSOC);
    if ($row === false) return null;
    if (desk_unsettled(desk_plain($row['username']))) desk_refuse_unsettled();
    // A session lasts only as long as the password it began with: a changed password ends the
    // user's other sessions.
    if (!hash_equals(desk_password_mark($row['password']), $held['password'])) {
        desk_logout();
        return null;
    }
    return $row;
}

// What a session keeps of the password it began with: no hash itself, bound to this desktop.
function desk_password_mark($hash)
{
    return hash_hmac('sha256', (string) $hash, 'plexonPassword|' . keynum);
}

// The session of the user whose password has just changed to $hash goes on.
function desk_keep_session($hash)
{
    $key = desk_session_key();
    if (isset($_SESSION[$key]) && is_array($_SESSION[$key])) $_SESSION[$key]['password'] = desk_password_mark($hash);
}

// The logins of the desktop's users, in the order of its rows: the users list of every login
// library the desktop gives its library's items.
function desk_listed_logins()
{
    return array_map('desk_plain', desk_db()->query('SELECT username FROM users ORDER BY rowid')->fetchAll(PDO::FETCH_COLUMN));
}

// What a users site's dameValor answers, of the desktop's user of that login: "NOM", "CUR",
// "GRU", "ROL" (desk_type) and "TIP", a pupil's teacher being the session user when he teaches
// her; '' for a login the desktop does not list.
function desk_user_value($username, $tipo)
{
    $find = desk_db()->prepare('SELECT * FROM users WHERE username = ?');
    $find->execute([desk_key((string) $username)]);
    $row = $find->fetch(PDO::FETCH_ASSOC);
    if ($row === false) return '';
    $code = strtoupper(trim((string) $tipo));
    $type = desk_type($row);
    if ($code === 'ROL') return $type;
    if ($code === 'TIP') {
        if ($type !== 'alu') return $type;
        $me = desk_user();
        $teaches = $me !== null && desk_type($me) === 'profe' && isset(desk_pupils_of($me['username'])[$row['username']]);
        return $teaches ? desk_plain($me['fullsusername']) : '';
    }
    $columns = ['NOM' => 'fullsusername', 'CUR' => 'cur', 'GRU' => 'gru'];
    return isset($columns[$code]) ? desk_plain($row[$columns[$code]]) : '';
}

// "admin" (the coordinator), "profe" (a teacher) or "alu".
function desk_type($row)
{
    $type = desk_plain($row['usertype']);
    return ($type === 'admin' || $type === 'profe') ? $type : 'alu';
}

// The pupils a teacher teaches (teacher: his stored name): pupils whose course and group are
// one of the teacher's rows, each once, keyed by stored name, in the order of those rows.
function desk_pupils_of($teacher)
{
    $find = desk_db()->prepare('SELECT u.username, u.fullsusername, u.cur, u.gru FROM teachers t JOIN users u ON u.cur = t.cur AND u.gru = t.gru WHERE t.teacher = ? AND u.usertype = ? ORDER BY t.rowid, u.rowid');
    $find->execute([$teacher, desk_key('alu')]);
    $pupils = [];
    foreach ($find->fetchAll(PDO::FETCH_ASSOC) as $row) $pupils[$row['username']] = $row;
    return $pupils;
}

// The stored password of the user of that login name; null when the database holds none.
function desk_stored_password($login)
{
    if (!desk_valid_login($login)) return null;
    $find = desk_db()->prepare('SELECT password FROM users WHERE username = ?');
    $find->execute([desk_key($login)]);
    $hash = $find->fetchColumn();
    return is_string($hash) ? $hash : null;
}

// True when the password is the login's; null when it is, but no new session could be begun
// (a session id the browser came with must not become a logged-in one).
function desk_login($login, $password)
{
    $hash = $password === '' || !desk_fits($password, DESK_MAX_PASSWORD) ? null : desk_stored_password($login);
    // An unknown name takes as long as a wrong password.
    if ($hash === null) return plx_login_dummy_check($password);
    if (!password_verify($password, $hash)) return false;
    if (!@session_regenerate_id(true)) return null;
    $_SESSION[desk_session_key()] = ['user' => desk_key($login), 'password' => desk_password_mark($hash)];
    // The desktop's pages tell its teachers what they tell no pupil (plx_teacher_here).
    plx_mark_teacher(desk_root(), desk_user_value($login, 'ROL') !== 'alu');
    return true;
}

// The post of the login form (the users folder's check page). A login from a form of another
// site is refused without a look at its password; so is one from a client locked after failed
// logins (the users site's rules), with HTTP 429 and the lockout message on the login form, and
// one whose attempt cannot be counted, with 503 (507 for a full disk) and the sentence for it.
// Otherwise the browser goes back to the desktop, logged in or with the error.
function desk_login_request()
{
    desk_import();
    $name = plx_post('slogin_POST_username');
    $shown = mb_substr($name, 0, DESK_MAX_LOGIN, 'UTF-8');
    if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST' || plx_login_foreign()) {
        header('Location: ../index.php');
        return;
    }
    if (desk_unsettled($name)) desk_refuse_unsettled();
    $attempt = plx_login_begin(desk_root() . '/' . dbFolder, $name, desk_stored_password($name) !== null);
    if ($attempt['wait'] > 0) {
        desk_locked_page($attempt, $shown);
        return;
    }
    $right = desk_login($name, plx_post('slogin_POST_password'));
    $attempt = plx_login_end($attempt, $right !== false);
    if ($right === null) $attempt = plx_login_unrecorded($attempt, 'failed');
    if ($right !== true && $attempt['wait'] > 0) {
        desk_locked_page($attempt, $shown);
        return;
    }
    if ($right) {
        header('Location: ../index.php');
        return;
    }
    unset($_SESSION[desk_session_key()]);
    header('Location: ../index.php?estado=1&usu=' . rawurlencode($shown));
}

// The desktop's login form answered from the check page with the status of $attempt (429, or 503
// or 507 for an attempt that could not be counted) and its wait: the users site's sentence for
// it in place of its error, and the name typed. The form's addresses are the desktop's, one
// folder up.
function desk_locked_page($attempt, $name)
{
    http_response_code($attempt['status']);
    header('Retry-After: ' . $attempt['wait']);
    header('Content-Type: text/html; charset=utf-8');
    $_GET['estado'] = '1';
    $_GET['usu'] = $name;
    $users = desk_root() . '/' . uName . '/' . uName;
    include_once $users . '_para.php';
    $said = $attempt['status'] === 429 ? ($bloqueoLogin ?? null) : ($rexistroLogin ?? null);
    if (is_string($said) && $said !== '') $erroLogin = $said;
    ob_start();
    include $users . '_slogin.php';
    echo preg_replace('/<head>/i', '<head><base href="../">', (string) ob_get_clean(), 1);
}

function desk_logout()
{
    $_SESSION = [];
    if (session_status() === PHP_SESSION_ACTIVE) session_destroy();
}

// The token the desktop page sends back with every request.
function desk_token()
{
    if (!isset($_SESSION['slogin_token']) || !is_string($_SESSION['slogin_token']) || strlen($_SESSION['slogin_token']) !== 64) {
        $_SESSION['slogin_token'] = bin2hex(random_bytes(32));
    }
    return $_SESSION['slogin_token'];
}

// ---- what the desktop's own pages store ----

// Writes the text file $path (in the user's own folder) as the file manager stores a file: ''
// when written; else why not: 'damaged' (the index cannot be read), 'quota' (past the user's
// share), 'entries' or 'full' (no room in the index), 'disk' (no room on the disk), 'write'.
function desk_store_text($path, $text)
{
    if (xa_index_damaged()) return 'damaged';
    $lock = plx_lock(xa_work(), true);
    try {
        $existed = is_file($path);
        $old = $existed ? (int) filesize($path) : 0;
        if (strlen($text) > $old && xa_over_quota('1', strlen($text) - $old, $path)) return 'quota';
        $doc = xa_index_load();
        $entry = xa_page_path($path);
        $new = !xa_entries($doc, $entry);
        if ($new && !xa_index_put($doc, '1', $entry, '')) return xa_index_refusal($doc);
        if (!plx_replace_file($path, $text)) return plx_write_failure() === 'full' ? 'disk' : 'write';
        if ($new && !xa_index_save($doc)) {
            // No file is kept without its entry.
            $why = plx_write_failure();
            if (!$existed) @unlink($path);
            return $why === 'full' ? 'disk' : 'write';
        }
        return '';
    } finally {
        plx_unlock($lock);
    }
}

// A user's own folder, made on first use (when the folder it lies in is there) with its page
// that lists nothing: one a user. False when it is missing and cannot be made.
function desk_make_user_folder($folder)
{
    if ($folder === '' || is_dir($folder) || !is_dir(dirname($folder))) return true;
    return @mkdir($folder, 0777) && plx_placeholder_page($folder, 'XARQUIVOS');
}

// The notes' tables, made on first use by the notes page or its back end; scrambled and free
// texts are declared TEXT, so that a scrambled value made of digits keeps its leading zeros.
function desk_make_notes_tables($db)
{
    $db->exec('CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT,color TEXT,start TEXT,finish TEXT,type STRING,txt TEXT, coment TEXT)');
    $db->exec('CREATE TABLE IF NOT EXISTS jobnotes (idnote INTEGER, user TEXT)');
}

// The notes one user keeps, and the bytes of their titles and comments as stored: well under what
// the database and a page that lists a class's notes can hold.
define('NOTE_MAX_NOTES', 300);
define('NOTE_MAX_USER_BYTES', 2000000);

// Whether the notes of the stored user $user hold room for one of $bytes more (with $id, the
// note of that id given those bytes in place of its own). Run inside the write's transaction, so
// notes sent at once never pass the bound together.
function notes_room($user, $bytes, $id = null)
{
    $find = desk_db()->prepare('SELECT COUNT(*), COALESCE(SUM(LENGTH(CAST(txt AS BLOB)) + LENGTH(CAST(coment AS BLOB))), 0) '
                               . 'FROM notes WHERE user = ? AND id IS NOT ?');
    $find->execute([$user, $id]);
    [$count, $kept] = array_map('intval', $find->fetch(PDO::FETCH_NUM));
    return ($id !== null || $count < NOTE_MAX_NOTES) && $kept + $bytes <= NOTE_MAX_USER_BYTES;
}

// A new note of the stored user $user ($note as the notes' back end takes it, its title and
// comment scrambled here), within her bound: its id, 0 when her notes have no room for it, null
// when it could not be stored.
function desk_add_note($user, array $note, $start)
{
    $db = desk_db();
    [$txt, $coment] = [desk_key($note['text']), desk_key($note['coment'])];
    $db->exec('BEGIN IMMEDIATE');
    try {
        if (!notes_room($user, strlen($txt) + strlen($coment))) {
            $db->exec('ROLLBACK');
            return 0;
        }
        $add = $db->prepare('INSERT INTO notes (user, color, start, finish, type, txt, coment) VALUES (?, ?, ?, ?, ?, ?, ?)');
        $add->execute([$user, $note['color'], $start, $note['end'], $note['type'], $txt, $coment]);
        $id = (int) $db->lastInsertId();
        $db->exec('COMMIT');
        return $id;
    } catch (Exception $e) {
        desk_failed_change($db, $e);
        return null;
    }
}

// A change the database could not make, undone (SQLite may have undone it already); one the disk
// had no room for is remembered as such (plx_write_failure), for the answer to say so.
function desk_failed_change(PDO $db, Exception $e)
{
    if ($e instanceof PDOException && (int) ($e->errorInfo[1] ?? 0) === 13) plx_write_failure('full');
    try {
        $db->exec('ROLLBACK');
    } catch (Exception $none) {
        // Nothing was left to undo.
    }
}

// The note $old (its row) changed to $note: a note made longer takes room of its writer's
// bound. 'changed', 'full', or 'failed' when nothing was changed.
function desk_change_note(array $old, array $note)
{
    $db = desk_db();
    [$txt, $coment] = [desk_key($note['text']), desk_key($note['coment'])];
    $db->exec('BEGIN IMMEDIATE');
    try {
        $fits = notes_room($old['user'], strlen($txt) + strlen($coment), (int) $old['id']);
        $changed = $fits ? $db->prepare('UPDATE notes SET color = ?, type = ?, finish = ?, txt = ?, coment = ? WHERE id = ?') : null;
        if ($changed !== null)
            $changed->execute([$note['color'], $note['type'], $note['end'], $txt, $coment, $old['id']]);
        $db->exec('COMMIT');
    } catch (Exception $e) {
        desk_failed_change($db, $e);
        return 'failed';
    }
    if (!$fits) return 'full';
    return $changed->rowCount() < 1 ? 'failed' : 'changed';
}

// The teachers' names the administrator sets ([login, name] rows), in one transaction.
function desk_set_teacher_names(array $rows)
{
    $db = desk_db();
    $db->exec('BEGIN IMMEDIATE');
    $set = $db->prepare('UPDATE users SET fullsusername = ? WHERE username = ? AND usertype = ?');
    foreach ($rows as $row) $set->execute([desk_key($row[1]), $row[0], desk_key('profe')]);
    $db->exec('COMMIT');
}

// The teachers' classes the administrator sets ([login, course, group] rows), written anew
// whole in one transaction: nobody sees the table emptied and half filled again.
function desk_set_teacher_groups(array $rows)
{
    $db = desk_db();
    $db->exec('BEGIN IMMEDIATE');
    $db->exec('DELETE FROM teachers');
    $put = $db->prepare('INSERT INTO teachers (teacher,cur,gru) VALUES (?,?,?)');
    foreach ($rows as $row) $put->execute([$row[0], desk_key($row[1]), desk_key($row[2])]);
    $db->exec('COMMIT');
}

// Each write in a transaction of its own, waiting up to the busy time-out for the others.
function desk_write($sql, $values)
{
    $db = desk_db();
    $db->exec('BEGIN IMMEDIATE');
    try {
        $statement = $db->prepare($sql);
        $statement->execute($values);
        $db->exec('COMMIT');
        return $statement->rowCount();
    } catch (Exception $e) {
        $db->exec('ROLLBACK');
        return -1;
    }
}
