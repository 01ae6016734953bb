function addFold() {
    deskTool({ id: 'folderPanel', position: 'center-top 0 10', width: 1005, height: 500, title: plxSet.carpetasLabel,
               frame: { id: 'x_a', src: plxSet.files + '/index.php' } });
}
