<?php
// {{CREDIT}}
// The results store of a package in the class library, over the desktop's users: the session
// user is the desktop's (a visitor gets nothing), his pupils are those of his courses and groups,
// and each user's file is named after his stored (scrambled) name.
// Only its copies in a library item run: the template itself answers nothing.
if (!is_file(__DIR__ . '/{{UP}}php/plexonDesktop.php')) exit;
require_once __DIR__ . '/{{UP}}php/plexonDesktop.php';
// The package's own settings name its store; its users-site name is the desktop's now.
@include __DIR__ . '/para.php';
$plx_me = desk_user();
if ($plx_me === null || !defined('folderWork')) exit;
header("Content-Type: application/json; charset=utf-8");
$store = __DIR__ . '/{{WORK}}' . folderWork;
$me = desk_plain($plx_me['username']);
$plexon_root = "attemps";

function plexon_same_origin()
{
    return plx_same_origin();
}

if (!function_exists('dameValor')) {
    function dameValor($username, $tipo)
    {
        $find = desk_db()->prepare('SELECT * FROM users WHERE username = ?');
        $find->execute([desk_key((string) $username)]);
        $row = $find->fetch(PDO::FETCH_ASSOC);
        if ($row === false) return '';
        $columns = ['NOM' => 'fullsusername', 'CUR' => 'cur', 'GRU' => 'gru', 'TIP' => 'usertype'];
        $code = strtoupper(trim((string) $tipo));
        if ($code === 'TIP') return desk_type($row);
        return isset($columns[$code]) ? desk_plain($row[$columns[$code]]) : '';
    }
}

function plexon_role($user)
{
    return dameValor($user, "TIP");
}

function plexon_file($store, $user)
{
    return $store . desk_key((string) $user) . ".xml";
}

// A teacher's pupils (those of his courses and groups), a pupil alone, nobody for the
// coordinator; sorted by course, group, full name and name.
function plexon_visible($me)
{
    $role = plexon_role($me);
    $seen = [];
    if ($role === "alu") {
        $seen[] = $me;
    } elseif ($role === "profe") {
        foreach (desk_pupils_of(desk_key($me)) as $row) $seen[] = desk_plain($row['username']);
    }
    usort($seen, function ($a, $b) {
        foreach (["CUR", "GRU", "NOM"] as $key) {
            $c = dameValor($a, $key) <=> dameValor($b, $key);
            if ($c !== 0) return $c;
        }
        return $a <=> $b;
    });
    return $seen;
}

{{RESULTS_BODY}}
