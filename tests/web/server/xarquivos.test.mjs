// The file exchange's server scripts over HTTP: personal folders made at the first call, files
// uploaded, indexed, listed, shown, renamed, moved, copied, rotated, downloaded and deleted in
// the folders each user may use, and nothing changed by requests that leave them, by names a
// server would run, by pictures too large, by files past the limits, by links or by other sites.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { onApache, removeUsers } from './common.mjs';
import { serveSites, skip, site, loggedIn, ask, askJson, idUser, upload, tree, workFolder, picture,
         pictureFacts, wellFormed, answeredAlike } from './xarquivos_site.mjs';

// The bytes of every file below a folder.
const folderBytes = (folder) => fs.readdirSync(folder, { recursive: true })
    .map((f) => fs.statSync(path.join(folder, f))).filter((s) => s.isFile()).reduce((sum, s) => sum + s.size, 0);

test('users get their folders; a teacher sees the pupils whose teacher he is', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const teacher = await idUser(luis);
    assert.equal(teacher.userType, 'profe');
    assert.equal(teacher.userName, 'Luis Pena');
    assert.deepEqual(teacher.allUser.Ana, 'Ana Díaz');
    assert.ok(!('berto' in teacher.allUser), 'berto is not a pupil of Luis');
    assert.equal(teacher.roots['1'], `${work.root}_Profesorado/${work.own('luis')}/`);
    assert.equal(teacher.roots['2'], `${work.root}_Alumnado/`);
    // The administrator is a teacher here, with no pupils of his own.
    const coord = await idUser(await loggedIn(php, 'coord', 'c00rd'));
    assert.equal(coord.userType, 'admin');
    assert.deepEqual(coord.allUser, []);
    assert.equal(coord.roots['2'], `${work.root}_Alumnado/`);
    const pupil = await idUser(ana);
    assert.deepEqual(pupil.allUser, []);
    assert.equal(pupil.roots['2'], '');
    assert.equal(pupil.roots['1'], `${work.root}_Alumnado/${work.own('Ana')}/`);
    for (const folder of [path.join(work.teachers, work.own('luis')), path.join(work.pupils, work.own('Ana'))])
        assert.equal(fs.readFileSync(path.join(folder, 'index.php'), 'utf8').includes('//XARQUIVOS-dummy php'), true);
    // Each pupil's figures are her own folder's against her share: the pupils' 12 MB shared
    // evenly among the 33 pupils the users site lists.
    const berto = await loggedIn(php, 'berto', 'b3rto');
    await idUser(berto);
    await upload(ana, [['a.txt', 'x'.repeat(1000)]]);
    const anaState = await askJson(ana, { action: 'getStateFolder', fType: '1' });
    const bertoState = await askJson(berto, { action: 'getStateFolder', fType: '1' });
    // Placeholders included: every byte below her folder counts.
    const bytes = folderBytes(path.join(work.pupils, work.own('Ana')));
    assert.equal(anaState.useSize, bytes);
    assert.equal(anaState.state, `${(bytes / 1024).toFixed(2)} kB / 372.36 kB`);
    assert.equal(anaState.sMax, String(Math.floor(12582912 / 33)));
    assert.deepEqual([bertoState.useSize, bertoState.sMax], [folderBytes(path.join(work.pupils, work.own('berto'))), anaState.sMax]);
    // The teachers' 300 MB among the three teachers.
    assert.equal((await askJson(luis, { action: 'getStateFolder', fType: '1' })).sMax, String(Math.floor(300 * 1048576 / 3)));
    assert.deepEqual(await askJson(ana, { action: 'getStateFolder', fType: '2' }),
                     { state: '', useSize: null, sMax: null });
});

