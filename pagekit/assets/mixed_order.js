// The indexes of the items in a mixed order that never reads as solved while another order
// exists; every order that does not is as likely. fits(slot, k) says whether item k at that
// slot reads as solved there; without it an item fits where the item it equals stands, so that
// two equal letters count as one. A deal reads as solved when every slot fits.
function mixedOrder(items, fits) {
  var n = items.length; var order = [];
  for (var k = 0; k < n; k++) { order.push(k); }
  if (!fits) { fits = function(slot, k) { return items[k] === items[slot]; }; }
  // An order that does not read as solved exists when some item does not fit some slot, since
  // any item can be dealt to any slot; the mixing below then ends within about n tries.
  var other = false;
  for (var s = 0; s < n && !other; s++) {
    for (var t = 0; t < n && !other; t++) { if (!fits(s, t)) { other = true; } }
  }
  var solved = function() {
    for (var s = 0; s < n; s++) { if (!fits(s, order[s])) { return false; } }
    return true;
  };
  do {
    for (var i = n - 1; i > 0; i--) {
      var j = Math.floor(Math.random() * (i + 1));
      var x = order[i]; order[i] = order[j]; order[j] = x;
    }
  } while (other && solved());
  return order;
}
