// A login's files moved by the shared moves (plx_move_begin, plx_move_renames over
// plx_moved_entries, merged by plx_merge_records, plx_move_done), as the package's results move
// them, with only the login library loaded, from every state a run can stop in: two pupils who
// swap logins keep their own whatever run finished the move, a run that finished is never done
// again while the store's mark stands (a swap done twice undoes itself), a later move of the same
// map still moves, and a target that holds something already is merged, nothing added twice.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { phpPath } from '../php.mjs';
import { frameSource } from './common.mjs';

const library = frameSource('login_checks.php');

// Runs the move of map over the files "<login>.xml" of store once: true when it says it is done.
function moveOnce(store, map) {
    const script = `
        eval('?><?php ' . preg_replace('/\\{\\{[A-Z_]+\\}\\}/', '', file_get_contents($argv[1])));
        $store = $argv[2] . '/';
        $map = json_decode($argv[3], true);
        $move = plx_move_begin($store, $map);
        echo json_encode($move === null || ($move !== false
            && plx_move_renames($move, 'results', $store, function () use ($store, $map) {
                return plx_moved_entries($store, $map, function ($login) { return $login . '.xml'; });
            }, 'plx_merge_records')
            && plx_move_done($move)));`;
    return JSON.parse(execFileSync(phpPath, ['-r', script, library, store, JSON.stringify(map)], { encoding: 'utf8' }));
}

const doc = (...runs) => `<?xml version="1.0" encoding="UTF-8"?>\n<plexon>${runs.map((r) => `<job><id>${r}</id></job>`).join('')}</plexon>\n`;
const ids = (text) => text.match(/<id>[^<]*<\/id>/g);

// The journal of a move of map stopped in the renames' phase (1: parking, 2: placing), its plan
// made: what a run that ended there leaves.
function journal(map, plan, phase) {
    const sorted = Object.fromEntries(Object.entries(map).sort(([a], [b]) => (a < b ? -1 : 1)));
    const key = crypto.createHash('sha1').update(JSON.stringify(sorted)).digest('hex');
    const steps = { 'plan:renames:results': plan, 'renames:results': phase };
    return `<?php exit; ?>${JSON.stringify({ last: 0, done: [], current: { key, steps } })}`;
}

function fresh(files) {
    const store = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-move-'));
    for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(store, name), text);
    return store;
}
const contents = (store) => Object.fromEntries(fs.readdirSync(store).filter((f) => f.endsWith('.xml')).sort()
    .map((f) => [f, fs.readFileSync(path.join(store, f), 'utf8')]));
const mark = (store, number) => fs.writeFileSync(path.join(store, '.forgotten.php'), `<?php exit; ?>${number}`);

test('a swap ends with each pupil\'s own file from every state a run can stop in', () => {
    const [ana, bea] = [doc('ana'), doc('bea')];
    const map = { ana: 'bea', bea: 'ana' };
    const plan = { 'ana.xml': 'bea.xml', 'bea.xml': 'ana.xml' };
    const states = [
        { what: 'not begun', files: { 'ana.xml': ana, 'bea.xml': bea } },
        { what: 'halfway through parking', files: { '.moving~bea.xml': ana, 'bea.xml': bea }, phase: 1 },
        { what: 'all parked', files: { '.moving~bea.xml': ana, '.moving~ana.xml': bea }, phase: 2 },
        { what: 'halfway through placing', files: { 'bea.xml': ana, '.moving~ana.xml': bea }, phase: 2 },
    ];
    for (const { what, files, phase } of states) {
        const store = fresh(files);
        if (phase) fs.writeFileSync(path.join(store, '.moving.php'), journal(map, plan, phase));
        assert.equal(moveOnce(store, map), true, what);
        assert.deepEqual(contents(store), { 'ana.xml': bea, 'bea.xml': ana }, what);
        // Its store did not mark it done (a full disk): the next run changes nothing.
        assert.equal(moveOnce(store, map), true, what);
        assert.deepEqual(contents(store), { 'ana.xml': bea, 'bea.xml': ana }, `${what}, run again`);
        assert.deepEqual(fs.readdirSync(store).filter((f) => f.startsWith('.moving~')), [], what);
    }
});

test('the same map later moves again, and a target that holds something keeps it with what comes', () => {
    const store = fresh({ 'ana.xml': doc('1') });
    assert.equal(moveOnce(store, { ana: 'bea' }), true);
    assert.deepEqual(contents(store), { 'bea.xml': doc('1') });
    // bea removed, ana given to someone who stores and whose login becomes bea in turn: the
    // store's mark has moved on since.
    fs.unlinkSync(path.join(store, 'bea.xml'));
    fs.writeFileSync(path.join(store, 'ana.xml'), doc('2'));
    mark(store, 2);
    assert.equal(moveOnce(store, { ana: 'bea' }), true);
    assert.deepEqual(contents(store), { 'bea.xml': doc('2') });
    // bea holds something already (a half-done earlier merge): what she holds is not added twice.
    fs.writeFileSync(path.join(store, 'ana.xml'), doc('2', '3'));
    mark(store, 3);
    assert.equal(moveOnce(store, { ana: 'bea' }), true);
    assert.deepEqual(ids(contents(store)['bea.xml']), ['<id>2</id>', '<id>3</id>']);
    assert.equal(fs.existsSync(path.join(store, 'ana.xml')), false);

    // A merge that wrote its target and stopped before the parked file went: finished, it adds
    // nothing twice; a file that is not records is kept beside, never lost.
    const stopped = fresh({ '.moving~bea.xml': doc('4', '5'), 'bea.xml': doc('4', '5'), 'carla.xml': 'roto <' });
    fs.writeFileSync(path.join(stopped, '.moving.php'), journal({ ana: 'bea' }, { 'ana.xml': 'bea.xml' }, 2));
    assert.equal(moveOnce(stopped, { ana: 'bea' }), true);
    assert.deepEqual(ids(contents(stopped)['bea.xml']), ['<id>4</id>', '<id>5</id>']);
    assert.deepEqual(fs.readdirSync(stopped).filter((f) => f.startsWith('.moving~')), []);
    fs.writeFileSync(path.join(stopped, 'dora.xml'), doc('6'));
    mark(stopped, 4);
    assert.equal(moveOnce(stopped, { carla: 'dora' }), true);
    assert.deepEqual(ids(contents(stopped)['dora.xml']), ['<id>6</id>']);
    const kept = fs.readdirSync(stopped).filter((f) => f.startsWith('.kept~'));
    assert.deepEqual(kept.map((f) => fs.readFileSync(path.join(stopped, f), 'utf8')), ['roto <']);
});
