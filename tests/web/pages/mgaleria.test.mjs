// The published gallery in headless Chromium, as a pupil uses it: a thumbnail opened by a
// click, by Enter and by a tap; the window growing to its picture's size on the fake clock;
// next and previous with wrap-around; the title, the text panel, the sound player; the four
// kinds of attached content; full screen and back; two windows, the clicked one on top; the
// title bubble on hover. The pages come from tests/pages/mgaleria/mgaleria_pages_test.cpp.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds } from '../harness.mjs';

const root = path.join(webPagesDir, 'mgaleria');
const server = await serveFolder(root);

async function open(t, { page: name = 'gallery', ...options } = {}) {
    const page = await openPage(t, { viewport: { width: 1000, height: 700 }, ...options });
    page.requests = [];
    page.on('request', (r) => page.requests.push(r.url()));
    await recordSounds(page);
    await page.clock.install();
    await page.goto(server.url(`/${name}/${name}.htm`));
    await page.waitForFunction(() => typeof $ !== 'undefined' && typeof showIma === 'function' && $('.photoContainer').length > 0);
    // From here the page's time moves only as the test moves it: on a loaded machine the real time
    // between a click and the look at its animation would otherwise run the animation on.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 100));
    t.after(() => {
        assertNoPageErrors(page);
        assert.deepEqual(page.requests.filter((u) => !u.startsWith(server.origin)), []);
    });
    return page;
}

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

const box = (page, id) => page.evaluate((i) => {
    const el = document.getElementById(i);
    if (!el) return null;
    const r = el.getBoundingClientRect();
    return { left: Math.round(r.left), top: Math.round(r.top), width: Math.round($(el).width()), height: Math.round($(el).height()) };
}, id);

async function openWindow(page, n) {
    await clickAt(page, `#item${n}`);
    await page.clock.runFor(600);
    await page.waitForFunction((i) => !$(`#ima${i}`).is(':animated'), n);
}

test('the thumbnails fit their boxes and a click grows a window to its picture at the middle in 500 ms', async (t) => {
    const page = await open(t);
    const thumbs = await page.evaluate(() => [...document.querySelectorAll('.photoContainer img')].map((i) =>
        [i.parentNode.id, i.naturalWidth, i.naturalHeight, i.alt]));
    assert.deepEqual(thumbs.map((x) => x[0]), ['item1', 'item2', 'item3', 'item4', 'item5']);
    assert.deepEqual(thumbs[0].slice(1), [75, 50, 'A lake at dawn']);
    assert.deepEqual(thumbs[1].slice(1, 3), [75, 37]);
    await clickAt(page, '#item1');
    await page.clock.runFor(250);
    const half = await box(page, 'ima1');
    assert.ok(half.width > 10 && half.width < 600, `halfway: ${half.width}`);
    await page.clock.runFor(300);
    // (1000 - 800) / 2 and (700 - 600) / 2, whatever the window box.
    assert.deepEqual(await box(page, 'ima1'), { left: 100, top: 50, width: 600, height: 400 });
    const shown = await page.evaluate(() => ({ title: $('#ima1 .titleIma').text(), src: $('#ima1 img').attr('src') }));
    assert.equal(shown.title, "It's a lake");
    assert.equal(shown.src, 'gallery_resources/media/imaMG/i_lake.png');
});

test('next and previous step through the pictures and wrap at both ends', async (t) => {
    const page = await open(t);
    await openWindow(page, 5);
    assert.equal(await page.evaluate(() => $('#ima5 .titleIma').length), 0, 'a picture without a title shows none');
    await clickAt(page, '#next5');
    await page.clock.runFor(1200);
    assert.deepEqual(await page.evaluate(() => $('.photoMG').map((i, e) => e.id).get()), ['ima1']);
    await clickAt(page, '#prev1');
    await page.clock.runFor(1200);
    assert.deepEqual(await page.evaluate(() => $('.photoMG').map((i, e) => e.id).get()), ['ima5']);
    await clickAt(page, '#tit5');
    await page.clock.runFor(600);
    assert.equal(await page.evaluate(() => $('.photoMG').length), 0);
});

