// The published word search's deals: every page loaded five times, each load a new deal, holds
// every word in an enabled direction and fills the rest (the pages and helpers: sopa_board.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { server, boardLetters, findOnBoard, boardReady, openGame, state } from './sopa_board.mjs';

test('every word lies on the board in an enabled direction and the rest is filled', async (t) => {
    // One tab loads every page five times: each load is a new document and a new deal.
    const page = await openGame(t, 'list');
    for (const name of ['list', 'defs', 'squares', 'nohelp', 'diagonal']) {
        for (let load = 0; load < 5; load++) {
            await page.goto(server.url(`/${name}/${name}.htm`));
            await boardReady(page);
            const s = await state(page);
            assert.deepEqual(s.placed, s.words.map(() => true));
            assert.equal(s.board.length, s.numRows);
            for (const row of s.board) {
                assert.equal(row.length, s.numCols);
                for (const cell of row) assert.match(cell, /^\p{Lu}$/u, `cell ${cell} of ${name}`);
            }
            for (const word of s.words)
                assert.ok(findOnBoard(s.board, boardLetters(word), s.direction).length > 0,
                          `${word} of ${name}`);
            assertNoPageErrors(page);
        }
    }
});
