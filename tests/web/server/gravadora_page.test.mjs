// The recorder as a class plays it on Chromium's fake capture devices: Ana records the
// microphone's tone, the camera with its sound and her screen with the microphone mixed in,
// uploads each, and the capture ends whenever the recorder closes; the teacher reorders the
// table, comments and records an answer, which a visitor then plays.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { assertNoPageErrors, buildDir, takeCaptureContext } from '../harness.mjs';
import { assertInert, clickAtItsPlace, hostileTitle, languageTexts } from './common.mjs';
import { answer, backEnd, serveSites, skip, site, loggedIn, upload, recording, jobs, dataFolder } from './gravadora_site.mjs';
import { unfold, logIn } from './wall_bar.mjs';

async function recorderPage(t, php, user, password, name = 'voces') {
    const context = await takeCaptureContext(t);
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(`pageerror: ${e.message}`));
    page.on('dialog', (d) => { page.errors.push(`dialog: ${d.message()}`); d.dismiss(); });
    await page.route((url) => !['127.0.0.1', 'localhost'].includes(url.hostname), (r) => r.abort());
    await page.clock.install();
    await page.goto(php.url(`${site(name)}/index.php`));
    await page.waitForFunction(() => typeof createBar === 'function' && document.getElementById('startBut'));
    if (user) await logIn(page, user, password);
    return page;
}

// Connects the chosen capture and records until the recorder has sound or pictures of it.
async function record(page, entry) {
    await clickAtItsPlace(page, '#gUMbtn');
    await page.waitForFunction(() => recCurrent && recCurrent.recorder);
    // The preview takes its height when its first frame's size is known, which moves the
    // buttons below it: press start once it has.
    await page.waitForFunction(() => {
        const preview = document.getElementById('videoShow');
        return getComputedStyle(preview).display === 'none' || preview.videoWidth > 0;
    });
    await clickAtItsPlace(page, '#start');
    await page.waitForFunction(() => recCurrent.recorder.state === 'recording');
    await page.waitForFunction(() => { recCurrent.recorder.requestData(); return recCurrent.chunks.length > 1; },
                               null, { polling: 200 });
    await clickAtItsPlace(page, '#stop');
    await page.waitForSelector(`#li_${entry}`);
}

const plays = (page, selector) => page.$eval(selector, (player) => new Promise((done) => {
    if (player.readyState >= 1) done(true);
    player.onloadedmetadata = () => done(true);
    player.onerror = () => done(false);
    player.querySelector('source')?.addEventListener('error', () => done(false));
    player.load();
}));

