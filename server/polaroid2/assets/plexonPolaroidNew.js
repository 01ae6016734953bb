// The photo dialogs: the new-photo dialog of the bar's add button and the edit dialog of a
// photo's edit button. Both scale the chosen picture on the page's canvas before it is sent, and
// both give the comment field to CKEditor, whose earlier instance is released first.

function plxReleaseEditor() {
    if (window.CKEDITOR && CKEDITOR.instances.editor1) CKEDITOR.instances.editor1.destroy(true);
}

function plxCloseEntry() {
    plxHideDialog();
    plxReleaseEditor();
}

function plxPhotoFields(data, photo) {
    plxField(data, 'titulo', 'titulo', plxEntry.word,
             $('<input type="text">').attr('placeholder', plxEntry.wordHolder).attr('maxlength', 30)
                 .val(photo ? photo.tit : ''));
    plxField(data, 'descricion', 'descricion', plxEntry.descri,
             $('<input type="text">').attr('placeholder', plxEntry.descriHolder)
                 .attr('maxlength', plxEntry.descriMax).val(photo ? photo.des : ''));
    data.append($('<label for="fileinput"></label>').text(plxEntry.file));
    data.append('<input type="file" id="fileinput" name="fileinput" accept="image/*"><br><div class="clear"></div>');
    data.append('<textarea id="editor1" name="editor1" rows="100" cols="80"></textarea>');
}

// CKEditor on the comment field, with the photo's comment once it is ready.
function plxMakeEditor(html) {
    if (!window.CKEDITOR) return;
    var editor = CKEDITOR.replace('editor1', $.extend(true, {}, plxCk));
    if (html) editor.on('instanceReady', function () { editor.setData(html); });
}

function plxEditorHtml() {
    return window.CKEDITOR && CKEDITOR.instances.editor1 ? CKEDITOR.instances.editor1.getData() : '';
}

// The picture of file as a PNG data address at most width pixels wide: a picture is never
// enlarged, and its height follows its width.
function plxScaled(file, width, done) {
    var reader = new FileReader();
    reader.onload = function () {
        var image = new Image();
        image.id = 'IMAXEPARASUBIR';
        image.onload = function () {
            var w = image.naturalWidth;
            var h = image.naturalHeight;
            if (w > width) {
                h = width * h / w;
                w = width;
            }
            var canvas = document.getElementById('myCanvas');
            canvas.width = w;
            canvas.height = h;
            $(canvas).css('top', -(canvas.height + 20) + 'px');
            canvas.getContext('2d').drawImage(image, 0, 0, canvas.width, canvas.height);
            done(canvas.toDataURL());
        };
        image.onerror = function () {
            $('#oKBut').show();
            plxEntryError(plxEntry.wrongType);
        };
        image.src = reader.result;
    };
    reader.readAsDataURL(file);
}

// The chosen file when it is a picture; else shows the dialog's message and gives nothing.
function plxChosenPicture(required) {
    var file = $('#fileinput')[0].files[0];
    if (!file) {
        if (required) {
            plxEntryError(plxEntry.noFile);
            $('#fileinput').focus();
        }
        return null;
    }
    if (!/image.*/.test(file.type)) {
        plxEntryError(plxEntry.wrongType);
        $('#fileinput').focus();
        return false;
    }
    return file;
}

// The new-photo dialog of the add button.
function plxNewEntry() {
    plxReleaseEditor();
    plxEntryDialog({ title: plxEntry.title, intro: plxEntry.intro, width: 800 },
                   function (data) { plxPhotoFields(data, null); },
                   function (title) {
        var file = plxChosenPicture(true);
        if (!file) return;
        $('#oKBut').hide();
        plxScaled(file, plxEntry.scale, function (picture) {
            plxPost('php/plexonXML.php', { action: 'new', tit: $.trim(title), des: $('#descricion').val(),
                                           ima: picture, htm: plxEditorHtml(), type: '0', nameUser: '' },
                    function (answer) {
                if (answer && answer.status === 'Ok') { plxCloseEntry(); getJob(); }
                else plxEntryRefused();
            }, true, function (answer) {
                // At a limit the dialog keeps what she typed and chose and says which limit it is.
                if (answer && plxBar.limits[answer.status]) plxEntryLimit(answer.status);
                else plxEntryRefused(answer);
            });
        });
    });
    plxMakeEditor('');
    $('#startBut').click();
}

// The edit dialog of a photo: the owner and title are those of the photo it was opened on, even
// when a refresh has redrawn the wall since.
function plxPhotoDialog(photo) {
    plxReleaseEditor();
    plxEntryDialog({ title: plxEntry.editTitle, intro: plxEntry.intro, width: plxEntry.editWidth },
                   function (data) { plxPhotoFields(data, photo); },
                   function (title) {
        var send = function (picture) {
            updateItem(photo.tit, photo.usu, title, $('#descricion').val(), picture, plxEditorHtml(), function (answer) {
                if (answer && (answer.status === 'Error' || answer.refused)) { plxEntryRefused(answer); return; }
                plxCloseEntry();
                getJob();
            });
        };
        var file = plxChosenPicture(false);
        if (file === false) return;
        if (file === null) { send('0'); return; }
        $('#oKBut').hide();
        plxScaled(file, 300, send);
    });
    plxMakeEditor(photo.htm);
    $('#startBut').click();
}
