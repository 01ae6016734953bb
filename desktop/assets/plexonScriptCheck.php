<?php
// {{CREDIT}}
// Whether a PHP file is one of the server pages the program publishes: its tokens, as the
// engine reads them, must follow one of the shapes the program's writers give their scripts
// (plexonScripts.php, made when the program was built). The teacher's values may differ where
// the writers put them, inside the kind of literal they put them in and only with what the
// writers let through; every other token must be the same.

// A script's tokens without blanks and comments, literals marked by their kind and each
// stretch of HTML outside the PHP tags one token, since it is only sent. Null for a script
// that cannot be read so, or whose HTML holds "<?", code where short tags are on.
function plx_script_tokens($code)
{
    if (!is_string($code) || !function_exists('token_get_all')) return null;
    $tokens = [];
    foreach (token_get_all($code) as $t) {
        if (is_string($t)) {
            $tokens[] = $t;
            continue;
        }
        $text = $t[1];
        switch ($t[0]) {
        case T_WHITESPACE:
        case T_COMMENT:
        case T_DOC_COMMENT:
            break;
        case T_INLINE_HTML:
            if (strpos($text, '<?') !== false) return null;
            $tokens[] = "\0h";
            break;
        case T_OPEN_TAG:
        case T_CLOSE_TAG:
            $tokens[] = trim($text);
            break;
        case T_CONSTANT_ENCAPSED_STRING:
            $tokens[] = "\0s" . $text;
            break;
        case T_ENCAPSED_AND_WHITESPACE:
            $tokens[] = "\0e" . $text;
            break;
        case T_LNUMBER:
        case T_DNUMBER:
            $tokens[] = "\0n" . $text;
            break;
        default:
            $tokens[] = $text;
        }
    }
    return $tokens;
}

// The hash of a run of tokens, each with its length so that no two runs share one.
function plx_script_run($tokens, $from, $count)
{
    $h = hash_init('sha256');
    for ($i = $from; $i < $from + $count; $i++) hash_update($h, strlen($tokens[$i]) . ':' . $tokens[$i]);
    return hash_final($h);
}

// Matches a shape's items from $at on; $at moves past what they matched. An item is a run of
// exact tokens ['=', count, hash], a literal ['~', pattern] or a repeated list ['*', items]
// (a table the writer writes row by row), taken as often as it matches.
function plx_script_match($items, $tokens, &$at)
{
    foreach ($items as $item) {
        if ($item[0] === '=') {
            if ($at + $item[1] > count($tokens) || plx_script_run($tokens, $at, $item[1]) !== $item[2]) return false;
            $at += $item[1];
        } elseif ($item[0] === '~') {
            if ($at >= count($tokens) || preg_match($item[1], $tokens[$at]) !== 1) return false;
            $at++;
        } else {
            while (true) {
                $from = $at;
                if (!plx_script_match($item[1], $tokens, $at) || $at === $from) {
                    $at = $from;
                    break;
                }
            }
        }
    }
    return true;
}

// Whether $code is a script the program publishes.
function plx_script_published($code)
{
    static $shapes = null;
    if ($shapes === null) {
        $shapes = @include __DIR__ . '/plexonScripts.php';
        if (!is_array($shapes)) $shapes = [];
    }
    $tokens = plx_script_tokens($code);
    if ($tokens === null || !$tokens) return false;
    foreach ($shapes as $shape) {
        $at = 0;
        if (plx_script_match($shape, $tokens, $at) && $at === count($tokens)) return true;
    }
    return false;
}
