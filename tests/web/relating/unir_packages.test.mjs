// The published join activity's SCORM and Moodle packages reporting to their platforms (the pages
// and helpers: unir_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { isMoodleAnswer, openMoodleGame, scormRun } from '../wordgames/common.mjs';
import { pages, server, started, ANIMALS, clickJoin, messageGone } from './unir_play.mjs';

// Plays the SCORM package in scorm-again; play(frame) first (none: leave at once).
const scormPlay = (t, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)), { leave });

test('SCORM: a win reports passed; an extra join or leaving early failed; once each way',
     async (t) => {
    const win = async (frame) => {
        for (const [a, b] of ANIMALS) await clickJoin(frame, a, b);
        await frame.click('#buttonOk');
        await frame.waitForFunction(() => won && typeGame === 99);
    };
    const extra = async (frame) => {
        for (const [a, b] of ANIMALS) await clickJoin(frame, a, b);
        await clickJoin(frame, 'Cat', 'Guau');
        await frame.click('#buttonOk');
        await frame.waitForFunction(() => attempts === 1);
    };
    // Each run a subtest of its own, so that the next run takes its emptied page.
    for (const leave of ['navigate', 'remove']) {
        await t.test(`${leave}: a win`, async (t) => {
            const won = await scormPlay(t, win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '10');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
        for (const [what, play] of [['an extra join', extra], ['leaving early', null]]) {
            await t.test(`${leave}: ${what}`, async (t) => {
                const lost = await scormPlay(t, play, leave);
                assert.equal(lost.cmi.core.lesson_status, 'failed', leave);
                assert.equal(lost.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
            });
        }
    }
});

test('Moodle: the start, then one report per message', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await page.click('#buttonOk');
    await error;
    await messageGone(page);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    for (const [a, b] of ANIMALS) await clickJoin(page, a, b);
    await page.click('#buttonOk');
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[0].hend, posts[2].points, posts[2].attemps], ['xx:xx', '9', '1']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
