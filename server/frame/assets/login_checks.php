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

// The rules of a key, by its kind ("u:" a login name, "a:" an address): the failures it may
// have before it is locked, the seconds after which one failure is forgiven, the first and the
// longest lockout (seconds), and whether an attempt counts as a failure before its password is
// checked. An address is shared by a whole school behind one router, so it may fail more often
// and is forgiven sooner, and only failures count for it: a class logging in at once must not
// lock itself out. A name counts each attempt ahead, so that requests running side by side
// never check more of its passwords than the limit allows.
function plx_login_rules($key)
{
    return substr($key, 0, 2) === 'a:' ? [30, 60, 60, 900, false] : [5, 600, 60, 900, true];
}

// One more failure for the record of $key, locking it once the limit is reached: first for the
// first lockout and twice as long with each further failure, up to the longest.
function plx_login_count($record, $key, $now)
{
    list($limit, , $first, $longest) = plx_login_rules($key);
    // Beyond a few lockouts more failures change nothing, and all are forgiven in time.
    $record['n'] = min($record['n'] + 1, $limit + 10);
    if ($record['n'] >= $limit)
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

// Before a password is checked: the seconds until one of $keys may try again, or 0. When none
// is locked, the keys that count ahead count the attempt as a failure at once.
function plx_login_attempt($dataFolder, $keys)
{
    $folder = plx_login_folder($dataFolder);
    if ($folder === '') return 0;
    $now = plx_login_now();
    list($handles, $records) = plx_login_open($folder, $keys, $now);
    $wait = 0;
    foreach ($records as $record) $wait = max($wait, $record['u'] - $now);
    if ($wait <= 0) {
        foreach ($records as $key => $record)
            if (plx_login_rules($key)[4]) $records[$key] = plx_login_count($record, $key, $now);
    }
    plx_login_close($folder, $handles, $records, $wait <= 0, $now);
    return max(0, $wait);
}

// After the password was checked. Wrong: the keys that do not count ahead count the failure.
// Right: the keys that count ahead (the user's name) start afresh.
function plx_login_checked($dataFolder, $keys, $right)
{
    $folder = plx_login_folder($dataFolder);
    if ($folder === '') return;
    $now = plx_login_now();
    list($handles, $records) = plx_login_open($folder, $keys, $now);
    foreach ($records as $key => $record) {
        $ahead = plx_login_rules($key)[4];
        if ($right && $ahead) $records[$key] = ['n' => 0, 't' => $now, 'u' => 0];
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
