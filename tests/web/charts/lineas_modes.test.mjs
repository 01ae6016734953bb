// The charts' other pages: reading (exercise 0) and moving freely (exercise 1) without a check,
// the axes of a chart in a web font drawn once it has had three seconds to load, and the
// solution shown at a time-out, every answer list filled and locked.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, installFakeClock, freezeClock } from '../harness.mjs';
import { WEEK, SHOP, server, started, open, state, check, geometry, dragPoint, disabledLists } from './lineas_play.mjs';

test('exercises 0 and 1: no check; only exercise 1 moves the points', async (t) => {
    for (const [name, start, moves] of [['look0', WEEK, false], ['free1', [[0, 0, 0], [0, 0, 0]], true]]) {
        await t.test(name, async (t) => {
            const page = await open(t, name, { clock: true });
            assert.equal(await page.locator('#plexonTab').evaluate((e) => getComputedStyle(e).visibility), 'hidden');
            assert.equal(await page.locator('#s_pointer').count(), moves ? 1 : 0);
            assert.deepEqual((await state(page)).values, start);
            await dragPoint(page, await geometry(page), 2, 1, 100);
            assert.equal((await state(page)).values[1][1], moves ? 100 : WEEK[1][1]);
            await check(page);
            assert.deepEqual((await state(page)).messages, []);
            assertNoPageErrors(page);
        });
    }
});

test('an axis from 5: points move to 5 plus whole steps of 10, by mouse and by key', async (t) => {
    const page = await open(t, 'offset1', { clock: true });
    const g = await geometry(page);
    assert.deepEqual([g.iniAxe, g.maxY], [5, 350]);
    // Points on one spot: the later series is taken first.
    await dragPoint(page, g, 2, 0, 14);
    await dragPoint(page, g, 1, 0, 26);
    assert.deepEqual((await state(page)).values, [[25, 5, 5], [15, 5, 5]]);
    // The top is the last step within the axis: 345.
    await dragPoint(page, g, 2, 2, 1000);
    assert.equal((await state(page)).values[1][2], 345);
    await page.focus('#plexonGraph');
    await page.keyboard.press('Enter');
    await page.focus('[id="2_point1"]');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    assert.equal((await state(page)).values[1][1], 25);
    assertNoPageErrors(page);
});

test('a web font for the chart: the axes are drawn after three seconds', async (t) => {
    // The fake clock flows until the page has started: the test takes the time the document was
    // ready, when the page sets its timer, and reads the axes either side of three seconds later.
    const page = await openPage(t, { clock: true });
    await installFakeClock(page);
    await page.addInitScript(() => document.addEventListener('DOMContentLoaded', () => { window.readyAt = Date.now(); }));
    await page.goto(server.url('/webfont/webfont.htm'));
    await started(page);
    await freezeClock(page);
    const inked = () => page.evaluate(() => {
        const canvas = document.getElementById('plexonAxes');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        for (let i = 3; i < pixels.length; i += 4) if (pixels[i] != 0) return true;
        return false;
    });
    const left = await page.evaluate(() => window.readyAt + 3000 - Date.now());
    assert.equal(await inked(), false);
    await page.clock.runFor(left - 20);
    assert.equal(await inked(), false);
    await page.clock.runFor(200);
    assert.equal(await inked(), true);
    assertNoPageErrors(page);
});

test('the time-out shows the solution: the bars on their values, every list filled and locked', async (t) => {
    const page = await open(t, 'time4', { clock: true });
    await page.clock.runFor(15_000);
    const s = await state(page);
    assert.deepEqual([s.messages, s.values], [['Time'], SHOP]);
    const lists = await page.evaluate(() => $('#plexonData select').toArray().map((list) => Number(list.value)));
    assert.deepEqual(lists, SHOP.flat());
    assert.equal((await disabledLists(page)).length, 24);
    await check(page);
    assert.equal((await state(page)).successes, 0);
    assertNoPageErrors(page);
});

// A screen reader names each answer list after its row's series and its column's point, as the
// table shows them, so that the 24 lists of the chart are told apart.
test('every answer list is named after its series and its point', async (t) => {
    const page = await open(t, 'time4', { clock: true });
    const lists = await page.$$eval('#plexonData select', (all) => all.map((list) => {
        const cell = list.closest('td');
        const row = cell.parentNode;
        return { name: list.getAttribute('aria-label'),
                 shown: `${row.cells[1].textContent.trim()}, ${row.parentNode.rows[0].cells[cell.cellIndex].textContent.trim()}` };
    }));
    assert.equal(lists.length, 24);
    assert.deepEqual(lists.map((l) => l.name), lists.map((l) => l.shown));
    assert.equal(new Set(lists.map((l) => l.name)).size, 24);
    assertNoPageErrors(page);
});
