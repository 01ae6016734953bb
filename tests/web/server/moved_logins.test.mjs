// What every store's move of corrected logins shares (plx_move_logins, plx_move_named,
// plx_move_log): two users who swap logins keep their own, a move cut short at any phase is
// finished by the next run without parking again what it released, a move done whole is not done
// twice while the store's mark is unchanged, and what the new login already holds is merged or
// kept beside, never lost.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { sourceDir } from '../harness.mjs';
import { phpPath } from '../php.mjs';

const guard = path.join(sourceDir, 'server', 'frame', 'assets', 'plexonGuard.php');

// Runs the moves `runs` (each [map, stop]: stop names the phase whose routine answers false, or
// 'crash' after phase 1 to end the process there) one after another in one process over the
// login-named files "<login>.xml" of `store` and its log, and answers what each returned.
function move(store, runs) {
    const script = `
        eval('?>' . preg_replace('/\\{\\{[A-Z_]+\\}\\}/', '', file_get_contents($argv[1])));
        $store = $argv[2];
        $answers = [];
        foreach (json_decode($argv[3], true) as [$map, $stop]) {
            $answers[] = plx_move_logins($store, $map, function ($phase, $map) use ($store, $stop) {
                if ($stop === 'crash' && $phase === 2) { echo json_encode(['crashed']); exit; }
                $done = plx_move_named($store, $map, $phase, function ($login) { return $login . '.xml'; });
                $done = plx_move_log($store . '/upload.log.php', $map, $phase) && $done;
                return $done && $stop !== $phase;
            });
        }
        echo json_encode($answers);`;
    return JSON.parse(execFileSync(phpPath, ['-r', script, guard, store, JSON.stringify(runs)], { encoding: 'utf8' }));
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
    .filter((name) => fs.statSync(path.join(store, name)).isFile() && !name.startsWith('.moving') && name !== '.forgotten.php')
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

test('a swap, a chain and a swap cut short at every phase each end with every user holding her own', () => {
    for (const [what, runs, answers] of [
        ['a swap', [[swap, 0]], [true]],
        ['a swap refused in its first phase, then run again', [[swap, 1], [swap, 0]], [false, true]],
        ['a swap refused in its second phase, then run again', [[swap, 2], [swap, 0]], [false, true]],
    ]) {
        const store = before();
        assert.deepEqual(move(store, runs), answers, what);
        assert.deepEqual(held(store), swapped, what);
    }
    const store = before();
    assert.deepEqual(move(store, [[{ ana: 'bea', bea: 'dora' }, 0]]), [true]);
    assert.deepEqual(Object.keys(held(store)), ['bea.xml', 'carla.xml', 'dora.xml', 'upload.log.php']);
    assert.deepEqual([held(store)['bea.xml'], held(store)['dora.xml']], ['de ana', 'de bea']);
});

test('a process ended between the phases: the next run releases what the first parked, and parks nothing again', () => {
    const store = before();
    assert.deepEqual(move(store, [[swap, 'crash']]), ['crashed']);
    // Between the phases no login names anything of theirs.
    assert.deepEqual(Object.keys(held(store)).sort(), ['.~ana.xml', '.~bea.xml', 'carla.xml', 'upload.log.php']);
    assert.deepEqual(move(store, [[swap, 0]]), [true]);
    assert.deepEqual(held(store), swapped);
});

test('a swap done whole is not done again while the mark is unchanged; after the mark, or later in the same pass, it is', () => {
    const store = before();
    assert.deepEqual(move(store, [[swap, 0]]), [true]);
    // Its mark could not be written: the store asks again.
    assert.deepEqual(move(store, [[swap, 0]]), [true]);
    assert.deepEqual(held(store), swapped);
    // The swap undone under a later number read in the same pass.
    assert.deepEqual(move(store, [[swap, 0], [swap, 0]]), [true, true]);
    assert.deepEqual(held(store)['ana.xml'], 'de ana');
    // The mark written: the same map is a move of its own.
    fs.writeFileSync(path.join(store, '.forgotten.php'), '<?php exit; ?>20');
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
    const run = `
        eval('?>' . preg_replace('/\\{\\{[A-Z_]+\\}\\}/', '', file_get_contents($argv[1])));
        echo json_encode([plx_move_named($argv[2], ['ana' => 'bea'], 1, function ($l) { return $l . '.xml'; }),
                          plx_move_named($argv[2], ['ana' => 'bea'], 1, function ($l) { return $l; }),
                          plx_move_named($argv[2], ['ana' => 'bea'], 2, function ($l) { return $l; })]);`;
    assert.deepEqual(JSON.parse(execFileSync(phpPath, ['-r', run, guard, store], { encoding: 'utf8' })), [true, true, true]);
    assert.deepEqual(held(store), {
        '.kept~1~bea.xml': 'de ana', 'bea.xml': 'de bea',
        'bea/.kept~1~outro.txt': 'de ana', 'bea/igual.txt': 'igual', 'bea/index.php': page, 'bea/outro.txt': 'de bea',
        'bea/sub/a.txt': 'de ana', 'bea/sub/b.txt': 'de bea',
    });
});
