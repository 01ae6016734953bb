// Every scoring page won without a wrong try reaches the maximum its scoreboard shows, and that
// maximum is the sum of what the page can score: the points of each success times the successes
// (or, for a page scored once for the whole game or won by one success, those points once). The
// scoring types are read from the types' table: every type of the activity family carries the
// scoreboard's points, and each is a row here, played with its own tests' helpers as a pupil plays
// it (on pages of at least two items, unless the whole board is its one success), or a type its
// own test plays to its win: the syllables to their maximum, and the Blockly tasks (won by one
// program that reaches the goal), whose published maximum is checked to be the points of that one
// win. No type works out its maximum itself: the page kit's settings write it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serveFolder, webPagesDir, sourceDir, harnessDir, assertNoPageErrors } from '../harness.mjs';
import { openMoney, state as moneyState, typeAnswer, check as checkMoney }
    from '../measurement/contad_money.mjs';
import * as calculator from '../calculation/calculadora_play.mjs';
import * as numbers from '../calculation/puznum_play.mjs';
import * as mastermind from '../wordgames/morferi_play.mjs';
import * as sorting from '../quiz/clasifi_play.mjs';
import * as quiz from '../quiz/test_play.mjs';
import * as hangman from '../wordgames/aforcado_play.mjs';
import * as dictation from '../quiz/ditado_play.mjs';
import * as filling from '../completion/completar_play.mjs';
import * as relating from '../relating/relacionar_play.mjs';
import * as joining from '../relating/unir_play.mjs';
import * as memory from '../relating/memoria_play.mjs';
import * as picture from '../selection/painter_play.mjs';
import * as maze from '../selection/laberinto_common.mjs';
import * as panel from '../picture/panel_page.mjs';
import * as puzzle from '../picture/puzle_board.mjs';
import * as clocks from '../measurement/reloxos_clock.mjs';
import * as album from '../picture/album_play.mjs';
import * as building from '../wordgames/construpal_play.mjs';
import * as choosing from '../selection/selima_play.mjs';
import * as search from '../wordgames/sopa_board.mjs';
import * as crossword from '../wordgames/encrucillados_play.mjs';
import * as checkerboard from '../wordgames/damero_play.mjs';
import * as numberGrid from '../calculation/numgra_play.mjs';
import * as scheme from '../charts/esquemas_play.mjs';
import * as lines from '../charts/lineas_play.mjs';
import * as pie from '../charts/tartas_play.mjs';
import * as pentominoes from '../geometry/penta_board.mjs';
import * as symmetry from '../geometry/simetria_board.mjs';
import * as tangram from '../geometry/tangram_board.mjs';
import * as colouring from '../picture/colorea_play.mjs';
import { openGamePage } from '../common.mjs';
import { orderByKeyboard } from '../sortable.mjs';

const money = await serveFolder(path.join(webPagesDir, 'contad'));
const pictures = await serveFolder(path.join(webPagesDir, 'oimaxes'));
const phrases = await serveFolder(path.join(webPagesDir, 'ordenar'));
const phraseShown = (page) => page.waitForFunction(
    () => typeof wordsG !== 'undefined' && (wordsG.length === 0 || $('#sortable li').length > 0));
const cards = await serveFolder(choosing.pages);
const zones = await serveFolder(picture.pages);
const puzzles = await serveFolder(path.join(webPagesDir, 'puzle'));
const clockPages = await serveFolder(path.join(webPagesDir, 'reloxos'));
const albums = await serveFolder(path.join(webPagesDir, 'album'));
const memoryCards = await serveFolder(path.join(webPagesDir, 'memoria'));
const paragraphs = await serveFolder(path.join(webPagesDir, 'oparrafos'));
const pentaPages = await serveFolder(path.join(webPagesDir, 'penta'));
const symmetryPages = await serveFolder(path.join(webPagesDir, 'simetria'));
const tangramFolder = path.join(webPagesDir, 'tangram');
const tangramPages = await serveFolder(tangramFolder);
const colouringPages = await serveFolder(path.join(webPagesDir, 'colorea'));
const tablePages = await serveFolder(path.join(webPagesDir, 'tablas'));
const correctionPages = await serveFolder(path.join(webPagesDir, 'corrpal'));
const correctionStarted = (page) => page.waitForFunction(() => typeof showMessage === 'function'
    && $('.editWord').first().attr('spellcheck') === 'false');
