Blockly.JavaScript['f_xira'] = function(block) {
  return 'adddatarot(' + (block.getFieldValue('direccion') == 'E' ? 'E' : 'D') + ');\n';
};
