// The published panorama page in headless Chromium, as a pupil plays it: the large picture
// shown at its page size with the image map the editor's clicks drew, every area a surface a
// pupil hits; a hotspot opened by a click and by Enter; the picture panned by the arrow keys with
// the markers following; a two-line tooltip; a picture, a video, a play-only sound and a folder
// page inside the page.
// The page comes from tests/pages/panorama/panorama_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds } from '../harness.mjs';

const root = path.join(webPagesDir, 'panorama');
const server = await serveFolder(root);

async function open(t, options = {}) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 }, ...options });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    await page.addInitScript(() => {
        window.opened = [];
        window.open = (...args) => { window.opened.push(args); return null; };
    });
    await recordSounds(page);
    await page.goto(server.url('/panorama/panorama.htm'));
    await page.waitForFunction(() => typeof $ !== 'undefined' && $('#ima').data('ui-draggable') !== undefined);
    t.after(() => {
        assertNoPageErrors(page);
        assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin)), []);
    });
    return page;
}

// The page position of picture pixel (x, y), after checking that the pointer there hits the area.
async function pointOf(page, area, x, y) {
    const at = await page.evaluate(([id, px, py]) => {
        const r = document.getElementById('ima').getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + px, r.top + py);
        return { x: r.left + px, y: r.top + py, hit: hit && hit.id };
    }, [area, x, y]);
    assert.equal(at.hit, area, `${area} is hit at picture pixel ${x},${y}`);
    return at;
}

test('the picture shows at its page size and the areas carry the drawn vertices', async (t) => {
    const page = await open(t);
    const shown = await page.evaluate(() => {
        const img = document.getElementById('ima');
        const r = img.getBoundingClientRect();
        return { natural: [img.naturalWidth, img.naturalHeight], shown: [r.width, r.height], alt: img.alt,
                 areas: [...document.querySelectorAll('map area')].map((a) => [a.id, a.coords, a.title]),
                 viewport: [$('#zoomer').width(), $('#zoomer').height()] };
    });
    assert.deepEqual(shown.natural, [3000, 1500]);
    assert.deepEqual(shown.shown, [800, 400]);
    assert.deepEqual(shown.viewport, [600, 400]);
    assert.equal(shown.alt, 'A valley at dawn');
    // Deleted hotspot 2 left no area; the one drawn next is 4.
    assert.deepEqual(shown.areas.map((a) => a[0]),
        ['area_1', 'area_3', 'area_4', 'area_5', 'area_6', 'area_7', 'area_8']);
    assert.deepEqual(shown.areas[0], ['area_1', '110,110,160,110,130,150', 'Torre']);
});

test('every area the editor drew has a surface that a pupil hits at its middle', async (t) => {
    const page = await open(t);
    const areas = await page.evaluate(() => {
        const img = document.getElementById('ima').getBoundingClientRect();
        const view = document.getElementById('zoomer').getBoundingClientRect();
        return [...document.querySelectorAll('map area')].map((a) => {
            const n = a.coords.split(',').map(Number);
            const corners = [];
            for (let i = 0; i + 1 < n.length; i += 2) corners.push([n[i], n[i + 1]]);
            const middle = corners.reduce((m, [x, y]) => [m[0] + x / corners.length, m[1] + y / corners.length], [0, 0]);
            const x = img.left + middle[0], y = img.top + middle[1];
            const inView = x > view.left && x < view.right && y > view.top && y < view.bottom;
            const hit = inView ? document.elementFromPoint(x, y) : null;
            return { id: a.id, shape: a.shape, corners, inView,
                     hit: hit && (hit.closest('svg')?.id ?? hit.id) };
        });
    });
    assert.ok(areas.length > 0);
    for (const area of areas) {
        assert.equal(area.shape, 'poly', area.id);
        const [a, ...rest] = area.corners;
        const b = rest.find(([x, y]) => x !== a[0] || y !== a[1]);
        const surface = b && rest.some(([x, y]) => (b[0] - a[0]) * (y - a[1]) !== (b[1] - a[1]) * (x - a[0]));
        assert.ok(surface, `${area.id} encloses a surface: ${JSON.stringify(area.corners)}`);
        // Inside the viewport, the middle is the area's own (or its marker's, which opens it too).
        if (area.inView)
            assert.ok([area.id, area.id.replace('area_', 'pt_')].includes(area.hit), `${area.id} is hit, not ${area.hit}`);
    }
    assert.ok(areas.filter((a) => a.inView).length >= 5);
});

test('a click inside a hotspot and Enter on it open its address; a click outside does nothing', async (t) => {
    const page = await open(t);
    const inside = await pointOf(page, 'area_1', 130, 125);
    await page.mouse.click(inside.x, inside.y);
    await page.mouse.click(inside.x + 200, inside.y + 200 - 100);
    assert.deepEqual(await page.evaluate(() => window.opened), [['https://example.org/torre?a=1&b=2']]);
    await page.focus('#area_1');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => window.opened.length), 2);
});

