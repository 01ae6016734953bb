// The SCORM package of a new user's activity (selima_pages_test.cpp, "tour") played to the end.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serveFolder } from '../harness.mjs';
import { scormRun } from '../common.mjs';
import { pages, started, playTour } from './selima_play.mjs';

const server = await serveFolder(pages);

test('the tour\'s SCORM package reports it passed', async (t) => {
    const { cmi } = await scormRun(t, server, started, async (page, frame) => {
        await playTour(frame);
    }, { path: '/tourscorm/tourscorm.htm' });
    assert.equal(cmi.core.lesson_status, 'passed');
    assert.match(cmi.core.lesson_location, /ACERTOS: 6\/6/);
});
