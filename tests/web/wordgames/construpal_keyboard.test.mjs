// The buttons every game page shares, reached with the keyboard and announced as a screen
// reader hears them: the start button drawn over the activity, the check button, the message
// said through the page's live region, and the scoreboard's text beside its drawing. Played on
// build-the-word's pages (see construpal_play.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, focusedAccessible, liveRegionText, tabTo } from '../harness.mjs';
import { openGame, state, clickWord, settled } from './construpal_play.mjs';

test('Tab reaches the start button, announced by its label, and Enter starts the game',
     async (t) => {
    const page = await openGame(t, 'start');
    assert.ok(await tabTo(page, '#plexonActCanvas'), 'Tab reaches the start button');
    const label = await page.evaluate(() => textButtonTime);
    assert.ok(label.length > 0);
    assert.deepEqual(await focusedAccessible(page), { role: 'button', name: label });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => $('#plexonActCanvas').css('visibility') === 'hidden');
    assert.equal(await page.locator('#plexonActCanvas[role], #plexonActCanvas[tabindex]').count(), 0,
                 'once started the drawing is a button no more');
    assert.ok(await tabTo(page, '#buttonOk'), 'then Tab reaches the check button');
    assertNoPageErrors(page);
});

test('the check button is a named button; a wrong word pressed with the keyboard is announced',
     async (t) => {
    const page = await openGame(t, 'free');
    assert.equal(await liveRegionText(page), '', 'the live region is there before any message');
    await clickWord(page, 'BA');
    assert.ok(await tabTo(page, '#buttonOk'), 'Tab reaches the check button');
    const announced = await focusedAccessible(page);
    assert.equal(announced.role, 'button');
    assert.ok(announced.name.length > 0 && announced.name !== '?', JSON.stringify(announced));
    await page.keyboard.press('Enter');
    await settled(page);
    const now = await state(page);
    assert.equal(now.message, true, 'the wrong word shows its message');
    assert.equal(await liveRegionText(page), 'Non');
    assertNoPageErrors(page);
});

test('the scoreboard has a text twin that follows the game', async (t) => {
    const page = await openGame(t, 'free');
    const twin = () => page.evaluate(() => document.getElementById('plexonTabText')?.textContent ?? null);
    await page.waitForFunction(() => document.getElementById('plexonTabText') !== null);
    const before = await twin();
    const { attempts, score } = await state(page);
    for (const part of [`${attempts}/`, `${score}/`])
        assert.ok(before.includes(part), `${part} in ${before}`);
    await clickWord(page, 'AB');
    await page.click('#buttonOk');
    await page.waitForFunction((b) => document.getElementById('plexonTabText').textContent !== b, before);
    assert.ok((await twin()).includes(`${(await state(page)).score}/`));
    assertNoPageErrors(page);
});
