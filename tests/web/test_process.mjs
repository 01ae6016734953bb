// Loaded before a browser test file, in its own process (node --import test_process.mjs <file>:
// CTest starts each file so, and run.mjs the files it runs). Its temporary files (Chromium's
// profile, copied sites, PHP sessions) go to a folder of this process alone, removed when it ends,
// so that files run side by side share nothing. Exits 77 (a skip for CTest) when Chromium is not
// installed, or Apache with mod_php when the tests are to run on it (PLEXON_WEB_SERVER=apache).
// Playwright's compiled code is kept in the build folder for the next process (code_cache.cjs).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { buildDir, sourceDir, chromiumPath } from './config.mjs';

if (process.env.PLEXON_WEB_SERVER === 'apache') {
    const { apacheMissing } = await import('./apache.mjs');
    const missing = apacheMissing();
    if (missing) {
        console.log(`SKIPPED: ${missing}, so the server pages cannot run on Apache ` +
                    '(./scripts/setup installs it).');
        process.exit(77);
    }
}

const require = createRequire(import.meta.url);
try {
    require.resolve('playwright-core');
} catch {
    console.error(`playwright-core is missing from ${sourceDir}/node_modules: run ./scripts/setup`);
    process.exit(1);
}
// Before Playwright loads.
require('./code_cache.cjs')(path.join(buildDir, 'node-code-cache'));

if (!fs.existsSync(chromiumPath)) {
    console.log(`SKIPPED: ${chromiumPath} is not installed, so the browser tests cannot run ` +
                '(./scripts/setup installs it).');
    process.exit(77);
}

// Short: Chromium's socket lies two folders below it, and a socket's path holds 107 bytes at most.
const file = process.argv[1] ?? 'tests';
const stem = path.basename(file).replace(/(\.test)?\.mjs$/, '').replace(/\W/g, '_')
    .slice(0, 24);
// A process started by another that loaded this file (a bench measuring each board in a process
// of its own) makes its folder beside its parent's, not inside it, which would make the path too
// long for the socket.
const tempRoot = process.env.PLEXON_WEB_TEMP_ROOT || os.tmpdir();
process.env.PLEXON_WEB_TEMP_ROOT = tempRoot;
const tempDir = fs.mkdtempSync(path.join(tempRoot, `plexon-web-${stem}-`));
// Node, Playwright and PHP take their temporary folder from TMPDIR. Chromium's sound client
// keeps its runtime folder in XDG_RUNTIME_DIR; without one it makes it in TMPDIR and links it from
// the home folder, where the link outlives this process and hangs the next browser's sounds.
process.env.TMPDIR = tempDir;
process.env.XDG_RUNTIME_DIR ??= tempDir;
process.once('exit', () => {
    try {
        fs.rmSync(tempDir, { recursive: true, force: true, maxRetries: 3 });
    } catch (error) {
        console.error(`${tempDir} was not removed: ${error.message}`);
    }
});
