// The whiteboard with every tool as a pupil with a screen reader meets it: checked with axe-core
// against WCAG 2.1 A and AA as loaded and with each tool panel open, so that every field of its
// tools is named (the colour, width, ends, path and text of a line; the drawing's colour and
// width; the polygon's sides; the new text). On the real clock: axe's own steps wait on timers.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage } from '../harness.mjs';
import { axeViolations } from '../axe.mjs';
import { pizarraServer } from './pizarra_common.mjs';

const server = await pizarraServer();

async function toggle(page, button) {
    await page.click(button);
    await page.waitForFunction(() => $(':animated').length === 0);
}

test('every tool panel of the board passes axe-core', async (t) => {
    const page = await openPage(t, { viewport: { width: 1200, height: 800 } });
    await page.goto(server.url('/board/board.htm'));
    await page.waitForFunction(() => typeof $ !== 'undefined' && $.isReady);
    assert.deepEqual(await axeViolations(page), [], 'as loaded');
    // The drawing tools last: they take the place of the bar.
    for (const button of ['#ButPlu', '#ButFlow', '#ButBack', '#ButDraw']) {
        await toggle(page, button);
        assert.deepEqual(await axeViolations(page), [], `with ${button}'s panel open`);
        if (button !== '#ButDraw') await toggle(page, button);
    }
});
