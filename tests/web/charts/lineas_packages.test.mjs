// The line chart's SCORM package in a SCORM 1.2 host (a win reported once as passed with the
// points clamped, whether the frame is left or removed; leaving early is failed) and its Moodle
// package ("ini", "erro", "ok"). Both hold the week's lines in exercise 3; the SCORM one has 150
// points.
import { testMoodleErrorThenWin, testScormWinAndEarlyLeave } from '../common.mjs';
import { WEEK, pages, server, started, dragAll } from './lineas_play.mjs';

testScormWinAndEarlyLeave(server, started, { win: (frame) => dragAll(frame, WEEK, frame.page().mouse), points: '100' });
testMoodleErrorThenWin(pages, started, { win: (page) => dragAll(page, WEEK), points: ['0', '-1', '1'] });
