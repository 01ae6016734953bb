// The published classification played in headless Chromium, as a learner would: every item put
// in its group by clicks and by the keyboard alone, wrong cells with the item's own error or the
// general one, sounds of items and groups, the enlarged picture, a lost game that stays lost, the
// two time-out options, and the SCORM and Moodle packages reporting to their platforms. The pages
// come from tests/activities/tests/clasifi/clasifi_pages_test.cpp, whose authored rows are the
// oracle here: "sort" has the groups Animals (grid row 1, a picture and an MP3 sound), Plants
// 'green' "leaves" (row 3; row 2 is empty) and Stones (row 4, an Ogg sound), and six items: the
// text Dog (Animals), a tree's picture 300 x 300 with an information text (Plants), the sound
// rock.mp3 alone (Stones), Cat with a picture 80 x 40 and a video (Animals), Rose with its own
// error "A rose is a plant!" (Plants) and Granite with an Ogg sound (Stones). Two failures are
// allowed, 10 points an item, 1 taken a failure. "newuser" holds "Thing 1" to "Thing 10" in
// Red, Green, Blue, Yellow, Red, ... built through the dialogs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, openScormHost,
         runClockUntil } from '../harness.mjs';
import { openGamePage, isMoodleAnswer, openMoodleGame, assertNoPointerMoved }
    from '../wordgames/common.mjs';

const pages = path.join(webPagesDir, 'clasifi');
const server = await serveFolder(pages);

const started = (frame) => frame.waitForFunction(
    () => typeof txt_G !== 'undefined' && $('#plexonBoard li.bGame').length > 0
        && $('#plexonQuest').children().length > 0);
const openSort = (t, name = 'sort', options) =>
    openGamePage(t, server.url(`/${name}/${name}.htm`), started, options);

const ANIMALS = 'Animals';
const PLANTS = 'Plants \'green\' "leaves"';
const STONES = 'Stones';
// What the learner is shown, and the group it belongs to.
const SORT = {
    'Dog': ANIMALS, "picture:A tree's picture": PLANTS, 'sound:rock': STONES,
    'Cat': ANIMALS, 'Rose': PLANTS, 'Granite': STONES,
};

