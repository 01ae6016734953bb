// How long the published dashboard of 15 x 15 photograph cells takes from navigation to every
// cell taking the keyboard, beside the same page without its script (see page_ready_bench.mjs).
// The page is published by tests/pages/dashboard/dashboard_benchmark.cpp.
import '../bench_process.mjs';
import { benchPageReady } from '../page_ready_bench.mjs';

await benchPageReady({
    folder: 'dashboard-bench',
    page: 'big',
    // Ready once the script has made every cell reachable by Tab, its last step.
    markReady: () => {
        new MutationObserver((changes, observer) => {
            if (document.querySelectorAll('td.cell[tabindex]').length === 225) {
                window.drawnAt = performance.now();
                observer.disconnect();
            }
        }).observe(document, { attributes: true, childList: true, subtree: true });
    },
    // The same table and stylesheet, the page's own script left out.
    reference: (html) => html.replace(/<script[^>]*plexonDashboard\.js[^>]*><\/script>\n?/, '')
        .replace('</head>', '<script>$(function() { window.drawnAt = performance.now(); });</script>\n</head>'),
    row: { measure: 'dashboard page of 15 x 15 photo cells: navigation to every cell ready (Chromium)',
           reference: 'the same table without its script, to ready', goal: 1.2 },
    what: 'every cell ready',
});
