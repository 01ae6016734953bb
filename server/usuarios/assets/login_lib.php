<?php
/*
 * Login library of a users site.
 *
 * Derived from SiTeFiLo, the Simple Text-File Login script. This is a
 * modified version: reduced to what the users site needs, with hashed
 * passwords, sessions bound to one users site, same-origin checks and a
 * login log that is not readable by address.
 *
 * This program is free software; you can redistribute it and/or modify it
 * under the terms of the GNU General Public License as published by the Free
 * Software Foundation; either version 2 of the License, or (at your option)
 * any later version. It is distributed in the hope that it will be useful,
 * but WITHOUT ANY WARRANTY; without even the implied warranty of
 * MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General
 * Public License (license.txt beside this file) for more details.
 *
 * How a page uses it:
 *   <the one session start of the server pages: strict ids, HttpOnly,
 *    SameSite=Lax and, over HTTPS, Secure cookies, "nocache" headers>
 *   $slogin_noauthpage = 0;
 *   $slogin_pagetitle = "";
 *   include_once("<users folder>/<initials>_lib.php");
 * A visitor who is not logged in gets the login page and the request ends
 * here (the page marks the browser first). Failed logins lock the client
 * that guesses (a name from one address, from a browser it logged in with,
 * or from another marked browser at an address it logged in from) for a
 * while that grows with each further failure; a name that fails often has
 * its logins from new browsers and addresses spaced out, never locked. The
 * month's login log is bounded, and what it no longer takes is counted by
 * name. A login that must wait is
 * answered with HTTP 429, Retry-After and the site's lockout message,
 * whatever password it holds; the login page tries again by itself.
 * After the include:
 *   $slogin_Username             login name of the logged-in user (<= 32 characters)
 *   $_SESSION["Username"]        the same name, for the user's later requests
 *   $_SESSION["slogin_site"]     key of the users site the session belongs to
 *   $slogin_user, $slogin_pass, $slogin_name, $slogin_curs, $slogin_grup,
 *   $slogin_profe, $slogin_role, the user list, entries numbered from 1; the
 *   $slogin_ident                role ("admin", "profe" or "alu") is stored
 *                                apart from the type (a pupil's teacher);
 *                                lists without roles hold it in the type;
 *                                the identity of each user (empty in lists
 *                                written before users had one)
 *   dameValor($user, $key)       "NOM" full name, "CUR" course, "GRU" group,
 *                                "TIP" "admin", "profe" or the pupil's teacher
 *                                (never a role name for a pupil), "ROL" role
 *   fslogin_same_origin()        true only for a POST that carries the session's
 *                                token (header X-Plexon-Token or field
 *                                slogin_token) or names this server in its
 *                                Origin (or Referer); pages test it before
 *                                every change of data
 *   fslogin_token()              the session's token, for the page to send back
 *   fslogin_end_session()        logs the session out (unset and destroy)
 */
// Only ever included: opened by its address it answers nothing.
if (isset($_SERVER["SCRIPT_FILENAME"]) && realpath((string)$_SERVER["SCRIPT_FILENAME"]) === __FILE__) {
    http_response_code(404);
    exit;
}
// No other site may frame these pages: a logged-in page shown under another site's cover could
// be clicked through unseen.
if (!headers_sent()) {
    header("Content-Security-Policy: frame-ancestors 'self'");
    header("X-Frame-Options: SAMEORIGIN");
}
include_once(__DIR__ . "/" . "{{PARA_FILE}}");

{{SESSION_START}}

{{LOGIN_CHECKS}}

// A site published without a key still binds its sessions, to this copy.
if (!isset($slogin_sitekey) || !is_string($slogin_sitekey) || $slogin_sitekey === "") {
    $slogin_sitekey = hash("sha256", __DIR__ . "/" . $arquiUsr);
}
$slogin_usehashes = 1;
$slogin_default_redirect = "";
$slogin_allowuser_redirect = 0;
$estado = 0;
$slogin_lang = "es";
if (!isset($slogin_path)) {
    $slogin_path = "";
}
if (!isset($slogin_noauthpage)) {
    $slogin_noauthpage = 0;
}
if (isset($slogin_redirect)) {
    $slogin_redirect = substr(trim((string)$slogin_redirect), 0, 255);
} else {
    $slogin_redirect = $slogin_default_redirect;
}
if (!isset($slogin_logoutredirect)) {
    $slogin_logoutredirect = "";
}
date_default_timezone_set({{TIME_ZONE}});
error_reporting(E_ALL & ~E_NOTICE);

$slogin_text = [];
$slogin_text["es"]["UserLoggedIn"] = "Usuario inici&oacute; sesi&oacute;n";
$slogin_text["es"]["UserLoggedOut"] = "Usuario termin&oacute; sesi&oacute;n";
$slogin_text["es"]["LoginFailed"] = "Inicio de sesión fállido para";
$slogin_text["es"]["FailuresNotWritten"] = "Inicios de sesión fallidos no anotados para %1 desde %2: %3";
$slogin_text["es"]["LoginsNotWritten"] = "Inicios de sesión no anotados para %1 desde %2: %3";
$slogin_text["es"]["LogoutsNotWritten"] = "Cierres de sesión no anotados para %1 desde %2: %3";
$slogin_text["es"]["NamesNotListed"] = "nombres que no están en la lista";

if (!defined("SLOGIN_LOG_PREFIX")) {
    define("SLOGIN_LOG_PREFIX", "slog_");
    define("SLOGIN_LOG_SUFFIX", "_log");
    define("SLOGIN_TIMEZONE_SHIFT", 0);
    define("SLOGIN_MAXLEN_USERNAME", 32);
    // A password is checked as typed, every character of it; a longer text is
    // refused, never cut.
    define("SLOGIN_MAXLEN_PASSWORD", PLX_LOGIN_MAX_PASSWORD);
    define("SLOGIN_ADMIN_USERNAME", "ADMIN");
    // A month's log stops growing at about this size, and failed logins stop being written at
    // half of it, so that a guesser can neither fill the disk nor crowd out the month's logins;
    // a name's logins and logouts take at most a share of it, so that no pupil crowds out the
    // others'. What it no longer takes is counted by name, and the counts are written at most
    // once an interval, in room of their own that nothing else takes.
    define("SLOGIN_LOG_MAX_BYTES", 1 << 20);
    define("SLOGIN_LOG_SUMMARY_ROOM", 1 << 17);
    define("SLOGIN_LOG_SUMMARY_EVERY", 3600);
    define("SLOGIN_LOG_USER_BYTES", 1 << 14);
}
// The log is a PHP file that ends at once when asked for by address. Its clock is the logins'
// (a test server's may be set).
$slogin_log_file = __DIR__ . "/" . $slogin_path . SLOGIN_LOG_PREFIX
    . date("Ym", plx_login_now() + SLOGIN_TIMEZONE_SHIFT * 3600) . SLOGIN_LOG_SUFFIX . ".php";

$slogin_php_self = isset($_SERVER["PHP_SELF"]) ? (string)$_SERVER["PHP_SELF"] : "";

