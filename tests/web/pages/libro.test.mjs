// The published flip books read in headless Chromium: page 3's text, picture, embed, sound
// button and pop-up link; the blank page; the go-to-page box with and without covers; the
// contents menu by click and keys; read-aloud with a stubbed speech synthesis; a book that
// starts on page 2; a book without a bottom bar; a Spanish teacher's buttons. The books come from
// tests/pages/libro/libro_pages_test.cpp, whose texts are the oracle here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, assertNoPageErrors, webPagesDir, openPage, recordSounds, installFakeClock,
         freezeClock, fakeSpeech, focusedAccessible } from '../harness.mjs';
import { axeViolations } from '../axe.mjs';

const server = await serveFolder(path.join(webPagesDir, 'libro'));

// Speech, pop-ups and pauses are recorded instead of happening.
async function stubs(page) {
    await fakeSpeech(page);
    await page.addInitScript(() => {
        window.opened = [];
        window.open = (...args) => { window.opened.push(args); return null; };
        window.paused = [];
        HTMLMediaElement.prototype.pause = function () { window.paused.push(this.id); };
    });
}

const started = (page) => page.waitForFunction(
    () => typeof $ !== 'undefined' && $('#mybook').data('booklet') !== undefined);

// The book with the fake clock, frozen once the book has started.
async function open(t, name) {
    const page = await openPage(t, { clock: true });
    await recordSounds(page);
    await stubs(page);
    await installFakeClock(page);
    await page.goto(server.url(`/${name}/${name}.htm`));
    await started(page);
    await freezeClock(page);
    return page;
}
const openBook = open;

// The plug-in indexes of the pages on view.
const onView = (page) => page.evaluate(() => $('#mybook .b-page').toArray()
    .filter((p) => p.style.display !== 'none')
    .map((p) => Number([...p.classList].find((c) => /^b-page-\d+$/.test(c)).slice(7))));

test('page 3: text, a right-floated picture with its alt text, the embed, sounds and links',
     async (t) => {
    const page = await openBook(t, 'book');
    // With covers the book opens closed on its front cover.
    assert.deepEqual(await onView(page), [0]);
    await page.evaluate(() => bookgotopage(3));
    assert.deepEqual(await onView(page), [3, 4]);
    const three = '#mybook .b-page-4';
    assert.match(await page.textContent(three), /The sea/);
    const picture = await page.evaluate((sel) => {
        const img = document.querySelector(`${sel} img.padL`);
        return { alt: img.alt, float: getComputedStyle(img).float, width: img.naturalWidth };
    }, three);
    assert.deepEqual(picture, { alt: 'The "wide" sea', float: 'right', width: 300 });
    assert.equal(await page.textContent(`${three} .embedded b`), 'markup');
    assert.match(await page.textContent(three), /Missing: \[\*3\] \[\*S4\] \[\*L3\]x\[\*\/L3\] \[\*s1\]/);

    // The play button plays sound 1 of row 2 and pauses every other sound first.
    await page.evaluate(() => playIt('s_3_1'));
    await page.click(`${three} img.audioPlay`);
    const sounds = await page.evaluate(() => ({ played: window.played, paused: window.paused }));
    assert.deepEqual(sounds.played, ['s_3_1', 's_2_1']);
    assert.ok(sounds.paused.includes('s_3_1') && sounds.paused.includes('s_2_1'));

    // Link 1 opens its address in the one pop-up window at 800 x 600; link 2 in a new tab.
    await page.click(`${three} >> text=read more`);
    const opened = await page.evaluate(() => window.opened);
    assert.equal(opened.length, 1);
    assert.deepEqual(opened[0].slice(0, 2), ['page.htm#part2', 'L1']);
    assert.match(opened[0][2], /width=800,height=600/);
    assert.equal(await page.getAttribute(`${three} >> text=the map`, 'target'), '_blank');
    assert.equal(await page.getAttribute(`${three} >> text=the map`, 'href'), "map.htm?a=1&b='2'");
    // Page 4 has no running header; page 5 is an empty div.
    assert.equal(await page.locator('#mybook .b-page-5 .headRight').count(), 0);
    assert.deepEqual(await page.evaluate(() => {
        const blank = $('#mybook .b-page-6 .pLeft');
        return [blank.length, blank.children().length, blank.text().trim()];
    }), [1, 0, '']);
    assert.equal(await page.locator('#mybook .b-page-2 .headLeft').textContent(), 'The sea');
    assertNoPageErrors(page);
});

