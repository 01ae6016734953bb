// The class library and the links of the desktop: a teacher uploads a zipped word search through
// the settings window, captions, groups and assigns it, gives it a thumbnail and adds links; the
// pupil he assigned them to finds and plays them, another pupil finds nothing. A package with its
// report answers over the desktop's users, and hostile uploads and requests change nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { webPagesDir } from '../harness.mjs';
import { phpPath } from '../php.mjs';
import { serveSites, skip as noDesktop, desk, loggedIn, plainRows as rows, desktopOf, writeZip, siteFolder, scrambled, libraryUpload } from './desktop_site.mjs';

const wordSearch = path.join(webPagesDir, 'sopa', 'list');
const reportPackage = path.join(webPagesDir, 'paquete', 'aula');
const skip = noDesktop || (!fs.existsSync(path.join(wordSearch, 'list.htm')) && 'the word search has not been published') ||
    (!fs.existsSync(path.join(reportPackage, 'avalia', 'informe.php')) && 'the package with its report has not been published');

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-library-'));

const zipOf = (name, entries = [], folders = []) => writeZip(path.join(work, name), { folders, entries });

// A PNG of width x height pixels, drawn by PHP's GD.
function png(name, width, height) {
    const file = path.join(work, name);
    execFileSync(phpPath, ['-r', `$i = imagecreatetruecolor(${width}, ${height}); imagefill($i, 0, 0, imagecolorallocate($i, 200, 40, 40)); imagepng($i, '${file}');`]);
    return file;
}

const jpegBytes = () => execFileSync(phpPath, ['-r', '$i = imagecreatetruecolor(4, 4); ob_start(); imagejpeg($i); echo ob_get_clean();']);
const pdfBytes = Buffer.from('%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');

// The size a PNG file states in its header.
function pngSize(file) {
    const data = fs.readFileSync(file);
    return [data.readUInt32BE(16), data.readUInt32BE(20)];
}

const library = `${desk}/php/plexonLibraryXML.php`;

// A form request to the library script as the desktop sends it; the answer parsed, or null.
async function lib(client, form, { token = client.token, origin } = {}) {
    const headers = {};
    if (token) headers['X-Plexon-Token'] = token;
    if (origin) headers.Origin = origin;
    const answer = await client.request(library, { form, headers });
    return answer.text === '' ? null : JSON.parse(answer.text);
}

const upload = libraryUpload;



async function openBar(page) {
    await page.click('#iniBut');
    await page.waitForFunction(() => !$('.but, #bottomBar').is(':animated') && $('#buttonCFG, #libBut').is(':visible'));
}

// Whether the element is what a click at its centre reaches.
const hitAtItsPlace = (page, selector) => page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return r.width > 0 && (at === e || e.contains(at));
});

