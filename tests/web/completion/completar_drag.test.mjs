// The published gap text's tiles dragged by mouse and by keyboard, the microphone, and a new
// user's gap text played to its end in every way (the pages and helpers: completar_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, openPage, recordSounds, insertText, freezeClock } from '../harness.mjs';
import { assertNoPointerMoved, scormRun } from '../common.mjs';
import { installFakeSpeech, removeSpeechApi } from '../speech.mjs';
import { pages, server, started, open, state, messageGone, options, choose, bold, sorted }
    from './completar_play.mjs';

test('the tray never holds the answers in the gaps\' order, load after load', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    await page.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    const seen = new Set();
    for (let seed = 1; seed <= 30; seed++) {
        await page.goto(server.url(`/drag/drag.htm?seed=${seed * 7919}`));
        await started(page);
        seen.add(await page.evaluate(() => $('#cellHome .txtCell_txt').map((i, e) => e.textContent).get().join(' ')));
    }
    // "The $cat$ sat on the $mat$ by the $cat$.": two other orders, the gaps' own never.
    assert.deepEqual([...seen].sort(), ['cat cat mat', 'mat cat cat']);
    assertNoPageErrors(page);
});

test('drag by mouse: an occupied target refuses, the tray empties, two gaps of one answer take either tile',
     async (t) => {
    const page = await open(t, 'drag', { clock: true });
    await page.clock.runFor(1200);
    const tileOf = (text) => page.locator('.txtCell_txt', { hasText: new RegExp(`^${text}$`) });
    const drag = async (from, to) => {
        const a = await from.boundingBox(); const b = await page.locator(to).boundingBox();
        await page.mouse.move(a.x + a.width / 2, a.y + a.height / 2);
        await page.mouse.down();
        await page.mouse.move(b.x + b.width / 2, b.y + b.height / 2, { steps: 8 });
        await page.mouse.up();
    };
    const cats = page.locator('.txtCell_txt', { hasText: /^cat$/ });
    assert.equal(await cats.count(), 2);
    await drag(cats.nth(0), '#txt3');
    const first = await cats.nth(0).getAttribute('id');
    assert.equal(await page.inputValue('#item3'), first);
    // The occupied target refuses the mat tile: it goes back and the gap keeps the cat.
    await drag(tileOf('mat'), '#txt3');
    await page.clock.runFor(700);
    assert.equal(await page.inputValue('#item3'), first);
    await drag(tileOf('mat'), '#txt2');
    assert.equal(await page.inputValue('#item2'), await tileOf('mat').getAttribute('id'));
    // Back to the tray empties the gap.
    await drag(tileOf('mat'), '#cellHome');
    assert.equal(await page.inputValue('#item2'), '');
    await drag(tileOf('mat'), '#txt2');
    await drag(cats.nth(1), '#txt1');
    await page.click('#buttonOk');
    const s = await state(page);
    assert.deepEqual([s.text, s.successes, s.messages], [1, 3, []]);
    assertNoPageErrors(page);
});

