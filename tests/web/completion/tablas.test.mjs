// The published table played in headless Chromium as a learner would. The pages come from
// tests/activities/completion/tablas/tablas_pages_test.cpp, whose authored cells are the oracle
// here. "play", "noshow" (right cells not settled) and "limit" (one error allowed) hold, column
// by column after the headings row: column 0 a zoomed picture (Media row 0) and two icon sounds
// (rows 1 and 2); column 1 "Ñandú" (also "Rhea", with case), "Emu" (also "Dromaius", case-free)
// and the shown text "x < y & z"; column 2 a check box ticked right, one unticked right and a
// player (row 3); column 3 the list "grey" (also "brown", "grey", "") and a\"b'c\\d<e&f. 10
// points for the table, 3 taken for a wrong check, "Error", "Well done" and "Attempts" as
// messages, two seconds on show. "micro" has dictation with the answers "hello" at column 3,
// row 10 and "World" (case-free) at column 1, row 1.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, insertText, openPage, recordSounds }
    from '../harness.mjs';
import { openGamePage, assertNoPointerMoved, recordMessageDrawing, assertMessageInsideBox }
    from '../common.mjs';
import { installFakeSpeech, removeSpeechApi } from '../speech.mjs';
import { assertEveryOrderCame, ordersOverLoads } from '../random_orders.mjs';

const pages = path.join(webPagesDir, 'tablas');
const server = await serveFolder(pages);

// The game has started (the lists are filled and the canvas sized in the same step); every
// message it shows is recorded in window.messages, every sound paused in window.paused.
const started = async (page) => {
    await page.waitForFunction(() => typeof vCell !== 'undefined' && typeof showMessage === 'function'
        && $('#plexonActCanvas').attr('width') !== '2px');
    await page.evaluate(() => {
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
        window.paused = [];
        const pause = HTMLMediaElement.prototype.pause;
        HTMLMediaElement.prototype.pause = function () { window.paused.push(this.id); return pause.call(this); };
    });
};
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
const state = (page) => page.evaluate(() => ({
    messages: window.messages, successes, successesMax, attempts, score, typeGame,
    okButton: $('#buttonOk').length,
}));
const cellText = (page, id) => page.evaluate((id) => document.getElementById(id).textContent, id);
const settled = (page) => page.evaluate(() => d.map((column) => column.map((x) => x === 0)));
const messageGone = (page) => page.clock.runFor(2100);

// The right answers of "play", "noshow" and "limit".
async function answerAll(page, { typed = {}, ticks = { checkbox21: true, checkbox22: false }, list = 'grey' } = {}) {
    const answers = { input11: 'Ñandú', input12: ' emu ', input32: 'a"b\'c\\d<e&f', ...typed };
    for (const [id, value] of Object.entries(answers)) await page.fill('#' + id, value);
    for (const [id, ticked] of Object.entries(ticks))
        await page.evaluate(([id, ticked]) => { document.getElementById(id).checked = ticked; }, [id, ticked]);
    await page.selectOption('#select31', list);
}

test('all right by a click: Ok, one success, the points, OK gone, the cells show their answers',
     async (t) => {
    const page = await open(t, 'play', { clock: true });
    await answerAll(page, { typed: { input11: 'Rhea' } });
    await page.click('#buttonOk');
    const s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.successesMax, s.score, s.okButton, s.typeGame],
                     [['Ok'], 1, 1, 10, 0, 99]);
    const shown = {};
    for (const id of ['cell11', 'cell21', 'cell31', 'cell12', 'cell22', 'cell32', 'cell13'])
        shown[id] = await cellText(page, id);
    assert.deepEqual(shown, { cell11: 'Ñandú', cell21: '✔', cell31: 'grey', cell12: 'Emu', cell22: '❑',
                              cell32: 'a"b\'c\\d<e&f', cell13: 'x < y & z' });
    assert.equal(await page.locator('#plexonAct td b, #plexonAct td e').count(), 0);
    assertNoPageErrors(page);
});

