// Playing a published album: reading what the page shows and what the author meant, and moving
// names and pictures by mouse, by keys or by typing. The tables the page plays from (board,
// answers, alt1..alt5) are the author's oracle.
import assert from 'node:assert/strict';

export const started = (frame) => frame.waitForFunction(
    () => typeof board !== 'undefined' && typeof albumMode !== 'undefined'
        && $('.imaCell_img img').toArray().every((img) => img.complete && img.naturalWidth > 0));

export const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, typeGame, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));

// The positions "RC" of the items in page order, what each shows, and the author's names
// of the pictures.
export const layout = (frame) => frame.evaluate(() => {
    const cells = []; const owner = {}; const home = {}; const nameHome = {};
    for (let i = 0; i < 4; i++) {
        for (let j = 0; j < 4; j++) {
            if (board[i][j] === '0') continue;
            const rc = `${i + 1}${j + 1}`;
            cells.push(rc);
            owner[board[i][j]] = answers[i][j];
            home[board[i][j]] = rc;
            nameHome[answers[i][j]] = rc;
        }
    }
    const shown = {};
    for (const rc of cells) {
        const img = document.querySelector(`#ima${rc}_img img`);
        const box = document.querySelector(`#txt${rc}_txt p`);
        shown[rc] = { src: img.getAttribute('src'), alt: img.getAttribute('alt'),
                      name: box ? box.textContent.trim() : null };
    }
    return { cells, owner, home, nameHome, shown };
});

// Drags the element at `from` onto the element at `to` with the mouse, as a learner would;
// `page` may be a frame (the mouse is its page's).
export async function drag(page, from, to) {
    const mouse = typeof page.page === 'function' ? page.page().mouse : page.mouse;
    const a = await page.locator(from).boundingBox();
    const b = await page.locator(to).boundingBox();
    await mouse.move(a.x + a.width / 2, a.y + a.height / 2);
    await mouse.down();
    await mouse.move(a.x + a.width / 2 + 5, a.y + a.height / 2 + 5, { steps: 2 });
    await mouse.move(b.x + b.width / 2, b.y + b.height / 2, { steps: 8 });
    await mouse.up();
}

// Keys only: a key on a box picks it up, a key on a target cell puts it down.
export async function keyMove(page, box, target) {
    await page.press(box, 'b');
    await page.press(target, 'b');
}

// Moves names (kind 'name') or pictures ('picture') until `wanted(rc)` is shown at every
// position, one move per wrong position, by `way` ('mouse' or 'keys').
export async function arrange(page, kind, wanted, way = 'mouse') {
    const { cells } = await layout(page);
    for (const rc of cells) {
        const now = (await layout(page)).shown;
        const value = (r) => (kind === 'name' ? now[r].name : now[r].src);
        if (value(rc) === wanted(rc)) continue;
        const from = cells.find((r) => r !== rc && value(r) === wanted(rc));
        assert.ok(from, `no ${kind} ${wanted(rc)} to move to ${rc}`);
        const box = kind === 'name' ? `#txt${from}_txt` : `#ima${from}_img`;
        const target = kind === 'name' ? `#txt${rc}` : `#ima${rc}`;
        if (way === 'keys') {
            await keyMove(page, box, target);
        } else {
            await drag(page, kind === 'name' ? box : `${box} img`,
                       kind === 'name' ? `#txt${rc}_txt` : `#ima${rc}_img`);
        }
        const after = (await layout(page)).shown;
        assert.equal(kind === 'name' ? after[rc].name : after[rc].src, wanted(rc), `${kind} at ${rc}`);
    }
}

// Every name under its own picture (mode 0: the pictures stay).
export async function pairNames(page, way = 'mouse') {
    const { owner, shown } = await layout(page);
    await arrange(page, 'name', (rc) => owner[shown[rc].src], way);
}

// The pictures brought over the names they belong to (mode 1).
export async function pairPictures(page, way = 'mouse') {
    const { owner, shown, cells } = await layout(page);
    const byName = {};
    for (const rc of cells) for (const [src, name] of Object.entries(owner)) if (name === shown[rc].name) byName[rc] = src;
    await arrange(page, 'picture', (rc) => byName[rc], way);
}

// The author's arrangement (mode 3): every picture and every name back home.
export async function restoreAuthors(page, way = 'mouse') {
    const { home, nameHome } = await layout(page);
    const srcAt = Object.fromEntries(Object.entries(home).map(([src, rc]) => [rc, src]));
    const nameAt = Object.fromEntries(Object.entries(nameHome).map(([name, rc]) => [rc, name]));
    await arrange(page, 'picture', (rc) => srcAt[rc], way);
    await arrange(page, 'name', (rc) => nameAt[rc], way);
}

// Responses of the page that failed, the favicon left aside.
export function recordFailures(page) {
    const failed = [];
    page.on('response', (r) => { if (r.status() >= 400 && !r.url().endsWith('/favicon.ico')) failed.push(r.url()); });
    page.on('requestfailed', (r) => failed.push(r.url()));
    return failed;
}
