// What the sweeps of the server pages share (<type>_axe.test.mjs, one file a type, so that each
// starts once its type's sites are published and CTest runs them side by side): a site its pages
// test published, served by PHP, checked with axe-core against WCAG 2.1 A and AA in every frame of
// the page, as a visitor gets it, at its login form and once a pupil has logged in. A critical or
// serious violation fails, in the libraries' own markup (the timeline widget's) as well.
import assert from 'node:assert/strict';
import { axeViolations } from '../axe.mjs';
import { clickAtItsPlace, openSitePage, submitLogin } from './common.mjs';

// Asserts that no frame of page shows a critical or serious violation; `where` names the step.
export async function assertAccessible(page, where) {
    const found = [];
    for (const frame of page.frames()) {
        if (!/^https?:/.test(frame.url())) continue;
        const at = frame === page.mainFrame() ? '' : `${new URL(frame.url()).pathname}: `;
        const lines = await axeViolations(frame, { iframes: false });
        found.push(...lines.map((line) => at + line));
    }
    assert.deepEqual(found, [], where);
}

// Sweeps the site at `url` of php as a visitor, at its login and as the pupil Ana: ready(page)
// waits until the visitor's page is drawn; openLogin(page), for a page that is no login form
// itself, shows the login and returns where its form lies (the page or a frame locator);
// loggedIn(page) waits until the pupil's page is drawn.
export async function sweepSite(t, php, url, { ready = async () => {}, openLogin, loggedIn,
                                             user = 'Ana', password = 'an4pass' }) {
    const page = await openSitePage(t, php.url(url));
    await page.waitForLoadState('load');
    await ready(page);
    await assertAccessible(page, 'as a visitor gets it');
    let form = page;
    if (openLogin) {
        form = await openLogin(page);
        await form.locator('#entraUsu').waitFor();
        await assertAccessible(page, 'at the login');
    } else {
        assert.ok(await page.locator('#entraUsu').count(), 'the visitor gets the login form');
    }
    await submitLogin(form, user, password);
    await loggedIn(page);
    await page.waitForLoadState('load');
    await assertAccessible(page, 'once the pupil has logged in');
    assert.deepEqual(php.problems(), []);
    return page;
}

// The steps of the walls' shared bar (recorder, photo wall, sticky notes): the bar's start
// button opens it, its login button the login frame.
export const wallBarSteps = {
    ready: (page) => page.waitForFunction(() => typeof createBar === 'function' && document.getElementById('startBut')),
    openLogin: async (page) => {
        await clickAtItsPlace(page, '#startBut');
        await page.waitForFunction(() => document.getElementById('plxNB') && !$('#plxNB').is(':animated'));
        await clickAtItsPlace(page, '#loginBut');
        return page.frameLocator('#if_login');
    },
    loggedIn: (page) => page.waitForFunction(() => isLog === true),
};
