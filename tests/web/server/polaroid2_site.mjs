// What the photo-wall tests share: a fresh copy of the published walls, clients logged in
// through the wall's login page, the wall's data folder and its server scripts asked as the
// page asks them.
import fs from 'node:fs';
import path from 'node:path';
import { Client, openSitePage, serveSites as serveTypeSites, skipUnless } from './common.mjs';
import { unfold, logIn } from './wall_bar.mjs';

export const serveSites = (options = {}) => serveTypeSites('polaroid2', { at: 'polaroid2', ...options });

export const skip = skipUnless('polaroid2', 'fotos/index.php',
                               'the photo walls have not been published (server_polaroid2_pages_test)');

export const site = (name = 'fotos') => `/polaroid2/${name}`;
export const backEnd = (name = 'fotos') => `${site(name)}/php/plexonXML.php`;
export const reader = (name = 'fotos') => `${site(name)}/php/plexonPublic.php`;

// A client logged in on the wall `name`, with the session's token from the login answer.
export async function loggedIn(php, user, password, name = 'fotos') {
    const client = new Client(php.origin);
    await client.login(`${site(name)}/php/plexonLogin.php`, user, password);
    const answer = await client.request(`${backEnd(name)}?action=login`);
    client.user = JSON.parse(answer.text);
    client.token = client.user.tok;
    return client;
}

// A POST to the back end as the page sends it: its origin and the session's token.
export function ask(client, form, { name = 'fotos', origin = client.origin, token = client.token } = {}) {
    const headers = {};
    if (origin) headers.Origin = origin;
    if (token) headers['X-Plexon-Token'] = token;
    return client.request(backEnd(name), { form, headers });
}

export async function answer(client, form, options) {
    const { text } = await ask(client, form, options);
    return text === '' ? '' : JSON.parse(text);
}

// A picture as the dialog sends it: a 1 x 1 PNG data address.
export const pixel = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==';

export const photo = (tit, extra = {}) => ({ action: 'new', tit, des: `Sobre ${tit}`, ima: pixel,
                                             htm: `<p>Foto <b>${tit}</b></p>`, type: '0', nameUser: '', ...extra });

// The wall as anybody reads it through the public reader.
export async function wall(client, name = 'fotos') {
    const { text } = await client.request(reader(name), { form: { action: 'getJob' } });
    return JSON.parse(text);
}

// The data folder of a wall as served: its folder and the users' files in it.
export function dataFolder(root, name = 'fotos') {
    const work = path.join(root, 'polaroid2', name, 'plexonWorkFiles');
    const data = fs.readdirSync(work).find((f) => new RegExp(`^${name}_[0-9a-f]{32}$`).test(f));
    const folder = path.join(work, data);
    return {
        name: data, folder,
        files: () => fs.readdirSync(folder).filter((f) => f.endsWith('.xml')).sort(),
        text: (user) => fs.readFileSync(path.join(folder, `${user}.xml`), 'utf8'),
        write: (user, text) => fs.writeFileSync(path.join(folder, `${user}.xml`), text),
        address: (file) => `${site(name)}/plexonWorkFiles/${data}/${file}`,
    };
}

// The photo wall in Chromium, as a pupil works it: the bar (wall_bar.mjs), the comment's editor
// ready, a picture chosen in the dialog.
export { unfold };

export async function wallPage(t, php, name, user, password) {
    const page = await openSitePage(t, 'about:blank');
    // The page and its editor need nothing from outside the test server.
    await page.context().route((url) => !['127.0.0.1', 'localhost'].includes(url.hostname), (r) => r.abort());
    await page.goto(php.url(`${site(name)}/index.php`));
    await page.waitForFunction(() => typeof createBar === 'function' && document.getElementById('startBut'));
    if (user) await logIn(page, user, password);
    return page;
}

export const editorReady = (page) => page.waitForFunction(() => window.CKEDITOR && CKEDITOR.instances.editor1 &&
                                                          CKEDITOR.instances.editor1.status === 'ready');

// A picture of width x height chosen in the dialog's file field, drawn by the page itself.
export async function choosePicture(page, width, height) {
    await page.evaluate(async ([w, h]) => {
        const canvas = document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        const g = canvas.getContext('2d');
        g.fillStyle = '#3366cc';
        g.fillRect(0, 0, w, h);
        const blob = await new Promise((done) => canvas.toBlob(done, 'image/png'));
        const files = new DataTransfer();
        files.items.add(new File([blob], 'foto.png', { type: 'image/png' }));
        document.getElementById('fileinput').files = files.files;
    }, [width, height]);
}
