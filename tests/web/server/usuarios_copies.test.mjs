// The users site published again after its teacher removed carla, who had stored a note on the
// class desktop, and added dora (usuarios_copies_pages_test): on yes, every site the program
// published with a copy of it (a file exchange, a package published as a PHP page, the package a
// web space tracks, a class desktop) refuses carla and lets dora in; on no, each stays as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { Client, isLoginForm, noRepublisher, pageToken, republish, serveSites, skipUnless } from './common.mjs';

const skip = skipUnless('usuarios_copies', 'escritorio/index.php',
                        'the class has not been published (server_usuarios_copies_pages_test)') || noRepublisher;

const pages = ['/troca/index.php', '/paquete/index.php', '/espazo/resources/repaso/repaso.php'];
const desktop = '/escritorio';

async function onDesktop(php, user, password) {
    const client = new Client(php.origin);
    await client.login(`${desktop}/aula/aula_val.php`, user, password);
    client.home = (await client.request(`${desktop}/index.php`)).text;
    return client;
}

// Where the user logs in with the password, by site.
async function logsIn(php, user, password) {
    const found = {};
    for (const page of pages)
        found[page] = !isLoginForm((await new Client(php.origin).login(page, user, password)).text);
    found[desktop] = (await onDesktop(php, user, password)).home.includes('bottomBar');
    return found;
}
const everywhere = (yes) => Object.fromEntries([...pages, desktop].map((site) => [site, yes]));

const publishAgain = (root, answer) =>
    republish('UsersCopiesPagesTest.PublishesTheUsersSiteAgain', root,
              { env: { PLEXON_REPUBLISH_ANSWER: answer }, served: root });

for (const answer of ['yes', 'no']) {
    test(`the users site published again, the copies' question answered ${answer}`, { skip }, async () => {
        const { root, php } = await serveSites('usuarios_copies');
        assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(true));
        const carla = await onDesktop(php, 'carla', 'c4rla');
        const saved = await carla.request(`${desktop}/php/plexonNotesXML.php`, {
            form: { action: 'saveNote', text: 'Nota de Carla', coment: '', color: '#ffff80', start: '10/2/2027',
                    end: '12/02/2027', type: '0', to: '' },
            headers: { 'X-Plexon-Token': pageToken(carla.home) } });
        assert.match(String(JSON.parse(saved.text).id), /^P\d+$/);
        assert.deepEqual(await logsIn(php, 'dora', 'd0rapass'), everywhere(false));

        publishAgain(path.resolve(root), answer);
        const updated = answer === 'yes';
        assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(!updated), 'carla');
        assert.deepEqual(await logsIn(php, 'dora', 'd0rapass'), everywhere(updated), 'dora');
        assert.deepEqual(await logsIn(php, 'Ana', 'an4pass'), everywhere(true), 'Ana');
        assert.deepEqual(php.problems(), []);
    });
}
