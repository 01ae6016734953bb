// The published order-the-words pages played in headless Chromium as a learner would: by
// keyboard alone, by mouse and by touch, the phrases that are easy to get wrong, errors and the
// end by attempts, the picture viewer and the sounds, the next button, the three time-outs on the
// fake clock, and the SCORM and Moodle packages reporting to their platforms. The pages come from
// tests/activities/ordering/ordenar/ordenar_pages_test.cpp, whose phrases are the oracle here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, openScormHost,
         installFakeClock } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, assertMoodleRecords, assertNoPointerMoved,
         scormRun } from '../wordgames/common.mjs';
import { testTimeOuts } from './time_outs.mjs';
import { itemTexts, orderByKeyboard, dragBefore, touchDragBefore, dealtOrders } from '../sortable.mjs';
import { assertPagesVaryTheirOrder } from '../random_orders.mjs';

const pages = path.join(webPagesDir, 'ordenar');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof wordsG !== 'undefined' && (wordsG.length === 0 || $('#sortable li').length > 0));
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

const state = (frame) => frame.evaluate(() => ({
    index: indexG, score, attempts, successes, typeGame, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
    question: $('#plexonQuest p').text(),
    phrase: indexG < wordsG.length ? ordenaWords(wordsG[indexG]) : '',
}));
// The words of the shown phrase as their buttons show them, in the right order.
const solution = (frame) => frame.evaluate(() => phraseWords(ordenaWords(wordsG[indexG]))
    .map((w) => $('<p>').html(w).text()));
const solve = async (frame) => orderByKeyboard(frame, await solution(frame));
const pressOk = (frame) => frame.press('#buttonOk', 'Enter');
const wrongOrder = async (frame) => {
    const words = await solution(frame);
    await orderByKeyboard(frame, [...words.slice(1), words[0]]);
};

test('keyboard only: rows 1 and 3 solved with B and Enter, then the success ends the game',
     async (t) => {
    const page = await open(t, 'keyboard', { clock: true, noPointer: true });
    let s = await state(page);
    assert.deepEqual([s.question, s.phrase], ['First', 'The cat sleeps']);
    assert.equal(await page.evaluate(() => wordsG.length), 2);
    await solve(page);
    assert.deepEqual(await itemTexts(page), ['The', 'cat', 'sleeps']);
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.index, s.question, s.successes, s.score], [1, 'Second', 1, 10]);
    await solve(page);
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.label, s.okButton, s.score, s.successes, s.typeGame],
                     ['Well done', 0, 20, 2, 99]);
    // Keys after the end change nothing.
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).successes, 2);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the words never start in the phrase\'s order', async (t) => {
    const page = await open(t, 'keyboard');
    const seen = await dealtOrders(page, 300);
    assert.equal(seen[(await solution(page)).join('|')], undefined);
    assert.ok(Object.keys(seen).length > 1);
});

test('a wrong order is an error; Enter during the message does nothing; the limit ends the game',
     async (t) => {
    const page = await open(t, 'keyboard', { clock: true });
    await wrongOrder(page);
    await pressOk(page);
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.message], ['Not yet', 1, -1, true]);
    // While the message shows neither OK nor the word keys act.
    const order = await itemTexts(page);
    await page.keyboard.press('Enter');
    await page.focus('#cellG0');
    await page.keyboard.press('b');
    assert.equal((await state(page)).attempts, 1);
    assert.deepEqual(await itemTexts(page), order);
    await page.clock.runFor(3000);
    s = await state(page);
    assert.deepEqual([s.message, s.typeGame], [false, 0]);
    // A modifier key alone, or with a letter, is no choice.
    const still = await itemTexts(page);
    await page.press('#buttonOk', 'Shift');
    await page.press('#cellG0', 'Control+b');
    assert.equal((await state(page)).attempts, 1);
    assert.deepEqual(await itemTexts(page), still);
    // Letter case counts: the author's capital is required.
    await orderByKeyboard(page, await solution(page));
    await page.evaluate(() => { $('#sortable li').first().find('p').text('the'); });
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score], ['No attempts left', 2, -2]);
    await page.clock.runFor(3000);
    // The game is lost for good, whatever comes after.
    await page.evaluate(() => { $('#sortable li').first().find('p').text('The'); });
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.successes, s.attempts, s.typeGame], [0, 2, 99]);
    assertNoPageErrors(page);
});

