<?php
{{COMMENT_LINES}}
// What the file exchange's scripts share: the folders a user may use, paths resolved and
// confined to them, sizes and quotas, the index of files under one lock, the checks of a
// stored name and of an uploaded file, and the logs.
if (isset($_SERVER['SCRIPT_FILENAME']) && realpath((string) $_SERVER['SCRIPT_FILENAME']) === __FILE__) {
    http_response_code(404);
    exit;
}
header('Content-Type: text/html;charset=utf-8');

// The site's allowed extensions, as the author ticked and typed them.
$xa_allowed = [{{ALLOWED}}];
// Pages of a browser: never stored, whatever the author allowed.
$xa_pages = ['html', 'htm', 'xhtml', 'shtml', 'xht', 'mht', 'mhtml', 'svgz', 'js', 'mjs'];
// Kinds that PHP's server and Apache both send with a type a browser keeps: never read as a page.
define('XA_TYPED', ['jpg', 'jpeg', 'png', 'gif', 'bmp', 'mp3', 'ogg', 'oga', 'ogv', 'wav', 'mp4', 'm4a', 'webm',
                    'pdf', 'txt', 'text', 'csv', 'doc', 'docx', 'xls', 'xlsx', 'pptx', 'odt', 'ods', 'odp', 'zip',
                    'gz', 'tar']);
define('XA_MAX_FILE_BYTES', {{MAX_FILE_BYTES}});
define('XA_MAX_FILES', {{MAX_FILES}});
// The answers of a download that sends nothing, in the site's language; xxx stands for the file.
define('XA_MISSING_TEXT', '{{MISSING_TEXT}}');
define('XA_REFUSED_TEXT', '{{REFUSED_TEXT}}');
// What a request may carry: a name, a path, a comment.
define('XA_NAME_BYTES', 200);
define('XA_PATH_BYTES', 1000);
define('XA_COMMENT_CHARS', 2000);
// Entries the index may hold, and those of one user (his files and the folders he made), well
// under the site's: one user's many small uploads never leave the others without room.
define('XA_MAX_ENTRIES', 50000);
define('XA_MAX_USER_ENTRIES', 1000);

// The acting user, from the users site's login library. A site that keeps these folders for
// users of its own defines these six functions before it includes this file.
if (!function_exists('xa_user')) {
    function xa_user()
    {
        return isset($_SESSION['Username']) && is_string($_SESSION['Username']) ? $_SESSION['Username'] : '';
    }

    // Teachers' rights come from the role the users site stores apart from the type.
    function xa_is_teacher()
    {
        return xa_login_is_teacher(xa_user());
    }

    function xa_login_is_teacher($login)
    {
        if ($login === '' || !function_exists('dameValor')) return false;
        $role = dameValor($login, 'ROL');
        if (!is_string($role) || $role === '') $role = dameValor($login, 'TIP');
        return $role === 'profe' || $role === 'admin';
    }

    // How many users the users site lists among the teachers (or, with $teachers false, the
    // pupils): the personal folders of one kind share its quota.
    function xa_kind_count($teachers)
    {
        global $slogin_user;
        $count = 0;
        if (is_array($slogin_user))
            foreach ($slogin_user as $login) {
                $login = is_string($login) ? trim($login) : '';
                if (plx_valid_login($login) && xa_login_is_teacher($login) === $teachers) $count++;
            }
        return $count;
    }

    // The user's full name, type ("profe" or "admin" for a teacher), course and group.
    function xa_profile()
    {
        $user = xa_user();
        $role = dameValor($user, 'ROL');
        $type = xa_is_teacher() && in_array($role, ['admin', 'profe'], true) ? $role : plx_user_type($user);
        return ['name' => dameValor($user, 'NOM'), 'type' => $type, 'cur' => dameValor($user, 'CUR'),
                'gru' => dameValor($user, 'GRU')];
    }

    // A teacher's pupils, login => full name: those whose teacher is the teacher's full name.
    function xa_pupils()
    {
        global $slogin_user;
        $name = dameValor(xa_user(), 'NOM');
        $pupils = [];
        if (is_array($slogin_user))
            foreach ($slogin_user as $login) {
                $login = is_string($login) ? trim($login) : '';
                if ($login === '' || !plx_valid_login($login)) continue;
                $type = plx_user_type($login);
                $role = dameValor($login, 'ROL');
                if ($type === 'admin' || $type === 'profe' || $role === 'admin' || $role === 'profe') continue;
                if ($type === $name) $pupils[$login] = dameValor($login, 'NOM');
            }
        return $pupils;
    }

    function xa_end_session()
    {
        fslogin_end_session();
        unset($_SESSION['Username']);
    }
}

function xa_site() { return dirname(__DIR__) . '/'; }
function xa_work() { return xa_site() . 'plexonWorkFiles/'; }

// A personal folder is named by its login and a keyed digest of it: files there are served by
// address, and only their owner (and, for a pupil, the teachers) is ever told the name.
function xa_personal_name($login)
{
    $key = defined('folderKey') ? (string) constant('folderKey') : '';
    return $key === '' ? '' : $login . '_' . substr(hash_hmac('sha256', $login, $key), 0, 32);
}

// The login a pupil's folder name carries, for the teachers' tree; '' for any other name.
function xa_personal_login($name)
{
    $cut = strrpos($name, '_');
    $login = $cut === false ? '' : substr($name, 0, $cut);
    return $login !== '' && xa_personal_name($login) === $name ? $login : '';
}

// The user's personal folder (without its final "/"), as a path from the site; '' when it
// cannot be named.
function xa_personal_folder($login, $teacher)
{
    $name = plx_valid_login($login) ? xa_personal_name($login) : '';
    return $name === '' ? '' : xa_site() . ($teacher ? profeFold : aluFold) . $name;
}

// The roots of the folder kinds, as real paths ending in "/"; null for a kind the user may not
// use (a pupil and kind 2) or a folder that is missing.
function xa_root($kind)
{
    $user = xa_user();
    if (!plx_valid_login($user)) return null;
    if ($kind === '0') $path = xa_site() . sharedFold;
    elseif ($kind === '1') {
        $path = xa_personal_folder($user, xa_is_teacher());
        if ($path === '') return null;
        $path .= '/';
    }
    elseif ($kind === '2' && xa_is_teacher()) $path = xa_site() . aluFold;
    else return null;
    $real = realpath($path);
    return $real === false || !is_dir($real) ? null : $real . '/';
}

