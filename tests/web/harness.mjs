// Browser test harness: one headless Chromium per family's run (shared through run.mjs), a
// static HTTP server on 127.0.0.1 at a free port, and helpers for the fake clock, key input and
// a SCORM 1.2 host page.
import { after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';
import { harnessDir, sourceDir, buildDir, installDir, webPagesDir, chromiumPath, chromiumArgs,
         launchOptions, fullLaunchOptions }
    from './config.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

export { harnessDir, sourceDir, buildDir, installDir, webPagesDir, chromiumPath, chromiumArgs,
         launchOptions };

let browserPromise = null;
after(async () => browserPromise && (await browserPromise).close());

// The run's browser: run.mjs starts one for a family's files and hands its endpoint down; a
// test file run on its own (as CTest runs each) launches its own.
export function browser() {
    if (!browserPromise) {
        const ws = process.env.PLEXON_BROWSER_WS;
        browserPromise = ws ? chromium.connect(ws) : chromium.launch(launchOptions);
    }
    return browserPromise;
}

// The benches' browser in place of the run's: the full browser, closed as the run's is.
export function benchBrowser() {
    browserPromise ??= chromium.launch(fullLaunchOptions);
    return browserPromise;
}

// The browser of the pages that record, launched apart on first use: Chromium's fake camera (a
// test picture) and microphone (a tone), its permission prompts answered yes, and the whole
// screen chosen for a screen capture without asking.
export const captureArgs = ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream',
                            '--auto-select-desktop-capture-source=Entire screen'];
let captureBrowserPromise = null;
after(async () => captureBrowserPromise && (await captureBrowserPromise).close());

export function captureBrowser() {
    if (!captureBrowserPromise)
        captureBrowserPromise = chromium.launch({ ...launchOptions, args: [...chromiumArgs, ...captureArgs] });
    return captureBrowserPromise;
}

// A context of the capture browser for one test, camera and microphone granted, closed when the
// test ends.
export async function takeCaptureContext(t, contextOptions = {}) {
    const context = await (await captureBrowser()).newContext({ permissions: ['camera', 'microphone'], ...contextOptions });
    t.after(() => context.close());
    return context;
}

// Making a browser context costs about half a second, and a page of it as much again, so a
// test's page is the page an earlier test of this file left, in its context, emptied first: its
// cookies, every origin's storage and cache the page reached, its permissions, and what the test
// added to the page itself (init scripts, exposed functions, routes, listeners, its size). A
// context made with options of its own serves one test only. A fake clock cannot be taken out
// of a context, so a context whose clock was installed serves only tests that ask for the clock
// (takeContext's option clock), whose install sets the clock's time afresh and lets it flow until
// they stop it. When no emptied context waits, the next one is already being made while the test
// runs.
const idleContexts = [];
const idleClockContexts = [];
let spareContext = null;

// A context is made with its first page: a page costs a renderer process of its own, so the
// spare is ready for use at once.
async function contextWithPage(contextOptions = {}) {
    const context = await (await browser()).newContext(contextOptions);
    context.idlePage = await context.newPage();
    return context;
}

function newDefaultContext() {
    const made = spareContext || contextWithPage();
    spareContext = contextWithPage();
    spareContext.catch(() => {}); // the run may end before it is used
    return made;
}

// A browser context for one test (see above). contextOptions are Playwright's, and clock: true
// for a test that installs the fake clock before its page loads.
export async function takeContext(t, { clock: wantsClock = false, ...contextOptions } = {}) {
    const shareable = Object.keys(contextOptions).length === 0;
    const context = !shareable ? await contextWithPage(contextOptions)
        : (wantsClock && idleClockContexts.pop()) || idleContexts.pop()
          || (await newDefaultContext());
    const clock = context.clock;
    const methods = Object.getPrototypeOf(clock);
    for (const name of Object.getOwnPropertyNames(methods)) {
        if (name === 'constructor' || typeof clock[name] !== 'function') continue;
        const method = clock[name];
        clock[name] = async (...args) => {
            const installedBefore = context.clockInstalled;
            context.clockInstalled = true;
            const result = await method.apply(clock, args);
            // An earlier test left the clock stopped: installed again, it flows from the new time.
            if (name === 'install' && installedBefore) await methods.resume.call(clock);
            return result;
        };
    }
    const origins = new Set();
    const noteOrigin = (r) => {
        const origin = new URL(r.url()).origin;
        if (origin.startsWith('http')) origins.add(origin);
    };
    context.on('request', noteOrigin);
    t.after(async () => {
        context.off('request', noteOrigin);
        for (const name of Object.getOwnPropertyNames(clock))
            if (typeof clock[name] === 'function') delete clock[name];
        if (!shareable) {
            await context.close();
            return;
        }
        try {
            await emptyContext(context, origins);
            (context.clockInstalled ? idleClockContexts : idleContexts).push(context);
        } catch {
            await context.close();
        }
    });
    return context;
}

