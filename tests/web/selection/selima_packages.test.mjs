// The images-and-sounds SCORM package reporting to its platform. It holds "limit" (one wrong
// answer allowed). See selima_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveFolder } from '../harness.mjs';
import { scormRun } from '../common.mjs';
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
