// The class desktop in Chromium: the login form of the users site shown by the desktop, a wrong
// password told on it, each kind of user on the desktop page with the bar his kind keeps, the
// clock, the calculator windows, the log-out and a desktop with every tool off.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openSitePage, submitLogin } from './common.mjs';
import { serveSites, skip, desk, other, desktopOf as openDesktop } from './desktop_site.mjs';

async function screenshot(page, name) {
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/desktop-${name}.png` });
}

// Logs in on a fresh page and waits until the bar is pruned for the user.
async function desktopOf(t, php, user, password, { site = desk, clock = false } = {}) {
    const sent = [];
    return openDesktop(t, php, user, password, { site, clock, before: (page) => {
        page.on('request', (r) => { if (r.url().includes('plexonXML.php')) sent.push(r.headers()['x-plexon-token'] || ''); });
        page.sent = sent;
    } });
}

const present = (page, ids) => page.evaluate((ids) => ids.filter((id) => document.getElementById(id)), ids);

// Whether the element is what a click at its centre reaches.
const hitAtItsPlace = (page, selector) => page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return r.width > 0 && (at === e || e.contains(at));
});

// Opens the bar; on a fake clock its animations are run through.
async function openBar(page, clock = false) {
    await page.click('#iniBut');
    if (clock) await page.clock.runFor(1000);
    await page.waitForFunction(() => [...document.querySelectorAll('.but')].every((b) => getComputedStyle(b).display !== 'none'
        && getComputedStyle(b).opacity === '1'));
    await page.waitForFunction(() => !$('#bottomBar').is(':animated'));
}

const bars = ['iniBut', 'fodBut', 'libBut', 'linkBut', 'toolsBut', 'buttonClose', 'buttonUsu', 'buttonAdmin', 'buttonCFG', 'buttonLnk', 'usuIdName'];

test('each kind of user reaches the desktop with the bar his kind keeps', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await openSitePage(t, php.url(`${desk}/index.php`));
    await submitLogin(page, 'Ana', 'wrong');
    await page.waitForSelector('#warning_m');
    assert.equal(await page.inputValue('#name'), 'Ana', 'the name is filled in again');
    const cases = [
        ['coord', 'c00rd', 'Coordinación', ['iniBut', 'buttonClose', 'buttonUsu', 'buttonAdmin', 'usuIdName']],
        ['luis', 'lu1s', 'Luis Pena', ['iniBut', 'libBut', 'linkBut', 'toolsBut', 'buttonClose', 'buttonUsu', 'buttonCFG', 'buttonLnk', 'usuIdName']],
        ['Ana', 'an4pass', 'Ana Díaz 1A G1', ['iniBut', 'libBut', 'linkBut', 'toolsBut', 'buttonClose', 'buttonUsu', 'usuIdName']],
    ];
    for (const [user, password, name, kept] of cases) {
        const tab = await desktopOf(t, php, user, password);
        assert.equal(await tab.title(), 'Aula "A" <1>');
        assert.deepEqual(await present(tab, bars), kept, user);
        assert.equal(await tab.textContent('#usuIdName'), name, user);
        // The desktop comes up with the bar closed to its start button; the button opens it.
        await tab.waitForFunction(() => !$('.but, #bottomBar').is(':animated'));
        assert.equal(await tab.isVisible('#buttonClose'), false, user);
        await openBar(tab);
        const bar = await tab.$eval('#bottomBar', (e) => e.getBoundingClientRect().toJSON());
        const size = await tab.evaluate(() => [innerWidth, innerHeight]);
        assert.ok(Math.abs(bar.right - size[0]) <= 2 && bar.width < 60 && bar.height > size[1] - 4, JSON.stringify(bar));
        await screenshot(tab, user);
        for (const id of kept) assert.ok(await hitAtItsPlace(tab, `#${id}`), `${user} ${id}`);
        // A screen reader hears each button by what it does, the author's title or else the
        // language's name of its picture, never the icon font's letter.
        for (const id of kept.filter((id) => id !== 'usuIdName')) {
            assert.match(await tab.locator(`#${id}`).ariaSnapshot(), /^- button "[^"]{2,}"/, `${user} ${id}`);
        }
        // Every request carried the page's token.
        const token = await tab.getAttribute('meta[name="plexon-token"]', 'content');
        assert.ok(tab.sent.length >= 3 && tab.sent.every((s) => s === token), `${user} ${tab.sent}`);
        assert.deepEqual(tab.errors, []);
    }
});

