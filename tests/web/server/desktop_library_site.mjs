// What the tests of the server pages in the class desktop's library share: requests as a page
// sends them, the address of an item's script, the board a poster opens, and the desktop "mw"
// published again over its served copy.
import assert from 'node:assert/strict';
import path from 'node:path';
import { republish } from './common.mjs';
import { mwSite as site } from './desktop_site.mjs';

// A request as a page sends it: its origin, and the token when the client holds one. A store may
// answer a change it does not take as refused (403) when `refusable`.
export async function post(client, address, form, { query = '', refusable = false } = {}) {
    const headers = { Origin: client.origin };
    if (client.token) headers['X-Plexon-Token'] = client.token;
    const answer = await client.request(`${address}${query}`, { form, headers });
    assert.ok(answer.status === 200 || (refusable && answer.status === 403), `${answer.status} ${address} ${JSON.stringify(form).slice(0, 80)}: ${answer.text.slice(0, 200)}`);
    return answer.text;
}
export async function multipart(client, address, fields, files) {
    const body = new FormData();
    for (const [key, value] of Object.entries(fields)) body.append(key, value);
    for (const [field, name, bytes, type] of files) body.append(field, new Blob([bytes], { type }), name);
    const headers = { Cookie: client.cookieHeader(), Origin: client.origin };
    if (client.token) headers['X-Plexon-Token'] = client.token;
    const answer = await fetch(`${client.origin}${address}`, { method: 'POST', body, headers, redirect: 'manual' });
    const text = await answer.text();
    assert.ok(answer.status === 200 || answer.status === 302, `${address}: ${answer.status} ${text.slice(0, 200)}`);
    return text;
}

export const at = (item, script) => `${site}/library/${item}/${script}`;

// The board of a poster that a pupil opens: the opener of each board its show page lists sends
// her to the one she may open. Its first request gives a new pupil of the desktop her own board
// in a poster of one board per pupil.
export async function posterBoard(c, item) {
    await c.request(at(item, 'php/openPoster.php?num=1'));
    const show = (await c.request(at(item, 'index.php'))).text;
    for (const [, id] of show.matchAll(/id="openJ(\d+)"/g)) {
        const to = (await c.request(at(item, `php/openPoster.php?num=${id}`))).headers.get('location') || '';
        const board = to.match(/^introDatos\.php\?folderGroup=([^&]+)$/);
        if (board) return decodeURIComponent(board[1]);
    }
    assert.fail(`no board of ${item} opens`);
}

// Publishes "mw" again over the served copy, every user of the class listed but `without`.
export const publishAgain = (root, without = '') =>
    republish('DesktopMwPagesTest.PublishesTheDesktopAgain', path.join(root, 'desktop'),
              { served: root, env: { PLEXON_REPUBLISH_WITHOUT: without, PLEXON_REPUBLISH_EXTRA: '' } });
