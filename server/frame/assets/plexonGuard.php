<?php
// {{CREDIT}}
// Shared safeguards of the server scripts of this page: the session cookie, the same-origin test
// of requests that change data, request fields read without notices, the site's store (its one
// writer, locks and records), JSON answers, login-name checks, an allow-list filter for stored
// HTML and the avatar writer.
// Only ever included: opened by its address it answers nothing.
if (isset($_SERVER['SCRIPT_FILENAME']) && realpath((string) $_SERVER['SCRIPT_FILENAME']) === __FILE__) {
    http_response_code(404);
    exit;
}
// No other site may frame these pages: a logged-in page shown under another site's cover could
// be clicked through unseen.
if (!headers_sent()) {
    header("Content-Security-Policy: frame-ancestors 'self'");
    header("X-Frame-Options: SAMEORIGIN");
}

{{SITE_STORE}}

// A page of the class library loads the desktop's copy of these too: one definition for both.
if (!function_exists('plx_start_session')) {

function plx_start_session()
{
    {{SESSION_START}}
}

function plx_post($name)
{
    return isset($_POST[$name]) && is_string($_POST[$name]) ? $_POST[$name] : '';
}

function plx_get($name)
{
    return isset($_GET[$name]) && is_string($_GET[$name]) ? $_GET[$name] : '';
}

// A request that changes data is a POST from a page of this server: it carries the session's
// token (header X-Plexon-Token or field slogin_token), or its Origin (or, without one, its
// Referer) names this host and port. One that names no origin and has no token is refused, so a
// link or form on another site changes nothing.
function plx_same_origin()
{
    if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') return false;
    $own = isset($_SESSION['slogin_token']) && is_string($_SESSION['slogin_token']) ? $_SESSION['slogin_token'] : '';
    $sent = isset($_SERVER['HTTP_X_PLEXON_TOKEN']) ? (string) $_SERVER['HTTP_X_PLEXON_TOKEN'] : plx_post('slogin_token');
    if ($own !== '' && $sent !== '' && hash_equals($own, $sent)) return true;
    $host = isset($_SERVER['HTTP_HOST']) ? strtolower($_SERVER['HTTP_HOST']) : '';
    $from = isset($_SERVER['HTTP_ORIGIN']) ? (string) $_SERVER['HTTP_ORIGIN'] : '';
    if ($from === '') $from = isset($_SERVER['HTTP_REFERER']) ? (string) $_SERVER['HTTP_REFERER'] : '';
    $parts = $from === '' ? false : parse_url($from);
    if ($host === '' || !is_array($parts) || !isset($parts['host'])) return false;
    $origin = strtolower($parts['host']) . (isset($parts['port']) ? ':' . $parts['port'] : '');
    $scheme = isset($parts['scheme']) ? strtolower($parts['scheme']) : '';
    $default = $scheme === 'https' ? ':443' : ':80';
    return $origin === $host || $origin . $default === $host || $origin === $host . $default;
}

function plx_require_same_origin()
{
    if (plx_same_origin()) return;
    http_response_code(403);
    header('Content-Type: text/plain; charset=utf-8');
    echo 'Forbidden';
    exit;
}

function plx_json($value)
{
    header('Content-Type: application/json; charset=utf-8');
    header('X-Content-Type-Options: nosniff');
    echo json_encode($value);
}

function plx_text($text)
{
    header('Content-Type: text/plain; charset=utf-8');
    header('X-Content-Type-Options: nosniff');
    echo $text;
}

function plx_child_text(DOMElement $element, $name)
{
    foreach ($element->childNodes as $child)
        if ($child instanceof DOMElement && $child->tagName === $name) return $child->textContent;
    return '';
}

function plx_add_child(DOMDocument $doc, DOMElement $parent, $name, $text, $cdata = false)
{
    $child = $doc->createElement($name);
    $child->appendChild($cdata ? $doc->createCDATASection($text) : $doc->createTextNode($text));
    $parent->appendChild($child);
    return $child;
}

// A name the login library could have logged in: letters, digits, "_", ".", "@" and "-".
function plx_valid_login($name)
{
    return is_string($name) && preg_match('/^[A-Za-z0-9_.@-]{1,32}$/', $name) === 1;
}

// A login name that can name a user's file: never a hidden file's name ("..", ".htaccess").
function plx_file_login($name)
{
    return plx_valid_login($name) && $name[0] !== '.';
}

function plx_user_exists($name)
{
    global $slogin_user;
    if (!plx_valid_login($name) || !is_array($slogin_user)) return false;
    foreach ($slogin_user as $user)
        if (is_string($user) && trim($user) === $name) return true;
    return false;
}

function plx_user_type($name)
{
    if (!function_exists('dameValor')) return '';
    $type = dameValor($name, 'TIP');
    return is_string($type) ? $type : '';
}

// The logins the users site lists.
function plx_listed_users()
{
    global $slogin_user;
    $users = [];
    if (is_array($slogin_user))
        foreach ($slogin_user as $user)
            if (is_string($user) && plx_valid_login(trim($user))) $users[trim($user)] = true;
    return array_map('strval', array_keys($users));
}

// One user's even share of a store of $capacity among the logins $users: the most one record of
// hers may take, so that a user within her share always has room for it.
function plx_even_share(array $users, $capacity)
{
    return max(1, intdiv($capacity, max(1, count(array_unique(array_map('strval', $users))))));
}

// Whether $user may add $amount to a store of $capacity that the logins $users share ($held: what
// each writer holds now, login => amount). The capacity is shared out evenly among $users: one
// within her share always adds; past it, only from what no other user's share still needs, so
// that what one user adds never leaves another without her share.
function plx_fair_share(array $users, array $held, $user, $amount, $capacity)
{
    $total = array_sum($held);
    if ($total + $amount > $capacity) return false;
    $mine = $held[$user] ?? 0;
    $share = plx_even_share($users, $capacity);
    if ($mine + $amount <= $share) return true;
    $needed = 0;
    foreach ($users as $other)
        if ((string) $other !== $user) $needed += max(0, $share - ($held[(string) $other] ?? 0));
    return $total + $amount + $needed <= $capacity;
}

// Answers a refused request (the user's share is full, a record past its limit, input the store
// does not take) as a refusal, never as a success or an empty answer: HTTP 403 with what the page
// needs to say why, as JSON, or as text for a page that shows the answer as it comes.
function plx_refuse($answer)
{
    http_response_code(403);
    if (is_string($answer)) plx_text($answer);
    else plx_json($answer);
}

// Which records a store that keeps only its newest drops once they hold more than $capacity:
// the oldest of whoever holds more than her even share of it among the logins $users (one the
// site does not list holds no share), never one of a user within hers. Only where even shares
// cannot add up to the store (fewer units than users) does the oldest of those who hold the most
// go. $records: [owner, amount] a record, oldest first; returns the indexes of those to drop.
function plx_fair_trim(array $users, array $records, $capacity)
{
    $held = [];
    $total = 0;
    foreach ($records as [$owner, $amount]) {
        $held[(string) $owner] = ($held[(string) $owner] ?? 0) + $amount;
        $total += $amount;
    }
    $listed = array_fill_keys(array_map('strval', $users), true);
    $share = plx_even_share($users, $capacity);
    $dropped = [];
    while ($total > $capacity) {
        $over = [];
        foreach ($held as $owner => $amount)
            if ($amount > 0 && (!isset($listed[$owner]) || $amount > $share)) $over[$owner] = true;
        if ($over === []) {
            $most = max($held);
            foreach ($held as $owner => $amount) if ($amount === $most) $over[$owner] = true;
        }
        $found = false;
        foreach ($records as $i => [$owner, $amount]) {
            if (isset($dropped[$i]) || !isset($over[(string) $owner])) continue;
            $dropped[$i] = $found = true;
            $held[(string) $owner] -= $amount;
            $total -= $amount;
            break;
        }
        if (!$found) break;
    }
    return array_keys($dropped);
}

// ---- stored texts ----

// The text as valid UTF-8 without control characters (line breaks and tabs are kept when
// $lines is true): an invalid byte or a control character would make the XML file it is stored
// in unreadable.
function plx_clean_text($text, $lines = false)
{
    if (!is_string($text)) return '';
    preg_match_all('/[\x00-\x7F]|[\xC2-\xDF][\x80-\xBF]|\xE0[\xA0-\xBF][\x80-\xBF]'
                   . '|[\xE1-\xEC\xEE\xEF][\x80-\xBF]{2}|\xED[\x80-\x9F][\x80-\xBF]'
                   . '|\xF0[\x90-\xBF][\x80-\xBF]{2}|[\xF1-\xF3][\x80-\xBF]{3}'
                   . '|\xF4[\x80-\x8F][\x80-\xBF]{2}/', $text, $valid);
    $text = implode('', $valid[0]);
    $controls = $lines ? '/[\x{0}-\x{8}\x{B}\x{C}\x{E}-\x{1F}\x{7F}-\x{9F}\x{FFFE}\x{FFFF}]/u'
                       : '/[\x{0}-\x{1F}\x{7F}-\x{9F}\x{FFFE}\x{FFFF}]/u';
    return (string) preg_replace($controls, '', $text);
}

// Characters of a UTF-8 text.
function plx_length($text)
{
    return (int) preg_match_all('/./us', $text);
}

// ---- stored HTML through an allow-list ----

function plx_url_allowed($url, $schemes, $relative)
{
    $url = preg_replace('/[\x00-\x20\x7f]+/', '', $url);
    if ($url === '') return false;
    if (preg_match('/^([a-z][a-z0-9+.\-]*):/i', $url, $m)) {
        $scheme = strtolower($m[1]);
        if ($scheme === 'data')
            return in_array('data-image', $schemes, true)
                && preg_match('#^data:image/(png|jpeg|gif|webp);base64,[A-Za-z0-9+/=]+$#i', $url) === 1;
        return in_array($scheme, $schemes, true);
    }
    if (substr($url, 0, 2) === '//') return in_array('https', $schemes, true);
    return $relative === true || (is_string($relative) && preg_match($relative, $url) === 1);
}

// A picture's address: a data:image address (when the rules list it) or an address relative to
// the page that the rules allow, never an address that names a host. A picture from another host
// tells that host who reads the page and when; and an address naming this site's own host cannot
// be told from one naming another, since the host a request names is what its sender says.
function plx_picture_allowed($url, $rules)
{
    $url = preg_replace('/[\x00-\x20\x7f]+/', '', (string) $url);
    if (preg_match('/^data:/i', $url) === 1) return plx_url_allowed($url, $rules['schemes'], false);
    // A scheme, "//" or a backslash (which browsers read as "/") can name a host.
    if ($url === '' || preg_match('#^[a-z][a-z0-9+.\-]*:|^//#i', $url) === 1 || strpos($url, '\\') !== false) return false;
    $relative = $rules['relative'];
    return $relative === true || (is_string($relative) && preg_match($relative, $url) === 1);
}

function plx_clean_style($style, $properties)
{
    $kept = [];
    foreach (explode(';', $style) as $declaration) {
        $pair = explode(':', $declaration, 2);
        if (count($pair) !== 2) continue;
        $property = strtolower(trim($pair[0]));
        $value = trim($pair[1]);
        if (!in_array($property, $properties, true) || $value === '') continue;
        if (!preg_match('/^[#a-zA-Z0-9 ,.%\'"()\-]*$/', $value)) continue;
        if (preg_match_all('/([a-z\-]+)\s*\(/i', $value, $all))
            foreach ($all[1] as $function)
                if (!preg_match('/^(rgb|rgba|hsl|hsla)$/i', $function)) continue 2;
        $kept[] = $property . ': ' . $value;
    }
    return implode('; ', $kept);
}

// The addresses of the video players a stored text may frame: YouTube's and Vimeo's embeds.
function plx_video_frames()
{
    return ['#^(https:)?//(www\.)?(youtube\.com|youtube-nocookie\.com)/embed/[A-Za-z0-9_\-]+([?][A-Za-z0-9_=&;\-]*)?$#',
            '#^(https:)?//player\.vimeo\.com/video/[0-9]+$#'];
}

// What a kept frame may do: play its video, full screen too, and open the player's own site in a
// new window; never navigate the page that shows it nor open dialogs over it.
define('PLX_FRAME_SANDBOX', 'allow-scripts allow-same-origin allow-presentation allow-popups');

// $rules: 'tags' => [tag => [attribute => kind]], 'drop' => [tags removed with their content],
// 'styles' => [CSS properties kept], 'schemes' => [URL schemes of links and pictures],
// 'relative' => true, false or a pattern that a relative address must match,
// 'frames' => [patterns of iframe addresses], 'classes' => [tag => pattern of class values].
// Attribute kinds: 'text', 'url', 'picture' (a picture's address, see plx_picture_allowed),
// 'style', 'number', 'class', 'target', 'frame'.
function plx_filter_html($html, $rules)
{
    if (!is_string($html) || trim($html) === '') return '';
    $doc = new DOMDocument('1.0', 'UTF-8');
    $previous = libxml_use_internal_errors(true);
    $doc->loadHTML('<meta http-equiv="Content-Type" content="text/html; charset=utf-8"><body>'
                   . $html . '</body>', LIBXML_NONET | LIBXML_HTML_NODEFDTD);
    libxml_clear_errors();
    libxml_use_internal_errors($previous);
    $body = $doc->getElementsByTagName('body')->item(0);
    if ($body === null) return '';
    plx_clean_children($body, $rules);
    $out = '';
    foreach ($body->childNodes as $child) $out .= $doc->saveHTML($child);
    return $out;
}

function plx_clean_children(DOMNode $parent, $rules)
{
    for ($child = $parent->firstChild; $child !== null; $child = $next) {
        $next = $child->nextSibling;
        if ($child instanceof DOMText && !($child instanceof DOMCdataSection)) continue;
        if (!($child instanceof DOMElement)) {
            $parent->removeChild($child);
            continue;
        }
        $tag = strtolower($child->tagName);
        if (in_array($tag, $rules['drop'], true)) {
            $parent->removeChild($child);
            continue;
        }
        plx_clean_children($child, $rules);
        if (!isset($rules['tags'][$tag])) {
            while ($child->firstChild !== null) $parent->insertBefore($child->firstChild, $child);
            $parent->removeChild($child);
            continue;
        }
        if (!plx_clean_attributes($child, $tag, $rules)) $parent->removeChild($child);
    }
}

// False when the element is useless without an attribute it lost (a picture without its
// source, a frame without an allowed address).
function plx_clean_attributes(DOMElement $element, $tag, $rules)
{
    $allowed = $rules['tags'][$tag];
    $names = [];
    foreach ($element->attributes as $attribute) $names[] = $attribute->nodeName;
    foreach ($names as $name) {
        $value = $element->getAttribute($name);
        $kind = isset($allowed[strtolower($name)]) ? $allowed[strtolower($name)] : null;
        $keep = false;
        if ($kind === 'text') {
            $keep = true;
        } elseif ($kind === 'number') {
            $keep = preg_match('/^\d{1,5}(%|px)?$/', trim($value)) === 1;
        } elseif ($kind === 'url') {
            $keep = plx_url_allowed($value, $rules['schemes'], $rules['relative']);
        } elseif ($kind === 'picture') {
            $keep = plx_picture_allowed($value, $rules);
        } elseif ($kind === 'frame') {
            $keep = false;
            foreach ($rules['frames'] as $pattern)
                if (preg_match($pattern, trim($value)) === 1) $keep = true;
        } elseif ($kind === 'style') {
            $value = plx_clean_style($value, $rules['styles']);
            $keep = $value !== '';
            if ($keep) $element->setAttribute($name, $value);
        } elseif ($kind === 'class') {
            $pattern = isset($rules['classes'][$tag]) ? $rules['classes'][$tag] : '/^$/';
            $keep = preg_match($pattern, $value) === 1;
        } elseif ($kind === 'target') {
            $keep = $value === '_blank';
        }
        if (!$keep) $element->removeAttribute($name);
    }
    if ($tag === 'a' && $element->hasAttribute('href')) $element->setAttribute('rel', 'noopener noreferrer');
    if ($tag === 'img' && !$element->hasAttribute('src')) return false;
    if ($tag === 'iframe' && !$element->hasAttribute('src')) return false;
    if ($tag === 'iframe') $element->setAttribute('sandbox', PLX_FRAME_SANDBOX);
    return true;
}

// ---- pictures ----

// Reads an uploaded JPEG by its content, not by the type the browser declares. Returns the GD
// image, or null for anything else or for a picture too large to decode safely.
function plx_read_jpeg($file)
{
    $info = @getimagesize($file);
    if (!is_array($info) || $info[2] !== IMAGETYPE_JPEG) return null;
    if ($info[0] < 1 || $info[1] < 1 || $info[0] * $info[1] > 40000000) return null;
    $image = @imagecreatefromjpeg($file);
    return $image === false ? null : $image;
}

// The picture resized (not resampled) to 40 pixels high, written as JPEG over target only once
// the new file is complete.
function plx_write_avatar($image, $target)
{
    $width = imagesx($image);
    $height = imagesy($image);
    $newWidth = max(1, (int) round(40 * $width / $height));
    $avatar = imagecreatetruecolor($newWidth, 40);
    imagecopyresized($avatar, $image, 0, 0, 0, 0, $newWidth, 40, $width, $height);
    $jpeg = plx_picture_bytes($avatar, IMAGETYPE_JPEG);
    imagedestroy($avatar);
    return $jpeg !== null && plx_replace_file($target, $jpeg);
}

// The picture $image encoded as $type (IMAGETYPE_JPEG, _PNG, _GIF or _BMP), or null: what a store
// then writes through plx_replace_file like any other file.
function plx_picture_bytes($image, $type)
{
    ob_start();
    $ok = $type === IMAGETYPE_PNG ? imagepng($image) : ($type === IMAGETYPE_GIF ? imagegif($image)
        : ($type === IMAGETYPE_BMP ? imagebmp($image) : imagejpeg($image)));
    $bytes = (string) ob_get_clean();
    return $ok && $bytes !== '' ? $bytes : null;
}

// ---- uploads and paths ----

// Removes the temporary file of a refused upload ($_FILES' entry) at once rather than at the end
// of the request; anything that is no upload of this request is left alone.
function plx_drop_upload($file)
{
    $temporary = is_array($file) ? ($file['tmp_name'] ?? ($file['tmp'] ?? null)) : $file;
    if (is_string($temporary) && is_uploaded_file($temporary)) @unlink($temporary);
}

// Names of files a server would run or obey, in any letter case, wherever the extension stands
// ("x.php.png" is refused too: some servers run every file with ".php" in its name).
function plx_forbidden_name($name)
{
    if (!is_string($name) || $name === '' || $name[0] === '.') return true;
    return preg_match('/\.(php[0-9]?|phtml|phar|pht|phps|pgif|shtml|cgi|pl|asp|aspx|jsp)(\.|$)/i', $name) === 1
        || preg_match('/^(\.htaccess|\.user\.ini|web\.config)$/i', $name) === 1;
}

// The name a user's file is stored under: one dot only, the one before its extension; every
// other dot becomes "_". Apache's mod_mime takes every extension of a name, wherever it stands,
// so "guia.var.pdf" would be handed to the type-map handler (and served as the page its body
// says) and "resumo.html.gzip" sent as a page.
function plx_one_dot_name($name)
{
    $name = (string) $name;
    $dot = strrpos($name, '.');
    return $dot === false ? $name : str_replace('.', '_', substr($name, 0, $dot)) . substr($name, $dot);
}

// The logins of $logins that could have made $stem, the part of a file name an earlier version
// built from its maker's login: the login as it stands, or with each dot made "_" by
// plx_one_dot_name. Two logins that differ only by "." and "_" both could; such a name tells no
// owner, and a store keeps whose its files are in its own record (plx_files_record).
function plx_one_dot_makers($stem, array $logins)
{
    $found = [];
    foreach ($logins as $login)
        if ((string) $login === $stem || str_replace('.', '_', (string) $login) === $stem) $found[(string) $login] = true;
    return array_map('strval', array_keys($found));
}

// The most pixels a picture may have to be decoded (GD needs about 5 bytes a pixel).
define('PLX_MAX_PIXELS', 16000000);

// The upload of field $field as one file, or null: a field sent as a list of files (name[]) is
// no file, so no script warns or stores "Array".
function plx_file($field)
{
    $file = isset($_FILES[$field]) && is_array($_FILES[$field]) ? $_FILES[$field] : null;
    if ($file === null) return null;
    foreach ($file as $part) if (is_array($part)) return null;
    return $file;
}

// Checks the upload of field $field: ['error' => message key] when it failed ('none' when no
// file came, 'size', 'type', 'pixels', 'upload'), else ['tmp' => path, 'name' => name as sent,
// 'size' => bytes, 'image' => IMAGETYPE_* or 0]. $pictures: the allowed picture types by content
// (IMAGETYPE_JPEG, IMAGETYPE_GIF, IMAGETYPE_PNG, ...); an empty list accepts any content.
function plx_check_upload($field, $maxBytes, $pictures)
{
    $file = plx_file($field);
    if ($file === null) return ['error' => 'none'];
    $error = (int) ($file['error'] ?? UPLOAD_ERR_NO_FILE);
    // PHP reports a file beyond its own limit with the size 0: the limit is said before "no file".
    if ($error === UPLOAD_ERR_INI_SIZE || $error === UPLOAD_ERR_FORM_SIZE) return ['error' => 'size'];
    if ($error === UPLOAD_ERR_NO_FILE || (int) ($file['size'] ?? 0) === 0) return ['error' => 'none'];
    if ($error !== UPLOAD_ERR_OK || !is_uploaded_file($file['tmp_name'])) return ['error' => 'upload'];
    $size = filesize($file['tmp_name']);
    if ($size === false || $size > $maxBytes) return ['error' => 'size'];
    $name = is_string($file['name'] ?? null) ? $file['name'] : '';
    $image = 0;
    if (count($pictures) > 0) {
        $info = @getimagesize($file['tmp_name']);
        if (!is_array($info) || !in_array($info[2], $pictures, true)) return ['error' => 'type'];
        if ($info[0] < 1 || $info[1] < 1 || $info[0] * $info[1] > PLX_MAX_PIXELS) return ['error' => 'pixels'];
        $image = $info[2];
    }
    return ['tmp' => $file['tmp_name'], 'name' => $name, 'size' => $size, 'image' => $image];
}

// The file $name (one name, no folder) inside one of the folders $roots, as a real path; null
// when the name holds a separator, is "." or "..", or its real place lies outside every root.
// With $mustExist false the file may be new: its folder must then lie in a root.
function plx_confined_path($name, $roots, $mustExist = true)
{
    if (!is_string($name) || $name === '' || $name === '.' || $name === '..'
        || strpbrk($name, "/\\\0") !== false || basename($name) !== $name) return null;
    foreach ($roots as $root) {
        $base = realpath($root);
        if ($base === false) continue;
        $path = $base . DIRECTORY_SEPARATOR . $name;
        $real = $mustExist ? realpath($path) : (file_exists($path) ? realpath($path) : $path);
        if ($real === false) continue;
        if (dirname($real) === $base) return $real;
    }
    return null;
}

// ---- the sort key of names and titles ----

// Accented Latin letters to plain ones, one character to one or two (an array, since a string
// table would map bytes of UTF-8 and corrupt the text).
function plx_normalize_chars()
{
    static $table = null;
    if ($table !== null) return $table;
    $table = ['Š' => 'S', 'š' => 's', 'Ð' => 'Dj', 'Ž' => 'Z', 'ž' => 'z', 'À' => 'A', 'Á' => 'A',
        'Â' => 'A', 'Ã' => 'A', 'Ä' => 'A', 'Å' => 'A', 'Æ' => 'A', 'Ç' => 'Cz', 'È' => 'E', 'É' => 'E',
        'Ê' => 'E', 'Ë' => 'E', 'Ì' => 'I', 'Í' => 'I', 'Î' => 'I', 'Ï' => 'I', 'Ñ' => 'Nz', 'Ò' => 'O',
        'Ó' => 'O', 'Ô' => 'O', 'Õ' => 'O', 'Ö' => 'O', 'Ø' => 'O', 'Ù' => 'U', 'Ú' => 'U', 'Û' => 'U',
        'Ü' => 'U', 'Ý' => 'Y', 'Þ' => 'B', 'ß' => 'Ss', 'à' => 'a', 'á' => 'a', 'â' => 'a', 'ã' => 'a',
        'ä' => 'a', 'å' => 'a', 'æ' => 'a', 'ç' => 'cz', 'è' => 'e', 'é' => 'e', 'ê' => 'e', 'ë' => 'e',
        'ì' => 'i', 'í' => 'i', 'î' => 'i', 'ï' => 'i', 'ð' => 'o', 'ñ' => 'nz', 'ò' => 'o', 'ó' => 'o',
        'ô' => 'o', 'õ' => 'o', 'ö' => 'o', 'ø' => 'o', 'ù' => 'u', 'ú' => 'u', 'û' => 'u', 'ü' => 'u', 'ý' => 'y',
        'þ' => 'b', 'ÿ' => 'y', 'ƒ' => 'f'];
    return $table;
}

function normaliza($text)
{
    $text = str_replace('&', '-and-', (string) $text);
    $text = strtr($text, plx_normalize_chars());
    $text = trim(preg_replace('/[^a-zA-Z0-9_ -]/', '', $text));
    $text = str_replace(' ', '-', $text);
    return str_replace('--', '-', $text);
}

// A log of a page (a PHP file that stops at once, one record a user's line "==>login" begins)
// without the records of the users $logins names (as keys), written beside and renamed over it
// under the lock of the log's own file (plx_lock_log).
function plx_forget_log($file, array $logins)
{
    $handle = plx_lock_log($file, 'r+');
    if ($handle === false) return;
    $text = (string) stream_get_contents($handle);
    $records = strncmp($text, '<?php exit; ?>', 14) === 0 ? explode("\n==>", $text) : [$text];
    $kept = [array_shift($records)];
    foreach ($records as $record) if (!isset($logins[(string) strtok($record, "\n")])) $kept[] = $record;
    if (count($kept) !== count($records) + 1) plx_replace_file($file, implode("\n==>", $kept));
    flock($handle, LOCK_UN);
    fclose($handle);
}

}
// ---- the data folders the site's scripts name ----
if (!function_exists('plx_refuse_data_beside')) {

// This browser's session is a teacher's on the site at $site, as the site's login marked it
// (plx_mark_teacher) before: every login on the site marks it again, and a logout ends the session
// with its marks. A request without a session starts none.
function plx_site_mark($site)
{
    $real = realpath($site);
    return hash('sha256', 'plexonTeacher|' . ($real === false ? $site : $real));
}

function plx_mark_teacher($site, $teacher)
{
    if (session_status() !== PHP_SESSION_ACTIVE) return;
    $marks = isset($_SESSION['plx_teacher']) && is_array($_SESSION['plx_teacher']) ? $_SESSION['plx_teacher'] : [];
    unset($marks[plx_site_mark($site)]);
    if ($teacher) $marks[plx_site_mark($site)] = true;
    $_SESSION['plx_teacher'] = $marks;
}

function plx_teacher_here($site)
{
    if (session_status() !== PHP_SESSION_ACTIVE) {
        if (!isset($_COOKIE[session_name()])) return false;
        plx_start_session();
    }
    return isset($_SESSION['plx_teacher'][plx_site_mark($site)]);
}

// A site's scripts name the data folder of each of its stores. A publication into an empty folder
// that was then copied over the served site without deleting (as an upload by FTP does) leaves
// them naming its own new folder, holding just what it wrote, while the folder with the users'
// data lies beside it. Such a site serves nothing, never an empty store: HTTP 503 with the
// sentence its publication left, which names the folder that holds the data to the site's teachers
// and tells anyone else that the site must be published again, until it is published again over
// its folder (which keeps that one). A site whose stores have one folder each looks
// no further than the list of its data folder.
function plx_refuse_data_beside()
{
    $site = dirname(__DIR__);
    plx_refuse_data_gone($site);
    // A store's folders lie in the site's plexonWorkFiles, or at its top (the class desktop's
    // database).
    foreach (['plexonWorkFiles/', ''] as $place) plx_refuse_store_beside($site, $place);
}

// A data folder its publication left (.htdata.php beside this) that is gone took what its users
// stored with it: the site says so rather than start again empty. Only the site's teachers are
// told the folder's whole name, whose random part keeps it unreachable once it is put back.
function plx_refuse_data_gone($site)
{
    $work = $site . '/plexonWorkFiles';
    $fields = plx_record_lines(__DIR__ . '/.htdata.php');
    if ($fields === null) return;
    $refusal = '';
    foreach ($fields as $field) if (count($field) === 2 && $field[0] === 'refusal') $refusal = (string) base64_decode($field[1]);
    foreach ($fields as $field) {
        $folder = count($field) === 2 && $field[0] === 'folder' ? (string) base64_decode($field[1]) : '';
        if (!preg_match('/^([^\/\\\\.][^\/\\\\]*_)[0-9a-f]{32}$/', $folder, $stem) || is_dir($work . '/' . $folder)) continue;
        $named = plx_teacher_here($site) ? $folder : $stem[1] . '...';
        plx_store_unavailable(str_ireplace('xxx', 'plexonWorkFiles/' . $named, $refusal));
    }
}

function plx_refuse_store_beside($site, $place)
{
    $work = rtrim($site . '/' . $place, '/');
    $entries = is_dir($work) ? @scandir($work) : false;
    if (!is_array($entries)) return;
    $stores = [];
    foreach ($entries as $entry)
        if (preg_match('/^(.+)_[0-9a-f]{32}$/', $entry, $match) && is_dir($work . '/' . $entry)) $stores[$match[1]][] = $entry;
    $scripts = null;
    foreach ($stores as $folders) {
        if (count($folders) < 2) continue;
        if ($scripts === null) {
            $scripts = '';
            foreach (array_merge(glob($site . '/*.php') ?: [], glob($site . '/php/*.php') ?: []) as $script)
                if ((int) @filesize($script) <= 1048576) $scripts .= (string) @file_get_contents($script);
        }
        foreach ($folders as $named) {
            if (strpos($scripts, $named) === false) continue;
            $record = plx_data_record($work . '/' . $named);
            if ($record === null || !$record['made'] || plx_holds_users_data($work . '/' . $named, $record)) continue;
            foreach ($folders as $other) {
                if ($other === $named || strpos($scripts, $other) !== false
                    || !plx_holds_users_data($work . '/' . $other, plx_data_record($work . '/' . $other))) continue;
                // Only the site's teachers are told the folder: a private data folder's name is
                // what keeps it unreachable, and a pupil can do nothing with it.
                plx_store_unavailable(plx_teacher_here($site) ? str_ireplace('xxx', $place . $other, $record['refusal'])
                                                             : $record['pupils']);
            }
        }
    }
}

}
plx_refuse_data_beside();
?>
