Blockly.JavaScript['f_move'] = function(block) {
  return 'adddatamove(' + Number(block.getFieldValue('pasos')) + ');\n';
};
