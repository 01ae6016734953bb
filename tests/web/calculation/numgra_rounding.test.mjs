// Number crossword boards of 6 x 6 with three numbers in a row, played in headless Chromium:
// powers grouped from the left ("2 ^ 3 ^ 2" is 64), powers before divisions ("12 / 2 ^ 2" is 3),
// and results the editor rounds to 15 digits ("1 / 3 * 3", "10 * 7 / 3") are each won by the
// editor's own solution and lost by a wrong number. Boards as in numgra_play.mjs.
import { test } from 'node:test';
import { playPrecedence } from './numgra_play.mjs';

test('three numbers a row: the editor\'s solution wins, a wrong number does not', async (t) => {
    for (const name of ['powdiv', 'powpow', 'third', 'tenseven']) await t.test(name, (t) => playPrecedence(t, name));
});
