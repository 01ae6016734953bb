// What the crossword's browser tests share: its pages and their server, opening the board, its
// cells, cursor and clue, and filling it by the pointer or the keyboard alone. The pages come
// from tests/activities/wordgames/encrucillados/encrucillados_pages_test.cpp: CASA across in row 1
// (a black square after it), SOÑO down in column 3 and UÑA across in row 3 (its clue taller than
// the board), 10 points a right board, 2 off a wrong check, one attempt; "start" waits for its
// start button; the "media" page's sounds and clue picture are named with "#", "?", "%" and
// blanks, its statement's sound plays at the start, on a click and under the pointer.
import path from 'node:path';
import { serveFolder, typeKeys, webPagesDir } from '../harness.mjs';
import { openGamePage } from './common.mjs';

export const pages = path.join(webPagesDir, 'encrucillados');
export const server = await serveFolder(pages);

// The board is up once the first cell has the focus.
export const boardReady = (frame) => frame.waitForFunction(
    () => typeof writeDir !== 'undefined' && document.activeElement?.id === 'C0_0');

export async function openBoard(t, where = server.url('/play/play.htm'), options = {}) {
    const page = await openGamePage(t, where, boardReady, { clock: true, ...options });
    return { page, clock: page.clock };
}

export const cellValues = (page) => page.evaluate(() =>
    Object.fromEntries([...document.querySelectorAll('input.cell')].map((c) => [c.id, c.value])));
export const cursor = (page) => page.evaluate(() => [col, row, document.activeElement.id]);
export const clue = (page) => page.evaluate(() => {
    const box = document.getElementById('defIma');
    return { shown: getComputedStyle(box).visibility === 'visible',
             text: box.innerText.replace(/\s+/g, ' ').trim() };
});
export const check = (page) => page.dispatchEvent('#buttonOk', 'mousedown');

// Fills the board as a learner does; target is the page or the activity's frame.
export async function solve(page, target = page) {
    await target.click('#C0_0');
    await typeKeys(page, 'casa');
    await target.click('#buttonDir');
    await target.click('#C2_0');
    await typeKeys(page, 'soño');
    await target.click('#buttonDir');
    await target.click('#C1_2');
    await typeKeys(page, 'uña');
}

// Fills the board with the keyboard alone: the first cell has the focus at the start, the
// direction button is reached by the focus and pressed with Enter, arrows move between cells.
export async function solveByKeys(page) {
    await typeKeys(page, 'casa');
    await page.press('#buttonDir', 'Enter'); // down, back on the last cell typed
    await page.keyboard.press('ArrowLeft');
    await typeKeys(page, 'soño');
    await page.press('#buttonDir', 'Enter'); // across
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowLeft');
    await typeKeys(page, 'uña');
}
export const checkByKey = (page) => page.press('#buttonOk', 'Enter');

// Waits until condition() holds (records arrive from another process).
export async function until(condition, what) {
    const deadline = Date.now() + 10000;
    while (!condition()) {
        if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}
