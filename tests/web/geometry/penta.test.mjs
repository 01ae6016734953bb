// The published pentomino pages played in headless Chromium by mouse as a learner would: the
// designed figure covered away from the guide with pieces turned and flipped through their menu,
// a piece missing, an extra piece and the figure mirrored, the attempts limit, a message that
// blocks the pieces, the board model under overlapping pieces and the snap of a drop. Free
// covering, the time-out that shows the solution, touch and the packages are in
// penta_modes.test.mjs. The pages come from tests/activities/geometry/penta/penta_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage } from '../common.mjs';
import { started, state, pieceAt, dragTo, turn, figureCells, coveredCells, figurePieces, layFigure,
         sorted } from './penta_board.mjs';

const pages = path.join(webPagesDir, 'penta');
const server = await serveFolder(pages);
const open = (t, name) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true });
const check = async (page) => {
    await page.click('#buttonOk');
    await page.clock.runFor(500);
};
// The guide lies centred; the figure is covered at the board's right instead.
const elsewhere = [15, 6];

test('the figure covered away from the guide with turned and flipped pieces is "Ok"', async (t) => {
    const page = await open(t, 'rebuild');
    assert.deepEqual(await page.evaluate(() => [col, fil, celsize, solw, solh]), [24, 16, 30, 6, 8]);
    // The guide shows the figure centred on the board.
    const guide = await page.evaluate(() => [...document.querySelectorAll('#gridgame rect.c_sol')]
        .map((r) => [r.getAttribute('x') / celsize, r.getAttribute('y') / celsize]));
    const figure = await figureCells(page);
    assert.deepEqual(sorted(guide), sorted(figure.map(([c, r]) => [c + 9, r + 4])));
    await layFigure(page, elsewhere);
    assert.deepEqual(sorted(await coveredCells(page)),
                     sorted(figure.map(([c, r]) => [c + elsewhere[0], r + elsewhere[1]])));
    // The spare piece is still beside the board.
    assert.ok((await pieceAt(page, '4_1', { raise: false })).col >= 24);
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.label, s.score, s.successes, s.attempts, s.ok, s.typeGame],
                     ['Well done', 10, 1, 0, false, 99]);
    // After the end no drag or menu moves a piece.
    await page.clock.runFor(5000);
    const before = await pieceAt(page, '4_1', { raise: false });
    await dragTo(page, '4_1', [0, 0]);
    await turn(page, '4_1', []);
    const after = await pieceAt(page, '4_1', { raise: false });
    assert.deepEqual([after.col, after.row], [before.col, before.row]);
    assert.equal(await page.$('#lmenu'), null);
    assertNoPageErrors(page);
});

test('a piece missing, an extra piece on the board, the figure mirrored: "Error" each', async (t) => {
    const cases = [
        ['missing', (page) => layFigure(page, elsewhere, { pieces: figurePieces.slice(0, 4) })],
        ['extra', async (page) => { await layFigure(page, elsewhere); await dragTo(page, '4_1', [2, 2]); }],
        ['mirrored', (page) => layFigure(page, elsewhere, { mirrored: true })],
    ];
    for (const [name, lay] of cases) {
        await t.test(name, async (t) => {
            const page = await open(t, 'rebuild');
            await lay(page);
            await check(page);
            const s = await state(page);
            assert.deepEqual([s.label, s.score, s.attempts, s.ok, s.message], ['Not yet', -2, 1, true, true], name);
            assertNoPageErrors(page);
        });
    }
});

test('while a message shows the pieces do not move; with one attempt "Attempts" ends the game',
     async (t) => {
    const page = await open(t, 'limit');
    await dragTo(page, '8_1', [3, 3]);
    await check(page);
    assert.equal((await state(page)).label, 'Not yet');
    // The message layer lies over the pieces: a drag does not reach them.
    const { x, y } = await pieceAt(page, '8_1', { raise: false });
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + 90, y + 90, { steps: 3 });
    await page.mouse.up();
    let at = await pieceAt(page, '8_1', { raise: false });
    assert.deepEqual([at.col, at.row], [3, 3]);
    await page.clock.runFor(2500);
    assert.equal((await state(page)).message, false);
    await dragTo(page, '8_1', [5, 3]);
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score], ['No attempts left', 2, -4]);
    await page.clock.runFor(5000);
    await dragTo(page, '8_1', [8, 8]);
    at = await pieceAt(page, '8_1', { raise: false });
    assert.deepEqual([at.col, at.row], [5, 3]);
    await page.click('#buttonOk');
    assert.equal((await state(page)).attempts, 2);
    assertNoPageErrors(page);
});

