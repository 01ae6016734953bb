// The file exchange as a class plays it in Chromium: Ana logs in, uploads two files with
// comments, opens them in the viewer, reads a comment as text and turns a picture; the teacher
// gets the pupils' tab and opens her folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { assertNoPageErrors, buildDir, sourceDir } from '../harness.mjs';
import { assertInert, clickAtItsPlace, hostileTitle, languageTexts, openSitePage, submitLogin } from './common.mjs';
import { serveSites, skip, site, workFolder, picture, pictureFacts, loggedIn, idUser, ask, upload,
         growingPicture } from './xarquivos_site.mjs';

// Clicks what a user would: the element must be the one at its own centre.
async function exchangePage(t, php, user, password) {
    const page = await openSitePage(t, php.url(`${site}/index.php`));
    await page.setViewportSize({ width: 1280, height: 800 });
    await submitLogin(page, user, password);
    await page.waitForSelector('#carpeta_personal ul.jqueryFileTree', { state: 'attached' });
    return page;
}

test('Ana uploads, views and turns her files; the teacher opens her folder', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await exchangePage(t, php, 'Ana', 'an4pass');
    assert.equal(await ana.locator('.atab').count(), 2);
    assert.equal(await ana.locator('#hUser').textContent(), 'Ana Díaz');
    await clickAtItsPlace(ana, '#atab2');
    assert.ok(await ana.locator('#tab2').isVisible());

    // Two files through the upload dialog, each with its comment.
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-xa-page-'));
    fs.writeFileSync(path.join(scratch, 'foto.png'), await picture(300, 200));
    fs.writeFileSync(path.join(scratch, 'notas.txt'), 'Primeira liña <b>');
    await clickAtItsPlace(ana, '#bUpLoadPersonal');
    await ana.waitForSelector('#modal-content.active .ajax-file-upload');
    await ana.setInputFiles('#modal-content input[type=file]', [path.join(scratch, 'foto.png'), path.join(scratch, 'notas.txt')]);
    await ana.waitForSelector('#tags1');
    await ana.fill('#tags0', 'Unha <i>foto</i>');
    await ana.fill('#tags1', 'Os apuntes');
    await ana.screenshot({ path: path.join(buildDir, 'xarquivos-upload.png') });
    await clickAtItsPlace(ana, '#oKBut');
    await ana.waitForSelector('#modal-content.active', { state: 'detached' }).catch(() => {});
    await ana.waitForFunction(() => !document.querySelector('#modal-content').classList.contains('active'));
    const mine = path.join(work.pupils, work.own('Ana'));
    assert.deepEqual(fs.readdirSync(mine).sort(), ['foto.png', 'index.php', 'notas.txt']);
    assert.match(work.indexText(), /Unha <i>foto<\/i>/);

    // The tree shows both; the picture opens in the image viewer, its comment as text.
    await ana.waitForSelector('#carpeta_personal a[rel$="/foto.png"]');
    await clickAtItsPlace(ana, '#carpeta_personal a[rel$="/foto.png"]');
    await ana.waitForSelector('#visor #ima');
    assert.equal(await ana.locator('#eFileName').textContent(), 'foto.png');
    await clickAtItsPlace(ana, '#bInfoFile');
    await ana.waitForSelector('#infoFile p');
    assert.equal(await ana.locator('#infoFile p').textContent(), 'Unha <i>foto</i>');
    assert.equal(await ana.locator('#infoFile i').count(), 0);
    await clickAtItsPlace(ana, '#bRotateRight');
    await ana.waitForFunction(() => /&t=\d{10,}$/.test(document.querySelector('#ima').getAttribute('src')));
    assert.equal((await pictureFacts(path.join(mine, 'foto.png'))).split(' ')[0], '200x300');
    await ana.screenshot({ path: path.join(buildDir, 'xarquivos-viewer.png') });
    // The text viewer shows the markup as text.
    await clickAtItsPlace(ana, '#carpeta_personal a[rel$="/notas.txt"]');
    await ana.waitForSelector('#visorTXT');
    assert.match(await ana.locator('#visorTXT').textContent(), /Primeira liña <b>/);
    assertNoPageErrors(ana);

    // The teacher: three tabs, Ana's folder among the pupils', her name in the bar.
    const luis = await exchangePage(t, php, 'luis', 'lu1s');
    assert.equal(await luis.locator('.atab').count(), 3);
    await clickAtItsPlace(luis, '#atab3');
    await luis.waitForSelector('#carpeta_alumnado a[rel*="/Ana_"]');
    await clickAtItsPlace(luis, '#carpeta_alumnado a[rel*="/Ana_"]');
    await luis.waitForSelector('#carpeta_alumnado a[rel*="/Ana_"][rel$="/foto.png"]');
    assert.equal(await luis.locator('#name_alu').textContent(), 'Ana Díaz');
    assert.ok(await luis.locator('#bUpLoadAlumnado').isVisible());
    // The label shows her login; the dialogs act on her folder itself.
    assert.equal(await luis.locator('#folderNameAlu').textContent(), '/Ana/');
    await clickAtItsPlace(luis, '#bNewFolderAlumnado');
    await luis.waitForSelector('#modal-content.active #fName');
    await luis.fill('#fName', 'Correccions');
    await clickAtItsPlace(luis, '#oKBut');
    await luis.waitForFunction(() => !document.querySelector('#modal-content').classList.contains('active'));
    assert.ok(fs.existsSync(path.join(mine, 'Correccions', 'index.php')));
    await luis.screenshot({ path: path.join(buildDir, 'xarquivos-teacher.png') });
    assertNoPageErrors(luis);
});