test('over many loads the phrases come in every order of two, and each of three first', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const phrases = ['red apple', 'blue sky', 'green grass'];
    await assertPagesVaryTheirOrder(page, [2, 3].map((n) => ({
        url: server.url(`/random${n}/random${n}.htm`), items: phrases.slice(0, n),
    })), started, (p) => p.evaluate(() => wordsG.map(ordenaWords)));
    assertNoPageErrors(page);
});

test('the random order plays every phrase once, whatever the seed; a drag and a touch reorder',
     async (t) => {
    const page = await openPage(t, { hasTouch: true });
    await recordSounds(page);
    await installFakeClock(page);
    await page.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    const orders = new Set();
    for (let seed = 1; seed <= 30; seed++) {
        await page.goto(server.url(`/random/random.htm?seed=${seed * 7919}`));
        await started(page);
        const played = await page.evaluate(() => wordsG.map(ordenaWords));
        assert.deepEqual([...played].sort(),
                         ['black night', 'blue sky', 'green grass', 'red apple', 'white snow']);
        orders.add(played.join('|'));
    }
    assert.ok(orders.size > 5, 'the order changes with the seed');

    // A mouse drag of the second word in front of the first.
    let before = await itemTexts(page);
    await dragBefore(page, 1, 0);
    assert.deepEqual(await itemTexts(page), [before[1], before[0]]);
    // And back again by touch.
    before = await itemTexts(page);
    await touchDragBefore(page, 1, 0);
    assert.deepEqual(await itemTexts(page), [before[1], before[0]]);
    assertNoPageErrors(page);
});

test('hard phrases: bold words, a repeated word, double blanks, other scripts and any tag are solvable',
     async (t) => {
    const page = await open(t, 'hard', { clock: true });
    const expected = [['I', 'really', 'like', 'it'], ['the', 'cat', 'and', 'the', 'dog'],
                      ['two', 'blanks', 'here'], ['Ñandú', 'ça', 'va', '😀'],
                      ['Tom', '&', 'Jerry', 'run']];
    for (const [n, words] of expected.entries()) {
        assert.deepEqual(await solution(page), words);
        assert.deepEqual([...(await itemTexts(page))].sort(), [...words].sort(), 'no empty buttons');
        if (n === 0) assert.equal(await page.locator('#sortable li b').count(), 1, 'shown in bold');
        await orderByKeyboard(page, words);
        if (n === 1) {
            // The two equal words swapped: still right.
            const ids = await page.evaluate(() => {
                const the = $('#sortable li').filter(function () { return $(this).text() === 'the'; });
                const first = the[0]; const second = the[1]; const mark = document.createElement('li');
                first.replaceWith(mark); second.replaceWith(first); mark.replaceWith(second);
                return $('#sortable li').map(function () { return this.id; }).get();
            });
            assert.notDeepEqual(ids, [...ids].sort(), 'the two equal words changed places');
        }
        await pressOk(page);
        assert.equal((await state(page)).successes, n + 1);
    }
    assert.equal((await state(page)).label, 'Well done');
    assertNoPageErrors(page);
});