test('drag by keyboard: a key picks a tile and drops it, Escape empties every gap', async (t) => {
    const page = await open(t, 'drag', { clock: true, noPointer: true });
    await page.clock.runFor(1100);
    let texts = [];
    const readTiles = async () => {
        texts = await page.evaluate(() => $('.txtCell_txt').map((i, e) => e.id + '=' + $(e).text()).get());
    };
    await readTiles();
    const idOf = (text) => texts.find((e) => e.endsWith('=' + text)).split('=')[0];
    // Pick "mat": the focus goes to the first free target, where Enter drops it.
    await page.focus('#' + idOf('mat'));
    await page.keyboard.press('Shift');
    assert.equal(await page.evaluate(() => txtSel), null, 'a modifier alone picks nothing');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'txt1');
    await page.focus('#txt2');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#item2'), idOf('mat'));
    // Escape on a tile empties all gaps.
    await page.focus('#' + idOf('mat'));
    await page.keyboard.press('Escape');
    assert.equal(await page.inputValue('#item2'), '');
    // The text is shown afresh, its tiles perhaps in another order.
    await readTiles();
    for (const [text, target] of [['mat', 'txt2']]) {
        await page.focus('#' + idOf(text));
        await page.keyboard.press('Enter');
        await page.focus('#' + target);
        await page.keyboard.press('Enter');
    }
    const cats = texts.filter((e) => e.endsWith('=cat')).map((e) => e.split('=')[0]);
    for (const [tile, target] of [[cats[0], 'txt3'], [cats[1], 'txt1']]) {
        await page.focus('#' + tile);
        await page.keyboard.press('Enter');
        await page.focus('#' + target);
        await page.keyboard.press('Enter');
    }
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.deepEqual((await state(page)).successes, 3);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('microphone: the recogniser listens in the chosen language and fills the gap clicked last',
     async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    await installFakeSpeech(page);
    await page.goto(server.url('/micro/micro.htm'));
    await started(page);
    assert.equal(await page.getAttribute('#item2', 'readonly'), '');
    await page.click('#micro1');
    await page.click('#micro2');
    const heard = await page.evaluate(() => ({ lang: window.speech.lang, starts: window.speech.starts,
        background: $('#micro2').css('background-color'), select: colorSele }));
    assert.deepEqual(heard.lang, ['gl-ES', 'gl-ES']);
    await page.evaluate(() => window.fakeResult('mat'));
    assert.equal(await page.inputValue('#item2'), 'mat');
    assert.equal(await page.inputValue('#item1'), '');
    assert.equal(await page.evaluate(() => window.speech.stops), 1);
    await page.click('#micro1');
    await page.evaluate(() => window.fakeResult('cat'));
    await page.click('#buttonOk');
    assert.equal((await state(page)).text, 1);
    assertNoPageErrors(page);
});

test('microphone without the speech API: the page loads and the gaps are typed', async (t) => {
    const page = await openPage(t);
    await removeSpeechApi(page);
    await page.goto(server.url('/micro/micro.htm'));
    await started(page);
    assert.equal(await page.isVisible('#micro1'), false);
    await page.click('#item1');
    await insertText(page, 'cat');
    await page.click('#item2');
    await insertText(page, 'mat');
    await page.click('#buttonOk');
    assert.equal((await state(page)).text, 1);
    assertNoPageErrors(page);
});


test('a new user\'s gap text plays to its end as lists, typing with the microphone and dragging',
     async (t) => {
    const answers = Array.from({ length: 12 }, (_, k) => `a${k + 1}`);
    const texts = [[1, 2, 3, 4], [5, 6, 7], [8, 9, 10, 11, 12]];
    let page = await open(t, 'newuser');
    // Help on the first and fourth gap: hovering the first list shows the bubble.
    await page.hover('#item1');
    assert.equal(await page.evaluate(() => $('#plexonHelpCanvas').css('visibility')), 'visible');
    for (const gaps of texts) {
        for (const n of gaps) await choose(page, n, answers[n - 1]);
        await page.click('#buttonOk');
    }
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);

    page = await openPage(t);
    await installFakeSpeech(page);
    await page.goto(server.url('/newusermicro/newusermicro.htm'));
    await started(page);
    for (const gaps of texts) {
        for (const n of gaps) {
            await page.click(`#micro${n}`);
            await page.evaluate((a) => window.fakeResult(a), answers[n - 1]);
        }
        await page.click('#buttonOk');
    }
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);

    page = await open(t, 'newuserdrag', { clock: true });
    for (const gaps of texts) {
        await page.clock.runFor(1100);
        for (const n of gaps) {
            const tile = await page.evaluate((a) => $('.txtCell_txt').filter((i, e) => $(e).text() === a).attr('id'),
                                             answers[n - 1]);
            await page.focus('#' + tile);
            await page.keyboard.press('Enter');
            await page.focus(`#txt${n}`);
            await page.keyboard.press('Enter');
        }
        await page.click('#buttonOk');
    }
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});

