// The three time-out options the ordering pages share, each its own subtest: 0 ends the game,
// 1 starts the time again, 2 shows the solution; OK stays dead after the time runs out. The
// page names are time0..time2; misorder(page) leaves a wrong order, shown(page) reads the order
// on the page and solution(page) the right one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';

export function testTimeOuts({ open, state, pressOk, misorder, shown, solution }) {
    test('time-out: 0 ends, 1 starts the time again, 2 shows the solution, and OK stays dead',
         async (t) => {
        for (const option of [0, 1, 2]) {
            await t.test(`time${option}`, async (t) => {
                const page = await open(t, `time${option}`, { clock: true });
                await misorder(page);
                await page.clock.runFor(11000);
                assert.equal((await state(page)).label, 'Out of time');
                await page.clock.runFor(3000);
                let s = await state(page);
                if (option === 1) {
                    assert.deepEqual([s.typeGame, s.message], [0, false]);
                    assert.ok(await page.evaluate(() => timeAct > 5));
                    return;
                }
                if (option === 2) assert.deepEqual(await shown(page), await solution(page));
                // The solution on the page is no win.
                await pressOk(page);
                s = await state(page);
                assert.deepEqual([s.successes, s.typeGame, s.label], [0, 99, 'Out of time']);
                assertNoPageErrors(page);
            });
        }
    });
}
