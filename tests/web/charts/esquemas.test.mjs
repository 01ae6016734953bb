// The concept scheme played with the mouse in headless Chromium: the root alone in the chart, the
// other concepts in the bar; a short drag starts nothing, concepts dropped on their parents build
// the tree, which the check accepts whatever the order of siblings and refuses with a concept
// under the wrong parent. Every page: 2 points, 1 taken a wrong check, "Try again".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, runClockUntil } from '../harness.mjs';
import { SMALL, placements, open, state, seen, barConcept, chartNode, drag, place, check } from './esquemas_play.mjs';

test('a short drag starts nothing; drops on the parents build the tree; "Ok" once', async (t) => {
    const page = await open(t, 'small', { clock: true });
    assert.deepEqual(await seen(page), { bar: ['A', 'B', 'C'], tree: ['Root'] });
    // 30 px is less than a drag needs: nothing moves, nothing is dragged.
    const a = await barConcept(page, 'A');
    const box = await a.boundingBox();
    await page.mouse.move(box.x + 5, box.y + 5);
    await page.mouse.down();
    for (let k = 1; k <= 6; k++) await page.mouse.move(box.x + 5 + 5 * k, box.y + 5);
    assert.equal(await page.locator('.ui-draggable-dragging').count(), 0);
    await page.mouse.up();
    assert.deepEqual(await seen(page), { bar: ['A', 'B', 'C'], tree: ['Root'] });
    // Dropped outside any node, a concept goes back to the bar.
    await drag(page, await barConcept(page, 'B'), 250);
    assert.deepEqual((await seen(page)).bar, ['A', 'B', 'C']);
    // Nothing placed: the root's children are missing.
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.label], [['Error'], 1, -1, 'Try again']);
    await page.clock.runFor(2500);
    for (const step of placements(SMALL)) await place(page, step);
    assert.deepEqual(await seen(page), { bar: [], tree: ['A > C', 'Root', 'Root > A', 'Root > B'] });
    await check(page);
    s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.label, s.okButton, s.successes, s.score], ['Ok', 'Well done', 0, 1, 1]);
    // Nothing moves once the scheme is done.
    await drag(page, await chartNode(page, 'C'), await chartNode(page, 'B'));
    assert.deepEqual((await seen(page)).tree, ['A > C', 'Root', 'Root > A', 'Root > B']);
    assertNoPageErrors(page);
});

test('the bar never starts in the scheme\'s own order; each other order comes', async (t) => {
    const page = await open(t, 'small');
    const orders = await page.evaluate(() => {
        const count = {};
        for (let k = 0; k < 300; k++) {
            randomSort();
            const bar = $('#nodesBar .nodeNew').map((i, e) => e.textContent).get().join('|');
            count[bar] = (count[bar] || 0) + 1;
        }
        return count;
    });
    assert.deepEqual(Object.keys(orders).sort(), ['A|B|C', 'B|A|C', 'B|C|A', 'C|A|B', 'C|B|A']);
    for (const count of Object.values(orders)) assert.ok(count > 30, JSON.stringify(orders));
    assertNoPageErrors(page);
});

test('siblings in any order are right; C under B is wrong until it is moved under A', async (t) => {
    const page = await open(t, 'small', { clock: true });
    const [a, c, b] = placements(SMALL);
    await place(page, b);
    await place(page, a);
    await place(page, { text: 'C', parent: 'B' });
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    await page.clock.runFor(2500);
    // A placed node moves with its branch onto another node.
    await drag(page, await chartNode(page, 'C'), await chartNode(page, 'A'));
    assert.deepEqual((await seen(page)).tree, ['A > C', 'Root', 'Root > A', 'Root > B']);
    // A node dropped on its own descendant stays where it is.
    await drag(page, await chartNode(page, 'A'), await chartNode(page, 'C'));
    assert.deepEqual((await seen(page)).tree, ['A > C', 'Root', 'Root > A', 'Root > B']);
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Error', 'Ok'], 1, 1]);
    assertNoPageErrors(page);
});

test('with one wrong check allowed, the second ends the game and nothing acts after it', async (t) => {
    const page = await open(t, 'limit', { clock: true });
    await check(page);
    await page.clock.runFor(2500);
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.label], [['Error', 'Attempts'], 2, 'No attempts left']);
    await page.clock.runFor(2500);
    await place(page, placements(SMALL)[0]);
    assert.deepEqual((await seen(page)).tree, ['Root']);
    await page.focus('#buttonOk').catch(() => {});
    await page.keyboard.press('Enter');
    assert.deepEqual((await state(page)).messages, ['Error', 'Attempts']);
    assertNoPageErrors(page);
});

test('once the time is out nothing is placed or checked', async (t) => {
    const page = await open(t, 'time', { clock: true });
    await place(page, placements(SMALL)[0]);
    await runClockUntil(page, () => window.messages.includes('Time'));
    assert.deepEqual((await state(page)).messages, ['Time']);
    await page.clock.runFor(2500);
    await place(page, placements(SMALL)[2]);
    assert.deepEqual((await seen(page)).tree, ['Root', 'Root > A']);
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.attempts], [['Time'], 0, 0]);
    assertNoPageErrors(page);
});
