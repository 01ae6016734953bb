// What a board stores is bounded, on PHP's server, Apache (PLEXON_WEB_SERVER=apache) and nginx with
// PHP-FPM: one background a board, a share of the board's bytes and of its objects for each user,
// edits counted as new objects are, and object ids that deletions free again; whatever is refused
// is answered as a refusal that names why and leaves no file behind, a pupil below her share
// stores as before, and past it the board page tells her so in its language and keeps her work.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { buildDir } from '../harness.mjs';
import { nginxMissing } from '../nginx.mjs';
import { clickAtItsPlace, languageText, onApache, serveSites } from './common.mjs';
import { boardObjects, boardPage, change, dialogGone, dialogShown, folderEntries, loggedIn, picture, pressOk, runPhp,
         skipWithout, upload, work } from './poster_site.mjs';

const servers = [['', 'the web server of the run'], ...(onApache ? [] : [['nginx', 'nginx with PHP-FPM']])];
const serve = (server) => serveSites('poster', { at: 'poster', ...(server ? { server } : {}) });
const skip = (site) => skipWithout(site) || false;
const skipOn = (server, site) => skip(site) || (server === 'nginx' && nginxMissing() && 'nginx or PHP-FPM is missing');

// The files a board's folder holds, the folder's own page and hidden files aside.
const stored = (root, site, board, sub) => {
    const folder = path.join(work(root, site), board, sub);
    return fs.existsSync(folder) ? fs.readdirSync(folder).filter((f) => f !== 'index.php' && !f.startsWith('.')).sort() : [];
};
const everyStored = (root, site, board) =>
    ['back', 'media', 'img/thumbs', 'img/original'].map((sub) => [sub, stored(root, site, board, sub)]);

// A sound of `bytes` bytes, as its first bytes tell.
const sound = (bytes) => Buffer.concat([Buffer.from('ID3'), Buffer.alloc(bytes - 3, 7)]);
const media = (client, site, folderG, bytes, name = 'son.mp3') =>
    upload(client, site, { action: 'saveMedia' }, { folderG }, { field: 'media', name, bytes: sound(bytes), type: 'audio/mpeg' });
const image = (client, site, folderG, bytes) =>
    upload(client, site, { action: 'saveImage' }, { folderG, anchoOriginal: '100', anchoThumb: '50' },
           { field: 'imaxen', name: 'foto.png', bytes, type: 'image/png' });
const background = (client, site, folderG, name, bytes) =>
    upload(client, site, { action: 'saveBack', folderG, position: 'top', repeat: 'repeat', color: '000000',
                           ischk: bytes ? 'Y' : 'N' }, {}, bytes && { field: 'imaxenBack', name, bytes, type: 'image/png' });
// A PNG of noise, which does not shrink: about 3 bytes a pixel.
const noise = async (width, height) => {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-noise-')), 'n.png');
    await runPhp('.', `$i = imagecreatetruecolor(${width}, ${height}); for ($y = 0; $y < ${height}; ++$y) ` +
        `for ($x = 0; $x < ${width}; ++$x) imagesetpixel($i, $x, $y, mt_rand(0, 0xFFFFFF)); imagepng($i, ${JSON.stringify(file)});`);
    return fs.readFileSync(file);
};
// A new text as the board page sends it: the answer, the new object's id or why it was refused.
const text = (client, site, folderG, txt) =>
    change(client, site, 'saveXMLBack.php', { folderG, typeSave: 'saveNewText', txt, url: '', css: '' });
const drawingData = (png) => `data:image/png;base64,${png.toString('base64')}`;
const drawing = (client, site, folderG, png) =>
    change(client, site, 'saveXMLBack.php', { folderG, typeSave: 'pngFile', css: '', imageData: drawingData(png) });