test('files are cut, copied and pasted through the tree\'s menu and moved by dragging', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const client = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(client);
    for (const folder of ['sub', 'outra', 'terceira']) await ask(client, { action: 'makeDir', fName: folder, fType: '1' });
    await upload(client, [['doc.pdf', '%PDF-1.4 a'], ['copia.txt', 'copia'], ['arrastra.txt', 'arrastra']]);
    const mine = path.join(work.pupils, work.own('Ana'));
    const page = await exchangePage(t, php, 'Ana', 'an4pass');
    await clickAtItsPlace(page, '#atab2');
    const file = (name) => `#carpeta_personal li.file > a[rel*="/Ana_"][rel$="/${name}"]`;
    const folder = (name) => `#carpeta_personal li.directory > a[rel*="/Ana_"][rel$="/${name}/"]`;
    await page.waitForSelector(file('doc.pdf'));
    const accept = async () => {
        await page.waitForSelector('#modal-content.active #oKBut');
        await clickAtItsPlace(page, '#oKBut');
        await page.waitForSelector(file('copia.txt'));
    };

    // Cut and paste: one move, the clipboard emptied, no menu on a folder afterwards.
    await page.click(file('doc.pdf'), { button: 'right' });
    assert.ok(await page.locator('#m_cut').isVisible());
    assert.ok(!(await page.locator('#m_paste').isVisible()));
    await clickAtItsPlace(page, '#m_cut');
    assert.equal(await page.locator('#ty').textContent(), 'cut');
    await page.click(folder('sub'), { button: 'right' });
    assert.ok(await page.locator('#m_paste').isVisible());
    assert.ok(!(await page.locator('#m_copy').isVisible()));
    await clickAtItsPlace(page, '#m_paste');
    await accept();
    assert.ok(fs.existsSync(path.join(mine, 'sub', 'doc.pdf')) && !fs.existsSync(path.join(mine, 'doc.pdf')));
    assert.equal(await page.locator('#ty').textContent(), '');
    await page.click(folder('outra'), { button: 'right' });
    assert.ok(!(await page.locator('.context-menu').isVisible()));

    // Copy, pasted into two folders; the copies are indexed as personal files, as the uploads are.
    await page.click(file('copia.txt'), { button: 'right' });
    await clickAtItsPlace(page, '#m_copy');
    for (const target of ['outra', 'terceira']) {
        await page.click(folder(target), { button: 'right' });
        await clickAtItsPlace(page, '#m_paste');
        await accept();
    }
    for (const target of ['outra', 'terceira', '.'])
        assert.ok(fs.existsSync(path.join(mine, target, 'copia.txt')), target);
    assert.equal(work.indexText().match(/<file>\s*<tab>1<\/tab>/g).length, 5);

    // Escape and a click elsewhere close an open menu.
    await page.click(file('copia.txt'), { button: 'right' });
    await page.keyboard.press('Escape');
    assert.ok(!(await page.locator('.context-menu').isVisible()));
    await page.click(file('copia.txt'), { button: 'right' });
    await page.mouse.click(900, 400);
    assert.ok(!(await page.locator('.context-menu').isVisible()));

    // Dragged onto a folder, a file moves there once accepted.
    await page.dragAndDrop(file('arrastra.txt'), folder('terceira'));
    await accept();
    assert.ok(fs.existsSync(path.join(mine, 'terceira', 'arrastra.txt')) && !fs.existsSync(path.join(mine, 'arrastra.txt')));

    // Opening and closing folders tells the page the folder relative to the tab's root.
    await ask(client, { action: 'makeDir', fName: 'a', fType: '0' });
    await ask(client, { action: 'makeDir', fName: 'a/b', fType: '0' });
    await clickAtItsPlace(page, '#atab1');
    await page.evaluate(() => {
        window.seenDirs = [];
        const shown = openDir;
        window.openDir = (dir) => { window.seenDirs.push(dir); shown(dir); };
    });
    await clickAtItsPlace(page, '#bRefreshS');
    const shared = (rel) => `#carpeta_compartida li.directory > a[rel$="_Shared/${rel}"]`;
    // Each level slides open or shut before the next click, as a user waits for it.
    const settled = () => page.waitForFunction(() => !jQuery('.wait').length && !jQuery(':animated').length);
    await page.waitForSelector(shared('a/'));
    await clickAtItsPlace(page, shared('a/'));
    await page.waitForSelector(shared('a/b/'));
    await settled();
    await clickAtItsPlace(page, shared('a/b/'));
    await settled();
    await clickAtItsPlace(page, shared('a/b/'));
    await settled();
    await clickAtItsPlace(page, shared('a/'));
    await settled();
    assert.deepEqual(await page.evaluate(() => window.seenDirs), ['/a/', '/a/b/', '/a/', '/']);
    assert.equal(await page.locator('#folderName').textContent(), '/');
    await clickAtItsPlace(page, '#atab2');

    // Deleted from the menu: asked first, the clipboard left "none".
    await page.click(file('copia.txt'), { button: 'right' });
    await clickAtItsPlace(page, '#m_del');
    assert.equal(await page.locator('#ty').textContent(), 'none');
    await page.waitForSelector('#modal-content.active #oKBut');
    await clickAtItsPlace(page, '#oKBut');
    await page.waitForSelector(file('copia.txt'), { state: 'detached' });
    assert.ok(!fs.existsSync(path.join(mine, 'copia.txt')));
    assertNoPageErrors(page);
});

