// What the puzzle's browser tests share: the page's state and board as the learner sees them,
// solving by drags and by keys, laying pieces out by hand, and the search that finds the
// shortest slides back to the solution of a sliding board.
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

// The shortest slides from the shown board to the solution, as the cells to click: an
// iterative-deepening search bounded by the pieces' distances from their places, which finds
// them in milliseconds where a breadth-first search over every board takes a second.
export function slidesToSolve(shown, solution, n) {
    const tiles = shown.map((src) => solution.indexOf(src));
    assert.ok(tiles.every((k) => k >= 0), 'every shown piece is a piece of the solution');
    const empty = solution.findIndex((src) => src.endsWith('/0.jpg'));
    const away = (piece, cell) => Math.abs(piece % n - cell % n)
        + Math.abs(Math.floor(piece / n) - Math.floor(cell / n));
    // Slides reach exactly the boards whose order of pieces has the parity of the empty
    // piece's distance from its place.
    let swaps = 0;
    const order = [...tiles];
    for (let k = 0; k < order.length; k++) {
        while (order[k] !== k) {
            const p = order[k];
            [order[k], order[p]] = [order[p], order[k]];
            swaps++;
        }
    }
    let hole = tiles.indexOf(empty);
    assert.equal(swaps % 2, away(empty, hole) % 2, 'the shuffled board cannot be solved');
    const clicks = [];
    // Returns 0 once solved, or else the least bound that would reach further.
    const search = (moved, bound, distance, cameFrom) => {
        if (moved + distance > bound) return moved + distance;
        if (distance === 0) return 0;
        let least = Infinity;
        const r = Math.floor(hole / n); const c = hole % n;
        for (const [dr, dc] of [[-1, 0], [1, 0], [0, -1], [0, 1]]) {
            if (r + dr < 0 || r + dr >= n || c + dc < 0 || c + dc >= n) continue;
            const other = (r + dr) * n + c + dc;
            if (other === cameFrom) continue;
            const piece = tiles[other];
            const at = hole;
            const change = away(piece, at) - away(piece, other);
            [tiles[at], tiles[other]] = [piece, empty];
            hole = other;
            clicks.push(other);
            const found = search(moved + 1, bound, distance + change, at);
            if (found === 0) return 0;
            least = Math.min(least, found);
            clicks.pop();
            hole = at;
            [tiles[at], tiles[other]] = [empty, piece];
        }
        return least;
    };
    let distance = 0;
    tiles.forEach((piece, cell) => { if (piece !== empty) distance += away(piece, cell); });
    for (let bound = distance; search(0, bound, distance, -1) !== 0; bound += 2);
    return clicks;
}

// Plays the "slide" page with each of `seeds` in turn as the seed of a Math.random of its own: a
// click on a piece far from the empty cell changes nothing, and the clicks the search finds solve
// the board, not one click early. Returns the set of the boards dealt.
export async function solveShuffles(page, server, seeds) {
    await page.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    const boards = new Set();
    for (const seed of seeds) {
        await page.goto(server.url(`/slide/slide.htm?seed=${seed * 7919}`));
        await started(page);
        const { shown, solution, columns } = await board(page);
        boards.add(shown.join());
        const empty = shown.findIndex((src) => src.endsWith('/0.jpg'));
        // A piece that does not touch the empty cell by a side stays.
        const far = shown.findIndex((_, k) => Math.abs(k % 3 - empty % 3)
            + Math.abs(Math.floor(k / 3) - Math.floor(empty / 3)) > 1);
        await page.click(piece(cellOf(columns, far)));
        assert.deepEqual((await board(page)).shown, shown);
        // The pieces stay in their cells (only their pictures change), so the solving clicks go
        // straight to the cells' middles, without waiting each time for the piece to hold still.
        const middles = await page.evaluate((selectors) => selectors.map((selector) => {
            const r = document.querySelector(selector).getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];
        }), shown.map((_, k) => piece(cellOf(columns, k))));
        const clicks = slidesToSolve(shown, solution, columns);
        for (const [n, cell] of clicks.entries()) {
            assert.equal((await state(page)).label === 'Well done', false, `solved early at ${n}`);
            await page.mouse.click(...middles[cell]);
        }
        const s = await state(page);
        assert.deepEqual([s.label, s.successes, s.attempts], ['Well done', 9, 0], `seed ${seed}`);
        // The empty piece ends in the cell where it started.
        assert.equal((await board(page)).shown[solution.findIndex((src) => src.endsWith('/0.jpg'))],
                     solution.find((src) => src.endsWith('/0.jpg')));
    }
    return boards;
}
