<?php
// {{CREDIT}}
// The class library and the links: the items in the folder "library" (scanned, and fitted to the
// desktop's users when they are packages, web spaces or server pages), the web links, and which
// pupil sees which. Teachers set them up; every user receives what is his. Every request is a
// POST; one that changes data also carries the page's token (or comes from a page of this
// server). A refused request gets an empty answer and changes nothing.
require_once __DIR__ . '/plexonDesktop.php';
require_once __DIR__ . '/plexonScriptCheck.php';
require_once __DIR__ . '/plexonLibraryStore.php';
$d_w = {{WIDTH}}; $d_h = {{HEIGHT}};
$db = desk_db();
try {
    lib_make_tables($db);
} catch (Exception $e) {
    exit('Create db failed');
}

if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') exit;
$upload = ['savethumb', 'savefile'];
$action = in_array(plx_get('action'), $upload, true) ? plx_get('action') : plx_post('action');
$changing = ['getLibrary', 'delLibrary', 'saveLibrary', 'savethumb', 'savefile', 'saveLinks', 'delLink'];
if (in_array($action, $changing, true) && !plx_same_origin()) exit;
$me = desk_user();
if ($me === null) exit;
$teacher = desk_type($me) === 'profe';
$lib = desk_root() . '/library/';
$thumbs = desk_root() . '/plexonWorkFiles/library/thumbs/';
$templates = desk_root() . '/lib/';
$serverScripts = ['js/plexonComentarios.js', 'js/plexonSticky.js', 'js/plexonPolaroid.js', 'js/plexonGravadora.js', 'js/plexonPoster.js'];

function lib_cell($row, $i, $max = 1000)
{
    $value = isset($row[$i]) ? $row[$i] : '';
    return desk_fits($value, $max) ? $value : mb_substr((string) $value, 0, 0);
}

function lib_flag($value)
{
    return $value === 'Y' ? 'Y' : 'N';
}

// A window size: whole pixels, else the default.
function lib_size($value, $default)
{
    return preg_match('/^\s*[0-9]{1,5}\s*$/', (string) $value) === 1 ? (int) trim($value) : (int) $default;
}

// A plain name of an entry: no folder part, no hidden name.
function lib_plain($name)
{
    return is_string($name) && $name !== '' && $name[0] !== '.' && strpbrk($name, "/\\\0") === false
        && mb_check_encoding($name, 'UTF-8') && strlen($name) <= 200;
}



function lib_has_server_script($folder)
{
    global $serverScripts;
    foreach ($serverScripts as $script) if (is_file($folder . '/' . $script)) return true;
    return false;
}

// The sub-folders of an item that are its own users site: their login library is the desktop's now.
function lib_own_users_sites($folder)
{
    $sites = [];
    foreach (@scandir($folder) ?: [] as $s) {
        if (!lib_plain($s) || strpos($s, '.') !== false || !is_dir($folder . '/' . $s)) continue;
        if (is_file("$folder/$s/{$s}_lib.php") && is_file("$folder/$s/{$s}_slogin.php")) $sites[] = $s;
    }
    return $sites;
}


// A package the web space $item tracks in its resources/$r, with its report: a static package the
// web space made a PHP page, or a package published as a PHP page whose settings name a data
// folder of the web space's own.
function lib_ew_tracked($item, $r)
{
    $package = "$item/resources/$r";
    if (!is_file("$package/avalia/informe.css")) return false;
    if (is_file("$package/$r.php")) return true;
    $para = is_file("$package/php/para.php") ? @file_get_contents("$package/php/para.php", false, null, 0, 65536) : false;
    return is_string($para) && preg_match('/define\("folderWork","avalia\/([A-Za-z0-9_-]+)\/"\)/', $para, $m) === 1
        && is_dir("$item/avalia/" . $m[1]);
}

// The server pages of a web space: their settings and login information come from the desktop.
function makeserverpages($item)
{
    global $templates;
    foreach (@scandir($item) ?: [] as $t) {
        if ($t === '.' || $t === '..' || !is_dir("$item/$t")) continue;
        if (is_file("$item/$t/php/para.php")) lib_fit_settings($templates . 'ew/para.php', "$item/$t/php/para.php");
        if (lib_has_server_script("$item/$t")) lib_copy($templates . 'serv/plexonAjaxLogin.php', "$item/$t/php/plexonAjaxLogin.php");
    }
}


