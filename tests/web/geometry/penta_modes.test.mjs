// The published pentomino pages beyond covering by mouse: free covering, the time-out that
// shows the solution on the fake clock, a new user's figure covered by touch (drags and menu
// taps), and the SCORM and Moodle packages reporting to their platforms. The pages come from
// tests/activities/geometry/penta/penta_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, installFakeClock,
         freezeClock } from '../harness.mjs';
import { openGamePage, testScormWinAndEarlyLeave, testMoodleErrorThenWin } from '../common.mjs';
import { started, state, pieceAt, dragTo, figureCells, coveredCells, figurePieces, layFigure,
         sorted } from './penta_board.mjs';

const pages = path.join(webPagesDir, 'penta');
const server = await serveFolder(pages);
const open = (t, name) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true });

async function openTouch(t, name) {
    const page = await openPage(t, { hasTouch: true });
    await recordSounds(page);
    await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await started(page);
    await freezeClock(page);
    return page;
}

test('free covering: no scoreboard, the author\'s pieces, no figure', async (t) => {
    const page = await open(t, 'free');
    assert.equal(await page.$eval('#plexonTab', (e) => getComputedStyle(e).visibility), 'hidden');
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.divpiece')].map((d) => d.id).sort()),
                     ['p3_1', 'p3_2', 'p9_1']);
    assert.deepEqual(await page.evaluate(() => [sol.length, solw, solh]), [0, 0, 0]);
    assert.equal(await page.$('#gridgame rect'), null);
    await dragTo(page, '9_1', [1, 1]);
    assert.equal((await coveredCells(page)).length, 5);
    assertNoPageErrors(page);
});

test('a time-out with the solution hides the pieces and shows the centred guide with its outlines',
     async (t) => {
    const page = await open(t, 'timesol');
    assert.equal(await page.$('#gridgame rect.c_sol'), null);
    await dragTo(page, '8_1', [2, 2]);
    await page.clock.runFor(10000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(2500);
    const s = await state(page);
    assert.equal(s.typeGame, 99);
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.c_rect')]
        .filter((r) => getComputedStyle(r).visibility !== 'hidden').length), 0);
    const guide = await page.evaluate(() => [...document.querySelectorAll('#gridgame rect.c_sol')]
        .map((r) => [r.getAttribute('x') / celsize, r.getAttribute('y') / celsize]));
    const figure = await figureCells(page);
    assert.deepEqual(sorted(guide), sorted(figure.map(([c, r]) => [c + 9, r + 4])));
    // Outlines run round the figure and between the placements: more than the border alone.
    const lines = await page.$$eval('#gridgame line.c_solline', (ls) => ls.length);
    assert.ok(lines > 30, `${lines} outline edges`);
    // Ended: the piece on the board stays where it is.
    await dragTo(page, '8_1', [9, 9]);
    const at = await pieceAt(page, '8_1', { raise: false });
    assert.deepEqual([at.col, at.row], [2, 2]);
    assertNoPageErrors(page);
});

async function touchDragTo(page, id, [col, row]) {
    const at = await pieceAt(page, id);
    const dx = (col - at.col) * at.cell; const dy = (row - at.row) * at.cell;
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
        { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await touch('touchStart', at.x, at.y);
    for (let k = 1; k <= 4; k++) await touch('touchMove', at.x + dx * k / 4, at.y + dy * k / 4);
    await touch('touchEnd', at.x + dx, at.y + dy);
    await cdp.detach();
}

async function touchTurn(page, id, buttons) {
    for (const button of buttons) {
        const at = await pieceAt(page, id);
        await page.touchscreen.tap(at.x, at.y);
        const menu = await page.$eval('#' + button, (b) => {
            const r = b.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];
        });
        await page.touchscreen.tap(...menu);
    }
}

test("a new user's figure, saved and reopened, covered by touch elsewhere on the board", async (t) => {
    const page = await openTouch(t, 'touch');
    const origin = [14, 3];
    for (const piece of figurePieces) {
        await touchTurn(page, piece.id, piece.buttons);
        await touchDragTo(page, piece.id, [origin[0] + piece.at[0], origin[1] + piece.at[1]]);
    }
    const figure = await figureCells(page);
    assert.deepEqual(sorted(await coveredCells(page)),
                     sorted(figure.map(([c, r]) => [c + origin[0], r + origin[1]])));
    const ok = await page.$eval('#buttonOk', (b) => {
        const r = b.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];
    });
    await page.touchscreen.tap(...ok);
    await page.clock.runFor(500);
    const s = await state(page);
    assert.deepEqual([s.label, s.score, s.ok], ['Well done', 10, false]);
    assertNoPageErrors(page);
});

testScormWinAndEarlyLeave(server, started, { win: (frame) => layFigure(frame, [10, 4]), points: '10' });

testMoodleErrorThenWin(pages, started, { win: (page) => layFigure(page, [12, 2]), points: ['0', '-2', '8'] });

// The board's grid drawn with one dot per element (the plain drawing) beside what the page drew,
// pixel by pixel in the page's own screenshots.
async function sameAsOneCirclePerCorner(page) {
    const grid = await page.evaluate(() => {
        $('.divpiece').css('visibility', 'hidden');
        const box = document.getElementById('svggrid').getBoundingClientRect();
        return { x: box.left, y: box.top, width: col * celsize + 2, height: fil * celsize + 2 };
    });
    const shot = async () => (await page.screenshot({ clip: grid })).toString('base64');
    const drawn = await shot();
    await page.evaluate(() => {
        const group = document.getElementById('gridgame');
        group.querySelectorAll('defs, path, circle').forEach((e) => e.remove());
        const dots = document.createDocumentFragment();
        for (let r = 0; r <= fil; r++) {
            for (let c = 0; c <= col; c++) dots.appendChild(svgElement('circle', { cx: c * celsize, cy: r * celsize, r: 1 }));
        }
        group.insertBefore(dots, group.firstChild);
    });
    const plain = await shot();
    return page.evaluate(async ([a, b]) => {
        const pixels = async (png) => {
            const image = new Image();
            image.src = `data:image/png;base64,${png}`;
            await image.decode();
            const canvas = document.createElement('canvas');
            canvas.width = image.width; canvas.height = image.height;
            const ctx = canvas.getContext('2d');
            ctx.drawImage(image, 0, 0);
            return ctx.getImageData(0, 0, image.width, image.height).data;
        };
        const [p, q] = [await pixels(a), await pixels(b)];
        let worst = 0; let grey = 0;
        for (let i = 0; i < p.length; i++) worst = Math.max(worst, Math.abs(p[i] - q[i]));
        for (let i = 0; i < q.length; i += 4) if (q[i] !== q[0] || q[i + 1] !== q[1]) grey++;
        return { worst, marked: grey, size: p.length === q.length };
    }, [drawn, plain]);
}

test('a grid of dots shows a dot at every corner of the cells, thin and thick strokes alike', async (t) => {
    for (const name of ['dots', 'thickdots']) {
        const page = await open(t, name);
        assert.ok(await page.evaluate(() => dotGrid));
        const compared = await sameAsOneCirclePerCorner(page);
        assert.ok(compared.size && compared.marked > 25 * 17, `${name}: ${JSON.stringify(compared)}`);
        assert.ok(compared.worst <= 8, `${name}: ${JSON.stringify(compared)}`);
        assertNoPageErrors(page);
    }
});
