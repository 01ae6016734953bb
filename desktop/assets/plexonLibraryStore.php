<?php
// {{CREDIT}}
// The class library's store: its tables, the items teachers upload (an archive unpacked into its
// one folder), their thumbs, and the files that fit an item to the desktop's users. Teachers alone
// reach these; what a new file adds is counted against the library's room (LIB_MAX_BYTES: its
// folder and its thumbs) before it is stored, under the library's lock.

// The library's tables, made on first use. Texts are declared TEXT: a numeric column would turn a
// scrambled "0123" into 123.
function lib_make_tables($db)
{
    $db->exec('CREATE TABLE IF NOT EXISTS library (id INTEGER PRIMARY KEY AUTOINCREMENT, folder TEXT, txt TEXT, coment TEXT, url_to TEXT, thumb TEXT, active TEXT, width INTEGER, height INTEGER, n_order INTEGER, da TEXT, menu TEXT)');
    $db->exec('CREATE TABLE IF NOT EXISTS joblibrary (iduser TEXT, idlibrary INTEGER)');
    $db->exec('CREATE TABLE IF NOT EXISTS links (idlink INTEGER PRIMARY KEY AUTOINCREMENT, txt_link TEXT, u_link TEXT, thumb_link TEXT, w_link INTEGER, h_link INTEGER, n_olink INTEGER, ac_link TEXT, da_link TEXT, https_link TEXT, popup_link TEXT, menu TEXT)');
    $db->exec('CREATE TABLE IF NOT EXISTS joblink (iduser TEXT, idlink INTEGER)');
}

// A thumb of $source ($info: its getimagesize) $width x $height written as $target, JPEG or PNG:
// at most its pixels' bytes, counted against the library's room before it is stored. True when
// stored, 'full' when the library has no room for it, false when it could not be written.
function lib_store_thumb($source, array $info, $jpeg, $width, $height, $target)
{
    global $lib, $thumbs;
    $lock = plx_lock(dirname($thumbs), true);
    if (lib_bytes($lib) + lib_bytes($thumbs) + 4 * $width * $height + 4096 > LIB_MAX_BYTES) {
        plx_unlock($lock);
        return 'full';
    }
    $thumb = imagecreatetruecolor($width, $height);
    imagealphablending($thumb, false);
    imagesavealpha($thumb, true);
    imagecopyresampled($thumb, $source, 0, 0, 0, 0, $width, $height, $info[0], $info[1]);
    $bytes = plx_picture_bytes($thumb, $jpeg ? IMAGETYPE_JPEG : IMAGETYPE_PNG);
    $saved = $bytes !== null && plx_replace_file($target, $bytes);
    plx_unlock($lock);
    return $saved;
}

// A teacher's upload stored as $path in the library, an archive unpacked into the library and
// removed ($refused: the entries it left out). Past the library's room nothing is stored: the
// upload is left to PHP, which removes it; one upload at a time is counted and stored. '' when
// stored, else 'full', 'move' or 'extract'.
function lib_store_upload(array $file, $path, $archive, &$refused)
{
    global $lib, $thumbs;
    $lock = plx_lock(dirname($thumbs), true);
    try {
        lib_sweep_unpacks($lib);
        $adds = $archive ? lib_unpacked_bytes($file['tmp_name']) : (int) filesize($file['tmp_name']);
        if ($adds === null) return 'extract';
        if (lib_bytes($lib) + lib_bytes($thumbs) + $adds > LIB_MAX_BYTES) return 'full';
        if (is_dir($path) || is_link($path) || !is_uploaded_file($file['tmp_name'])
            || !plx_replace_with_copy($path, $file['tmp_name'])) return 'move';
        if ($archive) {
            $unpacked = lib_unzip($path, $lib, $refused);
            @unlink($path);
            if (!$unpacked) return 'extract';
        }
        return '';
    } finally {
        plx_unlock($lock);
    }
}

// A library item removed: its folder with everything in it, or its file.
function lib_remove_item($path)
{
    if (is_dir($path) && !is_link($path)) deleteDirectory($path);
    elseif (is_file($path) || is_link($path)) @unlink($path);
}

function lib_copy($from, $to)
{
    if (is_file($from)) plx_replace_with_copy($to, $from);
}

