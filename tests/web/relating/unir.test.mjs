// The published join activity played in headless Chromium, as a learner would: joins are drawn
// by picking items of neighbouring columns with the mouse, the keyboard or a long touch, and
// removed again; the check passes only for exactly the author's joins; the lines are drawn where
// the items are; an empty column, tags, quotes and emoji change nothing; the time-out solution
// draws every join; and the SCORM and Moodle packages report to their platforms. The pages come
// from tests/activities/relating/unir/unir_pages_test.cpp, whose authored joins are the oracle:
// "join", "joinkeys", "inorder", "time2", "scorm" and "moodle" join Cat - Miau (twice), Miau -
// Meow, Dog - Guau and Guau - Woof in columns A, B, C; "hostile" joins H2O - "water "x"", "¿Qué?"
// - "😀 emoji" and "both" - "too", each shown with its tags; "nob" joins "see" - "dee" in
// columns C and D with nothing in B. Two failures are allowed, 10 points the pattern, 1 taken a
// failure, items in 20 px text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, openScormHost,
         runClockUntil } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, recordPointerMoves, assertNoPointerMoved }
    from '../wordgames/common.mjs';

const pages = path.join(webPagesDir, 'unir');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof join1 !== 'undefined' && $('.conten').length > 0
        && $('.conten').toArray().every((e) => e.textContent !== ''));
const openUnir = (t, name, options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

const ANIMALS = [['Cat', 'Miau'], ['Miau', 'Meow'], ['Dog', 'Guau'], ['Guau', 'Woof']];

// The id of the item that shows `text`.
const idOf = (frame, text) => frame.evaluate((wanted) =>
    $('.conten').toArray().find((e) => e.textContent === wanted).id, text);
const state = (frame) => frame.evaluate(() => ({
    successes, attempts, score, typeGame, joins: join1.length, sel1,
    label: $('#plexonActCanvas').attr('aria-label') || '', okButton: $('#buttonOk').length,
}));
const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);

async function clickJoin(frame, first, second) {
    await frame.click(`#${await idOf(frame, first)}`);
    await frame.click(`#${await idOf(frame, second)}`);
}
async function keyJoin(frame, first, second) {
    for (const text of [first, second]) {
        await frame.focus(`#${await idOf(frame, text)}`);
        await frame.keyboard.press('Enter');
    }
}

test('the author joins drawn by clicks in both directions pass; the line ends lie at the items',
     async (t) => {
    const page = await openUnir(t, 'join');
    await clickJoin(page, 'Cat', 'Miau');
    await clickJoin(page, 'Meow', 'Miau');
    await clickJoin(page, 'Guau', 'Dog');
    await clickJoin(page, 'Woof', 'Guau');
    // Both ends of every line in the selection colour, textSize + 5 below the items' tops.
    const ends = await page.evaluate(() => {
        const canvas = document.getElementById('joinCanvasDo');
        const at = canvas.getBoundingClientRect();
        const ctx = canvas.getContext('2d');
        const probe = document.createElement('canvas').getContext('2d');
        probe.fillStyle = colorSele; probe.fillRect(0, 0, 1, 1);
        const sele = Array.from(probe.getImageData(0, 0, 1, 1).data.slice(0, 3));
        const pixel = (x, y) => Array.from(ctx.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3));
        const out = [];
        for (let i = 0; i < join1.length; i++) {
            const a = document.getElementById(join1[i]).getBoundingClientRect();
            const b = document.getElementById(join2[i]).getBoundingClientRect();
            const [l, r] = a.left < b.left ? [a, b] : [b, a];
            out.push([pixel(l.right - at.left + 10, l.top - at.top + 25), pixel(r.left - at.left - 5, r.top - at.top + 25)]);
        }
        return { out, sele };
    });
    for (const [start, end] of ends.out) assert.deepEqual([start, end], [ends.sele, ends.sele]);
    await page.click('#buttonOk');
    const s = await state(page);
    assert.deepEqual([s.label, s.score, s.successes, s.okButton, s.typeGame], ['All joined', 10, 5, 0, 99]);
    // After the end nothing joins any more.
    await page.dispatchEvent(`#${await idOf(page, 'Cat')}`, 'click');
    assert.equal((await state(page)).sel1, '');
    assertNoPageErrors(page);
});

