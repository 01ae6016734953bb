// The published text-and-image book in headless Chromium, as a pupil reads it: the pages
// turned by the arrows and the menu of pages, by keys alone; the picture enlarged with its
// information text; the link as typed; the tooltip's exact text; the play button; the
// two-column block; the bold words masked and shown; the menu's web link in the page and its
// picture; the reading aids of page 2; the menu's links in a new window and a pop-up, and its
// sound, video, embed, folder and file shown in the page; a pupil with no pointer at all reads
// to the last page and opens the menus and the bold words. The book comes from
// tests/pages/texima/texima_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, fakeSpeech, routeOutsideServices,
         assertViewerBox, assertInside } from '../harness.mjs';

const root = path.join(webPagesDir, 'texima');
const server = await serveFolder(root);

async function open(t, n = 1, options = {}) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 }, ...options });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    page.statuses = {};
    page.on('response', (r) => { page.statuses[r.url()] = r.status(); });
    await fakeSpeech(page);
    await recordSounds(page);
    await routeOutsideServices(page);
    await page.goto(server.url(`/texima/texima${n}.htm`));
    await page.waitForFunction(() => typeof $ !== 'undefined' && typeof bookPage !== 'undefined');
    t.after(() => assertNoPageErrors(page));
    return page;
}

// The element at the centre of a selector's box is the element itself.
async function hitAtItsPlace(page, selector) {
    return page.evaluate((s) => {
        const e = document.querySelector(s);
        const r = e.getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return r.width > 0 && r.height > 0 && (hit === e || e.contains(hit));
    }, selector);
}

test('the first page shows its picture, link, tooltip word, play button and columns', async (t) => {
    const page = await open(t);
    const shown = await page.evaluate(() => {
        const img = document.getElementById('i_1');
        const link = document.querySelector('#plexonBody a[target=_blank]');
        return { natural: [img.naturalWidth, img.naturalHeight], src: img.getAttribute('src'),
                 href: link.getAttribute('href'), title: link.title, text: link.textContent,
                 columns: getComputedStyle(document.getElementById('plexonCol_1_1')).columnCount,
                 left: document.getElementById('goLeftBut'), title2: document.title };
    });
    assert.deepEqual(shown.natural, [200, 100]);
    assert.match(shown.src, /^texima_resources\/media\/imaNormal\//);
    assert.equal(page.statuses[server.url('/texima/' + shown.src)], 200);
    assert.equal(shown.href, 'https://example.org/a#b%23c');
    assert.equal(shown.text, 'this link');
    assert.equal(shown.columns, '2');
    assert.equal(shown.left, null);
    assert.equal(shown.title2, 'The sea');
    assert.ok(await hitAtItsPlace(page, '#i_1'));
    assert.ok(await hitAtItsPlace(page, '#goRightBut'));

    const word = await page.evaluate(() => {
        const r = document.getElementById('ctt_1').getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.mouse.move(word.x, word.y);
    await page.waitForFunction(() => $('#tt_1').hasClass('active'));
    assert.equal(await page.evaluate(() => $('#tt_1').text()), "It's a \\ tip");

    await page.click('.audioPlay');
    assert.deepEqual(await page.evaluate(() => window.played), ['s1']);
    // Without reading aids the page asks nothing of any other address.
    assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin)), []);
});

test('a picture opens enlarged with its information text and closes by a second press', async (t) => {
    const page = await open(t);
    await page.focus('#i_1');
    await page.keyboard.press('Enter');
    assert.ok(await page.evaluate(() => !!document.getElementById('miOverlayDiv')));
    await page.click('#miOverlayDiv button');
    assert.equal(await page.evaluate(() => $('#miOverlayDiv .infoText').is(':visible') &&
                                        $('#miOverlayDiv .infoText').text()), 'The sea at noon');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => !!document.getElementById('miOverlayDiv')), false);
});