test('a pupil uploads, comments, views, renames, moves, copies, rotates, downloads and deletes', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    const mine = path.join(work.pupils, work.own('Ana'));
    const sent = await upload(ana, [['Canción.mp3', 'ID3 musica'], ['notas.txt', 'Olá <b>negra</b>\nsegunda']]);
    assert.deepEqual(sent.json(), { 'Canción.mp3': `${work.root}_Alumnado/${work.own('Ana')}/Cancion.mp3`,
                                    'notas.txt': `${work.root}_Alumnado/${work.own('Ana')}/notas.txt` });
    assert.deepEqual(fs.readdirSync(mine).sort(), ['Cancion.mp3', 'index.php', 'notas.txt']);
    const log = fs.readFileSync(path.join(work.base, 'upload.log.php'), 'utf8');
    assert.ok(log.startsWith('<?php exit; ?>'));
    assert.equal(log.match(/==>Ana\n/g).length, 2);
    assert.match(log, /File-->\.\.\/plexonWorkFiles\/.*\/Ana_[0-9a-f]{32}\/Cancion\.mp3 IP:127\.0\.0\.1/);
    for (const [fileName, coment] of [['Canción.mp3', 'A miña canción'], ['notas.txt', 'Apuntes & <b>']])
        await ask(ana, { action: 'addXml', fName: '', fileName, coment, fType: '1' });
    // Uploaded again under the same name: the first stays as it was, the second takes a name of
    // its own and an entry of its own.
    const again = await upload(ana, [['notas.txt', 'outra versión']]);
    assert.deepEqual(again.json(), { 'notas.txt': `${work.root}_Alumnado/${work.own('Ana')}/notas_1.txt` });
    await ask(ana, { action: 'addXml', fName: '', fileName: 'notas_1.txt', coment: 'Apuntes novos', fType: '1' });
    assert.equal(fs.readFileSync(path.join(mine, 'notas.txt'), 'utf8'), 'Olá <b>negra</b>\nsegunda');
    assert.equal(fs.readFileSync(path.join(mine, 'notas_1.txt'), 'utf8'), 'outra versión');
    assert.equal(work.indexText().match(/<file>/g).length, 3);
    assert.ok(await wellFormed(work.index));
    await ask(ana, { action: 'deleteFile', fName: `${work.site}_Alumnado/${work.own('Ana')}/notas_1.txt` });
    const info = await askJson(ana, { action: 'getInfoFile', fName: `${work.site}_Alumnado/${work.own('Ana')}/notas.txt` });
    assert.equal(info.coment, 'Apuntes & <b>');
    assert.equal(info.usr, 'Ana');
    assert.equal(info.tab, '1');
    assert.match(info.datetime, /^\d\d-\d\d-\d{4} \d\d:\d\d:\d\d$/);
    // The text viewer shows markup as text and keeps UTF-8.
    const txt = await askJson(ana, { action: 'getTxt', fName: `${work.site}_Alumnado/${work.own('Ana')}/notas.txt` });
    assert.equal(txt.txt, '<div align="justify" style="margin:5px;">Olá &lt;b&gt;negra&lt;/b&gt;\n<br/>segunda<br/></div>');

    // The tree: folders first, then files, placeholders hidden, names as text.
    await ask(ana, { action: 'makeDir', fName: 'sub', fType: '1' });
    const level = await tree(ana, `${work.root}_Alumnado/${work.own('Ana')}/`);
    assert.equal(level, `<ul class="jqueryFileTree" style="display: none;"><li class="directory collapsed"><a href="#" rel="${work.root}_Alumnado/${work.own('Ana')}/sub/">sub</a></li>` +
                 `<li class="file ext_mp3"><a href="#" rel="${work.root}_Alumnado/${work.own('Ana')}/Cancion.mp3">Cancion.mp3</a></li>` +
                 `<li class="file ext_txt"><a href="#" rel="${work.root}_Alumnado/${work.own('Ana')}/notas.txt">notas.txt</a></li></ul>`);
    assert.equal(await tree(ana, `${work.root}_Alumnado/${work.own('Ana')}/sub/`),
                 '<ul class="jqueryFileTree" style="display: none;"></ul>');

    // Rename keeps an allowed extension; move and copy carry the index entry along.
    await ask(ana, { action: 'renameFile', fName: `${work.site}_Alumnado/${work.own('Ana')}/notas.txt`,
                     newname: `${work.site}_Alumnado/${work.own('Ana')}/apuntes.txt` });
    const moved = await askJson(ana, { action: 'moveFile', m_file: `${work.root}_Alumnado/${work.own('Ana')}/apuntes.txt`,
                                       n_file: 'apuntes.txt', m_dir: `${work.root}_Alumnado/${work.own('Ana')}/sub/` });
    assert.deepEqual(moved, { status: 't' });
    const copied = await askJson(ana, { action: 'copyFile', m_file: `${work.root}_Alumnado/${work.own('Ana')}/sub/apuntes.txt`,
                                        n_file: 'apuntes.txt', m_dir: `${work.root}_Shared/`, fType: '0' });
    assert.deepEqual(copied, { status: 't' });
    assert.ok(fs.existsSync(path.join(work.shared, 'apuntes.txt')));
    // The index holds the files, and the folder she made with its maker.
    const entries = [...work.indexText().matchAll(/<path>(.*?)<\/path>/g)].map((m) => m[1]);
    assert.deepEqual(entries.sort(), [`${work.root}_Alumnado/${work.own('Ana')}/Cancion.mp3`, `${work.root}_Alumnado/${work.own('Ana')}/sub`,
                                      `${work.root}_Alumnado/${work.own('Ana')}/sub/apuntes.txt`,
                                      `${work.root}_Shared/apuntes.txt`]);
    const shared = await askJson(ana, { action: 'getInfoFile', fName: `${work.site}_Shared/apuntes.txt` });
    assert.deepEqual([shared.coment, shared.tab], ['Apuntes & <b>', '0']);

    // A picture turned a quarter to the right: 300 x 200 becomes 200 x 300, red corner at the top right.
    await upload(ana, [['foto.png', await picture(300, 200)]]);
    assert.equal(await pictureFacts(path.join(mine, 'foto.png')), '300x200 fa0000 2878c8');
    assert.deepEqual(await askJson(ana, { action: 'rotateImg', file: `${work.root}_Alumnado/${work.own('Ana')}/foto.png`, rot: '-90', type: 'png' }),
                     { file: `${work.root}_Alumnado/${work.own('Ana')}/foto.png`, status: 't' });
    assert.equal(await pictureFacts(path.join(mine, 'foto.png')), '200x300 2878c8 fa0000');

    // Download: the file as an attachment; a missing or refused one says so.
    const down = await ana.request(`${site}/php/plexonFileManager.php?action=download&&Arquivo=${encodeURIComponent(`${work.site}_Alumnado/${work.own('Ana')}/Cancion.mp3`)}`);
    assert.equal(down.text, 'ID3 musica');
    assert.match(down.headers.get('content-disposition'), /attachment; filename="Cancion.mp3"/);
    assert.equal((await ana.request(`${site}/php/plexonFileManager.php?action=download&&Arquivo=${work.site}_Alumnado/${work.own('Ana')}/non.mp3`)).text,
                 `The file: ../${work.site}_Alumnado/${work.own('Ana')}/non.mp3 does not exist`);
    assert.equal((await ana.request(`${site}/php/plexonFileManager.php?action=download&&Arquivo=php/cfg.php`)).text,
                 'The file: ../php/cfg.php cannot be downloaded');

    // Delete: file and entry gone, the deletion logged.
    await ask(ana, { action: 'deleteFile', fName: `${work.site}_Alumnado/${work.own('Ana')}/Cancion.mp3` });
    assert.ok(!fs.existsSync(path.join(mine, 'Cancion.mp3')));
    assert.ok(!work.indexText().includes('Cancion.mp3'));
    assert.match(fs.readFileSync(path.join(work.base, 'deleted.log.php'), 'utf8'), /==>Ana\n.* File-->.*Cancion\.mp3 IP:/);
    // Deleting a folder removes what it held from the index; the personal root itself stays.
    await ask(ana, { action: 'deleteDir', fName: 'sub', fType: '1' });
    assert.ok(!fs.existsSync(path.join(mine, 'sub')));
    assert.ok(!work.indexText().includes('sub/apuntes.txt'));
    await ask(ana, { action: 'deleteDir', fName: '', fType: '1' });
    assert.ok(fs.existsSync(mine));
    // Logout ends the session: the next call gets the login page.
    assert.deepEqual(await askJson(ana, { action: 'logout' }), { status: 'logout' });
    assert.match((await ask(ana, { action: 'getIdUser' })).text, /id="entraUsu"/);
});

