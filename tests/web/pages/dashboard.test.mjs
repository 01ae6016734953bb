// The published dashboards in headless Chromium, as a pupil plays them. "dashboard": a merged
// table of six content kinds hit where its cells stand, an alternating cell whose click text
// holds markup, a click sound, one action per target, and the keyboard alone reaching and
// clicking every cell. "viewers": the sound, video, embed, folder and file viewers in the page
// as white boxes on the dimmed page, the file and video windows, the page's dialog, and an
// outside service's embed code (fitted and not in cells, and in the page's embed viewer),
// answered by a stand-in on a second port. "noaddress": clicks whose address was left empty. The
// pages come from tests/pages/dashboard/dashboard_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serveFolder, frameWhere, assertNoPageErrors, webPagesDir, openPage, recordSounds, assertViewerBox } from '../harness.mjs';

const root = path.join(webPagesDir, 'dashboard');
const server = await serveFolder(root);

// The outside video service the embed code names, answered from a server of its own.
const serviceRoot = fs.mkdtempSync(path.join(os.tmpdir(), 'service-'));
fs.mkdirSync(path.join(serviceRoot, 'embed'));
fs.writeFileSync(path.join(serviceRoot, 'embed', 'standin.htm'),
                 '<!DOCTYPE html><html><body><p id="standin">The service</p></body></html>');
const service = await serveFolder(serviceRoot);
const serviceHost = 'http://video.example/';

async function open(t, name = 'dashboard') {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    // Every window is recorded; those a viewer writes itself (opened on "") really open.
    await page.addInitScript(() => {
        window.opened = [];
        const real = window.open.bind(window);
        window.open = (...args) => { window.opened.push(args); return args[0] === '' ? real(...args) : null; };
    });
    // Only where the service is embedded: a route holds up a picture a written window asks for.
    if (name === 'viewers')
        await page.route(`${serviceHost}**`, async (route) => route.fulfill({
            response: await route.fetch({ url: service.url(new URL(route.request().url()).pathname) }) }));
    await recordSounds(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => typeof $ !== 'undefined' && $('.cell').attr('tabindex') === '0');
    t.after(() => {
        assertNoPageErrors(page);
        assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin) && !u.startsWith(serviceHost)
                                                     && u !== 'about:blank'), []);
    });
    return page;
}

// The centre of the cell's lower part, after checking that the pointer there hits the cell.
async function cellPoint(page, id) {
    const at = await page.evaluate((cell) => {
        const r = document.getElementById(cell).getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height * 0.8;
        const hit = document.elementFromPoint(x, y);
        return { x, y, hit: hit?.closest('td')?.id, tag: hit?.tagName };
    }, id);
    assert.equal(at.hit, id, `${id} is hit at its centre`);
    assert.ok(!['IFRAME', 'AUDIO', 'VIDEO'].includes(at.tag), `${id} is hit outside its content`);
    return at;
}

async function clickCell(page, id) {
    const at = await cellPoint(page, id);
    await page.mouse.click(at.x, at.y);
}

const canvasShown = (page) => page.waitForFunction(
    () => getComputedStyle(document.getElementById('plexonActCanvas')).zIndex === '15');
const canvasIdle = (page) => page.waitForFunction(() => document.getElementById('plexonActCanvas').width === 2);

// The frame whose address ends in `end`, once its body is there.
// A new frame first holds a complete about:blank document, so the frame's own
// address is what shows that its page has loaded.
async function frameEnding(page, end) {
    await page.waitForFunction((e) => [...document.querySelectorAll('iframe')].some((f) =>
        f.contentDocument?.location.href.endsWith(e) && f.contentDocument.readyState === 'complete'), end);
    return frameWhere(page, (url) => url.endsWith(end));
}

