// What the file exchange's tests share: a fresh copy of its published site, clients logged in
// with the session token of their page, the actions and uploads sent as the page sends them,
// and the work folder as the server keeps it.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { phpPath } from '../php.mjs';
import { Client, pageToken, serveSites as serveTypeSites, skipUnless } from './common.mjs';

export const serveSites = (options = {}) => serveTypeSites('xarquivos', { at: 'xarquivos', ...options });

export const skip = skipUnless('xarquivos', 'troca/index.php',
                               'the file exchange has not been published (server_xarquivos_pages_test)');

export const site = '/xarquivos/troca';
export const actions = `${site}/php/plexonFileManager.php`;

// A client logged in through the page, holding the token the page hands its script.
export async function loggedIn(php, user, password) {
    const client = new Client(php.origin);
    await client.login(`${site}/index.php`, user, password);
    client.token = pageToken((await client.request(`${site}/index.php`)).text);
    return client;
}

// An action as the page posts it; token false sends none, origin names another site.
export function ask(client, form, { token = true, origin, to = actions } = {}) {
    const headers = {};
    if (token) headers['X-Plexon-Token'] = client.token;
    if (origin) headers.Origin = origin;
    return client.request(to, { form, headers });
}

export async function askJson(client, form, options) {
    const answer = await ask(client, form, options);
    return answer.text === '' ? null : JSON.parse(answer.text);
}

// The user's first call of the page: personal folder made, roots and pupils answered.
export const idUser = (client) => askJson(client, { action: 'getIdUser' });

// Uploads files ([name, bytes] pairs) as the upload plugin does: one multipart POST, field
// "myfile", the kind and folder in the query.
export async function upload(client, files, { fType = '1', fol = '', token = true } = {}) {
    const data = new FormData();
    for (const [name, bytes] of files) data.append('myfile[]', new Blob([bytes]), name);
    const headers = { Cookie: client.cookieHeader() };
    if (token) headers['X-Plexon-Token'] = client.token;
    const answer = await fetch(`${client.origin}${site}/php/upload.php?fType=${encodeURIComponent(fType)}` +
                               `&fol=${encodeURIComponent(fol)}`, { method: 'POST', body: data, headers });
    const text = await answer.text();
    return { status: answer.status, text, json: () => JSON.parse(text) };
}

// The tree endpoint's level of a folder, as the plugin asks it.
export async function tree(client, dir) {
    return (await ask(client, { dir: escape(dir) }, { to: `${site}/php/jqueryFileTree.php` })).text;
}

// The work folder of a served file exchange site (the page's folder, here or in a class desktop):
// its kinds' folders, the index (named in the settings) and the logs.
export function exchangeWork(page) {
    const base = path.join(page, 'plexonWorkFiles');
    const name = fs.readdirSync(base).find((f) => /^troca_[0-9a-f]{32}$/.test(f));
    const folder = path.join(base, name);
    const settings = fs.readFileSync(path.join(page, 'php', 'cfg.php'), 'utf8');
    const indexAddress = settings.match(/define \("xmlFile", "([^"]+)"\)/)[1];
    const index = path.join(page, indexAddress);
    const pupils = path.join(folder, `${name}_Alumnado`);
    const teachers = path.join(folder, `${name}_Profesorado`);
    return {
        name, base, folder, pupils, teachers, index, indexAddress,
        shared: path.join(folder, `${name}_Shared`),
        root: `../plexonWorkFiles/${name}/${name}`,
        site: `plexonWorkFiles/${name}/${name}`,
        // The name of a user's personal folder (made by the user's first call): the login and a token.
        own: (login) => {
            for (const kinds of [pupils, teachers]) {
                const found = fs.readdirSync(kinds).find((f) => f.startsWith(`${login}_`) && /_[0-9a-f]{32}$/.test(f));
                if (found) return found;
            }
            throw new Error(`${login} has no personal folder`);
        },
        indexText: () => (fs.existsSync(index) ? fs.readFileSync(index, 'utf8') : ''),
        // Every file below the work folder, relative and sorted.
        files: () => fs.readdirSync(folder, { recursive: true })
            .filter((f) => fs.statSync(path.join(folder, f)).isFile()).sort(),
    };
}

export const workFolder = (root) => exchangeWork(path.join(root, 'xarquivos', 'troca'));

