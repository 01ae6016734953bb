// The media strip with the package's YouTube video, its player API routed to a stand-in that
// records what the package asks of it: a segment covers its activity until it has played, the
// buttons stay inside the segment, and an activity without one shows at once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { assertNoPageErrors } from '../harness.mjs';
import { openPackage } from './paquete_common.mjs';

// The stand-in YouTube player: its time and state are the test's to set.
const youTube = `
window.ytCalls = [];
window.ytPlayer = null;
window.YT = {
  PlayerState: { PLAYING: 1 },
  Player: function (id, options) {
    const player = {
      options, time: 0, state: 1,
      seekTo(t) { ytCalls.push(['seekTo', t]); this.time = t; },
      getCurrentTime() { return this.time; },
      getPlayerState() { return this.state; },
      playVideo() { ytCalls.push(['playVideo']); this.state = 1; },
      pauseVideo() { ytCalls.push(['pauseVideo']); this.state = 2; },
      stopVideo() { ytCalls.push(['stopVideo']); this.state = 0; },
    };
    window.ytPlayer = player;
    setTimeout(() => options.events.onReady({ target: player }), 0);
    return player;
  },
  get(id) { return id === 'player' ? window.ytPlayer : undefined; },
};
window.onYouTubeIframeAPIReady();
`;

async function openMedia(t) {
    const page = await openPackage(t, 'medio', {
        clock: true,
        before: (p) => p.route('https://www.youtube.com/iframe_api',
                               (route) => route.fulfill({ contentType: 'text/javascript', body: youTube })),
    });
    await page.waitForFunction(() => window.ytPlayer);
    await page.clock.runFor(10);
    await page.waitForFunction(() => mediaReady);
    return page;
}

const strip = (page) => page.evaluate(() => ({
    activity: document.getElementById('areaContido').style.visibility !== 'hidden',
    media: $('#areaMedia').is(':visible'),
    name: $('#nameact').text(), text: $('#plexonenuMedia').text(),
    calls: ytCalls.splice(0),
}));

test('a segment covers its activity until it has played, even when the poll skips its last second',
     async (t) => {
    const page = await openMedia(t);
    const player = (p) => page.evaluate(([time, state]) => { ytPlayer.time = time; ytPlayer.state = state; }, p);
    assert.deepEqual(await page.evaluate(() => [time_startYT, time_endYT, text_YT]),
                     [[1, -1, 5, -1], [3, -1, 60, -1], ['Mira', '', 'O "repaso"', '']]);
    assert.deepEqual(await page.evaluate(() => ytPlayer.options.playerVars),
                     { autoplay: 1, controls: 0, disablekb: 1, rel: 0, enablejsapi: 1 });
    assert.deepEqual(await strip(page), { activity: false, media: true, name: 'Sopa', text: 'Mira',
                                          calls: [['playVideo'], ['seekTo', 1]] });
    await player([2.4, 1]);
    await page.clock.runFor(1000);
    assert.equal((await strip(page)).media, true);
    // The poll comes a little late: 3.6 s rounds past the end.
    await player([3.6, 1]);
    await page.clock.runFor(1000);
    assert.deepEqual(await strip(page), { activity: true, media: false, name: 'Sopa', text: 'Mira',
                                          calls: [['pauseVideo']] });
    await page.clock.runFor(3000);
    assert.deepEqual((await strip(page)).calls, [], 'the end is handled once');

    // Watch it again.
    await page.click('#p_review');
    assert.deepEqual(await strip(page), { activity: false, media: true, name: 'Sopa', text: 'Mira',
                                          calls: [['seekTo', 1]] });
    assertNoPageErrors(page);
});

test('moving between activities: a segment starts at its beginning, none shows the activity, the buttons keep inside',
     async (t) => {
    const page = await openMedia(t);
    await strip(page);
    await page.evaluate(() => irA(1));
    assert.deepEqual(await strip(page), { activity: true, media: false, name: 'Sopa', text: 'Mira', calls: [] });
    await page.evaluate(() => avanza());
    assert.deepEqual(await strip(page), { activity: false, media: true, name: 'Repaso', text: 'O "repaso"',
                                          calls: [['seekTo', 5]] });
    const press = async (button, time) => {
        await page.evaluate((t) => { ytPlayer.time = t; }, time);
        await page.click(button);
        return (await strip(page)).calls;
    };
    assert.deepEqual(await press('#bot02', 9), [], 'back 5 s would leave the segment');
    assert.deepEqual(await press('#bot02', 12), [['seekTo', 7]]);
    assert.deepEqual(await press('#bot03', 56), [], 'forward 5 s would leave the segment');
    assert.deepEqual(await press('#bot03', 50), [['seekTo', 55]]);
    assert.deepEqual(await press('#bot04', 20), [['seekTo', 59]]);
    assert.deepEqual(await press('#bot01', 20), [['seekTo', 5]]);
    await page.evaluate(() => retrocede());
    assert.deepEqual(await strip(page), { activity: true, media: false, name: 'Repaso', text: 'O "repaso"', calls: [] });
    assertNoPageErrors(page);
});
