// The published SVG page in headless Chromium, as a pupil points, clicks and touches it: a
// hover that restyles and toggles another element with a tooltip beside the pointer, a picture
// pop-up, a sound played in the page, a video box over the page, a zoom that also shows an
// element hidden at start, a web address, the text's links running events, and the bar with
// its magnifier, information box and full screen. The page comes from
// tests/pages/msvg/msvg_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { axeViolations } from '../axe.mjs';
import { serveFolder, focusedAccessible, assertNoPageErrors, assertArrowFontEarly, webPagesDir, openPage, recordSounds,
         installFakeClock, freezeClock, runClockUntil } from '../harness.mjs';
import { recordPointerMoves, assertNoPointerMoved } from '../common.mjs';

const root = path.join(webPagesDir, 'msvg');
const server = await serveFolder(root);

async function open(t, options = {}, clock = false, prepare = async () => {}) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 }, ...options, ...(clock ? { clock: true } : {}) });
    await prepare(page);
    await page.addInitScript(() => {
        window.opened = [];
        window.open = (...args) => { window.opened.push(args); return null; };
    });
    if (clock) await installFakeClock(page);
    await page.goto(server.url('/msvg/msvg.htm'));
    await page.waitForFunction(() => typeof $ !== 'undefined' && document.getElementById('startBut'));
    // Once started, only the test moves the clock, so a loaded machine shortens no timer.
    if (clock) {
        await page.waitForFunction(() => $.isReady);
        await freezeClock(page);
    }
    t.after(() => assertNoPageErrors(page));
    return page;
}

// The middle of an element, after checking that the pointer there hits it.
async function middleOf(page, id) {
    const at = await page.evaluate((name) => {
        const r = document.getElementById(name).getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2;
        const hit = document.elementFromPoint(x, y);
        return { x, y, hit: hit && (hit.id || hit.parentNode.id) };
    }, id);
    assert.equal(at.hit, id, `${id} is hit at its middle`);
    return at;
}

const display = (page, id) => page.evaluate((name) => getComputedStyle(document.getElementById(name)).display, id);

test('pointing at the lake restyles and shows the town with the tooltip beside the pointer', async (t) => {
    const page = await open(t);
    assert.equal(await display(page, 'town'), 'none', 'hidden at start');
    const lake = await middleOf(page, 'lake');
    await page.mouse.move(lake.x, lake.y);
    const over = await page.evaluate(() => {
        const town = document.getElementById('town'), style = getComputedStyle(town);
        const tip = document.getElementById('plxTip');
        return { cls: town.getAttribute('class'), stroke: style.stroke, dash: style.strokeDasharray,
                 opacity: style.fillOpacity, display: style.display, tip: tip && tip.textContent,
                 left: tip && tip.getBoundingClientRect().left,
                 road: document.getElementById('road1').getAttribute('class') };
    });
    assert.equal(over.cls, 'c_Ver_lago');
    assert.equal(over.stroke, 'rgb(255, 0, 0)');
    assert.equal(over.dash, '8px, 8px');
    assert.equal(over.opacity, '0.5');
    assert.notEqual(over.display, 'none');
    assert.equal(over.tip, 'Lago <grande>');
    assert.equal(Math.round(over.left), Math.round(lake.x + 15));
    assert.equal(over.road, 'c_Ver_lago', 'a group target restyles every shape inside');
    await page.mouse.move(990, 690);
    const out = await page.evaluate(() => ({ cls: document.getElementById('town').getAttribute('class'),
                                             tip: !!document.getElementById('plxTip') }));
    assert.deepEqual(out, { cls: '', tip: false });
    // Whole classes come off: those of events "a" and "ab" leave each other alone.
    assert.equal(await page.evaluate(() => svgById('forest').addClassSVG('c_a').addClassSVG('c_ab')
        .removeClassSVG('c_a').attr('class')), 'c_ab');
    assert.equal(await display(page, 'town'), 'none');
});

