// The photo wall as a pupil with a screen reader meets it (see site_axe.mjs): the wall a visitor
// gets, the login the bar opens and the photos once logged in.
import { test } from 'node:test';
import { clickAtItsPlace } from './common.mjs';
import { serveSites, skip, site } from './polaroid2_site.mjs';
import { sweepSite } from './site_axe.mjs';

test('the photo wall: as a visitor gets it, its login and the photos after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `${site('fotos')}/index.php`, {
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
