// The published sliding puzzle played in headless Chromium: twenty shuffles, each solved by the
// clicks a search finds, a click on a piece far from the empty cell that changes nothing, and the
// Moodle package (a sliding board) reporting its start and its end. The pages come from
// tests/activities/picture/puzle/puzle_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertMoodleRecords } from '../wordgames/common.mjs';
import { started, state, board, cellOf, piece, slidesToSolve } from './puzle_board.mjs';

const pages = path.join(webPagesDir, 'puzle');
const server = await serveFolder(pages);

test('sliding 3 x 3, twenty shuffles: every board is solved by clicks; a far click changes nothing',
     async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    await page.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    const boards = new Set();
    for (let seed = 1; seed <= 20; seed++) {
        await page.goto(server.url(`/slide/slide.htm?seed=${seed * 7919}`));
        await started(page);
        const { shown, solution, columns } = await board(page);
        boards.add(shown.join());
        const empty = shown.findIndex((src) => src.endsWith('/0.jpg'));
        // A piece that does not touch the empty cell by a side stays.
        const far = shown.findIndex((_, k) => Math.abs(k % 3 - empty % 3) + Math.abs(Math.floor(k / 3) - Math.floor(empty / 3)) > 1);
        await page.click(piece(cellOf(columns, far)));
        assert.deepEqual((await board(page)).shown, shown);
        // The pieces stay in their cells (only their pictures change), so the solving clicks go
        // straight to the cells' middles, without waiting each time for the piece to hold still.
        const middles = await page.evaluate((selectors) => selectors.map((selector) => {
            const r = document.querySelector(selector).getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];
        }), shown.map((_, k) => piece(cellOf(columns, k))));
        const clicks = slidesToSolve(shown, solution, columns);
        for (const [n, cell] of clicks.entries()) {
            assert.equal((await state(page)).label === 'Well done', false, `solved early at ${n}`);
            await page.mouse.click(...middles[cell]);
        }
        const s = await state(page);
        assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 9, 0], `seed ${seed}`);
        // The empty piece ends in the cell where it started.
        assert.equal((await board(page)).shown[solution.findIndex((src) => src.endsWith('/0.jpg'))],
                     solution.find((src) => src.endsWith('/0.jpg')));
    }
    assert.ok(boards.size > 15, 'the shuffle changes with the seed');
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
