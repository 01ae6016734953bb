// The pie chart's other pages: looking and free painting (modes 0 and 1), the solution shown
// at a time-out, a chart whose second row is unnamed, a pie of one arc, and a new user's week
// saved, reopened and played in modes 2, 3 and 4.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { WEATHER, GAP, ONE, WEEK, arcCount, runs, shares, open, state, check, arcPoint,
         paintByMouse, pressUnder, scrambledPlan, pickValues, paintByKeys, tabTo } from './tartas_play.mjs';

test('modes 0 and 1: no check; the arc under the pointer is outlined; only mode 1 paints', async (t) => {
    for (const [name, painted] of [['mode0', true], ['mode1', false]]) {
        await t.test(name, async (t) => {
            const page = await open(t, name, { clock: true });
            const n = arcCount(WEATHER);
            assert.equal(await page.locator('#plexonTab').evaluate((e) => getComputedStyle(e).visibility), 'hidden');
            const before = (await state(page)).fills;
            assert.deepEqual(before, painted ? runs(WEATHER) : Array(n).fill(await page.evaluate(() => colorBack)));
            const { x, y } = await arcPoint(page, 3, n);
            await page.mouse.move(x, y);
            assert.deepEqual(await page.evaluate(() => [canvas.style.cursor, arcs[3].stroke == colorSele,
                                                         arcs[2].stroke == colorText]), ['pointer', true, true]);
            await paintByMouse(page, [[1, [3]]], n);
            const after = (await state(page)).fills;
            assert.equal(after[3], painted ? before[3] : '#3399FF');
            await check(page);
            assert.deepEqual((await state(page)).messages, []);
            assertNoPageErrors(page);
        });
    }
});

test('time-out showing the solution: painted or picked, never scored', async (t) => {
    const page = await open(t, 'time2', { clock: true });
    await page.clock.runFor(15_000);
    let s = await state(page);
    assert.deepEqual([s.messages, s.fills], [['Time'], runs(WEATHER)]);
    await check(page);
    await pressUnder(page, [[1, [0]]], arcCount(WEATHER));
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.fills], [['Time'], 0, runs(WEATHER)]);

    const lists = await open(t, 'time2lists', { clock: true });
    await lists.clock.runFor(15_000);
    const shown = await lists.evaluate(() => [0, 1, 2].map((j) => [$('#D' + j).val(), $('#Por' + j).val()]));
    assert.deepEqual(shown, WEATHER.map(([, value], j) => [String(value), String(shares(WEATHER)[j])]));
    await check(lists);
    assert.equal((await state(lists)).successes, 0);
    assertNoPageErrors(page);
    assertNoPageErrors(lists);
});

test('an unnamed second row: the panel and the check agree', async (t) => {
    const page = await open(t, 'gap', { clock: true });
    const n = arcCount(GAP);
    await paintByMouse(page, scrambledPlan(GAP), n);
    await pickValues(page, GAP, { withShares: true });
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});

test('a pie of one arc can be painted', async (t) => {
    const page = await open(t, 'onearc', { clock: true });
    await paintByMouse(page, [[0, [0]]], 1);
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});

test('a new user\'s week, row 2 unnamed, in modes 2, 3 and 4', async (t) => {
    const two = await open(t, 'newuser2', { clock: true });
    await pickValues(two, WEEK, { withShares: true });
    await check(two);
    const three = await open(t, 'newuser3', { clock: true });
    await paintByMouse(three, scrambledPlan(WEEK), arcCount(WEEK));
    await check(three);
    const four = await open(t, 'newuser4', { clock: true });
    await paintByKeys(four, WEEK);
    await pickValues(four, WEEK);
    await tabTo(four, 'buttonOk');
    await four.keyboard.press('Enter');
    for (const page of [two, three, four]) {
        assert.deepEqual((await state(page)).messages, ['Ok']);
        assertNoPageErrors(page);
    }
});

// A screen reader names each answer list after its sector and its column, as the panel shows
// them: the value lists under the column's heading, the share lists under "%".
test('every answer list is named after its sector and its column', async (t) => {
    const page = await open(t, 'time2lists', { clock: true });
    const names = await page.$$eval('select', (all) => all.map((list) => list.getAttribute('aria-label')));
    const heading = await page.$eval('#D0', (list) => list.closest('tr').parentNode.rows[0].cells[2].textContent.trim());
    assert.ok(heading.length > 0);
    assert.deepEqual(names, WEATHER.flatMap(([sector]) => [`${sector}, ${heading}`, `${sector}, %`]));
    assertNoPageErrors(page);
});