test('a teacher uploads, captions, groups and assigns a word search and links; only his chosen pupil finds them', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const luisHttp = await loggedIn(php, 'luis', 'lu1s');
    const pupils = (await lib(luisHttp, { action: 'getjoblibrary' })).alljob.map((j) => j.fullname);
    assert.ok(pupils.includes('Ana Díaz') && pupils.length >= 2, JSON.stringify(pupils));
    const other = pupils.find((p) => p !== 'Ana Díaz');

    const luis = await desktopOf(t, php, 'luis', 'lu1s');
    await openBar(luis);
    await luis.click('#buttonCFG');
    await luis.waitForSelector('#t_library');
    assert.equal(await luis.isVisible('#buttonCFG'), false, 'the opener is hidden while its window is open');

    // The upload dialog refuses what it cannot take, then sends the ZIP.
    await luis.click('#but_upload');
    await luis.waitForSelector('#fileup');
    await luis.click('#b_okup');
    await luis.setInputFiles('#fileup', { name: 'x.GIF', mimeType: 'image/gif', buffer: Buffer.from('GIF89a') });
    await luis.click('#b_okup');
    assert.equal((await luis.$$eval('#fthumb .alert', (a) => a.map((e) => e.textContent))).length, 2);
    // An entry a web server would obey is left out, and the teacher is told which.
    await luis.setInputFiles('#fileup', zipOf('sopa.zip', [['list/.user.ini', 'auto_prepend_file=list.htm', 0o100644]], [wordSearch]));
    await luis.click('#b_okup');
    await luis.waitForSelector('#t_library [id^="nfo_"]');
    const told = await luis.evaluate(() => plxSet.libRefused + ' list/.user.ini');
    await luis.waitForFunction((text) => [...document.querySelectorAll('.jsPanel-hint')].some((h) => h.textContent.includes(text)), told);
    if (process.env.PLEXON_SCREENSHOTS)
        await luis.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, 'desktop-library-refused.png') });
    assert.equal(fs.existsSync(path.join(siteFolder(root), 'library', 'list', '.user.ini')), false);
    const id = (await luis.getAttribute('#t_library [id^="nfo_"]', 'id')).slice(4);
    assert.equal(await luis.textContent(`#nfo_${id}`), 'list');
    assert.equal(await luis.textContent(`#nur_${id}`), 'list/list.htm');
    assert.deepEqual([await luis.textContent(`#nwi_${id}`), await luis.textContent(`#nhe_${id}`)], ['1000', '700']);
    assert.deepEqual(rows(root, 'SELECT folder, url_to, active, da, width, height, n_order FROM library'),
                     [['list', 'list/list.htm', 'N', 'N', 1000, 700, 0]]);

    // Caption, group, switches and a thumbnail from a 400 x 200 picture.
    await luis.fill(`#nte_${id}`, 'Sopa <img src=x onerror="window.__x=1">');
    await luis.fill(`#nme_${id}`, 'Xogos');
    await luis.check(`#nac_${id}`);
    await luis.check(`#dac_${id}`);
    const noThumb = await luis.textContent(`#nth_${id}`);
    await luis.click(`#nth_${id}`);
    await luis.waitForSelector('#file');
    assert.match(await luis.textContent('#fthumb .p_intro'), /list$/);
    await luis.setInputFiles('#file', { name: 'doc.pdf', mimeType: 'application/pdf', buffer: pdfBytes });
    await luis.click('#b_ok');
    assert.equal(await luis.$$eval('#fthumb .alert', (a) => a.length), 1);
    // A file named as a picture that is none passes the dialog; the server refuses it, and the
    // entry keeps no thumb's name.
    await luis.setInputFiles('#file', { name: 'fake.png', mimeType: 'image/png', buffer: pdfBytes });
    await luis.click('#b_ok');
    const refusedThumb = await luis.evaluate(() => plxSet.txtMiniatura4);
    await luis.waitForFunction((text) => [...document.querySelectorAll('.jsPanel-hint')].some((h) => h.textContent.includes(text)), refusedThumb);
    assert.equal(await luis.textContent(`#nth_${id}`), noThumb);
    // A server whose disk is full (507) is said in the stores' words, for a thumb and an upload.
    const diskFull = await luis.evaluate(() => plxSet.libDisk);
    assert.ok(diskFull);
    const toldOfDisk = async () => {
        await luis.waitForFunction((text) => [...document.querySelectorAll('.jsPanel-hint')].some((h) => h.textContent.includes(text)), diskFull);
        await luis.evaluate(() => document.querySelectorAll('.jsPanel-hint').forEach((h) => h.remove()));
    };
    const saving = /plexonLibraryXML\.php\?action=save(thumb|file)$/;
    await luis.route(saving, (route) => route.fulfill({ status: 507, contentType: 'application/json', body: '{"refused":"disk"}' }));
    await luis.evaluate(() => document.querySelectorAll('.jsPanel-hint').forEach((h) => h.remove()));
    await luis.click(`#nth_${id}`);
    await luis.waitForSelector('#file');
    await luis.setInputFiles('#file', png('disco.png', 40, 20));
    await luis.click('#b_ok');
    await toldOfDisk();
    await luis.click('#but_upload');
    await luis.waitForSelector('#fileup');
    await luis.setInputFiles('#fileup', { name: 'disco.pdf', mimeType: 'application/pdf', buffer: pdfBytes });
    await luis.click('#b_okup');
    await toldOfDisk();
    await luis.waitForFunction(() => !document.getElementById('fileup'));
    await luis.unroute(saving);
    assert.equal(await luis.textContent(`#nth_${id}`), noThumb);
    await luis.click(`#nth_${id}`);
    await luis.waitForSelector('#file');
    await luis.setInputFiles('#file', png('Picture.PNG', 400, 200));
    await luis.click('#b_ok');
    await luis.waitForFunction((id) => document.getElementById(`nth_${id}`).textContent === 'Picture.PNG', id);
    await luis.waitForFunction(() => !document.getElementById('file'));

    // The pupils' page: Ana ticked (the column's paragraph inverts every box, twice is none).
    await luis.click('#set_stulib');
    await luis.waitForSelector('#t_studentlibrary input');
    const boxes = await luis.$$eval(`#t_studentlibrary input`, (b) => b.map((e) => e.checked));
    assert.ok(boxes.every((c) => !c));
    await luis.click(`#ball_${id}`);
    assert.ok((await luis.$$eval(`#t_studentlibrary input`, (b) => b.map((e) => e.checked))).every((c) => c));
    await luis.click(`#ball_${id}`);
    await luis.locator('#t_studentlibrary tr', { hasText: 'Ana Díaz' }).locator('input').check();
    if (process.env.PLEXON_SCREENSHOTS)
        await luis.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, 'desktop-library-settings.png') });
    await luis.click('#b_okCFG');
    await luis.waitForSelector(`#a_d_0`);
    assert.equal(await luis.isVisible('#buttonCFG'), true);
    const [thumb] = fs.readdirSync(path.join(siteFolder(root), 'plexonWorkFiles', 'library', 'thumbs')).filter((f) => f.endsWith('.PNG'));
    assert.deepEqual(pngSize(path.join(siteFolder(root), 'plexonWorkFiles', 'library', 'thumbs', thumb)), [80, 40]);
    const ana = scrambled(root, 'Ana');
    const stored = rows(root, 'SELECT txt, menu, active, da, thumb FROM library');
    assert.deepEqual(stored, [['Sopa <img src=x onerror="window.__x=1">', 'Xogos', 'Y', 'Y', 'Picture.PNG']]);
    const assigned = JSON.parse(String(execFileSync(phpPath, ['-r', "require 'php/paraUsu.php'; $d = new PDO('sqlite:' . dbFolder . '/' . uName . '.db'); echo json_encode($d->query('SELECT iduser FROM joblibrary')->fetchAll(PDO::FETCH_COLUMN));"], { cwd: siteFolder(root) })));
    assert.deepEqual(assigned, [ana]);

    // Links: a new row is numbered 1, its address opens in a desktop window; a second one in a pop-up.
    await luis.click('#buttonLnk');
    await luis.waitForSelector('#t_link');
    await luis.click('#but_newlink');
    await luis.click('#but_newlink');
    assert.deepEqual(await luis.$$eval('#t_link tr[id^="tr_"]', (r) => r.map((e) => e.id)), ['tr_1', 'tr_2']);
    const local = `${new URL(php.origin).host}${desk}/plexonFiles/css/normalize.css`;
    await luis.fill('#txt_1', 'Normas <b>1</b>');
    await luis.fill('#url_1', local);
    await luis.fill('#txt_2', 'Xanela');
    await luis.fill('#url_2', local);
    await luis.check('#pu_2');
    await luis.fill('#wi_2', '');
    await luis.click('#b_okCFG');
    assert.equal(await luis.isVisible('#lnkPanel'), true, 'a blank width keeps the window open');
    await luis.fill('#wi_2', '400');
    for (const n of [1, 2]) { await luis.check(`#act_${n}`); await luis.check(`#da_${n}`); }
    await luis.click('#set_alulinks');
    await luis.locator('#t_studentlink tr', { hasText: 'Ana Díaz' }).locator('input').first().check();
    await luis.locator('#t_studentlink tr', { hasText: 'Ana Díaz' }).locator('input').nth(1).check();
    await luis.click('#b_okCFG');
    await luis.waitForSelector('#adlink_1');
    assert.deepEqual(rows(root, 'SELECT idlink, txt_link, popup_link, w_link FROM links ORDER BY idlink'),
                     [[1, 'Normas <b>1</b>', 'N', 1000], [2, 'Xanela', 'Y', 400]]);
    assert.deepEqual(rows(root, 'SELECT idlink FROM joblink ORDER BY idlink').map((r) => r[0]), [1, 2]);
    assert.deepEqual(luis.errors, []);

    // Ana: the icon and the group "Xogos" with the item; one window however often it is opened.
    const pupil = await desktopOf(t, php, 'Ana', 'an4pass');
    await pupil.waitForSelector('#a_d_0');
    await pupil.waitForSelector('#adlink_1');
    assert.equal(await pupil.textContent('#a_d_0 p'), 'Sopa <img src=x onerror="window.__x=1">');
    assert.equal(await pupil.evaluate(() => window.__x), undefined);
    assert.equal(await pupil.getAttribute('#a_d_0 img', 'src'), 'plexonWorkFiles/library/thumbs/Picture.PNG');
    assert.equal(await pupil.$eval('#a_d_0 img', (i) => i.complete && i.naturalWidth), 80);
    assert.equal(await pupil.textContent('#subsubl_0 p'), 'Xogos');
    assert.equal(await pupil.$$eval('#ssml_0 li', (l) => l.map((e) => e.id)).then((ids) => ids.join()), 'mlib_0');
    await openBar(pupil);
    await pupil.click('#libBut');
    await pupil.hover('#subsubl_0');
    await pupil.waitForSelector('#ssml_0', { state: 'visible' });
    assert.ok(await hitAtItsPlace(pupil, '#ssml_0 #mlib_0'));
    await pupil.click('#ssml_0 #mlib_0');
    await pupil.waitForSelector('#library0Panel iframe');
    await pupil.click('#a_d_0', { force: true });
    assert.equal(await pupil.$$eval('[id="library0Panel"]', (p) => p.length), 1);
    const frame = await (await pupil.$('#library0Panel iframe')).contentFrame();
    await frame.waitForFunction(() => typeof boardDrawn !== 'undefined' && boardDrawn);
    assert.match(frame.url(), /\/library\/list\/list\.htm$/);
    await pupil.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS || work, 'desktop-library.png') });
    await pupil.click('#library0Panel .jsPanel-btn-close');

    await pupil.click('#adlink_0');
    await pupil.waitForSelector('#link0Panel iframe');
    assert.equal(await pupil.getAttribute('#link0Panel iframe', 'src'), `http://${local}`);
    const [popup] = await Promise.all([pupil.waitForEvent('popup'), pupil.click('#adlink_1')]);
    assert.equal(popup.url(), `http://${local}`);
    assert.equal(await pupil.$('#link1Panel'), null, 'a pop-up link opens no desktop window');
    assert.deepEqual(pupil.errors, []);

    // Another pupil of his sees neither item nor link.
    const otherLogin = (await lib(luisHttp, { action: 'getjoblibrary' })).alljob.find((j) => j.fullname === other).user;
    assert.ok(otherLogin);
    const carla = await desktopOf(t, php, 'carla', 'c4rla');
    await carla.waitForFunction(() => typeof lib_url !== 'undefined');
    await carla.waitForLoadState('networkidle');
    assert.equal(await carla.$('#a_d_0, #adlink_0, #adlink_1, #mlib_0'), null);
});

