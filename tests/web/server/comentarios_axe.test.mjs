// The comments page as a pupil with a screen reader meets it (see site_axe.mjs): the comments a
// visitor reads, the login its edit button opens and the page once logged in.
import { test } from 'node:test';
import { serveSites, skip, page as site } from './comentarios_site.mjs';
import { sweepSite } from './site_axe.mjs';

test('the comments page: as a visitor gets it, its login and the page after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `${site}/index.php`, {
        ready: (page) => page.waitForSelector('#parent_1'),
        openLogin: async (page) => {
            await page.click('#bedit');
            return page.frameLocator('#if_login');
        },
        loggedIn: (page) => page.waitForSelector('#plusNew'),
    });
});
