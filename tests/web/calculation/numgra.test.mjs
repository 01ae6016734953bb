// The number crossword played in headless Chromium: the numbers asked (mode 0) filled with the
// board's own numbers win, by mouse and by keys alone; boards whose rows need powers first,
// negative numbers after "-" and fractions are won by the editor's solution and lost by a wrong
// entry. Every page: 2 points, 1 taken a wrong check, "Try again", two seconds on show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { MODE0, PRECEDENCE, open, state, type, fillNumbers, check, cellsOf } from './numgra_play.mjs';

test('mode 0: the results follow the board, and its numbers win', async (t) => {
    const page = await open(t, 'mode0', { clock: true });
    // 3 + 4, 2 * 5, 3 * 2, 4 - 5 by the test's arithmetic.
    const results = await page.evaluate(() => ['r3_0', 'r3_2', 'r0_3', 'r2_3'].map((id) =>
        document.getElementById(id).textContent));
    assert.deepEqual(results.map(Number), [3 + 4, 2 * 5, 3 * 2, 4 - 5]);
    // Inputs exactly at the four numbers, the operators shown.
    assert.deepEqual(await page.evaluate(() => $('input.cell').map((i, e) => e.id).get()),
                     ['ic0_0', 'ic2_0', 'ic0_2', 'ic2_2']);
    assert.equal(await page.locator('select').count(), 0);
    // An incomplete board is a wrong attempt without the error label.
    await type(page, 0, 0, '3');
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.label], [['Error'], 1, -1, undefined]);
    // No check while the message shows.
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    await page.clock.runFor(2500);
    await fillNumbers(page, MODE0);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.label, s.okButton, s.successes, s.score], ['Ok', 'Well done', 0, 1, 1]);
    assertNoPageErrors(page);
});

test('mode 0 with the keyboard alone: Tab through the boxes, Enter on OK', async (t) => {
    const page = await open(t, 'mode0', { clock: true, noPointer: true });
    for (const value of ['3', '4', '2', '5']) {
        await page.keyboard.press('Tab');
        await page.keyboard.type(value);
    }
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'buttonOk');
    await page.keyboard.press('Enter');
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes], [['Ok'], 1]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('powers first and from the left, "-" before a negative number, fractions: the editor\'s solution wins', async (t) => {
    for (const [name, { board, row }] of Object.entries(PRECEDENCE)) {
        await t.test(name, async (t) => {
            const page = await open(t, name, { clock: true });
            // The row's result is the value the test computes, within the 15 digits the editor writes.
            const n = await page.evaluate(() => numCol);
            const shown = Number(await page.locator(`#r${n - 1}_0`).textContent());
            assert.ok(Math.abs(shown - row) <= 1e-12 * Math.max(1, Math.abs(row)), `${shown} ${row}`);
            // A wrong entry: the first number one more.
            const first = cellsOf(board)[0][2];
            await fillNumbers(page, board);
            await type(page, 0, 0, String(Number(first) + 1));
            await check(page);
            assert.deepEqual((await state(page)).messages, ['Error']);
            await page.clock.runFor(2500);
            await type(page, 0, 0, first);
            await check(page);
            const s = await state(page);
            assert.deepEqual([s.messages, s.successes], [['Error', 'Ok'], 1]);
            assertNoPageErrors(page);
        });
    }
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
