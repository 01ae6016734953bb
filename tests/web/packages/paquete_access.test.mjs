// The accessibility bar of the package "acceso" acting on the activity shown inside it (the
// hangman): reading
// aloud through a stand-in speech synthesis, the text size buttons, the reading-friendly fonts
// by keyboard, the translation widget and the button that hides the others. The widget's
// address is routed to a stand-in that records what the activity's document loads.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors, freezeClock, fakeSpeech, routeOutsideServices, focusedAccessible } from '../harness.mjs';
import { openPackage, activityFrame } from './paquete_common.mjs';

async function openBar(t) {
    const page = await openPackage(t, 'acceso', {
        clock: 'flowing',
        before: async (p) => {
            await fakeSpeech(p);
            await routeOutsideServices(p);
        },
    });
    // The hangman: text in paragraphs of its area.
    await page.evaluate(() => irA(1));
    const frame = await activityFrame(page, 1);
    // The activity-load hook has run once the widget's stand-in has been called.
    await frame.waitForFunction(() => window.translateWidgets && window.translateWidgets.length > 0);
    await freezeClock(page);
    return { page, frame };
}

const barShown = (page) => page.evaluate(() =>
    ['listenBut', 'aumentarFuente', 'disminuirFuente', 'restablecerFuente', 'b_traduce', 'fontacc']
        .map((id) => $('#' + id).is(':visible')));

test('the bar starts folded; read aloud speaks the activity, then the selection, and stops',
     async (t) => {
    const { page, frame } = await openBar(t);
    assert.deepEqual(await barShown(page), [false, false, false, false, false, false]);
    await page.click('#b_access');
    assert.deepEqual(await barShown(page), [true, true, true, true, true, true]);
    // The icons take the selection colour.
    const fill = await page.evaluate(() => $('#listenBut').css('fill'));
    assert.equal(fill, await page.evaluate(() => colorToRgb($('.svgico').first().css('fill'))));

    const activityText = await frame.evaluate(() => document.body.innerText);
    const lang = await page.evaluate(() => document.documentElement.lang || 'es-ES');
    assert.ok(activityText.trim().length > 0);
    await page.click('#listenBut');
    assert.deepEqual(await page.evaluate(() => [spoken, isListen]),
                     [[{ text: activityText, lang }], true]);
    // A second click while speaking stops.
    await page.click('#listenBut');
    assert.deepEqual(await page.evaluate(() => [spoken.length, speechSynthesis.speaking, isListen]),
                     [1, false, false]);

    // Text selected in the activity is read instead, by keyboard too; the end returns to idle.
    const selected = await frame.evaluate(() => {
        const range = document.createRange();
        range.selectNodeContents(document.querySelector('#plexonAct') || document.body);
        getSelection().removeAllRanges();
        getSelection().addRange(range);
        return getSelection().toString();
    });
    await page.focus('#listenBut');
    await page.keyboard.press('Enter');
    assert.deepEqual(await page.evaluate(() => spoken.at(-1)), { text: selected, lang });
    await page.evaluate(() => utterance.onend());
    assert.equal(await page.evaluate(() => isListen), false);
    // Tab only moves on.
    await page.focus('#listenBut');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => spoken.length), 2);
    assertNoPageErrors(page);
});

test('each button of the bar is announced as a button named in the interface language', async (t) => {
    const { page } = await openBar(t);
    await page.click('#b_access');
    const announced = [];
    for (const id of ['listenBut', 'aumentarFuente', 'restablecerFuente', 'disminuirFuente', 'fontBut', 'b_traduce',
                      'b_access']) {
        await page.focus(`#${id}`);
        announced.push(await focusedAccessible(page));
    }
    // The package is published in Galician.
    assert.deepEqual(announced, ['Ler en voz alta', 'Texto máis grande', 'Tamaño inicial do texto', 'Texto máis pequeno',
                                 'Fontes de lectura', 'Tradución', 'Accesibilidade']
        .map((name) => ({ role: 'button', name })));
});

