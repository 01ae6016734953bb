<?php
// {{CREDIT}}
// The chat's store: its one log, the one place its page writes a file. Its lines and its bytes
// are shared out evenly among the users the site lists (CHAT_MAX_LINES, CHAT_LOG_BYTES).

// The log opened as $mode and locked ($operation): a move of logins replaces it by renaming, so
// a handle whose lock was taken on the file it replaced is opened again. False when it cannot be.
function chat_open_log($mode, $operation)
{
    global $chat_log;
    for ($tries = 0; $tries < 10; ++$tries) {
        $handle = @fopen($chat_log, $mode);
        if ($handle === false) {
            return false;
        }
        if (flock($handle, $operation)) {
            clearstatcache(true, $chat_log);
            $now = @stat($chat_log);
            if ($now !== false && $now["ino"] === fstat($handle)["ino"]) {
                return $handle;
            }
            flock($handle, LOCK_UN);
        }
        fclose($handle);
    }
    return false;
}

// The log and its folder, made once with its first line.
function chat_make_log()
{
    global $chat_dir, $chat_log;
    if (file_exists($chat_log)) {
        return;
    }
    if (!is_dir($chat_dir)) {
        @mkdir($chat_dir, 0775, true);
    }
    // Made whole beside it and renamed, unless another request made it meanwhile.
    $first = "1\n<span class=\"sistema\">" . date("d-n-y, H:i:s") . "</span>";
    $lock = plx_lock($chat_dir, true);
    if (!file_exists($chat_log)) plx_replace_file($chat_log, $first);
    plx_unlock($lock);
}

// Adds a line; one exclusive lock covers the read and the rewrite, so two writers never start
// from the same old log. The log keeps at most its lines and its bytes: past either, the oldest
// lines of whoever holds more than her share of it go (plx_fair_trim). False, with nothing
// written, when the new line takes more than one user's share of its bytes: it could not be kept;
// null when the log could not be written (plx_write_failure says why). The log is written beside
// and renamed over itself: a writer waiting for the lock opens the new one (chat_open_log).
function escribir($t)
{
    global $chat_log;
    $numlineas = CHAT_MAX_LINES;
    $handle = chat_open_log("c+", LOCK_EX);
    if ($handle === false) {
        return true;
    }
    $refused = false;
    $written = true;
    $lines = explode("\n", chat_head($handle));
    $index = (int)trim($lines[0]) + 1;
    // The pairs of index and line, oldest first, the new one last.
    $pairs = [];
    for ($i = count($lines) - count($lines) % 2 - 2; $i >= 0; $i -= 2) {
        $pairs[] = [$lines[$i], $lines[$i + 1]];
    }
    $pairs[] = [(string)$index, $t];
    $users = plx_listed_users();
    $refused = strlen($index . $t) + 2 > plx_even_share($users, CHAT_LOG_BYTES);
    foreach ($refused ? [] : [false, true] as $bytes) {
        $records = [];
        foreach ($pairs as [$number, $line]) {
            $records[] = [chat_owner($line), $bytes ? strlen($number) + strlen($line) + 2 : 1];
        }
        $dropped = plx_fair_trim($users, $records, $bytes ? CHAT_LOG_BYTES : $numlineas);
        $refused = in_array(count($pairs) - 1, $dropped, true);
        if ($refused) {
            break;
        }
        $pairs = array_values(array_diff_key($pairs, array_flip($dropped)));
    }
    if (!$refused) {
        $text = [];
        foreach (array_reverse($pairs) as [$number, $line]) {
            array_push($text, $number, $line);
        }
        $written = plx_replace_file($chat_log, implode("\n", $text));
    }
    flock($handle, LOCK_UN);
    fclose($handle);
    return $refused ? false : ($written ? true : null);
}

// Users the teacher removed since: the lines they wrote, and the chat's own lines of their
// coming and going, go before anything is served; the others' lines stay as they are.
function chat_forget(array $logins)
{
    global $chat_log;
    $written = true;
    $handle = chat_open_log("c+", LOCK_EX);
    if ($handle === false) {
        return false;
    }
    $lines = explode("\n", chat_head($handle));
    $theirs = [];
    foreach ($logins as $login) {
        $name = htmlspecialchars((string)$login, ENT_QUOTES | ENT_SUBSTITUTE, "UTF-8");
        $theirs[] = "<span class=\"user\">" . $name . "</span>: ";
        // Her coming and going by her name, in whichever language a publication wrote it.
        $theirs[] = "<span class=\"sistema\">" . $name . " ";
    }
    $kept = [];
    for ($i = 0; $i + 1 < count($lines); $i += 2) {
        $line = $lines[$i + 1];
        $hers = false;
        foreach ($theirs as $start) {
            $hers = $hers || strncmp($line, $start, strlen($start)) === 0;
        }
        if (!$hers) {
            array_push($kept, $lines[$i], $line);
        }
    }
    if (count($kept) !== count($lines) - count($lines) % 2) {
        // A new first index, so that every open page shows the log again.
        if ($kept === []) {
            $kept = ["", chat_system(date("d-n-y, H:i:s"))];
        }
        $kept[0] = (string)((int)trim($lines[0]) + 1);
        $written = plx_replace_file($chat_log, implode("\n", $kept));
    }
    flock($handle, LOCK_UN);
    fclose($handle);
    return $written;
}

// Users whose login changed: the lines they wrote, and the chat's own lines of their coming and
// going, name their new logins (the map gives them all at once, so two who swap logins keep
// their own), and every open page shows the log again. Under the log's lock; the log is written
// beside it and renamed over it.
function chat_move(array $map)
{
    global $chat_dir, $chat_log;
    $handle = chat_open_log("c+", LOCK_EX);
    if ($handle === false) {
        return false;
    }
    $move = plx_move_begin($chat_dir, $map);
    $ok = $move === null || ($move !== false
        && plx_move_rewrite($move, "log", $chat_log, function ($text) use ($map) {
            if ($text === null) {
                return null;
            }
            $lines = explode("\n", $text);
            $changed = false;
            for ($i = 1; $i < count($lines); $i += 2) {
                foreach (['#^(<span class="user">)([^<]*)(</span>: )#', '#^(<span class="sistema">)([A-Za-z0-9_.@-]{1,32})( )#'] as $pattern) {
                    if (preg_match($pattern, $lines[$i], $m) === 1 && isset($map[htmlspecialchars_decode($m[2], ENT_QUOTES)])) {
                        $to = htmlspecialchars((string)$map[htmlspecialchars_decode($m[2], ENT_QUOTES)], ENT_QUOTES | ENT_SUBSTITUTE, "UTF-8");
                        $lines[$i] = $m[1] . $to . $m[3] . substr($lines[$i], strlen($m[0]));
                        $changed = true;
                        break;
                    }
                }
            }
            if (!$changed) {
                return $text;
            }
            $lines[0] = (string)((int)trim($lines[0]) + 1);
            return implode("\n", $lines);
        })
        && plx_move_done($move));
    flock($handle, LOCK_UN);
    fclose($handle);
    return $ok;
}
?>
