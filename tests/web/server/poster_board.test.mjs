// The poster board as pupils use it in Chromium: Ana places a text, a picture and an embed and
// moves, resizes and rotates them with the handles at their own places; cancel brings back
// what was stored, save stores it; a drawn rectangle becomes a picture of its bounding box.
// On the class's one board berto meets Ana's edit lock, takes over a lapsed one, and his
// refresh shows her changes and asks only for the list when nothing changed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { buildDir, freezeClock } from '../harness.mjs';
import { phpPath } from '../php.mjs';
import { clickAtItsPlace, serveSites as serveTypeSites, skipUnless } from './common.mjs';
import { answered, boardPage as openBoard, dialogGone, dialogShown, dragBy, earlier, work as boardsOf } from './poster_site.mjs';

const skip = skipUnless('poster', 'comun/js/plexonPosterCanvas.js',
                        'the poster has not been published (server_poster_pages_test)');
const serveSites = () => serveTypeSites('poster', { at: 'poster' });

const xmlText = (v) => v.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');

// The class's board: the folder list's ids per user, the board folder and its objects.xml.
function classBoard(root) {
    const work = boardsOf(root, 'comun');
    const list = fs.readFileSync(path.join(work, 'foldersWork.xml'), 'utf8');
    const entries = [...list.matchAll(/<id>(\d+)<\/id>[\s\S]*?<folderName>([^<]*)<\/folderName>\s*<folderUsu>([^<]*)<\/folderUsu>/g)]
        .map(([, id, name, user]) => ({ id, board: name.split('/').pop(), user }));
    const objects = path.join(work, entries[0].board, 'objects.xml');
    return {
        idOf: (user) => entries.find((e) => e.user === user).id,
        read: () => fs.readFileSync(objects, 'utf8'),
        write: (text) => fs.writeFileSync(objects, text),
        object: (id) => {
            const found = [...fs.readFileSync(objects, 'utf8').matchAll(/<obj>([\s\S]*?)<\/obj>/g)]
                .map(([, body]) => Object.fromEntries([...body.matchAll(/<(\w+)>([^<]*)<\/\1>/g)].map(([, k, v]) => [k, xmlText(v)])))
                .find((o) => o.id === String(id));
            return found;
        },
    };
}

// The class's board page of `user`.
const boardPage = (t, php, num, user, password, options) => openBoard(t, php, 'comun', num, user, password, options);

const box = (page, selector) => page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height, cx: r.left + r.width / 2, cy: r.top + r.height / 2 };
});

const geometry = (page, id) => page.$eval(`[id="${id}"]`, (e) => {
    const cs = getComputedStyle(e);
    return { left: parseFloat(cs.left), top: parseFloat(cs.top), width: parseFloat(cs.width),
             height: parseFloat(cs.height), angle: angleOf(e) };
});
const stored = (css, name) => (css.match(new RegExp(`(?:^|\\|)${name}:([^|]*)\\|`)) || [])[1];

async function dialogOk(page) {
    await dialogShown(page);
    await page.waitForFunction(() => !document.getElementById('b_oklib').classList.contains('disabled'));
    await clickAtItsPlace(page, '#b_oklib');
    await dialogGone(page);
}

async function placeText(page, text) {
    await clickAtItsPlace(page, '#bNewText');
    await page.waitForSelector('#texto');
    await page.fill('#texto', text);
    const before = await page.evaluate(() => aObjects.length);
    await dialogOk(page);
    await page.waitForFunction((n) => aObjects.length > n && $.active === 0, before);
    return page.evaluate(() => aObjects[aObjects.length - 2]);
}

async function picture(width, height) {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-poster-')), 'p.png');
    await promisify(execFile)(phpPath, ['-r', `$i = imagecreatetruecolor(${width}, ${height}); imagefill($i, 0, 0, imagecolorallocate($i, 40, 120, 200)); imagepng($i, ${JSON.stringify(file)});`]);
    return fs.readFileSync(file);
}

