// What the whiteboard's browser tests share: the boards published by
// tests/pages/pizarra/pizarra_pages_test.cpp, opening one with the fake clock,
// panels, real pointer drags and the downloads the board offers.
import path from 'node:path';
import { serveFolder, webPagesDir, openPage, installFakeClock, freezeClock, recordSounds } from '../harness.mjs';

export const pagesRoot = path.join(webPagesDir, 'pizarra');

export async function pizarraServer() {
    return serveFolder(pagesRoot);
}

// The board `name` with the fake clock, frozen once the page has started.
export async function openBoard(t, server, name, { before } = {}) {
    const page = await openPage(t, { acceptDownloads: true, viewport: { width: 1200, height: 800 } });
    await recordSounds(page);
    if (before) await before(page);
    await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => typeof $ !== 'undefined' && $.isReady);
    await freezeClock(page);
    return page;
}

// Lets the panel animations run out.
export async function settle(page, ms = 600) {
    await page.clock.runFor(ms);
}

export async function openPanel(page, button) {
    await page.click(button);
    await settle(page);
}

// A real pointer drag of `from`, grabbed `grab` pixels right of and below its centre (a board
// object has a connection point on its centre), to the point (x, y) of the page.
export async function dragTo(page, from, x, y, grab = 0) {
    const box = await page.locator(from).boundingBox();
    const sx = box.x + box.width / 2 + grab, sy = box.y + box.height / 2 + grab;
    await page.mouse.move(sx, sy);
    await page.mouse.down();
    for (let step = 1; step <= 5; step++)
        await page.mouse.move(sx + ((x - sx) * step) / 5, sy + ((y - sy) * step) / 5);
    await page.mouse.up();
}

// The thumbnail, preset or media button `id` of its panel dropped on the board at (x, y).
export async function dropFromPanel(page, panelButton, id, x, y) {
    // Open when the item's centre shows on the page.
    const shown = await page.evaluate((item) => {
        const e = document.getElementById(item), r = e.getBoundingClientRect();
        return e.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
    }, id);
    if (!shown) await openPanel(page, panelButton);
    await dragTo(page, `#${id}`, x, y);
    await settle(page, 100);
}

// The text of the file a click on `selector` downloads.
export async function downloaded(page, selector) {
    const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
    return { name: download.suggestedFilename(), bytes: await downloadBytes(download) };
}

export async function downloadBytes(download) {
    const chunks = [];
    for await (const chunk of await download.createReadStream()) chunks.push(chunk);
    return Buffer.concat(chunks);
}

// Moves the pointer onto a board object, away from the connection point on its centre.
export function hoverObject(page, selector) {
    return page.hover(selector, { position: { x: 25, y: 25 } });
}

// Opens a board file through the open dialog.
export async function openBoardFile(page, text) {
    await page.click('#ButOpen');
    await page.setInputFiles('#file-input', { name: 'board_plx.piz', mimeType: 'text/plain', buffer: Buffer.from(text) });
    await page.waitForFunction(() => $('#pizOk').is(':visible') || window.alerted !== undefined);
}

// Records alerts in window.alerted instead of showing them.
export function recordAlerts(page) {
    return page.addInitScript(() => {
        window.alert = (text) => { window.alerted = text; };
    });
}