test('a teacher works in a pupil\'s folder; pupils never reach another\'s', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const berto = await loggedIn(php, 'berto', 'b3rto');
    for (const client of [luis, ana, berto]) await idUser(client);
    await upload(ana, [['traballo.pdf', '%PDF-1.4 traballo']]);
    await ask(ana, { action: 'addXml', fName: '', fileName: 'traballo.pdf', coment: 'Meu', fType: '1' });
    const anaFile = `${work.site}_Alumnado/${work.own('Ana')}/traballo.pdf`;
    // The teacher lists the pupils' folders and works inside Ana's.
    assert.match(await tree(luis, `${work.root}_Alumnado/`), /rel="[^"]*_Alumnado\/Ana_[0-9a-f]{32}\/">Ana</);
    assert.equal((await upload(luis, [['correccion.txt', 'Ben']], { fType: '2', fol: `${work.own('Ana')}/` })).json()['correccion.txt'],
                 `${work.root}_Alumnado/${work.own('Ana')}/correccion.txt`);
    await ask(luis, { action: 'makeDir', fName: `${work.own('Ana')}/notas`, fType: '2' });
    assert.ok(fs.existsSync(path.join(work.pupils, work.own('Ana'), 'notas', 'index.php')));
    // ... but makes no folder in the pupils' root, and never deletes that root.
    await ask(luis, { action: 'makeDir', fName: 'falso', fType: '2' });
    await ask(luis, { action: 'deleteDir', fName: '', fType: '2' });
    assert.ok(!fs.existsSync(path.join(work.pupils, 'falso')));
    assert.ok(fs.existsSync(path.join(work.pupils, work.own('Ana'))));

    // berto on Ana's folder: nothing listed, read, changed or taken.
    const before = work.files();
    const index = work.indexText();
    assert.equal(await tree(berto, `${work.root}_Alumnado/${work.own('Ana')}/`), '');
    assert.equal(await tree(berto, `${work.root}_Alumnado/`), '');
    assert.equal((await ask(berto, { action: 'getInfoFile', fName: anaFile })).text, '');
    assert.match((await askJson(berto, { action: 'getTxt', fName: `${work.site}_Alumnado/${work.own('Ana')}/correccion.txt` })).txt, /margin:5px;"><\/div>$/);
    for (const form of [
        { action: 'deleteFile', fName: anaFile },
        { action: 'renameFile', fName: anaFile, newname: `${work.site}_Alumnado/${work.own('berto')}/traballo.pdf` },
        { action: 'makeDir', fName: `${work.own('Ana')}/x`, fType: '2' },
        { action: 'deleteDir', fName: work.own('Ana'), fType: '2' },
        { action: 'deleteDir', fName: `../${work.own('Ana')}`, fType: '1' },
        { action: 'addXml', fName: `../${work.own('Ana')}/`, fileName: 'traballo.pdf', coment: 'meu', fType: '1' },
        { action: 'rotateImg', file: `../${anaFile}`, rot: '-90', type: 'pdf' },
    ])
        await ask(berto, form);
    for (const [m_file, m_dir] of [[`../${anaFile}`, `${work.root}_Alumnado/${work.own('berto')}/`],
                                   [`${work.root}_Alumnado/${work.own('berto')}/index.php`, `${work.root}_Alumnado/${work.own('Ana')}/`]])
        assert.deepEqual(await askJson(berto, { action: 'copyFile', m_file, n_file: 'traballo.pdf', m_dir, fType: '1' }),
                         { status: 'f' });
    assert.deepEqual(await askJson(berto, { action: 'moveFile', m_file: `../${anaFile}`, n_file: 'traballo.pdf',
                                            m_dir: `${work.root}_Alumnado/${work.own('berto')}/` }), { status: 'f' });
    for (const [fType, fol] of [['2', `${work.own('Ana')}/`], ['1', `../${work.own('Ana')}/`]])
        assert.deepEqual((await upload(berto, [['x.txt', 'x']], { fType, fol })).json(), { refused: { 'x.txt': 'folder' } }, fol);
    assert.equal((await berto.request(`${site}/php/plexonFileManager.php?action=download&&Arquivo=${anaFile}`)).text,
                 `The file: ../${anaFile} cannot be downloaded`);
    assert.deepEqual(work.files(), before);
    assert.equal(work.indexText(), index);
    // The teacher deletes Ana's sub-folder and the index forgets what it held.
    await ask(luis, { action: 'deleteDir', fName: `${work.own('Ana')}/notas`, fType: '2' });
    assert.ok(!fs.existsSync(path.join(work.pupils, work.own('Ana'), 'notas')));
});

