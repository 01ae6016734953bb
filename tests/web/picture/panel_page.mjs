// What the graphic panel's browser tests share: the page's readiness and state as the learner
// sees them, the texts and targets of the activity area, real mouse drags, and what the drawing
// canvas shows at a point. The pages come from tests/activities/picture/panel/panel_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, assertNoPageErrors } from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'panel');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof doneA !== 'undefined' && typeof method !== 'undefined' &&
          $('#plexonActCanvasAnim').css('visibility') === 'visible');

export const open = (t, name, options = {}) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true, ...options });

export const state = (frame) => frame.evaluate(() => ({
    successes, attempts, score, typeGame, message: isShowMessage, doneA: doneA.slice(),
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));

// The text of each text cell, by cell number (from 1).
export const texts = (frame) => frame.evaluate(() => {
    const found = {};
    $('.txtCell').each(function() { found[this.id.substring(3)] = $(this).find('p').text(); });
    return found;
});

// The cell number showing text, among the cells not yet found.
export async function cellWith(frame, text) {
    return frame.evaluate((wanted) => {
        const cell = $('.txtCell').filter(function() {
            return $(this).find('p').text() === wanted && !$(this).data('found') && !$(this).data('locked');
        }).first();
        return cell.length ? cell.attr('id').substring(3) : null;
    }, text);
}

export async function centreOf(frame, selector) {
    const box = await frame.locator(selector).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A real mouse drag from the centre of one element to the centre of another.
export async function drag(page, from, to) {
    const a = await centreOf(page, from);
    const b = await centreOf(page, to);
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(a.x + 5, a.y + 5, { steps: 2 });
    await page.mouse.move(b.x, b.y, { steps: 10 });
    await page.mouse.up();
}

// The colour the drawing canvas shows at point i (from 0), as "#RRGGBB", and the colour the
// page gives that name.
export const pointColour = (frame, i) => frame.evaluate((k) => {
    const p = pointAt(k);
    const d = document.getElementById('plexonActCanvasAnim').getContext('2d').getImageData(p.x, p.y, 1, 1).data;
    return '#' + [d[0], d[1], d[2]].map((v) => v.toString(16).padStart(2, '0').toUpperCase()).join('');
}, i);

// The time left after the 10-second limit ran out and restarted: once right after the restart,
// and 5 fake seconds later.
async function timeAfterRestart(page) {
    await page.clock.runFor(10500);
    const out = await state(page);
    await page.clock.runFor(2500);
    const restarted = await page.evaluate(() => ({ timeAct, message: isShowMessage }));
    await page.clock.runFor(5000);
    return { out, restarted, later: await page.evaluate(() => timeAct) };
}

// The test that a time-out which restarts runs one countdown afterwards, on each page of names.
export function testOneCountdownAfterRestart(title, names) {
    test(title, async (t) => {
        for (const name of names) {
            await t.test(name, async (t) => {
                const page = await open(t, name);
                const { out, restarted, later } = await timeAfterRestart(page);
                assert.equal(out.label, 'Out of time', name);
                assert.equal(restarted.message, false, name);
                assert.equal(restarted.timeAct - later, 5, name);
                assertNoPageErrors(page);
            });
        }
    });
}
