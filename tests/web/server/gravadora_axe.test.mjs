// The recorder as a pupil with a screen reader meets it (see site_axe.mjs): the wall a visitor
// gets, the login the bar opens and the recordings once logged in.
import { test } from 'node:test';
import { serveSites, skip, site } from './gravadora_site.mjs';
import { sweepSite, wallBarSteps } from './site_axe.mjs';

test('the recorder: as a visitor gets it, its login and the recordings after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `${site('voces')}/index.php`, wallBarSteps);
});