test('a package with its report answers over the desktop users; hostile uploads and requests change nothing', { skip }, async () => {
    const { root, php } = await serveSites();
    const site = siteFolder(root);
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const marta = await loggedIn(php, 'marta', 'm4rta');
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const berto = await loggedIn(php, 'berto', 'b3rto');

    // The package with its own users site: installed with the desktop's store and an empty login library.
    const added = await upload(luis, 'savefile', 'fileup', 'aula.zip', fs.readFileSync(zipOf('aula.zip', [], [reportPackage])));
    assert.deepEqual(JSON.parse(added.text), { id: 1, folder: 'aula', n_url_to: 'aula/index.php', width: 1000, height: 700 });
    const pack = path.join(site, 'library', 'aula');
    // The library's folder lists nothing: a pupil finds only the items assigned to him.
    const listing = await ana.request(`${desk}/library/`);
    assert.ok(!listing.text.includes('aula'), `the library listed (${listing.status})`);
    assert.equal(fs.readFileSync(path.join(pack, 'clase', 'clase_lib.php'), 'utf8').trim(), '<?php\n?>');
    assert.equal(fs.readFileSync(path.join(pack, 'php', 'plexonXML.php'), 'utf8'), fs.readFileSync(path.join(site, 'lib', 'paq', 'plexonXML.php'), 'utf8'));
    const xml = (client, form) => client.request(`${desk}/library/aula/php/plexonXML.php`, { form, headers: { 'X-Plexon-Token': client.token } })
        .then((a) => (a.text === '' ? null : JSON.parse(a.text)));
    // The package's page and the teacher's report open from the library as the desktop's windows
    // open them.
    const page = await ana.request(`${desk}/library/aula/index.php`);
    assert.equal(page.status, 200);
    assert.match(page.text, /plexonPaquete\.js/);
    assert.equal((await ana.start(`${desk}/library/aula/index.php`, { method: 'HEAD' })).status, 200);
    const report = await luis.request(`${desk}/library/aula/avalia/informe.php`);
    assert.equal(report.status, 200);
    assert.match(report.text, /informe\.js/);
    // The package page is the desktop user's; its store refuses a visitor.
    const visitor = new (luis.constructor)(php.origin);
    assert.equal((await visitor.request(`${desk}/library/aula/php/plexonXML.php`, { form: { action: 'getIdNum' } })).text, '');
    // The templates the items' copies come from answer nothing by their own address.
    for (const client of [visitor, ana])
        for (const template of ['lib/paq/plexonXML.php', 'lib/ew/plexonXML.php', 'lib/serv/plexonAjaxLogin.php?action=login']) {
            const answer = await client.request(`${desk}/${template}`);
            assert.deepEqual([answer.status, answer.text], [200, ''], template);
        }

    const first = await xml(ana, { action: 'getIdNum' });
    assert.deepEqual(first, { id: 0, userType: 'alu', userName: 'Ana Díaz', userCur: '1A', userGru: 'G1' });
    const run = { action: 'new', idNum: '1', 'taboaIntentos[0][ind]': '0', 'taboaIntentos[0][hinicio]': '10:00:00 h',
                  'taboaIntentos[0][intentos]': '1', 'taboaIntentos[0][estado]': 'ok', 'taboaIntentos[0][hfin]': '10:01:00 h',
                  'taboaIntentos[0][puntos]': '1' };
    assert.deepEqual(await xml(ana, run), {});
    const store = JSON.parse(String(execFileSync(phpPath, ['-r', "include 'php/para.php'; echo json_encode(folderWork);"], { cwd: pack, stdio: ['ignore', 'pipe', 'ignore'] })));
    const file = path.join(pack, store, `${scrambled(root, 'Ana')}.xml`);
    assert.match(fs.readFileSync(file, 'utf8'), /<attemps user="Ana">[\s\S]*<puntos>1<\/puntos>/);
    assert.equal((await xml(ana, { action: 'getIdNum' })).id, 1);
    // What the browser says beyond the activity's most points is refused.
    const most = String(execFileSync(phpPath, ['-r', "include 'php/para.php'; echo explode(',', activityMax)[0];"], { cwd: pack }));
    assert.match(most, /^[0-9]+$/);
    const saved = fs.readFileSync(file, 'utf8');
    assert.deepEqual(await xml(ana, { ...run, idNum: '1', 'taboaIntentos[0][puntos]': String(Number(most) + 1) }),
                     { error: 400 });
    assert.equal(fs.readFileSync(file, 'utf8'), saved);

    // The teacher's report lists his pupils with Ana's run; a pupil's or another teacher's delete changes nothing.
    const info = await xml(luis, { action: 'getInfo' });
    assert.ok(info.users.includes('Ana') && !info.users.includes('berto'), JSON.stringify(info.users));
    assert.deepEqual(info.jobs.map((j) => [j.name, j.jobid, j.attes, j.attpo]), [['Ana', '1', 'ok', '1']]);
    assert.deepEqual((await xml(ana, { action: 'getInfo' })).users, ['Ana']);
    await xml(berto, { action: 'delItem', user: 'Ana', id: '1' });
    await xml(marta, { action: 'delItem', user: 'Ana', id: '1' });
    await xml(ana, { action: 'delItem', user: 'Ana', id: '1' });
    assert.equal((await xml(luis, { action: 'getInfo' })).jobs.length, 1);
    assert.deepEqual(await xml(luis, { action: 'delItem', user: 'Ana', id: '1' }), {});
    assert.equal((await xml(luis, { action: 'getInfo' })).jobs.length, 0);

    // Thirty runs saved at once give thirty whole runs.
    await Promise.all(Array.from({ length: 30 }, (_, i) => xml(ana, { ...run, idNum: String(i + 2) })));
    assert.equal((fs.readFileSync(file, 'utf8').match(/<job>/g) || []).length, 30);

    // Uploads stored by the type their content has; what is no allowed type is refused.
    const jpeg = jpegBytes();
    assert.equal(JSON.parse((await upload(luis, 'savefile', 'fileup', 'x.php', jpeg)).text).folder, 'x.jpg');
    assert.equal(JSON.parse((await upload(luis, 'savefile', 'fileup', 'y.phtml', pdfBytes)).text).folder, 'y.pdf');
    assert.equal(JSON.parse((await upload(luis, 'savefile', 'fileup', 'z.php.jpg', jpeg)).text).folder, 'z_php.jpg');
    for (const [name, bytes] of [['a.svg', '<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>'],
                                 ['b.html', '<!DOCTYPE html><html><body><script>alert(1)</script></body></html>'],
                                 ['c.php', '<?php echo "owned"; ?>']]) {
        const answer = await upload(luis, 'savefile', 'fileup', name, Buffer.from(bytes));
        assert.deepEqual([answer.status, answer.text], [500, 'Invalid file format.'], name);
    }
    // A file field sent as a list of files is no file.
    for (const [action, field] of [['savefile', 'fileup[]'], ['savethumb', 'file[]']]) {
        const answer = await upload(luis, action, field, 'list.png', fs.readFileSync(png('l.png', 4, 4)), 'image/png');
        assert.ok(!/Warning|Array/.test(answer.text), answer.text);
    }
    assert.equal(fs.existsSync(path.join(site, 'library', 'list.png')), false);
    // ZIP entries that climb out, are absolute or are links are skipped; the rest is installed.
    const hostile = zipOf('hostile.zip', [['../evil.php', '<?php echo 1;', 0o100644], ['/tmp/abs.php', '<?php echo 2;', 0o100644],
                                          ['kit/link', '/etc/passwd', 0o120777], ['kit/../../up.php', 'x', 0o100644],
                                          ['kit/index.htm', '<p>kit</p>', 0o100644],
                                          // What a web server runs or obeys, and no item of the program holds: left out, and named.
                                          ['kit/.htaccess', 'AddType application/x-httpd-php .jpg', 0o100644],
                                          ['kit/a/.user.ini', 'auto_prepend_file=x.jpg', 0o100644], ['kit/a/web.config', '<x/>', 0o100644],
                                          ['kit/x.phtml', '<?php echo 3;', 0o100644], ['kit/x.PHP5', '<?php echo 4;', 0o100644],
                                          ['kit/x.php.png', '<?php echo 5;', 0o100644], ['top.php', '<?php echo 6;', 0o100644],
                                          ['kit/.git/config', 'x', 0o100644]]);
    const installed = JSON.parse((await upload(luis, 'savefile', 'fileup', 'hostile.zip', fs.readFileSync(hostile))).text);
    assert.equal(installed.n_url_to, 'kit/index.htm');
    assert.deepEqual(installed.refused.sort(), ['kit/.git/config', 'kit/.htaccess', 'kit/a/.user.ini', 'kit/a/web.config', 'kit/x.PHP5',
                                                'kit/x.php.png', 'kit/x.phtml', 'top.php']);
    assert.deepEqual(fs.readdirSync(path.join(site, 'library', 'kit')), ['index.htm']);
    assert.equal(fs.existsSync(path.join(site, 'library', 'top.php')), false);
    assert.equal(fs.existsSync(path.join(site, 'evil.php')) || fs.existsSync(path.join(site, 'up.php')) ||
                 fs.existsSync('/tmp/abs.php') || fs.existsSync(path.join(site, 'library', 'hostile.zip')), false);
    // Thumbnails: only pictures named as what they are.
    const thumbs = path.join(site, 'plexonWorkFiles', 'library', 'thumbs');
    const pic = fs.readFileSync(png('t.png', 400, 200));
    for (const [name, type, bytes] of [['t.php', 'image/png', pic], ['t.svg', 'image/svg+xml', Buffer.from('<svg/>')],
                                       ['t.png', 'image/png', pdfBytes], ['t.jpg', 'image/png', pic]])
        assert.equal((await upload(luis, 'savethumb', 'file', name, bytes, type)).text, 'Foto non válida', name);
    assert.deepEqual(fs.readdirSync(thumbs).filter((f) => f !== 'index.php' && f !== '.htaccess'), []);
    assert.deepEqual(JSON.parse((await upload(luis, 'savethumb', 'file', 't.png', pic, 'image/png')).text), { saved: 't.png' });
    assert.deepEqual(pngSize(path.join(thumbs, 't.png')), [80, 40]);

    // A pupil's library actions, a request from elsewhere and a GET change nothing.
    const before = JSON.stringify([rows(root, 'SELECT * FROM library ORDER BY id'), rows(root, 'SELECT * FROM links'),
                                   fs.readdirSync(path.join(site, 'library')).sort()]);
    for (const form of [{ action: 'getLibrary' }, { action: 'getLinks' }, { action: 'getjoblibrary' },
                        { action: 'saveLibrary', 'ndata[0][0]': 'aula', 'ndata[0][1]': 'Mine', 'ndata[0][5]': 'Y' },
                        { action: 'saveLinks', 'ndata[0][0]': '9', 'ndata[0][1]': 'x', 'ndata[0][2]': 'evil.example' },
                        { action: 'delLibrary', nid: '1' }, { action: 'delLink', nid: '1' }])
        assert.equal(await lib(ana, form), null, form.action);
    assert.equal((await upload(ana, 'savefile', 'fileup', 'p.jpg', jpeg)).text, '');
    assert.equal((await upload(ana, 'savethumb', 'file', 'p.png', pic, 'image/png')).text, '');
    assert.equal(await lib(luis, { action: 'delLibrary', nid: '1' }, { token: '', origin: 'http://evil.example' }), null);
    assert.equal(await lib(luis, { action: 'saveLinks', 'ndata[0][0]': '9', 'ndata[0][1]': 'x', 'ndata[0][2]': 'e', 'ndata[0][5]': '9', 'ndata[0][6]': '9' },
                           { token: 'f'.repeat(64) }), null);
    assert.equal((await upload(luis, 'savefile', 'fileup', 'q.jpg', jpeg, 'image/jpeg', { token: '' })).text, '');
    assert.equal((await luis.request(`${library}?action=delLibrary&nid=1`)).text, '');
    assert.deepEqual(JSON.stringify([rows(root, 'SELECT * FROM library ORDER BY id'), rows(root, 'SELECT * FROM links'),
                                     fs.readdirSync(path.join(site, 'library')).sort()]), before);
    assert.equal(fs.existsSync(path.join(thumbs, 'p.png')), false);

    // SQL in every field is stored as text; two scans at once register a new entry once.
    const sql = "x'); DROP TABLE library; --";
    assert.equal(await lib(luis, { action: 'saveLibrary', 'ndata[0][0]': 'aula', 'ndata[0][1]': sql, 'ndata[0][2]': sql, 'ndata[0][3]': 'aula/index.php',
                                   'ndata[0][4]': sql, 'ndata[0][5]': 'Y', 'ndata[0][6]': sql, 'ndata[0][7]': '500', 'ndata[0][8]': '0',
                                   'ndata[0][9]': 'Y', 'ndata[0][10]': sql, 'nstulib[0][0]': sql, 'nstulib[0][1]': '1', 'nstulib[0][2]': 'Y' }), null);
    assert.deepEqual(rows(root, "SELECT txt, coment, menu, width, height FROM library WHERE folder = 'aula'"), [[sql, sql, sql, 1000, 500]]);
    fs.mkdirSync(path.join(site, 'library', 'nova'));
    await Promise.all([lib(luis, { action: 'getLibrary' }), lib(luis, { action: 'getLibrary' })]);
    assert.deepEqual(rows(root, "SELECT COUNT(*) FROM library WHERE folder = 'nova'"), [[1]]);
    // Deleting an item removes its folder and its assignments.
    assert.deepEqual(await lib(luis, { action: 'delLibrary', nid: '1' }), { id: '1' });
    assert.equal(fs.existsSync(pack), false);
});

