// The class desktop published from a second computer (another home of the program) into a folder
// of its own, which the teacher then copies over the served one without deleting, as an FTP
// client uploads: two databases lie side by side. The site serves none of them: its teacher is
// told which folder holds the data, a pupil that the teacher must publish it again. Published
// again from the first computer, the desktop keeps the database with the data, and every user
// finds her notes, the two pupils whose logins the teacher swapped too. Run on each server
// (desktop_second_home.test.mjs; nginx.test.mjs).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Client, languageText, republish } from './common.mjs';
import { mwSite as site, loggedIn as deskLogin, siteFolder } from './desktop_site.mjs';

const loggedIn = (php, user, password) => deskLogin(php, user, password, site);

// Publishes "mw" into the folder that holds the desktops (the served one, or another computer's),
// its users project giving the logins the identities named ("login=identity", apart by blanks).
const publishDesktop = (desktops, identities) =>
    republish('DesktopMwPagesTest.PublishesTheDesktopAgain', desktops, { env: { PLEXON_REPUBLISH_IDENTITIES: identities } });

// Under root, what was written into the served desktops is given to the owner of the served root,
// as an upload to a host makes it the web server's (Apache's workers' and PHP-FPM's run as it).
function uploaded(root) {
    if (process.getuid() !== 0) return;
    const { uid, gid } = fs.statSync(root);
    execFileSync('chown', ['-R', `${uid}:${gid}`, path.join(root, 'desktop')]);
}

const databases = (root) => fs.readdirSync(siteFolder(root, 'mw')).filter((name) => /^db_[0-9a-f]{32}$/.test(name)).sort();

async function notesOf(client) {
    const answer = await client.request(`${site}/php/plexonNotesXML.php`, {
        form: { action: 'listNote', actdate: '11/2/2027' }, headers: { 'X-Plexon-Token': client.token } });
    assert.equal(answer.status, 200, answer.text);
    return JSON.parse(answer.text).text.sort();
}

export async function secondHomeKeepsEveryNote({ root, php }) {
    const id = (letter) => letter.repeat(32);
    const desktops = path.join(root, 'desktop');
    publishDesktop(desktops, `alu08=${id('b')} alu09=${id('c')}`);
    uploaded(root);
    const users = [['luis', 'lu1s'], ['alu08', 'clave08'], ['alu09', 'clave09'], ['alu10', 'clave10']];
    const clients = {};
    for (const [login, password] of users) {
        clients[login] = await loggedIn(php, login, password);
        assert.ok(clients[login].token, login);
        const saved = await clients[login].request(`${site}/php/plexonNotesXML.php`, {
            form: { action: 'saveNote', text: `Nota de ${login}`, coment: '', color: '#ffff80', start: '10/2/2027',
                    end: '12/02/2027', type: '0', to: '' },
            headers: { 'X-Plexon-Token': clients[login].token } });
        assert.equal(saved.status, 200, saved.text);
    }
    const [held] = databases(root);

    // The other computer holds the same users project, the logins of alu08 and alu09 swapped since;
    // it publishes the desktop into a folder of its own, which the teacher copies over the served one.
    const elsewhere = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-home2-'));
    fs.cpSync(path.join(desktops, 'republished'), path.join(elsewhere, 'republished'), { recursive: true });
    const swapped = `alu08=${id('c')} alu09=${id('b')}`;
    publishDesktop(elsewhere, swapped);
    execFileSync('cp', ['-r', `${elsewhere}/.`, `${desktops}/`]);
    uploaded(root);
    assert.equal(databases(root).length, 2);

    // No page serves the new, empty database. The teacher, logged in before, is told the folder
    // that holds the data; a pupil, at the login form or logged in before, that the teacher must
    // publish the site again, and never a folder's name (it is what keeps the database unreachable).
    const pupils = languageText('ServPublicarDeNovo');
    const visitor = new Client(php.origin);
    const answers = {
        teacher: await clients.luis.request(`${site}/index.php`),
        pupil: await clients.alu10.request(`${site}/index.php`),
        visitor: await visitor.request(`${site}/index.php`),
        login: await visitor.login(`${site}/aula/aula_val.php`, 'alu08', 'clave08'),
        script: await clients.alu10.request(`${site}/php/plexonNotesXML.php`, {
            form: { action: 'listNote', actdate: '11/2/2027' }, headers: { 'X-Plexon-Token': clients.alu10.token } }),
    };
    for (const [who, answer] of Object.entries(answers)) {
        assert.equal(answer.status, 503, `${who}: ${answer.text}`);
        if (who === 'teacher') assert.ok(answer.text.includes(held), answer.text);
        else {
            assert.ok(answer.text.includes(pupils), `${who}: ${answer.text}`);
            assert.doesNotMatch(answer.text, /db_[0-9a-f]{32}/, who);
        }
    }

    // The first computer publishes the desktop again, as the README says: the database with the
    // notes stays, the other goes, and the swapped logins each find what their owner stored.
    publishDesktop(desktops, swapped);
    uploaded(root);
    assert.deepEqual(databases(root), [held]);
    const finds = async (login, password) => {
        const client = await loggedIn(php, login, password);
        assert.ok(client.token, `${login}: ${client.sent.status} ${client.home}`);
        return notesOf(client);
    };
    assert.deepEqual(await finds('luis', 'lu1s'), ['Nota de luis']);
    assert.deepEqual(await finds('alu08', 'clave08'), ['Nota de alu09']);
    assert.deepEqual(await finds('alu09', 'clave09'), ['Nota de alu08']);
    assert.deepEqual(await finds('alu10', 'clave10'), ['Nota de alu10']);
    fs.rmSync(elsewhere, { recursive: true, force: true });
}