// A change of the board as its page sends it, with the answer's status.
const changed = async (client, site, form) => {
    const answer = await client.request(`/poster/${site}/php/saveXMLBack.php`, { form, headers: { Origin: client.origin } });
    return { status: answer.status, json: answer.text.startsWith('{') ? JSON.parse(answer.text) : answer.text };
};
// An object saved as its board page saves it (the save button or an edit dialog's OK): a text with
// its text, any other object with what it shows, which the server keeps.
const saved = (client, site, folderG, object, txt = object.innerHtml) =>
    changed(client, site, { folderG, typeSave: object.type === 'Embed' ? 'actNewEmbed' : 'actNewText', numId: object.id,
                            css: 'left:40px|', url: '', txt, comen: '-', alter: '-' });
const refusedForShare = { status: 403, json: { refused: 'share' } };
// Sounds of `chunk` bytes, then ever smaller ones, until her share has no room left for any of
// `least` bytes: every upload answered as stored or as refused for the share.
async function fillShare(client, site, folderG, { chunk = 1900 * 1024, least = 256 } = {}) {
    for (let bytes = chunk; bytes >= least;) {
        const answer = await media(client, site, folderG, bytes);
        if (answer.error === 'OK') continue;
        assert.deepEqual(answer, { refused: 'share' });
        bytes = Math.floor(bytes / 2);
    }
}