test('the pages turn by the arrows and the menu of pages, with the keyboard alone', async (t) => {
    const page = await open(t);
    await page.focus('#menuBut');
    await page.keyboard.press('m');
    assert.equal(await page.evaluate(() => document.activeElement.id), 's_1');
    const links = await page.evaluate(() => [...document.querySelectorAll('#sub a')].map((a) => [a.id, a.textContent, a.getAttribute('href')]));
    assert.deepEqual(links, [['s_1', 'Dos', 'texima2.htm'], ['s_2', 'Tres', 'texima3.htm']]);
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.activeElement.id === 's_2');
    await page.keyboard.press('Escape');
    assert.ok(await page.evaluate(() => parseFloat($('#nav li ul').css('margin-left')) < 0));
    await page.focus('#goRightBut');
    await Promise.all([page.waitForURL(/texima2\.htm$/), page.keyboard.press('Enter')]);
    await page.waitForFunction(() => typeof bookPage !== 'undefined' && bookPage.page === 2);
    await page.focus('#goRightBut');
    await Promise.all([page.waitForURL(/texima3\.htm$/), page.keyboard.press('Enter')]);
    // The moved page kept its own picture.
    await page.waitForFunction(() => document.getElementById('i_1') && document.getElementById('i_1').complete);
    const third = await page.evaluate(() => ({ right: document.getElementById('goRightBut'),
                                               left: !!document.getElementById('goLeftBut'),
                                               text: document.getElementById('plexonBody').innerText,
                                               colour: (() => { const c = document.createElement('canvas');
                                                   const i = document.getElementById('i_1'); c.width = 4; c.height = 4;
                                                   const x = c.getContext('2d'); x.drawImage(i, 0, 0, 4, 4);
                                                   return [...x.getImageData(1, 1, 1, 1).data].slice(0, 3); })() }));
    assert.equal(third.right, null);
    assert.ok(third.left);
    assert.match(third.text, /Third page/);
    assert.deepEqual(third.colour, [200, 120, 30]);
});

test('page 3 shows its left picture at the left and its centred one in the middle of the page, both whole', async (t) => {
    const page = await open(t, 3);
    await page.waitForFunction(() => [1, 2].every((n) => document.getElementById(`i_${n}`)?.complete));
    const seen = await page.evaluate(() => {
        const body = document.getElementById('plexonBody');
        const b = body.getBoundingClientRect();
        const inner = { left: b.left + body.clientLeft + parseFloat(getComputedStyle(body).paddingLeft),
                        right: b.left + body.clientLeft + body.clientWidth - parseFloat(getComputedStyle(body).paddingRight) };
        const of = (id) => {
            const e = document.getElementById(id);
            const r = e.getBoundingClientRect();
            const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            return { left: r.left, middle: r.left + r.width / 2, top: r.top, bottom: r.bottom, hit: hit === e,
                     cursor: getComputedStyle(e).cursor };
        };
        return { inner, middle: (inner.left + inner.right) / 2, view: [b.top + body.clientTop, b.top + body.clientTop + body.clientHeight],
                 left: of('i_1'), centred: of('i_2') };
    });
    assert.ok(Math.abs(seen.left.left - seen.inner.left) <= 6, `the left picture at the left: ${seen.left.left} / ${seen.inner.left}`);
    assert.ok(Math.abs(seen.centred.middle - seen.middle) <= 1, `the centred picture in the middle: ${seen.centred.middle} / ${seen.middle}`);
    for (const picture of [seen.left, seen.centred]) {
        assert.ok(picture.hit, 'hit at its own place');
        assert.ok(picture.top >= seen.view[0] && picture.bottom <= seen.view[1], `inside the page's scroll area: ${JSON.stringify(picture)}`);
    }
    // A picture that opens enlarged shows the pointer.
    assert.equal(seen.left.cursor, 'pointer');
    await page.screenshot({ path: path.join(root, 'texima3.png') });
});

test('the bold words are masked and shown again', async (t) => {
    const page = await open(t);
    const look = () => page.evaluate(() => $('#plexonBody b').attr('class'));
    assert.equal(await look(), 'hideB');
    await page.focus('#boldBut');
    await page.keyboard.press('Enter');
    assert.equal(await look(), 'showB');
    await page.click('#boldBut');
    assert.equal(await look(), 'hideB');
});

test('the menu opens its web link in the page and its picture enlarged; entry 31 has no button', async (t) => {
    const page = await open(t);
    assert.equal(await page.evaluate(() => !!document.getElementById('urlBut31')), false);
    assert.ok(await hitAtItsPlace(page, '#urlBut1'));
    // Until it opens, the link's window stays out of sight, its address loaded only once.
    await page.waitForLoadState('load');
    assert.equal(await page.evaluate(() => $('#urlif1').is(':visible')), false);
    assert.equal(page.requests.filter((url) => url.endsWith('/texima3.htm')).length, 1);
    for (let opening = 0; opening < 2; opening++) {
        await page.click('#urlBut1');
        assert.ok(await page.evaluate(() => $('#urlif1').dialog('isOpen')));
        assert.equal(await page.evaluate(() => $('.ui-dialog').length), 1);
        assert.equal(await page.evaluate(() => $('#urlif1 iframe').attr('src')), 'texima3.htm');
        assert.equal(await page.evaluate(() => document.body.style.overflow), 'hidden');
        await page.keyboard.press('Escape');
        assert.equal(await page.evaluate(() => $('#urlif1').dialog('isOpen')), false);
        assert.equal(await page.evaluate(() => document.body.style.overflow), 'visible');
    }
    await page.focus('#imaBut2');
    await page.keyboard.press('Enter');
    assert.ok(await page.evaluate(() => !!document.getElementById('miOverlayDiv')));
    await page.mouse.click(5, 5);
    assert.equal(await page.evaluate(() => !!document.getElementById('miOverlayDiv')), false);
    await page.screenshot({ path: path.join(root, 'texima1.png') });
});

