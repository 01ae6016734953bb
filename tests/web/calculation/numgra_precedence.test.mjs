// Number crossword boards of 4 x 4 whose rows need powers first, a negative number after "-" and
// a fraction, played in headless Chromium: each is won by the editor's own solution and lost by a
// wrong entry; entries that are no number are wrong without an error. Boards as in
// numgra_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { PRECEDENCE, open, state, fillNumbers, check, playPrecedence } from './numgra_play.mjs';

test('"-2 ^ 2", "3 - -4" and "7 / 3": the editor\'s solution wins, a wrong number does not', async (t) => {
    for (const name of ['negpow', 'minusneg', 'sevenths']) await t.test(name, (t) => playPrecedence(t, name));
});

test('a lone "-" or a pasted text is wrong, and the check never throws', async (t) => {
    const page = await open(t, 'minusneg', { clock: true });
    await fillNumbers(page, PRECEDENCE.minusneg.board);
    for (const entry of ['-', '4x', '']) {
        await page.locator('#ic2_0').fill(entry);
        await check(page);
        const s = await state(page);
        assert.equal(s.messages.at(-1), 'Error', JSON.stringify(entry));
        await page.clock.runFor(2500);
    }
    assertNoPageErrors(page);
});
