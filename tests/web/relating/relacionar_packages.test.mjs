// The relate activity's SCORM and Moodle packages report to their platforms (the pages and
// helpers: relacionar_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { isMoodleAnswer, openMoodleGame, assertNoPointerMoved, scormRun }
    from '../wordgames/common.mjs';
import { pages, server, started, openRel, item, FOUR, textPairs, shown, state, messageGone,
         stepRightTo, click, key, playToTheEnd } from './relacionar_play.mjs';

// Plays the SCORM package in scorm-again; play(frame) first (none: leave at once).
const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave });

test('SCORM: a win reports passed, leaving early failed, once each way', async (t) => {
    const win = async (frame) => {
        await playToTheEnd(frame, textPairs(3));
        await frame.waitForFunction(() => won && typeGame === 99);
    };
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '30');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
            const early = await scormPlay(t, null, leave);
            assert.equal(early.cmi.core.lesson_status, 'failed', leave);
            assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
});

test('Moodle: the start, then one report per message', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const { left } = await shown(page);
    const wrong = [...textPairs(3).values()].find((right) => right !== textPairs(3).get(left));
    await stepRightTo(page, wrong, click);
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await page.click('#buttonOk');
    await error;
    await messageGone(page);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await playToTheEnd(page, textPairs(3));
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[0].hend, posts[2].points, posts[2].attemps], ['xx:xx', '29', '1']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