test('page 2 reads itself aloud and offers its reading aids once the button shows them', async (t) => {
    const page = await open(t, 2);
    const visible = () => page.evaluate(() => ['listenBut', 'aumentarFuente', 'b_traduce', 'fontacc', 'b_access']
        .map((id) => $('#' + id).is(':visible')));
    assert.deepEqual(await visible(), [false, false, false, false, true]);
    await page.focus('#b_access');
    await page.keyboard.press('Enter');
    assert.deepEqual(await visible(), [true, true, true, true, true]);
    await page.focus('#listenBut');
    await page.keyboard.press('Enter');
    const spoken = await page.evaluate(() => window.spoken);
    assert.ok(spoken.some((s) => /Second page, read aloud\./.test(s.text)), JSON.stringify(spoken));
    const size = () => page.evaluate(() => parseFloat(getComputedStyle(document.querySelector('#plexonBody span')).fontSize));
    const before = await size();
    await page.click('#aumentarFuente');
    await page.click('#aumentarFuente');
    assert.equal(await size(), before + 2);
    await page.click('#restablecerFuente');
    assert.equal(await size(), before);
    // Any key but Tab on a size button does what its click does.
    await page.focus('#aumentarFuente');
    for (const key of ['Enter', 'Space', 'a']) await page.keyboard.press(key);
    assert.equal(await size(), before + 3);
    await page.focus('#disminuirFuente');
    await page.keyboard.press('Enter');
    assert.equal(await size(), before + 2);
    await page.focus('#restablecerFuente');
    await page.keyboard.press('x');
    assert.equal(await size(), before);
    await page.keyboard.press('Tab');
    assert.equal(await size(), before);
    // Its fonts and translator come from outside only because the page offers them.
    assert.ok(page.outside.some((u) => u.includes('translate_a/element.js')), JSON.stringify(page.outside));
    await page.screenshot({ path: path.join(root, 'texima2.png') });
});

// Each window.open recorded; a page turn still goes through.
async function recordWindows(page) {
    await page.addInitScript(() => {
        window.opened = [];
        const open = window.open;
        window.open = function (url, name, features) {
            window.opened.push([url, name, features]);
            return name === '_self' ? open.call(window, url, name) : null;
        };
    });
}

// Tab until id has the focus, as a pupil without a pointer does.
async function tabTo(page, id) {
    for (let i = 0; i < 60; ++i) {
        if (await page.evaluate(() => document.activeElement && document.activeElement.id) === id)
            return;
        await page.keyboard.press('Tab');
    }
    assert.fail(`no Tab reaches #${id}`);
}

test('the menu opens its web links in a new window and in a pop-up of its size', async (t) => {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    await recordWindows(page);
    await page.goto(server.url('/texima/texima2.htm'));
    await page.waitForFunction(() => typeof bookPage !== 'undefined');
    for (const id of ['#urlBut1', '#urlBut2'])
        assert.ok(await hitAtItsPlace(page, id), id);
    await page.click('#urlBut1');
    await page.focus('#urlBut2');
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => window.opened), [
        ['https://example.org/new#top', '_blank', undefined],
        ['https://example.org/pop', '_blank',
         'toolbar=no,directories=no,status=no,menubar=no,scrollbars=no,resizable=no,height=300,width=400']]);
});

