// The published tangram pages by touch (a drag that snaps, a double tap that turns), the
// target matrix of every piece at every angle against the page's own raster, the SCORM and
// Moodle packages reporting to their platforms, and a new user's figure rebuilt by touch. The
// pages come from tests/activities/geometry/tangram/tangram_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, installFakeClock,
         freezeClock } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, assertMoodleRecords,
         testScormWinAndEarlyLeave } from '../common.mjs';
import { started, state, cornersOf, rebuild, shifted, designedFigure, placeExactly, turned,
         pieceIds } from './tangram_board.mjs';

const pages = path.join(webPagesDir, 'tangram');
const server = await serveFolder(pages);

async function openTouch(t, name) {
    const page = await openPage(t, { hasTouch: true });
    await recordSounds(page);
    await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await started(page);
    return page;
}

// A point of the piece in page pixels at least 25 pixels from its corners, where it is on top.
function innerPoint(page, id) {
    return page.evaluate((id) => {
        const piece = document.getElementById(id);
        const box = document.getElementById('playArea').getBoundingClientRect();
        const corners = piece.getAttribute('points').trim().split(/\s+/).map((p) => p.split(',').map(Number));
        const xs = corners.map((c) => c[0]); const ys = corners.map((c) => c[1]);
        for (let x = Math.min(...xs); x <= Math.max(...xs); x += 3)
            for (let y = Math.min(...ys); y <= Math.max(...ys); y += 3)
                if (corners.every(([cx, cy]) => (x - cx) ** 2 + (y - cy) ** 2 > 625) &&
                    document.elementFromPoint(box.left + x, box.top + y) === piece)
                    return [box.left + x, box.top + y];
        return null;
    }, id);
}

async function touchDrag(page, id, [dx, dy]) {
    const [x, y] = await innerPoint(page, id);
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, px, py) => cdp.send('Input.dispatchTouchEvent',
        { type, touchPoints: type === 'touchEnd' ? [] : [{ x: px, y: py }] });
    await touch('touchStart', x, y);
    for (let k = 1; k <= 4; k++) await touch('touchMove', x + dx * k / 4, y + dy * k / 4);
    await touch('touchEnd', x + dx, y + dy);
    await cdp.detach();
}

async function doubleTap(page, id) {
    const [x, y] = await innerPoint(page, id);
    const corners = await cornersOf(page, id);
    // Two taps are a double tap only within the recogniser's interval: the clock stands
    // still between them, so a loaded machine cannot part them.
    await freezeClock(page);
    await page.touchscreen.tap(x, y);
    await page.touchscreen.tap(x, y);
    await page.clock.resume();
    await page.waitForFunction(({ id, before }) =>
        document.getElementById(id).getAttribute('points') !== before,
        { id, before: corners.map((c) => c.join(',')).join(' ') });
    return turned(corners, corners[corners.length - 1]);
}

test('touch: a drag moves the piece and snaps it, a double tap away from the corners turns it',
     async (t) => {
    const page = await openTouch(t, 'free');
    const start = await cornersOf(page, 'gt5');
    await touchDrag(page, 'gt5', [-243, -157]);
    const dropped = await cornersOf(page, 'gt5');
    assert.deepEqual(dropped, start.map(([x, y]) => [Math.floor((x - 243) / 10 + 0.5) * 10,
                                                     Math.floor((y - 157) / 10 + 0.5) * 10]));
    const expected = await doubleTap(page, 'gt5');
    assert.deepEqual(await cornersOf(page, 'gt5'), expected);
    assertNoPageErrors(page);
});

test("a new user's figure, saved and reopened, rebuilt by touch elsewhere on the grid", async (t) => {
    const page = await openTouch(t, 'touch');
    await rebuild(page, shifted(designedFigure(pages, 'touch'), [10, 20]),
                  { turn: doubleTap, drag: touchDrag });
    await page.touchscreen.tap(...await page.evaluate(() => {
        const box = document.getElementById('buttonOk').getBoundingClientRect();
        return [box.left + 30, box.top + 30];
    }));
    await page.waitForFunction(() => isShowMessage);
    assert.equal((await state(page)).score, 10);
    assertNoPageErrors(page);
});

// The settings' matrix, from the designer's figure, against the page's raster of the same
// figure as the page holds it (every corner on the grid): both moved to the corner, they must
// be equal for every piece at every angle.
test('the target matrix equals the page raster of the designed figure at every angle',
     async (t) => {
    const page = await openPage(t);
    for (let k = 0; k < 8; k++) {
        await page.goto(server.url(`/parity${k}/parity${k}.htm`));
        await started(page);
        const guide = await page.evaluate(() => [s1, s2, s3, s4, s5, s6, s7]);
        await placeExactly(page, Object.fromEntries(pieceIds.map((id, i) =>
            [id, guide[i].split(' ').map((p) => p.split(','))])));
        const result = await page.evaluate(() => {
            isCorrect();
            return { built: alignTable(testMatrix), target: alignTable(matrix), successes,
                     covered: matrix.flat().filter((v) => v).length };
        });
        assert.ok(result.covered > 100, `parity${k} covers the area`);
        assert.deepEqual(result.built, result.target, `parity${k}`);
        assert.equal(result.successes, 1, `parity${k}`);
    }
    assertNoPageErrors(page);
});

testScormWinAndEarlyLeave(server, started, {
    win: (frame) => placeExactly(frame, shifted(designedFigure(pages, 'scorm'), [20, 30])),
    points: '10',
});

test('Moodle: "ini" at the start, "ok" with the points, and the report menu opens "avalia"',
     async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    await page.evaluate(() => { window.opened = []; window.open = (u, w) => { window.opened.push([u, w]); }; });
    const width = await page.evaluate(() => window.innerWidth);
    await page.mouse.move(width - 100, 200);
    assert.equal(await page.isVisible('#infoMenu'), false);
    await page.mouse.move(width - 10, 200);
    assert.equal(await page.isVisible('#infoMenu'), true);
    await page.click('#infoMenu');
    assert.deepEqual(await page.evaluate(() => window.opened), [['avalia/avalia.htm', 'winfo']]);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await placeExactly(page, designedFigure(pages, 'scorm'));
    await page.click('#buttonOk');
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['ok', false, '10']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
