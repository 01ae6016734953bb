// The gap text's SCORM package in scorm-again and its Moodle package reporting to the recording
// endpoint. Both hold the two list texts of completar_pages_test.cpp: "The $cat$ sat on the
// $mat$." and "A $bird$ sings.", 10 points a gap, 1 taken a wrong one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';

const pages = path.join(webPagesDir, 'completar');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof txtC !== 'undefined' && document.getElementById('item1') != null);
const win = async (frame) => {
    await frame.selectOption('#item1', 'cat');
    await frame.selectOption('#item2', 'mat');
    await frame.click('#buttonOk');
    await frame.waitForFunction(() => document.getElementById('item3') != null);
    await frame.selectOption('#item3', 'bird');
    await frame.click('#buttonOk');
    await frame.waitForFunction(() => isShowMessage && typeGame === 99);
};

const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave });

test('SCORM: a win reports passed once, also when the frame is removed; leaving early failed',
     async (t) => {
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['remove', 'navigate']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            const raw = Number(won.cmi.core.score.raw);
            assert.ok(raw >= 0 && raw <= 100, `raw ${raw}`);
            assert.equal(won.set['cmi.core.lesson_location'][0], '  ( ) ACERTOS: 3/3');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1, leave);
            const early = await scormPlay(t, null, leave);
            assert.equal(early.cmi.core.lesson_status, 'failed', leave);
            assert.equal(early.cmi.core.score.raw, '0');
            assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
});

test('Moodle: "ini", then "erro" for an error and "ok" at the end, to the recording endpoint',
     async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await page.selectOption('#item1', 'dog');
    await page.selectOption('#item2', 'hat');
    await page.click('#buttonOk');
    await error;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await page.selectOption('#item1', 'cat');
    await page.selectOption('#item2', 'mat');
    await page.click('#buttonOk');
    await page.waitForFunction(() => document.getElementById('item3') != null);
    await page.selectOption('#item3', 'bird');
    await page.click('#buttonOk');
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.equal(posts[0].hend, 'xx:xx');
    assert.deepEqual([posts[2].attemps, posts[2].points], ['1', '28']);
    assertMoodleRecords(posts);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
