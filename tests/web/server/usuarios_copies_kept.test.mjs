// What the class's sites know of their users site when its folder is lost or a site is restored
// (the class of usuarios_copies_pages_test, served): the users site published into its deleted
// folder finds the sites with a copy of it through its project, and on yes a pupil added there
// logs in to the users site and to each of them, a removed one nowhere; a file exchange and a
// package restored from a backup taken before two pupils were removed refuse both and show
// nothing of theirs, and their classmates still log in and find what they stored; so does a file
// exchange whose update was declined, once it has taken the list from its own editor; and the users
// site's folder alone restored from a backup older than the copies' lists takes nothing from the
// login's new holder in any copy, lets its earlier holder in nowhere, and a site published again
// over it is told so instead of being asked to delete anything.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Client, codeCacheNeverChecks, isLoginForm, noRepublisher, onApache, republish, serveSites,
         skipUnless } from './common.mjs';
import { comment, commentsRead, exchangeFiles, onExchange, personalInfo, saveResult, upload } from './class_sites.mjs';

const skip = skipUnless('usuarios_copies', 'escritorio/index.php',
                        'the class has not been published (server_usuarios_copies_pages_test)') || noRepublisher;

const publishAgain = (root, step, answer = 'yes') =>
    republish('UsersCopiesPagesTest.PublishesTheUsersSiteAgain', root,
              { env: { PLEXON_REPUBLISH_ANSWER: answer, PLEXON_REPUBLISH_STEP: step }, served: root });

// The servers the tests of copies put back or copied over run on besides this run's own: nginx too,
// where this run is PHP's server (an Apache run has its own).
const servers = onApache ? [{}] : [{}, { server: 'nginx' }];
const label = ({ server }) => (server ? `on ${server}, ` : '');
// What the program and the copies here wrote goes to the web server's workers, as an upload to a
// host makes it theirs (PHP's server runs as the tests do).
// A copy of the served folder, as a backup taken now.
function backedUp(served) {
    const backup = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-troca-'));
    fs.cpSync(served, backup, { recursive: true });
    return backup;
}

// The backup put back alone in place of the served folder, with the folder's modes and owner.
function putBack(root, server, backup, served) {
    const { mode } = fs.statSync(served);
    fs.rmSync(served, { recursive: true });
    fs.cpSync(backup, served, { recursive: true });
    fs.chmodSync(served, mode);
    handOver(root, server, served);
}

function handOver(root, { server }, folder = root) {
    if (process.getuid() !== 0 || (!onApache && server !== 'nginx')) return;
    const { uid, gid } = fs.statSync(root);
    execFileSync('chown', ['-R', `${uid}:${gid}`, folder]);
}

const exchange = '/troca/index.php';
const pack = '/paquete/index.php';
const sites = ['/aula/index.php', exchange, pack, '/espazo/resources/repaso/repaso.php'];
const desktop = '/escritorio';

// Where the user logs in with the password, by site (the class desktop through its own login); a
// refusal (a site that cannot settle the login answers 503) lets her in nowhere either.
async function logsIn(php, user, password, at = sites) {
    const found = {};
    for (const page of at) {
        const answer = await new Client(php.origin).login(page, user, password);
        found[page] = answer.status < 400 && !isLoginForm(answer.text);
    }
    if (at === sites) {
        const client = new Client(php.origin);
        await client.login(`${desktop}/aula/aula_val.php`, user, password);
        found[desktop] = (await client.request(`${desktop}/index.php`)).text.includes('bottomBar');
    }
    return found;
}
const everywhere = (yes, at = [...sites, desktop]) => Object.fromEntries(at.map((site) => [site, yes]));

test('published into its deleted folder, the users site offers every class site its copy, and a yes lets ' +
     'the pupil added in everywhere and the removed one nowhere', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(true));
    assert.deepEqual(await logsIn(php, 'dora', 'd0rapass'), everywhere(false));
    publishAgain(path.resolve(root), 'deleted');
    assert.deepEqual(await logsIn(php, 'dora', 'd0rapass'), everywhere(true), 'dora');
    assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(false), 'carla');
    assert.deepEqual(await logsIn(php, 'Ana', 'an4pass'), everywhere(true), 'Ana');
    assert.deepEqual(php.problems(), []);
});

async function results(php, user, password) {
    const client = new Client(php.origin);
    await client.login(pack, user, password);
    return personalInfo(client);
}
const filesBelow = (folder) => fs.readdirSync(folder, { recursive: true })
    .filter((file) => fs.statSync(path.join(folder, file)).isFile()).sort();