async function emptyContext(context, origins) {
    const kept = context.pages().find((p) => p.release)
        || context.pages().find((p) => p === context.idlePage);
    context.idlePage = null;
    for (const open of context.pages()) if (open !== kept) await open.close();
    const blank = kept || (await context.newPage());
    // A blank page first, so no script of the test's page stores anything once cleared.
    await blank.goto('about:blank', { timeout: 5000 });
    const cdp = await context.newCDPSession(blank);
    for (const origin of origins)
        await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'all' });
    await cdp.send('Network.clearBrowserCache');
    await cdp.detach();
    await context.clearCookies();
    await context.clearPermissions();
    if (kept) {
        if (kept.release) await kept.release();
        context.idlePage = kept;
    } else {
        await blank.close();
    }
}

// The page of a context taken for a test (see takeContext): the one an earlier test left, or a new one.
export async function takePage(context) {
    const page = trackPage(context.idlePage || (await context.newPage()));
    context.idlePage = null;
    return page;
}

// Notes what a test adds to `page` so that release() takes it away again and the page can serve
// the next test as if new.
function trackPage(page) {
    const listeners = new Map(page.eventNames().map((name) => [name, page.rawListeners(name)]));
    const viewport = page.viewportSize();
    const added = [];
    for (const name of ['addInitScript', 'exposeFunction', 'exposeBinding']) {
        const method = page[name];
        page[name] = async (...args) => {
            const disposable = await method.apply(page, args);
            added.push(disposable);
            return disposable;
        };
    }
    page.release = async () => {
        for (const name of ['addInitScript', 'exposeFunction', 'exposeBinding', 'release'])
            delete page[name];
        for (const disposable of added.reverse()) await disposable.dispose();
        await page.unrouteAll({ behavior: 'ignoreErrors' });
        for (const name of page.eventNames()) {
            const before = listeners.get(name) || [];
            for (const listener of page.rawListeners(name))
                if (!before.includes(listener)) page.off(name, listener);
        }
        const size = page.viewportSize();
        if (viewport && (size.width !== viewport.width || size.height !== viewport.height))
            await page.setViewportSize(viewport);
        // The pointer leaves the page, as Playwright's own reuse of a page does: Chromium may
        // send the next page a move where the last test left the pointer.
        await page.mouse.move(-1, -1);
    };
    return page;
}

// A page for one test, closed when the test ends, in a context of its own while the test runs
// (see takeContext). Uncaught page errors and console errors are collected in page.errors (see
// assertNoPageErrors).
export async function openPage(t, contextOptions = {}) {
    const page = await takePage(await takeContext(t, contextOptions));
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(`pageerror: ${e.message}`));
    page.on('console', (m) => {
        if (m.type() === 'error') page.errors.push(`console: ${m.text()} (${m.location().url})`);
    });
    return page;
}

// The frame of `page` whose address passes `match`, waited for if needed. Playwright learns of a
// frame's new address a moment after the page's own script sees the loaded document, so a frame
// the page reports ready may still be listed under its old address. The wait starts only when
// no frame is there yet, in the same turn as the look (so no navigation can come between): a
// wait left behind would keep the test process alive until its time limit, after the tests.
export async function frameWhere(page, match) {
    const wanted = (f) => !f.isDetached() && match(f.url());
    return page.frames().find(wanted) ?? page.waitForEvent('framenavigated', { predicate: wanted });
}

