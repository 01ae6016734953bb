Blockly.Blocks['f_mentres'] = {
  init: function() {
    this.appendDummyInput().appendField({{LABEL}}).appendField(new Blockly.FieldImage("ima/fin.jpg", 12, 12, "*"));
    this.appendStatementInput("DO").appendField({{DO}});
    this.setPreviousStatement(true, null);
    this.setColour(120);
    this.setTooltip("");
  }
};
