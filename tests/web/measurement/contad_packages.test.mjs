// The money-counting SCORM package in a SCORM 1.2 host (a win passed and reported once, leaving
// early failed, a score below zero reported as 0) and its Moodle package's records.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';
import { started, enterOn, check } from './contad_money.mjs';

const pages = path.join(webPagesDir, 'contad');
const server = await serveFolder(pages);

async function win(page, frame) {
    for (const files of [['100.gif', '020.gif'], ['050.gif', '010.gif']]) {
        for (const file of files) await enterOn(frame, file);
        await check(frame);
    }
    await frame.waitForFunction(() => successes === 2 && typeGame === 99);
}

test('SCORM: a win is passed, reported once, also when the frame is removed; leaving early fails',
     async (t) => {
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormRun(t, server, started, win, { leave, clock: true });
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '2');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 2\/2/);
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormRun(t, server, started, null, { clock: true });
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
});

test('SCORM: a score below zero is reported as 0', async (t) => {
    const lost = await scormRun(t, server, started, async (page, frame) => {
        await enterOn(frame, '050.gif');
        await check(frame);
        await frame.waitForFunction(() => attempts === 1);
    }, { clock: true });
    assert.equal(lost.cmi.core.lesson_status, 'failed');
    assert.equal(lost.cmi.core.score.raw, '0');
});

test('Moodle: the start, an error and the end each post a record', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    await enterOn(page, '050.gif');
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await check(page);
    await error;
    await page.clock.runFor(2500);
    await enterOn(page, '050.gif', 'drop');
    await enterOn(page, '100.gif');
    await enterOn(page, '020.gif');
    await check(page);
    await enterOn(page, '050.gif');
    await enterOn(page, '010.gif');
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await check(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.attemps, p.points]),
                     [['exec', true, '0', '0'], ['erro', false, '1', '-1'], ['ok', false, '1', '1']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