test('a tap on a hotspot or on its marker opens it once, and a click on the statement plays its sound', async (t) => {
    const page = await open(t, { hasTouch: true });
    const inside = await pointOf(page, 'area_1', 140, 130);
    await page.touchscreen.tap(inside.x, inside.y);
    assert.deepEqual(await page.evaluate(() => window.opened), [['https://example.org/torre?a=1&b=2']]);
    // The marker's touch, then the click the browser makes of it on the area below.
    const marker = await page.evaluate(() => {
        const r = document.getElementById('pt_1').getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2;
        return { x, y, hit: document.elementFromPoint(x, y).closest('svg')?.id };
    });
    assert.equal(marker.hit, 'pt_1');
    await page.touchscreen.tap(marker.x, marker.y);
    assert.equal(await page.evaluate(() => window.opened.length), 2);
    await page.click('#plexonEnu');
    assert.deepEqual(await page.evaluate(() => window.played), ['audioEnu']);
});

test('the arrow keys pan the picture 2 pixels at a time up to its edge, the markers following', async (t) => {
    const page = await open(t);
    const state = () => page.evaluate(() => {
        const marker = (id) => { const m = document.getElementById(id); if (!m) return null;
                                 const r = m.getBoundingClientRect(); return [r.left, r.top]; };
        const img = document.getElementById('ima').getBoundingClientRect();
        return { left: parseInt($('#ima').css('left'), 10), image: [img.left, img.top],
                 near: marker('pt_1'), far: marker('pt_7') };
    });
    const start = await state();
    assert.equal(start.left, 0);
    assert.deepEqual(start.near, [start.image[0] + 120, start.image[1] + 115]);
    assert.equal(start.far, null, 'a marker beyond the viewport is not shown');
    await page.focus('#zoomer');
    await page.keyboard.press('ArrowRight');
    assert.equal((await state()).left, -2);
    for (let i = 0; i < 120; ++i) await page.keyboard.press('ArrowRight');
    const end = await state();
    // 800 - 600: the right edges meet and the picture goes no further.
    assert.equal(end.left, -200);
    assert.deepEqual(end.far, [end.image[0] + 700, end.image[1] + 120]);
    assert.equal(end.near, null, 'a marker panned out of the viewport goes');
    await page.keyboard.press('ArrowLeft');
    assert.equal((await state()).left, -198);
});

test('a mouse drag pans the picture with the markers on their points at every step', async (t) => {
    const page = await open(t);
    const state = () => page.evaluate(() => {
        const img = document.getElementById('ima').getBoundingClientRect();
        const m = document.getElementById('pt_1').getBoundingClientRect();
        return { picture: [img.left, img.top], marker: [m.left, m.top] };
    });
    const start = await state();
    // A picture pixel no hotspot covers, dragged 60 pixels left in one step, then 40 more.
    const from = { x: start.picture[0] + 550, y: start.picture[1] + 200 };
    assert.equal(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y).id, from), 'ima');
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (const dx of [-60, -100]) {
        await page.mouse.move(from.x + dx, from.y);
        const now = await state();
        assert.deepEqual(now.picture, [start.picture[0] + dx, start.picture[1]]);
        assert.deepEqual(now.marker, [now.picture[0] + 120, now.picture[1] + 115], `after ${dx}`);
    }
    await page.mouse.up();
    const end = await state();
    assert.deepEqual(end.marker, [end.picture[0] + 120, end.picture[1] + 115]);
});

test('an address in the page waits out of sight inside the viewport until its hotspot opens it', async (t) => {
    const page = await open(t);
    const seen = await page.evaluate(() => {
        const frame = document.querySelector('#urlif8 iframe');
        const r = frame.getBoundingClientRect();
        // The part of the frame inside the window, and what a pupil sees at its middle.
        const left = Math.max(r.left, 0), right = Math.min(r.right, innerWidth);
        const top = Math.max(r.top, 0), bottom = Math.min(r.bottom, innerHeight);
        const hit = right > left && bottom > top ? document.elementFromPoint((left + right) / 2, (top + bottom) / 2) : null;
        return { inViewport: !!frame.closest('#zoomer'), hit: !!hit && frame.parentNode.contains(hit),
                 main: document.getElementById('plexon_zoom').parentNode.id,
                 author: document.getElementById('plexonAutor').parentNode.tagName };
    });
    assert.deepEqual(seen, { inViewport: true, hit: false, main: 'plexonMain', author: 'BODY' });
    // The keyboard passes it by as the pointer does: a round of Tab never lands in it.
    const reached = [];
    for (let i = 0; i < 12; ++i) {
        await page.keyboard.press('Tab');
        reached.push(await page.evaluate(() => document.activeElement.tagName));
    }
    assert.ok(reached.includes('AREA') && !reached.includes('IFRAME'), reached.join(' '));
    const at = await pointOf(page, 'area_8', 530, 280);
    await page.mouse.click(at.x, at.y);
    const frame = await page.waitForFunction(() => {
        const f = document.querySelector('#folderDIV iframe');
        return f && f.contentDocument && f.contentDocument.getElementById('inner') && f.getAttribute('src');
    });
    assert.equal(await frame.jsonValue(), 'inner.htm');
    await page.screenshot({ path: path.join(root, 'panorama-inner.png') });
});

