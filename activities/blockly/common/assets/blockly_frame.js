// The workspace answers only the page that holds it: asked for the program, it sends the code
// Blockly's generator makes of the blocks. Messages work where the page cannot reach into the
// frame (a page opened from disk). Loops carry a trap the page counts, so no program hangs it.
function plexonAnswerPage(workspace) { Blockly.JavaScript.addReservedWords('code'); Blockly.JavaScript.INFINITE_LOOP_TRAP = 'plexonLoopTrap(%1);\n'; window.addEventListener('message', function(event) { if (event.source !== window.parent || !event.data || event.data.plexon !== 'blockly-code-request') { return; } window.parent.postMessage({ plexon: 'blockly-code', id: event.data.id, code: Blockly.JavaScript.workspaceToCode(workspace) }, '*'); }); window.parent.postMessage({ plexon: 'blockly-ready' }, '*'); }
