// The published tabs and accordion pages in headless Chromium, as a pupil uses them: tabs and
// sections opened by click, by a resting pointer and by the keyboard, one panel at a time; each
// kind of content opens (a photo at its box size, a local page, a sound, a nested tabs page in a
// folder panel, embed code); later frames load only when their panel opens; vertical tabs and a
// bar below; a dotted prefix. The pages come from tests/pages/macordeon/macordeon_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { axeViolations } from '../axe.mjs';
import { serveFolder, frameWhere, assertNoPageErrors, webPagesDir, buildDir, openPage, recordSounds,
         installFakeClock, freezeClock, focusedAccessible } from '../harness.mjs';

const root = path.join(webPagesDir, 'macordeon');
const server = await serveFolder(root);

async function open(t, name, { clock = false, ...options } = {}) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 }, ...options });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    await recordSounds(page);
    if (clock) await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction((id) => {
        const e = document.getElementById(id);
        return typeof $ !== 'undefined' && e && ($(e).data('ui-tabs') || $(e).data('ui-accordion'));
    }, `${name}plexonTabs`);
    if (clock) await freezeClock(page);
    t.after(() => {
        assertNoPageErrors(page);
        assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin)), []);
    });
    return page;
}

// The panels shown, by their visible text boxes.
function shownPanels(page, name) {
    return page.evaluate((id) => [...document.getElementById(id).querySelectorAll('.ui-tabs-panel, .ui-accordion-content')]
        .filter((p) => p.offsetParent !== null && getComputedStyle(p).display !== 'none')
        .map((p) => (p.classList.contains('ui-accordion-content') ? p.previousElementSibling.textContent : p.id)),
    `${name}plexonTabs`);
}

// Waits until exactly the panels expected show (jQuery UI opens them after a short delay).
async function waitShown(page, name, expected) {
    await page.waitForFunction(([id, want]) => JSON.stringify([...document.getElementById(id)
        .querySelectorAll('.ui-tabs-panel, .ui-accordion-content')]
        .filter((p) => p.offsetParent !== null && getComputedStyle(p).display !== 'none')
        .map((p) => (p.classList.contains('ui-accordion-content') ? p.previousElementSibling.textContent : p.id)))
        === JSON.stringify(want), [`${name}plexonTabs`, expected]);
    assert.deepEqual(await shownPanels(page, name), expected);
}

// Clicks the element matched at its own place, after checking the pointer hits it there.
async function clickAt(page, selector, index = 0) {
    const at = await page.evaluate(([sel, i]) => {
        const e = document.querySelectorAll(sel)[i];
        const r = e.getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2;
        const hit = document.elementFromPoint(x, y);
        return { x, y, hits: e === hit || e.contains(hit), text: e.textContent };
    }, [selector, index]);
    assert.ok(at.hits, `${selector} #${index} is hit at its own place`);
    await page.mouse.click(at.x, at.y);
    return at;
}

