Blockly.JavaScript['f_mentres'] = function(block) {
  var body = Blockly.JavaScript.statementToCode(block, 'DO');
  if (Blockly.JavaScript.INFINITE_LOOP_TRAP) {
    // A function, so a "$" the random block id may hold is no replacement pattern.
    var id = Blockly.JavaScript.quote_('block_id_' + block.id);
    body = Blockly.JavaScript.INFINITE_LOOP_TRAP.replace(/%1/g, function() { return id; }) + body;
  }
  return 'while (notDone()) {\n' + body + '}\n';
};
