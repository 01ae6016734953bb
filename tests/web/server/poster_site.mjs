// What the poster's show page and class desktop tests share: the published posters served afresh,
// a logged-in client per user, and changes and uploads as the board page sends them.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { phpPath } from '../php.mjs';
import { Client, serveSites as serveTypeSites, skipUnless } from './common.mjs';

export const serveSites = () => serveTypeSites('poster', { at: 'poster' });
export const skipWithout = (site) => skipUnless('poster', `${site}/php/openPoster.php`,
                                                'the poster has not been published (server_poster_pages_test)');
export const php = (site, script) => `/poster/${site}/php/${script}`;
export const work = (root, site) => path.join(root, 'poster', site, 'plexonWorkFiles', site);

export async function loggedIn(server, site, user, password) {
    const client = new Client(server.origin);
    await client.login(php(site, 'plexonPosterXML.php?typeFunc=giveMeDate'), user, password);
    return client;
}

// A change as the board page sends it: a POST naming this site as its origin.
export async function change(client, site, script, form) {
    const answer = await client.request(php(site, script), { form, headers: { Origin: client.origin } });
    return answer.text.startsWith('{') ? JSON.parse(answer.text) : null;
}

export async function read(client, site, script, query) {
    const answer = await client.request(`${php(site, script)}?${new URLSearchParams(query)}`);
    return answer.text ? JSON.parse(answer.text) : null;
}

// An upload as the board page sends it: multipart, the action in the query, the session's token.
export async function upload(client, site, query, fields, file) {
    const data = new FormData();
    data.append('slogin_token', JSON.parse((await client.request(php(site, 'plexonAjaxLogin.php?action=login'))).text).tok);
    for (const [key, value] of Object.entries(fields)) data.append(key, value);
    if (file) data.append(file.field, new Blob([file.bytes], { type: file.type }), file.name);
    const answer = await fetch(`${client.origin}${php(site, 'plexonPosterBack.php')}?${new URLSearchParams(query)}`, {
        method: 'POST', body: data, redirect: 'manual', headers: { Cookie: client.cookieHeader() } });
    const text = await answer.text();
    return text.startsWith('{') ? JSON.parse(text) : text;
}

// The id of the newest object of a board (the uploads answer none).
export async function newestId(client, site, folderG) {
    const list = await read(client, site, 'giveXMLBack.php', { typeObj: 'list', folderG });
    return list.listId.split('|').filter(Boolean).pop();
}

// A picture made by PHP's GD, as a file's bytes.
export async function picture(width, height, format = 'png') {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-poster-')), `p.${format}`);
    await promisify(execFile)(phpPath, ['-r', `$i = imagecreatetruecolor(${width}, ${height}); ` +
        `imagefill($i, 0, 0, imagecolorallocate($i, 40, 120, 200)); image${format}($i, ${JSON.stringify(file)});`]);
    return fs.readFileSync(file);
}

// Runs PHP code in `folder` and returns what it printed.
export async function runPhp(folder, code) {
    const { stdout } = await promisify(execFile)(phpPath, ['-r', code], { cwd: folder });
    return stdout;
}