test('each kind of file opens in its viewer; a file of no known kind shows the no-viewer sign', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const client = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(client);
    const mine = path.join(work.pupils, work.own('Ana'));
    // Files put there by other means are listed and shown all the same.
    const files = {
        'photo.JPG': await picture(40, 30), 'son.mp3': 'ID3', 'video.webm': 'webm', 'doc.pdf': '%PDF-1.4',
        'texto.odt': 'PK', 'data.xyz': 'x', 'nota.text': 'Liña <b>', 'apunte.txt': 'Apunte',
    };
    for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(mine, name), content);
    const page = await exchangePage(t, php, 'Ana', 'an4pass');
    await clickAtItsPlace(page, '#atab2');
    // Every file reaches its viewer through the server's script, never by its own address.
    const served = (name) => `[src^="php/plexonFileManager.php?action=file&Arquivo=plexonWorkFiles%2F"][src$="%2F${name}"]`;
    const cases = [
        ['photo.JPG', `#visor img#ima${served('photo.JPG')}`], ['son.mp3', `#visor iframe#viewer${served('son.mp3')}`],
        ['video.webm', `#visor iframe#viewer${served('video.webm')}`], ['doc.pdf', `#visor iframe#viewer${served('doc.pdf')}`],
        ['texto.odt', '#visor iframe#viewer[src^="ViewerJS/?type=odt&title=texto.odt#../php/plexonFileManager.php?action=file&Arquivo=plexonWorkFiles%2F"]'],
        ['data.xyz', '#visor #visorNo'], ['nota.text', '#visor #visorTXT'], ['apunte.txt', '#visor #visorTXT'],
    ];
    for (const [name, viewer] of cases) {
        const link = `#carpeta_personal li.file > a[rel*="/Ana_"][rel$="/${name}"]`;
        await page.waitForSelector(link);
        await clickAtItsPlace(page, link);
        await page.waitForSelector(viewer, { state: 'attached' });
        // What the script sends still shows: the picture decoded, a player for a sound or a video.
        if (name === 'photo.JPG') await page.waitForFunction(() => document.querySelector('#ima').naturalWidth === 40);
        if (['son.mp3', 'video.webm'].includes(name))
            await page.frameLocator('#viewer').locator('video').waitFor({ state: 'attached' });
        assert.equal(await page.locator('#eFileName').textContent(), name);
        // Rotation for the pictures GD turns, full screen for every picture.
        assert.equal(await page.locator('#bRotateRight').isVisible(), name === 'photo.JPG', name);
    }
    assert.equal(await page.locator('#visorNo').count(), 0, 'each file empties the viewer first');
    assert.equal(await page.locator('#visorTXT').textContent(), 'Apunte');
    await clickAtItsPlace(page, `#carpeta_personal li.file > a[rel*="/Ana_"][rel$="/nota.text"]`);
    await page.waitForSelector('#visorTXT');
    assert.equal(await page.locator('#visorTXT').textContent(), 'Liña <b>');
    assert.equal((await client.request(`${site}/ViewerJS/index.html`)).status, 200);
    assertNoPageErrors(page);
});

