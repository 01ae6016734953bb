// The photo wall's server scripts over HTTP: pupils post photos with a picture and a rich comment,
// teachers change anybody's, the comment passes the allow-list on its way in and out, and
// forged pictures, foreign owners, GETs and cross-origin requests change nothing; thirty pupils
// posting at once all land.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { buildDir } from '../harness.mjs';
import { Client, clickAtItsPlace, isLoginForm, languageText, onApache } from './common.mjs';
import { serveSites, skip, loggedIn, ask, answer, photo, pixel, wall, dataFolder, backEnd, reader, unfold, wallPage,
         editorReady, choosePicture } from './polaroid2_site.mjs';

const stamp = /^\d{2}-\d{2}-\d{4} \d{2}:\d{2}:\d{2}$/;

test('a pupil posts photos, others read them, a teacher edits one keeping its picture', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    assert.deepEqual(await answer(ana, photo('Zebra')), { status: 'Ok' });
    assert.deepEqual(await answer(ana, photo('árbol', { htm: '<p>a ]]> b</p><ul><li>un</li></ul>' })),
                     { status: 'Ok' });
    const file = data.text('Ana');
    assert.match(file, /<ima><!\[CDATA\[data:image\/png;base64,/);
    assert.match(file, /<htm><!\[CDATA\[<p>Foto <b>Zebra<\/b><\/p>\]\]><\/htm>/);
    const visitor = new Client(php.origin);
    let photos = await wall(visitor);
    assert.deepEqual(photos.map((p) => [p.tit, p.des, p.ima, p.usu]),
                     [['Zebra', 'Sobre Zebra', pixel, 'Ana'], ['árbol', 'Sobre árbol', pixel, 'Ana']]);
    assert.match(photos[0].dat, stamp);
    assert.equal(photos[1].htm, '<p>a ]]&gt; b</p><ul><li>un</li></ul>');

    // berto's edit naming Ana acts on his own file, where no such photo lies.
    const berto = await loggedIn(php, 'berto', 'b3rto');
    await answer(berto, { action: 'updateItem', oldItem: 'Zebra', tit: 'Roubada', des: '', ima: '0', htm: '', usu: 'Ana' });
    await answer(berto, { action: 'deleteItem', tit: 'Zebra', nameUser: 'Ana', dat: '' });
    assert.equal(data.text('Ana'), file);

    // The teacher edits without a picture: the picture stays, the date is the edit's.
    const luis = await loggedIn(php, 'luis', 'lu1s');
    assert.deepEqual(await answer(luis, { action: 'updateItem', oldItem: ' Zebra ', tit: 'Cebra', des: 'Outra',
                                          ima: '0', htm: '<i>ok</i>', usu: 'Ana' }),
                     { status1: 'árbol', status2: 'Cebra' });
    photos = await wall(visitor);
    const edited = photos.find((p) => p.tit === 'Cebra');
    assert.deepEqual([edited.des, edited.ima, edited.htm, edited.usu], ['Outra', pixel, '<i>ok</i>', 'Ana']);
    assert.match(edited.dat, stamp);
    assert.deepEqual(php.problems(), []);
});

test('forged pictures and comments, foreign origins and GETs change nothing', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    assert.deepEqual(await answer(ana, photo('Orixinal')), { status: 'Ok' });
    const file = data.text('Ana');
    const svg = `data:image/svg+xml;base64,${Buffer.from('<svg onload="alert(1)"/>').toString('base64')}`;
    const notPng = `data:image/png;base64,${Buffer.from('GIF89a not a png').toString('base64')}`;
    // A real PNG with 4 MB behind its end is over the server's cap (1 MB); 20 MB is over PHP's own.
    const padded = `data:image/png;base64,${Buffer.concat([Buffer.from(pixel.split(',')[1], 'base64'),
                                                           Buffer.alloc(4 * 1024 * 1024)]).toString('base64')}`;
    const huge = `data:image/png;base64,${'A'.repeat(20 * 1024 * 1024)}`;
    for (const ima of ['javascript:alert(1)', 'http://example.com/x.png', svg, notPng, padded, huge, '']) {
        const sent = await ask(ana, photo('Forxada', { ima }));
        assert.ok(sent.text === '' || JSON.parse(sent.text).status === 'Error', ima.slice(0, 40));
        await answer(ana, { action: 'updateItem', oldItem: 'Orixinal', tit: 'Orixinal', des: '', ima, htm: '', usu: '' });
    }
    assert.equal(data.text('Ana'), file);

    // Script, handlers and javascript: links leave; bold, lists and tables stay.
    const dirty = '<script>window.x=1</script><b onclick="x()">forte</b><img src="x" onerror="alert(1)">' +
                  '<a href="javascript:alert(1)">ligazón</a><a href="https://example.com/">boa</a>' +
                  '<ul><li>un</li></ul><table><tbody><tr><td>c</td></tr></tbody></table>';
    assert.deepEqual(await answer(ana, photo('Limpa', { htm: dirty })), { status: 'Ok' });
    const clean = (await wall(new Client(php.origin))).find((p) => p.tit === 'Limpa').htm;
    assert.equal(clean, '<b>forte</b><a>ligazón</a><a href="https://example.com/" rel="noopener noreferrer">boa</a>' +
                        '<ul><li>un</li></ul><table><tbody><tr><td>c</td></tr></tbody></table>');
    assert.doesNotMatch(data.text('Ana'), /script|onerror|onclick|javascript/);
    // A file changed behind the server's back is cleaned on the way out too.
    data.write('Ana', data.text('Ana').replace('<b>forte</b>', '<b onmouseover="alert(1)">forte</b><script>x()</script>'));
    assert.equal((await wall(new Client(php.origin))).find((p) => p.tit === 'Limpa').htm.startsWith('<b>forte</b><a>'), true);
    const stored = data.text('Ana');

    // Every change as a GET, and a POST from another origin without the token, are refused.
    for (const action of ['new', 'updateItem', 'deleteItem', 'delete', 'deleteJob']) {
        const query = new URLSearchParams({ ...photo('PorGet'), action, oldItem: 'Limpa', tit: 'Limpa' });
        await ana.request(`${backEnd()}?${query}`);
        const foreign = await ask(ana, { ...photo('Alleo'), action, oldItem: 'Limpa', tit: 'Limpa' },
                                  { origin: 'http://evil.example', token: '' });
        assert.equal(foreign.status, 403, action);
    }
    assert.equal(data.text('Ana'), stored);
    // PHP itself reports the bodies past its limit, and nothing else.
    assert.deepEqual(php.problems().filter((line) => !/POST Content-Length of \d+ bytes exceeds the limit/.test(line)), []);
});

