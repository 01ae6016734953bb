<?php
// The shapes of the scripts the program publishes, for the class desktop's library
// (plexonScriptCheck.php reads them): from the runs script_shapes wrote, every PHP file's
// tokens, exact where all runs agree and a pattern of the writer's values where they differ,
// a table the writer wrote row by row folded into one repeated row, runs of exact tokens as
// their hash. The same shape is kept once, the shapes sorted, so that the file is the same for
// the same writers.
//
// php shapes.php <plexonScriptCheck.php> <runs folder> <out file>

if ($argc !== 4) {
    fwrite(STDERR, "usage: php shapes.php <plexonScriptCheck.php> <runs folder> <out file>\n");
    exit(2);
}
require $argv[1];

function fail($message)
{
    fwrite(STDERR, "shapes.php: $message\n");
    exit(1);
}

// The PHP files below $folder by their path with the runs' values taken out (names of sites
// and pages are the teacher's, data folders get a random part).
function scripts($folder)
{
    $found = [];
    $it = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($folder, FilesystemIterator::SKIP_DOTS));
    foreach ($it as $file) {
        if (!$file->isFile() || strtolower($file->getExtension()) !== 'php') continue;
        $relative = substr($file->getPathname(), strlen($folder) + 1);
        $key = preg_replace(['/(?:xa|zb)([0-9]+)\/?(?:y|w)/', '/[0-9a-f]{16,}/i'], ['@$1', '#'], $relative);
        if (isset($found[$key])) fail("two scripts at $key");
        $found[$key] = $file->getPathname();
    }
    ksort($found);
    return $found;
}

// What the writers let through in a value: in a double-quoted string anything but a break and
// a bare backslash, quote or dollar; in a single-quoted one anything but a break and a bare
// backslash or quote. A name (of a site, a page, a folder) is no path: no slash, no backslash,
// no "..".
function value_pattern($kind, $quote, $name)
{
    if ($kind === 'n') return '[0-9][0-9.]*';
    $q = $quote === "'" ? "\\'" : ($quote === '"' ? '"$' : '${}');
    if ($name) return '(?:(?!\.\.)[^\/\\\\' . $q . '\r\n\0])*';
    if ($quote === '"') return '(?:[^\\\\"$\r\n\0]|\\\\[\\\\"$])*';
    if ($quote === "'") return '(?:[^\\\\\'\r\n\0]|\\\\[\\\\\'])*';
    return '[^\\\\$\r\n\0{}]*';
}

// What all texts share at their start and at their end (never overlapping).
function common_ends($texts)
{
    $x = $texts[0];
    $max = min(array_map('strlen', $texts));
    $p = 0;
    while ($p < $max && count(array_unique(array_map(function ($y) use ($p) { return $y[$p]; }, $texts))) === 1) $p++;
    $s = 0;
    while ($s < $max - $p && count(array_unique(array_map(function ($y) use ($s) { return $y[strlen($y) - 1 - $s]; }, $texts))) === 1) $s++;
    return [substr($x, 0, $p), substr($x, strlen($x) - $s)];
}

