// The class desktop's notes in Chromium on a fake clock: a teacher posts a note for his class and
// one for a chosen pupil in the calendar, each pupil finds his notes in the notes window and at
// start, and the calendar draws and walks the months (the shared helpers: desktop_site.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveSites, skip, desk, rows, desktopOf as openDesktop, press, notesOf } from './desktop_site.mjs';

async function screenshot(page, name) {
    if (process.env.PLEXON_SCREENSHOTS)
        await page.screenshot({ path: `${process.env.PLEXON_SCREENSHOTS}/desktop-${name}.png` });
}

// Logs in on 10 February 2027 and waits for the day's notes to have been asked for.
async function desktopOf(t, php, user, password) {
    let asked;
    const page = await openDesktop(t, php, user, password, { clock: true, before: async (page) => {
        await page.clock.setSystemTime(new Date(2027, 1, 10, 12, 0, 0));
        asked = page.waitForResponse((r) => r.url().includes('plexonNotesXML.php'));
    } });
    page.startNotes = await (await asked).json();
    return page;
}

// The numbers of the calendar's cells, row by row, and the classes of the first cell of a row.
const calendar = (frame) => frame.evaluate(() => {
    const rows = [];
    for (let r = 1; r <= 6; r++) {
        const row = [];
        for (let c = 1; c <= 7; c++) row.push(document.getElementById(`d${c}_${r}`).textContent);
        rows.push(row.join(' '));
    }
    return { rows, month: $('#monthName').text(), year: $('#yearName').text() };
});
// The day's cards once the list has come back from the server (a new card is there before).
const listedCards = (frame, count) => frame.waitForFunction((count) => {
    const cards = [...document.querySelectorAll('#notesDay .note')];
    return cards.length === count && cards.every((c) => /^nI_\d+$/.test(c.id));
}, count);
const cardTitles = (frame) => frame.$$eval('#notesDay .note .ctitle', (ps) => ps.map((p) => p.textContent));

