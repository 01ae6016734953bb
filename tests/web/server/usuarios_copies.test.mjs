// The users site published again after its teacher removed carla, who had stored a note on the
// class desktop, and added dora (usuarios_copies_pages_test): on yes, every site the program
// published with a copy of it (a file exchange, a package published as a PHP page, the package a
// web space tracks, a class desktop, a wall, a comments page, a messenger, a recorder, a chat, a timeline, a form, a
// poster) refuses carla and lets dora in; on no, each stays as it was.
// Carla's login given to a new pupil then finds nothing of hers, on the class desktop too, where
// what he stores stays through the next imports, nor in the file exchange, the wall, the package
// and the web space published again before any of their pages ran the update, nor in those and
// the desktop published again from their editors after a no to the copies' question; a second users project of the
// same name replaces the users site but none of the class's sites; the users site published to a
// new folder takes the class's sites along on yes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { Client, codeCacheNeverChecks, isLoginForm, loginClock, newBrowser, noRepublisher, pageToken, republish, serveSites,
         sessionEnded, skipUnless } from './common.mjs';
import { dataFolder, jobs, loggedIn as onRecorder, recording, upload as uploadRecording } from './gravadora_site.mjs';
import { loggedIn as onForm, store as formStore } from './formulario_site.mjs';
import { dataFolder as timelineFolder, picture, saveItem } from './timeline_site.mjs';
import * as poster from './poster_site.mjs';
import { comment, commentsRead, exchangeFiles, messenger, onExchange, onMessenger, onTheWall, onTimeline, onWall,
         personalInfo, saveResult, upload } from './class_sites.mjs';

const skip = skipUnless('usuarios_copies', 'escritorio/index.php',
                        'the class has not been published (server_usuarios_copies_pages_test)') || noRepublisher;

const pages = ['/troca/index.php', '/paquete/index.php', '/espazo/resources/repaso/repaso.php'];
const desktop = '/escritorio';

async function onDesktop(php, user, password) {
    const client = new Client(php.origin);
    await client.login(`${desktop}/aula/aula_val.php`, user, password);
    client.home = (await client.request(`${desktop}/index.php`)).text;
    return client;
}

// The desktop's notes as its page sends them (with the page's token); the answer parsed.
const deskNotes = async (client, form) => JSON.parse((await client.request(`${desktop}/php/plexonNotesXML.php`, {
    form, headers: { 'X-Plexon-Token': pageToken(client.home) } })).text);
const noteDays = { color: '#ffff80', coment: '', start: '10/2/2027', end: '12/02/2027' };
const notesListed = (client) => deskNotes(client, { action: 'listNote', actdate: '11/02/2027' });
const ownPassword = async (client, current, val) => JSON.parse((await client.request(`${desktop}/php/plexonXML.php`, {
    form: { action: 'editField', field: 'uPass', typeUs: '0', val, current },
    headers: { 'X-Plexon-Token': pageToken(client.home) } })).text);
// A request to a script of the desktop or of a page it carries (its file exchange "troca", its
// messenger "mensaxes"), as the desktop's page sends it; the answer parsed.
async function onDeskPage(client, script, form, file) {
    const body = new FormData();
    for (const [k, v] of Object.entries(form)) body.append(k, v);
    if (file) body.append('myfile[]', new Blob([file.text]), file.name);
    const answer = await fetch(`${client.origin}${desktop}/${script}`, {
        method: 'POST', body, headers: { Cookie: client.cookieHeader(), 'X-Plexon-Token': pageToken(client.home) } });
    const text = await answer.text();
    assert.equal(answer.status, 200, `${script}: ${text}`);
    return text === '' ? null : JSON.parse(text);
}
const deskMessenger = (client, form) => onDeskPage(client, 'mensaxes/php/plexonMessenger.php', form);
// Every file below the desktop's copy of a page's work folder, with its bytes.
const deskStore = (root, page) => {
    const folder = path.join(root, 'escritorio', page, 'plexonWorkFiles');
    return Object.fromEntries(filesBelow(folder).sort().map((file) => [file, fs.readFileSync(path.join(folder, file), 'latin1')]));
};
// The users exports waiting in the desktop's data folder for its next request.
const deskExports = (root) => fs.readdirSync(path.join(root, 'escritorio'))
    .filter((name) => /^db_[0-9a-f]{32}$/.test(name))
    .flatMap((data) => fs.readdirSync(path.join(root, 'escritorio', data)).filter((name) => name.endsWith('.xml')));

// Where the user logs in with the password, by site.
async function logsIn(php, user, password) {
    const found = {};
    for (const page of pages)
        found[page] = !isLoginForm((await new Client(php.origin).login(page, user, password)).text);
    found[desktop] = (await onDesktop(php, user, password)).home.includes('bottomBar');
    return found;
}
const everywhere = (yes) => Object.fromEntries([...pages, desktop].map((site) => [site, yes]));

const publishAgain = (root, answer, step = '') =>
    republish('UsersCopiesPagesTest.PublishesTheUsersSiteAgain', root,
              { env: { PLEXON_REPUBLISH_ANSWER: answer, PLEXON_REPUBLISH_STEP: step }, served: root });

// Every file below folder, by its path there.
const filesBelow = (folder) => fs.readdirSync(folder, { recursive: true })
    .filter((file) => fs.statSync(path.join(folder, file)).isFile());

for (const answer of ['yes', 'no']) {
    test(`the users site published again, the copies' question answered ${answer}`, { skip }, async () => {
        const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
        assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(true));
        const carla = await onDesktop(php, 'carla', 'c4rla');
        const saved = await carla.request(`${desktop}/php/plexonNotesXML.php`, {
            form: { action: 'saveNote', text: 'Nota de Carla', coment: '', color: '#ffff80', start: '10/2/2027',
                    end: '12/02/2027', type: '0', to: '' },
            headers: { 'X-Plexon-Token': pageToken(carla.home) } });
        assert.match(String(JSON.parse(saved.text).id), /^P\d+$/);
        assert.deepEqual(await logsIn(php, 'dora', 'd0rapass'), everywhere(false));

        publishAgain(path.resolve(root), answer);
        const updated = answer === 'yes';
        assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(!updated), 'carla');
        assert.deepEqual(await logsIn(php, 'dora', 'd0rapass'), everywhere(updated), 'dora');
        assert.deepEqual(await logsIn(php, 'Ana', 'an4pass'), everywhere(true), 'Ana');
        assert.deepEqual(php.problems(), []);
    });
}

