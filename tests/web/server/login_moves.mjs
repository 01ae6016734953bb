// A pupil's login corrected in a users site's copy, as a store sees it: pupils store what they
// store there, the served copy's list gives an identity another login (as a publication writes it),
// the next request's owners check lists the move, and each pupil logs in under her login now and
// finds what she stored, a login no longer listed logs in nowhere and leaves nothing behind, and
// a classmate's data is byte for byte as it was. A store gives its own steps (see movesFollow).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

const pupils = [['Ana', 'an4pass'], ['berto', 'b3rto'], ['carla', 'c4rla']];

// The list of the users site the copy is of (as its <initials>_taken.php names it, when it is
// served too) and the copy's, with the logins of $map (from => to) given to their holders'
// identities, as a publication writes them.
export function correctLogins(copy, map) {
    const taken = fs.readFileSync(path.join(copy, `${path.basename(copy)}_taken.php`), 'utf8');
    const users = path.resolve(copy, taken.match(/^users\t([^\t\n]+)/m)[1]);
    if (fs.existsSync(path.join(users, `${path.basename(users)}.php`))) correctList(users, map);
    correctList(copy, map);
}

function correctList(folder, map) {
    const list = path.join(folder, `${path.basename(folder)}.php`);
    const text = fs.readFileSync(list, 'utf8');
    const now = text.replace(/^\$slogin_user\[(\d+)\]="([^"]*)";$/mg,
                             (line, n, login) => (login in map ? `$slogin_user[${n}]="${map[login]}";` : line));
    assert.notEqual(now, text);
    fs.writeFileSync(list, now);
}

// The moves the copy's list of users to forget holds, as the owners check wrote them.
function listedMoves(copy) {
    const list = path.join(copy, `${path.basename(copy)}_forget.php`);
    const lines = fs.existsSync(list) ? fs.readFileSync(list, 'utf8').split('\n').slice(1) : [];
    return Object.fromEntries(lines.map((line) => line.split('\t')).filter((parts) => parts.length === 3)
        .map(([, from, to]) => [from, to]));
}

// The cases, one test each: `store` names the site, and gives
//   serve()                          -> { root, php }, the site served fresh
//   copy(root)                       -> the served copy of the users site
//   keep(php, user, password, tag)   stores the pupil's data, marked by tag (never a login)
//   finds(php, user, password)       -> what the user finds of hers (a login in it as 'me')
//   bytes(root, login)               -> { file: bytes } of what the store holds of the login
//   loggedIn(php, user, password)    -> whether the user gets past the site's login
export function movesFollow(store) {
    for (const [what, map] of [
        ["carla's login corrected to carla.r", { carla: 'carla.r' }],
        ['Ana and berto swap their logins', { Ana: 'berto', berto: 'Ana' }],
    ]) {
        test(`${store.name}: ${what}: each finds all she stored under her login now, a login let go finds nothing ` +
             'and logs in nowhere, a classmate keeps hers byte for byte', { skip: store.skip }, async () => {
            const { root, php } = await store.serve();
            const before = {};
            for (const [user, password] of pupils) {
                await store.keep(php, user, password, `persoa ${password}`);
                before[user] = await store.finds(php, user, password);
                assert.ok(Object.keys(store.bytes(root, user)).length > 0, `${user} stored something`);
            }
            const untouched = pupils.filter(([user]) => !(user in map));
            const kept = Object.fromEntries(untouched.map(([user]) => [user, store.bytes(root, user)]));

            correctLogins(store.copy(root), map);
            // A classmate's request, the first after the publication, lists the move.
            for (const [user, password] of untouched)
                assert.ok(await store.loggedIn(php, user, password), user);
            assert.deepEqual(listedMoves(store.copy(root)), map);

            for (const [user, password] of pupils) {
                const now = map[user] ?? user;
                assert.ok(await store.loggedIn(php, now, password), `${user} as ${now}`);
                assert.deepEqual(await store.finds(php, now, password), before[user], `${user} as ${now}`);
            }
            for (const [from, to] of Object.entries(map))
                if (!Object.values(map).includes(from)) {
                    assert.equal(await store.loggedIn(php, from, pupils.find(([user]) => user === from)[1]), false, from);
                    assert.deepEqual(store.bytes(root, from), {}, `nothing is left under ${from}`);
                    assert.ok(Object.keys(store.bytes(root, to)).length > 0, `${to} holds it`);
                }
            for (const [user] of untouched)
                assert.deepEqual(store.bytes(root, user), kept[user], user);
            assert.deepEqual(php.problems(), []);
        });
    }
}

// The files below `folder` (relative names) that `mine` takes, with their bytes.
export const filesOf = (folder, mine) => Object.fromEntries(fs.readdirSync(folder, { recursive: true }).sort()
    .filter((file) => fs.statSync(path.join(folder, file)).isFile() && mine(file))
    .map((file) => [file, fs.readFileSync(path.join(folder, file))]));
