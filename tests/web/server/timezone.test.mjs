// The dates the published scripts store are in the zone of the settings (UTC for these pages),
// whatever zone the server's PHP is set to (Madrid here): a login's line in the users site's log,
// a comment, a message.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Client, serveSites, skipUnless } from './common.mjs';

const skip = skipUnless('timezone', 'comentarios/index.php',
                        'the pages in UTC have not been published (server_timezone_pages_test)');

// A stored date and time read as UTC is now, give or take two minutes (Madrid is an hour or two
// ahead of UTC): [year, month, day, hours, minutes, seconds].
function assertNowInUtc(parts, what) {
    const [y, mo, d, h, mi, s = 0] = parts.map(Number);
    const off = Math.abs(Date.UTC(y, mo - 1, d, h, mi, s) - Date.now()) / 1000;
    assert.ok(off < 120, `${what}: ${parts.join(' ')} is ${Math.round(off)} s away from UTC now`);
}

// The newest file below folder whose name matches pattern.
function newest(folder, pattern) {
    const found = fs.readdirSync(folder, { recursive: true }).map(String).filter((f) => pattern.test(path.basename(f)))
        .map((f) => path.join(folder, f));
    assert.ok(found.length > 0, `${pattern} below ${folder}`);
    return found.sort((a, b) => fs.statSync(b).mtimeMs - fs.statSync(a).mtimeMs)[0];
}

test('a login, a comment and a message are dated in the settings\' zone', { skip }, async () => {
    const { root, php } = await serveSites('timezone', { at: 'timezone' });

    // The messenger: its users site's login library logs the login; a post keeps its day and hour.
    const messenger = '/timezone/messenger';
    const luis = new Client(php.origin);
    await luis.login(`${messenger}/index.php`, 'luis', 'lu1s');
    const log = fs.readFileSync(newest(path.join(root, 'timezone', 'messenger'), /^slog_\d{6}_log\.php$/), 'utf8');
    const logged = [...log.matchAll(/^(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d): .*luis/gm)].pop();
    assert.ok(logged, log);
    assertNowInUtc(logged.slice(1), 'the login\'s line');
    const ask = (form) => luis.request(`${messenger}/php/plexonMessenger.php`, { form, headers: { Origin: php.origin } })
        .then((answer) => JSON.parse(answer.text));
    await ask({ action: 'saveCFG', is_o: 'Y', txt1: 'Pechado', txt2: '', txt3: '', delmes: 'N', bdeldate: '01/01/1900' });
    assert.deepEqual(await ask({ action: 'savePost', text: 'ola', type: 'G', to: 'G' }), { id: 'Y' });
    const posts = fs.readFileSync(newest(path.join(root, 'timezone', 'messenger', 'plexonWorkFiles'), /^messenger\.xml$/), 'utf8');
    const [, d, mo, y] = posts.match(/<start>(\d\d):(\d\d):(\d{4})<\/start>/);
    const [, h, mi] = posts.match(/<hour>(\d{1,2}):(\d\d)<\/hour>/);
    assertNowInUtc([y, mo, d, h, mi, new Date().getUTCSeconds()], 'the post');

    // The comments page: an entry keeps its day and time.
    const comments = '/timezone/comentarios';
    const ana = new Client(php.origin);
    await ana.login(`${comments}/php/plexonLogin.php`, 'Ana', 'an4pass');
    const id = (await ana.request(`${comments}/php/plexonAjax.php`, {
        form: { action: 'saveComment', parent: '0', comment: 'Ola' }, headers: { Origin: php.origin } })).text;
    assert.match(id, /^[1-9]\d*$/);
    const data = fs.readFileSync(newest(path.join(root, 'timezone', 'comentarios', 'plexonWorkFiles'), /^comentarios\.xml$/), 'utf8');
    const entry = data.split('<entrada>').find((e) => e.startsWith(`<id>${id}</id>`));
    const dated = entry.match(/<dt>(\d{1,2})-(\d{1,2})-(\d{4}) (\d\d):(\d\d):(\d\d)<\/dt>/);
    assert.ok(dated, entry);
    assertNowInUtc([dated[3], dated[2], dated[1], dated[4], dated[5], dated[6]], 'the comment');
    assert.deepEqual(php.problems(), []);
});