test('the text button shows the text on two lines and the sound button the player', async (t) => {
    const page = await open(t);
    await openWindow(page, 1);
    assert.equal(await page.evaluate(() => $('#upTxt1').is(':visible')), false);
    await clickAt(page, '#up1');
    const text = await page.evaluate(() => document.getElementById('upTxt1').innerText.split('\n'));
    assert.deepEqual(text, ['Cold water', 'and "blue" sky']);
    await clickAt(page, '#mus1');
    assert.deepEqual(await page.evaluate(() => $('#player1 source').map((i, s) => [[s.getAttribute('src'), s.type]]).get()),
        [['gallery_resources/media/lake.mp3', 'audio/mp3'], ['gallery_resources/media/lake.ogg', 'audio/ogg']]);
    await clickAt(page, '#mus1');
    assert.equal(await page.evaluate(() => $('#player1').length), 0);
    assert.equal(await page.evaluate(() => $('#mus2, #up2').length), 0);
    await page.click('#plexonEnu');
    assert.deepEqual(await page.evaluate(() => window.played), ['audioEnu']);
});

test('the content button swaps the picture for each kind of content and back', async (t) => {
    const page = await open(t);
    const contentOf = async (n) => {
        // The window of the kind before closed, so that it covers no thumbnail.
        if (await page.evaluate(() => $('.photoMG').length)) {
            await page.click('.photoMG .bClose');
            await page.clock.runFor(600);
        }
        await openWindow(page, n);
        await clickAt(page, `#txt${n}`);
        return page.evaluate((i) => {
            const o = document.getElementById(`obj${i}`);
            return { tag: o.tagName, type: o.getAttribute('type'), data: o.getAttribute('data'),
                     html: o.tagName === 'DIV' ? o.innerHTML : null, picture: $(`#ima${i} img`).length };
        }, n);
    };
    const address = await contentOf(1);
    assert.deepEqual(address, { tag: 'OBJECT', type: 'text/html', data: 'local.htm', html: null, picture: 0 });
    await page.waitForFunction(() => document.getElementById('obj1').contentDocument?.getElementById('local'));
    await clickAt(page, '#txt1');
    assert.deepEqual(await page.evaluate(() => [$('#obj1').length, $('#ima1 img').length]), [0, 1]);
    const embed = await contentOf(2);
    assert.equal(embed.tag, 'DIV');
    assert.equal(embed.html, '<p id="embedded">Embedded "code"</p>\n<p>two</p>');
    const video = await contentOf(3);
    assert.deepEqual([video.type, video.data], ['video/mp4', 'gallery_resources/media/contents/clip.mp4']);
    const folder = await contentOf(4);
    assert.deepEqual([folder.type, folder.data], ['text/html', 'gallery_resources/media/contents/My_site/index.htm']);
    await page.waitForFunction(() => document.getElementById('obj4').contentDocument?.getElementById('hi'));
    assert.equal(await page.evaluate(() => $('#txt5').length), 0, 'a picture without content has no content button');
});

test('full screen shows the large copy, steps with wrap-around and goes when full screen ends', async (t) => {
    const page = await open(t);
    await openWindow(page, 5);
    await clickAt(page, '#full5');
    await page.waitForFunction(() => document.fullscreenElement && document.fullscreenElement.id === 'imaFull');
    const shown = () => page.evaluate(() => ({ src: $('#imaFull > img').attr('src'), title: $('#titleF').text(),
                                               sound: $('#musF').length, text: $('#upF').length,
                                               content: $('#txtF').is(':visible') }));
    assert.deepEqual(await shown(), { src: 'gallery_resources/media/imaFull/f_PHOTO.PNG', title: '', sound: 0, text: 0, content: false });
    await page.click('#nextF');
    assert.deepEqual(await shown(), { src: 'gallery_resources/media/imaFull/f_lake.png', title: "It's a lake", sound: 1, text: 1, content: true });
    await page.click('#prevF');
    await page.click('#prevF');
    assert.equal((await shown()).src, 'gallery_resources/media/imaFull/f_site.png');
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => !document.getElementById('imaFull'));
});

test('the keyboard opens a thumbnail with Enter and reaches every button; a tap opens one too', async (t) => {
    const page = await open(t, { hasTouch: true });
    await page.focus('#item2');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'item3');
    await page.keyboard.press('Enter');
    await page.clock.runFor(600);
    assert.equal(await page.evaluate(() => $('#ima3').length), 1);
    await page.focus('#next3');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('next3')).color),
        await page.evaluate(() => $('<div>').css('color', colorOver).css('color')));
    await page.keyboard.press('Space');
    await page.clock.runFor(1200);
    assert.deepEqual(await page.evaluate(() => $('.photoMG').map((i, e) => e.id).get()), ['ima4']);
    const at = await pointOf(page, '#item1');
    await page.touchscreen.tap(at.x, at.y);
    await page.clock.runFor(600);
    assert.equal(await page.evaluate(() => $('#ima1').length), 1);
});

