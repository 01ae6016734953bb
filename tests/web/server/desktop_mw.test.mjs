// The class desktop's messenger: the linked messenger page works on the desktop's users and
// session (contacts by class, group and private posts, closing and opening), refuses forged
// and foreign requests, keeps hostile posts inert, and shows itself in the desktop's window.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { phpPath } from '../php.mjs';
import { frameWhere } from '../harness.mjs';
import { Client, openSitePage, submitLogin, isLoginForm }
    from './common.mjs';
import { loggedIn as deskLogin, desktopOf, serveMwSites as serveSites, skipMw as skip, mwSite as site } from './desktop_site.mjs';
import { picture } from './messenger_site.mjs';

const mese = `${site}/Mese_1`;

const loggedIn = (php, user, password) => deskLogin(php, user, password, site);

// A request to the messenger's server script as its page sends it (the session's token).
async function ask(client, form, { token = client.token, origin } = {}) {
    const headers = {};
    if (token) headers['X-Plexon-Token'] = token;
    if (origin) headers.Origin = origin;
    return client.request(`${mese}/php/plexonMessenger.php`, { form, headers });
}
async function json(client, form) {
    const answer = await ask(client, form);
    assert.equal(answer.status, 200, `${form.action}: ${answer.text}`);
    return answer.text === '' ? null : JSON.parse(answer.text);
}

function dataFolder(root) {
    const work = path.join(root, 'desktop', 'mw', 'Mese_1', 'plexonWorkFiles');
    return path.join(work, fs.readdirSync(work).find((name) => name.startsWith('Mese_1_')));
}
const postsFile = (root) => path.join(dataFolder(root), 'Mese_1.xml');

// The posts file as PHP's DOM reads it: ids and texts, or null when it does not load.
function storedPosts(root) {
    const code = `$d = new DOMDocument(); if (!@$d->load(${JSON.stringify(postsFile(root))})) { echo 'null'; exit; } ` +
        `$o = []; foreach ($d->getElementsByTagName('item') as $i) $o[] = [$i->getElementsByTagName('id')->item(0)->textContent, ` +
        `$i->getElementsByTagName('text')->item(0)->textContent]; echo json_encode($o);`;
    return JSON.parse(String(execFileSync(phpPath, ['-r', code])));
}

const openSettings = { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '' };

