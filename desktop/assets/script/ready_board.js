    $('#mPizarra').on('touchstart click', function (e) {
        e.preventDefault();
        deskTool({ id: 'blackboardpanel', position: 'center-top 0 100', width: 670, height: 440, title: plxSet.boardTitle,
                   frame: { id: 'ifr_p', src: plxSet.board + '/' + plxSet.board + '.htm' } });
    });