test('horizontal tabs: one panel at a time, each content kind opens', async (t) => {
    const page = await open(t, '1ESO');
    const tabs = await page.$$eval('#\\31 ESOplexonTabs > ul a', (as) => as.map((a) => a.textContent));
    assert.deepEqual(tabs, ['Foto', 'Son', 'Local', 'Carpeta', 'Código #1']);
    assert.equal(await page.title(), 'Tabs <1ESO>');
    assert.deepEqual(await shownPanels(page, '1ESO'), ['1ESOtabs-1']);
    const photo = await page.evaluate(() => {
        const img = document.querySelector('[id="1ESOtabs-1"] img');
        return { natural: [img.naturalWidth, img.naturalHeight], alt: img.alt, complete: img.complete };
    });
    assert.deepEqual(photo.natural, [800, 600]);
    assert.equal(photo.alt, 'A "big" photo');
    // The statement's font rule reaches it although the prefix starts with a digit.
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('1ESOplexonEnu')).cursor), 'pointer');
    await clickAt(page, '#\\31 ESOplexonEnu');
    await clickAt(page, '#\\31 ESOplexonEnu');
    assert.deepEqual(await page.evaluate(() => window.played), ['1ESOaudioEnu', '1ESOaudioEnu']);

    await clickAt(page, '#\\31 ESOplexonTabs > ul li', 1);
    assert.deepEqual(await shownPanels(page, '1ESO'), ['1ESOtabs-2']);
    // The press leaves the focus on the tab, read as the tab it is, with its text.
    assert.deepEqual(await focusedAccessible(page), { role: 'tab', name: 'Son' });
    const sound = await page.evaluate(() => {
        const a = document.querySelector('[id="1ESOtabs-2"] audio');
        return [...a.querySelectorAll('source')].map((s) => s.getAttribute('src'));
    });
    assert.deepEqual(sound, ['1ESO_resources/media/2_bell.mp3', '1ESO_resources/media/2_bell.ogg']);

    // The local page's frame loads only when its panel opens.
    const frameSrc = () => page.evaluate(() => document.querySelector('[id="1ESOtabs-3"] iframe').getAttribute('src'));
    assert.equal(await frameSrc(), null);
    await clickAt(page, '#\\31 ESOplexonTabs > ul li', 2);
    assert.equal(await frameSrc(), '../local.htm');
    await page.waitForFunction(() => {
        const frame = document.querySelector('[id="1ESOtabs-3"] iframe');
        return frame.contentDocument && frame.contentDocument.getElementById('local');
    });
    assert.deepEqual(await shownPanels(page, '1ESO'), ['1ESOtabs-3']);

    // The folder panel holds a published tabs page, which works inside it.
    await clickAt(page, '#\\31 ESOplexonTabs > ul li', 3);
    await page.waitForFunction(() => Array.from({ length: window.frames.length }, (_, i) => window.frames[i]).some((w) => {
        try { return w.location.pathname.endsWith('/inner/inner.htm') && w.$ && w.$('#innerplexonTabs').data('ui-tabs'); }
        catch { return false; }
    }));
    const inner = await frameWhere(page, (url) => url.endsWith('/inner/inner.htm'));
    await inner.click('#innerplexonTabs > ul li:nth-child(2)');
    assert.equal(await inner.evaluate(() => $('#innerTwo').is(':visible')), true);

    await clickAt(page, '#\\31 ESOplexonTabs > ul li', 4);
    assert.equal(await page.evaluate(() => document.getElementById('embedded').title), '#1 @ {x}');
    assert.equal(await page.evaluate(() => $('#embedded').is(':visible')), true);
    assert.deepEqual(await shownPanels(page, '1ESO'), ['1ESOtabs-5']);
    await page.screenshot({ path: path.join(buildDir, 'macordeon-tabs.png') });
});

test('the keyboard alone reaches a tab and opens the panels beside it', async (t) => {
    const page = await open(t, '1ESO');
    // Tab from the start of the page reaches the container, then the active tab.
    for (let k = 0; k < 6; ++k) {
        await page.keyboard.press('Tab');
        if (await page.evaluate(() => document.activeElement.matches('[role="tab"]'))) break;
    }
    assert.deepEqual(await focusedAccessible(page), { role: 'tab', name: 'Foto' });
    await page.keyboard.press('ArrowRight');
    await waitShown(page, '1ESO', ['1ESOtabs-2']);
    await page.keyboard.press('End');
    await waitShown(page, '1ESO', ['1ESOtabs-5']);
    await page.keyboard.press('Home');
    await waitShown(page, '1ESO', ['1ESOtabs-1']);
});

