function update_time() {
    var now = new Date();
    var two = function (n) { return (n < 10 ? '0' : '') + n; };
    var text = two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds());
    var at = ['h1', 'h2', 'm1', 'm2', 's1', 's2'];
    for (var i = 0; i < 6; i++) digits[at[i]].attr('class', digit_to_name[parseInt(text.charAt(i), 10)]);
    clearTimeout(st);
    st = setTimeout(update_time, 1000);
}