// Registers every entry of the library folder that has no row yet; one statement makes the row
// only when none exists, so two scans at once make one. Answers the new rows.
function lib_scan($uploading)
{
    global $lib, $d_w, $d_h;
    $new = [];
    $entries = @scandir($lib);
    if ($entries === false) return $new;
    foreach ($entries as $e) {
        if (!lib_plain($e)) continue;
        $url = lib_fit($e, !$uploading);
        $added = desk_write('INSERT INTO library (folder, url_to, active, width, height, n_order, da) SELECT ?, ?, \'N\', ?, ?, (SELECT COALESCE(MAX(n_order), -1) + 1 FROM library), \'N\' WHERE NOT EXISTS (SELECT 1 FROM library WHERE folder = ?)',
                            [$e, $url, (int) $d_w, (int) $d_h, $e]);
        if ($added === 1) {
            $find = desk_db()->prepare('SELECT id FROM library WHERE folder = ?');
            $find->execute([$e]);
            $new[] = ['id' => (int) $find->fetchColumn(), 'folder' => $e, 'n_url_to' => $url, 'width' => (int) $d_w, 'height' => (int) $d_h];
        }
    }
    return $new;
}

function lib_arrays($rows, $links, $urlKey = 'n_url_to')
{
    $keys = $links
        ? ['id' => 'idlink', 'text' => 'txt_link', $urlKey => 'u_link', 'thumb' => 'thumb_link', 'active' => 'ac_link', 'width' => 'w_link', 'height' => 'h_link', 'norder' => 'n_olink', 'da' => 'da_link', 'ht' => 'https_link', 'pu' => 'popup_link', 'menu' => 'menu']
        : ['id' => 'id', 'folder' => 'folder', 'text' => 'txt', 'coment' => 'coment', 'n_url_to' => 'url_to', 'thumb' => 'thumb', 'active' => 'active', 'width' => 'width', 'height' => 'height', 'norder' => 'n_order', 'da' => 'da', 'menu' => 'menu'];
    $out = [];
    foreach ($keys as $key => $column) $out[$key] = [];
    foreach ($rows as $row) foreach ($keys as $key => $column) $out[$key][] = $row[$column];
    return $out;
}

// The teacher's pupils with their assignments: one object per pupil, by full name.
function lib_jobs($teacher, $links)
{
    $db = desk_db();
    $has = $links ? $db->prepare('SELECT COUNT(*) FROM joblink WHERE iduser = ? AND idlink = ?')
        : $db->prepare('SELECT COUNT(*) FROM joblibrary WHERE iduser = ? AND idlibrary = ?');
    $items = $links ? $db->query('SELECT idlink FROM links ORDER BY n_olink') : $db->query('SELECT id FROM library ORDER BY n_order');
    $ids = array_map(function ($r) { return (string) $r[0]; }, $items->fetchAll(PDO::FETCH_NUM));
    $all = [];
    foreach (desk_pupils_of($teacher) as $p) {
        $job = ['user' => $p['username'], 'fullname' => desk_plain($p['fullsusername'])];
        foreach ($ids as $id) {
            $has->execute([$p['username'], $id]);
            $job[$id] = ((int) $has->fetchColumn()) > 0 ? 'Y' : 'N';
        }
        $all[] = $job;
    }
    usort($all, function ($a, $b) { return $a['fullname'] <=> $b['fullname']; });
    return $all;
}

// Assignments a teacher sends, of library items or of links: only for his own pupils.
function lib_assign($rows, $links)
{
    global $me;
    $mine = desk_pupils_of($me['username']);
    $drop = $links ? 'DELETE FROM joblink WHERE iduser = ? AND idlink = ?'
        : 'DELETE FROM joblibrary WHERE iduser = ? AND idlibrary = ?';
    $add = $links ? 'INSERT INTO joblink (iduser, idlink) VALUES (?, ?)' : 'INSERT INTO joblibrary (iduser, idlibrary) VALUES (?, ?)';
    foreach ($rows as $row) {
        $user = lib_cell($row, 0, 200);
        $id = lib_cell($row, 1, 20);
        if (!isset($mine[$user]) || preg_match('/^[0-9]{1,9}$/', $id) !== 1) continue;
        desk_write($drop, [$user, (int) $id]);
        if (lib_cell($row, 2) === 'Y') desk_write($add, [$user, (int) $id]);
    }
}

