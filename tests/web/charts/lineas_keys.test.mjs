// The week's lines moved to their values with the keyboard alone, the pointer never moving: a key
// on the chart shows the rings, Tab reaches each point's ring, Up and Down move the point one value
// step within the axis, Enter on the OK button checks, and no key acts while a message shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { WEEK, open, state, geometry, yPixel, tabTo } from './lineas_play.mjs';

const rings = ['c_point0', 'c_point1', 'c_point2', '2_point0', '2_point1', '2_point2'];
const press = async (page, key, times) => { for (let i = 0; i < times; i++) await page.keyboard.press(key); };
const ringY = (page, id) => page.evaluate((id) => Number(document.getElementById(id).getAttribute('cy')), id);
const layerShown = (page) => page.locator('#s_pointer').isVisible();

test('by the keyboard alone: every ring answers, the axis bounds the keys, Enter checks', async (t) => {
    const page = await open(t, 'lines3', { clock: true, noPointer: true });
    const g = await geometry(page);
    assert.equal(await layerShown(page), false);
    await tabTo(page, 'plexonGraph');
    await page.keyboard.press('Enter');
    assert.equal(await layerShown(page), true);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'c_point0');
    // Down stops at the axis start, Up at the top of the axis (350), then back to 120.
    await press(page, 'ArrowDown', 2);
    assert.equal((await state(page)).values[0][0], 0);
    await press(page, 'ArrowUp', 40);
    assert.equal((await state(page)).values[0][0], 350);
    await press(page, 'ArrowDown', 23);
    assert.equal((await state(page)).values[0][0], WEEK[0][0]);
    // Every other ring raises its point by one value step a key; the last one a step short.
    const steps = [...WEEK[0], ...WEEK[1]].map((v) => v / 10);
    steps[5] -= 1;
    for (let i = 1; i < rings.length; i++) {
        await tabTo(page, rings[i]);
        await press(page, 'ArrowUp', steps[i]);
        assert.equal(await page.evaluate(() => document.activeElement.id), rings[i]);
    }
    let s = await state(page);
    assert.deepEqual(s.values, [WEEK[0], [WEEK[1][0], WEEK[1][1], WEEK[1][2] - 10]]);
    // The ring moved with its point.
    assert.ok(Math.abs(await ringY(page, '2_point1') - yPixel(g, WEEK[1][1])) < 0.01);
    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    assert.deepEqual((await state(page)).messages, ['Error']);
    // While the message shows, neither a ring nor the OK button acts.
    await tabTo(page, '2_point2', { back: true });
    await page.keyboard.press('ArrowUp');
    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.values[1][2], s.attempts, s.messages], [WEEK[1][2] - 10, 1, ['Error']]);
    await page.clock.runFor(2500);
    await tabTo(page, '2_point2', { back: true });
    await page.keyboard.press('ArrowUp');
    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score, s.values], [['Error', 'Ok'], 1, 1, WEEK]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('a new user\'s year of eleven months in exercise 4, played by the keyboard alone', async (t) => {
    const page = await open(t, 'year', { clock: true, noPointer: true });
    const year = [[10, 20, 30, 40, 60, 70, 80, 90, 100, 110, 120],
                  [120, 110, 100, 90, 70, 60, 50, 40, 30, 20, 10]];
    assert.deepEqual((await geometry(page)).n, 11);
    await tabTo(page, 'plexonGraph');
    await page.keyboard.press('Enter');
    for (let s = 0; s < 2; s++)
        for (let k = 0; k < 11; k++) {
            await tabTo(page, `${s ? '2_' : 'c_'}point${k}`);
            await press(page, 'ArrowUp', year[s][k] / 10);
        }
    assert.deepEqual((await state(page)).values, year);
    for (let s = 0; s < 2; s++)
        for (let k = 0; k < 11; k++) {
            await tabTo(page, `${s + 1}_${k + 1}`);
            await page.locator(`[id="${s + 1}_${k + 1}"]`).selectOption(String(year[s][k]));
        }
    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes], [['Ok'], 1]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});
