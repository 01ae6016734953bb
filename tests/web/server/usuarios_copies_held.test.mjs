// The users site published again (usuarios_copies_pages_test's class, served) with its question
// about the copies held open while Ana's and carla's pages ask the users site, the file exchange
// and the comments page three rounds each: Ana and carla removed and carla's login given to Carlos, answered no,
// then that project published again and answered yes. While the question is open both pupils
// meet everything as before; after the no too, and Carlos does not log in there; after the yes
// neither pupil logs in, nothing of theirs is shown, and Carlos finds nothing of carla's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { harnessDir } from '../config.mjs';
import { phpPath } from '../php.mjs';
import { Client, codeCacheNeverChecks, isLoginForm, noRepublisher, onApache, republish, serveSites,
         skipUnless } from './common.mjs';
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

// Carla's login given to Carlos, the copies updated, while a request of the comments site holds its
// login library's lock and lists Ana in the site's list of users to forget (a PHP process of the
// test's own, which lists her once it sees another process wait for that lock, or once told the
// publication ended): the update waits for that request, and the list keeps both lines, carla's
// after Ana's; the comments forget both.
test("the copies' update waits for a request of the copy writing its list of users to forget, and neither " +
     "loses its line", { skip: skip || (onApache && "a PHP process of the test's own writes as the server's user only on PHP's server") },
     async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    for (const [user, password] of pupils) await comment(php, user, password, `De ${user}`);
    const request = spawn(phpPath, ['-d', `session.save_path=${fs.mkdtempSync(path.join(root, 'sess-'))}`,
                                    path.join(harnessDir, 'host', 'held_forget_list.php'), path.join(root, 'debate', 'php')],
                          { stdio: ['pipe', 'pipe', 'inherit'] });
    const said = readline.createInterface({ input: request.stdout })[Symbol.asyncIterator]();
    assert.equal((await said.next()).value, 'held');
    republish('UsersCopiesPagesTest.PublishesTheUsersSiteAgain', path.resolve(root),
              { env: { PLEXON_REPUBLISH_ANSWER: 'yes', PLEXON_REPUBLISH_STEP: 'givenAgainSaved' }, served: root });
    const ended = new Promise((resolve) => request.on('close', resolve));
    request.stdin.end('ended\n');
    assert.equal((await said.next()).value, 'listed while the publication waited');
    await ended;
    const lines = fs.readFileSync(path.join(root, 'debate', 'aula', 'aula_forget.php'), 'utf8').split('\n').slice(1)
        .filter(Boolean).map((line) => line.split('\t'));
    assert.deepEqual(lines.map(([, login]) => login), ['Ana', 'carla']);
    assert.ok(Number(lines[1][0]) > Number(lines[0][0]), lines.join(' '));
    assert.deepEqual(await commentsRead(php), []);
    assert.deepEqual(php.problems(), []);
});
