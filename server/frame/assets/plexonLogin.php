<?php
{{COMMENT_LINES}}
session_cache_limiter("nocache,private");session_set_cookie_params(["httponly" => true, "samesite" => "Lax"]);ini_set("session.use_strict_mode", "1");session_start();$slogin_noauthpage = 0;$slogin_pagetitle = "";
include_once(__DIR__ . "/para.php");
include_once(__DIR__ . "/cfg.php");
include_once(__DIR__ . "/../" . profUname . uName . "/" . uName . "_lib.php");
?>
<!DOCTYPE html><html><head><meta charset="utf-8"><script src="../plexonFiles/js/jquery.js"></script><script>$(function () { if (window.parent && window.parent.closeIFrame) { window.parent.closeIFrame(); } });</script></head><body></body></html>