test('the merged table shows six kinds of content, its texts and the picture behind "Hola"', async (t) => {
    const page = await open(t);
    const shown = await page.evaluate(async () => {
        const cells = [...document.querySelectorAll('td')].map((td) => td.id);
        const b1 = document.getElementById('c2_1_2_1');
        const picture = getComputedStyle(b1).backgroundImage;
        const image = new Image();
        image.src = picture.slice(5, -2);
        await image.decode();
        const text = document.querySelector('#txt2_1_2_1 p');
        const r = text.getBoundingClientRect(), cell = b1.getBoundingClientRect();
        const spans = (id) => [document.getElementById(id).colSpan, document.getElementById(id).rowSpan];
        return { cells, picture, natural: [image.naturalWidth, image.naturalHeight],
                 hola: text.textContent, inside: r.left >= cell.left && r.right <= cell.right + 1,
                 spans: [spans('c3_1_4_2'), spans('c1_3_2_3')],
                 size: [document.getElementById('c3_1_4_2').offsetWidth, document.getElementById('c3_1_4_2').offsetHeight],
                 sound: $('#c2_2_2_2 audio.auc source').attr('src'),
                 title: document.title, embed: document.getElementById('code')?.dataset.x };
    });
    assert.deepEqual(shown.cells, ['c1_1_1_1', 'c2_1_2_1', 'c3_1_4_2', 'c1_2_1_2', 'c2_2_2_2',
        'c1_3_2_3', 'c3_3_3_3', 'c4_3_4_3']);
    assert.match(shown.picture, /initial\/15_photo\.png/);
    assert.deepEqual(shown.natural, [640, 480]);
    assert.equal(shown.hola, 'Hola');
    assert.ok(shown.inside, 'the text stays inside its cell');
    assert.deepEqual(shown.spans, [[2, 2], [2, 1]]);
    assert.ok(shown.size[0] > 300 && shown.size[1] > 200, `the merged cell spans two by two: ${shown.size}`);
    assert.equal(shown.sound, 'dashboard_resources/media/initial/16_song.mp3');
    assert.equal(shown.title, 'Dashboard <1>');
    assert.equal(shown.embed, '#1 {ok} @home');
    const framed = await frameEnding(page, '/dashboard/inner.htm');
    assert.equal(await framed.evaluate(() => document.getElementById('inner').textContent), 'Inner');
    const site = await frameEnding(page, 'dashboard_resources/media/My_site/index.htm');
    assert.equal(await site.evaluate(() => document.getElementById('hi').textContent), 'Hola sitio');
    const notes = await frameEnding(page, 'dashboard_resources/media/initial/32_notes.txt');
    assert.equal(await notes.evaluate(() => document.body.textContent.trim()), 'Notes for the class');

    // A content cell's text steps aside under the pointer and comes back.
    const at = await cellPoint(page, 'c2_2_2_2');
    await page.mouse.move(at.x, at.y);
    assert.equal(await page.evaluate(() => $('#txt2_2_2_2').css('visibility')), 'hidden');
    await page.mouse.move(5, 690);
    assert.equal(await page.evaluate(() => $('#txt2_2_2_2').css('visibility')), 'visible');
    // So does it while the cell has the focus; the other cells' texts stay.
    await page.focus('#c2_2_2_2');
    assert.deepEqual(await page.evaluate(() => [$('#txt2_2_2_2').css('visibility'), $('#txt2_1_2_1').css('visibility')]),
                     ['hidden', 'visible']);
    // Over the picture cell, under the pointer or with the focus, "Hola" stays shown where the
    // pupil reads it. The cell is named by its picture's text.
    const picture = await cellPoint(page, 'c2_1_2_1');
    await page.mouse.move(picture.x, picture.y);
    const holaShown = () => page.evaluate(() => {
        const text = document.querySelector('#txt2_1_2_1 p');
        const r = text.getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return getComputedStyle(text).visibility === 'visible' && (hit === text || text.contains(hit));
    });
    assert.ok(await holaShown(), 'under the pointer');
    await page.focus('#c2_1_2_1');
    assert.deepEqual(await page.evaluate(() => [$('#txt2_2_2_2').css('visibility'), $('#txt2_1_2_1').css('visibility')]),
                     ['visible', 'visible']);
    assert.ok(await holaShown(), 'with the focus');
    await page.evaluate(() => document.activeElement.blur());
    assert.equal(await page.evaluate(() => document.getElementById('c2_1_2_1').getAttribute('aria-label')), 'A "blue" square');
    await page.screenshot({ path: path.join(root, 'dashboard.png') });
});