test('a pupil\'s hostile file name and comment reach another user as text', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    const name = `${hostileTitle}.txt`;
    await upload(ana, [[name, hostileTitle]], { fType: '0' });
    // The multipart form writes a quote as %22: the name as stored.
    const stored = fs.readdirSync(work.shared).find((f) => f.endsWith('Grella.txt'));
    assert.ok(stored && stored.startsWith('<img src=x onerror='), `stored as ${stored}`);
    await ask(ana, { action: 'addXml', fName: '', fileName: stored, coment: hostileTitle, fType: '0' });

    // Berto opens it from the shared tab: the tree, the viewer's bar, the text, the comment and
    // the delete dialog show what she typed.
    const berto = await exchangePage(t, php, 'berto', 'b3rto');
    const link = '#carpeta_compartida li.file > a[rel$="Grella.txt"]';
    await berto.waitForSelector(link);
    assert.equal(await berto.locator(link).textContent(), stored);
    await clickAtItsPlace(berto, link);
    await berto.waitForSelector('#visorTXT');
    assert.equal(await berto.locator('#eFileName').textContent(), stored);
    assert.equal(await berto.locator('#visorTXT').textContent(), hostileTitle);
    await clickAtItsPlace(berto, '#bInfoFile');
    await berto.waitForSelector('#infoFile p');
    assert.equal(await berto.locator('#infoFile p').textContent(), hostileTitle);
    await clickAtItsPlace(berto, '#bDeleteFile');
    await berto.waitForSelector('#modal-content.active');
    assert.ok((await berto.locator('#modal-content').textContent()).includes(stored));
    await assertInert(berto, 'file exchange');
    assertNoPageErrors(berto);
});

test('a pupil who turns, renames or deletes another pupil\'s file is told it is not his, and it stays', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    const bytes = await picture(30, 20);
    await upload(ana, [['mapa.png', bytes]], { fType: '0' });
    const refusal = languageTexts('XaSenDereito');
    const berto = await exchangePage(t, php, 'berto', 'b3rto');
    const link = '#carpeta_compartida li.file > a[rel$="/mapa.png"]';
    await berto.waitForSelector(link);
    const refused = async (press, answer) => {
        await clickAtItsPlace(berto, link);
        await berto.waitForSelector('#visor #ima');
        await clickAtItsPlace(berto, press);
        if (answer) await answer();
        await berto.waitForSelector('#modal-content.active #xaRefused');
        assert.ok(refusal.includes(await berto.locator('#xaRefused').textContent()), press);
        if (press === '#bRotateRight') await berto.screenshot({ path: path.join(buildDir, 'xarquivos-refused.png') });
        await clickAtItsPlace(berto, '#cancelBut');
        await berto.waitForFunction(() => !document.querySelector('#modal-content').classList.contains('active'));
    };
    await refused('#bRotateRight');
    await refused('#bRenameFile', async () => {
        await berto.waitForSelector('#modal-content.active #newname');
        await berto.fill('#newname', 'meu');
        await clickAtItsPlace(berto, '#oKBut');
    });
    await refused('#bDeleteFile', async () => {
        await berto.waitForSelector('#modal-content.active #oKBut');
        await clickAtItsPlace(berto, '#oKBut');
    });
    assert.ok(fs.readFileSync(path.join(work.shared, 'mapa.png')).equals(bytes));
    assert.deepEqual(fs.readdirSync(work.shared).filter((f) => f.endsWith('.png')), ['mapa.png']);
    assertNoPageErrors(berto);
});

