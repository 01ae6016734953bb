<?php
// {{CREDIT}}
// What the recorder's server scripts share: the one shared file of the page's recordings, its
// entries, who may change one, the page's and the user's limits, the stored recordings' names and
// places, and the list as the page reads it. Only ever included: opened by its address it answers
// nothing.
if (isset($_SERVER['SCRIPT_FILENAME']) && realpath((string) $_SERVER['SCRIPT_FILENAME']) === __FILE__) {
    http_response_code(404);
    exit;
}
require_once __DIR__ . '/plexonGuard.php';

define('PLX_REC_BYTES', {{RECORDING_BYTES}});
define('PLX_REC_TITLE_CHARS', {{TITLE_CHARS}});
define('PLX_REC_COMMENT_CHARS', {{COMMENT_CHARS}});
// Published with a private list in which each pupil sees only their own recordings.
define('PLX_REC_OWN_LIST', {{OWN_LIST}});
// Where the recordings and the teacher's answers lie. A private list keeps them in the data
// folder's closed folder "media", which no server hands out by address (the data folder's own
// address is in every list of an earlier publication): its entries name each by the address at
// which plexonXML.php sends it to whom the list shows the entry. Any other list keeps them beside
// its store, read by their address, as it shows them to all its readers.
define('PLX_REC_SENT', '../php/plexonXML.php?file=');

$plx_rec_fields = ['name', 'type', 'usr', 'ord', 'word', 'datetime', 'coment', 'tea_name', 'tea_coment', 'tea_type'];

function plx_rec_folder()
{
    return __DIR__ . '/../' . xmlDir;
}

function plx_rec_path()
{
    return __DIR__ . '/../' . xmlFile;
}

function plx_rec_closed_folder()
{
    return plx_rec_folder() . 'media/';
}

// The folder this list keeps its recordings in, and the path an entry names one of them by.
function plx_rec_store_folder()
{
    return PLX_REC_OWN_LIST ? plx_rec_closed_folder() : plx_rec_folder();
}

function plx_rec_stored($file)
{
    return (PLX_REC_OWN_LIST ? PLX_REC_SENT : '../' . xmlDir) . $file;
}

function plx_rec_load()
{
    return plx_load_xml(plx_rec_path());
}

function plx_rec_document()
{
    $doc = plx_rec_load();
    if ($doc !== null) return $doc;
    $doc = new DOMDocument('1.0', 'UTF-8');
    $doc->formatOutput = true;
    $doc->appendChild($doc->createElement('files'));
    return $doc;
}

function plx_rec_entries(DOMDocument $doc)
{
    $entries = [];
    foreach ($doc->documentElement->childNodes as $child)
        if ($child instanceof DOMElement && $child->tagName === 'file') $entries[] = $child;
    return $entries;
}

function plx_rec_values(DOMElement $entry)
{
    global $plx_rec_fields;
    $values = [];
    foreach ($plx_rec_fields as $field) $values[$field] = plx_child_text($entry, $field);
    return $values;
}

// A new entry element with the values in the file's order; the comments as character data.
function plx_rec_element(DOMDocument $doc, $values)
{
    global $plx_rec_fields;
    $entry = $doc->createElement('file');
    foreach ($plx_rec_fields as $field)
        plx_add_child($doc, $entry, $field, isset($values[$field]) ? (string) $values[$field] : '',
                      $field === 'coment' || $field === 'tea_coment');
    return $entry;
}

function plx_rec_replace(DOMDocument $doc, DOMElement $entry, $values)
{
    $doc->documentElement->replaceChild(plx_rec_element($doc, $values), $entry);
}

function plx_rec_teacher($user)
{
    return plx_wall_is_teacher($user);
}

// A pupil changes only their own recordings; teachers every one.
function plx_rec_may_change($values, $me)
{
    return $me !== '' && ($values['usr'] === $me || plx_rec_teacher($me));
}

// Whether the reader sees the recording: all of them, except on a list published as each
// pupil's own, where a pupil sees their own and a teacher all.
function plx_rec_visible($values, $me)
{
    if (!PLX_REC_OWN_LIST) return true;
    return $me !== '' && ($values['usr'] === $me || plx_rec_teacher($me));
}

function plx_rec_job($values)
{
    return ['name' => $values['name'], 'u' => $values['usr'], 'typefile' => $values['type'],
            'ord' => $values['ord'], 'word' => $values['word'], 'coment' => $values['coment'],
            'datetime' => $values['datetime'], 'tea_name' => $values['tea_name'],
            'tea_coment' => $values['tea_coment'], 'tea_type' => $values['tea_type']];
}

function plx_rec_jobs($me)
{
    $lock = plx_lock(plx_rec_folder(), false);
    $doc = plx_rec_load();
    plx_unlock($lock);
    $jobs = [];
    if ($doc !== null)
        foreach (plx_rec_entries($doc) as $entry) {
            $values = plx_rec_values($entry);
            if (plx_rec_visible($values, $me)) $jobs[] = plx_rec_job($values);
        }
    return $jobs;
}