test('hovering a marker shows its tooltip on two lines', async (t) => {
    const page = await open(t);
    const marker = await page.evaluate(() => {
        const r = document.getElementById('pt_1').getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2,
                 hit: document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2).closest('svg')?.id };
    });
    assert.equal(marker.hit, 'pt_1');
    await page.mouse.move(marker.x, marker.y);
    await page.waitForFunction(() => $('#tt_1').hasClass('active')
        && getComputedStyle(document.getElementById('tt_1')).opacity === '1');
    const tip = await page.evaluate(() => {
        const el = document.getElementById('tt_1');
        const r = el.getBoundingClientRect();
        return { lines: el.innerText.split('\n').filter((l) => l.trim()), top: r.bottom,
                 marker: document.getElementById('pt_1').getBoundingClientRect().top };
    });
    assert.deepEqual(tip.lines, ['uno', 'dos']);
    assert.ok(tip.top <= tip.marker, 'the tooltip stands above its marker');
});

test('a picture in the page fades in on the overlay and Escape closes it', async (t) => {
    const page = await open(t);
    const at = await pointOf(page, 'area_3', 280, 125);
    await page.mouse.click(at.x, at.y);
    await page.waitForFunction(() => {
        const c = document.getElementById('plexonActCanvas');
        if (c.width < 100) return false;
        const p = c.getContext('2d').getImageData(c.width / 2, c.height / 2, 1, 1).data;
        return p[0] + p[1] + p[2] > 200;
    });
    const overlay = await page.evaluate(() => {
        const c = document.getElementById('plexonActCanvas');
        const s = getComputedStyle(c);
        return { z: s.zIndex, shown: s.display !== 'none', size: [c.width, c.height], label: c.getAttribute('aria-label'),
                 focused: document.activeElement === c };
    });
    assert.deepEqual(overlay, { z: '5', shown: true, size: [1000, 700], label: 'The "near" hill', focused: true });
    await page.keyboard.press('Escape');
    assert.deepEqual(await page.evaluate(() => {
        const c = document.getElementById('plexonActCanvas');
        return [c.width, c.height, getComputedStyle(c).display];
    }), [2, 2, 'none']);
});

test('a video opens in a window inside the page that moves and resizes and closes on the overlay', async (t) => {
    const page = await open(t);
    const at = await pointOf(page, 'area_4', 430, 125);
    await page.mouse.click(at.x, at.y);
    const box = await page.evaluate(() => {
        const div = $('#folderDIV');
        return { header: div.find('.divheader').text(), video: div.find('video#player').length,
                 sources: div.find('video#player source').map((i, s) => $(s).attr('src')).get(),
                 size: [div.outerWidth(), div.outerHeight()], z: div.css('z-index'),
                 moves: div.hasClass('ui-draggable'), resizes: div.hasClass('ui-resizable') };
    });
    assert.equal(box.header, 'Clip');
    assert.equal(box.video, 1);
    assert.deepEqual(box.sources, ['panorama_resources/media/4_clip.mp4']);
    assert.equal(box.z, '999');
    assert.ok(box.moves && box.resizes);
    await page.screenshot({ path: path.join(root, 'panorama-video.png') });
    // A click on the dimmed page beside the window closes it.
    await page.mouse.click(20, 680);
    assert.equal(await page.evaluate(() => $('#folderDIV').length), 0);
});

test('a play-only sound plays at a click, stopping the others', async (t) => {
    const page = await open(t);
    const at = await pointOf(page, 'area_5', 130, 275);
    await page.mouse.click(at.x, at.y);
    assert.deepEqual(await page.evaluate(() => window.played), ['au_5']);
    assert.equal(await page.evaluate(() => $('#folderDIV').length), 0);
});

test('the keyboard alone reaches every hotspot and opens and closes its content', async (t) => {
    const page = await open(t);
    const focusedId = () => page.evaluate(() => document.activeElement && document.activeElement.id);
    const reached = [];
    for (let i = 0; i < 20 && !reached.includes('area_3'); ++i) {
        await page.keyboard.press('Tab');
        reached.push(await focusedId());
    }
    assert.ok(reached.includes('area_1') && reached.includes('zoomer'), reached.join(' '));
    assert.equal(await focusedId(), 'area_3');
    await page.keyboard.press('Enter');
    assert.equal(await focusedId(), 'plexonActCanvas');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('plexonActCanvas').width), 2);
    await page.focus('#area_5');
    await page.keyboard.press(' ');
    assert.deepEqual(await page.evaluate(() => window.played), ['au_5']);
});

