// The number crossword played in headless Chromium: the numbers asked (mode 0) filled with the
// board's own numbers win, by mouse and by keys alone. Every page: 2 points, 1 taken a wrong
// check, "Try again", two seconds on show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { MODE0, open, state, type, fillNumbers, check } from './numgra_play.mjs';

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

// The message boxes go beside the board, where the area has room: no cell, results included,
// lies under one (the veil over the area leaves them readable).
test('mode 0: the error and the success boxes leave every cell of the board in sight', async (t) => {
    const page = await open(t, 'mode0', { clock: true });
    const covered = () => page.evaluate(() => {
        const canvas = document.getElementById('plexonActCanvas');
        const at = canvas.getBoundingClientRect();
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const opaque = (x, y) => data[4 * (y * canvas.width + x) + 3] === 255;
        let box = 0;
        for (let y = 0; y < canvas.height; y++) for (let x = 0; x < canvas.width; x++) box += opaque(x, y);
        const cells = [...document.querySelectorAll('#tableNG td')].filter((td) => {
            const r = td.getBoundingClientRect();
            for (let y = Math.floor(r.top - at.top); y < r.bottom - at.top; y++)
                for (let x = Math.floor(r.left - at.left); x < r.right - at.left; x++)
                    if (x >= 0 && y >= 0 && x < canvas.width && y < canvas.height && opaque(x, y)) return true;
            return false;
        }).map((td) => td.id || td.textContent);
        return { box: box > 0, cells };
    });
    await check(page);
    await page.clock.runFor(500);
    assert.deepEqual(await covered(), { box: true, cells: [] });
    await page.clock.runFor(2500);
    await fillNumbers(page, MODE0);
    await check(page);
    await page.clock.runFor(500);
    assert.equal((await state(page)).label, 'Well done');
    assert.deepEqual(await covered(), { box: true, cells: [] });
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
