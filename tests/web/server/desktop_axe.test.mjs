// The class desktop as a pupil with a screen reader meets it (see site_axe.mjs): its login form
// and the desktop once logged in, with the file manager and the text editor among its tools.
import { test } from 'node:test';
import { barStill, serveSites, skip } from './desktop_site.mjs';
import { sweepSite } from './site_axe.mjs';

test('the class desktop: its login form and the desktop after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, '/desktop/ficheiros/index.php', {
        // The desktop is drawn once its bar shows the user's name and stands still.
        loggedIn: async (page) => {
            await page.waitForSelector('#bottomBar');
            await page.waitForFunction(() => document.getElementById('usuIdName')?.textContent !== 'Nome');
            await barStill(page);
        },
    });
});
