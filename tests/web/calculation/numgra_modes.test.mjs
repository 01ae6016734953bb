// The number crossword's other ways of asking and its limits in headless Chromium: operators
// asked with their own signs (mode 1), cells chosen by the author (mode 2) with one attempt, the
// key filter of the boxes, the solution shown at the time-out, the full scoreboard, and a new
// user's 6 x 6 board built through the cell dialog. Boards as in numgra_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { MODE0, open, state, type, check } from './numgra_play.mjs';

const optionsOf = (page, id) => page.evaluate((i) =>
    $(document.getElementById(i)).find('option').map((k, o) => [[o.value, o.textContent]]).get(), id);

test('mode 1: every list offers the ticked signs, "x" for "*"; right signs win, a wrong one is an error', async (t) => {
    const page = await open(t, 'signs', { clock: true });
    // 3 * 4 and 5 - 2 in the rows, + and - in the columns.
    const lists = ['selc1_0', 'selc0_1', 'selc2_1', 'selc1_2'];
    assert.deepEqual(await page.evaluate(() => $('select.cell').map((i, e) => e.id).get()).then((ids) => ids.sort()),
                     [...lists].sort());
    for (const id of lists) assert.deepEqual(await optionsOf(page, id), [['+', '+'], ['-', '-'], ['*', 'x']]);
    assert.equal(await page.locator('input.cell').count(), 0);
    const right = { selc1_0: '*', selc0_1: '+', selc2_1: '-', selc1_2: '-' };
    for (const [id, sign] of Object.entries(right)) await page.selectOption(`#${id}`, sign);
    await page.selectOption('#selc1_2', '+');
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.label], [['Error'], 1, -1, 'Try again']);
    await page.clock.runFor(2500);
    await page.selectOption('#selc1_2', '-');
    await check(page);
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Error', 'Ok'], 1, 1]);
    assertNoPageErrors(page);
});

test('mode 2 with one attempt: boxes only at the chosen cells; "Attempts" ends it, then OK does nothing', async (t) => {
    const page = await open(t, 'cells', { clock: true });
    assert.deepEqual(await page.evaluate(() => $('.cell').map((i, e) => e.id).get()), ['ic0_0', 'selc1_2']);
    // The shown cells hold the board's other numbers and signs.
    assert.deepEqual(await page.evaluate(() => ['s2_0', 's1_0', 's0_2', 's2_2', 's0_1'].map((id) =>
        document.getElementById(id).textContent)), ['4', '+', '2', '5', '*']);
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    await page.clock.runFor(2500);
    await type(page, 0, 0, '4');
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.label], [['Error', 'Attempts'], 2, 'No attempts left']);
    await page.clock.runFor(2500);
    // The right board now counts for nothing, by mouse or by key.
    await type(page, 0, 0, '3');
    await page.selectOption('#selc1_2', '*');
    await check(page);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.attempts], [['Error', 'Attempts'], 0, 2]);
    assertNoPageErrors(page);
});

test('the boxes take numbers: "12a" becomes "0" as the key is released, "-", "3.5" and "-4" stay', async (t) => {
    const page = await open(t, 'mode0');
    for (const [typed, kept] of [['12a', '0'], ['-', '-'], ['3.5', '3.5'], ['-4', '-4']]) {
        await type(page, 0, 0, typed);
        assert.equal(await page.inputValue('#ic0_0'), kept, typed);
    }
    assertNoPageErrors(page);
});

test('time-out with the solution shown: every box and list gets the solution, nothing is scored', async (t) => {
    const page = await open(t, 'time2', { clock: true });
    await type(page, 0, 0, '9');
    await page.clock.runFor(11000);
    await runClockUntil(page, () => window.messages.includes('Time'));
    await page.clock.runFor(3000);
    const board = await page.evaluate(() => ({
        boxes: ['ic0_0', 'ic2_0', 'ic0_2', 'ic2_2'].map((id) => document.getElementById(id).value),
        results: ['r3_0', 'r3_2', 'r0_3', 'r2_3'].map((id) => document.getElementById(id).textContent),
        shown: document.getElementById('s1_0').textContent }));
    assert.deepEqual(board, { boxes: ['3', '4', '2', '5'], results: ['7', '10', '6', '-1'], shown: '+' });
    // The shown solution cannot be turned into a success.
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Time'], 0, 0]);
    assertNoPageErrors(page);
});

test('the full scoreboard: 70 x 235, ticking without errors', async (t) => {
    const page = await open(t, 'scoreboard', { clock: true });
    assert.deepEqual(await page.evaluate(() => {
        const c = document.getElementById('plexonTabCanvas');
        return [c.width, c.height];
    }), [70, 235]);
    const before = await page.evaluate(() => timeAct);
    await page.clock.runFor(5000);
    assert.equal(await page.evaluate(() => timeAct), before - 5);
    assertNoPageErrors(page);
});

test("a new user's 6 x 6 board with all five signs and a fractional result is solved", async (t) => {
    const page = await open(t, 'newuser', { clock: true });
    // 8 / 5 + 1 = 2.6, 2 ^ 3 - 4 = 4, 6 * 2 + 1 = 13; columns 8 - 2 + 6, 5 * 3 - 2, 1 + 4 * 1.
    assert.deepEqual(await page.evaluate(() => ['r5_0', 'r5_2', 'r5_4', 'r0_5', 'r2_5', 'r4_5'].map((id) =>
        Number(document.getElementById(id).textContent))), [8 / 5 + 1, 2 ** 3 - 4, 6 * 2 + 1, 8 - 2 + 6, 5 * 3 - 2, 1 + 4 * 1]);
    await type(page, 0, 0, '8');
    await type(page, 2, 2, '3');
    await type(page, 4, 4, '1');
    await page.selectOption('#selc1_0', '/');
    await page.selectOption('#selc3_2', '-');
    await page.selectOption('#selc2_1', '*');
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes], [['Ok'], 1]);
    assertNoPageErrors(page);
});

test('mode 0 solved after a wrong number keeps the boxes as typed', async (t) => {
    const page = await open(t, 'mode0', { clock: true });
    for (const [c, r, v] of [[0, 0, '3'], [2, 0, '4'], [0, 2, '2'], [2, 2, '6']]) await type(page, c, r, v);
    await check(page);
    await page.clock.runFor(2500);
    assert.equal(await page.inputValue('#ic0_0'), '3');
    await type(page, 2, 2, '5');
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error', 'Ok']);
    assert.ok(MODE0);
    assertNoPageErrors(page);
});
