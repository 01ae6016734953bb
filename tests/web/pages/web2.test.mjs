// The published Web 2.0 pages in headless Chromium, as a pupil sees them: the embed code
// verbatim with its stand-in service loaded in the iframe and named by the page's title, the
// statement and the author line; the Ogg-only statement sound played, paused and played again
// after its end. The pages come from tests/pages/web2/web2_pages_test.cpp, whose texts are the
// oracle here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage } from '../harness.mjs';
import { axeViolations } from '../axe.mjs';

const root = path.join(webPagesDir, 'web2');
const server = await serveFolder(root);

async function open(t, name) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForLoadState('load');
    return page;
}

// Every request the page made went to the test's own server.
function assertOnlyLocalRequests(page) {
    const away = page.requests.filter((u) => !u.startsWith(server.origin) && !u.startsWith('data:'));
    assert.deepEqual(away, []);
}

// The element is what a pointer at its middle hits, and its text lies inside its box.
async function assertReachable(page, selector) {
    const view = await page.evaluate((sel) => {
        const el = document.querySelector(sel);
        const r = el.getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return { hit: el === hit || el.contains(hit), width: r.width, height: r.height,
                 scroll: el.scrollWidth <= el.clientWidth + 1 };
    }, selector);
    assert.ok(view.hit && view.width > 0 && view.height > 0 && view.scroll, `${selector}: ${JSON.stringify(view)}`);
}

test('the embed code stands verbatim and its service loads in the page', async (t) => {
    const page = await open(t, 'embed');
    const html = fs.readFileSync(path.join(root, 'embed/embed.htm'), 'utf8');
    assert.ok(html.includes('<div id="plexonAct">\n<iframe id="service" src="../standin/index.htm" width="400" '
        + 'height="200" frameborder="0"></iframe>\n<div data-x="a#b}c@d%{">Shared by <b>Ana</b> &amp; friends</div>\n'
        + '</div>'), html);
    assert.equal(await page.title(), 'Our "video" & notes');
    assert.equal(await page.getAttribute('#plexonAct div', 'data-x'), 'a#b}c@d%{');
    assert.equal(await page.textContent('#plexonAct div'), 'Shared by Ana & friends');
    // The stand-in service answered and shows inside the iframe.
    const frame = page.frame({ url: /standin\/index\.htm$/ });
    assert.ok(frame);
    assert.equal(await frame.textContent('#service'), 'A video of the outside service');
    const box = await page.locator('#service').boundingBox();
    assert.deepEqual([box.width, box.height], [400, 200]);
    await assertReachable(page, '#service');
    // The pasted frame, left without a title, is announced by the page's own, and the page
    // passes axe-core's WCAG 2.1 A and AA rules, the service's frame included.
    assert.equal(await page.getAttribute('#service', 'title'), 'Our "video" & notes');
    assert.deepEqual(await axeViolations(page), []);
    // The embed is centred in the page, the statement above it with its separator, the author under it.
    const look = await page.evaluate(() => {
        const style = (sel) => getComputedStyle(document.querySelector(sel));
        const top = (sel) => document.querySelector(sel).getBoundingClientRect().top;
        return { align: style('#plexonAct').textAlign, separator: style('#plexonEnu').borderBottomStyle,
                 order: top('#plexonEnu') < top('#plexonAct') && top('#plexonAct') < top('#plexonAutor'),
                 statement: document.querySelector('#plexonEnu').textContent.trim(),
                 author: document.querySelector('#plexonAutor').textContent,
                 audio: document.querySelectorAll('audio').length };
    });
    assert.deepEqual(look, { align: 'center', separator: 'solid', order: true, statement: 'Watch the video',
                             author: 'Ana Souto', audio: 0 });
    await page.screenshot({ path: path.join(root, 'embed.png') });
    assertNoPageErrors(page);
    assertOnlyLocalRequests(page);
});

test('an Ogg-only statement sound plays, pauses and plays again from the start', async (t) => {
    const page = await open(t, 'sound');
    await page.waitForFunction(() => typeof $ !== 'undefined' && $.isReady);
    const state = () => page.evaluate(() => {
        const sound = document.getElementById('audioEnu');
        return { paused: sound.paused, sources: [...sound.querySelectorAll('source')].map((s) => s.type) };
    });
    assert.deepEqual(await state(), { paused: true, sources: ['audio/ogg'] });
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#plexonEnu')).cursor), 'pointer');
    await assertReachable(page, '#plexonEnu');
    await page.click('#plexonEnu');
    await page.waitForFunction(() => !document.getElementById('audioEnu').paused);
    await page.click('#plexonEnu');
    await page.waitForFunction(() => document.getElementById('audioEnu').paused);
    await page.click('#plexonEnu');
    await page.waitForFunction(() => !document.getElementById('audioEnu').paused);

    // Played to its end, the next click plays it again from the start (where it stood when it
    // started, read then, since a loaded machine may look later). The start is watched once it
    // has ended: the last click's own play event may come after the jump to the end.
    await page.evaluate(() => new Promise((resolve) => {
        const sound = document.getElementById('audioEnu');
        sound.addEventListener('ended', () => {
            sound.addEventListener('play', () => { window.startedAt = sound.currentTime; }, { once: true });
            resolve();
        }, { once: true });
        sound.currentTime = sound.duration;
    }));
    await page.click('#plexonEnu');
    await page.waitForFunction(() => window.startedAt !== undefined);
    assert.ok(await page.evaluate(() => window.startedAt < 0.5), 'played from the start');
    await page.evaluate(() => document.getElementById('audioEnu').pause());
    assertNoPageErrors(page);
    assertOnlyLocalRequests(page);
});