test('the accordion opens a section under a resting pointer, closes it again and reorders by drag', async (t) => {
    const page = await open(t, 'acordeon', { clock: true });
    const headers = () => page.$$eval('#acordeonplexonTabs h3', (hs) => hs.map((h) => h.textContent));
    assert.deepEqual(await headers(), ['Foto', 'Son', 'Local', 'Carpeta', 'Código #1']);
    assert.deepEqual(await shownPanels(page, 'acordeon'), ['Foto']);
    // Resting on "Son": opens after the pointer stayed still for 100 ms, not before.
    const box = await page.evaluate(() => {
        const r = document.querySelectorAll('#acordeonplexonTabs h3')[1].getBoundingClientRect();
        return { x: r.left + 60, y: r.top + r.height / 2, hit: document.elementFromPoint(r.left + 60, r.top + r.height / 2).textContent };
    });
    assert.equal(box.hit, 'Son');
    await page.mouse.move(box.x, box.y);
    await page.clock.runFor(50);
    assert.deepEqual(await shownPanels(page, 'acordeon'), ['Foto']);
    await page.clock.runFor(200);
    await page.clock.runFor(500);
    assert.deepEqual(await shownPanels(page, 'acordeon'), ['Son']);
    // Collapsible: the pointer leaves and rests on the open header (moved up as the first
    // section closed) again, which closes it.
    const openHeader = await page.evaluate(() => {
        const r = document.querySelectorAll('#acordeonplexonTabs h3')[1].getBoundingClientRect();
        return { x: r.left + 60, y: r.top + r.height / 2 };
    });
    box.x = openHeader.x; box.y = openHeader.y;
    await page.mouse.move(990, 690);
    await page.mouse.move(box.x, box.y);
    await page.clock.runFor(1000);
    assert.deepEqual(await shownPanels(page, 'acordeon'), []);
    // Dragging "Son" by its header below "Local".
    const local = await page.evaluate(() => {
        const r = document.querySelectorAll('#acordeonplexonTabs h3')[2].getBoundingClientRect();
        return { x: r.left + 60, y: r.bottom - 2 };
    });
    await page.mouse.move(box.x, box.y);
    await page.mouse.down();
    for (let k = 1; k <= 10; ++k) {
        await page.mouse.move(box.x, box.y + (local.y - box.y + 10) * k / 10);
        await page.clock.runFor(20);
    }
    await page.mouse.up();
    await page.clock.runFor(1000);
    assert.deepEqual(await headers(), ['Foto', 'Local', 'Son', 'Carpeta', 'Código #1']);
    await page.screenshot({ path: path.join(buildDir, 'macordeon-accordion.png') });
});

test('accordion sections open by the keyboard alone', async (t) => {
    const page = await open(t, 'acordeon');
    await page.focus('#acordeonplexonTabs h3');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await waitShown(page, 'acordeon', ['Son']);
    // Collapsible: Enter on the open section closes it.
    await page.keyboard.press('Enter');
    await waitShown(page, 'acordeon', []);
});

test('vertical tabs stand in a 150 pixel column beside their panels, whose frames load on opening', async (t) => {
    const page = await open(t, 'vertical');
    const layout = await page.evaluate(() => {
        const nav = document.querySelector('#verticalplexonTabs .ui-tabs-nav').getBoundingClientRect();
        const panel = document.getElementById('verticaltabs-1').getBoundingClientRect();
        const box = document.getElementById('verticalplexonTabs').getBoundingClientRect();
        return { nav: getComputedStyle(document.querySelector('#verticalplexonTabs .ui-tabs-nav')).width, beside: panel.left >= nav.right - 1,
                 panel: parseFloat(getComputedStyle(document.getElementById('verticaltabs-1')).width),
                 box: parseFloat(getComputedStyle(document.getElementById('verticalplexonTabs')).width),
                 radius: getComputedStyle(document.querySelector('#verticalplexonTabs li')).borderTopLeftRadius };
    });
    assert.equal(layout.nav, '150px');
    assert.ok(layout.beside);
    assert.ok(Math.abs(layout.panel - (layout.box - 165)) <= 1, JSON.stringify(layout));
    assert.equal(layout.radius, '0px');
    assert.equal(await page.evaluate(() => document.querySelector('#verticaltabs-2 iframe').getAttribute('src')), null);
    await clickAt(page, '#verticalplexonTabs .ui-tabs-nav li', 1);
    assert.equal(await page.evaluate(() => document.querySelector('#verticaltabs-2 iframe').getAttribute('src')), '../local.htm');
    await clickAt(page, '#verticalplexonTabs .ui-tabs-nav li', 2);
    assert.deepEqual(await page.evaluate(() => {
        const img = document.querySelector('#verticaltabs-3 img');
        return [img.naturalWidth, img.naturalHeight];
    }), [200, 150]);
    assert.deepEqual(await shownPanels(page, 'vertical'), ['verticaltabs-3']);
    await page.screenshot({ path: path.join(buildDir, 'macordeon-vertical.png') });
});

