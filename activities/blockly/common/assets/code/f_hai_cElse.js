Blockly.JavaScript['f_hai_cElse'] = function(block) {
  var test = { FR: 'FR', ES: 'ES', DE: 'DE' }[block.getFieldValue('DIR')] || 'FR';
  return 'if (' + test + '(' + Blockly.JavaScript.quote_('block_id_' + block.id) + ')) {\n' + Blockly.JavaScript.statementToCode(block, 'DO') + '} else {\n' + Blockly.JavaScript.statementToCode(block, 'ELSE') + '}\n';
};
