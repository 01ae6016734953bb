// The page's side of the workspace frame: run_code() asks the frame for the learner's program and
// answers whether it asked; the answer is run (what the frame's generator made of the blocks) and
// played (go()). Only the page's own frame is listened to. A program that loops past the trap's
// budget, or queues more than the game allows, ends as a failed run (programFailed()).
var plexonReady = false; var plexonAsked = 0; var plexonWaiting = false; var plexonLoopBudget = 0;
function plexonFrame() { var frame = document.getElementById('blockly'); return frame ? frame.contentWindow : null; }
function plexonLoopTrap(id) { if (--plexonLoopBudget < 0) { throw new Error('plexonLoop'); } }
function run_code() { var frame = plexonFrame(); if (!frame || !plexonReady || plexonWaiting) { return false; } plexonWaiting = true; plexonAsked++; frame.postMessage({ plexon: 'blockly-code-request', id: plexonAsked }, '*'); return true; }
window.addEventListener('message', function(event) { var data = event.data; if (event.source !== plexonFrame() || !data) { return; } if (data.plexon === 'blockly-ready') { plexonReady = true; return; } if (data.plexon !== 'blockly-code' || !plexonWaiting || data.id !== plexonAsked) { return; } plexonWaiting = false; plexonLoopBudget = {{LOOP_BUDGET}}; try { (new Function(String(data.code)))(); } catch (e) { programFailed(); return; } go(); });