// The table's box and the width of each of its columns, as a pupil sees them.
const tableSize = (page) => page.evaluate(() => {
    const table = document.querySelector('#plexonAct table');
    const box = table.getBoundingClientRect();
    return { width: Math.round(box.width), height: Math.round(box.height),
             columns: [...table.rows[0].cells].map((c) => Math.round(c.getBoundingClientRect().width)) };
});

test('the table keeps its size as wrong and right answers settle, and every message fits its box',
     async (t) => {
    const page = await open(t, 'play', { clock: true });
    const size = await tableSize(page);
    await recordMessageDrawing(page);
    // Partly right, with a message too long for one line: the right cells settle.
    await page.evaluate(() => { messageError = 'Not yet: the cells that are right now show their answers, the others wait'; });
    await answerAll(page, { typed: { input12: 'Kiwi' } });
    await page.click('#buttonOk');
    await assertMessageInsideBox(page, 'Not yet: the cells that are right now show their answers, the others wait');
    assert.deepEqual(await tableSize(page), size);
    await messageGone(page);
    await page.fill('#input12', 'emu');
    await page.click('#buttonOk');
    await assertMessageInsideBox(page, 'Well done');
    assert.deepEqual(await tableSize(page), size, 'all settled');
    // An activity area narrower than its message makes room for it.
    await page.evaluate(() => { $('#plexonAct').css({ width: '60px', overflow: 'hidden' }); messageOk = 'Correct table'; });
    await page.evaluate(() => showMessage('Ok'));
    await assertMessageInsideBox(page, 'Correct table');
    assertNoPageErrors(page);
});

test('the keyboard alone: Space and Enter tick, modifiers do nothing, Enter on OK checks',
     async (t) => {
    const page = await open(t, 'play', { clock: true, noPointer: true });
    await answerAll(page, { ticks: {} });
    const ticked = (id) => page.evaluate((id) => document.getElementById(id).checked, id);
    await page.focus('#cell21 .divCB');
    await page.keyboard.press('Space');
    assert.equal(await ticked('checkbox21'), true);
    for (const key of ['Shift', 'Control', 'Shift+Tab', 'Control+Enter']) {
        await page.focus('#cell21 .divCB');
        await page.keyboard.press(key);
        assert.equal(await ticked('checkbox21'), true, key);
    }
    await page.focus('#cell22 .divCB');
    await page.keyboard.press('Enter');
    assert.equal(await ticked('checkbox22'), true);
    await page.keyboard.press('Enter');
    assert.equal(await ticked('checkbox22'), false);
    await page.focus('#buttonOk');
    await page.keyboard.press('Shift');
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual((await state(page)).messages, [], 'a modifier checks nothing');
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.deepEqual((await state(page)).messages, ['Ok']);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('partly wrong: Error, an attempt and the points off; right cells settle, wrong ones keep their values',
     async (t) => {
    const page = await open(t, 'play', { clock: true });
    await answerAll(page, { typed: { input12: 'emus', input32: 'ab' }, list: 'brown' });
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.typeGame], [['Error'], 1, -3, 99]);
    await messageGone(page);
    assert.equal(await cellText(page, 'cell11'), 'Ñandú');
    assert.equal(await page.locator('#input11').count(), 0);
    assert.deepEqual([await page.inputValue('#input12'), await page.inputValue('#input32'),
                      await page.inputValue('#select31')], ['emus', 'ab', 'brown']);
    // The settled cells are gone from the check; the others are put right.
    await page.fill('#input12', ' emu ');
    await page.fill('#input32', 'a"b\'c\\d<e&f');
    await page.selectOption('#select31', 'grey');
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Error', 'Ok'], 1, 7]);
    assertNoPageErrors(page);
});

