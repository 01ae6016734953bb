// The server pages a teacher put in the class library (a recorder, a form, a timeline, a chat,
// comments, sticky notes, a photo wall, a messenger, a file exchange, posters of one board per
// pupil, of one board for the whole class and of a board per group) each keep what two pupils
// stored there. One of them is removed, by the desktop's publication without her and by its
// administration's delete: every store forgets her through its own routine, her login given to a
// new pupil finds nothing of hers, even in a page nobody opened in between, and her classmate's
// records stay as they were. The pages that log in through the desktop and those that keep their
// own users site are both here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { sourceDir, webPagesDir } from '../harness.mjs';
import { Client, noRepublisher, pageToken, skipUnless } from './common.mjs';
import { at, multipart, post, posterBoard, publishAgain } from './desktop_library_site.mjs';
import { serveMwSites, skipMw, mwSite as site, loggedIn as deskLogin, siteFolder } from './desktop_site.mjs';
import { recording, webm } from './gravadora_site.mjs';
import { note } from './sticky_site.mjs';
import { photo } from './polaroid2_site.mjs';
import { answer as formAnswer } from './formulario_site.mjs';
import { picture } from './poster_site.mjs';

const pdf = Buffer.from('%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n');
const passwords = { alu07: 'clave07', alu08: 'clave08', luis: 'lu1s' };
const mark = (login) => `marca-${login}`;
const png = await picture(60, 40);

