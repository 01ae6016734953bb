// A second teacher publishes the users site from her copy of the project (usuarios_copies_pages_test's
// class, served), taken before the first teacher added the pupil ines and published: she is told
// that the site was published since from another copy and whom hers takes out. A no leaves ines
// logging in to the users site and the file exchange with her file there; a yes takes her out of
// both, and her file goes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { codeCacheNeverChecks, noRepublisher, republish, serveSites, skipUnless } from './common.mjs';
import { exchangeFiles, logsInAt, onExchange, upload } from './class_sites.mjs';

const skip = skipUnless('usuarios_copies', 'escritorio/index.php',
                        'the class has not been published (server_usuarios_copies_pages_test)') || noRepublisher;

const publishAgain = (root, step, answer = 'yes') =>
    republish('UsersCopiesPagesTest.PublishesTheUsersSiteAgain', root,
              { env: { PLEXON_REPUBLISH_ANSWER: answer, PLEXON_REPUBLISH_STEP: step }, served: root });

const sites = ['/aula/index.php', '/troca/index.php'];
const logsIn = (php, user, password) => logsInAt(php, sites, user, password);
const everywhere = (yes) => Object.fromEntries(sites.map((site) => [site, yes]));

test("a second teacher's older copy of the project is told whom it takes out: a no keeps ines in, a yes takes her out",
     { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    publishAgain(path.resolve(root), 'inesAdded');
    await upload(await onExchange(php, 'ines', '1nesvila'), 'diario-ines.txt', 'de ines', '1');
    const hers = () => fs.readdirSync(path.join(root, 'troca', 'plexonWorkFiles'), { recursive: true })
        .filter((file) => /diario-ines/.test(file));
    assert.equal(hers().length, 1);

    publishAgain(path.resolve(root), 'secondCopy', 'no');
    assert.deepEqual(await logsIn(php, 'ines', '1nesvila'), everywhere(true), 'after the no');
    assert.deepEqual((await exchangeFiles(await onExchange(php, 'ines', '1nesvila'))).own, ['diario-ines.txt']);

    publishAgain(path.resolve(root), 'secondCopy', 'yes');
    assert.deepEqual(await logsIn(php, 'ines', '1nesvila'), everywhere(false), 'after the yes');
    await onExchange(php, 'Ana', 'an4pass');
    assert.deepEqual(hers(), []);
    assert.deepEqual(php.problems(), []);
});