for (const between of [true, false]) test(`carla's login given to a new pupil finds nothing of what she stored, ${
    between ? 'her removal published first' : 'with no publication between'}`, { skip }, async () => {
    // Every site takes the update at its next request whatever PHP's code cache holds of them.
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    const carla = await onExchange(php, 'carla', 'c4rla');
    await upload(carla, 'diario.txt', 'de carla', '1');
    await upload(carla, 'comun.txt', 'para todos', '0');
    const results = await saveResult(php, 'carla', 'c4rla');
    assert.deepEqual(await personalInfo(results), ['ok']);
    const work = path.join(root, 'troca', 'plexonWorkFiles');
    const store = path.join(root, 'paquete', 'avalia',
                            fs.readdirSync(path.join(root, 'paquete', 'avalia')).find((f) => f.startsWith('paquete_')));
    const note = { action: 'new', tit: 'Nota de Carla', des: 'dela', cBack: '#00ff00', cBorder: '#0000ff', type: '0',
                   nameUser: '' };
    assert.equal(JSON.parse((await onTheWall(await onWall(php, 'carla', 'c4rla'), note)).text).status, 'Ok');
    const wallWork = path.join(root, 'mural', 'plexonWorkFiles');
    const wallFiles = () => filesBelow(wallWork).filter((file) => file.endsWith('carla.xml'));
    assert.equal(wallFiles().length, 1);
    await comment(php, 'Ana', 'an4pass', 'De Ana');
    await comment(php, 'carla', 'c4rla', 'De Carla');
    assert.deepEqual(await commentsRead(php), ['Ana: De Ana', 'carla: De Carla']);
    const commentsFile = path.join(root, 'debate', 'plexonWorkFiles',
                                   filesBelow(path.join(root, 'debate', 'plexonWorkFiles')).find((f) => /debate\.xml$/.test(f)));
    const anasComment = () => fs.readFileSync(commentsFile, 'utf8').match(/<entrada>(?:(?!<\/entrada>)[^])*<usr>Ana<\/usr>(?:(?!<\/entrada>)[^])*<\/entrada>/g);
    const anas = anasComment();
    for (const [user, password] of [['Ana', 'an4pass'], ['carla', 'c4rla']])
        assert.equal((await uploadRecording(await onRecorder(php, user, password), recording(`Voz de ${user}`))).status, 200);
    const recorder = dataFolder(root);
    assert.equal(recorder.media().length, 2);
    const anasRecording = () => recorder.text().match(/<file>(?:(?!<\/file>)[^])*<usr>Ana<\/usr>(?:(?!<\/file>)[^])*<\/file>/g);
    const anasRecordings = anasRecording();
    for (const [user, password] of [['Ana', 'an4pass'], ['carla', 'c4rla']]) {
        const saved = await formStore(await onForm(php, user, password, '/enquisa'),
                                  { action: 'new', type: '0', nameUser: '', idNum: '1', edit1: `Son ${user}` }, { at: '/enquisa' });
        assert.equal(saved.json?.status, 'Ok', saved.text);
    }
    const answers = path.join(root, 'enquisa', 'plexonWorkFiles',
        fs.readdirSync(path.join(root, 'enquisa', 'plexonWorkFiles')).find((f) => /^enquisa_[0-9a-f]{32}$/.test(f)));
    const anasAnswer = fs.readFileSync(path.join(answers, 'Ana.xml'));
    assert.ok(fs.existsSync(path.join(answers, 'carla.xml')));
    for (const [user, password] of [['Ana', 'an4pass'], ['carla', 'c4rla']]) {
        const client = new Client(php.origin);
        await client.login('/charla/index.php', user, password);
        await client.request('/charla/index.php', { form: { w: `Ola, son ${user}` }, headers: { Origin: php.origin } });
    }
    const chatLog = path.join(root, 'charla', 'plexonWorkFiles',
                              fs.readdirSync(path.join(root, 'charla', 'plexonWorkFiles')).find((f) => /^charla_[0-9a-f]{32}$/.test(f)), 'log.txt');
    const chatLines = () => fs.readFileSync(chatLog, 'utf8').split('\n').filter((line, i) => i % 2 === 1);
    assert.equal(chatLines().filter((line) => /Ola, son/.test(line)).length, 2);
    const anasLines = chatLines().filter((line) => !/carla/.test(line));
    // Her leaving, as an earlier publication of the chat in another language wrote it.
    fs.appendFileSync(chatLog, '\n1\n<span class="sistema">carla ha salido de la sala.</span>');
    assert.equal(chatLines().filter((line) => /carla ha salido/.test(line)).length, 1);
    for (const [user, password] of [['Ana', 'an4pass'], ['carla', 'c4rla']])
        assert.equal((await saveItem(await onTimeline(php, user, password), { titulo: `Día de ${user}` },
                                     { picture: await picture(40, 30) })).status, 302);
    const timeline = timelineFolder(root);
    const pictures = () => filesBelow(path.join(timeline.folder, 'img'));
    assert.deepEqual(timeline.events(), ['Ana_0.txt', 'carla_0.txt']);
    const anasEvent = fs.readFileSync(path.join(timeline.folder, 'Ana_0.txt'));
    const carlasPicture = timeline.picture('carla_0');
    const anasPictures = pictures().filter((file) => !file.includes(carlasPicture));
    assert.ok(anasPictures.length > 0 && pictures().length > anasPictures.length, pictures().join(' '));
    const luis = await onMessenger(php, 'luis', 'lu1s');
    await messenger(luis, { action: 'saveCFG', is_o: 'Y', txt1: '', txt2: '', txt3: '', delmes: 'N', bdeldate: '' });
    const ana = await onMessenger(php, 'Ana', 'an4pass');
    for (const [client, text, type, to] of [[ana, 'ola, clase', 'G', 'G'], [ana, 'ola, luis', 'P', 'luis'],
                                            [ana, 'ola, carla', 'P', 'carla'],
                                            [await onMessenger(php, 'carla', 'c4rla'), 'ola, Ana', 'P', 'Ana']])
        assert.deepEqual(await messenger(client, { action: 'savePost', text, type, to }), { id: 'Y' });
    const postsFile = path.join(root, 'mensaxes', 'plexonWorkFiles',
                                filesBelow(path.join(root, 'mensaxes', 'plexonWorkFiles')).find((f) => /mensaxes\.xml$/.test(f)));
    const posts = () => fs.readFileSync(postsFile, 'utf8').match(/<item>(?:(?!<\/item>)[^])*<\/item>/g);
    const anasPosts = posts().filter((post) => !/carla/.test(post));
    assert.equal(anasPosts.length, 2);
    const hers = () => filesBelow(work).filter((file) => /diario|comun/.test(file));
    assert.equal(hers().length, 2);
    assert.ok(fs.existsSync(path.join(store, 'carla.xml')));
    // The exchange's index of who stored what.
    const index = () => filesBelow(work).filter((file) => file.endsWith('.xml'))
        .map((file) => fs.readFileSync(path.join(work, file), 'utf8')).join('');
    assert.match(index(), /<usr>carla<\/usr>/);
    // On the class desktop: a note of hers, one luis sent her, one he sent Ana, Ana's own, and a
    // desktop password she chose.
    const carlasDesk = await onDesktop(php, 'carla', 'c4rla');
    const luisDesk = await onDesktop(php, 'luis', 'lu1s');
    for (const [client, text, type, to] of [[carlasDesk, 'Nota de Carla', '0', ''], [luisDesk, 'Para Carla', '2', 'carla,'],
                                            [luisDesk, 'Para Ana', '2', 'Ana,'], [await onDesktop(php, 'Ana', 'an4pass'), 'Nota de Ana', '0', '']])
        assert.match(String((await deskNotes(client, { action: 'saveNote', text, type, to, ...noteDays })).id), /^P\d+$/);
    assert.deepEqual((await notesListed(carlasDesk)).text, ['Nota de Carla', 'Para Carla']);
    assert.deepEqual(await ownPassword(carlasDesk, 'c4rla', 'C4rlaNova'), { ok: true });
    const anasDesk = await onDesktop(php, 'Ana', 'an4pass');
    const anasNotes = await notesListed(anasDesk);
    const luisNotes = await notesListed(luisDesk);
    assert.deepEqual(luisNotes.sendTo, ['carla, ', 'Ana, ']);
    // ... a file in her folder of its file exchange and one in Ana's, and messages both ways.
    for (const [client, name] of [[carlasDesk, 'deberes-carla.txt'], [anasDesk, 'deberes-ana.txt']]) {
        assert.ok(await onDeskPage(client, 'troca/php/plexonFileManager.php', { action: 'getIdUser' }));
        await onDeskPage(client, 'troca/php/upload.php?fType=1&fol=', {}, { name, text: `de ${name}` });
    }
    await deskMessenger(luisDesk, { action: 'saveCFG', is_o: 'Y', txt1: '', txt2: '', txt3: '', delmes: 'N', bdeldate: '' });
    for (const [client, text, to] of [[anasDesk, 'ola, carla', 'carla'], [carlasDesk, 'ola, Ana', 'Ana'], [anasDesk, 'ola, luis', 'luis']])
        assert.deepEqual(await deskMessenger(client, { action: 'savePost', text, type: 'P', to }), { id: 'Y' });
    const deskFiles = () => Object.keys(deskStore(root, 'troca')).filter((file) => /deberes/.test(file));
    assert.equal(deskFiles().length, 2);
    const deskPosts = () => Object.entries(deskStore(root, 'mensaxes')).filter(([file]) => /mensaxes\.xml$/.test(file))
        .map(([, text]) => text).join('').match(/<item>(?:(?!<\/item>)[^])*<\/item>/g) || [];
    assert.equal(deskPosts().length, 3);
    // (Her personal folder, by its name.)
    const anasOwn = (store) => Object.fromEntries(Object.entries(store).filter(([file]) => /_Alumnado\/Ana_/.test(file)));
    const anasFiles = anasOwn(deskStore(root, 'troca'));

    if (between) publishAgain(path.resolve(root), 'yes');
    publishAgain(path.resolve(root), 'yes', between ? 'relist' : 'relistUnpublished');
    // A visitor finds her comment gone before anyone logs in; Ana's is as it was.
    assert.deepEqual(await commentsRead(php), ['Ana: De Ana']);
    assert.deepEqual(anasComment(), anas);
    // So does the timeline's page, with her pictures; Ana's event is as it was.
    await new Client(php.origin).request('/timeline/historia/index.php');
    assert.deepEqual(timeline.events(), ['Ana_0.txt']);
    assert.deepEqual(fs.readFileSync(path.join(timeline.folder, 'Ana_0.txt')), anasEvent);
    assert.deepEqual(pictures(), anasPictures);
    assert.doesNotMatch(timeline.text(), /autor="carla"/);
    // So does the recorder's reader: her entry and her recording are gone, Ana's are as they were.
    assert.deepEqual((await jobs(new Client(php.origin))).map((job) => job.u), ['Ana']);
    assert.equal(recorder.media().length, 1);
    assert.doesNotMatch(recorder.text(), /<usr>carla<\/usr>/);
    assert.deepEqual(anasRecording(), anasRecordings);
    const carlos = await onExchange(php, 'carla', 'c4rlos');
    assert.deepEqual(hers(), [], 'her files');
    assert.doesNotMatch(index(), /<usr>carla<\/usr>/);
    // Her old session is no session of his.
    assert.ok(isLoginForm((await results.request('/paquete/php/plexonXML.php', {
        form: { action: 'getPersonalInfo', size: '1' }, headers: { Origin: php.origin } })).text));
    const his = await saveResult(php, 'carla', 'c4rlos');
    assert.deepEqual(await personalInfo(his), ['ok'], 'his own visit only');
    assert.equal((fs.readFileSync(path.join(store, 'carla.xml'), 'utf8').match(/<job>/g) || []).length, 1);
    assert.ok(carlos.token);
    // In the messenger, he finds nothing she wrote or was sent, nor does a classmate; the class's
    // other posts are as they were.
    const hisMessenger = await onMessenger(php, 'carla', 'c4rlos');
    assert.deepEqual((await messenger(hisMessenger, { action: 'getPosts', to: 'Ana' })).listtext, []);
    assert.deepEqual((await messenger(hisMessenger, { action: 'getuserlist' })).lasmessageto, []);
    const anaAgain = await onMessenger(php, 'Ana', 'an4pass');
    assert.deepEqual((await messenger(anaAgain, { action: 'getPosts', to: 'carla' })).listtext, []);
    assert.deepEqual(posts(), anasPosts);
    // In the chat, no line of hers is left; the others' are as they were.
    await new Client(php.origin).login('/charla/index.php', 'carla', 'c4rlos');
    assert.deepEqual(chatLines(), anasLines);
    // In the form, he finds no answer of hers; Ana's is as it was.
    const hisForm = await onForm(php, 'carla', 'c4rlos', '/enquisa');
    assert.doesNotMatch((await formStore(hisForm, { action: 'getUser' }, { at: '/enquisa' })).text, /Son carla/);
    assert.ok(!fs.existsSync(path.join(answers, 'carla.xml')));
    assert.deepEqual(fs.readFileSync(path.join(answers, 'Ana.xml')), anasAnswer);
    const hisWall = await onWall(php, 'carla', 'c4rlos');
    assert.equal(hisWall.token.length, 64);
    assert.deepEqual(wallFiles(), [], 'her notes on the wall');
    // The class desktop lets him in with his password, hers no more, and shows him nothing of
    // hers; Ana sees what she saw, and luis his notes, the one to carla sent to no one now.
    for (const password of ['c4rla', 'C4rlaNova'])
        assert.equal((await onDesktop(php, 'carla', password)).home.includes('bottomBar'), false, password);
    const carlosDesk = await onDesktop(php, 'carla', 'c4rlos');
    assert.ok(carlosDesk.home.includes('bottomBar'));
    assert.deepEqual((await notesListed(carlosDesk)).text, []);
    assert.deepEqual(await notesListed(await onDesktop(php, 'Ana', 'an4pass')), anasNotes);
    assert.deepEqual(await notesListed(await onDesktop(php, 'luis', 'lu1s')), { ...luisNotes, sendTo: ['', 'Ana, '] });
    // In the desktop's file exchange his folder is empty and Ana's file is as it was; in its
    // messenger nothing to or from carla is left, Ana's message to luis is.
    assert.ok(await onDeskPage(carlosDesk, 'troca/php/plexonFileManager.php', { action: 'getIdUser' }));
    assert.deepEqual(deskFiles(), [Object.keys(anasFiles).find((file) => /deberes-ana/.test(file))]);
    assert.deepEqual(anasOwn(deskStore(root, 'troca')), anasFiles);
    assert.deepEqual(deskPosts().map((post) => post.match(/ola, \w+/)?.[0]), ['ola, luis']);
    assert.deepEqual(((await deskMessenger(carlosDesk, { action: 'getPosts', to: 'Ana' })).listtext || []).filter((t) => t !== ''), []);
    // What he stores there from now on stays when the users site is published again unchanged.
    assert.match(String((await deskNotes(carlosDesk, { action: 'saveNote', text: 'Nota de Carlos', type: '0', to: '', ...noteDays })).id), /^P\d+$/);
    await onDeskPage(carlosDesk, 'troca/php/upload.php?fType=1&fol=', {}, { name: 'deberes-carlos.txt', text: 'de Carlos' });
    const hisFiles = deskFiles();
    assert.equal(hisFiles.length, 2);
    assert.deepEqual(await ownPassword(carlosDesk, 'c4rlos', 'C4rlosNovo'), { ok: true });
    publishAgain(path.resolve(root), 'yes', 'unchanged');
    const carlosAgain = await onDesktop(php, 'carla', 'C4rlosNovo');
    assert.ok(carlosAgain.home.includes('bottomBar'));
    assert.deepEqual(deskExports(root), [], 'the export is imported');
    assert.deepEqual((await notesListed(carlosAgain)).text, ['Nota de Carlos']);
    assert.ok(await onDeskPage(carlosAgain, 'troca/php/plexonFileManager.php', { action: 'getIdUser' }));
    assert.deepEqual(deskFiles(), hisFiles);
    assert.deepEqual(await notesListed(await onDesktop(php, 'Ana', 'an4pass')), anasNotes);
    assert.deepEqual(php.problems(), []);
});

