// Playing a published number puzzle as a learner. The puzzles are those of
// tests/activities/calculation/puznum/puznum_pages_test.cpp, written here as the operations the
// author typed; each result comes from the test's own arithmetic, never from the page's scripts.
import path from 'node:path';
import assert from 'node:assert/strict';
import { serveFolder, webPagesDir, openPage, recordSounds, installFakeClock, freezeClock, runClockUntil }
    from '../harness.mjs';
import { openGamePage } from '../common.mjs';

export const pages = path.join(webPagesDir, 'puznum');
export const server = await serveFolder(pages);

// "007" was typed; the page shows the number.
export const SOLVE = [['5', '+', '3'], ['7', 'x', '2'], ['12', ':', '4'], ['3', '-', '-4']];
export const NEWUSER = [['12', '+', '30'], ['50', '-', '58'], ['-6', 'x', '7'], ['84', ':', '4'],
                        ['9', 'x', '3'], ['100', ':', '-5']];
export const resultOf = ([first, sign, second]) => {
    const a = Number(first), b = Number(second);
    return String({ '+': a + b, '-': a - b, 'x': a * b, ':': a / b }[sign]);
};
// The pieces an operation deals: kind and shown text.
export const piecesOf = (operations) => operations.flatMap((o) =>
    [['Num', o[0]], ['Op', o[1]], ['Num', o[2]], ['Sol', resultOf(o)]]).map(([k, t]) => `${k} ${t}`).sort();

// The page has started; every message it shows is recorded in window.messages.
export const started = async (page) => {
    await page.waitForFunction(() => typeof showMessage === 'function' && typeof timeInterval !== 'undefined'
        && $('.bGame').length === a.length * 4);
    await page.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
// touch: a touch screen, the pieces tapped.
export async function open(t, name, { clock = true, noPointer = false, touch = false } = {}) {
    const url = server.url(`/${name}/${name}.htm`);
    if (!touch) return openGamePage(t, url, started, { clock, noPointer });
    const page = await openPage(t, { hasTouch: true });
    await recordSounds(page);
    await installFakeClock(page);
    await page.goto(url);
    await started(page);
    await freezeClock(page);
    return page;
}
export const state = (page) => page.evaluate(() => ({
    score, attempts, successes, timeAct, typeGame, messages: window.messages,
    label: $('#plexonActCanvas').attr('aria-label'), question: $('#plexonQuest').text(),
    chosen: $('.bGame').filter((i, e) => actualState[pieceAt(e)] === 1).length, pieces: $('.bGame').length,
}));
// Every piece on the board as "kind text".
export const board = (page) => page.evaluate(() => $('.bGame').map((i, e) =>
    e.className.split(' ')[0].substring(1) + ' ' + $(e).text()).get().sort());
// The id of a piece of that kind and text, chosen or not as asked.
export const pieceId = (page, kind, text, chosen = false) => page.evaluate(([k, x, c]) =>
    $('.b' + k).filter((i, e) => $(e).text() === x && actualState[pieceAt(e)] === (c ? 1 : 0))
        .first().attr('id'), [kind, text, chosen]);

// Ways of choosing a piece: a mouse click, a tap, or the keys (Tab onto the board, Left and
// Right to the piece, Enter).
export const byMouse = async (page, id) => page.click(`#${id}`);
export const byTouch = async (page, id) => page.tap(`#${id}`);
// A click that reaches the piece even under a message, to show the piece ignores it.
export const clickUnder = async (page, id) => page.dispatchEvent(`#${id}`, 'click');
export async function byKeys(page, id) {
    for (let k = 0; k < 5 && !(await page.evaluate(() => $(document.activeElement).hasClass('bGame'))); k++) {
        await page.keyboard.press('Tab');
    }
    const [at, to] = await page.evaluate((target) => {
        const all = $('.bGame').get();
        return [all.indexOf(document.activeElement), all.indexOf(document.getElementById(target))];
    }, id);
    assert.ok(at >= 0 && to >= 0);
    for (let k = at; k !== to; k += to > at ? 1 : -1) await page.keyboard.press(to > at ? 'ArrowRight' : 'ArrowLeft');
    await page.keyboard.press('Enter');
}
export async function choose(page, how, kind, text) {
    const id = await pieceId(page, kind, text);
    assert.ok(id, `no free piece ${kind} ${text}`);
    await how(page, id);
}
// Builds the operation from its pieces in the order given, result last.
export async function build(page, how, [first, sign, second], result = resultOf([first, sign, second])) {
    await choose(page, how, 'Num', first);
    await choose(page, how, 'Op', sign);
    await choose(page, how, 'Num', second);
    await choose(page, how, 'Sol', result);
}
// Rebuilds every operation, each piece gone once its fade ends (unless fades is false: the
// pieces of the next operation are taken while those of the last still fade).
export async function solveAll(page, how, operations, { fades = true } = {}) {
    for (const [k, operation] of operations.entries()) {
        await build(page, how, operation);
        assert.equal((await state(page)).successes, k + 1);
        if (fades) await runClockUntil(page, (left) => $('.bGame').length === left, 4 * (operations.length - k - 1),
                            { step: 250, limit: 5000 });
    }
}
