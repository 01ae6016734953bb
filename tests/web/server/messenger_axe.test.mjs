// The messenger as a pupil with a screen reader meets it (see site_axe.mjs): its login form and
// the messages once logged in.
import { test } from 'node:test';
import { serveSites, skip, page as site } from './messenger_site.mjs';
import { sweepSite } from './site_axe.mjs';

test('the messenger: its login form and the messages after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `${site}/index.php`, {
        loggedIn: (page) => page.waitForFunction(() => !document.querySelector('#entraUsu')),
    });
});