test('go-to-page box with covers: 1 is index 2; 0, past the last page and words do nothing',
     async (t) => {
    const page = await openBook(t, 'book');
    const go = async (value) => {
        await page.evaluate((v) => $('#numberPage').val(v), value);
        await page.press('#gtpageBut', 'Enter');
        return onView(page);
    };
    assert.deepEqual(await go('1'), [1, 2]);
    assert.deepEqual(await page.evaluate(() => paginasActivas), [1, 2]);
    for (const refused of ['0', '-1', '13', 'abc', '']) assert.deepEqual(await go(refused), [1, 2], refused);
    assert.deepEqual(await go('12'), [13]);
    // Tab on the button only moves the focus.
    await page.evaluate(() => $('#numberPage').val('6'));
    await page.focus('#gtpageBut');
    await page.keyboard.press('Tab');
    assert.deepEqual(await onView(page), [13]);
    await page.click('#gtpageBut');
    assert.deepEqual(await onView(page), [7, 8]);
    // Read aloud as a named field and a named button, not as the icon font's letter.
    await page.focus('#numberPage');
    assert.deepEqual(await focusedAccessible(page), { role: 'spinbutton', name: 'Page number' });
    await page.focus('#gtpageBut');
    assert.deepEqual(await focusedAccessible(page), { role: 'button', name: 'Go to page' });
    assertNoPageErrors(page);
});

test('every stop of a Tab walk round the book is a named control', async (t) => {
    const page = await openBook(t, 'book');
    const stops = [];
    for (let k = 0; k < 40; k++) {
        await page.keyboard.press('Tab');
        const id = await page.evaluate(() => document.activeElement.id || document.activeElement.className);
        if (stops.some((stop) => stop.id === id)) break;
        stops.push({ id, ...(await focusedAccessible(page)) });
    }
    const unnamed = stops.filter((s) => !s.name || !['button', 'link', 'spinbutton'].includes(s.role));
    assert.deepEqual(unnamed.filter((s) => s.id !== ''), []);
    // The turning controls, the contents menu, the go-to-page box and read-aloud are all reached.
    for (const id of ['b-prev', 'b-next', 'menuBut', 'numberPage', 'gtpageBut', 'listenBut'])
        assert.ok(stops.some((s) => s.id === id || s.id.split(' ').includes(id)), id);
});

test('contents: a click or a key opens the entry\'s page; Tab and the arrows pass', async (t) => {
    const page = await openBook(t, 'book');
    assert.deepEqual(await page.locator('#sub a').allTextContents(),
                     ['Beginning', 'The <sea>', 'Shells & sand', 'Birds', 'The end']);
    await page.focus('#s_2');
    for (const key of ['Tab', 'ArrowDown', 'ArrowLeft']) {
        await page.focus('#s_2');
        await page.keyboard.press(key);
        assert.deepEqual(await onView(page), [0], key);
    }
    await page.focus('#s_2');
    await page.keyboard.press('Enter');
    assert.deepEqual(await onView(page), [7, 8]);
    await page.hover('#menuBut');
    await page.click('#s_4');
    assert.deepEqual(await onView(page), [13]);
    assertNoPageErrors(page);
});

test('read-aloud speaks the selection, else the open pages, else "error", in the page\'s language',
     async (t) => {
    const page = await openBook(t, 'book');
    const lang = await page.evaluate(() => document.documentElement.lang);
    assert.ok(lang.length > 0);
    await page.evaluate(() => bookgotopage(1));
    await page.click('#listenBut');
    let spoken = await page.evaluate(() => window.spoken);
    assert.equal(spoken.length, 1);
    assert.match(spoken[0].text, /Page 1 of the book\. The tide rises\./);
    assert.doesNotMatch(spoken[0].text, /Beginning/); // nothing of the bottom bar
    assert.equal(spoken[0].lang, lang);
    // The second press stops the reading; Enter acts once, as a click does.
    await page.click('#listenBut');
    assert.equal(await page.evaluate(() => isListen), false);
    await page.press('#listenBut', 'Enter');
    assert.equal(await page.evaluate(() => isListen), true);
    await page.press('#listenBut', 'Enter');

    await page.evaluate(() => {
        const walker = document.createTreeWalker($('#mybook .b-page-2 p')[0], NodeFilter.SHOW_TEXT);
        let text = walker.nextNode();
        while (!text.nodeValue.includes('Page 1')) text = walker.nextNode();
        const at = text.nodeValue.indexOf('Page 1');
        const range = document.createRange();
        range.setStart(text, at);
        range.setEnd(text, at + 6);
        getSelection().removeAllRanges();
        getSelection().addRange(range);
    });
    await page.click('#listenBut');
    spoken = await page.evaluate(() => window.spoken);
    assert.equal(spoken.at(-1).text, 'Page 1');
    await page.click('#listenBut');

    await page.evaluate(() => { getSelection().removeAllRanges(); paginasActivas = [90, 91]; });
    await page.click('#listenBut');
    assert.equal((await page.evaluate(() => window.spoken)).at(-1).text, 'error');
    assertNoPageErrors(page);
});

test('a book from page 2 without covers opens on a right page and turns by keys', async (t) => {
    const page = await openBook(t, 'plain');
    assert.deepEqual(await onView(page), [0, 1]);
    const sides = await page.evaluate(() => ({
        blank: $('#mybook .b-page-0 .b-wrap').hasClass('b-page-blank'),
        right: $('#mybook .b-page-1 > .b-wrap').hasClass('b-wrap-right'),
        first: $('#mybook .b-page-1 .pRight').text().includes('Page 2 of the book'),
    }));
    assert.deepEqual(sides, { blank: true, right: true, first: true });
    assert.equal(await page.locator('#listenBut').count(), 0);
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await onView(page), [2, 3]);
    await page.evaluate(() => $('#numberPage').val('9'));
    await page.click('#gtpageBut');
    assert.deepEqual(await onView(page), [8]);
    await page.press('.b-prev', 'Enter');
    assert.deepEqual(await onView(page), [6, 7]);
    assertNoPageErrors(page);
});

