// The timeline's server script over HTTP: pupils keep their own dated events with pictures, the
// data file the widget reads mirrors them with their texts as typed, teachers delete any pupil's
// event, and requests from anywhere else, as a link, or past the limits change nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { buildDir } from '../harness.mjs';
import { Client, clickAtItsPlace, languageText, onApache, openSitePage, submitLogin } from './common.mjs';
import { serveSites, skip, site, loggedIn, dataFolder, saveItem, ask, all, picture, pictureSize,
         wellFormed, entryToken } from './timeline_site.mjs';

test('pupils add, change and delete their own events; the data file mirrors them', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const png = await picture(300, 200);
    const jpeg = await picture(400, 100, 'jpeg');

    const first = await saveItem(ana, { titulo: 'Romanos', anoI: '-500', anoF: '100', bc: 'none',
                                        comenta: 'Tres & <catro>' });
    assert.equal(first.status, 302);
    assert.equal(first.location, '../index.php?event=Ana_0');
    await saveItem(ana, { titulo: '<b>x', anoI: '2000', mesI: '3', diaI: '7', horaI: '9',
                          minutoI: '75' }, { picture: png });
    await saveItem(ana, { titulo: 'Ábaco', anoI: '1800', mesI: '13', diaI: '32', horaI: '24' },
                   { picture: jpeg, type: 'image/pjpeg' });
    assert.deepEqual(data.events(), ['Ana_0.txt', 'Ana_1.txt', 'Ana_2.txt']);
    const xml = data.text();
    assert.match(xml, /<event start="-500" durationEvent="true" end="100" id="Ana_0" autor="Ana" title="Romanos" color="#ff2600">Tres &amp; &lt;catro&gt;<\/event>/);
    // A picture's name is drawn at random: its event is what makes it hers.
    const shown = data.picture('Ana_1');
    assert.match(shown, /^[0-9a-f]{32}\.png$/);
    assert.match(xml, new RegExp(`start="Mar 07 2000 09:00:00 GMT" id="Ana_1" autor="Ana" title="&lt;b&gt;x" icon="images/red-circle.png" image="img/original/${shown}"`));
    assert.match(xml, /start="Jan 01 1800 00:00:00 GMT" id="Ana_2"/);
    // The event file keeps the text as typed.
    assert.equal(fs.readFileSync(path.join(data.folder, 'Ana_0.txt'), 'utf8').split('\n').slice(19).join('\n'),
                 'Tres & <catro>');
    assert.equal(await pictureSize(path.join(data.folder, `img/original/${shown}`)), '75x50');
    assert.equal(await pictureSize(path.join(data.folder, `img/thumbs/${shown}`)), '200x133');
    assert.equal(await pictureSize(path.join(data.folder, `img/thumbs/${data.picture('Ana_2')}`)), '200x50');

    // Sorted by the plain letters of the titles: Ábaco as abaco, "<b>x" as bx.
    const list = await all(ana);
    assert.deepEqual(list.map((e) => e.word.trim()), ['Ábaco', '<b>x', 'Romanos']);
    assert.deepEqual(list.map((e) => e.i), [0, 1, 2]);
    assert.equal(list[2].describe, 'Tres & <catro>');

    // Changed without a new picture: the picture stays, the event moves to the end.
    await saveItem(ana, { titulo: '<b>x', anoI: '2001' }, { indi: 2 });
    assert.match(data.text(), new RegExp(`id="Ana_2".*id="Ana_1"[^>]*image="img/original/${shown}"`, 's'));
    // The entry page shows the stored title as text in its field.
    const form = await ana.request(`${site()}/php/introDatos.php?ele=2`);
    assert.match(form.text, /id="titulo"[^>]*value="&lt;b&gt;x"/);
    assert.ok(!form.text.includes('<b>x'));

    // Deleted: the index is free again for the next new event.
    await ask(ana, { action: 'dele', indi: '2' });
    assert.deepEqual(data.events(), ['Ana_0.txt', 'Ana_2.txt']);
    assert.ok(!data.text().includes('id="Ana_1"'));
    await saveItem(ana, { titulo: 'Nube', anoI: '1990' });
    assert.deepEqual(data.events(), ['Ana_0.txt', 'Ana_1.txt', 'Ana_2.txt']);
    assert.ok(await wellFormed(data.xml));

    // The pupils' table holds its grid for a teacher only.
    const table = `${site()}/php/taboaAlumnado.php`;
    const luis = await loggedIn(php, 'luis', 'lu1s');
    const forLuis = await luis.request(table);
    assert.equal(forLuis.status, 200);
    assert.match(forLuis.text, /<table id="list47">/);
    const forAna = await ana.request(table);
    assert.equal(forAna.status, 200);
    assert.doesNotMatch(forAna.text, /list47/);

    // The timeline page hands the data file's address to the widget only after the login.
    const visitor = new Client(php.origin);
    assert.ok(!(await visitor.request(`${site()}/index.php`)).text.includes(data.name));
    assert.ok((await ana.request(`${site()}/index.php`)).text.includes(`plexonWorkFiles/${data.name}/${data.name}.xml`));
    assert.deepEqual(php.problems(), []);
});

