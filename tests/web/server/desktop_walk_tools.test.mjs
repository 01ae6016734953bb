// The class desktop's tools walked as a new pupil and his teacher would, one browser context
// each: on a desktop with the file exchange, the messenger, the whiteboard and the text editor
// the pupil uploads a song, writes "Olá" saved as "Mañá 1" and saves a board; the teacher opens
// the song and the text from the pupils' tab and the board from the board's; they exchange
// private messages, and the pupil's upload of "x.php" is refused.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serveSites as serveTypeSites, skipUnless } from './common.mjs';
import { loggedIn, desktopOf as openDesktop } from './desktop_site.mjs';
import { frameWhere } from '../harness.mjs';

const site = '/desktop/mw';
const skip = skipUnless('desktop_mw', 'mw/troca/editor/index.htm',
                        'the desktop with its tools has not been published (desktop_desktop_mw_pages_test)');

async function screenshot(page, name) {
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, `desktop-walk-${name}.png`) });
}

// A click at the element's centre, once that is where the element is (scrolled into view first,
// after any opening animation), in the page or frame given.
async function press(where, selector) {
    await where.waitForSelector(selector, { state: 'visible' });
    const hit = await where.waitForFunction((selector) => {
        const e = document.querySelector(selector);
        e.scrollIntoView({ block: 'nearest' });
        const r = e.getBoundingClientRect();
        const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return r.width > 0 && r.height > 0 && (at === e || e.contains(at));
    }, selector, { timeout: 5000 }).then(() => true, () => false);
    if (!hit) await screenshot(where.page ? where.page() : where, 'missed');
    assert.ok(hit, `${selector} is reached at its place`);
    await where.click(selector);
}

async function desktopOf(t, php, user, password) {
    const page = await openDesktop(t, php, user, password, { site, clock: true });
    await page.click('#iniBut');
    await page.waitForFunction(() => !$('#bottomBar, .but').is(':animated') && $('#fodBut').is(':visible'));
    return page;
}

// The frame of a desktop window whose address holds `part`, once it has loaded.
async function frameOf(page, selector, part) {
    await page.waitForSelector(selector);
    await page.waitForFunction((part) => [...document.querySelectorAll('iframe')].some((f) => f.src.includes(part) &&
        f.contentDocument && f.contentDocument.readyState === 'complete'), part);
    return frameWhere(page, (url) => url.includes(part));
}

async function closeWindow(page, id) {
    await press(page, `#${id} .jsPanel-btn-close`);
    await page.waitForFunction((id) => !document.getElementById(id), id);
}

function workFolder(root) {
    const base = path.join(root, 'desktop', 'mw', 'troca', 'plexonWorkFiles');
    const name = fs.readdirSync(base).find((entry) => /^troca_[0-9a-f]{32}$/.test(entry));
    return { pupils: path.join(base, name, `${name}_Alumnado`), base };
}

