// The maze's SCORM and Moodle packages: "scorm.zip" holds "ends" (the start and end shown as
// found, cells c_1_0 and c_1_1 to click), "moodle.zip" holds "ordered" (c_0_0, c_1_0, c_1_1,
// c_2_1 in order); see laberinto_common.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runClockUntil } from '../harness.mjs';
import { scormRun, isMoodleAnswer, openMoodleGame, assertMoodleRecords } from '../common.mjs';
import { MAZE, pages, server } from './laberinto_common.mjs';

const ready = (frame) => frame.waitForFunction(() => typeof showMessage === 'function'
    && $('td.cell').first().attr('tabindex') === '0');
const win = async (page, frame) => {
    await frame.click('#c_1_0');
    await frame.click('#c_1_1');
    await frame.waitForFunction(() => isShowMessage);
};

test('SCORM: the middle of the path clicked reports passed, once, when the frame is removed',
     async (t) => {
    const { cmi, calls } = await scormRun(t, server, ready, win, { leave: 'remove' });
    assert.equal(cmi.core.lesson_status, 'passed');
    const raw = Number(cmi.core.score.raw);
    assert.ok(raw > 0 && raw <= 100, `raw ${raw}`);
    assert.match(cmi.core.lesson_location, /ACERTOS: 2\/2$/);
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

test('SCORM: leaving with the ends found and nothing clicked reports failed', async (t) => {
    const { cmi, calls } = await scormRun(t, server, ready);
    assert.equal(cmi.core.lesson_status, 'failed');
    assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
});

test('Moodle: "ini", "erro" for a cell out of order, "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, ready, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await page.click(`#${MAZE.path[1]}`);
    await error;
    await runClockUntil(page, () => !isShowMessage);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    for (const id of MAZE.path) await page.click(`#${id}`);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.equal(posts[0].hend, 'xx:xx');
    assert.deepEqual([posts[2].attemps, posts[2].points], ['1', '7']);
    assertMoodleRecords(posts);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
