// How long a published page takes from navigation to "ready for play" in Chromium, beside a page
// that only loads the same libraries (jQuery, jQuery UI, Touch Punch) from the same folder,
// alternated load by load. A type's *.bench.mjs names its page, how the page says it is ready
// and the row it prints; run by scripts/bench, or by hand after the C++ tests have published the
// pages:   PLEXON_BUILD_DIR=$PWD/build node tests/web/<family>/<type>.bench.mjs [--json]
// With --json it prints one row of scripts/bench (seconds) instead of a summary.
import fs from 'node:fs';
import path from 'node:path';
import { benchBrowser, serveFolder, webPagesDir } from './harness.mjs';

// folder/page: the published page (webPagesDir/<folder>/<page>/<page>.htm). markReady: an init
// script run in the page before its own scripts, which sets window.drawnAt = performance.now()
// once the page is ready. row: { measure, reference, goal } of the scripts/bench row; what: the
// words of the summary line ("shuffled board"). reference, when given, makes the reference page
// from the page's text instead (it sets window.drawnAt itself). file names the page's file when it
// is not <page>.htm. browser, when given, is used and left open (several rows in one process).
export async function benchPageReady({ folder, page, file = `${page}.htm`, markReady, row, what,
                                       reference = null, browser: shared = null }) {
    const runs = Number(process.env.BENCH_RUNS || process.env.RUNS || 25);
    const asRow = process.argv.includes('--json');
    const pages = path.join(webPagesDir, folder);

    // The same page head and library tags, without the activity's own scripts.
    const html = fs.readFileSync(path.join(pages, page, file), 'utf8');
    const libraries = html.split('\n')
        .filter((line) => /jquery(\.js|-ui\.min\.js|\.ui\.touch-punch)/.test(line)).join('\n');
    const bareFile = path.join(pages, page, 'libraries-only.htm');
    fs.writeFileSync(bareFile, reference ? reference(html) :
                     `<!DOCTYPE html>\n<html><head><meta charset="utf-8" />\n${libraries}\n` +
                     '<script>$(function() { window.drawnAt = performance.now(); });</script>\n' +
                     '</head><body></body></html>\n');

    let server = null; let chromium = shared;

    // Milliseconds from the start of navigation to the moment the page was ready (or the
    // libraries' ready handler ran).
    async function measure(url, isGame) {
        const context = await chromium.newContext();
        const tab = await context.newPage();
        if (isGame) await tab.addInitScript(markReady);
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
    try {
        server = await serveFolder(pages);
        chromium ??= await benchBrowser();
        for (let k = 0; k < runs; k++) {
            bare.push(await measure(server.url(`/${page}/libraries-only.htm`), false));
            game.push(await measure(server.url(`/${page}/${file}`), true));
        }
    } catch (error) {
        // The row is still printed, without runs, so that the table and the bench's check show
        // it as failed rather than leave it out.
        if (asRow) {
            console.log(JSON.stringify({ ...row, runs: [], referenceRuns: [],
                                         note: String(error.message).split('\n')[0] }));
        }
        throw error;
    }
    if (asRow) {
        const seconds = (values) => values.map((ms) => Number((ms / 1000).toFixed(4)));
        console.log(JSON.stringify({ ...row, runs: seconds(game), referenceRuns: seconds(bare) }));
    } else {
        console.log(`navigation to ${what} (${runs} loads): ${JSON.stringify(summary(game))} ms`);
        console.log(`${row.reference}: ${JSON.stringify(summary(bare))} ms`);
    }
    if (!shared) await chromium.close();
    await server.close();
    fs.rmSync(bareFile);
}
