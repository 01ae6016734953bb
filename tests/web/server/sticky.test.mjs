// The sticky-notes wall's server scripts over HTTP: pupils pin and change their own notes,
// teachers change anybody's, the limits hold also when many pupils write at once, a private wall
// answers visitors with the login page, and forged or foreign requests change nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { buildDir } from '../harness.mjs';
import { Client, clickAtItsPlace, isLoginForm, languageText, onApache } from './common.mjs';
import { serveSites, skip, site, loggedIn, ask, answer, note, wall, dataFolder, reader, unfold, wallPage,
         addNote } from './sticky_site.mjs';

// The wall's clock (its time zone's): now, as a note's date is written when made and once edited.
const now = () => {
    const [day, time] = new Date().toLocaleString('sv-SE', { timeZone: 'Europe/Madrid' }).split(' ');
    const [y, m, d] = day.split('-');
    return { dashed: `${d}-${m}-${y} ${time}`, slashed: `${d}/${m}/${y} ${time}` };
};
// Whether a note's date was taken between two readings of the clock: the time is kept, so that
// notes of one day are ordered by it.
const takenBetween = (dat, before, after, form) => {
    const key = (text) => text.replace(/^(\d\d).(\d\d).(\d{4}) /, '$3$2$1 ');
    return /^\d\d[-/]\d\d[-/]\d{4} \d\d:\d\d:\d\d$/.test(dat) && dat[2] === before[form][2] &&
           key(before[form]) <= key(dat) && key(dat) <= key(after[form]);
};

test('a pupil pins notes; others read them; a teacher edits and deletes them', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    assert.match(ana.token, /^[0-9a-f]{64}$/);
    const made = now();
    assert.deepEqual(await answer(ana, note('Hola')), { status: 'Ok' });
    assert.deepEqual(await answer(ana, note('Tres & <catro> "cinco"', { des: "a'b" })), { status: 'Ok' });
    const madeBy = now();
    const file = data.text('Ana');
    assert.match(file, /^<\?xml version="1.0" encoding="UTF-8"\?>\s*<notes>/);
    const dates = [...file.matchAll(/<dat>([^<]*)<\/dat>/g)].map((m) => m[1]);
    assert.equal(dates.length, 2);
    for (const dat of dates) assert.ok(takenBetween(dat, made, madeBy, 'dashed'), `${dat} is the time it was made`);
    const visitor = new Client(php.origin);
    const notes = await wall(visitor);
    assert.deepEqual(notes.map((n) => [n.tit, n.des, n.cBa, n.cBo, n.usu]),
                     [['Hola', 'Sobre Hola', '#00ff00', '#0000ff', 'Ana'],
                      ['Tres & <catro> "cinco"', "a'b", '#00ff00', '#0000ff', 'Ana']]);

    // A pupil's request naming another user, or another type, acts on the pupil's own file.
    const berto = await loggedIn(php, 'berto', 'b3rto');
    for (const nameUser of ['Ana', '../Ana', 'x.php', '../../php/cfg2']) {
        await answer(berto, { action: 'updateItem', oldItem: 'Hola', item: 'Roubado', com: '', cBack: '#000000',
                              cBorder: '#000000', nameUser });
        await answer(berto, { action: 'deleteItem', tit: 'Hola', nameUser, dat: '' });
        await answer(berto, { action: 'deleteJob', nameUser });
        assert.deepEqual(await answer(berto, { action: 'getUserData', nameUser }), { tiUser: '0', userType: '' });
    }
    for (const nameUser of ['Ana', '../Ana', 'x.php', '../../php/cfg2'])
        await answer(berto, note('Intruso', { type: '1', nameUser }));
    assert.equal(data.text('Ana'), file);
    assert.deepEqual(data.files(), ['Ana.xml', 'berto.xml', 'muro.xml']);
    assert.deepEqual((await wall(visitor)).filter((n) => n.usu === 'berto').map((n) => n.tit),
                     ['Intruso', 'Intruso', 'Intruso']);

    // The teacher changes and deletes Ana's notes; the edit dates with slashes.
    const luis = await loggedIn(php, 'luis', 'lu1s');
    assert.equal(luis.user.tea, true);
    const edited = now();
    assert.deepEqual(await answer(luis, { action: 'updateItem', oldItem: ' Hola ', item: 'Ola', com: 'Cambiada',
                                          cBack: '#123456', cBorder: 'x', nameUser: 'Ana' }), { act: 'Hola' });
    const editedBy = now();
    const changed = (await wall(visitor)).find((n) => n.tit === 'Ola');
    assert.deepEqual([changed.des, changed.cBa, changed.cBo, changed.usu], ['Cambiada', '#123456', '#000000', 'Ana']);
    assert.ok(takenBetween(changed.dat, edited, editedBy, 'slashed'), `${changed.dat} is the time it was edited`);
    assert.deepEqual(await answer(luis, { action: 'deleteItem', tit: 'Ola', nameUser: 'Ana', dat: '' }), { status: 1 });
    assert.deepEqual((await wall(visitor)).filter((n) => n.usu === 'Ana').map((n) => n.tit), ['Tres & <catro> "cinco"']);
    const index = await answer(luis, { action: 'indexUsers' });
    assert.deepEqual(Object.values(index).map(([entry]) => entry), ['Ana.xml', 'berto.xml', 'index.php', 'muro.xml']);
    assert.equal(Object.values(index)[0][1], 'Ana Díaz');
    assert.deepEqual(php.problems(), []);
});

