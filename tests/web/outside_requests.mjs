// Opens published pages from the disk in headless Chromium and prints, as a JSON list, every
// address each (or a document inside it) asks for outside its own folder, refusing each of them.
// Exits 77 when Chromium is absent.
// Usage: node outside_requests.mjs <page file>    one page, its list on standard output
//        node outside_requests.mjs                a page file on each line of standard input,
//                                                 its list on a line of standard output; one
//                                                 Chromium serves them all, a fresh context each
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { launchOptions, chromiumPath } from './config.mjs';

const { chromium } = createRequire(import.meta.url)('playwright-core');
if (!fs.existsSync(chromiumPath)) process.exit(77);

async function outsideRequests(browser, file) {
    const page = path.resolve(file);
    const folder = pathToFileURL(path.dirname(page)).href + '/';
    const context = await browser.newContext();
    try {
        const outside = [];
        await context.route('**/*', (route) => {
            const url = route.request().url();
            if (url.startsWith(folder) || /^(data|blob|about):/.test(url)) return route.continue();
            outside.push(url);
            return route.abort('internetdisconnected');
        });
        const tab = await context.newPage();
        await tab.goto(pathToFileURL(page).href, { waitUntil: 'load' });
        // What the page's start asks for once it has loaded (its libraries' own loads).
        await tab.waitForLoadState('networkidle').catch(() => {});
        return [...new Set(outside)];
    } finally {
        await context.close();
    }
}

const browser = await chromium.launch(launchOptions);
try {
    if (process.argv[2]) {
        process.stdout.write(JSON.stringify(await outsideRequests(browser, process.argv[2])));
    } else {
        for await (const line of readline.createInterface({ input: process.stdin })) {
            if (line.trim())
                process.stdout.write(JSON.stringify(await outsideRequests(browser, line)) + '\n');
        }
    }
} finally {
    await browser.close();
}
