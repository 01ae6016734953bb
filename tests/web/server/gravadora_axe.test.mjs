// The recorder as a pupil with a screen reader meets it (see site_axe.mjs): the wall a visitor
// gets, the login the bar opens and the recordings once logged in.
import { test } from 'node:test';
import { clickAtItsPlace } from './common.mjs';
import { serveSites, skip, site } from './gravadora_site.mjs';
import { sweepSite } from './site_axe.mjs';

test('the recorder: as a visitor gets it, its login and the recordings after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `${site('voces')}/index.php`, {
        ready: (page) => page.waitForFunction(() => typeof createBar === 'function' && document.getElementById('startBut')),
        openLogin: async (page) => {
            await clickAtItsPlace(page, '#startBut');
            await page.waitForFunction(() => document.getElementById('plxNB') && !$('#plxNB').is(':animated'));
            await clickAtItsPlace(page, '#loginBut');
            return page.frameLocator('#if_login');
        },
        loggedIn: (page) => page.waitForFunction(() => isLog === true),
    });
});
