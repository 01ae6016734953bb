// The photo wall as a class plays it in Chromium: Ana logs in through the bar and posts a large
// photo with a bold comment in the author's toolbar, the wall sorts the titles as a reader would,
// the viewer shows the whole entry, and the edit dialog opens twice in a row and keeps the
// picture when no new file is chosen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import fs from 'node:fs';
import { buildDir } from '../harness.mjs';
import { assertInert, clickAtItsPlace, hostileTitle, languageText, languageTexts, submitLogin } from './common.mjs';
import { serveSites, skip, loggedIn, answer, photo, unfold, wallPage, editorReady, choosePicture } from './polaroid2_site.mjs';

const wallTitles = (page) => page.$$eval('#plexonAct .comment', (all) => all.map((c) => c.textContent));

test('a pupil\'s hostile title, description and comment reach another pupil inert', { skip }, async (t) => {
    const { php } = await serveSites();
    // The wall's titles hold 30 characters: the title carries a short form of the hostile title.
    const title = '<img src=x onerror=__t=1>Ola';
    const berto = await loggedIn(php, 'berto', 'b3rto');
    assert.deepEqual(await answer(berto, photo(title, { des: hostileTitle, htm: `<p>${hostileTitle}</p>` })), { status: 'Ok' });
    const ana = await wallPage(t, php, 'fotos', 'Ana', 'an4pass');
    await ana.waitForFunction(() => typeof allJobs !== 'undefined' && allJobs.length === 1);
    assert.deepEqual(await wallTitles(ana), [title]);
    await clickAtItsPlace(ana, '#P_0');
    await ana.waitForSelector('#contenDiv');
    assert.equal(await ana.textContent('#titleContenDiv'), title);
    assert.equal(await ana.textContent('#headerDiv p'), hostileTitle);
    // The comment is rich text: its markup is filtered, its words stay.
    assert.match(await ana.textContent('#comentContenDiv'), /Grella/);
    await assertInert(ana, 'photo wall');
    assert.deepEqual(ana.errors, []);
});

test('Ana posts a large photo with a bold comment; the wall sorts it; the edit keeps the picture', { skip }, async (t) => {
    const { php } = await serveSites();
    const others = await loggedIn(php, 'berto', 'b3rto');
    for (const title of ['ñu', 'árbol'])
        assert.deepEqual(await answer(others, photo(title)), { status: 'Ok' });

    const ana = await wallPage(t, php, 'fotos', 'Ana', 'an4pass');
    await unfold(ana);
    await clickAtItsPlace(ana, '#editBut');
    await editorReady(ana);
    // The author's toolbar: no smiley, the print button, 150 pixels of editing space.
    assert.equal(await ana.locator('.cke_button__smiley').count(), 0);
    assert.equal(await ana.locator('.cke_button__print').count(), 1);
    assert.equal(await ana.$eval('.cke_contents', (c) => c.getBoundingClientRect().height), 150);
    assert.equal(await ana.getAttribute('#titulo', 'maxlength'), '30');
    // Without a file the dialog refuses with its message.
    await ana.fill('#titulo', 'Zebra');
    await clickAtItsPlace(ana, '#oKBut');
    assert.equal(await ana.textContent('#errorMen'), 'Escolle unha foto');
    await ana.fill('#descricion', 'Listada');
    await ana.evaluate(() => {
        const editor = CKEDITOR.instances.editor1;
        editor.setData('<p>forte</p>', { callback: () => { editor.focus(); editor.execCommand('selectAll'); } });
    });
    await ana.waitForFunction(() => CKEDITOR.instances.editor1.getData().includes('forte'));
    await clickAtItsPlace(ana, '.cke_button__bold');
    await ana.waitForFunction(() => CKEDITOR.instances.editor1.getData().includes('<strong>forte</strong>'));
    await choosePicture(ana, 1200, 900);
    await clickAtItsPlace(ana, '#oKBut');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active') && allJobs.length === 3);
    assert.deepEqual(await wallTitles(ana), ['árbol', 'ñu', 'Zebra']);
    const size = await ana.evaluate(() => new Promise((done) => {
        const image = new Image();
        image.onload = () => done([image.naturalWidth, image.naturalHeight]);
        image.src = allJobs[2].ima;
    }));
    assert.deepEqual(size, [300, 225]);

    // The viewer shows the title, the picture, the comment, the description and the foot.
    await clickAtItsPlace(ana, '#P_2');
    await ana.waitForSelector('#contenDiv');
    assert.equal(await ana.textContent('#titleContenDiv'), 'Zebra');
    assert.equal(await ana.locator('#comentContenDiv img').count(), 1);
    assert.equal(await ana.textContent('#comentContenDiv strong'), 'forte');
    assert.match(await ana.textContent('#foot'), /^Ana - \d{2}-\d{2}-\d{4} \d{2}:\d{2}:\d{2}$/);
    assert.equal(await ana.textContent('#headerDiv p'), 'Listada');
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    await ana.screenshot({ path: path.join(buildDir, 'test-shots', 'polaroid2-viewer.png') });
    await ana.mouse.click(5, 5);
    await ana.waitForFunction(() => $('#plexonShowJob').css('visibility') === 'hidden');

    // The edit dialog twice in a row: the editor comes back with the photo's comment each time.
    const picture = await ana.evaluate(() => allJobs[2].ima);
    for (let round = 0; round < 2; round++) {
        await clickAtItsPlace(ana, '#edit2');
        await editorReady(ana);
        await ana.waitForFunction(() => CKEDITOR.instances.editor1.getData().includes('<strong>forte</strong>'));
        assert.equal(await ana.inputValue('#titulo'), 'Zebra');
        if (round === 0) await clickAtItsPlace(ana, '#cancelBut');
    }
    await ana.fill('#titulo', 'Zebra nova');
    await clickAtItsPlace(ana, '#oKBut');
    await ana.waitForFunction(() => allJobs.some((p) => p.tit === 'Zebra nova'));
    assert.equal(await ana.evaluate(() => allJobs.find((p) => p.tit === 'Zebra nova').ima), picture);
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    const shot = path.join(buildDir, 'test-shots', 'polaroid2.png');
    await ana.screenshot({ path: shot });
    process.stdout.write(`# screenshot: ${shot}\n`);
    assert.deepEqual(ana.errors, []);
    assert.deepEqual(php.problems(), []);
});

