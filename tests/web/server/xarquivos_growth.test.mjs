// What the file exchange stores counts as it is stored, not as it was sent: a drawing cleaned of
// what runs, and a picture turned and encoded anew, can both come out larger than the file the
// user gave. Past the limit of one file or the user's share such a file is refused and what was
// there stays; within them the user's figures count the bytes that lie in her folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveSites, skip, loggedIn, ask, askJson, idUser, upload, workFolder, pictureFacts, growingPicture } from './xarquivos_site.mjs';

// A drawing whose text has `count` ">": libxml writes each back as "&gt;", four bytes for one.
const drawing = (count) => `<svg xmlns="http://www.w3.org/2000/svg"><text>${'>'.repeat(count)}</text></svg>`;

const folderBytes = (folder) => fs.readdirSync(folder, { recursive: true })
    .map((f) => fs.statSync(path.join(folder, f))).filter((s) => s.isFile()).reduce((sum, s) => sum + s.size, 0);

const state = (client, fType) => askJson(client, { action: 'getStateFolder', fType });

test('a drawing that grows when it is cleaned counts as stored: past the limit or the share it is refused, however it comes in', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const [luis, ana] = await Promise.all([loggedIn(php, 'luis', 'lu1s'), loggedIn(php, 'Ana', 'an4pass')]);
    await Promise.all([idUser(luis), idUser(ana)]);

    // Sent at half the site's 2 MB, cleaned four times as large: refused as too large, as an upload
    // and as a text of his renamed, copied or moved to a drawing; his 100 MB share has room.
    const his = path.join(work.teachers, work.own('luis'));
    const mine = `${work.site}_Profesorado/${work.own('luis')}`;
    const big = drawing(1000000);
    assert.deepEqual((await upload(luis, [['grande.svg', big]])).json(), { refused: { 'grande.svg': 'size' } });
    await ask(luis, { action: 'makeDir', fName: 'sub', fType: '1' });
    assert.deepEqual(Object.keys((await upload(luis, [['grande.txt', big]])).json()), ['grande.txt']);
    const before = fs.readdirSync(his, { recursive: true }).sort();
    const changes = {
        renameFile: { action: 'renameFile', fName: `${mine}/grande.txt`, newname: `${mine}/grande.svg` },
        copyFile: { action: 'copyFile', m_file: `../${mine}/grande.txt`, m_dir: `../${mine}/`, n_file: 'grande.svg', fType: '1' },
        moveFile: { action: 'moveFile', m_file: `../${mine}/grande.txt`, m_dir: `../${mine}/sub/`, n_file: 'grande.svg' },
    };
    for (const [action, form] of Object.entries(changes))
        assert.deepEqual(await askJson(luis, form), { status: 'f' }, action);
    assert.deepEqual(fs.readdirSync(his, { recursive: true }).sort(), before);
    assert.equal(fs.readFileSync(path.join(his, 'grande.txt'), 'utf8'), big);

    // Ana's share of the pupils' quota: a drawing that fits it as sent but not as cleaned is
    // refused by her share; one that fits cleaned is stored, and her figures grow by what is on disk.
    const hers = path.join(work.pupils, work.own('Ana'));
    const share = Number((await state(ana, '1')).sMax);
    const room = () => share - folderBytes(hers);
    const fits = Math.floor(room() / 8);
    assert.deepEqual(Object.keys((await upload(ana, [['cabe.svg', drawing(fits)]])).json()), ['cabe.svg']);
    const stored = fs.statSync(path.join(hers, 'cabe.svg')).size;
    assert.ok(stored > 4 * fits, `${stored} bytes for ${fits}`);
    assert.equal((await state(ana, '1')).useSize, folderBytes(hers));
    const left = room();
    const cases = [
        // name, ">" sent, answer
        ['cheo.svg', Math.floor(left / 2), { refused: { 'cheo.svg': 'quota' } }],
        ['xusto.svg', Math.floor((left - 100) / 4), null],
    ];
    for (const [name, count, answer] of cases) {
        const used = folderBytes(hers);
        const reply = (await upload(ana, [[name, drawing(count)]])).json();
        if (answer) {
            assert.deepEqual(reply, answer, name);
            assert.equal(folderBytes(hers), used, name);
        } else {
            assert.deepEqual(Object.keys(reply), [name]);
            assert.equal(folderBytes(hers), used + fs.statSync(path.join(hers, name)).size, name);
        }
        assert.equal((await state(ana, '1')).useSize, folderBytes(hers), name);
        assert.ok(folderBytes(hers) <= share, `${folderBytes(hers)} of ${share}`);
    }
    // In the shared folder her figure is what the files she uploaded hold, cleaned.
    assert.equal((await state(ana, '0')).useSize, 0);
    assert.deepEqual(Object.keys((await upload(ana, [['comun.svg', drawing(5000)]], { fType: '0' })).json()), ['comun.svg']);
    assert.equal((await state(ana, '0')).useSize, fs.statSync(path.join(work.shared, 'comun.svg')).size);
    assert.ok((await state(ana, '0')).useSize > 20000);
    assert.deepEqual(php.problems(), []);
});

test('a turned picture\'s growth counts against the user\'s share: without room it stays as it was, and she is told why', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await idUser(ana);
    const hers = path.join(work.pupils, work.own('Ana'));
    const mine = `${work.site}_Alumnado/${work.own('Ana')}`;
    const share = Number((await state(ana, '1')).sMax);
    const filler = path.join(hers, 'recheo.txt');
    for (const format of ['png', 'jpg']) {
        const name = `foto.${format}`;
        const sent = await growingPicture(format);
        assert.deepEqual(Object.keys((await upload(ana, [[name, sent]])).json()), [name]);
        const picture = path.join(hers, name);
        const turn = { action: 'rotateImg', file: `../${mine}/${name}`, rot: '-90', type: format };
        // Ten bytes of room: the turn is refused by her share and the picture stays byte for byte.
        fs.writeFileSync(filler, Buffer.alloc(share - folderBytes(hers) - 10, 65));
        assert.deepEqual(await askJson(ana, turn), { file: turn.file, status: 'f', reason: 'quota' }, format);
        assert.ok(fs.readFileSync(picture).equals(sent), format);
        assert.equal(folderBytes(hers), share - 10, format);
        // With room it is turned, and her figures count it as it now is.
        fs.unlinkSync(filler);
        assert.deepEqual(await askJson(ana, turn), { file: turn.file, status: 't' }, format);
        assert.match(await pictureFacts(picture), /^160x240 /, format);
        const turned = fs.statSync(picture).size;
        assert.ok(turned > sent.length, `${format}: ${sent.length} to ${turned}`);
        assert.equal((await state(ana, '1')).useSize, folderBytes(hers), format);
    }
    // Nothing of the turns is left beside the stored files.
    assert.deepEqual(fs.readdirSync(work.base).filter((f) => f.endsWith('.tmp')), []);
    assert.deepEqual(work.files().filter((f) => f.endsWith('.tmp')), []);
    assert.deepEqual(php.problems(), []);
});
