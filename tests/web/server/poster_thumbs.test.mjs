// A board's picture (its thumb in the show page's list) is its giver's by the folder list's
// record, never by a name made from her login: two pupils whose logins differ only by "." and
// "_" share one board, and their pictures follow a corrected login and a removal by whose they are.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, removeUsers } from './common.mjs';
import { correctLogins } from './login_moves.mjs';
import { dataName, folderEntries, loggedIn, picture, read, serveSites, skipWithout, upload, work } from './poster_site.mjs';

const skip = skipWithout('comun');

// The class of the shared board with alu01 and alu02 (passwords clave01, clave02) as clara.r and
// clara_r, as their teacher corrected them; the first request after it moves what they hold.
async function classOfTwoClaras() {
    const { root, php } = await serveSites();
    const copy = path.join(root, 'poster', 'comun', 'aula');
    correctLogins(copy, { alu01: 'clara.r', alu02: 'clara_r' });
    const board = folderEntries(root, 'comun')[0].board;
    // The board's picture as every entry of the board lists it, and its file.
    const shown = () => {
        const thumbs = [...new Set(folderEntries(root, 'comun').filter((entry) => entry.board === board).map((entry) => entry.thumb))];
        assert.equal(thumbs.length, 1, thumbs.join(' '));
        return { address: thumbs[0], file: thumbs[0] && path.join(work(root, 'comun'), board, 'thumb', path.basename(thumbs[0])) };
    };
    // A visitor's request, which the site serves once it has done what its users site asked.
    const visit = () => read(new Client(php.origin), 'comun', 'giveXMLShow.php', { typeObj: 'objects', path: `../plexonWorkFiles/${dataName(root, 'comun')}/${board}` });
    await visit();
    return { root, php, copy, board, shown, visit, thumbs: path.join(work(root, 'comun'), board, 'thumb') };
}

test('clara.r and clara_r each give the shared board its picture under a name of neither; it stays clara.r\'s when ' +
     'clara_r\'s login is corrected and she is removed, and goes with clara.r', { skip }, async () => {
    const { php, copy, board, shown, visit } = await classOfTwoClaras();
    const give = async (user, password, width) => {
        const client = await loggedIn(php, 'comun', user, password);
        const answer = await upload(client, 'comun', { action: 'saveProp' }, { folderG: board, comentaProper: `de ${user}` },
                                    { field: 'imaxenProper', name: 'eu.png', bytes: await picture(width, 30), type: 'image/png' });
        assert.deepEqual(answer, { error: 'OK' }, user);
        return shown();
    };
    const hers = await give('clara_r', 'clave02', 60);
    const red = await give('clara.r', 'clave01', 30);
    assert.notEqual(red.address, hers.address);
    assert.ok(!fs.existsSync(hers.file), 'the picture it replaced goes');
    assert.doesNotMatch(path.basename(red.address), /clara/);
    const bytes = fs.readFileSync(red.file);

    correctLogins(copy, { clara_r: 'claraz' });
    await loggedIn(php, 'comun', 'claraz', 'clave02');
    assert.deepEqual(shown(), red, 'a corrected login renames no one else\'s picture');
    removeUsers(copy, ['claraz']);
    await visit();
    assert.deepEqual(shown(), red);
    assert.deepEqual(fs.readFileSync(red.file), bytes);

    removeUsers(copy, ['clara.r']);
    await visit();
    assert.equal(shown().address, '', 'the board shows the site\'s own picture again');
    assert.ok(!fs.existsSync(red.file));
    assert.deepEqual(php.problems(), []);
});

test('pictures stored under the older names made from a login keep showing: one that clara.r and clara_r could both ' +
     'have made is given to neither, one that only one listed login could have made goes with her', { skip }, async () => {
    const { root, copy, shown, visit, thumbs, board } = await classOfTwoClaras();
    // As an earlier version of the site stored them: the board's picture, and one it replaced.
    const bytes = await picture(60, 30);
    fs.writeFileSync(path.join(thumbs, 'prop_clara_r.png'), bytes);
    fs.writeFileSync(path.join(thumbs, 'prop_alu03.png'), bytes);
    const list = path.join(work(root, 'comun'), 'foldersWork.xml');
    fs.writeFileSync(list, fs.readFileSync(list, 'utf8').replaceAll('<thumb></thumb>',
                                                                   `<thumb>../plexonWorkFiles/${dataName(root, 'comun')}/${board}/thumb/prop_clara_r.png</thumb>`));
    const old = shown();

    removeUsers(copy, ['clara.r']);
    await visit();
    assert.deepEqual(shown(), old);
    correctLogins(copy, { clara_r: 'claraz' });
    await visit();
    assert.deepEqual(shown(), old, 'the old name stays');
    removeUsers(copy, ['claraz', 'alu03']);
    await visit();
    assert.deepEqual(shown(), old, 'neither clara\'s');
    assert.deepEqual(fs.readFileSync(old.file), bytes);
    assert.ok(!fs.existsSync(path.join(thumbs, 'prop_alu03.png')), 'alu03\'s alone goes with her');
});