test('contacts by class, closing and opening, group and private posts reach the right users', { skip }, async () => {
    const { root, php } = await serveSites();
    // The first request imports the users; the others come after it.
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const [ana, alu01, alu02, alu03, coord] = await Promise.all([
        loggedIn(php, 'Ana', 'an4pass'), loggedIn(php, 'alu01', 'clave01'),
        loggedIn(php, 'alu02', 'clave02'), loggedIn(php, 'alu03', 'clave03'), loggedIn(php, 'coord', 'c00rd')]);

    assert.deepEqual(await json(alu01, { action: 'getIdUser' }),
                     { userType: 'alu', userName: 'Alumno 01', userCur: '1A', userGru: '', iduser: 'alu01' });
    // A pupil: the teachers of his class and his classmates, never himself nor another class.
    const pupil = await json(alu01, { action: 'getuserlist' });
    assert.deepEqual(pupil.listuserid.slice(0, 3), ['alu02', 'alu03', 'alu04']);
    assert.ok(pupil.listuserid.includes('luis') && pupil.listuserid.includes('marta') && pupil.listuserid.includes('carla'));
    assert.ok(!pupil.listuserid.includes('alu01') && !pupil.listuserid.includes('Ana') && !pupil.listuserid.includes('berto'));
    assert.equal(pupil.listuserid.length, 32);
    assert.deepEqual(pupil.listusername.slice(-3), ['Carla Vidal', 'Luis Pena', 'Marta Souto'], 'sorted by full name');
    // A teacher: for each of his classes its other teachers and its members.
    const teacher = await json(luis, { action: 'getuserlist' });
    assert.ok(teacher.listuserid.includes('Ana') && teacher.listuserid.includes('marta') && teacher.listuserid.includes('alu30'));
    assert.ok(!teacher.listuserid.includes('luis') && !teacher.listuserid.includes('berto'));
    assert.deepEqual((await json(ana, { action: 'getuserlist' })).listuserid, ['luis']);

    // Closed as published: nothing is stored, and a pupil cannot open it.
    assert.deepEqual(await json(alu01, { action: 'savePost', text: 'cedo', type: 'G', to: 'G' }), { id: 'N' });
    assert.equal(fs.existsSync(postsFile(root)), false);
    assert.deepEqual(await json(alu01, openSettings), { profundidade: -1 });
    assert.equal((await json(alu02, { action: 'isOpen' })).is_o, 'N');
    assert.deepEqual(await json(luis, openSettings), { profundidade: 1 });
    assert.deepEqual(await json(coord, { ...openSettings, delmes: 'Y', bdeldate: '01/01/1900' }), { profundidade: 3 },
                     'the coordinator manages it too');
    assert.deepEqual(await json(alu02, { action: 'isOpen' }),
                     { userType: 'alu', iduser: 'alu02', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '' });

    // The group channel is everybody's; a private post only its two users'.
    assert.deepEqual(await json(alu01, { action: 'savePost', text: 'ola a todos', type: 'G', to: 'G', from: 'luis' }), { id: 'Y' });
    assert.deepEqual(await json(alu01, { action: 'savePost', text: 'só para ti', type: 'P', to: 'alu02' }), { id: 'Y' });
    const group = await json(ana, { action: 'getPosts', to: 'G' });
    assert.deepEqual([group.listtext, group.listfrom, group.listid], [['ola a todos'], ['alu01'], ['0']], 'the sender is the session user');
    const mine = await json(alu02, { action: 'getPosts', to: 'alu01' });
    assert.deepEqual([mine.listtext, mine.lasmessageto, mine.lasmessageid, mine.lastid], [['só para ti'], ['alu01'], ['1'], 1]);
    assert.deepEqual((await json(alu03, { action: 'getPosts', to: 'alu01' })).listtext, []);
    assert.deepEqual((await json(alu03, { action: 'getPosts', to: 'alu02' })).listtext, []);

    // Only the sender or a teacher deletes; a "delefile" outside the media folder deletes nothing.
    const keyFile = path.join(root, 'desktop', 'mw', 'Mese_1', 'php', 'cfg.php');
    assert.deepEqual(await json(alu03, { action: 'delPosts', id: '1', delefile: '' }), { id: '1' });
    assert.equal(storedPosts(root).length, 2);
    await json(alu01, { action: 'delPosts', id: '1', delefile: 'plexonWorkFiles/media/../php/cfg.php' });
    assert.deepEqual(storedPosts(root).map((p) => p[0]), ['0']);
    assert.ok(fs.existsSync(keyFile));
    // Leaving the messenger does not end the desktop's session.
    assert.equal((await ask(alu01, { action: 'logout' })).text, '');
    assert.equal((await json(alu01, { action: 'isLegal' })).ti_user, true);
});

