// The published relate activity played in headless Chromium, as a learner would: each left item
// is matched by stepping the right column to its partner, with the mouse or the keyboard alone;
// wrong couples cost attempts; the arrows do nothing at the ends; each item plays its own sound
// after a deleted row; every pair can be found whatever the shuffle; the time-out solution; and
// the SCORM and Moodle packages report to their platforms. The pages come from
// tests/activities/relating/relacionar/relacionar_pages_test.cpp, whose authored pairs are the
// oracle here: "four" (and "fourkeys") holds the pairs of rows 1, 3, 4 and 5 (row 2 deleted), with
// sounds on the first two; "pairsN" holds "Left k" - "Right k"; "time2" three of them with the
// solution shown at time-out; "scorm" and "moodle" three. One failure is allowed, 10 points a
// pair, 1 taken a failure.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, openScormHost,
         runClockUntil } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, recordPointerMoves, assertNoPointerMoved }
    from '../wordgames/common.mjs';

const pages = path.join(webPagesDir, 'relacionar');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof order !== 'undefined' && $('#contenL').html() !== '');
const openRel = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

// An item as a learner sees it: its text and the file of its picture.
const item = (text, picture = '') => `${text}|${picture}`;
const FOUR = new Map([
    [item('Sun "bright"'), item('Sol ¿sí?')],
    [item('', 'cat.png'), item('Gato')],
    [item('Dog', 'cat.png'), item('', 'dog.png')],
    [item('Water'), item('Auga')],
]);
const textPairs = (n) => new Map(Array.from({ length: n },
    (_, k) => [item(`Left ${k + 1}`), item(`Right ${k + 1}`)]));

const shown = (frame) => frame.evaluate(() => {
    const look = (id) => {
        const box = document.getElementById(id);
        const img = box.querySelector('img');
        return `${box.textContent.trim()}|${img ? img.getAttribute('src').split('/').pop() : ''}`;
    };
    return { left: look('contenL'), right: look('contenR'), remaining: order.length };
});
const state = (frame) => frame.evaluate(() => ({
    successes, attempts, score, typeGame, indexL, indexR, left: order.length,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));
const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);

// Steps the right column with `press` (a click or a key on an arrow) until it shows `wanted`.
async function stepRightTo(frame, wanted, press) {
    for (let k = 0; k < 10 && (await shown(frame)).right !== wanted; k++) {
        if (await frame.evaluate(() => indexR > 0)) await press(frame, '#bUpRCanvas');
        else break;
    }
    for (let k = 0; k < 10 && (await shown(frame)).right !== wanted; k++) {
        await press(frame, '#bDownRCanvas');
    }
    assert.equal((await shown(frame)).right, wanted);
}
const click = (frame, selector) => frame.click(selector);
const key = async (frame, selector) => { await frame.focus(selector); await frame.keyboard.press('Enter'); };

// Finds every pair of `pairs` with `press` and confirms each with `confirm`.
async function playToTheEnd(frame, pairs, press = click, confirm = (f) => f.click('#buttonOk')) {
    for (let n = pairs.size; n > 0; n--) {
        const { left } = await shown(frame);
        assert.ok(pairs.has(left), `an authored left item: ${left}`);
        await stepRightTo(frame, pairs.get(left), press);
        await confirm(frame);
        if (n > 1) await frame.waitForFunction((k) => order.length === k, n - 1);
    }
}

test('four pairs of text, picture and sound are found one by one to the success message',
     async (t) => {
    const page = await openRel(t, 'four');
    // Pictures carry their alternative texts; a picture stands above the text beside it.
    assert.equal(await page.evaluate(() => cL.length), 4);
    const seen = new Set();
    for (let n = 4; n > 0; n--) {
        const { left } = await shown(page);
        assert.ok(FOUR.has(left) && !seen.has(left), left);
        seen.add(left);
        if (left === item('', 'cat.png')) {
            assert.equal(await page.getAttribute('#contenL img', 'alt'), "A red cat's picture");
        }
        if (left === item('Dog', 'cat.png')) {
            assert.equal(await page.evaluate(() => $('#contenL').children().first().find('img').length), 1);
        }
        await stepRightTo(page, FOUR.get(left), click);
        await page.click('#buttonOk');
        if (n > 1) {
            await page.waitForFunction((k) => order.length === k, n - 1);
            const now = await shown(page);
            assert.ok(!seen.has(now.left), 'a found pair leaves both columns');
        }
    }
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.okButton, s.typeGame],
                     ['All found', 4, 40, 0, 99]);
    assertNoPageErrors(page);
});

test('a wrong couple shows the error, then the attempts message; a lost game stays lost',
     async (t) => {
    const page = await openRel(t, 'four', { clock: true });
    const { left } = await shown(page);
    const wrong = [...FOUR.values()].find((right) => right !== FOUR.get(left));
    await stepRightTo(page, wrong, click);
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.left], ['Not a pair', 1, -1, 4]);
    assert.deepEqual(await shown(page), { left, right: wrong, remaining: 4 }, 'the couple stays');
    // While the message shows neither keys nor arrows act.
    const before = await state(page);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.dispatchEvent('#bDownRCanvas', 'click');
    s = await state(page);
    assert.deepEqual([s.attempts, s.indexR], [1, before.indexR]);
    await messageGone(page);
    // A modifier alone on the check button does nothing.
    await page.focus('#buttonOk');
    for (const modifier of ['Shift', 'Control', 'Alt']) await page.keyboard.press(modifier);
    assert.equal((await state(page)).attempts, 1);
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.typeGame], ['No attempts left', 2, 99]);
    // After the end the arrows are idle and even the right couple counts for nothing.
    await page.clock.runFor(2500);
    const index = (await state(page)).indexR;
    await page.dispatchEvent('#bDownRCanvas', 'click');
    await page.dispatchEvent('#bUpRCanvas', 'click');
    assert.equal((await state(page)).indexR, index);
    await page.evaluate(() => {
        const slot = parseInt(relWords(ansRL[parseInt(order[indexL], 10)]), 10);
        indexR = orderR.indexOf(String(slot));
        paintGame();
    });
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.successes, s.attempts, s.left], [0, 2, 4]);
    assertNoPageErrors(page);
});

