// Playing a published number crossword as a learner. The boards are those of
// tests/activities/calculation/numgra/numgra_pages_test.cpp, written as there: the rows without
// their results, cells separated by blanks, rows by " | ". What a board asks and what is right
// comes from these descriptions and the tests' own arithmetic, never from the page's scripts.
import path from 'node:path';
import assert from 'node:assert/strict';
import { serveFolder, webPagesDir, assertNoPageErrors } from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'numgra');
export const server = await serveFolder(pages);

export const MODE0 = '3 + 4 | * : - | 2 * 5';
const filler4 = ' | + : + | 0 + 0';
const filler6 = ' | + : + : + | 0 + 0 + 0 | + : + : + | 0 + 0 + 0';
// The precedence boards: their first row, and its value by the editor's rules.
export const PRECEDENCE = {
    negpow: { board: '-2 ^ 2' + filler4, row: 4 },
    minusneg: { board: '3 - -4' + filler4, row: 7 },
    sevenths: { board: '7 / 3' + filler4, row: 7 / 3 },
    powdiv: { board: '12 / 2 ^ 2' + filler6, row: 3 },
    powpow: { board: '2 ^ 3 ^ 2' + filler6, row: 64 },
    third: { board: '1 / 3 * 3' + filler6, row: 1 },
    tenseven: { board: '10 * 7 / 3' + filler6, row: 70 / 3 },
};

// The cells of a board description: [[c, r, text], ...].
export function cellsOf(board) {
    const cells = [];
    board.split(' | ').forEach((line, r) => line.split(' ').forEach((text, c) => cells.push([c, r, text])));
    return cells;
}
export const isSign = (text) => ['+', '-', '*', '/', '^'].includes(text);

// The page has started; every message it shows is recorded in window.messages.
export const started = async (page) => {
    await page.waitForFunction(() => typeof showMessage === 'function' && typeof timeInterval !== 'undefined');
    await page.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
export const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
export const state = (page) => page.evaluate(() => ({
    score, attempts, successes, messages: window.messages, label: $('#plexonActCanvas').attr('aria-label'),
    okButton: $('#buttonOk').length,
}));
// Types into the box of cell (c, r) as a learner does, replacing what it held (a page or a frame).
export async function type(page, c, r, text) {
    const box = page.locator(`#ic${c}_${r}`);
    await box.fill('');
    await box.pressSequentially(text);
}
// Fills every asked number of a board with the board's own numbers.
export async function fillNumbers(page, board) {
    for (const [c, r, text] of cellsOf(board)) {
        if (!isSign(text) && text !== ':' && await page.locator(`#ic${c}_${r}`).count()) await type(page, c, r, text);
    }
}
export const check = (page) => page.dispatchEvent('#buttonOk', 'mousedown');

// Plays one precedence board: its row's result is the test's value within the editor's 15
// digits; a wrong first number is an error, the board's own numbers then win.
export async function playPrecedence(t, name) {
    const { board, row } = PRECEDENCE[name];
    const page = await open(t, name, { clock: true });
    const n = await page.evaluate(() => numCol);
    const shown = Number(await page.locator(`#r${n - 1}_0`).textContent());
    assert.ok(Math.abs(shown - row) <= 1e-12 * Math.max(1, Math.abs(row)), `${shown} ${row}`);
    const first = cellsOf(board)[0][2];
    await fillNumbers(page, board);
    await type(page, 0, 0, String(Number(first) + 1));
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    await page.clock.runFor(2500);
    await type(page, 0, 0, first);
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes], [['Error', 'Ok'], 1]);
    assertNoPageErrors(page);
}
