// The published dictation's SCORM and Moodle packages reporting to their platforms (the pages and
// helpers: ditado_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isMoodleAnswer, openMoodleGame } from '../wordgames/common.mjs';
import { scormRun } from '../common.mjs';
import { pages, server, started, SENTENCES, messageGone, answer } from './ditado_play.mjs';

test('SCORM: a win reports passed with its score, leaving early failed, once each way',
     async (t) => {
    const win = async (_page, frame) => {
        for (const sentence of SENTENCES) {
            await frame.focus('#textDict');
            await frame.page().keyboard.insertText(sentence);
            await frame.click('#buttonOk');
        }
        await frame.waitForFunction(() => isShowMessage && won);
    };
    // Each run a subtest of its own, so that the next run takes its emptied page.
    for (const leave of ['navigate', 'remove']) {
        await t.test(`${leave}: a win`, async (t) => {
            const won = await scormRun(t, server, started, win, { leave });
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '30');
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
        await t.test(`${leave}: leaving early`, async (t) => {
            const early = await scormRun(t, server, started, null, { leave });
            assert.equal(early.cmi.core.lesson_status, 'failed', leave);
            assert.equal(early.cmi.core.score.raw, '0');
            assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
});

test('Moodle: the start, then one report per message', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await answer(page, 'a dog');
    await error;
    await messageGone(page);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await page.evaluate(() => $('#textDict').html('<br><br>'));
    for (const sentence of SENTENCES) await answer(page, sentence);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[0].hend, posts[0].attemps], ['xx:xx', '0']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['29', '1']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
