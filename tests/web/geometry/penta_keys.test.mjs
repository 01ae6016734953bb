// The published pentomino page played with the keyboard alone and no pointer movement at all:
// pieces reached with Tab, turned and flipped through their menu, moved cell by cell with the
// arrows, the figure checked with the OK button, and both messages shown. The page comes from
// tests/activities/geometry/penta/penta_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved, assertOverlayShows } from '../common.mjs';
import { started, state, pieceAt, figureCells, coveredCells, figurePieces, sorted }
    from './penta_board.mjs';

const pages = path.join(webPagesDir, 'penta');
const server = await serveFolder(pages);

const focused = (page) => page.evaluate(() => document.activeElement.id);

// Presses Tab until the element with this id has the focus.
async function tabTo(page, id) {
    for (let k = 0; k < 40 && await focused(page) !== id; k++) await page.keyboard.press('Tab');
    assert.equal(await focused(page), id);
}

// Opens the focused piece's menu and presses its buttons in turn, each reached with Tab from the
// first; Escape closes the menu and gives the piece the focus back.
async function turnByKeys(page, id, buttons) {
    for (const button of buttons) {
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'brp');
        await tabTo(page, button);
        await page.keyboard.press('Enter');
        await page.keyboard.press('Escape');
        assert.equal(await focused(page), 'p' + id);
        assert.equal(await page.$('#lmenu'), null);
    }
}

// Moves the focused piece with the arrows until its corner lies at board cell [col, row].
async function arrowTo(page, id, [col, row]) {
    for (let k = 0; k < 60; k++) {
        const at = await pieceAt(page, id, { raise: false });
        const key = at.col > col ? 'ArrowLeft' : at.col < col ? 'ArrowRight'
            : at.row > row ? 'ArrowUp' : at.row < row ? 'ArrowDown' : null;
        if (!key) return;
        await page.keyboard.press(key);
    }
    assert.fail(`piece ${id} never reached ${col}, ${row}`);
}

test('keyboard alone, no pointer movement: the figure covered elsewhere, a wrong check first, "Ok"',
     async (t) => {
    const page = await openGamePage(t, server.url('/rebuild/rebuild.htm'), started,
                                    { clock: true, noPointer: true });
    // OK on an empty board: the error message, seen whole; the pieces do not move under it.
    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    await assertOverlayShows(page, 'Not yet');
    const { id } = figurePieces[0];
    await tabTo(page, 'p' + id);
    const before = await pieceAt(page, id, { raise: false });
    for (const key of ['ArrowLeft', 'Enter']) await page.keyboard.press(key);
    const still = await pieceAt(page, id, { raise: false });
    assert.deepEqual([still.col, still.row], [before.col, before.row]);
    assert.equal(await page.$('#lmenu'), null);
    await page.clock.runFor(2500);
    assert.equal((await state(page)).message, false);

    const origin = [15, 6];
    for (const piece of figurePieces) {
        await tabTo(page, 'p' + piece.id);
        // The piece with the focus is outlined for the learner to see.
        assert.equal(await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle),
                     'solid');
        await turnByKeys(page, piece.id, piece.buttons);
        await arrowTo(page, piece.id, [origin[0] + piece.at[0], origin[1] + piece.at[1]]);
    }
    const figure = await figureCells(page);
    assert.deepEqual(sorted(await coveredCells(page)),
                     sorted(figure.map(([c, r]) => [c + origin[0], r + origin[1]])));

    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    await assertOverlayShows(page, 'Well done');
    const s = await state(page);
    assert.deepEqual([s.label, s.score, s.successes, s.attempts, s.ok, s.typeGame],
                     ['Well done', 8, 1, 1, false, 99]);
    // Ended: no key moves or turns a piece any more.
    await tabTo(page, 'p4_1');
    const spare = await pieceAt(page, '4_1', { raise: false });
    for (const key of ['ArrowUp', 'Enter']) await page.keyboard.press(key);
    const after = await pieceAt(page, '4_1', { raise: false });
    assert.deepEqual([after.col, after.row], [spare.col, spare.row]);
    assert.equal(await page.$('#lmenu'), null);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});