// What a pupil sees of each tile on show: its box, the box its word is drawn in, and whether the
// pointer reaches the tile at the middle of each (nothing else lies over it there).
const tileViews = (frame) => frame.evaluate(() => $('.txtCell_txt').get().map((tile) => {
    const box = tile.getBoundingClientRect();
    // The box of the word's glyphs: its text alone, without the boxes of the elements around it.
    const range = document.createRange();
    const text = document.createTreeWalker(tile, NodeFilter.SHOW_TEXT).nextNode();
    range.selectNodeContents(text);
    const word = range.getBoundingClientRect();
    const reaches = (r) => tile.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
    const edges = (r) => [r.left, r.top, r.right, r.bottom].map((v) => Math.round(v * 10) / 10);
    return { id: tile.id, text: tile.textContent, box: edges(box), word: edges(word),
             hit: reaches(box) && reaches(word) };
}));
const assertWordsInTiles = (views, when) => {
    for (const { id, text, box, word, hit } of views) {
        const what = `${when}: tile ${id} "${text}" box ${box} word ${word}`;
        assert.ok(word[2] > word[0], what);
        assert.ok(word[0] >= box[0] && word[1] >= box[1] && word[2] <= box[2] && word[3] <= box[3], what);
        assert.ok(hit, `${what}: something else lies over it`);
    }
};

// Plays the new user's drag page to its end with the mouse, as a pupil would: each tile is taken
// at its middle and dropped on the middle of its gap; every word lies inside its tile before and
// after each drop, and every drop fills its gap while the earlier ones keep theirs.
async function dragToTheEnd(page, frame) {
    const answers = Array.from({ length: 12 }, (_, k) => `a${k + 1}`);
    for (const gaps of [[1, 2, 3, 4], [5, 6, 7], [8, 9, 10, 11, 12]]) {
        // The targets are placed again over their gaps once the text is laid out.
        await page.clock.runFor(1100);
        const filled = {};
        for (const n of gaps) {
            const views = await tileViews(frame);
            assertWordsInTiles(views, `before gap ${n}`);
            const tile = views.find((v) => v.text === answers[n - 1]).id;
            const from = await frame.locator('#' + tile).boundingBox();
            const to = await frame.locator(`#txt${n}`).boundingBox();
            await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
            await page.mouse.down();
            await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 8 });
            await page.mouse.up();
            filled[n] = tile;
            const values = await frame.evaluate((gaps) => Object.fromEntries(
                gaps.map((n) => [n, $('#item' + n).val()]).filter(([, v]) => v !== '')), gaps);
            assert.deepEqual(values, filled, `the drop on gap ${n}`);
            const after = await tileViews(frame);
            assertWordsInTiles(after, `after gap ${n}`);
            const dropped = after.find((v) => v.id === tile).box;
            const target = await frame.locator(`#txt${n}`).boundingBox();
            assert.ok(Math.abs(dropped[0] - target.x) <= 1 && Math.abs(dropped[1] - target.y) <= 1,
                      `tile ${tile} ${dropped} lies on its gap at ${target.x},${target.y}`);
        }
        await frame.click('#buttonOk');
    }
    assert.deepEqual((await state(frame)).messages, ['Ok']);
}

test('a new user\'s drag page is won with the mouse at 1366x768, every word inside its tile, in a '
     + 'folder and in the SCORM host\'s frame', async (t) => {
    const viewport = { width: 1366, height: 768 };
    const page = await open(t, 'newuserdrag', { clock: true, viewport });
    await dragToTheEnd(page, page);
    assertNoPageErrors(page);

    const run = await scormRun(t, server, started, async (page, frame) => {
        await freezeClock(page);
        await dragToTheEnd(page, frame);
    }, { path: '/newuserdragsco/newuserdragsco.htm', clock: true, viewport });
    assert.equal(run.cmi.core.lesson_status, 'passed');
});
