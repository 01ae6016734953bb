<?php
// The gate of the published PHP's writers. Only the sites' storage files (the list) may write at
// all: a file, a folder, a row, a record, an archive or a log, and only in their routines (a
// storage file's own code, a dispatcher beside them, is any file's). This reads every PHP file below a
// folder with PHP's own tokenizer, lists every call, and prints, as JSON:
//   writes     each writing call outside the storage files' routines
//   indirect   each call whose callee is not written out (a variable function, call_user_func,
//              a writer's name passed as a callback, eval...) outside the storage files' routines: the
//              reader cannot say what it calls, so it may write
//   deletions  each statement that deletes from the users table, or from a table whose name is
//              not written out, outside the one routine that removes an account
//   stale      lines of the list that name no file, or a file that writes nothing
//   unbounded  lines of the list whose kinds of bound are none a user may rely on
//
// php published_writers.php <list> <source tree> [<published pages>]
//
// A place is a file (its path below the folder), the function the call stands in ("-" for the
// file's own code; a closure counts as the function it stands in), the call and its line.

// Functions that write, move or remove a file or folder (or run a program that can) wherever
// they stand.
const WRITERS = ['file_put_contents', 'move_uploaded_file', 'copy', 'rename', 'unlink', 'rmdir', 'mkdir',
                 'tempnam', 'tmpfile', 'touch', 'symlink', 'link', 'chmod', 'chown', 'chgrp', 'lchown',
                 'lchgrp', 'fwrite', 'fputs', 'fputcsv', 'ftruncate', 'gzwrite', 'gzputs', 'bzwrite',
                 'dio_write', 'image2wbmp', 'iptcembed', 'exec', 'shell_exec', 'system', 'passthru',
                 'popen', 'proc_open', 'pcntl_exec', 'mail', 'mb_send_mail', 'dba_open', 'dba_popen',
                 'sqlite_open', 'session_save_path', 'highlight_file', 'xmlwriter_open_uri', 'fflush'];
// Functions that run SQL given as their last argument: they write unless it is written out and
// only reads.
const SQL_FUNCTIONS = ['mysqli_query', 'mysqli_multi_query', 'mysqli_real_query', 'mysqli_prepare', 'pg_query',
                       'pg_prepare', 'pg_send_query', 'sqlite_exec', 'sqlite_query'];
// Opened with a mode: they write unless the mode is written out and only reads.
const OPENERS = ['fopen', 'gzopen', 'bzopen', 'xzopen'];
// Pictures written to a file when a file is named (else they are sent to the browser).
const PICTURES = ['imagepng', 'imagejpeg', 'imagegif', 'imagewebp', 'imagebmp', 'imagewbmp', 'imageavif',
                  'imagexbm', 'imagegd', 'imagegd2'];
// Methods that write wherever they stand: a document saved to a file, an archive changed or
// unpacked, a picture or file object written.
const WRITING_METHODS = ['save', 'savehtmlfile', 'extractto', 'addfile', 'addfromstring', 'addemptydir',
                         'addglob', 'addpattern', 'deleteindex', 'deletename', 'renameindex', 'renamename',
                         'replacefile', 'setarchivecomment', 'setcommentindex', 'setcommentname',
                         'writeimage', 'writeimages', 'fwrite', 'fputcsv', 'ftruncate', 'openfile',
                         'buildfromdirectory', 'buildfromiterator', 'compressfiles', 'decompressfiles',
                         'addfile', 'setstub', 'move_uploaded_file', 'openuri', 'fflush'];
// A document written to a file when a file is named (else it is returned as text).
const SAVES_WHEN_NAMED = ['asxml'];
// Methods that run SQL: they write unless their statement is written out and only reads.
const STATEMENTS = ['exec', 'query', 'prepare', 'querysingle', 'multi_query', 'real_query'];
// Classes whose objects write or open a store.
const WRITING_CLASSES = ['splfileobject', 'spltempfileobject', 'phar', 'phardata', 'sqlite3', 'pdo', 'mysqli'];
// Calls of whatever they are given: the callee is not written out.
const INDIRECT = ['call_user_func', 'call_user_func_array', 'forward_static_call', 'forward_static_call_array',
                  'create_function', 'eval', 'assert', 'extract', 'ini_alter', 'putenv', 'dl', 'fromcallable',
                  'reflectionfunction', 'reflectionmethod', 'reflectionclass', 'invoke', 'invokeargs',
                  'newinstance', 'newinstanceargs'];
// Settings that may be changed: none of them names a file, a folder or a program.
const HARMLESS_SETTINGS = ['memory_limit', 'max_execution_time', 'display_errors', 'default_charset',
                           'precision', 'serialize_precision', 'date.timezone', 'pcre.backtrack_limit'];

