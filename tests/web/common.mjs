// What the browser tests of every activity type share: opening a published game with its
// sounds recorded, a run of the SCORM package and the tests of its report, the Moodle package's
// records, and the test that media named with characters special to addresses are found.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { openPage, recordSounds, refuseSounds, installFakeClock, freezeClock, openScormHost,
         assertNoPageErrors } from './harness.mjs';
import { startRecordingPhpServer } from './php.mjs';

// Opens the game at `url` and waits for ready(page). With clock, the fake clock is installed
// before the load and stopped once the game has started. With noPointer, every movement of the
// pointer that reaches the page is recorded, for assertNoPointerMoved. With viewport
// ({ width, height }) the page is laid out in a window of that size. With soundsRefused, the
// browser refuses every sound the page starts (see refuseSounds).
export async function openGamePage(t, url, ready,
                                   { clock = false, noPointer = false, viewport = null,
                                     soundsRefused = false } = {}) {
    const page = await openPage(t, { clock });
    if (viewport) await page.setViewportSize(viewport);
    await (soundsRefused ? refuseSounds(page) : recordSounds(page));
    if (noPointer) await recordPointerMoves(page);
    const fake = clock ? await installFakeClock(page) : null;
    await page.goto(url);
    await ready(page);
    if (fake) await freezeClock(page);
    return page;
}

// Plays the SCORM package served by `server` in the host for a returning learner: once
// ready(frame) holds, play(page, frame) is awaited (none: the learner leaves at once), then the
// activity is left: by navigating the frame away, or with leave 'remove' by
// removing the frame as some platforms do. `path` is the package's page; with clock, the fake
// clock is installed before the load; with viewport ({ width, height }) the host's window has
// that size. Returns the cmi data, every call, and the values set as { element: [value, result] }.
export async function scormRun(t, server, ready, play = null,
                               { leave = 'navigate', path = '/scorm/scorm.htm', clock = false,
                                 viewport = null } = {}) {
    const page = await openPage(t, { clock });
    if (viewport) await page.setViewportSize(viewport);
    await recordSounds(page);
    if (clock) await installFakeClock(page);
    const host = await openScormHost(page, server, path, { core: { student_name: 'Doe, Jane' } });
    await ready(host.frame);
    // Once started, only the test moves the clock, so a loaded machine fires no timer early.
    if (clock) await freezeClock(page);
    if (play) await play(page, host.frame);
    if (leave === 'remove') await host.remove(); else await host.leave();
    await page.waitForFunction(() => window.scormCalls.some((c) => c.fn === 'LMSFinish'));
    const calls = await host.calls();
    const set = Object.fromEntries(calls.filter((c) => c.fn === 'LMSSetValue')
        .map((c) => [c.args[0], [c.args[1], c.result]]));
    assertNoPageErrors(page);
    return { cmi: await host.cmi(), set, calls };
}

// The SCORM report of a win and of leaving early. run(t, finish) is the game's scormRun, the
// game played to its end when finish; points and the two lesson locations are the package's.
export function testScormReports(run, { points, wonAt, leftAt }) {
    test('the SCORM package reports a win: passed, the points, the location and the time',
         async (t) => {
        const { cmi, set, calls } = await run(t, true);
        assert.equal(cmi.core.lesson_status, 'passed');
        assert.equal(cmi.core.score.raw, points);
        assert.deepEqual(set['cmi.core.lesson_location'], [wonAt, 'true']);
        assert.match(set['cmi.core.session_time'][0], /^\d{4}:\d{2}:\d{2}$/);
        assert.equal(set['cmi.core.session_time'][1], 'true');
        assert.equal(calls.filter((c) => c.fn === 'LMSFinish').length, 1);
    });

    test('the SCORM package reports leaving early as failed with no points', async (t) => {
        const { cmi, set } = await run(t, false);
        assert.equal(cmi.core.lesson_status, 'failed');
        assert.equal(cmi.core.score.raw, '0');
        assert.deepEqual(set['cmi.core.lesson_location'], [leftAt, 'true']);
        assert.match(set['cmi.core.session_time'][0], /^\d{4}:\d{2}:\d{2}$/);
    });
}

