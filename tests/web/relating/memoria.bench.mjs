// How long the published memory game of eight pairs takes from navigation to a dealt board (every
// card in its cell) in Chromium, beside a page that only loads the same libraries (jQuery, jQuery
// UI, Touch Punch) from the same folder. By hand, after the C++ tests have published the pages:
//   PLEXON_BUILD_DIR=$PWD/build node tests/web/relating/memoria.bench.mjs [--json]
// With --json it prints one row of scripts/bench (seconds) instead of a summary.
import fs from 'node:fs';
import path from 'node:path';
import { browser, serveFolder, webPagesDir } from '../harness.mjs';

const runs = Number(process.env.BENCH_RUNS || process.env.RUNS || 25);
const asRow = process.argv.includes('--json');
const pages = path.join(webPagesDir, 'memoria');
const page = 'eight';

// The same page head and library tags, without the activity's own scripts.
const html = fs.readFileSync(path.join(pages, page, `${page}.htm`), 'utf8');
const libraries = html.split('\n')
    .filter((line) => /jquery(\.js|-ui\.min\.js|\.ui\.touch-punch)/.test(line)).join('\n');
fs.writeFileSync(path.join(pages, page, 'libraries-only.htm'),
                 `<!DOCTYPE html>\n<html><head><meta charset="utf-8" />\n${libraries}\n` +
                 '<script>$(function() { window.drawnAt = performance.now(); });</script>\n' +
                 '</head><body></body></html>\n');

const server = await serveFolder(pages);
const chromium = await browser();

// Milliseconds from the start of navigation to the moment the board was dealt (or the
// libraries' ready handler ran).
async function measure(url, isGame) {
    const context = await chromium.newContext();
    const tab = await context.newPage();
    if (isGame) {
        // Dealt once every card's face lies in its cell.
        await tab.addInitScript(() => {
            new MutationObserver((changes, observer) => {
                if (document.querySelectorAll('.imaCell p').length === 16) {
                    window.drawnAt = performance.now();
                    observer.disconnect();
                }
            }).observe(document, { childList: true, subtree: true });
        });
    }
    await tab.goto(url);
    await tab.waitForFunction(() => window.drawnAt !== undefined);
    const ms = await tab.evaluate(() => window.drawnAt);
    await context.close();
    return ms;
}

function summary(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return { median: sorted[Math.floor(sorted.length / 2)].toFixed(1),
             min: sorted[0].toFixed(1), max: sorted[sorted.length - 1].toFixed(1) };
}

const game = []; const bare = [];
for (let k = 0; k < runs; k++) {
    bare.push(await measure(server.url(`/${page}/libraries-only.htm`), false));
    game.push(await measure(server.url(`/${page}/${page}.htm`), true));
}
if (asRow) {
    const seconds = (values) => values.map((ms) => Number((ms / 1000).toFixed(4)));
    console.log(JSON.stringify({
        measure: 'memory page of 8 pairs: navigation to a dealt board (Chromium)',
        reference: 'a page of the same libraries, to ready',
        runs: seconds(game), referenceRuns: seconds(bare), goal: 1.1,
    }));
} else {
    console.log(`navigation to dealt board (${runs} loads): ${JSON.stringify(summary(game))} ms`);
    console.log(`navigation to ready, libraries only: ${JSON.stringify(summary(bare))} ms`);
}
await chromium.close();
await server.close();
fs.rmSync(path.join(pages, page, 'libraries-only.htm'));
