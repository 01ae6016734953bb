<?php
// {{CREDIT}}
// What a photo of the photo wall may hold, checked when it is stored and again when the wall is
// read: a title and a description of bounded length, a picture that is a PNG, JPEG or GIF data
// address below a size cap, and a comment whose HTML passes the allow-list.
// Only ever included: opened by its address it answers nothing.
if (isset($_SERVER['SCRIPT_FILENAME']) && realpath((string) $_SERVER['SCRIPT_FILENAME']) === __FILE__) {
    http_response_code(404);
    exit;
}
require_once __DIR__ . '/plexonGuard.php';

// Characters of a title (the dialog's field takes as many) and of a description.
define('PLX_TITLE_CHARS', 30);
define('PLX_DESCRIPTION_CHARS', {{DESCRIPTION_CHARS}});
// Bytes of a picture's data address and of a comment's HTML.
define('PLX_PICTURE_BYTES', {{PICTURE_BYTES}});
define('PLX_HTML_BYTES', {{HTML_BYTES}});

$plx_photo_rules = [
    'tags' => [
        'p' => ['style' => 'style'], 'br' => [], 'span' => ['style' => 'style'],
        'div' => ['style' => 'style'], 'b' => [], 'strong' => [], 'i' => [], 'em' => [], 'u' => [],
        's' => [], 'strike' => [], 'sup' => [], 'sub' => [], 'font' => ['color' => 'text', 'face' => 'text'],
        'ul' => ['style' => 'style'], 'ol' => ['style' => 'style'], 'li' => ['style' => 'style'],
        'table' => ['style' => 'style', 'border' => 'number', 'cellpadding' => 'number',
                    'cellspacing' => 'number'],
        'thead' => [], 'tbody' => [], 'tr' => [], 'caption' => [],
        'td' => ['style' => 'style', 'colspan' => 'number', 'rowspan' => 'number'],
        'th' => ['style' => 'style', 'colspan' => 'number', 'rowspan' => 'number', 'scope' => 'text'],
        'hr' => [], 'h1' => ['style' => 'style'], 'h2' => ['style' => 'style'], 'h3' => ['style' => 'style'],
        'h4' => ['style' => 'style'], 'h5' => ['style' => 'style'], 'h6' => ['style' => 'style'],
        'blockquote' => ['style' => 'style'], 'pre' => ['style' => 'style'], 'code' => [],
        'a' => ['href' => 'url', 'target' => 'target', 'title' => 'text', 'name' => 'text'],
        'img' => ['src' => 'picture', 'alt' => 'text', 'title' => 'text', 'style' => 'style',
                  'width' => 'number', 'height' => 'number'],
    ],
    'drop' => ['script', 'style', 'iframe', 'object', 'embed', 'applet', 'form', 'input', 'button',
               'select', 'textarea', 'template', 'noscript', 'title', 'head', 'meta', 'link', 'base',
               'svg', 'math', 'frame', 'frameset'],
    'styles' => ['color', 'background-color', 'font-family', 'font-size', 'font-weight', 'font-style',
                 'text-align', 'text-decoration', 'width', 'height', 'float', 'line-height',
                 'margin-left', 'margin-right', 'border', 'border-collapse', 'padding', 'direction'],
    'schemes' => ['http', 'https', 'mailto', 'data-image'],
    'relative' => false,
    'frames' => [],
    'classes' => [],
];

// The picture as it may be stored: a PNG, JPEG or GIF data address whose content is a picture of
// that type, not larger than the caps; null for anything else.
function plx_photo_picture($sent)
{
    if (!is_string($sent) || strlen($sent) > PLX_PICTURE_BYTES) return null;
    if (preg_match('#^data:image/(png|jpeg|gif);base64,([A-Za-z0-9+/]+={0,2})$#', $sent, $m) !== 1) return null;
    $bytes = base64_decode($m[2], true);
    if ($bytes === false) return null;
    $info = @getimagesizefromstring($bytes);
    $types = ['png' => IMAGETYPE_PNG, 'jpeg' => IMAGETYPE_JPEG, 'gif' => IMAGETYPE_GIF];
    if (!is_array($info) || $info[2] !== $types[$m[1]]) return null;
    if ($info[0] < 1 || $info[1] < 1 || $info[0] * $info[1] > PLX_MAX_PIXELS) return null;
    return $sent;
}

// The comment through the allow-list; null when it is too long to store.
function plx_photo_html($html)
{
    global $plx_photo_rules;
    if (!is_string($html)) return '';
    if (strlen($html) > PLX_HTML_BYTES) return null;
    $clean = plx_filter_html(plx_clean_text($html, true), $plx_photo_rules);
    return strlen($clean) > PLX_HTML_BYTES ? null : $clean;
}

// A photo as the pages get it: the comment through the allow-list again and a picture that is no
// picture address left out, whatever the files hold.
function plx_photo_clean($job)
{
    global $plx_photo_rules;
    $job['htm'] = plx_filter_html($job['htm'] ?? '', $plx_photo_rules);
    if (preg_match('#^data:image/(png|jpeg|gif);base64,#', $job['ima'] ?? '') !== 1) $job['ima'] = '';
    return $job;
}

// The wall as the pages get it, written photo by photo.
function plx_photo_print_jobs($fields)
{
    plx_wall_print_jobs($fields, function ($job) { return plx_photo_clean($job); });
}
?>
