Blockly.JavaScript['f_turn_var'] = function(block) {
  var grades = Number(block.getFieldValue('grades'));
  while (grades > 360) { grades -= 360; }
  return 'adddatarot(' + (block.getFieldValue('DIR') == 'E' ? 'E' : 'D') + ',' + grades + ');\n';
};
