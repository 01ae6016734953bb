// The published tangram pages played in headless Chromium by mouse as a learner would: the
// designed figure rebuilt elsewhere on the grid by corner presses and drags, a piece one step
// off, the figure mirrored or turned, the attempts limit, free composition, and the guide,
// miniature and time-out that shows the solution on the fake clock. Touch, the matrix parity,
// the packages and a new user's figure are in tangram_touch.test.mjs. The pages come from
// tests/activities/geometry/tangram/tangram_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage } from '../common.mjs';
import { started, state, cornersOf, rebuild, shifted, designedFigure, placeExactly, dragBy,
         turnByPress, turned, pieceIds } from './tangram_board.mjs';

const pages = path.join(webPagesDir, 'tangram');
const server = await serveFolder(pages);
const open = (t, name) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true });
const check = async (page) => {
    await page.click('#buttonOk');
    await page.clock.runFor(500);
};

test('the designed figure rebuilt 20 right and 30 down by presses and drags is "Ok"', async (t) => {
    const page = await open(t, 'rebuild');
    await rebuild(page, shifted(designedFigure(pages, 'rebuild'), [20, 30]));
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.label, s.score, s.successes, s.attempts, s.ok, s.typeGame],
                     ['Well done', 10, 1, 0, false, 99]);
    // After the end no press, drag or key moves a piece.
    const before = await cornersOf(page, 'gt1');
    await turnByPress(page, 'gt1').catch(() => {});
    await dragBy(page, 'gt1', [40, 40]).catch(() => {});
    await page.focus('#gt1');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Space');
    assert.deepEqual(await cornersOf(page, 'gt1'), before);
    assertNoPageErrors(page);
});

test('one piece a grid step off, the figure mirrored or turned a quarter: "Error"', async (t) => {
    const page = await open(t, 'rebuild');
    const figure = shifted(designedFigure(pages, 'rebuild'), [20, 30]);
    const mirrored = Object.fromEntries(Object.entries(figure).map(([id, c]) =>
        [id, c.map(([x, y]) => [400 - x, y])]));
    const quarter = Object.fromEntries(Object.entries(figure).map(([id, c]) =>
        [id, c.map(([x, y]) => [400 - y, x])]));
    const oneOff = { ...figure, gt3: figure.gt3.map(([x, y]) => [x + 10, y]) };
    let score = 0;
    for (const [name, laid] of [['one off', oneOff], ['mirrored', mirrored], ['quarter', quarter]]) {
        await placeExactly(page, laid);
        await check(page);
        score -= 2;
        const s = await state(page);
        assert.deepEqual([s.label, s.score, s.ok, s.message], ['Not yet', score, true, true], name);
        // While the message shows OK does nothing.
        await page.click('#buttonOk');
        assert.equal((await state(page)).score, score, name);
        await page.clock.runFor(2500);
        assert.equal((await state(page)).message, false, name);
    }
    assert.equal((await state(page)).attempts, 3);
    // The one piece put right by a drag: now it is correct.
    await placeExactly(page, oneOff);
    await dragBy(page, 'gt3', [-10, 0]);
    await check(page);
    assert.equal((await state(page)).label, 'Well done');
    assertNoPageErrors(page);
});

test('with one attempt the second wrong check ends with "Attempts" and OK is inert', async (t) => {
    const page = await open(t, 'limit');
    await check(page);
    assert.equal((await state(page)).label, 'Not yet');
    await page.clock.runFor(2500);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score], ['No attempts left', 2, -4]);
    await page.clock.runFor(5000);
    // Neither the button nor a key on it checks again; nothing moves.
    await placeExactly(page, designedFigure(pages, 'limit'));
    await page.click('#buttonOk');
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.successes], ['No attempts left', 2, 0]);
    const before = await cornersOf(page, 'gt2');
    await dragBy(page, 'gt2', [30, 0]).catch(() => {});
    assert.deepEqual(await cornersOf(page, 'gt2'), before);
    assertNoPageErrors(page);
});

test('free composition: no OK button, drops snap to the grid, corner presses turn', async (t) => {
    const page = await open(t, 'free');
    assert.equal((await state(page)).ok, false);
    const [x, y] = (await cornersOf(page, 'gt1'))[0];
    await dragBy(page, 'gt1', [123 - x, 57 - y]);
    assert.deepEqual((await cornersOf(page, 'gt1'))[0], [120, 60]);
    const expected = await turnByPress(page, 'gt6');
    const corners = await cornersOf(page, 'gt6');
    assert.deepEqual(corners, expected);
    assert.ok(corners.flat().every((v) => v % 10 === 0), `${corners}`);
    await page.clock.runFor(5000);
    assert.equal((await state(page)).message, false);
    assertNoPageErrors(page);
});