// A text and a picture put on her board; the picture's files are hers by her object that names
// them (their names are the server's, drawn at random), which is remembered once seen, so that a
// file left after her object went is still known as hers. A poster of groups has boards for the
// pupils its groups list only.
const poster = (item, from, { listed = false } = {}) => {
    const named = new Map();
    const learn = (stores) => {
        for (const [file, text] of Object.entries(stores)) {
            if (!file.endsWith('objects.xml')) continue;
            for (const [, body] of text.matchAll(/<obj>([\s\S]*?)<\/obj>/g)) {
                const user = (body.match(/<usr>([^<]*)<\/usr>/) || [])[1];
                const shown = (body.match(/<innerHtml>[^<]*\/img\/thumbs\/([^<\/]+)<\/innerHtml>/) || [])[1];
                if (user && shown) named.set(shown, user);
            }
        }
    };
    return {
        from, forget: 'poster_forget', move: 'poster_move', desktop: true, listed,
        store: async (c, m) => {
            const folderG = await posterBoard(c, item);
            await post(c, at(item, 'php/saveXMLBack.php'), { typeSave: 'saveNewText', folderG, css: '', url: '', txt: m });
            const answer = await multipart(c, at(item, 'php/plexonPosterBack.php?action=saveImage'),
                                           { folderG, anchoOriginal: '200', anchoThumb: '100', comentaImaxen: m, altImaxen: m },
                                           [['imaxen', 'foto.png', png, 'image/png']]);
            assert.deepEqual(JSON.parse(answer), { error: 'OK' });
        },
        read: async (c) => (await c.request(at(item, `php/giveXMLBack.php?typeObj=objects&folderG=${await posterBoard(c, item)}`))).text,
        hers: (file, login, stores) => {
            learn(stores);
            const found = file.match(/(?:^|\/)img\/(?:thumbs|original)\/([^/]+)$/);
            return !!found && named.get(found[1]) === login;
        },
    };
};
// The pages of the library: where each was published, the routine by which it forgets a user,
// whether its pupils log in through the desktop or through its own users site, how a pupil stores
// through it and how she reads it, and which files of its stores are hers though neither their
// names nor their contents hold her mark.
const pages = {
    voces: { from: 'gravadora/voces', forget: 'plx_wall_forget', move: 'plx_wall_move', desktop: true,
             store: (c, m) => multipart(c, at('voces', 'php/plexonWRCTupload.php'), recording(m),
                                        [['file', `recording.webm`, webm(), 'video/webm']]),
             read: (c) => post(c, at('voces', 'php/plexonPublic.php'), { action: 'getJob' }) },
    encuesta: { from: 'formulario/encuesta', forget: 'plx_forget_answers', move: 'plx_move_answers', desktop: true,
                enter: async (c) => { c.token = pageToken((await c.request(at('encuesta', 'php/introdatos.php'))).text); },
                store: (c, m) => post(c, at('encuesta', 'php/plexonXML.php'), formAnswer({ edit1: m, nameUser: '' })),
                read: (c) => post(c, at('encuesta', 'php/plexonXML.php'), { action: 'getUserData' }) },
    historia: { from: 'timeline/historia', forget: 'plx_forget_users', move: 'plx_move_users', desktop: true,
                store: async (c, m) => {
                    const entry = (await c.request(at('historia', 'php/introDatos.php?ele=0'))).text;
                    const token = entry.match(/name="slogin_token" value="([0-9a-f]{64})"/)[1];
                    return multipart(c, at('historia', 'php/plexonAjaxJson.php?action=saveItem&indi=0'),
                                     { slogin_token: token, titulo: m, comenta: `Sobre ${m}`, anoI: '2000', bc: 'red',
                                       cor: '#ff2600', ancho: '75' }, []);
                },
                read: (c) => post(c, at('historia', 'php/plexonAjaxJson.php'), { action: 'all' }) },
    debate: { from: 'comentarios/debate', forget: 'forget_entries', move: 'move_entries', desktop: true,
              store: (c, m) => post(c, at('debate', 'php/plexonAjax.php'), { action: 'saveComment', parent: '0', comment: m }),
              read: (c) => post(c, at('debate', 'php/plexonAjax.php'), { action: 'all' }) },
    muro: { from: 'sticky/muro', forget: 'plx_wall_forget', move: 'plx_wall_move', desktop: true,
            store: (c, m) => post(c, at('muro', 'php/plexonXML.php'), note(m)),
            read: (c) => post(c, at('muro', 'php/plexonPublic.php'), { action: 'getJob' }) },
    fotos: { from: 'polaroid2/fotos', forget: 'plx_wall_forget', move: 'plx_wall_move', desktop: true,
             store: (c, m) => post(c, at('fotos', 'php/plexonXML.php'), photo(m)),
             read: (c) => post(c, at('fotos', 'php/plexonPublic.php'), { action: 'getJob' }) },
    chatA: { from: 'chat/chatA', forget: 'chat_forget', move: 'chat_move', login: 'chatA/index.php',
             store: (c, m) => post(c, at('chatA', 'index.php'), { w: m }),
             read: (c) => post(c, at('chatA', 'index.php'), { indice: '0' }) },
    mensaxes: { from: 'messenger/mensaxes', forget: 'forget_users', move: 'move_users', login: 'mensaxes/index.php',
                store: (c, m) => post(c, at('mensaxes', 'php/plexonMessenger.php'), { action: 'savePost', text: m, type: 'P', to: 'luis' }),
                read: (c) => post(c, at('mensaxes', 'php/plexonMessenger.php'), { action: 'getPosts', to: 'luis' }) },
    intercambio: { from: 'xarquivos/troca', forget: 'xa_forget', move: 'xa_move', login: 'intercambio/index.php',
                   store: async (c, m) => {
                       await post(c, at('intercambio', 'php/plexonFileManager.php'), { action: 'getIdUser' });
                       await multipart(c, at('intercambio', 'php/upload.php?fType=1&fol='), {}, [['myfile[]', `${m}.pdf`, pdf, 'application/pdf']]);
                       await multipart(c, at('intercambio', 'php/upload.php?fType=0&fol='), {}, [['myfile[]', `${m}-shared.pdf`, pdf, 'application/pdf']]);
                       return post(c, at('intercambio', 'php/plexonFileManager.php'),
                                   { action: 'addXml', fName: '', fileName: `${m}-shared.pdf`, coment: m, fType: '0' });
                   },
                   read: (c) => post(c, at('intercambio', 'php/plexonFileManager.php'), { action: 'getIdUser' }) },
    mural: poster('mural', 'poster/mural'),
    comun: poster('comun', 'poster/comun'),
    equipos: poster('equipos', 'poster/equipos', { listed: true }),
};

const skip = skipMw || noRepublisher ||
    Object.values(pages).map(({ from }) => skipUnless(from.split('/')[0], `${from.split('/')[1]}/index.php`,
                                                       `${from} has not been published`)).find(Boolean) || false;

// The server types whose published PHP writes (the table of writers) that no page above puts in
// the library, and why.
const notInTheLibrary = {
    frame: 'the shared safeguards and login checks, no store of users',
    usuarios: 'the users site: its login records are its own, and a library item logs in through the desktop',
    wall: 'the walls\' shared script, run by the sticky notes, the photo wall and the recorder above',
};

