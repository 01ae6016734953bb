// The published classification's SCORM and Moodle packages reporting to their platforms (the
// pages and helpers: clasifi_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isMoodleAnswer, openMoodleGame, assertNoPointerMoved, scormRun } from '../common.mjs';
import { pages, server, started, openSort, ANIMALS, PLANTS, STONES, SORT, shown, state, exactly,
         cellOf, messageGone, nextShown, fingerprint, sortAll } from './clasifi_play.mjs';

test('SCORM: a win reports passed with its score, leaving early failed, once each way',
     async (t) => {
    const win = async (_page, frame) => {
        await sortAll(frame);
        await frame.waitForFunction(() => isShowMessage && won);
    };
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormRun(t, server, started, win, { leave });
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '60');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
            const early = await scormRun(t, server, started, null, { leave });
            assert.equal(early.cmi.core.lesson_status, 'failed', leave);
            assert.equal(early.cmi.core.score.raw, '0');
            assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
});

test('Moodle: the start, then one report per message', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const item = await shown(page);
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await cellOf(page, SORT[item] === STONES ? ANIMALS : STONES).click();
    await error;
    await messageGone(page);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await sortAll(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[0].hend, posts[0].attemps], ['xx:xx', '0']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['59', '1']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