test('a file exchange and a package restored from a backup taken before two pupils were removed refuse both and ' +
     'show nothing of theirs; their classmates keep all they stored', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    publishAgain(path.resolve(root), 'twoMore');
    const pupils = [['Ana', 'an4pass'], ['carla', 'c4rla'], ['dora', 'd0rapass'], ['eva', '3vapass']];
    for (const [user, password] of pupils) {
        const client = await onExchange(php, user, password);
        await upload(client, `diario-${user}.txt`, `de ${user}`, '1');
        await upload(client, `comun-${user}.txt`, `para todos, ${user}`, '0');
        await saveResult(php, user, password);
    }
    const work = path.join(root, 'troca', 'plexonWorkFiles');
    const avalia = path.join(root, 'paquete', 'avalia');
    const store = path.join(avalia, fs.readdirSync(avalia).find((f) => f.startsWith('paquete_')));
    const stored = () => Object.fromEntries([[work, 'troca'], [store, 'paquete']].flatMap(([folder, site]) =>
        filesBelow(folder).map((file) => [`${site}/${file}`, fs.readFileSync(path.join(folder, file))])));
    const theirs = (login) => Object.entries(stored()).filter(([file, bytes]) =>
        path.basename(file).includes(login) || bytes.toString('latin1').includes(`<usr>${login}</usr>`)).map(([file]) => file);
    for (const login of ['carla', 'dora'])
        assert.ok(theirs(login).some((file) => file.startsWith('troca/')) && theirs(login).includes(`paquete/${login}.xml`), login);
    const backup = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-backup-'));
    for (const site of ['troca', 'paquete'])
        fs.cpSync(path.join(root, site), path.join(backup, site), { recursive: true, preserveTimestamps: true });
    const kept = Object.fromEntries(Object.entries(stored()).filter(([file]) => /(^|[/_-])(Ana|eva)[._]/.test(file)));
    assert.ok(Object.keys(kept).some((file) => file.startsWith('troca/')) && 'paquete/eva.xml' in kept, Object.keys(kept).join(' '));

    publishAgain(path.resolve(root), 'twoRemoved');
    for (const [user, password] of pupils.filter(([user]) => ['carla', 'dora'].includes(user)))
        assert.deepEqual(await logsIn(php, user, password, [exchange, pack]), everywhere(false, [exchange, pack]), user);

    // The backup restored over both sites, as a host's restore writes it.
    for (const site of ['troca', 'paquete']) {
        fs.rmSync(path.join(root, site), { recursive: true, force: true });
        fs.cpSync(path.join(backup, site), path.join(root, site), { recursive: true, preserveTimestamps: true });
    }
    if (onApache && process.getuid() === 0) {
        const { uid, gid } = fs.statSync(root);
        execFileSync('chown', ['-R', `${uid}:${gid}`, root]);
    }
    assert.ok(theirs('carla').length > 0 && theirs('dora').length > 0, 'the backup holds what they stored');
    // A record the copy cannot read, or cannot take for its own users site's, changes nothing.
    const record = path.join(root, 'aula', 'aula_copies.php');
    const held = fs.readFileSync(record, 'utf8');
    for (const [what, text] of [['no record', null], ['garbled', held.replace(/\t/g, ' ')],
                                ['another project', held.replace(/^project\t.*$/m, 'project\tfeedfacefeedfacefeedfacefeedface')],
                                ['no key of the copy', held.replace(/^key\t.*$/mg, '')]]) {
        if (text === null) fs.rmSync(record);
        else fs.writeFileSync(record, text);
        assert.deepEqual(await logsIn(php, 'carla', 'c4rla', [exchange]), everywhere(true, [exchange]), what);
    }
    fs.writeFileSync(record, held);
    for (const [user, password] of pupils) {
        const removed = ['carla', 'dora'].includes(user);
        assert.deepEqual(await logsIn(php, user, password, [exchange, pack]), everywhere(!removed, [exchange, pack]), user);
    }
    // Nothing of theirs is left for a classmate to see, and what the classmates stored is as it was.
    const ana = await onExchange(php, 'Ana', 'an4pass');
    const listing = await ana.request('/troca/php/plexonFileManager.php',
                                      { form: { action: 'getIdUser' }, headers: { 'X-Plexon-Token': ana.token } });
    assert.doesNotMatch(listing.text, /carla|dora/);
    for (const [user, password] of [['Ana', 'an4pass'], ['eva', '3vapass']])
        assert.deepEqual(await results(php, user, password), ['ok'], user);
    for (const login of ['carla', 'dora'])
        assert.deepEqual(theirs(login), [], login);
    const now = stored();
    for (const [file, bytes] of Object.entries(kept))
        assert.deepEqual(now[file], bytes, file);
    fs.rmSync(backup, { recursive: true, force: true });
    assert.deepEqual(php.problems(), []);
});