// The item on show: its text, else its picture's description, else the sound it played.
const shown = (frame) => frame.evaluate(() => {
    const text = $('#plexonQuest p').text();
    if (text !== '') return text;
    const alt = $('#plexonQuest img').attr('alt');
    if (alt) return `picture:${alt}`;
    const quest = window.played.filter((id) => id.startsWith('audioQuest')).pop();
    return quest ? `sound:${document.getElementById(quest).querySelector('source').src.match(/(\w+)\.\w+$/)[1]}` : '';
});
const state = (frame) => frame.evaluate(() => ({
    score, attempts, successes, typeGame, message: isShowMessage,
    label: $('#plexonActCanvas').attr('aria-label') || '',
}));
const exactly = (text) => new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`);
const cellOf = (frame, group) => frame.locator('#plexonBoard li.bGame').filter(
    { has: frame.locator('p', { hasText: exactly(group) }) });
const messageGone = (frame) => runClockUntil(frame, () => !isShowMessage);
const nextShown = (frame, before) => frame.waitForFunction((b) => {
    const text = $('#plexonQuest p').text(); const alt = $('#plexonQuest img').attr('alt') || '';
    return text + '|' + alt + '|' + window.played.length !== b;
}, before);
const fingerprint = (frame) => frame.evaluate(
    () => $('#plexonQuest p').text() + '|' + ($('#plexonQuest img').attr('alt') || '') + '|' + window.played.length);

// Puts every item in its group by clicks; returns the items in the order shown.
async function sortAll(frame, oracle = SORT) {
    const seen = [];
    for (let n = 0; n < Object.keys(oracle).length; n++) {
        const item = await shown(frame);
        assert.ok(item in oracle, `an authored item: ${item}`);
        seen.push(item);
        const before = await fingerprint(frame);
        await cellOf(frame, oracle[item]).click();
        if (n < Object.keys(oracle).length - 1) await nextShown(frame, before);
    }
    return seen;
}

test('every item is shown once and goes in its group; the last shows the success', async (t) => {
    const page = await openSort(t);
    // Groups of rows 1, 3 and 4: the empty row 2 leaves no cell and costs no item.
    assert.deepEqual(await page.locator('#plexonBoard li.bGame p').allTextContents(),
                     [ANIMALS, PLANTS, STONES]);
    assert.equal(await page.getAttribute('#cellG0 span', 'aria-label'), "A zoo's gate");
    const seen = await sortAll(page);
    assert.deepEqual([...seen].sort(), Object.keys(SORT).sort());
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score, s.attempts, s.typeGame],
                     ['Well done', 6, 60, 0, 99]);
    assert.equal(await page.evaluate(() => won), true);
    assertNoPageErrors(page);
});

test('sounds: an item plays on show and on a click, a group on hover; pictures at the box size',
     async (t) => {
    const page = await openSort(t);
    const sizes = {};
    for (let n = 0; n < 6; n++) {
        const item = await shown(page);
        const k = await page.evaluate(() => ram_G[indexGame]);
        const own = await page.evaluate((k) => mp3_G[k] !== '' || ogg_G[k] !== '', k);
        if (own) {
            // (a group under the pointer may play its own sound after it)
            assert.ok((await page.evaluate(() => window.played)).includes(`audioQuest${k}`), item);
            await page.evaluate(() => { window.played = []; });
            await page.locator('#plexonQuest').click({ position: { x: 2, y: 2 } });
            assert.deepEqual(await page.evaluate(() => window.played), [`audioQuest${k}`], item);
        }
        if (await page.locator('#plexonQuest img').count()) {
            sizes[item] = await page.evaluate(() => [$('#imaForTag').width(), $('#imaForTag').height()]);
        }
        if (item === 'Cat') {
            assert.deepEqual(await page.locator('#plexonQuest video source').evaluateAll(
                (list) => list.map((s) => s.type)), ['video/mp4', 'video/ogg']);
        }
        const before = await fingerprint(page);
        await page.evaluate(() => { window.played = []; });
        await cellOf(page, SORT[item]).click();
        if (n < 5) await nextShown(page, before);
    }
    assert.deepEqual(sizes, { "picture:A tree's picture": [100, 100], Cat: [80, 40] });
    // The message covers the cells now: hover them from a fresh page.
    const fresh = await openSort(t);
    await fresh.evaluate(() => { window.played = []; });
    await cellOf(fresh, STONES).hover();
    assert.deepEqual(await fresh.evaluate(() => window.played), ['audio2']);
    await fresh.evaluate(() => { window.played = []; });
    await cellOf(fresh, ANIMALS).hover();
    assert.deepEqual(await fresh.evaluate(() => window.played), ['audio0']);
    await fresh.evaluate(() => { window.played = []; });
    await cellOf(fresh, PLANTS).hover();
    assert.deepEqual(await fresh.evaluate(() => window.played), [], 'no sound of its own');
    assertNoPageErrors(page);
    assertNoPageErrors(fresh);
});

test("a wrong cell shows the item's own error, else the general one", async (t) => {
    const page = await openSort(t, 'sort', { clock: true });
    let ownSeen = false; let generalAfterOwn = false;
    for (let n = 0; n < 6; n++) {
        const item = await shown(page);
        const wrong = item === 'Rose' || ownSeen && !generalAfterOwn;
        if (wrong) {
            const other = SORT[item] === STONES ? ANIMALS : STONES;
            await cellOf(page, other).click();
            const s = await state(page);
            if (item === 'Rose') {
                assert.equal(s.label, 'A rose is a plant!');
                ownSeen = true;
            } else {
                assert.equal(s.label, 'General error', 'after an item with its own error');
                generalAfterOwn = true;
            }
            await messageGone(page);
            assert.equal(await shown(page), item, 'the item stays');
        }
        const before = await fingerprint(page);
        await cellOf(page, SORT[item]).click();
        if (n < 5) await nextShown(page, before);
    }
    const s = await state(page);
    assert.equal(s.label, 'Well done');
    assert.equal(s.attempts, generalAfterOwn ? 2 : 1);
    assertNoPageErrors(page);
});

test('a lost game stays lost: no cell answers during a message or after the last attempt',
     async (t) => {
    const page = await openSort(t, 'sort', { clock: true });
    const item = await shown(page);
    const wrong = SORT[item] === STONES ? ANIMALS : STONES;
    // A modifier alone on a focused cell answers nothing.
    await cellOf(page, wrong).focus();
    for (const key of ['Shift', 'Control', 'Alt']) await page.keyboard.press(key);
    assert.equal((await state(page)).message, false);
    await page.keyboard.press('Enter');
    assert.equal((await state(page)).attempts, 1);
    // While the message shows, neither keys nor clicks answer.
    await page.keyboard.press('Enter');
    await cellOf(page, SORT[item]).dispatchEvent('click');
    assert.deepEqual([(await state(page)).attempts, (await state(page)).successes], [1, 0]);
    await messageGone(page);
    for (let n = 0; n < 2; n++) {
        await cellOf(page, wrong).click();
        if (n === 0) await messageGone(page);
    }
    const lost = await state(page);
    assert.deepEqual([lost.label, lost.attempts, lost.typeGame], ['No attempts left', 3, 99]);
    for (const cell of await page.locator('#plexonBoard li.bGame').all()) {
        await cell.dispatchEvent('click');
        await cell.focus();
        await page.keyboard.press('Enter');
    }
    await page.clock.runFor(300);
    const after = await state(page);
    assert.deepEqual([after.label, after.attempts, after.successes, after.score],
                     ['No attempts left', 3, 0, -3]);
    assertNoPageErrors(page);
});

test('keyboard only: Tab reaches the cells, Enter answers, Shift+Tab does not', async (t) => {
    const page = await openSort(t, 'sort', { noPointer: true });
    for (let n = 0; n < 6; n++) {
        const item = await shown(page);
        const target = await page.evaluate((g) => $('#plexonBoard li.bGame').filter(
            (i, li) => $(li).find('p').text() === g).attr('id'), SORT[item]);
        // Tab until the item's cell has the focus, from wherever the focus is (a video's
        // controls take several steps).
        const reach = async () => {
            for (let k = 0; k < 30 && await page.evaluate(() => document.activeElement.id) !== target; k++)
                await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), target, item);
        };
        await reach();
        assert.equal(await page.evaluate(() => document.activeElement.style.borderStyle), 'solid');
        await page.keyboard.press('Shift+Tab');
        assert.equal((await state(page)).successes, n, 'Shift+Tab moves on without answering');
        await reach();
        const before = await fingerprint(page);
        await page.keyboard.press('Enter');
        if (n < 5) await nextShown(page, before);
    }
    const s = await state(page);
    assert.deepEqual([s.label, s.successes], ['Well done', 6]);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('the picture opens large with its information text; Escape closes it', async (t) => {
    const page = await openSort(t);
    for (let n = 0; n < 6; n++) {
        const item = await shown(page);
        if (item === "picture:A tree's picture") {
            await page.click('#imaForTag');
            await page.waitForSelector('#imaForTagBig #imaBig');
            assert.equal(await page.getAttribute('#imaBig', 'alt'), "A tree's picture");
            assert.equal(await page.isVisible('.infoText'), false);
            await page.click('#ifbut');
            assert.equal(await page.innerHTML('.infoText'), 'Trees are <b>plants</b>');
            await page.keyboard.press('Escape');
            assert.equal(await page.locator('#imaForTagBig').count(), 0);
            // By the keyboard as well, and without an information text there is no button.
            await page.focus('#imaForTag');
            await page.keyboard.press('Enter');
            await page.waitForSelector('#imaForTagBig');
            await page.keyboard.press('Escape');
        }
        if (item === 'Cat') {
            await page.click('#imaForTag');
            await page.waitForSelector('#imaForTagBig #imaBig');
            assert.equal(await page.locator('#ifbut').count(), 0);
            await page.keyboard.press('Escape');
        }
        const before = await fingerprint(page);
        await cellOf(page, SORT[item]).click();
        if (n < 5) await nextShown(page, before);
    }
    assert.equal((await state(page)).label, 'Well done');
    assertNoPageErrors(page);
});

test('time-out options: 0 stops, 1 starts the time again with the same item', async (t) => {
    for (const option of [0, 1]) {
        const page = await openSort(t, `time${option}`, { clock: true });
        const item = await shown(page);
        await page.clock.runFor(11000);
        assert.equal((await state(page)).label, 'Out of time');
        await page.clock.runFor(3000);
        const s = await state(page);
        if (option === 0) {
            assert.deepEqual([s.typeGame, s.message], [99, true]);
            await cellOf(page, SORT[item]).dispatchEvent('click');
            assert.equal((await state(page)).successes, 0);
        } else {
            assert.deepEqual([s.typeGame, s.message], [0, false]);
            assert.equal(await shown(page), item);
            assert.ok(await page.evaluate(() => timeAct > 5));
            await cellOf(page, SORT[item]).click();
            assert.equal((await state(page)).successes, 1);
        }
        assertNoPageErrors(page);
    }
});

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

test('SCORM: a win reports passed with its score, leaving early failed, once each way',
     async (t) => {
    const win = async (frame) => {
        await sortAll(frame);
        await frame.waitForFunction(() => isShowMessage && won);
    };
    for (const leave of ['navigate', 'remove']) {
        const won = await scormPlay(t, win, leave);
        assert.equal(won.cmi.core.lesson_status, 'passed', leave);
        assert.equal(won.cmi.core.score.raw, '60');
        assert.equal(won.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
        const early = await scormPlay(t, null, leave);
        assert.equal(early.cmi.core.lesson_status, 'failed', leave);
        assert.equal(early.cmi.core.score.raw, '0');
        assert.equal(early.calls.filter((c) => c.fn === 'LMSFinish').length, 1);
    }
});

test('Moodle: the start, then one report per message', async (t) => {
    const { php, page } = await openMoodleGame(t, pages, started, { clock: true });
    const item = await shown(page);
    const error = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=erro'));
    await cellOf(page, SORT[item] === STONES ? ANIMALS : STONES).click();
    await error;
    await messageGone(page);
    const ended = page.waitForResponse((r) => isMoodleAnswer(r) && r.request().postData().includes('state=ok'));
    await sortAll(page);
    await ended;
    const posts = php.records().map((r) => r.post);
    assert.deepEqual(posts.map((p) => p.state), ['exec', 'erro', 'ok']);
    assert.deepEqual([posts[0].hend, posts[0].attemps], ['xx:xx', '0']);
    assert.deepEqual([posts[2].points, posts[2].attemps], ['59', '1']);
    assert.deepEqual(page.errors.filter((e) => !e.includes('/favicon.ico')), []);
});

test("a new user's ten items in four groups are played to the end", async (t) => {
    const names = ['Red', 'Green', 'Blue', 'Yellow'];
    const oracle = Object.fromEntries(Array.from({ length: 10 },
        (_, k) => [`Thing ${k + 1}`, names[k % 4]]));
    const page = await openSort(t, 'newuser');
    assert.deepEqual(await page.locator('#plexonBoard li.bGame p').allTextContents(), names);
    const seen = await sortAll(page, oracle);
    assert.deepEqual([...seen].sort(), Object.keys(oracle).sort());
    const s = await state(page);
    assert.deepEqual([s.label, s.successes, s.score], ['Well done', 10, 100]);
    assertNoPageErrors(page);
});