// Names a teacher's request may send that are no login of the users site: none may become a
// file of the data folder or an author on the wall.
const notUsers = ['.', '..', '.htaccess', '.lock', 'index', 'muro', 'nadie', '../Ana', 'Ana/x', ''.padEnd(33, 'a')];

test('a teacher adds notes only for users of the site', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const luis = await loggedIn(php, 'luis', 'lu1s');
    for (const nameUser of notUsers) {
        assert.deepEqual(await answer(luis, { action: 'canSave', type: '1', nameUser }), { status: 'No' }, nameUser);
        assert.deepEqual(await answer(luis, note('Falsa', { type: '1', nameUser })), { status: 'Error' }, nameUser);
    }
    assert.deepEqual(fs.readdirSync(data.folder).filter((f) => !f.startsWith('.lock')).sort(),
                     ['.htaccess', '.htsite.php', 'index.php', 'muro.xml']);
    assert.deepEqual(await wall(new Client(php.origin)), []);
    assert.deepEqual(await answer(luis, note('Para Ana', { type: '1', nameUser: 'Ana' })), { status: 'Ok' });
    assert.deepEqual((await wall(luis)).map((n) => [n.usu, n.tit]), [['Ana', 'Para Ana']]);

    // The file of a user since removed from the users site can still be read and removed, not added to.
    fs.writeFileSync(path.join(data.folder, 'antigo.xml'), '<notes><item><tit>Vella</tit></item></notes>');
    assert.deepEqual(await answer(luis, note('Nova', { type: '1', nameUser: 'antigo' })), { status: 'Error' });
    assert.deepEqual(await answer(luis, { action: 'getUserData', nameUser: 'antigo' }), { tiUser: '1', paragrafo2: '', userType: 'profe' });
    assert.deepEqual(await answer(luis, { action: 'deleteJob', nameUser: 'antigo' }), { status: 'Ok' });
    assert.deepEqual(data.files(), ['Ana.xml', 'muro.xml']);
    assert.deepEqual(php.problems(), []);
});

