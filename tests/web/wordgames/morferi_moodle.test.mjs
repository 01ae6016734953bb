// The guess-the-word Moodle package reporting to the module. The pages are described in
// morferi_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runClockUntil } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords } from './common.mjs';
import { pages, started, guess, solveAll } from './morferi_play.mjs';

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