test('an extra join fails without successes; double click, Escape and a long touch remove joins',
     async (t) => {
    const page = await openUnir(t, 'join', { clock: true });
    for (const [a, b] of ANIMALS) await clickJoin(page, a, b);
    await clickJoin(page, 'Dog', 'Miau');
    await page.click('#buttonOk');
    let s = await state(page);
    assert.deepEqual([s.label, s.attempts, s.score, s.successes], ['Not yet', 1, -1, 0]);
    // While the message shows no pick counts.
    await page.dispatchEvent(`#${await idOf(page, 'Cat')}`, 'click');
    assert.equal((await state(page)).sel1, '');
    await messageGone(page);
    // Twice the same join, then a double click on one end removes both copies and its other joins.
    await clickJoin(page, 'Cat', 'Miau');
    assert.equal((await state(page)).joins, 6);
    await page.dblclick(`#${await idOf(page, 'Miau')}`);
    assert.equal((await state(page)).joins, 2, 'Cat - Miau twice and Miau - Meow are gone');
    await page.focus(`#${await idOf(page, 'Dog')}`);
    await page.keyboard.press('Escape');
    assert.equal((await state(page)).joins, 1);
    const woof = await idOf(page, 'Woof');
    await page.dispatchEvent(`#${woof}`, 'touchstart');
    await page.clock.runFor(900);
    assert.equal((await state(page)).joins, 0, 'a long touch removed Guau - Woof');
    // Same column and A to C cancel the pick.
    for (const [a, b] of [['Cat', 'Dog'], ['Cat', 'Meow'], ['Cat', 'Cat']]) {
        await clickJoin(page, a, b);
        s = await state(page);
        assert.deepEqual([s.joins, s.sel1], [0, ''], `${a} then ${b}`);
    }
    assertNoPageErrors(page);
});

test('played with the keyboard alone and no pointer movement', async (t) => {
    const page = await openUnir(t, 'joinkeys', { noPointer: true });
    // A modifier alone picks nothing.
    await page.focus(`#${await idOf(page, 'Cat')}`);
    for (const key of ['Shift', 'Control', 'Alt']) await page.keyboard.press(key);
    assert.equal((await state(page)).sel1, '');
    await keyJoin(page, 'Cat', 'Miau');
    await keyJoin(page, 'Dog', 'Miau');
    await page.focus(`#${await idOf(page, 'Dog')}`);
    await page.keyboard.press('Escape');
    await keyJoin(page, 'Meow', 'Miau');
    await keyJoin(page, 'Dog', 'Guau');
    await keyJoin(page, 'Guau', 'Woof');
    await page.focus('#buttonOk');
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).label, 'All joined');
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('in order the columns keep the editor rows; at random every item shows once in its column',
     async (t) => {
    const columns = (frame) => frame.evaluate(() => [1, 2, 3].map(
        (k) => $(`#table${k} .conten`).map((i, e) => e.textContent).get()));
    const page = await openUnir(t, 'inorder');
    assert.deepEqual(await columns(page), [['Cat', 'Dog'], ['Miau', 'Guau'], ['Meow', 'Woof']]);
    const shuffled = await openPage(t);
    await shuffled.addInitScript(() => {
        let seed = Number(new URLSearchParams(location.search).get('seed') || '1');
        Math.random = () => { seed = (seed * 16807) % 2147483647; return (seed - 1) / 2147483646; };
    });
    for (let seed = 1; seed <= 20; seed++) {
        await shuffled.goto(server.url(`/join/join.htm?seed=${seed * 7919}`));
        await started(shuffled);
        const shown = await columns(shuffled);
        assert.deepEqual(shown.map((c) => [...c].sort()),
                         [['Cat', 'Dog'], ['Guau', 'Miau'], ['Meow', 'Woof']], `seed ${seed}`);
    }
    assertNoPageErrors(page);
    assertNoPageErrors(shuffled);
});