test('forged, foreign and anonymous requests change nothing; hostile posts stay inert', { skip }, async () => {
    const { root, php } = await serveSites();
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const alu01 = await loggedIn(php, 'alu01', 'clave01');
    await json(luis, openSettings);
    // Another site's form, a request without token or origin, and a link.
    for (const options of [{ token: '', origin: 'http://evil.example' }, { token: '' }])
        assert.equal((await ask(alu01, { action: 'savePost', text: 'x', type: 'G', to: 'G' }, options)).status, 403);
    const link = await alu01.request(`${mese}/php/plexonMessenger.php?action=saveCFG&is_o=N`);
    assert.equal(link.text, '');
    assert.equal((await ask(luis, { ...openSettings, is_o: 'N' }, { token: '', origin: 'http://evil.example' })).status, 403);
    assert.equal((await json(alu01, { action: 'isOpen' })).is_o, 'Y');
    assert.equal(fs.existsSync(postsFile(root)), false);
    // No desktop session: neither the server script nor the page answers, nor a login form.
    const visitor = new Client(php.origin);
    assert.equal((await visitor.request(`${mese}/php/plexonMessenger.php`, { form: { action: 'getuserlist' } })).status, 403);
    const page = await visitor.request(`${mese}/index.php`);
    assert.equal(page.status, 403);
    assert.ok(!isLoginForm(page.text) && !page.text.includes('contacts'));

    const hostile = '<img src=x onerror="alert(1)">]]><b onclick="x()">b</b><a href="javascript:x()">l</a>';
    assert.deepEqual(await json(alu01, { action: 'savePost', text: hostile, type: 'G', to: 'G' }), { id: 'Y' });
    const stored = storedPosts(root);
    assert.equal(stored.length, 1, 'the posts file stays well-formed');
    for (const text of [stored[0][1], (await json(luis, { action: 'getPosts', to: 'G' })).listtext[0]])
        assert.ok(!/onerror|onclick|javascript:|<img/i.test(text), text);

    // An attachment is stored under a name the server makes, in the copy's data folder.
    const data = new FormData();
    data.append('action', 'saveFile');
    data.append('file', new Blob([fs.readFileSync(await picture(60, 40, 'png'))], { type: 'image/png' }), 'x.php');
    const attached = await fetch(`${php.origin}${mese}/php/plexonMessenger.php`, {
        method: 'POST', body: data, headers: { Cookie: alu01.cookieHeader(), 'X-Plexon-Token': alu01.token } });
    const name = JSON.parse(await attached.text()).namefile;
    assert.match(name, /^php\/plexonMessenger\.php\?file=[0-9a-f]{32}\.png$/);
    const copy = path.join(root, 'desktop', 'mw', 'Mese_1');
    const dataFolder = fs.readdirSync(path.join(copy, 'plexonWorkFiles')).find((f) => /_[0-9a-f]{32}$/.test(f));
    assert.ok(fs.existsSync(path.join(copy, 'plexonWorkFiles', dataFolder, 'media', name.split('=')[1])));
    // It reaches the sender through the server script, and no visitor.
    const own = await fetch(`${php.origin}${mese}/${name}`, { headers: { Cookie: alu01.cookieHeader() } });
    assert.equal(own.headers.get('content-type'), 'image/png');
    assert.equal((await fetch(`${php.origin}${mese}/${name}`)).status, 403);

    // Thirty pupils post at once: thirty distinct ids, nothing lost.
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) =>
        loggedIn(php, `alu${String(i + 1).padStart(2, '0')}`, `clave${String(i + 1).padStart(2, '0')}`)));
    await Promise.all(pupils.map((p, i) => json(p, { action: 'savePost', text: `p${i}`, type: 'G', to: 'G' })));
    const ids = storedPosts(root).map((p) => p[0]);
    assert.equal(new Set(ids).size, 31);
    assert.deepEqual(ids.map(Number).sort((a, b) => a - b), Array.from({ length: 31 }, (_, i) => i));
});