// A server page's settings made the desktop's: where its users site lies ("profUname", "prof2",
// "uName") comes from the template; what names the page's own stores and files stays.
function lib_fit_settings($template, $settings)
{
    $shape = '/^\s*define\s*\(\s*"([A-Za-z0-9_]+)"\s*,\s*"[^"\\\\]*"\s*\)\s*;\s*$/';
    $ours = [];
    foreach (@file($template, FILE_IGNORE_NEW_LINES) ?: [] as $line)
        if (preg_match($shape, $line, $m) === 1) $ours[$m[1]] = trim($line);
    if ($ours === []) return;
    $lines = ['<?php'];
    foreach (@file($settings, FILE_IGNORE_NEW_LINES) ?: [] as $line)
        if (preg_match($shape, $line, $m) === 1 && !isset($ours[$m[1]])) $lines[] = trim($line);
    $text = implode("\n", array_merge($lines, array_values($ours), ['?>'])) . "\n";
    if ((string) @file_get_contents($settings) !== $text) plx_replace_file($settings, $text);
}

function deleteDirectory($dir)
{
    if (is_link($dir) || !is_dir($dir)) return;
    $entries = @scandir($dir);
    if ($entries === false) return;
    foreach ($entries as $entry) {
        if ($entry === '.' || $entry === '..') continue;
        $path = $dir . '/' . $entry;
        if (is_link($path) || !is_dir($path)) @unlink($path);
        else deleteDirectory($path);
    }
    @rmdir($dir);
}

// What an entry of the library opens, fitting the item to the desktop on the way.
function lib_fit($e, $serverFixFirst)
{
    global $lib, $templates;
    $item = $lib . $e;
    if (!is_dir($item)) return $e;
    $url = $e . '/';
    $serverFix = function () use ($item, $templates) {
        if (lib_has_server_script($item)) lib_copy($templates . 'serv/plexonAjaxLogin.php', "$item/php/plexonAjaxLogin.php");
        if (is_dir("$item/plexonWorkFiles") && is_file("$item/php/para.php")) lib_fit_settings($templates . 'ew/para_ps.php', "$item/php/para.php");
    };
    if ($serverFixFirst) $serverFix();
    if (is_file("$item/index.php")) {
        $url = $e . '/index.php';
        if (is_file("$item/avalia/informe.php") && is_file("$item/avalia/informe.js") && is_file("$item/avalia/informe.css")) {
            foreach (lib_own_users_sites($item) as $s) {
                lib_copy($templates . 'dummy.php', "$item/$s/{$s}_lib.php");
                lib_copy($templates . 'paq/plexonXML.php', "$item/php/plexonXML.php");
            }
        }
        if (!$serverFixFirst) $serverFix();
    } elseif (is_file("$item/$e.htm")) {
        $url = "$e/$e.htm";
        $webSpace = is_file("$item/css/plexonEW.css") && is_dir("$item/resources");
        if ($webSpace) makeserverpages($item);
        // A web space behind a login (its key file names its users site), whatever empty folders
        // its archive left out: its login and its summary's users are the desktop's.
        if ($webSpace && (is_dir("$item/avalia") || is_file("$item/php/paraUsu.php"))) {
            if (!is_dir("$item/avalia")) @mkdir("$item/avalia", 0775);
            foreach (lib_own_users_sites($item) as $s) lib_copy($templates . 'dummy.php', "$item/$s/{$s}_lib.php");
            if (is_file("$item/php/paraUsu.php")) {
                lib_copy($templates . 'ew/paraUsu.php', "$item/php/paraUsu.php");
                if (!is_dir("$item/" . uName)) @mkdir("$item/" . uName, 0775);
                lib_copy($templates . 'ew/users_lib.php', "$item/" . uName . '/' . uName . '_lib.php');
            }
            $resources = @scandir("$item/resources");
            if ($resources !== false) {
                foreach ($resources as $r) {
                    if (!lib_plain($r) || strpos($r, '.') !== false) continue;
                    if (lib_ew_tracked($item, $r))
                        lib_copy($templates . 'ew/plexonXML.php', "$item/resources/$r/php/plexonXML.php");
                }
                // The web space's summary asks each package's store, which is the desktop's now: it needs no store of its own.
            }
        }
    } elseif (is_file("$item/index.htm")) {
        $url = $e . '/index.htm';
    } elseif (is_file("$item/index.html")) {
        $url = $e . '/index.html';
    }
    return $url;
}

