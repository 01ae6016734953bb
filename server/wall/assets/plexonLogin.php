<?php
{{COMMENT_LINES}}
require_once __DIR__ . '/plexonGuard.php';plx_start_session();$slogin_noauthpage = 0;include_once(__DIR__ . "/{{SETTINGS_FILE}}");$slogin_pagetitle = "";include_once(__DIR__ . "/para.php");include_once(__DIR__ . "/cfg.php");include_once(__DIR__ . "/../" . profUname . uName . "/" . uName . "_lib.php");
?>
{{HTML_LANG}}
<head><meta charset="utf-8" /><title>{{TITLE}}</title>
<script type="text/javascript" src="../{{JQUERY_FOLDER}}/jquery.js"></script>
<script type="text/javascript">$(document).ready(function () { if (window.parent && window.parent.closeIFrame) window.parent.closeIFrame(); });</script>
</head><body></body></html>
