Blockly.JavaScript['f_turn'] = function(block) {
  return 'adddatarot(' + (block.getFieldValue('DIR') == 'E' ? 'E' : 'D') + ',' + Number(block.getFieldValue('VALUE')) + ');\n';
};
