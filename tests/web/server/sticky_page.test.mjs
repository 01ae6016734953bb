// The sticky-notes wall as a class plays it in Chromium: Ana logs in through the bar's login
// frame and pins notes with her colours, berto sees them without buttons, the teacher edits and
// deletes them, a limit keeps the dialog open and says which, and a private tabs wall groups
// its notes by first letter and refreshes itself on the clock.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import fs from 'node:fs';
import { buildDir } from '../harness.mjs';
import { assertInert, clickAtItsPlace, hostileTitle, languageText, languageTexts } from './common.mjs';
import { serveSites, skip, loggedIn, answer, note, unfold, fold, logIn, wallPage, openNewNote, addNote,
         dataFolder } from './sticky_site.mjs';
import { iconButtonProblems } from '../icon_buttons.mjs';

// Clicks what a pupil would: the element must be the one at its own centre.
const stripButtons = (page) => page.$$eval('#plxNB > *', (all) => all.map((b) => b.id));

const noteTexts = (page) => page.$$eval('#plexonAct .note', (all) => all.map((n) => ({
    title: n.querySelector('.palabra').textContent, style: n.getAttribute('style'),
    buttons: !!n.parentElement.querySelector('.divNoteBut'),
})));

test('Ana pins notes, berto reads them, the teacher edits and deletes them', { skip }, async (t) => {
    const { php } = await serveSites();
    const ana = await wallPage(t, php, 'muro');
    assert.equal(await ana.evaluate(() => jQuery.ui.version), '1.13.2');
    assert.deepEqual(await noteTexts(ana), []);
    await unfold(ana);
    assert.deepEqual(await stripButtons(ana), ['loginBut', 'refreshBut', 'fullBut']);
    assert.equal(await ana.$eval('#plxNB', (s) => s.getBoundingClientRect().height), 160);
    await fold(ana);

    await logIn(ana, 'Ana', 'an4pass');
    await unfold(ana);
    assert.deepEqual(await stripButtons(ana), ['pusN', 'editBut', 'refreshBut', 'fullBut', 'closeS']);
    assert.equal(await ana.textContent('#usN'), 'Ana');
    await fold(ana);
    await addNote(ana, { title: 'Hola', description: 'Primeira', back: '#00ff00', border: '#0000ff' });
    await ana.waitForSelector('#note0');
    let notes = await noteTexts(ana);
    assert.equal(notes[0].title, 'Hola');
    assert.match(notes[0].style, /background-color:\s*#00ff00/);
    assert.match(notes[0].style, /border:\s*1px solid #0000ff/);
    assert.ok(notes[0].buttons);
    // An empty title is refused in the dialog with its message.
    await openNewNote(ana);
    await ana.fill('#titulo', '   ');
    await clickAtItsPlace(ana, '#oKBut');
    assert.equal(await ana.textContent('label[for="titulo"]'), 'Title');
    assert.equal(await ana.textContent('#errorMen'), "Write the note's title.");
    await ana.click('#cancelBut');
    // The wall's titles hold 30 characters: the title carries a short form of the hostile title.
    const title = '<img src=x onerror=__t=1>Ola';
    await addNote(ana, { title, description: `"'&<>${hostileTitle}` });
    await ana.waitForSelector('#note1');
    notes = await noteTexts(ana);
    assert.deepEqual(notes.map((n) => n.title), [title, 'Hola']);
    assert.equal(await ana.locator('#plexonAct img').count(), 0);
    assert.equal(await ana.textContent('#descri0'), `"'&<>${hostileTitle}`);
    fs.mkdirSync(path.join(buildDir, 'test-shots'), { recursive: true });
    const shot = path.join(buildDir, 'test-shots', 'sticky.png');
    await ana.screenshot({ path: shot });
    process.stdout.write(`# screenshot: ${shot}\n`);

    const berto = await wallPage(t, php, 'muro', 'berto', 'b3rto');
    await berto.waitForSelector('#note1');
    assert.deepEqual((await noteTexts(berto)).map((n) => [n.title, n.buttons]), [[title, false], ['Hola', false]]);
    await assertInert(berto, 'sticky notes');

    const luis = await wallPage(t, php, 'muro', 'luis', 'lu1s');
    await luis.waitForSelector('#note1 ~ .divNoteBut');
    await clickAtItsPlace(luis, '#edit1');
    await luis.waitForSelector('#editExitB');
    assert.equal(await luis.inputValue('#titulo'), 'Hola');
    await luis.fill('#titulo', 'Ola');
    await clickAtItsPlace(luis, '#editExitB');
    await luis.waitForFunction(() => $('#plexonAct .palabra').toArray().some((p) => p.textContent === 'Ola'));
    const [y, m, d] = new Date().toLocaleDateString('sv-SE', { timeZone: 'Europe/Madrid' }).split('-');
    const footer = await luis.$$eval('#plexonAct .note', (all) => all
        .find((n) => n.querySelector('.palabra').textContent === 'Ola').querySelector('.author').textContent);
    assert.equal(footer, `${d}/${m}/${y} - Ana`);
    await clickAtItsPlace(luis, '#del0');
    await luis.waitForSelector('#delBut');
    assert.ok((await luis.textContent('#modalBody')).includes(`${title}?`));
    await assertInert(luis, 'sticky notes of the teacher');
    await clickAtItsPlace(luis, '#delBut');
    await luis.waitForFunction(() => document.querySelectorAll('#plexonAct .note').length === 1);
    // Logging out through the bar: the strip offers the login again and the notes lose their buttons.
    await unfold(ana);
    await clickAtItsPlace(ana, '#closeS');
    await ana.waitForFunction(() => isLog === false && !document.getElementById('plxNB'));
    await ana.waitForFunction(() => document.querySelectorAll('#plexonAct .divNoteBut').length === 0);
    await unfold(ana);
    assert.deepEqual(await stripButtons(ana), ['loginBut', 'refreshBut', 'fullBut']);
    assert.deepEqual(ana.errors.concat(berto.errors, luis.errors), []);
    assert.deepEqual(php.problems(), []);
});

// A word as long as a title may be (30 letters) and a longer one in the description.
const longWord = 'Esternocleidomastoideomusculos';

// Where each shown note's title and description lie against the note: the text's own box
// (a range over it), the note's box and what the pointer hits at the title's last letter. A
// tabs wall writes the description in the title's line.
const textBoxes = (page) => page.$$eval('#plexonAct .note', (all) => all.filter((n) => n.offsetParent).map((n) => {
    const box = (el) => {
        const range = document.createRange();
        range.selectNodeContents(el);
        const r = range.getBoundingClientRect();
        return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
    };
    const title = n.querySelector('.palabra');
    const text = title.querySelector('b') || title;
    const last = document.createRange();
    last.setStart(text.firstChild, text.firstChild.length - 2);
    last.setEnd(text.firstChild, text.firstChild.length - 1);
    const l = last.getBoundingClientRect();
    const hit = document.elementFromPoint(l.left + l.width / 2, l.top + l.height / 2);
    const r = n.getBoundingClientRect();
    return { note: { left: r.left, right: r.right, top: r.top, bottom: r.bottom }, title: box(title),
             description: box(n.querySelector('.descri') || title), lastLetterShown: !!hit && n.contains(hit) };
}));

test('a long one-word title and description wrap inside their note', { skip }, async (t) => {
    const { php } = await serveSites();
    for (const name of ['muro', 'temas']) {
        const writer = await loggedIn(php, 'Ana', 'an4pass', name);
        assert.deepEqual(await answer(writer, note(longWord, { des: longWord.repeat(2) }), { name }), { status: 'Ok' });
        // The tabs wall is private: Ana reads it, on the tab of the title's first letter.
        const tabs = name === 'temas';
        const page = await wallPage(t, php, name, tabs ? 'Ana' : '', 'an4pass');
        if (tabs) {
            await page.evaluate(() => getJob(true));
            await page.waitForSelector('#E_atab');
            await clickAtItsPlace(page, '#E_atab');
        }
        await page.waitForSelector('#note0');
        await checkInside(page, name);
    }
    assert.deepEqual(php.problems(), []);
});

async function checkInside(page, name) {
    const [shown] = await textBoxes(page);
    assert.ok(shown, `${name}: the note is shown`);
    for (const part of ['title', 'description'])
        assert.ok(shown[part].left >= shown.note.left - 0.5 && shown[part].right <= shown.note.right + 0.5,
                  `${name}: the ${part} ${JSON.stringify(shown[part])} lies inside its note ${JSON.stringify(shown.note)}`);
    assert.ok(shown.title.bottom <= shown.note.bottom, `${name}: the title is not cut at the bottom`);
    assert.ok(shown.lastLetterShown, `${name}: the title's last letter is shown in its note`);
    const shot = path.join(buildDir, 'test-shots', `sticky-long-${name}.png`);
    fs.mkdirSync(path.dirname(shot), { recursive: true });
    await page.screenshot({ path: shot });
    process.stdout.write(`# screenshot: ${shot}\n`);
    assert.deepEqual(page.errors, []);
}

// The dialog still open, what it holds, and what its message box says.
const openDialog = (page) => page.evaluate(() => ({
    open: $('#modal-content').hasClass('active'), title: $('#titulo').val(), description: $('#descricion').val(),
    said: document.getElementById('errorMen').innerText, ok: $('#oKBut').is(':visible') }));

test('at a limit reached while she writes, the dialog keeps her note and says which limit it is', { skip }, async (t) => {
    const { php } = await serveSites();
    // Ana's one note arrives from elsewhere while her dialog is open: the author's message for
    // her limit, and what it means, in the page's language.
    const ana = await wallPage(t, php, 'pouco', 'Ana', 'an4pass');
    await openNewNote(ana);
    const elsewhere = await loggedIn(php, 'Ana', 'an4pass', 'pouco');
    assert.deepEqual(await answer(elsewhere, note('Un'), { name: 'pouco' }), { status: 'Ok' });
    await addNote(ana, { title: 'Dous', description: 'A segunda' }, true);
    await ana.waitForSelector('#errorMen');
    assert.deepEqual(await openDialog(ana), { open: true, title: 'Dous', description: 'A segunda', ok: true,
                                              said: `Xa tes "todas" as túas notas\n${languageText('MuroCotaChea')}` });
    // The wall fills while berto writes: its own message.
    const berto = await wallPage(t, php, 'pouco', 'berto', 'b3rto');
    await openNewNote(berto);
    const carla = await loggedIn(php, 'carla', 'c4rla', 'pouco');
    assert.deepEqual(await answer(carla, note('Tres'), { name: 'pouco' }), { status: 'Ok' });
    await addNote(berto, { title: 'Catro', description: 'Do Berto' }, true);
    await berto.waitForSelector('#errorMen');
    assert.deepEqual(await openDialog(berto), { open: true, title: 'Catro', description: 'Do Berto', ok: true,
                                                said: `O muro está cheo </script>\n${languageText('MuroChea')}` });
    assert.equal(await berto.locator('#plexonAct .note').count(), 2, 'the wall read again');
    assert.deepEqual(ana.errors.concat(berto.errors), []);
    assert.deepEqual(php.problems(), []);
});

test('a private tabs wall groups notes by first letter and refreshes on the clock', { skip }, async (t) => {
    const { php } = await serveSites();
    const visitor = await wallPage(t, php, 'temas');
    await visitor.evaluate(() => getJob(true));
    assert.deepEqual(await noteTexts(visitor), []);

    const ana = await wallPage(t, php, 'temas', 'Ana', 'an4pass', true);
    const writer = await loggedIn(php, 'Ana', 'an4pass', 'temas');
    for (const title of ['árbol', 'Avión', 'ñu', 'Çedilla', '1abc', ' espacio'])
        assert.deepEqual(await answer(writer, note(title), { name: 'temas' }), { status: 'Ok' });
    assert.deepEqual(await noteTexts(ana), []);
    await ana.clock.runFor(5000);
    await ana.waitForSelector('#tabs a');
    const tabs = await ana.$$eval('#tabs a', (all) => all.map((a) => [a.textContent, a.id]));
    assert.deepEqual(tabs, [['#', 'X0_atab'], ['A', 'A_atab'], ['Ç', 'C1_atab'], ['Ñ', 'N1_atab']]);
    await clickAtItsPlace(ana, '#N1_atab');
    const shown = await ana.$$eval('#plexonAct .note', (all) => all.filter((n) => n.offsetParent)
        .map((n) => n.querySelector('.palabra b').textContent));
    assert.deepEqual(shown, ['ñu:']);
    assert.equal(await ana.$eval('#plexonAct .note.N1_tab', (n) => !!n.offsetParent), true);
    await clickAtItsPlace(ana, '#X0_atab');
    const others = await ana.$$eval('#plexonAct .note', (all) => all.filter((n) => n.offsetParent)
        .map((n) => n.querySelector('.palabra b').textContent));
    assert.deepEqual(others.sort(), [' espacio:', '1abc:']);
    const shot = path.join(buildDir, 'test-shots', 'sticky-tabs.png');
    fs.mkdirSync(path.dirname(shot), { recursive: true });
    await ana.screenshot({ path: shot });
    process.stdout.write(`# screenshot: ${shot}\n`);
    assert.deepEqual(ana.errors.concat(visitor.errors), []);
    assert.deepEqual(php.problems(), []);
});

test('the bar\'s buttons drawn with the arrow font are named buttons of the keyboard', { skip }, async (t) => {
    const { php } = await serveSites();
    const open = async () => {
        const page = await wallPage(t, php, 'muro');
        await unfold(page);
        return page;
    };
    const { count, problems } = await iconButtonProblems(await open(), open);
    assert.equal(count, 4, 'the start button and the strip\'s three');
    assert.deepEqual(problems, []);
});

test('a note the server refuses is told in its dialog, which stays to be sent again', { skip }, async (t) => {
    const { php } = await serveSites();
    const ana = await wallPage(t, php, 'muro', 'Ana', 'an4pass');
    await openNewNote(ana);
    // A page whose field holds more than the server stores (an older copy, a changed limit).
    await ana.evaluate(() => document.getElementById('descricion').removeAttribute('maxlength'));
    await addNote(ana, { title: 'Longa', description: 'palabra '.repeat(200) }, true);
    await ana.waitForSelector('#errorMen');
    const said = await ana.textContent('#errorMen');
    assert.equal(said, await ana.evaluate(() => plxBar.refused));
    assert.ok(languageTexts('PlxNonGardado').includes(said), said);
    assert.equal(await ana.isVisible('#oKBut'), true);
    assert.equal(await ana.inputValue('#titulo'), 'Longa');
    const shot = path.join(buildDir, 'test-shots', 'sticky-refused.png');
    fs.mkdirSync(path.dirname(shot), { recursive: true });
    await ana.screenshot({ path: shot });
    await ana.fill('#descricion', 'curta');
    await clickAtItsPlace(ana, '#oKBut');
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active') && allJobs.some((n) => n.tit === 'Longa'));
    assert.deepEqual(ana.errors, []);
    assert.deepEqual(php.problems(), []);
});

test('a pupil who reloads the private wall stays logged in, sees the notes at once and adds one', { skip }, async (t) => {
    const { php } = await serveSites();
    const berto = await loggedIn(php, 'berto', 'b3rto', 'temas');
    assert.deepEqual(await answer(berto, note('Ponte'), { name: 'temas' }), { status: 'Ok' });
    const ana = await wallPage(t, php, 'temas', 'Ana', 'an4pass');
    await ana.waitForFunction(() => allJobs.length === 1);
    await ana.reload();
    await ana.waitForFunction(() => typeof isLog !== 'undefined' && isLog === true && allJobs.length === 1);
    assert.equal(await ana.evaluate(() => userN), 'Ana');
    assert.equal(await ana.textContent('#plexonAct .note .palabra b'), 'Ponte:');
    await addNote(ana, { title: 'Pedra', description: 'Despois de recargar' });
    await ana.waitForFunction(() => !$('#modal-content').hasClass('active') && allJobs.length === 2);
    assert.equal(await ana.evaluate(() => allJobs.find((n) => n.tit === 'Pedra').usu), 'Ana');
    assert.deepEqual(ana.errors, []);
    assert.deepEqual(php.problems(), []);
});

// A wall ordered by date shows the notes of one day in the order they were written, beside notes a
// wall of an earlier version stored with the day alone (made with dashes, edited with slashes),
// and each note's foot shows its day.
test('notes ordered by date follow the time they were written, old notes with the day alone among them', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const data = dataFolder(root);
    const items = (notes) => notes.map(([dat, tit]) =>
        `<item><dat>${dat}</dat><tit>${tit}</tit><des>d</des><cBo>#000000</cBo><cBa>#ffffff</cBa></item>`).join('');
    fs.writeFileSync(path.join(data.folder, 'Ana.xml'), `<?xml version="1.0" encoding="UTF-8"?>\n<Ana>${items([
        ['01-01-2027 14:03:09', 'afternoon'], ['31/12/2026', 'old year'], ['02-01-2027 09:05:00', 'next day']])}</Ana>`);
    fs.writeFileSync(path.join(data.folder, 'berto.xml'), `<?xml version="1.0" encoding="UTF-8"?>\n<berto>${items([
        ['01/01/2027 09:15:00', 'morning, edited'], ['01-01-2027', 'old, day alone'], ['01-01-2027 14:03:10', 'a second later']])}</berto>`);
    const page = await wallPage(t, php, 'muro');
    const drawn = await page.evaluate(() => {
        plxSticky.order = 'dat';
        plxSticky.date = true;
        plxSticky.author = false;
        getJob(true);
        return $('#plexonAct .note').map((i, n) => [[$(n).find('.palabra').text(), $(n).find('.author').text()]]).get();
    });
    assert.deepEqual(drawn, [['old year', '31/12/2026'], ['old, day alone', '01-01-2027'],
                             ['morning, edited', '01/01/2027'], ['afternoon', '01-01-2027'],
                             ['a second later', '01-01-2027'], ['next day', '02-01-2027']]);
    assert.deepEqual(page.errors, []);
    assert.deepEqual(php.problems(), []);
});
