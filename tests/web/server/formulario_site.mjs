// What the form site's tests share: a fresh copy of its published sites, a logged-in client with
// the session's token, the data store's requests, and the answers folder on disk.
import fs from 'node:fs';
import path from 'node:path';
import { Client, pageToken, serveSites as serveTypeSites, skipUnless } from './common.mjs';

export const serveSites = () => serveTypeSites('formulario', { at: 'formulario' });

export const skip = skipUnless(
    'formulario', 'encuesta/php/introdatos.php',
    'the form sites have not been published (server_formulario_pages_test)');

export const site = '/formulario/encuesta';

// A client logged in as user, holding the token the data-entry page hands its script.
export async function loggedIn(php, user, password, at = site) {
    const client = new Client(php.origin);
    await client.login(`${at}/php/introdatos.php`, user, password);
    const page = await client.request(`${at}/php/introdatos.php`);
    client.token = pageToken(page.text);
    return client;
}

// A request to the data store: the token is sent unless token is false; the answer as JSON
// (null for an empty or non-JSON answer) with its status.
export async function store(client, form, { token = true, at = site, headers = {} } = {}) {
    const sent = { ...headers };
    if (token && client.token) sent['X-Plexon-Token'] = client.token;
    const answer = await client.request(`${at}/php/plexonXML.php`, { form, headers: sent });
    let json = null;
    try { json = answer.text.trim() === '' ? null : JSON.parse(answer.text); } catch { json = null; }
    return { status: answer.status, text: answer.text, json };
}

// A whole answer of the survey, with values over what is given.
export const answer = (values = {}) => ({
    action: 'new', type: '0', nameUser: '', idNum: '1',
    paragrafo2: 'line 1\nline 2', paragrafo3: '<b>bold</b>', paragrafo4: '<p>rich</p>',
    edit1: 'Ana', edit2: '12', check1: 'true', radiog1: 'radiog1_2', dcombob1: 'Cat', ...values,
});

// The answers folder of a served copy.
export function answersFolder(root, name = 'encuesta') {
    const work = path.join(root, 'formulario', name, 'plexonWorkFiles');
    const folder = fs.readdirSync(work).find((entry) => new RegExp(`^${name}_[0-9a-f]{32}$`).test(entry));
    return path.join(work, folder);
}
