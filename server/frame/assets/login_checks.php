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

// The rules of a key, by its kind: the failures it may have before it is locked (or, for a name,
// slowed), the seconds after which one failure is forgiven, the first and the longest lockout
// (seconds), and whether an attempt counts as a failure before its password is checked.
// A lock stops the client that guesses, never the account's owner, so no key locks a name:
// "p:" a name tried from one address, and "d:" a name tried from a browser it logged in with
// before, lock that client alone; "a:" an address locks the browsers behind it that have not
// logged in from there (a school shares one address: it may fail more often, is forgiven sooner,
// and only failures count, so that a class logging in at once never locks itself out); "u:" a
// name, counting failures from everywhere else, only slows its logins from new addresses. A
// pair counts each attempt ahead, so that requests running side by side never check more of its
// passwords than the limit allows.
function plx_login_rules($key)
{
    switch (substr($key, 0, 2)) {
    case 'a:': return [30, 60, 60, 900, false];
    case 'u:': return [5, 3600, 0, 0, false];
    default: return [5, 600, 60, 900, true];
    }
}

// One more failure for the record of $key, locking it once the limit is reached: first for the
// first lockout and twice as long with each further failure, up to the longest. A name is
// never locked.
function plx_login_count($record, $key, $now)
{
    list($limit, , $first, $longest) = plx_login_rules($key);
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

// Each key's record is a file of its own in $folder, named by a hash of the key: a failure of
// one name never pushes out the count of another, and no file grows with the number of names.
function plx_login_file($folder, $key)
{
    return rtrim($folder, '/\\') . '/' . hash('sha256', $key) . '.php';
}

// The record {n: failures not yet forgiven, t: when the next is forgiven from, u: locked
// until} after forgiving what the time since allows.
function plx_login_forgive($record, $key, $now)
{
    list($limit, $forgive) = plx_login_rules($key);
    $n = max(0, (int) ($record['n'] ?? 0));
    $t = (int) ($record['t'] ?? $now);
    if ($n > 0 && $now > $t) {
        $steps = intdiv($now - $t, $forgive);
        $n = max(0, $n - $steps);
        $t += $steps * $forgive;
    }
    if ($n === 0) $t = $now;
    return ['n' => $n, 't' => $t, 'u' => (int) ($record['u'] ?? 0)];
}

// Opens and locks the records of $keys (in one order, so that two requests never wait for each
// other); [handles, records]. A key whose file cannot be opened counts as never failed.
function plx_login_open($folder, $keys, $now)
{
    sort($keys);
    $handles = [];
    $records = [];
    foreach ($keys as $key) {
        $handle = @fopen(plx_login_file($folder, $key), 'c+');
        if ($handle === false || !flock($handle, LOCK_EX)) {
            if ($handle !== false) fclose($handle);
            continue;
        }
        $text = (string) stream_get_contents($handle, 4096);
        $data = json_decode((string) substr($text, (int) strpos($text, "\n") + 1), true);
        $handles[$key] = $handle;
        $records[$key] = plx_login_forgive(is_array($data) ? $data : [], $key, $now);
    }
    return [$handles, $records];
}

function plx_login_close($folder, $handles, $records, $write, $now)
{
    foreach ($handles as $key => $handle) {
        $record = $records[$key];
        if ($write && $record['n'] === 0 && $record['u'] <= $now) {
            // Nothing left to remember: the file goes.
            @unlink(plx_login_file($folder, $key));
        } elseif ($write) {
            rewind($handle);
            ftruncate($handle, 0);
            fwrite($handle, "<?php exit; ?>\n" . json_encode($record));
            fflush($handle);
        }
        flock($handle, LOCK_UN);
        fclose($handle);
    }
}

// $folder, a private folder, made on first use with a page that lists nothing and a rule that
// denies it; '' when it cannot be made.
function plx_private_folder($folder)
{
    if (!is_dir($folder)) {
        if (@mkdir($folder, 0775)) {
            @file_put_contents($folder . '/index.php', "<?php exit; ?>\n");
            @file_put_contents($folder . '/.htaccess', "Require all denied\n");
        } else {
            // Another request made it first: PHP still holds the answer "no folder" of the
            // is_dir above, which would let a login through uncounted.
            clearstatcache(true, $folder);
            if (!is_dir($folder)) return '';
        }
    }
    return $folder;
}

// The folder of the records below $dataFolder (a private data folder); '' when it cannot be made.
function plx_login_folder($dataFolder)
{
    if ($dataFolder === '') return '';
    return plx_private_folder(rtrim($dataFolder, '/\\') . '/logins');
}

// How long a browser or an address where a name logged in stays known as the owner's (seconds).
define('PLX_LOGIN_TRUST', 180 * 86400);
// The longest pause of a slowed login (seconds).
define('PLX_LOGIN_LONGEST_PAUSE', 10);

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

// True while the record of $key (a "t:" or "s:" key) says its name logged in there.
function plx_login_known($folder, $key, $now)
{
    // Only looked at: a record is made only by what it records.
    if (!is_file(plx_login_file($folder, $key))) return false;
    list($handles, $records) = plx_login_open($folder, [$key], $now);
    plx_login_close($folder, $handles, $records, false, $now);
    return isset($records[$key]) && $records[$key]['u'] > $now;
}

// Waits $seconds before a login is checked, telling the client so; on a test server whose clock
// is the file of PLEXON_LOGIN_CLOCK the pause is told and not waited.
function plx_login_pause($seconds)
{
    if (!headers_sent()) header('X-Plexon-Login-Pause: ' . $seconds);
    $file = getenv('PLEXON_LOGIN_CLOCK');
    if (!(is_string($file) && $file !== '')) sleep($seconds);
}

// Before the password of $name is checked: the login's record, with 'wait' the seconds until
// its client may try again (the login is refused while it is above 0). A browser the name has
// logged in with counts apart: the locks of its address do not stop it. Any other client counts
// by its address and by the pair of name and address, counting the attempt at once; when the
// name has failed often from elsewhere and never logged in from here, the login is slowed, one
// at a time, never refused.
function plx_login_begin($dataFolder, $name)
{
    $login = ['folder' => plx_login_folder($dataFolder), 'name' => $name, 'wait' => 0, 'keys' => [],
              'device' => '', 'owner' => false];
    $folder = $login['folder'];
    if ($folder === '') return $login;
    $now = plx_login_now();
    $address = plx_login_address_key();
    $login['address'] = $address;
    $login['device'] = plx_login_device($folder);
    $login['owner'] = $login['device'] !== ''
        && plx_login_known($folder, 't:' . $name . '|' . $login['device'], $now);
    $login['keys'] = $login['owner'] ? ['d:' . $name . '|' . $login['device']]
                                     : ['p:' . $name . '|' . $address, $address];
    list($handles, $records) = plx_login_open($folder, $login['keys'], $now);
    $wait = 0;
    foreach ($records as $record) $wait = max($wait, $record['u'] - $now);
    if ($wait <= 0) {
        foreach ($records as $key => $record)
            if (plx_login_rules($key)[4]) $records[$key] = plx_login_count($record, $key, $now);
    }
    plx_login_close($folder, $handles, $records, $wait <= 0, $now);
    $login['wait'] = max(0, $wait);
    if ($login['wait'] > 0 || $login['owner'] || plx_login_known($folder, 's:' . $name . '|' . $address, $now))
        return $login;
    // The name's record stays locked through the pause: slowed logins of one name wait in turn.
    $key = 'u:' . $name;
    if (!is_file(plx_login_file($folder, $key))) return $login;
    list($handles, $records) = plx_login_open($folder, [$key], $now);
    $over = isset($records[$key]) ? $records[$key]['n'] - plx_login_rules($key)[0] : -1;
    if ($over >= 0) plx_login_pause((int) min(PLX_LOGIN_LONGEST_PAUSE, 2 ** $over));
    plx_login_close($folder, $handles, $records, false, $now);
    return $login;
}

// After the password was checked. Wrong: the address counts the failure, and the name too unless
// the browser is one it logged in with. Right: the client's pair starts afresh, and the browser
// (marked now if it was not) and the address are known as the owner's for a while.
function plx_login_end($login, $right)
{
    $folder = $login['folder'];
    if ($folder === '' || $login['keys'] === []) return;
    $now = plx_login_now();
    $keys = $login['keys'];
    $name = $login['name'];
    if ($right) {
        $device = $login['device'];
        if ($device === '') {
            $device = bin2hex(random_bytes(16));
            if (!headers_sent()) {
                $secure = !empty($_SERVER['HTTPS']) && strtolower((string) $_SERVER['HTTPS']) !== 'off';
                setcookie(plx_login_device_cookie($folder), $device,
                          ['expires' => time() + PLX_LOGIN_TRUST, 'path' => '/', 'httponly' => true,
                           'samesite' => 'Lax', 'secure' => $secure]);
            }
        }
        $keys[] = 't:' . $name . '|' . $device;
        $keys[] = 's:' . $name . '|' . $login['address'];
    } elseif (!$login['owner']) {
        $keys[] = 'u:' . $name;
    }
    list($handles, $records) = plx_login_open($folder, $keys, $now);
    foreach ($records as $key => $record) {
        $kind = substr($key, 0, 2);
        $ahead = plx_login_rules($key)[4];
        if ($kind === 't:' || $kind === 's:') $records[$key] = ['n' => 0, 't' => $now, 'u' => $now + PLX_LOGIN_TRUST];
        elseif ($right && $ahead) $records[$key] = ['n' => 0, 't' => $now, 'u' => 0];
        elseif (!$right && !$ahead) $records[$key] = plx_login_count($record, $key, $now);
    }
    plx_login_close($folder, $handles, $records, true, $now);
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

}
