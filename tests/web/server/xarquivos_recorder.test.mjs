// The file exchange's recorder on Chromium's fake capture devices: Ana records the microphone's
// tone, names it with blanks and accents and saves it into her folder, where it is a WebM file
// that plays, indexed with its comment; the endpoint keeps recordings in her own folder and
// under plain names only.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { assertNoPageErrors, takeCaptureContext } from '../harness.mjs';
import { submitLogin } from './common.mjs';
import { serveSites, skip, site, workFolder, loggedIn, idUser } from './xarquivos_site.mjs';

// The index with as many more entries of `login` as one user may have.
function atCap(work, login) {
    const entries = Array.from({ length: 1000 }, (_, i) => `<file><tab>1</tab><path>../x/${i}.txt</path><usr>${login}</usr>` +
                               '<datetime>01-01-2026 10:00:00</datetime><coment></coment></file>').join('');
    const kept = work.indexText().replace(/^[\s\S]*?<files>|<\/files>\s*$/g, '').replace(/^[\s\S]*?<files\/>[\s\S]*$/, '');
    const before = work.indexText();
    fs.writeFileSync(work.index, `<?xml version="1.0" encoding="UTF-8"?>\n<files>${kept}${entries}</files>\n`);
    // Apache's workers may run as another user, who must be able to write it.
    fs.chmodSync(work.index, 0o666);
    return () => (before ? fs.writeFileSync(work.index, before) : fs.unlinkSync(work.index));
}

test('Ana records two seconds of sound and keeps them in her folder', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const context = await takeCaptureContext(t);
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(`pageerror: ${e.message}`));
    await page.clock.install();
    await page.goto(php.url(`${site}/index.php`));
    await submitLogin(page, 'Ana', 'an4pass');
    await page.waitForSelector('#carpeta_personal ul.jqueryFileTree', { state: 'attached' });
    await page.click('#atab2');
    await page.click('#bRecorderPersonal');
    await page.waitForSelector('#modal-content.active #gUMArea');
    await page.check('#mediaAudio');
    assert.ok(!(await page.locator('#audioToggle').isVisible()));
    await page.click('#gUMbtn');
    await page.waitForFunction(() => typeof rcRecorder !== 'undefined' && rcRecorder !== null);
    await page.click('#start');
    await page.waitForFunction(() => rcRecorder.state === 'recording');
    // Pressed again while recording, start does nothing.
    assert.ok(await page.locator('#start').isDisabled());
    await page.clock.runFor(2000);
    assert.equal(await page.locator('#minute').textContent(), '00');
    assert.equal(await page.locator('#second').textContent(), '02');
    // The tone has reached the recorder once its context has played some of it.
    await page.waitForFunction(() => { rcRecorder.requestData(); return rcParts.length > 0; }, null, { polling: 100 });
    await page.click('#stop');
    await page.waitForSelector('#li_1 audio');
    assert.equal(await page.locator('#second').count(), 0);
    // The entry plays.
    assert.ok(await page.$eval('#li_1 audio', (audio) => new Promise((done) => {
        if (audio.readyState >= 1) done(true);
        audio.onloadedmetadata = () => done(true);
        audio.onerror = () => done(false);
    })));
    await page.fill('#input_1', '  Clase de química  ');
    await page.fill('#comen_1', 'A voz <b>da</b> clase');
    // Refused at her cap of entries, the row stays and says why; she sends it again once there is room.
    const room = atCap(work, 'Ana');
    await page.click('#b_1');
    await page.waitForSelector('#li_1 .xaRefusal');
    const full = await page.evaluate(() => $('<p>').html(xaTexts.XaCotaEntradas).text());
    assert.match(await page.locator('#li_1 .xaRefusal').textContent(), /Clase_de_quimica\.ogg: /);
    assert.ok((await page.locator('#li_1 .xaRefusal').textContent()).endsWith(`: ${full}`));
    assert.ok(await page.locator('#li_1 audio').isVisible());
    assert.ok(!fs.existsSync(path.join(work.pupils, work.own('Ana'), 'Clase_de_quimica.ogg')));
    await page.screenshot({ path: path.join(process.env.PLEXON_BUILD_DIR || '.', 'xarquivos-recorder-refused.png') });
    room();
    await page.click('#b_1');
    await page.waitForSelector('#li_1 audio', { state: 'detached' });
    const file = path.join(work.pupils, work.own('Ana'), 'Clase_de_quimica.ogg');
    assert.ok(fs.existsSync(file));
    assert.deepEqual([...fs.readFileSync(file).subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3]);
    assert.match(work.indexText(), /<path>[^<]*_Alumnado\/Ana_[0-9a-f]{32}\/Clase_de_quimica\.ogg<\/path>/);
    assert.match(work.indexText(), /<!\[CDATA\[A voz <b>da<\/b> clase\]\]>/);
    await page.screenshot({ path: path.join(process.env.PLEXON_BUILD_DIR || '.', 'xarquivos-recorder.png') });
    await page.click('#cancelBut');
    assertNoPageErrors(page);
});

