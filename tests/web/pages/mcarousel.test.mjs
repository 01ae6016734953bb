// The published carousel in headless Chromium, as a pupil uses it: the slides full-window
// pictures that move every two seconds on the fake clock (and never when they should not), by
// the bar's arrows with the mouse, with the keyboard and with a swipe; the captions toggled
// and kept inside their boxes; the first slide's eight items of the seven kinds opened in a new
// window, a window of their size or the frame over the page; an item of a slide below an empty
// row on its own slide; full screen. The pages come from
// tests/pages/mcarousel/mcarousel_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, buildDir, openPage, recordSounds, installFakeClock, freezeClock,
         runClockUntil } from '../harness.mjs';

const root = path.join(webPagesDir, 'mcarousel');
const server = await serveFolder(root);

async function open(t, { page: name = 'carousel', ...options } = {}) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 }, ...options });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    await recordSounds(page);
    await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    // Bootstrap starts the carousel again once the window has loaded: only then does the time count.
    await page.waitForFunction(() => document.readyState === 'complete' && typeof $ !== 'undefined' &&
                               $('.carousel-item').length > 0 && $('.carousel-item img').length == 0);
    await freezeClock(page);
    t.after(() => {
        assertNoPageErrors(page);
        assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin)), []);
    });
    return page;
}

const active = (page) => page.evaluate(() => $('.carousel-item.active').index());

// Where to click an element, after checking that the pointer there hits it.
async function pointOf(page, selector) {
    const at = await page.evaluate((s) => {
        const el = document.querySelector(s);
        const r = el.getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2;
        const hit = document.elementFromPoint(x, y);
        return { x, y, hit: !!hit && (hit === el || el.contains(hit)) };
    }, selector);
    assert.ok(at.hit, `${selector} is hit at its own place`);
    return at;
}

async function clickAt(page, selector) {
    const at = await pointOf(page, selector);
    await page.mouse.click(at.x, at.y);
}

// A slide change runs to its end: Bootstrap's 600 ms on the fake clock, then the browser's own
// transitions of the slides.
async function settle(page) {
    await page.clock.runFor(700);
    await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished)));
}

test('the slides fill the window with their pictures and move every two seconds, wrapping', async (t) => {
    const page = await open(t);
    const slides = await page.evaluate(() => $('.carousel-item').map((i, e) => ({
        background: $(e).css('background-image'), height: $(e).height(), label: $(e).attr('aria-label') })).get());
    assert.equal(slides.length, 5);
    assert.ok(slides[0].background.includes('carousel_resources/media/slide1.png'), slides[0].background);
    assert.ok(slides[4].background.includes('carousel_resources/media/slide6.png'), slides[4].background);
    assert.equal(slides[0].height, 700);
    assert.equal(slides[0].label, 'The first "slide"');
    assert.equal(await active(page), 0);
    // The first change starts within two seconds; each next one two seconds after the last started.
    // A change counts from its start, which the fake clock alone times: the browser may end the
    // slide's transition early on a loaded machine.
    const entering = () => page.evaluate(() => {
        const coming = $('.carousel-item.carousel-item-next, .carousel-item.carousel-item-prev');
        return (coming.length ? coming : $('.carousel-item.active')).index();
    });
    const isAt = (n) => runClockUntil(page, (k) => $('.carousel-item').eq(k).is('.active, .carousel-item-next, .carousel-item-prev'),
                                      n, { step: 100, limit: 3000 });
    assert.ok(await isAt(1) <= 2000);
    await page.clock.runFor(1800);
    assert.equal(await entering(), 1, 'not before two seconds');
    await page.clock.runFor(300);
    assert.equal(await entering(), 2, 'two seconds later');
    for (const k of [3, 4, 0])
        assert.ok(await isAt(k) <= 2000);
    await settle(page);
    assert.equal(await active(page), 0, 'after the last slide the first comes again');
    // The indicators follow the picture positions.
    assert.deepEqual(await page.evaluate(() => $('.carousel-indicators li').map((i, e) => $(e).attr('data-slide-to')).get()),
                     ['0', '1', '2', '3', '4']);
});

