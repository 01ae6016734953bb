// The class library walked as a new teacher and his pupils would, one browser context each, on a
// fake clock: the teacher uploads a word search and a package with its report, captions them,
// groups them under "Xogos" and gives them to two of three pupils, adds two links, posts a class
// note and a note for one pupil; each pupil finds his own items and notes only, one plays the
// package and the teacher's report lists that run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { webPagesDir, frameWhere } from '../harness.mjs';
import { serveSites, skip as noDesktop, desk, plainRows, rows, desktopOf as openDesktop, writeZip } from './desktop_site.mjs';

const wordSearch = path.join(webPagesDir, 'sopa', 'list');
const reportPackage = path.join(webPagesDir, 'paquete', 'aula');
const skip = noDesktop || (!fs.existsSync(path.join(wordSearch, 'list.htm')) && 'the word search has not been published') ||
    (!fs.existsSync(path.join(reportPackage, 'avalia', 'informe.php')) && 'the package with its report has not been published');

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-walk-'));

// A ZIP holding the folder under its own name.
const zipOf = (name, folder) => writeZip(path.join(work, name), { folders: [folder] });

async function screenshot(page, name) {
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, `desktop-walk-${name}.png`) });
}

// Whether a click at the element's centre reaches it (scrolled into view first), in the page or
// frame given; then the click.
async function press(where, selector) {
    const hit = await where.$eval(selector, (e) => {
        e.scrollIntoView({ block: 'nearest' });
        const r = e.getBoundingClientRect();
        const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return r.width > 0 && r.height > 0 && (at === e || e.contains(at));
    });
    if (!hit) await screenshot(where.page ? where.page() : where, 'missed');
    assert.ok(hit, `${selector} is reached at its place`);
    await where.click(selector);
}

// Logs in on 10 February 2027; the notes the desktop asked for at start are page.startNotes.
async function desktopOf(t, php, user, password) {
    let asked;
    const page = await openDesktop(t, php, user, password, { clock: true, before: async (page) => {
        await page.clock.setSystemTime(new Date(2027, 1, 10, 12, 0, 0));
        asked = page.waitForResponse((r) => r.url().includes('plexonNotesXML.php'));
    } });
    page.startNotes = await (await asked).json();
    await page.waitForFunction(() => typeof lib_url !== 'undefined');
    await page.waitForLoadState('networkidle');
    return page;
}

// Opens the bar unless it is open already (it stays open after a settings window).
async function openBar(page, button) {
    if (!await page.isVisible(button)) await page.click('#iniBut');
    await page.waitForFunction((b) => !$('.but, #bottomBar').is(':animated') && $(b).is(':visible'), button);
}

// The teacher's upload of a ZIP through the settings window; the new row's id.
async function uploaded(page, zip, folder) {
    await press(page, '#but_upload');
    await page.waitForSelector('#fileup');
    await page.setInputFiles('#fileup', zip);
    await press(page, '#b_okup');
    await page.waitForFunction((folder) => [...document.querySelectorAll('#t_library [id^="nfo_"]')]
        .some((e) => e.textContent === folder), folder);
    // The upload dialog's backdrop fades out over the settings window before it goes.
    await page.waitForFunction(() => !document.querySelector('.jsPanel-modal-backdrop'));
    return page.$$eval('#t_library [id^="nfo_"]', (cells, folder) => cells.find((e) => e.textContent === folder).id.slice(4), folder);
}

// The pupil's row of a pupils' table has one box per item or link, in their order.
const tickRow = async (page, table, name) => {
    const boxes = page.locator(`${table} tr`, { hasText: name }).locator('input');
    for (let i = 0, n = await boxes.count(); i < n; i++) await boxes.nth(i).check();
};