const choicePages = await serveFolder(path.join(webPagesDir, 'selpal'));
const choiceStarted = (page) => page.waitForFunction(() => typeof showMessage === 'function'
    && $('.normalWord').first().attr('tabindex') === '0');
const tableStarted = (page) => page.waitForFunction(() => typeof vCell !== 'undefined'
    && typeof showMessage === 'function' && $('#plexonActCanvas').attr('width') !== '2px');
const paragraphsShown = (page) => page.waitForFunction(
    () => typeof words1G !== 'undefined' && $('#sortable').length > 0);

// A row of a game of lists put in order one after another ("keyboard" page): each list of the
// page ordered as solution() reads it, with the keyboard, and checked with Enter.
function orderedInTurn(code, type, server, ready, lists, solution) {
    return {
        code,
        type,
        open: (t) => openGamePage(t, server.url('/keyboard/keyboard.htm'), ready, { clock: true }),
        win: async (page) => {
            for (let k = 0; k < lists; k++) {
                await orderByKeyboard(page, await page.evaluate(solution));
                await page.press('#buttonOk', 'Enter');
            }
        },
    };
}
const picturesShown = (page) => page.waitForFunction(
    () => typeof wordsG !== 'undefined' && $('#sortable li').length === words.length
        && $('#sortable img').toArray().every((img) => img.complete));

// The right answers of the quiz's new user: question k has one, every third a second one.
const quizRight = (question) => {
    const k = Number(question.replace('Question ', ''));
    return k % 3 === 0 ? [`Right ${k}`, `Also right ${k}`] : [`Right ${k}`];
};

// The amount a pupil types for a target in thousandths of the unit: 12050 gives "12,05".
const typed = (target) => `${Math.floor(target / 1000)},${String((target % 1000) / 10).padStart(2, '0')}`;

