// The poster's boards where an upload cannot write over them. Published from a second computer
// into a folder of its own and copied over the served poster without deleting (as an FTP client
// uploads), the site never serves the new, empty boards while the pupils' lie beside it: it says
// which folder holds them until it is published again over its folder, and then every object,
// picture, board picture with the record of whose it is, and lock is there. A poster published
// while the boards' folder had no random part is carried into its folder by its next publication
// with nothing lost. A poster whose boards' folder is gone (deleted by an upload that deletes what
// the other computer lacks) says so, and never starts again empty.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { copyFolder } from '../harness.mjs';
import { nginxMissing } from '../nginx.mjs';
import { Client, languageTexts, noRepublisher, onApache, republish, serveSites } from './common.mjs';
import { change, loggedIn, picture, read, skipWithout, upload, work } from './poster_site.mjs';

const servers = [['', 'the web server of the run'], ...(onApache ? [] : [['nginx', 'nginx with PHP-FPM']])];
const skipOn = (server) => skipWithout('mural') || noRepublisher ||
    (server === 'nginx' && nginxMissing() && 'nginx or PHP-FPM is missing');

// Publishes the poster "otra" into the folder into (behind its users site "aula"), or again over it.
const publish = (into, served) =>
    republish('KeptDataTest.PublishesAPageIntoAServedFolder', into, { env: { PLEXON_REPUBLISH_TYPE: 'POSTER' }, served });

// The boards' folder the served poster's settings name.
const named = (root) => fs.readFileSync(path.join(root, 'poster', 'otra', 'php', 'cfg2.php'), 'utf8')
    .match(/define \("folderWork", "plexonWorkFiles\/([^/"]+)\/"\)/)[1];

// Ana's board as its pupils left it: a text of hers with her lock on it, a picture, and the board's
// picture she gave; and what her classmate and a visitor of the show page read of it, with the
// boards' folder named DATA.
async function pupilsWork(php) {
    const ana = await loggedIn(php, 'otra', 'Ana', 'an4pass');
    const text = await change(ana, 'otra', 'saveXMLBack.php', { typeSave: 'saveNewText', folderG: 'Ana', css: 'left:10px|', url: '', txt: 'Gardada' });
    assert.deepEqual(await upload(ana, 'otra', { action: 'saveImage' }, { folderG: 'Ana', anchoOriginal: '100', anchoThumb: '50' },
                                  { field: 'imaxen', name: 'foto.png', bytes: await picture(200, 100), type: 'image/png' }), { error: 'OK' });
    assert.deepEqual(await upload(ana, 'otra', { action: 'saveProp' }, { folderG: 'Ana', comentaProper: 'O de Ana' },
                                  { field: 'imaxenProper', name: 'eu.png', bytes: await picture(40, 30), type: 'image/png' }), { error: 'OK' });
    assert.equal((await ana.request('/poster/otra/php/openEditXML.php', { form: { typeObj: 'obj', folderG: 'Ana', numId: text.id },
                                                                        headers: { Origin: ana.origin } })).status, 200);
}

async function found(root, php) {
    const data = named(root);
    const luis = await loggedIn(php, 'otra', 'luis', 'lu1s');
    const objects = await read(luis, 'otra', 'giveXMLBack.php', { typeObj: 'objects', folderG: 'Ana' });
    const board = fs.readFileSync(path.join(root, 'poster', 'otra', 'plexonWorkFiles', data, 'Ana', 'objects.xml'), 'utf8');
    const lock = board.match(/<id>1<\/id>[\s\S]*?<isOpen>([^<]*)<\/isOpen>[\s\S]*?<usrOpen>([^<]*)<\/usrOpen>/).slice(1);
    const visitor = new Client(php.origin);
    const shown = await read(visitor, 'otra', 'giveXMLShow.php', { typeObj: 'objects', path: `../plexonWorkFiles/${data}/Ana` });
    const pictures = objects.listInnerHtml.split('~').filter((inner) => inner.startsWith('../plexonWorkFiles/'));
    const list = fs.readFileSync(path.join(root, 'poster', 'otra', 'plexonWorkFiles', data, 'foldersWork.xml'), 'utf8');
    const thumb = list.match(/<title>O de Ana<\/title>\s*<thumb>([^<]+)<\/thumb>/)?.[1];
    const served = async (address) => (await visitor.request(`/poster/otra/${address.replace(/^\.\.\//, '')}`)).status;
    return JSON.parse(JSON.stringify({
        objects, lock, shown: shown?.listInnerHtml,
        owner: list.match(/<folderUsu>Ana<\/folderUsu>\s*<thumbUsu>([^<]*)<\/thumbUsu>/)?.[1],
        served: await Promise.all([...pictures, thumb].map(served)),
    }).split(data).join('DATA'));
}

// The served folder's files made its owner's, as an upload or a publication there leaves them
// (the servers' workers run as that owner when the tests run as root).
function own(root) {
    if (process.getuid() !== 0) return;
    const { uid, gid } = fs.statSync(root);
    execFileSync('chown', ['-R', `${uid}:${gid}`, root]);
}

// Copies from over into (cp -r from/. into/), as an upload that deletes nothing.
function copyOver(from, into, root) {
    execFileSync('cp', ['-r', `${from}/.`, `${into}/`]);
    own(root);
}

