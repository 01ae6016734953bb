    $('#noteBut').on('touchstart click', function (e) { e.preventDefault(); addNotes(); });
    loadInitialNotes();
