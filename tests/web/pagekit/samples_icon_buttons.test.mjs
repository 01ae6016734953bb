// The buttons drawn with the arrow font (a letter the font turns into a picture), on every page
// type's sample that shows one (published by tests/pagekit/samples_pages_test.cpp), once the
// start button is pressed where there is one: each is announced as a button with a name that is
// no letter, Tab reaches it, and Enter and the space bar press it. The buttons are found by how
// they look (the font, the pointer), not by their markup, so one drawn by a new path is checked
// too.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, webPagesDir, openPage } from '../harness.mjs';

const samples = path.join(webPagesDir, 'samples');
const server = await serveFolder(webPagesDir);

function sampleOf(code) {
    const folder = path.join(samples, code, 's');
    return fs.existsSync(path.join(folder, 's.htm')) ? `/samples/${code}/s/s.htm` : `/samples/${code}/s/s1.htm`;
}
// Every type's sample, and the pages of types whose sample shows none of these buttons but
// whose other options do (published by each type's own pages test). The whiteboard's tools,
// named with its other fields, join once they are.
const pages = [...fs.readdirSync(samples).sort().map(sampleOf),
               '/test/navigation/navigation.htm', '/libro/book/book.htm', '/panorama/panorama/panorama.htm'];
// The pages that show such buttons: a page that loses them, or whose buttons stop being found,
// fails here rather than passing with nothing checked.
const withIconButtons = ['DAMERO', 'MCAROUSEL', 'MRAUDIO', 'MRVIDEO', 'MSVG', 'MTEXIMA']
    .map(sampleOf).concat(['/test/navigation/navigation.htm', '/libro/book/book.htm']);

// Marks the visible buttons drawn with the arrow font (outermost only: a glyph inside a button
// is that button's) with data-icon-button="k" and gives their count.
const markIconButtons = (page) => page.evaluate(() => {
    const drawn = (el) => {
        const style = getComputedStyle(el);
        return style.fontFamily.includes('Plexon_arrows') && style.cursor === 'pointer' &&
               style.visibility !== 'hidden' && el.getClientRects().length > 0 &&
               el.textContent.trim() !== '' && !/^(INPUT|SELECT|TEXTAREA)$/.test(el.tagName);
    };
    let k = 0;
    for (const el of document.body.querySelectorAll('*'))
        if (drawn(el) && !(el.parentElement && drawn(el.parentElement)) && !el.closest('[aria-hidden="true"]'))
            el.setAttribute('data-icon-button', String(k++));
    return k;
});

async function accessibleOf(page, index) {
    const handle = await page.$(`[data-icon-button="${index}"]`);
    const cdp = await page.context().newCDPSession(page);
    try {
        const { result } = await cdp.send('Runtime.evaluate', {
            expression: `document.querySelector('[data-icon-button="${index}"]')` });
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree',
                                         { objectId: result.objectId, fetchRelatives: false });
        const text = await handle.evaluate((el) => el.textContent.trim());
        return { role: nodes[0].role?.value, name: nodes[0].name?.value, text };
    } finally {
        await cdp.detach();
    }
}

// The buttons the Tab key reaches, walking the page once round.
async function reachedByTab(page) {
    const limit = await page.evaluate(() => document.querySelectorAll('a, button, input, select, textarea, [tabindex]').length + 5);
    const reached = new Set();
    await page.evaluate(() => document.activeElement?.blur());
    for (let k = 0; k < limit; k++) {
        await page.keyboard.press('Tab');
        const index = await page.evaluate(() => document.activeElement?.closest('[data-icon-button]')?.getAttribute('data-icon-button') ?? null);
        if (index !== null) reached.add(index);
    }
    return reached;
}

// Whether the key, pressed on the focused button, pressed it: a click reached the button (stopped
// there, so that nothing of the page happens), or the page's own key handler took the key, or
// it followed a link.
async function presses(page, index, key) {
    await page.evaluate((i) => {
        const button = document.querySelector(`[data-icon-button="${i}"]`);
        window.iconPressed = false;
        const stop = (e) => {
            if (button.contains(e.target)) { window.iconPressed = true; e.stopPropagation(); e.preventDefault(); }
        };
        for (const type of ['mousedown', 'mouseup', 'click']) window.addEventListener(type, stop, true);
        window.addEventListener('keydown', (e) => { if (e.defaultPrevented) window.iconPressed = true; });
        button.focus();
    }, index);
    await page.keyboard.press(key);
    // A document without the mark is the next one the press led to.
    return page.evaluate(() => window.iconPressed ?? true).catch(() => true);
}

async function openAt(t, address) {
    const page = await openPage(t);
    await page.goto(server.url(address), { waitUntil: 'load' });
    await page.waitForFunction(() => typeof jQuery === 'undefined' || jQuery.isReady);
    const start = page.locator('#plexonActCanvas[role="button"]');
    if (await start.count()) {
        await start.focus();
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.querySelector('#plexonActCanvas[role="button"]'));
    }
    return page;
}

const found = [];

for (const address of pages) {
    test(`${address}: each button drawn with the arrow font is a named button of the keyboard`, async (t) => {
        let page = await openAt(t, address);
        const count = await markIconButtons(page);
        if (count === 0) return;
        found.push(address);
        const problems = [];
        const texts = [];
        for (let k = 0; k < count; k++) {
            const { role, name, text } = await accessibleOf(page, k);
            texts.push(text);
            if (role !== 'button' || !name || name.trim().length < 2 || name.trim() === text)
                problems.push(`"${text}" is announced as ${role} "${name}"`);
        }
        const reached = await reachedByTab(page);
        for (let k = 0; k < count; k++)
            if (!reached.has(String(k))) problems.push(`Tab never reaches "${texts[k]}"`);
        // A press the page handles itself may change it (another item, another page): the next
        // is then pressed on the page opened anew.
        const looks = () => page.evaluate(() => location.href + document.body.innerHTML).catch(() => null);
        let before = await looks();
        for (let k = 0; k < count; k++)
            for (const key of ['Enter', ' ']) {
                if (await looks() !== before) {
                    page = await openAt(t, address);
                    assert.equal(await markIconButtons(page), count);
                    before = await looks();
                }
                if (!(await presses(page, k, key))) problems.push(`${key === ' ' ? 'Space' : key} does not press "${texts[k]}"`);
            }
        assert.deepEqual(problems, []);
    });
}

test('the types known to show such buttons were all checked', () => {
    assert.deepEqual(withIconButtons.filter((address) => !found.includes(address)), []);
});
