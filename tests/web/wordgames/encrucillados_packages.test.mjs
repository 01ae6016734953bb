// The published crossword's SCORM report and Moodle records (the pages and helpers:
// encrucillados_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openPage, recordSounds, openScormHost, assertNoPageErrors } from '../harness.mjs';
import { startRecordingPhpServer } from '../php.mjs';
import { openGamePage } from './common.mjs';
import { pages, server, boardReady, check, solve, until } from './encrucillados_play.mjs';

test('SCORM: a win reports passed with the score; leaving early reports failed', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    let host = await openScormHost(page, server, '/scorm/scorm.htm');
    await boardReady(host.frame);
    await solve(page, host.frame);
    await host.frame.dispatchEvent('#buttonOk', 'mousedown');
    await host.frame.waitForFunction(() => successes === 1);
    await host.leave();
    let cmi = await host.cmi();
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(cmi.core.score.raw, '10');
    assert.equal(cmi.core.lesson_location, '  ( ) ACERTOS: 1/1');
    assert.match(cmi.core.session_time, /^\d{2,4}:\d{2}:\d{2}$/);
    assert.ok((await host.calls()).every((c) => c.error === '0'), 'the run-time refused a call');

    const early = await openPage(t);
    host = await openScormHost(early, server, '/scorm/scorm.htm');
    await host.frame.waitForFunction(() => typeof writeDir !== 'undefined');
    await host.leave();
    cmi = await host.cmi();
    assert.equal(cmi.core.lesson_status, 'failed');
    assert.equal(cmi.core.score.raw, '0');
    assert.equal(cmi.core.lesson_location, '  (*) ACERTOS: 0/1');
    assert.match(cmi.core.session_time, /^\d{2,4}:\d{2}:\d{2}$/);
});

test('Moodle: the start and the result reach the module below the course path', async (t) => {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-cw-'));
    t.after(() => fs.rmSync(root, { recursive: true, force: true }));
    const place = path.join(root, 'site', 'course', 'view');
    fs.mkdirSync(place, { recursive: true });
    fs.cpSync(path.join(pages, 'moodle'), path.join(place, 'moodle'), { recursive: true });
    fs.writeFileSync(path.join(root, 'favicon.ico'), ''); // asked for by the browser itself
    const php = await startRecordingPhpServer(root, ['/site/mod/plexon/plexon_lib.php'], '{}');
    const page = await openGamePage(t, php.url('/site/course/view/moodle/moodle.htm'), boardReady);
    await solve(page);
    await check(page);
    await page.waitForFunction(() => successes === 1);
    await until(() => php.records().length >= 2, 'the two records');
    const posts = php.records().map((r) => r.post);
    assert.equal(posts.length, 2);
    assert.equal(posts[0].action, 'add_job');
    assert.equal(posts[0].state, 'exec');
    assert.equal(posts[0].hend, 'xx:xx');
    assert.equal(posts[0].paq_name, 'moodle');
    assert.match(posts[0].plexon_id, /^moodle\d{14}$/);
    assert.equal(posts[1].state, 'ok');
    assert.equal(posts[1].points, '10');
    assert.equal(posts[1].attemps, '0');
    assert.match(posts[1].hend, /^\d{2}:\d{2}:\d{2} h$/);
    assert.deepEqual(php.problems(), []);
    assertNoPageErrors(page);
});
