// The class desktop with the messenger and the whiteboard as a pupil with a screen reader meets
// it (see site_axe.mjs): its login form, the desktop once logged in, the messenger open in the
// desktop's window and the whiteboard opened from its tools.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clickAtItsPlace } from './common.mjs';
import { barStill, loggedIn as deskLogin, serveMwSites, skipMw, mwSite } from './desktop_site.mjs';
import { assertAccessible, sweepSite } from './site_axe.mjs';

// A tool window fades in; its colours are checked once it has (half faded, its title would
// fail the contrast).
const windowShown = (page, id) => page.waitForFunction((panel) => {
    const shown = document.getElementById(panel);
    return shown && getComputedStyle(shown).opacity === '1' &&
           shown.getAnimations({ subtree: true }).every((animation) => animation.playState !== 'running');
}, id);

test('the class desktop: its login form, the desktop, its messenger and its whiteboard', { skip: skipMw }, async (t) => {
    const { php } = await serveMwSites();
    // The messenger opened by a teacher, with a post in the group, so that its window shows
    // contacts and messages.
    const luis = await deskLogin(php, 'luis', 'lu1s', mwSite);
    for (const form of [{ action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '' },
                        { action: 'savePost', text: 'bo día, clase', type: 'G', to: 'G' }]) {
        const answer = await luis.request(`${mwSite}/Mese_1/php/plexonMessenger.php`,
                                          { form, headers: { 'X-Plexon-Token': luis.token } });
        assert.equal(answer.status, 200, answer.text);
    }
    const page = await sweepSite(t, php, `${mwSite}/index.php`, {
        loggedIn: async (desk) => {
            await desk.waitForSelector('#bottomBar');
            await desk.waitForFunction(() => document.getElementById('usuIdName')?.textContent !== 'Nome');
            await barStill(desk);
        },
    });

    await page.click('#iniBut');
    await page.waitForFunction(() => getComputedStyle(document.getElementById('meseBut')).display !== 'none');
    await barStill(page);
    await page.click('#meseBut');
    const messenger = page.frameLocator('#if_mese');
    await messenger.locator('#contact_luis').waitFor();
    await messenger.locator('.messages li.replies').first().waitFor();
    await windowShown(page, 'mesePanel');
    await assertAccessible(page, 'with the messenger in its window');

    await page.click('#toolsBut');
    await clickAtItsPlace(page, '#mPizarra');
    await page.waitForFunction(() => {
        const board = document.getElementById('ifr_p')?.contentWindow;
        return board && typeof board.openpiz === 'function' && board.$?.isReady;
    });
    await windowShown(page, 'blackboardpanel');
    await assertAccessible(page, 'with the whiteboard in its window');
    assert.deepEqual(php.problems(), []);
});
