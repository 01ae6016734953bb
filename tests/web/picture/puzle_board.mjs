// What the puzzle's browser tests share: the page's state and board as the learner sees them,
// solving by drags and by keys, laying pieces out by hand, and the breadth-first search that
// finds the shortest slides back to the solution of a sliding board.
import assert from 'node:assert/strict';

export const started = (frame) => frame.waitForFunction(
    () => typeof imaSel !== 'undefined' && imaSel === -1 && typeof board !== 'undefined');

export const state = (frame) => frame.evaluate(() => ({
    successes, attempts, score, typeGame, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));
// The board as the learner sees it: the src attribute of each cell's picture, row by row, and
// the solution it is compared with.
export const board = (frame) => frame.evaluate(() => {
    const shown = [];
    for (let i = 0; i < rows; i++) {
        for (let j = 0; j < columns; j++) shown.push(pieceImage(codeOf(j, i)).getAttribute('src'));
    }
    return { shown, solution: board.flat(), columns, rows };
});
export const cellOf = (columns, k) => `${k % columns + 1}${Math.floor(k / columns) + 1}`;
export const piece = (code) => `#ima${code}_img img`;

// Every cell gets its piece by dragging the piece that belongs there onto it, cell by cell.
export async function solveByDrags(page, afterEach = async () => {}) {
    const { solution, columns } = await board(page);
    for (let k = 0; k < solution.length; k++) {
        const { shown } = await board(page);
        if (shown[k] === solution[k]) continue;
        const from = shown.indexOf(solution[k]);
        const a = await page.locator(piece(cellOf(columns, from))).boundingBox();
        const b = await page.locator(`#ima${cellOf(columns, k)}_img`).boundingBox();
        await page.mouse.move(a.x + a.width / 2, a.y + a.height / 2);
        await page.mouse.down();
        await page.mouse.move(b.x + b.width / 2, b.y + b.height / 2, { steps: 8 });
        await page.mouse.up();
        await afterEach();
    }
}
// The same with the keyboard: a key on the piece picks it, a key on the cell's piece swaps.
export async function solveByKeys(page, afterEach = async () => {}) {
    const { solution, columns } = await board(page);
    for (let k = 0; k < solution.length; k++) {
        const { shown } = await board(page);
        if (shown[k] === solution[k]) continue;
        await page.press(piece(cellOf(columns, shown.indexOf(solution[k]))), 'x');
        assert.equal(await page.evaluate(() => document.activeElement.closest('.imaCell').id), 'ima11');
        await page.press(piece(cellOf(columns, k)), 'x');
        await afterEach();
    }
}
// Lays the pieces out by hand: layout[k] is the index in the solution shown in cell k.
export const layOut = (page, layout) => page.evaluate((order) => {
    const flat = board.flat();
    order.forEach((from, k) => pieceImage(codeOf(k % columns, Math.floor(k / columns)))
        .setAttribute('src', flat[from]));
}, layout);

// The shortest slides from the shown board to the solution, as the cells to click.
export function slidesToSolve(shown, solution, n) {
    const start = shown.map((src) => solution.indexOf(src));
    assert.ok(start.every((k) => k >= 0), 'every shown piece is a piece of the solution');
    const empty = solution.findIndex((src) => src.endsWith('/0.jpg'));
    const goal = solution.map((_, k) => k).join(',');
    const seen = new Map([[start.join(','), null]]);
    const queue = [start];
    for (let head = 0; head < queue.length; head++) {
        const tiles = queue[head];
        const key = tiles.join(',');
        if (key === goal) {
            const clicks = [];
            for (let at = key; seen.get(at) !== null; at = seen.get(at).from) clicks.unshift(seen.get(at).click);
            return clicks;
        }
        const hole = tiles.indexOf(empty);
        const r = Math.floor(hole / n); const c = hole % n;
        for (const [dr, dc] of [[-1, 0], [1, 0], [0, -1], [0, 1]]) {
            if (r + dr < 0 || r + dr >= n || c + dc < 0 || c + dc >= n) continue;
            const other = (r + dr) * n + c + dc;
            const next = [...tiles];
            [next[hole], next[other]] = [next[other], next[hole]];
            const nextKey = next.join(',');
            if (seen.has(nextKey)) continue;
            seen.set(nextKey, { from: key, click: other });
            queue.push(next);
        }
    }
    assert.fail('the shuffled board cannot be solved');
}