// Every file under a folder with its size, for comparing what a refusal left.
const tree = (folder) => fs.readdirSync(folder, { recursive: true }).sort()
    .map((name) => [name, fs.statSync(path.join(folder, name)).isFile() ? fs.statSync(path.join(folder, name)).size : 'folder']);
const folderBytes = (folder) => tree(folder).reduce((sum, [, size]) => sum + (size === 'folder' ? 0 : size), 0);

test("the library takes uploads up to its room (1 GiB): past it a file, an archive or a thumb is refused, told, and leaves nothing", { skip }, async () => {
    const { root, php } = await serveSites();
    const library = path.join(siteFolder(root), 'library');
    const luis = await loggedIn(php, 'luis', 'lu1s');
    // A large video item that leaves room for 2000 bytes more (a sparse file: it takes no disk).
    const room = 1073741824;
    fs.mkdirSync(path.join(library, 'grande'));
    const big = path.join(library, 'grande', 'video.mp4');
    fs.writeFileSync(big, '');
    fs.truncateSync(big, room - 2000 - folderBytes(library));
    // Owned as the served files are (on Apache, by its workers' user), so that the teacher can remove it.
    const { uid, gid } = fs.statSync(library);
    for (const made of [path.dirname(big), big]) fs.chownSync(made, uid, gid);
    assert.equal((await lib(luis, { action: 'getLibrary' })).folder.includes('grande'), true);
    assert.equal(JSON.parse((await upload(luis, 'savefile', 'fileup', 'pequeno.pdf', pdfBytes)).text).folder, 'pequeno.pdf');
    const before = tree(library);
    // A file larger than what is left, and an archive small itself that unpacks to more.
    const large = Buffer.concat([pdfBytes, Buffer.alloc(3000, 32)]);
    const zeros = path.join(work, 'ceros');
    fs.mkdirSync(zeros, { recursive: true });
    fs.writeFileSync(path.join(zeros, 'index.html'), '0'.repeat(100000));
    const archive = fs.readFileSync(zipOf('ceros.zip', [], [zeros]));
    assert.ok(archive.length < 2000 - pdfBytes.length);
    for (const [name, bytes] of [['grande.pdf', large], ['ceros.zip', archive]])
        assert.deepEqual(JSON.parse((await upload(luis, 'savefile', 'fileup', name, bytes)).text), { full: true }, name);
    assert.deepEqual(tree(library), before);
    // A thumb takes room of the library's too.
    const thumbs = path.join(siteFolder(root), 'plexonWorkFiles', 'library', 'thumbs');
    const thumb = () => upload(luis, 'savethumb', 'file', 'miniatura.png', fs.readFileSync(png('miniatura.png', 80, 40)), 'image/png');
    const thumbsBefore = tree(thumbs);
    assert.deepEqual(JSON.parse((await thumb()).text), { full: true });
    assert.deepEqual(tree(thumbs), thumbsBefore);
    // The item removed, the archive and the thumb are taken.
    const [[id]] = rows(root, "SELECT id FROM library WHERE folder = 'grande'");
    assert.deepEqual(await lib(luis, { action: 'delLibrary', nid: String(id) }), { id: String(id) });
    assert.equal(JSON.parse((await upload(luis, 'savefile', 'fileup', 'ceros.zip', archive)).text).folder, 'ceros');
    assert.equal(fs.readFileSync(path.join(library, 'ceros', 'index.html'), 'utf8'), '0'.repeat(100000));
    assert.ok(!fs.existsSync(path.join(library, 'ceros.zip')));
    assert.equal((await thumb()).status, 200);
    assert.deepEqual(pngSize(path.join(thumbs, 'miniatura.png')), [80, 40]);
    assert.deepEqual(php.problems(), []);
});