// The package a web space tracks, and a note of the wall as its page sends it.
const tracked = '/espazo/resources/repaso/repaso.php';
const note = (tit) => ({ action: 'new', tit, des: '', cBack: '#00ff00', cBorder: '#0000ff', type: '0', nameUser: '' });
// What carla and Ana store: a file of each in the file exchange, a run in the package and in the
// web space's, a note on the wall.
async function storeInTheSites(php) {
    for (const [user, password] of [['carla', 'c4rla'], ['Ana', 'an4pass']]) {
        await upload(await onExchange(php, user, password), `diario-${user}.txt`, `de ${user}`, '1');
        assert.deepEqual(await personalInfo(await saveResult(php, user, password)), ['ok']);
        assert.deepEqual(await personalInfo(await saveResult(php, user, password, tracked), tracked), ['ok']);
        assert.equal(JSON.parse((await onTheWall(await onWall(php, user, password), note(`Nota de ${user}`))).text).status, 'Ok');
    }
}

// The sites published again from their editors after carla's login went to Carlos: after a yes to
// the copies' question, before any of their pages was visited; after a no, the sites taking the
// new list themselves (the class desktop too), each asking before it forgets her.
const sitesPublishedAgain = [
    { title: "carla's removal reaches the file exchange, the wall, the package and the web space published again before any of " +
             "their pages was visited", republish: (root) => publishAgain(root, 'yes', 'sites') },
    { title: "after a no to the copies' question, the file exchange, the wall, the package, the web space and the class desktop " +
             'published again from their editors forget carla',
      republish: async (root, php) => {
          publishAgain(root, 'no', 'declined');
          // The no changed nothing: she logs in everywhere, he nowhere.
          assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(true), 'carla after the no');
          assert.deepEqual(await logsIn(php, 'carla', 'c4rlos'), everywhere(false), 'Carlos after the no');
          publishAgain(root, 'yes', 'declinedSites');
          assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(false), 'carla');
      } },
];
for (const { title, republish: again } of sitesPublishedAgain)
test(`${title}: her login's new holder finds nothing of hers, Ana's data stays byte for byte`, { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    const work = path.join(root, 'troca', 'plexonWorkFiles');
    const wallWork = path.join(root, 'mural', 'plexonWorkFiles');
    await storeInTheSites(php);
    const store = (site, name) => {
        const avalia = path.join(root, site, 'avalia');
        return path.join(avalia, fs.readdirSync(avalia).find((f) => f.startsWith(`${name}_`)));
    };
    // What each stored, every file by its path (her files and index entries, her results, her notes).
    const stored = () => Object.fromEntries([[work, 'troca'], [store('paquete', 'paquete'), 'paquete'],
                                             [store('espazo', 'repaso'), 'espazo'], [wallWork, 'mural']]
        .flatMap(([folder, site]) => filesBelow(folder).map((file) => [`${site}/${file}`, fs.readFileSync(path.join(folder, file))])));
    const mentions = (login) => Object.entries(stored()).filter(([file, bytes]) =>
        file.includes(login) || bytes.toString('latin1').includes(`<usr>${login}</usr>`)).map(([file]) => file);
    assert.ok(mentions('carla').some((file) => file.startsWith('troca/')), 'her file in the exchange');
    assert.ok(mentions('carla').includes('paquete/carla.xml') && mentions('carla').includes('espazo/carla.xml'), 'her results');
    assert.ok(mentions('carla').some((file) => file.startsWith('mural/')), 'her note');
    const anas = Object.fromEntries(Object.entries(stored()).filter(([file]) => /(^|[/_])Ana[._]/.test(file)));
    assert.ok(Object.keys(anas).some((file) => file.startsWith('troca/')) && 'paquete/Ana.xml' in anas &&
              'espazo/Ana.xml' in anas && Object.keys(anas).some((file) => file.startsWith('mural/')), Object.keys(anas).join(' '));
    // On the class desktop: a note of each.
    for (const [user, password] of [['carla', 'c4rla'], ['Ana', 'an4pass']])
        assert.match(String((await deskNotes(await onDesktop(php, user, password),
                                             { action: 'saveNote', text: `Nota de ${user}`, type: '0', to: '', ...noteDays })).id), /^P\d+$/);
    const anasNotes = await notesListed(await onDesktop(php, 'Ana', 'an4pass'));

    await again(path.resolve(root), php);
    const carlos = await onExchange(php, 'carla', 'c4rlos');
    assert.deepEqual(filesBelow(work).filter((file) => /diario-carla/.test(file)), [], 'her files');
    for (const [site, page] of [['paquete', '/paquete/index.php'], ['espazo', tracked]]) {
        const his = new Client(php.origin);
        assert.equal(isLoginForm((await his.login(page, 'carla', 'c4rlos')).text), false, page);
        assert.deepEqual(await personalInfo(his, page), ['0'], `none of her runs in ${site}`);
        assert.ok(!fs.existsSync(path.join(store(site, site === 'espazo' ? 'repaso' : site), 'carla.xml')), `her results in ${site}`);
    }
    assert.equal(JSON.parse((await onTheWall(await onWall(php, 'carla', 'c4rlos'), note('Nota de Carlos'))).text).status, 'Ok');
    const wallNotes = filesBelow(wallWork).filter((file) => file.endsWith('carla.xml'))
        .map((file) => fs.readFileSync(path.join(wallWork, file), 'utf8')).join('');
    assert.doesNotMatch(wallNotes, /Nota de carla/);
    assert.match(wallNotes, /Nota de Carlos/);
    assert.doesNotMatch(filesBelow(work).filter((file) => file.endsWith('.xml'))
        .map((file) => fs.readFileSync(path.join(work, file), 'utf8')).join(''), /diario-carla/);
    // He sees his own folder empty.
    assert.doesNotMatch(JSON.stringify(JSON.parse((await carlos.request('/troca/php/plexonFileManager.php', {
        form: { action: 'getIdUser' }, headers: { 'X-Plexon-Token': carlos.token } })).text)), /diario-carla/);
    const now = stored();
    for (const [file, bytes] of Object.entries(anas))
        assert.deepEqual(now[file], bytes, file);
    assert.deepEqual((await notesListed(await onDesktop(php, 'carla', 'c4rlos'))).text, [], 'her note on the desktop');
    assert.deepEqual(await notesListed(await onDesktop(php, 'Ana', 'an4pass')), anasNotes);
    assert.deepEqual(php.problems(), []);
});