test('a dotted page name keeps its rules and its tabs, the bar below the panels', async (t) => {
    const page = await open(t, 'tema.2');
    const shown = await page.evaluate(() => {
        const box = document.getElementById('tema.2plexonTabs');
        const nav = box.querySelector('.ui-tabs-nav').getBoundingClientRect();
        const panel = document.getElementById('tema.2tabs-1').getBoundingClientRect();
        return { below: nav.top >= panel.bottom - 1, margin: getComputedStyle(box).marginTop,
                 font: getComputedStyle(box).fontFamily };
    });
    assert.ok(shown.below, JSON.stringify(shown));
    assert.equal(shown.margin, '0px');
    await clickAt(page, '[id="tema.2plexonTabs"] .ui-tabs-nav li', 1);
    assert.deepEqual(await shownPanels(page, 'tema.2'), ['tema.2tabs-2']);
    // On a page not pressed before, the first press on a tab already drags it: the first tab
    // dropped past the second.
    const fresh = await open(t, 'tema.2');
    const tabs = () => fresh.$$eval('[id="tema.2plexonTabs"] .ui-tabs-nav a', (as) => as.map((a) => a.textContent));
    const [first, second] = await tabs();
    const [from, to] = await fresh.$$eval('[id="tema.2plexonTabs"] .ui-tabs-nav li', (lis) => lis.slice(0, 2).map((li) => {
        const r = li.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2, right: r.right };
    }));
    await fresh.mouse.move(from.x, from.y);
    await fresh.mouse.down();
    for (let k = 1; k <= 10; ++k) await fresh.mouse.move(from.x + (to.right + 10 - from.x) * k / 10, from.y);
    await fresh.mouse.up();
    assert.deepEqual((await tabs()).slice(0, 2), [second, first]);
    // Refreshed after the drag, the tabs still open by a press at their new places.
    await clickAt(fresh, '[id="tema.2plexonTabs"] .ui-tabs-nav li', 1);
    await waitShown(fresh, 'tema.2', ['tema.2tabs-1']);
});

test('tabs open as the pointer rests on them, and the open one closes when it comes back', async (t) => {
    const page = await open(t, 'raton');
    const tab = (i) => page.evaluate((k) => {
        const r = document.querySelectorAll('#ratonplexonTabs .ui-tabs-nav li')[k].getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2;
        return { x, y, hit: document.elementFromPoint(x, y).closest('li')?.textContent };
    }, i);
    const second = await tab(1);
    assert.equal(second.hit, 'Local');
    await page.mouse.move(second.x, second.y);
    await waitShown(page, 'raton', ['ratontabs-2']);
    await page.mouse.move(5, 5);
    await page.mouse.move(second.x, second.y);
    await waitShown(page, 'raton', []);
});

// axe-core (WCAG 2.1 A and AA) on each layout, as loaded and with another section open: the
// accordion's sections are buttons over regions the keyboard reaches, no tab list holding its
// panels; a tab holds no link that takes the focus.
test('no critical or serious axe violation on the tabs, the accordion and the vertical tabs', async (t) => {
    for (const [name, other] of [['1ESO', 1], ['acordeon', 1], ['vertical', 2]]) {
        await t.test(name, async (t) => {
            const page = await open(t, name);
            const violations = () => axeViolations(page);
            assert.deepEqual(await violations(page), [], `${name} as loaded`);
            const heading = name === 'acordeon' ? `#acordeonplexonTabs h3` : `[id="${name}plexonTabs"] .ui-tabs-nav li`;
            await clickAt(page, heading, other);
            await page.waitForFunction((id) => !document.getElementById(id).querySelector(':scope [aria-selected]:not([role="tab"])') &&
                                               !$(':animated').length, `${name}plexonTabs`);
            assert.deepEqual(await violations(page), [], `${name} with another section open`);
        });
    }
});