test('Ana records sound, her camera and her screen with the microphone, and uploads each', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await recorderPage(t, php, 'Ana', 'an4pass');
    await unfold(ana);
    await clickAtItsPlace(ana, '#editBut');
    await ana.waitForSelector('#modal-content.active #gUMArea');
    // Audio: no preview; the timer counts on the page's clock.
    await ana.check('#mediaAudio');
    assert.ok(!(await ana.locator('#audioToggle').isVisible()));
    assert.ok(!(await ana.locator('#micAudioToggle').isVisible()));
    await clickAtItsPlace(ana, '#gUMbtn');
    await ana.waitForFunction(() => recCurrent && recCurrent.recorder);
    assert.ok(!(await ana.locator('#videoShow').isVisible()));
    await clickAtItsPlace(ana, '#start');
    await ana.clock.runFor(62000);
    const label = await ana.evaluate(() => plxRec.recording);
    assert.deepEqual(await ana.$$eval('#gra a', (all) => all.map((a) => a.textContent)), [`${label} `, '01', '02']);
    await ana.waitForFunction(() => { recCurrent.recorder.requestData(); return recCurrent.chunks.length > 1; },
                              null, { polling: 200 });
    await clickAtItsPlace(ana, '#stop');
    await ana.waitForSelector('#li_1 audio');
    assert.equal(await ana.locator('#gra').count(), 0);
    assert.ok(await plays(ana, '#li_1 audio'));
    // A second recording on the same capture, without preview, is the next entry.
    await clickAtItsPlace(ana, '#start');
    await ana.waitForFunction(() => { recCurrent.recorder.requestData(); return recCurrent.chunks.length > 1; },
                              null, { polling: 200 });
    await clickAtItsPlace(ana, '#stop');
    await ana.waitForSelector('#li_2 audio');
    // The first one sent goes onto the list at once; the recorder stays open on the second, not sent.
    await ana.fill('#input_1', '  uno  ');
    await ana.fill('#comen_1', 'A miña <b>voz</b>');
    await clickAtItsPlace(ana, '#b_1');
    await ana.waitForFunction(() => !document.getElementById('li_1') && $('#ul > p').text().trim().indexOf('uno') === 0);
    await ana.waitForFunction(() => $('#plexonAct .pic').length === 1);
    assert.ok(await ana.locator('#modal-content.active #li_2').isVisible());
    await clickAtItsPlace(ana, '#c_2');
    assert.equal(await ana.locator('#li_2').count(), 0);
    // Closing ends the capture.
    await ana.evaluate(() => { window.__tracks = recCurrent.streams.flatMap((s) => s.getTracks()); });
    await clickAtItsPlace(ana, '#cancelBut');
    assert.deepEqual(await ana.evaluate(() => __tracks.map((k) => k.readyState)), ['ended']);

    // The camera with its sound.
    await unfold(ana);
    await clickAtItsPlace(ana, '#editBut');
    await ana.waitForSelector('#modal-content.active #gUMArea');
    await ana.check('#audioToggle');
    await record(ana, 1);
    assert.deepEqual(await ana.evaluate(() => recCurrent.streams[0].getTracks().map((k) => k.kind).sort()), ['audio', 'video']);
    // Sent with nothing else in the recorder: it closes by itself, ends the capture and the list
    // shows the recording.
    await ana.fill('#input_1', 'dous');
    await ana.evaluate(() => { window.__tracks = recCurrent.streams.flatMap((s) => s.getTracks()); });
    await clickAtItsPlace(ana, '#b_1');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active'));
    assert.deepEqual(await ana.evaluate(() => __tracks.map((k) => k.readyState)), ['ended', 'ended']);
    await ana.waitForFunction(() => $('#plexonAct .pic').length === 2 && $('#tt_1').text().indexOf('dous') === 0);

    // The screen with the microphone: one video track and one mixed sound track. The third
    // upload reaches her limit of three, and the recorder closes by itself.
    await unfold(ana);
    await clickAtItsPlace(ana, '#editBut');
    await ana.waitForSelector('#modal-content.active #gUMArea');
    await ana.check('#mediaScreen');
    assert.ok(await ana.locator('#micAudioToggle').isVisible());
    assert.ok(!(await ana.locator('#audioToggle').isVisible()));
    await ana.check('#micAudioToggle');
    await record(ana, 1);
    assert.deepEqual(await ana.evaluate(() => recCurrent.streams[2].getTracks().map((k) => k.kind).sort()), ['audio', 'video']);
    await ana.evaluate(() => { window.__tracks = recCurrent.streams.flatMap((s) => s.getTracks()); });
    await ana.screenshot({ path: path.join(process.env.PLEXON_BUILD_DIR || '.', 'gravadora-recorder.png') });
    await ana.fill('#input_1', 'tres');
    await clickAtItsPlace(ana, '#b_1');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active'));
    assert.ok(await ana.evaluate(() => __tracks.every((k) => k.readyState === 'ended')));

    // The list: three recordings stored as WebM, each of which plays.
    await ana.waitForFunction(() => $('#plexonAct .pic').length === 3);
    const listed = await jobs(await loggedIn(php, 'berto', 'b3rto'));
    assert.deepEqual(listed.map((j) => [j.word, j.typefile]), [['uno', 'audio'], ['dous', 'video'], ['tres', 'screen']]);
    assert.equal(listed[0].coment, 'A miña <b>voz</b>');
    assert.match(listed[0].name, /\.ogg$/);
    for (const job of listed)
        assert.deepEqual([...fs.readFileSync(data.file(job.name)).subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3], job.word);
    assert.ok(await plays(ana, '#pic-0 audio'));
    assert.ok(await plays(ana, '#media_2'));
    assert.equal(await ana.locator('#tt_0').evaluate((e) => e.firstChild.textContent), 'uno');
    assert.equal(await ana.locator('#ttext_0').textContent(), 'A miña <b>voz</b>');
    assert.equal(await ana.locator('.nameUsu').first().evaluate((e) => /^Ana - \d\d-\d\d-\d{4} /.test(e.textContent)), true);
    await ana.screenshot({ path: path.join(process.env.PLEXON_BUILD_DIR || '.', 'gravadora-list.png') });
    assertNoPageErrors(ana);
});