test("an export the desktop takes before carla's login is listed for someone else keeps her; the desktop's own next one forgets her",
     { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies');
    const carla = await onDesktop(php, 'carla', 'c4rla');
    assert.match(String((await deskNotes(carla, { action: 'saveNote', text: 'Nota de Carla', type: '0', to: '', ...noteDays })).id), /^P\d+$/);
    assert.deepEqual(await ownPassword(carla, 'c4rla', 'C4rlaNova'), { ok: true });
    const identity = (login) => {
        const list = fs.readFileSync(path.join(root, 'aula', 'aula.php'), 'utf8');
        const entry = list.match(new RegExp(`^\\$slogin_user\\[(\\d+)\\]="${login}";$`, 'm'))[1];
        return list.match(new RegExp(`^\\$slogin_ident\\[${entry}\\]="([0-9a-f]{32})";$`, 'm'))[1];
    };
    const carlas = identity('carla');
    publishAgain(path.resolve(root), 'yes', 'relistUnpublished');
    // The export as it stood just before the update listed her login: it names an earlier number,
    // and the login is still hers.
    const [data] = fs.readdirSync(path.join(root, 'escritorio')).filter((name) => /^db_[0-9a-f]{32}$/.test(name));
    const exported = path.join(root, 'escritorio', data, 'aula.xml');
    const written = fs.readFileSync(exported, 'utf8');
    const number = Number(written.match(/<users forget="(\d+)">/)[1]);
    assert.match(fs.readFileSync(path.join(root, 'escritorio', data, 'aula_forget.php'), 'utf8'), new RegExp(`\n${number}\tcarla\n`));
    assert.notEqual(identity('carla'), carlas);
    const earlier = written.replace(`forget="${number}"`, `forget="${number - 1}"`)
        .replace(/(<item>(?:(?!<\/item>)[\s\S])*?<username>carla<\/username>(?:(?!<\/item>)[\s\S])*?<ident>)[0-9a-f]{32}/,
                 `$1${carlas}`);
    assert.ok(earlier.includes(carlas));
    fs.writeFileSync(exported, earlier);
    // (With what such an export leaves beside the desktop's users copy: its digest, and carla by
    // her identity of then.)
    const listed = path.join(root, 'escritorio', 'aula', 'aula_listed.php');
    const [head, , ...users] = fs.readFileSync(listed, 'utf8').split('\n');
    fs.writeFileSync(listed, [head, crypto.createHash('sha256').update(earlier).digest('hex'),
                              ...users.map((line) => (line.startsWith('carla\t') ? `carla\t${carlas}` : line))].join('\n'));
    const before = await onDesktop(php, 'carla', 'C4rlaNova');
    assert.deepEqual((await notesListed(before)).text, ['Nota de Carla']);
    // The export that follows the update's list forgets her: here the one of the desktop published
    // again from its editor.
    publishAgain(path.resolve(root), 'yes', 'desktop');
    // (Its publication, asked, forgets her itself: the number is its own, after the update's.)
    assert.ok(Number(fs.readFileSync(exported, 'utf8').match(/<users forget="(\d+)">/)[1]) >= number);
    assert.equal((await onDesktop(php, 'carla', 'C4rlaNova')).home.includes('bottomBar'), false);
    assert.deepEqual((await notesListed(await onDesktop(php, 'carla', 'c4rlos'))).text, []);
    assert.deepEqual(php.problems(), []);
});