test('a personal file and the index are reached by address by their owner (and a pupil\'s by the teachers) only', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [luis, ana, berto] = await Promise.all([loggedIn(php, 'luis', 'lu1s'), loggedIn(php, 'Ana', 'an4pass'),
                                                  loggedIn(php, 'berto', 'b3rto')]);
    // Everything berto is told, to look for another's folder in it.
    const told = [JSON.stringify(await idUser(berto))];
    await idUser(ana);
    await idUser(luis);
    await upload(ana, [['diario.txt', 'querido diario']]);
    await upload(ana, [['comun.txt', 'de todos']], { fType: '0' });
    await ask(ana, { action: 'addXml', fName: '', fileName: 'comun.txt', coment: 'para a clase', fType: '0' });
    await upload(luis, [['exame.pdf', '%PDF-1.4 respostas']]);
    const anaFile = `${work.site}_Alumnado/${work.own('Ana')}/diario.txt`;
    const luisFile = `${work.site}_Profesorado/${work.own('luis')}/exame.pdf`;
    // The owner opens the file by its address as the viewers do; the teacher opens the pupil's.
    for (const [client, file, text] of [[ana, anaFile, 'querido diario'], [luis, anaFile, 'querido diario'],
                                        [luis, luisFile, '%PDF-1.4 respostas']])
        assert.equal((await client.request(`${site}/${file}`)).text, text, file);
    assert.match(await tree(luis, `${work.root}_Alumnado/`), new RegExp(`rel="[^"]*/${work.own('Ana')}/">Ana<`));
    // The viewers' kinds as the page opens them: a picture, a sound, a document (asked for by a
    // HEAD first) in the document viewer, whose page answers by its folder's address too.
    const kinds = { 'foto.jpg': await picture(40, 30, 'jpeg'), 'son.mp3': Buffer.from('ID3 son'),
                    'texto.odt': Buffer.from('PK texto') };
    for (const [name, content] of Object.entries(kinds)) {
        fs.writeFileSync(path.join(work.pupils, work.own('Ana'), name), content);
        const address = `${php.origin}${site}/${work.site}_Alumnado/${work.own('Ana')}/${name}`;
        const answer = await fetch(address, { headers: { Cookie: ana.cookieHeader() } });
        assert.equal(answer.status, 200, name);
        assert.ok(Buffer.from(await answer.arrayBuffer()).equals(Buffer.from(content)), name);
    }
    assert.equal((await ana.start(`${site}/${work.site}_Alumnado/${work.own('Ana')}/texto.odt`, { method: 'HEAD' })).status, 200);
    for (const viewer of ['ViewerJS/', 'ViewerJS/index.html'])
        assert.equal((await ana.request(`${site}/${viewer}`)).status, 200, viewer);

    // berto, with the shared folder's address, builds the others' by their logins and the index
    // by the work folder's name: none answers.
    told.push(await tree(berto, `${work.root}_Shared/`), await tree(berto, JSON.parse(told[0]).roots['1']),
              (await upload(berto, [['meu.txt', 'meu']])).text,
              (await ask(berto, { action: 'getInfoFile', fName: `${work.site}_Shared/comun.txt` })).text);
    for (const guess of [`${work.site}_Alumnado/Ana/diario.txt`, `${work.site}_Profesorado/luis/exame.pdf`,
                         `${work.site}.xml`, `plexonWorkFiles/${work.name}/troca.xml`]) {
        const answer = await berto.request(`${site}/${guess}`);
        assert.ok([403, 404].includes(answer.status), `${guess}: ${answer.status}`);
        assert.ok(!/querido|respostas|<files>/.test(answer.text), guess);
    }
    // The kinds' folders by address list nothing.
    for (const folder of [`${work.site}_Alumnado/`, `${work.site}_Profesorado/`, `plexonWorkFiles/${work.name}/`])
        told.push((await berto.request(`${site}/${folder}`)).text);
    for (const text of told)
        for (const secret of [work.own('Ana'), work.own('luis'), path.basename(work.indexAddress)])
            assert.ok(!text.includes(secret), `${secret} in ${text}`);
    assert.deepEqual(php.problems(), []);
});

