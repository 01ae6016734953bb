// The syllable activity's SCORM package in scorm-again and its Moodle package reporting to the
// recording endpoint. Both hold the three words of pconsil_pages_test.cpp: "ca-" (sa; so), "-to"
// (ga; go) and "lu-" (na; ne), 2 points a word, 1 taken a wrong answer, one attempt with the
// limit on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';

const pages = path.join(webPagesDir, 'pconsil');
const server = await serveFolder(pages);
const RIGHT = { 'ca-': 'sa', '-to': 'ga', 'lu-': 'na' };
const WRONG = { 'ca-': 'so', '-to': 'go', 'lu-': 'ne' };

const started = (frame) => frame.waitForFunction(
    () => typeof ram_G !== 'undefined' && document.getElementById('cellG0') != null);
// The pointer leaves the buttons first: the one it rests on shows its syllable in the word.
const choose = async (frame, table) => {
    await (frame.page ? frame.page() : frame).mouse.move(0, 0);
    const word = await frame.evaluate(() => $('#silWord').text());
    const index = await frame.evaluate((s) => $('.bGame').map((i, e) => $(e).data('syllable')).get()
        .indexOf(s), table[word]);
    await frame.click(`#cellG${index}`);
};
const win = async (frame) => {
    for (let k = 0; k < 3; k++) await choose(frame, RIGHT);
    await frame.waitForFunction(() => isShowMessage && typeGame === 99);
};
const lose = async (frame) => {
    await choose(frame, WRONG);
    await runClockUntil(frame, () => !isShowMessage);
    await choose(frame, WRONG);
    await frame.waitForFunction(() => isShowMessage && typeGame === 99);
};

const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave, clock: true });

test('SCORM: a win reports passed once, also when the frame is removed; Attempts and leaving early fail',
     async (t) => {
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['remove', 'navigate']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            const raw = Number(won.cmi.core.score.raw);
            assert.ok(raw > 0 && raw <= 100, `raw ${raw}`);
            assert.equal(won.set['cmi.core.lesson_location'][0],
                         '( ) INTENTOS: 0/1  ( ) ACERTOS: 3/3');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1, leave);
        });
    }
    const lost = await scormPlay(t, lose, 'remove');
    assert.equal(lost.cmi.core.lesson_status, 'failed');
    assert.equal(lost.cmi.core.score.raw, '0');
    assert.equal(lost.set['cmi.core.lesson_location'][0], '(*) INTENTOS: 2/1  (*) ACERTOS: 0/3');
    const early = await scormPlay(t, null, 'navigate');
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

test('Moodle: "ini", then one record for each message: "erro" for an error, "ok" at the end',
     async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await choose(page, WRONG);
    await error;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await win(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.equal(posts[0].hend, 'xx:xx');
    assert.deepEqual([posts[2].attemps, posts[2].points], ['1', '5']);
    assertMoodleRecords(posts);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