test('The teacher reorders the table, comments and records an answer that a visitor plays', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    const berto = await loggedIn(php, 'berto', 'b3rto');
    assert.equal((await upload(ana, recording(hostileTitle, { coment: hostileTitle }))).json.status, 'Ok');
    await upload(berto, recording('segunda'));

    const luis = await recorderPage(t, php, 'luis', 'lu1s');
    await luis.waitForFunction(() => $('#plexonAct .pic').length === 2);
    // Ana's title and comment reach the teacher and a visitor as text.
    assert.ok((await luis.locator('#plexonAct').textContent()).includes(hostileTitle));
    await assertInert(luis, 'recorder');
    await unfold(luis);
    await clickAtItsPlace(luis, '#teacherBut');
    await luis.waitForSelector('#modal-content.active #t_jobs');
    assert.equal(await luis.locator('#t_jobs thead th').count(), 8);
    // Berto's row dragged above Ana's.
    const from = await luis.locator('#t_jobs tbody tr').nth(1).boundingBox();
    const to = await luis.locator('#t_jobs tbody tr').nth(0).boundingBox();
    await luis.mouse.move(from.x + 5, from.y + from.height / 2);
    await luis.mouse.down();
    for (let step = 1; step <= 10; step++)
        await luis.mouse.move(from.x + 5, from.y + from.height / 2 - (from.y - to.y + 10) * step / 10);
    await luis.mouse.up();
    assert.deepEqual(await luis.$$eval('#t_jobs tbody tr td:first-child', (all) => all.map((c) => c.textContent)), ['berto', 'Ana']);
    await clickAtItsPlace(luis, '#tdtea_coment_0');
    await luis.keyboard.type('Ben feito');
    await clickAtItsPlace(luis, '#okButT');
    await luis.waitForFunction(() => !$('#modal-content').hasClass('active'));
    await luis.waitForFunction(() => allJobs.length === 2 && allJobs[0].u === 'berto');
    let listed = await jobs(ana);
    assert.deepEqual(listed.map((j) => [j.u, j.ord, j.tea_coment]), [['berto', '0', ''], ['Ana', '1', 'Ben feito']]);

    // An answer to berto's recording, recorded in the teacher's recorder.
    await unfold(luis);
    await clickAtItsPlace(luis, '#teacherBut');
    await luis.waitForSelector('#modal-content.active #t_jobs');
    await clickAtItsPlace(luis, '#mt_0');
    await luis.waitForSelector('#mediaplayer #gUMArea');
    await luis.check('#mediaplayer #mediaAudio');
    await record(luis, 1);
    assert.equal(await luis.locator('#mediaplayer #input_1').count(), 0);
    await clickAtItsPlace(luis, '#b_1');
    await luis.waitForFunction(() => $('#mediaplayer').children().length === 0);
    listed = await jobs(ana);
    assert.match(listed[0].tea_name, /\/c_luis_[0-9a-f]{32}\.ogg$/);
    assert.equal(listed[0].tea_type, 'audio');
    assert.deepEqual([...fs.readFileSync(data.file(listed[0].tea_name)).subarray(0, 4)], [0x1a, 0x45, 0xdf, 0xa3]);
    assertNoPageErrors(luis);

    // A visitor sees the answer button on the answered recordings only and plays the answer.
    const visitor = await recorderPage(t, php, null, null);
    await visitor.waitForFunction(() => $('#plexonAct .pic').length === 2);
    assert.equal(await visitor.locator('.bdelete, .bedit, .down_t').count(), 0);
    assert.equal(await visitor.locator('.show_t').count(), 2);
    await clickAtItsPlace(visitor, '#show_t_0');
    await visitor.waitForSelector('#mediaplayer audio');
    assert.ok(await plays(visitor, '#mediaplayer audio'));
    assert.ok(await visitor.locator('#mediaplayer').evaluate((box) => box.getBoundingClientRect().top >= 0));
    assert.ok((await visitor.locator('#plexonAct').textContent()).includes(hostileTitle));
    await assertInert(visitor, 'recorder of a visitor');
    assertNoPageErrors(visitor);
});

