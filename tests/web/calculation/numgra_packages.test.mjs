// The number crossword's SCORM package in a SCORM 1.2 host (a win reported once as passed,
// whether the frame is left or removed; leaving early is failed; a passed learner returning sees
// the success message and no start button) and its Moodle package. Both hold the "mode0" board
// of numgra_play.mjs with one attempt and the limit on; the SCORM one has 150 points, 60 s and a
// start button.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil, openPage, recordSounds, openScormHost } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';
import { MODE0, pages, server, started, fillNumbers, check } from './numgra_play.mjs';

async function win(page, frame) {
    // The start button waits over the board.
    await frame.dispatchEvent('#plexonActCanvas', 'mousedown');
    await fillNumbers(frame, MODE0);
    await check(frame);
    await frame.waitForFunction(() => successes === 1);
}
const scormPlay = (t, won, leave = 'navigate') => scormRun(t, server, started, won && win, { leave, clock: true });

test('SCORM: a win is passed with the points clamped, reported once, also when the frame is removed', async (t) => {
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, true, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed');
            // 150 points, clamped to the 100 a SCORM score holds.
            assert.equal(won.cmi.core.score.raw, '100');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 1\/1/);
            assert.match(won.set['cmi.core.session_time'][0], /^\d{4}:\d{2}:\d{2}$/);
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormPlay(t, false);
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
});

test('SCORM: a passed learner returning sees the success message, the start button gone', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const host = await openScormHost(page, server, '/scorm/scorm.htm',
                                     { core: { student_name: 'Doe, Jane', lesson_status: 'passed' } });
    await started(host.frame);
    await host.frame.waitForFunction(() => isShowMessage && typeGame === 99);
    assert.equal(await host.frame.locator('#buttonOk').count(), 0);
    await host.leave();
    const calls = await host.calls();
    assertNoPageErrors(page);
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 0);
});

test('Moodle: "ini", "erro" for a wrong check, "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await check(page);
    await error;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await fillNumbers(page, MODE0);
    await check(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.equal(posts[0].hend, 'xx:xx');
    assert.deepEqual([posts[2].attemps, posts[2].points], ['1', '1']);
    assertMoodleRecords(posts);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