test('paths out of the user\'s folders, names a server runs, hostile files and the limits change nothing', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    await upload(ana, [['ok.txt', 'ok']]);
    await ask(ana, { action: 'makeDir', fName: 'sub', fType: '1' });
    const mine = `${work.site}_Alumnado/${work.own('Ana')}`;
    const before = work.files();
    const index = work.indexText();
    const unchanged = (what) => {
        assert.deepEqual(work.files(), before, what);
        assert.equal(work.indexText(), index, what);
    };
    // Names a server would run or obey, pages a browser would run, through every way in.
    const names = ['x.php', 'x.PHP', 'x.phtml', 'x.phar', 'x.pht', '.htaccess', '.user.ini', 'x.html', 'x.htm',
                   'x.xhtml', 'x.php.txt', 'x.exe'];
    for (const name of names) {
        assert.deepEqual((await upload(ana, [[name, '<?php echo "ran"; ?>']])).json(),
                         { refused: { [name]: name === 'x.php.txt' ? 'name' : 'kind' } }, name);
        await ask(ana, { action: 'renameFile', fName: `${mine}/ok.txt`, newname: `${mine}/${name}` });
        for (const action of ['moveFile', 'copyFile'])
            assert.deepEqual(await askJson(ana, { action, m_file: `../${mine}/ok.txt`, n_file: name,
                                                  m_dir: `../${mine}/sub/`, fType: '1' }), { status: 'f' }, name);
    }
    unchanged('names');
    // Paths that leave the folders: "../", absolute paths, "a/b" where a name goes.
    for (const fName of ['../', '../../php', '/etc', 'sub/../../berto', 'a/b'])
        await ask(ana, { action: 'makeDir', fName, fType: '1' });
    for (const fol of ['../', '/tmp/', '../../../', 'sub/../../'])
        assert.deepEqual((await upload(ana, [['y.txt', 'y']], { fol })).json(), { refused: { 'y.txt': 'folder' } }, fol);
    for (const newname of [`${mine}/../berto/ok.txt`, '/tmp/ok.txt', `${mine}/sub/ok.txt`, 'php/ok.txt'])
        await ask(ana, { action: 'renameFile', fName: `${mine}/ok.txt`, newname });
    for (const m_dir of ['../php/', '/tmp/', '../../', `../${mine}/../`])
        assert.deepEqual(await askJson(ana, { action: 'moveFile', m_file: `../${mine}/ok.txt`, n_file: 'ok.txt', m_dir }),
                         { status: 'f' }, m_dir);
    assert.deepEqual(await askJson(ana, { action: 'moveFile', m_file: `../${mine}/ok.txt`, n_file: 'a/b.txt',
                                          m_dir: `../${mine}/sub/` }), { status: 'f' });
    for (const fName of ['php/cfg.php', `${mine}/../../../../php/cfg.php`, '/etc/passwd'])
        assert.match((await askJson(ana, { action: 'getTxt', fName })).txt, /margin:5px;"><\/div>$/, fName);
    for (const dir of ['../../', '/', '../php/', `${work.root}_Alumnado/${work.own('Ana')}/../../`])
        assert.equal(await tree(ana, dir), '', dir);
    for (const fType of ['2', '3', '', '../'])
        assert.deepEqual((await upload(ana, [['z.txt', 'z']], { fType })).json(), { refused: { 'z.txt': 'folder' } }, fType);
    unchanged('paths');

    // Pictures by content and size; SVG drawings cleaned of what runs.
    assert.deepEqual((await upload(ana, [['falsa.png', '<?php echo 1; ?>']])).json(), { refused: { 'falsa.png': 'content' } });
    assert.deepEqual((await upload(ana, [['enorme.png', await picture(8000, 5000)]])).json(),
                     { refused: { 'enorme.png': 'content' } });
    unchanged('pictures');
    const svg = '<svg xmlns="http://www.w3.org/2000/svg" onload="alert(1)"><script>alert(2)</script>' +
                '<a href="javascript:alert(3)"><rect width="10" height="10" onclick="alert(4)" fill="red"/></a>' +
                '<foreignObject><body xmlns="http://www.w3.org/1999/xhtml"><script>alert(5)</script></body></foreignObject></svg>';
    await upload(ana, [['debuxo.svg', svg]]);
    const kept = fs.readFileSync(path.join(work.pupils, work.own('Ana'), 'debuxo.svg'), 'utf8');
    assert.ok(kept.includes('<rect width="10" height="10" fill="red"/>'), kept);
    assert.ok(!/script|alert|onload|onclick|foreignObject|javascript/i.test(kept), kept);
    await ask(ana, { action: 'deleteFile', fName: `${mine}/debuxo.svg` });

    // Past the file size (2 MB), the count (4) and her share of the pupils' quota nothing is stored.
    const big = Buffer.alloc(2 * 1048576 + 1, 65);
    assert.deepEqual((await upload(ana, [['grande.txt', big]])).json(), { refused: { 'grande.txt': 'size' } });
    assert.deepEqual((await upload(ana, [1, 2, 3, 4, 5].map((n) => [`f${n}.txt`, 'x']))).json(),
                     { refused: Object.fromEntries([1, 2, 3, 4, 5].map((n) => [`f${n}.txt`, 'count'])) });
    const almost = Buffer.alloc(2 * 1048576 - 10, 66);
    for (let i = 0; i < 5; i++) fs.writeFileSync(path.join(work.pupils, work.own('Ana'), `lleno${i}.txt`), almost);
    assert.deepEqual((await upload(ana, [['mais.txt', almost]])).json(), { refused: { 'mais.txt': 'quota' } });
    for (let i = 0; i < 5; i++) fs.unlinkSync(path.join(work.pupils, work.own('Ana'), `lleno${i}.txt`));
    unchanged('limits');

    // Markup in a kind the servers send untyped would be taken for a page: refused through every
    // way in, while a real archive of that kind and markup in a text stay.
    const page = '<script>window.ran = 1</script>';
    assert.deepEqual((await upload(ana, [['pagina.gzip', page]])).json(), { refused: { 'pagina.gzip': 'content' } });
    unchanged('markup upload');
    await upload(ana, [['marca.txt', page], ['arquivo.gzip', Buffer.from([0x1f, 0x8b, 8, 0, 0, 0])]]);
    const stored = () => fs.readdirSync(path.join(work.pupils, work.own('Ana'))).sort();
    const withMarkup = stored();
    assert.ok(withMarkup.includes('marca.txt') && withMarkup.includes('arquivo.gzip'), withMarkup.join());
    await ask(ana, { action: 'renameFile', fName: `${mine}/marca.txt`, newname: `${mine}/marca.gzip` });
    for (const action of ['moveFile', 'copyFile'])
        assert.deepEqual(await askJson(ana, { action, m_file: `../${mine}/marca.txt`, n_file: 'marca.gzip',
                                              m_dir: `../${mine}/`, fType: '1' }), { status: 'f' }, action);
    assert.deepEqual(stored(), withMarkup);
    assert.equal(fs.readFileSync(path.join(work.pupils, work.own('Ana'), 'marca.txt'), 'utf8'), page);
    for (const name of ['marca.txt', 'arquivo.gzip']) await ask(ana, { action: 'deleteFile', fName: `${mine}/${name}` });

    // Oversized texts are refused; every action as a link, and a POST from another site without
    // the token, is refused.
    await ask(ana, { action: 'addXml', fName: '', fileName: 'ok.txt', coment: 'c'.repeat(2001), fType: '1' });
    unchanged('comment');
    for (const action of ['makeDir', 'deleteFile', 'renameFile', 'moveFile', 'copyFile', 'deleteDir', 'addXml', 'logout'])
        assert.equal((await ana.request(`${site}/php/plexonFileManager.php?action=${action}&fName=${mine}/ok.txt&fType=1`)).status, 403);
    for (const origin of ['http://elsewhere.example', undefined])
        assert.equal((await ask(ana, { action: 'deleteFile', fName: `${mine}/ok.txt` }, { token: false, origin })).status, 403);
    assert.equal((await upload(ana, [['t.txt', 't']], { token: false })).status, 403);
    unchanged('foreign');
});

