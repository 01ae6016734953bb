// What the maze's browser tests share: opening a page once its game has started, the messages it
// shows, the cells' classes and looks. The pages come from
// tests/activities/selection/laberinto/laberinto_pages_test.cpp, whose mazes are the oracle.
// Its "Maze", by cell id: c_0_0 "uno" 1, c_1_0 "dos" 2, c_2_0 wrong, c_0_1 wrong, c_1_1 "tres" 3,
// c_2_1 "catro" 4, c_3_1 wrong; page background #FFFFFF, buttons #0000FF, selection #00FF00,
// marked borders #FF8000; 2 points a success, 1 taken a failure, messages on show 2 s.
import path from 'node:path';
import { serveFolder, webPagesDir } from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'laberinto');
export const server = await serveFolder(pages);

export const MAZE = { path: ['c_0_0', 'c_1_0', 'c_1_1', 'c_2_1'], wrong: ['c_2_0', 'c_0_1', 'c_3_1'] };
export const WHITE = 'rgb(255, 255, 255)';
export const BUTTON = 'rgb(0, 0, 255)';
export const SELECTION = 'rgb(0, 255, 0)';
export const MARKED_BORDER = 'rgb(255, 128, 0)';

export const started = async (page) => {
    await page.waitForFunction(() => typeof showMessage === 'function'
        && $('td.cell').first().attr('tabindex') === '0');
    await page.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
export const open = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
export const state = (page) => page.evaluate(() => ({
    score, attempts, successes, successesMax, messages: window.messages,
    label: $('#plexonActCanvas').attr('aria-label'),
}));
export const classes = (page, ids) => page.evaluate((list) =>
    list.map((id) => document.getElementById(id).className), ids);
// The computed background of a cell: its colour and its image (a gradient, a picture or both).
export const background = (page, id) => page.evaluate((i) => {
    const style = getComputedStyle(document.getElementById(i));
    return { color: style.backgroundColor, image: style.backgroundImage };
}, id);
export const messageGone = (page) => page.clock.runFor(2500);
