// Opens a published page from the disk in headless Chromium and prints, as a JSON list, every
// address it (or a document inside it) asks for outside its own folder, refusing each of them.
// Exits 77 when Chromium is absent.
// Usage: node outside_requests.mjs <page file>
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { launchOptions, chromiumPath } from './config.mjs';

const { chromium } = createRequire(import.meta.url)('playwright-core');
const page = path.resolve(process.argv[2]);
if (!fs.existsSync(chromiumPath)) process.exit(77);

const folder = pathToFileURL(path.dirname(page)).href + '/';
const browser = await chromium.launch(launchOptions);
try {
    const context = await browser.newContext();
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
    process.stdout.write(JSON.stringify([...new Set(outside)]));
} finally {
    await browser.close();
}