// Makes the page record the id of every sound it starts, in window.played, instead of playing it.
// Call before the page loads.
export function recordSounds(page) {
    return page.addInitScript(() => {
        window.played = [];
        HTMLMediaElement.prototype.play = function () {
            window.played.push(this.id);
            return Promise.resolve();
        };
    });
}

// Makes the page refuse every sound it starts, as a browser that lets no page play sound on its
// own does, recording the ids in window.played. Call before the page loads.
export function refuseSounds(page) {
    return page.addInitScript(() => {
        window.played = [];
        HTMLMediaElement.prototype.play = function () {
            window.played.push(this.id);
            return Promise.reject(new DOMException('play() refused: no user gesture',
                                                   'NotAllowedError'));
        };
    });
}

export function assertNoPageErrors(page) {
    assert.deepEqual(page.errors, [], 'the page reported errors');
}

// Opens url and checks that the page's arrow font (the buttons' pictures) is fetched once, from
// fontUrl, by a request that starts before the page's own script (ownScript, a pattern of its
// address) has arrived: asked for by the head beside its scripts, not at the first layout after
// them, and the one request the stylesheet's rule then uses. The font is drawn once loaded.
export async function assertArrowFontEarly(page, url, fontUrl, ownScript) {
    const fonts = [];
    page.on('request', (request) => { if (/Plexon_arrows/.test(request.url())) fonts.push(request.url()); });
    await page.goto(url);
    await page.waitForFunction(() => document.readyState === 'complete');
    const seen = await page.evaluate(async (pattern) => {
        const entry = (re) => performance.getEntriesByType('resource').find((e) => re.test(e.name));
        const font = entry(/Plexon_arrows/), script = entry(new RegExp(pattern));
        await document.fonts.ready;
        return { asked: font.startTime, scriptArrived: script.responseEnd,
                 loaded: [...document.fonts].filter((f) => /Plexon_arrows/.test(f.family)).map((f) => f.status) };
    }, ownScript.source);
    assert.deepEqual(fonts, [fontUrl], 'the arrow font is fetched once');
    assert.ok(seen.asked < seen.scriptArrived,
              `the font is asked for at ${seen.asked} ms, before the page's script arrives at ${seen.scriptArrived} ms`);
    assert.deepEqual(seen.loaded, ['loaded']);
}

const mimeTypes = {
    '.htm': 'text/html; charset=utf-8', '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.json': 'application/json', '.xml': 'application/xml', '.txt': 'text/plain; charset=utf-8',
    '.png': 'image/png', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg', '.gif': 'image/gif',
    '.svg': 'image/svg+xml', '.bmp': 'image/bmp', '.ico': 'image/x-icon',
    '.mp3': 'audio/mpeg', '.ogg': 'audio/ogg', '.ogv': 'video/ogg', '.wav': 'audio/wav', '.mp4': 'video/mp4',
    '.woff': 'font/woff', '.woff2': 'font/woff2', '.ttf': 'font/ttf',
    '.eot': 'application/vnd.ms-fontobject',
};

// Copies what the folder `from` holds into the folder `to` (made when missing), symbolic links as
// links. cp does it in a fifth of the time fs.cpSync takes over the thousands of small files of a
// published site, which the server tests copy afresh for each test.
export function copyFolder(from, to) {
    fs.mkdirSync(to, { recursive: true });
    // "from/.": the folder's contents, whether or not `to` exists.
    execFileSync('cp', ['-R', '--', `${from}/.`, to]);
}

