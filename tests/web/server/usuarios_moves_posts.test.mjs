// A pupil's login corrected in the class's copies of its users site (the class of
// usuarios_copies_pages_test, served): what she wrote in the comments, the timeline, the chat, the
// messenger and on the poster's boards follows her to her new login, found there over HTTP; her old
// login logs in nowhere and finds nothing; a classmate's data stays byte for byte; and two pupils
// who swap logins each keep their own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, codeCacheNeverChecks, isLoginForm, onApache, serveSites, skipUnless } from './common.mjs';
import { all as timelineEvents, dataFolder, picture as timelinePicture, saveItem } from './timeline_site.mjs';
import { picture as jpeg } from './messenger_site.mjs';
import { boardObjects, work as boardsOf } from './poster_site.mjs';

const skip = skipUnless('usuarios_copies', 'debate/index.php',
                        'the class has not been published (server_usuarios_copies_pages_test)');

const passwords = { Ana: 'an4pass', carla: 'c4rla' };
// The sites whose stores are driven here, each with its copy of the users site, and the page each
// logs in at.
const sites = { debate: '/debate/php/plexonLogin.php', 'timeline/historia': '/timeline/historia/php/introDatos.php',
                charla: '/charla/index.php', mensaxes: '/mensaxes/index.php',
                'poster/taboleiro': '/poster/taboleiro/php/plexonPosterXML.php?typeFunc=giveMeDate' };

async function loggedIn(php, site, user, password) {
    const client = new Client(php.origin);
    const answer = await client.login(sites[site], user, password);
    client.in = !isLoginForm(answer.text) && answer.status < 400;
    client.post = (address, form) => client.request(address, { form, headers: { Origin: php.origin } });
    return client;
}

const messengerScript = '/mensaxes/php/plexonMessenger.php';
const posterScript = (script) => `/poster/taboleiro/php/${script}`;

// What `who` (logged in as `login`) stores in each store: a comment, a timeline event with a picture,
// a chat line, a post to the group with an attachment and (carla) one to Ana, a text on the
// poster's first board whose edit lock she keeps.
async function storeEverything(php, who, login = who) {
    const password = passwords[who];
    const debate = await loggedIn(php, 'debate', login, password);
    assert.match((await debate.post('/debate/php/plexonAjax.php', { action: 'saveComment', parent: '0', comment: `De ${who}` })).text, /^\d+$/);
    const timeline = await loggedIn(php, 'timeline/historia', login, password);
    assert.equal((await saveItem(timeline, { titulo: `Evento de ${who}` }, { picture: await timelinePicture(30, 20) })).status, 302);
    const chat = await loggedIn(php, 'charla', login, password);
    await chat.post('/charla/index.php', { w: `Ola de ${who}` });
    const messenger = await loggedIn(php, 'mensaxes', login, password);
    const data = new FormData();
    data.append('action', 'saveFile');
    data.append('file', new Blob([fs.readFileSync(await jpeg(20, 10))], { type: 'image/jpeg' }), 'foto.jpg');
    const file = JSON.parse(await (await fetch(`${php.origin}${messengerScript}`, {
        method: 'POST', body: data, headers: { Cookie: messenger.cookieHeader(), Origin: php.origin } })).text()).namefile;
    assert.match(file, /plexonMessenger\.php\?file=/);
    for (const [type, to, text] of [['G', 'G', `Para todos de ${who}<br><img class="imamessa" src="${file}">`],
                                    ...(who === 'carla' ? [['P', 'Ana', 'Para Ana de carla']] : [])])
        assert.equal(JSON.parse((await messenger.post(messengerScript, { action: 'savePost', type, to, text })).text).id, 'Y');
    const poster = await loggedIn(php, 'poster/taboleiro', login, password);
    const saved = JSON.parse((await poster.post(posterScript('saveXMLBack.php'),
                                                { typeSave: 'saveNewText', folderG: 'Ana', css: '', url: '', txt: `Texto de ${who}` })).text);
    await poster.post(posterScript('openEditXML.php'), { typeObj: 'obj', folderG: 'Ana', numId: String(saved.id) });
}

