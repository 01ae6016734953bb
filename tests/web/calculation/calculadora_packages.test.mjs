// A new user's calculator ("newuser": 12, 0.25, 0.5 and 7 in slot order, degrees at the start,
// the keys 9 and "." off, memory on) played to its end by mouse, keyboard and touch.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { open, openTouch, state, keys, taps, keyboardKeys, SOLUTION } from './calculadora_play.mjs';

for (const [way, press] of [['mouse', keys], ['keyboard', keyboardKeys], ['touch', taps]]) {
    test(`played to its end by ${way}`, async (t) => {
        const page = way === 'touch' ? await openTouch(t, 'newuser')
            : await open(t, 'newuser', { clock: true, noPointer: way === 'keyboard' });
        assert.equal(await page.locator('#numdeg').evaluate((e) => getComputedStyle(e).color), 'rgb(0, 0, 0)');
        for (const [k, line] of SOLUTION.entries()) {
            await press(page, line);
            assert.equal((await state(page)).successes, k + 1, line);
        }
        const s = await state(page);
        assert.deepEqual([s.messages, s.score, s.attempts], [['Ok'], 4 * 2, 0]);
        if (way === 'keyboard') await assertNoPointerMoved(page);
        assertNoPageErrors(page);
    });
}