for (const [server, named] of servers) {
    test(`a board keeps one background: a new one replaces the old, none removes it (${named})`,
         { skip: skipOn(server, 'mural') }, async () => {
        const { root, php } = await serve(server);
        const ana = await loggedIn(php, 'mural', 'Ana', 'an4pass');
        const board = folderEntries(root, 'mural').find((e) => e.user === 'Ana').board;
        const png = await picture(20, 10);
        const before = stored(root, 'mural', board, 'back');
        const shown = () => boardObjects(root, 'mural', board)[0].css.match(/back\/([^)]*)\)/)?.[1];
        assert.equal((await background(ana, 'mural', board, 'fondo.png', png)).error, 'OK');
        const first = shown();
        assert.equal((await background(ana, 'mural', board, 'outro.png', png)).error, 'OK');
        const second = shown();
        // The same name again is stored beside the one it replaces, which then goes.
        assert.equal((await background(ana, 'mural', board, 'outro.png', png)).error, 'OK');
        const third = shown();
        assert.equal(new Set([first, second, third]).size, 3);
        assert.deepEqual(stored(root, 'mural', board, 'back'), [...before.filter((f) => f !== first), third].sort());
        assert.equal((await background(ana, 'mural', board)).error, 'OK');
        assert.equal(shown(), undefined);
        assert.deepEqual(stored(root, 'mural', board, 'back'), before.filter((f) => f !== first));
        assert.deepEqual(php.problems(), []);
    });

    test(`object ids do not run out: past the last one a new object takes the lowest one free (${named})`,
         { skip: skipOn(server, 'mural') }, async () => {
        const { root, php } = await serve(server);
        const ana = await loggedIn(php, 'mural', 'Ana', 'an4pass');
        const board = folderEntries(root, 'mural').find((e) => e.user === 'Ana').board;
        assert.match(JSON.stringify(await text(ana, 'mural', board, 'Un')), /"id":"1"/);
        assert.match(JSON.stringify(await text(ana, 'mural', board, 'Dous')), /"id":"2"/);
        // The board as one whose objects reached the last id: 1 and 999 are held.
        const list = path.join(work(root, 'mural'), board, 'objects.xml');
        fs.writeFileSync(list, fs.readFileSync(list, 'utf8').replace('<id>2</id>', '<id>999</id>'));
        assert.match(JSON.stringify(await text(ana, 'mural', board, 'Tres')), /"id":"2"/);
        assert.equal((await media(ana, 'mural', board, 1000)).error, 'OK');
        assert.deepEqual(boardObjects(root, 'mural', board).slice(1).map((o) => o.id), ['1', '999', '2', '3']);
        assert.deepEqual(php.problems(), []);
    });

    test(`a board holding its every object id refuses an upload and keeps no file (${named})`,
         { skip: skipOn(server, 'mural') }, async () => {
        const { root, php } = await serve(server);
        const ana = await loggedIn(php, 'mural', 'Ana', 'an4pass');
        const board = folderEntries(root, 'mural').find((e) => e.user === 'Ana').board;
        const list = path.join(work(root, 'mural'), board, 'objects.xml');
        const objects = Array.from({ length: 999 }, (_, i) =>
            `<obj><id>${i + 1}</id><type>Text</type><isOpen>N</isOpen><dtOpen>-</dtOpen><usrOpen>-</usrOpen>` +
            `<usr>${['luis', 'marta', 'coord'][i % 3]}</usr><coment>-</coment><alt>-</alt><innerHtml>t</innerHtml>` +
            '<link>-</link><css>-</css><dt>01-01-2026 10:00:00</dt></obj>').join('');
        fs.writeFileSync(list, fs.readFileSync(list, 'utf8').replace('</objects>', `${objects}</objects>`));
        const full = everyStored(root, 'mural', board);
        const before = fs.readFileSync(list, 'utf8');
        assert.deepEqual((await media(ana, 'mural', board, 1000)), { refused: 'full' });
        assert.deepEqual((await image(ana, 'mural', board, await picture(30, 20))), { refused: 'full' });
        assert.deepEqual(await text(ana, 'mural', board, 'Un'), { refused: 'full' });
        assert.deepEqual(everyStored(root, 'mural', board), full);
        assert.equal(fs.readFileSync(list, 'utf8'), before);
        assert.deepEqual(php.problems(), []);
    });

    test(`one pupil's small texts take no more than her share of a shared board's objects (${named})`,
         { skip: skipOn(server, 'comun') }, async () => {
        const { root, php } = await serve(server);
        const board = folderEntries(root, 'comun')[0].board;
        const [ana, berto, luis] = await Promise.all([loggedIn(php, 'comun', 'Ana', 'an4pass'),
            loggedIn(php, 'comun', 'berto', 'b3rto'), loggedIn(php, 'comun', 'luis', 'lu1s')]);
        // 36 users share the board's 999 objects, 27 each; Ana takes her share and what no one
        // else's needs (999 - 35 x 27 = 54), and no more.
        let kept = 0;
        for (; kept < 100 && (await text(ana, 'comun', board, `T${kept}`)).id; ++kept);
        assert.equal(kept, 54);
        const objects = fs.readFileSync(path.join(work(root, 'comun'), board, 'objects.xml'), 'utf8');
        assert.deepEqual(await text(ana, 'comun', board, 'Outro'), { refused: 'share' });
        assert.equal(fs.readFileSync(path.join(work(root, 'comun'), board, 'objects.xml'), 'utf8'), objects);
        // A classmate and the teacher add as before; a deletion gives Ana room again.
        assert.ok((await text(berto, 'comun', board, 'De Berto')).id);
        assert.ok((await text(luis, 'comun', board, 'Do mestre')).id);
        const first = boardObjects(root, 'comun', board).find((o) => o.usr === 'Ana').id;
        assert.deepEqual(await change(ana, 'comun', 'openEditXML.php', { folderG: board, typeObj: 'deleteOBJ', numId: first }),
                         { cadea: 'Entrando' });
        assert.ok((await text(ana, 'comun', board, 'Outra vez')).id);
        assert.deepEqual(await text(ana, 'comun', board, 'E outra'), { refused: 'share' });
        assert.deepEqual(php.problems(), []);
    });

    test(`one user's share of a shared board: past it nothing she sends is stored, and a classmate stores as before (${named})`,
         { skip: skipOn(server, 'comun') }, async () => {
        const { root, php } = await serve(server);
        const board = folderEntries(root, 'comun')[0].board;
        const [ana, berto] = await Promise.all([loggedIn(php, 'comun', 'Ana', 'an4pass'), loggedIn(php, 'comun', 'berto', 'b3rto')]);
        // Sounds just under the site's largest (2 MB) until the share (40 MB) refuses one.
        const chunk = 1900 * 1024;
        let kept = 0;
        for (; kept < 40; ++kept) {
            const answer = await media(ana, 'comun', board, chunk);
            if (answer.error !== 'OK') {
                assert.deepEqual(answer, { refused: 'share' });
                break;
            }
        }
        assert.equal(kept, Math.floor(40 * 1048576 / chunk));
        const full = everyStored(root, 'comun', board);
        const objects = fs.readFileSync(path.join(work(root, 'comun'), board, 'objects.xml'), 'utf8');
        // A picture, a background and a drawing of hers larger than what is left of her share are
        // refused too, and leave nothing.
        const png = await noise(800, 600);
        assert.ok(png.length > 40 * 1048576 - kept * chunk);
        assert.deepEqual((await image(ana, 'comun', board, png)), { refused: 'share' });
        assert.deepEqual((await background(ana, 'comun', board, 'fondo.png', png)), { refused: 'share' });
        assert.deepEqual(await drawing(ana, 'comun', board, png), { refused: 'share' });
        assert.deepEqual(everyStored(root, 'comun', board), full);
        assert.equal(fs.readFileSync(path.join(work(root, 'comun'), board, 'objects.xml'), 'utf8'), objects);
        // Her classmate's uploads on the same board are stored as before.
        assert.equal((await media(berto, 'comun', board, chunk)).error, 'OK');
        assert.equal((await image(berto, 'comun', board, png)).error, 'OK');
        assert.ok((await drawing(berto, 'comun', board, png)).id);
        assert.equal(boardObjects(root, 'comun', board).filter((o) => o.usr === 'berto').length, 3);
        assert.deepEqual(php.problems(), []);
    });

    test(`an edit counts its growth against her share: past it her texts edited longer and a classmate's objects she saves are refused, and he still adds (${named})`,
         { skip: skipOn(server, 'comun') }, async () => {
        const { root, php } = await serve(server);
        const board = folderEntries(root, 'comun')[0].board;
        const list = path.join(work(root, 'comun'), board, 'objects.xml');
        const [ana, berto] = await Promise.all([loggedIn(php, 'comun', 'Ana', 'an4pass'), loggedIn(php, 'comun', 'berto', 'b3rto')]);
        // The longest text a board keeps: 100,000 characters of four bytes each.
        const longest = '\u{1F600}'.repeat(100000);
        const small = [];
        for (let i = 0; i < 8; i++) small.push((await text(ana, 'comun', board, `T${i}`)).id);
        // berto's objects, each larger than what her share will have left.
        const png = await noise(600, 500);
        assert.ok((await text(berto, 'comun', board, longest)).id);
        assert.equal((await upload(berto, 'comun', { action: 'saveEmbed' }, { folderG: board,
            codigoEmbed: `<iframe src="https://player.vimeo.com/video/42" title="${'\u{1F600}'.repeat(99900)}"></iframe>` })).error, 'OK');
        assert.ok((await drawing(berto, 'comun', board, png)).id);
        assert.equal((await background(berto, 'comun', board, 'fondo.png', png)).error, 'OK');
        const his = (type) => boardObjects(root, 'comun', board).find((o) => o.usr === 'berto' && o.type === type);
        const bertoText = his('Text'), bertoEmbed = his('Embed'), bertoDrawing = his('Image');

        // Her share nearly full of sounds; then her small texts edited to the longest until one is
        // refused, which changes nothing.
        await fillShare(ana, 'comun', board, { least: 1900 * 1024 });
        let edited = 0;
        for (;; ++edited) {
            assert.ok(edited < small.length, 'an edit past her share is refused');
            const before = fs.readFileSync(list);
            const answer = await saved(ana, 'comun', board, { type: 'Text', id: small[edited] }, longest);
            if (answer.status === 200) continue;
            assert.deepEqual(answer, refusedForShare);
            assert.deepEqual(fs.readFileSync(list), before);
            break;
        }
        assert.equal(boardObjects(root, 'comun', board).find((o) => o.id === small[edited]).innerHtml, `T${edited}`);
        // With no room left at all, every change that would leave her holding more is refused and
        // changes nothing: a text made longer, berto's text, embed or drawing saved by her (which
        // would make them hers), the background with his picture set again by her.
        await fillShare(ana, 'comun', board, { chunk: 1024 * 1024 });
        const back = boardObjects(root, 'comun', board)[0];
        const moves = [
            ['her text longer', () => saved(ana, 'comun', board, { type: 'Text', id: small[edited] }, 'T'.repeat(2000))],
            ["berto's text", () => saved(ana, 'comun', board, bertoText)],
            ["berto's embed", () => saved(ana, 'comun', board, bertoEmbed)],
            ["berto's drawing", () => saved(ana, 'comun', board, bertoDrawing)],
            ['the background', () => changed(ana, 'comun', { folderG: board, typeSave: 'saveBack', css: back.css })]];
        const before = fs.readFileSync(list);
        for (const [move, send] of moves) {
            assert.deepEqual(await send(), refusedForShare, move);
            assert.deepEqual(fs.readFileSync(list), before, move);
        }
        // Moving her own things, or making a text of hers shorter, is stored as before.
        const last = boardObjects(root, 'comun', board).find((o) => o.id === small[small.length - 1]);
        assert.ok(edited < small.length - 1);
        assert.equal((await saved(ana, 'comun', board, last)).status, 200);
        if (edited > 0) assert.equal((await saved(ana, 'comun', board, { type: 'Text', id: small[0] }, 'curto')).status, 200);
        assert.equal(boardObjects(root, 'comun', board).find((o) => o.usr === 'berto' && o.type === 'Text').innerHtml, longest);
        // berto stores as before.
        assert.ok((await text(berto, 'comun', board, 'Outro de Berto')).id);
        assert.equal((await media(berto, 'comun', board, 1900 * 1024)).error, 'OK');
        assert.deepEqual(php.problems(), []);
    });
}