// What `login` (with the password of `who`) finds of what `who` stored, store by store.
async function found(php, who, login) {
    const password = passwords[who];
    const seen = {};
    const debate = await loggedIn(php, 'debate', login, password);
    seen.comments = JSON.parse((await debate.post('/debate/php/plexonAjax.php', { action: 'all' })).text)
        .filter((entry) => entry.comment === `De ${who}`).map((entry) => entry.usr);
    const timeline = await loggedIn(php, 'timeline/historia', login, password);
    const events = (await timelineEvents(timeline)).filter((event) => event.word.trim() === `Evento de ${who}`);
    // A picture keeps the name it was given, which names no one.
    seen.timeline = events.map((event) => [event.author.trim(), event.txt, /^[0-9a-f]{32}\.png$/.test(event.srcIma.trim())]);
    const chat = await loggedIn(php, 'charla', login, password);
    seen.chat = chat.in && (await chat.post('/charla/index.php', { indice: '0' })).text.includes(`${login}</span>: <span class="mensaje">Ola de ${who}<`);
    const messenger = await loggedIn(php, 'mensaxes', login, password);
    const posts = messenger.in ? JSON.parse((await messenger.post(messengerScript, { action: 'getPosts', to: 'G' })).text) : { listtext: [] };
    const mine = posts.listtext.findIndex((text) => text.includes(`Para todos de ${who}`));
    seen.messenger = mine < 0 ? null : posts.listfrom[mine];
    if (mine >= 0) {
        const address = posts.listtext[mine].match(/src="(php\/plexonMessenger\.php\?file=[^"]+)"/)[1];
        // Her attachment, for her and for a classmate who reads the group.
        const other = await loggedIn(php, 'mensaxes', 'luis', 'lu1s');
        seen.attachment = [(await messenger.request(`/mensaxes/${address}`)).status, (await other.request(`/mensaxes/${address}`)).status,
                           /file=[0-9a-f]{32}\.jpg$/.test(address)];
    }
    const poster = await loggedIn(php, 'poster/taboleiro', login, password);
    seen.poster = poster.in && (await poster.request(`${posterScript('giveXMLBack.php')}?typeObj=objects&folderG=Ana`)).text.includes(`Texto de ${who}`);
    return seen;
}

const expected = (login) => ({ comments: [login], timeline: [[login, `${login}_0.txt`, true]], chat: true,
                               messenger: login, attachment: [200, 200, true], poster: true });

// The stored data of `login` as the stores' files hold it: her files by name, and her records of
// the shared files.
function heldBy(root, login) {
    const held = {};
    const timeline = dataFolder(root);
    const events = fs.readdirSync(timeline.folder).filter((f) => f.startsWith(`${login}_`));
    const shown = events.filter((f) => f.endsWith('.txt')).map((f) => timeline.picture(f.slice(0, -4)));
    for (const sub of ['', 'img/original', 'img/thumbs'])
        for (const file of fs.readdirSync(path.join(timeline.folder, sub)).filter((f) => (sub ? shown : events).includes(f)))
            held[`timeline/${sub}/${file}`] = fs.readFileSync(path.join(timeline.folder, sub, file), 'latin1');
    held['timeline events'] = timeline.text().match(new RegExp(`<event [^>]*autor="${login}"[\\s\\S]*?</event>`, 'g'));
    const debate = path.join(root, 'debate', 'plexonWorkFiles');
    const comments = fs.readFileSync(path.join(debate, fs.readdirSync(debate).find((f) => /^debate_[0-9a-f]{32}$/.test(f)), 'debate.xml'), 'utf8');
    held.comments = comments.match(new RegExp(`<entrada><id>\\d+</id><father>\\d+</father><usr>${login}</usr>.*?</entrada>`, 'gs'));
    const chat = path.join(root, 'charla', 'plexonWorkFiles');
    held.chat = fs.readFileSync(path.join(chat, fs.readdirSync(chat).find((f) => fs.existsSync(path.join(chat, f, 'log.txt'))), 'log.txt'), 'utf8')
        .split('\n').filter((line) => line.startsWith(`<span class="user">${login}</span>`));
    const mensaxes = path.join(root, 'mensaxes', 'plexonWorkFiles');
    const data = path.join(mensaxes, fs.readdirSync(mensaxes).find((f) => /^mensaxes_[0-9a-f]{32}$/.test(f)));
    held.posts = fs.readFileSync(path.join(data, 'mensaxes.xml'), 'utf8').match(new RegExp(`<item>(?:(?!</item>).)*<from>${login}</from>.*?</item>`, 'gs'));
    // Her attachments, by the messenger's record.
    const owners = JSON.parse(fs.readFileSync(path.join(data, '.attachments.php'), 'utf8').slice('<?php exit; ?>'.length));
    for (const file of fs.readdirSync(path.join(data, 'media')).filter((f) => owners[f] === login))
        held[`media/${file}`] = fs.readFileSync(path.join(data, 'media', file), 'latin1');
    const work = boardsOf(root, 'taboleiro');
    held.poster = boardObjects(path.join(root), 'taboleiro', 'Ana').filter((obj) => obj.autor === login);
    held.posterLocks = fs.readFileSync(path.join(work, 'Ana', 'objects.xml'), 'utf8').split('<usrOpen>').length;
    return held;
}