test('a teacher shares games, links and notes with two of three pupils; one plays the package and the report lists it', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const luis = await desktopOf(t, php, 'luis', 'lu1s');

    // The library: both uploads, captioned, grouped under "Xogos" and put on the desktop.
    await openBar(luis, '#buttonCFG');
    await press(luis, '#buttonCFG');
    await luis.waitForSelector('#t_library');
    const game = await uploaded(luis, zipOf('sopa.zip', wordSearch), 'list');
    const pack = await uploaded(luis, zipOf('aula.zip', reportPackage), 'aula');
    for (const [id, caption] of [[game, 'Sopa de letras'], [pack, 'Paquete']]) {
        await luis.fill(`#nte_${id}`, caption);
        await luis.fill(`#nme_${id}`, 'Xogos');
        await luis.check(`#nac_${id}`);
        await luis.check(`#dac_${id}`);
    }
    await press(luis, '#set_stulib');
    await luis.waitForSelector('#t_studentlibrary input');
    for (const name of ['Ana Díaz', 'Alumno 01']) await tickRow(luis, '#t_studentlibrary', name);
    await press(luis, '#b_okCFG');
    await luis.waitForSelector('#a_d_1');
    assert.deepEqual(plainRows(root, 'SELECT folder, txt, menu, active, da FROM library ORDER BY n_order'),
                     [['list', 'Sopa de letras', 'Xogos', 'Y', 'Y'], ['aula', 'Paquete', 'Xogos', 'Y', 'Y']]);

    // Two links for the same two pupils.
    await openBar(luis, '#buttonLnk');
    await press(luis, '#buttonLnk');
    await luis.waitForSelector('#t_link');
    await press(luis, '#but_newlink');
    await press(luis, '#but_newlink');
    const local = `${new URL(php.origin).host}${desk}/plexonFiles/css/normalize.css`;
    for (const [n, caption] of [[1, 'Normas'], [2, 'Follas']]) {
        await luis.fill(`#txt_${n}`, caption);
        await luis.fill(`#url_${n}`, local);
        await luis.check(`#act_${n}`);
        await luis.check(`#da_${n}`);
    }
    await press(luis, '#set_alulinks');
    for (const name of ['Ana Díaz', 'Alumno 01']) await tickRow(luis, '#t_studentlink', name);
    await press(luis, '#b_okCFG');
    await luis.waitForSelector('#adlink_1');
    assert.equal(plainRows(root, 'SELECT COUNT(*) FROM joblink')[0][0], 4);

    // The notes: one for the class, one for Alumno 01 alone.
    await openBar(luis, '#noteBut');
    await press(luis, '#noteBut');
    await luis.waitForSelector('#if_notes');
    await luis.frameLocator('#if_notes').locator('#headerDayDate').waitFor();
    const notes = await frameWhere(luis, (url) => url.includes('plexonNotes.php'));
    await notes.waitForFunction(() => $('#addNote').is(':visible'));
    await press(notes, '#addNote');
    await notes.fill('#title', 'Exame');
    await notes.check('#type');
    await press(notes, '#okBut');
    await notes.waitForFunction(() => document.querySelectorAll('#notesDay .note[id^="nI_"]').length === 1);
    await press(notes, '#addNote');
    await notes.fill('#title', 'Para ti');
    await press(notes, '#n_users');
    await notes.waitForSelector('#b_oknote');
    await press(notes, '#chk_alu01');
    await press(notes, '#b_oknote');
    await notes.waitForFunction(() => !document.querySelector('.jsPanel-modal-backdrop, #b_oknote'));
    await press(notes, '#okBut');
    await notes.waitForFunction(() => document.querySelectorAll('#notesDay .note[id^="nI_"]').length === 2);
    assert.deepEqual(rows(root, 'SELECT txt, type FROM notes ORDER BY id').map((r) => [r[0], String(r[1])]),
                     [['Exame', '1'], ['Para ti', '2']]);
    await screenshot(luis, 'teacher');
    assert.deepEqual(luis.errors, []);

    // Each pupil: his items, links and notes, and nobody else's.
    const shown = (page) => page.evaluate(() => ({
        icons: [...document.querySelectorAll('[id^="a_d_"] p')].map((p) => p.textContent),
        menu: [...document.querySelectorAll('[id^="subsubl_"]')].map((s) => s.querySelector('p').textContent),
        links: [...document.querySelectorAll('[id^="adlink_"]')].length,
    }));
    const given = { icons: ['Sopa de letras', 'Paquete'], menu: ['Xogos'], links: 2 };
    const pupils = {};
    for (const [user, password, sees, noted] of [['Ana', 'an4pass', given, ['Exame']],
                                                 ['alu01', 'clave01', given, ['Exame', 'Para ti']],
                                                 ['alu02', 'clave02', { icons: [], menu: [], links: 0 }, ['Exame']]]) {
        const page = await desktopOf(t, php, user, password);
        assert.deepEqual(await shown(page), sees, user);
        assert.deepEqual(page.startNotes.text, noted, user);
        pupils[user] = page;
    }

    // Ana plays the package from the library's group; the run is saved under her name.
    const ana = pupils.Ana;
    await openBar(ana, '#libBut');
    await press(ana, '#libBut');
    const item = await ana.$$eval('[id^="ssml_"] li', (items) => items.find((li) => li.textContent.includes('Paquete')).id);
    await ana.hover('[id^="subsubl_"]');
    await ana.waitForSelector(`#${item}`, { state: 'visible' });
    const saved = ana.waitForRequest((r) => r.url().endsWith('/library/aula/php/plexonXML.php') && /action=new/.test(r.postData() || ''));
    await press(ana, `#${item}`);
    await saved;
    await screenshot(ana, 'package');
    assert.deepEqual(ana.errors, []);

    // The teacher's report of the package lists Ana's run.
    await luis.goto(php.url(`${desk}/library/aula/avalia/informe.php`));
    await luis.waitForSelector('#infoTable table');
    const row = luis.locator('tr.tr_user', { hasText: 'Ana Díaz' });
    assert.match((await row.locator('td').allTextContents()).map((c) => c.trim()).join(' '), /\u21ba 1(?!\d)/);
    await screenshot(luis, 'report');
});
