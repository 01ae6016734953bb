// The pie chart played in headless Chromium: painting the sectors' counts of arcs by mouse
// (mode 3), picking values and percentages on the painted pie (mode 2), and both by the keyboard
// alone (mode 4). Every page: 2 points, 1 taken a wrong check, "Try again", two seconds on show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { WEATHER, WEEK, shares, arcCount, runs, open, state, check, paintByMouse, scrambledPlan, arcPixel,
         pickValues, paintByKeys, tabTo, pressUnder } from './tartas_play.mjs';

test('mode 3: the counts of arcs are right wherever they lie; one short is an error', async (t) => {
    const page = await open(t, 'mode3', { clock: true });
    const n = arcCount(WEATHER);
    assert.equal(await page.evaluate(() => arcs.length), n);
    const plan = scrambledPlan(WEATHER);
    // The last sector one arc short.
    await paintByMouse(page, [...plan.slice(0, 2), [2, plan[2][1].slice(1)]], n);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.label], [['Error'], 1, -1, 'Try again']);
    // Nothing is painted while the message shows.
    await pressUnder(page, [[2, [plan[2][1][0]]]], n);
    assert.deepEqual((await state(page)).fills, s.fills);
    await page.clock.runFor(2500);
    await paintByMouse(page, [[2, [plan[2][1][0]]]], n);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.label, s.okButton, s.successes, s.score], ['Ok', 'Well done', 0, 1, 1]);
    // The chart is over: a press paints nothing more.
    const fills = s.fills;
    await pressUnder(page, [[0, [0, 1, 2]]], n);
    assert.deepEqual((await state(page)).fills, fills);
    assertNoPageErrors(page);
});

test('mode 2: the pie shows painted; values and percentages picked win, a wrong share does not', async (t) => {
    const page = await open(t, 'mode2', { clock: true });
    const n = arcCount(WEATHER);
    const expected = runs(WEATHER);
    for (let k = 0; k < n; k++) assert.equal(await arcPixel(page, k, n), expected[k], `arc ${k}`);
    // Pointer presses change nothing.
    await pressUnder(page, [[1, [0]]], n);
    assert.equal(await arcPixel(page, 0, n), expected[0]);
    await pickValues(page, WEATHER, { withShares: true });
    await page.locator('#Por1').selectOption('25');
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    await page.clock.runFor(2500);
    await page.locator('#Por1').selectOption('50');
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.successes], ['Ok', 1]);
    // The lists take no other choice once it is over.
    assert.equal(await page.locator('#D0').isDisabled(), true);
    assertNoPageErrors(page);
});

// The painted pie shows shares alone (100/50/50 looks as 200/100/100 does): the panel gives the
// total, and from it and the arcs a pupil fixes every value and wins, reading only the page.
test('mode 2: the panel gives the total, which with the arcs fixes every value', async (t) => {
    for (const [name, sectors] of [['mode2', WEATHER], ['newuser2', WEEK]]) {
        await t.test(name, async (t) => {
            const page = await open(t, name, { clock: true });
            const n = arcCount(sectors);
            const [caption, total] = await page.evaluate(() => [$('#pTotal').text(), $('#DTotal').text()]);
            assert.equal(caption, 'Total');
            const arcs = [];
            for (let k = 0; k < n; k++) arcs.push(await arcPixel(page, k, n));
            const read = sectors.map(([, , colour]) => arcs.filter((c) => c === colour).length * Number(total) / n);
            for (let j = 0; j < sectors.length; j++) await page.locator(`#D${j}`).selectOption(String(read[j]));
            const percent = shares(sectors);
            for (let j = 0; j < sectors.length; j++) await page.locator(`#Por${j}`).selectOption(String(percent[j]));
            await check(page);
            assert.deepEqual((await state(page)).messages, ['Ok']);
            assertNoPageErrors(page);
        });
    }
});

test('mode 4 by the keyboard alone: Tab to the outlines, Enter paints and moves on', async (t) => {
    const page = await open(t, 'mode4', { clock: true, noPointer: true });
    await paintByKeys(page, WEATHER);
    // Each Enter painted its outline's arc and moved on: the last one keeps the focus.
    assert.deepEqual((await state(page)).fills, runs(WEATHER));
    assert.equal(await page.evaluate(() => document.activeElement.id), `arc_${arcCount(WEATHER) - 1}`);
    await pickValues(page, WEATHER);
    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes], [['Ok'], 1]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});
