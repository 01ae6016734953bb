// The published sliding puzzle played in headless Chromium: the first ten shuffles, each solved by
// the clicks a search finds, a click on a piece far from the empty cell that changes nothing,
// and the Moodle package (a sliding board) reporting its start and its end (the next ten
// shuffles: puzle_sliding_more.test.mjs). The pages come from
// tests/activities/picture/puzle/puzle_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords } from '../wordgames/common.mjs';
import { started, board, cellOf, piece, slidesToSolve, solveShuffles } from './puzle_board.mjs';

const pages = path.join(webPagesDir, 'puzle');
const server = await serveFolder(pages);

test('sliding 3 x 3, shuffles 1 to 10: every board is solved by clicks; a far click changes '
     + 'nothing', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const boards = await solveShuffles(page, server, Array.from({ length: 10 }, (_, k) => k + 1));
    assert.ok(boards.size > 7, 'the shuffle changes with the seed');
    assertNoPageErrors(page);
});

test('a walk of the empty cell that comes back to its start slides once more', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    // The empty cell drawn in the middle, then 1000 slides up and down that end where they began.
    await page.addInitScript(() => {
        let calls = 0;
        Math.random = () => (calls++ < 2 ? 0.5 : [0.1, 0.3][calls % 2]);
    });
    await page.goto(server.url('/slide/slide.htm'));
    await started(page);
    const { shown, solution } = await board(page);
    assert.equal(shown.filter((src, k) => src !== solution[k]).length, 2);
    assertNoPageErrors(page);
});

test('Moodle: "ini" at the start, then "ok" with the points of the solved sliding board',
     async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    const { shown, solution, columns } = await board(page);
    for (const cell of slidesToSolve(shown, solution, columns)) await page.click(piece(cellOf(columns, cell)));
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['ok', false, '10']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