test('a pupil who fills her share of the pupils\' quota leaves every other pupil his own', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [luis, ana, berto] = await Promise.all([loggedIn(php, 'luis', 'lu1s'), loggedIn(php, 'Ana', 'an4pass'),
                                                  loggedIn(php, 'berto', 'b3rto')]);
    await Promise.all([idUser(luis), idUser(ana), idUser(berto)]);
    const hers = path.join(work.pupils, work.own('Ana'));
    const mine = `${work.root}_Alumnado/${work.own('Ana')}`;
    const share = Number((await askJson(ana, { action: 'getStateFolder', fType: '1' })).sMax);
    const placeholder = folderBytes(hers);
    // Forty uploads of a tenth of her share each, sent at once: only what her share holds is stored.
    const piece = Buffer.alloc(Math.floor(share / 10), 65);
    const sent = await Promise.all(Array.from({ length: 40 }, (_, i) => upload(ana, [[`p${i}.txt`, piece]])));
    const refused = sent.map((answer) => answer.json()).filter((answer) => answer.refused);
    assert.equal(40 - refused.length, Math.floor((share - placeholder) / piece.length));
    assert.ok(refused.every((answer) => Object.values(answer.refused)[0] === 'quota'), JSON.stringify(refused[0]));
    assert.ok(folderBytes(hers) <= share, `${folderBytes(hers)} of ${share}`);

    // Her copy takes room and is refused; her move within her folder takes none. A teacher's file
    // for her takes room of her share: refused in her folder, stored in Berto's.
    await ask(ana, { action: 'makeDir', fName: 'sub', fType: '1' });
    const first = fs.readdirSync(hers).find((f) => f.startsWith('p'));
    assert.deepEqual(await askJson(ana, { action: 'copyFile', m_file: `${mine}/${first}`, n_file: 'copia.txt', m_dir: `${mine}/`,
                                          fType: '1' }), { status: 'f' });
    assert.deepEqual(await askJson(ana, { action: 'moveFile', m_file: `${mine}/${first}`, n_file: first, m_dir: `${mine}/sub/` }),
                     { status: 't' });
    assert.deepEqual((await upload(luis, [['ficha.txt', piece]], { fType: '2', fol: `${work.own('Ana')}/` })).json(),
                     { refused: { 'ficha.txt': 'quota' } });
    assert.deepEqual(Object.keys((await upload(luis, [['ficha.txt', piece]], { fType: '2', fol: `${work.own('berto')}/` })).json()),
                     ['ficha.txt']);
    // Berto's own uploads are stored up to his share, and he is told his own figures.
    assert.deepEqual(Object.keys((await upload(berto, [['meu.txt', piece], ['meu2.txt', piece]])).json()), ['meu.txt', 'meu2.txt']);
    const his = await askJson(berto, { action: 'getStateFolder', fType: '1' });
    assert.deepEqual([his.useSize, Number(his.sMax)], [folderBytes(path.join(work.pupils, work.own('berto'))), share]);
    assert.ok(await wellFormed(work.index));
    assert.deepEqual(php.problems(), []);
});

test('a full log drops the oldest records of whoever holds more than her share, never another\'s', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    await upload(ana, [['un.txt', '1']]);
    const log = path.join(work.base, 'upload.log.php');
    // berto's and carla's records, then Ana's, that fill the megabyte and more.
    const record = (who, i, padding = '') => `\n==>${who}\n01/01/2026 10:00:00 File-->${who}_${i}.txt IP:127.0.0.1${padding}`;
    const others = record('berto', 0) + record('carla', 0);
    const hers = Array.from({ length: 110 }, (_, i) => record('Ana', i, ' '.repeat(10000)));
    fs.writeFileSync(log, `<?php exit; ?>\n${others}${hers.join('')}`);
    const older = path.join(work.base, 'upload.log.old.php');
    fs.writeFileSync(older, '<?php exit; ?>\nolder');
    await upload(ana, [['dous.txt', '2']]);
    const text = fs.readFileSync(log, 'utf8');
    assert.ok(text.length <= 1048576, `${text.length} bytes`);
    assert.ok(text.startsWith(`<?php exit; ?>\n${others}`), 'the others\' records stay as they were');
    assert.match(text, /\n==>Ana\n[^\n]* File-->[^\n]*\/dous\.txt IP:[^\n]*$/);
    // Ana's oldest went, her newest stay.
    const kept = hers.filter((one) => text.includes(one));
    assert.ok(kept.length > 90 && kept.length < 110, `${kept.length} of hers kept`);
    assert.deepEqual(kept, hers.slice(-kept.length));
    assert.equal(fs.readFileSync(older, 'utf8'), '<?php exit; ?>\nolder');
    assert.deepEqual(php.problems(), []);
});

test('a pupil who fills her share of the shared folder leaves the teacher and every other pupil room there', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [luis, ana, berto] = await Promise.all([loggedIn(php, 'luis', 'lu1s'), loggedIn(php, 'Ana', 'an4pass'),
                                                  loggedIn(php, 'berto', 'b3rto')]);
    await Promise.all([idUser(luis), idUser(ana), idUser(berto)]);
    const state = await askJson(ana, { action: 'getStateFolder', fType: '0' });
    const share = Number(state.sMax);
    assert.equal(state.useSize, 0);
    // The shared folder's quota in even shares of every listed user: far less than the whole.
    assert.ok(share > 0 && share * 10 < 500 * 1048576, String(share));
    // Uploads just under the file size (2 MB), sent at once: only what her share holds is stored.
    const chunk = Buffer.alloc(1900 * 1024, 66);
    const count = Math.ceil(share / chunk.length) + 4;
    const sent = await Promise.all(Array.from({ length: count }, (_, i) => upload(ana, [[`s${i}.txt`, chunk]], { fType: '0' })));
    const refused = sent.map((answer) => answer.json()).filter((answer) => answer.refused);
    assert.equal(count - refused.length, Math.floor(share / chunk.length));
    assert.ok(refused.every((answer) => Object.values(answer.refused)[0] === 'quota'), JSON.stringify(refused[0]));
    const hers = await askJson(ana, { action: 'getStateFolder', fType: '0' });
    assert.deepEqual([hers.useSize, Number(hers.sMax)], [(count - refused.length) * chunk.length, share]);
    // A copy of hers into the shared folder takes room of her share and is refused.
    assert.deepEqual(await askJson(ana, { action: 'copyFile', m_file: `${work.root}_Shared/s0.txt`, n_file: 'copia.txt',
                                          m_dir: `${work.root}_Shared/`, fType: '0' }), { status: 'f' });
    // The teacher's and Berto's uploads there are stored, and each is told his own figures.
    for (const [who, name] of [[luis, 'ficha.txt'], [berto, 'meu.txt']]) {
        assert.deepEqual(Object.keys((await upload(who, [[name, chunk]], { fType: '0' })).json()), [name]);
        const his = await askJson(who, { action: 'getStateFolder', fType: '0' });
        assert.deepEqual([his.useSize, Number(his.sMax)], [chunk.length, share]);
    }
    assert.ok(await wellFormed(work.index));
    assert.deepEqual(php.problems(), []);
});

