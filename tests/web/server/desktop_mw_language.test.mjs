// The class desktop published in Romanian, as a teacher sees it: the windows its own scripts
// open (the whiteboard, the links, the text editor's save dialog, the calendar) are titled,
// headed and hinted in Romanian, with nothing left in Spanish, Galician or English; a folder tree
// says it is loading in Romanian.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveSites as serveTypeSites, skipUnless, languageText } from './common.mjs';
import { desktopOf, notesOf, press, screenshot } from './desktop_site.mjs';

const site = '/desktop/ro';
const skip = skipUnless('desktop_mw', 'ro/index.php',
                        'the desktop in Romanian has not been published (desktop_desktop_mw_pages_test)');

const titleOf = (page, id) => page.textContent(`#${id} .jsPanel-title`);

test('a desktop published in Romanian titles and hints its own windows in Romanian', { skip }, async (t) => {
    const { php } = await serveTypeSites('desktop_mw', { at: 'desktop' });
    const page = await desktopOf(t, php, 'luis', 'lu1s', { site, clock: true });

    const notes = await notesOf(page);
    assert.deepEqual(await notes.$$eval('#lineDays td', (cells) => cells.map((c) => c.textContent)),
                     ['L', 'Ma', 'Mi', 'J', 'V', 'S', 'D']);
    await press(notes, '#addNote');
    await notes.waitForSelector('#title');
    assert.deepEqual([await notes.getAttribute('#title', 'placeholder'), await notes.getAttribute('#coment', 'placeholder')],
                     ['Titlu', 'Comentariu']);
    assert.match(await notes.textContent('.noteDate'), /^Sfârșit {2}/);
    await screenshot(page, 'romanian-notes');
    await press(page, '#notesPanel .jsPanel-btn-close');

    await press(page, '#toolsBut');
    await press(page, '#mPizarra');
    await page.waitForSelector('#blackboardpanel .jsPanel-title');
    assert.equal(await titleOf(page, 'blackboardpanel'), 'Tablă');

    await press(page, '#buttonLnk');
    await page.waitForSelector('#lnkPanel #trhead');
    assert.equal(await titleOf(page, 'lnkPanel'), 'Legături');
    assert.ok((await page.$$eval('#lnkPanel #trhead th', (cells) => cells.map((c) => c.textContent)))
        .includes('Fereastră pop-up'));
    await screenshot(page, 'romanian-board-and-links');
    await press(page, '#lnkPanel .jsPanel-btn-close');
    await press(page, '#blackboardpanel .jsPanel-btn-close');

    await press(page, '#toolsBut');
    await press(page, '#mEditor');
    // The folder tree says it is loading in Romanian while its listing is held back.
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/jqueryFileTree.php', async (route) => { await held; await route.continue(); });
    await press(page, '#b_savec');
    await page.waitForSelector('#folders li.wait');
    assert.equal(await page.textContent('#folders li.wait'), languageText('XaCargando', 'romana'));
    assert.notEqual(languageText('XaCargando', 'romana'), languageText('XaCargando'));
    release();
    await page.waitForSelector('#folders li.wait', { state: 'detached' });
    await page.unroute('**/jqueryFileTree.php');
    await page.waitForSelector('#file_sa img');
    assert.equal(await page.getAttribute('#file_sa img', 'alt'), 'Deschide dosarul');
    assert.deepEqual([await page.getAttribute('#bNewFolderPersonal', 'title'),
                      await page.getAttribute('#bDelFolderPersonal', 'title')], ['Dosar nou', 'Ștergeți dosarul']);
    await screenshot(page, 'romanian-save-text');
    await press(page, '#b_c');
    await page.waitForFunction(() => !document.getElementById('file_sa'));
    assert.deepEqual(page.errors, []);
});