// The file exchange restored from the backup, as a host's restore writes it.
function restoreExchange(root, backup) {
    fs.rmSync(path.join(root, 'troca'), { recursive: true, force: true });
    fs.cpSync(path.join(backup, 'troca'), path.join(root, 'troca'), { recursive: true, preserveTimestamps: true });
    if (onApache && process.getuid() === 0) {
        const { uid, gid } = fs.statSync(root);
        execFileSync('chown', ['-R', `${uid}:${gid}`, root]);
    }
}

// The class served, a personal file of carla's in the file exchange, and a backup of the exchange.
async function carlasFileBackedUp() {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    await upload(await onExchange(php, 'carla', 'c4rla'), 'diario-carla.txt', 'de carla', '1');
    const work = path.join(root, 'troca', 'plexonWorkFiles');
    const hers = () => filesBelow(work).filter((file) => /diario-carla/.test(file));
    assert.equal(hers().length, 1);
    const backup = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-backup-'));
    fs.cpSync(path.join(root, 'troca'), path.join(backup, 'troca'), { recursive: true, preserveTimestamps: true });
    return { root, php, hers, backup };
}

test("a file exchange whose update was declined, then published again from its editor, forgets the removed pupil " +
     'when it is restored from a backup taken before', { skip }, async () => {
    const { root, php, hers, backup } = await carlasFileBackedUp();
    // Her login given to Carlos and the copies' update declined: the exchange still lets her in.
    publishAgain(path.resolve(root), 'declined', 'no');
    assert.deepEqual(await logsIn(php, 'carla', 'c4rla', [exchange]), everywhere(true, [exchange]));
    // Published again from its editor, it takes the list and forgets her.
    publishAgain(path.resolve(root), 'declinedSites');
    assert.deepEqual(await logsIn(php, 'carla', 'c4rla', [exchange]), everywhere(false, [exchange]));
    restoreExchange(root, backup);
    assert.equal(hers().length, 1, 'the backup holds her file');
    assert.deepEqual(await logsIn(php, 'carla', 'c4rla', [exchange]), everywhere(false, [exchange]), 'restored');
    await onExchange(php, 'Ana', 'an4pass');
    assert.deepEqual(hers(), [], 'her file');
    fs.rmSync(backup, { recursive: true, force: true });
    assert.deepEqual(php.problems(), []);
});

// Carla removed and her login given to Carlos (yes to every question), the users site's folder then
// deleted and published again, which forgets its record of her release; the file exchange restored
// from a backup taken before her removal still lists her under her own identity, which the users
// site gives to no one now: she logs in nowhere, and the next publication of the users site brings
// the exchange up to date for Carlos, who finds his personal folder empty.
test('a file exchange restored from before a removal, after the users site was deleted and published again, lets the ' +
     'removed pupil in nowhere and shows the new holder of her login nothing of hers', { skip }, async () => {
    const { root, php, hers, backup } = await carlasFileBackedUp();
    publishAgain(path.resolve(root), 'relistUnpublished');
    publishAgain(path.resolve(root), 'deletedOnly');
    assert.ok(!fs.readFileSync(path.join(root, 'aula', 'aula_copies.php'), 'utf8').includes('released'), 'the record lost the release');
    restoreExchange(root, backup);
    assert.equal(hers().length, 1, 'the backup holds her file');
    assert.deepEqual(await logsIn(php, 'carla', 'c4rla'), everywhere(false), 'carla');
    assert.deepEqual(await logsIn(php, 'Ana', 'an4pass', [exchange]), everywhere(true, [exchange]), 'Ana');
    assert.deepEqual(hers(), [], 'her file');

    publishAgain(path.resolve(root), 'unchanged');
    const carlos = await onExchange(php, 'carla', 'c4rlos');
    const listing = await carlos.request('/troca/php/plexonFileManager.php',
                                         { form: { action: 'getIdUser' }, headers: { 'X-Plexon-Token': carlos.token } });
    assert.doesNotMatch(listing.text, /diario-carla/);
    assert.deepEqual(hers(), []);
    fs.rmSync(backup, { recursive: true, force: true });
    assert.deepEqual(php.problems(), []);
});