// The class library's room for what teachers upload: its folder and its thumbs in all, an upload
// (or what an archive unpacks) counted against it before anything is stored.
define('LIB_MAX_BYTES', 1073741824);

// What the library's folder holds, in bytes.
function lib_bytes($folder)
{
    $bytes = 0;
    if (!is_dir($folder)) return 0;
    try {
        // An archive being unpacked, or left half unpacked by a request that died, is no item.
        $items = new RecursiveCallbackFilterIterator(
            new RecursiveDirectoryIterator($folder, FilesystemIterator::SKIP_DOTS),
            function ($file) { return !($file->isDir() && strncmp($file->getFilename(), '.unpack-', 8) === 0); });
        $files = new RecursiveIteratorIterator($items);
        foreach ($files as $file) if ($file->isFile() && !$file->isLink()) $bytes += $file->getSize();
    } catch (Exception $e) {
        // A folder that cannot be read: what was counted stands.
    }
    return $bytes;
}

// What the ZIP at $archive unpacks to as its entries declare (lib_unzip writes no more of any),
// or null when it cannot be read.
function lib_unpacked_bytes($archive)
{
    $zip = new ZipArchive();
    if ($zip->open($archive) !== true) return null;
    $bytes = 0;
    for ($i = 0; $i < $zip->numFiles; $i++) $bytes += (int) ($zip->statIndex($i)['size'] ?? 0);
    $zip->close();
    return $bytes;
}

function lib_fail($message)
{
    http_response_code(500);
    plx_text($message);
    exit;
}

// A stored upload's name: one dot only (plx_one_dot_name), before an extension of the type its
// content has.
function lib_stored_name($name, $extensions)
{
    $name = plx_one_dot_name($name);
    $dot = strrpos($name, '.');
    $stem = $dot === false ? $name : substr($name, 0, $dot);
    $ext = $dot === false ? '' : strtolower(substr($name, $dot + 1));
    if ($stem === '') $stem = 'file';
    return $stem . '.' . (in_array($ext, $extensions, true) ? $ext : $extensions[0]);
}

// An archive's entry (its path's parts; $content() reads it) that a web server would run or obey
// and that no item the program publishes holds: a hidden name (".user.ini", a ".htaccess" that
// does more than deny), "web.config", any type a server runs but PHP itself ("x.phtml", "x.php5",
// "x.php.png"), in any letter case, a PHP file that is no page of an item's folder, and one that
// is none of the scripts the program publishes (lib_foreign_script).
function lib_refused_entry($parts, Closure $content)
{
    $base = $parts[count($parts) - 1];
    foreach (array_slice($parts, 0, -1) as $part) if ($part[0] === '.') return true;
    // The deny rules the program's items carry in their data folders are kept: without them a
    // server would hand out the item's private data.
    if ($base === '.htaccess') return !lib_only_denies($content(65536));
    if ($base === '.htsite.php') return !lib_data_record($parts, $content(1 << 22));
    if ($base === '.htdata.php') return !lib_data_folders_record($parts, $content(1 << 20));
    if ($base[0] === '.') return true;
    if (!plx_forbidden_name($base)) return false;
    $stem = substr($base, 0, -4);
    return count($parts) < 2 || substr($base, -4) !== '.php' || $stem === '' || plx_forbidden_name($stem)
        || lib_foreign_script($parts, $content);
}

// Whether an entry is the record a publication leaves in a store's folder
// (plexonWorkFiles/<store>_<32 hexadecimal digits>/.htsite.php): a script that ends at once,
// followed by lines of names and values in base 64 that nothing runs.
function lib_data_record($parts, $code)
{
    $n = count($parts);
    return $n >= 3 && $parts[$n - 3] === 'plexonWorkFiles' && preg_match('/^.+_[0-9a-f]{32}$/', $parts[$n - 2]) === 1
        && is_string($code) && preg_match('/\A<\?php exit; \?>\nmade\t[01]\n(?:(?:file\t[A-Za-z0-9+\/=]*\t[0-9]+|script\t[A-Za-z0-9+\/=]*\t[A-Za-z0-9+\/=]*'
                                           . '|refusal\t[A-Za-z0-9+\/=]*|pupils\t[A-Za-z0-9+\/=]*)\n)*\z/', $code) === 1;
}