test('a teacher adds photos only for users of the site', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const luis = await loggedIn(php, 'luis', 'lu1s');
    for (const nameUser of ['.', '..', '.htaccess', 'index', 'fotos', 'nadie', '../Ana']) {
        assert.deepEqual(await answer(luis, { action: 'canSave', type: '1', nameUser }), { status: 'No' }, nameUser);
        assert.deepEqual(await answer(luis, photo('Falsa', { type: '1', nameUser })), { status: 'Error' }, nameUser);
    }
    assert.deepEqual(data.files(), ['fotos.xml']);
    assert.deepEqual(await answer(luis, photo('Para Ana', { type: '1', nameUser: 'Ana' })), { status: 'Ok' });
    assert.deepEqual((await wall(new Client(php.origin))).map((p) => [p.usu, p.tit]), [['Ana', 'Para Ana']]);
    assert.deepEqual(php.problems(), []);
});

test('the limits hold and thirty pupils posting at once all land', { skip }, async () => {
    const { root, php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass', 'pouco');
    assert.deepEqual(await answer(ana, { action: 'canSave', type: '0', nameUser: '' }, { name: 'pouco' }), { status: 'Ok' });
    assert.deepEqual(await answer(ana, photo('Un'), { name: 'pouco' }), { status: 'Ok' });
    // A limit is answered as a refusal that names it.
    const refused = await ask(ana, photo('Dous'), { name: 'pouco' });
    assert.deepEqual([refused.status, JSON.parse(refused.text)], [403, { status: 'UpMaxUpload' }]);
    assert.deepEqual(await answer(ana, { action: 'canSave', type: '0', nameUser: '' }, { name: 'pouco' }), { status: 'No', reason: 'UpMaxUpload' });
    const berto = await loggedIn(php, 'berto', 'b3rto', 'pouco');
    assert.deepEqual(await answer(berto, photo('Tres'), { name: 'pouco' }), { status: 'Ok' });
    const carla = await loggedIn(php, 'carla', 'c4rla', 'pouco');
    assert.deepEqual(await answer(carla, photo('Catro'), { name: 'pouco' }), { status: 'ItemMaxUpload' });

    const pupils = await Promise.all(Array.from({ length: 30 }, (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        return loggedIn(php, `alu${n}`, `clave${n}`, 'cheo');
    }));
    const answers = await Promise.all(pupils.map((p, i) => answer(p, photo(`Foto ${i}`), { name: 'cheo' })));
    assert.deepEqual(answers, Array(30).fill({ status: 'Ok' }));
    const photos = await wall(new Client(php.origin), 'cheo');
    assert.equal(photos.length, 30);
    assert.equal(new Set(photos.map((p) => p.usu)).size, 30);
    assert.equal(dataFolder(root, 'cheo').files().filter((f) => f !== 'cheo.xml').length, 30);
    assert.deepEqual(php.problems(), []);
});

// The new-photo dialog of the add button, filled as a pupil fills it.
async function fillPhoto(page, { title, description, comment }) {
    await unfold(page);
    await clickAtItsPlace(page, '#editBut');
    await editorReady(page);
    await page.fill('#titulo', title);
    await page.fill('#descricion', description);
    await page.evaluate((html) => CKEDITOR.instances.editor1.setData(html), comment);
    await page.waitForFunction((text) => CKEDITOR.instances.editor1.getData().includes(text), 'nota');
    await choosePicture(page, 120, 90);
}
// What the page shows: whether a dialog is open, what it holds and what its message box says.
const dialog = (page) => page.evaluate(() => ({
    open: $('#modal-content').hasClass('active'), title: $('#titulo').val(), description: $('#descricion').val(),
    comment: window.CKEDITOR && CKEDITOR.instances.editor1 ? CKEDITOR.instances.editor1.getData() : undefined,
    file: document.getElementById('fileinput') ? document.getElementById('fileinput').files.length : undefined,
    said: document.getElementById('errorMen') ? document.getElementById('errorMen').innerText : undefined }));

test('past her share the page says so in its language: the add button tells why, and a photo refused meanwhile stays in its dialog', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root, 'pouco');
    const userFull = `Xa tes "todas" as túas fotos\n${languageText('MuroCotaChea')}`;
    // pouco: one photo a pupil. Ana posts hers through the dialog.
    const ana = await wallPage(t, php, 'pouco', 'Ana', 'an4pass');
    assert.equal(await ana.getAttribute('html', 'lang'), 'en');
    await fillPhoto(ana, { title: 'Primeira', description: 'Da Ana', comment: '<p>Unha nota</p>' });
    await clickAtItsPlace(ana, '#oKBut');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active') && allJobs.length === 1);
    const hers = data.text('Ana');
    // Her add button now says that her limit is reached and who can raise it.
    await unfold(ana);
    await clickAtItsPlace(ana, '#editBut');
    await ana.waitForSelector('#modal-content.active #errorMen');
    assert.deepEqual(await dialog(ana), { open: true, title: undefined, description: undefined, comment: undefined,
                                          file: undefined, said: userFull });
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    await ana.screenshot({ path: path.join(buildDir, 'test-shots', 'polaroid2-share-full.png') });

    // berto fills in a photo while his other window posts one, which fills the wall (two photos):
    // refused, the dialog keeps all he typed and chose and says why.
    const berto = await wallPage(t, php, 'pouco', 'berto', 'b3rto');
    await fillPhoto(berto, { title: 'De Berto', description: 'Segunda', comment: '<p>A nota <b>longa</b></p>' });
    const other = await loggedIn(php, 'berto', 'b3rto', 'pouco');
    assert.deepEqual(await answer(other, photo('Outra'), { name: 'pouco' }), { status: 'Ok' });
    const his = data.text('berto');
    const refused = berto.waitForResponse((r) => r.url().includes('plexonXML.php') && r.request().method() === 'POST'
                                                && r.request().postData().includes('action=new'));
    await clickAtItsPlace(berto, '#oKBut');
    assert.equal((await refused).status(), 403);
    await berto.waitForSelector('#errorMen');
    assert.deepEqual(await dialog(berto), { open: true, title: 'De Berto', description: 'Segunda', file: 1,
                                            said: `O muro está cheo </script>\n${languageText('MuroChea')}`,
                                            comment: '<p>A nota <strong>longa</strong></p>\n' });
    assert.equal(await berto.isVisible('#oKBut'), true);
    assert.equal(data.text('berto'), his);
    assert.equal(data.text('Ana'), hers);
    assert.deepEqual(ana.errors.concat(berto.errors), []);
    assert.deepEqual(php.problems(), []);
});