test('the limits close the wall and the pupil, also for many pupils at once', { skip }, async () => {
    const { root, php } = await serveSites();
    // pouco: one note a pupil, two on the wall.
    const ana = await loggedIn(php, 'Ana', 'an4pass', 'pouco');
    const opts = { name: 'pouco' };
    assert.deepEqual(await answer(ana, note('Un'), opts), { status: 'Ok' });
    // A limit is answered as a refusal that names it.
    const refused = await ask(ana, note('Dous'), opts);
    assert.deepEqual([refused.status, JSON.parse(refused.text)], [403, { status: 'UpMaxUpload' }]);
    assert.deepEqual(await answer(ana, { action: 'canSave', type: '0', nameUser: '' }, opts), { status: 'No', reason: 'UpMaxUpload' });
    const berto = await loggedIn(php, 'berto', 'b3rto', 'pouco');
    assert.deepEqual(await answer(berto, { action: 'canSave', type: '0', nameUser: '' }, opts), { status: 'Ok' });
    assert.deepEqual(await answer(berto, note('Tres'), opts), { status: 'Ok' });
    const carla = await loggedIn(php, 'carla', 'c4rla', 'pouco');
    assert.deepEqual(await answer(carla, { action: 'canSave', type: '0', nameUser: '' }, opts), { status: 'No', reason: 'ItemMaxUpload' });
    assert.deepEqual(await answer(carla, note('Catro'), opts), { status: 'ItemMaxUpload' });
    assert.deepEqual(dataFolder(root, 'pouco').files(), ['Ana.xml', 'berto.xml', 'pouco.xml']);

    // 30 pupils at once on a wall of 50: thirty files, thirty notes.
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        return loggedIn(php, `alu${n}`, `clave${n}`);
    }));
    const many = await Promise.all(pupils.map((p) => answer(p, note(`Nota de ${p.user.usu}`))));
    assert.deepEqual(many, pupils.map(() => ({ status: 'Ok' })));
    assert.equal(dataFolder(root).files().length, 31);
    assert.equal((await wall(pupils[0])).length, 30);

    // 31 pupils at once on a wall of 30: exactly thirty notes, the last one refused.
    // A session belongs to the users site of its wall, so the pupils log in there again.
    const crowd = await Promise.all([...Array.from({ length: 30 }, (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        return [`alu${n}`, `clave${n}`];
    }), ['Ana', 'an4pass']].map(([user, password]) => loggedIn(php, user, password, 'cheo')));
    const last = crowd[30];
    const all = await Promise.all(crowd.map((p) => answer(p, note(`Cheo ${p.user.usu}`), { name: 'cheo' })));
    assert.equal(all.filter((a) => a.status === 'Ok').length, 30);
    assert.deepEqual(all.filter((a) => a.status !== 'Ok'), [{ status: 'ItemMaxUpload' }]);
    assert.equal((await wall(last, 'cheo')).length, 30);
    assert.deepEqual(php.problems(), []);
});

test('one pupil\'s notes never take her classmates\' share of the wall', { skip }, async () => {
    const { php } = await serveSites();
    const opts = { name: 'cheo' };
    // cheo: 30 notes on the wall, 10 a pupil, among more listed users than that: each is sure of
    // one, and a second of Ana's would leave a classmate without hers.
    const ana = await loggedIn(php, 'Ana', 'an4pass', 'cheo');
    let mine = 0;
    while (mine < 10 && (await answer(ana, note(`Ana ${mine}`), opts)).status === 'Ok') ++mine;
    assert.equal(mine, 1);
    const refused = await ask(ana, note('Outra'), opts);
    assert.deepEqual([refused.status, JSON.parse(refused.text)], [403, { status: 'UpMaxUpload' }]);
    assert.deepEqual(await answer(ana, { action: 'canSave', type: '0', nameUser: '' }, opts), { status: 'No', reason: 'UpMaxUpload' });
    const pupils = await Promise.all(Array.from({ length: 29 }, (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        return loggedIn(php, `alu${n}`, `clave${n}`, 'cheo');
    }));
    const all = await Promise.all(pupils.map((p) => answer(p, note(`Nota de ${p.user.usu}`), opts)));
    assert.deepEqual(all, pupils.map(() => ({ status: 'Ok' })));
    assert.equal((await wall(ana, 'cheo')).length, 30);
    assert.deepEqual(php.problems(), []);
});