// The public reader's answer (its field list is the walls' and not used here).
function plx_rec_print_jobs($fields)
{
    plx_json(['jobs' => plx_rec_jobs(plx_wall_me())]);
}

// Whether the user may upload one more recording: the page's limit first, then the user's: her
// own limit and her even share of the page's among the users the site lists, so that one user's
// recordings never leave another without her share of it. Called under the folder's lock.
function plx_rec_room($me)
{
    $doc = plx_rec_load();
    $held = [];
    foreach ($doc === null ? [] : plx_rec_entries($doc) as $entry) {
        $owner = plx_child_text($entry, 'usr');
        $held[$owner] = ($held[$owner] ?? 0) + 1;
    }
    if (array_sum($held) >= itemMaxUpload) return 'ItemMaxUpload';
    $full = ($held[$me] ?? 0) >= userMaxUpload || !plx_fair_share(plx_listed_users(), $held, $me, 1, itemMaxUpload);
    return $full ? 'UpMaxUpload' : 'Ok';
}

function plx_rec_kind($type)
{
    return in_array($type, ['audio', 'video', 'screen'], true) ? $type : '';
}

// A stored text as sent, or null when it is longer than $max characters.
function plx_rec_text($sent, $max)
{
    $text = plx_clean_text($sent, true);
    return plx_length($text) > $max ? null : $text;
}

// An upload too large for PHP itself leaves no fields and no file behind, only its length.
function plx_rec_oversized()
{
    return ($_SERVER['REQUEST_METHOD'] ?? '') === 'POST' && empty($_POST) && empty($_FILES)
        && (int) ($_SERVER['CONTENT_LENGTH'] ?? 0) > 0;
}

function plx_rec_refuse($error)
{
    // An upload or a list the disk had no room for is said as such.
    if ($error === 'upload') plx_refuse_if_full();
    http_response_code($error === 'size' ? 413 : 400);
    plx_json(['status' => 'Error', 'error' => $error]);
}

// A stored recording's name: the stem (the login, "c_" and the teacher's login for an answer),
// "_", 32 random hexadecimal digits and the suffix, so that no one can build another's.
function plx_rec_fresh_name($stem, $suffix)
{
    return plx_one_dot_name($stem . '_' . bin2hex(random_bytes(16)) . $suffix);
}

function plx_rec_random_name($file)
{
    return preg_match('/_[0-9a-f]{32}\.(ogg|webm)$/', $file) === 1;
}

// The recording of the field "file" moved into this list's folder under a fresh name of the
// stem. Returns the file's name, or ['error' => ...]. Called under the folder's lock.
function plx_rec_store_upload($stem)
{
    $suffix = plx_post('name');
    if ($suffix !== '.ogg' && $suffix !== '.webm') return ['error' => 'type'];
    $upload = plx_check_upload('file', PLX_REC_BYTES, []);
    if (isset($upload['error'])) return $upload;
    $name = plx_rec_fresh_name($stem, $suffix);
    if (plx_forbidden_name($name) || file_exists(plx_rec_store_folder() . $name) || !is_uploaded_file($upload['tmp'])
        || !plx_replace_with_copy(plx_rec_store_folder() . $name, $upload['tmp']))
        return ['error' => 'upload'];
    return $name;
}

// The recording a stored path names, confined to the folder of its form: the script's address
// and a file of the closed folder, or "../" + xmlDir and a file beside the store. Null for any
// other path and for a file that is no recording.
function plx_rec_media($stored)
{
    foreach ([[PLX_REC_SENT, plx_rec_closed_folder()], ['../' . xmlDir, plx_rec_folder()]] as list($prefix, $folder)) {
        if ($stored === '' || strpos($stored, $prefix) !== 0) continue;
        $file = substr($stored, strlen($prefix));
        if (preg_match('/\.(ogg|webm)$/', $file) !== 1) return null;
        return plx_confined_path($file, [$folder]);
    }
    return null;
}

// Whether a stored path names a recording not yet kept where and as this list keeps them.
function plx_rec_unsettled($stored)
{
    $file = substr($stored, strlen(plx_rec_stored('')));
    if ($stored === plx_rec_stored($file) && plx_rec_random_name($file)) return false;
    $path = plx_rec_media($stored);
    return $path !== null && is_file($path);
}