// Functions that call a callback they are given, and which argument it is (-1: the last).
const CALLBACKS = ['array_map' => [0], 'array_filter' => [1], 'array_walk' => [1], 'array_walk_recursive' => [1],
                   'array_reduce' => [1], 'usort' => [1], 'uasort' => [1], 'uksort' => [1],
                   'preg_replace_callback' => [1], 'array_udiff' => [-1], 'array_uintersect' => [-1],
                   'array_diff_ukey' => [-1], 'array_intersect_ukey' => [-1], 'array_udiff_assoc' => [-1],
                   'array_diff_uassoc' => [-1], 'xml_set_element_handler' => [1, 2],
                   'xml_set_character_data_handler' => [1], 'session_set_save_handler' => [0, 1, 2, 3, 4, 5],
                   'ob_start' => [0], 'register_shutdown_function' => [0], 'register_tick_function' => [0],
                   'set_error_handler' => [0], 'set_exception_handler' => [0], 'spl_autoload_register' => [0],
                   'header_register_callback' => [0], 'iterator_apply' => [1], 'array_walk' => [1]];

// The one routine that removes an account, rows and files together.
const ACCOUNT_REMOVER = ['desktop/assets/plexonDesktop.php', 'desk_forget_rows'];
const SKIPPED = [T_WHITESPACE, T_COMMENT, T_DOC_COMMENT];

function token_text($t) { return is_array($t) ? $t[1] : $t; }

function significant(array $tokens, $from, $step)
{
    for ($i = $from; $i >= 0 && $i < count($tokens); $i += $step)
        if (!is_array($tokens[$i]) || !in_array($tokens[$i][0], SKIPPED, true)) return $i;
    return -1;
}

// The tokens of the arguments of the call whose "(" is at $open, split at the commas of the
// call's own level.
function call_arguments(array $tokens, $open)
{
    $arguments = [[]];
    $depth = 0;
    for ($i = $open; $i < count($tokens); ++$i) {
        $t = $tokens[$i];
        $text = token_text($t);
        if (in_array($text, ['(', '[', '{'], true) || (is_array($t) && in_array($t[0], [T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES], true))) {
            if ($depth++ === 0) continue;
        } elseif (in_array($text, [')', ']', '}'], true)) {
            if (--$depth === 0) break;
        } elseif ($text === ',' && $depth === 1) {
            $arguments[] = [];
            continue;
        }
        if (!is_array($t) || !in_array($t[0], SKIPPED, true)) $arguments[count($arguments) - 1][] = $t;
    }
    return $arguments === [[]] ? [] : $arguments;
}

// The text an argument stands for: its strings' contents joined, each piece not written out
// (a variable, a constant, a call) as "\x01".
function argument_text(array $argument)
{
    $text = '';
    $quoted = false;
    foreach ($argument as $t) {
        if ($t === '"' || (is_array($t) && in_array($t[0], [T_START_HEREDOC, T_END_HEREDOC], true))) {
            $quoted = !$quoted;
            continue;
        }
        if (is_array($t) && $t[0] === T_CONSTANT_ENCAPSED_STRING) {
            $text .= stripcslashes(substr($t[1], 1, -1));
        } elseif (is_array($t) && $t[0] === T_ENCAPSED_AND_WHITESPACE) {
            $text .= $t[1];
        } elseif ($t === '.' && !$quoted) {
            continue;
        } elseif (!in_array($t, ['{', '}', '[', ']'], true) || !$quoted) {
            if (substr($text, -1) !== "\x01") $text .= "\x01";
        }
    }
    return $text;
}

// Whether an opener's mode may write: a mode not written out counts as one that may.
function opens_to_write(array $arguments)
{
    if (count($arguments) < 2) return false;
    $mode = argument_text($arguments[1]);
    return strpos($mode, "\x01") !== false || strpbrk($mode, 'waxc+') !== false;
}

// Whether a statement may write: one not written out, or one that is not a plain query, may.
function statement_writes(array $arguments)
{
    if ($arguments === []) return false;
    $sql = trim(argument_text($arguments[0]));
    if ($sql === '' || $sql[0] === "\x01") return true;
    return preg_match('/^\s*(SELECT|WITH)\b/i', $sql) !== 1
        || preg_match('/\b(INSERT|UPDATE|DELETE|REPLACE|UPSERT|CREATE|DROP|ALTER|ATTACH|DETACH|VACUUM|REINDEX|PRAGMA|TRUNCATE|MERGE|GRANT|LOAD|INTO\s+OUTFILE)\b|;/i', $sql) === 1;
}

// The statements of a file that delete from the users table or from a table whose name is not
// written out: [function, line].
function deletions(array $tokens, array $functionAt)
{
    $found = [];
    $start = 0;
    for ($i = 0; $i <= count($tokens); ++$i) {
        $end = $i === count($tokens) || in_array($tokens[$i], [';', '{', '}'], true)
            || (is_array($tokens[$i]) && in_array($tokens[$i][0], [T_OPEN_TAG, T_CLOSE_TAG], true));
        if (!$end) continue;
        $text = argument_text(array_values(array_filter(array_slice($tokens, $start, $i - $start),
            function ($t) { return !is_array($t) || !in_array($t[0], SKIPPED, true); })));
        $table = '(?:\x01|(?:(?:["`\[]?\w+["`\]]?|\x01)\s*\.\s*)?["`\[]?users["`\]]?(?![\w.]))';
        if (preg_match('/\b(DELETE\s+FROM|DROP\s+TABLE(?:\s+IF\s+EXISTS)?|TRUNCATE(?:\s+TABLE)?|ALTER\s+TABLE)\s+' . $table . '/i', $text))
            $found[] = [$functionAt[$start] ?? '-', line_of($tokens, $start)];
        $start = $i + 1;
    }
    return $found;
}