test('a refused change of a file tells nothing of files outside the user\'s folders', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [ana, berto] = await Promise.all([loggedIn(php, 'Ana', 'an4pass'), loggedIn(php, 'berto', 'b3rto')]);
    await Promise.all([idUser(ana), idUser(berto)]);
    const theirs = path.join(work.pupils, work.own('berto'), 'foto.png');
    fs.writeFileSync(theirs, await picture(30, 20));
    const before = work.files();
    await answeredAlike(work, 'Ana', 'berto', (form) => askJson(ana, form));
    assert.deepEqual(work.files(), before);
    assert.deepEqual(php.problems(), []);
});

test('thirty pupils upload at once: thirty files and thirty index entries', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        return loggedIn(php, `alu${n}`, `clave${n}`);
    }));
    await Promise.all(pupils.map((client) => idUser(client)));
    await Promise.all(pupils.map(async (client, i) => {
        await upload(client, [[`traballo${i}.txt`, `texto ${i}`]], { fType: '0' });
        await ask(client, { action: 'addXml', fName: '', fileName: `traballo${i}.txt`, coment: `de ${i}`, fType: '0' });
    }));
    assert.equal(fs.readdirSync(work.shared).filter((f) => f.startsWith('traballo')).length, 30);
    assert.equal(work.indexText().match(/<file>/g).length, 30);
    assert.ok(await wellFormed(work.index));
});

test('in the shared folder a pupil deletes only the folders he made; one user\'s entries are capped well under the site\'s', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [luis, ana, berto] = await Promise.all([loggedIn(php, 'luis', 'lu1s'), loggedIn(php, 'Ana', 'an4pass'),
                                                  loggedIn(php, 'berto', 'b3rto')]);
    await Promise.all([idUser(luis), idUser(ana), idUser(berto)]);
    const folder = (name) => path.join(work.shared, name);
    // The teacher's folders hold no file: the pupils' deletes are refused all the same.
    for (const name of ['fichas', 'fichas/tema1', 'baleiro'])
        assert.deepEqual(await askJson(luis, { action: 'makeDir', fName: name, fType: '0' }), { status: 't' }, name);
    // Ana's folder with a folder of the teacher's in it, and one of hers alone.
    for (const [client, name] of [[ana, 'meu'], [luis, 'meu/do_mestre'], [ana, 'outro'], [ana, 'outro/dentro']])
        assert.deepEqual(await askJson(client, { action: 'makeDir', fName: name, fType: '0' }), { status: 't' }, name);
    await upload(ana, [['nota.txt', 'de Ana'], ['outra.txt', 'tamén de Ana']], { fType: '0' });
    await upload(ana, [['nota.txt', 'de Ana']], { fType: '0', fol: 'outro/dentro/' });
    // One made before folders had a maker is the teachers'.
    fs.mkdirSync(folder('vello'));
    // deleter, folder, answer
    const cases = [
        [ana, 'baleiro', { status: 'f', refused: true }], [berto, 'fichas', { status: 'f', refused: true }],
        [ana, 'fichas/tema1', { status: 'f', refused: true }], [ana, 'meu', { status: 'f', refused: true }],
        [ana, 'vello', { status: 'f', refused: true }], [berto, 'outro', { status: 'f', refused: true }],
        [ana, 'outro', { status: 't' }], [luis, 'meu', { status: 't' }], [luis, 'vello', { status: 't' }],
    ];
    for (const [client, name, answer] of cases) {
        const before = fs.existsSync(folder(name));
        assert.deepEqual(await askJson(client, { action: 'deleteDir', fName: name, fType: '0' }), answer, name);
        assert.equal(fs.existsSync(folder(name)), answer.status === 't' ? false : before, name);
    }
    assert.ok(fs.existsSync(folder('fichas/tema1')) && fs.existsSync(folder('baleiro')));
    assert.ok(!work.indexText().includes('outro') && !work.indexText().includes('/meu'), 'the entries go with the folders');

    // Ana at her cap of entries: her uploads and folders are refused, Berto's are stored.
    const entries = Array.from({ length: 1000 }, (_, i) => `<file><tab>1</tab><path>../x/${i}.txt</path><usr>Ana</usr>` +
                               '<datetime>01-01-2026 10:00:00</datetime><coment></coment></file>').join('');
    fs.writeFileSync(work.index, `<?xml version="1.0" encoding="UTF-8"?>\n<files>${work.indexText()
        .replace(/^[\s\S]*?<files>|<\/files>\s*$/g, '')}${entries}</files>\n`);
    // Apache's workers may run as another user, who must be able to write it.
    fs.chmodSync(work.index, 0o666);
    assert.deepEqual((await upload(ana, [['mais.txt', 'un mais']], { fType: '0' })).json(), { refused: { 'mais.txt': 'entries' } });
    assert.deepEqual(await askJson(ana, { action: 'copyFile', m_file: `${work.root}_Shared/outra.txt`, n_file: 'mais.txt',
                                          m_dir: `${work.root}_Shared/`, fType: '0' }), { status: 'f' });
    assert.deepEqual(await askJson(ana, { action: 'makeDir', fName: 'mais', fType: '0' }), { status: 'f' });
    assert.deepEqual(Object.keys((await upload(berto, [['seu.txt', 'de Berto']], { fType: '0' })).json()), ['seu.txt']);
    assert.deepEqual(await askJson(berto, { action: 'makeDir', fName: 'seu', fType: '0' }), { status: 't' });
    assert.ok(!fs.existsSync(folder('mais.txt')) && !fs.existsSync(folder('mais')));
    assert.ok(await wellFormed(work.index));
    assert.deepEqual(php.problems(), []);
});

