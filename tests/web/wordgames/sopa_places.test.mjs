// The published word search's random places over many loads: the first word, laid on an empty
// board, takes each enabled direction and, in "diagonal" (where ÁRBORE spans the board), both
// of its two places (the pages and helpers: sopa_board.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { ordersOverLoads } from '../random_orders.mjs';
import { server, boardReady, openGame, steps } from './sopa_board.mjs';

// The direction code and the ends of the first word as the page laid it.
const firstWord = (p) => p.evaluate(() => ({ start: [x1[0], y1[0]], end: [x2[0], y2[0]] }));
const directionOf = ({ start, end }) => Object.keys(steps).find((code) =>
    steps[code].every((step, k) => step === Math.sign(end[k] - start[k])));

test('the first word takes each enabled direction, and every place it fits', async (t) => {
    const page = await openGame(t, 'diagonal');
    const diagonal = await ordersOverLoads(page, server.url('/diagonal/diagonal.htm'), boardReady, firstWord);
    assert.deepEqual([...new Set(diagonal.map((w) => JSON.stringify(w)))].sort(),
                     [{ start: [0, 0], end: [5, 5] }, { start: [5, 0], end: [0, 5] }].map((w) => JSON.stringify(w)).sort());
    // Eight directions: each the first word's in 120 loads, unless one is never drawn first.
    const list = await ordersOverLoads(page, server.url('/list/list.htm'), boardReady, firstWord, 120);
    assert.deepEqual([...new Set(list.map(directionOf))].sort(), Object.keys(steps).sort());
    assertNoPageErrors(page);
});
