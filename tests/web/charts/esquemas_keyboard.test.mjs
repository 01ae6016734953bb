// The concept scheme with the keyboard: Enter on a bar concept and then on a node places it there,
// Escape on a placed leaf sends it back to the bar at once, where the mouse can drag it again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { SMALL, placements, open, state, seen, barConcept, chartNode, place } from './esquemas_play.mjs';

// Chooses the bar concept `text` and places it with Enter on the node `parent`, reached with Tab
// from the root, where the focus goes once a concept is chosen.
async function placeByKeys(page, { text, parent }) {
    await (await barConcept(page, text)).focus();
    await page.keyboard.press('Enter');
    const order = await page.evaluate(() => $('#chart .node').map((i, e) => e.textContent).get());
    assert.equal(await page.evaluate(() => document.activeElement.textContent), order[0]);
    for (let k = 0; k < order.indexOf(parent); k++) await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), parent);
    await page.keyboard.press('Enter');
}

test('placed with the keyboard alone and checked with Enter', async (t) => {
    const page = await open(t, 'small', { clock: true, noPointer: true });
    for (const step of placements(SMALL)) await placeByKeys(page, step);
    assert.deepEqual(await seen(page), { bar: [], tree: ['A > C', 'Root', 'Root > A', 'Root > B'] });
    // With the bar empty the focus waits on the check button.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'buttonOk');
    await page.keyboard.press('Enter');
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes], [['Ok'], 1]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('Escape returns a leaf at once and it can be dragged again; the root and branches stay', async (t) => {
    const page = await open(t, 'small', { clock: true });
    for (const step of placements(SMALL)) await place(page, step);
    // The root and a node with a concept below it do not move.
    for (const text of ['Root', 'A']) {
        await (await chartNode(page, text)).focus();
        await page.keyboard.press('Escape');
    }
    assert.deepEqual((await seen(page)).bar, []);
    await (await chartNode(page, 'C')).focus();
    await page.keyboard.press('Escape');
    // Redrawn at once: no empty place is left where C stood.
    assert.deepEqual(await seen(page), { bar: ['C'], tree: ['Root', 'Root > A', 'Root > B'] });
    assert.equal(await page.locator('#chart .node').count(), 3);
    assert.equal(await page.evaluate(() => $('#org li').length), 3);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'C');
    await place(page, { text: 'C', parent: 'A' });
    assert.deepEqual((await seen(page)).tree, ['A > C', 'Root', 'Root > A', 'Root > B']);
    await page.dispatchEvent('#buttonOk', 'mousedown');
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});