test('overlapping pieces share their cells until both have gone; drops snap to the nearest line',
     async (t) => {
    const page = await open(t, 'rebuild');
    const cell = (c, r) => page.evaluate(([c, r]) => board[r][c], [c, r]);
    // The bar along row 0 from column 0, the L over its first four cells.
    await dragTo(page, '1_1', [0, 0]);
    await dragTo(page, '2_1', [0, 0]);
    assert.deepEqual([await cell(0, 0), await cell(3, 0), await cell(4, 0), await cell(0, 1)],
                     ['1_1#2_1', '1_1#2_1', '1_1', '2_1']);
    await dragTo(page, '1_1', [10, 10]);
    assert.deepEqual([await cell(0, 0), await cell(4, 0)], ['2_1', '0']);
    await dragTo(page, '2_1', [0, 12]);
    assert.deepEqual([await cell(0, 0), await cell(0, 1)], ['0', '0']);
    // The other "1_1" ids are whole: "1_1" leaving never touches "11_1"-like neighbours.
    for (const [to, snapped] of [[[3.4, 2], [3, 2]], [[3.5, 2], [4, 2]], [[6, 4.6], [6, 5]]]) {
        await dragTo(page, '8_1', to);
        const at = await pieceAt(page, '8_1', { raise: false });
        assert.deepEqual([at.col, at.row], snapped, `${to}`);
    }
    // Half left of the board: onto its left edge, every square recorded.
    await dragTo(page, '1_1', [-2.5, 14]);
    const at = await pieceAt(page, '1_1', { raise: false });
    assert.deepEqual([at.col, at.row], [0, 14]);
    assert.deepEqual([0, 1, 2, 3, 4].map((c) => c), await page.evaluate(() =>
        board[14].map((v, c) => (v === '1_1' ? c : -1)).filter((c) => c >= 0)));
    assertNoPageErrors(page);
});

// The pieces as they start: each off the board on its chosen side and with a square of its own in
// view (a piece wholly under another looks like none), and where the room holds them, none over
// another.
test('the pieces start clear of the board and of each other: beside it or below it as chosen',
     async (t) => {
    const cases = [['rebuild', 'right', false], ['below', 'below', true], ['free', 'right', true]];
    for (const [name, side, apart] of cases) {
        await t.test(name, async (t) => {
            const page = await open(t, name);
            const { pieces, board } = await page.evaluate(() => {
                const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
                const grid = box(document.getElementById('svggrid'));
                const shows = (div) => [...div.querySelectorAll('rect')].some((r) => {
                    const b = r.getBoundingClientRect();
                    const top = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);
                    return top && top.closest('.divpiece') === div;
                });
                return { board: [grid[0], grid[1], grid[0] + col * celsize, grid[1] + fil * celsize],
                         pieces: [...document.querySelectorAll('.divpiece')].map((d) => [
                             d.id, box(d.querySelector('svg')), shows(d)]) };
            });
            assert.ok(pieces.length >= 2, name);
            const clear = (a, b) => a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
            for (let i = 0; i < pieces.length; i++) {
                const [id, p, shows] = pieces[i];
                assert.ok(side == 'right' ? p[0] >= board[2] : p[1] >= board[3], `${name} ${id} off the board`);
                assert.ok(shows, `${name}: ${id} shows a square`);
                if (apart) for (const [other, q] of pieces.slice(i + 1)) assert.ok(clear(p, q), `${name}: ${id} over ${other}`);
            }
            assertNoPageErrors(page);
        });
    }
});