// The pattern of a literal that differs between the runs: what all share before and after, the
// value between. Null when they are no literals of one kind.
function literal_pattern($tokens)
{
    $a = $tokens[0];
    if (strlen($a) < 2 || $a[0] !== "\0" || $a[1] === 'h') return null;
    $kind = $a[1];
    foreach ($tokens as $t) if (strlen($t) < 3 || $t[0] !== "\0" || $t[1] !== $kind) return null;
    if ($kind === 'n') return '/^\0n' . value_pattern('n', '', false) . '$/';
    $texts = array_map(function ($t) { return substr($t, 2); }, $tokens);
    $x = $texts[0];
    $quote = $kind === 's' ? $x[0] : '';
    foreach ($texts as $y) if ($kind === 's' && ($y[0] !== $quote || substr($y, -1) !== $quote || strlen($y) < 2)) return null;
    [$before, $after] = common_ends($texts);
    if ($kind === 's' && ($before === '' || $after === '')) return null;
    $name = names_a_file($tokens);
    $value = value_pattern($kind, $quote, $name);
    $pattern = '/^\0' . $kind . preg_quote($before, '/') . $value . preg_quote($after, '/') . '$/';
    if (!$name) return $pattern;
    // Names joined by what the writer puts between them ("site/site_lib.php", a data folder's
    // "name_<random>/"): each name a value, the rest as written where every run writes it alike,
    // else a value between what the runs share.
    $split = [];
    foreach ($texts as $y) {
        $middle = substr($y, strlen($before), strlen($y) - strlen($before) - strlen($after));
        $split[] = preg_split('/((?:xa|zb)[0-9]+\/?(?:y|w))/', $middle, -1, PREG_SPLIT_DELIM_CAPTURE);
    }
    $joined = '';
    foreach ($split[0] as $i => $part) {
        $column = array_column($split, $i);
        if (count($column) !== count($split)) return $pattern;
        if ($i % 2) {
            $joined .= $value;
            continue;
        }
        if (count(array_unique($column)) === 1) {
            $joined .= preg_quote($part, '/');
            continue;
        }
        [$head, $tail] = common_ends($column);
        $joined .= preg_quote($head, '/') . $value . preg_quote($tail, '/');
    }
    $names = '/^\0' . $kind . preg_quote($before, '/') . $joined . preg_quote($after, '/') . '$/';
    foreach ($tokens as $t) if (preg_match($names, $t) !== 1) return $pattern;
    return $names;
}

// Whether a literal holds a teacher's name (a text run 1 gave with a "/" that the writer took
// out, or one it gave as a name): such a value is no path. Other values (a teacher's text, a
// password's hash, a random key, a text of the program's language) are only held as they are.
// The names are found as script_shapes writes them, in lower case and in every run that writes
// a value there: a random value (a password's hash) holds what looks like one now and then, in
// one run, and taking it for a name would refuse the "/" the other runs' hashes hold.
function names_a_file($column)
{
    if (preg_match('/zb[0-9]+\/w/', implode("\n", $column)) === 1) return false;
    $named = false;
    foreach ($column as $t) {
        if (trim(substr($t, 2), "'\"") === '') continue;
        if (preg_match('/(xa|zb)[0-9]+(y|w)/', $t) !== 1) return false;
        $named = true;
    }
    return $named;
}

// Any value of a literal's kind, quoted as token is.
function generic_pattern($token, $name)
{
    $kind = $token[1];
    if ($kind === 'n') return '/^\0n' . value_pattern('n', '', false) . '$/';
    if ($kind === 's') {
        $q = substr($token, 2, 1);
        return '/^\0s' . preg_quote($q, '/') . value_pattern('s', $q, $name) . preg_quote($q, '/') . '$/';
    }
    return '/^\0e' . value_pattern('e', '', $name) . '$/';
}

// Whether token i is a number a users list closes on (the publication that wrote it, how many
// users it holds): it follows the teacher's list, which every run writes with the same number of
// users, so that the runs agree on it where a teacher's list does not.
function closes_a_list($tokens, $i)
{
    return $i >= 2 && strncmp($tokens[$i], "\0n", 2) === 0 && $tokens[$i - 1] === '=' &&
        in_array($tokens[$i - 2], ['$slogin_serial', '$slogin_count'], true);
}