test('without settling, right cells stay editable and are checked again', async (t) => {
    const page = await open(t, 'noshow', { clock: true });
    await answerAll(page, { typed: { input12: 'wrong' } });
    await page.click('#buttonOk');
    await messageGone(page);
    assert.equal(await page.inputValue('#input11'), 'Ñandú');
    await page.fill('#input11', 'ñandú');
    await page.fill('#input12', 'EMU');
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts], [['Error', 'Error'], 2]);
    await messageGone(page);
    await page.fill('#input11', 'Ñandú');
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.score], [['Error', 'Error', 'Ok'], 1, 4]);
    // After the end nothing is taken any more.
    await page.focus('#input12');
    await page.keyboard.type('xyz');
    await page.click('label[for=checkbox21]', { force: true });
    assert.equal(await page.inputValue('#input12'), 'EMU');
    assert.equal(await page.evaluate(() => document.getElementById('checkbox21').checked), true);
    assertNoPageErrors(page);
});

test('text rules: with case exact, case-free trimmed, every alternative right, empty wrong',
     async (t) => {
    // [input11 (with case), input12 (case-free), input32 (special characters)] and which are right.
    const cases = [
        [['Ñandú', 'Emu', 'a"b\'c\\d<e&f'], [true, true, true]],
        [['Rhea', '  eMU  ', 'a"b\'c\\d<e&F'], [true, true, false]],
        [['ñandú', 'dromaius', ''], [false, true, false]],
        [[' Ñandú', 'Em u', 'a"b\'c\\d<e&f'], [false, false, true]],
        [['', '', 'a"b\'c\\d<e&f '], [false, false, false]],
    ];
    // Each case a subtest of its own, so that the next case takes its emptied page.
    for (const [typed, right] of cases) {
        await t.test(JSON.stringify(typed), async (t) => {
            const page = await open(t, 'play');
            await answerAll(page,
                            { typed: { input11: typed[0], input12: typed[1], input32: typed[2] } });
            await page.click('#buttonOk');
            const done = await settled(page);
            assert.deepEqual([done[1][1], done[1][2], done[3][2]], right, JSON.stringify(typed));
            assertNoPageErrors(page);
        });
    }
});

test('over many loads a list offers its options in every order of two, and each of three first',
     async (t) => {
    const page = await open(t, 'play');
    const options = (id) => (p) => p.evaluate((list) => $(list).children('option').map((i, o) => o.value).get(), id);
    assertEveryOrderCame(await ordersOverLoads(page, server.url('/play/play.htm'), started, options('#select31')),
                         ['brown', 'grey'], 'two options');
    assertEveryOrderCame(await ordersOverLoads(page, server.url('/newuser/newuser.htm'), started, options('#select32')),
                         ['mice', 'mouses', 'mices'], 'three options');
    assertNoPageErrors(page);
});

test('lists offer the value once and no empty option; a check box of value 0 is right unticked',
     async (t) => {
    const page = await open(t, 'play');
    const options = await page.evaluate(() => $('#select31 option').map((i, o) => o.value).get());
    assert.deepEqual([...options].sort(), ['brown', 'grey']);
    await answerAll(page, { ticks: {} });
    // A click on a box ticks it.
    await page.click('label[for=checkbox21]');
    await page.click('label[for=checkbox22]');
    await page.click('#buttonOk');
    const done = await settled(page);
    assert.deepEqual([done[2][1], done[2][2]], [true, false]);
    assertNoPageErrors(page);
});