// The overlay as a pupil sees it: where it lies in the window, its drawing surface against its
// size on screen, and whether the window's corners and left edge are covered by it.
const overlaySeen = (page) => page.evaluate(() => {
    const c = document.getElementById('plexonActCanvas');
    const r = c.getBoundingClientRect();
    const hit = (x, y) => document.elementFromPoint(x, y) === c;
    return { box: [r.left, r.top, r.width, r.height], surface: [c.width, c.height],
             covered: [hit(1, 1), hit(innerWidth - 2, 1), hit(1, innerHeight / 2), hit(innerWidth - 2, innerHeight - 2)] };
});
const overlayOverWindow = { box: [0, 0, 1000, 700], surface: [1000, 700], covered: [true, true, true, true] };

test('each click action opens its content', async (t) => {
    const page = await open(t);
    const forest = await middleOf(page, 'forest');
    await page.mouse.click(forest.x, forest.y);
    const label = await middleOf(page, 'label');
    await page.mouse.click(label.x, label.y);
    const opened = await page.evaluate(() => window.opened);
    assert.deepEqual(opened, [['msvg_resources/media/Fotophoto.png', 'wwsvg1', 'width=405,height=305'],
                              ['http://example.invalid/a?b=1#c', 'wwsvg5']]);
    const size = await page.evaluate(() => new Promise((done) => {
        const img = new Image();
        img.onload = () => done([img.naturalWidth, img.naturalHeight]);
        img.src = 'msvg_resources/media/Fotophoto.png';
    }));
    assert.deepEqual(size, [400, 300]);

    // The sound plays in the page and pauses on the next click.
    const hill = await middleOf(page, 'hill');
    await page.mouse.click(hill.x, hill.y);
    await page.waitForFunction(() => !document.getElementById('audio_Rio_1').paused);
    await page.mouse.click(hill.x, hill.y);
    assert.equal(await page.evaluate(() => document.getElementById('audio_Rio_1').paused), true);

    // The video box stands over the raised canvas; a click on the canvas closes it.
    const farm = await middleOf(page, 'farm');
    await page.mouse.click(farm.x, farm.y);
    const box = await page.evaluate(() => ({
        sources: [...document.querySelectorAll('#folderDIV video source')].map((s) => [s.getAttribute('src'), s.type]),
        layer: getComputedStyle(document.getElementById('plexonActCanvas')).zIndex,
        size: [$('#folderDIV video').attr('width'), $('#folderDIV video').attr('height')] }));
    assert.deepEqual(box.sources, [['msvg_resources/media/Video_clip.ogv', 'video/ogg'],
                                   ['msvg_resources/media/Video_clip.mp4', 'video/mp4']]);
    assert.equal(box.layer, '15');
    assert.deepEqual(box.size, ['320', '180']);
    const veil = await page.evaluate(() => {
        const hit = document.elementFromPoint(500, 660);
        return hit && hit.id;
    });
    assert.equal(veil, 'plexonActCanvas', 'the dimmed canvas lies over the page');
    assert.deepEqual(await overlaySeen(page), overlayOverWindow);
    // A click on the statement strip, dimmed with the rest, closes the box.
    await page.mouse.click(500, 5);
    assert.equal(await page.evaluate(() => document.getElementById('folderDIV')), null);
});


test('a zoom shows its region with a close button, and its click toggles the hidden town', async (t) => {
    const page = await open(t);
    const mill = await middleOf(page, 'mill');
    await page.mouse.click(mill.x, mill.y);
    const zoomed = await page.evaluate(() => {
        const fo = document.querySelector('foreignObject');
        return { box: document.querySelector('svg').getAttribute('viewBox'),
                 place: fo && [fo.getAttribute('x'), fo.getAttribute('y'), fo.getAttribute('width')],
                 close: !!document.getElementById('closeZoom'),
                 town: getComputedStyle(document.getElementById('town')).display };
    });
    assert.deepEqual(zoomed, { box: '700 300 450 300', place: ['1135', '305', '25'], close: true, town: 'block' });
    const close = await middleOf(page, 'closeZoom');
    await page.mouse.click(close.x, close.y);
    assert.equal(await page.evaluate(() => document.querySelector('svg').getAttribute('viewBox')), '0 0 1200 800');
    assert.equal(await page.evaluate(() => document.querySelectorAll('foreignObject').length), 0);
    const again = await middleOf(page, 'mill');
    await page.mouse.click(again.x, again.y);
    assert.equal(await display(page, 'town'), 'none', 'the second click hides the town again');
});