test('a photo the server refuses is told in the dialog, which stays to be sent again', { skip }, async (t) => {
    const { php } = await serveSites();
    const ana = await wallPage(t, php, 'fotos', 'Ana', 'an4pass');
    await unfold(ana);
    await clickAtItsPlace(ana, '#editBut');
    await editorReady(ana);
    await ana.fill('#titulo', 'Longa');
    // A comment pasted far beyond what a photo may hold.
    await ana.evaluate(() => CKEDITOR.instances.editor1.setData(`<p>${'palabra '.repeat(9000)}</p>`));
    await ana.waitForFunction(() => CKEDITOR.instances.editor1.getData().length > 70000);
    await choosePicture(ana, 400, 300);
    await clickAtItsPlace(ana, '#oKBut');
    await ana.waitForSelector('#errorMen');
    assert.equal(await ana.textContent('#errorMen'), await ana.evaluate(() => plxBar.refused));
    assert.ok(languageTexts('PlxNonGardado').includes(await ana.textContent('#errorMen')));
    assert.equal(await ana.isVisible('#oKBut'), true);
    assert.equal(await ana.inputValue('#titulo'), 'Longa');
    const shot = path.join(buildDir, 'test-shots', 'polaroid2-refused.png');
    fs.mkdirSync(path.dirname(shot), { recursive: true });
    await ana.screenshot({ path: shot });
    // Shortened, the same dialog stores it.
    await ana.evaluate(() => CKEDITOR.instances.editor1.setData('<p>curta</p>'));
    await ana.waitForFunction(() => CKEDITOR.instances.editor1.getData().includes('curta'));
    await clickAtItsPlace(ana, '#oKBut');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active') && allJobs.some((p) => p.tit === 'Longa'));
    assert.deepEqual(ana.errors, []);
    assert.deepEqual(php.problems(), []);
});

