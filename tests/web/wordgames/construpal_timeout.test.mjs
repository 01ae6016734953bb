// Build-the-word's time-out that shows the solution, and its Moodle package reporting to the
// module. The pages are described in construpal_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords } from './common.mjs';
import { pages, started, openGame, state, solve } from './construpal_play.mjs';

test('the time runs out: the message, then every word in a list of its own', async (t) => {
    const page = await openGame(t, 'time', { clock: true });
    await page.clock.runFor(11000);
    assert.equal((await state(page)).label, 'Sen tempo');
    await page.clock.runFor(5000);
    assert.equal(await page.locator('#plexonAct #words_div').textContent(), 'AB,BC,CA,');
    // The solution on show is not the learner's: OK does nothing.
    await page.press('#buttonOk', 'Enter');
    assert.deepEqual([(await state(page)).successes, (await state(page)).attempts], [0, 0]);
    assertNoPageErrors(page);
});

test('the Moodle package reports its start, an error and its success to the module', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    const erred = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=erro'));
    await page.click('#buttonOk');
    await erred;
    await page.waitForFunction(() => !isShowMessage, null, { timeout: 10000 });
    const ended = page.waitForResponse((r) => isMoodleAnswer(r)
                                              && r.request().postData().includes('state=ok'));
    await solve(page, page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assertMoodleRecords(posts);
    assert.deepEqual([posts[1].points, posts[1].attemps], ['-1', '1']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['29', '1']);
    assert.deepEqual(php.problems(), []);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