test('Ana places a text, a picture and an embed, moves, resizes and rotates them, and draws a rectangle', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const b = classBoard(root);
    const ana = await boardPage(t, php, b.idOf('Ana'), 'Ana', 'an4pass');

    assert.equal(await placeText(ana, 'Ola, mundo'), '1');
    assert.equal(await ana.textContent('[id="001_Text"]'), 'Ola, mundo');
    assert.equal(b.object(1).innerHtml, 'Ola, mundo');
    assert.equal(stored(b.object(1).css, 'left'), '100px');
    // What is typed shows as the server keeps it: no markup of its own runs.
    await dragBy(ana, '[id="001_Text"]', 0, 200);
    await answered(ana, 'saveXMLBack.php', () => clickAtItsPlace(ana, '#grava'));
    assert.equal(await placeText(ana, '<img src=x onerror="window.__typed=1">Ola <b>ben</b>'), '2');
    assert.equal(await ana.$eval('[id="002_Text"]', (e) => e.innerHTML), 'Ola <b>ben</b>');
    assert.equal(await ana.evaluate(() => window.__typed), undefined);
    await clickAtItsPlace(ana, '[id="002_Text"]');
    await clickAtItsPlace(ana, '#borrar');
    await dialogShown(ana, 'b_ok');
    await answered(ana, 'openEditXML.php', () => clickAtItsPlace(ana, '#b_ok'));
    await dialogGone(ana);

    await clickAtItsPlace(ana, '#bNewImage');
    await ana.waitForSelector('#imaxen');
    assert.equal(await ana.$eval('#b_oklib', (e) => e.classList.contains('disabled')), true, 'no file, no OK');
    await ana.setInputFiles('#imaxen', { name: 'foto.png', mimeType: 'image/png', buffer: await picture(400, 200) });
    await ana.fill('#anchoThumb', '120');
    await dialogOk(ana);
    await ana.waitForFunction(() => { const i = document.querySelector('[id="002_Image"] img'); return i && i.complete && i.naturalWidth > 0; });
    assert.equal(await ana.$eval('[id="002_Image"] img', (i) => i.naturalWidth), 120);

    await clickAtItsPlace(ana, '#bNewEmbed');
    await ana.waitForSelector('#codigoEmbed');
    await ana.fill('#codigoEmbed', '<video src="none.webm" width="160" height="90"></video><script>window.__embedRan = 1</script>');
    await dialogOk(ana);
    await ana.waitForSelector('[id="003_Embed"] video');
    assert.equal(await ana.evaluate(() => window.__embedRan), undefined);

    // The picture: moved, resized and rotated with the handles, then cancelled: back as stored.
    // (Below the embed, which the board placed beside it.)
    await ana.$eval('[id="002_Image"]', (e) => { e.style.left = '300px'; e.style.top = '240px'; });
    const first = await geometry(ana, '002_Image');
    await dragBy(ana, '[id="002_Image"]', 80, 40);
    let moved = await geometry(ana, '002_Image');
    assert.deepEqual([moved.left - first.left, moved.top - first.top], [80, 40]);
    await dragBy(ana, '#rightbottom', 30, 20);
    const grown = await geometry(ana, '002_Image');
    assert.deepEqual([grown.left, grown.top, grown.width - moved.width, grown.height - moved.height],
                     [moved.left, moved.top, 30, 20], 'the corner follows the handle, the other corner stays');
    // Buttons come back on a press of the selected picture.
    await clickAtItsPlace(ana, '[id="002_Image"]');
    await dragBy(ana, '#xira', 200, 200);
    assert.ok((await geometry(ana, '002_Image')).angle > 45, 'rotated clockwise towards the pointer');
    await clickAtItsPlace(ana, '[id="002_Image"]');
    await clickAtItsPlace(ana, '#cancela');
    const restored = await geometry(ana, '002_Image');
    assert.equal(restored.angle, 0);
    assert.equal(restored.width, 120);
    assert.equal(b.object(2).isOpen, 'N', 'cancel frees the lock');

    // The text: moved, resized and rotated, then saved: stored so.
    await dragBy(ana, '[id="001_Text"]', 150, 60);
    await dragBy(ana, '#rightbottom', 40, 10);
    await dragBy(ana, '#xira', 120, 40);
    const edited = await geometry(ana, '001_Text');
    assert.equal(await ana.evaluate(() => selected && selected.id), '001_Text');
    await answered(ana, 'saveXMLBack.php', () => clickAtItsPlace(ana, '#grava'));
    assert.equal(await ana.evaluate(() => selected), null);
    const text = b.object(1);
    assert.equal(text.isOpen, 'N', 'saving frees the lock');
    assert.equal(stored(text.css, 'left'), `${edited.left}px`);
    assert.equal(stored(text.css, 'width'), `${edited.width}px`);
    assert.equal(stored(text.css, 'transform'), `rotate(${edited.angle}deg)`);
    assert.notEqual(edited.angle, 0);
    assert.equal(edited.left, 250);

    if (process.env.PLEXON_POSTER_SHOT) await ana.screenshot({ path: process.env.PLEXON_POSTER_SHOT });

    // A rectangle from (100, 100) to (200, 150) of the canvas, 1 px wide: its box grows by the
    // width and 2 px at both corners, the picture by 5 more.
    await clickAtItsPlace(ana, '#bNewCanvas');
    await clickAtItsPlace(ana, '#drawRectangle');
    const canvas = await box(ana, '#canvas01');
    await ana.mouse.move(canvas.x + 100, canvas.y + 100);
    await ana.mouse.down();
    for (let step = 1; step <= 4; step++) await ana.mouse.move(canvas.x + 100 + 25 * step, canvas.y + 100 + 12.5 * step);
    await ana.mouse.up();
    await clickAtItsPlace(ana, '#bDrawSave');
    await ana.waitForSelector('[id="004_Image"] img');
    const drawing = await ana.$eval('[id="004_Image"]', (e) => ({ src: e.querySelector('img').src, left: e.style.left, top: e.style.top }));
    assert.match(drawing.src, /^data:image\/png;base64,/);
    const png = Buffer.from(drawing.src.split(',')[1], 'base64');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [100 + 2 * 3 + 5, 50 + 2 * 3 + 5]);
    assert.deepEqual([drawing.left, drawing.top], [`${100 - 3 + 5}px`, `${100 - 3 + 5}px`]);
    // The drawing stays open, empty: saving it now stores nothing and closes it.
    assert.equal(await ana.evaluate(() => isOpenCanvas), true);
    await clickAtItsPlace(ana, '#bDrawSave');
    assert.equal(await ana.evaluate(() => isOpenCanvas), false);
    assert.equal(await ana.evaluate(() => aObjects.filter((id) => id !== '').length), 5, 'background and four objects');
    assert.deepEqual(ana.errors, []);
    assert.deepEqual(php.problems(), []);
});