for (const [server, title] of servers) {
    const serve = () => serveSites('poster', { at: 'poster', ...(server ? { server } : {}) });
    // The poster published, on the class's sites of this server, and a pupil's work stored on it.
    const servedWithWork = async () => {
        const { root, php } = await serve();
        const served = path.join(root, 'poster');
        publish(served, root);
        own(root);
        await pupilsWork(php);
        return { root, php, served };
    };

    test(`on ${title}, a second home's poster copied over the served one says where the boards are until published again, ` +
         'which keeps every board', { skip: skipOn(server) }, async () => {
        const { root, php, served } = await servedWithWork();
        const before = await found(root, php);
        assert.deepEqual(before.lock, ['Y', 'Ana']);
        assert.equal(before.owner, 'Ana');
        assert.deepEqual(before.served, [200, 200]);
        const held = named(root);

        // The other home publishes the poster into a folder of its own, beside a copy of the users
        // site, and the teacher copies it over the served one.
        const elsewhere = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-home2-'));
        copyFolder(path.join(served, 'aula'), path.join(elsewhere, 'aula'));
        publish(elsewhere);
        // The teacher logged in before the copy is told the folder; a visitor only that the site
        // must be published again, never the folder's name.
        const luis = await loggedIn(php, 'otra', 'luis', 'lu1s');
        copyOver(elsewhere, served, root);
        assert.notEqual(named(root), held);
        const visitor = new Client(php.origin);
        const publishAgain = languageTexts('ServPublicarDeNovo');
        const unescaped = (html) => html.replace(/&#0?39;/g, "'").replace(/&quot;/g, '"').replace(/&amp;/g, '&');
        for (const address of ['/poster/otra/index.php', '/poster/otra/php/giveXMLShow.php?typeObj=list',
                               '/poster/otra/php/openPoster.php?num=1']) {
            const answer = await visitor.request(address);
            assert.equal(answer.status, 503, address);
            assert.ok(publishAgain.some((sentence) => unescaped(answer.text).includes(sentence)), answer.text);
            assert.ok(!answer.text.includes(held), answer.text);
            const told = await luis.request(address);
            assert.equal(told.status, 503, address);
            assert.ok(told.text.includes(`plexonWorkFiles/${held}`), told.text);
        }

        publish(served, root);
        own(root);
        assert.equal(named(root), held);
        assert.deepEqual(await found(root, php), before);
        assert.deepEqual(php.problems(), []);
    });

    test(`on ${title}, a poster whose boards' folder had no random part is carried into its folder by its next ` +
         'publication, with every object, picture, owner and lock', { skip: skipOn(server) }, async () => {
        const { root, php, served } = await servedWithWork();
        const before = await found(root, php);

        // The site as it was published before: its boards in plexonWorkFiles/otra, named so, and no
        // records of its data folders.
        const site = path.join(served, 'otra');
        const data = named(root);
        fs.renameSync(work(root, 'otra'), path.join(site, 'plexonWorkFiles', 'otra'));
        fs.rmSync(path.join(site, 'plexonWorkFiles', 'otra', '.htsite.php'));
        fs.rmSync(path.join(site, 'php', '.htdata.php'));
        for (const file of fs.readdirSync(site, { recursive: true }).map((f) => path.join(site, f)))
            if (/\.xml$|cfg2\.php$/.test(file) && fs.statSync(file).isFile())
                fs.writeFileSync(file, fs.readFileSync(file, 'utf8').split(data).join('otra'));
        assert.equal(named(root), 'otra');
        assert.deepEqual(await found(root, php), before, 'the older layout serves the same boards');

        publish(served, root);
        own(root);
        assert.equal(fs.existsSync(path.join(site, 'plexonWorkFiles', 'otra')), false);
        assert.match(named(root), /^otra_[0-9a-f]{32}$/);
        assert.deepEqual(await found(root, php), before);
        assert.deepEqual(php.problems(), []);
    });

    test(`on ${title}, a poster whose boards' folder is gone says so to pupils and visitors rather than start empty, ` +
         'until it is published again', { skip: skipOn(server) }, async () => {
        const { root, php, served } = await servedWithWork();
        const held = named(root);
        // The upload of a second computer's folders that deletes what that computer lacks.
        fs.rmSync(work(root, 'otra'), { recursive: true });
        // A pupil or a visitor is told the store, never the random part of its folder's name.
    const sentences = languageTexts('ServDatosBorrados')
        .map((text) => text.replace('xxx', `plexonWorkFiles/${held.replace(/[0-9a-f]{32}$/, '...')}`));
        const unescaped = (html) => html.replace(/&#0?39;/g, "'").replace(/&quot;/g, '"').replace(/&amp;/g, '&');
        const ana = new Client(php.origin);
        await ana.login('/poster/otra/php/openPoster.php', 'Ana', 'an4pass').catch(() => null);
        for (const [client, address] of [[new Client(php.origin), '/poster/otra/index.php'],
                                         [new Client(php.origin), '/poster/otra/php/giveXMLShow.php?typeObj=list'],
                                         [ana, '/poster/otra/php/giveXMLBack.php?typeObj=objects&folderG=Ana'],
                                         [ana, '/poster/otra/php/openPoster.php?num=1']]) {
            const answer = await client.request(address);
            assert.equal(answer.status, 503, address);
            assert.ok(sentences.some((sentence) => unescaped(answer.text).includes(sentence)), answer.text);
            assert.ok(!answer.text.includes(held), answer.text);
        }
        assert.equal(fs.existsSync(path.join(served, 'otra', 'plexonWorkFiles', held)), false, 'nothing is made again');

        // Published again, the teacher has it start anew.
        publish(served, root);
        own(root);
        assert.notEqual(named(root), held);
        assert.equal((await new Client(php.origin).request('/poster/otra/index.php')).status, 200);
        assert.deepEqual(php.problems(), []);
    });
}
