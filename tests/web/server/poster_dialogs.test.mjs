// The board page's dialogs of the background, the board's properties, sounds, videos and embeds
// as a pupil uses them in Chromium on the class's one board, and what the server keeps of each.
// berto, on the same board, meets Ana's background lock and follows her background on his
// refresh, a picture and then none.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { buildDir, freezeClock, harnessDir } from '../harness.mjs';
import { backgroundPicture, clickAtItsPlace, languageTexts, openSitePage } from './common.mjs';
import { boardObjects, boardPage, dialogGone, dialogShown, folderEntries, picture, pressOk, serveSites,
         skipWithout, work, dataName } from './poster_site.mjs';

const site = 'comun';
const skip = skipWithout(site);
const fixture = (name) => fs.readFileSync(path.join(harnessDir, 'fixtures', name));
const file = (name, mimeType, buffer) => ({ name, mimeType, buffer });

// The message of a dialog as it shows, and whether the dialog is still open.
const refusal = (page, selector) => page.$eval(selector, (e) => ({
    text: e.textContent, shown: getComputedStyle(e).display !== 'none' && getComputedStyle(e).visibility === 'visible',
    open: !!document.querySelector('.jsPanel') }));
// A refusal as the page says it: the warning sign and the key's text in the page's language.
const refusedText = (page, key) => page.evaluate((texts) => texts.find((t) => Object.values(posterTexts.refused).includes(t)),
                                                 languageTexts(key)).then((text) => {
    assert.ok(text, key);
    return `\u26A0 ${text}`;
});
const okDisabled = (page) => page.$eval('#b_oklib', (b) => b.classList.contains('disabled'));
const boardBackground = (page) => backgroundPicture(page, '#pizarra');

async function openDialog(page, button) {
    await clickAtItsPlace(page, button);
    await dialogShown(page);
}

