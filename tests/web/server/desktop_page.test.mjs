// The class desktop in Chromium: the login form of the users site shown by the desktop, a wrong
// password told on it, and each kind of user on the desktop page with its bar.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openSitePage, submitLogin } from './common.mjs';
import { serveSites, skip, desk } from './desktop_site.mjs';

async function screenshot(page, name) {
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/desktop-${name}.png` });
}

test('each kind of user reaches the desktop with its bar through the login form', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await openSitePage(t, php.url(`${desk}/index.php`));
    await submitLogin(page, 'Ana', 'wrong');
    await page.waitForSelector('#warning_m');
    assert.equal(await page.inputValue('#name'), 'Ana', 'the name is filled in again');
    for (const [user, password] of [['Ana', 'an4pass'], ['luis', 'lu1s'], ['coord', 'c00rd']]) {
        const tab = await openSitePage(t, php.url(`${desk}/index.php`));
        await submitLogin(tab, user, password);
        await tab.waitForSelector('#bottomBar');
        assert.equal(await tab.title(), 'Aula "A" <1>');
        // The bar stands on the right edge, its buttons at their own places.
        const bar = await tab.$eval('#bottomBar', (e) => e.getBoundingClientRect().toJSON());
        const width = await tab.evaluate(() => innerWidth);
        assert.ok(Math.abs(bar.right - width) <= 2 && bar.width < 60, JSON.stringify(bar));
        for (const id of ['buttonClose', 'buttonUsu', 'buttonAdmin', 'buttonCFG']) {
            const hit = await tab.$eval(`#${id}`, (e) => {
                const r = e.getBoundingClientRect();
                const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                return at === e || e.contains(at);
            });
            assert.ok(hit, `${user} ${id}`);
        }
        assert.deepEqual(tab.errors.filter((e) => !e.includes('plexonDesktop.js') && !e.includes('plexonnotes')), []);
        await screenshot(tab, user);
    }
});
