// The line chart's SCORM package in a SCORM 1.2 host (a win reported once as passed with the
// points clamped, whether the frame is left or removed; leaving early is failed) and its Moodle
// package. Both hold the week's lines in exercise 3; the SCORM one has 150 points.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';
import { WEEK, pages, server, started, check, dragAll } from './lineas_play.mjs';

test('SCORM: a win is passed with the points clamped, reported once, also when the frame is removed', async (t) => {
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormRun(t, server, started, async (page, frame) => {
                await dragAll(frame, WEEK, page.mouse);
                await check(frame);
                await frame.waitForFunction(() => successes === 1);
            }, { leave, clock: true });
            assert.equal(won.cmi.core.lesson_status, 'passed');
            assert.equal(won.cmi.core.score.raw, '100');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormRun(t, server, started, null, { clock: true });
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
});

test('Moodle: "ini", "erro" for a wrong check, "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await check(page);
    await error;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await dragAll(page, WEEK);
    await check(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[2].attemps, posts[2].points], ['1', '1']);
    assertMoodleRecords(posts);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
