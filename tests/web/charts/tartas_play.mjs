// Playing a published pie chart as a learner. The pages are those of
// tests/activities/charts/tartas/tartas_pages_test.cpp; what each chart holds is written here
// as there (name, value, colour of the sector's row), and what is right comes from these values
// and the tests' own geometry, never from the page's scripts.
import path from 'node:path';
import assert from 'node:assert/strict';
import { serveFolder, webPagesDir } from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'tartas');
export const server = await serveFolder(pages);

export const STEP = 50;
// The canvas is 300 px square: the pie's centre and radius as the editor's "radio" gives them.
const SIZE = 300, CENTRE = 150, RADIUS = 140;
export const WEATHER = [['Sun', 100, '#FFFF00'], ['Rain', 200, '#3399FF'], ['Snow', 100, '#FF9933']];
export const GAP = [['Sun', 100, '#FFFF00'], ['Snow', 300, '#FF9933']];
export const ONE = [['All', 50, '#FFFF00']];
export const WEEK = [['Mon', 50, '#FFFF00'], ['Tue', 100, '#FF9933'], ['Wed', 150, '#78C85A'],
                     ['Thu', 50, '#97A5FF'], ['Fri', 50, '#9BA533']];

export const arcCount = (sectors) => sectors.reduce((sum, [, value]) => sum + value, 0) / STEP;
// The colour of each arc when the pie is painted in order: each sector a run of value / STEP arcs.
export const runs = (sectors) => sectors.flatMap(([, value, colour]) => Array(value / STEP).fill(colour));
// The share in percent of each sector, as a number.
export const shares = (sectors) => {
    const total = sectors.reduce((sum, [, value]) => sum + value, 0);
    return sectors.map(([, value]) => Math.round(value * 10000 / total) / 100);
};

// The page has started; every message it shows is recorded in window.messages.
export const started = async (page) => {
    await page.waitForFunction(() => typeof showMessage === 'function' && typeof timeInterval !== 'undefined');
    await page.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
export const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
export const state = (page) => page.evaluate(() => ({
    score, attempts, successes, messages: window.messages, label: $('#plexonActCanvas').attr('aria-label'),
    okButton: $('#buttonOk').length, fills: arcFillStyles.slice(),
}));
export const check = (page) => page.dispatchEvent('#buttonOk', 'mousedown');

// The point of the page in the middle of arc k of n (a whole disc's middle for one arc).
export async function arcPoint(page, k, n) {
    const box = await page.locator('#plexonCanvasPie').boundingBox();
    const angle = (k + 0.5) * 2 * Math.PI / n;
    const distance = n === 1 ? RADIUS / 2 : RADIUS * 0.6;
    const scale = box.width / SIZE;
    return { x: box.x + (CENTRE + distance * Math.cos(angle)) * scale,
             y: box.y + (CENTRE + distance * Math.sin(angle)) * scale };
}
// The colour the canvas shows at the middle of arc k of n, "#RRGGBB".
export async function arcPixel(page, k, n) {
    const angle = (k + 0.5) * 2 * Math.PI / n;
    const x = Math.round(CENTRE + RADIUS * 0.6 * Math.cos(angle));
    const y = Math.round(CENTRE + RADIUS * 0.6 * Math.sin(angle));
    return page.evaluate(([x, y]) => {
        const [r, g, b] = document.getElementById('plexonCanvasPie').getContext('2d').getImageData(x, y, 1, 1).data;
        return '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0').toUpperCase()).join('');
    }, [x, y]);
}

// Paints with the mouse: for each [swatch, arcs], presses the swatch, then the middle of each
// arc. `page` may be a frame, with the mouse of the page around it.
export async function paintByMouse(page, plan, n, mouse = page.mouse) {
    for (const [swatch, arcs] of plan) {
        await page.click(`#c${swatch}`);
        for (const k of arcs) {
            const { x, y } = await arcPoint(page, k, n);
            await mouse.click(x, y);
        }
    }
}
// The same presses sent straight to the swatch and the pie, as if nothing lay over them (a
// message covers the activity while it shows).
export async function pressUnder(page, plan, n) {
    for (const [swatch, arcs] of plan) {
        await page.dispatchEvent(`#c${swatch}`, 'mousedown');
        for (const k of arcs) {
            const { x, y } = await arcPoint(page, k, n);
            await page.dispatchEvent('#plexonCanvasPie', 'mousedown', { clientX: x, clientY: y });
        }
    }
}
// A plan painting every sector's count of arcs, in scrambled places.
export function scrambledPlan(sectors) {
    const n = arcCount(sectors);
    const places = [...Array(n).keys()].sort((a, b) => ((a * 5) % n) - ((b * 5) % n));
    let next = 0;
    return sectors.map(([, value], j) => [j, places.slice(next, (next += value / STEP))]);
}
// Picks each sector's value (and, with shares, its percentage) in the panel's lists.
export async function pickValues(page, sectors, { withShares = false } = {}) {
    const percent = shares(sectors);
    for (let j = 0; j < sectors.length; j++) {
        await page.locator(`#D${j}`).selectOption(String(sectors[j][1]));
        if (withShares) await page.locator(`#Por${j}`).selectOption(String(percent[j]));
    }
}

// Presses Tab (or Shift+Tab) until the element of that id has the focus.
export async function tabTo(page, id, { back = false } = {}) {
    for (let i = 0; i < 80; i++) {
        if (await page.evaluate(() => document.activeElement && document.activeElement.id) === id) return;
        await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
    }
    assert.fail(`no focus reached #${id}`);
}
// Paints every sector's run of arcs with the keyboard alone: its swatch by Enter, then Enter on
// each outline, which paints it and moves on to the next.
export async function paintByKeys(page, sectors) {
    let next = 0;
    for (let j = 0; j < sectors.length; j++) {
        await tabTo(page, `c${j}`, { back: j > 0 });
        await page.keyboard.press('Enter');
        if (j === 0) {
            // A key on the pie shows the outlines the keyboard paints by.
            await tabTo(page, 'plexonCanvasPie');
            await page.keyboard.press('Enter');
        }
        await tabTo(page, `arc_${next}`);
        for (let k = 0; k < sectors[j][1] / STEP; k++) {
            await page.keyboard.press('Enter');
            next++;
        }
    }
}
