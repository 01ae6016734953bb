// How long the published images-and-sounds page of 12 photograph cards and 25 questions takes
// from navigation to its first question ready for play, beside a page of the same libraries
// (see page_ready_bench.mjs). The page is published by selima_benchmark.cpp.
import '../bench_process.mjs';
import { benchPageReady } from '../page_ready_bench.mjs';

await benchPageReady({
    folder: 'selima-bench',
    page: 'big',
    // Ready once the first board's tiles take the keyboard.
    markReady: () => {
        new MutationObserver((changes, observer) => {
            if (document.querySelectorAll('#plexonBoard .bGame[tabindex]').length === 4) {
                window.drawnAt = performance.now();
                observer.disconnect();
            }
        }).observe(document, { attributes: true, childList: true, subtree: true });
    },
    row: { measure: 'images and sounds page of 12 photo cards, 25 questions: navigation to the '
                    + 'first question ready (Chromium)',
           reference: 'a page of the same libraries, to ready', goal: 1.2 },
    what: 'first question',
});
