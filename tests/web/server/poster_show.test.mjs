// The poster's show page as a visitor without a login sees it in Chromium: the boards of a group
// poster filled by its pupils through the server scripts, each object at its place, pictures
// enlarged, links and players opened, the menu of boards, the reload, and no board the folder
// list does not name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { buildDir, harnessDir } from '../harness.mjs';
import { Client, assertInert, backgroundPicture, clickAtItsPlace, hostileTitle, openSitePage, submitLogin } from './common.mjs';
import { dataName, serveSites, skipWithout, work, loggedIn, change, read, upload, newestId, picture, plays } from './poster_site.mjs';

const site = 'grupos';
const skip = skipWithout(site);
const fixture = (name) => fs.readFileSync(path.join(harnessDir, 'fixtures', name));
const videoPlayer = 'https://www.youtube-nocookie.com/embed/plexon01';

// Ana's board gets a text with a link, a picture, a sound, a video near the board's corner, an
// embed and a drawing, each placed as the board places it; alu02's board one text.
async function fillBoards(server) {
    const ana = await loggedIn(server, site, 'Ana', 'an4pass');
    const place = async (client, board, numId, css) =>
        change(client, site, 'saveXMLBack.php', { typeSave: 'actNewText', folderG: board, numId, css, url: '', txt: '', comen: '', alter: '' });
    const text = { folderG: 'Ana', url: 'https://example.org/ola', txt: `Ola <b>clase</b> ~ e | fin ${hostileTitle}`,
                   css: 'left:40px|top:30px|width:230px|height:70px|font-size:20px|z-index:11|' };
    const { id } = await change(ana, site, 'saveXMLBack.php', { typeSave: 'saveNewText', ...text });
    await change(ana, site, 'saveXMLBack.php', { typeSave: 'actNewText', numId: id, comen: '', alter: '', ...text });
    const photo = await upload(ana, site, { action: 'saveImage' },
        { folderG: 'Ana', anchoOriginal: '600', anchoThumb: '120', comentaImaxen: `Foto ~ <da> ${hostileTitle}`, altImaxen: 'foto', urlImaxen: '' },
        { field: 'imaxen', bytes: await picture(300, 200), type: 'image/png', name: 'foto.png' });
    assert.deepEqual(photo, { error: 'OK' });
    await change(ana, site, 'saveXMLBack.php', { typeSave: 'actNewText', folderG: 'Ana', numId: await newestId(ana, site, 'Ana'),
        css: 'left:320px|top:40px|z-index:12|', url: '', txt: '', comen: `Foto ~ <da> ${hostileTitle}`, alter: 'foto' });
    for (const [name, type, css] of [['tone.mp3', 'audio/mpeg', 'left:40px|top:150px|width:40px|height:30px|z-index:13|'],
                                     ['clip.webm', 'video/webm', 'left:740px|top:360px|width:40px|height:30px|z-index:14|']]) {
        assert.deepEqual(await upload(ana, site, { action: 'saveMedia' }, { folderG: 'Ana' },
                                      { field: 'media', bytes: fixture(name), type, name }), { error: 'OK' });
        await place(ana, 'Ana', await newestId(ana, site, 'Ana'), css);
    }
    // A video player, with a page of another site dressed as a login form, a tracker's sound and
    // video and this site's own page, none of which a visitor may be shown.
    const foreign = server.origin.replace('127.0.0.1', 'localhost');
    assert.deepEqual(await upload(ana, site, {}, { action: 'saveEmbed', folderG: 'Ana',
        codigoEmbed: `<script>window.__y=1</script><iframe src="${videoPlayer}" width="200" height="90"></iframe>` +
                     `<iframe src="${foreign}/poster/${site}/index.php" width="200" height="90"></iframe>` +
                     `<iframe src="/poster/${site}/php/errorFolder.php"></iframe>` +
                     `<video src="${foreign}/track.webm" width="10"></video><audio><source src="//localhost/track.mp3"></audio>` }),
                     { error: 'OK' });
    await change(ana, site, 'saveXMLBack.php', { typeSave: 'actNewEmbed', folderG: 'Ana',
        numId: await newestId(ana, site, 'Ana'), css: 'left:520px|top:250px|width:210px|height:100px|z-index:15|' });
    const drawing = (await picture(40, 30)).toString('base64');
    await change(ana, site, 'saveXMLBack.php', { typeSave: 'pngFile', folderG: 'Ana',
        css: 'left:560px|top:60px|z-index:16|', imageData: `data:image/png;base64,${drawing}` });
    // Ana's background a plain colour, alu02's a picture.
    assert.deepEqual(await upload(ana, site, { action: 'saveBack', folderG: 'Ana', position: 'center', repeat: 'repeat',
                                               color: 'ffffee', ischk: 'N' }, {}), { error: 'OK' });
    const alu = await loggedIn(server, site, 'alu02', 'clave02');
    assert.deepEqual(await upload(alu, site, { action: 'saveBack', folderG: 'alu02', position: 'center', repeat: 'no-repeat',
                                               color: 'ffeecc', ischk: 'Y' }, {},
                                  { field: 'imaxenBack', bytes: await picture(200, 100), type: 'image/png', name: 'fondo.png' }), { error: 'OK' });
    await change(alu, site, 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: 'alu02', url: 'javascript:window.__z=1',
        css: 'left:100px|top:100px|width:200px|height:40px|z-index:11|', txt: 'Grupo dous' });
    return { ana, drawing: `data:image/png;base64,${drawing}` };
}