test('a folder page opens in the page and its frame loads', async (t) => {
    const page = await open(t);
    const at = await pointOf(page, 'area_6', 280, 280);
    await page.mouse.click(at.x, at.y);
    const frame = await page.waitForFunction(() => {
        const f = document.querySelector('#folderDIV iframe');
        return f && f.contentDocument && f.contentDocument.getElementById('hi') && f.getAttribute('src');
    });
    assert.equal(await frame.jsonValue(), 'panorama_resources/media/menuFiles/My_site/index.htm');
    assert.equal(await page.evaluate(() => $('#folderDIV .divheader').text()), 'Site');
});

// The windows page: each hotspot's window recorded with what is written into it.
async function openWindows(t) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    await page.addInitScript(() => {
        window.opened = [];
        window.open = (...args) => {
            const w = { args, html: '', focused: false, focus() { w.focused = true; },
                        document: { open() {}, write(s) { w.html += s; }, close() {} } };
            window.opened.push(w);
            return w;
        };
    });
    await page.goto(server.url('/windows/windows.htm'));
    await page.waitForFunction(() => typeof $ !== 'undefined' && document.readyState === 'complete');
    t.after(() => {
        assertNoPageErrors(page);
        assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin)), []);
    });
    return page;
}

async function openedBy(page, area) {
    const at = await pointOf(page, area, (Number(area.slice(5)) - 1) * 100 + 30, 25);
    await page.mouse.click(at.x, at.y);
    return page.evaluate(() => {
        const w = window.opened.pop();
        const doc = new DOMParser().parseFromString(w.html, 'text/html');
        const attrs = (sel, name) => [...doc.querySelectorAll(sel)].map((e) => e.getAttribute(name));
        return { args: w.args, focused: w.focused, title: doc.title,
                 paragraphs: [...doc.querySelectorAll('p')].map((e) => e.textContent),
                 img: attrs('img', 'src'), alt: attrs('img', 'alt'), sources: attrs('source', 'src'),
                 types: attrs('source', 'type'), frames: attrs('iframe', 'src'),
                 classes: attrs('p[class]', 'class') };
    });
}

const popUp = (w, h) => `height=${h},width=${w},toolbar=no,directories=no,status=no,menubar=no,scrollbars=no,resizable=no`;

test('the new windows and pop-ups show their content under the hotspot title as typed', async (t) => {
    const page = await openWindows(t);
    const image = await openedBy(page, 'area_1');
    // An empty window the document is written into; opened at the picture's address, its load
    // would replace the document.
    assert.deepEqual(image.args, ['', 'image']);
    assert.equal(image.title, 'Tom "&" <Jerry>');
    assert.deepEqual([image.img, image.alt, image.focused], [['windows_resources/media/1_cat.png'], ['A <b> cat'], true]);

    const song = await openedBy(page, 'area_2');
    assert.deepEqual(song.args, ['', 'audio', popUp(300, 80)]);
    assert.deepEqual(song.sources, ['windows_resources/media/2_song.ogg', 'windows_resources/media/2_song.mp3']);
    assert.deepEqual(song.types, ['audio/ogg', 'audio/mpeg']);
    assert.equal(song.title, 'Song');

    const film = await openedBy(page, 'area_3');
    assert.deepEqual(film.args, ['', 'video']);
    assert.deepEqual(film.sources, ['windows_resources/media/3_film.mp4']);

    const embed = await openedBy(page, 'area_4');
    assert.deepEqual(embed.args, ['', 'video', popUp(420, 340)]);
    assert.deepEqual(embed.classes, ['x']);
    assert.deepEqual(embed.paragraphs, ['Embed', "It's #1 {ok} @home", 'line two']);

    const notes = await openedBy(page, 'area_5');
    assert.deepEqual(notes.args, ['', '_blank', popUp(520, 240)]);
    assert.deepEqual(notes.frames, ['windows_resources/media/menuFiles/notes.txt']);
    const served = await page.evaluate(async () => (await fetch('windows_resources/media/menuFiles/notes.txt')).text());
    assert.equal(served, 'Some notes');

    const at = await pointOf(page, 'area_6', 530, 25);
    await page.mouse.click(at.x, at.y);
    assert.deepEqual(await page.evaluate(() => window.opened.pop().args), ['https://example.org/site', '_blank',
        'height=480,width=640,toolbar=no,directories=no,status=no,menubar=no,scrollbars=yes,resizable=yes']);
});
