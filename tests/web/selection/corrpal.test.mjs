// The published correct-the-words activity played in headless Chromium as a learner would. The
// pages come from tests/activities/selection/corrpal/corrpal_pages_test.cpp, whose sentences and
// right forms are the oracle here: the page's own arrays are never read to find an answer. Every
// page: 2 points for the sentence, 1 taken a wrong check, "Try again" as the error, two seconds
// on show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, typeKeys } from '../harness.mjs';
import { openGamePage, assertNoPointerMoved } from '../common.mjs';

const pages = path.join(webPagesDir, 'corrpal');
const server = await serveFolder(pages);

// The page has set its words up; every message it shows is recorded in window.messages.
const started = async (page) => {
    await page.waitForFunction(() => typeof showMessage === 'function'
        && $('.editWord').first().attr('spellcheck') === 'false');
    await page.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
const state = (page) => page.evaluate(() => ({
    score, attempts, successes, messages: window.messages, label: $('#plexonActCanvas').attr('aria-label'),
    okButton: $('#buttonOk').length,
}));
const spans = (page) => page.evaluate(() => $('#plexonAct span').map((i, e) => ({
    id: e.id, text: e.textContent, editable: e.getAttribute('contenteditable'),
    bold: e.classList.contains('resaltWord') })).get());
const layout = (page) => page.evaluate(() => $('#plexonAct').children().map((i, e) =>
    e.tagName == 'BR' ? '<br>' : e.id).get());
// Replaces the text of a word as a learner who selects it and types over it.
async function retype(page, id, text) {
    await page.click(`#${id}`);
    await page.keyboard.press('Control+A');
    await page.keyboard.insertText(text);
}
const check = (page) => page.dispatchEvent('#buttonOk', 'mousedown');
const messageGone = (page) => page.clock.runFor(2500);

test('the sentence right: the success message, the points, no OK button left', async (t) => {
    const page = await open(t, 'words');
    assert.deepEqual(await layout(page), ['w0', 'w1', 'w2', '<br>', 'w3', 'w4', 'w5', 'plexonActCanvas']);
    assert.deepEqual((await spans(page)).map((s) => [s.text, s.editable]),
        [['Teh', 'true'], ['cat', 'true'], ['sat', 'true'], ['on', 'true'], ['teh', 'true'], ['mat.', 'true']]);
    // Without the wrong words marked, an idle word's border is the page's background.
    const [border, background] = await page.evaluate(() =>
        [getComputedStyle(document.getElementById('w1')).borderTopColor,
         getComputedStyle(document.body).backgroundColor]);
    assert.equal(border, background);
    await retype(page, 'w0', 'The');
    await retype(page, 'w4', 'the ');
    await check(page);
    const s = await state(page);
    assert.deepEqual(s.messages, ['Ok']);
    assert.deepEqual([s.score, s.successes, s.okButton, s.label], [2, 1, 0, 'Well done']);
    assertNoPageErrors(page);
});

test('a wrong check costs a point and an attempt; the words stay as typed', async (t) => {
    const page = await open(t, 'words', { clock: true });
    await retype(page, 'w0', 'The');
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.label], [['Error'], 1, -1, 'Try again']);
    // No check while the message shows.
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    await messageGone(page);
    assert.equal((await spans(page))[0].text, 'The');
    await retype(page, 'w4', 'the');
    await check(page);
    s = await state(page);
    assert.deepEqual([s.messages, s.score], [['Error', 'Ok'], 1]);
    assertNoPageErrors(page);
});

test('with the wrong words marked only they are editable, and right words lock at each check',
     async (t) => {
    const page = await open(t, 'marked', { clock: true });
    assert.deepEqual((await spans(page)).map((s) => s.editable),
        ['true', 'false', 'false', 'false', 'true', 'false']);
    assert.deepEqual(await page.evaluate(() => $('.editWord').map((i, e) => e.id).get()), ['w0', 'w4']);
    // Marked words show their border: it is not the page's background.
    const [border, background] = await page.evaluate(() =>
        [getComputedStyle(document.getElementById('w0')).borderTopColor,
         getComputedStyle(document.body).backgroundColor]);
    assert.notEqual(border, background);
    await retype(page, 'w0', 'The');
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error']);
    const after = await spans(page);
    assert.deepEqual(after.map((s) => [s.editable, s.bold]), [['false', true], ['false', false],
        ['false', false], ['false', false], ['true', false], ['false', false]]);
    await messageGone(page);
    await retype(page, 'w4', 'the');
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Error', 'Ok']);
    assertNoPageErrors(page);
});