// One script's items from its runs: ['x', token] or ['v', pattern, a token of its kind, whether
// it holds a teacher's value]; a text saying why there are none.
function items_of($runs, $where)
{
    foreach ($runs as $r => $tokens) {
        if ($tokens === null) return "$where cannot be read as the program's script";
        if (count($tokens) !== count($runs[0])) return "$where: run $r's script differs in more than values";
    }
    $items = [];
    foreach ($runs[0] as $i => $t) {
        $column = array_column($runs, $i);
        if (closes_a_list($runs[0], $i)) {
            $items[] = ['v', generic_pattern($t, false), $t, false];
            continue;
        }
        if (count(array_unique($column)) === 1) {
            $items[] = ['x', $t];
            continue;
        }
        $pattern = literal_pattern($column);
        if ($pattern === null) return "$where: the runs differ in token " . ($i + 1) . ': ' . json_encode(array_values(array_unique($column)));
        $items[] = ['v', $pattern, $t, names_a_file($column)];
    }
    return $items;
}

// The items of a script's runs. The run with empty texts (2) may write another script (a part
// left out for want of a text, a users list without its administrator): it is then left out,
// and that script is not taken with empty texts.
function items(&$runs, $where)
{
    $items = items_of($runs, $where);
    if (is_array($items)) return $items;
    $without = $runs;
    unset($without[2]);
    $without = array_values($without);
    $second = items_of($without, $where);
    if (!is_array($second)) fail($second);
    $runs = $without;
    return $second;
}

function is_literal($token)
{
    return strlen($token) >= 2 && $token[0] === "\0" && $token[1] !== 'h';
}

// Two rows of a table as one: the same tokens, or literals of one kind where one is a value or
// both are numbers (a row's number). Null when they are not rows of one table.
function unify($x, $y)
{
    $row = [];
    $values = false;
    foreach ($x as $i => $a) {
        $b = $y[$i];
        if ($a[0] === 'x' && $b[0] === 'x' && $a[1] === $b[1]) {
            $row[] = $a;
            continue;
        }
        $ta = $a[0] === 'x' ? $a[1] : $a[2];
        $tb = $b[0] === 'x' ? $b[1] : $b[2];
        if (!is_literal($ta) || !is_literal($tb) || $ta[1] !== $tb[1]) return null;
        if ($a[0] === 'x' && $b[0] === 'x' && $ta[1] !== 'n') return null;
        $values = $values || $a[0] === 'v' || $b[0] === 'v';
        if ($a[0] === 'v' && $b[0] === 'v' && $a[1] === $b[1]) {
            $row[] = $a;
            continue;
        }
        $teacher = ($a[0] === 'v' && $a[3]) || ($b[0] === 'v' && $b[3]);
        $row[] = ['v', generic_pattern($ta, $teacher), $ta, $teacher];
    }
    return $values ? $row : null;
}

// The start of a table's row that follows its repeated rows: the same tokens, or literals of one
// kind where the row holds a value or both are numbers; an exact text that differs is no part of
// the row. Null when it is not.
function partial_row($row, $items)
{
    $keys = function ($item) {
        $t = $item[0] === 'x' ? $item[1] : $item[2];
        return is_literal($t) ? substr($t, 0, 2) : $t;
    };
    foreach ($row as $i => $a) {
        $b = $items[$i];
        if ($keys($a) !== $keys($b)) return null;
        if ($a[0] === 'x' && !($b[0] === 'x' && $a[1] === $b[1]) && !(is_literal($a[1]) && $a[1][1] === 'n')) return null;
    }
    return unify($row, $items);
}