test('picture, viewer and information text, the phrase sound and the next button', async (t) => {
    const page = await open(t, 'media', { clock: true });
    let s = await state(page);
    assert.equal(s.phrase, 'a picture to see');
    assert.equal(await page.getAttribute('#imaIz', 'alt'), 'A blue sky');
    // The play picture plays the sound of the phrase's own grid row (2).
    await page.click('#playSound');
    await page.focus('#playSound');
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => window.played.filter((id) => id.startsWith('audio') && id !== 'audioEnu')),
                     ['audioMg==', 'audioMg==']);
    await page.click('#imaIz');
    assert.equal(await page.isVisible('#modal'), true);
    assert.equal(await page.isVisible('#infoText'), false);
    await page.click('#ifbut');
    assert.equal(await page.isVisible('#modal'), true, 'the button keeps the viewer open');
    assert.equal(await page.innerHTML('#infoText'), 'The sky is <b>blue</b>');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#modal'), false);

    await solve(page);
    await pressOk(page);
    s = await state(page);
    assert.deepEqual([s.index, await page.evaluate(() => waitingNext)], [1, true]);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'plexonActCanvas');
    assert.equal(await page.getAttribute('#plexonActCanvas', 'aria-label'), 'Next phrase');
    await page.keyboard.press('x');
    s = await state(page);
    assert.deepEqual([s.phrase, await page.evaluate(() => waitingNext)], ['then the next', false]);
    assert.equal(await page.locator('#imaIz').count(), 0);
    await page.click('#playSound');
    assert.ok((await page.evaluate(() => window.played)).includes('audioNA=='));
    assertNoPageErrors(page);
});

testTimeOuts({ open, state, pressOk, misorder: wrongOrder, shown: itemTexts, solution });

// The package `name` played in the SCORM host, left as `leave` says.
const scormPlay = (t, name, play, leave = 'navigate') =>
    scormRun(t, server, started, play && ((page, frame) => play(frame)),
             { leave, path: `/${name}/${name}.htm` });

test('SCORM: a win is passed with the score clamped to 100, reported once, also on frame removal',
     async (t) => {
    const win = async (frame) => {
        for (let n = 0; n < 2; n++) {
            await solve(frame);
            await pressOk(frame);
        }
        await frame.waitForFunction(() => isShowMessage && typeGame === 99);
    };
    // Each way of leaving a subtest of its own, so that the second takes the pages the first left.
    for (const leave of ['navigate', 'remove']) {
        await t.test(leave, async (t) => {
            const won = await scormPlay(t, 'scorm', win, leave);
            assert.equal(won.cmi.core.lesson_status, 'passed', leave);
            assert.equal(won.cmi.core.score.raw, '100');
            assert.match(won.cmi.core.lesson_location, /ACERTOS: 2\/2/);
            assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        });
    }
    const early = await scormPlay(t, 'scorm', null);
    assert.equal(early.cmi.core.lesson_status, 'failed');
    assert.equal(early.cmi.core.score.raw, '0');
});

test('SCORM: a return visit to a passed activity with FacerSiFeita shows it done', async (t) => {
    const page = await openPage(t);
    await recordSounds(page);
    const host = await openScormHost(page, server, '/scormdone/scormdone.htm',
                                     { core: { student_name: 'Doe, Jane', lesson_status: 'passed' } });
    await started(host.frame);
    await host.frame.waitForFunction(() => isShowMessage && typeGame === 99);
    assert.equal(await host.frame.locator('#buttonOk').count(), 0);
    assertNoPageErrors(page);
});

test('Moodle: "ini" at the start, then "ok" with the points', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    for (let n = 0; n < 2; n++) {
        await solve(page);
        await pressOk(page);
    }
    await ended;
    const posts = php.records().map((r) => r.post);
    assertMoodleRecords(posts);
    assert.deepEqual(posts.map((p) => [p.state, p.hend === 'xx:xx', p.points]),
                     [['exec', true, '0'], ['ok', false, '20']]);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test("a new user's five phrases, built in the dialog, play to the end by keyboard and by mouse",
     async (t) => {
    const page = await open(t, 'newuser', { clock: true });
    for (let n = 0; n < 5; n++) {
        await solve(page);
        if (n % 2) await pressOk(page);
        else await page.dispatchEvent('#buttonOk', 'mousedown');
        await page.clock.runFor(100);
    }
    const s = await state(page);
    assert.deepEqual([s.successes, s.label, s.okButton], [5, 'Well done', 0]);
    assertNoPageErrors(page);
});
