<?php
{{CREATOR}}
//PlexonPaquete-plexonXML
{{COMMENT_LINES}}
{{SESSION_START}}include(__DIR__ . "/para.php"); include(__DIR__ . "{{TOP}}" . uName . "/" . uName . "_lib.php");
// The results of the package's learners: one XML file per learner in the
// store, reached only through this script and only for the users the
// session user may see.
header("Content-Type: application/json; charset=utf-8");
$store = __DIR__ . "{{TOP}}" . folderWork;
$me = $slogin_Username;
// Learners the teacher removed since: their results go before any are read or written; a learner
// whose login changed finds hers under her new login.
if (function_exists("slogin_forget_since")) {
    slogin_forget_since($store, function ($logins) use ($store) {
        $lock = plexon_lock($store);
        foreach ($logins as $login) {
            plexon_forget(plexon_file($store, $login));
        }
        if ($lock !== false) {
            flock($lock, LOCK_UN);
            fclose($lock);
        }
        return true;
    }, function ($map) use ($store) {
        $lock = plexon_lock($store);
        // Her file takes the name of her new login; one found there already gets her records.
        $move = plx_move_begin($store, $map);
        $done = $move === null || ($move !== false
            && plx_move_renames($move, "results", $store, function () use ($store, $map) {
                return plx_moved_entries($store, $map, function ($login) use ($store) {
                    return basename(plexon_file($store, $login));
                });
            }, "plx_merge_records")
            && plx_move_done($move));
        if ($lock !== false) {
            flock($lock, LOCK_UN);
            fclose($lock);
        }
        return $done;
    });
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

$plexon_root = "plexon";

function plexon_same_origin()
{
    return fslogin_same_origin();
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

// ---- What every results store of a package answers, whoever its users are
// (the class desktop's library puts its own prologue before it): the
// prologue names the session user $me, the store folder $store, the root of
// a new file $plexon_root and the rules plexon_role, plexon_visible,
// plexon_file and plexon_same_origin.
// What one learner keeps of a package: the newest jobs within PLEXON_FILE_BYTES, each job within
// PLEXON_JOB_BYTES (a visit of every activity tried many times fits). A report reads every
// learner's file, so a class of 30 at the bound stays well within PHP's memory.
const PLEXON_FILE_BYTES = 524288;
const PLEXON_JOB_BYTES = 65536;

function plexon_load($file)
{
    $doc = new DOMDocument("1.0", "UTF-8");
    $doc->preserveWhiteSpace = false;
    if (is_file($file) && @$doc->load($file, LIBXML_NONET) && $doc->documentElement !== null) {
        return $doc;
    }
    return null;
}

function plexon_int($value, $min, $max)
{
    if (is_int($value)) {
        $value = (string)$value;
    }
    if (!is_string($value) || preg_match('/^-?[0-9]{1,9}$/', $value) !== 1) {
        return null;
    }
    $n = (int)$value;
    return $n >= $min && $n <= $max ? $n : null;
}

// A learner's results file written whole, under plexon_lock: a new run drops the oldest jobs
// until the file fits PLEXON_FILE_BYTES, a deletion only makes it smaller. Written beside and
// renamed into place, so what she stored before stays whole whatever the disk does; a write that
// fails is answered as one (a full disk as such).
function plexon_write($file, $xml)
{
    if (plx_replace_file($file, $xml)) {
        return;
    }
    plx_refuse_if_full();
    plexon_refuse(500);
}

// A removed learner's results file, gone.
function plexon_forget($file)
{
    if (is_file($file)) {
        @unlink($file);
    }
}

// One run at a time reads, changes and writes a learner's file, so runs
// saved at once are all kept.
function plexon_lock($store)
{
    $lock = @fopen($store . "plexon.lock", "c");
    if ($lock !== false) {
        flock($lock, LOCK_EX);
    }
    return $lock;
}

// The most points each activity of the package can report, by its index ("" where the package
// does not know it), or null when the settings name none; a browser's word alone is not a result.
function plexon_maxima()
{
    return defined("activityMax") ? explode(",", (string)activityMax) : null;
}

// The points of a run as they are stored: none (0) for an activity that names no most points, as
// any figure a browser sends for it would be believed; null for more than the activity's most.
function plexon_points($points, $most)
{
    if ($most === null || $most === "") {
        return 0;
    }
    return $points <= (int)$most ? $points : null;
}

function plexon_refuse($status)
{
    http_response_code($status);
    echo json_encode(["error" => $status]);
    exit;
}

$action = isset($_POST["action"]) && is_string($_POST["action"]) ? $_POST["action"] : "";

if ($action === "new") {
    if (!plexon_same_origin()) {
        plexon_refuse(403);
    }
    $id = plexon_int($_POST["idNum"] ?? null, 1, 999999999);
    $records = $_POST["taboaIntentos"] ?? [];
    // The pages send the log as one JSON field, so that a long visit meets the job's own bound
    // (PHP drops the form fields past max_input_vars, 1,000 by default, and the visit with them).
    // Its text is no longer than the job it makes, whose names and markup are longer. A package
    // published before, put into a class desktop's library, still sends form fields.
    if (is_string($records)) {
        if (strlen($records) > PLEXON_JOB_BYTES) {
            plexon_refuse(413);
        }
        $records = json_decode($records, true, 3);
    }
    if ($id === null || !is_array($records) || !array_is_list($records)) {
        plexon_refuse(400);
    }
    if (count($records) > 1000) {
        plexon_refuse(413);
    }
    $clean = [];
    $maxima = plexon_maxima();
    foreach ($records as $r) {
        if (!is_array($r)) {
            plexon_refuse(400);
        }
        $time = function ($t) {
            return is_string($t) && ($t === "xx:xx" || preg_match('/^[0-9]{2}:[0-9]{2}:[0-9]{2} h$/', $t) === 1);
        };
        $row = [
            "indice" => plexon_int($r["ind"] ?? null, 0, 29),
            "hinicio" => $r["hinicio"] ?? null,
            "intentos" => plexon_int($r["intentos"] ?? null, 0, 999999),
            "estado" => $r["estado"] ?? null,
            "hfin" => $r["hfin"] ?? null,
            "puntos" => plexon_int($r["puntos"] ?? null, -999999, 999999),
        ];
        if ($row["indice"] === null || $row["intentos"] === null || $row["puntos"] === null
            || !$time($row["hinicio"]) || !$time($row["hfin"])
            || !in_array($row["estado"], ["exec", "ok", "erro", "temp", "--"], true)
            || ($maxima !== null && !isset($maxima[$row["indice"]]))) {
            plexon_refuse(400);
        }
        $row["puntos"] = plexon_points($row["puntos"], $maxima === null ? null : $maxima[$row["indice"]]);
        if ($row["puntos"] === null) {
            plexon_refuse(400);
        }
        $clean[] = $row;
    }
    $file = plexon_file($store, $me);
    $lock = plexon_lock($store);
    $doc = plexon_load($file);
    // A file there that no longer reads (cut by a crash, changed by hand) may still be mended by
    // hand: it is never started anew over it.
    if ($doc === null && (int)@filesize($file) > 0) {
        plexon_refuse(500);
    }
    if ($doc === null) {
        $doc = new DOMDocument("1.0", "UTF-8");
        $root = $doc->createElement($plexon_root);
        $root->setAttribute("user", $me);
        $doc->appendChild($root);
    }
    $root = $doc->documentElement;
    foreach ($root->getElementsByTagName("job") as $old) {
        if ($old->getElementsByTagName("id")->item(0)?->textContent === (string)$id) {
            $root->removeChild($old);
            break;
        }
    }
    $job = $doc->createElement("job");
    $job->appendChild($doc->createElement("id"))->appendChild($doc->createTextNode((string)$id));
    $job->appendChild($doc->createElement("date"))->appendChild($doc->createTextNode(date("d/m/Y")));
    foreach ($clean as $row) {
        $attemp = $doc->createElement("attemp");
        foreach ($row as $name => $value) {
            $attemp->appendChild($doc->createElement($name))->appendChild($doc->createTextNode((string)$value));
        }
        $job->appendChild($attemp);
    }
    $doc->formatOutput = true;
    if (strlen($doc->saveXML($job)) > PLEXON_JOB_BYTES) {
        plexon_refuse(413);
    }
    $root->appendChild($job);
    // The oldest jobs make room for the newest.
    $xml = $doc->saveXML();
    while (strlen($xml) > PLEXON_FILE_BYTES && $root->firstChild !== $job) {
        $root->removeChild($root->firstChild);
        $xml = $doc->saveXML();
    }
    plexon_write($file, $xml);
    echo "{}";
    exit;
}

if ($action === "getIdNum") {
    $id = 0;
    $doc = plexon_load(plexon_file($store, $me));
    if ($doc !== null) {
        foreach ($doc->getElementsByTagName("job") as $job) {
            $id = max($id, (int)($job->getElementsByTagName("id")->item(0)?->textContent ?? 0));
        }
    }
    $role = plexon_role($me);
    echo json_encode(["id" => $id, "userType" => $role === "alu" ? (string)dameValor($me, "TIP") : $role,
                      "userName" => (string)dameValor($me, "NOM"), "userCur" => (string)dameValor($me, "CUR"),
                      "userGru" => (string)dameValor($me, "GRU")]);
    exit;
}

if ($action === "getInfo") {
    $seen = plexon_visible($me);
    $about = ["user_n" => "NOM", "user_c" => "CUR", "user_g" => "GRU"];
    echo '{"users":' . json_encode($seen);
    foreach ($about as $field => $key) {
        echo ',"' . $field . '":' . json_encode(array_map(function ($user) use ($key) {
            return (string)dameValor($user, $key);
        }, $seen), JSON_INVALID_UTF8_SUBSTITUTE);
    }
    echo ',"userType":' . json_encode(plexon_role($me)) . ',"jobs":[';
    // Each learner's runs are written out as his file is read, one file at a time: the answer for
    // a whole class takes no more memory than one learner's file.
    $text = function ($parent, $name) {
        $node = $parent->getElementsByTagName($name)->item(0);
        return $node === null ? "" : $node->textContent;
    };
    $first = true;
    foreach ($seen as $user) {
        $doc = plexon_load(plexon_file($store, $user));
        if ($doc === null) {
            continue;
        }
        foreach ($doc->getElementsByTagName("job") as $job) {
            $jobId = $text($job, "id");
            $jobDate = $text($job, "date");
            foreach ($job->getElementsByTagName("attemp") as $a) {
                echo ($first ? "" : ",") . json_encode(["name" => $user, "jobid" => $jobId, "jobdate" => $jobDate,
                                                        "attin" => $text($a, "indice"), "atthi" => $text($a, "hinicio"),
                                                        "attemps" => $text($a, "intentos"), "attes" => $text($a, "estado"),
                                                        "atthf" => $text($a, "hfin"), "attpo" => $text($a, "puntos")],
                                                       JSON_INVALID_UTF8_SUBSTITUTE);
                $first = false;
            }
        }
        unset($doc);
    }
    echo "]}";
    exit;
}

if ($action === "delItem") {
    if (!plexon_same_origin()) {
        plexon_refuse(403);
    }
    $user = isset($_POST["user"]) && is_string($_POST["user"]) ? $_POST["user"] : "";
    $id = isset($_POST["id"]) && is_string($_POST["id"]) ? $_POST["id"] : "";
    // Only a teacher or the administrator, only for a learner they see.
    if (plexon_role($me) === "alu" || !in_array($user, plexon_visible($me), true)) {
        plexon_refuse(403);
    }
    $file = plexon_file($store, $user);
    $lock = plexon_lock($store);
    $doc = plexon_load($file);
    if ($doc !== null) {
        $gone = [];
        foreach ($doc->getElementsByTagName("job") as $job) {
            if ($job->getElementsByTagName("id")->item(0)?->textContent === $id) {
                $gone[] = $job;
            }
        }
        foreach ($gone as $job) {
            $job->parentNode->removeChild($job);
        }
        plexon_write($file, $doc->saveXML());
    }
    echo "{}";
    exit;
}

if ($action === "getPersonalInfo") {
    $size = plexon_int($_POST["size"] ?? "0", 0, 30) ?? 0;
    $state = array_fill(0, $size, "0");
    if (plexon_role($me) === "alu") {
        $doc = plexon_load(plexon_file($store, $me));
        if ($doc !== null) {
            foreach ($doc->getElementsByTagName("attemp") as $a) {
                $n = (int)($a->getElementsByTagName("indice")->item(0)?->textContent ?? -1);
                if ($n >= 0 && $n < $size && ($a->getElementsByTagName("estado")->item(0)?->textContent ?? "") === "ok") {
                    $state[$n] = "ok";
                }
            }
        }
    }
    echo json_encode(["state" => $state]);
    exit;
}
plexon_refuse(400);
?>
