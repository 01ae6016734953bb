// Publishing the class desktop again over a site its users work in: a pupil who stored a note and
// changed her password logs in afterwards with her own password and finds her note; the editor's
// users still log in (the shared helpers: desktop_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { noRepublisher, republish } from './common.mjs';
import { serveSites, skip, desk, loggedIn, act, siteFolder } from './desktop_site.mjs';

const note = async (client, form) => {
    const answer = await client.request(`${desk}/php/plexonNotesXML.php`, { form, headers: { 'X-Plexon-Token': client.token } });
    return answer.text === '' ? null : JSON.parse(answer.text);
};
const ownNotes = async (client) => (await note(client, { action: 'listNote', actdate: '10/2/2027' })).text;

// Publishes "escritorio" again over the served copy in root, as its teacher would, with the
// program of the test that published it first.
const publishAgain = (root) =>
    republish('DesktopPagesTest.PublishesTheDesktopAgain', path.join(root, 'desktop'), { served: root });

test('a pupil finds what she stored after the desktop is published again', {
    skip: skip || noRepublisher }, async () => {
    const { root, php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    assert.ok(ana.home.includes('bottomBar'));
    const saved = await note(ana, { action: 'saveNote', text: 'Miña nota', coment: '', color: '#ffff80', start: '10/2/2027',
                                    end: '12/02/2027', type: '0', to: '' });
    assert.match(String(saved.id), /^P\d+$/);
    assert.deepEqual(await act(ana, { action: 'editField', field: 'uPass', typeUs: '0', val: 'N3wpass1', current: 'an4pass' }),
                     { ok: true });
    const site = siteFolder(root);
    const dataFolder = fs.readdirSync(site).filter((name) => /^db_[0-9a-f]{32}$/.test(name));
    const key = fs.readFileSync(path.join(site, 'php', 'paraUsu.php'), 'utf8');
    // What the publication replaces: a file of the old site's own.
    fs.writeFileSync(path.join(site, 'old.txt'), 'x');

    publishAgain(root);
    assert.equal(fs.existsSync(path.join(site, 'old.txt')), false, 'the site was published again');
    assert.deepEqual(fs.readdirSync(site).filter((name) => /^db_[0-9a-f]{32}$/.test(name)), dataFolder);
    assert.equal(fs.readFileSync(path.join(site, 'php', 'paraUsu.php'), 'utf8'), key);

    // Her own password, not the list's; her note; the others as the editor lists them.
    assert.equal((await loggedIn(php, 'Ana', 'an4pass')).home.includes('bottomBar'), false);
    const again = await loggedIn(php, 'Ana', 'N3wpass1');
    assert.ok(again.home.includes('bottomBar'));
    assert.deepEqual(await ownNotes(again), ['Miña nota']);
    for (const [user, password] of [['berto', 'b3rto'], ['luis', 'lu1s'], ['alu30', 'clave30']])
        assert.ok((await loggedIn(php, user, password)).home.includes('bottomBar'), user);
    assert.deepEqual(php.problems(), []);
});
