// The file exchange as a pupil with a screen reader meets it (see site_axe.mjs): its login form
// and the folders once logged in.
import { test } from 'node:test';
import { serveSites, skip, site } from './xarquivos_site.mjs';
import { sweepSite } from './site_axe.mjs';

test('the file exchange: its login form and the folders after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `${site}/index.php`, {
        loggedIn: (page) => page.waitForFunction(() => !document.querySelector('#entraUsu')),
    });
});