// Whether an entry is the list of its data folders a publication leaves beside a site's guard
// (php/.htdata.php): a script that ends at once, followed by names and values in base 64.
function lib_data_folders_record($parts, $code)
{
    $n = count($parts);
    return $n >= 2 && $parts[$n - 2] === 'php' && is_string($code)
        && preg_match('/\A<\?php exit; \?>\n(?:(?:folder|refusal)\t[A-Za-z0-9+\/=]*\n)*\z/', $code) === 1;
}

// A PHP file of an item's folder whose content is none of the scripts the program publishes.
function lib_foreign_script($parts, Closure $content)
{
    if (count($parts) < 2 || strtolower(substr($parts[count($parts) - 1], -4)) !== '.php') return false;
    static $known = [];
    $code = $content(4 << 20);
    if (!is_string($code) || strlen($code) > (4 << 20)) return true;
    $key = hash('sha256', $code);
    if (!isset($known[$key])) $known[$key] = !plx_script_published($code);
    return $known[$key];
}

// Whether a server's rules file only takes away: it refuses requests, answers them as not found,
// switches PHP or handlers off (the default handler sends a file as it is) and adds headers that
// only restrict. Nothing in it can make the server run a file, send one as another type or grant
// what another rule denies.
function lib_only_denies($rules)
{
    if (!is_string($rules) || $rules === '' || strlen($rules) > 65536 || !mb_check_encoding($rules, 'UTF-8')) return false;
    $allowed = ['/^Require all denied$/i', '/^<FilesMatch "[^"]*">$/i', '/^<\/FilesMatch>$/i', '/^<IfModule [A-Za-z0-9_.]+>$/i',
                '/^<\/IfModule>$/i', '/^Options( -[A-Za-z]+)+$/i', '/^RemoveHandler( \.[A-Za-z0-9]+)+$/i', '/^php_flag engine off$/i',
                // Types are taken away only from scripts: a picture left untyped could be sniffed as a page.
                '/^RemoveType( \.(php[0-9]?|phtml|phar|pht|phps))+$/i', '/^SetHandler (none|default-handler)$/i',
                '/^Header set X-Content-Type-Options "nosniff"$/i', '/^Header set Content-Security-Policy "sandbox"$/i',
                '/^RewriteEngine On$/i', '/^RewriteCond \S+ \S+( \[[A-Z,]+\])?$/i',
                '/^RewriteRule \S+ \S+ \[(F|R=40[34])(,L)?\]$/i'];
    foreach (preg_split('/\r\n|\n|\r/', $rules) as $line) {
        $line = trim($line);
        if ($line === '' || $line[0] === '#') continue;
        $known = false;
        foreach ($allowed as $pattern) if (preg_match($pattern, $line) === 1) $known = true;
        if (!$known) return false;
    }
    return true;
}

// The parts of an archive entry's path; null for one that is absolute, climbs with "..", holds a
// backslash or a drive letter.
function lib_entry_parts($name)
{
    if (!is_string($name) || $name === '' || $name[0] === '/' || strpos($name, '\\') !== false
        || preg_match('/^[A-Za-z]:/', $name) === 1 || strpos($name, "\0") !== false) return null;
    $parts = explode('/', rtrim($name, '/'));
    foreach ($parts as $part) if ($part === '' || $part === '.' || $part === '..') return null;
    return $parts;
}