test('size buttons change the activity text and restore it; a font chosen by keys applies inside',
     async (t) => {
    const { page, frame } = await openBar(t);
    await page.click('#b_access');
    const sizes = () => frame.evaluate(() => ['#plexonAct p', '#plexonAct'].map(
        (s) => parseInt(getComputedStyle(document.querySelector(s)).fontSize, 10)));
    const [paragraph, area] = await sizes();
    await page.click('#aumentarFuente');
    await page.click('#aumentarFuente');
    assert.deepEqual(await sizes(), [paragraph + 2, area + 2]);
    await page.click('#disminuirFuente');
    assert.deepEqual(await sizes(), [paragraph + 1, area + 1]);
    await page.click('#restablecerFuente');
    assert.equal((await sizes())[0], paragraph);

    // The activity's document links the package's one sheet of reading fonts, beside the package
    // page; the bar lies near the top, so the menu opens as one row with the short label.
    const sheets = await frame.evaluate(() => [...document.querySelectorAll('link[rel=stylesheet]')]
        .map((l) => l.href).filter((h) => /plexonAccFonts/.test(h)));
    assert.deepEqual(sheets, [await page.evaluate(() => new URL('plexonAccFonts.css', location.href).href)]);
    assert.equal(await page.textContent('#f_8'), 'Atkinson');

    // Any key on the font button opens the menu on its first choice; down to the seventh,
    // Enter applies OpenDyslexic inside the activity and closes the menu.
    const own = await frame.evaluate(() => getComputedStyle(document.body).fontFamily);
    await page.focus('#fontBut');
    await page.keyboard.press('Space');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'f_1');
    // Up on the first choice goes nowhere.
    await page.keyboard.press('ArrowUp');
    await page.clock.runFor(2);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'f_1');
    for (let k = 0; k < 6; k++) {
        await page.keyboard.press('ArrowDown');
        await page.clock.runFor(2);
    }
    assert.equal(await page.evaluate(() => document.activeElement.id), 'f_7');
    await page.keyboard.press('Enter');
    const font = () => frame.evaluate(() => ['body', '#plexonAct p'].map(
        (s) => getComputedStyle(document.querySelector(s)).fontFamily));
    assert.deepEqual(await font(), ['OpenDyslexic, sans-serif', 'OpenDyslexic, sans-serif']);
    assert.ok(await page.evaluate(() => parseFloat($('#subfonts').css('margin-left')) < -1000), 'menu closed');
    // The first choice gives the activity its own font back.
    await page.evaluate(() => document.getElementById('f_1').click());
    assert.equal((await font())[0], `${own}, sans-serif`);
    assertNoPageErrors(page);
});

test('the translation button shows and hides the widget built in the activity', async (t) => {
    const { page, frame } = await openBar(t);
    const widget = await frame.evaluate(() => {
        const [options, element] = window.translateWidgets[0];
        return { options, element, first: document.body.firstElementChild.id,
                 display: getComputedStyle(document.getElementById('google_translate_element')).display };
    });
    assert.deepEqual(widget, {
        options: { pageLanguage: await frame.evaluate(() => document.documentElement.lang),
                   layout: 'simple', autoDisplay: false },
        element: 'google_translate_element', first: 'google_translate_element', display: 'none' });
    await page.click('#b_access');
    const shown = () => frame.evaluate(() =>
        getComputedStyle(document.getElementById('google_translate_element')).display);
    await page.click('#b_traduce');
    assert.equal(await shown(), 'block');
    await page.focus('#b_traduce');
    await page.keyboard.press('Enter');
    assert.equal(await shown(), 'none');

    // The next activity is prepared again.
    await page.evaluate(() => irA(2));
    const next = await activityFrame(page, 2);
    await next.waitForFunction(() => window.translateWidgets && window.translateWidgets.length > 0);
    assert.equal(await next.evaluate(() =>
        [...document.querySelectorAll('link[rel=stylesheet]')].filter((l) => /plexonAccFonts\.css$/.test(l.href)).length), 1);
    assertNoPageErrors(page);
});
