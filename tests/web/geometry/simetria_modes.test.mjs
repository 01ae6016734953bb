// The published symmetry pages played with the keyboard alone and no pointer movement at all,
// and the SCORM and Moodle packages reporting to their platforms. The pages come from
// tests/activities/geometry/simetria/simetria_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, focusedAccessible, liveRegionText }
    from '../harness.mjs';
import { openGamePage, assertNoPointerMoved, assertOverlayShows, testScormWinAndEarlyLeave,
         testMoodleErrorThenWin } from '../common.mjs';
import { started, state, drawing, transformations, answerOf, paletteOf, paint, answerCells,
         sorted, tools } from './simetria_board.mjs';

const pages = path.join(webPagesDir, 'simetria');
const server = await serveFolder(pages);
const palette = paletteOf(drawing);
const reflected = answerOf(drawing, transformations.reflexion);

const focused = (page) => page.evaluate(() => document.activeElement.id);
async function tabTo(page, id) {
    for (let k = 0; k < 20 && await focused(page) !== id; k++) await page.keyboard.press('Tab');
    assert.equal(await focused(page), id);
}

// Paints the cells with the keys on the focused canvas: the tool's digit, Page Up to the colour,
// the arrows to the cell, Space.
async function paintByKeys(page, cells) {
    for (const [c, r, code, colour] of cells) {
        await page.keyboard.press(String(tools.indexOf(code) + 1));
        while (code !== '0' && palette[await page.evaluate(() => actualColor)] !== colour) {
            await page.keyboard.press('PageUp');
        }
        const [kc, kr] = await page.evaluate(() => keyCell);
        for (let k = kc; k < c; k++) await page.keyboard.press('ArrowRight');
        for (let k = kc; k > c; k--) await page.keyboard.press('ArrowLeft');
        for (let k = kr; k < r; k++) await page.keyboard.press('ArrowDown');
        for (let k = kr; k > r; k--) await page.keyboard.press('ArrowUp');
        await page.keyboard.press('Space');
    }
}

test('keyboard alone, no pointer movement: a wrong check, then the image painted by keys, "Ok"',
     async (t) => {
    const page = await openGamePage(t, server.url('/reopened/reopened.htm'), started,
                                    { clock: true, noPointer: true });
    await tabTo(page, 'buttonOk');
    // A screen reader hears a button and its name, never the drawing inside it.
    assert.deepEqual(await focusedAccessible(page), { role: 'button', name: 'Check' });
    assert.equal(await liveRegionText(page), '', 'nothing said before the check');
    await page.keyboard.press('Enter');
    await assertOverlayShows(page, 'Try again');
    assert.equal(await liveRegionText(page), 'Try again', 'the wrong answer is said through the live region');
    // While the message shows, no key paints.
    await tabTo(page, 'plexonCanvasGrid');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Space');
    assert.deepEqual(await answerCells(page), []);
    await page.clock.runFor(2500);
    // The first key shows where the keys paint; the arrows stop at the grid's edges.
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowUp');
    assert.deepEqual(await page.evaluate(() => keyCell), [0, 0]);
    const answer = answerOf(drawing, transformations.rot90);
    await paintByKeys(page, [[5, 5, 'C', palette[1]], [5, 5, '0', palette[0]], ...answer]);
    assert.deepEqual(sorted(await answerCells(page)), sorted(answer));
    await tabTo(page, 'buttonOk');
    await page.keyboard.press('Enter');
    await assertOverlayShows(page, 'Well done');
    const s = await state(page);
    assert.deepEqual([s.score, s.attempts, s.ok], [1, 1, false]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

testScormWinAndEarlyLeave(server, started,
                          { win: (frame) => paint(frame, reflected, palette), points: '2' });

testMoodleErrorThenWin(pages, started,
                       { win: (page) => paint(page, reflected, palette), points: ['0', '-1', '1'] });
