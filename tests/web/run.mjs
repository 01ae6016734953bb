// Runs browser tests under Node's test runner with one headless Chromium for this run:
//   run.mjs <folder>     the *.test.mjs files directly in that folder: one family
//   run.mjs <files...>   the given test files (CTest runs each file as a test of its own)
//   run.mjs              every *.test.mjs below this folder
// Each test process is prepared by test_process.mjs, as CTest starts each file: a temporary
// folder of its own, and exit code 77 (a skip) when Chromium, or Apache with mod_php for
// PLEXON_WEB_SERVER=apache, is not installed.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { harnessDir, chromiumPath, launchOptions } from './config.mjs';
// The same checks and a temporary folder of this run's own, for the browser it shares.
import './test_process.mjs';

const require = createRequire(import.meta.url);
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

const name = args.length === 1 ? path.relative(harnessDir, args[0]) || 'harness' : 'tests';

// Node's test runner runs each file in a process of its own, and several files share one browser
// started here. A single file runs as its own test process and launches its own browser there.
async function runTests(args, env) {
    const child = spawn(process.execPath,
                        ['--import', path.join(harnessDir, 'test_process.mjs'), ...args],
                        { stdio: 'inherit', env });
    return new Promise((resolve) => child.on('exit', (c, signal) => resolve(signal ? 1 : c)));
}

let code = 1;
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
if (code !== 0) console.error(`browser tests of ${name} failed`);
process.exit(code);
