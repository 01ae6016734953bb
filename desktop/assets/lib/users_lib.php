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
$slogin_user = desk_listed_logins();

// The users the desktop removes are forgotten by each store's own routine.
if (!function_exists('slogin_forget_since')) {
    function slogin_forget_since($store, callable $forget, ?callable $move = null)
    {
        desk_forget_since($store, $forget, $move);
    }
}

if (!function_exists('dameValor')) {
    function dameValor($username, $tipo)
    {
        return desk_user_value($username, $tipo);
    }
}
?>