// The site knows whose data it holds: a login its list gives to another identity has its data
// forgotten before the site serves anyone; a login a list no longer holds is no removal (only the
// publication names removals: here its count says it was cut), and a list written before users had
// identities changes nothing.
test('a file exchange forgets what a login stored once its list gives the login to someone else, and a login ' +
     'dropped from it or an older list without identities changes nothing', { skip }, async () => {
    const cases = [
        { what: 'given to another identity', list: (text) => text.replace(/^(\$slogin_ident\[(\d+)\]=")[0-9a-f]{32}(";)$/mg,
            (line, head, n, tail) => (text.includes(`$slogin_user[${n}]="carla";`) ? `${head}${'b'.repeat(32)}${tail}` : line)),
          kept: false },
        { what: 'no longer listed', list: (text) => { const n = text.match(/^\$slogin_user\[(\d+)\]="carla";$/m)[1];
            return text.split('\n').filter((line) => !line.startsWith('$slogin_') || !line.includes(`[${n}]=`)).join('\n'); },
          kept: true },
        { what: 'an older list without identities', list: (text) => text.replace(/^\$slogin_ident\[\d+\]=".*";\n/mg, ''), kept: true },
    ];
    for (const { what, list, kept } of cases) {
        const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
        await upload(await onExchange(php, 'carla', 'c4rla'), 'diario-carla.txt', 'de carla', '1');
        await upload(await onExchange(php, 'Ana', 'an4pass'), 'diario-Ana.txt', 'de Ana', '1');
        const work = path.join(root, 'troca', 'plexonWorkFiles');
        const stored = (login) => filesBelow(work).filter((file) => file.includes(`diario-${login}`));
        assert.equal(stored('carla').length, 1, what);
        const copy = path.join(root, 'troca', 'aula', 'aula.php');
        const changed = list(fs.readFileSync(copy, 'utf8'));
        assert.notEqual(changed, fs.readFileSync(copy, 'utf8'), what);
        fs.writeFileSync(copy, changed);
        // A visitor of the exchange's page and a pupil logging in: the site checks before it serves.
        await new Client(php.origin).request('/troca/index.php');
        await new Client(php.origin).login('/troca/index.php', 'Ana', 'an4pass');
        assert.equal(stored('carla').length, kept ? 1 : 0, what);
        assert.equal(stored('Ana').length, 1, `${what}: Ana's file`);
        assert.deepEqual(php.problems(), [], what);
    }
});

test('the users site\'s folder restored from a backup older than the copies\' lists decides nothing: the new holder ' +
     'of a login keeps what she stored, the login\'s earlier holder stays out, and a site published again is told', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    const backup = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-backup-'));
    fs.cpSync(path.join(root, 'aula'), path.join(backup, 'aula'), { recursive: true, preserveTimestamps: true });
    // Carla removed and her login given to Carlos, the copies updated and what she stored deleted.
    publishAgain(path.resolve(root), 'givenAgainSaved');
    const carlos = await onExchange(php, 'carla', 'c4rlos');
    await upload(carlos, 'diario-carlos.txt', 'de Carlos', '1');
    await saveResult(php, 'carla', 'c4rlos');
    // The users site's folder alone put back from the backup, as a host's restore writes it.
    fs.rmSync(path.join(root, 'aula'), { recursive: true, force: true });
    fs.cpSync(path.join(backup, 'aula'), path.join(root, 'aula'), { recursive: true, preserveTimestamps: true });
    if (onApache && process.getuid() === 0) {
        const { uid, gid } = fs.statSync(root);
        execFileSync('chown', ['-R', `${uid}:${gid}`, path.join(root, 'aula')]);
    }
    // Asked before any publication, the copies go on with their own, newer, lists.
    assert.deepEqual(await logsIn(php, 'carla', 'c4rla', [exchange, pack]), everywhere(false, [exchange, pack]), 'carla');
    assert.deepEqual(await logsIn(php, 'carla', 'c4rlos', [exchange, pack]), everywhere(true, [exchange, pack]), 'Carlos');
    const work = path.join(root, 'troca', 'plexonWorkFiles');
    assert.ok(filesBelow(work).some((file) => file.endsWith('diario-carlos.txt')), filesBelow(work).join(' '));
    assert.deepEqual(await results(php, 'carla', 'c4rlos'), ['ok']);
    // Published again from its editor over the older users site, the exchange is told so and
    // nothing is asked or published.
    republish('UsersCopiesPagesTest.PublishesTheUsersSiteAgain', path.resolve(root),
              { env: { PLEXON_REPUBLISH_STEP: 'exchangeOverOlder' }, served: root });
    assert.ok(filesBelow(work).some((file) => file.endsWith('diario-carlos.txt')));
    fs.rmSync(backup, { recursive: true, force: true });
    assert.deepEqual(php.problems(), []);
});