test('the arrows step by mouse, the keyboard and a swipe, and the captions toggle inside their box', async (t) => {
    const page = await open(t, { hasTouch: true });
    // The first slide has no caption: its text button is hidden.
    assert.equal(await page.evaluate(() => $('#upText').is(':visible')), false);
    await clickAt(page, '#goRightBut');
    await settle(page);
    assert.equal(await active(page), 1);
    assert.equal(await page.evaluate(() => $('#upText').is(':visible')), true);
    assert.equal(await page.evaluate(() => $('.carousel-item.active h5').is(':visible')), false);
    await clickAt(page, '#upText');
    assert.equal(await page.evaluate(() => $('#upText').text()), 'D');
    const caption = await page.evaluate(() => {
        const box = document.querySelector('.carousel-item.active .carousel-caption').getBoundingClientRect();
        const inside = (s) => {
            const r = document.querySelector(s).getBoundingClientRect();
            return r.width > 0 && r.left >= box.left - 1 && r.right <= box.right + 1 && r.top >= box.top - 1 && r.bottom <= box.bottom + 1;
        };
        const title = document.querySelector('.carousel-item.active h5');
        return { html: title.innerHTML, title: inside('.carousel-item.active h5'), text: inside('.carousel-item.active .carousel-caption p'),
                 overTheBar: box.bottom <= document.getElementById('bottBar').getBoundingClientRect().top };
    });
    assert.deepEqual(caption, { html: '<i>Título</i>', title: true, text: true, overTheBar: true });
    await page.screenshot({ path: path.join(buildDir, 'mcarousel.png') });
    await clickAt(page, '#upText');
    assert.equal(await page.evaluate(() => $('#upText').text()), 'B');
    assert.equal(await page.evaluate(() => $('.carousel-item.active h5').is(':visible')), false);

    // The keyboard: back from the text button with Shift+Tab, which presses nothing on its way,
    // to the left arrow, and Enter steps back.
    await page.focus('#upText');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual(await page.evaluate(() => [document.activeElement.id, $('#upText').text(), $('.carousel-item.active').index()]),
                     ['goLeftBut', 'B', 1]);
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await active(page), 0);

    // A swipe to the left brings the next slide.
    const cdp = await page.context().newCDPSession(page);
    const touch = async (type, x) => cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: 300 }] });
    await touch('touchStart', 700);
    for (const x of [600, 500, 400]) await touch('touchMove', x);
    await touch('touchEnd');
    await settle(page);
    assert.equal(await active(page), 1);
});

test('the first slide\'s items open in a window, a window of their size or the frame over the page', async (t) => {
    const page = await open(t);
    const buttons = await page.evaluate(() => $('.addbut').map((i, e) => [[e.id, $(e).text(), e.title]]).get());
    assert.deepEqual(buttons.map((b) => b[1]), ['N', 'G', 'G', 'V', 'M', 'W', 'O', 'F']);
    assert.deepEqual(buttons.map((b) => b[2]), ['Web page', 'Picture in the page', 'Picture window', 'Sound', 'Video',
                                                'Embedded "code"', 'Site', 'File']);
    const popup = async (n) => {
        const [opened] = await Promise.all([page.waitForEvent('popup'), clickAt(page, `#${buttons[n][0]}`)]);
        await opened.waitForLoadState();
        return opened;
    };
    const web = await popup(0);
    assert.ok(web.url().endsWith('/carousel/local.htm#top'), web.url());
    assert.equal(await web.textContent('#local'), 'Local page');

    // The picture in the frame over the page, closed by a click on the background.
    await clickAt(page, `#${buttons[1][0]}`);
    const frame = await page.evaluate(() => ({
        shown: $('#modal-content').hasClass('active') && $('#modal-background').hasClass('active'),
        width: $('#modal-content').outerWidth(), src: $('#modal-content img').attr('src'), alt: $('#modal-content img').attr('alt') }));
    assert.deepEqual(frame, { shown: true, width: 220, src: 'carousel_resources/media/contents/item.png', alt: 'A small "picture"' });
    const natural = await page.waitForFunction(() => $('#modal-content img')[0].complete && $('#modal-content img')[0].naturalWidth);
    assert.equal(await natural.jsonValue(), 200);
    await page.mouse.click(30, 30);
    assert.equal(await page.evaluate(() => $('#modal-content').hasClass('active')), false);

    const picture = await popup(2);
    assert.equal(await picture.evaluate(() => document.querySelector('img').getAttribute('alt')), 'A small "picture"');
    const sound = await popup(3);
    assert.ok(sound.url().endsWith('carousel_resources/media/contents/media_3.htm'), sound.url());
    assert.deepEqual(await sound.evaluate(() => [...document.querySelectorAll('audio source')].map((s) => s.type)),
                     ['audio/ogg', 'audio/mp3']);
    assert.deepEqual(await sound.evaluate(() => [window.innerWidth, window.innerHeight]), [320, 80]);
    const video = await popup(4);
    assert.deepEqual(await video.evaluate(() => [document.querySelector('video').getAttribute('width'),
                                                 document.querySelector('video source').type]), ['320', 'video/mp4']);

    // The embed code inside the frame, as HTML.
    await clickAt(page, `#${buttons[5][0]}`);
    assert.equal(await page.evaluate(() => $('#modal-content #embedded').text()), 'Embedded "code"');
    await page.mouse.click(30, 30);

    const site = await popup(6);
    assert.ok(site.url().endsWith('carousel_resources/media/contents/My_site/index.htm'), site.url());
    assert.equal(await site.evaluate(() => getComputedStyle(document.getElementById('hi')).color), 'rgb(0, 128, 0)');
    const file = await popup(7);
    assert.equal(await file.evaluate(() => document.body.textContent.trim()), 'Plain notes');
});

