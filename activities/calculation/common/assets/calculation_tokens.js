// Arithmetic over a list of tokens, number, sign, number, ..., computed as the
// editor computes it: powers first, then divisions, multiplications,
// subtractions and additions, each from left to right. Nothing is run as code.
// A token that is no number where a number belongs (a lone "-", "12a", an
// empty box), an unknown sign, a division by zero or a value that is not
// finite gives NaN, so the check that reads it never throws.
function calcNumber(text) {
  var t = $.trim(String(text));
  if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(t)) { return NaN; }
  return parseFloat(t);
}
function calcApply(left, sign, right) {
  switch (sign) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return right == 0 ? NaN : left / right;
    case '^': return (left == 0 && right < 0) ? NaN : Math.pow(left, Math.trunc(right));
  }
  return NaN;
}
function calcEvaluate(tokens) {
  if (!tokens || tokens.length % 2 == 0) { return NaN; }
  var list = [];
  for (var i = 0; i < tokens.length; i++) {
    if (i % 2 == 0) {
      var value = calcNumber(tokens[i]);
      if (isNaN(value)) { return NaN; }
      list.push(value);
    } else {
      if (['^', '/', '*', '-', '+'].indexOf(tokens[i]) < 0) { return NaN; }
      list.push(tokens[i]);
    }
  }
  var passes = ['^', '/', '*', '-', '+'];
  for (var p = 0; p < passes.length; p++) {
    var k = 1;
    while (k < list.length) {
      if (list[k] != passes[p]) { k += 2; continue; }
      var result = calcApply(list[k - 1], passes[p], list[k + 1]);
      if (!isFinite(result)) { return NaN; }
      list.splice(k - 1, 3, result);
    }
  }
  return list[0];
}
// The editor writes results with 15 significant digits: a value counts as the
// target within a relative 1e-9; a whole target below 1e15 must be met exactly
// once the value is rounded, so no neighbouring whole number passes.
function calcSame(value, target) {
  if (!isFinite(value) || !isFinite(target)) { return false; }
  if (Number.isInteger(target) && Math.abs(target) < 1e15 && Math.round(value) !== target) { return false; }
  return Math.abs(value - target) <= 1e-9 * Math.max(1, Math.abs(target));
}
