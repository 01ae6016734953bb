Blockly.Blocks['f_move'] = {
  init: function() {
    this.appendDummyInput().appendField({{LABEL}}).appendField(new Blockly.FieldNumber(0), "pasos");
    this.setPreviousStatement(true, null);
    this.setNextStatement(true, null);
    this.setColour(230);
    this.setTooltip({{TOOLTIP}});
    this.setHelpUrl("");
  }
};
