    $('#mCalculator').on('touchstart click', function (e) {
        e.preventDefault();
        // Every activation opens one more calculator.
        deskTool({ position: 'center-top 0 100', width: plxSet.calcW, height: plxSet.calcH, title: plxSet.calcLabel,
                   frame: { id: 'ifr_c', src: plxSet.calcFolder + '/' + plxSet.calcPage },
                   callback: function (panel) { var max = panel.querySelector('.jsPanel-btn-maximize'); if (max) max.remove(); } });
    });
