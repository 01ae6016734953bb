// A new user's table exported as a SCORM package played in scorm-again, and as a Moodle package
// reporting to the recording endpoint. Both come from tablas_pages_test.cpp: six columns by five
// rows whose hidden cells are "cats" (or "kitties") at column 2, row 1; "cat" (typed or spoken)
// at 3, 1; "MICE" (case-free) at 2, 2; the list "mice" at 3, 2; a check box ticked right at 4, 2;
// "children" at 2, 3; a check box unticked right at 3, 3; "sheep" at 2, 4. 10 points for the
// table, 3 taken for a wrong check, one error allowed before the game ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';

const pages = path.join(webPagesDir, 'tablas');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(() => typeof vCell !== 'undefined'
    && $('#plexonActCanvas').attr('width') !== '2px');
const right = { input21: 'cats', input31: 'cat', input22: 'mice', input23: 'children', input24: 'sheep' };
async function fillTable(frame, answers) {
    for (const [id, value] of Object.entries(answers)) await frame.fill('#' + id, value);
    await frame.selectOption('#select32', 'mice');
    await frame.evaluate(() => { document.getElementById('checkbox42').checked = true; });
}
const check = async (frame) => {
    await frame.click('#buttonOk');
    await frame.waitForFunction(() => isShowMessage && typeGame === 99);
};
const win = (frame) => fillTable(frame, right).then(() => check(frame));
const lose = async (frame) => {
    await fillTable(frame, { ...right, input24: 'sheeps' });
    await check(frame);
    await runClockUntil(frame, () => !isShowMessage);
    await check(frame);
};

const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave, clock: true });

test('SCORM: a right check reports passed once, also when the frame is removed; the attempts end failed',
     async (t) => {
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['remove', 'navigate']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            const raw = Number(won.cmi.core.score.raw);
            assert.ok(raw >= 0 && raw <= 100, `raw ${raw}`);
            assert.equal(won.set['cmi.core.lesson_location'][0],
                         '( ) INTENTOS: 0/1  ( ) ACERTOS: 1/1');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1, leave);
        });
    }
    const lost = await scormPlay(t, lose, 'remove');
    assert.equal(lost.cmi.core.lesson_status, 'failed');
    assert.equal(lost.cmi.core.score.raw, '0');
    assert.equal(lost.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

test('Moodle: "ini", then "erro" for an error and "ok" at the end, to the recording endpoint',
     async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await fillTable(page, { ...right, input21: 'cat' });
    await page.click('#buttonOk');
    await error;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await page.fill('#input21', 'kitties');
    await page.click('#buttonOk');
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.equal(posts[0].hend, 'xx:xx');
    assert.deepEqual([posts[2].attemps, posts[2].points], ['1', '7']);
    assertMoodleRecords(posts);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