test('the arrows are blank and idle at the ends of a column', async (t) => {
    const page = await openRel(t, 'pairs8');
    const blank = (id) => page.evaluate((canvasId) => {
        const canvas = document.getElementById(canvasId);
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return data.every((v, i) => i % 4 !== 3 || v === 0);
    }, id);
    for (const [up, down, index] of [['#bUpLCanvas', '#bDownLCanvas', 'indexL'],
                                     ['#bUpRCanvas', '#bDownRCanvas', 'indexR']]) {
        await page.evaluate((name) => { window[name] = 0; paintGame(); }, index);
        assert.equal(await blank(up.slice(1)), true, `${up} blank at the top`);
        assert.equal(await blank(down.slice(1)), false);
        await page.click(up);
        await page.focus(up);
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate((name) => window[name], index), 0);
        await page.evaluate((name) => { window[name] = order.length - 1; paintGame(); }, index);
        assert.equal(await blank(down.slice(1)), true, `${down} blank at the bottom`);
        await page.click(down);
        assert.equal(await page.evaluate((name) => window[name], index), 7);
    }
    assertNoPageErrors(page);
});

test('each item plays its own sound, after a deleted row too', async (t) => {
    const page = await openRel(t, 'four');
    const sources = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('audio')]
        .filter((a) => /^au[ID]\d$/.test(a.id))
        .map((a) => [a.id, [...a.querySelectorAll('source')].map((s) => s.getAttribute('src').split('/').pop())])));
    assert.deepEqual(sources, { auI1: ['l1.mp3'], auD1: ['r1.ogg'], auI2: ['l3.mp3'], auD2: ['r3.mp3'] });
    // Each shown item, clicked, plays the element of its own pair.
    const SOUND = new Map([[item('Sun "bright"'), 'auI1'], [item('Sol ¿sí?'), 'auD1'],
                           [item('', 'cat.png'), 'auI2'], [item('Gato'), 'auD2']]);
    for (let k = 0; k < 4; k++) {
        const { left, right } = await shown(page);
        await page.evaluate(() => { window.played = []; });
        await page.click('#contenL');
        await page.click('#contenR');
        const played = await page.evaluate(() => window.played);
        assert.deepEqual(played, [SOUND.get(left), SOUND.get(right)].filter(Boolean), `${left} ${right}`);
        await page.click(await page.evaluate(() => indexR < order.length - 1) ? '#bDownRCanvas' : '#bUpRCanvas');
    }
    assertNoPageErrors(page);
});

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

test('played with the keyboard alone and no pointer movement', async (t) => {
    const page = await openRel(t, 'fourkeys', { noPointer: true });
    await playToTheEnd(page, FOUR, key, async (f) => { await f.focus('#buttonOk'); await f.keyboard.press('Space'); });
    assert.equal((await state(page)).label, 'All found');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('at time-out the solution shows the partner of the left item', async (t) => {
    const page = await openRel(t, 'time2', { clock: true });
    await page.clock.runFor(11000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(3000);
    const { left, right } = await shown(page);
    assert.equal(textPairs(3).get(left), right);
    assertNoPageErrors(page);
});

// Plays the SCORM package in scorm-again; play(frame) first (none: leave at once).
async function scormPlay(t, play, leave) {
    const page = await openPage(t);
    await recordSounds(page);
    const host = await openScormHost(page, server, '/scorm/scorm.htm',
                                     { core: { student_name: 'Doe, Jane' } });
    await started(host.frame);
    if (play) await play(host.frame);
    if (leave === 'navigate') await host.leave(); else await host.remove();
    await page.waitForFunction(() => window.scormCalls.some((c) => c.fn === 'LMSFinish'));
    const calls = await host.calls();
    assertNoPageErrors(page);
    return { cmi: await host.cmi(), calls };
}

test('SCORM: a win reports passed, leaving early failed, once each way', async (t) => {
    const win = async (frame) => {
        await playToTheEnd(frame, textPairs(3));
        await frame.waitForFunction(() => won && typeGame === 99);
    };
    for (const leave of ['navigate', 'remove']) {
        const won = await scormPlay(t, win, leave);
        assert.equal(won.cmi.core.lesson_status, 'passed', leave);
        assert.equal(won.cmi.core.score.raw, '30');
        assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        const early = await scormPlay(t, null, leave);
        assert.equal(early.cmi.core.lesson_status, 'failed', leave);
        assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
    }
});

test('Moodle: the start, then one report per message', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const { left } = await shown(page);
    const wrong = [...textPairs(3).values()].find((right) => right !== textPairs(3).get(left));
    await stepRightTo(page, wrong, click);
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await page.click('#buttonOk');
    await error;
    await messageGone(page);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await playToTheEnd(page, textPairs(3));
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[0].hend, posts[2].points, posts[2].attemps], ['xx:xx', '29', '1']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