const rows = [
    {
        code: 'CARTOS',
        type: 'contad (counting the money, two items)',
        open: (t) => openMoney(t, money, 'count0'),
        win: async (page) => {
            for (let item = 0; item < 2; item++) {
                await typeAnswer(page, 'inTotalEuros', typed((await moneyState(page)).target));
                await checkMoney(page);
            }
        },
    },
    {
        code: 'CALCULADORA',
        type: 'calculadora (four targets)',
        open: (t) => calculator.open(t, 'newuser', { clock: true }),
        win: async (page) => {
            for (const line of calculator.SOLUTION) await calculator.keys(page, line);
        },
    },
    {
        code: 'MORFERI',
        type: 'morferi (three words)',
        open: (t) => mastermind.openGame(t, 'colour'),
        win: (page) => mastermind.solveAll(page, page),
    },
    {
        code: 'CLASIFI',
        type: 'clasifi (ten items)',
        open: (t) => sorting.openSort(t),
        win: (page) => sorting.sortAll(page),
    },
    {
        code: 'TEST',
        type: 'test (twelve questions)',
        open: (t) => quiz.openTest(t, 'newuser'),
        win: async (page) => {
            for (let n = 1; n <= 12; n++) {
                await quiz.tick(page, quizRight((await quiz.state(page)).question));
                await page.click('#buttonOk');
                if (n < 12) await quiz.questionIs(page, `Question ${n + 1}`);
            }
        },
    },
    {
        code: 'AFORCADO',
        type: 'aforcado (three words)',
        open: (t) => hangman.openGame(t, 'letters'),
        win: async (page) => {
            for (let n = 0; n < 3; n++) {
                await hangman.solveWord(page);
                if (n < 2) await page.waitForFunction((i) => indexG === i, n + 1);
            }
            await page.waitForFunction(() => isShowMessage);
        },
    },
    {
        code: 'OIMAXES',
        type: 'oimaxes (four pictures, scored once)',
        once: true,
        open: (t) => openGamePage(t, pictures.url('/keyboard/keyboard.htm'), picturesShown,
                                  { clock: true }),
        win: async (page) => {
            const right = await page.evaluate(() => words.map((w) => dirMedia + oimaWords(w).trim()));
            await orderByKeyboard(page, right, '#sortable', 'src');
            await page.click('#buttonOk');
            await page.waitForFunction(() => isShowMessage && typeGame === 99);
        },
    },
    {
        code: 'DITADO',
        type: 'ditado (five sentences)',
        open: (t) => dictation.openDictation(t, 'newuser'),
        win: async (page) => {
            for (let k = 1; k <= 5; k++)
                await dictation.answer(page, k % 2 ? `Sentence number ${k}` : `sentence ${k}`);
        },
    },
    orderedInTurn('ORDENAR', 'ordenar (two phrases)', phrases, phraseShown, 2,
                  () => phraseWords(ordenaWords(wordsG[indexG])).map((w) => $('<p>').html(w).text())),
    orderedInTurn('OPARRAFOS', 'oparrafos (two texts)', paragraphs, paragraphsShown, 2,
                  () => textPieces(indexG).map((p, k) => pieceAt(indexG, k))),
    {
        code: 'COMPLETAR',
        type: 'completar (three gaps in two texts)',
        open: (t) => filling.open(t, 'lists', { clock: true }),
        win: async (page) => {
            await filling.choose(page, 1, 'cat');
            await filling.choose(page, 2, 'mat');
            await page.click('#buttonOk');
            await filling.choose(page, 3, 'bird');
            await page.click('#buttonOk');
        },
    },
    {
        code: 'RELACIONAR',
        type: 'relacionar (four pairs)',
        open: (t) => relating.openRel(t, 'four', { clock: true }),
        win: (page) => relating.playToTheEnd(page, relating.FOUR),
    },
    {
        code: 'SELIMA',
        type: 'selima (six questions)',
        open: (t) => openGamePage(t, cards.url('/tour/tour.htm'), choosing.started, { clock: true }),
        win: (page) => choosing.playTour(page),
    },
    {
        code: 'UNIR',
        type: 'unir (four joins, scored once)',
        once: true,
        open: (t) => joining.openUnir(t, 'join'),
        win: async (page) => {
            for (const [first, second] of joining.ANIMALS) await joining.clickJoin(page, first, second);
            await page.click('#buttonOk');
        },
    },
    {
        code: 'MEMORIA',
        type: 'memoria (eight pairs, scored once)',
        once: true,
        open: (t) => openGamePage(t, memoryCards.url('/eight/eight.htm'), memory.ready,
                                  { clock: true }),
        win: async (page) => {
            await page.clock.runFor(2500); // the board fades in
            for (const pair of await memory.pairCells(page, memory.EIGHT))
                await memory.turnPair(page, page, pair);
        },
    },
    {
        code: 'PAINTER',
        type: 'painter (six zones in three groups)',
        open: (t) => openGamePage(t, zones.url('/map/map.htm'), picture.started, { clock: true }),
        win: async (page) => {
            for (let k = 0; k < picture.zones.length; k++) await picture.clickZone(page, k);
        },
    },
    {
        code: 'LABERINTO',
        type: 'laberinto (a path of four cells)',
        open: (t) => maze.open(t, 'ordered', { clock: true }),
        win: async (page) => {
            for (const id of maze.MAZE.path) await page.click(`#${id}`);
        },
    },
    {
        code: 'PANEL',
        type: 'panel (four points typed in the column)',
        open: (t) => panel.open(t, 'type2'),
        win: async (page) => {
            const typed = await page.evaluate(() => doneB.map((b, k) => answers[boxPoint(k)]));
            for (const [k, text] of typed.entries()) await page.fill(`#inputTxt${k + 1}`, text);
            await page.click('#buttonOk');
        },
    },
    {
        code: 'PUZLE',
        type: 'puzle (nine pieces, scored once)',
        once: true,
        open: (t) => openGamePage(t, puzzles.url('/swap/swap.htm'), puzzle.started, { clock: true }),
        win: (page) => puzzle.solveByDrags(page),
    },
    {
        code: 'RELOXOS',
        type: 'reloxos (two clocks)',
        open: (t) => clocks.openClock(t, clockPages, 'analogue'),
        win: async (page) => {
            for (let k = 0; k < 2; k++) {
                await clocks.setClock(page, 'analogue', ...(await clocks.askedTime(page)));
                await clocks.check(page);
                await page.clock.runFor(2500);
            }
        },
    },
    {
        code: 'CONSTRUPAL',
        type: 'construpal (three words)',
        open: (t) => building.openGame(t, 'free'),
        win: async (page) => {
            for (const word of ['AB', 'BC', 'CA']) {
                await building.clickWord(page, word);
                await page.click('#buttonOk');
            }
            await page.waitForFunction(() => isShowMessage && typeGame === 99);
        },
    },
    {
        code: 'ALBUM',
        type: 'album (four names, scored once)',
        once: true,
        open: (t) => openGamePage(t, albums.url('/names/names.htm'), album.started, { clock: true }),
        win: async (page) => {
            await album.pairNames(page);
            await page.click('#buttonOk');
        },
    },
    {
        code: 'PUZNUM',
        type: 'puznum (six operations, scored once)',
        once: true,
        open: (t) => numbers.open(t, 'newuser'),
        win: (page) => numbers.solveAll(page, numbers.byMouse, numbers.NEWUSER),
    },
    // Won by one success: the whole board.
    {
        code: 'SOPA',
        type: 'sopa (every word of the list found, one win)',
        oneWin: true,
        open: (t) => search.openGame(t, 'list'),
        win: async (page) => {
            for (const p of await search.wordPlaces(page)) await search.drag(page, page, p.from, p.to);
            await page.waitForFunction(() => isShowMessage && typeGame == 99);
        },
    },
    {
        code: 'ENCRUCILLADOS',
        type: 'encrucillados (the board filled in, one win)',
        oneWin: true,
        open: async (t) => (await crossword.openBoard(t)).page,
        win: async (page) => {
            await crossword.solve(page);
            await crossword.check(page);
            await page.clock.runFor(1000);
        },
    },
    {
        code: 'DAMERO',
        type: 'damero (the phrase typed in, one win)',
        oneWin: true,
        open: (t) => checkerboard.openGame(t, 'phrase', { clock: true }),
        win: async (page) => {
            await checkerboard.typePhrase(page, page, 'mar e sol ña');
            await checkerboard.typeAt(page, page, '#ic3_4', 'á');
            await checkerboard.check(page);
        },
    },
    {
        code: 'NUMGRA',
        type: 'numgra (the board\'s numbers placed, one win)',
        oneWin: true,
        open: (t) => numberGrid.open(t, 'mode0', { clock: true }),
        win: async (page) => {
            await numberGrid.fillNumbers(page, numberGrid.MODE0);
            await numberGrid.check(page);
        },
    },
    {
        code: 'ESQUEMAS',
        type: 'esquemas (the tree built, one win)',
        oneWin: true,
        open: (t) => scheme.open(t, 'small', { clock: true }),
        win: async (page) => {
            for (const step of scheme.placements(scheme.SMALL)) await scheme.place(page, step);
            await scheme.check(page);
        },
    },
    {
        code: 'LINEAS',
        type: 'lineas (every point at its value, one win)',
        oneWin: true,
        open: (t) => lines.open(t, 'lines3', { clock: true }),
        win: async (page) => {
            await lines.dragAll(page, lines.WEEK);
            await lines.check(page);
        },
    },
    {
        code: 'TARTAS',
        type: 'tartas (the sectors painted, one win)',
        oneWin: true,
        open: (t) => pie.open(t, 'mode3', { clock: true }),
        win: async (page) => {
            await pie.paintByMouse(page, pie.scrambledPlan(pie.WEATHER), pie.arcCount(pie.WEATHER));
            await pie.check(page);
        },
    },
    {
        code: 'PENTA',
        type: 'penta (the figure covered, one win)',
        oneWin: true,
        open: (t) => openGamePage(t, pentaPages.url('/rebuild/rebuild.htm'), pentominoes.started, { clock: true }),
        win: async (page) => {
            await pentominoes.layFigure(page, [15, 6]);
            await page.click('#buttonOk');
            await page.clock.runFor(500);
        },
    },
    {
        code: 'SIMETRIAS',
        type: 'simetria (the image painted, one win)',
        oneWin: true,
        open: (t) => openGamePage(t, symmetryPages.url('/rot270/rot270.htm'), symmetry.started, { clock: true }),
        win: async (page) => {
            const palette = symmetry.paletteOf(symmetry.drawing);
            await symmetry.paint(page, symmetry.answerOf(symmetry.drawing, symmetry.transformations.rot270), palette);
            await symmetry.check(page);
        },
    },
    {
        code: 'TANGRAM',
        type: 'tangram (the figure rebuilt, one win)',
        oneWin: true,
        open: (t) => openGamePage(t, tangramPages.url('/rebuild/rebuild.htm'), tangram.started, { clock: true }),
        win: async (page) => {
            await tangram.rebuild(page, tangram.shifted(tangram.designedFigure(tangramFolder, 'rebuild'), [20, 30]));
            await page.click('#buttonOk');
            await page.clock.runFor(500);
        },
    },
    {
        code: 'COLOREA',
        type: 'colorea (both shapes of the solution coloured, one win)',
        oneWin: true,
        open: (t) => openGamePage(t, colouringPages.url('/solution/solution.htm'), colouring.started, { clock: true }),
        win: async (page) => {
            await colouring.clickAt(page, 70, 70);
            await colouring.swatch(page, 1);
            await colouring.clickAt(page, 200, 70);
            await page.dispatchEvent('#buttonOk', 'mousedown');
        },
    },
    {
        code: 'TABLAS',
        type: 'tablas (every cell answered, one win)',
        oneWin: true,
        open: (t) => openGamePage(t, tablePages.url('/play/play.htm'), tableStarted, { clock: true }),
        win: async (page) => {
            for (const [id, value] of Object.entries({ input11: 'Rhea', input12: ' emu ', input32: 'a"b\'c\\d<e&f' }))
                await page.fill('#' + id, value);
            await page.evaluate(() => { checkbox21.checked = true; checkbox22.checked = false; });
            await page.selectOption('#select31', 'grey');
            await page.click('#buttonOk');
        },
    },
    {
        code: 'CORRPAL',
        type: 'corrpal (the sentence corrected, one win)',
        oneWin: true,
        open: (t) => openGamePage(t, correctionPages.url('/words/words.htm'), correctionStarted, { clock: true }),
        win: async (page) => {
            for (const [id, text] of [['w0', 'The'], ['w4', 'the ']]) {
                await page.click(`#${id}`);
                await page.keyboard.press('Control+A');
                await page.keyboard.insertText(text);
            }
            await page.dispatchEvent('#buttonOk', 'mousedown');
        },
    },
    {
        code: 'SELPAL',
        type: 'selpal (the nouns and verbs marked, one win)',
        oneWin: true,
        open: (t) => openGamePage(t, choicePages.url('/kinds/kinds.htm'), choiceStarted, { clock: true }),
        win: async (page) => {
            for (const [kind, ids] of [[1, ['w1', 'w3', 'w5', 'w7']], [2, ['w2', 'w6']]]) {
                await page.click(`#c${kind}`);
                for (const id of ids) await page.click(`#${id}`);
            }
            await page.dispatchEvent('#buttonOk', 'mousedown');
        },
    },
];