// A copy's own users list put back from a backup taken before carla's login went to Carlos (whole and
// counted, of an earlier publication of the users site than the one it lists now), alone or with the
// release the copy had taken: the comments keep what Carlos wrote there and a visitor reads it, the
// login's earlier holder is refused, Ana is served; the next publication brings the copy up to date
// asking nothing, and Carlos comments again.
for (const [what, files] of [['list', ['aula.php']], ['list and the release it had taken', ['aula.php', 'aula_taken.php']]])
test(`a copy's ${what} put back from a backup older than the users site's keeps what the login's new holder wrote`,
     { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    await comment(php, 'Ana', 'an4pass', 'De Ana');
    const copy = path.join(root, 'debate', 'aula');
    const backup = Object.fromEntries(files.map((file) => [file, fs.readFileSync(path.join(copy, file))]));
    publishAgain(path.resolve(root), 'givenAgainSaved');
    await comment(php, 'carla', 'c4rlos', 'Son Carlos');
    assert.deepEqual((await commentsRead(php)).sort(), ['Ana: De Ana', 'carla: Son Carlos']);
    const forget = path.join(copy, 'aula_forget.php');
    const listed = fs.readFileSync(forget, 'utf8');
    for (const [file, bytes] of Object.entries(backup)) fs.writeFileSync(path.join(copy, file), bytes);
    if (onApache && process.getuid() === 0) {
        const { uid, gid } = fs.statSync(root);
        execFileSync('chown', ['-R', `${uid}:${gid}`, copy]);
    }
    assert.deepEqual((await commentsRead(php)).sort(), ['Ana: De Ana', 'carla: Son Carlos'], 'a visitor');
    assert.equal((await new Client(php.origin).login('/debate/php/plexonLogin.php', 'carla', 'c4rla')).status, 503,
                 "carla's earlier holder");
    await comment(php, 'Ana', 'an4pass', 'Outra de Ana');
    assert.equal(fs.readFileSync(forget, 'utf8'), listed);
    assert.deepEqual((await commentsRead(php)).sort(), ['Ana: De Ana', 'Ana: Outra de Ana', 'carla: Son Carlos']);

    publishAgain(path.resolve(root), 'unchanged');
    await comment(php, 'carla', 'c4rlos', 'Outra vez Carlos');
    assert.deepEqual((await commentsRead(php)).sort(),
                     ['Ana: De Ana', 'Ana: Outra de Ana', 'carla: Outra vez Carlos', 'carla: Son Carlos']);
    assert.deepEqual(php.problems(), []);
});

// A record of whose data a copy holds, lost, leaves its logins refused until a publication settles
// it: the users site published with carla's login given to Carlos, the copies updated, records
// them anew, so Carlos starts empty and Ana finds all she stored.
test('a publication settles the lost records of whose data the copies hold', { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks });
    for (const [user, password] of [['Ana', 'an4pass'], ['carla', 'c4rla']]) {
        const client = await onExchange(php, user, password);
        await upload(client, `diario-${user}.txt`, `de ${user}`, '1');
    }
    const records = fs.readdirSync(root, { recursive: true }).filter((file) => /(^|\/)slogin_[0-9a-f]{32}\/owners\.php$/.test(file));
    assert.ok(records.some((file) => file.startsWith('troca/')), records.join(' '));
    for (const file of records) fs.rmSync(path.join(root, file));
    assert.equal((await new Client(php.origin).login(exchange, 'Ana', 'an4pass')).status, 503, 'refused meanwhile');
    publishAgain(path.resolve(root), 'givenAgainSaved');
    const ana = await onExchange(php, 'Ana', 'an4pass');
    assert.deepEqual((await exchangeFiles(ana)).own, ['diario-Ana.txt']);
    const carlos = await onExchange(php, 'carla', 'c4rlos');
    assert.deepEqual((await exchangeFiles(carlos)).own, []);
    assert.deepEqual(php.problems(), []);
});

