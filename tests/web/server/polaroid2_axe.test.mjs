// The photo wall as a pupil with a screen reader meets it (see site_axe.mjs): the wall a visitor
// gets, the login the bar opens and the photos once logged in.
import { test } from 'node:test';
import { serveSites, skip, site } from './polaroid2_site.mjs';
import { sweepSite, wallBarSteps } from './site_axe.mjs';

test('the photo wall: as a visitor gets it, its login and the photos after it', { skip }, async (t) => {
    const { php } = await serveSites();
    await sweepSite(t, php, `${site('fotos')}/index.php`, wallBarSteps);
});
