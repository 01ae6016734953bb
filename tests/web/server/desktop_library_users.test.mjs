// The server pages a teacher put in the class library share their stores among the desktop's
// users and let its teachers act for a pupil it lists (and for nobody else); their login endpoint
// answers under the desktop's session, and a logout from one of them ends it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { sourceDir, webPagesDir } from '../harness.mjs';
import { phpPath } from '../php.mjs';
import { noRepublisher, pageToken, skipUnless } from './common.mjs';
import { at, multipart, post, posterBoard, publishAgain } from './desktop_library_site.mjs';
import { serveMwSites, skipMw, mwSite as site, loggedIn as deskLogin, desktopOf, siteFolder, database } from './desktop_site.mjs';
import { note } from './sticky_site.mjs';
import { answer as formAnswer } from './formulario_site.mjs';
import { boardsName, picture } from './poster_site.mjs';

const passwords = { alu07: 'clave07', alu08: 'clave08', luis: 'lu1s' };
// A login no user of the desktop has.
const stranger = 'fantasma';
const items = { comun: 'poster/comun', debate: 'comentarios/debate', muro: 'sticky/muro', historia: 'timeline/historia',
                encuesta: 'formulario/encuesta' };
const skip = skipMw || noRepublisher ||
    Object.values(items).map((from) => skipUnless(from.split('/')[0], `${from.split('/')[1]}/index.php`,
                                                  `${from} has not been published`)).find(Boolean) || false;

// The desktop "mw" served with the pages in its library, fitted by the teacher's library window.
async function served(planted = items, more = () => {}) {
    const { root, php } = await serveMwSites();
    const library = path.join(siteFolder(root, 'mw'), 'library');
    // Planted before the publication, which gives the served files to the server's user.
    for (const [item, from] of Object.entries(planted)) fs.cpSync(path.join(webPagesDir, 'server', from), path.join(library, item), { recursive: true });
    more(library);
    publishAgain(root);
    const luis = await deskLogin(php, 'luis', passwords.luis, site);
    await post(luis, `${site}/php/plexonLibraryXML.php`, { action: 'getLibrary' });
    const login = (user) => deskLogin(php, user, passwords[user], site);
    return { root, php, luis, login };
}

// The login libraries the desktop gives the pages of its library (those that take the session
// user from the desktop) list its users and answer dameValor through the desktop's one routine
// each; the desktop's messenger reads its users by its own prologue.
const ownUsers = { 'desktop/assets/messenger_lib.php': 'the desktop\'s messenger checks its users in its own prologue' };
test('every login library of the class library lists the desktop\'s users by its one routine', () => {
    const outside = [];
    for (const file of fs.readdirSync(path.join(sourceDir, 'desktop'), { recursive: true }).filter((f) => /\.(php|cpp)$/.test(f))) {
        const name = `desktop/${file}`;
        const text = fs.readFileSync(path.join(sourceDir, name), 'utf8');
        if (!text.includes('$slogin_Username = desk_plain(') || name in ownUsers) continue;
        if (!text.includes('$slogin_user = desk_listed_logins();') || !/function dameValor\(\$username, \$tipo\)[^}]*desk_user_value\(/.test(text))
            outside.push(name);
    }
    assert.deepEqual(outside, []);
    assert.deepEqual(Object.keys(ownUsers).filter((f) => !fs.existsSync(path.join(sourceDir, f))), []);
});