// Before anything is served, the recordings and answers an earlier publication stored (named by
// the login and the time of the upload, or kept where a list of the other kind keeps them) are
// brought to this list's folder under names with a random part, and their entries name them so:
// a private list's old addresses then name nothing. Nothing is written when nothing is due.
function plx_rec_settle()
{
    $lock = plx_lock(plx_rec_folder(), false);
    $doc = plx_rec_load();
    $due = false;
    if ($doc !== null)
        foreach (plx_rec_entries($doc) as $entry)
            $due = $due || plx_rec_unsettled(plx_child_text($entry, 'name'))
                || plx_rec_unsettled(plx_child_text($entry, 'tea_name'));
    plx_unlock($lock);
    if (!$due) return;
    $lock = plx_lock(plx_rec_folder(), true);
    $doc = plx_rec_load();
    // Each file moves once, whatever number of entries name it: [stored => [old, new, stored anew]].
    $moved = [];
    if ($doc !== null) {
        foreach (plx_rec_entries($doc) as $entry) {
            $values = plx_rec_values($entry);
            $changed = false;
            foreach (['name', 'tea_name'] as $field) {
                $stored = $values[$field];
                if (!isset($moved[$stored])) {
                    if (!plx_rec_unsettled($stored)) continue;
                    $from = plx_rec_media($stored);
                    $file = basename($from);
                    $dot = strrpos($file, '.');
                    if (!plx_rec_random_name($file)) $file = plx_rec_fresh_name(substr($file, 0, $dot), substr($file, $dot));
                    $to = plx_rec_store_folder() . $file;
                    if (file_exists($to) || !@rename($from, $to)) continue;
                    $moved[$stored] = [$from, $to, plx_rec_stored($file)];
                }
                $values[$field] = $moved[$stored][2];
                $changed = true;
            }
            if ($changed) plx_rec_replace($doc, $entry, $values);
        }
        if ($moved !== [] && !plx_save_xml($doc, plx_rec_path()))
            foreach ($moved as list($from, $to)) @rename($to, $from);
    }
    plx_unlock($lock);
}

// A recording or an answer of the closed folder, asked for by the address its entry names (a
// GET, as a player asks): sent as the recording it is, only to a reader the list shows that
// entry to; anything else is refused alike, whether or not such a file exists.
function plx_rec_send($file, $me)
{
    $stored = PLX_REC_SENT . $file;
    $lock = plx_lock(plx_rec_folder(), false);
    $doc = plx_rec_load();
    $handle = false;
    if ($doc !== null)
        foreach (plx_rec_entries($doc) as $entry) {
            $values = plx_rec_values($entry);
            if (($values['name'] !== $stored && $values['tea_name'] !== $stored) || !plx_rec_visible($values, $me)) continue;
            $path = plx_rec_media($stored);
            if ($path !== null && is_file($path)) $handle = @fopen($path, 'rb');
            break;
        }
    plx_unlock($lock);
    if ($handle === false) {
        http_response_code(403);
        plx_text('');
        return;
    }
    header('Content-Type: ' . (substr($file, -4) === '.ogg' ? 'audio/ogg' : 'video/webm'));
    header('X-Content-Type-Options: nosniff');
    header('Cache-Control: private, no-store');
    header('Content-Disposition: inline; filename="' . $file . '"');
    header('Content-Length: ' . fstat($handle)['size']);
    fpassthru($handle);
    fclose($handle);
}

// Under the wall's lock (plx_wall_forget): the entries of users the teacher removed go from the
// one shared file, with their recordings and the teacher's answers to them.
function plx_wall_forget_own(array $logins)
{
    $doc = plx_rec_load();
    if ($doc === null) return !is_file(plx_rec_path());
    $gone = array_fill_keys($logins, true);
    $media = [];
    foreach (plx_rec_entries($doc) as $entry)
        if (isset($gone[plx_child_text($entry, 'usr')])) {
            $media[] = plx_child_text($entry, 'name');
            $media[] = plx_child_text($entry, 'tea_name');
            $doc->documentElement->removeChild($entry);
        }
    if ($media === []) return true;
    if (!plx_save_xml($doc, plx_rec_path())) return false;
    foreach ($media as $stored) plx_rec_delete_media($stored);
    return true;
}

// Under the wall's lock, a step of plx_wall_move's $move: the entries of users whose login the
// teacher corrected name their new login, so that their recordings and the teacher's answers to
// them are theirs under it; the recordings keep their names, which nobody reads an owner from.
function plx_wall_move_own(array &$move)
{
    $map = $move['map'];
    return plx_move_rewrite($move, 'recordings', plx_rec_path(), function ($text) use ($map) {
        if ($text === null) return null;
        $doc = plx_rec_load();
        if ($doc === null || plx_damaged_xml(plx_rec_path())) return false;
        $changed = false;
        foreach (plx_rec_entries($doc) as $entry)
            foreach ($entry->childNodes as $child)
                if ($child instanceof DOMElement && $child->tagName === 'usr' && isset($map[$child->textContent])) {
                    $child->textContent = $map[$child->textContent];
                    $changed = true;
                }
        return $changed ? $doc->saveXML() : $text;
    });
}

function plx_rec_delete_media($stored)
{
    $path = plx_rec_media($stored);
    if ($path !== null && is_file($path)) @unlink($path);
}

plx_rec_settle();
?>