test('on the class board berto meets Ana\'s lock, takes over a lapsed one and sees her changes on the refresh', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const b = classBoard(root);
    const ana = await boardPage(t, php, b.idOf('Ana'), 'Ana', 'an4pass');
    await placeText(ana, 'Primeiro');
    await dragBy(ana, '[id="001_Text"]', 300, 100);
    await answered(ana, 'saveXMLBack.php', () => clickAtItsPlace(ana, '#grava'));
    await placeText(ana, 'Para borrar');

    const berto = await boardPage(t, php, b.idOf('berto'), 'berto', 'b3rto', { clock: true });
    await freezeClock(berto);
    await berto.waitForSelector('[id="002_Text"]');

    // Ana holds the first text: berto's press names her for ten seconds and selects nothing.
    await answered(ana, 'openEditXML.php', () => clickAtItsPlace(ana, '[id="001_Text"]'));
    assert.equal(b.object(1).usrOpen, 'Ana');
    // Leaving the page frees nothing: the lock lapses by time.
    await ana.reload();
    await ana.waitForFunction(() => typeof crearNuevoCanvas === 'function' && folderGroup !== '' && aObjects.length > 0);
    await clickAtItsPlace(berto, '[id="001_Text"]');
    const message = await berto.evaluate(() => ({
        shown: $('#errorOpen').text(), expected: `\u26A0 ${posterTexts.lockHeld.split('%1').join('Ana Díaz')}`,
        visible: getComputedStyle(document.getElementById('errorOpen')).visibility, selected }));
    assert.equal(message.shown, message.expected);
    assert.deepEqual([message.visible, message.selected], ['visible', null]);
    await berto.clock.runFor(9900);
    assert.equal(await berto.$eval('#errorOpen', (e) => getComputedStyle(e).visibility), 'visible');
    await berto.clock.runFor(200);
    assert.equal(await berto.$eval('#errorOpen', (e) => getComputedStyle(e).visibility), 'hidden');

    // The lock lapsed 301 seconds ago by the server's clock: berto takes it over.
    const now = await berto.evaluate(async () => (await (await fetch('plexonPosterXML.php?typeFunc=giveMeDate')).json()).servDate);
    const lapsed = earlier(now, 301);
    b.write(b.read().replace(/(<id>1<\/id>[\s\S]*?<dtOpen>)[^<]*(<\/dtOpen>)/, `$1${lapsed}$2`));
    await answered(berto, 'openEditXML.php', () => clickAtItsPlace(berto, '[id="001_Text"]'));
    assert.equal(await berto.evaluate(() => selected && selected.id), '001_Text');
    assert.equal(b.object(1).usrOpen, 'berto');
    await clickAtItsPlace(berto, '#cancela');

    // Ana takes it between berto's page reading it free and taking it: the server keeps it hers,
    // and his page names her and leaves it unselected.
    const readFree = /giveXMLBack\.php\?.*typeObj=isOpen(&|$)/;
    await berto.route(readFree, (route) => route.fulfill({ json: { isOpen: 'N', usrOpen: '-', dtOpen: '-', nameOpen: '' } }));
    await answered(ana, 'openEditXML.php', () => clickAtItsPlace(ana, '[id="001_Text"]'));
    const refused = await answered(berto, 'openEditXML.php', () => clickAtItsPlace(berto, '[id="001_Text"]'));
    assert.equal(refused.status(), 403);
    await berto.waitForFunction(() => selected === null);
    const told = await berto.evaluate(() => ({
        shown: $('#errorOpen').text(), expected: `\u26A0 ${posterTexts.lockHeld.split('%1').join('Ana Díaz')}`,
        visible: getComputedStyle(document.getElementById('errorOpen')).visibility }));
    assert.deepEqual([told.shown, told.visible], [told.expected, 'visible']);
    await berto.unroute(readFree);
    assert.equal(b.object(1).usrOpen, 'Ana');

    // Ana moves her text and saves it, adds a third and deletes the second.
    await dragBy(ana, '[id="001_Text"]', 200, 100);
    await answered(ana, 'saveXMLBack.php', () => clickAtItsPlace(ana, '#grava'));
    const left = (await geometry(ana, '001_Text')).left;
    assert.equal(await placeText(ana, 'Terceiro'), '3');
    await dragBy(ana, '[id="003_Text"]', 0, 200);
    await answered(ana, 'saveXMLBack.php', () => clickAtItsPlace(ana, '#grava'));
    await clickAtItsPlace(ana, '[id="002_Text"]');
    await clickAtItsPlace(ana, '#borrar');
    await dialogShown(ana, 'b_ok');
    await answered(ana, 'openEditXML.php', () => clickAtItsPlace(ana, '#b_ok'));
    await dialogGone(ana);
    assert.equal(await ana.$('[id="002_Text"]'), null);
    assert.equal(b.object(2), undefined);
    assert.equal(stored(b.object(1).css, 'left'), `${left}px`);

    const asked = [];
    berto.on('request', (r) => { if (r.url().includes('.php')) asked.push(new URL(r.url()).searchParams.get('typeObj') || new URL(r.url()).pathname); });
    await berto.clock.runFor(10000);
    await berto.waitForSelector('[id="003_Text"]');
    assert.equal(await berto.textContent('[id="003_Text"]'), 'Terceiro');
    assert.equal(await berto.$('[id="002_Text"]'), null);
    assert.equal((await geometry(berto, '001_Text')).left, left);
    assert.deepEqual(asked.sort(), ['getParaText', 'getParaText', 'list']);

    asked.length = 0;
    await berto.clock.runFor(10000);
    await berto.evaluate(() => true);
    assert.deepEqual(asked, ['list'], 'an unchanged board asks only for the list');
    assert.deepEqual([...ana.errors, ...berto.errors], []);
    assert.deepEqual(php.problems(), []);
});