test('an item of a slide below an empty row shows on its slide only; full screen on and off', async (t) => {
    const page = await open(t);
    await clickAt(page, '.carousel-indicators li:nth-child(5)');
    await settle(page);
    assert.equal(await active(page), 4);
    const shown = await page.evaluate(() => $('.addbut').map((i, e) => e.title).get());
    assert.deepEqual(shown, ['Local in the page']);
    await clickAt(page, '.addbut');
    const frame = await page.waitForFunction(() => {
        const f = $('#modal-content iframe')[0];
        return f && f.contentDocument && f.contentDocument.getElementById('local') && f.getAttribute('src');
    });
    assert.equal(await frame.jsonValue(), 'local.htm');
    await page.mouse.click(30, 30);
    // The browser enters full screen after the click's handler has returned, as it leaves it.
    await clickAt(page, '#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
    await clickAt(page, '#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === null);
});

test('a carousel that does not move by itself: captions at the start, no indicators, the bar on the left', async (t) => {
    const page = await open(t, { page: 'still' });
    await page.mouse.move(500, 300);
    await page.mouse.move(10, 10);
    await page.clock.runFor(12000);
    assert.equal(await active(page), 0);
    const state = await page.evaluate(() => ({
        glyph: $('#upText').text(), title: $('.carousel-item.active h5').is(':visible'),
        indicators: $('.carousel-indicators').is(':visible'), bar: $('#bottBar').outerWidth(),
        full: $('#fullscreen').length }));
    assert.deepEqual(state, { glyph: 'D', title: true, indicators: false, bar: state.bar, full: 1 });
    // At least the buttons' size and 18 pixels, and every button inside it.
    assert.ok(state.bar >= 48, `bar ${state.bar}`);
    assert.ok(await page.evaluate(() => {
        const bar = document.getElementById('bottBar').getBoundingClientRect();
        return $('#bottBar .butfont').get().every((b) => {
            const r = b.getBoundingClientRect();
            return r.left >= bar.left && r.right <= bar.right;
        });
    }));
    await page.focus('#goRightBut');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await active(page), 1);
});

test('with the keyboard alone: the bar\'s buttons and the items reached by Tab, the frame closed by Escape', async (t) => {
    const page = await open(t);
    const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
    const order = [];
    for (let k = 0; k < 5; ++k) {
        await page.keyboard.press('Tab');
        order.push(await focused());
    }
    // The text button is hidden on a slide without a caption.
    assert.deepEqual(order, ['goLeftBut', 'goRightBut', 'fullscreen', 'url_0_0', 'ima_0_1']);
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => $('#modal-content.active img').attr('alt')), 'A small "picture"');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => $('#modal-content').hasClass('active') || $('#modal-background').hasClass('active')), false);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'goRightBut');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await active(page), 1);
    // Shown on a slide with a caption, the text button comes next.
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'upText');
    await page.keyboard.press(' ');
    assert.equal(await page.evaluate(() => $('.carousel-item.active .carousel-caption p').is(':visible')), true);
});
