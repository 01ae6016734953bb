// What both word-search test files share: the published pages' server, where each word lies on
// the board (worked out independently of the page) and how a learner drags, moves the keyboard's
// cross and reads painted cells.
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir } from '../harness.mjs';
import { openGamePage } from './common.mjs';

export const pages = path.join(webPagesDir, 'sopa');
export const server = await serveFolder(pages);

export const steps = { HD: [0, 1], HI: [0, -1], VD: [1, 0], VI: [-1, 0],
                       X1D: [1, 1], X1I: [-1, -1], X2D: [1, -1], X2I: [-1, 1] };

// What a word occupies on the board, worked out here independently of the page: its letters
// and digits of any script, a combining mark staying with its letter.
export function boardLetters(word) {
    const cells = [];
    for (const ch of word.normalize('NFC')) {
        if (/[\p{L}\p{N}]/u.test(ch)) cells.push(ch);
        else if (/[\p{Mn}\p{Mc}]/u.test(ch) && cells.length) cells[cells.length - 1] += ch;
    }
    return cells;
}

// Every place where the cells read in order along a straight line, with the direction's code.
export function findOnBoard(board, cells, codes = Object.keys(steps)) {
    const found = [];
    for (const code of codes) {
        const [dr, dc] = steps[code];
        for (let r = 0; r < board.length; r++) {
            for (let c = 0; c < board[r].length; c++) {
                const fits = cells.every((cell, k) => board[r + k * dr]?.[c + k * dc] === cell);
                if (fits) found.push({ code, from: [r, c],
                                       to: [r + (cells.length - 1) * dr, c + (cells.length - 1) * dc] });
            }
        }
    }
    return found;
}

export const boardReady = (frame) => frame.waitForFunction(() => typeof boardDrawn !== 'undefined' && boardDrawn);

export const openGame = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), boardReady, options);

export const state = (frame) => frame.evaluate(() => ({
    board: boardGame, words: words.map((w) => SopaWords(w)), direction, numRows, numCols,
    sizeCell, answers: answers.slice(), placed: placed.slice(),
}));

// Where each word lies on the board (the first place found in an enabled direction).
export async function wordPlaces(frame) {
    const s = await state(frame);
    return s.words.map((word) => {
        const places = findOnBoard(s.board, boardLetters(word), s.direction);
        assert.ok(places.length > 0, `${word} is on the board`);
        return { word, cells: boardLetters(word), ...places[0] };
    });
}

// Drags over the cells from one cell to another, as a learner with a mouse does.
export async function drag(page, frame, from, to) {
    const box = await frame.locator('#plexonActSel').boundingBox();
    const size = await frame.evaluate(() => sizeCell);
    const at = ([r, c]) => ({ x: box.x + c * size + size / 2, y: box.y + r * size + size / 2 });
    const a = at(from); const b = at(to);
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(b.x, b.y, { steps: 6 });
    await page.mouse.up();
}

// Moves the keyboard's cross to the middle of a cell (or a pixel short), two pixels an arrow
// press.
export async function crossTo(page, [r, c]) {
    const [size, x, y] = await page.evaluate(() => [sizeCell, xp, yp]);
    const dx = c * size + size / 2 - x; const dy = r * size + size / 2 - y;
    for (let k = 0; k < Math.floor(Math.abs(dx) / 2); k++)
        await page.keyboard.press(dx >= 0 ? 'ArrowRight' : 'ArrowLeft');
    for (let k = 0; k < Math.floor(Math.abs(dy) / 2); k++)
        await page.keyboard.press(dy >= 0 ? 'ArrowDown' : 'ArrowUp');
}

// Finds a word with the keyboard alone: Enter on its first letter and on its last.
export async function findByKeys(page, place) {
    await page.focus('#plexonActSel');
    await crossTo(page, place.from);
    await page.keyboard.press('Enter');
    await crossTo(page, place.to);
    await page.keyboard.press('Enter');
}

// The pixels of the board canvas at the middle of a cell, to see what was painted there.
export const cellPixels = (frame, [r, c]) => frame.evaluate(([r, c]) => {
    const x = c * sizeCell + sizeCell / 2 - 1; const y = r * sizeCell + sizeCell / 2 - 1;
    return Array.from(document.getElementById('plexonActBoard').getContext('2d')
        .getImageData(x, y, 3, 3).data).join(',');
}, [r, c]);