// Each object element of the board shown: its place in the board, its size and what it holds.
const shownObjects = (page) => page.$$eval('#pizarraShow > div', (elements) => elements
    .filter((e) => e.id.charAt(3) === '_')
    .map((e) => ({ id: e.id, left: e.offsetLeft, top: e.offsetTop, parent: e.offsetParent.id, title: e.title,
                   text: e.textContent, fits: e.scrollHeight <= e.clientHeight && e.scrollWidth <= e.clientWidth })));

test('a visitor sees every listed board as its pupils left it, opens pictures, links and players, and follows the changes', { skip }, async (t) => {
    const { root, php: server } = await serveSites();
    const { ana, drawing } = await fillBoards(server);
    const page = await openSitePage(t, server.url(`/poster/${site}/index.php`), { clock: true });
    // The video site, stood in for (the tests have no network); every other request is recorded.
    const requested = [];
    page.context().on('request', (r) => requested.push(r.url()));
    await page.context().route(`${videoPlayer}*`, (route) =>
        route.fulfill({ contentType: 'text/html', body: '<!DOCTYPE html><p id="player">video</p>' }));
    await page.reload();
    // The first board of the menu shows without a click.
    await page.waitForSelector('#pizarraShow [id="006_Image"]');
    assert.equal(await page.textContent('#jobTitle'), 'Ana');
    assert.equal(await page.textContent('#buserDataText'), '', 'a visitor has no name shown');
    // The menu: a picture for each board, the default one of the installation.
    await page.waitForFunction(() => [...document.querySelectorAll('#scMenu img')].every((i) => i.complete));
    assert.deepEqual(await page.$$eval('#scMenu a', (links) => links.map((a) => [a.id, a.querySelector('img').naturalWidth,
                                                                                 a.querySelector('img').naturalHeight, a.textContent])),
                     [['openJ2', 100, 75, 'Ana'], ['openJ6', 100, 75, 'alu02']]);
    const objects = await shownObjects(page);
    assert.deepEqual(objects.map((o) => [o.id, o.left, o.top, o.parent]), [
        ['001_Text', 40, 30, 'pizarraShow'], ['002_Image', 320, 40, 'pizarraShow'], ['003_Audio', 40, 150, 'pizarraShow'],
        ['004_Video', 740, 360, 'pizarraShow'], ['005_Embed', 520, 250, 'pizarraShow'], ['006_Image', 560, 60, 'pizarraShow']]);
    const text = objects[0];
    assert.equal(text.text, 'Ola clase ~ e | fin Grella');
    assert.ok(text.fits, 'the text stays inside its box');
    assert.equal(text.title, 'https://example.org/ola');
    assert.equal(objects[1].title, `Foto ~ <da> ${hostileTitle}`, 'the comment whole, as text');
    // Hostile parts of the text and the embed did nothing; the embed's frame is there.
    assert.equal(await page.evaluate(() => [window.__y, document.querySelectorAll('#pizarraShow script, #pizarraShow [onerror]').length].join()), ',0');
    await assertInert(page, 'poster show');
    // The embed frames the video player alone, in a sandbox, and nothing of another site plays.
    assert.deepEqual(await page.$$eval('iframe', (frames) => frames.map((f) => [f.getAttribute('src'), f.sandbox.value])),
                     [[videoPlayer, 'allow-scripts allow-same-origin allow-presentation allow-popups']]);
    assert.equal(await page.locator('[id="005_Embed"] [src]:not(iframe)').count(), 0);
    await page.frameLocator('[id="005_Embed"] iframe').locator('#player').waitFor();
    assert.deepEqual(page.frames().map((f) => new URL(f.url()).origin).filter((o) => o !== server.origin),
                     [new URL(videoPlayer).origin]);
    assert.deepEqual(requested.filter((u) => !u.startsWith(server.origin) && !u.startsWith(videoPlayer)), []);
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    const shot = path.join(buildDir, 'test-shots', 'poster-show.png');
    await page.screenshot({ path: shot, fullPage: true });
    process.stdout.write(`# screenshot: ${shot}\n`);

    // A picture opens its large copy over the board; a click on it closes it. A drawing opens itself.
    await clickAtItsPlace(page, '[id="002_Image"]', { scroll: true });
    await page.waitForFunction(() => document.getElementById('IMG_show')?.naturalWidth > 0);
    assert.match(await page.getAttribute('#IMG_show', 'src'), new RegExp(`^plexonWorkFiles/${dataName(root, 'grupos')}/Ana/img/original/[0-9a-f]{32}\\.png$`));
    assert.equal(await page.$eval('#IMG_show', (i) => i.naturalWidth), 600);
    await clickAtItsPlace(page, '#cloneNewImgShow');
    assert.equal(await page.locator('#cloneNewImgShow').count(), 0);
    await clickAtItsPlace(page, '[id="006_Image"]', { scroll: true });
    assert.equal(await page.getAttribute('#IMG_show', 'src'), drawing);
    await clickAtItsPlace(page, '#cloneNewImgShow');

    // A text's link opens in the window "ww".
    await page.context().route('https://example.org/**', (route) => route.fulfill({ body: 'ola' }));
    const [popup] = await Promise.all([page.context().waitForEvent('page'), clickAtItsPlace(page, '[id="001_Text"]', { scroll: true })]);
    assert.equal(popup.url(), 'https://example.org/ola');
    // Closed once it has loaded: closed while its load was under way, the window sometimes never
    // went on a loaded machine, and the test waited for it to its time limit.
    await popup.waitForLoadState();
    await popup.close();

    // The sound plays in a player beside it; a second click closes it.
    await clickAtItsPlace(page, '[id="003_Audio"]', { scroll: true });
    assert.equal(await page.getAttribute('#player audio source', 'type'), 'audio/mpeg');
    assert.match(await plays(page, '#player audio'), new RegExp(`/plexonWorkFiles/${dataName(root, 'grupos')}/Ana/media/[0-9a-f]{32}\\.mp3$`));
    await clickAtItsPlace(page, '[id="003_Audio"]', { scroll: true });
    assert.equal(await page.locator('#player').count(), 0);
    // The WebM video plays; near the board's corner the player stands back inside the board.
    await clickAtItsPlace(page, '[id="004_Video"]', { scroll: true });
    assert.deepEqual(await page.$eval('#player', (p) => [p.style.left, p.style.top, p.style.width]), ['470px', '352px', '300px']);
    assert.equal(await page.getAttribute('#player video source', 'type'), 'video/webm');
    assert.match(await plays(page, '#player video'), /\.webm$/);

    // The menu switches to the other group's board and back.
    await clickAtItsPlace(page, '#openJ6', { scroll: true });
    await page.waitForSelector('[id="001_Text"]:has-text("Grupo dous")');
    assert.equal(await page.textContent('#jobTitle'), 'alu02');
    assert.deepEqual((await shownObjects(page)).map((o) => [o.id, o.left, o.top, o.title]), [['001_Text', 100, 100, '']]);
    // Its "javascript:" link was not kept: a click runs and opens nothing.
    await clickAtItsPlace(page, '[id="001_Text"]');
    assert.deepEqual([await page.evaluate(() => window.__z), page.context().pages().length], [undefined, 1]);
    const shownBack = await backgroundPicture(page, '#pizarraShow');
    assert.match(shownBack.name, /^[0-9a-f]{32}_back\.png$/);
    assert.deepEqual({ ...shownBack, name: '' }, { name: '', status: 200, size: [200, 100] });
    await clickAtItsPlace(page, '#openJ2', { scroll: true });
    await page.waitForSelector('[id="006_Image"]');
    await page.waitForFunction(() => getComputedStyle(document.getElementById('pizarraShow')).backgroundColor === 'rgb(255, 255, 238)');
    assert.equal(await page.$eval('#pizarraShow', (b) => getComputedStyle(b).backgroundImage), 'none');

    // Ana changes her text, deletes the sound and adds a text: the reload shows it after 20 s.
    await change(ana, site, 'saveXMLBack.php', { typeSave: 'actNewText', folderG: 'Ana', numId: '1', url: '', comen: '', alter: '',
        css: 'left:60px|top:200px|width:230px|height:40px|z-index:11|', txt: 'Cambiado' });
    await change(ana, site, 'openEditXML.php', { typeObj: 'deleteOBJ', folderG: 'Ana', numId: '3' });
    await change(ana, site, 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: 'Ana', url: '',
        css: 'left:300px|top:300px|width:150px|height:40px|z-index:17|', txt: 'Novo' });
    const asked = [];
    page.on('request', (r) => { if (r.url().includes('giveXMLShow.php')) asked.push(new URL(r.url()).searchParams.get('typeObj')); });
    await page.clock.runFor(20000);
    await page.waitForSelector('[id="007_Text"]:has-text("Novo")');
    const after = await shownObjects(page);
    assert.deepEqual(after.find((o) => o.id === '001_Text'), { ...after.find((o) => o.id === '001_Text'),
                                                               left: 60, top: 200, text: 'Cambiado', title: '' });
    assert.equal(after.find((o) => o.id === '003_Audio'), undefined);
    assert.deepEqual(asked, ['objects', 'giveMeObject']);
    // The text has no link any more: a click on it opens nothing.
    assert.equal(await page.$eval('[id="001_Text"]', (e) => getComputedStyle(e).cursor), 'auto');
    // The newest text deleted and a drawing made: the drawing takes the text's id, and the reload
    // shows it in the text's place.
    await change(ana, site, 'openEditXML.php', { typeObj: 'deleteOBJ', folderG: 'Ana', numId: '7' });
    assert.equal((await change(ana, site, 'saveXMLBack.php', { typeSave: 'pngFile', folderG: 'Ana',
        css: 'left:420px|top:300px|z-index:17|', imageData: drawing })).id, '7');
    await page.clock.runFor(20000);
    await page.waitForSelector('[id="007_Image"]');
    assert.deepEqual((await shownObjects(page)).filter((o) => o.id.startsWith('007')).map((o) => [o.id, o.left, o.top]),
                     [['007_Image', 420, 300]]);

    // A board folder the folder list does not name is not served, nor an unknown board number.
    fs.cpSync(path.join(work(root, site), 'Ana'), path.join(work(root, site), 'zeta'), { recursive: true });
    const anyone = new Client(server.origin);
    assert.equal(await read(anyone, site, 'giveXMLShow.php', { typeObj: 'objects', path: `../plexonWorkFiles/${dataName(root, site)}/zeta` }), null);
    assert.equal(await read(anyone, site, 'giveXMLShow.php', { typeObj: 'getPathShow', num: '99' }), null);
    // berto opens the board of his group; carla, in no group, does not.
    const opener = async (user, password) => (await (await loggedIn(server, site, user, password))
        .request(`/poster/${site}/php/openPoster.php?num=2`)).headers.get('location');
    assert.equal(await opener('berto', 'b3rto'), 'introDatos.php?folderGroup=Ana');
    assert.equal(await opener('carla', 'c4rla'), 'errorFolder.php');
    // A board's properties only for those who may open it.
    const properties = { typeObj: 'giveMeProperties', folderG: 'Ana' };
    assert.deepEqual(await read(ana, site, 'giveXMLShow.php', properties), { th: '', tit: 'Ana', fol: `../plexonWorkFiles/${dataName(root, site)}/` });
    assert.equal(await read(anyone, site, 'giveXMLShow.php', properties), null);
    assert.equal(await read(await loggedIn(server, site, 'alu02', 'clave02'), site, 'giveXMLShow.php', properties), null);
    await page.evaluate(() => jobShow('99'));
    assert.deepEqual([await page.textContent('#jobTitle'), (await shownObjects(page)).length], ['', 0]);
    assert.deepEqual(page.errors, []);
    assert.deepEqual(server.problems(), []);
});