// Serves `root` at "/" on 127.0.0.1 (a free port); `mounts` maps further URL prefixes such as
// "/Arquivos/" to folders (a prefix without the final "/" maps one file). "/__harness/" always
// serves the harness's own host files.
// Returns { origin, url(pathname), close() }. Called at the top of a test file, the server
// closes when the file's tests end.
export async function serveFolder(root, mounts = {}) {
    const table = Object.entries({
        ...mounts,
        '/__harness/scorm12.min.js':
            path.join(sourceDir, 'node_modules/scorm-again/dist/scorm12.min.js'),
        '/__harness/': path.join(harnessDir, 'host'),
        '/': root,
    }).sort((a, b) => b[0].length - a[0].length);

    const server = http.createServer((req, res) => {
        let pathname;
        try {
            pathname = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        } catch {
            res.writeHead(400).end();
            return;
        }
        const [prefix, target] = table.find(([p]) => pathname.startsWith(p)) || [];
        let file = target;
        if (prefix.endsWith('/')) {
            const base = path.resolve(target);
            const rest = path.posix.normalize('/' + pathname.slice(prefix.length));
            file = path.resolve(base, '.' + rest);
            if (file !== base && !file.startsWith(base + path.sep)) file = null;
        } else if (pathname !== prefix) {
            file = null;
        }
        if (file && fs.existsSync(file) && fs.statSync(file).isDirectory())
            file = path.join(file, 'index.html');
        if ((!file || !fs.existsSync(file)) && pathname === '/favicon.ico') {
            res.writeHead(204).end(); // browsers ask for it on their own
            return;
        }
        if (!file || !fs.existsSync(file)) {
            res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
            return;
        }
        // A page is read afresh at every load, what it loads is kept for the test: a test that
        // loads a page many times then skips fetching and compiling its scripts again. (Each
        // test starts with an empty cache, see takeContext.)
        const isPage = /^\.html?$/i.test(path.extname(file));
        const headers = {
            'Content-Type':
                mimeTypes[path.extname(file).toLowerCase()] || 'application/octet-stream',
            'Cache-Control': isPage ? 'no-store' : 'max-age=3600',
            'Accept-Ranges': 'bytes',
        };
        // A part of the file, as web servers answer: without it Chromium cannot seek in a medium,
        // so a time fragment's start ("#t=1,2") is ignored.
        const size = fs.statSync(file).size;
        const range = /^bytes=(\d*)-(\d*)$/.exec(req.headers.range || '');
        if (range && (range[1] !== '' || range[2] !== '')) {
            let start = range[1] === '' ? Math.max(0, size - Number(range[2])) : Number(range[1]);
            let end = range[1] === '' || range[2] === '' ? size - 1 : Math.min(Number(range[2]), size - 1);
            if (start > end || start >= size) {
                res.writeHead(416, { 'Content-Range': `bytes */${size}` }).end();
                return;
            }
            res.writeHead(206, { ...headers, 'Content-Range': `bytes ${start}-${end}/${size}`,
                                 'Content-Length': end - start + 1 });
            fs.createReadStream(file, { start, end }).pipe(res);
            return;
        }
        res.writeHead(200, { ...headers, 'Content-Length': size });
        fs.createReadStream(file).pipe(res);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const origin = `http://127.0.0.1:${server.address().port}`;
    const close = () => new Promise((resolve) => {
        server.closeAllConnections();
        server.close(resolve);
    });
    after(close);
    return { origin, url: (p = '/') => origin + (p.startsWith('/') ? p : '/' + p), close };
}

// Playwright's fake clock, installed before the page loads so timers, Date and
// requestAnimationFrame follow it; drive it with clock.runFor(ms) / clock.fastForward(ms).
// It still flows with real time (jQuery's ready handlers need timers to run) until
// freezeClock, called once the page has started.
export async function installFakeClock(page, time = new Date('2024-03-05T10:20:30')) {
    await page.clock.install({ time });
    return page.clock;
}

// Stops the fake clock's flow, so only runFor/fastForward move it and a slow machine cannot
// fire a timer early.
// The clock flows on between reading the page's time and pausing, so on a loaded machine the
// target can already be past; read it again and aim a little further ahead each time.
export async function freezeClock(page) {
    for (let margin = 1; ; margin *= 4) {
        try {
            await page.clock.pauseAt((await page.evaluate(() => Date.now())) + margin);
            return page.clock;
        } catch (error) {
            if (margin > 1000 || !/to the past/.test(String(error))) throw error;
        }
    }
}

// Runs the fake clock of the page `frame` belongs to (a page or a frame of it) in steps of
// `step` ms until predicate(arg) holds in `frame`, so a message or an animation ends as soon as
// it would, whatever its length; fails after `limit` ms of page time. Returns the time run.
export async function runClockUntil(frame, predicate, arg = null,
                                    { step = 100, limit = 30000 } = {}) {
    const clock = (typeof frame.page === 'function' ? frame.page() : frame).clock;
    for (let ran = 0; ; ran += step) {
        if (await frame.evaluate(predicate, arg)) return ran;
        if (ran >= limit)
            throw new Error(`${predicate} still false after ${limit} ms of the fake clock`);
        await clock.runFor(step);
    }
}

// Types `text` into the focused element with real key events for every character, accented
// and other non-ASCII letters included (keyboard.type sends those without key events).
export async function typeKeys(page, text) {
    let cdp = null;
    for (const ch of text) {
        if (/^[\x20-\x7e]$/.test(ch)) {
            await page.keyboard.type(ch);
            continue;
        }
        cdp ??= await page.context().newCDPSession(page);
        await cdp.send('Input.dispatchKeyEvent',
                       { type: 'keyDown', key: ch, text: ch, unmodifiedText: ch });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch });
    }
    if (cdp) await cdp.detach();
}

