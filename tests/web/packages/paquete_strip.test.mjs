// The media strip of a video file and of a sound file (six seconds each, 0:1-0:3 belonging to
// the first activity): the segment covers its activity from its start until it has played, the
// buttons and the watch-again button keep inside it, an activity without one shows at once, and
// the sound's disc shows how far the segment has played.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { assertNoPageErrors } from '../harness.mjs';
import { openPackage, pagesRoot, routeMedia, fileStrip, seekMedia } from './paquete_common.mjs';

async function openStrip(t, name, file, type) {
    const page = await openPackage(t, name, {
        clock: true, sounds: 'played',
        before: (p) => routeMedia(p, `**/${name}/${file}`, path.join(pagesRoot, name, file), type),
    });
    await page.waitForFunction(() => mediaReady);
    // Media time runs on the real clock: played slowly, a busy machine moves it but little
    // between a seek and the check that follows.
    await page.evaluate(() => {
        const media = document.getElementById('video');
        media.defaultPlaybackRate = media.playbackRate = 0.0625;
    });
    return page;
}

// The segment plays on until the once-a-second check sees it at or past its end.
async function playTo(page, time) {
    await seekMedia(page, time);
    await page.clock.runFor(1000);
    return fileStrip(page);
}

test('a video file: the segment covers the word search from 0:1 until 0:3, then pauses once', async (t) => {
    const page = await openStrip(t, 'filme', 'clip.mp4', 'video/mp4');
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#video source')]
        .map((s) => [s.getAttribute('src'), s.type])), [['clip.mp4', 'video/mp4']]);
    assert.deepEqual(await fileStrip(page), { activity: false, media: true, name: 'Sopa', text: 'Mira',
                                              time: 1, paused: true });
    // The learner starts it; a second into the segment it still covers the activity.
    await page.click('#video');
    assert.equal((await playTo(page, 1.2)).media, true);
    // The poll comes late: 3.6 s rounds past the end.
    let strip = await playTo(page, 3.6);
    assert.deepEqual([strip.activity, strip.media, strip.paused], [true, false, true]);
    // Played again by the learner, it is not stopped a second time.
    await seekMedia(page, 1.2);
    await page.evaluate(() => document.getElementById('video').play());
    await page.clock.runFor(2000);
    strip = await fileStrip(page);
    assert.deepEqual([strip.activity, strip.paused], [true, false], 'the end is handled once');
    await page.evaluate(() => document.getElementById('video').pause());

    // Watch it again, then the buttons: to the end less a second, to the start, and no step
    // of 5 s that would leave the segment.
    await page.click('#p_review');
    strip = await fileStrip(page);
    assert.deepEqual([strip.activity, strip.media, strip.time], [false, true, 1]);
    const press = async (button) => { await page.click(button); return (await fileStrip(page)).time; };
    assert.deepEqual([await press('#bot04'), await press('#bot02'), await press('#bot01'), await press('#bot03')],
                     [2, 2, 1, 1]);

    // An activity without a segment shows at once; coming back starts the segment again.
    await page.evaluate(() => avanza());
    strip = await fileStrip(page);
    assert.deepEqual([strip.activity, strip.media], [true, false]);
    await seekMedia(page, 2.4);
    await page.evaluate(() => retrocede());
    strip = await fileStrip(page);
    assert.deepEqual([strip.activity, strip.media, strip.time], [false, true, 1]);
    assertNoPageErrors(page);
});

test('a sound file: play and pause on the disc, its arc at half the segment, all cleared at the end',
     async (t) => {
    const page = await openStrip(t, 'son', 'clip.ogg', 'audio/ogg');
    const disc = () => page.evaluate(() => ({ triangle: $('#triangle').css('display') !== 'none',
                                              pause: $('#pause').css('display') !== 'none',
                                              arc: $('#arc1').attr('d') }));
    assert.equal(await page.evaluate(() => document.getElementById('video').tagName), 'AUDIO');
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#video source')].map((s) => s.type)),
                     ['audio/ogg']);
    let strip = await fileStrip(page);
    assert.deepEqual([strip.activity, strip.media, strip.time, strip.paused], [false, true, 1, true]);
    assert.deepEqual(await disc(), { triangle: true, pause: false, arc: '' });

    await page.click('#player');
    assert.deepEqual(await disc(), { triangle: false, pause: true, arc: '' });
    // Halfway through 1..3 s: the arc ends at about 180 degrees, measured clockwise from the top
    // (the sound plays on for a moment while the check comes).
    await playTo(page, 2);
    const [x, y] = await page.evaluate(() => $('#arc1').attr('d').split(' ').slice(1, 3).map(Number));
    const d = await page.evaluate(() => $('#player').height());
    const angle = (Math.atan2(y - d / 2, x - d / 2) * 180 / Math.PI + 90 + 360) % 360;
    assert.ok(angle >= 179 && angle < 200, `the arc ends at ${angle} degrees`);

    strip = await playTo(page, 3.4);
    assert.deepEqual([strip.activity, strip.media, strip.paused], [true, false, true]);
    assert.deepEqual(await disc(), { triangle: false, pause: false, arc: '' });

    // Watch it again: the disc offers play once more.
    await page.click('#p_review');
    assert.deepEqual(await disc(), { triangle: true, pause: false, arc: '' });
    assertNoPageErrors(page);
});
