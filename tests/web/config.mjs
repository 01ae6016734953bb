// Where the browser tests find things, and how Chromium is started (shared by run.mjs and
// harness.mjs).
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const harnessDir = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(harnessDir, '../..');
// CTest passes the build folder and its installation; run by hand, the default build is used.
export const buildDir = process.env.PLEXON_BUILD_DIR || path.join(sourceDir, 'build');
export const installDir = process.env.PLEXON_INSTALL_DIR || path.join(buildDir, 'plexon');
// Pages the C++ tests of the activity types publish for these tests to play.
export const webPagesDir = process.env.PLEXON_WEB_PAGES_DIR || path.join(buildDir, 'web-pages');
export const chromiumPath = process.env.PLEXON_CHROMIUM || '/usr/bin/chromium';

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

