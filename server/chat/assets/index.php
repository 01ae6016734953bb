<?php
// Created by Plexon https://{{MAKER_HOST}}
//CHAT
// El servidor PHP debe permitir set_time_limit e ignore_user_abort;
// ignore_user_abort solo hace falta para las líneas de salida y reingreso.
{{SESSION_START}}
// The login shown in the chat's place bears the chat's title and header.
$slogin_pagetitle = "{{LOGIN_TITLE}}";
$slogin_pageheading = "{{LOGIN_HEADING}}";
include_once ("{{USERS_LIB}}");
require_once __DIR__ . "/php/plexonGuard.php";
require_once __DIR__ . "/php/plexonChatStore.php";
set_time_limit(0);
// The longest line a user may write, and the largest log: its lines and its bytes are shared out
// evenly among the users the site lists, and the oldest lines of whoever holds more than her
// share go first. A log written before this limit is read only up to it (its newest lines come
// first).
define("CHAT_LINE_CHARS", {{LINE_CHARS}});
define("CHAT_LOG_BYTES", 512000);
define("CHAT_MAX_LINES", {{MAX_LINES}});
// The lines the chat writes of a user's coming and going, after her name.
define("CHAT_JOINED", " {{JOINED}}");
define("CHAT_LEFT", " {{LEFT}}");
define("CHAT_BACK", " {{BACK}}");
$chat_dir = __DIR__ . "/plexonWorkFiles/{{DATA_FOLDER}}";
$chat_log = $chat_dir . "/log.txt";
$chat_user = htmlspecialchars((string)$slogin_Username, ENT_QUOTES | ENT_SUBSTITUTE, "UTF-8");
chat_make_log();

// The newest lines of the log, at most CHAT_LOG_BYTES, as whole pairs of index and line.
function chat_head($handle)
{
    $text = (string)stream_get_contents($handle, CHAT_LOG_BYTES + 1);
    if (strlen($text) <= CHAT_LOG_BYTES) {
        return $text;
    }
    $lines = explode("\n", substr($text, 0, CHAT_LOG_BYTES));
    array_pop($lines);
    if (count($lines) % 2 === 1) {
        array_pop($lines);
    }
    return implode("\n", $lines);
}

// The log under a shared lock, so a reader never sees half a write.
function chat_read()
{
    $handle = chat_open_log("r", LOCK_SH);
    if ($handle === false) {
        return "";
    }
    $text = chat_head($handle);
    flock($handle, LOCK_UN);
    fclose($handle);
    return $text;
}

// Whose line of the log it is: the writer of a message, the user whose coming or going the
// chat wrote; "" for the chat's own line.
function chat_owner($line)
{
    if (preg_match('#^<span class="user">([^<]*)</span>: #', $line, $m) === 1
        || preg_match('#^<span class="sistema">([A-Za-z0-9_.@-]{1,32}) #', $line, $m) === 1) {
        return htmlspecialchars_decode($m[1], ENT_QUOTES);
    }
    return "";
}

function chat_system($text)
{
    return "<span class=\"sistema\">" . $text . "</span>";
}

function salidaAnunciada()
{
    global $chat_user;
    $log = chat_read();
    $s = strpos($log, chat_system($chat_user . CHAT_LEFT));
    if ($s === false) {
        return false;
    }
    $e = strpos($log, chat_system($chat_user . CHAT_BACK));
    $l = strpos($log, chat_system($chat_user . CHAT_JOINED));
    return ($e !== false && $s < $e) || ($l !== false && $s < $l);
}

if (function_exists("slogin_forget_since")) {
    slogin_forget_since($chat_dir, "chat_forget", "chat_move");
}
function chat_refuse_foreign()
{
    if (!fslogin_same_origin()) {
        http_response_code(403);
        exit;
    }
}