// The roots a user may use at all: the shared folder, the own personal folder and, for a
// teacher, the pupils' folders.
function xa_roots()
{
    $roots = [];
    foreach (['0', '1', '2'] as $kind) {
        $root = xa_root($kind);
        if ($root !== null) $roots[$kind] = $root;
    }
    return $roots;
}

// A path (relative to the php folder) resolved to a real path without "." and ".." parts: an
// existing file or folder, or with $new a file or folder still to make, whose folder exists and
// whose name is a plain name. Null otherwise.
function xa_real($path, $new = false)
{
    if (!is_string($path) || $path === '' || strlen($path) > XA_PATH_BYTES || strpos($path, "\0") !== false
        || strpos($path, '\\') !== false || $path[0] === '/') return null;
    $full = __DIR__ . '/' . $path;
    $real = realpath($full);
    if ($real !== false) return is_dir($real) ? $real . '/' : $real;
    if (!$new) return null;
    $trimmed = rtrim($full, '/');
    $name = basename($trimmed);
    if ($name === '' || $name === '.' || $name === '..') return null;
    $folder = realpath(dirname($trimmed));
    return $folder === false || !is_dir($folder) ? null : $folder . '/' . $name;
}

// The root of $roots that holds $real (a real path), or null. $strict: $real is not the root
// itself. For the pupils' folders only what lies in a pupil's folder counts (or, with
// $pupilFolder, the pupil's folder itself).
function xa_inside($real, $roots, $strict = true, $pupilFolder = false)
{
    if ($real === null) return null;
    $withSlash = substr($real, -1) === '/' ? $real : $real . '/';
    foreach ($roots as $key => $root) {
        // PHP turns the keys "0", "1", "2" into numbers.
        $kind = (string) $key;
        if (strncmp($withSlash, $root, strlen($root)) !== 0) continue;
        $rest = substr($withSlash, strlen($root));
        if ($strict && $rest === '') continue;
        if ($kind === '2') {
            $parts = explode('/', trim($rest, '/'));
            if ($rest === '' || (count($parts) < 2 && !$pupilFolder)) continue;
        }
        return $kind;
    }
    return null;
}

// A site path ("plexonWorkFiles/..."), where "~" and "%20" stand for blanks when $tilde, as the
// php folder sees it.
function xa_site_path($path, $tilde = true)
{
    $path = str_replace('%20', ' ', (string) $path);
    if ($tilde) $path = str_replace('~', ' ', $path);
    return '../' . $path;
}

function xa_extension($name)
{
    $base = basename($name);
    $dot = strrpos($base, '.');
    return $dot === false ? '' : strtolower(substr($base, $dot + 1));
}

// Why $name may not be stored: 'kind' for an extension off the allowed list or one a browser
// would run, 'name' for a name no plain file may have (empty, too long, a separator, invalid
// text or a name a server obeys); '' when it may.
function xa_name_refusal($name)
{
    global $xa_allowed, $xa_pages;
    if (!is_string($name) || $name === '' || strlen($name) > XA_NAME_BYTES || $name !== basename($name)
        || strpbrk($name, "/\\\0") !== false || plx_clean_text($name) !== $name) return 'name';
    $extension = xa_extension($name);
    $allowed = false;
    foreach ($xa_allowed as $one)
        if ($one !== '' && strtolower($one) === $extension) $allowed = true;
    if ($extension === '' || in_array($extension, $xa_pages, true) || !$allowed) return 'kind';
    return plx_forbidden_name($name) ? 'name' : '';
}

// A name that may be stored: a plain name of valid text, no file a server would run or obey,
// no page a browser would run, an extension of the allowed list.
function xa_storable_name($name)
{
    return xa_name_refusal($name) === '';
}

// A folder name the page may make: the letters, digits, "-" and "_" its normalize keeps.
function xa_folder_name($name)
{
    return is_string($name) && preg_match('/^[A-Za-z0-9_-]{1,100}$/', $name) === 1;
}

function sizeDir($path)
{
    if (is_file($path)) return filesize($path);
    if (!is_dir($path)) return false;
    $size = 0;
    $stack = [$path];
    while ($stack) {
        $folder = array_pop($stack);
        $entries = @scandir($folder);
        if ($entries === false) continue;
        foreach ($entries as $entry) {
            if ($entry === '.' || $entry === '..') continue;
            $full = rtrim($folder, '/') . '/' . $entry;
            if (is_link($full)) continue;
            if (is_dir($full)) $stack[] = $full;
            elseif (is_file($full)) $size += (int) @filesize($full);
        }
    }
    return $size;
}

function format($bytes)
{
    $units = ['B', 'kB', 'MB', 'GB', 'TB', 'PB', 'EB', 'ZB', 'YB'];
    $value = (float) $bytes;
    $unit = 0;
    while ($value >= 1024 && $unit < count($units) - 1) {
        $value /= 1024;
        $unit++;
    }
    return $unit === 0 ? sprintf('%01d %s', $value, $units[$unit]) : sprintf('%01.2f %s', $value, $units[$unit]);
}

function deleteDir($folder)
{
    $folder = rtrim($folder, '/');
    if (is_link($folder)) return @unlink($folder);
    if (!is_dir($folder)) return false;
    foreach (scandir($folder) ?: [] as $entry) {
        if ($entry === '.' || $entry === '..') continue;
        $full = $folder . '/' . $entry;
        if (is_dir($full) && !is_link($full)) deleteDir($full);
        else @unlink($full);
    }
    return @rmdir($folder);
}

// Accented Latin letters to plain ones, one character to one (capitals to small letters).
function xa_normaliza($text)
{
    static $table = null;
    if ($table === null) {
        $from = preg_split('//u', 'ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûýýþÿŔŕ', -1, PREG_SPLIT_NO_EMPTY);
        $to = str_split('aaaaaaaceeeeiiiidnoooooouuuuybsaaaaaaaceeeeiiiidnoooooouuuyybyRr');
        $table = array_combine($from, $to);
    }
    return strtr((string) $text, $table);
}

