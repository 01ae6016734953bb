default:
var plxCk = {customConfig: "plexon/ckeditor_config.js",
toolbar: [{name: "clipboard", items: ["Cut", "Copy", "Paste", "PasteText", "-", "Undo", "Redo"]}, {name: "editing", items: ["Find"]}, {name: "insert", items: ["Table", "HorizontalRule", "Smiley", "SpecialChar"]}, {name: "basicstyles", items: ["Bold", "Italic", "Underline", "Strike", "Subscript", "Superscript"]}, {name: "paragraph", items: ["NumberedList", "-", "Blockquote", "-", "JustifyLeft", "JustifyCenter", "JustifyRight", "JustifyBlock"]}, {name: "styles", items: ["Font", "FontSize"]}, {name: "colors", items: ["TextColor", "BGColor"]}, {name: "links", items: ["Link", "Unlink"]}],
toolbarGroups: [{name: "clipboard"}, {name: "editing"}, {name: "insert"}, {name: "basicstyles"}, {name: "paragraph"}, {name: "styles"}, {name: "colors"}, {name: "links"}],
height: 100};
row 9 alone:
var plxCk = {customConfig: "plexon/ckeditor_config.js",
toolbar: [{name: "clipboard", items: ["Redo"]}],
toolbarGroups: [{name: "clipboard"}],
height: 100};
row 8 alone:
var plxCk = {customConfig: "plexon/ckeditor_config.js",
toolbar: [{name: "clipboard", items: ["-", "Undo"]}],
toolbarGroups: [{name: "clipboard"}],
height: 100};
row 0 alone:
var plxCk = {customConfig: "plexon/ckeditor_config.js",
toolbar: [],
toolbarGroups: [],
height: 100};
