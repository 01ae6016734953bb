// The web space as a pupil with a screen reader meets it (see site_axe.mjs): its page as a
// visitor gets it, and the package it tracks behind its login folder: the login form and the
// package once logged in.
import { test } from 'node:test';
import { serveSites, skipUnless, openSitePage } from './common.mjs';
import { assertAccessible, sweepSite } from './site_axe.mjs';

const skip = skipUnless('webspace', 'espazo/resources/repaso/repaso.php',
                        'the web space has not been published (webspace_webspace_tracking_pages_test)');

test('the web space as a visitor gets it, and its tracked package behind the login', { skip }, async (t) => {
    const { php } = await serveSites('webspace');
    const visitor = await openSitePage(t, php.url('/espazo/espazo.htm'));
    await visitor.waitForLoadState('load');
    await assertAccessible(visitor, 'the web space');
    await sweepSite(t, php, '/espazo/resources/repaso/repaso.php', {
        loggedIn: (page) => page.waitForFunction(() => !document.querySelector('#entraUsu')),
    });
});
