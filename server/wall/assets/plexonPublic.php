<?php
{{COMMENT_LINES}}
//{{MARKER}}
// The wall as the page reads it: every note of the data folder. A page published as public
// answers visitors too; a private one answers only logged-in users (the others get the login
// page). Only a POST asking for "getJob" gets an answer.
require_once __DIR__ . '/plexonGuard.php';
date_default_timezone_set({{TIME_ZONE}});
include_once __DIR__ . '/{{SETTINGS_FILE}}';
{{LOGIN}}{{INCLUDE}}require_once __DIR__ . '/plexonWall.php';
if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST' || plx_post('action') !== 'getJob') exit;
{{PRINT}}({{FIELDS}});
?>
