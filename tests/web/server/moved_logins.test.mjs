// What every store's move of corrected logins shares (plx_move_begin and its steps:
// plx_move_renames over plx_moved_files, plx_move_log, plx_move_done): two users who swap logins
// keep their own, a move refused or ended at either phase of its renames is finished by the next
// run without parking again what it released, a move done whole is not done twice while the
// store's mark is unchanged, and what the new login already holds is merged or kept beside,
// never lost.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { phpPath } from '../php.mjs';
import { frameSource } from './common.mjs';

const guard = frameSource('plexonGuard.php');
const library = frameSource('login_checks.php');

// Runs the moves `runs` (each [map, stop]) one after another in one process over the login-named
// files "<login>.xml" of `store` and its log, as a store's move does, and answers what each
// returned. `stop` acts once the journal says the renames are at their second phase: 'end' ends
// the process there, 'block' puts a file where ana's file is going, so that the phase waits.
function move(store, runs) {
    const script = `
        // Ticks let the run look at the journal between any two statements of the move.
        eval('?>' . preg_replace('/\\{\\{[A-Z_]+\\}\\}/', '', file_get_contents($argv[1])));
        eval('declare(ticks=1); ' . preg_replace('/\\{\\{[A-Z_]+\\}\\}/', '', file_get_contents($argv[4])));
        $store = $argv[2];
        $stop = 0;
        register_tick_function(function () use ($store, &$stop) {
            if ($stop === 0) return;
            $journal = json_decode(substr((string) @file_get_contents($store . '/.moving.php'), 14), true);
            if (($journal['current']['steps']['renames:files'] ?? null) !== 2) return;
            if ($stop === 'end') { echo json_encode(['ended']); exit; }
            file_put_contents($store . '/ana.xml', 'obstáculo');
            $stop = 0;
        });
        $answers = [];
        foreach (json_decode($argv[3], true) as [$map, $stop]) {
            $move = plx_move_begin($store, $map);
            $answers[] = $move === null || ($move !== false
                && plx_move_renames($move, 'files', $store, function () use ($store, $map) {
                    return plx_moved_files($store, $map, function ($login) { return $login . '.xml'; });
                })
                && plx_move_log($move, 'upload', $store . '/upload.log.php')
                && plx_move_done($move));
        }
        echo json_encode($answers);`;
    return JSON.parse(execFileSync(phpPath, ['-r', script, guard, store, JSON.stringify(runs), library], { encoding: 'utf8' }));
}

const log = (records) => '<?php exit; ?>\n' + records.map(([login, text]) => `\n==>${login}\n${text}`).join('');

function fresh(files) {
    const store = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-moves-'));
    for (const [name, text] of Object.entries(files)) {
        fs.mkdirSync(path.dirname(path.join(store, name)), { recursive: true });
        fs.writeFileSync(path.join(store, name), text);
    }
    return store;
}

// The store's files and their texts, the journal and the mark left out.
const held = (store) => Object.fromEntries(fs.readdirSync(store, { recursive: true }).sort()
    .filter((name) => fs.statSync(path.join(store, name)).isFile() && name !== '.moving.php' && name !== '.forgotten.php')
    .map((name) => [name, fs.readFileSync(path.join(store, name), 'utf8')]));

const swap = { ana: 'bea', bea: 'ana' };
const swapped = {
    'ana.xml': 'de bea', 'bea.xml': 'de ana', 'carla.xml': 'de carla',
    'upload.log.php': log([['bea', 'a.txt'], ['ana', 'b.txt'], ['carla', 'c.txt'], ['', 'sen nome']]),
};
const before = () => fresh({
    'ana.xml': 'de ana', 'bea.xml': 'de bea', 'carla.xml': 'de carla',
    'upload.log.php': log([['ana', 'a.txt'], ['bea', 'b.txt'], ['carla', 'c.txt'], ['', 'sen nome']]),
});

test('a swap, a chain and a swap refused at either phase each end with every user holding her own', () => {
    const store = before();
    assert.deepEqual(move(store, [[swap, 0]]), [true]);
    assert.deepEqual(held(store), swapped);

    const chain = before();
    assert.deepEqual(move(chain, [[{ ana: 'bea', bea: 'dora' }, 0]]), [true]);
    assert.deepEqual(held(chain), {
        'bea.xml': 'de ana', 'carla.xml': 'de carla', 'dora.xml': 'de bea',
        'upload.log.php': log([['bea', 'a.txt'], ['dora', 'b.txt'], ['carla', 'c.txt'], ['', 'sen nome']]),
    });

    // The first phase refused: where bea's file would wait, something is there already.
    const first = before();
    fs.writeFileSync(path.join(first, '.moving~ana.xml'), 'obstáculo');
    assert.deepEqual(move(first, [[swap, 0]]), [false]);
    assert.equal(fs.readFileSync(path.join(first, '.moving~ana.xml'), 'utf8'), 'obstáculo');
    fs.renameSync(path.join(first, '.moving~ana.xml'), path.join(os.tmpdir(), path.basename(first) + '.obstacle'));
    assert.deepEqual(move(first, [[swap, 0]]), [true]);
    assert.deepEqual(held(first), swapped);

    // The second refused: a file came where ana's is going; it is never renamed over.
    const second = before();
    assert.deepEqual(move(second, [[swap, 'block']]), [false]);
    assert.equal(fs.readFileSync(path.join(second, 'ana.xml'), 'utf8'), 'obstáculo');
    assert.equal(fs.readFileSync(path.join(second, 'bea.xml'), 'utf8'), 'de ana');
    fs.renameSync(path.join(second, 'ana.xml'), path.join(os.tmpdir(), path.basename(second) + '.obstacle'));
    assert.deepEqual(move(second, [[swap, 0]]), [true]);
    assert.deepEqual(held(second), swapped);
});