// Whether two boxes of the page overlap.
const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
const hitAtItsPlace = (page, selector) => page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect(), h = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return h === e || e.contains(h);
});

test('two pupils\' new texts land apart; Ana\'s own locks from a browser that ended let her in, and berto is told it is she who holds them', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const b = classBoard(root);
    // berto's page does not refresh: what he adds goes where the board has room, known or not to him.
    const berto = await boardPage(t, php, b.idOf('berto'), 'berto', 'b3rto', { clock: true });
    const own = { viewport: { width: 1280, height: 800 } };
    let ana = await boardPage(t, php, b.idOf('Ana'), 'Ana', 'an4pass', own);
    assert.equal(await placeText(ana, 'Primeiro de Ana'), '1');
    assert.equal(await placeText(berto, 'Primeiro de Berto'), '2');
    assert.equal(await placeText(ana, 'Segundo de Ana'), '3');
    await berto.evaluate(() => cargaElementos());
    await berto.waitForSelector('[id="003_Text"]');
    const texts = ['001_Text', '002_Text', '003_Text'];
    const boxes = await Promise.all(texts.map((id) => box(berto, `[id="${id}"]`)));
    for (let i = 0; i < boxes.length; i++) {
        assert.ok(await hitAtItsPlace(berto, `[id="${texts[i]}"]`), `${texts[i]} is covered`);
        for (let j = i + 1; j < boxes.length; j++)
            assert.ok(!overlap(boxes[i], boxes[j]), `${texts[i]} and ${texts[j]} overlap`);
    }
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    await berto.screenshot({ path: path.join(buildDir, 'test-shots', 'poster-new-texts.png') });

    // Ana opens the Background form and her browser ends; at her next login she selects her
    // text, and that browser ends too: both locks are hers.
    await clickAtItsPlace(ana, '#bNewBackGround');
    await dialogShown(ana);
    // The dialog's foot: Cancel and OK apart, each its own button.
    const [cancel, ok] = [await box(ana, '#b_closelib'), await box(ana, '#b_oklib')];
    assert.ok(ok.x - (cancel.x + cancel.w) >= 6, `${JSON.stringify([cancel, ok])}`);
    await ana.screenshot({ path: path.join(buildDir, 'test-shots', 'poster-dialog-foot.png') });
    await ana.context().close();
    ana = await boardPage(t, php, b.idOf('Ana'), 'Ana', 'an4pass', own);
    await answered(ana, 'openEditXML.php', () => clickAtItsPlace(ana, '[id="001_Text"]'));
    await ana.context().close();
    assert.deepEqual([b.object(0).usrOpen, b.object(1).usrOpen], ['Ana', 'Ana']);

    // berto is refused on both, told by name who holds them.
    const told = await berto.evaluate(() => `\u26A0 ${posterTexts.lockHeld.split('%1').join('Ana Díaz')}`);
    for (const target of ['[id="001_Text"]', '#bNewBackGround']) {
        await clickAtItsPlace(berto, target);
        assert.equal(await berto.textContent('#errorOpen'), told, target);
        assert.deepEqual([await berto.evaluate(() => selected), await berto.$('.jsPanel')], [null, null], target);
    }
    // Ana, logged in again, goes on with both at once.
    ana = await boardPage(t, php, b.idOf('Ana'), 'Ana', 'an4pass', own);
    await clickAtItsPlace(ana, '#bNewBackGround');
    await dialogShown(ana);
    assert.equal(await ana.isVisible('#errorOpen'), false);
    await answered(ana, 'saveXMLBack.php', () => clickAtItsPlace(ana, '#b_closelib'));
    await dialogGone(ana);
    await answered(ana, 'openEditXML.php', () => clickAtItsPlace(ana, '[id="001_Text"]'));
    assert.equal(await ana.evaluate(() => selected && selected.id), '001_Text');
    assert.equal(await ana.isVisible('#errorOpen'), false);
    // The text dialog names the rotation by its whole word.
    await clickAtItsPlace(ana, '#edita');
    await dialogShown(ana);
    assert.equal(await ana.textContent('label[for="xiro"]'), 'Rotation');
    assert.deepEqual([...ana.errors, ...berto.errors], []);
    assert.deepEqual(php.problems(), []);
});

