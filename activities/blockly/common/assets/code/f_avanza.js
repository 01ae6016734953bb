Blockly.JavaScript['f_avanza'] = function(block) {
  return 'adddatamove(1);\n';
};
