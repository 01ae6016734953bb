// The photo wall's refresh on a slow server: while an answer is on its way the page asks nothing
// more, however many periods pass, and it asks again once the answer has arrived or failed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { openSitePage } from './common.mjs';
import { serveSites, skip, site } from './polaroid2_site.mjs';

test('A poll starts only after the previous answer has arrived or failed', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await openSitePage(t, 'about:blank', { clock: true });
    const held = [];
    let asked = 0;
    let onAsked = () => {};
    await page.route('**/php/plexonPublic.php', (route) => {
        asked++;
        held.push(route);
        onAsked();
    });
    // The page flags its poll before the request reaches this process, so wait for the request itself.
    const askedReaches = (n) => new Promise((resolve) => {
        onAsked = () => { if (asked >= n) resolve(); };
        onAsked();
    });
    // "privado" refreshes every 5 seconds; its visitors' answers are held here as a slow server's.
    await page.goto(php.url(`${site('privado')}/index.php`));
    await page.waitForFunction(() => typeof plxPoll === 'function');
    await page.clock.runFor(5000);
    await page.waitForFunction(() => plxPolling === true);
    await askedReaches(1);
    assert.equal(asked, 1);
    await page.clock.runFor(30000);
    assert.equal(asked, 1);
    await held.shift().fulfill({ status: 200, contentType: 'application/json', body: '[]' });
    await page.waitForFunction(() => plxPolling === false);
    await page.clock.runFor(5000);
    await page.waitForFunction(() => plxPolling === true);
    await askedReaches(2);
    assert.equal(asked, 2);
    // A failed answer frees the next poll too.
    await held.shift().abort();
    await page.waitForFunction(() => plxPolling === false);
    await page.clock.runFor(5000);
    await page.waitForFunction(() => plxPolling === true);
    await askedReaches(3);
    assert.equal(asked, 3);
    await held.shift().fulfill({ status: 200, contentType: 'application/json', body: '[]' });
    assertNoPageErrors(page);
});
