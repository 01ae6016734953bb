<?php
{{COMMENT_LINES}}
{{SESSION_START}}
include_once(__DIR__ . "/para.php");
include_once(__DIR__ . "/cfg.php");
include_once(__DIR__ . "/../" . profUname . uName . "/" . uName . "_lib.php");
?>
<!DOCTYPE html><html><head><meta charset="utf-8"><script src="../plexonFiles/js/jquery.js"></script><script>$(function () { if (window.parent && window.parent.closeIFrame) { window.parent.closeIFrame(); } });</script></head><body></body></html>