test('the alternating cell shows its click text and its own text again, and plays its sound', async (t) => {
    const page = await open(t);
    const state = () => page.evaluate(() => ({
        text: $('#txt1_1_1_1 p').text(), html: $('#txt1_1_1_1 p').html(),
        colour: getComputedStyle(document.getElementById('txt1_1_1_1')).color }));
    assert.deepEqual(await state(), { text: '¿Listo?', html: '¿Listo?', colour: 'rgb(255, 128, 0)' });
    await clickCell(page, 'c1_1_1_1');
    const clicked = await state();
    assert.equal(clicked.text, 'Sí & ya');
    assert.equal(clicked.colour, 'rgb(0, 0, 255)');
    assert.deepEqual(await page.evaluate(() => window.played), ['audio_1_1_1_1']);
    await clickCell(page, 'c1_1_1_1');
    assert.equal((await state()).text, '¿Listo?');
    await clickCell(page, 'c1_1_1_1');
    assert.equal((await state()).text, 'Sí & ya');
});

// The pixel of the overlay canvas at (x, y), as [r, g, b, a].
const pixel = (page, x, y) => page.evaluate(([px, py]) =>
    [...document.getElementById('plexonActCanvas').getContext('2d').getImageData(px, py, 1, 1).data], [x, y]);

test('each target opens its action: a new window, a pop-up picture, a picture in the page', async (t) => {
    const page = await open(t);
    await clickCell(page, 'c3_1_4_2');
    assert.deepEqual(await page.evaluate(() => window.opened), [['https://example.org/a?b=1&c=#top', '_blank']]);

    const [popup] = await Promise.all([page.waitForEvent('popup'), clickCell(page, 'c2_2_2_2')]);
    const features = await page.evaluate(() => window.opened[1]);
    assert.deepEqual(features.slice(0, 2), ['', 'image']);
    assert.match(features[2], /^height=240,width=320,toolbar=no,/);
    await popup.waitForLoadState();
    assert.deepEqual(await popup.evaluate(async () => {
        const img = document.querySelector('img');
        await img.decode();
        return [new URL(img.src).pathname, img.alt, img.naturalWidth];
    }), ['/dashboard/dashboard_resources/media/menuFiles/ima16_near.png', 'A red pop-up', 300]);
    await popup.close();

    await clickCell(page, 'c4_3_4_3');
    await canvasShown(page);
    assert.equal(await page.evaluate(() => $('#plexonActCanvas').attr('aria-label')), 'A red "box"');
    // The picture fades in over the dimmed page.
    await page.waitForFunction(() => {
        const c = document.getElementById('plexonActCanvas');
        const d = c.getContext('2d').getImageData(c.width / 2, c.height / 2, 1, 1).data;
        return d[0] > 150 && d[1] < 100;
    });
    assert.equal(await page.evaluate(() => document.elementFromPoint(500, 690).id), 'plexonActCanvas');
    await page.mouse.click(500, 690);
    await canvasIdle(page);
    await clickCell(page, 'c4_3_4_3');
    await canvasShown(page);
    await page.keyboard.press('Escape');
    await canvasIdle(page);
});

