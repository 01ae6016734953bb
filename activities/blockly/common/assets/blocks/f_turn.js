Blockly.Blocks['f_turn'] = {
  init: function() {
    var DIRECTIONS = [[{{RIGHT}}, "D"], [{{LEFT}}, "E"]];
    var VALUES = [{{ANGLES}}];
    DIRECTIONS[0][0] += " \u21BB";
    DIRECTIONS[1][0] += " \u21BA";
    this.appendDummyInput().appendField({{LABEL}}).appendField(new Blockly.FieldDropdown(DIRECTIONS), "DIR").appendField(new Blockly.FieldDropdown(VALUES), "VALUE");
    this.setPreviousStatement(true, null);
    this.setNextStatement(true, null);
    this.setColour(230);
    this.setTooltip({{TOOLTIP}});
  }
};