if (!function_exists("fslogin_curdate_string")) {
    function fslogin_curdate_string($at = null)
    {
        return date("Y-m-d H:i:s", ($at ?? plx_login_now()) + SLOGIN_TIMEZONE_SHIFT * 3600);
    }

    function fslogin_logprefix()
    {
        return date("Ym", plx_login_now() + SLOGIN_TIMEZONE_SHIFT * 3600);
    }

    // Appends the lines to the month's log; the bytes written, 0 when none of them was. The log
    // never lies without its first line, which keeps it from being served: a new log is made
    // whole with its lines, and one found without that line (left by a write that failed) is
    // written again whole, first line, what it held and the new lines, before anything is added
    // to it; an append the disk takes only in part is cut back to where it began, so that no line
    // is left cut and glued to the next. Under the library's lock, as every writer of the log.
    function fslogin_log_append($lines)
    {
        global $slogin_log_file;
        $head = "<?php exit; ?>\n";
        $text = "";
        foreach ($lines as $line) {
            $text .= fslogin_curdate_string() . ": " . str_replace(["\r", "\n"], " ", $line) . "\n";
        }
        $lock = fslogin_lock();
        if ($lock !== true) {
            return 0;
        }
        $written = 0;
        $handle = @fopen($slogin_log_file, "r+");
        if ($handle === false) {
            clearstatcache(true, $slogin_log_file);
            if (!file_exists($slogin_log_file) && plx_replace_file($slogin_log_file, $head . $text)) {
                $written = strlen($text);
            }
        } else {
            $size = (int)fstat($handle)["size"];
            $first = (string)fread($handle, strlen($head));
            $last = $size > 0 && fseek($handle, $size - 1) === 0 ? (string)fread($handle, 1) : "\n";
            if ($first !== $head) {
                rewind($handle);
                $held = (string)stream_get_contents($handle);
                $kept = $held === "" || substr($held, -1) === "\n" ? $held : $held . "\n";
                if (plx_replace_file($slogin_log_file, $head . $kept . $text)) {
                    $written = strlen($text);
                }
            } else {
                $text = $last === "\n" ? $text : "\n" . $text;
                if (fseek($handle, $size) === 0 && @fwrite($handle, $text) === strlen($text) && fflush($handle)) {
                    $written = strlen($text);
                } else {
                    ftruncate($handle, $size);
                }
            }
            fclose($handle);
        }
        fslogin_unlock($lock);
        return $written;
    }

    // What the log keeps count of, in the site's private data: what it did not take, {since: the
    // first of it, names: failed logins, logins and logouts: name => count}, names the site does
    // not list counted as one (""); and of the month's log {month, summaries: the bytes the
    // lines of those counts took, written: name => the bytes of the name's logins and logouts}.
    function fslogin_dropped_file()
    {
        $folder = fslogin_data_folder();
        return $folder === "" ? "" : $folder . "/dropped_logins.php";
    }

    // The lines that give the counts of $counted, one a name and kind, failed logins first, as
    // [kind, name, line].
    function fslogin_count_lines($counted)
    {
        global $slogin_text, $slogin_lang;
        $lines = [];
        foreach (["names" => "FailuresNotWritten", "logins" => "LoginsNotWritten", "logouts" => "LogoutsNotWritten"]
                 as $kind => $text) {
            foreach ($counted[$kind] as $name => $count) {
                $who = (string)$name === "" ? $slogin_text[$slogin_lang]["NamesNotListed"] : (string)$name;
                $lines[] = [$kind, $name, str_replace(["%1", "%2", "%3"],
                                                      [$who, fslogin_curdate_string((int)$counted["since"]), (int)$count],
                                                      $slogin_text[$slogin_lang][$text])];
            }
        }
        return $lines;
    }

    // Writes $line, a $kind of event ("names" a failed login, "logins" or "logouts") of $name
    // ("" a name the site does not list), to the month's log while it has room for it; else
    // counts it. The log is bounded whatever clients send, and none of them silences it: failed
    // logins take at most half of it; a name's logins and logouts a share each month (one pupil
    // logging in all day takes no other's room), all of them together what failures leave less
    // the room of the counts; and the counts, written one line a name and kind once an interval
    // since the first of them has passed, have that room of their own (else they wait, the next
    // month's log at the latest).
    function fslogin_log_event($kind, $name, $line)
    {
        $file = fslogin_dropped_file();
        $lock = $file === "" ? false : fslogin_lock();
        $text = $lock === true ? (string)@file_get_contents($file) : "";
        $state = json_decode((string)substr($text, (int)strpos($text, "\n") + 1), true);
        $state = is_array($state) ? $state : [];
        foreach (["names", "logins", "logouts", "written"] as $list) {
            $state[$list] = is_array($state[$list] ?? null) ? $state[$list] : [];
        }
        $month = fslogin_logprefix();
        $changed = ($state["month"] ?? "") !== $month;
        if ($changed) {
            $state["month"] = $month;
            $state["summaries"] = 0;
            $state["written"] = [];
        }
        global $slogin_log_file;
        clearstatcache(true, $slogin_log_file);
        $size = is_file($slogin_log_file) ? (int)@filesize($slogin_log_file) : 0;
        $state["summaries"] = (int)($state["summaries"] ?? 0);
        $lines = $size - $state["summaries"];
        $share = (int)($state["written"][$name] ?? 0);
        $fits = $kind === "names" ? $lines < (SLOGIN_LOG_MAX_BYTES >> 1)
            : $lines < SLOGIN_LOG_MAX_BYTES - SLOGIN_LOG_SUMMARY_ROOM && $share < SLOGIN_LOG_USER_BYTES;
        $now = plx_login_now();
        if (!$fits) {
            $state["since"] = (int)($state["since"] ?? $now);
            $state[$kind][$name] = (int)($state[$kind][$name] ?? 0) + 1;
            $changed = true;
        }
        if (isset($state["since"]) && $now - (int)$state["since"] >= SLOGIN_LOG_SUMMARY_EVERY
            && $state["summaries"] < SLOGIN_LOG_SUMMARY_ROOM && $size < SLOGIN_LOG_MAX_BYTES) {
            // Only the lines that fit the counts' room go; the others stay counted for later.
            $room = SLOGIN_LOG_SUMMARY_ROOM - $state["summaries"];
            $stamp = strlen(fslogin_curdate_string() . ": ") + 1;
            $fitting = [];
            foreach (fslogin_count_lines($state) as [$countKind, $who, $countLine]) {
                if ($stamp + strlen($countLine) > $room) {
                    continue;
                }
                $room -= $stamp + strlen($countLine);
                $fitting[] = [$countKind, $who, $countLine];
            }
            $written = $fitting === [] ? 0 : fslogin_log_append(array_column($fitting, 2));
            if ($written > 0) {
                $state["summaries"] += $written;
                foreach ($fitting as [$countKind, $who]) {
                    unset($state[$countKind][$who]);
                }
                if ($state["names"] === [] && $state["logins"] === [] && $state["logouts"] === []) {
                    unset($state["since"]);
                }
                $changed = true;
            }
        }
        if ($fits) {
            $written = fslogin_log_append([$line]);
            if ($written === 0) {
                // The log could not take it (a full disk): counted as one it did not take.
                $state["since"] = (int)($state["since"] ?? $now);
                $state[$kind][$name] = (int)($state[$kind][$name] ?? 0) + 1;
                $changed = true;
            } elseif ($kind !== "names") {
                $state["written"][$name] = $share + $written;
                $changed = true;
            }
        }
        if ($lock === true && $changed) {
            fslogin_write_counts($file, "<?php exit; ?>\n" . json_encode($state));
        }
        fslogin_unlock($lock);
    }

    // Writes the counts' $text as $file, beside it and renamed over it; on a disk with no room for
    // a second copy, over the file where it lies when $text fits the room the file already holds
    // on the disk, so that what a full disk keeps out of the log is still counted. Only ever read
    // and written under the library's lock.
    function fslogin_write_counts($file, $text)
    {
        if (plx_replace_file($file, $text) || plx_write_failure() !== "full") {
            return;
        }
        $handle = @fopen($file, "r+");
        if ($handle === false) {
            return;
        }
        $held = fstat($handle);
        if (strlen($text) <= (int)$held["blocks"] * 512 && @fwrite($handle, $text) === strlen($text)) {
            ftruncate($handle, strlen($text));
        }
        fclose($handle);
    }

    // A login or a logout of the listed name $username.
    function fslogin_log_user($kind, $username)
    {
        global $slogin_text, $slogin_lang;
        $text = $kind === "logins" ? "UserLoggedIn" : "UserLoggedOut";
        fslogin_log_event($kind, $username, $slogin_text[$slogin_lang][$text] . " " . $username);
    }

    // A failed login; $listed: the site lists the name.
    function fslogin_log_failure($username, $listed)
    {
        global $slogin_text, $slogin_lang;
        fslogin_log_event("names", $listed ? $username : "", $slogin_text[$slogin_lang]["LoginFailed"] . " " . $username);
    }

    // Letters, digits, "_", ".", "@" and "-" (a sanitised login name keeps
    // "-"), trimmed and cut.
    function fslogin_filter($value, $length)
    {
        $value = is_string($value) ? $value : "";
        return substr(trim(preg_replace("/[^A-Za-z0-9_.@-]/", "", $value)), 0, $length);
    }

    function fslogin_is_hash($stored)
    {
        $info = password_get_info($stored);
        return isset($info["algo"]) && $info["algo"] !== null && $info["algo"] !== 0;
    }

    // The entry number of the user whose stored password the typed one
    // matches, compared as typed; 0 when none. Empty names and passwords
    // never match.
    function fslogin_find_user($username, $password)
    {
        global $slogin_user, $slogin_pass;
        $username = trim((string)$username);
        $password = (string)$password;
        if ($username === "" || $password === "" || strlen($password) > SLOGIN_MAXLEN_PASSWORD) {
            return (int)plx_login_dummy_check($password);
        }
        $verified = false;
        foreach ($slogin_user as $n => $user) {
            if (trim((string)$user) !== $username) {
                continue;
            }
            $stored = trim((string)($slogin_pass[$n] ?? ""));
            if ($stored === "") {
                continue;
            }
            if (fslogin_is_hash($stored)) {
                $verified = true;
                if (password_verify($password, $stored)) {
                    return $n;
                }
            } elseif (hash_equals($stored, $password)) {
                return $n;
            }
        }
        if (!$verified) {
            // An unknown name takes as long as a wrong password.
            plx_login_dummy_check($password);
        }
        return 0;
    }

    // True when the user list holds the name (the logins keep their records for such names
    // alone).
    function fslogin_listed($username)
    {
        global $slogin_user;
        $username = trim((string)$username);
        foreach ($slogin_user as $user) {
            if ($username !== "" && trim((string)$user) === $username) {
                return true;
            }
        }
        return false;
    }

    function fslogin_check_user($username, $password)
    {
        return fslogin_find_user($username, $password) > 0 ? [$username, $password] : null;
    }

    function fslogin_php_literal($text)
    {
        return addcslashes($text, "\\\"\$");
    }

    // A password stored in clear by an older site is replaced by its hash once it has logged in:
    // in the list as it stands under the library's lock, and only while that list is whole.
    function fslogin_upgrade_password($n, $clear)
    {
        global $arquiUsr, $slogin_path, $slogin_pass;
        $file = __DIR__ . "/" . $slogin_path . $arquiUsr;
        // Hashed before the lock, which every request's writes wait for.
        $hash = password_hash($clear, PASSWORD_DEFAULT);
        $lock = fslogin_lock();
        if ($lock === false) {
            return;
        }
        $text = (string)@file_get_contents($file);
        if (fslogin_parse_users($text)["whole"]) {
            $old = "\$slogin_pass[" . $n . "]=\"" . fslogin_php_literal($clear) . "\";";
            $lines = explode("\n", $text);
            foreach ($lines as $i => $line) {
                if (rtrim($line, "\r") === $old) {
                    $lines[$i] = "\$slogin_pass[" . $n . "]=\"" . fslogin_php_literal($hash) . "\";";
                    if (plx_replace_file($file, implode("\n", $lines), $text)) {
                        $slogin_pass[$n] = $hash;
                    }
                    break;
                }
            }
        }
        fslogin_unlock($lock);
    }

    // The one lock of the library's rewrites (the user list, the owners record, the list of users
    // to forget, the count of dropped logins): every writer reads what it changes under it, so no
    // writer's line is lost to another's. Taken on a file of its own in the private data folder,
    // since the files it guards are replaced by renaming, which a lock held on them would not
    // survive. Nested takes of one request count as one. False when it cannot be taken.
    function fslogin_lock()
    {
        global $slogin_lock_held, $slogin_lock_depth, $slogin_lock_fresh;
        if (!is_resource($slogin_lock_held ?? null)) {
            $folder = fslogin_data_folder();
            $path = $folder . "/writes.lock.php";
            $handle = false;
            // Whether this request is the first ever to write here (see fslogin_owners_check). The
            // first creates the lock file locked already, placed by a link (which fails where the
            // file is there): another first request that took the lock between its creation and
            // its lock would find the owners record not started yet and take it for lost.
            if (!isset($slogin_lock_fresh)) {
                $slogin_lock_fresh = false;
                // A host may disable link() (PHP 8 then throws on a call, @ or not) or its disk
                // make no links: there the file is made where it goes and locked at once, and a
                // request that takes it in between is refused once, the record not started yet.
                if ($folder !== "" && !is_file($path) && function_exists("link")) {
                    $part = $path . "." . bin2hex(random_bytes(6)) . ".new";
                    try {
                        $made = @fopen($part, "x");
                        if ($made !== false && flock($made, LOCK_EX) && @link($part, $path)) {
                            $handle = $made;
                            $slogin_lock_fresh = true;
                        } elseif ($made !== false) {
                            fclose($made);
                        }
                    } finally {
                        @unlink($part);
                    }
                }
                if ($handle === false && $folder !== "" && !is_file($path)) {
                    $made = @fopen($path, "x");
                    if ($made !== false && flock($made, LOCK_EX)) {
                        $handle = $made;
                        $slogin_lock_fresh = true;
                    } elseif ($made !== false) {
                        fclose($made);
                    }
                }
            }
            if ($handle === false) {
                $handle = $folder === "" ? false : @fopen($path, "c");
                if ($handle === false) {
                    return false;
                }
                if (!flock($handle, LOCK_EX)) {
                    fclose($handle);
                    return false;
                }
            }
            $slogin_lock_held = $handle;
            $slogin_lock_depth = 0;
        }
        $slogin_lock_depth++;
        return true;
    }

    function fslogin_unlock($lock)
    {
        global $slogin_lock_held, $slogin_lock_depth;
        if ($lock === true && --$slogin_lock_depth === 0) {
            flock($slogin_lock_held, LOCK_UN);
            fclose($slogin_lock_held);
            $slogin_lock_held = null;
        }
    }

    function fslogin_end_session()
    {
        $_SESSION = [];
        @session_unset();
        @session_destroy();
    }

    // The origin a request names: its Origin, or without one its Referer;
    // empty when it names none.
    function fslogin_named_origin()
    {
        if (isset($_SERVER["HTTP_ORIGIN"]) && (string)$_SERVER["HTTP_ORIGIN"] !== "") {
            return (string)$_SERVER["HTTP_ORIGIN"];
        }
        return isset($_SERVER["HTTP_REFERER"]) ? (string)$_SERVER["HTTP_REFERER"] : "";
    }

    // The session's token, made on first use; the pages send it back with
    // every request that changes data.
    function fslogin_token()
    {
        if (!isset($_SESSION["slogin_token"]) || !is_string($_SESSION["slogin_token"])
            || strlen($_SESSION["slogin_token"]) !== 64) {
            if (session_status() !== PHP_SESSION_ACTIVE) {
                return "";
            }
            $_SESSION["slogin_token"] = bin2hex(random_bytes(32));
        }
        return $_SESSION["slogin_token"];
    }

    // A posted field as text; one sent as a list (name[]=...) counts as not sent, so no page
    // warns or stores "Array".
    function fslogin_post($name, $missing = "")
    {
        return isset($_POST[$name]) && is_string($_POST[$name]) ? $_POST[$name] : $missing;
    }

    function fslogin_sent_token()
    {
        if (isset($_SERVER["HTTP_X_PLEXON_TOKEN"])) {
            return (string)$_SERVER["HTTP_X_PLEXON_TOKEN"];
        }
        return fslogin_post("slogin_token");
    }

    // A request that changes data is a POST from a page of this server: it
    // carries the session's token, or its Origin (or Referer) names this
    // host and port. A request that names no origin and has no token is
    // refused, so a link followed from another site changes nothing.
    function fslogin_same_origin()
    {
        if (($_SERVER["REQUEST_METHOD"] ?? "") !== "POST") {
            return false;
        }
        $own = isset($_SESSION["slogin_token"]) && is_string($_SESSION["slogin_token"]) ? $_SESSION["slogin_token"] : "";
        $sent = fslogin_sent_token();
        if ($own !== "" && $sent !== "" && hash_equals($own, $sent)) {
            return true;
        }
        return fslogin_named_origin() !== "" && !plx_login_foreign();
    }

    // The login form: refused only when it names another origin, since a
    // visitor has no token yet.
    function fslogin_not_foreign()
    {
        return !plx_login_foreign();
    }

    // The site's private data folder: its name comes from the site's data
    // key, so no address finds it; made on first use with a page that lists
    // nothing. The data key stays from one publication to the next (the
    // site key does not), so that no lock or browser mark is forgotten; a
    // site published before it had one goes on with its site key's folder.
    function fslogin_data_folder()
    {
        return plx_private_folder(fslogin_data_path());
    }

    function fslogin_data_path()
    {
        global $slogin_sitekey, $slogin_datakey;
        $key = isset($slogin_datakey) && is_string($slogin_datakey) && $slogin_datakey !== "" ? $slogin_datakey : $slogin_sitekey;
        return __DIR__ . "/slogin_" . substr(hash("sha256", "data:" . $key), 0, 32);
    }

    // The users the teacher removed from this copy, and those whose login changed (the copies'
    // update and the owners check list them in <initials>_forget.php, numbered by update), that
    // the store at $store has not dealt with yet: see plx_forget_listed.
    function slogin_forget_since($store, callable $forget, ?callable $move = null)
    {
        global $arquiUsr;
        plx_forget_listed(__DIR__ . "/" . basename((string)$arquiUsr, ".php") . "_forget.php", $store, $forget, $move);
    }

    // The user list in $file, read as the data it is, never compiled: a server's code cache
    // would go on handing out the list it compiled first for a while after the copies' update
    // rewrote it (for good where it never checks files again), letting a removed user in and
    // refusing a login given to someone else. One line a value, as the editor writes them
    // (`$slogin_user[1]="ana";`, a backslash keeping the character after it); the arrays
    // numbered as the file numbers them, in its order. Every writer replaces the file whole by
    // renaming, so a plain read finds it as one writer left it. See fslogin_parse_users for
    // "whole" and "serial".
    function fslogin_read_users($file)
    {
        return fslogin_parse_users((string)@file_get_contents($file));
    }

    // The lists of a user list's text (see fslogin_read_users), with:
    //   "whole"   true only when the text holds every user it was written with: as many as its
    //             closing count ($slogin_count=N;, written after the last user) says, or, in a list
    //             written before lists were counted, a list of users that ends as the editor ends it
    //             (with the line that closes its PHP). A list that does not open, is empty, or was cut by a write or an upload
    //             that stopped halfway is not whole, and decides nothing about anyone.
    //   "serial"  the number of the publication of the users site that wrote it ($slogin_serial),
    //             increasing from one publication to the next; 0 in lists written before lists
    //             were numbered.
    function fslogin_parse_users($text)
    {
        $lists = ["slogin_user" => [], "slogin_pass" => [], "slogin_name" => [], "slogin_curs" => [],
                  "slogin_grup" => [], "slogin_profe" => [], "slogin_role" => [], "slogin_ident" => []];
        preg_match_all('/^[ \t]*\$(slogin_[a-z]+)\[([0-9]+)\][ \t]*=[ \t]*"((?:[^"\\\\\r\n]|\\\\.)*)"[ \t]*;[ \t\r]*$/m',
                       $text, $lines, PREG_SET_ORDER);
        foreach ($lines as [, $list, $n, $quoted]) {
            if (isset($lists[$list])) {
                $lists[$list][(int)$n] = preg_replace('/\\\\(.)/s', '$1', $quoted);
            }
        }
        $users = count(array_filter($lists["slogin_user"], function ($user) { return (string)$user !== ""; }));
        $count = preg_match('/^[ \t]*\$slogin_count[ \t]*=[ \t]*([0-9]+)[ \t]*;[ \t\r]*$/m', $text, $counted) === 1
            ? (int)$counted[1] : null;
        $ended = preg_match('/^[ \t]*\?>[ \t\r\n]*\z/m', $text) === 1;
        $lists["whole"] = $count === null ? $users > 0 && $ended : $users === $count;
        $lists["serial"] = preg_match('/^[ \t]*\$slogin_serial[ \t]*=[ \t]*([0-9]+)[ \t]*;[ \t\r]*$/m', $text, $serial) === 1
            ? (int)$serial[1] : 0;
        return $lists;
    }

    // The text of a user list with the entries numbered $entries taken out and its count set to
    // the users it keeps (an entry of a list counted before keeps the list counted).
    function fslogin_without_entries($text, $entries)
    {
        $kept = array_filter(explode("\n", $text), function ($line) use ($entries) {
            return preg_match('/^[ \t]*\$slogin_[a-z]+\[([0-9]+)\]/', $line, $entry) !== 1
                || !in_array((int)$entry[1], $entries, true);
        });
        $text = implode("\n", $kept);
        $users = count(array_filter(fslogin_parse_users($text)["slogin_user"], function ($user) {
            return (string)$user !== "";
        }));
        return preg_replace('/^([ \t]*\$slogin_count[ \t]*=[ \t]*)[0-9]+([ \t]*;)/m', '${1}' . $users . '${2}', $text);
    }

    // Refuses the request, changing nothing: the site cannot tell who its users are just now (its
    // list is being written, was cut, or cannot be read; or the record of whose data it holds is
    // lost for the login asking). 503 with Retry-After, so that a page asking by script knows
    // to try again later, and the site's sentence that says so.
    function fslogin_refuse()
    {
        global $usuariosLogin;
        plx_refuse_unreadable($usuariosLogin ?? null);
    }

    // A copy of the users site (its <initials>_taken.php says so: the release of the users site
    // its users are of, where that site is, the project that published it and the copy's token)
    // compares what it lists with the users site's record of the logins it released: a copy
    // restored from a backup taken before a removal still lists them. The logins released after
    // its list was taken (or after the release it was left at, when the teacher declined its
    // update) that it still lists, where it lists them for the identity released (or either
    // identity is unknown); and, unless its update was declined, the logins the users site's list
    // gives now to another identity than the copy's does (a backup restored after the record lost
    // its releases). None when the record cannot be read, or is another users site's (it knows no
    // key of this copy) or another project's. $moved: those of them whose holder the users site
    // lists now under another login (her login changed). $older: whether the copy's list is older
    // than the users site's (its update not declined), as a list put back from a backup is.
    function fslogin_released_since(&$moved = [], &$older = false)
    {
        global $arquiUsr, $slogin_sitekey, $slogin_user, $slogin_ident, $slogin_awaited, $slogin_users_file;
        $initials = basename((string)$arquiUsr, ".php");
        $taken = @file(__DIR__ . "/" . $initials . "_taken.php", FILE_IGNORE_NEW_LINES);
        if (!is_array($taken) || count($taken) < 3) {
            return [];
        }
        $since = (int)trim((string)$taken[1]);
        $folders = [];
        $project = "";
        $token = "";
        foreach (array_slice($taken, 2) as $line) {
            $parts = explode("\t", (string)$line);
            if (count($parts) === 3 && $parts[0] === "users") {
                $folders = [__DIR__ . "/" . $parts[1], $parts[2]];
            } elseif (count($parts) === 2 && $parts[0] === "project") {
                $project = $parts[1];
            } elseif (count($parts) === 2 && $parts[0] === "copy") {
                $token = $parts[1];
            }
        }
        $record = false;
        $users = "";
        foreach ($folders as $folder) {
            $real = $folder === "" ? false : @realpath($folder);
            if ($real !== false && $real !== __DIR__ && is_file($real . "/" . $initials . "_copies.php")) {
                $record = @file($real . "/" . $initials . "_copies.php", FILE_IGNORE_NEW_LINES);
                $users = $real . "/" . $initials . ".php";
                break;
            }
        }
        if (!is_array($record)) {
            return [];
        }
        $key = hash("sha256", (string)$slogin_sitekey);
        $known = false;
        $declined = false;
        $released = [];
        foreach ($record as $line) {
            $parts = explode("\t", (string)$line);
            if (count($parts) === 2 && $parts[0] === "project" && $project !== "" && $parts[1] !== $project) {
                return [];
            } elseif (count($parts) === 2 && $parts[0] === "key" && hash_equals($parts[1], $key)) {
                $known = true;
            } elseif (count($parts) === 3 && $parts[0] === "declined" && $token !== "" && $parts[2] === $token) {
                $since = max($since, (int)$parts[1]);
                $declined = true;
            } elseif ((count($parts) === 3 || count($parts) === 4) && $parts[0] === "released") {
                $released[] = [(int)$parts[1], $parts[2], (string)($parts[3] ?? "")];
            }
        }
        if (!$known) {
            return [];
        }
        // The copy's own identity of each login it lists.
        $held = [];
        foreach ($slogin_user as $n => $user) {
            $held[(string)$user] = (string)($slogin_ident[$n] ?? "");
        }
        $logins = [];
        foreach ($released as [$number, $login, $identity]) {
            if ($number > $since && isset($held[$login])
                && ($identity === "" || $held[$login] === "" || hash_equals($identity, $held[$login]))) {
                $logins[$login] = true;
            }
        }
        // A users site restored from a backup older than the list this copy holds decides nothing
        // here: its record and list are from before this copy's.
        global $slogin_serial;
        $now = fslogin_read_users($users);
        if ((int)$slogin_serial > $now["serial"]) {
            return [];
        }
        $older = !$declined && $now["whole"] && (int)$slogin_serial < $now["serial"];
        if ($older) {
            $slogin_users_file = $users;
        }
        $loginOf = [];
        if ($now["whole"]) {
            foreach ($now["slogin_user"] as $n => $user) {
                $identity = (string)($now["slogin_ident"][$n] ?? "");
                $login = (string)$user;
                if ($identity !== "") {
                    $loginOf[$identity] = $login;
                }
                if (!$declined && $identity !== "" && ($held[$login] ?? "") !== "" && !hash_equals($identity, $held[$login])) {
                    $logins[$login] = true;
                }
            }
        }
        // A login released because its holder's login changed: her data stays for the owners check
        // to move once the copy lists her new login.
        foreach (array_keys($logins) as $login) {
            $to = $loginOf[$held[(string)$login] ?? ""] ?? null;
            if ($to !== null && $to !== (string)$login) {
                $moved[] = (string)$login;
            }
        }
        // A list older than the users site's cannot let in whom the users site lists now and it
        // does not (a login changed or added since): those logins wait for the next publication,
        // and are told so rather than that their password is wrong.
        if ($older) {
            foreach ($loginOf as $identity => $login) {
                if (($held[$login] ?? "") !== $identity) {
                    $slogin_awaited[] = $login;
                }
            }
        }
        return array_map("strval", array_keys($logins));
    }

    // The owners record of the private data folder $folder as it reads: the login => identity
    // object after its first line, or null when it is missing, empty, not such an object or cannot
    // be read. $text: its bytes, false when it cannot be read.
    function fslogin_owners_of($text)
    {
        if (!is_string($text) || $text === "") {
            return null;
        }
        $owners = json_decode((string)substr($text, (int)strpos($text, "\n") + 1), true);
        if (!is_array($owners)) {
            return null;
        }
        // A login of digits alone comes back as a number key.
        $record = [];
        foreach ($owners as $login => $identity) {
            if (!is_string($identity)) {
                return null;
            }
            $record[(string)$login] = $identity;
        }
        return $record;
    }

    // What the list ($listed, login => identity) changes of the owners record ($owners): the record
    // it makes, the logins whose data goes (the record gives them to someone the list no longer
    // holds), the logins whose data follows its holder to the login the list gives her now
    // (from => to: the same person, her login corrected), and the logins listed without an
    // identity that the record gives one, whose owner cannot be told. A login the list does not
    // hold keeps its entry unless its holder moved: only the publication names removals.
    function fslogin_owners_changes($owners, $listed)
    {
        $now = [];
        foreach ($listed as $login => $identity) {
            if ($identity !== "") {
                $now[$identity] = (string)$login;
            }
        }
        $next = $owners;
        $forgotten = [];
        $moves = [];
        $unsettled = [];
        foreach ($owners as $login => $identity) {
            $to = $now[(string)$identity] ?? null;
            if ((string)$identity !== "" && $to !== null && $to !== (string)$login) {
                $moves[(string)$login] = $to;
                unset($next[$login]);
            }
        }
        foreach ($listed as $login => $identity) {
            $held = array_key_exists($login, $owners) ? (string)$owners[$login] : "";
            if ($identity === "") {
                if ($held !== "") {
                    $unsettled[] = (string)$login;
                }
                continue;
            }
            if ($held !== "" && !hash_equals($held, $identity) && !isset($moves[(string)$login])) {
                $forgotten[] = (string)$login;
            }
            $next[$login] = $identity;
        }
        return [$next, $forgotten, $moves, $unsettled];
    }

    // The site knows whose data it holds: its private data folder keeps the identity of every
    // login it listed (owners.php, login => identity, one entry a listed login). Before the site
    // serves, a login that its list now gives to another identity goes onto its list of users to
    // forget (its stores forget what that login stored before they serve), and the record takes
    // the list's identities. Nothing else is a removal: a login the list does not hold, or holds
    // without an identity (a list written before users had one), keeps its entry, since only the
    // publication names removals (the copies' update, the users site's releases).
    // Whoever the site cannot tell the owner of is refused and loses nothing, until a publication
    // settles it: every login the list gives an identity while the record is missing (for a site
    // that has kept data before), empty, not a record or cannot be read; a login whose record must
    // change when it cannot be written; and a login listed without an identity that the record
    // gives one. A site where no one has logged in yet (nothing stored) starts the record.
    // The comparison is made under the library's lock with the list as it stands then, so that a
    // request that read the list before a publication never records the old identity again after
    // another recorded the new one. Returns the logins refused.
    // A list older than the users site's ($slogin_older, see fslogin_catch_up) decides nothing: the
    // record is left as it is, nothing is forgotten or moved, and every login it gives another
    // identity than the record does (or gives one the record cannot be read for) is refused.
    function fslogin_owners_check()
    {
        global $arquiUsr, $slogin_path, $slogin_user, $slogin_ident, $slogin_lock_fresh, $slogin_older;
        $folder = fslogin_data_folder();
        $record = $folder === "" ? "" : $folder . "/owners.php";
        // Every request reads the record; only a change takes the lock, and reads both again.
        foreach ([false, true] as $locked) {
            $lock = $locked ? fslogin_lock() : false;
            if ($locked) {
                // A list replaced since this request read it (a publication meanwhile) makes it
                // wait for the next one, which reads the new list.
                $now = fslogin_read_users(__DIR__ . "/" . $slogin_path . $arquiUsr);
                $reread = [];
                foreach ($now["slogin_user"] as $n => $user) {
                    $reread[(string)$user] = (string)($now["slogin_ident"][$n] ?? "");
                }
                $same = $now["whole"];
                foreach ($slogin_user as $n => $user) {
                    $same = $same && ($reread[(string)$user] ?? null) === (string)($slogin_ident[$n] ?? "");
                }
                if (!$same) {
                    fslogin_unlock($lock);
                    fslogin_refuse();
                }
            }
            $listed = [];
            foreach ($slogin_user as $n => $user) {
                $listed[(string)$user] = (string)($slogin_ident[$n] ?? "");
            }
            $text = $record === "" ? false : @file_get_contents($record);
            $owners = fslogin_owners_of($text);
            if (!empty($slogin_older)) {
                fslogin_unlock($lock);
                return array_map("strval", array_keys(array_filter($listed, function ($identity, $login) use ($owners) {
                    return $owners === null ? $identity !== "" : (string)($owners[(string)$login] ?? "") !== $identity;
                }, ARRAY_FILTER_USE_BOTH)));
            }
            if ($owners === null && !$locked && $record !== "") {
                continue;
            }
            // The library never wrote here before this request (no lock file was there, and no
            // login was ever refused here), so no one has stored anything under a login: the
            // record may start.
            // (A record beside it, under another key, is this site's own brought by a site copied
            // over it: only the next publication can tell which the stores' data follows.)
            $starts = $owners === null && $text === false && $lock === true && $slogin_lock_fresh
                && !is_dir(plx_login_folder_path($folder))
                && array_filter(glob(__DIR__ . "/slogin_*/owners.php") ?: [], function ($other) use ($folder) {
                    return basename(dirname($other)) !== basename($folder);
                }) === [];
            if ($owners === null && !$starts) {
                // Lost: nothing is compared and nothing recorded.
                fslogin_unlock($lock);
                return array_map("strval", array_keys(array_filter($listed, function ($identity) { return $identity !== ""; })));
            }
            $owners = $owners ?? [];
            [$next, $forgotten, $moves, $unsettled] = fslogin_owners_changes($owners, $listed);
            if ($next === $owners && !$starts) {
                fslogin_unlock($lock);
                return $unsettled;
            }
            if (!$locked) {
                continue;
            }
            $changed = array_keys(array_filter($next, function ($identity, $login) use ($owners) {
                return ($owners[$login] ?? null) !== $identity;
            }, ARRAY_FILTER_USE_BOTH));
            $written = $lock === true && (($forgotten === [] && $moves === []) || fslogin_list_forgotten($forgotten, $moves))
                && plx_replace_file($record, "<?php exit; ?>\n" . json_encode($next, JSON_FORCE_OBJECT));
            // The key that names the folder, kept beside the record: a site copied over this one
            // names another, and the next publication gives this folder's back (its record goes on).
            global $slogin_sitekey, $slogin_datakey;
            if ($written && !is_file($folder . "/key.php")) {
                $key = isset($slogin_datakey) && is_string($slogin_datakey) && $slogin_datakey !== "" ? $slogin_datakey : $slogin_sitekey;
                plx_replace_file($folder . "/key.php", "<?php exit; ?>\n" . $key . "\n");
            }
            fslogin_unlock($lock);
            return $written ? $unsettled : array_values(array_unique(array_map("strval", array_merge($unsettled, $changed))));
        }
        return [];
    }

    // Forgets, before the copy serves anything, what the users site released since its list was
    // taken (fslogin_released_since), as the copies' update does: those logins are listed in its
    // <initials>_forget.php for its stores to forget (but those whose holder the users site lists
    // under another login: her data waits there for her new login), then dropped from its user
    // list. Under the
    // library's lock, with the list read again, so that a login is listed once; the list is
    // written beside and renamed, its count with it, and only while it is whole. This request
    // refuses them whatever could be written.
    // A list older than the users site's (put back from a backup: $slogin_older) may name a login's
    // earlier holder while the stores hold her successor's data: of its logins only those whose
    // holder the owners record names as the list does are caught up; the others wait, refused (see
    // fslogin_owners_check), for the next publication.
    function fslogin_catch_up()
    {
        global $arquiUsr, $slogin_path, $slogin_user, $slogin_pass, $slogin_name, $slogin_curs, $slogin_grup,
               $slogin_profe, $slogin_role, $slogin_ident, $slogin_older;
        $moved = [];
        $slogin_older = false;
        $logins = fslogin_released_since($moved, $slogin_older);
        if ($slogin_older && fslogin_take_users_list()) {
            return;
        }
        if ($logins !== [] && $slogin_older) {
            $folder = fslogin_data_folder();
            $owners = $folder === "" ? null : fslogin_owners_of(@file_get_contents($folder . "/owners.php"));
            $logins = array_values(array_filter($logins, function ($login) use ($owners) {
                global $slogin_user, $slogin_ident;
                $n = array_search($login, array_map("strval", $slogin_user), true);
                $identity = $n === false ? "" : (string)($slogin_ident[$n] ?? "");
                return $owners !== null && $identity !== "" && ($owners[$login] ?? null) === $identity;
            }));
        }
        if ($logins === []) {
            return;
        }
        $file = __DIR__ . "/" . $slogin_path . $arquiUsr;
        $lock = fslogin_lock();
        if ($lock === true) {
            $text = (string)@file_get_contents($file);
            $read = fslogin_parse_users($text);
            $entries = array_keys(array_filter($read["slogin_user"], function ($user) use ($logins) {
                return in_array((string)$user, $logins, true);
            }));
            $forgotten = array_values(array_diff(array_intersect($logins, array_map("strval", $read["slogin_user"])), $moved));
            if ($read["whole"] && $entries !== [] && ($forgotten === [] || fslogin_list_forgotten($forgotten))) {
                plx_replace_file($file, fslogin_without_entries($text, $entries), $text);
            }
            fslogin_unlock($lock);
        }
        foreach ($slogin_user as $n => $user) {
            if (in_array((string)$user, $logins, true)) {
                unset($slogin_user[$n], $slogin_pass[$n], $slogin_name[$n], $slogin_curs[$n], $slogin_grup[$n],
                      $slogin_profe[$n], $slogin_role[$n], $slogin_ident[$n]);
            }
        }
    }

    // A copy whose list is older than the users site's (put back from a backup) that never let
    // anyone in (no record of whose data it holds, no login ever checked) owes no one anything:
    // it takes the users site's list, under the library's lock, rather than refuse every login
    // until it is published again. True when it did.
    function fslogin_take_users_list()
    {
        global $arquiUsr, $slogin_path, $slogin_users_file, $slogin_user, $slogin_pass, $slogin_name, $slogin_curs,
               $slogin_grup, $slogin_profe, $slogin_role, $slogin_ident, $slogin_whole, $slogin_serial, $slogin_older;
        $folder = fslogin_data_folder();
        if ($folder === "" || !is_string($slogin_users_file ?? null) || is_file($folder . "/owners.php")
            || is_dir(plx_login_folder_path($folder))) {
            return false;
        }
        $lock = fslogin_lock();
        if ($lock !== true) {
            return false;
        }
        $file = __DIR__ . "/" . $slogin_path . $arquiUsr;
        $was = (string)@file_get_contents($file);
        $text = @file_get_contents($slogin_users_file);
        $read = is_string($text) ? fslogin_parse_users($text) : null;
        $taken = $read !== null && $read["whole"] && !is_file($folder . "/owners.php") && plx_replace_file($file, $text, $was);
        fslogin_unlock($lock);
        if (!$taken) {
            return false;
        }
        ["slogin_user" => $slogin_user, "slogin_pass" => $slogin_pass, "slogin_name" => $slogin_name,
         "slogin_curs" => $slogin_curs, "slogin_grup" => $slogin_grup, "slogin_profe" => $slogin_profe,
         "slogin_role" => $slogin_role, "slogin_ident" => $slogin_ident, "whole" => $slogin_whole,
         "serial" => $slogin_serial] = $read;
        $slogin_older = false;
        return true;
    }

    // Adds the logins, and the moves of logins changed (from => to), to the copy's numbered list of
    // users to forget, all under one number after every earlier one's (the update's form: see
    // plx_forget_listed); under the library's lock,
    // read as it stands then, written beside it and renamed over it, so that no store reads half
    // of it and no writer's line is lost to another's. False when it cannot be written, or when
    // the list changed after it was read (a writer that took no lock: the caller tries again at
    // the next request).
    function fslogin_list_forgotten($logins, $moves = [])
    {
        global $arquiUsr;
        $lock = fslogin_lock();
        if ($lock !== true) {
            return false;
        }
        $list = __DIR__ . "/" . basename((string)$arquiUsr, ".php") . "_forget.php";
        $was = (string)@file_get_contents($list);
        $lines = preg_split('/\r?\n/', $was, -1, PREG_SPLIT_NO_EMPTY);
        $lines = is_array($lines) && $lines !== [] ? $lines : ["<?php exit; ?>"];
        $last = 0;
        foreach (array_slice($lines, 1) as $line) {
            $last = max($last, (int)explode("\t", $line)[0]);
        }
        $number = max((int)floor(microtime(true) * 1000), $last + 1);
        foreach ($logins as $login) {
            $lines[] = $number . "\t" . $login;
        }
        foreach ($moves as $from => $to) {
            $lines[] = $number . "\t" . $from . "\t" . $to;
        }
        $written = plx_replace_file($list, implode("\n", $lines) . "\n", $was);
        fslogin_unlock($lock);
        return $written;
    }

    // What a session keeps of the stored password of its user: no hash itself, bound to this site.
    function fslogin_session_mark($username)
    {
        global $slogin_user, $slogin_pass, $slogin_sitekey;
        foreach ($slogin_user as $n => $user) {
            if ((string)$user === $username) {
                return hash_hmac("sha256", trim((string)($slogin_pass[$n] ?? "")), "slogin|" . $slogin_sitekey);
            }
        }
        return "";
    }

    // The role of entry n: "admin", "profe" or "alu".
    function fslogin_role_of($n)
    {
        global $slogin_role, $slogin_profe;
        $role = trim((string)($slogin_role[$n] ?? $slogin_profe[$n] ?? ""));
        return $role === "admin" || $role === "profe" ? $role : "alu";
    }

    function dameValor($username, $tipo)
    {
        global $slogin_user, $slogin_name, $slogin_curs, $slogin_grup, $slogin_profe;
        // Logins are told apart by their exact letters: "ana" is not "ANA".
        $wanted = trim((string)$username);
        $key = strtoupper(trim((string)$tipo));
        foreach ($slogin_user as $n => $user) {
            if (trim((string)$user) !== $wanted) {
                continue;
            }
            switch ($key) {
                case "NOM":
                    return $slogin_name[$n] ?? null;
                case "CUR":
                    return $slogin_curs[$n] ?? null;
                case "GRU":
                    return $slogin_grup[$n] ?? null;
                case "TIP":
                    // A pupil's teacher named like a role must not pass for it.
                    $type = $slogin_profe[$n] ?? null;
                    if (fslogin_role_of($n) === "alu"
                        && in_array(strtolower(trim((string)$type)), ["admin", "profe"], true)) {
                        return "";
                    }
                    return $type;
                case "ROL":
                    return fslogin_role_of($n);
                default:
                    return null;
            }
        }
        return null;
    }
}

