Blockly.Blocks['f_avanza'] = {
  init: function() {
    this.appendDummyInput().appendField({{LABEL}});
    this.setPreviousStatement(true, null);
    this.setNextStatement(true, null);
    this.setColour(230);
    this.setTooltip("");
    this.setHelpUrl("");
  }
};