test('a teacher posts for his class and for one pupil; each pupil sees his notes, the calendar walks', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const luis = await desktopOf(t, php, 'luis', 'lu1s');
    assert.deepEqual(luis.startNotes.id, []);
    assert.equal(await luis.$('#panelInitialNote'), null, 'no notes, no window');
    const notes = await notesOf(luis);
    assert.equal(await notes.textContent('#headerDayDate'), 'Wednesday, 10 Feb 2027');

    // A note for the whole class; its comment keeps its formatting and loses what runs.
    await press(notes, '#addNote');
    await notes.fill('#title', 'Exame');
    await notes.fill('#coment', '<b>ola</b><img src=x onerror="parent.__x=1">');
    await notes.check('#type');
    await press(notes, '#okBut');
    await listedCards(notes, 1);

    // A note for carla alone, chosen in the recipients window among his pupils by class.
    await press(notes, '#addNote');
    await notes.fill('#title', 'Para Carla');
    await press(notes, '#n_users');
    await notes.waitForSelector('#b_oknote');
    const groups = await notes.$$eval('.tr_group', (trs) => trs.map((tr) => tr.textContent));
    assert.deepEqual(groups, ['1A ', '1A G1', '1A ']);
    assert.equal(await notes.$$eval('.tr_user', (trs) => trs.length), 32);
    await notes.evaluate(() => document.getElementById('chk_carla').click());
    await press(notes, '#b_oknote');
    await notes.waitForFunction(() => !document.querySelector('.jsPanel-modal-backdrop, #b_oknote'));
    assert.equal(await notes.textContent('#n_list'), ' carla,');
    await press(notes, '#okBut');
    await listedCards(notes, 2);
    assert.deepEqual(await cardTitles(notes), ['Exame', 'Para Carla']);
    assert.deepEqual(rows(root, 'SELECT txt, type FROM notes ORDER BY id').map((r) => [r[0], String(r[1])]),
                     [['Exame', '1'], ['Para Carla', '2']]);
    const second = await notes.$eval('#notesDay .note:nth-child(2)', (n) => n.id.substring(3));
    assert.equal(await notes.textContent(`#n_list_${second}`), ' carla, ');
    assert.ok(await notes.isChecked(`#notesDay .note:first-child input[type=checkbox]`));
    // Each recipients button opens one window, for its own note.
    await press(notes, `#n_users_${second}`);
    await notes.waitForSelector('#b_oknote');
    assert.equal(await notes.$$eval('.jsPanel', (ps) => ps.length), 1);
    assert.deepEqual(await notes.evaluate(() => ['chk_carla', 'chk_Ana'].map((id) => document.getElementById(id).checked)),
                     [true, false]);
    await press(notes, '#b_closen');
    await notes.waitForFunction(() => !document.querySelector('.jsPanel-modal-backdrop, #b_oknote'));
    await screenshot(luis, 'notes-teacher');
    assert.equal(await luis.evaluate(() => window.__x), undefined);

    // The calendar: February 2027 begins on a Monday and fills four rows exactly.
    await press(notes, '#butShowCalendar');
    await notes.waitForFunction(() => $('#calendarClick').is(':visible') && !$('#calendarClick').is(':animated'));
    await screenshot(luis, 'notes-calendar');
    const february = await calendar(notes);
    assert.deepEqual(february.rows.slice(0, 4), ['1 2 3 4 5 6 7', '8 9 10 11 12 13 14', '15 16 17 18 19 20 21', '22 23 24 25 26 27 28']);
    assert.deepEqual(february.rows.slice(4), ['1 2 3 4 5 6 7', '8 9 10 11 12 13 14']);
    assert.deepEqual([february.month, february.year], ['Feb', '2027']);
    assert.ok(await notes.$eval('#d3_2', (c) => c.classList.contains('currentDay') && c.classList.contains('selectDay')));
    assert.ok(await notes.$eval('#d1_5', (c) => c.classList.contains('otherMonth') && c.classList.contains('n_1')));
    // After a save one click moves one month; August 2027 begins on a Sunday, in the last column.
    await press(notes, '#bupMonth');
    assert.equal((await calendar(notes)).month, 'Mar');
    assert.ok(await notes.$eval('#headerDay', (h) => getComputedStyle(h).display === 'none'), 'no day is shown');
    for (let i = 0; i < 5; i++) await press(notes, '#bupMonth');
    const august = await calendar(notes);
    assert.deepEqual([august.month, august.rows[0]], ['Aug', '26 27 28 29 30 31 1']);
    // January shows the last days of December first; back from its 1st comes 31 December.
    for (let i = 0; i < 7; i++) await press(notes, '#bdownMonth');
    const january = await calendar(notes);
    assert.deepEqual([january.month, january.year, january.rows[0]], ['Jan', '2027', '28 29 30 31 1 2 3']);
    await press(notes, '#d5_1');
    await notes.waitForFunction(() => !$('#calendarClick').is(':visible'));
    assert.equal(await notes.textContent('#headerDayDate'), 'Friday, 1 Jan 2027');
    await press(notes, '#butPrevDay');
    assert.equal(await notes.textContent('#headerDayDate'), 'Thursday, 31 Dec 2026');
    const december = await calendar(notes);
    assert.deepEqual([december.month, december.year], ['Dec', '2026']);
    assert.ok(await notes.$eval('#d4_5', (c) => c.textContent === '31' && c.classList.contains('selectDay')));
    assert.deepEqual(luis.errors, []);

    // Ana, of his class: the class note at start and in the calendar, without the teacher's controls.
    const ana = await desktopOf(t, php, 'Ana', 'an4pass');
    assert.deepEqual(ana.startNotes.text, ['Exame']);
    await ana.waitForSelector('#panelInitialNote .initialNote');
    assert.equal(await ana.$eval('#panelInitialNote .initialTitleNote', (d) => d.innerHTML), '<b>ola</b>');
    assert.equal(await ana.textContent('#panelInitialNote .initialStartNote'), '10/2/2027 - 10/02/2027');
    await screenshot(ana, 'notes-start');
    await press(ana, '#panelInitialNote #b_recharge');
    await ana.waitForSelector('#panelInitialNote .initialNote');
    // On a bar at the right the window lies over the bar's buttons until it is closed.
    await press(ana, '#panelInitialNote .jsPanel-btn-close');
    await ana.waitForFunction(() => !document.getElementById('panelInitialNote'));
    const anaNotes = await notesOf(ana);
    assert.deepEqual(await cardTitles(anaNotes), ['Exame']);
    const controls = await anaNotes.$$eval('#notesDay .note *', (all) => all.filter((e) => e.id).map((e) => e.id.replace(/_\d+$/, '')));
    assert.deepEqual(controls, ['title', 'coment']);
    assert.equal(await anaNotes.textContent('#notesDay .note .bRight'), 'End 10/02/2027');
    assert.equal(await ana.evaluate(() => window.__x), undefined);
    assert.deepEqual(ana.errors, []);

    // carla gets both; berto, of another class, none.
    const carla = await desktopOf(t, php, 'carla', 'c4rla');
    assert.deepEqual(carla.startNotes.text, ['Exame', 'Para Carla']);
    const berto = await desktopOf(t, php, 'berto', 'b3rto');
    assert.deepEqual(berto.startNotes.id, []);
    assert.equal(await berto.$('#panelInitialNote'), null);
});