test('her share counts her texts as the board stores them: separators stored escaped take her share at their stored size', { skip: skip('comun') }, async () => {
    const { root, php } = await serve('');
    const board = folderEntries(root, 'comun')[0].board;
    const list = path.join(work(root, 'comun'), board, 'objects.xml');
    const ana = await loggedIn(php, 'comun', 'Ana', 'an4pass');
    // 100,000 "|", each stored as "&amp;#124;": a million bytes of the board's list a text.
    const bars = '|'.repeat(100000);
    const share = 40 * 1048576;
    const start = fs.statSync(list).size;
    let kept = 0;
    for (; kept < 60; ++kept) {
        const { id } = await text(ana, 'comun', board, 'x');
        assert.ok(id);
        const answer = await saved(ana, 'comun', board, { type: 'Text', id }, bars);
        if (answer.status !== 200) {
            assert.deepEqual(answer, refusedForShare);
            break;
        }
    }
    // Counted decoded (600,000 bytes a text) she would have kept 69.
    assert.equal(kept, Math.floor(share / 1000000), 'each edit took its stored million bytes of her share');
    assert.ok(fs.statSync(list).size - start <= share, `${fs.statSync(list).size - start} bytes of the list are hers`);
    assert.deepEqual(php.problems(), []);
});

test('past her share the board page says so in its language, and the dialog or the drawing keeps what she made',
     { skip: skip('comun') }, async (t) => {
    const { root, php } = await serve('');
    const entries = folderEntries(root, 'comun');
    const board = entries[0].board;
    const [ana, berto] = await Promise.all([loggedIn(php, 'comun', 'Ana', 'an4pass'), loggedIn(php, 'comun', 'berto', 'b3rto')]);
    const first = (await change(ana, 'comun', 'saveXMLBack.php', { folderG: board, typeSave: 'saveNewText', txt: 'Primeiro', url: '',
                                                                  css: 'left:500px|top:300px|width:200px|height:40px|' })).id;
    await fillShare(ana, 'comun', board);
    const hers = () => boardObjects(root, 'comun', board).filter((o) => o.usr === 'Ana')
        .map(({ id, type, innerHtml, css, link }) => ({ id, type, innerHtml, css, link }));
    const kept = hers();
    const files = everyStored(root, 'comun', board);

    const page = await boardPage(t, php, 'comun', entries.find((e) => e.user === 'Ana').id, 'Ana', 'an4pass');
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    const said = `\u26A0 ${languageText('PosterCotaChea')}`;
    const message = (selector) => page.$eval(selector, (e) => ({
        text: e.textContent, shown: getComputedStyle(e).display !== 'none' && getComputedStyle(e).visibility === 'visible' }));
    // A new text: refused, the dialog stays with what she typed and says why.
    const typed = 'Un texto novo para o mural da clase. '.repeat(20).trim();
    await clickAtItsPlace(page, '#bNewText');
    await page.waitForSelector('#texto');
    await page.fill('#texto', typed);
    assert.equal((await pressOk(page, 'saveXMLBack.php')).status(), 403);
    assert.deepEqual(await message('#errorFileNAText'), { text: said, shown: true });
    assert.equal(await page.inputValue('#texto'), typed);
    assert.ok(await page.$('.jsPanel'), 'the dialog stays open');
    await clickAtItsPlace(page, '#b_closelib');
    await dialogGone(page);
    // Her text edited longer: refused likewise; the board shows it as it was, still hers to edit.
    const element = `[id="${String(first).padStart(3, '0')}_Text"]`;
    await clickAtItsPlace(page, element);
    await clickAtItsPlace(page, '#edita');
    await dialogShown(page);
    await page.fill('#texto', typed);
    assert.equal((await pressOk(page, 'saveXMLBack.php')).status(), 403);
    assert.deepEqual(await message('#errorFileNAText'), { text: said, shown: true });
    assert.equal(await page.inputValue('#texto'), typed);
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    await page.screenshot({ path: path.join(buildDir, 'test-shots', 'poster-share-full.png') });
    await clickAtItsPlace(page, '#b_closelib');
    await dialogGone(page);
    assert.equal(await page.textContent(element), 'Primeiro');
    assert.equal(await page.evaluate(() => selected && selected.id), element.slice(5, -2));
    await clickAtItsPlace(page, '#cancela');
    // A drawing: refused, it stays on the board to be changed or cancelled, and the board says why.
    await clickAtItsPlace(page, '#bNewCanvas');
    const canvas = await page.$eval('#canvas01', (e) => { const r = e.getBoundingClientRect(); return { x: r.left, y: r.top }; });
    await page.mouse.move(canvas.x + 300, canvas.y + 200);
    await page.mouse.down();
    for (let step = 1; step <= 12; step++) await page.mouse.move(canvas.x + 300 + 20 * step, canvas.y + 200 + (step % 2) * 80);
    await page.mouse.up();
    const drawn = () => page.$eval('#canvas01', (c) => c.toDataURL());
    const lines = await drawn();
    const answer = page.waitForResponse((r) => r.url().includes('saveXMLBack.php') && r.request().method() === 'POST');
    await clickAtItsPlace(page, '#bDrawSave');
    assert.equal((await answer).status(), 403);
    assert.deepEqual(await message('#errorOpen'), { text: said, shown: true });
    assert.equal(await page.evaluate(() => isOpenCanvas), true);
    assert.equal(await drawn(), lines);
    await page.screenshot({ path: path.join(buildDir, 'test-shots', 'poster-share-drawing.png') });

    // Nothing of hers changed on the server, and berto adds as before.
    assert.deepEqual(hers(), kept);
    assert.deepEqual(everyStored(root, 'comun', board), files);
    assert.ok((await text(berto, 'comun', board, 'De Berto')).id);
    assert.deepEqual(page.errors, []);
    assert.deepEqual(php.problems(), []);
});