["slogin_user" => $slogin_user, "slogin_pass" => $slogin_pass, "slogin_name" => $slogin_name,
 "slogin_curs" => $slogin_curs, "slogin_grup" => $slogin_grup, "slogin_profe" => $slogin_profe,
 "slogin_role" => $slogin_role, "slogin_ident" => $slogin_ident, "whole" => $slogin_whole,
 "serial" => $slogin_serial]
    = fslogin_read_users(__DIR__ . "/" . $slogin_path . $arquiUsr);
// A list the site cannot read whole tells nothing about anyone: nothing is served and nothing
// forgotten until it can.
if (!$slogin_whole) {
    fslogin_refuse();
}
$slogin_awaited = [];
fslogin_catch_up();
$slogin_unsettled = fslogin_owners_check();

// Logging out changes the session, so it takes a POST from a page of this server.
$slogin_logout = isset($_POST["logout"]) && $_POST["logout"] !== "" && fslogin_same_origin();
$slogin_explicit = isset($_POST["slogin_POST_explicitauth"]) && $_POST["slogin_POST_explicitauth"] !== "";
$slogin_posted = fslogin_not_foreign();
$slogin_loginname = $slogin_posted
    ? fslogin_filter($_POST["slogin_POST_username"] ?? "", SLOGIN_MAXLEN_USERNAME) : "";