test('a pupil keeps, edits and deletes his own notes in the calendar', { skip }, async (t) => {
    const { root, php } = await serveSites();
    const ana = await desktopOf(t, php, 'Ana', 'an4pass');
    const notes = await notesOf(ana);
    await press(notes, '#addNote');
    assert.equal(await notes.$('#type'), null, 'a pupil writes no class note');
    await notes.fill('#title', 'Miña');
    await notes.fill('#coment', 'Ler o tema 3');
    await notes.fill('#colorNote', '#80ff80');
    await press(notes, '#okBut');
    await listedCards(notes, 1);
    const id = await notes.$eval('#notesDay .note', (n) => n.id.substring(3));
    assert.equal(await notes.$eval(`#nI_${id}`, (n) => getComputedStyle(n).backgroundColor), 'rgb(128, 255, 128)');
    assert.equal(await notes.inputValue(`#dateNote_${id}`), '2027-02-10');

    // Edit: a new title, and no last day, so the note shows on every later day.
    await press(notes, `#editBut_${id}`);
    await notes.evaluate((id) => {
        document.getElementById(`title_${id}`).textContent = 'Miña nova';
        document.getElementById(`coment_${id}`).textContent = 'Ler o tema 3. ' + 'palabra '.repeat(40);
    }, id);
    await notes.fill(`#dateNote_${id}`, '');
    const edited = ana.waitForResponse((r) => r.url().includes('plexonNotesXML.php') && r.request().postData().includes('editNote'));
    await press(notes, '#okButEdit');
    assert.deepEqual(await (await edited).json(), { ok: true });
    await notes.waitForFunction(() => !document.getElementById('okButEdit'));
    assert.deepEqual(rows(root, 'SELECT txt, finish FROM notes'), [['Miña nova', '']]);
    for (let i = 0; i < 3; i++) await press(notes, '#butNextDay');
    await notes.waitForFunction(() => [...document.querySelectorAll('#notesDay .ctitle')].some((p) => p.textContent === 'Miña nova'));
    assert.equal(await notes.textContent('#headerDayDate'), 'Saturday, 13 Feb 2027');

    // At start a note without a last day shows its first day, and a long comment its first 300 characters.
    await ana.reload();
    await ana.waitForSelector('#panelInitialNote .initialNote');
    assert.equal(await ana.textContent('#panelInitialNote .initialStartNote'), '10/2/2027');
    const short = await ana.textContent('#pnote3000');
    assert.equal(short, ('Ler o tema 3. ' + 'palabra '.repeat(40)).substring(0, 300) + '...B');
    assert.ok(await ana.isHidden('#pnoteFull0'));
    await press(ana, '#spnFull0');
    assert.ok(await ana.isVisible('#pnoteFull0') && await ana.isHidden('#pnote3000'));
    await press(ana, '#panelInitialNote .jsPanel-btn-close');

    // Delete, after the question.
    const again = await notesOf(ana);
    await press(again, `#delBut_${id}`);
    await again.waitForSelector('#b_okn');
    assert.match(await again.textContent('.jsPanel-content'), /Delete note Miña nova\?/);
    await press(again, '#b_okn');
    await again.waitForFunction(() => document.querySelectorAll('#notesDay .note').length === 0);
    assert.deepEqual(rows(root, 'SELECT COUNT(*) FROM notes'), [[0]]);
    assert.deepEqual(ana.errors, []);
});