// What the wall page's message box says, and whether a dialog is open.
const shownMessage = (page) => page.evaluate(() => ({
    open: $('#modal-content').hasClass('active'), said: document.getElementById('errorMen').innerText }));

test('a pupil who fills her share through the page is told by the add button why, in its language, and keeps her note', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root, 'pouco');
    // pouco: one note a pupil. Ana pins hers through the dialog.
    const ana = await wallPage(t, php, 'pouco', 'Ana', 'an4pass');
    assert.equal(await ana.getAttribute('html', 'lang'), 'en');
    await addNote(ana, { title: 'A miña nota', description: 'Sobre o tema' });
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active') && allJobs.length === 1);
    const hers = data.text('Ana');
    // The add button is still there; pressed, it says that her limit is reached and who can raise it.
    await unfold(ana);
    await clickAtItsPlace(ana, '#editBut');
    await ana.waitForSelector('#modal-content.active #errorMen');
    assert.deepEqual(await shownMessage(ana), { open: true, said: `Xa tes "todas" as túas notas\n${languageText('MuroCotaChea')}` });
    assert.equal(await ana.locator('#modal-content #titulo').count(), 0, 'no dialog to type in for nothing');
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    await ana.screenshot({ path: path.join(buildDir, 'test-shots', 'sticky-share-full.png') });
    await clickAtItsPlace(ana, '#cancelBut');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active'));
    // Her note is as she pinned it; berto still pins his.
    assert.equal(data.text('Ana'), hers);
    assert.deepEqual((await wall(new Client(php.origin), 'pouco')).map((n) => [n.usu, n.tit]), [['Ana', 'A miña nota']]);
    const berto = await loggedIn(php, 'berto', 'b3rto', 'pouco');
    assert.deepEqual(await answer(berto, note('De Berto'), { name: 'pouco' }), { status: 'Ok' });
    assert.deepEqual(ana.errors, []);
    assert.deepEqual(php.problems(), []);
});

test('login names that are no XML names keep notes too', { skip }, async () => {
    const { root, php } = await serveSites();
    for (const [user, password] of [['1ana', '1ana-pass'], ['ana@x.es', 'anax-pass']]) {
        const pupil = await loggedIn(php, user, password);
        assert.equal(pupil.user.usu, user);
        assert.deepEqual(await answer(pupil, note(`Son ${user}`)), { status: 'Ok' });
    }
    assert.deepEqual(dataFolder(root).files(), ['1ana.xml', 'ana@x.es.xml', 'muro.xml']);
    assert.deepEqual((await wall(new Client(php.origin))).map((n) => n.usu), ['1ana', 'ana@x.es']);
    assert.deepEqual(php.problems(), []);
});