test('the text links run their events and no stored marker is left', async (t) => {
    const page = await open(t);
    const text = await page.evaluate(() => ({ text: document.getElementById('plexonTxtSvg').textContent,
                                              link: document.getElementById('acc_0').textContent }));
    assert.equal(text.text, 'Mira o lago e a vila e a torre');
    assert.equal(text.link, 'vila');
    const link = await middleOf(page, 'acc_0');
    await page.mouse.move(link.x, link.y);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('acc_0')).color), 'rgb(255, 0, 0)');
    await page.mouse.click(link.x, link.y);
    assert.equal(await page.evaluate(() => document.querySelector('svg').getAttribute('viewBox')), '700 300 450 300');
    const other = await middleOf(page, 'acc_1');
    await page.mouse.click(other.x, other.y);
    assert.deepEqual(await page.evaluate(() => window.opened), [['http://example.invalid/a?b=1#c', 'wwsvg1']]);
});

// The bar is built at ready, after the head's scripts: a font asked for by its first layout held
// the page's load event.
test('the bar\'s arrow font is fetched once, by the head, beside its scripts', async (t) => {
    const page = await openPage(t);
    await assertArrowFontEarly(page, server.url('/msvg/msvg.htm'),
                               server.url('/msvg/msvg_resources/css/fonts/plexonArrows/Plexon_arrows.woff'),
                               /plexonsvgF\.js$/);
    assertNoPageErrors(page);
});

test('the bar opens its panel, zooms the drawing, shows the information for a while and goes full screen', async (t) => {
    const page = await open(t, {}, true);
    const start = await middleOf(page, 'startBut');
    assert.ok(start.x < 40 && start.y < 40, 'top left');
    // The statement's first letter lies clear of the button and is hit at its own place.
    const first = await page.evaluate(() => {
        const statement = document.getElementById('plexonEnu');
        const walker = document.createTreeWalker(statement, NodeFilter.SHOW_TEXT,
            { acceptNode: (n) => (n.data.trim() ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT) });
        const node = walker.nextNode();
        const range = document.createRange();
        const at = node.data.search(/\S/);
        range.setStart(node, at);
        range.setEnd(node, at + 1);
        const r = range.getBoundingClientRect(), b = document.getElementById('startBut').getBoundingClientRect();
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return { letter: range.toString(), apart: r.left >= b.right || r.top >= b.bottom, inStatement: statement.contains(hit) };
    });
    assert.deepEqual(first, { letter: 'E', apart: true, inStatement: true });
    await page.mouse.click(start.x, start.y);
    assert.equal(await page.evaluate(() => $('#startBut').text()), 'E');
    await runClockUntil(page, () => $('#plxNB').width() === 200);
    await page.screenshot({ path: path.join(process.env.PLEXON_BUILD_DIR || root, 'msvg-bar.png') });
    for (const [button, size] of [['plusBut', ['650px', '487px']], ['zeroBut', ['500px', '375px']]]) {
        const at = await middleOf(page, button);
        await page.mouse.click(at.x, at.y);
        assert.deepEqual(await page.evaluate(() => [$('svg').attr('width'), $('svg').attr('height')]), size, button);
    }
    const info = await middleOf(page, 'infoBut');
    await page.mouse.click(info.x, info.y);
    assert.equal(await page.evaluate(() => $('#plxeInfo').text()), 'Axuda');
    const ran = await runClockUntil(page, () => !document.getElementById('plxeInfo'));
    assert.ok(ran >= 2000 && ran <= 2700, `the information closes after its 2 s (${ran} ms)`);
    const full = await middleOf(page, 'fullBut');
    await page.mouse.click(full.x, full.y);
    await page.waitForFunction(() => document.fullscreenElement && document.fullscreenElement.id === 'plexonMain');
    await page.evaluate(() => document.exitFullscreen());
    await page.mouse.click(start.x, start.y);
    await runClockUntil(page, () => !document.getElementById('plxNB'));
    assert.equal(await page.evaluate(() => $('#startBut').text()), 'X');
});

// Tabs on until the focus is on `id`; the ids (or tag names) of the elements passed on the way.
async function tabTo(page, id) {
    const passed = [];
    for (let i = 0; i < 20; ++i) {
        await page.keyboard.press('Tab');
        const at = await page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
        if (at === id) return passed;
        passed.push(at);
    }
    assert.fail(`${id} is never reached by Tab (passed ${passed})`);
}