// The folder whose size counts against a quota for what is stored at $real (a real path) in the
// folders of $kind, with the user's share of that quota in bytes: [folder, share], or null. Every
// quota is shared out evenly, so that what one user stores never leaves another without room:
// the shared folder's among every user the users site lists (what each uploaded there counts
// against her share); the personal folders' of the pupils (and those of the teachers) among the
// pupils (the teachers), each user's own folder holding at most her share.
function xa_quota_of($kind, $real = null)
{
    $root = xa_root($kind);
    if ($root === null) return null;
    if ($kind === '0') return [$root, intdiv((int) sizeMax, max(1, xa_kind_count(true) + xa_kind_count(false)))];
    if ($kind === '1') return [$root, xa_share(xa_is_teacher())];
    // A teacher's file in a pupil's folder takes room of that pupil's share.
    $rest = $real === null || strncmp($real, $root, strlen($root)) !== 0 ? '' : substr($real, strlen($root));
    $pupil = explode('/', $rest)[0];
    return $pupil === '' || !is_dir($root . $pupil) ? null : [$root . $pupil . '/', xa_share(false)];
}

// One user's share of the quota of the teachers' (or the pupils') personal folders.
function xa_share($teachers)
{
    return intdiv((int) ($teachers ? sizeMaxProf : sizeMaxUser), max(1, xa_kind_count($teachers)));
}

// What the files in the folder $root hold that the index names the acting user the uploader of.
function xa_own_bytes($root)
{
    $bytes = 0;
    $seen = [];
    foreach (xa_index_load()->documentElement->childNodes as $file) {
        if (!($file instanceof DOMElement) || $file->tagName !== 'file' || plx_child_text($file, 'usr') !== xa_user()) continue;
        $real = xa_real(plx_child_text($file, 'path'));
        if ($real === null || isset($seen[$real]) || strncmp($real, $root, strlen($root)) !== 0 || !is_file($real)) continue;
        $seen[$real] = true;
        $bytes += (int) filesize($real);
    }
    return $bytes;
}

// What the acting user holds against the quota that $real counts against, and her share of it:
// [used, share], or null.
function xa_usage($kind, $real = null)
{
    $quota = xa_quota_of($kind, $real);
    if ($quota === null) return null;
    return [$kind === '0' ? xa_own_bytes($quota[0]) : (int) sizeDir($quota[0]), $quota[1]];
}

// ---- the index of files ----

function xa_index_file() { return xa_site() . xmlFile; }

// The index as a DOM document (an empty one when the file is missing or unreadable).
function xa_index_load()
{
    $doc = plx_load_xml(xa_index_file());
    if ($doc === null || $doc->documentElement === null || $doc->documentElement->tagName !== 'files') {
        $doc = new DOMDocument('1.0', 'UTF-8');
        $doc->appendChild($doc->createElement('files'));
    }
    $doc->formatOutput = true;
    return $doc;
}

// While the index is damaged no file is stored, renamed, moved, copied or deleted, so that none
// changes without its entry; the page says why.
function xa_index_damaged()
{
    return plx_damaged_xml(xa_index_file());
}

function xa_index_save(DOMDocument $doc)
{
    return plx_save_xml($doc, xa_index_file());
}

// The entries whose path is $path.
function xa_entries(DOMDocument $doc, $path)
{
    $found = [];
    foreach ($doc->documentElement->childNodes as $file)
        if ($file instanceof DOMElement && $file->tagName === 'file' && plx_child_text($file, 'path') === $path)
            $found[] = $file;
    return $found;
}

function xa_entry(DOMDocument $doc, $tab, $path, $comment)
{
    $file = $doc->createElement('file');
    plx_add_child($doc, $file, 'tab', $tab);
    plx_add_child($doc, $file, 'path', $path);
    plx_add_child($doc, $file, 'usr', xa_user());
    plx_add_child($doc, $file, 'datetime', date('d-m-Y H:i:s'));
    plx_add_child($doc, $file, 'coment', $comment, true);
    return $file;
}

// The entries of files and folders the acting user stored or made.
function xa_user_entries(DOMDocument $doc)
{
    $count = 0;
    foreach ($doc->documentElement->childNodes as $entry)
        if ($entry instanceof DOMElement && plx_child_text($entry, 'usr') === xa_user()) $count++;
    return $count;
}

// Why one more entry of the acting user does not fit the index: 'full' when the site's is
// reached, 'entries' when the user's own is; '' when it fits.
function xa_index_refusal(DOMDocument $doc)
{
    if ($doc->documentElement->childNodes->length >= XA_MAX_ENTRIES) return 'full';
    return xa_user_entries($doc) >= XA_MAX_USER_ENTRIES ? 'entries' : '';
}

function xa_index_has_room(DOMDocument $doc)
{
    return xa_index_refusal($doc) === '';
}

// Indexes $path: an entry of that path is replaced in place, else a new one is appended.
function xa_index_put(DOMDocument $doc, $tab, $path, $comment)
{
    $entry = xa_entry($doc, $tab, $path, $comment);
    $old = xa_entries($doc, $path);
    if ($old) {
        foreach ($old as $i => $file) {
            if ($i === 0) $doc->documentElement->replaceChild($entry, $file);
            else $doc->documentElement->removeChild($file);
        }
        return true;
    }
    if (!xa_index_has_room($doc)) return false;
    $doc->documentElement->appendChild($entry);
    return true;
}

// ---- folders and who made them ----

// The path of a folder as its entry names it: from the php folder, without the final "/".
function xa_folder_path($real)
{
    return rtrim(xa_page_path(rtrim($real, '/') . '/'), '/');
}

// The entry of the folder $real (a real path), or null.
function xa_folder_entry(DOMDocument $doc, $real)
{
    $path = xa_folder_path($real);
    foreach ($doc->documentElement->childNodes as $folder)
        if ($folder instanceof DOMElement && $folder->tagName === 'folder' && plx_child_text($folder, 'path') === $path)
            return $folder;
    return null;
}

// Records the acting user as the maker of the folder $real; false when he has no room left.
function xa_folder_put(DOMDocument $doc, $tab, $real)
{
    if (!xa_index_has_room($doc)) return false;
    $folder = $doc->createElement('folder');
    plx_add_child($doc, $folder, 'tab', $tab);
    plx_add_child($doc, $folder, 'path', xa_folder_path($real));
    plx_add_child($doc, $folder, 'usr', xa_user());
    plx_add_child($doc, $folder, 'datetime', date('d-m-Y H:i:s'));
    $doc->documentElement->appendChild($folder);
    return true;
}

