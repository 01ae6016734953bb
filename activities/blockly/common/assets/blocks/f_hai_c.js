Blockly.Blocks['f_hai_c'] = {
  init: function() {
    var DIRECTIONS = [[{{AHEAD}}, "FR"], [{{LEFT}}, "ES"], [{{RIGHT}}, "DE"]];
    this.appendDummyInput().appendField({{LABEL}}).appendField(new Blockly.FieldDropdown(DIRECTIONS), "DIR");
    this.appendStatementInput("DO").appendField({{DO}});
    this.setPreviousStatement(true, null);
    this.setNextStatement(true, null);
    this.setColour(210);
    this.setTooltip("");
  }
};