// Gives the users site's list and the copies' lists of the sites the logins of `renames` [from, to]
// (one pass, so that two can swap), each keeping its identity, as a correction the teacher
// publishes reaches them.
function renameInCopies(root, renames) {
    for (const site of ['', ...Object.keys(sites)]) {
        const list = path.join(root, site, 'aula', 'aula.php');
        const map = Object.fromEntries(renames);
        fs.writeFileSync(list, fs.readFileSync(list, 'utf8').replace(/^(\$slogin_user\[\d+\]=")([^"]*)(";)$/mg,
            (line, head, login, tail) => (login in map ? `${head}${map[login]}${tail}` : line)));
    }
}

const cases = [
    { what: 'carla corrected to carla_r', renames: [['carla', 'carla_r']], untouched: ['Ana'] },
    { what: 'Ana and carla swapping logins', renames: [['Ana', 'carla'], ['carla', 'Ana']], untouched: [] },
];

for (const { what, renames, untouched } of cases) {
    test(`on ${onApache ? 'apache' : 'php'}, ${what}: what each stored follows her to her new login`, { skip }, async () => {
        const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
        const luis = await loggedIn(php, 'mensaxes', 'luis', 'lu1s');
        assert.equal(JSON.parse((await luis.post(messengerScript, { action: 'saveCFG', is_o: 'Y', txt1: '', txt2: '', txt3: '',
                                                                   delmes: 'N', bdeldate: '01/01/1900' })).text).profundidade, 1);
        for (const who of Object.keys(passwords)) await storeEverything(php, who);
        for (const who of Object.keys(passwords)) assert.deepEqual(await found(php, who, who), expected(who), who);
        const kept = Object.fromEntries(untouched.map((login) => [login, heldBy(root, login)]));

        renameInCopies(root, renames);
        const moved = Object.fromEntries(renames);
        for (const [who, login] of renames) assert.deepEqual(await found(php, who, login), expected(login), `${who} as ${login}`);
        // Her old login, when no one holds it now, logs in nowhere.
        for (const [who] of renames.filter(([from]) => !Object.values(moved).includes(from)))
            for (const site of Object.keys(sites))
                assert.equal((await loggedIn(php, site, who, passwords[who])).in, false, `${who} at ${site}`);
        for (const login of untouched) assert.deepEqual(heldBy(root, login), kept[login], login);
        const boards = fs.readFileSync(path.join(boardsOf(root, 'taboleiro'), 'foldersWork.xml'), 'utf8');
        assert.deepEqual([...boards.matchAll(/<folderUsu>([^<]*)<\/folderUsu>/g)].map(([, user]) => user).sort(),
                         ['Ana', 'Ana', 'carla', 'carla'].map((login) => moved[login] ?? login).sort());
        assert.ok(boardObjects(root, 'taboleiro', 'Ana').filter((obj) => obj.type === 'Text')
            .every((obj) => obj.autor === obj.usr && obj.usrOpen === obj.autor), 'makers and locks moved');
        // Each store says it is done, and no part of a move is left behind.
        const leftovers = fs.readdirSync(root, { recursive: true }).filter((file) => /\.moving(~|$)/.test(path.basename(String(file))));
        assert.deepEqual(leftovers, []);
        assert.deepEqual(php.problems(), []);
    });
}