test('an archive left half unpacked by a request that died is removed by the next upload and never counts against the ' +
     "room; one still being unpacked is left", { skip }, async () => {
    const { root, php } = await serveSites();
    const library = path.join(siteFolder(root), 'library');
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const { uid, gid } = fs.statSync(library);
    // Each as large as the whole room (sparse: it takes no disk), as the web server's user made it.
    const unpacking = (name, hoursAgo) => {
        const stage = path.join(library, name);
        fs.mkdirSync(path.join(stage, 'item'), { recursive: true });
        const big = path.join(stage, 'item', 'video.mp4');
        fs.writeFileSync(big, '');
        fs.truncateSync(big, 1073741824);
        for (const made of [stage, path.dirname(big), big]) fs.chownSync(made, uid, gid);
        const at = new Date(Date.now() - hoursAgo * 3600 * 1000);
        fs.utimesSync(stage, at, at);
        return stage;
    };
    const died = unpacking('.unpack-0123456789abcdef', 2);
    const running = unpacking('.unpack-fedcba9876543210', 0);
    assert.equal(JSON.parse((await upload(luis, 'savefile', 'fileup', 'pequeno.pdf', pdfBytes)).text).folder, 'pequeno.pdf');
    assert.ok(!fs.existsSync(died));
    assert.ok(fs.existsSync(path.join(running, 'item', 'video.mp4')));
    assert.deepEqual(fs.readFileSync(path.join(library, 'pequeno.pdf')), pdfBytes);
    assert.deepEqual(php.problems(), []);
});