// Tables written row by row (a users list, a form's fields): two or more rows of statements or
// list entries in a row that differ only in the teacher's values and their numbers become one
// row repeated.
function fold($items)
{
    $starts = [';', '{', '}', '[', ',', '(', '<?php'];
    // What two rows must share token by token: the token, or a literal's kind.
    $keys = array_map(function ($item) {
        $t = $item[0] === 'x' ? $item[1] : $item[2];
        return is_literal($t) ? substr($t, 0, 2) : $t;
    }, $items);
    $out = [];
    $n = count($items);
    $i = 0;
    while ($i < $n) {
        $folded = false;
        if ($i === 0 || ($items[$i - 1][0] === 'x' && in_array($items[$i - 1][1], $starts, true))) {
            for ($len = 2; $len <= 600 && $i + 2 * $len <= $n && !$folded; $len++) {
                if ($keys[$i + $len - 1] !== ';' && $keys[$i + $len - 1] !== ',') continue;
                $same = true;
                for ($k = 0; $k < $len && $same; $k++) $same = $keys[$i + $k] === $keys[$i + $len + $k];
                if (!$same) continue;
                $row = unify(array_slice($items, $i, $len), array_slice($items, $i + $len, $len));
                if ($row === null) continue;
                $count = 2;
                while ($i + ($count + 1) * $len <= $n) {
                    $next = unify($row, array_slice($items, $i + $count * $len, $len));
                    if ($next === null) break;
                    $row = $next;
                    $count++;
                }
                $out[] = ['r', $row];
                $i += $count * $len;
                $folded = true;
                // A table whose row begins with a statement it also ends on (each user's lines
                // with the identity last, folded from the first identity on) leaves that
                // statement of its last row behind: it takes the row's pattern, so that the table
                // may hold any number of rows.
                for ($k = 2; $k < $len && $i + $k <= $n; $k++) {
                    if ($keys[$i + $k - 1] !== ';') continue;
                    $tail = partial_row(array_slice($row, 0, $k), array_slice($items, $i, $k));
                    if ($tail !== null) {
                        array_push($out, ...$tail);
                        $i += $k;
                    }
                    break;
                }
            }
        }
        if (!$folded) $out[] = $items[$i++];
    }
    return $out;
}

// The shape plexonScriptCheck.php matches: runs of exact tokens as hashes.
function shape($items)
{
    $shape = [];
    $run = [];
    $flush = function () use (&$shape, &$run) {
        if ($run) $shape[] = ['=', count($run), plx_script_run($run, 0, count($run))];
        $run = [];
    };
    foreach ($items as $item) {
        if ($item[0] === 'x') {
            $run[] = $item[1];
            continue;
        }
        $flush();
        $shape[] = $item[0] === 'v' ? ['~', $item[1]] : ['*', shape($item[1])];
    }
    $flush();
    return $shape;
}

$folder = rtrim($argv[2], '/');
$runs = [];
for ($r = 0; is_dir("$folder/$r"); $r++) $runs[] = scripts("$folder/$r");
if (count($runs) < 2 || !$runs[0]) fail('no scripts were published');
foreach ($runs as $r => $scripts)
    if (array_keys($scripts) !== array_keys($runs[0]))
        fail("run $r published other scripts: " . json_encode(array_values(array_merge(array_diff(array_keys($scripts), array_keys($runs[0])), array_diff(array_keys($runs[0]), array_keys($scripts))))));
$shapes = [];
$done = [];
foreach (array_keys($runs[0]) as $key) {
    $texts = array_map(function ($scripts) use ($key) { return file_get_contents($scripts[$key]); }, $runs);
    // The same script in other sites (a folder's guard, a copied library) is read once.
    $same = hash('sha256', serialize($texts));
    if (isset($done[$same])) continue;
    $done[$same] = true;
    $tokens = array_map('plx_script_tokens', $texts);
    $shape = shape(fold(items($tokens, $key)));
    // (items leaves out a run it could not use; the rest must be taken back.)
    // The shape must take back every script it was made from.
    foreach ($tokens as $r => $made) {
        $at = 0;
        if (!plx_script_match($shape, $made, $at) || $at !== count($made)) fail("$key: its shape does not take run $r's script back");
    }
    $shapes[json_encode($shape)] = $shape;
}
ksort($shapes, SORT_STRING);
$text = "<?php\n// The shapes of the scripts the program publishes (made when it was built).\nreturn " . var_export(array_values($shapes), true) . ";\n";
if (file_put_contents($argv[3], $text) === false) fail("cannot write {$argv[3]}");
fwrite(STDOUT, count($runs[0]) . ' scripts, ' . count($shapes) . " shapes\n");
