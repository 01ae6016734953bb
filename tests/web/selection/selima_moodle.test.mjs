// The images-and-sounds Moodle package reporting to the Moodle module. It holds "limit" (one
// wrong answer allowed). See selima_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords } from '../common.mjs';
import { pages, started, pick, check } from './selima_play.mjs';

async function solve(frame) {
    await pick(frame, 1);
    await check(frame);
    await pick(frame, 2, 3);
    await check(frame);
}

test('Moodle: "ini" at the start, "erro" for a wrong answer, "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const missed = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await pick(page, 2);
    await check(page);
    await missed;
    await page.clock.runFor(2500);
    await pick(page, 2);
    const won = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await solve(page);
    await won;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.attemps, p.points]),
                     [['exec', true, '0', '0'], ['erro', false, '1', '-1'], ['ok', false, '1', '5']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