// Whether the acting user may delete the folder $real with all it holds: in the shared folder
// only the teachers, or the user who made it and every folder in it and may change every file
// in it; a folder nobody is recorded to have made is the teachers'. Elsewhere whoever reaches it.
function xa_may_delete_folder($real, $roots, DOMDocument $doc)
{
    $kind = xa_inside($real, $roots, true, true);
    if ($kind === null) return false;
    if ($kind !== '0' || xa_is_teacher()) return true;
    $made = function ($folder) use ($doc) {
        $entry = xa_folder_entry($doc, $folder);
        return $entry !== null && plx_child_text($entry, 'usr') === xa_user();
    };
    if (!$made($real)) return false;
    $inside = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($real, FilesystemIterator::SKIP_DOTS),
                                            RecursiveIteratorIterator::SELF_FIRST);
    foreach ($inside as $item) {
        if ($item->isLink()) continue;
        if ($item->isDir() && !$made($item->getPathname())) return false;
        if ($item->isFile() && $item->getFilename() !== 'index.php' && !xa_may_change($item->getPathname(), $roots, $doc))
            return false;
    }
    return true;
}

// The text of a comment as it may be stored.
function xa_comment($text)
{
    $text = plx_clean_text($text, true);
    return plx_length($text) > XA_COMMENT_CHARS ? null : $text;
}

// The path of a real file as the page names it: from the php folder.
function xa_page_path($real)
{
    $site = xa_site();
    return strncmp($real, $site, strlen($site)) === 0 ? '../' . substr($real, strlen($site)) : '';
}

// ---- logs: PHP files that stop at once, so nobody reads them by address ----

// A log keeps its newest XA_LOG_BYTES, shared out evenly among the users the site lists: past
// them the oldest records of whoever holds more than her share go (plx_fair_trim), never those of
// a user within hers. A record begins with its writer's login ("\n==>login").
define('XA_LOG_BYTES', 1048576);

function xa_log($name, $path)
{
    $file = xa_work() . $name . '.php';
    $handle = plx_lock_log($file, 'c+');
    if ($handle === false) return 'Error creando archivo';
    $head = "<?php exit; ?>\n";
    $text = (string) stream_get_contents($handle);
    $record = xa_user() . "\n" . date('d/m/Y H:i:s') . ' File-->' . str_replace(["\r", "\n"], ' ', $path)
        . ' IP:' . (string) ($_SERVER['REMOTE_ADDR'] ?? '');
    if (strncmp($text, $head, strlen($head)) === 0 && strlen($text) + strlen($record) + 4 <= XA_LOG_BYTES) {
        // A record the disk has no room for goes again whole: the log keeps no record cut short.
        $ok = @fwrite($handle, "\n==>" . $record) === strlen($record) + 4 && fflush($handle);
        if (!$ok) ftruncate($handle, strlen($text));
    } else {
        // A new log gets the line that stops PHP first; a full one drops what plx_fair_trim says.
        $records = explode("\n==>", strncmp($text, $head, strlen($head)) === 0 ? substr($text, strlen($head)) : $text);
        // What stands before the first record (nothing, in a log this page wrote) stays.
        $kept = $head . array_shift($records);
        $records[] = $record;
        $sizes = [];
        foreach ($records as $one) $sizes[] = [(string) strtok($one, "\n"), strlen($one) + 4];
        $dropped = array_flip(plx_fair_trim(plx_listed_users(), $sizes, XA_LOG_BYTES - strlen($kept)));
        foreach ($records as $i => $one) if (!isset($dropped[$i])) $kept .= "\n==>" . $one;
        // Written beside and renamed over it, so that the log stays whole whatever the disk does.
        $ok = plx_replace_file($file, $kept);
        // A log this request began and could not write goes again: no log lies without its first
        // line (a writer waiting for the lock opens the file anew, see plx_lock_log).
        if (!$ok && $text === '' && fstat($handle)['size'] === 0) @unlink($file);
    }
    fflush($handle);
    flock($handle, LOCK_UN);
    fclose($handle);
    return $ok ? '' : 'Error escribiendo en el archivo';
}

// ---- stored pictures ----

// An SVG picture kept as drawing only: no script, no event handler, no link or style that
// reaches out, no embedded document. Returns the cleaned text, or null when it is no SVG.
function xa_clean_svg($text)
{
    if (!is_string($text) || stripos($text, '<!ENTITY') !== false) return null;
    $doc = new DOMDocument();
    $previous = libxml_use_internal_errors(true);
    $ok = $doc->loadXML($text, LIBXML_NONET);
    libxml_clear_errors();
    libxml_use_internal_errors($previous);
    if (!$ok || $doc->documentElement === null || strtolower($doc->documentElement->localName) !== 'svg') return null;
    $allowed = ['svg', 'g', 'path', 'rect', 'circle', 'ellipse', 'line', 'polyline', 'polygon', 'text',
                'tspan', 'defs', 'lineargradient', 'radialgradient', 'stop', 'title', 'desc', 'symbol',
                'use', 'clippath', 'mask', 'pattern', 'marker', 'metadata', 'image'];
    $attributes = ['id', 'class', 'x', 'y', 'x1', 'x2', 'y1', 'y2', 'cx', 'cy', 'r', 'rx', 'ry', 'd', 'width',
                   'height', 'viewbox', 'points', 'fill', 'stroke', 'stroke-width', 'stroke-linecap',
                   'stroke-linejoin', 'stroke-dasharray', 'opacity', 'fill-opacity', 'stroke-opacity',
                   'transform', 'offset', 'stop-color', 'stop-opacity', 'font-family', 'font-size',
                   'font-weight', 'text-anchor', 'gradientunits', 'gradienttransform', 'preserveaspectratio',
                   'version', 'fill-rule', 'clip-rule', 'clip-path', 'mask', 'xmlns', 'href', 'xlink:href',
                   'patternunits', 'markerwidth', 'markerheight', 'refx', 'refy', 'orient', 'dx', 'dy'];
    $walk = function (DOMNode $node) use (&$walk, $allowed, $attributes) {
        for ($child = $node->firstChild; $child !== null; $child = $next) {
            $next = $child->nextSibling;
            if ($child instanceof DOMText) continue;
            // A link keeps its drawing, without the link; anything else unknown goes whole.
            if ($child instanceof DOMElement && strtolower($child->localName) === 'a') {
                $first = $child->firstChild;
                while ($child->firstChild !== null) $node->insertBefore($child->firstChild, $child);
                $node->removeChild($child);
                if ($first !== null) $next = $first;
                continue;
            }
            if (!($child instanceof DOMElement) || !in_array(strtolower($child->localName), $allowed, true)) {
                $node->removeChild($child);
                continue;
            }
            $names = [];
            foreach ($child->attributes as $attribute) $names[] = $attribute->nodeName;
            foreach ($names as $name) {
                $value = $child->getAttribute($name);
                $lower = strtolower($name);
                $keep = in_array($lower, $attributes, true)
                    && stripos($value, 'javascript:') === false && stripos($value, 'data:') === false
                    && !preg_match('/url\s*\(\s*[\'"]?\s*[a-z]+:/i', $value);
                if ($keep && ($lower === 'href' || $lower === 'xlink:href')) $keep = substr(trim($value), 0, 1) === '#';
                if (!$keep) $child->removeAttribute($name);
            }
            $walk($child);
        }
    };
    $root = $doc->documentElement;
    $names = [];
    foreach ($root->attributes as $attribute) $names[] = $attribute->nodeName;
    foreach ($names as $name)
        if (!in_array(strtolower($name), ['width', 'height', 'viewbox', 'version', 'xmlns', 'preserveaspectratio'], true))
            $root->removeAttribute($name);
    $walk($root);
    return $doc->saveXML($root);
}