test('the background, properties, sound, video and embed dialogs store what the pupil chose', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const entries = folderEntries(root, site);
    const idOf = (user) => entries.find((e) => e.user === user).id;
    const board = entries[0].board;
    const objects = () => boardObjects(root, site, board);
    const ana = await boardPage(t, php, site, idOf('Ana'), 'Ana', 'an4pass');
    const berto = await boardPage(t, php, site, idOf('berto'), 'berto', 'b3rto', { clock: true });
    await freezeClock(berto);

    // The background: Ana's open dialog holds the lock; berto's press names her for ten seconds.
    await openDialog(ana, '#bNewBackGround');
    assert.deepEqual([objects()[0].isOpen, objects()[0].usrOpen], ['Y', 'Ana']);
    assert.equal(await ana.isChecked('#haiImaxenBack'), false, 'the board has no picture yet');
    assert.equal(await ana.isVisible('#imaxenBack'), false);
    await clickAtItsPlace(berto, '#bNewBackGround');
    assert.equal(await berto.$('.jsPanel'), null);
    assert.equal(await berto.textContent('#errorOpen'),
                 `\u26A0 ${(await berto.evaluate(() => posterTexts.lockHeld)).split('%1').join('Ana Díaz')}`);
    await berto.clock.runFor(10100);
    assert.equal(await berto.$eval('#errorOpen', (e) => getComputedStyle(e).visibility), 'hidden');
    // A form berto opens while the bar still names Ana takes its place: the bar goes.
    await clickAtItsPlace(berto, '#bNewBackGround');
    assert.equal(await berto.$eval('#errorOpen', (e) => getComputedStyle(e).visibility), 'visible');
    await openDialog(berto, '#bProperties');
    assert.equal(await berto.$eval('#errorOpen', (e) => getComputedStyle(e).visibility), 'hidden');
    await clickAtItsPlace(berto, '#b_closelib');
    await berto.clock.runFor(2000);
    await dialogGone(berto);

    // The box ticked and no file: the server's refusal shows and the dialog stays.
    await clickAtItsPlace(ana, '#haiImaxenBack');
    assert.equal(await ana.isVisible('#imaxenBack'), true);
    await pressOk(ana, 'plexonPosterBack.php');
    await ana.waitForFunction(() => $('#errorFileNABack').text() !== '');
    assert.deepEqual(await refusal(ana, '#errorFileNABack'),
                     { text: await refusedText(ana, 'PosterTipoNonPermitido'), shown: true, open: true });
    await ana.setInputFiles('#imaxenBack', file('fondo.png', 'image/png', await picture(200, 100)));
    await ana.fill('#colorBack', '#336699');
    await ana.selectOption('#positionBack', 'center');
    await ana.selectOption('#repeatBack', 'no-repeat');
    await pressOk(ana, 'plexonPosterBack.php');
    await dialogGone(ana);
    await ana.waitForFunction(() => getComputedStyle(document.getElementById('pizarra')).backgroundImage !== 'none');
    const back = objects()[0];
    const backName = back.css.match(/\/back\/([0-9a-f]{32}_back\.png)\)/)[1];
    assert.equal(back.css, `background-image:url(../plexonWorkFiles/${dataName(root, site)}/${board}/back/${backName})|` +
                           'background-color:#336699|background-position:center|background-repeat:no-repeat|');
    assert.deepEqual([back.isOpen, back.usrOpen], ['N', '-'], 'closing the dialog frees the lock');
    assert.deepEqual(await boardBackground(ana), { name: backName, status: 200, size: [200, 100] });
    assert.equal(await ana.$eval('#pizarra', (e) => getComputedStyle(e).backgroundColor), 'rgb(51, 102, 153)');
    await berto.clock.runFor(10000);
    await berto.waitForFunction(() => getComputedStyle(document.getElementById('pizarra')).backgroundImage !== 'none');
    assert.equal((await boardBackground(berto)).name, backName);

    // The dialog again, its lists at their first entries: the box ticked for the picture there;
    // unticked, the board has none, on
    // Ana's page at once and on berto's at his refresh.
    await openDialog(ana, '#bNewBackGround');
    assert.equal(await ana.isChecked('#haiImaxenBack'), true);
    await clickAtItsPlace(ana, '#haiImaxenBack');
    await ana.fill('#colorBack', '#ffeecc');
    await pressOk(ana, 'plexonPosterBack.php');
    await dialogGone(ana);
    await ana.waitForFunction(() => getComputedStyle(document.getElementById('pizarra')).backgroundColor === 'rgb(255, 238, 204)');
    assert.equal(objects()[0].css, 'background-color:#ffeecc|background-position:bottom|background-repeat:repeat|');
    assert.deepEqual(await boardBackground(ana), { name: null });
    await berto.clock.runFor(10000);
    await berto.waitForFunction(() => getComputedStyle(document.getElementById('pizarra')).backgroundColor === 'rgb(255, 238, 204)');
    assert.deepEqual(await boardBackground(berto), { name: null });
    // Escape closes the dialog and frees the lock too.
    await openDialog(ana, '#bNewBackGround');
    assert.equal(objects()[0].isOpen, 'Y');
    await ana.keyboard.press('Escape');
    await dialogGone(ana);
    await ana.waitForFunction(() => $.active === 0);
    assert.equal(objects()[0].isOpen, 'N');

    // The properties: the title typed alone is kept; a file that is no picture disables OK; a
    // picture becomes the board's 75 px high thumbnail, for every entry of the board.
    await openDialog(ana, '#bProperties');
    assert.equal(await ana.inputValue('#comentaProper'), entries[0].title);
    assert.match(await ana.getAttribute('#ImgProperties', 'src'), /thumb_posterShow\.png$/);
    assert.equal(await okDisabled(ana), false);
    await ana.setInputFiles('#imaxenProper', file('notas.txt', 'text/plain', Buffer.from('ola')));
    assert.equal(await okDisabled(ana), true);
    assert.equal((await refusal(ana, '#errorFileNAPro')).shown, true);
    // A file named as a picture that is none passes the page's check; the server's refusal is said.
    await ana.setInputFiles('#imaxenProper', file('falsa.png', 'image/png', Buffer.from('ola')));
    await pressOk(ana, 'plexonPosterBack.php');
    await ana.waitForFunction(() => $('#errorFileNAPro').text() === '\u26A0 ' + posterTexts.refused.type);
    assert.deepEqual(await refusal(ana, '#errorFileNAPro'),
                     { text: await refusedText(ana, 'PosterTipoNonPermitido'), shown: true, open: true });
    const refusedShot = path.join(buildDir, 'test-shots', 'poster-properties-refused.png');
    fs.mkdirSync(path.dirname(refusedShot), { recursive: true });
    await ana.screenshot({ path: refusedShot });
    await ana.setInputFiles('#imaxenProper', file('portada.png', 'image/png', await picture(150, 100)));
    assert.equal(await okDisabled(ana), false);
    const title = "D'aula & <mural>";
    await ana.fill('#comentaProper', title);
    await pressOk(ana, 'plexonPosterBack.php');
    await dialogGone(ana);
    const [thumb] = new Set(folderEntries(root, site).map((e) => e.thumb));
    assert.match(thumb, new RegExp(`^\\.\\./plexonWorkFiles/${dataName(root, site)}/${board}/thumb/[0-9a-f]{32}_prop\\.png$`));
    assert.deepEqual([...new Set(folderEntries(root, site).map((e) => `${e.title} ${e.thumb}`))], [`${title} ${thumb}`]);
    const stored = fs.readFileSync(path.join(work(root, site), board, 'thumb', path.basename(thumb)));
    assert.deepEqual([stored.readUInt32BE(16), stored.readUInt32BE(20)], [113, 75]);
    // The show page's menu and bar show the title as typed.
    const show = await openSitePage(t, php.url(`/poster/${site}/index.php`));
    await show.waitForFunction(() => document.getElementById('jobTitle').textContent !== 'TS');
    assert.deepEqual(await show.evaluate(() => [document.querySelector('#scMenu a span').textContent,
                                                document.querySelector('#scMenu a img').alt,
                                                document.getElementById('jobTitle').textContent]), [title, title, title]);
    await openDialog(ana, '#bProperties');
    assert.equal(await ana.inputValue('#comentaProper'), title);
    await ana.waitForFunction(() => document.getElementById('ImgProperties').naturalHeight === 75);
    await clickAtItsPlace(ana, '#b_closelib');
    await dialogGone(ana);

    // A sound: another extension is refused in the page; an mp3 is stored in the board's media.
    const shot = path.join(buildDir, 'test-shots', 'poster-dialog.png');
    await openDialog(ana, '#bNewSound');
    await ana.setInputFiles('#media', file('clip.webm', 'video/webm', fixture('clip.webm')));
    assert.equal(await okDisabled(ana), true);
    assert.equal((await refusal(ana, '#errorFileNAImg')).shown, true);
    // A sound over the limit (2 MB, PHP's own upload limit too) is reported as too large.
    const large = Buffer.concat([fixture('tone.mp3'), Buffer.alloc(3 * 1048576)]);
    await ana.setInputFiles('#media', file('longo.mp3', 'audio/mpeg', large));
    await pressOk(ana, 'plexonPosterBack.php');
    await ana.waitForFunction(() => $('#errorFileNAImg').text() === '\u26A0 ' + posterTexts.refused.size);
    assert.deepEqual(await refusal(ana, '#errorFileNAImg'),
                     { text: await refusedText(ana, 'PosterMoiGrande'), shown: true, open: true });
    await ana.setInputFiles('#media', file('tone.mp3', 'audio/mpeg', fixture('tone.mp3')));
    assert.equal(await okDisabled(ana), false);
    fs.mkdirSync(path.dirname(shot), { recursive: true });
    await ana.screenshot({ path: shot });
    process.stdout.write(`# screenshot: ${shot}\n`);
    await pressOk(ana, 'plexonPosterBack.php');
    await dialogGone(ana);
    await ana.waitForSelector('[id="001_Audio"]');
    // A video whose bytes are no video is refused by the server and the dialog stays; a webm is kept.
    await openDialog(ana, '#bNewMovie');
    await ana.setInputFiles('#media', file('x.webm', 'video/webm', Buffer.from('<html><script>1</script></html>')));
    await pressOk(ana, 'plexonPosterBack.php');
    await ana.waitForFunction(() => $('#errorFileNAImg').text() === '\u26A0 ' + posterTexts.refused.type);
    assert.deepEqual(await refusal(ana, '#errorFileNAImg'),
                     { text: await refusedText(ana, 'PosterTipoNonPermitido'), shown: true, open: true });
    await ana.setInputFiles('#media', file('clip.webm', 'video/webm', fixture('clip.webm')));
    await pressOk(ana, 'plexonPosterBack.php');
    await dialogGone(ana);
    await ana.waitForSelector('[id="002_Video"]');
    const media = objects().slice(1).map((o) => [o.id, o.type, o.innerHtml.replace(/[0-9a-f]{32}(?=\.)/, 'R'), o.usr]);
    assert.deepEqual(media, [['1', 'Audio', `../plexonWorkFiles/${dataName(root, site)}/${board}/media/R.mp3`, 'Ana'],
                             ['2', 'Video', `../plexonWorkFiles/${dataName(root, site)}/${board}/media/R.webm`, 'Ana']]);
    for (const [o, name] of [[objects()[1], 'tone.mp3'], [objects()[2], 'clip.webm']])
        assert.ok(fs.readFileSync(path.join(work(root, site), board, 'media', path.basename(o.innerHtml))).equals(fixture(name)), name);
    assert.equal(fs.readdirSync(path.join(work(root, site), board, 'media')).filter((n) => /^[0-9a-f]{32}\./.test(n)).length, 2,
                 'the refused video left no file');

    // An embed: nothing allowed in it is refused and the dialog stays; a frame is kept, its script not.
    await openDialog(ana, '#bNewEmbed');
    await ana.fill('#codigoEmbed', '<script>window.__embed = 1</script>');
    await pressOk(ana, 'plexonPosterBack.php');
    await ana.waitForFunction(() => $('#errorFileNAEmb').text() !== '');
    assert.deepEqual(await refusal(ana, '#errorFileNAEmb'),
                     { text: await refusedText(ana, 'PosterEmbedNonValido'), shown: true, open: true });
    const frame = 'https://www.youtube-nocookie.com/embed/plexon01';
    await ana.fill('#codigoEmbed', `<iframe src="${frame}" width="200" height="90"></iframe><script>window.__embed = 1</script>`);
    await pressOk(ana, 'plexonPosterBack.php');
    await dialogGone(ana);
    await ana.waitForSelector('[id="003_Embed"] iframe');
    assert.equal(await ana.getAttribute('[id="003_Embed"] iframe', 'src'), frame);
    assert.equal(await ana.evaluate(() => window.__embed), undefined);
    assert.equal(objects().length, 4, 'the background and three objects');

    // berto's refresh brings the three, each of its type.
    await berto.clock.runFor(10000);
    await berto.waitForSelector('[id="003_Embed"] iframe');
    assert.deepEqual(await berto.$$eval('#pizarra [id]', (all) => all.map((e) => e.id).filter((id) => id.charAt(3) === '_').sort()),
                     ['001_Audio', '002_Video', '003_Embed']);
    assert.deepEqual([...ana.errors, ...berto.errors, ...show.errors], []);
    assert.deepEqual(php.problems(), []);
});
