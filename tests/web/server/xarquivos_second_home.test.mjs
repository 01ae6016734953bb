// The file exchange published from a second computer (another home of the program) into a folder
// of its own, which the teacher then copies over the served one without deleting, as an FTP
// client uploads: the site never serves its new, empty data folder while the pupils' files lie
// beside it. It says which folder holds them until it is published again over its folder, and
// then every pupil finds every file she had, and the comments of what she shared.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { copyFolder } from '../harness.mjs';
import { Client, languageTexts, noRepublisher, onApache, republish } from './common.mjs';
import { serveSites, skip, site, loggedIn, ask, askJson, idUser, upload, tree } from './xarquivos_site.mjs';

// The data folder the served exchange's settings name.
const named = (root) => fs.readFileSync(path.join(root, 'xarquivos', 'troca', 'php', 'cfg.php'), 'utf8')
    .match(/define \("sharedFold", "plexonWorkFiles\/([^/"]+)\//)[1];

const publishInto = (into, served) =>
    republish('KeptDataTest.PublishesAPageIntoAServedFolder', into,
              { env: { PLEXON_REPUBLISH_TYPE: 'XARQUIVOS', PLEXON_REPUBLISH_NAME: 'troca' }, served });

test('a second home\'s publication copied over the served exchange leaves every pupil her files', { skip: skip || noRepublisher }, async () => {
    const { root, php } = await serveSites();
    const served = path.join(root, 'xarquivos');
    const pupils = [['Ana', 'an4pass'], ['luis', 'lu1s']];
    for (const [user, password] of pupils) {
        const client = await loggedIn(php, user, password);
        await idUser(client);
        await upload(client, [[`diario_${user}.txt`, `de ${user}`]]);
        await upload(client, [[`comun_${user}.txt`, 'de todos']], { fType: '0' });
        await ask(client, { action: 'addXml', fName: '', fileName: `comun_${user}.txt`, coment: `de ${user}`, fType: '0' });
    }
    const found = async () => {
        const work = `plexonWorkFiles/${named(root)}/${named(root)}`;
        const seen = {};
        for (const [user, password] of pupils) {
            const client = await loggedIn(php, user, password);
            const own = (await idUser(client)).roots['1'];
            seen[user] = {
                own: (await tree(client, own)).match(/>[^<>]+\.txt</g),
                shared: (await tree(client, `../${work}_Shared/`)).match(/>[^<>]+\.txt</g),
                comments: await Promise.all(pupils.map(async ([owner]) =>
                    (await askJson(client, { action: 'getInfoFile', fName: `${work}_Shared/comun_${owner}.txt` }))?.coment)),
            };
        }
        return seen;
    };
    const before = await found();
    assert.deepEqual(before.Ana.own, ['>diario_Ana.txt<']);
    assert.deepEqual(before.luis.shared, ['>comun_Ana.txt<', '>comun_luis.txt<']);
    assert.deepEqual(before.luis.comments, ['de Ana', 'de luis']);
    const held = named(root);
    const teacher = await loggedIn(php, 'luis', 'lu1s');

    // The other home publishes the exchange into a folder of its own, beside a copy of the users
    // site, and the teacher copies it over the served one.
    const elsewhere = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-home2-'));
    copyFolder(path.join(served, 'aula'), path.join(elsewhere, 'aula'));
    publishInto(elsewhere);
    // The teacher opened it there once: a request leaves the folder's lock and its mark of the
    // users it forgot, which are no pupil's data.
    for (const work of fs.readdirSync(elsewhere, { recursive: true }).filter((p) => /plexonWorkFiles\/troca_[0-9a-f]{32}$/.test(p))) {
        fs.writeFileSync(path.join(elsewhere, work, '.lock.php'), '');
        fs.writeFileSync(path.join(elsewhere, work, '.forgotten.php'), '<?php exit; ?>\n0\n');
    }
    execFileSync('cp', ['-r', `${elsewhere}/.`, `${served}/`]);
    if (onApache && process.getuid() === 0) {
        const { uid, gid } = fs.statSync(root);
        execFileSync('chown', ['-R', `${uid}:${gid}`, served]);
    }
    // Its settings name its own, empty data folder: every page says instead that the teacher must
    // publish the site again, and tells the teacher, logged in before, which folder holds the data.
    assert.notEqual(named(root), held);
    const visitor = new Client(php.origin);
    for (const address of [`${site}/index.php`, `${site}/php/plexonFileManager.php`]) {
        const answer = await visitor.request(address);
        assert.equal(answer.status, 503, address);
        assert.ok(languageTexts('ServPublicarDeNovo').some((text) => answer.text.includes(text)), answer.text);
        assert.ok(!answer.text.includes(held), answer.text);
        const told = await teacher.request(address);
        assert.equal(told.status, 503, address);
        assert.ok(told.text.includes(`plexonWorkFiles/${held}`), told.text);
    }

    // Published again over its folder (from the second home), the exchange keeps the folder that
    // holds the data.
    publishInto(served, root);
    assert.deepEqual(await found(), before);
    assert.deepEqual(php.problems(), []);
});

test('an exchange whose data folder is gone (an upload that deletes what the other computer lacks) says so, never ' +
     'starting again empty', { skip }, async () => {
    const { root, php } = await serveSites();
    const client = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(client);
    await upload(client, [['diario_Ana.txt', 'de Ana']]);
    const held = named(root);
    fs.rmSync(path.join(root, 'xarquivos', 'troca', 'plexonWorkFiles', held), { recursive: true });
    // A pupil or a visitor is told the store, never the random part of its folder's name.
    const sentences = languageTexts('ServDatosBorrados')
        .map((text) => text.replace('xxx', `plexonWorkFiles/${held.replace(/[0-9a-f]{32}$/, '...')}`));
    for (const [who, address] of [[new Client(php.origin), `${site}/index.php`], [client, `${site}/php/plexonFileManager.php`]]) {
        const answer = await who.request(address);
        assert.equal(answer.status, 503, address);
        assert.ok(sentences.some((sentence) => answer.text.replace(/&#0?39;/g, "'").includes(sentence)), answer.text);
        assert.ok(!answer.text.includes(held), answer.text);
    }
    assert.equal(fs.existsSync(path.join(root, 'xarquivos', 'troca', 'plexonWorkFiles', held)), false);
    assert.deepEqual(php.problems(), []);
});