test('the desktop shows the messenger in its window, open, without its close-session button', { skip }, async (t) => {
    const { php } = await serveSites();
    const luis = await loggedIn(php, 'luis', 'lu1s');
    await json(luis, openSettings);
    await json(luis, { action: 'savePost', text: 'bo día, clase', type: 'G', to: 'G' });
    // Opened once its buttons answer: a click before the page is ready reaches no handler.
    const page = await desktopOf(t, php, 'alu01', 'clave01', { site });
    await page.click('#iniBut');
    await page.waitForFunction(() => getComputedStyle(document.getElementById('meseBut')).display !== 'none' &&
                                     !$('#bottomBar, .but').is(':animated'));
    await page.click('#meseBut');
    const frame = page.frameLocator('#if_mese');
    await frame.locator('#contact_luis').waitFor();
    await frame.locator('.messages li.replies').first().waitFor();
    assert.match(await frame.locator('.messages').innerText(), /bo día, clase/);
    assert.equal(await frame.locator('#entraUsu').count(), 0, 'no login form');
    assert.equal(await frame.locator('#closeSesion').count(), 0);
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/desktop-messenger.png` });
    // The teacher's contact, scrolled to, is reached at its own place inside the window; a
    // private post sent there reaches him.
    const messenger = await frameWhere(page, (url) => url.includes('Mese_1'));
    await messenger.locator('#contact_luis').scrollIntoViewIfNeeded();
    assert.ok(await messenger.$eval('#contact_luis', (e) => {
        const r = e.getBoundingClientRect();
        const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return r.width > 0 && (at === e || e.contains(at));
    }));
    await messenger.click('#contact_luis');
    await messenger.fill('.message-input input[type=text]', 'unha dúbida');
    await messenger.press('.message-input input[type=text]', 'Enter');
    await messenger.waitForFunction(() => document.querySelector('.messages')?.textContent.includes('unha dúbida'));
    const privately = await json(luis, { action: 'getPosts', to: 'alu01' });
    assert.deepEqual([privately.listtext, privately.listfrom], [['unha dúbida'], ['alu01']]);
    assert.deepEqual(page.errors, []);
});

// The whiteboard of the desktop, opened from the desktop's session.
async function boardOf(t, php, user, password) {
    const page = await openSitePage(t, php.url(`${site}/index.php`));
    await submitLogin(page, user, password);
    await page.waitForSelector('#bottomBar');
    await page.goto(php.url(`${site}/pizarra/pizarra.htm`));
    await page.waitForFunction(() => typeof openpiz === 'function' && $.isReady);
    return page;
}
const work = (root) => {
    const files = path.join(root, 'desktop', 'mw', 'troca', 'plexonWorkFiles');
    const name = fs.readdirSync(files).find((entry) => entry.startsWith('troca_'));
    return { folder: path.join(files, name), name };
};
const visibleTabs = (page) => page.evaluate(() => ['atab1', 'atab2', 'atab3']
    .filter((id) => document.getElementById(id) && getComputedStyle(document.getElementById(id)).display !== 'none'));

test('a pupil saves a board that his teacher reopens from the pupils\' tab; shared pictures on the board', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const { folder, name: w } = work(root);
    const pupil = await boardOf(t, php, 'alu01', 'clave01');
    await pupil.click('#ButPlu');
    await pupil.fill('#textNew', 'Olá, mestre');
    await pupil.click('#ButAdd');
    await pupil.evaluate(() => $('#cloneNewText1').css({ left: '210px', top: '120px' }));
    await pupil.click('#ButSave');
    await pupil.fill('#fname', 'Mañá 1');
    await pupil.click('#b_g');
    const alu01Folder = () => fs.readdirSync(path.join(folder, `${w}_Alumnado`)).find((f) => /^alu01_[0-9a-f]{32}$/.test(f));
    const saved = path.join(folder, `${w}_Alumnado`, alu01Folder(), 'Mana_1.piz');
    await pupil.waitForFunction(() => !document.getElementById('fname'));
    const first = fs.readFileSync(saved, 'utf8');
    assert.ok(first.startsWith('DIV|id=cloneNewText1|html=Olá, mestre|css='));
    // The same name again asks first; cancelled, the file stays as it was.
    await pupil.evaluate(() => $('#cloneNewText1').css({ left: '20px' }));
    await pupil.click('#ButSave');
    await pupil.fill('#fname', 'Mañá 1');
    await pupil.click('#b_g');
    await pupil.click('#b_c2');
    await pupil.waitForFunction(() => !document.getElementById('b_c2'));
    assert.equal(fs.readFileSync(saved, 'utf8'), first);
    // A pupil opens from the shared and his own folder only.
    await pupil.click('#ButOpen');
    await pupil.waitForSelector('#carpeta_personal', { state: 'attached' });
    assert.deepEqual(await visibleTabs(pupil), ['atab1', 'atab2']);

    // A pupil's forged saves: a board with hostile markup in his own folder, a board in another
    // pupil's folder and a server script are refused but the first.
    const alu01 = await loggedIn(php, 'alu01', 'clave01');
    const alu02 = await loggedIn(php, 'alu02', 'clave02');
    const own = `../troca/plexonWorkFiles/${w}/${w}_Alumnado/`;
    const hostile = 'DIV|id=clonediv5|html=<img src=x onerror="window.__x=1"><b onclick="window.__x=2">b</b>|css=left:10px;top:20px;|<->VAR|counter=5|<->';
    const save = (client, fn, ct = hostile) => client.request(`${site}/php/plexonXML.php`,
        { form: { action: 'saveFileText', fn, ct }, headers: { 'X-Plexon-Token': client.token } });
    assert.equal((await save(alu01, `${own}${alu01Folder()}/evil.piz`)).status, 200);
    for (const fn of [`${own}${alu01Folder()}/other.piz`, `${own}${alu01Folder()}/x.php`, `${own}${alu01Folder()}/x.piz/../../x.php`])
        assert.equal((await save(alu02, fn)).text, 'File error', fn);
    // Boards reach the browser without a type: one that begins as a page would run as one when
    // opened by address.
    for (const ct of ['<script>window.__x=3</script>', ' \n<html><body onload="window.__x=4">', '\ufeff<script>x</script>', ''])
        assert.equal((await save(alu01, `${own}${alu01Folder()}/page.piz`, ct)).text, 'File error', JSON.stringify(ct));
    assert.deepEqual(fs.readdirSync(path.join(folder, `${w}_Alumnado`, alu01Folder())).sort(), ['Mana_1.piz', 'evil.piz', 'index.php']);

    // The teacher: three tabs; the pupil's board opened from the pupils' tab comes back in place.
    const teacher = await boardOf(t, php, 'luis', 'lu1s');
    const openFromPupils = async (file) => {
        await teacher.click('#ButOpen');
        await teacher.waitForSelector('#carpeta_alumnado a[rel*="/alu01_"]', { state: 'attached' });
        await teacher.click('#atab3');
        await teacher.click('#carpeta_alumnado a[rel*="/alu01_"]');
        // The folder opens at its own pace; its file is picked once it stands still.
        await teacher.waitForSelector(`#carpeta_alumnado a[rel$="${file}"]`);
        await teacher.waitForFunction(() => !$(':animated').length);
        await teacher.click(`#carpeta_alumnado a[rel$="${file}"]`);
        await teacher.waitForSelector('#b_s', { state: 'visible' });
        await teacher.click('#b_s');
    };
    await teacher.click('#ButOpen');
    await teacher.waitForSelector('#carpeta_alumnado a[rel*="/alu01_"]', { state: 'attached' });
    assert.deepEqual(await visibleTabs(teacher), ['atab1', 'atab2', 'atab3']);
    await teacher.click('#atab3');
    await teacher.click('#carpeta_alumnado a[rel*="/alu01_"]');
    await teacher.click('#carpeta_alumnado a[rel$="Mana_1.piz"]');
    await teacher.waitForFunction(() => !$(':animated').length);
    assert.equal(await teacher.textContent('#folderNameUser'), `${alu01Folder()}/Mana_1.piz`);
    if (process.env.PLEXON_SCREENSHOTS)
        await teacher.screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/desktop-whiteboard-open.png` });
    await teacher.keyboard.press('Escape');
    await teacher.waitForFunction(() => !document.getElementById('carpeta_alumnado'));
    await openFromPupils('Mana_1.piz');
    await teacher.waitForSelector('#cloneNewText1');
    assert.deepEqual(await teacher.$eval('#cloneNewText1', (e) => [e.textContent, e.style.left, e.style.top]),
                     ['Olá, mestre', '210px', '120px']);
    // The hostile board runs nothing in the teacher's page; its item stands where it says.
    await openFromPupils('evil.piz');
    await teacher.waitForSelector('#clonediv5');
    assert.equal(await teacher.locator('#clonediv5 img[src], [onerror], [onclick]').count(), 0);
    assert.deepEqual(await teacher.$eval('#clonediv5', (e) => [e.style.left, e.style.top]), ['10px', '20px']);
    assert.equal(await teacher.evaluate(() => window.__x), undefined);

    // A shared picture placed on the board and made its background; the board keeps its address.
    fs.copyFileSync(await picture(120, 80, 'png'), path.join(folder, `${w}_Shared`, 'mapa.png'));
    await teacher.click('#ButFolder');
    await teacher.click('#carpeta_compartida a[rel$="mapa.png"]');
    await teacher.waitForSelector('#b_f', { state: 'visible' });
    await teacher.click('#b_f');
    await teacher.waitForSelector('#ButFolder', { state: 'visible' });
    const url = `../troca/plexonWorkFiles/${w}/${w}_Shared/mapa.png`;
    assert.ok((await teacher.$eval('#pizarra', (e) => e.style.backgroundImage)).includes(url));
    await teacher.click('#ButFolder');
    await teacher.click('#carpeta_compartida a[rel$="mapa.png"]');
    await teacher.click('#b_s');
    await teacher.waitForSelector('#IMGdrag6');
    assert.equal(await teacher.getAttribute('#IMGdrag6', 'src'), url);
    assert.ok(await teacher.$eval('#IMGdrag6', (e) => e.complete && e.naturalWidth === 120));
    assert.deepEqual(await teacher.evaluate((url) => [cleanBoardMarkup(`<img src="${url}">`),
        cleanBoardMarkup(`<img src="${url.replace('mapa.png', '../../../php/x.png')}">`)], url),
                     [`<img src="${url}">`, '<img>']);
    // A saved background comes back from the file manager's folders only.
    assert.deepEqual(await teacher.evaluate((url) => [url, url.replace('mapa.png', '../../x.png')].map((u) => {
        openBoardText(`VAR|counter=0|<->PIZ|style=background-image: url("${u}");|<->`);
        return document.getElementById('pizarra').style.backgroundImage;
    }), url), [`url("${url}")`, '']);
    assert.deepEqual(pupil.errors, []);
    assert.deepEqual(teacher.errors, []);
});
