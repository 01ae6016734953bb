// A web space with a tracked package in the class library: published with its own login folder by
// its generator, zipped, uploaded by a teacher and assigned to one pupil. The pupil plays the
// package from the web space's menu inside the desktop; the run lands in the web space's data
// folder under his desktop user, the teacher's package report and the web space's summary list it
// over the desktop's users, and another pupil sees neither the item nor the run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { webPagesDir } from '../harness.mjs';
import { serveSites, skip as noDesktop, desk, loggedIn, plainRows as rows, desktopOf, writeZip, siteFolder, scrambled } from './desktop_site.mjs';

const webSpace = path.join(webPagesDir, 'server', 'webspace', 'espazo');
// A web space behind the same users site that tracks no package (its "avalia" folder empty).
const bare = path.join(webPagesDir, 'server', 'webspace', 'vacio');
const skip = noDesktop || (!fs.existsSync(path.join(webSpace, 'resources', 'repaso', 'repaso.php')) &&
                           'the web space has not been published (webspace_webspace_tracking_pages_test)');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-library-ew-'));
const library = `${desk}/php/plexonLibraryXML.php`;

const zipOf = (folder) => fs.readFileSync(writeZip(path.join(work, `${path.basename(folder)}.zip`), { folders: [folder] }));


const isSave = (r) => r.url().endsWith('/php/plexonXML.php') && /(^|&)action=new(&|$)/.test(r.request().postData() || '');

test('a web space\'s tracked package played in the desktop reports over the desktop\'s users', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const site = siteFolder(root);
    const luis = await loggedIn(php, 'luis', 'lu1s');

    // Installed: the web space's own login library emptied, each package's store the desktop's.
    const body = new FormData();
    body.append('fileup', new Blob([zipOf(webSpace)], { type: 'application/zip' }), 'espazo.zip');
    const sent = await fetch(`${php.origin}${library}?action=savefile`,
                             { method: 'POST', body, headers: { Cookie: luis.cookieHeader(), 'X-Plexon-Token': luis.token } });
    assert.deepEqual(JSON.parse(await sent.text()), { id: 1, folder: 'espazo', n_url_to: 'espazo/espazo.htm', width: 1000, height: 700 });
    const space = path.join(site, 'library', 'espazo');
    assert.equal(fs.readFileSync(path.join(space, 'clase', 'clase_lib.php'), 'utf8').trim(), '<?php\n?>');
    // The static package the web space made a PHP page, and the one published as a PHP page.
    for (const pkg of ['repaso', 'aula'])
        assert.equal(fs.readFileSync(path.join(space, 'resources', pkg, 'php', 'plexonXML.php'), 'utf8'),
                     fs.readFileSync(path.join(site, 'lib', 'ew', 'plexonXML.php'), 'utf8'), pkg);

    // Shown on the desktop and assigned to Ana only.
    const ana = scrambled(root, 'Ana');
    const saved = await luis.request(library, { headers: { 'X-Plexon-Token': luis.token }, form: {
        action: 'saveLibrary', 'ndata[0][0]': 'espazo', 'ndata[0][1]': 'Espazo', 'ndata[0][2]': '', 'ndata[0][3]': 'espazo/espazo.htm',
        'ndata[0][4]': '', 'ndata[0][5]': 'Y', 'ndata[0][6]': '1000', 'ndata[0][7]': '700', 'ndata[0][8]': '0', 'ndata[0][9]': 'Y',
        'ndata[0][10]': '', 'nstulib[0][0]': ana, 'nstulib[0][1]': '1', 'nstulib[0][2]': 'Y' } });
    assert.equal(saved.text, '');
    assert.deepEqual(rows(root, 'SELECT iduser, idlibrary FROM joblibrary'), [[ana, 1]]);

    // Ana opens it from her desktop and the package from the web space's menu: its first save lands
    // under her desktop user in the web space's data folder.
    const pupil = await desktopOf(t, php, 'Ana', 'an4pass');
    await pupil.click('#a_d_0');
    const frame = await (await pupil.waitForSelector('#library0Panel iframe')).contentFrame();
    await frame.waitForSelector('#flat0');
    await frame.click('#flat0');
    const entry = frame.locator('.positionHelper a', { hasText: 'Repaso' }).filter({ visible: true }).first();
    const answered = pupil.waitForResponse(isSave);
    await entry.click();
    assert.equal((await answered).status(), 200);
    const data = path.join(space, 'avalia', fs.readdirSync(path.join(space, 'avalia')).find((f) => /^repaso_[0-9a-f]{32}$/.test(f)));
    const job = fs.readFileSync(path.join(data, `${ana}.xml`), 'utf8');
    assert.match(job, /<attemps user="Ana">\s*<job>\s*<id>1<\/id>[\s\S]*<indice>0<\/indice>[\s\S]*<estado>exec<\/estado>/);
    assert.deepEqual(fs.readdirSync(data).filter((f) => f.endsWith('.xml')), [`${ana}.xml`]);
    assert.deepEqual(pupil.errors, []);

    // The teacher: the package's report and the web space's summary list Ana's run among his pupils.
    const teacher = await desktopOf(t, php, 'luis', 'lu1s');
    await teacher.goto(php.url(`${desk}/library/espazo/resources/repaso/avalia/informe.php`));
    await teacher.waitForSelector('#infoTable tr.tr_user');
    const reported = await teacher.$$eval('#infoTable tr.tr_user', (r) => r.map((e) => e.textContent));
    assert.ok(reported.some((r) => r.includes('Ana Díaz') && r.includes('\u21ba 1')), reported.join('|'));
    assert.ok(reported.some((r) => r.includes('Alumno 01') && r.includes('\u21ba 0')), reported.join('|'));
    await teacher.goto(php.url(`${desk}/library/espazo/resources/informe/informe.php`));
    await teacher.waitForSelector('#infoTable tr.tr_user');
    assert.equal(fs.existsSync(path.join(space, 'resources', 'informe', 'plexonXML.php')), false, 'the summary has no store of its own');
    await teacher.click('tr.tr_user:has-text("Ana Díaz")');
    const row = await teacher.$eval('tr.info_user:not([style*="none"])', (r) => [...r.cells].map((c) => c.textContent));
    assert.deepEqual(row.slice(0, 4), ['1.- Temas - Repaso', '1', '0', '0 / 2 ']);
    assert.match(row[4], /^\d\d\/\d\d\/\d{4} \u279a$/);
    if (process.env.PLEXON_SCREENSHOTS)
        await teacher.screenshot({ path: path.join(process.env.PLEXON_SCREENSHOTS, 'desktop-library-ew-summary.png') });
    assert.deepEqual(teacher.errors, []);

    // Another pupil of his: no item, and the store shows him only himself without runs.
    const other = await loggedIn(php, 'alu01', 'clave01');
    const seen = JSON.parse((await other.request(`${desk}/php/plexonLibraryXML.php`, { form: { action: 'getDa' }, headers: { 'X-Plexon-Token': other.token } })).text);
    assert.deepEqual(seen.id, []);
    const info = JSON.parse((await other.request(`${desk}/library/espazo/resources/repaso/php/plexonXML.php`,
                                                 { form: { action: 'getInfo' }, headers: { 'X-Plexon-Token': other.token } })).text);
    assert.deepEqual([info.users, info.jobs], [['alu01'], []]);
    assert.deepEqual(php.problems(), []);
});

