// Runs browser tests under Node's test runner with one headless Chromium for this run:
//   run.mjs <folder>     the *.test.mjs files directly in that folder: one family
//   run.mjs <files...>   the given test files (CTest runs each file as a test of its own)
//   run.mjs              every *.test.mjs below this folder
// Temporary files (Chromium's profile, copied sites, PHP sessions) go to a folder of this run
// alone, removed at the end, so runs side by side share nothing.
// Exits 77 (a skip for CTest) when Chromium is not installed, or Apache with mod_php when the
// tests are to run on it (PLEXON_WEB_SERVER=apache).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { harnessDir, sourceDir, chromiumPath, launchOptions } from './config.mjs';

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

const isTestFile = (name) => name.endsWith('.test.mjs');

function testFilesIn(dir) {
    return fs.readdirSync(dir, { withFileTypes: true })
        .filter((e) => e.isFile() && isTestFile(e.name))
        .map((e) => path.join(dir, e.name)).sort();
}

function testFilesBelow(dir) {
    return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
        const p = path.join(dir, e.name);
        if (e.isDirectory()) return e.name === 'node_modules' ? [] : testFilesBelow(p);
        return isTestFile(e.name) ? [p] : [];
    }).sort();
}

const args = process.argv.slice(2).map((f) => path.resolve(f));
const files = args.length === 0 ? testFilesBelow(harnessDir)
    : args.flatMap((a) => (fs.statSync(a).isDirectory() ? testFilesIn(a) : [a]));
if (files.length === 0) {
    console.error(`no *.test.mjs files in ${args.join(' ')}`);
    process.exit(1);
}

if (!fs.existsSync(chromiumPath)) {
    console.log(`SKIPPED: ${chromiumPath} is not installed, so the browser tests cannot run ` +
                '(./scripts/setup installs it).');
    process.exit(77);
}

const name = args.length === 1 ? path.relative(harnessDir, args[0]) || 'harness' : 'tests';
// Short: Chromium's socket lies two folders below it, and a socket's path holds 107 bytes at most.
const stem = path.basename(name).replace(/\.test\.mjs$/, '').replace(/\W/g, '_').slice(0, 24);
const tempDir = fs.mkdtempSync(path.join(os.tmpdir(), `plexon-web-${stem}-`));
// Node, Playwright and PHP take their temporary folder from TMPDIR.
process.env.TMPDIR = tempDir;

// Node's test runner runs each file in a process of its own, and several files share one browser
// started here. A single file (as CTest runs them) runs as its own test process and launches its
// own browser there: that spares the runner's extra process and loading Playwright twice (about
// 0.9 CPU seconds a file) for nothing shared.
async function runTests(args, env) {
    const child = spawn(process.execPath, args, { stdio: 'inherit', env });
    return new Promise((resolve) => child.on('exit', (c, signal) => resolve(signal ? 1 : c)));
}

let code = 1;
try {
    if (files.length === 1) {
        code = await runTests(files, process.env);
    } else {
        const server = await require('playwright-core').chromium.launchServer({
            ...launchOptions, executablePath: chromiumPath });
        try {
            code = await runTests(['--test', ...files],
                                  { ...process.env, PLEXON_BROWSER_WS: server.wsEndpoint() });
        } finally {
            await server.close();
        }
    }
} finally {
    fs.rmSync(tempDir, { recursive: true, force: true });
}
if (code !== 0) console.error(`browser tests of ${name} failed`);
process.exit(code);
