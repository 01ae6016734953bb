// Every scoring page won without a wrong try reaches the maximum its scoreboard shows, and that
// maximum is the sum of what the page can score: the points of each success times the successes
// (or, for a page scored once for the whole game, those points once). One row per type, played
// with its own tests' helpers on pages of at least two items, as a pupil plays them.
// The syllables prove it in their own test (completion/pconsil.test.mjs). The word search, the
// crossword, the checkerboard, the tables, the number grid, the word corrections and choices,
// the diagrams, the pie and line charts, the pentominoes, the symmetry, the tangram, the
// colouring and the Blockly tasks are won by one success (successesMax 1, or 0 with nothing to
// check): their maximum is the points of that one win, which their own tests score.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serveFolder, webPagesDir, assertNoPageErrors } from '../harness.mjs';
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
const paragraphsShown = (page) => page.waitForFunction(
    () => typeof words1G !== 'undefined' && $('#sortable').length > 0);

// A row of a game of lists put in order one after another ("keyboard" page): each list of the
// page ordered as solution() reads it, with the keyboard, and checked with Enter.
function orderedInTurn(type, server, ready, lists, solution) {
    return {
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
        type: 'calculadora (four targets)',
        open: (t) => calculator.open(t, 'newuser', { clock: true }),
        win: async (page) => {
            for (const line of calculator.SOLUTION) await calculator.keys(page, line);
        },
    },
    {
        type: 'morferi (three words)',
        open: (t) => mastermind.openGame(t, 'colour'),
        win: (page) => mastermind.solveAll(page, page),
    },
    {
        type: 'clasifi (ten items)',
        open: (t) => sorting.openSort(t),
        win: (page) => sorting.sortAll(page),
    },
    {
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
        type: 'ditado (five sentences)',
        open: (t) => dictation.openDictation(t, 'newuser'),
        win: async (page) => {
            for (let k = 1; k <= 5; k++)
                await dictation.answer(page, k % 2 ? `Sentence number ${k}` : `sentence ${k}`);
        },
    },
    orderedInTurn('ordenar (two phrases)', phrases, phraseShown, 2,
                  () => phraseWords(ordenaWords(wordsG[indexG])).map((w) => $('<p>').html(w).text())),
    orderedInTurn('oparrafos (two texts)', paragraphs, paragraphsShown, 2,
                  () => textPieces(indexG).map((p, k) => pieceAt(indexG, k))),
    {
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
        type: 'relacionar (four pairs)',
        open: (t) => relating.openRel(t, 'four', { clock: true }),
        win: (page) => relating.playToTheEnd(page, relating.FOUR),
    },
    {
        type: 'selima (six questions)',
        open: (t) => openGamePage(t, cards.url('/tour/tour.htm'), choosing.started, { clock: true }),
        win: (page) => choosing.playTour(page),
    },
    {
        type: 'unir (four joins, scored once)',
        once: true,
        open: (t) => joining.openUnir(t, 'join'),
        win: async (page) => {
            for (const [first, second] of joining.ANIMALS) await joining.clickJoin(page, first, second);
            await page.click('#buttonOk');
        },
    },
    {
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
        type: 'painter (six zones in three groups)',
        open: (t) => openGamePage(t, zones.url('/map/map.htm'), picture.started, { clock: true }),
        win: async (page) => {
            for (let k = 0; k < picture.zones.length; k++) await picture.clickZone(page, k);
        },
    },
    {
        type: 'laberinto (a path of four cells)',
        open: (t) => maze.open(t, 'ordered', { clock: true }),
        win: async (page) => {
            for (const id of maze.MAZE.path) await page.click(`#${id}`);
        },
    },
    {
        type: 'panel (four points typed in the column)',
        open: (t) => panel.open(t, 'type2'),
        win: async (page) => {
            const typed = await page.evaluate(() => doneB.map((b, k) => answers[boxPoint(k)]));
            for (const [k, text] of typed.entries()) await page.fill(`#inputTxt${k + 1}`, text);
            await page.click('#buttonOk');
        },
    },
    {
        type: 'puzle (nine pieces, scored once)',
        once: true,
        open: (t) => openGamePage(t, puzzles.url('/swap/swap.htm'), puzzle.started, { clock: true }),
        win: (page) => puzzle.solveByDrags(page),
    },
    {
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
        type: 'album (four names, scored once)',
        once: true,
        open: (t) => openGamePage(t, albums.url('/names/names.htm'), album.started, { clock: true }),
        win: async (page) => {
            await album.pairNames(page);
            await page.click('#buttonOk');
        },
    },
    {
        type: 'puznum (six operations, scored once)',
        once: true,
        open: (t) => numbers.open(t, 'newuser'),
        win: (page) => numbers.solveAll(page, numbers.byMouse, numbers.NEWUSER),
    },
];

for (const row of rows) {
    test(`${row.type}: won, the score is its maximum and the maximum all it can score`,
         async (t) => {
        const page = await row.open(t);
        await row.win(page);
        const s = await page.evaluate(() => ({ score, scoreMax, scoreInc, successes, successesMax }));
        assert.ok(s.successesMax >= 2, `${s.successesMax} items`);
        assert.equal(s.successes, s.successesMax, 'won');
        assert.equal(s.score, s.scoreMax, 'the score of a win is the maximum');
        assert.equal(s.scoreMax, row.once ? s.scoreInc : s.scoreInc * s.successesMax,
                     'the maximum is what can be scored');
        assertNoPageErrors(page);
    });
}