test('forged, foreign and oversized requests change nothing', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    assert.deepEqual(await answer(ana, note('Base')), { status: 'Ok' });
    const before = data.text('Ana');

    // Every action as a GET, and POSTs from another site without the token.
    for (const action of ['new', 'updateItem', 'deleteItem', 'deleteJob', 'delete', 'logout']) {
        const query = new URLSearchParams({ ...note('Outra'), action, oldItem: 'Base', item: 'X', tit: 'Base' });
        assert.equal((await ana.request(`${site()}/php/plexonXML.php?${query}`)).text, '');
        const foreign = await ask(ana, { ...note('Outra'), action, oldItem: 'Base', item: 'X', tit: 'Base' },
                                  { origin: 'http://elsewhere.example', token: '' });
        assert.equal(foreign.status, 403, action);
        const noOrigin = await ask(ana, { ...note('Outra'), action, tit: 'Base' }, { origin: '', token: '' });
        assert.equal(noOrigin.status, 403, action);
    }
    assert.equal(data.text('Ana'), before);

    // Colours only as "#" and six hexadecimal digits; titles and descriptions within their limits.
    assert.deepEqual(await answer(ana, note('Cor', { cBack: 'red;background:url(/x)', cBorder: '#12345' })),
                     { status: 'Ok' });
    const stored = (await wall(ana)).find((n) => n.tit === 'Cor');
    assert.deepEqual([stored.cBa, stored.cBo], ['#FFFF00', '#000000']);
    assert.deepEqual(await answer(ana, note('x'.repeat(31))), { status: 'Error' });
    assert.deepEqual(await answer(ana, note('Longa', { des: 'y'.repeat(1001) })), { status: 'Error' });
    assert.deepEqual(await answer(ana, note('   ')), { status: 'Error' });
    assert.deepEqual(await answer(ana, { action: 'updateItem', oldItem: 'Base', item: 'z'.repeat(31), com: '',
                                         cBack: '', cBorder: '', nameUser: '' }), { status: 'Error' });
    const html = '<img src=x onerror=alert(1)>';
    assert.deepEqual(await answer(ana, note(html)), { status: 'Ok' });
    assert.ok((await wall(ana)).some((n) => n.tit === html));
    assert.equal((await wall(ana)).length, 3);

    // The users' files and the seed are not reachable by address.
    for (const address of [`${site()}/plexonWorkFiles/muro/Ana.xml`, `${site()}/plexonWorkFiles/muro/muro.xml`])
        assert.equal((await ana.request(address)).status, 404, address);
    const listing = await ana.request(`${site()}/plexonWorkFiles/`);
    assert.ok(!listing.text.includes(data.name));
    if (onApache)
        for (const file of ['Ana.xml', 'muro.xml'])
            assert.equal((await ana.request(data.address(file))).status, 403, file);
    // No answer names the data folder.
    assert.ok(!JSON.stringify(await answer(ana, { action: 'indexUsers' })).includes(data.name));
    assert.deepEqual(php.problems(), []);
});

test('a private wall answers visitors with the login page, logged-in users with the wall', { skip }, async () => {
    const { root, php } = await serveSites();
    const visitor = new Client(php.origin);
    const page = await visitor.request(reader('temas'), { form: { action: 'getJob' } });
    assert.ok(isLoginForm(page.text), page.text.slice(0, 200));
    const login = await visitor.request(`${site('temas')}/php/plexonLogin.php`);
    assert.equal(login.status, 200);
    assert.ok(isLoginForm(login.text), login.text.slice(0, 200));
    // The wall's own font comes as it was published.
    const fonts = path.join(root, 'sticky', 'temas', 'css', 'fonts');
    const font = fs.readdirSync(fonts, { recursive: true }).find((f) => f.endsWith('.ttf'));
    const served = await fetch(`${php.origin}${site('temas')}/css/fonts/${font}`);
    assert.equal(served.status, 200);
    assert.ok(Buffer.from(await served.arrayBuffer()).equals(fs.readFileSync(path.join(fonts, font))), font);
    const ana = await loggedIn(php, 'Ana', 'an4pass', 'temas');
    assert.deepEqual(await answer(ana, note('ñu'), { name: 'temas' }), { status: 'Ok' });
    assert.deepEqual((await wall(ana, 'temas')).map((n) => n.tit), ['ñu']);
    // The bar's logout, sent as the page sends it, ends the session: the wall asks for the login again.
    const logout = await ana.request(`${site('temas')}/php/plexonAjaxLogin.php`,
                                     { form: { action: 'logout' }, headers: { Origin: php.origin } });
    assert.equal(logout.status, 200);
    assert.deepEqual(JSON.parse(logout.text), { status: 'logout' });
    const after = await ana.request(reader('temas'), { form: { action: 'getJob' } });
    assert.ok(isLoginForm(after.text), after.text.slice(0, 200));
    // A public wall's reader needs no login but answers nothing but a POSTed getJob.
    assert.equal((await visitor.request(reader())).text, '');
    assert.equal((await visitor.request(reader(), { form: { action: 'new' } })).text, '');
    assert.deepEqual(await wall(visitor), []);
    assert.deepEqual(php.problems(), []);
});