// The SCORM report of a game that ends with its first win, played in the package's frame:
// win(frame) plays to the win, which the OK button then checks; left by navigating away and by
// removing the frame, a win is passed with `points` and reported once. Left after one wrong
// check of the untouched game, the lesson is failed with the raw score clamped to 0.
export function testScormWinAndEarlyLeave(server, ready, { win, points }) {
    const ok = (frame) => frame.evaluate(() => document.getElementById('buttonOk')
        .dispatchEvent(new MouseEvent('mousedown', { bubbles: true })));
    const run = (t, play, leave) =>
        scormRun(t, server, ready, (page, frame) => play(frame), { leave });
    test('SCORM: a win is passed and reported once, also when the frame is removed; leaving '
         + 'early after a wrong check is failed with the raw score clamped to 0', async (t) => {
        const won = async (frame) => {
            await win(frame);
            await ok(frame);
            await frame.waitForFunction(() => isShowMessage && typeGame === 99);
        };
        // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
        for (const leave of ['navigate', 'remove']) {
            await t.test(leave, async (t) => {
                const report = await run(t, won, leave);
                assert.equal(report.cmi.core.lesson_status, 'passed', leave);
                assert.equal(report.cmi.core.score.raw, points);
                assert.equal(report.calls.filter((c) => c.fn === 'LMSFinish').length, 1, leave);
            });
        }
        const wrong = async (frame) => {
            await ok(frame);
            await frame.waitForFunction(() => attempts === 1 && score < 0);
        };
        const early = await run(t, wrong, 'remove');
        assert.equal(early.cmi.core.lesson_status, 'failed');
        assert.equal(early.cmi.core.score.raw, '0');
        assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
    });
}

// An answer of the Moodle module's script.
export const isMoodleAnswer = (r) => r.url().endsWith('/moodle/mod/plexon/plexon_lib.php');

// Serves the Moodle package of `pages` with PHP, recording what reaches the module, and opens
// it; returns { php, page } once ready(page) holds and the start has been answered. With clock,
// the fake clock is installed before the load and stopped once the game has started.
export async function openMoodleGame(t, pages, ready, { clock = false } = {}) {
    const php = await startRecordingPhpServer(path.join(pages, 'lms'), ['/moodle/mod/plexon/']);
    const page = await openPage(t, { clock });
    await recordSounds(page);
    if (clock) await installFakeClock(page);
    const started = page.waitForResponse(isMoodleAnswer);
    await page.goto(php.url('/moodle/pluginfile/7/mod_plexon/content/moodle.htm'));
    await ready(page);
    await started;
    if (clock) await freezeClock(page);
    return { php, page };
}

// The Moodle package's reports of a game checked wrong once at its start and then won by
// win(page): "ini", "erro" and "ok", with the points each time.
export function testMoodleErrorThenWin(pages, ready, { win, points }) {
    test('Moodle: "ini" at the start, "erro" after a wrong check, "ok" with the points',
         async (t) => {
        const { php, page } = await openMoodleGame(t, pages, ready);
        const answered = (state) => page.waitForResponse(
            (r) => isMoodleAnswer(r) && r.request().postData().includes(`state=${state}`));
        const wrong = answered('erro');
        await page.click('#buttonOk');
        await wrong;
        await page.waitForFunction(() => !isShowMessage, null, { timeout: 10000 });
        const ended = answered('ok');
        await win(page);
        await page.click('#buttonOk');
        await ended;
        const posts = php.records().map((r) => r.post);
        assertMoodleRecords(posts);
        assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                         [['exec', true, points[0]], ['erro', false, points[1]],
                          ['ok', false, points[2]]]);
        assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
    });
}

// What every record of the published Moodle package carries alike.
export function assertMoodleRecords(posts) {
    const common = { action: 'add_job', type: 'ACT', father: 'none', paq_name: 'moodle',
                     plexon_id: 'moodle15052024103015', activity: '0', typegrade: 'points' };
    for (const post of posts) {
        for (const [key, value] of Object.entries(common)) assert.equal(post[key], value, key);
        assert.match(post.hstart, /^\d{2}:\d{2}:\d{2} h$/);
        assert.match(post.datajob, /^\d{1,2}\/\d{2}\/\d{4} \d{1,2}:\d{2}$/);
    }
}

// What each audio element of the page reaches: { id: [the text of the file each source's
// address brings, or "HTTP <status>"] }. The media pages' files hold their own names.
export function fetchSounds(page) {
    return page.evaluate(async () => {
        const found = {};
        for (const audio of document.querySelectorAll('audio')) {
            found[audio.id] = [];
            for (const source of audio.querySelectorAll('source')) {
                const response = await fetch(source.src);
                found[audio.id].push(response.ok ? await response.text()
                                                 : `HTTP ${response.status}`);
            }
        }
        return found;
    });
}