test('a private wall answers only logged-in users, and no data file answers by its address', { skip }, async () => {
    const { root, php } = await serveSites();
    const ana = await loggedIn(php, 'Ana', 'an4pass', 'privado');
    assert.deepEqual(await answer(ana, photo('Segredo'), { name: 'privado' }), { status: 'Ok' });
    const visitor = new Client(php.origin);
    const { text } = await visitor.request(reader('privado'), { form: { action: 'getJob' } });
    assert.ok(isLoginForm(text), text.slice(0, 200));
    const login = await visitor.request('/polaroid2/privado/php/plexonLogin.php');
    assert.equal(login.status, 200);
    assert.ok(isLoginForm(login.text), login.text.slice(0, 200));
    assert.deepEqual((await wall(ana, 'privado')).map((p) => p.tit), ['Segredo']);
    // The data folder's name holds a token no page shows; Apache also denies its files outright.
    const data = dataFolder(root, 'privado');
    const guessed = ['/polaroid2/privado/plexonWorkFiles/', '/polaroid2/privado/plexonWorkFiles/privado/Ana.xml',
                     data.address('')];
    for (const address of onApache ? [...guessed, data.address('Ana.xml')] : guessed) {
        const answered = await visitor.request(address);
        assert.doesNotMatch(answered.text, /Segredo|<item>/, address);
    }
    assert.deepEqual(php.problems(), []);
});