test('the pages of the class library share among the desktop\'s users, and its teacher acts for a pupil it lists only',
     { skip }, async () => {
    const { root, php, luis, login } = await served();
    const [alu07, alu08] = [await login('alu07'), await login('alu08')];

    // The whole class's board: a pupil stops at her even share of its objects, a classmate still adds.
    const users = Number(execFileSync(phpPath, ['-r', `echo (new PDO('sqlite:' . $argv[1]))->query('SELECT COUNT(*) FROM users')->fetchColumn();`,
                                                database(root, 'mw')]));
    assert.ok(users >= 3, `${users} users`);
    const board = await posterBoard(alu07, 'comun');
    const add = async (c, n) => post(c, at('comun', 'php/saveXMLBack.php'), { typeSave: 'saveNewText', folderG: board, css: '', url: '', txt: `t${n}` },
                                { refusable: true });
    let mine = 0;
    while (mine < 999 && (await add(alu07, mine)).includes('"id"')) ++mine;
    const share = Math.floor(999 / users);
    assert.ok(mine >= share && mine <= share + 999 % users, `${mine} objects of 999 among ${users} users`);
    assert.equal((await add(alu07, mine)).includes('"id"'), false, 'still refused');
    assert.ok((await add(alu08, 0)).includes('"id"'), 'her classmate adds');

    // The comments: a teacher gives a listed pupil her picture; nobody gives one to a login the
    // desktop does not list, and a pupil none to a classmate.
    const jpeg = await picture(40, 40, 'jpeg');
    const avatar = async (c, user) => JSON.parse(await multipart(c, at('debate', 'php/plexonAjax.php'), { action: 'saveAvatar', user },
                                                                 [['file', 'foto.jpg', jpeg, 'image/jpeg']]));
    const avatars = path.join(siteFolder(root, 'mw'), 'library', 'debate', 'plexonWorkFiles', 'avatars');
    assert.deepEqual(await avatar(luis, 'alu07'), { item: 1 });
    assert.ok(fs.existsSync(path.join(avatars, 'alu07.jpg')));
    for (const [c, user] of [[luis, stranger], [alu07, 'alu08']]) {
        assert.deepEqual(await avatar(c, user), { item: 0 }, user);
        assert.equal(fs.existsSync(path.join(avatars, `${user}.jpg`)), false, user);
    }

    // A wall: the teacher's note for a listed pupil is hers; for a stranger, none.
    const wallNote = async (user, tit) => JSON.parse(await post(luis, at('muro', 'php/plexonXML.php'), note(tit, { type: '1', nameUser: user })));
    assert.deepEqual(await wallNote('alu07', 'para-alu07'), { status: 'Ok' });
    assert.deepEqual(await wallNote(stranger, 'para-fantasma'), { status: 'Error' });
    const wall = await post(luis, at('muro', 'php/plexonPublic.php'), { action: 'getJob' });
    assert.ok(wall.includes('para-alu07') && !wall.includes('para-fantasma'), wall.slice(0, 300));

    // The timeline names a listed pupil to her teacher; a stranger is nobody.
    const dataUser = async (author) => JSON.parse(await post(luis, at('historia', 'php/plexonAjaxJson.php'), { action: 'getDataUser', author }));
    const named = await dataUser('alu07');
    assert.ok(named.userName && named.course !== null && named.group !== null, JSON.stringify(named));
    assert.equal(named.type, JSON.parse((await luis.request(at('comun', 'php/plexonAjaxLogin.php?action=login'))).text).nom,
                 'her teacher is the one asking');
    assert.deepEqual(await dataUser(stranger), { type: null, userName: null, course: null, group: null });

    // The form: its reviewer answers for a listed pupil, not for a stranger; a pupil reviews nobody.
    const reviewer = async (c, nameUser) => {
        c.token = pageToken((await c.request(at('encuesta', 'php/introdatos.php'))).text);
        return JSON.parse(await post(c, at('encuesta', 'php/plexonXML.php'), formAnswer({ type: '1', nameUser, edit1: `por-${nameUser}` })));
    };
    assert.deepEqual(await reviewer(luis, 'alu07'), { status: 'Ok' });
    assert.deepEqual(await reviewer(luis, stranger), { status: 'Error' });
    assert.deepEqual(await reviewer(alu08, 'alu07'), { status: 'Error' });
    const answers = path.join(siteFolder(root, 'mw'), 'library', 'encuesta', 'plexonWorkFiles');
    const stored = fs.readdirSync(answers, { recursive: true }).map(String);
    assert.ok(stored.some((f) => /(^|\/)alu07\.xml$/.test(f)), stored.join(' '));
    assert.equal(stored.some((f) => f.includes(stranger)), false, stored.join(' '));
    assert.deepEqual(php.problems(), []);
});