// What the file at $path takes stored under $name, in bytes: its own size, or an SVG's clean
// drawing, which can be larger than the drawing sent (libxml writes "&gt;" for each ">" of a
// text); null when it may not be stored under that name: pictures must be pictures of their kind
// no larger than the site's pixel limit, an SVG a drawing, and no markup in a kind a browser would
// open as a page. Nothing is written: the size and the share are checked on this first.
function xa_stored_bytes($path, $name)
{
    $extension = xa_extension($name);
    $kinds = ['jpg' => IMAGETYPE_JPEG, 'jpeg' => IMAGETYPE_JPEG, 'png' => IMAGETYPE_PNG, 'gif' => IMAGETYPE_GIF,
              'bmp' => IMAGETYPE_BMP];
    if (isset($kinds[$extension])) {
        $info = @getimagesize($path);
        $picture = is_array($info) && $info[2] === $kinds[$extension] && $info[0] > 0 && $info[1] > 0
            && $info[0] * $info[1] <= PLX_MAX_PIXELS;
        return $picture ? (int) @filesize($path) : null;
    }
    if ($extension === 'svg') {
        $clean = xa_clean_svg(@file_get_contents($path));
        return $clean === null ? null : strlen($clean);
    }
    // A file of a kind the servers send with no type of its own is taken for a page by a browser
    // when it begins as markup, and would run in the site's origin when opened by its address.
    return in_array($extension, XA_TYPED, true) || !xa_opens_as_markup($path) ? (int) @filesize($path) : null;
}

// Why $bytes stored at $real in the folders of $kind may not be, where $before of them are there
// already (the file they replace): what grows must stay within the site's limit for one file
// ('size') and the acting user's share ('quota'); '' when it may.
function xa_room_refusal($kind, $real, $bytes, $before = 0)
{
    if ($bytes <= $before) return '';
    if ($bytes > XA_MAX_FILE_BYTES) return 'size';
    return xa_over_quota($kind, $bytes - $before, $real) ? 'quota' : '';
}

// Makes the file at $path what it is stored as under $name (see xa_stored_bytes, whose size the
// caller has checked): an SVG is cleaned in place; false when it may not be stored.
function xa_check_content($path, $name)
{
    if (xa_extension($name) !== 'svg') return xa_stored_bytes($path, $name) !== null;
    $clean = xa_clean_svg(@file_get_contents($path));
    return $clean !== null && strlen($clean) <= XA_MAX_FILE_BYTES && plx_replace_file($path, $clean);
}

// Whether a file begins as markup once blank bytes and byte-order marks are skipped: a browser's
// sniffer skips a form feed, and a UTF-16 text is "<" and zero bytes. A file whose first
// XA_SNIFF_BYTES are all blank counts as markup too: what follows them is not read here.
define('XA_SNIFF_BYTES', 4096);
function xa_opens_as_markup($path)
{
    $head = (string) @file_get_contents($path, false, null, 0, XA_SNIFF_BYTES);
    $blank = "\x00\x09\x0A\x0B\x0C\x0D\x20";
    do {
        $before = strlen($head);
        $head = ltrim($head, $blank);
        foreach (["\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE"] as $mark)
            if (strncmp($head, $mark, strlen($mark)) === 0) $head = substr($head, strlen($mark));
    } while ($head !== '' && strlen($head) < $before);
    if ($head === '') return (int) @filesize($path) > XA_SNIFF_BYTES;
    return $head[0] === '<';
}

// ---- stored files as the browser gets them ----

// The types a stored file is sent with, by extension; any other goes as a download.
define('XA_TYPES', ['jpg' => 'image/jpeg', 'jpeg' => 'image/jpeg', 'png' => 'image/png', 'gif' => 'image/gif',
                    'bmp' => 'image/bmp', 'svg' => 'image/svg+xml', 'mp3' => 'audio/mpeg', 'ogg' => 'audio/ogg',
                    'oga' => 'audio/ogg', 'wav' => 'audio/wav', 'm4a' => 'audio/mp4', 'mp4' => 'video/mp4',
                    'ogv' => 'video/ogg', 'webm' => 'video/webm', 'pdf' => 'application/pdf',
                    'txt' => 'text/plain', 'text' => 'text/plain',
                    'odt' => 'application/vnd.oasis.opendocument.text',
                    'ods' => 'application/vnd.oasis.opendocument.spreadsheet',
                    'odp' => 'application/vnd.oasis.opendocument.presentation',
                    'sxw' => 'application/vnd.sun.xml.writer', 'sxc' => 'application/vnd.sun.xml.calc',
                    'sxi' => 'application/vnd.sun.xml.impress']);