export async function picture(width, height, format = 'png') {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-xa-')), `p.${format}`);
    await promisify(execFile)(phpPath, ['-r', `$i = imagecreatetruecolor(${width}, ${height}); ` +
        `imagefill($i, 0, 0, imagecolorallocate($i, 40, 120, 200)); ` +
        `imagefilledrectangle($i, 0, 0, 9, 9, imagecolorallocate($i, 250, 0, 0)); image${format}($i, ${JSON.stringify(file)});`]);
    return fs.readFileSync(file);
}

// Pictures that grow when they are turned, as GD writes them: 16 colours (written back in true
// colour) and a JPEG of quality 30 (written back at the default 75).
export async function growingPicture(format) {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'plexon-xa-')), `p.${format}`);
    const draw = format === 'png'
        ? `$i = imagecreate(240, 160); $c = []; for ($k = 0; $k < 16; $k++) $c[] = imagecolorallocate($i, $k * 16, 255 - $k * 13, ($k * 71) % 256);`
          + ` for ($y = 0; $y < 160; $y += 4) for ($x = 0; $x < 240; $x += 4) imagefilledrectangle($i, $x, $y, $x + 3, $y + 3, $c[($x * 7 + $y * 3) % 16]);`
          + ` imagepng($i, ${JSON.stringify(file)});`
        : `$i = imagecreatetruecolor(240, 160); mt_srand(7); for ($y = 0; $y < 160; $y++) for ($x = 0; $x < 240; $x++)`
          + ` imagesetpixel($i, $x, $y, mt_rand(0, 0xffffff)); imagejpeg($i, ${JSON.stringify(file)}, 30);`;
    await promisify(execFile)(phpPath, ['-r', draw]);
    return fs.readFileSync(file);
}

// Width x height and the colour of the top left and top right corners.
export async function pictureFacts(file) {
    const { stdout } = await promisify(execFile)(phpPath, ['-r',
        `$s = getimagesize(${JSON.stringify(file)}); $i = imagecreatefromstring(file_get_contents(${JSON.stringify(file)}));` +
        `echo $s[0], "x", $s[1], " ", dechex(imagecolorat($i, 2, 2)), " ", dechex(imagecolorat($i, $s[0] - 3, 2));`]);
    return stdout;
}

export async function wellFormed(file) {
    const { stdout } = await promisify(execFile)(phpPath, ['-r', `libxml_use_internal_errors(true); echo simplexml_load_file(${JSON.stringify(file)}) === false ? "broken" : "ok";`]);
    return stdout === 'ok';
}

// Sends every action that changes a file (rename, delete, move, copy, rotate) as the pupil
// `login` (through send(form), which answers the parsed reply), naming a file of hers that is
// missing, files outside her folders (another pupil's picture `other` keeps as foto.png, the
// site's settings, the system's users) and missing ones there, straight and by "../": each is
// answered as her missing file is, a plain failure that says neither "refused" nor "exists".
export async function answeredAlike(work, login, other, send) {
    const mine = `${work.site}_Alumnado/${work.own(login)}`;
    const up = '../'.repeat(12);
    const names = {
        'her missing file': `${mine}/non.png`,
        'another pupil\'s picture': `${work.site}_Alumnado/${work.own(other)}/foto.png`,
        'another pupil\'s picture by ../': `${mine}/../${work.own(other)}/foto.png`,
        'another pupil\'s missing file': `${work.site}_Alumnado/${work.own(other)}/non.png`,
        'the site\'s settings': 'php/cfg.php',
        'the system\'s users': `${up}etc/passwd`,
        'a missing system file': `${up}etc/non.png`,
    };
    const forms = (name) => ({
        renameFile: { action: 'renameFile', fName: name, newname: `${mine}/novo.png` },
        deleteFile: { action: 'deleteFile', fName: name },
        moveFile: { action: 'moveFile', m_file: `../${name}`, m_dir: `../${mine}/`, n_file: 'novo.png' },
        copyFile: { action: 'copyFile', m_file: `../${name}`, m_dir: `../${mine}/`, n_file: 'novo.png', fType: '1' },
        rotateImg: { action: 'rotateImg', file: `../${name}`, rot: '-90', type: 'png' },
    });
    // The rotation's answer names the file as sent.
    const plain = (answer) => {
        const { file, ...rest } = answer ?? {};
        return rest;
    };
    for (const action of Object.keys(forms(''))) {
        const missing = plain(await send(forms(names['her missing file'])[action]));
        assert.deepEqual(missing, { status: 'f' }, action);
        for (const [what, name] of Object.entries(names))
            assert.deepEqual(plain(await send(forms(name)[action])), missing, `${action}: ${what}`);
    }
}