// Whether a string names a function or method that writes or calls what it is given.
function names_writer($t)
{
    $named = strtolower(ltrim(stripcslashes(substr($t[1], 1, -1)), '\\'));
    if (strpos($named, '::') !== false) $named = substr($named, strrpos($named, ':') + 1);
    return in_array($named, array_merge(WRITERS, OPENERS, PICTURES, INDIRECT, WRITING_METHODS, STATEMENTS,
                                        array_keys(CALLBACKS), ['error_log', 'ini_set']), true);
}

// The parameters each named function calls ($given(...)), by their place in its list.
function callback_parameters(array $tokens, array $functionAt)
{
    $parameters = $called = [];
    foreach ($tokens as $i => $t) {
        if (!is_array($t)) continue;
        if ($t[0] === T_FUNCTION) {
            $name = significant($tokens, $i + 1, 1);
            if ($name >= 0 && $tokens[$name] === '&') $name = significant($tokens, $name + 1, 1);
            if ($name < 0 || !is_array($tokens[$name]) || $tokens[$name][0] !== T_STRING) continue;
            $open = significant($tokens, $name + 1, 1);
            $list = [];
            $depth = 0;
            for ($j = $open; $j < count($tokens); ++$j) {
                $text = token_text($tokens[$j]);
                if (in_array($text, ['(', '['], true)) ++$depth;
                elseif (in_array($text, [')', ']'], true) && --$depth === 0) break;
                elseif ($depth === 1 && is_array($tokens[$j]) && $tokens[$j][0] === T_VARIABLE) $list[] = $tokens[$j][1];
            }
            $parameters[$tokens[$name][1]] = $list;
        } elseif ($t[0] === T_VARIABLE) {
            $next = significant($tokens, $i + 1, 1);
            $prior = significant($tokens, $i - 1, -1);
            $operator = $prior >= 0 && is_array($tokens[$prior]) && in_array($tokens[$prior][0], [T_OBJECT_OPERATOR, T_NULLSAFE_OBJECT_OPERATOR, T_DOUBLE_COLON, T_NEW], true);
            if ($next >= 0 && $tokens[$next] === '(' && !$operator) $called[$functionAt[$i]][$t[1]] = true;
        }
    }
    $positions = [];
    foreach ($parameters as $function => $list)
        $positions[strtolower($function)] = array_keys(array_filter($list, function ($v) use ($called, $function) { return isset($called[$function][$v]); }));
    return $positions;
}

// The named function each token stands in ("-": the file's own code; a closure counts as the
// function it stands in).
function functions_at(array $tokens)
{
    $functions = [];
    $at = [];
    $depth = 0;
    $pendingName = null;
    foreach ($tokens as $i => $t) {
        $text = token_text($t);
        $at[$i] = $functions ? end($functions)[0] : '-';
        if (is_array($t) && $t[0] === T_FUNCTION) {
            $next = significant($tokens, $i + 1, 1);
            if ($next >= 0 && $tokens[$next] === '&') $next = significant($tokens, $next + 1, 1);
            if ($next >= 0 && is_array($tokens[$next]) && $tokens[$next][0] === T_STRING && $pendingName === null)
                $pendingName = $tokens[$next][1];
            // The parameters belong to the function they declare.
            if ($pendingName !== null) $at[$i] = $pendingName;
        } elseif ($text === '{' || (is_array($t) && in_array($t[0], [T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES], true))) {
            ++$depth;
            if ($pendingName !== null) $functions[] = [$pendingName, $depth];
            $pendingName = null;
        } elseif ($text === '}') {
            if ($functions && end($functions)[1] === $depth) array_pop($functions);
            --$depth;
        } elseif ($text === ';') {
            // An abstract or interface function has no body.
            $pendingName = null;
        }
        if ($pendingName !== null) $at[$i] = $pendingName;
    }
    return $at;
}