// The syllables, played to their maximum by their own test, which checks the score against it.
const playedToTheMaximumByItsOwnTest = { PCONSIL: 'completion/pconsil.test.mjs' };

// The Blockly tasks, won by one success (a program built in the workspace frame that reaches the
// goal), each with the test that plays it to its win and checks the score of that win.
const wonByOne = {
    BLOCKLY_MOVER: 'blockly/blockly_mover.test.mjs', BLOCKLY_GEOMETRIA: 'blockly/blockly_geometria.test.mjs',
};

// The types' table as the program registers it: each type's descriptor (DescribeType) with its
// family.
function describedTypes() {
    const found = {};
    for (const top of ['activities', 'pages', 'server', 'packages', 'webspace', 'desktop']) {
        for (const file of fs.readdirSync(path.join(sourceDir, top), { recursive: true })) {
            if (!String(file).endsWith('_type.cpp')) continue;
            const text = fs.readFileSync(path.join(sourceDir, top, String(file)), 'utf8');
            for (const m of text.matchAll(/DescribeType\(\s*"([A-Z0-9_]+)"[^;]*?TypeFamily::(\w+)/g)) found[m[1]] = m[2];
        }
    }
    return found;
}

// The score settings a published page starts with, as numbers.
function scoreSettings(folder) {
    for (const file of fs.readdirSync(folder, { recursive: true })) {
        if (!String(file).endsWith('.js')) continue;
        const text = fs.readFileSync(path.join(folder, String(file)), 'utf8');
        if (!/\bscoreMax\s*=\s*\d/.test(text)) continue;
        const value = (name) => Number((text.match(new RegExp(`\\b${name}\\s*=\\s*(\\d+)`)) || [])[1]);
        return { scoreMax: value('scoreMax'), scoreInc: value('scoreInc'), successesMax: value('successesMax') };
    }
    return null;
}

// The scoring types of a table of types (code: family) that no row plays to a win.
function unplayed(types, played) {
    return Object.keys(types).filter((code) => types[code] === 'Activity' && !played.includes(code)).sort();
}

// Where a source of a published page (path, text) works out a maximum itself: a script that gives
// scoreMax anything but the value the page kit fills in, a writer that fills that value by other
// means than the page kit's routine.
function ownMaxima(path, text) {
    const found = [];
    if (/\.(js|htm|html)$/.test(path)) {
        for (const m of text.matchAll(/\bscoreMax\s*([-+*/]?=)(?!=)\s*([^;,\n]*)/g))
            if (m[1] !== '=' || m[2].trim() !== '{{SCORE_MAX}}') found.push(`${path}: scoreMax${m[1]}${m[2]}`);
    } else if (/\.(cpp|h)$/.test(path)) {
        for (const m of text.matchAll(/"SCORE_MAX"[^\n]*/g))
            if (!/\bScoreMax\(/.test(m[0])) found.push(`${path}: ${m[0]}`);
    }
    return found;
}

test('the checks below fail on a type left out and on a maximum worked out by hand', () => {
    assert.deepEqual(unplayed({ NOVO: 'Activity', SOPA: 'Activity', MZOOM: 'Multimedia' }, ['SOPA']), ['NOVO']);
    const planted = [
        ['a/assets/cfg.js', 'var score=0;scoreMax={{POINTS}};scoreInc={{POINTS}};'],
        ['a/assets/game.js', 'if (bonus) scoreMax += scoreInc;'],
        ['a/assets/page.htm', '<script>scoreMax = successesMax * scoreInc;</script>'],
        ['a/a_page.cpp', '         {"SCORE_MAX", QString::number(words * points)},'],
    ];
    for (const [file, text] of planted) assert.equal(ownMaxima(file, text).length, 1, file);
    assert.deepEqual(ownMaxima('a/assets/cfg.js', 'var score=0; scoreMax={{SCORE_MAX}}; if (scoreMax === 0) go();'), []);
    assert.deepEqual(ownMaxima('a/a.cpp', '{"SCORE_MAX", QString::number(ScoreMax(form, header))},'), []);
});

test('every scoring type of the types\' table is played to its win here or by its own test, and no other', () => {
    const types = describedTypes();
    assert.equal(Object.keys(types).length, 69, 'every type\'s descriptor is read');
    const scoring = Object.keys(types).filter((code) => types[code] === 'Activity').sort();
    const played = [...rows.map((row) => row.code), ...Object.keys(playedToTheMaximumByItsOwnTest)];
    assert.equal(new Set(played).size, played.length, 'a type is played once');
    for (const code of [...played, ...Object.keys(wonByOne)])
        assert.ok(scoring.includes(code), `${code} is no scoring type of the table`);
    assert.deepEqual(unplayed(types, [...played, ...Object.keys(wonByOne)]), [],
                     'these types score and no row plays them to a win');
    // The published samples that score are the table's scoring types.
    const samples = path.join(webPagesDir, 'samples');
    const scored = fs.readdirSync(samples).filter((code) => scoreSettings(path.join(samples, code))).sort();
    assert.deepEqual(scored, scoring);
    for (const [code, file] of Object.entries(playedToTheMaximumByItsOwnTest)) {
        const own = path.join(harnessDir, file);
        assert.ok(fs.existsSync(own) && /\bscoreMax\b/.test(fs.readFileSync(own, 'utf8')),
                  `${code}: ${file} plays it to its maximum`);
    }
    for (const [code, file] of Object.entries(wonByOne)) {
        // Won by one success, the maximum is the points of that one win.
        const s = scoreSettings(path.join(samples, code));
        assert.ok(s.successesMax <= 1, `${code}: ${s.successesMax} successes`);
        assert.equal(s.scoreMax, s.scoreInc, `${code}: the maximum is the points of its win`);
        const own = path.join(harnessDir, file);
        assert.ok(fs.existsSync(own) && /\bscore\b/.test(fs.readFileSync(own, 'utf8')),
                  `${code}: ${file} plays it to its win`);
    }
});

test('no type writes its own maximum: the page kit\'s settings alone fill it in', () => {
    const found = [];
    let read = 0;
    for (const top of ['activities', 'pages', 'pagekit']) {
        for (const entry of fs.readdirSync(path.join(sourceDir, top), { recursive: true })) {
            const file = `${top}/${entry}`;
            const asset = /\/assets\//.test(file) && /\.(js|htm|html)$/.test(file);
            if (!asset && !/\.(cpp|h)$/.test(file)) continue;
            ++read;
            found.push(...ownMaxima(file, fs.readFileSync(path.join(sourceDir, file), 'utf8')));
        }
    }
    assert.ok(read > 500, `${read} files read`);
    assert.deepEqual(found, []);
});

for (const row of rows) {
    test(`${row.type}: won, the score is its maximum and the maximum all it can score`,
         async (t) => {
        const page = await row.open(t);
        await row.win(page);
        const s = await page.evaluate(() => ({ score, scoreMax, scoreInc, successes, successesMax }));
        assert.ok(row.oneWin ? s.successesMax === 1 : s.successesMax >= 2, `${s.successesMax} items`);
        assert.equal(s.successes, s.successesMax, 'won');
        assert.equal(s.score, s.scoreMax, 'the score of a win is the maximum');
        assert.equal(s.scoreMax, row.once || row.oneWin ? s.scoreInc : s.scoreInc * s.successesMax,
                     'the maximum is what can be scored');
        assertNoPageErrors(page);
    });
}