$slogin_loginpass = $slogin_posted && isset($_POST["slogin_POST_password"])
    && is_string($_POST["slogin_POST_password"]) ? $_POST["slogin_POST_password"] : "";

// A session counts only for this users site and for a user it still lists with the password it
// began with: a login removed and given to someone else, or a password changed, ends it.
$slogin_Username = "";
if (isset($_SESSION["Username"]) && is_string($_SESSION["Username"])
    && ($_SESSION["slogin_site"] ?? "") === $slogin_sitekey
    && in_array($_SESSION["Username"], array_map("strval", $slogin_user), true)
    && is_string($_SESSION["slogin_mark"] ?? null)
    && hash_equals(fslogin_session_mark($_SESSION["Username"]), $_SESSION["slogin_mark"])) {
    $slogin_Username = substr($_SESSION["Username"], 0, SLOGIN_MAXLEN_USERNAME);
}

// A login whose owner the site cannot tell is served nothing, and told why.
if ($slogin_Username !== "" && in_array($slogin_Username, $slogin_unsettled, true)) {
    fslogin_refuse();
}

if ($slogin_logout) {
    // Only a session's user is logged out: a client without one, whatever name it posts, would
    // otherwise fill the month's log and crowd its logins out.
    if ($slogin_Username !== "") {
        fslogin_log_user("logouts", $slogin_Username);
    }
    fslogin_end_session();
    if ($slogin_logoutredirect !== "" && strtoupper($slogin_loginname) !== SLOGIN_ADMIN_USERNAME) {
        header("Location: " . $slogin_logoutredirect);
        exit;
    }
    plx_login_mark(fslogin_data_path());
    include(__DIR__ . "/" . $slogin_path . $arquiPass);
    exit;
}

