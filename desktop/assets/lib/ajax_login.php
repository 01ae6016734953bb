<?php
// {{CREDIT}}
// A server page of the class library asks who is logged in: the desktop's session user. The
// desktop's login library refuses a visitor.
{{SESSION_START}}
$slogin_noauthpage = 0;
$slogin_pagetitle = "";
foreach (['cfg2.php', 'cfgUsu.php'] as $plx_cfg) if (is_file(__DIR__ . '/' . $plx_cfg)) include_once __DIR__ . '/' . $plx_cfg;
foreach (['cfg.php', 'para.php'] as $plx_cfg) if (is_file(__DIR__ . '/' . $plx_cfg)) @include_once __DIR__ . '/' . $plx_cfg;
// Only its copies in a server page of the library run: the template itself answers nothing.
if (!defined('profUname') || !defined('uName') || !is_file(__DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php')) exit;
include __DIR__ . '/../' . profUname . uName . '/' . uName . '_lib.php';
$plx_work = defined('xmlDir') ? '../' . xmlDir : '';
date_default_timezone_set({{TIME_ZONE}});
$plx_action = isset($_REQUEST['action']) && is_string($_REQUEST['action']) ? $_REQUEST['action'] : '';
if (($_SERVER['REQUEST_METHOD'] ?? '') === 'GET' && $plx_action === 'login') {
    header('Content-Type: application/json; charset=utf-8');
    echo json_encode(['usu' => $slogin_Username, 'nom' => dameValor($slogin_Username, 'NOM'),
                      'cur' => dameValor($slogin_Username, 'CUR'), 'gru' => dameValor($slogin_Username, 'GRU'),
                      'typ' => dameValor($slogin_Username, 'TIP')]);
}
?>