switch ($action) {
case 'getjoblibrary':
    if (!$teacher) break;
    plx_json(['alljob' => lib_jobs($me['username'], false)]);
    break;

case 'getLibrary':
    if (!$teacher) break;
    lib_scan(false);
    $present = [];
    foreach (@scandir($lib) ?: [] as $e) if (lib_plain($e)) $present[$e] = true;
    foreach ($db->query('SELECT id, folder FROM library')->fetchAll(PDO::FETCH_ASSOC) as $row)
        if (!isset($present[(string) $row['folder']])) desk_write('DELETE FROM library WHERE id = ?', [$row['id']]);
    plx_json(lib_arrays($db->query('SELECT * FROM library ORDER BY n_order')->fetchAll(PDO::FETCH_ASSOC), false));
    break;

case 'delLibrary':
    if (!$teacher) break;
    $nid = plx_post('nid');
    $find = $db->prepare('SELECT folder FROM library WHERE id = ?');
    $find->execute([$nid]);
    $folder = $find->fetchColumn();
    if (is_string($folder) && lib_plain($folder)) lib_remove_item($lib . $folder);
    desk_write('DELETE FROM library WHERE id = ?', [$nid]);
    desk_write('DELETE FROM joblibrary WHERE idlibrary = ?', [$nid]);
    plx_json(['id' => $nid]);
    break;

case 'saveLibrary':
    if (!$teacher) break;
    foreach (desk_rows('ndata') as $row) {
        desk_write('UPDATE library SET da = ?, txt = ?, coment = ?, url_to = ?, thumb = ?, active = ?, width = ?, height = ?, n_order = ?, menu = ? WHERE folder = ?',
                   [lib_flag(lib_cell($row, 9)), lib_cell($row, 1), lib_cell($row, 2), lib_cell($row, 3), lib_cell($row, 4, 200),
                    lib_flag(lib_cell($row, 5)), lib_size(lib_cell($row, 6), $d_w), lib_size(lib_cell($row, 7), $d_h),
                    lib_size(lib_cell($row, 8), 0), lib_cell($row, 10, 200), lib_cell($row, 0)]);
    }
    lib_assign(desk_rows('nstulib'), false);
    break;

case 'savethumb':
    if (!$teacher) break;
    $file = plx_file('file');
    if (!is_array($file) || !is_string($file['name'] ?? null) || $file['name'] === '' || (int) ($file['size'] ?? 0) === 0
        || !is_uploaded_file((string) ($file['tmp_name'] ?? ''))) break;
    $declared = (string) ($file['type'] ?? '');
    $name = basename(str_replace('\\', '/', $file['name']));
    $ext = strtolower((string) pathinfo($name, PATHINFO_EXTENSION));
    $info = @getimagesize($file['tmp_name']);
    $kind = is_array($info) ? $info[2] : 0;
    // The declared type, the content and the name's extension must all say the same picture type.
    $jpeg = in_array($declared, ['image/jpeg', 'image/pjpeg'], true) && $kind === IMAGETYPE_JPEG && in_array($ext, ['jpg', 'jpeg'], true);
    $png = $declared === 'image/png' && $kind === IMAGETYPE_PNG && $ext === 'png';
    if ((!$jpeg && !$png) || !lib_plain($name) || substr_count($name, '.') !== 1) {
        plx_text('Foto non válida');
        break;
    }
    $source = $jpeg ? @imagecreatefromjpeg($file['tmp_name']) : @imagecreatefrompng($file['tmp_name']);
    if ($source === false || $info[1] <= 0) {
        plx_text('Foto non válida');
        break;
    }
    $height = 40;
    $width = min(2000, max(1, (int) round(40 * $info[0] / $info[1])));
    $saved = lib_store_thumb($source, $info, $jpeg, $width, $height, $thumbs . $name);
    if ($saved === 'full') {
        plx_json(['full' => true]);
        break;
    }
    plx_drop_upload($file);
    // The page names the thumb only once it is stored.
    if ($saved) plx_json(['saved' => $name]);
    else plx_refuse_if_full();
    break;

case 'savefile':
    if (!$teacher) break;
    $file = plx_file('fileup');
    if (!is_array($file) || !is_uploaded_file((string) ($file['tmp_name'] ?? ''))) lib_fail('Failed to move uploaded file.');
    $types = ['jpg' => 'image/jpeg', 'jpeg' => 'image/jpeg', 'png' => 'image/png', 'zip' => 'application/zip',
              'mp3' => 'audio/mpeg', 'ogg' => 'audio/ogg', 'mp4' => 'video/mp4', 'ogv' => 'video/ogg', 'webm' => 'video/webm',
              'pdf' => 'application/pdf', 'odt' => 'application/vnd.oasis.opendocument.text',
              'ods' => 'application/vnd.oasis.opendocument.spreadsheet', 'odp' => 'application/vnd.oasis.opendocument.presentation'];
    $mime = (string) (new finfo(FILEINFO_MIME_TYPE))->file($file['tmp_name']);
    $extensions = array_keys($types, $mime, true);
    if (!$extensions) lib_fail('Invalid file format.');
    $name = basename(str_replace('\\', '/', (string) ($file['name'] ?? '')));
    if (!lib_plain($name)) lib_fail('Failed to move uploaded file.');
    // Stored under an extension of the type its content has: "x.php" holding a JPEG is "x.jpg".
    $name = lib_stored_name($name, $extensions);
    $path = $lib . $name;
    $refused = [];
    $stored = lib_store_upload($file, $path, $mime === 'application/zip', $refused);
    if ($stored === 'full') {
        plx_json(['full' => true]);
        break;
    }
    if ($stored !== '') plx_refuse_if_full();
    if ($stored === 'extract') lib_fail('Failed to extract file.');
    if ($stored === 'move') lib_fail('Failed to move uploaded file.');
    $new = lib_scan(true);
    // One answer: the first new item (others appear at the next scan of the settings window), and
    // the entries that were left out, for the teacher to be told.
    if ($new || $refused) plx_json(($new ? $new[0] : []) + ($refused ? ['refused' => $refused] : []));
    break;

case 'getDa':
case 'getDaLink':
    $links = $action === 'getDaLink';
    $table = $links ? 'links' : 'library';
    $order = $links ? 'n_olink' : 'n_order';
    if (desk_type($me) !== 'alu') {
        $rows = $db->query("SELECT * FROM $table ORDER BY $order")->fetchAll(PDO::FETCH_ASSOC);
    } else {
        $find = $links
            ? $db->prepare("SELECT * FROM links WHERE ac_link = 'Y' AND idlink IN (SELECT idlink FROM joblink WHERE iduser = ?) ORDER BY n_olink")
            : $db->prepare("SELECT * FROM library WHERE active = 'Y' AND id IN (SELECT idlibrary FROM joblibrary WHERE iduser = ?) ORDER BY n_order");
        $find->execute([$me['username']]);
        $rows = $find->fetchAll(PDO::FETCH_ASSOC);
    }
    plx_json(lib_arrays($rows, $links));
    break;

case 'getLinks':
    if (!$teacher) break;
    plx_json(lib_arrays($db->query('SELECT * FROM links ORDER BY n_olink')->fetchAll(PDO::FETCH_ASSOC), true, 'n_u'));
    break;

case 'saveLinks':
    if (!$teacher) break;
    foreach (desk_rows('ndata') as $row) {
        $id = lib_cell($row, 0, 20);
        if (preg_match('/^[0-9]{1,9}$/', $id) !== 1) continue;
        $values = [lib_flag(lib_cell($row, 8)), lib_cell($row, 1), lib_cell($row, 2), lib_cell($row, 3, 200), lib_flag(lib_cell($row, 4)),
                   lib_size(lib_cell($row, 5), $d_w), lib_size(lib_cell($row, 6), $d_h), lib_size(lib_cell($row, 7), 0),
                   lib_flag(lib_cell($row, 9)), lib_flag(lib_cell($row, 10)), lib_cell($row, 11, 200)];
        $find = $db->prepare('SELECT COUNT(*) FROM links WHERE idlink = ?');
        $find->execute([(int) $id]);
        if ((int) $find->fetchColumn() === 0) {
            // A new link keeps the number the window gave it, so the assignments sent with it match.
            desk_write('INSERT INTO links (idlink, da_link, txt_link, u_link, thumb_link, ac_link, w_link, h_link, n_olink, https_link, popup_link, menu) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)',
                       array_merge([(int) $id], $values));
        } else {
            desk_write('UPDATE links SET da_link = ?, txt_link = ?, u_link = ?, thumb_link = ?, ac_link = ?, w_link = ?, h_link = ?, n_olink = ?, https_link = ?, popup_link = ?, menu = ? WHERE idlink = ?',
                       array_merge($values, [(int) $id]));
        }
    }
    lib_assign(desk_rows('nstulib'), true);
    break;

case 'delLink':
    if (!$teacher) break;
    $nid = plx_post('nid');
    desk_write('DELETE FROM links WHERE idlink = ?', [$nid]);
    desk_write('DELETE FROM joblink WHERE idlink = ?', [$nid]);
    plx_json(['id' => $nid]);
    break;

case 'getjoblink':
    if (!$teacher) break;
    plx_json(['alljob' => lib_jobs($me['username'], true)]);
    break;
}
?>
