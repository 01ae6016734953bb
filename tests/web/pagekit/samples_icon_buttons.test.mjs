// The buttons drawn with the arrow font (a letter the font turns into a picture), on every page
// type's sample that shows one (published by tests/pagekit/samples_pages_test.cpp), once the
// start button is pressed where there is one: each is announced as a button with a name that is
// no letter, Tab reaches it, and Enter and the space bar press it (see ../icon_buttons.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, webPagesDir, openPage } from '../harness.mjs';
import { iconButtonProblems } from '../icon_buttons.mjs';

const samples = path.join(webPagesDir, 'samples');
const server = await serveFolder(webPagesDir);

function sampleOf(code) {
    const folder = path.join(samples, code, 's');
    return fs.existsSync(path.join(folder, 's.htm')) ? `/samples/${code}/s/s.htm` : `/samples/${code}/s/s1.htm`;
}
// Every type's sample, and the pages of types whose sample shows none of these buttons but
// whose other options do (published by each type's own pages test), the whiteboard with every
// tool among them.
const pages = [...fs.readdirSync(samples).sort().map(sampleOf),
               '/test/navigation/navigation.htm', '/libro/book/book.htm', '/panorama/panorama/panorama.htm',
               '/pizarra/board/board.htm'];
// The pages that show such buttons: a page that loses them, or whose buttons stop being found,
// fails here rather than passing with nothing checked.
const withIconButtons = ['DAMERO', 'MCAROUSEL', 'MRAUDIO', 'MRVIDEO', 'MSVG', 'MTEXIMA']
    .map(sampleOf).concat(['/test/navigation/navigation.htm', '/libro/book/book.htm', '/pizarra/board/board.htm']);

// The page's own time stands still from the first instant and moves only as the test moves it, so
// that however long a loaded machine takes to open a page that moves on by itself (the carousel's
// slides, which rebuild their bar), every opening shows the same buttons through the checks.
async function openAt(t, address) {
    const page = await openPage(t, { clock: true });
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 1000);
    await page.goto(server.url(address), { waitUntil: 'load' });
    const runUntil = async (done) => {
        for (let k = 0; k < 200 && !(await page.evaluate(done)); k++) await page.clock.runFor(50);
    };
    await runUntil(() => typeof jQuery === 'undefined' || jQuery.isReady);
    // jQuery runs its ready handlers on a timer.
    await page.clock.runFor(500);
    const start = page.locator('#plexonActCanvas[role="button"]');
    if (await start.count()) {
        await start.focus();
        await page.keyboard.press('Enter');
        await runUntil(() => !document.querySelector('#plexonActCanvas[role="button"]'));
    }
    await page.clock.runFor(1000);
    return page;
}

const found = [];

for (const address of pages) {
    test(`${address}: each button drawn with the arrow font is a named button of the keyboard`, async (t) => {
        const { count, problems } = await iconButtonProblems(await openAt(t, address), () => openAt(t, address));
        if (count > 0) found.push(address);
        assert.deepEqual(problems, []);
    });
}

test('the types known to show such buttons were all checked', () => {
    assert.deepEqual(withIconButtons.filter((address) => !found.includes(address)), []);
});
