// How long a published 9 x 9 picture puzzle takes from navigation to a shuffled board ready for
// play, beside a page of the same libraries (see page_ready_bench.mjs).
import '../bench_process.mjs';
import { benchPageReady } from '../page_ready_bench.mjs';

await benchPageReady({
    folder: 'puzle',
    page: 'nine',
    // Ready when the shuffled board took its handlers: initAct ends with no piece picked.
    markReady: () => {
        let picked = 0;
        Object.defineProperty(window, 'imaSel', {
            configurable: true,
            get() { return picked; },
            set(value) {
                picked = value;
                if (value === -1 && window.drawnAt === undefined) window.drawnAt = performance.now();
            },
        });
    },
    row: { measure: 'puzzle 9 x 9 page: navigation to a shuffled board (Chromium)',
           reference: 'a page of the same libraries, to ready', goal: 1.2 },
    what: 'shuffled board',
});