// Whether the string at $i is a key, an index, a case, a list's element or one side of a
// comparison.
function in_list(array $tokens, $i)
{
    $next = significant($tokens, $i + 1, 1);
    $prior = significant($tokens, $i - 1, -1);
    $after = $next >= 0 ? $tokens[$next] : null;
    $before = $prior >= 0 ? $tokens[$prior] : null;
    $compares = [T_IS_EQUAL, T_IS_IDENTICAL, T_IS_NOT_EQUAL, T_IS_NOT_IDENTICAL, T_DOUBLE_ARROW, T_CASE];
    if ((is_array($after) && in_array($after[0], $compares, true)) || (is_array($before) && in_array($before[0], $compares, true)))
        return true;
    // The innermost bracket the string stands in.
    $depth = 0;
    for ($j = $i - 1; $j >= 0; --$j) {
        $text = token_text($tokens[$j]);
        if (in_array($text, [')', ']'], true)) ++$depth;
        elseif (in_array($text, ['(', '['], true) && $depth-- === 0) {
            if ($text === '[') return true;
            $head = significant($tokens, $j - 1, -1);
            return $head >= 0 && is_array($tokens[$head]) && $tokens[$head][0] === T_ARRAY;
        } elseif (in_array($text, [';', '{', '}'], true) && $depth === 0) {
            return false;
        }
    }
    return false;
}

// The variables of a file that hold only closures it makes: every assignment to them is a
// closure written out, or they are parameters that take a Closure (a string or an array is no
// Closure). A variable also set any other way (a parameter of another type, a foreach, a list,
// a reference) is not one.
function closure_variables(array $tokens, array $functionAt)
{
    $closure = $other = [];
    $inParameters = 0;
    $parameterDepth = 0;
    foreach ($tokens as $i => $t) {
        if (!is_array($t) || $t[0] !== T_VARIABLE) continue;
        $name = $functionAt[$i] . ' ' . $t[1];
        $next = significant($tokens, $i + 1, 1);
        $prior = significant($tokens, $i - 1, -1);
        $after = $next >= 0 ? $tokens[$next] : null;
        $before = $prior >= 0 ? $tokens[$prior] : null;
        $parameter = parameter_type($tokens, $i);
        if ($parameter !== null) {
            if (in_array(strtolower(ltrim($parameter, '?\\')), ['closure'], true)) $closure[$name] = true;
            else $other[$name] = true;
        } elseif ($after === '=') {
            $value = significant($tokens, $next + 1, 1);
            $v = $value >= 0 ? $tokens[$value] : null;
            if (is_array($v) && $v[0] === T_STATIC) $v = $tokens[significant($tokens, $value + 1, 1)];
            if (is_array($v) && in_array($v[0], [T_FUNCTION, T_FN], true)) $closure[$name] = true;
            else $other[$name] = true;
        } elseif (is_array($after) && in_array($after[0], [T_PLUS_EQUAL, T_MINUS_EQUAL, T_CONCAT_EQUAL, T_COALESCE_EQUAL,
                                                           T_MUL_EQUAL, T_DIV_EQUAL, T_MOD_EQUAL, T_POW_EQUAL, T_OR_EQUAL,
                                                           T_AND_EQUAL, T_XOR_EQUAL, T_SL_EQUAL, T_SR_EQUAL], true)) {
            $other[$name] = true;
        } elseif ($before === '&' || (is_array($before) && in_array($before[0], [T_AS, T_GLOBAL, T_STATIC, T_ELLIPSIS], true))
                  || (is_array($before) && $before[0] === T_DOUBLE_ARROW && foreach_value($tokens, $prior))) {
            $other[$name] = true;
        } elseif (in_list_target($tokens, $i)) {
            $other[$name] = true;
        }
    }
    return array_keys(array_diff_key($closure, $other));
}

// Whether the "=>" at $i is a foreach's, between its key and its value.
function foreach_value(array $tokens, $i)
{
    $key = significant($tokens, $i - 1, -1);
    $as = $key >= 0 ? significant($tokens, $key - 1, -1) : -1;
    return $as >= 0 && is_array($tokens[$as]) && $tokens[$as][0] === T_AS;
}

// The type a parameter at $i is declared with ('' for none); null when $i is no parameter.
function parameter_type(array $tokens, $i)
{
    $depth = 0;
    for ($j = $i - 1; $j >= 0; --$j) {
        $text = token_text($tokens[$j]);
        if ($text === ')') ++$depth;
        elseif ($text === '(') {
            if ($depth-- > 0) continue;
            $head = significant($tokens, $j - 1, -1);
            if ($head >= 0 && is_array($tokens[$head]) && $tokens[$head][0] === T_STRING) $head = significant($tokens, $head - 1, -1);
            if ($head >= 0 && $tokens[$head] === '&') $head = significant($tokens, $head - 1, -1);
            if ($head < 0 || !is_array($tokens[$head]) || !in_array($tokens[$head][0], [T_FUNCTION, T_FN], true)) return null;
            $type = significant($tokens, $i - 1, -1);
            $t = $tokens[$type];
            return is_array($t) && in_array($t[0], [T_STRING, T_NAME_FULLY_QUALIFIED, T_NAME_QUALIFIED, T_CALLABLE, T_ARRAY], true)
                ? (($tokens[significant($tokens, $type - 1, -1)] === '?' ? '?' : '') . $t[1]) : '';
        } elseif (in_array($text, [';', '{', '}', '='], true) && $depth === 0) {
            return null;
        }
    }
    return null;
}

