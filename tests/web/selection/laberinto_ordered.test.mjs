// The maze clicked in the order of its path, by mouse, keyboard and touch (see laberinto_common.mjs
// for the mazes).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds } from '../harness.mjs';
import { assertNoPointerMoved } from '../common.mjs';
import { MAZE, SELECTION, MARKED_BORDER, server, started, open, state, classes,
         background, messageGone } from './laberinto_common.mjs';

test('in order: a skipped cell is an error and goes back, the path then finishes the maze',
     async (t) => {
    const page = await open(t, 'ordered', { clock: true });
    assert.equal(await page.locator('#buttonOk').count(), 0);
    const [first, second, third, fourth] = MAZE.path;
    await page.click(`#${first}`);
    assert.deepEqual(await classes(page, [first]), ['correct_cell']);
    // Found: the selection colour, whatever the plain cells' own rule says.
    assert.equal((await background(page, first)).color, SELECTION);
    // A found cell takes no more clicks.
    await page.click(`#${first}`);
    assert.deepEqual([(await state(page)).attempts, (await state(page)).messages], [0, []]);
    await page.click(`#${third}`);
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.label], [['Error'], 1, 1, 'Try again']);
    assert.deepEqual(await classes(page, [third]), ['cell not_sel']);
    // While the message shows no cell counts.
    await page.dispatchEvent(`#${second}`, 'click');
    assert.deepEqual(await classes(page, [second]), ['cell not_sel']);
    await messageGone(page);
    for (const id of [second, third, fourth]) await page.click(`#${id}`);
    s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.successes, s.label],
        [['Error', 'Ok'], 1, 7, 4, 'Well done']);
    assert.deepEqual(await classes(page, MAZE.path), MAZE.path.map(() => 'correct_cell'));
    // After the end nothing counts, not even a key.
    await messageGone(page);
    await page.dispatchEvent(`#${MAZE.wrong[0]}`, 'click');
    await page.focus(`#${MAZE.wrong[1]}`);
    await page.keyboard.press('Enter');
    assert.deepEqual(await classes(page, MAZE.wrong.slice(0, 2)), ['cell not_sel', 'cell not_sel']);
    assert.deepEqual((await state(page)).messages, ['Error', 'Ok']);
    assertNoPageErrors(page);
});

test('with both ends shown as found only the middle is clicked, the ends take no click',
     async (t) => {
    const page = await open(t, 'ends');
    const [first, second, third, fourth] = MAZE.path;
    assert.deepEqual(await classes(page, [first, fourth]), ['correct_cell', 'correct_cell']);
    assert.equal(await page.evaluate(() => indexGame), 1);
    for (const id of [first, fourth]) {
        await page.click(`#${id}`);
        assert.match((await background(page, id)).image, /radial-gradient\(.*rgb\(0, 0, 255\)\)/);
    }
    assert.deepEqual((await state(page)).messages, []);
    await page.click(`#${second}`);
    await page.click(`#${third}`);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.successesMax, s.score], [['Ok'], 2, 2, 4]);
    assertNoPageErrors(page);
});

// "newuser": 8 x 6 cells, the path p1..p10 along the first row to (4,0) and down column 4.
const NEWUSER = [...[0, 1, 2, 3, 4].map((c) => `c_${c}_0`), ...[1, 2, 3, 4, 5].map((r) => `c_4_${r}`)];

test('a new user\'s maze by mouse, its pictures under the cells\' looks', async (t) => {
    const page = await open(t, 'newuser');
    const pictured = await page.evaluate(() => $('td').filter(function() {
        return /url\(/.test(getComputedStyle(this).backgroundImage); }).map((i, e) => e.id).get());
    assert.deepEqual(pictured, ['c_0_0', 'c_2_0', 'c_4_0', 'c_4_2', 'c_4_4']);
    for (const id of NEWUSER) await page.click(`#${id}`);
    const s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.successes, s.score], [['Ok'], 0, 10, 20]);
    assertNoPageErrors(page);
});

test('a new user\'s maze by keyboard alone: Tab, any key but Tab clicks, the border follows the focus',
     async (t) => {
    const page = await open(t, 'newuser', { noPointer: true });
    const border = (id) => page.evaluate((i) => getComputedStyle(document.getElementById(i)).borderTopColor, id);
    assert.equal(await page.evaluate(() => $('#plexonAct td').length), 8 * 6);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), NEWUSER[0]);
    assert.equal(await border(NEWUSER[0]), MARKED_BORDER);
    await page.keyboard.press('Tab');
    assert.equal(await border(NEWUSER[0]), 'rgb(0, 0, 0)');
    assert.deepEqual(await classes(page, [NEWUSER[0]]), ['cell not_sel']);
    const keys = ['Enter', 'Space', 'a', '1'];
    for (const [k, id] of NEWUSER.entries()) {
        await page.focus(`#${id}`);
        await page.keyboard.press(keys[k % keys.length]);
    }
    const s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.successes], [['Ok'], 0, 10]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('a new user\'s maze by touch: each tap counts once', async (t) => {
    const page = await openPage(t, { hasTouch: true });
    await recordSounds(page);
    await page.goto(server.url('/newuser/newuser.htm'));
    await started(page);
    await page.tap(`#${NEWUSER[0]}`);
    assert.deepEqual([(await state(page)).successes, (await state(page)).attempts], [1, 0]);
    for (const id of NEWUSER.slice(1)) await page.tap(`#${id}`);
    const s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.successes], [['Ok'], 0, 10]);
    assertNoPageErrors(page);
});