test('other users, foreign pages, links and oversized or hostile input change nothing', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const berto = await loggedIn(php, 'berto', 'b3rto');
    const luis = await loggedIn(php, 'luis', 'lu1s');
    await saveItem(ana, { titulo: 'De Ana', anoI: '2000' }, { picture: await picture(50, 50) });
    const before = data.text();
    const unchanged = () => {
        assert.equal(data.text(), before);
        assert.deepEqual(data.events(), ['Ana_0.txt']);
    };

    // A pupil acts only on himself; names are checked before they reach a path.
    await ask(berto, { action: 'deleteItem', author: 'Ana', item: '1' });
    await ask(berto, { action: 'deleteItem', author: '../php/para', item: '1' });
    await ask(berto, { action: 'dele', indi: '1' });
    assert.equal((await ask(berto, { action: 'getDataUser', author: 'Ana' })).text, '');
    for (const item of ['0', '1.5', '-1', '1e1', '', '../x'])
        await ask(luis, { action: 'deleteItem', author: 'Ana', item });
    unchanged();
    assert.deepEqual(JSON.parse((await ask(luis, { action: 'getDataUser', author: ' Ana ' })).text),
                     { type: 'Luis Pena', userName: 'Ana Díaz', course: '1A', group: 'G1' });

    // Every action as a link, and a POST from another site without the token, is refused.
    for (const action of ['all', 'deleteItem', 'dele', 'saveItem'])
        assert.equal((await ana.request(`${site()}/php/plexonAjaxJson.php?action=${action}&item=1&author=Ana&indi=1`)).text, '');
    for (const origin of ['http://elsewhere.example', ''])
        assert.equal((await ask(luis, { action: 'deleteItem', author: 'Ana', item: '1' }, { origin })).status, 403);
    assert.equal((await saveItem(ana, { titulo: 'Sen clave' }, { token: '' })).status, 403);
    // Event fields without saveItem as the query's action save nothing.
    await saveItem(ana, { titulo: 'Outra acción' }, { query: 'action=all&indi=0' });
    for (const indi of ['1.5', '-1', '../x', 'a'])
        await saveItem(ana, { titulo: `Indi ${indi}` }, { indi });
    unchanged();

    // Pictures by content: a script, markup or a huge picture under a picture's type stores
    // nothing; a width beyond the form's limit is the widest allowed.
    const scratch = fs.mkdtempSync(path.join(path.dirname(data.folder), '..', '..', 'scratch-'));
    const hostile = {
        'x.php': '<?php echo "ran"; ?>', 'x.phtml': '<?php echo "ran"; ?>',
        '.htaccess': 'SetHandler application/x-httpd-php',
        'x.svg': '<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>',
        'x.html': '<script>alert(1)</script>',
    };
    for (const [name, content] of Object.entries(hostile)) {
        fs.writeFileSync(path.join(scratch, name), content);
        const answer = await saveItem(ana, { titulo: name }, { picture: path.join(scratch, name), indi: 1 });
        assert.equal(answer.text, 'Invalid photo', name);
    }
    unchanged();
    assert.equal((await saveItem(ana, { titulo: 'Enorme' }, { indi: 1, picture: await picture(8000, 5000) })).text,
                 'Invalid photo');
    unchanged();
    for (const [field, value] of [['titulo', 'x'.repeat(51)], ['comenta', 'y'.repeat(2001)], ['anoI', ''],
                                  ['anoI', 'mil']])
        assert.equal((await saveItem(ana, { titulo: 'Longo', [field]: value }, { indi: 1 })).status, 400, field);
    unchanged();
    await saveItem(ana, { titulo: 'Ancho', ancho: '100000', url1: 'javascript:alert(1)' },
                   { indi: 1, picture: await picture(100, 50) });
    assert.equal(await pictureSize(path.join(data.folder, `img/original/${data.picture('Ana_0')}`)), '1000x500');
    assert.ok(!data.text().includes('javascript'));
    // The picture it replaced went.
    assert.deepEqual(fs.readdirSync(path.join(data.folder, 'img/original')).sort(), ['.htaccess', data.picture('Ana_0'), 'index.php'].sort());
    // A very tall picture is stored narrower, never higher than 4000 pixels.
    await saveItem(ana, { titulo: 'Alto', ancho: '1000' }, { indi: 1, picture: await picture(10, 12000) });
    const tall = data.picture('Ana_0');
    assert.equal(await pictureSize(path.join(data.folder, `img/original/${tall}`)), '3x4000');

    // A teacher deletes a pupil's event with its pictures.
    await ask(luis, { action: 'deleteItem', author: 'Ana', item: '1' });
    assert.deepEqual(data.events(), []);
    assert.ok(!fs.existsSync(path.join(data.folder, `img/thumbs/${tall}`)));
    assert.ok(!data.text().includes('<event'));
    assert.deepEqual(php.problems(), []);
});