if (fslogin_post("Username") !== "") {
    chat_refuse_foreign();
    escribir(chat_system($chat_user . CHAT_JOINED));
    header("Location:index.php");
    exit;
}
session_write_close();
$rounds = 0;
ignore_user_abort(true);
if (fslogin_post("indice", null) !== null) {
    header("Content-Type: text/plain; charset=utf-8");
    // Only the page's own poll may announce that its user has left.
    $chat_own_poll = fslogin_same_origin();
    $wanted = trim(fslogin_post("indice"));
    // A waiting poll answers within 25 seconds at the latest; the page then
    // asks again, so no request waits without end.
    $started = microtime(true);
    while (true) {
        echo "\n";
        @ob_flush();
        flush();
        if (connection_status() != 0) {
            if ($chat_own_poll && !salidaAnunciada()) {
                escribir(chat_system($chat_user . CHAT_LEFT));
            }
            exit;
        }
        $log = chat_read();
        $first = explode("\n", $log, 2)[0];
        if ($wanted !== trim($first) || $slogin_Username === "" || microtime(true) - $started > 25) {
            $lines = explode("\n", $log);
            $last = count($lines) - 1;
            foreach ($lines as $i => $line) {
                if ($i < $last) {
                    $lines[$i] = $line . "\n";
                }
            }
            echo implode("<br />", $lines);
            flush();
            exit;
        }
        ++$rounds;
        usleep(250000);
    }
}
if (fslogin_post("w", null) !== null) {
    chat_refuse_foreign();
    $w = fslogin_post("w");
    if (!preg_match("//u", $w)) {
        $w = (string)iconv("ISO-8859-1", "UTF-8", $w);
    }
    $w = preg_replace("/[\\x{0}-\\x{1F}\\x{7F}]/u", " ", $w);
    // A refused line answers why: too long, or more than the writer's share of the log.
    if (preg_match_all("/./us", $w) > CHAT_LINE_CHARS) {
        http_response_code(413);
        header("Content-Type: text/plain; charset=utf-8");
        echo "long";
        exit;
    }
    $log = chat_read();
    $s = strpos($log, chat_system($chat_user . CHAT_LEFT));
    if ($s !== false) {
        $e = strpos($log, chat_system($chat_user . CHAT_BACK));
        $l = strpos($log, chat_system($chat_user . CHAT_JOINED));
        if (($e === false || $e > $s) && ($l === false || $l > $s)) {
            escribir(chat_system($chat_user . CHAT_BACK));
        }
    }
    $kept = escribir("<span class=\"user\">" . $chat_user . "</span>: <span class=\"mensaje\">"
        . htmlspecialchars($w, ENT_QUOTES | ENT_SUBSTITUTE, "UTF-8") . "</span>");
    // Not written: a full disk is said as such, any other failure as one.
    if ($kept === null) {
        plx_refuse_if_full();
        http_response_code(500);
        exit;
    }
    if (!$kept) {
        http_response_code(413);
        header("Content-Type: text/plain; charset=utf-8");
        echo "share";
    }
    exit;
}
if (fslogin_post("out", null) !== null) {
    chat_refuse_foreign();
    if (!salidaAnunciada()) {
        escribir(chat_system($chat_user . CHAT_LEFT));
    }
    session_start();
    fslogin_end_session();
    exit;
}
?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
{{HTML_LANG}}
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />
<meta name="plexon-token" content="<?php echo htmlspecialchars(fslogin_token(), ENT_QUOTES); ?>" />
<!--CSS-->{{THEME_LINK}}<link type="text/css" href="css/plexonChat.css" rel="stylesheet" />
<title>{{TITLE}}</title>
<script type="text/javascript" src="js/plexonchat.js"></script>
<?php if (isset($_SESSION["Username"])) { ?>
<!--[if IE]><script type="text/javascript">window.onbeforeunload = function () { request("index.php", null, "out=1"); };</script><![endif]-->
<?php } ?>
</head>
<body>
<div id="cabeceira"><h1>{{HEADING}}</h1><p>{{STATEMENT}}</p></div>
<div id="mse" class="ui-widget-content ui-corner-all" role="log" aria-live="polite"></div>
<div class="fg-toolbar ui-widget-header ui-corner-all ui-helper-clearfix" style="width:{{TOOLBAR_WIDTH}}px; padding:2px;">
<div class="fg-buttonset ui-helper-clearfix">
<form action="#" onsubmit="return false;"><textarea id="a" aria-label="{{BOX_NAME}}" cols="60" rows="{{ROWS}}" maxlength="{{LINE_CHARS}}" onkeydown="return ver(event);" oninput="document.getElementById('aviso').style.display = this.value.length &gt;= {{LINE_CHARS}} ? 'block' : 'none';"></textarea></form>
<a href="#" class="fg-button ui-state-default fg-button-icon-solo  ui-corner-all" title="{{SEND_TITLE}}" style="float:left; padding:5px; margin-left:5px;" onclick="return send();"><span class="ui-icon ui-icon-check"></span></a>
</div>
</div>
<p id="aviso" class="sistema" style="display:none;">{{TOO_LONG}}</p>
<p id="partilla" class="sistema" role="alert" style="display:none;"></p>
</body>
</html>
