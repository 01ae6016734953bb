<?php
{{CREATOR}}
//PlexonPaquete-plexonXML
{{COMMENT_LINES}}
{{SESSION_START}}include(__DIR__ . "/para.php"); include(__DIR__ . "/../" . uName . "/" . uName . "_lib.php");
// The results of the package's learners: one XML file per learner in the
// store, reached only through this script and only for the users the
// session user may see.
header("Content-Type: application/json; charset=utf-8");
$store = __DIR__ . "/../" . folderWork;
$me = $slogin_Username;
$plexon_root = "plexon";

function plexon_same_origin()
{
    return fslogin_same_origin();
}

function plexon_role($user)
{
    $role = dameValor($user, "ROL");
    return $role === "admin" || $role === "profe" ? $role : "alu";
}

// The learner's file: the name itself when it is a plain file name, else a
// name made from it, so no login name can point anywhere else.
function plexon_file($store, $user)
{
    $user = (string)$user;
    $plain = preg_match('/^[A-Za-z0-9_-][A-Za-z0-9._-]{0,63}$/', $user) === 1;
    return $store . ($plain ? $user : "u_" . sha1($user)) . ".xml";
}

// The learners the session user may see: a teacher's pupils, or a pupil
// alone; sorted by course, group, name and login name.
function plexon_visible($me)
{
    global $slogin_user;
    $myName = (string)dameValor($me, "NOM");
    $seen = [];
    foreach ($slogin_user as $user) {
        $user = (string)$user;
        if (plexon_role($user) !== "alu") {
            continue;
        }
        if ((string)dameValor($user, "TIP") === $myName || (plexon_role($me) === "alu" && $user === $me)) {
            $seen[] = $user;
        }
    }
    usort($seen, function ($a, $b) {
        foreach (["CUR", "GRU", "NOM"] as $key) {
            $c = strcmp((string)dameValor($a, $key), (string)dameValor($b, $key));
            if ($c !== 0) {
                return $c;
            }
        }
        return strcmp($a, $b);
    });
    return $seen;
}

{{RESULTS_BODY}}
