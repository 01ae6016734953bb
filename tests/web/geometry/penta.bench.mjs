// How long the published pentomino pages of growing boards (20 x 20, 100 x 100 and 400 x 400
// cells, with lines and with dots) take from navigation to a board ready for play, beside a page
// of the same libraries (see page_ready_bench.mjs), and how long one drop of a piece takes on
// each board (the board model is updated cell by cell), beside the same drop on 20 x 20. The
// pages are published by the pentomino benchmark program (penta_benchmark.cpp).
import '../bench_process.mjs';
import { benchPageReady } from '../page_ready_bench.mjs';
import { benchBrowser, serveFolder, webPagesDir } from '../harness.mjs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const boards = [];
for (const cells of [20, 100, 400]) for (const grid of ['lines', 'dots']) boards.push([cells, grid]);

// The page-load measure closes its browser when done: each board is measured by a process of
// its own, then the drops by this one.
// A board whose process failed fails this one too, after the other rows.
const one = process.argv.find((a) => a.startsWith('--board='));
let failedBoards = 0;
if (!one) {
    for (const [cells, grid] of boards) {
        const done = spawnSync(process.execPath, [fileURLToPath(import.meta.url), ...process.argv.slice(2),
                                                  `--board=${cells},${grid}`], { stdio: 'inherit' });
        if (done.status !== 0) {
            console.error(`board ${cells} x ${cells} of ${grid}: its process ended with ${done.status ?? done.signal}`);
            failedBoards++;
        }
    }
}
for (const [cells, grid] of boards.filter(([c, g]) => one === `--board=${c},${g}`)) {
    await benchPageReady({
        folder: 'penta-bench',
        page: `b${cells}${grid}`,
        // Ready once all 24 pieces stand beside the drawn board.
        markReady: () => {
            new MutationObserver((changes, observer) => {
                if (document.querySelectorAll('.divpiece').length === 24) {
                    window.drawnAt = performance.now();
                    observer.disconnect();
                }
            }).observe(document, { childList: true, subtree: true });
        },
        row: { measure: `pentomino page, board ${cells} x ${cells} of ${grid}: navigation to a board `
                        + 'ready for play (Chromium)',
               reference: 'a page of the same libraries, to ready', goal: 3 },
        what: 'board ready',
    });
}

if (one) process.exit(0);

// One drop: the piece placed on the board and recorded (the drag's end), in milliseconds.
const runs = Number(process.env.BENCH_RUNS || process.env.RUNS || 25);
const server = await serveFolder(path.join(webPagesDir, 'penta-bench'));
const chromium = await benchBrowser();
async function drops(page) {
    const context = await chromium.newContext();
    const tab = await context.newPage();
    await tab.goto(server.url(`/${page}/${page}.htm`));
    await tab.waitForFunction(() => document.querySelectorAll('.divpiece').length === 24);
    const times = await tab.evaluate((runs) => {
        const out = [];
        const board = $('#svggrid').offset();
        for (let k = 0; k < runs; k++) {
            $('#p8_1').offset({ left: board.left + (k % 5) * celsize + 3, top: board.top + 2 * celsize + 3 });
            const start = performance.now();
            fixpiece('8_1');
            out.push(performance.now() - start);
        }
        return out;
    }, runs);
    await context.close();
    return times.map((ms) => Number((ms / 1000).toFixed(6)));
}
const reference = await drops('b20lines');
for (const [cells, grid] of boards) {
    const times = await drops(`b${cells}${grid}`);
    console.log(JSON.stringify({ measure: `pentomino drop of a piece, board ${cells} x ${cells} of ${grid} (Chromium)`,
                                 reference: 'the same drop on 20 x 20', goal: 50,
                                 runs: times, referenceRuns: reference }));
}
process.exit(failedBoards ? 1 : 0);