test('On a private list Ana\'s recording plays for her and the teacher, and his answer for her, through the back end', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root, 'privado');
    const ana = await recorderPage(t, php, 'Ana', 'an4pass', 'privado');
    await unfold(ana);
    await clickAtItsPlace(ana, '#editBut');
    await ana.waitForSelector('#modal-content.active #gUMArea');
    await ana.check('#mediaAudio');
    await record(ana, 1);
    await ana.fill('#input_1', 'Só miña');
    await clickAtItsPlace(ana, '#b_1');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active') && $('#plexonAct .pic').length === 1);
    const address = await ana.$eval('#pic-0 audio source', (source) => source.getAttribute('src'));
    assert.match(address, /^php\/plexonXML\.php\?file=Ana_[0-9a-f]{32}\.ogg$/);
    assert.ok(await plays(ana, '#pic-0 audio'));
    // Her download keeps the file's own name.
    const [saved] = await Promise.all([ana.waitForEvent('download'), clickAtItsPlace(ana, '#down_t_0')]);
    assert.equal(saved.suggestedFilename(), address.split('=').pop());

    // The teacher plays it on his page and answers her with a recording; she plays the answer.
    const luis = await recorderPage(t, php, 'luis', 'lu1s', 'privado');
    await luis.waitForFunction(() => $('#plexonAct .pic').length === 1);
    assert.ok(await plays(luis, '#pic-0 audio'));
    const teacher = await loggedIn(php, 'luis', 'lu1s', 'privado');
    const [job] = await jobs(teacher, 'privado', backEnd('privado'));
    assert.equal((await upload(teacher, { name: '.ogg', type: 'audio', fname: job.name, fusu: 'Ana' },
                               { name: 'privado', to: backEnd('privado'), bytes: fs.readFileSync(data.file(job.name)) })).json.answered, 1);
    await ana.evaluate(() => getJob());
    await ana.waitForSelector('#show_t_0');
    await clickAtItsPlace(ana, '#show_t_0');
    await ana.waitForSelector('#mediaplayer audio');
    assert.ok(await plays(ana, '#mediaplayer audio'));

    // berto's page lists nothing, and her address played there gives nothing.
    const berto = await recorderPage(t, php, 'berto', 'b3rto', 'privado');
    await berto.evaluate(() => new Promise((done) => { $(document).one('ajaxStop', done); getJob(); }));
    assert.equal(await berto.locator('#plexonAct .pic').count(), 0);
    await berto.evaluate((src) => $('body').append($('<audio id="probe" controls></audio>')
        .append($('<source type="audio/ogg">').attr('src', src))), address);
    assert.equal(await plays(berto, '#probe'), false);
    for (const page of [ana, luis]) assertNoPageErrors(page);
});

test('The list follows the teacher\'s numbers, and a dialog deletes the recording it was opened on', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const ana = await loggedIn(php, 'Ana', 'an4pass');
    for (const word of ['dez', 'dous', 'tamén dous']) await upload(ana, recording(word));
    // The teacher's numbers as the shared file holds them: 10, 2, 2.
    let order = 0;
    fs.writeFileSync(data.shared, data.text().replace(/<ord>0<\/ord>/g, () => `<ord>${['10', '2', '2'][order++]}</ord>`));
    const page = await recorderPage(t, php, 'Ana', 'an4pass');
    // The list drawn after the login, with Ana's buttons, not the visitor's list of the first load.
    await page.waitForFunction(() => $('#plexonAct .pic').length === 3 && document.getElementById('del0'));
    assert.deepEqual(await page.evaluate(() => allJobs.map((j) => j.word)), ['dous', 'tamén dous', 'dez']);
    await clickAtItsPlace(page, '#del0');
    await page.waitForSelector('#modal-content.active #okButD');
    // A new recording sorts first while the dialog is open; the dialog keeps its own.
    const berto = await loggedIn(php, 'berto', 'b3rto');
    await upload(berto, recording('nova'));
    await page.evaluate(() => getJob());
    await page.waitForFunction(() => allJobs.length === 4 && allJobs[0].word === 'nova');
    await clickAtItsPlace(page, '#okButD');
    await page.waitForFunction(() => allJobs.length === 3);
    assert.deepEqual((await jobs(berto)).map((j) => j.word).sort(), ['dez', 'nova', 'tamén dous']);
    assertNoPageErrors(page);
});

