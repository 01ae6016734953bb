// The list of users to forget as every store reads it (plx_forget_listed): removals and login
// changes in the order of their numbers, removals before moves within one, each done once, and a
// move that fails never lets its removals run again over what it brought.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { phpPath } from '../php.mjs';
import { frameSource } from './common.mjs';

const library = frameSource('login_checks.php');

// Runs the store's reading of the list once: what its routines were asked, in order. fail: the
// numbers of the calls (counted from 1) that answer false.
// markLost: the move leaves the store's mark unwritable (a full disk), keeping a copy of it as it
// was during the move beside the store.
function readOnce(store, list, { fail = [], withMove = true, markLost = false } = {}) {
    const script = `
        eval('?><?php ' . file_get_contents($argv[1]));
        $calls = []; $n = 0; $fail = json_decode($argv[4], true); $mark = $argv[3] . '/.forgotten.php';
        $forget = function ($logins) use (&$calls, &$n, $fail) { $calls[] = ['forget', $logins]; return !in_array(++$n, $fail, true); };
        $move = function ($map) use (&$calls, &$n, $fail, $mark, $argv) {
            $calls[] = ['move', $map];
            if ($argv[6] === '1') {
                copy($mark, $argv[3] . '.mark');
                unlink($mark);
                mkdir($mark);
                touch($mark . '/full');
            }
            return !in_array(++$n, $fail, true);
        };
        plx_forget_listed($argv[2], $argv[3], $forget, $argv[5] === '1' ? $move : null);
        echo json_encode($calls);`;
    return JSON.parse(execFileSync(phpPath, ['-r', script, library, list, store, JSON.stringify(fail), withMove ? '1' : '0',
                                             markLost ? '1' : '0'], { encoding: 'utf8' }));
}

function fresh(lines) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-forget-'));
    const store = path.join(folder, 'store');
    fs.mkdirSync(store);
    const list = path.join(folder, 'aula_forget.php');
    const write = (more) => fs.writeFileSync(list, ['<?php exit; ?>', ...more].join('\n') + '\n');
    write(lines);
    return { store, list, write };
}

test('changes go by number, removals before moves, and a swap of logins is one move', () => {
    const { store, list } = fresh(['20\tbruno', '10\tclara\tclara.r', '20\tana\tbruno', '20\tbruno.x\tana', '30\tclara.r']);
    assert.deepEqual(readOnce(store, list), [
        ['move', { clara: 'clara.r' }],
        ['forget', ['bruno']],
        ['move', { ana: 'bruno', 'bruno.x': 'ana' }],
        ['forget', ['clara.r']],
    ]);
    // Each done once.
    assert.deepEqual(readOnce(store, list), []);
});

test('lines a store cannot trust are left out', () => {
    const { store, list } = fresh(['5\t../x', '6\tana\tana', '7\tana\t../b', '8\ta\tb\tc', 'x\tana', '9\tana\tbea']);
    assert.deepEqual(readOnce(store, list), [['move', { ana: 'bea' }]]);
});

test('a move that fails is done again, its removals not: they would take what it brought', () => {
    const { store, list, write } = fresh(['10\tbruno', '10\tana\tbruno']);
    // The removal done, the move refused.
    assert.deepEqual(readOnce(store, list, { fail: [2] }), [['forget', ['bruno']], ['move', { ana: 'bruno' }]]);
    assert.deepEqual(readOnce(store, list), [['move', { ana: 'bruno' }]]);
    assert.deepEqual(readOnce(store, list), []);
    // Removals with no move between are one call, each login once; refused, they are all asked again.
    write(['10\tbruno', '10\tana\tbruno', '20\tcarla', '30\tdora', '40\tcarla']);
    assert.deepEqual(readOnce(store, list, { fail: [1] }), [['forget', ['carla', 'dora']]]);
    assert.deepEqual(readOnce(store, list), [['forget', ['carla', 'dora']]]);
    assert.deepEqual(readOnce(store, list), []);
});

test('a move done whose mark could not be written after it is followed by no removal done again', () => {
    const { store, list } = fresh(['10\tbruno', '10\tana\tbruno', '20\tcarla', '30\tdora\tcarla']);
    // The next number's removal goes on; the move after it waits for its mark.
    assert.deepEqual(readOnce(store, list, { markLost: true }),
                     [['forget', ['bruno']], ['move', { ana: 'bruno' }], ['forget', ['carla']]]);
    // The disk has room again: the mark is as the move found it.
    fs.rmSync(path.join(store, '.forgotten.php'), { recursive: true });
    fs.renameSync(`${store}.mark`, path.join(store, '.forgotten.php'));
    assert.deepEqual(readOnce(store, list), [['move', { ana: 'bruno' }], ['forget', ['carla']], ['move', { dora: 'carla' }]]);
    assert.deepEqual(readOnce(store, list), []);
});

test('a store without a move leaves the moved data where it is and goes on', () => {
    const { store, list } = fresh(['10\tana\tbea', '20\tcarla']);
    assert.deepEqual(readOnce(store, list, { withMove: false }), [['forget', ['carla']]]);
    assert.deepEqual(readOnce(store, list), []);
});

test('the mark of what was done is replaced whole: no part file is left, and its lock is a file of its own', () => {
    const { store, list } = fresh(['10\tana']);
    readOnce(store, list);
    assert.deepEqual(fs.readdirSync(store).sort(), ['.forgotten.php', '.forgotten.php.lock.php']);
    assert.equal(fs.readFileSync(path.join(store, '.forgotten.php'), 'utf8'), '<?php exit; ?>10');
});