// The form published again from its editor over the served one (with the page title given).
const publishForm = (root, title) => republish('UsersCopiesPagesTest.PublishesTheUsersSiteAgain', root, {
    env: { PLEXON_REPUBLISH_ANSWER: 'yes', PLEXON_REPUBLISH_STEP: 'form', PLEXON_REPUBLISH_TITLE: title }, served: root });

test("a pupil's answer to the form is there for her and her teacher after the form is published again from its editor, " +
     'unchanged and after a change', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    const saved = await formStore(await onForm(php, 'Ana', 'an4pass', '/enquisa'),
                                  { action: 'new', type: '0', nameUser: '', idNum: '1', edit1: 'Son Ana' }, { at: '/enquisa' });
    assert.equal(saved.json?.status, 'Ok', saved.text);
    // Hers as she reads it, and as her teacher does.
    const found = async () => [
        (await formStore(await onForm(php, 'Ana', 'an4pass', '/enquisa'), { action: 'getUser' }, { at: '/enquisa' })).json?.edit1,
        (await formStore(await onForm(php, 'luis', 'lu1s', '/enquisa'), { action: 'getUserData', nameUser: 'Ana' },
                         { at: '/enquisa' })).json?.edit1];
    const before = await found();
    assert.deepEqual(before, ['Son Ana', 'Son Ana']);
    for (const title of ['', 'Outro título']) {
        publishForm(path.resolve(root), title);
        assert.deepEqual(await found(), before, title);
    }
    assert.match(fs.readFileSync(path.join(root, 'enquisa', 'index.php'), 'utf8'), /Outro título/);
    assert.deepEqual(php.problems(), []);
});

