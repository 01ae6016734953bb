Blockly.Blocks['f_turn_var'] = {
  init: function() {
    var DIRECTIONS = [[{{RIGHT}}, "D"], [{{LEFT}}, "E"]];
    DIRECTIONS[0][0] += " \u21BB";
    DIRECTIONS[1][0] += " \u21BA";
    this.appendDummyInput().appendField({{LABEL}}).appendField(new Blockly.FieldDropdown(DIRECTIONS), "DIR").appendField(new Blockly.FieldNumber(0), "grades").appendField("\u00B0");
    this.setPreviousStatement(true, null);
    this.setNextStatement(true, null);
    this.setColour(230);
    this.setTooltip({{TOOLTIP}});
  }
};
