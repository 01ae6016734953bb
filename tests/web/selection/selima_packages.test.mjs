// The images-and-sounds SCORM and Moodle packages reporting to their platforms. Both hold
// "limit" (one wrong answer allowed). See selima_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveFolder } from '../harness.mjs';
import { scormRun, isMoodleAnswer, openMoodleGame, assertMoodleRecords } from '../common.mjs';
import { pages, started, state, pick, check } from './selima_play.mjs';

const server = await serveFolder(pages);

async function solve(frame) {
    await pick(frame, 1);
    await check(frame);
    await pick(frame, 2, 3);
    await check(frame);
}

test('SCORM: solved is passed with one report, also when the frame is removed; left early fails',
     async (t) => {
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const { cmi, calls } = await scormRun(t, server, started, async (page, frame) => {
                await solve(frame);
                assert.equal((await state(frame)).successes, 2);
            }, { leave });
            assert.equal(cmi.core.lesson_status, 'passed', leave);
            const raw = Number(cmi.core.score.raw);
            assert.ok(raw > 0 && raw <= 100, `raw ${raw}`);
            assert.match(cmi.core.lesson_location, /ACERTOS: 2\/2/);
            assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const { cmi } = await scormRun(t, server, started, async (page, frame) => {
        await pick(frame, 1);
        await check(frame);
    }, { leave: 'remove' });
    assert.equal(cmi.core.lesson_status, 'failed');
    assert.match(cmi.core.lesson_location, /ACERTOS: 1\/2/);
});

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
