// The users site published again (usuarios_copies_pages_test's class, served) with its question
// about the copies held open while Ana's and carla's pages ask the users site, the file exchange
// and the comments page three rounds each: Ana and carla removed and carla's login given to Carlos, answered no,
// then that project published again and answered yes. While the question is open both pupils
// meet everything as before; after the no too, and Carlos does not log in there; after the yes
// neither pupil logs in, nothing of theirs is shown, and Carlos finds nothing of carla's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Client, codeCacheNeverChecks, isLoginForm, noRepublisher, republish, serveSites, skipUnless } from './common.mjs';
import { exchangeFiles, onExchange, upload } from './class_sites.mjs';
import { comment, commentsRead, pupils } from './usuarios_rounds.mjs';

const skip = skipUnless('usuarios_copies', 'escritorio/index.php',
                        'the class has not been published (server_usuarios_copies_pages_test)') || noRepublisher;
const rounds = fileURLToPath(new URL('usuarios_rounds.mjs', import.meta.url));

// The users site published again as the step says, the copies' question answered `answer` once the
// pupils' rounds have run; what they met.
function publishWhileAsked(root, php, answer) {
    const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-rounds-')), 'rounds.json');
    republish('UsersCopiesPagesTest.PublishesTheUsersSiteAgain', root, {
        env: { PLEXON_REPUBLISH_ANSWER: answer, PLEXON_REPUBLISH_STEP: 'heldOpen',
               PLEXON_REPUBLISH_MEANWHILE: [process.execPath, rounds, php.origin, out].join('\t') }, served: root });
    return JSON.parse(fs.readFileSync(out, 'utf8'));
}

const logsInToExchange = async (php, user, password) =>
    !isLoginForm((await new Client(php.origin).login('/troca/index.php', user, password)).text);

test('while the copies question is open the pupils meet no change, a no leaves every copy as it was and a yes ' +
     'then brings them up to date', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    for (const [user, password] of pupils) {
        await upload(await onExchange(php, user, password), `diario-${user}.txt`, `de ${user}`, '1');
        await comment(php, user, password, `De ${user}`);
    }
    const asBefore = { Ana: { loggedIn: true, own: ['diario-Ana.txt'], home: true },
                       carla: { loggedIn: true, own: ['diario-carla.txt'], home: true },
                       comments: ['Ana: De Ana', 'carla: De carla'] };
    for (const answer of ['no', 'yes']) {
        const met = publishWhileAsked(path.resolve(root), php, answer);
        assert.equal(met.length, 3, answer);
        // The users site itself took the new list at the publication answered no (only its copies'
        // update was declined): asked again, the copies are as before, the users site as then.
        const home = answer === 'no';
        const seen = { ...asBefore, Ana: { ...asBefore.Ana, home }, carla: { ...asBefore.carla, home } };
        met.forEach((round, n) => assert.deepEqual(round, seen, `${answer}, round ${n + 1} while asked`));
        if (answer === 'no') {
            for (const [user, password] of pupils)
                assert.deepEqual((await exchangeFiles(await onExchange(php, user, password))).own, [`diario-${user}.txt`], user);
            assert.deepEqual(await commentsRead(php), asBefore.comments);
            assert.equal(await logsInToExchange(php, 'carla', 'c4rlos'), false, 'Carlos, after the no');
        }
    }
    for (const [user, password] of pupils)
        assert.equal(await logsInToExchange(php, user, password), false, `${user}, after the yes`);
    assert.deepEqual(await commentsRead(php), []);
    assert.deepEqual((await exchangeFiles(await onExchange(php, 'carla', 'c4rlos'))).own, [], "Carlos finds nothing of carla's");
    assert.deepEqual(php.problems(), []);
});