test('A recording the server refuses says why in the page\'s language and may be sent again', { skip }, async (t) => {
    const { php } = await serveSites();
    // A pupil keeps one recording on this page.
    const ana = await recorderPage(t, php, 'Ana', 'an4pass', 'unha');
    await unfold(ana);
    await clickAtItsPlace(ana, '#editBut');
    await ana.waitForSelector('#modal-content.active #gUMArea');
    await ana.check('#mediaAudio');
    await record(ana, 1);
    // Meanwhile her other window stores the one she may keep.
    const other = await loggedIn(php, 'Ana', 'an4pass', 'unha');
    assert.deepEqual((await upload(other, recording('outra'), { name: 'unha' })).json, { status: 'Ok' });
    await ana.fill('#input_1', 'segunda');
    await clickAtItsPlace(ana, '#b_1');
    await ana.waitForSelector('#li_1 .recError');
    const said = await ana.textContent('#li_1 .recError');
    const [refused, why] = await ana.evaluate(() => [plxRec.refused, plxRec.reasons.UpMaxUpload]);
    assert.equal(said, `${refused}: ${why}`);
    assert.ok(languageTexts('XaCotaEntradas').includes(why), why);
    const shot = path.join(buildDir, 'test-shots', 'gravadora-refused.png');
    fs.mkdirSync(path.dirname(shot), { recursive: true });
    await ana.screenshot({ path: shot });
    // Her other recording deleted, the same entry is sent again and stored.
    const [job] = await jobs(other, 'unha');
    assert.equal((await answer(other, { action: 'deleteItem', name: job.name, word: job.word }, { name: 'unha' })).status, 200);
    await clickAtItsPlace(ana, '#b_1');
    await ana.waitForFunction(() => !document.getElementById('li_1'));
    assert.deepEqual((await jobs(other, 'unha')).map((j) => j.word), ['segunda']);
    assert.deepEqual(ana.errors, []);
});

test('Ana reloads her private list: she stays logged in, sees her recording at once and records again', { skip }, async (t) => {
    const { php } = await serveSites();
    const other = await loggedIn(php, 'Ana', 'an4pass', 'privado');
    assert.deepEqual((await upload(other, recording('Antes'), { name: 'privado' })).json, { status: 'Ok' });
    const ana = await recorderPage(t, php, 'Ana', 'an4pass', 'privado');
    await ana.waitForFunction(() => $('#plexonAct .pic').length === 1);
    await ana.reload();
    // Her session holds: the bar offers her own buttons and the list comes without a login.
    await ana.waitForFunction(() => typeof isLog !== 'undefined' && isLog === true && document.getElementById('del0'));
    assert.deepEqual(await ana.evaluate(() => [userN, allJobs.map((j) => j.word)]), ['Ana', ['Antes']]);
    await unfold(ana);
    assert.equal(await ana.locator('#loginBut').count(), 0);
    assert.equal(await ana.textContent('#usN'), 'Ana');
    await clickAtItsPlace(ana, '#editBut');
    await ana.waitForSelector('#modal-content.active #gUMArea');
    await ana.check('#mediaAudio');
    await record(ana, 1);
    await ana.fill('#input_1', 'Despois');
    await clickAtItsPlace(ana, '#b_1');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active') && $('#plexonAct .pic').length === 2);
    assert.deepEqual((await jobs(other, 'privado', backEnd('privado'))).map((j) => j.word).sort(), ['Antes', 'Despois']);
    assertNoPageErrors(ana);
});
