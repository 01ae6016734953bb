// How long the published 20 x 20 maze of 400 picture cells takes from navigation to a table
// ready for play, beside a page of the same libraries (see page_ready_bench.mjs). The maze is
// published by the maze's benchmark program (laberinto_benchmark.cpp).
import '../bench_process.mjs';
import { benchPageReady } from '../page_ready_bench.mjs';

await benchPageReady({
    folder: 'laberinto-bench',
    page: 'big',
    // Ready once every cell of the table takes the keyboard.
    markReady: () => {
        new MutationObserver((changes, observer) => {
            if (document.querySelectorAll('td.cell[tabindex]').length === 400) {
                window.drawnAt = performance.now();
                observer.disconnect();
            }
        }).observe(document, { attributes: true, childList: true, subtree: true });
    },
    row: { measure: 'maze page of 20 x 20 picture cells: navigation to a drawn table (Chromium)',
           reference: 'a page of the same libraries, to ready', goal: 1.2 },
    what: 'drawn table',
});
