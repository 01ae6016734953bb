// The published relate activity's random order: every pair can be found whatever the shuffle
// (the pages and helpers: relacionar_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, openScormHost } from '../harness.mjs';
import { isMoodleAnswer, openMoodleGame, assertNoPointerMoved } from '../wordgames/common.mjs';
import { pages, server, started, openRel, item, FOUR, textPairs, shown, state, messageGone,
         stepRightTo, click, key, playToTheEnd } from './relacionar_play.mjs';

test('every pair can be found with one, two and eight pairs, whatever the shuffle', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    await page.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    for (const n of [1, 2, 8]) {
        const starts = new Set();
        for (let seed = 1; seed <= 30; seed++) {
            await page.goto(server.url(`/pairs${n}/pairs${n}.htm?seed=${seed * 7919}`));
            await started(page);
            starts.add(await page.evaluate(() => `${indexL},${indexR},${order.join('')}`));
            // Stepped inside the page by its own arrow and check handlers, for speed.
            const outcome = await page.evaluate((pairs) => {
                const look = (id) => `${document.getElementById(id).textContent.trim()}|`;
                const partner = new Map(pairs);
                while (order.length > 0) {
                    const wanted = partner.get(look('contenL'));
                    while (indexR > 0) $('#bUpRCanvas').trigger('click');
                    for (let k = 0; k < order.length && look('contenR') !== wanted; k++) $('#bDownRCanvas').trigger('click');
                    if (look('contenR') !== wanted) return `not found: ${wanted}`;
                    $('#buttonOk').trigger('mousedown');
                }
                return $('#plexonActCanvas').attr('aria-label');
            }, [...textPairs(n)]);
            assert.equal(outcome, 'All found', `${n} pairs, seed ${seed}`);
        }
        if (n === 8) assert.ok(starts.size > 10, 'the columns start at random places');
    }
    assertNoPageErrors(page);
});
