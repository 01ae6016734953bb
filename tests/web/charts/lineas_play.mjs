// Playing a published line or bar chart as a learner. The pages are those of
// tests/activities/charts/lineas/lineas_pages_test.cpp; what each chart holds is written here as
// there. Pixel targets come from the chart's geometry (the axis start on the line 30 pixels
// above the bottom, the top of the axis on the top edge, the points spread after the width the
// tick numbers take), computed from the numbers the page itself reports, since the width of the
// tick numbers depends on the fonts of the machine.
import path from 'node:path';
import assert from 'node:assert/strict';
import { serveFolder, webPagesDir } from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'lineas');
export const server = await serveFolder(pages);

// The week chart's labelled points (row 3 is unlabelled) and the shop chart, series by series.
export const WEEK = [[120, 200, 80], [40, 150, 250]];
export const SHOP = [[40, 60, 100, 0, 20, 180, 200, 80], [20, 20, 140, 60, 40, 100, 160, 120],
                     [0, 200, 80, 40, 60, 20, 100, 140]];

export const started = async (page) => {
    await page.waitForFunction(() => typeof showMessage === 'function' && typeof timeInterval !== 'undefined' &&
                                     typeof series !== 'undefined' && series.length > 0);
    await page.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
export const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
export const state = (page) => page.evaluate(() => ({
    score, attempts, successes, messages: window.messages, label: $('#plexonActCanvas').attr('aria-label'),
    okButton: $('#buttonOk').length,
    values: series.map((s) => s.data.values.map((v) => v.Y)),
}));
export const check = (page) => page.dispatchEvent('#buttonOk', 'mousedown');

// What the page reports of its chart: the numbers its geometry is computed from.
export const geometry = (page) => page.evaluate(() => ({
    maxY, iniAxe, xPadding, yPadding, yStepDiv, bars: typeof wBar !== 'undefined', nBar: typeof nBar !== 'undefined' ? nBar : 0,
    W: document.getElementById('plexonGraph').width, H: document.getElementById('plexonGraph').height,
    n: data.values.length,
}));
export const yPixel = (g, v) => (g.H - g.yPadding) - (g.H - g.yPadding) * (v - g.iniAxe) / (g.maxY - g.iniAxe);
// The x of point k of series s (1 to 3): its place on a line, the left edge of its bar.
export const xPixel = (g, s, k) => {
    const centre = ((g.W - g.xPadding) / g.n) * k + g.xPadding * 1.5 + 5;
    return g.bars ? centre - g.xPadding / 2 + (s - 1) * (g.xPadding / g.nBar) : centre;
};

// Drags point k of series s from the value it shows to value `to`, with the mouse. `page` may
// be a frame, with the mouse of the page around it.
export async function dragPoint(page, g, s, k, to, mouse = page.mouse) {
    const box = await page.locator('#plexonGraph').boundingBox();
    const from = (await state(page)).values[s - 1][k];
    const x = box.x + xPixel(g, s, k);
    await mouse.move(x, box.y + yPixel(g, from));
    await mouse.down();
    await mouse.move(x, box.y + yPixel(g, to), { steps: 4 });
    await mouse.up();
}
// Drags every point of every series to the values given, the last series first: points of
// lines that start on one spot are taken by the later series.
export async function dragAll(page, values, mouse = page.mouse) {
    const g = await geometry(page);
    for (let s = values.length - 1; s >= 0; s--)
        for (let k = 0; k < values[s].length; k++) await dragPoint(page, g, s + 1, k, values[s][k], mouse);
}
// Picks the value of every answer list: values[s][k] in the list "s+1_k+1".
export async function pickAll(page, values) {
    for (let s = 0; s < values.length; s++)
        for (let k = 0; k < values[s].length; k++)
            await page.locator(`[id="${s + 1}_${k + 1}"]`).selectOption(String(values[s][k]));
}
export const disabledLists = (page) => page.evaluate(() =>
    $('#plexonData select').toArray().filter((list) => list.disabled).map((list) => list.id));

// Presses Tab (or Shift+Tab) until the element of that id has the focus.
export async function tabTo(page, id, { back = false } = {}) {
    for (let i = 0; i < 120; i++) {
        if (await page.evaluate(() => document.activeElement && document.activeElement.id) === id) return;
        await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
    }
    assert.fail(`no focus reached #${id}`);
}