// The file exchange put back alone from a backup taken before Ana's and carla's logins were
// swapped: its list cannot let either in under her new login until it is published again, nor
// under her old one, now the other's, and it says so with the 503 of a site being updated, never
// that the password is wrong.
for (const server of servers)
test(`${label(server)}a file exchange put back from before a swap of logins answers 503 to both pupils under both logins, never a wrong password`,
     { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks, ...server });
    for (const [user, password] of [['Ana', 'an4pass'], ['carla', 'c4rla']])
        await upload(await onExchange(php, user, password), `diario-${user}.txt`, `de ${user}`, '1');
    const served = path.join(root, 'troca');
    const backup = backedUp(served);
    publishAgain(path.resolve(root), 'swapped');
    handOver(root, server);
    putBack(root, server, backup, served);
    for (const login of ['Ana', 'carla'])
        for (const password of ['an4pass', 'c4rla', 'wrong']) {
            const answer = await new Client(php.origin).login(exchange, login, password);
            assert.equal(answer.status, 503, `${login}/${password}: ${answer.text}`);
            assert.ok(!isLoginForm(answer.text), `${login}/${password}`);
        }
    assert.deepEqual(php.problems(), []);
});

// The comments published from a second computer behind its own users site (another key for its
// copy's private data) and copied over the site without deleting, before any pupil opened them
// since dora was removed and Ana's and carla's logins swapped: the copy's list of users to forget
// is the second computer's. The next publication from the first computer removes dora's comment
// and gives each of the two hers under her new login all the same.
for (const server of servers)
test(`${label(server)}a copy overwritten by a second computer's before it caught up still removes and swaps at the next publication`,
     { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks, ...server });
    publishAgain(path.resolve(root), 'twoMore');
    handOver(root, server);
    for (const [user, password] of [['Ana', 'an4pass'], ['carla', 'c4rla'], ['dora', 'd0rapass']])
        await comment(php, user, password, `De ${user}`);
    publishAgain(path.resolve(root), 'removedAndSwapped');
    handOver(root, server);
    const elsewhere = fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-home2-'));
    fs.cpSync(path.join(root, 'aula'), path.join(elsewhere, 'aula'), { recursive: true });
    const para = path.join(elsewhere, 'aula', 'aula_para.php');
    fs.writeFileSync(para, fs.readFileSync(para, 'utf8').replace(/\$slogin_datakey="[0-9A-Za-z]+";/, '$slogin_datakey="segundo";'));
    publishAgain(elsewhere, 'debate');
    fs.writeFileSync(path.join(elsewhere, 'debate', 'aula', 'aula_forget.php'), '<?php exit; ?>\n');
    execFileSync('cp', ['-r', `${elsewhere}/debate/.`, `${path.join(root, 'debate')}/`]);
    handOver(root, server, path.join(root, 'debate'));
    publishAgain(path.resolve(root), 'debate');
    handOver(root, server);
    await comment(php, 'carla', 'an4pass', 'Outra de Ana');
    assert.deepEqual((await commentsRead(php)).sort(), ['Ana: De carla', 'carla: De Ana', 'carla: Outra de Ana']);
    fs.rmSync(elsewhere, { recursive: true, force: true });
    assert.deepEqual(php.problems(), []);
});

// The file exchange put back from a backup taken before any pupil logged in to it, older than its
// users site (dora and eva added since): it owes no one anything, so it takes the users site's list
// and lets every pupil in, those added since too, rather than refuse them all until it is
// published again.
for (const server of servers)
test(`${label(server)}a file exchange put back from before anyone logged in, older than its users site, lets its pupils in by itself`,
     { skip }, async () => {
    const { root, php } = await serveSites('usuarios_copies', { ini: codeCacheNeverChecks, ...server });
    const served = path.join(root, 'troca');
    const backup = backedUp(served);
    publishAgain(path.resolve(root), 'twoMore');
    handOver(root, server);
    putBack(root, server, backup, served);
    assert.deepEqual(await logsIn(php, 'Ana', 'an4pass', [exchange]), everywhere(true, [exchange]), 'Ana');
    assert.deepEqual(await logsIn(php, 'dora', 'd0rapass', [exchange]), everywhere(true, [exchange]), 'dora, added since');
    assert.deepEqual(await logsIn(php, 'dora', 'wrong', [exchange]), everywhere(false, [exchange]), 'a wrong password');
    await upload(await onExchange(php, 'eva', '3vapass'), 'diario-eva.txt', 'de eva', '1');
    assert.deepEqual((await exchangeFiles(await onExchange(php, 'eva', '3vapass'))).own, ['diario-eva.txt']);
    fs.rmSync(backup, { recursive: true, force: true });
    assert.deepEqual(php.problems(), []);
});