// Types `text` at the end of the contenteditable element `selector` with real key events, as a
// learner who clicks into it and types would (see typeKeys).
export async function typeIntoEditable(page, selector, text) {
    await page.focus(selector);
    await page.evaluate((sel) => {
        const element = document.querySelector(sel);
        const range = document.createRange();
        range.selectNodeContents(element);
        range.collapse(false);
        const selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
    }, selector);
    await typeKeys(page, text);
}

// Inserts `text` as one input event without key events (what an input method does).
export function insertText(page, text) {
    return page.keyboard.insertText(text);
}

// Opens the SCORM 1.2 host page of `server` (a frame parent whose window.API is scorm-again's
// Scorm12API) and loads the activity page `scoPath` into its frame. `initial` is cmi data set
// before the activity loads, e.g. { core: { lesson_status: 'passed', student_name: 'Doe, Jane' } }
// for a returning learner. Returns:
//   frame      the activity's frame
//   cmi()      the run-time's cmi data as plain JSON
//   calls()    every API call the activity made: { fn, args, result, error }
//   leave()    navigates the frame away (fires the activity's unload handlers)
//   remove()   takes the frame out of the page (fires only pagehide and unload)
export async function openScormHost(page, server, scoPath, initial = null) {
    await page.goto(server.url('/__harness/scorm_host.html'));
    await page.evaluate(({ src, data }) => window.loadSco(src, data),
                        { src: scoPath, data: initial });
    const frame = page.frame({ name: 'sco' });
    return {
        frame,
        cmi: () => page.evaluate(() => JSON.parse(JSON.stringify(window.API.cmi))),
        calls: () => page.evaluate(() => window.scormCalls),
        leave: () => page.evaluate(() => window.leaveSco()),
        remove: () => page.evaluate(() => window.removeSco()),
    };
}

// Headless Chromium has no voices: a stand-in speechSynthesis records what the page asks it to
// say, in window.spoken as { text, lang }, counts its cancels in window.cancelled, keeps the
// last utterance in window.utterance (a test ends it with utterance.onend()) and shows in
// `speaking` whether it is speaking. Call before the page loads.
export function fakeSpeech(page) {
    return page.addInitScript(() => {
        window.spoken = [];
        window.cancelled = 0;
        const synthesis = {
            speaking: false,
            pending: false,
            paused: false,
            speak(u) { window.spoken.push({ text: u.text, lang: u.lang }); this.speaking = true; window.utterance = u; },
            cancel() { window.cancelled += 1; this.speaking = false; },
            pause() { this.paused = true; },
            resume() { this.paused = false; },
            getVoices: () => [],
        };
        Object.defineProperty(window, 'speechSynthesis', { value: synthesis });
    });
}

// The translation widget's stand-in: it notes each widget the page's callback builds, in
// window.translateWidgets as [options, element id], and calls that callback as the real
// widget does once it has loaded.
const translateWidget = `
window.google = { translate: { TranslateElement: function (options, element) {
    window.translateWidgets = (window.translateWidgets || []).concat([[options, element]]);
} } };
google.translate.TranslateElement.InlineLayout = { SIMPLE: 'simple' };
googleTranslateElementInit();
`;

