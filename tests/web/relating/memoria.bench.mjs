// How long the published memory game of eight pairs takes from navigation to a dealt board,
// beside a page of the same libraries (see page_ready_bench.mjs).
import '../bench_process.mjs';
import { benchPageReady } from '../page_ready_bench.mjs';

await benchPageReady({
    folder: 'memoria',
    page: 'eight',
    // Dealt once every card's face lies in its cell.
    markReady: () => {
        new MutationObserver((changes, observer) => {
            if (document.querySelectorAll('.imaCell p').length === 16) {
                window.drawnAt = performance.now();
                observer.disconnect();
            }
        }).observe(document, { childList: true, subtree: true });
    },
    row: { measure: 'memory page of 8 pairs: navigation to a dealt board (Chromium)',
           reference: 'a page of the same libraries, to ready', goal: 1.2 },
    what: 'dealt board',
});
