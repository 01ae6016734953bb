// Playing a published concept scheme as a learner. The schemes are those of
// tests/activities/charts/esquemas/esquemas_pages_test.cpp, written as there: "code concept"
// rows. Which concept goes under which, and so what is right, comes from these rows and the
// codes' own rule (a code less its last number is its parent's), never from the page's scripts.
import path from 'node:path';
import assert from 'node:assert/strict';
import { serveFolder, webPagesDir } from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'esquemas');
export const server = await serveFolder(pages);

export const SMALL = ['1. Root', '1.1. A', '1.1.1. C', '1.2. B'];
export const BIG = ['1. Root', '1.1. Ñandú & Co', '1.1.1. a<b', '1.2. x y', '1.3. Three', '1.4. Four',
                    '1.5. Five', '1.6. Six', '1.7. Seven', '1.8. Eight', '1.9. Nine', '1.10. Ten'];

// The concepts below the root, parents before children: [{ text, parent }].
export function placements(scheme) {
    const rows = scheme.map((line) => ({ code: line.slice(0, line.indexOf(' ')), text: line.slice(line.indexOf(' ') + 1) }));
    return rows.filter((r) => r.code !== '1.')
        .map((r) => ({ text: r.text, parent: rows.find((p) => p.code === r.code.replace(/[0-9]+\.$/, '')).text }));
}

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
    okButton: $('#buttonOk').length,
}));
// What the learner sees: the bar's concepts (sorted) and the tree drawn as "parent > child" pairs.
export const seen = (page) => page.evaluate(() => ({
    bar: $('#nodesBar .nodeNew').map((i, e) => e.textContent).get().sort(),
    tree: $('#chart .node').map(function () {
        const up = $(this).closest('td.node-container, div.node-container').parent().closest('table')
            .find('.node').first();
        return up.length ? up.text() + ' > ' + this.textContent : this.textContent;
    }).get().sort(),
}));

// The locator of the bar concept or chart node showing exactly `text`.
async function shown(frame, selector, text) {
    const k = await frame.evaluate(({ selector, text }) =>
        $(selector).toArray().findIndex((e) => e.textContent === text), { selector, text });
    assert.ok(k >= 0, `no "${text}" in ${selector}`);
    return frame.locator(selector).nth(k);
}
export const barConcept = (frame, text) => shown(frame, '#nodesBar .nodeNew', text);
export const chartNode = (frame, text) => shown(frame, '#chart .node', text);

// Drags the box `from` with the mouse until its middle is over the box `to`, in steps, or by
// `dx` pixels to the right when `to` is a number; the fake clock then lets a refused drop return.
export async function drag(page, from, to) {
    const a = await from.boundingBox();
    const x = a.x + a.width / 2, y = a.y + a.height / 2;
    let tx = x + to, ty = y;
    if (typeof to !== 'number') {
        const b = await to.boundingBox();
        tx = b.x + b.width / 2; ty = b.y + b.height / 2;
    }
    await page.mouse.move(x, y);
    await page.mouse.down();
    for (let k = 1; k <= 12; k++) await page.mouse.move(x + (tx - x) * k / 12, y + (ty - y) * k / 12);
    await page.mouse.up();
    await page.clock.runFor(500);
}

// Drags the bar concept `text` onto the node of its parent, in the page or in one of its frames.
export async function place(page, { text, parent }, frame = page) {
    await drag(page, await barConcept(frame, text), await chartNode(frame, parent));
}
export const check = (frame) => frame.dispatchEvent('#buttonOk', 'mousedown');
