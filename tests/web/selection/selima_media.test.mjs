// The question's picture, its information and its sound. See selima_play.mjs for the pages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveFolder, assertNoPageErrors } from '../harness.mjs';
import { openGamePage } from '../common.mjs';
import { pages, started, state, pick, check } from './selima_play.mjs';

const server = await serveFolder(pages);
const open = (t, name) => openGamePage(t, server.url(`/${name}/${name}.htm`), started, { clock: true });

test('the question picture is scaled into its box and opens large with its information',
     async (t) => {
    const page = await open(t, 'cards');
    const picture = page.locator('#plexonQuest img');
    assert.deepEqual(await picture.evaluate((e) => [e.width, e.height, e.alt, e.complete && e.naturalWidth]),
                     [150, 100, 'a blue box', 300]);
    await picture.focus();
    await page.keyboard.press('Enter');
    const big = page.locator('#imaForTagBig');
    assert.equal(await big.count(), 1);
    assert.equal(await page.locator('#imaBig').getAttribute('alt'), 'a blue box');
    const info = page.locator('#imaForTagBig .infoText');
    assert.equal(await info.isVisible(), false);
    await page.locator('#ifbut').dispatchEvent('mousedown');
    assert.equal(await info.isVisible(), true);
    // The information shows as the author typed it.
    assert.equal(await info.textContent(), 'Look <b>closely</b> & think');
    await page.locator('#ifbut').dispatchEvent('mousedown');
    assert.equal(await info.isVisible(), false);
    await page.keyboard.press('Escape');
    assert.equal(await big.count(), 0);
    // Question 2 has a sound and no picture: its button plays it.
    await pick(page, 1);
    await check(page);
    assert.equal(await page.locator('#plexonQuest img#bQuestSound').count(), 1);
    await page.click('#bQuestSound');
    assert.deepEqual((await state(page)).played, ['auQ2']);
    assertNoPageErrors(page);
});
