// The clock's SCORM package in a SCORM 1.2 host (a win reported once, whether the frame is left
// or removed; leaving early is failed), its Moodle package, whose "Next" message reports the
// activity as going on, and a new user's six items played to the end.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';
import { started, setClock, check, openClock, state, clickButton, askedTime } from './reloxos_clock.mjs';

const pages = path.join(webPagesDir, 'reloxos');
const server = await serveFolder(pages);

// Both clocks set and checked, each as the page asks for it (their order is random).
async function win(page, frame) {
    for (let k = 0; k < 2; k++) {
        await setClock(frame, 'analogue', ...(await askedTime(frame)));
        await check(frame);
        await page.clock.runFor(2500);
    }
    await frame.waitForFunction(() => successes === 2 && typeGame === 99);
}
const scormPlay = (t, won, leave = 'navigate') =>
    scormRun(t, server, started, won && win, { leave, clock: true });

test('SCORM: a win is passed with both clocks, reported once, also when the frame is removed',
     async (t) => {
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, true, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '2');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 2\/2/);
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormPlay(t, false);
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
});

test('Moodle: the start, the "Next" message and the end each post a record', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    // The clocks come in a random order: each is set as the page asks for it.
    await setClock(page, 'analogue', ...(await askedTime(page)));
    const next = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('attemps=0'));
    await check(page);
    await next;
    await runClockUntil(page, () => typeGame !== 99);
    await setClock(page, 'analogue', ...(await askedTime(page)));
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await check(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['exec', false, '1'], ['ok', false, '2']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test("a new user's six items play to the end on the analogue clock by buttons and the digital one by keys",
     async (t) => {
    const times = [[7, 0], [9, 20], [12, 0], [17, 45], [23, 5], [2, 30]];
    let page = await openClock(t, server, 'newanalogue');
    for (const [hour, minute] of times) {
        const s = await state(page);
        const forward = ((hour % 12) * 12 + minute / 5 - s.posH + 144) % 144;
        if (forward <= 72) await clickButton(page, 'analogue', 'right', forward);
        else await clickButton(page, 'analogue', 'left', 144 - forward);
        await page.click('#buttonOk');
        await page.clock.runFor(2500);
    }
    let s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 6, 0]);
    // Items 2 and 5 played their own sounds as they came up.
    assert.deepEqual(await page.evaluate(() => window.played), ['audio2', 'audio5']);
    assertNoPageErrors(page);

    page = await openClock(t, server, 'newdigital');
    for (const [hour, minute] of times) {
        await setClock(page, 'digital', hour, minute);
        await check(page);
        await page.clock.runFor(2500);
    }
    s = await state(page);
    assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 6, 0]);
    assertNoPageErrors(page);
});
