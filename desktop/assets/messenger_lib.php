<?php
// {{CREDIT}}
// The messenger's login library inside the class desktop: the desktop's session is the login.
// A visitor, or a session of another desktop, gets no messenger.
require_once __DIR__ . '/../../php/plexonDesktop.php';
$plx_me = desk_user();
if ($plx_me === null) {
    http_response_code(403);
    header('Content-Type: text/plain; charset=utf-8');
    exit;
}
$slogin_Username = desk_plain($plx_me['username']);

// The token the messenger's page sends back with every request.
function fslogin_token()
{
    return desk_token();
}

function fslogin_same_origin()
{
    return plx_same_origin();
}
?>
