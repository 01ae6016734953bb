// Playing a published pentomino page as a learner does: pieces picked from the pile and dragged
// onto the board, turned and flipped through their menu, and the state of the board model,
// scoreboard and message.

// The page has drawn its board and its pieces.
export const started = (page) => page.waitForFunction(
    () => typeof sol !== 'undefined' && document.querySelector('#gridgame line, #gridgame circle') &&
          document.querySelector('.divpiece'));

export function state(page) {
    return page.evaluate(() => ({
        label: document.getElementById('plexonActCanvas').getAttribute('aria-label'),
        score, attempts, successes, typeGame, message: isShowMessage,
        ok: document.getElementById('buttonOk') !== null,
    }));
}

// Where the page's own viewport lies in the window: a page played inside a platform's frame is
// offset by the frame's place.
async function viewportOf(target) {
    if (typeof target.page !== 'function') return { mouse: target.mouse, x: 0, y: 0 };
    const box = await (await target.frameElement()).boundingBox();
    return { mouse: target.page().mouse, x: box.x, y: box.y };
}

// The piece's place on the board in cells (fractions where it is not snapped), and a point on
// its first square in window pixels. The piece is put on top of the pile first, as a learner
// takes the piece they want from it. target: the page, or the frame that plays it.
export async function pieceAt(target, id, { raise = true } = {}) {
    const view = await viewportOf(target);
    const at = await target.evaluate(({ id, raise }) => {
        const div = document.getElementById('p' + id);
        if (raise) { div.style.zIndex = ++valueZ; }
        const square = document.getElementById('r0' + id).getBoundingClientRect();
        const board = document.getElementById('svggrid').getBoundingClientRect();
        const box = div.getBoundingClientRect();
        return { col: (box.left - board.left) / celsize, row: (box.top - board.top) / celsize,
                 x: square.left + square.width / 2, y: square.top + square.height / 2, cell: celsize };
    }, { id, raise });
    return { ...at, x: at.x + view.x, y: at.y + view.y, mouse: view.mouse };
}

// Drags the piece by the mouse so that its top-left corner lands at board cell [col, row]
// (fractions allowed), in a few moves.
export async function dragTo(target, id, [col, row]) {
    const at = await pieceAt(target, id);
    const dx = (col - at.col) * at.cell; const dy = (row - at.row) * at.cell;
    await at.mouse.move(at.x, at.y);
    await at.mouse.down();
    for (let k = 1; k <= 4; k++) await at.mouse.move(at.x + dx * k / 4, at.y + dy * k / 4);
    await at.mouse.up();
}

// Opens the piece's menu with a click that does not move it, and presses its buttons in turn
// ("brp" turns clockwise, "bsh" flips left-right, "bsv" top-bottom).
export async function turn(target, id, buttons) {
    for (const button of buttons) {
        const at = await pieceAt(target, id);
        await at.mouse.click(at.x, at.y);
        await target.click('#' + button);
    }
}

// The figure the page checks: its covered cells, [col, row] from its box's corner.
export function figureCells(page) {
    return page.evaluate(() => {
        const cells = [];
        sol.forEach((row, j) => row.forEach((v, i) => { if (PentaWords(v) != 'N') cells.push([i, j]); }));
        return cells;
    });
}

// The covered cells of the board model, [col, row].
export function coveredCells(page) {
    return page.evaluate(() => {
        const cells = [];
        board.forEach((row, j) => row.forEach((v, i) => { if (v !== 0 && v !== '0') cells.push([i, j]); }));
        return cells;
    });
}

// The designed figure's pieces: their ids on the page, the menu buttons that give each the
// orientation the author gave it, its width in cells, and its corner in the figure's box.
export const figurePieces = [
    { id: '2_1', buttons: ['brp'], width: 2, at: [0, 0] },
    { id: '2_2', buttons: ['bsh'], width: 4, at: [2, 0] },
    { id: '8_1', buttons: [], width: 3, at: [3, 3] },
    { id: '12_1', buttons: ['brp'], width: 3, at: [0, 4] },
    { id: '1_1', buttons: [], width: 5, at: [0, 7] },
];
export const figureWidth = 6;

// Lays the pieces with their corner at `origin`; mirrored, the whole figure left-right.
export async function layFigure(page, origin, { pieces = figurePieces, mirrored = false } = {}) {
    for (const piece of pieces) {
        await turn(page, piece.id, mirrored ? [...piece.buttons, 'bsh'] : piece.buttons);
        const x = mirrored ? figureWidth - piece.at[0] - piece.width : piece.at[0];
        await dragTo(page, piece.id, [origin[0] + x, origin[1] + piece.at[1]]);
    }
}

export const sorted = (cells) => cells.map((c) => c.join(',')).sort();
