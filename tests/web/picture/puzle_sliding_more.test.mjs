// The published sliding puzzle's shuffles 11 to 20, each solved by the clicks a search finds,
// with a click on a piece far from the empty cell that changes nothing (the pages and helpers:
// puzle_board.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds } from '../harness.mjs';
import { solveShuffles } from './puzle_board.mjs';

const server = await serveFolder(path.join(webPagesDir, 'puzle'));

test('sliding 3 x 3, shuffles 11 to 20: every board is solved by clicks; a far click changes '
     + 'nothing', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const boards = await solveShuffles(page, server, Array.from({ length: 10 }, (_, k) => k + 11));
    assert.ok(boards.size > 7, 'the shuffle changes with the seed');
    assertNoPageErrors(page);
});
