// Blockly numbers its toolbox's tree levels from 0, which no screen reader takes: they count from 1.
function plexonToolboxLevels() { var items = document.querySelectorAll('.blocklyToolboxDiv [aria-level]'); for (var i = 0; i < items.length; i++) { items[i].setAttribute('aria-level', String((parseInt(items[i].getAttribute('aria-level'), 10) || 0) + 1)); } }
