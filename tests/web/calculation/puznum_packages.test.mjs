// The number puzzle's SCORM package in a SCORM 1.2 host (passed only once the last operation is
// rebuilt, the points clamped, reported once whether the frame is left or removed) and its
// Moodle package. Both hold the "newuser" puzzle of puznum_play.mjs with three wrong checks
// allowed; the SCORM one gives 150 points.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords, scormRun } from '../common.mjs';
import { NEWUSER, pages, server, started, byMouse, build, solveAll } from './puznum_play.mjs';

const scormPlay = (t, operations, leave = 'navigate') => scormRun(t, server, started,
    operations && ((page, frame) => solveAll(frame, byMouse, operations, { fades: false })),
    { leave, clock: true });

test('SCORM: passed with the points clamped once the last operation is rebuilt, reported once', async (t) => {
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, NEWUSER, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed');
            // 150 points, clamped to the 100 a SCORM score holds.
            assert.equal(won.cmi.core.score.raw, '100');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 6\/6/);
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    // Five of the six rebuilt is not passed, and scores nothing yet.
    const early = await scormPlay(t, NEWUSER.slice(0, 5));
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
    assert.match(early.cmi.core.lesson_location, /ACERTOS: 5\/6/);
});

test('Moodle: "ini", "erro" for a wrong check, "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await build(page, byMouse, ['12', '-', '30'], '42');
    await error;
    await runClockUntil(page, () => !isShowMessage);
    // The wrong pieces are released, then everything rebuilt.
    await page.evaluate(() => $('.bGame').each((i, e) => { if (actualState[pieceAt(e)] === 1) { $(e).click(); } }));
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await solveAll(page, byMouse, NEWUSER);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.equal(posts[0].hend, 'xx:xx');
    // 10 points less 2 for the wrong check.
    assert.deepEqual([posts[2].attemps, posts[2].points], ['1', '8']);
    assertMoodleRecords(posts);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
