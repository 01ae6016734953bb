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
    for (const fields of [{ name: 'x.php' }, { name: 'x.PHP' }, { name: '.htaccess' }, { name: '.user.ini' },
                          { name: 'x.phtml' }, { name: 'x.html' }, { name: '../voz.webm' }, { name: 'a/b.webm' },
                          { dir: '../' }, { dir: `/../${work.own('Ana')}/` }, { dir: '/../../' }, { dir: '/etc/' },
                          { coment: 'c'.repeat(2001) }])
        await send(berto, fields);
    assert.equal((await send(berto, {}, { token: '' })).status, 403);
    assert.deepEqual(work.files(), before);
    // Twice under the same name: one file and one entry, the second comment.
    await send(ana, { coment: 'primeira' });
    await send(ana, { coment: 'segunda' });
    assert.ok(fs.existsSync(path.join(work.pupils, work.own('Ana'), 'voz.webm')));
    assert.equal(work.indexText().match(/<file>/g).length, 1);
    assert.match(work.indexText(), /segunda/);
});