test('a process ended between the phases: the next run releases what the first parked, and parks nothing again', () => {
    const store = before();
    assert.deepEqual(move(store, [[swap, 'end']]), ['ended']);
    // Between the phases no login names anything of theirs.
    assert.deepEqual(Object.keys(held(store)), ['.moving~ana.xml', '.moving~bea.xml', 'carla.xml', 'upload.log.php']);
    assert.deepEqual(move(store, [[swap, 0]]), [true]);
    assert.deepEqual(held(store), swapped);
});

test('a swap done whole is not done again while the mark is unchanged; after the mark, or later in the same pass, it is', () => {
    const store = before();
    fs.writeFileSync(path.join(store, '.forgotten.php'), '<?php exit; ?>7');
    assert.deepEqual(move(store, [[swap, 0]]), [true]);
    // Its mark could not be written: the store asks again.
    assert.deepEqual(move(store, [[swap, 0]]), [true]);
    assert.deepEqual(held(store), swapped);
    // The swap undone under a later number read in the same pass.
    assert.deepEqual(move(store, [[swap, 0], [swap, 0]]), [true, true]);
    assert.equal(held(store)['ana.xml'], 'de ana');
    // The mark written (its last number done, and the next whose removals alone are): the same
    // map is a move of its own.
    fs.writeFileSync(path.join(store, '.forgotten.php'), '<?php exit; ?>20:21');
    assert.deepEqual(move(store, [[swap, 0]]), [true]);
    assert.deepEqual(held(store), swapped);
});

test('what the new login holds already is merged or kept beside, never replaced', () => {
    const page = '<?php\n//dummy\n?>\n';
    const store = fresh({
        'ana.xml': 'de ana', 'bea.xml': 'de bea',
        'ana/index.php': page, 'ana/sub/a.txt': 'de ana', 'ana/igual.txt': 'igual', 'ana/outro.txt': 'de ana',
        'bea/index.php': page, 'bea/sub/b.txt': 'de bea', 'bea/igual.txt': 'igual', 'bea/outro.txt': 'de bea',
    });
    // A file is kept beside under a name no login has; a folder is merged into hers.
    const run = `
        eval('?>' . preg_replace('/\\{\\{[A-Z_]+\\}\\}/', '', file_get_contents($argv[1])));
        eval(preg_replace('/\\{\\{[A-Z_]+\\}\\}/', '', file_get_contents($argv[3])));
        $store = $argv[2];
        $map = ['ana' => 'bea'];
        $move = plx_move_begin($store, $map);
        echo json_encode($move !== false && $move !== null
            && plx_move_renames($move, 'files', $store, function () use ($store, $map) {
                return plx_moved_files($store, $map, function ($login) { return $login . '.xml'; });
            })
            && plx_move_renames($move, 'folders', $store, function () { return ['ana' => 'bea']; }, true)
            && plx_move_done($move));`;
    assert.equal(JSON.parse(execFileSync(phpPath, ['-r', run, guard, store, library], { encoding: 'utf8' })), true);
    assert.deepEqual(held(store), {
        'bea.xml': 'de bea', 'bea~2.xml': 'de ana',
        'bea/.kept~1~outro.txt': 'de ana', 'bea/igual.txt': 'igual', 'bea/index.php': page, 'bea/outro.txt': 'de bea',
        'bea/sub/a.txt': 'de ana', 'bea/sub/b.txt': 'de bea',
    });
});

test('two swaps of one list read in one pass, the process ended after the second: the next pass does neither again', () => {
    const store = before();
    const list = `${store}.forget.php`;
    fs.writeFileSync(list, '<?php exit; ?>\n100\tana\tbea\n100\tbea\tana\n200\tana\tbea\n200\tbea\tana\n');
    // The store's reading of its list, its move that of the files "<login>.xml"; ended after the
    // move numbered endAfter, before the store's mark of it is written.
    const pass = (endAfter) => execFileSync(phpPath, ['-r', `
        eval('?>' . preg_replace('/\\{\\{[A-Z_]+\\}\\}/', '', file_get_contents($argv[1])));
        eval(preg_replace('/\\{\\{[A-Z_]+\\}\\}/', '', file_get_contents($argv[2])));
        [, , , $store, $list, $endAfter] = $argv;
        $moves = 0;
        plx_forget_listed($list, $store, function () { return true; }, function ($map) use ($store, &$moves, $endAfter) {
            $move = plx_move_begin($store, $map);
            $done = $move === null || ($move !== false && plx_move_renames($move, 'files', $store, function () use ($store, $map) {
                return plx_moved_files($store, $map, function ($login) { return $login . '.xml'; });
            }) && plx_move_done($move));
            if (++$moves === (int) $endAfter) exit;
            return $done;
        });`, guard, library, store, list, String(endAfter)], { encoding: 'utf8' });
    pass(2);
    pass(0);
    pass(0);
    assert.deepEqual([held(store)['ana.xml'], held(store)['bea.xml']], ['de ana', 'de bea']);
});