test('every server type that stores what users send forgets them in the class library by its own routine', { skip }, () => {
    const writers = fs.readFileSync(path.join(sourceDir, 'tests', 'web', 'server', 'published_writers.txt'), 'utf8');
    const storing = [...new Set([...writers.matchAll(/^server\/([a-z0-9]+)\//gm)].map((m) => m[1]))].sort();
    const covered = [...new Set(Object.values(pages).map(({ from }) => from.split('/')[0]))];
    assert.deepEqual(storing.filter((type) => !covered.includes(type) && !(type in notInTheLibrary)), [],
                     'a type that stores is put in the library above, or said why not');
    assert.deepEqual(Object.keys(notInTheLibrary).filter((type) => covered.includes(type)), []);
    // Every page finds its users site by profUname alone, which the library sets: prof2 only says
    // that a page lies inside a desktop, and a path of it would climb past the desktop's.
    const climbing = [];
    for (const top of ['server', 'desktop', 'webspace', 'packages'])
        for (const file of fs.readdirSync(path.join(sourceDir, top), { recursive: true }).filter((f) => /\.(php|cpp)$/.test(f)))
            for (const line of fs.readFileSync(path.join(sourceDir, top, file), 'utf8').split('\n'))
                if (/prof2\s*\.|\.\s*prof2\b/.test(line.replace(/\/\/.*$/, ''))) climbing.push(`${top}/${file}: ${line.trim()}`);
    assert.deepEqual(climbing, []);
    // Each page's store calls its routines as the users site's copies have them called: the one
    // that forgets a user removed, and the one that moves a user whose login changed.
    for (const [item, { from, forget, move }] of Object.entries(pages)) {
        const published = path.join(webPagesDir, 'server', from);
        const calls = fs.readdirSync(published, { recursive: true }).filter((f) => f.endsWith('.php'))
            .some((f) => new RegExp(`slogin_forget_since\\([^;]*,\\s*["']${forget}["']\\s*,\\s*["']${move}["']\\)`)
                .test(fs.readFileSync(path.join(published, f), 'utf8')));
        assert.ok(calls, `${item} (${from}) forgets by ${forget} and moves by ${move}`);
    }
});

// A pupil of a page: the desktop's session, or a login of the page's own users site.
async function pupilOf(php, item, login, password = passwords[login]) {
    const page = pages[item];
    let client;
    if (page.desktop) {
        client = await deskLogin(php, login, password, site);
        assert.ok(client.token, `${login} is on the desktop`);
    } else {
        client = new Client(php.origin);
        await client.login(at(...page.login.split('/', 2)), login, password);
        client.token = pageToken((await client.request(at(...page.login.split('/', 2)))).text);
    }
    if (page.enter) await page.enter(client);
    return client;
}

// Every file of the item's stores (its work folder) with its text.
function storesOf(root, item) {
    const work = path.join(siteFolder(root, 'mw'), 'library', item, 'plexonWorkFiles');
    const found = {};
    for (const entry of fs.readdirSync(work, { recursive: true })) {
        const full = path.join(work, entry);
        if (fs.lstatSync(full).isFile()) found[entry] = fs.readFileSync(full, 'latin1');
    }
    return found;
}
// What of a user the item's stores hold: the files named by her mark or holding it, those the
// page makes hers, and the pieces that hold her mark (lines, and elements of a store written on
// one line), however indented.
function theirs(stores, login, item) {
    const files = Object.keys(stores).filter((f) => f.includes(mark(login)) || stores[f].includes(mark(login))
                                                    || (pages[item].hers?.(f, login, stores) ?? false)).sort();
    const lines = files.flatMap((f) => stores[f].split(/\n|(?<=>)(?=<)/).filter((l) => l.includes(mark(login))).map((l) => `${f}: ${l.trim()}`));
    return { files, lines };
}

test('a pupil removed from the desktop leaves nothing in the server pages of its library, and her login given again starts empty',
     { skip }, async () => {
    const { root, php } = await serveMwSites();
    const library = path.join(siteFolder(root, 'mw'), 'library');
    // Planted before the publication, which gives the served files to the server's user.
    for (const [item, { from }] of Object.entries(pages)) fs.cpSync(path.join(webPagesDir, 'server', from), path.join(library, item), { recursive: true });
    // The pages that keep their own users site list the desktop's class there too: each carries
    // the file exchange's copy of its users site, the list with the record of whose list it is (a
    // list of one users site under another's record would give its logins to other people).
    for (const item of Object.keys(pages).filter((i) => !pages[i].desktop))
        for (const file of ['aula.php', 'aula_taken.php'])
            fs.copyFileSync(path.join(webPagesDir, 'server', 'xarquivos', 'troca', 'aula', file), path.join(library, item, 'aula', file));
    publishAgain(root);
    // The teacher's library window fits the items to the desktop.
    const luis = await deskLogin(php, 'luis', passwords.luis, site);
    const listed = JSON.parse(await post(luis, `${site}/php/plexonLibraryXML.php`, { action: 'getLibrary' }));
    assert.deepEqual([...listed.folder].sort(), Object.keys(pages).sort());
    const messengerTeacher = await pupilOf(php, 'mensaxes', 'luis');
    await post(messengerTeacher, at('mensaxes', 'php/plexonMessenger.php'),
               { action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '' });

    // Both pupils store through every page; the administration's own pupil through the desktop's.
    const store = async (login, items = Object.keys(pages), password) => {
        for (const item of items) await pages[item].store(await pupilOf(php, item, login, password), mark(login));
    };
    await store('alu07');
    await store('alu08');
    const before = {};
    for (const item of Object.keys(pages)) {
        before[item] = storesOf(root, item);
        for (const login of ['alu07', 'alu08']) {
            assert.notDeepEqual(theirs(before[item], login, item).lines, [], `${login} stored in ${item}`);
            if (pages[item].hers) assert.ok(Object.keys(before[item]).some((f) => pages[item].hers(f, login, before[item])), `${login}'s files in ${item}`);
        }
    }

    // Published without her, then with her login again before any page of the library is opened:
    // the new pupil under it finds nothing of hers in any page.
    publishAgain(root, 'alu07');
    assert.equal((await deskLogin(php, 'alu07', passwords.alu07, site)).token, '', 'she is refused');
    publishAgain(root);
    for (const [item, page] of Object.entries(pages)) {
        const again = await pupilOf(php, item, 'alu07');
        assert.equal((await page.read(again)).includes(mark('alu07')), false, `${item} shows her nothing`);
        const now = storesOf(root, item);
        assert.deepEqual(theirs(now, 'alu07', item), { files: [], lines: [] }, `${item} holds nothing of hers`);
        assert.deepEqual(theirs(now, 'alu08', item), theirs(before[item], 'alu08', item), `${item} keeps her classmate's`);
        // Only her records went: the classmate's own files are as they were, byte for byte.
        for (const file of theirs(before[item], 'alu08', item).files)
            if (!theirs(before[item], 'alu07', item).files.includes(file)) assert.equal(now[file], before[item][file], `${item}/${file}`);
    }
    // What she stores now is hers, and it stays at the next request.
    await store('alu07', ['voces', 'debate']);
    await publishAgain(root);
    assert.ok(theirs(storesOf(root, 'debate'), 'alu07', 'debate').lines.length > 0);
    await pages.debate.read(await pupilOf(php, 'debate', 'alu07'));
    assert.ok(theirs(storesOf(root, 'debate'), 'alu07', 'debate').lines.length > 0, 'a new pupil under her login keeps what he stores');
    assert.deepEqual(php.problems(), []);
});

test('a pupil the desktop\'s administration deletes leaves nothing in its library, and one it adds under her login starts empty',
     { skip }, async () => {
    const { root, php } = await serveMwSites();
    const library = path.join(siteFolder(root, 'mw'), 'library');
    // A pupil the administration adds is in none of a poster's groups.
    const desktopPages = Object.keys(pages).filter((item) => pages[item].desktop && !pages[item].listed);
    for (const item of desktopPages) fs.cpSync(path.join(webPagesDir, 'server', pages[item].from), path.join(library, item), { recursive: true });
    publishAgain(root);
    const luis = await deskLogin(php, 'luis', passwords.luis, site);
    await post(luis, `${site}/php/plexonLibraryXML.php`, { action: 'getLibrary' });
    const add = (name) => post(luis, `${site}/php/plexonXML.php`, { action: 'savenewuser', n_user: 'nova', n_nameuser: name,
                                                                    n_pwd: 'N0vaPass', n_cur: '1A', n_gru: 'G1' });
    assert.deepEqual(JSON.parse(await add('Nova Rei')), { ok: true });
    for (const login of ['nova', 'alu08'])
        for (const item of desktopPages) await pages[item].store(await pupilOf(php, item, login, login === 'nova' ? 'N0vaPass' : undefined), mark(login));
    const before = Object.fromEntries(desktopPages.map((item) => [item, storesOf(root, item)]));
    for (const item of desktopPages) {
        assert.notDeepEqual(theirs(before[item], 'nova', item).lines, [], `nova stored in ${item}`);
        if (pages[item].hers) assert.ok(Object.keys(before[item]).some((f) => pages[item].hers(f, 'nova', before[item])), `nova's files in ${item}`);
    }

    assert.deepEqual(JSON.parse(await post(luis, `${site}/php/plexonXML.php`, { action: 'deleteuser', user: 'nova' })), { ok: true });
    assert.deepEqual(JSON.parse(await add('Nova Outra')), { ok: true });
    for (const [item, page] of desktopPages.map((i) => [i, pages[i]])) {
        const again = await pupilOf(php, item, 'nova', 'N0vaPass');
        assert.equal((await page.read(again)).includes(mark('nova')), false, `${item} shows her nothing`);
        const now = storesOf(root, item);
        assert.deepEqual(theirs(now, 'nova', item), { files: [], lines: [] }, `${item} holds nothing of hers`);
        assert.deepEqual(theirs(now, 'alu08', item), theirs(before[item], 'alu08', item), `${item} keeps her classmate's`);
    }
    assert.deepEqual(php.problems(), []);
});