// A ZIP's entries into the library: regular files and folders only, never a path lib_entry_parts
// refuses, nor an entry a web server would run or obey (lib_refused_entry: their names are added
// to $refused). An item holding a script that is none of the program's is left out whole: without
// that script it would not work. Every entry is unpacked into a hidden folder beside the items
// first and moved into place only once all of them are there, so that an archive the disk cannot
// take whole stores nothing (false; plx_write_failure says why).
function lib_unzip($archive, $target, &$refused)
{
    $zip = new ZipArchive();
    if ($zip->open($archive) !== true) return false;
    $stage = $target . '.unpack-' . bin2hex(random_bytes(8)) . '/';
    if (!@mkdir($stage, 0775)) {
        $zip->close();
        return plx_write_failed($stage, 0);
    }
    $unpacked = lib_unzip_into($zip, $stage, $refused) && lib_move_unpacked($stage, $target);
    $zip->close();
    deleteDirectory(rtrim($stage, '/'));
    return $unpacked;
}

// How long an archive may take to unpack (seconds): a folder lib_unzip began longer ago than
// this was left by a request that died (its time or memory ran out) and is removed.
define('LIB_UNPACK_LEFT_AFTER', 3600);

// Removes the unpack folders in $target that requests which died left behind: nothing else
// removes them, and the teacher cannot see them to delete them.
function lib_sweep_unpacks($target)
{
    foreach (@scandir($target) ?: [] as $entry) {
        if (strncmp($entry, '.unpack-', 8) !== 0) continue;
        $stage = $target . $entry;
        $made = @filemtime($stage);
        if ($made !== false && $made < time() - LIB_UNPACK_LEFT_AFTER) deleteDirectory($stage);
    }
}

// The entries of the open archive $zip (see lib_unzip) written below the empty folder $stage;
// false at the first that could not be.
function lib_unzip_into($zip, $stage, &$refused)
{
    $reader = function ($i) use ($zip) {
        return function ($limit) use ($zip, $i) { return $zip->getFromIndex($i, $limit + 1); };
    };
    $note = function ($name) use (&$refused) {
        if (count($refused) < 50 && mb_check_encoding($name, 'UTF-8')) $refused[] = rtrim($name, '/');
    };
    $foreign = [];
    for ($i = 0; $i < $zip->numFiles; $i++) {
        $name = $zip->getNameIndex($i);
        $parts = lib_entry_parts($name);
        if ($parts === null || substr($name, -1) === '/' || isset($foreign[$parts[0]])) continue;
        if (lib_foreign_script($parts, $reader($i))) {
            $foreign[$parts[0]] = true;
            $note($name);
        }
    }
    for ($i = 0; $i < $zip->numFiles; $i++) {
        $name = $zip->getNameIndex($i);
        $parts = lib_entry_parts($name);
        if ($parts === null || isset($foreign[$parts[0]])) continue;
        if (lib_refused_entry($parts, $reader($i))) {
            $note($name);
            continue;
        }
        $opsys = 0; $attr = 0;
        if ($zip->getExternalAttributesIndex($i, $opsys, $attr) && $opsys === ZipArchive::OPSYS_UNIX) {
            $mode = ($attr >> 16) & 0170000;
            if ($mode !== 0 && $mode !== 0100000 && $mode !== 0040000) continue;
        }
        $path = $stage . implode('/', $parts);
        $folder = substr($name, -1) === '/' ? $path : dirname($path);
        if (!is_dir($folder) && !@mkdir($folder, 0775, true)) return plx_write_failed($folder, 0);
        if ($folder === $path) continue;
        $real = realpath($folder);
        if ($real === false || strpos($real . '/', realpath($stage) . '/') !== 0 || is_link($path)) continue;
        $in = $zip->getStream($name);
        if ($in === false) return false;
        // No more than the entry declares, which the library's room was checked against.
        $stored = plx_replace_from_stream($path, $in, (int) ($zip->statIndex($i)['size'] ?? 0));
        fclose($in);
        if (!$stored) return false;
    }
    return true;
}

// What lib_unzip_into unpacked in $stage moved into the library at $target: a new item renamed
// into place whole, an item already there given the archive's files one by one (its other files,
// and any data it keeps, stay). A move takes no room of the disk.
function lib_move_unpacked($stage, $target)
{
    foreach (array_diff(@scandir($stage) ?: [], ['.', '..']) as $entry) {
        $from = $stage . $entry;
        $to = $target . $entry;
        if (is_dir($from) && is_dir($to) && !is_link($to)) {
            if (!lib_move_unpacked($from . '/', $to . '/')) return false;
        } elseif (!@rename($from, $to)) {
            return plx_write_failed($from, 0);
        }
    }
    return true;
}
?>