// Whether the variable at $i stands in a list that is assigned to ([$a, $b] = ..., list(...) = ...).
function in_list_target(array $tokens, $i)
{
    $depth = 0;
    for ($j = $i + 1; $j < count($tokens); ++$j) {
        $text = token_text($tokens[$j]);
        if (in_array($text, ['(', '['], true)) ++$depth;
        elseif (in_array($text, [')', ']'], true)) {
            if ($depth-- > 0) continue;
            $next = significant($tokens, $j + 1, 1);
            if ($next >= 0 && $tokens[$next] === '=') return true;
            $depth = 0;
        } elseif (in_array($text, [';', '{', '}'], true)) {
            return false;
        }
    }
    return false;
}

function line_of(array $tokens, $i)
{
    for (; $i < count($tokens); ++$i) if (is_array($tokens[$i])) return $tokens[$i][2];
    return 0;
}

// The writing calls, the indirect calls and the deletions of one file's source.
function places($source, array $storageCallbacks = [])
{
    // A fragment a generator writes into another script has no opening tag of its own. A
    // placeholder a generator fills ({{NAME}}) stands for a name here: what it is filled with is
    // read in the published file.
    $source = preg_replace('/\{\{([A-Z0-9_]+)\}\}/', 'plx_placeholder_$1', $source);
    $tokens = token_get_all(substr(ltrim($source), 0, 1) === '<' ? $source : "<?php\n" . $source);
    $functionAt = functions_at($tokens);
    $writes = $indirect = [];
    $closures = closure_variables($tokens, $functionAt);
    $backtick = false;
    foreach ($tokens as $i => $t) {
        $text = token_text($t);
        $here = $functionAt[$i];
        $place = function ($call) use ($here, $t, $tokens, $i) {
            return [$here, $call, is_array($t) ? $t[2] : line_of($tokens, $i)];
        };
        // Backticks run a program.
        if ($t === '`') {
            if ($backtick = !$backtick) $writes[] = $place('`');
            continue;
        }
        if (is_array($t) && $t[0] === T_EVAL) {
            $indirect[] = $place('eval');
            continue;
        }
        if ($text !== '(') {
            // An object of a class that writes, or of a class not written out.
            if (is_array($t) && $t[0] === T_NEW) {
                $next = significant($tokens, $i + 1, 1);
                $class = $next >= 0 ? $tokens[$next] : null;
                if (is_array($class) && in_array($class[0], [T_STRING, T_NAME_FULLY_QUALIFIED, T_NAME_QUALIFIED], true)) {
                    $name = strtolower(ltrim($class[1], '\\'));
                    // A database opened only to be read writes nothing.
                    $open = significant($tokens, $next + 1, 1);
                    $readOnly = $name === 'pdo' && $open >= 0 && $tokens[$open] === '('
                        && in_array('SQLITE_OPEN_READONLY', array_map('token_text', array_merge(...call_arguments($tokens, $open))), true);
                    if (in_array($name, WRITING_CLASSES, true) && !$readOnly) $writes[] = $place("new $name");
                    elseif (in_array($name, INDIRECT, true)) $indirect[] = $place("new $name");
                } elseif (!is_array($class) || $class[0] !== T_CLASS) {
                    $indirect[] = $place('new ' . token_text($class));
                }
            }
            continue;
        }
        // A call: what stands before its "(".
        $before = significant($tokens, $i - 1, -1);
        $callee = $before >= 0 ? $tokens[$before] : null;
        if ($callee === null) continue;
        $prior = significant($tokens, $before - 1, -1);
        $previous = $prior >= 0 ? $tokens[$prior] : null;
        $operator = is_array($previous) && in_array($previous[0], [T_OBJECT_OPERATOR, T_NULLSAFE_OBJECT_OPERATOR, T_DOUBLE_COLON], true);
        if (is_array($callee) && $callee[0] === T_CONSTANT_ENCAPSED_STRING) {
            // 'name'(...)
            $indirect[] = $place($callee[1] . '(');
            continue;
        }
        if (is_array($callee) && $callee[0] === T_VARIABLE && is_array($previous) && $previous[0] === T_NEW) continue;
        if (is_array($callee) && $callee[0] === T_VARIABLE) {
            // $f(...), $o->$m(...), C::$m(...): only a closure the file itself made may be called
            // so.
            if ($operator || !in_array($here . ' ' . $callee[1], $closures, true))
                $indirect[] = $place(($operator ? token_text($previous) : '') . $callee[1] . '(');
            continue;
        }
        if ($callee === '}') {
            // $o->{$m}(...), ${$f}(...); a block's end before a statement that begins with "(" is none.
            $opening = matching_open($tokens, $before);
            $head = significant($tokens, $opening - 1, -1);
            $keyword = $head >= 0 ? $tokens[$head] : null;
            if ($keyword === '$' || (is_array($keyword) && in_array($keyword[0], [T_OBJECT_OPERATOR, T_NULLSAFE_OBJECT_OPERATOR, T_DOUBLE_COLON], true))
                || (is_array($tokens[$opening]) && $tokens[$opening][0] === T_DOLLAR_OPEN_CURLY_BRACES))
                $indirect[] = $place('}(');
            continue;
        }
        if (in_array($callee, [')', ']'], true)) {
            // Closing a condition or a declaration, or a callee that is itself an expression.
            $opening = matching_open($tokens, $before);
            $head = significant($tokens, $opening - 1, -1);
            $keyword = $head >= 0 ? $tokens[$head] : null;
            $declares = is_array($keyword) && in_array($keyword[0], [T_IF, T_ELSEIF, T_WHILE, T_FOR, T_FOREACH, T_SWITCH,
                T_CATCH, T_FUNCTION, T_FN, T_USE, T_ARRAY, T_LIST, T_ISSET, T_EMPTY, T_UNSET, T_DECLARE, T_MATCH, T_STATIC], true);
            if ($callee === ')' && is_array($keyword) && in_array($keyword[0], [T_STRING, T_NAME_FULLY_QUALIFIED, T_NAME_QUALIFIED], true))
                $declares = false;
            if (!$declares) $indirect[] = $place(token_text($callee) . '(');
            continue;
        }
        if (!is_array($callee) || !in_array($callee[0], [T_STRING, T_NAME_FULLY_QUALIFIED, T_NAME_QUALIFIED, T_EXIT, T_PRINT, T_ECHO], true)) continue;
        if (is_array($previous) && in_array($previous[0], [T_FUNCTION, T_NEW], true)) continue;
        $name = strtolower(ltrim($callee[1], '\\'));
        if (strpos($name, '\\') !== false) $name = substr($name, strrpos($name, '\\') + 1);
        $method = $operator;
        $arguments = call_arguments($tokens, $i);
        $call = ($method ? '->' : '') . $name;
        $writing = false;
        if ($method) {
            if (in_array($name, WRITING_METHODS, true)) $writing = true;
            elseif (in_array($name, SAVES_WHEN_NAMED, true)) $writing = $arguments !== [];
            elseif (in_array($name, STATEMENTS, true)) $writing = statement_writes($arguments);
            elseif ($name === 'open') $writing = count($arguments) > 1; // an archive opened to be made
            elseif (in_array($name, INDIRECT, true)) $indirect[] = $place($call);
        } elseif (in_array($name, INDIRECT, true)) {
            $indirect[] = $place($call);
        } elseif (in_array($name, WRITERS, true)) {
            $writing = true;
        } elseif (in_array($name, SQL_FUNCTIONS, true)) {
            $writing = $arguments === [] || statement_writes([end($arguments)]);
        } elseif (in_array($name, OPENERS, true)) {
            $writing = opens_to_write($arguments);
        } elseif (in_array($name, PICTURES, true)) {
            $writing = count($arguments) > 1 && strtolower(implode('', array_map('token_text', $arguments[1]))) !== 'null';
        } elseif ($name === 'ini_set') {
            $setting = $arguments ? argument_text($arguments[0]) : '';
            $writing = !in_array(strtolower($setting), HARMLESS_SETTINGS, true)
                && preg_match('/^session\.(cookie_[a-z]+|use_[a-z_]+|gc_maxlifetime|sid_[a-z_]+|cache_limiter)$/', $setting) !== 1;
        } elseif ($name === 'error_log') {
            // To the server's own log, unless a destination is given.
            $writing = count($arguments) > 1;
        }
        if ($writing) $writes[] = $place($call);
        // A writer's name given to a storage routine as what it calls.
        if (!$method && isset($storageCallbacks[$name]))
            foreach ($storageCallbacks[$name] as $at) {
                $argument = $arguments[$at] ?? [];
                if (count($argument) === 1 && is_array($argument[0]) && $argument[0][0] === T_CONSTANT_ENCAPSED_STRING && names_writer($argument[0]))
                    $indirect[] = $place("$name callback");
            }
        // A function that calls what it is given: a closure written here, or a function named
        // by a string (read above), is seen; anything else is not.
        if (!$method && isset(CALLBACKS[$name])) {
            foreach (CALLBACKS[$name] as $at) {
                $given = $at < 0 ? end($arguments) : ($arguments[$at] ?? null);
                if (!$given) continue;
                $first = $given[0];
                $made = is_array($first) && (in_array($first[0], [T_FUNCTION, T_FN], true)
                    || ($first[0] === T_STATIC && is_array($given[1] ?? null) && in_array($given[1][0], [T_FUNCTION, T_FN], true)));
                $named = count($given) === 1 && is_array($first) && $first[0] === T_CONSTANT_ENCAPSED_STRING
                    && !names_writer($first);
                $known = count($given) === 1 && is_array($first) && $first[0] === T_VARIABLE && in_array($here . ' ' . $first[1], $closures, true);
                $firstClass = count($given) >= 4 && is_array($first) && $first[0] === T_STRING && $given[1] === '('
                    && is_array($given[2]) && $given[2][0] === T_ELLIPSIS;
                if (!$made && !$named && !$known && !$firstClass) $indirect[] = $place("$name callback");
            }
        }
    }
    return ['writes' => $writes, 'indirect' => $indirect, 'deletions' => deletions($tokens, $functionAt),
            'callbacks' => callback_parameters($tokens, $functionAt),
            'functions' => array_values(array_unique(array_filter($functionAt, function ($f) { return $f !== '-'; })))];
}

