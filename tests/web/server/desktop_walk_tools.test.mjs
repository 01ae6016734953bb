// The class desktop's tools walked as a new pupil and his teacher would, one browser context
// each: on a desktop with the file exchange, the messenger, the whiteboard and the text editor
// the pupil uploads a song, writes "Olá" saved as "Mañá 1" and saves a board; the teacher opens
// the song and the text from the pupils' tab and the board from the board's; they exchange
// private messages, and the pupil's upload of "x.php" is refused. A pupil's hostile markup, in
// every text he fills there, reaches his teacher and a classmate as text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { assertInert, hostileTitle, serveSites as serveTypeSites, skipUnless } from './common.mjs';
import { loggedIn, desktopOf as openDesktop } from './desktop_site.mjs';
import { frameWhere } from '../harness.mjs';
import { exchangeWork } from './xarquivos_site.mjs';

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
    assert.deepEqual(await sent.json(), { refused: { 'x.php': 'kind' } });
    assert.deepEqual(fs.readdirSync(workFolder(root).base, { recursive: true }).map(String).filter((f) => path.basename(f) === 'x.php'), []);
    assert.deepEqual(pupil.errors, []);
    assert.deepEqual(luis.errors, []);
});

// The hostile shared file opened in another user's file manager: its text and its comment shown
// as typed; the manager's frame.
const sharedLink = '#carpeta_compartida li.file > a[rel$="Grella.txt"]';
async function sharedFileShown(page) {
    await press(page, '#fodBut');
    const manager = await frameOf(page, '#x_a', '/troca/');
    await press(manager, '#atab1');
    await press(manager, sharedLink);
    await manager.waitForSelector('#visorTXT');
    assert.equal(await manager.textContent('#visorTXT'), hostileTitle);
    await press(manager, '#bInfoFile');
    await manager.waitForSelector('#infoFile p');
    assert.equal(await manager.textContent('#infoFile p'), hostileTitle);
    return manager;
}

