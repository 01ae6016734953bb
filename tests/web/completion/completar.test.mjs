// The published gap text played in headless Chromium as a learner would. The pages come from
// tests/activities/completion/completar/completar_pages_test.cpp, whose authored texts are the
// oracle here: "lists" and the others built from the same two texts hold "The $cat$ sat on the
// $mat$." (cat: dog, cow; mat: hat; help "It purrs" on cat) and "A $bird$ sings." (bird: fish);
// "typing" holds "The $cat$ (kitten) runs to the $Ñandú$; a <b> & \"c\" $a\"b\\c<d&e$.";
// "drag" holds "The $cat$ sat on the $mat$ by the $cat$." and "A $bird$ sings." with a picture
// on the right. Every page: 10 points a gap, 1 taken a wrong one, 7 seconds of bonus, "Error",
// "Well done", "Attempts" and "Time" as messages, two seconds on show.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, openScormHost,
         insertText } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, assertMoodleRecords, assertNoPointerMoved }
    from '../common.mjs';
import { installFakeSpeech, removeSpeechApi } from '../speech.mjs';

const pages = path.join(webPagesDir, 'completar');
const server = await serveFolder(pages);

// The page has shown its first text; every message it shows is recorded in window.messages.
const started = async (frame) => {
    await frame.waitForFunction(() => typeof txtC !== 'undefined' && document.getElementById('item1') != null
        && typeof showMessage === 'function');
    await frame.evaluate(() => {
        if (window.messages) return;
        window.messages = [];
        const shown = window.showMessage;
        window.showMessage = function (kind) { window.messages.push(kind); return shown.apply(this, arguments); };
    });
};
const open = (t, name, options) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);
const state = (page) => page.evaluate(() => ({
    text: indexTXT, score, attempts, successes, successesMax, typeGame, messages: window.messages,
    okButton: $('#buttonOk').length, timeAct,
}));
const messageGone = (page) => page.clock.runFor(2100);
const options = (page, n) => page.evaluate((n) => $('#item' + n + ' option').map((i, o) => o.value).get(), n);
const choose = (page, n, value) => page.selectOption('#item' + n, value);
const bold = (page) => page.evaluate(() => $('#plexonAct b').map((i, b) => b.textContent).get());
const sorted = (list) => [...list].sort();

test('lists: each holds its gap\'s answers; all right moves on, a wrong one gives Error and keeps the choice',
     async (t) => {
    const page = await open(t, 'lists', { clock: true });
    assert.deepEqual(sorted(await options(page, 1)), ['cat', 'cow', 'dog']);
    assert.deepEqual(sorted(await options(page, 2)), ['hat', 'mat']);
    assert.equal(await page.locator('#item3').count(), 0, 'text 2 is not on show');
    await choose(page, 1, 'cat');
    await choose(page, 2, 'mat');
    const before = (await state(page)).timeAct;
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.text, s.successes, s.score, s.messages], [1, 2, 20, []]);
    assert.equal(s.timeAct, before + 7, 'the time bonus');
    assert.deepEqual(sorted(await options(page, 3)), ['bird', 'fish']);
    // A wrong choice: Error; after the message the right gaps are bold and the wrong list keeps
    // its choice (nothing here is right yet, so the list stays).
    await choose(page, 3, 'fish');
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.score, s.typeGame], [['Error'], 1, 19, 99]);
    await messageGone(page);
    assert.equal(await page.inputValue('#item3'), 'fish');
    await choose(page, 3, 'bird');
    await page.click('#buttonOk');
    s = await state(page);
    assert.deepEqual([s.messages, s.successes, s.successesMax, s.score, s.okButton, s.typeGame],
                     [['Error', 'Ok'], 3, 3, 29, 0, 99]);
    assertNoPageErrors(page);
});

test('consolidate: after an error the right gap turns bold and is not counted again', async (t) => {
    const page = await open(t, 'lists', { clock: true });
    await choose(page, 1, 'cat');
    await choose(page, 2, 'hat');
    await page.click('#buttonOk');
    await messageGone(page);
    assert.deepEqual(await bold(page), ['cat']);
    assert.equal(await page.locator('#item1').count(), 0);
    assert.equal(await page.inputValue('#item2'), 'hat', 'the wrong list keeps its choice');
    await choose(page, 2, 'mat');
    await page.click('#buttonOk');
    const s = await state(page);
    assert.deepEqual([s.text, s.successes, s.score], [1, 2, 19]);
    assertNoPageErrors(page);
});