test('the sound, video, embed, folder and file entries open in a white box on the dimmed page and close again', async (t) => {
    const page = await open(t, 2);
    const menu = 'texima_resources/media/menuFiles/';
    // Button, viewer, the entry's size as the box takes it, what the pupil uses in it.
    const entries = [
        ['#audBut3', 'audioPlayer', 300, 120, '#audioPlayer audio',
         { caption: 'Song', sources: [`${menu}2_3song.mp3`] }],
        ['#vidBut4', 'videoPlayer', 340, 220, '#videoPlayer video',
         { caption: '', sources: [`${menu}2_4film.mp4`], size: [320, 180] }],
        ['#embBut5', 'embedDIV', 320, 160, '#embedded', { caption: 'Map', sources: [] }],
        ['#folBut6', 'folderDIV', 420, 240, '#folderDIV iframe',
         { caption: '', sources: [], frame: `${menu}site/index.htm`, size: [420, 240] }],
        ['#filBut7', 'folderDIV', 320, 190, '#folderDIV iframe',
         { caption: '', sources: [], frame: `${menu}2_7sheet.txt`, size: [320, 190] }],
    ];
    for (const [button, id, width, height, player, expected] of entries) {
        assert.ok(await hitAtItsPlace(page, button), button);
        await page.focus(button);
        await page.keyboard.press('Enter');
        // A frame is as large as the box; what it shows must stand on the box.
        const frame = player.endsWith('iframe');
        const box = await assertViewerBox(page, id, width, height, { content: frame ? null : `#${id}` });
        const shown = await page.evaluate(([viewer, inner]) => {
            const div = document.getElementById(viewer);
            const e = document.querySelector(inner);
            const shown = { caption: div.querySelector('p')?.innerText.trim() ?? '',
                            sources: [...div.querySelectorAll('source')].map((s) => s.getAttribute('src')) };
            if (e.tagName === 'IFRAME') shown.frame = e.getAttribute('src');
            const player = div.querySelector('iframe, video');
            if (player) shown.size = [player.width, player.height].map(Number);
            return shown;
        }, [id, player]);
        assert.deepEqual(shown, expected, button);
        assert.ok(await hitAtItsPlace(page, player), `${player} is hit at its own place`);
        if (frame) {
            // The folder's start page, or the file, shown in the frame, its text on the box.
            await page.waitForFunction((inner) => {
                const d = document.querySelector(inner).contentDocument;
                return d && d.body && /The folder site|A sheet to read/.test(d.body.innerText);
            }, player);
            const text = await page.evaluate((inner) => {
                const f = document.querySelector(inner);
                const d = f.contentDocument;
                const walk = d.createTreeWalker(d.body, NodeFilter.SHOW_TEXT);
                while (walk.nextNode() && !walk.currentNode.data.trim());
                const range = d.createRange();
                range.selectNodeContents(walk.currentNode);
                const r = range.getBoundingClientRect(), at = f.getBoundingClientRect();
                return [at.left + r.left, at.top + r.top, at.left + r.right, at.top + r.bottom];
            }, player);
            assertInside(text, box, `the text of ${player}`);
        }
        for (const src of expected.sources)
            assert.ok((page.statuses[server.url('/texima/' + src)] ?? 200) < 400, src);
        if (button === '#embBut5') await page.screenshot({ path: path.join(root, 'texima2-embed.png') });
        if (button === '#folBut6') await page.screenshot({ path: path.join(root, 'texima2-folder.png') });
        await page.keyboard.press('Escape');
        assert.equal(await page.evaluate((v) => !!document.getElementById(v), id), false, button);
        assert.equal(await page.evaluate(() => document.body.style.overflow), 'visible', button);
    }
    // The dimmed page around a viewer closes it too.
    await page.click('#embBut5');
    await page.mouse.click(5, 5);
    assert.equal(await page.evaluate(() => !!document.getElementById('embedDIV')), false);
    assert.equal(await page.evaluate(() => document.getElementById('plexonActCanvas').width), 2);
    // No request went to a missing file.
    assert.deepEqual(Object.entries(page.statuses).filter(([, s]) => s >= 400), []);
});

test('a pupil without a pointer reads to the last page, opens the pages menu, a menu entry and the bold words', async (t) => {
    const page = await open(t);
    await page.addInitScript(() => {
        window.moves = 0;
        for (const kind of ['mousemove', 'pointermove', 'mousedown'])
            window.addEventListener(kind, () => ++window.moves, true);
    });
    await page.reload();
    await page.waitForFunction(() => typeof bookPage !== 'undefined');
    await tabTo(page, 'boldBut');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => $('#plexonBody b').attr('class')), 'showB');
    for (const n of [2, 3]) {
        await tabTo(page, 'goRightBut');
        await Promise.all([page.waitForURL(new RegExp(`texima${n}\\.htm$`)), page.keyboard.press('Enter')]);
        await page.waitForFunction((k) => typeof bookPage !== 'undefined' && bookPage.page === k, n);
    }
    assert.match(await page.evaluate(() => document.getElementById('plexonBody').innerText), /Third page/);
    await tabTo(page, 'menuBut');
    // Enter, Escape and the arrows are kept for the bar; any other key opens the menu.
    await page.keyboard.press('Space');
    assert.equal(await page.evaluate(() => document.activeElement.id), 's_1');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.activeElement.id === 's_2');
    await Promise.all([page.waitForURL(/texima2\.htm$/), page.keyboard.press('Enter')]);
    await page.waitForFunction(() => typeof bookPage !== 'undefined' && bookPage.page === 2);
    await tabTo(page, 'embBut5');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => $('#embedded').text()), 'A map here');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => !!document.getElementById('embedDIV')), false);
    assert.equal(await page.evaluate(() => window.moves), 0);
});