test('two windows stay open, the clicked one comes to the front, and its thumbnail does not open it twice', async (t) => {
    const page = await open(t);
    await openWindow(page, 1);
    // Moved aside, so that its lower right part lies clear of the second window.
    await page.evaluate(() => $('#ima1').css({ left: '380px', top: '280px' }));
    await openWindow(page, 2);
    const z = () => page.evaluate(() => [+$('#ima1').css('z-index'), +$('#ima2').css('z-index')]);
    let [one, two] = await z();
    assert.ok(two > one);
    assert.equal(await page.evaluate(() => document.elementFromPoint(900, 600).closest('.photoMG').id), 'ima1');
    await page.mouse.click(900, 600);
    [one, two] = await z();
    assert.ok(one > two, 'the clicked window is on top');
    await page.evaluate(() => $('#ima2').css('z-index', 1000));
    await page.evaluate(() => $('#item1').trigger('click'));
    assert.equal(await page.evaluate(() => $('[id=ima1]').length), 1);
    [one, two] = await z();
    assert.ok(one > two, 'its thumbnail brings it to the front');
});

test('hovering a titled thumbnail shows its title in a bubble above it; an untitled one shows none', async (t) => {
    const page = await open(t);
    const at = await pointOf(page, '#item1');
    await page.mouse.move(at.x, at.y);
    const bubble = await page.evaluate(() => {
        const c = document.getElementById('plexonHelpCanvas');
        const r = c.getBoundingClientRect();
        return { shown: getComputedStyle(c).display !== 'none', label: c.getAttribute('aria-label'),
                 bottom: r.bottom, thumb: document.getElementById('item1').getBoundingClientRect().top };
    });
    assert.equal(bubble.shown, true);
    assert.equal(bubble.label, "It's a lake");
    assert.ok(Math.abs(bubble.bottom - bubble.thumb) < 12, `above its thumbnail: ${bubble.bottom} ${bubble.thumb}`);
    await page.mouse.move(900, 650);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('plexonHelpCanvas')).display), 'none');
    const five = await pointOf(page, '#item5');
    await page.mouse.move(five.x, five.y);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('plexonHelpCanvas')).display), 'none');
});

test('a window can be dragged by its picture; without dragging nor full screen there is neither', async (t) => {
    const page = await open(t);
    await openWindow(page, 2);
    const before = await box(page, 'ima2');
    const at = await pointOf(page, '#ima2 img');
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.mouse.move(at.x - 60, at.y + 40, { steps: 5 });
    await page.mouse.up();
    const after = await box(page, 'ima2');
    assert.deepEqual([after.left - before.left, after.top - before.top], [-60, 40]);

    const still = await open(t, { page: 'still' });
    await openWindow(still, 1);
    assert.equal(await still.evaluate(() => [$('#full1').length, $('#ima1').hasClass('ui-draggable')].join()), '0,false');
    assert.ok(!still.requests.some((u) => u.includes('draggable')), 'no draggable part is loaded');
});

test('a small picture\'s window shows every button it has at its own place, and Tab through them scrolls nothing', async (t) => {
    const page = await open(t, { page: 'small' });
    await openWindow(page, 1);
    const buttons = ['tit1', 'next1', 'prev1', 'mus1', 'txt1', 'full1', 'up1'];
    // The buttons not wholly inside the window or not hit at their centre, and how far the
    // window's inside is scrolled.
    const view = () => page.evaluate((ids) => {
        const win = document.getElementById('ima1');
        const w = win.getBoundingClientRect();
        const hidden = ids.filter((id) => {
            const e = document.getElementById(id);
            const r = e.getBoundingClientRect();
            const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            return !(r.width > 0 && r.left >= w.left && r.right <= w.right && r.top >= w.top && r.bottom <= w.bottom
                     && hit && (hit === e || e.contains(hit)));
        });
        return { hidden, scrolled: [win.scrollLeft, win.scrollTop] };
    }, buttons);
    assert.deepEqual(await view(), { hidden: [], scrolled: [0, 0] });
    await page.focus('#ima1');
    const reached = [];
    for (let k = 0; k < buttons.length; ++k) {
        await page.keyboard.press('Tab');
        reached.push(await page.evaluate(() => document.activeElement.id));
        assert.deepEqual(await view(), { hidden: [], scrolled: [0, 0] }, `after Tab to ${reached.at(-1)}`);
    }
    assert.deepEqual(reached.sort(), [...buttons].sort());
    await page.screenshot({ path: path.join(root, 'small.png') });
});