test('the recorder\'s endpoint keeps plain names in the user\'s own folder', { skip }, async () => {
    const { root, php } = await serveSites();
    const work = workFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const berto = await loggedIn(php, 'berto', 'b3rto');
    await idUser(ana);
    await idUser(berto);
    const send = async (client, fields, { token = client.token } = {}) => {
        const data = new FormData();
        data.append('file', new Blob([Buffer.from([0x1a, 0x45, 0xdf, 0xa3, 1, 2])]), 'r.webm');
        for (const [key, value] of Object.entries({ name: 'voz.webm', type: 'audio', dir: '/', coment: 'c', ...fields }))
            data.append(key, value);
        if (token) data.append('slogin_token', token);
        return fetch(`${client.origin}${site}/php/plexonWRCTupload.php`, {
            method: 'POST', body: data, headers: { Cookie: client.cookieHeader() } });
    };
    const before = work.files();
    // Each refused with why, under the name it was sent by.
    for (const [fields, reason] of [
        [{ name: 'x.php' }, 'name'], [{ name: 'x.PHP' }, 'name'], [{ name: '.htaccess' }, 'name'],
        [{ name: '.user.ini' }, 'name'], [{ name: 'x.phtml' }, 'name'], [{ name: 'x.html' }, 'name'],
        [{ name: '../voz.webm' }, 'name'], [{ name: 'a/b.webm' }, 'name'],
        [{ dir: '../' }, 'folder'], [{ dir: `/../${work.own('Ana')}/` }, 'folder'], [{ dir: '/../../' }, 'folder'],
        [{ dir: '/etc/' }, 'folder'], [{ coment: 'c'.repeat(2001) }, 'comment']])
        assert.deepEqual(await (await send(berto, fields)).json(), { refused: { [fields.name ?? 'voz.webm']: reason } },
                         JSON.stringify(fields).slice(0, 40));
    assert.equal((await send(berto, {}, { token: '' })).status, 403);
    assert.deepEqual(work.files(), before);
    // Twice under the same name: one file and one entry, the second comment.
    const stored = { 'voz.webm': `${work.root}_Alumnado/${work.own('Ana')}/voz.webm` };
    assert.deepEqual(await (await send(ana, { coment: 'primeira' })).json(), stored);
    assert.deepEqual(await (await send(ana, { coment: 'segunda' })).json(), stored);
    assert.ok(fs.existsSync(path.join(work.pupils, work.own('Ana'), 'voz.webm')));
    assert.equal(work.indexText().match(/<file>/g).length, 1);
    assert.match(work.indexText(), /segunda/);
    // At her cap of entries a new recording is refused and not kept; the one she has is still replaced.
    atCap(work, 'Ana');
    assert.deepEqual(await (await send(ana, { name: 'outra.webm' })).json(), { refused: { 'outra.webm': 'entries' } });
    assert.ok(!fs.existsSync(path.join(work.pupils, work.own('Ana'), 'outra.webm')));
    assert.deepEqual(await (await send(ana, { coment: 'terceira' })).json(), stored);
    assert.match(work.indexText(), /terceira/);
});