test('a pupil who logged in on a board sees the name and logs out on the show page', { skip }, async (t) => {
    const { root, php: server } = await serveSites();
    const page = await openSitePage(t, server.url(`/poster/${site}/index.php`));
    await page.waitForFunction(() => document.getElementById('jobTitle').textContent === 'Ana');
    // The edit button leads to the first board: the login, then the board page.
    await clickAtItsPlace(page, '#bNewText');
    await page.waitForSelector('#name');
    await submitLogin(page, 'berto', 'b3rto');
    await page.waitForURL(/introDatos\.php\?folderGroup=Ana$/);
    await page.goto(server.url(`/poster/${site}/index.php`));
    await page.waitForSelector('#closeS');
    assert.equal((await page.textContent('#buserDataText')).trim(), 'U Berto Gil z');
    assert.equal(await page.getAttribute('#closeS', 'title'), 'Log out');
    await page.screenshot({ path: path.join(buildDir, 'test-shots', 'poster-show-user.png') });
    await clickAtItsPlace(page, '#closeS');
    await page.waitForFunction(() => document.getElementById('buserDataText').textContent === '');
    const again = await page.request.get(server.url(`/poster/${site}/php/giveXMLShow.php?typeObj=objects&path=../plexonWorkFiles/${dataName(root, site)}/Ana`));
    assert.equal((await again.json()).us, 'x');
    assert.deepEqual(page.errors, []);
    assert.deepEqual(server.problems(), []);
});

// The show page asks for nothing the site lacks, whatever the poster: a shared board without the
// strip of thumbnails (the hidden menu still loads each board's picture), a board per pupil, per
// group, and a poster saved and reopened in the editor.
test('the show page of every published poster finds every file it asks for', { skip }, async (t) => {
    const { php: server } = await serveSites();
    for (const name of ['comun', 'mural', 'grupos', 'equipos', 'paseo']) {
        const page = await openSitePage(t, 'about:blank');
        const missing = [];
        page.on('response', (r) => { if (r.status() >= 400) missing.push(`${r.status()} ${new URL(r.url()).pathname}`); });
        await page.goto(server.url(`/poster/${name}/index.php`), { waitUntil: 'networkidle' });
        assert.deepEqual(missing, [], name);
        assert.deepEqual(page.errors, [], name);
    }
    assert.deepEqual(server.problems(), []);
});
