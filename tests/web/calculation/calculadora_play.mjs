// Playing a published calculator as a learner. The pages are those of
// tests/activities/calculation/calculadora/calculadora_pages_test.cpp; what each asks comes from
// the targets listed there and the tests' own arithmetic, never from the page's scripts.
import path from 'node:path';
import { serveFolder, webPagesDir, openPage, recordSounds, installFakeClock, freezeClock } from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'calculadora');
export const server = await serveFolder(pages);

// The page has started; every message it shows is recorded in window.messages, and the result
// line as each judged calculation left it (before the calculator is reset) in window.judged.
export const started = async (page) => {
    await page.waitForFunction(() => typeof showMessage === 'function' && typeof timeInterval !== 'undefined'
        && typeof Izracunaj === 'function');
    await page.evaluate(() => {
        window.messages = []; window.judged = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
        const memory = window.Memory;
        window.Memory = function (n) {
            if (n == 5) window.judged.push($('input[name="rezultat"]').val());
            return memory.apply(this, arguments);
        };
    });
};
export const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
// The page with the fake clock on a touch screen, or with Math.random drawn from seed.
export async function openTouch(t, name, { seed = null } = {}) {
    const page = await openPage(t, seed === null ? { clock: true, hasTouch: true } : { clock: true });
    await recordSounds(page);
    if (seed !== null) {
        await page.addInitScript((start) => {
            let x = start;
            Math.random = () => { x = (x * 1103515245 + 12345) % 2147483648; return x / 2147483648; };
        }, seed);
    }
    await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await started(page);
    await freezeClock(page);
    return page;
}

// The page's key names by the faces the tests write: digits as they are, "x2" for the square.
const NAMES = { '=': 'b_f01', '+': 'o_+', '-': 'o_-', '*': 'o_*', '/': 'o_/', '^': 'o_^', '.': 'b_.',
                '(': 'b_(', ')': 'b_)', sin: 'b_f16', x2: 'b_f02', MS: 'b_m01', MR: 'b_m02', C: 'b_m05' };
export const nameOf = (face) => NAMES[face] ?? `b_${face}`;
export const keySelector = (face) => `div[name="${nameOf(face)}"]`;
// Clicks the keys of a line of faces separated by blanks ("2 + 3 =").
export async function keys(page, line) {
    for (const face of line.split(' ')) await page.click(keySelector(face));
}
// Taps them on a touch screen.
export async function taps(page, line) {
    for (const face of line.split(' ')) {
        const box = await page.locator(keySelector(face)).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    }
}
// Presses them with the keyboard alone: Tab into the keyboard, then Left and Right to each key
// and Enter on it.
export async function keyboardKeys(page, line) {
    for (let k = 0; k < 80 && !(await page.evaluate(() => $(document.activeElement).closest('.keyboard').length)); k++) {
        await page.keyboard.press('Tab');
    }
    for (const face of line.split(' ')) {
        const step = await page.evaluate((name) => {
            const keys = $('.keyboard [tabindex]').toArray();
            return keys.findIndex((k) => k.getAttribute('name') === name) - keys.indexOf(document.activeElement);
        }, nameOf(face));
        for (let k = 0; k < Math.abs(step); k++) await page.keyboard.press(step > 0 ? 'ArrowRight' : 'ArrowLeft');
        await page.keyboard.press('Enter');
    }
}
// The new user's calculator ("newuser") solved: 0.25 as a quotient, 0.5 through the sine of 30
// degrees.
export const SOLUTION = ['1 2 =', '1 / 4 =', '3 0 sin', '7 ='];
export const state = (page) => page.evaluate(() => ({
    score, attempts, successes, messages: window.messages, judged: window.judged,
    label: $('#plexonActCanvas').attr('aria-label'), target: $('#d_num').text(),
    input: $('#inputbox').val(), result: $('input[name="rezultat"]').val(), query: $('input[name="upit"]').val(),
    asf, rdg, decimala,
}));