test('typing: a leading blank is wrong, trailing blanks are not; accents and special characters count',
     async (t) => {
    const cases = [
        ['typing', ['  cat', 'Ñandú', 'a"b\\c<d&e'], 2],
        ['typing', ['cat  ', 'Ñandú', 'a"b\\c<d&e'], 3],
        ['typing', ['kitten', 'Ñandú', 'a"b\\c<d&e'], 3],
        ['typing', ['Cat', 'ñandú', 'a"b\\c<d&e'], 1],
        ['typing', ['cat', 'Nandu', 'a"b\\c<d&e'], 2],
        ['typingcase', ['CAT', 'ñANDÚ', 'A"B\\C<D&E'], 3],
        ['typing', ['', 'Ñandú', 'a"b\\c<d&e'], 2],
    ];
    for (const [name, typed, right] of cases) {
        const page = await open(t, name);
        for (const [k, value] of typed.entries()) {
            await page.click(`#item${k + 1}`);
            if (value) await insertText(page, value);
        }
        await page.click('#buttonOk');
        const s = await state(page);
        assert.equal(s.successes, right, `${name} ${JSON.stringify(typed)}`);
        assert.deepEqual(s.messages, [right === 3 ? 'Ok' : 'Error']);
        assertNoPageErrors(page);
        await page.close();
    }
});

test('typing: the text shows "<", "&" and quotes as written', async (t) => {
    const page = await open(t, 'typing');
    const text = await page.evaluate(() => $('#plexonAct p').text());
    assert.match(text, /a <b> & "c"/);
    assert.equal(await page.locator('#plexonAct p b').count(), 0, 'no element from the text');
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

test('attempts limit 1: the second wrong check ends the game and OK stays inert', async (t) => {
    const page = await open(t, 'limit', { clock: true });
    await choose(page, 1, 'dog');
    await page.click('#buttonOk');
    assert.deepEqual((await state(page)).messages, ['Error']);
    // While the message shows, Enter on OK does nothing.
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).attempts, 1);
    await messageGone(page);
    await page.focus('#buttonOk');
    await page.keyboard.press('Shift');
    assert.equal((await state(page)).attempts, 1, 'a modifier alone does not check');
    await page.keyboard.press('Enter');
    let s = await state(page);
    assert.deepEqual([s.messages, s.attempts, s.typeGame], [['Error', 'Attempts'], 2, 99]);
    await messageGone(page);
    await page.evaluate(() => $('#buttonOk').trigger('mousedown'));
    await page.keyboard.press('Enter');
    s = await state(page);
    assert.deepEqual([s.messages, s.attempts], [['Error', 'Attempts'], 2]);
    assert.equal(await page.isDisabled('#item1'), true, 'the game is over');
    assertNoPageErrors(page);
});

test('time-out options: 0 stops, 1 starts the clock again keeping answers, 2 shows every answer',
     async (t) => {
    for (const option of [0, 1, 2]) {
        const page = await open(t, `time${option}`, { clock: true });
        await choose(page, 2, 'hat');
        // The clock flowed while the page loaded, so the time-out is met in steps: from the step
        // that shows it the time left no longer depends on how slowly the page came up.
        let s = await state(page);
        for (let waited = 0; waited < 11000 && s.messages.length === 0; waited += 250) {
            await page.clock.runFor(250);
            s = await state(page);
        }
        assert.deepEqual(s.messages, ['Time'], `option ${option}`);
        await page.clock.runFor(2500);
        s = await state(page);
        if (option === 0) {
            assert.equal(s.typeGame, 99);
            assert.equal(await page.isDisabled('#item2'), true);
        }
        if (option === 1) {
            assert.equal(s.typeGame, 1);
            assert.equal(await page.inputValue('#item2'), 'hat', 'answers kept');
            assert.ok(s.timeAct >= 8, `the clock restarted: ${s.timeAct}`);
        }
        if (option === 2) {
            assert.deepEqual(await bold(page), ['cat', 'mat']);
            await page.evaluate(() => $('#buttonOk').trigger('mousedown'));
            assert.deepEqual((await state(page)).messages, ['Time']);
        }
        assertNoPageErrors(page);
        await page.close();
    }
});

test('a blank first slot: text 2 shows with its own picture size, information and sound', async (t) => {
    const page = await open(t, 'blankslot');
    const picture = await page.evaluate(() => {
        const img = $('#plexonAct img.imaup');
        return { src: img.attr('src'), width: img.css('width'), height: img.css('height') };
    });
    assert.match(picture.src, /c2_two\.png$/);
    assert.deepEqual([picture.width, picture.height], ['90px', '70px']);
    await page.click('#playSound');
    assert.deepEqual(await page.evaluate(() => window.played), ['audioAct0']);
    await page.click('#plexonAct img.imaup');
    await page.click('#ifbut');
    assert.equal(await page.innerText('.infoText'), 'About two');
    assertNoPageErrors(page);
});

test('forty-five gaps: every one is filled, checked and counted', async (t) => {
    const page = await open(t, 'many');
    for (let text = 0; text < 3; text++) {
        for (let k = 1; k <= 15; k++) {
            const n = text * 15 + k;
            await choose(page, n, `a${n}`);
        }
        await page.click('#buttonOk');
    }
    const s = await state(page);
    assert.deepEqual([s.successes, s.successesMax, s.messages], [45, 45, ['Ok']]);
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
