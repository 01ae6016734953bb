// The published images-and-sounds activity played by mouse and keyboard in headless Chromium.
// See selima_play.mjs for the pages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveFolder, assertNoPageErrors } from '../harness.mjs';
import { openGamePage } from '../common.mjs';
import { assertEveryOrderCame, assertPagesVaryTheirOrder, ordersOverLoads } from '../random_orders.mjs';
import { pages, started, state, tiles, look, pick, pickThrough, check, messageGone }
    from './selima_play.mjs';

const server = await serveFolder(pages);
const open = (t, name) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true });

test('right answers move on and end in Ok; each tile shows exactly what its question says',
     async (t) => {
    const page = await open(t, 'cards');
    let s = await state(page);
    assert.deepEqual([s.question, s.text], [1, 'Which one shines?']);
    assert.deepEqual(await tiles(page), [
        { id: 'cellG1', text: 'sol', picture: '', label: '' },
        { id: 'cellG2', text: '', picture: '0_my_moon.png', label: 'moon' },
    ]);
    await pick(page, 1);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.question, s.text, s.score, s.successes, s.messages], [2, 'Which are not words?', 3, 1, []]);
    assert.deepEqual(await tiles(page), [
        { id: 'cellG1', text: 'sol', picture: '', label: '' },
        { id: 'cellG2', text: '', picture: '0_my_moon.png', label: 'moon' },
        { id: 'cellG3', text: '', picture: '', label: '' },
    ]);
    // Card 3 shows nothing, plays its sound when selected and counts.
    await pick(page, 3);
    assert.deepEqual((await state(page)).played, ['auSel3']);
    await pick(page, 2);
    await check(page);
    s = await state(page);
    assert.deepEqual([s.messages, s.label, s.score, s.successes, s.ok], [['Ok'], 'Well done', 6, 2, 0]);
    assertNoPageErrors(page);
});

test('the tiles take the page\'s colours: the buttons\' border, the selection\'s under the pointer, '
     + 'the text band in the background and text colours', async (t) => {
    const page = await open(t, 'cards');
    const colours = () => page.evaluate(() => {
        const rgb = (colour) => { const probe = document.createElement('i'); probe.style.color = colour; return probe.style.color; };
        const band = document.querySelector('#cellG1 .backbGame');
        return {
            expected: [rgb(colorButton), rgb(colorSele), rgb(colorBack), rgb(colorText)],
            borders: ['cellG1', 'cellG2'].map((id) => getComputedStyle(document.getElementById(id)).borderTopColor),
            band: [getComputedStyle(band).backgroundColor, getComputedStyle(band.querySelector('p')).color],
        };
    });
    await page.mouse.move(0, 0);
    let c = await colours();
    const [button, selection, back, text] = c.expected;
    assert.deepEqual([c.borders, c.band], [[button, button], [back, text]]);
    await page.hover('#cellG2');
    c = await colours();
    assert.deepEqual(c.borders, [button, selection]);
    assertNoPageErrors(page);
});

test('an extra tile is an error that keeps the tiles; the mouse borders are the author\'s',
     async (t) => {
    const page = await open(t, 'cards');
    await pick(page, 1);
    assert.deepEqual(await look(page, 'cellG1'), { border: 'dotted', inset: true });
    await pick(page, 2);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.label, s.attempts, s.score, s.question], [['Error'], 'Try again', 1, -1, 1]);
    // While the message shows, tiles do not change.
    await pickThrough(page, 2);
    assert.deepEqual(await look(page, 'cellG2'), { border: 'dotted', inset: true });
    await messageGone(page);
    assert.deepEqual(await look(page, 'cellG2'), { border: 'dotted', inset: true });
    await pick(page, 2);
    assert.deepEqual(await look(page, 'cellG2'), { border: 'double', inset: false });
    await check(page);
    s = await state(page);
    assert.deepEqual([s.question, s.score, s.successes], [2, 2, 1]);
    assertNoPageErrors(page);
});

test('keyboard only: keys toggle the focused tile, modifiers do nothing, Enter on OK checks',
     async (t) => {
    const page = await open(t, 'cards');
    await page.focus('#cellG1');
    await page.keyboard.press('Space');
    assert.deepEqual(await look(page, 'cellG1'), { border: 'solid', inset: true });
    await page.keyboard.press('Shift');
    await page.keyboard.press('Control+a');
    assert.deepEqual(await look(page, 'cellG1'), { border: 'solid', inset: true });
    await page.keyboard.press('x');
    assert.deepEqual(await look(page, 'cellG1'), { border: 'dashed', inset: false });
    await page.keyboard.press('Enter');
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    let s = await state(page);
    assert.deepEqual([s.question, s.successes], [2, 1]);
    for (const k of [2, 3]) {
        await page.focus(`#cellG${k}`);
        await page.keyboard.press('Enter');
    }
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Ok'], 2, 6]);
    assertNoPageErrors(page);
});

test('random order: the questions and the tiles of a board come in every order of two, and each of three first',
     async (t) => {
    const page = await openGamePage(t, server.url('/random2/random2.htm'), started);
    const url = (name) => server.url(`/${name}/${name}.htm`);
    await assertPagesVaryTheirOrder(page, [
        { url: url('random2'), items: [1, 2] }, { url: url('random3'), items: [1, 2, 3] },
    ], started, (p) => p.evaluate(() => actorder));
    // The tiles: question 1 of "cards" offers two cards; questions 2 and 3 of "random3" three.
    const board = (p) => p.evaluate(() => $('#plexonBoard .bGame').map((i, e) => e.id).get());
    assertEveryOrderCame(await ordersOverLoads(page, url('cards'), started, board), ['cellG1', 'cellG2'],
                         'two tiles');
    const three = (await ordersOverLoads(page, url('random3'), started, board, 60)).filter((o) => o.length === 3);
    assertEveryOrderCame(three, ['cellG1', 'cellG2', 'cellG3'], 'three tiles');
    assertNoPageErrors(page);
});
