// Runs the browser tests: every *.test.mjs below this folder (or the files given as arguments)
// under Node's test runner, all sharing one headless Chromium started here.
// Exits 77 (a skip for CTest) when Chromium is not installed.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { harnessDir, sourceDir, chromiumPath, launchOptions } from './config.mjs';

if (!fs.existsSync(chromiumPath)) {
    console.log(`SKIPPED: ${chromiumPath} is not installed, so the browser tests cannot run ` +
                '(./scripts/setup installs it).');
    process.exit(77);
}

let playwright;
try {
    playwright = createRequire(import.meta.url)('playwright-core');
} catch {
    console.error(`playwright-core is missing from ${sourceDir}/node_modules: run ./scripts/setup`);
    process.exit(1);
}

function testFiles(dir) {
    return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
        const p = path.join(dir, e.name);
        if (e.isDirectory()) return e.name === 'fixtures' || e.name === 'host' ? [] : testFiles(p);
        return e.name.endsWith('.test.mjs') ? [p] : [];
    }).sort();
}

const files = process.argv.length > 2 ? process.argv.slice(2).map((f) => path.resolve(f))
                                      : testFiles(harnessDir);
const server = await playwright.chromium.launchServer(launchOptions);
let code = 1;
try {
    const child = spawn(process.execPath, ['--test', ...files], {
        stdio: 'inherit',
        env: { ...process.env, PLEXON_BROWSER_WS: server.wsEndpoint() },
    });
    code = await new Promise((resolve) => child.on('exit', (c, signal) => resolve(signal ? 1 : c)));
} finally {
    await server.close();
}
process.exit(code);
