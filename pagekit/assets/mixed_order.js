// The indexes 0 to n - 1 in a random order, every one of the n! orders as likely (each slot from
// the last down takes one of the indexes not yet placed). Every random order a page makes is
// drawn here.
function evenOrder(n) {
  var order = [];
  for (var k = 0; k < n; k++) { order.push(k); }
  for (var i = n - 1; i > 0; i--) {
    var j = Math.floor(Math.random() * (i + 1));
    var x = order[i]; order[i] = order[j]; order[j] = x;
  }
  return order;
}
// The items of a list in such an order, as a new list.
function evenShuffle(items) {
  var out = [];
  var order = evenOrder(items.length);
  for (var k = 0; k < order.length; k++) { out.push(items[order[k]]); }
  return out;
}
// The indexes of the items in a mixed order that never reads as solved while another order
// exists; every order that does not is as likely. fits(slot, k) says whether item k at that
// slot reads as solved there; without it an item fits where the item it equals stands, so that
// two equal letters count as one. A deal reads as solved when every slot fits.
function mixedOrder(items, fits) {
  var n = items.length;
  if (!fits) { fits = function(slot, k) { return items[k] === items[slot]; }; }
  // An order that does not read as solved exists when some item does not fit some slot, since
  // any item can be dealt to any slot; the drawing below then ends within about n tries.
  var other = false;
  for (var s = 0; s < n && !other; s++) {
    for (var t = 0; t < n && !other; t++) { if (!fits(s, t)) { other = true; } }
  }
  var order;
  var solved = function() {
    for (var s = 0; s < n; s++) { if (!fits(s, order[s])) { return false; } }
    return true;
  };
  do { order = evenOrder(n); } while (other && solved());
  return order;
}
