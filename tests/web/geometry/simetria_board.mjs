// Playing a published symmetry page as a learner does: the drawing the pages were made from,
// the answer worked out here from it (never read from the page's solution), and clicks on the
// canvas's tools, swatches and answer cells at their places in cells of the page's width.

// The page has drawn its board and listens to the pointer.
export const started = (page) => page.waitForFunction(() => typeof colorPalete !== 'undefined' &&
    typeof jQuery !== 'undefined' &&
    (jQuery._data(document.getElementById('plexonCanvasGrid'), 'events') || {}).mousedown);

export function state(page) {
    return page.evaluate(() => ({
        label: document.getElementById('plexonActCanvas').getAttribute('aria-label'),
        score, attempts, successes, typeGame, message: isShowMessage,
        ok: document.getElementById('buttonOk') !== null,
    }));
}

// The drawing of tests/activities/geometry/simetria/simetria_fixture.h: column, row, shape and
// colour.
export const drawing = [
    [0, 0, 'C', '200/30/30'], [1, 0, 'T1', '200/30/30'], [2, 3, 'T2', '30/90/200'],
    [3, 3, 'C', '30/90/200'], [4, 5, 'T3', '20/150/60'], [5, 5, 'T4', '20/150/60'],
    [6, 2, 'T1', '30/90/200'], [7, 8, 'T2', '200/30/30'], [8, 9, 'T3', '30/90/200'],
    [9, 1, 'T4', '20/150/60'], [2, 7, 'C', '20/150/60'], [5, 8, 'T1', '200/30/30'],
];

// The corners of a shape in the unit cell at (c, r), as points of the 10 x 10 grid.
const shapeCorners = {
    C: [[0, 0], [1, 0], [1, 1], [0, 1]], T1: [[1, 0], [1, 1], [0, 1]],
    T2: [[0, 0], [1, 0], [1, 1]], T3: [[0, 0], [1, 0], [0, 1]], T4: [[0, 0], [1, 1], [0, 1]],
};
// Where each transformation moves a point of the grid (y downwards, turns clockwise as seen).
export const transformations = {
    reflexion: ([x, y]) => [10 - x, y],
    traslacion: ([x, y]) => [x, y],
    rot90: ([x, y]) => [10 - y, x],
    rot180: ([x, y]) => [10 - x, 10 - y],
    rot270: ([x, y]) => [y, 10 - x],
};

// The answer: each cell's shape moved corner by corner, its shape and cell told by the corners
// it lands on; the colour goes with it.
export function answerOf(cells, move) {
    return cells.map(([c, r, code, colour]) => {
        const moved = shapeCorners[code].map(([x, y]) => move([c + x, r + y]));
        const col = Math.min(...moved.map((p) => p[0])); const row = Math.min(...moved.map((p) => p[1]));
        const key = (points) => points.map(([x, y]) => `${x},${y}`).sort().join(' ');
        const local = key(moved.map(([x, y]) => [x - col, y - row]));
        const shape = Object.keys(shapeCorners).find((s) => key(shapeCorners[s]) === local);
        return [col, row, shape, colour];
    });
}

// The colours in the order the page lays its swatches out: column by column, each from the top.
export function paletteOf(cells) {
    const palette = [];
    [...cells].sort((a, b) => a[0] - b[0] || a[1] - b[1])
        .forEach(([, , , colour]) => { if (!palette.includes(colour)) palette.push(colour); });
    return palette;
}

export const tools = ['C', 'T1', 'T2', 'T3', 'T4', '0'];

// A point of the canvas (its own pixels, in cells of w) in window pixels. target: the page, or
// the frame that plays it inside a platform's page.
export async function canvasPoint(target, [x, y]) {
    const [left, top] = await target.evaluate(([x, y]) => {
        const canvas = document.getElementById('plexonCanvasGrid');
        const box = canvas.getBoundingClientRect();
        return [box.left + canvas.clientLeft + x * wC, box.top + canvas.clientTop + y * wC];
    }, [x, y]);
    if (typeof target.page !== 'function') return [left, top];
    const frame = await (await target.frameElement()).boundingBox();
    return [left + frame.x, top + frame.y];
}

export async function clickAt(target, at) {
    const [x, y] = await canvasPoint(target, at);
    await (typeof target.page === 'function' ? target.page() : target).mouse.click(x, y);
}

// The middle of tool k, swatch k and answer cell (c, r), in cells.
export const toolCentre = (k) => [13 + 1.5 * k + 0.5, 12];
export const swatchCentre = (k) => [23.5 + 0.375, 10 - k + 0.375];
export const cellCentre = (c, r) => [13 + c + 0.5, 1 + r + 0.5];

// Paints the cells [col, row, shape, colour] on the answer grid: tool, swatch, cell.
export async function paint(target, cells, palette) {
    for (const [c, r, code, colour] of cells) {
        await clickAt(target, toolCentre(tools.indexOf(code)));
        if (code !== '0' && palette.length > 1) await clickAt(target, swatchCentre(palette.indexOf(colour)));
        await clickAt(target, cellCentre(c, r));
    }
}

// The answer grid as the page keeps it: its drawn cells [col, row, shape, colour].
export function answerCells(page) {
    return page.evaluate(() => {
        const cells = [];
        for (let c = 0; c < 10; c++) {
            for (let r = 0; r < 10; r++) { if (grF2[c][r] != '0') cells.push([c, r, grF2[c][r], grC2[c][r]]); }
        }
        return cells;
    });
}

export const sorted = (cells) => cells.map((c) => c.join(';')).sort();

// The colour of the canvas's pixel at a point given in cells, as "r/g/b/alpha".
export function pixel(page, [x, y]) {
    return page.evaluate(([x, y]) => {
        const data = document.getElementById('plexonCanvasGrid').getContext('2d')
            .getImageData(Math.round(x * wC), Math.round(y * wC), 1, 1).data;
        return Array.from(data).join('/');
    }, [x, y]);
}

export async function check(page) {
    await page.click('#buttonOk');
    await page.clock.runFor(500);
}