test('a book without a bottom bar declares no speech and still starts', async (t) => {
    const page = await open(t, 'bare');
    assert.equal(await page.evaluate(() => typeof speech), 'undefined');
    assert.equal(await page.locator('#bottomBar').count(), 0);
    assert.deepEqual(await onView(page), [0, 1]);
    assertNoPageErrors(page);
});

// Where a control stands for a pupil: in the window, big enough to see, its text inside it, and
// hit at its middle by a click.
const controlView = (page, selector) => page.evaluate((sel) => {
    const control = document.querySelector(sel);
    const box = control.getBoundingClientRect();
    const text = control.querySelector('.b-control-text').getBoundingClientRect();
    const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
    return {
        inWindow: box.left >= 0 && box.right <= innerWidth && box.top >= 0 && box.bottom <= innerHeight,
        seen: getComputedStyle(control).visibility === 'visible' && box.width >= 40 && box.height >= 24,
        textInside: text.left >= box.left && text.right <= box.right && text.top >= box.top &&
            text.bottom <= box.bottom,
        hit: control.contains(hit),
    };
}, selector);

const clickMiddle = async (page, selector) => {
    const box = await page.locator(selector).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
};

test('a new teacher\'s book: its title above, a click on the cover opens it, Previous and Next in view',
     async (t) => {
    const page = await open(t, 'first');
    assert.equal(await page.title(), 'Our first book');
    assert.equal(await page.textContent('header h1'), 'Our first book');
    // The cover shows its own title and foot text, which this teacher left empty: no empty headings.
    assert.equal(await page.locator('#mybook .cover').count(), 1);
    assert.equal(await page.locator('#mybook h3, #mybook h4').count(), 0);
    for (const [selector, name] of [['.b-prev', 'Previous'], ['.b-next', 'Next']]) {
        assert.deepEqual(await controlView(page, selector),
                         { inWindow: true, seen: true, textInside: true, hit: true }, selector);
        await page.focus(selector);
        assert.deepEqual(await focusedAccessible(page), { role: 'button', name });
    }
    assert.equal(await page.getAttribute('.b-prev', 'aria-disabled'), 'true');

    // The closed book opens with a click on its cover, and on page 1.
    assert.deepEqual(await onView(page), [0]);
    await clickMiddle(page, '#mybook .b-page-cover');
    assert.deepEqual(await onView(page), [1, 2]);
    assert.match(await page.textContent('#mybook .b-page-2'), /Once upon a time there was a book\./);
    assert.equal(await page.getAttribute('.b-prev', 'aria-disabled'), 'false');
    // An open book turns by its buttons only, so a click on a page's text turns nothing.
    await clickMiddle(page, '#mybook .b-page-2 p');
    assert.deepEqual(await onView(page), [1, 2]);
    await clickMiddle(page, '.b-next');
    assert.deepEqual(await onView(page), [3, 4]);
    await clickMiddle(page, '.b-prev');
    assert.deepEqual(await onView(page), [1, 2]);
    await clickMiddle(page, '.b-prev');
    assert.deepEqual(await onView(page), [0], 'closed again');
    // The page range stays the editor's, pages 1 to 50 (the editor tells the teacher so): the
    // cover, its inside and 50 pages, the last of them closing the book.
    assert.equal(await page.locator('#mybook .b-page').count(), 52);
    await page.evaluate(() => bookgotopage(50));
    assert.equal(await page.getAttribute('.b-next', 'aria-disabled'), 'true');
    assertNoPageErrors(page);
});

test('a Spanish teacher\'s book turns by buttons that read in Spanish, their words inside them',
     async (t) => {
    const page = await open(t, 'primero');
    for (const [selector, name] of [['.b-prev', 'Anterior'], ['.b-next', 'Siguiente']]) {
        assert.deepEqual(await controlView(page, selector),
                         { inWindow: true, seen: true, textInside: true, hit: true }, selector);
        assert.equal((await page.textContent(`${selector} .b-control-text`)).trim(), name);
        await page.focus(selector);
        assert.deepEqual(await focusedAccessible(page), { role: 'button', name });
    }
    await clickMiddle(page, '#mybook .b-page-cover');
    await clickMiddle(page, '.b-next');
    assert.deepEqual(await onView(page), [3, 4]);
    assertNoPageErrors(page);
});

test('the new teacher\'s book passes axe closed and open (on the real clock, which axe waits on)',
     async (t) => {
    const page = await openPage(t);
    await page.goto(server.url('/first/first.htm'));
    await started(page);
    assert.deepEqual(await axeViolations(page), [], 'closed');
    await clickMiddle(page, '#mybook .b-page-cover');
    assert.deepEqual(await onView(page), [1, 2]);
    assert.deepEqual(await axeViolations(page), [], 'open');
    assertNoPageErrors(page);
});
