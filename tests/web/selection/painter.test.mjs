// The published interactive picture played in headless Chromium as a learner would: group by
// group in zone order, clicked by mouse, a zone found again, a zone of a later turn, the random
// order, and the page opened as a file. See painter_play.mjs for the pages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serveFolder, assertNoPageErrors } from '../harness.mjs';
import { openGamePage } from '../common.mjs';
import { assertPagesVaryTheirOrder } from '../random_orders.mjs';
import { pages, zones, started, state, clickZone, clickAt, outlined, pixel, messageGone }
    from './painter_play.mjs';

const server = await serveFolder(pages);
const open = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true, ...options });

test('zone order: each group asked with its help and sound, found zones drawn, Ok at the end',
     async (t) => {
    const page = await open(t, 'map');
    let s = await state(page);
    assert.deepEqual(s.game, [0, 2, 4]);
    assert.deepEqual([s.turn, s.help, s.played, s.playButton], [0, 'Find group A', ['audio0'], 1]);
    assert.equal(await outlined(page, zones[0]), false);

    await clickZone(page, 0);
    s = await state(page);
    assert.deepEqual([s.found, s.score, s.successes, s.messages],
                     [['Y', 'N', 'N', 'N', 'N', 'N'], 1, 1, []]);
    assert.equal(await outlined(page, zones[0]), true);
    // The label bubble stands above the word's point in the zone's colour.
    const [x, y] = zones[0].corners[0];
    assert.ok((await pixel(page, x + 2, y - 14)).join() !== '255,255,255');

    // Again: nothing at all.
    await clickZone(page, 0);
    assert.deepEqual(await state(page).then((v) => [v.score, v.attempts, v.messages]), [1, 0, []]);

    // A zone of a later turn is wrong, with the asked group's message.
    await clickZone(page, 2);
    s = await state(page);
    assert.deepEqual([s.messages, s.error, s.label, s.attempts, s.score, s.found[2]],
                     [['Error'], 'Not there', 'Not there', 1, 0, 'N']);
    await messageGone(page);

    // The group lasts until its last zone is found, then the next group is asked.
    await clickZone(page, 1);
    s = await state(page);
    assert.deepEqual([s.turn, s.help, s.played.at(-1)], [2, 'Find <b>B</b> & co', 'audio2']);
    // A miss while group 2 is asked: it has no message, so the general one.
    await clickAt(page, 530, 395);
    assert.deepEqual(await state(page).then((v) => [v.messages.at(-1), v.error]), ['Error', 'Try again']);
    await messageGone(page);
    for (const k of [3, 2]) await clickZone(page, k);
    s = await state(page);
    assert.deepEqual([s.turn, s.help, s.playButton], [4, 'Find group C', 0]);
    await clickZone(page, 4);
    await clickZone(page, 5);
    s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.label, s.successes, s.score], ['Ok', 'Well done', 6, 4]);
    for (const zone of zones) assert.equal(await outlined(page, zone), true, zone.word);

    // After the end nothing is judged any more.
    await messageGone(page);
    await clickAt(page, 530, 395);
    assert.deepEqual(await state(page).then((v) => [v.attempts, v.messages.length]), [1 + 1, 3]);
    assertNoPageErrors(page);
});

test('random order: the turns are the heads in a new order at each load', async (t) => {
    const page = await open(t, 'random', { clock: false });
    // A seeded random source that goes on from load to load, so the orders are the same at
    // every run of the test.
    await page.addInitScript(() => {
        const load = Number(localStorage.getItem('load') || '1');
        localStorage.setItem('load', String(load + 1));
        let seed = load * 7919;
        Math.random = () => { seed = (seed * 16807) % 2147483647; return seed / 2147483647; };
    });
    const orders = new Set();
    for (let load = 0; load < 5; load++) {
        await page.reload();
        await started(page);
        const { game } = await state(page);
        assert.deepEqual([...game].sort(), [0, 2, 4]);
        orders.add(game.join());
    }
    assert.ok(orders.size > 1, [...orders].join(' | '));
    // Whatever the order, the group asked is found by its zones.
    const { game } = await state(page);
    await clickZone(page, game[0]);
    await clickZone(page, game[0] + 1);
    assert.equal((await state(page)).turn, game[1]);
    assertNoPageErrors(page);
});

test('random order: every order of two turns comes about over many loads, and each of three first',
     async (t) => {
    const page = await open(t, 'random2', { clock: false });
    await assertPagesVaryTheirOrder(page, [
        { url: server.url('/random2/random2.htm'), items: [0, 1] },
        { url: server.url('/random/random.htm'), items: [0, 2, 4] },
    ], started, (p) => p.evaluate(() => game));
    assertNoPageErrors(page);
});

test('a zone inside another is found while its own turn is asked', async (t) => {
    const page = await open(t, 'overlap');
    // Zone 0 (100..140) lies inside zone 1 (20..380); both are their own turns.
    await clickAt(page, 120, 120);
    let s = await state(page);
    assert.deepEqual([s.found, s.messages, s.turn], [['Y', 'N'], [], 1]);
    await clickAt(page, 120, 120);
    s = await state(page);
    assert.deepEqual([s.found, s.messages], [['Y', 'Y'], ['Ok']]);
    assertNoPageErrors(page);
});

test('the page opened from its folder as a file plays too', async (t) => {
    // Opened from a folder the canvas cannot be read back: the page never needs to.
    const ready = (page) => page.waitForFunction(() => typeof showMessage === 'function'
        && typeof shapes !== 'undefined' && shapes.length === 6);
    const page = await openGamePage(t, pathToFileURL(path.join(pages, 'map', 'map.htm')).href,
                                    ready, { clock: true });
    await clickZone(page, 0);
    await clickZone(page, 2);
    assert.deepEqual(await page.evaluate(() => [areaSolved.slice(0, 3), isShowMessage, messageError]),
                     [['Y', 'N', 'N'], true, 'Not there']);
    assertNoPageErrors(page);
});