// Sends the stored file $real (already checked as the user's to read): its type from the list,
// never sniffed; a drawing or a text in a sandbox, as no page of the site; any other kind, and
// every file with $attachment, as a download. One byte range is answered for the players.
function xa_send_file($real, $attachment)
{
    $extension = xa_extension($real);
    $type = XA_TYPES[$extension] ?? null;
    $name = str_replace(['"', '\\', "\r", "\n"], '_', basename($real));
    if ($type === null || $attachment) $type = 'application/octet-stream';
    elseif ($type === 'text/plain')
        $type .= mb_check_encoding((string) @file_get_contents($real), 'UTF-8')
            ? '; charset=utf-8' : '; charset=windows-1252';
    $size = (int) filesize($real);
    $from = 0;
    $to = $size - 1;
    $range = (string) ($_SERVER['HTTP_RANGE'] ?? '');
    $partial = !$attachment && preg_match('/^bytes=(\d*)-(\d*)$/', $range, $m) === 1 && ($m[1] !== '' || $m[2] !== '');
    if ($partial) {
        if ($m[1] === '') $from = max(0, $size - (int) $m[2]);
        else {
            $from = (int) $m[1];
            if ($m[2] !== '') $to = min($to, (int) $m[2]);
        }
        if ($from > $to || $from >= $size) {
            http_response_code(416);
            header('Content-Range: bytes */' . $size);
            return;
        }
        http_response_code(206);
        header('Content-Range: bytes ' . $from . '-' . $to . '/' . $size);
    }
    header('Content-Type: ' . $type);
    header('X-Content-Type-Options: nosniff');
    header('Accept-Ranges: bytes');
    // A name beyond ASCII goes in its encoded form too, which browsers prefer.
    header('Content-Disposition: ' . ($attachment || !isset(XA_TYPES[$extension]) ? 'attachment' : 'inline')
           . '; filename="' . $name . '"'
           . (preg_match('/[^\x20-\x7e]/', $name) ? "; filename*=UTF-8''" . rawurlencode(basename($real)) : ''));
    if (in_array($extension, ['svg', 'txt', 'text'], true))
        header("Content-Security-Policy: sandbox; default-src 'none'; style-src 'unsafe-inline'; img-src data:; frame-ancestors 'self'");
    header('Content-Length: ' . ($to - $from + 1));
    if (($_SERVER['REQUEST_METHOD'] ?? '') === 'HEAD' || $size === 0) return;
    $handle = @fopen($real, 'rb');
    if ($handle === false) return;
    fseek($handle, $from);
    for ($left = $to - $from + 1; $left > 0 && !feof($handle); $left -= 65536) {
        $piece = fread($handle, min(65536, $left));
        if ($piece === false) break;
        echo $piece;
    }
    fclose($handle);
}

// ---- the changes the file manager makes, each under the index lock ----

// Runs $change under the lock of the index and the stores it counts.
function xa_locked(Closure $change)
{
    $lock = plx_lock(xa_work(), true);
    try {
        return $change();
    } finally {
        plx_unlock($lock);
    }
}

// A user's personal folder, made on first use with its page that lists nothing: one a user.
function xa_make_personal_folder($personal)
{
    if ($personal !== '' && !is_dir($personal) && @mkdir($personal, 0777))
        plx_placeholder_page($personal, 'XARQUIVOS');
}

// A new folder: the index records who made the folder (only he and the teachers may delete a
// shared one) and counts it among the user's entries.
function xa_make_folder($folder, $kind)
{
    return xa_locked(function () use ($folder, $kind) {
        $doc = xa_index_load();
        if (file_exists($folder) || !xa_folder_put($doc, $kind, $folder) || !@mkdir($folder, 0777)) return false;
        if (plx_placeholder_page($folder, 'XARQUIVOS') && xa_index_save($doc)) return true;
        deleteDir($folder);
        return false;
    });
}

// A folder goes with all it holds, and the entries of what it held: only when it and everything
// in it is the user's ($refused says it was not).
function xa_delete_folder($folder, $roots, &$refused)
{
    return xa_locked(function () use ($folder, $roots, &$refused) {
        $doc = xa_index_load();
        if (!xa_may_delete_folder($folder, $roots, $doc)) {
            $refused = true;
            return false;
        }
        deleteDir($folder);
        $gone = [];
        foreach ($doc->documentElement->childNodes as $entry)
            if ($entry instanceof DOMElement && !file_exists(__DIR__ . '/' . plx_child_text($entry, 'path')))
                $gone[] = $entry;
        foreach ($gone as $entry) $doc->documentElement->removeChild($entry);
        xa_index_save($doc);
        return !file_exists($folder);
    });
}

// A file renamed within its folder (a rename takes no room), its entry following it.
function xa_rename_file($source, $target, $roots, &$refused)
{
    return xa_locked(function () use ($source, $target, $roots, &$refused) {
        $refused = !xa_may_change($source, $roots);
        if ($refused || file_exists($target)) return false;
        // The content must suit its new kind as an upload's does, and what it grows to (a drawing
        // cleaned) fit the limit and the share.
        $stored = xa_stored_bytes($source, basename($target));
        if ($stored === null || xa_room_refusal(xa_inside($source, $roots), $source, $stored, (int) filesize($source)) !== ''
            || !@rename($source, $target)) return false;
        if (!xa_check_content($target, basename($target))) {
            @rename($target, $source);
            return false;
        }
        $doc = xa_index_load();
        foreach (xa_entries($doc, xa_page_path($source)) as $file)
            foreach ($file->childNodes as $child)
                if ($child instanceof DOMElement && $child->tagName === 'path') $child->textContent = xa_page_path($target);
        if (xa_index_save($doc)) return true;
        @rename($target, $source);
        return false;
    });
}

// A file deleted with its entries, and written to the deletions' log.
function xa_delete_file($real, $sent, $roots, &$refused)
{
    return xa_locked(function () use ($real, $sent, $roots, &$refused) {
        $doc = xa_index_load();
        $refused = !xa_may_change($real, $roots, $doc);
        if ($refused || !@unlink($real)) return false;
        foreach (xa_entries($doc, xa_page_path($real)) as $file) $doc->documentElement->removeChild($file);
        xa_index_save($doc);
        // A log that cannot be written is the server's to tell: the file is gone all the same.
        $error = xa_log('deleted.log', $sent);
        if ($error !== '') error_log('Plexon: ' . $error);
        return true;
    });
}

