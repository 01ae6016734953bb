function makeLink() {
    var blob = new Blob(recChunks, {type: recKind.type});
    var url = URL.createObjectURL(blob);
    var a = document.createElement("a");
    a.style.display = "none";
    a.href = url;
    a.download = "plexonPizarra" + recKind.ext;
    document.body.appendChild(a);
    a.click();
    document.body.removeChild(a);
    setTimeout(function () { URL.revokeObjectURL(url); }, 1000);
    if (recStream && !recVoice) recStream.getTracks().forEach(function (t) { t.stop(); });
    $("#d_rec").remove();
}
function two(n) { return (n < 10 ? "0" : "") + n; }
