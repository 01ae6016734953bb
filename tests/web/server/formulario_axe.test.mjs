// The form as a pupil with a screen reader meets it (see site_axe.mjs): the survey a visitor
// sees, the login its edit button leads to and the survey's fields once logged in.
import { test } from 'node:test';
import { clickAtItsPlace } from './common.mjs';
import { serveSites, skip, site } from './formulario_site.mjs';
import { sweepSite } from './site_axe.mjs';

test('the form: as a visitor gets it, its login and the fields after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `${site}/index.php`, {
        ready: (page) => page.waitForSelector('#pForm'),
        openLogin: async (page) => {
            await clickAtItsPlace(page, '#b_edit', { scroll: true });
            return page;
        },
        loggedIn: async (page) => {
            await page.waitForSelector('#pForm');
            await page.waitForSelector('#cke_paragrafo4 iframe');
        },
    });
});