test('with the keyboard alone each event element, text link and bar button is reached and plays', async (t) => {
    const page = await open(t, {}, true, async (p) => { await recordPointerMoves(p); await recordSounds(p); });
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[tabindex]')].map((e) => e.id)),
                     ['lake', 'forest', 'hill', 'farm', 'mill', 'road1', 'road2', 'label', 'acc_0', 'acc_1',
                      'startBut'], 'the assigned ids only, the text links and the bar');
    const state = () => page.evaluate(() => {
        const tip = document.getElementById('plxTip');
        return { town: document.getElementById('town').getAttribute('class'),
                 shown: getComputedStyle(document.getElementById('town')).display, tip: tip && tip.textContent,
                 box: document.querySelector('svg').getAttribute('viewBox'), viewer: !!document.getElementById('folderDIV'),
                 focus: document.activeElement.id };
    });

    // The focus shows the hover: the style, the toggled town and the tooltip beside the lake's middle.
    assert.deepEqual(await tabTo(page, 'lake'), []);
    const lake = await page.evaluate(() => {
        const r = document.getElementById('lake').getBoundingClientRect();
        return { x: r.left + r.width / 2, tip: document.getElementById('plxTip').getBoundingClientRect().left };
    });
    assert.equal(Math.round(lake.tip), Math.round(lake.x + 15));
    assert.deepEqual(await state(), { town: 'c_Ver_lago', shown: 'inline', tip: 'Lago <grande>', box: '0 0 1200 800',
                                      viewer: false, focus: 'lake' });
    assert.deepEqual(await tabTo(page, 'forest'), []);
    assert.deepEqual(await state(), { town: '', shown: 'none', tip: null, box: '0 0 1200 800', viewer: false,
                                      focus: 'forest' });
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => window.opened),
                     [['msvg_resources/media/Fotophoto.png', 'wwsvg1', 'width=405,height=305']]);

    await tabTo(page, 'hill');
    await page.keyboard.press(' ');
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => [window.played, document.getElementById('audio_Rio_1').paused]),
                     [['audio_Rio_1'], true], 'Space plays the sound and Enter pauses it');

    // A viewer and a zoom close on Escape, and the focus goes back to what opened them.
    await tabTo(page, 'farm');
    await page.keyboard.press('Enter');
    assert.equal((await state()).viewer, true);
    await page.keyboard.press('Escape');
    assert.deepEqual(await state(), { town: '', shown: 'none', tip: null, box: '0 0 1200 800', viewer: false,
                                      focus: 'farm' });
    await tabTo(page, 'mill');
    await page.keyboard.press('Enter');
    assert.deepEqual(await state(), { town: '', shown: 'block', tip: null, box: '700 300 450 300', viewer: false,
                                      focus: 'mill' });
    await page.keyboard.press('Escape');
    assert.equal((await state()).box, '0 0 1200 800');
    assert.equal(await page.evaluate(() => document.querySelectorAll('foreignObject').length), 0);
    assert.equal((await state()).focus, 'mill');

    await tabTo(page, 'label');
    await page.keyboard.press('Enter');
    assert.deepEqual((await page.evaluate(() => window.opened))[1], ['http://example.invalid/a?b=1#c', 'wwsvg5']);

    // The text's links show their hover colour on focus and run their events.
    await tabTo(page, 'acc_0');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('acc_0')).color), 'rgb(255, 0, 0)');
    await page.keyboard.press('Enter');
    assert.equal((await state()).box, '700 300 450 300');
    await page.keyboard.press('Escape');
    assert.equal((await state()).box, '0 0 1200 800');
    assert.deepEqual(await tabTo(page, 'acc_1'), []);
    await page.keyboard.press('Enter');
    assert.deepEqual((await page.evaluate(() => window.opened))[2], ['http://example.invalid/a?b=1#c', 'wwsvg1']);

    // The bar: its panel opens and each of its buttons is pressed.
    assert.deepEqual(await tabTo(page, 'startBut'), []);
    await page.keyboard.press('Enter');
    await runClockUntil(page, () => $('#plxNB').width() === 200);
    const size = () => page.evaluate(() => [$('svg').attr('width'), $('svg').attr('height')]);
    assert.deepEqual(await tabTo(page, 'plusBut'), []);
    await page.keyboard.press('Enter');
    assert.deepEqual(await size(), ['650px', '487px']);
    await tabTo(page, 'zeroBut');
    await page.keyboard.press(' ');
    assert.deepEqual(await size(), ['500px', '375px']);
    await tabTo(page, 'minusBut');
    await page.keyboard.press('Enter');
    assert.deepEqual(await size(), ['350px', '263px']);
    await tabTo(page, 'infoBut');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => $('#plxeInfo').text()), 'Axuda');
    // The author gave the bar's buttons no titles: each is named after its picture, in the
    // interface language, never by the font's letter (the open bar's start button closes it).
    const names = [];
    for (const id of ['startBut', 'plusBut', 'zeroBut', 'minusBut', 'infoBut', 'fullBut']) {
        await page.focus(`#${id}`);
        names.push(await focusedAccessible(page));
    }
    assert.deepEqual(names, [['Cancel'], ['Zoom in'], ['Original size'], ['Zoom out'], ['Information'], ['Full screen']]
        .map(([name]) => ({ role: 'button', name })));
    await tabTo(page, 'fullBut');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.fullscreenElement && document.fullscreenElement.id === 'plexonMain');
    await page.evaluate(() => document.exitFullscreen());
    await runClockUntil(page, () => !document.getElementById('plxeInfo'));
    await assertNoPointerMoved(page);
});

