// ---- the store: how a site keeps what its users store ----
// The one writer and its companions, the locks, the XML stores, a store's folders, the records of
// whose its files are, what a publication recorded in a data folder, and the answer of a store that
// cannot be served just now. Written into every site's
// guard and every login library (the users site's, the class desktop's): one definition for all.
if (!function_exists('plx_replace_file')) {

// ---- the one writer: every file is written beside and renamed into place ----

// Writes $text as the file $path: beside it under a name no other writer takes, then renamed over
// it, so that a reader finds the file whole, as it was or as it is now, never cut by a write that
// failed halfway. The new file keeps the old one's modes. False when it cannot (plx_write_failure
// says why). The one writer of every file a store writes, in every site, the package's results
// and the class desktop: the login library, the lists of users to forget, the moves and each
// store's data, uploads and pictures.
// $was: the text $text was made from, for a file another writer (the program's publication,
// which takes no lock of the site's) may replace meanwhile; false, changing nothing, when the
// file no longer holds it.
function plx_replace_file($path, $text, $was = null)
{
    $text = (string) $text;
    $part = plx_part_name($path);
    if (@file_put_contents($part, $text) !== strlen($text)) return plx_write_failed($part, strlen($text));
    if ($was !== null && (string) @file_get_contents($path) !== $was) {
        @unlink($part);
        plx_write_failure('failed');
        return false;
    }
    return plx_put_in_place($part, $path);
}

// Stores a copy of the file $source (an upload checked by its caller, a stored file copied) as
// $path, as plx_replace_file writes a text: nothing of it is at $path until all of it is.
function plx_replace_with_copy($path, $source)
{
    $size = @filesize($source);
    $part = plx_part_name($path);
    if ($size === false || !is_file($source) || !@copy($source, $part) || @filesize($part) !== $size) {
        clearstatcache();
        return plx_write_failed($part, (int) $size);
    }
    return plx_put_in_place($part, $path);
}

// Stores the $bytes bytes the open stream $from reads (an entry of an archive) as $path, as
// plx_replace_file writes a text.
function plx_replace_from_stream($path, $from, $bytes)
{
    $part = plx_part_name($path);
    $out = @fopen($part, 'xb');
    $copied = $out === false ? false : @stream_copy_to_stream($from, $out, $bytes);
    $closed = $out !== false && @fclose($out);
    if ($copied !== $bytes || !$closed) return plx_write_failed($part, $bytes);
    return plx_put_in_place($part, $path);
}

// The name a file is written under before it is renamed into place: beside it, in its folder (so
// the rename moves no data), under a name no other writer takes; it goes again when the write fails.
function plx_part_name($path)
{
    return $path . '.' . bin2hex(random_bytes(6)) . '.part';
}

function plx_put_in_place($part, $path)
{
    $modes = @fileperms($path);
    if ($modes !== false) @chmod($part, $modes & 0777);
    if (!@rename($part, $path)) return plx_write_failed($part, 0);
    plx_write_failure('');
    return true;
}

// Why the last write of plx_replace_file or plx_replace_with_copy failed: "full" when the disk (or
// the site's quota) had no room for it, "failed" for anything else, "" when it was written.
function plx_write_failure($why = null)
{
    static $last = '';
    if ($why !== null) $last = $why;
    return $last;
}

// A write of $bytes to $part that failed: its part goes, and why is remembered. A disk is full
// when the system said so or when fewer bytes are free than the write needed.
function plx_write_failed($part, $bytes)
{
    $error = error_get_last();
    @unlink($part);
    return plx_write_judged(dirname($part), $bytes, $error);
}

// Remembers why a write of $bytes in $folder failed, from $error (error_get_last() just after
// it) and the room left there; false.
function plx_write_judged($folder, $bytes, $error)
{
    $said = is_array($error) && preg_match('/No space left|out of free disk space|Disk quota|errno=(28|122)\b/i',
                                          (string) $error['message']) === 1;
    $free = @disk_free_space($folder);
    plx_write_failure($said || ($free !== false && $free < $bytes + 65536) ? 'full' : 'failed');
    return false;
}

// Answers a request whose store could not be written for lack of room, and ends it: 507 with
// {"refused":"disk"}, which every page says in its own words, or, for a form the browser shows
// the answer of, with $text (the site's words for it). Any other failure is left to the store's
// own answer.
function plx_refuse_if_full($text = null)
{
    if (plx_write_failure() !== 'full') return;
    if (!headers_sent()) {
        http_response_code(507);
        header(($text === null ? 'Content-Type: application/json' : 'Content-Type: text/plain') . '; charset=utf-8');
        header('X-Content-Type-Options: nosniff');
    }
    echo $text === null ? '{"refused":"disk"}' : $text;
    exit;
}

// ---- locks ----

// One request at a time reads, changes and writes the files of a data folder.
function plx_lock($folder, $exclusive)
{
    $handle = @fopen(rtrim($folder, '/\\') . DIRECTORY_SEPARATOR . '.lock.php', 'c');
    if ($handle === false) return null;
    flock($handle, $exclusive ? LOCK_EX : LOCK_SH);
    return $handle;
}

function plx_unlock($handle)
{
    if ($handle === null) return;
    flock($handle, LOCK_UN);
    fclose($handle);
}

// The log $file opened as $mode and locked for writing: a writer that replaced it by renaming
// while this one waited leaves the lock on the file it replaced, so the log is opened again.
// False when it cannot be.
function plx_lock_log($file, $mode)
{
    for ($tries = 0; $tries < 10; ++$tries) {
        $handle = @fopen($file, $mode);
        if ($handle === false) return false;
        if (flock($handle, LOCK_EX)) {
            clearstatcache(true, $file);
            $now = @stat($file);
            if ($now !== false && $now['ino'] === fstat($handle)['ino']) return $handle;
            flock($handle, LOCK_UN);
        }
        fclose($handle);
    }
    return false;
}

// ---- XML stores ----

// A data file that is there but no longer reads as XML (cut short by a full disk or a crash,
// changed by hand). What it holds can still be recovered by hand, so it is never replaced: a
// write over it is refused, the server's log says so, and the file stays byte for byte.
function plx_damaged_xml($path)
{
    if (!is_file($path) || (int) @filesize($path) === 0) return false;
    $doc = new DOMDocument('1.0', 'UTF-8');
    $previous = libxml_use_internal_errors(true);
    $ok = $doc->load($path, LIBXML_NONET | LIBXML_PARSEHUGE);
    libxml_clear_errors();
    libxml_use_internal_errors($previous);
    if ($ok && $doc->documentElement !== null) return false;
    error_log('Plexon: ' . $path . ' is damaged (it no longer reads as XML): it is kept as it is and no '
              . 'change is written over it');
    return true;
}

// Writes through the one writer (plx_replace_file) so that a reader never sees half a file; false
// when the file could not be written (plx_write_failure says why) or the one there is damaged
// (plx_damaged_xml).
function plx_save_xml(DOMDocument $doc, $path)
{
    if (plx_damaged_xml($path)) {
        plx_write_failure('failed');
        return false;
    }
    $text = $doc->saveXML();
    return $text !== false && plx_replace_file($path, $text);
}

function plx_load_xml($path)
{
    if (!is_file($path)) return null;
    $doc = new DOMDocument('1.0', 'UTF-8');
    $doc->preserveWhiteSpace = false;
    $previous = libxml_use_internal_errors(true);
    $ok = $doc->load($path, LIBXML_NONET);
    libxml_clear_errors();
    libxml_use_internal_errors($previous);
    return $ok ? $doc : null;
}

// ---- a store's folders and files ----

// Removes the plain file $path when it lies below $folder (a link, a folder or anything outside
// the store is left as it is): what a store removes only shrinks it. True when it is gone.
function plx_remove_file($path, $folder)
{
    $base = realpath($folder);
    $real = is_string($path) && !is_link($path) ? realpath($path) : false;
    if ($base === false || $real === false || !is_file($real) || strncmp($real, $base . '/', strlen($base) + 1) !== 0)
        return false;
    return @unlink($real);
}

// Writes the page of a folder made for a user, which lists nothing: PHP that prints nothing (the
// blank after the opening tag makes it PHP; without it the whole text is sent as it stands).
// False when it cannot be written.
function plx_placeholder_page($folder, $marker)
{
    return plx_replace_file($folder . '/index.php', "<?php\n// {{CREDIT}}\n//" . $marker . "-dummy php\n?>\n");
}

// $folder, a private folder, made on first use with a page that lists nothing and a rule that
// denies it; '' when it cannot be made whole (plx_write_failure says why), and then tried again
// by the next request: a folder without its rule would be served.
function plx_private_folder($folder)
{
    if (!is_dir($folder) && !@mkdir($folder, 0775)) {
        $error = error_get_last();
        // Another request made it first: PHP still holds the answer "no folder" of the is_dir
        // above, which would let a login through uncounted.
        clearstatcache(true, $folder);
        if (!is_dir($folder)) {
            plx_write_judged(dirname($folder), 0, $error);
            return '';
        }
    }
    foreach (['index.php' => "<?php exit; ?>\n", '.htaccess' => "Require all denied\n"] as $file => $text) {
        if (!is_file($folder . '/' . $file) && !plx_replace_file($folder . '/' . $file, $text)) return '';
    }
    return $folder;
}

// ---- whose a store's files are ----

// A store's record of whose its files are: file name => login, or '' for a file it holds for no
// one (stored under an earlier name that two logins could both have made). [] when it has none.
function plx_files_record($path)
{
    return plx_files_record_of(is_file($path) ? @file_get_contents($path) : '');
}

// The record a record file's text holds (a line that stops PHP, then the entries as JSON).
function plx_files_record_of($text)
{
    $record = is_string($text) && strncmp($text, '<?php exit; ?>', 14) === 0 ? json_decode(substr($text, 14), true) : null;
    $files = [];
    foreach (is_array($record) ? $record : [] as $name => $owner)
        if (is_string($owner) && ($owner === '' || plx_valid_login($owner))) $files[(string) $name] = $owner;
    return $files;
}

// The text of a record file that holds $files.
function plx_files_record_text(array $files)
{
    return '<?php exit; ?>' . json_encode((object) $files, JSON_UNESCAPED_SLASHES);
}

// Writes the record (plx_files_record) whole, beside it and renamed into place, under the store's
// lock: one short entry a file the store keeps. False when it cannot.
function plx_write_files_record($path, array $files)
{
    return plx_replace_file($path, plx_files_record_text($files));
}

// ---- what a publication recorded in a data folder ----

// The entries of a record a publication left (a script that stops at once, then one entry a line,
// its fields apart by tabs): each line's fields; null when there is no such file.
function plx_record_lines($path)
{
    $text = @file_get_contents($path);
    if (!is_string($text)) return null;
    return array_map(function ($line) { return explode("\t", $line); }, explode("\n", $text));
}

// What a publication recorded in a data folder (.htsite.php): whether it made the folder, the
// files it held then, by path, with their sizes, and the sentence of a site whose scripts name that folder while the
// data lies beside it. Null for a folder without a record (made before records were).
function plx_data_record($folder)
{
    $lines = plx_record_lines($folder . '/.htsite.php');
    if ($lines === null) return null;
    $record = ['made' => false, 'files' => [], 'refusal' => '', 'pupils' => ''];
    foreach ($lines as $fields) {
        if (count($fields) === 2 && $fields[0] === 'made') $record['made'] = $fields[1] === '1';
        elseif (count($fields) === 3 && $fields[0] === 'file') $record['files'][(string) base64_decode($fields[1])] = (int) $fields[2];
        elseif (count($fields) === 2 && $fields[0] === 'refusal') $record['refusal'] = (string) base64_decode($fields[1]);
        elseif (count($fields) === 2 && $fields[0] === 'pupils') $record['pupils'] = (string) base64_decode($fields[1]);
    }
    return $record;
}

// Whether a data folder holds what its users stored: a file but its guards and the site's own
// hidden files (its record, locks, marks and records of whose files are, which a request makes
// with no user's data; no user's file is ever hidden), unless it holds just what the publication
// that made it left there ($record says what).
function plx_holds_users_data($folder, $record)
{
    // A folder the recording publication kept may have held its users' data already.
    if ($record !== null && !$record['made']) $record = null;
    $files = [];
    try {
        $found = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($folder, FilesystemIterator::SKIP_DOTS));
        foreach ($found as $path => $info) {
            $file = str_replace('\\', '/', substr($path, strlen($folder) + 1));
            $name = basename($file);
            if (!$info->isFile() || ($name[0] === '.' && $name !== '.htaccess') || substr($file, -5) === '.lock') continue;
            if ($record === null && !in_array(basename($file), ['index.php', '.htaccess'], true)) return true;
            $files[$file] = $info->getSize();
        }
    } catch (Exception $e) {
        return true;
    }
    if ($record === null) return false;
    $listed = $record['files'];
    ksort($files);
    ksort($listed);
    return $files !== $listed;
}

// ---- a store that cannot be served just now ----

// Ends the request: HTTP 503 with the sentence $sentence, to try again later. A site whose data
// lies beside its scripts or is gone, and one that cannot tell whose data it holds, answer so.
function plx_store_unavailable($sentence)
{
    if (!headers_sent()) {
        http_response_code(503);
        header("Retry-After: 120");
        header("Content-Type: text/html; charset=utf-8");
        header("Cache-Control: no-store");
    }
    echo "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>503</title></head><body><p role=\"alert\">"
        . htmlspecialchars((string) $sentence, ENT_QUOTES, "UTF-8") . "</p></body></html>\n";
    exit;
}
}
