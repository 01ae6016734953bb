<?php
{{COMMENT_LINES}}
// The server clock, in the zone of the lock times.
require_once __DIR__ . '/plexonPosterLib.php';
if (plx_get('typeFunc') === 'giveMeDate') plx_json(['servDate' => poster_now()]);
?>