// The two timelines' users site lists 36 users (three teachers and 33 pupils): each keeps an even
// share of the events the timeline takes (its limit less three, as the entry page counts). A save
// past it is answered as a refusal that says so in the site's language (English in the tests).
const shareFull = languageText('TlCotaChea');
const refused = { status: 403, text: shareFull };
const refusal = async (answer) => ({ status: (await answer).status, text: (await answer).text });
// Whether the entry page offers the save button, and whether it says instead that her share is full.
const saveButton = async (client, name, ele = 0) =>
    (await client.request(`${site(name)}/php/introDatos.php?ele=${ele}`)).text.includes('id="b_garda"');
const saysFull = async (client, name, ele = 0) =>
    /<p id="plxRefused"[^>]*>([^<]*)</.exec((await client.request(`${site(name)}/php/introDatos.php?ele=${ele}`)).text)[1] === shareFull;

test('a timeline takes no new event once it holds its most', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root, 'curta');
    const [carla, ana, berto] = await Promise.all([['carla', 'c4rla'], ['Ana', 'an4pass'], ['berto', 'b3rto']].map(async ([user, password]) => {
        const client = new Client(php.origin);
        await client.login(`${site('curta')}/index.php`, user, password);
        return client;
    }));
    // Room for two events: one for each user, the second of a user's own refused.
    assert.equal((await saveItem(carla, { titulo: 'Un' }, { name: 'curta' })).status, 302);
    assert.deepEqual(await refusal(saveItem(carla, { titulo: 'Dous' }, { name: 'curta' })), refused);
    assert.equal((await saveItem(ana, { titulo: 'Tres' }, { name: 'curta' })).status, 302);
    assert.deepEqual(await refusal(saveItem(berto, { titulo: 'Catro' }, { name: 'curta' })), refused);
    // Nor as an edit of an event she does not have: an index of none is a new event.
    assert.deepEqual(await refusal(saveItem(carla, { titulo: 'Cinco' }, { name: 'curta', indi: 7 })), refused);
    assert.deepEqual(data.events(), ['Ana_0.txt', 'carla_0.txt']);
    // The entry page then says so in place of the save button; her own event she still changes.
    assert.ok(!await saveButton(carla, 'curta') && await saysFull(carla, 'curta'));
    assert.ok(await saveButton(carla, 'curta', 1) && !await saysFull(carla, 'curta', 1));
    await saveItem(carla, { titulo: 'Un e medio' }, { name: 'curta', indi: 1 });
    assert.match(data.text(), /title="Un e medio"/);
    assert.deepEqual(php.problems(), []);
});

