// What a board stores is bounded, on PHP's server, Apache (PLEXON_WEB_SERVER=apache) and nginx with
// PHP-FPM: one background a board, a share of the board's bytes and of its objects for each user,
// and object ids that deletions free again; whatever is refused leaves no file behind, and a pupil
// below her share stores as before.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { nginxMissing } from '../nginx.mjs';
import { onApache, serveSites } from './common.mjs';
import { boardObjects, change, folderEntries, loggedIn, picture, runPhp, skipWithout, upload, work } from './poster_site.mjs';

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
// A new text as the board page sends it: the answer (the new object's id), or null when refused.
const text = (client, site, folderG, txt) =>
    change(client, site, 'saveXMLBack.php', { folderG, typeSave: 'saveNewText', txt, url: '', css: '' });
const drawing = async (client, site, folderG, png) => {
    const answer = await client.request(`/poster/${site}/php/saveXMLBack.php`, {
        form: { folderG, typeSave: 'pngFile', css: '', imageData: `data:image/png;base64,${png.toString('base64')}` },
        headers: { Origin: client.origin } });
    return answer.text;
};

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
        assert.equal(shown(), 'outro_png_back.png');
        // The same name again is stored beside the one it replaces, which then goes.
        assert.equal((await background(ana, 'mural', board, 'outro.png', png)).error, 'OK');
        assert.equal(shown(), 'outro_png_2_back.png');
        assert.deepEqual(stored(root, 'mural', board, 'back'),
                         [...before.filter((f) => f !== first), 'outro_png_2_back.png'].sort());
        assert.equal((await background(ana, 'mural', board)).error, 'OK');
        assert.equal(shown(), undefined);
        assert.deepEqual(stored(root, 'mural', board, 'back'), before.filter((f) => f !== first));
        assert.equal(first, 'fondo_png_back.png');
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
        assert.deepEqual((await media(ana, 'mural', board, 1000)), { refused: 'failed' });
        assert.deepEqual((await image(ana, 'mural', board, await picture(30, 20))), { refused: 'failed' });
        assert.equal(await text(ana, 'mural', board, 'Un'), null);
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
        for (; kept < 100 && (await text(ana, 'comun', board, `T${kept}`)) !== null; ++kept);
        assert.equal(kept, 54);
        const objects = fs.readFileSync(path.join(work(root, 'comun'), board, 'objects.xml'), 'utf8');
        assert.equal(await text(ana, 'comun', board, 'Outro'), null);
        assert.equal(fs.readFileSync(path.join(work(root, 'comun'), board, 'objects.xml'), 'utf8'), objects);
        // A classmate and the teacher add as before; a deletion gives Ana room again.
        assert.notEqual(await text(berto, 'comun', board, 'De Berto'), null);
        assert.notEqual(await text(luis, 'comun', board, 'Do mestre'), null);
        const first = boardObjects(root, 'comun', board).find((o) => o.usr === 'Ana').id;
        assert.deepEqual(await change(ana, 'comun', 'openEditXML.php', { folderG: board, typeObj: 'deleteOBJ', numId: first }),
                         { cadea: 'Entrando' });
        assert.notEqual(await text(ana, 'comun', board, 'Outra vez'), null);
        assert.equal(await text(ana, 'comun', board, 'E outra'), null);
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
                assert.deepEqual(answer, { refused: 'size' });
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
        assert.deepEqual((await image(ana, 'comun', board, png)), { refused: 'size' });
        assert.deepEqual((await background(ana, 'comun', board, 'fondo.png', png)), { refused: 'size' });
        assert.equal(await drawing(ana, 'comun', board, png), '');
        assert.deepEqual(everyStored(root, 'comun', board), full);
        assert.equal(fs.readFileSync(path.join(work(root, 'comun'), board, 'objects.xml'), 'utf8'), objects);
        // Her classmate's uploads on the same board are stored as before.
        assert.equal((await media(berto, 'comun', board, chunk)).error, 'OK');
        assert.equal((await image(berto, 'comun', board, png)).error, 'OK');
        assert.match(await drawing(berto, 'comun', board, png), /"id"/);
        assert.equal(boardObjects(root, 'comun', board).filter((o) => o.usr === 'berto').length, 3);
        assert.deepEqual(php.problems(), []);
    });
}