test('the keyboard alone reaches every cell in order and its keys click them', async (t) => {
    const page = await open(t);
    const reached = [];
    const effects = {};
    for (let i = 0; i < 40 && reached.at(-1) !== 'c4_3_4_3'; ++i) {
        await page.keyboard.press('Tab');
        const id = await page.evaluate(() => (document.activeElement.tagName === 'TD' ? document.activeElement.id : ''));
        if (!id || reached.includes(id)) continue;
        reached.push(id);
        if (id === 'c1_1_1_1') {
            await page.keyboard.press('Enter');
            effects.text = await page.evaluate(() => $('#txt1_1_1_1 p').text());
            await page.keyboard.press('Enter');
            effects.back = await page.evaluate(() => $('#txt1_1_1_1 p').text());
        } else if (id === 'c3_1_4_2' || id === 'c2_2_2_2') {
            await page.keyboard.press('Enter');
        }
    }
    assert.deepEqual(reached, ['c1_1_1_1', 'c2_1_2_1', 'c3_1_4_2', 'c1_2_1_2', 'c2_2_2_2',
        'c1_3_2_3', 'c3_3_3_3', 'c4_3_4_3']);
    assert.deepEqual(effects, { text: 'Sí & ya', back: '¿Listo?' });
    assert.deepEqual(await page.evaluate(() => window.played), ['audio_1_1_1_1', 'audio_1_1_1_1']);
    assert.deepEqual(await page.evaluate(() => window.opened.map((o) => o.slice(0, 2))),
        [['https://example.org/a?b=1&c=#top', '_blank'], ['', 'image']]);
    for (const popup of page.context().pages().filter((p) => p !== page)) await popup.close();

    // The picture in the page takes the focus and Escape gives the page back.
    await page.keyboard.press('Enter');
    await canvasShown(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'plexonActCanvas');
    await page.keyboard.press('Escape');
    await canvasIdle(page);
});

test('a dashboard an older project shares both ways fills its page across and every cell takes its share', async (t) => {
    const page = await open(t, 'shares');
    const fill = await page.evaluate(() => {
        const table = document.querySelector('table').getBoundingClientRect();
        const area = document.getElementById('plexonAct');
        const a = area.getBoundingClientRect();
        return { across: [Math.round(table.width), Math.round(a.width)],
                 rows: [...document.querySelectorAll('tr')].map((tr) => Math.round(tr.getBoundingClientRect().height)) };
    });
    assert.ok(Math.abs(fill.across[0] - fill.across[1]) <= 4, `the table as wide as its page: ${fill.across}`);
    assert.equal(fill.rows.length, 2);
    assert.ok(Math.abs(fill.rows[0] - fill.rows[1]) <= 2 && fill.rows[0] > 100, `two rows of half the height: ${fill.rows}`);
    await page.screenshot({ path: path.join(root, 'shares.png') });
    const widths = await page.evaluate(() => {
        const table = document.querySelector('table').getBoundingClientRect().width;
        return [...document.querySelectorAll('tr:first-child td')].map((td) => Math.round(100 * td.getBoundingClientRect().width / table));
    });
    assert.equal(widths.length, 3);
    for (const w of widths) assert.ok(w >= 31 && w <= 34, `${w} % is a third`);
    // The text box keeps its cell's height when the window changes.
    const heights = () => page.evaluate(() => [$('#c1_1_1_1').height(), $('#txt1_1_1_1').height()]);
    const [before] = await heights();
    await page.setViewportSize({ width: 800, height: 450 });
    await page.waitForFunction((old) => $('#c1_1_1_1').height() !== old && $('#c1_1_1_1').height() === $('#txt1_1_1_1').height(),
                               before);
    const [cell, text] = await heights();
    assert.ok(cell < before, `the cell is lower: ${before} -> ${cell}`);
    assert.equal(text, cell);
});

// Checks the white box of a viewer with content of width x height, and the content element
// standing on it, inside the window.
// The sound player stands on its box (the paragraph's margin below it may not); the folder's
// frame, as large as the box and set 10 pixels in, is left out.
async function assertBox(page, id, width, height) {
    assert.deepEqual(await page.evaluate(() => [innerWidth, innerHeight]), [1000, 700]);
    const content = { audioPlayer: '#audioPlayer audio', folderDIV: null };
    await assertViewerBox(page, id, width, height, { content: id in content ? content[id] : `#${id}` });
}

