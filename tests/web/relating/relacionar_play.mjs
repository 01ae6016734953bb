// What the relate activity's browser tests share: its pages and their server, the authored pairs
// (the oracle), what a learner sees and the game's state, and stepping the right column to a
// partner by clicks or keys. The pages come from
// tests/activities/relating/relacionar/relacionar_pages_test.cpp: "four" (and "fourkeys") holds
// the pairs of rows 1, 3, 4 and 5 (row 2 deleted), with sounds on the first two; "pairsN" holds
// "Left k" - "Right k"; "time2" three of them with the solution shown at time-out; "scorm" and
// "moodle" three. One failure is allowed, 10 points a pair, 1 taken a failure.
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, runClockUntil } from '../harness.mjs';
import { openGamePage } from '../wordgames/common.mjs';

export const pages = path.join(webPagesDir, 'relacionar');
export const server = await serveFolder(pages);

export const started = (frame) => frame.waitForFunction(
    () => typeof order !== 'undefined' && $('#contenL').html() !== '');
export const openRel = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

// An item as a learner sees it: its text and the file of its picture.
export const item = (text, picture = '') => `${text}|${picture}`;
export const FOUR = new Map([
    [item('Sun "bright"'), item('Sol ¿sí?')],
    [item('', 'cat.png'), item('Gato')],
    [item('Dog', 'cat.png'), item('', 'dog.png')],
    [item('Water'), item('Auga')],
]);
export const textPairs = (n) => new Map(Array.from({ length: n },
    (_, k) => [item(`Left ${k + 1}`), item(`Right ${k + 1}`)]));

export const shown = (frame) => frame.evaluate(() => {
    const look = (id) => {
        const box = document.getElementById(id);
        const img = box.querySelector('img');
        return `${box.textContent.trim()}|${img ? img.getAttribute('src').split('/').pop() : ''}`;
    };
    return { left: look('contenL'), right: look('contenR'), remaining: order.length };
});
export const state = (frame) => frame.evaluate(() => ({
    successes, attempts, score, typeGame, indexL, indexR, left: order.length,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));
export const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);

// Steps the right column with `press` (a click or a key on an arrow) until it shows `wanted`.
export async function stepRightTo(frame, wanted, press) {
    for (let k = 0; k < 10 && (await shown(frame)).right !== wanted; k++) {
        if (await frame.evaluate(() => indexR > 0)) await press(frame, '#bUpRCanvas');
        else break;
    }
    for (let k = 0; k < 10 && (await shown(frame)).right !== wanted; k++) {
        await press(frame, '#bDownRCanvas');
    }
    assert.equal((await shown(frame)).right, wanted);
}
export const click = (frame, selector) => frame.click(selector);
export const key = async (frame, selector) => { await frame.focus(selector); await frame.keyboard.press('Enter'); };

// Finds every pair of `pairs` with `press` and confirms each with `confirm`.
export async function playToTheEnd(frame, pairs, press = click, confirm = (f) => f.click('#buttonOk')) {
    for (let n = pairs.size; n > 0; n--) {
        const { left } = await shown(frame);
        assert.ok(pairs.has(left), `an authored left item: ${left}`);
        await stepRightTo(frame, pairs.get(left), press);
        await confirm(frame);
        if (n > 1) await frame.waitForFunction((k) => order.length === k, n - 1);
    }
}

// Opens the "pairsN" page with each of `seeds` in turn as the seed of a Math.random of its own and
// finds every pair, stepped inside the page by its own arrow and check handlers for speed; each
// shuffle must start out of step (but for one pair) and end with "All found". Returns the set of the columns' starting places.
export async function findPairsAfterShuffles(page, n, seeds) {
    await page.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    const starts = new Set();
    for (const seed of seeds) {
        await page.goto(server.url(`/pairs${n}/pairs${n}.htm?seed=${seed * 7919}`));
        await started(page);
        starts.add(await page.evaluate(() => `${indexL},${indexR},${order.join('')}`));
        // Stepped together, the columns never show every partner beside its item at the start.
        const inStep = await page.evaluate((pairs) => {
            const partner = new Map(pairs);
            const seen = (html) => `${html.replace(/<[^>]*>/g, '')}|`;
            return order.every((l, k) => partner.get(seen(cL[l])) === seen(cR[orderR[k]]));
        }, [...textPairs(n)]);
        assert.equal(inStep, n == 1, `${n} pairs, seed ${seed}: in step`);
        const outcome = await page.evaluate((pairs) => {
            const look = (id) => `${document.getElementById(id).textContent.trim()}|`;
            const partner = new Map(pairs);
            while (order.length > 0) {
                const wanted = partner.get(look('contenL'));
                while (indexR > 0) $('#bUpRCanvas').trigger('click');
                for (let k = 0; k < order.length && look('contenR') !== wanted; k++)
                    $('#bDownRCanvas').trigger('click');
                if (look('contenR') !== wanted) return `not found: ${wanted}`;
                $('#buttonOk').trigger('mousedown');
            }
            return $('#plexonActCanvas').attr('aria-label');
        }, [...textPairs(n)]);
        assert.equal(outcome, 'All found', `${n} pairs, seed ${seed}`);
    }
    return starts;
}