if (($slogin_noauthpage != 1 || $slogin_explicit) && $slogin_Username === "") {
    if ($slogin_loginname === "" && $slogin_loginpass === "") {
        // The browser's mark, given before its first login, so that it is counted by itself.
        plx_login_mark(fslogin_data_path());
        include(__DIR__ . "/" . $slogin_path . $arquiPass);
        exit;
    }
    // A client that failed too often is locked for a while, and a login whose attempt cannot be
    // counted is not taken: either is refused before its password is looked at, right or wrong.
    $slogin_listed = fslogin_listed($slogin_loginname);
    $slogin_attempt = plx_login_begin(fslogin_data_folder(), $slogin_loginname, $slogin_listed);
    $slogin_entry = 0;
    if ($slogin_attempt["wait"] === 0) {
        $slogin_entry = fslogin_find_user($slogin_loginname, $slogin_loginpass);
        $slogin_attempt = plx_login_end($slogin_attempt, $slogin_entry > 0);
        if ($slogin_entry > 0 && in_array($slogin_loginname, $slogin_unsettled, true)) {
            fslogin_refuse();
        }
        if ($slogin_entry <= 0 && in_array($slogin_loginname, $slogin_awaited, true)) {
            fslogin_refuse();
        }
        // A session id the browser came with must not become a logged-in one.
        if ($slogin_entry > 0 && !@session_regenerate_id(true)) {
            $slogin_entry = 0;
            $slogin_attempt = plx_login_unrecorded($slogin_attempt, "failed");
        }
    }
    if ($slogin_entry === 0 && $slogin_attempt["wait"] > 0) {
        // 429 for a client locked after failed logins, 503 or 507 for an attempt that could not
        // be counted: each with the site's sentence for it, and when to try again.
        $estado = 1;
        $slogin_said = $slogin_attempt["status"] === 429 ? ($bloqueoLogin ?? null) : ($rexistroLogin ?? null);
        if (is_string($slogin_said) && $slogin_said !== "") {
            $erroLogin = $slogin_said;
        }
        http_response_code($slogin_attempt["status"]);
        header("Retry-After: " . $slogin_attempt["wait"]);
        include(__DIR__ . "/" . $slogin_path . $arquiPass);
        exit;
    }
    if ($slogin_entry > 0) {
        if (!fslogin_is_hash(trim((string)$slogin_pass[$slogin_entry]))) {
            fslogin_upgrade_password($slogin_entry, trim((string)$slogin_pass[$slogin_entry]));
        }
        fslogin_log_user("logins", $slogin_loginname);
        $slogin_Username = $slogin_loginname;
        $_SESSION["Username"] = $slogin_loginname;
        $_SESSION["slogin_site"] = $slogin_sitekey;
        $_SESSION["slogin_mark"] = fslogin_session_mark($slogin_loginname);
        unset($_SESSION["slogin_token"]);
        // The pages of the site this copy serves tell its teachers what they tell no pupil (its
        // guard's plx_teacher_here), whichever of its scripts the login came through.
        $slogin_guard = dirname(__DIR__) . "/php/plexonGuard.php";
        if (!function_exists("plx_mark_teacher") && is_file($slogin_guard)) {
            require_once $slogin_guard;
        }
        if (function_exists("plx_mark_teacher")) {
            plx_mark_teacher(dirname(__DIR__), fslogin_role_of($slogin_entry) !== "alu");
        }
        if ($slogin_redirect !== "" && strtoupper($slogin_loginname) !== SLOGIN_ADMIN_USERNAME) {
            header("Location: " . $slogin_redirect
                . ($slogin_allowuser_redirect == 1 ? $slogin_loginname : ""));
            exit;
        }
    } else {
        $estado = 1;
        fslogin_log_failure($slogin_loginname, $slogin_listed);
        fslogin_end_session();
        include(__DIR__ . "/" . $slogin_path . $arquiPass);
        exit;
    }
}
if ($slogin_Username !== "") {
    fslogin_token();
}
?>