function matching_open(array $tokens, $close)
{
    $pairs = [')' => '(', ']' => '[', '}' => '{'];
    $want = $pairs[$tokens[$close]];
    $depth = 0;
    for ($i = $close; $i >= 0; --$i) {
        $text = token_text($tokens[$i]);
        if ($text === $tokens[$close]) ++$depth;
        elseif ($text === $want || ($want === '{' && is_array($tokens[$i]) && in_array($tokens[$i][0], [T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES], true))) {
            if (--$depth === 0) return $i;
        }
    }
    return 0;
}

// The kinds of bound a user may rely on (the list's header says what each means). Any other
// kind, a whole store's cap or trim among them, is no bound of a user's own.
const KINDS = ['share', 'per-user', 'shrinks', 'in-place', 'fixed', 'staff', 'caller'];

// The list: "file | kinds | what it stores and what bounds it" a line; "#" begins a comment.
function storage_list($path)
{
    $rows = [];
    foreach (file($path, FILE_IGNORE_NEW_LINES) as $n => $line) {
        if (trim($line) === '' || $line[0] === '#') continue;
        $cells = array_map('trim', explode('|', $line));
        if (count($cells) !== 3 || in_array('', $cells, true)) {
            fwrite(STDERR, "$path:" . ($n + 1) . ": a line needs three cells: file | kinds | bounds\n");
            exit(2);
        }
        $rows[] = ['file' => $cells[0], 'kinds' => array_map('trim', explode(',', $cells[1])), 'line' => $n + 1,
                   'writes' => 0];
    }
    return $rows;
}

