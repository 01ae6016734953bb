Blockly.JavaScript['f_mentres'] = function(block) {
  var body = Blockly.JavaScript.statementToCode(block, 'DO');
  if (Blockly.JavaScript.INFINITE_LOOP_TRAP) {
    body = Blockly.JavaScript.INFINITE_LOOP_TRAP.replace(/%1/g, Blockly.JavaScript.quote_('block_id_' + block.id)) + body;
  }
  return 'while (notDone()) {\n' + body + '}\n';
};
