// How long the published pages of the dashboard's kin take from navigation to ready, each beside
// the same page without its own scripts (see page_ready_bench.mjs): the book, the gallery, the
// panorama, the SVG page, the tabs and the two players. Their pages are the ones each type's
// pages test publishes. Ready is when the load event has passed and every ready and load handler
// of the page has run; the reference keeps the libraries, the text, the pictures and the
// stylesheets and waits for the same.
import '../bench_process.mjs';
import { benchBrowser } from '../harness.mjs';
import { benchPageReady } from '../page_ready_bench.mjs';

// A timer set once the load event starts runs after the load listeners and the ready handlers
// that jQuery's own timers start.
const afterStart = () => {
    window.addEventListener('load', () => setTimeout(() => { window.drawnAt = performance.now(); }));
};
const marker = `<script>(${afterStart})();</script>\n`;
// The page without the scripts in its own <page>_resources/js folder, the marker first in its head.
const withoutOwnScripts = (html) => html
    .replace(/<script[^>]*src="[^"]*_resources\/js\/[^"]*"[^>]*><\/script>\n?/g, '')
    .replace(/<head>(<meta[^>]*>)?/i, (head) => head + '\n' + marker);

// (measure's words, folder, page, file)
const rows = [
    ['text-and-image book page', 'texima', 'texima', 'texima1.htm'],
    ['gallery page', 'mgaleria', 'gallery', 'gallery.htm'],
    ['panorama page', 'panorama', 'panorama', 'panorama.htm'],
    ['SVG page', 'msvg', 'msvg', 'msvg.htm'],
    ['tabs and accordion page', 'macordeon', 'acordeon', 'acordeon.htm'],
    ['audio player page', 'mraudio', 'audio', 'audio.htm'],
    ['video player page', 'mrvideo', 'video', 'video.htm'],
];
const only = process.argv.slice(2).filter((arg) => !arg.startsWith('--'));
const browser = await benchBrowser();
for (const [words, folder, page, file] of rows) {
    if (only.length && !only.includes(folder)) continue;
    await benchPageReady({
        folder, page, file, browser,
        markReady: afterStart,
        reference: withoutOwnScripts,
        row: { measure: `${words}: navigation to ready (Chromium)`,
               reference: 'the same page without its script, to ready', goal: 1.2 },
        what: `${words} ready`,
    });
}
// Closed here: the harness's own closing waits for an idle process, which an open browser never is.
await browser.close();
