// What the clock page tests share: opening a published clock page with its sounds recorded, the
// fake clock and the item order fixed (Math.random gives its largest draw, which leaves every
// item of the shuffle in its place, so the items come in their order), the learner's state, the
// clocks' geometry, stepping a clock by its buttons or its keys, the pixels of its canvases and
// the texts it has drawn.
import assert from 'node:assert/strict';
import { openPage, recordSounds, installFakeClock, freezeClock } from '../harness.mjs';
import { recordPointerMoves } from '../common.mjs';

export const started = (page) => page.waitForFunction(
    () => typeof canvas !== 'undefined' && canvas != null && document.getElementById('textClock') != null
        && document.getElementById('textClock').textContent.length > 0);

// Every text drawn on a canvas, as [canvas id, text, x, y], in window.drawn.
function recordDrawnTexts(page) {
    return page.addInitScript(() => {
        window.drawn = [];
        const fillText = CanvasRenderingContext2D.prototype.fillText;
        CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...rest) {
            window.drawn.push([this.canvas.id, String(text), x, y]);
            return fillText.call(this, text, x, y, ...rest);
        };
    });
}

// The hour and minute of the clock the page asks for now.
export const askedTime = (frame) => frame.evaluate(() => [b[d[indexE]], c[d[indexE]]]);

export async function openClock(t, server, name, { noPointer = false, rejectPlay = false } = {}) {
    const page = await openPage(t, { clock: true });
    await recordSounds(page);
    if (rejectPlay) {
        await page.addInitScript(() => {
            HTMLMediaElement.prototype.play = function () {
                window.played.push(this.id);
                return Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
            };
        });
    }
    if (noPointer) await recordPointerMoves(page);
    await recordDrawnTexts(page);
    await page.addInitScript(() => { Math.random = () => 0.9999999; });
    await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await started(page);
    await freezeClock(page);
    return page;
}

export function state(page) {
    return page.evaluate(() => ({
        text: document.getElementById('textClock').textContent,
        posM, posH, posMD, posHD, successes, attempts, score, typeGame, indexE,
        message: isShowMessage,
        label: $('#plexonActCanvas').attr('aria-label') || '',
        okButton: document.getElementById('buttonOk') != null,
        item: d.length ? d[indexE] : -1,
    }));
}

// The geometry of a clock's canvases for the page's diameter.
export async function geometry(page) {
    const rad = await page.evaluate(() => rad);
    const r = rad / 2; const W = rad + 25; const cx = W / 2; const cy = W / 2;
    return { rad, r, W, H: rad + 25 + r / 4, cx, cy, a: r / 2, b: 0.866 * r,
             leftX: cx - r / 2 - r / 4, rightX: cx + r / 2 + r / 4, buttonY: cy + 0.866 * r + r / 5,
             Y0: cy + 0.866 * r + r / 5 - r / 4 };
}

const front = { analogue: '#plexonRel', digital: '#plexonDig' };

// Moves the pointer to (x, y) of the clock's front canvas.
export async function pointAt(page, clock, x, y) {
    const box = await page.locator(front[clock]).boundingBox();
    await page.mouse.move(box.x + x, box.y + y);
}

export async function clickButton(page, clock, side, times = 1) {
    const g = await geometry(page);
    const box = await page.locator(front[clock]).boundingBox();
    for (let i = 0; i < times; i++)
        await page.mouse.click(box.x + (side === 'right' ? g.rightX : g.leftX), box.y + g.buttonY);
}

// The keyboard of a page, or of the page a frame is in.
const keyboardOf = (page) => page.keyboard || page.page().keyboard;

export async function pressOn(page, clock, key, times = 1) {
    await page.focus(front[clock]);
    const keyboard = keyboardOf(page);
    for (let i = 0; i < times; i++) await keyboard.press(key);
}

// Sets a clock to hour:minute with its arrow keys, the shorter way round.
export async function setClock(page, clock, hour, minute) {
    const s = await state(page);
    let from, to, turn;
    if (clock === 'analogue') { from = s.posH; to = (hour % 12) * 12 + minute / 5; turn = 144; }
    else { from = s.posHD * 12 + s.posMD / 5; to = hour * 12 + minute / 5; turn = 288; }
    const forward = (to - from + turn) % turn;
    if (forward <= turn / 2) await pressOn(page, clock, 'ArrowUp', forward);
    else await pressOn(page, clock, 'ArrowDown', turn - forward);
}

// Presses OK on the focused button.
export async function check(page) {
    await page.focus('#buttonOk');
    await keyboardOf(page).press('Enter');
}

// The colour at (x, y) of a canvas, as [r, g, b, a].
export function pixel(page, canvasId, x, y) {
    return page.evaluate(([id, px, py]) => Array.from(
        document.getElementById(id).getContext('2d').getImageData(Math.round(px), Math.round(py), 1, 1).data),
        [canvasId, x, y]);
}

// The page's colours as [r, g, b].
export function colours(page) {
    return page.evaluate(() => {
        const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.substr(i, 2), 16));
        return { back: rgb(colorBack), text: rgb(colorText), sele: rgb(colorSele), button: rgb(colorButton),
                 minute: rgb(colorM), hour: rgb(colorH) };
    });
}

// Whether some pixel within `reach` of (x, y) on the canvas is nearer to `rgb` than to the
// page's background colour (a thin line's antialiased pixel counts).
export function inkNear(page, canvasId, x, y, rgb, reach = 1) {
    return page.evaluate(([id, px, py, colour, d]) => {
        const back = [1, 3, 5].map((i) => parseInt(colorBack.substr(i, 2), 16));
        const far = (data, i, c) => Math.abs(data[i] - c[0]) + Math.abs(data[i + 1] - c[1]) + Math.abs(data[i + 2] - c[2]);
        const data = document.getElementById(id).getContext('2d')
            .getImageData(Math.round(px) - d, Math.round(py) - d, 2 * d + 1, 2 * d + 1).data;
        for (let i = 0; i < data.length; i += 4) {
            if (data[i + 3] > 200 && far(data, i, colour) < far(data, i, back)) return true;
        }
        return false;
    }, [canvasId, x, y, rgb, reach]);
}

export function assertColour(actual, rgb, what) {
    assert.deepEqual(actual.slice(0, 3), rgb, what);
    assert.equal(actual[3], 255, what);
}

// The texts drawn on a canvas since `from` (an index into window.drawn).
export function drawnOn(page, canvasId, from = 0) {
    return page.evaluate(([id, start]) => window.drawn.slice(start).filter((d) => d[0] === id),
                         [canvasId, from]);
}
export function drawnCount(page) { return page.evaluate(() => window.drawn.length); }

// The pixels of a rectangle of a canvas, as one text to compare.
export function region(page, canvasId, x, y, w, h) {
    return page.evaluate(([id, px, py, pw, ph]) => Array.from(document.getElementById(id).getContext('2d')
        .getImageData(Math.round(px), Math.round(py), pw, ph).data).join(','), [canvasId, x, y, w, h]);
}