test('the login endpoint of a library page answers under the desktop\'s session, and its logout ends it', { skip }, async () => {
    const { php, login } = await served();
    const alu07 = await login('alu07');
    const endpoint = at('comun', 'php/plexonAjaxLogin.php');
    const me = JSON.parse((await alu07.request(`${endpoint}?action=login`)).text);
    assert.equal(me.usu, 'alu07');
    assert.equal(me.tok, alu07.token, 'the desktop page\'s token');
    assert.ok(me.nom !== '' && me.cur !== '', JSON.stringify(me));
    // A logout sent from another site, or naming no page of this one, changes nothing.
    for (const headers of [{}, { Origin: 'http://elsewhere.example' }])
        assert.equal((await alu07.request(endpoint, { form: { action: 'logout' }, headers })).status, 403, JSON.stringify(headers));
    assert.ok((await alu07.request(`${site}/index.php`)).text.includes('bottomBar'), 'still on the desktop');
    assert.deepEqual(JSON.parse(await post(alu07, endpoint, { action: 'logout' })), { status: 'logout' });
    const home = (await alu07.request(`${site}/index.php`)).text;
    assert.ok(!home.includes('bottomBar') && home.includes('slogin_POST_username'), 'the desktop asks for the login again');
    assert.equal((await alu07.request(`${endpoint}?action=login`)).status, 403);
    assert.deepEqual(php.problems(), []);
});

test('the poster\'s logout button in a library item ends the desktop\'s session', { skip }, async (t) => {
    const { php } = await served();
    const page = await desktopOf(t, php, 'alu07', passwords.alu07, { site });
    await page.goto(php.url(at('comun', 'index.php')));
    await page.locator('#closeS').click();
    await page.waitForFunction(() => document.getElementById('buserDataText').textContent === '');
    await page.goto(php.url(`${site}/index.php`));
    await page.locator('#name').waitFor();
    assert.equal(await page.locator('#bottomBar').count(), 0);
    assert.deepEqual(page.errors, []);
    assert.deepEqual(php.problems(), []);
});

// A web space of the library holding a poster of one board per pupil: its server page reaches the
// desktop from one folder deeper than an item of the library.
test('a poster of one board per pupil in a web space of the library gives the desktop\'s new pupil her board', { skip }, async () => {
    const { root, php, luis } = await served({ 'espazo/mural': 'poster/mural' }, (library) => {
        for (const folder of ['css', 'resources']) fs.mkdirSync(path.join(library, 'espazo', folder));
        fs.writeFileSync(path.join(library, 'espazo', 'css', 'plexonEW.css'), '');
        fs.writeFileSync(path.join(library, 'espazo', 'espazo.htm'), '<!doctype html><title>Espazo</title>');
    });
    const folder = path.join(siteFolder(root, 'mw'), 'library', 'espazo');
    const listed = JSON.parse(await post(luis, `${site}/php/plexonLibraryXML.php`, { action: 'getLibrary' }));
    assert.ok(listed.folder.includes('espazo'), JSON.stringify(listed.folder));
    assert.match(fs.readFileSync(path.join(folder, 'mural', 'php', 'para.php'), 'utf8'), /define\("profUname","\.\.\/\.\.\/\.\.\/"\);/);

    assert.deepEqual(JSON.parse(await post(luis, `${site}/php/plexonXML.php`, { action: 'savenewuser', n_user: 'nova', n_nameuser: 'Nova Rei',
                                                                               n_pwd: 'N0vaPass', n_cur: '1A', n_gru: 'G1' })), { ok: true });
    const nova = await deskLogin(php, 'nova', 'N0vaPass', site);
    assert.equal(await posterBoard(nova, 'espazo/mural'), 'nova');
    const boards = fs.readFileSync(path.join(folder, 'mural', 'plexonWorkFiles', boardsName(path.join(folder, 'mural')), 'foldersWork.xml'), 'utf8');
    assert.match(boards, /<folderUsu>nova<\/folderUsu>/);
    assert.ok(fs.existsSync(path.join(folder, 'mural', 'plexonWorkFiles', boardsName(path.join(folder, 'mural')), 'nova', 'objects.xml')));
    assert.deepEqual(php.problems(), []);
});