test('media: the picture zooms to its enlarged copy, icon sounds play one at a time', async (t) => {
    const page = await open(t, 'play');
    const picture = page.locator('#cell01 img.ima_but');
    assert.deepEqual([await picture.getAttribute('alt'), await picture.getAttribute('title')],
                     ['Bird picture', 'A bird']);
    await page.waitForFunction(() => document.querySelector('#cell01 img').complete);
    assert.equal(await picture.evaluate((img) => img.naturalWidth), 80);
    await picture.click();
    await page.waitForFunction(() => $('#modalimg').length > 0 && document.getElementById('modalimg').complete);
    assert.match(await page.getAttribute('#modalimg', 'src'), /media\/gr_bird\.png$/);
    assert.equal(await page.evaluate(() => document.getElementById('modalimg').naturalWidth), 400);
    assert.equal(await page.evaluate(() => $('#modal-content').hasClass('active')), true);
    await page.click('#modal-background', { position: { x: 5, y: 5 } });
    assert.equal(await page.evaluate(() => $('#modal-content').hasClass('active')), false);

    await page.click('#playaud_1');
    await page.click('#playaud_2');
    const { played, paused } = await page.evaluate(() => ({ played: window.played, paused: window.paused }));
    assert.deepEqual(played, ['aud_1', 'aud_2']);
    assert.ok(paused.includes('aud_1'), `paused ${paused}`);
    assert.equal(await page.getAttribute('#cell23 audio', 'style'), 'width:120px;');
    assertNoPageErrors(page);
});

test('limit: the first wrong check is an error, the second ends the game', async (t) => {
    const page = await open(t, 'limit', { clock: true });
    await answerAll(page, { typed: { input12: 'no' } });
    await page.click('#buttonOk');
    assert.deepEqual((await state(page)).messages, ['Error']);
    // While the message shows nothing is taken.
    await page.focus('#input12');
    await page.keyboard.type('zz');
    assert.equal(await page.inputValue('#input12'), 'no');
    await messageGone(page);
    await page.click('#buttonOk');
    const s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.typeGame], [['Error', 'Attempts'], 2, 99]);
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.deepEqual((await state(page)).messages, ['Error', 'Attempts']);
    assertNoPageErrors(page);
});

test('dictation: a cell\'s microphone fills its field, which takes no typing', async (t) => {
    const spoken = await openMicro(t, installFakeSpeech);
    assert.equal(await spoken.getAttribute('#input310', 'readonly'), '');
    // Whether the button's background is the page's colour `name` (colorSele, colorBack).
    const background = (name) => spoken.evaluate((name) => {
        const probe = document.createElement('div');
        probe.style.backgroundColor = window[name];
        document.body.appendChild(probe);
        const wanted = getComputedStyle(probe).backgroundColor;
        probe.remove();
        return getComputedStyle(document.getElementById('micro310')).backgroundColor === wanted;
    }, name);
    await spoken.click('#micro310');
    assert.equal(await background('colorSele'), true, 'highlighted while listening');
    await spoken.evaluate(() => window.fakeResult('hello'));
    assert.equal(await spoken.inputValue('#input310'), 'hello');
    assert.equal(await background('colorBack'), true, 'back to normal with the result');
    await spoken.click('#micro11');
    await spoken.evaluate(() => window.fakeResult('world'));
    assert.equal(await spoken.inputValue('#input11'), 'world');
    assert.deepEqual(await spoken.evaluate(() => window.speech.lang), ['gl-ES', 'gl-ES']);
    await spoken.click('#buttonOk');
    assert.deepEqual((await state(spoken)).messages, ['Ok']);
    assertNoPageErrors(spoken);
});

// The dictation page in a browser whose speech recognition `speech(page)` decides.
async function openMicro(t, speech) {
    const page = await openPage(t);
    await recordSounds(page);
    await speech(page);
    await page.goto(server.url('/micro/micro.htm'));
    await started(page);
    return page;
}

test('dictation without speech recognition: no microphones, the fields are typed', async (t) => {
    const page = await openMicro(t, removeSpeechApi);
    assert.equal(await page.locator('#micro310').isVisible(), false);
    await page.click('#input310');
    await insertText(page, 'hello');
    await page.click('#input11');
    await insertText(page, ' WORLD ');
    await page.click('#buttonOk');
    assert.deepEqual((await state(page)).messages, ['Ok']);
    assertNoPageErrors(page);
});
