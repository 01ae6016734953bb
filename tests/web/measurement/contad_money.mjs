// What the money-counting page tests share: opening a published page with its sounds recorded
// and the fake clock, the learner's state, moving pieces with real mouse drags or with Enter,
// typing an answer and checking it.
import { openPage, recordSounds, installFakeClock, freezeClock } from '../harness.mjs';
import { recordPointerMoves } from '../common.mjs';

export const started = (page) => page.waitForFunction(
    () => typeof totEuros !== 'undefined' && typeof $ !== 'undefined' && $('#drop').length === 1
        && (typeof ce === 'undefined' || ce.length === 0 || totCentFixed + totEurosFixed > 0));

export async function openMoney(t, server, name, { noPointer = false } = {}) {
    const page = await openPage(t, { clock: true });
    await recordSounds(page);
    if (noPointer) await recordPointerMoves(page);
    await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await started(page);
    await freezeClock(page);
    return page;
}

const keyboardOf = (page) => page.keyboard || page.page().keyboard;
const mouseOf = (page) => page.mouse || page.page().mouse;

export function state(page) {
    return page.evaluate(() => ({
        successes, attempts, score, typeGame, totEuros, totCent,
        message: isShowMessage,
        label: $('#plexonActCanvas').attr('aria-label') || '',
        okButton: document.getElementById('buttonOk') != null,
        target: typeof totEurosFixed === 'undefined' ? null : totEurosFixed + totCentFixed,
        dropped: $('#drop img').map(function () { return this.getAttribute('src').split('/').pop(); }).get(),
        tray: $('#origin img.coin').length,
        score1: $('#score p').text(), scoreC: $('#scoreC p').text(), scoreU: $('#scoreU p').text(),
    }));
}

async function centre(page, selector) {
    const box = await page.locator(selector).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
}

// Drags the topmost tray piece of the picture `file` ("050.gif") into the drop zone with the
// mouse, in steps.
export async function dragToDrop(page, file) {
    const mouse = mouseOf(page);
    const [x, y] = await centre(page, `#origin img[src$="/${file}"] >> nth=-1`);
    const [tx, ty] = await centre(page, '#drop');
    await mouse.move(x, y);
    await mouse.down();
    await mouse.move(tx, ty, { steps: 10 });
    await mouse.up();
}

// Drags a piece of the drop zone back onto the tray.
export async function dragToTray(page, file) {
    const mouse = mouseOf(page);
    const [x, y] = await centre(page, `#drop img[src$="/${file}"] >> nth=0`);
    const box = await page.locator('#origin').boundingBox();
    await mouse.move(x, y);
    await mouse.down();
    await mouse.move(box.x + box.width - 15, box.y + box.height - 10, { steps: 10 });
    await mouse.up();
}

// Enter on a piece, focused without the pointer: the topmost of the tray, or the first of the
// drop zone.
export async function enterOn(page, file, where = 'origin') {
    await page.evaluate(([f, w]) => {
        const pieces = document.querySelectorAll(`#${w} img[src$="/${f}"]`);
        pieces[w === 'origin' ? pieces.length - 1 : 0].focus();
    }, [file, where]);
    await keyboardOf(page).press('Enter');
}

// The OK button by the keyboard, as a learner without a mouse checks.
export async function check(page) {
    await page.focus('#buttonOk');
    await keyboardOf(page).press('Enter');
}

// Types text into the answer box `id`, key by key.
export async function typeAnswer(page, id, text) {
    await page.fill(`#${id}`, '');
    await page.focus(`#${id}`);
    for (const key of text) await keyboardOf(page).press(key);
}