// The poster's two group boards, Ana and carla on both: a text and a picture of each there.
test("carla's objects on every board of the poster go with their files once her removal reaches its copy, " +
     "her classmate's stay byte for byte, and her login given to a new pupil shows none of hers", { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    const site = 'taboleiro';
    const boards = ['Ana', 'Ana_2'];
    const png = await poster.picture(60, 40);
    for (const [user, password] of [['Ana', 'an4pass'], ['carla', 'c4rla']]) {
        const client = await poster.loggedIn(php, site, user, password);
        for (const board of boards) {
            const text = await poster.change(client, site, 'saveXMLBack.php',
                                             { typeSave: 'saveNewText', folderG: board, css: '', url: '', txt: `Texto de ${user}` });
            assert.ok(text?.id, `${user} on ${board}: ${JSON.stringify(text)}`);
            assert.deepEqual(await poster.upload(client, site, { action: 'saveImage' },
                                                 { folderG: board, anchoOriginal: '200', anchoThumb: '100' },
                                                 { field: 'imaxen', name: 'foto.png', bytes: png, type: 'image/png' }),
                             { error: 'OK' }, `${user}'s picture on ${board}`);
        }
    }
    // What is on a board: its objects but the background, and its files by path but its list of
    // objects and its lock.
    const objects = (board) => poster.boardObjects(root, site, board).slice(1);
    const files = (board) => {
        const folder = path.join(poster.work(root, site), board);
        return Object.fromEntries(filesBelow(folder).filter((file) => file !== 'objects.xml' && !path.basename(file).startsWith('.'))
            .map((file) => [file, fs.readFileSync(path.join(folder, file))]));
    };
    const before = Object.fromEntries(boards.map((board) => [board, { objects: objects(board), files: files(board) }]));
    const named = (list) => list.filter((obj) => obj.type === 'Image').map((obj) => path.basename(obj.innerHtml));
    for (const board of boards) {
        const hers = before[board].objects.filter((obj) => obj.usr === 'carla');
        assert.deepEqual(hers.map((obj) => obj.type).sort(), ['Image', 'Text'], board);
        const herFiles = Object.keys(before[board].files).filter((file) => named(hers).includes(path.basename(file)));
        assert.deepEqual(herFiles.map((file) => path.dirname(file)).sort(), ['img/original', 'img/thumbs'], board);
    }

    publishAgain(path.resolve(root), 'yes', 'relistUnpublished');
    const carlos = await poster.loggedIn(php, site, 'carla', 'c4rlos');
    for (const board of boards) {
        const shown = await poster.read(carlos, site, 'giveXMLBack.php', { typeObj: 'objects', folderG: board });
        assert.ok(shown && shown.listInnerHtml.includes('Texto de Ana'), `${board}: ${JSON.stringify(shown)}`);
        assert.doesNotMatch(shown.listInnerHtml, /Texto de carla|carla_/, board);
        const anas = before[board].objects.filter((obj) => obj.usr !== 'carla');
        assert.deepEqual(objects(board), anas, `${board}: Ana's objects`);
        const kept = Object.fromEntries(Object.entries(before[board].files).filter(([file]) => !named(before[board].objects)
            .filter((name) => !named(anas).includes(name)).includes(path.basename(file))));
        assert.deepEqual(files(board), kept, `${board}: her files gone, the others' as they were`);
    }
    assert.deepEqual(php.problems(), []);
});

// Every file of the class's sites but the users site's and the project files, by its path, with
// its bytes' digest.
const classFiles = (root) => Object.fromEntries(filesBelow(root)
    .filter((file) => !file.startsWith(`aula${path.sep}`) && !file.endsWith('.plx')).sort()
    .map((file) => [file, crypto.createHash('sha1').update(fs.readFileSync(path.join(root, file))).digest('hex')]));

