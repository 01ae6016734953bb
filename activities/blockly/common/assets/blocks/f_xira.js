Blockly.Blocks['f_xira'] = {
  init: function() {
    this.appendDummyInput().appendField({{LABEL}}).appendField(new Blockly.FieldDropdown([[{{LEFT}}, "E"], [{{RIGHT}}, "D"]]), "direccion");
    this.setPreviousStatement(true, null);
    this.setNextStatement(true, null);
    this.setColour(230);
    this.setTooltip("");
    this.setHelpUrl("");
  }
};
