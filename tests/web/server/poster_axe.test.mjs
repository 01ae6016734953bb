// The poster as a pupil with a screen reader meets it (see site_axe.mjs): the boards a visitor
// sees, the login its edit button leads to and the pupil's board once logged in.
import { test } from 'node:test';
import { clickAtItsPlace } from './common.mjs';
import { serveSites, skipWithout } from './poster_site.mjs';
import { sweepSite } from './site_axe.mjs';

const site = 'mural';

test('the poster: as a visitor gets it, its login and the board after it', { skip: skipWithout(site) }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `/poster/${site}/index.php`, {
        ready: (page) => page.waitForSelector('#bNewText'),
        openLogin: async (page) => {
            await clickAtItsPlace(page, '#bNewText');
            return page;
        },
        loggedIn: (page) => page.waitForURL(/introDatos\.php/),
    });
});