test('one pupil fills only her share of the timeline: a classmate and the teacher still add events', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const [ana, berto, luis] = await Promise.all([loggedIn(php, 'Ana', 'an4pass'), loggedIn(php, 'berto', 'b3rto'),
                                                  loggedIn(php, 'luis', 'lu1s')]);
    // 77 events, 2 for each of the 36 users: Ana adds her share and what no one else's needs
    // (77 - 35 x 2 = 7), then no more, and her entry page offers no new event.
    let kept = 0;
    for (; kept < 20 && (await saveItem(ana, { titulo: `Evento ${kept}` })).status === 302; ++kept);
    assert.equal(kept, 7);
    assert.deepEqual(data.events(), Array.from({ length: 7 }, (_, n) => `Ana_${n}.txt`));
    const stored = data.text();
    assert.deepEqual(await refusal(saveItem(ana, { titulo: 'Outro' })), refused);
    assert.equal(data.text(), stored);
    assert.ok(!await saveButton(ana) && await saysFull(ana));
    // She still changes her own events.
    assert.ok(await saveButton(ana, 'historia', 1));
    assert.equal((await saveItem(ana, { titulo: 'Cambiado' }, { indi: 1 })).status, 302);
    // Her classmate and the teacher add theirs as before.
    assert.ok(await saveButton(berto));
    assert.equal((await saveItem(berto, { titulo: 'De Berto' })).status, 302);
    assert.equal((await saveItem(luis, { titulo: 'Do mestre' })).status, 302);
    assert.deepEqual(data.events().filter((f) => !f.startsWith('Ana_')), ['berto_0.txt', 'luis_0.txt']);
    // A deleted event of hers gives her room again.
    await ask(ana, { action: 'dele', indi: '3' });
    assert.equal((await saveItem(ana, { titulo: 'Outra vez' })).status, 302);
    assert.deepEqual(await refusal(saveItem(ana, { titulo: 'E outra' })), refused);
    assert.ok(await wellFormed(data.xml));
    assert.deepEqual(php.problems(), []);
});

// The entry page of `user` in Chromium, as she reaches it: logged in on the timeline page.
async function entryPage(t, php, user, password, ele = 0) {
    const page = await openSitePage(t, php.url(`${site()}/index.php`));
    await submitLogin(page, user, password);
    await page.waitForSelector('#tl .timeline-band');
    await page.goto(php.url(`${site()}/php/introDatos.php?ele=${ele}`));
    return page;
}

// Presses the save button and Yes in its question; the answer of the page's request.
async function pressSave(page) {
    await clickAtItsPlace(page, '#b_garda', { scroll: true });
    const yes = page.locator('.ui-dialog:visible .ui-dialog-buttonpane button').first();
    await yes.waitFor();
    const answer = page.waitForResponse((r) => r.url().includes('plexonAjaxJson.php') && r.request().method() === 'POST');
    await yes.click();
    return answer;
}

const message = (page) => page.$eval('#plxRefused', (e) => ({ text: e.textContent, shown: !e.hidden && e.offsetHeight > 0 }));