// A file moved or copied to $target: against the target's share (xa_over_quota) unless a move
// stays within one quota, and a copy only with an entry of its own.
function xa_move_or_copy($source, $target, $move, $kind, $sourceKind, $targetKind, $roots, &$refused)
{
    return xa_locked(function () use ($source, $target, $move, $kind, $sourceKind, $targetKind, $roots, &$refused) {
        // A move takes the file away from its folder: the user must be one who may delete it.
        // A file already at the target stays: the new one takes a name of its own.
        $refused = $move && !xa_may_change($source, $roots);
        if ($refused) return false;
        // What a move keeps within the folder of one quota takes no room but what it grows
        // (a drawing cleaned); anything else counts against the target's as it is stored.
        $from = xa_quota_of($sourceKind, $source);
        $to = xa_quota_of($targetKind, $target);
        $kept = $move && $from !== null && $to !== null && $from[0] === $to[0] ? (int) filesize($source) : 0;
        $stored = xa_stored_bytes($source, basename($target));
        if ($stored === null || xa_room_refusal($targetKind, $target, $stored, $kept) !== '') return false;
        $free = xa_free_name(dirname($target), basename($target));
        if ($free === null) return false;
        $target = dirname($target) . '/' . $free;
        if (!plx_replace_with_copy($target, $source)) return false;
        if (!xa_check_content($target, basename($target))) {
            xa_drop_written($target);
            return false;
        }
        $doc = xa_index_load();
        $entries = xa_entries($doc, xa_page_path($source));
        if ($move) {
            // The entry goes along with its uploader, under the folder kind it now lies in; a
            // file that had none gets one naming the user who moved it.
            foreach ($entries as $file)
                foreach ($file->childNodes as $child)
                    if ($child instanceof DOMElement && $child->tagName === 'path') $child->textContent = xa_page_path($target);
                    elseif ($child instanceof DOMElement && $child->tagName === 'tab') $child->textContent = $targetKind;
            if (!$entries) xa_index_put($doc, $targetKind, xa_page_path($target), '');
        } else {
            $comment = $entries ? plx_child_text(end($entries), 'coment') : '';
            // A copy the index has no room for is not kept: no file is stored without its entry.
            if (!xa_index_put($doc, in_array($kind, ['0', '1', '2'], true) ? $kind : $targetKind,
                              xa_page_path($target), $comment)) {
                @unlink($target);
                return false;
            }
        }
        // The source goes only once the index names the file where it now lies.
        if (!xa_index_save($doc)) {
            xa_drop_written($target);
            return false;
        }
        if ($move) @unlink($source);
        return true;
    });
}

// A file just written that is not kept after all, removed; why its store failed is kept.
function xa_drop_written($target)
{
    $why = plx_write_failure();
    @unlink($target);
    plx_write_failure($why);
}

// Stores an upload as $folder/$name of the folder kind $kind with its entry in $doc, the caller
// holding the index lock: never past the file size or the kind's share (xa_over_quota), and a
// file the index has no room for is not kept. '' when stored, else why not ("disk" when the disk
// had no room for it).
function xa_store_upload($temporary, $folder, $name, $kind, $comment, DOMDocument $doc)
{
    $size = is_string($temporary) && is_uploaded_file($temporary) ? filesize($temporary) : false;
    if ($size === false) return 'failed';
    if ($size > XA_MAX_FILE_BYTES) return 'size';
    if (xa_over_quota($kind, $size, $folder)) return 'quota';
    $target = $folder . $name;
    if (!plx_replace_with_copy($target, $temporary)) return xa_write_refusal();
    if (!xa_index_put($doc, $kind, xa_page_path($target), $comment)) {
        @unlink($target);
        return xa_index_refusal($doc) ?: 'failed';
    }
    if (!xa_index_save($doc)) {
        xa_drop_written($target);
        return xa_write_refusal();
    }
    return '';
}

// Why a write failed, as an answer names it: "disk" when the disk had no room, else "failed".
function xa_write_refusal()
{
    return plx_write_failure() === 'full' ? 'disk' : 'failed';
}

// A picture of the user's turned a quarter, written over itself once the turned one is complete.
function xa_turn_picture($real, $type, $angle, $roots, &$refused, &$reason)
{
    return xa_locked(function () use ($real, $type, $angle, $roots, &$refused, &$reason) {
        $refused = !xa_may_change($real, $roots);
        if ($refused) return false;
        $image = $type === 'png' ? @imagecreatefrompng($real)
            : ($type === 'bmp' ? @imagecreatefrombmp($real) : @imagecreatefromjpeg($real));
        if ($image === false) return false;
        // imagerotate turns counter-clockwise: -90 is a quarter turn to the right.
        $turned = imagerotate($image, $angle, 0);
        // Written outside the users' folders first: the picture is encoded anew and can be far
        // larger (a palette picture turns true colour, a JPEG takes the default quality), and
        // what it grows counts against the user's share before it replaces the file.
        $bytes = plx_picture_bytes($turned, $type === 'png' ? IMAGETYPE_PNG : ($type === 'bmp' ? IMAGETYPE_BMP : IMAGETYPE_JPEG));
        clearstatcache();
        if ($bytes !== null) $reason = xa_room_refusal(xa_inside($real, $roots), $real, strlen($bytes), (int) filesize($real));
        if ($bytes !== null && $reason === '' && plx_replace_file($real, $bytes)) return true;
        if ($bytes !== null && $reason === '' && plx_write_failure() === 'full') $reason = 'disk';
        return false;
    });
}

// ---- who may change a file ----

// Whether the acting user may change, move away or delete the file $real: in the shared folder
// only its uploader (as the index names him) and the teachers; a file there that the index names
// no uploader of is the teachers'. Elsewhere whoever reaches the folder.
function xa_may_change($real, $roots, ?DOMDocument $doc = null)
{
    $kind = xa_inside($real, $roots);
    if ($kind === null) return false;
    if ($kind !== '0' || xa_is_teacher()) return true;
    $entries = xa_entries($doc ?? xa_index_load(), xa_page_path($real));
    if (!$entries) return false;
    foreach ($entries as $file)
        if (plx_child_text($file, 'usr') !== xa_user()) return false;
    return true;
}

// A name in $folder that nothing has yet: $name itself, else its stem with "_1", "_2", ...
// before the extension; null when none is found. A file already there is never replaced.
function xa_free_name($folder, $name)
{
    $folder = rtrim($folder, '/') . '/';
    if (!file_exists($folder . $name)) return $name;
    $dot = strrpos($name, '.');
    $stem = $dot === false ? $name : substr($name, 0, $dot);
    $extension = $dot === false ? '' : substr($name, $dot);
    for ($n = 1; $n < 1000; $n++) {
        $suffix = '_' . $n . $extension;
        $candidate = mb_strcut($stem, 0, XA_NAME_BYTES - strlen($suffix), 'UTF-8') . $suffix;
        if (!file_exists($folder . $candidate)) return $candidate;
    }
    return null;
}

