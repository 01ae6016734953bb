// The published syllable activity played in headless Chromium as a learner would. The pages come
// from tests/activities/completion/pconsil/pconsil_pages_test.cpp, whose authored words are the
// oracle here (WORDS): the page's own arrays are never read to find an answer. Every page: 2
// points a word, 1 taken a wrong answer, 5 seconds of bonus, "Try again" as the general error,
// two seconds on show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved } from '../common.mjs';
import { assertEveryOrderCame, ordersOverLoads } from '../random_orders.mjs';

const pages = path.join(webPagesDir, 'pconsil');
const server = await serveFolder(pages);

// Each word as the page shows it, its right syllable and the buttons it gets.
const WORDS = {
    'ca-': { right: 'sa', buttons: ['sa', 'so', ' su '], message: 'Look at the picture' },
    'mu-ca': { right: 'ñe', buttons: ['ñe', 'ne'] },
    'li-': { right: 'ção', buttons: ['ção', 'cão', 'sao'] },
    'ру-': { right: 'ка', buttons: ['ка', 'ко'] },
    '-la-': { right: 'ma', buttons: ['ma', 'mo', 'ma'] },
};
const sorted = (list) => [...list].sort();

// The page has painted its first word; every message it shows is recorded in window.messages.
const started = async (page) => {
    await page.waitForFunction(() => typeof ram_G !== 'undefined' && typeof showMessage === 'function'
        && document.getElementById('cellG0') != null);
    await page.evaluate(() => {
        if (window.messages) return;
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
const state = (page) => page.evaluate(() => ({
    score, scoreMax, attempts, successes, successesMax, typeGame, timeAct, messages: window.messages,
    error: messageError,
}));
const shownWord = (page) => page.evaluate(() => $('#silWord').text());
const buttons = (page) => page.evaluate(() => $('.bGame').map((i, e) => $(e).data('syllable')).get());
const buttonTexts = (page) => page.evaluate(() => $('.bGame p').map((i, e) => e.textContent).get());
const messageGone = (page) => page.clock.runFor(2100);
// Chooses a syllable of the word on show by a click on its button (the first that holds it).
async function choose(page, syllable) {
    const index = (await buttons(page)).indexOf(syllable);
    assert.ok(index >= 0, `no button "${syllable}" among ${JSON.stringify(await buttons(page))}`);
    await page.click(`#cellG${index}`);
    // The pointer leaves the buttons: the one it rests on would show its syllable in the word.
    await page.mouse.move(0, 0);
}
// The word on show, from its text: the authored word it is.
async function current(page) {
    const word = await shownWord(page);
    assert.ok(word in WORDS, `"${word}" is no authored word`);
    return word;
}
async function playRight(page) {
    const order = [];
    for (let k = 0; k < Object.keys(WORDS).length; k++) {
        const word = await current(page);
        order.push(word);
        assert.deepEqual(sorted(await buttons(page)), sorted(WORDS[word].buttons), word);
        await choose(page, WORDS[word].right);
    }
    return order;
}

test('every word is played once, in an order and with buttons that change with the seed',
     async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    await page.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    const orders = new Set();
    const rightPlaces = new Set();
    for (let seed = 1; seed <= 12; seed++) {
        await page.goto(server.url(`/syllables/syllables.htm?seed=${seed * 7919}`));
        await started(page);
        if (await shownWord(page) === 'ca-')
            rightPlaces.add((await buttons(page)).indexOf('sa'));
        const order = await playRight(page);
        assert.deepEqual(sorted(order), sorted(Object.keys(WORDS)), `seed ${seed}`);
        orders.add(order.join('|'));
        const s = await state(page);
        assert.deepEqual([s.successes, s.successesMax, s.score, s.scoreMax, s.messages],
                         [5, 5, 10, 10, ['Ok']]);
        assert.equal(await page.evaluate(() => $('#plexonActCanvas').attr('aria-label')), 'Well done');
    }
    assert.ok(orders.size > 3, 'the order changes with the seed');
    assert.ok(rightPlaces.size > 1, 'the right syllable is not always in one place');
    assertNoPageErrors(page);
});

test('over many loads the words come in every order of two and each of three first; so do the buttons',
     async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const read = (p) => p.evaluate(() => ({
        words: ram_G.map((k) => wGame[k]),
        buttons: $('.bGame').map((i, e) => $(e).data('syllable')).get(),
    }));
    const two = await ordersOverLoads(page, server.url('/two/two.htm'), started, read);
    const three = await ordersOverLoads(page, server.url('/three/three.htm'), started, read);
    assertEveryOrderCame(two.map((l) => l.words), ['ca-', '-to'], 'two words');
    assertEveryOrderCame(three.map((l) => l.words), ['ca-', '-to', 'lu-'], 'three words');
    // The buttons by their place among the word's syllables as authored, the right one first.
    const authored = { 'ca-': ['sa', 'so', 'su'], '-to': ['ga', 'go', 'gu'], 'lu-': ['na', 'ne'] };
    const places = (loads) => loads.map((l) => l.buttons.map((b) => authored[l.words[0]].indexOf(b)));
    assertEveryOrderCame(places(three), [0, 1], 'two buttons');
    assertEveryOrderCame(places(two), [0, 1, 2], 'three buttons');
    assertNoPageErrors(page);
});

test('a button previews the word with its first gap filled; a wrong syllable keeps its blanks',
     async (t) => {
    const page = await open(t, 'syllables', { clock: true });
    const seen = new Set();
    while (seen.size < Object.keys(WORDS).length) {
        const word = await current(page);
        seen.add(word);
        const texts = await buttonTexts(page);
        for (const [i, syllable] of (await buttons(page)).entries()) {
            assert.equal(texts[i], syllable, 'shown as written');
            await page.hover(`#cellG${i}`);
            assert.equal(await shownWord(page), word.replace('-', syllable));
        }
        await page.mouse.move(0, 0);
        assert.equal(await shownWord(page), word, 'leaving shows the gap again');
        await choose(page, WORDS[word].right);
    }
    assertNoPageErrors(page);
});

test('a word of two gaps previews only the first; a word\'s picture carries its description',
     async (t) => {
    const page = await open(t, 'syllables', { clock: true });
    for (let k = 0; k < 5; k++) {
        const word = await current(page);
        if (word === '-la-') {
            await page.hover(`#cellG${(await buttons(page)).indexOf('mo')}`);
            assert.equal(await shownWord(page), 'mola-');
        } else if (word === 'ca-') {
            assert.equal(await page.getAttribute('#areaG img', 'alt'), 'A house');
            assert.match(await page.getAttribute('#areaG img', 'src'),
                         /^syllables_resources\/media\/house.*\.png$/);
        } else {
            assert.equal(await page.locator('#areaG img').count(), 0, 'no picture');
        }
        await choose(page, WORDS[word].right);
    }
    assertNoPageErrors(page);
});

test('scoring: points and time bonus for right answers, a wrong one costs a point and shows the word\'s own message',
     async (t) => {
    const page = await open(t, 'syllables', { clock: true });
    let wrongs = 0;
    for (let k = 0; k < 5; k++) {
        const word = await current(page);
        const wrong = WORDS[word].buttons.find((b) => b !== WORDS[word].right);
        const before = await state(page);
        await choose(page, wrong);
        await page.mouse.move(0, 0);
        wrongs++;
        let s = await state(page);
        assert.deepEqual([s.attempts, s.score, s.typeGame, s.messages.at(-1)],
                         [wrongs, before.score - 1, 99, 'Error'], word);
        assert.equal(s.error, WORDS[word].message ?? 'Try again', word);
        // While the message shows nothing is answered, not even with a key.
        await page.focus('#cellG0');
        await page.keyboard.press('Enter');
        await page.evaluate(() => isCorrect($('#cellG0').data('syllable')));
        assert.equal((await state(page)).successes, before.successes);
        await page.evaluate(() => document.activeElement.blur());
        await messageGone(page);
        assert.equal(await current(page), word, 'the same word again');
        const time = (await state(page)).timeAct;
        await choose(page, WORDS[word].right);
        s = await state(page);
        assert.deepEqual([s.successes, s.score], [before.successes + 1, before.score + 1]);
        assert.equal(s.timeAct, time + 5);
    }
    const s = await state(page);
    assert.deepEqual([s.messages.at(-1), s.successes, s.attempts, s.score], ['Ok', 5, 5, 5]);
    // After the end nothing answers.
    await page.evaluate(() => isCorrect('sa'));
    assert.deepEqual(await state(page), s);
    assertNoPageErrors(page);
});

test('the Part\'s example: three words, two wrong answers and three right ones give 4 of 6',
     async (t) => {
    const right = { 'ca-': 'sa', '-to': 'ga', 'lu-': 'na' };
    const wrong = { 'ca-': 'so', '-to': 'go', 'lu-': 'ne' };
    const page = await openGamePage(t, server.url('/three/three.htm'), started, { clock: true });
    for (let k = 0; k < 3; k++) {
        const word = await shownWord(page);
        if (k < 2) {
            await choose(page, wrong[word]);
            await messageGone(page);
        }
        await choose(page, right[word]);
    }
    const s = await state(page);
    assert.deepEqual([s.score, s.scoreMax, s.successes, s.successesMax, s.attempts, s.messages],
                     [4, 6, 3, 3, 2, ['Error', 'Error', 'Ok']]);
    assertNoPageErrors(page);
});

test('with one attempt and the limit the first wrong answer gives Error, the second Attempts',
     async (t) => {
    const page = await open(t, 'limit', { clock: true });
    for (const expected of ['Error', 'Attempts']) {
        const word = await current(page);
        await choose(page, WORDS[word].buttons.find((b) => b !== WORDS[word].right));
        await page.mouse.move(0, 0);
        assert.equal((await state(page)).messages.at(-1), expected);
        await messageGone(page);
    }
    const s = await state(page);
    assert.deepEqual([s.typeGame, s.attempts], [99, 2]);
    await page.evaluate((right) => isCorrect(right), WORDS[await current(page)].right);
    assert.equal((await state(page)).successes, 0, 'a lost game stays lost');
    assertNoPageErrors(page);
});

test('keyboard alone: Tab moves and previews, Enter answers, a modifier or Shift+Tab does not',
     async (t) => {
    const page = await open(t, 'syllables', { clock: true, noPointer: true });
    for (let k = 0; k < 5; k++) {
        const word = await current(page);
        await page.evaluate(() => document.activeElement && document.activeElement.blur());
        let focused = '';
        // Tab to the right syllable's button.
        for (let n = 0; n < 8; n++) {
            await page.keyboard.press('Tab');
            focused = await page.evaluate(() => $(document.activeElement).data('syllable'));
            if (focused === WORDS[word].right) break;
        }
        assert.equal(focused, WORDS[word].right, word);
        assert.equal(await shownWord(page), word.replace('-', focused), 'focus previews');
        for (const key of ['Shift', 'Control', 'Shift+Tab', 'Control+Enter']) {
            await page.keyboard.press(key);
            assert.equal((await state(page)).successes, k, `${key} answers nothing`);
            await page.focus(`#cellG${(await buttons(page)).indexOf(WORDS[word].right)}`);
        }
        await page.keyboard.press('Enter');
        assert.equal((await state(page)).successes, k + 1);
    }
    assert.deepEqual((await state(page)).messages, ['Ok']);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the word\'s sound plays when it is painted and again on a click or key on the word',
     async (t) => {
    const page = await open(t, 'syllables', { clock: true });
    while (await current(page) !== 'ca-') await choose(page, WORDS[await current(page)].right);
    const played = () => page.evaluate(() => window.played.filter((id) => id.startsWith('audio')));
    assert.deepEqual(await played(), ['audio0']);
    assert.equal(await page.evaluate(() => $('#areaG').css('cursor')), 'pointer');
    await page.click('#areaG');
    await page.focus('#areaG');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Shift');
    assert.deepEqual(await played(), ['audio0', 'audio0', 'audio0']);
    await choose(page, 'sa');
    if ((await state(page)).successes < 5) {
        assert.equal(await page.evaluate(() => $('#areaG').css('cursor')), 'default');
        assert.equal(await page.evaluate(() => $('#areaG').attr('tabindex')), undefined);
        await page.evaluate(() => $('#areaG').trigger('click'));
        assert.deepEqual(await played(), ['audio0', 'audio0', 'audio0'], 'a word without a sound');
    }
    assertNoPageErrors(page);
});

test('time-out: option 1 starts the clock again on the same word, option 2 shows it completed',
     async (t) => {
    const one = await open(t, 'time1', { clock: true });
    const word = await current(one);
    await one.clock.runFor(10500);
    assert.deepEqual((await state(one)).messages, ['Time']);
    await messageGone(one);
    let s = await state(one);
    assert.equal(await current(one), word);
    assert.ok(s.timeAct >= 8 && s.typeGame === 0, JSON.stringify(s));
    await choose(one, WORDS[word].right);
    assert.equal((await state(one)).successes, 1);

    const two = await open(t, 'time2', { clock: true });
    const shown = await current(two);
    await two.clock.runFor(10500);
    await messageGone(two);
    assert.equal(await shownWord(two), shown.replace('-', WORDS[shown].right));
    s = await state(two);
    assert.deepEqual([s.messages, s.typeGame], [['Time'], 99]);
    await two.evaluate((right) => isCorrect(right), WORDS[shown].right);
    assert.equal((await state(two)).successes, 0, 'the time is over');
    assertNoPageErrors(one);
    assertNoPageErrors(two);
});

test('a new user\'s ten words with pictures and sounds play to the end', async (t) => {
    const page = await openGamePage(t, server.url('/newuser/newuser.htm'), started, { clock: true });
    const seen = new Set();
    for (let k = 0; k < 10; k++) {
        const word = await shownWord(page);
        const n = word.match(/^w(\d+)-$/)[1];
        seen.add(n);
        assert.deepEqual(sorted(await buttons(page)), sorted([`s${n}`, `x${n}`]));
        assert.equal(await page.getAttribute('#areaG img', 'alt'), `Picture ${n}`);
        const size = await page.evaluate(() => {
            const img = document.querySelector('#areaG img');
            return img.complete ? [img.naturalWidth, img.naturalHeight] : null;
        });
        if (size) assert.deepEqual(size, [150, 100], 'shrunk into the picture box');
        await choose(page, `s${n}`);
    }
    assert.equal(seen.size, 10);
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Ok'], 10, 20]);
    const played = await page.evaluate(() => window.played.filter((id) => id.startsWith('audio')));
    assert.equal(new Set(played).size, 10, 'each word sounds');
    assertNoPageErrors(page);
});
