// A poster of one board per pupil inside a class desktop: opening a board brings the boards in
// line with the desktop's pupils, and a desktop database that cannot be read changes nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client } from './common.mjs';
import { boardsName, serveSites, skipWithout, runPhp } from './poster_site.mjs';

const skip = skipWithout('mural');

// The key file of the desktop (a scrambling of names that can be undone) and its database.
const keyFile = `<?php
define("uName", "aula"); define("keynum", "k3y"); define("dbFolder", "db_aula");
function encod($s, $k) { return base64_encode($k . "|" . $s); }
function decod($s, $k) { return substr((string) base64_decode($s), strlen($k) + 1); }
`;

// Gives the tree the owner of the served folder (on Apache under root, its workers' user).
function ownLike(root, dir) {
    const { uid, gid } = fs.statSync(root);
    fs.chownSync(dir, uid, gid);
    for (const entry of fs.readdirSync(dir, { withFileTypes: true }))
        if (entry.isDirectory()) ownLike(root, path.join(dir, entry.name));
        else fs.lchownSync(path.join(dir, entry.name), uid, gid);
}

async function writeDatabase(desk, users) {
    const file = path.join(desk, 'db_aula', 'aula.db');
    fs.rmSync(file, { force: true });
    if (users === null) return file;
    const rows = users === 'no table' ? 'true' : JSON.stringify(users);
    await runPhp(desk, `require 'php/paraUsu.php'; $d = new PDO('sqlite:db_aula/aula.db');
        $rows = ${rows === 'true' ? 'null' : `json_decode(${JSON.stringify(rows)}, true)`};
        if ($rows === null) { $d->exec('CREATE TABLE other (x TEXT)'); exit; }
        $d->exec('CREATE TABLE users (username TEXT PRIMARY KEY,password TEXT,fullsusername TEXT,cur TEXT,gru TEXT,usertype TEXT)');
        $q = $d->prepare('INSERT INTO users (username, usertype) VALUES (?, ?)');
        foreach ($rows as [$u, $t]) $q->execute([encod($u, keynum), encod($t, keynum)]);`);
    return file;
}

test('opening a board in a class desktop follows its pupils, and an unreadable database changes nothing', { skip }, async () => {
    const { root, php: server } = await serveSites();
    // The published poster as the desktop's library holds it: para.php saying it lives inside a
    // desktop whose users site (and key file) lie two folders up. Its logins are its own users
    // site's here, copied there (the library's own test plays it under the desktop's).
    const desk = path.join(root, 'desk');
    const site = path.join(desk, 'lib', 'mural');
    fs.cpSync(path.join(root, 'poster', 'mural'), site, { recursive: true });
    fs.cpSync(path.join(root, 'poster', 'mural', 'aula'), path.join(desk, 'aula'), { recursive: true });
    const para = path.join(site, 'php', 'para.php');
    fs.writeFileSync(para, fs.readFileSync(para, 'utf8').replace('define("prof2","");', 'define("prof2","../");')
        .replace('define("profUname","");', 'define("profUname","../../");'));
    fs.mkdirSync(path.join(desk, 'php'));
    fs.mkdirSync(path.join(desk, 'db_aula'));
    fs.writeFileSync(path.join(desk, 'php', 'paraUsu.php'), keyFile);
    ownLike(root, desk);
    const work = path.join(site, 'plexonWorkFiles', boardsName(site));
    const list = () => fs.readFileSync(path.join(work, 'foldersWork.xml'), 'utf8');
    const anaId = list().match(/<id>(\d+)<\/id>\s*<title>Ana<\/title>/)[1];

    const luis = new Client(server.origin);
    await luis.login('/desk/lib/mural/php/plexonPosterXML.php?typeFunc=giveMeDate', 'luis', 'lu1s');
    const open = async () => (await luis.request(`/desk/lib/mural/php/openPoster.php?num=${anaId}`)).headers.get('location');

    const before = list();
    for (const [why, users] of [['no database', null], ['a database without the users', 'no table'], ['no users at all', []]]) {
        const file = await writeDatabase(desk, users);
        const bytes = fs.existsSync(file) ? fs.readFileSync(file) : null;
        assert.equal(await open(), 'introDatos.php?folderGroup=Ana', why);
        assert.equal(list(), before, why);
        assert.ok(fs.existsSync(path.join(work, 'carla', 'objects.xml')), why);
        assert.deepEqual(fs.existsSync(file) ? fs.readFileSync(file) : null, bytes, `${why}: the database is only read`);
    }

    // Ana and berto stay, nuevo joins, carla and the thirty left; a name that is no folder name
    // gets no board.
    const file = await writeDatabase(desk, [['Ana', 'alumno'], ['berto', 'alumno'], ['nuevo', 'alumno'],
                                            ['../fora', 'alumno'], ['luis', 'profe'], ['coord', 'admin']]);
    const bytes = fs.readFileSync(file);
    const highest = Math.max(...[...before.matchAll(/<id>(\d+)<\/id>/g)].map((m) => Number(m[1])));
    assert.equal(await open(), 'introDatos.php?folderGroup=Ana');
    const after = list();
    const entries = [...after.matchAll(/<id>(\d+)<\/id>\s*<title>([^<]*)<\/title>\s*<thumb\/?>(?:<\/thumb>)?\s*<folderName>([^<]*)<\/folderName>\s*<folderUsu>([^<]*)<\/folderUsu>/g)]
        .map(([, id, title, folder, user]) => [id, title, folder, user]);
    assert.deepEqual(entries.map((e) => e[3]), ['Ana', 'berto', 'nuevo']);
    assert.deepEqual(entries[2], [String(highest + 1), 'nuevo', `../plexonWorkFiles/${boardsName(site)}/nuevo`, 'nuevo']);
    assert.equal(fs.readFileSync(path.join(work, 'nuevo', 'objects.xml'), 'utf8'),
                 fs.readFileSync(path.join(work, 'dummy', 'objects.xml'), 'utf8'));
    assert.deepEqual(fs.readdirSync(work).filter((f) => !f.includes('.')).sort(), ['Ana', 'berto', 'dummy', 'nuevo']);
    assert.equal(fs.existsSync(path.join(site, 'plexonWorkFiles', 'fora')), false);
    assert.deepEqual(fs.readFileSync(file), bytes);
    // Opening again changes nothing more.
    assert.equal(await open(), 'introDatos.php?folderGroup=Ana');
    assert.equal(list(), after);
    assert.deepEqual(server.problems(), []);
});
