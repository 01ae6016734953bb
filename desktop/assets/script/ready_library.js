    show_da();
    $('#buttonCFG').on('touchstart click', function (e) { e.preventDefault(); gocfg(); });
{{LINKS_OPENER}}