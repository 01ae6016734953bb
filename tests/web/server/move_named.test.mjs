// A login's files moved through a map (plx_move_named), from every state a run can stop in: two
// pupils who swap logins keep their own whatever run finished the move, a run that finished is
// never done again (a swap done twice undoes itself), a later move of the same map still moves,
// and a target that holds something already is merged, never lost.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { sourceDir } from '../harness.mjs';
import { phpPath } from '../php.mjs';

const library = path.join(sourceDir, 'server', 'frame', 'assets', 'login_checks.php');

// Runs the move of map over the files of store once: true when it says it is done.
function moveOnce(store, map) {
    const script = `
        eval('?><?php ' . file_get_contents($argv[1]));
        $pairs = [];
        foreach (json_decode($argv[3], true) as $from => $to) $pairs[] = ["$argv[2]/$from.xml", "$argv[2]/$to.xml"];
        echo json_encode(plx_move_named("$argv[2]/.moves.php", $pairs, 'plx_merge_records'));`;
    return JSON.parse(execFileSync(phpPath, ['-r', script, library, store, JSON.stringify(map)], { encoding: 'utf8' }));
}

const doc = (...runs) => `<?xml version="1.0" encoding="UTF-8"?>\n<plexon>${runs.map((r) => `<job><id>${r}</id></job>`).join('')}</plexon>\n`;
const journal = (pairs, phase) => `<?php exit; ?>\n${JSON.stringify({ pairs, phase })}`;

function fresh(files) {
    const store = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-move-'));
    for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(store, name), text);
    return store;
}
const contents = (store) => Object.fromEntries(fs.readdirSync(store).filter((f) => f.endsWith('.xml')).sort()
    .map((f) => [f, fs.readFileSync(path.join(store, f), 'utf8')]));

test('a swap ends with each pupil\'s own file from every state a run can stop in', () => {
    const [ana, bea] = [doc('ana'), doc('bea')];
    const map = { ana: 'bea', bea: 'ana' };
    const pairsOf = (store) => [[`${store}/ana.xml`, `${store}/bea.xml`], [`${store}/bea.xml`, `${store}/ana.xml`]];
    const states = [
        { what: 'not begun', files: { 'ana.xml': ana, 'bea.xml': bea } },
        { what: 'halfway through the first phase', files: { '.moving.bea.xml': ana, 'bea.xml': bea }, phase: 'first' },
        { what: 'the first phase done', files: { '.moving.bea.xml': ana, '.moving.ana.xml': bea }, phase: 'first' },
        { what: 'halfway through the second phase', files: { 'bea.xml': ana, '.moving.ana.xml': bea }, phase: 'second' },
    ];
    for (const { what, files, phase } of states) {
        const store = fresh(files);
        if (phase) fs.writeFileSync(path.join(store, '.moves.php'), journal(pairsOf(store), phase));
        assert.equal(moveOnce(store, map), true, what);
        assert.deepEqual(contents(store), { 'ana.xml': bea, 'bea.xml': ana }, what);
        // Its store did not mark it done (a full disk): the next run changes nothing.
        assert.equal(moveOnce(store, map), true, what);
        assert.deepEqual(contents(store), { 'ana.xml': bea, 'bea.xml': ana }, `${what}, run again`);
        assert.deepEqual(fs.readdirSync(store).filter((f) => f.startsWith('.moving.')), [], what);
    }
});

test('the same map later moves again, and a target that holds something keeps it with what comes', () => {
    const store = fresh({ 'ana.xml': doc('1') });
    assert.equal(moveOnce(store, { ana: 'bea' }), true);
    assert.deepEqual(contents(store), { 'bea.xml': doc('1') });
    // bea removed, ana given to someone who stores and whose login becomes bea in turn.
    fs.unlinkSync(path.join(store, 'bea.xml'));
    fs.writeFileSync(path.join(store, 'ana.xml'), doc('2'));
    assert.equal(moveOnce(store, { ana: 'bea' }), true);
    assert.deepEqual(contents(store), { 'bea.xml': doc('2') });
    // A half-done earlier merge: what the target holds already is not added twice.
    fs.writeFileSync(path.join(store, 'ana.xml'), doc('2', '3'));
    assert.equal(moveOnce(store, { ana: 'bea' }), true);
    const merged = contents(store)['bea.xml'].replace(/\s+/g, '');
    assert.deepEqual(merged.match(/<id>\d<\/id>/g), ['<id>2</id>', '<id>3</id>']);
    assert.equal(fs.existsSync(path.join(store, 'ana.xml')), false);
});