test('a touch plays the sound as a click does', async (t) => {
    const page = await open(t, { hasTouch: true });
    await recordSounds(page);
    await page.reload();
    await page.waitForFunction(() => typeof $ !== 'undefined' && document.getElementById('startBut'));
    const hill = await middleOf(page, 'hill');
    await page.touchscreen.tap(hill.x, hill.y);
    assert.deepEqual(await page.evaluate(() => window.played), ['audio_Rio_1']);
    await page.screenshot({ path: path.join(process.env.PLEXON_BUILD_DIR || root, 'msvg-touch.png') });
});

test('the replaced title reads in the drawing', async (t) => {
    const page = await open(t);
    assert.equal(await page.evaluate(() => document.querySelector('#lake title').textContent.trim()), 'Lago grande');
    assert.equal(await page.evaluate(() => $('svg').attr('aria-label')), 'Un mapa de campos');
});

async function openVariant(t, name, options = {}) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 }, ...options });
    await page.goto(server.url(`/variants/${name}/${name}.htm`));
    await page.waitForFunction(() => typeof $ !== 'undefined' && typeof vW !== 'undefined' && document.querySelector('desc'));
    t.after(() => assertNoPageErrors(page));
    return page;
}

test('fitted to a computer the drawing grows once and stands centred; a phone shrinks it', async (t) => {
    const page = await openVariant(t, 'responsive');
    const shown = await page.evaluate(() => {
        const r = document.querySelector('svg').getBoundingClientRect();
        return { size: [$('svg').attr('width'), $('svg').attr('height')], bar: !!document.getElementById('startBut'),
                 left: Math.round(r.left), right: Math.round(document.documentElement.clientWidth - r.right) };
    });
    assert.deepEqual(shown.size, ['650px', '487px']);
    assert.equal(shown.bar, false, 'no bar without the menu');
    assert.ok(Math.abs(shown.left - shown.right) <= 12, `centred: ${shown.left} and ${shown.right}`);

    // The picture in the page: the dimmed canvas over the whole window, the picture drawn at its
    // own size, the drawing left where it stands; a click on the left edge closes it.
    const drawing = () => page.evaluate(() => {
        const r = document.querySelector('svg').getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
    });
    const before = await drawing();
    const sea = await page.evaluate(() => {
        const r = document.getElementById('sea').getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.mouse.click(sea.x, sea.y);
    await page.waitForFunction(() => {
        const c = document.getElementById('plexonActCanvas');
        return c.width > 2 && c.getContext('2d').getImageData(c.width / 2, c.height / 2, 1, 1).data[1] > 0;
    });
    assert.deepEqual(await overlaySeen(page), overlayOverWindow);
    assert.deepEqual(await drawing(), before, 'the drawing stays where it was');
    await page.screenshot({ path: path.join(root, 'msvg-picture.png') });
    await page.mouse.click(1, 350);
    assert.equal(await page.evaluate(() => document.getElementById('plexonActCanvas').width), 2);
    assert.deepEqual(await drawing(), before);

    const phone = await openVariant(t, 'responsive', {
        viewport: { width: 375, height: 667 }, hasTouch: true,
        userAgent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 16_0 like Mac OS X) AppleWebKit/605.1.15 Mobile/15E148' });
    const size = await phone.evaluate(() => [vW, vH]);
    assert.ok(size[0] <= 375 - 300 && size[0] > 0, `narrower than the window less two steps: ${size}`);
});

test('only the replaced titles, or none, are kept', async (t) => {
    const titles = async (name) => (await openVariant(t, name)).evaluate(
        () => [...document.querySelectorAll('title')].slice(1).map((e) => e.textContent.trim()));
    assert.deepEqual(await titles('responsive'), ['Mar', '']);
    assert.deepEqual(await titles('notitles'), ['', '']);
});

test('embed code in a pop-up, a folder page in the page and a file in a new window', async (t) => {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    await page.addInitScript(() => {
        const real = window.open;
        window.opened = [];
        window.open = (...args) => { const w = real.apply(window, args); window.opened.push({ args, w }); return w; };
    });
    await page.goto(server.url('/windows/windows/windows.htm'));
    await page.waitForFunction(() => typeof $ !== 'undefined' && document.querySelector('desc'));
    t.after(() => assertNoPageErrors(page));
    const code = await middleOf(page, 'code');
    await page.mouse.click(code.x, code.y);
    const popUp = await page.evaluate(() => {
        const { args, w } = window.opened[0];
        return { features: args[2], body: w.document.body.innerHTML };
    });
    assert.match(popUp.features, /^height=240,width=320,/);
    assert.ok(popUp.body.endsWith("<p class=\"x\">It's #1 {ok} @home}</p>\n<p>two</p>"), popUp.body);

    const site = await middleOf(page, 'site');
    await page.mouse.click(site.x, site.y);
    const frame = await page.waitForFunction(() => {
        const f = document.querySelector('#folderDIV iframe');
        // Parsed to its end: the element can be there before its text.
        const doc = f && f.contentDocument;
        const hi = doc && doc.readyState !== 'loading' && doc.getElementById('hi');
        return hi && [f.getAttribute('src'), hi.textContent];
    });
    assert.deepEqual(await frame.jsonValue(), ['windows_resources/media/My_site/index.htm', 'Hola']);
    await page.mouse.click(500, 660);

    const doc = await middleOf(page, 'doc');
    await page.mouse.click(doc.x, doc.y);
    const file = await page.evaluate(() => {
        const { args, w } = window.opened[1];
        return [args[1], w.document.querySelector('iframe').getAttribute('src')];
    });
    assert.deepEqual(file, ['_blank', 'windows_resources/media/ar2_doc.pdf']);
});

test('an address shown in the page opens in its dialog over the page', async (t) => {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 } });
    await page.goto(server.url('/windows/windows/windows.htm'));
    await page.waitForFunction(() => typeof $ !== 'undefined' && document.querySelector('desc'));
    t.after(() => assertNoPageErrors(page));
    assert.equal(await page.evaluate(() => $('#urlif3').is(':visible')), false, 'closed at start');
    const dot = await middleOf(page, 'dot');
    await page.mouse.click(dot.x, dot.y);
    const frame = await page.waitForFunction(() => {
        const f = document.querySelector('#urlif3 iframe');
        const hi = f && f.contentDocument && f.contentDocument.getElementById('hi');
        return hi && $('#urlif3').is(':visible') && [hi.textContent, $('#urlif3').dialog('option', 'width')];
    });
    assert.deepEqual(await frame.jsonValue(), ['Hola', 500]);
    const close = await middleOf(page, 'urlif3').catch(() => null);
    assert.ok(close, 'the dialog lies over the page, hit where it shows');
});

// axe-core (WCAG 2.1 A and AA) on the page: the drawing's link that its author left without a
// name is named after the shape it holds; the bar's buttons are named buttons.
test('no critical or serious axe violation, the drawing\'s bare link named by its shape', async (t) => {
    const page = await open(t);
    await page.waitForFunction(() => $.isReady);
    assert.equal(await page.getAttribute('#map a', 'aria-label'), 'sign');
    assert.deepEqual(await axeViolations(page), []);
});