test('a removed pupil\'s folders, entries and shared files go; what others keep in a shared folder she made stays, listed and theirs', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [luis, ana, berto] = await Promise.all([loggedIn(php, 'luis', 'lu1s'), loggedIn(php, 'Ana', 'an4pass'),
                                                  loggedIn(php, 'berto', 'b3rto')]);
    await Promise.all([idUser(luis), idUser(ana), idUser(berto)]);
    // Her shared folder, with a file of hers, one of Berto's and a folder of the teacher's with
    // his file; a file in her own folder.
    assert.deepEqual(await askJson(ana, { action: 'makeDir', fName: 'traballo', fType: '0' }), { status: 't' });
    await upload(ana, [['nota.txt', 'de Ana']], { fType: '0', fol: 'traballo/' });
    await upload(ana, [['diario.txt', 'so de Ana']]);
    await upload(berto, [['seu.txt', 'de Berto']], { fType: '0', fol: 'traballo/' });
    assert.deepEqual(await askJson(luis, { action: 'makeDir', fName: 'traballo/do_mestre', fType: '0' }), { status: 't' });
    await upload(luis, [['guia.txt', 'do mestre']], { fType: '0', fol: 'traballo/do_mestre/' });
    const shared = path.join(work.shared, 'traballo');
    const theirs = ['seu.txt', 'do_mestre/guia.txt'].map((file) => fs.readFileSync(path.join(shared, file)));
    const entries = () => work.indexText().match(/<(file|folder)>[\s\S]*?<\/\1>/g);
    const othersEntries = entries().filter((entry) => !entry.includes('<usr>Ana</usr>'));
    assert.equal(entries().length - othersEntries.length, 3);
    const herFolder = path.join(work.pupils, work.own('Ana'));

    removeUsers(path.join(root, 'xarquivos', 'troca', 'aula'), ['Ana']);
    const listed = await tree(berto, `${work.root}_Shared/traballo/`);
    assert.match(listed, /seu\.txt/);
    assert.match(listed, /do_mestre/);
    assert.doesNotMatch(listed, /nota\.txt/);
    assert.match(await tree(berto, `${work.root}_Shared/`), /traballo/);
    assert.deepEqual(['seu.txt', 'do_mestre/guia.txt'].map((file) => fs.readFileSync(path.join(shared, file))), theirs);
    assert.ok(!fs.existsSync(path.join(shared, 'nota.txt')) && !fs.existsSync(herFolder));
    assert.deepEqual(entries(), othersEntries);
    assert.equal((await askJson(berto, { action: 'getInfoFile', fName: `${work.site}_Shared/traballo/seu.txt` })).usr, 'berto');
    // Her folder, made by no one now, is the teachers' to delete; Berto still deletes his file.
    assert.deepEqual(await askJson(berto, { action: 'deleteDir', fName: 'traballo', fType: '0' }), { status: 'f', refused: true });
    assert.deepEqual(await askJson(berto, { action: 'deleteFile', fName: `${work.site}_Shared/traballo/seu.txt` }), { status: 't' });
    assert.deepEqual(await askJson(luis, { action: 'deleteDir', fName: 'traballo', fType: '0' }), { status: 't' });
    assert.deepEqual(php.problems(), []);
});

test('on Apache nothing stored runs as PHP and the index and logs are denied', { skip: skip || (!onApache && 'Apache only') }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    await upload(ana, [['ok.txt', 'ok']], { fType: '0' });
    await ask(ana, { action: 'addXml', fName: '', fileName: 'ok.txt', coment: 'c', fType: '0' });
    // A script put there by other means is refused, never run.
    fs.writeFileSync(path.join(work.shared, 'x.php'), '<?php echo "ran"; ?>');
    fs.writeFileSync(path.join(work.shared, 'x.php.txt'), '<?php echo "ran"; ?>');
    for (const file of [`${work.site}_Shared/x.php`, `${work.site}_Shared/x.php.txt`, work.indexAddress, `${work.site}.xml`,
                        'plexonWorkFiles/upload.log.php', `${work.site}_Shared/index.php`]) {
        const answer = await ana.request(`${site}/${file}`);
        assert.equal(answer.status, 403, file);
        assert.ok(!answer.text.includes('ran'), file);
    }
    assert.equal((await ana.request(`${site}/${work.site}_Shared/ok.txt`)).text, 'ok');
    // By its own address (not the pages' way), a kind of no known type is a download without
    // mod_headers too: a page stored before its content was checked is never sniffed into one.
    fs.writeFileSync(path.join(work.shared, 'resumo.gzip'), '\f<script>document.title = 1</script>');
    for (const [name, type] of [['resumo.gzip', 'application/octet-stream'], ['ok.txt', 'text/plain']])
        assert.equal((await ana.start(`${site}/${work.site}_Shared/${name}`)).headers.get('content-type'), type, name);
});

test('a damaged index is kept as it is: no file changes until it is repaired, and the page says why', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    for (let i = 0; i < 40; i++) {
        await upload(ana, [[`f${i}.txt`, `texto ${i}`]], { fType: '0' });
        await ask(ana, { action: 'addXml', fName: '', fileName: `f${i}.txt`, coment: `comentario ${i}`, fType: '0' });
    }
    // Cut in half, as a full disk leaves it.
    const whole = fs.readFileSync(work.index);
    fs.writeFileSync(work.index, whole.subarray(0, whole.length >> 1));
    const damaged = fs.readFileSync(work.index);
    const before = work.files();
    assert.deepEqual((await upload(ana, [['novo.txt', 'novo']], { fType: '0' })).json(), { damaged: true });
    for (const form of [{ action: 'addXml', fName: '', fileName: 'f1.txt', coment: 'outro', fType: '0' },
                        { action: 'deleteFile', fName: `${work.site}_Shared/f2.txt` },
                        { action: 'renameFile', fName: `${work.site}_Shared/f3.txt`, newname: `${work.site}_Shared/g3.txt` },
                        { action: 'moveFile', m_file: `${work.root}_Shared/f4.txt`, n_file: 'f4.txt', m_dir: `${work.root}_Shared/` },
                        { action: 'copyFile', m_file: `${work.root}_Shared/f5.txt`, n_file: 'c5.txt', m_dir: `${work.root}_Shared/`, fType: '0' }])
        assert.deepEqual(await askJson(ana, form), { status: 'f', damaged: true }, form.action);
    assert.deepEqual(fs.readFileSync(work.index), damaged);
    assert.deepEqual(work.files(), before);
    assert.match(php.output(), /troca_[0-9a-f]{32}_[0-9a-f]{32}\.xml is damaged/);
    // Reading still works from the files themselves.
    assert.match((await askJson(ana, { action: 'getTxt', fName: `${work.site}_Shared/f7.txt` })).txt, /texto 7/);
    assert.deepEqual(php.problems(), []);
});