// The PHP files below $folder, without the folders named in $skip (paths from $folder).
function php_files($folder, $skip = [])
{
    $paths = [];
    $walk = new RecursiveIteratorIterator(new RecursiveCallbackFilterIterator(
        new RecursiveDirectoryIterator($folder, FilesystemIterator::SKIP_DOTS),
        function ($file) use ($folder, $skip) {
            $relative = substr($file->getPathname(), strlen($folder));
            return !($file->isDir() && (in_array($relative, $skip, true) || $file->getFilename()[0] === '.'));
        }));
    foreach ($walk as $file) if ($file->isFile() && substr($file->getFilename(), -4) === '.php') $paths[] = $file->getPathname();
    sort($paths);
    return $paths;
}

// A source's text as the generators write it: line ends and the blanks that end lines aside.
function normal_text($text)
{
    return implode("\n", array_map('rtrim', preg_split('/\r\n|\r|\n/', rtrim($text))));
}

// The fixed pieces of a source between its placeholders.
function template_pieces($source)
{
    return preg_split('/\{\{[A-Z0-9_]+\}\}/', normal_text($source));
}

// Whether a published text is the source of these pieces with its placeholders filled in: the
// pieces in order, the first at its start and the last at its end.
function fills_template(array $pieces, $text)
{
    $text = normal_text($text);
    $last = count($pieces) - 1;
    if (strncmp($text, $pieces[0], strlen($pieces[0])) !== 0) return false;
    if ($last === 0) return $text === $pieces[0];
    $at = strlen($pieces[0]);
    for ($i = 1; $i < $last; ++$i) {
        $found = strpos($text, $pieces[$i], $at);
        if ($found === false) return false;
        $at = $found + strlen($pieces[$i]);
    }
    return strlen($text) - strlen($pieces[$last]) >= $at && substr($text, -strlen($pieces[$last]) ?: strlen($text)) === $pieces[$last];
}

[, $listPath, $sources, $published] = $argv + [null, null, null, null];
if ($listPath === null || $sources === null || !is_dir($sources) || ($published !== null && !is_dir($published))) {
    fwrite(STDERR, "usage: php published_writers.php <list> <source tree> [<published pages>]\n");
    exit(2);
}
$rows = storage_list($listPath);
$result = ['writes' => [], 'indirect' => [], 'deletions' => [], 'stale' => [], 'unbounded' => [],
           'storage' => [], 'sources' => 0, 'published' => 0];
$storage = function ($file) use (&$rows) {
    foreach ($rows as $n => $row) if ($row['file'] === $file) return $n;
    return null;
};
$report = function ($list, $file, array $places) use (&$result) {
    foreach ($places as [$function, $call, $line])
        $result[$list][] = ['file' => $file, 'function' => $function, 'call' => $call, 'line' => $line];
};
$remover = function ($file, array $found) use ($report) {
    $report('deletions', $file, array_map(function ($d) { return [$d[0], 'DELETE', $d[1]]; },
        array_filter($found, function ($d) use ($file) {
            return !($d[0] === ACCOUNT_REMOVER[1] && ($file === ACCOUNT_REMOVER[0] || strpos($file, 'published:') === 0));
        })));
};
// How many calls of each name a list of places holds, by the function they stand in.
function tally(array $places)
{
    $counts = [];
    foreach ($places as [$function, $call]) $counts[$function][$call] = ($counts[$function][$call] ?? 0) + 1;
    return $counts;
}