// The natural width of each picture at the addresses that addresses() gives in the page (0 for a
// picture that does not load).
export async function pictureWidths(page, addresses) {
    return page.evaluate((list) => Promise.all(list.map((src) => new Promise((resolve) => {
        const img = new Image();
        img.onload = () => resolve(img.naturalWidth);
        img.onerror = () => resolve(0);
        img.src = src;
    }))), await page.evaluate(addresses));
}

// The page published with sounds and a picture named "a#1.mp3", "b?.ogg", "50% x.mp3",
// "my song.ogg" and "p #1?%.png" finds every one of them: wordSound is the id of the word's
// audio element, pictures() gives the picture addresses the page uses.
export function testMediaNames(open, { wordSound, pictures }) {
    test('media named with "#", "?", "%" and blanks are found at the addresses the page gives',
         async (t) => {
        const page = await open(t);
        assert.deepEqual(await fetchSounds(page), {
            audioEnu: ['50% x.mp3'],
            audioFelicitacion: ['my song.ogg'],
            [wordSound]: ['a#1.mp3', 'b?.ogg'],
        });
        const widths = await pictureWidths(page, pictures);
        assert.ok(widths.length > 0 && widths.every((w) => w > 0), `picture widths ${widths}`);
        assertNoPageErrors(page);
    });
}

// Records in window.pointerMoves every event a moving pointer sends (in every frame), so that a
// run meant to be played without one can prove it was. Call before the page loads. The pointer is
// put to rest at the window's top-left corner first, where Chromium's headless shell also puts it
// when a page's view comes up: a pointer resting there is told of each element the page's changes
// bring under it, with no movement, and those events are no move of the pointer.
export async function recordPointerMoves(page) {
    await page.mouse.move(0, 0);
    await page.addInitScript(() => {
        window.pointerMoves = [];
        const resting = (e) => e.clientX === 0 && e.clientY === 0 && !e.movementX && !e.movementY;
        for (const type of ['mousemove', 'mouseover', 'pointermove', 'pointerover', 'touchmove']) {
            window.addEventListener(type, (e) => {
                if (!resting(e)) window.pointerMoves.push(`${type} ${e.target.id}`);
            }, true);
        }
    });
}

export async function assertNoPointerMoved(page) {
    assert.deepEqual(await page.evaluate(() => window.pointerMoves), [],
                     'the pointer moved over the page');
}

// What the overlay canvas plexonActCanvas shows a learner: whether it is visible, its size,
// what of the activity area lies outside it, whether it is the topmost element at its own
// middle, and, in the window where a one-line message or the start button's caption is written
// (`text` centred on the middle line, measured in the canvas's current font), how many opaque
// pixels are of the box and how many of the ink, and the span of the ink.
async function overlayView(page, { box, ink, text }) {
    return page.evaluate(({ box, ink, text }) => {
        const canvas = document.getElementById('plexonActCanvas');
        const rect = canvas.getBoundingClientRect();
        const W = canvas.width; const H = canvas.height;
        const rgb = (colour) => {
            const probe = document.createElement('canvas').getContext('2d');
            probe.fillStyle = colour;
            probe.fillRect(0, 0, 1, 1);
            return Array.from(probe.getImageData(0, 0, 1, 1).data.slice(0, 3));
        };
        const distance = (data, k, colour) =>
            colour.reduce((sum, c, i) => sum + Math.abs(data[k + i] - c), 0);
        // Elements of the area a learner sees (with a size, visible) that the canvas leaves
        // uncovered by more than a few pixels.
        const uncovered = [...document.querySelectorAll('#plexonAct *')].filter((el) => {
            if (el === canvas || getComputedStyle(el).visibility !== 'visible') return false;
            const r = el.getBoundingClientRect();
            return r.width > 0 && r.height > 0 && (r.left < rect.left - 6 || r.top < rect.top - 6
                || r.right > rect.right + 6 || r.bottom > rect.bottom + 6);
        }).map((el) => el.id || el.className || el.tagName);
        const view = {
            visibility: getComputedStyle(canvas).visibility, width: W, height: H, uncovered,
            onTop: W > 0 && H > 0 && document.elementFromPoint(rect.left + W / 2,
                                                               rect.top + H / 2) === canvas,
            textWidth: 0, boxPixels: 0, inkPixels: 0, inkSpan: 0,
        };
        const ctx = canvas.getContext('2d');
        view.textWidth = Math.round(ctx.measureText(text).width);
        // Inside the box, clear of its outline: the text's columns and 8 more on each side,
        // from 17 rows above the baseline (the middle line) to 8 below.
        const x0 = Math.max(0, Math.floor(W / 2 - view.textWidth / 2 - 8));
        const x1 = Math.min(W, Math.ceil(W / 2 + view.textWidth / 2 + 8));
        const y0 = Math.max(0, Math.floor(H / 2) - 17); const y1 = Math.min(H, y0 + 25);
        if (x1 <= x0 || y1 <= y0) return view;
        const pixels = ctx.getImageData(x0, y0, x1 - x0, y1 - y0);
        const boxColour = rgb(box); const inkColour = rgb(ink);
        let left = Infinity; let right = -1;
        // An opaque pixel is ink or box, whichever colour it is closer to (edges of letters
        // are blended, shadows darken the box a little).
        for (let k = 0; k < pixels.data.length; k += 4) {
            if (pixels.data[k + 3] !== 255) continue;
            if (distance(pixels.data, k, inkColour) < distance(pixels.data, k, boxColour)) {
                view.inkPixels++;
                const x = (k / 4) % (x1 - x0);
                left = Math.min(left, x); right = Math.max(right, x);
            } else {
                view.boxPixels++;
            }
        }
        view.inkSpan = Math.max(0, right - left + 1);
        return view;
    }, { box, ink, text });
}

