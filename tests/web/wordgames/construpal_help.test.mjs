// The definition game of build-the-word in headless Chromium: one definition at a time in grid
// order with its sound and picture, the enlarged picture closed with Escape, played with the
// keyboard alone and on a touch screen; in random order, the definitions' order over many loads.
// The pages are described in construpal_play.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { assertNoPointerMoved } from './common.mjs';
import { openGame, openTouchGame, state, poolTile, clickWord, settled, server, started } from './construpal_play.mjs';
import { assertPagesVaryTheirOrder } from '../random_orders.mjs';

const help = (frame) => frame.evaluate(() => ({
    text: $('#help_div p').html(),
    play: $('#playSound').length,
    picture: $('#imahelp').attr('src') || '',
    alt: $('#imahelp').attr('alt') || '',
    big: $('#imaForTagBig').css('background-image') || '',
}));

test('the definitions come in grid order with their sound and picture', async (t) => {
    const page = await openGame(t, 'help');
    let shown = await help(page);
    assert.deepEqual([shown.text, shown.play, shown.alt], ['Astro <b>rei</b>', 1, 'Un sol']);
    assert.match(shown.picture, /help_resources\/media\/sol\.png$/);
    // The tiles start right of the pictures.
    assert.ok(await page.evaluate(() => $('.bg').toArray().every((e) => $(e).position().left >= 100)));
    await page.click('#playSound');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio1']);
    await page.click('#imalat');
    shown = await help(page);
    assert.match(shown.big, /media\/b_sol\.png/);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#imaForTagBig').count(), 0);

    // A word of another definition is wrong; the asked one goes on to the next.
    await clickWord(page, 'LUA');
    await page.click('#buttonOk');
    assert.equal((await state(page)).label, 'Non');
    await page.waitForFunction(() => !isShowMessage, null, { timeout: 10000 });
    for (let i; (i = await page.evaluate(() => answers[0])) !== undefined;) {
        await settled(page);
        await page.click(`#b_${i}`);
    }
    await clickWord(page, 'SOL');
    await page.click('#buttonOk');
    shown = await help(page);
    assert.deepEqual([shown.text, shown.play, shown.picture], ['Auga salgada', 0, ''],
                     'a word without picture or sound shows neither');
    assert.equal(await page.locator('#imalat').count(), 0);
    await clickWord(page, 'MAR');
    await page.click('#buttonOk');
    shown = await help(page);
    assert.match(shown.picture, /media\/lua\.png$/, 'the next picture shows again');
    assertNoPageErrors(page);
});

test('the whole game with the keyboard alone: Tab, Enter, Left and Right', async (t) => {
    const page = await openGame(t, 'help', { noPointer: true });
    const focused = () => page.evaluate(() => document.activeElement.id);
    // Tab reaches the play button, the picture and the tiles; Enter opens and Escape closes.
    const reach = async (id) => {
        for (let n = 0; n < 40 && (await focused()) !== id; n++) await page.keyboard.press('Tab');
        assert.equal(await focused(), id);
    };
    await reach('playSound');
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio1']);
    await reach('imalat');
    await page.keyboard.press('Enter');
    assert.equal(await focused(), 'imaForTagBig');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#imaForTagBig').count(), 0);
    // Left and Right walk the activity area to a tile from wherever the focus is in it.
    const inArea = () => page.evaluate(() => $('#plexonAct').has(document.activeElement).length > 0);
    const toTile = async (i) => {
        for (let n = 0; n < 10 && !(await inArea()); n++) await page.keyboard.press('Shift+Tab');
        for (const key of ['ArrowRight', 'ArrowLeft'])
            for (let n = 0; n < 30 && (await focused()) !== `b_${i}`; n++) await page.keyboard.press(key);
        assert.equal(await focused(), `b_${i}`);
    };
    for (const word of ['SOL', 'MAR', 'LUA']) {
        for (const letter of word) {
            await toTile(await poolTile(page, letter));
            await page.keyboard.press('Enter');
        }
        assert.equal((await state(page)).answers, word);
        await reach('buttonOk');
        await page.keyboard.press('Enter');
    }
    const now = await state(page);
    assert.deepEqual([now.successes, now.label], [3, 'Moi ben']);
    assert.equal(await page.locator('#words_div').isVisible(), true);
    await assertNoPointerMoved(page);
    assertNoPageErrors(page);
});

test('on a touch screen a tap moves a tile once and every button reacts', async (t) => {
    const page = await openTouchGame(t, 'start');
    // The start button covers the activity until it is tapped.
    await page.tap('#plexonActCanvas');
    await page.waitForFunction(() => $('#plexonActCanvas').css('visibility') === 'hidden');
    const s = await poolTile(page, 'S');
    await page.tap(`#b_${s}`);
    await settled(page);
    assert.equal((await state(page)).answers, 'S');
    await page.tap(`#b_${s}`);
    await settled(page);
    assert.equal((await state(page)).answers, '', 'a tap on the answer tile takes it back');
    await page.tap('#playSound');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio1']);
    await page.tap('#imalat');
    assert.equal(await page.locator('#imaForTagBig').count(), 1);
    await page.tap('#imaForTagBig');
    assert.equal(await page.locator('#imaForTagBig').count(), 0);
    for (const letter of 'SOL') {
        await page.tap(`#b_${await poolTile(page, letter)}`);
        await settled(page);
    }
    await page.tap('#buttonOk');
    const now = await state(page);
    assert.deepEqual([now.successes, now.answers], [1, '']);
    assertNoPageErrors(page);
});

test('in random order the definitions come in every order of two over many loads, and each of three first',
     async (t) => {
    const page = await openGame(t, 'random2');
    await assertPagesVaryTheirOrder(page, [2, 3].map((n) => ({
        url: server.url(`/random${n}/random${n}.htm`), items: ['SOL', 'MAR', 'LUA'].slice(0, n),
    })), started, (p) => p.evaluate(() => jobindex.map((k) => ConstruPalWords(cp_pal[k]))));
    assertNoPageErrors(page);
});