test('the clock shows the browser time and runs on', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await desktopOf(t, php, 'Ana', 'an4pass', { clock: true });
    const names = 'zero one two three four five six seven eight nine'.split(' ');
    const shown = () => page.$$eval('#clock .digits > div:not(.dots)', (d) => d.map((e) => e.className));
    const expected = () => page.evaluate((names) => {
        const d = new Date();
        return [d.getHours(), d.getMinutes(), d.getSeconds()].map((n) => String(n).padStart(2, '0')).join('')
            .split('').map((c) => names[c]);
    }, names);
    // The tools menu hides and shows it.
    await openBar(page, true);
    const visible = await page.isVisible('#clock');
    await page.click('#toolsBut');
    await page.click('#mReloxo');
    assert.equal(await page.isVisible('#clock'), !visible);
    await page.click('#toolsBut');
    await page.click('#mReloxo');
    assert.equal(await page.isVisible('#clock'), visible);
    // Each tick reads the time again: fixed at one time, then at another.
    await page.clock.setFixedTime(new Date(2026, 2, 4, 9, 7, 58));
    await page.clock.runFor(1000);
    assert.deepEqual(await shown(), await expected());
    assert.deepEqual((await shown()).slice(0, 4), ['zero', 'nine', 'zero', 'seven']);
    await page.clock.setFixedTime(new Date(2026, 2, 4, 23, 59, 1));
    await page.clock.runFor(1000);
    assert.deepEqual(await shown(), ['two', 'three', 'five', 'nine', 'zero', 'one']);
    assert.equal((await page.$$('#clock .dots')).length, 2);
    assert.deepEqual(page.errors, []);
});

test('every activation of the calculator opens one more window on the copied page', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await desktopOf(t, php, 'luis', 'lu1s');
    await openBar(page);
    for (let i = 1; i <= 2; i++) {
        await page.click('#toolsBut');
        assert.ok(await hitAtItsPlace(page, '#mCalculator'));
        await page.click('#mCalculator');
        await page.waitForFunction((n) => document.querySelectorAll('.jsPanel #ifr_c').length === n, i);
    }
    const panels = await page.$$eval('.jsPanel', (ps) => ps.map((p) => ({
        title: p.querySelector('.jsPanel-title').textContent,
        src: p.querySelector('iframe').getAttribute('src'),
        max: !!p.querySelector('.jsPanel-btn-maximize'),
        size: [p.querySelector('.jsPanel-content').offsetWidth, p.querySelector('.jsPanel-content').offsetHeight],
    })));
    assert.deepEqual(panels.map((p) => [p.title, p.src, p.max]), [['Calc <1>', 'Calc_ulo/calc1.htm', false], ['Calc <1>', 'Calc_ulo/calc1.htm', false]]);
    assert.deepEqual(panels[0].size, [345, 470]);
    const frame = page.frameLocator('#ifr_c').first();
    assert.equal(await frame.locator('#screen').textContent(), '0');
    await screenshot(page, 'calculator');
    assert.deepEqual(page.errors, []);
});

test('the log-out dialog asks first and then brings back the login form', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await desktopOf(t, php, 'Ana', 'an4pass');
    await openBar(page);
    await page.click('#buttonClose');
    await page.waitForSelector('.jsPanel-modal #b_ok');
    assert.equal(await page.textContent('.jsPanel-modal .p_panel'), 'You really want to log out?');
    await page.click('.jsPanel-modal #b_close');
    await page.waitForFunction(() => !document.querySelector('.jsPanel-modal'));
    assert.ok(await page.isVisible('#bottomBar'));
    await page.click('#buttonClose');
    await page.click('.jsPanel-modal #b_ok');
    await page.waitForSelector('#name');
    assert.ok(!(await page.content()).includes('bottomBar'));
    assert.deepEqual(page.errors, []);
});

test('a desktop with every tool off keeps a plain bar and no clock', { skip }, async (t) => {
    const { php } = await serveSites();
    const page = await desktopOf(t, php, 'Ana', 'an4pass', { site: other });
    // Without the own-data switch a pupil has no personal-data button.
    assert.deepEqual(await present(page, [...bars, 'clock', 'fullBut', 'noteBut', 'meseBut']), ['iniBut', 'buttonClose', 'usuIdName']);
    await openBar(page);
    const bar = await page.$eval('#bottomBar', (e) => e.getBoundingClientRect().toJSON());
    const size = await page.evaluate(() => [innerWidth, innerHeight]);
    assert.ok(Math.abs(bar.bottom - size[1]) <= 2 && bar.width > size[0] - 4, JSON.stringify(bar));
    for (const id of ['iniBut', 'buttonClose', 'usuIdName']) assert.ok(await hitAtItsPlace(page, `#${id}`), id);
    assert.deepEqual(page.errors, []);
    await screenshot(page, 'everything-off');
});