test('a pupil\'s hostile name, shared file and comment, text, board and post reach his teacher and a classmate as text', { skip }, async (t) => {
    const { root, php } = await serveTypeSites('desktop_mw', { at: 'desktop' });
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-walk-hostile-'));
    const sharedFile = path.join(scratch, `${hostileTitle}.txt`);
    fs.writeFileSync(sharedFile, hostileTitle);
    const luisHttp = await loggedIn(php, 'luis', 'lu1s', site);
    await luisHttp.request(`${site}/Mese_1/php/plexonMessenger.php`, {
        form: { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '' },
        headers: { 'X-Plexon-Token': luisHttp.token } });

    // The pupil types it as his own full name, ...
    const pupil = await desktopOf(t, php, 'alu01', 'clave01');
    await press(pupil, '#buttonUsu');
    await pupil.waitForSelector('#fname');
    await pupil.fill('#fname', hostileTitle);
    await press(pupil, '#b_ok1');
    await pupil.waitForFunction((name) => document.getElementById('usuIdName').textContent.startsWith(name), hostileTitle);
    await pupil.waitForFunction(() => !document.getElementById('d_own'));

    // ... uploads a file of that name into the shared folder with it as comment, ...
    await press(pupil, '#fodBut');
    const manager = await frameOf(pupil, '#x_a', '/troca/');
    await manager.waitForSelector('#carpeta_compartida ul.jqueryFileTree', { state: 'attached' });
    await press(manager, '#atab1');
    await press(manager, '#bUpLoadS');
    await manager.waitForSelector('#modal-content.active .ajax-file-upload');
    await manager.setInputFiles('#modal-content input[type=file]', sharedFile);
    await manager.waitForSelector('#tags0');
    await assertInert(pupil, 'the upload dialog');
    await manager.fill('#tags0', hostileTitle);
    await press(manager, '#oKBut');
    await manager.waitForFunction(() => !document.querySelector('#modal-content').classList.contains('active'));
    await manager.waitForSelector(sharedLink);
    await assertInert(pupil, 'the pupil\'s file manager');
    // Recorded with its comment under the name the browser sent (a quote as "%22").
    assert.match(exchangeWork(path.join(root, 'desktop', 'mw', 'troca')).indexText(),
                 /_Shared\/&lt;img src=x onerror=%22window.__t=1%22&gt;Grella\.txt<\/path>/);
    await closeWindow(pupil, 'folderPanel');

    // ... writes it in the text editor and names the text so, ...
    await press(pupil, '#toolsBut');
    await press(pupil, '#mEditor');
    const editor = pupil.frameLocator('#ifr_edit');
    await editor.locator('.note-editable').waitFor();
    await editor.locator('.note-editable').click();
    await pupil.keyboard.type(hostileTitle);
    await press(pupil, '#b_savec');
    await pupil.waitForSelector('#fname');
    await pupil.fill('#fname', hostileTitle);
    await press(pupil, '#b_s');
    await pupil.waitForFunction(() => /\.text$/.test(document.getElementById('fileText').textContent));
    const textName = await pupil.textContent('#fileText');
    await pupil.waitForFunction(() => !document.querySelector('.jsPanel-modal-backdrop'));

    // ... puts it on a board saved under it, and sends it to his teacher.
    await press(pupil, '#toolsBut');
    await press(pupil, '#mPizarra');
    const board = await frameOf(pupil, '#ifr_p', '/pizarra/');
    await board.waitForFunction(() => typeof openpiz === 'function' && $.isReady);
    await press(board, '#ButPlu');
    await board.waitForFunction(() => !$(':animated').length);
    await board.fill('#textNew', hostileTitle);
    await press(board, '#ButAdd');
    await press(board, '#ButSave');
    await board.fill('#fname', hostileTitle);
    await press(board, '#b_g');
    await board.waitForFunction(() => !document.getElementById('fname'));
    const pupils = workFolder(root).pupils;
    const mine = path.join(pupils, fs.readdirSync(pupils).find((f) => /^alu01_[0-9a-f]{32}$/.test(f)));
    const boardName = fs.readdirSync(mine).find((f) => f.endsWith('.piz'));
    assert.ok(boardName, fs.readdirSync(mine).join());
    await closeWindow(pupil, 'blackboardpanel');
    await press(pupil, '#meseBut');
    const pupilMese = await frameOf(pupil, '#if_mese', 'Mese_1');
    await press(pupilMese, '#contact_luis');
    await pupilMese.fill('.message-input input[type=text]', hostileTitle);
    await pupilMese.press('.message-input input[type=text]', 'Enter');
    await pupilMese.waitForFunction(() => document.querySelector('.messages').textContent.includes('Grella'));
    await assertInert(pupil, 'the pupil\'s own desktop');
    assert.deepEqual(pupil.errors, []);

    // The teacher: the shared file, its text and comment; the pupil's text and board from the
    // pupils' tabs; the pupil among his contacts and his post.
    const luis = await desktopOf(t, php, 'luis', 'lu1s');
    const his = await sharedFileShown(luis);
    await press(his, '#atab3');
    await press(his, '#carpeta_alumnado a[rel*="/alu01_"]');
    await press(his, `#carpeta_alumnado a[rel$=${JSON.stringify(`/${textName}`)}]`);
    await his.waitForSelector('#visorTXT');
    assert.ok((await his.textContent('#visorTXT')).includes('Grella'));
    await closeWindow(luis, 'folderPanel');
    await press(luis, '#toolsBut');
    await press(luis, '#mPizarra');
    const hisBoard = await frameOf(luis, '#ifr_p', '/pizarra/');
    await hisBoard.waitForFunction(() => typeof openpiz === 'function' && $.isReady);
    await press(hisBoard, '#ButOpen');
    await press(hisBoard, '#atab3');
    await press(hisBoard, '#carpeta_alumnado a[rel*="/alu01_"]');
    await press(hisBoard, `#carpeta_alumnado a[rel$=${JSON.stringify(boardName)}]`);
    await press(hisBoard, '#b_s');
    await hisBoard.waitForSelector('#cloneNewText1');
    assert.equal(await hisBoard.textContent('#cloneNewText1'), hostileTitle);
    await closeWindow(luis, 'blackboardpanel');
    await press(luis, '#meseBut');
    const luisMese = await frameOf(luis, '#if_mese', 'Mese_1');
    await luisMese.waitForSelector('#contact_alu01');
    assert.ok((await luisMese.textContent('#contact_alu01')).includes(hostileTitle));
    await press(luisMese, '#contact_alu01');
    await luisMese.waitForFunction(() => document.querySelector('.messages').textContent.includes('Grella'));
    await screenshot(luis, 'hostile-teacher');
    await assertInert(luis, 'the teacher\'s desktop');

    // His pupils' data lists the name as typed.
    await closeWindow(luis, 'mesePanel');
    await press(luis, '#buttonUsu');
    await luis.waitForSelector('#d_own');
    await press(luis, '#set_gru');
    const listed = await luis.$$eval('#d_stu tr.tr_usu', (trs) => trs.map((tr) => [...tr.children].map((td) => td.textContent)));
    assert.deepEqual(listed.find((r) => r[0] === 'alu01').slice(0, 2), ['alu01', hostileTitle]);
    await assertInert(luis, 'the teacher\'s pupils');
    assert.deepEqual(luis.errors, []);

    // A classmate: the shared file and its comment, the pupil among his contacts.
    const classmate = await desktopOf(t, php, 'alu02', 'clave02');
    await sharedFileShown(classmate);
    await closeWindow(classmate, 'folderPanel');
    await press(classmate, '#meseBut');
    const classmateMese = await frameOf(classmate, '#if_mese', 'Mese_1');
    await classmateMese.waitForSelector('#contact_alu01');
    assert.ok((await classmateMese.textContent('#contact_alu01')).includes(hostileTitle));
    await screenshot(classmate, 'hostile-classmate');
    await assertInert(classmate, 'a classmate\'s desktop');
    assert.deepEqual(classmate.errors, []);
});