// Checks that the overlay shows `text` for a learner to read: visible over the whole activity
// area, on top, and the text drawn whole in `ink` on a box of `box` (black on white for a
// message). The fake clock is run on until the box's animation has ended.
export async function assertOverlayShows(page, text, { box = 'white', ink = 'black' } = {}) {
    await page.clock.runFor(600);
    const view = await overlayView(page, { box, ink, text });
    const what = `"${text}" on the overlay: ${JSON.stringify(view)}`;
    assert.equal(view.visibility, 'visible', what);
    assert.deepEqual(view.uncovered, [], what);
    assert.ok(view.onTop, what);
    assert.ok(view.textWidth > 0 && view.boxPixels > view.textWidth * 25 / 2, what);
    assert.ok(view.inkSpan >= view.textWidth * 0.8 && view.inkSpan <= view.textWidth + 4, what);
}

// Records what the message overlay draws from now on: each box (the shared roundedRect) and each
// text with the extent of its letters, and the overlay's size when each was drawn.
export function recordMessageDrawing(page) {
    return page.evaluate(() => {
        window.messageDrawing = [];
        const box = window.roundedRect;
        window.roundedRect = function (ctx, x, y, width, height) {
            if (ctx.canvas.id === 'plexonActCanvas')
                window.messageDrawing.push({ box: { left: x, top: y, right: x + width, bottom: y + height } });
            return box.apply(this, arguments);
        };
        const fill = CanvasRenderingContext2D.prototype.fillText;
        CanvasRenderingContext2D.prototype.fillText = function (text, x, y) {
            if (this.canvas.id === 'plexonActCanvas') {
                const m = this.measureText(text);
                const left = this.textAlign === 'center' ? x - m.width / 2 : x;
                window.messageDrawing.push({ text, left, right: left + m.width, top: y - m.actualBoundingBoxAscent,
                                             bottom: y + m.actualBoundingBoxDescent,
                                             width: this.canvas.width, height: this.canvas.height });
            }
            return fill.apply(this, arguments);
        };
    });
}

// Checks the message drawn since recordMessageDrawing (the fake clock run on to the end of its
// box's animation): every line of `text` lies inside the box as it was last drawn before it,
// and the box inside the overlay. Starts a new record for the next message.
export async function assertMessageInsideBox(page, text) {
    await page.clock.runFor(1500);
    const drawing = await page.evaluate(() => window.messageDrawing.splice(0));
    const lines = drawing.filter((d) => d.text !== undefined);
    assert.equal(lines.map((l) => l.text.trim()).join(' ').replace(/\s+/g, ' '), text);
    for (const line of lines) {
        const box = drawing.slice(0, drawing.indexOf(line)).findLast((d) => d.box)?.box;
        const what = `"${line.text}" ${JSON.stringify({ line, box })}`;
        assert.ok(box, `a box drawn before the text: ${what}`);
        assert.ok(box.left <= line.left && line.right <= box.right, `inside the box's width: ${what}`);
        assert.ok(box.top <= line.top && line.bottom <= box.bottom, `inside the box's height: ${what}`);
        assert.ok(box.left >= 0 && box.top >= 0 && box.right <= line.width && box.bottom <= line.height,
                  `the box inside the overlay: ${what}`);
    }
}
