// A pupil whose login the teacher corrected finds her results of the package under her new login
// (the class of usuarios_copies_pages_test, served): the package's copy of the users site lists her
// identity under the new login, its owners check lists the move, and the package's store moves her
// file; the old login logs in nowhere and a classmate's file stays byte for byte. Two pupils who
// swap logins keep their own results, and a move that stopped halfway is finished once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, codeCacheNeverChecks, isLoginForm, serveSites, skipUnless } from './common.mjs';
import { saveResult } from './class_sites.mjs';

const skip = skipUnless('usuarios_copies', 'paquete/index.php', 'the class has not been published (server_usuarios_copies_pages_test)');
const pack = '/paquete/index.php';

// The users site's list and the package's copy of it with the logins changed through map, as a
// corrected list is published: each identity keeps its entry, only its login changes.
function correct(root, map) {
    for (const list of [path.join(root, 'aula', 'aula.php'), path.join(root, 'paquete', 'aula', 'aula.php')]) {
        const text = fs.readFileSync(list, 'utf8').replace(/^(\$slogin_user\[\d+\]=")([^"]*)(";)$/mg,
            (line, head, login, tail) => (login in map ? `${head}${map[login]}${tail}` : line));
        fs.writeFileSync(list, text);
    }
}

// What the package tells the user of her own results: each run's activity and points, in order.
async function runs(php, user, password) {
    const client = new Client(php.origin);
    if (isLoginForm((await client.login(pack, user, password)).text)) return null;
    const answer = await client.request('/paquete/php/plexonXML.php', { form: { action: 'getInfo' }, headers: { Origin: php.origin } });
    assert.equal(answer.status, 200, answer.text);
    return JSON.parse(answer.text).jobs.filter((job) => job.name === user).map((job) => `${job.jobid}:${job.attpo}`);
}

const cases = [
    { what: 'a login corrected', map: { carla: 'carla.r' }, stores: ['carla'], classmate: 'Ana' },
    { what: 'two pupils who swap logins', map: { carla: 'Ana', Ana: 'carla' }, stores: ['carla', 'Ana'], classmate: 'luis' },
];
const passwords = { carla: 'c4rla', Ana: 'an4pass', luis: 'lu1s' };

test('a pupil whose login changed finds her results under the new one, and nobody else\'s changes', { skip }, async () => {
    for (const { what, map, stores, classmate } of cases) {
        const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
        const avalia = path.join(root, 'paquete', 'avalia');
        const store = path.join(avalia, fs.readdirSync(avalia).find((f) => f.startsWith('paquete_')));
        // Each pupil a different number of runs, so that whose file is whose shows.
        for (const [n, login] of [...stores, classmate].entries())
            for (let i = 0; i <= n; i++) await saveResult(php, login, passwords[login]);
        const before = Object.fromEntries([...stores, classmate].map((login) => [login, fs.readFileSync(path.join(store, `${login}.xml`))]));
        const held = {};
        for (const login of stores) held[login] = await runs(php, login, passwords[login]);
        correct(root, map);
        // The request of a visitor: the site checks its owners before it serves anyone.
        await new Client(php.origin).request(pack);
        for (const login of stores) {
            assert.deepEqual(await runs(php, map[login], passwords[login]), held[login].length ? held[login] : null, `${what}: ${login}`);
            assert.deepEqual(fs.readFileSync(path.join(store, `${map[login]}.xml`)), before[login], `${what}: ${login}'s file, moved`);
            if (!(login in Object.fromEntries(Object.entries(map).map(([from, to]) => [to, from]))))
                assert.equal(await runs(php, login, passwords[login]), null, `${what}: ${login} logs in no more`);
        }
        if (!stores.some((login) => Object.values(map).includes(login)))
            for (const login of stores) assert.equal(fs.existsSync(path.join(store, `${login}.xml`)), false, what);
        assert.deepEqual(fs.readFileSync(path.join(store, `${classmate}.xml`)), before[classmate], `${what}: the classmate's file`);
        // Asked again, nothing moves twice.
        await new Client(php.origin).request(pack);
        for (const login of stores) assert.deepEqual(fs.readFileSync(path.join(store, `${map[login]}.xml`)), before[login], what);
        assert.deepEqual(fs.readdirSync(store).filter((f) => f.startsWith('.moving~')), [], what);
        assert.deepEqual(php.problems(), [], what);
    }
});