test('a web space that tracks no package, uploaded without its empty folders, sums up the desktop\'s pupils', {
    skip: skip || (!fs.existsSync(path.join(bare, 'resources', 'informe', 'informe.php')) && 'the bare web space has not been published') },
     async (t) => {
    const { root, php } = await serveSites();
    const site = siteFolder(root);
    const luis = await loggedIn(php, 'luis', 'lu1s');
    // The archive holds files only: the empty "avalia" folder is not in it.
    const body = new FormData();
    body.append('fileup', new Blob([zipOf(bare)], { type: 'application/zip' }), 'vacio.zip');
    const sent = await fetch(`${php.origin}${library}?action=savefile`,
                             { method: 'POST', body, headers: { Cookie: luis.cookieHeader(), 'X-Plexon-Token': luis.token } });
    assert.equal(JSON.parse(await sent.text()).folder, 'vacio');
    const space = path.join(site, 'library', 'vacio');
    // Fitted: its own login library emptied, its key file the desktop's.
    assert.ok(fs.statSync(path.join(space, 'avalia')).isDirectory());
    assert.equal(fs.readFileSync(path.join(space, 'clase', 'clase_lib.php'), 'utf8').trim(), '<?php\n?>');
    assert.equal(fs.readFileSync(path.join(space, 'php', 'paraUsu.php'), 'utf8'),
                 fs.readFileSync(path.join(site, 'lib', 'ew', 'paraUsu.php'), 'utf8'));

    // The teacher's summary lists his pupils of the desktop, each once, with nothing done.
    const summary = `${desk}/library/vacio/resources/informe/informe.php`;
    const students = JSON.parse((await luis.request(`${desk}/php/plexonXML.php`, { form: { action: 'getStudents' },
                                                                                   headers: { 'X-Plexon-Token': luis.token } })).text);
    assert.ok(students.userName.includes('Alumno 01'), 'a pupil of the desktop only');
    const teacher = await desktopOf(t, php, 'luis', 'lu1s');
    await teacher.goto(php.url(summary));
    await teacher.waitForSelector('#infoTable tr.tr_user');
    const listed = await teacher.$$eval('#infoTable tr.tr_user', (r) => r.map((e) => e.textContent));
    assert.equal(listed.length, students.userName.length, listed.join('|'));
    for (const name of students.userName) assert.equal(listed.filter((r) => r.includes(name)).length, 1, name);
    assert.deepEqual(teacher.errors, []);
    // A pupil finds herself alone; a visitor nothing.
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const own = (await ana.request(summary)).text;
    assert.match(own, /data-pupils="\[\[&quot;Ana&quot;,&quot;Ana D/);
    assert.doesNotMatch(own, /alu01/);
    assert.equal((await fetch(php.url(summary))).status, 403);
    assert.deepEqual(php.problems(), []);
});