// Whether every count of $found is within $allowed's.
function within(array $found, array $allowed)
{
    foreach ($found as $call => $n) if ($n > ($allowed[$call] ?? 0)) return false;
    return true;
}

// The sources the generators publish: every PHP file of the tree but the tests', the build
// tools' and built folders'. The storage files are read first: what they define is theirs
// wherever it is called from.
$sources = rtrim(realpath($sources), '/') . '/';
$files = array_values(array_filter(php_files($sources, ['tests', 'tools', 'build', 'node_modules', 'third_party']),
    function ($path) use ($sources) { return strpos(substr($path, strlen($sources)), 'build') !== 0; }));
$storageFunctions = [];
$storageCallbacks = [];
$storageCopies = [];
$read = [];
foreach ($files as $path) {
    $file = substr($path, strlen($sources));
    if ($storage($file) === null) continue;
    $text = file_get_contents($path);
    $read[$path] = places($text);
    $counts = tally(array_merge($read[$path]['writes'], $read[$path]['indirect']));
    foreach ($read[$path]['functions'] as $function) {
        $storageFunctions[$function] = $storageFunctions[$function] ?? [];
        foreach ($counts[$function] ?? [] as $call => $n)
            $storageFunctions[$function][$call] = max($n, $storageFunctions[$function][$call] ?? 0);
    }
    foreach ($read[$path]['callbacks'] as $function => $positions)
        if ($positions !== []) $storageCallbacks[$function] = $positions;
    $storageCopies[] = [template_pieces($text), $counts['-'] ?? []];
}
foreach ($files as $path) {
    $file = substr($path, strlen($sources));
    $result['sources']++;
    // A storage file's own code is read as any file's: what it gives a routine to call counts.
    $found = places(file_get_contents($path), $storageCallbacks);
    $n = $storage($file);
    if ($n !== null) {
        // A storage file writes in its routines only: its own code (a dispatcher beside them)
        // calls them as any other file does.
        $routine = function ($p) { return $p[0] !== '-'; };
        $own = array_filter($found['writes'], $routine);
        foreach ($rows as &$row) if ($row['file'] === $file) $row['writes'] += count($own);
        unset($row);
        $report('storage', $file, $own);
        $report('writes', $file, array_filter($found['writes'], function ($p) use ($routine) { return !$routine($p); }));
        $report('indirect', $file, array_filter($found['indirect'], function ($p) use ($routine) { return !$routine($p); }));
    } else {
        $report('writes', $file, $found['writes']);
        $report('indirect', $file, $found['indirect']);
    }
    $remover($file, $found['deletions']);
}
// The published files are their sources, filled in and put together by the generators (a users
// site's library is its login library and checks under the site's name). The calls of a
// function a storage file defines are the storage file's when the published function makes no
// more of them than the source's does; the calls of a file's own code, when the file is a
// storage file filled in and makes no more of them than its source. Any other call was written
// by a generator, or by a source outside the gate, and fails.
if ($published !== null) {
    $published = rtrim(realpath($published), '/') . '/';
    foreach (php_files($published) as $path) {
        $result['published']++;
        $text = file_get_contents($path);
        $found = places($text, $storageCallbacks);
        $file = 'published:' . substr($path, strlen($published));
        $counts = tally(array_merge($found['writes'], $found['indirect']));
        $own = [];
        foreach ($counts as $function => $calls) {
            if ($function !== '-') {
                $own[$function] = isset($storageFunctions[$function]) && within($calls, $storageFunctions[$function]);
                continue;
            }
            $own['-'] = false;
            foreach ($storageCopies as [$pieces, $allowed])
                if (within($calls, $allowed) && fills_template($pieces, $text)) {
                    $own['-'] = true;
                    break;
                }
        }
        foreach (['writes', 'indirect'] as $list)
            $report($list, $file, array_filter($found[$list], function ($p) use ($own) { return !$own[$p[0]]; }));
        $remover($file, $found['deletions']);
    }
}
// Nothing read is no pass: a tree or pages folder without PHP is the wrong folder.
if ($result['sources'] === 0 || ($published !== null && $result['published'] === 0)) {
    fwrite(STDERR, "no PHP file to read in " . ($result['sources'] === 0 ? $sources : $published) . "\n");
    exit(3);
}
foreach ($rows as $row) {
    if ($row['writes'] === 0) $result['stale'][] = $row;
    if (array_diff($row['kinds'], KINDS) !== []) $result['unbounded'][] = $row;
}
echo json_encode($result, JSON_PRETTY_PRINT | JSON_UNESCAPED_SLASHES), "\n";
