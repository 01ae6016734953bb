// How long a published word search takes from navigation to a drawn board, beside a page of the
// same libraries (see page_ready_bench.mjs).
import '../bench_process.mjs';
import { benchPageReady } from '../page_ready_bench.mjs';

await benchPageReady({
    folder: 'sopa',
    page: 'list',
    // The page sets boardDrawn once the board is on the canvas.
    markReady: () => {
        let drawn = false;
        Object.defineProperty(window, 'boardDrawn', {
            configurable: true,
            get() { return drawn; },
            set(value) { drawn = value; if (value) window.drawnAt = performance.now(); },
        });
    },
    row: { measure: 'word search page: navigation to a drawn board (Chromium)',
           reference: 'a page of the same libraries, to ready', goal: 1.2 },
    what: 'drawn board',
});
