// The memory game's SCORM and Moodle packages (the eight authored pairs of "eight") played on
// their platforms: a win reported once as passed, also when the platform removes the frame; the
// attempts used up reported as failed; the Moodle module gets the start and one record for each
// message.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, openPage, recordSounds, openScormHost, installFakeClock,
         assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords } from '../common.mjs';
import { EIGHT, ready, pairCells, state, click, turnPair } from './memoria_play.mjs';

const pages = path.join(webPagesDir, 'memoria');
const server = await serveFolder(pages);

// Plays the SCORM package in scorm-again with play(page, frame), then leaves it by navigation
// or by removing its frame.
async function scormPlay(t, play, leave) {
    const page = await openPage(t, { clock: true });
    await recordSounds(page);
    await installFakeClock(page);
    const host = await openScormHost(page, server, '/scorm/scorm.htm',
                                     { core: { student_name: 'Doe, Jane' } });
    await ready(host.frame);
    await page.clock.runFor(2500);
    await play(page, host.frame);
    if (leave === 'navigate') await host.leave(); else await host.remove();
    await page.clock.runFor(100);
    await page.waitForFunction(() => window.scormCalls.some((c) => c.fn === 'LMSFinish'));
    const calls = await host.calls();
    assertNoPageErrors(page);
    return { cmi: await host.cmi(), calls };
}

const win = async (page, frame) => {
    for (const pair of await pairCells(frame, EIGHT)) await turnPair(page, frame, pair);
    assert.equal((await state(frame)).label, 'All pairs found');
};
// Eight wrong turns are allowed; the ninth uses the attempts up.
const lose = async (page, frame) => {
    const [[a]] = await pairCells(frame, EIGHT);
    for (let k = 0; k < 9; k++) {
        await turnPair(page, frame, [a, a]);
        await page.clock.runFor(2000);
    }
    assert.equal((await state(frame)).label, 'No turns left');
};

test('SCORM: a win reports passed once, also when the frame is removed; used-up turns failed',
     async (t) => {
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '10');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 8\/8$/);
        });
    }
    const lost = await scormPlay(t, lose, 'remove');
    assert.equal(lost.cmi.core.lesson_status, 'failed');
    assert.equal(lost.cmi.core.score.raw, '0');
    assert.match(lost.cmi.core.lesson_location, /^\(\*\) INTENTOS: 9\/8/);
});

test('Moodle: the start, then one record for the success message', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, ready, { clock: true });
    await page.clock.runFor(2500);
    const pairs = await pairCells(page, EIGHT);
    // A wrong turn shows no message, so it sends nothing.
    await click(page, pairs[0][0]);
    await click(page, pairs[1][1]);
    await runClockUntil(page, () => attempts === 1);
    await page.clock.runFor(2100);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    for (const [a, b] of pairs) {
        const found = (await state(page)).successes;
        await click(page, a);
        await click(page, b);
        await runClockUntil(page, (n) => successes === n + 1, found);
    }
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'ok']);
    assertMoodleRecords(posts);
    assert.deepEqual([posts[0].hend, posts[1].points, posts[1].attemps], ['xx:xx', '10', '1']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
