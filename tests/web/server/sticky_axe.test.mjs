// The sticky-notes wall as a pupil with a screen reader meets it (see site_axe.mjs): the wall a visitor
// gets, the login the bar opens and the notes once logged in.
import { test } from 'node:test';
import { serveSites, skip, site } from './sticky_site.mjs';
import { sweepSite, wallBarSteps } from './site_axe.mjs';

test('the sticky-notes wall: as a visitor gets it, its login and the notes after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `${site('muro')}/index.php`, wallBarSteps);
});