test("a second users project of the same name, published twice over the class's users site, takes none of the class's " +
     'sites: the class logs in to each and finds what it stored, the other project\'s pupil nowhere', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    const pupils = [['Ana', 'an4pass'], ['carla', 'c4rla']];
    // Each pupil's files in the file exchange, her result in the package and her note on the
    // class desktop, as she finds them.
    const found = async (user, password) => {
        const pack = new Client(php.origin);
        await pack.login('/paquete/index.php', user, password);
        return { files: await exchangeFiles(await onExchange(php, user, password)), results: await personalInfo(pack),
                 notes: (await notesListed(await onDesktop(php, user, password))).text };
    };
    for (const [user, password] of pupils) {
        const exchange = await onExchange(php, user, password);
        await upload(exchange, `diario-${user}.txt`, `de ${user}`, '1');
        await upload(exchange, `comun-${user}.txt`, `para todos, ${user}`, '0');
        await saveResult(php, user, password);
        await comment(php, user, password, `De ${user}`);
        const desk = await onDesktop(php, user, password);
        assert.match(String((await deskNotes(desk, { action: 'saveNote', text: `Nota de ${user}`, type: '0', to: '', ...noteDays })).id),
                     /^P\d+$/);
    }
    const before = {};
    for (const [user, password] of pupils) before[user] = await found(user, password);
    assert.deepEqual(before.carla, { files: { own: ['diario-carla.txt'], shared: ['comun-Ana.txt', 'comun-carla.txt'] },
                                     results: ['ok'], notes: ['Nota de carla'] });
    const comments = (await commentsRead(php)).sort();
    assert.deepEqual(comments, ['Ana: De Ana', 'carla: De carla']);
    const files = classFiles(root);

    // Yes to replacing the class's users site; the other project saved, opened and published
    // again, yes to all it asks.
    publishAgain(path.resolve(root), 'yes', 'another');
    publishAgain(path.resolve(root), 'yes', 'anotherAgain');
    assert.deepEqual(classFiles(root), files, "no file of the class's sites changed");
    for (const [user, password] of pupils) {
        assert.deepEqual(await logsIn(php, user, password), everywhere(true), user);
        assert.deepEqual(await found(user, password), before[user], user);
    }
    assert.deepEqual((await commentsRead(php)).sort(), comments);
    assert.deepEqual(await logsIn(php, 'nico', 'n1co'), everywhere(false), 'nico');
    assert.equal(isLoginForm((await new Client(php.origin).login('/mensaxes/index.php', 'nico', 'n1co')).text), true);
    assert.equal(isLoginForm((await new Client(php.origin).login('/aula/index.php', 'nico', 'n1co')).text), false);
    assert.equal(isLoginForm((await new Client(php.origin).login('/aula/index.php', 'Ana', 'an4pass')).text), true);
    assert.deepEqual(php.problems(), []);
});

test('the users site published to a new folder takes the class along on yes', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies');
    assert.deepEqual(await logsIn(php, 'dora', 'd0rapass'), everywhere(false));
    publishAgain(path.resolve(root), 'yes', 'moved');
    assert.deepEqual(await logsIn(php, 'dora', 'd0rapass'), everywhere(true), 'dora');
    assert.equal(isLoginForm((await new Client(php.origin).login('/nova/aula/index.php', 'dora', 'd0rapass')).text), false);
    assert.deepEqual(php.problems(), []);
});

// The private data folders (records of failed logins, browsers' marks) of the users site and of
// its copies in the file exchange and the package, by the copy's folder in the served class.
const loginDataFolders = (root) => Object.fromEntries(['aula', 'troca/aula', 'paquete/aula'].map((copy) =>
    [copy, fs.readdirSync(path.join(root, copy)).filter((name) => /^slogin_[0-9a-f]{32}$/.test(name))]));

test('a login locked by wrong passwords stays locked, and the owner\'s browser known, through every publication of the users ' +
     'site and of the sites that copy it', { skip }, async () => {
    const clock = loginClock();
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks, env: clock.env });
    const pages = { aula: '/aula/index.php', 'troca/aula': '/troca/index.php', 'paquete/aula': '/paquete/index.php' };
    // In each: Ana logs in from her browser; a classmate at the same address then guesses her
    // password five times, and is locked.
    const owners = {};
    const guessers = {};
    for (const [copy, page] of Object.entries(pages)) {
        owners[copy] = await newBrowser(php.origin, page);
        assert.equal(isLoginForm((await owners[copy].login(page, 'Ana', 'an4pass')).text), false, copy);
        guessers[copy] = await newBrowser(php.origin, page);
        for (let n = 0; n < 5; n++)
            assert.equal(isLoginForm((await guessers[copy].login(page, 'Ana', `guess${n}`)).text), true, copy);
    }
    // The classmate is refused even her right password; Ana's browser, its session ended, gets in.
    const holds = async (when) => {
        for (const [copy, page] of Object.entries(pages)) {
            assert.equal((await guessers[copy].login(page, 'Ana', 'an4pass')).status, 429, `${when}: ${copy} locked`);
            const own = await sessionEnded(owners[copy]).login(page, 'Ana', 'an4pass');
            assert.equal(own.status, 200, `${when}: ${copy} knows her browser`);
            assert.equal(isLoginForm(own.text), false, `${when}: ${copy} knows her browser`);
        }
    };
    await holds('at first');
    const folders = loginDataFolders(root);
    assert.ok(Object.values(folders).every((names) => names.length === 1), JSON.stringify(folders));
    // The users site published again unchanged, the copies brought up to date; then the sites of
    // the copies published again from their editors.
    for (const step of ['unchanged', 'copiesAgain']) {
        publishAgain(path.resolve(root), 'yes', step);
        await holds(step);
        assert.deepEqual(loginDataFolders(root), folders, step);
    }
    assert.deepEqual(php.problems(), []);
});

