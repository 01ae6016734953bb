// The guess-the-word SCORM and Moodle packages reporting to their platforms. The pages are
// described in morferi_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runClockUntil } from '../harness.mjs';
import { testScormReports, isMoodleAnswer, openMoodleGame, assertMoodleRecords }
    from './common.mjs';
import { pages, started, state, guess, scormPlay, solveAll } from './morferi_play.mjs';

testScormReports((t, finish) => scormPlay(t, finish ? solveAll : null),
                 { points: '30', wonAt: '  ( ) ACERTOS: 3/3', leftAt: '  (*) ACERTOS: 0/3' });

test('the SCORM package removed from its frame reports once', async (t) => {
    const { cmi, calls } = await scormPlay(t, solveAll, { leave: 'remove' });
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

test('a learner who passed before sees "Ok" at once, the OK button kept', async (t) => {
    const { cmi } = await scormPlay(t, async (page, frame) => {
        const shown = await state(frame);
        assert.deepEqual([shown.message, shown.ok, shown.label], [true, 1, 'Moi ben']);
    }, { initial: { lesson_status: 'passed' } });
    assert.equal(cmi.core.lesson_status, 'passed');
});

test('the Moodle package reports its start, an error and its success to the module', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const erred = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=erro'));
    await guess(page, page, 'xxxx', 3000);
    await erred;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=ok'));
    await solveAll(page, page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assertMoodleRecords(posts);
    assert.deepEqual([posts[1].points, posts[1].attemps], ['-1', '1']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['29', '0']);
    assert.deepEqual(php.problems(), []);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