// Whether $bytes more cannot be stored at $real (a real path) in the folders of $kind: past the
// acting user's share, or, in the shared folder, past its whole quota (files nobody is recorded
// to have uploaded count there).
function xa_over_quota($kind, $bytes, $real = null)
{
    $usage = xa_usage($kind, $real);
    if ($usage === null || $usage[0] + $bytes > $usage[1]) return true;
    return $kind === '0' && (int) sizeDir(xa_root('0')) + $bytes > (int) sizeMax;
}

// What users the teacher removed stored here, by what is theirs: their personal folders, the
// entries the index names them in and the shared files those entries name, their records in the
// logs; a shared folder one of them made goes when nothing is left in it. False while the index cannot be read (it is
// tried again at the next request).
function xa_forget(array $logins)
{
    $lock = plx_lock(xa_work(), true);
    foreach ($logins as $login)
        foreach ([true, false] as $teacher) {
            $folder = xa_personal_folder($login, $teacher);
            if ($folder !== '' && is_dir($folder)) deleteDir($folder);
        }
    $done = !is_file(xa_index_file());
    $doc = $done ? null : plx_load_xml(xa_index_file());
    if ($doc !== null && $doc->documentElement !== null) {
        // Written as every other change writes it: the others' entries keep their form.
        $doc->formatOutput = true;
        $who = array_fill_keys($logins, true);
        $shared = realpath(xa_site() . sharedFold);
        $folders = [];
        foreach (iterator_to_array($doc->documentElement->childNodes) as $entry) {
            if (!$entry instanceof DOMElement || !isset($who[plx_child_text($entry, 'usr')])) continue;
            $real = xa_real(plx_child_text($entry, 'path'));
            $inside = $real !== null && $shared !== false && strncmp($real, $shared . '/', strlen($shared) + 1) === 0;
            if ($inside && $entry->tagName === 'folder') $folders[] = rtrim($real, '/');
            elseif ($inside && is_file($real)) @unlink($real);
            $doc->documentElement->removeChild($entry);
        }
        rsort($folders);
        foreach ($folders as $folder) {
            @unlink($folder . '/index.php');
            if (!@rmdir($folder)) plx_placeholder_page($folder, 'XARQUIVOS');
        }
        $done = xa_index_save($doc);
    }
    // Their records in the logs (xa_log's, each begun by its writer's login).
    foreach (@scandir(xa_work()) ?: [] as $entry)
        if (preg_match('/^[a-z]+\.log(\.old)?\.php$/', $entry) === 1 && is_file(xa_work() . $entry))
            plx_forget_log(xa_work() . $entry, array_fill_keys($logins, true));
    plx_unlock($lock);
    return $done;
}

// Users whose login the teacher corrected ($map: from => to): what they stored goes with them,
// by what xa_forget takes of a removed user's: their personal folders, under the name of the new
// login (merged into one of hers found there), the entries the index names them in (a file or
// folder in a personal folder by its new path), their records in the logs. Under the index lock,
// which every writer of the index and the logs holds. False while the index cannot be read or
// written (it is tried again at the next request).
function xa_move(array $map)
{
    $lock = plx_lock(xa_work(), true);
    $move = plx_move_begin(xa_work(), $map);
    if ($move === null || $move === false) {
        plx_unlock($lock);
        return $move === null;
    }
    $ok = true;
    $folders = [];
    foreach ([profeFold, aluFold] as $fold) {
        $folders[$fold] = plx_move_plan($move, 'personal:' . $fold, function () use ($fold, $map) {
            $pairs = [];
            foreach ($map as $from => $to) {
                $old = plx_valid_login((string) $from) ? xa_personal_name((string) $from) : '';
                $new = plx_valid_login((string) $to) ? xa_personal_name((string) $to) : '';
                if ($old !== '' && $new !== '' && is_dir(xa_site() . $fold . $old)) $pairs[$old] = $new;
            }
            return $pairs;
        });
        $ok = $ok && is_array($folders[$fold]) && plx_move_renames($move, 'personal:' . $fold, xa_site() . $fold,
                                                                  function () use ($folders, $fold) { return $folders[$fold]; }, true);
    }
    // A path into a personal folder follows the folder.
    $path = function ($path) use ($folders) {
        foreach ($folders as $fold => $pairs) {
            $base = '../' . $fold;
            if (strncmp($path, $base, strlen($base)) !== 0) continue;
            $rest = substr($path, strlen($base));
            $cut = strcspn($rest, '/');
            if (isset($pairs[substr($rest, 0, $cut)])) return $base . $pairs[substr($rest, 0, $cut)] . substr($rest, $cut);
        }
        return $path;
    };
    $ok = $ok && plx_move_rewrite($move, 'index', xa_index_file(), function ($text) use ($map, $path) {
        if ($text === null) return null;
        $doc = plx_load_xml(xa_index_file());
        if ($doc === null || $doc->documentElement === null || xa_index_damaged()) return false;
        // Written as every other change writes it: the others' entries keep their form.
        $doc->formatOutput = true;
        $changed = false;
        foreach ($doc->documentElement->childNodes as $entry)
            foreach ($entry instanceof DOMElement ? $entry->childNodes : [] as $child) {
                if (!$child instanceof DOMElement || ($child->tagName !== 'usr' && $child->tagName !== 'path')) continue;
                $now = $child->tagName === 'usr' ? plx_moved_login($child->textContent, $map) : $path($child->textContent);
                if ($now === $child->textContent) continue;
                $child->textContent = $now;
                $changed = true;
            }
        return $changed ? $doc->saveXML() : $text;
    });
    foreach ($ok ? (@scandir(xa_work()) ?: []) : [] as $entry)
        if (preg_match('/^[a-z]+\.log(\.old)?\.php$/', $entry) === 1 && is_file(xa_work() . $entry))
            $ok = $ok && plx_move_log($move, $entry, xa_work() . $entry);
    $ok = $ok && plx_move_done($move);
    plx_unlock($lock);
    return $ok;
}

// Users the teacher removed since the last request, and those whose login he corrected: what
// they stored goes, or follows them, before anything is served.
if (function_exists('slogin_forget_since')) slogin_forget_since(xa_work(), 'xa_forget', 'xa_move');
?>