// A teacher added in the editor of a project a fresh program opened reaches every copy at the
// publication that adds her, whose one question is whether to replace the users site.
test('a teacher added reaches every copy at that publication, the messenger and the timeline too', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    assert.deepEqual(await logsIn(php, 'marta', 'm4rta'), everywhere(false));
    publishAgain(path.resolve(root), 'yes', 'teacherAdded');
    assert.deepEqual(await logsIn(php, 'marta', 'm4rta'), everywhere(true), 'marta');
    await onMessenger(php, 'marta', 'm4rta');
    assert.equal(isLoginForm((await (await onTimeline(php, 'marta', 'm4rta')).request('/timeline/historia/php/introDatos.php')).text),
                 false, 'the timeline');
    assert.deepEqual(await logsIn(php, 'Ana', 'an4pass'), everywhere(true), 'Ana');
    assert.deepEqual(php.problems(), []);
});

// Carla removed and her login given to Carlos, the project saved and published (yes to replacing,
// to the copies' update and to deleting what carla stored); Carlos stores in the file exchange, the
// recorder and the wall. The program closed without saving what the publication recorded, the
// saved file opened again by a fresh program and published unchanged: nothing of his goes, and
// carla logs in nowhere.
test("a project not saved after the publication that gave carla's login to Carlos releases it no more: he keeps " +
     'all he stored', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    await upload(await onExchange(php, 'carla', 'c4rla'), 'diario-carla.txt', 'de carla', '1');
    publishAgain(path.resolve(root), 'yes', 'givenAgainSaved');
    const work = path.join(root, 'troca', 'plexonWorkFiles');
    const named = (pattern) => filesBelow(work).filter((file) => pattern.test(file));
    await upload(await onExchange(php, 'carla', 'c4rlos'), 'diario-carlos.txt', 'de Carlos', '1');
    assert.deepEqual(named(/diario-carla/), [], 'her file');
    assert.equal((await uploadRecording(await onRecorder(php, 'carla', 'c4rlos'), recording('Voz de Carlos'))).status, 200);
    const note = { action: 'new', tit: 'Nota de Carlos', des: '', cBack: '#00ff00', cBorder: '#0000ff', type: '0', nameUser: '' };
    assert.equal(JSON.parse((await onTheWall(await onWall(php, 'carla', 'c4rlos'), note)).text).status, 'Ok');
    const wallWork = path.join(root, 'mural', 'plexonWorkFiles');
    const his = () => ({
        files: named(/diario-carlos/),
        recordings: dataFolder(root).text().match(/<usr>carla<\/usr>/g) || [],
        notes: filesBelow(wallWork).filter((file) => file.endsWith('carla.xml'))
            .map((file) => fs.readFileSync(path.join(wallWork, file), 'utf8')).join('').match(/Nota de Carlos/g) || [],
    });
    const stored = his();
    assert.ok(stored.files.length === 1 && stored.recordings.length === 1 && stored.notes.length === 1, JSON.stringify(stored));

    publishAgain(path.resolve(root), 'yes', 'staleUnchanged');
    await onExchange(php, 'carla', 'c4rlos');
    assert.deepEqual((await jobs(new Client(php.origin))).map((job) => job.u).filter((u) => u === 'carla'), ['carla']);
    await onWall(php, 'carla', 'c4rlos');
    assert.deepEqual(his(), stored);
    assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(false), 'the old carla');
    assert.deepEqual(await logsIn(php, 'carla', 'c4rlos'), everywhere(true), 'Carlos');
    assert.deepEqual(php.problems(), []);
});

test("carla's login corrected to carla.r: she logs in everywhere under it and finds what she stored, carla logs in nowhere, " +
     "Ana's data stays byte for byte", { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    await storeInTheSites(php);
    for (const [user, password] of [['carla', 'c4rla'], ['Ana', 'an4pass']]) {
        await comment(php, user, password, `De ${user}`);
        assert.match(String((await deskNotes(await onDesktop(php, user, password),
                                             { action: 'saveNote', text: `Nota de ${user}`, type: '0', to: '', ...noteDays })).id), /^P\d+$/);
    }
    // Ana's files, by their paths in the exchange, the package's and the web space's results and the wall.
    const stores = ['troca/plexonWorkFiles', 'paquete/avalia', 'espazo/avalia', 'mural/plexonWorkFiles'];
    const anas = () => Object.fromEntries(stores.flatMap((store) => filesBelow(path.join(root, store))
        .filter((file) => /(^|[/_])Ana[._]/.test(file)).map((file) => [`${store}/${file}`, fs.readFileSync(path.join(root, store, file))])));
    const anasBefore = anas();
    assert.ok(Object.keys(anasBefore).length >= 4, Object.keys(anasBefore).join(' '));
    const anasNotes = await notesListed(await onDesktop(php, 'Ana', 'an4pass'));

    publishAgain(path.resolve(root), 'yes', 'renamed');
    assert.deepEqual(await logsIn(php, 'carla.r', 'c4rla'), everywhere(true), 'carla.r');
    assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(false), 'carla');
    const hers = await onExchange(php, 'carla.r', 'c4rla');
    assert.deepEqual((await exchangeFiles(hers)).own, ['diario-carla.txt']);
    for (const page of ['/paquete/index.php', tracked]) {
        const client = new Client(php.origin);
        assert.equal(isLoginForm((await client.login(page, 'carla.r', 'c4rla')).text), false, page);
        assert.deepEqual(await personalInfo(client, page), ['ok'], `her run in ${page}`);
    }
    // Her notes on the wall, the one from before and one she adds now, in one file of her new login.
    assert.equal(JSON.parse((await onTheWall(await onWall(php, 'carla.r', 'c4rla'), note('Nota de carla.r'))).text).status, 'Ok');
    const wallWork = path.join(root, 'mural', 'plexonWorkFiles');
    const walls = filesBelow(wallWork).filter((file) => /(^|\/)carla(\.r)?\.xml$/.test(file));
    assert.deepEqual(walls.map((file) => path.basename(file)), ['carla.r.xml']);
    assert.match(fs.readFileSync(path.join(wallWork, walls[0]), 'utf8'), /Nota de carla<[^]*Nota de carla\.r</);
    assert.deepEqual(await commentsRead(php), ['carla.r: De carla', 'Ana: De Ana']);
    assert.deepEqual((await notesListed(await onDesktop(php, 'carla.r', 'c4rla'))).text, ['Nota de carla']);
    assert.deepEqual(anas(), anasBefore);
    assert.deepEqual(await notesListed(await onDesktop(php, 'Ana', 'an4pass')), anasNotes);
    assert.deepEqual(php.problems(), []);
});