// The outside service a page's reading aids load (pagekit/web_services.h), the translation
// widget, answered by the stand-in above; the fonts come from the page's own folder. Every address
// it was asked for is noted in page.outside, so a test shows that a page without that aid asks
// for nothing.
export async function routeOutsideServices(page) {
    page.outside = [];
    await page.route(/^https:\/\/translate\.google\.com\/translate_a\/element\.js/, (route) => {
        page.outside.push(route.request().url());
        return route.fulfill({ contentType: 'text/javascript', body: translateWidget });
    });
}

// An in-page viewer of the boxed look (pagekit's boxed viewers) as a pupil sees it: the overlay
// canvas dims the page around a white box with a black outline, centred on the canvas and
// reaching 5 pixels beyond `width` by `height`; the viewer element `id` stands in front of the
// canvas, what it shows (the element `content`, the viewer itself unless named; null to leave
// it to the caller) inside the box; beside the box the point hits the canvas, whose click closes
// the viewer. `dim` is the overlay's alpha (0 to 255). Returns the box as [left, top, right,
// bottom] in the window.
export async function assertViewerBox(page, id, width, height, { content = `#${id}`, dim = 51 } = {}) {
    const seen = await page.evaluate(([w, h, element, inner]) => {
        const c = document.getElementById('plexonActCanvas');
        const x = Math.round((c.width - w) / 2), y = Math.round((c.height - h) / 2);
        const at = (px, py) => [...c.getContext('2d').getImageData(px, py, 1, 1).data];
        const canvas = c.getBoundingClientRect();
        const r = inner && document.querySelector(inner).getBoundingClientRect();
        return { size: [c.width, c.height], window: [innerWidth, innerHeight],
                 inside: at(x - 3, y + Math.round(h / 2)), outline: at(x - 6, y + Math.round(h / 2)),
                 corner: at(3, 3), z: getComputedStyle(document.getElementById(element)).zIndex,
                 box: [canvas.left + x - 5, canvas.top + y - 5, canvas.left + x + w + 5, canvas.top + y + h + 5],
                 content: r && [r.left, r.top, r.right, r.bottom],
                 beside: document.elementFromPoint(canvas.left + 3, canvas.top + 3)?.id };
    }, [width, height, id, content]);
    assert.deepEqual(seen.size, seen.window, 'the overlay covers the window');
    assert.deepEqual(seen.inside, [255, 255, 255, 255], 'a white box');
    assert.ok(seen.outline[0] === 0 && seen.outline[3] > 100, `a black outline: ${seen.outline}`);
    assert.deepEqual(seen.corner, [0, 0, 0, dim], 'the page dimmed');
    assert.equal(seen.z, '999');
    assert.equal(seen.beside, 'plexonActCanvas');
    if (seen.content)
        assertInside(seen.content, seen.box, `${content} on its box`);
    return seen.box;
}

// The rectangle [left, top, right, bottom] lies within `box`.
export function assertInside(rect, box, what) {
    const [left, top, right, bottom] = rect;
    assert.ok(left >= box[0] && top >= box[1] && right <= box[2] && bottom <= box[3], `${what}: ${rect} / ${box}`);
}

// The role and name the browser's accessibility tree gives the focused element, as a screen
// reader announces it ({ role, name }).
export async function focusedAccessible(page) {
    const cdp = await page.context().newCDPSession(page);
    try {
        const { result } = await cdp.send('Runtime.evaluate', { expression: 'document.activeElement' });
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree',
                                         { objectId: result.objectId, fetchRelatives: false });
        return { role: nodes[0].role?.value, name: nodes[0].name?.value };
    } finally {
        await cdp.detach();
    }
}

// What the page's live region holds (null without one): what a screen reader last announced.
export const liveRegionText = (page) => page.evaluate(() => {
    const live = document.querySelector('[aria-live="polite"]');
    return live ? live.textContent : null;
});

// Presses Tab until the focus reaches an element matching selector, at most limit times; says
// whether it did.
export async function tabTo(page, selector, limit = 30) {
    for (let k = 0; k < limit; k++) {
        await page.keyboard.press('Tab');
        if (await page.evaluate((s) => document.activeElement?.matches(s) ?? false, selector))
            return true;
    }
    return false;
}