// Each word typed over one of the right forms "París", "está", "sat,", "Ñandú", "🙂ok"; a word
// the page accepts is locked at the check, one it refuses stays editable.
const comparisons = [
    { page: 'compare', typed: ['PARÍS', 'esta', 'sat', 'ñandú', '🙂OK'], accepted: [true, false, false, true, true] },
    { page: 'compare', typed: ['parís', 'está', 'sat,', 'ÑANDÚ', '🙂ok'], accepted: [true, true, true, true, true] },
    { page: 'exact', typed: ['parís', 'está', 'sat', 'ñandú', '🙂ok'], accepted: [false, true, false, false, true] },
    { page: 'exact', typed: ['París', ' está', 'sat,', 'Ñandú', '🙂OK'], accepted: [true, true, true, true, false] },
];

test('the comparison: letter case only with MayusMin; accents, punctuation and whole emoji count',
     async (t) => {
    // Each case a subtest of its own, so that the next case takes its emptied page.
    for (const { page: name, typed, accepted } of comparisons) {
        await t.test(`${name}: ${typed.join(' ')}`, async (t) => {
            const page = await open(t, name);
            for (let i = 0; i < typed.length; i++) await retype(page, `w${i}`, typed[i]);
            await check(page);
            const locked = (await spans(page)).map((s) => s.editable === 'false');
            assert.deepEqual(locked, accepted, `${name}: ${typed.join(' ')}`);
            const all = accepted.every((a) => a);
            assert.deepEqual((await state(page)).messages, [all ? 'Ok' : 'Error']);
            assertNoPageErrors(page);
        });
    }
});

test('with one attempt, the second wrong check ends the game and nothing answers afterwards',
     async (t) => {
    const page = await open(t, 'limit', { clock: true });
    await check(page);
    await messageGone(page);
    await check(page);
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.label], [['Error', 'Attempts'], 2, 'No attempts left']);
    await messageGone(page);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Space');
    s = await state(page);
    assert.deepEqual([s.messages, s.attempts], [['Error', 'Attempts'], 2]);
    // The words no longer take typing.
    assert.ok((await spans(page)).every((w) => w.editable === 'false'));
    assertNoPageErrors(page);
});

test('at the time-out the solution shows every right form, the right words included', async (t) => {
    const page = await open(t, 'time2', { clock: true });
    await page.clock.runFor(11000);
    assert.deepEqual((await state(page)).messages, ['Time']);
    await messageGone(page);
    assert.deepEqual((await spans(page)).map((s) => s.text), ['The', 'cat', 'sat', 'on', 'the', 'mat.']);
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Time']);
    assertNoPageErrors(page);
});

test('texts with quotes, backslashes and markup show as typed and can be solved', async (t) => {
    const page = await open(t, 'hostile');
    assert.equal(await page.title(), '</title>x');
    assert.deepEqual((await spans(page)).map((s) => s.text), ['a"b', 'c\\d', '<b>', '&amp;']);
    const typed = ['A"B', 'C\\D', '<i>', '&lt;'];
    for (let i = 0; i < typed.length; i++) await retype(page, `w${i}`, typed[i]);
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});

test('a new user\'s 30 words on three lines solved with the keyboard alone', async (t) => {
    const page = await open(t, 'newuser', { noPointer: true });
    assert.equal((await layout(page)).filter((e) => e === '<br>').length, 2);
    const wrong = { 3: 'W3', 5: 'W5', 10: 'W10', 15: 'W15', 20: 'W20', 25: 'W25' };
    for (let k = 1; k <= 30; k++) {
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), `w${k - 1}`);
        if (wrong[k]) {
            await page.keyboard.press('Control+A');
            await typeKeys(page, wrong[k]);
        }
    }
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'buttonOk');
    await page.keyboard.press('Enter');
    assert.deepEqual((await state(page)).messages, ['Ok']);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the longest sentence a page shows: 97 words on four lines, the last one corrected', async (t) => {
    const page = await open(t, 'full');
    const laid = await layout(page);
    assert.equal(laid.filter((e) => e === '<br>').length, 3);
    const words = (await spans(page)).map((s) => s.text);
    assert.equal(words.length, 97);
    assert.deepEqual([words[0], words[25], words[96]], ['w1', 'w26', 'w97']);
    // The last word is on the page, where a pupil can reach it.
    const hit = await page.evaluate(() => {
        const last = document.getElementById('w96');
        last.scrollIntoView({ block: 'center' });
        const box = last.getBoundingClientRect();
        return document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2).id;
    });
    assert.equal(hit, 'w96');
    await retype(page, 'w96', 'W97');
    await check(page);
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});
