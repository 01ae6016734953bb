{{SITE_STORE}}

// ---- logins: the failure counter and the origin of a posted login ----
// Written into every login that checks passwords (the users site's library, the class desktop):
// one definition for all of them.
if (!function_exists('plx_login_now')) {

// The time the counter counts in: the server's clock, or on a test server the whole seconds in
// the file that its environment names (PLEXON_LOGIN_CLOCK), so that lockouts can be tested
// without waiting.
function plx_login_now()
{
    $file = getenv('PLEXON_LOGIN_CLOCK');
    if (is_string($file) && $file !== '' && is_file($file)) {
        $text = trim((string) @file_get_contents($file));
        if (preg_match('/^[0-9]{1,12}$/', $text) === 1) return (int) $text;
    }
    return time();
}

// The rules of a record, by its kind: the failures it may have before it is locked (or, for a
// name, slowed), the seconds after which one failure is forgiven, and the first and the longest
// lockout (seconds). A lock stops the client that guesses, never the account's owner, and never
// an address on its own (a school shares one): "p" a name tried from one address, "d" a name
// tried from a browser it logged in with and "c" a name tried from another marked browser at an
// address it logged in from lock that client alone; "b" a name tried from a marked browser past
// those ("c") is never stored and never locks: the name's spacing alone holds it back (a turn it
// is told to wait for is kept for it, see plx_login_held); "u" a name, counting the failures
// from browsers and addresses it never logged in from, spaces out only its logins from such
// places and never locks; "o" the turns of their own such places had once the name is spaced
// (see plx_login_decide), as many a day as its limit, never locking.
function plx_login_rules($kind)
{
    if ($kind === 'o') return [PLX_LOGIN_OWN_TURNS, intdiv(86400, PLX_LOGIN_OWN_TURNS), 0, 0];
    return $kind === 'u' ? [5, 3600, 0, 0] : [5, 600, 60, 900];
}

// One more failure for $record, locking it once the limit is reached: first for the first
// lockout and twice as long with each further failure, up to the longest.
function plx_login_count($record, $now)
{
    list($limit, , $first, $longest) = plx_login_rules($record['k']);
    // Beyond a few lockouts more failures change nothing, and all are forgiven in time.
    $record['n'] = min($record['n'] + 1, $limit + 10);
    if ($record['n'] >= $limit && $first > 0)
        $record['u'] = $now + (int) min($longest, $first * (2 ** ($record['n'] - $limit)));
    return $record;
}

// The key of the request's address: an IPv4 address as it stands, an IPv6 one by its /64
// network (one machine has them all).
function plx_login_address_key()
{
    $address = isset($_SERVER['REMOTE_ADDR']) ? (string) $_SERVER['REMOTE_ADDR'] : '';
    $packed = strpos($address, ':') !== false ? @inet_pton($address) : false;
    if (is_string($packed) && strlen($packed) === 16) return 'a:' . bin2hex(substr($packed, 0, 8)) . '::/64';
    return 'a:' . $address;
}

// The record {k: kind, n: failures not yet forgiven, t: when the next is forgiven from, u: locked
// until, or for a name the time its next spaced login may be checked, o: for a client, until when
// it has had its own turn} after forgiving what the time since allows.
function plx_login_forgive($record, $kind, $now)
{
    list(, $forgive) = plx_login_rules($kind);
    $n = max(0, (int) ($record['n'] ?? 0));
    $t = (int) ($record['t'] ?? $now);
    if ($n > 0 && $now > $t) {
        $steps = intdiv($now - $t, $forgive);
        $n = max(0, $n - $steps);
        $t += $steps * $forgive;
    }
    if ($n === 0) $t = $now;
    $kept = ['k' => $kind, 'n' => $n, 't' => $t, 'u' => (int) ($record['u'] ?? 0)];
    if ((int) ($record['o'] ?? 0) > $now) $kept['o'] = (int) $record['o'];
    return $kept;
}

// Where the records live. A name the site lists keeps all of its own (the name's, and those of
// the clients that tried it) in its own file, which nothing sent for another name reads or
// writes: no client, however many names it makes up, can push them out. That file holds at most
// PLX_LOGIN_CLIENTS records of clients, the least recently tried going first, but never one
// that locks. Any other name can never log in, and is counted only so that it is answered as a
// listed one: its records go to a fixed number of shared files, each holding at most
// PLX_LOGIN_RECORDS of them (keys spread by hash), the fewest failures going first when one is
// full. Records are stored by hash (no name or address in them), and a record is written only
// while it has something to remember.
define('PLX_LOGIN_FILES', 64);
define('PLX_LOGIN_RECORDS', 64);

function plx_login_id($key)
{
    return substr(hash('sha256', $key), 0, 32);
}

// The file of what the logins keep of $name, a name the site lists: {d: the browsers and s: the
// addresses it logged in from, each id => known until; r: its records, id => record}.
function plx_login_name_file($name)
{
    return 'k' . plx_login_id('name:' . $name) . '.php';
}

// The file of the record of $key of the login $login.
function plx_login_bucket($login, $key)
{
    if ($login['listed']) return plx_login_name_file($login['name']);
    return sprintf('f%02x.php', hexdec(substr(hash('sha256', 'file:' . $key), 0, 6)) % PLX_LOGIN_FILES);
}

// A record file's content (after its line that stops PHP), [] when there is none; null when it
// cannot be read (what it holds is unknown, so no login it counts may be checked until it can);
// false when it was read but holds no records (cut by a crash, emptied): see plx_login_loaded.
function plx_login_read($file)
{
    $text = @file_get_contents($file);
    clearstatcache(true, $file);
    // Another request may have made it between the failed open and the check: that is no
    // failure to read, so it is read again rather than refused as unreadable.
    if ($text === false && is_file($file)) {
        $text = @file_get_contents($file);
        clearstatcache(true, $file);
    }
    if ($text === false || (file_exists($file) && !is_file($file))) return file_exists($file) ? null : [];
    $data = json_decode((string) substr($text, (int) strpos($text, "\n") + 1), true);
    return strncmp($text, "<?php exit; ?>\n", 15) === 0 && is_array($data) ? $data : false;
}

// Writes $data whole (a reader never sees half of it), or removes the file when it is empty.
// False when the file does not hold $data now (plx_write_failure says why).
function plx_login_write($file, $data)
{
    if ($data !== []) return plx_replace_file($file, "<?php exit; ?>\n" . json_encode($data));
    if (@unlink($file)) return true;
    clearstatcache(true, $file);
    if (!file_exists($file)) return true;
    plx_write_failure('failed');
    return false;
}

// Locks the records of the folder for one request's reading and writing: a few file operations,
// never a password check, happen while it is held, so that requests side by side count each
// failure. The lock is taken on the folder's own empty page, which is always there. False when
// the folder cannot be locked.
function plx_login_lock($folder)
{
    $handle = @fopen($folder . '/index.php', 'c');
    if ($handle === false) return false;
    if (!flock($handle, LOCK_EX)) {
        fclose($handle);
        return false;
    }
    return $handle;
}

function plx_login_unlock($handle)
{
    flock($handle, LOCK_UN);
    fclose($handle);
}

// The loaded content of the file $bucket in $store, loading it on first use; a name's own file
// ('k...') holds its records under 'r'. A file that was read but holds no records is taken as
// a fresh one that locks every login it counts ('z': until when), as if each had just reached
// its limit, and is written so when the store is saved: whatever failures it held are lost, so
// no guesser may gain from them, and its owner gets in after the wait instead of never (a
// publication keeps the file, so nothing else would mend it).
function &plx_login_loaded(&$store, $folder, $bucket)
{
    if (!isset($store[$bucket])) {
        $data = plx_login_read($folder . '/' . $bucket);
        $damaged = $data === false;
        if ($damaged) $data = ['z' => plx_login_now() + plx_login_rules('p')[2]];
        $store[$bucket] = ['data' => $data ?? [], 'changed' => $damaged, 'own' => $bucket[0] === 'k',
                           'unread' => $data === null, 'damaged' => $damaged];
    }
    return $store[$bucket];
}

// True when every file $store loaded could be read.
function plx_login_all_read($store)
{
    foreach ($store as $loaded) if ($loaded['unread']) return false;
    return true;
}

// True when a file $store loaded held no records and is to be written afresh.
function plx_login_any_damaged($store)
{
    foreach ($store as $loaded) if ($loaded['damaged']) return true;
    return false;
}

// The seconds every login counted in the file of $key waits because that file was found
// damaged (see plx_login_loaded).
function plx_login_damage_wait(&$store, $login, $key, $now)
{
    $loaded = plx_login_loaded($store, $login['folder'], plx_login_bucket($login, $key));
    return max(0, (int) ($loaded['data']['z'] ?? 0) - $now);
}

// The records of a loaded file, id => record.
function plx_login_records($loaded)
{
    $records = $loaded['own'] ? ($loaded['data']['r'] ?? []) : $loaded['data'];
    if (!is_array($records)) return [];
    unset($records['z']);
    return $records;
}

// The record of $key (kind: its first letter) for the login $login, from the files in $store.
function plx_login_get(&$store, $login, $key, $now)
{
    $records = plx_login_records(plx_login_loaded($store, $login['folder'], plx_login_bucket($login, $key)));
    $data = $records[plx_login_id($key)] ?? [];
    return plx_login_forgive(is_array($data) ? $data : [], $key[0], $now);
}

// Stores the record of $key; in a name's own file it becomes the most recently tried.
function plx_login_put(&$store, $login, $key, $record)
{
    $loaded = &plx_login_loaded($store, $login['folder'], plx_login_bucket($login, $key));
    $records = plx_login_records($loaded);
    $id = plx_login_id($key);
    unset($records[$id]);
    $records[$id] = $record;
    if ($loaded['own']) $loaded['data']['r'] = $records;
    else $loaded['data'] = $records + (isset($loaded['data']['z']) ? ['z' => $loaded['data']['z']] : []);
    $loaded['changed'] = true;
}

// True while a record still holds failures, a lock, a spaced login or a turn had ahead.
function plx_login_worth($record, $now)
{
    return $record['n'] > 0 || $record['u'] > $now || ($record['o'] ?? 0) > $now;
}

// The records of $records still worth keeping, forgiven, in their order.
function plx_login_kept($records, $now)
{
    $kept = [];
    foreach ($records as $id => $data) {
        if (!is_array($data) || !isset($data['k']) || !in_array($data['k'], ['p', 'd', 'c', 'u', 'o'], true)) continue;
        $record = plx_login_forgive($data, $data['k'], $now);
        if (plx_login_worth($record, $now)) $kept[$id] = $record;
    }
    return $kept;
}

// Writes the changed files of $store: forgiven records leave; a name's own file keeps its
// name's records and at most PLX_LOGIN_CLIENTS of its clients' (the least recently tried go
// first, one that locks never), a full shared file the records with the most failures (the
// newest first among equals). False when any could not be written, or was not read (written, it
// would lose what it held).
function plx_login_save($folder, $store, $now)
{
    $saved = true;
    foreach ($store as $bucket => $loaded) {
        if ($loaded['unread']) {
            plx_write_failure('failed');
            return false;
        }
        if (!$loaded['changed']) continue;
        if ($loaded['damaged'])
            error_log('Plexon: ' . $folder . '/' . $bucket . ' held no login records (cut or emptied): it is replaced by '
                      . 'one that locks every login it counts for ' . plx_login_rules('p')[2] . ' seconds');
        $kept = plx_login_kept(plx_login_records($loaded), $now);
        $locked = (int) ($loaded['data']['z'] ?? 0);
        if ($loaded['own']) {
            $clients = array_filter($kept, function ($record) { return in_array($record['k'], ['p', 'd', 'c'], true); });
            $over = count($clients) - PLX_LOGIN_CLIENTS;
            foreach ($clients as $id => $record) {
                if ($over <= 0) break;
                if ($record['u'] > $now) continue;
                unset($kept[$id]);
                $over--;
            }
            $data = $loaded['data'];
            unset($data['r'], $data['z']);
            if ($kept !== []) $data['r'] = $kept;
            if ($locked > $now) $data['z'] = $locked;
            $saved = plx_login_write($folder . '/' . $bucket, $data) && $saved;
            continue;
        }
        if (count($kept) > PLX_LOGIN_RECORDS) {
            uasort($kept, function ($a, $b) { return [$b['n'], $b['t']] <=> [$a['n'], $a['t']]; });
            $kept = array_slice($kept, 0, PLX_LOGIN_RECORDS, true);
        }
        if ($locked > $now) $kept['z'] = $locked;
        $saved = plx_login_write($folder . '/' . $bucket, $kept) && $saved;
    }
    return $saved;
}

// The folder of the records below $dataFolder (a private data folder), made or not.
function plx_login_folder_path($dataFolder)
{
    return rtrim($dataFolder, '/\\') . '/logins';
}

// The folder of the records below $dataFolder, made on first use; '' when it cannot be made.
function plx_login_folder($dataFolder)
{
    if ($dataFolder === '') return '';
    return plx_private_folder(plx_login_folder_path($dataFolder));
}

// Removes what earlier versions of the site left in $folder, a file per name, address or browser
// ever tried (empty ones among them): a few hundred at a time, so that no request takes long
// however many there are.
function plx_login_sweep_old($folder)
{
    $list = @opendir($folder);
    if ($list === false) return;
    for ($read = 0, $removed = 0; $read < 5000 && $removed < 500 && ($entry = readdir($list)) !== false; $read++) {
        if (preg_match('/^[0-9a-f]{64}\.php$/', $entry) === 1 && @unlink($folder . '/' . $entry)) $removed++;
    }
    closedir($list);
}

// How long a browser or an address where a name logged in stays known as the owner's (seconds),
// and how many of each a name keeps (the least recently used go).
define('PLX_LOGIN_TRUST', 180 * 86400);
define('PLX_LOGIN_PLACES', 16);
// The longest spacing of a name's logins from places it never logged in from (seconds): no more
// than 720 of them are checked in a day, however many addresses try.
define('PLX_LOGIN_LONGEST_SPACING', 120);
// How many addresses a day may each have one turn of their own at a spaced name (checked at
// once, not waiting for the name's next spaced login), and how long an address waits for its
// next: so that a flood of logins, which takes every spaced login, cannot keep the owner out of
// a new place, while the name's checks stay bounded (these and the spaced ones) whatever
// addresses try.
define('PLX_LOGIN_OWN_TURNS', 64);
define('PLX_LOGIN_OWN_TURN_EVERY', 86400);
// The clients a listed name keeps records of: as many as the addresses that may have a turn of
// their own in a day, so that no fewer addresses can push out the record of a turn had and take
// another.
define('PLX_LOGIN_CLIENTS', PLX_LOGIN_OWN_TURNS);
// How many marked browsers a name has not logged in with are counted each by itself ("c") at the
// addresses the name logged in from: a classmate's failures there lock her browser, never a
// browser new to the name. Beyond them (a guesser taking a new mark for every few guesses) such a
// browser ("b") is checked only in a turn of the name's spacing, one at a time even before the
// name is spaced, so that the name's checks stay bounded however many marks are taken; it shares
// no record with anyone at the address, so that no one's failures lock it.
define('PLX_LOGIN_MARKED', 4);
// How many of a name's spaced turns may be held ahead, each for the marked browser past those
// that was told to wait for it (see plx_login_held), and how long a held turn waits for its
// browser once it has come (seconds): the login page sends the login again when it is told.
define('PLX_LOGIN_HELD', 16);
define('PLX_LOGIN_HOLD_GRACE', 120);

// The cookie that marks a browser, one per site (named by a hash of its private data folder, so
// that sites of one host never read each other's); its value is a random id that means nothing
// until a name logs in with it.
function plx_login_device_cookie($folder)
{
    return 'plexon_device_' . substr(hash('sha256', 'device:' . $folder), 0, 16);
}

function plx_login_device($folder)
{
    $name = plx_login_device_cookie($folder);
    $value = isset($_COOKIE[$name]) && is_string($_COOKIE[$name]) ? $_COOKIE[$name] : '';
    return preg_match('/^[0-9a-f]{32}$/', $value) === 1 ? $value : '';
}

// The mark of the browser for the logins below $dataFolder (the private data folder, made or
// not): the one it sent, or a new one given to it now. Every page that shows the login form
// gives it, so that a browser has its mark before it logs in and is counted by it; nothing is
// written.
function plx_login_mark($dataFolder)
{
    if ($dataFolder === '') return '';
    $folder = plx_login_folder_path($dataFolder);
    $mark = plx_login_device($folder);
    if ($mark !== '') return $mark;
    $mark = bin2hex(random_bytes(16));
    if (!headers_sent()) {
        $secure = !empty($_SERVER['HTTPS']) && strtolower((string) $_SERVER['HTTPS']) !== 'off';
        setcookie(plx_login_device_cookie($folder), $mark,
                  ['expires' => time() + PLX_LOGIN_TRUST, 'path' => '/', 'httponly' => true,
                   'samesite' => 'Lax', 'secure' => $secure]);
    }
    return $mark;
}

// True when the marked browser $device is counted by itself for the name of $login: it has a
// record of its own, or the name has fewer than PLX_LOGIN_MARKED such records.
function plx_login_counted_alone(&$store, $login, $device, $now)
{
    $loaded = plx_login_loaded($store, $login['folder'], plx_login_name_file($login['name']));
    $kept = plx_login_kept(plx_login_records($loaded), $now);
    if (isset($kept[plx_login_id('c:' . $login['name'] . '|' . $device)])) return true;
    $counted = 0;
    foreach ($kept as $record) if ($record['k'] === 'c') $counted++;
    return $counted < PLX_LOGIN_MARKED;
}

// Before the password of $name is checked ($listed: the site lists the name): the login's
// record, with 'wait' the seconds until its client may try again (the login is refused, its
// password unread, while it is above 0). A browser the name has logged in with counts apart, by
// itself, and so does another marked browser at an address the name logged in from (a
// classmate's at the school's), up to PLX_LOGIN_MARKED of them; a marked browser past those is
// checked only in a turn of the name's spacing, which is kept for it once it is told to wait for
// it; any other client counts by the pair of name and address, each attempt counted at once, so
// that requests running side by side never check more passwords than the limit allows. When the
// name has failed often from elsewhere, its logins
// from places it never logged in from (a browser that sends no mark counts as at one) are spaced
// out: an address has one turn of its own, then one login is checked and the next is told how
// long to wait. A browser without a mark is given one, for its next login.
// 'status' says why a login must wait: 429 for the records' rules; 503, or 507 for a full disk,
// when its records cannot be read, locked or written. An attempt that is not counted is never
// checked, or the limit would be off exactly while the disk is full.
function plx_login_begin($dataFolder, $name, $listed)
{
    $login = ['folder' => plx_login_folder($dataFolder), 'name' => $name, 'listed' => (bool) $listed, 'wait' => 0,
              'status' => 0, 'key' => '', 'device' => '', 'mark' => '', 'owner' => false, 'known' => false,
              'spaced' => null, 'held' => false, 'address' => plx_login_address_key()];
    $folder = $login['folder'];
    if ($folder === '') return plx_login_unrecorded($login);
    $login['mark'] = plx_login_mark($dataFolder);
    // A client that must wait is told so from what the records say now, without the lock: a
    // crowd of such requests never queues on it, nor holds the server's workers while it does.
    // Only one that is given a turn to hold takes the lock to note it.
    $store = [];
    $wait = plx_login_decide($login, $store, plx_login_now());
    if (!plx_login_all_read($store)) return plx_login_unrecorded($login, 'failed');
    // A damaged file is replaced under the lock, or every attempt would find it again.
    if ($wait > 0 && !$login['held'] && !plx_login_any_damaged($store)) {
        $login['wait'] = $wait;
        $login['status'] = 429;
        return $login;
    }
    $lock = plx_login_lock($folder);
    if ($lock === false) return plx_login_unrecorded($login, 'failed');
    $now = plx_login_now();
    $store = [];
    $wait = plx_login_decide($login, $store, $now);
    $saved = plx_login_save($folder, $store, $now);
    plx_login_unlock($lock);
    if (!$saved) return plx_login_unrecorded($login);
    $login['wait'] = max(0, $wait);
    $login['status'] = $login['wait'] > 0 ? 429 : 0;
    return $login;
}

// How long a login whose records could not be kept waits before it tries again (seconds).
define('PLX_LOGIN_UNRECORDED_WAIT', 60);

// $login refused because its records could not be read, locked or written ($why, as
// plx_write_failure says it; the last write's failure by default): it waits, 507 when the disk
// was full, else 503, and nothing after it counts it.
function plx_login_unrecorded($login, $why = null)
{
    if ($why !== null) plx_write_failure($why);
    $login['wait'] = PLX_LOGIN_UNRECORDED_WAIT;
    $login['status'] = plx_write_failure() === 'full' ? 507 : 503;
    $login['key'] = '';
    return $login;
}

// Fills in who the client of $login is and the records it counts in, and returns the seconds it
// must wait (above 0: the login is refused, nothing counted); else counts the attempt in $store.
function plx_login_decide(&$login, &$store, $now)
{
    $folder = $login['folder'];
    $name = $login['name'];
    $address = $login['address'];
    $device = plx_login_device($folder);
    // Only a listed name has logged in anywhere.
    $places = $login['listed'] ? plx_login_loaded($store, $folder, plx_login_name_file($name))['data'] : [];
    $login['device'] = $device;
    $login['owner'] = $device !== '' && (int) ($places['d'][plx_login_id($device)] ?? 0) > $now;
    $login['spaced'] = null;
    $login['held'] = false;
    $known = (int) ($places['s'][plx_login_id($address)] ?? 0) > $now;
    if ($login['owner']) $login['key'] = 'd:' . $name . '|' . $device;
    elseif ($known && $device !== '')
        $login['key'] = (plx_login_counted_alone($store, $login, $device, $now) ? 'c:' : 'b:') . $name . '|' . $device;
    else $login['key'] = 'p:' . $name . '|' . $address;
    $kind = $login['key'][0];
    $login['known'] = $kind === 'd' || $kind === 'c';
    $record = $kind === 'b' ? plx_login_forgive([], 'b', $now) : plx_login_get($store, $login, $login['key'], $now);
    $wait = max($record['u'] - $now, plx_login_damage_wait($store, $login, $login['key'], $now));
    if ($wait <= 0 && !$login['known']) {
        $slowed = plx_login_get($store, $login, 'u:' . $name, $now);
        $over = $slowed['n'] - plx_login_rules('u')[0];
        if ($over >= 0 || $kind === 'b') {
            $turns = $kind === 'b' ? null : plx_login_get($store, $login, 'o:' . $name, $now);
            if ($turns !== null && ($record['o'] ?? 0) <= $now && $turns['n'] < plx_login_rules('o')[0]) {
                // The address's own turn, which no flood from other addresses takes from it.
                $record['o'] = $now + PLX_LOGIN_OWN_TURN_EVERY;
                plx_login_put($store, $login, 'o:' . $name, plx_login_count($turns, $now));
            } elseif ($kind === 'b' && ($held = plx_login_held($login, $store, $slowed, $over, $now)) !== null) {
                $wait = $held;
            } elseif ($slowed['u'] > $now) {
                $wait = $slowed['u'] - $now;
            } else {
                // The name's next spaced login; a right password gives it back (plx_login_end).
                $until = $now + plx_login_spacing($over);
                $login['spaced'] = [$slowed['u'], $until];
                $slowed['u'] = $until;
                plx_login_put($store, $login, 'u:' . $name, $slowed);
            }
        }
    }
    if ($wait <= 0 && $kind !== 'b') plx_login_put($store, $login, $login['key'], plx_login_count($record, $now));
    return $wait;
}

// The seconds between a name's spaced logins, $over failures past the limit of its record "u".
function plx_login_spacing($over)
{
    return (int) min(PLX_LOGIN_LONGEST_SPACING, 2 ** max(0, $over));
}

// The spaced turn of a marked browser past the name's marks at an address the name logged in
// from ($login of kind "b", $slowed the name's record "u"), so that a classmate there who sends a
// login the moment each turn opens cannot take every one from the owner's new browsers: a browser
// told to wait is given the name's next turn, which is then kept for it alone (its mark), and
// the next free turn moves one spacing on. The turns are held in order, at most PLX_LOGIN_HELD
// of them ahead; one not taken within PLX_LOGIN_HOLD_GRACE of its time is let go, unused. A
// browser that asks while all are held is told when the first frees and holds nothing: a
// classmate who keeps that many browsers waiting takes each turn as it frees, and so keeps the
// owner's new browsers there out (the README says so). No rule can hold the owner's turn alone,
// since nothing tells her new browser from one of the classmate's, and turns held for every
// browser that asks would be no bound.
// Returns the seconds the browser must wait (0: its turn is now, and is taken), or null when it
// holds none and the name's next turn is free.
function plx_login_held(&$login, &$store, &$slowed, $over, $now)
{
    $loaded = &plx_login_loaded($store, $login['folder'], plx_login_name_file($login['name']));
    $held = [];
    foreach ((is_array($loaded['data']['h'] ?? null) ? $loaded['data']['h'] : []) as $turn) {
        if (is_array($turn) && count($turn) === 2 && is_string($turn[0] ?? null) && (int) ($turn[1] ?? 0) + PLX_LOGIN_HOLD_GRACE >= $now)
            $held[] = [$turn[0], (int) $turn[1]];
    }
    $id = plx_login_id('h:' . $login['name'] . '|' . $login['device']);
    foreach ($held as $k => $turn) {
        if ($turn[0] !== $id) continue;
        if ($turn[1] > $now) return $turn[1] - $now;
        array_splice($held, $k, 1);
        plx_login_keep_held($loaded, $held);
        return 0;
    }
    if ($slowed['u'] <= $now) return null;
    // All held: back when the first of them has come, which leaves a place. A turn that has
    // come holds no place, so that turns told to browsers that never come back keep no one out
    // for longer than they are ahead.
    $ahead = array_filter(array_column($held, 1), function ($at) use ($now) { return $at > $now; });
    if (count($ahead) >= PLX_LOGIN_HELD) return min($ahead) - $now;
    $at = $slowed['u'];
    $held[] = [$id, $at];
    // Those whose time has come go first once there are many.
    plx_login_keep_held($loaded, array_slice($held, -2 * PLX_LOGIN_HELD));
    $slowed['u'] = $at + plx_login_spacing($over);
    plx_login_put($store, $login, 'u:' . $login['name'], $slowed);
    $login['held'] = true;
    return $at - $now;
}

// Notes $held, the turns held of a name, in its loaded file.
function plx_login_keep_held(&$loaded, $held)
{
    if ($held === []) unset($loaded['data']['h']);
    else $loaded['data']['h'] = $held;
    $loaded['changed'] = true;
}

// After the password was checked. Wrong: the name counts the failure too when it came from a
// place the name never logged in from. Right: the client's count starts afresh, a spaced login it
// took is given back (the spacing holds back guesses, not the owner's logins: her new browsers
// one after another all get in), and the browser (by the mark it has, or was given now) and the
// address are known as the owner's for a while.
// $login as plx_login_begin left it, or, when what a wrong password counts could not be kept,
// refused as plx_login_unrecorded makes it (a right one goes on: what it would note only eases
// the owner's next logins).
function plx_login_end($login, $right)
{
    $folder = $login['folder'];
    if ($folder === '' || $login['key'] === '') return $login;
    if (!$right && $login['known']) return $login;
    $device = $login['mark'];
    $lock = plx_login_lock($folder);
    if ($lock === false) return $right ? $login : plx_login_unrecorded($login, 'failed');
    $now = plx_login_now();
    $name = $login['name'];
    $store = [];
    if ($right) {
        if ($login['key'][0] !== 'b') {
            $record = plx_login_get($store, $login, $login['key'], $now);
            $record['n'] = 0;
            $record['u'] = 0;
            plx_login_put($store, $login, $login['key'], $record);
        }
        if (is_array($login['spaced'] ?? null)) {
            $key = 'u:' . $name;
            $slowed = plx_login_get($store, $login, $key, $now);
            // Unless another login has had the next one meanwhile.
            if ($slowed['u'] === $login['spaced'][1]) {
                $slowed['u'] = $login['spaced'][0];
                plx_login_put($store, $login, $key, $slowed);
            }
        }
        $loaded = &plx_login_loaded($store, $folder, plx_login_name_file($name));
        foreach (['d' => $device, 's' => $login['address']] as $kind => $place) {
            $known = isset($loaded['data'][$kind]) && is_array($loaded['data'][$kind]) ? $loaded['data'][$kind] : [];
            $known[plx_login_id($place)] = $now + PLX_LOGIN_TRUST;
            $known = array_filter($known, function ($until) use ($now) { return (int) $until > $now; });
            arsort($known);
            $loaded['data'][$kind] = array_slice($known, 0, PLX_LOGIN_PLACES, true);
        }
        $loaded['changed'] = true;
        unset($loaded);
        plx_login_sweep_old($folder);
    } else {
        $key = 'u:' . $name;
        plx_login_put($store, $login, $key, plx_login_count(plx_login_get($store, $login, $key, $now), $now));
    }
    $saved = plx_login_save($folder, $store, $now);
    plx_login_unlock($lock);
    return $saved || $right ? $login : plx_login_unrecorded($login);
}

// True when a posted login names another site in its Origin (or, without one, its Referer): a
// form on another site must not log the browser in. A request that names no origin passes,
// since a visitor has no token yet.
function plx_login_foreign()
{
    $from = isset($_SERVER['HTTP_ORIGIN']) ? (string) $_SERVER['HTTP_ORIGIN'] : '';
    if ($from === '') $from = isset($_SERVER['HTTP_REFERER']) ? (string) $_SERVER['HTTP_REFERER'] : '';
    if ($from === '') return false;
    $host = isset($_SERVER['HTTP_HOST']) ? strtolower((string) $_SERVER['HTTP_HOST']) : '';
    $parts = parse_url($from);
    if ($host === '' || !is_array($parts) || !isset($parts['host'])) return true;
    $named = strtolower($parts['host']) . (isset($parts['port']) ? ':' . $parts['port'] : '');
    $scheme = isset($parts['scheme']) ? strtolower($parts['scheme']) : '';
    $default = $scheme === 'https' ? ':443' : ':80';
    return !($named === $host || $named . $default === $host || $named === $host . $default);
}

// The longest password checked: bcrypt reads 72 bytes, and a longer text is no password anyone
// typed.
define('PLX_LOGIN_MAX_PASSWORD', 4096);

// A hash that no password matches, checked in place of a user's when the name is unknown (or the
// attempt malformed), so that a refusal takes as long whether the name exists or not.
define('PLX_LOGIN_DUMMY_HASH', '$2y$10$hbHkxhotjrU15NEfhkjZoe7UfCno0kmK1FPDiW3GM.YeyaVr7BA3O');

function plx_login_dummy_check($password)
{
    password_verify(is_string($password) && $password !== '' ? substr($password, 0, 72) : '-', PLX_LOGIN_DUMMY_HASH);
    return false;
}

// What a list of users to forget asks of the store at $store that it has not done yet. The list
// is a file that stops PHP, then a line a change, numbered by update: "<number>\t<login>" for a
// user removed, "<number>\t<from>\t<to>" for a user whose login changed, whose data follows her.
// $forget deletes what the logins it is given stored there, $move gives what each login of its
// map [from => to] stored to its new login (the whole map at once, so that two users who swap
// logins keep their own); each answers true when it is done. The changes go in the order of their
// numbers, and within one number the removals before the moves (a login freed by a removal may
// be the new login of another user). The store remembers the last number it has done, so that a
// login given again starts empty there and stays so. A store calls this before it serves
// anything, whoever keeps the list (a users site's copy, a class desktop); one without $move
// leaves a moved user's data where it was.
function plx_forget_listed($list, $store, callable $forget, ?callable $move = null)
{
    $lines = @file($list, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
    if (!is_array($lines) || count($lines) < 2 || !is_dir($store)) {
        return;
    }
    // The mark is replaced by renaming, so that a write that fails halfway never leaves it at 0
    // (every change done again, a login given again emptied); its lock is a file of its own.
    $marked = rtrim($store, "/") . "/.forgotten.php";
    $lock = @fopen($marked . ".lock.php", "c");
    if ($lock === false) {
        return;
    }
    flock($lock, LOCK_EX);
    $head = "<?php exit; ?>";
    // The last number done, and ":<number>" when the removals of the next were done but not its
    // moves: a removal done again after part of a move could take what the move brought.
    [$done, $half] = array_map('intval', explode(':', substr((string)@file_get_contents($marked), strlen($head)) . ':0'));
    $login = '/^[A-Za-z0-9_.@-]{1,32}$/';
    $changes = [];
    foreach (array_slice($lines, 1) as $line) {
        $parts = explode("\t", $line);
        $number = (int)$parts[0];
        if ($number <= $done || preg_match($login, (string)($parts[1] ?? '')) !== 1) {
            continue;
        }
        if (count($parts) === 2) {
            $changes[$number]['forget'][$parts[1]] = true;
        } elseif (count($parts) === 3 && preg_match($login, $parts[2]) === 1 && $parts[1] !== $parts[2]) {
            $changes[$number]['move'][$parts[1]] = $parts[2];
        }
    }
    ksort($changes);
    $last = $done;
    $halfway = $half;
    $saved = [$done, $half];
    $save = function () use (&$last, &$halfway, &$saved, $marked, $head) {
        if ([$last, $halfway] === $saved) return true;
        if (!plx_replace_file($marked, $head . $last . ($halfway !== 0 ? ':' . $halfway : ''))) return false;
        $saved = [$last, $halfway];
        return true;
    };
    // The removals up to a number with moves are done in one call before its moves (and those
    // after the last move at the end), so that a store that only forgets forgets each login once.
    $pending = [];
    $upto = null;
    $whole = true;
    foreach ($changes as $number => $change) {
        if (isset($change['forget']) && $number !== $half) $pending += $change['forget'];
        if (!isset($change['move']) || $move === null) {
            $upto = $number;
            continue;
        }
        if ($pending !== [] && $forget(array_keys($pending)) !== true) {
            $whole = false;
            break;
        }
        $pending = [];
        if ($upto !== null) $last = $upto;
        // What is done so far is marked before the move: a removal done again after it would
        // take what the move brought.
        $halfway = $number;
        if (!$save() || $move($change['move']) !== true) {
            $whole = false;
            break;
        }
        $last = $number;
        $halfway = 0;
        $upto = null;
    }
    if ($whole && $upto !== null && ($pending === [] || $forget(array_keys($pending)) === true)) {
        $last = $upto;
        $halfway = 0;
    }
    $save();
    flock($lock, LOCK_UN);
    fclose($lock);
}

}

// ---- a site that cannot read its users ----
if (!function_exists('plx_refuse_unreadable')) {

// The answer of a site that cannot tell whose data it holds just now (its users list unreadable, a
// login it holds for no one it can name): HTTP 503 with the users site's sentence ($text, its
// translation; the English one when it has none), and the request ends. Nothing has been changed.
function plx_refuse_unreadable($text)
{
    $text = is_string($text) && $text !== ''
        ? $text
        : "This site cannot read its users just now (it may be being updated). Nothing has been changed: try again in a few minutes.";
    plx_store_unavailable($text);
}

}

// ---- a login's data moved to her new login ----
// A store gives what a login stored to the login its holder has now (see plx_forget_listed) in
// steps, each done once: a step done again through the map would give two users who swapped
// logins each other's data back. A journal in the store (.moving.php) says which steps of the
// move under way are done, so that a move stopped halfway (a crash, a full disk) goes on where it
// stopped, and which moves were done since the store's mark of what it has done was last written,
// so that one done just before a crash is not done again.
if (!function_exists('plx_move_begin')) {

function plx_move_journal_read($store)
{
    $text = @file_get_contents(rtrim($store, '/') . '/.moving.php');
    $journal = is_string($text) ? json_decode(substr($text, strlen('<?php exit; ?>')), true) : null;
    return is_array($journal) ? $journal + ['last' => 0, 'done' => [], 'current' => null]
                              : ['last' => 0, 'done' => [], 'current' => null];
}

function plx_move_journal_write(array $move)
{
    $path = rtrim($move['store'], '/') . '/.moving.php';
    return plx_replace_file($path, '<?php exit; ?>' . json_encode(['last' => $move['last'], 'done' => $move['done'], 'current' => $move['current']]));
}

// The move of the logins of $map [from => to] in the store at $store, as its forget list asks it
// (under the lock plx_forget_listed holds): the journal to hand its steps, or null when this move
// was done already and only the store's mark was not written after it. The moves a request asks
// of a store come in the order of their numbers, counted here, so that a map asked again later
// (two logins swapped back) is a move of its own.
function plx_move_begin($store, array $map)
{
    static $asked = [];
    ksort($map);
    $key = sha1(json_encode($map));
    $mark = (string) @file_get_contents(rtrim($store, '/') . '/.forgotten.php');
    $last = (int) substr($mark, strlen('<?php exit; ?>'));
    $journal = plx_move_journal_read($store);
    // Counted since the mark last moved, as the journal's list of moves done is.
    $nth = $asked[$store][$last] = isset($asked[$store][$last]) ? $asked[$store][$last] + 1 : 0;
    // The mark moved on: the moves listed as done were all taken into it.
    if ((int) $journal['last'] !== $last) {
        $journal['last'] = $last;
        $journal['done'] = [];
    }
    $current = is_array($journal['current']) && ($journal['current']['key'] ?? '') === $key ? $journal['current'] : null;
    if ($current === null && ($journal['done'][$nth] ?? null) === $key) return null;
    $journal['done'] = array_slice($journal['done'], 0, $nth);
    $move = ['store' => $store, 'map' => $map, 'nth' => $nth, 'last' => $last, 'done' => $journal['done'],
             'current' => $current ?? ['key' => $key, 'steps' => []]];
    return plx_move_journal_write($move) ? $move : false;
}

// Records the whole move done; true when it is.
function plx_move_done(array &$move)
{
    $move['done'][$move['nth']] = $move['current']['key'];
    $move['current'] = null;
    return plx_move_journal_write($move);
}

// What $plan() answered for step $name of the move, asked once: a plan made from what the store
// holds before the move keeps, done again, the names it chose then.
function plx_move_plan(array &$move, $name, callable $plan)
{
    $steps = &$move['current']['steps'];
    if (!array_key_exists('plan:' . $name, $steps)) {
        $steps['plan:' . $name] = $plan();
        if (!plx_move_journal_write($move)) return null;
    }
    return $steps['plan:' . $name];
}

// Replaces the file $path by what $change(its text, or null when there is none) makes of it, once:
// the new text is written beside, the journal names it, and it is renamed over the file, so that a
// move taken up again renames what it wrote rather than change the file twice. $change answers
// the same text when nothing changes, false when the file cannot be changed now (tried again at
// the next request). True when the file is replaced, or needed no change.
function plx_move_rewrite(array &$move, $name, $path, callable $change)
{
    $steps = &$move['current']['steps'];
    $step = $steps['file:' . $name] ?? null;
    if ($step === true) return true;
    if ($step === null) {
        $text = is_file($path) ? @file_get_contents($path) : null;
        if ($text === false) return false;
        $next = $change($text);
        if ($next === false) return false;
        if ($next === $text || $next === null) {
            $steps['file:' . $name] = true;
            return plx_move_journal_write($move);
        }
        $step = $path . '.' . bin2hex(random_bytes(6)) . '.moving';
        if (@file_put_contents($step, $next) !== strlen($next)) {
            @unlink($step);
            return false;
        }
        $steps['file:' . $name] = $step;
        if (!plx_move_journal_write($move)) {
            @unlink($step);
            return false;
        }
    }
    // Gone: renamed over the file by the run that stopped after it.
    if (is_file($step) && !@rename($step, $path)) return false;
    $steps['file:' . $name] = true;
    return plx_move_journal_write($move);
}

// Renames entries of $folder (files or folders) as $plan() says [name => new name], once and in two
// phases, so that two which swap names keep their own: each first goes to a hidden name of its
// new name ("~" is in no login, so no store takes it for anyone's), and only when all are there
// to its new name. The plan is made once; a new name is one no entry holds but those the plan
// renames (plx_free_name). An entry is never renamed over another: the step then waits, or, with
// $merge, goes into it (true: plx_merge_entry, a folder of its holder's found there already, which
// a store whose folders take logins' names can have after a half-done earlier run; or the store's
// own rule, $merge(hidden, target), true when the hidden one is gone, e.g. plx_merge_records).
function plx_move_renames(array &$move, $name, $folder, callable $plan, $merge = false)
{
    $pairs = plx_move_plan($move, 'renames:' . $name, $plan);
    if (!is_array($pairs)) return false;
    $steps = &$move['current']['steps'];
    $phase = $steps['renames:' . $name] ?? 1;
    if ($phase === true) return true;
    $folder = rtrim($folder, '/') . '/';
    if ($phase === 1) {
        foreach ($pairs as $from => $to) {
            $hidden = $folder . '.moving~' . $to;
            if (file_exists($folder . $from) && (file_exists($hidden) || !@rename($folder . $from, $hidden))) return false;
        }
        $steps['renames:' . $name] = 2;
        if (!plx_move_journal_write($move)) return false;
    }
    foreach ($pairs as $to) {
        $hidden = $folder . '.moving~' . $to;
        if (!file_exists($hidden)) continue;
        if (file_exists($folder . $to)
                ? $merge === false || ($merge === true ? !plx_merge_entry($hidden, $folder . $to) : $merge($hidden, $folder . $to) !== true)
                : !@rename($hidden, $folder . $to))
            return false;
    }
    $steps['renames:' . $name] = true;
    return plx_move_journal_write($move);
}

// $name when $folder holds no entry of that name, or holds one that $leaving names (renamed away),
// and no name of $taken (those given already) is it; else the first free one $variant(2, 3, ...)
// gives. The name is added to $taken.
function plx_free_name($folder, $name, array $leaving, array &$taken, callable $variant)
{
    $folder = rtrim($folder, '/') . '/';
    $free = function ($candidate) use ($folder, $leaving, $taken) {
        return !isset($taken[$candidate]) && (!file_exists($folder . $candidate) || isset($leaving[$candidate]));
    };
    for ($n = 2, $chosen = $name; !$free($chosen); ++$n) $chosen = $variant($n);
    $taken[$chosen] = true;
    return $chosen;
}

// The renames (for plx_move_renames) that give each login of $map the file of $folder named for
// her ($nameOf(login), a login that can name a file). Where her new login holds one already (none
// should), hers is kept beside it under that name with "~2" (or "~3", ...) before its extension:
// no login's.
function plx_moved_files($folder, array $map, callable $nameOf)
{
    $folder = rtrim($folder, '/') . '/';
    $moved = array_filter($map, function ($to, $from) use ($folder, $nameOf) {
        return plx_file_login((string) $from) && plx_file_login((string) $to) && is_file($folder . $nameOf((string) $from));
    }, ARRAY_FILTER_USE_BOTH);
    $leaving = [];
    foreach (array_keys($moved) as $from) $leaving[$nameOf((string) $from)] = true;
    $taken = [];
    $pairs = [];
    foreach ($moved as $from => $to) {
        $target = $nameOf((string) $to);
        $dot = strrpos($target, '.');
        $pairs[$nameOf((string) $from)] = plx_free_name($folder, $target, $leaving, $taken, function ($n) use ($target, $dot) {
            return $dot === false ? $target . '~' . $n : substr($target, 0, $dot) . '~' . $n . substr($target, $dot);
        });
    }
    return $pairs;
}

// The renames (for plx_move_renames with a merge) that give each login of $map the entry of
// $folder named for her ($nameOf(login): a name the store makes of any login, '' for none) under
// the name of her new login, whether that holds something already or not: the merge brings hers
// into it.
function plx_moved_entries($folder, array $map, callable $nameOf)
{
    $folder = rtrim($folder, '/') . '/';
    $pairs = [];
    foreach ($map as $from => $to) {
        $old = $nameOf((string) $from);
        $new = $nameOf((string) $to);
        if ($old !== '' && $new !== '' && $old !== $new && file_exists($folder . $old)) $pairs[$old] = $new;
    }
    return $pairs;
}

// A login through the map: its new login, or itself.
function plx_moved_login($login, array $map)
{
    return isset($map[(string) $login]) ? (string) $map[(string) $login] : (string) $login;
}

// Puts the file or folder $from into $to, which is there already, losing nothing: a folder's
// entries go into the folder of the same name, one it lacks whole; a file the same as the one
// there goes, any other is kept beside it under a hidden name (".kept~<n>~<name>", no login's)
// for a person to sort out. Done again after it stopped halfway, it goes on with what is left.
// True when $from is gone.
function plx_merge_entry($from, $to)
{
    if (is_dir($from) && !is_link($from) && is_dir($to) && !is_link($to)) {
        foreach (@scandir($from) ?: [] as $entry)
            if ($entry !== '.' && $entry !== '..'
                && !(file_exists($to . '/' . $entry) ? plx_merge_entry($from . '/' . $entry, $to . '/' . $entry)
                                                      : @rename($from . '/' . $entry, $to . '/' . $entry)))
                return false;
        return @rmdir($from);
    }
    if (is_file($from) && is_file($to) && !is_link($from) && filesize($from) === filesize($to)
        && hash_file('sha256', $from) === hash_file('sha256', $to))
        return @unlink($from);
    for ($n = 1; $n < 1000; $n++) {
        $beside = dirname($to) . '/.kept~' . $n . '~' . basename($to);
        if (!file_exists($beside)) return @rename($from, $beside);
    }
    return false;
}

// Brings the records of the XML file $from (the children of its root: a user's, moved to her new
// login) into $to, which her new login holds already: those $to lacks join it at its end, one it
// holds already (a merge that stopped before $from went) is not added again; then $from goes. $to
// is written beside and renamed over. A file that cannot be read as records goes to
// plx_merge_entry (kept beside, or dropped when it is the same). True when $from is gone.
function plx_merge_records($from, $to)
{
    $read = function ($path) {
        $doc = new DOMDocument('1.0', 'UTF-8');
        $doc->preserveWhiteSpace = false;
        return is_file($path) && @$doc->load($path, LIBXML_NONET) && $doc->documentElement !== null ? $doc : null;
    };
    $moved = $read($from);
    $into = $read($to);
    if ($moved === null || $into === null) return plx_merge_entry($from, $to);
    $held = [];
    foreach ($into->documentElement->childNodes as $item) if ($item instanceof DOMElement) $held[$item->C14N()] = true;
    foreach ($moved->documentElement->childNodes as $item)
        if ($item instanceof DOMElement && !isset($held[$item->C14N()]))
            $into->documentElement->appendChild($into->importNode($item, true));
    return plx_replace_file($to, $into->saveXML()) && @unlink($from);
}

// Replaces, once (plx_move_rewrite), the log $file (plx_forget_log's form: a record a user's,
// begun by "\n==>" and her login) by itself with each record's login through the map. Its writers
// append under the store's lock, which the move holds: none writes into the file it replaces.
function plx_move_log(array &$move, $name, $file)
{
    $map = $move['map'];
    return plx_move_rewrite($move, 'log:' . $name, $file, function ($text) use ($map) {
        if ($text === null || strncmp($text, '<?php exit; ?>', 14) !== 0) return $text;
        $records = explode("\n==>", $text);
        $kept = [array_shift($records)];
        foreach ($records as $record) {
            $login = substr($record, 0, strcspn($record, "\n"));
            $kept[] = plx_moved_login($login, $map) . substr($record, strlen($login));
        }
        return implode("\n==>", $kept);
    });
}

}

