// The new user's calculator of calculadora_packages.test.mjs as a SCORM package (150 points a
// target) in a SCORM 1.2 host and as a Moodle package.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';
import { pages, server, started, keys, SOLUTION } from './calculadora_play.mjs';

async function win(page, frame) {
    for (const line of SOLUTION) await keys(frame, line);
    await frame.waitForFunction(() => successes === 4);
}

test('SCORM: a win is passed with the points clamped, reported once, also when the frame is removed', async (t) => {
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormRun(t, server, started, win, { leave, clock: true });
            assert.equal(won.cmi.core.lesson_status, 'passed');
            // 4 x 150 points, clamped to the 100 a SCORM score holds.
            assert.equal(won.cmi.core.score.raw, '100');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 4\/4/);
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormRun(t, server, started, null, { clock: true });
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
});

test('Moodle: "ini", "erro" for a miss, "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await keys(page, '5 =');
    await error;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    for (const line of SOLUTION) await keys(page, line);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.equal(posts[0].hend, 'xx:xx');
    assert.deepEqual([posts[2].attemps, posts[2].points], ['1', String(4 * 2 - 1)]);
    assertMoodleRecords(posts);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