async function closeByBackdrop(page, id) {
    assert.equal(await page.evaluate(() => document.elementFromPoint(500, 690).id), 'plexonActCanvas');
    await page.mouse.click(500, 690);
    await canvasIdle(page);
    assert.equal(await page.evaluate((e) => document.getElementById(e), id), null);
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).overflow), 'visible');
}

test('the viewers in the page are white boxes on the dimmed page, closed by a click beside them', async (t) => {
    const page = await open(t, 'viewers');
    const menu = 'viewers_resources/media/menuFiles/';

    await clickCell(page, 'c1_1_1_1');
    await canvasShown(page);
    await assertBox(page, 'videoPlayer', 340, 220);
    assert.deepEqual(await page.evaluate(() => {
        const video = document.querySelector('#videoPlayer video');
        return [video.width, video.height, video.controls, [...video.querySelectorAll('source')].map((s) => [s.getAttribute('src'), s.type]),
                document.getElementById('videoPlayer').textContent];
    }), [320, 180, true, [[`${menu}vi0_clip.ogv`, 'video/ogg'], [`${menu}vi0_clip.mp4`, 'video/mp4']], '']);
    // Chromium plays no Ogg video: the MP4 is the one it takes.
    await page.waitForFunction(() => document.querySelector('#videoPlayer video').currentSrc.endsWith('vi0_clip.mp4'));
    await page.waitForFunction(() => document.querySelector('#videoPlayer video').readyState >= 1);
    await closeByBackdrop(page, 'videoPlayer');

    await clickCell(page, 'c2_1_2_1');
    await canvasShown(page);
    await assertBox(page, 'embedDIV', 320, 190);
    assert.equal(await page.evaluate(() => $('#embedDIV #upcode').text()), 'Up # } @');
    const outside = await (await page.$('#embedDIV iframe')).contentFrame();
    await outside.waitForSelector('#standin');
    assert.equal(outside.url(), `${serviceHost}embed/standin.htm`);
    await closeByBackdrop(page, 'embedDIV');

    await clickCell(page, 'c2_2_2_2');
    await canvasShown(page);
    await assertBox(page, 'audioPlayer', 300, 100);
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#audioPlayer audio source')]
        .map((s) => [s.getAttribute('src'), s.type])),
        [[`${menu}au16_song.ogg`, 'audio/ogg'], [`${menu}au16_song.mp3`, 'audio/mpeg']]);
    await page.screenshot({ path: path.join(root, 'viewers-sound.png') });
    await closeByBackdrop(page, 'audioPlayer');

    await clickCell(page, 'c3_2_3_2');
    await canvasShown(page);
    await assertBox(page, 'folderDIV', 420, 290);
    const site = await frameEnding(page, `${menu}My_site/index.htm`);
    assert.equal(await site.evaluate(() => document.getElementById('hi').textContent), 'Hola sitio');
    assert.deepEqual(await page.evaluate(() => [$('#folderDIV iframe').attr('width'), $('#folderDIV iframe').attr('height')]),
        ['420', '290']);
    await closeByBackdrop(page, 'folderDIV');

    await clickCell(page, 'c1_2_1_2');
    await canvasShown(page);
    const notes = await frameEnding(page, `${menu}ar1_notes.txt`);
    assert.equal(await notes.evaluate(() => document.body.textContent.trim()), 'Notes for the class');
    await closeByBackdrop(page, 'folderDIV');

    await clickCell(page, 'c4_2_4_2');
    await page.waitForFunction(() => $('#urlif46').dialog('isOpen'));
    const inner = await frameEnding(page, '/viewers/inner.htm');
    assert.equal(await inner.evaluate(() => document.getElementById('inner').textContent), 'Inner');
    assert.ok(await page.evaluate(() => $('#urlif46').dialog('option', 'modal')));
    await page.evaluate(() => $('#urlif46').dialog('close'));
    await page.screenshot({ path: path.join(root, 'viewers.png') });
});

