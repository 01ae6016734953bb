<?php
// {{CREDIT}}
// The login library of a web space in the class library: its users are the desktop's. The
// session user is the desktop's (a visitor gets nothing); the list of users and dameValor answer
// as a users site's do, a pupil's teacher ("TIP") being the session user when he teaches her, so
// that the web space's summary names the desktop's pupils.
// Only its copies in a library item run: the template itself answers nothing.
if (!is_file(__DIR__ . '/../../../php/plexonDesktop.php')) exit;
require_once __DIR__ . '/../../../php/plexonDesktop.php';
$plx_me = desk_user();
if ($plx_me === null) {
    http_response_code(403);
    exit;
}
$slogin_Username = desk_plain($plx_me['username']);
$slogin_user = array_map('desk_plain', desk_db()->query('SELECT username FROM users ORDER BY rowid')->fetchAll(PDO::FETCH_COLUMN));

// The users the desktop removes are forgotten by each store's own routine.
if (!function_exists('slogin_forget_since')) {
    function slogin_forget_since($store, callable $forget)
    {
        desk_forget_since($store, $forget);
    }
}

if (!function_exists('dameValor')) {
    function dameValor($username, $tipo)
    {
        global $plx_me;
        $find = desk_db()->prepare('SELECT * FROM users WHERE username = ?');
        $find->execute([desk_key((string) $username)]);
        $row = $find->fetch(PDO::FETCH_ASSOC);
        if ($row === false) return '';
        $code = strtoupper(trim((string) $tipo));
        $type = desk_type($row);
        if ($code === 'ROL') return $type;
        if ($code === 'TIP') {
            if ($type !== 'alu') return $type;
            $teaches = desk_type($plx_me) === 'profe' && isset(desk_pupils_of($plx_me['username'])[$row['username']]);
            return $teaches ? desk_plain($plx_me['fullsusername']) : '';
        }
        $columns = ['NOM' => 'fullsusername', 'CUR' => 'cur', 'GRU' => 'gru'];
        return isset($columns[$code]) ? desk_plain($row[$columns[$code]]) : '';
    }
}
?>