test('the wall shows its photos as it opens; a pupil who reloads stays logged in, adds and deletes', { skip }, async (t) => {
    const { php } = await serveSites();
    for (const name of ['fotos', 'privado']) {
        const berto = await loggedIn(php, 'berto', 'b3rto', name);
        assert.deepEqual(await answer(berto, photo('Ponte'), { name }), { status: 'Ok' });
    }
    // A visitor sees the public wall at once, and nothing of the private one.
    const visitor = await wallPage(t, php, 'fotos');
    await visitor.waitForFunction(() => allJobs.length === 1);
    assert.deepEqual(await wallTitles(visitor), ['Ponte']);
    assert.equal(await visitor.locator('#plxLoginFirst').count(), 0);
    const asked = visitor.waitForResponse((r) => /plexonXML\.php\?action=login$/.test(r.url()));
    await visitor.goto(php.url('/polaroid2/privado/index.php'));
    await asked;
    await visitor.waitForLoadState('networkidle');
    assert.equal(await visitor.evaluate(() => isLog), false);
    assert.equal(await visitor.locator('#plexonAct .pic').count(), 0);
    // She is told, in the page's language, that she must log in, and the login is at hand: through
    // it the wall is hers to see.
    assert.ok(languageTexts('MuroAccesoPrimeiro').includes(await visitor.textContent('#plxLoginFirst p')));
    assert.ok(languageTexts('PlxIniciarSesion').includes(await visitor.textContent('#plxLoginFirstBut')));
    const notice = path.join(buildDir, 'test-shots', 'polaroid2-log-in-first.png');
    fs.mkdirSync(path.dirname(notice), { recursive: true });
    await visitor.screenshot({ path: notice });
    await clickAtItsPlace(visitor, '#plxLoginFirstBut');
    await submitLogin(visitor.frameLocator('#if_login'), 'carla', 'c4rla');
    await visitor.waitForFunction(() => isLog === true && allJobs.length === 1);
    assert.deepEqual(await wallTitles(visitor), ['Ponte']);
    assert.equal(await visitor.locator('#plxLoginFirst').count(), 0);

    // Ana logs in on the private wall and reloads: she is still herself, and the wall is there.
    const ana = await wallPage(t, php, 'privado', 'Ana', 'an4pass');
    await ana.waitForFunction(() => allJobs.length === 1);
    await ana.reload();
    await ana.waitForFunction(() => typeof isLog !== 'undefined' && isLog === true && allJobs.length === 1);
    assert.equal(await ana.evaluate(() => userN), 'Ana');
    assert.deepEqual(await wallTitles(ana), ['Ponte']);
    await unfold(ana);
    assert.equal(await ana.textContent('#usN'), 'Ana');
    assert.equal(await ana.locator('#loginBut').count(), 0);

    // The add form names each of its fields, each label above its own field, and asks for the
    // title by name.
    await clickAtItsPlace(ana, '#editBut');
    await editorReady(ana);
    const shot = path.join(buildDir, 'test-shots', 'polaroid2-reloaded-form.png');
    fs.mkdirSync(path.dirname(shot), { recursive: true });
    await ana.screenshot({ path: shot });
    const rows = await ana.$$eval('#datos_form label', (all) => all.map((label) => {
        const box = (e) => e.getBoundingClientRect();
        const above = label.previousElementSibling && label.previousElementSibling.closest('div.clear')
            ? label.previousElementSibling.previousElementSibling : null;
        return { text: label.textContent, field: label.htmlFor, top: box(label).top,
                 above: above ? box(above).bottom : 0,
                 fieldBelow: box(document.getElementById(label.htmlFor)).top >= box(label).bottom - 1 };
    }));
    assert.deepEqual(rows.map((r) => [r.text, r.field]),
                     [[languageText('FotoCampoTitulo'), 'titulo'], [languageText('SCORMDescri'), 'descricion'],
                      [languageText('FotoCampoImaxe'), 'fileinput']]);
    for (const row of rows)
        assert.ok(row.top >= row.above - 1 && row.fieldBelow,
                  `${row.field}: label at ${row.top}, the field above it ends at ${row.above}`);
    await clickAtItsPlace(ana, '#oKBut');
    assert.equal(await ana.textContent('#errorMen'), languageText('FotoAvisoTitulo'));
    await ana.fill('#titulo', 'Despois');
    await choosePicture(ana, 200, 150);
    await clickAtItsPlace(ana, '#oKBut');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active') && allJobs.length === 2);

    // Her own photo's delete window says what it deletes.
    const mine = await ana.evaluate(() => allJobs.findIndex((p) => p.tit === 'Despois'));
    await clickAtItsPlace(ana, `#del${mine}`);
    await ana.waitForSelector('#delBut');
    assert.equal(await ana.textContent('#modalTit'), languageText('FotoBorrarCabe'));
    assert.equal((await ana.textContent('#modalBody')).trim(), `${languageText('FotoBorrarTexto')} Despois?`);
    await clickAtItsPlace(ana, '#delBut');
    await ana.waitForFunction(() => allJobs.length === 1);
    assert.deepEqual(visitor.errors, []);
    assert.deepEqual(ana.errors, []);
    assert.deepEqual(php.problems(), []);
});
