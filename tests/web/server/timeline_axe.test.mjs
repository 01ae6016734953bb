// The timeline as a pupil with a screen reader meets it (see site_axe.mjs): its login form, the
// timeline once logged in and the form in which she enters an event.
import { test } from 'node:test';
import { serveSites, skip, site } from './timeline_site.mjs';
import { assertAccessible, sweepSite } from './site_axe.mjs';

test('the timeline: its login form, the timeline and the entry form after it', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await sweepSite(t, php, `${site()}/index.php`, {
        loggedIn: (page) => page.waitForFunction(() => !document.querySelector('#entraUsu')),
    });
    await page.goto(php.url(`${site()}/php/introDatos.php?ele=0`));
    await page.locator('#titulo').waitFor();
    await assertAccessible(page, 'the entry form');
});
