// The muted entry of the video player page starts by itself in a Chromium started without the
// harness's permission to play unprompted, as browsers allow muted videos to. The page comes from
// tests/pages/mrvideo/mrvideo_pages_test.cpp.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { createRequire } from 'node:module';
import { serveFolder, webPagesDir, launchOptions } from '../harness.mjs';

const { chromium } = createRequire(import.meta.url)('playwright-core');
const server = await serveFolder(path.join(webPagesDir, 'mrvideo'));
const browser = await chromium.launch({
    ...launchOptions, args: launchOptions.args.filter((a) => !a.startsWith('--autoplay-policy')),
});
after(() => browser.close());

test('without a gesture a muted entry plays by itself', async () => {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(server.url('/video/video.htm'));
    // Everything the page is asked goes through DevTools without a user gesture, which
    // Playwright's own evaluation would give it.
    const cdp = await page.context().newCDPSession(page);
    const ask = async (expression) => (await cdp.send('Runtime.evaluate', {
        expression, userGesture: false, awaitPromise: true, returnByValue: true })).result.value;
    const until = async (expression) => {
        for (;;) {
            if (await ask(expression)) return;
            await ask('new Promise((r) => requestAnimationFrame(() => r(true)))');
        }
    };
    await until("typeof showVideo === 'function' && !!document.querySelector('#idVideo')");
    await ask('showVideo(1), true');
    await until("(() => { const v = document.querySelector('#idVideo video');"
                + " return v.muted && !v.paused && v.currentTime > 0.2; })()");
    assert.equal(await ask('navigator.userActivation.hasBeenActive'), false);
    assert.deepEqual(errors, []);
    await page.close();
});