test('a pupil uploads a song, writes a text and saves a board; his teacher opens them and they write to each other', { skip }, async (t) => {
    const { root, php } = await serveTypeSites('desktop_mw', { at: 'desktop' });
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-walk-tools-'));
    fs.writeFileSync(path.join(scratch, 'Canción.mp3'), Buffer.concat([Buffer.from('ID3'), Buffer.alloc(64)]));
    fs.writeFileSync(path.join(scratch, 'x.php'), '<?php echo "ran"; ?>');
    // The messenger is closed as published; the teacher opens it.
    const luisHttp = await loggedIn(php, 'luis', 'lu1s', site);
    const opened = await luisHttp.request(`${site}/Mese_1/php/plexonMessenger.php`, {
        form: { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '' },
        headers: { 'X-Plexon-Token': luisHttp.token } });
    assert.equal(opened.status, 200);

    // The pupil's song through the file manager's upload dialog; "x.php" is refused there.
    const pupil = await desktopOf(t, php, 'alu01', 'clave01');
    await press(pupil, '#fodBut');
    const manager = await frameOf(pupil, '#x_a', '/troca/');
    await manager.waitForSelector('#carpeta_personal ul.jqueryFileTree', { state: 'attached' });
    await press(manager, '#atab2');
    await press(manager, '#bUpLoadPersonal');
    await manager.waitForSelector('#modal-content.active .ajax-file-upload');
    await manager.setInputFiles('#modal-content input[type=file]', path.join(scratch, 'x.php'));
    await manager.waitForSelector('.ajax-file-upload-error');
    assert.match(await manager.textContent('.ajax-file-upload-error'), /^x\.php File type not allowed/);
    await manager.setInputFiles('#modal-content input[type=file]', path.join(scratch, 'Canción.mp3'));
    await manager.waitForSelector('#tags0');
    await manager.fill('#tags0', 'A miña canción');
    await press(manager, '#oKBut');
    await manager.waitForFunction(() => !document.querySelector('#modal-content').classList.contains('active'));
    const pupils = workFolder(root).pupils;
    const mine = path.join(pupils, fs.readdirSync(pupils).find((f) => /^alu01_[0-9a-f]{32}$/.test(f)));
    // Stored under its plain name.
    await manager.waitForSelector('#carpeta_personal a[rel$="/Cancion.mp3"]');
    assert.deepEqual(fs.readdirSync(mine).sort(), ['Cancion.mp3', 'index.php']);
    await screenshot(pupil, 'files');
    await closeWindow(pupil, 'folderPanel');

    // "Olá" in the text editor, saved as "Mañá 1".
    await press(pupil, '#toolsBut');
    await press(pupil, '#mEditor');
    const editor = pupil.frameLocator('#ifr_edit');
    await editor.locator('.note-editable').waitFor();
    await editor.locator('.note-editable').click();
    await pupil.keyboard.type('Olá');
    await press(pupil, '#b_savec');
    await pupil.waitForSelector('#fname');
    await pupil.fill('#fname', 'Mañá 1');
    await press(pupil, '#b_s');
    await pupil.waitForFunction(() => document.getElementById('fileText').textContent === 'Mana_1.text');
    assert.match(fs.readFileSync(path.join(mine, 'Mana_1.text'), 'utf8'), /Olá/);
    await pupil.waitForFunction(() => !document.querySelector('.jsPanel-modal-backdrop'));

    // A board with a text of his, saved in his folder.
    await press(pupil, '#toolsBut');
    await press(pupil, '#mPizarra');
    const board = await frameOf(pupil, '#ifr_p', '/pizarra/');
    await board.waitForFunction(() => typeof openpiz === 'function' && $.isReady);
    await press(board, '#ButPlu');
    await board.waitForFunction(() => !$(':animated').length);
    await board.fill('#textNew', 'Olá, mestre');
    await press(board, '#ButAdd');
    await press(board, '#ButSave');
    await board.fill('#fname', 'Pizarra 1');
    await press(board, '#b_g');
    await board.waitForFunction(() => !document.getElementById('fname'));
    assert.ok(fs.readFileSync(path.join(mine, 'Pizarra_1.piz'), 'utf8').includes('html=Olá, mestre'));
    await screenshot(pupil, 'board');
    assert.deepEqual(pupil.errors, []);

    // The teacher: the song and the text from the pupils' tab of the file manager.
    const luis = await desktopOf(t, php, 'luis', 'lu1s');
    await press(luis, '#fodBut');
    const his = await frameOf(luis, '#x_a', '/troca/');
    await press(his, '#atab3');
    await press(his, '#carpeta_alumnado a[rel*="/alu01_"]');
    await press(his, '#carpeta_alumnado a[rel$="/Cancion.mp3"]');
    await his.waitForSelector('#visor #viewer');
    assert.match(decodeURIComponent(await his.getAttribute('#visor #viewer', 'src')), /\/alu01_[0-9a-f]{32}\/Cancion\.mp3$/);
    await press(his, '#carpeta_alumnado a[rel$="/Mana_1.text"]');
    await his.waitForSelector('#visorTXT');
    assert.match(await his.textContent('#visorTXT'), /Olá/);
    await screenshot(luis, 'teacher-files');
    await closeWindow(luis, 'folderPanel');

    // The board from the board's pupils' tab.
    await press(luis, '#toolsBut');
    await press(luis, '#mPizarra');
    const hisBoard = await frameOf(luis, '#ifr_p', '/pizarra/');
    await hisBoard.waitForFunction(() => typeof openpiz === 'function' && $.isReady);
    await press(hisBoard, '#ButOpen');
    await press(hisBoard, '#atab3');
    await press(hisBoard, '#carpeta_alumnado a[rel*="/alu01_"]');
    await press(hisBoard, '#carpeta_alumnado a[rel$="Pizarra_1.piz"]');
    await press(hisBoard, '#b_s');
    await hisBoard.waitForSelector('#cloneNewText1');
    assert.equal(await hisBoard.textContent('#cloneNewText1'), 'Olá, mestre');
    await closeWindow(luis, 'blackboardpanel');

    // Private messages both ways.
    const messenger = async (page) => {
        await press(page, '#meseBut');
        return frameOf(page, '#if_mese', 'Mese_1');
    };
    const send = async (frame, to, text) => {
        await press(frame, `#contact_${to}`);
        await frame.fill('.message-input input[type=text]', text);
        await frame.press('.message-input input[type=text]', 'Enter');
        await frame.waitForFunction((text) => document.querySelector('.messages').textContent.includes(text), text);
    };
    const luisMese = await messenger(luis);
    await send(luisMese, 'alu01', 'Boa canción');
    const pupilMese = await messenger(pupil);
    await press(pupilMese, '#contact_luis');
    await pupilMese.waitForFunction(() => document.querySelector('.messages').textContent.includes('Boa canción'));
    await send(pupilMese, 'luis', 'Grazas, mestre');
    await press(luisMese, '#contact_alu01');
    await luisMese.waitForFunction(() => document.querySelector('.messages').textContent.includes('Grazas, mestre'));
    await screenshot(luis, 'messages');
    const private_ = await luisHttp.request(`${site}/Mese_1/php/plexonMessenger.php`, {
        form: { action: 'getPosts', to: 'alu01' }, headers: { 'X-Plexon-Token': luisHttp.token } });
    assert.deepEqual(JSON.parse(private_.text).listtext, ['Boa canción', 'Grazas, mestre']);
    const other = await loggedIn(php, 'alu02', 'clave02', site);
    const theirs = await other.request(`${site}/Mese_1/php/plexonMessenger.php`, {
        form: { action: 'getPosts', to: 'alu01' }, headers: { 'X-Plexon-Token': other.token } });
    assert.deepEqual(JSON.parse(theirs.text).listtext, [], 'another pupil reads none of it');

    // Sent past the page, the server refuses it too; nothing runnable is stored below the tools.
    const pupilHttp = await loggedIn(php, 'alu01', 'clave01', site);
    const form = new FormData();
    form.append('myfile[]', new Blob([fs.readFileSync(path.join(scratch, 'x.php'))]), 'x.php');
    const sent = await fetch(`${php.origin}${site}/troca/php/upload.php?fType=1&fol=`, {
        method: 'POST', body: form, headers: { Cookie: pupilHttp.cookieHeader(), 'X-Plexon-Token': pupilHttp.token } });
    assert.equal(await sent.text(), '{}');
    assert.deepEqual(fs.readdirSync(workFolder(root).base, { recursive: true }).map(String).filter((f) => path.basename(f) === 'x.php'), []);
    assert.deepEqual(pupil.errors, []);
    assert.deepEqual(luis.errors, []);
});
