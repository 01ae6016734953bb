// What the memory game's browser tests share: the pairs the author entered (the oracle), the
// faces of the cards as a learner would see them once turned, and turning cards by mouse or key.
// The pages come from tests/activities/relating/memoria/memoria_pages_test.cpp.
import assert from 'node:assert/strict';

// A card's face: its text and the file of its picture.
export const face = (text, picture = '') => `${text}|${picture}`;

// "eight": the pairs a new user entered in the pair dialog, card A then card B. Pair 2's card B
// has only a sound, pair 8 was entered on card A only.
export const EIGHT = [
    [face('Gato "miau"'), face('', 'cat.png')],
    [face('', 'dog_photo.png'), face('')],
    [face('# @ { } % $'), face('símbolos')],
    [face('a < b & c'), face('menor')],
    [face('ñandú'), face('ema')],
    [face('back\\slash'), face('barra')],
    [face('sol'), face('sun')],
    [face('Solo'), face('Solo')],
];
// The pages of n text pairs "Ak" - "Bk".
export const textPairs = (n) => Array.from({ length: n }, (_, k) => [face(`A${k + 1}`), face(`B${k + 1}`)]);

export const ready = (frame) => frame.waitForFunction(
    () => typeof boardGame !== 'undefined' && document.querySelectorAll('.imaCell p').length > 0);

// The cells of the board with the faces they hide: [{ id, face }], in page order.
export const cells = (frame) => frame.evaluate(() => [...document.querySelectorAll('.imaCell')]
    .map((cell) => {
        const text = cell.querySelector('p');
        const found = /url\("?(.*?)"?\)$/.exec(getComputedStyle(cell).backgroundImage);
        const picture = found ? decodeURIComponent(found[1].split('/').pop()) : '';
        return { id: cell.id, face: `${text ? text.textContent : ''}|${picture}` };
    }));

// The two cells of each authored pair: [[cellA, cellB]], in the authored order.
export async function pairCells(frame, pairs) {
    const board = await cells(frame);
    const taken = new Set();
    const take = (wanted) => {
        const cell = board.find((c) => c.face === wanted && !taken.has(c.id));
        assert.ok(cell, `a card showing ${wanted} on ${JSON.stringify(board)}`);
        taken.add(cell.id);
        return cell.id;
    };
    const found = pairs.map(([a, b]) => [take(a), take(b)]);
    assert.equal(taken.size, board.length, 'every card belongs to an authored pair');
    return found;
}

export const state = (frame) => frame.evaluate(() => ({
    successes, attempts, score, typeGame, timeAct,
    label: $('#plexonActCanvas').attr('aria-label') || '',
}));

// How a card looks: its cover's opacity and display, its text's opacity.
export const look = (frame, id) => frame.evaluate((cellId) => {
    const cover = document.getElementById(`${cellId}_img`);
    const text = document.querySelector(`#${cellId} p`);
    return { cover: Number(getComputedStyle(cover).opacity), hidden: getComputedStyle(cover).display === 'none',
             text: Number(getComputedStyle(text).opacity) };
}, id);

// A click in the middle of the card, where the learner aims: on its cover or on its text.
export const click = (frame, id) => frame.click(`#${id}`);

// Turns the two cards of a pair with `turn` and lets the game judge them on the fake clock.
export async function turnPair(page, frame, [a, b], turn = click) {
    await turn(frame, a);
    await turn(frame, b);
    await page.clock.runFor(1100);
}