test('the quick buttons stop at their limits, the edit dialog stores at once, the save button stays in the window', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const b = classBoard(root);
    const ana = await boardPage(t, php, b.idOf('Ana'), 'Ana', 'an4pass');
    await placeText(ana, 'Limites');
    await dragBy(ana, '[id="001_Text"]', 250, 50);
    const look = () => ana.$eval('[id="001_Text"]', (e) => {
        const cs = getComputedStyle(e);
        return { opacity: cs.opacity, size: cs.fontSize, border: cs.borderBottomWidth, weight: cs.fontWeight, style: cs.fontStyle };
    });
    for (const [button, presses, property, expected] of [
        ['opaMais', 2, 'opacity', '1'], ['opaMenos', 12, 'opacity', '0.2'], ['Apeque', 16, 'size', '5px'],
        ['border0', 2, 'border', '0px'], ['border1', 2, 'border', '2px'], ['bold', 1, 'weight', '700'],
        ['bold', 1, 'weight', '400'], ['italic', 1, 'style', 'italic']]) {
        for (let i = 0; i < presses; i++) await clickAtItsPlace(ana, `#${button}`);
        assert.equal((await look())[property], expected, `${button} × ${presses}`);
    }

    await clickAtItsPlace(ana, '#edita');
    await dialogShown(ana);
    assert.equal(await ana.inputValue('#texto'), 'Limites');
    assert.equal(await ana.inputValue('#tamano'), '5');
    await ana.fill('#texto', '  Editado <b>xa</b> ');
    await ana.fill('#tamano', '30');
    await answered(ana, 'saveXMLBack.php', () => dialogOk(ana));
    const saved = b.object(1);
    assert.deepEqual([saved.innerHtml, stored(saved.css, 'font-size'), stored(saved.css, 'opacity'), saved.isOpen],
                     ['Editado <b>xa</b>', '30px', '0.2', 'N'], 'accepting stores the text and frees its lock');
    await ana.waitForFunction(() => $.active === 0 && selected === null);
    assert.equal(await ana.$eval('[id="001_Text"]', (e) => e.innerHTML), 'Editado <b>xa</b>');

    // Near the window's right edge the save button moves to the object's left, clear of the
    // buttons there.
    const width = await ana.evaluate(() => window.innerWidth);
    const at = await box(ana, '[id="001_Text"]');
    await dragBy(ana, '[id="001_Text"]', width - 120 - at.x, 0);
    const x = await ana.$eval('[id="001_Text"]', (e) => findPosX(e));
    const y = await ana.$eval('[id="001_Text"]', (e) => findPosY(e));
    assert.deepEqual(await ana.$eval('#grava', (e) => [parseFloat(e.style.left), parseFloat(e.style.top)]), [x - 58, y - 54]);
    const { left } = await geometry(ana, '001_Text');
    await answered(ana, 'saveXMLBack.php', () => clickAtItsPlace(ana, '#grava'));
    assert.equal(stored(b.object(1).css, 'left'), `${left}px`);
    assert.deepEqual(ana.errors, []);
    assert.deepEqual(php.problems(), []);
});
