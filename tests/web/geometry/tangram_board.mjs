// Reading and moving the pieces of a published tangram page as a learner does: corner presses
// that turn a piece, drags that move it, and the state of the scoreboard and message.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

export const pieceIds = ['gt1', 'gt2', 'gt3', 'gt4', 'gt5', 'gt6', 'gt7'];

// The page has drawn its grid and is ready for the learner.
export const started = (page) => page.waitForFunction(
    () => typeof matrix !== 'undefined' && document.querySelector('#playArea path, #playArea circle'));

// The designed corners of each page piece, written beside the page by the pages test.
export function designedFigure(pages, name) {
    return JSON.parse(fs.readFileSync(path.join(pages, name, 'figure.json'), 'utf8'));
}

export function state(page) {
    return page.evaluate(() => ({
        label: document.getElementById('plexonActCanvas').getAttribute('aria-label'),
        score, attempts, successes, typeGame, message: isShowMessage,
        ok: document.getElementById('buttonOk') !== null,
    }));
}

export function cornersOf(page, id) {
    return page.evaluate((id) => document.getElementById(id).getAttribute('points').trim().split(/\s+/)
        .map((pair) => pair.split(',').map(Number)), id);
}

const onGrid = (v) => Math.floor(v / 10 + 0.5) * 10;
// The page's turn: 45 degrees clockwise about (rx, ry), every corner back on the grid.
export function turned(corners, [rx, ry]) {
    return corners.map(([x, y]) => [onGrid(rx + (x - rx) * 0.707 - (y - ry) * 0.707),
                                    onGrid(ry + (x - rx) * 0.707 + (y - ry) * 0.707)]);
}
const near = (a, b) => Math.abs(a[0] - b[0]) <= 2 && Math.abs(a[1] - b[1]) <= 2;
// The offset that lays corners onto target (as sets, within 2 pixels), or null.
export function offsetOnto(corners, target) {
    for (const t of target) {
        const d = [t[0] - corners[0][0], t[1] - corners[0][1]];
        const moved = corners.map(([x, y]) => [x + d[0], y + d[1]]);
        if (moved.every((m) => target.some((u) => near(m, u)))) return d;
    }
    return null;
}

// A point of the piece, in page pixels, where a press reaches it (it is on top there), at
// least 20 pixels from every corner or, with corner, within 12 pixels of that corner.
async function pressPoint(page, id, corner = null) {
    const found = await page.evaluate(({ id, corner }) => {
        const piece = document.getElementById(id);
        const box = document.getElementById('playArea').getBoundingClientRect();
        const corners = piece.getAttribute('points').trim().split(/\s+/).map((p) => p.split(',').map(Number));
        const xs = corners.map((c) => c[0]); const ys = corners.map((c) => c[1]);
        const candidates = [];
        if (corner) {
            for (let r = 4; r <= 12; r += 2)
                for (let a = 0; a < 360; a += 15)
                    candidates.push([corner[0] + r * Math.cos(a * Math.PI / 180), corner[1] + r * Math.sin(a * Math.PI / 180)]);
        } else {
            for (let x = Math.min(...xs); x <= Math.max(...xs); x += 3)
                for (let y = Math.min(...ys); y <= Math.max(...ys); y += 3)
                    if (corners.every(([cx, cy]) => (x - cx) ** 2 + (y - cy) ** 2 > 625)) candidates.push([x, y]);
        }
        for (const [x, y] of candidates) {
            const px = box.left + x; const py = box.top + y;
            if (px < 0 || py < 0 || px >= window.innerWidth || py >= window.innerHeight) continue;
            if (document.elementFromPoint(px, py) === piece) return [px, py];
        }
        return null;
    }, { id, corner });
    assert.ok(found, `a point of ${id}${corner ? ' near ' + corner : ''} to press`);
    return found;
}

// Turns the piece about one of its corners by a press near it.
export async function turnByPress(page, id) {
    const corners = await cornersOf(page, id);
    for (const corner of corners) {
        let point;
        try { point = await pressPoint(page, id, corner); } catch { continue; }
        await page.mouse.move(point[0], point[1]);
        await page.mouse.down();
        await page.mouse.up();
        return turned(corners, corner);
    }
    assert.fail(`no corner of ${id} to press`);
}

// Drags the piece by (dx, dy) from a point away from its corners.
export async function dragBy(page, id, [dx, dy]) {
    const [x, y] = await pressPoint(page, id);
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let k = 1; k <= 4; k++) await page.mouse.move(x + dx * k / 4, y + dy * k / 4);
    await page.mouse.up();
}

// Lays every piece of target onto its corners (page piece id to corners) by corner presses and
// drags; a piece target leaves out stays where it is.
export async function rebuild(page, target, { turn = turnByPress, drag = dragBy } = {}) {
    for (const id of pieceIds.filter((id) => target[id])) {
        let corners = await cornersOf(page, id);
        let turns = 0;
        while (!offsetOnto(corners, target[id])) {
            assert.ok(++turns <= 8, `${id} never takes the designed angle`);
            corners = await turn(page, id);
            assert.deepEqual(await cornersOf(page, id), corners, `${id} turned about its corner`);
        }
        await drag(page, id, offsetOnto(corners, target[id]));
        const laid = await cornersOf(page, id);
        assert.ok(laid.every((c) => target[id].some((t) => near(c, t))), `${id} laid: ${laid}`);
    }
}

// The figure moved by (dx, dy).
export const shifted = (figure, [dx, dy]) => Object.fromEntries(
    Object.entries(figure).map(([id, corners]) => [id, corners.map(([x, y]) => [x + dx, y + dy])]));

// Puts each piece's corners where given, without gestures, each on its nearest grid point as
// the page keeps every corner.
export function placeExactly(frame, figure) {
    return frame.evaluate((figure) => {
        const onGrid = (v) => Math.floor(Number(v) / 10 + 0.5) * 10;
        for (const [id, corners] of Object.entries(figure))
            document.getElementById(id).setAttribute('points',
                corners.map((c) => c.map(onGrid).join(',')).join(' '));
    }, figure);
}