test('a click whose address was left empty changes its cell and opens no window, pop-up or dialog',
     async (t) => {
    const page = await open(t, 'noaddress');
    const shown = (id) => page.evaluate((cell) => $(`#txt${cell.substring(1)} p`).text(), id);
    for (const [id, before, after] of [['c1_1_1_1', 'Open', 'Opened'], ['c2_1_2_1', 'Pop', 'Popped'],
                                       ['c3_1_3_1', 'Here', 'Shown here']]) {
        assert.equal(await shown(id), before);
        await clickCell(page, id);
        assert.equal(await shown(id), after, id);
    }
    assert.deepEqual(await page.evaluate(() => [window.opened, $('.ui-dialog:visible').length]), [[], 0]);
    assert.deepEqual(page.context().pages().length, 1);
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, 'dashboard-noaddress.png') });
});

test('the file and video windows write their own documents, the pop-ups at their size', async (t) => {
    const page = await open(t, 'viewers');
    const menu = '/viewers/viewers_resources/media/menuFiles/';
    const inWindow = async (cell) => {
        const [popup] = await Promise.all([page.waitForEvent('popup'), clickCell(page, cell)]);
        await popup.waitForLoadState();
        return popup;
    };
    const file = await inWindow('c3_1_3_1');
    await file.waitForFunction(() => document.querySelector('iframe')?.contentDocument?.body?.textContent.trim());
    assert.deepEqual(await file.evaluate(() => [new URL(document.querySelector('iframe').src).pathname,
                                                document.querySelector('iframe').contentDocument.body.textContent.trim()]),
                     [`${menu}ar30_notes.txt`, 'Notes for the class']);
    await file.close();
    const pop = await inWindow('c4_1_4_1');
    assert.equal(await pop.evaluate(() => new URL(document.querySelector('iframe').src).pathname), `${menu}ar45_notes.txt`);
    await pop.close();
    const film = await inWindow('c3_3_3_3');
    assert.deepEqual(await film.evaluate(() => {
        const video = document.querySelector('video');
        return [video.width, video.height, new URL(video.querySelector('source').src).pathname];
    }), [320, 180, `${menu}vi32_clip.mp4`]);
    await film.close();
    const opened = await page.evaluate(() => window.opened);
    assert.deepEqual(opened.map((o) => o.slice(0, 2)), [['', '_blank'], ['', '_blank'], ['', 'video']]);
    assert.equal(opened[0].length, 2, 'the new window has no features');
    assert.match(opened[1][2], /^height=240,width=320,toolbar=no,directories=no,status=no,menubar=no,scrollbars=no,resizable=no$/);
    assert.match(opened[2][2], /^height=220,width=340,/);
});

test('an outside service fitted to its cell is asked for over http, and as pasted without the fit', async (t) => {
    const html = fs.readFileSync(path.join(root, 'viewers', 'viewers.htm'), 'utf8');
    assert.ok(html.includes('<iframe width="100%" height="100%" src="http://video.example/embed/standin.htm"'));
    assert.ok(html.includes('<iframe width="100" height="60" src="//video.example/embed/standin.htm"'));
    const page = await open(t, 'viewers');
    const frames = await page.evaluate(() => ['c1_3_1_3', 'c2_3_2_3'].map((id) => {
        const td = document.getElementById(id), frame = td.querySelector('iframe');
        return { src: frame.src, width: frame.getBoundingClientRect().width, cell: td.clientWidth };
    }));
    assert.equal(frames[0].src, 'http://video.example/embed/standin.htm');
    assert.ok(Math.abs(frames[0].width - frames[0].cell) <= 1, `the fitted frame fills its cell: ${JSON.stringify(frames[0])}`);
    assert.equal(frames[1].width, 100);
    for (const frame of page.frames().filter((f) => f.url().startsWith(serviceHost)))
        assert.equal(await frame.evaluate(() => document.getElementById('standin').textContent), 'The service');
    assert.equal(page.frames().filter((f) => f.url() === `${serviceHost}embed/standin.htm`).length, 2);
});
