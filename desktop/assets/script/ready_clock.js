    // The clock's eight boxes: a digit of seven segments, or the separator.
    clock = $('#clock');
    digit_to_name = 'zero one two three four five six seven eight nine'.split(' ');
    digits = {};
    positions = ['h1', 'h2', ':', 'm1', 'm2', ':', 's1', 's2'];
    digit_holder = clock.find('.digits');
    $.each(positions, function () {
        if (this == ':') { digit_holder.append('<div class="dots">'); return; }
        var pos = $('<div>');
        for (var i = 1; i < 8; i++) pos.append('<span class="d' + i + '">');
        digits[this] = pos;
        digit_holder.append(pos);
    });
{{DRAG}}    update_time();