test('texts with tags on both sides, quotes, "¿" and emoji are joined as they are shown',
     async (t) => {
    const page = await openUnir(t, 'hostile');
    assert.equal(await page.evaluate(() => $('.conten sub').length), 2, 'the tags take effect');
    await clickJoin(page, 'H2O', 'water "x"');
    await clickJoin(page, '😀 emoji', '¿Qué?');
    await clickJoin(page, 'both', 'too');
    await page.click('#buttonOk');
    assert.equal((await state(page)).label, 'All joined');
    assertNoPageErrors(page);
});

test('an empty column B leaves no column element and plays without errors', async (t) => {
    const page = await openUnir(t, 'nob');
    assert.equal(await page.locator('#table2').count(), 0);
    assert.deepEqual(await page.evaluate(() => $('[id^=table]').map((i, e) => e.id).get()),
                     ['table1', 'table3', 'table4']);
    await clickJoin(page, 'alone', 'see');
    assert.equal((await state(page)).joins, 0, 'A to C is no join');
    await clickJoin(page, 'dee', 'see');
    await page.click('#buttonOk');
    assert.equal((await state(page)).label, 'All joined');
    assertNoPageErrors(page);
});

test('the picture opens enlarged with its information text; time-out draws every join',
     async (t) => {
    const page = await openUnir(t, 'time2', { clock: true });
    assert.equal(await page.getAttribute('#imaIz', 'alt'), 'A zoo');
    await page.click('#imaIz');
    assert.equal(await page.isVisible('#modal'), true);
    assert.equal(await page.isVisible('#infoText'), false);
    await page.click('#ifbut');
    assert.equal(await page.isVisible('#infoText'), true);
    assert.equal(await page.innerHTML('#infoText'), 'Animals <b>speak</b>');
    assert.equal(await page.isVisible('#modal'), true, 'the button keeps the picture open');
    await page.focus('#modal');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#modal'), false);

    await page.clock.runFor(11000);
    assert.equal((await state(page)).label, 'Out of time');
    await page.clock.runFor(3000);
    const joins = await page.evaluate(() => join1.map((id, i) => [
        document.getElementById(id).textContent, document.getElementById(join2[i]).textContent]));
    const key = ([a, b]) => [a, b].sort().join('-');
    assert.deepEqual([...new Set(joins.map(key))].sort(), ANIMALS.map(key).sort());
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

test('SCORM: a win reports passed; an extra join or leaving early failed; once each way',
     async (t) => {
    const win = async (frame) => {
        for (const [a, b] of ANIMALS) await clickJoin(frame, a, b);
        await frame.click('#buttonOk');
        await frame.waitForFunction(() => won && typeGame === 99);
    };
    const extra = async (frame) => {
        for (const [a, b] of ANIMALS) await clickJoin(frame, a, b);
        await clickJoin(frame, 'Cat', 'Guau');
        await frame.click('#buttonOk');
        await frame.waitForFunction(() => attempts === 1);
    };
    for (const leave of ['navigate', 'remove']) {
        const won = await scormPlay(t, win, leave);
        assert.equal(won.cmi.core.lesson_status, 'passed', leave);
        assert.equal(won.cmi.core.score.raw, '10');
        assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        for (const play of [extra, null]) {
            const lost = await scormPlay(t, play, leave);
            assert.equal(lost.cmi.core.lesson_status, 'failed', leave);
            assert.equal(lost.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        }
    }
});

test('Moodle: the start, then one report per message', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await page.click('#buttonOk');
    await error;
    await messageGone(page);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    for (const [a, b] of ANIMALS) await clickJoin(page, a, b);
    await page.click('#buttonOk');
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[0].hend, posts[2].points, posts[2].attemps], ['xx:xx', '9', '1']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});