test('a pupil whose share has no room for what a turn grows is told so, and her picture stays as it was', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const client = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(client);
    const bytes = await growingPicture('png');
    await upload(client, [['paleta.png', bytes]]);
    const mine = path.join(work.pupils, work.own('Ana'));
    const share = Number(JSON.parse((await ask(client, { action: 'getStateFolder', fType: '1' })).text).sMax);
    const used = fs.readdirSync(mine).reduce((sum, f) => sum + fs.statSync(path.join(mine, f)).size, 0);
    fs.writeFileSync(path.join(mine, 'recheo.txt'), Buffer.alloc(share - used - 10, 65));
    const ana = await exchangePage(t, php, 'Ana', 'an4pass');
    await clickAtItsPlace(ana, '#atab2');
    await ana.waitForSelector('#carpeta_personal a[rel$="/paleta.png"]');
    await clickAtItsPlace(ana, '#carpeta_personal a[rel$="/paleta.png"]');
    await ana.waitForSelector('#visor #ima');
    await clickAtItsPlace(ana, '#bRotateRight');
    await ana.waitForSelector('#modal-content.active #xaRefused');
    assert.ok(languageTexts('XaCotaSuperada').includes(await ana.locator('#xaRefused').textContent()));
    assert.ok(fs.readFileSync(path.join(mine, 'paleta.png')).equals(bytes));
    assertNoPageErrors(ana);
});

test('a pupil told which of her uploads was refused and why reads it in the open dialog; the other is stored', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await exchangePage(t, php, 'Ana', 'an4pass');
    await clickAtItsPlace(ana, '#atab2');
    // A "picture" that is a script passes the dialog's own checks of name and size: the server refuses it.
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-xa-refused-'));
    fs.writeFileSync(path.join(scratch, 'falsa.png'), '<?php echo 1; ?>');
    fs.writeFileSync(path.join(scratch, 'notas.txt'), 'apuntes');
    await clickAtItsPlace(ana, '#bUpLoadPersonal');
    await ana.waitForSelector('#modal-content.active .ajax-file-upload');
    await ana.setInputFiles('#modal-content input[type=file]', [path.join(scratch, 'falsa.png'), path.join(scratch, 'notas.txt')]);
    await ana.waitForSelector('#tags1');
    await clickAtItsPlace(ana, '#oKBut');
    await ana.waitForSelector('#modal-content.active #status .xaRefusal');
    const kind = await ana.evaluate(() => $('<p>').html(xaTexts.Edit17).text());
    assert.ok(kind.length > 0);
    const [heading, ...lines] = await ana.locator('#status p').allTextContents();
    assert.ok(languageTexts('XaNonGardados').includes(heading), heading);
    assert.deepEqual(lines, [`falsa.png: ${kind}`]);
    // The stored one is in her tree behind the dialog, which stays open until she closes it.
    await ana.waitForSelector('#carpeta_personal a[rel$="/notas.txt"]', { state: 'attached' });
    assert.deepEqual(fs.readdirSync(path.join(work.pupils, work.own('Ana'))).sort(), ['index.php', 'notas.txt']);
    await ana.screenshot({ path: path.join(buildDir, 'xarquivos-upload-refused.png') });
    await clickAtItsPlace(ana, '#cancelBut');
    await ana.waitForFunction(() => !document.querySelector('#modal-content').classList.contains('active'));
    assert.ok(await ana.locator('#carpeta_personal a[rel$="/notas.txt"]').isVisible());
    assertNoPageErrors(ana);
});