test('past her share the entry page says so in its language, and a save refused meanwhile keeps what she typed', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    // Ana fills her share: six events over HTTP, the seventh through the page.
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    for (let i = 0; i < 6; i++) assert.equal((await saveItem(ana, { titulo: `Evento ${i}` })).status, 302);
    const page = await entryPage(t, php, 'Ana', 'an4pass');
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.deepEqual(await message(page), { text: '', shown: false });
    await page.fill('#titulo', 'O sétimo');
    await page.fill('#anoI', '1977');
    assert.equal((await pressSave(page)).status(), 302);
    await page.waitForURL(/\/index\.php\?event=Ana_6$/);
    assert.equal(data.events().filter((f) => f.startsWith('Ana_')).length, 7);
    // Her next new event: the page says why in place of the save button.
    await page.goto(php.url(`${site()}/php/introDatos.php`));
    assert.equal(await page.locator('#b_garda').count(), 0);
    assert.deepEqual(await message(page), { text: shareFull, shown: true });
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    await page.screenshot({ path: path.join(buildDir, 'test-shots', 'timeline-share-full.png') });
    // Her own events she still changes there.
    await page.goto(php.url(`${site()}/php/introDatos.php?ele=7`));
    assert.deepEqual(await message(page), { text: '', shown: false });
    assert.equal(await page.inputValue('#titulo'), 'O sétimo');

    // berto types an event while his other window takes his share: the save is refused, said
    // where the button is, and the form keeps what he typed and chose.
    const berto = await entryPage(t, php, 'berto', 'b3rto');
    await page.close();
    await berto.fill('#titulo', 'O de Berto');
    await berto.fill('#anoI', '1492');
    await berto.fill('#comenta', 'Unha nota longa\nen dúas liñas');
    const png = await picture(80, 60);
    await berto.setInputFiles('#imaxen', png);
    const other = await loggedIn(php, 'berto', 'b3rto');
    for (const titulo of ['Un', 'Dous']) assert.equal((await saveItem(other, { titulo })).status, 302);
    const stored = [data.text(), data.events(), fs.readdirSync(path.join(data.folder, 'img/original')).sort()];
    assert.equal((await pressSave(berto)).status(), 403);
    await berto.waitForFunction(() => !document.getElementById('plxRefused').hidden);
    assert.deepEqual(await message(berto), { text: shareFull, shown: true });
    assert.match(berto.url(), /introDatos\.php\?ele=0$/);
    assert.deepEqual([await berto.inputValue('#titulo'), await berto.inputValue('#anoI'), await berto.inputValue('#comenta')],
                     ['O de Berto', '1492', 'Unha nota longa\nen dúas liñas']);
    assert.equal(await berto.$eval('#imaxen', (e) => e.files.length), 1);
    await berto.screenshot({ path: path.join(buildDir, 'test-shots', 'timeline-share-refused.png') });
    assert.deepEqual([data.text(), data.events(), fs.readdirSync(path.join(data.folder, 'img/original')).sort()], stored);
    assert.deepEqual(berto.errors, []);
    assert.deepEqual(php.problems(), []);
});

test('thirty pupils saving at once give thirty events and a well-formed data file', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const pupils = await Promise.all(Array.from({ length: 30 }, async (_, i) => {
        const n = String(i + 1).padStart(2, '0');
        const client = await loggedIn(php, `alu${n}`, `clave${n}`);
        return { client, token: await entryToken(client), n };
    }));
    const answers = await Promise.all(pupils.map(({ client, token, n }) =>
        saveItem(client, { titulo: `Evento ${n}`, anoI: `19${n}` }, { token })));
    assert.deepEqual(answers.map((a) => a.status), Array(30).fill(302));
    assert.equal(data.events().length, 30);
    assert.equal((data.text().match(/<event /g) || []).length, 30);
    assert.ok(await wellFormed(data.xml));
    assert.deepEqual(php.problems(), []);
});

test('on Apache the event files are denied and nothing stored runs', { skip: skip || (!onApache && 'Apache only') }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    await saveItem(ana, { titulo: 'Privado' }, { picture: await picture(40, 40) });
    const base = `${site()}/plexonWorkFiles/${data.name}`;
    assert.equal((await ana.request(`${base}/Ana_0.txt`)).status, 403);
    assert.equal((await ana.request(`${base}/${data.name}.xml`)).status, 200);
    const shown = await ana.request(`${base}/img/original/${data.picture('Ana_0')}`);
    assert.equal(shown.status, 200);
    assert.match(shown.headers.get('content-type'), /^image\/png/);
});

test('a damaged data file is kept as it is: no event changes, and the pupil is told why', { skip }, async () => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    for (let i = 0; i < 6; i++) await saveItem(ana, { titulo: `Evento ${i}`, anoI: String(2000 + i) });
    const whole = fs.readFileSync(data.xml);
    fs.writeFileSync(data.xml, whole.subarray(0, whole.length >> 1));
    const damaged = fs.readFileSync(data.xml);
    const events = data.events();
    const refused = await saveItem(ana, { titulo: 'Novo', anoI: '1999' });
    assert.equal(refused.status, 409);
    assert.match(refused.text, /danado|dañado|damaged/);
    for (const form of [{ action: 'dele', indi: '1' }, { action: 'deleteItem', author: 'Ana', item: '2' }])
        assert.equal((await ask(ana, form)).status, 409, form.action);
    assert.deepEqual(fs.readFileSync(data.xml), damaged);
    assert.deepEqual(data.events(), events);
    assert.match(php.output(), /historia_[0-9a-f]{32}\.xml is damaged/);
    assert.deepEqual(php.problems(), []);
});
