<?php
{{COMMENT_LINES}}
{{SESSION_START}}
{{LOGIN_LIBRARY}}
date_default_timezone_set({{TIME_ZONE}});
header("Content-Type: application/json; charset=utf-8");
header("X-Content-Type-Options: nosniff");
if (($_POST["action"] ?? "") === "logout") {
    if (!fslogin_same_origin()) {
        http_response_code(403);
        exit;
    }
    $_SESSION["Username"] = null;
    fslogin_end_session();
    echo json_encode(["status" => "logout"]);
    exit;
}
if (($_GET["action"] ?? "") === "login") {
    echo json_encode([
        "usu" => $slogin_Username,
        "nom" => dameValor($slogin_Username, "NOM"),
        "cur" => dameValor($slogin_Username, "CUR"),
        "gru" => dameValor($slogin_Username, "GRU"),
        "typ" => dameValor($slogin_Username, "TIP"),
        "tok" => fslogin_token(),
    ]);
    exit;
}
?>
