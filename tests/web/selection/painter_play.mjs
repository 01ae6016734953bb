// What the interactive picture's browser tests share. The pages come from
// tests/activities/selection/painter/painter_pages_test.cpp, which writes the zones as the author
// drew them into oracle.json beside the pages: the oracle here, never the page's own settings.
// "map" (534 x 400): zones 0-5 in the groups 0 {0, 1}, 2 {2, 3}, 4 {4, 5}; zone 0 plays "a.mp3",
// zone 2 "b.ogg"; 1 point a zone, 1 taken a wrong click; "Try again" is the general error,
// zone 0's group says "Not there", zone 4's "Look again", zone 2's none.
import fs from 'node:fs';
import path from 'node:path';
import { webPagesDir } from '../harness.mjs';

export const pages = path.join(webPagesDir, 'painter');
export const oracle = JSON.parse(fs.readFileSync(path.join(pages, 'oracle.json'), 'utf8'));
export const zones = oracle.map;

// The middle of a zone's corners (the zones are convex).
export function centre(zone) {
    const n = zone.corners.length;
    return [zone.corners.reduce((s, p) => s + p[0], 0) / n,
            zone.corners.reduce((s, p) => s + p[1], 0) / n].map(Math.round);
}

// Started: the picture is on the canvas and the messages are recorded.
export const started = async (frame) => {
    await frame.waitForFunction(() => typeof showMessage === 'function' && typeof shapes !== 'undefined'
        && shapes.length > 0 && document.getElementById('imaAct').getContext('2d')
            .getImageData(1, 1, 1, 1).data[3] === 255);
    await frame.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};

export const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, game: game.slice(), turn: game[indexGame], found: areaSolved.slice(),
    messages: window.messages.slice(), label: $('#plexonActCanvas').attr('aria-label') || '',
    error: messageError, help: $('#help p').text(), played: window.played.slice(),
    playButton: $('#playSound').length, xp, yp,
}));

// The [red, green, blue] of canvas point (x, y).
export const pixel = (frame, x, y) => frame.evaluate(([px, py]) => Array.from(
    document.getElementById('imaAct').getContext('2d').getImageData(px, py, 1, 1).data)
    .slice(0, 3), [x, y]);
export const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.substring(i, i + 2), 16));

// Whether the zone's outline is drawn in its colour: the middle of its first side.
export async function outlined(frame, zone) {
    const [a, b] = zone.corners;
    const got = await pixel(frame, Math.round((a[0] + b[0]) / 2), Math.round((a[1] + b[1]) / 2));
    return got.every((v, i) => Math.abs(v - rgb(zone.colour)[i]) <= 40);
}

// A press of the mouse at canvas point (x, y); page is the window that holds frame.
export async function clickAt(frame, x, y, page = frame) {
    const box = await frame.locator('#imaAct').boundingBox();
    await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5);
}
export const clickZone = (frame, k, page = frame) => clickAt(frame, ...centre(zones[k]), page);

// The message on show is over after its two seconds.
export const messageGone = (page) => page.clock.runFor(2500);
