// The line and bar charts played in headless Chromium with the mouse and the answer lists: the
// week's lines moved to their values (exercise 3), the shop's bars read into the lists
// (exercise 2) and both at once (exercise 4). Every page: 2 points, 1 taken a wrong check,
// "Try again", two seconds on show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { WEEK, SHOP, open, state, check, geometry, dragPoint, dragAll, pickAll, disabledLists,
         yPixel } from './lineas_play.mjs';

test('exercise 3, lines: every point dragged to its value is right; one step off is an error', async (t) => {
    const page = await open(t, 'lines3', { clock: true });
    const g = await geometry(page);
    // The axis reaches the largest value of the table, the unlabelled row's 300, plus a step.
    assert.deepEqual([g.maxY, g.iniAxe, g.n, g.bars], [350, 0, 3, false]);
    assert.deepEqual((await state(page)).values, [[0, 0, 0], [0, 0, 0]]);
    const offByOne = [WEEK[0], [WEEK[1][0], WEEK[1][1] + 10, WEEK[1][2]]];
    await dragAll(page, offByOne);
    assert.deepEqual((await state(page)).values, offByOne);
    // Each ring follows its point.
    const ring = await page.evaluate(() => Number(document.getElementById('2_point1').getAttribute('cy')));
    assert.ok(Math.abs(ring - yPixel(g, WEEK[1][1] + 10)) < 0.01, `ring at ${ring}`);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.label], [['Error'], 1, -1, 'Try again']);
    // Nothing moves while the message shows.
    await dragPoint(page, g, 2, 1, WEEK[1][1]);
    assert.deepEqual((await state(page)).values, offByOne);
    await page.clock.runFor(2500);
    await dragPoint(page, g, 2, 1, WEEK[1][1]);
    // Below the axis start a point stays on it; above the top it stays on the top.
    await dragPoint(page, g, 1, 2, -200);
    assert.equal((await state(page)).values[0][2], 0);
    await dragPoint(page, g, 1, 2, 10000);
    assert.equal((await state(page)).values[0][2], 350);
    await dragPoint(page, g, 1, 2, WEEK[0][2]);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.label, s.okButton, s.successes, s.score], ['Ok', 'Well done', 0, 1, 1]);
    // The chart is over: a drag moves nothing.
    await page.clock.runFor(2500);
    await dragPoint(page, g, 1, 0, 300);
    assert.deepEqual((await state(page)).values, WEEK);
    assertNoPageErrors(page);
});

test('exercise 2, bars: every list set to the chart is right; a wrong one locks only the right ones', async (t) => {
    const page = await open(t, 'bars2', { clock: true });
    // The bars show the values; dragging does nothing here.
    assert.deepEqual((await state(page)).values, SHOP);
    const g = await geometry(page);
    assert.deepEqual([g.bars, g.nBar, g.maxY], [true, 3, 220]);
    await dragPoint(page, g, 1, 0, 200);
    assert.deepEqual((await state(page)).values, SHOP);
    const wrong = SHOP.map((row) => row.slice());
    wrong[2][4] = 80;
    await pickAll(page, wrong);
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    const locked = await disabledLists(page);
    assert.equal(locked.length, 23);
    assert.ok(!locked.includes('3_5'));
    await page.clock.runFor(2500);
    await page.locator('[id="3_5"]').selectOption(String(SHOP[2][4]));
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.successes], ['Ok', 1]);
    assert.equal((await disabledLists(page)).length, 24);
    assertNoPageErrors(page);
});

test('exercise 4, bars of three series: the chart and the lists must both be right, one of each wrong is an error', async (t) => {
    const page = await open(t, 'bars4', { clock: true });
    assert.deepEqual((await state(page)).values, SHOP.map((row) => row.map(() => 0)));
    const chartOff = SHOP.map((row) => row.slice());
    chartOff[1][6] = 140;
    await dragAll(page, chartOff);
    await pickAll(page, SHOP);
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    // The list beside the wrong bar is not locked, though it is right.
    assert.ok(!(await disabledLists(page)).includes('2_7'));
    await page.clock.runFor(2500);
    const g = await geometry(page);
    // The bar right now, its list wrong.
    await dragPoint(page, g, 2, 6, SHOP[1][6]);
    await page.locator('[id="2_7"]').selectOption('140');
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error', 'Error']);
    await page.clock.runFor(2500);
    await page.locator('[id="2_7"]').selectOption(String(SHOP[1][6]));
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.successes, s.attempts], ['Ok', 1, 2]);
    assertNoPageErrors(page);
});
