// Where the browser tests find things, and how Chromium is started (shared by run.mjs,
// test_process.mjs and harness.mjs).
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const harnessDir = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(harnessDir, '../..');
// CTest passes the build folder and its installation; run by hand, the default build is used.
export const buildDir = process.env.PLEXON_BUILD_DIR || path.join(sourceDir, 'build');
export const installDir = process.env.PLEXON_INSTALL_DIR || path.join(buildDir, 'plexon');
// Pages the C++ tests of the activity types publish for these tests to play.
export const webPagesDir = process.env.PLEXON_WEB_PAGES_DIR || path.join(buildDir, 'web-pages');
// The benches time pages in the full browser, as pupils' browsers draw them.
export const fullChromiumPath = process.env.PLEXON_FULL_CHROMIUM || '/usr/bin/chromium';
export const headlessShellPath = '/usr/bin/chromium-headless-shell';

// The tests play pages in Chromium's headless shell: the same engine, of the same version, as the
// full browser, without the browser's own layers, so each launch and page costs less CPU.
export const chromiumPath = process.env.PLEXON_CHROMIUM || headlessShellPath;

// Kept off the network and free to play sounds unprompted; Playwright adds --headless,
// --no-sandbox and a fresh temporary --user-data-dir itself (it refuses one in args).
export const chromiumArgs = [
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--autoplay-policy=no-user-gesture-required',
];

export const launchOptions = { executablePath: chromiumPath, headless: true, args: chromiumArgs };
export const fullLaunchOptions = { ...launchOptions, executablePath: fullChromiumPath };

