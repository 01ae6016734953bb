// The published select-words activity played in headless Chromium as a learner would. The pages
// come from tests/activities/selection/selpal/selpal_pages_test.cpp, whose sentences and kinds
// are the oracle here. "kinds": "El gato come pescado." / "El perro come carne.", kind 1
// "Nombres" (gato, pescado, perro, carne) black on #FF8000, kind 2 "Verbos" (come) white on
// #0000FF; 2 points, 1 taken a wrong check, "Try again" as the error, two seconds on show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved } from '../common.mjs';

const pages = path.join(webPagesDir, 'selpal');
const server = await serveFolder(pages);

const NOUNS = { background: 'rgb(255, 128, 0)', text: 'rgb(0, 0, 0)' };
const VERBS = { background: 'rgb(0, 0, 255)', text: 'rgb(255, 255, 255)' };
// The words of "kinds" by span: w0 El, w1 gato, w2 come, w3 pescado., w4 El, w5 perro, w6 come,
// w7 carne.
const KINDS = { nouns: ['w1', 'w3', 'w5', 'w7'], verbs: ['w2', 'w6'] };

const started = async (page) => {
    await page.waitForFunction(() => typeof showMessage === 'function'
        && $('.normalWord').first().attr('tabindex') === '0');
    await page.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
const state = (page) => page.evaluate(() => ({
    score, attempts, messages: window.messages, label: $('#plexonActCanvas').attr('aria-label'),
}));
const look = (page, id) => page.evaluate((i) => {
    const style = getComputedStyle(document.getElementById(i));
    return { background: style.backgroundColor, text: style.color };
}, id);
const pageBackground = (page) => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
const check = (page) => page.dispatchEvent('#buttonOk', 'mousedown');
const messageGone = (page) => page.clock.runFor(2500);
async function mark(page, kind, ids) {
    await page.click(`#c${kind}`);
    for (const id of ids) await page.click(`#${id}`);
}

test('nouns and verbs over two lines marked by click: Ok, in the kinds\' colours', async (t) => {
    const page = await open(t, 'kinds');
    assert.deepEqual(await page.evaluate(() => $('#plexonAct').children().map((i, e) =>
        e.tagName == 'BR' ? '<br>' : e.id || e.tagName).get().slice(0, 9)),
        ['w0', 'w1', 'w2', 'w3', '<br>', 'w4', 'w5', 'w6', 'w7']);
    assert.deepEqual(await page.evaluate(() => $('.buttonType').map((i, e) => [[e.id, e.textContent]]).get()),
        [['c1', 'Nombres'], ['c2', 'Verbos']]);
    // Unmarked words blend into the page.
    assert.equal((await look(page, 'w1')).background, await pageBackground(page));
    await mark(page, 1, KINDS.nouns);
    await mark(page, 2, KINDS.verbs);
    for (const id of KINDS.nouns) assert.deepEqual(await look(page, id), NOUNS, id);
    for (const id of KINDS.verbs) assert.deepEqual(await look(page, id), VERBS, id);
    await check(page);
    const s = await state(page);
    assert.deepEqual([s.messages, s.score, s.label], [['Ok'], 2, 'Well done']);
    assert.equal(await page.locator('#buttonOk').count(), 0);
    assertNoPageErrors(page);
});

test('wrong marks give Error and stay: a verb left out, "El" as a noun, "pescado." as a verb',
     async (t) => {
    const page = await open(t, 'kinds');
    const wrongs = [
        { nouns: KINDS.nouns, verbs: ['w2'] },
        { nouns: [...KINDS.nouns, 'w0'], verbs: KINDS.verbs },
        { nouns: ['w1', 'w5', 'w7'], verbs: [...KINDS.verbs, 'w3'] },
    ];
    let attempts = 0;
    for (const wrong of wrongs) {
        await page.reload();
        await started(page);
        await mark(page, 1, wrong.nouns);
        await mark(page, 2, wrong.verbs);
        await check(page);
        const s = await state(page);
        assert.deepEqual([s.messages, s.attempts, s.score], [['Error'], 1, -1], JSON.stringify(wrong));
        for (const id of wrong.nouns) assert.deepEqual(await look(page, id), NOUNS, id);
        for (const id of wrong.verbs) assert.deepEqual(await look(page, id), VERBS, id);
        attempts++;
    }
    assert.equal(attempts, 3);
    assertNoPageErrors(page);
});

test('a click on a word of another kind unmarks it, a second click marks it anew', async (t) => {
    const page = await open(t, 'kinds');
    await mark(page, 1, ['w2']);
    assert.deepEqual(await look(page, 'w2'), NOUNS);
    await page.click('#c2');
    await page.click('#w2');
    assert.equal((await look(page, 'w2')).background, await pageBackground(page));
    await page.click('#w2');
    assert.deepEqual(await look(page, 'w2'), VERBS);
    assertNoPageErrors(page);
});

// "Voy a casa. ¿Dónde está el gato? Uso c++ hoy.": kind 1 casa, gato, c++; kind 2 Voy, está, Uso.
// Words: w0 Voy, w1 a, w2 casa., w3 ¿Dónde, w4 está, w5 el, w6 gato?, w7 Uso, w8 c++, w9 hoy.
test('words compare whole once their separators and quotes are stripped', async (t) => {
    const cases = [
        { why: 'the solution', nouns: ['w2', 'w6', 'w8'], verbs: ['w0', 'w4', 'w7'], result: 'Ok' },
        { why: '"a" is not "casa"', nouns: ['w1', 'w2', 'w6', 'w8'], verbs: ['w0', 'w4', 'w7'], result: 'Error' },
        { why: '"gato?" is required', nouns: ['w2', 'w8'], verbs: ['w0', 'w4', 'w7'], result: 'Error' },
        { why: '"c++" is required', nouns: ['w2', 'w6'], verbs: ['w0', 'w4', 'w7'], result: 'Error' },
    ];
    const page = await open(t, 'clean');
    for (const c of cases) {
        await page.reload();
        await started(page);
        await mark(page, 1, c.nouns);
        await mark(page, 2, c.verbs);
        await check(page);
        assert.deepEqual((await state(page)).messages, [c.result], c.why);
    }
    assertNoPageErrors(page);
});

test('with one attempt the second wrong check ends the game; no click or key counts afterwards',
     async (t) => {
    const page = await open(t, 'limit', { clock: true });
    await check(page);
    await messageGone(page);
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error', 'Attempts']);
    await messageGone(page);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.dispatchEvent('#w1', 'click');
    assert.equal((await look(page, 'w1')).background, await pageBackground(page));
    assert.deepEqual((await state(page)).messages, ['Error', 'Attempts']);
    assertNoPageErrors(page);
});

test('at the time-out the solution colours every listed word and clears the other marks',
     async (t) => {
    const page = await open(t, 'time2', { clock: true });
    await mark(page, 2, ['w0']);
    await page.clock.runFor(11000);
    assert.deepEqual((await state(page)).messages, ['Time']);
    await messageGone(page);
    const backgrounds = await page.evaluate(() => $('.normalWord').map((i, e) =>
        getComputedStyle(e).backgroundColor).get());
    const back = await pageBackground(page);
    assert.deepEqual(backgrounds, [back, NOUNS.background, VERBS.background, NOUNS.background,
        back, NOUNS.background, VERBS.background, NOUNS.background]);
    assertNoPageErrors(page);
});

test('keyboard alone: Tab to the kinds and words, Enter chooses and marks, arrows move',
     async (t) => {
    const page = await open(t, 'kinds', { noPointer: true });
    const focused = () => page.evaluate(() => document.activeElement.id);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'w0');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'w1');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(), 'w0');
    // The nouns with kind 1, the first kind, chosen at the start.
    for (const id of KINDS.nouns) {
        await page.focus(`#${id}`);
        await page.keyboard.press('Enter');
    }
    await page.focus('#c2');
    await page.keyboard.press('Enter');
    for (const id of KINDS.verbs) {
        await page.focus(`#${id}`);
        await page.keyboard.press('Space');
    }
    for (const id of KINDS.verbs) assert.deepEqual(await look(page, id), VERBS, id);
    // Shift+Tab moves back without marking.
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'w5');
    assert.deepEqual(await look(page, 'w5'), NOUNS);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.deepEqual((await state(page)).messages, ['Ok']);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('a new user\'s 40 words sorted into three kinds, played to the end', async (t) => {
    const page = await open(t, 'newuser');
    const words = await page.evaluate(() => $('.normalWord').map((i, e) => [[e.id, e.textContent]]).get());
    assert.equal(words.length, 40);
    assert.equal(await page.evaluate(() => $('#plexonAct br').length), 4);
    for (const [kind, letter] of [[1, 'n'], [2, 'v'], [3, 'a']]) {
        await page.click(`#c${kind}`);
        for (const [id, text] of words) if (text.startsWith(letter)) await page.click(`#${id}`);
    }
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});
