// The users site published again after its teacher removed carla, who had stored a note on the
// class desktop, and added dora (usuarios_copies_pages_test): on yes, every site the program
// published with a copy of it (a file exchange, a package published as a PHP page, the package a
// web space tracks, a class desktop, a wall, a comments page, a messenger, a recorder, a chat, a timeline, a form) refuses carla and lets dora in; on no, each stays as it was.
// Carla's login given to a new pupil then finds nothing of hers; a second users project of the
// same name replaces the users site but none of the class's sites; the users site published to a
// new folder takes the class's sites along on yes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, isLoginForm, noRepublisher, pageToken, republish, serveSites, skipUnless } from './common.mjs';
import { dataFolder, jobs, loggedIn as onRecorder, recording, upload as uploadRecording } from './gravadora_site.mjs';
import { loggedIn as onForm, store as formStore } from './formulario_site.mjs';
import { dataFolder as timelineFolder, picture, saveItem } from './timeline_site.mjs';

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

// A user of the file exchange, logged in through its page, with the token the page hands its
// script and his personal folder made (the page's first call).
async function onExchange(php, user, password) {
    const client = new Client(php.origin);
    await client.login('/troca/index.php', user, password);
    client.token = pageToken((await client.request('/troca/index.php')).text);
    const id = await client.request('/troca/php/plexonFileManager.php',
                                    { form: { action: 'getIdUser' }, headers: { 'X-Plexon-Token': client.token } });
    assert.equal(id.status, 200, id.text);
    return client;
}
async function upload(client, name, text, fType) {
    const data = new FormData();
    data.append('myfile[]', new Blob([text]), name);
    const answer = await fetch(`${client.origin}/troca/php/upload.php?fType=${fType}&fol=`, {
        method: 'POST', body: data, headers: { Cookie: client.cookieHeader(), 'X-Plexon-Token': client.token } });
    assert.equal(answer.status, 200, await answer.text());
}
// A pupil's result in the package: one visit of its first activity.
async function saveResult(php, user, password) {
    const client = new Client(php.origin);
    assert.equal(isLoginForm((await client.login('/paquete/index.php', user, password)).text), false);
    const run = { ind: '0', hinicio: '10:00:00 h', intentos: '1', estado: 'ok', hfin: '10:01:00 h', puntos: '1' };
    const form = { action: 'new', idNum: '1',
                   ...Object.fromEntries(Object.entries(run).map(([k, v]) => [`taboaIntentos[0][${k}]`, v])) };
    assert.equal((await client.request('/paquete/php/plexonXML.php', { form, headers: { Origin: php.origin } })).status, 200);
    return client;
}
const personalInfo = async (client) => JSON.parse((await client.request('/paquete/php/plexonXML.php', {
    form: { action: 'getPersonalInfo', size: '1' }, headers: { Origin: client.origin } })).text).state;
// A user of the wall, logged in as its page does, with the token its script sends.
async function onWall(php, user, password) {
    const client = new Client(php.origin);
    await client.login('/mural/php/plexonLogin.php', user, password);
    client.token = JSON.parse((await client.request('/mural/php/plexonXML.php?action=login')).text).tok;
    return client;
}
const onTheWall = (client, form) => client.request('/mural/php/plexonXML.php', {
    form, headers: { Origin: client.origin, 'X-Plexon-Token': client.token } });
// A comment written by a user of the comments page, logged in as its page does.
async function comment(php, user, password, text) {
    const client = new Client(php.origin);
    await client.login('/debate/php/plexonLogin.php', user, password);
    const id = await client.request('/debate/php/plexonAjax.php', {
        form: { action: 'saveComment', parent: '0', comment: text }, headers: { Origin: php.origin } });
    assert.match(id.text, /^\d+$/);
}
// The comments as a visitor reads them, logged in nowhere.
const commentsRead = async (php) => JSON.parse((await new Client(php.origin).request('/debate/php/plexonAjax.php', {
    form: { action: 'all' } })).text).map((entry) => `${entry.usr}: ${entry.comment}`);
// A user of the messenger, logged in through its page.
async function onMessenger(php, user, password) {
    const client = new Client(php.origin);
    assert.equal(isLoginForm((await client.login('/mensaxes/index.php', user, password)).text), false);
    return client;
}
const messenger = async (client, form) => JSON.parse((await client.request('/mensaxes/php/plexonMessenger.php', {
    form, headers: { Origin: client.origin } })).text);
// A user of the timeline, logged in through its entry page (its page asks visitors for none).
async function onTimeline(php, user, password) {
    const client = new Client(php.origin);
    await client.login('/timeline/historia/php/introDatos.php', user, password);
    return client;
}
// Every file below folder, by its path there.
const filesBelow = (folder) => fs.readdirSync(folder, { recursive: true })
    .filter((file) => fs.statSync(path.join(folder, file)).isFile());

for (const answer of ['yes', 'no']) {
    test(`the users site published again, the copies' question answered ${answer}`, { skip }, async () => {
        const { root, php } = await serveSites('usuarios_copies');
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
    const { root, php } = await serveSites('usuarios_copies');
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
                                  { action: 'new', type: '0', nameUser: '', idNum: '1', nome: `Son ${user}` }, { at: '/enquisa' });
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
    const anasPictures = pictures().filter((file) => !/carla/.test(file));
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
    // In the messenger, nothing she wrote or was sent is left once anyone uses it; the class's
    // other posts are as they were.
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
    assert.deepEqual(php.problems(), []);
});

test('a second users project of the same name replaces the users site, none of the class', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies');
    publishAgain(path.resolve(root), 'yes', 'another');
    assert.deepEqual(await logsIn(php, 'Ana', 'an4pass'), everywhere(true), 'Ana');
    assert.deepEqual(await logsIn(php, 'nico', 'n1co'), everywhere(false), 'nico');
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