test('keyboard alone: arrows move the focused piece a step, the space bar turns it', async (t) => {
    const page = await open(t, 'free');
    await page.keyboard.press('Tab');
    const id = await page.evaluate(() => document.activeElement.id);
    assert.ok(pieceIds.includes(id), id);
    const start = await cornersOf(page, id);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowUp');
    const moved = start.map(([x, y]) => [x - 10, y - 10]);
    assert.deepEqual(await cornersOf(page, id), moved);
    await page.keyboard.press('Space');
    assert.deepEqual(await cornersOf(page, id), turned(moved, moved[moved.length - 1]));
    assertNoPageErrors(page);
});

test('the guide at 7 tenths and the half-size miniature; the time-out shows the solution',
     async (t) => {
    const page = await open(t, 'guide');
    const drawn = await page.evaluate(() => ({
        guideOpacity: document.getElementById('guide').getAttribute('fill-opacity'),
        guide: [...document.querySelectorAll('#guide polygon')].map((p) => p.getAttribute('points')),
        sample: [...document.querySelectorAll('#sample polygon')].map((p) => p.getAttribute('points')),
        s: [s1, s2, s3, s4, s5, s6, s7], f: [f1, f2, f3, f4, f5, f6, f7],
        onTop: document.getElementById('playArea').lastElementChild.id,
    }));
    assert.equal(drawn.guideOpacity, '0.7');
    assert.deepEqual(drawn.guide, drawn.s);
    assert.deepEqual(drawn.sample, drawn.f);
    assert.equal(drawn.onTop, 'gt1');
    const half = (points) => points.split(' ').map((p) => p.split(',').map(Number))
        .map(([x, y]) => [Math.trunc(x / 2) + 405, Math.trunc(y / 2)].join(',')).join(' ');
    assert.deepEqual(drawn.f, drawn.s.map(half));
    await page.clock.runFor(10500);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(3000);
    const after = await page.evaluate(() => ({
        pieces: document.querySelectorAll('.figure').length,
        guides: document.querySelectorAll('#guide').length,
        opacity: document.getElementById('guide').getAttribute('fill-opacity'),
    }));
    assert.deepEqual(after, { pieces: 0, guides: 1, opacity: '1' });
    assertNoPageErrors(page);
});

// Pieces dropped past the grid's edges in the designer ("edge"), and a figure stored so by an
// earlier designer ("earlier", one piece wholly outside): the guide the learner sees lies on the
// board, and the figure rebuilt onto it there is "Ok".
for (const [name, shown] of [['edge', 7], ['earlier', 6]]) {
    test(`${name}: the guide lies inside the board, and rebuilt there the figure is "Ok"`, async (t) => {
        const page = await open(t, name);
        const drawn = await page.evaluate(() => {
            const box = (element) => element.getBoundingClientRect().toJSON();
            return { s: [s1, s2, s3, s4, s5, s6, s7],
                     board: box(document.querySelector('#playArea path')),
                     guide: [...document.querySelectorAll('#guide polygon')].filter((p) => p.getAttribute('points'))
                         .map(box) };
        });
        const target = {};
        drawn.s.forEach((points, k) => {
            if (points) target[pieceIds[k]] = points.trim().split(/\s+/).map((p) => p.split(',').map(Number));
        });
        assert.equal(Object.keys(target).length, shown);
        for (const corners of Object.values(target))
            assert.ok(corners.every(([x, y]) => x >= 0 && x <= 400 && y >= 0 && y <= 400), `${corners}`);
        if (name === 'edge') assert.deepEqual(target, designedFigure(pages, name));
        // Within the grid's drawn lines, half a line's width aside.
        for (const g of drawn.guide) {
            assert.ok(g.left >= drawn.board.left - 1 && g.right <= drawn.board.right + 1 &&
                      g.top >= drawn.board.top - 1 && g.bottom <= drawn.board.bottom + 1,
                      `guide ${JSON.stringify(g)} on the board ${JSON.stringify(drawn.board)}`);
        }
        await rebuild(page, target);
        await check(page);
        assert.equal((await state(page)).label, 'Well done');
        assertNoPageErrors(page);
    });
}
